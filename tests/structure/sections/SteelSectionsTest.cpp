// Section objects of shapes, pairs, combined and simple sections, their
// composite values and shear coefficients, against closed forms.
#include "sections/ClosedOutlines.h"
#include "sections/SectionData.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"

#include "kernel/KernelTypes.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

void ExpectBox(const TOLines& o, double l, double b, double r, double t)
{
    const TOlinesLimit x = GetOlinesLimit(o);
    EXPECT_NEAR(x.MinX, l, 1e-9);
    EXPECT_NEAR(x.MinY, b, 1e-9);
    EXPECT_NEAR(x.MaxX, r, 1e-9);
    EXPECT_NEAR(x.MaxY, t, 1e-9);
}

int ArcCount(const TOLines& o)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += IsCurvedLine(o[i]) ? 1 : 0;
    return n;
}

// Every lines carrying the key with value 1.
qsizetype Marked(const TOLines& o, const char* k)
{
    qsizetype n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += Key(o[i], k) == 1 ? 1 : 0;
    return n;
}

TOLines Rect(double x, double y, double w, double h)
{
    return CreateSectionOlinesFromOutline(
        TOLines{TLine(), GetLineFromTwoPoint({x, y}, {x + w, y}), GetLineFromTwoPoint({x + w, y}, {x + w, y + h}),
                GetLineFromTwoPoint({x + w, y + h}, {x, y + h}), GetLineFromTwoPoint({x, y + h}, {x, y})},
        false);
}

TOLines Piece(const TOLines& o, const char* mark)
{
    TOLines p{TLine()};
    for (qsizetype k = 1; k < o.size(); ++k)
        if (Key(o[k], mark) == 1)
            p.append(o[k]);
    return p;
}

double CentroidX(const TOLines& piece)
{
    return GetOlinesLimit(piece).MinX + GetSectionDataOfSecOlines(CreateSectionOlinesFromOutline(piece, false)).xc;
}

} // namespace

TEST(SteelSections, ShapeOutlinesAndBasePoints)
{
    TOLines i10;
    CreateIBeamSecOlines({0, 0}, 1, 1, 0, i10);
    ExpectBox(i10, -0.034, 0, 0.034, 0.1);
    EXPECT_EQ(i10.size() - 1, 24);
    EXPECT_EQ(ArcCount(i10), 8);
    EXPECT_EQ(GetLineAngleBracketText(i10[1]), QStringLiteral("I10"));
    EXPECT_EQ(i10[1].LineGroupUseType, kSectionKind);
    // The upper right inner flange face passes through the quarter point of
    // the outstand where the mean thickness is measured, sloping 1:6.
    bool found = false;
    for (qsizetype k = 1; k < i10.size(); ++k) {
        const TLine& l = i10[k];
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        if (IsCurvedLine(l) || std::abs(e.X - s.X) < 1e-9 || s.X < 0 || s.Y < 0.05)
            continue;
        const double slope = (e.Y - s.Y) / (e.X - s.X);
        if (std::abs(slope) < 1e-9)
            continue;
        found = true;
        EXPECT_NEAR(slope, 1.0 / 6, 1e-9);
        EXPECT_NEAR(s.Y + (0.018125 - s.X) * slope, 0.0924, 1e-9);
    }
    EXPECT_TRUE(found);

    TOLines c10;
    CreateChannelSecOlines({0, 0}, 4, 1, 0, c10);
    ExpectBox(c10, 0, 0, 0.048, 0.1);
    EXPECT_EQ(c10.size() - 1, 14);
    bool toe = false;
    for (qsizetype k = 1; k < c10.size(); ++k)
        toe = toe || (IsCurvedLine(c10[k]) && std::abs(std::abs(c10[k].r) - 0.00425) < 1e-12);
    EXPECT_TRUE(toe);

    TOLines h;
    CreateHBeamSecOlines({1, 2}, 65, 1, 0, h); // "H475×151.5×8.5×15.5×13"
    ExpectBox(h, 1, 2, 1.1515, 2.475);
    EXPECT_EQ(h.size() - 1, 16);
    bool flange = false;
    for (qsizetype k = 1; k < h.size(); ++k)
        flange = flange || (std::abs(GetLineStartPoint(h[k]).Y - 2.0155) < 1e-12 &&
                            std::abs(GetLineEndPoint(h[k]).Y - 2.0155) < 1e-12);
    EXPECT_TRUE(flange);

    TOLines angle;
    CreateUnequalAngleSecOlines({0, 0}, 1, 1, false, 0, angle); // ∠25×16×3, long leg vertical
    ExpectBox(angle, 0, 0, 0.016, 0.025);
    EXPECT_EQ(angle.size() - 1, 9);
}

TEST(SteelSections, PairsAndTheTypeCodeEntry)
{
    TOLines pair;
    CreateChannelSecOlines({0, 0}, 4, 2, 0.08, pair);
    ExpectBox(pair, -0.128, 0, 0.048, 0.1);
    EXPECT_EQ(GetLineAngleBracketText(pair[1]), QStringLiteral("双[10"));
    EXPECT_EQ(Key(pair[1], "COM="), 1);
    EXPECT_EQ(Marked(pair, "SECO1=") + Marked(pair, "SECO2="), pair.size() - 1);
    // The unmirrored channel (x >= 0) is the second shape.
    for (qsizetype k = 1; k < pair.size(); ++k)
        EXPECT_EQ(Key(pair[k], "SECO2="), GetLineStartPoint(pair[k]).X >= -1e-12 ? 1 : 0);
    TOLines one;
    CreateChannelSecOlines({0, 0}, 4, 1, 0, one);
    EXPECT_NEAR(GetSectionDataOfSecOlines(pair).Area, 2 * GetSectionDataOfSecOlines(one).Area, 1e-12);

    TOLines ipair;
    CreateIBeamSecOlines({0, 0}, 1, 2, 0.1, ipair);
    ExpectBox(ipair, -0.202, 0, 0.034, 0.1);
    qsizetype ns = 0;
    for (qsizetype k = 1; k < ipair.size(); ++k)
        ns += Key(ipair[k], "NS=") == 2 ? 1 : 0;
    EXPECT_EQ(ns, 24);

    const TOLines three = CreateSteelShapeSecOlines(1, 1, 3, {0, 0}, 0.1);
    ExpectBox(three, -0.034, 0, 0.034, 0.1);
    EXPECT_EQ(Key(three[1], "nSec="), 3);
    EXPECT_EQ(Key(three[1], "xgLx="), 1);
    EXPECT_EQ(Key(three[1], "xgGg="), 1);
    EXPECT_TRUE(CreateSteelShapeSecOlines(7, 1, 1, {0, 0}, 0).isEmpty());
    EXPECT_TRUE(CreateSteelShapeSecOlines(1, 99, 1, {0, 0}, 0).isEmpty());
}

TEST(SteelSections, CompositeValues)
{
    TOLines c = CreateCompositeSecOlines(TOLinesSet{TOLines(), Rect(0, 0, 0.1, 0.2), Rect(0.2, 0, 0.1, 0.2)});
    ASSERT_GT(c.size(), 1);
    EXPECT_NEAR(Key(c[1], "area="), 0.04, 1e-12);
    EXPECT_NEAR(Key(c[1], "secYx="), 0.1, 1e-12);
    EXPECT_NEAR(Key(c[1], "secYs="), 0.1, 1e-12);
    EXPECT_NEAR(Key(c[1], "secXc="), 0.15, 1e-12);
    EXPECT_EQ(Key(c[1], "Iyc="), 13333.33333333);
    EXPECT_EQ(Key(c[1], "Ixc="), 43333.33333333);
    EXPECT_EQ(Key(c[1], "U="), 1e8);
    EXPECT_EQ(c[1].LineColor, 0x008000);
    const TSectionData d = GetSectionDataOfSecOlines(c);
    EXPECT_NEAR(d.Iyc, 2 * 0.1 * 0.008 / 12, 1e-15);
    EXPECT_NEAR(d.Ixc, 2 * 0.2 * 0.001 / 12 + 2 * 0.02 * 0.01, 1e-15);
    // Two separate parts: both cut widths count, k = 1.5 / A as for one rectangle.
    EXPECT_NEAR(GetQieYingLiKOfCenterLine(c), 1.5 / 0.04, 1e-5);
    EXPECT_TRUE(CreateCompositeSecOlines(TOLinesSet{TOLines()}).isEmpty());
}

TEST(SteelSections, CombinedSections)
{
    TOLines one;
    CreateChannelSecOlines({0, 0}, 4, 1, 0, one);
    const double w = 0.048;
    const double xcOne = GetSectionDataOfSecOlines(one).xc;
    for (int duiQ : {1, 0}) {
        const TOLines c = CreateCombinedSteelSecOlines(2, 4, 2, 0.1, 0, 0, 0, 0, duiQ);
        EXPECT_EQ(Key(c[1], "DuiQ="), duiQ);
        const TOLines first = Piece(c, "SECO1="), second = Piece(c, "SECO2=");
        const TOlinesLimit lf = GetOlinesLimit(first), ls = GetOlinesLimit(second);
        EXPECT_NEAR(ls.MinX - lf.MaxX, 0.1, 1e-9);
        EXPECT_NEAR(lf.MaxX - lf.MinX, w, 1e-9);
        // Facing: the webs outside, toes inward; otherwise backs inward.
        EXPECT_NEAR(CentroidX(first) - lf.MinX, duiQ == 1 ? xcOne : w - xcOne, 1e-4);
        EXPECT_NEAR(CentroidX(second) - ls.MinX, duiQ == 1 ? w - xcOne : xcOne, 1e-4);
    }
    const TOLines ip = CreateCombinedSteelSecOlines(1, 1, 1, 0, 0.01, 0.2, 0.02, 0.3, 0);
    ExpectBox(ip, -0.15, -0.01, 0.15, 0.12);
    EXPECT_EQ(Marked(ip, "PLATEO1="), 0); // one shape: no marks
    EXPECT_EQ(Key(ip[1], "W1="), 0.3);
    EXPECT_EQ(Key(ip[1], "H2="), 0.01);
    TOLines i10;
    CreateIBeamSecOlines({0, 0}, 1, 1, 0, i10);
    const TSectionData di = GetSectionDataOfSecOlines(i10), dc = GetSectionDataOfSecOlines(ip);
    EXPECT_NEAR(dc.Area, di.Area + 0.3 * 0.02 + 0.2 * 0.01, 1e-12);
    // A bottom plate without a top plate is kept; no plate sizes, no plates.
    const TOLines bottomOnly = CreateCombinedSteelSecOlines(1, 1, 1, 0, 0.01, 0.2, 0, 0, 0);
    EXPECT_NEAR(GetSectionDataOfSecOlines(bottomOnly).Area, di.Area + 0.2 * 0.01, 1e-12);
    const TOLines none = CreateCombinedSteelSecOlines(1, 1, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_NEAR(GetSectionDataOfSecOlines(none).Area, di.Area, 1e-12);
    const TOLines two = CreateCombinedSteelSecOlines(3, 1, 2, 0.05, 0.01, 0.3, 0.01, 0.3, 0);
    EXPECT_GT(Marked(two, "PLATEO2="), 0);
    EXPECT_GT(Marked(two, "SECO2="), 0);
    EXPECT_EQ(Marked(CreateCombinedSteelSecOlinesEqualPlates(1, 1, 2, 0.05, 0.01, 0.3, 0), "SECO1="), 0);
    EXPECT_TRUE(CreateCombinedSteelSecOlines(1, 1, 3, 0, 0, 0, 0, 0, 0).isEmpty());
    EXPECT_TRUE(CreateCombinedSteelSecOlines(4, 1, 1, 0, 0, 0, 0, 0, 0).isEmpty());
}

TEST(SteelSections, SimpleSectionsAndShearCoefficients)
{
    TOLines r = CreateRectangleSecOlines(0.5, 0.3);
    TSectionData d = GetSectionDataOfSecOlines(r);
    EXPECT_NEAR(d.Area, 0.15, 1e-12);
    EXPECT_NEAR(d.Iyc, 0.003125, 1e-12);
    EXPECT_NEAR(d.Ixc, 0.001125, 1e-12);
    EXPECT_EQ(Key(r[1], "xgLx="), 502);
    EXPECT_EQ(Key(r[1], "uQ="), 0);
    EXPECT_NEAR(GetQieYingLiKOfCenterLine(r), 1.5 / 0.15, 1e-5);

    TOLines c = CreateCircleSecOlines(0.4);
    d = GetSectionDataOfSecOlines(c);
    EXPECT_NEAR(d.Area, kPi * 0.04, 5e-9); // 8 stored decimals
    EXPECT_EQ(Key(c[1], "W1="), 0.4);
    EXPECT_NEAR(GetQieYingLiKOfCenterLine(c), RoundToDigits(4 / (3 * d.Area), 5), 1e-12);

    const double D = 0.5, t = 0.02, R = D / 2, ri = R - t;
    TOLines tube = CreateSteelTubeSecOlines(t, D);
    d = GetSectionDataOfSecOlines(tube);
    EXPECT_NEAR(d.Area, kPi * (R * R - ri * ri), 1e-9);
    EXPECT_NEAR(d.Iyc, kPi * (std::pow(R, 4) - std::pow(ri, 4)) / 4, 1e-10);
    EXPECT_EQ(Key(tube[1], "isSymbol="), 8);
    EXPECT_EQ(tube[1].LineColor, 0x0000FF);
    const double k = (2.0 / 3) * (R * R * R - ri * ri * ri) / (2 * t) / d.Iyc; // the hole is no width
    EXPECT_NEAR(GetQieYingLiKOfCenterLine(tube), k, 2e-4 * k);
    // A wall of half the diameter (or more) is the solid circle.
    for (double wall : {0.25, 0.3}) {
        const TOLines solid = CreateSteelTubeSecOlines(wall, D);
        EXPECT_NEAR(GetSectionDataOfSecOlines(solid).Area, kPi * R * R, 1e-9);
    }
    // A symmetric I-section cut at its centroid: the width there is the web,
    // k = S / (tw·I) = 1 / (tw·(I:S)), I:S being the table's "L=" (cm).
    TOLines i36;
    CreateIBeamSecOlines({0, 0}, 25, 1, 0, i36);
    SetOlinesQieYingLiK(i36);
    EXPECT_NEAR(Key(i36[1], "uQ="), 1 / (0.010 * 0.307), 0.02 / (0.010 * 0.307));
}

TEST(SteelSections, BoxOutlines)
{
    EXPECT_EQ(CreateBoxOutlineOlines({0, 0}, 2, 3, 0.3, 0.4, 0).size() - 1, 8);
    EXPECT_EQ(CreateBoxOutlineOlines({0, 0}, 2, 3, 0, 0, 0).size() - 1, 4);
    const TOLines hollow = CreateBoxOutlineOlines({0, 0}, 2, 3, 0.3, 0.4, 1);
    EXPECT_EQ(hollow.size() - 1, 8);
    ExpectBox(hollow, 2, 0, 4, 3);
    EXPECT_EQ(CreateBoxOutlineOlines({0, 0}, 2, 3, 0.3, 0, 1).size() - 1, 4);
    EXPECT_EQ(CreateBoxOutlineOlines({0, 0}, 2, 3, 0.3, 0.4, 2).size() - 1, 4);
    EXPECT_TRUE(CreateBoxOutlineOlines({0, 0}, 2, 3, 0.3, 0.4, 5).isEmpty());
    const TSectionData d = GetSectionDataOfSecOlines(CreateSectionOlinesFromOutline(hollow, false));
    EXPECT_NEAR(d.Area, 2 * 3 - 1.4 * 2.2, 1e-9);
}
