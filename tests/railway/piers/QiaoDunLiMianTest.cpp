// Pier elevations: the side view drawn from a database row (parts stacked
// from the pad down, the pier body hanging from the pier top's bottom edge,
// piles by rows), placed with the pad top on (K + Ze, H); the elevation
// object's copies at the piers of its table and its calculation points.
#include "piers/QiaoDunLiMian.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include "ThrownMessage.h"
#include <gtest/gtest.h>

#include <cmath>

namespace {

// One row: pad 1.3 × 0.3, cap 3.4 × 0.6, pier top 3 / 2.4 × 1, body to 3
// wide × 10, pile caps as given, piles 30 long, n rows 2.2 apart, 1 wide.
TStringGridData Base(const QStringList& caps, const QString& piles = QStringLiteral("3"))
{
    TStringGridData g = PierElevationBaseGrid(1);
    QStringList row{QStringLiteral("P1"),  QStringLiteral("1000"), QStringLiteral("50"),  QStringLiteral("0"),
                    QStringLiteral("0.4"), QStringLiteral("5"),    QStringLiteral("1.3"), QStringLiteral("0.3"),
                    QStringLiteral("3.4"), QStringLiteral("0.6"),  QStringLiteral("3"),   QStringLiteral("2.4"),
                    QStringLiteral("1"),   QStringLiteral("3"),    QStringLiteral("10")};
    row << caps << QStringLiteral("30") << piles << QStringLiteral("2.2") << QStringLiteral("1");
    for (int c = 1; c < 26; ++c)
        g.SetCells(c, 1, row[c - 1]);
    return g;
}

TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

bool HasLine(const TOLines& o, const TLine& l)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(o[i]), q = GetLineEndPoint(o[i]);
        if ((p.EqualsTo(a, 1e-9) && q.EqualsTo(b, 1e-9)) || (p.EqualsTo(b, 1e-9) && q.EqualsTo(a, 1e-9)))
            return true;
    }
    return false;
}

} // namespace

TEST(QiaoDunLiMian, PartsHangBelowEachOtherWithoutAStep)
{
    // Layers 1 and 3 present, layer 2 left out.
    const TOLines o = GetQiaoDunLiMianOlines(Base({"6", "2", "0", "0", "8", "1.5"}), 1);
    ASSERT_EQ(o.size(), 1 + 4 * 6 + 4 * 3);
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    EXPECT_NEAR((box.Left + box.Right) / 2, 0, 1e-9);
    EXPECT_NEAR(box.Top, 0, 1e-9);
    // Pad top edge from −0.65 to 0.65 at 0; the pier top from 0.9 down,
    // 3 wide on top and 2.4 below, the body continuing from that 2.4 edge.
    EXPECT_TRUE(HasLine(o, Seg(-0.65, 0, 0.65, 0)));
    EXPECT_TRUE(HasLine(o, Seg(-1.5, -0.9, 1.5, -0.9)));
    EXPECT_TRUE(HasLine(o, Seg(-1.2, -1.9, 1.2, -1.9)));
    EXPECT_TRUE(HasLine(o, Seg(-1.2, -1.9, -1.5, -11.9))); // body side from the top's bottom corner
    // Layer 1 under the body, layer 3 under it, the piles under layer 3.
    EXPECT_TRUE(HasLine(o, Seg(-3, -13.9, 3, -13.9)));
    EXPECT_TRUE(HasLine(o, Seg(-4, -15.4, 4, -15.4)));
    EXPECT_NEAR(box.Bottom, -45.4, 1e-9);
    for (double x : {-2.2, 0.0, 2.2})
        EXPECT_TRUE(HasLine(o, Seg(x - 0.5, -45.4, x + 0.5, -45.4))) << x;
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineColor, 0x008000);
}

TEST(QiaoDunLiMian, PileRowsAndRefusedCells)
{
    // No pile cap: the piles hang from the body; 0 rows draw no pile, 1 one.
    const TOLines none = GetQiaoDunLiMianOlines(Base({"0", "0", "0", "0", "0", "0"}, QStringLiteral("0")), 1);
    EXPECT_EQ(none.size(), 1 + 16);
    const TOLines one = GetQiaoDunLiMianOlines(Base({"0", "0", "0", "0", "0", "0"}, QStringLiteral("1")), 1);
    EXPECT_EQ(one.size(), 1 + 20);
    EXPECT_TRUE(HasLine(one, Seg(-0.5, -11.9, 0.5, -11.9)));
    EXPECT_NEAR(TOlinesHelper::GetLimit(one).Bottom, -41.9, 1e-9);

    struct Case
    {
        int col;
        const char* text;
        QString message;
    };
    const QList<Case> cases{
        {23, "2.5", QStringLiteral("第1行“桩排数”的值“2.5”不是0以上的整数")},
        {23, "-1", QStringLiteral("第1行“桩排数”的值“-1”不是0以上的整数")},
        {8, "", QStringLiteral("第1行“垫石高”的值“”不是数值")},
        {15, "十", QStringLiteral("第1行“墩身高”的值“十”不是数值")},
    };
    for (const Case& c : cases) {
        TStringGridData g = Base({"6", "2", "0", "0", "0", "0"});
        g.SetCells(c.col, 1, QString::fromUtf8(c.text));
        EXPECT_EQ(ThrownMessage([&] { PlacePierElevations(g); }), c.message) << c.col;
    }
}

TEST(QiaoDunLiMian, PlacedElevationsStandOnTheirChainageAndElevation)
{
    TStringGridData g = Base({"6", "2", "0", "0", "0", "0"});
    g.SetRowCount(3);
    for (int c = 1; c < 26; ++c)
        g.SetCells(c, 2, g.Cells(c, 1));
    g.SetCells(1, 2, QStringLiteral("P2"));
    g.SetCells(2, 2, QStringLiteral("1032.6"));
    g.SetCells(3, 2, QStringLiteral("50.5"));
    g.SetCells(5, 2, QStringLiteral("-0.2"));
    const TOLinesSet placed = PlacePierElevations(g);
    ASSERT_EQ(placed.size(), 3);
    const double K[2] = {1000, 1032.6}, Ze[2] = {0.4, -0.2}, H[2] = {50, 50.5};
    for (int i = 0; i < 2; ++i) {
        const TOLines& o = placed[i + 1];
        const TUserDefRect box = TOlinesHelper::GetLimit(o);
        EXPECT_NEAR((box.Left + box.Right) / 2, K[i] + Ze[i], 1e-9) << i;
        EXPECT_NEAR(box.Top, H[i], 1e-9) << i;
        EXPECT_EQ(o[1].LineGroupUseType, kPierElevationKind);
        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("StakeDis=")), K[i]);
        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("ZE=")), Ze[i]);
        EXPECT_EQ(GetLineAngleBracketText(o[1]), i == 0 ? QStringLiteral("P1") : QStringLiteral("P2"));
    }
}

TEST(QiaoDunLiMian, ElevationObjectCopiesAndCalculationPoints)
{
    TOLines o = GetQiaoDunLiMianOlines(Base({"6", "2", "0", "0", "0", "0"}), 1);
    SetOlinesUseTypeExceptTextAndArrow(kPierElevationKind, o);
    TLine c1 = CreateCircleLine({0, -0.9}, 0.04), c2 = CreateCircleLine({1, -5}, 0.04);
    SetLineAngleBracketText(c1, QStringLiteral("墩顶"));
    o << c1 << c2;
    TStringGridData points = PierElevationPointGrid(o);
    ASSERT_EQ(points.RowCount(), 3);
    EXPECT_EQ(points.Cells(2, 1), QStringLiteral("墩顶"));
    EXPECT_EQ(points.Cells(2, 2), QStringLiteral("2"));

    // Three annotations make three points; table 2 names two of them.
    TOLinesSet labels{TOLines()};
    for (double y : {0.0, -2.0, -4.0})
        labels.append({TLine(), Seg(2, y, 3, y + 1)});
    TOLines defined = ReplacePierElevationPoints(o, labels);
    points.SetCells(2, 2, QStringLiteral("B"));
    ApplyPierElevationPointCodes(defined, points);
    QStringList codes;
    for (qsizetype i = 1; i < defined.size(); ++i)
        if (IsCircleLine(defined[i])) {
            codes << GetLineAngleBracketText(defined[i]);
            EXPECT_NEAR(defined[i].r, 0.04, 1e-12);
        }
    EXPECT_EQ(codes, (QStringList{QStringLiteral("墩顶"), QStringLiteral("B"), QString()}));

    // One copy per row, the top-edge middle on (K + Ze, H), the row's keys.
    TStringGridData piers = PierElevationPierGrid(2);
    const QStringList rows[2] = {{"1000", "0.3", "48.5", "P1"}, {"1032.6", "0", "49", "P2"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            piers.SetCells(c + 1, r + 1, rows[r][c]);
    const TOLinesSet copies = PlacePierElevationCopies(defined, piers, true);
    ASSERT_EQ(copies.size(), 3);
    const TUserDefRect b = TOlinesHelper::GetLimit(copies[1]);
    EXPECT_NEAR((b.Left + b.Right) / 2, 1000.3, 1e-9);
    EXPECT_NEAR(b.Top, 48.5, 1e-9);
    EXPECT_EQ(GetLineValue(copies[2][1], QStringLiteral("StakeDis=")), 1032.6);
    EXPECT_EQ(GetLineValue(copies[2][1], QStringLiteral("SHAXIS=")), 1);
    EXPECT_EQ(GetLineValue(copies[1][1], QStringLiteral("ZE=")), 0.3);
    piers.SetCells(3, 2, QStringLiteral("高"));
    EXPECT_EQ(ThrownMessage([&] { PlacePierElevationCopies(defined, piers, false); }),
              QStringLiteral("第2行“墩顶设计标高”的值“高”不是数值"));
}
