// The girder longitudinal-section object of a drawn profile.
#include "ConversionPage.h"
#include "ThrownMessage.h"

#include "featurelines/GirderProfileObject.h"

using namespace convtest;

namespace {

double D(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key)); }

class GirderProfile : public ConversionPage
{};

} // namespace

TEST_F(GirderProfile, SegmentsTakeTheirHeightsAndSlabsFromTheCrossingsAtTheirJoints)
{
    // A box girder 2.5 deep over 0..10 deepening to 4 at 30: top at 0, top
    // slab soffit 0.3 below, bottom slab 0.4 thick; the second segment is
    // drawn with its outer lines only.
    const TOLines drawn =
        Obj({Seg({0, 0}, {30, 0}), Seg({0, -0.3}, {10, -0.3}), Seg({0, -2.1}, {10, -2.1}), Seg({0, -2.5}, {10, -2.5}),
             Seg({10, -2.5}, {30, -4}), Seg({0, 1}, {0, -5}), Seg({10, -5}, {10, 1}), Seg({30, 1}, {30, -5})});
    AddSelected({drawn});
    PlaceGirderProfileObject(SelectedLines());
    ASSERT_EQ(Count(), 1);
    const TOLines o = Last();
    ASSERT_EQ(o.size() - 1, 12);
    EXPECT_EQ(D(o[1], "SegCount="), 2);
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, kGirderProfileKind);
        EXPECT_EQ(o[i].LineColor, 16711935u);
        EXPECT_EQ(D(o[i], "SegXH="), i <= 6 ? 1 : 2);
    }
    // First segment: four crossings at each joint.
    EXPECT_EQ(D(o[1], "SegL="), 10);
    EXPECT_NEAR(D(o[1], "LeftH="), 2.5, 1e-9);
    EXPECT_NEAR(D(o[1], "LeftTopH="), 0.3, 1e-9);
    EXPECT_NEAR(D(o[1], "LeftBtmH="), 0.4, 1e-9);
    // Second: its left joint crossed twice (the slabs stop there), its right
    // joint twice: the slab lines meet in the middle of the depth.
    const TLine& h2 = o[7];
    EXPECT_EQ(D(h2, "SegL="), 20);
    EXPECT_NEAR(D(h2, "LeftH="), 2.5, 1e-9);
    EXPECT_NEAR(D(h2, "RightH="), 4, 1e-9);
    EXPECT_NEAR(D(h2, "RightTopH="), 2, 1e-9);
    EXPECT_NEAR(D(h2, "RightBtmH="), 2, 1e-9);
    // The end lines stand on the joints.
    EXPECT_NEAR(o[12].Points[0].X, 30, 1e-12);
    EXPECT_NEAR(o[12].Points[0].Y, -4, 1e-9);
}

TEST_F(GirderProfile, ADrawingThatIsNoProfileIsRefused)
{
    // One joint only; a joint crossed once: each message names its rule.
    const QList<std::pair<TOLines, QString>> cases{
        {Obj({Seg({0, 0}, {10, 0}), Seg({0, 1}, {0, -3})}),
         QStringLiteral("不符合主梁纵断面对象规则：至少需要两条铅直的节段端线，转换操作失败")},
        {Obj({Seg({0, 0}, {10, 0}), Seg({0, 1}, {0, -3}), Seg({10, 1}, {10, -3})}),
         QStringLiteral(
             "不符合主梁纵断面对象规则：节段端线（X=0）应与2至4条梁线相交（梁底、底板顶面、顶板底面、梁顶），"
             "转换操作失败")}};
    for (const auto& [drawn, message] : cases) {
        ClearMylinesStore();
        AddSelected({drawn});
        EXPECT_EQ(ThrownMessage([&] { PlaceGirderProfileObject(SelectedLines()); }), message);
        EXPECT_EQ(Last().size(), drawn.size());
    }
}
