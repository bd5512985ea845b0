// The load editor opened by the dispatcher on load objects: the tab of the
// kind, value and geometry changes, the batch over the page's loads (a
// moment among them), the proportional change and the split.
#include "PageKindCount.h"
#include "bars/LoadFm.h"
#include "mainwindow/MainUnit.h"

#include "bars/EleLoads.h"

#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TOLines Arrow(TUserDefPoint tail, TUserDefPoint head, double p, double r = 0)
{
    TLine l;
    l.SetPoint(0, tail);
    l.SetPoint(1, head);
    l.r = r;
    if (r != 0)
        l.po = {head.X, head.Y + r};
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), p);
    return {TLine(), l};
}

TOLinesSet Loads()
{
    TOLinesSet r{TOLines()};
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i][1].LineGroupUseType == kJointLoadKind)
            r.append(page[i]);
    return r;
}

class LoadFmTest : public ::testing::Test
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
            EXPECT_EQ(fm->windowTitle(), QStringLiteral("荷载"));
            drive(*fm);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        ClearMylinesStore();
    }
    void Open(const TOLines& o)
    {
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TLoadFm&)> drive;

private:
    TEditorFormRunner m_oldRunner;
};

} // namespace

TEST_F(LoadFmTest, NodeLoadValueAndArrowGeometry)
{
    AppendOlinesToMylines(Arrow({0, 1}, {0, 0}, 10));
    drive = [](TLoadFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet1);
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("10"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("270"));
        fm.Edit1->setText(QStringLiteral("12"));
        fm.Edit2->setText(QStringLiteral("180"));
        fm.Edit5->setText(QStringLiteral("2"));
        fm.Button8->click();
    };
    Open(Loads()[1]);
    const TLine l = Loads()[1][1];
    EXPECT_EQ(Key(l, "p="), 12);
    EXPECT_NEAR(l.Points[0].X, 2, 1e-9); // pointing left (180°), head kept at the origin
    EXPECT_NEAR(l.Points[1].X, 0, 1e-9);
}

TEST_F(LoadFmTest, LengthBatchLeavesTheMomentAndGoesOn)
{
    AppendOlinesToMylines(Arrow({0, 1}, {0, 0}, 10));
    AppendOlinesToMylines(Arrow({2, 1}, {2, 0}, 20));
    AppendOlinesToMylines(Arrow({4.3, 0.3}, {4, 0}, 5, 0.3)); // a moment
    AppendOlinesToMylines(Arrow({6, 1}, {6, 0}, 30));
    drive = [](TLoadFm& fm) {
        fm.Edit2->setText(QStringLiteral("270"));
        fm.Edit5->setText(QStringLiteral("3"));
        fm.Button11->click();
    };
    Open(Loads()[1]);
    const TOLinesSet loads = Loads();
    ASSERT_EQ(loads.size(), 5);
    int straight = 0;
    for (qsizetype i = 1; i < loads.size(); ++i) {
        const TLine& l = loads[i][1];
        if (l.r != 0) {
            EXPECT_EQ(Key(l, "p="), 5);
            EXPECT_NEAR(l.Points[0].X, 4.3, 1e-12);
            continue;
        }
        ++straight;
        EXPECT_NEAR(l.Points[0].Y - l.Points[1].Y, 3, 1e-9);
    }
    EXPECT_EQ(straight, 3);
}

TEST_F(LoadFmTest, ProportionalChangeKeepsSmallValuesAndRefusesZero)
{
    AppendOlinesToMylines(Arrow({0, 1}, {0, 0}, 10));
    AppendOlinesToMylines(Arrow({2, 1}, {2, 0}, 0.4));
    drive = [](TLoadFm& fm) {
        fm.Edit1->setText(QStringLiteral("0"));
        fm.Button13->click();
    };
    Open(Loads()[1]);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("当前荷载值为0，无法按比例修改荷载！"));
    drive = [](TLoadFm& fm) {
        fm.Edit8->setText(QStringLiteral("1"));
        fm.Button13->click();
    };
    Open(Loads()[1]);
    double small = -1;
    for (qsizetype i = 1; i < Loads().size(); ++i)
        if (Key(Loads()[i][1], "p=") < 1)
            small = Key(Loads()[i][1], "p=");
    EXPECT_DOUBLE_EQ(small, 0.04); // 0.4 × 1/10, not rounded away to 0
}

TEST_F(LoadFmTest, SplitReplacesTheLoadByItsComponents)
{
    AppendOlinesToMylines(Arrow({0, 1}, {0, 0}, 10));
    drive = [](TLoadFm& fm) {
        fm.SpinEdit2->setValue(3);
        fm.Button12->click();
    };
    Open(Loads()[1]);
    const TOLinesSet loads = Loads();
    ASSERT_EQ(loads.size(), 4);
    double sum = 0;
    for (qsizetype i = 1; i < loads.size(); ++i)
        sum += Key(loads[i][1], "p=");
    EXPECT_NEAR(sum, 10, 1e-6);
}

TEST_F(LoadFmTest, TurningANodeLoadAndChangingAUniformLoad)
{
    AppendOlinesToMylines(Arrow({0, 1}, {0, 0}, 10));
    drive = [](TLoadFm& fm) {
        fm.Edit1->setText(QStringLiteral("15"));
        fm.Button4->click();
    };
    Open(Loads()[1]);
    const TLine turned = Loads()[1][1];
    EXPECT_EQ(Key(turned, "p="), 15);
    EXPECT_GT(turned.Points[1].Y, turned.Points[0].Y); // now pointing up

    TLine ele;
    ele.SetPoint(0, {0, -2});
    ele.SetPoint(1, {4, -2});
    ele.LineGroupUseType = kEleObjectKind;
    AppendOlinesToMylines({TLine(), ele});
    TUniformEleLoad u;
    u.q = 50;
    AppendOlinesToMylines(CreateUniformEleLoad(ele, u, true));
    drive = [](TLoadFm& fm) {
        EXPECT_EQ(fm.Edit11->text(), QStringLiteral("50"));
        fm.Edit11->setText(QStringLiteral("30"));
        fm.Button9->click();
    };
    Open(PageObjectOfKind(62));
    ASSERT_EQ(CountOfKind(62), 1);
    EXPECT_EQ(Key(PageObjectOfKind(62)[1], "q="), 30);
}

// The values are shown to 5 significant digits and the arrow to 4
// decimals; a button pressed with them as shown writes the stored values
// back, not the rounded ones, and a value typed is taken as typed.
TEST_F(LoadFmTest, ValuesShownRoundedAreWrittenBackAsStored)
{
    for (const double p : {1234.5678, 123456.0}) {
        SCOPED_TRACE(p);
        ClearMylinesStore();
        const TUserDefPoint tail{0.123456789, 1.0000123}, head{0, 0};
        AppendOlinesToMylines(Arrow(tail, head, p));
        drive = [](TLoadFm& fm) { fm.Button8->click(); }; // 修改
        Open(Loads()[1]);
        TLine l = Loads()[1][1];
        EXPECT_EQ(Key(l, "p="), p);
        EXPECT_NEAR(l.Points[0].X, tail.X, 1e-9);
        EXPECT_NEAR(l.Points[0].Y, tail.Y, 1e-9);
        drive = [](TLoadFm& fm) { fm.Button4->click(); }; // turned
        Open(Loads()[1]);
        EXPECT_EQ(Key(Loads()[1][1], "p="), p);
        drive = [](TLoadFm& fm) {
            fm.Edit1->setText(QStringLiteral("1234.56789"));
            fm.Button8->click();
        };
        Open(Loads()[1]);
        EXPECT_EQ(Key(Loads()[1][1], "p="), 1234.56789);
    }

    TLine ele;
    ele.SetPoint(0, {0, -2});
    ele.SetPoint(1, {4, -2});
    ele.LineGroupUseType = kEleObjectKind;
    AppendOlinesToMylines({TLine(), ele});
    TUniformEleLoad u;
    u.q = 1234.5678;
    AppendOlinesToMylines(CreateUniformEleLoad(ele, u, true));
    drive = [](TLoadFm& fm) {
        EXPECT_EQ(fm.Edit11->text(), QStringLiteral("1234.6"));
        fm.Button9->click();
    };
    Open(PageObjectOfKind(62));
    ASSERT_EQ(CountOfKind(62), 1);
    EXPECT_EQ(Key(PageObjectOfKind(62)[1], "q="), 1234.5678);
}

TEST_F(LoadFmTest, ElementLoadTurnedAndMovedAndAGeneralLoadChanged)
{
    TLine ele;
    ele.SetPoint(0, {0, 0});
    ele.SetPoint(1, {4, 0});
    ele.LineGroupUseType = kEleObjectKind;
    AppendOlinesToMylines({TLine(), ele});
    TOLines arrow = Arrow({1, 1}, {1, 0}, 10);
    arrow[1].LineGroupUseType = kEleLoadKind;
    SetLineValue(arrow[1], QStringLiteral("LeftDis="), 1);
    AppendOlinesToMylines(arrow);
    drive = [](TLoadFm& fm) {
        EXPECT_EQ(fm.Edit10->text(), QStringLiteral("1"));
        fm.Edit10->setText(QStringLiteral("2.5"));
        fm.Edit4->setText(QStringLiteral("20"));
        fm.Button7->click();
    };
    Open(PageObjectOfKind(kEleLoadKind));
    TLine l = PageObjectOfKind(kEleLoadKind)[1];
    EXPECT_EQ(Key(l, "p="), 20);
    EXPECT_EQ(Key(l, "LeftDis="), 2.5);
    EXPECT_NEAR(l.Points[1].X, 2.5, 1e-9);
    const double down = l.Points[1].Y - l.Points[0].Y;
    drive = [](TLoadFm& fm) { fm.Button5->click(); };
    Open(PageObjectOfKind(kEleLoadKind));
    l = PageObjectOfKind(kEleLoadKind)[1];
    EXPECT_LT(down * (l.Points[1].Y - l.Points[0].Y), 0); // turned round

    AppendOlinesToMylines(CreateChainDistributedLoads({TLine(), ele}, 120, 80, 1, false)[1]);
    drive = [](TLoadFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet4);
        fm.Edit17->setText(QStringLiteral("60"));
        fm.Edit18->setText(QStringLiteral("30"));
        fm.Button10->click();
    };
    Open(PageObjectOfKind(62));
    EXPECT_EQ(Key(PageObjectOfKind(62)[1], "q1="), 60);
    EXPECT_EQ(Key(PageObjectOfKind(62)[1], "q2="), 30);
}

TEST_F(LoadFmTest, GeneralLoadDecomposedOntoTheElementsItSpans)
{
    TOLines model{TLine()};
    for (double x : {0.0, 2.0}) {
        TLine e;
        e.SetPoint(0, {x, 0});
        e.SetPoint(1, {x + 2, 0});
        e.LineGroupUseType = kEleObjectKind;
        model.append(e);
    }
    AppendOlinesToMylines(model);
    TLine span;
    span.SetPoint(0, {0, 0});
    span.SetPoint(1, {4, 0});
    AppendOlinesToMylines(CreateChainDistributedLoads({TLine(), span}, 120, 80, 1, false)[1]);
    drive = [](TLoadFm& fm) { fm.Button6->click(); };
    Open(PageObjectOfKind(62));
    ASSERT_EQ(CountOfKind(62), 2);
    QList<double> ends;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == 62)
            ends << Key(o[1], "q1=") << Key(o[1], "q2=");
    std::sort(ends.begin(), ends.end());
    EXPECT_EQ(ends, (QList<double>{80, 100, 100, 120}));
}
