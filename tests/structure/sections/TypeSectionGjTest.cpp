// The rebar layout of a typical section I: the web rows and their stirrups,
// hook and anchor lengths, end sections and plain cells, the flange rows,
// the dimensions, and what the layout refuses.
#include "sections/TypeSectionGj.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "objects/GeoPrimitives.h"
#include "records/TarvolaError.h"
#include "sections/GjDots.h"
#include "sections/TypeBoxSection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The dialog's two-cell type I without flange root (8 outline lines), top-left at (0, 0).
TOLines TypeI(double cells = 2, bool haunches = true)
{
    TTypeSecIParams p = DefaultTypeSecIParams();
    p[14] = cells;
    p[15] = 0;
    if (!haunches)
        p[7] = p[8] = p[9] = p[10] = 0;
    TOLines s;
    CreateTypeSectionOLines1(p, {0, 0}, s);
    SetLineValue(s[1], QStringLiteral("typeSec="), 1);
    return s;
}

TTypeSecGjLayout Lay(const TOLines& s, const TTypeSecGjData& d = DefaultTypeSecGjData())
{
    return LayOutTypeSectionGj(MeasuringCanvas(), s, d, 0.12);
}

QString Name(const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); }

QList<TOLines> Of(const TTypeSecGjLayout& l, const QString& name, int kind)
{
    QList<TOLines> r;
    for (qsizetype i = 1; i < l.bars.size(); ++i)
        if (Name(l.bars[i]) == name && l.bars[i][1].LineGroupUseType == kind)
            r.append(l.bars[i]);
    return r;
}

QList<TUserDefPoint> Centres(const QList<TOLines>& dots, double x0 = -1e9, double x1 = 1e9)
{
    QList<TUserDefPoint> c;
    for (const TOLines& d : dots)
        if (d[1].po.X > x0 && d[1].po.X < x1)
            c.append(d[1].po);
    return c;
}

struct TBox
{
    double x0, y0, x1, y1;
};
TBox Box(const TOLines& o)
{
    TBox b{1e9, 1e9, -1e9, -1e9};
    for (qsizetype i = 1; i < o.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(o[i]), GetLineEndPoint(o[i])}) {
            b.x0 = std::min(b.x0, p.X);
            b.y0 = std::min(b.y0, p.Y);
            b.x1 = std::max(b.x1, p.X);
            b.y1 = std::max(b.y1, p.Y);
        }
    return b;
}
bool Inside(const TUserDefPoint& p, const TBox& b) { return p.X > b.x0 && p.X < b.x1 && p.Y > b.y0 && p.Y < b.y1; }

// The web faces of the default section: web 1 from 2.5 to 3.1, web 2 from
// 6.7 to 7.3, web 3 from 10.9 to 11.5.
constexpr double kWebs[3][2] = {{2.5, 3.1}, {6.7, 7.3}, {10.9, 11.5}};

} // namespace

TEST(TypeSectionGj, WebRowsAndStirrupsFollowTheBarCount)
{
    struct Case
    {
        int count;
        int dots;
        QList<std::pair<int, int>> stirrups; // (N1 dot, N4 dot) wrapped; empty: the full stirrup
    };
    const QList<Case> cases{{3, 4, {}},
                            {5, 6, {{1, 4}, {3, 6}}},
                            {4, 5, {{1, 3}, {3, 5}}},
                            {6, 7, {{1, 3}, {3, 5}, {5, 7}}},
                            // Beyond the counts the pairs are given for, the same overlapping pairs.
                            {7, 8, {{1, 4}, {3, 6}, {5, 8}}},
                            {10, 11, {{1, 3}, {3, 5}, {5, 7}, {7, 9}, {9, 11}}}};
    const TOLines s = TypeI();
    for (const Case& c : cases) {
        TTypeSecGjData d = DefaultTypeSecGjData();
        d.webGjCount = c.count;
        const TTypeSecGjLayout l = Lay(s, d);
        const QList<TOLines> n1 = Of(l, QStringLiteral("N1"), kGjDotKind), n4 = Of(l, QStringLiteral("N4"), kGjDotKind);
        const QList<TOLines> st = Of(l, QStringLiteral("N15"), kTendonKind);
        const qsizetype perWeb = c.stirrups.isEmpty() ? 1 : c.stirrups.size();
        ASSERT_EQ(st.size(), 3 * perWeb) << c.count;
        for (int w = 0; w < 3; ++w) {
            const QList<TUserDefPoint> top = Centres(n1, kWebs[w][0], kWebs[w][1]);
            const QList<TUserDefPoint> bottom = Centres(n4, kWebs[w][0], kWebs[w][1]);
            ASSERT_EQ(top.size(), c.dots) << c.count;
            ASSERT_EQ(bottom.size(), c.dots) << c.count;
            // The rows span the web less 0.05 at each face.
            EXPECT_NEAR(top.first().X, kWebs[w][0] + 0.05, 1e-9);
            EXPECT_NEAR(top.last().X, kWebs[w][1] - 0.05, 1e-9);
            for (qsizetype k = 0; k < perWeb; ++k) {
                const TBox b = Box(st[w * perWeb + k]);
                const auto [i, j] = c.stirrups.isEmpty() ? std::pair<int, int>(1, c.dots) : c.stirrups[k];
                // The stirrup wraps its two dots, touching them with its inner face.
                EXPECT_NEAR(b.x0, top[i - 1].X - 0.0358 / 2 - 0.008, 1e-9) << c.count;
                EXPECT_NEAR(b.x1, bottom[j - 1].X + 0.0358 / 2 + 0.008, 1e-9) << c.count;
                EXPECT_NEAR(b.y1, top[i - 1].Y + 0.0358 / 2 + 0.008, 1e-9) << c.count;
                EXPECT_NEAR(b.y0, bottom[j - 1].Y - 0.0358 / 2 - 0.008, 1e-9) << c.count;
            }
            // Every dot of both rows is held by a stirrup.
            for (const QList<TUserDefPoint>* row : {&top, &bottom})
                for (const TUserDefPoint& p : *row) {
                    bool held = false;
                    for (qsizetype k = 0; k < perWeb; ++k)
                        held = held || Inside(p, Box(st[w * perWeb + k]));
                    EXPECT_TRUE(held) << c.count << " dot at " << p.X;
                }
        }
    }
}

TEST(TypeSectionGj, NoTwoBarsShareTheirPlace)
{
    // With bottom haunches 0.2655 high the web face bars between the haunches
    // fall level with those up the outer face of a side web.
    for (const double haunch : {0.3, 0.2655})
        for (const bool endSec : {false, true}) {
            TTypeSecIParams p = DefaultTypeSecIParams();
            p[14] = 3;
            p[15] = 0;
            p[10] = haunch;
            TOLines s;
            CreateTypeSectionOLines1(p, {0, 0}, s);
            if (endSec)
                SetLineValue(s[1], QStringLiteral("endSec="), 1);
            const TTypeSecGjLayout l = Lay(s);
            QList<TLine> dots;
            for (qsizetype i = 1; i < l.bars.size(); ++i)
                if (l.bars[i][1].LineGroupUseType == kGjDotKind)
                    dots.append(l.bars[i][1]);
            ASSERT_GT(dots.size(), 300);
            int overlaps = 0;
            for (qsizetype a = 0; a < dots.size(); ++a)
                for (qsizetype b = a + 1; b < dots.size(); ++b) {
                    const double gap = GetDistanceOfTwoPoint(dots[a].po, dots[b].po) -
                                       (GetGjOuterDiameter(GetLineValue(dots[a], QStringLiteral("gjD="))) +
                                        GetGjOuterDiameter(GetLineValue(dots[b], QStringLiteral("gjD=")))) /
                                           2;
                    if (gap <= 0 && ++overlaps <= 5)
                        ADD_FAILURE() << GetLineAngleBracketText(dots[a]).toStdString() << " at " << dots[a].po.X
                                      << ", " << dots[a].po.Y << " and "
                                      << GetLineAngleBracketText(dots[b]).toStdString() << " at " << dots[b].po.X
                                      << ", " << dots[b].po.Y << (endSec ? " (end section)" : "");
                }
            EXPECT_EQ(overlaps, 0);
        }
}

TEST(TypeSectionGj, StirrupPairsCoverEveryDot)
{
    EXPECT_TRUE(GetWebStirrupPairs(4, 4).isEmpty());
    for (int m = 5; m <= 40; ++m) {
        const QList<std::pair<int, int>> pairs = GetWebStirrupPairs(m, m);
        ASSERT_FALSE(pairs.isEmpty()) << m;
        EXPECT_EQ(pairs.first().first, 1) << m;
        EXPECT_EQ(pairs.last().second, m) << m;
        for (qsizetype k = 1; k < pairs.size(); ++k)
            EXPECT_LE(pairs[k].first, pairs[k - 1].second) << m; // neighbours overlap
    }
}

TEST(TypeSectionGj, HookAndAnchorLengthsOfA16mmBar)
{
    TTypeSecGjData d = DefaultTypeSecGjData();
    d.flangeHorGjData.gjD = 0.016;
    const TTypeSecGjLayout l = Lay(TypeI(), d);
    ASSERT_GT(l.bars.size(), 6);
    // The first bars: N9, N11, N12, N10, N13 left and right.
    QStringList first;
    for (int i = 1; i <= 6; ++i)
        first << Name(l.bars[i]);
    EXPECT_EQ(first.join(QLatin1Char(' ')), QStringLiteral("N9 N11 N12 N10 N13 N13"));
    const TOLines& n9 = l.bars[1];
    const TOLines& n12 = l.bars[3];
    const TOLines& n10 = l.bars[4];
    const TOLines& n13 = l.bars[5];
    ASSERT_EQ(n9.size(), 4);
    EXPECT_NEAR(GetLineLength(n9[1]), 0.2, 1e-9);  // L10
    EXPECT_NEAR(GetLineLength(n12[1]), 0.1, 1e-9); // L5: 0.08 rises to the first step
    EXPECT_NEAR(GetLineLength(n10[3]), 0.2, 1e-9);
    ASSERT_EQ(n13.size(), 4);
    EXPECT_NEAR(GetLineLength(n13[1]), 0.1, 1e-9);
    // N13 runs L15 past the flange root (2.5, -0.6) along the offset underside.
    const double len = std::hypot(2.5, 0.3), off = 0.0184 / 2 + 0.02;
    const double ux = 2.5 / len, uy = -0.3 / len;
    const TUserDefPoint end = GetLineEndPoint(n13[2]);
    EXPECT_NEAR(end.X, 2.5 - uy * off + ux * 0.25, 1e-9);
    EXPECT_NEAR(end.Y, -0.6 + ux * off + uy * 0.25, 1e-9);
    // N11's hooks: L5 of 22 mm is 0.11, so 0.15.
    EXPECT_NEAR(GetLineLength(l.bars[2][1]), 0.15, 1e-9);
    // Four haunch bars per cell follow.
    EXPECT_EQ(Of(l, QStringLiteral("N14"), kTendonKind).size(), 8);
}

TEST(TypeSectionGj, EndSectionsAndPlainCellsRunStraight)
{
    struct Case
    {
        const char* what;
        bool endSec;
        bool haunches;
        double n3Y; // the N3 row's level
    };
    // N3: the cell top (-0.3) offset by half a 22 mm bar and the cover, the
    // dots a bar further; an end section moves them down by the haunch (0.3).
    const double above = 0.0251 / 2 + 0.02 + 0.0251;
    const QList<Case> cases{{"end section", true, true, -0.3 + above - 0.3},
                            {"plain cells", false, false, -0.3 + above}};
    for (const Case& c : cases) {
        TOLines s = TypeI(2, c.haunches);
        if (c.endSec)
            SetLineValue(s[1], QStringLiteral("endSec="), 1);
        const TTypeSecGjLayout l = Lay(s);
        EXPECT_TRUE(Of(l, QStringLiteral("N14"), kTendonKind).isEmpty()) << c.what;
        const QList<TUserDefPoint> n3 = Centres(Of(l, QStringLiteral("N3"), kGjDotKind));
        ASSERT_EQ(n3.size(), 2 * 25) << c.what; // 3.6 m cells at 0.15
        for (const TUserDefPoint& p : n3)
            EXPECT_NEAR(p.Y, c.n3Y, 1e-9) << c.what;
        // One straight group: one mark per cell.
        int marks = 0;
        for (qsizetype i = 1; i < l.bars.size(); ++i)
            marks += l.bars[i][1].LineGroupUseType == kRebarMarkKind &&
                     GetLineBraceText(l.bars[i][1]) == QStringLiteral("N3");
        EXPECT_EQ(marks, 2) << c.what;
        // N10 under the top plate, N12 on the bottom plate.
        const double shift = c.endSec ? 0.3 : 0;
        EXPECT_NEAR(GetLineStartPoint(l.bars[4][2]).Y, -0.3 + 0.0184 / 2 + 0.02 - shift, 1e-9) << c.what;
        EXPECT_NEAR(GetLineStartPoint(l.bars[3][2]).Y, -2.05 - 0.0184 / 2 - 0.02 + shift, 1e-9) << c.what;
    }
    // With haunches the N3 row follows them: three groups per cell.
    const TTypeSecGjLayout l = Lay(TypeI());
    int marks = 0;
    for (qsizetype i = 1; i < l.bars.size(); ++i)
        marks +=
            l.bars[i][1].LineGroupUseType == kRebarMarkKind && GetLineBraceText(l.bars[i][1]) == QStringLiteral("N3");
    EXPECT_EQ(marks, 6);
}

TEST(TypeSectionGj, FlangeRowsLieInsideBothFlanges)
{
    const TTypeSecGjLayout l = Lay(TypeI());
    const double m9 = -(0.0184 / 2 + 0.02);
    const QList<TUserDefPoint> n2 = Centres(Of(l, QStringLiteral("N2"), kGjDotKind));
    const QList<TUserDefPoint> n7 = Centres(Of(l, QStringLiteral("N7"), kGjDotKind));
    int left = 0, right = 0;
    for (const TUserDefPoint& p : n2) {
        EXPECT_NEAR(p.Y, m9 - (0.0184 + 0.0251) / 2, 1e-9) << p.X; // under N9 on both sides
        left += p.X < 2.5;
        right += p.X > 11.5;
    }
    // From the anchors 0.05 in from the tips, every 0.15 up to the web faces.
    EXPECT_EQ(left, 17);
    EXPECT_EQ(right, 17);
    int l7 = 0, r7 = 0;
    for (const TUserDefPoint& p : n7) {
        // Over the flange underside, inside the concrete.
        const double x = p.X < 7 ? p.X : 14 - p.X;
        EXPECT_GT(p.Y, -0.3 - 0.3 * x / 2.5) << p.X;
        EXPECT_LT(p.Y, m9) << p.X;
        (p.X < 7 ? l7 : r7) += 1;
    }
    EXPECT_EQ(l7, r7);
    EXPECT_GT(l7, 10);
}

TEST(TypeSectionGj, DimensionsOfTheSectionAndTheRows)
{
    TOLines s;
    TTypeSecIParams p = DefaultTypeSecIParams();
    p[15] = 0;
    p[6] = 0.25;  // flange tip
    p[11] = 0.35; // drop of the underside
    CreateTypeSectionOLines1(p, {0, 0}, s);
    const TTypeSecGjLayout l = Lay(s);
    // Deck; N1 (3 webs) and N2 (2 cells, 2 flanges) rows; N4 and N5 rows;
    // three widths; the tip, the drop and the height.
    ASSERT_EQ(l.dimensions.size() - 1, 1 + 3 + 4 + 3 + 2 + 3 + 3);
    const TOLines& webRow = l.dimensions[2];
    EXPECT_EQ(GetLineAngleBracketText(webRow[1]), QStringLiteral("5×10"));
    const auto span = [&](qsizetype k) {
        const TLine& d = l.dimensions[l.dimensions.size() - k][1];
        return std::pair(std::min(GetLineStartPoint(d).Y, GetLineEndPoint(d).Y),
                         std::max(GetLineStartPoint(d).Y, GetLineEndPoint(d).Y));
    };
    // The drop dimension spans the underside's fall below the tip.
    EXPECT_NEAR(span(2).first, -0.6, 1e-9);
    EXPECT_NEAR(span(2).second, -0.25, 1e-9);
    EXPECT_NEAR(span(3).first, -0.25, 1e-9);
    EXPECT_NEAR(span(1).first, -2.3, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(l.dimensions[l.dimensions.size() - 2][1]).X, 14.7, 1e-9);
}

TEST(TypeSectionGj, RefusesWhatItCannotLayOut)
{
    struct Case
    {
        const char* what;
        std::function<void(TOLines&, TTypeSecGjData&)> change;
        const char* message;
    };
    const QList<Case> cases{
        {"flange root",
         [](TOLines& s, TTypeSecGjData&) {
             TTypeSecIParams p = DefaultTypeSecIParams();
             CreateTypeSectionOLines1(p, {0, 0}, s);
         },
         "不是典型截面I的对象（外轮廓须为8条线），操作失败"},
        {"no spacing", [](TOLines&, TTypeSecGjData& d) { d.webSideGjSegL = 0; }, "钢筋间距须大于钢筋外径，操作失败！"},
        {"spacing under the bar", [](TOLines&, TTypeSecGjData& d) { d.tpGjSecSegL = 0.02; },
         "钢筋间距须大于钢筋外径，操作失败！"},
        {"web bars overlap", [](TOLines&, TTypeSecGjData& d) { d.webGjCount = 1000000; },
         "腹板纵向钢筋根数过多（钢筋重叠），操作失败！"},
        {"no diameter", [](TOLines&, TTypeSecGjData& d) { d.guJinGjData.gjD = 0; }, "钢筋直径须大于0，操作失败！"}};
    for (const Case& c : cases) {
        TOLines s = TypeI();
        TTypeSecGjData d = DefaultTypeSecGjData();
        c.change(s, d);
        try {
            Lay(s, d);
            ADD_FAILURE() << c.what;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.what;
        }
    }
}

TEST(TypeSectionGj, ClearDistanceBetweenBars)
{
    TLine a = GetLineFromTwoPoint({0, 0}, {2, 0});
    TLine b = GetLineFromTwoPoint({5, 0.2}, {6, 0.2}); // short: taken lengthened
    SetLineValue(a, QStringLiteral("gjD="), 0.016);
    SetLineValue(b, QStringLiteral("gjD="), 0.022);
    EXPECT_NEAR(GetGjClearDistance(a, b), 0.2 - (0.0184 + 0.0251) / 2, 1e-12);
}

TEST(TypeSectionGj, DotsAtSpacingEndOnAWholeNumberOfSpacings)
{
    TLine bar = GetLineFromTwoPoint({0, 0}, {10, 0});
    SetLineValue(bar, QStringLiteral("gjD="), 0.016);
    // Against the bar's direction the side stays that of the bar: below it.
    const TOLines row = CreateGjDotsAtSpacing(bar, {3.7, 5}, {3.1, 5}, false, 0.022, 0.15);
    ASSERT_EQ(row.size() - 1, 5); // 0.6 / 0.15 in binary is just under 4
    EXPECT_NEAR(row[1].po.X, 3.7, 1e-9);
    EXPECT_NEAR(row.last().po.X, 3.1, 1e-9);
    for (qsizetype i = 1; i < row.size(); ++i)
        EXPECT_NEAR(row[i].po.Y, -(0.0184 + 0.0251) / 2, 1e-12);
}
