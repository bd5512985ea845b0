#include "piers/TieLuYouxianP.h"
#include "RailwayHelp.h"

#include "piers/TieLuYouxian.h"

#include "alignment/RouteProject.h"
#include "edit/OlinesEdit.h"
#include "excel/ExcelOutput.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "forms/DialogSupport.h"
#include "forms/GridWidgetAdapter.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {
const QString kCaption = QStringLiteral("Tarvola 2017");

void Resize(QTableWidget* grid, int rows)
{
    grid->setRowCount(rows);
    NumberTableWidgetRows(*grid);
}
} // namespace

TTieluYouxianFm::TTieluYouxianFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("铁路右线资料"));
    auto* top = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    top->addWidget(PageControl1);
    const auto page = [&](const QString& title, const QString& spinLabel, const QString& head, QTableWidget*& grid,
                          QSpinBox*& spin, QPushButton* build) {
        auto* w = new QWidget;
        auto* l = new QVBoxLayout(w);
        auto* row = new QHBoxLayout;
        spin = new QSpinBox;
        spin->setRange(1, 1000);
        row->addWidget(new QLabel(spinLabel));
        row->addWidget(spin);
        row->addStretch();
        l->addLayout(row);
        grid = new QTableWidget(1, 1);
        grid->setHorizontalHeaderLabels({head});
        NumberTableWidgetRows(*grid);
        l->addWidget(grid);
        auto* save = new QPushButton(QStringLiteral("数据保存(&S)"));
        connect(save, &QPushButton::clicked, this, [this] { Button3Click(); });
        l->addLayout(ButtonRow({build, save}));
        PageControl1->addTab(w, title);
        QTableWidget* g = grid;
        QSpinBox* s = spin;
        connect(s, &QSpinBox::valueChanged, this, [g](int v) { Resize(g, v); });
        g->setContextMenuPolicy(Qt::ActionsContextMenu);
        auto* paste = new QAction(QStringLiteral("导入EXCELL表数据(&I)"), g);
        connect(paste, &QAction::triggered, this,
                [this, g, s] { PasteTable(g, s, QGuiApplication::clipboard()->text()); });
        auto* out = new QAction(QStringLiteral("将表格数据导出到EXCELL表(&X)"), g);
        connect(out, &QAction::triggered, this,
                [this, g] { RunFormCommand([g] { ShowStringGridInExcelFromCol1(GridFromTableWidget(*g)); }); });
        g->addAction(paste);
        g->addAction(out);
    };
    Button5 = new QPushButton(QStringLiteral("创建线路右线(&Y)"));
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    page(QStringLiteral("左、右线转折线间距模式"), QStringLiteral("左、右线转折线数:"), QStringLiteral("转折线间距"),
         StringGrid1, SpinEdit1, Button5);
    // The change-point mode keeps its table; its build button has no action.
    page(QStringLiteral("左线中线间距变化点模式"), QStringLiteral("线间距变化点数:"), QStringLiteral("右线间距"),
         StringGrid2, SpinEdit2, new QPushButton(QStringLiteral("创建线路右线(&Y)")));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    auto* close = new QPushButton(QStringLiteral("关闭(&C)"));
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kRailwayHelp); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    top->addLayout(ButtonRow({help, close}));
    PageControl1->setCurrentIndex(0);
}

void TTieluYouxianFm::FormInitialize()
{
    for (int t = 1; t <= 2; ++t) {
        QTableWidget* grid = t == 1 ? StringGrid1 : StringGrid2;
        TStringGridData g = GridFromTableWidget(*grid);
        LoadStringGridFromOlines(OLines, g, t);
        GridToTableWidget(g, *grid);
    }
    DeleteOlinesHiddenLines(OLines);
}

bool TTieluYouxianFm::Button3Click()
{
    const TPageStoreRollback keepPage;
    if (OLines.size() < 2)
        return false;
    TOLines o = OLines;
    for (int t = 1; t <= 2; ++t) {
        const TOLines cells = SaveStringGridToOlines(o[1], t == 1 ? *StringGrid1 : *StringGrid2, t);
        for (qsizetype i = 1; i < cells.size(); ++i)
            o.append(cells[i]);
    }
    DeleteMylinesOlinesOfLine(OLines[1]);
    AppendOlinesToMylines(o);
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    accept();
    return true;
}

bool TTieluYouxianFm::Button5Click()
{
    const TOLines left = RouteProject::GetUniqueOlinesOfUseType(kPolyLineKind);
    if (left.size() < 2 || GetLineValue(left[1], QStringLiteral("isRoad=")) == 0) {
        ShowMessageBox(QStringLiteral("需要创建并框选一条左线交点转折线再操作此命令"), MB_OK | MB_ICONWARNING,
                       kCaption);
        return false;
    }
    const int rows = StringGrid1->rowCount();
    if (rows <= 1) {
        ShowMessageBox(QStringLiteral("右线的数据不足"), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    if (left.size() - 1 != rows) {
        ShowMessageBox(QStringLiteral("左线交点转折线数与右线不相同，操作失败"), MB_OK | MB_ICONWARNING, kCaption);
        return false;
    }
    return RunFormCommand([&] {
        const TStringGridData g = GridFromTableWidget(*StringGrid1);
        QList<double> spacing;
        for (int r = 1; r <= rows; ++r) {
            spacing.append(StrToFloat(g.Cells(1, r)));
            if (!(std::fabs(spacing.last()) <= kNumberLimit))
                throw TarvolaError(
                    QStringLiteral("转折线间距表第%1行的值“%2”超出范围").arg(r).arg(g.Cells(1, r).trimmed()));
        }
        const TJDRouteResult result = BuildRightLineRoute(left, spacing);
        TOLinesSet page{TOLines(), result.Route, result.Polyline};
        for (qsizetype i = 1; i < result.Stakes.size(); ++i)
            page.append(TOLines{TLine(), result.Stakes[i]});
        AppendOlinesSetAsNewPage(page);
        accept();
    });
}

void TTieluYouxianFm::PasteTable(QTableWidget* grid, QSpinBox* spin, const QString& text)
{
    PasteExcelTextToStringGrid(*grid, spin, text);
}

void InstallTieluYouxianEditor()
{
    // The dialog stores its own object; nothing is read back.
    RegisterModalOLinesFormEditor<TTieluYouxianFm>(QStringLiteral("TTieluYouxianFm"));
}
void UninstallTieluYouxianEditor() { UnregisterObjectEditor(QStringLiteral("TTieluYouxianFm")); }
