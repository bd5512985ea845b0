// The suspended-box feature lines: waling outlines, snapping to the wall
// line, waling heights and the display switches.
#include "suspendedbox/GangDiaoXiang.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace Qt::StringLiterals;

namespace {

using P = TUserDefPoint;

TOLines Feature(std::initializer_list<P> pts, int code, bool closed = false)
{
    const QList<P> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i + 1 < p.size() + (closed ? 1 : 0); ++i) {
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
        o.last().LineGroupUseType = kHangingBoxLineKind;
    }
    SetLineValue(o[1], u"TZX="_s, code);
    return o;
}

void ExpectRefused(const std::function<void()>& f, const QString& part)
{
    try {
        f();
        ADD_FAILURE() << part.toStdString();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(part)) << e.message().toStdString();
    }
}

class SuspendedBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearMylinesStore();
        TOLines frame{TLine()};
        const QList<P> c = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
        for (int i = 0; i < 4; ++i) {
            frame.append(GetLineFromTwoPoint(c[i], c[(i + 1) % 4]));
            frame.last().LineGroupUseType = kRectangleKind;
        }
        AppendOlinesToMylines(frame);
    }
    void TearDown() override { ClearMylinesStore(); }
};

P Start(const TOLines& o) { return GetLineStartPoint(o[1]); }
P End(const TOLines& o) { return GetLineEndPoint(o[1]); }

} // namespace

TEST_F(SuspendedBox, WalingOutlinesOffsetInsideAndOutside)
{
    const TOLines box = Feature({{0, 0}, {10, 0}, {10, 6}, {0, 6}}, kBoxOutlineCode, true);
    // Whichever way the outline runs, the inner one lies inside.
    const TOLines reversed = Feature({{0, 6}, {10, 6}, {10, 0}, {0, 0}}, kBoxOutlineCode, true);
    for (const TOLines& o : {box, reversed}) {
        const TOLines in = CreateWalingOutline(o, 0.4, true);
        EXPECT_NEAR(GetArrangedClosedOlinesArea(in), 9.2 * 5.2, 1e-6);
        EXPECT_EQ(in[1].LineColor, 255);
        EXPECT_NEAR(GetArrangedClosedOlinesArea(CreateWalingOutline(o, 0.15, false)), 10.3 * 6.3, 1e-6);
    }
    // An open outline whose offset ends never meet ends with a message.
    const TOLines open = Feature({{0, 0}, {10, 0}, {10, 6}}, kBoxOutlineCode);
    ExpectRefused([&] { CreateWalingOutline(open, 0.4, true); }, u"不能闭合"_s);
}

TEST_F(SuspendedBox, FeatureLinesSnapToTheWallLineAndNoneIsLost)
{
    AppendOlinesToMylines(Feature({{0, -5}, {0, 5}}, kBoxWallLineCode));
    const TOLines water = Feature({{4, 3}, {1, 3}}, kWaterLineCode);
    const TOLines outer = Feature({{-3, 1}, {-1, 1}}, kOuterWalingCode);
    const TOLines rib = Feature({{0.5, -1}, {3, -1}}, kHorizontalRibCode);
    const TOLines far = Feature({{1, 12}, {3, 12}}, kHorizontalRibCode); // beyond the wall's end
    for (const TOLines& o : {water, outer, rib, far})
        AppendOlinesToMylines(o);
    TOLinesSet oldSet, newSet;
    SnapSuspendedBoxLines(water, oldSet, newSet);
    ASSERT_EQ(newSet.size() - 1, 4);
    ASSERT_EQ(oldSet.size(), newSet.size());
    // Outer walings first (right end on the wall), then ribs, inner walings, water (left end).
    EXPECT_NEAR(End(newSet[1]).X, 0, 1e-9);
    EXPECT_NEAR(End(newSet[1]).Y, 1, 1e-9);
    const QList<std::pair<P, P>> expected = {{{0, -1}, {2.5, -1}}, {{1, 12}, {3, 12}}, {{3, 3}, {0, 3}}};
    for (int i = 0; i < 3; ++i) {
        const TOLines& o = newSet[i + 2];
        const P s = Start(o), e = End(o);
        const P left = s.X < e.X ? s : e;
        EXPECT_NEAR(left.X, std::min(expected[i].first.X, expected[i].second.X), 1e-9) << i;
        EXPECT_NEAR(left.Y, expected[i].first.Y, 1e-9) << i;
    }

    AppendOlinesToMylines(Feature({{5, -5}, {5, 5}}, kBoxWallLineCode));
    ExpectRefused([&] { SnapSuspendedBoxLines(water, oldSet, newSet); }, kWallLineCountMessage);
}

TEST_F(SuspendedBox, WalingsTakeTheNearestRibHeightWithinATenth)
{
    AppendOlinesToMylines(Feature({{0, 0}, {3, 0}}, kHorizontalRibCode));
    AppendOlinesToMylines(Feature({{0, -2}, {3, -2}}, kHorizontalRibCode));
    const TOLines inner = Feature({{0.2, -0.15}, {1, -0.15}}, kInnerWalingCode);
    const TOLines outer = Feature({{-1, -2.05}, {-0.2, -2.05}}, kOuterWalingCode);
    AppendOlinesToMylines(inner);
    AppendOlinesToMylines(outer);
    TOLinesSet oldSet, newSet;
    MatchWalingHeights(inner, oldSet, newSet);
    ASSERT_EQ(newSet.size() - 1, 2);
    EXPECT_NEAR(Start(newSet[1]).Y, -0.15, 1e-12); // 0.15 below: kept
    EXPECT_NEAR(End(newSet[1]).Y, -0.15, 1e-12);
    EXPECT_NEAR(Start(newSet[2]).Y, -2, 1e-12); // 0.05 below: levelled
    EXPECT_NEAR(End(newSet[2]).Y, -2, 1e-12);

    AppendOlinesToMylines(Feature({{0, -4}, {1, -4}}, kInnerWalingCode));
    ExpectRefused([&] { MatchWalingHeights(inner, oldSet, newSet); }, u"横肋只有2条"_s);
}

TEST_F(SuspendedBox, SwitchesWriteAllThreeKeys)
{
    TLine line;
    SetLineValue(line, u"DiaoX1="_s, 1);
    SetSuspendedBoxSwitches(line, {false, true, false});
    EXPECT_EQ(GetLineValue(line, u"DiaoX1="_s), 0);
    EXPECT_EQ(GetLineValue(line, u"DiaoX2="_s), 1);
    EXPECT_EQ(GetLineValue(line, u"DiaoX3="_s), 0);
}
