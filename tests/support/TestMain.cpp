#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "records/MessageBox.h"
#include "session/Session.h"

// Runs every test inside one QApplication (offscreen under CTest) and one
// session of its own (the hook slots and registries the tests wire), with
// the message routine answering from a recorder so no modal box ever opens.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every test process gets a home, configuration and data folder of its
    // own, so tests running side by side never share settings or files.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tarvola-test-XXXXXX"));
    if (home.isValid()) {
        const QString root = home.path();
        for (const char* sub : {"config", "data", "cache", "runtime", "Documents"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        QFile::setPermissions(root + QStringLiteral("/runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", root.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (root + QStringLiteral("/runtime")).toLocal8Bit());
    }
    QApplication app(argc, argv);
    const TSession session;
    MessageRecorder recorder;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
