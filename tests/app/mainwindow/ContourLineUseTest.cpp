// A contour line made on a new project the way a user makes one: a polyline
// drawn up the window and turned into the route centre line (转化法), the
// two stake lines of one chainage drawn from it (创建桩线), the curve menu's
// contour command turning the polyline drawn into a contour object, a
// double click opening its editor where the vertex heights are set, and the
// common tools' ground-line command reading the heights where the stake
// lines cross it.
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
    // The route: a polyline drawn straight up the window, selected and
    // turned into a route centre line; the page then shown whole.
    const QPoint c = Surface()->rect().center();
    Exec(37);
    Click(c + QPoint(0, 300));
    Click(c - QPoint(0, 300));
    DoubleClick(c - QPoint(0, 300));
    Exec(21);
    Exec(87);
    const TOLinesSet routes = ObjectsOnPage(kRouteCentreLineKind);
    ASSERT_EQ(routes.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(routes[0].size(), 2);
    QTest::keyClick(run.Ribbon, Qt::Key_F3);
    // Points of the page in the route's frame: x across to the east, y up
    // the route from its start, both in 80ths of the route's length.
    const TUserDefPoint start = GetLineStartPoint(routes[0][1]), end = GetLineEndPoint(routes[0][1]);
    ASSERT_EQ(start.X, end.X); // drawn in one column of pixels
    ASSERT_GT(end.Y, start.Y); // running north
    const double unit = (end.Y - start.Y) / 80;
    const auto at = [&](double x, double y) { return TUserDefPoint{start.X + x * unit, start.Y + y * unit}; };

    // The two stake lines of the chainage halfway along: from the route
    // point out to the left, and from it out to the right.
    for (const double side : {-10.0, 10.0}) {
        Exec(88);
        Move(Screen(at(0, 40)));
        Click(Screen(at(0, 40)));
        Move(Screen(at(side, 40)));
        Click(Screen(at(side, 40)));
    }
    const TOLinesSet stakes = ObjectsOnPage(kStakeLineKind);
    ASSERT_EQ(stakes.size(), 2) << MessageRecorder::current()->lastText().toStdString();
    // Both end at one point of the route, the centre of the chainage.
    const TUserDefPoint centre = GetLineEndPoint(stakes[0][1]);
    EXPECT_EQ(GetLineEndPoint(stakes[1][1]).X, centre.X);
    EXPECT_EQ(GetLineEndPoint(stakes[1][1]).Y, centre.Y);
    EXPECT_NEAR(centre.X, start.X, 1e-9);
    // Square to the route, out to where they were drawn to.
    for (qsizetype k = 0; k < 2; ++k) {
        EXPECT_NEAR(GetLineStartPoint(stakes[k][1]).Y, centre.Y, 1e-9) << k;
        EXPECT_NEAR(GetLineStartPoint(stakes[k][1]).X, at(k == 0 ? -10 : 10, 40).X, unit / 2) << k;
    }

    // The contour: down the left side, across, and up the right side.
    Pick(134, QStringLiteral("等高线"));
    ASSERT_TRUE(Modes().Modes.isPolyLineMode);
    const QList<QPoint> clicks{Screen(at(-5, 28)), Screen(at(-5, 52)), Screen(at(6, 52)), Screen(at(6, 28))};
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
    const QPoint onContour = Screen(at(-5, 33));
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
    const QList<QPoint> guide{Screen(at(-8, 40.5)), Screen(at(8, 39.5)), Screen(at(30, 0))};
    for (const QPoint& p : guide)
        Click(p);
    DoubleClick(guide.last());
    ASSERT_EQ(GetMylinesGroupCount(), before + 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines ground = GetMylinesOlinesSet().last();
    ASSERT_EQ(ground.size(), 3);
    // Each side crosses one contour segment on the stakes' line: its offset
    // from the centre and its height by linear interpolation between the
    // segment's ends, drawn above the guide's end.
    const auto crossing = [&](const TLine& segment, double z1, double z2) {
        const TUserDefPoint a = GetLineStartPoint(segment), b = GetLineEndPoint(segment);
        const double t = (centre.Y - a.Y) / (b.Y - a.Y);
        return std::pair{a.X + t * (b.X - a.X) - centre.X, z1 + t * (z2 - z1)};
    };
    const auto [leftX, leftZ] = crossing(contour[1], heights[0], heights[1]);
    const auto [rightX, rightZ] = crossing(contour[3], heights[2], heights[3]);
    const TUserDefPoint o = GetLineStartPoint(ground[1]);
    const TUserDefPoint groundEnd = run.MainForm->GetUserPoint(TUserDefPoint(guide.last().x(), guide.last().y()));
    // Where the user clicked, as the drawing window maps the click: nothing
    // of this page lies near it to snap to.
    EXPECT_NEAR(o.X, groundEnd.X, 1e-9);
    EXPECT_NEAR(o.Y, groundEnd.Y, 1e-9);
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
