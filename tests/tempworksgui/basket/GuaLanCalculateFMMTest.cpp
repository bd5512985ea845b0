// The hanging-basket calculation form, opened by a double click on the basket
// calculation object in its frame: a layout that does not fit is refused with
// its message; the stringer and rear cross-beam models carry the girder's new
// segment and the stringers' reactions.
#include "ClosedOutlineFixture.h"
#include "DispatchedFormFixture.h"
#include "basket/GuaLanCalculateFMM.h"
#include "temporary/GuaLanCalculation.h"

#include "analysis/FrameAnalysis.h"
#include "builders/EleNumbering.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tempsupport/BeamZDM.h"

#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace {

TLine L(double x1, double y1, double x2, double y2) { return GetLineFromTwoPoint({x1, y1}, {x2, y2}); }

TOLines OfKind(TOLines o, int kind)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineGroupUseType = kind;
    return o;
}

TOLines Rectangle(double x0, double y0, double x1, double y1, int kind)
{
    return OfKind(ClosedChain({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}), kind);
}

// An element model of the given lines with its feature code.
TOLines Model(int code, const QList<TLine>& lines)
{
    TOLines o{TLine()};
    for (const TLine& l : lines) {
        TLine e = SetDefaultEleProperty(l);
        e.LineGroupUseType = kEleObjectKind;
        o.append(e);
    }
    SetLineValue(o[1], QStringLiteral("TZX="), code);
    return o;
}

TOLines Feature(int code, const QList<TLine>& lines)
{
    TOLines o{TLine()};
    for (TLine l : lines) {
        l.LineGroupUseType = kBasketFeatureKind;
        o.append(l);
    }
    SetLineValue(o[1], QStringLiteral("TZX="), code);
    return o;
}

// A one-cell box girder 12 long in elevation (X 0 to 12) with its 6 wide
// section drawn at X 20 to 26, and a basket casting the segment from 8 to 11.
struct TBasketLayout
{
    bool WithProfile = true;
    int ElementModels = 8;
    int StringerLines = 7;
    bool BracingCrossedOnce = false;
    // A stringer line drawn first, left of the web region, that no strip holds.
    bool StrayStringerLine = false;
    // The sliding beams drawn in two pieces meeting at hanger 2.
    bool SplitSlidingBeams = false;

    TOLinesSet Objects() const
    {
        TOLinesSet s{TOLines()};
        if (WithProfile)
            s.append(
                OfKind(TBeamZDM::ForceOlinesToBeamZDM({TLine(), L(0, 1, 0, -4), L(12, 1, 12, -4), L(0, 0, 12, 0),
                                                       L(0, -0.25, 12, -0.25), L(0, -1.7, 12, -1.7), L(0, -2, 12, -2)}),
                       kGirderProfileKind));
        TOLines box = ClosedChain({{20, 0}, {26, 0}, {26, 2}, {20, 2}});
        box.append(ClosedChain({{21.5, 0.3}, {24.5, 0.3}, {24.5, 1.7}, {21.5, 1.7}}).mid(1));
        s.append(OfKind(box, kSectionKind));
        // The load table drawn right of the section.
        s.append(DrawnValueTable(kStandardLoadTableKind,
                                 {"2.5", "1.5", "1", "2", "1.5", "0.75", "26", "1.2", "1.4", "1.05", "1.5"}, {40, 0}));

        const QList<TOLines> models = {
            // The main frame: a triangle held at its rear, its tip at the front.
            Model(1, {L(6, -3, 12, -3), L(6, -3, 6, 1), L(6, 1, 12, -3)}),
            Model(2, {L(19, -2, 20, -2), L(20, -2, 26, -2), L(26, -2, 27, -2), L(19, 3, 20, 3), L(20, 3, 26, 3),
                      L(26, 3, 27, 3), L(20, -2, 20, 3), L(26, -2, 26, 3)}),
            // The rear lower cross beam hung from two hangers with free tops.
            Model(3, {L(19.5, -1, 20, -1), L(20, -1, 26, -1), L(26, -1, 26.5, -1), L(20, -1, 20, 3), L(26, -1, 26, 3)}),
            // Portal bracing: two legs under one web each, or one leg only.
            BracingCrossedOnce ? Model(4, {L(21, 3, 25, 3), L(21, 3, 21, 2)})
                               : Model(4, {L(21, 3, 25, 3), L(21, 3, 21, 2), L(25, 3, 25, 2)}),
            Model(6, {L(6.5, -3, 12, -3)}),
            SplitSlidingBeams ? Model(7, {L(6.5, -3.5, 9, -3.5), L(9, -3.5, 12, -3.5)})
                              : Model(7, {L(6.5, -3.5, 12, -3.5)}),
            SplitSlidingBeams ? Model(8, {L(6.5, -4, 9, -4), L(9, -4, 12, -4)}) : Model(8, {L(6.5, -4, 12, -4)}),
            Model(5, {L(6, -5, 12, -5)}),
        };
        for (int k = 0; k < ElementModels; ++k)
            s.append(models[k]);

        // The main frame's supports on the page: a hinge and a roller at its rear.
        const auto support = [](double x, double y, int type) {
            TLine l = L(x, y, x, y - 0.5);
            l.LineGroupUseType = kSupportKind;
            SetLineValue(l, QStringLiteral("supportType="), type);
            SetLineValue(l, QStringLiteral("r2="), 1);
            if (type == 2)
                SetLineValue(l, QStringLiteral("r1="), 1);
            return TOLines{TLine(), l};
        };
        s.append(support(6, 1, 2));
        s.append(support(6, -3, 1));
        s.append(Feature(9, {L(19.7, -0.5, 19.7, 0)}));
        s.append(Feature(9, {L(26.3, -0.5, 26.3, 0)}));
        s.append(Feature(10, {L(22, -0.5, 22, 0)}));
        s.append(Feature(10, {L(24, -0.5, 24, 0)}));
        for (double x : {7.0, 9.0, 11.5})
            s.append(Feature(11, {L(x, -6, x, 2)}));
        if (StrayStringerLine)
            s.append(Feature(12, {L(19.9, -0.5, 19.9, 0)}));
        const double stringers[] = {20.5, 21.2, 22, 23, 24, 24.8, 25.5};
        for (int k = 0; k < StringerLines; ++k)
            s.append(Feature(12, {L(stringers[k], -0.5, stringers[k], 0)}));
        for (double x : {20.2, 21.5, 24.5, 25.8})
            s.append(Feature(13, {L(x, -0.5, x, 0)}));
        for (double x : {8.0, 11.0})
            s.append(Feature(14, {L(x, -4, x, 1)}));
        TOLines w = Feature(15, {L(0, 3, 12, 3)});
        SetLineValue(w[1], QStringLiteral("GLW="), 100);
        SetLineValue(w[1], QStringLiteral("GLBtmW="), 30);
        SetLineValue(w[1], QStringLiteral("GLOutW="), 40);
        SetLineValue(w[1], QStringLiteral("GLInW="), 20);
        s.append(w);
        return s;
    }
};

// The separate models of a set: split by the element objects.
QList<TOLinesSet> Models(const TOLinesSet& s)
{
    QList<TOLinesSet> r;
    for (qsizetype k = 1; k < s.size(); ++k) {
        if (s[k].size() > 1 && s[k][1].LineGroupUseType == kEleObjectKind)
            r.append(TOLinesSet{TOLines()});
        if (!r.isEmpty())
            r.last().append(s[k]);
    }
    return r;
}

double LoadOf(const TOLinesSet& model, int kind)
{
    double sum = 0;
    for (qsizetype k = 1; k < model.size(); ++k)
        for (qsizetype j = 1; j < model[k].size(); ++j)
            if (model[k][j].LineGroupUseType == kind)
                sum += kind == kJointLoadKind
                           ? GetLineValue(model[k][j], QStringLiteral("p="))
                           : GetLineValue(model[k][j], QStringLiteral("q=")) * GetLineLength(model[k][j]);
    return sum;
}

class BasketCalculationForm : public DispatchedFormTest<TGuaLanCalculateFMM>
{
protected:
    void Put(const TBasketLayout& layout)
    {
        TOLinesSet page{TOLines(), Rectangle(-5, -60, 90, 20, kRectangleKind),
                        Rectangle(30, 5, 32, 6, kBasketCalcKind)};
        page.append(layout.Objects().mid(1));
        AddOlinesSetToMylines(page);
        before = GetMylinesOlinesSet().size();
    }
    void Click(QPushButton* TGuaLanCalculateFMM::*button, bool all = false)
    {
        OpenKind(kBasketCalcKind, [&](TGuaLanCalculateFMM& fm) {
            fm.RadioAll->setChecked(all);
            (fm.*button)->click();
            accepted = fm.result() == QDialog::Accepted;
        });
    }
    TOLinesSet Added() const { return GetMylinesOlinesSet().mid(before); }
    qsizetype before = 0;
    bool accepted = false;
};

TEST_F(BasketCalculationForm, LayoutsThatDoNotFitAreRefusedWithTheirMessage)
{
    const struct
    {
        void (*change)(TBasketLayout&);
        const char16_t* message;
    } cases[] = {
        {[](TBasketLayout& l) { l.WithProfile = false; },
         u"框选范围内必须有且只能有1个主梁纵断面对象（找到0个）。主梁纵断面对象由画好的纵断面轮廓线和节段分界线经"
         u"“对象强制转化”中的“一般主梁纵断面对象”得到，画计算模式框时把它框在框内。"},
        {[](TBasketLayout& l) { l.ElementModels = 5; }, u"矩形框中至少有6个杆件有限元对象，没有将不能计算，操作失败！"},
        {[](TBasketLayout& l) { l.StringerLines = 6; }, u"底模纵梁截面位置线太少，操作失败"},
        {[](TBasketLayout& l) { l.BracingCrossedOnce = true; }, u"主构架横联不符合挂篮主构架横联布置规则，操作失败"},
    };
    for (const auto& c : cases) {
        const QString message = QString::fromUtf16(c.message);
        SCOPED_TRACE(message.toStdString());
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        TBasketLayout layout;
        c.change(layout);
        Put(layout);
        MessageRecorder::current()->clear();
        Click(&TGuaLanCalculateFMM::Button6);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(MessageRecorder::current()->lastText(), message);
        EXPECT_EQ(GetMylinesOlinesSet().size(), before);
    }
}

TEST_F(BasketCalculationForm, WorstStringerIsTheMostLoadedAndAllAreStackedThreeApart)
{
    Put(TBasketLayout());
    bool midasEnabled = true;
    OpenKind(kBasketCalcKind, [&](TGuaLanCalculateFMM& fm) {
        midasEnabled = fm.Button7->isEnabled(); // the 3D model button does nothing
        fm.RadioAll->setChecked(true);
        fm.Button6->click();
        accepted = fm.result() == QDialog::Accepted;
    });
    EXPECT_FALSE(midasEnabled);
    ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    const QList<TOLinesSet> all = Models(TOLinesSet{TOLines()} + Added());
    ASSERT_EQ(all.size(), 7); // one per stringer
    double greatest = 0;
    for (qsizetype k = 0; k < all.size(); ++k) {
        greatest = std::max(greatest, LoadOf(all[k], kDistributedLoadKind));
        if (k > 0) {
            EXPECT_NEAR(GetOlinesVisibleLimit(all[k][1]).MinY - GetOlinesVisibleLimit(all[k - 1][1]).MinY, 3, 1e-9);
        }
    }
    EXPECT_NEAR(GetOlinesSetVisibleLimit(Added()).MinY, 40, 1e-6);

    before = GetMylinesOlinesSet().size();
    Click(&TGuaLanCalculateFMM::Button6);
    ASSERT_TRUE(accepted);
    const QList<TOLinesSet> worst = Models(TOLinesSet{TOLines()} + Added());
    ASSERT_EQ(worst.size(), 1);
    EXPECT_NEAR(LoadOf(worst[0], kDistributedLoadKind), greatest, 1e-9);
    EXPECT_GT(greatest, 0);
}

TEST_F(BasketCalculationForm, RearCrossBeamCarriesEachStringerReactionOnce)
{
    // The stray line would take stringer 1's load if loads were paired by index.
    TBasketLayout layout;
    layout.StrayStringerLine = true;
    Put(layout);
    // The stringers' rear reactions, solved here from the stringer models.
    TGuaLanCalculation calc;
    FeedGuaLanCalculation(calc, PageObjectOfKind(kBasketCalcKind));
    QList<TOLinesSet> stringers;
    calc.GetDiMoZongLiangCalculationResult(1, stringers);
    QList<double> rearReactions;
    for (const TOLinesSet& m : stringers) {
        TOLines r = GetVerticalReactionOlines(CalculateFrameModel(m), 1);
        ASSERT_EQ(r.size(), 3);
        const bool firstLeft = GetLineStartPoint(r[1]).X < GetLineStartPoint(r[2]).X;
        rearReactions.append(GetLineValue(r[firstLeft ? 1 : 2], QStringLiteral("p=")));
    }

    Click(&TGuaLanCalculateFMM::Button2);
    ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet rear = Added();
    QList<double> loads;
    QList<double> xs;
    int supports = 0;
    for (const TOLines& o : rear) {
        if (o[1].LineGroupUseType == kJointLoadKind) {
            loads.append(GetLineValue(o[1], QStringLiteral("p=")));
            xs.append(GetLineStartPoint(o[1]).X);
        }
        supports += o[1].LineGroupUseType == kSupportKind;
    }
    ASSERT_EQ(loads.size(), 7);
    EXPECT_EQ(supports, 2);
    // Stringer i carries strip i: its load goes to line i, paired by position.
    for (qsizetype i = 0; i + 1 < xs.size(); ++i) {
        EXPECT_LT(xs[i], xs[i + 1]);
    }
    for (qsizetype i = 0; i < rearReactions.size(); ++i)
        EXPECT_NEAR(loads[i], rearReactions[i], 1e-9) << i;
    // Statics: the beam's supports take every load handed on, once, besides
    // the beam's own weight (the model solved without its loads).
    const auto held = [](const TOLinesSet& model) {
        const TOLines r = GetVerticalReactionOlines(CalculateFrameModel(model), 1);
        double sum = 0;
        for (qsizetype k = 1; k < r.size(); ++k)
            sum += GetLineValue(r[k], QStringLiteral("p="));
        return sum;
    };
    TOLinesSet unloaded{TOLines()};
    for (const TOLines& o : rear)
        if (o[1].LineGroupUseType != kJointLoadKind)
            unloaded.append(o);
    double handed = 0;
    for (double p : loads)
        handed += p;
    EXPECT_GT(handed, 0);
    EXPECT_NEAR(held(TOLinesSet{TOLines()} + rear) - held(unloaded), handed, 0.05); // reactions written to 0.01
    EXPECT_NEAR(GetOlinesSetVisibleLimit(rear).MinY, 40, 1e-6);
}

TEST_F(BasketCalculationForm, SlidingBeamsWorkingOnHangersOneAndTwoTravellingWithTheFormworkOnly)
{
    TBasketLayout layout;
    layout.SplitSlidingBeams = true;
    Put(layout);
    // K1 1.2; outer formwork 40 over two beams, inner 20 over the one cell's
    // two beams, on the segment of 3.
    const struct
    {
        QPushButton* TGuaLanCalculateFMM::*button;
        const char* name;
        double formwork;
    } beams[] = {{&TGuaLanCalculateFMM::Button4, "outer", 1.2 * 40 / 2 / 3},
                 {&TGuaLanCalculateFMM::Button5, "inner", 1.2 * 20 / 1 / 3 / 2}};
    for (const auto& b : beams) {
        SCOPED_TRACE(b.name);
        before = GetMylinesOlinesSet().size();
        Click(b.button, true);
        ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
        const QList<TOLinesSet> models = Models(TOLinesSet{TOLines()} + Added());
        ASSERT_EQ(models.size(), 2); // working, then travelling to its right
        const TOlinesLimit working = GetOlinesVisibleLimit(models[0][1]);
        const TOlinesLimit travelling = GetOlinesVisibleLimit(models[1][1]);
        // Working: from the rear end to hanger 2 (2.5 long); travelling: the whole beam.
        EXPECT_NEAR(working.MaxX - working.MinX, 2.5, 1e-9);
        EXPECT_NEAR(travelling.MaxX - travelling.MinX, 5.5, 1e-9);
        EXPECT_GT(travelling.MinX, working.MaxX);
        // The travelling beam carries the formwork alone, the working one the concrete too.
        const auto loadsOf = [](const TOLinesSet& m) {
            QList<double> q;
            for (qsizetype k = 1; k < m.size(); ++k)
                if (m[k][1].LineGroupUseType == kDistributedLoadKind)
                    q.append(GetLineValue(m[k][1], QStringLiteral("q=")));
            return q;
        };
        const QList<double> moving = loadsOf(models[1]), cast = loadsOf(models[0]);
        ASSERT_FALSE(moving.isEmpty());
        ASSERT_FALSE(cast.isEmpty());
        for (double q : moving)
            EXPECT_NEAR(q, b.formwork, 0.01);
        for (double q : cast)
            EXPECT_GT(q, b.formwork + 1);
    }
}

TEST_F(BasketCalculationForm, FrontCrossBeamsAndMainFrameTakeTheReactionsHandedOn)
{
    Put(TBasketLayout());
    TGuaLanCalculation calc;
    FeedGuaLanCalculation(calc, PageObjectOfKind(kBasketCalcKind));
    // The reactions handed on, solved here: stringers' front (right) ones,
    // sliding beams' right ones (each outer one on both outer lines, each
    // cell's on its two inner lines).
    const auto right = [](const TOLinesSet& m) {
        const TOLines r = GetVerticalReactionOlines(CalculateFrameModel(m), 1);
        EXPECT_EQ(r.size(), 3);
        const bool firstRight = GetLineStartPoint(r[1]).X > GetLineStartPoint(r[2]).X;
        return GetLineValue(r[firstRight ? 1 : 2], QStringLiteral("p="));
    };
    QList<TOLinesSet> stringers, cells;
    calc.GetDiMoZongLiangCalculationResult(1, stringers);
    double expected = 0;
    for (const TOLinesSet& m : stringers)
        expected += right(m);
    TOLinesSet outer;
    TGuaLanCalculation outerCalc;
    FeedGuaLanCalculation(outerCalc, PageObjectOfKind(kBasketCalcKind));
    outerCalc.GetWaiHuaLiangCaluclationModelOlinesSet(outer);
    expected += 2 * right(outer);
    TGuaLanCalculation innerCalc;
    FeedGuaLanCalculation(innerCalc, PageObjectOfKind(kBasketCalcKind));
    innerCalc.GetNeiHuaLiangCaluclationModelOlinesSet(1, cells);
    for (const TOLinesSet& m : cells)
        expected += 2 * right(m);

    Click(&TGuaLanCalculateFMM::Button1);
    ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet front = TOLinesSet{TOLines()} + Added();
    EXPECT_NEAR(GetOlinesSetVisibleLimit(Added()).MinY, 40, 1e-6);
    int loads = 0, supports = 0;
    double handed = 0;
    TOLinesSet unloaded{TOLines()};
    for (qsizetype k = 1; k < front.size(); ++k) {
        const int kind = front[k][1].LineGroupUseType;
        loads += kind == kJointLoadKind;
        supports += kind == kSupportKind;
        if (kind == kJointLoadKind)
            handed += GetLineValue(front[k][1], QStringLiteral("p="));
        else
            unloaded.append(front[k]);
    }
    EXPECT_EQ(loads, 7 + 4);
    EXPECT_EQ(supports, 2);
    EXPECT_NEAR(handed, expected, 1e-6 * expected);
    // Statics: the main frames hold what the beams were handed, besides their weight.
    const auto held = [](const TOLinesSet& model) {
        const TOLines r = GetVerticalReactionOlines(CalculateFrameModel(model), 1);
        double sum = 0, most = 0;
        for (qsizetype k = 1; k < r.size(); ++k) {
            sum += GetLineValue(r[k], QStringLiteral("p="));
            most = std::max(most, GetLineValue(r[k], QStringLiteral("p=")));
        }
        return std::pair{sum, most};
    };
    // Reactions are written to 0.01.
    EXPECT_NEAR(held(front).first - held(unloaded).first, handed, 0.05);

    // The main frame takes the larger of the two main-frame reactions.
    const double larger = held(front).second;
    before = GetMylinesOlinesSet().size();
    Click(&TGuaLanCalculateFMM::Button3);
    ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet frame = Added();
    EXPECT_NEAR(GetOlinesSetVisibleLimit(frame).MinY, 40, 1e-6);
    QList<double> arrows;
    int frameSupports = 0;
    for (const TOLines& o : frame) {
        if (o[1].LineGroupUseType == kJointLoadKind)
            arrows.append(GetLineValue(o[1], QStringLiteral("p=")));
        frameSupports += o[1].LineGroupUseType == kSupportKind;
    }
    ASSERT_EQ(arrows.size(), 1);
    EXPECT_NEAR(arrows[0], larger, 1e-9);
    EXPECT_EQ(frameSupports, 2);
}

} // namespace
