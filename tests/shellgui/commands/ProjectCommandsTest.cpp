#include "EditingFixture.h"

#include "commands/UIRibbonCommandManger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {
class ProjectCommandsTest : public EditingFixture
{
protected:
    TProjectCommands& Cmd() { return cmds.Project; }
    // A project file with one object, opened.
    void OpenSavedProject(const QString& name)
    {
        pm.CreateNewProject(Path(name));
        AddLine(0, 0, 10, 0);
        chooser->answers = {Path(name)};
        ASSERT_TRUE(pm.SaveProject());
        pm.OpenProject(Path(name));
        MessageRecorder::current()->clear();
    }
};

TEST_F(ProjectCommandsTest, AnEmptyNewProjectAsksNothing)
{
    Cmd().NewProjectFile = Path("new.zeri");
    Cmd().NewProjectCommand();
    EXPECT_TRUE(Cmd().FormCloseQuery());
    Cmd().OpenProjectCommand(); // dialog cancelled
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(chooser->folders, QStringList{dir.path()});
}

// Every answer to the save question, on a never-saved project with objects.
TEST_F(ProjectCommandsTest, SaveQuestionBranches)
{
    struct Case
    {
        int answer;
        QString saveAs; // file dialog answer ("" = cancelled)
        bool goesOn;
        bool saved;
    };
    const Case cases[] = {
        {IDCANCEL, {}, false, false},
        {IDNO, {}, true, false},
        {IDYES, {}, false, false}, // cancelled dialog stops the command
        {IDYES, QStringLiteral("saved.zeri"), true, true},
    };
    for (const Case& c : cases) {
        pm.CreateNewProject(Path("a.zeri"));
        AddLine(0, 0, 10, 0);
        QFile::remove(Path("saved.zeri"));
        chooser->answers = {c.saveAs.isEmpty() ? QString() : Path(c.saveAs)};
        MessageRecorder::current()->clear();
        MessageRecorder::current()->queueAnswer(c.answer);
        Cmd().NewProjectFile = Path("new.zeri");
        Cmd().NewProjectCommand();
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1) << c.answer;
        EXPECT_EQ(MessageRecorder::current()->entries()[0].text, QStringLiteral("是否保存当前工程？"));
        EXPECT_EQ(MessageRecorder::current()->entries()[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_EQ(QFileInfo::exists(Path("saved.zeri")), c.saved);
        if (c.goesOn) {
            EXPECT_EQ(pm.CurFileName(), Path("new.zeri"));
            EXPECT_EQ(GetMylinesLineCount(), 0);
        } else {
            // Still the old project with its unsaved object.
            EXPECT_EQ(pm.CurFileName(), Path("a.zeri"));
            EXPECT_TRUE(pm.IsNewProject());
            EXPECT_EQ(GetMylinesLineCount(), 1);
        }
    }
}

TEST_F(ProjectCommandsTest, OpenedProjectAsksOnlyWhenChangedAndOpenStartsInItsFolder)
{
    struct Case
    {
        const char* change;
        std::function<void(TProjectManager&)> make;
        bool asks;
    };
    const Case cases[] = {
        {"nothing", [](TProjectManager&) {}, false},
        {"selection and view",
         [](TProjectManager& m) {
             SelectAllLines();
             m.GetActiveWindowData()->Line24.Points[0].Z = 2.5;
             m.GetActiveWindowData()->fontSize = 7;
         },
         false},
        {"an object added", [](TProjectManager&) { AddLine(0, 5, 10, 5); }, true},
        {"an object moved", [](TProjectManager&) { Mylines().Lines[1].Points[1].X = 11; }, true},
        {"a page renamed", [](TProjectManager& m) { m.SetPageName(1, QStringLiteral("立面")); }, true},
        {"a page added",
         [](TProjectManager& m) {
             const TOLinesSet page{TOLines(), TOLines{TLine(), GetLineFromTwoPoint({0, 0}, {3, 4})}};
             m.AppendOlinesSetToPageOlinesSet(page, false);
         },
         true},
        {"a snap setting", [](TProjectManager& m) { m.GetActiveWindowData()->isOrthoMode ^= true; }, true},
    };
    for (const Case& c : cases) {
        OpenSavedProject("p.zeri");
        // Opened again through the open command.
        chooser->folders.clear();
        chooser->answers = {Path("p.zeri")};
        Cmd().OpenProjectCommand();
        EXPECT_EQ(chooser->folders, QStringList{dir.path()});
        c.make(pm);
        MessageRecorder::current()->queueAnswer(IDCANCEL);
        EXPECT_EQ(Cmd().FormCloseQuery(), !c.asks) << c.change;
        const auto& entries = MessageRecorder::current()->entries();
        const auto questions = std::count_if(entries.begin(), entries.end(), [](const auto& e) {
            return e.text == QStringLiteral("是否保存当前工程？");
        });
        EXPECT_EQ(questions, c.asks ? 1 : 0) << c.change;
        MessageRecorder::current()->clear();
    }

    // Saved after a change, the project is unmodified again.
    AddLine(0, 5, 10, 5);
    ASSERT_TRUE(pm.SaveProject());
    EXPECT_TRUE(Cmd().FormCloseQuery());
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    // Saving it unchanged still writes the file.
    QFile::remove(Path("p.zeri"));
    EXPECT_TRUE(pm.SaveProject());
    EXPECT_TRUE(QFileInfo::exists(Path("p.zeri")));
}

TEST_F(ProjectCommandsTest, SaveAsCopiesTheFileFirstAndKeepsAttachmentsReadable)
{
    pm.CreateNewProject(Path("p.zeri"));
    TLine line = GetLineFromTwoPoint({0, 0}, {10, 0});
    const QByteArray doc("document");
    pm.AppendStreamToLine(line, &doc, false);
    AppendOlinesToMylines({TLine{}, line});
    chooser->answers = {Path("p.zeri")};
    ASSERT_TRUE(pm.SaveProject());
    pm.OpenProject(Path("p.zeri")); // the attachment is read on demand

    chooser->answers = {Path("q.zeri")};
    Cmd().SaveProjectAsCommand();
    EXPECT_EQ(chooser->titles.last(), QStringLiteral("另存工程"));
    EXPECT_EQ(pm.CurFileName(), Path("q.zeri"));
    pm.OpenProject(Path("q.zeri"));
    QByteArray bytes;
    bool isPicture = true;
    ASSERT_TRUE(pm.GetStreamOfLine(GetMylinesLine(1), bytes, isPicture));
    EXPECT_EQ(bytes, doc);

    // A target that cannot be written: the project keeps its name.
    chooser->answers = {Path("missing/dir/r.zeri")};
    Cmd().SaveProjectAsCommand();
    EXPECT_EQ(pm.CurFileName(), Path("q.zeri"));
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("工程文件复制失败")));
}

TEST_F(ProjectCommandsTest, SaveAsOnANewProjectIsSave)
{
    AddLine(0, 0, 10, 0);
    chooser->answers = {Path("n.zeri")};
    Cmd().SaveProjectAsCommand();
    EXPECT_EQ(chooser->titles, QStringList{QStringLiteral("保存")});
    EXPECT_TRUE(QFileInfo::exists(Path("n.zeri")));
    EXPECT_FALSE(pm.IsNewProject());
}

// Files that are not projects, opened with 打开 (command 4) and from the
// recent list: each is said in Chinese, the open project stays as it was and
// the file never enters the recent list.
TEST_F(ProjectCommandsTest, FilesThatAreNotProjectsLeaveTheOpenProject)
{
    RegisterUIRibbonCommandManger();
    cmds.Register();
    OpenSavedProject("p.zeri");
    AddLine(0, 5, 10, 5); // unsaved work on the open project
    const QStringList recentBefore = pm.RecentFiles();

    QFile(Path("empty.zeri")).open(QIODevice::WriteOnly);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Path("other.zeri").toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "CREATE TABLE Notes(ID INTEGER, Text TEXT); INSERT INTO Notes VALUES(1, 'x');", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
    }
    QFile text(Path("text.zeri"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a project at all, but long enough to be read as a database header....");
    text.close();
    QDir(dir.path()).mkdir("folder.zeri");
    struct Case
    {
        QString file;
        QString message;
    };
    const Case cases[] = {
        {Path("empty.zeri"),
         QStringLiteral("工程文件:\"%1\"是空文件（0字节），请重新选择文件").arg(Path("empty.zeri"))},
        {Path("other.zeri"), QStringLiteral("工程文件格式错误，请重新选择文件")},
        {Path("text.zeri"), QStringLiteral("工程文件格式错误，请重新选择文件")},
        {Path("missing.zeri"), QStringLiteral("工程文件:\"%1\"，不存在").arg(Path("missing.zeri"))},
        {Path("folder.zeri"), QStringLiteral("\"%1\"不是工程文件，请重新选择文件").arg(Path("folder.zeri"))},
    };
    for (const Case& c : cases) {
        for (bool recent : {false, true}) {
            SCOPED_TRACE(c.file.toStdString() + (recent ? " (recent)" : " (open)"));
            MessageRecorder::current()->clear();
            MessageRecorder::current()->queueAnswer(IDNO); // the save question
            if (recent) {
                Cmd().OpenRecentProject(c.file);
            } else {
                chooser->answers = {c.file};
                ExecuteRibbonCommand(4);
            }
            ASSERT_EQ(MessageRecorder::current()->entries().size(), 2);
            EXPECT_EQ(MessageRecorder::current()->entries()[0].text, QStringLiteral("是否保存当前工程？"));
            EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
            EXPECT_EQ(pm.CurFileName(), Path("p.zeri"));
            EXPECT_EQ(pm.PageCount(), 1);
            EXPECT_EQ(pm.PageIndex(), 1);
            EXPECT_EQ(GetMylinesLineCount(), 2);
            EXPECT_EQ(pm.RecentFiles(), recentBefore);
        }
    }
    EXPECT_EQ(QFileInfo(Path("empty.zeri")).size(), 0); // nothing was written into it
    // A project still opens afterwards and enters the recent list.
    MessageRecorder::current()->queueAnswer(IDNO);
    chooser->answers = {Path("p.zeri")};
    ExecuteRibbonCommand(4);
    EXPECT_EQ(GetMylinesLineCount(), 1);
    EXPECT_EQ(window.status, QStringLiteral("已打开 ") + QDir::toNativeSeparators(Path("p.zeri")));
    UnregisterUIRibbonCommandManger();
}

// A save through the command table says its outcome in the status bar.
TEST_F(ProjectCommandsTest, SaveShowsItsResultInTheStatusBar)
{
    RegisterUIRibbonCommandManger();
    cmds.Register();
    AddLine(0, 0, 10, 0);
    chooser->answers = {QString()}; // the file dialog of a new project cancelled
    ExecuteRibbonCommand(5);
    EXPECT_EQ(window.status, QStringLiteral("工程未保存"));
    chooser->answers = {Path("s.zeri")};
    ExecuteRibbonCommand(5);
    EXPECT_EQ(window.status, QStringLiteral("已保存 ") + QDir::toNativeSeparators(Path("s.zeri")));
    EXPECT_TRUE(QFileInfo::exists(Path("s.zeri")));

    // A save that fails is said by the command; the project stays unsaved.
    pm.CreateNewProject(Path("b.zeri"));
    AddLine(0, 0, 10, 0);
    QDir(dir.path()).mkdir("folder.zeri");
    chooser->answers = {Path("folder.zeri")};
    MessageRecorder::current()->clear();
    ExecuteRibbonCommand(5);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].caption, kAppCaption);
    EXPECT_EQ(window.status, QStringLiteral("工程未保存"));
    EXPECT_TRUE(pm.IsNewProject());
    UnregisterUIRibbonCommandManger();
}
} // namespace
