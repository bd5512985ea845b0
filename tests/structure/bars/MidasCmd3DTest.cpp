// The falsework stream in space: main structure copies, small and big cross
// beams and wedge rows numbered one after another, tied by rigid links.
#include "bars/MidasCmd3D.h"
#include "bars/StreamText.h"

#include "FrameFixture.h"
#include "ThrownMessage.h"
#include "frames/BoundFrames.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <QHash>
#include <QSet>
#include "BarsTestSupport.h"

#include <gtest/gtest.h>

using namespace frametest;
using namespace barstest;

namespace {

// Element object of the lines, numbered in order, joints as given.
TOLines Elements(std::initializer_list<std::tuple<P, P, int, int>> lines, double w = 0.1, double h = 0.2)
{
    TOLines o{TLine()};
    int k = 0;
    for (const auto& [a, b, i, j] : lines)
        o.append(Ele(++k, i, a, j, b));
    SetSecPropertyToEleOlines(CreateRectangleSecOlines(h, w), o);
    return o;
}

TLine Vertical(double x) { return Line({x, -1}, {x, 3}, 0); }

TOLines JointLoads(std::initializer_list<std::pair<P, int>> at, double p)
{
    TOLines o{TLine()};
    for (const auto& [pt, jdh] : at) {
        TLine l = Line({pt.X, pt.Y + 1}, pt, kJointLoadKind);
        SetLineValue(l, QStringLiteral("JDH="), jdh);
        SetLineValue(l, QStringLiteral("p="), p);
        o.append(l);
    }
    return o;
}

// A cross-beam model drawn transversely at height y: three elements over
// the two copies at Y 0 and 2, supports (or loads) at both.
TOLinesSet CrossBeamModel(double y, bool supports, double qq = 0)
{
    TOLines e = Elements({{{-0.5, y}, {0, y}, 1, 2}, {{0, y}, {2, y}, 2, 3}, {{2, y}, {2.5, y}, 3, 4}});
    SetLineValue(e[2], QStringLiteral("QQ="), qq);
    SetLineValue(e[1], QStringLiteral("NeCount="), 1);
    TOLinesSet set{TOLines(), e, JointLoads({{{0, y}, 2}, {{2, y}, 3}}, 10)};
    if (supports)
        set.append(Obj({Support({0, y}, 2), Support({2, y}, 2)}));
    return set;
}

struct Parsed
{
    QHash<int, TUserDefPoint3D> nodes;
    int duplicateNodes = 0;
    QList<std::array<int, 3>> elements; // number, i, j
    QList<std::pair<int, int>> links;
};

QStringList Block(const QStringList& t, const QString& header)
{
    QStringList out;
    qsizetype at = t.indexOf(header);
    if (at < 0)
        return out;
    for (++at; at < t.size() && !t[at].startsWith(u'*') && !t[at].trimmed().isEmpty(); ++at)
        out << t[at];
    return out;
}

Parsed Parse(const QStringList& t)
{
    Parsed p;
    for (const QString& l : Block(t, QStringLiteral("*NODE  "))) {
        const QStringList f = l.split(u',');
        const int id = f[0].toInt();
        p.duplicateNodes += p.nodes.contains(id);
        p.nodes.insert(id, {f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
    }
    for (const QString& l : Block(t, QStringLiteral("*ELEMENT    ; Elements "))) {
        const QStringList f = l.split(u',');
        p.elements.append({f[0].toInt(), f[4].toInt(), f[5].toInt()});
    }
    for (const QString& l : Block(t, QStringLiteral("*ELASTICLINK    ; 弹性连接 "))) {
        const QStringList f = l.split(u',');
        p.links.append({f[1].toInt(), f[2].toInt()});
    }
    return p;
}

void ExpectSound(const Parsed& p, int links)
{
    EXPECT_EQ(p.duplicateNodes, 0);
    QSet<int> numbers;
    for (const auto& e : p.elements) {
        EXPECT_FALSE(numbers.contains(e[0])) << "element " << e[0];
        numbers.insert(e[0]);
        EXPECT_TRUE(p.nodes.contains(e[1]) && p.nodes.contains(e[2])) << "element " << e[0];
    }
    EXPECT_EQ(p.links.size(), links);
    for (const auto& [a, b] : p.links) {
        ASSERT_TRUE(p.nodes.contains(a) && p.nodes.contains(b)) << a << "-" << b;
        const TUserDefPoint3D &u = p.nodes[a], &v = p.nodes[b];
        EXPECT_NEAR(u.X, v.X, 1e-6) << a << "-" << b;
        EXPECT_NEAR(u.Y, v.Y, 1e-6) << a << "-" << b;
        EXPECT_GT(std::abs(u.Z - v.Z), 0.01) << a << "-" << b;
    }
}

class Falsework : public ::testing::Test
{
protected:
    void SetUp() override
    {
        old = SetStreamTextSink([this](const QStringList& lines, bool c) {
            shown = lines;
            copied = c;
        });
        // Main truss in elevation: two chords and two posts.
        w.FMainEleOlines =
            Elements({{{0, 1}, {6, 1}, 1, 2}, {{0, 0}, {6, 0}, 3, 4}, {{0, 0}, {0, 1}, 3, 1}, {{6, 0}, {6, 1}, 4, 2}});
        w.FMainEleVerOlines = Obj({Vertical(0), Vertical(2)});
        w.FSmallXgSecOlinesSet = {TOLines(), CreateRectOlines({4.45, 1.1}, 0.1, 0.1),
                                  CreateRectOlines({1.45, 1.1}, 0.1, 0.1)};
        w.FSmallHorBeamOlinesSetSet = {TOLinesSet(), CrossBeamModel(5, true, 2), CrossBeamModel(5, true)};
        w.FBigXgSecOlinesSet = {TOLines(), CreateRectOlines({2.9, -0.3}, 0.2, 0.2)};
        TOLinesSet big = CrossBeamModel(8, false);
        big[1] = Elements({{{-0.5, 8}, {0, 8}, 1, 2}, {{0, 8}, {2, 8}, 2, 3}, {{2, 8}, {2.5, 8}, 3, 4}}, 0.2, 0.3);
        w.FBigHorBeamOlinesSetSet = {TOLinesSet(), big};
    }
    void TearDown() override { SetStreamTextSink(old); }

    TMidasCommandFlow3D w;
    QStringList shown;
    bool copied = false;
    TStreamTextSink old;
};

} // namespace

TEST_F(Falsework, BeamColumnSupportNumbersEveryMemberApartAndLinksVertically)
{
    w.FCalculationModel = 1;
    const QStringList t = w.ExtractMidasCommandFlowDataFor3DStructure();
    EXPECT_EQ(shown, t);
    EXPECT_TRUE(copied);
    // Main: split at both small beams and at the big beam: 7 elements, 6 joints, two copies.
    EXPECT_EQ(w.FOneMainEleJointCount, 7);
    EXPECT_EQ(w.FMainEleNeCount, 2 * 7);
    const Parsed p = Parse(t);
    ExpectSound(p, 2 * 2 + 2);
    EXPECT_EQ(p.elements.size(), 14 + 2 * 3 + 3);
    EXPECT_TRUE(t.contains(QStringLiteral("1, USER ,钢材, 0, 0, , C, NO,0, 2,206000000,0.3, 1.0000e-005,78.5,0")));
    // The loaded small cross beam (placed first, at X 1.5): its middle element 14 + 2.
    EXPECT_TRUE(
        t.contains(QStringLiteral("16, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0,-2, 1,-2, 0, 0, 0, 0,")));
    EXPECT_EQ(Block(t, QStringLiteral("*CONLOAD    ; Nodal Loads ")).size(), 4);
    EXPECT_EQ(t.filter(QStringLiteral("SECT=")).size(), 2);
    EXPECT_EQ(t.last(), QStringLiteral("*ENDDATA"));
}

TEST_F(Falsework, WedgeRowsSitOnTheSmallBeamsAndNumbersStayApart)
{
    w.FCalculationModel = 4;
    w.FWedgeEleOlines = Elements({{{1.5, 10}, {3, 10.5}, 1, 2}, {{3, 10.5}, {4.5, 10}, 2, 3}});
    w.FWedgeEleVerOlines = Obj({Vertical(0), Vertical(2)});
    w.FWedgeEleOlinesSetSet = {TOLinesSet(), TOLinesSet{TOLines(), w.FWedgeEleOlines},
                               TOLinesSet{TOLines(), w.FWedgeEleOlines}};
    const QStringList t = w.ExtractMidasCommandFlowDataFor3DStructureWhenWedgeEleOlinesExist();
    EXPECT_FALSE(copied);
    const Parsed p = Parse(t);
    // Small to main 4, wedges to small 2 beams × 2 rows, big to main 2.
    ExpectSound(p, 4 + 4 + 2);
    EXPECT_EQ(p.elements.size(), 14 + 6 + 4 + 3);
    // No joint loads with wedges: the combination follows the nodal-load header.
    const qsizetype at = t.indexOf(QStringLiteral("*CONLOAD    ; Nodal Loads "));
    EXPECT_EQ(t[at + 1], QStringLiteral("*LOADCOMB    ; Combinations"));
}

TEST_F(Falsework, MissingMembersStopTheStream)
{
    w.FCalculationModel = 3;
    EXPECT_THROW(
        {
            try {
                w.ExtractMidasCommandFlowDataFor3DStructureWhenWedgeEleOlinesExist();
            } catch (const TarvolaError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("没有楔块有限元对象,操作失败"));
                throw;
            }
        },
        TarvolaError);
    w.FCalculationModel = 1;
    w.FBigXgSecOlinesSet = {TOLines()};
    try {
        w.ExtractMidasCommandFlowDataFor3DStructure();
        ADD_FAILURE() << "no failure";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("没有大横梁型钢截面，操作失败"));
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Falsework, BigCrossBeamArrowWithoutItsJointIsRefused)
{
    w.FCalculationModel = 1;
    SetLineValue(w.FBigHorBeamOlinesSetSet[1][2][2], QStringLiteral("JDH="), 0);
    EXPECT_EQ(ThrownMessage([&] { w.ExtractMidasCommandFlowDataFor3DStructure(); }),
              QStringLiteral("处理大横梁与主梁弹性刚接约束出问题，节点号为0"));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Falsework, TriangleBracketHasNoBigBeamsAndNeedsNoBigBeamSection)
{
    w.FCalculationModel = 2;
    w.FBigXgSecOlinesSet = {TOLines()};
    const QStringList t = w.ExtractMidasCommandFlowDataFor3DStructure();
    EXPECT_EQ(shown, t);
    EXPECT_TRUE(copied);
    // The main structure split at the two small beams only; the small beams
    // tied to it, nothing below its bottom chord.
    const Parsed p = Parse(t);
    ExpectSound(p, 2 * 2);
    EXPECT_EQ(p.elements.size(), w.FMainEleNeCount + 2 * 3);
    for (const auto& [a, b] : p.links)
        EXPECT_GT(std::max(p.nodes[a].Z, p.nodes[b].Z), 0.5);
    EXPECT_EQ(t.filter(QStringLiteral("SECT=")).size(), 2);
    EXPECT_EQ(t.last(), QStringLiteral("*ENDDATA"));
}
