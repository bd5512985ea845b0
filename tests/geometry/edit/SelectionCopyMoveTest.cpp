#include "../GeoTestSupport.h"
#include "ProjectFixture.h"
#include "edit/SelectionCopyMove.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageStoreUpdates.h"
#include "persist/OlinesStream.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "streams/LineStreams.h"

#include <gtest/gtest.h>

namespace {
void ExpectPointNear(const TUserDefPoint& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-9);
    EXPECT_NEAR(p.Y, y, 1e-9);
}

class SelectionCopyMove : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetPage();
        // Names are unique against the objects of the shown page.
        SetAllPagesObjectsSource([](int kind) {
            TOLinesSet result{TOLines()};
            const TOLinesSet page = GetMylinesOlinesSet();
            for (qsizetype i = 1; i < page.size(); ++i)
                if (page[i].size() > 1 && page[i][1].LineGroupUseType == kind)
                    result.append(page[i]);
            return result;
        });
    }
    void TearDown() override
    {
        SetAllPagesObjectsSource({});
        ResetPage();
    }

    static TOLines Kind(int kind, TOLines o, bool selected = true)
    {
        for (qsizetype i = 1; i < o.size(); ++i) {
            o[i].LineGroupUseType = kind;
            o[i].lsSelected = selected;
        }
        return o;
    }
    static TOLinesSet Page() { return GetMylinesOlinesSet(); }
};
} // namespace

TEST_F(SelectionCopyMove, CopiesWhatMayBeCopiedWithUniqueNames)
{
    ProgramProjectScope project;
    AppendOlinesToMylines(Kind(kStakeLineKind, Obj({Seg(0, 0, 0, 5)})));
    AppendOlinesToMylines(Kind(kPolyLineKind, Obj({Seg(0, 0, 1, 0), Seg(1, 0, 1, 1)})));
    TOLines beam = Kind(7656, Obj({Seg(0, 0, 2, 0)}));
    Parse(beam[1].lineStr, QStringLiteral("MBName="), QStringLiteral("B1"));
    AppendOlinesToMylines(beam);
    TOLines other = Kind(7656, Obj({Seg(9, 9, 10, 9)}), false);
    Parse(other[1].lineStr, QStringLiteral("MBName="), QStringLiteral("B1-副本"));
    AppendOlinesToMylines(other);
    TOLines table = Kind(kChainBreakKind, Obj({Seg(0, 0, 3, 0), Seg(0, 1, 3, 1)}));
    Parse(table[1].lineStr, QStringLiteral("Name="), QStringLiteral("K"));
    Parse(table[1].lineStr, QStringLiteral("ID="), QStringLiteral("1"));
    Parse(table[2].lineStr, QStringLiteral("IsTitle="), QStringLiteral("1"));
    Parse(table[2].lineStr, QStringLiteral("TitleId="), QStringLiteral("1"));
    AppendOlinesToMylines(table);

    const TLines store = CopySelectedOlinesInMylines({0, 0}, {10, 5});
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 1 + 5 + 3); // the stake is not copied
    const TOLines& poly = page[6];
    EXPECT_EQ(poly[1].LineGroupUseType, kPolyLineKind);
    ExpectPointNear(poly[2].ExtractPoint(1), 11, 6);
    EXPECT_FALSE(poly[1].lsSelected);
    EXPECT_TRUE(page[2][1].lsSelected); // the originals stay selected
    EXPECT_EQ(GetString(page[7][1].lineStr, QStringLiteral("MBName=")), QStringLiteral("B1-副本-副本"));
    const TOLines& copiedTable = page[8];
    EXPECT_EQ(GetString(copiedTable[1].lineStr, QStringLiteral("Name=")), QStringLiteral("K-副本"));
    EXPECT_EQ(copiedTable[2].pageName, QStringLiteral("断链数据表：K-副本"));
    EXPECT_EQ(GetString(copiedTable[1].lineStr, QStringLiteral("ID=")), QStringLiteral("2"));
    EXPECT_EQ(store.LineNumber, Mylines().LineNumber);
}

TEST_F(SelectionCopyMove, CopiedPicturesAreIndependent)
{
    ProgramProjectScope project;
    TLine frame = Seg(0, 0, 4, 3);
    const QByteArray picture("picture bytes");
    AppendLineStream(frame, &picture, true);
    frame.lsSelected = true;
    TLine lost = Seg(0, 5, 4, 5);
    lost.LineGroupTag = kAttachmentLineTag;
    lost.tagD = 4711; // no such attachment in the project
    Parse(lost.lineStr, QStringLiteral("LineStreamID="), QStringLiteral("4711"));
    lost.lsSelected = true;
    AppendOlinesToMylines(Obj({frame}));
    AppendOlinesToMylines(Obj({lost}));

    TCalcWarnings warnings;
    CopySelectedOlinesInMylines({0, 0}, {1, 0});
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 5);
    const TLine source = page[1][1], copy = page[3][1];
    EXPECT_EQ(copy.LineGroupTag, kAttachmentLineTag);
    EXPECT_NE(int(copy.tagD), int(source.tagD));
    EXPECT_EQ(GetString(copy.lineStr, QStringLiteral("LineStreamID=")), QString::number(int(copy.tagD)));

    // Replacing the source's bytes leaves the copy's as they were.
    TLine changed = source;
    const QByteArray other("other");
    AppendLineStream(changed, &other, true);
    QByteArray bytes;
    bool isPicture = false;
    ASSERT_TRUE(GetLineStream(copy, bytes, isPicture));
    EXPECT_EQ(bytes, picture);
    EXPECT_TRUE(isPicture);

    // An attachment that cannot be read is reported, and the copy refers to none.
    const TLine orphan = page[4][1];
    EXPECT_NE(orphan.LineGroupTag, kAttachmentLineTag);
    EXPECT_EQ(orphan.tagD, 0);
    EXPECT_TRUE(GetString(orphan.lineStr, QStringLiteral("LineStreamID=")).isEmpty());
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("附件")));
}

TEST_F(SelectionCopyMove, MoveKeepsCurvePointsInStep)
{
    TLine plain = Seg(0, 0, 1, 0);
    plain.LineGroupUseType = kCompoundLineKind;
    SetLineValue(plain, QStringLiteral("ls="), 0);
    SetLineValue(plain, QStringLiteral("jdx="), 5);
    TLine curve = plain;
    SetLineValue(curve, QStringLiteral("ls="), 60);
    SetLineValue(curve, QStringLiteral("qzx="), 1);
    SetLineValue(curve, QStringLiteral("qzy="), 2);
    SetLineValue(curve, QStringLiteral("hzhy="), -3);
    TLine flat = Arc(0, 0, 2, 0, 1, 0, 1e-7); // |r| too small to count as an arc
    TLine stake = Seg(0, 0, 0, 1);
    stake.LineGroupUseType = kStakeLineKind;
    TLine unselected = Seg(0, 0, 1, 1);
    for (TLine* l : {&plain, &curve, &flat, &stake})
        l->lsSelected = true;
    TLines lines;
    lines.Lines << TLine{} << plain << curve << flat << stake << unselected;
    lines.LineNumber = 5;

    const TLines result = MoveSelectedLinesOfLines({1, 1}, {3, 2}, lines);
    const auto& m = lines.Lines; // moved in place
    ExpectPointNear(m[1].ExtractPoint(1), 3, 1);
    EXPECT_EQ(GetLineValue(m[1], QStringLiteral("jdx=")), 5);
    EXPECT_EQ(GetLineValue(m[2], QStringLiteral("qzx=")), 3);
    EXPECT_EQ(GetLineValue(m[2], QStringLiteral("qzy=")), 3);
    EXPECT_EQ(GetLineValue(m[2], QStringLiteral("hzhy=")), -2);
    EXPECT_EQ(GetLineValue(m[2], QStringLiteral("jdx=")), 7);
    ExpectPointNear(m[3].ExtractPoint(0), 2, 1);
    ExpectPointNear(m[3].po, 1, 0);              // centre left in place
    ExpectPointNear(m[4].ExtractPoint(1), 0, 1); // never moved
    ExpectPointNear(m[5].ExtractPoint(1), 1, 1); // not selected
    EXPECT_TRUE(m[1].lsSelected);
    ExpectPointNear(result.Lines[2].ExtractPoint(0), 2, 1);
}
