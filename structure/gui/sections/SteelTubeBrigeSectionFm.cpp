#include "SteelTubeBrigeSectionFm.h"
#include "StructureHelp.h"
#include "forms/DialogSupport.h"

#include "kinds/ObjectDispatcher.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QGroupBox* EllipseBox(const QString& title, const QString& name)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(name);
    auto* form = new QFormLayout(box);
    for (const QString& label :
         {QStringLiteral("长轴："), QStringLiteral("短轴："), QStringLiteral("面积："), QStringLiteral("周长：")})
        form->addRow(label, new QLineEdit);
    return box;
}
} // namespace

TSteelTubeBrigeSectionFm::TSteelTubeBrigeSectionFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SteelTubeBrigeSectionFm"));
    setWindowTitle(QStringLiteral("钢管混凝土截面"));
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    auto* spacing = new QFormLayout;
    spacing->addRow(QStringLiteral("上下截面轴心间距:"), new QLineEdit);
    v->addLayout(spacing);
    v->addWidget(EllipseBox(QStringLiteral("上椭圆截面"), QStringLiteral("GroupBox1")));
    v->addWidget(EllipseBox(QStringLiteral("下椭圆截面"), QStringLiteral("GroupBox2")));
    PageControl1->addTab(page, QStringLiteral("截面参数"));
    PageControl1->addTab(new QWidget, QString());

    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    auto* buttons = ButtonRow({ok, cancel, help});
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(buttons);
}

void RegisterSteelTubeBrigeSectionEditor()
{
    RegisterObjectEditor(QStringLiteral("TSteelTubeBrigeSectionFm"), [](const TObjectEditorRequest&, const TOLines&) {
        TSteelTubeBrigeSectionFm form;
        TObjectEditorResult r;
        r.ModalResult = form.exec();
        return r;
    });
}
