#include "GangDiaoXiangFm.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"

#include "suspendedbox/GangDiaoXiang.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "forms/DialogSupport.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QPushButton* Button(QWidget* parent, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TGangDiaoXiangFm::TGangDiaoXiangFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"GangDiaoXiangFm"_s);
    setWindowTitle(u"钢吊箱计算对象"_s);
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    top->addWidget(PageControl1);
    auto* page = new QWidget(PageControl1);
    auto* l = new QVBoxLayout(page);
    auto* g1 = new QGroupBox(u" 内围囹轮廓"_s, page);
    auto* f1 = new QFormLayout(g1);
    Edit1 = new QLineEdit(u"400"_s, g1);
    f1->addRow(u"内圈梁截面中心距离吊箱钢板中心的距离(mm):"_s, Edit1);
    Button1 = Button(g1, u"内轮廓创建(&N)"_s);
    f1->addRow(Button1);
    auto* g2 = new QGroupBox(u"外围囹轮廓"_s, page);
    auto* f2 = new QFormLayout(g2);
    Edit2 = new QLineEdit(u"150"_s, g2);
    f2->addRow(u"外圈梁截面中心距离吊箱钢板中心的距离(mm):"_s, Edit2);
    Button2 = Button(g2, u"外轮廓创建(&W)"_s);
    f2->addRow(Button2);
    Button3 = Button(page, u"特征线对齐处理(&S)"_s);
    Button4 = Button(page, u"围囹位置微调(&T)"_s);
    Button5 = Button(page, u"MIDAS命令流生成(&M)"_s);
    auto* g3 = new QGroupBox(u"显示控制"_s, page);
    auto* h3 = new QHBoxLayout(g3);
    CheckBox1 = new QCheckBox(u"吊箱轮廓线"_s, g3);
    CheckBox1->hide();
    CheckBox2 = new QCheckBox(u"竖肋规格"_s, g3);
    CheckBox3 = new QCheckBox(u"横肋规格"_s, g3);
    h3->addWidget(CheckBox1);
    h3->addWidget(CheckBox2);
    h3->addWidget(CheckBox3);
    for (QWidget* w : std::initializer_list<QWidget*>{g1, g2, Button3, Button4, Button5, g3})
        l->addWidget(w);
    PageControl1->addTab(page, u"基本功能"_s);
    PageControl1->addTab(new QWidget(PageControl1), u"功能2"_s);
    PageControl1->addTab(new QWidget(PageControl1), u"功能3"_s);
    Button6 = Button(this, u"关闭(&C)"_s);
    Button7 = Button(this, u"帮助(&H)"_s);
    QObject::connect(Button7, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    top->addLayout(ButtonRow({Button7, Button6}));

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        connect(c, &QCheckBox::clicked, this, [this] { CheckBoxClick(); });
}

void TGangDiaoXiangFm::FormInitialLize()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    const TLine line = w ? w->activeLine : TLine();
    QCheckBox* boxes[3] = {CheckBox1, CheckBox2, CheckBox3};
    for (int i = 0; i < 3; ++i)
        boxes[i]->setChecked(GetLineValue(line, u"DiaoX%1="_s.arg(i + 1)) == 1);
}

void TGangDiaoXiangFm::Done()
{
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
    accept();
}

void TGangDiaoXiangFm::Replace(const TOLinesSet& oldSet, const TOLinesSet& newSet)
{
    ReplaceMylinesObjectsChecked(oldSet, newSet);
}

void TGangDiaoXiangFm::Button1Click()
{
    RunFormCommand([this] {
        const double d = FieldValue(Edit1) / 1000;
        if (SuspendedBoxCode(Olines) != kBoxOutlineCode)
            throw TarvolaError(kNotBoxOutlineMessage);
        AppendOlinesToMylines(CreateWalingOutline(Olines, d, true));
        Done();
    });
}

void TGangDiaoXiangFm::Button2Click()
{
    RunFormCommand([this] {
        const double d = FieldValue(Edit2) / 1000;
        AppendOlinesToMylines(CreateWalingOutline(Olines, d, false));
        Done();
    });
}

void TGangDiaoXiangFm::Button3Click()
{
    RunFormCommand([this] {
        TOLinesSet oldSet, newSet;
        SnapSuspendedBoxLines(Olines, oldSet, newSet);
        Replace(oldSet, newSet);
        Done();
    });
}

void TGangDiaoXiangFm::Button4Click()
{
    RunFormCommand([this] {
        TOLinesSet oldSet, newSet;
        MatchWalingHeights(Olines, oldSet, newSet);
        Replace(oldSet, newSet);
        Done();
    });
}

void TGangDiaoXiangFm::CheckBoxClick()
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetSuspendedBoxSwitches(w->activeLine,
                                {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()});
    Done();
}

void InstallGangDiaoXiangForm()
{
    RegisterModalFormEditor<TGangDiaoXiangFm, &TGangDiaoXiangFm::FormInitialLize>(u"TGangDiaoXiangFm"_s);
}

void UninstallGangDiaoXiangForm() { UnregisterObjectEditor(u"TGangDiaoXiangFm"_s); }
