#pragma once
// The window of the rail fine-adjustment tool: the open project's measuring
// points in a grid, the deviation diagram of the visible rows beside it and
// the overview chart below; the commands that step and clear the rails'
// adjustments, switch configuration sets, and create, open, save and back
// up projects. The configuration sets live in "RailConfiguretion.rts" in the
// user's configuration folder, the default project "工程文件/新建工程.vdp"
// in the user's data folder.
#include <QDialog>
#include <QImage>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QChart;
class QMenu;
class QTimer;
class TJwAdvGrid;
class TMyOLines;
class TVeldmar;
class TVeldmarSet;
class TVeldmarSets;

// A file dialog of the tool. Filter in the form "VDP工程|*.vdp|dts文件|*.dts";
// FilterIndex (from 1) is the filter shown first and, on return, the one the
// user left selected.
struct TVeldmarFileDialog
{
    QString Title;
    QString Filter;
    QString DefaultExt;
    int FilterIndex = 1;
    bool Save = false;
};
// Shows the dialog; the chosen file, or an empty text when cancelled.
using TVeldmarFileDialogHook = std::function<QString(QWidget* owner, TVeldmarFileDialog& dialog)>;

// Object kinds of the tool's line databases.
inline constexpr int kVeldmarProjectObject = 200001;
inline constexpr int kVeldmarSleeperObject = 200002;

class TVeldmar_frmMain : public QDialog
{
public:
    // arguments: the process's command line after the program name; the
    // first one names a project to open.
    explicit TVeldmar_frmMain(QWidget* parent = nullptr, const QStringList& arguments = {});
    ~TVeldmar_frmMain() override;

    QString AppPath;
    std::unique_ptr<TVeldmar> Veldmar;
    std::unique_ptr<TVeldmarSets> VeldmarSets;
    // Element Id of VeldmarSets, not a copy.
    TVeldmarSet* VeldmarSet = nullptr;
    bool IsNew = true;
    bool IsSaved = true;
    QString ProjectFileName;
    // 1 project database (".vdp"), 2 data-set file (".dts").
    int ProjectFileFormat = 1;
    QString DataFileName;
    // The configuration file the sets are read from and written to.
    QString SetsFileName;

    TJwAdvGrid* AdvStringGrid1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QChart* Chart1 = nullptr;
    QTimer* tmrAutoSave = nullptr;
    QMenu* GridPopupMenu = nullptr;
    QMenu* DiagramPopupMenu = nullptr;
    QMenu* mnuSets = nullptr;
    QMenu* pmnSets = nullptr;
    QAction* actNewProject = nullptr;
    QAction* actOpenProject = nullptr;
    QAction* actSaveProject = nullptr;
    QAction* actSaveAs = nullptr;
    QAction* actClose = nullptr;
    QAction* Action6 = nullptr; // 导入
    QAction* Action7 = nullptr; // 导出
    QAction* actLeftAdjust = nullptr;
    QAction* actRightAdjust = nullptr;
    QAction* actLeftAdd = nullptr;
    QAction* actLeftDecrease = nullptr;
    QAction* actRightAdd = nullptr;
    QAction* actRightDecrease = nullptr;
    QAction* Action19 = nullptr;
    QAction* Action20 = nullptr;
    QAction* Action21 = nullptr;
    QAction* Action1 = nullptr; // 轨枕编号
    QAction* actDrawPlane = nullptr;
    QAction* actDrawElevation = nullptr;

    void ApplySet();
    void ReDraw();
    // Rebuilds both "配置集" lists from the sets.
    void BuildSetLists();
    void MyMenuClick(QAction* item);

    // Steps the left or right rail's adjustment of the selected rows by the
    // set's step; clears the adjustments of the selected rows.
    void StepCommand(bool left, bool add);
    void ClearCommand(bool left, bool right);
    void SleeperNumberCommand();
    // The dialogs of the tools menu: "统计分析", "轨枕编号设置", "里程修正"
    // and "选项"; run() stands in for the modal loop in tests.
    void StatisticsCommand();
    void SleeperSettingsCommand();
    void ChainageCommand();
    void OptionsCommand();
    static std::function<int(QDialog& dialog)>& DialogRunner();
    // The rows changed outside the step commands: grid, chart and diagram
    // follow, and the project is marked changed.
    void RecordChanged();
    void ExportCommand();

    // Cell appearance: background by the column's limits (invalid colour
    // for none), bold for a row marked as a selected row's 5 m partner, the
    // text with the column's decimals.
    QColor CellColor(int col, int row) const;
    bool CellBold(int row) const;
    QString CellText(int col, int row) const;
    // First grid row in view, and scrolling it to the top.
    int TopVisibleRow() const;
    void SetTopVisibleRow(int row);
    // The deviation diagram last drawn.
    const QImage& Diagram() const { return m_diagram; }

    // Project files.
    bool AskSaveProject();
    void NewProject();
    bool OpenProject();
    bool OpenProject1();
    bool SaveProject();
    bool SaveProjectAs();
    // "保存": save-as for a new project, else save. Messages on failure.
    void SaveCommand();
    void OpenCommand();
    void AutoSaveTick();
    // The rows after an import (the import dialog calls it).
    void ImportDone(const QString& fileName);

    // The default project file in the user's data folder.
    static QString DefaultProjectFile();
    static TVeldmarFileDialogHook& FileDialog();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    QList<QMenu*> buildMenus();
    void readSets();
    void writeSets();
    void openCommandLine(const QStringList& arguments);
    void gridSelectionChanged();
    void gridScrolled();
    void adjustModeClicked(QAction* item);
    void drawToggleClicked();
    void refreshRows(int startRow, int endRow);
    void refreshAll();
    void clearChart();
    void setCaption();
    void writeProject(const QString& fileName);
    void readRecordProblem();
    int selectionRange(int& startRow, int& endRow) const;
    template <class F>
    void changeSelectedRows(F&& change);

    QImage m_diagram;
    bool m_programScroll = false;
    int m_pendingTopRow = 0;
};

// The window now open (the tool's dialogs reach it through this), or null.
TVeldmar_frmMain* Veldmar_frmMain();
