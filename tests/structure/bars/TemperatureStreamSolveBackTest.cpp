// The temperature case of both plane command streams, read back by parsers
// of the tests and solved by the tests' space-frame solver: the structure
// and temperatures each stream describes answer as the project's solver
// does under its own temperature case (displacements, end forces,
// reactions), whether an element is heated evenly or hotter on one face.
#include "bars/AnsysCmdP.h"
#include "bars/MidasCmdP.h"
#include "kernel/LineConstruct.h"
#include "sections/ClosedOutlines.h"
#include "sections/EleSecProperty.h"

#include "ApdlBeamStreamReader.h"
#include "ApdlPlaneStreamReader.h"
#include "FrameFixture.h"
#include "MctStreamReader.h"
#include "ThrownMessage.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace frametest;

namespace {

// An element with its temperatures: "t1=" on the top fibre, "t2=" on the
// bottom one, "ys=" and "yx=" the fibres' distances from the axis.
TLine Heated(int k, int i, P a, int j, P b, double I, double ys, double yx, double t1, double t2, int code = 2,
             double alpha = 1.2)
{
    TLine l = Ele(k, i, a, j, b, Section{3.0e7, 0.18, I, ys, yx}, code);
    SetLineValue(l, QStringLiteral("u="), 0.2);
    SetLineValue(l, QStringLiteral("r="), 25);
    SetLineValue(l, QStringLiteral("@="), alpha);
    SetLineValue(l, QStringLiteral("t1="), t1);
    SetLineValue(l, QStringLiteral("t2="), t2);
    return l;
}

struct Case
{
    const char* name;
    TOLines ele, sup;
};

// The project's solution of the temperature case.
struct Project
{
    Model pm;
    explicit Project(const Case& c)
    {
        pm.ele = c.ele;
        pm.sup = c.sup;
        pm.setUp();
        pm.s.BridgeConstructionStageCalculationByTemperature(1);
    }
};

double Rel(double got, double want, double scale) { return std::abs(got - want) / std::max(std::abs(want), scale); }

// The worst relative differences of a read-back solution from the
// project's: displacements, end forces and reactions, each against the
// largest value of its kind. `plane` maps the plane's X, Y and rotation to
// the space frame's freedoms (with a sign); end forces are compared only
// when `endForces` is given.
struct Worst
{
    double u = 0, f = 0, r = 0;
};

Worst Compare(const Case& c, Project& p, const spaceframe::Model& m, const spaceframe::Result& r,
              const std::array<std::pair<int, double>, 3>& plane, bool xz,
              const std::function<std::array<double, 12>(int)>& endForces, const std::map<int, int>& element)
{
    Worst w;
    EXPECT_TRUE(r.ok) << c.name;
    if (!r.ok)
        return w;
    const int joints = GetJointCount(p.pm.s.eleOlines);
    std::vector<P> at(joints + 1);
    for (qsizetype k = 1; k < c.ele.size(); ++k) {
        at[c.ele[k].tag1] = FrameGeo::StartPoint(c.ele[k]);
        at[c.ele[k].tag2] = FrameGeo::EndPoint(c.ele[k]);
    }
    const auto node = [&](P q) { return m.NodeAt(xz ? spaceframe::Vec3{q.X, 0, q.Y} : spaceframe::Vec3{q.X, q.Y, 0}); };
    double su = 1e-300, sr = 1e-300, sf = 1e-300, sm = 1e-300;
    for (int j = 1; j <= joints; ++j) {
        su = std::max({su, std::abs(p.pm.dis(3 * j - 2)), std::abs(p.pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(p.pm.dis(3 * j)));
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k)
        for (int i = 1; i <= 6; ++i)
            (i % 3 == 0 ? sm : sf) = std::max(i % 3 == 0 ? sm : sf, std::abs(p.pm.f(int(k), i)));
    for (int j = 1; j <= joints; ++j) {
        const int n = node(at[j]);
        EXPECT_GE(n, 0) << c.name << " joint " << j;
        if (n >= 0)
            for (int d = 0; d < 3; ++d)
                w.u = std::max(
                    w.u, Rel(plane[d].second * r.u[n][plane[d].first], p.pm.dis(3 * j - 2 + d), d == 2 ? sr : su));
    }
    if (endForces)
        for (qsizetype k = 1; k < c.ele.size(); ++k) {
            const std::array<double, 12> fe = endForces(element.at(c.ele[k].LineGroupTag));
            const int local[6] = {0, 1, 5, 6, 7, 11};
            for (int i = 1; i <= 6; ++i)
                w.f = std::max(w.f, Rel(fe[local[i - 1]], p.pm.f(int(k), i), i % 3 == 0 ? sm : sf));
        }
    for (qsizetype s = 1; s < c.sup.size(); ++s) {
        const TReactorForce& h = p.pm.s.appfResult.hvm[s];
        const int n = node(GetSupportJointPoint(c.sup[s]));
        EXPECT_GE(n, 0) << c.name;
        if (n >= 0)
            w.r = std::max({w.r, Rel(plane[0].second * r.reaction[n][plane[0].first], h.H, sf),
                            Rel(plane[1].second * r.reaction[n][plane[1].first], h.V, sf),
                            Rel(plane[2].second * r.reaction[n][plane[2].first], h.M, sm)});
    }
    return w;
}

TAnsysPlaneModel ApdlModel(const Case& c, bool temperature = true)
{
    TAnsysPlaneModel a;
    a.eleOlines = c.ele;
    a.supOlines = c.sup;
    a.LoadOlinesSet = a.disLoadOlinesSet = TOLinesSet{TOLines()};
    a.temperature = temperature;
    return a;
}

Worst SolveApdl(const Case& c, Project& p)
{
    TAnsysPlaneModel a = ApdlModel(c);
    apdlplane::SpaceModel st = apdlplane::ReadSpaceModel(GetAnsysAPDLText(a));
    EXPECT_TRUE(st.unread.isEmpty()) << c.name << ": " << st.unread.join(u'|').toStdString();
    const std::map<int, spaceframe::EndLoads> thermal = spaceframe::AddThermalLoads(st.model, st.strains);
    const spaceframe::Result r = spaceframe::Solve(st.model);
    return Compare(
        c, p, st.model, r, {{{0, 1.0}, {1, 1.0}, {5, 1.0}}}, false,
        [&](int id) { return spaceframe::EndForces(r, thermal, id); }, st.element);
}

} // namespace

// Beams hotter on one face than on the other, beside evenly heated ones and
// a truss: a beam over three supports (one element hinged at its end, one
// of unequal fibre distances) and a braced portal.
TEST(TemperatureStreamSolveBack, ApdlGradientIsTheProjectsTemperatureCase)
{
    const std::vector<Case> cases{
        {"beam",
         Obj({Heated(1, 1, {0, 0}, 2, {4, 0}, 0.0054, 0.2, 0.4, 30, 10),
              Heated(2, 2, {4, 0}, 3, {8, 0}, 0.0054, 0.3, 0.3, 20, 20, 5),
              Heated(3, 3, {8, 0}, 4, {11, 0}, 0.0054, 0.3, 0.3, -5, 15)}),
         Obj({Support({0, 0}, 3), Support({8, 0}, 1), Support({11, 0}, 1)})},
        {"braced portal",
         Obj({Heated(1, 1, {0, 0}, 2, {0, 4}, 0.0081, 0.25, 0.25, 18, 6),
              Heated(2, 2, {0, 4}, 3, {6, 4}, 0.0054, 0.2, 0.4, 35, 5, 2, 1.0),
              Heated(3, 3, {6, 4}, 4, {6, 0}, 0.0081, 0.25, 0.25, 12, 12),
              Heated(4, 1, {0, 0}, 3, {6, 4}, 0.001, 0.1, 0.1, 40, 0, 1)}),
         Obj({Support({0, 0}, 3), Support({6, 0}, 2)})},
    };
    for (const Case& c : cases) {
        Project p(c);
        const Worst w = SolveApdl(c, p);
        EXPECT_LT(w.u, 1e-6) << c.name;
        EXPECT_LT(w.f, 1e-6) << c.name;
        EXPECT_LT(w.r, 1e-6) << c.name;
        // The case is there, and nothing says it is left out.
        TAnsysPlaneModel a = ApdlModel(c);
        const QStringList t = GetAnsysAPDLText(a);
        EXPECT_TRUE(t.filter(QStringLiteral("!注意")).isEmpty()) << c.name;
        EXPECT_EQ(t.filter(QStringLiteral("BFE,")).size(), c.ele.size() == 4 ? 6 : 7) << c.name;
        TAnsysPlaneModel off = ApdlModel(c, false);
        const QStringList plain = GetAnsysAPDLText(off);
        EXPECT_TRUE(plain.filter(QStringLiteral("BFE,")).isEmpty());
        EXPECT_TRUE(plain.filter(QStringLiteral("ALPX")).isEmpty());
    }
    // By hand: a bar fixed at both ends, 25 °C hotter on top than at the
    // bottom over 0.6 m, holds M = E·I·α·ΔT/h and no axial force when its
    // axis stays at 0 °C.
    const Case fixed{"fixed bar",
                     Obj({Heated(1, 1, {0, 0}, 2, {2.5, 0}, 0.0054, 0.3, 0.3, 12.5, -12.5),
                          Heated(2, 2, {2.5, 0}, 3, {5, 0}, 0.0054, 0.3, 0.3, 12.5, -12.5)}),
                     Obj({Support({0, 0}, 3), Support({5, 0}, 3)})};
    TAnsysPlaneModel a = ApdlModel(fixed);
    apdlplane::SpaceModel st = apdlplane::ReadSpaceModel(GetAnsysAPDLText(a));
    const std::map<int, spaceframe::EndLoads> thermal = spaceframe::AddThermalLoads(st.model, st.strains);
    const spaceframe::Result r = spaceframe::Solve(st.model);
    ASSERT_TRUE(r.ok);
    const std::array<double, 12> f = spaceframe::EndForces(r, thermal, 0);
    EXPECT_NEAR(std::abs(f[5]), 3.0e7 * 0.0054 * 1.2e-5 * 25 / 0.6, 1e-6);
    EXPECT_NEAR(f[0], 0, 1e-6);
    EXPECT_NEAR(spaceframe::EndForces(r, thermal, 1)[11], -f[5], 1e-6);

    // A gradient over no height is refused by the stream as by the project.
    const Case flat{"no height", Obj({Heated(1, 1, {0, 0}, 2, {5, 0}, 0.0054, 0, 0, 12.5, -12.5)}),
                    Obj({Support({0, 0}, 3), Support({5, 0}, 3)})};
    const QString refused = QStringLiteral("单元1的截面高度（ys=与yx=之和）为0，无法计算温度梯度荷载！");
    EXPECT_EQ(ThrownMessage([&] { Project{flat}; }), refused);
    TAnsysPlaneModel f0 = ApdlModel(flat);
    EXPECT_EQ(ThrownMessage([&] { GetAnsysAPDLText(f0); }), refused);
}

// By hand: a propped cantilever of 6 m (fixed at A, on a roller at B, drawn
// as two elements) with an overhang of 2 m to C. The span is 40 °C hotter on
// top, its axis off mid-height (0.2 m below the top fibre, 0.4 m above the
// bottom one): its axis temperature is 30 − 40·0.2/0.6, its free curvature
// α·40/0.6, which the prop holds with R = 3·E·I·κ/(2L) and M(A) = 3·E·I·κ/2;
// the overhang, heated evenly, adds only its own elongation at C.
TEST(TemperatureStreamSolveBack, ApdlGradientOfAProppedCantileverByHand)
{
    const double alpha = 1.2e-5, EI = 3.0e7 * 0.0054, kappa = alpha * 40 / 0.6, axis = 30 - 40 * 0.2 / 0.6;
    const Case c{"propped cantilever",
                 Obj({Heated(1, 1, {0, 0}, 2, {2.5, 0}, 0.0054, 0.2, 0.4, 30, -10),
                      Heated(2, 2, {2.5, 0}, 3, {6, 0}, 0.0054, 0.2, 0.4, 30, -10),
                      Heated(3, 3, {6, 0}, 4, {8, 0}, 0.0054, 0.3, 0.3, 20, 20)}),
                 Obj({Support({0, 0}, 3), Support({6, 0}, 1)})};
    TAnsysPlaneModel a = ApdlModel(c);
    apdlplane::SpaceModel st = apdlplane::ReadSpaceModel(GetAnsysAPDLText(a));
    EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'|').toStdString();
    const std::map<int, spaceframe::EndLoads> thermal = spaceframe::AddThermalLoads(st.model, st.strains);
    const spaceframe::Result r = spaceframe::Solve(st.model);
    ASSERT_TRUE(r.ok);
    const int A = st.model.NodeAt({0, 0, 0}), B = st.model.NodeAt({6, 0, 0}), C = st.model.NodeAt({8, 0, 0});
    ASSERT_TRUE(A >= 0 && B >= 0 && C >= 0);
    EXPECT_NEAR(r.u[B][0], alpha * axis * 6, 1e-12);
    EXPECT_NEAR(r.u[C][0], alpha * (axis * 6 + 20 * 2), 1e-12);
    EXPECT_NEAR(std::abs(r.reaction[B][1]), 3 * EI * kappa / (2 * 6), 1e-8);
    EXPECT_NEAR(std::abs(r.reaction[A][5]), 3 * EI * kappa / 2, 1e-8);
    EXPECT_NEAR(r.reaction[A][0], 0, 1e-8);
    // The overhang carries nothing.
    for (const double v : spaceframe::EndForces(r, thermal, st.element.at(3)))
        EXPECT_NEAR(v, 0, 1e-8);
}

// The section model: every beam a meshed 0.2 × 0.3 rectangle, its height
// along local z towards the orientation keypoint (+Y for a beam, +X for a
// column), so the gradient lies across the corners of ±z, at the section's
// faces 0.15 from its centroid. The right column rises, the beam runs right
// to left and the left column down, so the solver's top fibre (the left of
// each element) is on the keypoint's side of the left column only: the other
// two have their hot face at −z.
TEST(TemperatureStreamSolveBack, ApdlSectionModelGradientIsTheProjectsTemperatureCase)
{
    const auto Rect = [](TLine l) {
        SetLineValue(l, QStringLiteral("a="), 0.06);
        SetLineValue(l, QStringLiteral("iy="), 0.2 * 0.027 / 12);
        SetLineValue(l, QStringLiteral("xgLx="), 502);
        SetLineValue(l, QStringLiteral("W1="), 0.2);
        SetLineValue(l, QStringLiteral("H1="), 0.3);
        return l;
    };
    const Case c{"section portal",
                 Obj({Rect(Heated(1, 1, {6, 0}, 2, {6, 4}, 0, 0.15, 0.15, 12, 12)),
                      Rect(Heated(2, 2, {6, 4}, 3, {0, 4}, 0, 0.15, 0.15, 35, 5)),
                      Rect(Heated(3, 3, {0, 4}, 4, {0, 0}, 0, 0.15, 0.15, 6, 18))}),
                 Obj({Support({0, 0}, 3), Support({6, 0}, 2)})};
    Project p(c);
    TAnsysPlaneModel a = ApdlModel(c);
    a.sectionModel = true;
    const QStringList text = GetAnsysAPDLText(a);
    ASSERT_EQ(a.AllSecOlinesSet.size(), 2);
    // The structure by the 3D reader, the temperatures read here: one
    // material, corners by element, the faces ±0.15 about the centroid.
    QStringList structure;
    double alpha = 0, tref = 0;
    std::map<int, std::map<int, double>> corners;
    for (const QString& raw : text) {
        const QStringList f = apdlbeam::Fields(raw.section(u'!', 0, 0).trimmed());
        const QString cmd = f.value(0).toUpper();
        if (cmd == QStringLiteral("MP") && f.value(1).toUpper() == QStringLiteral("ALPX")) {
            EXPECT_EQ(f.value(2), QStringLiteral("1"));
            alpha = streamtext::D(f, 3);
        } else if (cmd == QStringLiteral("TREF"))
            tref = streamtext::D(f, 1);
        else if (cmd == QStringLiteral("BFE")) {
            EXPECT_EQ(f.value(2).toUpper(), QStringLiteral("TEMP"));
            for (qsizetype i = 4; i < f.size(); ++i)
                corners[f[1].toInt()][f[3].toInt() + int(i) - 4] = streamtext::D(f, i);
        } else
            structure << raw;
    }
    spaceframe::Model m = apdlbeam::ReadPlaneApdl3D(structure);
    for (spaceframe::Node& n : m.nodes)
        n.held[2] = n.held[3] = n.held[4] = true;
    std::map<int, spaceframe::ThermalStrain> strains;
    std::map<int, int> element;
    for (const auto& [e, temps] : corners) {
        ASSERT_EQ(temps.size(), 8u) << e;
        const std::map<int, double>& t = temps; // clang cannot capture a structured binding
        const auto T = [&](int k) { return t.at(k); };
        double sum = 0;
        for (int k = 1; k <= 8; ++k)
            sum += T(k);
        const double dy = (T(2) - T(1) + T(3) - T(4) + T(6) - T(5) + T(7) - T(8)) / 4;
        const double dz = (T(4) - T(1) + T(3) - T(2) + T(8) - T(5) + T(7) - T(6)) / 4;
        EXPECT_EQ(dy, 0) << "element " << e << ": a gradient across the frame's plane";
        strains[e - 1] = {alpha * (sum / 8 - tref), 0, alpha * dz / 0.3};
    }
    for (qsizetype k = 1; k < c.ele.size(); ++k)
        element[c.ele[k].LineGroupTag] = int(k - 1);
    spaceframe::AddThermalLoads(m, strains);
    const spaceframe::Result r = spaceframe::Solve(m);
    const Worst w = Compare(c, p, m, r, {{{0, 1.0}, {1, 1.0}, {5, 1.0}}}, false, nullptr, element);
    EXPECT_LT(w.u, 1e-6);
    EXPECT_LT(w.r, 1e-6);
}

// Sections whose centroid is off their middle, their properties set from
// the section object: a T (0.6 × 0.15 flange on a 0.1 × 0.55 web) and a box
// 1.0 × 0.8 with a 0.6 × 0.45 cell under a 0.2 top slab. The axis model's
// real constants give the faces' distances from the centroid (TKZB half the
// width, TKYB down to the bottom, TKYT up to the top, by hand), the corners
// of those faces take the element's own t2 and t1, and the stream solves
// as the project's temperature case.
TEST(TemperatureStreamSolveBack, ApdlFacesOfSectionsWithTheirCentroidOffTheMiddle)
{
    const auto Outline = [](std::initializer_list<std::initializer_list<P>> loops) {
        TOLines o{TLine()};
        for (const auto& loop : loops) {
            const QList<P> v(loop);
            for (qsizetype i = 0; i < v.size(); ++i)
                o.append(GetLineFromTwoPoint(v[i], v[(i + 1) % v.size()]));
        }
        return CreateSectionOlinesFromOutline(o, false);
    };
    const struct
    {
        const char* name;
        TOLines section;
        double halfWidth, top; // top: the centroid's depth below the top face
        double height;
    } sections[] = {
        {"T",
         Outline({{{-0.3, 0},
                   {-0.3, -0.15},
                   {-0.05, -0.15},
                   {-0.05, -0.7},
                   {0.05, -0.7},
                   {0.05, -0.15},
                   {0.3, -0.15},
                   {0.3, 0}}}),
         0.3, (0.09 * 0.075 + 0.055 * 0.425) / 0.145, 0.7},
        {"box",
         Outline({{{-0.5, 0}, {-0.5, -0.8}, {0.5, -0.8}, {0.5, 0}},
                  {{-0.3, -0.2}, {0.3, -0.2}, {0.3, -0.65}, {-0.3, -0.65}}}),
         0.5, (0.8 * 0.4 - 0.27 * 0.425) / 0.53, 0.8},
    };
    for (const auto& sec : sections) {
        SCOPED_TRACE(sec.name);
        ASSERT_GT(sec.section.size(), 1);
        TOLines ele =
            Obj({Heated(1, 1, {0, 0}, 2, {4, 0}, 0, 0, 0, 30, 10), Heated(2, 2, {4, 0}, 3, {9, 0}, 0, 0, 0, -5, 15)});
        SetSecPropertyToEleOlines(sec.section, ele);
        for (qsizetype k = 1; k < ele.size(); ++k)
            SetLineValue(ele[k], QStringLiteral("em="), 3.0e7);
        const Case c{sec.name, ele, Obj({Support({0, 0}, 3), Support({9, 0}, 1)})};
        TAnsysPlaneModel a = ApdlModel(c);
        const apdlplane::Stream in = apdlplane::Read(GetAnsysAPDLText(a));
        ASSERT_EQ(in.elements.size(), 2u);
        for (size_t e = 0; e < 2; ++e) {
            const QStringList& r = in.elements[e].real;
            const double bottom = sec.height - sec.top;
            EXPECT_NEAR(apdlplane::D(r, 3), sec.halfWidth, 1e-9) << "TKZB";
            // The section record keeps its fibre distances to 0.1 mm; the
            // two faces together span its height.
            EXPECT_NEAR(apdlplane::D(r, 4), bottom, 5e-5) << "TKYB";
            EXPECT_NEAR(apdlplane::D(r, 21), sec.top, 5e-5) << "TKYT";
            EXPECT_NEAR(apdlplane::D(r, 4) + apdlplane::D(r, 21), sec.height, 1e-12);
            // Corners (−y, −z), (+y, −z), (+y, +z), (−y, +z) at both ends.
            const double t1 = e == 0 ? 30 : -5, t2 = e == 0 ? 10 : 15;
            const std::map<int, double>& t = in.elements[e].corners;
            ASSERT_EQ(t.size(), 8u);
            for (int k : {1, 4, 5, 8})
                EXPECT_EQ(t.at(k), t2) << "corner " << k;
            for (int k : {2, 3, 6, 7})
                EXPECT_EQ(t.at(k), t1) << "corner " << k;
        }
        Project p(c);
        const Worst w = SolveApdl(c, p);
        EXPECT_LT(w.u, 1e-6);
        EXPECT_LT(w.f, 1e-6);
        EXPECT_LT(w.r, 1e-6);
    }
}

// The thermal coefficient is "@=" × 1e-5, one number the target reads,
// whatever text "@=" holds; the stream heated evenly answers as the project.
TEST(TemperatureStreamSolveBack, ThermalCoefficientIsOneNumberInBothStreams)
{
    for (const double alpha : {1.2, 1.2E-5, 1E-7, 1E15, 1E20}) {
        const Case c{"portal",
                     Obj({Heated(1, 1, {0, 0}, 2, {0, 4}, 0.0081, 0.25, 0.25, 20, 20, 2, 1.0),
                          Heated(2, 2, {0, 4}, 3, {6, 4}, 0.0054, 0.3, 0.3, 30, 30, 2, alpha),
                          Heated(3, 3, {6, 4}, 4, {6, 0}, 0.0081, 0.25, 0.25, 20, 20, 2, 1.0)}),
                     Obj({Support({0, 0}, 3), Support({6, 0}, 3)})};
        const double want = GetLineValue(c.ele[2], QStringLiteral("@=")) * 1e-5;
        Project p(c);

        TOLinesSet set{TOLines(), c.ele};
        for (qsizetype s = 1; s < c.sup.size(); ++s)
            set.append(Obj({c.sup[s]}));
        TMidasCommandFlow flow;
        flow.SetBarEleOlinesSet(set);
        const QStringList mct = flow.GetMidasCommandText();
        mctread::Stream st = mctread::ReadMctStream(mct, {QStringLiteral("温度荷载")});
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'|').toStdString();
        // The coefficients and the element temperatures, read strictly.
        std::map<int, double> coefficient;
        std::map<int, int> material;
        std::map<int, spaceframe::ThermalStrain> strains;
        QString block;
        for (const QString& raw : mct) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'*')) {
                block = line.section(u' ', 0, 0);
                continue;
            }
            const QStringList f = streamtext::Fields(line, u";");
            if (line.isEmpty() || line.startsWith(u';'))
                continue;
            bool ok = false;
            if (block == QStringLiteral("*MATERIAL")) {
                coefficient[f[0].toInt()] = f.value(12).toDouble(&ok);
                EXPECT_TRUE(ok) << "alpha " << alpha << ": " << line.toStdString();
            } else if (block == QStringLiteral("*ELEMENT"))
                material[f[0].toInt()] = f[2].toInt();
            else if (block == QStringLiteral("*ELTEMPER")) {
                const int e = f[0].toInt();
                strains[st.element.at(e)].e0 = coefficient.at(material.at(e)) * f.value(1).toDouble(&ok);
                EXPECT_TRUE(ok) << line.toStdString();
            } else
                EXPECT_NE(block, QStringLiteral("*TEMPGRAD"));
        }
        EXPECT_NEAR(coefficient.at(material.at(2)), want, 1e-12 * want) << alpha;
        // The plane is X–Z: every node held out of it.
        for (spaceframe::Node& n : st.model.nodes)
            n.held[1] = n.held[3] = n.held[5] = true;
        spaceframe::AddThermalLoads(st.model, strains);
        const spaceframe::Result r = spaceframe::Solve(st.model);
        const Worst w = Compare(c, p, st.model, r, {{{0, 1.0}, {2, 1.0}, {4, -1.0}}}, true, nullptr, st.element);
        EXPECT_LT(w.u, 1e-6) << "MCT, alpha " << alpha;
        EXPECT_LT(w.r, 1e-6) << "MCT, alpha " << alpha;

        TAnsysPlaneModel a = ApdlModel(c);
        const QStringList apdl = GetAnsysAPDLText(a);
        const QStringList alpx = apdl.filter(QStringLiteral("MP,ALPX,"));
        ASSERT_EQ(alpx.size(), 2) << alpha;
        bool ok = false;
        const double written = apdlplane::Fields(alpx[1]).value(3).toDouble(&ok);
        EXPECT_TRUE(ok);
        EXPECT_NEAR(written, want, 1e-12 * want) << alpha;
        const Worst wa = SolveApdl(c, p);
        EXPECT_LT(wa.u, 1e-6) << "APDL, alpha " << alpha;
        EXPECT_LT(wa.r, 1e-6) << "APDL, alpha " << alpha;
    }
}
