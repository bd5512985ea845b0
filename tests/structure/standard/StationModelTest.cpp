// The plane-frame model of the metro station: element pieces, snapped
// earth-pressure points, combined wall and slab loads, springs, and the
// solved model in equilibrium.
#include "standard/StationModel.h"

#include "analysis/FrameAnalysis.h"
#include "model/FrameModel.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using P = TUserDefPoint;

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TStationInput DefaultInput()
{
    TStationInput in;
    in.StoryHeights = {6.5, 7.5};
    in.BayWidths = {7, 6.3, 7};
    in.Earth = {{6, 12, 45}, {8, 50, 70}};
    const double v[13] = {0, 50, 20, 15, 150, 150, 3.3, 8, 4, 22, 80, 1, 20};
    for (int i = 0; i < 13; ++i)
        in.Loads[size_t(i)] = v[i];
    in.MaxElementLength = 2;
    return in;
}

TOLines Wall(double height1, double height2)
{
    TOLines w{TLine()};
    w.append(GetLineFromTwoPoint(P(0, 0), P(0, -height1)));
    w.append(GetLineFromTwoPoint(P(0, -height1), P(0, -height1 - height2)));
    return w;
}

QList<double> Lengths(const TOLines& o)
{
    QList<double> r;
    for (qsizetype k = 1; k < o.size(); ++k)
        r.append(std::round(GetLineLength(o[k]) * 1e6) / 1e6);
    return r;
}

// Element lines of the model with ROW/COL lost by numbering: count them by position.
int CountPieces(const TOLines& ele, const std::function<bool(const P&, const P&)>& on)
{
    int n = 0;
    for (qsizetype k = 1; k < ele.size(); ++k)
        n += on(GetLineStartPoint(ele[k]), GetLineEndPoint(ele[k]));
    return n;
}

} // namespace

TEST(StationModel, WallCutAtSlabAndEarthPointsAndSnappedNearNodes)
{
    QList<TStationEarthSegment> earth = DefaultInput().Earth;
    EXPECT_EQ(Lengths(GetStationWallPieces(Wall(6.5, 7.5), earth, 2)),
              (QList<double>{1.875, 1.875, 1.875, 1.875, 0.5, 2, 2, 2}));
    EXPECT_EQ(earth[0].Height, 6);

    // 6.45 lies 0.05 from the slab node: moved onto it, the table follows.
    earth = {{6.45, 12, 45}, {7.55, 50, 70}};
    const TOLines snapped = GetStationWallPieces(Wall(6.5, 7.5), earth, 2);
    EXPECT_EQ(Lengths(snapped), (QList<double>{1.875, 1.875, 1.875, 1.875, 2.166667, 2.166667, 2.166667}));
    EXPECT_NEAR(earth[0].Height, 6.5, 1e-12);
    EXPECT_NEAR(earth[1].Height, 7.5, 1e-12);

    // Segments reaching below the wall add no members below its foot; a
    // length of 0 leaves the lines between cut points whole.
    earth = {{6, 12, 45}, {10, 50, 70}};
    const TOLines deep = GetStationWallPieces(Wall(6.5, 7.5), earth, 0);
    EXPECT_EQ(Lengths(deep), (QList<double>{7.5, 0.5, 6}));
    EXPECT_NEAR(GetOlinesLimit(deep).MinY, -14, 1e-12);
    for (qsizetype k = 1; k < deep.size(); ++k)
        EXPECT_LT(GetLineStartPoint(deep[k]).Y, GetLineEndPoint(deep[k]).Y); // bottom to top
}

TEST(StationModel, CombinationFactorsOfTheThreeCalculationTypes)
{
    const auto basic = StationCombinationFactors(0), ch = StationCombinationFactors(1),
               qp = StationCombinationFactors(2);
    for (int i : {1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(basic[size_t(i)], 1.485) << i;
    EXPECT_EQ(basic[2], 1.54);
    EXPECT_EQ(basic[10], 1.54);
    for (int i = 1; i <= 9; ++i) {
        EXPECT_EQ(ch[size_t(i)], 1.0) << i;
        EXPECT_EQ(qp[size_t(i)], i == 2 ? 0.9 : 1.0) << i;
    }
    // Serviceability combinations carry no seismic action.
    EXPECT_EQ(ch[10], 0);
    EXPECT_EQ(qp[10], 0);
}

TEST(StationModel, DefaultModelPiecesLoadsAndSprings)
{
    const TStationModel m = BuildStationModel(P(0, 0), DefaultInput());
    const TOLines& e = m.Elements;
    // Below the frame: the model's top 16 under the bottom slab.
    EXPECT_NEAR(GetOlinesLimit(e).MaxY, -30, 1e-9);
    const auto horizontalAt = [](double y) {
        return [y](const P& a, const P& b) { return std::abs(a.Y - y) < 1e-6 && std::abs(b.Y - y) < 1e-6; };
    };
    EXPECT_EQ(CountPieces(e, horizontalAt(-30)), 11);
    EXPECT_EQ(CountPieces(e, horizontalAt(-36.5)), 11);
    EXPECT_EQ(CountPieces(e, horizontalAt(-44)), 20);
    const auto column = [](double x, double y0, double y1) {
        return [=](const P& a, const P& b) {
            return std::abs(a.X - x) < 1e-6 && std::abs(b.X - x) < 1e-6 && std::min(a.Y, b.Y) > y1 - 1e-6 &&
                   std::max(a.Y, b.Y) < y0 + 1e-6;
        };
    };
    EXPECT_EQ(CountPieces(e, column(7, -30, -36.5)), 6);
    EXPECT_EQ(CountPieces(e, column(7, -36.5, -44)), 8);
    EXPECT_EQ(CountPieces(e, column(13.3, -30, -36.5)), 6);
    EXPECT_EQ(CountPieces(e, column(0, -30, -44)), 8);
    EXPECT_EQ(e.size() - 1, 11 + 11 + 20 + 2 * 14 + 2 * 8);
    for (qsizetype k = 1; k < e.size(); ++k)
        EXPECT_EQ(e[k].LineGroupTag, k);

    // Loads: every slab piece, every wall piece; the columns none.
    EXPECT_EQ(m.Loads.size() - 1, 11 + 11 + 20 + 8 + 8);
    EXPECT_NEAR(Key(m.Loads[1][1], "q="), 1.485 * 50 + 1.54 * 20, 0.051); // rounded to 0.1
    EXPECT_NEAR(Key(m.Loads[12][1], "q="), 22.7, 1e-9);
    EXPECT_NEAR(Key(m.Loads[23][1], "q="), 222.8, 1e-9);
    int labelled = 0;
    for (qsizetype i = 1; i <= 11; ++i)
        labelled += Key(m.Loads[i][1], "qSh=") == 1;
    EXPECT_EQ(labelled, 1);
    EXPECT_EQ(Key(m.Loads[5][1], "qSh="), 1); // piece 11 div 2
    // Springs: 20 bottom pieces + the end, each over its tributary length,
    // and the horizontal restraint.
    ASSERT_EQ(m.Supports.size() - 1, 22);
    double k = 0;
    for (qsizetype i = 1; i <= 21; ++i)
        k += Key(m.Supports[i][1], "k2=");
    EXPECT_NEAR(k, 80 * 20.3, 1e-6);
    EXPECT_EQ(Key(m.Supports[22][1], "k2="), 0);
}

TEST(StationModel, WaterActsBelowTheLastEarthSegment)
{
    TStationInput in = DefaultInput();
    in.Earth = {{6, 12, 45}, {4, 50, 70}}; // earth pressure down to 10 of 14
    in.CalcType = 1;
    const TStationModel m = BuildStationModel(P(0, 0), in);
    // The lowest left-wall piece (2 of the 4 below the earth): water only,
    // 150 at the foot falling linearly toward 15 at the top.
    const TOLines& lowest = m.Loads[43];
    const double q1 = Key(lowest[1], "q1="), q2 = Key(lowest[1], "q2=");
    EXPECT_NEAR(q1, 150, 0.05);
    EXPECT_NEAR(q2, 150 - 135 * 2 / 14.0, 0.05);
}

TEST(StationModel, SolvedModelIsInEquilibrium)
{
    const TStationInput in = DefaultInput();
    TStationModel m = BuildStationModel(P(0, 0), in);
    for (qsizetype k = 1; k < m.Elements.size(); ++k)
        SetLineValue(m.Elements[k], QStringLiteral("SW="), -1); // loads only, no self weight
    TOLinesSet model = m.Loads;
    model.append(m.Elements);
    model.append(m.Supports.mid(1));
    const TOLinesSet out = CalculateFrameModel(model);

    TOLines ele;
    for (const TOLines& o : out)
        if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind)
            ele = o;
    ASSERT_EQ(ele.size(), m.Elements.size());
    // Reactions: the forces of the members on every supported joint.
    QList<P> joints; // a spring and the horizontal restraint share the corner
    for (const TOLines& o : out)
        if (o.size() > 1 && o[1].LineGroupUseType == kSupportKind) {
            const P p = GetSupportJointPoint(o[1]);
            if (std::none_of(joints.begin(), joints.end(),
                             [&](const P& q) { return GetDistanceOfTwoPoint(p, q) < 1e-4; }))
                joints.append(p);
        }
    EXPECT_EQ(joints.size(), 21);
    double H = 0, V = 0;
    for (const P& p : joints) {
        for (qsizetype k = 1; k < ele.size(); ++k) {
            const TLine& l = ele[k];
            int f = 0;
            if (GetDistanceOfTwoPoint(p, GetLineStartPoint(l)) < 1e-4)
                f = 1;
            else if (GetDistanceOfTwoPoint(p, GetLineEndPoint(l)) < 1e-4)
                f = 4;
            else
                continue;
            const double N = GetLineValue(l, QStringLiteral("f%1=").arg(f));
            const double Q = GetLineValue(l, QStringLiteral("f%1=").arg(f + 1));
            const double t = FrameGeo::Angle(l);
            V += std::sin(t) * N + std::cos(t) * Q;
            H += std::cos(t) * N - std::sin(t) * Q;
        }
    }
    // The applied loads from the tables: slabs down (top, interior), the
    // buoyancy up; earth and water balance between the walls, the seismic
    // pressure pushes both walls the same way.
    const double width = 20.3;
    const double appliedV = (-105.05 - 1.485 * 15.3 + 1.485 * 150) * width;
    const double appliedH = 2 * 1.54 * 20 * 14;
    EXPECT_NEAR(V, -appliedV, 0.05 * 3 * width);
    EXPECT_NEAR(H, -appliedH, 0.05 * 2 * 14);
}
