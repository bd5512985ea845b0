// A portal frame that only inclined-plane indicators place, its restraints
// and loads extracted as records from the drawing in the indicator's frame.
// The 3D ANSYS streams of the section and of the axis model are read back
// (their local systems written out in global coordinates, ApdlLocalSystems.h)
// and solved by the tests' space-frame solver: the frame must answer in its
// inclined plane as the project's plane solver answers for the frame as drawn.
#include "bars/AnsysCmd3D.h"
#include "bars/Ele3DModel.h"
#include "space/SpaceLinks.h"

#include "ApdlBeamStreamReader.h"
#include "ApdlLocalSystems.h"
#include "FrameFixture.h"
#include "SpaceFrameSolver.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <gtest/gtest.h>

using frametest::P;
using spaceframe::Vec3;

namespace {

// The portal as drawn: joints 1 (0, 0), 2 (0, 4), 3 (6, 0), 4 (6, 4); the
// beam 2-4 hinged at 4; joint 1 fixed, joint 3 pinned; 10 kN along x at 2,
// 20 kN down at 4, 5 kN·m at 2.
const P kJoints[] = {{0, 0}, {0, 0}, {0, 4}, {6, 0}, {6, 4}};
const std::array<int, 3> kMembers[] = {{1, 2, 2}, {2, 4, 5}, {3, 4, 2}}; // i, j, "!="

// The inclined plane: the drawing's x along u, its y along v, joint 1 at o.
const Vec3 kU{0.6, 0, 0.8}, kV{0, 1, 0}, kO{10, 2, 3};
const Vec3 kN{-0.8, 0, 0.6}; // u × v

Vec3 Placed(P d)
{
    return {kO[0] + d.X * kU[0] + d.Y * kV[0], kO[1] + d.X * kU[1] + d.Y * kV[1], kO[2] + d.X * kU[2] + d.Y * kV[2]};
}

TOLines WithSection(TOLines o)
{
    // 0.3 wide, 0.6 high.
    SetSecPropertyToEleOlines(CreateRectangleSecOlines(0.6, 0.3), o);
    for (qsizetype l = 1; l < o.size(); ++l) {
        SetLineValue(o[l], QStringLiteral("u="), 0.2);
        SetLineValue(o[l], QStringLiteral("r="), 25);
    }
    return o;
}

TOLines Portal()
{
    TOLines o{TLine()};
    int k = 0;
    for (const auto& [i, j, code] : kMembers)
        o.append(frametest::Ele(++k, i, kJoints[i], j, kJoints[j], frametest::Section{3.0e7}, code));
    return WithSection(o);
}

TOLines Supports() { return frametest::Obj({frametest::Support(kJoints[1], 3), frametest::Support(kJoints[3], 2)}); }

TOLinesSet Loads()
{
    return {TOLines(), frametest::Force(kJoints[2], 10, 0), frametest::Force(kJoints[4], 20, -std::numbers::pi / 2),
            frametest::Moment(kJoints[2], 5)};
}

TOLines Link(P from, P to, std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l = frametest::Line(from, to, kSpaceLinkKind);
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return {TLine(), l};
}

// The stream writes the keypoints of an inclined plane to 5 decimals in the
// plane's own system, here turned against the drawing: the frame it
// describes differs from the drawn one by a few millionths.
constexpr double kTol = 1e-5;

Vec3 Part(const spaceframe::Dofs& d, int from) { return {d[from], d[from + 1], d[from + 2]}; }

class InclinedFrameStream : public ::testing::Test
{
protected:
    void SetUp() override { ProjectManager().CreateNewProject(QStringLiteral("工程1.zeri")); }
    void TearDown() override { ClearMylinesStore(); }
};

} // namespace

TEST_F(InclinedFrameStream, AnswersInItsPlaneAsThePlaneModel)
{
    TOLines frame{TLine()};
    const P c[4] = {{-20, -20}, {30, -20}, {30, 30}, {-20, 30}};
    for (int i = 0; i < 4; ++i)
        frame.append(frametest::Line(c[i], c[(i + 1) % 4], kRectangleKind));
    AppendOlinesToMylines(frame);
    const TOLines portal = Portal();
    AppendOlinesToMylines(portal);
    const TOLines sup = Supports();
    for (qsizetype s = 1; s < sup.size(); ++s)
        AppendOlinesToMylines({TLine(), sup[s]});
    for (const TOLines& l : Loads())
        if (l.size() > 1)
            AppendOlinesToMylines(l);
    // Origin on joint 1, X direction towards joint 4, plane point on joint 2,
    // each with its point of space.
    const Vec3 p4 = Placed(kJoints[4]), p2 = Placed(kJoints[2]);
    TOLinesSet links{
        TOLines(),
        Link({-1, -1}, kJoints[1],
             {{"GT=", 8}, {"KWP=", 0}, {"ZBOK=", 1}, {"X=", kO[0]}, {"Y=", kO[1]}, {"Z=", kO[2]}}),
        Link({7, 5}, kJoints[4], {{"GT=", 8}, {"KWP=", 1}, {"ZBOK=", 1}, {"X=", p4[0]}, {"Y=", p4[1]}, {"Z=", p4[2]}}),
        Link({-1, 5}, kJoints[2],
             {{"GT=", 8}, {"KWP=", 2}, {"ZBOK=", 1}, {"X=", p2[0]}, {"Y=", p2[1]}, {"Z=", p2[2]}})};
    // The stream needs one element object that a reference plane places: a
    // fixed post of its own, far off.
    const TOLines post =
        WithSection({TLine(), frametest::Ele(1, 1, {20, 0}, 2, {20, 2}, frametest::Section{3.0e7}, 2)});
    AppendOlinesToMylines(post);
    AppendOlinesToMylines({TLine(), frametest::Support({20, 0}, 3)});
    links.append(Link({19, -1}, {20, 0}, {{"GT=", 7}, {"coord=", 0}, {"X=", 100}, {"Y=", 100}, {"Z=", 0}}));
    for (qsizetype i = 1; i < links.size(); ++i)
        AppendOlinesToMylines(links[i]);

    const TOLines indicator = Link({-8, -8}, {-7, -7}, {{"PAGE=", 2}, {"GT=", 4}});
    TCalcWarnings warnings;
    const QStringList records = ExtractSpaceRestraintAndLoadRecords(indicator);
    ASSERT_EQ(records.size(), 6) << records.join(u'\n').toStdString();
    // The pin's free turn about the normal lies along no global axis.
    EXPECT_EQ(warnings.Texts().size(), 1);
    links.append(SpaceLinkWithRecords(indicator[1], records));

    frametest::Model pm;
    pm.ele = portal;
    pm.sup = Supports();
    pm.loads = Loads();
    pm.solveLoads();
    using spaceframe::Dot;
    double su = 0, sr = 0;
    for (int j = 1; j <= 4; ++j) {
        su = std::max({su, std::abs(pm.dis(3 * j - 2)), std::abs(pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(pm.dis(3 * j)));
    }
    ASSERT_GT(su * sr, 0);
    TAnsys3DModel m = BuildAnsys3DModel({TOLines(), post, portal}, links, {TOLines(), post, portal}, portal[1]);
    for (bool sectionModel : {true, false}) {
        SCOPED_TRACE(sectionModel ? "section model" : "axis model");
        m.sectionModel = sectionModel;
        const QStringList stream = GetAnsysAPDL3DStream(m);
        // The axis model's beams have real constants only, in its inclined
        // planes too.
        if (!sectionModel) {
            for (const QString& line : stream)
                EXPECT_FALSE(line.startsWith(QStringLiteral("SEC"), Qt::CaseInsensitive)) << line.toStdString();
        }
        const apdllocal::GlobalStream global = apdllocal::ToGlobal(stream);
        ASSERT_FALSE(global.local.empty()) << "the frame is not in an inclined-plane block";
        const spaceframe::Model read = apdlbeam::ReadApdl3D(global.text);
        const spaceframe::Result r = spaceframe::Solve(read);
        ASSERT_TRUE(r.ok) << "the stream's structure is a mechanism";
        for (int j = 1; j <= 4; ++j) {
            SCOPED_TRACE(j);
            const int node = read.NodeAt(Placed(kJoints[j]), 1e-4);
            ASSERT_GE(node, 0) << "joint " << j << " is not where the indicators put it";
            const Vec3 u = Part(r.u[node], 0), t = Part(r.u[node], 3);
            EXPECT_NEAR(Dot(u, kU), pm.dis(3 * j - 2), kTol * su);
            EXPECT_NEAR(Dot(u, kV), pm.dis(3 * j - 1), kTol * su);
            EXPECT_NEAR(Dot(t, kN), pm.dis(3 * j), kTol * sr);
            EXPECT_NEAR(Dot(u, kN), 0, kTol * su);
            EXPECT_NEAR(Dot(t, kU), 0, kTol * sr);
            EXPECT_NEAR(Dot(t, kV), 0, kTol * sr);
        }
        ASSERT_EQ(pm.s.appfResult.hvm.size(), 3);
        double sf = 0, sm = 0;
        for (qsizetype s = 1; s <= 2; ++s) {
            sf = std::max({sf, std::abs(pm.s.appfResult.hvm[s].H), std::abs(pm.s.appfResult.hvm[s].V)});
            sm = std::max(sm, std::abs(pm.s.appfResult.hvm[s].M));
        }
        for (qsizetype s = 1; s <= 2; ++s) {
            const TReactorForce& h = pm.s.appfResult.hvm[s];
            SCOPED_TRACE(h.jdh);
            const int node = read.NodeAt(Placed(kJoints[h.jdh]), 1e-4);
            ASSERT_GE(node, 0);
            const Vec3 f = Part(r.reaction[node], 0), mm = Part(r.reaction[node], 3);
            EXPECT_NEAR(Dot(f, kU), h.H, kTol * sf);
            EXPECT_NEAR(Dot(f, kV), h.V, kTol * sf);
            EXPECT_NEAR(Dot(mm, kN), h.M, kTol * sm);
            EXPECT_NEAR(Dot(f, kN), 0, kTol * sf);
        }
    }
}
