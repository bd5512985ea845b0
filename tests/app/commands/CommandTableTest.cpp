#include "commands/RibbonRegisterCommand.h"
#include "kernel/LineConstruct.h"
#include "mainwindow/DrawingModeCommands.h"
#include "mainwindow/DrawingModes.h"
#include "pagestore/PageLineStore.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
class NullWindow : public IDrawingWindow
{
public:
    TUserDefPoint ScreenToUser(const QPointF& p) override { return {p.x(), p.y()}; }
    QPointF UserToScreen(const TUserDefPoint& p) override { return {p.X, p.Y}; }
    int MouseOnLineEx(const QPointF&) override { return 0; }
    int MouseOnLine(const QPointF&) override { return 0; }
    double PixelsToUserLength(double pixels) override { return pixels; }
    void Redraw() override {}
};
} // namespace

TEST(CommandTable, IdsAreUniqueAndGalleriesMarked)
{
    QSet<quint32> ids;
    for (const TUICommandInfo& c : UICommandTable()) {
        EXPECT_FALSE(ids.contains(c.Id)) << c.Id;
        ids.insert(c.Id);
    }
    for (quint32 g : {77u, 79u, 118u, 122u})
        EXPECT_TRUE(UICommandInfo(g).IsGallery) << g;
    EXPECT_EQ(UICommandInfo(6).ShortCut, "Ctrl+Shift+S");
    EXPECT_EQ(UICommandInfo(24).ShortCut, "Space");
    EXPECT_EQ(UICommandInfo(2).Id, 0u);
}

TEST(CommandTable, ModeCommandsRegisterWithTheirShortcutsAndRun)
{
    RegisterUIRibbonCommandManger();
    NullWindow window;
    TDrawingModes modes(window);
    ReigisterUICommand();
    RegisterDrawingModeCommands(modes);
    auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(m, nullptr);
    for (const TUICommandInfo& c : UICommandTable()) {
        if (m->IsCommandAvailable(c.Id) && !c.ShortCut.isEmpty()) {
            EXPECT_EQ(m->ShortCutOf(c.Id), TextToShortCut(c.ShortCut)) << c.Id;
        }
    }
    EXPECT_EQ(m->ShortCutOf(21), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_FALSE(m->IsCommandAvailable(103));
    EXPECT_FALSE(m->IsCommandAvailable(133));
    EXPECT_FALSE(m->IsCommandAvailable(42)); // no text form in this program

    ClearMylinesStore();
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {1, 0})});
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 1}, {1, 1})});
    m->OnCommandExecute(37);
    EXPECT_TRUE(modes.Modes.isPolyLineMode);
    m->OnCommandExecute(21);
    EXPECT_FALSE(modes.AnyDrawingMode());
    EXPECT_TRUE(Mylines().Lines[1].lsSelected && Mylines().Lines[2].lsSelected);
    m->OnCommandExecute(25);
    EXPECT_FALSE(Mylines().Lines[1].lsSelected);
    ClearMylinesStore();
    UnregisterUIRibbonCommandManger();
}
