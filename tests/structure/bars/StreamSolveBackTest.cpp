// Both command streams of small plane models read back by the tests' stream
// readers and solved by their plane stiffness solver: the structure
// each stream describes must answer as the project's solver does
// (displacements, end forces, reactions). Self weight is a load case of its
// own in both streams and is not part of these models' loads. The APDL
// stream's section model is read in space (ApdlBeamStreamReader.h) and
// solved by the tests' space-frame solver.
#include "bars/AnsysCmdP.h"
#include "bars/MidasCmdP.h"

#include "ApdlBeamStreamReader.h"
#include "FrameFixture.h"
#include "PlaneStreamReaders.h"
#include "SpaceFrameSolver.h"
#include "ThrownMessage.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

using namespace frametest;
using namespace barstest;

namespace {

// ---- the models ----------------------------------------------------------------

// A rectangular element b × h whose section constants are those of the
// rectangle, so the MCT section (its outline) and the element keys agree;
// the sizes are chosen so that the keys hold A and I exactly (the property
// text keeps 8 decimals).
TLine Rect(int k, int i, P a, int j, P b, double E, double w, double h, int code = 2)
{
    TLine l = Ele(k, i, a, j, b, Section{E, w * h, w * h * h * h / 12, h / 2, h / 2}, code);
    SetLineValue(l, QStringLiteral("u="), 0.2);
    SetLineValue(l, QStringLiteral("r="), 25);
    SetLineValue(l, QStringLiteral("xgLx="), 502);
    SetLineValue(l, QStringLiteral("W1="), w);
    SetLineValue(l, QStringLiteral("H1="), h);
    return l;
}

// An element whose properties are typed as numbers: no section definition.
TLine Numbers(int k, int i, P a, int j, P b, double E, double A, double I, int code = 2)
{
    TLine l = Ele(k, i, a, j, b, Section{E, A, I, 0.3, 0.3}, code);
    SetLineValue(l, QStringLiteral("u="), 0.2);
    SetLineValue(l, QStringLiteral("r="), 25);
    return l;
}

TLine Spring(TLine support, const char* key, double k)
{
    SetLineValue(support, QString::fromLatin1(key), k);
    return support;
}

struct Case
{
    const char* name;
    TOLines ele, sup;
    TOLinesSet loads; // joint loads and distributed loads, slot 0 empty
};

TOLinesSet Loads(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

std::vector<Case> Cases()
{
    const double E = 3.0e7;
    std::vector<Case> c;
    // A beam over three supports with a joint inside the second span.
    c.push_back({"beam",
                 Obj({Rect(1, 1, {0, 0}, 2, {4, 0}, E, 0.3, 0.6), Rect(2, 2, {4, 0}, 3, {7, 0}, E, 0.3, 0.6),
                      Rect(3, 3, {7, 0}, 4, {10, 0}, E, 0.3, 0.6)}),
                 Obj({Support({0, 0}, 2), Support({4, 0}, 1), Support({10, 0}, 1)}),
                 Loads({Uniform({0, 0}, {4, 0}, 12), Uniform({7, 0}, {9, 0}, 8), Force({7, 0}, 20, -kPi / 2),
                        Moment({10, 0}, 15)})});
    // A portal: columns and beam of two moduli.
    c.push_back({"portal with two moduli",
                 Obj({Rect(1, 1, {0, 0}, 2, {0, 4}, 3.0e7, 0.6, 0.6), Rect(2, 2, {0, 4}, 3, {6, 4}, 3.25e7, 0.3, 0.6),
                      Rect(3, 3, {6, 4}, 4, {6, 0}, 3.0e7, 0.6, 0.6)}),
                 Obj({Support({0, 0}, 3), Support({6, 0}, 3)}),
                 Loads({Force({0, 4}, 10, 0), Uniform({0, 4}, {6, 4}, 12)})});
    // A Pratt truss; the top-chord loads are one object of three arrows, as
    // a joint-load object of a truss holds them.
    {
        const P b[] = {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}}, t[] = {{3, 3}, {6, 3}, {9, 3}};
        TOLines ele{TLine()};
        int k = 0;
        // The solver takes the lower joint number at the start.
        const auto bar = [&](int i, P a, int j, P e) {
            ele.append(i < j ? Rect(++k, i, a, j, e, 2.06e8, 0.1, 0.1, 1) : Rect(++k, j, e, i, a, 2.06e8, 0.1, 0.1, 1));
        };
        for (int i = 0; i < 4; ++i)
            bar(i + 1, b[i], i + 2, b[i + 1]);
        bar(1, b[0], 6, t[0]);
        bar(6, t[0], 7, t[1]);
        bar(7, t[1], 8, t[2]);
        bar(8, t[2], 5, b[4]);
        for (int i = 0; i < 3; ++i)
            bar(i + 2, b[i + 1], i + 6, t[i]);
        bar(6, t[0], 3, b[2]);
        bar(8, t[2], 3, b[2]);
        TOLines top{TLine()};
        for (int i = 0; i < 3; ++i)
            top.append(Force(t[i], 10 * (i + 1), -kPi / 2)[1]);
        c.push_back({"truss", ele, Obj({Support({0, 0}, 2), Support({12, 0}, 1)}), Loads({top, Force({3, 3}, 6, 0)})});
    }
    // A cantilever with a hinge at its tip carrying a beam over a roller,
    // and a last span hinged at its start.
    c.push_back({"hinges",
                 Obj({Rect(1, 1, {0, 0}, 2, {4, 0}, E, 0.3, 0.6, 5), Rect(2, 2, {4, 0}, 3, {8, 0}, E, 0.3, 0.6),
                      Rect(3, 3, {8, 0}, 4, {11, 0}, E, 0.3, 0.6), Rect(4, 4, {11, 0}, 5, {14, 0}, E, 0.3, 0.6, 4)}),
                 Obj({Support({0, 0}, 3), Support({8, 0}, 1), Support({11, 0}, 1), Support({14, 0}, 1)}),
                 Loads({Uniform({4, 0}, {8, 0}, 10), Uniform({11, 0}, {14, 0}, 6), Force({4, 0}, 15, -kPi / 2),
                        Moment({8, 0}, 9)})});
    // A portal whose columns and beam are typed as numbers (two sets of
    // them), with a drawn-section lintel beside it.
    c.push_back(
        {"typed as numbers",
         Obj({Numbers(1, 1, {0, 0}, 2, {0, 4}, E, 0.25, 0.006), Numbers(2, 2, {0, 4}, 3, {6, 4}, E, 0.18, 0.0081),
              Numbers(3, 3, {6, 4}, 4, {6, 0}, E, 0.25, 0.006), Rect(4, 3, {6, 4}, 5, {9, 4}, E, 0.3, 0.6)}),
         Obj({Support({0, 0}, 3), Support({6, 0}, 2)}),
         Loads({Force({0, 4}, 10, 0), Uniform({0, 4}, {6, 4}, 12), Force({9, 4}, 5, -kPi / 2)})});
    // A rotational spring at the fixed end, a vertical spring under the
    // middle support.
    c.push_back(
        {"springs", Obj({Rect(1, 1, {0, 0}, 2, {5, 0}, E, 0.3, 0.6), Rect(2, 2, {5, 0}, 3, {10, 0}, E, 0.3, 0.6)}),
         Obj({Spring(Support({0, 0}, 3), "k3=", 80000), Spring(Support({5, 0}, 1), "k2=", 5000), Support({10, 0}, 1)}),
         Loads({Uniform({0, 0}, {5, 0}, 10), Uniform({5, 0}, {10, 0}, 10), Force({10, 0}, 4, kPi)})});
    return c;
}

struct Errors
{
    double u = 0, f = 0, r = 0;
};

double Rel(double got, double want, double scale) { return std::abs(got - want) / std::max(std::abs(want), scale); }

// The worst relative differences of a read-back model's solution from the
// project's; scale of each kind (translations, rotations, forces, moments)
// its largest value in the project's solution.
Errors Compare(const Case& c, Model& pm, const planeframe::Model& read, const char* stream)
{
    const planeframe::Result r = planeframe::Solve(read);
    Errors err;
    const int joints = GetJointCount(pm.s.eleOlines);
    std::vector<P> at(joints + 1);
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        at[c.ele[k].tag1] = FrameGeo::StartPoint(c.ele[k]);
        at[c.ele[k].tag2] = FrameGeo::EndPoint(c.ele[k]);
    }
    double su = 1e-300, sr = 1e-300, sf = 1e-300, sm = 1e-300;
    for (int j = 1; j <= joints; ++j) {
        su = std::max({su, std::abs(pm.dis(3 * j - 2)), std::abs(pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(pm.dis(3 * j)));
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k)
        for (int i = 1; i <= 6; ++i)
            (i % 3 == 0 ? sm : sf) = std::max(i % 3 == 0 ? sm : sf, std::abs(pm.f(int(k), i)));
    for (int j = 1; j <= joints; ++j) {
        const int n = read.NodeAt(at[j].X, at[j].Y);
        EXPECT_GE(n, 0) << c.name << ' ' << stream << " joint " << j;
        if (n < 0)
            continue;
        for (int d = 0; d < 3; ++d)
            err.u = std::max(err.u, Rel(r.u[3 * n + d], pm.dis(3 * j - 2 + d), d == 2 ? sr : su));
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        const std::array<double, 6>& fe = r.endForces.at(c.ele[k].LineGroupTag);
        for (int i = 1; i <= 6; ++i)
            err.f = std::max(err.f, Rel(fe[i - 1], pm.f(int(k), i), i % 3 == 0 ? sm : sf));
    }
    for (qsizetype s = 1; s < c.sup.size(); ++s) {
        const P p = GetSupportJointPoint(c.sup[s]);
        const TReactorForce& h = pm.s.appfResult.hvm[s];
        const int n = read.NodeAt(p.X, p.Y);
        EXPECT_GE(n, 0);
        if (n < 0)
            continue;
        err.r = std::max(
            {err.r, Rel(r.reaction[n][0], h.H, sf), Rel(r.reaction[n][1], h.V, sf), Rel(r.reaction[n][2], h.M, sm)});
    }
    std::printf("%-24s %-5s displacements %.1e  end forces %.1e  reactions %.1e\n", c.name, stream, err.u, err.f,
                err.r);
    return err;
}

} // namespace

TEST(StreamSolveBack, BothStreamsDescribeTheStructureTheProjectSolves)
{
    for (const Case& c : Cases()) {
        Model pm;
        pm.ele = c.ele;
        pm.sup = c.sup;
        pm.loads = c.loads;
        pm.solveLoads();

        TOLinesSet set{TOLines(), c.ele};
        for (qsizetype i = 1; i < c.loads.size(); ++i)
            set.append(c.loads[i]);
        for (qsizetype s = 1; s < c.sup.size(); ++s)
            set.append(Obj({c.sup[s]}));
        TMidasCommandFlow flow;
        flow.SetBarEleOlinesSet(set);
        const Errors mct = Compare(c, pm, planeframe::ReadMct(flow.GetMidasCommandText()), "MCT");

        TAnsysPlaneModel a;
        a.eleOlines = c.ele;
        a.supOlines = c.sup;
        a.LoadOlinesSet = a.disLoadOlinesSet = TOLinesSet{TOLines()};
        for (qsizetype i = 1; i < c.loads.size(); ++i)
            (c.loads[i][1].LineGroupUseType == kDistributedLoadKind ? a.disLoadOlinesSet : a.LoadOlinesSet)
                .append(c.loads[i]);
        const Errors apdl = Compare(c, pm, planeframe::ReadApdl(GetAnsysAPDLText(a)), "APDL");

        for (const Errors& e : {mct, apdl}) {
            EXPECT_LT(e.u, 1e-6) << c.name;
            EXPECT_LT(e.f, 1e-6) << c.name;
            EXPECT_LT(e.r, 1e-6) << c.name;
        }
    }
}

TEST(StreamSolveBack, MctRefusesByNameAnElementWithoutASection)
{
    const auto message = [](TLine e) {
        TMidasCommandFlow flow;
        return ThrownMessage([&] {
            flow.SetBarEleOlinesSet({TOLines(), Obj({Rect(1, 1, {0, 0}, 2, {4, 0}, 3e7, 0.3, 0.6), e})});
            flow.GetMidasCommandText();
        });
    };
    EXPECT_EQ(message(Numbers(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0, 0.001)),
              QStringLiteral("单元2没有截面定义，其面积或惯性矩不大于0，无法写出截面，操作失败"));
    EXPECT_EQ(message(Numbers(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0.1, 0)),
              QStringLiteral("单元2没有截面定义，其面积或惯性矩不大于0，无法写出截面，操作失败"));
    // A bar pinned at both ends needs no inertia; a definition that gives no
    // outline is refused as well.
    EXPECT_TRUE(message(Numbers(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0.1, 0, 1)).isEmpty());
    TLine undefined = Rect(2, 2, {4, 0}, 3, {8, 0}, 3e7, 0.3, 0.6);
    SetLineValue(undefined, QStringLiteral("xgLx="), 0);
    SetLineValue(undefined, QStringLiteral("W1="), 0);
    EXPECT_EQ(message(undefined), QStringLiteral("单元2的截面定义无法生成截面，操作失败"));
}

namespace {

TLine Heated(TLine ele, double alpha, double t)
{
    SetLineValue(ele, QStringLiteral("@="), alpha);
    SetLineValue(ele, QStringLiteral("t1="), t);
    SetLineValue(ele, QStringLiteral("t2="), t);
    return ele;
}

TAnsysPlaneModel ApdlModel(const Case& c)
{
    TAnsysPlaneModel a;
    a.eleOlines = c.ele;
    a.supOlines = c.sup;
    a.LoadOlinesSet = a.disLoadOlinesSet = TOLinesSet{TOLines()};
    a.temperature = true;
    return a;
}

} // namespace

// The temperature case read back from both streams answers as the project's
// solver does under its own temperature case, with the thermal coefficient
// "@=" × 1e-5 it takes; a bar held at both ends carries E·A·α·ΔT.
TEST(StreamSolveBack, EvenTemperatureIsTheProjectsTemperatureCase)
{
    const double E = 3.0e7;
    const std::vector<Case> cases{
        {"bar held at both ends", Obj({Heated(Rect(1, 1, {0, 0}, 2, {5, 0}, E, 0.3, 0.6), 1.2, 25)}),
         Obj({Support({0, 0}, 3), Support({5, 0}, 3)}), TOLinesSet{TOLines()}},
        {"portal of two coefficients",
         Obj({Heated(Rect(1, 1, {0, 0}, 2, {0, 4}, E, 0.6, 0.6), 1.2, 20),
              Heated(Rect(2, 2, {0, 4}, 3, {6, 4}, 3.25e7, 0.3, 0.6), 1.0, 30),
              Heated(Rect(3, 3, {6, 4}, 4, {6, 0}, E, 0.6, 0.6), 1.2, 20)}),
         Obj({Support({0, 0}, 3), Support({6, 0}, 3)}), TOLinesSet{TOLines()}},
    };
    for (const Case& c : cases) {
        Model pm;
        pm.ele = c.ele;
        pm.sup = c.sup;
        pm.setUp();
        pm.s.BridgeConstructionStageCalculationByTemperature(1);

        TOLinesSet set{TOLines(), c.ele};
        for (qsizetype s = 1; s < c.sup.size(); ++s)
            set.append(Obj({c.sup[s]}));
        TMidasCommandFlow flow;
        flow.SetBarEleOlinesSet(set);
        const planeframe::Model mct = planeframe::ReadMct(flow.GetMidasCommandText());
        TAnsysPlaneModel a = ApdlModel(c);
        const planeframe::Model apdl = planeframe::ReadApdl(GetAnsysAPDLText(a));
        for (const planeframe::Model* read : {&mct, &apdl}) {
            const char* stream = read == &mct ? "MCT" : "APDL";
            const Errors e = Compare(c, pm, *read, stream);
            EXPECT_LT(e.u, 1e-6) << c.name << ' ' << stream;
            EXPECT_LT(e.f, 1e-6) << c.name << ' ' << stream;
            EXPECT_LT(e.r, 1e-6) << c.name << ' ' << stream;
            for (const auto& [id, el] : read->elems)
                EXPECT_NEAR(el.alpha, id == 2 && c.ele.size() > 2 ? 1.0e-5 : 1.2e-5, 1e-17) << stream;
            if (c.ele.size() == 2) {
                // The bar held at both ends, by the closed form: 1620 kN.
                const planeframe::Result r = planeframe::Solve(*read);
                const int n = read->NodeAt(0, 0);
                ASSERT_GE(n, 0);
                EXPECT_NEAR(std::abs(r.reaction[n][0]), E * 0.18 * 1.2e-5 * 25, 1e-6) << stream;
                EXPECT_NEAR(std::abs(r.endForces.at(1)[0]), 1620, 1e-6) << stream;
                EXPECT_NEAR(std::abs(pm.f(1, 1)), 1620, 1e-6);
            }
        }
    }
}

namespace {

// The solution of a stream read in space answers as the project's plane
// solution in the X–Y plane, and not at all out of it: joints, reactions and
// the end moments of every element.
void ExpectPlaneSolution(const Case& c, Model& pm, const spaceframe::Model& read)
{
    const spaceframe::Result r = spaceframe::Solve(read);
    ASSERT_TRUE(r.ok);
    const int joints = GetJointCount(pm.s.eleOlines);
    std::vector<P> at(joints + 1);
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        at[c.ele[k].tag1] = FrameGeo::StartPoint(c.ele[k]);
        at[c.ele[k].tag2] = FrameGeo::EndPoint(c.ele[k]);
    }
    double su = 0, sr = 0, sf = 0, sm = 0;
    for (int j = 1; j <= joints; ++j) {
        su = std::max({su, std::abs(pm.dis(3 * j - 2)), std::abs(pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(pm.dis(3 * j)));
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k)
        for (int i = 1; i <= 6; ++i)
            (i % 3 == 0 ? sm : sf) = std::max(i % 3 == 0 ? sm : sf, std::abs(pm.f(int(k), i)));
    ASSERT_GT(su * sr * sf * sm, 0);
    for (int j = 1; j <= joints; ++j) {
        SCOPED_TRACE(testing::Message() << "joint " << j);
        const int n = read.NodeAt({at[j].X, at[j].Y, 0}, 1e-4);
        ASSERT_GE(n, 0);
        const spaceframe::Dofs& u = r.u[size_t(n)];
        EXPECT_NEAR(u[0], pm.dis(3 * j - 2), 1e-6 * su);
        EXPECT_NEAR(u[1], pm.dis(3 * j - 1), 1e-6 * su);
        EXPECT_NEAR(u[5], pm.dis(3 * j), 1e-6 * sr);
        EXPECT_NEAR(u[2], 0, 1e-6 * su);
        EXPECT_NEAR(u[3], 0, 1e-6 * sr);
        EXPECT_NEAR(u[4], 0, 1e-6 * sr);
    }
    for (qsizetype s = 1; s < c.sup.size(); ++s) {
        const P p = GetSupportJointPoint(c.sup[s]);
        const int n = read.NodeAt({p.X, p.Y, 0}, 1e-4);
        ASSERT_GE(n, 0);
        const TReactorForce& h = pm.s.appfResult.hvm[s];
        const spaceframe::Dofs& f = r.reaction[size_t(n)];
        EXPECT_NEAR(f[0], h.H, 1e-6 * sf);
        EXPECT_NEAR(f[1], h.V, 1e-6 * sf);
        EXPECT_NEAR(f[5], h.M, 1e-6 * sm);
        EXPECT_NEAR(f[2], 0, 1e-6 * sf);
    }
    ASSERT_EQ(read.elements.size(), size_t(c.ele.size() - 1));
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "element " << k);
        const std::array<spaceframe::Vec3, 3> ax = spaceframe::LocalAxes(read, read.elements[size_t(k - 1)]);
        const auto& f = r.end[size_t(k - 1)];
        for (int end = 0; end < 2; ++end) {
            spaceframe::Vec3 m{};
            for (size_t a = 0; a < 3; ++a)
                for (size_t d = 0; d < 3; ++d)
                    m[d] += ax[a][d] * f[size_t(6 * end + 3) + a];
            EXPECT_NEAR(m[2], pm.f(int(k), 3 * end + 3), 1e-6 * sm);
            EXPECT_NEAR(m[0], 0, 1e-6 * sm);
            EXPECT_NEAR(m[1], 0, 1e-6 * sm);
        }
    }
}

} // namespace

// The APDL stream read in the element's documented axes: the section
// model's orientation keypoints put local z, and the meshed section's
// height, in the plane, so its hinges must free the turn about y and its
// transverse loads press on the face across the member in the plane. Hinged
// frames, members drawn either way (a local z on either side of the axis
// model's y), loads on beams, columns and rafters, solve as the project
// solves them in both models.
TEST(StreamSolveBack, ApdlSectionModelOfHingedFramesIsTheProjectsSolution)
{
    const double E = 3.0e7;
    const double up = std::atan2(2.0, 4.0), down = -up;
    std::vector<Case> cases;
    // Drawn right column up, beam right to left hinged at its end, left
    // column down hinged at its foot.
    {
        const TOLines ele =
            Obj({Rect(1, 1, {6, 0}, 2, {6, 4}, E, 0.6, 0.6), Rect(2, 2, {6, 4}, 3, {0, 4}, E, 0.3, 0.6, 5),
                 Rect(3, 3, {0, 4}, 4, {0, 0}, E, 0.6, 0.6, 6)});
        cases.push_back({"portal", ele, Obj({Support({6, 0}, 3), Support({0, 0}, 3)}),
                         Loads({Force({0, 4}, 10, 0), Uniform({6, 4}, {0, 4}, 12), WholeElement(ele[1], 5, kPi),
                                WholeElement(ele[3], 4, 0)})});
    }
    // A gable frame hinged at its ridge, the rafters loaded across.
    {
        const TOLines ele =
            Obj({Rect(1, 1, {0, 0}, 2, {0, 4}, E, 0.6, 0.6), Rect(2, 2, {0, 4}, 3, {4, 6}, E, 0.3, 0.6),
                 Rect(3, 3, {4, 6}, 4, {8, 4}, E, 0.3, 0.6, 3), Rect(4, 4, {8, 4}, 5, {8, 0}, E, 0.6, 0.6)});
        cases.push_back({"gable", ele, Obj({Support({0, 0}, 3), Support({8, 0}, 3)}),
                         Loads({WholeElement(ele[2], 8, up - kPi / 2), WholeElement(ele[3], 6, down - kPi / 2),
                                WholeElement(ele[1], 3, 0)})});
    }
    for (const Case& c : cases) {
        Model pm;
        pm.ele = c.ele;
        pm.sup = c.sup;
        pm.loads = c.loads;
        pm.solveLoads();
        for (const bool sections : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (sections ? ", section model" : ", axis model"));
            TAnsysPlaneModel a;
            a.eleOlines = c.ele;
            a.supOlines = c.sup;
            a.LoadOlinesSet = a.disLoadOlinesSet = TOLinesSet{TOLines()};
            for (qsizetype i = 1; i < c.loads.size(); ++i)
                (c.loads[i][1].LineGroupUseType == kDistributedLoadKind ? a.disLoadOlinesSet : a.LoadOlinesSet)
                    .append(c.loads[i]);
            a.sectionModel = sections;
            const QStringList text = GetAnsysAPDLText(a);
            ASSERT_EQ(text.contains(QStringLiteral("SECREAD,MYSEC1,,,MESH")), sections);
            ExpectPlaneSolution(c, pm, apdlbeam::ReadPlaneApdl3D(text));
        }
    }
}
