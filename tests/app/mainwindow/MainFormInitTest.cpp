#include "mainwindow/MainFormInit.h"

#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MainFormInit, CommandLineJoinsThePiecesOfAPathWithBlanks)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("my project.zeri");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString first = dir.filePath("my");
    EXPECT_EQ(CommandLineProjectFile({first, "project.zeri"}), file);
    EXPECT_EQ(CommandLineProjectFile({file}), file);
    EXPECT_EQ(CommandLineProjectFile({dir.filePath("missing.zeri")}), QString());
    EXPECT_EQ(CommandLineProjectFile({"", file}), QString());
    EXPECT_EQ(CommandLineProjectFile({}), QString());
}

TEST(MainFormInit, NewProjectFolderIsCreatedOrReported)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Documents/sub");
    EXPECT_EQ(NewProjectFileName(folder), folder + "/工程1.zeri");
    EXPECT_TRUE(QFileInfo(folder).isDir());

    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        NewProjectFileName(dir.filePath("file/docs"));
        FAIL() << "no error";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), "无法创建文件夹 " + QDir::toNativeSeparators(dir.filePath("file/docs")));
    }
    EXPECT_EQ(CustomCursorNames().size(), 21);
}
