#include "bars/MctBlocks.h"
#include "bars/MctSection.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineConstruct.h"
#include "objects/ObjectUtils.h"
#include "records/PropertyText.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"

#include "MctStreamReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using P = TUserDefPoint;

TLine Seg(P a, P b)
{
    TLine l;
    l.SetPoint(0, a);
    l.SetPoint(1, b);
    return l;
}

// A closed polygon through the points, counter-clockwise as given.
TOLines Polygon(std::initializer_list<P> pts, int tag1 = 0)
{
    TOLines o{TLine()};
    const QList<P> v(pts);
    for (qsizetype i = 0; i < v.size(); ++i) {
        TLine l = Seg(v[i], v[(i + 1) % v.size()]);
        l.tag1 = tag1;
        o.append(l);
    }
    return o;
}

TOLines Join(const TOLines& a, const TOLines& b)
{
    TOLines o = a;
    o.append(b.mid(1));
    return o;
}

const QStringList kRows821{QStringLiteral("0, 0, 0, 0 , 0,0"), QStringLiteral("0,0,0,0, 0, 0, 0, 0,  0,0"),
                           QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0")};
const QString kFlags = QStringLiteral("YES, 0, 0, YES, , YES, , YES, , 0.1, YES, , YES, , YES,");

// Area and centroidal second moments (Iy = ∫(y − yc)², Iz = ∫(x − xc)²) of
// an outline's closed loops, summed over the fans from the origin to every
// line: straight lines in closed form, arcs (centre po, radius |r|) by
// Simpson's rule over their angle. The largest loop of a part adds, the
// others take away; the parts of a composite outline add.
struct SectionMoments
{
    double A = 0, Iy = 0, Iz = 0;
};

SectionMoments ExactMoments(const TOLines& outline)
{
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0; // ∫dA, ∫x, ∫y, ∫y², ∫x²
    const TOLinesSet parts = outline.size() > 1 && GetLineValue(outline[1], QStringLiteral("COM=")) == 1
                                 ? SplitOlinesByTag1(outline)
                                 : TOLinesSet{TOLines(), outline};
    for (qsizetype p = 1; p < parts.size(); ++p) {
        const TOLinesSet loops = GetSectionLoopsOuterFirst(parts[p]);
        for (qsizetype i = 1; i < loops.size(); ++i) {
            double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0;
            const auto edge = [&](double x0, double y0, double x1, double y1) {
                const double c = x0 * y1 - x1 * y0;
                a += c / 2;
                sx += (x0 + x1) * c / 6;
                sy += (y0 + y1) * c / 6;
                ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
                iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;
            };
            for (qsizetype k = 1; k < loops[i].size(); ++k) {
                const TLine& l = loops[i][k];
                const P s = l.ExtractPoint(0), e = l.ExtractPoint(1);
                if (std::abs(l.r) < 1e-7) {
                    edge(s.X, s.Y, e.X, e.Y);
                    continue;
                }
                const double rho = std::abs(l.r), t0 = std::atan2(s.Y - l.po.Y, s.X - l.po.X);
                double sweep = std::atan2(e.Y - l.po.Y, e.X - l.po.X) - t0;
                // Counter-clockwise for r > 0, the whole turn for a circle.
                const bool circle = std::hypot(e.X - s.X, e.Y - s.Y) < 1e-9;
                if (l.r > 0)
                    sweep =
                        circle ? 2 * std::numbers::pi : std::fmod(sweep + 4 * std::numbers::pi, 2 * std::numbers::pi);
                else
                    sweep = circle ? -2 * std::numbers::pi
                                   : -std::fmod(-sweep + 4 * std::numbers::pi, 2 * std::numbers::pi);
                // The fan from the origin, as the straight lines have it:
                // ∫f dA = ∮f·(x dy − y dx)/(k + 2) for f of degree k.
                const int n = 4000;
                for (int j = 0; j <= n; ++j) {
                    const double w = (j == 0 || j == n ? 1 : j % 2 ? 4 : 2) * sweep / n / 3;
                    const double t = t0 + sweep * j / n;
                    const double x = l.po.X + rho * std::cos(t), y = l.po.Y + rho * std::sin(t);
                    const double dx = -rho * std::sin(t), dy = rho * std::cos(t);
                    const double f = w * (x * dy - y * dx);
                    a += f / 2;
                    sx += f * x / 3;
                    sy += f * y / 3;
                    ixx += f * y * y / 4;
                    iyy += f * x * x / 4;
                }
            }
            const double sign = (a < 0 ? -1 : 1) * (i == 1 ? 1 : -1);
            A += sign * a;
            Sx += sign * sx;
            Sy += sign * sy;
            Ixx += sign * ixx;
            Iyy += sign * iyy;
        }
    }
    const double xc = Sx / A, yc = Sy / A;
    return {A, Ixx - A * yc * yc, Iyy - A * xc * xc};
}

} // namespace

TEST(MctSection, RectangleAndHoleAreExactTexts)
{
    TMCTSection s(QStringLiteral("8.2.1"));
    s.CreateMCTOfSection(Polygon({{0, 0}, {0.4, 0}, {0.4, 0.6}, {0, 0.6}}));
    QStringList expected{QStringLiteral("*VERSION"), QStringLiteral("8.2.1"), QStringLiteral("*SECT-PSCVALUE "),
                         QStringLiteral("SECT=1,PSC,TarvolaSection, CC, 0, 0, 0, 0, 0, 0,YES,VALU")};
    expected << kRows821 << QStringLiteral("1, 1, 1, 1") << kFlags << QStringLiteral("OPOLY=0,0,0.4,0,0.4,0.6,0,0.6");
    EXPECT_EQ(s, expected);
    EXPECT_EQ(s.FSecCount, 1);

    // A hole is written the other way round, starting at its closing point.
    TMCTSection h(QStringLiteral("8.2.1"));
    TMCTSectionOffset o;
    o.Offset = TMCTSectionOffsetType::LB;
    o.iCENT = true;
    o.HUSER = 0.25;
    h.CreateMCTOfSection(7, QStringLiteral("箱"),
                         Join(Polygon({{0.1, 0.1}, {0.3, 0.1}, {0.3, 0.5}, {0.1, 0.5}}),
                              Polygon({{0, 0}, {0.4, 0}, {0.4, 0.6}, {0, 0.6}})),
                         o);
    ASSERT_EQ(h.size(), 11);
    EXPECT_EQ(h[3], QStringLiteral("SECT=7,PSC,箱,LB,1,0,0,0.25,0,0,YES,VALU"));
    EXPECT_EQ(h[9], QStringLiteral("OPOLY=0,0,0.4,0,0.4,0.6,0,0.6"));
    EXPECT_EQ(h[10], QStringLiteral("IPOLY=0.1,0.1,0.1,0.5,0.3,0.5,0.3,0.1"));
}

TEST(MctSection, EverySectionKindKeepsItsAreaAndSecondMoments)
{
    // Each section as the stream writes it, read back as polygons, against
    // the exact area and centroidal second moments of its drawn outline
    // (arcs integrated as arcs) and, where there is one, the closed form.
    const double pi = std::numbers::pi;
    const TOLines T = Polygon(
        {{-0.3, 0}, {0.3, 0}, {0.3, -0.15}, {0.05, -0.15}, {0.05, -0.7}, {-0.05, -0.7}, {-0.05, -0.15}, {-0.3, -0.15}});
    const struct
    {
        const char* kind;
        TOLines outline;
        SectionMoments closed; // A = 0 where there is no closed form
    } cases[] = {
        {"630 × 10 tube",
         CreateSteelTubeSecOlines(0.01, 0.63),
         {pi * (0.63 * 0.63 - 0.61 * 0.61) / 4, pi * (std::pow(0.63, 4) - std::pow(0.61, 4)) / 64,
          pi * (std::pow(0.63, 4) - std::pow(0.61, 4)) / 64}},
        {"solid circle",
         CreateCircleSecOlines(0.05),
         {pi * 0.05 * 0.05 / 4, pi * std::pow(0.05, 4) / 64, pi * std::pow(0.05, 4) / 64}},
        {"rectangle", CreateRectangleSecOlines(0.8, 0.4), {0.32, 0.4 * 0.512 / 12, 0.8 * 0.064 / 12}},
        {"box",
         CreateBoxOutlineOlines({0, 0}, 1.2, 0.9, 0.1, 0.15, 1),
         {1.2 * 0.9 - 1.0 * 0.6, (1.2 * 0.729 - 1.0 * 0.216) / 12, (0.9 * 1.728 - 0.6 * 1.0) / 12}},
        {"round-ended hollow pier", CreateBoxOutlineOlines({0, 0}, 2, 3, 0.3, 0, 0), {}},
        {"I beam", CreateSteelShapeSecOlines(sstIBeam, 10, 1, {0, 0}, 0), {}},
        {"channel", CreateSteelShapeSecOlines(sstChannel, 10, 1, {0, 0}, 0), {}},
        {"equal angle", CreateSteelShapeSecOlines(sstEqualAngle, 10, 1, {0, 0}, 0), {}},
        {"unequal angle", CreateSteelShapeSecOlines(sstUnequalAngleLongVertical, 5, 1, {0, 0}, 0), {}},
        {"H beam", CreateSteelShapeSecOlines(sstHBeam, 5, 1, {0, 0}, 0), {}},
        {"two channels with plates", CreateCombinedSteelSecOlines(2, 10, 2, 0.2, 0.01, 0.3, 0.01, 0.3, 0), {}},
        {"typed T polygon", T, {0.6 * 0.15 + 0.1 * 0.55, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_GT(c.outline.size(), 1);
        const SectionMoments exact = ExactMoments(c.outline);
        ASSERT_GT(exact.A, 0);
        if (c.closed.A > 0) {
            EXPECT_NEAR(exact.A / c.closed.A, 1, 1e-12);
            if (c.closed.Iy > 0) {
                EXPECT_NEAR(exact.Iy / c.closed.Iy, 1, 1e-12);
                EXPECT_NEAR(exact.Iz / c.closed.Iz, 1, 1e-12);
            }
        }
        TMCTSection s(QStringLiteral("8.2.1"));
        s.CreateMCTOfSection(4, c.outline);
        const mctread::Stream st = mctread::ReadMctStream(s);
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'\n').toStdString();
        const mctread::SectionValues v = st.sections.at(4);
        EXPECT_NEAR(v.A / exact.A, 1, 1e-6);
        EXPECT_NEAR(v.Iy / exact.Iy, 1, 1e-6);
        EXPECT_NEAR(v.Iz / exact.Iz, 1, 1e-6);
    }
}

TEST(MctSection, ArcsOfEveryTurnAndSideKeepTheirArea)
{
    // A unit square whose top edge ends in an arc of chord c and rise s
    // (bulging out, or cut in with s < 0), and the arc of a whole half turn:
    // the polygon keeps the area and moments; an outline that does not
    // close writes no polygon.
    for (const auto& [c, s] : {std::pair{0.003, 0.0001}, {0.1, 0.005}, {0.9, 0.3}, {0.9, -0.3}, {1.0, 0.5}}) {
        SCOPED_TRACE(s);
        const TOLines o{TLine(), Seg({0, 0}, {1, 0}), Seg({1, 0}, {1, 1}),
                        CreateArcByThreePoints({1, 1}, {1 - c / 2, 1 + s}, {1 - c, 1}), Seg({1 - c, 1}, {0, 0})};
        const SectionMoments exact = ExactMoments(o);
        TMCTSection t(QStringLiteral("8.2.1"));
        t.CreateMCTOfSection(1, o);
        const mctread::SectionValues v = mctread::ReadMctStream(t).sections.at(1);
        EXPECT_NEAR(v.A / exact.A, 1, 1e-9);
        EXPECT_NEAR(v.Iy / exact.Iy, 1, 1e-6);
        EXPECT_NEAR(v.Iz / exact.Iz, 1, 1e-6);
    }
    TMCTSection s(QStringLiteral("8.2.1"));
    s.CreateMCTOfSection(3, TOLines{TLine(), Seg({0, 0}, {1, 0}), Seg({1, 0}, {1, 1})});
    EXPECT_EQ(s.size(), 3 + 1 + 3 + 2);
    EXPECT_EQ(s[3], QStringLiteral("SECT=3,PSC,TarvolaSec3, CC, 0, 0, 0, 0, 0, 0,YES,VALU"));
}

TEST(MctSection, VersionsDecideTheRowsAndTheTaperedExtras)
{
    const TOLines a = Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const TOLines b = Polygon({{0, 0}, {1, 0}, {1, 2}, {0, 2}});

    TMCTSection v832(QStringLiteral("8.3.2"));
    v832.CreateMCTOfTaperedSection(1, QStringLiteral("T1"), a, b);
    EXPECT_EQ(v832.FSecCount, 3);
    QStringList expected{QStringLiteral("*VERSION"),
                         QStringLiteral("8.3.2"),
                         QStringLiteral("*SECT-PSCVALUE "),
                         QStringLiteral("SECT=1,TAPERED,T1, CT, 0, 0, 0, 0, 0, 0,0,0,YES,VALU,1,1"),
                         QStringLiteral("1, 1, 1,1, 1, 1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1, 1, 1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1,1, 1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1, 1, 1"),
                         QStringLiteral("1,1,1,1, 1, 1, 1, 1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1"),
                         kFlags.left(kFlags.size()) +
                             QStringLiteral(" , 0, 0, YES, , YES, , YES, , 0.1, YES, , YES, , YES,"),
                         QStringLiteral("OPOLY=YES,0,0,1,0,1,1,0,1"),
                         QStringLiteral("OPOLY=NO,0,0,1,0,1,2,0,2"),
                         QStringLiteral("SECT=1002,PSC,Left1,CT,0,0,0,0,0,0,YES,VALU"),
                         QStringLiteral("1, 1, 1, 1 , 1,1"),
                         QStringLiteral("1,1,1,1, 1, 1, 1, 1,  1,1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1"),
                         QStringLiteral("1, 1, 1, 1"),
                         kFlags,
                         QStringLiteral("OPOLY=0,0,1,0,1,1,0,1"),
                         QStringLiteral("SECT=1003,PSC,Right1,CT,0,0,0,0,0,0,YES,VALU"),
                         QStringLiteral("1, 1, 1, 1 , 1,1"),
                         QStringLiteral("1,1,1,1, 1, 1, 1, 1,  1,1"),
                         QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1"),
                         QStringLiteral("1, 1, 1, 1"),
                         kFlags,
                         QStringLiteral("OPOLY=0,0,1,0,1,2,0,2")};
    EXPECT_EQ(v832, expected);

    TMCTSection v90(QStringLiteral("9.0"));
    v90.CreateMCTOfTaperedSection(4, QStringLiteral("T4"), a, b);
    v90.CreateMCTOfSection(5, QStringLiteral("S5"), a);
    EXPECT_EQ(v90, (QStringList{QStringLiteral("*VERSION"), QStringLiteral("9.0"), QStringLiteral("*SECT-PSCVALUE "),
                                QStringLiteral("SECT=4,TAPERED,T4, CT, 0, 0, 0, 0, 0, 0,0,0,YES,VALU,1,1"),
                                QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1"), expected[11],
                                QStringLiteral("OPOLY=YES,0,0,1,0,1,1,0,1"), QStringLiteral("OPOLY=NO,0,0,1,0,1,2,0,2"),
                                QStringLiteral("SECT=5,PSC,S5, CC, 0, 0, 0, 0, 0, 0,YES,VALU"),
                                QStringLiteral("1, 1, 1, 1"), kFlags, QStringLiteral("OPOLY=0,0,1,0,1,1,0,1")}));
    EXPECT_EQ(v90.FSecCount, 2);
}

TEST(MctSection, EveryCompositePartIsAPartOfItsOwn)
{
    TOLines o{TLine()};
    for (int p = 1; p <= 4; ++p)
        o.append(Polygon({{double(p), 0}, {p + 0.5, 0}, {p + 0.5, 1}, {double(p), 1}}, p).mid(1));
    SetLineValue(o[1], QStringLiteral("COM="), 1);
    TMCTSection s(QStringLiteral("9.0"));
    s.CreateMCTOfSection(2, QStringLiteral("C"), o);
    QStringList expected{QStringLiteral("*VERSION"), QStringLiteral("9.0"), QStringLiteral("*SECT-PSCVALUE "),
                         QStringLiteral("SECT=   2, COMPOSITE-GEN,C, CC, 0, 0, 0, 0, 0, 0 ,YES, CP_G, YES, YES, 1")};
    for (int p = 1; p <= 4; ++p)
        expected << QStringLiteral("PART=%1").arg(p) << QStringLiteral("1, YES, YES, 206000, 0.3")
                 << QStringLiteral("OPOLY=%1,0,%2,0,%2,1,%1,1").arg(p).arg(p + 0.5);
    EXPECT_EQ(s, expected);

    TMCTSection v821(QStringLiteral("8.2.1"));
    v821.CreateMCTOfSection(2, QStringLiteral("C"), o);
    EXPECT_EQ(v821.size(), 4 + 4 * 9);
    EXPECT_EQ(v821[5], QStringLiteral("0, 0, 0, 0, 0, 0, 0"));
}

TEST(MctBlocks, ListsWriteTheirHeadersWithTheFirstEntry)
{
    TMCTManger m;
    EXPECT_TRUE(m.GetMCT().isEmpty());

    EXPECT_EQ(m.AddMaterial(QStringLiteral("A"), 0, 0, 0), 1);
    EXPECT_EQ(m.AddMaterial(QStringLiteral("B"), 5e-8, 4e-8, 0), 1); // the sum of differences is below 1e-7
    EXPECT_EQ(m.AddMaterial(QStringLiteral("钢材"), 2.06e8, 78.5, 0.3), 2);
    EXPECT_EQ(m.AddMaterial(QStringLiteral("other name"), 2.06e8, 78.5, 0.3), 2);
    EXPECT_EQ(
        m.FMaterialList,
        (QStringList{QStringLiteral("*MATERIAL"), QStringLiteral("1, USER ,A, 0, 0, , C, NO,0, 2,0,0, 1.0000e-005,0,0"),
                     QStringLiteral("2, USER ,钢材, 0, 0, , C, NO,0, 2,206000000,0.3, 1.0000e-005,78.5,0")}));

    EXPECT_EQ(m.FPointList.AppendPoint(TUserDefPoint{1.5, 2}), 1);
    EXPECT_EQ(m.FPointList.AppendPoint(TUserDefPoint3D{0, 0, -3}), 2);
    EXPECT_EQ(m.FElasticLink.AppendElasticLink(3, 14), 0);
    EXPECT_EQ(m.FElasticLink[1], QStringLiteral("1,3,14,RIGID,     0, NO, 0.5, 0.5,"));
    EXPECT_EQ(m.FBeamList.AppendBeamElement(12, 1, 2, 3, 4), 0);
    EXPECT_EQ(m.FBeamList,
              (QStringList{QStringLiteral("*ELEMENT    ; Elements "), QStringLiteral("12,BEAM,1,2,3,4,0")}));

    // Numbered nodes: text order behind the header, repeated lines dropped.
    TMCTPointList sorted;
    sorted.AppendPoint(TUserDefPoint3D{1, 0, 0}, 2);
    sorted.AppendPoint(TUserDefPoint3D{0, 0, 0}, 10);
    sorted.AppendPoint(TUserDefPoint3D{1, 0, 0}, 2);
    sorted.AppendPoint(TUserDefPoint3D{0.5, 0, 0}, 1);
    EXPECT_EQ(sorted, (QStringList{QStringLiteral("*NODE  "), QStringLiteral("1,0.5,0,0"), QStringLiteral("10,0,0,0"),
                                   QStringLiteral("2,1,0,0")}));

    EXPECT_EQ(m.GetMCT(), m.FMaterialList + m.FPointList + m.FBeamList);
}

TEST(MctBlocks, LoadListsWriteCommandsAndTypedLoads)
{
    TMCTFBeamLoadList b;
    for (double typ : {0.0, 7.0, 1.5})
        EXPECT_EQ(b.AppendBeamLoad(1, 2, typ, 3, 0), 0);
    EXPECT_TRUE(b.isEmpty());
    b.AppendBasicLoadInformation();
    b.AppendBeamLoad(0, 0, 0, 0, 100);
    EXPECT_EQ(b.AppendBeamLoad(2.5, 3, 4, 17, 0), 11);
    b.AppendBeamLoad(2.5, 3, 5, 17, 0);
    b.AppendBeamLoad(0, 0, 0, 0, 1000);
    EXPECT_EQ(b.mid(8, 4),
              (QStringList{
                  QStringLiteral("*USE-STLD,梁单元分布或均布荷载"), QStringLiteral("*BEAMLOAD    ; Element Beam Loads"),
                  QStringLiteral("17, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0,-2.5, 1,-3, 0, 0, 0, 0,"),
                  QStringLiteral("17, BEAM   , UNILOAD, GX, NO , NO, aDir[1], , , , 0,2.5, 1,3, 0, 0, 0, 0,")}));
    EXPECT_EQ(b.last(), QStringLiteral("*ENDDATA"));
    EXPECT_EQ(b.size(), 16);

    TMCTFJointLoadList j;
    j.AppendJointLoad(0, 0, 0, 0, 0, 0, 0, 100);
    EXPECT_EQ(j.AppendJointLoad(0, 0, -12.5, 0, 0, 0, 40, 0), 3);
    EXPECT_EQ(j[2], QStringLiteral("40,0,0,-12.5,0,0,0,"));
}

TEST(MctBlocks, PoissonRatioOfSteelIsPointThree)
{
    EXPECT_EQ(MctPoissonRatio(2.06e8), 0.3);
    EXPECT_EQ(MctPoissonRatio(3.45e7), 0.2);
    EXPECT_EQ(MctPoissonRatio(1e7, 0, QStringLiteral("钢材")), 0.3);
    EXPECT_EQ(MctPoissonRatio(3.45e7, 0.167), 0.167);
}
