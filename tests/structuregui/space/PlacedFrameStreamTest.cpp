// A portal frame drawn with its supports and node loads, placed in space by a
// reference-plane indicator in XY, ZY or ZX away from the origin; its
// restraint and load records made by the space-link editor's extraction
// button, stored by its confirming button. The 3D ANSYS stream of the page
// is read back (ApdlBeamStreamReader.h) and solved by the tests' space-frame
// solver: the placed frame must answer as the project's plane solver answers
// for the frame as drawn, in its plane, and not at all out of it.
#include "ApdlBeamStreamReader.h"
#include "FrameFixture.h"
#include "PageKindCount.h"
#include "SpaceFrameSolver.h"
#include "space/ForceShuXinFm.h"
#include "space/SpaceLinks.h"
#include "mainwindow/MainUnit.h"

#include "bars/AnsysCmd3D.h"
#include "bars/AnsysCmdP.h"
#include "bars/Ele3DModel.h"
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <numbers>

using spaceframe::Vec3;

namespace {

using frametest::P;

// The portal in structure coordinates (u across, v up): joints 1 (0, 0),
// 2 (0, 4), 3 (6, 0), 4 (6, 4); the beam 2-4 hinged at 4; joint 1 fixed,
// joint 3 pinned; 10 kN along u at 2, 20 kN down at 4, 5 kN·m at 2.
const P kJoints[] = {{0, 0}, {0, 0}, {0, 4}, {6, 0}, {6, 4}};
const std::array<int, 3> kMembers[] = {{1, 2, 2}, {2, 4, 5}, {3, 4, 2}}; // i, j, "!="

struct Placement
{
    const char* name;
    int coord;
    bool sideways; // drawn with u along the drawing's y, to stand upright in space
};
const Placement kPlacements[] = {{"XY", 0, false}, {"ZY", 1, true}, {"ZX", 2, false}};
const Vec3 kAt{10, 2, 3}; // where the indicator puts joint 1

// The drawing point of a structure point.
P Drawn(const Placement& p, P s) { return p.sideways ? P{s.Y, s.X} : s; }
P Joint(const Placement& p, int j) { return Drawn(p, kJoints[j]); }

TOLines Portal(const Placement& p)
{
    TOLines o{TLine()};
    int k = 0;
    for (const auto& [i, j, code] : kMembers)
        o.append(frametest::Ele(++k, i, Joint(p, i), j, Joint(p, j), frametest::Section{3.0e7}, code));
    // 0.3 wide, 0.6 high: a height turned out of the plane shows.
    SetSecPropertyToEleOlines(CreateRectangleSecOlines(0.6, 0.3), o);
    for (qsizetype l = 1; l < o.size(); ++l) {
        SetLineValue(o[l], QStringLiteral("u="), 0.2);
        SetLineValue(o[l], QStringLiteral("r="), 25);
    }
    return o;
}

TOLines Supports(const Placement& p)
{
    return frametest::Obj({frametest::Support(Joint(p, 1), 3), frametest::Support(Joint(p, 3), 2)});
}

// The drawing direction of a direction of the structure.
double Direction(const Placement& p, double structureAngle)
{
    return p.sideways ? std::numbers::pi / 2 - structureAngle : structureAngle;
}
TOLinesSet Loads(const Placement& p)
{
    return {TOLines(), frametest::Force(Joint(p, 2), 10, Direction(p, 0)),
            frametest::Force(Joint(p, 4), 20, Direction(p, -std::numbers::pi / 2)), frametest::Moment(Joint(p, 2), 5)};
}

TLine Link(P from, P to, std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l = frametest::Line(from, to, kSpaceLinkKind);
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

class PlacedFrameStream : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_old = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TForceShuXin*>(&d);
            EXPECT_NE(fm, nullptr);
            if (!fm)
                return int(QDialog::Rejected);
            // The record page as it opens: extract the records, then store them.
            fm->show();
            EXPECT_EQ(fm->PageControl1->currentWidget(), fm->Button2->parentWidget());
            QTest::mouseClick(fm->Button2, Qt::LeftButton);
            records = fm->RichEdit1->toPlainText();
            QTest::mouseClick(fm->Button6, Qt::LeftButton);
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_old);
        ClearMylinesStore();
    }

    // Draws the placed portal on a fresh page, lets the editor make the
    // records and returns the 3D model of the page; a copy not 0 is one row
    // of the indicator's spacing table, the frame repeated that far off.
    TAnsys3DModel Draw(const Placement& p, const Vec3& copy = {})
    {
        ClearMylinesStore();
        TOLines frame{TLine()};
        const P c[4] = {{-20, -20}, {30, -20}, {30, 30}, {-20, 30}};
        for (int i = 0; i < 4; ++i)
            frame.append(frametest::Line(c[i], c[(i + 1) % 4], kRectangleKind));
        AppendOlinesToMylines(frame);
        ele = Portal(p);
        AppendOlinesToMylines(ele);
        const TOLines sup = Supports(p);
        for (qsizetype s = 1; s < sup.size(); ++s)
            AppendOlinesToMylines({TLine(), sup[s]});
        for (const TOLines& l : Loads(p))
            if (l.size() > 1)
                AppendOlinesToMylines(l);
        const TLine indicator = Link({-1, -1}, Joint(p, 1),
                                     {{"GT=", 7}, {"coord=", p.coord}, {"X=", kAt[0]}, {"Y=", kAt[1]}, {"Z=", kAt[2]}});
        if (copy == Vec3{}) {
            AppendOlinesToMylines({TLine(), indicator});
        } else {
            TStringGridData spacing = NewSpacingGrid(1);
            for (int c = 0; c < 3; ++c) // columns Z, X, Y
                spacing.SetCells(c + 1, 1, QString::number(copy[size_t((c + 2) % 3)]));
            AppendOlinesToMylines(SpaceLinkWithTable(indicator, spacing));
        }
        AppendOlinesToMylines({TLine(), Link({-8, -8}, {-7, -7}, {{"PAGE=", 2}, {"GT=", 4}})});
        records.clear();
        TOLines recordObject;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kSpaceLinkKind &&
                GetLineValue(o[1], QStringLiteral("GT=")) == 4)
                recordObject = o;
        ActiveOlinesForm(recordObject);
        EXPECT_FALSE(records.isEmpty());
        TOLinesSet links{TOLines()};
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kSpaceLinkKind)
                links.append(o);
        return BuildAnsys3DModel({TOLines(), ele}, links, {TOLines(), ele}, ele[1]);
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    QString records;
    TOLines ele;

private:
    TEditorFormRunner m_old;
};

Vec3 V(const TUserDefPoint3D& p) { return {p.X, p.Y, p.Z}; }

// Joint j where the indicator puts it.
Vec3 PlacedJoint(const Placement& p, int j)
{
    TLine indicator = frametest::Line({-1, -1}, Joint(p, 1), kSpaceLinkKind);
    SetLineValue(indicator, QStringLiteral("GT="), 7);
    SetLineValue(indicator, QStringLiteral("coord="), p.coord);
    SetLineValue(indicator, QStringLiteral("X="), kAt[0]);
    SetLineValue(indicator, QStringLiteral("Y="), kAt[1]);
    SetLineValue(indicator, QStringLiteral("Z="), kAt[2]);
    TUserDefPoint3D q;
    EXPECT_TRUE(GetPoint3DOfEleOlines({TLine(), indicator}, Joint(p, j), q));
    return V(q);
}

// The entries "KEY=value" of a record.
std::map<QString, double> RecordValues(const QString& record)
{
    std::map<QString, double> r;
    for (const QString& e : record.split(u','))
        r[e.section(u'=', 0, 0)] = e.section(u'=', 1).toDouble();
    return r;
}

Vec3 Part(const spaceframe::Dofs& d, int from) { return {d[from], d[from + 1], d[from + 2]}; }

// The plane solution of the drawn portal against the solved stream: at every
// joint the move along the drawing's x and y and the turn about the plane's
// normal, nothing out of the plane; at the supports the reactions likewise.
void ExpectPlaneAnswer(const Placement& p, const spaceframe::Model& read)
{
    using spaceframe::Dot;
    frametest::Model pm;
    pm.ele = Portal(p);
    pm.sup = Supports(p);
    pm.loads = Loads(p);
    pm.solveLoads();
    const spaceframe::Result r = spaceframe::Solve(read);
    ASSERT_TRUE(r.ok) << "the stream's structure is a mechanism";
    const TDrawingAxes3D ax = DrawingAxesOfPlane(p.coord);
    const Vec3 ex = V(ax.x), ey = V(ax.y), n = V(DrawingNormalOfPlane(p.coord));
    double su = 0, sr = 0;
    for (int j = 1; j <= 4; ++j) {
        su = std::max({su, std::abs(pm.dis(3 * j - 2)), std::abs(pm.dis(3 * j - 1))});
        sr = std::max(sr, std::abs(pm.dis(3 * j)));
    }
    ASSERT_GT(su * sr, 0);
    const auto Placed = [&](int j) { return PlacedJoint(p, j); };
    for (int j = 1; j <= 4; ++j) {
        SCOPED_TRACE(j);
        const int node = read.NodeAt(Placed(j), 1e-4);
        ASSERT_GE(node, 0) << "joint " << j << " is not where the indicator puts it";
        const Vec3 u = Part(r.u[node], 0), t = Part(r.u[node], 3);
        EXPECT_NEAR(Dot(u, ex), pm.dis(3 * j - 2), 1e-6 * su);
        EXPECT_NEAR(Dot(u, ey), pm.dis(3 * j - 1), 1e-6 * su);
        EXPECT_NEAR(Dot(t, n), pm.dis(3 * j), 1e-6 * sr);
        EXPECT_NEAR(Dot(u, n), 0, 1e-6 * su);
        EXPECT_NEAR(Dot(t, ex), 0, 1e-6 * sr);
        EXPECT_NEAR(Dot(t, ey), 0, 1e-6 * sr);
    }
    double sf = 0, sm = 0;
    for (qsizetype s = 1; s < pm.s.appfResult.hvm.size(); ++s) {
        const TReactorForce& h = pm.s.appfResult.hvm[s];
        sf = std::max({sf, std::abs(h.H), std::abs(h.V)});
        sm = std::max(sm, std::abs(h.M));
    }
    ASSERT_EQ(pm.s.appfResult.hvm.size(), 3);
    for (qsizetype s = 1; s <= 2; ++s) {
        const TReactorForce& h = pm.s.appfResult.hvm[s];
        SCOPED_TRACE(h.jdh);
        const int node = read.NodeAt(Placed(h.jdh), 1e-4);
        ASSERT_GE(node, 0);
        const Vec3 f = Part(r.reaction[node], 0), mm = Part(r.reaction[node], 3);
        EXPECT_NEAR(Dot(f, ex), h.H, 1e-6 * sf);
        EXPECT_NEAR(Dot(f, ey), h.V, 1e-6 * sf);
        EXPECT_NEAR(Dot(mm, n), h.M, 1e-6 * sm);
        EXPECT_NEAR(Dot(f, n), 0, 1e-6 * sf);
        EXPECT_NEAR(Dot(mm, ex), 0, 1e-6 * sm);
        EXPECT_NEAR(Dot(mm, ey), 0, 1e-6 * sm);
    }
}

// Out of its plane the frame stands: a force along the plane's normal and
// turns about the drawing's two axes at each upper joint are carried. A frame
// held out of its plane only along the normal turns about the line of its
// feet, and its stiffness is singular under such loads.
void ExpectStandsOutOfPlane(const Placement& p, spaceframe::Model read)
{
    const Vec3 ex = V(DrawingAxesOfPlane(p.coord).x), ey = V(DrawingAxesOfPlane(p.coord).y);
    const Vec3 n = V(DrawingNormalOfPlane(p.coord));
    read.nodalLoads.clear();
    read.elementLoads.clear();
    for (int j : {2, 4}) {
        spaceframe::NodalLoad l{read.NodeAt(PlacedJoint(p, j), 1e-4), {}};
        ASSERT_GE(l.node, 0);
        for (int a = 0; a < 3; ++a) {
            l.f[size_t(a)] = n[size_t(a)];
            l.f[size_t(3 + a)] = ex[size_t(a)] + ey[size_t(a)];
        }
        read.nodalLoads.push_back(l);
    }
    const spaceframe::Result r = spaceframe::Solve(read);
    ASSERT_TRUE(r.ok) << "the stream's structure is a mechanism out of its plane";
    // What the feet take balances the probe: 2 along the normal.
    Vec3 f{};
    for (const spaceframe::Dofs& d : r.reaction)
        for (int a = 0; a < 3; ++a)
            f[size_t(a)] += d[size_t(a)];
    EXPECT_NEAR(spaceframe::Dot(f, n), -2, 1e-6);
}

} // namespace

// The records stand at the placed joints in the placed directions, hold the
// frame out of its plane, and the stream solves as the plane model.
TEST_F(PlacedFrameStream, EditorRecordsActAtThePlacedJoints)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const TAnsys3DModel m = Draw(p);
        const QStringList lines = records.split(u'\n');
        ASSERT_EQ(lines.size(), 5) << records.toStdString();
        // The fixed foot holds all six, the pinned one all but the turn about
        // the plane's normal, each at its placed joint.
        const QString turn = p.coord == 0 ? "ROTZ" : p.coord == 1 ? "ROTX" : "ROTY";
        int restraints = 0;
        for (const QString& line : lines) {
            const std::map<QString, double> r = RecordValues(line);
            if (r.at("LDRS") != 1)
                continue;
            ++restraints;
            const Vec3 at{r.at("jdX"), r.at("jdY"), r.at("jdZ")};
            const bool pinned = spaceframe::Norm(spaceframe::Sub(at, PlacedJoint(p, 3))) < 1e-9;
            EXPECT_TRUE(pinned || spaceframe::Norm(spaceframe::Sub(at, PlacedJoint(p, 1))) < 1e-9)
                << line.toStdString();
            for (const QString key : {"UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"})
                EXPECT_EQ(r.at(key), pinned && key == turn ? 0 : 100) << line.toStdString();
        }
        EXPECT_EQ(restraints, 2);
        const spaceframe::Model read = apdlbeam::ReadApdl3D(GetAnsysAPDL3DStream(m));
        ExpectPlaneAnswer(p, read);
        ExpectStandsOutOfPlane(p, read);
    }
}

// The stream in XY holds the plane stream's beams (real constants, no
// orientation keypoints); turned into ZY and ZX it answers as in XY, in the
// axis model with the torsion constant of the section (St Venant's for a 2:1
// rectangle, 0.229 b t³) and in the section model with the meshed section.
TEST_F(PlacedFrameStream, FrameTurnsWithItsPlaneInBothModels)
{
    const apdlbeam::Options torsion{0.229 * 0.6 * 0.3 * 0.3 * 0.3};
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        TAnsys3DModel m = Draw(p);
        const QStringList axis = GetAnsysAPDL3DStream(m);
        ExpectPlaneAnswer(p, apdlbeam::ReadApdl3D(axis, torsion));
        if (p.coord == 0) {
            TAnsysPlaneModel plane;
            plane.eleOlines = ele;
            plane.supOlines = {TLine()};
            plane.LoadOlinesSet = plane.disLoadOlinesSet = {TOLines()};
            const auto Beams = [](const QStringList& t) {
                QStringList r;
                for (const QString& l : t) {
                    const QString s = l.section(u'!', 0, 0).trimmed();
                    if (s.startsWith(QStringLiteral("R,")) || s.startsWith(QStringLiteral("LATT,")))
                        r << s;
                }
                return r;
            };
            EXPECT_EQ(Beams(axis), Beams(GetAnsysAPDLText(plane)));
        }
        m.sectionModel = true;
        const QStringList sections = GetAnsysAPDL3DStream(m);
        ASSERT_TRUE(sections.contains(QStringLiteral("SECREAD,MYSEC1,,,MESH")));
        ExpectPlaneAnswer(p, apdlbeam::ReadApdl3D(sections, torsion));
    }
}

// A spacing table repeats the frame along the plane's normal: every copy gets
// its own restraints and loads, and each answers as the plane model.
TEST_F(PlacedFrameStream, EveryCopyHasItsRecords)
{
    for (const Placement& p : kPlacements) {
        SCOPED_TRACE(p.name);
        const Vec3 copy = spaceframe::Scaled(V(DrawingNormalOfPlane(p.coord)), -5);
        const TAnsys3DModel m = Draw(p, copy);
        EXPECT_EQ(records.split(u'\n').size(), 10) << records.toStdString();
        const spaceframe::Model read = apdlbeam::ReadApdl3D(GetAnsysAPDL3DStream(m));
        ExpectPlaneAnswer(p, read);
        // The copy, moved back onto the frame's place.
        spaceframe::Model back = read;
        for (spaceframe::Node& n : back.nodes)
            n.at = spaceframe::Sub(n.at, copy);
        ExpectPlaneAnswer(p, back);
    }
}
