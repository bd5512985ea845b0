#pragma once
// Helpers of the persistence tests: field-by-field comparison of line
// records (all 18 fields, exact) and the message of a raised error.
#include "records/PubTypes.h"
#include "records/TarvolaError.h"

#include <functional>
#include <gtest/gtest.h>

inline QString errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return {};
}

inline ::testing::AssertionResult SameLine(const TLine& a, const TLine& b)
{
    auto fail = [](const char* f) { return ::testing::AssertionFailure() << "field " << f << " differs"; };
    if (a.pageName != b.pageName)
        return fail("pageName");
    if (a.LineColor != b.LineColor)
        return fail("LineColor");
    if (a.LineStyle != b.LineStyle)
        return fail("LineStyle");
    if (a.LineWidth != b.LineWidth)
        return fail("LineWidth");
    if (a.ControlValue != b.ControlValue)
        return fail("ControlValue");
    for (int i = 0; i < 2; ++i)
        if (a.Points[i].X != b.Points[i].X || a.Points[i].Y != b.Points[i].Y || a.Points[i].Z != b.Points[i].Z)
            return fail("Points");
    if (a.po.X != b.po.X || a.po.Y != b.po.Y)
        return fail("po");
    if (a.r != b.r)
        return fail("r");
    if (a.LineGroupXh != b.LineGroupXh)
        return fail("LineGroupXh");
    if (a.LineGroupUseType != b.LineGroupUseType)
        return fail("LineGroupUseType");
    if (a.LineGroupTag != b.LineGroupTag)
        return fail("LineGroupTag");
    if (a.tag1 != b.tag1)
        return fail("tag1");
    if (a.tag2 != b.tag2)
        return fail("tag2");
    if (a.tagD != b.tagD)
        return fail("tagD");
    if (a.lineStr != b.lineStr)
        return fail("lineStr");
    if (a.lsSelected != b.lsSelected || a.lsDeleted != b.lsDeleted || a.lsCopied != b.lsCopied)
        return fail("flags");
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameSet(const TOLinesSet& a, const TOLinesSet& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "set sizes " << a.size() << " and " << b.size();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return ::testing::AssertionFailure()
                   << "object " << i << " sizes " << a[i].size() << " and " << b[i].size();
        for (qsizetype j = 0; j < a[i].size(); ++j)
            if (auto r = SameLine(a[i][j], b[i][j]); !r)
                return r << " in object " << i << " line " << j;
    }
    return ::testing::AssertionSuccess();
}
