#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

using TLineHelper::GetLineFromTwoPoint;

namespace {

TLine Seg(double x1, double y1, double x2, double y2, const QString& props = {})
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.lineStr = props;
    return l;
}

TLine Arc(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    TLine l = Seg(x1, y1, x2, y2);
    l.po = {cx, cy};
    l.r = r;
    return l;
}

TOLines Object(std::initializer_list<TLine> lines)
{
    TOLines o;
    for (const TLine& l : lines)
        TOlinesHelper::AddLine(o, l);
    return o;
}

// Delimited property text with one entry.
QString Prop(const QString& key, const QString& value)
{
    QString s;
    Parse(s, key, value);
    return s;
}

TOLines UnitSquare() { return Object({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1), Seg(1, 1, 0, 1), Seg(0, 1, 0, 0)}); }

void ExpectPoint(const TUserDefPoint& p, double x, double y, const char* what = "")
{
    EXPECT_NEAR(p.X, x, 1e-9) << what;
    EXPECT_NEAR(p.Y, y, 1e-9) << what;
}

// The polygon closes: every line starts where the one before it ended.
void ExpectClosedChain(const TOLines& poly)
{
    ASSERT_GE(poly.size(), 4);
    for (qsizetype k = 1; k < poly.size(); ++k) {
        const TLine& next = poly[k == High(poly) ? 1 : k + 1];
        EXPECT_TRUE(poly[k].ExtractPoint(1).EqualsTo(next.ExtractPoint(0), 1e-9)) << "after line " << k;
    }
}

} // namespace

TEST(ObjectLines, AppendingKeepsThePlaceholder)
{
    TOLines o;
    TOlinesHelper::AddLine(o, Seg(0, 0, 1, 0));
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(o[0].ExtractPoint(1).X, 0);
    o = Object({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(2, 0, 3, 0), Seg(3, 0, 4, 0)});
    TOlinesHelper::AddLine(o, Seg(9, 9, 10, 10));
    ASSERT_EQ(o.size(), 6);
    EXPECT_EQ(o[5].Points[0].X, 9);

    TOLines a;
    TOlinesHelper::AppendLine(a, Seg(0, 0, 1.5e-6, 0));
    EXPECT_TRUE(a.isEmpty());
    TOlinesHelper::AppendLine(a, Seg(0, 0, 3e-6, 0));
    TOlinesHelper::AppendLine(a, TLineHelper::GetCircleLine({0, 0}, 1));
    EXPECT_EQ(a.size(), 3);

    TOLines b;
    TOlinesHelper::AddOlines(b, a);
    EXPECT_EQ(b.size(), 3);

    TOLinesSet s;
    TOlinesSetHelper::AppendOlines(s, a);
    TOlinesSetHelper::AppendLine(s, Seg(0, 0, 1, 1));
    ASSERT_EQ(s.size(), 3);
    EXPECT_TRUE(s[0].isEmpty());
    EXPECT_EQ(s[2].size(), 2);
}

TEST(ObjectLines, LimitsAndEdges)
{
    EXPECT_EQ(TOlinesHelper::GetLimit(TOLines()), TUserDefRect(0, 0, 0, 0));
    const TOLines arc = Object({Arc(1, 0, 0, 1, 0, 0, 1)});
    EXPECT_TRUE(TOlinesHelper::GetLimit(arc).EqualsTo({0, 0, 1, 1}, 1e-12));

    const TOLines o = Object({Seg(0, 0, 4, 0), Seg(4, 0, 2, 2), Seg(2, 2, 0, 0)});
    ExpectPoint(TOlinesHelper::GetTopLeftPoint(o), 0, 2);
    ExpectPoint(TOlinesHelper::GetCenterPoint(o), 2, 1);
    const TLine bottom = TOlinesHelper::GetBottomLine(o, false);
    ExpectPoint(bottom.ExtractPoint(0), 4, 0);
    ExpectPoint(bottom.ExtractPoint(1), 0, 0);
    const TLine top = TOlinesHelper::GetTopLine(o, true);
    ExpectPoint(top.ExtractPoint(0), 0, 2);
    const TLine down = TOlinesHelper::GetMiddleLine(o, false);
    ExpectPoint(down.ExtractPoint(0), 2, 2);
    ExpectPoint(down.ExtractPoint(1), 2, 0);

    const TUserDefPoint apex = TOlinesHelper::GetTopMiddlePoint(o);
    EXPECT_NEAR(apex.X, 2, 1e-6);
    EXPECT_NEAR(apex.Y, 2, 1e-6);
    ExpectPoint(TOlinesHelper::GetTopMiddlePoint(UnitSquare()), 0.5, 1 - 1e-8);
    // Nothing crosses below the top of a lone horizontal line: the middle of its top edge.
    ExpectPoint(TOlinesHelper::GetTopMiddlePoint(Object({Seg(0, 3, 4, 3)})), 2, 3);
}

TEST(ObjectLines, MoveAndRetag)
{
    TOLines o = Object({Seg(0, 0, 1, 0), Arc(1, 0, 0, 1, 0, 0, 1)});
    TOlinesHelper::Move(o, {1, 1}, {3, 4});
    ExpectPoint(o[1].ExtractPoint(0), 2, 3);
    ExpectPoint(o[2].po, 2, 3);
    TOlinesHelper::MoveBy(o, -2, -3);
    ExpectPoint(o[1].ExtractPoint(0), 0, 0);
    TOlinesHelper::SetOlinesFunctionAndColor(o, 31, 255);
    TOlinesHelper::SetOlinesLineStr(o, "n=", 7);
    TOlinesHelper::SetOlinesLineStr(o, "", 9);
    for (qsizetype k = 1; k < o.size(); ++k) {
        EXPECT_EQ(o[k].LineGroupUseType, 31);
        EXPECT_EQ(o[k].LineColor, 255);
        EXPECT_EQ(GetString(o[k].lineStr, "n="), "7");
    }
    EXPECT_EQ(o[0].LineGroupUseType, 0); // the placeholder carries nothing
    EXPECT_TRUE(o[0].lineStr.isEmpty());
}

TEST(ObjectLines, CentrePointByOutline)
{
    TUserDefPoint cen{-9, -9};
    TOLines org{TLine()};
    TOlinesHelper::GetCenPointByOrg(TOLines(), cen, org);
    EXPECT_TRUE(org.isEmpty());
    ExpectPoint(cen, -9, -9);

    QString first = Prop("cenPtX=", "1.5");
    Parse(first, "cenPtY=", "-0.5");
    Parse(first, "org=", "1.9"); // truncated to 1
    const TOLines o = Object({Seg(0, 0, 2, 0, first), Seg(2, 0, 2, 3, Prop("org=", "1")), Seg(5, 5, 9, 9)});
    TOlinesHelper::GetCenPointByOrg(o, cen, org);
    EXPECT_EQ(org.size(), 3);
    ExpectPoint(cen, 1.5, 2.5); // top-left (0, 3) of the outline + (1.5, -0.5)

    cen = {-9, -9};
    const TOLines plain = Object({Seg(0, 0, 2, 0)});
    TOlinesHelper::GetCenPointByOrg(plain, cen, org);
    EXPECT_EQ(org.size(), 2);
    ExpectPoint(cen, -9, -9);
}

TEST(ObjectLines, FilterByPropertyValue)
{
    const TOLines o = Object({Seg(0, 0, 1, 0, Prop("k=", "2")), Seg(0, 0, 2, 0, Prop("k=", "x")), Seg(0, 0, 3, 0),
                              Seg(0, 0, 1e-6, 0), Seg(0, 0, 4, 0, Prop("k=", "2"))});
    EXPECT_EQ(TOlinesHelper::ExtractOlinesByLineString(o, "none=", 0).size(), 5); // the tiny line is left out
    const TOLines twos = TOlinesHelper::ExtractOlinesByLineString(o, "k=", 2);
    ASSERT_EQ(twos.size(), 3);
    EXPECT_EQ(twos[2].Points[1].X, 4);
    EXPECT_TRUE(TOlinesHelper::ExtractOlinesByLineString(TOLines(), "k=", 0).isEmpty());
    TOLines c = o;
    TOlinesHelper::ClearOlinesByLineString(c, "k=", 2);
    ASSERT_EQ(c.size(), 3); // "x" reads as 0, the tiny line goes
    EXPECT_EQ(c[1].Points[1].X, 2);
}

TEST(ObjectLines, GroupsByPropertyValue)
{
    const auto valued = [](double x, const char* v) { return Seg(x, 0, x + 1, 0, Prop("g=", v)); };
    struct Case
    {
        TOLines o;
        int start, end;
        QList<QList<double>> groups;
        const char* what;
    };
    const Case cases[] = {
        {Object({valued(0, "1"), valued(1, "1"), valued(2, "2"), valued(3, "3")}),
         1,
         0,
         {{0, 1}, {2}, {3}},
         "consecutive"},
        {Object({valued(0, "1"), valued(1, "3.7")}), 1, 5, {{0}, {}, {1}}, "a gap gives an empty group"},
        {Object({valued(0, "2"), valued(1, "1"), valued(2, "2")}), 1, 5, {{1}, {0, 2}}, "out of order: nothing lost"},
        {Object({valued(0, "1"), valued(1, "9"), valued(2, "1")}), 1, 2, {{0, 2}}, "beyond the end: left out"},
    };
    for (const Case& c : cases) {
        const TOLinesSet s = TOlinesHelper::ExtractOlinesSetByLineString(c.o, "g=", c.start, c.end);
        ASSERT_EQ(s.size(), c.groups.size() + 1) << c.what;
        for (qsizetype g = 0; g < c.groups.size(); ++g) {
            QList<double> xs;
            for (qsizetype k = 1; k < s[g + 1].size(); ++k)
                xs.append(s[g + 1][k].Points[0].X);
            EXPECT_EQ(xs, c.groups[g]) << c.what << " group " << g + 1;
        }
    }
}

TEST(ObjectLines, ClearSameLineKeepsTheFirst)
{
    TLine red = Seg(0, 0, 1, 0);
    red.LineColor = 255;
    TOLines o = Object({red, Seg(5, 5, 6, 6), Seg(1, 0, 0, 0), Arc(1, 0, 0, 1, 0, 0, 1), Arc(1, 0, 0, 1, 0, 0, 1)});
    TOlinesHelper::ClearSameLine(o);
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(o[1].LineColor, 255);
    EXPECT_EQ(o[2].Points[0].X, 5);
    EXPECT_EQ(o[3].r, 1);

    // An arc about the same middle but 15 degrees longer at each end stays.
    const double a = -M_PI / 12, b = 7 * M_PI / 12;
    TOLines arcs = Object({Arc(1, 0, 0, 1, 0, 0, 1), Arc(std::cos(a), std::sin(a), std::cos(b), std::sin(b), 0, 0, 1)});
    TOlinesHelper::ClearSameLine(arcs);
    EXPECT_EQ(arcs.size(), 3);
}

TEST(PointArrays, AppendIndexAndEndPoints)
{
    TPointsSet p{{0, 0}};
    EXPECT_EQ(TPointsSetHelper::IndexOfPoint(p, {0, 0}), -1); // element 0 is never compared
    p.clear();
    TPointsSetHelper::Append(p, {1, 1}, false);
    ASSERT_EQ(p.size(), 2);
    TPointsSetHelper::AppendNoSame(p, {1.00005, 1}, false);
    TPointsSetHelper::AppendNoSame(p, {1.0002, 1}, false);
    EXPECT_EQ(p.size(), 3);
    EXPECT_EQ(TPointsSetHelper::IndexOfPoint(p, {1.0002, 1.00001}), 2);
    TPointsSet z;
    TPointsSetHelper::Append(z, {1, 1}, true);
    EXPECT_EQ(z.size(), 1);

    const TOLines o = Object({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1), Seg(1, 1, 0, 0)});
    TPointsSet ends{{7, 7}};
    TOlinesHelper::GetNoSameEndPointsSet(TOLines(), ends);
    EXPECT_EQ(ends.size(), 1); // untouched
    TOlinesHelper::GetNoSameEndPointsSet(o, ends);
    EXPECT_EQ(ends.size(), 4);
    EXPECT_EQ(TOlinesHelper::GetEndPointsSet(o).size(), 6);
    EXPECT_EQ(TOlinesHelper::GetClosedPolyIOlinesEndPointSet(o, true).size(), 3);
    const TPointsSet one = TOlinesHelper::GetClosedPolyIOlinesEndPointSet(o, false);
    ASSERT_EQ(one.size(), 4);
    ExpectPoint(one[3], 1, 1);
}

TEST(PointArrays, AddNoSameAndSorts)
{
    // Points of equal X + Y used to slip past the search as duplicates.
    TPointsSet p;
    for (const TUserDefPoint& pt : {TUserDefPoint{2, 0}, {0, 2}, {1, 1}, {3, 3}, {0, 2}, {1, 1.0000005}, {2, 0}})
        TPointsSetHelper::AddNoSame(p, pt);
    ASSERT_EQ(p.size(), 4);
    const int i = TPointsSetHelper::AddNoSame(p, {0, 2});
    ExpectPoint(p[i], 0, 2);
    EXPECT_EQ(p.size(), 4);
    EXPECT_EQ(TPointsSetHelper::AddNoSame(p, {-5, 0}), 4);
    TPointsSetHelper::AddNoSame(p, TPointsSet{{3, 3}, {9, 9}});
    EXPECT_EQ(p.size(), 6);

    TPointsSet s{{0, 0}, {5, 3}, {1, 1}, {2, 2}};
    TPointsSetHelper::SortPointsSetFromDownToTop(s);
    EXPECT_EQ(s[0].X, 0); // element 0 stays
    EXPECT_EQ(s[1].Y, 1);
    EXPECT_EQ(s[3].Y, 3);
    TPointsSetHelper::ArrangedPointsSetFromRightToLeft(s);
    EXPECT_EQ(s[0].X, 5);
    EXPECT_EQ(s[3].X, 0);
    TPointsSetHelper::ArrangedPointsSetFromLeftToRight(s);
    EXPECT_EQ(s[0].X, 0);
    EXPECT_EQ(s[3].X, 5);

    EXPECT_THROW(SortRange(s, 1, 4, [](const TUserDefPoint&, const TUserDefPoint&) { return 0; }), EArgumentOutOfRange);
}

TEST(ClosedPolygons, ShortPath)
{
    // Nodes 1-2-3 in a row plus a long direct edge 1-3.
    const TPointsSet nodes{{0, 0}, {0, 0}, {1, 0}, {2, 0}};
    TLine a = Seg(0, 0, 1, 0), b = Seg(1, 0, 2, 0), c = Seg(0, 0, 2, 0);
    a.tag1 = 1, a.tag2 = 2, a.tagD = 1;
    b.tag1 = 2, b.tag2 = 3, b.tagD = 1;
    c.tag1 = 1, c.tag2 = 3, c.tagD = 5;
    const TOLines edges = Object({a, b, c});
    QList<int> pred;
    FindShortPath(1, -1, nodes, pred, edges);
    EXPECT_EQ(pred, (QList<int>{-1, 1, 1, 2}));
    FindShortPath(1, 2, nodes, pred, edges); // without the edge 2-3
    EXPECT_EQ(pred, (QList<int>{-1, 1, 1, 1}));
    FindShortPath(3, 3, nodes, pred, Object({a, Seg(0, 0, 0, 0), c}));
    EXPECT_EQ(pred[1], -1);
}

TEST(ClosedPolygons, PolygonThroughBaseLine)
{
    const TOLines sq = UnitSquare();
    TOLines shuffled = Object({sq[3], TLineHelper::GetInverseLine(sq[1]), sq[4], sq[2]});
    const TOLines poly = TOlinesHelper::GetClosedPolyOlines(shuffled, sq[1], true);
    ASSERT_EQ(poly.size(), 5);
    ExpectPoint(poly[1].ExtractPoint(0), 0, 0);
    ExpectPoint(poly[1].ExtractPoint(1), 1, 0);
    ExpectClosedChain(poly);
    EXPECT_EQ(shuffled[2].tag1, 0); // the caller's object is not changed

    try {
        TOlinesHelper::GetClosedPolyOlines(sq, Seg(5, 5, 6, 6), false);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("GetClosedPolyOlines:未找到基准线BaseLine"));
    }
    // An open chain has no polygon.
    EXPECT_TRUE(TOlinesHelper::GetClosedPolyOlines(Object({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)}), Seg(0, 0, 1, 0), false)
                    .isEmpty());
}

TEST(ClosedPolygons, AllPolygonsAndAreas)
{
    TOLines o = UnitSquare();
    TOlinesHelper::AddLine(o, Seg(0, 0, 1, 1));
    const TOLinesSet tris = TOlinesHelper::GetClosedPolyOlinesSet(o, false, true);
    ASSERT_EQ(tris.size(), 3);
    for (qsizetype k = 1; k < tris.size(); ++k) {
        EXPECT_EQ(tris[k].size(), 4);
        ExpectClosedChain(tris[k]);
        EXPECT_NEAR(TOlinesHelper::GetClosedPolyOlinesArea(tris[k]), 0.5, 1e-12);
    }

    const TOLinesSet circle =
        TOlinesHelper::GetClosedPolyOlinesSet(Object({TLineHelper::GetCircleLine({0, 0}, 1)}), false, false);
    ASSERT_EQ(circle.size(), 2);
    ASSERT_EQ(circle[1].size(), 2);
    EXPECT_TRUE(circle[1][1].IsCircle());

    // A semicircle closed by its diameter: the arc is split into quarters for the search.
    const TOLines half = Object({Arc(1, 0, -1, 0, 0, 0, 1), Seg(-1, 0, 1, 0)});
    const TOLinesSet halves = TOlinesHelper::GetClosedPolyOlinesSet(half, true, false);
    ASSERT_EQ(halves.size(), 2);
    ExpectClosedChain(halves[1]);
    EXPECT_NEAR(TOlinesHelper::GetClosedPolyOlinesArea(halves[1]), M_PI / 2, 1e-3);

    EXPECT_NEAR(TOlinesHelper::GetClosedPolyOlinesArea(UnitSquare()), 1, 1e-12);
    EXPECT_NEAR(TOlinesHelper::GetClosedPolyOlinesArea(half), M_PI / 2, 1e-3);
    EXPECT_EQ(TOlinesHelper::GetClosedPolyOlinesArea(TOLines()), 0);
}

TEST(ObjectSets, ExtractByKindAndSortByArea)
{
    TOLinesSet s;
    const auto obj = [](int kind, const QString& props, double size) {
        TOLines o =
            Object({Seg(0, 0, size, 0, props), Seg(size, 0, size, size), Seg(size, size, 0, size), Seg(0, size, 0, 0)});
        TOlinesHelper::SetOlinesFunction(o, kind);
        return o;
    };
    QString flags = Prop("n=", "3");
    Parse(flags, "b=", "False");
    Parse(flags, "t=", "abc");
    TOlinesSetHelper::AppendOlines(s, obj(5, flags, 3));
    TOlinesSetHelper::AppendOlines(s, obj(5, Prop("b=", "x"), 1));
    TOlinesSetHelper::AppendOlines(s, obj(6, flags, 2));
    TOlinesSetHelper::AppendOlines(s, TOLines()); // an empty object is skipped, not read

    EXPECT_TRUE(TOlinesSetHelper::ExtractOlinesSetByFunctionType(TOLinesSet{TOLines()}, 5).isEmpty());
    // Results keep the set's placeholder: one match gives length 2.
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5).size(), 3);
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 6).size(), 2);
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "n=", 3).size(), 2);
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "n=", 0).size(), 2); // missing reads as 0
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "", 42).size(), 3);
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "b=", true).size(), 2); // unreadable is true
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "b=", false).size(), 2);
    EXPECT_EQ(TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "t=", "abc").size(), 2);
    const TOLinesSet noText = TOlinesSetHelper::ExtractOlinesSetByFunctionType(s, 5, "t=", QString());
    ASSERT_EQ(noText.size(), 2);
    EXPECT_EQ(noText[1][1].Points[1].X, 1);

    TOlinesSetHelper::SortByArea(s, true);
    ASSERT_EQ(s.size(), 5);
    EXPECT_TRUE(s[0].isEmpty()); // the set's placeholder stays first
    EXPECT_TRUE(s[1].isEmpty());
    EXPECT_EQ(s[2][0].tagD, 1);
    EXPECT_EQ(s[3][0].tagD, 4);
    EXPECT_EQ(s[4][0].tagD, 9);
    TOlinesSetHelper::SortByArea(s, false);
    EXPECT_EQ(s[1][0].tagD, 9);
    EXPECT_TRUE(s[4].isEmpty());
}
