// The Midas 3D streams of the support templates, made as a user makes them
// (the template of command 75, a double click on its mode object, the 3D
// button of the mode's page), read back and solved as written: each stands
// in every direction, its supports carry every load of the stream, and the
// steel-pipe columns drawn pin-ended turn freely at their heads in the plane
// they are drawn in; the brackets' main structure bends as the plane model
// of the same template does.
#include "DispatchedFormFixture.h"
#include "MctStreamReader.h"
#include "modes/JiSuanMoShiFrm.h"
#include "supports/BridgeTemStrctureFm.h"

#include "analysis/FrameAnalysis.h"
#include "bars/StreamText.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using spaceframe::Vec3;

class SupportTemplateStreams : public DispatchedFormTest<TJiSuanMoShi_Frm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        old = SetStreamTextSink([this](const QStringList& lines, bool) { streamed = lines; });
    }
    void TearDown() override
    {
        SetStreamTextSink(old);
        UnregisterUIRibbonCommandManger();
        DispatchedFormTest::TearDown();
    }
    // The template of `button` on a new page, then button `tag` of the mode
    // form's page `page`; the stream it wrote.
    QStringList Stream(QPushButton* TJiSuanMoShi_Frm::*button, int page, int tag)
    {
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TJiSuanMoShi_Frm&>(dlg);
            (fm.*button)->click();
            return fm.result();
        };
        ExecuteRibbonCommand(75);
        streamed.clear();
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TBridgeTemStrctureFm&>(dlg);
            fm.PageControl1->setCurrentIndex(page);
            fm.CalcButton(page, tag)->click();
            return fm.result();
        };
        TOLines mode = PageObjectOfKind(kBridgeTemStructureCalcKind);
        EXPECT_GT(mode.size(), 1);
        if (mode.size() > 1)
            ActiveOlinesForm(mode);
        return streamed;
    }

    // The template of `button` on a new page, then button `tag` of the mode
    // form's page `page`: the models it put on the page (the mode object left out).
    TOLinesSet PlaneModels(QPushButton* TJiSuanMoShi_Frm::*button, int page, int tag)
    {
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TJiSuanMoShi_Frm&>(dlg);
            (fm.*button)->click();
            return fm.result();
        };
        ExecuteRibbonCommand(75);
        // The mode object is put back after the models.
        const qsizetype kept = GetMylinesOlinesSet().size() - 1;
        drive = [&](QDialog& dlg) {
            auto& fm = dynamic_cast<TBridgeTemStrctureFm&>(dlg);
            fm.PageControl1->setCurrentIndex(page);
            fm.CalcButton(page, tag)->click();
            return fm.result();
        };
        TOLines mode = PageObjectOfKind(kBridgeTemStructureCalcKind);
        if (mode.size() > 1)
            ActiveOlinesForm(mode);
        TOLinesSet models{TOLines()};
        const TOLinesSet all = GetMylinesOlinesSet();
        for (qsizetype k = kept; k < all.size(); ++k)
            if (all[k].size() > 1 && all[k][1].LineGroupUseType != kBridgeTemStructureCalcKind)
                models.append(all[k]);
        return models;
    }

    QStringList streamed;
    TStreamTextSink old;
};

// Feature lines of the page with the code.
int FeatureLines(int code)
{
    int n = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        n += o.size() > 1 && o[1].LineGroupUseType == kTempStructureFeatureKind &&
             GetLineValue(o[1], QStringLiteral("TZX=")) == code;
    return n;
}

// The middle x of the page's big cross-beam sections.
QList<double> BigSectionsX()
{
    QList<double> x;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kSteelSectionKind &&
            GetLineValue(o[1], QStringLiteral("XgSecType=")) == 2) {
            const TOlinesLimit l = GetOlinesLimit(o);
            x << (l.MinX + l.MaxX) / 2;
        }
    return x;
}

// Every load of the stream, self weight included, summed as a force.
Vec3 LoadTotal(const spaceframe::Model& m)
{
    Vec3 t{0, 0, 0};
    const auto add = [&t](const Vec3& v, double s) {
        for (int k = 0; k < 3; ++k)
            t[k] += v[k] * s;
    };
    for (const spaceframe::NodalLoad& l : m.nodalLoads)
        add({l.f[0], l.f[1], l.f[2]}, 1);
    for (const spaceframe::Element& e : m.elements)
        add(m.gravity, e.density * e.A * spaceframe::Norm(spaceframe::Sub(m.nodes[e.j].at, m.nodes[e.i].at)));
    for (const spaceframe::ElementLoad& l : m.elementLoads) {
        EXPECT_EQ(l.kind, spaceframe::ElementLoad::Distributed);
        EXPECT_FALSE(l.local);
        add(l.dir, (l.q1 + l.q2) / 2 * (l.s2 - l.s1));
    }
    return t;
}

bool Vertical(const spaceframe::Model& m, const spaceframe::Element& e)
{
    const Vec3 a = m.nodes[e.i].at, b = m.nodes[e.j].at;
    return std::abs(a[0] - b[0]) < 1e-9 && std::abs(a[1] - b[1]) < 1e-9;
}

} // namespace

TEST_F(SupportTemplateStreams, EveryModeStandsOnItsSupportsAndCarriesItsLoads)
{
    struct Case
    {
        QPushButton* TJiSuanMoShi_Frm::*button;
        int page, tag;
        bool columns; // on big cross beams over steel-pipe columns, else on the brackets' rests
        const char* name;
    };
    const Case cases[] = {
        {&TJiSuanMoShi_Frm::Button9, 0, 9, true, "梁柱式满堂支架"},
        {&TJiSuanMoShi_Frm::Button10, 0, 9, true, "梁柱式无满堂支架"},
        {&TJiSuanMoShi_Frm::Button5, 1, 8, false, "三角托架满堂"},
        {&TJiSuanMoShi_Frm::Button12, 1, 8, false, "三角托架无满堂"},
        {&TJiSuanMoShi_Frm::Button1, 2, 10, false, "楔形三角托架"},
        {&TJiSuanMoShi_Frm::Button1, 3, 13, true, "带楔块的梁柱式支架"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList text = Stream(c.button, c.page, c.tag);
        EXPECT_FALSE(text.isEmpty()) << MessageRecorder::current()->lastText().toStdString();
        const mctread::Stream st = mctread::ReadMctStream(text);
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
        const spaceframe::Model& m = st.model;

        // As written, with nothing added: it solves, and stands under any
        // load, sideways too.
        const spaceframe::Result r = spaceframe::Solve(m);
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(spaceframe::IsStable(m));
        if (!r.ok)
            continue;

        // The supports carry the stream's loads, the girder's and the
        // members' own weight.
        const Vec3 load = LoadTotal(m);
        Vec3 carried{0, 0, 0};
        for (size_t n = 0; n < m.nodes.size(); ++n)
            for (int k = 0; k < 3; ++k)
                carried[k] += r.reaction[n][k];
        EXPECT_LT(load[2], -1000);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(carried[k], -load[k], 1e-6 * std::abs(load[2])) << "axis " << k;

        QList<int> held;
        for (int n = 0; n < int(m.nodes.size()); ++n)
            if (std::any_of(m.nodes[n].held.begin(), m.nodes[n].held.end(), [](bool h) { return h; }))
                held << n;
        const QList<double> bigX = BigSectionsX();
        ASSERT_FALSE(bigX.isEmpty());
        if (!c.columns) {
            // The main structure's copies (one per code-2 line) rest where
            // the big sections meet them.
            QSet<double> copies;
            for (int n : held) {
                const Vec3 p = m.nodes[n].at;
                copies << p[1];
                EXPECT_TRUE(std::any_of(bigX.begin(), bigX.end(), [&](double x) { return std::abs(x - p[0]) < 1e-9; }))
                    << p[0];
                EXPECT_TRUE(m.nodes[n].held[2]);
            }
            EXPECT_EQ(copies.size(), FeatureLines(2));
            EXPECT_EQ(held.size(), bigX.size() * FeatureLines(2));
            continue;
        }

        // Columns (one per code-4 line under each big cross beam) stand on
        // fixed feet, the lowest nodes; drawn pin-ended, each turns freely
        // at its head in the cross section it is drawn in (about X), which
        // the stream says.
        double lowest = 1e300;
        for (const spaceframe::Node& n : m.nodes)
            lowest = std::min(lowest, n.at[2]);
        for (int n : held) {
            EXPECT_NEAR(m.nodes[n].at[2], lowest, 1e-9);
            EXPECT_EQ(m.nodes[n].held, (std::array<bool, 6>{true, true, true, true, true, true}));
        }
        EXPECT_EQ(held.size(), bigX.size() * FeatureLines(4));
        EXPECT_TRUE(text.contains(QStringLiteral("; 钢管立柱两端铰接时大横梁可侧向移动，柱脚按固结写出，只释放柱顶")));
        int columns = 0;
        double footMoment = 0;
        for (size_t e = 0; e < m.elements.size(); ++e) {
            const spaceframe::Element& el = m.elements[e];
            const bool footI = held.contains(el.i), footJ = held.contains(el.j);
            if (!footI && !footJ)
                continue;
            ASSERT_TRUE(Vertical(m, el));
            ++columns;
            const std::array<Vec3, 3> ax = spaceframe::LocalAxes(m, el);
            // The end moment about global X: local My, Mz turned to global.
            const auto aboutX = [&](int end) {
                const std::array<double, 12>& f = r.end[e];
                return f[6 * end + 3] * ax[0][0] + f[6 * end + 4] * ax[1][0] + f[6 * end + 5] * ax[2][0];
            };
            const int head = footI ? 1 : 0;
            EXPECT_NEAR(aboutX(head), 0, 1e-6 * std::abs(load[2])) << "column " << e;
            footMoment = std::max(footMoment, std::abs(aboutX(1 - head)));
        }
        EXPECT_EQ(columns, held.size());
        // The feet keep their moment.
        EXPECT_GT(footMoment, 1e-3);
    }
}

// The brackets' main structure, a beam on two rests carrying the small cross
// beams, bends in the stream as the plane main-structure model of the same
// template (承重结构模型, solved by the program) does. The copies side by
// side are alike and simply supported, so their deflections add up to that
// of one copy under all their loads; per load carried and times the modulus
// that is the plane model's deflection per load carried times its modulus.
// The deflections are metres because the template's I36a spans 23 m
// between the rests: the plane model shows them too.
TEST_F(SupportTemplateStreams, BracketCopiesDeflectAsThePlaneMainStructureModel)
{
    const struct
    {
        QPushButton* TJiSuanMoShi_Frm::*button;
        const char* name;
    } cases[] = {{&TJiSuanMoShi_Frm::Button5, "三角托架满堂"}, {&TJiSuanMoShi_Frm::Button12, "三角托架无满堂"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The plane model: its largest deflection (mm), its supports' load, its modulus.
        const TOLinesSet solved = CalculateFrameModel(PlaneModels(c.button, 1, 2));
        double planeDeflection = 0, planeModulus = 0;
        for (const TOLines& o : solved)
            if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind)
                for (qsizetype k = 1; k < o.size(); ++k) {
                    planeModulus = GetLineValue(o[k], QStringLiteral("em="));
                    for (const char* d : {"d2=", "d5="})
                        planeDeflection =
                            std::max(planeDeflection, std::abs(GetLineValue(o[k], QString::fromLatin1(d))) / 1000);
                }
        double planeLoad = 0;
        const TOLines reactions = GetVerticalReactionOlines(solved, 0.1);
        for (qsizetype k = 1; k < reactions.size(); ++k)
            planeLoad += GetLineValue(reactions[k], QStringLiteral("p="));
        ASSERT_GT(planeLoad, 1000);
        ASSERT_GT(planeModulus, 0);

        // The stream: every copy's largest deflection along its own line
        // (the nodes at the height and y of its rests), the load its rests carry.
        const mctread::Stream st = mctread::ReadMctStream(Stream(c.button, 1, 8));
        const spaceframe::Model& m = st.model;
        const spaceframe::Result r = spaceframe::Solve(m);
        ASSERT_TRUE(r.ok);
        std::map<std::pair<double, double>, double> copies; // (y, z) of the rests → largest |uz|
        double load = 0;
        for (size_t n = 0; n < m.nodes.size(); ++n)
            if (m.nodes[n].held[2]) {
                copies[{m.nodes[n].at[1], m.nodes[n].at[2]}] = 0;
                load += r.reaction[n][2];
            }
        for (auto& [yz, most] : copies)
            for (size_t n = 0; n < m.nodes.size(); ++n)
                if (std::abs(m.nodes[n].at[1] - yz.first) < 1e-9 && std::abs(m.nodes[n].at[2] - yz.second) < 1e-9)
                    most = std::max(most, std::abs(r.u[n][2]));
        double together = 0;
        for (const auto& [yz, most] : copies)
            together += most;
        const double modulus = m.elements.front().E;
        EXPECT_EQ(int(copies.size()), FeatureLines(2));
        // The same steel within the 3 % between 2.06e8 and 2.0e8 kN/m².
        EXPECT_NEAR(modulus / planeModulus, 1, 0.035);
        // The load's layout along the copies differs a little (self weight,
        // the small cross beams' own share): well within 1 %.
        EXPECT_NEAR(together * modulus / load, planeDeflection * planeModulus / planeLoad,
                    0.01 * planeDeflection * planeModulus / planeLoad);
        EXPECT_GT(planeDeflection, 1);
    }
}
