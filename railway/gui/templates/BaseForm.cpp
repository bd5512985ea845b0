#include "templates/BaseForm.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "records/MessageBox.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TBaseForm::TBaseForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BaseForm"));
    auto* v = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QString());
    v->addWidget(PageControl1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    Button1 = AddFormButton(this, row, "Button1", QStringLiteral(" 确定(&O)"));
    Button2 = AddFormButton(this, row, "Button2", QStringLiteral(" 帮助(&H)"));
    Button3 = AddFormButton(this, row, "Button3", QStringLiteral("关闭(&C)"));
    v->addLayout(row);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

void RegisterBaseFormEditor(const QString& formClass, std::function<std::unique_ptr<TBaseForm>(QWidget*)> make)
{
    RegisterObjectEditor(formClass, [make](const TObjectEditorRequest&, const TOLines& olines) {
        TObjectEditorResult r;
        const std::unique_ptr<TBaseForm> fm = make(HostDialogParent());
        fm->Olines = olines;
        if (!RunFormCommand([&] { fm->FormInitialize(); }) || !fm->Opened) {
            r.Shown = false;
            r.Olines = olines;
            return r;
        }
        r.ModalResult = ShowFormModal(*fm);
        r.Olines = fm->Olines;
        return r;
    });
}

QPushButton* AddFormButton(QWidget* owner, QBoxLayout* row, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    return b;
}

bool TBaseForm::RunThenSave(const std::function<void()>& step)
{
    bool done = false;
    RunFormCommand([&] {
        step();
        done = FormSave();
    });
    if (done)
        accept();
    return done;
}

bool TBaseForm::Button1Click()
{
    bool saved = false;
    if (!RunFormCommand([&] { saved = FormSave(); }) || !saved)
        return false;
    accept();
    return true;
}

void TBaseForm::Button3Click() { reject(); }

void TBaseForm::Button2Click()
{
    // A form of its own help file opens that one; the others the help of the calculation forms.
    if (HelpFile.isEmpty())
        ShowFormHelp(kRailwayHelp);
    else
        ShowDialogHelp(CombinePath(GetExePath(), HelpFile));
}
