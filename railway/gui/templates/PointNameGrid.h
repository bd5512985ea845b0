#pragma once
// The point tables of the template and structure forms: a title row, then
// one row per point with its position in its list ("序号", its identity) and
// its name ("点名称"), and the table menus that sort, renumber and name them.
#include "records/PubTypes.h"

#include <QList>
#include <QPair>
#include <QString>

class QTableWidget;
class QWidget;

QTableWidget* CreatePointNameGrid(QWidget* parent);
// Rows for the points 1.. of the list, named "PtName=" or prefix + position.
void FillPointNameGrid(QTableWidget* g, const TOLines& points, const QString& prefix);
// Appends rows for `count` points numbered from first, named prefix + number.
void AppendPointNameRows(QTableWidget* g, int first, int count, const QString& prefix);
// Rows 1.. as (position, name).
QList<QPair<int, QString>> PointNameRows(const QTableWidget* g);
// Sorts rows 1.. by name (byName) or by position.
void SortPointNameRows(QTableWidget* g, bool byName);
void DefaultPointNames(QTableWidget* g, const QString& prefix);
// The menu of a point table: "删除点" (withDelete), "按点名排序", "恢复原顺序",
// "默认点名", "复制", "粘贴".
void AddPointNameMenu(QTableWidget* g, const QString& prefix, bool withDelete);
QString PointGridCell(const QTableWidget* g, int row, int col);
void SetPointGridCell(QTableWidget* g, int row, int col, const QString& text, bool editable = true);

// The point page the template and structure forms share: the indicator
// point table (prefix "P") and the centre or pile point table ("Z"), the
// indicator actions, and the annotation objects they used, which leave the
// page only with the form's next successful save.
class TPointTables
{
public:
    QTableWidget* PtGrid = nullptr;
    QTableWidget* ZGrid = nullptr;
    TOLinesSet PendingDeletes;

    // Both tables with their menus.
    void Create(QWidget* ptParent, QWidget* zParent);
    void Fill(const TOLines& ptOlines, const TOLines& zOlines);
    // The annotation objects crossing the own lines, the used ones left out.
    TOLinesSet Crossing(const TOLines& own) const;
    // The single crossing annotation object; empty after the warning.
    TOLines Single(const TOLines& own, const QString& caption) const;
    // "指示线点定义" and "指示线点追加"; false after the warning.
    bool Define(const TOLines& own, TOLines& ptOlines, const QString& caption);
    bool Append(const TOLines& own, const TOLines& circles, TOLines& ptOlines, const QString& caption);
    void Clear();
    void SortBoth();
    void DeleteRow(int row);
    // A successful save: the used annotation objects leave the page, `built`
    // takes the place of the opened object and becomes it, and the main
    // window is redrawn.
    void CommitToPage(TOLines& opened, const TOLines& built);
};

// The handlers of that point page, shared by the forms that show it. They
// work on the lists the form names with BindPointLists: its own object
// (the indicators crossing it are used), its circles and its indicator
// points.
class TPointPageHandlers
{
public:
    // The point tables and the annotation objects that leave the page when
    // the next save succeeds.
    TPointTables Points;

    // "指示线点定义" and "指示线点追加": the main window is redrawn; false
    // after the warning.
    bool Button6Click();
    bool Button8Click();
    void Button9Click(); // 指示线点清空
    void Button11Click();
    // The table menus (the indicator table's names "P", the centre table's "Z").
    void DeletePointRow(int row);
    void SortByName(QTableWidget* g);
    void RestoreOrder(QTableWidget* g);
    void DefaultNames(QTableWidget* g);

protected:
    void BindPointLists(const TOLines& own, const TOLines& circles, TOLines& ptOlines, const QString& caption);

private:
    const TOLines* m_own = nullptr;
    const TOLines* m_circles = nullptr;
    TOLines* m_ptOlines = nullptr;
    QString m_caption;
};
