#include "../GeoTestSupport.h"
#include "objects/GeoEquality.h"
#include "place/CadImport.h"
#include "cad/DxfReader.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
TCadEntity Polyline(QList<double> xy, bool closed)
{
    TCadEntity e;
    e.EntityName = QStringLiteral("AcDbPolyline");
    e.Coordinates = std::move(xy);
    e.Closed = closed;
    return e;
}

TCadEntity ArcEntity(TUserDefPoint s, TUserDefPoint e, TUserDefPoint c, double r, double length, bool clockwise)
{
    TCadEntity a;
    a.EntityName = QStringLiteral("AcDbArc");
    a.StartPoint = s;
    a.EndPoint = e;
    a.Center = c;
    a.Radius = r;
    a.ArcLength = length;
    a.Clockwise = clockwise;
    return a;
}

TCadEntity Text(const char* name, TUserDefPoint p, double h)
{
    TCadEntity t;
    t.EntityName = QString::fromLatin1(name);
    t.InsertionPoint = p;
    t.Height = h;
    t.TextString = QStringLiteral("说明");
    return t;
}

int Kind(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : -1; }

bool SameSet(const TOLinesSet& a, const TOLinesSet& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 1; i < a.size(); ++i)
        if (!IsGeometricSameOlines(a[i], b[i]))
            return false;
    return true;
}
} // namespace

TEST(CadImport, EachEntityBecomesAnObjectOfItsKind)
{
    const double pi = std::numbers::pi;
    // The rectangle and the rhombus as closed polylines, an open polyline.
    const TOLines rect = CadEntityToOlines(Polyline({0, 0, 40, 0, 40, 20, 0, 20}, true));
    ASSERT_EQ(rect.size(), 5);
    EXPECT_EQ(Kind(rect), kRectangleKind);
    EXPECT_EQ(GetLineValue(rect[1], QStringLiteral("isRoad=")), 0);
    const TOLines rhombus = CadEntityToOlines(Polyline({0, -10, 10, 0, 0, 10, -10, 0}, true));
    ASSERT_EQ(rhombus.size(), 5);
    for (qsizetype i = 1; i < rhombus.size(); ++i)
        EXPECT_EQ(rhombus[i].LineGroupUseType, kPolyLineKind);
    EXPECT_EQ(GetLineValue(rhombus[1], QStringLiteral("isRoad=")), 1);
    EXPECT_EQ(CadEntityToOlines(Polyline({0, 0, 40, 0, 40, 20, 0, 20}, false)).size(), 4);

    // Arcs: the turning sense decides the sign of the radius, for a clockwise
    // half circle as well (whose length equals that of the other half).
    const TOLines ccw = CadEntityToOlines(ArcEntity({5, 0}, {0, 5}, {0, 0}, 5, 2.5 * pi, false));
    ASSERT_EQ(ccw.size(), 2);
    EXPECT_EQ(Kind(ccw), kArcKind);
    EXPECT_DOUBLE_EQ(ccw[1].r, 5);
    const TOLines cw = CadEntityToOlines(ArcEntity({-5, 0}, {0, 5}, {0, 0}, 5, 2.5 * pi, true));
    EXPECT_DOUBLE_EQ(cw[1].r, -5);
    const TOLines half = CadEntityToOlines(ArcEntity({5, 0}, {-5, 0}, {0, 0}, 5, 5 * pi, true));
    EXPECT_DOUBLE_EQ(half[1].r, -5);
    EXPECT_TRUE(CadEntityToOlines(ArcEntity({5, 0}, {5, 0}, {0, 0}, 5, 0, false)).isEmpty());

    TCadEntity circle;
    circle.EntityName = QStringLiteral("AcDbCircle");
    circle.Center = {3, 4};
    circle.Radius = 2;
    const TOLines c = CadEntityToOlines(circle);
    ASSERT_EQ(c.size(), 2);
    EXPECT_EQ(Kind(c), kCircleKind);
    EXPECT_TRUE(c[1].IsCircle());
    // Both ends on the circle, right of the centre, as every circle of the
    // system has them: the imported circle is the same line as one drawn.
    EXPECT_DOUBLE_EQ(c[1].Points[0].X, 5);
    EXPECT_DOUBLE_EQ(c[1].Points[0].Y, 4);
    EXPECT_DOUBLE_EQ(c[1].Points[1].X, 5);
    EXPECT_DOUBLE_EQ(c[1].Points[1].Y, 4);
    EXPECT_TRUE(IsGeometricSameLine(c[1], CreateCircleLine({3, 4}, 2)));

    // Texts: a multi-line text's insertion point is its top, so it moves up by the height.
    const TOLines text = CadEntityToOlines(Text("AcDbText", {10, 20}, 3));
    const TOLines mtext = CadEntityToOlines(Text("AcDbMText", {10, 20}, 3));
    ASSERT_EQ(text.size(), 3);
    ASSERT_EQ(mtext.size(), 3);
    EXPECT_EQ(Kind(text), kTextKind);
    EXPECT_EQ(Kind(mtext), kTextKind);
    EXPECT_EQ(text[1].pageName, QStringLiteral("说明"));
    EXPECT_DOUBLE_EQ(text[1].Points[0].Y, 20);
    EXPECT_DOUBLE_EQ(mtext[1].Points[0].Y, 23);

    TCadEntity other;
    other.EntityName = QStringLiteral("AcDbSpline");
    EXPECT_EQ(CadEntitiesToOlinesSet({other, circle}).size(), 2);
}

// A polyline drawn with arc segments arrives with those arcs, read from the
// drawing file: a bulge of tan(22.5°) turns a quarter circle counter-clockwise,
// -1 a clockwise half circle; the closing segment keeps its own bulge.
TEST(CadImport, PolylineArcsComeInAsArcs)
{
    const QByteArray dxf = "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n3\n70\n1\n"
                           "10\n1\n20\n0\n42\n0.41421356237309503\n"
                           "10\n0\n20\n1\n"
                           "10\n0\n20\n3\n42\n-1\n0\nENDSEC\n0\nEOF\n";
    const TOLinesSet set = CadEntitiesToOlinesSet(ReadDxfEntities(dxf));
    ASSERT_EQ(set.size(), 2);
    const TOLines& o = set[1];
    ASSERT_EQ(o.size(), 4);
    const double pi = std::numbers::pi;
    // (1,0) to (0,1) about the origin, radius 1, length π/2.
    EXPECT_NEAR(o[1].po.X, 0, 1e-12);
    EXPECT_NEAR(o[1].po.Y, 0, 1e-12);
    EXPECT_NEAR(o[1].r, 1, 1e-12);
    EXPECT_NEAR(GetLineLength(o[1]), pi / 2, 1e-12);
    EXPECT_EQ(o[2].r, 0); // (0,1) to (0,3) straight
    // (0,3) back to (1,0), clockwise half circle: centre the chord's middle,
    // radius half the chord √10.
    EXPECT_NEAR(o[3].po.X, 0.5, 1e-12);
    EXPECT_NEAR(o[3].po.Y, 1.5, 1e-12);
    EXPECT_NEAR(o[3].r, -std::sqrt(10.0) / 2, 1e-12);
    EXPECT_NEAR(GetLineLength(o[3]), pi * std::sqrt(10.0) / 2, 1e-9);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, kPolyLineKind);
    // Without bulges the segments stay straight.
    const TOLines plain = CadEntityToOlines(Polyline({1, 0, 0, 1, 0, 3}, true));
    ASSERT_EQ(plain.size(), 4);
    for (qsizetype i = 1; i < plain.size(); ++i)
        EXPECT_EQ(plain[i].r, 0);
}

TEST(CadImport, TheSelectedObjectDecidesWhereTheImportGoes)
{
    MessageRecorder rec;
    // The command asks its questions in a Yes/No box; here the recorder answers.
    const auto ask = [](const QString& question) {
        return ShowMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    TOLinesSet imported{TOLines{}, Obj({Seg(100, 100, 140, 100), Seg(140, 100, 140, 80), Seg(140, 80, 100, 80),
                                        Seg(100, 80, 100, 100)})};
    bool replaced = true;
    EXPECT_TRUE(SameSet(PlaceImportedOlinesSet(imported, TOLines(), replaced, ask), imported));
    EXPECT_FALSE(replaced);

    TOLines arrow = Obj({Seg(0, 0, 7, 9)});
    arrow[1].LineGroupUseType = kArrowKind;
    rec.queueAnswer(IDNO);
    EXPECT_TRUE(SameSet(PlaceImportedOlinesSet(imported, arrow, replaced, ask), imported));
    EXPECT_EQ(rec.lastText(), QStringLiteral("是否导入到箭头指定位置？"));
    rec.queueAnswer(IDYES);
    const TOLinesSet moved = PlaceImportedOlinesSet(imported, arrow, replaced, ask);
    ASSERT_EQ(moved.size(), 2);
    EXPECT_FALSE(replaced);
    EXPECT_DOUBLE_EQ(moved[1][1].Points[0].X, 7); // the top-left corner on the arrow's end
    EXPECT_DOUBLE_EQ(moved[1][1].Points[0].Y, 9);

    // A section object as target: the outline becomes a section in its place.
    TOLines section = Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, -5), Seg(10, -5, 0, -5), Seg(0, -5, 0, 0)});
    for (qsizetype i = 1; i < section.size(); ++i)
        section[i].LineGroupUseType = 153;
    rec.queueAnswer(IDYES);
    const TOLinesSet converted = PlaceImportedOlinesSet(imported, section, replaced, ask);
    EXPECT_TRUE(replaced);
    ASSERT_EQ(converted.size(), 2);
    EXPECT_EQ(Kind(converted[1]), 153);
    const TUserDefPoint top = GetOlinesTopMidPoint(converted[1]);
    EXPECT_NEAR(top.X, 5, 1e-9);
    EXPECT_NEAR(top.Y, 0, 1e-9);

    // An open outline makes no section: the import is added as drawn and the
    // target stays.
    const TOLinesSet open{TOLines{}, Obj({Seg(0, 0, 10, 0), Seg(10, 0, 10, 10)})};
    rec.queueAnswer(IDYES);
    EXPECT_TRUE(SameSet(PlaceImportedOlinesSet(open, section, replaced, ask), open));
    EXPECT_FALSE(replaced);
}
