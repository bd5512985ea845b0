// The tendon dialog's core: its pages, the lead-line pages, the property
// page, the entries that open it and the dialog's registration.
#include "LeaderLineYylFm.h"
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"
#include "LeaderLineYylFmHelpers.h"

#include "BridgeFormSteps.h"
#include "formhost/TextReport.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageStoreHelpers.h"
#include "pick/PickOlines.h"
#include "edit/OlinesEdit.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "frames/OlinesFrames.h"
#include "kernel/TextHelpers.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/PsbOlinesDraw.h"
#include "tendons/TendonObject.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "objects/GeoObjects.h"
#include "kernel/LineConstruct.h"
#include "plot/PlotLine.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace LeaderLineYyl {

// The strand diameter types of the property page and the batch edits.
QStringList StrandDiameterTypeTexts()
{
    return {QStringLiteral("(1)8mm(1X2)"),      QStringLiteral("(2)10mm(1X2)"),     QStringLiteral("(3)12mm(1X2)"),
            QStringLiteral("(4)8.6mm(1X3)"),    QStringLiteral("(5)10.8mm(1X3）"),  QStringLiteral("(6)12.9mm(1X3)"),
            QStringLiteral("(7)9.5mm(1X7)"),    QStringLiteral("(8)11.1mm(1X7)"),   QStringLiteral("(9)12.7mm(1X7)"),
            QStringLiteral("(10)15.2mm(1X7)"),  QStringLiteral("(11)15.7mm(1X7)"),  QStringLiteral("(12)17.8mm(1X7)"),
            QStringLiteral("(13)12.7mm(1X7)C"), QStringLiteral("(14)15.2mm(1X7)C"), QStringLiteral("(15)18.0mm(1X7)C")};
}

const QStringList kPages = {QStringLiteral("导线转折点坐标"),
                            QStringLiteral("负弯矩束"),
                            QStringLiteral("导线转角"),
                            QStringLiteral("跨中底板束"),
                            QStringLiteral("底板束"),
                            QStringLiteral("上弯束"),
                            QStringLiteral("钢筋属性"),
                            QStringLiteral("普通钢束"),
                            QStringLiteral("属性"),
                            QStringLiteral("功能 1"),
                            QStringLiteral("其它钢束"),
                            QStringLiteral("功能2"),
                            QStringLiteral("腹板束导线参数、线元参数批量修改I"),
                            QStringLiteral("腹板束起弯角参数批量修改II"),
                            QStringLiteral("底板束批量修改I"),
                            QStringLiteral("底板束批量修改II")};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

QString Text(double v) { return FloatToStr(v); }

// A grid whose row 0 holds the headings, as the form's grids are read by row.
QTableWidget* Grid(QWidget* parent, const QStringList& headings, int rows, bool one)
{
    auto* g = new QTableWidget(rows, int(headings.size()), parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    for (int c = 0; c < headings.size(); ++c)
        g->setItem(0, c, new QTableWidgetItem(headings[c]));
    if (one && rows > 1)
        g->setItem(1, 0, new QTableWidgetItem(QStringLiteral("1")));
    return g;
}

QString CellText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

// The number of a cell; an empty cell is set to "0"; a text that is not a
// number throws the conversion error.
double CellValue(QTableWidget* g, int row, int col)
{
    if (CellText(g, row, col).trimmed().isEmpty())
        SetCell(g, row, col, QStringLiteral("0"));
    const QTableWidgetItem* it = g->item(row, col);
    if (it->data(Qt::UserRole).isValid() && it->data(Qt::UserRole + 1).toString() == it->text())
        return it->data(Qt::UserRole).toDouble();
    return TableCellNumber(g, row, col);
}

QButtonGroup* Radios(QWidget* parent, QBoxLayout* layout, const QStringList& items)
{
    auto* g = new QButtonGroup(parent);
    int id = 0;
    for (const QString& item : items) {
        auto* r = new QRadioButton(item, parent);
        g->addButton(r, id++);
        layout->addWidget(r);
    }
    return g;
}

} // namespace LeaderLineYyl

using namespace LeaderLineYyl;

namespace {

// A cell showing a rounded text of a value that it keeps exactly: read back
// unchanged, the cell gives the value itself.
void SetExactCell(QTableWidget* g, int row, int col, double value, const QString& text)
{
    SetCell(g, row, col, text);
    g->item(row, col)->setData(Qt::UserRole, value);
    g->item(row, col)->setData(Qt::UserRole + 1, text);
}

// Forwards clicks into an edit to the form, which keeps the text clicked.
class TClickFilter : public QObject
{
public:
    TClickFilter(TLeaderLineYylFm* form) : QObject(form), m_form(form) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::FocusIn)
            if (auto* edit = qobject_cast<QLineEdit*>(o))
                m_form->Edit6MouseDown(edit);
        return QObject::eventFilter(o, e);
    }

private:
    TLeaderLineYylFm* m_form;
};

} // namespace

TLeaderLineYylFm::TLeaderLineYylFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TLeaderLineYylFm"));
    setWindowTitle(QStringLiteral("预应力钢束对象"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);
    for (const QString& title : kPages) {
        auto* p = new QWidget;
        p->setObjectName(title);
        PageControl1->addTab(p, title);
        m_pages[title] = p;
    }
    BuildLeadLinePages();
    BuildFamilyPages();
    BuildPropertyPage();
    BuildGroupTableGrids();
    BuildSheetMenus();
    BuildRebarPage();
    BuildTablesAndDrawings();
    BuildGroupTablePages();
    BuildBatchEdits();
    BuildParameterPictures();

    PageControl1->setCurrentIndex(0);
    for (const char16_t* t : {u"导线转折点坐标", u"导线转角", u"跨中底板束"})
        ShowPage(QString::fromUtf16(t), false);
    connect(AddCloseHelpRow(this, root), &QPushButton::clicked, this, &QDialog::reject);
}

void TLeaderLineYylFm::BuildLeadLinePages()
{
    // 导线转折点坐标.
    {
        auto* l = new QVBoxLayout(m_pages[kPages[0]]);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("转折点数:")));
        tunnPointCountEdit3 = new QSpinBox;
        tunnPointCountEdit3->setRange(1, 1500);
        row->addWidget(tunnPointCountEdit3);
        Button11 = new QPushButton(QStringLiteral(" 增加(&J)"));
        Button12 = new QPushButton(QStringLiteral("删除(&D)"));
        Button1 = new QPushButton(QStringLiteral("创建(&J)"));
        row->addWidget(Button11);
        row->addWidget(Button12);
        row->addStretch();
        row->addWidget(Button1);
        l->addLayout(row);
        leaderLineParaGrid =
            Grid(m_pages[kPages[0]],
                 {QStringLiteral("点序号"), QStringLiteral(" x"), QStringLiteral(" y"), QStringLiteral(" r")}, 2);
        l->addWidget(leaderLineParaGrid);
        connect(tunnPointCountEdit3, &QSpinBox::valueChanged, this, [this](int v) { tunnPointCountEdit3Change(v); });
        connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
        connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
        connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
        connect(leaderLineParaGrid, &QTableWidget::cellPressed, this,
                [this](int r, int c) { leaderLineParaGridSelectCell(r, c); });
        LayoutTurnPointGrid(1);
    }
    // 导线转角.
    {
        auto* l = new QVBoxLayout(m_pages[kPages[2]]);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("导线段数:")));
        SpinEdit1 = new QSpinBox;
        SpinEdit1->setRange(1, 1000);
        row->addWidget(SpinEdit1);
        row->addStretch();
        Button6 = new QPushButton(QStringLiteral("创建(&J)"));
        row->addWidget(Button6);
        l->addLayout(row);
        StringGrid3 =
            Grid(m_pages[kPages[2]],
                 {QStringLiteral("线段序号"), QStringLiteral(" L"), QStringLiteral(" angle"), QStringLiteral(" r")}, 2);
        SetCell(StringGrid3, 1, 0, QStringLiteral("序号：1"));
        l->addWidget(StringGrid3);
        connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) {
            StringGrid3->setRowCount(v + 1);
            for (int i = 1; i <= v; ++i)
                SetCell(StringGrid3, i, 0, QStringLiteral("序号：%1").arg(i));
        });
        connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
        connect(StringGrid3, &QTableWidget::cellChanged, this,
                [this](int r, int c) { StringGrid2SetEditText(StringGrid3, r, c); });
    }
}

void TLeaderLineYylFm::BuildPropertyPage()
{
    // 属性.
    QWidget* page = m_pages[QStringLiteral("属性")];
    auto* l = new QHBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("钢束特性"), page);
    auto* f = new QFormLayout(box);
    ComboBox1 = new QComboBox(box);
    ComboBox1->addItems(StrandGradeTexts());
    ComboBox1->setCurrentIndex(3);
    f->addRow(QStringLiteral("钢束材料类型："), ComboBox1);
    ComboBox5 = new QComboBox(box);
    ComboBox5->addItems(StrandDiameterTypeTexts());
    ComboBox5->setCurrentIndex(9);
    f->addRow(QStringLiteral("一根钢束直径类型:"), ComboBox5);
    auto spin = [box](int lo, int hi, int v) {
        auto* s = new QSpinBox(box);
        s->setRange(lo, hi);
        s->setValue(v);
        return s;
    };
    SpinEdit6 = spin(1, 100000, 19);
    f->addRow(QStringLiteral("一孔根数:"), SpinEdit6);
    SpinEdit7 = spin(1, 100000, 2);
    f->addRow(QStringLiteral("束数:"), SpinEdit7);
    auto edit = [box](const char* text) { return new QLineEdit(QString::fromLatin1(text), box); };
    Edit11 = edit("48");
    f->addRow(QStringLiteral("孔道直径(mm):"), Edit11);
    Edit14 = edit("1358");
    f->addRow(QStringLiteral("控制应力(MPa):"), Edit14);
    Edit16 = edit("0.006");
    f->addRow(QStringLiteral("锚具变形与回缩(m):"), Edit16);
    Edit9 = edit("0.3");
    f->addRow(QStringLiteral("松弛系数:"), Edit9);
    auto* zl = new QGroupBox(QStringLiteral("张拉类型"), box);
    auto* zll = new QHBoxLayout(zl);
    RadioGroup2 = Radios(zl, zll, {QStringLiteral("两端张拉"), QStringLiteral("左端张拉"), QStringLiteral("右端张拉")});
    RadioGroup2->button(0)->setChecked(true);
    f->addRow(zl);
    ComboBox4 = new QComboBox(box);
    ComboBox4->addItems(DuctKindTexts());
    f->addRow(QStringLiteral("管道成型方式："), ComboBox4);
    Edit5 = edit("0.23");
    f->addRow(QStringLiteral("摩阻系数:"), Edit5);
    Edit6 = edit("0.0015");
    f->addRow(QStringLiteral("偏差系数:"), Edit6);
    N1 = edit(".");
    f->addRow(QStringLiteral("钢束编号:"), N1);
    SpinEdit9 = spin(-100, 100, 1);
    f->addRow(QStringLiteral("张拉阶段："), SpinEdit9);
    edt1 = edit("0");
    f->addRow(QStringLiteral("偏距(m):"), edt1);
    auto* base = new QGroupBox(QStringLiteral("定位基点属性"), box);
    auto* bl = new QHBoxLayout(base);
    bl->addWidget(new QLabel(QStringLiteral("铅直距离:")));
    Edit20 = edit("0");
    bl->addWidget(Edit20);
    rb3 = new QRadioButton(QStringLiteral("相对梁顶"), base);
    rb4 = new QRadioButton(QStringLiteral("相对梁底"), base);
    rb3->setChecked(true);
    bl->addWidget(rb3);
    bl->addWidget(rb4);
    f->addRow(base);
    ComboBox8 = new QComboBox(box);
    ComboBox8->addItems({QStringLiteral("左侧显示预应力钢束属性"), QStringLiteral("右侧显示预应力钢束属性")});
    f->addRow(ComboBox8);
    l->addWidget(box);

    auto* show = new QGroupBox(QStringLiteral("显示方式"), page);
    auto* sl = new QVBoxLayout(show);
    RadioGroup1 = Radios(show, sl,
                         {QStringLiteral("不显示"), QStringLiteral("对应浇筑序号"), QStringLiteral("编号"),
                          QStringLiteral("束数"), QStringLiteral("一束根数"), QStringLiteral("控制应力"),
                          QStringLiteral("张拉类型"), QStringLiteral("松弛系数"), QStringLiteral("摩阻系数"),
                          QStringLiteral("孔道直径"), QStringLiteral("锚具变形回缩"), QStringLiteral("定位方式"),
                          QStringLiteral("定位距离"), QStringLiteral("实际施工步"), QStringLiteral("钢束直径类型")});
    l->addWidget(show);

    auto* filter = new TClickFilter(this);
    for (QLineEdit* e : {Edit11, Edit14, Edit16}) {
        e->installEventFilter(filter);
        connect(e, &QLineEdit::textEdited, this, [this, e] { Edit11Change(e); });
    }
    Edit11->setProperty("tag", 1);
    // A control stress below 0 means nothing: the range check holds it too.
    Edit14->setProperty("tag", 2);
    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    connect(ComboBox8, &QComboBox::activated, this, [this](int i) { ComboBox8Change(i); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
}

QWidget* TLeaderLineYylFm::Page(const QString& title) const
{
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->tabText(i) == title)
            return PageControl1->widget(i);
    return nullptr;
}

void TLeaderLineYylFm::ShowPage(const QString& title, bool shown)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->tabText(i) == title)
            PageControl1->setTabVisible(i, shown);
}

bool TLeaderLineYylFm::FormInitialize()
{
    copyPsbOlines = Olines;
    if (Olines.isEmpty())
        Olines.append(TLine());
    Line0 = Olines[0];
    gangJinType = Olines.size() > 1 ? Key(Olines[1], "gjType=") : 0;
    psblinesFormInitialize();
    if (gangJinType == 1) {
        GangJinFormInitialize();
        ShowPage(QStringLiteral("跨中底板束"), false);
        ShowPage(QStringLiteral("底板束"), false);
    }
    return true;
}

void TLeaderLineYylFm::psblinesFormInitialize()
{
    for (const QString& t : kPages)
        ShowPage(t, false);
    // Both lead-line pages stay reachable: they rebuild the tendon opened.
    for (const char16_t* t : {u"导线转折点坐标", u"导线转角", u"属性", u"功能 1", u"功能2",
                              u"腹板束起弯角参数批量修改II", u"底板束批量修改I", u"底板束批量修改II"})
        ShowPage(QString::fromUtf16(t), true);
    PageControl1->setCurrentIndex(0);
    if (QAbstractButton* b = RadioGroup1->button(int(RoundHalfEven(Key(DisplayControlLine(), "SHY=")))))
        b->setChecked(true);
    if (Olines.size() < 2)
        return;

    TOLines typed = Olines;
    const int family = GetTendonFamily(typed);
    Olines = typed;
    switch (family) {
    case 1:
        for (const char16_t* t : {u"负弯矩束", u"腹板束导线参数、线元参数批量修改I", u"腹板束起弯角参数批量修改II"})
            ShowPage(QString::fromUtf16(t), true);
        ShowPage(QStringLiteral("底板束批量修改I"), false);
        ShowPage(QStringLiteral("底板束批量修改II"), false);
        break;
    case 2: ShowPage(QStringLiteral("跨中底板束"), true); break;
    case 3:
        for (const char16_t* t : {u"底板束", u"底板束批量修改I", u"底板束批量修改II"})
            ShowPage(QString::fromUtf16(t), true);
        ShowPage(QStringLiteral("腹板束导线参数、线元参数批量修改I"), false);
        ShowPage(QStringLiteral("腹板束起弯角参数批量修改II"), false);
        break;
    case 4: ShowPage(QStringLiteral("上弯束"), true); break;
    case 5: ShowPage(QStringLiteral("其它钢束"), true); break;
    default: break;
    }

    selectedRowNumber = 1;
    isNeedChange = true;
    Olines = GetTendonLeadLine(Olines);
    baseLine = Olines[1];
    basePt = Olines[1].ExtractPoint(0);

    // The property page, from a tendon that has its data.
    const TPsbData d = GetPsbDataOfOlines(Olines);
    if (d.kDia != 0) {
        m_psbClass = d.psbClass;
        const int item = StrandGradeItemOfClass(d.psbClass);
        if (item >= 0) {
            ComboBox1->setCurrentIndex(item);
        } else {
            // A steel of no listed grade is shown as itself.
            ComboBox1->addItem(d.psbStr.isEmpty() ? QStringLiteral("psbClass=%1").arg(d.psbClass) : d.psbStr);
            ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
        }
        if (d.gshD >= 0 && d.gshD < ComboBox5->count())
            ComboBox5->setCurrentIndex(int(d.gshD));
        SpinEdit6->setValue(int(d.gshuN));
        SpinEdit7->setValue(int(d.gN));
        Edit11->setText(Text(d.kDia));
        Edit14->setText(Text(d.kzhiYingLi));
        // The batch edit offers the control stress the form shows.
        if (ComboBox7 && ComboBox7->currentIndex() == 0)
            Edit7->setText(Edit14->text());
        Edit16->setText(Text(d.HuiSuo));
        Edit9->setText(Text(d.sChi));
        if (QAbstractButton* b = RadioGroup2->button(int(d.zlType)))
            b->setChecked(true);
        if (d.tubeClass >= 0 && d.tubeClass < ComboBox4->count())
            ComboBox4->setCurrentIndex(d.tubeClass);
        Edit5->setText(Text(d.mozu));
        Edit6->setText(Text(d.pianCha));
        N1->setText(d.psbName);
    }
    const TLine& stored = copyPsbOlines[1];
    // A stage beyond the box's range (the batch step numbering gives any)
    // widens it: clamped, it would be written back changed.
    const int stage = int(std::clamp(Key(stored, PsbKey::sgb), -1e9, 1e9));
    SpinEdit9->setRange(std::min(-100, stage), std::max(100, stage));
    SpinEdit9->setValue(stage);
    Edit20->setText(Text(Key(stored, "DisH=")));
    rb3->setChecked(Key(stored, "DingW=") == 0);
    rb4->setChecked(Key(stored, "DingW=") != 0);
    ComboBox8->setCurrentIndex(Key(stored, "YZ=") == 1 ? 1 : 0);
    edt1->setText(Text(Key(stored, "PJ=")));

    // Turning points of the lead line, each corner at the crossing of its
    // lines, and the length and direction of each lead line.
    const QList<TUserDefPoint4> turns = GetLeadLineTurnPoints(Olines);
    isNeedChange = false;
    tunnPointCountEdit3->setValue(int(turns.size()));
    isNeedChange = true;
    LayoutTurnPointGrid(int(turns.size()));
    for (int i = 0; i < turns.size(); ++i) {
        SetExactCell(leaderLineParaGrid, i + 1, 1, turns[i].x, Text(RoundToDigits(turns[i].x, 4)));
        SetExactCell(leaderLineParaGrid, i + 1, 2, turns[i].y, Text(RoundToDigits(turns[i].y, 4)));
        SetExactCell(leaderLineParaGrid, i + 1, 3, turns[i].r, Text(turns[i].r));
    }
    const QList<TLeadLineRow> rows = GetLeadLineRows(Olines);
    SpinEdit1->setValue(int(rows.size()));
    StringGrid3->setRowCount(int(rows.size()) + 1);
    {
        const QSignalBlocker block(StringGrid3);
        for (int i = 0; i < rows.size(); ++i) {
            SetCell(StringGrid3, i + 1, 0, QStringLiteral("序号：%1").arg(i + 1));
            SetExactCell(StringGrid3, i + 1, 1, rows[i].L, Text(RoundToDigits(rows[i].L, 4)));
            SetExactCell(StringGrid3, i + 1, 2, rows[i].angle, Text(RoundToDigits(rows[i].angle, 4)));
            SetExactCell(StringGrid3, i + 1, 3, rows[i].r, Text(rows[i].r));
        }
    }
    FillFamilyPage(family);
}

void TLeaderLineYylFm::FormInitializeForEdit()
{
    for (const char16_t* t : {u"导线转折点坐标", u"负弯矩束", u"导线转角", u"跨中底板束", u"底板束", u"功能 1"})
        ShowPage(QString::fromUtf16(t), false);
}

void TLeaderLineYylFm::setPrestressedOlinesProperty(TOLines& tendon)
{
    TPsbData d;
    d.kzhiYingLi = FieldValue(Edit14);
    d.sChi = FieldValue(Edit9);
    d.gN = SpinEdit7->value();
    d.kDia = FieldValue(Edit11, TFieldKind::Size);
    const int item = ComboBox1->currentIndex();
    d.psbClass = PsbClassOfStrandGradeItem(item < 4 ? item : -1, m_psbClass);
    d.tubeClass = ComboBox4->currentIndex();
    d.zlType = std::max(0, RadioGroup2->checkedId());
    d.HuiSuo = FieldValue(Edit16);
    d.mozu = FieldValue(Edit5);
    d.pianCha = FieldValue(Edit6);
    d.gshD = ComboBox5->currentIndex();
    d.gshuN = SpinEdit6->value();
    d.zlStage = SpinEdit9->value();
    d.psbName = N1->text().trimmed();
    const double pj = FieldValue(edt1);
    for (qsizetype i = 1; i < tendon.size(); ++i)
        tendon[i].LineGroupUseType = kTendonKind;
    SetTendonRecord(tendon, d);
    SetLineValue(tendon[1], QStringLiteral("PJ="), pj);
}

void TLeaderLineYylFm::Edit6MouseDown(QLineEdit* edit)
{
    oldV = edit->text();
    edit->setProperty("oldV", oldV);
}

void TLeaderLineYylFm::Edit11Change(QLineEdit* edit)
{
    const QString t = edit->text();
    const QString back = edit->property("oldV").isValid() ? edit->property("oldV").toString() : oldV;
    if (t.isEmpty() || t == QStringLiteral("+"))
        return;
    double v = 0;
    const int tag = edit->property("tag").toInt();
    if (!TryStrToFloat(t, v) || ((tag == 1 || tag == 2) && !IsStrValueInRange(t, 0, 1e8)))
        edit->setText(back);
}

void TLeaderLineYylFm::ComboBox4Change()
{
    const TDuctCoefficients c =
        GetDuctCoefficients(ComboBox4->currentIndex(), ComboBox1->currentText().contains(QStringLiteral("螺纹")));
    Edit6->setText(Text(c.pianCha));
    Edit5->setText(Text(c.mozu));
}

void TLeaderLineYylFm::ComboBox8Change(int index)
{
    TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(copyPsbOlines, kTendonKind);
    for (qsizetype i = 1; i < framed.size(); ++i) {
        if (framed[i].size() < 2)
            continue;
        SetLineValue(framed[i][1], QStringLiteral("YZ="), index);
        WriteOlinesBackToMylines(framed[i]);
    }
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::RadioGroup1Click(int index)
{
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), index);
    RedrawBridgeMainWindow();
}

void TLeaderLineYylFm::LayoutTurnPointGrid(int v)
{
    const QSignalBlocker block(leaderLineParaGrid);
    leaderLineParaGrid->setRowCount(v + 1);
    for (int i = 1; i <= v; ++i)
        SetCell(leaderLineParaGrid, i, 0, QStringLiteral("序号:%1").arg(i));
    turnPointCount = v;
    lineCount = v - 1;
    leaderLinePara.resize(v + 1);
}

void TLeaderLineYylFm::tunnPointCountEdit3Change(int v)
{
    if (isNeedChange)
        LayoutTurnPointGrid(v);
}

void TLeaderLineYylFm::Button11Click()
{
    isNeedChange = false;
    const int at = std::clamp(selectedRowNumber, 1, leaderLineParaGrid->rowCount());
    leaderLineParaGrid->insertRow(at);
    for (int c = 0; c < leaderLineParaGrid->columnCount(); ++c)
        SetCell(leaderLineParaGrid, at, c, QStringLiteral("0"));
    const int n = leaderLineParaGrid->rowCount() - 1;
    tunnPointCountEdit3->setValue(n);
    for (int i = 1; i <= n; ++i)
        SetCell(leaderLineParaGrid, i, 0, QStringLiteral("  序号：%1").arg(i));
    turnPointCount = n;
    lineCount = n - 1;
    leaderLinePara.resize(n + 1);
    isNeedChange = true;
}

void TLeaderLineYylFm::Button12Click()
{
    const int n = leaderLineParaGrid->rowCount() - 1;
    if (n <= 1 || selectedRowNumber < 1 || selectedRowNumber > n) {
        ShowMessageBox(n <= 1 ? QStringLiteral("没有可删除的转折点，操作失败！")
                              : QStringLiteral("没有选中要删除的转折点，操作失败！"),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    isNeedChange = false;
    leaderLineParaGrid->removeRow(selectedRowNumber);
    tunnPointCountEdit3->setValue(n - 1);
    for (int i = 1; i < n; ++i)
        SetCell(leaderLineParaGrid, i, 0, QStringLiteral("  序号：%1").arg(i));
    turnPointCount = n - 1;
    lineCount = n - 2;
    leaderLinePara.resize(n);
    isNeedChange = true;
}

void TLeaderLineYylFm::leaderLineParaGridSelectCell(int row, int col)
{
    // The row counts as selected even where its cell is refused: the
    // current cell stays in that row.
    selectedRowNumber = row;
    // The first and the last turning point have no corner to round.
    if (col == 3 && (row == 1 || row == lineCount + 1))
        leaderLineParaGrid->setCurrentCell(row, 2);
}

void TLeaderLineYylFm::StringGrid2SetEditText(QTableWidget* grid, int row, int col)
{
    if (col != 3 || row < 1)
        return;
    const QString t = CellText(grid, row, col);
    double v = 0;
    if (!t.isEmpty() && t != QStringLiteral("+") && !TryStrToFloat(t, v)) {
        const QSignalBlocker block(grid);
        SetCell(grid, row, col, QStringLiteral("0"));
    }
}

void TLeaderLineYylFm::GetEgobjectCharateristicValue()
{
    turnPointCount = tunnPointCountEdit3->value();
    if (leaderLineParaGrid->rowCount() < turnPointCount + 1)
        LayoutTurnPointGrid(turnPointCount);
    leaderLinePara.resize(turnPointCount + 1);
    for (int i = 1; i <= turnPointCount; ++i) {
        TUserDefPoint4& p = leaderLinePara[i];
        p.x = CellValue(leaderLineParaGrid, i, 1);
        p.y = CellValue(leaderLineParaGrid, i, 2);
        p.r = CellValue(leaderLineParaGrid, i, 3);
        // The grid has no z column: z is 0.
        p.z = 0;
    }
}

QList<TLeadLineRow> TLeaderLineYylFm::ReadAngleRows()
{
    const int n = SpinEdit1->value();
    if (StringGrid3->rowCount() < n + 1)
        StringGrid3->setRowCount(n + 1);
    QList<TLeadLineRow> rows;
    const QSignalBlocker block(StringGrid3);
    for (int i = 1; i <= n; ++i)
        rows.append({CellValue(StringGrid3, i, 1), CellValue(StringGrid3, i, 2), CellValue(StringGrid3, i, 3)});
    return rows;
}

void TLeaderLineYylFm::Button1Click()
{
    TOLines chain;
    if (!RunFormStep([&] {
            GetEgobjectCharateristicValue();
            chain = CreatePrestresedSteelBundleOlinesI(leaderLinePara.mid(1));
        }))
        return;
    PlaceResult(chain);
}

void TLeaderLineYylFm::Button6Click()
{
    TOLines chain;
    if (!RunFormStep([&] { chain = CreatePrestresedSteelBundleOlinesIII(ReadAngleRows(), basePt); }))
        return;
    PlaceResult(chain);
}

void TLeaderLineYylFm::PlaceResult(TOLines result)
{
    if (result.size() < 2)
        return;
    // The tendon keeps every key of its line 1; the property page and the
    // new geometry are written over them.
    if (Olines.size() > 1) {
        const double r1 = Key(result[1], "r1="), r2 = Key(result[1], "r2=");
        result[1].lineStr = Olines[1].lineStr;
        result[1].pageName = Olines[1].pageName;
        SetLineValue(result[1], QStringLiteral("r1="), r1);
        SetLineValue(result[1], QStringLiteral("r2="), r2);
    }
    if (!RunFormStep([&] { setPrestressedOlinesProperty(result); }))
        return;
    SetLineValue(result[1], QStringLiteral("csCount="), double(result.size() - 1));
    SetLineValue(result[1], QStringLiteral("LineCount="), 0);
    if (gangJinType == 1)
        SetLineValue(result[1], QStringLiteral("gjType="), 1);
    for (qsizetype i = 1; i < result.size(); ++i)
        result[i].LineColor = 255;
    result[0] = Line0;
    if (copyPsbOlines.size() > 1)
        ReplaceMylinesOlinesOfLine(copyPsbOlines[1], result);
    else
        AppendOlinesToMylinesIfNew(result);
    RedrawBridgeMainWindow();
    accept();
}

bool TLeaderLineYylFm::PsbLocalModificatinIntialization(const TLine& guide)
{
    directionLine = guide;
    const TUserDefPoint start = GetLineStartPoint(guide);
    const TOLines tendon = GetActivePageNearestOlinesOfUseType(start, kTendonKind);
    if (tendon.size() < 2) {
        ShowMessageBox(kMsgLocalTendonNone, MB_OK | MB_ICONWARNING);
        return false;
    }
    TOLines supports;
    ExtractLinesOfUseTypeRangeFromLines(Mylines(), 10001, 10018, supports);
    TLine vertical;
    try {
        vertical = GetNearestSupportVertical(start, supports);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OKCANCEL | MB_ICONWARNING);
        return false;
    }
    if (!IsTendonCrossedOnceBySupport(tendon, vertical)) {
        ShowMessageBox(kMsgLocalTendonMisplaced, MB_OKCANCEL | MB_ICONWARNING);
        return false;
    }
    // The tendon found is the one the page's command rebuilds.
    Olines = tendon;
    FormInitialize();
    for (const QString& t : kPages)
        ShowPage(t, t == QStringLiteral("上弯束"));
    PageControl1->setCurrentIndex(int(kPages.indexOf(QStringLiteral("上弯束"))));
    return true;
}

void OpenLeaderLineYylFmOnLine(const TLine& guide)
{
    TLeaderLineYylFm fm(HostDialogParent());
    if (fm.PsbLocalModificatinIntialization(guide))
        ShowFormModal(fm);
}

void OpenLeaderLineYylFmOnPolyline(const TOLines& guide)
{
    TLeaderLineYylFm fm(HostDialogParent());
    fm.DirectionOlines = guide;
    fm.FormInitializeForEdit();
    ShowFormModal(fm);
}

namespace {
const QString kLeaderLinePartName = QStringLiteral("TLeaderLineYylFm");
}

void InstallLeaderLineYylEditor()
{
    TDrawingModesPart part;
    part.RegisterCommands = [](TDrawingModes& modes) {
        TDrawingModes* m = &modes;
        RegisterRibbonCollectionItem(118, QStringLiteral("钢束局部修改（单指引线）"), QString(),
                                     kPsbLocalModificationToolTag, [m](quint32, const QString&, int, const QString&) {
                                         m->StartSingleGuideLineTool(
                                             [](const TLine& guide) { OpenLeaderLineYylFmOnLine(guide); },
                                             QStringLiteral("钢束局部修改：在支座附近点击指引线的起点，"
                                                            "再点击终点"));
                                     });
        RegisterRibbonCollectionItem(118, QStringLiteral("预应力钢束（多指引线）"), QString(), kPsbGuideLineToolTag,
                                     [m](quint32, const QString&, int, const QString&) {
                                         m->StartGuideLineTool(
                                             [m](const TOLines& guide) {
                                                 OpenLeaderLineYylFmOnPolyline(guide);
                                                 m->ResetDrawingModesAndSelection();
                                             },
                                             QStringLiteral("预应力钢束：依次点击指引线的各点，双击或按回车结束"));
                                     });
    };
    AddDrawingModesPart(kLeaderLinePartName, part);
    RegisterObjectEditor(QStringLiteral("TLeaderLineYylFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TLeaderLineYylFm fm(HostDialogParent());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.Shown = fm.FormInitialize();
        if (r.Shown)
            r.ModalResult = ShowFormModal(fm);
        return r;
    });
}

void UninstallLeaderLineYylEditor()
{
    RemoveDrawingModesPart(kLeaderLinePartName);
    UnregisterObjectEditor(QStringLiteral("TLeaderLineYylFm"));
}
