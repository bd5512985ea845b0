// The parts that join every set of drawing modes: their forms on each new
// set, their commands at the end of RegisterDrawingModeCommands, and a set of
// modes without a part whose mode steps do nothing further.
#include "EditingFixture.h"

#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/DrawingModeCommands.h"

namespace {
const QString kPart = QStringLiteral("test part");

class DrawingModesPartTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
    }
    void TearDown() override
    {
        RemoveDrawingModesPart(kPart);
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    // A part whose coordinate-table click records the point and whose
    // command 115 starts that mode.
    void AddRecordingPart()
    {
        TDrawingModesPart part;
        part.FillForms = [this](TDrawingModes& m) {
            m.Forms.CoordinateTableClick = [this](const TUserDefPoint& p) { clicks.append(p); };
        };
        part.RegisterCommands = [this](TDrawingModes& m) {
            ++registrations;
            TDrawingModes* modes = &m;
            RegisterTableCommand(115, [modes](quint32) { modes->Modes.isCoordinateTableMode = true; });
        };
        AddDrawingModesPart(kPart, part);
    }
    QList<TUserDefPoint> clicks;
    int registrations = 0;
};

TEST_F(DrawingModesPartTest, PartFillsNewModesAndRegistersItsCommandsOnce)
{
    AddRecordingPart();
    AddRecordingPart(); // the same name replaces the part
    TDrawingModes fresh{window};
    EXPECT_FALSE(modes.Forms.CoordinateTableClick); // made before the part
    ASSERT_TRUE(fresh.Forms.CoordinateTableClick);

    RegisterDrawingModeCommands(fresh);
    EXPECT_EQ(registrations, 1);
    ExecuteRibbonCommand(115);
    EXPECT_TRUE(fresh.Modes.isCoordinateTableMode);
    fresh.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({30, 40}));
    ASSERT_EQ(clicks.size(), 1);
    ExpectPoint(clicks[0], 30, 40);
}

TEST_F(DrawingModesPartTest, WithoutThePartTheModeStepDoesNothing)
{
    AddRecordingPart();
    RemoveDrawingModesPart(kPart);
    TDrawingModes fresh{window};
    EXPECT_FALSE(fresh.Forms.CoordinateTableClick);
    RegisterDrawingModeCommands(fresh);
    EXPECT_EQ(registrations, 0);

    AddLine(0, 0, 10, 0);
    fresh.Modes.isCoordinateTableMode = true;
    fresh.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen({5, 0}));
    EXPECT_TRUE(clicks.isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_FALSE(GetMylinesLine(1).lsSelected); // not taken as a selection click
}
} // namespace
