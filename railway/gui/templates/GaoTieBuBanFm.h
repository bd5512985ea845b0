#pragma once
// "高铁布板": the editor of the track-slab objects. A range object (kind 1921,
// "Control=" 1) keeps the span tables of the left and right line, the slab
// catalogue, the project data and the superelevation table; a single-span
// object (kind 1922) the parameters and the slab sequence of one span, from
// which the slabs, base plates and bolt holes are laid along the route.
// Opened by the object dispatcher; the form replaces the object on the page.
#include "templates/GaoTieBuBan.h"

#include "records/PubTypes.h"
#include "tables/StringGridData.h"
#include "workbook/Workbook.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;

class TGaoTieBuBanFm : public QDialog
{
public:
    explicit TGaoTieBuBanFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines CopyCs1605Olines;
    TOLines zdmOlines;
    int SelectedTag = 0;
    int SelectedColNumber = 1;
    int selectedRowNumber = 1;
    TSlabArrangement Arranged; // the six result sets of the last layout run

    QTabWidget* PageControl1 = nullptr;
    // Grids by table number (1..5, 8).
    QTableWidget* StringGrid[9] = {};
    QTextEdit* RichEdit1 = nullptr;      // slab catalogue
    QComboBox* ComboBox1 = nullptr;      // 选择板型号
    QSpinBox* SpinEditLeft = nullptr;    // 梁孔总数： (left line)
    QSpinBox* SpinEditRight = nullptr;   // 梁孔总数： (right line)
    QSpinBox* SpinEditProject = nullptr; // 行数： (project)
    QSpinBox* SpinEditSuper = nullptr;   // 行数： (superelevation)
    QSpinBox* SpinEditSegment = nullptr; // 区段序号：
    QLineEdit* EditChainage = nullptr;   // 桩号：
    QSpinBox* SpinEditSlabs = nullptr;   // 需要布置的板数:
    QSpinBox* SpinEditSpan = nullptr;    // 梁孔序号:
    // The right line on the single-span page; no command reads them yet.
    QCheckBox* CheckBoxRightSpan = nullptr;  // 右线梁孔
    QLineEdit* EditLineSpacing = nullptr;    // 线间距:
    QCheckBox* CheckBoxRightSlabs = nullptr; // 按给定右线与左线间距布置右轨道板
    QWidget* RangePages[5] = {};
    QWidget* SpanPage = nullptr;

    void FormInitialize();
    bool IsRangeMode() const;
    // The saves: the old object leaves the page only once the new one is
    // built; false after a message (nothing changed, the form stays open).
    bool SaveRange();
    bool SaveSpan();
    // " 创建板对象(&B)": the selected type's drawing above the object.
    bool CreateSlabObject();
    void RebuildTypeList();
    // Tables of the range object covering the span of the parameter table.
    void BuBanXinXiTiQu();
    // The same for span n (tables 3, 4, 5, 8 and the catalogue).
    void LoadRangeTablesOfSpan(int n);
    // "其它布板信息查询(&T)": the tables of the range object covering the
    // right line's span (the first of its span table).
    bool OtherLayoutInformationQuery();
    // "<提取梁孔参数(&E)": the span row of the covering range object into the
    // parameter table.
    bool ExtractSpanParameters();
    // One layout run; mode 100 (page), 300 (base-plate corners), 400 (bolt
    // holes), other (compute only); then the single-span save.
    bool LeftGuiDaoBuZhi(int mode);
    bool CreateElevationSection();
    bool CreateSegmentTable();
    // Clipboard pastes: a column into the selected column of a span table
    // (every line, or the odd or even lines), and the catalogue.
    void PasteColumn(int table, int which); // 0 all, 1 odd, 2 even
    void PasteCatalogue();
    void ExportSelectedGrid();
    // "框选对象信息相同(&K)": the project table and the catalogue into every
    // range object inside the frame around this one.
    bool CopyInfoToFramedObjects();
    // "线路梁孔信息表生成(&B)": the span information workbook of a span table.
    bool SpanInformationWorkbook(int table);
    TWorkSheet SpanInformationSheet(int table) const;
    // "32米梁底座板放样表（&F）": a layout run, then the base-plate stake-out
    // workbook of the span.
    bool BasePlateStakeOutWorkbook();
    TWorkSheet BasePlateStakeOutSheet() const;

    TStringGridData Grid(int table) const;
    void SetGrid(int table, const TStringGridData& grid);
    QStringList Catalogue() const;

private:
    void SetTableRows(int table, int rows);
    void SetSlabCount(int n);
    TOLines BuildObject(bool range) const;
    bool Replace(const TOLines& built);
    TLine m_oldFirst;
};

void InstallGaoTieBuBanEditor();
void UninstallGaoTieBuBanEditor();
