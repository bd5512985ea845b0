// The stake-line dialog opened by the object dispatcher on a page with a
// route: its initial values, its refusals, and its commands on the page.
#include "PageKindCount.h"
#include "RoutePageFixture.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "stakes/StakeDistanceFm.h"

#include "setout/StakeBatch.h"
#include "stakes/StakeDistanceP.h"
#include "tables/TableProcess.h"

#include "kinds/ObjectDispatcher.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

class StakeDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TStakeDistanceFm*>(&d);
            EXPECT_NE(fm, nullptr);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        // A route of 200 running north from K1+000.
        TLine r = Seg(0, 0, 0, 200);
        SetLineValue(r, QStringLiteral("tcType="), 49);
        SetLineValue(r, QStringLiteral("segCount="), 1);
        SetLineValue(r, QStringLiteral("lich0="), 1);
        r.LineGroupUseType = kRouteCentreLineKind;
        AppendOlinesToMylines({TLine(), r});
        route = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind)[1];
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    // A stake of length 10 left of the route at lenDis, put on the page.
    TOLines PutStake(double lenDis, std::function<void(TLine&)> edit = {})
    {
        TLine s = Seg(-10, lenDis, 0, lenDis);
        s.LineGroupUseType = kStakeLineKind;
        for (const auto& [k, v] : {std::pair{"lenDis=", lenDis}, std::pair{"lich0=", 1.0}, std::pair{"Left=", 1.0},
                                   std::pair{"isShowStake=", 1.0}})
            SetLineValue(s, QString::fromLatin1(k), v);
        if (edit)
            edit(s);
        AppendLineAsOlinesToMylines(s);
        const TOLinesSet all = GetMylinesOlinesSetOfUseType(kStakeLineKind);
        return all.last();
    }
    int Stakes() const { return int(ExtractStakeLinesOnRoute(route).size()) - 1; }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TOLines route;
    std::function<int(TStakeDistanceFm&)> drive;
    int shown = 0;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(StakeDialog, OpensOnAStakeWithItsValues)
{
    TOLines stake = PutStake(20.5, [](TLine& s) {
        SetLineValue(s, QStringLiteral("isShowCoord="), 1);
        SetLineAngleBracketText(s, QStringLiteral("ZK"));
    });
    drive = [&](TStakeDistanceFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("桩线对象"));
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("1"));
        EXPECT_EQ(fm.Edit5->text(), QStringLiteral("20.5"));
        EXPECT_EQ(fm.Edit28->text(), QStringLiteral("1"));
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("10"));
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("-90:0:0"));
        EXPECT_EQ(fm.Edit6->text(), QStringLiteral("1"));
        EXPECT_EQ(fm.Edit11->text(), QStringLiteral("ZK"));
        EXPECT_TRUE(fm.CheckBox2->isChecked());
        EXPECT_EQ(fm.RadioGroup2->checkedId(), 0);
        EXPECT_FALSE(fm.PageControl1->isTabVisible(3));
        return int(QDialog::Accepted);
    };
    ActiveOlinesForm(stake);
    EXPECT_EQ(shown, 1);

    // "切支距": the stored offset is shown.
    TOLines perDis = PutStake(30, [](TLine& s) { SetLineValue(s, QStringLiteral("PerDis="), 5); });
    drive = [&](TStakeDistanceFm& fm) {
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("5"));
        EXPECT_EQ(fm.RadioGroup2->checkedId(), 1);
        return int(QDialog::Accepted);
    };
    ActiveOlinesForm(perDis);
    EXPECT_EQ(shown, 2);
}

// "桩线修改(&G)" with only the chainage changed keeps the stake on its side, and a
// skew stake reopens with the signed angle it was built with.
TEST_F(StakeDialog, EditingTheChainageKeepsTheStakeOnItsSide)
{
    TOLines left = PutStake(20.5);
    drive = [&](TStakeDistanceFm& fm) {
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("-90:0:0"));
        EXPECT_EQ(fm.Edit48->text(), QStringLiteral("90:0:0"));
        fm.Edit5->setText(QStringLiteral("60"));
        fm.Button17->click();
        return fm.result();
    };
    ActiveOlinesForm(left);
    ASSERT_EQ(Stakes(), 1);
    TLine moved = ExtractStakeLinesOnRoute(route)[1];
    EXPECT_NEAR(V(moved, "lenDis="), 60, 1e-9);
    EXPECT_NEAR(moved.Points[0].X, -10, 1e-9);
    EXPECT_NEAR(moved.Points[0].Y, 60, 1e-9);
    EXPECT_EQ(V(moved, "Left="), 1);

    // A right stake stays on the right.
    TOLines right = PutStake(100, [](TLine& s) {
        s.Points[0].X = 10;
        SetLineValue(s, QStringLiteral("Left="), 0);
    });
    drive = [&](TStakeDistanceFm& fm) {
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("90:0:0"));
        fm.Edit5->setText(QStringLiteral("120"));
        fm.Button17->click();
        return fm.result();
    };
    ActiveOlinesForm(right);
    const TOLines sorted = SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(route));
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_NEAR(V(sorted[2], "lenDis="), 120, 1e-9);
    EXPECT_NEAR(sorted[2].Points[0].X, 10, 1e-9);

    // A stake built at -30° (left, 10 m long: outer point 5 m off the route and
    // 10·cos30° back along it) reopens with -30° and stays there when moved.
    drive = [&](TStakeDistanceFm& fm) {
        fm.Edit4->setText(QStringLiteral("-30:0:0"));
        fm.Button17->click();
        return fm.result();
    };
    TOLines first{TLine(), sorted[1]};
    ActiveOlinesForm(first);
    TLine skew = SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(route))[1];
    EXPECT_NEAR(skew.Points[0].X, -5, 1e-6);
    EXPECT_NEAR(std::fabs(skew.Points[0].Y - 60), 10 * std::sqrt(3.0) / 2, 1e-6);
    drive = [&](TStakeDistanceFm& fm) {
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("-30:0:0"));
        fm.Edit5->setText(QStringLiteral("70"));
        fm.Button17->click();
        return fm.result();
    };
    TOLines skewObject{TLine(), skew};
    ActiveOlinesForm(skewObject);
    skew = SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(route))[1];
    EXPECT_NEAR(V(skew, "lenDis="), 70, 1e-9);
    EXPECT_NEAR(skew.Points[0].X, -5, 1e-6);
    EXPECT_EQ(V(skew, "Left="), 1);
}

TEST_F(StakeDialog, RefusesStakesOffTheRouteAndChainageBreakStakes)
{
    TLine off = Seg(50, 0, 60, 0);
    off.LineGroupUseType = kStakeLineKind;
    AppendLineAsOlinesToMylines(off);
    TOLines o = GetMylinesOlinesSetOfUseType(kStakeLineKind).last();
    ActiveOlinesForm(o);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("当前桩号对象没有作用在线路对象上，请删除该桩线对象 "));

    TOLines broken =
        PutStake(40, [](TLine& s) { Parse(s.lineStr, QStringLiteral("IsBrokenStake="), QStringLiteral("1")); });
    ActiveOlinesForm(broken);
    EXPECT_EQ(shown, 0);
}

TEST_F(StakeDialog, CommandsChangeThePage)
{
    TOLines stake = PutStake(100);
    // "创建(&J)": a run of three every 20 m after K1+100, both sides.
    drive = [&](TStakeDistanceFm& fm) {
        fm.PageControl1->setCurrentIndex(1);
        fm.Edit3->setText(QStringLiteral("20"));
        fm.SpinEdit1->setValue(3);
        fm.CheckBox4->setChecked(true);
        fm.Button4->click();
        return fm.result();
    };
    ActiveOlinesForm(stake);
    EXPECT_EQ(Stakes(), 7);

    // Past the route's end: the stakes made stay and the message is shown.
    drive = [&](TStakeDistanceFm& fm) {
        fm.Edit5->setText(QStringLiteral("170"));
        fm.Edit3->setText(QStringLiteral("20"));
        fm.SpinEdit1->setValue(3);
        EXPECT_FALSE(fm.Button4Click());
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(stake);
    EXPECT_EQ(Stakes(), 8);
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgStakeBeyondRoute);

    // "桩线修改(&G)" moves the edited stake to K1+050 on the right.
    drive = [&](TStakeDistanceFm& fm) {
        fm.Edit5->setText(QStringLiteral("50"));
        fm.Edit4->setText(QStringLiteral("90:0:0"));
        fm.Button17->click();
        return fm.result();
    };
    ActiveOlinesForm(stake);
    EXPECT_EQ(Stakes(), 8);
    const TOLines sorted = SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(route));
    EXPECT_NEAR(V(sorted[1], "lenDis="), 50, 1e-9);
    EXPECT_NEAR(sorted[1].Points[0].X, 10, 1e-9);

    // Start and end stakes, the design chainage, then "桩号清除" (Cancel, then OK).
    drive = [&](TStakeDistanceFm& fm) {
        EXPECT_TRUE(fm.Button7Click());
        EXPECT_TRUE(fm.Button8Click());
        EXPECT_TRUE(fm.Button11Click());
        return int(QDialog::Rejected);
    };
    const TLine first = SortStakeLinesByLenDis(ExtractStakeLinesOnRoute(route))[1];
    TOLines firstObject{TLine(), first};
    ActiveOlinesForm(firstObject);
    EXPECT_EQ(Stakes(), 11);

    MessageRecorder::current()->queueAnswer(IDCANCEL);
    drive = [&](TStakeDistanceFm& fm) {
        fm.ClearButton->click();
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(firstObject);
    EXPECT_EQ(Stakes(), 11);
    ActiveOlinesForm(firstObject);
    EXPECT_EQ(Stakes(), 0);
}

TEST_F(StakeDialog, CoordinateTableIsPlacedByTheNextClick)
{
    // An abutment object "<2号墩>" with two piles (row 1, columns 1 and 2).
    TLine head = Seg(-5, 40, 5, 40);
    SetLineValue(head, QStringLiteral("QiaoTai="), 1);
    head.lineStr += QStringLiteral("<2号墩>");
    TOLines abutment{TLine(), head};
    for (const double x : {0.12345, 2.5}) {
        TLine pile = Seg(x + 0.5, 40, x + 0.5, 40);
        pile.r = 0.5;
        pile.po = {x, 40};
        SetLineValue(pile, QStringLiteral("row="), 1);
        SetLineValue(pile, QStringLiteral("col="), abutment.size() - 1);
        abutment.append(pile);
    }
    for (qsizetype i = 1; i < abutment.size(); ++i)
        abutment[i].LineGroupUseType = 411;
    AppendOlinesToMylines(abutment);
    const TOLines onPage = GetMylinesOlinesSetOfUseType(411).last();
    TMainFormDrawing drawing{form};

    // "坐标表(&B)" closes the form; the page is unchanged until the click.
    const int groups = GetMylinesGroupCount();
    drive = [](TStakeDistanceFm& fm) {
        EXPECT_TRUE(fm.TableButton->isVisibleTo(&fm));
        fm.SpinEdit5->setValue(3);
        fm.TableButton->click();
        return fm.result();
    };
    TOLines o = onPage;
    ActiveOlinesForm(o);
    ASSERT_TRUE(drawing.Modes.Modes.isCoordinateTableMode);
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    EXPECT_EQ(V(GetMylinesOlinesSetOfUseType(411).last()[1], "Precision="), 0); // the precision is the copy's

    drawing.Modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, drawing.UserToScreen({100, 100}));
    EXPECT_FALSE(drawing.Modes.Modes.isCoordinateTableMode);
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    TTableObjectCells cells;
    ASSERT_TRUE(ReadTableObjectCells(GetMylinesOlinesSet()[groups + 1], cells));
    ASSERT_EQ(cells.Rows, 3); // header and two piles
    EXPECT_EQ(cells.Cells[1][1], QStringLiteral("2号墩: 11"));
    EXPECT_EQ(cells.Cells[1][2], QStringLiteral("40"));
    EXPECT_EQ(cells.Cells[1][3], QStringLiteral("0.123")); // three decimals
}
