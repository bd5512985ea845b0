// Beam models built from drawn lines, solved by the analysis driver and
// checked against closed forms of continuous beams.
#include "FrameFixture.h"

#include "builders/BeamBuilders.h"
#include "builders/EleNumbering.h"
#include "analysis/FrameAnalysis.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include "sections/SteelSections.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Arrow(double x, double p, double top = 1)
{
    TLine l = Line({x, top}, {x, 0}, kJointLoadKind);
    SetLineValue(l, QStringLiteral("p="), p);
    return l;
}
TLine Post(double x) { return Line({x, 0}, {x, -1}, 0); }

const TOLines& ObjectOfKind(const TOLinesSet& set, int kind)
{
    static const TOLines none;
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && set[i][1].LineGroupUseType == kind)
            return set[i];
    return none;
}

QList<const TLine*> Supports(const TOLinesSet& set)
{
    QList<const TLine*> s;
    for (qsizetype i = 1; i < set.size(); ++i)
        if (set[i].size() > 1 && set[i][1].LineGroupUseType >= kSupportKind &&
            set[i][1].LineGroupUseType <= kLastSupportKind)
            s.append(&set[i][1]);
    return s;
}

int Arrows(const TOLinesSet& set)
{
    int n = 0;
    for (qsizetype i = 1; i < set.size(); ++i)
        n += set[i].size() > 1 && set[i][1].LineGroupUseType == kJointLoadKind;
    return n;
}

// Upward reaction at x from the solved element end forces around it (kN).
double ReactionAt(const TOLinesSet& solved, double x)
{
    const TOLines& ele = ObjectOfKind(solved, kEleObjectKind);
    double r = 0;
    for (qsizetype k = 1; k < ele.size(); ++k) {
        if (std::abs(FrameGeo::EndPoint(ele[k]).X - x) < 1e-6)
            r += Key(ele[k], "f5=");
        if (std::abs(FrameGeo::StartPoint(ele[k]).X - x) < 1e-6)
            r += Key(ele[k], "f2=");
    }
    return r;
}

// Self weight per metre of the elements (all alike).
double SelfWeight(const TOLinesSet& set)
{
    const TLine& e = ObjectOfKind(set, kEleObjectKind)[1];
    return Key(e, "r=") * Key(e, "a=");
}

} // namespace

TEST(BeamBuilders, SupportAndLoadLinesMakeATwoSpanBeam)
{
    TLine beam = Line({0, 0}, {6, 0}, 0);
    SetLineValue(beam, QStringLiteral("MAXLEN="), 0.4);
    const TOLines loads = Obj({Arrow(1.5, 10), Arrow(1.5, 6)});
    const TOLines posts = Obj({Post(0), Post(3), Post(6), Post(7)}); // 7 is off the beam
    for (const TLine& b : {beam, Line({6, 0}, {0, 0}, 0)}) {
        TLine drawn = b;
        SetLineValue(drawn, QStringLiteral("MAXLEN="), 0.4);
        const TOLinesSet model = CreateBeamModelOfSupportAndLoadLines(loads, posts, drawn);
        const TOLines& ele = ObjectOfKind(model, kEleObjectKind);
        ASSERT_EQ(ele.size(), 17); // 4 + 4 + 8 elements of 0.375
        for (qsizetype k = 1; k < ele.size(); ++k)
            EXPECT_NEAR(FrameGeo::Length(ele[k]), 0.375, 1e-12);
        const auto sup = Supports(model);
        ASSERT_EQ(sup.size(), 3);
        EXPECT_EQ(Key(*sup[0], "supportType="), 2);
        EXPECT_EQ(Key(*sup[1], "supportType="), 1);
        // Both coincident loads act, each with its own value.
        ASSERT_EQ(Arrows(model), 2);
        const TOLinesSet solved = CalculateFrameModel(model);
        const double q = SelfWeight(model), P = 16, L = 3;
        EXPECT_NEAR(ReactionAt(solved, 3), 1.25 * q * L + 11.0 / 16 * P, 0.03);
        EXPECT_NEAR(ReactionAt(solved, 0) + ReactionAt(solved, 3) + ReactionAt(solved, 6), 2 * q * L + P, 0.03);
    }
}

TEST(BeamBuilders, ElementDivisionAndModelEnds)
{
    struct Case
    {
        double maxEleL, gap;
        int elements, end;
    };
    // n = gap / MaxEleL rounded half to even, at least 1.
    for (const Case c : {Case{0.1, 0.14, 1, 3}, Case{0.2, 0.5, 2, 2}, Case{0.2, 0.7, 4, 2}, Case{1, 0.3, 1, 1}}) {
        TLine beam = Line({0, 0}, {1, 0}, 0);
        SetLineValue(beam, QStringLiteral("MaxEleL="), c.maxEleL);
        const TOLinesSet model = CreateBeamModelOlinesSet(Obj({}), Obj({Post(0), Post(c.gap)}), beam, 0, 0);
        // The model reaches 0.3 beyond the supports at both ends, each end
        // divided the same way.
        EXPECT_EQ(ObjectOfKind(model, kEleObjectKind).size() - 1, c.elements + 2 * c.end) << c.gap;
    }
    // A load beyond the outermost support: the model reaches 0.3 past the
    // outermost positions at both ends, and the ends carry no support.
    TLine beam = Line({0, 0}, {1, 0}, 0);
    SetLineValue(beam, QStringLiteral("MaxEleL="), 0.5);
    const TOLinesSet model = CreateBeamModelOlinesSet(Obj({Arrow(-1, 5)}), Obj({Post(0), Post(2)}), beam, 0, 0);
    const TOLines& ele = ObjectOfKind(model, kEleObjectKind);
    double lo = 1e9, hi = -1e9;
    for (qsizetype k = 1; k < ele.size(); ++k) {
        lo = std::min({lo, FrameGeo::StartPoint(ele[k]).X, FrameGeo::EndPoint(ele[k]).X});
        hi = std::max({hi, FrameGeo::StartPoint(ele[k]).X, FrameGeo::EndPoint(ele[k]).X});
    }
    EXPECT_NEAR(lo, -1.3, 1e-9);
    EXPECT_NEAR(hi, 2.3, 1e-9);
    EXPECT_EQ(Supports(model).size(), 2);
    EXPECT_EQ(Arrows(model), 1);

    // Elements shorter than 0.001 warn, and the model is built.
    MessageRecorder rec;
    const TOLinesSet tiny = CreateBeamModelOlinesSet(Obj({}), Obj({Post(0), Post(0.0005), Post(1)}), beam, 0, 0);
    EXPECT_EQ(rec.entries().size(), 1);
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("自动分割的单元长度过小eleL=")));
    EXPECT_FALSE(ObjectOfKind(tiny, kEleObjectKind).isEmpty());
}

TEST(BeamBuilders, SpanPolylineBuilders)
{
    // Two equal spans under a uniform load: middle reaction 1.25 qL.
    const double L = 4, q = 10;
    const TOLines spans = Obj({Line({0, 0}, {L, 0}, 0), Line({L, 0}, {2 * L, 0}, 0)});
    const TOLinesSet even = CreateBeamModelOfEvenLoad(spans, q);
    EXPECT_EQ(Supports(even).size(), 3);
    const TOLinesSet solved = CalculateFrameModel(even);
    const double w = q + SelfWeight(even);
    EXPECT_NEAR(ReactionAt(solved, L), 1.25 * w * L, 0.03);
    EXPECT_NEAR(ReactionAt(solved, 0), 0.375 * w * L, 0.03);

    // Concentrated loads with "Bound=" 1: one at the left end is dropped,
    // one at the right end kept; midspan load P on a single span gives PL/4.
    TOLines one = Obj({Line({0, 0}, {L, 0}, 0)});
    SetLineValue(one[1], QStringLiteral("Bound="), 1);
    SetLineValue(one[1], QStringLiteral("MaxEleL="), 0.5);
    const TOLinesSet conc = CreateBeamModelOfConcentratedLoad(Obj({Arrow(0, 7), Arrow(L / 2, 20), Arrow(L, 9)}), one);
    EXPECT_EQ(Arrows(conc), 2);
    const TOLinesSet cs = CalculateFrameModel(conc);
    const TOLines& ele = ObjectOfKind(cs, kEleObjectKind);
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (std::abs(FrameGeo::EndPoint(ele[k]).X - L / 2) < 1e-9) { // sagging: +Mj
            EXPECT_NEAR(Key(ele[k], "f6="), 20 * L / 4 + SelfWeight(conc) * L * L / 8, 0.02);
        }

    // "EndNo=" 1 on unequal spans: no end supports, and the model still
    // ends at the polyline's ends.
    TOLines three = Obj({Line({0, 0}, {2, 0}, 0), Line({2, 0}, {6, 0}, 0), Line({6, 0}, {7, 0}, 0)});
    SetLineValue(three[1], QStringLiteral("EndNo="), 1);
    SetLineValue(three[1], QStringLiteral("MaxEleL="), 0.5);
    const TOLinesSet region = CreateBeamModelOfLineLoad(Obj({}), three);
    EXPECT_EQ(Supports(region).size(), 2);
    const TOLines& re = ObjectOfKind(region, kEleObjectKind);
    EXPECT_NEAR(FrameGeo::StartPoint(re[1]).X, 0, 1e-9);
    double hi = 0;
    for (qsizetype k = 1; k < re.size(); ++k)
        hi = std::max(hi, FrameGeo::EndPoint(re[k]).X);
    EXPECT_NEAR(hi, 7, 1e-9);
}

TEST(BeamBuilders, HorizontalLineWithFreeEndAndMemberSection)
{
    // Supports at 0 and 4 under a line from 0 to 6: the right end is a free
    // cantilever of 2; root moment q a²/2 (hogging), reactions by statics.
    const double q = 12, a = 2, L = 4;
    // A member-table row: material and a 100 × 100 mm rectangle.
    TLine member = Line({0, 0}, {1, 0}, 0);
    Parse(member.lineStr, QStringLiteral("MaterialE="), QStringLiteral("206000000"));
    Parse(member.lineStr, QStringLiteral("MaterialR="), QStringLiteral("0.0001"));
    Parse(member.lineStr, QStringLiteral("SecLX="), QStringLiteral("矩形截面"));
    Parse(member.lineStr, QStringLiteral("SecArg="), QStringLiteral("100,100"));
    const TOLines sec = CreateRectangleSecOlines(0.1, 0.1);
    const TOLinesSet solved = TELECreator().GetELEOlinesSetFromHorLineAndVerOlinesOfEnvenLoad(
        Line({L + a, 0}, {0, 0}, 0), Obj({Post(0), Post(L)}), q, member, sec, true, 0.5, 0.3, 0.5);
    const auto sup = Supports(solved);
    ASSERT_EQ(sup.size(), 2);
    const TOLines& ele = ObjectOfKind(solved, kEleObjectKind);
    EXPECT_EQ(Key(ele[1], "em="), 2.06e8);
    EXPECT_EQ(Key(ele[1], "a="), 0.01);
    const double w = q + 0.0001 * 0.01;
    EXPECT_NEAR(ReactionAt(solved, L), w * (L + a) * (L + a) / 2 / L, 0.03);
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (std::abs(FrameGeo::StartPoint(ele[k]).X - L) < 1e-9) { // -Mi is the sagging moment
            EXPECT_NEAR(-Key(ele[k], "f3="), -w * a * a / 2, 0.02);
        }
}

TEST(BeamBuilders, FixedSupportsGiveTheClosedFormsOfFixedAndProppedBeams)
{
    // One span built by the uniform-load builder, its supports replaced by
    // support objects of the given types (3 fixed, 1 roller) at both ends.
    const double L = 6, q = 12;
    struct Case
    {
        int left, right;
        double mLeft, mRight, mMid, rRight; // in units of wL², wL², wL², wL
    };
    for (const Case& c : {Case{3, 3, 1.0 / 12, -1.0 / 12, 1.0 / 24, 0.5}, Case{3, 1, 1.0 / 8, 0, 1.0 / 16, 3.0 / 8}}) {
        SCOPED_TRACE(c.right);
        const TOLinesSet built = CreateBeamModelOfEvenLoad(Obj({Line({0, 0}, {L, 0}, 0)}), q);
        TOLinesSet model{TOLines()};
        for (qsizetype i = 1; i < built.size(); ++i) {
            const int kind = built[i].size() > 1 ? built[i][1].LineGroupUseType : 0;
            if (kind < kSupportKind || kind > kLastSupportKind)
                model.append(built[i]);
        }
        for (const auto& [x, type] : {std::pair{0.0, c.left}, std::pair{L, c.right}}) {
            TLine under = Line({x, 0}, {x, -1}, 0);
            SetLineValue(under, QStringLiteral("SupL="), 0.3);
            model.append(CreateSupportOlines(type, under));
        }
        const TOLinesSet solved = CalculateFrameModel(model);
        const double w = q + SelfWeight(built);
        const TOLines& ele = ObjectOfKind(solved, kEleObjectKind);
        ASSERT_GT(ele.size(), 2);
        int seen = 0;
        for (qsizetype k = 1; k < ele.size(); ++k) {
            const double xi = FrameGeo::StartPoint(ele[k]).X, xj = FrameGeo::EndPoint(ele[k]).X;
            if (std::abs(xi) < 1e-6) {
                ++seen;
                EXPECT_NEAR(Key(ele[k], "f3="), c.mLeft * w * L * L, 0.02);
            }
            if (std::abs(xj - L) < 1e-6) {
                ++seen;
                EXPECT_NEAR(Key(ele[k], "f6="), c.mRight * w * L * L, 0.02);
            }
            if (std::abs(xj - L / 2) < 1e-6) { // sagging: +Mj
                ++seen;
                EXPECT_NEAR(Key(ele[k], "f6="), c.mMid * w * L * L, 0.02);
            }
        }
        EXPECT_EQ(seen, 3);
        EXPECT_NEAR(ReactionAt(solved, L), c.rRight * w * L, 0.02);
    }
}
