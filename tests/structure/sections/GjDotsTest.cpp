// Bar dots: rows beside bars, rows against a rebar, corner dots, grouping,
// the row dimension, the dot-row mark, the stirrup around two dots, and the
// leader commands that place dots and bars on the shown page.
#include "ProjectFixture.h"

#include "sections/GjDots.h"

#include "StructureInstall.h"
#include "kernel/CadMirror.h"
#include "kinds/ObjectRenderDispatch.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"

#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "kernel/LineMeasure.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TLine BarLine(TUserDefPoint a, TUserDefPoint b, double d)
{
    TLine l = GetLineFromTwoPoint(a, b);
    SetLineValue(l, QStringLiteral("gjD="), d);
    return l;
}

TOLines DotRow(int n, double x0, double y, double s, double d, int cls = 1, const QString& name = {})
{
    TOLines row{TLine{}};
    for (int i = 0; i < n; ++i) {
        TLine dot = CreateGjDotLine({x0 + i * s, y}, d);
        SetLineValue(dot, QStringLiteral("gjClass="), cls);
        if (!name.isEmpty())
            SetLineAngleBracketText(dot, name);
        row.append(dot);
    }
    return row;
}

struct ClearedPageStore
{
    ClearedPageStore() { ClearMylinesStore(); }
    ~ClearedPageStore() { ClearMylinesStore(); }
};

void AddDot(TUserDefPoint c, double d) { AppendOlinesToMylines(TOLines{TLine{}, CreateGjDotLine(c, d)}); }

TOLines Leader(std::initializer_list<TUserDefPoint> pts)
{
    TOLines o{TLine{}};
    for (auto p = pts.begin(); p + 1 != pts.end(); ++p)
        o.append(GetLineFromTwoPoint(*p, *(p + 1)));
    return o;
}

bool Near(const TUserDefPoint& p, const TUserDefPoint& q) { return std::hypot(p.X - q.X, p.Y - q.Y) < 1e-9; }

} // namespace

TEST(GjDots, RowBesideABarIsDimensionedAndClearOfItsRibs)
{
    // 25 mm dots beside a 16 mm bar: outer diameters 28.4 and 18.4 mm.
    const TLine bar = BarLine({0, 0}, {0.9, 0}, 0.016);
    const TOLines row = CreateGjDotsAlongLine(bar, {0, 1}, {0.9, 1}, true, 0.025, 0.1);
    ASSERT_EQ(row.size() - 1, 10);
    for (qsizetype i = 1; i < row.size(); ++i) {
        EXPECT_NEAR(GetGjDotCentre(row[i]).Y, (0.0284 + 0.0184) / 2, 1e-12);
        EXPECT_NEAR(GetGjDotCentre(row[i]).X, 0.1 * double(i - 1), 1e-9);
        EXPECT_EQ(row[i].LineGroupUseType, kGjDotKind);
        EXPECT_NEAR(std::fabs(row[i].r), 0.0125, 1e-12);
    }
    // The other side; a part drawn against the line's direction keeps its side of the bar.
    EXPECT_NEAR(GetGjDotCentre(CreateGjDotsAlongLine(bar, {0, 0}, {0.9, 0}, false, 0.025, 0.1)[1]).Y, -0.0234, 1e-12);
    EXPECT_NEAR(GetGjDotCentre(CreateGjDotsAlongLine(bar, {0.9, 0}, {0, 0}, true, 0.025, 0.1)[1]).Y, 0.0234, 1e-12);

    const TOLines dim = GetGjDotRowLabel(row, true, 0.2);
    ASSERT_GT(dim.size(), 1);
    EXPECT_EQ(GetLineAngleBracketText(dim[1]), QStringLiteral("9×10"));
    EXPECT_EQ(GetLineValue(dim[1], QStringLiteral("selfDefinition=")), 1);
}

TEST(GjDots, DotsThatMissTheRebarAreLeftOutAndReported)
{
    const TLine reference = GetLineFromTwoPoint({0, 0}, {1, 0});
    // The rebar covers only the first half of the row.
    const TLine rebar = BarLine({0, 0.5}, {0.45, 0.5}, 0.016);
    TCalcWarnings warnings;
    const TOLines row = CreateGjDotsBesideLine(reference, rebar, {0, 0}, {1, 0}, false, 0.02, 0.1);
    ASSERT_EQ(row.size() - 1, 5);
    for (qsizetype i = 1; i < row.size(); ++i)
        EXPECT_NEAR(GetGjDotCentre(row[i]).Y, 0.5 - (0.0227 + 0.0184) / 2, 1e-12); // below the rebar line
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts().first().contains(QStringLiteral("6")));

    TCalcWarnings none;
    EXPECT_EQ(
        CreateGjDotsBesideLine(reference, BarLine({-1, 0.5}, {2, 0.5}, 0.016), {0, 0}, {1, 0}, true, 0.02, 0.1).size() -
            1,
        11);
    EXPECT_TRUE(none.IsEmpty());
}

TEST(GjDots, CornerDotTouchesBothBars)
{
    TGjData data;
    InitGjData(data);
    data.gjD = 0.025;
    const double o = (0.0139 + 0.0284) / 2; // 12 mm and 25 mm bars
    const TUserDefPoint c =
        GetGjDotCentre(CreateCornerGjDotLine(BarLine({1, 0}, {0, 0}, 0.012), BarLine({0, 0}, {0, 1}, 0.012), data));
    EXPECT_NEAR(c.X, o, 1e-9);
    EXPECT_NEAR(c.Y, o, 1e-9);
    // A corner at the top right, lines drawn the other way round.
    const TUserDefPoint d =
        GetGjDotCentre(CreateCornerGjDotLine(BarLine({0, 1}, {1, 1}, 0.012), BarLine({1, 1}, {1, 0}, 0.012), data));
    EXPECT_NEAR(d.X, 1 - o, 1e-9);
    EXPECT_NEAR(d.Y, 1 - o, 1e-9);
}

TEST(GjDots, GroupingSplitsStraightRows)
{
    TOLines dots = DotRow(4, 0, 0, 0.1, 0.02);
    dots.append(DotRow(4, 0, 0.5, 0.1, 0.02).mid(1));
    const TOLinesSet groups = GroupGjDotOlines(dots);
    ASSERT_EQ(groups.size() - 1, 2);
    EXPECT_EQ(groups[1].size() - 1, 4);
    EXPECT_EQ(groups[2].size() - 1, 4);
    EXPECT_EQ(GetGjDotCentre(groups[2][1]).Y, 0.5);
    EXPECT_EQ(GroupGjDotOlines(DotRow(2, 0, 0, 0.1, 0.02)).size() - 1, 1);
}

TEST(GjDots, DotRowMarkReadsCountNameGradeAndDiameter)
{
    const TOLines row = DotRow(7, 0, 0, 0.1, 0.022, 1, QStringLiteral("N3"));
    struct Case
    {
        int n, type;
        qsizetype lines;
    } cases[] = {{7, 0, 5}, {5, 0, 5}, {3, 0, 3}, {10, 0, 7}, {7, 1, 5}, {20, 1, 9}};
    for (const Case& c : cases) {
        const TOLines r = DotRow(c.n, 0, 0, 0.1, 0.022, 1, QStringLiteral("N3"));
        const TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), r, c.type, 90, 0.5, 0.1);
        EXPECT_EQ(mark.size() - 1, c.lines) << c.n << " dots, type " << c.type;
    }
    const TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, 0, 90, 0.5, 0.1);
    ASSERT_EQ(mark.size() - 1, 5);
    EXPECT_EQ(GetLineAngleBracketText(mark[1]), QStringLiteral("7N3Φ22"));
    EXPECT_EQ(mark[1].LineGroupUseType, kRebarMarkKind);
    EXPECT_EQ(mark[1].LineColor, TColor(0x8000));
    // Leaders run up from the two end dots on each side.
    EXPECT_NEAR(GetLineStartPoint(mark[2]).X, 0, 1e-12);
    EXPECT_NEAR(GetLineEndPoint(mark[2]).Y, 0.5, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(mark[5]).X, 0.6, 1e-12);
    EXPECT_NEAR(GetLineStartPoint(mark[1]).Y, 0.5, 1e-12);

    const TSecGjMarkData data = GetSecGjMarkDataOfOlines(mark);
    EXPECT_EQ(data.SecGjCount, 7);
    EXPECT_EQ(data.secGjName, QStringLiteral("N3"));
    EXPECT_NEAR(data.segL, 0.1, 1e-12);
    EXPECT_NEAR(data.gjSecD, 0.022, 1e-12);
    EXPECT_NEAR(data.len, 0.6, 1e-12); // base line: from leader 1's start to the last leader's start
    TSecGjMarkData other = data;
    other.SecGjCount = 12;
    other.gjClass = 0;
    other.gjSecD = 0.016;
    TOLines copy = mark;
    SetSecGjMarkDataOfOlines(copy, other);
    EXPECT_EQ(GetLineAngleBracketText(copy[1]), QStringLiteral("12N3φ16"));
    EXPECT_EQ(GetSecGjMarkDataOfOlines(copy).SecGjCount, 12);
}

TEST(GjDots, PlainAndTrapezoidLabelsSpanTheirWholeRow)
{
    // Ten dots 1.0 apart: the leaders stand at the three dots of each end in
    // row order, and the base line runs from the first dot to the last (9.0).
    const TOLines row = DotRow(10, 0, 0, 1.0, 0.022);
    TOLines trapezoid;
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        const TOLines mark = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, type, 90, 0.5, 0.1);
        QList<double> xs;
        for (qsizetype i = 2; i < mark.size(); ++i)
            xs.append(std::round(GetLineStartPoint(mark[i]).X * 1e9) / 1e9);
        EXPECT_EQ(xs, (QList<double>{0, 1, 2, 7, 8, 9}));
        const TSecGjMarkData d = GetSecGjMarkDataOfOlines(mark);
        EXPECT_NEAR(d.len, 9.0, 1e-9);
        EXPECT_NEAR(GetLineStartPoint(d.baseline).X, 0, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(d.baseline).X, 9, 1e-9);
        if (type == 1)
            trapezoid = mark;
    }
    // A trapezoid label kept with its mirrored leaders from the outside in
    // (its last line on the eighth dot) still spans the whole row.
    ASSERT_EQ(trapezoid.size(), 8);
    std::reverse(trapezoid.begin() + 5, trapezoid.end());
    EXPECT_NEAR(GetLineStartPoint(trapezoid.last()).X, 7, 1e-9);
    EXPECT_NEAR(GetSecGjMarkDataOfOlines(trapezoid).len, 9.0, 1e-9);
}

TEST(GjDots, StirrupAroundTwoDots)
{
    const TLine a = CreateGjDotLine({0, 0}, 0.025), b = CreateGjDotLine({1, 0.5}, 0.025);
    const TOLines s = CreateStirrupGjOlines(b, a, 0.1, 0.01);
    ASSERT_EQ(s.size() - 1, 4);
    const double t = 0.0284 / 2 + 0.005;
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(s[1]), {-t, 0.5 + t}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(s[1]), {1 + t, 0.5 + t}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(s[2]), {1 + t, -t}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(s[4]), GetLineStartPoint(s[1])));
    EXPECT_NEAR(GetLineLength(s[1]), 1 + 0.0284 + 0.01, 1e-12);
    EXPECT_EQ(GetLineValue(s[3], QStringLiteral("extendedL=")), 0.1);
    EXPECT_EQ(GetGjDataOfOlines(s).numbering, QStringLiteral("N1"));

    const TOLines axes = CreateLocalAxisOlines({1, 2}, 3, 0.1);
    EXPECT_EQ(axes[1].LineGroupUseType, kAxesKind);
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(axes[2]), {1, 5}));
}

TEST(GjDots, DotsInsideTheLongSidesOfAStirrup)
{
    // A stirrup of 12 mm around dots at (0, 0) and (0.5, 1.0): its left side
    // runs up, its right side down; rows of 25 mm dots at 0.2 inside both.
    const TOLines stirrup =
        CreateStirrupGjOlines(CreateGjDotLine({0, 0}, 0.025), CreateGjDotLine({0.5, 1.0}, 0.025), 0.1, 0.012);
    const double t = 0.0284 / 2 + 0.006;
    const TOLines both = CreateGjDotsOfTwoLines(stirrup, 0.2, 0.025);
    const TOLines left = CreateGjDotsOfTwoLinesFirstRow(stirrup, 0.2, 0.025);
    const TOLines right = CreateGjDotsOfTwoLinesSecondRow(stirrup, 0.2, 0.025);
    // The side is 1 + 2t long: dots at 0, 0.2, ..., 1.0 centred on it, the
    // two end ones left out, so four on each side.
    ASSERT_EQ(both.size() - 1, 8);
    ASSERT_EQ(left.size() - 1, 4);
    ASSERT_EQ(right.size() - 1, 4);
    const double inset = (0.0139 + 0.0284) / 2;
    for (int k = 1; k <= 4; ++k) {
        const double y = 0.5 + 0.2 * (k - 2.5); // centred on the side's middle
        EXPECT_TRUE(Near(GetGjDotCentre(left[k]), {-t + inset, y})) << k;
        EXPECT_TRUE(Near(GetGjDotCentre(right[k]), {0.5 + t - inset, y})) << k;
        EXPECT_TRUE(Near(GetGjDotCentre(both[k]), GetGjDotCentre(left[k])));
    }
    EXPECT_EQ(CreateGjDotsOfTwoLines(TOLines{TLine{}, stirrup[1]}, 0.2, 0.025).size(), 1);
}

TEST(GjDots, DotAtTheEndOfALeaderSitsAgainstANearBar)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    TDrawContext c;
    c.Scale = 0.001; // ten pixels are 0.01
    DrawContextScope scope(c);
    TOLines bar{TLine{}, GetLineFromTwoPoint({0, 0}, {5, 0})};
    TGjData data;
    InitGjData(data);
    data.gjD = 0.02;
    SetGjDataOfOlines(bar, data);
    AppendOlinesToMylines(bar);
    // Without a diameter on the page's defaults, 16 mm is taken and kept.
    struct Case
    {
        TUserDefPoint from, to, centre;
    } cases[] = {
        {{1, 1}, {1, 0.02}, {1, 0.018}},     // above the bar, within reach
        {{2, -1}, {2, -0.025}, {2, -0.018}}, // below it
        {{3, 1}, {3, 0}, {3, 0.018}},        // on the bar: the leader's side
        {{4, 1}, {4, 0.2}, {4, 0.2}},        // too far: at the end itself
    };
    for (const Case& k : cases) {
        const TOLines dot = CreateGjDotNextToBar(GetLineFromTwoPoint(k.from, k.to));
        ASSERT_EQ(dot.size(), 2);
        EXPECT_TRUE(Near(GetGjDotCentre(dot[1]), k.centre)) << k.to.X << " " << GetGjDotCentre(dot[1]).Y;
        EXPECT_EQ(GetGjDotDiameter(dot[1]), 0.016);
        EXPECT_EQ(dot[1].LineGroupUseType, kGjDotKind);
    }
    EXPECT_EQ(GetLineValue(project.Page().BrigeDesignLine1, QStringLiteral("gjD=")), 0.016);
    SetLineValue(project.Page().BrigeDesignLine1, QStringLiteral("gjD="), 0.025);
    EXPECT_EQ(GetGjDotDiameter(CreateGjDotNextToBar(GetLineFromTwoPoint({1, 1}, {1, 0.02}))[1]), 0.025);
}

TEST(GjDots, ClosedBarAroundTheDotsALeaderCatches)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    TGjData data;
    InitGjData(data);
    data.gjD = 0.012;
    data.guJin = 1;
    data.numbering = QStringLiteral("N5");
    {
        TCalcWarnings warnings;
        EXPECT_TRUE(CreateClosedGjAroundDots(Leader({{0, 0}, {1, 0}}), data).isEmpty());
        EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("指引线没有捕捉到点钢筋，操作失败！")});
    }
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, {0.4, 0}, {0.4, 0.6}, {0, 0.6}})
        AddDot(p, 0.025);
    // Two dots enclose nothing.
    {
        TCalcWarnings warnings;
        EXPECT_TRUE(CreateClosedGjAroundDots(Leader({{0.01, 0}, {0.41, 0}}), data).isEmpty());
        EXPECT_EQ(warnings.Texts().size(), 1);
    }
    // A leader clicked near the four dots, either way round, ending on the
    // first again: the bar runs outside them, clear of their ribs by half its own.
    const double off = (0.0139 + 0.0284) / 2;
    for (const TOLines& leader : {Leader({{0.01, 0.01}, {0.39, 0.02}, {0.41, 0.59}, {0.02, 0.61}, {0, 0.01}}),
                                  Leader({{0.01, 0.01}, {0.02, 0.61}, {0.41, 0.59}, {0.39, 0.02}})}) {
        TCalcWarnings none;
        const TOLines bar = CreateClosedGjAroundDots(leader, data);
        ASSERT_EQ(bar.size() - 1, 4);
        EXPECT_TRUE(none.IsEmpty());
        const TOlinesLimit box = GetOlinesLimit(bar);
        EXPECT_NEAR(box.MinX, -off, 1e-9);
        EXPECT_NEAR(box.MaxX, 0.4 + off, 1e-9);
        EXPECT_NEAR(box.MinY, -off, 1e-9);
        EXPECT_NEAR(box.MaxY, 0.6 + off, 1e-9);
        EXPECT_TRUE(Near(GetLineStartPoint(bar[1]), GetLineEndPoint(bar.last()))); // closed
        EXPECT_EQ(GetGjDataOfOlines(bar).numbering, QStringLiteral("N5"));
        EXPECT_EQ(bar[1].LineGroupUseType, kTendonKind);
    }
}

TEST(GjDots, StirrupFromALeaderIsAddedToThePage)
{
    ProgramProjectScope project;
    const ClearedPageStore store;
    {
        TCalcWarnings warnings;
        EXPECT_TRUE(CreateStirrupAroundDots(GetLineFromTwoPoint({0, 0}, {1, 1})).isEmpty());
        EXPECT_EQ(warnings.Texts(), QStringList{QStringLiteral("没有捕捉到点筋对象，操作失败")});
    }
    AddDot({0, 0}, 0.025);
    AddDot({0.5, 0.8}, 0.025);
    AddDot({3, 3}, 0.025);
    const TOLines s = CreateStirrupAroundDots(GetLineFromTwoPoint({0.02, -0.01}, {0.51, 0.79}));
    ASSERT_EQ(s.size() - 1, 4);
    const double t = 0.0284 / 2 + 0.009;
    EXPECT_TRUE(Near(GetLineStartPoint(s[1]), {-t, 0.8 + t}));
    EXPECT_TRUE(Near(GetLineEndPoint(s[2]), {0.5 + t, -t}));
    const TGjData data = GetGjDataOfOlines(s);
    EXPECT_EQ(data.gjD, 0.018);
    EXPECT_EQ(data.guJin, 1);
    EXPECT_NEAR(data.GuJinExtL, 0.1, 1e-12);
    EXPECT_EQ(data.numbering, QStringLiteral("N1"));
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size() - 1, 1);
}

namespace {
struct LabelCad : ICadMirrorDocument
{
    QStringList texts;
    QList<TUserDefPoint> at;
    void SetVariable(const QString&, const QVariant&) override {}
    void AddLine(const TUserDefPoint&, const TUserDefPoint&, int) override {}
    void AddCircle(const TUserDefPoint&, double, int) override {}
    void AddArc(const TUserDefPoint&, double, double, double, int) override {}
    void AddText(const QString& t, const TUserDefPoint& p, double, double, int) override
    {
        texts << t;
        at << p;
    }
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
};
} // namespace

TEST(GjDots, CoordinateDiagramLinesLabelTheirXAndLength)
{
    InstallStructure();
    TDrawContext c;
    c.Scale = 0.05;
    c.Width = 400;
    c.Height = 300;
    c.FontShowMode.Size = 0.5;
    DrawContextScope scope(c);
    TLine l = GetLineFromTwoPoint({12.5, 5}, {12.5, 7.25});
    l.LineGroupUseType = 1906;
    l.lsSelected = true;
    SetLineValue(l, QStringLiteral("orgPtx="), 2.25);
    const auto draw = [](const TLine& line) {
        QImage image(400, 300, QImage::Format_RGB32);
        LabelCad cad;
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            TCadMirrorPass pass(&cad);
            DrawOlinesSet(canvas, {TOLines(), TOLines{TLine{}, line}}, false);
        }
        return cad;
    };
    EXPECT_TRUE(draw(l).texts.isEmpty());
    SetLineValue(l, QStringLiteral("needShowCoor="), 1);
    const LabelCad cad = draw(l);
    ASSERT_EQ(cad.texts.size(), 2);
    EXPECT_EQ(cad.texts[0].trimmed(), QStringLiteral("10.250"));
    EXPECT_EQ(cad.texts[1].trimmed(), QStringLiteral("2.250"));
    // The X before the start, the length beyond the end.
    EXPECT_LT(cad.at[0].Y, 5);
    EXPECT_GT(cad.at[1].Y, 7.25 - 1e-6);
}
