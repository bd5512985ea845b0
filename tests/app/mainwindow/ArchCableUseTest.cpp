// A buckle cable drawn by mouse onto a framed arch axis: the zero-moment
// segment model of the axis dialog takes it although the click lands a
// fraction of a pixel off the axis, and the hoisting dialog of the model
// calculates with it.
#include "OrvixWindow.h"

#include "GirderSegmentFixtures.h"
#include "ModalDialog.h"

#include "arch/ArchAxisFm.h"
#include "arch/ArchAxisObject.h"
#include "arch/ArchCalculationFm.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

TOLines OfKind(int kind)
{
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            return o;
    return {};
}

void AddPolyline(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kPolyLineKind;
    AppendOlinesToMylines({TLine(), l});
}

} // namespace

TEST_F(OrvixWindowTest, BuckleCableDrawnOntoTheArchIsTakenAndCalculated)
{
    // An arch of span 40 in its frame with the rib section and two segment
    // boundaries at x 10 and 20.
    THlArchAxis h;
    TArchAxisParams params;
    params.l0 = 40;
    params.segCount = 9;
    params.divCount = 8;
    const TOLines axis = MoveOlinesByOffset(CreateArchAxisObject(h, params), 20, 0);
    AppendOlinesToMylines(axis);
    TOLines frame = RectOutline(-5, 20, 50, 30);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    TOLines section = RectOutline(-3, -5, 1, 1);
    for (qsizetype i = 1; i < section.size(); ++i)
        section[i].LineGroupUseType = kSectionKind;
    section[1].lineStr = QStringLiteral("area=0.1gG=78.5");
    AppendOlinesToMylines(section);
    AddPolyline({10, -8}, {10, 18});
    AddPolyline({20, -8}, {20, 18});
    QTest::keyClick(run.Ribbon, Qt::Key_F3);

    // The cable, drawn as a polyline from its anchor onto the arch between
    // the boundaries.
    const TUserDefPoint onArch = GetLineMiddlePoint(axis[5]);
    ASSERT_GT(onArch.X, 10);
    ASSERT_LT(onArch.X, 20);
    Exec(37);
    const QPoint anchor = run.MainForm->UserToViewerInteger({-4, 19});
    const QPoint tip = run.MainForm->UserToViewerInteger(onArch);
    Click(anchor);
    Click(tip);
    DoubleClick(tip);

    // 零弯矩法节段模型 of the axis dialog: the load, the model and its cable.
    bool modelled = false;
    WhenModal<TarchAxisFm>(
        [&](TarchAxisFm& fm) {
            modelled = true;
            QTest::mouseClick(fm.ZeroMomentButton, Qt::LeftButton);
        },
        100000);
    Exec(25);
    const QPoint onAxis = run.MainForm->UserToViewerInteger(GetLineMiddlePoint(axis[2]));
    Move(onAxis);
    DoubleClick(onAxis);
    ASSERT_TRUE(modelled);
    const TOLines model = OfKind(kArchSegmentModelKind);
    ASSERT_GT(model.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    const TOLines cable = OfKind(kArchCableKind);
    ASSERT_EQ(cable.size(), 2) << "the drawn cable was not taken";

    // 拱段吊装设计与计算 on the model: 计算 is offered and writes the reactions.
    QTest::keyClick(run.Ribbon, Qt::Key_F3);
    bool enabled = false;
    QString shown;
    WhenModal<TArchCalculationFm>(
        [&](TArchCalculationFm& fm) {
            enabled = fm.Button1->isEnabled();
            if (enabled)
                QTest::mouseClick(fm.Button1, Qt::LeftButton);
            shown = fm.ResultMemo->toPlainText();
        },
        100000);
    Exec(25);
    const QPoint onModel = run.MainForm->UserToViewerInteger(GetLineMiddlePoint(model[1]));
    Move(onModel);
    DoubleClick(onModel);
    ASSERT_TRUE(enabled);
    const TOLines calculated = OfKind(kArchSegmentModelKind);
    ASSERT_GT(calculated.size(), 1);
    EXPECT_EQ(GetLineValue(calculated[1], QStringLiteral("*=")), 1);
    EXPECT_NE(GetLineValue(calculated[1], QStringLiteral("Ry=")), 0);
    // The form shows what it found: the turn, the cable's tension and the
    // reactions written to the model.
    EXPECT_TRUE(shown.contains(QStringLiteral("末段下转角："))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("扣索1张力："))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Rx=%1  Ry=%2")
                                   .arg(GetLineValue(calculated[1], QStringLiteral("Rx=")), 0, 'f', 2)
                                   .arg(GetLineValue(calculated[1], QStringLiteral("Ry=")), 0, 'f', 2)))
        << shown.toStdString();
}
