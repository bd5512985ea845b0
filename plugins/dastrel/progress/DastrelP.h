#pragma once
// The project-progress plug-in of the information explorer: a project
// object's process plan and progress grids, the summary keys it writes into
// the object's property text (plan start and end, counts by state, the
// state), the "Process" node of its document and the two mark flags that
// its drawing shows. One shared object serves every explorer.
#include "DudOzaKeys.h"
#include "DudOzaPlugin.h"

// Grid ids of the plan and of the progress record.
inline const QString kProcessGridId = QStringLiteral("{F1181EF4-4640-4866-967B-796B3173E2E5}");
inline const QString kProgressGridId = QStringLiteral("{AC95CB54-B8DD-4800-A153-7ED110EB6E50}");

inline const QString kStateNoStart = QStringLiteral("未开工");
inline const QString kStateBuild = QStringLiteral("施工中");
inline const QString kStateStop = QStringLiteral("停工中");
inline const QString kStateFinish = QStringLiteral("已完工");

// Property-page keys. The fill spacing has one key, read under both
// spellings the system has written.
inline const QString kSplitDisKey = QStringLiteral("SpilteDis=");
inline const QString kSplitDisKeyAlt = QStringLiteral("SpliteDis=");
// The smallest fill spacing the outline fill accepts.
inline constexpr double kMinSplitDis = 0.001;

// The plug-in's own interface: IDudOzaPlugin under another id, served by
// the same object.
struct IDastrel
{
    static inline const QUuid IID{QStringLiteral("{FCD2477D-3AD8-40E8-94B3-F3C1EE512297}")};
};

// Grid arithmetic shared by the plug-in and its pages.
// Process grid edit (columns 2 start, 3 duration, 4 end).
void ProcessGridEditDone(IDudOzaGrid* grid, int col, int row);
// Progress grid edit (columns 3 start, 4 end, 5 duration).
void ProgressGridEditDone(IDudOzaGrid* grid, int col, int row);
// "连续工序" from row r: every following process starts the day after its
// predecessor ends, up to the first row without a whole-number duration.
void ChainProcesses(IDudOzaGrid* grid, int row);
// Earliest start and latest end of the plan's data rows; rows whose dates
// are empty or do not read are left out (the rows of unreadable, non-empty
// dates go to `badRows`). No dated row: kMaxDateTime and kMinDateTime.
void PlanSpan(const IDudOzaGrid* grid, double& earliest, double& latest, QList<int>* badRows = nullptr);
// The state of an object from its counts: 3 all finished, 2 any stopped,
// 1 any under construction or some finished with the rest not started,
// 0 otherwise.
int ProgressState(int total, int noStart, int build, int stop, int finish);

// Writes the summary keys, the "Process" node and the marks of the
// explorer's object from its grids; rows whose plan dates do not read go to
// badRows and are left out of the span.
void WriteProgressSummary(TDudOzalore* doz, QList<int>* badRows = nullptr);

class TDastrel : public TDudOzaPlugin
{
public:
    TDastrel();
    void* QueryInterface(const QUuid& iid) override;

    QString GetPulginName() override { return QStringLiteral("工程对象"); }
    QStringList GetGridPopupMenuItems(const QString& gridId, IDudOzaGrid* grid) override;
    TDudOzaPulginFormClass GetFormClass(TDudOzaPulginFormType formType, int id) override;
    int GetFunPagesCount() override { return 2; }
    // The pages' FormSave, then the summary.
    void Save() override;
    void DoOnSaveGridBefore(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                            const TDudOzaGridOption* option, bool& can) override;
    void DoOnSaveGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                           const TDudOzaGridOption* option) override;
    void DoOnRestoreGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                              const TDudOzaGridOption* option) override;
    void DoOnGridPopupMenuClick(int itemIndex, const QString& gridId, IDudOzaGrid* grid) override;

    // A page stored a new plan into the bound explorer: the window's own,
    // older copy of the plan is not saved over it.
    void KeepPagePlan() { FKeepPagePlan = true; }

    // The summary of the bound explorer's object (Save without the pages).
    // Unreadable plan dates are reported and left out.
    void WriteSummary();
    // The rows whose plan dates did not read in the last summary.
    QList<int> LastBadPlanRows;

private:
    bool FKeepPagePlan = false;
};
