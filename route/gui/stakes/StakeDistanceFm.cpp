#include "StakeDistanceFm.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"
#include "ChainageFields.h"

#include "forms/DialogSupport.h"
#include "formhost/WindowHost.h"
#include "formhost/FormRunner.h"

#include "stakes/RouteEditModel.h"
#include "stakes/RouteElementInfo.h"
#include "setout/StakeObjectRender.h"
#include "services/JwExportFuncP.h"
#include "pagestore/PageStoreUpdates.h"
#include "roaddesign/RouteAnnotations.h"
#include "forms/remain.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "project/ProjectManagerEx.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kBlank = QStringLiteral(" ");

double Num(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

QLineEdit* NewEdit(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

QPushButton* NewButton(const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

QCheckBox* NewCheck(const QString& name, const QString& caption, bool checked)
{
    auto* c = new QCheckBox(caption);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}

QSpinBox* NewSpin(const QString& name, int low, int high, int value)
{
    auto* s = new QSpinBox;
    s->setObjectName(name);
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

// A two-column grid: "序号" and the spacing column.
QTableWidget* NewGrid(const QString& name, const QString& header)
{
    auto* g = new QTableWidget(2, 2);
    g->setObjectName(name);
    g->setItem(0, 0, new QTableWidgetItem(QStringLiteral("序号")));
    g->setItem(0, 1, new QTableWidgetItem(header));
    g->setItem(1, 0, new QTableWidgetItem(QStringLiteral("1")));
    return g;
}

void SetCell(QTableWidget* g, int r, int c, const QString& text)
{
    if (auto* item = g->item(r, c))
        item->setText(text);
    else
        g->setItem(r, c, new QTableWidgetItem(text));
}

// The grid gets rows + 1 rows, numbered 1.. in column 0.
void SetGridRows(QTableWidget* g, int rows)
{
    g->setRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r)
        SetCell(g, r, 0, QString::number(r));
}

void FillGrid(QTableWidget* g, const QStringList& values)
{
    SetGridRows(g, int(values.size()));
    for (int i = 0; i < values.size(); ++i)
        SetCell(g, i + 1, 1, values[i]);
}

// A table of the object (rows 1.. of column 1) into a grid widget.
void LoadGrid(QTableWidget* g, const TOLines& o, int table)
{
    TStringGridData data(2, g->rowCount());
    LoadStringGridFromOlines(o, data, table);
    SetGridRows(g, std::max(0, data.RowCount() - 1));
    for (int r = 1; r < data.RowCount(); ++r)
        SetCell(g, r, 1, data.Cells(1, r));
}

void ShowError(const std::exception& e)
{
    const auto* t = dynamic_cast<const TarvolaError*>(&e);
    ShowMessageBox(t ? t->message() : QString::fromUtf8(e.what()), MB_OK | MB_ICONWARNING);
}

QString AngleText(double degrees) { return RadianToDmsColonStr(degrees * M_PI / 180); }

} // namespace

TStakeDistanceFm::TStakeDistanceFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TStakeDistanceFm"));
    setWindowTitle(QStringLiteral("桩线对象"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);
    BuildStakePages();

    auto* bottom = new QHBoxLayout;
    CloseButton = NewButton(QStringLiteral("CloseButton"), QStringLiteral("关闭(&C)"));
    HelpButton = NewButton(QStringLiteral("HelpButton"), QStringLiteral("帮助(&H)"));
    ClearButton = NewButton(QStringLiteral("ClearButton"), QStringLiteral("桩号清除(&Q)"));
    ClearButton->setToolTip(QStringLiteral("清除路线中线上的所有桩线"));
    bottom->addWidget(CloseButton);
    bottom->addWidget(HelpButton);
    bottom->addWidget(ClearButton);
    root->addLayout(bottom);
    connect(CloseButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(HelpButton, &QPushButton::clicked, this, [this] { HelpClick(); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { HelpClick(); });
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { MoveSharedControls(i); });
}

void TStakeDistanceFm::BuildStakePages()
{
    // ---- 修改、追加、主点桩线创建 ----
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* p1 = new QVBoxLayout(TabSheet1);
    SharedBox = new QGroupBox(QStringLiteral("桩线修改为指定桩号和长度"));
    auto* g = new QGridLayout(SharedBox);
    Edit1 = NewEdit(QStringLiteral("Edit1"), QStringLiteral("0"));
    Edit5 = NewEdit(QStringLiteral("Edit5"), QStringLiteral("0"));
    Edit2 = NewEdit(QStringLiteral("Edit2"), QStringLiteral("0"));
    CheckBox1 = NewCheck(QStringLiteral("CheckBox1"), QStringLiteral("显示桩号"), true);
    CheckBox2 = NewCheck(QStringLiteral("CheckBox2"), QStringLiteral("显示桩线长度"), false);
    g->addWidget(new QLabel(QStringLiteral("桩号K：")), 0, 0);
    g->addWidget(Edit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("+")), 0, 2);
    g->addWidget(Edit5, 0, 3);
    GuardNumberEdit(Edit5, QStringLiteral("桩号K的米数"), TFieldKind::Chainage);
    g->addWidget(new QLabel(QStringLiteral("(m)：")), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(CheckBox1, 2, 0, 1, 2);
    g->addWidget(CheckBox2, 2, 2, 1, 2);
    Edit4 = NewEdit(QStringLiteral("Edit4"), QString());
    g->addWidget(new QLabel(QStringLiteral("偏角：")), 3, 0);
    g->addWidget(Edit4, 3, 1);
    RadioGroup2 = new QButtonGroup(this);
    auto* r0 = new QRadioButton(QStringLiteral("桩线长"));
    auto* r1 = new QRadioButton(QStringLiteral("切支距"));
    RadioGroup2->addButton(r0, 0);
    RadioGroup2->addButton(r1, 1);
    r0->setChecked(true);
    g->addWidget(r0, 4, 0);
    g->addWidget(r1, 4, 1);
    CheckBox3 = NewCheck(QStringLiteral("CheckBox3"), QStringLiteral("为计算加桩"), false);
    CheckBox3->setVisible(false);
    Button17 = NewButton(QStringLiteral("Button17"), QStringLiteral("桩线修改(&G)"));
    Button19 = NewButton(QStringLiteral("Button19"), QStringLiteral("增加桩线(&A)"));
    name3 = NewButton(QStringLiteral("name3"), QStringLiteral("路线上所有桩线修改(&X)"));
    name3->setToolTip(QStringLiteral("将路线中线上的所有桩号按给定的桩线长和偏距修改"));
    g->addWidget(Button17, 5, 0);
    g->addWidget(Button19, 5, 1);
    g->addWidget(name3, 5, 2, 1, 2);
    p1->addWidget(SharedBox);

    auto* design = new QGroupBox(QStringLiteral("桩线修改为设计桩号"));
    design->setToolTip(QStringLiteral("当桩线桩号与设计桩号不相等时，可以修改为设计桩号"));
    auto* dg = new QHBoxLayout(design);
    Edit23 = NewEdit(QStringLiteral("Edit23"), QStringLiteral("0"));
    Edit24 = NewEdit(QStringLiteral("Edit24"), QStringLiteral("0"));
    Button14 = NewButton(QStringLiteral("Button14"), QStringLiteral("修改为设计桩号(&X)"));
    dg->addWidget(new QLabel(QStringLiteral("设计桩号为：")));
    dg->addWidget(Edit23);
    dg->addWidget(new QLabel(QStringLiteral("+")));
    dg->addWidget(Edit24);
    GuardNumberEdit(Edit24, QStringLiteral("设计桩号为的米数"), TFieldKind::Chainage);
    dg->addWidget(Button14);
    p1->addWidget(design);

    auto* mark = new QGroupBox(QStringLiteral("桩号标记与显示方式"));
    auto* mg = new QGridLayout(mark);
    Edit11 = NewEdit(QStringLiteral("Edit11"), QString());
    CheckBox9 = NewCheck(QStringLiteral("CheckBox9"), QStringLiteral("桩线中间显示"), false);
    Button9 = NewButton(QStringLiteral("Button9"), QStringLiteral("设置(&S)"));
    Button7 = NewButton(QStringLiteral("Button7"), QStringLiteral("线路起点桩线创建(&B)"));
    Button8 = NewButton(QStringLiteral("Button8"), QStringLiteral("线路终点桩线创建(&E)"));
    Edit6 = NewEdit(QStringLiteral("Edit6"), QStringLiteral("0"));
    Edit7 = NewEdit(QStringLiteral("Edit7"), QStringLiteral("1000"));
    Edit6->setEnabled(false);
    Edit7->setEnabled(false);
    mg->addWidget(new QLabel(QStringLiteral("前缀字符：")), 0, 0);
    mg->addWidget(Edit11, 0, 1);
    mg->addWidget(CheckBox9, 0, 2);
    mg->addWidget(Button9, 0, 3);
    mg->addWidget(Button7, 1, 0, 1, 2);
    mg->addWidget(Button8, 1, 2, 1, 2);
    mg->addWidget(new QLabel(QStringLiteral("路线起点桩号：")), 2, 0);
    mg->addWidget(Edit6, 2, 1);
    mg->addWidget(new QLabel(QStringLiteral("+")), 2, 2);
    mg->addWidget(Edit7, 2, 3);
    p1->addWidget(mark);
    PageControl1->addTab(TabSheet1, QStringLiteral("修改、追加、主点桩线创建"));

    // ---- 连续桩线创建 ----
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    auto* p5 = new QVBoxLayout(TabSheet5);
    auto* runBox = new QGridLayout;
    Edit3 = NewEdit(QStringLiteral("Edit3"), QStringLiteral("10"));
    SpinEdit1 = NewSpin(QStringLiteral("SpinEdit1"), 1, 100000, 1);
    CheckBox4 = NewCheck(QStringLiteral("CheckBox4"), QStringLiteral("同时创建两侧桩线"), false);
    Button4 = NewButton(QStringLiteral("Button4"), QStringLiteral("创建(&J)"));
    runBox->addWidget(new QLabel(QStringLiteral("桩号间距(m)：")), 0, 0);
    runBox->addWidget(Edit3, 0, 1);
    runBox->addWidget(new QLabel(QStringLiteral("桩线数量：")), 1, 0);
    runBox->addWidget(SpinEdit1, 1, 1);
    runBox->addWidget(new QLabel(QStringLiteral("桩线长")), 2, 0);
    runBox->addWidget(CheckBox4, 2, 1);
    runBox->addWidget(Button4, 3, 1);
    p5->addLayout(runBox);
    p5->addStretch();
    PageControl1->addTab(TabSheet5, QStringLiteral("连续桩线创建"));

    // ---- 桩线所在线元信息 ----
    TabSheet7 = new QWidget;
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    auto* p7 = new QVBoxLayout(TabSheet7);
    RichEdit2 = new QPlainTextEdit;
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    RichEdit2->setLineWrapMode(QPlainTextEdit::NoWrap);
    p7->addWidget(RichEdit2);
    auto* info = new QHBoxLayout;
    Edit28 = NewEdit(QStringLiteral("Edit28"), QString());
    Edit29 = NewEdit(QStringLiteral("Edit29"), QString());
    Edit28->setEnabled(false);
    Edit29->setEnabled(false);
    info->addWidget(new QLabel(QStringLiteral("桩号K：")));
    info->addWidget(Edit28);
    info->addWidget(new QLabel(QStringLiteral("+")));
    info->addWidget(Edit29);
    p7->addLayout(info);
    auto* scope = new QGroupBox(QStringLiteral("处理选项"));
    auto* sl = new QHBoxLayout(scope);
    RadioGroup1 = new QButtonGroup(this);
    auto* s0 = new QRadioButton(QStringLiteral("当前线元"));
    auto* s1 = new QRadioButton(QStringLiteral("所有线元"));
    RadioGroup1->addButton(s0, 0);
    RadioGroup1->addButton(s1, 1);
    s0->setChecked(true);
    sl->addWidget(s0);
    sl->addWidget(s1);
    p7->addWidget(scope);
    auto* ib = new QHBoxLayout;
    Button22 = NewButton(QStringLiteral("Button22"), QStringLiteral("计算线元参数(&P)"));
    Button21 = NewButton(QStringLiteral("Button21"), QStringLiteral("创建线元端点径向线(&R)"));
    Button20 = NewButton(QStringLiteral("Button20"), QStringLiteral("创建线元端点切线(&T)"));
    ib->addWidget(Button22);
    ib->addWidget(Button21);
    ib->addWidget(Button20);
    p7->addLayout(ib);
    PageControl1->addTab(TabSheet7, QStringLiteral("桩线所在线元信息"));

    // ---- 多排桥桩 (shown for abutment objects only) ----
    TabMulti = new QWidget;
    TabMulti->setObjectName(QStringLiteral("TabMulti"));
    auto* pm = new QGridLayout(TabMulti);
    Edit9 = NewEdit(QStringLiteral("Edit9"), QStringLiteral("0"));
    Edit10 = NewEdit(QStringLiteral("Edit10"), QStringLiteral("0"));
    Edit20 = NewEdit(QStringLiteral("Edit20"), QStringLiteral("90:0:0"));
    SpinEdit3 = NewSpin(QStringLiteral("SpinEdit3"), 1, 1000, 1);
    SpinEdit4 = NewSpin(QStringLiteral("SpinEdit4"), 1, 1000, 1);
    StringGrid2 = NewGrid(QStringLiteral("StringGrid2"), QStringLiteral("间距"));
    StringGrid3 = NewGrid(QStringLiteral("StringGrid3"), QStringLiteral("间距"));
    Edit15 = NewEdit(QStringLiteral("Edit15"), QStringLiteral("0.5"));
    Edit18 = NewEdit(QStringLiteral("Edit18"), QStringLiteral("0.5"));
    Edit19 = NewEdit(QStringLiteral("Edit19"), QStringLiteral("6"));
    Edit12 = NewEdit(QStringLiteral("Edit12"), QStringLiteral("14"));
    Edit13 = NewEdit(QStringLiteral("Edit13"), QStringLiteral("8"));
    Edit14 = NewEdit(QStringLiteral("Edit14"), QStringLiteral("5"));
    Edit13->setVisible(false);
    Edit14->setVisible(false);
    Edit38 = NewEdit(QStringLiteral("Edit38"), QStringLiteral("墩"));
    CheckBox6 = NewCheck(QStringLiteral("CheckBox6"), QStringLiteral("显示墩"), false);
    CheckBox6->setVisible(false);
    CheckBox7 = NewCheck(QStringLiteral("CheckBox7"), QStringLiteral("显示承台"), true);
    CheckBox8 = NewCheck(QStringLiteral("CheckBox8"), QStringLiteral("显示桩编号"), true);
    SpinEdit5 = NewSpin(QStringLiteral("SpinEdit5"), 3, 111, 4);
    TableButton = NewButton(QStringLiteral("TableButton"), QStringLiteral("坐标表(&B)"));
    int row = 0;
    auto put = [&](const QString& label, QWidget* w) {
        pm->addWidget(new QLabel(label), row, 0);
        pm->addWidget(w, row++, 1);
    };
    put(QStringLiteral("中桩桩号K："), Edit9);
    put(QStringLiteral("+"), Edit10);
    put(QStringLiteral("偏转角："), Edit20);
    put(QStringLiteral("桩列数："), SpinEdit3);
    pm->addWidget(StringGrid2, row++, 0, 1, 2);
    put(QStringLiteral("桩行数："), SpinEdit4);
    pm->addWidget(StringGrid3, row++, 0, 1, 2);
    put(QStringLiteral("桩半径："), Edit15);
    put(QStringLiteral("承台偏距e"), Edit18);
    put(QStringLiteral("承台长："), Edit19);
    put(QStringLiteral("承台宽："), Edit12);
    pm->addWidget(Edit13, row, 0);
    pm->addWidget(Edit14, row++, 1);
    put(QStringLiteral("墩台名称："), Edit38);
    pm->addWidget(CheckBox6, row, 0);
    pm->addWidget(CheckBox7, row++, 1);
    pm->addWidget(CheckBox8, row++, 0);
    put(QStringLiteral("坐标精度："), SpinEdit5);
    pm->addWidget(NewButton(QStringLiteral("MultiCreate"), QStringLiteral("创建或修改(&J)")), row, 0);
    pm->addWidget(NewButton(QStringLiteral("MultiAppend"), QStringLiteral("追加(&Z)")), row++, 1);
    pm->addWidget(TableButton, row++, 0);
    PageControl1->addTab(TabMulti, QStringLiteral("多排桥桩"));

    // ---- 单排桥桩 ----
    TabSingle = new QWidget;
    TabSingle->setObjectName(QStringLiteral("TabSingle"));
    auto* ps = new QGridLayout(TabSingle);
    Edit40 = NewEdit(QStringLiteral("Edit40"), QStringLiteral("0"));
    Edit41 = NewEdit(QStringLiteral("Edit41"), QStringLiteral("0"));
    Edit48 = NewEdit(QStringLiteral("Edit48"), QStringLiteral("90:0:0"));
    Edit48->setToolTip(QStringLiteral(" 顺时针转角为正，逆时针转为负"));
    Edit21 = NewEdit(QStringLiteral("Edit21"), QStringLiteral("0.3"));
    SpinEdit7 = NewSpin(QStringLiteral("SpinEdit7"), 0, 1000, 2);
    SpinEdit8 = NewSpin(QStringLiteral("SpinEdit8"), 0, 1000, 2);
    StringGrid5 = NewGrid(QStringLiteral("StringGrid5"), QStringLiteral("   Li"));
    StringGrid6 = NewGrid(QStringLiteral("StringGrid6"), QStringLiteral("   di"));
    Button42 = NewButton(QStringLiteral("Button42"), QStringLiteral("创建或修改(&J)"));
    Button16 = NewButton(QStringLiteral("Button16"), QStringLiteral("追加(&Z)"));
    Button18 = NewButton(QStringLiteral("Button18"), QStringLiteral("坐标自动标注(&A)"));
    row = 0;
    auto putS = [&](const QString& label, QWidget* w) {
        ps->addWidget(new QLabel(label), row, 0);
        ps->addWidget(w, row++, 1);
    };
    putS(QStringLiteral("中心桩号K："), Edit40);
    putS(QStringLiteral("+"), Edit41);
    putS(QStringLiteral("偏转角："), Edit48);
    putS(QStringLiteral("桥 桩半径："), Edit21);
    putS(QStringLiteral("左桩数："), SpinEdit7);
    ps->addWidget(StringGrid5, row++, 0, 1, 2);
    putS(QStringLiteral("右桩数："), SpinEdit8);
    ps->addWidget(StringGrid6, row++, 0, 1, 2);
    ps->addWidget(new QLabel(QStringLiteral("提示：偏转角以顺时针为正，逆时针转为负。")), row++, 0, 1, 2);
    ps->addWidget(Button42, row, 0);
    ps->addWidget(Button16, row++, 1);
    ps->addWidget(Button18, row++, 0);
    PageControl1->addTab(TabSingle, QStringLiteral("单排桥桩"));

    // ---- 斜交桥涵 ----
    TabSkew = new QWidget;
    TabSkew->setObjectName(QStringLiteral("TabSkew"));
    auto* pk = new QGridLayout(TabSkew);
    Edit22 = NewEdit(QStringLiteral("Edit22"), QStringLiteral("0"));
    Edit25 = NewEdit(QStringLiteral("Edit25"), QStringLiteral("0"));
    Edit26 = NewEdit(QStringLiteral("Edit26"), QStringLiteral("45:0:0"));
    Edit27 = NewEdit(QStringLiteral("Edit27"), QStringLiteral("16"));
    Edit30 = NewEdit(QStringLiteral("Edit30"), QStringLiteral("6"));
    Edit31 = NewEdit(QStringLiteral("Edit31"), QStringLiteral("0.5"));
    Button25 = NewButton(QStringLiteral("Button25"), QStringLiteral("创建或修改(&J)"));
    Button26 = NewButton(QStringLiteral("Button26"), QStringLiteral("追加(&Z)"));
    row = 0;
    auto putK = [&](const QString& label, QWidget* w) {
        pk->addWidget(new QLabel(label), row, 0);
        pk->addWidget(w, row++, 1);
    };
    putK(QStringLiteral("桩号K："), Edit22);
    putK(QStringLiteral("+"), Edit25);
    putK(QStringLiteral("偏转角："), Edit26);
    putK(QStringLiteral("W："), Edit27);
    putK(QStringLiteral("H："), Edit30);
    putK(QStringLiteral("E："), Edit31);
    pk->addWidget(new QLabel(QStringLiteral("提示：偏转角以顺时针为正，逆时针转为负。")), row++, 0, 1, 2);
    pk->addWidget(Button25, row, 0);
    pk->addWidget(Button26, row++, 1);
    PageControl1->addTab(TabSkew, QStringLiteral("斜交桥涵"));

    // ---- 斜交正做桥涵 ----
    TabSquare = new QWidget;
    TabSquare->setObjectName(QStringLiteral("TabSquare"));
    auto* pq = new QGridLayout(TabSquare);
    Edit32 = NewEdit(QStringLiteral("Edit32"), QStringLiteral("0"));
    Edit33 = NewEdit(QStringLiteral("Edit33"), QStringLiteral("0"));
    Edit34 = NewEdit(QStringLiteral("Edit34"), QStringLiteral("45:0:0"));
    Edit35 = NewEdit(QStringLiteral("Edit35"), QStringLiteral("10"));
    Edit36 = NewEdit(QStringLiteral("Edit36"), QStringLiteral("8"));
    Edit37 = NewEdit(QStringLiteral("Edit37"), QStringLiteral("3"));
    Button27 = NewButton(QStringLiteral("Button27"), QStringLiteral("创建或修改(&J)"));
    Button28 = NewButton(QStringLiteral("Button28"), QStringLiteral("追加(&Z)"));
    row = 0;
    auto putQ = [&](const QString& label, QWidget* w) {
        pq->addWidget(new QLabel(label), row, 0);
        pq->addWidget(w, row++, 1);
    };
    putQ(QStringLiteral("桩号K："), Edit32);
    putQ(QStringLiteral("+"), Edit33);
    putQ(QStringLiteral("偏转角alfa："), Edit34);
    putQ(QStringLiteral("W1："), Edit35);
    putQ(QStringLiteral("W2："), Edit36);
    putQ(QStringLiteral("H："), Edit37);
    pq->addWidget(new QLabel(QStringLiteral("提示：偏转角以顺时针为正，逆时针转为负。")), row++, 0, 1, 2);
    pq->addWidget(Button27, row, 0);
    pq->addWidget(Button28, row++, 1);
    PageControl1->addTab(TabSquare, QStringLiteral("斜交正做桥涵"));

    // As the dialog is built only the three stake pages show a tab.
    for (QWidget* w : {TabMulti, TabSingle, TabSkew, TabSquare})
        PageControl1->setTabVisible(PageControl1->indexOf(w), false);
    // The append and label buttons of the structure pages are never enabled.
    for (QPushButton* b : {Button16, Button18, Button26, Button28})
        b->setEnabled(false);
    FillGrid(StringGrid5, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2")});
    FillGrid(StringGrid6, {QStringLiteral("0.5"), QStringLiteral("2"), QStringLiteral("2")});
    SpinEdit7->setValue(3);
    SpinEdit8->setValue(3);
    connect(SpinEdit7, &QSpinBox::valueChanged, this, [this](int v) { SetGridRows(StringGrid5, v); });
    connect(SpinEdit8, &QSpinBox::valueChanged, this, [this](int v) { SetGridRows(StringGrid6, v); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) { SetGridRows(StringGrid2, v); });
    connect(SpinEdit4, &QSpinBox::valueChanged, this, [this](int v) { SetGridRows(StringGrid3, v); });

    connect(Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
    connect(Button20, &QPushButton::clicked, this, [this] { Button20Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    RichEdit2->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto addAction = [this](const QString& caption, std::function<void()> f) {
        auto* a = new QAction(caption, RichEdit2);
        connect(a, &QAction::triggered, this, f);
        RichEdit2->addAction(a);
    };
    addAction(QStringLiteral("拷贝到图形页面(&G)"), [this] { CopyReportToPage(); });
    addAction(QStringLiteral("全选并拷贝到粘贴板(&P)"), [this] { SelectAllAndCopy(); });
    addAction(QStringLiteral("清除(&C)"), [this] { RichEdit2->clear(); });
    connect(TableButton, &QPushButton::clicked, this, [this] { TableButtonClick(); });
    connect(Button42, &QPushButton::clicked, this, [this] { Button42Click(0); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button42Click(100); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(0); });
    connect(Button26, &QPushButton::clicked, this, [this] { Button25Click(100); });
    connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(0); });
    connect(Button28, &QPushButton::clicked, this, [this] { Button27Click(100); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    connect(name3, &QPushButton::clicked, this, [this] { name3Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

void TStakeDistanceFm::MoveSharedControls(int page)
{
    QWidget* w = PageControl1->widget(page);
    if (w != TabSheet1 && w != TabSheet5)
        return;
    auto* layout = static_cast<QBoxLayout*>(w->layout());
    layout->insertWidget(0, SharedBox);
    // The buttons of the first page stay with it.
    for (QPushButton* b : {Button17, Button19, name3})
        b->setVisible(w == TabSheet1);
    Edit4->setVisible(w == TabSheet1);
    for (QAbstractButton* b : RadioGroup2->buttons())
        b->setVisible(w == TabSheet1);
}

void TStakeDistanceFm::ShowOnlyPage(QWidget* page, const QString& caption)
{
    setWindowTitle(caption);
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, PageControl1->widget(i) == page);
    PageControl1->setCurrentWidget(page);
}

TOLines TStakeDistanceFm::Get1605OlinesByStakeLineEx(const TLine& MyStakeLine) const
{
    return GetRouteOfPagePassingPoint(GetLineEndPoint(MyStakeLine));
}

TOLines TStakeDistanceFm::Get1605OlinesByStakeLine() const { return Get1605OlinesByStakeLineEx(stakeLine); }

bool TStakeDistanceFm::FormInitialize()
{
    if (Olines.size() < 2)
        return false;
    const TLine& first = Olines[1];
    if (Num(first, "XieHanZhengJiao=") == 1) {
        Edit35->setText(FloatToStr(Num(first, "W1=")));
        Edit36->setText(FloatToStr(Num(first, "W2=")));
        Edit37->setText(FloatToStr(Num(first, "H=")));
        Edit32->setText(FloatToStr(Num(first, "lich=")));
        Edit33->setText(FloatToStr(Num(first, "mi=")));
        Edit34->setText(RadianToDmsColonStr(Num(first, "alfa=")));
        isXieZhengJiaoHanObject = true;
        ShowOnlyPage(TabSquare, QStringLiteral("斜涵对象2"));
        return true;
    }
    if (Num(first, "XieHan=") == 1) {
        Edit27->setText(FloatToStr(Num(first, "W=")));
        Edit30->setText(FloatToStr(Num(first, "H=")));
        Edit31->setText(FloatToStr(Num(first, "PianXin=")));
        Edit22->setText(FloatToStr(Num(first, "lich=")));
        Edit25->setText(FloatToStr(Num(first, "mi=")));
        Edit26->setText(RadianToDmsColonStr(Num(first, "alfa=")));
        isXieHanObject = true;
        ShowOnlyPage(TabSkew, QStringLiteral("斜涵对象1"));
        return true;
    }
    if (Num(first, "Zhuang=") == 1 || Num(first, "QiaoTai=") == 1)
        return InitializeStructure(first);

    // A stake line.
    stakeLine = first;
    Line0 = Olines[0];
    Left = Num(stakeLine, "Left=");
    cs1605Olines = Get1605OlinesByStakeLine();
    if (cs1605Olines.size() < 2) {
        ShowMessageBox(QStringLiteral("当前桩号对象没有作用在线路对象上，请删除该桩线对象 "), MB_OK | MB_ICONWARNING,
                       kBlank);
        reject();
        return false;
    }
    Br = TBrokenLink::CreateFromCs1605Olines(cs1605Olines);
    const TLine& head = cs1605Olines[1];
    lich0 = Num(head, "lich0=");
    m0 = Num(head, "m0=");
    const int lich0H = int(std::lround(Num(head, "lich0H=")));
    Edit11->setText(GetLineAngleBracketText(stakeLine));
    RadioGroup2->button(Num(stakeLine, "PerDis=") != 0 ? 1 : 0)->setChecked(true);
    CheckBox3->setChecked(Num(stakeLine, "AddedStake=") == 1);
    bool onRoute = false;
    const double angle = StakeSkewAngleDegrees(cs1605Olines, stakeLine, onRoute);
    if (!onRoute)
        ShowMessageBox(QStringLiteral("警告：桩号对象没有作用在线路对象上，请删除该桩号对象后重新生成桩号对象 "),
                       MB_OK | MB_ICONWARNING, kBlank);
    const double perDis = Num(stakeLine, "PerDis=");
    Edit2->setText(FloatToStr(RoundToDigits(perDis != 0 ? perDis : GetLineLength(stakeLine), 5)));
    // "偏角：" keeps the side (a rebuilt stake stays where it is); the structure pages
    // take the angle's size as before, their left and right rows being the route's.
    Edit4->setText(AngleText(angle));
    for (QLineEdit* e : {Edit20, Edit26, Edit48, Edit34})
        e->setText(AngleText(std::fabs(angle)));
    CheckBox2->setChecked(Num(stakeLine, "isShowCoord=") == 1);
    CheckBox1->setChecked(Num(stakeLine, "isShowStake=") == 1);
    CheckBox9->setChecked(Num(stakeLine, "WXH=") == 1);
    Edit6->setText((lich0H == 1 ? QStringLiteral("#") : QString()) + FloatToStr(lich0));
    Edit7->setText(FloatToStr(m0));
    double km = 0, metres = 0;
    const bool repeated = GetStakeKmAndMetreOfStakeLine(stakeLine, km, metres);
    const QString kmText = (repeated ? QStringLiteral("#") : QString()) + FloatToStr(km);
    for (QLineEdit* e : {Edit1, Edit23, Edit9, Edit40, Edit22, Edit32})
        e->setText(kmText);
    for (QLineEdit* e : {Edit5, Edit24, Edit10, Edit41, Edit25, Edit33})
        e->setText(FloatToStr(metres));
    Edit28->setText(Edit1->text());
    Edit29->setText(Edit5->text());
    return true;
}

bool TStakeDistanceFm::InitializeStructure(const TLine& first)
{
    auto count = [&](const char* key) { return int(std::lround(Num(first, key))); };
    if (Num(first, "Zhuang=") == 1) {
        Edit21->setText(FloatToStr(Num(first, "r1=")));
        Edit40->setText(FloatToStr(Num(first, "lich=")));
        Edit41->setText(FloatToStr(Num(first, "mi=")));
        SpinEdit7->setValue(count("lRow="));
        SpinEdit8->setValue(count("rRow="));
        Edit48->setText(RadianToDmsColonStr(Num(first, "alfa=")));
        LoadGrid(StringGrid5, Olines, 1);
        LoadGrid(StringGrid6, Olines, 2);
        SetGridRows(StringGrid5, SpinEdit7->value());
        SetGridRows(StringGrid6, SpinEdit8->value());
        isZhuangObject = true;
        isQiaoTaiObject = true;
        ShowOnlyPage(TabSingle, QStringLiteral("桥桩对象"));
        return true;
    }
    Edit19->setText(FloatToStr(Num(first, "w1=")));
    Edit12->setText(FloatToStr(Num(first, "h1=")));
    Edit14->setText(FloatToStr(Num(first, "w2=")));
    Edit13->setText(FloatToStr(Num(first, "h2=")));
    Edit15->setText(FloatToStr(Num(first, "r1=")));
    Edit18->setText(FloatToStr(Num(first, "PianXin=")));
    Edit9->setText(FloatToStr(Num(first, "lich=")));
    Edit10->setText(FloatToStr(Num(first, "mi=")));
    Edit20->setText(RadianToDmsColonStr(Num(first, "alfa=")));
    SpinEdit3->setValue(std::max(1, count("Row=")));
    SpinEdit4->setValue(std::max(1, count("Col=")));
    LoadGrid(StringGrid2, Olines, 1);
    LoadGrid(StringGrid3, Olines, 2);
    SetGridRows(StringGrid2, SpinEdit3->value());
    SetGridRows(StringGrid3, SpinEdit4->value());
    CheckBox8->setChecked(Num(first, "PtSh=") == 1);
    Edit38->setText(GetLineAngleBracketText(first));
    CheckBox6->setChecked(Num(first, "shDun=") == 1);
    CheckBox7->setChecked(Num(first, "shTai=") == 1);
    ClearButton->setVisible(false);
    isQiaoTaiObject = true;
    ShowOnlyPage(TabMulti, QStringLiteral("墩台对象"));
    return true;
}

TStakeEditInput TStakeDistanceFm::Input() const
{
    TStakeEditInput in;
    in.Km = Edit1->text().trimmed();
    in.M = Edit5->text().trimmed();
    in.Length = FieldValue(Edit2);
    in.Angle = Edit4->text().trimmed();
    in.PerDis = RadioGroup2->checkedId() == 1;
    in.ShowStake = CheckBox1->isChecked();
    in.ShowCoord = CheckBox2->isChecked();
    in.Added = CheckBox3->isChecked();
    in.Prefix = Edit11->text();
    in.MiddleLabel = CheckBox9->isChecked();
    in.DesignKm = Edit23->text().trimmed();
    in.DesignM = Edit24->text().trimmed();
    in.Interval = FieldValue(Edit3);
    in.Count = SpinEdit1->value();
    in.BothSides = CheckBox4->isChecked();
    return in;
}

bool TStakeDistanceFm::Run(const std::function<void()>& f)
{
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        ShowError(e);
        return false;
    }
}

void TStakeDistanceFm::Finish(bool close)
{
    RedrawMainWindow();
    if (close)
        accept();
}

void TStakeDistanceFm::ClearClick()
{
    if (ShowMessageBox(QStringLiteral("清除路线上的桩线对象"), MB_OKCANCEL | MB_ICONWARNING, kBlank) != IDOK)
        return;
    ClearStakesOfRoute(cs1605Olines);
    Finish(true);
}

void TStakeDistanceFm::HelpClick() { ShowFormHelp(kRouteHelp); }

bool TStakeDistanceFm::Button17Click()
{
    if (!Run([this] {
            CheckChainageFields(Edit1, Edit5, QStringLiteral("桩号K"));
            ModifyStakeToChainage(cs1605Olines, stakeLine, Input());
        }))
        return false;
    Finish(true);
    return true;
}

bool TStakeDistanceFm::Button19Click()
{
    if (!Run([this] {
            CheckChainageFields(Edit1, Edit5, QStringLiteral("桩号K"));
            AddStakeAtChainage(cs1605Olines, stakeLine, Input());
        }))
        return false;
    Finish(false);
    return true;
}

bool TStakeDistanceFm::name3Click()
{
    if (!Run([this] { ModifyAllStakesToLength(cs1605Olines, stakeLine, Input()); }))
        return false;
    Finish(true);
    return true;
}

bool TStakeDistanceFm::Button14Click()
{
    if (!Run([this] { CheckChainageFields(Edit23, Edit24, QStringLiteral("设计桩号为")); }))
        return false;
    Edit1->setText(Edit23->text());
    Edit5->setText(Edit24->text());
    if (!Run([this] { cs1605Olines = ModifyToDesignChainage(cs1605Olines, stakeLine, Input()); }))
        return false;
    Finish(true);
    return true;
}

bool TStakeDistanceFm::Button9Click()
{
    if (!Run([this] { SetStakePrefixAndLabelPosition(cs1605Olines, Input()); }))
        return false;
    Finish(true);
    return true;
}

bool TStakeDistanceFm::Button7Click()
{
    if (!Run([this] { CreateRouteEndStake(cs1605Olines, stakeLine, false, Input()); }))
        return false;
    ResetDrawingModesAndSelection();
    Finish(false);
    return true;
}

bool TStakeDistanceFm::Button8Click()
{
    if (!Run([this] { CreateRouteEndStake(cs1605Olines, stakeLine, true, Input()); }))
        return false;
    ResetDrawingModesAndSelection();
    Finish(false);
    return true;
}

bool TStakeDistanceFm::Button4Click()
{
    bool beyond = false;
    if (!Run([&] { CreateStakeRun(cs1605Olines, stakeLine, Input(), beyond); }))
        return false;
    if (beyond) {
        RedrawMainWindow();
        ShowMessageBox(kMsgStakeBeyondRoute, MB_OK | MB_ICONWARNING, kBlank);
        return false;
    }
    ResetDrawingModesAndSelection();
    Finish(true);
    return true;
}

bool TStakeDistanceFm::Button11Click()
{
    const TLine s =
        CreateStakeAtNearestMainPoint(cs1605Olines, stakeLine, CheckBox1->isChecked(), CheckBox2->isChecked());
    if (s.lsDeleted)
        return false;
    AppendLineAsOlinesToMylines(s);
    ResetDrawingModesAndSelection();
    return true;
}

void TStakeDistanceFm::CreateMainPointStakeLineOfTransitionCurveOlines(const TOLines& tcOlines)
{
    ::CreateMainPointStakeLineOfTransitionCurveOlines(cs1605Olines, tcOlines, FieldValue(Edit2), CheckBox1->isChecked(),
                                                      CheckBox2->isChecked());
}

TOLines TStakeDistanceFm::GetNearestTransitionCurveOlines() const
{
    return ::GetNearestTransitionCurveOlines(cs1605Olines, GetLineEndPoint(stakeLine));
}

void TStakeDistanceFm::Button22Click()
{
    RichEdit2->clear();
    RichEdit2->setPlainText(
        RouteElementReport(cs1605Olines, GetLineEndPoint(stakeLine), RadioGroup1->checkedId()).join(QLatin1Char('\n')));
}

void TStakeDistanceFm::Button20Click()
{
    const TOLines o = RouteElementTangentLines(cs1605Olines, GetLineEndPoint(stakeLine), RadioGroup1->checkedId());
    if (o.size() > 1)
        AppendOlinesToMylines(o);
    ResetDrawingModesAndSelection();
    Finish(true);
}

void TStakeDistanceFm::Button21Click()
{
    const TOLines lines =
        CreateRadiusLinesOfRouteElements(cs1605Olines, GetLineEndPoint(stakeLine), RadioGroup1->checkedId() == 1);
    for (qsizetype i = 1; i < lines.size(); ++i)
        AppendLineAsOlinesToMylines(lines[i]);
    ResetDrawingModesAndSelection();
    Finish(true);
}

void TStakeDistanceFm::CopyReportToPage()
{
    TwordForm* w = GetWordForm();
    w->StartReport();
    for (const QString& line : RichEdit2->toPlainText().split(QLatin1Char('\n')))
        if (!line.isEmpty())
            w->AddLine(line);
    if (TWindowData* data = ProjectManager().GetActiveWindowData()) {
        // Carried out by a click after the next mouse move over the page.
        data->activeTextLine.tag1 = 10001;
        data->activeTextLine.tag2 = 0;
    }
    accept();
}

void TStakeDistanceFm::SelectAllAndCopy()
{
    RichEdit2->selectAll();
    QApplication::clipboard()->setText(RichEdit2->toPlainText());
}

bool TStakeDistanceFm::StructurePlace(bool editsThisKind, const QString& km, const QString& m, const QString& angle,
                                      TStructurePlace& place, TOLines& route)
{
    place.Km = km;
    place.M = m;
    place.Angle = angle;
    if (editsThisKind) {
        const TLine& first = Olines[1];
        const TUserDefPoint p0{Num(first, "pt1x="), Num(first, "pt1y=")};
        place.KeepPt2 = true;
        place.Pt2 = {Num(first, "pt2x="), Num(first, "pt2y=")};
        route = GetRouteOfPagePassingPoint(p0);
        cs1605Olines = route;
    } else {
        route = cs1605Olines;
    }
    return route.size() > 1;
}

bool TStakeDistanceFm::FinishStructure(const TOLines& built, int tag)
{
    if (tag == 100) {
        AppendStructureObjectIfNew(Olines, built);
        RedrawMainWindow();
        return true;
    }
    ReplaceStructureObject(stakeLine.LineGroupUseType == kStakeLineKind ? TOLines() : Olines, built);
    Finish(true);
    return true;
}

namespace {

QList<double> Spacings(QTableWidget* g)
{
    QList<double> out;
    for (int r = 1; r < g->rowCount(); ++r)
        out.append(StrToFloat(g->item(r, 1) ? g->item(r, 1)->text().trimmed() : QString()));
    return out;
}

} // namespace

bool TStakeDistanceFm::Button42Click(int tag)
{
    TOLines built;
    if (!Run([&] {
            TStructurePlace place;
            TOLines route;
            if (!StructurePlace(isZhuangObject, Edit40->text(), Edit41->text(), Edit48->text(), place, route))
                throw TarvolaError(kMsgStructureBeyondRoute);
            TPileRowInput in;
            in.R = FieldValue(Edit21, TFieldKind::Size);
            if (SpinEdit7->value() > 0)
                in.LeftSpacings = Spacings(StringGrid5);
            if (SpinEdit8->value() > 0)
                in.RightSpacings = Spacings(StringGrid6);
            built = BuildPileObject(route, place, in);
        }))
        return false;
    return FinishStructure(built, tag);
}

bool TStakeDistanceFm::Button25Click(int tag)
{
    TOLines built;
    if (!Run([&] {
            TStructurePlace place;
            TOLines route;
            if (!StructurePlace(isXieHanObject, Edit22->text(), Edit25->text(), Edit26->text(), place, route))
                throw TarvolaError(kMsgStructureBeyondRoute);
            TCulvertInput in;
            in.W = FieldValue(Edit27);
            in.H = FieldValue(Edit30);
            in.E = FieldValue(Edit31);
            built = BuildSkewCulvertObject(route, place, in);
        }))
        return false;
    return FinishStructure(built, tag);
}

bool TStakeDistanceFm::Button27Click(int tag)
{
    TOLines built;
    if (!Run([&] {
            TStructurePlace place;
            TOLines route;
            if (!StructurePlace(isXieZhengJiaoHanObject, Edit32->text(), Edit33->text(), Edit34->text(), place, route))
                throw TarvolaError(kMsgStructureBeyondRoute);
            TCulvertInput in;
            in.W1 = FieldValue(Edit35);
            in.W2 = FieldValue(Edit36);
            in.H = FieldValue(Edit37);
            built = BuildSquareCulvertObject(route, place, in);
        }))
        return false;
    return FinishStructure(built, tag);
}

void TStakeDistanceFm::TableButtonClick()
{
    if (Olines.size() < 2)
        return;
    PileTableObject = Olines;
    SetLineValue(PileTableObject[1], QStringLiteral("Precision="), SpinEdit5->value());
    accept();
}

void InstallStakeDistanceEditor()
{
    RegisterObjectEditor(QStringLiteral("TStakeDistanceFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TStakeDistanceFm fm(HostDialogParent());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.Shown = fm.FormInitialize();
        if (r.Shown)
            r.ModalResult = ShowFormModal(fm);
        r.PileTableObject = fm.PileTableObject;
        return r;
    });
}
