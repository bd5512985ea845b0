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
        ExpectPlaneStreamBeams(xy, drawn, sections);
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
