#include "objects/ObjectUtils.h"
#include "kernel/LineConstruct.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

TLine L(double x1, double y1, double x2, double y2, const QString& key = {}, const QString& value = {})
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    if (!key.isEmpty())
        Parse(l.lineStr, key, value);
    return l;
}

// An object of one line whose x runs from x to x + 1, carrying key = value.
TOLines Obj(double x, int kind, const QString& key = {}, const QString& value = {})
{
    TLine l = L(x, 0, x + 1, 0, key, value);
    l.LineGroupUseType = kind;
    return {TLine(), l};
}

// The property values of key of lines 1..High.
QStringList Values(const TOLines& o, const QString& key)
{
    QStringList out;
    for (qsizetype k = 1; k < o.size(); ++k)
        out << GetString(o[k].lineStr, key);
    return out;
}

QStringList FirstValues(const TOLinesSet& s, const QString& key)
{
    QStringList out;
    for (qsizetype i = 1; i < s.size(); ++i)
        out << (s[i].size() > 1 ? GetString(s[i][1].lineStr, key) : QStringLiteral("-"));
    return out;
}

TOLines Keyed(const QString& key, const QStringList& values)
{
    TOLines o{TLine()};
    for (int i = 0; i < values.size(); ++i)
        o << L(i, 0, i, 1, key, values[i]);
    return o;
}

} // namespace

TEST(ObjectUtils, LineFilters)
{
    TOLines o{TLine(), L(0, 0, 1, 0), L(0, 0, 0, 0), L(1, 1, 2, 2)};
    o[1].tag1 = 1;
    o[2].tag1 = 1; // zero length: never returned
    o[3].tag1 = 2;
    o[3].lsDeleted = true;
    EXPECT_EQ(ExtractOlinesByTag1(o, 1).size(), 2);
    EXPECT_EQ(ExtractOlinesByDeleted(o, true).size(), 2);
    DeleteOlinesByTag1(o, 1);
    ASSERT_EQ(o.size(), 2);
    EXPECT_EQ(o[1].tag1, 2);

    const TOLines f = Keyed("V=", {"2.000000001", "2.1", "3", "2"});
    EXPECT_EQ(Values(ExtractOlinesWithoutFloatValue(f, "V=", 2), "V="), (QStringList{"2.1", "3"}));
    const TOLines n = Keyed("N=", {"2.9", "-2.9", "x", "2"});
    EXPECT_EQ(Values(ExtractOlinesByIntValue(n, "N=", 2), "N="), (QStringList{"2.9", "2"}));
    EXPECT_EQ(Values(ExtractOlinesByIntValue(n, "N=", 0), "N="), (QStringList{"x"}));
    EXPECT_EQ(Values(ExtractOlinesByStrValue(n, "N=", "x"), "N="), (QStringList{"x"}));

    TOLines w = n;
    SetOlinesLineStrFloat(w, "F=", 0.5);
    EXPECT_EQ(GetString(w[1].lineStr, "F="), "0.500000000000000");
    SetLineStrOfOlines(w, "I=", 7);
    DeleteKeyOfOlines(w, "N=");
    EXPECT_EQ(GetString(w[4].lineStr, "I="), "7");
    EXPECT_TRUE(GetString(w[4].lineStr, "N=").isEmpty());
}

TEST(ObjectUtils, SetFiltersAndLookups)
{
    const TOLinesSet s{TOLines(), Obj(0, 5, "B=", "True"), Obj(1, 5, "B=", "maybe"), Obj(2, 5, "N=", "3"), TOLines()};
    EXPECT_EQ(ExtractOlinesSetByBoolValue(s, "B=", true).size(), 2);
    EXPECT_EQ(ExtractOlinesSetByBoolValue(s, "B=", false).size(), 3); // "maybe" and a missing key count false
    TOLinesSet d = s;
    DeleteOlinesFromSetByIntValue(d, "N=", 3);
    EXPECT_EQ(d.size(), 3);
    EXPECT_EQ(FindOlinesInSetByInteger(s, "N=", 3).value(1).Points[0].X, 2);
    EXPECT_TRUE(FindOlinesInSetByString(s, "N=", "4").isEmpty());
    EXPECT_FALSE(IsNoSameValueInOlinesSet(s, "N=", "3"));
    EXPECT_TRUE(IsNoSameValueInOlinesSet({}, "N=", "3"));
    const TOLines o = Keyed("ID=", {"a", "b", "a"});
    EXPECT_TRUE(IsNoSameLineStrInOlines(o, "ID=", "b", 2));
    EXPECT_FALSE(IsNoSameLineStrInOlines(o, "ID=", "a", 1));
}

TEST(ObjectUtils, UniqueNamesAcrossPages)
{
    const TOLinesSet page{TOLines(), Obj(0, 40, "Name=", "P2"), Obj(1, 40, "Name=", "P1"), Obj(2, 41, "Name=", "P3")};
    TDrawContext ctx;
    ctx.PageLines = &page;
    DrawContextScope scope(ctx);
    EXPECT_EQ(GetNoSameValue(40, "Name=", "P"), "P3");
    EXPECT_EQ(GetNoSameValue(41, "Name=", "P"), "P1");
    EXPECT_EQ(GetNoSameValue(42, "Name=", "P"), "P1");
    EXPECT_FALSE(IsNoSameValueInProject(40, "Name=", ""));
    EXPECT_FALSE(IsNoSameValueInProject(40, "Name=", "P1"));
    EXPECT_TRUE(IsNoSameValueInProject(40, "Name=", "P3"));

    // The page store's source sees every page.
    int asked = 0;
    SetAllPagesObjectsSource([&](int kind) {
        ++asked;
        TOLinesSet all = TOlinesSetHelper::ExtractOlinesSetByFunctionType(page, kind);
        all << Obj(9, kind, "Name=", "P3");
        return all;
    });
    EXPECT_EQ(GetNoSameValue(40, "Name=", "P"), "P4");
    EXPECT_FALSE(IsNoSameValueInProject(40, "Name=", "P3"));
    EXPECT_EQ(asked, 2);
    SetAllPagesObjectsSource({});
}

TEST(ObjectUtils, SplitAndMerge)
{
    // A missing index value does not lose the lines after it.
    const TOLinesSet split = SplitOlinesByIndexKey(Keyed("I=", {"1", "3", "1", "0"}), "I=");
    ASSERT_EQ(split.size(), 3);
    EXPECT_EQ(Values(split[1], "I="), (QStringList{"1", "1"}));
    EXPECT_EQ(Values(split[2], "I="), (QStringList{"3"}));

    TOLines tagged = Keyed("I=", {"a", "b", "c"});
    tagged[1].tag1 = 2;
    tagged[2].tag1 = 1;
    tagged[3].tag1 = 2;
    const TOLinesSet byTag = SplitOlinesByTag1(tagged);
    ASSERT_EQ(byTag.size(), 3);
    EXPECT_EQ(Values(byTag[2], "I="), (QStringList{"a", "c"}));

    const TOLinesSet runs = ExtractOlinesSetByIntValue(Keyed("I=", {"1", "1", "2", "4"}), "I=", 1, 0);
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(Values(runs[1], "I="), (QStringList{"1", "1"}));
    EXPECT_EQ(Values(runs[2], "I="), (QStringList{"2"}));
    EXPECT_TRUE(runs[3].isEmpty());
    EXPECT_EQ(Values(runs[4], "I="), (QStringList{"4"}));
    // A line out of order joins its value's object instead of being lost.
    const TOLinesSet back = ExtractOlinesSetByIntValue(Keyed("I=", {"1", "2", "1"}), "I=", 1, 0);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back[1].size(), 3);

    const TOLinesSet parts{TOLines(), Keyed("K=", {"x", "y"}), Keyed("K=", {"z"})};
    const TOLines merged = MergeOlinesSetWithIndexKey(parts, "Part=");
    EXPECT_EQ(Values(merged, "Part="), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(SplitOlinesByIndexKey(merged, "Part=").size(), 3);
    const TOLines byTag1 = MergeOlinesSetByTag1(parts);
    EXPECT_EQ(byTag1[3].tag1, 2);
}

TEST(ObjectUtils, Sorting)
{
    TOLinesSet s{TOLines(), Obj(0, 1, "V=", "2"), Obj(1, 1, "V=", "10"), Obj(2, 1, "V=", "2"), Obj(3, 1, "V=", "1")};
    s[1][1].tag1 = 1;
    s[3][1].tag1 = 3;
    SortOlinesSetByLineStr(s, "V=", 1, 1);
    EXPECT_EQ(FirstValues(s, "V="), (QStringList{"1", "2", "2", "10"}));
    EXPECT_EQ(s[2][1].tag1, 1); // equal values keep their order
    SortOlinesSetByLineStr(s, "V=", 2, 1);
    EXPECT_EQ(FirstValues(s, "V="), (QStringList{"1", "10", "2", "2"}));
    SortOlinesSetByLineStr(s, "V=", 1, 3); // unknown order: unchanged
    EXPECT_EQ(FirstValues(s, "V="), (QStringList{"1", "10", "2", "2"}));

    TOLines o = Keyed("V=", {"3", "1", "2"});
    SortOlinesByLineStr(o, "V=", 1, 2);
    EXPECT_EQ(Values(o, "V="), (QStringList{"3", "2", "1"}));

    // Stations closer than 1 apart are ordered too.
    const TOLines stakes = Keyed("LenDis=", {"1.9", "1.2", "0.5", "12"});
    EXPECT_EQ(Values(SortOlinesWithComparer(stakes, "LenDis=", slFloat, sluMinToMax), "LenDis="),
              (QStringList{"0.5", "1.2", "1.9", "12"}));
    EXPECT_EQ(Values(SortOlinesWithComparer(stakes, "LenDis=", slFloat, sluMaxToMin), "LenDis="),
              (QStringList{"12", "1.9", "1.2", "0.5"}));
    EXPECT_EQ(Values(SortOlinesWithComparer(Keyed("N=", {"b", "a", "c"}), "N=", slString, sluMaxToMin), "N="),
              (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(SortOlinesWithComparer({}, "N=", slString, sluMaxToMin).isEmpty());

    TMyDoubleComparer eps;
    eps.Epsilon = 0.1;
    EXPECT_EQ(eps.Compare(1.0, 1.05), 0);
    EXPECT_EQ(eps.Compare(1.0, 1.2), -1);
}

TEST(ObjectUtils, ReferencePointsAndArrays)
{
    TOLines o{TLine(), L(0, 0, 10, 0), L(2, 5, 4, 8, "org=", "1")};
    SetOlinesOrgPoint(o, {5, 5}, "dX=", "dY=");
    EXPECT_EQ(GetString(o[1].lineStr, "dX="), "3.000000000000000");
    EXPECT_EQ(GetOlinesOrgPoint(o, "dX=", "dY="), TUserDefPoint(5, 5));
    TUserDefPoint p{-1, -1};
    TOLines org;
    GetOlinesCenPoint(o, p, org);
    EXPECT_EQ(org.size(), 2);
    EXPECT_EQ(p, TUserDefPoint(2, 8));

    TLine line;
    SetLineDoubleArray(line, "A", {0, 5, 6});
    EXPECT_EQ(GetLineDoubleArray(line, "A"), (QList<double>{0, 5, 6}));
    Parse(line.lineStr, "A4=", "7");
    EXPECT_EQ(GetLineDoubleArray(line, "A").size(), 3); // A3= is missing
    EXPECT_TRUE(GetLineDoubleArray(line, "B").isEmpty());

    EXPECT_EQ(StrToDoubleArray("1,x,2.5,", ","), (QList<double>{0, 1, 2.5}));
    EXPECT_EQ(StrToIntArray("4;5.5;6", ";"), (QList<int>{0, 4, 6}));
    EXPECT_EQ(DoubleArrayToStr({0, 1, 2.5, 1e-5}, ","), "1,2.5,1E-5");
    EXPECT_TRUE(IsFloatStr("12"));
    EXPECT_TRUE(IsFloatStr("x12"));
    EXPECT_FALSE(IsFloatStr("xy12"));
}

TEST(ObjectUtils, ObjectsInsideABoundary)
{
    // A rectangle frame around x 0..10, y -5..5; an inner boundary; objects inside,
    // outside, crossing the boundary, and a route centre line crossing it.
    TOLines frame{TLine(), L(0, -5, 10, -5), L(10, -5, 10, 5), L(10, 5, 0, 5), L(0, 5, 0, -5)};
    for (qsizetype k = 1; k < frame.size(); ++k)
        frame[k].LineGroupUseType = 3;
    TOLines usable = Obj(2, 7), unusable = Obj(3, 7, "CanUse=", "False");
    const TOLinesSet page{TOLines(), frame, usable, unusable, Obj(20, 7)};
    TDrawContext ctx;
    ctx.PageLines = &page;
    DrawContextScope scope(ctx);

    const TOLines boundary{TLine(), L(1, -1, 9, -1), L(9, -1, 9, 1)};
    TOLines crossing{TLine(), L(15, -1, 25, -1)};
    TOLines centreLine{TLine(), L(15, -2, 15, 2)};
    centreLine[1].LineGroupUseType = 1605;
    const TOLinesSet candidates{TOLines(), Obj(2, 7), Obj(20, 7), crossing, centreLine};

    EXPECT_EQ(ExtractOlinesSetInRange(candidates, boundary).size(), 2); // inside the frame only
    const TOLines far{TLine(), L(12, -1, 30, -1), L(16, -3, 16, 3)};    // no frame encloses it
    const TOLinesSet crossed = ExtractOlinesSetInRange(candidates, far);
    ASSERT_EQ(crossed.size(), 2);
    EXPECT_EQ(crossed[1].value(1).Points[0].X, 15);
    EXPECT_TRUE(ExtractOlinesSetInRange(candidates, {}).isEmpty());

    const TOLinesSet canUse = ExtractCanUseOlinesSetInRange(7, boundary);
    ASSERT_EQ(canUse.size(), 2);
    EXPECT_EQ(canUse[1].value(1).Points[0].X, 2);
}
