#include "PageKindCount.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/SurveyCommands.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/CrossSectionFrm.h"
#include "mainwindow/MainUnit.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "alignment/VerticalSectionP.h"
#include "sections/CrossSectionArrayP.h"
#include "sections/CrossSectionP.h"

#include "forms/GridFrameP.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

TLine Seg(double x1, double y1, double x2, double y2)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    return l;
}

// A straight route of 200 running north and a level vertical section at 100.
void PutRouteOnPage()
{
    TLine r = Seg(0, 0, 0, 200);
    SetLineValue(r, QStringLiteral("tcType="), 49);
    SetLineValue(r, QStringLiteral("segCount="), 1);
    r.LineGroupUseType = 1605;
    AppendOlinesToMylines({TLine(), r});
    TOLines pts{TLine()};
    for (double l : {0.0, 200.0}) {
        TLine g = Seg(0, 0, 10, 0);
        for (const auto& [k, v] : {std::pair{"K=", FloatToStr(l)}, std::pair{"LenDis=", FloatToStr(l)},
                                   std::pair{"H=", QStringLiteral("100")}, std::pair{"R=", QStringLiteral("0")}})
            Parse(g.lineStr, QString::fromLatin1(k), v);
        pts.append(g);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    AppendOlinesToMylines(v.SaveToOlines());
}

QString Cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

class CrossSectionDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        // The route model reads the project's pages, as the program installs it.
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_old = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TCrossSection_Frm*>(&d);
            EXPECT_NE(fm, nullptr);
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        SetSurveyFormRunner(m_old);
        RouteProject::SetPagesProvider({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<int(TCrossSection_Frm&)> drive;

private:
    TSurveyFormRunner m_old;
};

} // namespace

TEST_F(CrossSectionDialog, NewDefinitionDefaultsAndValidation)
{
    TCrossSection_Frm fm;
    fm.FormInitialize();
    for (TJwAdvGrid* g : {fm.LeftGrid(), fm.RightGrid()}) {
        ASSERT_EQ(g->rowCount(), 3);
        ASSERT_EQ(g->columnCount(), 6);
        EXPECT_EQ(Cell(g, 2, 0), QStringLiteral("1"));
        EXPECT_EQ(Cell(g, 2, 1), QStringLiteral("0"));
        EXPECT_EQ(Cell(g, 2, 2), QStringLiteral("8"));
        EXPECT_EQ(Cell(g, 2, 3), QStringLiteral("-2%"));
        EXPECT_EQ(Cell(g, 2, 4), QStringLiteral("10"));
        EXPECT_EQ(Cell(g, 2, 5), QStringLiteral("-1.5"));
        EXPECT_EQ(Cell(g, 0, 2), QStringLiteral("板块1"));
        EXPECT_EQ(Cell(g, 0, 4), QStringLiteral("板块2"));
        EXPECT_EQ(Cell(g, 1, 2), QStringLiteral("平距"));
        EXPECT_EQ(Cell(g, 1, 3), QStringLiteral("坡度"));
    }
    // Height input: the grade text fails at row 2, column 3.
    fm.PoDuCheck->click();
    EXPECT_EQ(Cell(fm.LeftGrid(), 1, 3), QStringLiteral("高差"));
    EXPECT_FALSE(fm.OkClick());
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第2行第3列\"-2%\"不是一个数值，请修改"));
    // Offsets from the centre switch grade input off for good.
    fm.PoDuCheck->click();
    fm.LModeBox->setCurrentIndex(1);
    fm.LModeChange();
    EXPECT_FALSE(fm.PoDuCheck->isChecked());
    EXPECT_FALSE(fm.PoDuCheck->isEnabled());
    // Row spin edits renumber the rows.
    fm.LeftRowSpin->setValue(3);
    EXPECT_EQ(fm.LeftGrid()->rowCount(), 5);
    EXPECT_EQ(Cell(fm.LeftGrid(), 4, 0), QStringLiteral("3"));
}

TEST_F(CrossSectionDialog, CommandPlacesANewDefinitionAndTheDispatcherReopensIt)
{
    int opened = 0;
    drive = [&](TCrossSection_Frm& fm) {
        ++opened;
        fm.StartKEdit->setText(QStringLiteral("0"));
        fm.EndKEdit->setText(QStringLiteral("40"));
        EXPECT_TRUE(fm.OkClick());
        return fm.result();
    };
    PutRouteOnPage();
    ExecuteRibbonCommand(95);
    EXPECT_EQ(opened, 1);
    // The definition was handed to the drawing window for placing; put it
    // on the page as the placement would.
    TCrossSection_Frm probe;
    probe.FormInitialize();
    probe.EndKEdit->setText(QStringLiteral("40"));
    ASSERT_TRUE(probe.OkClick());
    AppendOlinesToMylines(probe.Olines);
    ASSERT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);

    // Reopened through the dispatcher: "横断面创建(&L)" adds a page of three
    // sections (0, 20, 40) and closes with OK, storing the definition.
    const int pages = pm.PageCount();
    drive = [&](TCrossSection_Frm& fm) {
        EXPECT_EQ(fm.EndKEdit->text(), QStringLiteral("40"));
        EXPECT_EQ(Cell(fm.RightGrid(), 2, 2), QStringLiteral("8"));
        EXPECT_TRUE(fm.ProductClick(100));
        return fm.result();
    };
    TOLines o;
    for (const TOLines& p : GetMylinesOlinesSet())
        if (p.size() > 1 && p[1].LineGroupUseType == kArgumentCrossSectionKind)
            o = p;
    ActiveOlinesForm(o);
    EXPECT_EQ(pm.PageCount(), pages + 1);
    EXPECT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);
}

TEST_F(CrossSectionDialog, CoordinateTableAndDiagramOfTheSeries)
{
    PutRouteOnPage();
    TCrossSection_Frm fm;
    fm.FormInitialize();
    fm.EndKEdit->setText(QStringLiteral("20"));
    fm.SaveFormData();
    fm.FArgument.SetDataOLines(fm.Olines);
    const TOLinesSet sections = fm.FArgument.CreateCrossSectionArray(QStringLiteral("0"), QStringLiteral("20"), 20);
    ASSERT_EQ(sections.size() - 1, 2);
    const QList<QStringList> t = TCrossSection_Frm::CoordinateTable(sections);
    ASSERT_GE(t.size(), 3);
    EXPECT_EQ(t[1][5], QStringLiteral("坐标X"));
    // First point of the first section: chainage shown, northing under 坐标X.
    EXPECT_EQ(t[2][1], QStringLiteral("K0+0"));
    EXPECT_EQ(t[2][2], QStringLiteral("1"));
    EXPECT_EQ(t[2][4].section(QLatin1Char('.'), 1).size(), 4); // "%.4f"
    EXPECT_TRUE(t[3][1].isEmpty());

    EXPECT_TRUE(fm.ProductClick(102));
}

