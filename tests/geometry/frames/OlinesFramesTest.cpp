#include "../select/ThreePageProject.h"
#include "frames/OlinesFrames.h"
#include "kernel/ArcShapes.h"
#include "select/OlinesSelect.h"

namespace {

TOLines Rect(double x0, double y0, double x1, double y1, int kind = 3, int colour = 0)
{
    TOLines o = Obj({Seg(x0, y0, x1, y0), Seg(x1, y0, x1, y1), Seg(x1, y1, x0, y1), Seg(x0, y1, x0, y0)});
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kind;
        o[i].LineColor = colour;
    }
    return o;
}

QList<int> Indexes(const TOLines& o)
{
    QList<int> c;
    for (qsizetype i = 1; i < o.size(); ++i)
        c.append(o[i].ControlValue);
    return c;
}

class Frames : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override { ResetPage(); }
};

} // namespace

TEST_F(Frames, EnclosingFrameAndInclusion)
{
    AppendOlinesToMylines(Rect(0, 0, 100, 100, 3, 1));   // outer rectangle
    AppendOlinesToMylines(Rect(10, 10, 60, 60, 28, 2));  // inner object selector
    AppendOlinesToMylines(Rect(200, 0, 300, 100, 3, 3)); // elsewhere
    struct Case
    {
        const char* what;
        TOLines object;
        int frameColour; // 0: none
    };
    const QList<Case> cases = {
        {"inside both: the nearer inner one", KindObj(5, 30, 0, 20, 50), 2},
        {"inside the outer only", KindObj(5, 80, 0, 20, 50), 1},
        {"on the border within 1e-7", KindObj(5, 100 + 5e-8, 0, 20, 50), 1},
        {"poking out by 1e-6", KindObj(5, 100 + 1e-6, 0, 20, 50), 0},
        {"an arc whose ends are inside but bulges out", Obj({CreateArcByThreePoints({250, 90}, {270, 110}, {290, 90})}),
         0},
        {"a frame is its own frame", Rect(200, 0, 300, 100, 3, 3), 3},
    };
    for (const Case& c : cases) {
        const TOLines f = GetEnclosingFrameOlines(c.object);
        EXPECT_EQ(f.size() > 1 ? f[1].LineColor : 0, c.frameColour) << c.what;
    }
    EXPECT_FALSE(IsOlinesInFrame(TOLines(), Rect(0, 0, 1, 1), false));
    // Any line inside or crossing the frame's lines.
    const TOLines through = Obj({Seg(-10, 50, -5, 50), Seg(-5, 50, 5, 50)});
    EXPECT_FALSE(IsOlinesInFrame(through, Rect(0, 0, 100, 100), false));
    EXPECT_TRUE(IsOlinesInFrame(through, Rect(0, 0, 100, 100), true));
    EXPECT_FALSE(IsOlinesInFrame(Obj({Seg(-10, 50, -5, 50)}), Rect(0, 0, 100, 100), true));
}

TEST_F(Frames, ObjectsOfAKindInTheFrameOfAnObject)
{
    AppendOlinesToMylines(Rect(0, 0, 100, 100));
    TOLines in1 = WithValue(KindObj(5, 10, 1), QStringLiteral("v="), 1.00001);
    Parse(in1[1].lineStr, QStringLiteral("on"), QStringLiteral("0"));
    Parse(in1[1].lineStr, QStringLiteral("n"), QStringLiteral("2.7"));
    AppendOlinesToMylines(in1);
    AppendOlinesToMylines(KindObj(5, 20, 2));
    AppendOlinesToMylines(KindObj(5, 200, 3)); // outside
    AppendOlinesToMylines(KindObj(6, 30, 4));
    const TOLines base = KindObj(9, 50, 0, 40, 60);
    PageShell().FPageIndex = 4;
    const TOLinesSet kind5 = GetOlinesSetOfUseTypeInFrame(base, 5);
    EXPECT_EQ(Colours(kind5), (QList<int>{1, 2}));
    EXPECT_EQ(kind5[1][0].ControlValue, 4);
    EXPECT_EQ(Colours(GetOlinesSetOfUseTypeInFrameByValue(base, 5, QStringLiteral("v="), 1)), QList<int>{1});
    EXPECT_EQ(Colours(GetOlinesSetOfUseTypeWithFlagInFrame(base, 5, QStringLiteral("on"))), QList<int>{2});
    EXPECT_EQ(Colours(GetOlinesSetOfUseTypeInFrameByInt(base, 5, QStringLiteral("n"), 2)), QList<int>{1});
    // Without a frame nothing is found, and the result argument stays as passed.
    const TOLines outside = KindObj(9, 500);
    EXPECT_TRUE(GetOlinesSetOfUseTypeInFrame(outside, 5).isEmpty());
    TOLinesSet kept = SetOf({KindObj(1, 1, 77)});
    GetMylinesOlinesSetInEnclosingFrame(outside, kept);
    EXPECT_EQ(Colours(kept), QList<int>{77});
    GetMylinesOlinesSetInEnclosingFrame(base, kept);
    EXPECT_EQ(Colours(kept), (QList<int>{0, 1, 2, 4})); // the rectangle itself is inside its box

    EXPECT_EQ(GetMylinesOlinesSetInFrame(TOLines()).size(), 6); // an empty frame: every object
    EXPECT_EQ(Colours(GetMylinesOlinesSetInFrame(Obj({Seg(0.5, 150, 0.5, 250)}))), QList<int>{3});
    EXPECT_EQ(Colours(GetMylinesOlinesSetOfUseTypeInRectangles(5, false)), (QList<int>{1, 2}));
}

TEST_F(Frames, LinesAgainstARectangle)
{
    const TOLines rect = Rect(0, 0, 10, 10);
    AppendOlinesToMylines(rect);                       // store lines 1..4
    AppendOlinesToMylines(Obj({Seg(2, 2, 8, 2)}));     // 5: inside
    AppendOlinesToMylines(Obj({Seg(10, 5, 20, 5)}));   // 6: touches an edge with its end only
    AppendOlinesToMylines(Obj({Seg(-5, 5, 15, 5)}));   // 7: passes through
    AppendOlinesToMylines(Obj({Seg(20, 20, 30, 30)})); // 8: outside
    EXPECT_EQ(Indexes(GetMylinesLinesInRect(rect)), QList<int>{5});
    EXPECT_EQ(Indexes(GetMylinesLinesInOrCrossingRect(rect)), (QList<int>{5, 7}));
    // Over an object the rectangle's own edges count.
    const TOLines o = Obj({Seg(0, 0, 10, 0), Seg(10, 5, 20, 5), Seg(-5, 5, 15, 5)});
    EXPECT_EQ(Indexes(GetOlinesLinesInOrCrossingRect(rect, o)), (QList<int>{1, 3}));

    // Clipping keeps the parts inside the frame's box.
    const TOLines clipped = ClipOlinesToFrame(
        rect, Obj({Seg(-5, 5, 15, 5), Seg(5, 5, 15, 8), Seg(2, 2, 3, 3), Seg(20, 20, 30, 30), Seg(0, 0, 10, 0)}));
    ASSERT_EQ(clipped.size(), 4);
    EXPECT_TRUE(IsGeometricSameLine(clipped[1], Seg(0, 5, 10, 5)));
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(clipped[2]), {5, 5}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(clipped[2]), {10, 6.5}));
    EXPECT_TRUE(IsGeometricSameLine(clipped[3], Seg(2, 2, 3, 3)));
    EXPECT_TRUE(ClipOlinesToFrame(rect, TOLines()).isEmpty());
}

TEST_F(Frames, RowsAndColumnsOfATable)
{
    // Three rows of two touching pieces each, and two columns.
    TOLines table = Obj({Seg(0, 0, 2, 0), Seg(0, 1, 2, 1), Seg(0, 0, 0, 2), Seg(2, 0, 2, 2), Seg(2, 1, 4, 1),
                         Seg(2, 0, 4, 0), Seg(0, 2, 4, 2)});
    TOLines rest = table;
    const TOLinesSet rows = GroupOlinesHorizontalLinesByRow(rest);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].size(), 3); // y = 0
    EXPECT_EQ(rows[2].size(), 3); // y = 1
    EXPECT_EQ(rows[3].size(), 2); // y = 2
    EXPECT_EQ(rest.size(), 3);    // the two vertical lines
    const TOLinesSet columns = GroupOlinesVerticalLinesByColumn(rest);
    EXPECT_EQ(columns.size(), 3);
    EXPECT_TRUE(rest.isEmpty());
    EXPECT_TRUE(GroupOlinesHorizontalLinesByRow(rest).isEmpty());

    // Lines inside that form no chain stay in the caller's object.
    TOLines apart = Obj({Seg(0, 0, 1, 0), Seg(2, 0, 3, 0), Seg(0, 5, 1, 5)});
    EXPECT_TRUE(ExtractOlinesLinesInRect(Rect(-1, -1, 4, 1), apart).isEmpty());
    EXPECT_EQ(apart.size(), 4);
    const TOLines chain = ExtractOlinesLinesInRect(Rect(-1, 4, 4, 6), apart);
    EXPECT_EQ(Indexes(chain), QList<int>{3});
    EXPECT_EQ(apart.size(), 3);
}

TEST_F(ThreePageProject, ObjectsInTheRectanglesOfTheirOwnPage)
{
    Pm().SetPageData(3, SetOf({Rect(0, 0, 10, 10)}));
    AppendOlinesToMylines(Rect(0, 0, 10, 10)); // page 1 shown, not stored yet
    TOLinesSet s = SetOf({KindObj(5, 1, 1), KindObj(5, 2, 2), KindObj(5, 50, 3)});
    s[1][0].ControlValue = 1;
    s[2][0].ControlValue = 2; // page 2 has no rectangle
    s[3][0].ControlValue = 3;
    EXPECT_EQ(Colours(GetOlinesSetInPageRectangles(s)), QList<int>{1});
}
