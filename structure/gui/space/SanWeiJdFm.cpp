#include "SanWeiJdFm.h"
#include "StructureHelp.h"

#include "ForceShuXinFm.h"

#include "forms/DialogSupport.h"
#include "forms/JwGridP.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "space/SpaceLinks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

TJwAdvGrid* NewGrid(QWidget* parent, const char* name, const QStringList& header, const QStringList& rows)
{
    auto* g = new TJwAdvGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumnCount(int(header.size()));
    g->setRowCount(int(rows.size()) + 1);
    for (int c = 0; c < header.size(); ++c)
        g->SetCell(c, 0, header[c]);
    for (int r = 0; r < rows.size(); ++r)
        g->SetCell(0, r + 1, rows[r]);
    return g;
}

void FillColumn(TJwAdvGrid* g, int col, const TSixValues& v)
{
    for (int r = 0; r < 6; ++r)
        g->SetCell(col, r + 1, FloatToStr(v[size_t(r)]));
}

TOLinesSet PageObjectsOfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}

} // namespace

TSanWeiJdFm::TSanWeiJdFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("SanWeiJdFm"));
    setWindowTitle(QStringLiteral("三维约束与荷载"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet1);
        StringGrid1 =
            NewGrid(TabSheet1, "StringGrid1", {"项目", "位移", "弹模"}, {"Ux", "Uy", "Uz", "RotX", "RotY", "RotZ"});
        l->addWidget(StringGrid1, 0, 0, 5, 1);
        btn4 = NewButton(TabSheet1, "btn4", QStringLiteral("当前约束修改(&X)"));
        Button3 = NewButton(TabSheet1, "Button3", QStringLiteral("固定支座(&G)"));
        Button5 = NewButton(TabSheet1, "Button5", QStringLiteral("固定铰支座(&J)"));
        Button6 = NewButton(TabSheet1, "Button6", QStringLiteral("活动铰支座(&H)"));
        int row = 0;
        for (QPushButton* b : {btn4, Button3, Button5, Button6})
            l->addWidget(b, row++, 1);
        auto* g = new QGroupBox(QStringLiteral("当前子结构简支梁约束设置"), TabSheet1);
        auto* gl = new QVBoxLayout(g);
        gl->addWidget(new QLabel(QStringLiteral("选中约束为固定铰支座")));
        Button7 = NewButton(g, "Button7", QStringLiteral("设置(&J)"));
        gl->addWidget(Button7);
        l->addWidget(g, row, 1);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("节点约束"));

    TabSheet2 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet2);
        StringGrid2 =
            NewGrid(TabSheet2, "StringGrid2", {"项目", "      数            值"}, {"Px", "Py", "Pz", "Mx", "My", "Mz"});
        l->addWidget(StringGrid2, 0, 0, 5, 1);
        RadioGroup1 = new QComboBox(TabSheet2);
        RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
        RadioGroup1->addItems({QStringLiteral("一般荷载"), QStringLiteral("梁段湿重"), QStringLiteral("挂蓝荷载")});
        RadioGroup1->setVisible(false);
        CheckBox1 = new QCheckBox(QStringLiteral("显示数据"), TabSheet2);
        chk1 = new QCheckBox(QStringLiteral("是面域荷载"), TabSheet2);
        btn3 = NewButton(TabSheet2, "btn3", QStringLiteral("修改(&X)"));
        btn5 = NewButton(TabSheet2, "btn5", QStringLiteral("转向(&Z)"));
        int row = 0;
        for (QWidget* w : {static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(chk1), static_cast<QWidget*>(btn3),
                           static_cast<QWidget*>(btn5)})
            l->addWidget(w, row++, 1);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("集中(面荷载)荷载"));

    ts1 = new QWidget;
    {
        auto* l = new QVBoxLayout(ts1);
        auto* g = new QGroupBox(QStringLiteral("点位三维坐标"), ts1);
        auto* gl = new QGridLayout(g);
        edt1 = NewEdit(g, "edt1");
        edt2 = NewEdit(g, "edt2");
        edt3 = NewEdit(g, "edt3");
        int row = 0;
        for (const auto& [label, e] : {std::pair{"X:", edt1}, std::pair{"Y:", edt2}, std::pair{"Z:", edt3}}) {
            gl->addWidget(new QLabel(QString::fromLatin1(label)), row, 0);
            gl->addWidget(e, row++, 1);
        }
        l->addWidget(g);
        btn1 = NewButton(ts1, "btn1", QStringLiteral("按坐标定位(&D)"));
        l->addWidget(btn1);
    }
    PageControl1->addTab(ts1, QStringLiteral("定位功能"));

    Button4 = NewButton(this, "Button4", QStringLiteral("帮助(&H)"));
    QObject::connect(Button4, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button2->setDefault(true);
    root->addLayout(ButtonRow({Button4, Button2}));
    PageControl1->setCurrentIndex(0);

    connect(btn4, &QPushButton::clicked, this, [this] { btn4Click(); });
    connect(btn3, &QPushButton::clicked, this, [this] { btn3Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { PresetClick(TSpaceSupportPreset::Fixed); });
    connect(Button5, &QPushButton::clicked, this, [this] { PresetClick(TSpaceSupportPreset::FixedHinge); });
    connect(Button6, &QPushButton::clicked, this, [this] { PresetClick(TSpaceSupportPreset::SlidingHinge); });
    connect(btn5, &QPushButton::clicked, this, [this] { btn5Click(); });
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { accept(); });
    resize(420, 300);
}

void TSanWeiJdFm::FormInitialize()
{
    if (OLines.size() < 2)
        return;
    const TLine l = OLines[1];
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet1), false);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet2), false);
    // The node: a load's start, a constraint's node (the end of its line 7).
    TUserDefPoint node = GetLineStartPoint(l);
    if (!IsSpaceNodeLoad(l))
        SpaceConstraintNode(OLines, node);
    edt1->setText(FloatToStr(node.X));
    edt2->setText(FloatToStr(node.Y));
    edt3->setText(GetLineValueStr(l, QStringLiteral("Z=")));
    QWidget* tab = IsSpaceNodeLoad(l) ? TabSheet2 : TabSheet1;
    PageControl1->setTabVisible(PageControl1->indexOf(tab), true);
    PageControl1->setCurrentWidget(tab);
    chk1->setChecked(GetLineValue(l, QStringLiteral("Mian=")) == 1);
    FillColumn(StringGrid1, 1, SpaceNodeValues(l, "d"));
    FillColumn(StringGrid1, 2, SpaceNodeValues(l, "k"));
    FillColumn(StringGrid2, 1, SpaceNodeValues(l, "p"));
    RadioGroup1->setCurrentIndex(int(RoundHalfEven(GetLineValue(l, QStringLiteral("WC=")))));
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    CheckBox1->setChecked(w && GetLineValue(w->Line12, QStringLiteral("SH=")) == 1);
}

void TSanWeiJdFm::Replace(const TOLines& object)
{
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(OLines[1]);
    AppendOlinesToMylines(object);
    accept();
    RedrawMainWindow();
}

TSixValues TSanWeiJdFm::GridValues(const TJwAdvGrid* grid, int col) const
{
    TSixValues v{};
    for (int r = 0; r < 6; ++r)
        v[size_t(r)] = StrToFloat(grid->Cell(col, r + 1).trimmed());
    return v;
}

void TSanWeiJdFm::SetWindowShowData(bool on)
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->Line12, QStringLiteral("SH="), on ? 1 : 0);
}

bool TSanWeiJdFm::btn4Click()
{
    return RunSpaceModelCommand([&] {
        const TSixValues d = GridValues(StringGrid1, 1), k = GridValues(StringGrid1, 2);
        TOLines o = OLines;
        SetSpaceNodeValues(o[1], "d", d);
        SetSpaceNodeValues(o[1], "k", k);
        Replace(o);
    });
}

bool TSanWeiJdFm::btn3Click()
{
    return RunSpaceModelCommand([&] {
        const TSixValues p = GridValues(StringGrid2, 1);
        TOLines o = OLines;
        SetSpaceNodeValues(o[1], "p", p);
        SetLineValue(o[1], QStringLiteral("WC="), RadioGroup1->currentIndex());
        SetLineValue(o[1], QStringLiteral("Mian="), chk1->isChecked() ? 1 : 0);
        SetWindowShowData(CheckBox1->isChecked());
        Replace(o);
    });
}

bool TSanWeiJdFm::PresetClick(TSpaceSupportPreset preset)
{
    return RunSpaceModelCommand([&] {
        TOLines o = OLines;
        SetSpaceNodeValues(o[1], "d", SpaceSupportRestraints(preset));
        SetSpaceNodeValues(o[1], "k", {});
        Replace(o);
    });
}

bool TSanWeiJdFm::btn5Click()
{
    return RunSpaceModelCommand([&] {
        TOLines o = OLines;
        o[1] = GetReverseLine(o[1]);
        Replace(o);
    });
}

bool TSanWeiJdFm::btn1Click()
{
    return RunSpaceModelCommand([&] {
        const TUserDefPoint p{FieldValue(edt1), FieldValue(edt2)};
        const double z = FieldValue(edt3);
        TOLines o = LocateSpaceNodeObject(OLines, p, z);
        if (IsSpaceNodeLoad(o[1])) {
            SetSpaceNodeValues(o[1], "p", GridValues(StringGrid2, 1));
            SetLineValue(o[1], QStringLiteral("WC="), RadioGroup1->currentIndex());
            SetWindowShowData(CheckBox1->isChecked());
            o = {TLine(), o[1]};
        } else {
            const TSixValues d = GridValues(StringGrid1, 1), k = GridValues(StringGrid1, 2);
            SetSpaceNodeValues(o[1], "d", d);
            SetSpaceNodeValues(o[1], "k", k);
        }
        Replace(o);
    });
}

bool TSanWeiJdFm::Button7Click()
{
    return RunSpaceModelCommand([&] {
        TOLinesSet taken;
        const TOLinesSet changed = SimplySupportedSpanConstraints(OLines, PageObjectsOfKind(kGirderSegmentKind),
                                                                  PageObjectsOfKind(kSpaceNodeKind), taken);
        const TPageStoreRollback keepPage;
        DeleteOlinesSetFromMylines(taken);
        AddOlinesSetToMylines(changed);
        accept();
        RedrawMainWindow();
    });
}

void InstallSanWeiJdEditor()
{
    RegisterObjectEditor(QStringLiteral("TSanWeiJdFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TSanWeiJdFm>([&](TSanWeiJdFm& fm) {
            fm.OLines = olines;
            fm.FormInitialize();
        });
    });
}
