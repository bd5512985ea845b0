// The 3D point editor opened by a double click: the point list, the one-point
// edit, and the blast-hole page.
#include "commands/SurveyCommands.h"
#include "mainwindow/ControlStakeFm.h"
#include "mainwindow/MainUnit.h"

#include "stakes/ControlStakeP.h"

#include "forms/MemoFrame.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

TOLinesSet OfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}

class PointEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TControlStakeFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++opened;
            if (fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetSurveyFormRunner(m_old);
        ClearMylinesStore();
    }
    void Open(int kind)
    {
        TOLines o = OfKind(kind).value(1);
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TControlStakeFm&)> drive;
    int opened = 0;

private:
    TSurveyFormRunner m_old;
};

QStringList Tabs(const TControlStakeFm& fm)
{
    QStringList l;
    for (int i = 0; i < fm.PageControl->count(); ++i)
        l << fm.PageControl->tabText(i);
    return l;
}

} // namespace

TEST_F(PointEditor, ListReplacesThePointsAndABadLineChangesNothing)
{
    AppendOlinesToMylines(CreateControlPointOlines({10, 20}, QStringLiteral("A"), 5, 1, true));
    AppendOlinesToMylines(CreateControlPointOlines({30, 40}, QString(), 6, 1, false));
    drive = [&](TControlStakeFm& fm) {
        EXPECT_EQ(Tabs(fm), (QStringList{QStringLiteral("单个坐标点"), QStringLiteral("三维坐标点组")}));
        EXPECT_EQ(fm.NEdit->text(), QStringLiteral("20"));
        EXPECT_EQ(fm.EEdit->text(), QStringLiteral("10"));
        EXPECT_TRUE(fm.ShowNameCheck->isChecked());
        EXPECT_EQ(fm.Memo->Lines(), (QStringList{"A,20,10,5", "P2,40,30,6"}));
        fm.Memo->SetLines({QStringLiteral("A,20,10,5"), QStringLiteral("B,x,1")});
        EXPECT_FALSE(fm.CreateClick());
        EXPECT_EQ(OfKind(kControlPointKind).size(), 3);
        fm.Memo->SetLines({QStringLiteral("A,20,10,5"), QStringLiteral("B,41,31,7"), QStringLiteral("C,1,2")});
        EXPECT_TRUE(fm.CreateClick());
    };
    Open(kControlPointKind);
    const TOLinesSet pts = OfKind(kControlPointKind);
    ASSERT_EQ(pts.size(), 4);
    EXPECT_EQ(GetLineAngleBracketText(pts[3][1]), QStringLiteral("C"));
    EXPECT_EQ(GetLineValue(pts[3][1], QStringLiteral("PointType=")), 1);

    // Clearing the list asks first; Cancel keeps every point.
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    drive = [&](TControlStakeFm& fm) { EXPECT_FALSE(fm.ClearClick()); };
    Open(kControlPointKind);
    EXPECT_EQ(OfKind(kControlPointKind).size(), 4);
}

TEST_F(PointEditor, OnePointEditAndBadNumbersLoseNothing)
{
    AppendOlinesToMylines(CreateControlPointOlines({10, 20}, QStringLiteral("A"), 5, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({30, 40}, QStringLiteral("B"), 6, 0, true));
    drive = [&](TControlStakeFm& fm) {
        fm.NEdit->setText(QStringLiteral("north"));
        EXPECT_FALSE(fm.ModifyClick());
        EXPECT_EQ(OfKind(kControlPointKind).size(), 3);
        fm.NEdit->setText(QStringLiteral("21"));
        fm.NameEdit->setText(QStringLiteral("A1"));
        fm.ShowNameCheck->setChecked(false);
        EXPECT_TRUE(fm.ModifyClick());
    };
    Open(kControlPointKind);
    const TOLinesSet pts = OfKind(kControlPointKind);
    ASSERT_EQ(pts.size(), 3);
    EXPECT_EQ(GetLineAngleBracketText(pts[1][1]), QStringLiteral("A1"));
    EXPECT_NEAR(pts[1][1].po.Y, 21, 1e-12);
    EXPECT_EQ(GetLineValue(pts[2][1], QStringLiteral("ShowName=")), 0);
}

TEST_F(PointEditor, BlastHolePageLaysOutARow)
{
    AppendOlinesToMylines(CreateBlastHoleOlines({0, 0}, 0.1));
    drive = [&](TControlStakeFm& fm) {
        EXPECT_TRUE(fm.IsBlastHoleMode());
        EXPECT_EQ(Tabs(fm), QStringList{QStringLiteral("隧道炮眼")});
        fm.RowCount->setValue(4);
        EXPECT_TRUE(fm.RowClick(true));
    };
    Open(kBlastHoleKind);
    const TOLinesSet holes = OfKind(kBlastHoleKind);
    ASSERT_EQ(holes.size(), 6);
    EXPECT_NEAR(BlastHoleCentre(holes[5]).Y, 2, 1e-12);
    // Spacing 0 on the contour layout is refused with a message; nothing changes.
    drive = [&](TControlStakeFm& fm) {
        fm.ContourSpacing->setText(QStringLiteral("0"));
        EXPECT_FALSE(fm.ContourClick());
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral(" "));
    };
    Open(kBlastHoleKind);
    EXPECT_EQ(OfKind(kBlastHoleKind).size(), 6);
}
