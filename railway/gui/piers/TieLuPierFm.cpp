#include "piers/TieLuPierFm.h"
#include "RailwayHelp.h"

#include "forms/DialogSupport.h"
#include "piers/TieLuPierPlan.h"
#include "formhost/FormEditorWiring.h"

#include "alignment/RouteProject.h"
#include "stakes/RouteLineHelpers.h"

#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "forms/GridWidgetAdapter.h"

#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "table/GridAndExcelP.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QStringList kLayoutHeader{QStringLiteral("梁缝桩号"), QStringLiteral("线间距"), QStringLiteral("左线偏心"),
                                QStringLiteral("纵向偏心"), QStringLiteral("桥墩编号")};

QButtonGroup* RadioGroup(QWidget* parent, QLayout* into, const QString& caption, const QStringList& items)
{
    auto* box = new QGroupBox(caption, parent);
    auto* l = new QVBoxLayout(box);
    auto* g = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        g->addButton(b, i);
        l->addWidget(b);
    }
    into->addWidget(box);
    return g;
}

void SetIndex(QButtonGroup* g, double v)
{
    const int i = int(std::trunc(v));
    if (QAbstractButton* b = g->button(i))
        b->setChecked(true);
}

int Index(const QButtonGroup* g) { return std::max(g->checkedId(), 0); }

void NumberRows(QTableWidget& t)
{
    QStringList labels;
    for (int r = 1; r <= t.rowCount(); ++r)
        labels << QString::number(r);
    t.setVerticalHeaderLabels(labels);
}

} // namespace

void PasteRowsIntoTable(QTableWidget& table, QSpinBox* spin, const QString& text)
{
    QList<QStringList> rows;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(QLatin1Char('\r'));
        const QStringList row = PastedLineFields(line);
        if (!row.join(QString()).trimmed().isEmpty())
            rows << row;
    }
    if (rows.isEmpty())
        return;
    table.setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 1; c < rows[r].size() && c - 1 < table.columnCount(); ++c)
            if (!rows[r][c].isEmpty())
                table.setItem(r, c - 1, new QTableWidgetItem(rows[r][c]));
    NumberRows(table);
    if (spin) {
        const QSignalBlocker block(spin);
        spin->setValue(int(rows.size()));
    }
}

QList<TPierJointRow> ReadJointRows(const TStringGridData& grid, int zeCol, int lf1Col, int lf2Col, int nameCol)
{
    auto num = [&](int col, int row) {
        if (col <= 0)
            return 0.0;
        const QString text = grid.Cells(col, row).trimmed();
        double v = 0;
        if (!TryStrToFloat(text.isEmpty() ? QStringLiteral("0") : text, v) || !std::isfinite(v))
            throw TarvolaError(QStringLiteral("布置表第%1行第%2列的值“%3”不是数值").arg(row).arg(col).arg(text));
        // Offsets, spacings and joint widths; a chainage off the route is refused by the layout.
        if (col > 1 && std::fabs(v) > kNumberLimit)
            throw TarvolaError(QStringLiteral("布置表第%1行第%2列的值“%3”超出范围").arg(row).arg(col).arg(text));
        return v;
    };
    QList<TPierJointRow> rows;
    for (int r = 1; r < grid.RowCount(); ++r) {
        TPierJointRow j;
        j.K = num(1, r);
        j.XE = num(2, r);
        j.E = num(3, r);
        j.Ze = num(zeCol, r);
        j.LF1 = num(lf1Col, r);
        j.LF2 = num(lf2Col, r);
        j.Name = nameCol > 0 ? grid.Cells(nameCol, r).trimmed() : QString();
        rows << j;
    }
    return rows;
}

TOLines ProjectCentreLine() { return RouteProject::GetUniqueOlinesOfUseType(kRouteCentreLineKind); }

void FillValueTable(QTableWidget& table, const QStringList& labels, const QStringList& values)
{
    table.setRowCount(int(labels.size()));
    table.setVerticalHeaderLabels(labels);
    for (int r = 0; r < labels.size(); ++r)
        table.setItem(r, 0, new QTableWidgetItem(values.value(r)));
}

QStringList ValueTableTexts(const QTableWidget& table)
{
    QStringList texts;
    for (int r = 0; r < table.rowCount(); ++r)
        texts << (table.item(r, 0) ? table.item(r, 0)->text() : QString());
    return texts;
}

TTieLuPierFm::TTieLuPierFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TTieLuPierFm"));
    setWindowTitle(QStringLiteral("铁路简支梁桥平分中矢法桥墩平面类型对象"));
    resize(720, 520);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* page1 = new QWidget;
    PageControl1->addTab(page1, QStringLiteral("桥墩平面布置尺寸"));
    auto* l1 = new QHBoxLayout(page1);
    auto* left = new QVBoxLayout;
    Image1 = new QLabel(page1);
    Image1->setMinimumSize(260, 200);
    Image1->setScaledContents(true);
    left->addWidget(Image1);
    RadioGroup3 =
        RadioGroup(page1, left, QStringLiteral("桥墩布置方式:"),
                   {QStringLiteral("桩基均匀布置（园端桥墩）"), QStringLiteral("桩基梅花型布置（园端桥墩）"),
                    QStringLiteral("桩基均匀布置（矩形桥墩）"), QStringLiteral("桩基梅花型布置（矩形桥墩）")});
    RadioGroup4 = RadioGroup(page1, left, QStringLiteral(" 点位显示模式"),
                             {QStringLiteral("桩基中心点"), QStringLiteral("承台角点"), QStringLiteral("桥墩角点"),
                              QStringLiteral("所有特征点")});
    l1->addLayout(left);
    auto* right = new QVBoxLayout;
    StringGrid2 = new QTableWidget(9, 1, page1);
    StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
    StringGrid2->setHorizontalHeaderLabels({QStringLiteral("数值")});
    right->addWidget(StringGrid2);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("模板名称:"), page1));
    Edit1 = new QLineEdit(QStringLiteral("QD-1"), page1);
    nameRow->addWidget(Edit1);
    right->addLayout(nameRow);
    Button3 = new QPushButton(QStringLiteral(" 创建或修改(&X)"), page1);
    right->addWidget(Button3);
    l1->addLayout(right);

    auto* page2 = new QWidget;
    PageControl1->addTab(page2, QStringLiteral("桥墩布置"));
    auto* l2 = new QVBoxLayout(page2);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("桥墩数:"), page2));
    SpinEdit1 = new QSpinBox(page2);
    SpinEdit1->setRange(1, 1000);
    top->addWidget(SpinEdit1);
    RadioGroup1 = RadioGroup(page2, top, QString(), {QStringLiteral("双线"), QStringLiteral("单线")});
    top->addStretch();
    l2->addLayout(top);
    StringGrid1 = new QTableWidget(1, 5, page2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(kLayoutHeader);
    NumberRows(*StringGrid1);
    l2->addWidget(StringGrid1);
    auto* b2 = new QHBoxLayout;
    Button5 = new QPushButton(QStringLiteral("桥墩计算模拟放样(&Y)"), page2);
    Button7 = new QPushButton(QStringLiteral("坐标放样与检查表(&B)"), page2);
    Button4 = new QPushButton(QStringLiteral("确定(&O)"), page2);
    for (QPushButton* b : {Button5, Button7, Button4})
        b2->addWidget(b);
    l2->addLayout(b2);
    PageControl1->setTabVisible(1, false);

    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    root->addLayout(ButtonRow({Button1, Button2}));

    // FormCreate: the defaults of a new type.
    FillValueTable(*StringGrid2, TieLuPierDimLabels(), TieLuPierDimDefaults());
    SetIndex(RadioGroup3, 0);
    SetIndex(RadioGroup4, 3);
    SetIndex(RadioGroup1, 0);
    SpinEdit1->setValue(1);
    RadioGroup3Click();
    PageControl1->setCurrentIndex(0);

    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("导入EXCELL数据(&I)")), &QAction::triggered, this,
            [this] { EXCELLI1Click(); });
    connect(menu->addAction(QStringLiteral("将表格数据导出到EXCELL表(&X)")), &QAction::triggered, this,
            [this] { EXCELLX1Click(); });
    for (QTableWidget* g : {StringGrid1, StringGrid2}) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [menu, g](const QPoint& p) { menu->popup(g->viewport()->mapToGlobal(p)); });
    }
    connect(RadioGroup3, &QButtonGroup::idClicked, this, [this] { RadioGroup3Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
}

TStringGridData TTieLuPierFm::Grid(int table) const
{
    return GridFromTableWidget(table == 1 ? *StringGrid1 : *StringGrid2);
}

void TTieLuPierFm::FormInitialize()
{
    for (int t : {1, 2}) {
        TStringGridData g = Grid(t);
        LoadStringGridFromOlines(Olines, g, t);
        GridToTableWidget(g, t == 1 ? *StringGrid1 : *StringGrid2);
    }
    if (Olines.size() > 1) {
        m_oldFirst = Olines[1];
        m_hasObject = true;
        const TLine& first = Olines[1];
        SetIndex(RadioGroup3, GetLineValue(first, QStringLiteral("RD3=")));
        SetIndex(RadioGroup4, GetLineValue(first, QStringLiteral("RD4=")));
        SetIndex(RadioGroup1, GetLineValue(first, QStringLiteral("RD1=")));
        const QString name = GetLineAngleBracketText(first);
        Edit1->setText(name.isEmpty() ? QStringLiteral("DT-1") : name);
    }
    DeleteOlinesHiddenLines(Olines);
    const QStringList values = ValueTableTexts(*StringGrid2);
    FillValueTable(*StringGrid2, TieLuPierDimLabels(), values);
    StringGrid1->setHorizontalHeaderLabels(kLayoutHeader);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(std::max(StringGrid1->rowCount(), 1));
    }
    NumberRows(*StringGrid1);
    RadioGroup3Click();
}

bool TTieLuPierFm::Button3Click()
{
    // Everything is read before the type leaves the page.
    TTieLuPierDims dims;
    try {
        dims = ReadTieLuPierDims(ValueTableTexts(*StringGrid2));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    const TOLines old = Olines;
    const TUserDefRect anchorBox = ExtentWithoutCircles(old);
    TOLines o = CreateTieLuQiaoDun(old, dims, Index(RadioGroup3), Index(RadioGroup4));
    if (old.size() > 1) {
        const TUserDefRect box = ExtentWithoutCircles(o);
        o = MoveOlines(o, {box.Left, box.Bottom}, {anchorBox.Left, anchorBox.Bottom});
    }
    if (Index(RadioGroup1) == 1)
        for (int r = 0; r < StringGrid1->rowCount(); ++r)
            StringGrid1->setItem(r, 1, new QTableWidgetItem(QStringLiteral("0")));
    const TLine templ = o[1];
    o.append(SaveStringGridToOlines(templ, *StringGrid1, 1).mid(1));
    o.append(SaveStringGridToOlines(templ, *StringGrid2, 2).mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kRailwayPierKind, o);
    SetOlinesLineColor(0x008000, o);
    SetLineValue(o[1], QStringLiteral("RD3="), Index(RadioGroup3));
    SetLineValue(o[1], QStringLiteral("RD4="), Index(RadioGroup4));
    SetLineValue(o[1], QStringLiteral("RD1="), Index(RadioGroup1));
    if (Edit1->text().isEmpty())
        Edit1->setText(QStringLiteral("DT-1"));
    SetLineAngleBracketText(o[1], Edit1->text());
    const TPageStoreRollback keepPage;
    if (m_hasObject)
        DeleteMylinesOlinesOfLine(m_oldFirst);
    AppendOlinesToMylines(o);
    m_oldFirst = o[1];
    m_hasObject = true;
    Olines = o;
    accept();
    return true;
}

void TTieLuPierFm::RadioGroup3Click()
{
    const int i = RadioGroup3->checkedId();
    const QString file =
        QDir(GetExePath())
            .filePath(QStringLiteral("bmp/典型桥墩") + (i >= 0 ? QString::number(i + 1) : QStringLiteral("I")) +
                      QStringLiteral(".bmp"));
    Image1->setPixmap(QPixmap(file));
}

void TTieLuPierFm::SpinEdit1Change()
{
    StringGrid1->setRowCount(SpinEdit1->value() + 1);
    NumberRows(*StringGrid1);
}

void TTieLuPierFm::EXCELLI1Click()
{
    PasteRowsIntoTable(*StringGrid1, SpinEdit1, QGuiApplication::clipboard()->text());
}

void TTieLuPierFm::EXCELLX1Click()
{
    TStringGridData g = Grid(1);
    for (int c = 1; c < g.ColCount(); ++c)
        g.SetCells(c, 0, kLayoutHeader.value(c - 1));
    try {
        ShowStringGridInExcelFromCol1(g);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

bool TTieLuPierFm::QiaoDunFangYangJisuanForDoubleLine()
{
    Layout = TPierLayout();
    TTieLuPierDims dims;
    QList<TPierJointRow> rows;
    try {
        dims = ReadTieLuPierDims(ValueTableTexts(*StringGrid2));
        rows = ReadJointRows(Grid(1), 4, 0, 0, 5);
    } catch (const TarvolaError& e) {
        NotSuccess = true;
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    const TOLines plan = CreateTieLuQiaoDun(Olines, dims, Index(RadioGroup3), Index(RadioGroup4));
    Layout = LayoutPiersOnCurve(ProjectCentreLine(), plan, rows, Index(RadioGroup1) == 1);
    if (Layout.NotSuccess) {
        NotSuccess = true;
        ShowMessageBox(Layout.Warning, MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return false;
    }
    return true;
}

void TTieLuPierFm::TieLuQiaoDunFangYangJiSuan(int)
{
    NotSuccess = false;
    QiaoDunFangYangJisuanForDoubleLine();
    TOLinesSet& set = Layout.QiaoDunOlinesSet;
    set.append(Layout.workOLines1);
    set.append(Layout.workOLines2);
    if (isForTieLuQiaoLiangZongHeFm == 0)
        set.append(Layout.trimedCsOlines);
    set.append(Layout.RoadCenOlines);
    for (qsizetype i = 1; i < Layout.LiangFengStakeOlines.size(); ++i)
        set.append(TOLines{TLine(), Layout.LiangFengStakeOlines[i]});
    if (!NotSuccess && isForTieLuQiaoLiangZongHeFm == 0)
        AppendOlinesSetAsNewPage(set);
}

void TTieLuPierFm::ExportQiaoDunCenterExcellTable()
{
    TOLinesSet piers{TOLines()};
    for (qsizetype i = 1; i < Layout.QiaoDunOlinesSet.size(); ++i)
        if (Layout.QiaoDunOlinesSet[i].size() > 1 &&
            Layout.QiaoDunOlinesSet[i][1].LineGroupUseType == kPlacedRailwayPierKind)
            piers.append(Layout.QiaoDunOlinesSet[i]);
    const TOLines list = NumberedPointList(piers);
    if (list.size() < 2)
        return;
    try {
        ShowPointCoordinateTableInExcel(list);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

void TTieLuPierFm::Button5Click()
{
    TieLuQiaoDunFangYangJiSuan(0);
    Button3Click();
}

void TTieLuPierFm::Button7Click()
{
    QiaoDunFangYangJisuanForDoubleLine();
    ExportQiaoDunCenterExcellTable();
}

void InstallTieLuPierEditor()
{
    // The form replaces the type on the page itself; the dispatcher writes nothing back.
    RegisterModalFormEditor<TTieLuPierFm>(QStringLiteral("TTieLuPierFm"));
}

void UninstallTieLuPierEditor() { UnregisterObjectEditor(QStringLiteral("TTieLuPierFm")); }
