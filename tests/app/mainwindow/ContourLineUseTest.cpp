// A contour line made on a new project the way a user makes one: the curve
// menu's contour command turns the polyline drawn into a contour object, a
// double click opens its editor where the vertex heights are set, and the
// common tools' ground-line command reads the heights where the stake lines
// of a chainage cross it.
#include "OrvixWindow.h"

#include "ModalDialog.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "roaddesign/DenGaoXianFm.h"

#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

class ContourLineUse : public OrvixWindowTest
{
protected:
    QPoint Screen(const TUserDefPoint& p) { return run.MainForm->UserToViewerInteger(p); }
    static void Add(TUserDefPoint a, TUserDefPoint b, int kind)
    {
        TLine l = GetLineFromTwoPoint(a, b);
        l.LineGroupUseType = kind;
        if (kind == kRouteCentreLineKind) {
            SetLineValue(l, QStringLiteral("tcType="), 49);
            SetLineValue(l, QStringLiteral("segCount="), 1);
        }
        AppendOlinesToMylines({TLine{}, l});
    }
    static TOLinesSet Contours()
    {
        TOLinesSet out;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && GetLineValue(o[1], QStringLiteral("DengGaoXian=")) == 1)
                out << o;
        return out;
    }
};

} // namespace

TEST_F(ContourLineUse, DrawnContourGetsItsHeightsAndGivesTheGroundLine)
{
    // A route running north with the two stake lines of one chainage.
    Add({0, 0}, {0, 80}, kRouteCentreLineKind);
    Add({-10, 40}, {0, 40}, kStakeLineKind);
    Add({10, 40}, {0, 40}, kStakeLineKind);
    QTest::keyClick(run.Ribbon, Qt::Key_F3);

    // The contour: down the left side, across, and up the right side.
    Pick(134, QStringLiteral("等高线"));
    ASSERT_TRUE(Modes().Modes.isPolyLineMode);
    const QList<QPoint> clicks{Screen({-5, 28}), Screen({-5, 52}), Screen({6, 52}), Screen({6, 28})};
    for (const QPoint& p : clicks)
        Click(p);
    DoubleClick(clicks.last());
    EXPECT_FALSE(Modes().AnyDrawingMode());
    TOLinesSet contours = Contours();
    ASSERT_EQ(contours.size(), 1);
    TOLines contour = contours[0];
    ASSERT_EQ(contour.size(), 4);
    EXPECT_EQ(GetLineValue(contour[1], QStringLiteral("LineCount=")), 3);
    for (qsizetype i = 1; i < contour.size(); ++i)
        EXPECT_EQ(contour[i].LineGroupUseType, kPolyLineKind);

    // Its editor: one height per vertex, then "创建(&J)".
    const double heights[4] = {100, 110, 120, 140};
    bool edited = false;
    WhenModal<TdenGaoXianFm>(
        [&](TdenGaoXianFm& fm) {
            ASSERT_EQ(fm.StringGrid1->rowCount(), 4); // a row per vertex
            for (int r = 0; r < 4; ++r)
                fm.StringGrid1->item(r, 3)->setText(QString::number(heights[r]));
            QTest::mouseClick(fm.Button4, Qt::LeftButton);
            edited = true;
        },
        100000);
    Exec(25);
    const QPoint onContour = Screen({-5, 33});
    Move(onContour);
    DoubleClick(onContour);
    ASSERT_TRUE(edited);
    contours = Contours();
    ASSERT_EQ(contours.size(), 1);
    contour = contours[0];
    ASSERT_EQ(contour.size(), 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(GetLineValue(contour[i], QStringLiteral("Z1=")), heights[i - 1]) << i;
        EXPECT_EQ(GetLineValue(contour[i], QStringLiteral("Z2=")), heights[i]) << i;
    }

    // The ground line of the chainage: a guide from near the left stake line
    // to near the right one, then where the ground line goes.
    const int before = GetMylinesGroupCount();
    Pick(118, QStringLiteral("等高线生成横断面地面线"));
    ASSERT_TRUE(Modes().Modes.isPolyLineMode);
    const QList<QPoint> guide{Screen({-8, 40.5}), Screen({8, 39.5}), Screen({30, 0})};
    for (const QPoint& p : guide)
        Click(p);
    DoubleClick(guide.last());
    ASSERT_EQ(GetMylinesGroupCount(), before + 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines ground = GetMylinesOlinesSet().last();
    ASSERT_EQ(ground.size(), 3);
    // Each side crosses one contour segment at y = 40: its height by linear
    // interpolation between the segment's ends, drawn above the guide's end.
    const auto crossing = [](const TLine& segment, double z1, double z2) {
        const TUserDefPoint a = GetLineStartPoint(segment), b = GetLineEndPoint(segment);
        const double t = (40 - a.Y) / (b.Y - a.Y);
        return std::pair{a.X + t * (b.X - a.X), z1 + t * (z2 - z1)};
    };
    const auto [leftX, leftZ] = crossing(contour[1], heights[0], heights[1]);
    const auto [rightX, rightZ] = crossing(contour[3], heights[2], heights[3]);
    const TUserDefPoint o = GetLineStartPoint(ground[1]);
    const TUserDefPoint end = run.MainForm->GetUserPoint(TUserDefPoint(guide.last().x(), guide.last().y()));
    // Where the user clicked, as the drawing window maps the click: nothing
    // of this page lies near it to snap to.
    EXPECT_NEAR(o.X, end.X, 1e-9);
    EXPECT_NEAR(o.Y, end.Y, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(ground[1]).Y - o.Y, leftZ, 1e-6);
    EXPECT_NEAR(o.X - GetLineEndPoint(ground[1]).X, -leftX, 1e-6);
    EXPECT_NEAR(GetLineEndPoint(ground[2]).Y - o.Y, rightZ, 1e-6);
    EXPECT_NEAR(GetLineEndPoint(ground[2]).X - o.X, rightX, 1e-6);
    EXPECT_GT(leftZ, 100);
    EXPECT_LT(leftZ, 110);
    EXPECT_GT(rightZ, 120);
    EXPECT_LT(rightZ, 140);

    // 对象 on the ground line picked: plain geometry, named by what its
    // lines make, and the way to make it an object.
    Modes().ResetDrawingModesAndSelection();
    const QPoint on = PointOn(ground);
    ASSERT_NE(on, QPoint(-1, -1));
    Click(on);
    MessageRecorder::current()->clear();
    Exec(60);
    const QString said = MessageRecorder::current()->lastText();
    EXPECT_TRUE(said.startsWith(QStringLiteral("所选对象是基本图形“2段折线”"))) << said.toStdString();
}
