// The metro station body: frame lines from the tables, the load diagram
// around it, the springs under the bottom slab and the page command that
// replaces the station and its linked objects.
#include "standard/CheZhanZhuti.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <gtest/gtest.h>

namespace {

using P = TUserDefPoint;

struct ClearedPageStore
{
    ClearedPageStore() { ClearMylinesStore(); }
    ~ClearedPageStore() { ClearMylinesStore(); }
};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TStringGridData Column(const QStringList& values, int cols = 2)
{
    TStringGridData g(cols, int(values.size()) + 1);
    for (int r = 0; r < values.size(); ++r)
        g.SetCells(cols - 1, r + 1, values[r]);
    return g;
}

// The dialog's default tables.
struct Tables
{
    TStringGridData earth{4, 3}, loads{3, 13};
    TStringGridData stories = Column({"6.5", "7.5"});
    TStringGridData bays = Column({"7", "6.3", "7"});
    QString maxLen = QStringLiteral("2");
    Tables()
    {
        const QStringList h{"6", "8"}, p1{"12", "50"}, p2{"45", "70"};
        for (int r = 1; r <= 2; ++r) {
            earth.SetCells(1, r, h[r - 1]);
            earth.SetCells(2, r, p1[r - 1]);
            earth.SetCells(3, r, p2[r - 1]);
        }
        const QStringList v{"50.0", "20.0", "15.0", "150.0", "150.0", "3.3", "8.0", "4.0", "22.0", "80", "1", "20"};
        for (int r = 1; r <= 12; ++r)
            loads.SetCells(2, r, v[r - 1]);
    }
    TStationInput Input() const { return ReadStationInput(earth, loads, stories, bays, maxLen, 0); }
};

TOLines Rectangle(P a, P b)
{
    TOLines o{TLine()};
    const P c[4] = {{a.X, a.Y}, {b.X, a.Y}, {b.X, b.Y}, {a.X, b.Y}};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(c[i], c[(i + 1) % 4]);
        l.LineGroupUseType = kStationKind;
        o.append(l);
    }
    SetLineValue(o[1], QStringLiteral("CHU="), 100);
    return o;
}

int CountKind(const TOLinesSet& set, int kind)
{
    int n = 0;
    for (qsizetype i = 1; i < set.size(); ++i)
        n += set[i].size() > 1 && set[i][1].LineGroupUseType == kind;
    return n;
}

} // namespace

TEST(StationFrame, DefaultTablesGiveSeventeenLinesInSlabThenWallOrder)
{
    const TOLines f = BuildStationFrame(P(10, 0), Tables().Input());
    ASSERT_EQ(f.size() - 1, 17);
    const TOlinesLimit box = GetOlinesLimit(f);
    EXPECT_NEAR(box.MaxX - box.MinX, 20.3, 1e-9);
    EXPECT_NEAR(box.MaxY - box.MinY, 14, 1e-9);
    // Slab levels 1..3 left to right, then vertical lines 1..4 top to bottom.
    const double widths[3] = {7, 6.3, 7};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(Key(f[k], "ROW="), (k - 1) / 3 + 1);
        EXPECT_NEAR(GetLineEndPoint(f[k]).X - GetLineStartPoint(f[k]).X, widths[(k - 1) % 3], 1e-9);
    }
    EXPECT_NEAR(GetLineStartPoint(f[4]).Y, -6.5, 1e-9);
    for (int k = 10; k <= 17; ++k) {
        EXPECT_EQ(Key(f[k], "COL="), (k - 10) / 2 + 1);
        EXPECT_NEAR(GetLineStartPoint(f[k]).Y - GetLineEndPoint(f[k]).Y, k % 2 == 0 ? 6.5 : 7.5, 1e-9);
        EXPECT_EQ(f[k].LineGroupUseType, kStationKind);
        EXPECT_EQ(f[k].LineColor, kStationColor);
    }
    EXPECT_NEAR(GetLineStartPoint(f[16]).X, 30.3, 1e-9);
    EXPECT_EQ(ExtractStationRowLines(f, 3).size() - 1, 3);
}

TEST(StationFrame, BadCellsAndSpacingAreRefused)
{
    Tables t;
    t.stories.SetCells(1, 2, QStringLiteral("7.5m"));
    EXPECT_THROW(t.Input(), EConvertError);
    t = Tables();
    t.maxLen = QStringLiteral("x");
    EXPECT_THROW(t.Input(), EConvertError);
    t = Tables();
    t.loads.SetCells(2, 11, QStringLiteral("0"));
    EXPECT_THROW(t.Input(), TarvolaError);
    // A spacing so small that the slab would be cut into millions of pieces.
    t.loads.SetCells(2, 11, QStringLiteral("1e-9"));
    const TStationInput tiny = t.Input();
    EXPECT_THROW(CreateStationLoadDiagram(BuildStationFrame(P(0, 0), tiny), tiny, 0), TarvolaError);
}

TEST(StationSprings, EachBayDividedAtTheTypedSpacingWithTributaryStiffness)
{
    struct Case
    {
        QList<double> bays;
        double spacing;
        QList<int> perBay; // springs per bottom line, the end spring extra
    };
    const QList<Case> cases = {
        {{7, 6.3, 7}, 1, {7, 6, 7}},
        // A first bay shorter than half the spacing keeps one spring, and
        // its evened spacing (0.5) does not double the next bay's count.
        {{0.4, 3}, 1, {1, 3}},
        {{0.5, 3}, 1, {1, 3}},
        {{4, 4}, 0.5, {8, 8}},
    };
    for (const Case& c : cases) {
        TOLines bottom{TLine()};
        double x = 0;
        for (double w : c.bays) {
            bottom.append(GetLineFromTwoPoint(P(x, -14), P(x + w, -14)));
            x += w;
        }
        const QList<TStationSpring> s = StationSpringPoints(bottom, c.spacing, 80);
        int expected = 1;
        for (int n : c.perBay)
            expected += n;
        ASSERT_EQ(s.size(), expected) << x;
        EXPECT_NEAR(s.first().At.X, 0, 1e-12);
        EXPECT_NEAR(s.last().At.X, x, 1e-12);
        // The springs together carry the whole slab at the modulus.
        double total = 0;
        for (const TStationSpring& p : s)
            total += p.Stiffness;
        EXPECT_NEAR(total, 80 * x, 1e-9) << x;
    }
    // The second bay of the default frame: 6 springs 1.05 apart, each 84.
    TOLines bottom{TLine()};
    bottom.append(GetLineFromTwoPoint(P(0, 0), P(7, 0)));
    bottom.append(GetLineFromTwoPoint(P(7, 0), P(13.3, 0)));
    const QList<TStationSpring> s = StationSpringPoints(bottom, 1, 80);
    EXPECT_NEAR(s[8].At.X - s[7].At.X, 1.05, 1e-12);
    EXPECT_NEAR(s[8].Stiffness, 84, 1e-9);
    EXPECT_NEAR(s[0].Stiffness, 40, 1e-9);
}

TEST(StationDiagram, LoadsSidesAndSpringsAroundTheFrame)
{
    Tables t;
    const TStationInput in = t.Input();
    const TOLines f = BuildStationFrame(P(0, 0), in);
    const TOLinesSet d = CreateStationLoadDiagram(f, in, 0);
    // top + 1 interior + 2 water + 2 seismic + 2 seismic lines + 2x2 earth + 21 springs + buoyancy + its line
    ASSERT_EQ(d.size() - 1, 1 + 1 + 2 + 2 + 2 + 4 + 21 + 2);
    for (qsizetype i = 1; i < d.size(); ++i)
        EXPECT_EQ(Key(d[i][1], "ObjFlag="), 0) << i;
    // Top slab: 70 kPa above the slab, unit label shown.
    const TOLines& top = d[1];
    EXPECT_EQ(Key(top[1], "q="), 70);
    EXPECT_EQ(Key(top[1], "qSh="), 1);
    EXPECT_EQ(Key(top[1], "D3="), 1);
    EXPECT_NEAR(GetOlinesLimit(top).MaxY, 70 / 80.0 * 1.8, 1e-9);
    EXPECT_EQ(top.size() - 2, 34 + 1); // Round(20.3 / 0.6) = 34 divisions
    EXPECT_NEAR(Key(d[2][1], "q="), 15.3, 1e-9);
    // Left water 6 outside the wall, 150 at the bottom and 15 at the top.
    const TOlinesLimit wl = GetOlinesLimit(d[3]);
    EXPECT_NEAR(wl.MaxX, -6, 1e-9);
    EXPECT_NEAR(wl.MinX, -6 - 150 / 80.0 * 1.8, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(d[4]).MinX, 26.3, 1e-9);
    // Seismic: the left load outside the reference line 12 to the left, the
    // right one inside the line 13 to the right.
    EXPECT_NEAR(GetOlinesLimit(d[5]).MaxX, -12, 1e-9);
    EXPECT_EQ(d[6].size() - 1, 1);
    EXPECT_EQ(d[6][1].LineColor, kStationRefColor);
    EXPECT_NEAR(GetOlinesLimit(d[7]).MaxX, 33.3, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(d[7]).MinX, 33.3 - 20 / 80.0 * 1.8, 1e-9);
    // Earth pressure 2 outside each wall, segments 6 and 8 from the top.
    EXPECT_NEAR(GetOlinesLimit(d[9]).MaxY - GetOlinesLimit(d[9]).MinY, 6, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(d[10]).MinY, -14, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(d[11]).MinX, 22.3, 1e-9);
    // Springs stand on the bottom slab.
    EXPECT_NEAR(GetOlinesLimit(d[13]).MaxY, -14, 1e-9);
    EXPECT_LT(GetOlinesLimit(d[13]).MinY, -14.2);
    // Buoyancy below the reference line 6 under the bottom slab.
    EXPECT_EQ(Key(d[34][1], "q="), 150);
    EXPECT_NEAR(GetOlinesLimit(d[34]).MaxY, -20, 1e-9);
    EXPECT_LT(GetOlinesLimit(d[34]).MinY, -20);

    // Without a seismic load only the two reference lines remain.
    t.loads.SetCells(2, 12, QStringLiteral("0"));
    const TOLinesSet d0 = CreateStationLoadDiagram(f, t.Input(), 0);
    ASSERT_EQ(d0.size(), d.size() - 2);
    EXPECT_EQ(d0[5].size() - 1, 1);
    EXPECT_EQ(d0[6].size() - 1, 1);
    EXPECT_NEAR(GetLineStartPoint(d0[5][1]).X, -12, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(d0[6][1]).X, 33.3, 1e-9);
}

TEST(StationPage, RebuildReplacesStationAndDiagramAndKeepsOtherObjects)
{
    ClearedPageStore page;
    Tables t;
    const TStationInput in = t.Input();
    AppendOlinesToMylines(Rectangle(P(0, 0), P(3, -2)));
    TOLines other{TLine()};
    other.append(GetLineFromTwoPoint(P(0, 5), P(1, 5)));
    AppendOlinesToMylines(other); // no "ObjFlag=": never cleared
    TOLines linkedElsewhere = other;
    SetLineValue(linkedElsewhere[1], QStringLiteral("ObjFlag="), 50);
    AppendOlinesToMylines(linkedElsewhere);

    TOLines station = GetMylinesOlinesSet()[1];
    TOLines frame = RebuildStationOnPage(station, in, t.earth, t.loads, t.stories, t.bays, 2, 2, 3);
    const int afterFirst = int(GetMylinesOlinesSet().size());
    EXPECT_EQ(afterFirst - 1, 2 + 35 + 1);
    EXPECT_EQ(Key(frame[1], "ObjFlag="), 0);
    EXPECT_EQ(Key(frame[1], "D2="), 2);
    EXPECT_EQ(Key(frame[1], "D4="), 2);
    // The tables travel with the object.
    TStringGridData bays(2, 1);
    LoadStringGridFromOlines(frame, bays, 4);
    EXPECT_EQ(bays.RowCount(), 4);
    EXPECT_EQ(bays.Cells(1, 2), QStringLiteral("6.3"));

    // Again: still one station and one diagram.
    station = GetMylinesOlinesSet().last();
    RemoveOlinesHiddenLines(station);
    RebuildStationOnPage(station, in, t.earth, t.loads, t.stories, t.bays, 2, 2, 3);
    const TOLinesSet s = GetMylinesOlinesSet();
    EXPECT_EQ(int(s.size()), afterFirst);
    EXPECT_EQ(CountKind(s, kStationKind), 1);
    EXPECT_EQ(s[1].size(), 2);
    EXPECT_FALSE(LineHasKey(s[1][1], "ObjFlag="));
    EXPECT_EQ(Key(s[2][1], "ObjFlag="), 50);
}
