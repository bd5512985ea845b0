// The bar form's command-stream button on a portal placed in space by a
// reference-plane indicator in XY, ZX or ZY away from the origin, with its
// restraint and load data lines: the stream the user is shown, read back
// (ApdlBeamStreamReader.h, the element's documented axes, the section's
// torsion constant) and solved by the tests' space-frame solver, answers as
// the project's plane solution of the portal as drawn, in the axis model and
// in the section model. Without link objects the plane stream the same
// button writes solves likewise.
#include "PlacedPortalFixture.h"
#include "bars/AppfForm.h"
#include "mainwindow/MainUnit.h"

#include "bars/StreamText.h"
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace placedportal;

namespace {

class AppfSpatialStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        m_oldRunner = SetEditorFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TAppfForm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            drive(*fm);
            return fm->result();
        });
        m_oldSink = SetStreamTextSink([this](const QStringList& lines, bool) { shown = lines; });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_oldRunner);
        SetStreamTextSink(m_oldSink);
        ClearMylinesStore();
    }

    // The portal drawn for placement p with its fixed feet, a frame around
    // it all, its indicator and its data lines; returns the element object.
    TOLines Draw(const Placement& p, bool withLinks = true)
    {
        ClearMylinesStore();
        const TOLines ele = Portal(p.sideways);
        AppendOlinesToMylines(ele);
        for (int j : {1, 3})
            AppendOlinesToMylines(Obj({Support(ele[j == 1 ? 1 : 3].ExtractPoint(0), 3)}));
        TOLines frame{TLine()};
        const TUserDefPoint c[4] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}};
        for (int i = 0; i < 4; ++i)
            frame.append(Line(c[i], c[(i + 1) % 4], kRectangleKind));
        AppendOlinesToMylines(frame);
        const TOLinesSet links = withLinks ? PortalLinks(p) : TOLinesSet{TOLines()};
        for (qsizetype i = 1; i < links.size(); ++i) {
            TOLines o = links[i];
            // Every data line is a line of the link object, inside the frame.
            for (qsizetype k = 2; k < o.size(); ++k) {
                o[k].LineGroupUseType = kSpaceLinkKind;
                o[k].SetPoint(0, {40, 40 + double(k)});
                o[k].SetPoint(1, {41, 40 + double(k)});
            }
            AppendOlinesToMylines(o);
        }
        return GetMylinesOlinesSet()[1];
    }

    // The stream the button shows for the drawn element object.
    QStringList Stream(TOLines ele, bool sections)
    {
        shown.clear();
        drive = [&](TAppfForm& fm) {
            fm.RadioGroup3->button(sections ? 1 : 0)->setChecked(true);
            fm.CheckBox2->setChecked(true);
            fm.CheckBox1->setChecked(false);
            fm.Button6->click();
        };
        ActiveOlinesForm(ele);
        return shown;
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TAppfForm&)> drive;
    QStringList shown;

private:
    TEditorFormRunner m_oldRunner;
    TStreamTextSink m_oldSink;
};

} // namespace

// Placed in XY the stream holds the beams of the plane stream the same
// button writes for the portal without its link objects.
TEST_F(AppfSpatialStreamTest, ButtonStreamOfAPlacedPortalSolvesAsThePlaneModel)
{
    PlaneSolution loads(false);
    for (const Placement& p : kPlacements)
        for (bool sections : {false, true}) {
            SCOPED_TRACE(std::string(p.name) + (sections ? " section model" : " axis model"));
            const TOLines ele = Draw(p);
            ASSERT_EQ(ele.size(), 4);
            const QStringList placed = Stream(ele, sections);
            ASSERT_FALSE(placed.isEmpty()) << MessageRecorder::current()->lastText().toStdString();
            EXPECT_TRUE(placed.contains(QStringLiteral("!Tarvola之ANSYS命令流生成器")));
            EXPECT_EQ(placed.contains(QStringLiteral("SECREAD,MYSEC1,,,MESH")), sections);
            ExpectPlaneAnswer(p, loads, apdlbeam::ReadApdl3D(placed, kTorsion));
            if (p.coord != 0)
                continue;
            const QStringList plane = Stream(Draw(p, false), sections);
            ASSERT_TRUE(plane.contains(QStringLiteral("       !平面杆件结构静力分析")));
            ExpectPlaneStreamBeams(Structure(placed), Structure(plane), sections);
        }
}

// Without link objects the button writes the plane stream of the drawn
// portal with its drawn loads: read in the element's documented axes, the
// section model's hinges free the turn in the plane and its line load
// presses across the beam in the plane, so it solves as the plane model, as
// the axis model does.
TEST_F(AppfSpatialStreamTest, ButtonPlaneStreamOfTheHingedPortalSolvesAsThePlaneModel)
{
    PlaneSolution loads(false);
    for (bool sections : {false, true}) {
        SCOPED_TRACE(sections ? "section model" : "axis model");
        const TOLines ele = Draw(kPlacements[0], false);
        AppendOlinesToMylines(Force({0, 4}, 10, 0));
        AppendOlinesToMylines(Uniform({0, 4}, {6, 4}, 12));
        const QStringList plane = Stream(ele, sections);
        ASSERT_TRUE(plane.contains(QStringLiteral("       !平面杆件结构静力分析")))
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_EQ(plane.contains(QStringLiteral("SECREAD,MYSEC1,,,MESH")), sections);
        spaceframe::Model read = apdlbeam::ReadPlaneApdl3D(plane, kTorsion);
        // Drawn at the origin: moved to where the placed portal stands.
        for (spaceframe::Node& n : read.nodes)
            for (size_t c = 0; c < 3; ++c)
                n.at[c] += kOrigin[c];
        ExpectPlaneAnswer(kPlacements[0], loads, read);
    }
}
