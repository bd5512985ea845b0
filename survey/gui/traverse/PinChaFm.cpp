#include "traverse/PinChaFm.h"
#include "SurveyHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/TextReport.h"
#include "traverse/TraverseCalcTables.h"
#include "traverse/TraverseWorkbooks.h"

#include "excel/ExcelOutput.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <cmath>

// ---- small controls -----------------------------------------------------------

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent) : QGroupBox(caption, parent)
{
    auto* layout = new QHBoxLayout(this);
    for (const QString& item : items) {
        auto* b = new QRadioButton(item, this);
        layout->addWidget(b);
        m_buttons.append(b);
    }
    SetItemIndex(0);
}

int TRadioGroup::ItemIndex() const
{
    for (int i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    if (QRadioButton* b = m_buttons.value(index))
        b->setChecked(true);
}

QString GridCell(const QTableWidget* grid, int row, int col)
{
    const QTableWidgetItem* item = grid->item(row, col);
    return item ? item->text() : QString();
}

void SetGridCell(QTableWidget* grid, int row, int col, const QString& text)
{
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(text);
}

namespace {

struct TPinChaStoreHandlerSlot
{
    TPinChaStoreHandler Value;
};

TPinChaStoreHandler& StoreHandler() { return SessionSlot<TPinChaStoreHandlerSlot>().Value; }

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption, int tag = 0)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setProperty("Tag", tag);
    // Return finishes the edit of a cell or count; it never presses a
    // button that stores the traverse and closes the dialog.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* MakeEdit(QWidget* parent, const char* objectName)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(objectName));
    return e;
}

QSpinBox* MakeSpin(QWidget* parent, const char* objectName, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(objectName));
    s->setRange(lo, hi);
    s->setValue(value);
    // The value is taken when the edit is finished (Return, focus out, arrows),
    // not at every key: typing "10" never passes through 1.
    s->setKeyboardTracking(false);
    return s;
}

QTableWidget* MakeGrid(QWidget* parent, const char* objectName)
{
    auto* g = new QTableWidget(2, 4, parent);
    g->setObjectName(QString::fromLatin1(objectName));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    return g;
}

// Label and edit side by side; the edit is the label's buddy.
void AddEdit(QGridLayout* grid, int row, int col, const QString& caption, QLineEdit* edit)
{
    auto* label = new QLabel(caption, edit->parentWidget());
    label->setBuddy(edit);
    grid->addWidget(label, row, col);
    grid->addWidget(edit, row, col + 1);
}

// A row of controls across the tab.
void AddRow(QGridLayout* layout, int row, std::initializer_list<QWidget*> widgets)
{
    auto* line = new QHBoxLayout;
    for (QWidget* w : widgets)
        line->addWidget(w);
    layout->addLayout(line, row, 0, 1, 6);
}

int RunMode(QObject* sender) { return sender ? sender->property("Tag").toInt() : 0; }

// Degrees, minutes and seconds with the seconds rounded to 0.1.
QString DmsTenthText(double radians)
{
    const int64_t tenths = std::llround(std::fabs(radians) * 180 / M_PI * 36000);
    const int64_t d = tenths / 36000;
    const int64_t m = (tenths % 36000) / 600;
    const double s = double(tenths % 600) / 10;
    // Minutes and seconds take two digits, as the stored traverse reopens.
    return QString::number(d) + QLatin1Char(':') + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) +
           QLatin1Char(':') + (s < 10 ? QStringLiteral("0") : QString()) + FloatToStr(s);
}

double Dir(const TUserDefPoint& from, const TUserDefPoint& to) { return std::atan2(to.Y - from.Y, to.X - from.X); }

} // namespace

TPinChaStoreHandler SetPinChaStoreHandler(TPinChaStoreHandler handler)
{
    TPinChaStoreHandler previous = StoreHandler();
    StoreHandler() = std::move(handler);
    return previous;
}

// ---- construction -------------------------------------------------------------

TPinChaFm::TPinChaFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PinChaFm"));
    setWindowTitle(QStringLiteral("导线近似平差"));
    const QStringList sides{QStringLiteral("左角"), QStringLiteral("右角")};
    const QStringList inputs{QStringLiteral("坐标"), QStringLiteral("方位角")};
    const QStringList checks{QStringLiteral("显示边长"), QStringLiteral("显示转角"), QStringLiteral("显示导线方位")};

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    int checkNo = 0;
    const auto makeTab = [&](QWidget*& sheet, const char* objectName, const QString& caption, QSpinBox*& count,
                             const char* countName, const QString& countCaption, QTableWidget*& grid,
                             const char* gridName, TRadioGroup*& side, const char* sideName) {
        sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(objectName));
        PageControl1->addTab(sheet, caption);
        count = MakeSpin(sheet, countName, 1, 1000, 1);
        grid = MakeGrid(sheet, gridName);
        side = new TRadioGroup(QStringLiteral("测角方式"), sides, sheet);
        side->setObjectName(QString::fromLatin1(sideName));
        auto* layout = new QGridLayout(sheet);
        layout->addWidget(new QLabel(countCaption, sheet), 0, 0);
        layout->addWidget(count, 0, 1);
        layout->addWidget(grid, 1, 0, 1, 6);
        layout->addWidget(side, 2, 0, 1, 2);
        auto* checkRow = new QHBoxLayout;
        for (const QString& c : checks) {
            auto* box = new QCheckBox(c, sheet);
            box->setObjectName(QStringLiteral("CheckBox%1").arg(++checkNo));
            checkRow->addWidget(box);
        }
        layout->addLayout(checkRow, 2, 2, 1, 4);
        return layout;
    };

    // Connecting traverse.
    QGridLayout* l1 = makeTab(TabSheet1, "TabSheet1", QStringLiteral("附合导线"), SpinEdit6, "SpinEdit6",
                              QStringLiteral("观 测角数:"), StringGrid5, "StringGrid5", RadioGroup3, "RadioGroup3");
    Edit4 = MakeEdit(TabSheet1, "Edit4"), Edit3 = MakeEdit(TabSheet1, "Edit3"), Edit1 = MakeEdit(TabSheet1, "Edit1");
    Edit2 = MakeEdit(TabSheet1, "Edit2"), Edit5 = MakeEdit(TabSheet1, "Edit5"), Edit7 = MakeEdit(TabSheet1, "Edit7");
    Edit18 = MakeEdit(TabSheet1, "Edit18"), Edit16 = MakeEdit(TabSheet1, "Edit16");
    AddEdit(l1, 3, 0, QStringLiteral("AX:"), Edit4);
    AddEdit(l1, 3, 2, QStringLiteral("AY:"), Edit3);
    AddEdit(l1, 4, 0, QStringLiteral("BX:"), Edit1);
    AddEdit(l1, 4, 2, QStringLiteral("BY:"), Edit2);
    AddEdit(l1, 5, 0, QStringLiteral("CX:"), Edit5);
    AddEdit(l1, 5, 2, QStringLiteral("CY:"), Edit7);
    AddEdit(l1, 6, 0, QStringLiteral("DX:"), Edit18);
    AddEdit(l1, 6, 2, QStringLiteral("DY:"), Edit16);
    RadioGroup1 = new TRadioGroup(QString(), inputs, TabSheet1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    l1->addWidget(RadioGroup1, 3, 4, 2, 2);
    auto* picture = new QLabel(QStringLiteral("B→A … C→D"), TabSheet1);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setToolTip(QStringLiteral("当AB线与CD线段重合时，附合导线退化为闭合导线"));
    l1->addWidget(picture, 5, 4, 2, 2);
    Button19 = MakeButton(TabSheet1, "Button19", QStringLiteral("平差后图形(&G)"), rmStore);
    Button20 = MakeButton(TabSheet1, "Button20", QStringLiteral("平差数据(&P)"), rmReport);
    Button4 = MakeButton(TabSheet1, "Button4", QStringLiteral("创建控制桩(&K)"));
    Button8 = MakeButton(TabSheet1, "Button8", QStringLiteral("CD=AB"));
    Button8->setToolTip(QStringLiteral("当AB线段与CD线段重合时，可以选用此命令，此时导线为闭合导线"));
    Button9 = MakeButton(TabSheet1, "Button9", QStringLiteral("拷贝算例数据(&S)"));
    ComboBox2 = new QComboBox(TabSheet1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("算例一"), QStringLiteral("算例2"), QStringLiteral("算例3"),
                         QStringLiteral("算例4"), QStringLiteral("算例5")});
    Button16 = MakeButton(TabSheet1, "Button16", QStringLiteral("平差表(&B)"), rmCompute);
    Button16->setEnabled(false);
    Button22 = MakeButton(TabSheet1, "Button22", QStringLiteral("Excell表(&X)"), rmWorkbook);
    AddRow(l1, 7, {Button19, Button20, Button4, Button8, Button9, ComboBox2, Button16, Button22});

    // Closed traverse.
    QGridLayout* l2 = makeTab(TabSheet2, "TabSheet2", QStringLiteral("闭合导线"), SpinEdit2, "SpinEdit2",
                              QStringLiteral("观测角数:"), StringGrid1, "StringGrid1", RadioGroup4, "RadioGroup4");
    Edit8 = MakeEdit(TabSheet2, "Edit8"), Edit13 = MakeEdit(TabSheet2, "Edit13");
    Edit6 = MakeEdit(TabSheet2, "Edit6"), Edit9 = MakeEdit(TabSheet2, "Edit9");
    AddEdit(l2, 3, 0, QStringLiteral("AX:"), Edit8);
    AddEdit(l2, 3, 2, QStringLiteral("AY:"), Edit13);
    AddEdit(l2, 4, 0, QStringLiteral("BX:"), Edit6);
    AddEdit(l2, 4, 2, QStringLiteral("BY:"), Edit9);
    RadioGroup2 = new TRadioGroup(QString(), inputs, TabSheet2);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    l2->addWidget(RadioGroup2, 3, 4, 2, 2);
    Button5 = MakeButton(TabSheet2, "Button5", QStringLiteral("平差后图形(&G)"), rmStore);
    Button7 = MakeButton(TabSheet2, "Button7", QStringLiteral("平差数据(&P)"), rmReport);
    Button6 = MakeButton(TabSheet2, "Button6", QStringLiteral("创建控制桩(&K)"));
    Button10 = MakeButton(TabSheet2, "Button10", QStringLiteral("拷贝算例数据(&S)"));
    ComboBox3 = new QComboBox(TabSheet2);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItem(QStringLiteral("算例一"));
    Button17 = MakeButton(TabSheet2, "Button17", QStringLiteral("平差表(&B)"));
    Button23 = MakeButton(TabSheet2, "Button23", QStringLiteral("Exell表(&X)"), rmWorkbook);
    AddRow(l2, 5, {Button5, Button7, Button6, Button10, ComboBox3, Button17, Button23});

    // Open traverse.
    QGridLayout* l3 = makeTab(TabSheet3, "TabSheet3", QStringLiteral("支导线"), SpinEdit1, "SpinEdit1",
                              QStringLiteral("观测角数:"), StringGrid2, "StringGrid2", RadioGroup5, "RadioGroup5");
    Edit10 = MakeEdit(TabSheet3, "Edit10"), Edit11 = MakeEdit(TabSheet3, "Edit11");
    Edit12 = MakeEdit(TabSheet3, "Edit12"), Edit14 = MakeEdit(TabSheet3, "Edit14");
    AddEdit(l3, 3, 0, QStringLiteral("AX:"), Edit10);
    AddEdit(l3, 3, 2, QStringLiteral("AY:"), Edit11);
    AddEdit(l3, 4, 0, QStringLiteral("BX:"), Edit12);
    AddEdit(l3, 4, 2, QStringLiteral("BY:"), Edit14);
    Button11 = MakeButton(TabSheet3, "Button11", QStringLiteral("导线图形(&T)"));
    Button12 = MakeButton(TabSheet3, "Button12", QStringLiteral("创建控制桩(&K)"));
    Button18 = MakeButton(TabSheet3, "Button18", QStringLiteral("平差表(&B)"));
    Button24 = MakeButton(TabSheet3, "Button24", QStringLiteral("Excell表(&X)"), rmWorkbook);
    AddRow(l3, 5, {Button11, Button12, Button18, Button24});

    // Non-oriented traverse.
    QGridLayout* l4 = makeTab(TabSheet4, "TabSheet4", QStringLiteral("不定向导线"), SpinEdit3, "SpinEdit3",
                              QStringLiteral("观测边数:"), StringGrid3, "StringGrid3", RadioGroup6, "RadioGroup6");
    Edit15 = MakeEdit(TabSheet4, "Edit15"), Edit17 = MakeEdit(TabSheet4, "Edit17");
    Edit19 = MakeEdit(TabSheet4, "Edit19"), Edit20 = MakeEdit(TabSheet4, "Edit20");
    AddEdit(l4, 3, 0, QStringLiteral("AX:"), Edit15);
    AddEdit(l4, 3, 2, QStringLiteral("AY:"), Edit17);
    AddEdit(l4, 4, 0, QStringLiteral("CX:"), Edit19);
    AddEdit(l4, 4, 2, QStringLiteral("CY:"), Edit20);
    Button13 = MakeButton(TabSheet4, "Button13", QStringLiteral("平差后图形(&G)"), rmStore);
    Button15 = MakeButton(TabSheet4, "Button15", QStringLiteral("平差数据(&P)"), rmReport);
    Button14 = MakeButton(TabSheet4, "Button14", QStringLiteral("创建控制桩(&K)"));
    Button21 = MakeButton(TabSheet4, "Button21", QStringLiteral("平差表(&B)"));
    AddRow(l4, 5, {Button13, Button15, Button14, Button21});

    // Common controls below the tabs.
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("一级"), QStringLiteral("二级"), QStringLiteral("三级"),
                         QStringLiteral("图根1:500"), QStringLiteral("图根1:1000"), QStringLiteral("图根1:2000"),
                         QStringLiteral("三等"), QStringLiteral("四等")});
    SpinEdit4 = MakeSpin(this, "SpinEdit4", 3, 1000, 4);
    Button3 = MakeButton(this, "Button3", QStringLiteral("等级标准查询(&D)"));
    Button1 = MakeButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = MakeButton(this, "Button2", QStringLiteral("帮助(&H)"));
    auto* common = ButtonRow({new QLabel(QStringLiteral("导线等级："), this), ComboBox1,
                              new QLabel(QStringLiteral("平差后坐标精度："), this), SpinEdit4},
                             {Button3, Button1, Button2});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(common);

    for (QTableWidget* g : {StringGrid5, StringGrid1, StringGrid2, StringGrid3})
        WriteHeadings(g);

    // Wiring.
    connect(SpinEdit6, &QSpinBox::valueChanged, this, [this] { SpinEdit6Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { SpinEdit3Change(); });
    connect(RadioGroup1->Button(1), &QRadioButton::toggled, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup2->Button(1), &QRadioButton::toggled, this, [this] { RadioGroup2Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!m_initializing)
            PageControl1Change();
    });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    for (QPushButton* b : {Button19, Button20})
        connect(b, &QPushButton::clicked, this, [this, b] { Button19Click(b); });
    for (QPushButton* b : {Button5, Button7})
        connect(b, &QPushButton::clicked, this, [this, b] { Button5Click(b); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(Button11); });
    for (QPushButton* b : {Button13, Button15})
        connect(b, &QPushButton::clicked, this, [this, b] { Button13Click(b); });
    for (QPushButton* b : {Button16, Button17, Button18, Button21, Button22, Button23, Button24})
        connect(b, &QPushButton::clicked, this, [this, b] { DrawCalculationTable(b); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    InstallGridMenus();
    PageControl1->setCurrentIndex(0);
    m_examplesShown.insert(TabSheet1);
}

// ---- grids and tabs -------------------------------------------------------------

TPinChaFm::TabControls TPinChaFm::Tab(int kind) const
{
    const auto checks = [this](int first) {
        std::array<QCheckBox*, 3> c{};
        for (int i = 0; i < 3; ++i)
            c[i] = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(first + i));
        return c;
    };
    TabControls t{};
    std::array<QCheckBox*, 3> c{};
    switch (kind) {
    case pcConnecting: t.count = SpinEdit6, t.grid = StringGrid5, t.side = RadioGroup3, c = checks(1); break;
    case pcClosed: t.count = SpinEdit2, t.grid = StringGrid1, t.side = RadioGroup4, c = checks(4); break;
    case pcOpen: t.count = SpinEdit1, t.grid = StringGrid2, t.side = RadioGroup5, c = checks(7); break;
    default: t.count = SpinEdit3, t.grid = StringGrid3, t.side = RadioGroup6, c = checks(10); break;
    }
    for (int i = 0; i < 3; ++i)
        t.checks[i] = c[i];
    return t;
}

QLabel* TPinChaFm::LabelOf(QLineEdit* edit) const
{
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == edit)
            return l;
    return nullptr;
}

void TPinChaFm::WriteHeadings(QTableWidget* grid)
{
    const QStringList heads{QStringLiteral("序号"), QStringLiteral("点名"), QStringLiteral("测角"),
                            QStringLiteral("边长")};
    for (int c = 0; c < 4; ++c) {
        SetGridCell(grid, 0, c, heads[c]);
        grid->item(0, c)->setFlags(Qt::ItemIsEnabled);
    }
}

void TPinChaFm::ResizeGrid(QTableWidget* grid, int n)
{
    const int old = grid->rowCount() - 1;
    grid->setRowCount(n + 1);
    WriteHeadings(grid);
    // Rows kept keep their text; only the automatic names move: the end
    // station is called "C", the others by their number.
    const auto automatic = [grid](int row) {
        const QString name = GridCell(grid, row, 1).trimmed();
        return name.isEmpty() || name == QLatin1String("C") || name == QString::number(row);
    };
    for (int i = 1; i <= n; ++i) {
        SetGridCell(grid, i, 0, QString::number(i));
        if (i > old || (i < n && i == old && automatic(i)))
            SetGridCell(grid, i, 1, QString::number(i));
    }
    if (n > old || automatic(n))
        SetGridCell(grid, n, 1, QStringLiteral("C"));
}

void TPinChaFm::ClearGrid(QTableWidget* grid, int n)
{
    grid->setRowCount(1);
    ResizeGrid(grid, n);
}

void TPinChaFm::SetCount(QSpinBox* count, int n)
{
    const QSignalBlocker block(count);
    count->setValue(n);
}

bool TPinChaFm::ConfirmCount(int kind)
{
    const TabControls t = Tab(kind);
    const int old = t.grid->rowCount() - 1;
    const int n = t.count->value();
    // Angles, lengths and names other than the automatic ones are typed data.
    bool typed = false;
    for (int i = n + 1; i <= old && !typed; ++i) {
        const QString name = GridCell(t.grid, i, 1).trimmed();
        typed = !GridCell(t.grid, i, 2).trimmed().isEmpty() || !GridCell(t.grid, i, 3).trimmed().isEmpty() ||
                !(name.isEmpty() || name == QLatin1String("C") || name == QString::number(i));
    }
    if (!typed)
        return true;
    const QString rows =
        n + 1 == old ? QStringLiteral("第%1行").arg(old) : QStringLiteral("第%1行至第%2行").arg(n + 1).arg(old);
    if (ShowMessageBox(QStringLiteral("减少") +
                           (kind == pcNonOriented ? QStringLiteral("观测边数") : QStringLiteral("观测角数")) +
                           QStringLiteral("将删除") + rows + QStringLiteral("已输入的数据，是否继续？"),
                       MB_YESNO | MB_ICONQUESTION) == IDYES)
        return true;
    SetCount(t.count, old);
    return false;
}

void TPinChaFm::SpinEdit6Change()
{
    if (ConfirmCount(pcConnecting))
        ResizeGrid(StringGrid5, SpinEdit6->value());
}

void TPinChaFm::SpinEdit2Change()
{
    if (ConfirmCount(pcClosed))
        ResizeGrid(StringGrid1, SpinEdit2->value());
}

void TPinChaFm::SpinEdit1Change()
{
    if (ConfirmCount(pcOpen))
        ResizeGrid(StringGrid2, SpinEdit1->value());
}

void TPinChaFm::SpinEdit3Change()
{
    if (!ConfirmCount(pcNonOriented))
        return;
    ResizeGrid(StringGrid3, SpinEdit3->value());
    LockFirstAngle();
}

void TPinChaFm::LockFirstAngle()
{
    // The first side has no angle: its angle cell cannot be selected.
    SetGridCell(StringGrid3, 1, 2, GridCell(StringGrid3, 1, 2));
    StringGrid3->item(1, 2)->setFlags(Qt::NoItemFlags);
}

void TPinChaFm::RadioGroup1Click()
{
    const bool azimuth = RadioGroup1->ItemIndex() == 1;
    LabelOf(Edit1)->setText(azimuth ? QStringLiteral("BA") : QStringLiteral("BX:"));
    LabelOf(Edit18)->setText(azimuth ? QStringLiteral("CD") : QStringLiteral("DX:"));
    for (QLineEdit* e : {Edit2, Edit16}) {
        e->setVisible(!azimuth);
        LabelOf(e)->setVisible(!azimuth);
    }
}

void TPinChaFm::RadioGroup2Click()
{
    const bool azimuth = RadioGroup2->ItemIndex() == 1;
    LabelOf(Edit6)->setText(azimuth ? QStringLiteral("β0") : QStringLiteral("BX:"));
    Edit9->setVisible(!azimuth);
    LabelOf(Edit9)->setVisible(!azimuth);
}

void TPinChaFm::Button8Click()
{
    Edit5->setText(Edit4->text());
    Edit7->setText(Edit3->text());
    Edit18->setText(Edit1->text());
    Edit16->setText(Edit2->text());
}

void TPinChaFm::Button1Click() { reject(); }

void TPinChaFm::Button2Click() { ShowFormHelp(kSurveyHelp); }

void TPinChaFm::Button3Click()
{
    reportLines = GradeStandardQueryLines(ComboBox1->currentIndex());
    ShowTextReport(reportLines, this);
}

int TPinChaFm::GetMaxL()
{
    qsizetype longest = 0;
    for (int i = 1; i < StringGrid5->rowCount(); ++i)
        longest = std::max(longest, GridCell(StringGrid5, i, 1).size());
    const int v = int(RoundHalfEven(double(longest) / 2 * 0.7));
    return v == 0 ? 1 : v;
}

// ---- examples -------------------------------------------------------------------

void TPinChaFm::FillTab(const TPinChaExample& e)
{
    const TPinChaInput& in = e.input;
    const TabControls t = Tab(in.kind);
    SetCount(t.count, in.count());
    ClearGrid(t.grid, in.count());
    if (in.kind == pcNonOriented)
        LockFirstAngle();
    for (int i = 1; i <= in.count(); ++i) {
        SetGridCell(t.grid, i, 1, in.rows[i - 1].name);
        if (!(in.kind == pcNonOriented && i == 1))
            SetGridCell(t.grid, i, 2, in.rows[i - 1].angle);
        SetGridCell(t.grid, i, 3, in.rows[i - 1].length);
    }
    if (e.setsAngleSide)
        t.side->SetItemIndex(in.rightAngles ? 1 : 0);
    switch (in.kind) {
    case pcConnecting:
        if (e.setsInputMode)
            RadioGroup1->SetItemIndex(in.azimuthInput ? 1 : 0);
        Edit4->setText(in.AX), Edit3->setText(in.AY), Edit1->setText(in.BX), Edit2->setText(in.BY);
        Edit5->setText(in.CX), Edit7->setText(in.CY), Edit18->setText(in.DX), Edit16->setText(in.DY);
        RadioGroup1Click();
        break;
    case pcClosed:
        Edit8->setText(in.AX), Edit13->setText(in.AY), Edit6->setText(in.BX), Edit9->setText(in.BY);
        RadioGroup2Click();
        break;
    case pcOpen: Edit10->setText(in.AX), Edit11->setText(in.AY), Edit12->setText(in.BX), Edit14->setText(in.BY); break;
    default: Edit15->setText(in.AX), Edit17->setText(in.AY), Edit19->setText(in.CX), Edit20->setText(in.CY); break;
    }
}

void TPinChaFm::Button9Click() { FillTab(ConnectingTraverseExample(ComboBox2->currentIndex())); }

void TPinChaFm::Button10Click()
{
    if (ComboBox3->currentText() == QStringLiteral("算例一"))
        FillTab(ClosedTraverseExample());
}

void TPinChaFm::PageControl1Change()
{
    if (High(Olines) > 0)
        return;
    for (QPushButton* b : {Button4, Button6, Button12, Button14})
        b->setEnabled(false);
    // A tab gets its example the first time it is entered; coming back to it
    // keeps what the user typed there.
    QWidget* page = PageControl1->currentWidget();
    if (m_examplesShown.contains(page))
        return;
    m_examplesShown.insert(page);
    if (page == TabSheet2) {
        ComboBox3->setCurrentIndex(0);
        Button10Click();
    } else if (page == TabSheet3) {
        FillTab(OpenTraverseExample());
    } else if (page == TabSheet4) {
        FillTab(NonOrientedTraverseExample());
    }
}

// ---- reading an object ------------------------------------------------------------

bool TPinChaFm::FormInitialize()
{
    m_initializing = true;
    const int n = High(Olines) > 0 ? TruncToInt(GetLineValue(Olines[1], QStringLiteral("MeasureAngN="))) : 0;
    leaderOlines.clear();
    copyOlines = Olines;
    ComboBox2->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    if (MyTag == 100)
        for (QPushButton* b : {Button21, Button22, Button23, Button24})
            b->setEnabled(false);
    m_examplesShown = {TabSheet1};
    // Stakes are set out from a stored traverse only.
    for (QPushButton* b : {Button4, Button6, Button12, Button14})
        b->setEnabled(High(Olines) > 0);
    bool ok = true;
    if (n > 0) {
        const int kind = TruncToInt(GetLineValue(Olines[1], QStringLiteral("PinCha=")));
        const int needed = kind == pcConnecting || kind == pcOpen ? n + 1 : n;
        if (kind < pcConnecting || kind > pcNonOriented || High(Olines) < needed) {
            for (int i = 0; i < PageControl1->count(); ++i)
                PageControl1->setTabVisible(i, false);
            ShowMessageBox(QStringLiteral("导线平差对象的导线类型或测站数无效，无法打开！"), MB_OK | MB_ICONWARNING);
            ok = false;
        } else {
            LoadObject(n);
        }
    } else if (High(Olines) > 0) {
        LoadPolyline();
    } else {
        ComboBox2->setCurrentIndex(0);
        Button9Click();
    }
    m_initializing = false;
    return ok;
}

void TPinChaFm::LoadObject(int n)
{
    const TLine& first = Olines[1];
    const int kind = TruncToInt(GetLineValue(first, QStringLiteral("PinCha=")));
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
    if (!Button16->property("NotProvided").toBool())
        Button16->setEnabled(true);
    ComboBox1->setCurrentIndex(TruncToInt(GetLineValue(first, QStringLiteral("DG="))));
    // An object stored without its decimals (0, below the spin's least)
    // keeps the default ones.
    if (const int decimals = TruncToInt(GetLineValue(first, QStringLiteral("SE4="))); decimals >= SpinEdit4->minimum())
        SpinEdit4->setValue(decimals);

    const TabControls t = Tab(kind);
    SetCount(t.count, n);
    ClearGrid(t.grid, n);
    if (kind == pcNonOriented)
        LockFirstAngle();

    const auto setPoint = [](QLineEdit* x, QLineEdit* y, const TUserDefPoint& p) {
        x->setText(FloatToStr(p.Y));
        y->setText(FloatToStr(p.X));
    };
    const TLine& last = Olines[kind == pcClosed || kind == pcNonOriented ? n : n + 1];
    switch (kind) {
    case pcConnecting:
        setPoint(Edit1, Edit2, PinChaGeo::StartPoint(first));
        setPoint(Edit4, Edit3, PinChaGeo::EndPoint(first));
        setPoint(Edit5, Edit7, PinChaGeo::StartPoint(last));
        setPoint(Edit18, Edit16, PinChaGeo::EndPoint(last));
        break;
    case pcClosed:
        setPoint(Edit6, Edit9, PinChaGeo::StartPoint(first));
        setPoint(Edit8, Edit13, PinChaGeo::EndPoint(first));
        break;
    case pcOpen:
        setPoint(Edit10, Edit11, PinChaGeo::StartPoint(first));
        setPoint(Edit12, Edit14, PinChaGeo::EndPoint(first));
        break;
    default:
        setPoint(Edit15, Edit17, PinChaGeo::StartPoint(first));
        setPoint(Edit19, Edit20, PinChaGeo::EndPoint(last));
        break;
    }

    const bool azimuth = GetLineValue(first, QStringLiteral("DirAng=")) == 1;
    if (kind == pcConnecting) {
        RadioGroup1->SetItemIndex(azimuth ? 1 : 0);
        if (azimuth) {
            Edit1->setText(RadianToDmsColonPaddedStr(GetLineValue(first, QStringLiteral("A1="))));
            Edit18->setText(RadianToDmsColonPaddedStr(GetLineValue(first, QStringLiteral("A2="))));
        }
        RadioGroup1Click();
    } else if (kind == pcClosed) {
        RadioGroup2->SetItemIndex(azimuth ? 1 : 0);
        if (azimuth)
            Edit6->setText(RadianToDmsColonPaddedStr(GetLineValue(first, QStringLiteral("A1="))));
        RadioGroup2Click();
    }
    const bool right = GetLineValue(first, QStringLiteral("Rot=")) != 0;
    t.side->SetItemIndex(right ? 1 : 0);
    const char* keys[3] = {"B1=", "B2=", "B3="};
    for (int i = 0; i < 3; ++i)
        t.checks[i]->setChecked(GetLineValue(first, QString::fromLatin1(keys[i])) == 1);
    // "ID=" overrides "DG="; an object without it leaves no grade selected.
    ComboBox1->setCurrentIndex(TruncToInt(GetLineValue(first, QStringLiteral("ID="))) - 1);

    const int leaderCount = kind == pcConnecting || kind == pcOpen ? n + 1 : n;
    leaderOlines = Olines.mid(0, leaderCount + 1);

    for (int i = 1; i <= n; ++i) {
        const TLine& line = Olines[i];
        double alfa = GetLineValue(line, QStringLiteral("alfa="));
        if (kind == pcConnecting)
            alfa = std::fabs(alfa);
        else if ((kind == pcOpen || kind == pcNonOriented) && !right)
            alfa = -alfa;
        SetGridCell(t.grid, i, 1, PinChaGeo::AngleBracketText(line));
        SetGridCell(t.grid, i, 2, RadianToDmsColonPaddedStr(alfa));
        SetGridCell(t.grid, i, 3, FloatToStr(GetLineValue(line, QStringLiteral("len="))));
    }
    if (kind == pcConnecting || kind == pcClosed)
        SetGridCell(t.grid, n, 3, QString());
    if (kind == pcNonOriented)
        SetGridCell(t.grid, 1, 2, QString());
    PageControl1->setTabVisible(kind - 1, true);
    PageControl1->setCurrentIndex(kind - 1);
    if (kind == pcConnecting)
        setWindowTitle(QStringLiteral("附合导线对象"));
}

void TPinChaFm::LoadPolyline()
{
    // A plain polyline B->A, A->..., ...->C, C->D fills the connecting tab.
    const int lines = int(High(Olines));
    const int n = lines - 1;
    WriteHeadings(StringGrid5);
    SetCount(SpinEdit6, n);
    ClearGrid(StringGrid5, n);
    const auto setPoint = [](QLineEdit* x, QLineEdit* y, const TUserDefPoint& p) {
        x->setText(FloatToStr(p.Y));
        y->setText(FloatToStr(p.X));
    };
    setPoint(Edit1, Edit2, PinChaGeo::StartPoint(Olines[1]));
    setPoint(Edit4, Edit3, PinChaGeo::EndPoint(Olines[1]));
    setPoint(Edit5, Edit7, PinChaGeo::StartPoint(Olines[lines]));
    setPoint(Edit18, Edit16, PinChaGeo::EndPoint(Olines[lines]));
    for (int k = 2; k <= lines; ++k) {
        const TUserDefPoint v = PinChaGeo::StartPoint(Olines[k]);
        const double back = Dir(v, PinChaGeo::StartPoint(Olines[k - 1]));
        const double forward = Dir(v, PinChaGeo::EndPoint(Olines[k]));
        double angle = std::fmod(forward - back, 2 * M_PI); // counter-clockwise from the backward side
        if (angle < 0)
            angle += 2 * M_PI;
        SetGridCell(StringGrid5, k - 1, 2, DmsTenthText(angle));
        if (k < lines)
            SetGridCell(StringGrid5, k - 1, 3,
                        FloatToStr(std::hypot(Olines[k].Points[1].X - Olines[k].Points[0].X,
                                              Olines[k].Points[1].Y - Olines[k].Points[0].Y)));
        SetGridCell(StringGrid5, k - 1, 1, k == lines ? QStringLiteral("C") : QString::number(k - 1));
    }
    // The angles written are those on the right-hand side of the route.
    RadioGroup3->SetItemIndex(1);
    RadioGroup1->SetItemIndex(0);
    RadioGroup1Click();
}

// ---- computations -----------------------------------------------------------------

TPinChaInput TPinChaFm::ReadInput(int kind) const
{
    TPinChaInput in;
    in.kind = kind;
    in.gradeIndex = ComboBox1->currentIndex();
    in.decimals = SpinEdit4->value();
    const TabControls t = Tab(kind);
    in.rightAngles = t.side->ItemIndex() == 1;
    in.showLength = t.checks[0]->isChecked();
    in.showAngle = t.checks[1]->isChecked();
    in.showAzimuth = t.checks[2]->isChecked();
    const int n = std::min(t.count->value(), t.grid->rowCount() - 1);
    for (int i = 1; i <= n; ++i)
        in.rows.append({GridCell(t.grid, i, 1), GridCell(t.grid, i, 2), GridCell(t.grid, i, 3)});
    switch (kind) {
    case pcConnecting:
        in.azimuthInput = RadioGroup1->ItemIndex() == 1;
        in.AX = Edit4->text(), in.AY = Edit3->text(), in.BX = Edit1->text(), in.BY = Edit2->text();
        in.CX = Edit5->text(), in.CY = Edit7->text(), in.DX = Edit18->text(), in.DY = Edit16->text();
        break;
    case pcClosed:
        in.azimuthInput = RadioGroup2->ItemIndex() == 1;
        in.AX = Edit8->text(), in.AY = Edit13->text(), in.BX = Edit6->text(), in.BY = Edit9->text();
        break;
    case pcOpen: in.AX = Edit10->text(), in.AY = Edit11->text(), in.BX = Edit12->text(), in.BY = Edit14->text(); break;
    default: in.AX = Edit15->text(), in.AY = Edit17->text(), in.CX = Edit19->text(), in.CY = Edit20->text(); break;
    }
    return in;
}

void TPinChaFm::TakeResult(const TPinChaResult& r)
{
    name = r.name;
    copyLeaderOlines = r.copyLeaderOlines;
    if (r.kind == pcNonOriented) {
        pinChaOlines = r.pinChaOlines;
        return;
    }
    alfaArray = r.alfaArray, lenArray = r.lenArray, oldLenArray = r.oldLenArray, oldAlfaArray = r.oldAlfaArray;
    pinChaAlfa = r.pinChaAlfa, temAlfaArray1 = r.temAlfaArray1, temAlfaArray2 = r.temAlfaArray2;
    dxArray = r.dxArray, dyArray = r.dyArray, changdeAlfaArray = r.changdeAlfaArray;
    LineDxArray = r.LineDxArray, LineDyArray = r.LineDyArray;
    if (r.kind != pcOpen) {
        jsResult = r.jsResult;
        pinChaOlines = r.pinChaOlines;
    }
}

bool TPinChaFm::Store(const TPinChaInput& in, const TPinChaResult& r)
{
    storedOlines = BuildPinChaObject(in, r);
    if (!StoreHandler() || !StoreHandler()(storedOlines, copyOlines)) {
        ShowMessageBox(QStringLiteral("当前没有可写入的页面，导线平差对象未能保存！"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

bool TPinChaFm::Run(int kind, int mode)
{
    name = QLatin1Char('(') + GetDengjiName(ComboBox1->currentIndex() + 1) + QLatin1Char(')');
    TPinChaInput in;
    TPinChaResult r;
    try {
        in = ReadInput(kind);
        r = AdjustTraverse(in);
    } catch (const TarvolaError& e) {
        // No numbers of an earlier run may pass for the result of this one.
        copyLeaderOlines.clear();
        pinChaOlines.clear();
        jsResult = QList<double>(10, 0.0);
        for (QList<double>* a : {&alfaArray, &lenArray, &oldLenArray, &oldAlfaArray, &pinChaAlfa, &temAlfaArray1,
                                 &temAlfaArray2, &dxArray, &dyArray, &changdeAlfaArray, &LineDxArray, &LineDyArray})
            a->clear();
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    TakeResult(r);
    m_lastInput = in;
    m_lastResult = r;
    if (kind == pcOpen) {
        if (!Store(in, r))
            return false;
        accept();
        return true;
    }
    if (mode == rmReport) {
        reportLines = TraverseReport(in, r);
        ShowTextReport(reportLines, this);
        return true;
    }
    if (kind == pcConnecting && mode == rmCompute)
        return true;
    if (!Store(in, r))
        return false;
    accept();
    return true;
}

void TPinChaFm::Button19Click(QObject* Sender) { Run(pcConnecting, RunMode(Sender)); }

void TPinChaFm::Button5Click(QObject* Sender) { Run(pcClosed, RunMode(Sender)); }

void TPinChaFm::Button11Click(QObject*) { Run(pcOpen, rmStore); }

void TPinChaFm::Button13Click(QObject* Sender) { Run(pcNonOriented, RunMode(Sender)); }

// ---- control stakes -------------------------------------------------------------

void TPinChaFm::CreateControlStakes(int kind, int decimals)
{
    const TPageStoreRollback keepPage;
    if (High(Olines) < 1) {
        ShowMessageBox(QStringLiteral("请创建平差后图形后再操作，操作失败"), MB_OK | MB_ICONWARNING,
                       QStringLiteral(" "));
        return;
    }
    // An older stake at a station gives way, so that staking twice puts
    // no second stake on any point.
    TOLinesSet existing;
    ExtractOlinesSetByUseTypeFromActivePage(55, QString(), existing);
    const QList<TUserDefPoint> points = TraverseStakePoints(leaderOlines, decimals);
    TOLinesSet replaced{TOLines()};
    for (qsizetype i = 1; i < existing.size(); ++i) {
        if (existing[i].size() < 2)
            continue;
        const TUserDefPoint c = existing[i][1].po;
        for (const TUserDefPoint& p : points)
            if (IsSamePoint(c, p)) {
                replaced.append(existing[i]);
                break;
            }
    }
    if (replaced.size() > 1)
        DeleteOlinesSetFromMylines(replaced);
    for (const TTraverseStake& s : TraverseControlStakes(kind, leaderOlines, decimals))
        AppendOlinesToMylines(CreateTraverseControlStake(s.P, s.Name));
    RedrawMainWindow();
    accept();
}

void TPinChaFm::Button4Click() { CreateControlStakes(pcConnecting, SpinEdit4->value()); }

void TPinChaFm::Button6Click() { CreateControlStakes(pcClosed, 3); }

void TPinChaFm::Button12Click() { CreateControlStakes(pcOpen, 3); }

void TPinChaFm::Button14Click() { CreateControlStakes(pcNonOriented, 3); }

// ---- calculation tables ---------------------------------------------------------

void TPinChaFm::DrawCalculationTable(QObject* sender)
{
    // Tables are drawn for a traverse object the dialog was opened on; from
    // the tools gallery there is none yet, and the user is told so.
    if (High(Olines) < 1) {
        ShowMessageBox(QStringLiteral("请创建平差后图形后再操作，操作失败"), MB_OK | MB_ICONWARNING,
                       QStringLiteral(" "));
        return;
    }
    const bool workbook = RunMode(sender) == rmWorkbook;
    const int kind = sender == Button16 || sender == Button22   ? pcConnecting
                     : sender == Button17 || sender == Button23 ? pcClosed
                     : sender == Button18 || sender == Button24 ? pcOpen
                                                                : pcNonOriented;
    // The connecting table only computes, its workbook also stores; the
    // others store their adjusted traverse in place of the object first.
    const int mode = kind != pcConnecting ? rmStore : workbook ? rmWorkbook : rmCompute;
    if (!Run(kind, mode))
        return;
    if (workbook) {
        // The adjusted traverse is already stored: a workbook that cannot be
        // written or opened is reported and the dialog closes all the same.
        try {
            if (kind == pcConnecting)
                CreatePinChaExcellTable();
            else if (kind == pcClosed)
                CreatePinChaExcellTable1();
            else
                InitialLizeExcelTable2();
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        }
        RedrawMainWindow();
        accept();
        return;
    }
    TTraverseTableSizes sizes;
    sizes.h = ViewerLengthToUser(24);
    sizes.t = ViewerLengthToUser(13);
    sizes.indent = ViewerLengthToUser(36);
    const TOLines& received = High(copyOlines) > 0 ? copyOlines : Olines;
    const TUserDefRect box = TOlinesHelper::GetLimit(received);
    const TUserDefPoint origin{box.Left, std::min(box.Top, box.Bottom) - ViewerLengthToUser(30)};
    TLine carrier = received[1];
    ClearLineStrAndTags(carrier);
    carrier.pageName.clear();
    TOLines table = CreateTraverseCalculationTable(m_lastInput, m_lastResult, carrier, origin, sizes, GetMaxL(),
                                                   SpinEdit4->value());
    SetOlinesUseTypeExceptTextAndArrow(0, table);
    AppendOlinesToMylines(table);
    lastTable = table;
    RedrawMainWindow();
    accept();
}

// ---- grid pop-up menus ----------------------------------------------------------

void TPinChaFm::InstallGridMenus()
{
    const struct
    {
        int kind;
        const char16_t *input, *output;
    } menus[] = {{pcConnecting, u"导入EXCELL 表数据(&I)", u"将表格数据输出到Excell(&X)"},
                 {pcClosed, u"导入EXCELL数据(&I)", u"将表格数据导出到EXCELL（&X）"},
                 {pcOpen, u"将EXCELL数据导入表格(&I)", u"将表格数据导出到EXCELL(&X)"},
                 {pcNonOriented, u"将EXCELL数据导入到表格(&I)", u"将表格数据导出到EXCELL(&X)"}};
    for (const auto& m : menus) {
        const TabControls t = Tab(m.kind);
        QTableWidget* grid = t.grid;
        QSpinBox* count = t.count;
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* in = new QAction(QString::fromUtf16(m.input), grid);
        auto* out = new QAction(QString::fromUtf16(m.output), grid);
        connect(in, &QAction::triggered, this,
                [this, grid, count] { ImportGridRows(grid, count, QGuiApplication::clipboard()->text()); });
        connect(out, &QAction::triggered, this, [this, grid] { ExportGrid(grid); });
        grid->addAction(in);
        grid->addAction(out);
    }
}

bool TPinChaFm::ImportGridRows(QTableWidget* grid, QSpinBox* count, const QString& text)
{
    // Every line is read before the grid changes: a field that does not read
    // leaves the grid as it was, and so does a clipboard without rows.
    QList<QStringList> rows;
    try {
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            QString l = line;
            l.remove(QLatin1Char('\r'));
            const QStringList fields = l.split(QLatin1Char('\t'));
            if (fields.join(QString()).trimmed().isEmpty())
                continue;
            // Only the side column is a length (a chainage such as K0+200
            // becomes metres); a station name such as "K1" or "K1+200" and the
            // angle text stay as typed.
            QStringList converted = fields;
            for (QString& f : converted)
                f = f.trimmed();
            if (converted.size() > 2)
                converted[2] = KStrToDistanceStr(converted[2]);
            rows.append(converted);
        }
    } catch (const std::exception& e) {
        const auto* t = dynamic_cast<const TarvolaError*>(&e);
        ShowMessageBox(t ? t->message() : QString::fromUtf8(e.what()), MB_OK | MB_ICONERROR);
        return false;
    }
    if (rows.isEmpty())
        return false;
    const int n = int(std::min<qsizetype>(rows.size(), count->maximum()));
    count->setValue(n); // the count's handler sizes the grid and writes the default names
    for (int k = 1; k < grid->rowCount() && k <= n; ++k) {
        SetGridCell(grid, k, 0, QString::number(k));
        const QStringList& f = rows[k - 1];
        for (int j = 1; j <= f.size() && j < grid->columnCount(); ++j)
            if (!f[j - 1].isEmpty())
                SetGridCell(grid, k, j, f[j - 1]);
    }
    return true;
}

void TPinChaFm::ExportGrid(QTableWidget* grid)
{
    TStringGridData g;
    g.SetColCount(grid->columnCount());
    g.SetRowCount(grid->rowCount());
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            g.SetCells(c, r, GridCell(grid, r, c));
    try {
        ShowStringGridInExcelFromCol1(g, grid->window()->windowTitle());
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
    }
}

// ---- calculation workbooks ------------------------------------------------------

bool TPinChaFm::CreatePinChaExcellTable()
{
    lastSheet = ConnectingTraverseSheet(m_lastInput, m_lastResult, SpinEdit4->value(), QDate::currentDate());
    ShowTraverseSheet(lastSheet);
    return true;
}

bool TPinChaFm::CreatePinChaExcellTable1()
{
    lastSheet = ClosedTraverseSheet(m_lastInput, m_lastResult, SpinEdit4->value(), QDate::currentDate());
    ShowTraverseSheet(lastSheet);
    return true;
}

bool TPinChaFm::InitialLizeExcelTable2()
{
    lastSheet = OpenTraverseSheet(m_lastInput, m_lastResult, QDate::currentDate());
    ShowTraverseSheet(lastSheet);
    return true;
}
