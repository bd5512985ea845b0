#include "ModalDialog.h"

#include "EditorGuiInstall.h"
#include "EditorInstall.h"
#include "desktop/DefaultProgram.h"
#include "forms/reaboutForm.h"
#include "forms/remain.h"
#include "forms/ShellDialogsForm.h"
#include "records/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Records what the desktop is asked to open; answers with `ok`.
struct OpenerScope
{
    explicit OpenerScope(bool ok = true)
    {
        previous = SetDefaultProgramOpener([this, ok](const QString& f) {
            opened << f;
            return ok;
        });
    }
    ~OpenerScope() { SetDefaultProgramOpener(previous); }
    QStringList opened;
    TDefaultProgramOpener previous;
};
} // namespace

TEST(SymbolHelpBox, ShowsThePicturesAndNamesAMissingOne)
{
    MessageRecorder::current()->clear();
    {
        TAboutBox box; // the pictures beside the program
        EXPECT_TRUE(box.MissingPictures().isEmpty()) << box.MissingPictures().join(' ').toStdString();
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(box.Picture(i).isNull()) << i;
            EXPECT_FALSE(box.IsTabVisible(i)) << i;
        }
        EXPECT_EQ(box.ActivePage(), 4);
        const QImage first = box.Picture(3).toImage();
        box.newBmp();
        EXPECT_NE(box.Picture(3).toImage(), first); // the culvert's cone slope
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
        // Review pictures of the pages, the culvert's cone slope as page 3.
        for (int i = 0; i < 5; ++i)
            box.Picture(i).save(QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("review-symbol-help-%1.png").arg(i)));
    }
    // A folder with one picture missing: a message and a page that says so.
    QTemporaryDir dir;
    const QDir bmp(QDir(QCoreApplication::applicationDirPath()).filePath("bmp"));
    for (const QString& f : bmp.entryList({"*.svg"}))
        if (f != QStringLiteral("偏角法.svg"))
            QFile::copy(bmp.filePath(f), QDir(dir.path()).filePath(f));
    TAboutBox box(nullptr, dir.path());
    EXPECT_EQ(box.MissingPictures(), QStringList{"bmp/偏角法.bmp"});
    EXPECT_TRUE(box.Picture(4).isNull());
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("bmp/偏角法.bmp")));
}

TEST(SymbolHelpBox, OpensFromTheResultWindowsAboutItem)
{
    InstallEditor();
    InstallEditorGui();
    bool shown = false;
    WhenModal<TAboutBox>([&](TAboutBox& box) {
        shown = box.windowTitle() == QStringLiteral("符号说明");
        box.OKButton->click();
    });
    GetWordForm()->AboutAction->trigger();
    EXPECT_TRUE(shown);
    UninstallEditorGui();
    UninstallEditor();
}

TEST(ChoiceDialog, OneButtonPerChoiceAndTheIndexPressed)
{
    TCadImportFrm d(nullptr, {QStringLiteral("主梁纵断面"), QStringLiteral("主梁平面")});
    const QList<QPushButton*> buttons = d.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->geometry(), QRect(10, 10, 240, 40));
    EXPECT_EQ(buttons[1]->geometry().top(), 60);
    EXPECT_EQ(d.height(), 110);
    EXPECT_EQ(d.FResult, -1);
    WhenModal<TCadImportFrm>([](TCadImportFrm& f) { f.findChildren<QPushButton*>()[1]->click(); });
    EXPECT_EQ(d.exec(), int(QDialog::Accepted));
    EXPECT_EQ(d.FResult, 1);

    TCadImportFrm closed(nullptr, {QStringLiteral("主梁纵断面")});
    WhenModal<TCadImportFrm>([](TCadImportFrm& f) { f.close(); });
    closed.exec();
    EXPECT_EQ(closed.FResult, -1);
}

TEST(FileEditWindow, StreamIsReplacedOnlyWhenSaved)
{
    QStandardPaths::setTestModeEnabled(true);
    MessageRecorder::current()->clear();
    OpenerScope opener;
    QByteArray stream("old bytes");
    {
        TFileEditFrm w;
        w.FileName = QStringLiteral("../表格.xlsx"); // only the bare name is used
        w.Stream = &stream;
        w.FormInitialize();
        ASSERT_EQ(opener.opened.size(), 1);
        const QString file = opener.opened[0];
        EXPECT_EQ(QFileInfo(file).absolutePath(), QFileInfo(w.FilePath).absolutePath());
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("edited");
        f.close();
        MessageRecorder::current()->queueAnswer(IDCANCEL);
        w.FormClose();
        EXPECT_FALSE(w.IsSaved);
        EXPECT_EQ(stream, QByteArray("old bytes"));
        QFile::remove(file);
    }
    {
        TFileEditFrm w;
        w.FileName = QStringLiteral("表格.xlsx");
        w.Stream = &stream;
        w.FormInitialize();
        const QString file = opener.opened.last();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("saved");
        f.close();
        WhenModal<TFileEditFrm>([](TFileEditFrm& fm) { fm.close(); });
        w.exec();
        EXPECT_TRUE(w.IsSaved);
        EXPECT_EQ(stream, QByteArray("saved"));
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("是否保存文件？"));
    }
    // A file that cannot be opened: the message, and the window does not stay.
    OpenerScope failing(false);
    TFileEditFrm w;
    w.FileName = QStringLiteral("/nonexistent/a.doc");
    w.FormInitialize();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("文件打开失败"));
    EXPECT_EQ(w.exec(), int(QDialog::Rejected));
    EXPECT_FALSE(w.IsSaved);
    QStandardPaths::setTestModeEnabled(false);
}
