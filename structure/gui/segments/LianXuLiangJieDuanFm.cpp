#include "LianXuLiangJieDuanFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "bars/AppfForm.h"
#include "forms/GridFormWiring.h"

#include "alignment/VerticalSectionP.h"
#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "forms/GridWidgetAdapter.h"
#include "segments/ContinuousGirderTable.h"
#include "kinds/ObjectDispatcher.h"
#include "monitoring/ShiGongConverter.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "table/GridAndExcelP.h"
#include "tables/OlinesTables.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

TStringGridData GridOf(const QTableWidget& w)
{
    TStringGridData g = GridFromTableWidget(w);
    const TStringGridData heads = ContinuousGirderGrid(0);
    for (int c = 0; c < 4; ++c)
        g.SetCells(c, 0, heads.Cells(c, 0));
    return g;
}

} // namespace

TLianXuLiangJieDuanFm::TLianXuLiangJieDuanFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("LianXuLiangJieDuanFm"));
    setWindowTitle(QStringLiteral("连续梁节段数据库对象"));
    auto* main = new QVBoxLayout(this);
    auto* tabs = new QTabWidget(this);
    main->addWidget(tabs);
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    tabs->addTab(page, QStringLiteral("节段截面信息"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("截面数:"), page));
    SpinEdit1 = new QSpinBox(page);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 1000);
    top->addWidget(SpinEdit1);
    top->addStretch();
    lay->addLayout(top);
    StringGrid1 = new QTableWidget(page);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    GridToTableWidget(ContinuousGirderGrid(1), *StringGrid1);
    StringGrid1->verticalHeader()->setDefaultSectionSize(22);
    StringGrid1->verticalHeader()->setMinimumWidth(45);
    StringGrid1->setColumnWidth(0, 102);
    StringGrid1->setColumnWidth(1, 87);
    StringGrid1->setColumnWidth(2, 90);
    lay->addWidget(StringGrid1);

    auto* buttons = new QHBoxLayout;
    Button3 = NewButton(this, "Button3", QStringLiteral("提取截面梁顶标高(&E)"));
    Button4 = NewButton(this, "Button4", QStringLiteral("数据保存(&S)"));
    Button5 = NewButton(this, "Button5", QStringLiteral("创建连续梁节段高程对象(&G)"));
    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("帮助(&H)"));
    QObject::connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
    for (QPushButton* b : {Button3, Button4, Button5, Button1, Button2})
        buttons->addWidget(b);
    main->addLayout(buttons);

    PopupMenu1 = AddGridPopupMenu(
        this, StringGrid1,
        {{QStringLiteral("导入EXCELL表数据(&I)"), [this] { EXCELLI1Click(QApplication::clipboard()->text()); }},
         {QStringLiteral("将表格 数据输出到EXCELL表(&X)"), [this] { EXCELLX1Click(); }}});
    ConnectRowCountSpin(SpinEdit1, StringGrid1);
    ConnectGuarded(Button3, [this] { Button3Click(); });
    ConnectGuarded(Button4, [this] { Button4Click(); });
    ConnectGuarded(Button5, [this] { Button5Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
}

void TLianXuLiangJieDuanFm::FormInitialize()
{
    copyOlines = Olines;
    TStringGridData g = ContinuousGirderGrid(1);
    LoadStringGridFromOlines(Olines, g, 1);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(std::max(g.RowCount() - 1, 1));
    }
    GridToTableWidget(g, *StringGrid1);
    DeleteOlinesHiddenLines(Olines);
}

void TLianXuLiangJieDuanFm::Button3Click()
{
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    TStringGridData g = GridOf(*StringGrid1);
    const int failed = FillTopElevations(g, [&](const QString& k) { return zdm.CalculateDesignHeight(k, false); });
    GridToTableWidget(g, *StringGrid1);
    if (failed > 0)
        ShowMessageBox(QStringLiteral("里程 %1 高程计算失败，请检查数据！").arg(g.Cells(1, failed).trimmed()),
                       MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
}

void TLianXuLiangJieDuanFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    if (copyOlines.size() < 2)
        return;
    const TOLines stored = StoreContinuousGirderTable(Olines, copyOlines[1], GridOf(*StringGrid1));
    DeleteMylinesOlinesOfLine(copyOlines[1]);
    AppendOlinesToMylines(stored);
    accept();
    RedrawEditedPage();
}

void TLianXuLiangJieDuanFm::Button5Click()
{
    const TPageStoreRollback keepPage;
    if (copyOlines.size() < 2)
        return;
    // The elevation object is built first: a cell that is not a number
    // stops the command before the table is stored or a page added.
    const TStringGridData table = GridOf(*StringGrid1);
    TStringGridData design = MonitoringDesignGrid(table.RowCount() - 1);
    for (int r = 1; r < table.RowCount(); ++r)
        for (int c = 1; c <= 3; ++c)
            design.SetCells(c, r, table.Cells(c, r));
    TOLines elevation = CreateZhuLiangJieDuanZdm(design);
    if (elevation.size() > 1)
        SetLineValue(elevation[1], QStringLiteral("LXL="), 1);

    TOLines own = Olines;
    if (own.size() > 1)
        SetLineValue(own[1], QStringLiteral("LXL="), 0);
    const TOLines stored = StoreContinuousGirderTable(own, copyOlines[1], table);
    DeleteMylinesOlinesOfLine(copyOlines[1]);
    AppendOlinesToMylines(stored);
    if (elevation.size() > 1)
        AppendOlinesSetAsNewPage(TOLinesSet{TOLines(), elevation});
    accept();
    RedrawEditedPage();
}

void TLianXuLiangJieDuanFm::EXCELLI1Click(const QString& clipboardText)
{
    const QStringList lines = PastedTableLines(clipboardText);
    if (lines.isEmpty())
        return;
    TStringGridData g = GridOf(*StringGrid1);
    const int rows = std::min(int(lines.size()), SpinEdit1->maximum());
    g.SetRowCount(rows + 1);
    for (int r = 1; r <= rows; ++r) {
        g.SetCells(0, r, QString::number(r));
        const QStringList fields = lines[r - 1].split(QLatin1Char('\t'));
        for (int c = 1; c < 4 && c <= fields.size(); ++c)
            if (!fields[c - 1].trimmed().isEmpty())
                g.SetCells(c, r, fields[c - 1].trimmed());
    }
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(rows);
    }
    GridToTableWidget(g, *StringGrid1);
}

void TLianXuLiangJieDuanFm::EXCELLX1Click() { ShowStringGridInExcelFromCol1(GridOf(*StringGrid1)); }

void InstallLianXuLiangJieDuanEditor()
{
    RegisterObjectEditor(QStringLiteral("TLianXuLiangJieDuanFm"),
                         [](const TObjectEditorRequest&, const TOLines& olines) {
                             return RunObjectEditorForm<TLianXuLiangJieDuanFm>([&](TLianXuLiangJieDuanFm& fm) {
                                 fm.Olines = olines;
                                 fm.FormInitialize();
                             });
                         });
}
