#pragma once
// A portal frame drawn with a section and hinges, placed by a reference-plane
// indicator in XY, ZX or ZY away from the origin, with restraint and load data
// lines at its placed joints; the project's plane solution of the portal as
// drawn upright; and the check that a stream read back
// (ApdlBeamStreamReader.h) and solved (SpaceFrameSolver.h) answers as that
// plane solution, in its plane and not at all out of it. A stream's elements
// as the target builds them, to compare streams element by element.
#include "bars/AnsysCmd3D.h"
#include "bars/Ele3DModel.h"

#include "ApdlBeamStreamReader.h"
#include "FrameFixture.h"
#include "SpaceFrameSolver.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace placedportal {

using namespace frametest;
using spaceframe::Vec3;

// ---- the portal ----------------------------------------------------------------

// Structure coordinates: u across, v up. Joints 1 (0, 0), 2 (0, 4), 3 (6, 0),
// 4 (6, 4); the beam 2-4 hinged at 4, the right column 3-4 hinged at its
// fixed foot.
struct Joint
{
    double u, v;
};
inline const Joint kJoints[] = {{0, 0}, {0, 0}, {0, 4}, {6, 0}, {6, 4}};
inline const std::array<int, 3> kMembers[] = {{1, 2, 2}, {2, 4, 5}, {3, 4, 4}}; // i, j, "!="

// A placement: the plane, where u and v go in space, and whether the frame
// is drawn on its side (drawing x along v) to stand upright there.
struct Placement
{
    const char* name;
    int coord;
    Vec3 eu, ev;
    bool sideways;
};
inline const Vec3 kOrigin{10, 20, 30};

inline Vec3 InSpace(const Placement& p, double u, double v)
{
    return {kOrigin[0] + u * p.eu[0] + v * p.ev[0], kOrigin[1] + u * p.eu[1] + v * p.ev[1],
            kOrigin[2] + u * p.eu[2] + v * p.ev[2]};
}

inline TOLines Portal(bool sideways)
{
    TOLines o{TLine()};
    int k = 0;
    for (const auto& [i, j, code] : kMembers) {
        const auto At = [&](int n) { return sideways ? P{kJoints[n].v, kJoints[n].u} : P{kJoints[n].u, kJoints[n].v}; };
        o.append(Ele(++k, i, At(i), j, At(j), frametest::Section{3.0e7}, code));
    }
    // 0.3 wide, 0.6 high: a height turned out of the plane shows.
    SetSecPropertyToEleOlines(CreateRectangleSecOlines(0.6, 0.3), o);
    for (qsizetype l = 1; l < o.size(); ++l) {
        SetLineValue(o[l], QStringLiteral("u="), 0.2);
        SetLineValue(o[l], QStringLiteral("r="), 25);
    }
    return o;
}

inline TLine DataLine(std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l;
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

// The spatial link objects of the drawn portal: its reference-plane
// indicator, and a main structure whose data lines fix both feet and put
// 10 kN along u at joint 2 and 12 kN/m down on the beam.
inline TOLinesSet PortalLinks(const Placement& p)
{
    TOLines indicator{TLine(), Line({-1, -1}, {0, 0}, 858)};
    for (const auto& [k, v] : {std::pair<const char*, double>{"GT=", 7},
                               {"coord=", p.coord},
                               {"X=", kOrigin[0]},
                               {"Y=", kOrigin[1]},
                               {"Z=", kOrigin[2]}})
        SetLineValue(indicator[1], QString::fromLatin1(k), v);
    TOLines data{TLine(), DataLine({{"GT=", 0}})};
    data[1].SetPoint(0, {49, 49});
    data[1].SetPoint(1, {50, 50});
    data[1].LineGroupUseType = 858;
    for (int j : {1, 3}) {
        const Vec3 q = InSpace(p, kJoints[j].u, kJoints[j].v);
        data.append(DataLine({{"LDRS=", 1},
                              {"jdX=", q[0]},
                              {"jdY=", q[1]},
                              {"jdZ=", q[2]},
                              {"UX=", 100},
                              {"UY=", 100},
                              {"UZ=", 100},
                              {"ROTX=", 100},
                              {"ROTY=", 100},
                              {"ROTZ=", 100}}));
    }
    const Vec3 top = InSpace(p, 0, 4), end = InSpace(p, 6, 4);
    // Face 2 presses along the beam's -y: down the drawing for a beam drawn
    // along the drawing's x, towards the drawing's x (up in space) for one
    // drawn along its y.
    const double q = p.sideways ? -12 : 12;
    data.append(DataLine({{"LDRS=", 2},
                          {"jdX=", top[0]},
                          {"jdY=", top[1]},
                          {"jdZ=", top[2]},
                          {"PX=", 10 * p.eu[0]},
                          {"PY=", 10 * p.eu[1]},
                          {"PZ=", 10 * p.eu[2]}}));
    data.append(DataLine({{"LDRS=", 3},
                          {"jdX=", top[0]},
                          {"jdY=", top[1]},
                          {"jdZ=", top[2]},
                          {"jdX1=", end[0]},
                          {"jdY1=", end[1]},
                          {"jdZ1=", end[2]},
                          {"q1=", q},
                          {"q2=", q},
                          {"FACE=", 2}}));
    return {TOLines(), indicator, data};
}

// The 3D model of the drawn portal placed by its indicator, as the bar form
// builds it.
inline TAnsys3DModel PlacedPortal(const Placement& p, bool sectionModel, bool selfWeight)
{
    const TOLines ele = Portal(p.sideways);
    TAnsys3DModel m = BuildAnsys3DModel({TOLines(), ele}, PortalLinks(p), {TOLines(), ele}, ele[1]);
    m.sectionModel = sectionModel;
    m.selfWeight = selfWeight;
    m.loads = !selfWeight;
    return m;
}

// The project's plane solution of the upright portal.
struct PlaneSolution
{
    frametest::Model pm;
    explicit PlaneSolution(bool selfWeight)
    {
        pm.ele = Portal(false);
        pm.sup = Obj({Support({0, 0}, 3), Support({6, 0}, 3)});
        if (selfWeight) {
            pm.setUp();
            pm.s.BridgeConstructionStageCalculationBySelfWeight(1);
        } else {
            pm.loads = TOLinesSet{TOLines(), Force({0, 4}, 10, 0), Uniform({0, 4}, {6, 4}, 12)};
            pm.solveLoads();
        }
    }
};

inline const Placement kPlacements[] = {
    {"XY", 0, {1, 0, 0}, {0, 1, 0}, false},
    {"ZX", 2, {1, 0, 0}, {0, 0, 1}, false},
    {"ZY", 1, {0, 1, 0}, {0, 0, 1}, true},
};

inline Vec3 Part(const spaceframe::Dofs& d, int from) { return {d[from], d[from + 1], d[from + 2]}; }

// The stream's structure answers in its plane as the plane solution, and
// not at all out of it: joints, reactions and the end moments of the members.
inline void ExpectPlaneAnswer(const Placement& p, PlaneSolution& ref, const spaceframe::Model& read)
{
    using spaceframe::Dot;
    const spaceframe::Result r = spaceframe::Solve(read);
    ASSERT_TRUE(r.ok);
    const Vec3 n = spaceframe::Cross(p.eu, p.ev);
    double su = 0, sr = 0, sf = 0, sm = 0;
    for (int j = 1; j <= 4; ++j) {
        su = std::max({su, std::abs(ref.pm.dis(3 * j - 2)), std::abs(ref.pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(ref.pm.dis(3 * j)));
    }
    for (qsizetype s = 1; s <= 2; ++s) {
        const TReactorForce& h = ref.pm.s.appfResult.hvm[s];
        sf = std::max({sf, std::abs(h.H), std::abs(h.V)});
        sm = std::max(sm, std::abs(h.M));
    }
    ASSERT_GT(su * sr * sf * sm, 0);
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const int node = read.NodeAt(InSpace(p, kJoints[j].u, kJoints[j].v), 1e-4);
        ASSERT_GE(node, 0) << "joint " << j << " is not where the upright frame has it";
        const Vec3 u = Part(r.u[node], 0), t = Part(r.u[node], 3);
        EXPECT_NEAR(Dot(u, p.eu), ref.pm.dis(3 * j - 2), 1e-6 * su);
        EXPECT_NEAR(Dot(u, p.ev), ref.pm.dis(3 * j - 1), 1e-6 * su);
        EXPECT_NEAR(Dot(t, n), ref.pm.dis(3 * j), 1e-6 * sr);
        EXPECT_NEAR(Dot(u, n), 0, 1e-6 * su);
        EXPECT_NEAR(Dot(t, p.eu), 0, 1e-6 * sr);
        EXPECT_NEAR(Dot(t, p.ev), 0, 1e-6 * sr);
    }
    const int feet[] = {1, 3};
    for (int s = 1; s <= 2; ++s) {
        const int node = read.NodeAt(InSpace(p, kJoints[feet[s - 1]].u, 0), 1e-4);
        ASSERT_GE(node, 0);
        const TReactorForce& h = ref.pm.s.appfResult.hvm[s];
        const Vec3 f = Part(r.reaction[node], 0), mm = Part(r.reaction[node], 3);
        EXPECT_NEAR(Dot(f, p.eu), h.H, 1e-6 * sf);
        EXPECT_NEAR(Dot(f, p.ev), h.V, 1e-6 * sf);
        EXPECT_NEAR(Dot(mm, n), h.M, 1e-6 * sm);
        EXPECT_NEAR(Dot(f, n), 0, 1e-6 * sf);
    }
    ASSERT_EQ(read.elements.size(), 3u);
    for (int e = 1; e <= 3; ++e) {
        SCOPED_TRACE(testing::Message() << "member " << e);
        const std::array<Vec3, 3> ax = spaceframe::LocalAxes(read, read.elements[size_t(e - 1)]);
        for (int end = 0; end < 2; ++end) {
            const auto& f = r.end[size_t(e - 1)];
            Vec3 m{};
            for (int a = 0; a < 3; ++a)
                for (int c = 0; c < 3; ++c)
                    m[size_t(c)] += ax[size_t(a)][size_t(c)] * f[size_t(6 * end + 3 + a)];
            EXPECT_NEAR(Dot(m, n), ref.pm.f(e, 3 * end + 3), 1e-6 * sm);
            EXPECT_NEAR(Dot(m, p.eu), 0, 1e-6 * sm);
            EXPECT_NEAR(Dot(m, p.ev), 0, 1e-6 * sm);
        }
    }
}

// The torsion constant of the portal's 0.3 × 0.6 section (St Venant's for a
// 2:1 rectangle, 0.229 b t³): it only shows when the frame twists.
inline const apdlbeam::Options kTorsion{0.229 * 0.6 * 0.3 * 0.3 * 0.3};

// One element of a stream as the target program builds it: the real
// constants and section lines before its line, its attributes (keypoint
// numbers left out), its end points and the moves of its orientation
// keypoints from them (none: the element's default axes).
struct StreamMember
{
    QStringList defs;
    QString latt;
    Vec3 a{}, b{};
    std::optional<std::pair<Vec3, Vec3>> orientation;
};

struct StreamStructure
{
    QStringList meshBlocks; // up to the last SECWRITE, comments and blank lines left out
    std::vector<StreamMember> members;
    QStringList faces;                         // the SFBEAM lines
    std::vector<std::pair<Vec3, Vec3>> forces; // point, force of every FK line
};

inline QString Bare(const QString& line) { return line.section(u'!', 0, 0).trimmed(); }

inline StreamStructure Structure(const QStringList& text)
{
    using streamtext::D;
    StreamStructure s;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (Bare(text[i]).startsWith(QStringLiteral("SECWRITE"), Qt::CaseInsensitive))
            start = i + 1;
    for (qsizetype i = 0; i < start; ++i)
        if (!Bare(text[i]).isEmpty())
            s.meshBlocks << Bare(text[i]);
    std::map<int, Vec3> kp;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QStringList f = apdlbeam::Fields(text[i]);
        if (f[0].compare(QStringLiteral("K"), Qt::CaseInsensitive) == 0)
            kp[f[1].toInt()] = {D(f, 2), D(f, 3), D(f, 4)};
    }
    QStringList defs;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QStringList f = apdlbeam::Fields(text[i]);
        const QString cmd = f[0].toUpper();
        if (cmd == QStringLiteral("R") || cmd.startsWith(QStringLiteral("SEC")))
            defs << Bare(text[i]);
        else if (cmd == QStringLiteral("L")) {
            s.members.push_back({defs, {}, kp.at(f[1].toInt()), kp.at(f[2].toInt()), {}});
            defs.clear();
        } else if (cmd == QStringLiteral("LATT")) {
            StreamMember& m = s.members.back();
            m.latt = QStringList(f.mid(0, 4)).join(u',') + u'|' + f.value(7);
            if (D(f, 5) > 0)
                m.orientation = {spaceframe::Sub(kp.at(f[5].toInt()), m.a), spaceframe::Sub(kp.at(f[6].toInt()), m.b)};
        } else if (cmd == QStringLiteral("SFBEAM"))
            s.faces << Bare(text[i]);
        else if (cmd == QStringLiteral("FK")) {
            static const QStringList kLabels{"FX", "FY", "FZ"};
            Vec3 v{};
            if (const qsizetype d = kLabels.indexOf(f[2].toUpper()); d >= 0)
                v[size_t(d)] = D(f, 3);
            s.forces.push_back({kp.at(f[1].toInt()), v});
        }
    }
    return s;
}

inline void ExpectNear(const Vec3& a, const Vec3& b)
{
    for (size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(a[c], b[c], 1e-9) << c;
}

// The elements of the portal's stream placed in XY are those of the plane
// stream of the portal as drawn: the same section blocks, constants,
// sections, attributes and orientation keypoints (none in the axis model),
// their points moved by the placement.
inline void ExpectPlaneStreamBeams(const StreamStructure& xy, const StreamStructure& drawn, bool sections)
{
    EXPECT_EQ(xy.meshBlocks, drawn.meshBlocks);
    ASSERT_EQ(xy.members.size(), 3u);
    ASSERT_EQ(drawn.members.size(), 3u);
    for (size_t e = 0; e < 3; ++e) {
        SCOPED_TRACE(e + 1);
        const StreamMember &d = drawn.members[e], &x = xy.members[e];
        EXPECT_EQ(x.defs, d.defs);
        EXPECT_EQ(x.latt, d.latt);
        ExpectNear(spaceframe::Sub(x.a, kOrigin), d.a);
        ExpectNear(spaceframe::Sub(x.b, kOrigin), d.b);
        ASSERT_EQ(x.orientation.has_value(), sections);
        ASSERT_EQ(d.orientation.has_value(), sections);
        if (sections) {
            ExpectNear(x.orientation->first, d.orientation->first);
            ExpectNear(x.orientation->second, d.orientation->second);
        }
    }
}

} // namespace placedportal
