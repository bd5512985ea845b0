// Segment rows of railway girders from the design parameters: the default
// continuous and simply supported girders, the cantilever split, the height
// curve, the mirror image, the contour, and the parameters that are refused.
#include "templates/TieLuLiangTiMoBanP.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numeric>

namespace {

double K(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), -999); }

TLine Args(int mode, std::initializer_list<std::pair<const char*, double>> changes = {})
{
    TLine a = TTieLuLiangTi::GetDefaultArgumentLine(mode);
    for (const auto& [key, v] : changes)
        Parse(a.lineStr, QString::fromLatin1(key), FloatToStr(v));
    return a;
}

QList<double> Lengths(const TOLines& row)
{
    QList<double> l;
    for (qsizetype i = 1; i < row.size(); ++i)
        l << K(row[i], "SegL=");
    return l;
}

double Sum(const QList<double>& v) { return std::accumulate(v.begin(), v.end(), 0.0); }

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(TieLuLiangTiSegments, DefaultContinuousGirderHalfUnitAndSpans)
{
    const TLine a = Args(1);
    QList<double> half{0.8, 1.8, 1.9, 2};
    for (int i = 0; i < 7; ++i)
        half << 4;
    for (int i = 0; i < 8; ++i)
        half << 3.5;
    for (int i = 0; i < 10; ++i)
        half << 3;
    half << 2.5 << 1.6 << 1.0 << 2.4;

    const TOLines one = TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_1=", 1}}));
    ASSERT_EQ(one.size() - 1, 33);
    const QList<double> got = Lengths(one);
    for (qsizetype i = 0; i < half.size(); ++i)
        EXPECT_NEAR(got[i], half[i], 1e-12) << i;
    // The zero-block half is W0/2 long; the families are marked in tag1: the
    // closure between the side straight part and the cantilever is 5, with
    // the cantilever's end section (H 5.2, slabs 0.5 and 0.5) at both ends.
    EXPECT_NEAR(2.5 + 1.6 + 1.0 + 2.4, 15.0 / 2, 1e-12);
    EXPECT_EQ(one[1].tag1, 1);
    EXPECT_EQ(one[4].tag1, 5);
    EXPECT_EQ(one[5].tag1, 2);
    EXPECT_EQ(one[33].tag1, 3);
    for (const char* key : {"LeftH=", "RightH="})
        EXPECT_NEAR(K(one[4], key), 5.2, 1e-12) << key;
    for (const char* key : {"LeftTopH=", "RightTopH=", "LeftBtmH=", "RightBtmH="})
        EXPECT_NEAR(K(one[4], key), 0.5, 1e-12) << key;
    // Cantilever lengths are written 4, 3.5 with 15 decimals, and 3.
    EXPECT_EQ(GetString(one[5].lineStr, QStringLiteral("SegL=")), QStringLiteral("4"));
    EXPECT_EQ(GetString(one[12].lineStr, QStringLiteral("SegL=")), FormatFixed(3.5, 15));
    EXPECT_EQ(GetString(one[20].lineStr, QStringLiteral("SegL=")), QStringLiteral("3"));

    const TOLines two = TTieLuLiangTi::GetJieDuanOlines(a);
    ASSERT_EQ(two.size() - 1, 66);
    // The second span is the mirror: segment 34 is the pier's last, 63 the
    // second closure, 66 the girder end; 200 long.
    EXPECT_NEAR(K(two[34], "SegL="), 2.4, 1e-12);
    EXPECT_NEAR(K(two[63], "SegL="), 2, 1e-12);
    EXPECT_EQ(two[63].tag1, 5);
    EXPECT_NEAR(K(two[66], "SegL="), 0.8, 1e-12);
    EXPECT_NEAR(K(two[66], "RightH="), K(two[1], "LeftH="), 1e-12);
    EXPECT_NEAR(Sum(Lengths(two)), 2 * (4.5 + 2 + 86 + 7.5), 1e-9);
    // Three spans: two T-frames with a closure between them (side straight,
    // closure, T-frame, closure, T-frame, closure, side straight); no spans
    // means two.
    const TOLines three = TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_1=", 3}}));
    ASSERT_EQ(three.size() - 1, 3 + 1 + 58 + 1 + 58 + 1 + 3);
    QList<int> closures;
    for (qsizetype i = 1; i < three.size(); ++i)
        if (three[i].tag1 == 5)
            closures << int(i);
    EXPECT_EQ(closures, (QList<int>{4, 63, 122}));
    EXPECT_EQ(three[62].tag1, 2);
    EXPECT_EQ(three[64].tag1, 2);
    EXPECT_NEAR(Sum(Lengths(three)), 2 * (4.5 + 2) + 2 * 2 * (86 + 7.5) + 2, 1e-9);
    EXPECT_EQ(TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_1=", 0}})).size() - 1, 66);

    // Along the cantilever every right end value is the next segment's left
    // end value, from the side straight part over the closure on.
    for (qsizetype i = 3; i <= 29; ++i) {
        EXPECT_NEAR(K(two[i], "RightH="), K(two[i + 1], "LeftH="), 1e-12) << i;
        EXPECT_NEAR(K(two[i], "RightBtmH="), K(two[i + 1], "LeftBtmH="), 1e-12) << i;
    }

    // The simply supported girder: three segments and their mirror, 31.5 m.
    const TOLines simple = TTieLuLiangTi::GetJieDuanOlines(Args(2));
    ASSERT_EQ(simple.size() - 1, 6);
    const QList<double> simpleLengths{0.8, 1.8, 13.15, 13.15, 1.8, 0.8};
    for (qsizetype i = 0; i < 6; ++i)
        EXPECT_NEAR(Lengths(simple)[i], simpleLengths[i], 1e-12) << i;
    EXPECT_EQ(simple[3].tag1, 4);
}

TEST(TieLuLiangTiSegments, CantileverSplitAndHeightCurve)
{
    // 20 m: two 4 m, two 3.5 m and one 3 m segment with 2 m left over, added to the first.
    EXPECT_EQ(Lengths(TTieLuLiangTi::GetXuanBiJieDuanOlines(Args(1, {{"Grid1_2=", 20}}))),
              (QList<double>{6, 4, 3.5, 3.5, 3}));

    // Zero block as long as its constant-height part: the last cantilever
    // segment ends B/2 from the pier, where the girder is C high.
    const double H = 5.2, C = 11.7, A3 = 74, B = 10, tb0 = 0.5, tbr = 1.247, A4 = 74;
    const TOLines k = TTieLuLiangTi::GetXuanBiJieDuanOlines(Args(1, {{"Grid2_9=", B}}));
    ASSERT_EQ(k.size() - 1, 25);
    EXPECT_NEAR(K(k[25], "RightH="), C, 1e-12);
    EXPECT_NEAR(K(k[1], "RightH="), H, 1e-12); // beyond B/2 + A3: constant height
    EXPECT_NEAR(K(k[1], "LeftH="), H, 1e-12);
    EXPECT_NEAR(K(k[1], "LeftBtmH="), tb0, 1e-12);
    // Every right end against the parabola and the bottom-slab curve, worked out here.
    double pos = B / 2 + 86;
    for (qsizetype i = 1; i < k.size(); ++i) {
        pos -= K(k[i], "SegL=");
        const double x = B / 2 + A3 - pos;
        const double y = x < 0 ? 0 : (C - H) * (x / A3) * (x / A3);
        const double h = std::round((H + y) * 1000) / 1000;
        const double T = H + (C - H) * (A4 / A3) * (A4 / A3) - tbr;
        const double k2 = (T - (H - tb0)) / (A4 * A4);
        const double topOfBottom = H - tb0 + (x < 0 ? 0 : k2 * x * x);
        const double t = std::max(tb0, h - std::round(topOfBottom * 1000) / 1000);
        EXPECT_NEAR(K(k[i], "RightH="), h, 1e-9) << i;
        EXPECT_NEAR(K(k[i], "RightBtmH="), std::round(t * 1000) / 1000, 1e-9) << i;
        EXPECT_NEAR(K(k[i], "RightTopH="), 0.5, 1e-12);
    }

    // A circular arc (e = 0): the top of the bottom slab follows the bottom,
    // so the bottom slab keeps tb0.
    const TOLines arc = TTieLuLiangTi::GetXuanBiJieDuanOlines(Args(1, {{"Grid1_9=", 0}}));
    for (qsizetype i = 1; i < arc.size(); ++i)
        EXPECT_NEAR(K(arc[i], "RightBtmH="), tb0, 1e-12) << i;
    EXPECT_GT(K(arc[arc.size() - 1], "RightH="), 11);
}

TEST(TieLuLiangTiSegments, SideStraightPartMirrorAndContour)
{
    // A side straight part exactly as long as its first two segments has two.
    EXPECT_EQ(TTieLuLiangTi::GetSideSegJieDuanOlines(Args(1, {{"Grid4_5=", 2.6}})).size() - 1, 2);
    EXPECT_EQ(TTieLuLiangTi::GetSideSegJieDuanOlines(Args(1)).size() - 1, 3);

    TLine seg = GetLineFromTwoPoint({0, 0}, {10, 0});
    const std::pair<const char*, double> values[] = {{"LeftH=", 1},  {"LeftTopH=", 2},  {"LeftBtmH=", 3},
                                                     {"RightH=", 4}, {"RightTopH=", 5}, {"RightBtmH=", 6},
                                                     {"SegL=", 7},   {"SegXH=", 9}};
    for (const auto& [key, v] : values)
        Parse(seg.lineStr, QString::fromLatin1(key), FloatToStr(v));
    seg.tag1 = 2;
    TLine other = seg;
    Parse(other.lineStr, QStringLiteral("SegL="), QStringLiteral("8"));
    const TOLines m = TTieLuLiangTi::GetMirrorJieDuanOlines({TLine(), seg, other});
    ASSERT_EQ(m.size(), 3);
    EXPECT_EQ(K(m[1], "SegL="), 8); // the row runs backwards
    EXPECT_EQ(K(m[2], "LeftH="), 4);
    EXPECT_EQ(K(m[2], "LeftTopH="), 5);
    EXPECT_EQ(K(m[2], "LeftBtmH="), 6);
    EXPECT_EQ(K(m[2], "RightH="), 1);
    EXPECT_EQ(K(m[2], "RightTopH="), 2);
    EXPECT_EQ(K(m[2], "RightBtmH="), 3);
    EXPECT_EQ(K(m[2], "SegXH="), 9); // other keys and fields stay
    EXPECT_EQ(m[2].tag1, 2);

    TLine c = GetLineFromTwoPoint({0, 0}, {10, 0});
    const std::pair<const char*, double> cv[] = {{"SegL=", 10},      {"LeftH=", 2},       {"RightH=", 3},
                                                 {"LeftTopH=", 0.3}, {"RightTopH=", 0.4}, {"LeftBtmH=", 0.5},
                                                 {"RightBtmH=", 0.6}};
    for (const auto& [key, v] : cv)
        Parse(c.lineStr, QString::fromLatin1(key), FloatToStr(v));
    const TOLines contour = TTieLuLiangTi::GetContourOlinesOfEleSegOlines({0, 0}, c, 0.5);
    ASSERT_EQ(contour.size(), 7);
    const auto ends = [&](int i) {
        return std::array<double, 4>{contour[i].Points[0].X, contour[i].Points[0].Y, contour[i].Points[1].X,
                                     contour[i].Points[1].Y};
    };
    EXPECT_EQ(ends(1), (std::array<double, 4>{0, 0, 10, 0.5}));
    EXPECT_EQ(ends(3), (std::array<double, 4>{0, -2, 10, -2.5}));
    EXPECT_NEAR(ends(6)[1], -1.5, 1e-12);
    EXPECT_NEAR(ends(6)[3], -1.9, 1e-12);
    EXPECT_EQ(contour[1].lineStr, c.lineStr);
    // A segment of no length: its zero-length top line is left out.
    Parse(c.lineStr, QStringLiteral("SegL="), QStringLiteral("0"));
    const TOLines flat = TTieLuLiangTi::GetContourOlinesOfEleSegOlines({0, 0}, c, 0);
    ASSERT_EQ(flat.size() - 1, 5);
    EXPECT_EQ(flat[1].Points[0].Y, -0.3); // the soffit comes first now
    EXPECT_EQ(flat[1].lineStr, c.lineStr);
}

TEST(TieLuLiangTiSegments, ParametersThatGiveNoGirderAreRefused)
{
    // A simply supported girder shorter than its two end parts.
    const QString shortGirder = ErrorOf([] { TTieLuLiangTi::GetJieDuanOlines(Args(2, {{"Grid5_5=", 5}})); });
    EXPECT_TRUE(shortGirder.contains(QStringLiteral("简支梁第3个节段长度"))) << shortGirder.toStdString();
    EXPECT_FALSE(ErrorOf([] { TTieLuLiangTi::GetJieDuanOlines(Args(2, {{"Grid5_5=", 5.2}})); }).isEmpty());
    // A side straight part shorter than its first two segments.
    EXPECT_FALSE(ErrorOf([] { TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid4_5=", 2}})); }).isEmpty());
    // The height curve over no length, or an arc that does not rise.
    const QString curve = QStringLiteral("梁高变化曲线无法计算（变高段长度为0或梁高不变），请检查梁体设计参数！");
    EXPECT_EQ(ErrorOf([] { TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_3=", 0}})); }), curve);
    EXPECT_EQ(ErrorOf([] { TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_9=", 0}, {"Grid4_6=", 11.7}})); }), curve);
    // A cantilever too short for one segment.
    EXPECT_EQ(ErrorOf([] {
                  TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_2=", 2}}));
              }),
              QStringLiteral("悬臂长度2不足以划分节段，请检查梁体设计参数！"));
    // A zero block whose first segment would have no length.
    EXPECT_FALSE(ErrorOf([] { TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid2_9=", 10}})); }).isEmpty());
}

TEST(TieLuLiangTiSegments, ZeroBlockModeIsReadAsAnIntegerEverywhere)
{
    // 0.5 is mode I for the cantilever as for the zero block.
    const TOLines half = TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"0#Mode=", 0.5}, {"Grid1_1=", 1}}));
    const TOLines modeI = TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"Grid1_1=", 1}}));
    ASSERT_EQ(half.size(), modeI.size());
    for (qsizetype i = 1; i < half.size(); ++i)
        EXPECT_EQ(half[i].lineStr, modeI[i].lineStr) << i;

    // Mode II: three zero-block segments of (W0 - B)/2, (B - 3)/2 and 3/2;
    // the haunches cut at S1.
    const TOLines two = TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"0#Mode=", 1}, {"Grid1_1=", 1}}));
    ASSERT_EQ(two.size() - 1, 32);
    EXPECT_NEAR(K(two[30], "SegL="), 2.5, 1e-12);
    EXPECT_NEAR(K(two[31], "SegL="), 3.5, 1e-12);
    EXPECT_NEAR(K(two[32], "SegL="), 1.5, 1e-12);
    const double tc = 0.5, hc = K(two[29], "RightH="), bc = K(two[29], "RightBtmH=");
    const double f = 2.5 / 6.0;
    EXPECT_NEAR(K(two[30], "RightTopH="), std::round((tc + (0.6 - tc) * f) * 1000) / 1000, 1e-12);
    const double bottomY = (hc - bc) + ((11.7 - 1.6) - (hc - bc)) * f;
    EXPECT_NEAR(K(two[30], "RightBtmH="), std::round((11.7 - bottomY) * 1000) / 1000, 1e-12);
    EXPECT_NEAR(K(two[32], "RightTopH="), 0.9, 1e-12);
    EXPECT_NEAR(K(two[32], "RightBtmH="), 2.1, 1e-12);
    // Another mode: no zero block; the half ends with the cantilever.
    EXPECT_EQ(TTieLuLiangTi::GetJieDuanOlines(Args(1, {{"0#Mode=", 2}, {"Grid1_1=", 1}})).size() - 1, 29);
}
