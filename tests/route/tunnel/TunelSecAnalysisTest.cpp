#include "tunnel/ImpTunelSec.h"
#include "tunnel/TunelSecAnalysis.h"
#include "tunnel/TunnelShapes.h"

#include "records/PropertyText.h"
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
