// Calculation objects from the reference project's templates, the basket
// workbook object and the Bailey groups.
#include "ConversionPage.h"
#include "ThrownMessage.h"

#include "featurelines/TemplateObjects.h"

using namespace convtest;

namespace {

P centre(const TOLines& o) { return GetOlinesCenterPoint(o); }
double width(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxX - l.MinX;
}
double height(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxY - l.MinY;
}

class TemplateObjects : public ConversionPage
{};

} // namespace

TEST_F(TemplateObjects, EachTemplateReplacesTheOutlineCentredOnIt)
{
    struct Case
    {
        int page;
        int kind;
        double w, h; // the template's own size
    };
    for (const Case c :
         {Case{kTrestleTemplatePage, kTrestleCalcKind, 10, 5}, Case{kBasketTemplatePage, kBasketCalcKind, 2, 1},
          Case{kSheetPileTemplatePage, kSheetPileCalcKind, 5, 3}}) {
        SCOPED_TRACE(c.page);
        ClearMylinesStore();
        const int other = Add(Box(-50, -50, -49, -49)); // not selected: stays
        AddSelected({Box(100, 20, 104, 23)});
        PlaceCalculationTemplate(c.page, SelectedLines());
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Page()[1][1].LineGroupXh, other);
        const TOLines o = Last();
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(o[i].LineGroupUseType, c.kind);
        EXPECT_NEAR(width(o), c.w, 1e-9);
        EXPECT_NEAR(height(o), c.h, 1e-9);
        EXPECT_NEAR(centre(o).X, 102, 1e-9);
        EXPECT_NEAR(centre(o).Y, 21.5, 1e-9);
    }
}

TEST_F(TemplateObjects, TwoOutlinesLoseOnlyTheFirstAndCentreOnBoth)
{
    AddSelected({Box(0, 0, 2, 2), Box(8, 4, 10, 6)});
    PlaceCalculationTemplate(kTrestleTemplatePage, SelectedLines());
    ASSERT_EQ(Count(), 2);
    EXPECT_NEAR(Page()[1][1].ExtractPoint(0).X, 8, 1e-12); // the second outline stays
    EXPECT_NEAR(centre(Last()).X, 5, 1e-9);
    EXPECT_NEAR(centre(Last()).Y, 3, 1e-9);
}

TEST_F(TemplateObjects, AMissingTemplateLeavesThePageUnchanged)
{
    AddSelected({Box(0, 0, 2, 2)});
    // Page 23 exists in the reference project but holds no template.
    EXPECT_EQ(ThrownMessage([&] { PlaceCalculationTemplate(23, SelectedLines()); }),
              "构件库工程第23页中没有编号为1的构件");
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Last().size(), 5);
}

TEST_F(TemplateObjects, BasketObjectHangsFromTheFirstSelectedLine)
{
    Add(Box(-9, -9, -8, -8));
    AddSelected({Obj({Seg({30, 10}, {40, 10})})});
    PlaceHangingBasketObject(SelectedLines());
    ASSERT_EQ(Count(), 2);
    const TOLines o = Last();
    EXPECT_EQ(Key(o, "ChuShi="), 1);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, kBasketObjectKind);
    const P corner = GetOlinesTopLeftPoint(o);
    EXPECT_NEAR(corner.X, 30, 1e-9);
    EXPECT_NEAR(corner.Y, 10, 1e-9);
}

TEST_F(TemplateObjects, BaileyGroupsOnVerticalLines)
{
    AddSelected({Obj({Seg({0, 0}, {0, 3})}), Obj({Seg({5, 1}, {5, 2})}), Obj({Seg({9, -2}, {9, 0})})});
    PlaceBaileyGroups(Selection(), 3); // single panels, template 17
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size() - 1, 3);
    const double ys[] = {1.5, 1.5, -1};
    const double xs[] = {0, 5, 9};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(height(page[k]), 1.5, 1e-9); // the template's size
        EXPECT_NEAR(centre(page[k]).X, xs[k - 1], 1e-9);
        EXPECT_NEAR(centre(page[k]).Y, ys[k - 1], 1e-9);
        for (qsizetype i = 1; i < page[k].size(); ++i)
            EXPECT_FALSE(page[k][i].lsSelected);
    }
    EXPECT_EQ(ThrownMessage([&] { PlaceBaileyGroups({TOLines()}, 0); }), "没有选择对象，操作失败!");
}

TEST_F(TemplateObjects, OverlappingBaileyObjectsAreSpreadUntilTheyTouch)
{
    struct Case
    {
        double span; // from A's left to B's right
        double move; // each outwards; < 0: refused
    };
    for (const Case c : {Case{6, 0.5}, Case{7, 0}, Case{7.5, -1}}) {
        SCOPED_TRACE(c.span);
        ClearMylinesStore();
        // B (width 4) first in the selection: the order comes from the corners.
        AddSelected({Box(c.span - 4, 0, c.span, 1), Box(0, 0, 3, 1)});
        if (c.move < 0) {
            EXPECT_EQ(ThrownMessage([&] { SpreadOverlappingBaileyObjects(Selection()); }),
                      "两对象间有间隙，不能用此命令作调整，操作失败");
            EXPECT_NEAR(GetOlinesLimit(Page()[1]).MinX, c.span - 4, 1e-12);
            continue;
        }
        SpreadOverlappingBaileyObjects(Selection());
        ASSERT_EQ(Count(), 2);
        const TOLinesSet page = Page();
        const TOlinesLimit a = GetOlinesLimit(page[1]), b = GetOlinesLimit(page[2]);
        EXPECT_NEAR(a.MinX, -c.move, 1e-12);
        EXPECT_NEAR(b.MaxX, c.span + c.move, 1e-12);
        EXPECT_NEAR(a.MaxX, b.MinX, 1e-12);
    }
    AddSelected({Box(20, 0, 21, 1)});
    EXPECT_EQ(ThrownMessage([&] { SpreadOverlappingBaileyObjects(Selection()); }), "此功能只能针对两个对象，操作失败");
}
