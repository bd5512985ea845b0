#include "../OrvixWindow.h"
#include "commands/UIRibbonCommandManger.h"
#include "desktop/DefaultProgram.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"
#include "services/TarvolaObjectTypeListP.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>

namespace {
class GalleryCommandsTest : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_previous = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_previous);
        OrvixWindowTest::TearDown();
    }
    QStringList opened;
    TDefaultProgramOpener m_previous;
};

TEST_F(GalleryCommandsTest, ExampleProjectOpensAfterTheSaveQuestion)
{
    MessageRecorder& rec = *MessageRecorder::current();
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {10, 0})});
    const QString before = run.Manager->CurFileName();
    rec.queueAnswer(IDCANCEL);
    Pick(79, QStringLiteral("连续梁算例"));
    EXPECT_EQ(rec.lastText(), QStringLiteral("是否保存当前工程？"));
    EXPECT_EQ(run.Manager->CurFileName(), before);
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    rec.queueAnswer(IDNO);
    Pick(79, QStringLiteral("连续梁算例"));
    EXPECT_EQ(QFileInfo(run.Manager->CurFileName()).fileName(), QStringLiteral("连续梁算例.zeri"));
    EXPECT_EQ(GetMylinesGroupCount(), 12); // beam, 4 supports, 3 loads, 4 outlines

    Pick(122, QStringLiteral("导线测量算例")); // nothing drawn since: no question
    EXPECT_EQ(QFileInfo(run.Manager->CurFileName()).fileName(), QStringLiteral("导线测量算例.zeri"));
    EXPECT_EQ(GetMylinesGroupCount(), 1); // the traverse adjustment object
}

TEST_F(GalleryCommandsTest, HelpPagesOpenWithTheBrowserOrSayThereIsNone)
{
    MessageRecorder& rec = *MessageRecorder::current();
    Exec(81);
    Exec(124);
    Exec(80); // no video address configured: the page that says how to set one
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral("平面杆件结构计算.html")));
    EXPECT_TRUE(opened[1].endsWith(QStringLiteral("Tarvola.html")));
    EXPECT_TRUE(opened[2].endsWith(QStringLiteral("教学视频.html")));
    for (const QString& f : opened)
        EXPECT_TRUE(QFileInfo(f).isFile()) << f.toStdString();

    QTemporaryDir empty;
    SetHostAppPath(empty.path());
    Exec(124);
    SetHostAppPath({});
    EXPECT_EQ(rec.lastText(), QStringLiteral("无帮助文件!"));
    EXPECT_EQ(opened.size(), 3);
}

// 安全计算帮助 and 安全计算视频 on a desktop where no program opens the file:
// its path is shown and Yes opens its folder.
TEST_F(GalleryCommandsTest, HelpFileThatNoProgramOpensShowsItsPathAndOffersTheFolder)
{
    MessageRecorder& rec = *MessageRecorder::current();
    SetDefaultProgramOpener([this](const QString& f) {
        opened << f;
        return QFileInfo(f).isDir(); // a file manager, no browser
    });
    for (quint32 id : {81u, 80u}) {
        opened.clear();
        rec.clear();
        rec.queueAnswer(IDYES);
        Exec(id);
        ASSERT_EQ(rec.entries().size(), 1) << id;
        const QString text = rec.entries()[0].text;
        ASSERT_EQ(opened.size(), 2) << id;
        EXPECT_TRUE(text.startsWith(QStringLiteral("没有能打开帮助文件的默认程序：\n"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(opened[0]))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("是否打开所在文件夹？")));
        EXPECT_EQ(opened[1], QFileInfo(opened[0]).absolutePath());
    }
    // No: the folder stays closed.
    opened.clear();
    rec.queueAnswer(IDNO);
    Exec(81);
    EXPECT_EQ(opened.size(), 1);
}

// The report and field-survey forms are offered by no module of the program:
// their buttons are left out, so nothing the user can press refuses.
TEST_F(GalleryCommandsTest, PluginFormCommandsWithoutTheirPlugins)
{
    for (quint32 id : {76u, 120u}) {
        QAction* item = run.Ribbon->ItemOfCommand(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->isVisible()) << id;
        EXPECT_TRUE(run.Ribbon->ButtonOf(item)->isHidden()) << id;
    }
    EXPECT_FALSE(run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(75))->isHidden());
    // The project-query form's module is installed; its service taken away,
    // the missing module is named.
    MessageRecorder& rec = *MessageRecorder::current();
    UnregisterServiceNames(QStringLiteral("/Services/DudOzalore/Brenlow"), {QStringLiteral("ProjectQuery")});
    rec.clear();
    Exec(130);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_TRUE(rec.entries()[0].text.contains(QStringLiteral("/Services/DudOzalore/Brenlow/ProjectQuery")));
}

// A module that offers the report form: the button is there, refuses a
// selection of two objects and hands the form the one selected object.
class ReportFormPluginTest : public GalleryCommandsTest
{
protected:
    class TReportForm : public TQService, public IQFormService, public ITarvolaFormInit
    {
    public:
        TReportForm() : TQService(QUuid::createUuid(), QStringLiteral("SondrelForm")) {}
        void* QueryInterface(const QUuid& iid) override
        {
            if (void* p = QueryInterfaceOf<IQFormService, ITarvolaFormInit>(this, iid))
                return p;
            return TQService::QueryInterface(iid);
        }
        int ShowModal() override
        {
            ++shown;
            return 1;
        }
        void InitOlines(const TOLines& olines) override { received = olines; }
        int shown = 0;
        TOLines received;
    };
    void SetUp() override
    {
        form = std::make_shared<TReportForm>();
        RegisterServiceObjects(QStringLiteral("/Services/Sondrel"), {form});
        GalleryCommandsTest::SetUp();
    }
    void TearDown() override
    {
        GalleryCommandsTest::TearDown();
        UnregisterServiceNames(QStringLiteral("/Services/Sondrel"), {QStringLiteral("SondrelForm")});
    }
    std::shared_ptr<TReportForm> form;
};

TEST_F(ReportFormPluginTest, ReportFormGetsTheOneSelectedObject)
{
    ASSERT_FALSE(run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(76))->isHidden());
    MessageRecorder& rec = *MessageRecorder::current();
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {10, 0})});
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 5}, {10, 5})});
    Exec(21);
    Exec(76); // two objects: said, and the form is not shown
    ASSERT_FALSE(rec.entries().isEmpty());
    EXPECT_EQ(rec.entries().last().text, QStringLiteral("只能选择一个对象，选择多个对象时无法操作！"));
    EXPECT_EQ(rec.entries().last().caption, QStringLiteral("程序提示"));
    EXPECT_EQ(form->shown, 0);

    Exec(25);
    SelectMylinesGroup(2);
    Exec(76);
    EXPECT_EQ(form->shown, 1);
    ASSERT_EQ(form->received.size(), 2);
    EXPECT_NEAR(form->received[1].Points[0].Y, 5, 1e-12);
}
} // namespace

// The function tables and the common tools are listed as the program lays
// them out, each gallery in tag order whichever part registered first; items
// whose forms are not built in are there, disabled, with the reason as tip.
TEST_F(GalleryCommandsTest, FunctionTablesAndCommonToolsInTheirOrder)
{
    struct Expected
    {
        const char16_t* caption;
        bool enabled;
    };
    const auto check = [&](quint32 gallery, std::initializer_list<Expected> items) {
        ASSERT_TRUE(run.Ribbon->ItemOfCommand(gallery)->isEnabled()) << gallery;
        QMenu* menu = run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(gallery))->menu();
        ASSERT_NE(menu, nullptr) << gallery;
        const QList<QAction*> actions = menu->actions();
        ASSERT_GE(actions.size(), qsizetype(items.size())) << gallery;
        int i = 0;
        for (const Expected& e : items) {
            QAction* a = actions[i++];
            EXPECT_EQ(a->text().trimmed(), QString::fromUtf16(e.caption)) << gallery << " item " << i;
            EXPECT_EQ(a->isEnabled(), e.enabled) << a->text().toStdString();
            if (!e.enabled) {
                EXPECT_EQ(a->toolTip(), QStringLiteral("该功能的窗体尚未安装"));
                EXPECT_EQ(a->statusTip(), a->toolTip());
            }
        }
    };
    check(77, {{u"标准荷载取值表", true},
               {u"风荷载计算表", true},
               {u"构件表", true},
               {u"满堂支架布置表", true},
               {u"钢管贝雷布置表", true},
               {u"钢管贝雷计算成果表", true}});
    check(118, {{u"平曲线计算", true},
                {u"导线近似平差", true},
                {u"导线严密平差", true},
                {u"水准网平差", true},
                {u"高斯坐标换算", true},
                {u"轨道模拟调整", true},
                {u"线形监测", true},
                {u"等高线生成横断面地面线", true},
                {u"横断面高程标注", true},
                {u"横断面生成边桩", true}});
}

// The Bailey result table needs no form: an empty table follows the mouse
// and a click places it.
TEST_F(GalleryCommandsTest, BaileyResultTablePlacedByTheNextClick)
{
    Pick(77, QStringLiteral("钢管贝雷计算成果表"));
    ASSERT_TRUE(run.Drawing->Modes.isPlaceObjectMode);
    Click({300, 300});
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    EXPECT_EQ(page[1][1].LineGroupUseType, kPipeBaileyResultTableKind);
    const TUserDefPoint at = run.MainForm->GetUserPoint({300, 300});
    EXPECT_NEAR(page[1][1].Points[0].X, at.X, 1e-6);
    EXPECT_NEAR(page[1][1].Points[0].Y, at.Y, 1e-6);
}

// A shipped example opens as a new, unsaved copy: the title names the copy in
// the documents folder, Ctrl+S asks for a name, and the example file is never
// written.
TEST_F(GalleryCommandsTest, ExampleOpensAsAnUnsavedCopySoSavingNeverOverwritesIt)
{
    const QString example = FindFileNoCase(HostAppPath(), QStringLiteral("Examples/连续梁算例.zeri"));
    ASSERT_TRUE(QFileInfo(example).isFile()) << example.toStdString();
    QFile f(example);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray shipped = f.readAll();
    f.close();

    QStringList asked;
    QString answer;
    run.Manager->Hooks().AskSaveFileName = [&](const QString& proposed) {
        asked << proposed;
        return answer;
    };
    Pick(79, QStringLiteral("连续梁算例"));
    EXPECT_TRUE(run.Manager->IsNewProject());
    EXPECT_EQ(GetMylinesGroupCount(), 12); // beam, 4 supports, 3 loads, 4 outlines
    const QString copy = run.Manager->CurFileName();
    EXPECT_EQ(QFileInfo(copy).fileName(), QStringLiteral("连续梁算例.zeri"));
    EXPECT_NE(QFileInfo(copy).absolutePath(), QFileInfo(example).absolutePath());
    EXPECT_TRUE(run.MainForm->windowTitle().contains(QFileInfo(copy).fileName()));
    EXPECT_FALSE(run.MainForm->windowTitle().contains(QDir::toNativeSeparators(QFileInfo(example).absolutePath())));
    EXPECT_FALSE(run.Manager->RecentFiles().contains(example));
    // Unchanged: no save question before the next example.
    EXPECT_FALSE(run.Manager->IsNeedSaveProject());

    // Ctrl+S asks for a name; cancelled, nothing is written.
    QTest::keyClick(run.Ribbon, Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(asked, QStringList{copy});
    EXPECT_TRUE(run.Manager->IsNewProject());
    EXPECT_FALSE(QFileInfo::exists(copy));

    // A name chosen: the project is saved there, the example stays as shipped.
    answer = QDir(home.path()).filePath(QStringLiteral("我的连续梁.zeri"));
    Exec(5);
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(QFileInfo(answer).isFile());
    EXPECT_FALSE(run.Manager->IsNewProject());
    EXPECT_EQ(run.Manager->CurFileName(), answer);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), shipped);
}
