#pragma once
// The general road cross-section form "一般横断面" (kind 7681, "一般路基横断面1"):
// a single section at one chainage or a continuous section template over a
// chainage range. It edits the section's settings, its base point, its
// ground lines and its calculation points, writes them back into the object
// and hands the object back to the dispatcher; from a template it creates a
// single section that the user places on the page.
//
// Page objects the form uses (indicator objects, polylines taken as ground
// lines, ground lines given back as polylines) change on the page only when
// the form closes with OK, so Cancel or a failed save leaves the page as it was.
#include "sections/CrossSectionP.h"

#include "records/PubTypes.h"

#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QSpinBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TMemoFrame;
class TColorBoxLink;

// The section whose line groups the form reads and replaces.
class TFormCrossSection : public TCrossSection
{
public:
    using TCrossSection::FDesignOLines;
    using TCrossSection::FDiMianOLinesSet;
    using TCrossSection::FPtOLines;
    // "DMXBaoLiu=" as stored (the getter of the calculation keeps whole metres).
    double StoredDMXBaoLiu() const { return Float(QStringLiteral("DMXBaoLiu="), 3); }
};

class TYiBanCrossSection_Frm : public QDialog
{
public:
    explicit TYiBanCrossSection_Frm(QWidget* parent = nullptr);
    ~TYiBanCrossSection_Frm() override;

    TOLines Olines;
    std::unique_ptr<TFormCrossSection> CrossSection;
    bool IsMode = false;
    bool IsAddGrid = false;
    // The single section made from the template, waiting to be placed.
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 横断面设计线
    QWidget* TabSheet5 = nullptr; // 三维坐标计算
    QWidget* TabSheet2 = nullptr; // 地面线及施工线
    QWidget* TabSheet3 = nullptr; // 土石方量计算
    QTextBrowser* RichEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // 当前断面桩号 / 起始桩号
    QLabel* Label6 = nullptr;
    QLineEdit* Edit4 = nullptr;      // 终止桩号
    QLineEdit* Edit2 = nullptr;      // 距纵断面高差
    QLineEdit* Edit8 = nullptr;      // 字体大小
    QPushButton* Button19 = nullptr; // 缺省
    QLineEdit* Edit21 = nullptr;     // 坡口脚外保留
    QComboBox* ComboBox2 = nullptr;  // 地面线延伸不足
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QLineEdit* Edit6 = nullptr; // 水平
    QLineEdit* Edit7 = nullptr; // 竖向
    QPushButton* Button7 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    // Calculation points.
    QTableWidget* AdvStringGrid1 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit9 = nullptr;          // 桩间距
    QGroupBox* GroupCreateSec = nullptr; // 创建横断面
    QLineEdit* edtCreateSecK = nullptr;
    QPushButton* btnCreateSec = nullptr;
    // Coordinate tables: 0 当前断面, 1 框选断面, 2 页面所有断面.
    QButtonGroup* RadioGroup1 = nullptr;
    QPushButton* Button21 = nullptr; // 三维坐标表（Excel）, tag 100
    QPushButton* Button22 = nullptr; // 三维坐标表（页面表）, tag 0
    QPushButton* Button20 = nullptr; // 土方量计算表
    // Page "土石方量计算".
    QButtonGroup* RadioGroup2 = nullptr; // 0 框选断面, 1 页面所有断面
    QSpinBox* SpinEdit2 = nullptr;       // 期数
    QCheckBox* CheckBox10 = nullptr;     // 超出后使用最后一期
    QButtonGroup* RadioGroup4 = nullptr; // 0 平均断面法, 1 棱台法
    QCheckBox* CheckBox12 = nullptr;     // 分段计量
    QLineEdit* Edit16 = nullptr;         // 超出距离
    QLineEdit* Edit11 = nullptr;         // 清表厚度
    QCheckBox* CheckBox7 = nullptr;      // 填方清表
    QCheckBox* CheckBox8 = nullptr;      // 挖方清表
    QCheckBox* CheckBox11 = nullptr;     // 施工线按日期统计
    QLineEdit* Edit15 = nullptr;         // 一期范围（天）
    QPushButton* Button24 = nullptr;     // 土石方数量表I, tag 100
    QPushButton* Button25 = nullptr;     // 清除表土数量表, tag 101
    QPushButton* Button27 = nullptr;     // 分期施工数量表, tag 102
    QPushButton* Button30 = nullptr;     // 土石方数量表II, tag 103
    QLineEdit* Edit12 = nullptr;         // 高程调整
    QPushButton* Button8 = nullptr;      // 地面线三维坐标表, tag 96
    QPushButton* Button6 = nullptr;      // 高程调整, tag 97
    QPushButton* Button26 = nullptr;     // 坡口坡脚图, tag 98
    QPushButton* Button23 = nullptr;     // 坡口坡脚坐标表, tag 99
    // Page "断面图排列及输出".
    QWidget* TabSheet6 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;        // 行数
    QSpinBox* SpinEdit3 = nullptr;        // 列数
    QPushButton* Button28 = nullptr;      // 按行排列, tag 0
    QPushButton* Button32 = nullptr;      // 按列排列, tag 100
    QLineEdit* Edit13 = nullptr;          // 比例 1 : Scale
    QComboBox* ComboBox3 = nullptr;       // 图纸大小 A0..A4
    QComboBox* ComboBox4 = nullptr;       // 图纸单位 m / cm / mm
    QLineEdit* Edit17 = nullptr;          // 工程名称
    QLineEdit* Edit18 = nullptr;          // 建设单位
    QLineEdit* Edit19 = nullptr;          // 施工单位
    QLineEdit* Edit20 = nullptr;          // 图号
    QDateEdit* DateTimePicker1 = nullptr; // 日期
    QPushButton* Button31 = nullptr;      // 输出到新页面, tag 99
    QPushButton* Button29 = nullptr;      // 输出到AutoCAD, tag 100
    QLineEdit* Edit14 = nullptr;          // 字体大小
    QPushButton* Button37 = nullptr;      // 缺省
    QPushButton* Button38 = nullptr;      // 字体大小修改
    // Ground lines.
    QTableWidget* AdvStringGrid2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button33 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* Button36 = nullptr;
    QPushButton* Button34 = nullptr; // 地面线追加
    QMenu* PopupMenu2 = nullptr;
    TColorBoxLink* ColorBoxLink = nullptr; // the colour column's editor
    // Page "地面线或施工线数据": one ground line as text, shown alone while open.
    QWidget* TabSheet4 = nullptr;
    QComboBox* ComboBox1 = nullptr; // 0 三维坐标, 1 平距高程, 2 平距高差（中桩）
    QLabel* Label13 = nullptr;      // the columns of the chosen format
    QLabel* Label14 = nullptr;
    QLineEdit* Edit10 = nullptr;     // 桩号限差
    QCheckBox* CheckBox14 = nullptr; // 修改当前断面桩号
    TMemoFrame* MemoFrame1 = nullptr;
    // The ground line open on the data page; empty for a new one.
    TOLines ActiveDiMianOlines;
    int FLastDataMode = 0;
    // Below the pages.
    QPushButton* Button1 = nullptr;  // 确定(&O)
    QPushButton* Button15 = nullptr; // 关闭(&C)
    QPushButton* Button16 = nullptr; // 帮助(&H)

    void FormInitialize();
    // Saves the form into the section and recomposes Olines; false, with
    // nothing changed, when the user declined the design-height question.
    // Throws on a reversed chainage range, a missing centre line or a number
    // that does not read.
    bool FormSave();
    // False when the user declined the design-height question.
    bool SaveDesignOlines(TOLines& out);
    TOLinesSet SaveDiMianOlinesSet() const;
    TOLines SavePtOlines() const;

    // Handlers; a failure is shown and leaves the form open. True when the
    // form closed with OK.
    bool Button1Click();
    void Button15Click();
    void Button19Click();
    bool Button7Click();
    bool Button2Click();
    bool Button3Click();
    bool btnCreateSecClick();
    void CheckBox1Click();
    void CheckBox9Click();
    // Calculation points: tag 100 replace from indicator lines, 101 add from
    // indicator lines, 102 design-line points, 103 ground-line points.
    void Button11Click(int tag);
    void Button12Click();
    void SortPoints(int column);
    // Row `from` of the point grid moved to position `to` (a dragged row).
    void MovePointRow(int from, int to);
    void N1Click();
    void N6Click();
    // The selected cells to the clipboard, tabs between the cells of a row.
    void N10Click();
    // The clipboard's rows and cells from the selection's first cell on;
    // only names change (the numbers tie rows to points) and cells beyond
    // the grid are dropped.
    void N11Click();
    QMenu* PopupMenu1 = nullptr;
    // Ground lines.
    void Button4Click();
    void N12Click();
    void N5Click();
    void N7Click();
    void SetAllGroundLinesEnabled(bool on);
    // The data page for a new ground line (N4) or for the ground line of a
    // row (a double click on its column 5).
    void N4Click();
    void AdvStringGrid2DblClickCell(int row, int col);
    // The memo rewritten in the format of ComboBox1; false, with the
    // previous format chosen again, when that cannot be done.
    bool ComboBox1Change();
    bool IsDataPageShown() const { return FDataPageShown; }
    // Earthwork of the current section per enabled ground line, to a workbook.
    bool Button20Click();
    // 3D coordinates of the calculation points: tag 100 to a workbook, else a
    // drawn table placed on the page; closes the form with OK.
    bool Button21Click(int tag);
    // Quantity tables over the sections (tags 100 to 103) and the ground-line
    // outputs (96 point table, 97 elevation adjustment, 98 slope plan, 99
    // slope table); an output closes the form (97 with Cancel, having
    // changed the page), a warning keeps it open.
    bool Button24Click(int tag);
    // The single sections of the page, the edited one as saved, arranged by
    // rows (tag 0) or columns (tag 100) in place of their page copies; the
    // form then closes (Cancel: the page already holds the section).
    bool Button28Click(int tag);
    // Sheets of the page's single sections: tag 99 onto a new page, tag 100
    // into a DXF file and script in the CAD export folder.
    bool Button29Click(int tag);
    // The texts of the sheets' title block.
    TLine SheetTextLine() const;
    // Names of the files the last DXF hand-over wrote.
    QString LastDxfFile, LastScriptFile;
    void Button37Click();
    // Every section of the page redrawn with the text height of Edit14.
    bool Button38Click();

    // Page changes made when the form closes with OK.
    const TOLinesSet& PendingDeletions() const { return FPendingDelete; }
    const TOLinesSet& PendingAppends() const { return FPendingAppend; }

private:
    void BuildLayout();
    void BuildDataPage();
    bool RunOk();
    template <class F>
    bool Guarded(F&& f);
    void AddPointRow(int index, const QString& name);
    void AddGroundLineRow(int index, const TOLines& groundLine);
    // The section objects of the shown page for the tables: range 0 none, 1
    // those in the frame of the edited object, 2 all; templates or single
    // sections as mode says; the edited object replaced by its saved state.
    // False when the form could not be saved.
    // The sections of the tables with the edited one in its saved state, and
    // for each its object on the page (empty when it has none), in one order.
    bool SectionsForTables(int range, bool mode, TOLinesSet& out, TOLinesSet* pageCopies = nullptr);
    bool PlaceTable(const TOLines& table);
    // The sections of the page ("IsModel=" true; single ones only unless
    // all), the edited one replaced by its saved state; false when the form
    // could not be saved.
    bool PageSectionsWithEdits(bool all, TOLinesSet& sections, TOLinesSet& pageCopies);
    void ReplacePageSections(const TOLinesSet& pageCopies, const TOLinesSet& made);
    void PaintColorCell(int row);
    TOLines IndicatorPoints(const TOLines& existing, bool& found);
    void CommitPageChanges();
    void ShowDataPage();
    void LeaveDataPage();
    // OK on the data page: the memo becomes the ground line; false while the
    // page stays open.
    bool AcceptDiMianData();
    void SetDataFormat(int index);
    bool IsPendingDeletion(const TOLines& o) const;

    // Line 1 of the object as it was opened (as it lies on the page).
    TLine FOpenedHead;
    TOLinesSet FPendingDelete{TOLines{}};
    TOLinesSet FPendingAppend{TOLines{}};
    bool FDataPageShown = false;
    // Index in the ground-line set of the line open on the data page (0: new).
    int FActiveDiMianIndex = 0;
    QList<bool> FTabsBeforeDataPage;
};

// Registers the form as the editor of "一般路基横断面1".
void InstallYiBanCrossSectionEditor();

// Days since 1899-12-30 of a date, and back.
double DateToSerial(const QDate& date);
QDate SerialToDate(double serial);
