#include "../services/HostFixture.h"

#include "explorer/InformationExploreP.h"
#include "persist/OlinesStream.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"

#include <cmath>

namespace {
const QByteArray kConfig = R"(<DudOzalore-config>
  <T Name="工程信息" IsHasGrid="true" PluginId="Fake">
    <G Name="组"><O Id="g1" Name="表一" Cols="序号,名称,数量" Rows="a,b"/><O Id="g2" Name="表二"/></G>
  </T>
</DudOzalore-config>)";

TLine Seg(double x1, double y1, double x2, double y2) { return TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TOLines Rectangle(double w, double h)
{
    return {TLine(), Seg(0, 0, w, 0), Seg(w, 0, w, h), Seg(w, h, 0, h), Seg(0, h, 0, 0)};
}

// An explorer object of the type, made the way the conversion commands do.
TOLines ExplorerObject(const QString& typeName)
{
    TOLines o = Rectangle(10, 4);
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    Parse(o[1].lineStr, QStringLiteral("ObjectTypeName="), typeName);
    o[1].LineGroupUseType = kLineTypeObjectKind;
    return o;
}

class FakePlugin : public TQService, public IDudOzaPlugin
{
public:
    FakePlugin() : TQService(QUuid::createUuid(), QStringLiteral("Fake")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IDudOzaPlugin::IID ? static_cast<IDudOzaPlugin*>(this) : TQService::QueryInterface(iid);
    }
    TDudOzalore* parent = nullptr;
    QStringList calls;
    bool refuseSave = false;
    void SetParent(TDudOzalore* p) override { parent = p; }
    TDudOzalore* GetParent() override { return parent; }
    QString GetPulginName() override { return QStringLiteral("fake"); }
    QStringList GetGridPopupMenuItems(const QString&, IDudOzaGrid*) override { return {QStringLiteral("甲")}; }
    void DestroyAllForm() override { calls << QStringLiteral("destroy"); }
    TDudOzaPluginForm* CreatePropertyForm() override { return nullptr; }
    QList<TDudOzaPluginForm*> CreateFunForms() override { return {}; }
    TDudOzaPluginForm* CreateConvertForm() override { return nullptr; }
    TDudOzaPulginFormClass GetFormClass(TDudOzaPulginFormType, int) override { return {}; }
    void Save() override { calls << QStringLiteral("save"); }
    void DoOnInitializeGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                                  bool&) override
    {
        calls << QStringLiteral("initBefore");
    }
    void DoOnSaveGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                            bool& can) override
    {
        calls << QStringLiteral("saveBefore");
        if (refuseSave)
            can = false;
    }
    void DoOnRestoreGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                               bool&) override
    {
        calls << QStringLiteral("restoreBefore");
    }
    void DoOnInitializeGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*,
                                 const TDudOzaGridOption*) override
    {
        calls << QStringLiteral("initAfter");
    }
    void DoOnSaveGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*) override
    {
        calls << QStringLiteral("saveAfter");
    }
    void DoOnRestoreGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*) override
    {
        calls << QStringLiteral("restoreAfter");
    }
    void DoOnGridPopupMenuClick(int, const QString&, IDudOzaGrid*) override {}
};

class ExplorerObjectTest : public HostFolders
{
protected:
    std::shared_ptr<FakePlugin> plugin = std::make_shared<FakePlugin>();
    void SetUp() override
    {
        HostFolders::SetUp();
        DudOzaObjectTypeList().LoadFromXmlText(kConfig);
        RegisterServiceObjects(QStringLiteral("/Services/DudOzalore/Plugins"), {plugin});
    }
    void TearDown() override
    {
        UnregisterServiceNames(QStringLiteral("/Services/DudOzalore/Plugins"), {QStringLiteral("Fake")});
        DudOzaObjectTypeList().Clear();
        HostFolders::TearDown();
    }
};

TEST_F(ExplorerObjectTest, SharedEngineIsRegisteredOnce)
{
    RegisterDudOzaloreService();
    std::shared_ptr<IDudOzalore> a = GetDudOzaloreService();
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), GetDudOzaloreService().get());
    std::unique_ptr<TDudOzalore> fresh = a->CreateNew();
    EXPECT_NE(fresh.get(), static_cast<TDudOzalore*>(static_cast<TBaseDudOzalore*>(a.get())));
    UnregisterDudOzaloreService();
    EXPECT_FALSE(GetDudOzaloreService());
}

TEST_F(ExplorerObjectTest, GridsSurviveSaveAndLoadCellByCell)
{
    TBaseDudOzalore engine;
    EXPECT_TRUE(engine.LoadFromOlines(ExplorerObject(QStringLiteral("工程信息")), true));
    EXPECT_FALSE(engine.LoadFromOlines({}, true));
    EXPECT_EQ(plugin->parent, &engine);
    EXPECT_EQ(engine.GetPOrgOlines().size(), 5);

    // Never saved: 3 and the option's titles.
    TDudOzaGridData grid(1, 1);
    EXPECT_EQ(engine.RestoreGrid(QStringLiteral("g1"), &grid), 3);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cell(2, 0), QStringLiteral("数量"));
    EXPECT_EQ(grid.Cell(0, 2), QStringLiteral("b"));
    EXPECT_EQ(engine.RestoreGrid(QString(), &grid), 1);
    EXPECT_EQ(engine.RestoreGrid(QStringLiteral("g1"), nullptr), 2);

    grid.SetRowCount(4);
    grid.SetFixedRows(2);
    grid.SetFixedCols(0);
    grid.SetCell(1, 3, QStringLiteral("钢管"));
    engine.SaveGrid(QStringLiteral("g1"), &grid);
    // The object without a stream line gets one more line: its document's.
    const TOLines saved = engine.SaveToOlines();
    ASSERT_EQ(saved.size(), 6);
    EXPECT_EQ(GetDouble(saved[5].lineStr, QStringLiteral("LineType=")), 3);
    EXPECT_EQ(saved[5].LineGroupTag, kAttachmentLineTag);
    EXPECT_EQ(saved[1].LineGroupUseType, kLineTypeObjectKind);
    EXPECT_TRUE(plugin->calls.contains(QStringLiteral("save")));

    TBaseDudOzalore again;
    again.LoadFromOlines(saved, false);
    TDudOzaGridData back(1, 1);
    EXPECT_EQ(again.RestoreGrid(QStringLiteral("g1"), &back), 0);
    EXPECT_EQ(back.RowCount(), 4);
    EXPECT_EQ(back.ColCount(), 3);
    EXPECT_EQ(back.FixedRows(), 2);
    EXPECT_EQ(back.FixedCols(), 0);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(back.Cell(c, r), grid.Cell(c, r)) << r << "," << c;
    // Saving again reuses its stream line.
    EXPECT_EQ(again.SaveToOlines().size(), 6);
}

TEST_F(ExplorerObjectTest, BeforeHookClearingCanStopsTheGridStep)
{
    TBaseDudOzalore engine;
    engine.LoadFromOlines(ExplorerObject(QStringLiteral("工程信息")), true);
    TDudOzaGridData grid(2, 2);
    plugin->refuseSave = true;
    engine.SaveGrid(QStringLiteral("g2"), &grid);
    EXPECT_FALSE(engine.GetMsgPack()->HasGrid(QStringLiteral("g2")));
    EXPECT_FALSE(plugin->calls.contains(QStringLiteral("saveAfter")));
    plugin->refuseSave = false;

    bool eventRan = false;
    engine.OnSaveGridBefore = [&](TDudOzalore*, IDudOzaGrid*, const QString&, const TDudOzaObjectType*,
                                  const TDudOzaGridOption*, bool& can) {
        eventRan = true;
        can = false;
    };
    engine.SaveGrid(QStringLiteral("g2"), &grid);
    EXPECT_TRUE(eventRan);
    EXPECT_FALSE(engine.GetMsgPack()->HasGrid(QStringLiteral("g2")));
    engine.OnSaveGridBefore = nullptr;
    engine.SaveGrid(QStringLiteral("g2"), &grid);
    EXPECT_TRUE(engine.GetMsgPack()->HasGrid(QStringLiteral("g2")));
    EXPECT_EQ(plugin->calls.filter(QStringLiteral("saveAfter")).size(), 1);

    // Restore asks the plug-in first and the "after" hooks follow.
    plugin->calls.clear();
    engine.RestoreGrid(QStringLiteral("g1"), &grid);
    EXPECT_EQ(plugin->calls, (QStringList{QStringLiteral("restoreBefore"), QStringLiteral("restoreAfter")}));
}

TEST_F(ExplorerObjectTest, UnknownTypeLoadsWithoutGridsOrPlugin)
{
    TBaseDudOzalore engine;
    EXPECT_TRUE(engine.LoadFromOlines(ExplorerObject(QStringLiteral("无此类型")), true));
    EXPECT_EQ(engine.GetObjectType()->Count(), 0);
    EXPECT_EQ(engine.Plugin(), nullptr);
    EXPECT_EQ(engine.GetObjectTypeName(), QString());
    EXPECT_EQ(engine.SaveToOlines().size(), 6);
}

TEST_F(ExplorerObjectTest, ExtractFindsTheExplorersOfTheNearestFrame)
{
    TOLines frame = Rectangle(100, 100);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    TOLines mine = ExplorerObject(QStringLiteral("工程信息"));
    Parse(mine[1].lineStr, QStringLiteral("Stage="), QStringLiteral("2"));
    TOLines other = mine;
    TOlinesHelper::MoveBy(other, 50, 50);
    TOLines outside = mine;
    TOlinesHelper::MoveBy(outside, 500, 0);
    DudOzaPageHooks().ActivePageObjects = [&] { return TOLinesSet{TOLines(), other, frame, outside, mine}; };
    TBaseDudOzalore engine;
    engine.LoadFromOlines(mine, false);
    int id = 0;
    const TOLinesSet found = engine.ExtractOlinesSetByNearRectOfOlines(id, QStringLiteral("Stage="), 2);
    EXPECT_EQ(found.size(), 3);
    EXPECT_EQ(id, 2);
    EXPECT_EQ(engine.ExtractOlinesSetByNearRectOfOlines(id, QStringLiteral("Stage="), 1).size(), 1);
    EXPECT_EQ(id, -1);
    DudOzaPageHooks().ActivePageObjects = nullptr;
}

double Area(const TOLines& o)
{
    // Shoelace over the outline's lines chained end to end.
    double a = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        a += o[i].Points[0].X * o[i].Points[1].Y - o[i].Points[1].X * o[i].Points[0].Y;
    return std::fabs(a) / 2;
}

TEST(ExplorerMarkTest, SweepFillsTheGivenShareFromItsSide)
{
    const TOLines rect = Rectangle(10, 4);
    EXPECT_EQ(CreateMarkOlinesByFill(rect, bdDownToUp, 0, 0.3, 255).size(), 1);
    EXPECT_EQ(CreateMarkOlinesByFill({TLine()}, bdDownToUp, 0.5, 0.3, 255).size(), 1);
    try {
        CreateMarkOlinesByFill(rect, bdDownToUp, 0.5, 0.0009, 255);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("分割精度为0"));
    }
    struct Case
    {
        TBuildDirection dir;
        double position, step;
        TUserDefRect box;
    };
    const Case cases[] = {
        {bdDownToUp, 0.5, 0.3, {0, 0, 10, 2}},     {bdDownToUp, 0.5, 5, {0, 0, 10, 2}},
        {bdUpToDown, 0.5, 0.3, {0, 2, 10, 4}},     {bdLeftToRight, 0.25, 1, {0, 0, 2.5, 4}},
        {bdRightToLeft, 0.25, 1, {7.5, 0, 10, 4}}, {bdDownToUp, 3, 0.7, {0, 0, 10, 4}},
    };
    for (const Case& c : cases) {
        const TOLines mark = CreateMarkOlinesByFill(rect, c.dir, c.position, c.step, 255);
        ASSERT_EQ(mark.size(), 5) << c.dir << " " << c.position; // four sides
        const TUserDefRect box = TOlinesHelper::GetLimit(mark);
        EXPECT_NEAR(box.Left, c.box.Left, 1e-9);
        EXPECT_NEAR(box.Bottom, c.box.Bottom, 1e-9);
        EXPECT_NEAR(box.Right, c.box.Right, 1e-9);
        EXPECT_NEAR(box.Top, c.box.Top, 1e-9);
        EXPECT_NEAR(Area(mark), (c.box.Right - c.box.Left) * (c.box.Top - c.box.Bottom), 1e-9);
        EXPECT_EQ(mark[1].LineColor, 255);
    }
}

TEST(ExplorerMarkTest, FlagAnchorsSitOnTheBox)
{
    const TUserDefRect b(0, 0, 10, 4);
    EXPECT_EQ(DudOzaFlagAnchor(b, 4).X, 10);
    EXPECT_EQ(DudOzaFlagAnchor(b, 4).Y, 2);
    EXPECT_EQ(DudOzaFlagAnchor(b, 0).Y, 4);
    EXPECT_EQ(DudOzaFlagAnchor(b, 6).X, 5);
    EXPECT_EQ(DudOzaFlagAnchor(b, 9).X, 0);
}
} // namespace

namespace {
// A document that does not read is reported, and the engine keeps nothing of it.
TEST_F(ExplorerObjectTest, DamagedDocumentIsReported)
{
    TOLines o = ExplorerObject(QStringLiteral("工程信息"));
    TLine stream = o[1];
    stream.lineStr.clear();
    Parse(stream.lineStr, QStringLiteral("LineType="), QStringLiteral("3"));
    const QByteArray junk("\xc1\x00\x01", 3);
    ProjectManager().AppendStreamToLine(stream, &junk, false);
    o.append(stream);
    TBaseDudOzalore engine;
    try {
        engine.LoadFromOlines(o, false);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("资源管理器数据格式错误"));
    }
    EXPECT_TRUE(engine.GetMsgPack()->Keys.empty());
}
} // namespace
