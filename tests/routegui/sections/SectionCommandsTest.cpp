#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainUnit.h"

#include "sections/CrossSectionP.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

namespace {

// The main window on a new project with the ribbon commands registered.
class SectionCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
    }
    void TearDown() override
    {
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    static TOLines Outline(double x, int kind)
    {
        TOLines o{TLine()};
        for (const auto& [a, b] : {std::pair<TUserDefPoint, TUserDefPoint>{{x, 0}, {x + 10, 0}},
                                   {{x + 10, 0}, {x + 10, 5}},
                                   {{x + 10, 5}, {x, 5}},
                                   {{x, 5}, {x, 0}}}) {
            TLine l = GetLineFromTwoPoint(a, b);
            l.LineGroupUseType = kind;
            o.append(l);
        }
        return o;
    }

    TProjectManager pm;
    TMainForm form{pm};
};

} // namespace

TEST_F(SectionCommands, SelectedOutlinesBecomeSectionsUnlessTheUserDeclines)
{
    ExecuteRibbonCommand(96);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有选中的对象，转换操作失败，请选择对象！"));

    AppendOlinesToMylines(Outline(0, 0));
    AppendOlinesToMylines(Outline(20, 3));
    AppendOlinesToMylines(Outline(40, 3));
    for (int g = 1; g <= 3; ++g)
        SelectMylinesGroup(GetMylinesOlinesSet()[g][1].LineGroupXh);
    MessageRecorder::current()->clear();
    MessageRecorder::current()->queueAnswer(IDCANCEL); // the first rectangle stays
    MessageRecorder::current()->queueAnswer(IDOK);
    ExecuteRibbonCommand(97);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 2);
    EXPECT_EQ(MessageRecorder::current()->entries()[0].text, QStringLiteral("选择的对象是：矩形,要继续吗"));

    int sections = 0, rectangles = 0;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i) {
        if (page[i][1].LineGroupUseType == kCrossSectionKind) {
            ++sections;
            TCrossSection s;
            s.SetDataOLines(page[i]);
            EXPECT_TRUE(s.GetIsMode());
            EXPECT_NEAR(s.GetBasePt().Y, 5, 1e-9);
        }
        rectangles += page[i][1].LineGroupUseType == 3;
    }
    EXPECT_EQ(sections, 2);
    EXPECT_EQ(rectangles, 1);
}

// 单一横断面 on a section drawn at true size: the label is scaled to the
// section, not 17 drawing units on a page still at one unit a pixel, and its
// chainage reads as the route tables write it.
TEST_F(SectionCommands, SingleSectionLabelFitsTheSection)
{
    TOLines outline{TLine()};
    for (const auto& [a, b] : {std::pair<TUserDefPoint, TUserDefPoint>{{-13, 0}, {13, 0}},
                               {{13, 0}, {13, -1.5}},
                               {{13, -1.5}, {-13, -1.5}},
                               {{-13, -1.5}, {-13, 0}}})
        outline.append(GetLineFromTwoPoint(a, b));
    AppendOlinesToMylines(outline);
    SelectMylinesGroup(GetMylinesOlinesSet()[1][1].LineGroupXh);
    ExecuteRibbonCommand(96);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    ASSERT_EQ(page[1][1].LineGroupUseType, kCrossSectionKind);
    const double textH = GetDouble(page[1][1].lineStr, QStringLiteral("TextH="), 0);
    EXPECT_GT(textH, 0);
    EXPECT_LE(textH, 26.0 / 20 + 1e-9);

    const struct
    {
        const char* k;
        const char* text;
    } cases[] = {
        {"0.00", "K0+000.000"}, {"12045.6", "K12+045.600"}, {"999.9996", "K1+000.000"}, {"1500", "K1+500.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(SectionChainageText(QString::fromUtf8(c.k)), QString::fromUtf8(c.text)) << c.k;
}
