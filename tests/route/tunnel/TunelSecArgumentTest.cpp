#include "tunnel/TunelSecArgument.h"
#include "tunnel/ImpTunelSec.h"

#include "LongLineText.h"

#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kDeg = M_PI / 180;

struct P
{
    double x, y;
};

// Area of one half: the polygon crown, vertices..., foot on the axis, closed
// by the axis; plus the circular segments r²/2 (θ − sin θ) of its arcs.
double HalfArea(const QList<P>& chain, const QList<std::pair<double, double>>& arcs)
{
    double s = 0;
    for (qsizetype i = 0; i < chain.size(); ++i) {
        const P& a = chain[i];
        const P& b = chain[(i + 1) % chain.size()];
        s += a.x * b.y - b.x * a.y;
    }
    double area = std::fabs(s) / 2;
    for (const auto& [r, t] : arcs)
        area += r * r / 2 * (t - std::sin(t));
    return area;
}

double ChordAngle(double dx, double dy, double r) { return 2 * std::asin(std::hypot(dx, dy) / (2 * r)); }

// Closed forms of the five templates (crown at the origin, the axis x = 0).
double ClosedFormArea(const QString& name)
{
    const double r1 = 6.65, a1 = 120 * kDeg;
    const P e1{-r1 * std::sin(a1), -r1 + r1 * std::cos(a1)}; // end of the 120° arc
    const double R = 10.6, r = 7.6;
    const P t1{-R * std::sin(45 * kDeg), -R + R * std::cos(45 * kDeg)};
    const P c2{-(R - r) * std::sin(45 * kDeg), -R + (R - r) * std::cos(45 * kDeg)};
    const P t2{c2.x - r * std::sin(105 * kDeg), c2.y + r * std::cos(105 * kDeg)};
    if (name == QStringLiteral("直墙拱"))
        return M_PI * 5.48 * 5.48 / 2 + 2 * 5.48 * 1.99;
    if (name == QStringLiteral("单心圆无仰拱"))
        return 2 * HalfArea({{0, 0}, e1, {0, e1.y}}, {{r1, a1}});
    if (name == QStringLiteral("单心圆设仰拱")) {
        const P v{e1.x + 1.6517, e1.y - 1.1967}, w{0, v.y - 0.4263};
        return 2 * HalfArea({{0, 0}, e1, v, w},
                            {{r1, a1}, {2.5, ChordAngle(1.6517, 1.1967, 2.5)}, {20, ChordAngle(4.1074, 0.4263, 20)}});
    }
    if (name == QStringLiteral("三心圆无仰拱"))
        return 2 * HalfArea({{0, 0}, t1, t2, {0, t2.y}}, {{R, 45 * kDeg}, {r, 60 * kDeg}});
    if (name == QStringLiteral("三心圆折仰拱")) {
        const P v{t2.x + 1.4081, t2.y - 1.6413}, w{0, v.y - 1.6935};
        return 2 * HalfArea({{0, 0}, t1, t2, v, w}, {{R, 45 * kDeg},
                                                     {r, 60 * kDeg},
                                                     {2.5, ChordAngle(1.4081, 1.6413, 2.5)},
                                                     {20, ChordAngle(8.0543, 1.6935, 20)}});
    }
    return -1;
}

TOLines Side(const QString& name, bool right)
{
    const TTunelArgumentReadResult r = ReadArgumentRows(TunelSecTemplateRows(name, right));
    EXPECT_TRUE(r.Error.isEmpty());
    return r.Lines;
}

} // namespace

TEST(TunelSecArgument, TemplatesBuildClosedContoursWithTheirClosedFormAreas)
{
    ASSERT_EQ(TunelSecTemplates().size(), 5);
    for (const TTunelSecTemplate& t : TunelSecTemplates()) {
        SCOPED_TRACE(t.Name.toStdString());
        const TOLines left = Side(t.Name, false), right = Side(t.Name, true);
        ASSERT_EQ(left.size(), right.size());
        const TUserDefPoint crown{100, 50};
        const TOLines c = CreateParametricContourOlines(crown, left, right);
        ASSERT_EQ(c.size(), left.size() + right.size() - 1);
        // Each half is a chain from the crown; both end on the axis at the same point.
        const qsizetype n = left.size() - 1;
        EXPECT_TRUE(c[1].ExtractPoint(0).EqualsTo(crown, 1e-12));
        EXPECT_TRUE(c[n + 1].ExtractPoint(0).EqualsTo(crown, 1e-12));
        for (qsizetype i = 1; i < n; ++i) {
            EXPECT_TRUE(c[i].ExtractPoint(1).EqualsTo(c[i + 1].ExtractPoint(0), 1e-9));
            EXPECT_TRUE(c[n + i].ExtractPoint(1).EqualsTo(c[n + i + 1].ExtractPoint(0), 1e-9));
        }
        EXPECT_NEAR(c[n].ExtractPoint(1).X, crown.X, 1e-4);
        EXPECT_TRUE(c[n].ExtractPoint(1).EqualsTo(c[2 * n].ExtractPoint(1), 1e-4));
        // The outline taken as a contour encloses the closed-form area.
        TTunelSectionProfile p;
        ASSERT_NO_THROW(p.ForceOlinesToProfile(c));
        EXPECT_NEAR(p.Area(), ClosedFormArea(t.Name), 2e-3);
        // The profile keeps the whole outline, not a sliver where the halves meet.
        double around = 0, kept = 0;
        for (qsizetype i = 1; i < c.size(); ++i)
            around += TLineHelper::GetLength(c[i]);
        for (qsizetype i = 1; i < p.ProfileLine().size(); ++i)
            kept += TLineHelper::GetLength(p.ProfileLine()[i]);
        EXPECT_NEAR(kept, around, 1e-3);
        for (qsizetype i = 1; i < c.size(); ++i) {
            EXPECT_EQ(c[i].LineGroupUseType, kTunelParametricKind);
            EXPECT_EQ(c[i].LineColor, 0u);
        }
        EXPECT_TRUE(ParametricContourCrown(c).EqualsTo(crown, 1e-9));
    }
}

TEST(TunelSecArgument, RowTypesAndABadAngleTruncateTheSide)
{
    const TTunelArgumentRows rows = {{"1", "-2", "", ""},      {"1", "-2", "5", ""}, {"", "", "5", "30:30"},
                                     {"1", "", "", ""},        {"", "", "5", "90"},  {"", "", "5", "abc"},
                                     {"3", "4", "", "ignored"}};
    const TTunelArgumentReadResult r = ReadArgumentRows(rows);
    EXPECT_FALSE(r.Error.isEmpty());
    ASSERT_EQ(r.Lines.size(), 6); // rows 1..5, the bad angle and the rest dropped
    EXPECT_EQ(r.Lines[1].tag1, 1);
    EXPECT_EQ(r.Lines[2].tag1, 2);
    EXPECT_EQ(r.Lines[3].tag1, 3);
    EXPECT_NEAR(GetDouble(r.Lines[3].lineStr, QStringLiteral("r="), 0), 5, 1e-12);
    EXPECT_NEAR(GetDouble(r.Lines[3].lineStr, QStringLiteral("a="), 0), 30.5 * kDeg, 1e-12);
    EXPECT_EQ(r.Lines[4].tag1, 0);
    EXPECT_TRUE(r.Lines[4].lineStr.isEmpty());
    EXPECT_EQ(r.Lines[5].tag1, 3);
    EXPECT_EQ(GetString(r.Lines[2].lineStr, QStringLiteral("d=")), QStringLiteral("1.000000000000000"));

    // A negative radius, of an arc by chord or by angle, and an arc by angle
    // of radius 0 stop the side there, naming side, row and value.
    const struct
    {
        TTunelArgumentRow bad;
        const char16_t* error;
    } refused[] = {
        {{"1", "-2", " -5 ", ""}, u"右侧第2行的半径R“-5”不能为负数，请重新输入！"},
        {{"", "", "-5", "30"}, u"右侧第2行的半径R“-5”不能为负数，请重新输入！"},
        {{"", "", "0", "30"}, u"右侧第2行的半径R“0”必须大于0，请重新输入！"},
        // A text that is no number is not taken for an empty cell.
        {{"x", "", "5", "90"}, u"右侧第2行的d“x”不是可用数值，请重新输入！"},
        {{"1", "1e308", "", ""}, u"右侧第2行的h“1e308”不是可用数值，请重新输入！"},
        {{"", "", "5", "abc"}, u"右侧第2行的圆心角a“abc”不是可用的角度，请重新输入！"},
    };
    for (const auto& c : refused) {
        const TTunelArgumentReadResult n =
            ReadArgumentRows({{"1", "-2", "", ""}, c.bad, {"3", "4", "", ""}}, QStringLiteral("右侧"));
        EXPECT_EQ(n.Error, QString::fromUtf16(c.error));
        EXPECT_EQ(n.Lines.size(), 2);
    }
}

TEST(TunelSecArgument, JsonRoundTripKeepsAsymmetricSides)
{
    const TOLines left = ReadArgumentRows({{"", "", "5", "90:15:30"}, {"0", "-2", "", ""}, {"", "", "", ""}}).Lines;
    const TOLines right = ReadArgumentRows({{"", "", "4", "80"}, {"-1.5", "-3", "6", ""}}).Lines;
    const TOLines c = CreateParametricContourOlines({0, 0}, left, right);
    ASSERT_GT(c.size(), 1);
    TTunelArgumentRows l, r;
    ASSERT_TRUE(ParseArgumentJsonText(c[1].pageName, l, r));
    ASSERT_EQ(l.size(), 3);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(l[0], (TTunelArgumentRow{"", "", "5", "90:15:30.00"}));
    EXPECT_EQ(l[1], (TTunelArgumentRow{"0", "-2", "", ""}));
    EXPECT_EQ(l[2], (TTunelArgumentRow{}));
    EXPECT_EQ(r[1], (TTunelArgumentRow{"-1.5", "-3", "6", ""}));
    // Read back, the rows give the same segment lines and the same contour.
    EXPECT_EQ(ReadArgumentRows(l).Lines.size(), left.size());
    const TOLines again = CreateParametricContourOlines({0, 0}, ReadArgumentRows(l).Lines, ReadArgumentRows(r).Lines);
    ASSERT_EQ(again.size(), c.size());
    for (qsizetype i = 1; i < c.size(); ++i)
        EXPECT_TRUE(again[i].ExtractPoint(1).EqualsTo(c[i].ExtractPoint(1), 1e-9)) << i;
    EXPECT_FALSE(ParseArgumentJsonText(QStringLiteral("not json"), l, r));
}

// A value of many digits comes back from the stored table as the number
// typed, and builds the same line again.
TEST(TunelSecArgument, JsonRoundTripKeepsEveryDigit)
{
    for (const char* typed : {"12345678901234.567", "-12000000000000.25", "1.2E13", "0.1", "123456789.123456789"}) {
        const TOLines left = ReadArgumentRows({{typed, "-2", "", ""}}).Lines;
        ASSERT_EQ(left.size(), 2) << typed;
        const QString json = ArgumentJsonText(left, left);
        TTunelArgumentRows l, r;
        ASSERT_TRUE(ParseArgumentJsonText(json, l, r)) << typed;
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(StrToFloat(l[0].d), StrToFloat(QString::fromLatin1(typed))) << typed << " " << l[0].d.toStdString();
        EXPECT_EQ(ReadArgumentRows(l).Lines[1].lineStr, left[1].lineStr) << typed;
    }
}

TEST(TunelSecArgument, MirrorNegatesDAndStopsOnText)
{
    TTunelArgumentRows rows = TunelSecTemplateRows(QStringLiteral("三心圆折仰拱"), false);
    ASSERT_EQ(rows.size(), 4);
    rows[3].d = QStringLiteral("-8");
    const TTunelArgumentRows m = MirrorArgumentRows(rows);
    EXPECT_EQ(m[3].d, QStringLiteral("8"));
    EXPECT_EQ(m[0].d, QString());
    EXPECT_EQ(m[2].r, QStringLiteral("2.5"));
    EXPECT_EQ(TunelSecTemplateRows(QStringLiteral("直墙拱"), true)[1].d, QStringLiteral("0"));
    EXPECT_EQ(TunelSecTemplateRows(QStringLiteral("直墙拱"), true)[2].d, QStringLiteral("-5.48"));
    rows[1].d = QStringLiteral("abc");
    EXPECT_THROW(MirrorArgumentRows(rows), EConvertError);
}

// A parametric contour keeps its grids as JSON in the pageName of line 1:
// numbers written to that line (numeric texts of 254 to 2,000 characters)
// read back as written and leave the JSON whole, so that the grids read from
// it are the ones stored, and the crown stays where it was.
TEST(TunelSecArgument, NumericWritesLeaveTheContourJsonWhole)
{
    TTunelArgumentRows rows;
    for (int i = 0; i < 40; ++i)
        rows.append({QString::number(0.5 + i / 64.0), "-0.25", "", ""});
    const TOLines side = ReadArgumentRows(rows).Lines;
    const TOLines c = CreateParametricContourOlines({10, 20}, side, side);
    ASSERT_GT(c.size(), 1);
    const QString json = c[1].pageName;
    ASSERT_GT(json.size(), 1000);
    const TUserDefPoint crown = ParametricContourCrown(c);
    for (const int length : kLongTextLengths) {
        SCOPED_TRACE(length);
        TOLines o = c;
        int n = 0;
        for (; NumericText(o[1]).size() < length; ++n)
            SetLineValue(o[1], QStringLiteral("x%1=").arg(n), n + 0.5);
        SetLineValue(o[1], QStringLiteral("x0="), 7);
        EXPECT_EQ(o[1].pageName, json);
        TTunelArgumentRows l, r;
        ASSERT_TRUE(ParseArgumentJsonText(o[1].pageName, l, r));
        EXPECT_EQ(l, rows);
        EXPECT_EQ(r, rows);
        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("x0=")), 7);
        for (int i = 1; i < n; ++i)
            ASSERT_EQ(GetLineValue(o[1], QStringLiteral("x%1=").arg(i)), i + 0.5) << i;
        EXPECT_TRUE(ParametricContourCrown(o).EqualsTo(crown, 1e-12));
    }
}
