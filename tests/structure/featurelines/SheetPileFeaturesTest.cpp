// Sheet-pile feature lines, surcharge diagrams edited again, the waling
// outline and the standard sheet-pile object.
#include "ConversionPage.h"
#include "ThrownMessage.h"

#include "featurelines/SheetPileFeatures.h"
#include "drawings/FeatureObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"

#include <cmath>

using namespace convtest;

namespace {

TOLines frame(double x0, double y0, double x1, double y1)
{
    TOLines o = Box(x0, y0, x1, y1);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRectangleKind;
    return o;
}

class SheetPile : public ConversionPage
{};

} // namespace

TEST_F(SheetPile, FeatureLinesAreNormalisedAndCarryTheirData)
{
    AddSelected({Obj({Seg({0, -12}, {0, 0})})});
    ConvertSheetPileFeature(SelectedLines(), 0, {});
    TOLines o = Last();
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(o[1].ExtractPoint(0).Y, 0); // runs from top to bottom
    EXPECT_EQ(o[1].ExtractPoint(1).Y, -12);
    EXPECT_EQ(o[1].LineGroupUseType, kSheetPileFeatureKind);
    EXPECT_EQ(o[1].LineColor, 255);
    EXPECT_EQ(Key(o, "TYP="), 2);

    ClearMylinesStore();
    AddSelected({Obj({Seg({8, -3}, {0, -3})})});
    TSheetPileFeatureInputs in;
    in.Soil = QStringLiteral("粘土");
    in.Rong = 18.5;
    in.Fi = 0;
    ConvertSheetPileFeature(SelectedLines(), 1, in);
    o = Last();
    EXPECT_EQ(o[1].ExtractPoint(0).X, 0);
    EXPECT_EQ(o[1].LineColor, 16711680);
    EXPECT_EQ(GetLineAngleBracketText(o[1]), "粘土");
    EXPECT_EQ(Key(o, "TZX="), 1);
    EXPECT_EQ(Key(o, "rong="), 18.5);
    EXPECT_EQ(Key(o, "m="), -100);

    // Stored without a coefficient, the layer reopens with the derived one.
    SetLineValue(o[1], "m=", 0);
    const TSheetPileFeaturePreset p = ReadSheetPileFeature(o);
    EXPECT_EQ(p.Item, 1);
    EXPECT_EQ(p.Inputs.M, -100);
    EXPECT_EQ(p.Inputs.Rong, 18.5);
    EXPECT_EQ(p.Inputs.Soil, "粘土");
}

TEST_F(SheetPile, RefusalsLeaveThePageUnchanged)
{
    struct Case
    {
        TOLines object;
        int item;
        const char* message;
    };
    const Case cases[] = {
        {Box(0, 0, 1, 1), 3, "必须针对一条水平线或铅直线"},
        {Obj({Seg({0, 0}, {5, 0})}), 0, "必须针对一条铅直线操作"},
        {Obj({Seg({0, 0}, {0, 5})}), 4, "必须针对一条水平线操作"},
        {Obj({Seg({0, 0}, {3, 5})}), 7, "必须针对一条水平线操作"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClearMylinesStore();
        AddSelected({c.object});
        EXPECT_EQ(ThrownMessage([&] { ConvertSheetPileFeature(SelectedLines(), c.item, {}); }),
                  QString::fromUtf8(c.message));
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(Last()[1].LineGroupUseType, 0);
    }
}

TEST_F(SheetPile, SurchargeDiagramsShareTheirHeightAndAreRebuiltOnTheirBase)
{
    Add(frame(-10, -20, 30, 10));
    AddSelected({Obj({Seg({0, 0}, {6, 0})})});
    ConvertSheetPileFeature(SelectedLines(), 7, {});
    TOLines first = Last();
    TOlinesLimit l = GetOlinesLimit(first);
    EXPECT_NEAR(l.MinY, 0, 1e-9);
    EXPECT_NEAR(l.MaxY, kSurchargeArrowHeight, 1e-9);
    EXPECT_EQ(Key(first, "ManBu="), 1);
    EXPECT_EQ(Key(first, "q="), 19);

    // A second diagram of the pit takes the first one's height, whatever the default.
    ClearMylinesStore();
    Add(frame(-10, -20, 30, 10));
    Add(first);
    AddSelected({Obj({Seg({10, 0}, {18, 0})})});
    TSheetPileFeatureInputs in;
    in.Rong = 25;
    in.Fi = 3;
    ConvertSheetPileFeature(SelectedLines(), 9, in);
    TOLines second = Last();
    l = GetOlinesLimit(second);
    EXPECT_NEAR(l.MaxY - l.MinY, kSurchargeArrowHeight, 1e-9);
    EXPECT_EQ(Key(second, "ManBu="), 3);
    EXPECT_EQ(Key(second, "L="), 3);

    // Opened again with a new value: the diagram is replaced on the same base.
    const TSheetPileFeaturePreset p = ReadSheetPileFeature(second);
    EXPECT_EQ(p.Item, 9);
    EXPECT_EQ(p.Inputs.Rong, 25);
    EXPECT_EQ(p.Inputs.Fi, 3);
    ASSERT_EQ(p.Olines.size(), 2);
    TSheetPileFeatureInputs changed = p.Inputs;
    changed.Rong = 40;
    const qsizetype before = Count();
    ConvertSheetPileFeature(p.Olines, p.Item, changed, second);
    EXPECT_EQ(Count(), before);
    const TOLines again = Last();
    EXPECT_EQ(Key(again, "q="), 40);
    const TOlinesLimit m = GetOlinesLimit(again);
    EXPECT_NEAR(m.MinX, 10, 1e-9);
    EXPECT_NEAR(m.MaxX, 18, 1e-9);
    EXPECT_NEAR(m.MinY, 0, 1e-9);
}

TEST_F(SheetPile, WalingOutlinesAndStandardObject)
{
    // Drawn counter-clockwise: the waling still lies inside the pit.
    AddSelected({Box(0, 0, 10, 8)});
    AppendWalingOutlines(SelectedLines(), 0.56);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size() - 1, 3);
    const TOlinesLimit c = GetOlinesLimit(page[2]);
    EXPECT_EQ(page[2][1].LineColor, 255);
    EXPECT_EQ(page[2][1].LineGroupUseType, kPolyLineKind);
    EXPECT_EQ(page[3][1].LineColor, 16711680);
    // The centre line lies t/2 off the outline; the outer line holds the outline too.
    EXPECT_NEAR(c.MinX, 0.28, 1e-9);
    EXPECT_NEAR(c.MaxX, 9.72, 1e-9);
    EXPECT_NEAR(c.MinY, 0.28, 1e-9);
    EXPECT_NEAR(c.MaxY, 7.72, 1e-9);
    EXPECT_EQ(page[2].size() - 1, 4);
    EXPECT_EQ(page[3].size() - 1, 8); // the inner line and the outline itself
    const TOlinesLimit outer = GetOlinesLimit(page[3]);
    EXPECT_NEAR(outer.MinX, 0, 1e-9);

    ClearMylinesStore();
    AddSelected({Obj({Seg({0, 0}, {1, 0})}), Obj({Seg({5, 5}, {6, 7})})});
    EXPECT_EQ(ThrownMessage([&] { AppendWalingOutlines(SelectedLines(), 0.56); }),
              "所选对象应该为线段首尾相连的封闭轮廓，操作失败");
    EXPECT_EQ(Count(), 2);
    for (double t : {0.0, -0.56, std::nan("")})
        EXPECT_EQ(ThrownMessage([&] { AppendWalingOutlines(SelectedLines(), t); }), "围囹截面高必须大于0，操作失败");
    EXPECT_EQ(Count(), 2);

    ClearMylinesStore();
    AddSelected({Obj({Seg({3, 4}, {5, 4})})});
    PlaceStandardSheetPile(SelectedLines());
    ASSERT_EQ(Count(), 1);
    const TOLines o = Last();
    EXPECT_EQ(o[1].LineGroupUseType, kSheetPileKind);
    EXPECT_EQ(Key(o, "H="), 10);
    EXPECT_EQ(Key(o, "W="), 12);
    EXPECT_EQ(Key(o, "mcAngle="), 20);
    EXPECT_EQ(Key(o, "jdR="), 18);
}
