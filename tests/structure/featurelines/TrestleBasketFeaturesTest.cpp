// Feature marks of the trestle and hanging-basket calculations.
#include "ConversionPage.h"
#include "ThrownMessage.h"

#include "featurelines/TrestleBasketFeatures.h"
#include "records/ObjectKinds.h"

using namespace convtest;

namespace {

TOLines vertical(double x, double y0 = 0, double y1 = 3) { return Obj({Seg({x, y0}, {x, y1})}); }
TOLines element(double x)
{
    return Obj({Seg({x, 0}, {x + 2, 0}, kEleObjectKind), Seg({x + 2, 0}, {x + 4, 1}, kEleObjectKind)});
}

class TrestleBasket : public ConversionPage
{};

} // namespace

TEST_F(TrestleBasket, PositionLinesMarkTheirOuterLinesForTheMainItemsOnly)
{
    struct Case
    {
        int item;
        bool outerMarked;
    };
    for (const Case c : {Case{7, true}, Case{9, true}, Case{10, false}}) {
        SCOPED_TRACE(c.item);
        ClearMylinesStore();
        AddSelected({vertical(5), vertical(1, 3, 0), vertical(9)});
        ConvertTrestleFeature(Selection(), c.item, {});
        const TOLinesSet page = Page();
        ASSERT_EQ(page.size() - 1, 3);
        const double xs[] = {1, 5, 9}; // left to right
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(page[k][1].ExtractPoint(0).X, xs[k - 1]);
            EXPECT_EQ(page[k][1].LineGroupUseType, kTrestleFeatureKind);
            EXPECT_EQ(Key(page[k], "TZX="), c.item + 21);
            EXPECT_EQ(Key(page[k], "SH="), c.outerMarked && k != 2 ? 1 : 0);
        }
    }
}

TEST_F(TrestleBasket, TrestleRefusalsLeaveThePageUnchanged)
{
    struct Case
    {
        std::vector<TOLines> objects;
        int item;
        const char* message;
    };
    const TOLines horizontal = Obj({Seg({0, 0}, {6, 0})});
    const Case cases[] = {
        {{element(0), element(10)}, 0, "所选对象不能多于一个"},
        {{vertical(0)}, 3, "所选对象必须为一个杆件有限元对象"},
        {{vertical(0), Box(2, 0, 3, 1)}, 8, "所选对象的线段根数必须为1"},
        {{vertical(0), horizontal}, 8, "所选对象必须是铅直线"},
        {{vertical(0)}, 13, "所选对象必须是水平线"},
        {{horizontal, vertical(3)}, 11, "所选对象不能多于一个"},
        {{horizontal, vertical(3)}, 12, "所选对象中必须包含集中荷载"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClearMylinesStore();
        for (const TOLines& o : c.objects)
            SelectMylinesGroup(Add(o));
        const TOLinesSet before = Page();
        EXPECT_EQ(ThrownMessage([&] { ConvertTrestleFeature(Selection(), c.item, {}); }), QString::fromUtf8(c.message));
        const TOLinesSet after = Page();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype k = 1; k < after.size(); ++k)
            EXPECT_EQ(after[k][1].LineGroupUseType, before[k][1].LineGroupUseType);
    }
}

TEST_F(TrestleBasket, ElementDeckAndLoadDiagrams)
{
    AddSelected({element(0)});
    ConvertTrestleFeature(Selection(), 4, {});
    EXPECT_EQ(Key(Last(), "TZX="), 25);
    EXPECT_EQ(Last()[2].LineGroupUseType, kEleObjectKind);

    ClearMylinesStore();
    AddSelected({Obj({Seg({6, 0}, {0, 0})})});
    ConvertTrestleFeature(Selection(), 13, {2, 78.5, 0, 0});
    EXPECT_EQ(Key(Last(), "TZX="), 34);
    EXPECT_EQ(Key(Last(), "HouDu="), 2);
    EXPECT_EQ(Key(Last(), "RongZhong="), 78.5);
    EXPECT_EQ(Last()[1].LineGroupUseType, kTrestleFeatureKind);

    // Crawler: 700 kN over 4.5 m from the start of the deck line, its tracks
    // rounded 0.4 out at both ends, the transverse diagram 4 to the right.
    ClearMylinesStore();
    AddSelected({Obj({Seg({0, 0}, {10, 0})})});
    ConvertTrestleFeature(Selection(), 11, {});
    TOLinesSet page = Page();
    ASSERT_EQ(page.size() - 1, 2);
    const TOLines& along = page[1];
    const TOLines& across = page[2];
    EXPECT_EQ(Key(along, "TYP="), 1);
    EXPECT_EQ(Key(across, "TYP="), 2);
    EXPECT_NEAR(Key(along, "q="), 155.56, 1e-9); // 700 / 4.5 to two decimals
    EXPECT_EQ(Key(along, "LEN="), 4.5);
    for (const TOLines& o : {along, across}) {
        EXPECT_EQ(o[1].LineGroupUseType, kCrawlerLoadKind);
        EXPECT_EQ(Key(o, "P="), 700);
        EXPECT_EQ(Key(o, "Len="), 4.5);
        EXPECT_EQ(Key(o, "Width="), 2.5);
        EXPECT_EQ(Key(o, "DL="), 0.7);
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(GetLineValue(o[i], "TZX="), 32);
    }
    const TOlinesLimit l = GetOlinesLimit(along), t = GetOlinesLimit(across);
    EXPECT_NEAR(l.MinX, -0.4, 1e-9);
    EXPECT_NEAR(l.MaxX, 4.9, 1e-9);
    EXPECT_NEAR(t.MinX, 8.9, 1e-9);
    EXPECT_NEAR(t.MaxX, 8.9 + 2.5 + 0.7, 1e-9);

    // Vehicle: the axle loads become one longitudinal and one transverse
    // diagram; the deck stays.
    ClearMylinesStore();
    TOLines load = Obj({Seg({2, 1}, {2, 0}, kJointLoadKind)});
    SetLineValue(load[1], "p=", 140);
    TOLines load2 = MoveOlinesByOffset(load, 4, 0);
    SetLineValue(load2[1], "p=", 60);
    AddSelected({Obj({Seg({0, 0}, {10, 0})}), load, load2});
    ConvertTrestleFeature(Selection(), 12, {0, 0, 1.8, 0.6});
    page = Page();
    ASSERT_EQ(page.size() - 1, 3);
    EXPECT_EQ(page[1][1].LineGroupUseType, 0);
    const TOLines& car = page[2];
    ASSERT_EQ(car.size() - 1, 7); // two loads, two wheels, the body and its sides
    EXPECT_EQ(GetLineValue(car[1], "p="), 140);
    EXPECT_NEAR(car[1].Points[1].Y, -0.2, 1e-12); // 1.2 down from the top of the loads
    EXPECT_TRUE(car[3].IsCircle());
    EXPECT_EQ(Key(page[3], "SumP="), 200);
    EXPECT_EQ(Key(page[3], "TYP="), 2);
    for (int k = 2; k <= 3; ++k) {
        EXPECT_EQ(page[k][1].LineGroupUseType, kVehicleLoadKind);
        EXPECT_EQ(Key(page[k], "TZX="), 33);
        EXPECT_EQ(Key(page[k], "Width="), 1.8);
        EXPECT_EQ(Key(page[k], "DL="), 0.6);
    }
}

TEST_F(TrestleBasket, BasketFeatures)
{
    AddSelected({vertical(0), Box(2, 2, 3, 3)});
    ConvertBasketFeature(Selection(), 14, {});
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size() - 1, 2);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(Key(page[k], "TZX="), 15);
        EXPECT_EQ(Key(page[k], "GLW="), 600);
        EXPECT_EQ(Key(page[k], "GLOutW="), 120);
        EXPECT_EQ(Key(page[k], "GLInW="), 80);
        EXPECT_EQ(Key(page[k], "GLBtmW="), 45);
        for (qsizetype i = 1; i < page[k].size(); ++i)
            EXPECT_EQ(page[k][i].LineGroupUseType, kBasketFeatureKind);
    }

    ClearMylinesStore();
    AddSelected({vertical(0), Obj({Seg({0, 0}, {3, 1})})});
    EXPECT_EQ(ThrownMessage([&] { ConvertBasketFeature(Selection(), 8, {}); }), "所选对象必须是铅直线");
    EXPECT_EQ(Page()[1][1].LineGroupUseType, 0);
    EXPECT_EQ(ThrownMessage([&] { ConvertBasketFeature(Selection(), 0, {}); }), "所选对象不能多于一个");

    ClearMylinesStore();
    AddSelected({vertical(0)});
    EXPECT_EQ(ThrownMessage([&] { ConvertBasketFeature(Selection(), 2, {}); }), "所选对象必须是杆件有限元对象");
    ClearMylinesStore();
    AddSelected({element(0)});
    ConvertBasketFeature(Selection(), 2, {});
    EXPECT_EQ(Key(Last(), "TZX="), 3);
}
