#include "../GeoTestSupport.h"
#include "edit/OlinesEdit.h"
#include "kernel/ArcShapes.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TLine Valued(TLine l, const QString& key, double v)
{
    SetLineValue(l, key, v);
    return l;
}

TOLines Kind(TOLines o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

class ObjectEditing : public ::testing::Test
{
protected:
    void SetUp() override { ResetPage(); }
    void TearDown() override
    {
        SetTendonFirstElementReader({});
        ResetPage();
    }
};

} // namespace

TEST_F(ObjectEditing, CompoundSplitKeepsEveryLineInAMember)
{
    const QString gp = QStringLiteral("GP=");
    struct Case
    {
        const char* what;
        QList<double> numbers;  // "GP=" of the lines in order
        QList<int> memberSizes; // lines per member
    };
    const QList<Case> cases = {
        {"members of two and one lines", {1, 1, 2}, {2, 1}},
        {"the last line without a number: one member", {1, 2, 0}, {3}},
        {"a line without a number gets a member after the numbered ones", {1, 0, 2}, {1, 1, 1}},
        {"a number above the last line's gets its member", {3, 1, 2}, {1, 1, 1}},
        {"a negative number joins the unnumbered lines", {-1, 1, 1.4}, {2, 1}},
    };
    for (const Case& c : cases) {
        TOLines o;
        for (qsizetype i = 0; i < c.numbers.size(); ++i)
            AppendLineToOlines(o, Valued(Seg(0, double(i), 1, double(i)), gp, c.numbers[i]));
        const TOLinesSet members = SplitCompoundOlines(o);
        QList<int> sizes;
        int lines = 0;
        for (qsizetype m = 1; m < members.size(); ++m) {
            sizes.append(int(members[m].size()) - 1);
            for (qsizetype k = 1; k < members[m].size(); ++k, ++lines) {
                if (c.memberSizes.size() > 1) {
                    EXPECT_EQ(GetLineValue(members[m][k], gp), 0) << c.what;
                }
            }
        }
        EXPECT_EQ(sizes, c.memberSizes) << c.what;
        EXPECT_EQ(lines, c.numbers.size()) << c.what;
        EXPECT_TRUE(members[0].isEmpty()) << c.what;
    }
}

TEST_F(ObjectEditing, FilletsAndLengths)
{
    const TOLines corner = Obj({Valued(Seg(0, 0, 5, 0), QStringLiteral("r2="), 1), Seg(5, 0, 5, 5)});
    const TOLines rounded = InsertFilletArcsIntoOlines(corner);
    ASSERT_EQ(rounded.size(), 4);
    EXPECT_NEAR(GetLineLength(rounded[1]), 4, 1e-9);
    EXPECT_NEAR(std::fabs(rounded[2].r), 1, 1e-9);
    EXPECT_NEAR(GetLineLength(rounded[2]), M_PI / 2, 1e-9);
    EXPECT_NEAR(GetLineLength(rounded[3]), 4, 1e-9);
    EXPECT_DOUBLE_EQ(GetLineValue(rounded[1], QStringLiteral("r2=")), 1);
    const TOLines sharp = Obj({Seg(0, 0, 5, 0), Seg(5, 0, 5, 5)});
    EXPECT_EQ(InsertFilletArcsIntoOlines(sharp).size(), 3);
    EXPECT_EQ(GetOlinesWithFillets(Obj({Seg(0, 0, 5, 0)})).size(), 2);

    TOLines o = Obj({Seg(0, 0, 4, 0), Seg(2, 2, 2, 8)});
    SetOlinesLinesLength(o, 2);
    EXPECT_TRUE(IsGeometricSameLine(o[1], Seg(1, 0, 3, 0)));
    EXPECT_TRUE(IsGeometricSameLine(o[2], Seg(2, 4, 2, 6)));
}

TEST_F(ObjectEditing, PickingLines)
{
    TOLines o = Obj({Seg(0, 0, 2, 0), Seg(3, 0, 4, 0), Seg(0, 1, 5, 1), CreateCircleLine({9, 9}, 1)});
    EXPECT_EQ(SplitLinesToOlinesSet(o).size(), 5);
    EXPECT_EQ(ExtractOlinesCircles(o).size(), 2);
    EXPECT_EQ(GetOlinesLinesLeftOfLine(o, Seg(3.5, -5, 3.5, 5)).size(), 2);
    TOLines rest = o;
    const TOLines on = SeparateOlinesLinesOnLine(Seg(-10, 0, 10, 0), rest);
    EXPECT_EQ(on.size(), 3);
    EXPECT_EQ(rest.size(), 3);
    DeleteOlinesLinesOnLine(Seg(-10, 1, 10, 1), rest);
    EXPECT_EQ(rest.size(), 2);

    TOLines keyed = Obj({Valued(Seg(0, 0, 1, 0), QStringLiteral("k="), 2), Seg(0, 1, 1, 1)});
    EXPECT_EQ(SplitOlinesLinesByValue(keyed, QStringLiteral("k="), 2 + 1e-8).size(), 2);
    EXPECT_EQ(keyed.size(), 2);

    // The pieces of a line running from A to B go, the rest stay.
    const TOLines cut = DeleteOlinesPiecesBetweenLines(Obj({Seg(0, 0, 10, 0), Seg(2, -1, 2, 1), Seg(6, -1, 6, 1)}),
                                                       Seg(2, -1, 2, 1), Seg(6, -1, 6, 1));
    double straight = 0;
    for (qsizetype i = 1; i < cut.size(); ++i)
        if (IsHorizontalLine(cut[i]))
            straight += GetLineLength(cut[i]);
    EXPECT_NEAR(straight, 6, 1e-9); // 0..2 and 6..10 stay

    // A chain through the point where two lines meet, as a polyline.
    const TOLines zig = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1), Seg(1, 1, 2, 1)});
    TOLines chain{TLine(), Seg(7, 7, 8, 8)};
    CreateChainOlinesFromPoint(zig, {1, 0}, chain);
    ASSERT_EQ(chain.size(), 4);
    for (qsizetype i = 1; i < chain.size(); ++i)
        EXPECT_EQ(chain[i].LineGroupUseType, kPolyLineKind);
    CreateChainOlinesFromPoint(zig, {0.5, 0}, chain);
    EXPECT_TRUE(chain.isEmpty());
}

TEST_F(ObjectEditing, ValuesKindsAndNodes)
{
    TOLinesSet s{TOLines(), Obj({Seg(0, 0, 1, 0), Seg(0, 1, 1, 1)})};
    s[1][2].LineGroupUseType = kTextKind;
    SetOlinesSetUseType(20, s);
    EXPECT_EQ(s[1][1].LineGroupUseType, 20);
    EXPECT_EQ(s[1][2].LineGroupUseType, kTextKind);
    SetOlinesSetLinesValueOfUseType(s, 20, QStringLiteral("a="), 3);
    SetOlinesSetLinesValueOfUseType(s, 21, QStringLiteral("b="), 3);
    EXPECT_EQ(GetLineValue(s[1][2], QStringLiteral("a=")), 3);
    EXPECT_EQ(GetLineValue(s[1][1], QStringLiteral("b=")), 0);
    SetOlinesLinesAngleBracketText(s[1], QStringLiteral("T"));
    EXPECT_EQ(GetLineAngleBracketText(s[1][2]), QStringLiteral("T"));

    TOLines e = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 2, 0)});
    e[1].tag1 = 1;
    e[1].tag2 = 2;
    e[2].tag1 = 2;
    e[2].tag2 = 7;
    EXPECT_EQ(GetNodeNumberAtPoint({0, 0}, e), 1);
    EXPECT_EQ(GetNodeNumberAtPoint({2, 0}, e), 7);
    EXPECT_EQ(GetNodeNumberAtPoint({5, 5}, e), 0);
    EXPECT_EQ(GetOlinesMaxNodeNumber(e), 7);
    EXPECT_EQ(GetOlinesMaxNodeNumber(TOLines()), 0);
}

TEST_F(ObjectEditing, ElementPropertiesAndTendons)
{
    TLine s1 = Valued(Seg(0, 0, 1, 0), QStringLiteral("!="), 3);
    s1.LineColor = 5;
    const TOLines source = Obj({s1});
    const TOLines target = Obj({Seg(1, 0, 0, 0), Seg(1, 0, 2, 0)});
    bool ok = false;
    const TOLines copied = CopyElementPropertiesToSameLines(source, target, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(GetLineValue(copied[1], QStringLiteral("!=")), 5);
    EXPECT_EQ(GetLineValue(copied[1], QStringLiteral("JY=")), 1);
    EXPECT_EQ(copied[1].LineColor, 5);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(copied[1]), {1, 0})); // its own geometry stays
    EXPECT_TRUE(CopyElementPropertiesToSameLines(Obj({s1, Seg(5, 5, 6, 6)}), target, ok).isEmpty());
    EXPECT_FALSE(ok);

    const TOLines elements = Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, -1), Seg(1, 0, 2, -0.03), Seg(2, 0, 9, 0)});
    const TOLines tendon = Obj({Seg(10, 10, 12, 10)});
    EXPECT_TRUE(GetElementLinesUnderTendon(elements, tendon).isEmpty()); // nobody reads tendons
    SetTendonFirstElementReader([](const TOLines&) { return 1; });
    const TOLines under = GetElementLinesUnderTendon(elements, tendon);
    ASSERT_EQ(under.size(), 3); // the vertical element is left out, the one at 358 degrees kept
    EXPECT_TRUE(IsGeometricSameLine(under[2], elements[3]));
    SetTendonFirstElementReader([](const TOLines&) { return 9; });
    EXPECT_TRUE(GetElementLinesUnderTendon(elements, tendon).isEmpty());
}

TEST_F(ObjectEditing, WritingBackAndAppendingToThePage)
{
    AppendOlinesToMylines(Kind(Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)}), 5));
    AppendOlinesToMylines(Kind(Obj({Seg(5, 0, 6, 0)}), 6));
    TOLines o = GetMylinesOlinesSetOfUseType(5)[1];
    o[2].LineColor = 9;
    o[2].LineGroupXh = 77;
    WriteOlinesBackToMylines(o);
    EXPECT_EQ(Mylines().Lines[2].LineColor, 9);
    EXPECT_EQ(Mylines().Lines[2].LineGroupXh, 1);
    EXPECT_EQ(Mylines().Lines[2].ControlValue, 0);

    PageShell().IsPageModified = false;
    AppendOlinesLinesToMylinesAsOlines(Obj({Seg(0, 5, 1, 5), Seg(0, 6, 1, 6)}));
    EXPECT_FALSE(PageShell().IsPageModified);
    EXPECT_EQ(GetMylinesGroupCount(), 4);
    AppendOlinesLinesAsOlinesToMylines(Obj({Seg(0, 7, 1, 7)}));
    EXPECT_TRUE(PageShell().IsPageModified);
    ResetMylines();
    EXPECT_EQ(GetMylinesLineCount(), 0);
}

TEST_F(ObjectEditing, ExplodeMakesPlainOneLineObjects)
{
    TOLines rect = Kind(Obj({Seg(0, 0, 4, 0), Seg(4, 0, 4, 2), Seg(4, 2, 0, 2), Seg(0, 2, 0, 0)}), kRectangleKind);
    SetLineValue(rect[1], QStringLiteral("endFlag="), 2);
    SetOlinesLineColor(7, rect);
    AppendOlinesToMylines(rect);
    AppendOlinesToMylines(Kind(Obj({Seg(0, 10, 50, 10)}), kRouteCentreLineKind));
    AppendOlinesToMylines(Kind(Obj({Seg(0, 20, 5, 20)}), 6)); // not selected
    TOLines table = Kind(Obj({Seg(0, 30, 5, 30), Seg(0, 31, 2, 31), Seg(0, 30.5, 2, 30.5)}), kTableKind);
    table[2].LineGroupUseType = kTextKind;
    AppendOlinesToMylines(table);
    SelectMylinesGroup(1);
    SelectMylinesGroup(2);
    SelectMylinesGroup(4);
    ExplodeSelectedOlines();

    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 1 + 1 + 4 + 1 + 2);
    EXPECT_EQ(page[1][1].LineGroupUseType, 6); // untouched objects first
    for (int i = 2; i <= 5; ++i) {
        ASSERT_EQ(page[i].size(), 2);
        EXPECT_EQ(page[i][1].LineGroupUseType, kPolyLineKind);
        EXPECT_EQ(GetLineValue(page[i][1], QStringLiteral("endFlag=")), 2);
        EXPECT_EQ(page[i][1].Points[0].Z, 999);
        EXPECT_EQ(page[i][1].LineColor, 7);
    }
    EXPECT_EQ(page[6][1].LineGroupUseType, kRouteCentreLineKind); // put back whole
    EXPECT_EQ(page[7][1].LineGroupUseType, kPolyLineKind);        // the table's line
    ASSERT_EQ(page[8].size(), 3);                                 // its text with the line after it
    EXPECT_EQ(page[8][1].LineGroupUseType, kTextKind);

    // Nothing selected: nothing changes.
    const TLines before = Mylines();
    ExplodeSelectedOlines();
    EXPECT_EQ(GetMylinesLineCount(), before.LineNumber);
}
