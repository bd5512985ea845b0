// A continuous beam drawn and numbered by the user, its deck flagged by
// 修改为桥面单元, the influence line of one element made by 创建单元影响线 and
// loaded by 标注 of the influence-line object: the stored extremes and the
// vehicle train's total and place are those of the exact line, between the
// load positions as well, by the three-moment equation.
#include "bars/InflObjectFm.h"
#include "bars/PropertySelFm.h"
#include "mainwindow/MainUnit.h"

#include "builders/EleNumbering.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/EditorDialog.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Seg(TUserDefPoint a, TUserDefPoint b, int kind)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineGroupUseType = kind;
    return l;
}

TOLines Selector(double x0, double y0, double x1, double y1)
{
    TOLines o{TLine()};
    const TUserDefPoint p[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i)
        o.append(Seg(p[i], p[(i + 1) % 4], kObjectSelectorKind));
    SetLineValue(o[1], QStringLiteral("selectObjectType="), 1);
    return o;
}

TOLinesSet ObjectsOfKind(int kind)
{
    TOLinesSet r;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            r << o;
    return r;
}

// Spans of 12 and 30 m over supports at 0, 12 and 42 (pinned, then rollers).
// By the three-moment equation (EI constant, M_A = M_C = 0) a unit load a from
// the left end of span 1 or a from B in span 2 (b the rest of its span) gives
// over B: M_B = −a·b·(L1 + a) / (2·L1·(L1 + L2)) or −a·b·(L2 + b) / (2·L2·(L1 + L2)).
constexpr double L1 = 12, L2 = 30;

double MB(double x)
{
    if (x <= 0 || x >= L1 + L2)
        return 0;
    if (x <= L1) {
        const double a = x, b = L1 - a;
        return -a * b * (L1 + a) / (2 * L1 * (L1 + L2));
    }
    const double a = x - L1, b = L2 - a;
    return -a * b * (L2 + b) / (2 * L2 * (L1 + L2));
}

// The shear just right of the section 3 m into span 2 (x = 15) for a unit
// load at x: that of the simply supported span 2 plus (M_C − M_B) / L2.
double QAt15(double x)
{
    const double a = x - L1;
    const double simple = x <= L1 ? 0.0 : a > 3 ? 1 - a / L2 : -a / L2;
    return simple - MB(x) / L2;
}

class InfluenceLineLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            if (auto* sel = dynamic_cast<TpropertySelFm*>(&d)) {
                selector(*sel);
                return sel->result();
            }
            if (auto* inf = dynamic_cast<TinflObjectFm*>(&d)) {
                influence(*inf);
                return inf->result();
            }
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    // A selector drawn over the rectangle and double-clicked.
    void Select(double x0, double x1, std::function<void(TpropertySelFm&)> d)
    {
        selector = std::move(d);
        AppendOlinesToMylines(Selector(x0, -1, x1, 1));
        TOLines copy = ObjectsOfKind(kObjectSelectorKind).last();
        ActiveOlinesForm(copy);
    }
    // The beam drawn as one polyline of 12, 3, 12 and 15 m, numbered by
    // 单元自动编号, its supports drawn, all of it flagged as deck.
    void DrawBeam()
    {
        TOLines drawn{TLine()};
        const double x[] = {0, 12, 15, 27, 42};
        for (int k = 0; k < 4; ++k)
            drawn.append(GetLineFromTwoPoint({x[k], 0}, {x[k + 1], 0}));
        AppendOlinesToMylines(drawn);
        for (int g = 1; g <= GetMylinesGroupCount(); ++g)
            SelectMylinesGroup(g);
        ExecuteRibbonCommand(66);
        ASSERT_EQ(ObjectsOfKind(kEleObjectKind).size(), 1);
        AppendOlinesToMylines(CreateSupportOlines(2, Seg({0, 0}, {0, -0.3}, 0)));
        for (double at : {L1, L1 + L2})
            AppendOlinesToMylines(CreateSupportOlines(1, Seg({at, 0}, {at, -0.3}, 0)));
        Select(-1, 43, [](TpropertySelFm& fm) { fm.Button25->click(); });
        ASSERT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("已将4个单元修改为桥面单元"));
    }
    // 创建单元影响线 of the one element between x0 and x1.
    TOLines InfluenceOf(double x0, double x1)
    {
        const qsizetype before = ObjectsOfKind(kInfluenceLineKind).size();
        Select(x0, x1, [](TpropertySelFm& fm) { fm.Button22->click(); });
        const TOLinesSet lines = ObjectsOfKind(kInfluenceLineKind);
        EXPECT_EQ(lines.size(), before + 1) << MessageRecorder::current()->lastText().toStdString();
        return lines.isEmpty() ? TOLines() : lines.last();
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TpropertySelFm&)> selector;
    std::function<void(TinflObjectFm&)> influence;

private:
    TEditorFormRunner m_oldRunner;
};

} // namespace

TEST_F(InfluenceLineLoading, TheSupportMomentIsExtremeAndLoadedBetweenTheLoadPositions)
{
    DrawBeam();
    // Mi of element 2 (12 to 15) is the moment over B, per 1000 kN: −1000·M_B.
    const TOLines infl = InfluenceOf(11.5, 15.5);
    ASSERT_GT(infl.size(), 1);
    ASSERT_EQ(Key(infl[1], "ie="), 2);
    ASSERT_EQ(Key(infl[1], "fdIndex="), 3);
    const double x0 = infl[1].Points[0].X;
    // Its ordinates at the load positions are the closed form's.
    for (qsizetype k = 1; k < infl.size(); ++k)
        EXPECT_NEAR(Key(infl[k], "f3="), -1000 * MB(infl[k].Points[0].X - x0), 2e-3) << k;

    // Largest where d/da [a·b·(L2 + b)] = 0: b = L2/√3, 12.68 m into span 2,
    // 9.68 m into the 12 m element from 15 to 27, whose tenths lie 1.2 m apart.
    const double at = L1 + L2 * (1 - 1 / std::sqrt(3.0));
    const double peak = -1000 * MB(at);
    EXPECT_NEAR(peak, 1000 * L2 * L2 / (3 * std::sqrt(3.0) * (L1 + L2)), 1e-9);
    EXPECT_GT(peak + 1000 * MB(24.6), 0.05); // the nearest tenth falls short
    for (qsizetype k = 1; k < infl.size(); ++k) {
        EXPECT_NEAR(Key(infl[k], "maxM="), peak, 5e-3);
        EXPECT_NEAR(Key(infl[k], "maxMx=") - x0, at, 1e-3);
    }

    // 标注 with 挂车-80 (four axles of 200 kN at 0, 1.2, 5.2 and 6.4 m) on the
    // positive area: the best total of the exact line, by a scan of the
    // train's place in steps of 0.1 mm, and the axles where it stands.
    const double offsets[] = {0, 1.2, 5.2, 6.4};
    const auto total = [&](double x) {
        double t = 0;
        for (double o : offsets)
            t -= 200 * MB(x + o);
        return t;
    };
    double best = 0, bestX = 0;
    for (double x = -7; x <= L1 + L2; x += 1e-4)
        if (const double t = total(x); t > best) {
            best = t;
            bestX = x;
        }
    ASSERT_GT(best, 3000);
    int marked = 0;
    influence = [&](TinflObjectFm& fm) {
        ++marked;
        fm.ComboBox1->setCurrentIndex(5);
        ASSERT_EQ(fm.liveLoadType, 8);
        fm.ComboBox2->setCurrentIndex(0);
        fm.Button2->click();
    };
    TOLines copy = infl;
    ActiveOlinesForm(copy);
    ASSERT_EQ(marked, 1);
    const QString expected = QStringLiteral("挂车-80 Mi最大值=%1kN·m").arg(best, 0, 'f', 2);
    bool shown = false;
    for (const TOLines& o : GetMylinesOlinesSet())
        for (qsizetype i = 1; i < o.size(); ++i)
            shown = shown || (o[i].LineGroupUseType == kTextKind && o[i].pageName == expected);
    EXPECT_TRUE(shown) << expected.toStdString();
    QList<double> axles;
    for (const TOLines& o : ObjectsOfKind(kVehicleLiveLoadKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            for (int k = 1; k <= 5; ++k)
                if (GetLineValue(o[i], QStringLiteral("w%1=").arg(k)) != 0) {
                    axles.append(o[i].Points[0].X - x0);
                    break;
                }
    std::sort(axles.begin(), axles.end());
    ASSERT_EQ(axles.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(axles[i], bestX + offsets[i], 1e-3) << i;
}

// The shear at the i end of the element from 15 to 27 jumps by the unit load
// there: its extreme is the limit with the load just inside the element.
TEST_F(InfluenceLineLoading, TheShearExtremeIsTheLimitAtTheSection)
{
    DrawBeam();
    const TOLines infl = InfluenceOf(14.5, 27.5);
    ASSERT_GT(infl.size(), 1);
    ASSERT_EQ(Key(infl[1], "ie="), 3);
    const double x0 = infl[1].Points[0].X;
    const double limit = 1000 * QAt15(15 + 1e-12);
    EXPECT_NEAR(limit, 1000 * (0.9 + 3.0 * 27 * 57 / (2 * L2 * (L1 + L2)) / L2), 1e-6);
    EXPECT_NEAR(std::abs(Key(infl[1], "maxQ=")), limit, 2e-3);
    EXPECT_NEAR(Key(infl[1], "maxQx=") - x0, 15, 1e-9);

    // 挂车-80 on the area of that extreme, the line shown as Qi: the best
    // total of the exact line with its jump, by a scan in steps of 0.1 mm.
    const double offsets[] = {0, 1.2, 5.2, 6.4};
    double best = 0;
    for (double x = -7; x <= L1 + L2; x += 1e-4) {
        double t = 0;
        for (double o : offsets)
            t += 200 * QAt15(x + o);
        best = std::max(best, t);
    }
    double loaded = 0;
    influence = [&](TinflObjectFm& fm) {
        // The user picks Qi in the component box.
        fm.ComboBox3->setCurrentIndex(1);
        emit fm.ComboBox3->activated(1);
        fm.ComboBox1->setCurrentIndex(5);
        fm.ComboBox2->setCurrentIndex(Key(infl[1], "maxQ=") > 0 ? 0 : 1);
        fm.Button2->click();
        loaded = fm.inflresult.maxV[0][0] / 1000;
    };
    TOLines copy = infl;
    ActiveOlinesForm(copy);
    EXPECT_NEAR(loaded, best, 5e-3);
}
