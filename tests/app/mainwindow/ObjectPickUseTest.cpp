// A double click at the zoom-all view of a crowded template opens the editor
// of the object under the cursor, not of a neighbour within the pick
// tolerance.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PrintQString.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "modes/JiSuanMoShiFrm.h"
#include "records/ObjectKinds.h"

#include <QPushButton>

#include <cmath>

TEST_F(OrvixWindowTest, DoubleClickAtZoomAllOpensTheBaileyPanelUnderTheCursor)
{
    // 桥梁临时结构计算模式 › 钢管贝雷满堂支架计算模式II: the template on a new page.
    bool placed = false;
    WhenModal<TJiSuanMoShi_Frm>(
        [&](TJiSuanMoShi_Frm& fm) {
            placed = true;
            QTest::mouseClick(fm.Button11, Qt::LeftButton);
        },
        100000);
    Exec(75);
    ASSERT_TRUE(placed);
    QTest::keyClick(run.Ribbon, Qt::Key_F3);

    // A point on a Bailey panel's line that other objects' lines come within
    // ten pixels of (nearer ones there are not).
    const TLines& s = Mylines();
    const double tolerance = std::abs(run.MainForm->GetUserPoint({10, 0}).X - run.MainForm->GetUserPoint({0, 0}).X);
    TUserDefPoint target;
    bool crowded = false;
    for (int i = 1; i <= GetLinesLastIndex(s) && !crowded; ++i) {
        const TLine& panel = s.Lines[i];
        if (panel.LineGroupUseType != kBeiLeiKind || GetLineLength(panel) < 3 * tolerance)
            continue;
        const TUserDefPoint m = GetLineMiddlePoint(panel);
        for (int k = 1; k <= GetLinesLastIndex(s) && !crowded; ++k) {
            const int kind = s.Lines[k].LineGroupUseType;
            const double d = GetDistanceOfPointToLine(s.Lines[k], m);
            crowded = (kind == kXgMemberKind || kind == kGangGuanLiZhuKind) && d > tolerance / 5 && d <= tolerance;
        }
        target = m;
    }
    ASSERT_TRUE(crowded) << "no Bailey panel with a neighbour within the pick tolerance";

    QString opened;
    WhenModal<QDialog>(
        [&](QDialog& d) {
            opened = d.windowTitle();
            d.reject();
        },
        100000);
    const QPoint at = run.MainForm->UserToViewerInteger(target);
    Exec(25);
    Move(at);
    DoubleClick(at);
    EXPECT_EQ(opened, QStringLiteral("贝雷组对象"));
}
