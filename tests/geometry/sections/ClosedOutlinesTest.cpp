#include "../GeoTestSupport.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A closed polygon through the points, in the given order.
TOLines Poly(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o;
    for (qsizetype i = 0; i < p.size(); ++i)
        AppendLineToOlinesKeepZero(o, Seg(p[i].X, p[i].Y, p[(i + 1) % p.size()].X, p[(i + 1) % p.size()].Y));
    return o;
}

TOLines Rect(double x0, double y0, double x1, double y1) { return Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }

TOLines Reversed(const TOLines& o)
{
    TOLines r;
    for (qsizetype i = o.size() - 1; i >= 1; --i)
        AppendLineToOlinesKeepZero(r, GetReverseLine(o[i]));
    return r;
}

TOLines Join(const TOLines& a, const TOLines& b)
{
    TOLines o = a;
    for (qsizetype i = 1; i < b.size(); ++i)
        o.append(b[i]);
    return o;
}

// Properties about the centroid and the total area, as closed forms give them.
struct TExpected
{
    double area, yc, xc, Iyc, Ixc;
};

void ExpectRel(double got, double want, const char* what)
{
    EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::fabs(want))) << what;
}

void ExpectProps(const TAiyixycxc& p, const TExpected& e)
{
    ExpectRel(p.area, e.area, "area");
    ExpectRel(p.areax0, e.area, "areax0");
    ExpectRel(p.yc, e.yc, "yc");
    ExpectRel(p.xc, e.xc, "xc");
    ExpectRel(p.Iyc, e.Iyc, "Iyc");
    ExpectRel(p.Ixc, e.Ixc, "Ixc");
    ExpectRel(p.Iy0, e.Iyc + e.area * e.yc * e.yc, "Iy0");
    ExpectRel(p.Ix0, e.Ixc + e.area * e.xc * e.xc, "Ix0");
}

TAiyixycxc SetProps(const TOLines& outline)
{
    TOLinesSet loops = GetOlinesClosedLoops(outline);
    const TOlinesLimit b = GetOlinesLimit(outline);
    return GetOlinesSetAiyixycxc(loops, b.MinX, b.MinY);
}

// Regular n-gon of circumradius R about c, first corner at angle a0.
TOLines RegularPolygon(int n, double R, TUserDefPoint c, double a0)
{
    TOLines o;
    for (int i = 0; i < n; ++i) {
        const double t0 = a0 + 2 * kPi * i / n, t1 = a0 + 2 * kPi * (i + 1) / n;
        AppendLineToOlinesKeepZero(
            o, Seg(c.X + R * std::cos(t0), c.Y + R * std::sin(t0), c.X + R * std::cos(t1), c.Y + R * std::sin(t1)));
    }
    return o;
}
} // namespace

TEST(ClosedOutlines, RectangleBothWaysRound)
{
    const TOLines r = Rect(0, 0, 2, 3);
    for (const TOLines& loop : {r, Reversed(r)}) {
        const TAiyixycxc p = GetClosedOlinesAiyixycxc(loop, 0, 0);
        ExpectProps(p, {6, 1.5, 1, 4.5, 2});
        ExpectRel(p.Iy0, 18, "Iy0");
        ExpectRel(p.Ix0, 8, "Ix0");
        ExpectRel(std::fabs(p.areaMomentY0), 9, "first moment about y0");
    }
}

TEST(ClosedOutlines, CirclesMatchTheShapeDrawn)
{
    // One full circle: the closed form of the Part.
    TOLines one;
    AppendLineToOlinesKeepZero(one, CreateCircleLine({5, 5}, 1));
    const TAiyixycxc c = GetClosedOlinesAiyixycxc(one, 4, 4);
    ExpectProps(c, {kPi, 1, 1, kPi / 4, kPi / 4});
    ExpectRel(c.Iy0, 5 * kPi / 4, "Iy0");

    // Two half circles and four clockwise quarter arcs: the true circle, not
    // a polygon of chords.
    const double R = 2;
    const TOLines halves = Obj({Arc(3, 5, 3, 1, 3, 3, R), Arc(3, 1, 3, 5, 3, 3, R)});
    const TOLines quarters = Obj(
        {Arc(5, 3, 3, 1, 3, 3, -R), Arc(3, 1, 1, 3, 3, 3, -R), Arc(1, 3, 3, 5, 3, 3, -R), Arc(3, 5, 5, 3, 3, 3, -R)});
    const double I = kPi * R * R * R * R / 4;
    ExpectProps(GetClosedOlinesAiyixycxc(halves, 1, 1), {kPi * R * R, 2, 2, I, I});
    ExpectProps(GetClosedOlinesAiyixycxc(quarters, 1, 1), {kPi * R * R, 2, 2, I, I});

    // A circle drawn as a regular 24-gon: the polygon's own closed form.
    const int n = 24;
    const double a = 2 * kPi / n;
    const TOLines gon = RegularPolygon(n, R, {10, 7}, 0.3);
    const TAiyixycxc g = SetProps(gon);
    const TOlinesLimit b = GetOlinesLimit(gon);
    const double Ig = n * std::pow(R, 4) * std::sin(a) * (2 + std::cos(a)) / 24;
    ExpectProps(g, {n * R * R * std::sin(a) / 2, 7 - b.MinY, 10 - b.MinX, Ig, Ig});
}

TEST(ClosedOutlines, LinesAndAnArcTogether)
{
    // A 2 x 1 rectangle under a half circle of radius 1: the closed forms of
    // the two parts joined by the parallel-axis rule.
    const TOLines d = Obj({Seg(0, 0, 2, 0), Seg(2, 0, 2, 1), Arc(2, 1, 0, 1, 1, 1, 1), Seg(0, 1, 0, 0)});
    const double area = 2 + kPi / 2, yHalf = 1 + 4 / (3 * kPi);
    const double yc = (2 * 0.5 + kPi / 2 * yHalf) / area;
    const double Iyc =
        2.0 / 12 + 2 * (yc - 0.5) * (yc - 0.5) + (kPi / 8 - 8 / (9 * kPi)) + kPi / 2 * (yHalf - yc) * (yHalf - yc);
    for (const TOLines& loop : {d, Reversed(d)})
        ExpectProps(GetClosedOlinesAiyixycxc(loop, 0, 0), {area, yc, 1, Iyc, 8.0 / 12 + kPi / 8});
}

TEST(ClosedOutlines, ISectionBoxWithHoleAndAngle)
{
    // I-section: flanges 0.4 x 0.02, web 0.56 x 0.012, overall height 0.6.
    const double bf = 0.4, tf = 0.02, tw = 0.012, h = 0.6, hw = h - 2 * tf, x1 = (bf - tw) / 2, x2 = x1 + tw;
    const TOLines iSec = Poly({{0, 0},
                               {bf, 0},
                               {bf, tf},
                               {x2, tf},
                               {x2, h - tf},
                               {bf, h - tf},
                               {bf, h},
                               {0, h},
                               {0, h - tf},
                               {x1, h - tf},
                               {x1, tf},
                               {0, tf}});
    ExpectProps(SetProps(iSec),
                {2 * bf * tf + hw * tw, h / 2, bf / 2, bf * h * h * h / 12 - (bf - tw) * hw * hw * hw / 12,
                 2 * tf * bf * bf * bf / 12 + hw * tw * tw * tw / 12});

    // Box 3 x 2 with an off-centre hole 1 x 0.5 at (0.5, 0.5); the hole given first.
    const TOLines box = Join(Rect(0.5, 0.5, 1.5, 1.0), Rect(0, 0, 3, 2));
    const double A = 6 - 0.5, yc = (6 * 1 - 0.5 * 0.75) / A, xc = (6 * 1.5 - 0.5 * 1.0) / A;
    const double Iyc = 3 * 8.0 / 12 + 6 * (1 - yc) * (1 - yc) - (1 * 0.125 / 12 + 0.5 * (0.75 - yc) * (0.75 - yc));
    const double Ixc = 2 * 27.0 / 12 + 6 * (1.5 - xc) * (1.5 - xc) - (0.5 * 1.0 / 12 + 0.5 * (1 - xc) * (1 - xc));
    ExpectProps(SetProps(box), {A, yc, xc, Iyc, Ixc});

    // Unequal angle 0.1 x 0.08 x 0.01: two rectangles.
    const double a = 0.1, bl = 0.08, t = 0.01;
    const TOLines angle = Poly({{0, 0}, {a, 0}, {a, t}, {t, t}, {t, bl}, {0, bl}});
    const double A1 = a * t, A2 = t * (bl - t), AL = A1 + A2;
    const double ycL = (A1 * t / 2 + A2 * (t + (bl - t) / 2)) / AL, xcL = (A1 * a / 2 + A2 * t / 2) / AL;
    const double IycL = a * t * t * t / 12 + A1 * std::pow(t / 2 - ycL, 2) + t * std::pow(bl - t, 3) / 12 +
                        A2 * std::pow(t + (bl - t) / 2 - ycL, 2);
    const double IxcL =
        t * a * a * a / 12 + A1 * std::pow(a / 2 - xcL, 2) + (bl - t) * t * t * t / 12 + A2 * std::pow(t / 2 - xcL, 2);
    ExpectProps(SetProps(angle), {AL, ycL, xcL, IycL, IxcL});
}

TEST(ClosedOutlines, HolesAreReorderedAndMarked)
{
    // The 4 x 4 square with a centred 2 x 2 hole, the hole given first.
    TOLinesSet loops{TOLines(), Rect(1, 1, 3, 3), Rect(0, 0, 4, 4)};
    const TAiyixycxc p = GetOlinesSetAiyixycxc(loops, 0, 0);
    EXPECT_DOUBLE_EQ(p.area, 12);
    EXPECT_DOUBLE_EQ(p.yc, 2);
    EXPECT_NEAR(p.Iyc, 20, 1e-12);
    ASSERT_EQ(loops.size(), 3);
    EXPECT_EQ(GetOlinesLimit(loops[1]).MaxX, 4); // the outer square first
    EXPECT_EQ(GetLineValue(loops[1][1], QStringLiteral("SN=")), 2);
    for (qsizetype i = 1; i < loops[2].size(); ++i)
        EXPECT_EQ(GetLineValue(loops[2][i], QStringLiteral("NS=")), 1); // its place in the given set

    // Loops of no area: a zero record, the set as it was.
    TOLinesSet flat{TOLines(), Obj({Seg(0, 0, 1, 0), Seg(1, 0, 0, 0)})};
    const TOLinesSet before = flat;
    EXPECT_EQ(GetOlinesSetAiyixycxc(flat, 0, 0).area, 0);
    EXPECT_EQ(flat.size(), before.size());
    EXPECT_TRUE(GetLineValue(flat[1][1], QStringLiteral("SN=")) == 0);
}

TEST(ClosedOutlines, SectionObjectOfAnOutline)
{
    MessageRecorder messages;
    // A box section: outer 2 x 1, a 1.6 x 0.6 hole at (0.2, 0.2); marked lines.
    TOLines outline = Join(Rect(0, 0, 2, 1), Rect(0.2, 0.2, 1.8, 0.8));
    for (qsizetype i = 1; i < outline.size(); ++i) {
        outline[i].LineGroupUseType = 31;
        outline[i].lineStr = QStringLiteral("keep=1;");
    }
    const TOLines original = outline;
    const TOLines sec = CreateSectionOlinesFromOutline(outline, true);
    ASSERT_EQ(sec.size(), 9);
    // The caller's outline is neither stripped nor flagged.
    ASSERT_EQ(outline.size(), original.size());
    for (qsizetype i = 1; i < outline.size(); ++i) {
        EXPECT_EQ(outline[i].LineGroupUseType, 31);
        EXPECT_EQ(outline[i].lineStr, original[i].lineStr);
        EXPECT_FALSE(outline[i].lsDeleted);
    }
    EXPECT_EQ(sec[1].LineGroupUseType, kSectionKind);
    EXPECT_EQ(sec[8].LineColor, kSectionColor);
    const TSectionData d = GetSectionDataOfSecOlines(sec);
    EXPECT_NEAR(d.Area, 2 - 0.96, 1e-8);
    EXPECT_NEAR(d.Iyc, 2.0 / 12 - 1.6 * 0.216 / 12, 1e-10);
    EXPECT_NEAR(d.Ixc, 8.0 / 12 - 0.6 * 4.096 / 12, 1e-10);
    EXPECT_EQ(GetLineValue(sec[1], QStringLiteral("U=")), 1000);
    EXPECT_DOUBLE_EQ(d.secYs, 0.5);
    EXPECT_DOUBLE_EQ(d.secYx, 0.5);
    EXPECT_DOUBLE_EQ(d.xc, 1);
    EXPECT_DOUBLE_EQ(d.TopWidth, 2);
    EXPECT_DOUBLE_EQ(d.BtmWith, 2);
    EXPECT_TRUE(messages.entries().isEmpty());

    // A lone circle becomes two half circles of the same area.
    TOLines circle;
    AppendLineToOlinesKeepZero(circle, CreateCircleLine({0, 0}, 0.5));
    const TOLines round = CreateSectionOlinesFromOutline(circle, true);
    ASSERT_EQ(round.size(), 3);
    EXPECT_NEAR(GetSectionDataOfSecOlines(round).Area, kPi / 4, 1e-8);
    EXPECT_NEAR(GetClosedOlinesArea(round), kPi / 4, 1e-12);
}

TEST(ClosedOutlines, OutlinesThatAreNoSection)
{
    const TOLines gap = Obj({Seg(0, 0, 2, 0), Seg(2, 0, 2, 1), Seg(2, 1, 0, 1), Seg(0, 1, 0, 0.1)});
    const TOLines sideBySide = Join(Rect(0, 0, 1, 1), Rect(2, 0, 3, 1));
    const QString notClosed = QStringLiteral("不符合截面条件（截面轮廓线的线段端点要求首位相连），操作失败");
    struct Case
    {
        const char* name;
        TOLines outline;
        bool raise;
        QString thrown;
    };
    const Case cases[] = {
        {"open outline, raise flag set", gap, true, QString()},
        {"open outline", gap, false, QString()},
        {"loops side by side, raise flag set", sideBySide, true, notClosed},
        {"loops side by side", sideBySide, false, QString()},
        {"empty outline", TOLines(), true, QString()},
    };
    for (const Case& c : cases) {
        TOLines result{TLine{}};
        EXPECT_EQ(ThrownMessage([&] { result = CreateSectionOlinesFromOutline(c.outline, c.raise); }), c.thrown)
            << c.name;
        if (c.thrown.isEmpty()) {
            EXPECT_TRUE(result.isEmpty()) << c.name;
        }
    }

    EXPECT_TRUE(GetOlinesClosedLoops(gap).isEmpty());
    EXPECT_FALSE(IsSingleClosedOlines(gap));
    EXPECT_TRUE(IsSingleClosedOlines(Rect(0, 0, 1, 1)));
    {
        TCalcWarnings warnings;
        EXPECT_TRUE(GetSectionClosedLoops(gap).isEmpty());
        ASSERT_EQ(warnings.Texts().size(), 1);
        EXPECT_TRUE(warnings.Texts()[0].startsWith(notClosed));
    }
    EXPECT_EQ(GetArrangedClosedOlinesArea(gap), 0);
    EXPECT_NEAR(GetArrangedClosedOlinesArea(Rect(0, 0, 2, 3)), 6, 1e-12);

    // A loop that does not close stops with its message instead of going on.
    const TOLines threeSides = Obj({Seg(0, 0, 2, 0), Seg(2, 0, 2, 1), Seg(2, 1, 0, 1)});
    EXPECT_TRUE(
        ThrownMessage([&] { GetClosedOlinesAiyixycxc(threeSides, -1, -1); }).startsWith(QStringLiteral("计算有问题")));
}

TEST(ClosedOutlines, WideSectionAsksBeforeGoingOn)
{
    const TOLines wide = Rect(0, 0, 120, 2);
    const QString question =
        QStringLiteral("截面宽度大于100米,尺寸单位可能不是米，Tarvola要尺寸单位为米，确认需要继续吗？");
    // Asked through the caller's scope: here the message box, as a command asks.
    const TCalcQuestions ask([](const QString& text, unsigned short flags, const QString& caption) {
        return ShowMessageBox(text, flags, caption);
    });
    for (bool raise : {false, true}) {
        MessageRecorder messages;
        messages.queueAnswer(IDNO);
        EXPECT_TRUE(CreateSectionOlinesFromOutline(wide, raise).isEmpty());
        ASSERT_EQ(messages.entries().size(), 1);
        EXPECT_EQ(messages.lastText(), question);
        EXPECT_TRUE(messages.entries()[0].flags & MB_YESNO);

        messages.clear();
        messages.queueAnswer(IDYES);
        const TOLines sec = CreateSectionOlinesFromOutline(wide, raise);
        ASSERT_EQ(sec.size(), 5);
        EXPECT_NEAR(GetSectionDataOfSecOlines(sec).Area, 240, 1e-6);
    }
}

TEST(ClosedOutlines, NestingLargestFirstAndDoubleCells)
{
    EXPECT_FALSE(IsOlinesSetNestedInLargest(TOLinesSet{}));
    EXPECT_TRUE(IsOlinesSetNestedInLargest({TOLines(), Rect(1, 1, 2, 2), Rect(0, 0, 4, 4), Rect(3, 3, 4, 4)}));
    EXPECT_FALSE(IsOlinesSetNestedInLargest({TOLines(), Rect(0, 0, 1, 1), Rect(2, 0, 3, 1)}));

    MessageRecorder messages;
    auto withArea = [](TOLines o, double a) {
        SetLineValue(o[1], QStringLiteral("area="), a);
        return o;
    };
    const TOLinesSet outlines{TOLines(), withArea(Rect(0, 0, 1, 1), 0), withArea(Rect(0, 0, 1, 2), 2),
                              withArea(Rect(0, 0, 1, 5), 5), withArea(Rect(0, 0, 5, 1), 5)};
    const TOLinesSet ordered = GetOlinesSetWithLargestAreaFirst(outlines);
    ASSERT_EQ(ordered.size(), 5);
    EXPECT_EQ(ordered[1][1].LineGroupUseType, kSectionKind);
    EXPECT_NEAR(GetSectionDataOfSecOlines(ordered[1]).Area, 5, 1e-9);
    EXPECT_EQ(GetOlinesLimit(ordered[1]).MaxY, 5); // the first of the two largest
    EXPECT_EQ(GetOlinesLimit(ordered[4]).MaxX, 5);
    const TOLinesSet none{TOLines(), withArea(Rect(0, 0, 1, 1), 0)};
    EXPECT_EQ(GetOlinesSetWithLargestAreaFirst(none).size(), 2);
    EXPECT_NE(GetOlinesSetWithLargestAreaFirst(none)[1][1].LineGroupUseType, kSectionKind);

    // Two triangles meeting in one point: split there, upper part first.
    const TOLines eight = Join(Poly({{0, 2}, {2, 2}, {1, 1}}), Poly({{1, 1}, {2, 0}, {0, 0}}));
    const TOLinesSet cells = SplitDoubleCellSectionOlines(eight);
    ASSERT_EQ(cells.size(), 3);
    EXPECT_NEAR(GetSectionDataOfSecOlines(cells[1]).Area, 1, 1e-9);
    EXPECT_EQ(GetOlinesLimit(cells[1]).MinY, 1);
    EXPECT_EQ(GetOlinesLimit(cells[2]).MaxY, 1);
    EXPECT_TRUE(SplitDoubleCellSectionOlines(Rect(0, 0, 1, 1)).isEmpty());
}
