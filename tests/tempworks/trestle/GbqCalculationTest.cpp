// The steel trestle calculation on a small trestle: the moving vehicle's worst
// position, the main beam's spring stiffness against the simple-beam formula,
// the deck-system load with its deck width and element areas, the models of
// the main and big cross beams in equilibrium with their loads, and the
// messages of layouts that do not fit.
#include "falsework/trestle/GbqCalculation.h"

#include "ThrownMessage.h"
#include "TrestleFixture.h"
#include "analysis/FrameAnalysis.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TGbqCalculation Loaded(const TTrestleFixture& f)
{
    TGbqCalculation c;
    c.SetEleOlinesSet(f.Elements);
    c.SetO161VerOlinesSet(f.Features);
    c.SetO7751OLinesSet({TOLines(), f.Crawler[1], f.Crawler[2]});
    c.SetO7752OLinesSet({TOLines(), f.Vehicle[1], f.Vehicle[2]});
    return c;
}

TTrestleFixture Built(const std::function<void(TTrestleFixture&)>& change = {})
{
    TTrestleFixture f;
    if (change)
        change(f);
    f.Build();
    return f;
}

TOLines EleOf(const TOLinesSet& m)
{
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kEleObjectKind)
            return m[i];
    return {};
}

double MaxMoment(const TOLines& ele)
{
    double m = 0;
    for (qsizetype i = 1; i < ele.size(); ++i)
        m = std::max({m, std::abs(Key(ele[i], "f3=")), std::abs(Key(ele[i], "f6="))});
    return m;
}

// Sum of "p=" of the kind-60 arrows of the model.
double SumOfArrows(const TOLinesSet& m)
{
    double s = 0;
    for (qsizetype i = 1; i < m.size(); ++i)
        for (qsizetype k = 1; k < m[i].size(); ++k)
            if (m[i][k].LineGroupUseType == kJointLoadKind)
                s += Key(m[i][k], "p=");
    return s;
}

double SumOfVerticalReactions(const TOLinesSet& solved)
{
    const TOLines r = GetVerticalReactionOlines(solved, 1);
    double s = 0;
    // Arrows point up to the joint; a support holding the beam down points down.
    for (qsizetype i = 1; i < r.size(); ++i)
        s += GetLineEndPoint(r[i]).Y > GetLineStartPoint(r[i]).Y ? Key(r[i], "p=") : -Key(r[i], "p=");
    return s;
}

QList<TOLines> SupportsOf(const TOLinesSet& m)
{
    QList<TOLines> s;
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kSupportKind)
            s.append(m[i]);
    return s;
}

// The crawler strip: the bottom of the longitudinal diagram (its track ends
// included) less 0.3 at each end.
double StripLength(const TTrestleFixture& f)
{
    const TOlinesLimit lim = GetOlinesLimit(f.Crawler[1]);
    return lim.MaxX - lim.MinX - 0.6;
}

// The model solved without its self weight.
TOLinesSet SolvedWithoutSelfWeight(TOLinesSet m)
{
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i].size() > 1 && m[i][1].LineGroupUseType == kEleObjectKind)
            SetLineValue(m[i][1], QStringLiteral("SW="), -1);
    return CalculateFrameModel(m);
}

TEST(TrestleCalculation, OneAxleOnASimpleSpanGivesQuarterPLWithinTheStepAtTheFirstWorstPosition)
{
    const TTrestleFixture f = Built([](TTrestleFixture& t) {
        t.Axles = {0};
        t.AxleLoads = {100};
    });
    TGbqCalculation c = Loaded(f);
    QList<int> done;
    int total = 0;
    c.Progress = [&](int d, int t) {
        done.append(d);
        total = t;
    };
    const TOLinesSet m = c.GetSmallZongElementOlinessetUnderCarOlinesSet();
    // One step per position, 0.1 to 1.6 over the 1.5 m span, then done.
    EXPECT_EQ(total, 16);
    EXPECT_EQ(done.size(), 17);
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
    EXPECT_EQ(done.last(), total);
    // Four beams share the axle (two under the left wheel, their images
    // under the right); the first two cross beam positions make a 1.5 m span.
    const double P = 25, L = 1.5;
    const double worst = MaxMoment(EleOf(m));
    EXPECT_LE(worst, P * L / 4 + 1e-6);
    // Moments are stored to two decimals.
    EXPECT_NEAR(worst, P * L / 4, P * 0.05 * 0.05 / L + 0.005);
    ASSERT_EQ(m[1][1].LineGroupUseType, kEleObjectKind);
    EXPECT_EQ(Key(m[1][1], "SW="), 1);
    EXPECT_EQ(Key(m[1][1], "fdIndex="), 0);
    // 0.7 and 0.8 from the support bend the span alike: the first is kept.
    double x = -1;
    for (qsizetype i = 1; i < m.size(); ++i)
        if (m[i][1].LineGroupUseType == kJointLoadKind)
            x = GetLineEndPoint(m[i][1]).X;
    EXPECT_NEAR(x, 0.7, 1e-6);
}

TEST(TrestleCalculation, SpringStiffnessIsThatOfTheSimpleMainSpan)
{
    const TTrestleFixture f = Built();
    TGbqCalculation c = Loaded(f);
    c.isElasticModulusShow = true;
    const double k = c.GetElasticModulusOfSmallHorEleOlines();
    // d = L³/(48EI) in mm, as the element lines store it (three decimals).
    const double L = 12, EI = f.Main.E * f.Main.I;
    EXPECT_DOUBLE_EQ(k, 1000 / RoundToDigits(L * L * L / (48 * EI) * 1000, 3));
    EXPECT_GT(c.ElasticModulusModel().size(), 1);
    // The small cross beam stands on springs of that stiffness.
    const TOLinesSet hor = c.GetSmallHorElementOlinessetUnderCarOlinesSet();
    const QList<TOLines> springs = SupportsOf(hor);
    ASSERT_EQ(springs.size(), 4);
    for (const TOLines& s : springs)
        EXPECT_NEAR(Key(s[1], "k2="), k, 1e-6 * k);
}

TEST(TrestleCalculation, MainBeamThatDoesNotDeflectGivesRigidSupports)
{
    // Under 1 kN this beam deflects less than the 0.001 mm the results keep.
    TGbqCalculation c = Loaded(Built([](TTrestleFixture& t) { t.Main.E = 2.06e12; }));
    EXPECT_EQ(c.GetElasticModulusOfSmallHorEleOlines(), 1e30);
    const QList<TOLines> supports = SupportsOf(c.GetSmallHorElementOlinessetUnderCarOlinesSet());
    ASSERT_EQ(supports.size(), 4);
    for (const TOLines& s : supports)
        EXPECT_EQ(Key(s[1], "k2="), 0);
}

TEST(TrestleCalculation, DeckSystemLoadCountsTheDeckWidthAndTheElementAreas)
{
    const auto weights = [](TTrestleFixture& t) {
        t.SmallHor = {2.06e8, 0.005, 1e-4, 78.5};
        t.SmallZong = {2.06e8, 0.003, 1e-4, 78.5};
    };
    TGbqCalculation c = Loaded(Built(weights));
    // 9 small cross beams 7 m long, 3 small longitudinal beams 12 m long, a
    // 10 cm deck of 25 kN/m3, 7 m wide and 12 m long, on 4 main beams.
    const double cross = 9 * 0.005 * 78.5 * 7, zong = 3 * 0.003 * 78.5 * 12, deck = 0.1 * 25 * 7 * 12;
    EXPECT_DOUBLE_EQ(c.GetDeckSystemWeightLoad(), RoundToDigits((cross + zong + deck) / 12 / 4 * 1.05, 3));
    EXPECT_NEAR(c.FAllBigHorEleWeight, cross, 1e-9);
    EXPECT_NEAR(c.FAllSmallHorEleWeight, zong, 1e-9);

    TGbqCalculation bare = Loaded(Built([&](TTrestleFixture& t) {
        weights(t);
        t.WithDeck = false;
    }));
    EXPECT_DOUBLE_EQ(bare.GetDeckSystemWeightLoad(), RoundToDigits((cross + zong) / 12 / 4 * 1.05, 3));
}

TEST(TrestleCalculation, MainBeamModelsCarryTheDistributedLiveLoadOnTheirJoints)
{
    for (const int load : {0, 1}) {
        const TTrestleFixture f = Built([](TTrestleFixture& t) { t.SmallHor.R = 78.5; });
        TGbqCalculation c = Loaded(f);
        c.LoadType = load;
        const double ratio = Key(c.GetVerticalReactionForceOfSmallHorEleOlines()[1], "Ratiao=");
        EXPECT_GT(ratio, 0.25);
        EXPECT_LT(ratio, 1);
        const double q = c.GetDeckSystemWeightLoad();
        const TOLinesSet m =
            load == 0 ? c.GetMainElementOlinessetUnderCarOlinesSet() : c.GetMainElementOlinessetUnderTrailerOlinesSet();
        EXPECT_EQ(Key(EleOf(m)[1], "TZX="), 0);
        // The main beam weighs nothing here: its reactions are its loads.
        double live = 0;
        if (load == 0) {
            live = ratio * (60 + 120 + 120);
            EXPECT_NEAR(SumOfArrows(m), live, 1e-6);
        } else {
            // The crawler stands where it is drawn, its rear 0.1 m off the beam.
            const TOlinesLimit lim = GetOlinesLimit(f.Crawler[1]);
            live = RoundToDigits(155.56 * ratio, 3) * (lim.MaxX - 0.3 - std::max(0.0, lim.MinX + 0.3));
        }
        EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), live + q * 12, 0.05) << load;
    }
}

TEST(TrestleCalculation, BigCrossBeamCarriesTheMainBeamReactionInTheSmallCrossBeamPattern)
{
    const TTrestleFixture f = Built();
    TGbqCalculation c = Loaded(f);
    const TOLinesSet m = c.GetBigHorElementOlinesSetUnderCarOlinesSet();
    const double rs = [&] {
        const TOLines r =
            GetVerticalReactionOlines(CalculateFrameModel(c.GetSmallHorElementOlinessetUnderCarOlinesSet()), 1);
        double s = 0;
        for (qsizetype i = 1; i < r.size(); ++i)
            s += Key(r[i], "p=");
        return s;
    }();
    EXPECT_GT(rs, 0);
    const QList<TOLines> supports = SupportsOf(m);
    ASSERT_EQ(supports.size(), 2);
    EXPECT_NEAR(GetLineStartPoint(supports[0][1]).X, 100, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(supports[1][1]).X, 106, 1e-9);
    // Every load stands on the beam: the columns take all of them.
    EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), SumOfArrows(m), 0.05);
    EXPECT_GT(SumOfArrows(m), 0);
}

TEST(TrestleCalculation, CrawlerOnTheSmallLongitudinalBeamIsItsStripSharedByTheBeams)
{
    const TTrestleFixture f = Built();
    EXPECT_EQ(Key(f.Crawler[1][1], "q="), 155.56);
    TGbqCalculation c = Loaded(f);
    const TOLinesSet m = c.GetSmallZongElementOlinesSetUnderTrailerOlinesSet();
    EXPECT_GT(MaxMoment(EleOf(m)), 0);
    // The supports reach past the strip.
    EXPECT_NEAR(SumOfVerticalReactions(SolvedWithoutSelfWeight(m)), RoundToDigits(155.56 / 4, 3) * StripLength(f),
                0.05);
}

TEST(TrestleCalculation, NoSmallLongitudinalBeamUnderTheWheelsIsRefused)
{
    TGbqCalculation c = Loaded(Built([](TTrestleFixture& t) { t.WheelX = 110; }));
    const QString message = ThrownMessage([&] { c.GetSmallZongElementOlinessetUnderCarOlinesSet(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("车轮或履带下没有小纵梁"))) << message.toStdString();
    EXPECT_EQ(ThrownMessage([&] { c.GetSmallHorElementOlinessetUnderTrailerOlinesSet(); }), message);
    EXPECT_EQ(ThrownMessage([&] { c.GetMainElementOlinessetUnderCarOlinesSet(); }), message);

    // Without a small longitudinal beam its position lines are not read, and
    // its model is refused with a message.
    TGbqCalculation none = Loaded(Built([](TTrestleFixture& t) {
        t.WithSmallZong = false;
        t.SmallZongXs = {};
    }));
    EXPECT_TRUE(none.SmallZongEleOlines().isEmpty());
    EXPECT_EQ(ThrownMessage([&] { none.GetSmallZongElementOlinessetUnderCarOlinesSet(); }),
              QStringLiteral("没有小纵梁杆件有限元模型，操作失败！"));
}

TEST(TrestleCalculation, LayoutsThatDoNotFitAreRefusedWithTheirMessage)
{
    struct Case
    {
        std::function<void(TTrestleFixture&)> change;
        const char16_t* message;
    };
    const auto dropCode = [](TOLinesSet& s, int code, int keep) {
        TOLinesSet out{TOLines()};
        int kept = 0;
        for (qsizetype i = 1; i < s.size(); ++i)
            if (Key(s[i][1], "TZX=") != code || kept++ < keep)
                out.append(s[i]);
        s = out;
    };
    const QList<Case> cases = {
        {[&](TTrestleFixture& t) { dropCode(t.Elements, 21, 0); },
         u"没有或有多个主承重杆件有限元模型，操作失败！计算模式框内有0个。请选中该构件的杆件有限元对象，用“对象强制转化"
         u"”›“钢便桥”›"
         u"“1、主承重杆件有限元模型”转化，框内只留一个。"},
        {[](TTrestleFixture& t) { t.Elements.append(t.Elements[1]); },
         u"没有或有多个主承重杆件有限元模型，操作失败！计算模式框内有2个。请选中该构件的杆件有限元对象，用“对象强制转化"
         u"”›“钢便桥”›"
         u"“1、主承重杆件有限元模型”转化，框内只留一个。"},
        {[](TTrestleFixture& t) { t.Elements[2].append(t.Elements[2][1]); },
         u"小横梁杆件有限元只能有一个单元，操作失败！"},
        {[](TTrestleFixture& t) { t.Elements[3].append(t.Elements[3][1]); },
         u"大横梁杆件有限元只能有一个单元，操作失败！"},
        {[](TTrestleFixture& t) { t.Elements.append(t.Elements[4]); },
         u"有多个小纵梁杆件有限元模型，操作失败！计算模式框内有2个。请选中该构件的杆件有限元对象，用“对象强制转化”›“钢"
         u"便桥”›"
         u"“4、小纵梁杆件有限元模型”转化，框内只留一个。"},
        {[](TTrestleFixture& t) { t.Elements[5].resize(2); }, u"基准钢管立柱模型不符合模式规则，操作失败"},
        {[&](TTrestleFixture& t) { dropCode(t.Features, 28, 1); }, u"少于一根主承重梁横向位置特征线，操作失败！"},
        {[&](TTrestleFixture& t) { dropCode(t.Features, 29, 1); }, u"少于一根小纵梁横向位置线(ZH)，操作失败！"},
        {[](TTrestleFixture& t) {
             t.Features.append(TOLines{TLine(), TTrestleFixture::Line({7, -1}, {7.5, 1}, kTrestleFeatureKind, 30)});
         },
         u"小横梁纵向位置线(ZH)不铅直，操作失败！"},
        {[](TTrestleFixture& t) { t.Features.append(t.Features.last()); },
         u"多于一根水平的桥面板特征线对象，操作失败！"},
        {[](TTrestleFixture& t) { t.Crawler.removeLast(); }, u"应该有两个履带荷载对象数量，操作失败！"},
        {[](TTrestleFixture& t) { t.Vehicle[2] = t.Vehicle[1]; },
         u"汽车荷载的纵向布置简图或横向布置简图有问题，操作失败"},
    };
    for (const Case& k : cases) {
        TTrestleFixture f;
        f.Build();
        k.change(f);
        const QString got = ThrownMessage([&] {
            TGbqCalculation c;
            c.SetEleOlinesSet(f.Elements);
            c.SetO161VerOlinesSet(f.Features);
            TOLinesSet crawler{TOLines()}, vehicle{TOLines()};
            for (qsizetype i = 1; i < f.Crawler.size(); ++i)
                crawler.append(f.Crawler[i]);
            for (qsizetype i = 1; i < f.Vehicle.size(); ++i)
                vehicle.append(f.Vehicle[i]);
            c.SetO7751OLinesSet(crawler);
            c.SetO7752OLinesSet(vehicle);
            c.GetBigHorElementOlinesSet();
        });
        EXPECT_EQ(got, QString::fromUtf16(k.message));
    }
}

TEST(TrestleCalculation, WheelLoadsOfAVehicleDiagramComeFromTheLeftPointingDown)
{
    const TTrestleFixture f = Built();
    const TOLines wheels = TGbqCalculation::GetCarVerLoadOlinesEx(f.Vehicle[1]);
    ASSERT_EQ(wheels.size(), 4);
    for (qsizetype i = 1; i < wheels.size(); ++i) {
        EXPECT_NEAR(GetLineStartPoint(wheels[i]).X, f.Axles[i - 1], 1e-9);
        EXPECT_EQ(Key(wheels[i], "p="), f.AxleLoads[i - 1]);
        EXPECT_LT(GetLineEndPoint(wheels[i]).Y, GetLineStartPoint(wheels[i]).Y);
    }
}

} // namespace

namespace {

// Every line of the two models alike: kind, position and property text.
void ExpectSameModel(const TOLinesSet& a, const TOLinesSet& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 1; i < a.size(); ++i) {
        ASSERT_EQ(a[i].size(), b[i].size()) << i;
        for (qsizetype k = 1; k < a[i].size(); ++k) {
            const TLine &x = a[i][k], &y = b[i][k];
            EXPECT_EQ(x.LineGroupUseType, y.LineGroupUseType);
            EXPECT_EQ(x.LineGroupTag, y.LineGroupTag);
            EXPECT_EQ(GetLineStartPoint(x).X, GetLineStartPoint(y).X);
            EXPECT_EQ(GetLineEndPoint(x).X, GetLineEndPoint(y).X);
            EXPECT_EQ(x.lineStr, y.lineStr) << i << ' ' << k;
        }
    }
}

} // namespace

TEST(TrestleCalculation, WorstVehiclePositionFoundFromTheBeamMomentsIsThatOfSolvingEveryPosition)
{
    struct Case
    {
        const char* name;
        QList<double> axles, loads, smallHor;
        double density;
    };
    const QList<Case> cases{
        // Axles on the 0.1 steps, three spans, self weight.
        {"aligned", {0, 1.4, 4.4}, {60, 120, 120}, {0, 1.5, 3, 4.5, 6, 7.5, 9}, 78.5},
        // Axles between the steps: joints at the loads between the element lengths.
        {"between steps", {0, 1.37, 4.43}, {60, 120, 120}, {0, 1.5, 3, 4.5, 6, 7.5, 9}, 78.5},
        // Spans of different lengths, without self weight, a light and a heavy axle.
        {"uneven spans", {0, 2.25}, {10, 140}, {0, 1.2, 3.1, 4.5, 6}, 0},
        // Two axles at one point.
        {"twin axles", {0, 0, 1.8}, {50, 50, 90}, {0, 1.5, 3, 4.5}, 78.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TTrestleFixture f = Built([&](TTrestleFixture& t) {
            t.Axles = k.axles;
            t.AxleLoads = k.loads;
            t.SmallHorXs = k.smallHor;
            t.SmallZong.R = k.density;
        });
        TGbqCalculation screened = Loaded(f), solved = Loaded(f);
        solved.ScreenVehiclePositions = false;
        QList<int> screenedSteps, solvedSteps;
        screened.Progress = [&](int d, int) { screenedSteps.append(d); };
        solved.Progress = [&](int d, int) { solvedSteps.append(d); };
        const TOLinesSet a = screened.GetSmallZongElementOlinessetUnderCarOlinesSet();
        const TOLinesSet b = solved.GetSmallZongElementOlinessetUnderCarOlinesSet();
        ExpectSameModel(a, b);
        EXPECT_EQ(screenedSteps, solvedSteps);
    }
}

// Two spans of 1.5 under axles of 15 and 30 (a quarter of 60 and 120) 1.4
// apart moved in steps of 0.1: the moments of the two-span beam in closed
// form, at the joints every 0.1, the largest over the positions.
TEST(TrestleCalculation, WorstMomentOfTwoAxlesOnTwoSpansIsTheClosedFormLargest)
{
    const TTrestleFixture f = Built([](TTrestleFixture& t) {
        t.Axles = {0, 1.4};
        t.AxleLoads = {60, 120};
    });
    TGbqCalculation c = Loaded(f);
    const double worst = MaxMoment(EleOf(c.GetSmallZongElementOlinessetUnderCarOlinesSet()));

    const long double L = 1.5;
    long double expected = 0;
    for (int step = 1; step * 0.1 - 1.4 <= 3; ++step) {
        const long double front = step * 0.1L, rear = front - 1.4L;
        struct Load
        {
            long double x, p;
        };
        QList<Load> on;
        for (const Load& l : {Load{rear, 15}, Load{front, 30}})
            if (l.x > 1e-9L && l.x < 2 * L - 1e-9L && std::abs(l.x - L) > 1e-9L)
                on.append(l);
        // Middle support moment: -P a (L² - a²) / (4 L²), a from the far end.
        long double mb = 0;
        for (const Load& l : on) {
            const long double a = l.x < L ? l.x : 2 * L - l.x;
            mb -= l.p * a * (L * L - a * a) / (4 * L * L);
        }
        for (int j = 0; j <= 30; ++j) {
            const long double x = j * 0.1L;
            const long double x0 = x <= L ? 0 : L, t = (x - x0) / L;
            long double m = x <= L ? mb * t : mb * (1 - t);
            for (const Load& l : on)
                if ((l.x < L) == (x <= L) || std::abs(x - L) < 1e-12L) {
                    const long double a = l.x - x0, u = x - x0;
                    if (a > 0 && a < L)
                        m += l.p * (u <= a ? u * (L - a) : a * (L - u)) / L;
                }
            expected = std::max(expected, std::abs(m));
        }
    }
    EXPECT_NEAR(worst, double(expected), 0.0051);
    EXPECT_GT(expected, 5.0L);
}
