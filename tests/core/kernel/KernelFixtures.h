#pragma once
// Small builders and point checks shared by the kernel tests.
#include "kernel/KernelTypes.h"
#include "kernel/LineConstruct.h"

#include <gtest/gtest.h>

#include <cmath>

inline TLine Seg(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

// An arc from s to e about c with signed radius r.
inline TLine Arc(TUserDefPoint s, TUserDefPoint e, TUserDefPoint c, double r)
{
    TLine l = GetLineFromTwoPoint(s, e);
    l.po = c;
    l.r = r;
    return l;
}

inline const double kR2 = std::sqrt(2.0) / 2;

#define EXPECT_PT(p, x, y)                                                                                             \
    do {                                                                                                               \
        const TUserDefPoint p_ = (p);                                                                                  \
        EXPECT_NEAR(p_.X, (x), 1e-9) << #p;                                                                            \
        EXPECT_NEAR(p_.Y, (y), 1e-9) << #p;                                                                            \
    } while (0)

#define EXPECT_ENDS(l, x1, y1, x2, y2)                                                                                 \
    do {                                                                                                               \
        const TLine l_ = (l);                                                                                          \
        EXPECT_PT(l_.Points[0].GetPoint2D(), x1, y1);                                                                  \
        EXPECT_PT(l_.Points[1].GetPoint2D(), x2, y2);                                                                  \
    } while (0)

#define EXPECT_DATA(d, x1, y1, x2, y2)                                                                                 \
    do {                                                                                                               \
        const auto d_ = (d);                                                                                           \
        EXPECT_PT(d_.pt1, x1, y1);                                                                                     \
        EXPECT_PT(d_.pt2, x2, y2);                                                                                     \
    } while (0)
