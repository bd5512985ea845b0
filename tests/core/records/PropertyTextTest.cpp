#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// ␃ and ␄ of the examples.
QString D(QString s)
{
    s.replace(QStringLiteral("␃"), QString(kPropSeparator));
    s.replace(QStringLiteral("␄"), QString(kPropTerminator));
    return s;
}

TLine LineWith(const QString& lineStr, int kind = 0, const QString& pageName = QString())
{
    TLine l;
    l.lineStr = D(lineStr);
    l.LineGroupUseType = kind;
    l.pageName = pageName;
    return l;
}

} // namespace

TEST(DelimitedText, WorkedExamples)
{
    struct Case
    {
        const char* key;
        const char* value;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"org=", "1", "", "␄org=␃1␄"},
        {"cenPtX=", "2.5", "␄org=␃1␄", "␄org=␃1␄cenPtX=␃2.5␄"},
        {"org=", "0", "␄org=␃1␄cenPtX=␃2.5␄", "␄org=␃0␄cenPtX=␃2.5␄"},
        {"org=", "1", "f1=3", "f1=3␄org=␃1␄"},
        {"a=", "5", "␄org=␃1␄d=2", "␄org=␃1␄d=2␄a=␃5␄"},
        {"k=", "", "", "␄k=␃␄"},
        {"", "9", "␄org=␃1␄", "␄org=␃1␄"},
    };
    for (const Case& c : cases) {
        QString s = D(QString::fromUtf8(c.before));
        Parse(s, QString::fromUtf8(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(s, D(QString::fromUtf8(c.after))) << c.key << " on " << c.before;
    }
}

TEST(DelimitedText, ReadersAndDelete)
{
    QString s = D("␄org=␃0␄cenPtX=␃2.5␄k=␃␄b=␃True␄n=␃abc␄");
    EXPECT_EQ(GetString(s, "X=", "none"), "none"); // a key never matches the tail of a longer key
    EXPECT_EQ(GetString(s, "", "none"), "");
    EXPECT_EQ(GetString(s, "k=", "none"), "");
    EXPECT_DOUBLE_EQ(GetDouble(s, "cenPtX=", 7), 2.5);
    EXPECT_DOUBLE_EQ(GetDouble(s, "n=", 7), 7);
    EXPECT_DOUBLE_EQ(GetDouble(s, "missing=", 7), 7);
    EXPECT_TRUE(GetBoolean(s, "b=", false));
    EXPECT_FALSE(GetBoolean(s, "org=", true));
    EXPECT_TRUE(GetBoolean(s, "n=", true));
    EXPECT_EQ(GetFormatString(s, "cenPtX=", "0", "%.3f", 3), "2.500");
    EXPECT_EQ(GetFormatString(s, "cenPtX=", "0", "[%d]", 2), "[2]");
    EXPECT_EQ(GetFormatString(s, "n=", "", "<%s>", 1), "<abc>");
    EXPECT_THROW(GetFormatString(s, "missing=", "x", "%d", 2), EConvertError);
    // The integer form of a value no 64-bit integer holds is refused, not wrapped.
    EXPECT_EQ(GetFormatString(D("␄v=␃-2.9␄"), "v=", "0", "%d", 2), "-2");
    for (const char* v : {"␄v=␃1e30␄", "␄v=␃-1e30␄", "␄v=␃9223372036854775808␄"})
        EXPECT_THROW(GetFormatString(D(v), "v=", "0", "%d", 2), EConvertError) << v;
    DeleteKey(s, "org=");
    EXPECT_EQ(s, D("␄cenPtX=␃2.5␄k=␃␄b=␃True␄n=␃abc␄"));
    DeleteKey(s, "nothing=");
    EXPECT_EQ(s, D("␄cenPtX=␃2.5␄k=␃␄b=␃True␄n=␃abc␄"));
}

namespace {

// The readers and the writer as they were, building the searched texts: the
// reference the in-place search is compared with.
qsizetype CopyingFindEntry(const QString& s, const QString& key, QChar separator, QChar terminator)
{
    return (terminator + s).indexOf(terminator + key + separator);
}

QString CopyingGetString(const QString& s, const QString& key, const QString& def)
{
    if (key.isEmpty())
        return QString();
    const qsizetype p = CopyingFindEntry(s, key, kPropSeparator, kPropTerminator);
    if (p < 0)
        return def;
    const qsizetype sep = s.indexOf(kPropSeparator, p);
    const qsizetype term = s.indexOf(kPropTerminator, sep + 1);
    if (sep < 0 || term < 0)
        return QString();
    return s.mid(sep + 1, term - sep - 1);
}

double CopyingGetDouble(const QString& s, const QString& key, double def)
{
    double v = 0;
    return TryStrToFloat(CopyingGetString(s, key, FloatToStr(def)), v) ? v : def;
}

void CopyingParse(QString& s, const QString& key, const QString& value, QChar separator, QChar terminator)
{
    if (key.isEmpty())
        return;
    const qsizetype p = CopyingFindEntry(s, key, separator, terminator);
    if (p >= 0) {
        QString rest = s.mid(p);
        const qsizetype t = rest.indexOf(terminator);
        rest = t >= 0 ? rest.mid(t + 1) : QString();
        s = s.left(p) + key + separator + value + terminator + rest;
        return;
    }
    if (!s.endsWith(terminator))
        s += terminator;
    s += key + separator + value + terminator;
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

// Random texts of keys, key tails, separators, terminators, blanks and
// numbers (signed zero, overflow, a bare dot, trailing blanks, no terminator):
// every reader and the writer give what the copying search gave, to the bit.
TEST(DelimitedText, InPlaceSearchReadsAsTheCopyingOne)
{
    const QStringList pieces = {"A=", "BA=",   "B=",  "=",     "␃", "␄",   "␄", "␃",   " ", "1.5",
                                "-0", "-2E-3", " 7 ", "1e400", ".", "+.5", "x", "0.1", "<", ">"};
    const QStringList keys = {"A=", "B=", "BA=", "=", "", "␄", "A"};
    const double defs[] = {0, -0.0, 1.25, 0.1, -7, 1e300, std::nan("")};
    unsigned seed = 11;
    const auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(n));
    };
    for (int i = 0; i < 20000; ++i) {
        QString s;
        for (int n = next(10); n > 0; --n)
            s += D(pieces[next(int(pieces.size()))]);
        const QString key = D(keys[next(int(keys.size()))]);
        const double def = defs[next(int(std::size(defs)))];
        ASSERT_EQ(GetString(s, key, "d"), CopyingGetString(s, key, "d")) << s.toStdString() << key.toStdString();
        ASSERT_TRUE(SameBits(GetDouble(s, key, def), CopyingGetDouble(s, key, def)))
            << s.toStdString() << " " << key.toStdString() << " " << def;
        for (const auto& [sep, term] :
             {std::pair{kPropSeparator, kPropTerminator}, std::pair{QChar('<'), QChar('>')}}) {
            QString a = s, b = s;
            Parse(a, key, "v", sep, term);
            CopyingParse(b, key, "v", sep, term);
            ASSERT_EQ(a, b) << s.toStdString() << key.toStdString();
        }
    }
}

TEST(DelimitedText, PointsAndParseFloat)
{
    QString s;
    Parse(s, "P.1.X=", "1");
    Parse(s, "P.1.Y=", "2");
    Parse(s, "P.2.X=", "3");
    Parse(s, "P.2.Y=", "4");
    Parse(s, "P.3.X=", "5");
    const TPointsSet pts = GetPoints(s, "P");
    ASSERT_EQ(pts.size(), 3);
    EXPECT_EQ(pts[0], TUserDefPoint(0, 0));
    EXPECT_EQ(pts[2], TUserDefPoint(3, 4));
    EXPECT_TRUE(GetPoints(s, "Q").isEmpty());
    Parse(s, "R.1.X=", "abc");
    Parse(s, "R.1.Y=", "1");
    EXPECT_THROW(GetPoints(s, "R"), EConvertError);

    QString b;
    ParseFloat(b, "B", '<', 2, '>', 15);
    EXPECT_EQ(b, ">B<2.000000000000000>");
}

TEST(NumericText, WorkedExamples)
{
    TLine l;
    SetLineValue(l, "f1=", 12.5);
    EXPECT_EQ(l.lineStr, "f1=12.5");
    SetLineValue(l, "f2=", -0.000003);
    EXPECT_EQ(l.lineStr, "f1=12.5f2=-3E-6");
    SetLineValue(l, "f1=", 1.0 / 3);
    EXPECT_EQ(l.lineStr, "f1=0.33333333f2=-3E-6");
    EXPECT_DOUBLE_EQ(GetLineValue(l, "f2="), -0.000003);
    EXPECT_EQ(GetLineValue(l, "g="), 0);

    TLine m = LineWith("␄org=␃1␄");
    SetLineValue(m, "d=", 2);
    EXPECT_EQ(m.lineStr, D("␄org=␃1␄d=2"));
    Parse(m.lineStr, "a=", "5");
    SetLineValue(m, "d=", 3);
    EXPECT_EQ(m.lineStr, D("d=3␄org=␃1␄␄a=␃5␄"));
    EXPECT_EQ(GetString(m.lineStr, "a=", ""), "5");

    // The entry found is the tail of "CenX="; "Cen" and "Y=2" are kept apart
    // so that no key "CenY=" appears.
    TLine x = LineWith("CenX=5Y=2");
    SetLineValue(x, "X=", 1);
    EXPECT_EQ(x.lineStr, "X=1Cen Y=2");
    EXPECT_EQ(GetLineValue(x, "Y="), 2);
}

TEST(NumericText, ReaderProbes)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"X=.5", 0.5},    {"X=-", 0}, {"X=+5", 0},       {"X= 5", 0},      {"X=1E+5", 1},
        {"X=1.5e3", 1.5}, {"X=", 0},  {"X=1.5E=2", 1.5}, {"CenX=4X=7", 4}, {"X=-2.5E-3Y=1", -0.0025},
        {"X=12", 12},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(GetLineValue(LineWith(c.text), "X="), c.value) << c.text;
    EXPECT_EQ(GetLineValue(LineWith("X=5"), ""), 0);
}

// The new value went in front of the rest of the text, whose leading digit
// then continued it ("8X=1" read 2.58), and taking the old entry out could
// join its neighbours into another key's number or another key.
TEST(NumericText, SettingAKeyChangesNoOtherReading)
{
    struct Case
    {
        const char* text;
        double value;
        const char* after;
    };
    const Case cases[] = {
        {"8X=1", 2.5, "X=2.5 8"},       // the rest starts with a digit
        {"X=1.5E=2", 3, "X=3 E=2"},     // the "E" after the number is not the entry's
        {"X=1E5E3", 2, "X=2 E3"},       // nor an "E" after an exponent
        {"Y=X=1.5.7", 2, "X=2Y= .7"},   // ".7" would become Y's number
        {"NaX=1me=5", 4, "X=4Na me=5"}, // "Na" + "me=5" would make a key
        {"A=1X=2B=3", 5, "X=5A=1B=3"},  // entries side by side stay as they were
        {"␄a=␃1␄X=2␄b=␃3␄", 1, "X=1␄a=␃1␄␄b=␃3␄"},
    };
    const char* keys[] = {"X=", "Y=", "E=", "A=", "B=", "me=", "Name="};
    for (const Case& c : cases) {
        TLine l = LineWith(D(c.text));
        QList<double> before;
        for (const char* k : keys)
            before << GetLineValue(l, k);
        SetLineValue(l, "X=", c.value);
        EXPECT_EQ(l.lineStr, D(c.after)) << c.text;
        EXPECT_EQ(GetLineValue(l, "X="), c.value) << c.text;
        for (int k = 1; k < int(std::size(keys)); ++k)
            EXPECT_EQ(GetLineValue(l, keys[k]), before[k]) << c.text << " " << keys[k];
    }
}

TEST(NumericText, NumberForms)
{
    struct Case
    {
        double v;
        const char* text;
    };
    const Case cases[] = {
        {0.000000004, "4E-9"}, // small values keep 8 significant digits
        {0.000123456789, "0.00012345679"},
        {0.000012345678, "1.2345678E-5"},
        {-0.000003, "-3E-6"},
        {1e15, "1E15"},
        {123456.123456789, "123456.12345679"},
        {2.0, "2"},
        {0, "0"},
        {1e11 + 0.123456789, "100000000000.123"}, // outside the rounding range: written unrounded, 15 digits
    };
    for (const Case& c : cases) {
        TLine l;
        SetLineValue(l, "v=", c.v);
        EXPECT_EQ(l.lineStr, QString("v=") + c.text) << c.v;
    }
}

TEST(NumericText, ContinuesIntoPageNameBeyond255)
{
    TLine l;
    for (int i = 0; i < 30; ++i)
        SetLineValue(l, QString("key%1=").arg(i, 2, 10, QChar('0')), 1000 + i);
    const QString all = l.lineStr + l.pageName;
    EXPECT_EQ(l.lineStr.size(), 255);
    EXPECT_EQ(all.size(), 30 * 10);
    EXPECT_EQ(l.pageName.size(), 30 * 10 - 255);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(GetLineValue(l, QString("key%1=").arg(i, 2, 10, QChar('0'))), 1000 + i);
    // Rewriting a value read across the boundary moves it to the front.
    SetLineValue(l, "key29=", 7);
    EXPECT_TRUE(l.lineStr.startsWith("key29=7"));
    EXPECT_EQ(GetLineValue(l, "key29="), 7);
    EXPECT_EQ(GetLineValue(l, "key23="), 1023);
}

TEST(NumericText, TextLinesKeepTheirText)
{
    TLine t = LineWith("", kTextKind, "Pier 3");
    SetLineValue(t, "Angle=", 0.5);
    EXPECT_EQ(t.lineStr, "Angle=0.5");
    EXPECT_EQ(t.pageName, "Pier 3");
    TLine u = LineWith("", kTextKind, "Angle=9");
    EXPECT_EQ(GetLineValue(u, "Angle="), 0);
    TLine v = LineWith("", 0, "Angle=9");
    EXPECT_EQ(GetLineValue(v, "Angle="), 9);
}

// A text line reads its first 255 characters alone: a new value that would
// end past them goes in front, and one that would push an entry out of them
// is refused with the line as it was.
TEST(NumericText, TextLinesKeepEveryValueWithinTheir255Characters)
{
    for (const double v : {1e-5, 1.23456789012e20}) {
        TLine t = LineWith(QString(251, 'x'), kTextKind, "Pier 3");
        SetLineValue(t, "k=", v);
        EXPECT_EQ(GetLineValue(t, "k="), v);
        EXPECT_TRUE(t.lineStr.endsWith(QString(251, 'x')));
        EXPECT_EQ(t.pageName, "Pier 3");
    }
    const QString full = "a=1" + QString(248, ' ') + "b=25";
    TLine t = LineWith(full, kTextKind, "Pier 3");
    EXPECT_THROW(SetLineValue(t, "k=", 2), TarvolaError);
    EXPECT_EQ(t.lineStr, full);
    EXPECT_THROW(SetLineValue(t, "a=", 1000), TarvolaError); // b=25 would be pushed out
    EXPECT_EQ(GetLineValue(t, "b="), 25);
    SetLineValue(t, "a=", 7);
    EXPECT_EQ(GetLineValue(t, "a="), 7);
    EXPECT_EQ(GetLineValue(t, "b="), 25);
}

TEST(NumericText, KeepsDelimitedTextBeyond255)
{
    TLine l;
    Parse(l.lineStr, "long=", QString(300, 'a'));
    Parse(l.lineStr, "tail=", "x");
    const QString before = l.lineStr;
    SetLineValue(l, "n=", 4);
    EXPECT_EQ(GetLineValue(l, "n="), 4);
    EXPECT_EQ((l.lineStr + l.pageName).size(), before.size() + 3);
    EXPECT_EQ(GetString(l.lineStr, "tail=", ""), "x");
}

TEST(NumericText, SetLineValueStrRejectsText)
{
    TLine l = LineWith("a=1");
    EXPECT_THROW(SetLineValueStr(l, "a=", "abc"), EConvertError);
    EXPECT_EQ(l.lineStr, "a=1");
    SetLineValueStr(l, "a=", "2.5");
    EXPECT_EQ(l.lineStr, "a=2.5");
}

TEST(NumberText, Rounding)
{
    EXPECT_EQ(RoundToDigits(2.5, 0), 2);
    EXPECT_EQ(RoundToDigits(3.5, 0), 4);
    EXPECT_DOUBLE_EQ(RoundToDigits(0.125, 2), 0.12);
    EXPECT_EQ(RoundToDigits(7, 3), 7);
    EXPECT_EQ(RoundToDigits(0.123456789, 13), 0.123456789);
    EXPECT_EQ(RoundToDigits(2e30, 8), 2e30);
    EXPECT_DOUBLE_EQ(RoundByFormat(0.125, 2), 0.13);
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(-3.5), -4);
}

TEST(NumberText, FixedFormatHalvesAwayFromZero)
{
    struct Case
    {
        double v;
        int d;
        const char* text;
    };
    const Case cases[] = {
        {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {0.5, 0, "1"},
        {1.005, 2, "1.00"},
        {9.995, 2, "9.99"},
        {99.5, 0, "100"},
        {0.0004, 3, "0.000"},
        {-0.0004, 3, "0.000"},
        {1234567.891, 1, "1234567.9"},
        {2, 15, "2.000000000000000"},
        {0.05, 1, "0.1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFixed(c.v, c.d), c.text) << c.v;
}

TEST(NumberText, GeneralFormAndReaders)
{
    EXPECT_EQ(FloatToStr(1.5e20), "1.5E20");
    EXPECT_EQ(FloatToStr(0.0001), "0.0001");
    EXPECT_EQ(FloatToStr(123456789012345.0), "123456789012345");
    EXPECT_EQ(FloatToStr(-0.1), "-0.1");
    EXPECT_EQ(FloatToStr(1.0 / 3), "0.333333333333333");
    double v = 0;
    EXPECT_TRUE(TryStrToFloat(" 1.5e3 ", v));
    EXPECT_EQ(v, 1500);
    EXPECT_FALSE(TryStrToFloat("1,5", v));
    EXPECT_FALSE(TryStrToFloat("", v));
    EXPECT_FALSE(TryStrToFloat("nan", v));
    EXPECT_TRUE(IsStrictNumber("-0"));
    EXPECT_FALSE(IsStrictNumber("1E"));
    EXPECT_FALSE(IsStrictNumber("5 "));
    EXPECT_EQ(FormatText("%d:%s:%.2f", {7, "a", 1.005}), "7:a:1.00");
}

namespace {

// A line of kind `kind` whose lineStr is a delimited text of about `length`
// characters: a pad entry of `shift` characters first, so that the keys
// after it fall on every side of the 255th character, then entries
// k000=, k001=, ... with values v000, v001, ...
TLine LongDelimitedLine(int length, int shift, QStringList& keys, int kind = 0)
{
    TLine l;
    l.LineGroupUseType = kind;
    Parse(l.lineStr, "pad=", QString(shift, u'p'));
    for (int i = 0; l.lineStr.size() < length; ++i) {
        const QString k = QString("k%1=").arg(i, 3, 10, QChar(u'0'));
        Parse(l.lineStr, k, QString("v%1").arg(i, 3, 10, QChar(u'0')));
        keys << k;
    }
    return l;
}

} // namespace

// Numeric writes on lines that carry delimited texts of 254 to 2,000
// characters: keys with and without "=" (none found inside a delimited key
// or value, as keys of one line are chosen), new, longer, shorter, a
// delimited entry added between them. After every write each delimited entry reads
// whole from lineStr, each number reads as written, and nothing of the text
// is lost.
TEST(LineText, LongDelimitedTextsKeepEveryEntryThroughNumericWrites)
{
    struct Step
    {
        const char* key; // nullptr: a delimited entry "tail=" is added
        double value;
    };
    const Step steps[] = {{"dyh=", 5},       {"jdh1=", 12}, {"dyh=", 1234.5678}, {"DH", 2.5},
                          {"dyh=", 7},       {nullptr, 0},  {"jdh1=", 1e-5},     {"b", 3},
                          {"DH", 0.0078125}, {"ty", 9},     {"dyh=", -1.5e20},   {"jdh1=", 4}};
    for (const int length : {254, 255, 256, 300, 490, 2000}) {
        for (int shift = 0; shift < 12; ++shift) {
            QStringList keys;
            TLine l = LongDelimitedLine(length, shift, keys);
            QMap<QString, double> numbers;
            const QString ctx = QString("length %1 shift %2").arg(length).arg(shift);
            for (const Step& s : steps) {
                if (s.key) {
                    SetLineValue(l, s.key, s.value);
                    numbers[s.key] = s.value;
                } else {
                    Parse(l.lineStr, "tail=", "x");
                }
                ASSERT_EQ(GetString(l.lineStr, "pad=", "?"), QString(shift, u'p'))
                    << ctx.toStdString() << "\n"
                    << l.lineStr.toStdString() << "\n|" << l.pageName.toStdString();
                for (int i = 0; i < keys.size(); ++i)
                    ASSERT_EQ(GetString(l.lineStr, keys[i], "?"), QString("v%1").arg(i, 3, 10, QChar(u'0')))
                        << ctx.toStdString() << " after " << (s.key ? s.key : "tail=") << " " << keys[i].toStdString()
                        << "\n"
                        << l.lineStr.toStdString() << "\n|" << l.pageName.toStdString();
                for (auto it = numbers.cbegin(); it != numbers.cend(); ++it)
                    ASSERT_EQ(GetLineValue(l, it.key()), it.value())
                        << ctx.toStdString() << " " << it.key().toStdString();
                // The whole text holds every entry once.
                const QString whole = WholeLineText(l);
                for (const QString& k : keys)
                    ASSERT_EQ(whole.count(kPropTerminator + k + kPropSeparator), 1) << ctx.toStdString();
            }
            EXPECT_EQ(GetString(l.lineStr, "tail=", "?"), "x") << ctx.toStdString();
        }
    }
}

// The segment text of a girder: a delimited entry straddles the 255th
// character, the number written after the text is rewritten with a longer
// value, and the straddling key reads as before.
TEST(LineText, RewritingANumberAfterALongTextSplitsNoKey)
{
    TLine l;
    for (int i = 0; i < 18; ++i)
        ParseFloat(l.lineStr, QString("LeftFuBanH%1=").arg(i), kPropSeparator, 0.5, kPropTerminator, 14);
    ASSERT_GT(l.lineStr.size(), 400);
    SetLineValue(l, "dyh=", 3);
    SetLineValue(l, "dyh=", 17);
    SetLineValue(l, "CB=", 2);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(GetString(l.lineStr, QString("LeftFuBanH%1=").arg(i)), "0.50000000000000") << i;
    EXPECT_EQ(GetLineValue(l, "dyh="), 17);
    EXPECT_EQ(GetLineValue(l, "CB="), 2);
    // Short texts keep their stored form: the rewritten entry goes in front.
    TLine s = LineWith("␄org=␃1␄d=2␄a=␃5␄");
    SetLineValue(s, "d=", 3);
    EXPECT_EQ(s.lineStr, D("d=3␄org=␃1␄␄a=␃5␄"));
}

// A text line reads its first 255 characters alone: a write that would push
// a number out of them is refused, keys without "=" included, and the line
// stays as it was.
TEST(LineText, TextLinesRefuseToPushAnyNumberOut)
{
    struct Case
    {
        QString text;
        const char* key; // the entry pushed out
        double value;
    };
    const Case cases[] = {
        {QString(236, u'x') + "a1x", "a", 1},
        {QString(232, u'x') + "DH2.5y", "DH", 2.5},
        {QString(235, u'x') + "ty=7", "ty=", 7},
        {QString(237, u'x') + "01", "0", 1},
    };
    for (const Case& c : cases) {
        TLine t = LineWith(c.text, kTextKind, "Pier 3");
        ASSERT_EQ(GetLineValue(t, c.key), c.value) << c.key;
        EXPECT_THROW(SetLineValue(t, "TextH=", 1.23456789012E20), TarvolaError) << c.key;
        EXPECT_EQ(t.lineStr, c.text) << c.key;
        EXPECT_EQ(GetLineValue(t, c.key), c.value) << c.key;
    }
    // Delimited text of no digit pushed past the 255th character stays in
    // lineStr and reads as before: the write goes through. One with a digit
    // is refused, for a key without "=" may read the number there.
    TLine t = LineWith("", kTextKind, "Pier 3");
    Parse(t.lineStr, "name=", QString(240, u'n'));
    Parse(t.lineStr, "nb=", "xy");
    SetLineValue(t, "TextH=", 1.23456789012E20);
    EXPECT_EQ(GetLineValue(t, "TextH="), 1.23456789012E20);
    EXPECT_EQ(GetString(t.lineStr, "nb="), "xy");
    TLine u = LineWith("", kTextKind, "Pier 3");
    Parse(u.lineStr, "name=", QString(240, u'n'));
    Parse(u.lineStr, "n=", "12");
    const QString before = u.lineStr;
    EXPECT_THROW(SetLineValue(u, "TextH=", 1.23456789012E20), TarvolaError);
    EXPECT_EQ(u.lineStr, before);
}

// A text whose first entry has no terminator in front (the start of a text
// stands for one): a number put in front of it is ended by a terminator, so
// that the entry still reads; other keys read as before.
TEST(LineText, EntryAtTheStartStaysReadableBehindANumberPutInFront)
{
    TLine a = LineWith(D("Name=␃v␄d=2"));
    SetLineValue(a, "d=", 3);
    EXPECT_EQ(GetString(a.lineStr, "Name="), "v");
    EXPECT_EQ(GetLineValue(a, "d="), 3);
    TLine t = LineWith(D("Name=␃v␄") + QString(250, u'x'), kTextKind, "Pier 3");
    SetLineValue(t, "TextH=", 2.5);
    EXPECT_EQ(GetString(t.lineStr, "Name="), "v");
    EXPECT_EQ(GetLineValue(t, "TextH="), 2.5);
}
