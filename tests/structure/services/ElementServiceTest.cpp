// The element service plug-ins request from the service tree: section
// names and kinds, section objects of element lines, distinct sections,
// reactions of a solved model and the objects of an element model.
#include "FrameFixture.h"
#include "ProjectFixture.h"

#include "analysis/FrameAnalysis.h"
#include "frames/BoundFrames.h"
#include "kernel/KernelTypes.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"
#include "select/OlinesSelect.h"
#include "services/ElementServiceP.h"

#include <gtest/gtest.h>

namespace {

TLine EleLine(std::initializer_list<std::pair<const char*, double>> keys, double y = 0)
{
    TLine l;
    l.SetPoint(0, {0, y});
    l.SetPoint(1, {1, y});
    l.LineGroupUseType = kEleObjectKind;
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

class ElementService : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        // The object utilities read the project's pages and the shown page as the installed program does.
        SetAllPagesObjectsSource([](int kind) { return GetAllPagesOlinesSetOfUseType(kind); });
        SetShownPageObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        InitializeElementService();
    }
    void TearDown() override
    {
        FinalizeElementService();
        SetShownPageObjectsSource({});
        SetAllPagesObjectsSource({});
        ClearMylinesStore();
    }
    // A new instance, as every request of the service gives.
    static std::shared_ptr<IElement> Request()
    {
        return GetServiceByPathAndIID<IElement>(QStringLiteral("/Services/Safe/Element"));
    }
    ProgramProjectScope m_project;
};

} // namespace

TEST_F(ElementService, EveryRequestGivesANewInstance)
{
    const auto a = Request(), b = Request();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    FinalizeElementService();
    EXPECT_FALSE(Request());
}

TEST_F(ElementService, SectionKindOfItsName)
{
    const std::pair<const char*, int> cases[] = {{"型钢截面", 1}, {"组合截面", 2}, {"圆截面", 3}, {"圆环截面", 4},
                                                 {"矩形截面", 5}, {"矩形", 0},     {"", 0},       {"矩形截面 ", 0}};
    const auto e = Request();
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(e->GetSecLxOfSecLxName(QString::fromUtf8(name)), kind) << name;
}

TEST_F(ElementService, SteelSectionNames)
{
    const auto e = Request();
    const QString i1 = GetSteelShapeName(sstIBeam, 1), c3 = GetSteelShapeName(sstChannel, 3);
    ASSERT_FALSE(i1.isEmpty());
    ASSERT_FALSE(c3.isEmpty());
    struct Case
    {
        int secLx;
        QList<double> args; // 0 unused, kind, index, count, facing, spacing, plates
        QString name;
    } cases[] = {
        {1, {0, 1, 1, 1}, i1 + "工字钢"},
        {1, {0, 2, 3, 2, 0, 200000}, "双" + c3 + "（间距200mm,）槽钢"},
        {1, {0, 2, 3, 2, 1, 150400}, "双" + c3 + "（间距150mm,槽口相对）槽钢"},
        {1, {0, 3, 1, 1}, GetSteelShapeName(sstEqualAngle, 1) + "等边角钢"},
        {1, {0, 4, 1, 1}, GetSteelShapeName(sstHBeam, 1) + "H型钢"},
        {1, {0, 5, 1, 1}, GetSteelShapeName(sstUnequalAngleLongHorizontal, 1) + "不等边角钢"},
        {1, {0, 6, 1, 1}, GetSteelShapeName(sstUnequalAngleLongVertical, 1) + "不等边角钢"},
        {2, {0, 1, 1, 1}, i1 + "工字钢组合型钢"},
        {2,
         {0, 2, 3, 2, 1, 200000, 300000, 10000, 250000, 12000},
         "双" + c3 + "（间距200mm,槽口相对,顶板宽300mm×高10mm,底板宽250mm×高12mm）槽钢"},
        {2, {0, 4, 1, 1}, GetSteelShapeName(sstHBeam, 1) + "H型钢组合型钢"},
        // Angles carry no plates.
        {2, {0, 3, 1, 1}, "组合型钢"},
        {3, {0, 1, 1, 1}, ""},
        // A short argument list reads 0 for what it lacks: no catalogue entry.
        {1, {0, 1}, "工字钢"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(e->GetXingGangName(c.secLx, c.args).toStdString(), c.name.toStdString());
}

TEST_F(ElementService, RectangleSectionOfAnElementLineAndItsDoubling)
{
    const auto e = Request();
    const TOLines rect = e->ExtractSectionOlinesOfEleLine(EleLine({{"xgLx=", 502}, {"W1=", 0.4}, {"H1=", 0.6}}));
    ASSERT_GT(rect.size(), 1);
    for (qsizetype i = 1; i < rect.size(); ++i)
        EXPECT_EQ(rect[i].LineGroupUseType, kSectionKind) << i;
    EXPECT_EQ(Key(rect[1], "SH="), 1);
    const TOlinesLimit r = GetOlinesLimit(rect);
    EXPECT_NEAR(r.MaxX - r.MinX, 0.4, 1e-9);
    EXPECT_NEAR(r.MaxY - r.MinY, 0.6, 1e-9);
    EXPECT_NEAR(e->ExtractSectionData(rect).Area, 0.24, 1e-9);

    // Doubled: the copy right below, one composite section twice as tall.
    const TOLines twice = e->ExtractSectionOlinesOfEleLine(
        EleLine({{"xgLx=", 502}, {"W1=", 0.4}, {"H1=", 0.6}, {"JiaQiangSec=", 1 + 5e-7}}));
    ASSERT_GT(twice.size(), 1);
    const TOlinesLimit t = GetOlinesLimit(twice);
    EXPECT_NEAR(t.MaxY, r.MaxY, 1e-9);
    EXPECT_NEAR(t.MinY, r.MinY - 0.6, 1e-9);
    EXPECT_NEAR(t.MaxX - t.MinX, 0.4, 1e-9);
    EXPECT_EQ(Key(twice[1], "COM="), 1);
    EXPECT_EQ(Key(twice[1], "SH="), 1);
    EXPECT_NEAR(e->ExtractSectionData(twice).Area, 0.48, 1e-9);
    for (qsizetype i = 1; i < twice.size(); ++i)
        EXPECT_EQ(twice[i].LineGroupUseType, kSectionKind) << i;

    // A steel shape carries its catalogue keys, and no plate keys.
    const TOLines channel =
        e->ExtractSectionOlinesOfEleLine(EleLine({{"xgLx=", 2}, {"xgGg=", 3}, {"nSec=", 2}, {"JianJu=", 0.2}}));
    ASSERT_GT(channel.size(), 1);
    EXPECT_EQ(Key(channel[1], "xgLx="), 2);
    EXPECT_EQ(Key(channel[1], "nSec="), 2);
    EXPECT_EQ(Key(channel[1], "JianJu="), 0.2);
    EXPECT_FALSE(NumericText(channel[1]).contains(QStringLiteral("W1=")));
    // Keys that name no section give none.
    EXPECT_EQ(e->ExtractSectionOlinesOfEleLine(EleLine({{"xgLx=", 1}, {"W1=", 0.1}, {"H1=", -0.1}})).size(), 0);
}

TEST_F(ElementService, CustomSectionsOnlyAfterTheProjectsSectionsWereTaken)
{
    TOLines custom = CreateRectangleSecOlines(0.8, 0.5);
    SetLineValue(custom[1], QStringLiteral("xgLx="), 600);
    AppendOlinesToMylines(custom);
    const TLine ele = EleLine({{"xgLx=", 600}});
    const auto e = Request();
    EXPECT_EQ(e->ExtractSectionOlinesOfEleLine(ele).size(), 0);
    e->ExtractAllSecOlinesSetInTarvola();
    const TOLines s = e->ExtractSectionOlinesOfEleLine(ele);
    ASSERT_GT(s.size(), 1);
    EXPECT_NEAR(e->ExtractSectionData(s).Area, 0.4, 1e-9);
    // Another request knows nothing of them.
    EXPECT_EQ(Request()->ExtractSectionOlinesOfEleLine(ele).size(), 0);
}

TEST_F(ElementService, SameSectionWithinAMillionth)
{
    const char* const keys[] = {
        "nSec=", "JianJu=", "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=", "JiaQiangSec="};
    const auto e = Request();
    const TLine base = EleLine({{"xgLx=", 502}, {"W1=", 0.4}, {"H1=", 0.6}, {"nSec=", 1}});
    for (const char* k : keys) {
        TLine close = base, far = base;
        SetLineValue(close, QString::fromLatin1(k), Key(base, k) + 5e-7);
        SetLineValue(far, QString::fromLatin1(k), Key(base, k) + 2e-6);
        EXPECT_TRUE(e->TwoELeLineSectionIsSame(base, close)) << k;
        EXPECT_FALSE(e->TwoELeLineSectionIsSame(base, far)) << k;
    }
    // Keys outside the ten do not count.
    TLine other = base;
    SetLineValue(other, QStringLiteral("em="), 3e7);
    EXPECT_TRUE(e->TwoELeLineSectionIsSame(base, other));
}

TEST_F(ElementService, DistinctSectionsOfAnElementObject)
{
    const TOLines ele{TLine(), EleLine({{"xgLx=", 502}, {"W1=", 0.4}, {"H1=", 0.6}}, 0),
                      EleLine({{"xgLx=", 500}, {"W1=", 1}}, 1),
                      EleLine({{"xgLx=", 502}, {"W1=", 0.4 + 1e-7}, {"H1=", 0.6}}, 2), EleLine({{"xgLx=", 700}}, 3)};
    const TOLinesSet s = Request()->ExtractELENoSameSectionList(ele);
    // The rectangle, then the circle; code 700 names no section of the project.
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(Key(s[1][1], "xgLx="), 502);
    EXPECT_EQ(Key(s[2][1], "xgLx="), 500);
    EXPECT_EQ(Key(s[1][1], "SH="), 1);
}

TEST_F(ElementService, ReactionsOfASolvedModel)
{
    using namespace frametest;
    const double L = 6;
    TOLinesSet model{TOLines(),
                     Uniform({0, 0}, {L, 0}, 10),
                     Force({L, 0}, 20, kPi),
                     Obj({Ele(1, 1, {0, 0}, 2, {L, 0})}),
                     Obj({Support({0, 0}, 2)}),
                     Obj({Support({L, 0}, 1)})};
    const TOLinesSet solved = CalculateFrameModel(model);
    const auto e = Request();
    const TOLines vertical = e->ExtractVerSupReactionForceOlines(solved, 1.5);
    ASSERT_EQ(vertical.size(), 3);
    EXPECT_NEAR(Key(vertical[1], "p="), 30, 1e-6);
    EXPECT_NEAR(Key(vertical[2], "p="), 30, 1e-6);
    EXPECT_NEAR(GetLineLength(vertical[1]), 1.5, 1e-9);
    // All reactions: the horizontal one at the pin as well.
    const TOLines all = e->ExtractSupReactionForceOlines(solved, 1.5);
    ASSERT_EQ(all.size(), 4);
    EXPECT_NEAR(Key(all[1], "p="), 20, 1e-6);
}

TEST_F(ElementService, ObjectsOfAnElementModel)
{
    using namespace frametest;
    TOLines frame = CreateRectOlines({-2, -2}, 12, 6);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    const TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {3, 0}), Ele(2, 2, {3, 0}, 3, {6, 0})});
    TOLines dim = Obj({Line({0, 1}, {6, 1}, kDimensionKind)});
    TOLines text = Obj({Line({1, 2}, {3, 2}, kTextKind), Line({1, 2.5}, {3, 2.5}, kTextKind)});
    TOLines unused = Force({3, 0}, 5, -kPi / 2);
    Parse(unused[1].lineStr, QStringLiteral("CanUse="), QStringLiteral("0"));
    for (const TOLines& o :
         {frame, ele, Obj({Support({0, 0}, 2)}), Obj({Support({6, 0}, 1)}), Obj({Support({20, 0}, 1)}),
          Force({3, 0}, 10, -kPi / 2), unused, Uniform({0, 0}, {3, 0}, 4), Force({30, 0}, 10, -kPi / 2), dim, text,
          Obj({Line({30, 2}, {31, 2}, kTextKind)})})
        AppendOlinesToMylines(o);
    TOLines storedEle = GetMylinesOlinesSet()[2];

    const TOLinesSet model = Request()->ExtractELeOlinesAssignOlinesSet(storedEle);
    // Element, its two supports, the usable loads on it, then dimension and text.
    ASSERT_EQ(model.size(), 7);
    EXPECT_EQ(model[1].size(), 3);
    EXPECT_EQ(model[1][1].LineGroupUseType, kEleObjectKind);
    ASSERT_EQ(model[2].size(), 3);
    EXPECT_EQ(model[2][1].LineGroupUseType, kSupportKind);
    EXPECT_EQ(model[2][2].Points[0].X, 6);
    EXPECT_EQ(model[3][1].LineGroupUseType, kJointLoadKind);
    EXPECT_EQ(Key(model[3][1], "p="), 10);
    EXPECT_EQ(model[4][1].LineGroupUseType, kDistributedLoadKind);
    EXPECT_EQ(model[5][1].LineGroupUseType, kDimensionKind);
    EXPECT_EQ(model[6][1].LineGroupUseType, kTextKind);

    // Outside any frame: the element and what lies on it only.
    ClearMylinesStore();
    AppendOlinesToMylines(ele);
    const TOLinesSet bare = Request()->ExtractELeOlinesAssignOlinesSet(GetMylinesOlinesSet()[1]);
    EXPECT_EQ(bare.size(), 2);
}

TEST_F(ElementService, BeamModelDimensionsThroughTheInstalledRoutine)
{
    const auto e = Request();
    TOLinesSet model{TOLines(), {TLine(), EleLine({})}};
    try {
        e->AppendDimVerLineToBeamMode(model);
        ADD_FAILURE() << "no routine installed";
    } catch (const TarvolaError& err) {
        EXPECT_EQ(err.message(), QStringLiteral("支架计算模块未安装，无法标注梁模型的支点间距"));
    }
    EXPECT_EQ(model.size(), 2);
    const TBeamModelDimensioner before = SetBeamModelDimensioner([](TOLinesSet& m) { m.append(TOLines()); });
    e->AppendDimVerLineToBeamMode(model);
    EXPECT_EQ(model.size(), 3);
    SetBeamModelDimensioner(before);
}
