// The right-line dialog opened by double-clicking its object: the spacing
// table kept in the object, the refusals, and the right line's route on a
// new page.
#include "../../route/RouteFixture.h"
#include "GeometryInstall.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "piers/TieLuYouxianP.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TLine Leg(double x1, double y1, double x2, double y2, double r1, double r2)
{
    TLine l = Segment(x1, y1, x2, y2);
    SetLineValue(l, QStringLiteral("r1="), r1);
    SetLineValue(l, QStringLiteral("r2="), r2);
    l.LineGroupUseType = kPolyLineKind;
    return l;
}

class RightLineDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_runner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TTieluYouxianFm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        TLine data = Segment(1000, 0, 1010, 0);
        data.LineGroupUseType = kRailwayRightLineKind;
        AppendOlinesToMylines(TOLines{TLine(), data});
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        RouteProject::SetPagesProvider({});
        ClearMylinesStore();
    }
    // A left line north, then turning right by 90° at (0, 500), radius 300.
    static void PutLeftLine(double isRoad)
    {
        TOLines o{TLine(), Leg(0, 0, 0, 500, 0, 300), Leg(0, 500, 500, 500, 300, 0)};
        SetLineValue(o[1], QStringLiteral("isRoad="), isRoad);
        AppendOlinesToMylines(o);
    }
    void Open()
    {
        TOLines o = PageObjectOfKindHere(kRailwayRightLineKind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    }
    static TOLines PageObjectOfKindHere(int kind)
    {
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kind)
                return o;
        return {};
    }
    static void SetSpacings(TTieluYouxianFm& fm, const QStringList& d)
    {
        fm.SpinEdit1->setValue(int(d.size()));
        for (int r = 0; r < d.size(); ++r)
            fm.StringGrid1->setItem(r, 0, new QTableWidgetItem(d[r]));
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(TTieluYouxianFm&)> drive;

private:
    TFormRunner m_runner;
};

} // namespace

TEST_F(RightLineDialog, SpacingsAreKeptAndTheRouteGoesOnANewPage)
{
    PutLeftLine(1);
    drive = [&](TTieluYouxianFm& fm) {
        SetSpacings(fm, {QStringLiteral("5"), QStringLiteral("5")});
        fm.Button3Click();
        return fm.result();
    };
    Open();
    drive = [&](TTieluYouxianFm& fm) {
        EXPECT_EQ(fm.StringGrid1->rowCount(), 2);
        EXPECT_EQ(fm.StringGrid1->item(1, 0)->text(), QStringLiteral("5"));
        // The spacing column keeps its heading as the rows are numbered.
        const QTableWidgetItem* heading = fm.StringGrid1->horizontalHeaderItem(0);
        EXPECT_EQ(heading ? heading->text() : QString(), QStringLiteral("转折线间距"));
        EXPECT_TRUE(fm.Button5Click());
        return fm.result();
    };
    const int pages = pm.PageCount();
    Open();
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pages + 1);
    bool arc = false;
    for (qsizetype i = 1; i < page.size(); ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kRouteCentreLineKind) {
            EXPECT_EQ(GetLineValue(page[i][1], QStringLiteral("YX=")), 1);
            for (const TLine& l : page[i])
                if (l.IsArc()) {
                    arc = true;
                    // Concentric with the left curve (centre (300, 200)), radius 295.
                    EXPECT_NEAR(std::fabs(l.r), 295, 1e-6);
                    EXPECT_NEAR(l.po.X, 300, 1e-6);
                    EXPECT_NEAR(l.po.Y, 200, 1e-6);
                }
        }
    EXPECT_TRUE(arc);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(RightLineDialog, RefusalsLeaveTheProjectAsItWas)
{
    const int pages = pm.PageCount();
    struct Case
    {
        double isRoad;
        QStringList spacings;
        const char16_t* message;
    };
    const Case cases[] = {
        {0, {QStringLiteral("5"), QStringLiteral("5")}, u"需要创建并框选一条左线交点转折线再操作此命令"},
        {1, {QStringLiteral("5")}, u"右线的数据不足"},
        {1, {QStringLiteral("5"), QStringLiteral("5"), QStringLiteral("5")}, u"左线交点转折线数与右线不相同，操作失败"},
        {1, {QStringLiteral("5"), QStringLiteral("1e308")}, u"转折线间距表第2行的值“1e308”超出范围"},
        // The left curve of radius 300 turns right: a right line 400 off it has no curve.
        {1,
         {QStringLiteral("400"), QStringLiteral("5")},
         u"第1个交点处右线半径为300-400=-100，不大于0，无法生成右线，请检查线间距"},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        TLine data = Segment(1000, 0, 1010, 0);
        data.LineGroupUseType = kRailwayRightLineKind;
        AppendOlinesToMylines(TOLines{TLine(), data});
        PutLeftLine(c.isRoad);
        drive = [&](TTieluYouxianFm& fm) {
            SetSpacings(fm, c.spacings);
            EXPECT_FALSE(fm.Button5Click());
            return int(QDialog::Rejected);
        };
        Open();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.message));
        EXPECT_EQ(pm.PageCount(), pages);
    }
}
