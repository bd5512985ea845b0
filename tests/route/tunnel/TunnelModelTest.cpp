#include "tunnel/ImpTunelSec.h"
#include "tunnel/TunnelShapes.h"

#include "kernel/LineConstruct.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tunnel_test;

namespace {

int CountLineType(const TOLines& o, int type)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += int(std::trunc(GetDouble(o[i].lineStr, QStringLiteral("LineType="), 0))) == type ? 1 : 0;
    return n;
}

TOLines Shifted(TOLines o, double dx, double dy)
{
    TOlinesHelper::MoveBy(o, dx, dy);
    return o;
}

} // namespace

TEST(TunnelModel, DefaultsAndDefaultContours)
{
    TTunelSectionModel m;
    ASSERT_EQ(m.ProfileCount(), 3);
    EXPECT_EQ(m.Profile(0)->Name(), QStringLiteral("开挖轮廓"));
    EXPECT_EQ(m.Profile(1)->Id(), 2);
    EXPECT_EQ(m.Profile(2)->Color(), 0x00FF00);
    EXPECT_EQ(m.RockStr(), QStringLiteral("III级"));
    EXPECT_DOUBLE_EQ(m.TextH(), 0.6);
    EXPECT_TRUE(m.IsShowGrid() && m.IsShowPt() && m.IsShowPtName());
    EXPECT_EQ(TTunelSectionModel::GetRockStr(6), QString());
}

TEST(TunnelModel, SavesAndLoadsWithAMissingMiddleContourAndAMovedObject)
{
    TTunelSectionModel m;
    m.Profile(0)->ForceOlinesToProfile(Horseshoe());
    m.Profile(2)->ForceOlinesToProfile(Horseshoe(4, 2));
    m.SetModelName(QStringLiteral("IV级衬砌"));
    m.SetRock(4);
    m.SetTextH(0.5);
    m.SetIsShowPtName(false);
    m.SetBasePt({0, 8});
    m.SetPtOlines(Obj({CreateCircleLine({1, 1}, 0.04), CreateCircleLine({-1, 1}, 0.04)}));
    m.SetStructureOlines(Obj({Seg(-2, 0, 2, 0)}));
    const TOLines saved = m.SaveToOlines();
    EXPECT_GT(CountLineType(saved, 2), 0);
    EXPECT_EQ(CountLineType(saved, 4), 2);
    EXPECT_EQ(CountLineType(saved, 5), 1);
    EXPECT_EQ(saved[1].LineColor, 255); // the base point mark comes first

    TTunelSectionModel back;
    back.LoadFromOlines(Shifted(saved, 7, -3));
    EXPECT_TRUE(back.BasePt().EqualsTo({7, 5}, 1e-9));
    EXPECT_EQ(back.ModelName(), m.ModelName());
    EXPECT_EQ(back.Rock(), 4);
    EXPECT_DOUBLE_EQ(back.TextH(), 0.5);
    EXPECT_TRUE(back.IsShowGrid());
    EXPECT_FALSE(back.IsShowPtName());
    EXPECT_TRUE(back.Profile(0)->Enbaled());
    EXPECT_FALSE(back.Profile(1)->Enbaled());
    ASSERT_TRUE(back.Profile(2)->Enbaled());
    EXPECT_NEAR(back.Profile(2)->Area(), m.Profile(2)->Area(), 1e-9);
    EXPECT_EQ(back.Profile(2)->Color(), 0x00FF00);
    EXPECT_EQ(back.PtOlines().size(), 3);
    EXPECT_EQ(back.StructureOlines().size(), 2);

    m.SetIsShowGrid(false);
    m.SetIsShowPt(false);
    const TOLines noGrid = m.SaveToOlines();
    EXPECT_EQ(CountLineType(noGrid, 2), 0);
    EXPECT_TRUE(noGrid[noGrid.size() - 2].lsDeleted); // hidden points are kept, not drawn
    back.LoadFromOlines(noGrid);
    EXPECT_FALSE(back.IsShowGrid());
    EXPECT_FALSE(back.IsShowPt());
}

TEST(TunnelModel, UnitGridSpansTheContoursAroundTheBasePoint)
{
    TTunelSectionModel m;
    m.Profile(0)->ForceOlinesToProfile(Horseshoe()); // x −5..5, y 0..8
    const TOLines saved = m.SaveToOlines();          // base (0, 0): 15 verticals, 12 horizontals
    EXPECT_EQ(CountLineType(saved, 2), 2 * (15 + 12));
    int red = 0;
    for (qsizetype i = 1; i < saved.size(); ++i)
        if (CountLineType(TOLines{TLine(), saved[i]}, 2) == 1 && saved[i].pageName.isEmpty() &&
            saved[i].LineColor == 255)
            ++red;
    EXPECT_EQ(red, 2);
}

TEST(TunnelModel, OldObjectsAndClearAndCrown)
{
    TTunelSectionModel m;
    TOLines old = Horseshoe();
    for (qsizetype i = 1; i < old.size(); ++i)
        old[i].lineStr = QStringLiteral("\x04LineType=\x03"
                                        "3\x04ProfileId=\x03"
                                        "1\x04org=\x03"
                                        "1\x04");
    m.LoadFromOlines(old);
    EXPECT_EQ(m.TextH(), 0);
    EXPECT_FALSE(m.IsShowGrid() || m.IsShowPt() || m.IsShowPtName());
    EXPECT_EQ(m.RockStr(), QStringLiteral("III级"));
    EXPECT_TRUE(m.Profile(0)->Enbaled());
    // A grade no integer can hold reads as the default one.
    old[1].lineStr += QStringLiteral("Rock=\x03"
                                     "1e300\x04");
    m.LoadFromOlines(old);
    EXPECT_EQ(m.Rock(), 2);

    TTunelSectionModel c;
    c.Profile(0)->ForceOlinesToProfile(Shifted(Horseshoe(), 3, 1));
    c.Profile(1)->ForceOlinesToProfile(Shifted(Horseshoe(4, 3), 3, 1.5));
    c.SetBasePtToCenter();
    EXPECT_TRUE(c.BasePt().EqualsTo({3, 9}, 1e-9));
    c.SetProfileLineIndex(0);
    EXPECT_GT(c.DesignArea(), 0);
    c.Clear();
    EXPECT_EQ(c.DesignArea(), 0);
    c.SetBasePtToCenter();
    EXPECT_TRUE(c.BasePt().EqualsTo({0, 0}, 1e-12));

    // Built from a drawn outline: the base point is its crown, or the start of the one assigned object.
    TTunelSectionModel drawn(Horseshoe(), TOLinesSet{});
    EXPECT_TRUE(drawn.BasePt().EqualsTo({0, 8}, 1e-9));
    EXPECT_TRUE(drawn.Profile(0)->Enbaled());
    TTunelSectionModel assigned(Horseshoe(), TOLinesSet{TOLines{}, Obj({Seg(1, 2, 3, 4)})});
    EXPECT_TRUE(assigned.BasePt().EqualsTo({1, 2}, 1e-12));
}
