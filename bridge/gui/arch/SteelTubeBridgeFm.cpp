#include "SteelTubeBridgeFm.h"
#include "BridgeHelp.h"

#include "forms/DialogSupport.h"
#include "segments/SteelTubeBridge.h"

#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

const QString kPartName = QStringLiteral("bridge_steel_tube");

// "截面创建方式": 0 upright, 1 along the section line.
QButtonGroup* Styles(QWidget* page, QBoxLayout* layout, const QString& caption, const char* name)
{
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(QString::fromLatin1(name));
    auto* v = new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    int id = 0;
    for (const char16_t* item : {u"竖向展开", u"斜向展开"}) {
        auto* r = new QRadioButton(QString::fromUtf16(item), box);
        g->addButton(r, id++);
        v->addWidget(r);
    }
    g->button(0)->setChecked(true);
    layout->addWidget(box);
    return g;
}

QSpinBox* Spin(QWidget* parent, const char* name, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

// Runs one command: a refusal is shown and nothing reaches the page.
bool Run(const std::function<TOLines()>& make)
{
    TOLines o;
    try {
        o = make();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return false;
    }
    if (o.size() < 2)
        return false;
    AppendOlinesToMylines(o);
    RedrawMainWindow();
    return true;
}

void OpenSteelTubeBridgeFm(const TOLines& guide)
{
    TSteelTubeBridgeFm fm(EditorParentWindow());
    fm.DirectionOlines = guide;
    RunEditorForm(fm);
}

} // namespace

TSteelTubeBridgeFm::TSteelTubeBridgeFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("SteelTubeBridgeFm"));
    setWindowTitle(QStringLiteral("钢管混凝土拱桥设计与计算工具"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    TabSheet1 = new QWidget(PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet1);
        RadioGroup3 = Styles(TabSheet1, v, QStringLiteral("截面创建方式"), "RadioGroup3");
        Button3 = NewButton(TabSheet1, "Button3", QStringLiteral("创建(&J)")); // 关闭 keeps Alt+C
        v->addWidget(Button3);
        v->addStretch();
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("单钢管截面"));

    TabSheet2 = new QWidget(PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet2);
        RadioGroup1 = Styles(TabSheet2, v, QStringLiteral("截面创建方式"), "RadioGroup1");
        auto* f = new QFormLayout;
        Edit1 = NewEdit(TabSheet2, "Edit1");
        f->addRow(QStringLiteral("腹杆半径："), Edit1);
        v->addLayout(f);
        CheckBox1 = new QCheckBox(QStringLiteral("斜向展开"), TabSheet2);
        CheckBox2 = new QCheckBox(QStringLiteral("附加腹钢管"), TabSheet2);
        v->addWidget(CheckBox1);
        v->addWidget(CheckBox2);
        Button1 = NewButton(TabSheet2, "Button1", QStringLiteral("创建(&J)")); // 关闭 keeps Alt+C
        v->addWidget(Button1);
        v->addStretch();
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("双钢管截面"));

    TabSheet3 = new QWidget(PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet3);
        auto* f = new QFormLayout;
        Edit2 = NewEdit(TabSheet3, "Edit2", QStringLiteral("1250"));
        Edit3 = NewEdit(TabSheet3, "Edit3", QStringLiteral("174.5"));
        Edit4 = NewEdit(TabSheet3, "Edit4", QStringLiteral("76.9"));
        Edit5 = NewEdit(TabSheet3, "Edit5", QStringLiteral("299"));
        Edit6 = NewEdit(TabSheet3, "Edit6", QStringLiteral("299"));
        f->addRow(QStringLiteral("W："), Edit2);
        f->addRow(QStringLiteral("topW："), Edit3);
        f->addRow(QStringLiteral("bootomW："), Edit4);
        f->addRow(QStringLiteral("斜腹杆直径："), Edit5);
        f->addRow(QStringLiteral("水平腹杆直径："), Edit6);
        v->addLayout(f);
        RadioGroup2 = Styles(TabSheet3, v, QStringLiteral("截面或腹杆创建方式"), "RadioGroup2");
        CheckBox3 = new QCheckBox(QStringLiteral("附加腹钢管"), TabSheet3);
        CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
        v->addWidget(CheckBox3);
        auto* n = new QFormLayout;
        SpinEdit1 = Spin(TabSheet3, "SpinEdit1", 4, 32, 16);
        n->addRow(QStringLiteral("腹杆展开段数"), SpinEdit1);
        v->addLayout(n);
        auto* h = new QHBoxLayout;
        Button2 = NewButton(TabSheet3, "Button2", QStringLiteral("创建(&J)"));
        Button4 = NewButton(TabSheet3, "Button4", QStringLiteral("展开(&K)"));
        Button5 = NewButton(TabSheet3, "Button5", QStringLiteral("展开(&Z)"));
        h->addWidget(Button2);
        h->addWidget(Button4);
        h->addWidget(Button5);
        v->addLayout(h);
        v->addStretch();
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("三钢管截面"));

    TabSheet4 = new QWidget(PageControl1);
    {
        auto* v = new QVBoxLayout(TabSheet4);
        auto* f = new QFormLayout;
        SpinEdit2 = Spin(TabSheet4, "SpinEdit2", 0, 8, 2);
        f->addRow(QStringLiteral("显示精度"), SpinEdit2);
        v->addLayout(f);
        Button8 = NewButton(TabSheet4, "Button8", QStringLiteral("展开加工(&P)"));
        v->addWidget(Button8);
        v->addStretch();
    }
    PageControl1->addTab(TabSheet4, QStringLiteral("其它"));
    for (const char16_t* empty : {u"拱吊装综合计算", u"拱结构单元划分", u"单钢管展开"})
        PageControl1->addTab(new QWidget(PageControl1), QString::fromUtf16(empty));

    Button6 = NewButton(this, "Button6", QStringLiteral("关闭(&C)"));
    Button7 = NewButton(this, "Button7", QStringLiteral("帮助(&H)"));
    QObject::connect(Button7, &QPushButton::clicked, this, [] { ShowFormHelp(kBridgeHelp); });
    root->addLayout(ButtonRow({Button6, Button7}));

    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button6, &QPushButton::clicked, this, &QDialog::reject);
}

bool TSteelTubeBridgeFm::Button3Click()
{
    if (!Run([&] { return CreateSingleTubeSectionOlines(DirectionOlines, RadioGroup3->checkedId()); }))
        return false;
    accept();
    return true;
}

bool TSteelTubeBridgeFm::Button1Click()
{
    if (!Run([&] { return CreateDoubleTubeSectionOlines(DirectionOlines, RadioGroup1->checkedId()); }))
        return false;
    accept();
    return true;
}

namespace {
TTripleTubeInput TripleInput(const TSteelTubeBridgeFm& fm)
{
    TTripleTubeInput in;
    in.W = FieldValue(fm.Edit2);
    in.topW = FieldValue(fm.Edit3);
    in.bootomW = FieldValue(fm.Edit4);
    in.diagonalD = FieldValue(fm.Edit5);
    in.horizontalD = FieldValue(fm.Edit6);
    in.webTubes = fm.CheckBox3->isChecked();
    in.style = fm.RadioGroup2->checkedId();
    return in;
}
} // namespace

bool TSteelTubeBridgeFm::Button2Click()
{
    return Run([&] { return CreateTripleTubeSectionOlines(DirectionOlines, TripleInput(*this)); });
}

bool TSteelTubeBridgeFm::Button4Click()
{
    return Run([&] {
        return GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(DirectionOlines, TripleInput(*this), SpinEdit1->value());
    });
}

bool TSteelTubeBridgeFm::Button8Click()
{
    TWebProcessing w;
    try {
        w = PrepareWebDevelopmentProcessing(DirectionOlines, SpinEdit2->value());
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return false;
    }
    const TPageStoreRollback keepPage;
    AppendOlinesToMylines(w.drawing);
    DeleteMylinesOlinesOfLine(w.development[1]);
    DeleteMylinesOlinesOfLine(w.horizontal);
    RedrawMainWindow();
    return true;
}

void InstallSteelTubeBridgeTool()
{
    TDrawingModesPart part;
    part.RegisterCommands = [](TDrawingModes& modes) {
        TDrawingModes* m = &modes;
        RegisterRibbonCollectionItem(
            118, QStringLiteral("钢管混凝土拱桥设计与计算工具"), QString(), kSteelTubeBridgeToolTag,
            [m](quint32, const QString&, int, const QString&) {
                m->StartGuideLineTool([](const TOLines& guide) { OpenSteelTubeBridgeFm(guide); },
                                      QStringLiteral("钢管混凝土拱桥设计与计算工具：绘制穿过钢管边线和截面线的指引线，"
                                                     "按回车结束"));
            });
    };
    AddDrawingModesPart(kPartName, part);
}

void UninstallSteelTubeBridgeTool() { RemoveDrawingModesPart(kPartName); }
