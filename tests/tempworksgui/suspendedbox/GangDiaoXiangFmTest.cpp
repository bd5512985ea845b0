// The suspended-box form, opened by the dispatcher on a feature line; the
// feature lines made from drawn lines by the forced conversion.
#include "PageKindCount.h"
#include "StructureGuiScope.h"
#include "convert/ForceTransformFm.h"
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
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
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
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TGangDiaoXiangFm*>(&d);
            EXPECT_NE(fm, nullptr);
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
    void Open()
    {
        TOLines o = PageObjectOfKind(kHangingBoxLineKind);
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TGangDiaoXiangFm&)> drive;

private:
    TFormRunner m_old;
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

// A box outline drawn on a new project, converted on the page "吊箱结构" of
// the forced conversion (command 74), opens this form and gets its inner
// waling outline.
TEST_F(SuspendedBoxForm, ABoxOutlineConvertedFromDrawnLinesOpensTheForm)
{
    const TStructureGuiScope structureGui;
    ClearMylinesStore();
    TOLines drawn{TLine(), GetLineFromTwoPoint({0, 0}, {10, 0}), GetLineFromTwoPoint({10, 0}, {10, -8}),
                  GetLineFromTwoPoint({10, -8}, {0, -8}), GetLineFromTwoPoint({0, -8}, {0, 0})};
    AppendOlinesToMylines(drawn);
    SelectMylinesGroup(GetLastOlinesOfMylines()[1].LineGroupXh);
    const TFormRunner old = SetFormRunner([](QDialog& d) {
        auto& fm = dynamic_cast<TForceTransformFm&>(d);
        fm.PageControl1->setCurrentWidget(fm.TabSheet6);
        fm.ComboBox8->setCurrentIndex(0); // 吊箱轮廓线
        fm.Button44->click();
        return int(QDialog::Rejected);
    });
    ExecuteRibbonCommand(74);
    SetFormRunner(old);
    ASSERT_EQ(CountOfKind(kHangingBoxLineKind), 1);
    TOLines outline;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && GetLineValue(o[1], u"TZX="_s) == kBoxOutlineCode)
            outline = o;
    ASSERT_EQ(outline.size(), 5);
    drive = [](TGangDiaoXiangFm& fm) {
        EXPECT_EQ(fm.windowTitle(), u"钢吊箱计算对象"_s);
        fm.Button1->click(); // 内轮廓创建(&N)
    };
    ActiveOlinesForm(outline);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3); // the outline and its waling outline
}
