#include "records/NumberGuard.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {
QString Refusal(const QString& text, const TNumberRange& range)
{
    try {
        ReadNumberField(text, QStringLiteral("宽度:"), range);
    } catch (const EConvertError& e) {
        return e.message();
    }
    return {};
}
} // namespace

TEST(NumberGuard, FieldRefusalsNameTheFieldAndTheValue)
{
    const struct
    {
        const char* text;
        TNumberRange range;
        const char* refusal; // empty: taken
    } cases[] = {
        {"", kAnyNumber, "“宽度:”请输入数值！"},
        {"  ", kAnyNumber, "“宽度:”请输入数值！"},
        {"abc", kAnyNumber, "“宽度:”的值“abc”不是有效数值，请重新输入！"},
        {"NAN", kAnyNumber, "“宽度:”的值“NAN”不是有效数值，请重新输入！"},
        {"inf", kAnyNumber, "“宽度:”的值“inf”不是有效数值，请重新输入！"},
        {"1e308", kAnyNumber, "“宽度:”的值“1e308”超出范围（-1E15至1E15），请重新输入！"},
        {"-5", kAnyNumber, ""},
        {"0", kAnyNumber, ""},
        {"-5", kPositiveNumber, "“宽度:”的值“-5”必须大于0，请重新输入！"},
        {"0", kPositiveNumber, "“宽度:”的值“0”必须大于0，请重新输入！"},
        {"0.001", kPositiveNumber, ""},
        {"0", kNonNegativeNumber, ""},
        {"-5", kNonNegativeNumber, "“宽度:”的值“-5”超出范围（0至1E15），请重新输入！"},
        {"0", TNumberRange{-10, 10, false}, "“宽度:”的值“0”不能为0，请重新输入！"},
        {"10", TNumberRange{-10, 10, false}, ""},
        {"10.5", TNumberRange{-10, 10, false}, "“宽度:”的值“10.5”超出范围（-10至10），请重新输入！"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(QString::fromUtf8(c.text), c.range), QString::fromUtf8(c.refusal)) << c.text;
    EXPECT_EQ(ReadNumberField(QStringLiteral(" 2.5 "), QStringLiteral("宽度:"), kPositiveNumber), 2.5);
}

TEST(NumberGuard, CellRefusalsNameTheCellAsTheUserCountsIt)
{
    EXPECT_EQ(CellCaption(3, 2, QStringLiteral(" X(m) ")), QStringLiteral("第3行“X(m)”列"));
    EXPECT_EQ(CellCaption(1, 4), QStringLiteral("第1行第4列"));
    try {
        ReadNumberCell(QStringLiteral("abc"), 3, 2, QStringLiteral("X(m)"));
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("第3行“X(m)”列的值“abc”不是有效数值，请重新输入！"));
    }
    try {
        ReadNumberCell(QStringLiteral("-5"), 2, 4, {}, kPositiveNumber);
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("第2行第4列的值“-5”必须大于0，请重新输入！"));
    }
    EXPECT_EQ(ReadNumberCell(QStringLiteral("7"), 1, 1), 7);
}

// A field states what it holds and takes the numbers of that kind only: no
// size below 0, no length of 0, no count in fractions; a coordinate, an angle
// or a chainage of either sign.
TEST(NumberGuard, AFieldsKindGivesItsRange)
{
    const struct
    {
        TFieldKind kind;
        const char* text;
        const char* refusal; // empty: taken
    } cases[] = {
        {TFieldKind::Length, "-5", "“宽度:”的值“-5”必须大于0，请重新输入！"},
        {TFieldKind::Length, "0", "“宽度:”的值“0”必须大于0，请重新输入！"},
        {TFieldKind::Length, "0.5", ""},
        {TFieldKind::Size, "-5", "“宽度:”的值“-5”超出范围（0至1E15），请重新输入！"},
        {TFieldKind::Size, "0", ""},
        {TFieldKind::Count, "2.5", "“宽度:”的值“2.5”必须为整数，请重新输入！"},
        {TFieldKind::Count, "-1", "“宽度:”的值“-1”超出范围（0至2147483647），请重新输入！"},
        {TFieldKind::Count, "0", ""},
        {TFieldKind::Ordinal, "0", "“宽度:”的值“0”超出范围（1至2147483647），请重新输入！"},
        {TFieldKind::Ordinal, "3", ""},
        {TFieldKind::Ordinal, "3e9", "“宽度:”的值“3e9”超出范围（1至2147483647），请重新输入！"},
        {TFieldKind::Coordinate, "-5", ""},
        {TFieldKind::Coordinate, "1e308", "“宽度:”的值“1e308”超出范围（-1E15至1E15），请重新输入！"},
        {TFieldKind::Angle, "-30.5", ""},
        {TFieldKind::Chainage, "-2500", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Refusal(QString::fromLatin1(c.text), KindRange(c.kind)), QString::fromUtf8(c.refusal)) << c.text;
}
