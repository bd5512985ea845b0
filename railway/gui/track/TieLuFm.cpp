#include "TieLuFm.h"
#include "forms/EditorDialog.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "forms/GridWidgetAdapter.h"
#include "forms/MeasuePtFm.h"
#include "table/GridAndExcelP.h"
#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "roaddesign/RouteFromJDData.h"
#include "setout/RailwayProfile.h"
#include "tables/OlinesTables.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The table each count field d1= .. d6= sizes.
constexpr int kTableOfCount[7] = {0, 1, 2, 4, 5, 3, 6};

const QStringList kJdHeader{QStringLiteral("序号"), QStringLiteral("交点号"), QStringLiteral(" X"),
                            QStringLiteral(" Y"),   QStringLiteral(" R"),     QStringLiteral(" Ls1"),
                            QStringLiteral(" Ls2")};

// Hover tracking of the tables: the form remembers the tag of the last one.
class GridHoverFilter : public QObject
{
public:
    GridHoverFilter(TTieLuFm& form, int tag) : QObject(&form), m_form(form), m_tag(tag) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
            m_form.StringGridTag = m_tag;
        return false;
    }

private:
    TTieLuFm& m_form;
    int m_tag;
};

// "序号", "梁编号", "梁长", then pairs "板数", "右板缝": the first `columns`.
QStringList SlabHeader(int columns)
{
    QStringList h{QStringLiteral("序号"), QStringLiteral("梁编号"), QStringLiteral("梁长")};
    while (h.size() < columns)
        h << (h.size() % 2 ? QStringLiteral("板数") : QStringLiteral("右板缝"));
    return h.mid(0, columns);
}

void SetRowNumbers(QTableWidget& g)
{
    QStringList labels;
    for (int r = 1; r <= g.rowCount(); ++r)
        labels << QString::number(r);
    g.setVerticalHeaderLabels(labels);
}

} // namespace

TTieLuFm::TTieLuFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTieLuFm"));
    setWindowTitle(QStringLiteral("铁路线路综合模型数据对象"));
    resize(760, 520);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);

    struct Sheet
    {
        int table;
        const char16_t* caption;
        int countField; // 0: none
        const char16_t* countCaption;
        QStringList header;
    };
    const QStringList slabHeader = SlabHeader(5);
    const Sheet sheets[] = {
        {1, u"线路右线", 1, u"线路交点总数：", kJdHeader},
        {2,
         u"断链",
         2,
         u"断链总数：",
         {QStringLiteral("序号"), QStringLiteral("断链点前里程"), QStringLiteral("断链长度")}},
        {3, u"线路左线", 5, u"线路交点总数：", kJdHeader},
        {4,
         u"线路纵断面",
         3,
         u"变坡点总数：",
         {QStringLiteral("序号"), QStringLiteral("变坡点里程"), QStringLiteral("高程"), QStringLiteral("竖曲线半径")}},
        {5,
         u"超高数据",
         4,
         u" 超高区段数：",
         {QStringLiteral("序号"), QStringLiteral("起始桩号"), QStringLiteral("起始超高"), QStringLiteral("终止桩号"),
          QStringLiteral("终止超高")}},
        {6, u"布板信息", 6, u"轨道板类型数：", slabHeader},
        {7,
         u"当前工程信息",
         0,
         nullptr,
         {QStringLiteral("序号"), QStringLiteral("项目"), QStringLiteral("     属性值")}},
    };
    for (const Sheet& s : sheets) {
        auto* page = new QWidget;
        PageControl1->addTab(page, QString::fromUtf16(s.caption));
        auto* layout = new QVBoxLayout(page);
        auto* top = new QHBoxLayout;
        if (s.countField) {
            top->addWidget(new QLabel(QString::fromUtf16(s.countCaption)));
            QSpinBox* spin = new QSpinBox(page);
            spin->setObjectName(QStringLiteral("SpinEdit%1").arg(s.countField));
            spin->setRange(1, 10000);
            spin->setValue(1);
            SpinEdit[s.countField] = spin;
            top->addWidget(spin);
        }
        if (s.table == 1) {
            top->addWidget(new QLabel(QStringLiteral("间距：")));
            Edit1 = new QLineEdit(QStringLiteral("4.8"), page);
            Edit1->setObjectName(QStringLiteral("Edit1"));
            top->addWidget(Edit1);
            CheckBox1 = new QCheckBox(QStringLiteral("按等间距布置"), page);
            CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
            top->addWidget(CheckBox1);
        }
        if (s.table == 3) {
            top->addWidget(new QLabel(QStringLiteral("第一平曲线ZH或ZY点里程:")));
            Edit2 = new QLineEdit(QStringLiteral("10000"), page);
            Edit2->setObjectName(QStringLiteral("Edit2"));
            top->addWidget(Edit2);
        }
        top->addStretch();
        layout->addLayout(top);
        auto* grid = new QTableWidget(1, int(s.header.size()) - 1, page);
        grid->setObjectName(QStringLiteral("StringGrid%1").arg(s.table));
        grid->setHorizontalHeaderLabels(s.header.mid(1));
        grid->setMouseTracking(true);
        grid->viewport()->setMouseTracking(true);
        grid->viewport()->installEventFilter(new GridHoverFilter(*this, s.table));
        StringGrid[s.table] = grid;
        SetRowNumbers(*grid);
        layout->addWidget(grid);
    }

    // The slab layout has headers for twelve pairs and starts with five columns.
    // The project information: thirteen items with their defaults.
    const QStringList items{QStringLiteral(" 工程名称"),
                            QStringLiteral(" 施工单位"),
                            QStringLiteral(" 监理单位"),
                            QStringLiteral("  合同号"),
                            QStringLiteral(" 仪器型号："),
                            QStringLiteral("轨道板宽度(m)："),
                            QStringLiteral("内螺栓孔道中心的距离(m)"),
                            QStringLiteral("外螺栓孔道中心的距离(m)"),
                            QStringLiteral("轨顶到承轨槽的高差(m)"),
                            QStringLiteral("轨顶到底座板顶的高差(m)"),
                            QStringLiteral("桥梁底座板宽度(m) "),
                            QStringLiteral("路基底座板宽度(m) "),
                            QStringLiteral("隧道底座板宽度(m) ")};
    const QStringList values{QStringLiteral(" 铁路工程"), QStringLiteral(" 某工程局"), QStringLiteral(" 某监理公司"),
                             QStringLiteral(" 合同段1"),  QStringLiteral(" TCA1201+"), QStringLiteral("2.5"),
                             QStringLiteral("0.6412"),    QStringLiteral("0.8744"),    QStringLiteral("0.248"),
                             QStringLiteral("0.532"),     QStringLiteral("2.9"),       QStringLiteral("2.9"),
                             QStringLiteral("2.9")};
    QTableWidget* info = StringGrid[7];
    info->setRowCount(int(items.size()));
    for (int r = 0; r < items.size(); ++r) {
        info->setItem(r, 0, new QTableWidgetItem(items[r]));
        info->setItem(r, 1, new QTableWidgetItem(values[r]));
    }
    SetRowNumbers(*info);

    Button4 = new QPushButton(QStringLiteral(" 创建线路中线(&J)"), this);
    Button5 = new QPushButton(QStringLiteral(" 创建线路纵断面(&Z)"), this);
    Button3 = new QPushButton(QStringLiteral("确定(&O)"), this);
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    root->addLayout(ButtonRow({Button4, Button5}, {Button3, Button1, Button2}));

    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(QStringLiteral("插入EXCELL表数据(&I)")), &QAction::triggered, this,
            [this] { EXCELLI1Click(); });
    connect(PopupMenu1->addAction(QStringLiteral("输出到EXCELL表(&O)")), &QAction::triggered, this,
            [this] { EXCELL1Click(); });
    PopupMenu1->addAction(QStringLiteral("插入EXCEL表L一列数据(&L)"));
    for (int t = 1; t <= 7; ++t) {
        QTableWidget* g = StringGrid[t];
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, t](const QPoint& p) {
            StringGridTag = t;
            PopupMenu1->popup(g->viewport()->mapToGlobal(p));
        });
    }
    for (int f = 1; f <= 6; ++f)
        connect(SpinEdit[f], &QSpinBox::valueChanged, this, [this, f](int v) { SetCount(f, v); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

void TTieLuFm::SetCount(int field, int count)
{
    QTableWidget* g = StringGrid[kTableOfCount[field]];
    g->setRowCount(count);
    SetRowNumbers(*g);
}

TStringGridData TTieLuFm::TableGrid(int table) const { return GridFromTableWidget(*StringGrid[table]); }

QList<QStringList> TTieLuFm::TableRows(int table) const
{
    const TStringGridData grid = TableGrid(table);
    QList<QStringList> rows;
    for (int r = 0; r < grid.RowCount(); ++r) {
        QStringList row;
        bool blank = true;
        for (int c = 0; c < grid.ColCount(); ++c) {
            row << grid.Cells(c, r);
            blank = blank && (c == 0 || row.last().trimmed().isEmpty());
        }
        // A row without data is an empty row, whatever its number says.
        if (r > 0 && blank)
            row[0].clear();
        rows << row;
    }
    return rows;
}

void TTieLuFm::FormInitialize()
{
    for (int t = 1; t <= 7; ++t) {
        TStringGridData grid = TableGrid(t);
        LoadStringGridFromOlines(OLines, grid, t);
        GridToTableWidget(grid, *StringGrid[t]);
    }
    if (OLines.size() > 1) {
        m_oldFirst = OLines[1];
        m_hasObject = true;
        const TLine& first = OLines[1];
        for (int f = 1; f <= 6; ++f) {
            const double v = std::round(GetLineValue(first, QStringLiteral("d%1=").arg(f)));
            // Setting the count applies its change handler: count + 1 rows.
            SpinEdit[f]->setValue(v < 1 ? 1 : int(std::min(v, 10000.0)));
            SetCount(f, SpinEdit[f]->value());
        }
        Edit1->setText(FloatToStr(GetLineValue(first, QStringLiteral("d7="))));
        CheckBox1->setChecked(GetLineValue(first, QStringLiteral("d8=")) == 1);
        Edit2->setText(FloatToStr(GetLineValue(first, QStringLiteral("d9="))));
    }
    DeleteOlinesHiddenLines(OLines);
}

void TTieLuFm::Button3Click()
{
    const TPageStoreRollback keepPage;
    TOLines o = OLines;
    InitializeOlinesProperty(o);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = 0;
    if (o.size() < 2) {
        // An object without visible lines keeps its tables on a zero-length carrier.
        TLine carrier;
        o = {TLine(), carrier};
    }
    const TLine templ = o[1];
    SetOlinesUseTypeExceptTextAndArrow(kRailwayModelKind, o);
    TLine& first = o[1];
    for (int f = 1; f <= 6; ++f)
        SetLineValue(first, QStringLiteral("d%1=").arg(f), SpinEdit[f]->value());
    bool ok = false;
    const double spacing = Edit1->text().trimmed().toDouble(&ok);
    SetLineValue(first, QStringLiteral("d7="), ok ? spacing : 0);
    SetLineValue(first, QStringLiteral("d8="), CheckBox1->isChecked() ? 1 : 0);
    const double zh = Edit2->text().trimmed().toDouble(&ok);
    SetLineValue(first, QStringLiteral("d9="), ok ? zh : 0);
    for (int t : {1, 2, 3, 4, 6, 5, 7})
        o.append(SaveStringGridToOlines(templ, *StringGrid[t], t).mid(1));
    if (m_hasObject)
        DeleteMylinesOlinesOfLine(m_oldFirst);
    AppendOlinesToMylines(o);
    OLines = o;
    accept();
}

bool TTieLuFm::Button4Click()
{
    TRouteFromJD built;
    try {
        built = CreateRouteOlinesFromJDData(TableRows(3), TableRows(2), FieldValue(Edit2));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    if (!built.warning.isEmpty()) {
        ShowMessageBox(built.warning, MB_OK | MB_ICONWARNING);
        return false;
    }
    TOLinesSet page{TOLines(), built.jdPolyline};
    for (qsizetype i = 1; i < built.sections.size(); ++i)
        page.append(built.sections[i]);
    for (qsizetype i = 1; i < built.stakes.size(); ++i)
        page.append(built.stakes[i]);
    // Polylines drawn afterwards are road intersection-point lines; the new
    // page takes the setting from the active one.
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->enviromentStyleType = 2;
    AppendOlinesSetAsNewPage(page);
    accept();
    return true;
}

bool TTieLuFm::Button5Click()
{
    TRailwayProfile built;
    QList<QStringList> grades = TableRows(4);
    QString error;
    try {
        built = CreateRailwayProfileOlines(grades, TableRows(2));
    } catch (const TarvolaError& e) {
        error = e.message();
    }
    // The grade-point table shows the cells as they were read (trimmed, empty as "0").
    QTableWidget* g = StringGrid[4];
    for (int r = 1; r < grades.size() && r - 1 < g->rowCount(); ++r)
        for (int c = 1; c < grades[r].size() && c - 1 < g->columnCount(); ++c)
            g->setItem(r - 1, c - 1, new QTableWidgetItem(grades[r][c]));
    if (!error.isEmpty()) {
        ShowMessageBox(error, MB_OK | MB_ICONWARNING);
        return false;
    }
    TOLinesSet page{TOLines(), built.Profile};
    for (qsizetype i = 1; i < built.CalculationProfiles.size(); ++i)
        page.append(built.CalculationProfiles[i]);
    AppendOlinesSetAsNewPage(page);
    accept();
    return true;
}

void TTieLuFm::EXCELLI1Click()
{
    if (StringGridTag < 1 || StringGridTag > 7)
        return;
    // The clipboard is read directly: the result window keeps its report.
    QStringList lines;
    for (const QString& line : QGuiApplication::clipboard()->text().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line;
    if (lines.isEmpty())
        return;
    QList<QStringList> rows;
    for (const QString& line : lines) {
        QString text = line;
        text.remove(QLatin1Char('\r'));
        // Every field keeps its column: an empty cell stays empty
        // instead of pulling the later values one column left.
        QStringList row;
        for (const QString& field : PastedLineFields(text))
            row << field.trimmed();
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
        rows << row;
    }
    QTableWidget* g = StringGrid[StringGridTag];
    if (StringGridTag == 6) {
        g->setColumnCount(int(rows.first().size()));
        g->setHorizontalHeaderLabels(SlabHeader(int(rows.first().size()) + 1).mid(1));
    }
    g->setRowCount(int(rows.size()));
    g->clearContents();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size() && c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(rows[r][c]));
    SetRowNumbers(*g);
    for (int f = 1; f <= 6; ++f)
        if (kTableOfCount[f] == StringGridTag) {
            const QSignalBlocker block(SpinEdit[f]);
            SpinEdit[f]->setValue(int(rows.size()));
        }
}

void TTieLuFm::EXCELL1Click()
{
    if (StringGridTag >= 1 && StringGridTag <= 7)
        ShowStringGridInExcelFromCol1(TableGrid(StringGridTag));
}

TOLines CreateRailwayModelMarkOlines(const TUserDefPoint& p, double d)
{
    TOLines mark = GetCrossMarkOlines(p, d);
    AppendLineToOlines(mark, CreateCircleLine(p, d));
    for (qsizetype i = 1; i < mark.size(); ++i) {
        mark[i].LineColor = 255;
        mark[i].LineGroupUseType = kRailwayModelKind;
    }
    return mark;
}

void InstallTieLuEditor()
{
    // The form replaces the object on the page itself; the dispatcher writes nothing back.
    RegisterModalOLinesFormEditor<TTieLuFm>(QStringLiteral("TTieLuFm"));
    MeasuePtLineModelHook() = CreateRailwayModelMarkOlines;
}

void UninstallTieLuEditor()
{
    MeasuePtLineModelHook() = nullptr;
    UnregisterObjectEditor(QStringLiteral("TTieLuFm"));
}
