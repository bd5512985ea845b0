// The hanging-basket data, its member sections, the segment loads and the
// member models, computed on a drawn girder section.
#include "WorkbookExportScope.h"
#include "BasketFixture.h"
#include "LibreOfficeSupport.h"

#include "basket/GuaLanData.h"
#include "basket/GuaLanLoads.h"
#include "basket/GuaLanModels.h"

#include "desktop/DefaultProgram.h"
#include "excel/ExcelOutput.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "analysis/FrameAnalysis.h"
#include "loads/LoadObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace basket;

namespace {

double P(const TLine& l) { return GetLineValue(l, u"p="_s); }

void ExpectRefused(const std::function<void()>& f, const QString& part)
{
    try {
        f();
        ADD_FAILURE() << part.toStdString();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(part)) << e.message().toStdString();
    }
}

class Basket : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DrawBasketPage();
        InitialiseGuaLanData(d, BasketObject());
        FillBasketTables(d);
        sections = GetGuaLanSectionOlinesSet(d.T(12));
    }
    void TearDown() override { ClearMylinesStore(); }

    DrawContextScope view{BasketView()};
    TGuaLanData d;
    TGuaLanLoads loads;
    TOLinesSet sections;
};

// Sum of point loads and of uniform loads (q times the loaded length) and
// their moment about x = 0; supports' X.
struct Statics
{
    double load = 0, moment = 0;
    QList<double> supports;
};

Statics ModelStatics(const TOLinesSet& set)
{
    Statics s;
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            continue;
        const TLine& l = set[i][1];
        if (l.LineGroupUseType == kSupportKind)
            s.supports << GetLineStartPoint(l).X;
        else if (l.LineGroupUseType == kJointLoadKind) {
            s.load += P(l);
            s.moment += P(l) * GetLineEndPoint(l).X;
        } else if (l.LineGroupUseType == kDistributedLoadKind) {
            const TLine tip = GetLoadArrowTipLine(set[i]);
            const double a = GetLineStartPoint(tip).X, b = GetLineEndPoint(tip).X;
            const double q = GetLineValue(l, u"q="_s), len = std::abs(b - a);
            s.load += q * len;
            s.moment += q * len * (a + b) / 2;
        }
    }
    std::sort(s.supports.begin(), s.supports.end());
    return s;
}

TOLines ElementObject(const TOLinesSet& set)
{
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && set[i][1].LineGroupUseType == kEleObjectKind)
            return set[i];
    return {};
}

int CountKind(const TOLinesSet& set, int kind)
{
    return int(std::count_if(set.begin() + 1, set.end(),
                             [&](const TOLines& o) { return o.size() > 1 && o[1].LineGroupUseType == kind; }));
}

QList<double> ElementLengths(const TOLines& ele)
{
    QList<double> out;
    for (qsizetype i = 1; i < ele.size(); ++i)
        out << GetLineLength(ele[i]);
    return out;
}

} // namespace

TEST_F(Basket, FreshObjectShowsDefaultsAndSavedTablesComeBackUnchanged)
{
    TOLines fresh = BasketObject();
    SetLineValue(fresh[1], u"D4="_s, 1.2);
    TGuaLanData f;
    InitialiseGuaLanData(f, fresh);
    EXPECT_EQ(f.T(1).Cells(1, 1), u"2.1"_s);
    EXPECT_EQ(f.T(1).Cells(1, 2), u"1.8"_s);
    EXPECT_EQ(f.T(4).Cells(1, 2), u"6"_s);
    EXPECT_EQ(f.T(4).Cells(2, 2), u"0.6"_s);
    EXPECT_EQ(f.T(11).Cells(2, 10), u"1.2"_s);
    EXPECT_EQ(f.T(11).Cells(2, 11), u"1.4"_s);
    EXPECT_EQ(f.T(11).RowCount(), 13);
    EXPECT_EQ(f.T(12).Cells(3, 4), u"[32a"_s);
    EXPECT_EQ(f.T(12).Cells(6, 9), u"5"_s);
    EXPECT_EQ(f.T(9).Cells(0, 5), u"DL1"_s);
    EXPECT_EQ(f.Edits[3], u"1.2"_s);
    EXPECT_EQ(f.Edits[0], u"0"_s); // a missing key shows 0

    f.T(9).SetCells(1, 1, u"2"_s); // the other table-9 cells stay empty
    f.T(12).SetCells(3, 1, u"I50a"_s);
    f.IBeam = {true, false, true, false, false, true};
    f.SteelPos = {30, 2, 28, 21, 21, 5};
    const TOLines saved = BuildGuaLanObject(f);
    EXPECT_EQ(GetLineValue(saved[1], u"ChuShi="_s), 0);
    TGuaLanData back;
    InitialiseGuaLanData(back, saved);
    for (int t = 1; t <= kGuaLanTableCount; ++t) {
        EXPECT_EQ(back.T(t).RowCount(), f.T(t).RowCount()) << t;
        for (int r = 1; r < f.T(t).RowCount(); ++r)
            for (int c = 1; c < f.T(t).ColCount(); ++c) {
                const QString want = f.T(t).Cells(c, r).isEmpty() ? u"0"_s : f.T(t).Cells(c, r);
                EXPECT_EQ(back.T(t).Cells(c, r), want) << t << " " << r << " " << c;
            }
    }
    EXPECT_EQ(back.T(11).RowCount(), 13);
    EXPECT_EQ(back.IBeam, f.IBeam);
    EXPECT_EQ(back.SteelPos, f.SteelPos);
    EXPECT_EQ(back.Olines.size(), fresh.size()); // only the drawn lines
    // Saving again does not grow the object.
    EXPECT_EQ(BuildGuaLanObject(back).size(), saved.size());

    back.Edits[2] = u"abc"_s;
    EXPECT_THROW(BuildGuaLanObject(back), EConvertError);
}

TEST_F(Basket, SectionSetHasTenObjectsAndTheChannelArrangementsDiffer)
{
    ASSERT_EQ(sections.size() - 1, 10);
    const TSectionData hanger = GetSectionDataOfSecOlines(sections[10]);
    EXPECT_NEAR(hanger.Area, std::numbers::pi * 0.016 * 0.016, 1e-9);
    EXPECT_EQ(GetLineValue(sections[6][1], u"nSec="_s), 1);
    for (int k : {1, 2, 3, 4, 5, 7, 8, 9})
        EXPECT_EQ(GetLineValue(sections[k][1], u"nSec="_s), 2) << k;
    EXPECT_EQ(GetLineAngleBracketText(sections[1][1]), u"前上横梁2I45a"_s);
    EXPECT_EQ(GetLineAngleBracketText(sections[6][1]), u"底模纵梁I40a"_s);

    TStringGridData t12 = d.T(12);
    t12.SetCells(2, 4, kChannelBackToBack);
    const TOLinesSet back = GetGuaLanSectionOlinesSet(t12);
    EXPECT_EQ(GetLineValue(sections[4][1], u"DuiQ="_s), 1);
    EXPECT_EQ(GetLineValue(back[4][1], u"DuiQ="_s), 0);
    EXPECT_NE(GetOlinesLimit(back[4]).MinX - GetOlinesLimit(back[4]).MaxX, 0);

    EXPECT_EQ(GuaLanDesignationAfterTypeChange(kChannelFacing, kChannelBackToBack, u"[36a"_s), u"[36a"_s);
    EXPECT_EQ(GuaLanDesignationAfterTypeChange(kIBeamType, kChannelFacing, u"I40a"_s), u"[32a"_s);
    EXPECT_EQ(GuaLanDesignationAfterTypeChange(kChannelBackToBack, kIBeamType, u"[36a"_s), u"I32a"_s);
    EXPECT_EQ(GuaLanIBeamNames().size(), 45);
    EXPECT_EQ(GuaLanChannelNames().size(), 41);
}

TEST_F(Basket, WorkbookExportReadsBackAndImportsUnchanged)
{
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir dir;
    QStringList opened;
    const TWorkbookExportScope workbooks(dir.path(), opened);
    d.T(12).SetCells(4, 3, u"25.5"_s);
    ShowStringGridInExcelFromCol1(d.T(12));
    ASSERT_EQ(opened.size(), 1);
    const QString csv = ConvertWithLibreOffice(opened[0], u"csv:Text - txt - csv (StarCalc):9,34,76"_s, dir.path());
    ASSERT_FALSE(csv.isEmpty());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll()).remove(u'"');
    TGuaLanData fresh;
    CreateGuaLanTables(fresh);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 6; ++c)
            fresh.T(12).SetCells(c, r, QString());
    EXPECT_EQ(ImportGuaLanSectionText(fresh.T(12), text), 9);
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(fresh.T(12).Cells(c, r), d.T(12).Cells(c, r)) << r << " " << c;

    // More rows than the table has are refused before anything changes.
    QString tooMany;
    for (int r = 0; r < 10; ++r)
        tooMany += u"%1\t梁\t工字钢\tI40a\t20\t1\t5\n"_s.arg(r + 1);
    ExpectRefused([&] { ImportGuaLanSectionText(fresh.T(12), tooMany); }, u"超过"_s);
    EXPECT_EQ(fresh.T(12).Cells(1, 1), d.T(12).Cells(1, 1));
}

TEST_F(Basket, SharesFollowTheSegmentCentroid)
{
    struct Case
    {
        QStringList t9; // DL1 DL2 b H1 H2
        double u2;
    };
    // e = DL2 (H1 + 2 H2) / 3 / (H1 + H2): 1.5 for equal depths; with H2 =
    // 2 H1 the centroid is 5/9 of DL2 from the H1 end.
    for (const Case& c :
         {Case{{"1", "3", "5", "2", "2"}, (1 + 1.5) / 5.0}, Case{{"1", "3", "5", "1", "2"}, (1 + 3 * 5.0 / 9) / 5}}) {
        d.T(9).SetCells(1, 5, c.t9[0]);
        d.T(9).SetCells(1, 6, c.t9[1]);
        d.T(9).SetCells(1, 2, c.t9[2]);
        d.T(9).SetCells(1, 8, c.t9[3]);
        d.T(9).SetCells(1, 9, c.t9[4]);
        CalculateGuaLanShares(d, loads);
        EXPECT_NEAR(loads.LoadU2, c.u2, 1e-12);
        EXPECT_NEAR(loads.LoadU1, 1 - c.u2, 1e-12);
    }
    d.T(9).SetCells(1, 9, u"0"_s);
    ExpectRefused([&] { CalculateGuaLanShares(d, loads); }, kGuaLanZeroShareMessage);
    d.T(9).SetCells(1, 9, u"2"_s);
    d.T(9).SetCells(1, 2, u"2"_s); // (1 + 1.5) / 2 > 1
    ExpectRefused([&] { CalculateGuaLanShares(d, loads); }, u"不在0到1之间"_s);
}

TEST_F(Basket, ZoneLoadDividesIntoEqualArrowsKeepingItsTotal)
{
    TLine a = GetLineFromTwoPoint({2, 1}, {2, 0});
    a.LineGroupUseType = kJointLoadKind;
    SetLineValue(a, u"p="_s, 90);
    const double lift = 0.28; // 28 pixels at 0.01 a pixel
    struct Case
    {
        double n;
        int count;
        double each;
    };
    for (const Case& c : {Case{3, 3, 30}, Case{1, 1, 90}, Case{2.4, 2, 45}, Case{3.6, 4, 22.5}}) {
        const TOLines g = GetDividingLoadOlines(a, 0.3, c.n);
        ASSERT_EQ(g.size() - 1, c.count) << c.n;
        QList<double> xs;
        double total = 0;
        for (qsizetype i = 1; i < g.size(); ++i) {
            xs << GetLineStartPoint(g[i]).X;
            total += P(g[i]);
            EXPECT_DOUBLE_EQ(P(g[i]), c.each);
            EXPECT_NEAR(GetLineStartPoint(g[i]).Y, 0 - lift, 1e-9);
        }
        EXPECT_NEAR(total, 90, 1e-9);
        std::sort(xs.begin(), xs.end());
        for (qsizetype i = 1; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i] - xs[i - 1], 0.3, 1e-9);
        EXPECT_NEAR((xs.first() + xs.last()) / 2, 2, 1e-9);
        int shown = 0;
        for (qsizetype i = 1; i < g.size(); ++i)
            shown += GetLineValue(g[i], u"shV="_s) == 0;
        EXPECT_EQ(shown, c.count == 1 ? 0 : 1);
    }
    ExpectRefused([&] { GetDividingLoadOlines(a, 0.3, 0); }, u"n=0"_s);
    ExpectRefused([&] { GetDividingLoadOlines(a, 0.3, 0.4); }, u"n=0.4"_s);
}

TEST_F(Basket, ZoneSumsTakeEveryCellAndHangerForcesFollow)
{
    TOLines arrows{TLine()};
    for (auto [code, p] : {std::pair{100, 10.0},
                           {200, 20.0},
                           {300, 30.0},
                           {400, 40.0},
                           {200, 21.0},
                           {300, 31.0},
                           {400, 41.0},
                           {500, 11.0},
                           {0, 99.0}}) {
        TLine l = GetLineFromTwoPoint({0, 1}, {0, 0});
        l.tag1 = code;
        SetLineValue(l, u"p="_s, p);
        arrows.append(l);
    }
    loads.blockLoadOlines = arrows;
    SumGuaLanZoneLoads(loads, 0.5);
    EXPECT_DOUBLE_EQ(loads.flangeG, 10.5);
    EXPECT_DOUBLE_EQ(loads.webG, 20.5);
    EXPECT_DOUBLE_EQ(loads.cellG1, 30.5);
    EXPECT_DOUBLE_EQ(loads.cellG2, 40.5);
    EXPECT_DOUBLE_EQ(loads.totalG, 102);
    CalculateGuaLanHangerForces(loads);
    EXPECT_DOUBLE_EQ(loads.qxdgG, 8.5);
    EXPECT_DOUBLE_EQ(loads.qsdgG1, 20.2); // 20.25 to even
    EXPECT_DOUBLE_EQ(loads.qsdgG2, 5.2);
}

TEST_F(Basket, BeamBuilderMeshesAddsCoincidentLoadsAndRefusesThreeEnds)
{
    auto marker = [](double x, int jx, double p = 0) {
        TLine l = GetLineFromTwoPoint({x, 1}, {x, -1});
        SetLineValue(l, u"JX="_s, jx);
        if (p)
            SetLineValue(l, u"p="_s, p);
        return l;
    };
    const TOLines markers{TLine(), marker(0, 3), marker(1.0, 1), marker(1.8, 3), marker(0, 1)};
    TOLines loads{TLine(), marker(0.5, 2, 10), marker(0.5, 2, 5), marker(0.50005, 2, 1)};
    const TOLinesSet set = GetGuaLanElementOlinesSet(loads, markers, 28, true);
    const QList<double> len = ElementLengths(ElementObject(set));
    // 0 .. 0.5 .. 1.0 .. 1.8: 2, 2 and 2 elements.
    ASSERT_EQ(len.size(), 6);
    EXPECT_NEAR(len[0], 0.25, 1e-9);
    EXPECT_NEAR(len[5], 0.4, 1e-9);
    ASSERT_EQ(CountKind(set, kJointLoadKind), 1);
    ASSERT_EQ(CountKind(set, kSupportKind), 2);
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i][1].LineGroupUseType == kJointLoadKind) {
            EXPECT_DOUBLE_EQ(P(set[i][1]), 16);
        }
    }

    const TOLines wide{TLine(), marker(0, 3), marker(1.0, 3)};
    EXPECT_EQ(ElementLengths(ElementObject(GetGuaLanElementOlinesSet({TLine()}, wide, 28, true))).size(), 3);
    const TOLines three{TLine(), marker(0, 3), marker(1, 3), marker(2, 3)};
    ExpectRefused([&] { GetGuaLanElementOlinesSet({TLine()}, three, 28, true); }, kBeamEndCountMessage);
}

TEST_F(Basket, CrossBeamModelsHangTheirBeamsAndBalance)
{
    const int before = GetMylinesGroupCount();
    TGuaLanModel front = GuaLanFrontModel(d, loads, sections);
    // The zone arrows land on the page once, not on every run.
    const int arrows = int(loads.blockLoadOlines.size() - 1);
    EXPECT_EQ(GetMylinesGroupCount(), before + arrows);
    TGuaLanLoads again;
    GuaLanFrontModel(d, again, sections);
    EXPECT_EQ(GetMylinesGroupCount(), before + arrows);

    EXPECT_DOUBLE_EQ(loads.LoadU2, 0.5);
    double webs = 0, slabs = 0, tops = 0, flanges = 0;
    for (qsizetype i = 1; i < loads.blockLoadOlines.size(); ++i) {
        const TLine& a = loads.blockLoadOlines[i];
        (a.tag1 == 200 ? webs : a.tag1 == 300 ? slabs : a.tag1 == 400 ? tops : flanges) += P(a);
    }
    EXPECT_NEAR(loads.qxdgG, RoundToDigits((webs + slabs) * 0.5 / 6, 3), 1e-12);
    EXPECT_EQ(d.T(1).RowCount(), 4);
    EXPECT_EQ(d.T(3).Cells(1, 1), u"1.5"_s);

    // Two main-frame supports; six hangers DH long; the lower loads are
    // the webs and bottom slab under the front share.
    const Statics s = ModelStatics(front.Set);
    ASSERT_EQ(s.supports.size(), 2);
    EXPECT_NEAR(s.supports[1] - s.supports[0], 5, 1e-9);
    const TOLines ele = ElementObject(front.Set);
    int hangers = 0;
    for (qsizetype i = 1; i < ele.size(); ++i) {
        const TUserDefPoint a = GetLineStartPoint(ele[i]), b = GetLineEndPoint(ele[i]);
        if (std::abs(a.X - b.X) < 1e-9) {
            ++hangers;
            EXPECT_NEAR(std::abs(a.Y - b.Y), 4, 1e-9);
        }
    }
    EXPECT_EQ(hangers, 6);
    double lower = 0;
    for (qsizetype i = 1; i < loads.blockLoadOlines.size(); ++i) {
        const TLine& a = loads.blockLoadOlines[i];
        if (a.tag1 == 200 || a.tag1 == 300)
            lower += 3 * RoundToDigits(RoundToDigits(P(a), 2) * 0.5 / 3, 1);
    }
    EXPECT_NEAR(s.load, 2 * (loads.qsdgG1 + loads.qsdgG2) + lower, 1e-9);
    // Statics: the reactions carry the loads and balance their moment.
    EXPECT_NEAR(front.LeftReaction + front.RightReaction, s.load, 1e-9);
    EXPECT_NEAR(front.LeftReaction * s.supports[0] + front.RightReaction * s.supports[1], s.moment, 1e-6);
    EXPECT_NEAR(front.LeftReaction, front.RightReaction, 1e-6); // symmetric section

    // Rear: six hangers, the inner two H long, supports at their tops.
    TGuaLanModel rear = GuaLanRearModel(d, loads, sections);
    const TOLines rele = ElementObject(rear.Set);
    QList<std::pair<double, double>> rh;
    for (qsizetype i = 1; i < rele.size(); ++i) {
        const TUserDefPoint a = GetLineStartPoint(rele[i]), b = GetLineEndPoint(rele[i]);
        if (std::abs(a.X - b.X) < 1e-9)
            rh << std::pair{a.X, std::abs(a.Y - b.Y)};
    }
    std::sort(rh.begin(), rh.end());
    ASSERT_EQ(rh.size(), 6);
    const QList<double> want = {4, 4, 1, 1, 4, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(rh[i].second, want[i], 1e-9) << i;
    EXPECT_EQ(CountKind(rear.Set, kSupportKind), 6);
}

TEST_F(Basket, BeamModelsSpanTheSegmentAndTrussCarriesTheFrontReaction)
{
    d.T(9).SetCells(1, 5, u"0.5"_s);
    struct Case
    {
        TGuaLanBeamKind t;
        double l1, s, l2;
    };
    // Stringers: b 5, DL1 0.5, DL2 3; travelling outer: row 9 12, row 6 3.
    for (const Case& c :
         {Case{TGuaLanBeamKind::Stringers, 0.5, 3, 1.5}, Case{TGuaLanBeamKind::OuterTravel, 0.5, 3, 8.5},
          Case{TGuaLanBeamKind::InnerCast, 0.5, 3, 1.5}}) {
        const TGuaLanModel m = GuaLanBeamModel(d, loads, sections, c.t);
        const QList<double> len = ElementLengths(ElementObject(m.Set));
        ASSERT_EQ(len.size(), 12);
        EXPECT_NEAR(len.first(), c.l1, 1e-9);
        EXPECT_NEAR(len.last(), c.l2, 1e-9);
        for (int i = 1; i <= 10; ++i)
            EXPECT_NEAR(len[i], c.s / 10, 1e-9);
        const Statics st = ModelStatics(m.Set);
        ASSERT_EQ(st.supports.size(), 2);
        EXPECT_NEAR(st.supports[1] - st.supports[0], c.l1 + c.s + c.l2, 1e-9);
        const double q = GuaLanBeamLoad(d, loads, c.t);
        EXPECT_NEAR(st.load, q * c.s, 1e-6);
    }
    // Travelling, the outer beam carries the outer formwork alone: 8 · 1.2 / 2 / 3.
    EXPECT_DOUBLE_EQ(GuaLanBeamLoad(d, loads, TGuaLanBeamKind::OuterTravel), 1.6);
    // With a given top-slab weight the inner beam takes (10 + 30)·1.2 + 1.4·4·3·2.5 over 2 · 3.
    d.T(11).SetCells(2, 8, u"30"_s);
    GuaLanDataTransfer(d, TGuaLanBeamKind::InnerCast);
    EXPECT_DOUBLE_EQ(GuaLanBeamLoad(d, loads, TGuaLanBeamKind::InnerCast), RoundToDigits((48 + 42) / 6.0, 1));

    // Triangular truss a 2, b 3, c 1.5: supports 2 apart, the load 3 ahead
    // of the second, as large as the front beam's main-frame reaction.
    d.T(9).SetCells(1, 5, u"1"_s);
    d.T(9).SetCells(1, 2, u"3"_s);
    TGuaLanData copy = d;
    TGuaLanLoads fl;
    const TGuaLanModel front = GuaLanFrontModel(copy, fl, sections);
    const TGuaLanModel truss = GuaLanMainTrussModel(d, loads, sections);
    const Statics ts = ModelStatics(truss.Set);
    ASSERT_EQ(ts.supports.size(), 2);
    EXPECT_NEAR(ts.supports[1] - ts.supports[0], 2, 1e-9);
    EXPECT_NEAR(ts.moment / ts.load - ts.supports[1], 3, 1e-9);
    EXPECT_DOUBLE_EQ(ts.load, RoundToDigits(std::max(front.LeftReaction, front.RightReaction), 1));
    EXPECT_EQ(ElementObject(truss.Set).size() - 1, 5);
}

TEST_F(Basket, ModelsWithoutARectangleOrSectionAreRefused)
{
    ClearMylinesStore();
    AppendOlinesToMylines(BasketObject());
    ExpectRefused([&] { GuaLanFrontModel(d, loads, sections); }, u"边界线"_s);
    d.T(9).SetCells(1, 6, u"x"_s);
    EXPECT_THROW(GuaLanRearModel(d, loads, sections), EConvertError);
}

TEST_F(Basket, EveryModelsReactionsBalanceItsLoads)
{
    d.T(9).SetCells(1, 2, u"3"_s); // a truss of 2, 3, 1.5 over a front share of 2.5 / 3
    QList<TGuaLanModel> models = {GuaLanFrontModel(d, loads, sections), GuaLanRearModel(d, loads, sections),
                                  GuaLanMainTrussModel(d, loads, sections)};
    d.T(9).SetCells(1, 2, u"5"_s);
    for (int k = 1; k <= 5; ++k)
        models << GuaLanBeamModel(d, loads, sections, TGuaLanBeamKind(k));
    for (int m = 0; m < models.size(); ++m) {
        TOLinesSet set = models[m].Set;
        for (qsizetype i = 1; i < set.size(); ++i)
            if (set[i].size() > 1 && set[i][1].LineGroupUseType == kEleObjectKind)
                SetLineValue(set[i][1], u"SW="_s, -1); // loads only
        const Statics s = ModelStatics(set);
        ASSERT_GT(s.load, 0) << m;
        const TOLines reactions = GetVerticalReactionOlines(CalculateFrameModel(set), 1);
        double up = 0;
        for (qsizetype i = 1; i < reactions.size(); ++i) {
            const double dir = GetLineEndPoint(reactions[i]).Y > GetLineStartPoint(reactions[i]).Y ? 1 : -1;
            up += dir * P(reactions[i]);
        }
        // Reactions below 0.1 kN are not drawn; each is rounded to 3 decimals.
        EXPECT_NEAR(up, s.load, 0.1 * double(s.supports.size())) << m;
    }
}
