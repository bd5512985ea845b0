#include "BridgeFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "BridgeGhFm.h"
#include "formhost/FormEditorWiring.h"

#include "excel/ExcelOutput.h"
#include "forms/GridWidgetAdapter.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Grid row counts of the parameter tables 2..5 (header row included).
constexpr int kParamRows[6] = {0, 0, 11, 15, 12, 9};

// Remembers the table of a grid pressed with the mouse.
class GridPressFilter : public QObject
{
public:
    GridPressFilter(TBridgeFm& form, int tag) : QObject(&form), m_form(form), m_tag(tag) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            m_form.selectedTag = m_tag;
        return false;
    }

private:
    TBridgeFm& m_form;
    int m_tag;
};

QLabel* Label(const QString& text) { return new QLabel(text); }

} // namespace

TBridgeFm::TBridgeFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBridgeFm"));
    setWindowTitle(QStringLiteral("预应力混凝土连续梁纵断面设计对象"));
    setMouseTracking(true);
    resize(780, 560);
    auto* root = new QVBoxLayout(this);
    root->addWidget(Label(QStringLiteral("尺寸单位(m)")));
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    PopupMenu1 = new QMenu(this);
    connect(PopupMenu1->addAction(QStringLiteral("导入EXCELL数据(&I)")), &QAction::triggered, this,
            [this] { EXCELLI1Click(); });
    connect(PopupMenu1->addAction(QStringLiteral("导出到EXCELL系统中(&X)")), &QAction::triggered, this,
            [this] { EXCELLX1Click(); });

    auto makeGrid = [this](int table) {
        auto* g = new QTableWidget(this);
        g->setObjectName(QStringLiteral("StringGrid%1").arg(table == 1 ? 1 : table));
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        g->viewport()->installEventFilter(new GridPressFilter(*this, table));
        connect(g, &QWidget::customContextMenuRequested, this, [this, g, table](const QPoint& p) {
            selectedTag = table;
            PopupMenu1->popup(g->viewport()->mapToGlobal(p));
        });
        StringGrid[table] = g;
        return g;
    };
    const struct
    {
        int table;
        const char16_t* caption;
    } sheets[] = {{2, u"基本设计参数"}, {3, u"0#块设计模式I"}, {4, u"0#设计模式II"}, {5, u"边直线段设计模式"}};
    for (const auto& s : sheets) {
        auto* page = new QWidget;
        auto* l = new QVBoxLayout(page);
        l->addWidget(makeGrid(s.table));
        if (s.table == 2) {
            auto* box = new QGroupBox(QStringLiteral("选择0#块设计模式"), page);
            auto* bl = new QHBoxLayout(box);
            RadioGroup1 = new QButtonGroup(this);
            int id = 0;
            for (const QString& item : {QStringLiteral("0#块设计模式I"), QStringLiteral("0#块设计模式II")}) {
                auto* r = new QRadioButton(item, box);
                RadioGroup1->addButton(r, id++);
                bl->addWidget(r);
            }
            RadioGroup1->button(0)->setChecked(true);
            l->addWidget(box);
        }
        PageControl1->addTab(page, QString::fromUtf16(s.caption));
    }

    auto* segPage = new QWidget;
    auto* sl = new QHBoxLayout(segPage);
    auto* left = new QVBoxLayout;
    auto* count = new QHBoxLayout;
    count->addWidget(Label(QStringLiteral("悬臂区节段总数:")));
    SpinEdit1 = new QSpinBox(segPage);
    SpinEdit1->setRange(1, 1000);
    SpinEdit1->setValue(2);
    count->addWidget(SpinEdit1);
    left->addLayout(count);
    left->addWidget(makeGrid(1));
    left->addWidget(Label(QStringLiteral("截面高：每一主梁节段的最大截面高度")));
    sl->addLayout(left, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Label(QStringLiteral("按'基本设计参数'自动生成T构节段尺寸数据，单击")));
    Button5 = new QPushButton(QStringLiteral("<自动生成T构节段参数(&S)"), segPage);
    right->addWidget(Button5);
    right->addWidget(Label(QStringLiteral("当")));
    right->addWidget(Label(QStringLiteral("根据左表给定的节段长度及基本设计参数")));
    right->addWidget(Label(QStringLiteral("自动生成节段参数，单击：")));
    Button6 = new QPushButton(QStringLiteral("<按节段长度修改T构节段参数(&T)"), segPage);
    right->addWidget(Button6);
    right->addStretch();
    sl->addLayout(right);
    PageControl1->addTab(segPage, QStringLiteral("主梁节段分割"));

    auto* fnPage = new QWidget;
    auto* fl = new QVBoxLayout(fnPage);
    auto addCommand = [&](const QString& hint, QPushButton*& b, const QString& caption) {
        auto* row = new QHBoxLayout;
        row->addWidget(Label(hint));
        b = new QPushButton(caption, fnPage);
        row->addWidget(b);
        fl->addLayout(row);
    };
    addCommand(QStringLiteral("要反复修改主梁设计参数，单击"), Button7, QStringLiteral("主梁纵断面设计对象(&Z)"));
    addCommand(QStringLiteral("要计算主梁线荷载、临时结构计算按单击"), Button11,
               QStringLiteral("创建一般主梁节段对象(&J)"));
    addCommand(QStringLiteral("要创建MIDAS计算模型按单击"), Button4, QStringLiteral(" 创建主梁节段模型(&M)"));
    fl->addStretch();
    PageControl1->addTab(fnPage, QStringLiteral("功能"));

    Button3 = new QPushButton(QStringLiteral("属性保存(&S)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    root->addLayout(ButtonRow({Button3, Button2, Button1}));

    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(0); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button4Click(100); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button4Click(200); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });

    // FormCreate: the first tab and the defaults.
    PageControl1->setCurrentIndex(0);
    ShowTables(TGirderSegmentTables::Defaults());
}

void TBridgeFm::mouseMoveEvent(QMouseEvent* e)
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
    QDialog::mouseMoveEvent(e);
}

TGirderSegmentTables TBridgeFm::Tables() const
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    for (int i = 1; i <= 5; ++i)
        t.Grid[i] = GridFromTableWidget(*StringGrid[i]);
    t.Mode = RadioGroup1->checkedId() == 1 ? 1 : 0;
    return t;
}

bool TBridgeFm::CheckTables() const
{
    try {
        for (int i = 1; i <= 5; ++i) {
            const QTableWidget* g = StringGrid[i];
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    if (const QTableWidgetItem* it = g->item(r, c); it && !it->text().trimmed().isEmpty())
                        TableCellNumber(g, r, c);
        }
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

void TBridgeFm::ShowSegmentTable(const TStringGridData& grid)
{
    GridToTableWidget(grid, *StringGrid[1]);
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(std::max(1, grid.RowCount() - 1));
}

void TBridgeFm::ShowTables(const TGirderSegmentTables& tables)
{
    const TGirderSegmentTables labels = TGirderSegmentTables::Defaults();
    for (int i = 2; i <= 5; ++i) {
        TStringGridData g = tables.Grid[i];
        g.SetRowCount(kParamRows[i]);
        g.SetColCount(2);
        for (int r = 0; r < kParamRows[i]; ++r)
            g.SetCells(0, r, labels.Grid[i].Cells(0, r));
        g.SetCells(1, 0, labels.Grid[i].Cells(1, 0));
        GridToTableWidget(g, *StringGrid[i]);
    }
    TStringGridData s = tables.Grid[1];
    s.SetColCount(6);
    for (int c = 0; c < 6; ++c)
        s.SetCells(c, 0, labels.Grid[1].Cells(c, 0));
    ShowSegmentTable(s);
    RadioGroup1->button(tables.Mode == 1 ? 1 : 0)->setChecked(true);
}

void TBridgeFm::FormInitialize()
{
    TGirderSegmentTables t = TGirderSegmentTables::Defaults();
    LoadGirderSegmentTables(Olines, t);
    // Mode I's web thicknesses are 0.5 wherever none is stored.
    for (int r = 12; r <= 14; ++r)
        if (t.Grid[3].Cells(1, r).trimmed().isEmpty())
            t.Grid[3].SetCells(1, r, QStringLiteral("0.5"));
    ShowTables(t);
    selectedTag = 0;
    DeleteOlinesHiddenLines(Olines);
}

void TBridgeFm::SpinEdit1Change()
{
    TStringGridData g = GridFromTableWidget(*StringGrid[1]);
    const int n = SpinEdit1->value();
    g.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
        g.SetCells(0, r, QString::number(r));
    ShowSegmentTable(g);
}

void TBridgeFm::Button3Click()
{
    const TPageStoreRollback keepPage;
    if (!CheckTables())
        return;
    if (Olines.size() < 2)
        return;
    const TGirderSegmentTables t = Tables();
    const TLine templ = CreateDefaultLine();
    DeleteMylinesOlinesOfLine(Olines[1]);
    Olines = ConcatOlines(Olines, SaveGirderSegmentTables(templ, t));
    SetLineValue(Olines[1], QStringLiteral("rg1="), t.Mode);
    AppendOlinesToMylines(Olines);
    accept();
}

void TBridgeFm::Button5Click()
{
    if (!CheckTables())
        return;
    TGirderSegmentTables t = Tables();
    try {
        GenerateCantileverSegments(t);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    ShowSegmentTable(t.Grid[1]);
}

void TBridgeFm::Button6Click()
{
    if (!CheckTables())
        return;
    TGirderSegmentTables t = Tables();
    bool fits = false;
    try {
        fits = FitCantileverSegmentsToArm(t);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    ShowSegmentTable(t.Grid[1]);
    if (!fits)
        ShowMessageBox(QStringLiteral("设置的单元节段长度不等悬臂段长"), MB_OK | MB_ICONWARNING, QStringLiteral(" "));
}

void TBridgeFm::Button4Click(int tag)
{
    if (!CheckTables())
        return;
    if (Olines.size() < 2)
        return;
    const TGirderSegmentTables t = Tables();
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(Olines);
    // Everything is built before the page changes: a table that cannot make
    // a girder leaves the edited object where it is.
    TGirderAssembly a;
    TOLines merged;
    try {
        a = AssembleGirder(t, topLeft);
        if (tag != 0)
            merged = MergeGirderSegments(t, a.Segments, topLeft);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    const TPageStoreRollback keepPage;
    AllSegOlinesSet = a.Segments;
    SegModelOlines = a.Model;
    DeleteMylinesOlinesOfLine(Olines[1]);
    if (tag == 0) {
        AddOlinesSetToMylines(AllSegOlinesSet);
        AppendOlinesToMylines(SegModelOlines);
    } else {
        AppendOlinesToMylines(merged);
        if (tag == 200) {
            TOLines copy = merged;
            SetOlinesUseTypeExceptTextAndArrow(kGirderProfileKind, copy);
            SetOlinesLineColor(0xFF00FF, copy);
            AppendOlinesToMylines(MoveOlinesByOffset(copy, 0, 8));
        }
    }
    accept();
    if (ObjectDispatchHost().RedrawMainWindow)
        ObjectDispatchHost().RedrawMainWindow();
}

void TBridgeFm::EXCELLI1Click()
{
    if (selectedTag < 1 || selectedTag > 5)
        return;
    PasteExcelTextToStringGrid(*StringGrid[selectedTag], selectedTag == 1 ? SpinEdit1 : nullptr);
}

void TBridgeFm::EXCELLX1Click()
{
    if (selectedTag < 1 || selectedTag > 5)
        return;
    try {
        ShowStringGridInExcelFromCol1(GridFromTableWidget(*StringGrid[selectedTag]));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void InstallBridgeDesignForms()
{
    RegisterModalFormEditor<TBridgeFm>(QStringLiteral("TBridgeFm"));
    InstallBridgeStagePlanForm();
}
