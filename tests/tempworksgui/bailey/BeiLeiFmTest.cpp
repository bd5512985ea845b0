// The Bailey-group form, opened by the dispatcher on a group in cross
// section or in plan: automatic layout in equal shares, re-spacing, the
// spacing workbook and the elevation.
#include "WorkbookExportScope.h"
#include "GgblSupportFixture.h"
#include "LibreOfficeSupport.h"
#include "SupportFormFixture.h"
#include "bailey/BeiLeiFm.h"

#include "excel/ExcelOutput.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "desktop/DefaultProgram.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/GangGuanLiZhuProcess.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ggblfixture;

namespace {

TOLinesSet Live(int kind, int hor = -1)
{
    TOLinesSet s;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && !o[1].lsDeleted && o[1].LineGroupUseType == kind &&
            (hor < 0 || GetLineValue(o[1], u"Hor="_s) == hor))
            s.append(o);
    return s;
}

QList<double> TopMidXs(const TOLinesSet& s)
{
    QList<double> x;
    for (const TOLines& o : s)
        x.append(std::round(GetOlinesTopMidPoint(o).X * 1e6) / 1e6);
    std::sort(x.begin(), x.end());
    return x;
}

class BaileyGroups : public SupportFormTest<TBeiLeiFm>
{
protected:
    void Populate() override
    {
        const TGgblCalation c = MakeSupport(3, 2);
        AppendOlinesToMylines(c.ModelSec153Olines);
        for (const TOLinesSet* set : {&c.BlpHdmOlinesSet, &c.BlpPlaneOlinesSet, &c.xgPlaneOlinesSet})
            for (qsizetype i = 1; i < set->size(); ++i)
                AppendOlinesToMylines((*set)[i]);
        TLine column = Seg(0, 0, 1, 0);
        Set(column, {{"GangGuanD=", 609}, {"GangGuanDt=", 16}, {"Height=", 8}});
        const TOLines pipe = TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(column);
        for (double x : {0.0, 4.0})
            AppendOlinesToMylines(MoveOlinesByOffset(pipe, x, -20));
        symbol = c.BlpHdmOlinesSet[2];
        plan = c.BlpPlaneOlinesSet[2];
    }
    TOLines symbol, plan;
};

} // namespace

TEST_F(BaileyGroups, CrossSectionPageListsTheSpacings)
{
    bool opened = false;
    drive = [&](TBeiLeiFm& fm) {
        opened = true;
        EXPECT_EQ(fm.windowTitle(), u"贝雷组对象"_s);
        EXPECT_TRUE(fm.PageControl1->isTabVisible(0));
        EXPECT_FALSE(fm.PageControl1->isTabVisible(1));
        EXPECT_EQ(fm.SpinEdit1->value(), 3);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid1->item(0, 1)->text(), u"贝雷组间距"_s);
        EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), u"2"_s);
        EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), u"2"_s);
    };
    Open(symbol);
    EXPECT_TRUE(opened);
}

TEST_F(BaileyGroups, RespacedGroupsKeepTheirCentre)
{
    drive = [](TBeiLeiFm& fm) {
        fm.StringGrid1->item(1, 1)->setText(u"3"_s);
        fm.StringGrid1->item(2, 1)->setText(u"1"_s);
        fm.Button3->click();
    };
    Open(symbol);
    // Spacings 3 and 1 about the old centre 2: 0, 3, 4 moved by −0.
    EXPECT_EQ(TopMidXs(Live(kBeiLeiKind, 1)), (QList<double>{0, 3, 4}));

    // A spacing that is no number changes nothing.
    const QList<double> before = TopMidXs(Live(kBeiLeiKind, 1));
    drive = [](TBeiLeiFm& fm) {
        fm.StringGrid1->item(1, 1)->setText(u"abc"_s);
        fm.Button3->click();
    };
    Open(Live(kBeiLeiKind, 1)[0]);
    EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(TopMidXs(Live(kBeiLeiKind, 1)), before);
}

TEST_F(BaileyGroups, EqualLoadLayoutReplacesTheGroups)
{
    drive = [](TBeiLeiFm& fm) {
        fm.SpinEdit1->setValue(5);
        fm.Button5->click();
    };
    Open(symbol);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet groups = Live(kBeiLeiKind, 1);
    ASSERT_EQ(groups.size(), 5);
    EXPECT_EQ(Live(kSectionHeightKind).size(), 6);
    ASSERT_EQ(Live(kSectionSplitKind).size(), 1);
    // The groups stand where the old ones stood and lie within the section's span.
    double bottom = 1e300;
    for (const TOLines& g : groups) {
        bottom = std::min(bottom, GetOlinesLimit(g).MinY);
        EXPECT_GE(GetOlinesTopMidPoint(g).X, -1);
        EXPECT_LE(GetOlinesTopMidPoint(g).X, 5);
    }
    EXPECT_NEAR(bottom, -1.5, 1e-6);

    // Again with two sections: a warning, nothing changes.
    AppendOlinesToMylines(MoveOlinesByOffset(BoxSection(4), 20, 0));
    const qsizetype lines = GetMylinesOlinesSet().size();
    MessageRecorder::current()->clear();
    Open(groups[0]);
    EXPECT_EQ(MessageRecorder::current()->lastText(), u"没有截面对象,或有多个截面对象，操作失败！"_s);
    EXPECT_EQ(GetMylinesOlinesSet().size(), lines);
}

TEST_F(BaileyGroups, SpacingWorkbookReadsBackInLibreOffice)
{
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    drive = [](TBeiLeiFm& fm) {
        fm.ExportSpacingsToExcel();
        fm.reject();
    };
    Open(symbol);
    ASSERT_EQ(opened.size(), 1);
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString csv =
        ConvertWithLibreOffice(opened[0], QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), dir.path());
    ASSERT_FALSE(csv.isEmpty());
    const QList<QStringList> rows = ReadCsvRows(csv);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(1), u"贝雷组间距"_s);
    EXPECT_EQ(rows[1].value(1), u"2"_s);
    EXPECT_EQ(rows[2].value(1), u"2"_s);
}

TEST_F(BaileyGroups, PlanPageAndTheElevationOverTheColumns)
{
    drive = [](TBeiLeiFm& fm) {
        EXPECT_FALSE(fm.PageControl1->isTabVisible(0));
        EXPECT_TRUE(fm.PageControl1->isTabVisible(1));
        EXPECT_EQ(fm.SpinEdit2->value(), 8);
        EXPECT_EQ(fm.StringGrid2->item(1, 1)->text(), u"2"_s);
        fm.Button12->click();
    };
    Open(plan);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet elevations = Live(kBeiLeiZdmKind);
    ASSERT_EQ(elevations.size(), 1);
    int pipes = 0;
    for (const TLine& l : elevations[0].mid(1))
        pipes = std::max(pipes, int(GetLineValue(l, u"GgXh="_s)));
    EXPECT_EQ(pipes, 4); // one column under each cross beam
}

TEST_F(BaileyGroups, CrossSectionTypeCentringAndSupportLines)
{
    // Only the opened group changes type when the check box is cleared.
    drive = [](TBeiLeiFm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.ComboBox1->setCurrentIndex(2);
        fm.Button4->click();
    };
    Open(symbol);
    TOLinesSet groups = Live(kBeiLeiKind, 1);
    ASSERT_EQ(groups.size(), 3);
    int changed = 0;
    for (const TOLines& g : groups)
        changed += GetLineValue(g[1], u"BlpType="_s) == 2;
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(TopMidXs(groups), (QList<double>{0, 2, 4}));

    // Centred on a section moved 10 to the right.
    for (const TOLines& o : Live(kSectionKind))
        DeleteMylinesOlinesOfLine(o[1]);
    AppendOlinesToMylines(MoveOlinesByOffset(BoxSection(4), 10, 0));
    drive = [](TBeiLeiFm& fm) { fm.Button6->click(); };
    Open(groups[0]);
    EXPECT_EQ(TopMidXs(Live(kBeiLeiKind, 1)), (QList<double>{10, 12, 14}));

    // One support line at every panel line of the three groups.
    drive = [](TBeiLeiFm& fm) { fm.Button7->click(); };
    Open(Live(kBeiLeiKind, 1)[0]);
    const TOLinesSet lines = Live(kMultiIndicatorLineKind);
    ASSERT_EQ(lines.size(), 6);
    for (const TOLines& l : lines)
        EXPECT_EQ(GetLineValue(l[1], u"JX="_s), 1);
}

TEST_F(BaileyGroups, PlanRedrawLeftAlignmentAndRebuildFromTheCrossSection)
{
    drive = [](TBeiLeiFm& fm) {
        fm.SpinEdit2->setValue(4);
        fm.Button8->click();
    };
    Open(plan);
    TOLinesSet plans = Live(kBeiLeiKind, 0);
    ASSERT_EQ(plans.size(), 3);
    for (const TOLines& p : plans) {
        EXPECT_NEAR(GetOlinesLimit(p).MaxX - GetOlinesLimit(p).MinX, 12, 1e-9);
        EXPECT_NEAR(GetOlinesLimit(p).MinX, 0, 1e-9);
    }

    // D = 0.1 left of the leftmost cross beam (x 1.5).
    drive = [](TBeiLeiFm& fm) { fm.Button9->click(); };
    Open(plans[0]);
    plans = Live(kBeiLeiKind, 0);
    for (const TOLines& p : plans)
        EXPECT_NEAR(GetOlinesLimit(p).MinX, 1.4, 1e-9);

    // Rebuilt from the cross section: the groups' spacings 2, the old plans' place.
    drive = [](TBeiLeiFm& fm) { fm.Button11->click(); };
    Open(plans[0]);
    QList<double> ys;
    for (const TOLines& p : Live(kBeiLeiKind, 0))
        ys.append(std::round(GetOlinesLeftMidPoint(p).Y * 1e6) / 1e6);
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (QList<double>{kPlanY, kPlanY + 2, kPlanY + 4}));
}
