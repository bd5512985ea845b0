// The continuous-beam commands of the load editor, started from a node load
// in a frame: a model from the supports and loads drawn there, a maximum
// element length that is not positive refused, and loads dropped onto the
// element object of the frame.
#include "PageKindCount.h"
#include "mainwindow/LoadFm.h"
#include "mainwindow/MainUnit.h"

#include "bars/ContinuousBeam.h"
#include "forms/EditorDialog.h"
#include "builders/EleNumbering.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TLine Seg(TUserDefPoint a, TUserDefPoint b, int kind)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    l.LineGroupUseType = kind;
    return l;
}

TOLines Arrow(TUserDefPoint tail, TUserDefPoint head, double p)
{
    TLine l = Seg(tail, head, kJointLoadKind);
    SetLineValue(l, QStringLiteral("p="), p);
    return {TLine(), l};
}

TOLines Frame(double x0, double y0, double x1, double y1)
{
    TOLines o{TLine()};
    const TUserDefPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i)
        o.append(Seg(p[i], p[(i + 1) % 4], kRectangleKind));
    return o;
}

class LoadFmBeamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TLoadFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            drive(*fm);
            return fm->result();
        });
        AppendOlinesToMylines(Frame(-1, -1, 11, 5));
        AppendOlinesToMylines(Arrow({3, 1}, {3, 0}, 10));
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        ClearMylinesStore();
    }
    void OpenLoad()
    {
        TOLines copy = PageObjectOfKind(kJointLoadKind);
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TLoadFm&)> drive;

private:
    TEditorFormRunner m_oldRunner;
};

} // namespace

TEST_F(LoadFmBeamTest, ModelFromTheFrame)
{
    for (double x : {0.0, 6.0})
        AppendOlinesToMylines(CreateSupportOlines(2, Seg({x, 0}, {x, -0.2}, 0)));
    drive = [](TLoadFm& fm) {
        EXPECT_EQ(fm.Edit7->text(), QStringLiteral("0.2"));
        fm.Edit7->setText(QStringLiteral("0"));
        fm.Button3->click();
        EXPECT_EQ(fm.result(), 0);
        fm.Edit7->setText(QStringLiteral("1"));
        fm.Button3->click();
    };
    OpenLoad();
    EXPECT_EQ(MessageRecorder::current()->entries().size(), 1);
    const TOLines ele = PageObjectOfKind(kEleObjectKind);
    ASSERT_EQ(ele.size() - 1, 6);
    EXPECT_NEAR(ele[1].Points[0].Y, -3, 1e-9); // the load's top at the base line 1 below the frame
    EXPECT_EQ(CountOfKind(kSupportKind), 4);
    EXPECT_EQ(CountOfKind(kJointLoadKind), 2);
}

TEST_F(LoadFmBeamTest, LoadsDroppedOntoTheElementObject)
{
    TOLines ele{TLine(), Seg({0, -0.5}, {6, -0.5}, kEleObjectKind)};
    SetLineValue(ele[1], QStringLiteral("!="), 0);
    AppendOlinesToMylines(SortAndNumberEleOlines(ele, false));
    drive = [](TLoadFm& fm) { fm.Button16->click(); };
    OpenLoad();
    const TOLines load = PageObjectOfKind(kJointLoadKind);
    ASSERT_EQ(load.size(), 2);
    EXPECT_NEAR(load[1].Points[1].Y, -0.5, 1e-9);
    EXPECT_EQ(PageObjectOfKind(kEleObjectKind).size() - 1, 2);
    EXPECT_EQ(CountOfKind(kEleObjectKind), 1);
}
