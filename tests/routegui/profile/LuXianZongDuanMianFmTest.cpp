#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "profile/LuXianZongDuanMianFm.h"
#include "mainwindow/MainUnit.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

int LinesOfType(const TOLines& o, int type)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += !o[i].lsDeleted && std::lround(GetLineValue(o[i], QStringLiteral("LineType="))) == type;
    return n;
}

class ProfileEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TLuXianZongDuanMianFm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetSurveyFormRunner(m_old);
        ClearMylinesStore();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TLuXianZongDuanMianFm&)> drive;

private:
    TSurveyFormRunner m_old;
};

} // namespace

TEST_F(ProfileEditor, DefaultTableBuildsTheProfileOnThePage)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
    EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("330"));
    EXPECT_EQ(fm.StringGrid2->rowCount(), 4);
    ASSERT_TRUE(fm.Button7Click());
    ASSERT_EQ(CountOfKind(kRoadProfileKind), 1);
    const TOLines built = GetMylinesOlinesSet()[1];
    EXPECT_EQ(LinesOfType(built, 1), 3);
    EXPECT_EQ(LinesOfType(built, 3), 120);
    EXPECT_EQ(LinesOfType(built, 100), 2);
    EXPECT_EQ(LinesOfType(built, 5), 3);
    EXPECT_EQ(LinesOfType(built, 101), 4);
}

TEST_F(ProfileEditor, OpenedOnAProfileRebuildsItInPlace)
{
    TRoadProfileModel m;
    AppendOlinesToMylines(m.BuildObject());
    ASSERT_EQ(CountOfKind(kRoadProfileKind), 1);
    int opened = 0;
    drive = [&](TLuXianZongDuanMianFm& fm) {
        ++opened;
        EXPECT_EQ(fm.StringGrid1->item(2, 3)->text(), QStringLiteral("1000"));
        fm.StringGrid2->item(0, 2)->setText(QStringLiteral("104.9"));
        // Two builds in one opening leave one profile object.
        fm.UnClose = true;
        EXPECT_TRUE(fm.Button7Click());
        EXPECT_TRUE(fm.Button7Click());
        fm.Button40->click();
        return fm.result();
    };
    TOLines o = GetMylinesOlinesSet()[1];
    ActiveOlinesForm(o);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 1);
    EXPECT_EQ(CountOfKind(3), 1);

    // A build with a bad entry leaves the page as it was.
    drive = [&](TLuXianZongDuanMianFm& fm) {
        fm.Edit8->setText(QStringLiteral("x"));
        EXPECT_FALSE(fm.Button7Click());
        fm.Edit8->setText(QStringLiteral("1"));
        fm.Edit16->setText(QStringLiteral("?"));
        EXPECT_FALSE(fm.Button7Click());
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("原始数据有误或不合理，请重新输入后再计算！"));
        fm.Button40->click();
        return fm.result();
    };
    for (const TOLines& p : GetMylinesOlinesSet())
        if (p.size() > 1 && p[1].LineGroupUseType == kRoadProfileKind)
            o = p;
    ActiveOlinesForm(o);
    EXPECT_EQ(CountOfKind(kRoadProfileKind), 1);
    EXPECT_EQ(CountOfKind(3), 1);
}

TEST_F(ProfileEditor, GradeModeAndElevationIncrement)
{
    TLuXianZongDuanMianFm fm;
    fm.FormInitialize();
    fm.Edit20->setText(QStringLiteral("0.5"));
    fm.Button36->click();
    EXPECT_EQ(fm.StringGrid1->item(0, 2)->text(), QStringLiteral("100"));
    fm.RadioGroup1Click(1);
    EXPECT_FALSE(fm.Edit9->isHidden());
    EXPECT_EQ(fm.Edit9->text(), QStringLiteral("100"));
    fm.RadioGroup1Click(0);
    EXPECT_TRUE(fm.Edit9->isHidden());
    EXPECT_EQ(fm.StringGrid1->item(1, 2)->text(), QStringLiteral("103.436"));
}
