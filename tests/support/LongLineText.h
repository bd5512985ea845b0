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

// Writes a bracket text through `set` (line, text) on lines whose texts hold
// the lengths above, delimited or numeric, and checks that `get` (line) reads
// it back, that it stands whole in lineStr or in pageName and that every
// entry of the text still reads; a number written after it leaves it readable.
template <class Get, class Set>
void ExpectBracketTextsOnLongTexts(Get get, Set set)
{
    for (const int length : kLongTextLengths) {
        for (const bool numeric : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(length).arg(numeric ? "numeric" : "delimited").toStdString());
            TLine l;
            set(l, QStringLiteral("first"));
            TLongText t;
            if (numeric) {
                t.prefix = QStringLiteral("l");
                while (NumericText(l).size() < length) {
                    SetLineValue(l, QStringLiteral("ln%1=").arg(t.numeric), t.numeric + 0.25);
                    ++t.numeric;
                }
            } else {
                t = WriteLongText(l, length);
            }
            for (const QString& name :
                 {QStringLiteral("N1"), QStringLiteral("a much longer name"), QStringLiteral("N")}) {
                set(l, name);
                EXPECT_EQ(get(l), name);
                const QString slot = QLatin1Char('<') + name + QLatin1Char('>');
                EXPECT_TRUE(l.lineStr.contains(slot) || l.pageName.contains(slot)) << name.toStdString();
                EXPECT_TRUE(ReadsLongText(l, t)) << name.toStdString();
            }
            SetLineValue(l, QStringLiteral("after="), 3);
            EXPECT_EQ(get(l), QStringLiteral("N"));
            EXPECT_EQ(GetLineValue(l, QStringLiteral("after=")), 3);
        }
    }
}
