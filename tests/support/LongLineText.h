#pragma once
// A long property text written onto a line as the writers leave it, and the
// check that every entry of it reads back through its reader: the text of an
// object passed through a copy, a layout or a stream must arrive whole.
#include "records/PropertyText.h"

#include <gtest/gtest.h>

struct TLongText
{
    QString prefix;    // of every key, so that two texts share none
    int delimited = 0; // entries "<prefix>t0=" ... in lineStr (keys past its 255th character)
    int numeric = 0;   // entries "<prefix>n0=" ... of the numeric text, continued in pageName
};

// Writes about `length` characters onto `line` (254 to 2,000 in the tests):
// half of them delimited entries, the rest numeric entries, which the
// numeric writer puts in pageName once the text is longer than 255.
inline TLongText WriteLongText(TLine& line, int length, const QString& prefix = QStringLiteral("l"))
{
    TLongText t;
    t.prefix = prefix;
    while (WholeLineText(line).size() < length / 2) {
        Parse(line.lineStr, t.prefix + QStringLiteral("t%1=").arg(t.delimited), QStringLiteral("d%1").arg(t.delimited));
        ++t.delimited;
    }
    while (WholeLineText(line).size() < length) {
        SetLineValue(line, t.prefix + QStringLiteral("n%1=").arg(t.numeric), t.numeric + 0.25);
        ++t.numeric;
    }
    return t;
}

// Whether every entry WriteLongText wrote reads back on `line`: the delimited
// ones from lineStr, the numeric ones through the numeric reader.
inline ::testing::AssertionResult ReadsLongText(const TLine& line, const TLongText& t)
{
    for (int i = 0; i < t.delimited; ++i) {
        const QString key = t.prefix + QStringLiteral("t%1=").arg(i);
        if (GetString(line.lineStr, key) != QStringLiteral("d%1").arg(i))
            return ::testing::AssertionFailure() << key.toStdString() << " lost";
    }
    for (int i = 0; i < t.numeric; ++i) {
        const QString key = t.prefix + QStringLiteral("n%1=").arg(i);
        if (GetLineValue(line, key) != i + 0.25)
            return ::testing::AssertionFailure() << key.toStdString() << " reads " << GetLineValue(line, key);
    }
    return ::testing::AssertionSuccess();
}

// The lengths of the tests: just under the 255 characters of lineStr's
// numeric part, just over, and far past it.
inline constexpr int kLongTextLengths[] = {254, 256, 490, 2000};
