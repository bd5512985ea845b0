// Chord sections and web-tube developments of a steel-tube arch rib drawn in
// elevation (mm): chord A with edges at y 3000 and 2250, chord B at 750 and
// 0, both 750 across, and a straight section line at angle α to them.
#include "segments/SteelTubeBridge.h"

#include "kernel/KernelTypes.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

double Width(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxX - l.MinX;
}
double Height(const TOLines& o)
{
    const TOlinesLimit l = GetOlinesLimit(o);
    return l.MaxY - l.MinY;
}

constexpr double kDeg = kPi / 180;
const TUserDefPoint kSectionStart{4000, -500};

// The point of the section line at height y.
TUserDefPoint OnSection(double alpha, double y)
{
    const double t = (y - kSectionStart.Y) / std::sin(alpha * kDeg);
    return {kSectionStart.X + t * std::cos(alpha * kDeg), y};
}

TOLines Guide(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines g{TLine()};
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        g.append(GetLineFromTwoPoint(p[i], p[i + 1]));
    return g;
}

class SteelTubeBridge : public ::testing::Test
{
protected:
    void SetUp() override { ClearMylinesStore(); }
    void TearDown() override { ClearMylinesStore(); }
    static void Line(const TUserDefPoint& a, const TUserDefPoint& b)
    {
        AppendLineAsOlinesToMylines(GetLineFromTwoPoint(a, b));
    }
    // The chords and the section line at alpha degrees.
    static void Rib(double alpha)
    {
        for (double y : {3000.0, 2250.0, 750.0, 0.0})
            Line({0, y}, {12000, y});
        Line(kSectionStart, OnSection(alpha, 3500));
    }
    static TOLines OneTubeGuide(double alpha) { return Guide({{2000, 3000}, {2000, 2250}, OnSection(alpha, 1500)}); }
    static TOLines TwoTubeGuide(double alpha)
    {
        return Guide({{2000, 3000}, {2000, 2250}, {2100, 750}, {2100, 0}, OnSection(alpha, 1500)});
    }
    static TUserDefPoint Key(const TLine& l, const char* x, const char* y)
    {
        return {GetLineValue(l, QString::fromLatin1(x)), GetLineValue(l, QString::fromLatin1(y))};
    }
    static QString Refusal(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const TarvolaError& e) {
            return e.message();
        }
        return {};
    }
};

// Value of the ellipse equation about c with the long half axis `along` at
// angle phi: 1 on the curve.
double EllipseValue(const TUserDefPoint& p, const TUserDefPoint& c, double phi, double along, double across)
{
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    const double u = dx * std::cos(phi) + dy * std::sin(phi), v = -dx * std::sin(phi) + dy * std::cos(phi);
    return u * u / (along * along) + v * v / (across * across);
}

} // namespace

TEST_F(SteelTubeBridge, OneTubeCutAtAlphaIsTheEllipseOfHalfAxesDOverTwoAndDOverTwoSinAlpha)
{
    const double D = 750;
    for (double alpha : {90.0, 60.0, 30.0}) {
        ClearMylinesStore();
        Rib(alpha);
        const double along = D / (2 * std::sin(alpha * kDeg));
        // The cut's ends where the section line crosses the two edges.
        const TUserDefPoint top = OnSection(alpha, 3000), bottom = OnSection(alpha, 2250);
        const TUserDefPoint centre{(top.X + bottom.X) / 2, 2625};
        const TOLines skew = CreateSingleTubeSectionOlines(OneTubeGuide(alpha), kTubeCutSkew);
        ASSERT_EQ(skew.size() - 1, 80) << alpha;
        EXPECT_EQ(skew[1].LineGroupUseType, 1800);
        EXPECT_NEAR(GetLineValue(skew[1], QStringLiteral("HorR=")), D / 2, 1e-6);
        EXPECT_NEAR(GetLineValue(skew[1], QStringLiteral("VerR=")), along, 1e-6);
        EXPECT_NEAR(Key(skew[1], "topPtX=", "topPtY=").X, top.X, 1e-6);
        EXPECT_NEAR(Key(skew[1], "bottomPtY=", "bottomPtY=").Y, bottom.Y, 1e-6);
        for (qsizetype i = 1; i < skew.size(); ++i)
            EXPECT_NEAR(EllipseValue(skew[i].ExtractPoint(0), centre, alpha * kDeg, along, D / 2), 1, 1e-6);
        // Upright: the same ellipse standing on the bottom point.
        const TOLines upright = CreateSingleTubeSectionOlines(OneTubeGuide(alpha), kTubeCutVertical);
        ASSERT_EQ(upright.size() - 1, 80);
        EXPECT_NEAR(Width(upright), D, 1e-6);
        EXPECT_NEAR(Height(upright), 2 * along, 1e-6);
        EXPECT_NEAR(GetOlinesBottomLeftPoint(upright).Y, bottom.Y, 1e-6);
        for (qsizetype i = 1; i < upright.size(); ++i)
            EXPECT_NEAR(EllipseValue(upright[i].ExtractPoint(0), {bottom.X, bottom.Y + along}, kPi / 2, along, D / 2),
                        1, 1e-6);
    }
}

TEST_F(SteelTubeBridge, TwoTubesStandAtTheirSpacingStraightBelowEachOther)
{
    Rib(60);
    for (int style : {kTubeCutSkew, kTubeCutVertical}) {
        const TOLines o = CreateDoubleTubeSectionOlines(TwoTubeGuide(60), style);
        ASSERT_EQ(o.size() - 1, 160);
        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("ellipseNumber=")), 2);
        EXPECT_EQ(o[80].tag1, 1);
        EXPECT_EQ(o[81].tag1, 2);
        const TUserDefPoint a = Key(o[1], "cenPtX=", "cenPtY="), b = Key(o[81], "cenPtX=", "cenPtY=");
        // The centres lie 2250 apart along the section line (both cuts alike).
        EXPECT_NEAR(b.X, a.X, 1e-6) << style;
        EXPECT_NEAR(a.Y - b.Y, 2250 / std::sin(60 * kDeg), 1e-6) << style;
        if (style == kTubeCutVertical) {
            TOLines lower{TLine()};
            for (qsizetype i = 81; i < o.size(); ++i)
                lower.append(o[i]);
            EXPECT_NEAR(Width(lower), 750, 1e-6);
        }
    }
}

TEST_F(SteelTubeBridge, ThreeTubesHangTheLowerChordsWApartAndStandUpright)
{
    Rib(60);
    TTripleTubeInput in;
    in.style = kTubeCutSkew;
    const TOLines skew = CreateTripleTubeSectionOlines(TwoTubeGuide(60), in);
    ASSERT_EQ(skew.size() - 1, 240);
    // B⁺ and B⁻ W/2 either side of B across the section line (to its right for +).
    const TUserDefPoint bTop = OnSection(60, 750);
    const double phi = 60 * kDeg - kPi / 2;
    const TUserDefPoint plus = Key(skew[81], "topPtX=", "topPtY="), minus = Key(skew[161], "topPtX=", "topPtY=");
    EXPECT_NEAR(plus.X, bTop.X + 625 * std::cos(phi), 1e-6);
    EXPECT_NEAR(plus.Y, bTop.Y + 625 * std::sin(phi), 1e-6);
    EXPECT_NEAR(minus.X, bTop.X - 625 * std::cos(phi), 1e-6);
    EXPECT_NEAR(minus.Y, bTop.Y - 625 * std::sin(phi), 1e-6);

    // Upright: A's cut runs straight down from its top point.
    in.style = kTubeCutVertical;
    in.webTubes = true;
    const TOLines upright = CreateTripleTubeSectionOlines(TwoTubeGuide(60), in);
    ASSERT_EQ(upright.size() - 1, 240 + 9);
    const TUserDefPoint aTop = OnSection(60, 3000);
    TOLines a{TLine()};
    for (qsizetype i = 1; i <= 80; ++i)
        a.append(upright[i]);
    const double length = 750 / std::sin(60 * kDeg);
    EXPECT_NEAR(GetOlinesTopLeftPoint(a).Y, aTop.Y, 1e-6);
    EXPECT_NEAR(GetOlinesBottomLeftPoint(a).Y, aTop.Y - length, 1e-6);
    EXPECT_NEAR(Width(a), 750, 1e-6);
    for (qsizetype i = 241; i < upright.size(); ++i)
        EXPECT_EQ(upright[i].LineColor, TColor(255));
}

TEST_F(SteelTubeBridge, DevelopmentOfSixteenHasSeventeenGeneratorsPiDOverSixteenApart)
{
    Rib(60);
    TTripleTubeInput in;
    const double D = in.diagonalD;
    for (int n : {16, 4, 32}) {
        const TOLines dev = GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(TwoTubeGuide(60), in, n);
        QList<TLine> gens;
        for (qsizetype i = 1; i < dev.size(); ++i) {
            EXPECT_EQ(dev[i].LineGroupUseType, 1801);
            if (GetLineValue(dev[i], QStringLiteral("ver=")) == 1)
                gens.append(dev[i]);
        }
        ASSERT_EQ(gens.size(), n + 1);
        EXPECT_EQ(dev.size() - 1, (n + 1) + 2 * n);
        for (qsizetype i = 0; i < gens.size(); ++i) {
            EXPECT_EQ(gens[i].tag2, 1);
            EXPECT_NEAR(gens[i].Points[1].X, gens[i].Points[0].X, 1e-9); // vertical
            EXPECT_GT(gens[i].Points[1].Y, gens[i].Points[0].Y);
            EXPECT_NEAR(gens[i].Points[0].X - gens[0].Points[0].X, i * kPi * D / n, 1e-6) << n;
        }
        // c = 0 and c = πD are the same point of the web circle.
        EXPECT_NEAR(gens.last().Points[0].Y, gens[0].Points[0].Y, 1e-6);
        EXPECT_NEAR(GetLineLength(gens.last()), GetLineLength(gens[0]), 1e-6);
        // Across the section plane the chords stay alike (c = πD/2 is as long as
        // c = 0); a generator beside the web axis is not.
        EXPECT_NEAR(GetLineLength(gens[n / 2]), GetLineLength(gens[0]), 1e-6);
        EXPECT_GT(std::fabs(GetLineLength(gens[n / 4]) - GetLineLength(gens[0])), 1);
    }
}

TEST_F(SteelTubeBridge, ProcessingDrawingCutsTheGeneratorsAtTheHorizontalLine)
{
    Rib(60);
    TTripleTubeInput in;
    TOLines dev = GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(TwoTubeGuide(60), in, 16);
    dev = MoveOlinesByOffset(dev, 0, 20000 - GetOlinesBottomLeftPoint(dev).Y);
    AppendOlinesToMylines(dev);
    const double width = Width(dev), x0 = GetOlinesBottomLeftPoint(dev).X;
    double lowTop = -1e30, highBottom = 1e30;
    for (qsizetype i = 1; i < dev.size(); ++i)
        if (GetLineValue(dev[i], QStringLiteral("ver=")) == 1) {
            lowTop = std::max(lowTop, dev[i].Points[0].Y);
            highBottom = std::min(highBottom, dev[i].Points[1].Y);
        }
    ASSERT_LT(lowTop + 2, highBottom);
    const double y = lowTop + 1; // crossing every generator
    Line({x0 - 100, y}, {x0 + width + 100, y});
    const TWebProcessing w =
        PrepareWebDevelopmentProcessing(Guide({{x0 - 50, y}, {x0 + width / 2, 20000 + Height(dev) / 2}}), 2);
    QList<double> pieces, texts;
    for (qsizetype i = 1; i < w.drawing.size(); ++i) {
        const TLine& l = w.drawing[i];
        if (l.LineGroupUseType == kTextKind) {
            if (!l.pageName.isEmpty())
                texts << l.pageName.toDouble();
        } else {
            EXPECT_EQ(l.LineGroupUseType, 1802);
            if (l.tag1 == 100)
                pieces << GetLineLength(l);
        }
    }
    ASSERT_EQ(pieces.size(), 2 * 17);
    ASSERT_EQ(texts.size(), pieces.size());
    for (qsizetype i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(texts[i], pieces[i], 0.005 + 1e-9);
    EXPECT_EQ(w.development.size(), dev.size());
    EXPECT_NEAR(w.horizontal.Points[0].Y, y, 1e-9);
}

TEST_F(SteelTubeBridge, RefusalsNameWhatIsWrong)
{
    Rib(60);
    const TTripleTubeInput in;
    const TOLines two = TwoTubeGuide(60);
    const struct
    {
        std::function<void()> run;
        const char16_t* message;
    } cases[] = {
        {[&] { CreateSingleTubeSectionOlines(two, 0); }, u"绘制单钢管横截面只能够绘制两条线段的指引线，操作失败！"},
        {[&] { CreateDoubleTubeSectionOlines(OneTubeGuide(60), 0); },
         u"绘制双钢管横截面需要绘制4线段的指引线，操作失败！"},
        {[&] { CreateTripleTubeSectionOlines(OneTubeGuide(60), in); },
         u"绘制三钢管横截面需要绘制4线段的指引线，操作失败！"},
        {[&] { GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(OneTubeGuide(60), in, 16); },
         u"绘制三钢管横截面需要绘制4线段的指引线，操作失败！"},
        // No line has its foot under the guide's first point.
        {[&] {
             CreateSingleTubeSectionOlines(Guide({{-1000, 1500}, {2000, 2250}, OnSection(60, 1500)}), 0);
         },
         u"起点没有捕作到直线段，操作失败！"},
        // A section line along the chord cuts nothing.
        {[&] {
             CreateSingleTubeSectionOlines(Guide({{2000, 3000}, {2000, 2250}, {2500, 750}}), 0);
         },
         u"捕作到的第三条线段与钢管平行，操作失败！"},
        {[&] {
             CreateDoubleTubeSectionOlines(Guide({{2000, 3000}, {2000, 2250}, {2100, 750}, {2100, 0}, {2500, 750}}), 0);
         },
         u"最后一条直线段与第1、2条线段平行，操作失败！"},
        // Chord B picked above chord A.
        {[&] {
             CreateDoubleTubeSectionOlines(
                 Guide({{2000, 750}, {2000, 0}, {2100, 3000}, {2100, 2250}, OnSection(60, 1500)}), 0);
         },
         u"第1、2条线段必须在第三条线段之上，操作失败！"},
        {[&] {
             CreateDoubleTubeSectionOlines(Guide({{2000, 3000}, {2000, 2250}, {2100, 750}, {2100, 0}, {-1000, 1500}}),
                                           0);
         },
         u"起点没有捕作到斜交线段，操作失败！"},
        {[&] { GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(two, in, 3); }, u"腹杆展开段数必须在4到32之间，操作失败！"},
        {[&] { PrepareWebDevelopmentProcessing(two, 2); }, u"要此命令只能够绘制单指引线，操作失败！"},
        {[&] {
             PrepareWebDevelopmentProcessing(Guide({OnSection(60, 1500), {9000, 1500}}), 2);
         },
         u"捕捉的第一条线段不是水平线，操作失败！"},
        {[&] {
             PrepareWebDevelopmentProcessing(Guide({{5000, 3000}, {9000, 1500}}), 2);
         },
         u"起点没有捕作到初始的展开图，操作失败！"},
    };
    const qsizetype objects = GetMylinesOlinesSet().size();
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(c.run), QString::fromUtf16(c.message));
    EXPECT_EQ(GetMylinesOlinesSet().size(), objects);
}

TEST_F(SteelTubeBridge, EdgesThatAreNotParallelAreRefused)
{
    // The lowest edge rises 100 over the length: no tube with the edge at 750.
    for (double y : {3000.0, 2250.0, 750.0})
        Line({0, y}, {12000, y});
    Line({0, 0}, {12000, 100});
    Line(kSectionStart, OnSection(60, 3500));
    const TUserDefPoint low{2100, 2100 / 120.0};
    EXPECT_EQ(Refusal([&] {
                  CreateSingleTubeSectionOlines(Guide({{2000, 750}, low, OnSection(60, 1500)}), 0);
              }),
              QStringLiteral("捕作到的两条线段不平行，操作失败！"));
    EXPECT_EQ(Refusal([&] {
                  CreateDoubleTubeSectionOlines(
                      Guide({{2000, 750}, low, {2100, 3000}, {2100, 2250}, OnSection(60, 1500)}), 0);
              }),
              QStringLiteral("捕作到的前两条线段不平行，操作失败！"));
    EXPECT_EQ(Refusal([&] {
                  CreateDoubleTubeSectionOlines(
                      Guide({{2000, 3000}, {2000, 2250}, {2100, 750}, low, OnSection(60, 1500)}), 0);
              }),
              QStringLiteral("捕作到的第3、4条线段不平行，操作失败！"));
}
