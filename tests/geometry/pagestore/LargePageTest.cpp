// A page of 200,000 lines in 20,000 objects, loaded, searched by group and
// kind, edited and deleted from, checked against a plain reference that reads
// the page as a set and appends it again for every change.
#include "../GeoTestSupport.h"
#include "pagestore/PageStoreUpdates.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <random>

namespace ref {

void Append(TLines& s, const TOLines& o)
{
    if (o.isEmpty())
        return;
    const int g = ++s.LineGroupNumber;
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine l = o[i];
        l.LineGroupXh = g;
        if (GetLineLength(l) < 1e-7)
            continue;
        if (s.Lines.isEmpty())
            s.Lines.append(TLine{});
        s.Lines.append(l);
        ++s.LineNumber;
    }
}

// The page as a set: one object per group number, short lines left out.
TOLinesSet ReadSet(const TLines& s)
{
    if (s.LineGroupNumber == 0)
        return {};
    TOLinesSet set(s.LineGroupNumber + 1);
    for (int i = 1; i <= s.LineNumber; ++i) {
        TLine l = s.Lines[i];
        l.ControlValue = i;
        if (GetLineLength(l) < 1e-6)
            continue;
        TOLines& o = set[l.LineGroupXh];
        if (o.isEmpty())
            o.append(TLine{});
        o.append(l);
    }
    for (TOLines& o : set)
        if (o.size() > 1) {
            o[0].tag1 = o[1].ControlValue;
            o[0].tag2 = int(o.size() - 1);
        }
    return set;
}

bool WheelTimer(const TLines& s)
{
    int n = 0;
    for (const TOLines& o : ReadSet(s))
        if (o.size() > 1 && o[1].LineGroupUseType == 20)
            n += int(o.size() - 1);
    return n > 300;
}

int FirstIndex(const TLines& s, int g)
{
    for (int i = 1; i <= s.LineNumber; ++i)
        if (s.Lines[i].LineGroupXh == g)
            return i;
    return 0;
}

int LastIndex(const TLines& s, int g)
{
    for (int i = s.LineNumber; i >= 1; --i)
        if (s.Lines[i].LineGroupXh == g)
            return i;
    return 0;
}

TOLines Group(const TLines& s, int g)
{
    TOLines o;
    for (int i = 1; i <= s.LineNumber; ++i)
        if (s.Lines[i].LineGroupXh == g) {
            if (o.isEmpty()) {
                o.append(TLine{});
                o[0].tag1 = i;
            }
            o.append(s.Lines[i]);
            o.last().ControlValue = i;
        }
    if (!o.isEmpty())
        o[0].tag2 = int(o.size() - 1);
    return o;
}

// Removes the groups in one change.
void RemoveGroups(TLines& s, std::initializer_list<int> groups)
{
    const TOLinesSet set = ReadSet(s);
    TLines t;
    for (qsizetype i = 1; i < set.size(); ++i)
        if (!set[i].isEmpty() && std::find(groups.begin(), groups.end(), int(i)) == groups.end())
            Append(t, set[i]);
    s = t;
}

void RemoveGroup(TLines& s, int g) { RemoveGroups(s, {g}); }

void Delete(TLines& s, const TLine& line)
{
    int g = 0;
    const int cv = line.ControlValue;
    if (cv >= 1 && cv <= s.LineNumber && IsSameLineWithProperty(s.Lines[cv], line))
        g = s.Lines[cv].LineGroupXh;
    for (int i = 1; i <= s.LineNumber && g == 0; ++i)
        if (IsSameLineWithProperty(s.Lines[i], line))
            g = s.Lines[i].LineGroupXh;
    if (g != 0)
        RemoveGroup(s, g);
}

void Replace(TLines& s, const TLine& oldLine, const TOLines& o)
{
    Delete(s, oldLine);
    Append(s, o);
}

TOLinesSet OfKind(const TLines& s, int kind)
{
    TOLinesSet out;
    for (const TOLines& o : ReadSet(s))
        if (o.size() > 1 && o[1].LineGroupUseType == kind) {
            if (out.isEmpty())
                out.append(TOLines{});
            out.append(o);
        }
    return out;
}

} // namespace ref

namespace {
bool SameLine(const TLine& a, const TLine& b)
{
    return a.pageName == b.pageName && a.LineColor == b.LineColor && a.LineStyle == b.LineStyle &&
           a.LineWidth == b.LineWidth && a.ControlValue == b.ControlValue && a.Points[0].X == b.Points[0].X &&
           a.Points[0].Y == b.Points[0].Y && a.Points[1].X == b.Points[1].X && a.Points[1].Y == b.Points[1].Y &&
           a.po.X == b.po.X && a.po.Y == b.po.Y && a.r == b.r && a.LineGroupXh == b.LineGroupXh &&
           a.LineGroupUseType == b.LineGroupUseType && a.LineGroupTag == b.LineGroupTag && a.tag1 == b.tag1 &&
           a.tag2 == b.tag2 && a.tagD == b.tagD && a.lineStr == b.lineStr && a.lsSelected == b.lsSelected &&
           a.lsDeleted == b.lsDeleted && a.lsCopied == b.lsCopied;
}

::testing::AssertionResult SameObjects(const TOLines& a, const TOLines& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.size() << " and " << b.size();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!SameLine(a[i], b[i]))
            return ::testing::AssertionFailure() << "element " << i << " differs";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SameStore(const TLines& expected)
{
    const TLines& s = Mylines();
    if (s.LineNumber != expected.LineNumber || s.LineGroupNumber != expected.LineGroupNumber)
        return ::testing::AssertionFailure() << "counts " << s.LineNumber << "/" << s.LineGroupNumber << " and "
                                             << expected.LineNumber << "/" << expected.LineGroupNumber;
    for (int i = 1; i <= s.LineNumber; ++i)
        if (!SameLine(s.Lines[i], expected.Lines[i]))
            return ::testing::AssertionFailure() << "line " << i << " differs";
    return ::testing::AssertionSuccess();
}

// 20,000 objects of 5 to 15 lines in pairs of 20 (200,000 lines), straight
// lines and arcs, kinds 20 to 24; every sixth pair is two identical objects.
TOLinesSet MakePage()
{
    TOLinesSet page{TOLines{}};
    for (int k = 1; k <= 20000; ++k) {
        const int pair = (k - 1) / 2, spread = pair % 6;
        if (k % 2 == 0 && spread == 0) {
            page.append(page.last());
            continue;
        }
        const int n = k % 2 ? 10 + spread : 10 - spread;
        TOLines o;
        const double x = double(k % 200) * 50, y = double(k / 200) * 50;
        for (int i = 0; i < n; ++i) {
            TLine l = i % 4 == 3 ? Arc(x + i, y, x + i, y + 2, x + i, y + 1, (k % 2) ? 1 : -1)
                                 : Seg(x + i, y, x + i + 1, y + (i % 3));
            l.LineGroupUseType = 20 + k % 5;
            l.LineColor = k;
            AppendLineToOlines(o, l);
        }
        page.append(o);
    }
    return page;
}
} // namespace

class LargePage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetPage();
        page = MakePage();
        AppendOlinesSetToMylines(page);
        for (qsizetype i = 1; i < page.size(); ++i)
            ref::Append(expected, page[i]);
    }
    void TearDown() override { ResetPage(); }

    // Edits and deletes, the same on the store and on the reference.
    void EditAndDelete()
    {
        std::mt19937 rnd(11);
        for (int step = 0; step < 6; ++step) {
            const int g = 1 + int(rnd() % Mylines().LineGroupNumber);
            TOLines picked;
            GetOlinesOfGroupFromLines(Mylines(), g, picked);
            ASSERT_GT(picked.size(), 1);
            if (step % 2 == 0) {
                TOLines edited = picked;
                for (qsizetype i = 1; i < edited.size(); ++i)
                    edited[i].LineColor = -step;
                ReplaceMylinesOlinesOfLine(picked[1], edited);
                ref::Replace(expected, picked[1], edited);
            } else {
                DeleteMylinesOlinesOfLine(picked[1]);
                ref::Delete(expected, picked[1]);
            }
            ASSERT_TRUE(SameStore(expected)) << "step " << step;
            EXPECT_EQ(PageShell().IsNeedWheelTimer, true);
        }
    }

    // Object 14 repeats object 13: deleting the copy leaves the original.
    void DeleteOneOfTwins()
    {
        TOLines twin, copy;
        GetOlinesOfGroupFromLines(Mylines(), 13, twin);
        GetOlinesOfGroupFromLines(Mylines(), 14, copy);
        ASSERT_TRUE(IsSameLineWithProperty(twin[1], copy[1]));
        const int groups = Mylines().LineGroupNumber, lines = Mylines().LineNumber;
        DeleteMylinesOlinesOfLine(copy[1]);
        ref::Delete(expected, copy[1]);
        ASSERT_TRUE(SameStore(expected));
        EXPECT_EQ(Mylines().LineGroupNumber, groups - 1);
        EXPECT_EQ(Mylines().LineNumber, lines - int(High(copy)));
        TOLines kept;
        GetOlinesOfGroupFromLines(Mylines(), 13, kept);
        EXPECT_EQ(kept[0].tag1, twin[0].tag1);
    }

    TOLinesSet page;
    TLines expected;
};

TEST_F(LargePage, LoadsSearchesEditsAndDeletesLikeTheReference)
{
    ASSERT_EQ(Mylines().LineNumber, 200000);
    ASSERT_EQ(Mylines().LineGroupNumber, 20000);
    ASSERT_TRUE(SameStore(expected));

    for (int g = 1; g <= 20000; g += 197) {
        EXPECT_EQ(GetMylinesGroupFirstIndex(g), ref::FirstIndex(expected, g));
        EXPECT_EQ(GetMylinesGroupLastIndex(g), ref::LastIndex(expected, g));
        TOLines o;
        GetOlinesOfGroupFromLines(Mylines(), g, o);
        EXPECT_TRUE(SameObjects(o, ref::Group(expected, g))) << "group " << g;
    }
    for (int kind = 20; kind <= 25; ++kind) {
        const TOLinesSet got = GetMylinesOlinesSetOfUseType(kind);
        const TOLinesSet want = ref::OfKind(expected, kind);
        ASSERT_EQ(got.size(), want.size()) << kind;
        for (qsizetype i = 1; i < got.size(); i += 101)
            EXPECT_TRUE(SameObjects(got[i], want[i]));
    }
    DeleteOneOfTwins();
    EditAndDelete();
}

TEST_F(LargePage, PagesWithLinesThatReadingDropsGiveTheSameResult)
{
    // A line too short to be read back into an object, but long enough for the store.
    TLine tiny = Seg(5, 5, 5 + 5e-7, 5);
    tiny.LineGroupUseType = 20;
    AppendOlinesToMylines(Obj({tiny}));
    ref::Append(expected, Obj({tiny}));
    ASSERT_TRUE(SameStore(expected));
    EditAndDelete();
    EXPECT_EQ(Mylines().LineGroupNumber, expected.LineGroupNumber);
}

TEST_F(LargePage, TakingOneObjectOutRewritesOnlyTheBlocksThatHoldIt)
{
    TOLines o;
    GetOlinesOfGroupFromLines(Mylines(), 10000, o);
    const TLines before = Mylines();
    DeleteMylinesOlinesOfLine(o[1]);
    QSet<const TLine*> old;
    for (qsizetype b = 0; b < before.Lines.BlockCount(); ++b)
        old.insert(before.Lines.BlockAt(b).Lines.constData());
    const TLines& page = Mylines();
    qsizetype rewritten = 0;
    for (qsizetype b = 0; b < page.Lines.BlockCount(); ++b)
        rewritten += old.contains(page.Lines.BlockAt(b).Lines.constData()) ? 0 : 1;
    EXPECT_LE(rewritten, 2); // the first block and the one that held the object
    EXPECT_GT(page.Lines.BlockCount(), 100);

    ref::Delete(expected, o[1]);
    EXPECT_TRUE(SameStore(expected));
    EXPECT_TRUE(PageShell().IsNeedWheelTimer);
    const TUserDefRect e = PageShell().PageExtent;
    RefreshMylinesExtent();
    EXPECT_EQ(PageShell().PageExtent.Left, e.Left);
    EXPECT_EQ(PageShell().PageExtent.Top, e.Top);
    EXPECT_EQ(PageShell().PageExtent.Right, e.Right);
    EXPECT_EQ(PageShell().PageExtent.Bottom, e.Bottom);
}

// Blocks of the page that are not the blocks of `before`.
qsizetype RewrittenBlocks(const TLines& before)
{
    QSet<const TLine*> old;
    for (qsizetype b = 0; b < before.Lines.BlockCount(); ++b)
        old.insert(before.Lines.BlockAt(b).Lines.constData());
    const TLines& page = Mylines();
    qsizetype rewritten = 0;
    for (qsizetype b = 0; b < page.Lines.BlockCount(); ++b)
        rewritten += old.contains(page.Lines.BlockAt(b).Lines.constData()) ? 0 : 1;
    return rewritten;
}

TEST_F(LargePage, DeletingSelectedOrEqualObjectsRewritesOnlyTheBlocksThatHoldThem)
{
    // Two selected objects far apart: the first block and their two blocks.
    for (const int g : {5000, 15000})
        for (int i = GetMylinesGroupFirstIndex(g); i <= GetMylinesGroupLastIndex(g); ++i)
            Mylines().Lines[i].lsSelected = true;
    TLines before = Mylines();
    DeleteSelectedOlinesFromMylines();
    EXPECT_LE(RewrittenBlocks(before), 3);
    ref::RemoveGroups(expected, {5000, 15000});
    ASSERT_TRUE(SameStore(expected));

    // Objects 12000 and 12001 (12001 and 12002 before) are twins: both go.
    TOLines twin;
    GetOlinesOfGroupFromLines(Mylines(), 12000, twin);
    before = Mylines();
    RemoveOlinesFromMylines(twin);
    EXPECT_LE(RewrittenBlocks(before), 3);
    ref::RemoveGroups(expected, {12000, 12001});
    ASSERT_TRUE(SameStore(expected));
    const TUserDefRect e = PageShell().PageExtent;
    RefreshMylinesExtent();
    EXPECT_EQ(PageShell().PageExtent.Left, e.Left);
    EXPECT_EQ(PageShell().PageExtent.Right, e.Right);
    EXPECT_EQ(PageShell().PageExtent.Bottom, e.Bottom);
}
