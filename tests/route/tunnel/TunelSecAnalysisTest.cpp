#include "tunnel/ImpTunelSec.h"
#include "tunnel/TunelSecAnalysis.h"
#include "tunnel/TunnelShapes.h"

#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "records/TarvolaError.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tunnel_test;

namespace {

const TUserDefPoint kBase{10, 20};
constexpr double kDesignH = 100;

TOLines Contour(const TOLines& drawn)
{
    TTunelSectionProfile p;
    p.ForceOlinesToProfile(drawn);
    TOLines o = p.ProfileLine();
    TOlinesHelper::MoveBy(o, kBase.X, kBase.Y);
    return o;
}

// Data lines of points given relative to the base point.
TOLines Measured(const QList<QPointF>& pts)
{
    TOLines o;
    for (const QPointF& p : pts) {
        TLine l = Seg(0, 0, 10, 0);
        Parse(l.lineStr, QStringLiteral("L="), QString::number(p.x(), 'g', 17));
        Parse(l.lineStr, QStringLiteral("H="), QString::number(p.y() + kDesignH, 'g', 17));
        AppendLineToOlines(o, l);
    }
    Parse(o[1].lineStr, QStringLiteral("DataFormat="), QStringLiteral("1"));
    return o;
}

TTunelSecAnalysisResult Analyse(const TOLines& contour, const TOLines& data, bool showValues = true)
{
    TTunelSecAnalysisArgs a;
    a.Contour = contour;
    a.Measurement = data;
    a.BasePt = kBase;
    a.DesignH = kDesignH;
    a.TextH = 0.5;
    a.IsShowCQWRValue = showValues;
    return TunelSecAnalysis(a);
}

double Key(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), -1); }

// The first and last points on the walls at height ys, the others on an
// ellipse about (cx, cy) from 5° to 175°.
QList<QPointF> Survey(double wall, double ys, double cx, double cy, double ax, double ay)
{
    QList<QPointF> pts{{wall, ys}};
    for (int deg = 5; deg <= 175; deg += 10)
        pts.append({cx + ax * std::cos(deg * M_PI / 180), cy + ay * std::sin(deg * M_PI / 180)});
    pts.append({-wall, ys});
    return pts;
}

} // namespace

TEST(TunelSecAnalysis, AreasAgreeWithClippingOfChordedOutlines)
{
    struct Case
    {
        const char* name;
        TOLines drawn;
        double wall, ys, cx, cy, ax, ay;
    };
    const std::vector<Case> cases = {
        {"horseshoe", Horseshoe(), 5, 1.5, 0.3, 3.1, 5.2, 5.2},
        {"three-centre arch", ThreeCentreArch(), 4.5, 0, 0.2, 1.5, 4.6, 4.6},
        {"chamfered rectangle", ChamferedRectangle(), 4, 2, 0.2, 3, 4.3, 3.3},
    };
    const double step = 1e-3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TOLines contour = Contour(c.drawn);
        const QList<QPointF> pts = Survey(c.wall, c.ys, c.cx, c.cy, c.ax, c.ay);
        const TTunelSecAnalysisResult r = Analyse(contour, Measured(pts));
        ASSERT_FALSE(r.Result.lsDeleted);

        // Independent areas: the surveyed polygon (closed along the springing
        // line) against the contour cut at that line, by polygon clipping.
        QPolygonF survey;
        for (const QPointF& p : pts)
            survey << p + QPointF(kBase.X, kBase.Y);
        const QPainterPath measured = PathOf(survey);
        const QPainterPath design = PathOf(Chorded(contour, step));
        QPainterPath above;
        above.addRect(QRectF(QPointF(-1000, kBase.Y + c.ys), QPointF(1000, 1000)));
        const double over = PathArea(measured.subtracted(design));
        const double under = PathArea(design.intersected(above).subtracted(measured));
        double chordError = 0; // area lost by chording the arcs of the contour
        for (qsizetype i = 1; i < contour.size(); ++i)
            if (contour[i].IsArc())
                chordError += TLineHelper::GetLength(contour[i]) * step * step / (12 * std::fabs(contour[i].r));
        EXPECT_GT(over, 0.1);
        EXPECT_GT(under, 0.1);
        EXPECT_NEAR(Key(r.Result, "SumAreaC="), over, 2 * chordError + 1e-6);
        EXPECT_NEAR(Key(r.Result, "SumAreaQ="), under, 2 * chordError + 1e-6);

        // The outline joins the points in the contour's order and carries the results.
        ASSERT_EQ(r.Outline.size() - 1, pts.size() - 1);
        EXPECT_TRUE(r.Outline[1].ExtractPoint(0).EqualsTo(survey.first(), 1e-9));
        EXPECT_EQ(r.Outline[1].pageName, r.Result.lineStr);
        EXPECT_EQ(GetString(r.Outline[1].lineStr, QStringLiteral("DataFormat=")), QStringLiteral("1"));
    }
}

TEST(TunelSecAnalysis, RadialValuesAndStatisticsDoNotDependOnTheDisplay)
{
    const TOLines contour = Contour(Horseshoe());
    const QList<QPointF> pts = Survey(5, 1.5, 0.3, 3.1, 5.2, 5.2);
    // All surveyed arch points have their foot on the half circle about (0, 3).
    double maxC = 0, maxQ = 0, sumC = 0, sumQ = 0;
    int nC = 0, nQ = 2; // the two wall points lie on the contour: under-break 0
    for (qsizetype i = 1; i + 1 < pts.size(); ++i) {
        const double d = std::hypot(pts[i].x(), pts[i].y() - 3) - 5;
        if (d > 0) {
            maxC = std::max(maxC, d), sumC += d, ++nC;
        } else {
            maxQ = std::max(maxQ, -d), sumQ -= d, ++nQ;
        }
    }
    for (bool show : {true, false}) {
        SCOPED_TRACE(show);
        const TTunelSecAnalysisResult r = Analyse(contour, Measured(pts), show);
        EXPECT_NEAR(Key(r.Result, "MaxVC="), maxC, 1e-9);
        EXPECT_NEAR(Key(r.Result, "MaxVQ="), maxQ, 1e-9);
        EXPECT_NEAR(Key(r.Result, "AvgVC="), sumC / nC, 1e-9);
        EXPECT_NEAR(Key(r.Result, "AvgVQ="), sumQ / nQ, 1e-9);
        int labels = 0, radials = 0;
        for (qsizetype i = 1; i < r.ShowOlines.size(); ++i)
            (r.ShowOlines[i].pageName.isEmpty() ? radials : labels) += 1;
        EXPECT_EQ(labels, show ? pts.size() : 0);
        EXPECT_EQ(radials, show ? pts.size() : pts.size() - 2); // points on the contour draw no radial line alone
    }
    // Points given in any order give the same outline and areas.
    QList<QPointF> reversed(pts.rbegin(), pts.rend());
    const TTunelSecAnalysisResult a = Analyse(contour, Measured(pts)), b = Analyse(contour, Measured(reversed));
    EXPECT_EQ(a.Result.lineStr, b.Result.lineStr);
    for (qsizetype i = 1; i < a.Outline.size(); ++i)
        EXPECT_TRUE(a.Outline[i].ExtractPoint(0).EqualsTo(b.Outline[i].ExtractPoint(0), 1e-12));
}

TEST(TunelSecAnalysis, SinglePointsLabelsAndBadData)
{
    const TOLines contour = Contour(Horseshoe());
    struct Case
    {
        QPointF p;
        QString label;
        bool reversedLabel;
    };
    // On the contour: label "0" drawn into it. Left of the left wall: the label
    // would point leftwards and is reversed. Above the crown: pointing up, kept.
    for (const Case& c : {Case{{0, 8}, "0", false}, Case{{-6.2, 1}, "1200", true}, Case{{0, 9.5}, "1500", false}}) {
        SCOPED_TRACE(c.label.toStdString());
        const TTunelSecAnalysisResult r = Analyse(contour, Measured({c.p}));
        EXPECT_FALSE(r.Result.lsDeleted);
        EXPECT_EQ(Key(r.Result, "SumAreaC="), 0);
        EXPECT_EQ(Key(r.Result, "SumAreaQ="), 0);
        EXPECT_TRUE(r.Outline.size() <= 1); // nothing to join: the caller keeps its data
        ASSERT_EQ(r.ShowOlines.size() - 1, 2);
        const TLine& label = r.ShowOlines[1];
        EXPECT_EQ(label.pageName, c.label);
        const TUserDefPoint p{kBase.X + c.p.x(), kBase.Y + c.p.y()};
        EXPECT_TRUE((c.reversedLabel ? label.ExtractPoint(1) : label.ExtractPoint(0)).EqualsTo(p, 1e-9));
        if (c.label == "0") {
            EXPECT_TRUE(Chorded(contour, 0.01).containsPoint(label.ExtractPoint(1).toQPointF(), Qt::OddEvenFill));
            EXPECT_EQ(Key(r.Result, "MaxVQ="), 0);
        }
    }
    TTunelSecAnalysisArgs scatter;
    scatter.Contour = contour;
    scatter.Measurement = Measured({{5, 1}, {5.5, 4}, {0, 9}});
    scatter.IsShowSanDian = true;
    const TTunelSecAnalysisResult s = TunelSecAnalysis(scatter);
    EXPECT_TRUE(s.Result.lsDeleted);
    EXPECT_TRUE(s.Result.lineStr.isEmpty());
    EXPECT_EQ(s.ShowOlines.size() - 1, 3);
    ASSERT_EQ(s.Outline.size() - 1, 2);
    EXPECT_TRUE(s.Outline[1].lsDeleted);

    TOLines bad = Measured({{5, 1}, {5.5, 4}});
    Parse(bad[2].lineStr, QStringLiteral("H="), QStringLiteral("10O.5"));
    try {
        Analyse(contour, bad);
        FAIL() << "a value that is no number was read";
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("第2点")));
    }
    // No contour, a one-point contour and an open line enclose nothing: no result, nothing drawn.
    for (const TOLines& c : {TOLines{}, TOLines{TLine(), Seg(11, 21, 11, 21)}, Obj({Seg(10, 20, 15, 20)})}) {
        const TTunelSecAnalysisResult r = Analyse(c, Measured({{1, 1}, {2, 2}, {3, -1}}));
        EXPECT_TRUE(r.Result.lsDeleted);
        EXPECT_TRUE(r.Result.lineStr.isEmpty());
        EXPECT_TRUE(r.ShowOlines.size() <= 1);
        EXPECT_TRUE(r.Outline.size() <= 1);
    }
}

namespace {

// Points of the arc about c of radius r from angle a0 to a1 (radians), n
// chords; the start point is left out, the end point included.
void AppendArc(QPolygonF& ring, QPointF c, double r, double a0, double a1, int n = 2000)
{
    for (int k = 1; k <= n; ++k) {
        const double a = a0 + (a1 - a0) * k / n;
        ring << c + r * QPointF(std::cos(a), std::sin(a));
    }
}

// The "三心圆无仰拱" tunnel template in closed form, its invert on y = 0: crown arc of
// radius 10.6 over 2 × 45°, side arcs of radius 7.6 over 60° whose centres
// lie 3 below the crown centre on the 45° rays, so that they end at the foot
// corners 15° below their centres' horizontal, and the flat invert.
struct TThreeCentre
{
    static constexpr double R = 10.6, r = 7.6, deg = M_PI / 180;
    QPointF right{(R - r) * std::cos(45 * deg), r* std::sin(15 * deg)}; // side arc centre
    QPointF crown{0, right.y() - (R - r) * std::sin(45 * deg)};
    QPointF foot = right + r * QPointF(std::cos(-15 * deg), std::sin(-15 * deg));

    static QPointF Mirror(QPointF p) { return {-p.x(), p.y()}; }
    // Drawn as the template builds it: the invert, a side arc, the crown, the other side.
    TOLines Drawn() const
    {
        const auto pt = [](QPointF p) { return TUserDefPoint{p.x(), p.y()}; };
        const QPointF top = crown + R * QPointF(std::cos(45 * deg), std::sin(45 * deg));
        return Obj({Seg(-foot.x(), 0, foot.x(), 0), Arc(pt(foot), pt(top), pt(right), r),
                    Arc(pt(top), pt(Mirror(top)), pt(crown), R),
                    Arc(pt(Mirror(top)), pt(Mirror(foot)), pt(Mirror(right)), r)});
    }
    // The design outline counter-clockwise from the middle of the invert.
    QPolygonF Design() const
    {
        QPolygonF ring{QPointF(0, 0), foot};
        AppendArc(ring, right, r, -15 * deg, 45 * deg);
        AppendArc(ring, crown, R, 45 * deg, 135 * deg);
        AppendArc(ring, Mirror(right), r, 135 * deg, 195 * deg);
        return ring;
    }
};

// Nearest distance of p from a closed ring of points.
double DistanceToRing(const QPolygonF& ring, QPointF p)
{
    double best = 1e300;
    for (qsizetype i = 0; i < ring.size(); ++i) {
        const QPointF a = ring[i], b = ring[(i + 1) % ring.size()], ab = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        best = std::min(best, std::hypot(p.x() - a.x() - t * ab.x(), p.y() - a.y() - t * ab.y()));
    }
    return best;
}

// The ring clipped to a convex counter-clockwise outline, edge by edge
// (Sutherland-Hodgman). The winding of the ring is kept inside the outline,
// so the shoelace area of the result is the ring's signed area there.
QPolygonF ClippedToConvex(QPolygonF ring, const QPolygonF& convex)
{
    for (qsizetype i = 0; i < convex.size() && !ring.isEmpty(); ++i) {
        const QPointF a = convex[i], ab = convex[(i + 1) % convex.size()] - a;
        const auto side = [&](QPointF p) { return ab.x() * (p.y() - a.y()) - ab.y() * (p.x() - a.x()); };
        QPolygonF out;
        for (qsizetype k = 0; k < ring.size(); ++k) {
            const QPointF p = ring[k], q = ring[(k + 1) % ring.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0)
                out << p;
            if ((sp >= 0) != (sq >= 0))
                out << p + (q - p) * (sp / (sp - sq));
        }
        ring = out;
    }
    return ring;
}

} // namespace

TEST(TunelSecAnalysis, PointBesideAFootCornerOfAThreeCentreArchMeasuresToTheCorner)
{
    const TThreeCentre g;
    const TOLines contour = Contour(g.Drawn());
    const QPolygonF design = g.Design();
    ASSERT_NEAR(std::fabs(GetArrangedClosedOlinesArea(contour)), RingArea(design), 1e-3);

    // From the invert up the right side to the crown. The second point lies
    // beyond the end of the invert and before the start of the side arc, next
    // to the foot corner: neither has a foot for it, its nearest contour point
    // is the corner.
    const double deg = TThreeCentre::deg;
    const auto onSide = [&](double a, double rr) {
        return g.right + rr * QPointF(std::cos(a * deg), std::sin(a * deg));
    };
    const QPointF atCrown = g.crown + g.R * QPointF(std::cos(70 * deg), std::sin(70 * deg));
    const QList<QPointF> rightPts{
        {4, 0}, g.foot + QPointF(0.2, -0.1), onSide(0, 7.75), onSide(20, 7.5), onSide(38, 7.72), atCrown};
    // The region between them and the contour: the contour from the first
    // point to the last, back along the measured points.
    QPolygonF rightRing{rightPts.first(), g.foot};
    AppendArc(rightRing, g.right, g.r, -15 * deg, 45 * deg);
    AppendArc(rightRing, g.crown, g.R, 45 * deg, 70 * deg);
    for (qsizetype i = rightPts.size() - 2; i >= 1; --i)
        rightRing << rightPts[i];

    // The same beside the left foot corner, mirrored: there the contour
    // reaches the points in the opposite order.
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "left foot corner" : "right foot corner");
        QList<QPointF> pts = rightPts;
        QPolygonF ring = rightRing;
        if (mirrored) {
            std::transform(pts.begin(), pts.end(), pts.begin(), TThreeCentre::Mirror);
            std::reverse(pts.begin(), pts.end());
            std::transform(ring.begin(), ring.end(), ring.begin(), TThreeCentre::Mirror);
            std::reverse(ring.begin(), ring.end());
        }
        const TTunelSecAnalysisResult r = Analyse(contour, Measured(pts));
        ASSERT_FALSE(r.Result.lsDeleted);

        // Radial values: the distance to the design outline in 2000 chords an
        // arc (their sagittae stay below 3e-7 m, the slivers they cut off
        // below 1e-5 m²).
        double maxC = 0, maxQ = 0, sumC = 0, sumQ = 0;
        int nC = 0, nQ = 0;
        for (const QPointF& p : pts) {
            const double v = DistanceToRing(design, p);
            if (v < 1e-4 || design.containsPoint(p, Qt::OddEvenFill)) {
                maxQ = std::max(maxQ, v < 1e-4 ? 0 : v), sumQ += v < 1e-4 ? 0 : v, ++nQ;
            } else {
                maxC = std::max(maxC, v), sumC += v, ++nC;
            }
        }
        EXPECT_NEAR(maxC, std::hypot(0.2, 0.1), 1e-12); // the corner point
        EXPECT_NEAR(Key(r.Result, "MaxVC="), maxC, 1e-6);
        EXPECT_NEAR(Key(r.Result, "MaxVQ="), maxQ, 1e-6);
        EXPECT_NEAR(Key(r.Result, "AvgVC="), sumC / nC, 1e-6);
        EXPECT_NEAR(Key(r.Result, "AvgVQ="), sumQ / nQ, 1e-6);

        // Areas: the region runs counter-clockwise about its parts inside the
        // design outline (which is convex) and clockwise about those outside,
        // so its signed area is under-break less over-break.
        const double under = RingArea(ClippedToConvex(ring, design)), over = under - RingArea(ring);
        EXPECT_GT(under, 0.5);
        EXPECT_GT(over, 0.5);
        EXPECT_NEAR(Key(r.Result, "SumAreaC="), over, 1e-5);
        EXPECT_NEAR(Key(r.Result, "SumAreaQ="), under, 1e-5);

        // The corner point keeps its place between its neighbours in the outline.
        ASSERT_EQ(r.Outline.size() - 1, pts.size() - 1);
        for (qsizetype i = 0; i + 1 < pts.size(); ++i)
            EXPECT_TRUE(r.Outline[i + 1].ExtractPoint(0).EqualsTo({kBase.X + pts[i].x(), kBase.Y + pts[i].y()}, 1e-9))
                << i;
    }
}

TEST(TunelSecAnalysis, TwoPointsOnOneArcEncloseTheSegmentBetweenArcAndChord)
{
    // (4.8, 4.4) and (4, 6) lie on the arch of radius 5 about (0, 3), both on
    // its first quarter (the contour keeps the half circle as four arcs): the
    // outline is the chord between them, the region the circular segment it
    // cuts off, bounded by one arc and the chord.
    const TOLines contour = Contour(Horseshoe());
    const TTunelSecAnalysisResult r = Analyse(contour, Measured({{4.8, 4.4}, {4, 6}}));
    ASSERT_FALSE(r.Result.lsDeleted);
    const double theta = std::atan2(3, 4) - std::atan2(1.4, 4.8);
    const double segment = 25.0 / 2 * (theta - std::sin(theta));
    EXPECT_NEAR(segment, 0.09634, 1e-5);
    EXPECT_NEAR(Key(r.Result, "SumAreaQ="), segment, 1e-9);
    EXPECT_EQ(Key(r.Result, "SumAreaC="), 0);
    // Both points lie on the contour: under-break points of value 0.
    EXPECT_EQ(Key(r.Result, "MaxVQ="), 0);
    EXPECT_EQ(Key(r.Result, "MaxVC="), 0);
}
