// A chainage equation on a route made by the plane-curve tool, as a user
// sets it: 常用工具 › 平曲线计算 › 单交点平曲线1 › 创建, 创建断链表 with
// 1200 = 1190 placed by a click, then the route's editor (a double click on
// the route) › 断链设置 › 设置. The equation gets its stake, labelled with
// both chainages.
#include "OrvixWindow.h"

#include "formhost/FormRunner.h"
#include "profile/DuanLianFrm.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "roaddesign/MeasureToolFm.h"
#include "stakes/StakeLine.h"
#include "stakes/TcParameterFm.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

namespace {

class ChainageEquationStake : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_old = SetFormRunner([this](QDialog& d) {
            ++shown[QString::fromLatin1(typeid(d).name())];
            if (auto* fm = dynamic_cast<TMeasureToolFm*>(&d)) {
                fm->PageControl1->setCurrentWidget(fm->Page(1));
                fm->CreateButton(1)->click();
                return fm->result();
            }
            if (auto* fm = dynamic_cast<TDuanLian_Frm*>(&d)) {
                fm->SpinEdit1->setValue(1);
                fm->StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1200")));
                fm->StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("1190")));
                fm->Button1->click();
                return fm->result();
            }
            if (auto* fm = dynamic_cast<TtcParameterFm*>(&d)) {
                editorTables.clear();
                for (int i = 0; i < fm->BreakTables->count(); ++i)
                    editorTables << fm->BreakTables->itemText(i);
                fm->BreakTables->setCurrentIndex(1);
                fm->BreakButton->click();
                return fm->result();
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        OrvixWindowTest::TearDown();
    }
    QMap<QString, int> shown;
    QStringList editorTables;

private:
    TFormRunner m_old;
};

TEST_F(ChainageEquationStake, PlaneCurveRouteGetsTheLabelledEquationStake)
{
    Pick(118, QStringLiteral("平曲线计算"));
    const QList<TOLines> routes = ObjectsOnPage(kRouteCentreLineKind);
    ASSERT_EQ(routes.size(), 1) << QStringList(shown.keys()).join(',').toStdString() << " "
                                << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(GetLineValue(routes[0][1], QStringLiteral("jimu=")), 3); // the plane-curve tool's plain form

    Exec(84);
    Move({60, 60}); // the table follows the mouse; the click places it
    Click({60, 60});
    ASSERT_EQ(ObjectsOnPage(kChainBreakKind).size(), 1);

    const QPoint on = PointOn(ObjectsOnPage(kRouteCentreLineKind)[0]);
    ASSERT_GE(on.x(), 0);
    DoubleClick(on);
    ASSERT_EQ(editorTables, (QStringList{QStringLiteral("无断链"), QStringLiteral("断链1")}));

    QList<TLine> equationStakes;
    for (const TOLines& o : ObjectsOnPage(kStakeLineKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            if (GetDouble(o[i].lineStr, QStringLiteral("IsBrokenStake="), 0) == 1)
                equationStakes << o[i];
    ASSERT_EQ(equationStakes.size(), 1);
    const TLine& stake = equationStakes[0];
    EXPECT_EQ(GetStakeLineLabelText(stake), QStringLiteral("K1+200=K1+190"));
    EXPECT_EQ(stake.LineGroupUseType, kStakeLineKind);

    // It stands on the route where the curve reaches 1200: the intersection
    // point's chainage, K1+200 by the tool's default, less the tangent to it.
    const TOLines route = ObjectsOnPage(kRouteCentreLineKind)[0];
    const double start =
        GetLineValue(route[1], QStringLiteral("lich0=")) * 1000 + GetLineValue(route[1], QStringLiteral("m0="));
    EXPECT_NEAR(GetLineValue(stake, QStringLiteral("lenDis=")), 1200 - start, 5e-4); // kept to 3 decimals
}

} // namespace
