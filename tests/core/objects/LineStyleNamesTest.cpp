#include "objects/LineStyleNames.h"

#include <gtest/gtest.h>

TEST(LineStyleNames, PenStylesBothWays)
{
    const char* names[] = {"psSolid",       "psDash", "psDot",  "psDashDot", "psDashDotDot", nullptr,    "psClear",
                           "psInsideFrame", "psXing", "psPlus", "psS",       "psCircle",     "psCircle1"};
    for (int v = 0; v <= 12; ++v) {
        if (!names[v])
            continue;
        EXPECT_EQ(StrToLineStyle(names[v]), v) << names[v];
        EXPECT_EQ(LineStyleToStr(v), names[v]);
    }
    EXPECT_EQ(LineStyleToStr(5), "psSolid");
    EXPECT_EQ(StrToLineStyle(""), psSolid);
    EXPECT_EQ(StrToLineStyle("psdash"), psSolid); // names are matched exactly
}

TEST(LineStyleNames, ColoursBothWays)
{
    EXPECT_EQ(StrToLineColor("clSkyBlue"), 0xF0CAA6);
    EXPECT_EQ(LineColorToStr(0xF0CAA6), "clSkyBlue");
    EXPECT_EQ(StrToLineColor("clRed"), 0x0000FF);
    EXPECT_EQ(StrToLineColor("clBlue"), 0xFF0000);
    EXPECT_EQ(StrToLineColor("clDkGray"), 0x808080);
    EXPECT_EQ(LineColorToStr(0x808080), "clGray");
    EXPECT_EQ(StrToLineColor("clLtGray"), 0xC0C0C0);
    EXPECT_EQ(LineColorToStr(0xC0C0C0), "clSilver");
    EXPECT_EQ(StrToLineColor("clNone"), 0);
    EXPECT_EQ(LineColorToStr(0x123456), "clBlack");
    for (const char* n : {"clBlack", "clNavy", "clBlue", "clMaroon", "clOlive", "clFuchsia", "clPurple", "clRed",
                          "clGreen", "clLime", "clTeal", "clWhite", "clYellow", "clAqua", "clSkyBlue"})
        EXPECT_EQ(LineColorToStr(StrToLineColor(n)), n);
}
