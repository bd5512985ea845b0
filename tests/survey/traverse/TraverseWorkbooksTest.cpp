#include "traverse/TraverseWorkbooks.h"

#include "kernel/AngleText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

QString CellText(const TWorkSheet& s, int row, char col) { return s.Text(row - 1, col - 'A'); }

// The input with every left angle turned into its right angle (360° − β).
TPinChaInput AsRightAngles(TPinChaInput in)
{
    in.rightAngles = true;
    for (TPinChaRow& row : in.rows)
        row.angle = RadianToDmsColonStr(2 * M_PI - DmsStrToRadian(row.angle));
    return in;
}

} // namespace

// The same traverse measured by its right angles: the head says so, the
// angles are the typed right angles, and every adjusted coordinate agrees.
TEST(TraverseWorkbooks, RightAngleTraverseSheetMatchesItsLeftAngleTwin)
{
    const TPinChaInput left = ConnectingTraverseExample(0).input;
    const TPinChaInput right = AsRightAngles(left);
    const QDate day(2026, 1, 2);
    const TWorkSheet l = ConnectingTraverseSheet(left, AdjustTraverse(left), 4, day);
    const TWorkSheet r = ConnectingTraverseSheet(right, AdjustTraverse(right), 4, day);
    EXPECT_EQ(CellText(l, 1, 'B'), QStringLiteral("观测角β(左)"));
    EXPECT_EQ(CellText(r, 1, 'B'), QStringLiteral("观测角β(右)"));
    EXPECT_EQ(CellText(r, 6, 'B'), QStringLiteral("184 38 48"));
    const int n = left.count();
    for (int k = 1; k <= n; ++k)
        for (char c : {'M', 'N'})
            EXPECT_EQ(CellText(r, 2 * k + 4, c), CellText(l, 2 * k + 4, c)) << k << c;
    for (int i = 0; i <= n; ++i)
        EXPECT_EQ(CellText(r, 2 * i + 5, 'E'), CellText(l, 2 * i + 5, 'E')) << i;
    // Printed on A3 under the page header of the day, row 1 repeated.
    EXPECT_TRUE(l.Page.PaperA3);
    EXPECT_TRUE(l.Page.CenterHeader.startsWith(QStringLiteral("工程名称：     日期： ")));
    EXPECT_EQ(l.Page.TitleFirstRow, 0);
}
