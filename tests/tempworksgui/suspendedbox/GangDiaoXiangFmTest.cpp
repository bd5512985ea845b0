// The suspended-box form, opened by the dispatcher on a feature line.
#include "PageKindCount.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "suspendedbox/GangDiaoXiang.h"
#include "suspendedbox/GangDiaoXiangFm.h"

#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TOLines Waling(int code)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {2, 0});
    l.LineGroupUseType = kHangingBoxLineKind;
    SetLineValue(l, u"TZX="_s, code);
    return {TLine(), l};
}

class SuspendedBoxForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        ClearMylinesStore();
        AppendOlinesToMylines(Waling(kInnerWalingCode));
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TGangDiaoXiangFm*>(&d);
            EXPECT_NE(fm, nullptr);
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
    void Open()
    {
        TOLines o = PageObjectOfKind(kHangingBoxLineKind);
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TGangDiaoXiangFm&)> drive;

private:
    TSurveyFormRunner m_old;
};

} // namespace

TEST_F(SuspendedBoxForm, SwitchesGoToThePageAndTheInnerOutlineNeedsTheBoxOutline)
{
    drive = [](TGangDiaoXiangFm& fm) {
        EXPECT_EQ(fm.windowTitle(), u"钢吊箱计算对象"_s);
        EXPECT_FALSE(fm.CheckBox2->isChecked());
        fm.CheckBox2->click();
    };
    Open();
    const TLine line = pm.GetActiveWindowData()->activeLine;
    EXPECT_EQ(GetLineValue(line, u"DiaoX1="_s), 0);
    EXPECT_EQ(GetLineValue(line, u"DiaoX2="_s), 1);
    EXPECT_EQ(GetLineValue(line, u"DiaoX3="_s), 0);

    // Reopened, the box shows the page's switch; the inner outline of a waling is refused.
    drive = [](TGangDiaoXiangFm& fm) {
        EXPECT_TRUE(fm.CheckBox2->isChecked());
        EXPECT_FALSE(fm.CheckBox3->isChecked());
        fm.Button1->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
    };
    Open();
    EXPECT_EQ(MessageRecorder::current()->lastText(), kNotBoxOutlineMessage);
    EXPECT_EQ(CountOfKind(kHangingBoxLineKind), 1);
}
