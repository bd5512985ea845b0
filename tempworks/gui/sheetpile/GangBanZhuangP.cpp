#include "sheetpile/GangBanZhuangP.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"

#include "formhost/FormEditorWiring.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"
#include "formhost/TextReport.h"
#include "sections/report/EarthPressureReport.h"
#include "sections/report/YaGanEWordFm.h"
#include "sheetpile/GangBanZhuangClassP.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/Datap.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* NewEdit(QGridLayout* g, int row, const QString& caption, const char* name)
{
    auto* e = new QLineEdit(QStringLiteral("0"));
    e->setObjectName(QString::fromLatin1(name));
    g->addWidget(new QLabel(caption), row, 0);
    g->addWidget(e, row, 1);
    return e;
}

QPushButton* NewButton(const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setAutoDefault(false);
    return b;
}

QTableWidget* NewGrid(const QStringList& headers)
{
    auto* g = new QTableWidget(1, int(headers.size()) - 1);
    g->setHorizontalHeaderLabels(headers.mid(1));
    g->setCornerButtonEnabled(false);
    return g;
}

void SetRows(QTableWidget& g, int rows)
{
    g.setRowCount(rows);
    NumberTableWidgetHeaders(g);
}

double Number(const QLineEdit* e) { return FieldValue(e); }

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

QString Cell(const QTableWidget& g, int row, int col)
{
    const QTableWidgetItem* it = g.item(row, col);
    return it ? it->text() : QString();
}

} // namespace

TGangBanZhuangFm::TGangBanZhuangFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("钢板桩计算模式"));
    setObjectName(QStringLiteral("GangBanZhuangFm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1);

    // 基本参数
    auto* page1 = new QWidget;
    auto* l1 = new QHBoxLayout(page1);
    auto* g = new QGridLayout;
    l1->addLayout(g);
    Edit3 = NewEdit(g, 0, QStringLiteral("基坑深度(m):"), "Edit3");
    Edit4 = NewEdit(g, 1, QStringLiteral("入土深度(m):"), "Edit4");
    Edit5 = NewEdit(g, 2, QStringLiteral("基底宽度(m):"), "Edit5");
    Edit2 = NewEdit(g, 3, QStringLiteral("基底内摩擦角(度):"), "Edit2");
    Edit1 = NewEdit(g, 4, QStringLiteral("基底土容重(或浮容重)(kN/m3):"), "Edit1");
    Edit9 = NewEdit(g, 5, QStringLiteral("基底土内粘聚力(kN/m2):"), "Edit9");
    ComboBox1 = new QComboBox;
    ComboBox1->addItems(SheetPileObjectTypeNames());
    g->addWidget(new QLabel(QStringLiteral("钢板桩类型:")), 6, 0);
    g->addWidget(ComboBox1, 6, 1);
    checkBox2 = new QCheckBox(QStringLiteral("主动土压力与被动土压力叠加后图形"));
    CheckBox12 = new QCheckBox(QStringLiteral("考虑被动土压力修正系数"));
    g->addWidget(checkBox2, 7, 0, 1, 2);
    g->addWidget(CheckBox12, 8, 0, 1, 2);
    g->setRowStretch(9, 1);

    auto* tables = new QVBoxLayout;
    l1->addLayout(tables, 1);
    auto* spin1 = new QHBoxLayout;
    SpinEdit1 = new QSpinBox;
    SpinEdit1->setRange(1, 20);
    spin1->addWidget(new QLabel(QStringLiteral("外侧墙水平压力值分布表(kN/m2):")));
    spin1->addStretch();
    spin1->addWidget(new QLabel(QStringLiteral("分段数:")));
    spin1->addWidget(SpinEdit1);
    tables->addLayout(spin1);
    StringGrid1 = NewGrid(
        {QStringLiteral("段号"), QStringLiteral("高度"), QStringLiteral(" q1(kN/m)"), QStringLiteral(" q2(kN/m)")});
    tables->addWidget(StringGrid1, 2);
    auto* spin2 = new QHBoxLayout;
    SpinEdit2 = new QSpinBox;
    SpinEdit2->setRange(1, 20);
    spin2->addWidget(new QLabel(QStringLiteral("围囹间距:")));
    spin2->addStretch();
    spin2->addWidget(new QLabel(QStringLiteral("围囹层数:")));
    spin2->addWidget(SpinEdit2);
    tables->addLayout(spin2);
    StringGrid2 = NewGrid({QStringLiteral("序号"), QStringLiteral("围囹间距")});
    tables->addWidget(StringGrid2, 1);
    PageControl1->addTab(page1, QStringLiteral("基本参数"));

    // 水平压力: a reference page without a calculation.
    auto* page2 = new QWidget;
    auto* l2 = new QHBoxLayout(page2);
    ListBox1 = new QListWidget;
    for (int i = 1; i <= 10; ++i)
        ListBox1->addItem(QStringLiteral("情况%1").arg(i));
    l2->addWidget(ListBox1);
    StringGrid3 = NewGrid({QString(), QStringLiteral("项目"), QStringLiteral("数值")});
    StringGrid3->setRowCount(3);
    const char16_t* items[][2] = {{u" q", u"10"}, {u" γ", u"18"}, {u" φ", u"20"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            StringGrid3->setItem(r, c, new QTableWidgetItem(QString::fromUtf16(items[r][c])));
    l2->addWidget(StringGrid3, 1);
    l2->addWidget(NewButton(QStringLiteral("水平压力计算(&C)")));
    PageControl1->addTab(page2, QStringLiteral("水平压力"));

    // 功能1: the calculation buttons.
    auto* page3 = new QWidget;
    auto* l3 = new QGridLayout(page3);
    auto* span = new QGroupBox(QStringLiteral("桩顶最大允许跨度与围囹布置"));
    auto* gs = new QGridLayout(span);
    Edit6 = NewEdit(gs, 0, QStringLiteral("背后土容重(kN/m3):"), "Edit6");
    Edit7 = NewEdit(gs, 1, QStringLiteral("背后土内摩擦角(度):"), "Edit7");
    Edit7->setText(QStringLiteral("20"));
    checkBox3 = new QCheckBox(QStringLiteral("初始化支撑数据"));
    checkBox3->setChecked(true);
    gs->addWidget(checkBox3, 2, 0, 1, 2);
    RadioGroup1 = new QButtonGroup(this);
    auto* layouts = new QGroupBox;
    auto* lr = new QHBoxLayout(layouts);
    const QString layoutNames[] = {QStringLiteral("等反力布置"), QStringLiteral("等弯矩布置")};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(layoutNames[i]);
        RadioGroup1->addButton(r, i);
        lr->addWidget(r);
    }
    RadioGroup1->button(0)->setChecked(true);
    gs->addWidget(layouts, 3, 0, 1, 2);
    Button4 = NewButton(QStringLiteral("计算结果(&Z)"));
    gs->addWidget(Button4, 4, 1);
    l3->addWidget(span, 0, 0);
    auto* active = new QGroupBox(QStringLiteral("主动土压力计算"));
    auto* ga = new QGridLayout(active);
    Edit13 = NewEdit(ga, 0, QStringLiteral("土容重(或浮容重)(kN/m3):"), "Edit13");
    Edit12 = NewEdit(ga, 1, QStringLiteral("内摩擦角(度):"), "Edit12");
    Edit11 = NewEdit(ga, 2, QStringLiteral("内粘聚力(kN/m2):"), "Edit11");
    Edit14 = NewEdit(ga, 3, QStringLiteral("开挖深度(m):"), "Edit14");
    Edit10 = NewEdit(ga, 4, QStringLiteral("入土深度(m):"), "Edit10");
    Edit15 = NewEdit(ga, 5, QStringLiteral("桩顶均布荷载(kN/m2)"), "Edit15");
    Button12 = NewButton(QStringLiteral("计算(&J)"));
    ga->addWidget(Button12, 6, 1);
    l3->addWidget(active, 0, 1, 2, 1);
    auto* depth = new QGroupBox(QStringLiteral("入土深度计算"));
    auto* gd = new QGridLayout(depth);
    Edit8 = NewEdit(gd, 0, QStringLiteral("压力零点处的剪力(kN):"), "Edit8");
    Edit8->setText(QStringLiteral("200"));
    Button5 = NewButton(QStringLiteral("计算(&R)"));
    gd->addWidget(Button5, 1, 1);
    l3->addWidget(depth, 1, 0);
    auto* buttons = new QHBoxLayout;
    Button2 = NewButton(QStringLiteral("创建铅直等值梁(&L)"));
    Button1 = NewButton(QStringLiteral("创建水平等值梁(&S)"));
    Button7 = NewButton(QStringLiteral("倾覆稳定性计算(&F)"));
    for (QPushButton* b : {Button2, Button1, Button7, NewButton(QStringLiteral("抗隆起稳定性计算(&N)"))})
        buttons->addWidget(b);
    l3->addLayout(buttons, 2, 0, 1, 2);
    l3->setRowStretch(3, 1);
    PageControl1->addTab(page3, QStringLiteral("功能1"));

    auto* page4 = new QWidget;
    auto* l4 = new QVBoxLayout(page4);
    l4->addWidget(NewButton(QStringLiteral("抗隆起计算(&L)")));
    l4->addStretch();
    PageControl1->addTab(page4, QStringLiteral("功能2"));

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    bottom->addStretch();
    Button8 = NewButton(QStringLiteral("确定(&O)"));
    Button9 = NewButton(QStringLiteral("关闭(&C)"));
    Button10 = NewButton(QStringLiteral("帮助(&H)"));
    for (QPushButton* b : {Button8, Button9, Button10})
        bottom->addWidget(b);

    // FormCreate: one row each with the defaults, page 基本参数.
    SpinEdit1->setValue(1);
    SpinEdit2->setValue(1);
    SetRows(*StringGrid1, 1);
    SetRows(*StringGrid2, 1);
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("15")));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("6")));
    StringGrid1->setItem(0, 2, new QTableWidgetItem(QStringLiteral("25")));
    StringGrid2->setItem(0, 0, new QTableWidgetItem(QStringLiteral("2")));
    PageControl1->setCurrentIndex(0);

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(0); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button2Click(100); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
}

void TGangBanZhuangFm::FormInitialize()
{
    const auto show = [this](QLineEdit* e, const char* key) { e->setText(FloatToStr(Key(Olines, key))); };
    show(Edit3, "H="), show(Edit4, "rutuX="), show(Edit5, "W="), show(Edit2, "mcAngle="), show(Edit9, "CC=");
    show(Edit1, "jdR="), show(Edit6, "jdR=");
    QLineEdit* group[] = {Edit10, Edit11, Edit12, Edit13, Edit14, Edit15};
    for (int i = 0; i < 6; ++i)
        group[i]->setText(FloatToStr(Olines.size() > 1 ? GetLineValue(Olines[1], QStringLiteral("d%1=").arg(i)) : 0));
    // The tables as stored; a new object keeps the form's default rows.
    TStringGridData g1 = GridFromTableWidget(*StringGrid1), g2 = GridFromTableWidget(*StringGrid2);
    LoadStringGridFromOlines(Olines, g1, 1);
    LoadStringGridFromOlines(Olines, g2, 2);
    GridToTableWidget(g1, *StringGrid1);
    GridToTableWidget(g2, *StringGrid2);
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("高度"), QStringLiteral(" q1(kN/m)"), QStringLiteral(" q2(kN/m)")});
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("围囹间距")});
    ComboBox1->setCurrentIndex(std::clamp(int(std::lround(Key(Olines, "TYP="))), 0, int(ComboBox1->count()) - 1));
    // The spin boxes keep 1 … 20 and size the tables.
    SpinEdit1->setValue(int(std::lround(Key(Olines, "CengN="))));
    SpinEdit1Change();
    SpinEdit2->setValue(int(std::lround(Key(Olines, "zhiCount="))));
    SpinEdit2Change();
    checkBox2->setChecked(Key(Olines, "DieJ=") == 1);
    CheckBox12->setChecked(Key(Olines, "KLK=") == 1);
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(true);
    PageControl1->setCurrentIndex(3);
}

void TGangBanZhuangFm::SpinEdit1Change() { SetRows(*StringGrid1, SpinEdit1->value()); }

void TGangBanZhuangFm::SpinEdit2Change() { SetRows(*StringGrid2, SpinEdit2->value()); }

TSheetPileObjectData TGangBanZhuangFm::ReadForm() const
{
    TSheetPileObjectData d;
    d.H = Number(Edit3), d.rutuX = Number(Edit4), d.W = Number(Edit5), d.mcAngle = Number(Edit2);
    d.jdR = Number(Edit1), d.CC = Number(Edit9);
    d.TYP = ComboBox1->currentIndex();
    d.CengN = SpinEdit1->value(), d.zhiCount = SpinEdit2->value();
    const QLineEdit* group[] = {Edit10, Edit11, Edit12, Edit13, Edit14, Edit15};
    for (int i = 0; i < 6; ++i)
        d.d[i] = Number(group[i]);
    d.DieJ = checkBox2->isChecked(), d.KLK = CheckBox12->isChecked();
    // Empty cells count as 0, as they are stored.
    const auto cell = [](const QTableWidget& g, int r, int c) {
        const QString t = Cell(g, r, c).trimmed();
        return t.isEmpty() ? 0.0 : StrToFloat(t);
    };
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        d.Rows.append({cell(*StringGrid1, r, 0), cell(*StringGrid1, r, 1), cell(*StringGrid1, r, 2)});
    for (int r = 0; r < StringGrid2->rowCount(); ++r)
        d.WalingSpacings.append(cell(*StringGrid2, r, 0));
    return d;
}

double TGangBanZhuangFm::GetForceU() const { return ViewerLengthToUser(60) / SheetPileMaxPressure(ReadForm()); }

double TGangBanZhuangFm::GetXiuZhengK(double& Ka, double& Kp) const { return ::GetXiuZhengK(Number(Edit2), Ka, Kp); }

TOLinesSet TGangBanZhuangFm::BuildObjects() const
{
    const TSheetPileObjectData d = ReadForm();
    const double qmax = SheetPileMaxPressure(d);
    if (Olines.size() < 2)
        throw TarvolaError(QStringLiteral("钢板桩对象为空，操作失败！"));
    TOLines o = BuildSheetPileObject(GetLineStartPoint(Olines[1]), d);
    TOLinesSet result{TOLines(), o};
    const auto add = [&result](TOLinesSet s, TColor color) {
        SetOlinesSetLineColor(s, color);
        result.append(s.mid(1));
    };
    if (d.DieJ) {
        add(CreateSideForceOlinesSet2(o, d, ViewerLengthToUser(90) / qmax), clBlue);
    } else {
        const double s = ViewerLengthToUser(60) / qmax;
        add(CreateSideForceOlinesSet(o, d, s), clBlue);
        add({TOLines(), CreatePassiveSoilForceOlines(o, d, s)}, clGreen);
    }
    return result;
}

void TGangBanZhuangFm::Button8Click()
{
    try {
        const TOLinesSet objects = BuildObjects();
        for (qsizetype i = 1; i < objects.size(); ++i)
            if (!IsDrawableObject(objects[i]))
                throw TarvolaError(kMsgReplacementNotDrawable);
        const TPageStoreRollback keepPage;
        // Everything is built: now the old object and its diagrams go.
        const TOLines old = Olines;
        for (const TOLines& load : GetMylinesOlinesSetOfUseType(kDistributedLoadKind)) {
            if (load.size() < 2)
                continue;
            const TLine& last = load.last();
            if (IsPointOnOlines(GetLineStartPoint(last), old) && IsPointOnOlines(GetLineEndPoint(last), old))
                DeleteMylinesOlinesOfLine(load[1]);
        }
        DeleteMylinesOlinesOfLine(old[1]);
        for (qsizetype i = 1; i < objects.size(); ++i)
            AppendOlinesToMylines(objects[i]);
        Olines = objects[1];
        RedrawMainWindow();
        accept();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TGangBanZhuangFm::Button10Click() { ShowFormHelp(kTempworksHelp); }

double TGangBanZhuangFm::GetYaLiZeroPoint(TUserDefPoint& zeroPt, const TOLines& O1215Lines) const
{
    return ::GetYaLiZeroPoint(zeroPt, O1215Lines, ReadForm());
}

TOLinesSet TGangBanZhuangFm::CreateDengZhiLiang(TOLines& O1215Lines, int tag) const
{
    return ::CreateDengZhiLiang(O1215Lines, ReadForm(), tag, GetForceU());
}

void TGangBanZhuangFm::Button2Click(int tag)
{
    try {
        const TOLinesSet beam = CreateDengZhiLiang(Olines, tag);
        for (qsizetype i = 1; i < beam.size(); ++i)
            AppendOlinesToMylines(beam[i]);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
    RedrawMainWindow();
    accept();
}

namespace {

// A report of the sheet-pile writers: the one open this run, 宋体 12 points.
void StartSheetPileReport(TWordApp& app)
{
    StartWordDocument(app, false, kSheetPileReport);
    SetWordParagraphFormat(app, 0, 2, 0, 0, 0.5, 0);
    SetWordFont(app, QStringLiteral("宋体"), 0, 12, 0, 0);
}

} // namespace

void TGangBanZhuangFm::Button4Click()
{
    try {
        const double gamma = Number(Edit6), phi = Number(Edit7), pit = Number(Edit3);
        const double W = GetGangBanZhuangJieMianTeXing(ComboBox1->currentIndex()).W;
        TYaGanEWordFm fm;
        fm.IintialWord(QStringLiteral("桩顶最大允许跨度与围囹布置"));
        double Ka = 0;
        LastSpan = WriteSheetPileCantileverSpan(fm, gamma, phi, W, Ka);
        fm.moveend(fm.WordApplication1);
        ShowWordDocument(fm.WordApplication1);
        WordApp = fm.WordApplication1;
        if (checkBox3->isChecked()) {
            int levels = 0;
            const QList<double> spacings = SheetPileWalingLayout(LastSpan, RadioGroup1->checkedId(), pit, levels);
            SetRows(*StringGrid2, int(spacings.size()));
            for (int r = 0; r < spacings.size(); ++r)
                StringGrid2->setItem(r, 0, new QTableWidgetItem(FloatToStr(spacings[r])));
            SpinEdit2->setValue(levels);
            SpinEdit2Change();
            PageControl1->setCurrentIndex(0);
        }
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TGangBanZhuangFm::Button5Click()
{
    try {
        const double gamma = Number(Edit6), P0 = Number(Edit8);
        double Ka = 0, Kp = 0;
        double K = GetXiuZhengK(Ka, Kp);
        if (!CheckBox12->isChecked())
            K = 1;
        TWordApp app;
        StartSheetPileReport(app);
        WordWriteSheetPileEmbedment(app, true, P0, gamma, K, Kp, Ka);
        ShowWordDocument(app);
        WordApp = app;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TGangBanZhuangFm::Button7Click()
{
    try {
        QStringList lines;
        SheetPileOverturningCheck(lines);
        ShowTextReport(lines, this);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

void TGangBanZhuangFm::Button12Click()
{
    try {
        const double q = Number(Edit15), H = Number(Edit14), t = Number(Edit10), phi = Number(Edit12);
        const double c = Number(Edit11), gamma = Number(Edit13);
        double Ka = 0, Kp = 0;
        ::GetXiuZhengK(phi, Ka, Kp);
        TWordApp app;
        StartSheetPileReport(app);
        WordWriteActiveCoefficient(app, phi);
        WordWritePassiveCoefficient(app, phi);
        WordWriteSheetPileActivePressure(app, true, gamma, H, t, q, Ka, c);
        WordWriteSheetPilePassivePressure(app, true, gamma, t, Kp, c);
        ShowWordDocument(app);
        WordApp = app;
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
        return;
    }
    Button8Click();
}

void InstallGangBanZhuangObjectForm() { RegisterModalFormEditor<TGangBanZhuangFm>(QStringLiteral("TGangBanZhuangFm")); }

void UninstallGangBanZhuangObjectForm() { UnregisterObjectEditor(QStringLiteral("TGangBanZhuangFm")); }
