// The support editor opened by the dispatcher on a support object: type
// buttons, all lengths, boundary markers and reaction arrows of a
// calculated beam, restraint values.
#include "PageKindCount.h"
#include "bars/AppfForm.h"
#include "mainwindow/MainUnit.h"
#include "bars/SurportReactionFm.h"

#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines SupportAt(TUserDefPoint at, int type)
{
    TLine l = Seg(at, {at.X, at.Y - 0.2}, kSupportKind);
    SetLineValue(l, QStringLiteral("supportType="), type);
    SetLineValue(l, QStringLiteral("r2="), 1);
    if (type == 2)
        SetLineValue(l, QStringLiteral("r1="), 1);
    return {TLine(), l};
}

TLine Ele(int k, TUserDefPoint a, TUserDefPoint b)
{
    TLine l = Seg(a, b, kEleObjectKind);
    l.LineGroupTag = k;
    l.tag1 = k;
    l.tag2 = k + 1;
    return l;
}

TOLinesSet OfKind(int kind)
{
    TOLinesSet r{TOLines()};
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kind)
            r.append(page[i]);
    return r;
}

class SurportReactionFmTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TSurportReactionFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            EXPECT_EQ(fm->windowTitle(), QStringLiteral("约束"));
            drive(*fm);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        ClearMylinesStore();
    }
    // A beam of two elements, calculated: 10 kN down at mid-span, reactions 5 and 5.
    void Beam()
    {
        TLine a = Ele(1, {0, 0}, {2, 0}), b = Ele(2, {2, 0}, {4, 0});
        SetLineValue(a, QStringLiteral("f2="), 5);
        SetLineValue(a, QStringLiteral("uL="), 1);
        SetLineValue(b, QStringLiteral("f5="), 5);
        AppendOlinesToMylines({TLine(), a, b});
        AppendOlinesToMylines(SupportAt({0, 0}, 2));
        AppendOlinesToMylines(SupportAt({4, 0}, 1));
    }
    void Open(const TOLines& o)
    {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TSurportReactionFm&)> drive;

private:
    TEditorFormRunner m_oldRunner;
};

} // namespace

TEST_F(SurportReactionFmTest, ReactionsOfOneSupportOrOfTheWholeStructure)
{
    Beam();
    drive = [](TSurportReactionFm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.Button3->click();
    };
    Open(OfKind(kSupportKind)[2]);
    ASSERT_EQ(CountOfKind(kJointLoadKind), 1);
    EXPECT_EQ(OfKind(kJointLoadKind)[1][1].Points[1].X, 4);
    ClearMylinesStore();

    Beam();
    drive = [](TSurportReactionFm& fm) {
        EXPECT_TRUE(fm.CheckBox1->isChecked());
        EXPECT_EQ(fm.StateLabels[1]->text(), QStringLiteral("约束状态：有"));
        EXPECT_FALSE(fm.Groups[2]->isEnabled());
        fm.Button3->click();
    };
    Open(OfKind(kSupportKind)[1]);
    const TOLinesSet arrows = OfKind(kJointLoadKind);
    ASSERT_EQ(arrows.size(), 3);
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        EXPECT_EQ(Key(arrows[i][1], "p="), 5);
        EXPECT_GT(arrows[i][1].Points[1].Y, arrows[i][1].Points[0].Y); // upwards
    }
}

TEST_F(SurportReactionFmTest, TypeButtonsLengthsAndBoundaryMarkers)
{
    Beam();
    drive = [](TSurportReactionFm& fm) {
        fm.Edit1->setText(QStringLiteral("0.4"));
        fm.Button8->click(); // fixed: centred on the old start
    };
    Open(OfKind(kSupportKind)[1]);
    TOLinesSet supports = OfKind(kSupportKind);
    ASSERT_EQ(supports.size(), 3);
    const TLine fixed = supports[2][1];
    EXPECT_EQ(Key(fixed, "supportType="), 3);
    EXPECT_NEAR((fixed.Points[0].Y + fixed.Points[1].Y) / 2, 0, 1e-9);
    EXPECT_NEAR(std::abs(fixed.Points[1].Y - fixed.Points[0].Y), 0.4, 1e-9);

    drive = [](TSurportReactionFm& fm) {
        fm.Edit1->setText(QStringLiteral("0"));
        fm.Button11->click();
    };
    Open(supports[1]);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("“约束长度：”的值“0”必须大于0，请重新输入！"));
    drive = [](TSurportReactionFm& fm) {
        fm.Edit1->setText(QStringLiteral("1"));
        fm.Button11->click();
    };
    Open(supports[1]);
    supports = OfKind(kSupportKind);
    for (qsizetype i = 1; i < supports.size(); ++i) {
        const TLine& l = supports[i][1];
        EXPECT_NEAR(std::hypot(l.Points[1].X - l.Points[0].X, l.Points[1].Y - l.Points[0].Y), 1, 1e-9);
    }

    drive = [](TSurportReactionFm& fm) { fm.Button12->click(); };
    Open(supports[1]);
    EXPECT_EQ(CountOfKind(kSupportKind), 0);
    EXPECT_EQ(CountOfKind(kMultiIndicatorLineKind), 2);
}

TEST_F(SurportReactionFmTest, RestraintValuesAreWrittenBack)
{
    Beam();
    drive = [](TSurportReactionFm& fm) {
        fm.ForcedEdits[1]->setText(QStringLiteral("-0.01"));
        fm.SpringEdits[0]->setText(QStringLiteral("500"));
        fm.Button4->click();
    };
    Open(OfKind(kSupportKind)[1]);
    const TOLinesSet supports = OfKind(kSupportKind);
    const TLine& s = supports[supports.size() - 1][1];
    EXPECT_EQ(Key(s, "d2="), -0.01);
    EXPECT_EQ(Key(s, "k1="), 500);
    EXPECT_EQ(Key(s, "supportType="), 2);
}
