// The calculation-mode dialog of command 75: templates copied from the
// reference project onto a new page or onto the base point of a selected
// point label or arrow, a missing template page reported, and every support
// template calculated from its mode object as placed.
#include "DispatchedFormFixture.h"
#include "supports/BridgeTemStrctureFm.h"
#include "bailey/GanGuanBeLeiFm.h"
#include "bailey/GGBeiLeiFrmP.h"
#include "scaffold/ManTangGridFrm.h"
#include "forms/VirtualTreesExP.h"
#include "basket/GuaLanCalculateFMM.h"
#include "sheetpile/GangBanZhuangModelP.h"
#include "trestle/GangBianQIaoFm.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "modes/JiSuanMoShiFrm.h"

#include "ClosedOutlineFixture.h"
#include "ReportServicesScope.h"
#include "analysis/FrameAnalysis.h"
#include "bars/StreamText.h"
#include "falsework/JiSuanMoShi.h"
#include "falsework/supportmodels/CalculateModel.h"
#include "tempsupport/GangGuanLiZhuProcess.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeySequence>
#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

TOLines Guide(int kind, TUserDefPoint from, TUserDefPoint to)
{
    TLine l = GetLineFromTwoPoint(from, to);
    l.LineGroupUseType = kind;
    return {TLine(), l};
}

int CountKind(const TOLinesSet& set, int kind)
{
    int n = 0;
    for (qsizetype k = 1; k < set.size(); ++k)
        n += set[k].size() > 1 && set[k][1].LineGroupUseType == kind;
    return n;
}

TOlinesLimit Limit(const TOLinesSet& set, int fromObject)
{
    TOLines all{TLine()};
    for (qsizetype k = fromObject; k < set.size(); ++k)
        all.append(set[k].mid(1));
    return GetOlinesLimit(all);
}

class ModeTemplates : public DispatchedFormTest<TJiSuanMoShi_Frm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
    }
    void TearDown() override
    {
        UnregisterUIRibbonCommandManger();
        DispatchedFormTest::TearDown();
    }
    // Command 75 with `d` driving the dialog; the dialog's modal result.
    int RunCommand(const std::function<void(TJiSuanMoShi_Frm&)>& d)
    {
        int result = -1;
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TJiSuanMoShi_Frm&>(dlg);
            d(fm);
            result = fm.result();
            return result;
        };
        ExecuteRibbonCommand(75);
        return result;
    }
    static void Select(int group) { SelectMylinesGroup(group); }
};

} // namespace

TEST_F(ModeTemplates, EveryButtonCopiesItsModePageOntoANewPage)
{
    const int before = pm.PageCount();
    const int result = RunCommand([](TJiSuanMoShi_Frm& fm) {
        EXPECT_TRUE(fm.CheckBox1->isChecked());
        fm.Button9->click(); // 梁柱式满堂支架计算模式, page 17
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(pm.PageCount(), before + 1);
    const TOLinesSet page = GetMylinesOlinesSet();
    EXPECT_EQ(CountKind(page, kRectangleKind), 1);
    EXPECT_EQ(CountKind(page, kSectionKind), 1);
    EXPECT_EQ(CountKind(page, kEleObjectKind), 1);
    EXPECT_GE(CountKind(page, kTempStructureFeatureKind), 10);
    EXPECT_GE(CountKind(page, kSteelSectionKind), 5);

    // Each template holds what its calculation reads: tube sizes on the
    // code-5 lines, section types on the section steel, a second element
    // object (the wedge structure) in the wedge bracket.
    for (int p : {12, 13, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}) {
        const TOLinesSet t = LoadCalculationModeTemplate(p);
        EXPECT_EQ(CountKind(t, kRectangleKind), 1) << p;
        for (qsizetype k = 1; k < t.size(); ++k) {
            const TLine& h = t[k][1];
            if (h.LineGroupUseType == kTempStructureFeatureKind && GetLineValue(h, QStringLiteral("TZX=")) == 5) {
                EXPECT_EQ(GetLineValue(h, QStringLiteral("DD=")), 630) << p;
            }
            if (h.LineGroupUseType == kSteelSectionKind) {
                EXPECT_GT(GetLineValue(h, QStringLiteral("XgSecType=")), 0) << p;
            }
        }
    }
    EXPECT_EQ(CountKind(LoadCalculationModeTemplate(23), kEleObjectKind), 2);
}

TEST_F(ModeTemplates, TheSecondTabHoldsTheBasketSheetPileAndTrestleModes)
{
    const int before = pm.PageCount();
    const int result = RunCommand([](TJiSuanMoShi_Frm& fm) {
        fm.show();
        QTabBar* bar = fm.PageControl1->tabBar();
        ASSERT_EQ(bar->count(), 2);
        EXPECT_EQ(bar->tabText(1), QStringLiteral("计算模式II"));
        const auto shownOn = [&](int tab) {
            QStringList captions;
            for (QPushButton* b : fm.PageControl1->widget(tab)->findChildren<QPushButton*>())
                if (b->isVisible())
                    captions << b->text();
            captions.sort();
            return captions;
        };
        EXPECT_EQ(shownOn(0).size(), 10);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
        ASSERT_EQ(fm.PageControl1->currentIndex(), 1);
        EXPECT_EQ(shownOn(1), (QStringList{QStringLiteral("挂篮计算模式(&G)"), QStringLiteral("钢便桥计算模式(&B)"),
                                           QStringLiteral("钢板桩计算模式(&Z)")}));
        // Each tab's buttons and the dialog's own answer to keys of their own.
        for (int tab = 0; tab < 2; ++tab) {
            fm.PageControl1->setCurrentIndex(tab);
            QStringList keys;
            for (QAbstractButton* b : fm.findChildren<QAbstractButton*>())
                if (const QString k = QKeySequence::mnemonic(b->text()).toString(); b->isVisible() && !k.isEmpty())
                    keys << k;
            EXPECT_GE(keys.size(), 3) << tab;
            for (const QString& k : keys) {
                EXPECT_EQ(keys.count(k), 1) << tab << " " << k.toStdString();
                EXPECT_TRUE(k.back().isLetter()) << k.toStdString();
            }
        }
        fm.PageControl1->setCurrentIndex(1);
        ASSERT_TRUE(fm.Button15->isVisible());
        QTest::mouseClick(fm.Button15, Qt::LeftButton); // 钢便桥计算模式, page 25
    });
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(pm.PageCount(), before + 1);
    EXPECT_EQ(GetMylinesOlinesSet().size(), LoadCalculationModeTemplate(25).size());
}

TEST_F(ModeTemplates, OnePointLabelPlacesTheTemplateCornerOnItsBasePoint)
{
    AppendOlinesToMylines(Guide(kPointAnnotationKind, {100, 50}, {104, 53}));
    Select(1);
    const TOlinesLimit drawn = Limit(LoadCalculationModeTemplate(13), 1);
    const int pages = pm.PageCount();
    MessageRecorder::current()->queueAnswer(IDOK);
    RunCommand([](TJiSuanMoShi_Frm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.Button2->click(); // 单截面满堂计算模式, page 13
    });
    EXPECT_EQ(pm.PageCount(), pages);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("是否添加到指示线的基点处"));
    const TOlinesLimit placed = Limit(GetMylinesOlinesSet(), 2);
    EXPECT_NEAR(placed.MinX, 100, 1e-9);
    EXPECT_NEAR(placed.MaxY, 50, 1e-9);
    EXPECT_NEAR(placed.MaxX - placed.MinX, drawn.MaxX - drawn.MinX, 1e-9);

    // Cancel keeps the drawn position but still appends the template.
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    const qsizetype objects = GetMylinesOlinesSet().size();
    RunCommand([](TJiSuanMoShi_Frm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.Button2->click();
    });
    const TOLinesSet page = GetMylinesOlinesSet();
    const TOlinesLimit kept = Limit(page, int(objects));
    EXPECT_NEAR(kept.MinX, drawn.MinX, 1e-9);
    EXPECT_NEAR(kept.MaxY, drawn.MaxY, 1e-9);
}

TEST_F(ModeTemplates, GuidesChosenLabelsFirstThenArrowsAndNeverTwo)
{
    TOLinesSet page{TOLines(), Guide(kPointAnnotationKind, {1, 1}, {2, 2}), Guide(kArrowKind, {10, 0}, {20, 5})};
    for (TOLines& o : page)
        for (TLine& l : o)
            l.lsSelected = true;
    TOLinesSet g = CalculationModeGuides(page);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(g[1][1].LineGroupUseType, kPointAnnotationKind);

    page[1][1].lsSelected = false; // the arrow alone, started at its tip
    g = CalculationModeGuides(page);
    ASSERT_EQ(g.size(), 2);
    EXPECT_EQ(GetLineStartPoint(g[1][1]).X, 20);

    // Two selected labels: no question, the template keeps its coordinates.
    AppendOlinesToMylines(Guide(kPointAnnotationKind, {100, 50}, {104, 53}));
    AppendOlinesToMylines(Guide(kPointAnnotationKind, {200, 50}, {204, 53}));
    Select(1);
    Select(2);
    MessageRecorder::current()->clear();
    RunCommand([](TJiSuanMoShi_Frm& fm) {
        fm.CheckBox1->setChecked(false);
        fm.Button3->click();
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    const TOlinesLimit kept = Limit(GetMylinesOlinesSet(), 3);
    EXPECT_NEAR(kept.MinX, Limit(LoadCalculationModeTemplate(12), 1).MinX, 1e-9);
}

TEST_F(ModeTemplates, AMissingTemplatePageIsReportedAndNothingAdded)
{
    const int pages = pm.PageCount();
    const int result = RunCommand([](TJiSuanMoShi_Frm& fm) {
        fm.Button15->setProperty("templatePage", 99);
        fm.Button15->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(pm.PageCount(), pages);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("计算模式模板工程中没有第99页"));
}

namespace {

// A support mode's template loaded as the mode form loads it, under a girder
// of one section as long as the main bearing structure.
struct TemplateSupport : TCalculateModel
{
    TemplateSupport(int page, int model)
    {
        const TOLinesSet t = LoadCalculationModeTemplate(page);
        QList<TOLines> elements;
        TOLinesSet features{TOLines()}, small{TOLines()}, big{TOLines()};
        for (qsizetype k = 1; k < t.size(); ++k) {
            const TLine& h = t[k][1];
            if (h.LineGroupUseType == kEleObjectKind)
                elements.append(t[k]);
            else if (h.LineGroupUseType == kSectionKind)
                SetSectionOlines(t[k]);
            else if (h.LineGroupUseType == kTempStructureFeatureKind)
                features.append(t[k]);
            else if (h.LineGroupUseType == kSteelSectionKind)
                (GetLineValue(h, QStringLiteral("XgSecType=")) == 1 ? small : big).append(t[k]);
        }
        std::sort(elements.begin(), elements.end(),
                  [](const TOLines& a, const TOLines& b) { return GetOlinesLimit(a).MinY < GetOlinesLimit(b).MinY; });
        SetCalculationType(0);
        SetCalculationModel(model);
        EleOlines = elements.value(0);
        if (elements.size() == 2)
            WedgeEleOlines = EleOlines2 = elements[1];
        const TOlinesLimit box = GetOlinesLimit(EleOlines);
        const double a = box.MinX, b = box.MaxX, y = box.MaxY + 20;
        const auto l = [y](double x1, double y1, double x2, double y2) {
            return GetLineFromTwoPoint({x1, y + y1}, {x2, y + y2});
        };
        SetBeamZdmOlines(ForceOlinesToBeamZDM({TLine(), l(a, 1, a, -4), l(b, 1, b, -4), l(a, 0, b, 0),
                                               l(a, -0.25, b, -0.25), l(a, -1.7, b, -1.7), l(a, -2, b, -2)}));
        SetIsEqualSec(true);
        SetVer157OlinesSet(features);
        const TOLines loads = ValueTable({"2.5", "1.5", "1", "2", "1.5", "0.75", "26", "1.2", "1.4", "1.05", "1.5"});
        SetHZOlines(loads);
        ExtractLoadArgFromGrid(loads, 1);
        SetSmallXgSecOlinesSet(small);
        SetBigXgSecOlinesSet(big);
    }
};

// Upward resultant of the supports less the structure's own weight, and the
// loads put on it (arrows and element loads).
double Carried(const TOLinesSet& model)
{
    const auto resultant = [](const TOLinesSet& m) {
        double s = 0;
        const TOLines r = GetVerticalReactionOlines(CalculateFrameModel(m), 0.1);
        for (qsizetype k = 1; k < r.size(); ++k)
            s += GetLineValue(r[k], QStringLiteral("p=")) * (r[k].Points[1].Y > r[k].Points[0].Y ? 1 : -1);
        return s;
    };
    TOLinesSet bare{TOLines()};
    for (qsizetype k = 1; k < model.size(); ++k) {
        const int kind = model[k][1].LineGroupUseType;
        if (kind == kEleObjectKind || (kind >= kSupportKind && kind <= kSupportKind + 12))
            bare.append(model[k]);
    }
    return resultant(model) - resultant(bare);
}

double Applied(const TOLinesSet& model)
{
    double s = 0;
    for (qsizetype k = 1; k < model.size(); ++k) {
        const TOLines& o = model[k];
        if (o[1].LineGroupUseType == kJointLoadKind)
            for (qsizetype i = 1; i < o.size(); ++i)
                s += GetLineValue(o[i], QStringLiteral("p=")) * (o[i].Points[1].Y < o[i].Points[0].Y ? 1 : -1);
        else if (o[1].LineGroupUseType == kDistributedLoadKind)
            s += GetLineValue(o[1], QStringLiteral("q=")) * GetLineLength(o[1]);
    }
    return s;
}

} // namespace

TEST_F(ModeTemplates, SupportModelsOnTheTemplatesCarryWhatIsPutOnThem)
{
    struct Case
    {
        int page, model;
        std::function<TOLinesSet(TCalculateModel&)> build;
        const char* name;
    };
    const QList<Case> cases{
        {17, 1, [](TCalculateModel& m) { return m.GetMaxSmallHorBeamCalculationModel(1.6, 0.4); }, "small 1"},
        {17, 1, [](TCalculateModel& m) { return m.GetMaxEleOlinesCalculationModel(1.6, 0.4); }, "main 1"},
        {17, 1, [](TCalculateModel& m) { return m.GetMaxBigHorBeamCalculationModel(1.6, 0.4); }, "big 1"},
        {17, 1, [](TCalculateModel& m) { return m.GetCalculateModelOfAllZDMSection(1.6, 0.4); }, "profile 1"},
        {21, 2, [](TCalculateModel& m) { return m.GetMaxSmallHorBeamCalculationModel(1.6, 0.4); }, "small 2"},
        {23, 3, [](TCalculateModel& m) { return m.GetMaxWedgeEleOlinesCalculationModel(0.6, 0.4); }, "wedge 3"},
        {23, 3,
         [](TCalculateModel& m) { return m.GetMaxSmallHorBeamCalculationModelWhenWedgeEleOlinesExist(0.6, 0.4); },
         "wedge small 3"},
        {23, 4, [](TCalculateModel& m) { return m.GetMaxWedgeEleOlinesCalculationModel(0.6, 0.4); }, "wedge 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            TemplateSupport s(c.page, c.model);
            const TOLinesSet model = c.build(s);
            const double applied = Applied(model);
            EXPECT_GT(applied, 1);
            EXPECT_NEAR(Carried(model), applied, applied * 1e-3);
        } catch (const TarvolaError& e) {
            ADD_FAILURE() << qPrintable(e.message());
        }
    }
}

TEST_F(ModeTemplates, EverySupportTemplateCalculatesFromItsModeObject)
{
    QStringList streamed;
    struct SinkGuard
    {
        TStreamTextSink old;
        ~SinkGuard() { SetStreamTextSink(old); }
    } guard{SetStreamTextSink([&](const QStringList& lines, bool) { streamed = lines; })};
    struct Case
    {
        QPushButton* TJiSuanMoShi_Frm::*button;
        int formPage;    // the page the mode object opens on
        int calcPage;    // the page whose buttons are clicked
        QList<int> tags; // tags 8, 9, 10 and 13 write a stream, the others put models on the page
    };
    const QList<Case> cases{
        {&TJiSuanMoShi_Frm::Button9, 0, 0, {1, 2, 3, 4, 9}},       // 梁柱式满堂支架
        {&TJiSuanMoShi_Frm::Button10, 0, 0, {1, 2, 3, 4, 9}},      // 梁柱式无满堂支架
        {&TJiSuanMoShi_Frm::Button5, 1, 1, {1, 2, 4, 8}},          // 三角托架满堂
        {&TJiSuanMoShi_Frm::Button12, 1, 1, {1, 2, 4, 8}},         // 三角托架无满堂
        {&TJiSuanMoShi_Frm::Button1, 2, 2, {5, 6, 7, 10, 11, 12}}, // 楔形三角托架
        {&TJiSuanMoShi_Frm::Button1, 2, 3, {5, 6, 7, 13, 11, 12}}, // the same, with wedges on beam columns
    };
    for (const Case& c : cases) {
        for (int tag : c.tags) {
            SCOPED_TRACE(QStringLiteral("page %1 tag %2").arg(c.calcPage).arg(tag).toStdString());
            // A fresh template page for every calculation, placed as the user places it.
            RunCommand([&](TJiSuanMoShi_Frm& fm) { (fm.*c.button)->click(); });
            const int objects = int(GetMylinesOlinesSet().size());
            ASSERT_EQ(CountOfKind(kBridgeTemStructureCalcKind), 1);
            streamed.clear();
            int openedOn = -1;
            bool accepted = false;
            drive = [&](QDialog& dlg) {
                auto& fm = dynamic_cast<TBridgeTemStrctureFm&>(dlg);
                EXPECT_EQ(fm.windowTitle(), QStringLiteral("桥梁临时结构模式"));
                openedOn = fm.PageControl1->currentIndex();
                fm.PageControl1->setCurrentIndex(c.calcPage);
                QPushButton* b = fm.CalcButton(c.calcPage, tag);
                if (b)
                    b->click();
                accepted = fm.result() == QDialog::Accepted;
                return fm.result();
            };
            TOLines mode = PageObjectOfKind(kBridgeTemStructureCalcKind);
            ActiveOlinesForm(mode);
            EXPECT_EQ(openedOn, c.formPage);
            EXPECT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
            if (tag == 8 || tag == 9 || tag == 10 || tag == 13)
                EXPECT_FALSE(streamed.isEmpty());
            else
                EXPECT_GT(GetMylinesOlinesSet().size(), objects);
        }
    }
}

TEST_F(ModeTemplates, TheTrestleTemplateCalculatesEveryMemberUnderBothLoads)
{
    for (const bool crawler : {false, true})
        for (QPushButton* TGangBianQIaoFm::*button : {&TGangBianQIaoFm::Button1, &TGangBianQIaoFm::Button2,
                                                      &TGangBianQIaoFm::Button3, &TGangBianQIaoFm::Button4}) {
            RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button15->click(); }); // 钢便桥计算模式
            const qsizetype objects = GetMylinesOlinesSet().size();
            ASSERT_EQ(CountOfKind(kTrestleCalcKind), 1);
            bool accepted = false;
            drive = [&](QDialog& dlg) {
                auto& fm = dynamic_cast<TGangBianQIaoFm&>(dlg);
                fm.RadioTrailer->setChecked(crawler);
                (fm.*button)->click();
                accepted = fm.result() == QDialog::Accepted;
                return fm.result();
            };
            TOLines mode = PageObjectOfKind(kTrestleCalcKind);
            ActiveOlinesForm(mode);
            EXPECT_TRUE(accepted) << crawler << " " << MessageRecorder::current()->lastText().toStdString();
            EXPECT_GT(GetMylinesOlinesSet().size(), objects);
        }
}

TEST_F(ModeTemplates, TheSheetPileTemplateCalculatesItsPressuresAndModels)
{
    for (QPushButton* TGangBanZhuangFmm::*button :
         {&TGangBanZhuangFmm::Button3, &TGangBanZhuangFmm::Button4, &TGangBanZhuangFmm::Button5,
          &TGangBanZhuangFmm::Button6, &TGangBanZhuangFmm::Button8, &TGangBanZhuangFmm::Button9,
          &TGangBanZhuangFmm::Button10, &TGangBanZhuangFmm::Button11}) {
        RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button14->click(); }); // 钢板桩计算模式
        const qsizetype objects = GetMylinesOlinesSet().size();
        ASSERT_EQ(CountOfKind(kSheetPileCalcKind), 1);
        bool accepted = false;
        QString caption;
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TGangBanZhuangFmm&>(dlg);
            caption = (fm.*button)->text();
            (fm.*button)->click();
            accepted = fm.result() == QDialog::Accepted;
            return fm.result();
        };
        TOLines mode = PageObjectOfKind(kSheetPileCalcKind);
        ActiveOlinesForm(mode);
        EXPECT_TRUE(accepted) << caption.toStdString() << " " << MessageRecorder::current()->lastText().toStdString();
        EXPECT_GT(GetMylinesOlinesSet().size(), objects) << caption.toStdString();
    }
}

TEST_F(ModeTemplates, TheBasketTemplateCalculatesEveryMember)
{
    for (QPushButton* TGuaLanCalculateFMM::*button :
         {&TGuaLanCalculateFMM::Button1, &TGuaLanCalculateFMM::Button2, &TGuaLanCalculateFMM::Button3,
          &TGuaLanCalculateFMM::Button4, &TGuaLanCalculateFMM::Button5, &TGuaLanCalculateFMM::Button6}) {
        RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button6->click(); }); // 挂篮计算模式
        const qsizetype objects = GetMylinesOlinesSet().size();
        ASSERT_EQ(CountOfKind(kBasketCalcKind), 1);
        bool accepted = false;
        QString caption;
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TGuaLanCalculateFMM&>(dlg);
            caption = (fm.*button)->text();
            (fm.*button)->click();
            accepted = fm.result() == QDialog::Accepted;
            return fm.result();
        };
        TOLines mode = PageObjectOfKind(kBasketCalcKind);
        ActiveOlinesForm(mode);
        EXPECT_TRUE(accepted) << caption.toStdString() << " " << MessageRecorder::current()->lastText().toStdString();
        EXPECT_GT(GetMylinesOlinesSet().size(), objects) << caption.toStdString();
    }
}

// The Bailey support with a scaffold (mode II): its elevation (kind 155), its
// groups (107), cross beams (106) and columns (112) come with the template,
// and the support form calculates each member from them.
TEST_F(ModeTemplates, TheBaileySupportTemplateCalculatesEveryMember)
{
    // 钢管贝雷满堂支架计算模式II and 钢管贝雷无满堂支架计算模式
    for (QPushButton* TJiSuanMoShi_Frm::*mode : {&TJiSuanMoShi_Frm::Button11, &TJiSuanMoShi_Frm::Button13})
        for (QPushButton* TGanGuanBeLeiFm::*button :
             {&TGanGuanBeLeiFm::Button15, &TGanGuanBeLeiFm::Button7, &TGanGuanBeLeiFm::Button16,
              &TGanGuanBeLeiFm::Button17, &TGanGuanBeLeiFm::Button18}) {
            RunCommand([&](TJiSuanMoShi_Frm& fm) { (fm.*mode)->click(); });
            for (int kind : {kBeiLeiKind, kXgMemberKind, kGangGuanLiZhuKind})
                EXPECT_GE(CountOfKind(kind), 2) << kind;
            ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
            const int elements = CountOfKind(kEleObjectKind);
            bool accepted = false;
            QString caption;
            drive = [&](QDialog& dlg) {
                auto& fm = dynamic_cast<TGanGuanBeLeiFm&>(dlg);
                EXPECT_EQ(fm.windowTitle(), QStringLiteral("钢管贝雷支架"));
                caption = (fm.*button)->text();
                (fm.*button)->click();
                accepted = fm.result() == QDialog::Accepted;
                return fm.result();
            };
            TOLines elevation = PageObjectOfKind(kBeiLeiZdmKind);
            ActiveOlinesForm(elevation);
            EXPECT_TRUE(accepted) << caption.toStdString() << " "
                                  << MessageRecorder::current()->lastText().toStdString();
            EXPECT_GT(CountOfKind(kEleObjectKind), elements) << caption.toStdString();
        }
    // The groups, cross beams and columns of the template open their forms.
    RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button11->click(); });
    for (const auto& [kind, title] : {std::pair{kBeiLeiKind, QStringLiteral("贝雷组对象")},
                                      {kXgMemberKind, QStringLiteral("大横梁型钢对象")},
                                      {kGangGuanLiZhuKind, QStringLiteral("钢管立柱")}}) {
        QString shown;
        drive = [&](QDialog& dlg) {
            shown = dlg.windowTitle();
            return int(QDialog::Rejected);
        };
        TOLines o = PageObjectOfKind(kind);
        ActiveOlinesForm(o);
        EXPECT_EQ(shown, title) << kind;
    }
}

// 纵断面更新处理 on the shipped Bailey templates: their columns are outlines
// without pipe data, so no elevation can be drawn from them; the update says
// so and the page keeps its elevation line for line. With a column object
// made by its own form the same button replaces the elevation by a drawing
// whose columns stand the column's height.
TEST_F(ModeTemplates, TheElevationUpdateNeedsColumnDataAndOtherwiseKeepsTheElevation)
{
    for (QPushButton* TJiSuanMoShi_Frm::*mode : {&TJiSuanMoShi_Frm::Button11, &TJiSuanMoShi_Frm::Button13}) {
        RunCommand([&](TJiSuanMoShi_Frm& fm) { (fm.*mode)->click(); });
        MessageRecorder::current()->clear();
        bool accepted = true;
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TGanGuanBeLeiFm&>(dlg);
            EXPECT_EQ(fm.Button8->text(), QStringLiteral("纵断面更新处理(&D)"));
            fm.Button8->click();
            accepted = fm.result() == QDialog::Accepted;
            return fm.result();
        };
        const TOLinesSet before = GetMylinesOlinesSet();
        TOLines elevation = PageObjectOfKind(kBeiLeiZdmKind);
        ActiveOlinesForm(elevation);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("钢管立柱对象缺少管径、壁厚或高度数据，纵断面未更新！"));
        const TOLinesSet after = GetMylinesOlinesSet();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype k = 1; k < after.size(); ++k) {
            ASSERT_EQ(after[k].size(), before[k].size()) << k;
            for (qsizetype i = 1; i < after[k].size(); ++i)
                EXPECT_TRUE(IsSameLineWithProperty(after[k][i], before[k][i])) << k << " " << i;
        }

        // The template's columns replaced by one the column form makes.
        TLine data = GetLineFromTwoPoint({0, 0}, {1, 0});
        for (const auto& [k, v] : {std::pair{"GangGuanD=", 609.0}, {"GangGuanDt=", 16.0}, {"Height=", 8.0}})
            SetLineValue(data, QString::fromLatin1(k), v);
        const TOLines pipe = TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(data);
        const TOlinesLimit size = GetOlinesLimit(pipe);
        for (const TOLines& outline : GetMylinesOlinesSetOfUseType(kGangGuanLiZhuKind)) {
            if (outline.size() < 2)
                continue;
            const TOlinesLimit at = GetOlinesLimit(outline);
            DeleteMylinesOlinesOfLine(outline[1]);
            AppendOlinesToMylines(MoveOlinesByOffset(pipe, at.MinX - size.MinX, at.MinY - size.MinY));
        }
        accepted = false;
        elevation = PageObjectOfKind(kBeiLeiZdmKind);
        ActiveOlinesForm(elevation);
        ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
        ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
        const TOLines fresh = PageObjectOfKind(kBeiLeiZdmKind);
        const TOlinesLimit drawn = GetOlinesLimit(fresh);
        EXPECT_GT(drawn.MinY, -1e6);
        EXPECT_LT(drawn.MaxY, 1e6);
        double columnTop = -1e300, columnBottom = 1e300;
        for (qsizetype i = 1; i < fresh.size(); ++i)
            if (GetLineValue(fresh[i], QStringLiteral("GgXh=")) > 0)
                for (const auto& p : fresh[i].Points) {
                    columnTop = std::max(columnTop, p.Y);
                    columnBottom = std::min(columnBottom, p.Y);
                }
        // The pipe, 8 high, between its end plates.
        EXPECT_GE(columnTop - columnBottom, 8 - 1e-9);
        EXPECT_LT(columnTop - columnBottom, 9);
    }
}

// 钢管贝雷无满堂支架计算模式 places the support without the scaffold: no
// posts, the formwork's ribs 0.3 apart across the section and the small
// cross beams 0.6 apart along the girder, where mode II has posts 0.6 and 0.8
// apart. Both small cross beams carry the girder's load over the same width,
// so their loads stand as the lengths of girder each beam carries, 0.6 : 0.8.
TEST_F(ModeTemplates, TheBaileySupportWithoutScaffoldHasNoPostsAndCarriesItsOwnSpacing)
{
    struct TRows
    {
        QList<double> across, along;
        double height = 0;
        double load = 0;
    };
    const auto rowsOf = [](const TOLinesSet& set) {
        TRows r;
        for (qsizetype k = 1; k < set.size(); ++k)
            if (set[k].size() > 1 && set[k][1].LineGroupUseType == kScaffoldPoleKind) {
                const TLine& l = set[k][1];
                (GetLineValue(l, QStringLiteral("Hor=")) == 1 ? r.across : r.along) << l.Points[0].X;
                r.height = std::max(r.height, GetLineLength(l));
            }
        std::sort(r.across.begin(), r.across.end());
        std::sort(r.along.begin(), r.along.end());
        return r;
    };
    const auto spacings = [](const QList<double>& xs) {
        QSet<int> s;
        for (qsizetype i = 1; i < xs.size(); ++i)
            s.insert(int(std::lround((xs[i] - xs[i - 1]) * 1000)));
        return s;
    };
    TRows modes[2];
    int n = 0;
    for (QPushButton* TJiSuanMoShi_Frm::*mode : {&TJiSuanMoShi_Frm::Button11, &TJiSuanMoShi_Frm::Button13}) {
        RunCommand([&](TJiSuanMoShi_Frm& fm) { (fm.*mode)->click(); });
        const TOLinesSet page = GetMylinesOlinesSet();
        TRows& r = modes[n++] = rowsOf(page);
        // The placed page is the shipped one.
        const TOLinesSet shipped = LoadCalculationModeTemplate(n == 1 ? 19 : 20);
        ASSERT_EQ(page.size(), shipped.size());
        for (qsizetype k = 1; k < page.size(); ++k) {
            ASSERT_EQ(page[k].size(), shipped[k].size()) << k;
            EXPECT_EQ(page[k][1].LineGroupUseType, shipped[k][1].LineGroupUseType) << k;
            for (qsizetype i = 1; i < page[k].size(); ++i)
                EXPECT_TRUE(IsSameLineWithProperty(page[k][i], shipped[k][i])) << k << " " << i;
        }
        // The small cross beam under the worst girder load, as its button gives it.
        const qsizetype before = page.size();
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TGanGuanBeLeiFm&>(dlg);
            fm.Button16->click();
            return fm.result();
        };
        TOLines elevation = PageObjectOfKind(kBeiLeiZdmKind);
        ActiveOlinesForm(elevation);
        const TOLinesSet after = GetMylinesOlinesSet();
        ASSERT_GT(after.size(), before) << MessageRecorder::current()->lastText().toStdString();
        // The first result drawing's load arrows.
        for (qsizetype k = before; k < after.size(); ++k)
            for (qsizetype i = 1; i < after[k].size(); ++i)
                if (after[k][i].LineGroupUseType == kJointLoadKind)
                    r.load += GetLineValue(after[k][i], QStringLiteral("p="));
    }
    const TRows& with = modes[0];
    const TRows& without = modes[1];
    EXPECT_GE(with.height, 4);
    EXPECT_EQ(with.across.size(), 10);
    EXPECT_EQ(spacings(with.across), QSet<int>{600});
    EXPECT_EQ(spacings(with.along), QSet<int>{800});
    EXPECT_NEAR(without.height, 0.15, 1e-9);
    EXPECT_EQ(without.across.size(), 20);
    EXPECT_EQ(spacings(without.across), QSet<int>{300});
    EXPECT_EQ(spacings(without.along), QSet<int>{600});
    // Both row sets span the section's 6 m once centred.
    EXPECT_NEAR(with.across.last() - with.across.first() + 0.6, 6, 1e-9);
    EXPECT_NEAR(without.across.last() - without.across.first() + 0.3, 6, 1e-9);
    ASSERT_GT(with.load, 0);
    // Each arrow is rounded to 0.1 kN.
    EXPECT_NEAR(without.load / with.load, 0.6 / 0.8, (20 * 0.05 + 10 * 0.05 * 0.75) / with.load + 1e-9)
        << with.load << " " << without.load;
}

// The full-hall scaffold templates (whole bridge and single section): a
// double click on a pole of the template opens the scaffold form, whose line
// loads and formwork, small-rib and big-rib models go on the page.
TEST_F(ModeTemplates, TheScaffoldTemplatesCalculateFromAPole)
{
    for (QPushButton* TJiSuanMoShi_Frm::*mode : {&TJiSuanMoShi_Frm::Button3, &TJiSuanMoShi_Frm::Button2})
        for (int query : {0, 1, 2, 3}) {
            SCOPED_TRACE(
                QStringLiteral("%1 query %2").arg(mode == &TJiSuanMoShi_Frm::Button3).arg(query).toStdString());
            RunCommand([&](TJiSuanMoShi_Frm& fm) { (fm.*mode)->click(); });
            ASSERT_GE(CountOfKind(kTransversePoleKind), 2);
            MessageRecorder::current()->clear();
            const qsizetype objects = GetMylinesOlinesSet().size();
            bool accepted = false;
            int funType = 0;
            drive = [&](QDialog& dlg) {
                auto& fm = dynamic_cast<TManTangGrid_Frm&>(dlg);
                funType = fm.FunType;
                fm.cbbQueryModel->setCurrentIndex(query);
                // Drawings on the active page.
                const auto& nodes = fm.QueryTree->NodeList();
                for (std::size_t i = 0; i < nodes.size(); ++i)
                    nodes[i].Node->setCheckState(0, query == 0 || i == 1 ? Qt::Checked : Qt::Unchecked);
                fm.btnQuery->click();
                accepted = fm.result() == QDialog::Accepted;
                return fm.result();
            };
            TOLines pole = PageObjectOfKind(kTransversePoleKind);
            ActiveOlinesForm(pole);
            EXPECT_EQ(funType, 13);
            EXPECT_TRUE(accepted);
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
                << MessageRecorder::current()->lastText().toStdString();
            EXPECT_GT(GetMylinesOlinesSet().size(), objects);
        }
}

// The steel-pipe Bailey template of mode I: its layout table lays the
// support out, and its result table calculates the support.
TEST_F(ModeTemplates, TheBaileyLayoutTemplateLaysOutAndCalculatesItsSupport)
{
    RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button4->click(); }); // 钢管贝雷满堂支架计算模式I
    ASSERT_EQ(CountOfKind(kPipeBaileyLayoutTableKind), 1);
    ASSERT_EQ(CountOfKind(kPipeBaileyResultTableKind), 1);
    MessageRecorder::current()->clear();
    bool accepted = false;
    drive = [&](QDialog& dlg) {
        auto& fm = dynamic_cast<TGGBeiLei_Frm&>(dlg);
        EXPECT_EQ(fm.FunType, 1);
        fm.Button4->click(); // 初始化布置(&B)
        accepted = fm.result() == QDialog::Accepted;
        return fm.result();
    };
    TOLines table = PageObjectOfKind(kPipeBaileyLayoutTableKind);
    ActiveOlinesForm(table);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_GE(CountOfKind(kPlanBaileyGroupKind), 1);
    EXPECT_GE(CountOfKind(kPipeBaileyElevationKind), 1);

    MessageRecorder::current()->clear();
    accepted = false;
    qsizetype results = 0;
    drive = [&](QDialog& dlg) {
        auto& fm = dynamic_cast<TGGBeiLei_Frm&>(dlg);
        EXPECT_EQ(fm.FunType, 8);
        fm.Button11->click(); // 钢管贝雷支架综合计算
        accepted = fm.result() == QDialog::Accepted;
        results = fm.Olines.size();
        return fm.result();
    };
    TOLines result = PageObjectOfKind(kPipeBaileyResultTableKind);
    ActiveOlinesForm(result);
    EXPECT_TRUE(accepted);
    EXPECT_GT(results, 1);
    for (const auto& e : MessageRecorder::current()->entries())
        EXPECT_EQ(e.text, QStringLiteral("计算结果为空，请先进行贝雷支架综合计算")) << e.text.toStdString();
    EXPECT_EQ(CountOfKind(kPipeBaileyResultTableKind), 1);
}

// The full-hall scaffold templates as placed write their Word report with
// the template's members: the bottom form a 1000 × 15 mm board, the ribs
// timbers, the poles Φ48 × 3.5 tubes.
TEST_F(ModeTemplates, TheScaffoldTemplatesWriteTheirReport)
{
    TReportServicesScope services;
    RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button2->click(); }); // 单截面满堂计算模式
    MessageRecorder::current()->clear();
    drive = [&](QDialog& dlg) {
        auto& fm = dynamic_cast<TManTangGrid_Frm&>(dlg);
        fm.cbbQueryModel->setCurrentIndex(5);
        fm.btnQuery->click();
        return fm.result();
    };
    TOLines pole = PageObjectOfKind(kTransversePoleKind);
    ActiveOlinesForm(pole);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(services.Opened.size(), 1);
    const QString text = services.OfficeText(services.Opened[0]);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("底模采用15mm厚竹胶板。"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("立杆采用钢管，规格为Φ48×3.5mm")));
    // Table 2, row 底模: A = 1000 × 15, Ix = 1000 × 15³/12 about the
    // horizontal axis, Iy = 15 × 1000³/12; the 10 × 10 timber 10⁸/12.
    const qsizetype table = text.indexOf(QStringLiteral("面积A(mm²)"));
    ASSERT_GE(table, 0);
    const QString rows = text.mid(table);
    const qsizetype board = rows.indexOf(QStringLiteral("底模"));
    ASSERT_GE(board, 0);
    const QStringList cells = rows.mid(board).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    ASSERT_GE(cells.size(), 4);
    EXPECT_EQ(cells.mid(1, 3),
              (QStringList{QStringLiteral("15000"), QStringLiteral("281250"), QStringLiteral("1250000000")}));
    EXPECT_TRUE(rows.contains(QStringLiteral("8333333.33")));
    EXPECT_FALSE(rows.contains(QStringLiteral("8333330")));
    // [N] = φ·A·f with A = π/4 (48² − 41²) = 489 mm² and f = 205 MPa.
    const QRegularExpressionMatch n =
        QRegularExpression(QStringLiteral("\\[N\\]=φAf=([0-9.]+)×([0-9.]+)×205/1000=([0-9.]+)kN")).match(text);
    ASSERT_TRUE(n.hasMatch()) << text.toStdString();
    EXPECT_EQ(n.captured(2), QStringLiteral("489"));
    EXPECT_NEAR(n.captured(1).toDouble() * 489 * 205 / 1000, n.captured(3).toDouble(), 0.005);
}

// The steel-pipe Bailey template of mode I laid out and calculated as placed
// writes its Word report naming every member's section.
TEST_F(ModeTemplates, TheBaileyLayoutTemplateWritesItsReport)
{
    TReportServicesScope services;
    RunCommand([](TJiSuanMoShi_Frm& fm) { fm.Button4->click(); }); // 钢管贝雷满堂支架计算模式I
    for (const auto& [kind, step] :
         {std::pair{kPipeBaileyLayoutTableKind, 0}, {kPipeBaileyResultTableKind, 1}, {kPipeBaileyResultTableKind, 2}}) {
        MessageRecorder::current()->clear();
        drive = [step = step](QDialog& dlg) {
            auto& fm = dynamic_cast<TGGBeiLei_Frm&>(dlg);
            (step == 0 ? fm.Button4 : step == 1 ? fm.Button11 : fm.Button13)->click();
            return fm.result();
        };
        TOLines o = PageObjectOfKind(kind);
        ActiveOlinesForm(o);
        // Before the first calculation the result form says it has none.
        for (const auto& e : MessageRecorder::current()->entries())
            EXPECT_TRUE(step == 1 && e.text == QStringLiteral("计算结果为空，请先进行贝雷支架综合计算"))
                << step << " " << e.text.toStdString();
    }
    ASSERT_EQ(services.Opened.size(), 1);
    const QString text = services.OfficeText(services.Opened[0]);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("小横梁采用 I25a工字钢，"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("大横梁采用 H394×405×18×18×22H型钢。")));
    EXPECT_TRUE(text.contains(QStringLiteral("钢管立柱采用规格为 Φ630 × 10mm 的钢管。")));
    EXPECT_FALSE(text.contains(QStringLiteral("□")));
    EXPECT_FALSE(text.contains(QStringLiteral("1/0.000")));
}
