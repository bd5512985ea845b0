// The 3D ANSYS streams of a portal frame placed by a reference plane in each
// coordinate plane, read back by the tests' APDL reader and solved by their
// space-frame solver: the placed frame must answer as the project's
// plane solver answers for the frame drawn upright (displacements and
// reactions, in the plane and out of it), with its hinges, under loads and
// under self weight, in the axis model and in the section model.
//
// The reader (ApdlBeamStreamReader.h) takes the element axes as the
// element documents them, the torsion constant as the section has it. The
// stream in XY must also hold the plane stream's beams of the drawn frame,
// and in ZX and ZY that stream turned with the frame.
#include "bars/AnsysCmdP.h"

#include "PlacedPortalFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace placedportal;

TEST(Ansys3DSolveBack, PlacedPortalAnswersAsThePlaneModelInEveryPlane)
{
    PlaneSolution loads(false), weight(true);
    for (const Placement& p : kPlacements)
        for (bool sections : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (sections ? " section model" : " axis model"));
            const QStringList withLoads = GetAnsysAPDL3DStream(PlacedPortal(p, sections, false));
            EXPECT_EQ(withLoads.contains(QStringLiteral("SECREAD,MYSEC1,,,MESH")), sections);
            ExpectPlaneAnswer(p, loads, apdlbeam::ReadApdl3D(withLoads, kTorsion));
            // Self weight acts down: in a vertical plane as the plane model's
            // own; a frame lying in XY carries it out of its plane.
            const spaceframe::Model w =
                apdlbeam::ReadApdl3D(GetAnsysAPDL3DStream(PlacedPortal(p, sections, true)), kTorsion);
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

namespace {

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

QString Bare(const QString& line) { return line.section(u'!', 0, 0).trimmed(); }

StreamStructure Structure(const QStringList& text)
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

void ExpectNear(const Vec3& a, const Vec3& b)
{
    for (size_t c = 0; c < 3; ++c)
        EXPECT_NEAR(a[c], b[c], 1e-9) << c;
}

} // namespace

// The stream of the portal placed in XY holds the plane stream's beams of the
// portal as drawn: the same real constants and sections, the same
// orientation keypoints (none in the axis model), at the same points moved to
// the placement. Placed in ZX or ZY the stream is the XY stream of the same
// drawing turned into that plane: every point, orientation keypoint and force
// turned, sections, constants, attributes and load faces unchanged.
TEST(Ansys3DSolveBack, PlacedStreamIsThePlaneStreamTurnedWithTheFrame)
{
    for (bool sections : {false, true}) {
        SCOPED_TRACE(sections ? "section model" : "axis model");
        TAnsysPlaneModel plane;
        plane.eleOlines = Portal(false);
        plane.supOlines = {TLine()};
        plane.LoadOlinesSet = plane.disLoadOlinesSet = {TOLines()};
        plane.sectionModel = sections;
        const StreamStructure drawn = Structure(GetAnsysAPDLText(plane));
        const StreamStructure xy = Structure(GetAnsysAPDL3DStream(PlacedPortal(kPlacements[0], sections, false)));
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
        // The turn of each vertical placement: the drawing's x and y go to
        // the placed plane's, its normal (+Z in XY) to their cross product.
        for (const Placement& p : {kPlacements[1], kPlacements[2]}) {
            SCOPED_TRACE(p.name);
            const Vec3 X{1, 0, 0}, Y{0, 1, 0};
            const Placement flat{"XY", 0, p.sideways ? Y : X, p.sideways ? X : Y, p.sideways};
            const StreamStructure ref = Structure(GetAnsysAPDL3DStream(PlacedPortal(flat, sections, false)));
            const StreamStructure turned = Structure(GetAnsysAPDL3DStream(PlacedPortal(p, sections, false)));
            const Vec3 dx = p.sideways ? p.ev : p.eu, dy = p.sideways ? p.eu : p.ev;
            const Vec3 dn = spaceframe::Cross(dx, dy);
            const auto Turn = [&](const Vec3& v) {
                Vec3 r{};
                for (size_t c = 0; c < 3; ++c)
                    r[c] = v[0] * dx[c] + v[1] * dy[c] + v[2] * dn[c];
                return r;
            };
            const auto TurnPoint = [&](const Vec3& q) {
                const Vec3 t = Turn(spaceframe::Sub(q, kOrigin));
                return Vec3{kOrigin[0] + t[0], kOrigin[1] + t[1], kOrigin[2] + t[2]};
            };
            EXPECT_EQ(turned.meshBlocks, ref.meshBlocks);
            EXPECT_EQ(turned.faces, ref.faces);
            ASSERT_EQ(turned.members.size(), ref.members.size());
            for (size_t e = 0; e < ref.members.size(); ++e) {
                SCOPED_TRACE(e + 1);
                const StreamMember &f = ref.members[e], &t = turned.members[e];
                EXPECT_EQ(t.defs, f.defs);
                EXPECT_EQ(t.latt, f.latt);
                ExpectNear(t.a, TurnPoint(f.a));
                ExpectNear(t.b, TurnPoint(f.b));
                // Without orientation keypoints in XY the element's z is +Z.
                const std::pair<Vec3, Vec3> o = f.orientation.value_or(std::pair{Vec3{0, 0, 1}, Vec3{0, 0, 1}});
                ASSERT_TRUE(t.orientation.has_value());
                ExpectNear(t.orientation->first, Turn(o.first));
                ExpectNear(t.orientation->second, Turn(o.second));
            }
            ASSERT_EQ(turned.forces.size(), ref.forces.size());
            ASSERT_FALSE(ref.forces.empty());
            for (size_t k = 0; k < ref.forces.size(); ++k) {
                ExpectNear(turned.forces[k].first, TurnPoint(ref.forces[k].first));
                ExpectNear(turned.forces[k].second, Turn(ref.forces[k].second));
            }
        }
    }
}
