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

TEST_F(GirderProfile, ADrawingThatIsNoProfileIsRefusedSayingWhatToDraw)
{
    const QString refused = QStringLiteral("不符合主梁纵断面对象规则，转换操作失败：");
    struct Case
    {
        TOLines drawn;
        QString why;
    };
    const Case cases[] = {
        // One joint only.
        {Obj({Seg({0, 0}, {10, 0}), Seg({0, 1}, {0, -3})}),
         QStringLiteral("所选图形中有1条竖直线，至少需要2条（两端梁端线，节段分界处各一条）。"
                        "请在梁端和节段分界处画竖直线，与轮廓线一起选中后再转换。")},
        // A joint crossed once.
        {Obj({Seg({0, 0}, {10, 0}), Seg({0, 1}, {0, -3}), Seg({10, 1}, {10, -3})}),
         QStringLiteral("x=0处的竖直分界线与梁轮廓线相交1次，应为2～4次（梁顶、顶板底、底板顶、梁底）。"
                        "请检查该处的轮廓线是否闭合、有无多余的线。")},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        AddSelected({c.drawn});
        EXPECT_EQ(ThrownMessage([&] { PlaceGirderProfileObject(SelectedLines()); }), refused + c.why);
        EXPECT_EQ(Last().size(), c.drawn.size());
    }
}
