#include "ThreePageProject.h"
#include "objects/GeoPrimitives.h"
#include "select/OlinesSelect.h"

namespace {

TOLines Flagged(const QString& text, int colour)
{
    TOLines o = KindObj(7, colour, colour);
    if (!text.isNull())
        Parse(o[1].lineStr, QStringLiteral("on"), text);
    return o;
}

class ObjectFilters : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override { ResetPage(); }
};

} // namespace

TEST_F(ObjectFilters, NumberFlagAndTextKeys)
{
    const TOLines a = WithValue(KindObj(5, 0, 1), QStringLiteral("K="), 2.00004);
    const TOLines b = WithValue(KindObj(5, 1, 2), QStringLiteral("K="), 2.0002);
    const TOLinesSet s = SetOf({a, b, KindObj(6, 2, 3)});
    // The filter rounds to 4 decimals, the deletion compares exactly.
    EXPECT_EQ(Colours(FilterOlinesSetByValue(s, QStringLiteral("K="), 2)), QList<int>{1});
    TOLinesSet d = s;
    DeleteOlinesSetByValue(d, QStringLiteral("K="), 2);
    EXPECT_EQ(Colours(d), (QList<int>{1, 2, 3}));
    DeleteOlinesSetByValue(d, QStringLiteral("K="), 2.0002);
    EXPECT_EQ(Colours(d), (QList<int>{1, 3}));
    EXPECT_EQ(Colours(GetOlinesSetOfUseType(5, s)), (QList<int>{1, 2}));
    EXPECT_EQ(Colours(ExtractOlinesSetOfUseType(s, 6)), QList<int>{3});
    EXPECT_TRUE(GetOlinesSetOfUseType(9, s).isEmpty());

    // Flags: missing and unreadable count as true.
    struct Case
    {
        QString text;
        bool taken;
    };
    const QList<Case> cases = {{QString(), true},
                               {QStringLiteral("yes"), true},
                               {QStringLiteral("1"), true},
                               {QStringLiteral("TRUE"), true},
                               {QStringLiteral("0"), false},
                               {QStringLiteral("false"), false}};
    for (qsizetype i = 0; i < cases.size(); ++i)
        AppendOlinesToMylines(Flagged(cases[i].text, int(i) + 1));
    const TOLinesSet flagged = GetMylinesOlinesSetOfUseTypeWithFlag(7, QStringLiteral("on"));
    EXPECT_EQ(Colours(flagged), (QList<int>{1, 2, 3, 4}));

    // Integer keys are truncated toward zero.
    ResetPage();
    for (double v : {3.9, -3.9, 3.0}) {
        TOLines o = KindObj(7, v, int(v * 10));
        Parse(o[1].lineStr, QStringLiteral("n"), QString::number(v));
        AppendOlinesToMylines(o);
    }
    EXPECT_EQ(Colours(GetMylinesOlinesSetOfUseTypeByInt(7, QStringLiteral("n"), 3)), (QList<int>{39, 30}));
    EXPECT_EQ(Colours(GetMylinesOlinesSetOfUseTypeByInt(7, QStringLiteral("n"), -3)), QList<int>{-39});

    // Angle-bracket texts match whatever the letter case.
    TOLines t = KindObj(5, 0, 8);
    SetLineAngleBracketText(t[1], QStringLiteral("Pier-A"));
    EXPECT_EQ(Colours(GetOlinesSetByAngleBracketText(SetOf({a, t}), QStringLiteral("pier-a"))), QList<int>{8});
}

TEST_F(ObjectFilters, GeometryAndNearness)
{
    const TOLines cross = Obj({Seg(0.5, -1, 0.5, 10)});
    const TOLinesSet s = SetOf({KindObj(5, 0, 1), KindObj(5, 20, 2), KindObj(5, 3, 3)});
    EXPECT_EQ(Colours(GetOlinesSetIntersectingOlines(cross, s)), (QList<int>{1, 3}));
    EXPECT_EQ(Colours(GetOlinesSetExceptOlinesSet(s, SetOf({KindObj(9, 20, 7)}))), (QList<int>{1, 3}));

    // Two candidates at the same distance: the earlier on the page wins.
    AppendOlinesToMylines(KindObj(3, 10, 1));
    AppendOlinesToMylines(KindObj(3, -10, 2));
    AppendOlinesToMylines(KindObj(3, 30, 3));
    EXPECT_EQ(GetNearestOlinesOfUseTypeToOlines(KindObj(0, 0), 3)[1].LineColor, 1);
    EXPECT_EQ(GetNearestOlinesOfUseTypeToOlines(KindObj(0, 25), 3)[1].LineColor, 3);
    EXPECT_TRUE(GetNearestOlinesOfUseTypeToOlines(KindObj(0, 0), 4).isEmpty());

    EXPECT_EQ(Colours(GetMylinesOlinesSetAtPoint({0.5, -10})), QList<int>{2});
    EXPECT_EQ(GetMylinesOtherOlinesAtPoint({0.5, 10}, KindObj(3, 10, 9))[1].LineColor, 1);
    EXPECT_TRUE(GetMylinesOtherOlinesAtPoint({0.5, 10}, GetMylinesOlinesSetAtPoint({0.5, 10})[1]).isEmpty());
    EXPECT_EQ(GetMylinesLastOlines()[1].LineColor, 3);

    // Pasting an object already on the page adds nothing; a new one is appended.
    PasteOlinesSetToMylines(SetOf({KindObj(3, 10, 1), KindObj(3, 40, 4)}));
    EXPECT_EQ(Colours(GetMylinesOlinesSet()), (QList<int>{1, 2, 3, 4}));

    DeleteMylinesOlinesOfUseType(3);
    EXPECT_TRUE(GetMylinesOlinesSet().isEmpty());
    EXPECT_TRUE(GetMylinesLastOlines().isEmpty());
}

TEST_F(ObjectFilters, RepeatsAreDroppedWithoutMarkingTheCallersSet)
{
    const TOLines a = KindObj(5, 0, 1);
    TOLines hidden = KindObj(5, 7, 4);
    hidden[1].tag1 = 999;
    const TOLinesSet s = SetOf({a, KindObj(5, 0, 2), KindObj(6, 0, 3), hidden, KindObj(5, 1, 5)});
    const TOLinesSet kept = DeleteRepeatedOlinesFromSet(s);
    EXPECT_EQ(Colours(kept), (QList<int>{1, 5}));
    // The caller's repeats stay visible (tag1 untouched).
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(s[i][1].tag1, 0) << i;
    EXPECT_TRUE(DeleteRepeatedOlinesFromSet(TOLinesSet{TOLines()}).isEmpty());

    TOLinesSet b;
    AppendOlinesToSetIfGeometricNew(a, b);
    AppendOlinesToSetIfGeometricNew(KindObj(6, 0, 2), b); // same lines, other properties
    AppendOlinesToSetIfNew(KindObj(6, 0, 2), b);
    AppendOlinesToSetIfNew(KindObj(6, 0, 2), b);
    EXPECT_EQ(Colours(b), (QList<int>{1, 2}));

    TOlinesSetSet sets;
    AppendOlinesSetToSetSet(TOLinesSet{TOLines()}, sets);
    EXPECT_TRUE(sets.isEmpty());
    AppendOlinesSetToSetSet(b, sets);
    EXPECT_EQ(sets.size(), 2);

    TOLinesSet byLine = SetOf({a, KindObj(5, 3, 2)});
    byLine[1][0].ControlValue = 2;
    DeleteOlinesOfLineOnPageFromSet(Seg(0, 0, 1, 0), byLine, 1);
    EXPECT_EQ(Colours(byLine), (QList<int>{1, 2}));
    DeleteOlinesOfLineFromSet(Seg(0, 0, 1, 0), byLine);
    EXPECT_EQ(Colours(byLine), QList<int>{2});
    DeleteOlinesOfUseTypeFromSet(byLine, 5);
    EXPECT_TRUE(byLine.isEmpty());
}

TEST_F(ThreePageProject, AllPagesAreGatheredWithTheirPageNumbers)
{
    // An edit of the shown page not yet stored.
    AppendOlinesToMylines(KindObj(5, 9, 13));
    const TOLinesSet all = GetAllPagesOlinesSetOfUseType(5);
    EXPECT_EQ(Colours(all), (QList<int>{11, 13, 21, 32}));
    EXPECT_EQ(PageNumbers(all), (QList<int>{1, 1, 2, 3}));
    EXPECT_EQ(Colours(Pm().GetPageData(1)), (QList<int>{11, 12, 13}));

    TOLinesSet named{TOLines(), KindObj(1, 1)};
    GetPageDataByName(QStringLiteral("无此页"), named);
    EXPECT_EQ(named.size(), 2);
    GetPageDataByName(QStringLiteral("三"), named);
    EXPECT_EQ(Colours(named), (QList<int>{31, 32}));

    EXPECT_EQ(Colours(GetPageOlinesSetOfUseTypeWithFlag(3, 6, QStringLiteral("x"))), QList<int>{31});
}

TEST_F(ThreePageProject, DeletingOnAllPagesKeepsTheShownPagesEditsAndLasts)
{
    Pm().SetPageData(2, SetOf({WithValue(KindObj(5, 3, 21), QStringLiteral("id="), 4),
                               WithValue(KindObj(6, 3, 22), QStringLiteral("id="), 4)}));
    AppendOlinesToMylines(WithValue(KindObj(5, 9, 13), QStringLiteral("id="), 4)); // unstored, deleted
    AppendOlinesToMylines(KindObj(8, 9, 14));                                      // unstored, kept
    DeleteAllPagesOlinesOfUseTypeByValue(5, QStringLiteral("id="), 4);
    EXPECT_EQ(Colours(GetMylinesOlinesSet()), (QList<int>{11, 12, 14}));
    EXPECT_EQ(Colours(Pm().GetPageData(2)), QList<int>{22}); // other kinds with the value stay
    // Showing another page stores the shown one: the deletion is not undone.
    Pm().SetPageIndex(2);
    Pm().SetPageIndex(1);
    EXPECT_EQ(Colours(GetMylinesOlinesSet()), (QList<int>{11, 12, 14}));
}

TEST_F(ThreePageProject, ObjectsGoBackToTheirPages)
{
    TOLinesSet all = GetAllPagesOlinesSetOfUseType(5);
    for (qsizetype i = 1; i < all.size(); ++i)
        SetOlinesLineColor(TColor(100 + all[i][0].ControlValue), all[i]);
    WriteOlinesSetBackToPages(all);
    EXPECT_EQ(Colours(GetMylinesOlinesSet()), (QList<int>{101, 12}));
    EXPECT_EQ(Colours(Pm().GetPageData(2)), QList<int>{102});
    EXPECT_EQ(Colours(Pm().GetPageData(3)), (QList<int>{31, 103}));
}
