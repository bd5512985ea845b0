#include "GridFrameP.h"

#include "forms/ShellDialogsForm.h"
#include "excel/GridExchange.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QApplication>
#include <QClipboard>
#include <QVBoxLayout>

TGridFrame::TGridFrame(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FAdvStringGrid = new TJwAdvGrid(this);
    FAdvStringGrid->setObjectName(QStringLiteral("FAdvStringGrid"));
    layout->addWidget(FAdvStringGrid);
    FPopupMenu = new QMenu(this);
    FPopupMenu->setObjectName(QStringLiteral("FPopupMenu"));
    auto make = [this](const char* name, const char16_t* caption, void (TGridFrame::*handler)()) {
        auto* a = new QAction(QString::fromUtf16(caption), this);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { Run(handler); });
        FPopupMenu->addAction(a);
        return a;
    };
    ActCopy = make("ActCopy", u"复制", &TGridFrame::ActCopyExecute);
    ActPaste = make("ActPaste", u"粘贴", &TGridFrame::ActPasteExecute);
    ActEditInExcel = make("ActEditInExcel", u"在Excel中编辑", &TGridFrame::ActEditInExcelExecute);
    ActEportExcel = new QAction(QStringLiteral("导出Excel"), this);
    ActEportExcel->setObjectName(QStringLiteral("ActEportExcel"));
    connect(ActEportExcel, &QAction::triggered, this, [this] {
        try {
            ActEportExcelExecute();
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
        }
    });
    FPopupMenu->addAction(ActEportExcel);
    ActImportExcel = make("ActImportExcel", u"Excel导入", &TGridFrame::ActImportExcelExecute);
    ActDel = make("ActDel", u"清空", &TGridFrame::ActDelExecute);
    FAdvStringGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FAdvStringGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { FPopupMenu->popup(FAdvStringGrid->viewport()->mapToGlobal(p)); });
}

void TGridFrame::Run(void (TGridFrame::*handler)())
{
    try {
        (this->*handler)();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

void TGridFrame::SizeChanged()
{
    if (OnGridSizeChanged)
        OnGridSizeChanged(FAdvStringGrid, FAdvStringGrid->columnCount(), FAdvStringGrid->rowCount());
}

void TGridFrame::ActCopyExecute() { TJwAdvGrid::CopySelection(*FAdvStringGrid); }

void TGridFrame::ActDelExecute() { TJwAdvGrid::ClearSelection(*FAdvStringGrid); }

void TGridFrame::ActPasteExecute()
{
    TJwAdvGrid& g = *FAdvStringGrid;
    if (g.rowCount() == 1)
        g.setRowCount(2);
    int row = g.currentRow();
    int col = g.currentColumn();
    const QList<QTableWidgetSelectionRange> sel = g.selectedRanges();
    if (!sel.isEmpty()) {
        row = sel.first().topRow();
        col = sel.first().leftColumn();
    }
    if (row <= 0) {
        row = 1;
        col = std::min(1, std::max(0, g.columnCount() - 1));
    }
    const QString text = QApplication::clipboard()->text();
    TJwAdvGrid::PasteInto(g, row, std::max(col, 0), text);
    // The size is reported after every pasted cell.
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        for (int k = 0; k < line.count(QLatin1Char('\t')) + 1; ++k)
            SizeChanged();
}

QString TGridFrame::ActEportExcelExecute()
{
    const QString f = TJwAdvGrid::ExportFrom(*FAdvStringGrid, QString());
    if (OpenExcelProcess)
        OpenExcelProcess(FAdvStringGrid, f);
    return f;
}

void TGridFrame::ActImportExcelExecute()
{
    const QString f = TJwAdvGrid::OpenFileDialog()(
        this, QStringLiteral("由Excel导入"), QStringLiteral("Excel文件 (*.xls *.xlsx);;Excel97-2003文件 (*.xls)"));
    if (f.isEmpty())
        return;
    TJwAdvGrid& g = *FAdvStringGrid;
    const int c0 = g.columnCount();
    const int r0 = g.rowCount();
    TJwAdvGrid::ImportInto(g, f);
    TJwAdvGrid::RestoreCounts(g, c0, r0, FixedColCount, FixedRowCount);
    SizeChanged();
}

void TGridFrame::ActEditInExcelExecute()
{
    TJwAdvGrid& g = *FAdvStringGrid;
    const int c0 = g.columnCount();
    const int r0 = g.rowCount();
    TStringGridData data = g.Data();
    if (!EditGridInFileEditFrm(data, 0, 0, 0, this))
        return;
    g.SetData(data);
    TJwAdvGrid::RestoreCounts(g, c0, r0, FixedColCount, FixedRowCount);
    SizeChanged();
}
