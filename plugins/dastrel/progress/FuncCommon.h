#pragma once
// What the two function pages share: the group of project objects around
// the current one, each with an explorer of its own, the page's process
// grid, selecting an object and "数据保存".
#include "PageGrid.h"
#include "explorer/JwDudOzaloreInf.h"

#include <QWidget>

#include <memory>
#include <vector>

class QDateTimeEdit;
class QLayout;
class QListWidget;

struct TObjectRec
{
    bool IsSelf = false;
    QString Name;
    TUserDefPoint CenPt;
    TOLines Data;
    std::unique_ptr<TDudOzalore> DudOza;
};

// Orders the records by building direction (0 ascending Y, 1 descending Y,
// 2 ascending X, 3 descending X); coordinates within 1e-6 compare equal.
void SortByDirection(std::vector<TObjectRec>& list, int direction);
// Orders the records by name, by character codes ("B" before "a").
void SortByName(std::vector<TObjectRec>& list, bool ascending);
// Shifts the plan's data rows so that they start `shift` days later
// (unreadable cells count as `now` before the shift); each duration
// follows its dates.
void ShiftPlan(IDudOzaGrid* grid, double shift, double now);
// Plans every record from the template's grid: the first starts at
// `start`, every further one `interval` days after the previous plan's
// end. False when the template has no process or no readable start.
bool PlanObjects(const IDudOzaGrid& templ, double start, int interval, double now,
                 const std::function<void(int index, const IDudOzaGrid& plan)>& store, int count);

class TDastrel;

class TFuncPageBase : public QWidget, public TDudOzaPluginForm
{
public:
    explicit TFuncPageBase(QWidget* parent = nullptr);
    ~TFuncPageBase() override;

    std::vector<TObjectRec> ObjectList;
    int SelfId = -1;
    TDudOzalore* FDudOza = nullptr;
    const TDudOzaGridOption* GridOption = nullptr;

    QListWidget* ListBox1;
    TJwAdvGrid* AdvStringGrid1;
    TPageGrid* PageGrid() const { return m_grid.get(); }

    // Shows the record's grid, storing the one shown so far.
    void SelectRecord(int index);
    // "数据保存": every object of the list back onto the page; the window
    // then closes with saving, so the property page and the window's grid
    // edits are kept as well.
    void SaveAll();

protected:
    TDudOzalore* Bound() const { return ParentPlugin ? ParentPlugin->GetParent() : nullptr; }
    // A new explorer holding the lines, without the plug-in.
    std::unique_ptr<TDudOzalore> NewExplorer(const TOLines& lines) const;
    // The page's note above, the side column and the grid below it.
    void ArrangePage(const QString& note, QLayout* side);
    // The picker set to now; the group of the bound explorer with the
    // current object's position in it (empty without an explorer).
    TOLinesSet StartGroup(QDateTimeEdit* picker, int& id);
    // Appends a record of the object with an explorer of its own.
    void AddRecord(const TOLines& o, bool isSelf);
    void StoreShownGrid();
    void ShowGridOf(TDudOzalore* doz);
    std::unique_ptr<TPageGrid> m_grid;
};
