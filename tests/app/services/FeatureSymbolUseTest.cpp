#include "../OrvixWindow.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"

#include <QMenu>
#include <QTimer>
#include <QToolButton>

// The feature-modelling plug-in, loaded at start-up, puts its item into the
// gallery of command 133: it places a base symbol, whose double-click opens
// the symbol's form.
TEST_F(OrvixWindowTest, FeatureSymbolIsPlacedFromTheGalleryAndOpensItsForm)
{
    ASSERT_TRUE(Enabled(133));
    QMenu* menu = run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(133))->menu();
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().trimmed() == QStringLiteral("三维特征建模基准"))
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    // From the pick on, the symbol's outline follows the cursor and the
    // status bar says to click.
    Move({290, 300});
    EXPECT_TRUE(Modes().Prompt().startsWith(QStringLiteral("放置对象"))) << Modes().Prompt().toStdString();
    EXPECT_EQ(run.Drawing->RubberBand().shape, TRubberBand::Rectangle);
    Click({300, 300});
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    const TOLines symbol = GetMylinesOlinesSet()[1];
    EXPECT_EQ(symbol[1].LineGroupUseType, kFeatureBaseKind);

    QString shown;
    QTimer::singleShot(0, [&] {
        if (QWidget* form = QApplication::activeModalWidget()) {
            shown = form->windowTitle();
            form->close();
        }
    });
    DoubleClick(run.Drawing->UserToScreen(symbol[1].ExtractPoint(0)).toPoint());
    EXPECT_EQ(shown, QStringLiteral("基于特征三维建模"));
}
