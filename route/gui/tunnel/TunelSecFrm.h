#pragma once
// "隧道断面分析": the one editor of the tunnel objects: the tunnel section
// (kind 7685, a continuous range or a single section), the structure
// base-point offset table (kind 7686) and the parametric tunnel contour
// (kind 7688). The form's tag selects the mode: 0 section, 100 offset table,
// 201 parametric contour object, 200 the parametric page opened from a
// continuous range. Opened by the object dispatcher and by ribbon commands
// 98, 99 and 100.
#include "tunnel/TunelSecArgument.h"
#include "tunnel/TunelSecP.h"

#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TJwAdvGrid;
class TJwDraw;

class TTunelSecFrm : public QDialog
{
public:
    explicit TTunelSecFrm(QWidget* parent = nullptr);
    ~TTunelSecFrm() override;

    // The object edited (empty for a new one); on OK the saved object.
    TOLines Olines;
    // View origin given by the ribbon callers; the crown of a new contour.
    TUserDefPoint BasePt;
    // A command left a drawing waiting to be placed.
    bool IsAddGrid = false;
    // The drawing left waiting and its reference point.
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;
    int Tag = 0;

    QTabWidget* PageControl = nullptr;
    QWidget* RangePage = nullptr;    // 设计轮廓线 (continuous)
    QWidget* SinglePage = nullptr;   // 设计轮廓线 (single)
    QWidget* PointPage = nullptr;    // 三维坐标计算
    QWidget* MeasurePage = nullptr;  // 实测轮廓线及超欠挖分析
    QWidget* SheetPage = nullptr;    // 断面图排列及输出
    QWidget* OtherPage = nullptr;    // 其他
    QWidget* OffsetPage = nullptr;   // 隧道结构基准点偏移表
    QWidget* ArgumentPage = nullptr; // 参数法隧道断面

    // Parametric page.
    QComboBox* TemplateBox = nullptr; // 断面样板
    QSpinBox* LeftCount = nullptr;    // 左侧区段数
    QSpinBox* RightCount = nullptr;   // 右侧区段数
    TJwAdvGrid* JwAdvGridLeft = nullptr;
    TJwAdvGrid* JwAdvGridRight = nullptr;
    QPushButton* LeftToRightButton = nullptr; // 左=>右
    QPushButton* RightToLeftButton = nullptr; // 右=>左
    QPlainTextEdit* ArgumentHelp = nullptr;
    QGroupBox* LocationGroup = nullptr;
    QComboBox* LocationBox = nullptr;   // 定位
    QLineEdit* LocationXEdit = nullptr; // 水平偏移
    QLineEdit* LocationYEdit = nullptr; // 竖直偏移
    TJwDraw* ProfileDraw = nullptr;     // contour preview

    // 设计轮廓线 (range): the contour editor.
    QComboBox* ProfileBox = nullptr;    // 当前轮廓: 开挖, 初支, 二衬
    QLabel* AreaLabel = nullptr;        // 面积：%s㎡
    QLineEdit* OffsetDisEdit = nullptr; // 距离

    // Section pages (Tag 0): the range's and the single section's fields.
    bool IsMode = false;
    QLineEdit* StartKEdit = nullptr;      // 起始桩号
    QLineEdit* EndKEdit = nullptr;        // 终止桩号
    QComboBox* GridNameBox = nullptr;     // 隧道结构基准点偏移表
    QLineEdit* LeaveStockEdit = nullptr;  // 预留量
    QLineEdit* SplitEdit = nullptr;       // 当前断面分割精度
    QLineEdit* KEdit = nullptr;           // 断面桩号
    QLineEdit* ProfileNameEdit = nullptr; // 轮廓名称
    QWidget* CommonBox = nullptr;         // the fields of both section modes
    QLineEdit* TextHEdit = nullptr;       // 字体大小
    QComboBox* RockBox = nullptr;         // 围岩等级
    QCheckBox* ShowGridBox = nullptr;     // 网格线显示
    QCheckBox* ShowPtBox = nullptr;       // 显示计算点标记
    QCheckBox* ShowPtNameBox = nullptr;   // 显示计算点名称
    // 实测轮廓线及超欠挖分析
    QComboBox* DataFormatBox = nullptr; // 数据格式: X,Y,H / L,H
    QPlainTextEdit* MeasureMemo = nullptr;
    QCheckBox* SanDianBox = nullptr; // 散点显示
    QCheckBox* CQWRBox = nullptr;    // 显示超欠挖径向值

    QLineEdit* KLimitEdit = nullptr;        // 桩号限差
    QLabel* KLimitLabel = nullptr;          // its caption, shown and hidden with it
    QPushButton* WordButton = nullptr;      // Word成果表(&E): the current section
    QPushButton* WordBatchButton = nullptr; // Word成果表(&W): the single sections of the page

    // 断面图排列及输出
    QSpinBox* RowCountSpin = nullptr;     // 行数
    QSpinBox* ColCountSpin = nullptr;     // 列数
    QLineEdit* SheetTextHEdit = nullptr;  // 字体大小
    QLineEdit* ScaleEdit = nullptr;       // 比例 1：
    QComboBox* SheetSizeBox = nullptr;    // 图纸大小
    QComboBox* SheetUnitBox = nullptr;    // 图纸单位
    QLineEdit* ProjectNameEdit = nullptr; // 工程名称
    QLineEdit* OwnerEdit = nullptr;       // 建设单位
    QLineEdit* BuilderEdit = nullptr;     // 施工单位
    QLineEdit* DrawingNoEdit = nullptr;   // 图号
    // 其他: AutoCAD三维
    QCheckBox* LoftBox = nullptr;            // 放样输出
    QPushButton* ExportACADButton = nullptr; // 输出AutoCAD三维
    // 输出范围 of the solids and 计算范围 of the coordinate table.
    enum
    {
        kScopeCurrent = 0,
        kScopeFrame = 1,
        kScopePage = 2
    };
    QComboBox* ExportScopeBox = nullptr; // 输出范围
    QCheckBox* CommonSplitBox = nullptr; // 统一分割精度
    QLineEdit* CommonSplitEdit = nullptr;
    // 批量断面处理 of the Word report: 框选断面 (else 页面所有断面).
    QRadioButton* WordFrameRadio = nullptr;

    // Folder of the hand-over files and reports (the documents folder's
    // "Tarvola导出" when empty).
    QString ExportFolder;
    // Files written by the last output command.
    QStringList LastFiles;

    // 三维坐标计算
    TJwAdvGrid* PointGrid = nullptr;   // 序号, 点名称
    QLineEdit* StakeDisEdit = nullptr; // 桩间距

    // 基准点定义修改 (both section modes) and 检测点 (ranges, page 其他).
    QLineEdit* BaseDxEdit = nullptr;  // 水平
    QLineEdit* BaseDyEdit = nullptr;  // 竖向
    QLineEdit* CheckDxEdit = nullptr; // 水平
    QLineEdit* CheckDyEdit = nullptr; // 竖向

    // Offset table page (Tag 100).
    QLineEdit* OffsetNameEdit = nullptr; // 名称
    QSpinBox* OffsetCount = nullptr;     // 变化点数
    TJwAdvGrid* OffsetGrid = nullptr;

    TTunelSecRange TunelSecRange;
    TTunelSecSingle TunelSecSingle;
    TTunelSecCenPtGrid TunelSecGrid;

    QPushButton *OkButton = nullptr, *CloseButton = nullptr, *HelpButton = nullptr;

    void FormInitialize();
    // The edited object; empty (after a message) when a check failed.
    TOLines FormSave();
    // OK: saves and closes on success; false when the dialog stays open.
    bool btnOKClick();
    void btnCloseClick();

    // Parametric page.
    void LoadTemplate(const QString& name);
    void SetRowCount(TJwAdvGrid* grid, int rows);
    TTunelArgumentRows ArgumentRows(const TJwAdvGrid* grid) const;
    void SetArgumentRows(TJwAdvGrid* grid, const TTunelArgumentRows& rows);
    // Segment lines of one side grid; a bad angle is shown, the side keeps
    // the rows before it and failed is set.
    TOLines ReadArgumentGrid(const TJwAdvGrid* grid, bool* failed = nullptr) const;
    // "左=>右" (true) and "右=>左"; false after a conversion message.
    bool CopySide(bool leftToRight);

    // The range's profile index shown in the preview, its reserve and area;
    // storeReserve first keeps 预留量 as the reserve of the profile shown so far.
    void ShowActiveProfile(int index, bool storeReserve);
    // "轮廓定义", "轮廓线释放", "偏移轮廓线": then OK; false when the dialog
    // stays open (after a message, a No, or a failed save).
    bool DefineProfileClick();
    bool ReleaseProfileClick();
    bool OffsetProfileClick();
    // "参数法创建轮廓": the parametric page placed against the active profile (Tag 200).
    void ShowArgumentPage();

    // "按行排列" (0), "按列排列" (100), "字体大小修改" (200) over the single
    // sections of the page; the dialog then closes.
    bool ArrangeSections(int tag);
    // "输出到新页面" (false) and "输出到AutoCAD" (true): the sheets of the
    // page's single sections; the dialog then closes.
    bool ExportSheets(bool toCad);
    // "输出AutoCAD三维": the range saved and handed over; the dialog stays open.
    bool ExportACAD3DClick();
    // "Word成果表": the report of the current section (false) or of the
    // page's single sections (true), opened with the desktop's program.
    bool WordReport(bool batch);
    // "<<实测轮廓线定义(&D)": the one polyline crossing the section (else the
    // one in its frame) becomes the measured contour; the polyline leaves the
    // page when the dialog is accepted.
    bool DefineMeasuredContour();
    // ">>实测轮廓线释放(&A)": the measured contour back on the page as a
    // polyline, then OK; on a failed save nothing changes.
    bool ReleaseMeasuredContour();
    // "结构线定义": the one polyline (else plain line) crossing the range becomes
    // its structure lines and leaves the page with the saved range.
    // "结构线释放": the structure lines back on the page after the save. Both then OK.
    bool DefineStructureClick();
    bool ReleaseStructureClick();
    // "..." beside 字体大小: 20 screen pixels of the active view, "%.2f".
    void FitTextHeightToView();

    // "设计轮廓线点追加": the vertices of the contours become computing points.
    void AppendContourPoints();
    // "计算点清空".
    void ClearPoints();
    // "指示线点定义" (100), "指示线点追加" (101), "设计轮廓线点追加" (102),
    // "实测轮廓线点追加" (103). The annotations used leave the page when the
    // dialog is accepted.
    bool CollectPoints(int tag);
    // New point circles at the point annotations crossing the section, those
    // already in current (within 1e-4) skipped; empty after a message.
    TOLines GetIndicatorLinePoints(const TOLines& section, const TOLines& current);
    // "按点名排序" (1) and "恢复原顺序" (0).
    void SortPointRows(int col);
    void DefaultPointNames();                    // "默认点名"
    void DeletePointRow();                       // "删除点"
    QPushButton* MeasuredPointsButton = nullptr; // 实测轮廓线点追加 (single sections)
    QComboBox* CalcScopeBox = nullptr;           // 计算范围
    // 隧道断面创建 (ranges): 桩号 and 轮廓.
    QGroupBox* CreateGroup = nullptr;
    QLineEdit* CreateKEdit = nullptr;
    QComboBox* CreateProfileBox = nullptr;
    // "指定桩号创建单一断面(&C)": the range saved, a single section at 桩号 left
    // to be placed and the dialog closed; false (dialog open) after a message.
    bool CreateSingleSection();
    // The 3D coordinates of the current section's computing points:
    // "三维坐标表（Excel）(&S)" (toExcel) or "三维坐标表（页面表）", which leaves
    // the table to be placed and closes the dialog.
    bool CoordinateTable(bool toExcel);
    // The rows of the coordinate table (row 1 the header, column 0 unused).
    QList<QStringList> CoordinateRows(TOLinesSet computed) const;

    // "基准点定义(&D)" (0), "基准点居中(&J)" (1), "基准点平移(&P)" (2); then OK.
    // The point annotation used leaves the page only when the save succeeded.
    bool BasePointClick(int tag);
    // "检测点定义(&D)" (0), "检测点平移(&P)" (1), "检测点清除(&C)" (2); then OK.
    bool CheckPointClick(int tag);

    // 变化点数: that many data rows, numbered.
    void SetOffsetRowCount(int rows);

private:
    void BuildSectionPages();
    void BuildOutputPages();
    void BuildPointPage();
    void BuildPointGroups();
    void BuildContourEditor();
    // Tag 200: the section saved, then the contour built against the active
    // profile appended to the page.
    bool PlaceArgumentContour(const TOLines& left, const TOLines& right);
    void LeaveArgumentPage();
    void BuildMeasureButtons();
    void BuildStructureGroup();
    void BuildScopeFields();
    void BuildPointCommands();
    void BuildCreateFields();
    // Runs f with the section at the chainage typed in the form and its design
    // height, as saving will take them (when the field holds a chainage the
    // route gives a height for); the section's own ones are put back after.
    void AtTypedChainage(const std::function<void()>& f);
    // Saves as OK does but keeps the dialog open: Olines := the saved object;
    // empty (after a message) when the save failed.
    TOLines SaveKeepOpen();
    void AppendPoints(const TOLines& fresh, const QString& prefix);
    // Sections of the scope with that "IsMode=" and "IsModel=" true, without
    // the current one's stored version; none for kScopeCurrent.
    TOLinesSet ScopeSections(int scope, bool isMode) const;
    // The one point annotation crossing the section, or empty after a message.
    TOLines OneIndicator() const;
    // OK; on success the annotation leaves the page.
    bool SaveAndTake(const TOLines& indicator);
    void LoadPointGrid(const TOLines& points);
    TOLines SavePtOlines() const;
    TTunelSectionModel& Model();
    QString Folder() const;
    TOLinesSet PageSingleSections() const;
    void InitializeSection();
    void InitializeOffsetTable();
    TOLines SaveRange();
    TOLines SaveSingle();
    TOLines SaveOffsetTable();
    void ShowPages(const QList<QWidget*>& pages);
    bool ArgumentOk();
    bool Run(const std::function<void()>& f);
    QList<std::pair<QWidget*, QString>> m_pages;
    bool m_loading = false;
    TOLines m_stored; // the section as given, as it stands on the page
    TOLines m_takenContour;
    // The memo as written from the stored measured contour, with the chainage,
    // data format and tolerance it was written for: a memo saved unchanged
    // keeps the stored contour instead of its rounded text.
    struct
    {
        QString Memo, K, KLimit;
        int Format = -1;
    } m_writtenMemo;
    QList<TLine>
        m_takenIndicators; // annotations whose points were collected // polyline defined as measured contour, still on the page
};

// Whether found (index 0 unused) holds exactly one object; else false after
// "未找到关联的组合线，转换失败！" or "组合线条数多于1条，转换失败！".
bool OneCombinedLine(const TOLinesSet& found);
// Lines appended to the page as an ordinary object: kind 0, colour black.
void AppendPlainOlines(TOLines o);

// Registers the dialog with the object dispatcher.
void InstallTunelSecEditor();
// Ribbon commands 99 "单一隧道断面" (false) and 100 "连续隧道断面" (true):
// without a selection, a new parametric contour.
void RunTunelSecCommand(bool isMode);
// A new parametric contour at the view origin, placed by the user on OK.
void RunNewParametricTunelContour(QWidget* owner);
// Ribbon command 98 "隧道结构偏移": a new offset table, placed by the user on OK.
void RunNewTunelOffsetTable(QWidget* owner);
// "偏移表" with the first number no offset table of the project uses.
QString NewTunelOffsetTableName();
