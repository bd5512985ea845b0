#pragma once
// Line records compared field by field, numbers to the bit.
#include "records/PubTypes.h"

#include <gtest/gtest.h>

#include <cstring>

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every field of both lines alike, numbers to the bit.
inline bool SameLine(const TLine& a, const TLine& b)
{
    for (int i = 0; i < 2; ++i)
        if (!SameBits(a.Points[i].X, b.Points[i].X) || !SameBits(a.Points[i].Y, b.Points[i].Y) ||
            !SameBits(a.Points[i].Z, b.Points[i].Z))
            return false;
    return a.pageName == b.pageName && a.LineColor == b.LineColor && a.LineStyle == b.LineStyle &&
           a.LineWidth == b.LineWidth && a.ControlValue == b.ControlValue && SameBits(a.po.X, b.po.X) &&
           SameBits(a.po.Y, b.po.Y) && SameBits(a.r, b.r) && a.LineGroupXh == b.LineGroupXh &&
           a.LineGroupUseType == b.LineGroupUseType && a.LineGroupTag == b.LineGroupTag && a.tag1 == b.tag1 &&
           a.tag2 == b.tag2 && SameBits(a.tagD, b.tagD) && a.lineStr == b.lineStr && a.lsSelected == b.lsSelected &&
           a.lsDeleted == b.lsDeleted && a.lsCopied == b.lsCopied;
}

inline void ExpectSameLines(const TOLines& a, const TOLines& b, int seed, const char* what)
{
    ASSERT_EQ(a.size(), b.size()) << seed << " " << what;
    for (qsizetype k = 0; k < a.size(); ++k)
        ASSERT_TRUE(SameLine(a[k], b[k])) << seed << " " << what << " line " << k;
}
