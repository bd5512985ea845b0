// The continuous-girder segment table opened by a double click through the
// dispatcher: top elevations from the page's vertical profile, the table
// stored in the object, the elevation object on a new page, and pasting.
#include "ObjectEditorFixture.h"
#include "RoutePageFixture.h"
#include "mainwindow/LianXuLiangJieDuanFm.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"
#include "segments/ContinuousGirderTable.h"
#include "monitoring/ShiGongConverter.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

QString Cell(const TLianXuLiangJieDuanFm& fm, int row, int col)
{
    const QTableWidgetItem* it = fm.StringGrid1->item(row - 1, col - 1);
    return it ? it->text() : QString();
}
void SetCell(TLianXuLiangJieDuanFm& fm, int row, int col, const QString& t)
{
    fm.StringGrid1->setItem(row - 1, col - 1, new QTableWidgetItem(t));
}

class LianXuLiangJieDuanFmTest : public ObjectEditorTest<TLianXuLiangJieDuanFm>
{
protected:
    LianXuLiangJieDuanFmTest() : ObjectEditorTest(QStringLiteral("连续梁节段数据库对象")) {}
    void SetUp() override
    {
        ObjectEditorTest::SetUp();
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        // A girder table of three sections.
        const TLine l = EditorTestSeg({0, 0}, {10, 0}, kContinuousGirderModelKind);
        TStringGridData g = ContinuousGirderGrid(3);
        const char* rows[3][3] = {{"50", "1", "2"}, {"-10", "7", "2.5"}, {"150", "7", "3"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g.SetCells(c + 1, r + 1, QString::fromLatin1(rows[r][c]));
        AppendOlinesToMylines(StoreContinuousGirderTable({TLine(), l}, l, g));
    }
    void TearDown() override
    {
        RouteProject::SetPagesProvider({});
        ObjectEditorTest::TearDown();
    }
    void Open() { OpenFirstOfKind(kContinuousGirderModelKind); }
    TStringGridData StoredTable() const
    {
        TStringGridData g = ContinuousGirderGrid(1);
        LoadStringGridFromOlines(PageObjectOfKind(kContinuousGirderModelKind), g, 1);
        return g;
    }
};

} // namespace

TEST_F(LianXuLiangJieDuanFmTest, TopElevationsFromTheProfileStopAtAChainageOutsideIt)
{
    // Without a profile: the calculator's message, the table as it was.
    drive = [](TLianXuLiangJieDuanFm& fm) {
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        fm.Button3->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选"));
        EXPECT_EQ(Cell(fm, 1, 2), QStringLiteral("1"));
        fm.Button1->click();
    };
    Open();

    PutRouteOnPage(1234.56789);
    drive = [](TLianXuLiangJieDuanFm& fm) {
        fm.Button3->click();
        const auto& e = MessageRecorder::current()->entries().last();
        EXPECT_EQ(e.text, QStringLiteral("里程 -10 高程计算失败，请检查数据！"));
        EXPECT_EQ(e.caption, QStringLiteral("Tarvola 2017"));
        EXPECT_EQ(Cell(fm, 1, 2), QStringLiteral("1234.568"));
        EXPECT_EQ(Cell(fm, 3, 2), QStringLiteral("7"));
        SetCell(fm, 3, 3, QString()); // stored as "0"
        fm.Button4->click();
    };
    Open();
    ASSERT_EQ(CountOfKind(kContinuousGirderModelKind), 1);
    const TStringGridData g = StoredTable();
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("1234.568"));
    EXPECT_EQ(g.Cells(3, 3), QStringLiteral("0"));
}

TEST_F(LianXuLiangJieDuanFmTest, ElevationObjectOnANewPageOnlyFromANumericTable)
{
    const int pages = pm.PageCount();
    // A depth that is not a number: the conversion message; neither the
    // table nor the project changes.
    drive = [](TLianXuLiangJieDuanFm& fm) {
        SetCell(fm, 2, 3, QStringLiteral("abc"));
        SetCell(fm, 2, 1, QStringLiteral("100"));
        fm.Button5->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("“abc”不是一个有效的数值."));
        EXPECT_EQ(fm.result(), 0);
        fm.Button1->click();
    };
    Open();
    EXPECT_EQ(pm.PageCount(), pages);
    EXPECT_EQ(StoredTable().Cells(1, 2), QStringLiteral("-10"));

    drive = [](TLianXuLiangJieDuanFm& fm) {
        SetCell(fm, 2, 1, QStringLiteral("100"));
        fm.Button5->click();
    };
    Open();
    ASSERT_EQ(pm.PageCount(), pages + 1);
    EXPECT_EQ(StoredTable().Cells(1, 2), QStringLiteral("100"));
    EXPECT_EQ(GetLineValue(PageObjectOfKind(kContinuousGirderModelKind)[1], QStringLiteral("LXL=")), 0);
    const TOLinesSet page = pm.GetPageData(pages + 1);
    ASSERT_EQ(page.size(), 2);
    const TOLines& e = page[1];
    EXPECT_EQ(e[1].LineGroupUseType, kConstructionMonitorKind);
    EXPECT_EQ(GetLineValue(e[1], QStringLiteral("LXL=")), 1);
    EXPECT_EQ(GetLineValue(e[1], QStringLiteral("jdCount=")), 3);
    // First the top chord from chainage 50 to 100 at the top elevations, then
    // the bottom chord, depth below; the bottom elevations are in the table.
    EXPECT_EQ(e[1].Points[0].X, 50);
    EXPECT_EQ(e[1].Points[1].X, 100);
    EXPECT_EQ(e[2].Points[0].Y, 1 - 2);
    EXPECT_EQ(e[2].Points[1].Y, 7 - 2.5);
    TStringGridData design = MonitoringDesignGrid(1);
    LoadStringGridFromOlines(e, design, 1);
    EXPECT_EQ(design.Cells(4, 3), QStringLiteral("4"));
}

TEST_F(LianXuLiangJieDuanFmTest, PastedRowsSetTheSectionCount)
{
    drive = [](TLianXuLiangJieDuanFm& fm) {
        fm.EXCELLI1Click(QStringLiteral("\t1300\t4\n60\t1301\t4.5\n"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(Cell(fm, 1, 1), QStringLiteral("50")); // the empty chainage keeps its cell
        EXPECT_EQ(Cell(fm, 1, 2), QStringLiteral("1300"));
        EXPECT_EQ(Cell(fm, 2, 1), QStringLiteral("60"));
        QString many;
        for (int i = 0; i < 1200; ++i)
            many += QStringLiteral("%1\t1\t2\n").arg(i);
        fm.EXCELLI1Click(many);
        EXPECT_EQ(fm.SpinEdit1->value(), 1000);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 1000);
        fm.Button4->click();
    };
    Open();
    EXPECT_EQ(StoredTable().RowCount(), 1001);
}
