#include "../GeoTestSupport.h"
#include "GeometryInstall.h"
#include "objects/GeoEquality.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <limits>

namespace {
class PageStoreUpdates : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override { ResetPage(); }

    // Objects told apart by their colour: object k has colour k.
    static TOLines Colored(int k, int lines = 1)
    {
        TOLines o;
        for (int i = 0; i < lines; ++i) {
            TLine l = Seg(k, i, k + 1, i);
            l.LineColor = k;
            AppendLineToOlines(o, l);
        }
        return o;
    }

    static QList<int> StoreColors()
    {
        QList<int> c;
        const TLines& s = Mylines();
        for (int i = 1; i <= s.LineNumber; ++i)
            c.append(s.Lines[i].LineColor);
        return c;
    }

    static QList<int> StoreGroups()
    {
        QList<int> g;
        const TLines& s = Mylines();
        for (int i = 1; i <= s.LineNumber; ++i)
            g.append(s.Lines[i].LineGroupXh);
        return g;
    }
};
} // namespace

// A replacement that is no drawing (a computation that read missing values
// as ±1e30, a NaN, nothing) is refused and the page keeps the old object; a
// drawing replaces it, a point mark on one spot too.
TEST_F(PageStoreUpdates, CheckedReplacementKeepsTheOldObjectForWhatCannotBeDrawn)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        const char* name;
        TOLines fresh;
    } bad[] = {{"missing values", {TLine(), Seg(0, -2e30, 1, -2e30)}},
               {"not a number", {TLine(), Seg(0, 0, nan, 1)}},
               {"missing radius",
                [] {
                    TLine arc = Seg(0, 0, 1, 0);
                    arc.r = -1e30;
                    return TOLines{TLine(), arc};
                }()},
               {"nothing", {}}};
    for (const auto& c : bad) {
        ResetPage();
        for (int k = 1; k <= 2; ++k)
            AppendOlinesToMylines(Colored(k, 2));
        EXPECT_FALSE(IsDrawableObject(c.fresh)) << c.name;
        try {
            ReplaceMylinesObjectChecked(Mylines().Lines[1], c.fresh);
            ADD_FAILURE() << c.name;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), kMsgReplacementNotDrawable) << c.name;
        }
        EXPECT_THROW(
            ReplaceMylinesObjectsChecked({TOLines(), GetMylinesOlinesOfLine(Mylines().Lines[1])}, {TOLines(), c.fresh}),
            TarvolaError)
            << c.name;
        EXPECT_EQ(StoreColors(), (QList<int>{1, 1, 2, 2})) << c.name;
    }
    ResetPage();
    for (int k = 1; k <= 2; ++k)
        AppendOlinesToMylines(Colored(k, 2));
    ReplaceMylinesObjectChecked(Mylines().Lines[1], Colored(7));
    EXPECT_EQ(StoreColors(), (QList<int>{2, 2, 7}));
    EXPECT_TRUE(IsDrawableObject({TLine(), Seg(3, 3, 3, 3)}));
    ReplaceMylinesObjectsChecked({TOLines(), GetMylinesOlinesOfLine(Mylines().Lines[1])}, {TOLines(), Colored(8)});
    EXPECT_EQ(StoreColors(), (QList<int>{7, 8}));
}

TEST_F(PageStoreUpdates, ReplacingMovesTheObjectToTheEnd)
{
    for (int k = 1; k <= 3; ++k)
        AppendOlinesToMylines(Colored(k, k));
    ReplaceMylinesOlinesOfLine(Mylines().Lines[2], Colored(7));
    EXPECT_EQ(StoreColors(), (QList<int>{1, 3, 3, 3, 7}));
    EXPECT_EQ(StoreGroups(), (QList<int>{1, 2, 2, 2, 3}));
    EXPECT_EQ(GetMylinesGroupCount(), 3);
    EXPECT_EQ(Mylines().Lines[2].ControlValue, 4); // its index before the change

    ReplaceMylinesOlinesOfLine(Mylines().Lines[1], TOLines{});
    EXPECT_EQ(StoreColors(), (QList<int>{1, 3, 3, 3, 7}));

    TOLinesSet three{TOLines{}, Colored(1), Colored(3), Colored(7)};
    ReplaceMylinesOlinesSet(three, {TOLines{}, Colored(8)});
    EXPECT_EQ(StoreColors(), (QList<int>{1, 3, 3, 3, 7}));
}

TEST_F(PageStoreUpdates, EditingOrDeletingOneOfTwoIdenticalObjectsTouchesThatOneOnly)
{
    AppendOlinesToMylines(Colored(5));
    AppendOlinesToMylines(Colored(2));
    AppendOlinesToMylines(Colored(5)); // the same as the first object
    ASSERT_TRUE(IsSameLineWithProperty(Mylines().Lines[1], Mylines().Lines[3]));

    // The editor hands back the second copy, taken out of the store.
    SelectMylinesGroup(3);
    const TOLines picked = GetPickedOlinesOfMylines();
    ReplaceMylinesOlinesOfLine(picked[1], Colored(9));
    EXPECT_EQ(StoreColors(), (QList<int>{5, 2, 9}));

    // A line built afresh names no store index: the first equal object goes.
    AppendOlinesToMylines(Colored(5));
    DeleteMylinesOlinesOfLine(Colored(5)[1]);
    EXPECT_EQ(StoreColors(), (QList<int>{2, 9, 5}));
    DeleteMylinesOlinesOfLine(Seg(50, 50, 60, 60)); // not on the page
    EXPECT_EQ(StoreColors(), (QList<int>{2, 9, 5}));
    EXPECT_EQ(PageShell().PageExtent.Left, 2);
}

TEST_F(PageStoreUpdates, RebuildsRenumberGroupsInOrder)
{
    for (int k = 1; k <= 3; ++k)
        AppendOlinesToMylines(Colored(k));
    RebuildMylinesWithoutGroup(2);
    EXPECT_EQ(StoreColors(), (QList<int>{1, 3}));
    EXPECT_EQ(StoreGroups(), (QList<int>{1, 2}));
    DeleteLastOlinesFromMylines();
    EXPECT_EQ(StoreColors(), (QList<int>{1}));

    AppendOlinesToMylines(Colored(4, 2));
    AppendOlinesToMylines(Colored(6));
    SelectMylinesGroup(2);
    DeleteSelectedOlinesFromMylines();
    EXPECT_EQ(StoreColors(), (QList<int>{1, 6}));

    AppendOlinesToMylines(Colored(1));
    RemoveOlinesFromMylines(Colored(1));
    EXPECT_EQ(StoreColors(), (QList<int>{6}));
    AppendOlinesToMylinesIfNew(Colored(6));
    AppendOlinesToMylinesIfNew(Colored(8));
    EXPECT_EQ(StoreColors(), (QList<int>{6, 8}));
}

TEST_F(PageStoreUpdates, ReadingTheStoreDropsUnreadableLinesAndKeepsIndexesTrue)
{
    AppendOlinesToMylines(Colored(1));
    TOLines far = Colored(2, 2);
    far[1].Points[0].X = 2e12;
    AppendOlinesToMylines(far);
    AppendOlinesToMylines(Colored(3));
    TOLinesSet set = GetOlinesSetFromMylines();
    EXPECT_EQ(StoreColors(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(StoreGroups(), (QList<int>{1, 2, 3}));
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[3][0].tag1, 3); // the store index after the rebuild
    EXPECT_EQ(set[3][1].ControlValue, 3);

    // Writing the set back reaches the lines it came from.
    set[3][1].LineStyle = psDash;
    WriteOlinesSetBackToMylines(set);
    EXPECT_EQ(Mylines().Lines[3].LineStyle, psDash);
    EXPECT_EQ(Mylines().Lines[3].ControlValue, 0);
    EXPECT_EQ(Mylines().Lines[2].LineStyle, psSolid);

    // A line that names no store index is not written anywhere.
    TOLinesSet stray{TOLines{}, Colored(4)};
    stray[1][1].ControlValue = 99;
    WriteOlinesSetBackToMylines(stray);
    EXPECT_EQ(StoreColors(), (QList<int>{1, 2, 3}));
}

TEST_F(PageStoreUpdates, WheelTimerFollowsElementLines)
{
    for (const auto& [count, expected] : {std::pair{300, false}, std::pair{301, true}}) {
        ResetPage();
        TOLines o;
        for (int i = 0; i < count; ++i) {
            TLine l = Seg(i, 0, i + 1, 0);
            l.LineGroupUseType = 20;
            AppendLineToOlines(o, l);
        }
        AppendOlinesToMylines(o);
        GetOlinesSetFromMylines();
        EXPECT_EQ(PageShell().IsNeedWheelTimer, expected) << count;
    }
}

TEST_F(PageStoreUpdates, InvalidObjectsAndKinds)
{
    AppendOlinesToMylines(Colored(1));
    TOLines bad = Colored(2);
    bad[1].po.X = std::numeric_limits<double>::quiet_NaN();
    AppendOlinesToMylines(bad);
    TOLines inf = Colored(3);
    inf[1].Points[1].Y = std::numeric_limits<double>::infinity();
    AppendOlinesToMylines(inf);
    RemoveInvalidOlinesFromMylines();
    EXPECT_EQ(StoreColors(), (QList<int>{1}));

    TOLines arc = Obj({Arc(1, 0, 0, 1, 0, 0, 1)});
    EXPECT_EQ(SetSingleCurveOlinesKind(arc)[1].LineGroupUseType, 1);
    TOLines circle = Obj({Arc(1, 0, 1, 0, 0, 0, 1)});
    SetSingleCurveOlinesKind(circle);
    EXPECT_EQ(circle[1].LineGroupUseType, 2);
    TOLines kind5 = Obj({Arc(1, 0, 0, 1, 0, 0, 1)});
    kind5[1].LineGroupUseType = 5;
    EXPECT_EQ(SetSingleCurveOlinesKind(kind5)[1].LineGroupUseType, 5);
}

TEST_F(PageStoreUpdates, StagePagesAreKnownByName)
{
    EXPECT_FALSE(IsActivePageStagePage());
    PageShell().ActivePageName = [] { return QStringLiteral("桥梁施工阶段1"); };
    EXPECT_TRUE(IsActivePageStagePage());
    EXPECT_TRUE(IsActivePageStageOrUsePage());
}

TEST_F(PageStoreUpdates, HeaderBasedReplaceInALineArray)
{
    for (int k = 1; k <= 3; ++k)
        AppendOlinesToMylines(Colored(k, k));
    TOLines second;
    GetOlinesOfGroupFromLines(Mylines(), 2, second);
    ASSERT_EQ(second[0].tag1, 2);
    ASSERT_EQ(second[0].tag2, 2);
    SetOlinesColor(second, 9);
    TLines result;
    ReplaceOlinesInMylines(Mylines(), second, result);
    EXPECT_EQ(StoreColors(), (QList<int>{1, 3, 3, 3, 9, 9})); // result is the page store now
    EXPECT_EQ(StoreGroups(), (QList<int>{1, 2, 2, 2, 3, 3}));
    EXPECT_EQ(result.LineNumber, 6);

    // A header that names no range of the array changes nothing.
    TOLines stranger = Colored(4);
    stranger[0].tag1 = 6;
    stranger[0].tag2 = 5;
    TLines same;
    DeleteOlinesFromMylines(Mylines(), stranger, same);
    EXPECT_EQ(same.LineNumber, 6);
    EXPECT_EQ(same.LineGroupNumber, 3);

    SelectMylinesGroup(1);
    const TLines rest = GetLinesWithoutSelectedOlines(Mylines());
    EXPECT_EQ(rest.LineGroupNumber, 2);
    EXPECT_EQ(StoreColors(), (QList<int>{3, 3, 3, 9, 9}));
}

TEST_F(PageStoreUpdates, KindFiltersOfThePage)
{
    PageShell().FPageIndex = 4;
    const auto add = [](int kind, double value, bool withKey) {
        TLine l = Seg(0, 0, 1, 1);
        l.LineGroupUseType = kind;
        if (withKey)
            SetLineValue(l, "DengGaoXian=", value);
        AppendOlinesToMylines(Obj({l, Seg(1, 1, 2, 2)}));
    };
    add(30, 1, true);
    add(30, 0, true);
    add(30, 0, false);
    add(31, 1, true);
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(30, "DengGaoXian=", s);
    ASSERT_EQ(High(s), 1);
    EXPECT_EQ(s[1][0].ControlValue, 4);
    EXPECT_EQ(s[1][0].tag1, 1);
    ExtractOlinesSetByUseTypeFromActivePage(30, "", s);
    EXPECT_EQ(High(s), 3);
    ExtractOlinesSetExceptUseTypeFromActivePage(30, s);
    ASSERT_EQ(High(s), 1);
    EXPECT_EQ(s[1][0].tag1, 7);
    EXPECT_EQ(High(GetMylinesOlinesSetOfUseType(31)), 1);

    TOLines kinds;
    ExtractLinesOfUseTypeRangeFromLines(Mylines(), 1, 30, kinds);
    EXPECT_EQ(High(kinds), 3);
    EXPECT_EQ(kinds[2].ControlValue, 3);
}

TEST_F(PageStoreUpdates, StakeAndNumberedLineFilters)
{
    const auto stake = [](double chainage, double left) {
        TLine l = Seg(0, 0, 1, 0);
        SetLineValue(l, "lenDis=", chainage);
        SetLineValue(l, "Left=", left);
        return l;
    };
    TOLines o = Obj({stake(100.0004, 1), stake(100.0001, 1), stake(100.0001, 0), stake(100.2, 1)});
    ClearSameStakeLines(o);
    EXPECT_EQ(High(o), 3);

    TLine numbered = Seg(0, 0, 1, 0);
    SetLineValue(numbered, "XG=", 1);
    TLine hidden = numbered;
    hidden.tag1 = 999;
    TOLines n;
    ExtractNumberedLines(Obj({numbered, Seg(0, 0, 2, 0)}), n);
    EXPECT_EQ(High(n), 1);
    GetShownLinesOfOlines(Obj({numbered, hidden}), n);
    EXPECT_EQ(High(n), 1);
}

TEST_F(PageStoreUpdates, RandomIdsStayInRangeAndDifferInQuickSuccession)
{
    QSet<int> ids;
    for (int i = 0; i < 50; ++i) {
        const int id = GetRandomId();
        EXPECT_GE(id, 1000);
        EXPECT_LE(id, 499999);
        ids.insert(id);
    }
    EXPECT_GT(ids.size(), 40);
}

TEST_F(PageStoreUpdates, KernelLookupsOfTheShownPageReadThePageStore)
{
    // The program never sets a painting page outside painting: lookups of
    // the shown page go to the page store once the library is installed.
    InstallGeometry();
    TOLines frame;
    for (const auto& [a, b] :
         {std::pair{TUserDefPoint{0, -5}, TUserDefPoint{10, -5}},
          std::pair{TUserDefPoint{10, -5}, TUserDefPoint{10, 5}}, std::pair{TUserDefPoint{10, 5}, TUserDefPoint{0, 5}},
          std::pair{TUserDefPoint{0, 5}, TUserDefPoint{0, -5}}}) {
        TLine l = Seg(a.X, a.Y, b.X, b.Y);
        l.LineGroupUseType = 3;
        AppendLineToOlines(frame, l);
    }
    AppendOlinesToMylines(frame);
    TLine mark = Seg(2, 0, 3, 0);
    mark.LineGroupUseType = 7;
    AppendOlinesToMylines(Obj({mark}));
    const TOLines boundary{TLine(), Seg(1, -1, 9, -1), Seg(9, -1, 9, 1)};
    const TOLinesSet found = ExtractCanUseOlinesSetInRange(7, boundary);
    UninstallGeometry();
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1].value(1).Points[0].X, 2);
    EXPECT_TRUE(ExtractCanUseOlinesSetInRange(7, boundary).size() < 2);
}

// An edit that takes an object out and fails before its replacement is in
// leaves the page as it was, on a page of many blocks too; an edit that ends
// normally, or whose failure is handled inside it, keeps what it did; a page
// the window put in the store meanwhile is left alone.
TEST_F(PageStoreUpdates, AnEditThatFailsLeavesThePageAsItWas)
{
    const auto fill = [](int objects) {
        ResetPage();
        for (int k = 1; k <= objects; ++k)
            AppendOlinesToMylines(Colored(k, 2));
    };
    const auto editThatFails = [] {
        const TPageStoreRollback keepPage;
        DeleteMylinesOlinesOfLine(Mylines().Lines[3]);
        AppendOlinesToMylines(Colored(90));
        throw TarvolaError(QStringLiteral("失败"));
    };
    for (const int objects : {3, 3000}) {
        fill(objects);
        const QList<int> before = StoreColors(), groups = StoreGroups();
        EXPECT_THROW(editThatFails(), TarvolaError) << objects;
        EXPECT_EQ(StoreColors(), before) << objects;
        EXPECT_EQ(StoreGroups(), groups) << objects;
        EXPECT_EQ(Mylines().LineGroupNumber, objects) << objects;
    }

    fill(3);
    {
        const TPageStoreRollback keepPage;
        DeleteMylinesOlinesOfLine(Mylines().Lines[1]);
        try {
            const TPageStoreRollback inner;
            AppendOlinesToMylines(Colored(91));
            throw TarvolaError(QStringLiteral("失败"));
        } catch (const TarvolaError&) {}
    }
    EXPECT_EQ(StoreColors(), (QList<int>{2, 2, 3, 3}));

    fill(3);
    try {
        const TPageStoreRollback keepPage;
        DeleteMylinesOlinesOfLine(Mylines().Lines[1]);
        ResetPage();
        NoteAnotherPageInMylines();
        AppendOlinesToMylines(Colored(5));
        throw TarvolaError(QStringLiteral("失败"));
    } catch (const TarvolaError&) {}
    EXPECT_EQ(StoreColors(), (QList<int>{5}));
}
