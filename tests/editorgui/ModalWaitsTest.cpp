// A wait for a modal dialog belongs to the test that posted it.
#include "ModalDialog.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ModalWaits, AWaitLeftByAnEndedTestNeverActsOnALaterDialog)
{
    bool actedLeft = false;
    bool actedOwn = false;
    const int endedTest = 0;
    // Posted as by a test that has ended: its scope is not this test's.
    ActWhenModal<QDialog>([&](QDialog&) { actedLeft = true; }, 1000, true, &endedTest);
    WhenModal<QDialog>([&](QDialog& d) {
        actedOwn = true;
        d.accept();
    });
    QDialog dialog;
    QTimer::singleShot(3000, &dialog, &QDialog::reject);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_FALSE(actedLeft);
    EXPECT_TRUE(actedOwn);
}
