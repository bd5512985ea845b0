// The tunnel section dialog started from the ribbon and by a double click.
#include "commands/RibbonRegisterCommand.h"
#include "commands/SurveyCommands.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainUnit.h"
#include "mainwindow/TunelSecFrm.h"

#include "tunnel/TunelSecArgument.h"

#include "forms/JwGridP.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "services/JwExportFuncP.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class TunnelDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TTunelSecFrm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        m_placement = SetPagePlacementHandler([this](const TOLines& o, const TUserDefPoint& p) {
            placed = o;
            placedAt = p;
        });
    }
    void TearDown() override
    {
        SetPagePlacementHandler(m_placement);
        SetSurveyFormRunner(m_old);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    static QStringList Texts(const TJwAdvGrid* g, int col)
    {
        QStringList l;
        for (int r = 1; r < g->rowCount(); ++r)
            l << g->Cell(col, r);
        return l;
    }
    static QStringList Tabs(const TTunelSecFrm& fm)
    {
        QStringList l;
        for (int i = 0; i < fm.PageControl->count(); ++i)
            l << fm.PageControl->tabText(i);
        return l;
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TTunelSecFrm&)> drive;
    int opened = 0;
    TOLines placed;
    TUserDefPoint placedAt;

private:
    TSurveyFormRunner m_old;
    TPagePlacementHandler m_placement;
};

} // namespace

TEST_F(TunnelDialog, ParametricContourFromTheRibbonIsPlacedAndReopensWithItsRows)
{
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.Tag, 201);
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("参数法隧道断面"));
        EXPECT_EQ(Tabs(fm), QStringList{QStringLiteral("参数法隧道断面")});
        EXPECT_EQ(fm.TemplateBox->currentText(), QStringLiteral("直墙拱"));
        EXPECT_EQ(Texts(fm.JwAdvGridRight, 1), (QStringList{"", "0", "-5.48"}));
        // Four rows each; the edited left d of row 4 goes to the right negated.
        fm.TemplateBox->setCurrentText(QStringLiteral("三心圆折仰拱"));
        EXPECT_EQ(fm.LeftCount->value(), 4);
        EXPECT_EQ(fm.JwAdvGridRight->rowCount(), 5);
        fm.JwAdvGridLeft->SetCell(1, 4, QStringLiteral("-8"));
        EXPECT_TRUE(fm.CopySide(true));
        EXPECT_EQ(fm.JwAdvGridRight->Cell(1, 4), QStringLiteral("8"));
        // An asymmetric right side: one row fewer.
        fm.RightCount->setValue(3);
        EXPECT_EQ(fm.JwAdvGridRight->rowCount(), 4);
        EXPECT_TRUE(fm.btnOKClick());
    };
    ExecuteRibbonCommand(100);
    ASSERT_EQ(opened, 1);
    ASSERT_EQ(placed.size(), 4 + 3 + 1);
    EXPECT_EQ(placed[1].LineGroupUseType, kTunelParametricKind);
    EXPECT_TRUE(placed[1].ExtractPoint(0).EqualsTo(placedAt, 1e-9));

    // Placed on the page and opened by a double click: the rows come back on their own sides.
    AppendOlinesToMylines(placed);
    TOLines o = placed;
    drive = [&](TTunelSecFrm& fm) {
        EXPECT_EQ(fm.Tag, 201);
        EXPECT_EQ(fm.LeftCount->value(), 4);
        EXPECT_EQ(fm.RightCount->value(), 3);
        EXPECT_EQ(Texts(fm.JwAdvGridLeft, 1), (QStringList{"", "", "1.4081", "-8"}));
        EXPECT_EQ(Texts(fm.JwAdvGridRight, 3), (QStringList{"10.6", "7.6", "2.5"}));
        EXPECT_EQ(fm.JwAdvGridLeft->Cell(4, 2), QStringLiteral("60:0:0.00"));
        EXPECT_TRUE(fm.BasePt.EqualsTo(placedAt, 1e-9));
        fm.JwAdvGridLeft->SetCell(3, 1, QStringLiteral("11"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    ActiveOlinesForm(o);
    ASSERT_EQ(opened, 2);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 2);
    TTunelArgumentRows l, r;
    ASSERT_TRUE(ParseArgumentJsonText(page[1][1].pageName, l, r));
    EXPECT_EQ(l[0].r, QStringLiteral("11"));
    // The crown stays where it was.
    EXPECT_TRUE(page[1][1].ExtractPoint(0).EqualsTo(placedAt, 1e-9));
}

TEST_F(TunnelDialog, BadAngleIsShownAndNoTruncatedContourIsBuilt)
{
    drive = [&](TTunelSecFrm& fm) {
        fm.JwAdvGridLeft->SetCell(4, 1, QStringLiteral("abc"));
        EXPECT_FALSE(fm.btnOKClick());
        ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
        EXPECT_EQ(MessageRecorder::current()->entries().first().flags, MB_OK | MB_ICONQUESTION);
        // Corrected, the contour is built from every row.
        fm.JwAdvGridLeft->SetCell(4, 1, QStringLiteral("90"));
        EXPECT_TRUE(fm.btnOKClick());
    };
    ExecuteRibbonCommand(99);
    ASSERT_EQ(placed.size(), 3 + 3 + 1);
}

TEST_F(TunnelDialog, CancelPlacesNothing)
{
    drive = [&](TTunelSecFrm& fm) { fm.btnCloseClick(); };
    ExecuteRibbonCommand(100);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(placed.size(), 0);
}
