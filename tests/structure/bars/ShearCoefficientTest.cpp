// Shear-stress coefficient k = S / (b·I) of an I-section, against the closed
// form of its three rectangles; a cut above the section fails.
#include "sections/ClosedOutlines.h"
#include "sections/ShearCoefficient.h"

#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {

TLine Seg(TUserDefPoint a, TUserDefPoint b)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    return l;
}

TOLines Outline(const QList<TUserDefPoint>& v)
{
    TOLines o{TLine()};
    for (qsizetype i = 0; i < v.size(); ++i)
        o.append(Seg(v[i], v[(i + 1) % v.size()]));
    return o;
}

} // namespace

TEST(ShearCoefficient, ISectionAtTheCentroidUsesTheWebThickness)
{
    // Flanges 0.2 × 0.02, web 0.01 × 0.26: height 0.3, symmetric.
    const double b = 0.2, tf = 0.02, tw = 0.01, h = 0.3, hw = h - 2 * tf;
    const double x0 = (b - tw) / 2, x1 = x0 + tw;
    const TOLines section = CreateSectionOlinesFromOutline(Outline({{0, 0},
                                                                    {b, 0},
                                                                    {b, tf},
                                                                    {x1, tf},
                                                                    {x1, h - tf},
                                                                    {b, h - tf},
                                                                    {b, h},
                                                                    {0, h},
                                                                    {0, h - tf},
                                                                    {x0, h - tf},
                                                                    {x0, tf},
                                                                    {0, tf}}),
                                                           true);
    const double I = b * h * h * h / 12 - (b - tw) * hw * hw * hw / 12;
    const double S = b * tf * (h - tf) / 2 + tw * (hw / 2) * (hw / 4);
    EXPECT_NEAR(GetQieYingLiKOfCenterLine(section), S / (tw * I), 1e-5);
    // In the flange, just below its lower face the cut is the web again;
    // just above it the whole flange width carries the cut.
    const double Sf = b * (tf - 0.005) * (tf - 0.005) / 2;
    EXPECT_NEAR(GetQieYingLiKOfHLine(section, h - (tf - 0.005)), Sf / (b * I), 1e-5);
    try {
        GetQieYingLiKOfHLine(section, h + 0.1);
        FAIL() << "no failure";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("上截面为空，计算切应力系数失败"));
    }
}
