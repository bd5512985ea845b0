// Elevations of railway templates drawn from their argument lines: the pier
// body's batter and break, the foundation's layers, pile stubs and break
// symbols, the top cap's pads and tray, and the base points.
#include "piers/TieLuMoBan.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine Args(std::initializer_list<std::pair<const char*, const char*>> keys)
{
    TLine a = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : keys)
        Parse(a.lineStr, QString::fromLatin1(k), QString::fromLatin1(v));
    return a;
}

int BaseMarkers(const TOLines& o)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += IsCircleLine(o[i]) && o[i].lsDeleted && GetDouble(o[i].lineStr, QStringLiteral("IsCenPtLine="), 0) == 1;
    return n;
}

TOLines Drawn(const TOLines& o)
{
    TOLines d;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (GetDouble(o[i].lineStr, QStringLiteral("org="), 0) == 1) {
            if (d.isEmpty())
                d.append(TLine());
            d.append(o[i]);
        }
    return d;
}

// Drawn lines lying on the horizontal y, and their total length.
double LengthAtHeight(const TOLines& o, double y)
{
    double len = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (std::fabs(l.Points[0].Y - y) < 1e-9 && std::fabs(l.Points[1].Y - y) < 1e-9)
            len += std::fabs(l.Points[1].X - l.Points[0].X);
    }
    return len;
}

} // namespace

TEST(TieLuMoBanElevation, PierBodyBatterBreakAndBasePoints)
{
    const TUserDefPoint at{100, 50};
    // With break: 5 high whatever "H=" says; N 25 widens the bottom by 2 × 5/25.
    TLine arg = Args({{"Type=", "2"}, {"W=", "6"}, {"Dis=", "-3"}, {"H=", "12"}, {"N=", "25"}});
    TOLines e = TTieLuMoBan::GetLiMianOlines(at, arg);
    ASSERT_GT(e.size(), 1);
    EXPECT_EQ(BaseMarkers(e), 1);
    EXPECT_EQ(e[1].pageName, arg.lineStr);
    const TUserDefRect box = TOlinesHelper::GetLimit(e);
    EXPECT_NEAR(box.Left, at.X, 1e-9);
    EXPECT_NEAR(box.Top, at.Y, 1e-9);
    const TUserDefPoint base = TTieLuMoBan::GetBasePtOfLiMianOlines(e);
    const TOLines drawn = Drawn(e);
    EXPECT_NEAR(LengthAtHeight(drawn, base.Y), 6, 1e-9);
    // The side faces reach 5 down and 0.2 out on each side.
    const TUserDefRect faces = TOlinesHelper::GetLimit(drawn);
    EXPECT_NEAR(base.Y - faces.Bottom, 5.4, 1e-9); // the break symbol dips 0.4 below
    double lowLeft = 1e9, lowRight = -1e9;
    for (qsizetype i = 1; i < drawn.size(); ++i)
        for (const TUserDefPoint& p : {GetLineStartPoint(drawn[i]), GetLineEndPoint(drawn[i])})
            if (std::fabs(p.Y - (base.Y - 5)) < 1e-9 && std::fabs(p.X - base.X) < 3.3) {
                lowLeft = std::min(lowLeft, p.X);
                lowRight = std::max(lowRight, p.X);
            }
    EXPECT_NEAR(lowRight - lowLeft, 6.4, 1e-9);
    EXPECT_NEAR(TTieLuMoBan::GetBottomBasePtOfLiMianOLines(e).Y, base.Y - 5.4, 1e-9);
    EXPECT_NEAR(TTieLuMoBan::GetBottomBasePtOfLiMianOLines(e).X, base.X, 1e-12);

    // Without break: "H=" high, vertical faces with N 0, no bottom edge.
    Parse(arg.lineStr, QStringLiteral("IsBreak="), QStringLiteral("0"));
    Parse(arg.lineStr, QStringLiteral("N="), QStringLiteral("0"));
    e = TTieLuMoBan::GetLiMianOlines({0, 0}, arg);
    EXPECT_EQ(BaseMarkers(e), 1);
    const TUserDefPoint b2 = TTieLuMoBan::GetBasePtOfLiMianOlines(e);
    EXPECT_NEAR(TTieLuMoBan::GetBottomBasePtOfLiMianOLines(e).Y, b2.Y - 12, 1e-9);
    EXPECT_EQ(Drawn(e).size() - 1, 3);
    EXPECT_NEAR(LengthAtHeight(Drawn(e), b2.Y - 12), 0, 1e-12);

    // Another type draws nothing.
    EXPECT_TRUE(TTieLuMoBan::GetLiMianOlines({0, 0}, Args({{"Type=", "4"}})).isEmpty());
    EXPECT_TRUE(TTieLuMoBan::GetLiMianOlines({0, 0}, Args({})).isEmpty());
}

TEST(TieLuMoBanElevation, FoundationLayersPileStubsAndTheSetOfRectangles)
{
    TLine arg = Args({{"Type=", "1"},
                      {"ChengTaiCount=", "2"},
                      {"ChengTaiW1=", "6"},
                      {"ChengTaiH1=", "2"},
                      {"ChengTaiDis1=", "-3"},
                      {"ChengTaiW2=", "10"},
                      {"ChengTaiH2=", "2"},
                      {"ChengTaiDis2=", "-5"},
                      {"ZhuangCount=", "3"},
                      {"ZhuangR=", "1.2"},
                      {"ZhuangDis1=", "-3"},
                      {"ZhuangDis2=", "0"},
                      {"ZhuangDis3=", "3"},
                      {"ZhuangH=", "20"}});
    const TOLines e = TTieLuMoBan::GetLiMianOlines({0, 0}, arg);
    ASSERT_GT(e.size(), 1);
    EXPECT_EQ(BaseMarkers(e), 1);
    const TUserDefPoint base = TTieLuMoBan::GetBasePtOfLiMianOlines(e);
    const double b = base.Y - 4; // below both layers
    const TOLines drawn = Drawn(e);
    // Each pile: a stub bottom 1.2 wide at b − 6, the break symbols at b − 4
    // and b − 3 (the parts beside the notch lie on those heights).
    EXPECT_NEAR(LengthAtHeight(drawn, b - 6), 3 * 1.2, 1e-9);
    const double symbol = 6 + 1.2 + 2 - 0.6; // lengthened by 1 each side, less the notch
    EXPECT_NEAR(LengthAtHeight(drawn, b - 4), symbol, 1e-9);
    EXPECT_NEAR(LengthAtHeight(drawn, b - 3), symbol, 1e-9);
    EXPECT_NEAR(TTieLuMoBan::GetBottomBasePtOfLiMianOLines(e).Y, b - 6, 1e-9);
    // Layers: the first 6 wide just under the base, the second 10 wide below it.
    EXPECT_NEAR(LengthAtHeight(drawn, base.Y), 6, 1e-9);
    EXPECT_NEAR(LengthAtHeight(drawn, base.Y - 2), 6 + 10, 1e-9);

    // The set: one rectangle per layer and per pile; no piles at 0.01 or less.
    int layers = 0;
    TOLinesSet set = TTieLuMoBan::GetJiChuLiMianOlinesSet({5, 5}, arg, layers);
    EXPECT_EQ(layers, 2);
    ASSERT_EQ(set.size(), 1 + 2 + 3);
    TOLines all;
    for (qsizetype k = 1; k < set.size(); ++k)
        all.append(set[k].mid(k == 1 ? 0 : 1));
    const TUserDefRect box = TOlinesHelper::GetLimit(all);
    EXPECT_NEAR(box.Left, 5, 1e-9);
    EXPECT_NEAR(box.Top, 5, 1e-9);
    EXPECT_NEAR(box.Top - box.Bottom, 4 + 20, 1e-9);
    Parse(arg.lineStr, QStringLiteral("ZhuangH="), QStringLiteral("0.01"));
    set = TTieLuMoBan::GetJiChuLiMianOlinesSet({0, 0}, arg, layers);
    EXPECT_EQ(set.size(), 3);
}

TEST(TieLuMoBanElevation, TopCapPadsTrayAndBasePoint)
{
    TLine arg = Args({{"Type=", "3"},
                      {"W1=", "8"},
                      {"H1=", "0.5"},
                      {"Dis1=", "-4"},
                      {"DianShiCount=", "2"},
                      {"DianShiW1=", "1"},
                      {"DianShiH1=", "0.35"},
                      {"DianShiDis1=", "-2"},
                      {"DianShiW2=", "1"},
                      {"DianShiH2=", "0.35"},
                      {"DianShiDis2=", "2"},
                      {"DingMaoW=", "4"},
                      {"DingMaoH=", "1.4"},
                      {"DingMaoDis=", "0"},
                      {"ZhiZuoH=", "3.91"}});
    // With break the base point is on the highest point: the pads' tops.
    TOLines e = TTieLuMoBan::GetLiMianOlines({0, 0}, arg);
    EXPECT_EQ(BaseMarkers(e), 1);
    TUserDefPoint base = TTieLuMoBan::GetBasePtOfLiMianOlines(e);
    TOLines drawn = Drawn(e);
    const TUserDefRect outline = TOlinesHelper::GetLimit(drawn);
    EXPECT_NEAR(base.Y, outline.Top, 1e-9);
    EXPECT_NEAR(LengthAtHeight(drawn, base.Y), 2, 1e-9);              // two pad tops
    EXPECT_NEAR(LengthAtHeight(drawn, base.Y - 0.35), 8 + 2, 1e-9);   // cap top and pad bottoms
    EXPECT_NEAR(outline.Bottom, base.Y - 0.35 - 0.5 - 1 - 0.4, 1e-9); // short sides and break
    // "DingMaoDis=" 0: the tray is centred under the cap (here at x −2 … 2 from the axis).
    const double capBottom = base.Y - 0.85;
    double left = 1e9, right = -1e9;
    for (qsizetype i = 1; i < drawn.size(); ++i) {
        const TLine& l = drawn[i];
        if (std::fabs(l.Points[0].X - l.Points[1].X) < 1e-12 &&
            std::max(l.Points[0].Y, l.Points[1].Y) <= capBottom + 1e-9 &&
            std::min(l.Points[0].Y, l.Points[1].Y) >= capBottom - 1 - 1e-9) {
            left = std::min(left, l.Points[0].X);
            right = std::max(right, l.Points[0].X);
        }
    }
    EXPECT_NEAR((left + right) / 2, base.X, 1e-9);
    EXPECT_NEAR(right - left, 4, 1e-9);

    // Without break: "ZhiZuoH=" above the highest point; curved sides in 20 pieces each.
    Parse(arg.lineStr, QStringLiteral("IsBreak="), QStringLiteral("0"));
    Parse(arg.lineStr, QStringLiteral("DingMaoDis1="), QStringLiteral("-1.5"));
    Parse(arg.lineStr, QStringLiteral("DingMaoW1="), QStringLiteral("3"));
    Parse(arg.lineStr, QStringLiteral("R2="), QStringLiteral("3"));
    e = TTieLuMoBan::GetLiMianOlines({0, 0}, arg);
    EXPECT_EQ(BaseMarkers(e), 1);
    base = TTieLuMoBan::GetBasePtOfLiMianOlines(e);
    drawn = Drawn(e);
    EXPECT_NEAR(base.Y - TOlinesHelper::GetLimit(drawn).Top, 3.91, 1e-9);
    EXPECT_EQ(drawn.size() - 1, 4 + 8 + 1 + 40); // cap, two pads, tray bottom, two sides
    EXPECT_NEAR(TTieLuMoBan::GetBottomBasePtOfLiMianOLines(e).Y, base.Y - 3.91 - 0.35 - 0.5 - 1.4, 1e-9);

    // A radius below half the chord has no arc: refused with a message, nothing drawn.
    Parse(arg.lineStr, QStringLiteral("R2="), QStringLiteral("0.5"));
    try {
        TTieLuMoBan::GetLiMianOlines({0, 0}, arg);
        ADD_FAILURE() << "a tray radius below half its chord was drawn";
    } catch (const TarvolaError& err) {
        EXPECT_TRUE(err.message().contains(QStringLiteral("R2=")));
    }
}
