// The project-progress plug-in: its page protocol, the process and
// progress grid arithmetic, the summary it writes on save, the property
// page and the two group pages, on explorer objects held in memory.
#include "DastrelP.h"
#include "DudOzaDates.h"
#include "FuncBatchEntry.h"
#include "FuncProcessPlan.h"
#include "PptyFrm.h"

#include "explorer/DudOzaMsgPack.h"
#include "explorer/InformationExploreP.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "DudOzaFixtures.h"

namespace {

const QByteArray kConfig = R"(<DudOzalore-config>
  <ObjectType Name="工程信息" PluginId="Dastrel" IsHasGrid="true">
    <GridGroup Name="工程进度">
      <GridOption Id="{F1181EF4-4640-4866-967B-796B3173E2E5}" Name="工序计划" Cols="序号,工序名称,计划开始,计划工期(天),计划结束" Rows="1"/>
      <GridOption Id="{AC95CB54-B8DD-4800-A153-7ED110EB6E50}" Name="施工进度" Cols="工序名称,计划开始,计划结束,实际开始,实际结束,实际工期(天),状态" Rows=""/>
    </GridGroup>
  </ObjectType>
</DudOzalore-config>)";

TOLines Box(double x, double y, double w, double h)
{
    return {TLine(), Seg(x, y, x + w, y), Seg(x + w, y, x + w, y + h), Seg(x + w, y + h, x, y + h),
            Seg(x, y + h, x, y)};
}

TOLines ProjectObject(double x, const QString& name)
{
    TOLines o = Box(x, 0, 10, 4);
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
    Parse(o[1].lineStr, QStringLiteral("ObjectTypeName="), QStringLiteral("工程信息"));
    Parse(o[1].lineStr, QStringLiteral("Name="), name);
    o[1].LineGroupUseType = kLineTypeObjectKind;
    return o;
}

class DastrelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DudOzaObjectTypeList().LoadFromXmlText(kConfig);
        RegisterServiceObjects(QStringLiteral("/Services/DudOzalore/Plugins"), {plugin});
        MessageRecorder::current()->clear();
    }
    void TearDown() override
    {
        UnregisterServiceNames(QStringLiteral("/Services/DudOzalore/Plugins"), {QStringLiteral("Dastrel")});
        DudOzaPageHooks() = TDudOzaPageHooks();
        DudOzaObjectTypeList().Clear();
    }
    // An engine bound to the plug-in, holding the object with the grids.
    void Load(TBaseDudOzalore& engine, const TOLines& o, const TDudOzaGridData* plan = nullptr,
              const TDudOzaGridData* progress = nullptr)
    {
        ASSERT_TRUE(engine.LoadFromOlines(o, true));
        if (plan)
            engine.GetMsgPack()->SaveGrid(kProcessGridId, plan);
        if (progress)
            engine.GetMsgPack()->SaveGrid(kProgressGridId, progress);
    }
    QString Key(const TBaseDudOzalore& e, const char* key) const
    {
        return GetString(e.PropertyStr, QString::fromLatin1(key));
    }
    std::shared_ptr<TDastrel> plugin = std::make_shared<TDastrel>();
};

// A page that counts its saves.
struct CountingPage : QWidget, TDudOzaPluginForm
{
    explicit CountingPage(QString caption, QStringList* log) : caption(std::move(caption)), log(log) {}
    QWidget* Widget() override { return this; }
    QString Caption() const override { return caption; }
    void FormSave() override { *log << caption; }
    QString caption;
    QStringList* log;
};

struct TwoPagePlugin : TDudOzaPlugin
{
    bool onlySecond = false;
    QStringList log;
    QString GetPulginName() override { return QStringLiteral("两页"); }
    int GetFunPagesCount() override { return 2; }
    TDudOzaPulginFormClass GetFormClass(TDudOzaPulginFormType t, int id) override
    {
        if (t == iefProperty)
            return [this] { return new CountingPage(QStringLiteral("属性"), &log); };
        if (t == iefFun && (id == 1 || (id == 0 && !onlySecond)))
            return [this, id] { return new CountingPage(QStringLiteral("页%1").arg(id), &log); };
        return {};
    }
};

} // namespace

// ---- protocol ------------------------------------------------------------------

TEST(DudOzaPlugin, FunctionPagesFollowTheirClassesAndSaveRunsOncePerPage)
{
    TwoPagePlugin p;
    p.Save();
    EXPECT_TRUE(p.log.isEmpty());
    TDudOzaPluginForm* prop = p.CreatePropertyForm();
    const QList<TDudOzaPluginForm*> pages = p.CreateFunForms();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0]->Caption(), QStringLiteral("页0"));
    EXPECT_EQ(pages[1]->Caption(), QStringLiteral("页1"));
    EXPECT_EQ(prop->ParentPlugin, &p);
    EXPECT_EQ(p.CreateConvertForm(), nullptr);
    p.Save();
    EXPECT_EQ(p.log, (QStringList{QStringLiteral("属性"), QStringLiteral("页0"), QStringLiteral("页1")}));
    p.DestroyAllForm();
    EXPECT_EQ(p.PageCount(), 0);

    TwoPagePlugin only;
    only.onlySecond = true;
    const QList<TDudOzaPluginForm*> one = only.CreateFunForms();
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0]->Caption(), QStringLiteral("页1"));
}

TEST_F(DastrelTest, TwoExplorersBindTheSharedPluginInTurn)
{
    EXPECT_EQ(GetServiceByPathAndIID<IDudOzaPlugin>(QStringLiteral("/Services/DudOzalore/Plugins/Dastrel")).get(),
              static_cast<IDudOzaPlugin*>(plugin.get()));
    TBaseDudOzalore a, b;
    Load(a, ProjectObject(0, QStringLiteral("甲")));
    EXPECT_EQ(plugin->GetParent(), &a);
    Load(b, ProjectObject(20, QStringLiteral("乙")));
    EXPECT_EQ(plugin->GetParent(), &b);
    EXPECT_EQ(a.Plugin(), b.Plugin());
    EXPECT_EQ(plugin->GetPulginName(), QStringLiteral("工程对象"));
}

// ---- grid arithmetic -------------------------------------------------------------

TEST(DastrelGrids, EditsKeepDatesAndDurationsInStep)
{
    TDudOzaGridData plan = Grid({{"1", "基础", "2016/05/01", "10", ""}}, 5);
    ProcessGridEditDone(&plan, 3, 1);
    EXPECT_EQ(plan.Cell(4, 1), QStringLiteral("2016/05/11"));
    plan.SetCell(4, 1, QStringLiteral("2016/04/28"));
    ProcessGridEditDone(&plan, 4, 1);
    EXPECT_EQ(plan.Cell(3, 1), QStringLiteral("-3"));
    plan.SetCell(3, 1, QStringLiteral("x"));
    ProcessGridEditDone(&plan, 3, 1);
    EXPECT_EQ(plan.Cell(4, 1), QStringLiteral("2016/04/28"));

    TDudOzaGridData progress = Grid({{"基础", "", "", "2016/05/02 08:30:00", "", "4", ""}}, 7);
    ProgressGridEditDone(&progress, 5, 1);
    EXPECT_EQ(progress.Cell(4, 1), QStringLiteral("2016/05/06"));
    ProgressGridEditDone(&progress, 4, 1);
    EXPECT_EQ(progress.Cell(5, 1), QStringLiteral("3")); // 08:30 to midnight four days on
}

TEST(DastrelGrids, ConsecutiveProcessesStopAtTheFirstRowWithoutDuration)
{
    TDudOzaGridData g = Grid({{"1", "a", "2016/01/01", "1", ""},
                              {"2", "b", "2016/03/01", "", ""},
                              {"3", "c", "2016/05/01", "2", ""},
                              {"4", "d", "", "5", ""},
                              {"5", "e", "2017/01/01", "", "keep"}},
                             5);
    ChainProcesses(&g, 3);
    EXPECT_EQ(g.Cell(4, 3), QStringLiteral("2016/05/03"));
    EXPECT_EQ(g.Cell(2, 4), QStringLiteral("2016/05/04"));
    EXPECT_EQ(g.Cell(4, 4), QStringLiteral("2016/05/09"));
    EXPECT_EQ(g.Cell(2, 5), QStringLiteral("2017/01/01"));
    EXPECT_EQ(g.Cell(4, 5), QStringLiteral("keep"));
    EXPECT_EQ(g.Cell(4, 1), QString());
}

TEST_F(DastrelTest, PopupItemAndEditHandlerOnlyOnTheWindowsProcessGrid)
{
    TDudOzaGridData window;
    window.SetTag(kLineTypeObjectKind);
    EXPECT_EQ(plugin->GetGridPopupMenuItems(kProcessGridId, &window),
              (QStringList{QStringLiteral("连续工序"), QStringLiteral("-")}));
    EXPECT_TRUE(plugin->GetGridPopupMenuItems(kProgressGridId, &window).isEmpty());
    TDudOzaGridData hidden;
    EXPECT_TRUE(plugin->GetGridPopupMenuItems(kProcessGridId, &hidden).isEmpty());
}

// ---- the summary ------------------------------------------------------------------

TEST_F(DastrelTest, StatesFromTheProgressRows)
{
    struct Case
    {
        QStringList states;
        int state;
    };
    const Case cases[] = {
        {{"施工中", "停工中"}, 2},
        {{"已完工", "已完工"}, 3},
        {{}, 0},
        {{"施工中", "未开工"}, 1},
        // Partly finished, the rest not started: under way, not "not started".
        {{"已完工", ""}, 1},
        {{"其他"}, 0},
    };
    for (const Case& c : cases) {
        QList<QStringList> rows;
        for (const QString& s : c.states)
            rows << QStringList{"p", "", "", "", "", "", s};
        const TDudOzaGridData progress = Grid(rows, 7);
        TBaseDudOzalore e;
        Load(e, ProjectObject(0, QStringLiteral("x")), nullptr, &progress);
        plugin->Save();
        EXPECT_EQ(Key(e, "CurState="), QString::number(c.state)) << c.states.join(',').toStdString();
        EXPECT_EQ(Key(e, "ProcessCount="), QString::number(c.states.size()));
        const TMsgNode* node = e.GetMsgPack()->ItemByName(QStringLiteral("Process"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->IntByName(QStringLiteral("CurState")), c.state);
    }
}

TEST_F(DastrelTest, SummaryKeysListsAndMarks)
{
    const TDudOzaGridData plan =
        Grid({{"1", "基础", "2016/05/01", "10", "2016/05/11"}, {"2", "墩身", "2016/05/12", "5", "2016/05/17"}}, 5);
    const TDudOzaGridData progress =
        Grid({{"基础", "", "", "", "", "", "施工中"}, {"墩身", "", "", "", "", "", ""}}, 7);
    TBaseDudOzalore e;
    TOLines o = ProjectObject(0, QStringLiteral("一号墩"));
    Parse(o[1].lineStr, QStringLiteral("ProjectPriority="), QStringLiteral("1"));
    Load(e, o, &plan, &progress);
    plugin->Save();
    EXPECT_DOUBLE_EQ(GetDouble(e.PropertyStr, QStringLiteral("PlanStartTime=")), Date("2016/05/01"));
    EXPECT_DOUBLE_EQ(GetDouble(e.PropertyStr, QStringLiteral("PlanEndTime=")), Date("2016/05/17"));
    EXPECT_EQ(Key(e, "NoStartProcessCount="), QStringLiteral("1"));
    EXPECT_EQ(Key(e, "BuildProcessCount="), QStringLiteral("1"));
    EXPECT_EQ(Key(e, "Mark.1.Flag="), QStringLiteral("1"));
    EXPECT_EQ(Key(e, "Mark.1.FlagPosition="), QStringLiteral("2"));
    EXPECT_EQ(Key(e, "Mark.1.FlagColor="), QStringLiteral("16711680"));
    EXPECT_EQ(Key(e, "Mark.2.Flag="), QStringLiteral("1"));
    EXPECT_EQ(Key(e, "Mark.2.FlagPosition="), QStringLiteral("1"));
    EXPECT_EQ(Key(e, "Mark.2.FlagColor="), QStringLiteral("255"));
    const TMsgNode* node = e.GetMsgPack()->ItemByName(QStringLiteral("Process"));
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->ArrayByName(QStringLiteral("List")), nullptr);
    EXPECT_EQ(node->ArrayByName(QStringLiteral("List"))->at(1).Str, QStringLiteral("墩身"));
    ASSERT_NE(node->ArrayByName(QStringLiteral("NoStartList")), nullptr);
    EXPECT_EQ(node->ArrayByName(QStringLiteral("NoStartList"))->at(0).Int, 1);
    EXPECT_EQ(node->ArrayByName(QStringLiteral("StopList")), nullptr);
    // The empty state cell was filled in.
    TDudOzaGridData stored;
    e.GetMsgPack()->RestoreGrid(kProgressGridId, &stored, nullptr);
    EXPECT_EQ(stored.Cell(6, 2), QStringLiteral("未开工"));
}

TEST_F(DastrelTest, UnreadablePlanEndIsReportedAndLeftOut)
{
    const TDudOzaGridData plan =
        Grid({{"1", "基础", "2016/05/01", "10", "2016/05/11"}, {"2", "墩身", "2016/05/12", "5", "五月底"}}, 5);
    TBaseDudOzalore e;
    Load(e, ProjectObject(0, QStringLiteral("x")), &plan);
    plugin->Save();
    EXPECT_DOUBLE_EQ(GetDouble(e.PropertyStr, QStringLiteral("PlanEndTime=")), Date("2016/05/11"));
    EXPECT_EQ(plugin->LastBadPlanRows, QList<int>{2});
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("第2行")));

    // No plan rows at all: the extreme dates, as before.
    TBaseDudOzalore empty;
    Load(empty, ProjectObject(0, QStringLiteral("y")), nullptr);
    plugin->Save();
    EXPECT_DOUBLE_EQ(GetDouble(empty.PropertyStr, QStringLiteral("PlanStartTime=")), kMaxDateTime);
}

TEST_F(DastrelTest, FinishedObjectIsFilledEvenWithAStoredZeroSpacing)
{
    const TDudOzaGridData progress = Grid({{"a", "", "", "", "", "", "已完工"}}, 7);
    TBaseDudOzalore e;
    TOLines o = ProjectObject(0, QStringLiteral("x"));
    Parse(o[1].lineStr, QStringLiteral("SpilteDis="), QStringLiteral("0"));
    Load(e, o, nullptr, &progress);
    EXPECT_NO_THROW(plugin->Save());
    EXPECT_EQ(Key(e, "CurState="), QStringLiteral("3"));
    EXPECT_GT(e.MarkOlines.size(), 1);
    EXPECT_EQ(e.MarkOlines[1].LineColor, 7504122);
}

TEST(DastrelKeys, SplitDistanceReadsUnderBothSpellings)
{
    QString p;
    EXPECT_DOUBLE_EQ(ReadSplitDis(p), 1);
    Parse(p, QStringLiteral("SpliteDis="), QStringLiteral("0.5"));
    EXPECT_DOUBLE_EQ(ReadSplitDis(p), 0.5);
    Parse(p, QStringLiteral("SpilteDis="), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(ReadSplitDis(p), 2);
    Parse(p, QStringLiteral("SpilteDis="), QStringLiteral("abc"));
    EXPECT_DOUBLE_EQ(ReadSplitDis(p), 0.5);
}

TEST_F(DastrelTest, SavingThePlanBringsTheProgressGridInLine)
{
    const TDudOzaGridData plan = Grid({{"1", "基础", "2016/05/01", "10", "2016/05/11"}}, 5);
    TDudOzaGridData progress = Grid({{"旧", "2000/01/01", "", "", "", "", ""}}, 7);
    TBaseDudOzalore e;
    Load(e, ProjectObject(0, QStringLiteral("x")), nullptr, &progress);
    TDudOzaGridData shown = plan;
    e.SaveGrid(kProcessGridId, &shown);
    TDudOzaGridData stored;
    e.GetMsgPack()->RestoreGrid(kProgressGridId, &stored, nullptr);
    EXPECT_EQ(stored.Cell(0, 1), QStringLiteral("基础"));
    EXPECT_EQ(stored.Cell(1, 1), QStringLiteral("2000/01/01")); // kept
    EXPECT_EQ(stored.Cell(2, 1), QStringLiteral("2016/05/11"));
}

// ---- pages ----------------------------------------------------------------------

TEST_F(DastrelTest, PropertyPageRefusesABadSpacingBeforeWritingAnything)
{
    TBaseDudOzalore e;
    TOLines o = ProjectObject(0, QStringLiteral("旧名"));
    Parse(o[1].lineStr, QStringLiteral("SpliteDis="), QStringLiteral("3"));
    Load(e, o);
    auto* page = static_cast<TfrmPrjProperty*>(plugin->CreatePropertyForm());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->edtSpilteDis->text(), QStringLiteral("3.00"));
    EXPECT_EQ(page->edtK->text(), QStringLiteral("0"));
    EXPECT_EQ(page->ComboBox1->currentIndex(), 1);
    page->edtName->setText(QStringLiteral("新名"));
    page->edtSpilteDis->setText(QStringLiteral("abc"));
    EXPECT_THROW(page->FormSave(), TarvolaError);
    EXPECT_EQ(Key(e, "Name="), QStringLiteral("旧名"));
    // Typed 0 is refused in the field and the last good value comes back.
    page->edtSpilteDis->setText(QStringLiteral("0"));
    emit page->edtSpilteDis->editingFinished();
    EXPECT_EQ(page->edtSpilteDis->text(), QStringLiteral("3.00"));
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("0.001")));
    page->CheckBox1->setChecked(true);
    page->SynEdit2->setPlainText(QStringLiteral("简介"));
    page->FormSave();
    EXPECT_EQ(Key(e, "Name="), QStringLiteral("新名"));
    EXPECT_EQ(Key(e, "ProjectPriority="), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(GetDouble(e.PropertyStr, QStringLiteral("SpliteDis=")), 3);
    EXPECT_EQ(e.GetMsgPack()->ItemByName(QStringLiteral("Property"))->StrByName(QStringLiteral("Describe")),
              QStringLiteral("简介"));
    plugin->DestroyAllForm();
}

namespace {
// A page of three objects in a frame, the middle one the current object.
struct GroupPage
{
    TOLinesSet page{TOLines()};
    QList<QPair<TLine, TOLines>> replaced;
    GroupPage()
    {
        TOLines frame = Box(-5, -5, 100, 20);
        frame[1].LineGroupUseType = kRectangleKind;
        page << frame << ProjectObject(60, QStringLiteral("a")) << ProjectObject(0, QStringLiteral("B"))
             << ProjectObject(30, QStringLiteral("c"));
        DudOzaPageHooks().ActivePageObjects = [this] { return page; };
        DudOzaPageHooks().ReplaceObject = [this](const TLine& l, const TOLines& o) { replaced.append({l, o}); };
    }
};
} // namespace

TEST_F(DastrelTest, PlanningThreeObjectsLeftToRight)
{
    GroupPage g;
    const TDudOzaGridData plan =
        Grid({{"1", "基础", "2016/01/01", "4", "2016/01/05"}, {"2", "墩身", "2016/01/06", "5", "2016/01/11"}}, 5);
    TBaseDudOzalore e;
    Load(e, g.page[4], &plan);
    const QList<TDudOzaPluginForm*> pages = plugin->CreateFunForms();
    ASSERT_EQ(pages.size(), 2);
    auto* p = static_cast<TfrmFuncPlan*>(pages[0]);
    ASSERT_EQ(p->ObjectList.size(), 3u);
    EXPECT_EQ(p->ListBox1->item(0)->text(), QStringLiteral("0-B-"));
    EXPECT_EQ(p->SelfId, 1);
    // The current object's plan, typed on the page, is the template.
    CopyGrid(plan, *p->PageGrid());
    p->DateTimePicker1->setDateTime(QDateTime(QDate(2016, 5, 1), QTime(0, 0)));
    p->SpinEdit1->setValue(2);
    p->PlanAll();
    const QStringList starts{"2016/05/01", "2016/05/13", "2016/05/25"};
    for (int i = 0; i < 3; ++i) {
        TDudOzaGridData got;
        p->ObjectList[size_t(i)].DudOza->GetMsgPack()->RestoreGrid(kProcessGridId, &got, nullptr);
        EXPECT_EQ(got.Cell(2, 1), starts[i]) << i;
        EXPECT_EQ(got.Cell(3, 2), QStringLiteral("5"));
    }
    // Saving writes the two others onto the page; the window's own object
    // keeps its plan for the window to save.
    p->SaveAll();
    EXPECT_EQ(g.replaced.size(), 2);
    TDudOzaGridData own;
    e.GetMsgPack()->RestoreGrid(kProcessGridId, &own, nullptr);
    EXPECT_EQ(own.Cell(2, 1), QStringLiteral("2016/05/13"));
    for (const auto& r : g.replaced)
        EXPECT_GT(GetDouble(r.second[1].lineStr, QStringLiteral("PlanStartTime=")), Date("2016/05/01") - 1);
    plugin->DestroyAllForm();
}

TEST_F(DastrelTest, BatchPageSortsByCharacterCodeAndFilters)
{
    GroupPage g;
    TBaseDudOzalore e;
    Load(e, g.page[4]);
    const QList<TDudOzaPluginForm*> pages = plugin->CreateFunForms();
    auto* b = static_cast<TfrmBatchEntry*>(pages[1]);
    ASSERT_EQ(b->ObjectList.size(), 3u);
    b->Sort();
    EXPECT_EQ(b->ListBox1->item(0)->text(), QStringLiteral("B"));
    EXPECT_EQ(b->ListBox1->item(1)->text(), QStringLiteral("a"));
    b->ComboBox1->setCurrentIndex(1);
    b->Sort();
    EXPECT_EQ(b->ListBox1->item(0)->text(), QStringLiteral("c"));
    b->Edit1->setText(QStringLiteral("[ac]"));
    MessageRecorder::current()->queueAnswer(IDYES);
    EXPECT_TRUE(b->Filter());
    EXPECT_EQ(b->ObjectList.size(), 2u);
    b->Edit1->setText(QStringLiteral("("));
    EXPECT_FALSE(b->Filter(false));
    EXPECT_TRUE(b->ObjectList.empty());
    plugin->DestroyAllForm();
}
