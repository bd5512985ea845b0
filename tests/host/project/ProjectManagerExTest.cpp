#include "project/Datap.h"
#include "project/LineDataBase.h"
#include "project/ProjectManagerEx.h"
#include "persist/OlinesStream.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ThrownMessage.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>

namespace {
TOLines Obj(double x1, double y1, double x2, double y2, int kind = 31)
{
    TLine l = TLineHelper::GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    return TOLines{TLine(), l};
}
TOLinesSet Set(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s << o;
    return s;
}

// A manager wired to a page tree and a save dialog that the test reads and answers.
struct Manager
{
    Manager()
    {
        pm.Hooks().RebuildPageTree = [this](const QStringList& names, int selected) {
            tree = names;
            treeSelected = selected;
        };
        pm.Hooks().AskSaveFileName = [this](const QString&) { return saveAs; };
        pm.Hooks().DrawingAreaSize = [] { return QSize(200, 100); };
    }
    TProjectManager pm;
    QStringList tree;
    int treeSelected = -1;
    QString saveAs;
};

QString Name(const TProjectManager& pm, int page) { return const_cast<TProjectManager&>(pm).GetPageName(page); }
} // namespace

TEST(ProjectManager, NewProjectHasOneEmptyPageAndNothingToSave)
{
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("C:\\My Documents\\工程1.zeri"));
    EXPECT_EQ(m.pm.PageCount(), 1);
    EXPECT_EQ(m.pm.PageIndex(), 1);
    EXPECT_EQ(Name(m.pm, 1), QStringLiteral("页面1"));
    EXPECT_TRUE(m.pm.IsNewProject());
    EXPECT_TRUE(m.pm.IsSnapJobScheduled());
    const TWindowData* w = m.pm.GetActiveWindowData();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Line24.Points[0].Z, 1);
    EXPECT_EQ(w->Line24.tag1, 200);
    EXPECT_TRUE(w->CharacteristicPointSnaped && w->isEndPointSnaped);
    EXPECT_EQ(w->arrowSize, 0.5);
    // All pages empty: nothing is written and no dialog is asked.
    m.saveAs = QStringLiteral("/nonexistent/never.zeri");
    EXPECT_FALSE(m.pm.SaveProject());
    m.pm.Clear();
    EXPECT_FALSE(m.pm.IsSnapJobScheduled());
}

TEST(ProjectManager, DefaultPageNamesAndPageNumbers)
{
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("a.zeri"));
    m.pm.AppendOlinesSetToPageOlinesSet(Set({Obj(0, 0, 1, 1)}), QStringLiteral("页面3"), false);
    m.pm.AppendOlinesSetToPageOlinesSet(Set({}), QStringLiteral("Other"), false);
    EXPECT_EQ(m.pm.NextDefaultPageName(), QStringLiteral("页面4"));
    for (int bad : {0, m.pm.PageCount() + 1}) {
        try {
            m.pm.GetPageData(bad);
            ADD_FAILURE() << bad;
        } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("无效的页面号"));
        }
    }
    Manager none;
    none.pm.CreateNewProject(QStringLiteral("b.zeri"));
    none.pm.SetPageName(1, QStringLiteral("总图"));
    EXPECT_EQ(none.pm.NextDefaultPageName(), QStringLiteral("页面1"));
    EXPECT_EQ(none.tree, QStringList{QStringLiteral("总图")});
}

TEST(ProjectManager, AppendInsertDeleteAndExchangeKeepTheActivePage)
{
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("a.zeri"));
    m.pm.AppendOlinesToActivePage(Obj(0, 0, 10, 0));
    EXPECT_EQ(m.pm.AppendOlinesSetToPageOlinesSet(Set({Obj(0, 0, 0, 5)}), true), 2); // opens page 2
    EXPECT_EQ(m.pm.PageIndex(), 2);
    EXPECT_EQ(m.pm.GetPageData(1).size(), 2); // page 1's store was saved when leaving it
    // Inserting before the active page moves the active index with its page.
    EXPECT_EQ(m.pm.InsertOlinesSetToPageOlinesSet(Set({}), QStringLiteral("插入"), false, 1), 1);
    EXPECT_EQ(m.pm.PageIndex(), 3);
    EXPECT_EQ(m.tree, (QStringList{QStringLiteral("插入"), QStringLiteral("页面1"), QStringLiteral("页面2")}));
    // Exchange stores the active page's edits first.
    m.pm.AppendOlinesToActivePage(Obj(1, 1, 2, 2));
    m.pm.ExchagePage(2, 3);
    EXPECT_EQ(Name(m.pm, 2), QStringLiteral("页面2"));
    EXPECT_EQ(m.pm.GetPageData(2).size(), 3);
    // Deleting the active page makes the one before it active.
    m.pm.SetPageIndex(1);
    m.pm.DeletePage(1);
    EXPECT_EQ(m.pm.PageIndex(), 1);
    EXPECT_EQ(Name(m.pm, 1), QStringLiteral("页面2"));
    m.pm.DeletePages({1});
    EXPECT_EQ(m.pm.PageCount(), 1);
    EXPECT_EQ(Name(m.pm, 1), QStringLiteral("页面1"));
    m.pm.DeletePage(1); // the only page stays
    m.pm.DeletePages({1});
    EXPECT_EQ(m.pm.PageCount(), 1);
}

TEST(ProjectManager, ExtractionMarksEachObjectWithItsPage)
{
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("a.zeri"));
    m.pm.AppendOlinesToActivePage(Obj(0, 0, 1, 0, 110));
    TOLines selected = Obj(0, 0, 1, 0, 31);
    selected[1].lsSelected = true;
    m.pm.AppendOlinesSetToPageOlinesSet(Set({Obj(5, 5, 6, 6, 110), selected}), false);
    m.pm.SaveActivePageData();
    TOLinesSet found;
    m.pm.ExtractOlinesSetFromAllPage(110, found);
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found[1][0].ControlValue, 1);
    EXPECT_EQ(found[2][0].ControlValue, 2);
    m.pm.ExtractOlinesSetFromOnePage(7, 110, found, 0, QString());
    EXPECT_TRUE(found.isEmpty());
    TOLines active;
    m.pm.ExtractActiveOlinesFromAllPage(110, active);
    EXPECT_TRUE(active.isEmpty()); // two texts, neither in a frame
    TOLinesSet page2 = m.pm.GetPageData(2);
    TOLines frame{TLine()};
    for (const auto& [a, b] : {std::pair<TUserDefPoint, TUserDefPoint>{{0, 0}, {10, 0}},
                               {{10, 0}, {10, 10}},
                               {{10, 10}, {0, 10}},
                               {{0, 10}, {0, 0}}}) {
        TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
        l.LineGroupUseType = 3;
        frame << l;
    }
    page2 << frame;
    m.pm.SetPageData(2, page2);
    m.pm.ExtractActiveOlinesFromAllPage(110, active);
    ASSERT_EQ(active.size(), 2);
    EXPECT_EQ(active[1].Points[0].X, 5); // the text inside the frame on page 2
    m.pm.ExtractSelectedOlinesSetFromOnePage(2, found);
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[1][1].LineGroupUseType, 31);
}

TEST(ProjectManager, AttachmentsGetFreeNumbersAndReplaceTheirBytes)
{
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("a.zeri"));
    TLine a, b;
    const QByteArray one("one"), two("two"), three("three");
    m.pm.AppendStreamToLine(a, &one, false);
    EXPECT_EQ(a.LineGroupTag, 88888888);
    EXPECT_EQ(a.tagD, 1);
    EXPECT_EQ(GetString(a.lineStr, QStringLiteral("LineStreamID=")), QStringLiteral("1"));
    m.pm.AppendStreamToLine(b, &two, true);
    EXPECT_EQ(b.tagD, 2);
    m.pm.AppendStreamToLine(a, &three, true);
    EXPECT_EQ(a.tagD, 1);
    QByteArray got;
    bool isPicture = false;
    ASSERT_TRUE(m.pm.GetStreamOfLine(a, got, isPicture));
    EXPECT_EQ(got, three);
    EXPECT_TRUE(isPicture);
    QByteArray untouched("keep");
    EXPECT_FALSE(m.pm.GetStreamOfLine(TLine(), untouched, isPicture));
    EXPECT_EQ(untouched, "keep");
    m.pm.AppendStreamToLine(b, nullptr, false);
    EXPECT_EQ(b.tagD, 2);

    // Attachment numbers an int cannot hold (from a pasted or opened file)
    // name no attachment and get a new number when bytes are attached.
    for (double id : {1e30, -1e30, 4294967297.0, std::numeric_limits<double>::quiet_NaN(),
                      std::numeric_limits<double>::infinity()}) {
        TLine c;
        c.LineGroupTag = kAttachmentLineTag;
        c.tagD = id;
        EXPECT_FALSE(m.pm.GetStreamOfLine(c, got, isPicture)) << id;
        m.pm.AppendStreamToLine(c, &one, false);
        EXPECT_EQ(c.tagD, 3) << id;
        ASSERT_TRUE(m.pm.GetStreamOfLine(c, got, isPicture));
        EXPECT_EQ(got, one);
        m.pm.PageSetData().LineStreamList.removeLast();
    }
}

TEST(ProjectManager, SaveAndOpenAProjectOfSeveralPages)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("桥梁.zeri"));
    {
        Manager m;
        m.pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        TOLines pic = Obj(0, 0, 4, 3);
        const QByteArray bytes("\x89PNG-bytes", 10);
        m.pm.AppendStreamToLine(pic[1], &bytes, true);
        m.pm.AppendOlinesToActivePage(pic);
        m.pm.AppendOlinesSetToPageOlinesSet(Set({Obj(0, 0, 100, 0), Obj(0, 0, 0, 50)}), false);
        m.pm.AppendOlinesSetToPageOlinesSet(Set({Obj(-5, -5, 5, 5)}), QStringLiteral("详图"), false);
        m.saveAs = QString(); // cancelled
        EXPECT_FALSE(m.pm.SaveProject());
        EXPECT_TRUE(m.pm.IsNewProject());
        m.saveAs = file;
        ASSERT_TRUE(m.pm.SaveProject());
        EXPECT_FALSE(m.pm.IsNewProject());
        EXPECT_EQ(m.pm.CurFileName(), file);
    }
    Manager m;
    QStringList recentShown;
    m.pm.Hooks().UpdateRecentMenu = [&recentShown](const QStringList& files) { recentShown = files; };
    m.pm.OpenProject(file);
    m.pm.OpenProject(file);
    EXPECT_EQ(m.pm.RecentFiles().count(file), 1);
    EXPECT_EQ(m.pm.RecentFiles().last(), file);
    EXPECT_EQ(recentShown.first(), file);
    ASSERT_EQ(m.pm.PageCount(), 3);
    EXPECT_EQ(m.pm.PageIndex(), 1);
    EXPECT_EQ(m.tree.size(), 3);
    EXPECT_EQ(Name(m.pm, 3), QStringLiteral("详图"));
    EXPECT_EQ(m.pm.GetPageData(2).size(), 3);
    // The attachment is read from the file when first asked for.
    const TLine pic = m.pm.GetPageData(1)[1][1];
    QByteArray got;
    bool isPicture = false;
    ASSERT_TRUE(m.pm.GetStreamOfLine(pic, got, isPicture));
    EXPECT_EQ(got, QByteArray("\x89PNG-bytes", 10));
    EXPECT_TRUE(isPicture);
    // The page added with "zoom all" is fitted when it is shown.
    m.pm.SetPageIndex(2);
    EXPECT_DOUBLE_EQ(m.pm.GetActiveWindowData()->Line24.Points[0].Z, 0.5);
    EXPECT_EQ(m.pm.GetActiveWindowData()->Line30.tag1, 0);
}

// The snap points found on the page shown are not those of a page shown
// next: that page snaps to nothing until the snap job has found its own.
TEST(ProjectManager, SnapPointsOfThePageLeftBehindAreDropped)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.zeri"));
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("a.zeri"));
    m.pm.AppendOlinesToActivePage(Obj(0, 0, 30, 0));
    m.pm.AppendOlinesSetToPageOlinesSet(Set({Obj(0, 5, 30, 5)}), false);
    m.saveAs = file;
    ASSERT_TRUE(m.pm.SaveProject());
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"another page", [&] { m.pm.SetPageIndex(2); }},
        {"a new project", [&] { m.pm.CreateNewProject(QStringLiteral("b.zeri")); }},
        {"an opened project", [&] { m.pm.OpenProject(file); }},
    };
    for (const auto& [what, step] : steps) {
        CharateristicPointsSet().endPoints = {{}, {0, 0}, {30, 0}};
        step();
        EXPECT_TRUE(CharateristicPointsSet().endPoints.isEmpty()) << what;
    }
    CharateristicPointsSet() = TCharateristicPointsSet();
}

TEST(ProjectManager, OpenFailuresLeaveTheOpenProject)
{
    QTemporaryDir dir;
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    m.pm.AppendOlinesSetToPageOlinesSet(Set({}), false);
    EXPECT_THROW(m.pm.OpenProject(dir.filePath(QStringLiteral("missing.zeri"))), TarvolaError);
    const QString newer = dir.filePath(QStringLiteral("newer.zeri"));
    {
        TLineFDBase db(newer);
        db.SaveFileVer(4);
    }
    // A file that cannot be read raises its message; the open project stays.
    EXPECT_EQ(ThrownMessage([&] { m.pm.OpenProject(newer); }),
              QStringLiteral("当前软件版本低于工程文件要求的版本，请更新软件后打开！"));
    EXPECT_EQ(m.pm.PageCount(), 2);
    EXPECT_EQ(m.pm.CurFileName(), QStringLiteral("工程1.zeri"));
    EXPECT_FALSE(m.pm.IsLoading());
}

TEST(ProjectManager, AutoSaveWritesACompleteCopy)
{
    QStandardPaths::setTestModeEnabled(true);
    Manager m;
    m.pm.CreateNewProject(QStringLiteral("自动.zeri"));
    m.pm.AppendOlinesToActivePage(Obj(0, 0, 3, 4));
    TOLines pic = Obj(1, 1, 2, 2);
    const QByteArray bytes("attached");
    m.pm.AppendStreamToLine(pic[1], &bytes, false);
    m.pm.AppendOlinesSetToPageOlinesSet(Set({pic}), false);
    m.pm.RunAutoSave();
    ASSERT_TRUE(m.pm.WaitForAutoSave());
    TPageOlinesSetData copy;
    LoadProjectFile(m.pm.AutoSaveFileName(), copy);
    ASSERT_EQ(copy.pageOlinesSet.size(), 3);
    TLineFDBase db(m.pm.AutoSaveFileName());
    EXPECT_EQ(db.ReadOLinesSet(QStringLiteral("Page1")).size(), 2);
    TLineStreamItem item;
    ASSERT_TRUE(db.GetSream(1, item));
    EXPECT_EQ(item.LineStream, bytes);
    EXPECT_FALSE(QFile::exists(m.pm.AutoSaveFileName() + ".part"));
    EXPECT_TRUE(m.pm.IsNewProject()); // the project itself is not saved
    QFile::remove(m.pm.AutoSaveFileName());
}

// Which copies are offered after a crash, and what a recovered copy becomes.
TEST(ProjectManager, AutoSavedCopiesOfferedBackAndRecovered)
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(TProjectManager::AutoSaveFolder()).removeRecursively();
    QTemporaryDir dir;
    const QString never = dir.filePath(QStringLiteral("never.zeri"));
    const QString saved = dir.filePath(QStringLiteral("saved.zeri"));
    QString neverCopy;
    {
        // A project never saved, with an attachment, copied by the job.
        Manager m;
        m.pm.CreateNewProject(never);
        TOLines pic = Obj(1, 1, 2, 2);
        const QByteArray bytes("attached");
        m.pm.AppendStreamToLine(pic[1], &bytes, false);
        m.pm.AppendOlinesToActivePage(pic);
        m.pm.RunAutoSave();
        ASSERT_TRUE(m.pm.WaitForAutoSave());
        neverCopy = m.pm.AutoSaveFileName();
    } // the program ends without a clean exit
    {
        // A project saved after its copy was written: not offered.
        Manager m;
        m.pm.CreateNewProject(saved);
        m.pm.AppendOlinesToActivePage(Obj(0, 0, 3, 4));
        m.saveAs = saved;
        ASSERT_TRUE(m.pm.SaveProject());
        m.pm.RunAutoSave();
        ASSERT_TRUE(m.pm.WaitForAutoSave());
        ASSERT_TRUE(m.pm.SaveProject());
        // A stray file in the folder without its origin: not offered.
        QFile stray(TProjectManager::AutoSaveFolder() + QStringLiteral("/stray.zeri"));
        ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    }
    EXPECT_TRUE(QFile::exists(neverCopy));

    const QList<TAutoSaveCopy> copies = TProjectManager::RecoverableAutoSaves();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].copy, neverCopy);
    EXPECT_EQ(copies[0].original, never);

    Manager m;
    m.pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
    ASSERT_TRUE(m.pm.RecoverAutoSave(copies[0]));
    EXPECT_EQ(m.pm.CurFileName(), never);
    EXPECT_TRUE(m.pm.IsNewProject()); // never written: saving asks for the name
    EXPECT_EQ(m.pm.GetActivePageData().size(), 2);
    QByteArray stream;
    bool isPicture = true;
    ASSERT_TRUE(m.pm.GetStreamOfLine(m.pm.GetActivePageData()[1][1], stream, isPicture));
    EXPECT_EQ(stream, QByteArray("attached"));
    m.pm.DiscardAutoSave(); // a clean exit
    EXPECT_FALSE(QFile::exists(neverCopy));
    EXPECT_TRUE(TProjectManager::RecoverableAutoSaves().isEmpty());
}
