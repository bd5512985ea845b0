// Capping measured ground lines the way a user reaches it: a route and a
// level vertical section, a parametric definition made with 横断面设计 (its
// sections put on a page by 横断面创建, the definition placed with the
// mouse), 77 measured points at the 11 section chainages entered in
// 横断面实测数据, then 横断面戴帽 onto the sections and onto the definition,
// and 隧道断面超欠挖分析 onto a single tunnel section, each checked against
// the single-section path and a hand computation.
#include "PageKindCount.h"
#include "RoutePageFixture.h"
#include "commands/EditingWiring.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/GridFrameP.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "sections/CrossSectionFrm.h"
#include "sections/DiMianXianDataFrm.h"
#include "tunnel/TunelSecFrm.h"

#include "GeometryInstall.h"
#include "kinds/ObjectDispatcher.h"
#include "alignment/RouteProject.h"
#include "sections/CrossSectionP.h"
#include "tunnel/TunelSecP.h"

#include "forms/MemoFrame.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A route that starts at K10+300: a straight of 100 running north from
// (0, 0), then a curve to the right of radius 100 about (100, 100) through a
// quarter turn; a vertical section level at 100 over it.
constexpr double kStart = 10300;

void PutChainedRouteOnPage()
{
    TLine s = Seg(0, 0, 0, 100);
    SetLineValue(s, QStringLiteral("tcType="), 49);
    SetLineValue(s, QStringLiteral("segCount="), 1);
    SetLineValue(s, QStringLiteral("lich0="), 10);
    SetLineValue(s, QStringLiteral("m0="), 300);
    TLine a = Seg(0, 100, 100, 200);
    a.po = {100, 100};
    a.r = -100;
    SetLineValue(a, QStringLiteral("tcType="), 50);
    SetLineValue(a, QStringLiteral("segCount="), 1);
    s.LineGroupUseType = a.LineGroupUseType = 1605;
    AppendOlinesToMylines({TLine(), s, a});
    TOLines pts{TLine()};
    for (double l : {0.0, 250.0}) {
        TLine g = Seg(0, 0, 10, 0);
        for (const auto& [k, v] :
             {std::pair{"K=", FloatToStr(kStart + l)}, std::pair{"LenDis=", FloatToStr(kStart + l)},
              std::pair{"H=", QStringLiteral("100")}, std::pair{"R=", QStringLiteral("0")}})
            Parse(g.lineStr, QString::fromLatin1(k), v);
        pts.append(g);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    AppendOlinesToMylines(v.SaveToOlines());
}

// Seven points across each of the chainages 0, 20, …, 200 as survey
// coordinates (northing = chainage, easting = offset on a route running
// north from the origin), the ground level at 96, 4 below the road centre.
QStringList SeventySevenPoints()
{
    QStringList rows;
    for (int k = 0; k <= 200; k += 20)
        for (int l = -30; l <= 30; l += 10) {
            // On the curve the turned angle t puts the point at the centre
            // less (R − l) along the radius.
            const double t = std::max(0, k - 100) / 100.0;
            const double x = k <= 100 ? k : 100 + (100 - l) * std::sin(t);
            const double y = k <= 100 ? l : 100 - (100 - l) * std::cos(t);
            rows << QStringLiteral("%1,%2,96").arg(x, 0, 'f', 4).arg(y, 0, 'f', 4);
        }
    return rows;
}

// The fill area of the default definition (8 at −2 %, then 1:1.5 falling)
// over level ground 4 below its centre, by hand: per side
// ∫0..8 (4 − 0.02x) dx + ∫8..13.76 (3.84 − (x − 8)/1.5) dx
// = 31.36 + (3.84 · 5.76 − 5.76²/3) = 42.4192.
constexpr double kFillArea = 2 * 42.4192;

// The fill area of a capped section object against its last ground line.
double FillArea(const TOLines& o)
{
    TCrossSection s;
    s.SetDataOLines(o);
    const TOLinesSet g = s.DiMianOLinesSet();
    if (g.size() < 2)
        return -1;
    TOLines design, ground;
    const TLine sum = s.DaiMaoForDiMianXian(g.last(), design, ground);
    return GetDouble(sum.lineStr, QStringLiteral("At="), -1);
}

class MeasuredCapping : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(dir.filePath(QStringLiteral("工程1.zeri")));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        RegisterEditingCommands(drawing);
        RouteProject::SetPagesProvider([] { return ProjectPagesWithShownPage(); });
        m_old = SetFormRunner([this](QDialog& d) {
            if (auto* fm = dynamic_cast<TCrossSection_Frm*>(&d))
                return design ? design(*fm) : int(QDialog::Rejected);
            if (auto* fm = dynamic_cast<TDiMianXianData_Frm*>(&d))
                return measured ? measured(*fm) : int(QDialog::Rejected);
            if (auto* fm = dynamic_cast<TTunelSecFrm*>(&d))
                return tunnel ? tunnel(*fm) : int(QDialog::Rejected);
            ADD_FAILURE() << "unexpected form";
            return int(QDialog::Rejected);
        });
        PutChainedRouteOnPage();
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        RouteProject::SetPagesProvider({});
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }

    // 横断面设计 with the default template from K0+000 to K0+200 every 20:
    // 横断面创建 puts the 11 sections on a new page; then 确定 again and the
    // definition is placed with a click.
    void DesignSections()
    {
        design = [](TCrossSection_Frm& fm) {
            // The template's one row stands at the route's start.
            fm.LeftGrid()->item(2, 1)->setText(QStringLiteral("10300"));
            fm.SymmetricClick();
            fm.StartKEdit->setText(QStringLiteral("10300"));
            fm.EndKEdit->setText(QStringLiteral("10500"));
            EXPECT_TRUE(fm.ProductClick(100)) << MessageRecorder::current()->lastText().toStdString();
            return fm.result();
        };
        ExecuteRibbonCommand(95);
        PlaceWithAClick();
    }

    // The click on the drawing surface that places what a dialog handed over.
    void PlaceWithAClick()
    {
        form.resize(800, 600);
        form.show();
        QTest::mouseClick(form.MPaintBox(), Qt::LeftButton, {}, QPoint(300, 200));
    }

    // The measured points typed into 横断面实测数据; `cap` runs on the dialog.
    void Measure(const std::function<bool(TDiMianXianData_Frm&)>& cap)
    {
        measured = [cap](TDiMianXianData_Frm& fm) {
            fm.FormatBox->setCurrentIndex(0);
            fm.Memo->SetLines(SeventySevenPoints());
            EXPECT_TRUE(cap(fm)) << MessageRecorder::current()->lastText().toStdString();
            return fm.result();
        };
        ExecuteRibbonCommand(101);
    }

    QTemporaryDir dir;
    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    TMainFormDrawing drawing{form};
    std::function<int(TCrossSection_Frm&)> design;
    std::function<int(TDiMianXianData_Frm&)> measured;
    std::function<int(TTunelSecFrm&)> tunnel;

private:
    TFormRunner m_old;
};

} // namespace

TEST_F(MeasuredCapping, DesignDialogLeavesItsDefinitionOnThePage)
{
    DesignSections();
    EXPECT_EQ(pm.PageCount(), 2);
    EXPECT_EQ(pm.GetPageData(2).size() - 1, 11);
    // The definition stands on the page it was made on.
    EXPECT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);
}

TEST_F(MeasuredCapping, DesignDialogOkPlacesTheDefinitionWithAClick)
{
    design = [](TCrossSection_Frm& fm) {
        fm.LeftGrid()->item(2, 1)->setText(QStringLiteral("10300"));
        fm.SymmetricClick();
        EXPECT_TRUE(fm.OkClick()) << MessageRecorder::current()->lastText().toStdString();
        return fm.result();
    };
    ExecuteRibbonCommand(95);
    EXPECT_TRUE(drawing.Modes.isPlaceObjectMode);
    PlaceWithAClick();
    EXPECT_FALSE(drawing.Modes.isPlaceObjectMode);
    EXPECT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);
}

TEST_F(MeasuredCapping, CapsTheSeventySevenPointsOntoTheElevenSections)
{
    DesignSections();
    ASSERT_EQ(pm.PageCount(), 2);
    // The user opens the page of sections as told, and caps from there.
    pm.SetPageIndex(2);
    Measure([](TDiMianXianData_Frm& fm) {
        EXPECT_EQ(fm.CapPages->currentIndex(), 1);
        return fm.CapClick();
    });
    ASSERT_EQ(pm.PageCount(), 3);
    const TOLinesSet capped = pm.GetPageData(3);
    ASSERT_EQ(capped.size() - 1, 11);
    for (qsizetype i = 1; i < capped.size(); ++i)
        EXPECT_NEAR(FillArea(capped[i]), kFillArea, 1e-6) << i;
}

TEST_F(MeasuredCapping, CapsTheSeventySevenPointsOntoTheDesignTable)
{
    DesignSections();
    ASSERT_EQ(CountOfKind(kArgumentCrossSectionKind), 1);
    Measure([](TDiMianXianData_Frm& fm) {
        fm.ArgCheck->setChecked(true);
        fm.SecCheck->setChecked(false);
        fm.CapPages->setCurrentIndex(0);
        return fm.CapClick();
    });
    ASSERT_EQ(pm.PageCount(), 3);
    const TOLinesSet capped = pm.GetPageData(3);
    ASSERT_EQ(capped.size() - 1, 11);
    for (qsizetype i = 1; i < capped.size(); ++i)
        EXPECT_NEAR(FillArea(capped[i]), kFillArea, 1e-6) << i;
}

namespace {

// A single tunnel section at K10+400 on a chamfered rectangle (8 wide, 6
// high, chamfers 1) whose invert middle is its base point at (500, 500).
TOLines SingleTunnelSection(const QString& k = QStringLiteral("10400"))
{
    const double pts[7][2] = {{-4, 0}, {4, 0}, {4, 5}, {3, 6}, {-3, 6}, {-4, 5}, {-4, 0}};
    TOLines drawn{TLine()};
    for (int i = 0; i < 6; ++i)
        drawn.append(Seg(500 + pts[i][0], 500 + pts[i][1], 500 + pts[i + 1][0], 500 + pts[i + 1][1]));
    TTunelSecSingle s(drawn, TOLinesSet{});
    s.SetBasePt({500, 500});
    s.SetK(k);
    s.CalculateDesignH();
    return s.SaveToOlines();
}

// A survey at K10+400 as coordinates, running 0.5 outside the contour above 2.
const QStringList kTunnelSurvey{QStringLiteral("100,4,102"),    QStringLiteral("100,4.5,103"),
                                QStringLiteral("100,4.5,105"),  QStringLiteral("100,3,106.5"),
                                QStringLiteral("100,-3,106.5"), QStringLiteral("100,-4.5,105"),
                                QStringLiteral("100,-4.5,103"), QStringLiteral("100,-4,102")};

double OverBreak(const TOLines& o)
{
    TTunelSecSingle s;
    s.LoadFromOlines(o);
    return s.ActualMeasurement().size() > 1
               ? GetDouble(s.ActualMeasurement()[1].pageName, QStringLiteral("SumAreaC="), -1)
               : -1;
}

} // namespace

TEST_F(MeasuredCapping, TunnelBatchAnalysesASingleSectionAsItsOwnTabDoes)
{
    AppendOlinesToMylines(SingleTunnelSection());
    // The single section's own path: the survey read at its chainage.
    TTunelSecSingle own;
    own.LoadFromOlines(PageObjectOfKind(kTunnelSectionKind));
    own.GetDiMianXianDataFromStrings(kTunnelSurvey, kOutline3D, 2, false);
    // Shoelace of the survey closed along its chord, 37.75, less the contour
    // above 2, 31.
    ASSERT_NEAR(OverBreak(own.SaveToOlines()), 6.75, 1e-6);

    measured = [](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(0);
        fm.Memo->SetLines(kTunnelSurvey);
        EXPECT_TRUE(fm.TunnelClick()) << MessageRecorder::current()->lastText().toStdString();
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    ASSERT_EQ(pm.PageCount(), 2);
    const TOLinesSet analysed = pm.GetPageData(2);
    ASSERT_EQ(analysed.size() - 1, 1);
    EXPECT_NEAR(OverBreak(analysed[1]), 6.75, 1e-6);
}

TEST_F(MeasuredCapping, TunnelBatchKeepsTheSingleSectionsOwnChainage)
{
    // A section at K10+402 surveyed there, off the 5 m rounding step: the
    // batch analyses it at the measured chainage, as its own tab does, not
    // at the rounded K10+400.
    // The points lie just past the start of the curve, so their offsets are
    // not quite the easting: the area is compared with the section's own path.
    AppendOlinesToMylines(SingleTunnelSection(QStringLiteral("10402")));
    QStringList rows;
    for (const QString& r : kTunnelSurvey)
        rows << QStringLiteral("102") + r.mid(3);
    TTunelSecSingle own;
    own.LoadFromOlines(PageObjectOfKind(kTunnelSectionKind));
    own.GetDiMianXianDataFromStrings(rows, kOutline3D, 2, false);
    const double ownArea = OverBreak(own.SaveToOlines());
    ASSERT_GT(ownArea, 6.7);
    measured = [rows](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(0);
        fm.Memo->SetLines(rows);
        EXPECT_TRUE(fm.TunnelClick()) << MessageRecorder::current()->lastText().toStdString();
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    ASSERT_EQ(pm.PageCount(), 2);
    const TOLinesSet analysed = pm.GetPageData(2);
    ASSERT_EQ(analysed.size() - 1, 1);
    TTunelSecSingle s;
    s.LoadFromOlines(analysed[1]);
    // The measured mean: the points' own chainage on the curve, 102.003.
    EXPECT_NEAR(StrToFloat(s.K()), 10402, 0.01);
    EXPECT_NEAR(OverBreak(analysed[1]), ownArea, 1e-9);
}

// A tunnel range K10+320 to K10+380 on a grade rising 1 %, capped with the
// chainages rounded to 10 m: the survey taken at K10+354.6 (on the straight)
// belongs to the range through its rounded K10+350, but its section stands
// at K10+354.6, whose grade its heights were taken above. Over-break by hand
// as above, 6.75; at K10+350 the grade is 0.046 lower and it would come out
// larger.
TEST_F(MeasuredCapping, TunnelRangeCappedWithRoundingMeasuresAtTheSurveyedChainage)
{
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType != 1605)
            DeleteMylinesOlinesOfLine(o[1]);
    TOLines pts{TLine()};
    for (double l : {0.0, 250.0}) {
        TLine g = Seg(0, 0, 10, 0);
        for (const auto& [k, v] :
             {std::pair{"K=", FloatToStr(kStart + l)}, std::pair{"LenDis=", FloatToStr(kStart + l)},
              std::pair{"H=", FloatToStr(100 + 0.01 * l)}, std::pair{"R=", QStringLiteral("0")}})
            Parse(g.lineStr, QString::fromLatin1(k), v);
        pts.append(g);
    }
    TVerticalSection v;
    v.SetTurningData(pts);
    AppendOlinesToMylines(v.SaveToOlines());
    const double pts2[7][2] = {{-4, 0}, {4, 0}, {4, 5}, {3, 6}, {-3, 6}, {-4, 5}, {-4, 0}};
    TOLines drawn{TLine()};
    for (int i = 0; i < 6; ++i)
        drawn.append(Seg(500 + pts2[i][0], 500 + pts2[i][1], 500 + pts2[i + 1][0], 500 + pts2[i + 1][1]));
    TTunelSecRange range(drawn, TOLinesSet{});
    range.SetBasePt({500, 500});
    range.SetStartK(QStringLiteral("10320"));
    range.SetEndK(QStringLiteral("10380"));
    AppendOlinesToMylines(range.SaveToOlines());

    const double grade = 100 + 0.01 * 54.6;
    QStringList rows;
    for (const QString& r : kTunnelSurvey) {
        const QStringList f = r.split(u',');
        rows << QStringLiteral("54.6,%1,%2").arg(f[1]).arg(grade + f[2].toDouble() - 100, 0, 'f', 4);
    }
    measured = [rows](TDiMianXianData_Frm& fm) {
        fm.FormatBox->setCurrentIndex(0);
        fm.Memo->SetLines(rows);
        fm.TunnelRound->setChecked(true);
        fm.TunnelRoundStep->setText(QStringLiteral("10"));
        EXPECT_TRUE(fm.TunnelClick()) << MessageRecorder::current()->lastText().toStdString();
        return fm.result();
    };
    ExecuteRibbonCommand(101);
    ASSERT_EQ(pm.PageCount(), 2);
    const TOLinesSet analysed = pm.GetPageData(2);
    ASSERT_EQ(analysed.size() - 1, 1);
    TTunelSecSingle s;
    s.LoadFromOlines(analysed[1]);
    EXPECT_NEAR(StrToFloat(s.K()), 10354.6, 1e-6);
    EXPECT_NEAR(s.DesignH(), grade, 1e-6);
    EXPECT_NEAR(OverBreak(analysed[1]), 6.75, 1e-4);

    // The section the capping made, opened in the tunnel section dialog and
    // confirmed with nothing changed, comes back as it was.
    pm.SetPageIndex(2);
    const auto texts = [](const TOLines& o) {
        QStringList t;
        for (qsizetype i = 1; i < o.size(); ++i)
            t << QStringLiteral("%1 %2 %3,%4 %5,%6 r%7 %8|%9")
                     .arg(o[i].lsDeleted)
                     .arg(o[i].LineGroupUseType)
                     .arg(o[i].Points[0].X, 0, 'f', 6)
                     .arg(o[i].Points[0].Y, 0, 'f', 6)
                     .arg(o[i].Points[1].X, 0, 'f', 6)
                     .arg(o[i].Points[1].Y, 0, 'f', 6)
                     .arg(o[i].r, 0, 'f', 6)
                     .arg(o[i].lineStr, o[i].pageName);
        return t;
    };
    TOLines capped = PageObjectOfKind(kTunnelSectionKind);
    const QStringList before = texts(capped);
    bool confirmed = false;
    tunnel = [&](TTunelSecFrm& fm) {
        fm.OkButton->click();
        confirmed = fm.result() == QDialog::Accepted;
        return fm.result();
    };
    ActiveOlinesForm(capped);
    ASSERT_TRUE(confirmed) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(kTunnelSectionKind), 1);
    EXPECT_EQ(texts(PageObjectOfKind(kTunnelSectionKind)), before);
}
