#pragma once
// The information explorer's shared classes: the explorer object types
// with their grid groups, grids and cell editors (read from
// "DudOzaloreConfig.xml", kept per object in MessagePack, editors as JSON
// text), the grid the engine fills, and the interfaces between the host's
// explorer engine and the plug-ins that serve explorer types.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class TMsgNode;
class QWidget;

// ---- the grid the engine works on -----------------------------------------

// A string grid as the explorer engine sees it; the window's grid and the
// headless TDudOzaGridData implement it.
class IDudOzaGrid
{
public:
    virtual ~IDudOzaGrid() = default;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetColCount(int n) = 0;
    virtual void SetRowCount(int n) = 0;
    virtual int FixedCols() const = 0;
    virtual int FixedRows() const = 0;
    virtual void SetFixedCols(int n) = 0;
    virtual void SetFixedRows(int n) = 0;
    virtual QString Cell(int col, int row) const = 0;
    virtual void SetCell(int col, int row, const QString& text) = 0;
    // Empties every cell.
    virtual void ClearCells() = 0;
    // Widens every column to its contents plus the extra pixels.
    virtual void AutoSizeColumns(int extra) { Q_UNUSED(extra); }
    // Reads a workbook into the grid from its first cell.
    virtual void ImportWorkbook(const QString& fileName) { Q_UNUSED(fileName); }
    virtual int Tag() const { return 0; }
    virtual bool HasPopupMenu() const { return false; }
    // Inserts items at the top of the popup menu; a click calls back with the
    // item's index.
    virtual void InsertPopupItems(const QStringList& captions, std::function<void(int index)> clicked)
    {
        Q_UNUSED(captions);
        Q_UNUSED(clicked);
    }
    virtual void RemovePopupItems(int count) { Q_UNUSED(count); }
    // The handler called after the user finished editing a cell (column,
    // row); a new handler replaces the previous one, an empty one removes it.
    virtual void SetOnEditCellDone(std::function<void(int col, int row)> handler) { Q_UNUSED(handler); }
    // The row of the current cell, -1 without one.
    virtual int CurrentRow() const { return -1; }
};

// A grid held in memory.
class TDudOzaGridData : public IDudOzaGrid
{
public:
    TDudOzaGridData(int cols = 5, int rows = 5) { SetColCount(cols), SetRowCount(rows); }
    int ColCount() const override { return m_cols; }
    int RowCount() const override { return m_rows; }
    void SetColCount(int n) override;
    void SetRowCount(int n) override;
    int FixedCols() const override { return m_fixedCols; }
    int FixedRows() const override { return m_fixedRows; }
    void SetFixedCols(int n) override { m_fixedCols = n; }
    void SetFixedRows(int n) override { m_fixedRows = n; }
    QString Cell(int col, int row) const override;
    void SetCell(int col, int row, const QString& text) override;
    void ClearCells() override;
    int Tag() const override { return m_tag; }
    void SetTag(int tag) { m_tag = tag; }

private:
    int m_cols = 0, m_rows = 0, m_fixedCols = 1, m_fixedRows = 1, m_tag = 0;
    std::vector<QStringList> m_cells; // rows of texts
};

// ---- the owning list -------------------------------------------------------

// An owning list of objects with an active item.
template <class T>
class TMyObjectList
{
public:
    virtual ~TMyObjectList() = default;
    int ItemIndex = 0;
    // The item at ItemIndex, nullptr when that is not an item's index.
    T* ActiveItem() const { return ItemIndex >= 0 && ItemIndex < Count() ? Items(ItemIndex) : nullptr; }
    int Count() const { return int(m_items.size()); }
    T* Items(int i) const { return m_items[size_t(i)].get(); }
    T* Add(std::unique_ptr<T> item)
    {
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }
    T* Add() { return Add(std::make_unique<T>()); }
    void Delete(int i) { m_items.erase(m_items.begin() + i); }
    // Takes the item out of the list without freeing it.
    std::unique_ptr<T> Extract(int i)
    {
        std::unique_ptr<T> p = std::move(m_items[size_t(i)]);
        m_items.erase(m_items.begin() + i);
        return p;
    }
    int IndexOf(const T* item) const
    {
        for (int i = 0; i < Count(); ++i)
            if (Items(i) == item)
                return i;
        return -1;
    }
    void Clear() { m_items.clear(); }

private:
    std::vector<std::unique_ptr<T>> m_items;
};

// ---- cell editors ------------------------------------------------------------

// The grid's in-cell editor kinds by ordinal; 44 kinds, of which these are
// named in texts. Other ordinals are written as their number.
enum TEditorType
{
    edNormal = 0,
    edSpinEdit = 1,
    edComboEdit = 2,
    edComboList = 3,
    edEditBtn = 4,
    edCheckBox = 5,
    edDateEdit = 6,
    edMaskEditBtn = 43,
};
inline constexpr int kEditorTypeCount = 44;
// "edComboList" for 3, "17" for an unnamed ordinal.
QString EditorTypeName(int ordinal);
// The ordinal of a name or of a number text; -1 for anything else.
int EditorTypeFromName(const QString& name);
// Every kind's text, by ordinal (the editor tab's drop-down list).
QStringList EditorTypeNames();

class TDudOzaGridEditType
{
public:
    int EditorType = edNormal;
    int Row = 0;
    int Col = 0;
    QString Args;

    void Assign(const TDudOzaGridEditType* source);
    void LoadFromMsgPack(const TMsgNode* msgP);
    void SaveToMsgPack(TMsgNode* msgP) const;
};

class TDudOzaGridOption : public TMyObjectList<TDudOzaGridEditType>
{
public:
    QString Id;
    bool IsCustom = false;
    QString Name;
    bool IsLoad = false;
    QString xlsFile;
    bool CanChangeRow = false;
    bool CanChangeCol = false;
    bool IsAutoNumberCol = false;
    bool IsAutoNumberRow = false;
    QString Cols;
    QString Rows;

    void Assign(const TDudOzaGridOption* source);
    void LoadFromMsgPack(const TMsgNode* msgP);
    void SaveToMsgPack(TMsgNode* msgP) const;
    // The editors as a JSON array; empty without editors.
    QString GetEditTypeStr() const;
    // Replaces the editors by those of the JSON text (none when it is no array).
    void LoadEditTypeFromStr(const QString& str);
    // The first editor of the cell, nullptr when none.
    const TDudOzaGridEditType* EditorOfCell(int col, int row) const;
};

class TDudOzaGridGroup : public TMyObjectList<TDudOzaGridOption>
{
public:
    QString Name;

    void Assign(const TDudOzaGridGroup* source);
    void LoadFromMsgPack(const TMsgNode* msgP);
    void SaveToMsgPack(TMsgNode* msgP) const;
};

class IDudOzaPlugin;

class TDudOzaObjectType : public TMyObjectList<TDudOzaGridGroup>
{
public:
    QString Name;
    QString PluginId;
    bool IsShowIco = false;
    bool IsHasFileList = false;
    bool IsHasPicList = false;
    bool IsHasGrid = false;
    bool IsHasMark = false;
    int FormWidth = 0;
    int FormHeight = 0;

    void Assign(const TDudOzaObjectType* source);
    void MyClear();
    TDudOzaGridOption* GetGridOption(const QString& id) const;
    int IndexOfGridOption(const QString& id, int& groupId) const;
    std::shared_ptr<IDudOzaPlugin> GetPlugin() const;
    bool HasPlugin() const;
    void LoadFromMsgPack(const TMsgNode* msgP);
    void SaveToMsgPack(TMsgNode* msgP) const;
    void LoadGridGroupsFormMsgPack(const TMsgNode* msgP);
    void SaveGridGroupsToMsgPack(TMsgNode* msgP) const;
};

class TDudOzaObjectTypeList : public TMyObjectList<TDudOzaObjectType>
{
public:
    // Clears the list and reads the file; raises the reader's error
    // ("DudOzaloreConfig.xml…") when the file is missing or malformed.
    void LoadFromXml(const QString& fileName);
    void LoadFromXmlText(const QByteArray& text);
    void SaveToXml(const QString& fileName) const { Q_UNUSED(fileName); }
    TDudOzaObjectType* GetDudOzaObjectType(const QString& name) const;
    // Replaces the lines by the type names.
    void UpdataContrls(QStringList& strings) const;
};

// ---- the explorer engine and the plug-ins ------------------------------------

enum TBuildDirection
{
    bdDownToUp = 0,
    bdUpToDown = 1,
    bdLeftToRight = 2,
    bdRightToLeft = 3,
};

class TDudOzaMsgPack;
class TDudOzalore;

// Before a grid step: clearing Can skips it.
using TOnDudOzaGridBeforeEvent =
    std::function<void(TDudOzalore* sender, IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                       const TDudOzaGridOption* option, bool& can)>;
using TOnDudOzaGridAfterEvent = std::function<void(TDudOzalore* sender, IDudOzaGrid* grid, const QString& gridId,
                                                   const TDudOzaObjectType* type, const TDudOzaGridOption* option)>;

// The engine that reads and writes explorer objects, as plug-ins reach it.
class IDudOzalore
{
public:
    static inline const QUuid IID{QStringLiteral("{97BDC858-877B-41C5-922D-949F06440C44}")};
    virtual ~IDudOzalore() = default;
    virtual std::unique_ptr<TDudOzalore> CreateNew() = 0;
    virtual void CreateMarkOlinesByFillOrgOlines(TBuildDirection direction, double position, double splitDis,
                                                 TColor fillColor) = 0;
    virtual TOLines CreateMarkOlinesByFillOlines(const TOLines& olines, TBuildDirection direction, double position,
                                                 double splitDis, TColor fillColor) = 0;
    virtual void ClearMarkOlines() = 0;
    virtual TOLinesSet ExtractOlinesSetByNearRectOfOlines(int& id, const QString& filter, int filterValue) = 0;
    virtual void ReplaceOlinesByLineInMylins(const TLine& line, const TOLines& olines) = 0;
    virtual bool LoadFromOlines(const TOLines& value, bool isLoagPlugin) = 0;
    virtual TOLines SaveToOlines() = 0;
    virtual int RestoreGrid(const QString& gridId, IDudOzaGrid* grid) = 0;
    virtual void SaveGrid(const QString& gridId, IDudOzaGrid* grid) = 0;
    virtual void InitializeGrid(const QString& gridId, IDudOzaGrid* grid, bool isClear) = 0;
    virtual TOLines& GetPOrgOlines() = 0;
    virtual TDudOzaMsgPack* GetMsgPack() = 0;
    virtual QString GetObjectTypeName() const = 0;
    virtual TDudOzaObjectType* GetObjectType() = 0;
    virtual QString GetPropertyStr() const = 0;
};

// The abstract engine: line 1's property text and the mark lines.
class TDudOzalore : public IDudOzalore
{
public:
    QString PropertyStr;
    TOLines MarkOlines;
    QString GetPropertyStr() const override { return PropertyStr; }
};

enum TDudOzaPulginFormType
{
    iefProperty = 0,
    iefFun = 1,
    iefConvert = 2,
};

// A page a plug-in adds to the explorer window. The plug-in's page widget
// derives from a widget class and from this; the plug-in owns it.
class TDudOzaPluginForm
{
public:
    virtual ~TDudOzaPluginForm() = default;
    IDudOzaPlugin* ParentPlugin = nullptr;
    virtual QWidget* Widget() = 0;
    virtual QString Caption() const = 0;
    // Fill the page from the engine's document, and write it back.
    virtual void FormInitialze() {}
    virtual void FormSave() {}
};
using TDudOzaPulginFormClass = std::function<TDudOzaPluginForm*()>;

// A plug-in serving an explorer type, registered under
// "/Services/DudOzalore/Plugins/<PluginId>".
class IDudOzaPlugin
{
public:
    static inline const QUuid IID{QStringLiteral("{76B2413D-3E1F-4663-86C4-AC037B0562C0}")};
    virtual ~IDudOzaPlugin() = default;
    virtual void SetParent(TDudOzalore* parent) = 0;
    virtual TDudOzalore* GetParent() = 0;
    virtual QString GetPulginName() = 0;
    virtual QStringList GetGridPopupMenuItems(const QString& gridId, IDudOzaGrid* grid) = 0;
    virtual void DestroyAllForm() = 0;
    virtual TDudOzaPluginForm* CreatePropertyForm() = 0;
    virtual QList<TDudOzaPluginForm*> CreateFunForms() = 0;
    virtual TDudOzaPluginForm* CreateConvertForm() = 0;
    virtual TDudOzaPulginFormClass GetFormClass(TDudOzaPulginFormType formType, int id) = 0;
    virtual void Save() = 0;
    virtual void DoOnInitializeGridBefore(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                          const TDudOzaGridOption* option, bool& can) = 0;
    virtual void DoOnSaveGridBefore(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                    const TDudOzaGridOption* option, bool& can) = 0;
    virtual void DoOnRestoreGridBefore(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                       const TDudOzaGridOption* option, bool& can) = 0;
    virtual void DoOnInitializeGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                         const TDudOzaGridOption* option) = 0;
    virtual void DoOnSaveGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                   const TDudOzaGridOption* option) = 0;
    virtual void DoOnRestoreGridAfter(IDudOzaGrid* grid, const QString& gridId, const TDudOzaObjectType* type,
                                      const TDudOzaGridOption* option) = 0;
    virtual void DoOnGridPopupMenuClick(int itemIndex, const QString& gridId, IDudOzaGrid* grid) = 0;
};

inline constexpr const char* kDudOzalorePluginsPath = "/Services/DudOzalore/Plugins/";
