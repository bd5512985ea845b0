#pragma once
// "铁路桥梁综合布置与计算": the editor of a railway bridge layout (kind
// 7650). Its first table lists the supports along the curve (an abutment
// takes two merged rows), the second the templates and heights of each
// support. From it the user draws the layout, runs the eccentricity trial
// and the comprehensive calculation, which leaves a result object (kind
// 7660) with the packed result set on the page. Opened by the object
// dispatcher; the form writes the object back itself.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TTLQLBuZhiFm : public QDialog
{
public:
    explicit TTLQLBuZhiFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines OrgOlines;
    TOLines BridgeOlines;
    TOLinesSet JCMBOLinesSet, DSMBOLinesSet, DMMBOLinesSet, LTMBOLinesSet;
    QStringList FJCPMMB, FDSPMMB, FDMPMMB, FLTPMMB;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* AdvStringGrid1 = nullptr; // 曲线平面布置
    QTableWidget* AdvStringGrid2 = nullptr; // 墩台、梁体模板与计算
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QSpinBox *SpinEdit1 = nullptr, *SpinEdit2 = nullptr, *SpinEdit3 = nullptr;
    QPushButton *BtnDraw = nullptr, *BtnExtract = nullptr, *BtnTrial = nullptr, *BtnAppend = nullptr,
                *BtnCalculate = nullptr, *BtnOK = nullptr, *BtnClose = nullptr;

    void FormInitialize();
    void UpdataForm();
    // The layout object built from the controls.
    TOLines SaveForm();
    // False, after its message, when a type cell holds none of the three types.
    bool CheckGrid();
    // Sets the type of a layout row as the drop-down does: "桥台" adds the
    // second row, another type on an abutment removes it; any other text is
    // refused (false, the cell unchanged).
    bool SetRowType(int row, const QString& text);
    void SpinEdit1Change();
    // Rebuilds the template table's support column; templates and heights
    // stay with their support names.
    void RefreshTemplateGrid();
    // Leaving the first tab is refused without foundation templates.
    bool PageControl1Changing(int toIndex);
    bool OKClick();
    bool DrawClick();
    bool TrialClick();
    bool AppendClick();
    bool CalculateClick();
    // "小数位数：": the layout table shows its numbers with that many decimals.
    void SpinEdit2Change();

    // The popup menu of either table ("在Excel中编辑", "导出Excel",
    // "Excel导入", "复制", "粘贴", "清空", "撤销", "恢复"). Editing in the
    // spreadsheet, importing, pasting and clearing are each one step that
    // "撤销" takes back and "恢复" redoes.
    bool MenuEditInExcel(QTableWidget* g);
    bool MenuExportExcel(QTableWidget* g);
    bool MenuImportExcel(QTableWidget* g);
    void MenuCopy(QTableWidget* g);
    bool MenuPaste(QTableWidget* g);
    void MenuClear(QTableWidget* g);
    bool MenuUndo(QTableWidget* g);
    bool MenuRedo(QTableWidget* g);

private:
    void SetupUi();
    void SetCell(QTableWidget* g, int r, int c, const QString& text);
    QString Cell(const QTableWidget* g, int r, int c) const;
    // The support records of the layout table (rows 1..SpinEdit1).
    TOLines RecordsFromGrid(bool full) const;
    void Renumber();
    // The table's cells from row 1 on replaced by those of the grid (row 0
    // stands for the header); the layout table then merges each abutment's
    // pair again and counts its rows, the template table is refreshed.
    void SetTableGrid(QTableWidget* g, const TStringGridData& grid);
    // A menu step that changed the table: kept for "撤销", then shown.
    void RecordStep(QTableWidget* g, const TStringGridData& before, const TStringGridData& after);
    // Undo or redo: the table shown as the last step of `from` had it, its
    // present state kept in `to`.
    bool StepOver(QTableWidget* g, QList<TStringGridData>& from, QList<TStringGridData>& to);
    int TableIndex(const QTableWidget* g) const { return g == AdvStringGrid1 ? 0 : 1; }
    QList<TStringGridData> m_undo[2], m_redo[2];
    TLine m_oldFirst;
    QStringList m_types; // the accepted type of each layout row
    bool m_filling = false;
};

void InstallTLQLBuZhiEditor();
void UninstallTLQLBuZhiEditor();
