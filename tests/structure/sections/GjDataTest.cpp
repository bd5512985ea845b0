// Bars of ordinary reinforcement: their record, weight, names and order,
// chains, bars built beside lines and dots, and numbering a bar with a leader.
#include "PageRender.h"
#include "ProjectFixture.h"

#include "sections/GjData.h"

#include "StructureInstall.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/PolylineEdit.h"
#include "edit/OlinesEdit.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct ClearedPageStore
{
    ClearedPageStore() { ClearMylinesStore(); }
    ~ClearedPageStore() { ClearMylinesStore(); }
};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Polyline(std::initializer_list<TUserDefPoint> pts)
{
    TOLines o{TLine()};
    const TUserDefPoint* prev = nullptr;
    for (const TUserDefPoint& p : pts) {
        if (prev)
            o.append(GetLineFromTwoPoint(*prev, p));
        prev = &p;
    }
    return o;
}

TOLines Bar(std::initializer_list<TUserDefPoint> pts, const QString& name, double d = 0.02, double count = 4)
{
    TOLines o = Polyline(pts);
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    data.gjCount = count;
    data.numbering = name;
    SetGjDataOfOlines(o, data);
    return o;
}

int CountOnPage(int kind) { return int(GetMylinesOlinesSetOfUseType(kind).size()) - 1; }

} // namespace

TEST(GjData, WeightLengthAndMiddleOfABar)
{
    // Three straight lines of 2.0, 1.0 and 3.0 m: 6.0 m of 4 Φ20.
    TOLines bar = Bar({{0, 0}, {2, 0}, {2, 1}, {5, 1}}, QStringLiteral("N2"));
    TGjData d = GetGjDataOfOlines(bar);
    // By hand: A = π/4·0.02² = 3.14159e-4 m²; 6.0 m × 4 bars × A × 78.5 kN/m³.
    const double byHand = 6.0 * 4 * 3.14159265e-4 * 78.5;
    EXPECT_NEAR(d.length, 6.0, 1e-12);
    EXPECT_NEAR(d.weight, byHand, 1e-9);
    EXPECT_NEAR(d.weight, 0.5919, 5e-5);
    EXPECT_EQ(d.Number, 2);
    EXPECT_EQ(d.numbering, QStringLiteral("N2"));
    // Half the length (3.0) lies on the last line, 0 m along it.
    EXPECT_NEAR(d.midPt.X, 2.0, 1e-9);
    EXPECT_NEAR(d.midPt.Y, 1.0, 1e-9);
    // Hooks lengthen the bar by 2 × 0.15 but add no weight.
    SetOlinesLinesValue(bar, QStringLiteral("guJin="), 1);
    SetOlinesLinesValue(bar, QStringLiteral("GuJinExtL="), 0.15);
    d = GetGjDataOfOlines(bar);
    EXPECT_NEAR(d.length, 6.3, 1e-12);
    EXPECT_NEAR(d.weight, byHand, 1e-9);
}

TEST(GjData, WritingTheRecord)
{
    // Without a diameter the defaults are written; "LineCount=" counts the lines.
    TOLines o = Polyline({{0, 0}, {1, 0}, {1, 1}});
    SetGjDataOfOlines(o, TGjData{});
    for (qsizetype i = 1; i < o.size(); ++i) {
        EXPECT_EQ(o[i].LineGroupUseType, kTendonKind);
        EXPECT_EQ(o[i].LineColor, 255);
        EXPECT_EQ(Key(o[i], "gjType="), 1);
        EXPECT_EQ(Key(o[i], "gjD="), 0.028);
        EXPECT_EQ(Key(o[i], "gjClass="), 1);
        EXPECT_EQ(Key(o[i], "gjCount="), 1);
        EXPECT_EQ(GetLineAngleBracketText(o[i]), QStringLiteral("N1"));
    }
    EXPECT_EQ(Key(o[1], "LineCount="), 2);
    EXPECT_EQ(Key(o[1], "csCount="), 0);
    // A stored count is kept.
    SetLineValue(o[1], QStringLiteral("LineCount="), 5);
    SetGjDataOfOlines(o, GetGjDataOfOlines(o));
    EXPECT_EQ(Key(o[1], "LineCount="), 5);
}

TEST(GjData, OuterDiametersAndNumbers)
{
    const std::pair<double, double> outer[] = {{0.006, 0.007}, {0.02, 0.0227}, {0.0250004, 0.0284},
                                               {0.05, 0.0549}, {0.03, 0.03},   {0.0250200, 0.02502}};
    for (const auto& [d, o] : outer)
        EXPECT_DOUBLE_EQ(GetGjOuterDiameter(d), o) << d;
    const std::pair<const char*, int> names[] = {{"N12", 12}, {"N1-2", 12}, {"N", 0}, {"", 0}, {"N1a", 1}};
    for (const auto& [name, n] : names)
        EXPECT_EQ(GetGjNumberOfName(QString::fromUtf8(name)), n) << name;
}

TEST(GjData, OrderingByNumber)
{
    TOLinesSet s{TOLines{}};
    for (const char* n : {"N3", "N1a", "N1"})
        s.append(Bar({{0, 0}, {1, 0}}, QString::fromLatin1(n)));
    TCalcWarnings warnings;
    const TOLinesSet sorted = SortGjOlinesSetByNumber(s);
    ASSERT_EQ(sorted.size(), 4);
    EXPECT_EQ(GetLineAngleBracketText(sorted[1][1]), QStringLiteral("N1a"));
    EXPECT_EQ(GetLineAngleBracketText(sorted[2][1]), QStringLiteral("N1"));
    EXPECT_EQ(GetLineAngleBracketText(sorted[3][1]), QStringLiteral("N3"));
    EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("警告：选择的钢筋中包含编码相同的对象")});
}

TEST(GjData, JoiningAndRebuilding)
{
    // Lines out of order come back as one chain with the bar's data.
    TOLines open = Bar({{0, 0}, {1, 0}, {1, 1}, {2, 1}}, QStringLiteral("N4"));
    TOLines shuffled{TLine(), open[3], open[1], open[2]};
    TOLines joined = JoinGjOlines(shuffled);
    ASSERT_EQ(joined.size(), 4);
    for (qsizetype i = 1; i + 1 < joined.size(); ++i)
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(joined[i]), GetLineStartPoint(joined[i + 1])));
    EXPECT_EQ(GetLineAngleBracketText(joined[3]), QStringLiteral("N4"));

    // A closed stirrup begins with its right edge, run upwards.
    TOLines loop = Bar({{0, 0}, {0, 2}, {1, 2}, {1, 0}, {0, 0}}, QStringLiteral("N5"));
    joined = JoinGjOlines(loop);
    ASSERT_EQ(joined.size(), 5);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(joined[1]), {1, 0}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(joined[1]), {1, 2}));
    for (qsizetype i = 1; i + 1 < joined.size(); ++i)
        EXPECT_TRUE(IsSamePoint(GetLineEndPoint(joined[i]), GetLineStartPoint(joined[i + 1])));

    // A filleted bar goes back to its corners.
    TOLines bent = Bar({{0, 0}, {2, 0}, {2, 2}}, QStringLiteral("N6"));
    SetLineValue(bent[1], QStringLiteral("r2="), 0.5);
    TOLines filleted = InsertFilletArcsIntoOlines(bent);
    ASSERT_EQ(filleted.size(), 4);
    SetLineValue(filleted[1], QStringLiteral("csCount="), 3);
    const TOLines plain = RebuildGjOlines(filleted);
    ASSERT_EQ(plain.size(), 3);
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(plain[1]), {2, 0}));
    EXPECT_EQ(Key(plain[1], "csCount="), 0);
    EXPECT_EQ(Key(plain[1], "LineCount="), 2);
    EXPECT_EQ(GetLineAngleBracketText(plain[2]), QStringLiteral("N6"));
    // A plain bar is returned as it is.
    EXPECT_EQ(RebuildGjOlines(bent).size(), bent.size());
}

TEST(GjData, BarsBesideLinesAndDots)
{
    TGjData data;
    InitGjData(data);
    data.gjD = 0.02; // outer 0.0227
    // Along +X, the positive side is above: 0.0227/2 + 0.03.
    const TLine up = CreateGjOlinesParallelToLine(GetLineFromTwoPoint({0, 0}, {4, 0}), data, true, 0.03);
    EXPECT_NEAR(GetLineStartPoint(up).Y, 0.04135, 1e-12);
    EXPECT_EQ(Key(up, "gjType="), 1);
    EXPECT_EQ(up.LineGroupUseType, kTendonKind);
    const TLine down = CreateGjOlinesParallelToLine(GetLineFromTwoPoint({0, 0}, {4, 0}), data, false, 0.03);
    EXPECT_NEAR(GetLineStartPoint(down).Y, -0.04135, 1e-12);

    // Inside an L (right along the bottom, up the right side) the offsets
    // overlap at the corner and are cut back to their crossing.
    const TOLines bar = CreateParallelGjOlines(Polyline({{0, 0}, {4, 0}, {4, 3}}), data, true, 0.03);
    ASSERT_EQ(bar.size(), 3);
    const double e = 0.04135;
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(bar[1]), {4 - e, e}));
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(bar[2]), {4 - e, e}));

    // Between two dots of Φ20 at (0, 0) and (1, 0), a Φ12 bar (outer 0.0139)
    // on the positive side with legs of 0.1 turned back down.
    TLine dot = CreateCircleLine({0, 0}, 0.01);
    SetLineValue(dot, QStringLiteral("gjD="), 0.02);
    TOLines d1{TLine(), dot};
    dot = CreateCircleLine({1, 0}, 0.01);
    SetLineValue(dot, QStringLiteral("gjD="), 0.02);
    TOLines d2{TLine(), dot};
    const TOLines between = CreateGjOlinesBetweenPoints(d1, d2, true, 0.1, 0.012);
    ASSERT_EQ(between.size(), 4);
    const double r = (0.0139 + 0.0227) / 2;
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(between[2]), {-r, r}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(between[2]), {1 + r, r}));
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(between[1]), {-r, r - 0.1}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(between[3]), {1 + r, r - 0.1}));
    EXPECT_EQ(Key(between[1], "gjD="), 0.012);
    EXPECT_EQ(GetLineAngleBracketText(between[2]), QStringLiteral("N1"));
}

TEST(GjData, MarkOfABar)
{
    ProgramProjectScope project;
    const TOLines bar = Bar({{0, 0}, {6, 0}}, QStringLiteral("N7"));
    const TOLines mark = CreateGjMarkOlines(MeasuringCanvas(), {2, 0}, bar, 1.0, 90, 0.25);
    ASSERT_EQ(mark.size(), 3);
    EXPECT_EQ(mark[1].LineGroupUseType, kGjSymbolMarkKind);
    EXPECT_EQ(mark[2].LineColor, 0xFF0000);
    // Leader from the point upwards by 1.0, text line from its end in +X.
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(mark[2]), {2, 0}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(mark[2]), {2, 1}));
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(mark[1]), {2, 1}));
    EXPECT_GT(GetLineEndPoint(mark[1]).X, 2.0);
    EXPECT_NEAR(GetLineEndPoint(mark[1]).Y, 1.0, 1e-12);
    EXPECT_EQ(Key(mark[1], "length="), 6.0);
    EXPECT_EQ(Key(mark[1], "needShow="), 1);
    EXPECT_EQ(Key(mark[1], "fontSize="), 0.25);
    EXPECT_EQ(GetLineAngleBracketText(mark[2]), QStringLiteral("N7"));
    // The mark finds its bar on the page.
    const TOLinesSet page{TOLines{}, Polyline({{0, 5}, {1, 5}}), bar};
    EXPECT_EQ(GetGjOlinesAtPoint(mark, page).size(), bar.size());
    EXPECT_TRUE(GetGjOlinesAtPoint(mark, TOLinesSet{TOLines{}, Polyline({{0, 5}, {1, 5}})}).isEmpty());
}

TEST(GjData, NumberingABarWithALeader)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    TOLines bar = Bar({{0, 0}, {6, 0}}, QStringLiteral("N9"));
    AppendOlinesToMylines(bar);
    // Two old marks of the bar.
    AppendOlinesToMylines(CreateGjMarkOlines(MeasuringCanvas(), {1, 0}, bar, 1, 90, 0.2));
    AppendOlinesToMylines(CreateGjMarkOlines(MeasuringCanvas(), {4, 0}, bar, 1, 90, 0.2));
    // A leader drawn from just above the bar, at 45°.
    const TLine leader = GetLineFromTwoPoint({3, 0.1}, {4, 1.1});
    TOLines mark = CreateGjNumberLabelOlines(MeasuringCanvas(), leader, 0.3);
    ASSERT_EQ(mark.size(), 3);
    AppendOlinesToMylines(mark);
    EXPECT_EQ(CountOnPage(kGjSymbolMarkKind), 1);
    // The marked point is where the lengthened leader meets the bar: (2.9, 0).
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(mark[2]), {2.9, 0}));
    EXPECT_NEAR(GetLineLength(mark[2]), std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(Key(project.Page().BrigeDesignLine1, "djLen="), std::sqrt(2.0), 1e-7); // stored to 8 places
    EXPECT_EQ(project.Page().fontSize, 0.3);
    const TOLinesSet bars = GetMylinesOlinesSetOfUseType(kTendonKind);
    ASSERT_EQ(bars.size(), 2);
    EXPECT_EQ(GetLineAngleBracketText(bars[1][1]), QStringLiteral("N9"));
    EXPECT_EQ(GetLineAngleBracketText(mark[1]), QStringLiteral("N9"));
}

TEST(GjData, NumberingKeepsAGivenNameAndLeavesThePageWhenItFails)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    // A bar with its own name ("new=" 1) keeps it; one without takes "N" and its number.
    TOLines named = Bar({{0, 0}, {6, 0}}, QStringLiteral("2a"));
    SetLineValue(named[1], QStringLiteral("new="), 1);
    AppendOlinesToMylines(named);
    TOLines plain = Bar({{0, 5}, {6, 5}}, QStringLiteral("x3"));
    AppendOlinesToMylines(plain);
    ASSERT_EQ(CreateGjNumberLabelOlines(MeasuringCanvas(), GetLineFromTwoPoint({1, 0.1}, {1, 1}), 0.3).size(), 3);
    ASSERT_EQ(CreateGjNumberLabelOlines(MeasuringCanvas(), GetLineFromTwoPoint({1, 5.1}, {1, 6}), 0.3).size(), 3);
    QStringList names;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kTendonKind))
        if (o.size() > 1)
            names << GetLineAngleBracketText(o[1]);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("2a"), QStringLiteral("N3")}));

    // A leader along the bar never meets it: nothing is removed.
    const int before = GetMylinesLineCount();
    {
        TCalcWarnings warnings;
        EXPECT_TRUE(
            CreateGjNumberLabelOlines(MeasuringCanvas(), GetLineFromTwoPoint({1, 0.1}, {3, 0.1}), 0.3).isEmpty());
        EXPECT_EQ(warnings.Texts().size(), 1);
    }
    EXPECT_EQ(GetMylinesLineCount(), before);
    EXPECT_EQ(CountOnPage(kTendonKind), 2);
}

TEST(GjData, NumberingNeedsABar)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    // A prestressing tendon of the same kind is not a bar.
    TOLines tendon = Polyline({{0, 0}, {6, 0}});
    for (qsizetype i = 1; i < tendon.size(); ++i) {
        tendon[i].LineGroupUseType = kTendonKind;
        SetLineValue(tendon[i], QStringLiteral("gjType="), 0);
    }
    AppendOlinesToMylines(tendon);
    TCalcWarnings warnings;
    EXPECT_TRUE(CreateGjNumberLabelOlines(MeasuringCanvas(), GetLineFromTwoPoint({1, 0.1}, {1, 1}), 0.3).isEmpty());
    EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("没有钢筋对象，操作失败!")});
    const TOLinesSet left = GetMylinesOlinesSetOfUseType(kTendonKind);
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(Key(left[1][1], "gjType="), 0);
}

TEST(GjData, AMarkOnThePageDrawsItsLabels)
{
    ProgramProjectScope project;
    InstallStructure();
    TDrawContext c;
    c.Scale = 0.01;
    c.Width = 400;
    c.Height = 300;
    DrawContextScope scope(c);
    const TOLines bar = Bar({{0, 0}, {4, 0}}, QStringLiteral("N7"));
    const TOLines mark = CreateGjMarkOlines(MeasuringCanvas(), {1, 0}, bar, 1.0, 90, 0.3);
    const double right = GetLineEndPoint(mark[1]).X;
    QImage image = DrawInCurrentView(TOLinesSet{TOLines{}, mark}, 400, 300);
    // Ink in a band of rows between columns 105 and the text line's end
    // (the leader stands at column 100).
    auto inkIn = [&](double y0, double y1) {
        for (int x = 105; x < int(right / c.Scale); ++x)
            for (int row = int(c.Height - y1 / c.Scale); row <= int(c.Height - y0 / c.Scale); ++row)
                if (image.pixelColor(x, row) != QColor(Qt::white))
                    return true;
        return false;
    };
    EXPECT_TRUE(inkIn(1.02, 1.5));  // "4Φ20" above the text line
    EXPECT_TRUE(inkIn(0.3, 0.95));  // the length below it
    EXPECT_FALSE(inkIn(0.05, 0.2)); // nothing near the bar
    // A mark told to hide its labels draws the two lines only.
    TOLines hidden = mark;
    SetLineValue(hidden[1], QStringLiteral("needShow="), 0);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        DrawOlinesSet(canvas, TOLinesSet{TOLines{}, hidden}, false);
    }
    EXPECT_FALSE(inkIn(1.02, 1.5));
    EXPECT_FALSE(inkIn(0.3, 0.95));
}
