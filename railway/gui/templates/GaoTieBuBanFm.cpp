#include "templates/GaoTieBuBanFm.h"
#include "forms/EditorDialog.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "forms/GridWidgetAdapter.h"
#include "forms/MeasuePtFm.h"

#include "alignment/RouteProject.h"
#include "earthwork/EarthworkRender.h"
#include "excel/ExcelOutput.h"
#include "frames/OlinesFrames.h"
#include "kernel/AngleText.h"
#include "table/GridAndExcelP.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

QStringList Header(std::initializer_list<const char16_t*> texts)
{
    QStringList h;
    for (const char16_t* t : texts)
        h << QString::fromUtf16(t);
    return h;
}

void Number(QTableWidget& g)
{
    QStringList labels;
    for (int r = 1; r <= g.rowCount(); ++r)
        labels << QString::number(r);
    g.setVerticalHeaderLabels(labels);
}

void Label(QTableWidget& g, int row, const QString& text)
{
    if (row < g.rowCount())
        g.setItem(row, 0, new QTableWidgetItem(text));
}

QPushButton* Button(QWidget* parent, const char16_t* caption, const std::function<void()>& f)
{
    auto* b = new QPushButton(QString::fromUtf16(caption), parent);
    QObject::connect(b, &QPushButton::clicked, parent, f);
    return b;
}

QSpinBox* Spin(QWidget* parent, int value)
{
    auto* s = new QSpinBox(parent);
    s->setRange(1, 10000);
    s->setValue(value);
    return s;
}

// The clipboard's lines (a table copied from a spreadsheet), blank lines
// dropped, each split at TABs with chainage fields in metres.
QList<QStringList> ClipboardRows()
{
    QList<QStringList> rows;
    for (QString line : QGuiApplication::clipboard()->text().split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        if (line.trimmed().isEmpty())
            continue;
        QStringList row;
        for (const QString& field : PastedLineFields(line))
            row << field.trimmed();
        rows << row;
    }
    return rows;
}

double Cell(const TStringGridData& g, int row, int col = 2)
{
    const QString t = g.Cells(col, row).trimmed();
    return t.isEmpty() ? 0 : StrToFloat(t);
}

} // namespace

TGaoTieBuBanFm::TGaoTieBuBanFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGaoTieBuBanFm"));
    setWindowTitle(QStringLiteral("高铁布板"));
    resize(820, 560);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto makeGrid = [this](QWidget* page, int table, const QStringList& header, int rows) {
        auto* g = new QTableWidget(rows, int(header.size()) - 1, page);
        g->setObjectName(QStringLiteral("StringGrid%1").arg(table));
        g->setHorizontalHeaderLabels(header.mid(1));
        Number(*g);
        StringGrid[table] = g;
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* menu = new QMenu(g);
        connect(menu->addAction(QStringLiteral("插入EXCELL表数据(&I)")), &QAction::triggered, this,
                [this, table] { RunFormCommand([&] { PasteColumn(table, -1); }); });
        connect(menu->addAction(QStringLiteral("导出表格数据到EXCELL表(&O)")), &QAction::triggered, this,
                [this, table] {
                    SelectedTag = table;
                    RunFormCommand([&] { ExportSelectedGrid(); });
                });
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, menu, table](const QPoint& p) {
            SelectedTag = table;
            menu->popup(g->viewport()->mapToGlobal(p));
        });
        connect(g, &QTableWidget::cellClicked, this, [this, table](int r, int c) {
            SelectedTag = table;
            if (table == 3 || table == 5) {
                selectedRowNumber = r + 1;
                SelectedColNumber = c + 1;
            }
        });
        return g;
    };

    // 轨道板信息
    {
        auto* page = new QWidget;
        RangePages[0] = page;
        PageControl1->addTab(page, QStringLiteral("轨道板信息"));
        auto* l = new QVBoxLayout(page);
        l->addWidget(new QLabel(QStringLiteral("板长,扣件1长，扣件2长,扣件3长....")));
        RichEdit1 = new QTextEdit(page);
        RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
        RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
        auto* menu = new QMenu(RichEdit1);
        connect(menu->addAction(QStringLiteral("导入EXCELL表数据(&I)")), &QAction::triggered, this,
                [this] { RunFormCommand([&] { PasteCatalogue(); }); });
        connect(menu->addAction(QStringLiteral("清除内容(&C)")), &QAction::triggered, this,
                [this] { RichEdit1->clear(); });
        menu->addAction(QStringLiteral("导出表格数据到EXCELL表(&O)"));
        connect(RichEdit1, &QWidget::customContextMenuRequested, this,
                [this, menu](const QPoint& p) { menu->popup(RichEdit1->viewport()->mapToGlobal(p)); });
        connect(RichEdit1, &QTextEdit::cursorPositionChanged, this, [this] { RebuildTypeList(); });
        l->addWidget(RichEdit1);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("选择板型号")));
        ComboBox1 = new QComboBox(page);
        row->addWidget(ComboBox1);
        row->addWidget(Button(this, u"保存数据(&S)", [this] { SaveRange(); }));
        row->addWidget(Button(this, u" 创建板对象(&B)", [this] { CreateSlabObject(); }));
        row->addStretch();
        l->addLayout(row);
    }
    // 左线梁孔信息, 右线梁孔信息
    const QStringList spanHeader = Header({u"序号", u"梁孔号", u"墩中心桩号", u"实测小梁端桩号", u"实测大梁端桩号",
                                           u"小梁端桩号调整值(cm)", u"大梁端桩号调整值(cm)"});
    for (int side = 0; side < 2; ++side) {
        const int table = side == 0 ? 3 : 5;
        auto* page = new QWidget;
        RangePages[1 + side] = page;
        PageControl1->addTab(page, side == 0 ? QStringLiteral("左线梁孔信息") : QStringLiteral("右线梁孔信息"));
        auto* l = new QVBoxLayout(page);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("梁孔总数：")));
        QSpinBox* spin = Spin(page, 1);
        (side == 0 ? SpinEditLeft : SpinEditRight) = spin;
        // Each box sizes the table of its own page.
        connect(spin, &QSpinBox::valueChanged, this, [this, table](int v) { SetTableRows(table, v); });
        row->addWidget(spin);
        for (int which = 0; which < 3; ++which) {
            const char16_t* captions[3] = {u"插入EXCELL的一列(&I)", u"插入EXCELL列中单数行(&S)",
                                           u"插入EXCELL列中偶数行(&O)"};
            row->addWidget(Button(this, captions[which],
                                  [this, table, which] { RunFormCommand([&] { PasteColumn(table, which); }); }));
        }
        row->addWidget(Button(this, u"线路梁孔信息表生成(&B)", [this, table] { SpanInformationWorkbook(table); }));
        row->addWidget(Button(this, u"保存数据(&S)", [this] { SaveRange(); }));
        row->addStretch();
        l->addLayout(row);
        l->addWidget(makeGrid(page, table, spanHeader, 1));
    }
    // 工程信息
    {
        auto* page = new QWidget;
        RangePages[3] = page;
        PageControl1->addTab(page, QStringLiteral("工程信息"));
        auto* l = new QVBoxLayout(page);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("行数：")));
        SpinEditProject = Spin(page, 11);
        connect(SpinEditProject, &QSpinBox::valueChanged, this, [this](int v) { SetTableRows(4, v); });
        row->addWidget(SpinEditProject);
        row->addWidget(Button(this, u"框选对象信息相同(&K)", [this] { CopyInfoToFramedObjects(); }));
        row->addWidget(Button(this, u"保存数据(&S)", [this] { SaveRange(); }));
        row->addStretch();
        l->addLayout(row);
        QTableWidget* g = makeGrid(page, 4, Header({u"序号", u"项目", u"     属性值"}), 11);
        const QStringList items = Header({u" 工程名称", u" 施工单位", u" 监理单位", u"  合同号", u" 仪器型号：",
                                          u"轨道板宽度(m)：", u"内螺栓孔道中心的距离(m)", u"外螺栓孔道中心的距离(m)",
                                          u"轨顶到承轨槽的高差(m)", u"轨顶到底座板顶的高差(m)", u"底座板宽度(m) "});
        for (int r = 0; r < items.size(); ++r)
            Label(*g, r, items[r]);
        l->addWidget(g);
    }
    // 超高信息
    {
        auto* page = new QWidget;
        RangePages[4] = page;
        PageControl1->addTab(page, QStringLiteral("超高信息"));
        auto* l = new QVBoxLayout(page);
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("行数：")));
        SpinEditSuper = Spin(page, 1);
        connect(SpinEditSuper, &QSpinBox::valueChanged, this, [this](int v) { SetTableRows(8, v); });
        row->addWidget(SpinEditSuper);
        row->addWidget(new QLabel(QStringLiteral("区段序号：")));
        SpinEditSegment = Spin(page, 1);
        row->addWidget(SpinEditSegment);
        row->addWidget(new QLabel(QStringLiteral("桩号：")));
        EditChainage = new QLineEdit(QStringLiteral("3456"), page);
        row->addWidget(EditChainage);
        row->addWidget(Button(this, u"其它布板信息查询(&T)", [this] { OtherLayoutInformationQuery(); }));
        row->addWidget(Button(this, u"创建高程断面(&J)", [this] { CreateElevationSection(); }));
        row->addWidget(Button(this, u"创建区段超高表(&B)", [this] { CreateSegmentTable(); }));
        row->addWidget(Button(this, u"保存数据(&S)", [this] { SaveRange(); }));
        row->addStretch();
        l->addLayout(row);
        l->addWidget(
            makeGrid(page, 8, Header({u"序号", u"起始桩号", u"起始超高", u"终止桩号", u"终止超高", u"超高位置"}), 1));
    }
    // 左线单个梁孔布板
    {
        SpanPage = new QWidget;
        PageControl1->addTab(SpanPage, QStringLiteral("左线单个梁孔布板"));
        auto* l = new QVBoxLayout(SpanPage);
        l->addWidget(new QLabel(QStringLiteral("梁孔布板参数")));
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("需要布置的板数:")));
        SpinEditSlabs = Spin(SpanPage, 6);
        connect(SpinEditSlabs, &QSpinBox::valueChanged, this, [this](int v) { SetSlabCount(v); });
        row->addWidget(SpinEditSlabs);
        row->addWidget(new QLabel(QStringLiteral("梁孔序号:")));
        SpinEditSpan = Spin(SpanPage, 6);
        row->addWidget(SpinEditSpan);
        row->addWidget(Button(this, u"<提取梁孔参数(&E)", [this] { ExtractSpanParameters(); }));
        row->addStretch();
        l->addLayout(row);
        auto* right = new QHBoxLayout;
        CheckBoxRightSpan = new QCheckBox(QStringLiteral("右线梁孔"), SpanPage);
        right->addWidget(CheckBoxRightSpan);
        right->addWidget(new QLabel(QStringLiteral("线间距:")));
        EditLineSpacing = new QLineEdit(QStringLiteral("4"), SpanPage);
        right->addWidget(EditLineSpacing);
        CheckBoxRightSlabs = new QCheckBox(QStringLiteral("按给定右线与左线间距布置右轨道板"), SpanPage);
        CheckBoxRightSlabs->setChecked(true);
        right->addWidget(CheckBoxRightSlabs);
        right->addStretch();
        l->addLayout(right);
        auto* grids = new QHBoxLayout;
        QTableWidget* p = makeGrid(SpanPage, 1, Header({u"序号", u"项目", u"数直"}), 9);
        const QStringList items =
            Header({u"    梁孔号", u"桥墩中心里程", u"实测梁端小里程", u"实测梁端大里程", u"小里程调整值(cm)",
                    u"大里程调整值(cm)", u"  设计梁长", u" 桥梁名称 ", u" 左线类型 "});
        for (int r = 0; r < items.size(); ++r)
            Label(*p, r, items[r]);
        grids->addWidget(p);
        grids->addWidget(makeGrid(SpanPage, 2, Header({u"序号", u"项目", u"板号"}), 1));
        l->addLayout(grids);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Button(this, u"32米梁底座板放样表（&F）", [this] { BasePlateStakeOutWorkbook(); }));
        buttons->addWidget(Button(this, u"板缝中心边桩坐标(&B)", [this] { LeftGuiDaoBuZhi(300); }));
        buttons->addWidget(Button(this, u"布板到线路中线(&B)", [this] { LeftGuiDaoBuZhi(100); }));
        buttons->addWidget(Button(this, u"轨道板角点和螺栓孔坐标表(&L)", [this] { LeftGuiDaoBuZhi(400); }));
        buttons->addWidget(Button(this, u"保存数据(&S)", [this] { SaveSpan(); }));
        l->addLayout(buttons);
        SetSlabCount(SpinEditSlabs->value());
    }

    root->addLayout(ButtonRow({Button(this, u"关闭(&C)", [this] { reject(); }),
                               Button(this, u"帮助(&H)", [] { ShowFormHelp(kRailwayHelp); })}));
}

TStringGridData TGaoTieBuBanFm::Grid(int table) const { return GridFromTableWidget(*StringGrid[table]); }

void TGaoTieBuBanFm::SetGrid(int table, const TStringGridData& grid) { GridToTableWidget(grid, *StringGrid[table]); }

QStringList TGaoTieBuBanFm::Catalogue() const
{
    QStringList lines;
    for (const QString& line : RichEdit1->toPlainText().split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line;
    return lines;
}

void TGaoTieBuBanFm::SetTableRows(int table, int rows)
{
    QTableWidget* g = StringGrid[table];
    if (!g)
        return;
    g->setRowCount(rows);
    Number(*g);
}

void TGaoTieBuBanFm::SetSlabCount(int n)
{
    QTableWidget* g = StringGrid[2];
    if (!g)
        return;
    g->setRowCount(2 * n);
    for (int k = 1; k <= n; ++k) {
        Label(*g, 2 * k - 2, QStringLiteral("第%1板型号").arg(k));
        Label(*g, 2 * k - 1, QStringLiteral("板缝值(cm)"));
    }
    Number(*g);
}

void TGaoTieBuBanFm::RebuildTypeList()
{
    const QStringList types = GuiDaoBanTypeList(Catalogue());
    const QString current = ComboBox1->currentText();
    QStringList now;
    for (int i = 0; i < ComboBox1->count(); ++i)
        now << ComboBox1->itemText(i);
    if (now == types)
        return;
    ComboBox1->clear();
    ComboBox1->addItems(types);
    const int i = ComboBox1->findText(current);
    ComboBox1->setCurrentIndex(i >= 0 ? i : 0);
}

bool TGaoTieBuBanFm::IsRangeMode() const
{
    return Olines.size() > 1 && GetLineValue(Olines[1], QStringLiteral("Control=")) == 1;
}

void TGaoTieBuBanFm::FormInitialize()
{
    RichEdit1->setPlainText(LoadOlinesTextToRichEdit(Olines, 3).join(QLatin1Char('\n')));
    SetSlabCount(SpinEditSlabs->value());
    for (int t : {1, 2, 3, 4, 8, 5}) {
        TStringGridData g = Grid(t);
        LoadStringGridFromOlines(Olines, g, t);
        SetGrid(t, g);
    }
    RebuildTypeList();
    ComboBox1->setCurrentIndex(0);
    const bool range = IsRangeMode();
    for (int i = 0; i < 5; ++i)
        PageControl1->setTabVisible(PageControl1->indexOf(RangePages[i]), range);
    PageControl1->setTabVisible(PageControl1->indexOf(SpanPage), !range);
    PageControl1->setCurrentWidget(range ? RangePages[1] : SpanPage);
    if (Olines.size() > 1) {
        m_oldFirst = Olines[1];
        const TLine& first = Olines[1];
        auto box = [&](QSpinBox* s, const char* key) {
            const double v = std::round(GetLineValue(first, QString::fromLatin1(key)));
            if (v >= 1)
                s->setValue(int(std::min(v, 10000.0)));
        };
        box(SpinEditSpan, "d9=");
        {
            // The slab count resizes the sequence table: keep the loaded cells.
            const TStringGridData seq = Grid(2);
            box(SpinEditSlabs, "d10=");
            TStringGridData g = Grid(2);
            for (int r = 1; r < std::min(g.RowCount(), seq.RowCount()); ++r)
                g.SetCells(2, r, seq.Cells(2, r));
            SetGrid(2, g);
            SetSlabCount(SpinEditSlabs->value());
        }
        {
            const QSignalBlocker block(SpinEditLeft);
            SpinEditLeft->setValue(std::max(1, StringGrid[3]->rowCount()));
        }
        // The right-line box follows its own table, as loaded.
        {
            const QSignalBlocker block(SpinEditRight);
            SpinEditRight->setValue(std::max(1, StringGrid[5]->rowCount()));
        }
        {
            const QSignalBlocker block(SpinEditSuper);
            SpinEditSuper->setValue(std::max(1, StringGrid[8]->rowCount()));
        }
        if (range)
            EditChainage->setText(FloatToStr(GetLineValue(first, QStringLiteral("d19="))));
    }
    {
        const QSignalBlocker block(SpinEditProject);
        SetTableRows(4, 11);
        SpinEditProject->setValue(11);
    }
    SetTableRows(1, 9);
    DeleteOlinesHiddenLines(Olines);
}

TOLines TGaoTieBuBanFm::BuildObject(bool range) const
{
    TStringGridData p = Grid(1);
    // Empty cells are stored as "0", and read so.
    for (int r = 1; r < p.RowCount(); ++r)
        if (p.Cells(2, r).trimmed().isEmpty())
            p.SetCells(2, r, QStringLiteral("0"));
    // The adjustments are centimetres, as labelled.
    const double m1 = Cell(p, 1), m2 = Cell(p, 3) + Cell(p, 5) / 100, m3 = Cell(p, 4) + Cell(p, 6) / 100;
    const TOLines source = Olines.size() > 1 ? Olines : TOLines{TLine(), TLine()};
    TOLines o = CreateRailSlabLayoutMarkOlines(source);
    if (o.size() < 2)
        throw TarvolaError(QStringLiteral("布板对象没有图形，保存失败"));
    const TLine templ = o[1];
    SetOlinesUseTypeExceptTextAndArrow(range ? 1921 : 1922, o);
    TLine& first = o[1];
    if (range) {
        const TStringGridData left = Grid(3);
        const double d19 = FieldValue(EditChainage);
        const double xh1 = Cell(left, 1, 1), xh2 = Cell(left, left.RowCount() - 1, 1);
        SetLineValue(first, QStringLiteral("Control="), 1);
        SetLineValue(first, QStringLiteral("d10="), SpinEditSlabs->value());
        SetLineValue(first, QStringLiteral("d17="), StringGrid[3]->rowCount());
        SetLineValue(first, QStringLiteral("d18="), StringGrid[4]->rowCount());
        SetLineValue(first, QStringLiteral("d19="), d19);
        SetLineValue(first, QStringLiteral("M1="), m1);
        SetLineValue(first, QStringLiteral("M2="), m2);
        SetLineValue(first, QStringLiteral("M3="), m3);
        SetLineValue(first, QStringLiteral("M4="), Cell(p, 7));
        SetLineValue(first, QStringLiteral("XH1="), xh1);
        SetLineValue(first, QStringLiteral("XH2="), xh2);
    } else {
        SetLineValue(first, QStringLiteral("d9="), SpinEditSpan->value());
        SetLineValue(first, QStringLiteral("d10="), SpinEditSlabs->value());
        SetLineValue(first, QStringLiteral("d17="), StringGrid[3]->rowCount());
        SetLineValue(first, QStringLiteral("d18="), StringGrid[4]->rowCount());
        SetLineValue(first, QStringLiteral("M1="), m1);
        SetLineValue(first, QStringLiteral("M2="), m2);
        SetLineValue(first, QStringLiteral("M3="), m3);
    }
    if (range)
        o.append(SaveRichEditTextToOlines(templ, Catalogue(), 3).mid(1));
    const QList<int> tables = range ? QList<int>{1, 2, 3, 4, 8, 5} : QList<int>{1, 2};
    for (int t : tables) // empty cells become "0" in the form's grids as they are stored
        o.append(SaveStringGridToOlines(templ, *StringGrid[t], t).mid(1));
    return o;
}

bool TGaoTieBuBanFm::Replace(const TOLines& built)
{
    const TPageStoreRollback keepPage;
    if (!IsDrawableObject(built)) {
        ShowMessageBox(kMsgReplacementNotDrawable);
        return false;
    }
    if (m_oldFirst.LineGroupUseType != 0 || !m_oldFirst.pageName.isEmpty() || Olines.size() > 1)
        DeleteMylinesOlinesOfLine(m_oldFirst);
    AppendOlinesToMylines(built);
    Olines = built;
    RedrawMainWindow();
    accept();
    return true;
}

bool TGaoTieBuBanFm::SaveRange()
{
    TOLines built;
    if (!RunFormCommand([&] { built = BuildObject(true); }))
        return false;
    return Replace(built);
}

bool TGaoTieBuBanFm::SaveSpan()
{
    TOLines built;
    if (!RunFormCommand([&] { built = BuildObject(false); }))
        return false;
    return Replace(built);
}

bool TGaoTieBuBanFm::CreateSlabObject()
{
    TOLines drawing;
    const bool ok = RunFormCommand([&] {
        TUserDefPoint corner = GetLineStartPoint(GetOlinesTopLine(Olines));
        const double up = ViewerLengthToUser(30);
        corner.Y += std::isfinite(up) && up > 0 ? up : 1;
        drawing = GetGuiDaoBanOlines(Catalogue(), ComboBox1->currentText(), Grid(4), corner);
    });
    if (!ok)
        return false;
    AppendOlinesToMylines(drawing);
    RedrawMainWindow();
    accept();
    return true;
}

void TGaoTieBuBanFm::BuBanXinXiTiQu()
{
    LoadRangeTablesOfSpan(int(std::lround(StrToFloat(Grid(1).Cells(2, 1).trimmed()))));
}

bool TGaoTieBuBanFm::OtherLayoutInformationQuery()
{
    return RunFormCommand([&] { LoadRangeTablesOfSpan(int(std::lround(StrToFloat(Grid(5).Cells(1, 1).trimmed())))); });
}

void TGaoTieBuBanFm::LoadRangeTablesOfSpan(int n)
{
    const TOLinesSet ranges = RouteProject::GetAllPagesOlinesSetOfUseType(1921);
    for (qsizetype i = 1; i < ranges.size(); ++i) {
        const TLine& first = ranges[i][1];
        const double a = GetLineValue(first, QStringLiteral("XH1=")), b = GetLineValue(first, QStringLiteral("XH2="));
        if (n < std::min(a, b) || n > std::max(a, b))
            continue;
        for (int t : {3, 4, 5, 8}) {
            TStringGridData g = Grid(t);
            LoadStringGridFromOlines(ranges[i], g, t);
            SetGrid(t, g);
        }
        RichEdit1->setPlainText(LoadOlinesTextToRichEdit(ranges[i], 3).join(QLatin1Char('\n')));
        RebuildTypeList();
    }
}

bool TGaoTieBuBanFm::ExtractSpanParameters()
{
    // The span being edited: the number in its box, its row of the covering
    // range object's left-line table.
    return RunFormCommand([&] {
        const int n = SpinEditSpan->value();
        TStringGridData p = Grid(1);
        p.SetCells(2, 1, QString::number(n));
        SetGrid(1, p);
        BuBanXinXiTiQu();
        const TStringGridData left = Grid(3);
        bool found = false;
        for (int r = 1; r < left.RowCount(); ++r) {
            if (left.Cells(1, r).trimmed().isEmpty() || Cell(left, r, 1) != n)
                continue;
            p = Grid(1);
            for (int c = 2; c <= 6; ++c)
                p.SetCells(2, c, left.Cells(c, r));
            SetGrid(1, p);
            found = true;
        }
        if (!found)
            throw TarvolaError(QStringLiteral("没有找到梁孔 %1 的线路梁孔信息").arg(n));
    });
}

bool TGaoTieBuBanFm::LeftGuiDaoBuZhi(int mode)
{
    const bool ok = RunFormCommand([&] {
        Arranged = TSlabArrangement();
        zdmOlines = RouteProject::GetUniqueOlinesOfUseType(1607);
        const TOLines route = RouteProject::GetUniqueOlinesOfUseType(1605);
        if (route.size() < 2)
            throw TarvolaError(QStringLiteral("没有找到唯一的线路中线对象，无法布板！"));
        CopyCs1605Olines = route;
        BuBanXinXiTiQu();
        const TStringGridData p = Grid(1), seq = Grid(2);
        // The small-chainage end with its adjustment (cm).
        const double start = Cell(p, 3) + Cell(p, 5) / 100;
        QList<TSlabInSequence> slabs;
        for (int k = 1; k <= SpinEditSlabs->value(); ++k) {
            const double t = StrToFloat(seq.Cells(2, 2 * k - 1).trimmed());
            const QString label = t == 0 ? ComboBox1->currentText() : GuiDaoBanLabel(std::round(t));
            // The gap is the clear distance to the next slab, entered in cm.
            slabs << TSlabInSequence{label, Cell(seq, 2 * k) / 100};
        }
        TStringGridData project = Grid(4), superTable = Grid(8);
        TSlabArrangement a =
            ArrangeGuiDaoBan(Catalogue(), slabs, start, project, superTable, zdmOlines, CopyCs1605Olines);
        SetGrid(8, superTable);
        Arranged = a;
        // The lookup marks line 1 with the route's page, counted from 0.
        const int page = route[1].ControlValue + 1;
        if (mode == 100) {
            TProjectManager& pm = ProjectManager();
            pm.AppendOlinesSetToPageOlinesSetAtGivenPage(a.GuiDaoBanOlinesSet, page);
            pm.AppendOlinesSetToPageOlinesSetAtGivenPage(a.DiZuoBanOlinesSet, page);
            TOLines stakes;
            DeleteRepeatedLinesOfOlines(MergeOlinesSetToOlines(a.diZuoBanStakeOlinesSet), stakes);
            pm.AppendOlinesToPageOlinesSetAtGivenPage(stakes, page);
            ShowMessageBox(QStringLiteral(" 计算布板成功，打开关联线路页面查询！"), MB_OK | MB_ICONWARNING, QString());
        } else if (mode == 300 || mode == 400) {
            const QList<QStringList> rows = MarkerCoordinateTable(
                mode == 300 ? a.DizuoBanCornerOlinesSet : a.luoSunKongOlinesSet, p.Cells(2, 1).trimmed(),
                mode == 300 ? QStringLiteral("角点号") : QStringLiteral("螺栓孔号"));
            TStringGridData g(6, int(rows.size()));
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < 6; ++c)
                    g.SetCells(c, r, rows[r][c]);
            ShowStringGridInExcelFromCol1(g);
        }
    });
    if (!ok)
        return false;
    return SaveSpan();
}

bool TGaoTieBuBanFm::CreateElevationSection()
{
    TOLines section;
    const bool ok = RunFormCommand([&] {
        zdmOlines = RouteProject::GetUniqueOlinesOfUseType(1607);
        const double s = FieldValue(EditChainage);
        TStringGridData superTable = Grid(8);
        section =
            GetChaoGaoOlinesAtCurveSegmnet(TrackSectionDimsFromProject(Grid(4)), superTable, zdmOlines, TOLines(), s);
        SetGrid(8, superTable);
        const TLine top = GetOlinesTopLine(section);
        const TLine target = GetParallelLine(GetOlinesTopLine(Olines), 2);
        section = MoveOlines(section, GetLineMiddlePoint(top), GetLineMiddlePoint(target));
    });
    if (!ok)
        return false;
    AppendOlinesToMylines(section);
    return SaveRange();
}

bool TGaoTieBuBanFm::CreateSegmentTable()
{
    return RunFormCommand([&] {
               TStringGridData superTable = Grid(8);
               const int r = SpinEditSegment->value();
               if (r >= superTable.RowCount())
                   throw TarvolaError(QStringLiteral("超高表中没有第 %1 区段").arg(r));
               const double h0 = StrToFloat(superTable.Cells(2, r).trimmed());
               const double h1 = StrToFloat(superTable.Cells(4, r).trimmed());
               superTable.SetCells(5, r, superTable.Cells(5, r).trimmed());
               SetGrid(8, superTable);
               const double left = SuperelevationSideFlag(superTable.Cells(5, r), r);
               TStrTable t{QStringList()};
               t.append(SegmentSuperelevationTable(TrackSectionDimsFromProject(Grid(4)), h0, h1, left));
               ShowStrArrayInExcel(t, int(t.size()), 7);
           }) &&
           SaveRange();
}

void TGaoTieBuBanFm::PasteColumn(int table, int which)
{
    const QList<QStringList> rows = ClipboardRows();
    if (rows.isEmpty())
        return;
    if (which < 0) {
        // Whole rows into the grid from its first column.
        TStringGridData g = Grid(table);
        g.SetRowCount(int(rows.size()) + 1);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c + 1 < g.ColCount(); ++c)
                g.SetCells(c + 1, r + 1, rows[r].value(c).isEmpty() ? QStringLiteral("0") : rows[r].value(c));
        SetGrid(table, g);
        Number(*StringGrid[table]);
        return;
    }
    // An odd count of lines: the odd lines take the last one too.
    QList<QString> values;
    for (int i = 0; i < rows.size(); ++i)
        if (which == 0 || (which == 1 && i % 2 == 0) || (which == 2 && i % 2 == 1))
            values << rows[i].value(0);
    QSpinBox* box = table == 3 ? SpinEditLeft : SpinEditRight;
    {
        const QSignalBlocker block(box);
        box->setValue(std::max(1, int(values.size())));
    }
    TStringGridData g = Grid(table);
    g.SetRowCount(int(values.size()) + 1);
    const int col = std::clamp(SelectedColNumber, 1, g.ColCount() - 1);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(col, r + 1, values[r].isEmpty() ? QStringLiteral("0") : values[r]);
    SetGrid(table, g);
    Number(*StringGrid[table]);
}

void TGaoTieBuBanFm::PasteCatalogue()
{
    QStringList lines;
    for (const QStringList& row : ClipboardRows()) {
        QStringList fields{row.value(0)};
        for (int i = 1; i < row.size(); ++i)
            if (!row[i].isEmpty())
                fields << row[i];
        const QString line = fields.join(QLatin1Char(','));
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    RichEdit1->setPlainText(lines.join(QLatin1Char('\n')));
    RebuildTypeList();
}

void TGaoTieBuBanFm::ExportSelectedGrid()
{
    if (SelectedTag >= 1 && SelectedTag <= 5)
        ShowStringGridInExcelFromCol1(Grid(SelectedTag));
}

bool TGaoTieBuBanFm::CopyInfoToFramedObjects()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, 1921);
    if (framed.size() < 2) {
        ShowMessageBox(QStringLiteral("需要用一个矩形对象框选布板信息对象，操作失败"), MB_OK | MB_ICONWARNING,
                       QStringLiteral("Tarvola 2017"));
        return false;
    }
    TOLinesSet updated{TOLines()};
    for (qsizetype i = 1; i < framed.size(); ++i) {
        TOLines o = framed[i];
        const TLine templ = o[1];
        ReplaceOlinesTableLines(o, SaveStringGridToOlines(templ, *StringGrid[4], 4), 4);
        ReplaceOlinesTextLines(o, SaveRichEditTextToOlines(templ, Catalogue(), 3), 3);
        updated.append(o);
    }
    DeleteOlinesSetFromMylines(framed);
    for (qsizetype i = 1; i < updated.size(); ++i)
        AppendOlinesToMylines(updated[i]);
    RedrawMainWindow();
    accept();
    return true;
}

TWorkSheet TGaoTieBuBanFm::SpanInformationSheet(int table) const
{
    TWorkSheet sheet(QStringLiteral("梁孔布置资料"));
    sheet.Page.CenterHeader = OutputPageHeader(QDate::currentDate());
    sheet.Page.CenterFooter = QStringLiteral("计算：        复核：     监理：     第&P页，共 &N 页");
    sheet.Page.TitleFirstRow = sheet.Page.TitleLastRow = 1;
    const QStringList head = Header({u"梁孔号", u"墩中心桩号", u"实测梁端桩号", u"调整值(cm)", u"调整后桩号",
                                     u"实测梁长", u"调整后梁长", u"梁缝", u"梁缝调整值(cm)"});
    for (int c = 0; c < head.size(); ++c)
        sheet.SetText(1, c, head[c]);
    const TStringGridData g = Grid(table);
    auto num = [&](int row, int col, double v) { sheet.SetNumber(row - 1, col - 1, v, QStringLiteral("0.000")); };
    for (int i = 1; i < g.RowCount(); ++i) {
        double c[7];
        for (int k = 1; k <= 6; ++k)
            c[k] = Cell(g, i, k);
        const int r1 = 2 * i + 1, r2 = 2 * i + 2;
        num(r1, 1, c[1]);
        num(r2, 1, c[1]);
        num(r1, 2, c[2]);
        num(r2, 2, c[2]);
        num(r1, 3, c[3]);
        num(r2, 3, c[4]);
        num(r1, 4, c[5]);
        num(r2, 4, c[6]);
        // One unit: the adjustments are centimetres, the chainages metres.
        num(r1, 5, c[3] + c[5] / 100);
        num(r2, 5, c[4] + c[6] / 100);
        const double measured = std::abs(c[4] - c[3]);
        num(r1, 6, measured);
        num(r2, 6, measured);
        num(r1, 7, measured + (c[6] - c[5]) / 100);
        num(r2, 7, measured + (c[6] - c[5]) / 100);
        if (i + 1 < g.RowCount()) {
            const double gap = Cell(g, i + 1, 3) - c[4], gapAdjust = Cell(g, i + 1, 5) - c[6];
            num(r2, 8, gap);
            num(r2 + 1, 8, gap);
            num(r2, 9, gapAdjust);
            num(r2 + 1, 9, gapAdjust);
        }
    }
    return sheet;
}

bool TGaoTieBuBanFm::SpanInformationWorkbook(int table)
{
    return RunFormCommand([&] {
        SaveOutputWorkbook(SpanInformationSheet(table), QStringLiteral("梁孔布置资料"));
        OpenOutputWorkbookInExcel();
    });
}

TWorkSheet TGaoTieBuBanFm::BasePlateStakeOutSheet() const
{
    TWorkSheet sheet(QStringLiteral("轨道板放样32"));
    sheet.Page.CenterHeader = OutputPageHeader(QDate::currentDate());
    sheet.Page.CenterFooter = QStringLiteral("计算：        复核：     监理：     第&P页，共 &N 页");
    const TStringGridData p = Grid(1), project = Grid(4);
    // (row, column) from 1, as the sheet is laid out.
    auto text = [&](int row, int col, const QString& t) {
        sheet.SetText(row - 1, col - 1, t);
        sheet.At(row - 1, col - 1).Style.NumberFormat = QStringLiteral("@");
    };
    auto num = [&](int row, int col, double v) {
        sheet.SetNumber(row - 1, col - 1, RoundToDigits(v, 4), QStringLiteral("0.000"));
    };
    const double pier = Cell(p, 2);
    text(4, 11, p.Cells(2, 8).trimmed());
    text(4, 12, ChainageToKStr(pier));
    text(4, 13, ChainageToKStr(pier + 32.7));
    text(4, 14, p.Cells(2, 1).trimmed() + QStringLiteral("#"));
    text(4, 15, p.Cells(2, 9).trimmed());
    text(1, 1, project.Cells(2, 1).trimmed());
    text(3, 2, project.Cells(2, 2).trimmed());
    text(4, 2, project.Cells(2, 3).trimmed());
    text(4, 9, project.Cells(2, 4).trimmed());
    text(41, 1, QStringLiteral("仪器型号：") + project.Cells(2, 5).trimmed());
    const TOLinesSet& corners = Arranged.DizuoBanCornerOlinesSet;
    const int m = int(corners.size()) - 1;
    for (int i = 1; i <= m; ++i) {
        const TOLines& c = corners[i];
        for (int k = 0; k < 2; ++k) {
            const TLine& mark = c[1 + k];
            num(2 * i + 4 + k, 12, mark.po.Y);
            num(2 * i + 4 + k, 13, mark.po.X);
            num(2 * i + 4 + k, 14, GetLineValue(mark, QStringLiteral("Height=")));
        }
        if (i == m)
            for (int k = 0; k < 2; ++k) {
                const TLine& mark = c[3 + k];
                num(2 * m + 6 + k, 12, mark.po.Y);
                num(2 * m + 6 + k, 13, mark.po.X);
                num(2 * m + 6 + k, 14, GetLineValue(mark, QStringLiteral("Height=")));
            }
    }
    return sheet;
}

bool TGaoTieBuBanFm::BasePlateStakeOutWorkbook()
{
    if (!LeftGuiDaoBuZhi(0))
        return false;
    return RunFormCommand([&] {
        SaveOutputWorkbook(BasePlateStakeOutSheet(), QStringLiteral("轨道板放样32"));
        OpenOutputWorkbookInExcel();
    });
}

namespace {
TOLines NewSlabObject(const TOLines& indicator, bool range)
{
    TOLines o = CreateRailSlabLayoutMarkOlines(indicator);
    if (o.size() < 2)
        throw TarvolaError(QStringLiteral("指示线没有图形"));
    SetOlinesUseTypeExceptTextAndArrow(range ? 1921 : 1922, o);
    SetLineValue(o[1], QStringLiteral("Control="), range ? 1 : 0);
    return o;
}
} // namespace

void InstallGaoTieBuBanEditor()
{
    RegisterModalFormEditor<TGaoTieBuBanFm>(QStringLiteral("TGaoTieBuBanFm"));
    MeasuePtSlabHook() = NewSlabObject;
}

void UninstallGaoTieBuBanEditor()
{
    MeasuePtSlabHook() = nullptr;
    UnregisterObjectEditor(QStringLiteral("TGaoTieBuBanFm"));
}
