// Command 108 "梁体模板" run through the command table: one selected drawn
// girder profile becomes a template in place, several are refused, and with
// nothing selected the reference project's template follows the mouse under
// a fresh name.
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"

#include "templates/TieLuLiangTiMoBanP.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TOLines DrawnProfile(double x0)
{
    const auto L = [x0](double x1, double y1, double x2, double y2) {
        return GetLineFromTwoPoint({x0 + x1, y1}, {x0 + x2, y2});
    };
    return {TLine(),        L(0, 1, 0, -4),         L(10, 1, 10, -4),     L(20, 1, 20, -4),
            L(0, 0, 20, 0), L(0, -0.25, 20, -0.25), L(0, -1.7, 20, -1.7), L(0, -2, 20, -2)};
}

class TieLuLiangTiCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        SetAllPagesObjectsSource([](int kind) { return GetMylinesOlinesSetOfUseType(kind); });
        m_host = ObjectDispatchHost();
        TObjectDispatchHost host = m_host;
        host.BeginPlacement = [this](const TOLines& o, const TUserDefPoint& p) {
            placed = o;
            placedAt = p;
        };
        SetObjectDispatchHost(host);
    }
    void TearDown() override
    {
        SetObjectDispatchHost(m_host);
        SetAllPagesObjectsSource({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    void Run108()
    {
        auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
        ASSERT_NE(m, nullptr);
        m->OnCommandExecute(108);
    }
    static void SelectAll()
    {
        for (qsizetype i = 1; i < Mylines().Lines.size(); ++i)
            Mylines().Lines[i].lsSelected = true;
    }
    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    TObjectDispatchHost m_host;
    TOLines placed;
    TUserDefPoint placedAt;
};

} // namespace

TEST_F(TieLuLiangTiCommand, OneSelectedProfileBecomesATemplateInPlace)
{
    EXPECT_EQ(UICommandCaption(108), QStringLiteral("梁体模板"));
    AppendOlinesToMylines(DrawnProfile(0));
    SelectAll();
    Run108();
    const TOLinesSet templates = GetMylinesOlinesSetOfUseType(kBeamBodyTemplateKind);
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2);
    EXPECT_EQ(GetString(templates[1][1].lineStr, QStringLiteral("MBName=")), QStringLiteral("梁体模板1"));
    // The reference section came along as the hidden group.
    const TOLines section = ExtractOlinesByIntValue(templates[1], QStringLiteral("LineType="), 2);
    ASSERT_GT(section.size(), 1);
    EXPECT_TRUE(section[1].lsDeleted);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // A second one is named with the next free number.
    AppendOlinesToMylines(DrawnProfile(50));
    const int group = GetLastOlinesOfMylines()[1].LineGroupXh;
    SelectMylinesGroup(group);
    Run108();
    const TOLinesSet both = GetMylinesOlinesSetOfUseType(kBeamBodyTemplateKind);
    ASSERT_EQ(both.size(), 3);
    EXPECT_EQ(GetString(both[2][1].lineStr, QStringLiteral("MBName=")), QStringLiteral("梁体模板2"));
}

TEST_F(TieLuLiangTiCommand, SeveralSelectedObjectsOrALineThatIsNoProfileAreRefused)
{
    AppendOlinesToMylines(DrawnProfile(0));
    AppendOlinesToMylines(DrawnProfile(50));
    SelectAll();
    Run108();
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text, QStringLiteral("只能选择一个对象，转换操作失败"));
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kBeamBodyTemplateKind).size(), 0);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);

    ClearMylinesStore();
    MessageRecorder::current()->clear();
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({0, 0}, {10, 0})});
    SelectAll();
    Run108();
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text,
              QStringLiteral("不符合主梁纵断面对象规则：至少需要两条铅直的节段端线，转换操作失败"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 2);
    EXPECT_EQ(GetMylinesOlinesSet()[1][1].LineGroupUseType, 0);
}

TEST_F(TieLuLiangTiCommand, WithoutSelectionTheReadyTemplateIsPlacedUnderAFreshName)
{
    // A template of the page already holds the first name.
    AppendOlinesToMylines(DrawnProfile(0));
    SelectAll();
    Run108();
    ASSERT_EQ(GetMylinesOlinesSetOfUseType(kBeamBodyTemplateKind).size(), 2);
    for (qsizetype i = 1; i < Mylines().Lines.size(); ++i)
        Mylines().Lines[i].lsSelected = false;

    DrawContext().X0 = 100;
    DrawContext().Y0 = 40;
    Run108();
    ASSERT_GT(placed.size(), 1);
    EXPECT_EQ(GetString(placed[1].lineStr, QStringLiteral("MBName=")), QStringLiteral("梁体模板2"));
    EXPECT_EQ(placed[1].LineGroupUseType, kBeamBodyTemplateKind);
    const TUserDefPoint corner = GetOlinesTopLeftPoint(placed);
    EXPECT_NEAR(corner.X, 100, 1e-9);
    EXPECT_NEAR(corner.Y, 40, 1e-9);
    EXPECT_NEAR(placedAt.X, 100, 1e-9);
    // Nothing is added to the page until the click.
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kBeamBodyTemplateKind).size(), 2);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}
