// The 3D ANSYS streams of a portal frame placed by a reference plane in each
// coordinate plane, read back by a reader of this test and solved by the
// test's space-frame solver: the placed frame must answer as the project's
// plane solver answers for the frame drawn upright (displacements and
// reactions, in the plane and out of it), with its hinges, under loads and
// under self weight, in the axis model and in the section model.
//
// The reader takes the element axes as the target program does: x from I to
// J, the orientation keypoint (with I and J) fixing the plane of x and y,
// without one y parallel to the global XY plane (along Y for an element
// along Z); the real constants A, IZ, IY; a meshed section's drawn height
// along y (so IZ is its second moment about its horizontal axis); KEYOPT(7)
// and (8) releasing at I and J the end rotations of their digits (1 about z,
// 10 about y, 100 about x); face 2 pressing along -y, face 1 along -z; ACEL
// the acceleration of the frame, the weight acting against it.
#include "bars/AnsysCmd3D.h"
#include "bars/Ele3DModel.h"

#include "FrameFixture.h"
#include "SpaceFrameSolver.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace frametest;
using spaceframe::Vec3;

namespace {

QStringList Fields(const QString& line)
{
    QStringList f = line.section(u'!', 0, 0).split(u',');
    for (QString& s : f)
        s = s.trimmed();
    return f;
}
double D(const QStringList& f, int i) { return i < f.size() ? f[i].toDouble() : 0; }

struct Section
{
    double A = 0, Iz = 0, Iy = 0;
};

// Area and centroidal second moments of a polygon: Iz about its horizontal
// axis (the drawn height), Iy about its vertical one.
Section PolygonSection(const std::vector<std::array<double, 2>>& p)
{
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % p.size()];
        const double c = a[0] * b[1] - b[0] * a[1];
        A += c / 2;
        Sx += (a[1] + b[1]) * c / 6;
        Sy += (a[0] + b[0]) * c / 6;
        Ixx += (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]) * c / 12;
        Iyy += (a[0] * a[0] + a[0] * b[0] + b[0] * b[0]) * c / 12;
    }
    return {std::abs(A), std::abs(Ixx - Sx * Sx / A), std::abs(Iyy - Sy * Sy / A)};
}

// The structure an APDL stream of the 3D model describes.
spaceframe::Model ReadApdl3D(const QStringList& text)
{
    spaceframe::Model m;
    std::map<int, Vec3> kp;
    std::map<int, QString> typeName;
    std::map<std::pair<int, int>, int> keyopt;
    std::map<int, std::array<double, 3>> mat; // EX, PRXY, DENS
    std::map<int, QStringList> real;
    std::map<int, Section> meshFile;     // by its number "MYSEC" + n
    std::map<int, int> fileOfSection;    // SECTYPE number -> mesh file
    std::vector<std::vector<int>> areas; // of the current mesh block
    int currentSection = 0;
    struct Line
    {
        int a = 0, b = 0, mat = 0, real = 0, type = 0, kb = 0, sec = 0;
        bool meshed = false;
    };
    std::vector<Line> lines;
    std::vector<int> selected, meshed;
    std::vector<QStringList> dk, fk, sf;
    std::map<int, int> emodif;
    double merge = 0;
    const std::set<QString> ignored{"LESIZE", "ALLSEL", "SOLVE", "PLDISP", "ETABLE",
                                    "PLLS",   "FINISH", "ESIZE", "AMESH"};
    for (const QString& raw : text) {
        const QString line = raw.section(u'!', 0, 0).trimmed();
        if (line.isEmpty() || line.startsWith(u'*'))
            continue;
        const QStringList f = Fields(line);
        const QString cmd = f[0].toUpper();
        if (cmd.startsWith(u'/')) {
            if (cmd == QStringLiteral("/CLEAR")) {
                kp.clear();
                areas.clear();
            }
            continue;
        }
        if (cmd == QStringLiteral("ET")) {
            if (f[1] == QStringLiteral("I")) // inside *DO,I,1,5,1
                for (int t = 1; t <= 5; ++t)
                    typeName[t] = f[2].toUpper();
            else
                typeName[f[1].toInt()] = f[2].toUpper();
        } else if (cmd == QStringLiteral("KEYOPT"))
            keyopt[{f[1].toInt(), f[2].toInt()}] = f[3].toInt();
        else if (cmd == QStringLiteral("MP")) {
            const QString what = f[1].toUpper();
            const int at = what == QStringLiteral("EX") ? 0 : what == QStringLiteral("PRXY") ? 1 : 2;
            mat[f[2].toInt()][at] = D(f, 3);
        } else if (cmd == QStringLiteral("R"))
            real[f[1].toInt()] = f.mid(2);
        else if (cmd == QStringLiteral("K"))
            kp[f[1].toInt()] = {D(f, 2), D(f, 3), D(f, 4)};
        else if (cmd == QStringLiteral("A")) {
            std::vector<int> a;
            for (qsizetype i = 1; i < f.size(); ++i)
                a.push_back(f[i].toInt());
            areas.push_back(a);
        } else if (cmd == QStringLiteral("SECWRITE")) {
            // A section of one area: its outline.
            EXPECT_EQ(areas.size(), 1u) << line.toStdString();
            std::vector<std::array<double, 2>> p;
            for (int k : areas.at(0))
                p.push_back({kp.at(k)[0], kp.at(k)[1]});
            meshFile[f[1].mid(5).toInt()] = PolygonSection(p);
        } else if (cmd == QStringLiteral("SECTYPE")) {
            EXPECT_EQ(f[3].toUpper(), QStringLiteral("MESH"));
            currentSection = f[1].toInt();
        } else if (cmd == QStringLiteral("SECREAD"))
            fileOfSection[currentSection] = f[1].mid(5).toInt();
        else if (cmd == QStringLiteral("LSEL")) {
            selected.clear();
            if (f[1].toUpper() == QStringLiteral("ALL"))
                for (size_t i = 0; i < lines.size(); ++i)
                    selected.push_back(int(i));
        } else if (cmd == QStringLiteral("L")) {
            lines.push_back({f[1].toInt(), f[2].toInt()});
            selected.push_back(int(lines.size() - 1));
        } else if (cmd == QStringLiteral("LATT")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    Line& l = lines[i];
                    l.mat = f[1].toInt();
                    l.real = f[2].toInt();
                    l.type = f[3].toInt();
                    l.kb = int(D(f, 5));
                    l.sec = int(D(f, 7));
                }
        } else if (cmd == QStringLiteral("LMESH")) {
            for (int i : selected)
                if (!lines[i].meshed) {
                    lines[i].meshed = true;
                    meshed.push_back(i);
                }
        } else if (cmd == QStringLiteral("DK"))
            dk.push_back(f);
        else if (cmd == QStringLiteral("FK"))
            fk.push_back(f);
        else if (cmd == QStringLiteral("SFBEAM"))
            sf.push_back(f);
        else if (cmd == QStringLiteral("NUMMRG"))
            merge = D(f, 2);
        else if (cmd == QStringLiteral("EMODIF"))
            emodif[f[1].toInt()] = f[3].toInt();
        else if (cmd == QStringLiteral("ACEL"))
            m.gravity = {-D(f, 1), -D(f, 2), -D(f, 3)};
        else
            EXPECT_TRUE(ignored.count(cmd)) << "command not read: " << line.toStdString();
    }
    // Keypoints within the merge tolerance are one node.
    const auto NodeAt = [&](int k, bool add) {
        const Vec3 p = kp.at(k);
        const int n = m.NodeAt(p, merge);
        return n >= 0 || !add ? n : m.AddNode(p);
    };
    for (size_t e = 0; e < meshed.size(); ++e) {
        const Line& l = lines[meshed[e]];
        const int number = int(e + 1);
        const int type = emodif.count(number) ? emodif[number] : l.type;
        const QString name = typeName.at(type);
        spaceframe::Element el;
        el.i = NodeAt(l.a, true);
        el.j = NodeAt(l.b, true);
        const auto& [E, nu, density] = mat.at(l.mat);
        el.E = E;
        el.G = E / (2 * (1 + nu));
        el.density = density;
        const Vec3 x = spaceframe::Sub(kp.at(l.b), kp.at(l.a));
        if (l.kb > 0) {
            el.ref = spaceframe::Sub(kp.at(l.kb), kp.at(l.a));
            el.refIsZ = false;
        } else if (std::hypot(x[0], x[1]) <= 1e-4 * spaceframe::Norm(x)) {
            el.ref = {0, 1, 0};
            el.refIsZ = false;
        } else {
            el.ref = {0, 0, 1}; // y = Z × x, parallel to XY
            el.refIsZ = true;
        }
        if (name == QStringLiteral("LINK8")) {
            el.A = D(real.at(l.real), 0);
        } else {
            EXPECT_EQ(name, QStringLiteral("BEAM44"));
            if (l.sec > 0) {
                const Section& s = meshFile.at(fileOfSection.at(l.sec));
                el.A = s.A, el.Iz = s.Iz, el.Iy = s.Iy;
            } else {
                const QStringList& r = real.at(l.real);
                el.A = D(r, 0), el.Iz = D(r, 1), el.Iy = D(r, 2);
            }
            el.J = el.Iy + el.Iz;
            for (int end : {7, 8}) {
                const int v = keyopt.count({type, end}) ? keyopt[{type, end}] : 0;
                auto& rel = end == 7 ? el.releaseI : el.releaseJ;
                rel[5] = v % 10 == 1;
                rel[4] = v / 10 % 10 == 1;
                rel[3] = v / 100 % 10 == 1;
            }
        }
        m.elements.push_back(el);
    }
    static const QStringList kDofs{"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"};
    for (const QStringList& f : dk) {
        const int n = NodeAt(f[1].toInt(), false);
        EXPECT_GE(n, 0) << "restraint off the nodes: " << f.join(u',').toStdString();
        if (n < 0)
            continue;
        const QString label = f[2].toUpper();
        for (int d = 0; d < 6; ++d)
            m.nodes[n].held[d] = m.nodes[n].held[d] || label == kDofs[d] || label == QStringLiteral("ALL");
    }
    static const QStringList kForces{"FX", "FY", "FZ", "MX", "MY", "MZ"};
    for (const QStringList& f : fk) {
        const int n = NodeAt(f[1].toInt(), false), d = int(kForces.indexOf(f[2].toUpper()));
        EXPECT_TRUE(n >= 0 && d >= 0) << f.join(u',').toStdString();
        if (n >= 0 && d >= 0) {
            m.nodalLoads.push_back({n, {}});
            m.nodalLoads.back().f[d] = D(f, 3);
        }
    }
    for (const QStringList& f : sf) {
        const int e = f[1].toInt() - 1, face = f[2].toInt();
        EXPECT_TRUE(face == 1 || face == 2);
        const spaceframe::Element& el = m.elements.at(e);
        const double L = spaceframe::Norm(spaceframe::Sub(m.nodes[el.j].at, m.nodes[el.i].at));
        spaceframe::ElementLoad l;
        l.elem = e;
        l.dir = face == 2 ? Vec3{0, -1, 0} : Vec3{0, 0, -1};
        l.local = true;
        l.s1 = 0, l.q1 = D(f, 4), l.s2 = L, l.q2 = f.size() > 5 ? D(f, 5) : l.q1;
        m.elementLoads.push_back(l);
    }
    return m;
}

// ---- the portal ----------------------------------------------------------------

// Structure coordinates: u across, v up. Joints 1 (0, 0), 2 (0, 4), 3 (6, 0),
// 4 (6, 4); the beam 2-4 hinged at 4, the right column 3-4 hinged at its
// fixed foot.
struct Joint
{
    double u, v;
};
const Joint kJoints[] = {{0, 0}, {0, 0}, {0, 4}, {6, 0}, {6, 4}};
const std::array<int, 3> kMembers[] = {{1, 2, 2}, {2, 4, 5}, {3, 4, 4}}; // i, j, "!="

// A placement: the plane, where u and v go in space, and whether the frame
// is drawn on its side (drawing x along v) to stand upright there.
struct Placement
{
    const char* name;
    int coord;
    Vec3 eu, ev;
    bool sideways;
};
const Vec3 kOrigin{10, 20, 30};

Vec3 InSpace(const Placement& p, double u, double v)
{
    return {kOrigin[0] + u * p.eu[0] + v * p.ev[0], kOrigin[1] + u * p.eu[1] + v * p.ev[1],
            kOrigin[2] + u * p.eu[2] + v * p.ev[2]};
}

TOLines Portal(bool sideways)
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

TLine DataLine(std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l;
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

// The 3D model of the drawn portal placed by its indicator, with both feet
// fixed, 10 kN along u at joint 2 and 12 kN/m down on the beam as data lines.
TAnsys3DModel PlacedPortal(const Placement& p, bool sectionModel, bool selfWeight)
{
    const TOLines ele = Portal(p.sideways);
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
                          {"q1=", 12},
                          {"q2=", 12},
                          {"FACE=", 2}}));
    TAnsys3DModel m = BuildAnsys3DModel({TOLines(), ele}, {TOLines(), indicator, data}, {TOLines(), ele}, ele[1]);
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

const Placement kPlacements[] = {
    {"XY", 0, {1, 0, 0}, {0, 1, 0}, false},
    {"ZX", 2, {1, 0, 0}, {0, 0, 1}, false},
    {"ZY", 1, {0, 1, 0}, {0, 0, 1}, true},
};

Vec3 Part(const spaceframe::Dofs& d, int from) { return {d[from], d[from + 1], d[from + 2]}; }

// The stream's structure answers in its plane as the plane solution, and
// not at all out of it.
void ExpectPlaneAnswer(const Placement& p, PlaneSolution& ref, const spaceframe::Model& read)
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
}

} // namespace

TEST(Ansys3DSolveBack, PlacedPortalAnswersAsThePlaneModelInEveryPlane)
{
    PlaneSolution loads(false), weight(true);
    for (const Placement& p : kPlacements)
        for (bool sections : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (sections ? " section model" : " axis model"));
            const QStringList withLoads = GetAnsysAPDL3DStream(PlacedPortal(p, sections, false));
            EXPECT_EQ(withLoads.contains(QStringLiteral("SECREAD,MYSEC1,,,MESH")), sections);
            ExpectPlaneAnswer(p, loads, ReadApdl3D(withLoads));
            // Self weight acts down: in a vertical plane as the plane model's
            // own; a frame lying in XY carries it out of its plane.
            const spaceframe::Model w = ReadApdl3D(GetAnsysAPDL3DStream(PlacedPortal(p, sections, true)));
            if (p.coord != 0) {
                ExpectPlaneAnswer(p, weight, w);
                continue;
            }
            const spaceframe::Result r = spaceframe::Solve(w);
            ASSERT_TRUE(r.ok);
            double down = 0;
            for (size_t n = 0; n < r.u.size(); ++n) {
                down += r.reaction[n][2];
                EXPECT_NEAR(r.u[n][0], 0, 1e-12);
                EXPECT_NEAR(r.u[n][1], 0, 1e-12);
            }
            EXPECT_NEAR(down, 25 * 0.18 * (4 + 6 + 4), 1e-9); // unit weight × area × length
        }
}
