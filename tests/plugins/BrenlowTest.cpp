// The project query view: its template expander, the process and file
// records of the brief, the colour state at a cut-off, and the view itself
// building the brief of a clicked object from the project's template.
#include "BrenlowFrm.h"
#include "BriefTemplate.h"
#include "DrawnExtent.h"
#include "DudOzaDates.h"

#include "explorer/DudOzaMsgPack.h"
#include "explorer/InformationExploreP.h"
#include "forms/JwDraw.h"
#include "jwdraw/JwDrawObjects.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QAction>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "DudOzaFixtures.h"

namespace {

const QByteArray kConfig = R"(<DudOzalore-config>
  <ObjectType Name="工程信息" IsHasGrid="true" IsHasFileList="true">
    <GridGroup Name="工程进度">
      <GridOption Id="{F1181EF4-4640-4866-967B-796B3173E2E5}" Name="工序计划" Cols="序号,工序名称,计划开始,计划工期(天),计划结束" Rows="1"/>
      <GridOption Id="{AC95CB54-B8DD-4800-A153-7ED110EB6E50}" Name="施工进度" Cols="工序名称,计划开始,计划结束,实际开始,实际结束,实际工期(天),状态" Rows=""/>
    </GridGroup>
  </ObjectType>
</DudOzalore-config>)";

} // namespace

TEST(BrenlowBrief, TemplateMacrosAndRowTemplates)
{
    TBriefTemplate t;
    t.Compile(QStringLiteral("<h1><%Name%></h1><%Rows(<tr %bg%><td>%Id%</td></tr>)%><%Unknown%>"), QStringLiteral("<%"),
              QStringLiteral("%>"));
    const QString out = t.Replace([](const QString& name, const QString& param) -> QString {
        if (name == QLatin1String("Name"))
            return QStringLiteral("甲");
        if (name == QLatin1String("Rows")) {
            TBriefTemplate row;
            row.Compile(param, QStringLiteral("%"), QStringLiteral("%"));
            QString s;
            for (int i = 1; i <= 2; ++i)
                s += row.Replace([i](const QString& f, const QString&) {
                    return f == QLatin1String("Id") ? QString::number(i) : QStringLiteral("x=1");
                });
            return s;
        }
        return QString();
    });
    EXPECT_EQ(out, QStringLiteral("<h1>甲</h1><tr x=1><td>1</td></tr><tr x=1><td>2</td></tr><%Unknown%>"));
    EXPECT_THROW(t.Compile(QStringLiteral("<%Name"), QStringLiteral("<%"), QStringLiteral("%>")), TarvolaError);
    EXPECT_EQ(BriefLines(QString()), QStringLiteral("  "));
    EXPECT_EQ(BriefLines(QStringLiteral("<b>x</b>\n二")), QStringLiteral("&lt;b&gt;x&lt;/b&gt;<br>二<br>"));
}

TEST(BrenlowBrief, LateStartsAndColourStates)
{
    const double now = Date("2016/05/21 10:00");
    const TDudOzaGridData plan = Grid({{"1", "基础", "2016/05/11", "5", "2016/05/16"},
                                       {"2", "墩身", "", "", ""},
                                       {"3", "盖梁", "2016/05/01", "3", "2016/05/04"}},
                                      5);
    const TDudOzaGridData progress = Grid({{"基础", "", "", "", "", "", ""},
                                           {"墩身", "", "", "", "", "", ""},
                                           {"盖梁", "", "", "2016/05/01", "", "", "施工中"}},
                                          7);
    const QList<TProcRecord> r = BuildProcessRecords(plan, progress, now);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[0].ProcStat, QStringLiteral("延迟开工"));
    EXPECT_EQ(r[0].ProcDiff, 10);
    EXPECT_EQ(r[0].Stat, QStringLiteral("未开工"));
    EXPECT_EQ(r[1].ProcStat, QStringLiteral("正常进行"));
    EXPECT_EQ(r[1].ProcDiff, 0);
    EXPECT_EQ(r[2].ProcStat, QStringLiteral("正常进行"));
    EXPECT_EQ(ProcField(r[2], QStringLiteral("tdbgColor")), QStringLiteral("bgcolor=#76DFAB"));
    EXPECT_EQ(ProcField(r[0], QStringLiteral("bgColor")), QStringLiteral("bgcolor=#FF00FF"));

    QString p;
    Parse(p, QStringLiteral("PlanStartTime="), QString::number(Date("2016/05/01"), 'f', 15));
    Parse(p, QStringLiteral("PlanEndTime="), QString::number(Date("2016/05/11"), 'f', 15));
    EXPECT_EQ(ProgressAt(p, Date("2016/04/30 23:59")), 0);
    EXPECT_EQ(ProgressAt(p, Date("2016/05/01")), 1);
    EXPECT_EQ(ProgressAt(p, Date("2016/05/11")), 1);
    EXPECT_EQ(ProgressAt(p, Date("2016/05/11 00:01")), 2);
    EXPECT_EQ(ProgressAt(QString(), Date("2030/01/01")), 0);

    EXPECT_EQ(TfrmBrenlow::MaxWidthForClick(1060), QStringLiteral("1050px"));
    EXPECT_EQ(TfrmBrenlow::MaxWidthForResize(1060), QStringLiteral("1040px"));
    EXPECT_EQ(TfrmBrenlow::MaxWidthForClick(1200), QStringLiteral("1180px"));

    TMsgNode files = TMsgNode::NewArray();
    TMsgNode f = TMsgNode::NewMap();
    f.ForcePath(QStringLiteral("FileName")) = TMsgNode::FromStr(QStringLiteral("a<b>.pdf"));
    f.ForcePath(QStringLiteral("FileSize")) = TMsgNode::FromInt(70000);
    files.Add(f);
    const QList<TFileRecord> fr = BuildFileRecords(&files, QStringLiteral("2016/05/21 10:00:00"));
    ASSERT_EQ(fr.size(), 1);
    EXPECT_EQ(FileField(fr[0], QStringLiteral("FileSize")), QStringLiteral("70000"));
    EXPECT_EQ(FileField(fr[0], QStringLiteral("FileName")), QStringLiteral("a&lt;b&gt;.pdf"));
    EXPECT_EQ(FileField(fr[0], QStringLiteral("Creator")), QStringLiteral("&nbsp;"));
}

class BrenlowView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(app.isValid());
        SetHostAppPath(app.path());
        QDir().mkpath(app.filePath(QStringLiteral("报表模板")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVOLA_PROGRAM_DIR "/报表模板/项目信息简报模板.html"),
                                app.filePath(QStringLiteral("报表模板/项目信息简报模板.html"))));
        RegisterDudOzaloreService();
        DudOzaObjectTypeList().LoadFromXmlText(kConfig);
        MessageRecorder::current()->clear();
    }
    void TearDown() override
    {
        UnregisterDudOzaloreService();
        SetHostAppPath(QString());
    }
    // A project object with a plan and a file stored in its document.
    TOLines ProjectObject(const QString& name, const QString& describe)
    {
        TOLines o{TLine(), Seg(0, 0, 10, 0), Seg(10, 0, 10, 4), Seg(10, 4, 0, 4), Seg(0, 4, 0, 0)};
        for (qsizetype i = 1; i < o.size(); ++i)
            Parse(o[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
        Parse(o[1].lineStr, QStringLiteral("ObjectTypeName="), QStringLiteral("工程信息"));
        Parse(o[1].lineStr, QStringLiteral("Name="), name);
        Parse(o[1].lineStr, QStringLiteral("PlanStartTime="), QString::number(Date("2016/05/01"), 'f', 15));
        Parse(o[1].lineStr, QStringLiteral("PlanEndTime="), QString::number(Date("2016/05/11"), 'f', 15));
        o[1].LineGroupUseType = kLineTypeObjectKind;
        TBaseDudOzalore e;
        e.LoadFromOlines(o, false);
        const TDudOzaGridData plan = Grid({{"1", "基础", "2016/05/01", "10", "2016/05/11"}}, 5);
        e.GetMsgPack()->SaveGrid(QStringLiteral("{F1181EF4-4640-4866-967B-796B3173E2E5}"), &plan);
        e.GetMsgPack()->ForcePath(QStringLiteral("Property")).ForcePath(QStringLiteral("Describe")) =
            TMsgNode::FromStr(describe);
        TMsgNode& files = e.GetMsgPack()->ForcePath(QStringLiteral("FileList"));
        files = TMsgNode::NewArray();
        TMsgNode f = TMsgNode::NewMap();
        f.ForcePath(QStringLiteral("FileName")) = TMsgNode::FromStr(QStringLiteral("图纸.pdf"));
        f.ForcePath(QStringLiteral("FileSize")) = TMsgNode::FromInt(123456);
        files.Add(f);
        return e.SaveToOlines();
    }
    QTemporaryDir app;
};

TEST_F(BrenlowView, BriefOfTheClickedObjectShowsUserTextAsText)
{
    TfrmBrenlow form;
    form.FormInitialize();
    EXPECT_EQ(CurrentQueryForm(), &form);
    EXPECT_EQ(form.StatusCount->text(), QStringLiteral("0"));
    // The summary page is there with its own view, its tab hidden.
    const int summary = form.PageControl1->indexOf(form.WebBrowser2);
    ASSERT_GE(summary, 0);
    EXPECT_EQ(form.PageControl1->tabText(summary), QStringLiteral("全部汇总"));
    EXPECT_FALSE(form.PageControl1->isTabVisible(summary));
    EXPECT_TRUE(form.actions().contains(form.actZoomRect));
    EXPECT_EQ(form.actModelRestore->text(), QStringLiteral("模型恢复"));
    form.OlinesSet = TOLinesSet{TOLines(), ProjectObject(QStringLiteral("<b>x</b>"), QString())};
    form.RestoreDisplay();
    form.resize(800, 600);
    form.ActiveOlines = form.OlinesSet[1];
    form.ChangeAcitveOlines();
    EXPECT_EQ(form.StatusName->text(), QStringLiteral("<b>x</b>"));
    EXPECT_TRUE(QFile::exists(form.BriefFile()));
    EXPECT_TRUE(form.LastBrief.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_FALSE(form.LastBrief.contains(QStringLiteral("<%")));
    EXPECT_FALSE(form.LastBrief.contains(QStringLiteral("%tdbgColor%")));
    EXPECT_FALSE(form.LastBrief.contains(QStringLiteral("<%FinishList%>")));
    EXPECT_TRUE(form.LastBrief.contains(QStringLiteral("123456")));
    EXPECT_TRUE(form.LastBrief.contains(QStringLiteral("<td align=\"left\">  </td>")));
    EXPECT_TRUE(form.LastBrief.contains(QStringLiteral("max-width: 1050px")));
    EXPECT_TRUE(form.WebBrowser1->toPlainText().contains(QStringLiteral("<b>x</b>")));
    EXPECT_TRUE(form.WebBrowser1->toPlainText().contains(QStringLiteral("基础")));

    // An object without attachments or plan rows: empty tables, no macro
    // text of the template in the brief.
    TOLines bare = ProjectObject(QStringLiteral("新工程"), QString());
    {
        TBaseDudOzalore e;
        e.LoadFromOlines(bare, false);
        e.GetMsgPack()->ForcePath(QStringLiteral("FileList")) = TMsgNode::NewArray();
        const TDudOzaGridData none = Grid({}, 5);
        e.GetMsgPack()->SaveGrid(QStringLiteral("{F1181EF4-4640-4866-967B-796B3173E2E5}"), &none);
        bare = e.SaveToOlines();
    }
    form.OlinesSet = TOLinesSet{TOLines(), bare};
    form.ActiveOlines = form.OlinesSet[1];
    form.ChangeAcitveOlines();
    for (const char* raw : {"<%", "%>", "%Id%", "%FileName%", "%ProcName%"})
        EXPECT_FALSE(form.LastBrief.contains(QString::fromLatin1(raw))) << raw;
    EXPECT_FALSE(form.WebBrowser1->toPlainText().contains(QStringLiteral("%FileDescribe%")));
    form.OlinesSet = TOLinesSet{TOLines(), ProjectObject(QStringLiteral("<b>x</b>"), QString())};
    form.ActiveOlines = form.OlinesSet[1];

    // Coloured at a cut-off inside the plan: the outline gets a mark in the
    // build colour; restoring shows the objects as they are.
    form.DateTimePicker1->setDateTime(QDateTime(QDate(2016, 5, 11), QTime(0, 0)));
    form.ColourByProgress();
    const TJwDrawObject shown = form.JwDraw1->Objects().ObjectList().value(0);
    bool marked = false;
    for (const TLine& l : shown.Data)
        marked = marked || (GetDouble(l.lineStr, QStringLiteral("LineType=")) == 2 && l.LineColor == form.BuildColor);
    EXPECT_TRUE(marked);
    form.RestoreDisplay();
    EXPECT_EQ(form.JwDraw1->Objects().ObjectList().value(0).Data.size(), form.OlinesSet[1].size() - 1 + 1);
}

TEST_F(BrenlowView, TheObjectsOpenFittedToTheShownDrawing)
{
    TfrmBrenlow form;
    form.FormInitialize();
    form.OlinesSet = TOLinesSet{TOLines(), ProjectObject(QStringLiteral("工程"), QString())};
    form.RestoreDisplay();
    form.resize(800, 600);
    form.show();
    QApplication::processEvents();
    const QRect drawn = DrawnExtent(form.JwDraw1->GetCanvas());
    EXPECT_TRUE(FillsPicture(drawn, form.JwDraw1->size(), 0))
        << "drawn " << drawn.width() << "x" << drawn.height() << " in " << form.JwDraw1->width() << "x"
        << form.JwDraw1->height();
}

// On a project without project objects the progress buttons say why they
// draw nothing; with one they draw it without a word.
TEST_F(BrenlowView, ProgressButtonsSayWhenTheProjectHoldsNoObjects)
{
    TfrmBrenlow form;
    form.FormInitialize();
    form.PageControl1->setCurrentWidget(form.btnRestore->parentWidget());
    for (QPushButton* b : {form.btnStart, form.btnRestore}) {
        MessageRecorder::current()->clear();
        b->click();
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("没有工程信息对象")))
            << b->text().toStdString();
    }
    form.OlinesSet = TOLinesSet{TOLines(), ProjectObject(QStringLiteral("甲"), QString())};
    for (QPushButton* b : {form.btnStart, form.btnRestore}) {
        MessageRecorder::current()->clear();
        form.JwDraw1->ObjectsManger()->Clear();
        b->click();
        EXPECT_TRUE(MessageRecorder::current()->lastText().isEmpty()) << b->text().toStdString();
        EXPECT_EQ(form.JwDraw1->Objects().ObjectList().size(), 1) << b->text().toStdString();
    }
}

TEST_F(BrenlowView, MissingTemplateStopsTheStart)
{
    QFile::remove(app.filePath(QStringLiteral("报表模板/项目信息简报模板.html")));
    TfrmBrenlow form;
    EXPECT_THROW(form.FormInitialize(), TarvolaError);
}

// Moving the mouse over the drawing shows the world position under it.
TEST_F(BrenlowView, MouseMoveShowsTheWorldPosition)
{
    TfrmBrenlow form;
    form.FormInitialize();
    form.OlinesSet = TOLinesSet{TOLines(), ProjectObject(QStringLiteral("甲"), QString())};
    form.RestoreDisplay();
    form.setWindowState(Qt::WindowNoState);
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.JwDraw1->ZoomAll();
    const auto axis = form.JwDraw1->Axis();
    const double pixel = axis->GetUserLength(1.0);
    for (const TUserDefPoint point : {TUserDefPoint(5, 2), TUserDefPoint(2.5, 1)}) {
        QTest::mouseMove(form.JwDraw1, axis->GetViewerIntPoint(point));
        const QStringList xy = form.StatusPos->text().split(QStringLiteral(" ,  "));
        ASSERT_EQ(xy.size(), 2) << form.StatusPos->text().toStdString();
        EXPECT_EQ(xy[0].section('.', 1).size(), 3);
        EXPECT_NEAR(xy[0].toDouble(), point.X, pixel) << "at " << point.X << ", " << point.Y;
        EXPECT_NEAR(xy[1].toDouble(), point.Y, pixel);
    }
}
