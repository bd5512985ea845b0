// The 3D point editor opened by a double click: the point list, the one-point
// edit, and the blast-hole page.
#include "formhost/FormRunner.h"
#include "stakes/ControlStakeFm.h"
#include "mainwindow/MainUnit.h"

#include "setout/SettingOutTables.h"
#include "stakes/ControlStakeP.h"

#include "forms/MemoFrame.h"
#include "kernel/AngleText.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/TableProcess.h"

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
        m_old = SetFormRunner([this](QDialog& d) {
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
        SetFormRunner(m_old);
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
    TFormRunner m_old;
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
        EXPECT_EQ(Tabs(fm), (QStringList{QStringLiteral("单个坐标点"), QStringLiteral("三维坐标点组"),
                                         QStringLiteral("极坐标放样计算")}));
        EXPECT_EQ(fm.NEdit->text(), QStringLiteral("20"));
        EXPECT_EQ(fm.EEdit->text(), QStringLiteral("10"));
        EXPECT_TRUE(fm.ShowNameCheck->isChecked());
        EXPECT_EQ(fm.Memo->Lines(), (QStringList{"A,20,10,5", "P2,40,30,6"}));
        fm.Memo->SetLines({QStringLiteral("A,20,10,5"), QStringLiteral("B,x,1")});
        EXPECT_FALSE(fm.CreateClick());
        EXPECT_EQ(OfKind(kControlStakeKind).size(), 3);
        fm.Memo->SetLines({QStringLiteral("A,20,10,5"), QStringLiteral("B,41,31,7"), QStringLiteral("C,1,2")});
        EXPECT_TRUE(fm.CreateClick());
    };
    Open(kControlStakeKind);
    const TOLinesSet pts = OfKind(kControlStakeKind);
    ASSERT_EQ(pts.size(), 4);
    EXPECT_EQ(GetLineAngleBracketText(pts[3][1]), QStringLiteral("C"));
    EXPECT_EQ(GetLineValue(pts[3][1], QStringLiteral("PointType=")), 1);

    // Clearing the list asks first; Cancel keeps every point.
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    drive = [&](TControlStakeFm& fm) { EXPECT_FALSE(fm.ClearClick()); };
    Open(kControlStakeKind);
    EXPECT_EQ(OfKind(kControlStakeKind).size(), 4);
}

TEST_F(PointEditor, OnePointEditAndBadNumbersLoseNothing)
{
    AppendOlinesToMylines(CreateControlPointOlines({10, 20}, QStringLiteral("A"), 5, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({30, 40}, QStringLiteral("B"), 6, 0, true));
    drive = [&](TControlStakeFm& fm) {
        fm.NEdit->setText(QStringLiteral("north"));
        EXPECT_FALSE(fm.ModifyClick());
        EXPECT_EQ(OfKind(kControlStakeKind).size(), 3);
        fm.NEdit->setText(QStringLiteral("21"));
        fm.NameEdit->setText(QStringLiteral("A1"));
        fm.ShowNameCheck->setChecked(false);
        EXPECT_TRUE(fm.ModifyClick());
    };
    Open(kControlStakeKind);
    const TOLinesSet pts = OfKind(kControlStakeKind);
    ASSERT_EQ(pts.size(), 3);
    EXPECT_EQ(GetLineAngleBracketText(pts[1][1]), QStringLiteral("A1"));
    EXPECT_NEAR(pts[1][1].po.Y, 21, 1e-12);
    EXPECT_EQ(GetLineValue(pts[2][1], QStringLiteral("ShowName=")), 0);
}

TEST_F(PointEditor, PolarPagePutsTheStationTableOnThePage)
{
    // Station S, back-sight B due north, targets due east and due west.
    AppendOlinesToMylines(CreateControlPointOlines({0, 0}, QStringLiteral("S"), 0, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({0, 100}, QStringLiteral("B"), 0, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({100, 0}, QStringLiteral("E"), 0, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({-100, 0}, QString(), 0, 0, true));
    AppendOlinesToMylines(CreateControlPointOlines({0, 100}, QStringLiteral("B2"), 0, 0, true));
    struct Case
    {
        QString station, backSight, message;
    };
    const Case refused[] = {
        {"Q", "B", kMsgNoStationPoint.arg("Q")},
        {"S", "", kMsgNoBackSightPoint.arg("")},
        {"B", "B2", kMsgBackSightOnStation},
    };
    drive = [&](TControlStakeFm& fm) {
        EXPECT_EQ(fm.StationEdit->text(), QStringLiteral("S"));
        for (const Case& c : refused) {
            SCOPED_TRACE(c.message.toStdString());
            fm.StationEdit->setText(c.station);
            fm.BackSightEdit->setText(c.backSight);
            EXPECT_FALSE(fm.PolarClick());
            EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
            EXPECT_TRUE(OfKind(kTableKind).size() <= 1);
        }
        fm.StationEdit->setText(QStringLiteral("S"));
        fm.BackSightEdit->setText(QStringLiteral(" B "));
        fm.ProjectEdit->setText(QStringLiteral("一号桥"));
        EXPECT_TRUE(fm.PolarClick());
    };
    Open(kControlStakeKind);
    EXPECT_EQ(opened, 1);
    const TOLinesSet tables = OfKind(kTableKind);
    ASSERT_EQ(tables.size(), 2);
    TTableObjectCells c;
    ASSERT_TRUE(ReadTableObjectCells(tables[1], c));
    ASSERT_EQ(c.Rows, 4);
    EXPECT_EQ(c.Cells[0][4], QStringLiteral(" 站点_测点方位角"));
    // East: azimuth and angle from the back-sight 90°; the unnamed point is
    // named by its place on the page and lies at 270°; B2 on the back-sight line.
    EXPECT_EQ(c.Cells[1].mid(1, 2), (QStringList{"E", "0"}));
    EXPECT_EQ(c.Cells[1][4], RadianToDmsStr(M_PI / 2));
    EXPECT_EQ(c.Cells[1][5], RadianToDmsStr(M_PI / 2));
    EXPECT_EQ(c.Cells[1][6], QStringLiteral("100"));
    EXPECT_EQ(c.Cells[2][1], QStringLiteral("P4"));
    EXPECT_EQ(c.Cells[2][5], RadianToDmsStr(1.5 * M_PI));
    EXPECT_EQ(c.Cells[3][1], QStringLiteral("B2"));
    EXPECT_EQ(c.Cells[3][5], RadianToDmsStr(0));
    bool titled = false;
    for (const TLine& l : tables[1])
        titled = titled || l.pageName == QStringLiteral("项目名称：一号桥");
    EXPECT_TRUE(titled);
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
