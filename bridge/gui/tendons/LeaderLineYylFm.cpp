#include "LeaderLineYylFm.h"

#include "BridgeFormSteps.h"
#include "objects/GeoEquality.h"
#include "sections/BarRounding.h"
#include "sections/ClosedOutlines.h"
#include "sections/GjData.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "analysis/ResultPrinters.h"
#include "formhost/SurveyReport.h"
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
#include "tendons/TendonDrawings.h"
#include "tendons/TendonPlacing.h"
#include "tendons/TendonBatchEdits.h"
#include "select/OlinesSelect.h"
#include "analysis/FrameResults.h"
#include "project/ProjectManagerEx.h"
#include "kernel/CanvasDraw.h"
#include "records/DrawContext.h"
#include "sections/GjDots.h"
#include "tendons/BentTendonFamilies.h"
#include "tendons/BottomSlabAngleTendon.h"
#include "tendons/BottomSlabTendon.h"
#include "tendons/WebTendon.h"
#include "tendons/WebTendonTable.h"
#include "segments/TendonCollectors.h"
#include "builders/GirderSegments.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "kernel/LineConstruct.h"
#include "plot/PlotLine.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "excel/ExcelOutput.h"
#include "tables/StringGridData.h"

#include <QAbstractButton>
#include <functional>
#include <QAction>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QDir>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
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
#include <cmath>
#include <numbers>

namespace {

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

// The family pages: page, then key and edit name of each shown key.
struct TFamilyPage
{
    int typ;
    const char16_t* page;
    QList<std::pair<const char*, const char*>> keys;
};
const QList<TFamilyPage>& FamilyPages()
{
    static const QList<TFamilyPage> pages = {
        {1,
         u"负弯矩束",
         {{"Z1=", "Edit12"},
          {"X1=", "Edit4"},
          {"X2=", "Edit3"},
          {"Z2=", "Edit15"},
          {"R1=", "Edit17"},
          {"jdX=", "Edit21"}}},
        {2,
         u"跨中底板束",
         {{"LH1=", "Edit41"}, {"LH2=", "Edit42"}, {"D1=", "Edit39"}, {"D2=", "Edit40"}, {"DH=", "Edit43"}}},
        {3,
         u"底板束",
         {{"LH1=", "Edit53"},
          {"LH2=", "Edit46"},
          {"LD1=", "Edit45"},
          {"LD2=", "Edit54"},
          {"DH=", "Edit47"},
          {"RH1=", "Edit51"},
          {"RH2=", "Edit48"},
          {"RD1=", "Edit50"},
          {"RD2=", "Edit49"},
          {"V1=", "Edit30"},
          {"V2=", "Edit34"},
          {"V3=", "Edit33"},
          {"V4=", "Edit31"},
          {"V5=", "Edit32"},
          {"V6=", "Edit35"}}},
        {4,
         u"上弯束",
         {{"LH1=", "Edit63"},
          {"LH2=", "Edit18"},
          {"LW1=", "Edit24"},
          {"LW2=", "Edit64"},
          {"RH1=", "Edit61"},
          {"RW1=", "Edit60"},
          {"midW=", "Edit27"},
          {"R=", "Edit19"}}},
        {5,
         u"其它钢束",
         {{"LH1=", "Edit68"},
          {"LH2=", "Edit67"},
          {"LW1=", "Edit70"},
          {"LW2=", "Edit66"},
          {"RH1=", "Edit65"},
          {"RW1=", "Edit69"},
          {"midW=", "Edit62"},
          {"R=", "Edit72"},
          {"R1=", "Edit71"}}},
    };
    return pages;
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// The text a family page's edit starts with.
QString StartText(int typ, const char* key)
{
    static const QMap<QString, const char*> bottom = {
        {"LD1=", "0.5"},  {"LH1=", "0.75"}, {"LD2=", "1.361"}, {"LH2=", "0.373"}, {"DH=", "0.15"},
        {"RD1=", "0.2"},  {"RH1=", "1.5"},  {"RD2=", "1.139"}, {"RH2=", "0.241"}, {"V1=", "0.5"},
        {"V6=", "1.139"}, {"V2=", "1.139"}, {"V3=", "1.139"},  {"V4=", "1.139"},  {"V5=", "0.2"}};
    static const QMap<QString, const char*> midSpan = {
        {"D1=", "0.5"}, {"D2=", "1.361"}, {"LH1=", "0.75"}, {"LH2=", "0.373"}, {"DH=", "0.15"}};
    static const QMap<QString, const char*> negative = {{"Z1=", "1"}, {"X1=", "1"}, {"X2=", "1"},
                                                        {"Z2=", "1"}, {"R1=", "1"}, {"jdX=", "120"}};
    static const QMap<QString, const char*> bentUp = {{"LW1=", "1"},  {"LH1=", "0.5"}, {"LW2=", "3"},   {"LH2=", "2.5"},
                                                      {"midW=", "3"}, {"RW1=", "1"},   {"RH1=", "0.5"}, {"R=", "5"}};
    static const QMap<QString, const char*> other = {{"LW1=", "0"}, {"LH1=", "0.2"}, {"LW2=", "3"},
                                                     {"LH2=", "3"}, {"midW=", "3"},  {"RW1=", "0"},
                                                     {"RH1=", "3"}, {"R=", "6"},     {"R1=", "6"}};
    static const QMap<int, const QMap<QString, const char*>*> byFamily = {
        {1, &negative}, {2, &midSpan}, {3, &bottom}, {4, &bentUp}, {5, &other}};
    const auto* m = byFamily.value(typ, nullptr);
    if (m && m->contains(QString::fromLatin1(key)))
        return QString::fromLatin1(m->value(QString::fromLatin1(key)));
    return QStringLiteral("0");
}

QString Text(double v) { return FloatToStr(v); }

// A grid whose row 0 holds the headings, as the form's grids are read by row.
// The depth-spacing tool's inputs: "最小距离:" (0.16), "钢束间距:" (0.2) and its button.
void SpacingRow(QWidget* parent, QBoxLayout* row, QLineEdit*& least, QLineEdit*& spacing, QPushButton*& button,
                const QString& caption)
{
    row->addWidget(new QLabel(QStringLiteral("最小距离:"), parent));
    least = new QLineEdit(QStringLiteral("0.16"), parent);
    row->addWidget(least);
    row->addWidget(new QLabel(QStringLiteral("钢束间距:"), parent));
    spacing = new QLineEdit(QStringLiteral("0.2"), parent);
    row->addWidget(spacing);
    button = new QPushButton(caption, parent);
    row->addWidget(button);
}

QTableWidget* Grid(QWidget* parent, const QStringList& headings, int rows, bool one = false)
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

// A cell showing a rounded text of a value that it keeps exactly: read back
// unchanged, the cell gives the value itself.
void SetExactCell(QTableWidget* g, int row, int col, double value, const QString& text)
{
    SetCell(g, row, col, text);
    g->item(row, col)->setData(Qt::UserRole, value);
    g->item(row, col)->setData(Qt::UserRole + 1, text);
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
    return StrToFloat(it->text());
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
    QMap<QString, QWidget*> pages;
    for (const QString& title : kPages) {
        auto* p = new QWidget;
        p->setObjectName(title);
        PageControl1->addTab(p, title);
        pages[title] = p;
    }

    // 导线转折点坐标.
    {
        auto* l = new QVBoxLayout(pages[kPages[0]]);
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
            Grid(pages[kPages[0]],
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
        auto* l = new QVBoxLayout(pages[kPages[2]]);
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
            Grid(pages[kPages[2]],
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
    // Family pages.
    for (const TFamilyPage& fp : FamilyPages()) {
        QWidget* page = pages[QString::fromUtf16(fp.page)];
        auto* l = new QVBoxLayout(page);
        auto* f = new QFormLayout;
        for (const auto& [key, name] : fp.keys) {
            auto* e = new QLineEdit(StartText(fp.typ, key), page);
            e->setObjectName(QString::fromLatin1(name));
            // The family's symbols label their fields; the base point has a name.
            const QString k = QString::fromLatin1(key);
            f->addRow(k == QStringLiteral("jdX=") ? QStringLiteral("基点X：") : k.chopped(1) + QStringLiteral(":"), e);
            FamilyEdits[fp.typ][QString::fromLatin1(key)] = e;
        }
        l->addLayout(f);
        if (fp.typ == 3) {
            auto* box = new QGroupBox(QStringLiteral("钢束布置模式"), page);
            box->setObjectName(QStringLiteral("RadioGroup5"));
            auto* bl = new QHBoxLayout(box);
            RadioGroup5 = Radios(box, bl, {QStringLiteral("相对底板"), QStringLiteral("相对顶板")});
            RadioGroup5->button(0)->setChecked(true);
            l->addWidget(box);
            connect(RadioGroup5, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup5Click(i); });
        }
        if (fp.typ == 1 || fp.typ == 4 || fp.typ == 5) {
            l->addWidget(new QLabel(QStringLiteral("单位(m)"), page));
            const char* name = fp.typ == 1 ? "Button4" : fp.typ == 4 ? "Button20" : "Button22";
            auto* b = new QPushButton(fp.typ == 1 ? QStringLiteral("修改(&E)") : QStringLiteral("修改(&X)"), page);
            b->setObjectName(QString::fromLatin1(name));
            l->addWidget(b);
            (fp.typ == 1 ? Button4 : fp.typ == 4 ? Button20 : Button22) = b;
            connect(b, &QPushButton::clicked, this, [this, typ = fp.typ] {
                if (typ == 1)
                    Button4Click();
                else if (typ == 4)
                    Button20Click();
                else
                    Button22Click();
            });
        }
        if (fp.typ == 2 || fp.typ == 3) {
            l->addWidget(new QLabel(QStringLiteral("单位(m)"), page));
            auto* b = new QPushButton(fp.typ == 3 ? QStringLiteral("修改(&)") : QStringLiteral("修改(&X)"), page);
            b->setObjectName(fp.typ == 3 ? QStringLiteral("Button15") : QStringLiteral("Button14"));
            l->addWidget(b);
            (fp.typ == 3 ? Button15 : Button14) = b;
            if (fp.typ == 3)
                connect(b, &QPushButton::clicked, this, [this] { Button15Click(); });
            else
                connect(b, &QPushButton::clicked, this, [this] { Button14Click(); });
        }
        l->addStretch();
    }
    // 属性.
    {
        QWidget* page = pages[QStringLiteral("属性")];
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
        RadioGroup2 =
            Radios(zl, zll, {QStringLiteral("两端张拉"), QStringLiteral("左端张拉"), QStringLiteral("右端张拉")});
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
        RadioGroup1 =
            Radios(show, sl,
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
    // Grids of the batch pages.
    StringGrid2 = Grid(pages[kPages[12]],
                       {QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("H0"), QStringLiteral("X2"),
                        QStringLiteral("H1"), QStringLiteral("R")},
                       2, true);
    StringGrid4 =
        Grid(pages[kPages[14]],
             {QStringLiteral("序号"), QStringLiteral("LD1"), QStringLiteral("LD2"), QStringLiteral("LH1"),
              QStringLiteral("LH2"), QStringLiteral("RD1"), QStringLiteral("RD2"), QStringLiteral("RH1"),
              QStringLiteral("RH2"), QStringLiteral("DH"), QStringLiteral("起单元号"), QStringLiteral("末单元号")},
             2, true);
    StringGrid5 =
        Grid(pages[kPages[13]],
             {QString(), QStringLiteral("起弯角"), QStringLiteral("半径"), QStringLiteral("顶距"),
              QStringLiteral("钢束高"), QStringLiteral("节段号"), QStringLiteral("编号"), QStringLiteral("束数"),
              QStringLiteral("根数"), QStringLiteral("孔道D"), QStringLiteral("钢束D"), QStringLiteral("控制σ"),
              QStringLiteral("摩阻"), QStringLiteral("偏差"), QStringLiteral("松弛"), QStringLiteral("回缩")},
             2);
    StringGrid6 =
        Grid(pages[kPages[15]], {QStringLiteral("序号"),     QStringLiteral("LD1"),    QStringLiteral("LH1"),
                                 QStringLiteral("L弯起角"),  QStringLiteral("RD1"),    QStringLiteral("RH1"),
                                 QStringLiteral("R弯起角"),  QStringLiteral("DH"),     QStringLiteral("起单元号"),
                                 QStringLiteral("末单元号"), QStringLiteral("施工步"), QStringLiteral("编号"),
                                 QStringLiteral("束数"),     QStringLiteral("根数"),   QStringLiteral("孔道D"),
                                 QStringLiteral("钢束D"),    QStringLiteral("控制σ"),  QStringLiteral("摩阻"),
                                 QStringLiteral("偏差"),     QStringLiteral("松弛"),   QStringLiteral("回缩")},
             2, true);
    StringGrid7 =
        Grid(pages[kPages[11]],
             {QStringLiteral("序号"), QStringLiteral("编号"), QStringLiteral("束数"), QStringLiteral("根数"),
              QStringLiteral("孔道D"), QStringLiteral("直径类型"), QStringLiteral("控制σ"), QStringLiteral("摩阻"),
              QStringLiteral("偏差"), QStringLiteral("松弛"), QStringLiteral("回缩"), QStringLiteral("钢束类型")},
             2, true);
    // The Excel menus of the batch grids.
    {
        auto menu = [this](std::initializer_list<QTableWidget*> grids, std::function<void()> rows,
                           std::function<void()> column, std::function<void()> out) {
            auto* m = new QMenu(this);
            connect(m->addAction(QStringLiteral("从Excel粘贴数据")), &QAction::triggered, this, rows);
            if (column)
                connect(m->addAction(QStringLiteral("从Excel粘贴单列数据")), &QAction::triggered, this, column);
            connect(m->addAction(QStringLiteral("导出到Excel")), &QAction::triggered, this, out);
            for (QTableWidget* g : grids) {
                g->setContextMenuPolicy(Qt::CustomContextMenu);
                connect(g, &QWidget::customContextMenuRequested, m,
                        [m, g](const QPoint& at) { m->popup(g->viewport()->mapToGlobal(at)); });
            }
            return m;
        };
        PopupMenu1 = menu(
            {StringGrid2, StringGrid4}, [this] { EXCELLI1Click(); }, [this] { EXCELLI2Click(); },
            [this] { EXCELLO1Click(); });
        PopupMenu2 = menu(
            {StringGrid5}, [this] { EXCELLI3Click(); }, [this] { EXCELLI4Click(); }, [this] { EXCELLO2Click(); });
        PopupMenu3 = menu(
            {StringGrid6}, [this] { EXCELLI5Click(); }, [this] { EXCELLL1Click(); }, [this] { EXCELLO3Click(); });
        PopupMenu4 = menu(
            {StringGrid7}, [this] { EXCELLI6Click(); }, {}, [this] { EXCELLO4Click(); });
    }
    // 钢筋属性: the rebar variant's page.
    {
        QWidget* page = pages[QStringLiteral("钢筋属性")];
        auto* l = new QVBoxLayout(page);
        StringGrid1 = Grid(page,
                           {QStringLiteral("线段序号"), QStringLiteral(" a"), QStringLiteral(" b"),
                            QStringLiteral(" r"), QStringLiteral(" Lmax")},
                           2);
        l->addWidget(StringGrid1);
        auto* f = new QFormLayout;
        ComboBox2 = new QComboBox(page);
        ComboBox2->addItems({QStringLiteral("JTG D62-2004:R235"), QStringLiteral("JTG D62-2004:HRB335"),
                             QStringLiteral("JTG D62-2004:HRB400"), QStringLiteral("JTG D62-2004:KL400")});
        f->addRow(QStringLiteral("钢筋类别："), ComboBox2);
        ComboBox3 = new QComboBox(page);
        for (const char* d : {"6", "8", "10", "12", "14", "16", "18", "20", "22", "25", "28", "32", "36", "40", "50"})
            ComboBox3->addItem(QString::fromLatin1(d));
        f->addRow(QStringLiteral("钢筋直径(mm)："), ComboBox3);
        SpinEdit2 = new QSpinBox(page);
        SpinEdit2->setRange(1, 10000);
        f->addRow(QStringLiteral("钢筋根数："), SpinEdit2);
        Edit22 = new QLineEdit(QStringLiteral("N1"), page);
        f->addRow(QStringLiteral("钢筋编号："), Edit22);
        Edit13 = new QLineEdit(QStringLiteral("0"), page);
        Label13 = new QLabel(QStringLiteral("首段钢筋长度："), page);
        f->addRow(Label13, Edit13);
        Edit1 = new QLineEdit(QStringLiteral("0"), page);
        Label18 = new QLabel(QStringLiteral("末段钢筋长度："), page);
        f->addRow(Label18, Edit1);
        Edit2 = new QLineEdit(QStringLiteral("0.1"), page);
        f->addRow(QStringLiteral("钢筋间距："), Edit2);
        CheckBox1 = new QCheckBox(QStringLiteral("显示钢筋线段要素"), page);
        f->addRow(CheckBox1);
        l->addLayout(f);
        auto* box = new QGroupBox(QStringLiteral("钢筋显示方式"), page);
        auto* bl = new QHBoxLayout(box);
        RadioGroup3 = Radios(box, bl, {QStringLiteral("显示钢筋"), QStringLiteral("显示导线")});
        RadioGroup3->button(0)->setChecked(true);
        l->addWidget(box);
        auto* row = new QHBoxLayout;
        Button9 = new QPushButton(QStringLiteral("属性查询(&J)"), page);
        Button23 = new QPushButton(QStringLiteral("创建或修改(&J)"), page);
        Button9->setObjectName(QStringLiteral("Button9"));
        Button23->setObjectName(QStringLiteral("Button23"));
        row->addWidget(Button9);
        row->addStretch();
        row->addWidget(Button23);
        l->addLayout(row);
        connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
        connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    }
    // 功能 1: the tendon tables.
    {
        QWidget* page = pages[QStringLiteral("功能 1")];
        auto* l = new QVBoxLayout(page);
        Button24 = new QPushButton(QStringLiteral("桥博导线法数据（&D）"), page);
        Button5 = new QPushButton(QStringLiteral("曲线要素(&Q）"), page);
        Button24->setObjectName(QStringLiteral("Button24"));
        Button5->setObjectName(QStringLiteral("Button5"));
        Button48 = new QPushButton(QStringLiteral("钢束属性(&S)"), page);
        Button48->setObjectName(QStringLiteral("Button48"));
        l->addWidget(Button24);
        l->addWidget(Button5);
        l->addWidget(Button48);
        CheckBox2 = new QCheckBox(QStringLiteral("仅对当前钢束"), page);
        Button7 = new QPushButton(QStringLiteral("钢束尺寸标注1(&I)"), page);
        Button13 = new QPushButton(QStringLiteral("钢束尺寸标注2(&Z)"), page);
        Button25 = new QPushButton(QStringLiteral("删除尺寸(&E)"), page);
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, Button7, Button13, Button25})
            l->addWidget(w);
        auto* place = new QGroupBox(QStringLiteral("钢束批量处理3"), page);
        auto* pl = new QVBoxLayout(place);
        btn4 = new QPushButton(QStringLiteral("框选钢束批量定位(&P)"), place);
        btn5 = new QPushButton(QStringLiteral("框选钢束批量居中(&J)"), place);
        btn6 = new QPushButton(QStringLiteral("框选钢束左对齐(&Z)"), place);
        btn7 = new QPushButton(QStringLiteral("框选钢束 右对齐(&Y)"), place);
        btn8 = new QPushButton(QStringLiteral("框选钢束镜象于定位铅垂直线(&M)"), place);
        btn4->setProperty("tag", 100);
        const QList<std::pair<QPushButton*, int>> aligns = {{btn5, 0}, {btn6, 100}, {btn7, 200}, {btn8, 300}};
        pl->addWidget(btn4);
        for (const auto& [b, tag] : aligns) {
            b->setProperty("tag", tag);
            pl->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, t = tag] { btn5Click(t); });
        }
        connect(btn4, &QPushButton::clicked, this, [this] { Buttont222Click(); });
        l->addWidget(place);
        auto* cut = new QGroupBox(QStringLiteral("钢束批量处理2"), page);
        auto* cl = new QGridLayout(cut);
        btn9 = new QPushButton(QStringLiteral("左切(&Q)"), cut);
        Edit25 = new QLineEdit(QStringLiteral("0"), cut);
        btn10 = new QPushButton(QStringLiteral("右切(&Y)"), cut);
        Edit26 = new QLineEdit(QStringLiteral("0"), cut);
        CheckBox4 = new QCheckBox(QStringLiteral("仅对当前钢束"), cut);
        cl->addWidget(btn9, 0, 0);
        cl->addWidget(Edit25, 0, 1);
        cl->addWidget(btn10, 1, 0);
        cl->addWidget(Edit26, 1, 1);
        cl->addWidget(CheckBox4, 2, 0, 1, 2);
        connect(btn9, &QPushButton::clicked, this, [this] { btn9Click(); });
        connect(btn10, &QPushButton::clicked, this, [this] { btn10Click(); });
        l->addWidget(cut);
        l->addStretch();
        connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
        connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
        connect(Button48, &QPushButton::clicked, this, [this] { Button48Click(); });
        connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
        connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
        connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    }
    // 功能2: the coordinate diagram and the spread drawing above the grid.
    {
        QWidget* page = pages[QStringLiteral("功能2")];
        auto* box = new QWidget(page);
        box->setObjectName(QStringLiteral("TendonDrawings"));
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel(QStringLiteral("间距:"), box), 0, 0);
        Edit10 = new QLineEdit(QStringLiteral("2"), box);
        g->addWidget(Edit10, 0, 1);
        Button18 = new QPushButton(QStringLiteral("钢束等坐标图(&T)"), box);
        g->addWidget(Button18, 0, 2);
        auto radios = [box](const QString& title, const QStringList& items, QButtonGroup*& group) {
            auto* gb = new QGroupBox(title, box);
            auto* gl = new QHBoxLayout(gb);
            group = new QButtonGroup(gb);
            for (int i = 0; i < items.size(); ++i) {
                auto* rb = new QRadioButton(items[i], gb);
                group->addButton(rb, i);
                gl->addWidget(rb);
            }
            group->button(0)->setChecked(true);
            return gb;
        };
        g->addWidget(
            radios(QStringLiteral("展开方式"), {QStringLiteral("向上展开"), QStringLiteral("向下展开")}, RadioGroup11),
            1, 0, 1, 2);
        g->addWidget(radios(QStringLiteral("基线位置"),
                            {QStringLiteral("居中"), QStringLiteral("左对奇"), QStringLiteral("右对奇")}, RadioGroup4),
                     1, 2, 1, 2);
        CheckBox7 = new QCheckBox(QStringLiteral("原钢束保留"), box);
        CheckBox7->setChecked(true);
        g->addWidget(CheckBox7, 2, 0, 1, 2);
        Button19 = new QPushButton(QStringLiteral("钢束均匀展开(&Z)"), box);
        g->addWidget(Button19, 2, 2);
        connect(Button18, &QPushButton::clicked, this, [this] { Button18Click(); });
        connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
    }
    for (int i : {11, 12, 13, 14, 15}) {
        auto* l = new QVBoxLayout(pages[kPages[i]]);
        if (auto* drawings = pages[kPages[i]]->findChild<QWidget*>(QStringLiteral("TendonDrawings")))
            l->addWidget(drawings);
        l->addWidget(pages[kPages[i]]->findChild<QTableWidget*>());
        if (i == 15) {
            QWidget* page = pages[kPages[i]];
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(QStringLiteral("曲线半径:"), page));
            Edit55 = new QLineEdit(QStringLiteral("6"), page);
            row->addWidget(Edit55);
            row->addStretch();
            Button37 = new QPushButton(QStringLiteral(" 参数提取(&E)"), page);
            Button39 = new QPushButton(QStringLiteral("参数自动调整(&T)"), page);
            Button39->setProperty("tag", 1000);
            Button38 = new QPushButton(QStringLiteral(" 钢束修改(&X)"), page);
            for (QPushButton* b : {Button37, Button39, Button38})
                row->addWidget(b);
            l->addLayout(row);
            connect(Button37, &QPushButton::clicked, this, [this] { Button37Click(0); });
            connect(Button39, &QPushButton::clicked, this, [this] { Button37Click(1000); });
            connect(Button38, &QPushButton::clicked, this, [this] { Button38Click(); });
        }
        if (i == 14) {
            QWidget* page = pages[kPages[i]];
            auto* row = new QHBoxLayout;
            row->addStretch();
            Button32 = new QPushButton(QStringLiteral(" 参数提取(&E)"), page);
            Button33 = new QPushButton(QStringLiteral(" 钢束修改(&X)"), page);
            row->addWidget(Button32);
            row->addWidget(Button33);
            l->addLayout(row);
            connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
            connect(Button33, &QPushButton::clicked, this, [this] { Button33Click(); });
        }
        if (i == 12) {
            QWidget* page = pages[kPages[i]];
            auto* row = new QHBoxLayout;
            Button29 = new QPushButton(QStringLiteral("腹板束导线参数提取(&T)"), page);
            Button31 = new QPushButton(QStringLiteral("腹板束线元参数提取(&E)"), page);
            Button31->setProperty("tag", 100);
            Button30 = new QPushButton(QStringLiteral(" 钢束修改(&X)"), page);
            CheckBox8 = new QCheckBox(QStringLiteral("导线角度已知"), page);
            for (QWidget* w : std::initializer_list<QWidget*>{Button29, Button31, CheckBox8, Button30})
                row->addWidget(w);
            l->addLayout(row);
            auto* row2 = new QHBoxLayout;
            SpacingRow(page, row2, Edit36, Edit37, Button28, QStringLiteral("<修改(X)"));
            l->addLayout(row2);
            connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(0); });
            connect(Button31, &QPushButton::clicked, this, [this] { Button29Click(100); });
            connect(Button30, &QPushButton::clicked, this, [this] { Button30Click(); });
            connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
        }
        if (i != 13)
            continue;
        QWidget* page = pages[kPages[i]];
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("锚固点平距:"), page));
        Edit38 = new QLineEdit(QStringLiteral("0.2"), page);
        Edit38->setObjectName(QStringLiteral("Edit38"));
        row->addWidget(Edit38);
        Button34 = new QPushButton(QStringLiteral("提取(&T)"), page);
        Button35 = new QPushButton(QStringLiteral("修改(&X)"), page);
        row->addWidget(Button34);
        row->addWidget(Button35);
        l->addLayout(row);
        auto* box = new QGroupBox(QStringLiteral("钢束间距修改"), page);
        auto* bl = new QHBoxLayout(box);
        SpacingRow(box, bl, Edit44, Edit52, Button36, QStringLiteral("修改(&M)"));
        l->addWidget(box);
        Edit44->setObjectName(QStringLiteral("Edit44"));
        Edit52->setObjectName(QStringLiteral("Edit52"));
        Button34->setObjectName(QStringLiteral("Button34"));
        Button35->setObjectName(QStringLiteral("Button35"));
        Button36->setObjectName(QStringLiteral("Button36"));
        connect(Button34, &QPushButton::clicked, this, [this] { Button34Click(); });
        connect(Button35, &QPushButton::clicked, this, [this] { Button35Click(); });
        connect(Button36, &QPushButton::clicked, this, [this] { Button36Click(); });
    }

    // The batch edits and tools of 功能 1, 属性, 功能2 and the table pages.
    {
        QWidget* page = pages[QStringLiteral("功能 1")];
        auto* row = new QHBoxLayout;
        auto* params = new QGroupBox(QStringLiteral("参数批量修改"), page);
        auto* pf = new QGridLayout(params);
        ComboBox7 = new QComboBox(params);
        ComboBox7->addItems({QStringLiteral("（1）张拉控制应力"), QStringLiteral("（2）钢绞线松弛系数"),
                             QStringLiteral("（3）孔道偏差系数"), QStringLiteral("（4）孔道摩阻系数"),
                             QStringLiteral("（5）锚具变形、钢筋回缩和接缝压缩值"), QStringLiteral("（6）一束钢束根数"),
                             QStringLiteral("（7）束数"), QStringLiteral("（8）相对梁顶定位距离"),
                             QStringLiteral("（9）相对梁底定位距离"), QStringLiteral("（10）孔道直径"),
                             QStringLiteral("（11）实际施工步"), QStringLiteral("（12）初始施工步"),
                             QStringLiteral("（13）一根钢束直径类型")});
        Label7 = new QLabel(QStringLiteral("数值:"), params);
        // The default control stress of a new tendon (0.75·fpk of its strand).
        Edit7 = new QLineEdit(QStringLiteral("1290"), params);
        Label28 = new QLabel(QStringLiteral("一根钢束直径类型:"), params);
        ComboBox9 = new QComboBox(params);
        ComboBox9->addItems(StrandDiameterTypeTexts());
        ComboBox9->setCurrentIndex(9);
        Button26 = new QPushButton(QStringLiteral("修改(&G)"), params);
        pf->addWidget(ComboBox7, 0, 0, 1, 2);
        pf->addWidget(Label7, 1, 0);
        pf->addWidget(Edit7, 1, 1);
        pf->addWidget(Label28, 2, 0);
        pf->addWidget(ComboBox9, 2, 1);
        pf->addWidget(Button26, 3, 1);
        ComboBox7Change();
        connect(ComboBox7, &QComboBox::currentIndexChanged, this, [this] { ComboBox7Change(); });
        connect(Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
        row->addWidget(params);

        auto* list = new QGroupBox(QStringLiteral("钢束批量处理4"), page);
        auto* lf = new QGridLayout(list);
        ComboBox12 = new QComboBox(list);
        ComboBox12->addItems({QStringLiteral("距离梁顶距离"), QStringLiteral("距离梁底距离"), QStringLiteral("施工步"),
                              QStringLiteral("编号")});
        CheckBox3 = new QCheckBox(QStringLiteral("从下往上"), list);
        Edit8 = new QLineEdit(QStringLiteral("0.2"), list);
        Edit28 = new QLineEdit(QStringLiteral("0.17"), list);
        RichEdit1 = new QPlainTextEdit(list);
        Button16 = new QPushButton(QStringLiteral("处理(&L)"), list);
        Button8 = new QPushButton(QStringLiteral("批量设置(&P)"), list);
        lf->addWidget(new QLabel(QStringLiteral("选项:"), list), 0, 0);
        lf->addWidget(ComboBox12, 0, 1);
        lf->addWidget(CheckBox3, 0, 2);
        lf->addWidget(new QLabel(QStringLiteral("初值:"), list), 1, 0);
        lf->addWidget(Edit8, 1, 1);
        lf->addWidget(new QLabel(QStringLiteral("间距:"), list), 2, 0);
        lf->addWidget(Edit28, 2, 1);
        lf->addWidget(Button16, 1, 2);
        lf->addWidget(Button8, 2, 2);
        lf->addWidget(RichEdit1, 3, 0, 1, 3);
        connect(ComboBox12, &QComboBox::activated, this, [this] { ComboBox12Click(); });
        connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
        connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
        row->addWidget(list);

        auto* tools = new QGroupBox(QStringLiteral("钢束批量定义1"), page);
        auto* tf = new QGridLayout(tools);
        SpinEdit3 = new QSpinBox(tools);
        SpinEdit3->setRange(-1000, 100000);
        SpinEdit3->setValue(1);
        CheckBox5 = new QCheckBox(QStringLiteral("等施工步"), tools);
        btn2 = new QPushButton(QStringLiteral("施工步批量定义(&P)"), tools);
        Edit29 = new QLineEdit(QStringLiteral("N1"), tools);
        Button27 = new QPushButton(QStringLiteral("删除(&D)"), tools);
        Button10 = new QPushButton(QStringLiteral("删除框选预应力钢束(&G)"), tools);
        Button46 = new QPushButton(QStringLiteral("框选预应力钢束(&S)"), tools);
        tf->addWidget(new QLabel(QStringLiteral("最小施工步："), tools), 0, 0);
        tf->addWidget(SpinEdit3, 0, 1);
        tf->addWidget(CheckBox5, 1, 0);
        tf->addWidget(btn2, 1, 1);
        tf->addWidget(new QLabel(QStringLiteral("钢束编号:"), tools), 2, 0);
        tf->addWidget(Edit29, 2, 1);
        tf->addWidget(Button27, 3, 1);
        tf->addWidget(Button10, 4, 0, 1, 2);
        tf->addWidget(Button46, 5, 0, 1, 2);
        connect(btn2, &QPushButton::clicked, this, [this] { btn2Click(); });
        connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(); });
        connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
        connect(Button46, &QPushButton::clicked, this, [this] { Button46Click(); });
        row->addWidget(tools);
        static_cast<QBoxLayout*>(page->layout())->addLayout(row);

        QWidget* prop = pages[QStringLiteral("属性")];
        auto* pb = new QVBoxLayout;
        Button17 = new QPushButton(QStringLiteral("当前钢束修改(X)"), prop);
        Button21 = new QPushButton(QStringLiteral("框选钢束修改(&Q)"), prop);
        Button44 = new QPushButton(QStringLiteral("钢束编码唯一性处理(&W)"), prop);
        for (QPushButton* b : {Button17, Button21, Button44})
            pb->addWidget(b);
        pb->addStretch();
        static_cast<QBoxLayout*>(prop->layout())->addLayout(pb);
        connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
        connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
        connect(Button44, &QPushButton::clicked, this, [this] { Button44Click(); });

        QWidget* grid = pages[kPages[11]];
        auto* gb = new QHBoxLayout;
        Button41 = new QPushButton(QStringLiteral("框选钢束属性提取(&P)"), grid);
        Button42 = new QPushButton(QStringLiteral("框选钢束属性修改(&X)"), grid);
        Button43 = new QPushButton(QStringLiteral(" 重线清除(&Q)"), grid);
        for (QPushButton* b : {Button41, Button42, Button43})
            gb->addWidget(b);
        static_cast<QBoxLayout*>(grid->layout())->addLayout(gb);
        connect(Button41, &QPushButton::clicked, this, [this] { Button41Click(); });
        connect(Button42, &QPushButton::clicked, this, [this] { Button42Click(); });
        connect(Button43, &QPushButton::clicked, this, [this] { Button43Click(); });

        Button40 = new QPushButton(QStringLiteral("钢束参数整理(&Z)"), pages[kPages[12]]);
        pages[kPages[12]]->layout()->addWidget(Button40);
        connect(Button40, &QPushButton::clicked, this, [this] { Button40Click(); });
        Button45 = new QPushButton(QStringLiteral("编码自动化(&A)"), pages[kPages[15]]);
        pages[kPages[15]]->layout()->addWidget(Button45);
        connect(Button45, &QPushButton::clicked, this, [this] { Button45Click(); });
    }

    // The parameter pictures, placed on a table page when asked for.
    {
        Panel1 = new QWidget(this);
        auto* pl = new QVBoxLayout(Panel1);
        PageControl2 = new QTabWidget(Panel1);
        for (const char* name : {"腹板束导线参数", "腹板束线元参数", "腹板束起弯角参数"}) {
            const QString title = QString::fromUtf8(name);
            auto* label = new QLabel(PageControl2);
            label->setObjectName(title + QStringLiteral(".svg"));
            label->setFixedSize(360, 180);
            const QPixmap picture(QDir(GetExePath()).filePath(QStringLiteral("bmp/%1.svg").arg(title)));
            if (picture.isNull())
                label->setText(QStringLiteral("缺少图片文件 bmp/%1.svg").arg(title));
            else
                label->setPixmap(picture);
            PageControl2->addTab(label, title);
        }
        pl->addWidget(PageControl2);
        BitBtn1 = new QPushButton(QStringLiteral("关闭图片显示"), Panel1);
        pl->addWidget(BitBtn1, 0, Qt::AlignRight);
        Panel1->hide();
        CheckBox6 = new QCheckBox(QStringLiteral("显示钢束参数"), pages[kPages[12]]);
        pages[kPages[12]]->layout()->addWidget(CheckBox6);
        CheckBox9 = new QCheckBox(QStringLiteral("显示起弯角参数"), pages[kPages[13]]);
        pages[kPages[13]]->layout()->addWidget(CheckBox9);
        connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
        connect(CheckBox9, &QCheckBox::clicked, this, [this] { CheckBox9Click(); });
        connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    }

    PageControl1->setCurrentIndex(0);
    for (const char16_t* t : {u"导线转折点坐标", u"导线转角", u"跨中底板束"})
        ShowPage(QString::fromUtf16(t), false);
    connect(AddCloseHelpRow(this, root), &QPushButton::clicked, this, &QDialog::reject);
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
    SpinEdit9->setValue(int(Key(stored, "sgb=")));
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

void TLeaderLineYylFm::FillFamilyPage(int family)
{
    if (!FamilyEdits.contains(family))
        return;
    const TLine& l = Olines[1];
    for (auto it = FamilyEdits[family].begin(); it != FamilyEdits[family].end(); ++it)
        it.value()->setText(Text(GetLineValue(l, it.key())));
    if (family != 3)
        return;
    IsNotNeedDo = true;
    const int mode = Key(l, "V7=") == 1 ? 1 : 0;
    RadioGroup5->button(mode)->setChecked(true);
    IsNotNeedDo = false;
    const QMap<QString, QLineEdit*>& e = FamilyEdits[3];
    for (const char* k : {"V1=", "V2=", "V3=", "V4=", "V5=", "V6="})
        e[QString::fromLatin1(k)]->setEnabled(mode == 1);
    for (const char* k : {"LH1=", "LH2=", "DH=", "RH2=", "RH1="})
        e[QString::fromLatin1(k)]->setEnabled(mode == 0);
}

void TLeaderLineYylFm::FormInitializeForEdit()
{
    for (const char16_t* t : {u"导线转折点坐标", u"负弯矩束", u"导线转角", u"跨中底板束", u"底板束", u"功能 1"})
        ShowPage(QString::fromUtf16(t), false);
}

void TLeaderLineYylFm::setPrestressedOlinesProperty(TOLines& tendon)
{
    TPsbData d;
    d.kzhiYingLi = StrToFloat(Edit14->text());
    d.sChi = StrToFloat(Edit9->text());
    d.gN = SpinEdit7->value();
    d.kDia = StrToFloat(Edit11->text());
    const int item = ComboBox1->currentIndex();
    d.psbClass = PsbClassOfStrandGradeItem(item < 4 ? item : -1, m_psbClass);
    d.tubeClass = ComboBox4->currentIndex();
    d.zlType = std::max(0, RadioGroup2->checkedId());
    d.HuiSuo = StrToFloat(Edit16->text());
    d.mozu = StrToFloat(Edit5->text());
    d.pianCha = StrToFloat(Edit6->text());
    d.gshD = ComboBox5->currentIndex();
    d.gshuN = SpinEdit6->value();
    d.zlStage = SpinEdit9->value();
    d.psbName = N1->text().trimmed();
    const double pj = StrToFloat(edt1->text());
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
    if (n <= 1 || selectedRowNumber < 1 || selectedRowNumber > n)
        return;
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
    // The first and the last turning point have no corner to round.
    if (col == 3 && (row == 1 || row == lineCount + 1)) {
        leaderLineParaGrid->setCurrentCell(row, 2);
        return;
    }
    selectedRowNumber = row;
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
        ShowSurveyFormModal(fm);
}

void OpenLeaderLineYylFmOnPolyline(const TOLines& guide)
{
    TLeaderLineYylFm fm(HostDialogParent());
    fm.DirectionOlines = guide;
    fm.FormInitializeForEdit();
    ShowSurveyFormModal(fm);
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
            r.ModalResult = ShowSurveyFormModal(fm);
        return r;
    });
}

void UninstallLeaderLineYylEditor()
{
    RemoveDrawingModesPart(kLeaderLinePartName);
    UnregisterObjectEditor(QStringLiteral("TLeaderLineYylFm"));
}

// ---- bottom-slab tendons ------------------------------------------------------------------

double TLeaderLineYylFm::Field(int family, const char* key) const
{
    return StrToFloat(FamilyEdits[family][QString::fromLatin1(key)]->text());
}

void TLeaderLineYylFm::SetField(int family, const char* key, double v)
{
    FamilyEdits[family][QString::fromLatin1(key)]->setText(Text(v));
}

TOLinesSet TLeaderLineYylFm::FramedSegments() const
{
    // The girder is framed by a rectangle beforehand.
    TOLinesSet in{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSetOfUseTypeInRectangles(kGirderSegmentKind, false))
        if (o.size() > 1)
            in.append(o);
    return in;
}

bool TLeaderLineYylFm::BuildBottomSlab(bool topRelative)
{
    TOLines chain;
    TBottomSlabTendonParams p;
    TTopRelativeParams v;
    double spannedTop = 0;
    const bool built = RunFormStep([&] {
        const auto read = [&] {
            p = {Field(3, "LD1="), Field(3, "LH1="), Field(3, "LD2="), Field(3, "LH2="), Field(3, "DH="),
                 Field(3, "RD1="), Field(3, "RH1="), Field(3, "RD2="), Field(3, "RH2=")};
        };
        read();
        v = {Field(3, "V1="), Field(3, "V6="), Field(3, "V2="), Field(3, "V3="), Field(3, "V4="), Field(3, "V5=")};
        const TOLinesSet segs = GetSpannedBottomSegments(copyPsbOlines, FramedSegments(), topRelative);
        if (topRelative) {
            const TBottomSlabTendonParams q = BottomParamsFromTopDepths(segs, p, v);
            SetField(3, "LH1=", q.LH1);
            SetField(3, "LH2=", q.LH2);
            SetField(3, "DH=", q.DH);
            SetField(3, "RH1=", q.RH1);
            SetField(3, "RH2=", q.RH2);
            read();
        }
        TOlinesLimit box;
        for (qsizetype i = 1; i < segs.size(); ++i)
            box.Include(GetOlinesLimit(segs[i]));
        spannedTop = box.MaxX - box.MinX;
        chain = BuildBottomSlabTendonChain(segs, p);
    });
    if (!built)
        return false;
    // The new tendon keeps the record of the one it replaces.
    TPsbData d = copyPsbOlines.size() > 1 ? GetPsbDataOfOlines(copyPsbOlines) : TPsbData();
    if (d.kDia == 0)
        d = TPsbData();
    SetPsbDataOfOlines(chain, d);
    SetBottomSlabTendonKeys(chain, p);
    TLine& l = chain[1];
    const double vs[] = {v.V1, v.V2, v.V3, v.V4, v.V5, v.V6};
    for (int i = 0; i < 6; ++i)
        SetLineValue(l, QStringLiteral("V%1=").arg(i + 1), vs[i]);
    SetLineValue(l, QStringLiteral("V7="), topRelative ? 1 : 0);
    if (topRelative)
        SetLineValue(l, QStringLiteral("V8="), spannedTop - v.V2);
    chain[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(chain);
    return true;
}

bool TLeaderLineYylFm::CreateDiBanGangShu1() { return BuildBottomSlab(false); }

bool TLeaderLineYylFm::CreateDiBanGangShu2() { return BuildBottomSlab(true); }

void TLeaderLineYylFm::Button15Click()
{
    if (RadioGroup5->checkedId() == 1)
        CreateDiBanGangShu2();
    else
        CreateDiBanGangShu1();
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::RadioGroup5Click(int mode)
{
    const QMap<QString, QLineEdit*>& e = FamilyEdits[3];
    for (const char* k : {"V1=", "V2=", "V3=", "V4=", "V5=", "V6=", "LH1=", "LH2=", "DH=", "RH2=", "RH1="})
        e[QString::fromLatin1(k)]->setEnabled(false);
    if (mode == 1) {
        for (const char* k : {"V1=", "V2=", "V3=", "V4=", "V5=", "V6="})
            e[QString::fromLatin1(k)]->setEnabled(true);
        if (!IsNotNeedDo)
            AutoChangeDimension();
    } else {
        for (const char* k : {"LH1=", "LH2=", "DH=", "RH2=", "RH1="})
            e[QString::fromLatin1(k)]->setEnabled(true);
    }
}

void TLeaderLineYylFm::AutoChangeDimension()
{
    RunFormStep([&] {
        const TBottomSlabTendonParams p{Field(3, "LD1="), Field(3, "LH1="), Field(3, "LD2="),
                                        Field(3, "LH2="), Field(3, "DH="),  Field(3, "RD1="),
                                        Field(3, "RH1="), Field(3, "RD2="), Field(3, "RH2=")};
        double crossedTop = 0;
        const TOLinesSet segs = GetSpannedBottomSegments(copyPsbOlines, FramedSegments(), false, &crossedTop);
        const TTopRelativeParams v = TopDepthsFromBottomParams(segs, p, crossedTop);
        SetField(3, "V1=", v.V1);
        SetField(3, "V6=", v.V6);
        SetField(3, "V2=", v.V2);
        SetField(3, "V3=", v.V3);
        SetField(3, "V4=", v.V4);
        SetField(3, "V5=", v.V5);
    });
}

void TLeaderLineYylFm::Button14Click()
{
    TOLines chain;
    double D1 = 0, D2 = 0, LH1 = 0, LH2 = 0, DH = 0, radius = 0;
    if (!RunFormStep([&] {
            D1 = Field(2, "D1=");
            D2 = Field(2, "D2=");
            LH1 = Field(2, "LH1=");
            LH2 = Field(2, "LH2=");
            DH = Field(2, "DH=");
            const TOLinesSet crossed =
                GetSegmentsUnderTendonChord(copyPsbOlines, GetMylinesOlinesSetOfUseType(kGirderSegmentKind));
            chain = BuildMidSpanTendonChain(crossed, D1, D2, LH1, LH2, DH, radius);
        }))
        return;
    // The hidden record fields come from the tendon replaced, the rest from
    // the property page.
    TPsbData d = copyPsbOlines.size() > 1 ? GetPsbDataOfOlines(copyPsbOlines) : TPsbData();
    SetPsbDataOfOlines(chain, d.kDia == 0 ? TPsbData() : d);
    if (!RunFormStep([&] { setPrestressedOlinesProperty(chain); }))
        return;
    TLine& l = chain[1];
    SetLineValue(l, QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(l, QStringLiteral("LH1="), LH1);
    SetLineValue(l, QStringLiteral("LH2="), LH2);
    SetLineValue(l, QStringLiteral("D1="), D1);
    SetLineValue(l, QStringLiteral("D2="), D2);
    SetLineValue(l, QStringLiteral("R="), radius);
    SetLineValue(l, QStringLiteral("DH="), DH);
    SetLineValue(l, QStringLiteral("TYP="), 2);
    SetOlinesLineColor(copyPsbOlines.size() > 1 ? copyPsbOlines[1].LineColor : 255, chain);
    chain[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(chain);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

// ---- web tendons by bend angle ------------------------------------------------------------

TOLinesSet TLeaderLineYylFm::GetSelectedwebPsbOlinesSet()
{
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(copyPsbOlines, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    TOlinesLimit box;
    for (qsizetype i = 1; i < segs.size(); ++i)
        box.Include(GetOlinesLimit(segs[i]));
    if (segs.size() > 1)
        BeamSegTopLine = GetLineFromTwoPoint({box.MinX, box.MaxY}, {box.MaxX, box.MaxY});
    TOLines edited = copyPsbOlines;
    if (edited.size() > 1 && Olines.size() > 1)
        SetLineValue(edited[1], QStringLiteral("TYP="), Key(Olines[1], "TYP="));
    CopyPsbOlinesSet = ::GetSelectedwebPsbOlinesSet(edited, GetMylinesOlinesSetOfUseType(kTendonKind), segs);
    return CopyPsbOlinesSet;
}

namespace {

const char* const kRecordColumns[] = {
    "gN=", "gshuN=", "kDia=", "gshD=", "kzhiYingLi=", "mozu=", "pianCha=", "sChi=", "HuiSuo="};

TOLinesSet OrderedFramedSegments(const TOLines& o)
{
    return GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(o, kGirderSegmentKind));
}

} // namespace

void TLeaderLineYylFm::Button34Click()
{
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    const TOLinesSet segs = OrderedFramedSegments(copyPsbOlines);
    if (segs.size() < 2 || copyPsbOlines.size() < 2)
        return;
    // The anchor's distance from the left end of its segment.
    const TUserDefPoint s = GetLineStartPoint(copyPsbOlines[1]);
    const TLine vertical = GetLineFromTwoPoint({s.X, s.Y - 20}, {s.X, s.Y + 20});
    for (qsizetype i = 1; i < segs.size(); ++i) {
        TPointsSet pts;
        GetLineOlinesCrossPoints(vertical, segs[i], pts);
        if (pts.size() < 2) // element 0 is the placeholder
            continue;
        const double d = RoundToDigits(std::fabs(s.X - GetOlinesLimit(segs[i]).MinX), 3);
        Edit38->setText(d <= 0.6 ? Text(d) : QStringLiteral("0"));
        break;
    }
    StringGrid5->setRowCount(int(group.size()));
    if (group.size() < 2)
        StringGrid5->setRowCount(2);
    for (qsizetype n = 1; n < group.size(); ++n) {
        const TOLines& t = group[n];
        const int row = int(n);
        const TUserDefPoint a = GetLineStartPoint(t[1]), b = GetLineEndPoint(t[1]);
        const TOlinesLimit lim = GetOlinesLimit(t);
        int beginE = 0, endE = 0;
        GetPsbElementScope(beginE, endE, t, segs);
        const TOLines seg = GetBridgeElementOlines(beginE, segs);
        SetCell(StringGrid5, row, 0, QString::number(row));
        SetCell(StringGrid5, row, 1, Text(RoundToDigits(std::atan2(b.Y - a.Y, b.X - a.X) * 180 / M_PI, 1)));
        SetCell(StringGrid5, row, 2, Text(Key(t[1], "R1=")));
        SetCell(StringGrid5, row, 3, Text(Key(t[1], "Z1=")));
        SetCell(StringGrid5, row, 4, Text(RoundToDigits(lim.MaxY - lim.MinY, 3)));
        SetCell(StringGrid5, row, 5, seg.size() > 1 ? Text(Key(seg[1], "sgb=")) : QStringLiteral("0"));
        SetCell(StringGrid5, row, 6, GetLineAngleBracketText(t[1]));
        for (int c = 0; c < 9; ++c)
            SetCell(StringGrid5, row, 7 + c, Text(Key(t[1], kRecordColumns[c])));
    }
}

void TLeaderLineYylFm::Button35Click()
{
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    if ((StringGrid5->rowCount() <= 2 && CellText(StringGrid5, 1, 5).trimmed().isEmpty()) || group.size() < 2) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return;
    }
    const TOLinesSet segs = OrderedFramedSegments(copyPsbOlines);
    if (segs.size() < 2)
        return;
    TOlinesLimit tb;
    for (qsizetype i = 1; i < group.size(); ++i)
        tb.Include(GetOlinesLimit(group[i]));
    const TUserDefPoint Z0{(tb.MinX + tb.MaxX) / 2, tb.MaxY};
    TOlinesLimit sb;
    for (qsizetype i = 1; i < segs.size(); ++i)
        sb.Include(GetOlinesLimit(segs[i]));
    const TLine top = GetLineFromTwoPoint({sb.MinX, sb.MaxY}, {sb.MaxX, sb.MaxY});

    // Every row is read and built before the page changes: a row that
    // gives no tendon leaves the group as it is.
    TOLinesSet built{TOLines()};
    const bool ok = RunFormStep([&] {
        const double horDis = StrToFloat(Edit38->text());
        for (int row = 1; row < StringGrid5->rowCount(); ++row) {
            const double ang = StrToFloat(CellText(StringGrid5, row, 1));
            const double R = StrToFloat(CellText(StringGrid5, row, 2));
            const double topH = StrToFloat(CellText(StringGrid5, row, 3));
            const double Z2 = StrToFloat(CellText(StringGrid5, row, 4));
            const int sgb = StrToInt(CellText(StringGrid5, row, 5).trimmed());
            double rec[9];
            for (int c = 0; c < 9; ++c)
                rec[c] = StrToFloat(CellText(StringGrid5, row, 7 + c));
            const TOLines anchor = GetEleSegOlinesBySegNumber(sgb, Z0, segs);
            // The anchoring segment is found in the order by its number.
            const qsizetype at =
                anchor.size() > 1 ? GetBridgeElementPosition(int(std::trunc(Key(anchor[1], "dyh="))), segs) : 0;
            const TOLinesSet local = GetLocalBeamSegOlinesSet(at, segs);
            TUserDefPoint base;
            TOLines t = GetPsbOlinesByAngle(ang, horDis, topH, R, Z2, local, copyPsbOlines, top.Points[0].Y, base);
            if (t.size() < 2)
                throw TarvolaError(QStringLiteral("第%1行钢束数据不合理，修改不成功").arg(row));
            basePt = base;
            // The tendon keeps the record of the one the row describes.
            if (row < group.size()) {
                const TPsbData d = GetPsbDataOfOlines(group[row]);
                if (d.kDia != 0)
                    SetPsbDataOfOlines(t, d);
            }
            SetLineValue(t[1], QStringLiteral("sgb="), sgb);
            for (int c = 0; c < 9; ++c)
                SetLineValue(t[1], QString::fromLatin1(kRecordColumns[c]), rec[c]);
            SetLineAngleBracketText(t[1], CellText(StringGrid5, row, 6).trimmed());
            built.append(t);
        }
    });
    if (!ok)
        return;
    BeamSegTopLine = top;
    DeleteOlinesSetFromMylines(group);
    AddOlinesSetToMylines(built);
    RedrawBridgeMainWindow();
    accept();
}

namespace {

// The column's last row (the longest tendon) set to the least depth, each
// row above to the row below plus the spacing.
void SpaceColumnFromTheLastRow(QTableWidget* grid, int col, const QLineEdit* least, const QLineEdit* spacing)
{
    const int rows = grid->rowCount();
    if (rows <= 2)
        return;
    RunFormStep([&] {
        const double v = StrToFloat(least->text()), step = StrToFloat(spacing->text());
        SetCell(grid, rows - 1, col, Text(v));
        for (int row = rows - 2; row >= 1; --row)
            SetCell(grid, row, col, Text(StrToFloat(CellText(grid, row + 1, col)) + step));
    });
}

} // namespace

void TLeaderLineYylFm::Button36Click() { SpaceColumnFromTheLastRow(StringGrid5, 3, Edit44, Edit52); }

// ---- negative-moment, bent-up and other tendons --------------------------------------------

namespace {

// The tendon being edited as it lies on the page, else its lead line.
const TOLines& EditedLines(const TOLines& copy, const TOLines& lead) { return copy.size() > 1 ? copy : lead; }

// The record of the edited tendon, or the default record where it has none.
TPsbData KeptPsbData(const TOLines& copy)
{
    TPsbData d = copy.size() > 1 ? GetPsbDataOfOlines(copy) : TPsbData();
    return d.kDia == 0 ? TPsbData() : d;
}

} // namespace

void TLeaderLineYylFm::ReplaceEditedTendon(TOLines chain)
{
    chain[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(chain);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button4Click()
{
    TNegativeMomentTendonParams p;
    double jdX = 0;
    TOLines chain;
    const bool dbPsb = copyPsbOlines.size() > 1 && Key(copyPsbOlines[1], "DBPSB=") == 1;
    if (!RunFormStep([&] {
            p = {Field(1, "Z1="), Field(1, "X1="), Field(1, "X2="), Field(1, "Z2="), Field(1, "R1=")};
            jdX = Field(1, "jdX=");
            const TOLines& edited = EditedLines(copyPsbOlines, Olines);
            if (edited.size() < 2)
                throw TarvolaError(kMsgBottomTendonUnreasonable);
            TLine reference;
            if (dbPsb) {
                reference = Olines.size() > 1 ? Olines[1] : edited[1];
            } else {
                const TOlinesLimit box = GetOlinesLimit(edited);
                reference = GetLineFromTwoPoint({box.MinX, box.MaxY}, {box.MaxX, box.MaxY});
            }
            chain = BuildNegativeMomentTendonChain(reference, Key(edited[1], "Z1="), p);
            setPrestressedOlinesProperty(chain);
        }))
        return;
    TLine& l = chain[1];
    SetLineValue(l, QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(l, QStringLiteral("LineCount="), 0);
    SetLineValue(l, QStringLiteral("Z1="), p.Z1);
    for (const auto& [key, v] : {std::pair{"X1", p.X1}, {"X2", p.X2}, {"Z2", p.Z2}, {"R1", p.R1}}) {
        SetLineValue(l, QString::fromLatin1(key) + QStringLiteral("="), v);
        SetLineValue(l, QString::fromLatin1(key) + QStringLiteral("P="), v);
    }
    SetLineValue(l, QStringLiteral("TYP="), 1);
    SetLineValue(l, QStringLiteral("jdX="), jdX);
    if (dbPsb) {
        // Anchor marks: a vertical of length 1 up from each end of line 1.
        for (const TUserDefPoint& e : {GetLineStartPoint(l), GetLineEndPoint(l)}) {
            TLine v = GetLineFromTwoPoint(e, {e.X, e.Y + 1});
            v.LineGroupUseType = kTendonKind;
            chain.append(v);
        }
        SetLineValue(chain[1], QStringLiteral("DBPSB="), 1);
    }
    SetOlinesLineColor(copyPsbOlines.size() > 1 ? copyPsbOlines[1].LineColor : 255, chain);
    ReplaceEditedTendon(chain);
}

void TLeaderLineYylFm::WriteBentTendon(TOLines& chain, const QMap<QString, double>& keys, int typ)
{
    // The rebuilt tendon keeps the record of the one it replaces.
    SetPsbDataOfOlines(chain, KeptPsbData(copyPsbOlines));
    TLine& l = chain[1];
    SetLineValue(l, QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(l, QStringLiteral("LineCount="), 0);
    for (auto it = keys.begin(); it != keys.end(); ++it)
        SetLineValue(l, it.key(), it.value());
    SetLineValue(l, QStringLiteral("TYP="), typ);
    SetOlinesLineColor(65280, chain);
}

QMap<QString, double> TLeaderLineYylFm::FamilyValues(int family) const
{
    QMap<QString, double> v;
    const QMap<QString, QLineEdit*> edits = FamilyEdits.value(family);
    for (auto it = edits.begin(); it != edits.end(); ++it)
        v[it.key()] = StrToFloat(it.value()->text());
    return v;
}

void TLeaderLineYylFm::Button20Click()
{
    QMap<QString, double> v;
    TOLines chain;
    if (!RunFormStep([&] {
            v = FamilyValues(4);
            const auto k = [&](const char* key) { return v.value(QString::fromLatin1(key)); };
            const TOLinesSet segs = GetSegmentsCrossedByTendon(EditedLines(copyPsbOlines, Olines), FramedSegments());
            chain = BuildBentUpTendonChain(
                segs, {k("LW1="), k("LH1="), k("LW2="), k("LH2="), k("midW="), k("RW1="), k("RH1="), k("R=")});
        }))
        return;
    WriteBentTendon(chain, v, 4);
    ReplaceEditedTendon(chain);
}

void TLeaderLineYylFm::Button22Click()
{
    QMap<QString, double> v;
    TOLines chain;
    if (!RunFormStep([&] {
            v = FamilyValues(5);
            const auto k = [&](const char* key) { return v.value(QString::fromLatin1(key)); };
            const TOLinesSet segs = GetSegmentsUnderTendonTopChord(EditedLines(copyPsbOlines, Olines),
                                                                   GetMylinesOlinesSetOfUseType(kGirderSegmentKind));
            chain = BuildOtherTendonChain(segs, {k("LW1="), k("LH1="), k("LW2="), k("LH2="), k("midW="), k("RW1="),
                                                 k("RH1="), k("R="), k("R1=")});
        }))
        return;
    WriteBentTendon(chain, v, 5);
    ReplaceEditedTendon(chain);
}

// ---- tendon tables -----------------------------------------------------------------------------

void TLeaderLineYylFm::Button24Click()
{
    TOLinesSet segs;
    ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), segs);
    if (segs.size() < 2) {
        ShowMessageBox(QStringLiteral("无单元节段对象，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet ordered = GetArrangedEleOlinesSet(segs);
    ShowTextReport(GetLeadLineTableOfTendon(copyPsbOlines, GetLineStartPoint(ordered[1][1])), this);
}

void TLeaderLineYylFm::Button5Click()
{
    QStringList lines;
    psbQuxianYaosuShow(lines, copyPsbOlines);
    ShowTextReport(lines, this);
}

void TLeaderLineYylFm::Button48Click()
{
    QStringList lines;
    PsbPropertyShow(lines, copyPsbOlines, 0, 0);
    ShowTextReport(lines, this);
}

// ---- tendon drawings ---------------------------------------------------------------------------

namespace {

// The tendons a drawing command acts on: those of the frame around the
// edited object, or only the edited one.
TOLinesSet DrawnTendons(const TOLines& edited, bool currentOnly)
{
    if (currentOnly)
        return edited.size() > 1 ? TOLinesSet{TOLines(), edited} : TOLinesSet{TOLines()};
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kTendonKind);
    if (s.isEmpty())
        s.append(TOLines());
    return s;
}

} // namespace

namespace {

// The single-line objects of kinds 30 and 31 in the frame around the edited object.
TOLinesSet FramedPlainLines(const TOLines& edited)
{
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kCompoundLineKind);
    if (s.isEmpty())
        s.append(TOLines());
    const TOLinesSet polys = GetOlinesSetOfUseTypeInFrame(edited, kPolyLineKind);
    s.append(polys.mid(1));
    return s;
}

// The page's tendons `from` replaced by `to`.
void ReplaceTendons(const TOLinesSet& from, const TOLinesSet& to)
{
    for (qsizetype i = 1; i < from.size(); ++i)
        if (from[i].size() > 1)
            DeleteMylinesOlinesOfLine(from[i][1]);
    AddOlinesSetToMylines(to);
}

} // namespace

// ---- batch edits ------------------------------------------------------------------------------

void TLeaderLineYylFm::ComboBox7Change()
{
    const bool strand = ComboBox7->currentIndex() == 12;
    Label7->setVisible(!strand);
    Edit7->setVisible(!strand);
    Label28->setVisible(strand);
    ComboBox9->setVisible(strand);
}

void TLeaderLineYylFm::Button26Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    const int item = ComboBox7->currentIndex();
    double v = 0;
    if (!RunFormStep([&] { v = item == 12 ? ComboBox9->currentIndex() : StrToFloat(Edit7->text()); }))
        return;
    TOLinesSet changed = group;
    for (qsizetype i = 1; i < changed.size(); ++i)
        SetTendonParameter(changed[i], item, v);
    ReplaceTendons(group, changed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::ComboBox12Click()
{
    const int item = ComboBox12->currentIndex();
    for (QWidget* w : std::initializer_list<QWidget*>{Edit8, Edit28, Button16})
        w->setEnabled(item != 3);
    if (item == 3) {
        Edit8->clear();
        Edit28->clear();
        return;
    }
    Edit8->setText(item == 2 ? QStringLiteral("1") : QStringLiteral("0.2"));
    Edit28->setText(item == 2 ? QStringLiteral("1") : QStringLiteral("0.18"));
}

void TLeaderLineYylFm::Button8Click()
{
    TOLinesSet ordered = GetArrangedPsbOlinesSetFromDownToTop(DrawnTendons(copyPsbOlines, false));
    if (!CheckBox3->isChecked())
        std::reverse(ordered.begin() + 1, ordered.end());
    TOLinesSet changed;
    QList<int> which;
    if (!RunFormStep([&] {
            changed = ApplyTendonValueList(ordered, RichEdit1->toPlainText().split(QLatin1Char('\n')),
                                           ComboBox12->currentIndex(), &which);
        }))
        return;
    // Tendons beyond the last value stay as they are.
    TOLinesSet replaced{TOLines()};
    for (int k : which)
        replaced.append(ordered[k]);
    ReplaceTendons(replaced, changed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button27Click()
{
    const QString name = Edit29->text().trimmed();
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    for (qsizetype i = 1; i < group.size(); ++i)
        if (group[i].size() > 1 && GetLineAngleBracketText(group[i][1]) == name)
            DeleteMylinesOlinesOfLine(group[i][1]);
    RedrawBridgeMainWindow();
    accept();
}

// ---- batch tools ------------------------------------------------------------------------------

void TLeaderLineYylFm::btn2Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    TOLinesSet plain{TOLines()}, dbPsb{TOLines()};
    for (qsizetype i = 1; i < group.size(); ++i)
        (group[i].size() > 1 && Key(group[i][1], "DBPSB=") == 1 ? dbPsb : plain).append(group[i]);
    const int v = SpinEdit3->value();
    if (plain.size() < 2) {
        if (copyPsbOlines.size() < 2)
            return;
        TOLines t = copyPsbOlines;
        SetLineValue(t[1], QStringLiteral("sgb="), v);
        ReplaceTendons({TOLines(), copyPsbOlines}, {TOLines(), t});
    } else {
        for (const TOLinesSet* part : {&plain, &dbPsb})
            if (part->size() > 1)
                ReplaceTendons(*part, NumberTendonConstructionSteps(*part, v, CheckBox5->isChecked()));
    }
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button16Click()
{
    const int n = int(DrawnTendons(copyPsbOlines, false).size()) - 1;
    const int item = ComboBox12->currentIndex();
    QStringList values;
    if (!RunFormStep([&] {
            values = item == 3 ? QStringList()
                               : BuildTendonValueList(n, item, StrToFloat(Edit8->text()),
                                                      item == 2 ? 1 : StrToFloat(Edit28->text()));
        }))
        return;
    QFont f = RichEdit1->font();
    f.setPointSize(8);
    RichEdit1->setFont(f);
    RichEdit1->setPlainText(values.join(QLatin1Char('\n')));
}

void TLeaderLineYylFm::Button17Click()
{
    if (copyPsbOlines.size() < 2)
        return;
    TOLines t = copyPsbOlines;
    if (!RunFormStep([&] {
            const double h = StrToFloat(Edit20->text());
            setPrestressedOlinesProperty(t);
            SetLineValue(t[1], QStringLiteral("sgb="), SpinEdit9->value());
            SetLineValue(t[1], QStringLiteral("DisH="), h);
            SetLineValue(t[1], QStringLiteral("DingW="), rb3->isChecked() ? 0 : 1);
        }))
        return;
    ReplaceMylinesOlinesOfLine(copyPsbOlines[1], t);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button21Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    TOLinesSet changed = group;
    if (!RunFormStep([&] {
            const double h = StrToFloat(Edit20->text());
            for (qsizetype i = 1; i < changed.size(); ++i) {
                TOLines& t = changed[i];
                if (t.size() < 2)
                    continue;
                // The page's tendon data only: each tendon keeps its own
                // name, stage and colour.
                const TPsbData own = GetPsbDataOfOlines(t);
                const TColor colour = t[1].LineColor;
                setPrestressedOlinesProperty(t);
                TPsbData d = GetPsbDataOfOlines(t);
                d.psbName = own.psbName;
                d.zlStage = own.zlStage;
                SetPsbDataOfOlines(t, d);
                SetOlinesLineColor(colour, t);
                SetLineValue(t[1], QStringLiteral("DisH="), h);
                SetLineValue(t[1], QStringLiteral("DingW="), rb3->isChecked() ? 0 : 1);
            }
        }))
        return;
    for (qsizetype i = 1; i < group.size(); ++i)
        if (group[i].size() > 1)
            ReplaceMylinesOlinesOfLine(group[i][1], changed[i]);
    RedrawBridgeMainWindow();
    accept();
}

namespace {

// Columns 2.. of the tendon data table and the record keys they show.
const char* const kDataTableKeys[] = {
    "gN=", "gshuN=", "kDia=", "gshD=", "kzhiYingLi=", "mozu=", "pianCha=", "sChi=", "HuiSuo=", "psbClass="};

} // namespace

void TLeaderLineYylFm::Button41Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    StringGrid7->setRowCount(int(group.size()));
    for (qsizetype i = 1; i < group.size(); ++i) {
        const int row = int(i);
        StringGrid7->setItem(row, 0, new QTableWidgetItem(QString::number(row)));
        if (group[i].size() < 2)
            continue;
        const TLine& l = group[i][1];
        StringGrid7->setItem(row, 1, new QTableWidgetItem(GetLineAngleBracketText(l)));
        for (int c = 0; c < 10; ++c)
            StringGrid7->setItem(row, c + 2, new QTableWidgetItem(FloatToStr(Key(l, kDataTableKeys[c]))));
    }
}

void TLeaderLineYylFm::Button42Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    TOLinesSet changed = group;
    if (!RunFormStep([&] {
            for (qsizetype i = 1; i < changed.size(); ++i) {
                if (changed[i].size() < 2)
                    continue;
                auto cell = [&](int c) {
                    const QTableWidgetItem* it =
                        int(i) < StringGrid7->rowCount() ? StringGrid7->item(int(i), c) : nullptr;
                    return it ? it->text() : QString();
                };
                TLine& l = changed[i][1];
                for (int c = 0; c < 10; ++c)
                    SetLineValue(l, QString::fromLatin1(kDataTableKeys[c]), StrToFloat(cell(c + 2)));
                SetLineAngleBracketText(l, cell(1));
            }
        }))
        return;
    ReplaceTendons(group, changed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button43Click()
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, false);
    ReplaceTendons(group, DeleteRepeatedOlinesFromSet(group));
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button44Click()
{
    const TOLinesSet usable = GetMylinesOlinesSetOfUseTypeWithFlag(kTendonKind, QStringLiteral("CanUse="));
    TOLinesSet unique = DeleteRepeatedOlinesFromSet(usable);
    const bool renamed = MakeOlinesNamesUnique(unique) != 0;
    DeleteOlinesSetFromMylines(usable);
    if (renamed)
        ShowMessageBox(QStringLiteral("有钢束编码重名，现已处理,"), MB_OK | MB_ICONWARNING);
    AddOlinesSetToMylines(unique);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button45Click()
{
    const TOLinesSet group = GetSelectedBottomPsbOlinesSet();
    if (group.size() < 2)
        return;
    RemoveOlinesSetFromMylines(group);
    AddOlinesSetToMylines(GetArrangedPsbOlinesSetFromShortToLong(group));
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button40Click()
{
    GetModifiedPsbOlinesSet(GetMylinesOlinesSetOfUseType(kTendonKind));
    RedrawBridgeMainWindow();
    accept();
}

namespace {

// The framed tendons, or after the user agreed every tendon of the page when
// the frame holds none; empty when the user declined.
TOLinesSet FramedOrAllTendons(const TOLines& edited, const QString& action)
{
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(edited, kTendonKind);
    if (s.size() > 1)
        return s;
    if (ShowMessageBox(QStringLiteral("框选范围内没有预应力钢束，是否%1当前页面的全部预应力钢束？").arg(action),
                       MB_YESNO | MB_ICONQUESTION) != IDYES)
        return {};
    return GetMylinesOlinesSetOfUseType(kTendonKind);
}

} // namespace

void TLeaderLineYylFm::Button46Click()
{
    const TOLinesSet group = FramedOrAllTendons(copyPsbOlines, QStringLiteral("选择"));
    if (group.size() < 2)
        return;
    TOLinesSet selected = group;
    SetOlinesSetSelected(true, selected);
    ReplaceTendons(group, selected);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->Line22, QStringLiteral("UnClear="), 1);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button10Click()
{
    const TOLinesSet group = FramedOrAllTendons(copyPsbOlines, QStringLiteral("删除"));
    if (group.size() < 2)
        return;
    DeleteOlinesSetFromMylines(group);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Buttont222Click()
{
    TOLinesSet group;
    TOLinesSet placed;
    if (!RunFormStep([&] {
            if (CheckBox2->isChecked()) {
                TOLines t = copyPsbOlines;
                if (t.size() < 2)
                    return;
                SetLineValue(t[1], QStringLiteral("sgb="), SpinEdit9->value());
                SetLineValue(t[1], QStringLiteral("DisH="), StrToFloat(Edit20->text()));
                SetLineValue(t[1], QStringLiteral("DingW="), rb3->isChecked() ? 0 : 1);
                group = {TOLines(), t};
            } else {
                group = GetArrangedPsbOlinesSetFromDownToTop(DrawnTendons(copyPsbOlines, false));
            }
            const TLine v = GetReferenceVerticalLine(FramedPlainLines(copyPsbOlines), kMsgPositionNoVertical);
            TOLinesSet segs;
            ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), segs);
            placed = PositionTendons(group, v, segs.size() > 1 ? MergeOlinesSetToOlines(segs) : TOLines());
        }))
        return;
    if (placed.size() < 2)
        return;
    // The placed tendons take the place of those they were made from.
    if (CheckBox2->isChecked())
        ReplaceTendons({TOLines(), copyPsbOlines}, placed);
    else
        ReplaceTendons(group, placed);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::btn5Click(int tag)
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, CheckBox2->isChecked());
    TOLinesSet moved;
    if (!RunFormStep([&] {
            const TLine v = GetReferenceVerticalLine(FramedPlainLines(copyPsbOlines), kMsgAlignNoVertical);
            moved = AlignTendons(GetArrangedPsbOlinesSetFromDownToTop(group), v, tag);
        }))
        return;
    if (tag == 300)
        AddOlinesSetToMylines(moved);
    else
        ReplaceTendons(group, moved);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::btn9Click() { CutTendonEnds(Edit25, true); }

void TLeaderLineYylFm::btn10Click() { CutTendonEnds(Edit26, false); }

void TLeaderLineYylFm::CutTendonEnds(const QLineEdit* distance, bool left)
{
    const TOLinesSet group = DrawnTendons(copyPsbOlines, CheckBox4->isChecked());
    TOLinesSet cut;
    if (!RunFormStep([&] { cut = CutTendons(group, StrToFloat(distance->text()), left); }))
        return;
    ReplaceTendons(group, cut);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button7Click()
{
    const TOLinesSet tendons =
        GetArrangedPsbOlinesSetFromDownToTop(DrawnTendons(copyPsbOlines, CheckBox2->isChecked()));
    if (tendons.size() < 2)
        return;
    const double px = ViewerLengthToUser(1);
    // Every tendon's shapes first: a radius that does not fit changes nothing.
    QList<TTendonShapes> shapes;
    if (!RunFormStep([&] {
            for (qsizetype i = 1; i < tendons.size(); ++i)
                shapes.append(GetTendonShapes(tendons[i]));
        }))
        return;
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        copyPsbOlines = shapes[i - 1].chain;
        DeleteMylinesOlinesOfLine(tendons[i][1]);
        AppendOlinesToMylines(shapes[i - 1].lead);
        AppendOlinesToMylines(shapes[i - 1].chain);
        const TOLinesSet dims = GetTendonDimensionsAlong(shapes[i - 1], px);
        for (qsizetype k = 1; k < dims.size(); ++k)
            AppendOlinesToMylines(dims[k]);
    }
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button13Click()
{
    TOLinesSet tendons = DrawnTendons(copyPsbOlines, CheckBox2->isChecked());
    if (tendons.size() < 2)
        tendons = DrawnTendons(copyPsbOlines, true);
    const double px = ViewerLengthToUser(1);
    TOLinesSet dims{TOLines()};
    if (!RunFormStep([&] {
            for (qsizetype i = 1; i < tendons.size(); ++i) {
                const TOLinesSet d = GetTendonProjectionDimensions(GetTendonShapes(tendons[i]).chain, px);
                dims.append(d.mid(1));
            }
        }))
        return;
    AddOlinesSetToMylines(dims);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button25Click()
{
    TOLinesSet own{TOLines()};
    own.append(GetMylinesOlinesSetWhere([](const TLine&) { return true; }).mid(1));
    TOLinesSet made{TOLines()};
    for (qsizetype i = 1; i < own.size(); ++i)
        if (IsTendonDrawingObject(own[i]))
            made.append(own[i]);
    if (made.size() > 1)
        DeleteOlinesSetFromMylines(made);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button18Click()
{
    if (copyPsbOlines.size() < 2)
        return;
    TOLines diagram;
    if (!RunFormStep([&] {
            const double d = StrToFloat(Edit10->text());
            const TOLines chain = GetTendonShapes(copyPsbOlines).chain;
            TOLinesSet axes;
            ExtractOlinesSetByUseTypeFromActivePage(kAxesKind, QString(), axes);
            TUserDefPoint origin;
            TOLines newAxes;
            if (axes.size() == 2 && axes[1].size() > 1) {
                origin = GetLineStartPoint(axes[1][1]);
            } else {
                origin = GetLineStartPoint(chain[1]);
                TOLinesSet sized;
                ExtractOlinesSetByUseTypeFromActivePage(1930, QString(), sized);
                const TLine left = GetOlinesLeftLine(sized.size() == 2 ? sized[1] : chain);
                newAxes = CreateLocalAxisOlines(origin, 3 * GetLineLength(left), ViewerLengthToUser(6));
            }
            diagram = CreateTendonCoordinateDiagram(chain, origin, d);
            if (newAxes.size() > 1)
                AppendOlinesToMylines(newAxes);
        }))
        return;
    if (diagram.size() > 1)
        AppendOlinesToMylines(diagram);
    // The diagram's coordinate labels are drawn 13 px high.
    DrawContext().FontShowMode.Size = ViewerLengthToUser(13);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button19Click()
{
    const TOLinesSet source = DrawnTendons(copyPsbOlines, false);
    if (source.size() < 2)
        return;
    const TTendonSpread spread = SpreadTendons(source, RadioGroup11->checkedId() != 1,
                                               std::max(0, RadioGroup4->checkedId()), ViewerLengthToUser(1));
    if (spread.tendons.size() < 2)
        return;
    AppendOlinesToMylines(spread.frame);
    AppendOlinesToMylines(spread.baseLine);
    if (!CheckBox7->isChecked())
        DeleteOlinesSetFromMylines(source);
    AddOlinesSetToMylines(spread.tendons);
    RedrawBridgeMainWindow();
    accept();
}

// ---- rebar variant ---------------------------------------------------------------------------

namespace {

QString Rounded4(double v) { return FloatToStr(RoundToDigits(v, 4)); }

} // namespace

bool TLeaderLineYylFm::GangJinFormInitialize()
{
    for (const QString& t : kPages)
        ShowPage(t, false);
    for (const char16_t* t : {u"钢筋属性", u"功能 1", u"腹板束导线参数、线元参数批量修改I"})
        ShowPage(QString::fromUtf16(t), true);
    PageControl1->setCurrentIndex(int(kPages.indexOf(QStringLiteral("钢筋属性"))));
    const TOLines opened = copyPsbOlines;
    if (opened.size() < 2)
        return true;
    const TGjData d = GetGjDataOfOlines(opened);
    copyGjOlines = opened;
    Edit13->setText(Rounded4(GetLineLength(opened[1])));
    Edit1->setText(Rounded4(GetLineLength(opened.last())));
    GjOlines = RebuildGjOlines(opened);
    setWindowTitle(QStringLiteral("普通钢筋对象"));
    CheckBox1->setChecked(Key(opened[1], "showSegLength=") == 1);
    Edit22->setText(d.numbering);
    ComboBox2->setCurrentIndex(std::clamp(int(std::trunc(d.gjClass)), 0, ComboBox2->count() - 1));
    const int item = ComboBox3->findText(FloatToStr(RoundToDigits(d.gjD * 1000, 6)));
    if (item >= 0)
        ComboBox3->setCurrentIndex(item);
    SpinEdit2->setValue(int(std::trunc(d.gjCount)));
    Edit2->setText(FloatToStr(d.dl));
    const bool oneStraight = opened.size() == 2 && !IsCurvedLine(opened[1]);
    if (oneStraight) {
        Edit13->setText(QStringLiteral("0"));
        Edit1->setText(QStringLiteral("0"));
    }
    const bool stirrup = IsSingleClosedOlines(GjOlines);
    Label18->setVisible(!stirrup);
    Edit1->setVisible(!stirrup);
    Label13->setText(stirrup ? QStringLiteral("箍筋弯钩长度") : QStringLiteral("首段钢筋长度："));
    if (stirrup) {
        double hook = d.GuJinExtL;
        if (hook == 0 && GjOlines.size() > 2)
            hook = CeilToFiveCm(5, d.gjD);
        Edit13->setText(FloatToStr(hook));
    }
    isNeedChange = true;
    RadioGroup3->button(Key(opened[1], "LineCount=") < 1 ? 0 : 1)->setChecked(true);
    if (GjOlines.size() < 2)
        return true;
    baseLine = GjOlines[1];
    basePt = GetLineStartPoint(GjOlines[1]);
    const int n = int(GjOlines.size() - 1);
    turnPointCount = n + 1;
    StringGrid1->setRowCount(n + 1);
    for (int i = 1; i <= n; ++i) {
        const TUserDefPoint a = GetLineStartPoint(GjOlines[i]), b = GetLineEndPoint(GjOlines[i]);
        SetCell(StringGrid1, i, 0, QString::number(i));
        SetCell(StringGrid1, i, 1, Rounded4(b.X - a.X));
        SetCell(StringGrid1, i, 2, Rounded4(b.Y - a.Y));
        SetCell(StringGrid1, i, 3, Rounded4(Key(GjOlines[i], "r2=")));
        SetCell(StringGrid1, i, 4, QString());
    }
    const int m = int(std::round(Key(opened[1], "mN=")));
    for (int k = 1; k <= m && k <= n; ++k)
        SetCell(StringGrid1, k, 4, FloatToStr(GetLineValue(opened[1], QStringLiteral("L%1=").arg(k))));
    return true;
}

void TLeaderLineYylFm::Button23Click()
{
    TOLines bar;
    // Everything is read and built before the opened bar leaves the page.
    if (!RunFormStep([&] {
            TGjData d;
            InitGjData(d);
            d.gjClass = ComboBox2->currentIndex();
            d.gjD = StrToFloat(ComboBox3->currentText()) / 1000;
            d.numbering = Edit22->text().trimmed();
            d.gjCount = SpinEdit2->value();
            d.showSegLength = CheckBox1->isChecked() ? 1 : 0;
            d.dl = StrToFloat(Edit2->text().trimmed());
            QList<TRebarRow> rows;
            for (int i = 1; i < StringGrid1->rowCount(); ++i)
                rows.append({CellValue(StringGrid1, i, 1), CellValue(StringGrid1, i, 2), CellValue(StringGrid1, i, 3),
                             CellValue(StringGrid1, i, 4)});
            bar = BuildRebarOfRows(basePt, rows, d, StrToFloat(Edit13->text().trimmed()),
                                   StrToFloat(Edit1->text().trimmed()));
        }))
        return;
    bar[0] = Line0;
    if (copyPsbOlines.size() > 1)
        DeleteMylinesOlinesOfLine(copyPsbOlines[1]);
    AppendOlinesToMylines(bar);
    const TGjData d = GetGjDataOfOlines(bar);
    // Marks whose leader starts on the bar as opened follow the new bar.
    for (const TOLines& mark : GetMylinesOlinesSetOfUseType(kGjSymbolMarkKind)) {
        if (mark.size() < 3 || copyGjOlines.size() < 2 || !IsPointOnOlines(GetLineStartPoint(mark[2]), copyGjOlines))
            continue;
        TOLines m = mark;
        DeleteMylinesOlinesOfLine(mark[1]);
        SetGjDataOfOlines(m, d);
        SetLineValue(m[1], QStringLiteral("length="), d.length);
        SetLineValue(m[1], QStringLiteral("needShow="), 1);
        SetOlinesLineColor(16711680, m);
        SetOlinesUseTypeExceptTextAndArrow(kGjSymbolMarkKind, m);
        AppendOlinesToMylines(m);
    }
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button9Click()
{
    double L = 0;
    for (qsizetype i = 1; i < copyPsbOlines.size(); ++i)
        L += GetLineLength(copyPsbOlines[i]);
    const double d = StrToFloat(ComboBox3->currentText()) / 10; // cm
    const double A = RoundToDigits(d * d * std::numbers::pi / 4, 3);
    const double W = L * A / 100 / 100 * kGjUnitWeight;
    const int n = SpinEdit2->value();
    const auto num = [](double v) { return FloatToStr(RoundToDigits(v, 3)); };
    ShowTextReport({QStringLiteral("单根钢筋截面面积(cm2):") + num(A), QStringLiteral("单根钢筋长(m):") + num(L),
                    QStringLiteral("单根钢筋重(Kn):") + num(W), QStringLiteral("钢筋总长(m):") + num(L * n),
                    QStringLiteral("钢筋总重(Kn):") + num(n * W)},
                   this);
}

// ---- grid exchange with spreadsheets -------------------------------------------------------------

namespace {

// The lines of a block copied out of a spreadsheet, split at tabs; lines
// that hold nothing are left out.
QList<QStringList> SpreadsheetRows(const QString& text)
{
    QList<QStringList> rows;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (!fields.join(QString()).trimmed().isEmpty())
            rows.append(fields);
    }
    return rows;
}

QString ClipboardText()
{
    const QClipboard* c = QGuiApplication::clipboard();
    return c ? c->text() : QString();
}

} // namespace

bool TLeaderLineYylFm::PasteRowsIntoGrid(QTableWidget* grid, const QString& text, bool needTwo)
{
    const QList<QStringList> rows = SpreadsheetRows(text);
    if (rows.isEmpty() || (needTwo && rows.size() < 2))
        return false;
    if (grid == StringGrid2) {
        // The second line tells the layout: five numbers the lead-line table.
        const bool leadLine = rows.size() > 1 ? rows[1].size() == 5 : rows[0].size() == 5;
        PsbDataType = leadLine ? 1 : 2;
        const QStringList headings =
            leadLine
                ? QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("H0"),
                              QStringLiteral("X2"),   QStringLiteral("H1"), QStringLiteral("R")}
                : QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("x2"), QStringLiteral("X3"),
                              QStringLiteral("H1"),   QStringLiteral("H2"), QStringLiteral("R"),  QStringLiteral("H0")};
        grid->setColumnCount(int(headings.size()));
        for (int c = 0; c < headings.size(); ++c)
            SetCell(grid, 0, c, headings[c]);
    }
    grid->setRowCount(int(rows.size()) + 1);
    for (qsizetype k = 0; k < rows.size(); ++k) {
        const int r = int(k) + 1;
        SetCell(grid, r, 0, QString::number(r));
        for (qsizetype f = 0; f < rows[k].size() && f + 1 < grid->columnCount(); ++f)
            if (!rows[k][f].trimmed().isEmpty())
                SetCell(grid, r, int(f) + 1, rows[k][f].trimmed());
    }
    return true;
}

bool TLeaderLineYylFm::PasteColumnIntoGrid(QTableWidget* grid, const QString& text)
{
    const int col = grid->currentColumn();
    if (col < 0)
        return false;
    const QList<QStringList> rows = SpreadsheetRows(text);
    if (rows.isEmpty())
        return false;
    for (int r = 1; r < grid->rowCount(); ++r) {
        const QString v = r - 1 < rows.size() ? rows[r - 1].value(0).trimmed() : QString();
        SetCell(grid, r, col, v.isEmpty() ? QStringLiteral("0") : v);
    }
    return true;
}

void TLeaderLineYylFm::ExportGridToExcel(const QTableWidget* grid)
{
    TStringGridData g(grid->columnCount(), grid->rowCount());
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            g.SetCells(c, r, CellText(grid, r, c));
    RunFormStep([&] { ShowStringGridInExcelFromCol1(g); });
}

void TLeaderLineYylFm::EXCELLI1Click() { PasteRowsIntoGrid(StringGrid2, ClipboardText(), true); }
void TLeaderLineYylFm::EXCELLI2Click() { PasteColumnIntoGrid(StringGrid2, ClipboardText()); }
void TLeaderLineYylFm::EXCELLI3Click() { PasteRowsIntoGrid(StringGrid5, ClipboardText(), true); }
void TLeaderLineYylFm::EXCELLI4Click() { PasteColumnIntoGrid(StringGrid5, ClipboardText()); }
void TLeaderLineYylFm::EXCELLI5Click() { PasteRowsIntoGrid(StringGrid6, ClipboardText(), true); }
void TLeaderLineYylFm::EXCELLI6Click() { PasteRowsIntoGrid(StringGrid7, ClipboardText(), false); }
void TLeaderLineYylFm::EXCELLL1Click() { PasteColumnIntoGrid(StringGrid6, ClipboardText()); }
void TLeaderLineYylFm::EXCELLO1Click() { ExportGridToExcel(StringGrid2); }
void TLeaderLineYylFm::EXCELLO2Click() { ExportGridToExcel(StringGrid5); }
void TLeaderLineYylFm::EXCELLO3Click() { ExportGridToExcel(StringGrid6); }
void TLeaderLineYylFm::EXCELLO4Click() { ExportGridToExcel(StringGrid7); }

// ---- the web tendon table ---------------------------------------------------------------------

namespace {

// The girder top over the tendons: the top of the box of the segments framed
// with the first tendon, or of all segments of the page.
double GirderTopY(const TOLines& first)
{
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(first, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    TOlinesLimit b;
    for (qsizetype i = 1; i < segs.size(); ++i)
        b.Include(GetOlinesLimit(segs[i]));
    return b.MaxY;
}

bool NeedsNormalForm(const TOLines& t)
{
    if (t.size() < 2 || Key(t[1], "TYP=") != 0 || Key(t[1], "DBPSB=") != 0)
        return false;
    TOLines copy = t;
    return GetPsbOlinesType(copy) == 1;
}

} // namespace

bool TLeaderLineYylFm::IsNeedModifyPsbOlinesSet()
{
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind).mid(1))
        if (NeedsNormalForm(t))
            return false;
    return true;
}

TOLinesSet TLeaderLineYylFm::GetModifiedPsbOlinesSet(const TOLinesSet& set)
{
    TOLinesSet out = set;
    TOLinesSet old{TOLines()};
    for (qsizetype i = 1; i < out.size(); ++i) {
        TOLines& t = out[i];
        if (t.size() < 2 || Key(t[1], "DBPSB=") == 1)
            continue;
        TOLines copy = t;
        const bool web = Key(t[1], "TYP=") == 1 || (Key(t[1], "TYP=") == 0 && GetPsbOlinesType(copy) == 1);
        if (!web)
            continue;
        old.append(t);
        t = GetNormalFormWebTendon(t, GirderTopY(t));
    }
    DeleteOlinesSetFromMylines(set);
    AddOlinesSetToMylines(out);
    return out;
}

void TLeaderLineYylFm::Button29Click(int tag)
{
    if (!IsNeedModifyPsbOlinesSet()) {
        ShowMessageBox(QStringLiteral("请进行钢束规范化整理后，再进行操作此按钮"));
        GetModifiedPsbOlinesSet(GetMylinesOlinesSetOfUseType(kTendonKind));
        RedrawBridgeMainWindow();
        accept();
        return;
    }
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    const bool elements = tag == 100;
    PsbDataType = elements ? 2 : 1;
    const QStringList headings =
        elements ? QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("x2"), QStringLiteral("X3"),
                               QStringLiteral("H1"),   QStringLiteral("H"),  QStringLiteral("R"),  QStringLiteral("H0")}
                 : QStringList{QStringLiteral("序号"), QStringLiteral("X1"), QStringLiteral("H0"),
                               QStringLiteral("X2"),   QStringLiteral("H"),  QStringLiteral("R")};
    StringGrid2->setColumnCount(int(headings.size()));
    StringGrid2->setRowCount(std::max<int>(int(group.size()), 2));
    for (int c = 0; c < headings.size(); ++c)
        SetCell(StringGrid2, 0, c, headings[c]);
    for (qsizetype n = 1; n < group.size(); ++n) {
        const TLine& l = group[n][1];
        const int row = int(n);
        SetCell(StringGrid2, row, 0, QString::number(row));
        QList<double> v;
        if (elements) {
            const TWebTendonElementParams e = MeasureWebTendonElementParams(group[n]);
            v = {e.X1, e.x2, e.X3, e.H1, e.H, e.R, e.H0};
        } else {
            v = {Key(l, "X1="), Key(l, "Z1="), Key(l, "X2="), Key(l, "Z2="), Key(l, "R1=")};
        }
        for (qsizetype c = 0; c < v.size(); ++c)
            SetCell(StringGrid2, row, int(c) + 1, Text(v[c]));
    }
}

void TLeaderLineYylFm::Button30Click()
{
    const TOLinesSet group = GetSelectedwebPsbOlinesSet();
    if (group.size() < 2 || (StringGrid2->rowCount() <= 2 && CellText(StringGrid2, 1, 1).trimmed().isEmpty())) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return;
    }
    const double topY = BeamSegTopLine.Points[0].Y;
    // Every row is read and built, each on the tendon it was listed for,
    // before the page changes; a row without its tendon or one that gives
    // none leaves the group as it is.
    TOLinesSet built{TOLines()}, replaced{TOLines()};
    const bool ok = RunFormStep([&] {
        for (int row = 1; row < StringGrid2->rowCount(); ++row) {
            if (row >= group.size())
                throw TarvolaError(QStringLiteral("第%1行没有对应的钢束，修改不成功").arg(row));
            const TOLines& tpl = group[row];
            double v[7] = {};
            const int n = PsbDataType == 2 ? 7 : 5;
            for (int c = 0; c < n; ++c)
                v[c] = StrToFloat(CellText(StringGrid2, row, c + 1).trimmed());
            TOLines t;
            if (PsbDataType == 2) {
                const double h1 = CheckBox8->isChecked() ? v[4] - std::tan(v[3] * M_PI / 180) * v[2] : v[3];
                t = CreateWebPsbOlinesII(tpl, topY, v[0], v[1], v[2], h1, v[4], v[5], v[6]);
            } else {
                t = CreateWebPsbOlines(tpl, topY, v[1], v[0], v[3], v[2], v[4]);
            }
            if (t.size() < 2)
                throw TarvolaError(QStringLiteral("第%1行钢束数据不合理，修改不成功").arg(row));
            SetLineValue(t[1], QStringLiteral("TYP="), 1);
            const TPsbData d = GetPsbDataOfOlines(tpl);
            if (d.kDia != 0)
                SetPsbDataOfOlines(t, d);
            SetLineValue(t[1], QStringLiteral("sgb="), Key(tpl[1], "sgb="));
            for (qsizetype i = 1; i < t.size(); ++i)
                t[i].LineColor = tpl[1].LineColor;
            SetLineAngleBracketText(t[1], GetLineAngleBracketText(tpl[1]));
            built.append(t);
            replaced.append(tpl);
        }
    });
    if (!ok)
        return;
    DeleteOlinesSetFromMylines(replaced);
    AddOlinesSetToMylines(built);
    RedrawBridgeMainWindow();
    accept();
}

void TLeaderLineYylFm::Button28Click()
{
    SpaceColumnFromTheLastRow(StringGrid2, PsbDataType == 2 ? 7 : 2, Edit36, Edit37);
}

// ---- the bottom-slab tendon table --------------------------------------------------------------

namespace {

const char* const kBottomColumns[] = {"LD1=", "LD2=", "LH1=", "LH2=", "RD1=", "RD2=", "RH1=", "RH2=", "DH="};

TOLinesSet BottomFrameSegments(const TOLines& edited)
{
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(edited, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    return GetArrangedEleOlinesSet(segs);
}

} // namespace

TOLinesSet TLeaderLineYylFm::GetSelectedBottomPsbOlinesSet()
{
    TOLinesSet group{TOLines()};
    const TOLines& edited = copyPsbOlines;
    if (edited.size() < 2 || Key(edited[1], "TYP=") != 3)
        return CopyPsbOlinesSet = group;
    const TOLinesSet segs = BottomFrameSegments(edited);
    TOlinesLimit box;
    for (qsizetype i = 1; i < segs.size(); ++i)
        box.Include(GetOlinesLimit(segs[i]));
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind).mid(1)) {
        if (t.size() < 2 || Key(t[1], "TYP=") != 3)
            continue;
        const TOlinesLimit b = GetOlinesLimit(t);
        if (b.MinX < box.MinX || b.MaxX > box.MaxX || b.MinY < box.MinY || b.MaxY > box.MaxY)
            continue;
        bool crossed = false;
        for (qsizetype i = 1; i < edited.size() && !crossed; ++i) {
            const TUserDefPoint s = GetLineStartPoint(edited[i]);
            TPointsSet pts;
            GetTwoOlinesIntersectionPoints(TOLines{TLine(), GetLineFromTwoPoint({s.X, s.Y - 100}, {s.X, s.Y + 100})}, t,
                                           pts);
            crossed = pts.size() > 1; // element 0 is the placeholder
        }
        if (crossed)
            group.append(t);
    }
    return CopyPsbOlinesSet = group;
}

bool TLeaderLineYylFm::BottomGroupForTable(TOLinesSet& segs, TOLinesSet& group)
{
    if (copyPsbOlines.size() < 2 || Key(copyPsbOlines[1], "TYP=") != 3) {
        ShowMessageBox(QStringLiteral("不是底板钢束，操作无意义"));
        return false;
    }
    segs = BottomFrameSegments(copyPsbOlines);
    if (segs.size() < 2)
        return false;
    group = GetSelectedBottomPsbOlinesSet();
    return true;
}

void TLeaderLineYylFm::Button32Click()
{
    TOLinesSet segs, group;
    if (!BottomGroupForTable(segs, group))
        return;
    PsbDataType = 3;
    StringGrid4->setRowCount(std::max<int>(int(group.size()), 2));
    for (qsizetype n = 1; n < group.size(); ++n) {
        const int row = int(n);
        SetCell(StringGrid4, row, 0, QString::number(row));
        for (int c = 0; c < 9; ++c)
            SetCell(StringGrid4, row, c + 1, Text(Key(group[n][1], kBottomColumns[c])));
        int beginE = 0, endE = 0;
        GetPsbElementScope(beginE, endE, group[n], segs);
        SetCell(StringGrid4, row, 10, QString::number(beginE));
        SetCell(StringGrid4, row, 11, QString::number(endE));
    }
}

bool TLeaderLineYylFm::RebuildBottomRows(const QTableWidget* grid, int elementColumn, const TBottomRowBuilder& build,
                                         const std::function<void(int row, TOLines& t)>& overwrite)
{
    const TOLinesSet group = GetSelectedBottomPsbOlinesSet();
    if (group.size() < 2 || (grid->rowCount() <= 2 && CellText(grid, 1, 1).trimmed().isEmpty())) {
        ShowMessageBox(QStringLiteral("无钢束数据，操作无意义"));
        return false;
    }
    const TOLinesSet segs = BottomFrameSegments(copyPsbOlines);
    if (segs.size() < 2)
        return false;
    // Each row rebuilds the tendon it was listed for, keeping its record and
    // name; all rows are built before the page changes, so a row that fails
    // leaves every tendon as it was.
    TOLinesSet built{TOLines()}, replaced{TOLines()};
    const bool ok = RunFormStep([&] {
        for (int row = 1; row < grid->rowCount(); ++row) {
            if (row >= group.size())
                throw TarvolaError(QStringLiteral("第%1行没有对应的钢束，修改不成功").arg(row));
            const auto position = [&](int col) {
                return GetBridgeElementPosition(int(StrToInt(CellText(grid, row, col).trimmed())), segs);
            };
            const qsizetype b = position(elementColumn), e = position(elementColumn + 1);
            if (b == 0 || e == 0)
                throw TarvolaError(QStringLiteral("第%1行的单元号不在单元节段中，修改不成功").arg(row));
            const TOLines& was = group[row];
            TOLines t;
            try {
                t = build(row, double(b), double(e), segs);
            } catch (const EConvertError&) {
                throw;
            } catch (const TarvolaError& err) {
                throw TarvolaError(QStringLiteral("第%1行：%2").arg(row).arg(err.message()));
            }
            const TPsbData d = GetPsbDataOfOlines(was);
            if (d.kDia != 0)
                SetPsbDataOfOlines(t, d);
            SetLineValue(t[1], QStringLiteral("sgb="), Key(was[1], "sgb="));
            SetLineAngleBracketText(t[1], GetLineAngleBracketText(was[1]));
            if (overwrite)
                overwrite(row, t);
            built.append(t);
            replaced.append(was);
        }
    });
    if (!ok)
        return false;
    DeleteOlinesSetFromMylines(replaced);
    AddOlinesSetToMylines(built);
    RedrawBridgeMainWindow();
    accept();
    return true;
}

void TLeaderLineYylFm::Button33Click()
{
    RebuildBottomRows(StringGrid4, 10, [this](int row, double b, double e, const TOLinesSet& segs) {
        double v[9];
        for (int c = 0; c < 9; ++c)
            v[c] = StrToFloat(CellText(StringGrid4, row, c + 1).trimmed());
        return CreateBottomPsbOlines(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], b, e, segs);
    });
}

void TLeaderLineYylFm::Button37Click(int tag)
{
    // The automatic adjustment applies to the extraction it was asked for.
    const bool adjust = tag == 1000;
    if (adjust)
        PsbDataType = 1000;
    TOLinesSet segs, group;
    if (!BottomGroupForTable(segs, group))
        return;
    QList<QStringList> rows;
    for (qsizetype n = 1; n < group.size(); ++n) {
        const TLine& l = group[n][1];
        int beginE = 0, endE = 0;
        GetPsbElementScope(beginE, endE, group[n], segs);
        const qsizetype b = GetBridgeElementPosition(beginE, segs), e = GetBridgeElementPosition(endE, segs);
        if (beginE == 0 || endE == 0 || b == 0 || e == 0) {
            ShowMessageBox(QStringLiteral("请先进行单元节段编码后再操作 "), MB_OK | MB_ICONWARNING,
                           QStringLiteral(" "));
            reject();
            return;
        }
        double ld1 = Key(l, "LD1="), lh1 = Key(l, "LH1="), rd1 = Key(l, "RD1="), rh1 = Key(l, "RH1=");
        double a1 = 0, a2 = 0;
        if (!RunFormStep([&] {
                CalculateAngleOfBottomPsbOlines(a1, a2, ld1, lh1, Key(l, "LD2="), Key(l, "LH2="), rd1, rh1,
                                                Key(l, "RD2="), Key(l, "RH2="), int(b), int(e), segs, adjust);
            }))
            return;
        QStringList r{QString::number(n),
                      Text(ld1),
                      Text(lh1),
                      Text(a1),
                      Text(rd1),
                      Text(rh1),
                      Text(a2),
                      Text(Key(l, "DH=")),
                      QString::number(beginE),
                      QString::number(endE),
                      Text(Key(l, "sgb=")),
                      GetLineAngleBracketText(l)};
        for (const char* k : kRecordColumns)
            r << Text(Key(l, k));
        rows.append(r);
    }
    StringGrid6->setRowCount(std::max<int>(int(rows.size()) + 1, 2));
    for (qsizetype n = 0; n < rows.size(); ++n)
        for (qsizetype c = 0; c < rows[n].size(); ++c)
            SetCell(StringGrid6, int(n) + 1, int(c), rows[n][c]);
}

void TLeaderLineYylFm::Button38Click()
{
    // The table's stage, name and record columns are written over the kept
    // record.
    RebuildBottomRows(
        StringGrid6, 8,
        [this](int row, double b, double e, const TOLinesSet& segs) {
            const double R = StrToFloat(Edit55->text().trimmed());
            double v[7];
            for (int c = 0; c < 7; ++c)
                v[c] = StrToFloat(CellText(StringGrid6, row, c + 1).trimmed());
            return CreateBottomPsbOlinesByAngle(v[0], v[1], v[2], v[3], v[4], v[5], v[6], b, e, R, segs);
        },
        [this](int row, TOLines& t) {
            SetLineValue(t[1], QStringLiteral("sgb="), StrToFloat(CellText(StringGrid6, row, 10).trimmed()));
            for (int c = 0; c < 9; ++c)
                SetLineValue(t[1], QString::fromLatin1(kRecordColumns[c]),
                             StrToFloat(CellText(StringGrid6, row, 12 + c).trimmed()));
            SetLineAngleBracketText(t[1], CellText(StringGrid6, row, 11).trimmed());
        });
}

// ---- parameter pictures ----------------------------------------------------------------------

namespace {

void PlacePictures(QWidget* panel, QWidget* page)
{
    panel->setParent(page);
    page->layout()->addWidget(panel);
    panel->show();
}

} // namespace

void TLeaderLineYylFm::CheckBox6Click()
{
    Panel1->hide();
    if (!CheckBox6->isChecked())
        return;
    PlacePictures(Panel1, CheckBox6->parentWidget());
    PageControl2->setCurrentIndex(0);
    CheckBox6->hide();
}

void TLeaderLineYylFm::CheckBox9Click()
{
    if (!CheckBox9->isChecked())
        return;
    PlacePictures(Panel1, CheckBox9->parentWidget());
    PageControl2->setCurrentIndex(2);
    CheckBox9->hide();
}

void TLeaderLineYylFm::BitBtn1Click()
{
    Panel1->hide();
    for (QCheckBox* b : {CheckBox6, CheckBox9}) {
        b->setChecked(false);
        b->show();
    }
}
