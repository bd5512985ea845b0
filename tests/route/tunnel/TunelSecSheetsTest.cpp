#include "tunnel/TunelSecSheets.h"
#include "tunnel/TunelSecP.h"
#include "tunnel/TunnelShapes.h"

#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A single section at chainage k, its drawing shifted by dx.
TOLines Section(double k, double dx)
{
    TTunelSecSingle s(tunnel_test::Horseshoe(), {});
    s.SetBasePt({0, 0});
    s.SetK(QString::number(k));
    TOLines o = s.SaveToOlines();
    TOlinesHelper::MoveBy(o, dx, 0);
    Parse(o[1].lineStr, QStringLiteral("LenDis="), QString::number(k));
    return o;
}

TUserDefRect Box(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

QStringList Texts(const TOLines& o)
{
    QStringList t;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (!o[i].pageName.isEmpty())
            t << o[i].pageName;
    return t;
}

} // namespace

TEST(TunnelSheets, A3FrameAtTheScaleOfTheDrawingUnit)
{
    TLine arg = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0});
    Parse(arg.lineStr, QStringLiteral("Text3="), QStringLiteral("隧 道 横 断 面 图"));
    for (double unit : {1.0, 1000.0}) {
        TOLines usable;
        const TOLines f = TTunelSectionArray::GetTuKuangOlines({0, 0}, unit, kSheetA3, arg, usable);
        const TUserDefRect b = Box(f);
        EXPECT_NEAR(b.Right - b.Left, 0.42 * unit, 1e-9 * unit);
        EXPECT_NEAR(b.Top - b.Bottom, 0.297 * unit, 1e-9 * unit);
        const TUserDefRect u = Box(usable);
        EXPECT_NEAR(u.Left, 0.025 * unit, 1e-9 * unit);
        EXPECT_NEAR(u.Bottom, 0.02 * unit, 1e-9 * unit);
        EXPECT_NEAR(u.Right, 0.41 * unit, 1e-9 * unit);
        EXPECT_NEAR(u.Top, 0.287 * unit, 1e-9 * unit);
        EXPECT_TRUE(Texts(f).contains(QStringLiteral("隧 道 横 断 面 图")));
        EXPECT_TRUE(Texts(f).contains(QStringLiteral("审核")));
    }
    TOLines usable;
    EXPECT_THROW(TTunelSectionArray::GetTuKuangOlines({0, 0}, 1, 7, arg, usable), TarvolaError);
}

TEST(TunnelSheets, SectionsArePagedInChainageOrder)
{
    // Three sections given out of order, at 1:500 in metres.
    const TOLinesSet set{TOLines(), Section(120, 40), Section(100, 0), Section(110, 80)};
    TLine arg = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, 0});
    const TOLinesSet sheets = TTunelSectionArray::ExportToAutoCadOfFenFu(set, 500, 1, kSheetA3, arg);
    ASSERT_EQ(sheets.size() - 1, 4); // three sections and one frame
    const TOLines& frame = sheets[4];
    EXPECT_TRUE(Texts(frame).contains(QStringLiteral("共1页")));
    EXPECT_TRUE(Texts(frame).contains(QStringLiteral("第1页")));
    EXPECT_TRUE(Texts(frame).contains(QStringLiteral("K0+100~K0+120")));
    EXPECT_TRUE(Texts(frame).contains(QStringLiteral("比例:  1:500")));
    const double w = Box(Section(100, 0)).Right - Box(Section(100, 0)).Left;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(Box(sheets[i]).Right - Box(sheets[i]).Left, w / 500, 1e-9) << i;
        EXPECT_EQ(GetString(sheets[i][1].lineStr, QStringLiteral("IsModel=")), QStringLiteral("0"));
        EXPECT_TRUE(sheets[i][1].lsSelected);
    }
    EXPECT_EQ(GetString(sheets[1][1].lineStr, QStringLiteral("K=")), QStringLiteral("100"));
    EXPECT_EQ(GetString(sheets[3][1].lineStr, QStringLiteral("K=")), QStringLiteral("120"));
    // Stacked in one column 0.02 apart, the bottom section lowest.
    EXPECT_NEAR(Box(sheets[2]).Bottom - Box(sheets[1]).Top, 0.02, 1e-6);

    // One section larger than the sheet still gets a sheet of its own each.
    const TOLinesSet big = TTunelSectionArray::ExportToAutoCadOfFenFu(set, 10, 1, kSheetA4, arg);
    ASSERT_EQ(big.size() - 1, 6);
    EXPECT_TRUE(Texts(big[2]).contains(QStringLiteral("K0+100~K0+100")));
    EXPECT_TRUE(Texts(big[6]).contains(QStringLiteral("共3页")));
}

TEST(TunnelSheets, ArrangedByColumnsRowsOfThree)
{
    TOLinesSet set{TOLines()};
    for (int i = 0; i < 7; ++i)
        set.append(Section(100 + 10 * (6 - i), 30.0 * i));
    const TOLinesSet a = TTunelSectionArray::GetArrangedByCol(set, 3, 10, 5);
    ASSERT_EQ(a.size() - 1, 7);
    // Column by column, bottom row first: the top row's single section sits
    // on the first column's centre line.
    const double c1 = (Box(a[1]).Left + Box(a[1]).Right) / 2;
    const double cTop = (Box(a[3]).Left + Box(a[3]).Right) / 2;
    EXPECT_NEAR(cTop, c1, 1e-9);
    EXPECT_GT(Box(a[3]).Bottom, Box(a[2]).Top);
    EXPECT_EQ(GetString(a[1][1].lineStr, QStringLiteral("K=")), QStringLiteral("100"));
    EXPECT_EQ(GetString(a[4][1].lineStr, QStringLiteral("K=")), QStringLiteral("110"));
}
