#pragma once
// The explorer engine: reads an explorer object (kind 7800; its lines told
// apart by "LineType=": 1 drawing, 2 mark, 3 the line carrying the object's
// document), gives its type, grids and document, connects the type's
// plug-in and writes the object back. One shared engine is the service
// "/Services/DudOzalore/DudOzalore"; the explorer window uses its own.
#include "DudOzaMsgPack.h"
#include "JwDudOzaloreInf.h"
#include "services/QPlugins.h"

class TCanvas;

// The page operations the engine offers plug-ins; the shell fills them.
struct TDudOzaPageHooks
{
    // The objects of the active page.
    std::function<TOLinesSet()> ActivePageObjects;
    // Replaces on the active page the object that holds the line.
    std::function<void(const TLine& line, const TOLines& olines)> ReplaceObject;
};
TDudOzaPageHooks& DudOzaPageHooks();

class TBaseDudOzalore : public TQService, public TDudOzalore
{
public:
    explicit TBaseDudOzalore(const QString& name = QStringLiteral("BaseDudOzalore"));
    ~TBaseDudOzalore() override;
    void* QueryInterface(const QUuid& iid) override;

    TOnDudOzaGridBeforeEvent OnInitializeGridBefore, OnSaveGridBefore, OnRestoreGridBefore;
    TOnDudOzaGridAfterEvent OnInitializeGridAfter, OnSaveGridAfter, OnRestoreGridAfter;
    const TOLines& OrgOlines() const { return FOrgOlines; }
    IDudOzaPlugin* Plugin() const { return FPlugin.get(); }

    std::unique_ptr<TDudOzalore> CreateNew() override;
    void CreateMarkOlinesByFillOrgOlines(TBuildDirection direction, double position, double splitDis,
                                         TColor fillColor) override;
    TOLines CreateMarkOlinesByFillOlines(const TOLines& olines, TBuildDirection direction, double position,
                                         double splitDis, TColor fillColor) override;
    void ClearMarkOlines() override { MarkOlines.clear(); }
    TOLinesSet ExtractOlinesSetByNearRectOfOlines(int& id, const QString& filter, int filterValue) override;
    void ReplaceOlinesByLineInMylins(const TLine& line, const TOLines& olines) override;
    // True when the object was loaded (it was not empty).
    bool LoadFromOlines(const TOLines& value, bool isLoagPlugin) override;
    TOLines SaveToOlines() override;
    int RestoreGrid(const QString& gridId, IDudOzaGrid* grid) override;
    void SaveGrid(const QString& gridId, IDudOzaGrid* grid) override;
    void InitializeGrid(const QString& gridId, IDudOzaGrid* grid, bool isClear) override;
    TOLines& GetPOrgOlines() override { return FOrgOlines; }
    TDudOzaMsgPack* GetMsgPack() override { return &FMsgPack; }
    QString GetObjectTypeName() const override { return FDudOzaObject.Name; }
    TDudOzaObjectType* GetObjectType() override { return &FDudOzaObject; }
    QString GetPropertyStr() const override { return PropertyStr; }

    void ClearData();

    // Draws an explorer object: its mark filled, its flags, then its icon
    // picture or its drawing.
    static void Show(TCanvas& canvas, const TOLines& olines);

private:
    void ReleasePlugin();

    TLine FStreamLine;
    TDudOzaMsgPack FMsgPack;
    std::shared_ptr<IDudOzaPlugin> FPlugin;
    TDudOzaObjectType FDudOzaObject;
    TOLines FOrgOlines;
    IDudOzaGrid* FAdvGrid = nullptr;
    QString FGridId;
    int FGridPopupMenuItemsCount = 0;
};

// The mark of an object: the closed outline swept from the side of
// `direction` over `position` of its extent in steps of `splitDis`, every
// line coloured `fillColor`. Raises "分割精度为0" for a step below 0.001.
TOLines CreateMarkOlinesByFill(const TOLines& olines, TBuildDirection direction, double position, double splitDis,
                               TColor fillColor);
// Anchor of a flag code on the box: 0..7 corners and edge midpoints, any
// other code the origin.
TUserDefPoint DudOzaFlagAnchor(const TUserDefRect& box, int code);

// The explorer object types read from "DudOzaloreConfig.xml" at start-up.
TDudOzaObjectTypeList& DudOzaObjectTypeList();
// Reads the types from the file; a missing or malformed file leaves the
// list empty and logs a warning. Returns whether the file was read.
bool LoadDudOzaObjectTypes(const QString& fileName);
// Registers the shared engine and reads the types beside the executable.
void RegisterDudOzaloreService();
void UnregisterDudOzaloreService();
// The shared engine, nullptr before registration.
std::shared_ptr<IDudOzalore> GetDudOzaloreService();
