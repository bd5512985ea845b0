#include "../GeoTestSupport.h"
#include "objects/GeoPrimitives.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
void ExpectPoint(const TUserDefPoint& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
}

void ExpectLimit(const TOlinesLimit& l, double minX, double minY, double maxX, double maxY)
{
    EXPECT_NEAR(l.MinX, minX, 1e-9);
    EXPECT_NEAR(l.MinY, minY, 1e-9);
    EXPECT_NEAR(l.MaxX, maxX, 1e-9);
    EXPECT_NEAR(l.MaxY, maxY, 1e-9);
}
} // namespace

TEST(GeoObjects, AppendingKeepsTheLengthRulesAndTheHeader)
{
    TOLines o;
    AppendLineToOlines(o, Seg(0, 0, 5e-7, 0));
    EXPECT_TRUE(o.isEmpty());
    AppendLineToOlinesKeepZero(o, Seg(0, 0, 5e-7, 0));
    ASSERT_EQ(o.size(), 2);

    TOLines p;
    AppendLineToOlines(p, Seg(0, 0, 1, 0));
    ASSERT_EQ(p.size(), 2);
    EXPECT_EQ(p[0].ControlValue, 0); // an empty header, not the line's default attributes

    TOLines q;
    TLine flat3d = Seg(1, 1, 1, 1);
    flat3d.r = 2; // a full circle: its ends agree in X, Y and Z
    AppendLine3DToOlines(q, flat3d);
    EXPECT_TRUE(q.isEmpty());

    // AddOlinesToOlines keeps a zero-length line; AppendOlinesToOlines and MoveOlines drop it.
    const TOLines src = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 0)});
    TOLines added = Obj({Seg(5, 5, 6, 5)});
    AddOlinesToOlines(src, added);
    EXPECT_EQ(High(added), 3);
    TOLines appended = Obj({Seg(5, 5, 6, 5)});
    AppendOlinesToOlines(appended, src);
    EXPECT_EQ(High(appended), 2);
    EXPECT_EQ(High(MoveOlines(src, {0, 0}, {1, 1})), 1);
}

TEST(GeoObjects, SetAppendsSkipOrKeepEmptyObjects)
{
    TOLinesSet s;
    AppendOlinesToSet(TOLines{}, s);
    EXPECT_TRUE(s.isEmpty());
    AppendOlinesToSetKeepEmpty(TOLines{}, s);
    ASSERT_EQ(s.size(), 2);

    const TOLinesSet source{TOLines{}, Obj({Seg(0, 0, 1, 0)}), TOLines{}};
    TOLinesSet empty;
    AppendOlinesSetToSet(source, empty);
    EXPECT_EQ(empty.size(), 3);
    TOLinesSet filled{TOLines{}, Obj({Seg(0, 0, 2, 0)})};
    AppendOlinesSetToSet(source, filled);
    EXPECT_EQ(filled.size(), 3); // the empty object of the source is dropped

    // Copies: a later change of the caller's object does not reach the set.
    TOLines o = Obj({Seg(0, 0, 1, 0)});
    TOLinesSet t;
    AppendOlinesToSet(o, t);
    o[1].LineColor = 255;
    EXPECT_EQ(t[1][1].LineColor, 0);
}

TEST(GeoObjects, BoundsOfLinesArcsAndCircles)
{
    ExpectLimit(GetOlinesLimit(TOLines{}), 1e30, 1e30, -1e30, -1e30);
    ExpectPoint(GetOlinesCenterPoint(TOLines{}), 0, 0);
    ExpectLimit(GetOlinesLimit(Obj({Arc(10, 0, 0, 10, 0, 0, 10)})), 0, 0, 10, 10);
    ExpectLimit(GetOlinesLimit(Obj({Arc(7, 5, 7, 5, 5, 5, 2)})), 3, 3, 7, 7);
    ExpectLimit(GetOlinesLimit(Obj({Arc(1, 0, -1, 0, 0, 0, 1)})), -1, 0, 1, 1);

    TLine far = Seg(1000, 1000, 1001, 1000);
    far.tag1 = 999;
    ExpectLimit(GetOlinesVisibleLimit(Obj({Seg(0, 0, 2, 1), far})), 0, 0, 2, 1);

    const TLine v = GetOlinesVerMiddleLine(Obj({Seg(0, 3, 8, 3)}));
    ExpectPoint(GetLineStartPoint(v), 4, -2);
    ExpectPoint(GetLineEndPoint(v), 4, 8);

    // Edges run left to right and bottom to top.
    const TOLines box = Obj({Seg(0, 0, 4, 2)});
    ExpectPoint(GetLineStartPoint(GetOlinesTopLine(box)), 0, 2);
    ExpectPoint(GetLineEndPoint(GetOlinesRightLine(box)), 4, 2);
}

TEST(GeoObjects, NearestEndPointPrefersTheFirstVisited)
{
    const TOLines o = Obj({Seg(0, 0, 2, 0), Seg(4, 0, 6, 0)});
    ExpectPoint(GetOlinesNearestEndPoint(o, {3, 0}), 2, 0);
    ExpectPoint(GetOlinesNearestEndPoint(TOLines{}, {3, 0}), 0, 0);
}

TEST(GeoObjects, InsertDeleteAndMoveSets)
{
    const TOLines o = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)});
    const TLine x = Seg(9, 9, 10, 9);
    EXPECT_TRUE(IsGeometricSameLine(GetOlinesWithLineInserted(o, x, 1)[1], x));
    EXPECT_EQ(High(GetOlinesWithLineInserted(o, x, 3)), 2);
    TOLines d = o;
    DeleteOlinesLine(d, 1);
    ASSERT_EQ(High(d), 1);
    EXPECT_EQ(d[1].Points[0].X, 1);

    TOLinesSet s{TOLines{}, o};
    const TOLinesSet moved = MoveOlinesSetByOffset(s, 1, 2);
    EXPECT_EQ(s[1][1].Points[0].Y, 2); // the caller's set moves too
    EXPECT_EQ(moved[1][1].Points[0].Y, 2);
}

TEST(GeoPrimitives, ConcatAndPointTolerances)
{
    TOLines b = Obj({Seg(0, 0, 1, 0)});
    b[0].tag1 = 7;
    EXPECT_EQ(ConcatOlines(TOLines{}, b)[0].tag1, 7);
    EXPECT_EQ(ConcatOlines(b, TOLines{}).size(), 2);
    EXPECT_FALSE(IsSamePoint({0, 0}, {1e-4, 0}));
    EXPECT_TRUE(IsSamePoint3D({0, 0, 0}, {1e-4, 1e-4, 1e-4}));
    ExpectPoint(RotatePoint({1, 0}, {0, 0}, M_PI / 2), 0, 1);
}

TEST(GeoPrimitives, MovingCentresFollowTheRadiusLimits)
{
    TOLines o = Obj({Arc(1, 0, 0, 1, 0, 0, 0.001), Arc(1, 0, 0, 1, 0, 0, 0.00005)});
    MoveOlinesInPlace(o, 1, 0);
    EXPECT_EQ(o[1].po.X, 1);
    EXPECT_EQ(o[2].po.X, 0);
    const TOLines m = MoveOlines(Obj({Arc(1e-5, 0, 0, 1e-5, 0, 0, 1e-5)}), {0, 0}, {1, 0});
    ASSERT_EQ(High(m), 1);
    EXPECT_EQ(m[1].po.X, 1);
}

TEST(GeoPrimitives, ArcsThroughThreePointsAndTangentCrossings)
{
    const TLine arc = GetArcOfThreePoints({0, 0}, {1, 1}, {2, 0});
    ExpectPoint(arc.po, 1, 0);
    EXPECT_NEAR(arc.r, -1, 1e-12); // clockwise from (0, 0) over (1, 1)
    EXPECT_EQ(GetArcOfThreePoints({0, 0}, {1, 0}, {2, 0}).r, 0);

    ExpectPoint(GetMidOrTangentCrossPoint(Arc(1, 0, 0, 1, 0, 0, 1)), 1, 1);
    ExpectPoint(GetMidOrTangentCrossPoint(Seg(0, 0, 2, 0)), 1, 0);

    // A half circle's end tangents are parallel: no crossing.
    try {
        GetArcTangentsCrossPoint({1, 0}, {-1, 0}, {0, 0}, 1);
        ADD_FAILURE() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("计算有问题，请与开发人员联系"));
    }
    EXPECT_THROW(GetMidOrTangentCrossPoint(Arc(1, 0, -1, 0, 0, 0, 1)), TarvolaError);
}

TEST(GeoPrimitives, CommonEndPointOrder)
{
    TUserDefPoint c;
    EXPECT_TRUE(GetCommonEndPoint({0, 0}, {5, 0}, {9, 9}, {5, 0}, c));
    ExpectPoint(c, 5, 0);
    EXPECT_FALSE(GetCommonEndPoint({0, 0}, {5, 0}, {9, 9}, {7, 7}, c));
    ExpectPoint(c, 0, 0);
}

TEST(GeoPrimitives, CrossingOfExtendedLinesIsExactOrRefused)
{
    // Within the lengthened lines and far beyond them.
    ExpectPoint(GetExtendedLinesCrossPoint(Seg(0, 0, 1, 0), Seg(2, -1, 2, 1)), 2, 0);
    ExpectPoint(GetExtendedLinesCrossPoint(Seg(0, 0, 1, 0), Seg(10, -1, 10, 1)), 10, 0);
    EXPECT_THROW(GetExtendedLinesCrossPoint(Seg(0, 0, 1, 0), Seg(0, 1, 1, 1)), TarvolaError);
}

TEST(GeoPrimitives, DeletedStateRoundTripsThroughThePropertyText)
{
    TOLines o = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)});
    o[2].lsDeleted = true;
    SetOlinesDeletedKeepingState(true, o);
    EXPECT_TRUE(o[1].lsDeleted);
    RestoreOlinesDeleted(o);
    EXPECT_FALSE(o[1].lsDeleted);
    EXPECT_TRUE(o[2].lsDeleted);

    TOLines bad = Obj({Seg(0, 0, 1, 0)});
    bad[1].lsDeleted = true;
    Parse(bad[1].lineStr, "LineLsDeleted=", "x");
    RestoreOlinesDeleted(bad);
    EXPECT_TRUE(bad[1].lsDeleted);
}

TEST(GeoPrimitives, KindsAndInitialisation)
{
    TOLines o = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0), Seg(2, 0, 3, 0), Arc(3, 0, 4, 0, 3.5, 0, 5e-7)});
    o[1].LineGroupUseType = 110;
    o[2].LineGroupUseType = 59;
    SetOlinesUseTypeExceptTextAndArrow(7, o);
    EXPECT_EQ(o[1].LineGroupUseType, 110);
    EXPECT_EQ(o[2].LineGroupUseType, 59);
    EXPECT_EQ(o[3].LineGroupUseType, 7);

    o[1].LineGroupUseType = 55;
    o[3].lineStr = "a=1";
    o[3].LineColor = 255;
    TOLines keep = o;
    InitializeOlinesPropertyKeepStake(keep);
    EXPECT_EQ(keep[1].LineGroupUseType, 55);
    InitializeOlinesProperty(o);
    EXPECT_EQ(o[1].LineGroupUseType, 0);
    EXPECT_TRUE(o[3].lineStr.isEmpty());
    EXPECT_EQ(o[3].LineColor, 255);
    EXPECT_EQ(o[4].r, 0);
    EXPECT_EQ(o[4].po.X, 0);
}

TEST(GeoPrimitives, DataRecordsConvertWithTheirDefaults)
{
    TLine l = Arc(1, 2, 3, 4, 5, 6, 7);
    l.LineGroupXh = 9;
    l.pageName = "p";
    TLine a = l;
    ArcDataToLine(LineToArcData(l), a);
    EXPECT_TRUE(a.lsSelected);
    EXPECT_EQ(a.pageName, "p");
    EXPECT_EQ(a.r, 7);
    TLine b = l;
    LineDataToLine(LineToLineData(l), b);
    EXPECT_EQ(b.LineGroupXh, 9);
    EXPECT_TRUE(b.pageName.isEmpty());
    EXPECT_EQ(b.ControlValue, 1);
    EXPECT_EQ(b.r, 0);
}

TEST(GeoPrimitives, BracketSlots)
{
    struct Case
    {
        QString text;
        QString expected;
    };
    for (const Case& c : {Case{"abc<x>def", "abcdef<y>"}, Case{"abc", "abc<y>"}, Case{"ab>cd", "cd<y>"}}) {
        TLine l;
        l.lineStr = c.text;
        SetLineAngleBracketText(l, "y");
        EXPECT_EQ(l.lineStr, c.expected) << c.text.toStdString();
    }
    TLine b;
    for (const auto& [text, expected] : {std::pair{"a{b}c", "b"}, std::pair{"ab}c", "ab"}, std::pair{"a{b", ""}}) {
        b.lineStr = text;
        EXPECT_EQ(GetLineBraceText(b), expected) << text;
    }
    b.lineStr = "k<v>";
    EXPECT_EQ(GetLineAngleBracketText(b), "v");
}

TEST(GeoPrimitives, BracketSlotKeepsTextBeyondTheNumericPart)
{
    // A combined text of 300 characters: the slot goes whole at the end of
    // pageName, no character moves between the two fields.
    TLine l;
    l.lineStr = QString(200, 'a');
    l.pageName = QString(97, 'c');
    SetLineBraceText(l, "b");
    EXPECT_EQ(l.lineStr, QString(200, 'a'));
    EXPECT_EQ(l.pageName, QString(97, 'c') + "{b}");
    EXPECT_EQ(NumericText(l), QString(200, 'a') + QString(97, 'c') + "{b}");

    // lineStr longer than 255 characters: what lies past the 255th stays.
    TLine m;
    m.lineStr = QString(255, 'n') + "TAIL";
    m.pageName = "p<old>";
    SetLineAngleBracketText(m, "new");
    EXPECT_TRUE(m.lineStr.endsWith("TAIL"));
    EXPECT_EQ(m.lineStr.left(255), QString(255, 'n'));
    EXPECT_EQ(m.pageName, "p<new>");
    EXPECT_EQ(GetLineAngleBracketText(m), "new");
}

// Slots written on lines whose texts hold 254 to 2,000 characters: delimited
// entries in lineStr (keys past its 255th character, a number continued in
// pageName), or numeric entries continued in pageName. Every key reads as it
// was written, the slots read as written and each stands whole in one field.
TEST(GeoPrimitives, SlotsOnLongTexts)
{
    const auto whole = [](const TLine& l, const QString& slot) {
        return l.lineStr.contains(slot) || l.pageName.contains(slot);
    };
    for (const int length : {254, 255, 256, 490, 2000}) {
        for (int shift = 0; shift < 10; ++shift) {
            SCOPED_TRACE(QString("%1 %2").arg(length).arg(shift).toStdString());
            // Delimited: the slot in front of the text, as a tendon's name.
            TLine l;
            SetLineAngleBracketText(l, "N0");
            Parse(l.lineStr, "pad=", QString(shift, 'p'));
            int n = 0;
            for (; l.lineStr.size() < length; ++n)
                Parse(l.lineStr, QString("k%1=").arg(n), QString("v%1").arg(n));
            SetLineValue(l, "dyh=", 7);
            // Numeric: keys one after another, continued in pageName.
            TLine m;
            int k = 0;
            for (; NumericText(m).size() < length + shift; ++k)
                SetLineValue(m, QString("x%1=").arg(k), k + 0.5);
            for (const char* name : {"N1", "a much longer tendon name", "N"}) {
                for (TLine* t : {&l, &m}) {
                    SetLineAngleBracketText(*t, name);
                    SetLineBraceText(*t, QString("stage ") + name);
                    EXPECT_EQ(GetLineAngleBracketText(*t), name);
                    EXPECT_EQ(GetLineBraceText(*t), QString("stage ") + name);
                    EXPECT_TRUE(whole(*t, QString("<%1>").arg(name))) << name;
                    EXPECT_TRUE(whole(*t, QString("{stage %1}").arg(name))) << name;
                }
                EXPECT_EQ(GetLineValue(l, "dyh="), 7);
                for (int i = 0; i < n; ++i)
                    ASSERT_EQ(GetString(l.lineStr, QString("k%1=").arg(i)), QString("v%1").arg(i)) << name;
                for (int i = 0; i < k; ++i)
                    ASSERT_EQ(GetLineValue(m, QString("x%1=").arg(i)), i + 0.5) << name;
            }
            // A number written after the slots keeps them readable.
            SetLineValue(l, "dyh=", 8);
            SetLineValue(m, "x0=", 9);
            EXPECT_EQ(GetLineAngleBracketText(l), "N");
            EXPECT_EQ(GetLineAngleBracketText(m), "N");
            EXPECT_EQ(GetLineValue(l, "dyh="), 8);
            EXPECT_EQ(GetLineValue(m, "x0="), 9);
        }
    }
}

TEST(GeoObjects, SmallBuilders)
{
    const TOLines brk = GetLineBreakSymbolOlines(Seg(0, 0, 6, 0), 1.5);
    ASSERT_EQ(High(brk), 5);
    ExpectPoint(GetLineEndPoint(brk[1]), 3, -0.5);
    ExpectPoint(GetLineEndPoint(brk[2]), 1.5, 0);
    ExpectPoint(GetLineEndPoint(brk[3]), 4.5, 0);
    ExpectPoint(GetLineEndPoint(brk[4]), 3, 0.5);
    ExpectPoint(GetLineEndPoint(brk[5]), 6, 0);

    const TLine p = GetLineFromPropertyText("x1=1y1=2x2=3y2=4pox=5poy=6r=7");
    ExpectPoint(GetLineStartPoint(p), 1, 2);
    ExpectPoint(GetLineEndPoint(p), 3, 4);
    ExpectPoint(p.po, 5, 6);
    EXPECT_EQ(p.r, 7);
    EXPECT_TRUE(p.lineStr.isEmpty());

    EXPECT_EQ(GetOlinesStartXSteps(Obj({Seg(1, 0, 2, 0), Seg(4, 0, 5, 0), Seg(3, 0, 2, 0)})),
              (QList<double>{0, 3, -1}));
    const TLine under = MoveLineToOlinesBottomMid(Seg(0, 0, 2, 0), Obj({Seg(10, 5, 20, 8)}));
    ExpectPoint(GetLineStartPoint(under), 14, 5);
}
