// The steel-pipe Bailey support form, opened by the dispatcher on the
// support elevation: its lists and its input checks.
#include "PageKindCount.h"
#include "bailey/GanGuanBeLeiFm.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/GangGuanLiZhuProcess.h"
#include "tempsupport/XgProcess.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "pagestore/PageStoreUpdates.h"
#include "tables/TableProcess.h"

#include <QPushButton>
#include <cmath>

#include <QComboBox>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TOLines Kind(TOLines o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOLines PlanGroup(double y)
{
    TLine data = GetLineFromTwoPoint({0, y}, {1, y});
    SetLineValue(data, u"BlpCount="_s, 2);
    const TOLines o = TBeileiProcess::GetBlpPlaneOlines(data);
    return MoveOlinesByOffset(o, 0, y - GetOlinesBottomLine(o).Points[0].Y);
}

TOLines CrossBeam(double x)
{
    TLine data = GetLineFromTwoPoint({0, 0}, {1, 0});
    SetLineValue(data, u"xgLx="_s, 1);
    SetLineValue(data, u"xgGg="_s, 10);
    SetLineValue(data, u"JianJu="_s, 0.1);
    return TXgProcess::GetXgOlines(GetLineFromTwoPoint({x, -6}, {x, 6}), data);
}

class SupportForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        ClearMylinesStore();
        AppendOlinesToMylines(Kind(CreateRectOlines({-50, -60}, 300, 200), 3));
        for (double y : {0.0, 10.0, 20.0})
            AppendOlinesToMylines(PlanGroup(y));
        for (double x : {10.0, 20.0})
            AppendOlinesToMylines(CrossBeam(x));
        TLine data = GetLineFromTwoPoint({0, 30}, {1, 30});
        SetLineValue(data, u"BlpCount="_s, 2);
        elevation = Kind(TBeileiProcess::GetBeiLeiZdmOlines(data), kBeiLeiZdmKind);
        AppendOlinesToMylines(elevation);
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TGanGuanBeLeiFm*>(&d);
            EXPECT_NE(fm, nullptr);
            if (fm && drive)
                drive(*fm);
            return int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        ClearMylinesStore();
    }
    void Open()
    {
        TOLines o = elevation;
        ActiveOlinesForm(o);
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TOLines elevation;
    std::function<void(TGanGuanBeLeiFm&)> drive;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(SupportForm, ListsCentreLinesAndCrossBeamsFromTheSecondEntry)
{
    bool opened = false;
    drive = [&](TGanGuanBeLeiFm& fm) {
        opened = true;
        EXPECT_EQ(fm.windowTitle(), u"钢管贝雷支架"_s);
        ASSERT_EQ(fm.ComboBox2->count(), 6); // top and bottom edge of three groups
        EXPECT_EQ(fm.ComboBox2->itemText(0), u"第1片贝雷梁"_s);
        EXPECT_EQ(fm.ComboBox2->currentIndex(), 1);
        ASSERT_EQ(fm.ComboBox1->count(), 2);
        EXPECT_EQ(fm.ComboBox1->itemText(1), u"第2根大横梁"_s);
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 1);
    };
    Open();
    EXPECT_TRUE(opened);
}

TEST_F(SupportForm, TwoSectionsStopWithTheFirstWarningAndChangeNothing)
{
    AppendOlinesToMylines(Kind(CreateRectOlines({20, 50}, 12, 2), kSectionKind));
    AppendOlinesToMylines(Kind(CreateRectOlines({40, 50}, 12, 2), kSectionKind));
    const qsizetype before = GetMylinesOlinesSet().size();
    drive = [](TGanGuanBeLeiFm& fm) {
        EXPECT_FALSE(fm.InitializeBasicOlinesSet());
        EXPECT_TRUE(fm.Sec153Olines.isEmpty());
    };
    Open();
    ASSERT_FALSE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              u"矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！"_s);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);
}

TEST_F(SupportForm, ElevationUpdateReadsTheMiddlePlanGroupAndReplacesTheOldOne)
{
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({100, 120}, TLine()));
    AppendOlinesToMylines(TTableProcess::CreateGgblControlTableOlines({150, 120}, TLine()));
    // The middle group from the bottom has 4 panels; the others 2.
    TLine data = GetLineFromTwoPoint({0, 0}, {1, 0});
    SetLineValue(data, u"BlpCount="_s, 4);
    TOLines middle = TBeileiProcess::GetBlpPlaneOlines(data);
    middle = MoveOlinesByOffset(middle, 40, 10 - GetOlinesBottomLine(middle).Points[0].Y);
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kBeiLeiKind &&
            std::abs(GetOlinesBottomLine(o).Points[0].Y - 10) < 1e-9)
            DeleteMylinesOlinesOfLine(o[1]);
    AppendOlinesToMylines(middle);
    TLine column = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : {std::pair{"GangGuanD=", 609.0}, {"GangGuanDt=", 16.0}, {"Height=", 8.0}})
        SetLineValue(column, QString::fromLatin1(k), v);
    const TOLines pipe = TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(column);
    AppendOlinesToMylines(MoveOlinesByOffset(pipe, 10, -40));
    AppendOlinesToMylines(MoveOlinesByOffset(pipe, 20, -40));
    drive = [](TGanGuanBeLeiFm& fm) { fm.Button8->click(); };
    Open();
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    TOLinesSet elevations;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kBeiLeiZdmKind && !o[1].lsDeleted)
            elevations.append(o);
    ASSERT_EQ(elevations.size(), 1);
    const TOLines& e = elevations[0];
    int panels = 0, pipes = 0;
    for (qsizetype i = 1; i < e.size(); ++i) {
        panels = std::max(panels, int(GetLineValue(e[i], u"BlpXh="_s)));
        pipes = std::max(pipes, int(GetLineValue(e[i], u"GgXh="_s)));
    }
    EXPECT_GE(panels, 4);
    EXPECT_EQ(pipes, 2); // one column under each cross beam
    // The Bailey pieces are centred under the middle group.
    double lo = 1e300, hi = -1e300;
    for (qsizetype i = 1; i < e.size(); ++i)
        if (GetLineValue(e[i], u"BlpXh="_s) > 0)
            for (const auto& p : e[i].Points) {
                lo = std::min(lo, p.X);
                hi = std::max(hi, p.X);
            }
    EXPECT_NEAR((lo + hi) / 2, GetLineMiddlePoint(GetOlinesTopLine(middle)).X, 1e-6);
}

TEST_F(SupportForm, ElevationUpdateWithoutColumnsKeepsTheOldElevation)
{
    AppendOlinesToMylines(TTableProcess::CreateLoadBasicParameterTableOlines({100, 120}, TLine()));
    AppendOlinesToMylines(TTableProcess::CreateGgblControlTableOlines({150, 120}, TLine()));
    const qsizetype before = GetMylinesOlinesSet().size();
    drive = [](TGanGuanBeLeiFm& fm) { fm.Button8->click(); };
    Open();
    EXPECT_EQ(MessageRecorder::current()->lastText(), u"无钢管立柱平面，操作失败！"_s);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);
}
