// A buckle cable drawn by mouse onto a framed arch axis, everything made as
// a user makes it on a new project: the axis from the tool window of a guide
// line (拱结构模型), the rib section a rectangle turned into a section
// (将几何截面转化为功能截面), the frame a rectangle, the segment boundaries
// and the cable polylines. The zero-moment segment model of the axis dialog
// takes the cable although its click lands a fraction of a pixel off the
// axis, and the hoisting dialog of the model calculates with it.
#include "OrvixWindow.h"

#include "ModalDialog.h"

#include "arch/ArchAxisFm.h"
#include "arch/ArchCalculationFm.h"
#include "bars/SupportToolFm.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

TOLines OfKind(int kind)
{
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            return o;
    return {};
}

class ArchCableUse : public OrvixWindowTest
{
protected:
    QPoint Screen(const TUserDefPoint& p) { return run.MainForm->UserToViewerInteger(p); }
    void Polyline(const QPoint& from, const QPoint& to)
    {
        Exec(37);
        Click(from);
        Click(to);
        DoubleClick(to);
    }
};

} // namespace

TEST_F(ArchCableUse, BuckleCableDrawnOntoTheArchIsTakenAndCalculated)
{
    // The arch: 拱结构模型 of the tool window on a guide line across the
    // window, the span the guide's length, in eight lines.
    bool axisMade = false;
    WhenModal<TsupportFm>(
        [&](TsupportFm& tool) {
            WhenModal<TarchAxisFm>(
                [&](TarchAxisFm& fm) {
                    fm.divCountSpinEdit->setValue(8);
                    QTest::mouseClick(fm.Button1, Qt::LeftButton);
                    axisMade = true;
                },
                100000);
            tool.ButtonOf(QStringLiteral("拱结构模型"))->click();
        },
        100000);
    const QPoint c = Surface()->rect().center();
    Exec(69);
    Click(c);
    Click(c + QPoint(500, 0));
    ASSERT_TRUE(axisMade);
    const TOLines axis = OfKind(kArchAxisKind);
    ASSERT_EQ(axis.size(), 9) << MessageRecorder::current()->lastText().toStdString();
    // Points of the page in 40ths of the span from the left springing.
    const TOlinesLimit box = GetOlinesLimit(axis);
    const double unit = (box.MaxX - box.MinX) / 40;
    const auto at = [&](double x, double y) { return Screen({box.MinX + x * unit, box.MinY + y * unit}); };

    // The rib section: a rectangle, picked and turned into a section.
    Exec(38);
    Click(at(-3, -5));
    Click(at(-2, -6));
    Exec(30);
    Move(at(-2.5, -5));
    Click(at(-2.5, -5));
    Exec(68);
    ASSERT_EQ(ObjectsOnPage(kSectionKind).size(), 1) << MessageRecorder::current()->lastText().toStdString();
    // The frame round the arch and the section, and two segment boundaries
    // across the arch at 10 and 20.
    Exec(38);
    Click(at(-5, 20));
    Click(at(45, -10));
    ASSERT_EQ(ObjectsOnPage(kRectangleKind).size(), 1);
    Polyline(at(10, -8), at(10, 18));
    Polyline(at(20, -8), at(20, 18));

    // The cable, drawn as a polyline from its anchor onto the arch between
    // the boundaries.
    const TUserDefPoint onArch = GetLineMiddlePoint(axis[5]);
    ASSERT_GT(onArch.X, box.MinX + 10 * unit);
    ASSERT_LT(onArch.X, box.MinX + 20 * unit);
    Polyline(at(-4, 19), Screen(onArch));
    ASSERT_EQ(ObjectsOnPage(kPolyLineKind).size(), 3);

    // 零弯矩法节段模型 of the axis dialog: the load, the model and its cable.
    bool modelled = false;
    WhenModal<TarchAxisFm>(
        [&](TarchAxisFm& fm) {
            modelled = true;
            QTest::mouseClick(fm.ZeroMomentButton, Qt::LeftButton);
        },
        100000);
    Exec(25);
    const QPoint onAxis = Screen(GetLineMiddlePoint(axis[2]));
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
    const QPoint onModel = Screen(GetLineMiddlePoint(model[1]));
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
