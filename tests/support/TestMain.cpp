#include <QApplication>
#include <gtest/gtest.h>

#include "records/MessageBox.h"

// Runs every test inside one QApplication (offscreen under CTest), with the
// message routine answering from a recorder so no modal box ever opens.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MessageRecorder recorder;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
