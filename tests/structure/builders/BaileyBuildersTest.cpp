// Bailey girder models: geometry, member keys, pins between panels,
// reinforced chords and top-chord joint loads; a two-panel girder solved by
// the analysis driver against an independent frame model of the same truss
// assembled here; the military-beam member templates.
#include "FrameFixture.h"

#include "builders/BaileyBuilders.h"
#include "analysis/FrameAnalysis.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"

#include <Eigen/Dense>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine BeamLine(int panels, int two, int up, int down, double q)
{
    TLine l = Line({0, 0}, {10, 0}, 0);
    SetLineValue(l, QStringLiteral("BlpCount="), panels);
    SetLineValue(l, QStringLiteral("Two="), two);
    SetLineValue(l, QStringLiteral("UP="), up);
    SetLineValue(l, QStringLiteral("DOWN="), down);
    SetLineValue(l, QStringLiteral("q="), q);
    return l;
}

bool Horizontal(const TLine& l) { return std::abs(GetLineStartPoint(l).Y - GetLineEndPoint(l).Y) < 1e-6; }

// Chord stubs (0.1 long) at height y, by their start X.
std::map<double, int> StubCodes(const TOLines& ele, double y)
{
    std::map<double, int> codes;
    for (qsizetype i = 1; i < ele.size(); ++i) {
        const TLine& l = ele[i];
        if (std::abs(GetLineLength(l) - 0.1) < 1e-6 && std::abs(GetLineStartPoint(l).Y - y) < 1e-6)
            codes[std::round(GetLineStartPoint(l).X * 10) / 10] = int(Key(l, "!="));
    }
    return codes;
}

// Plane frame of the element lines with end releases ("!=" 3/4 pinned i end,
// 5/6 pinned j end), pinned at `pin`, on a roller at `roller`, loaded by the
// downward joint loads of the load object; the vertical displacement (m) at p.
double IndependentDeflection(const TOLines& ele, const TOLines& loads, P pin, P roller, P at)
{
    QList<P> nodes;
    auto node = [&](P p) {
        for (qsizetype i = 0; i < nodes.size(); ++i)
            if (std::hypot(nodes[i].X - p.X, nodes[i].Y - p.Y) < 1e-4)
                return int(i);
        nodes.append(p);
        return int(nodes.size() - 1);
    };
    struct E
    {
        int i, j;
        Eigen::Matrix<double, 6, 6> k;
    };
    QList<E> elems;
    for (qsizetype n = 1; n < ele.size(); ++n) {
        const TLine& l = ele[n];
        const P a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        const double L = std::hypot(b.X - a.X, b.Y - a.Y), c = (b.X - a.X) / L, s = (b.Y - a.Y) / L;
        const double EE = Key(l, "em=");
        const double A = (Key(l, "a=") + (Key(l, "a1=") != 0 ? Key(l, "a1=") : Key(l, "a="))) / 2;
        const double I = (Key(l, "iy=") + (Key(l, "iy1=") != 0 ? Key(l, "iy1=") : Key(l, "iy="))) / 2;
        const int code = int(Key(l, "!="));
        Eigen::Matrix<double, 6, 6> k = Eigen::Matrix<double, 6, 6>::Zero();
        const double ea = EE * A / L, ei = EE * I;
        k(0, 0) = k(3, 3) = ea;
        k(0, 3) = k(3, 0) = -ea;
        const double a12 = 12 * ei / (L * L * L), a6 = 6 * ei / (L * L), a4 = 4 * ei / L, a2 = 2 * ei / L;
        const double m[4][4] = {{a12, a6, -a12, a6}, {a6, a4, -a6, a2}, {-a12, -a6, a12, -a6}, {a6, a2, -a6, a4}};
        const int d[4] = {1, 2, 4, 5};
        for (int r = 0; r < 4; ++r)
            for (int q = 0; q < 4; ++q)
                k(d[r], d[q]) = m[r][q];
        // A pinned end: its rotation condensed out.
        for (int r : {(code == 3 || code == 4) ? 2 : -1, (code == 5 || code == 6) ? 5 : -1}) {
            if (r < 0 || k(r, r) == 0)
                continue;
            const Eigen::Matrix<double, 6, 1> col = k.col(r);
            k -= col * col.transpose() / k(r, r);
            k.row(r).setZero();
            k.col(r).setZero();
        }
        Eigen::Matrix<double, 6, 6> t = Eigen::Matrix<double, 6, 6>::Zero();
        for (int e = 0; e < 2; ++e) {
            t(3 * e, 3 * e) = c;
            t(3 * e, 3 * e + 1) = s;
            t(3 * e + 1, 3 * e) = -s;
            t(3 * e + 1, 3 * e + 1) = c;
            t(3 * e + 2, 3 * e + 2) = 1;
        }
        elems.append({node(a), node(b), t.transpose() * k * t});
    }
    const int n = int(nodes.size()) * 3;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n);
    for (const E& e : elems) {
        const int map[6] = {3 * e.i, 3 * e.i + 1, 3 * e.i + 2, 3 * e.j, 3 * e.j + 1, 3 * e.j + 2};
        for (int r = 0; r < 6; ++r)
            for (int q = 0; q < 6; ++q)
                K(map[r], map[q]) += e.k(r, q);
    }
    Eigen::VectorXd F = Eigen::VectorXd::Zero(n);
    for (qsizetype i = 1; i < loads.size(); ++i)
        F(3 * node(GetLineEndPoint(loads[i])) + 1) -= Key(loads[i], "p=");
    QList<int> fixed = {3 * node(pin), 3 * node(pin) + 1, 3 * node(roller) + 1};
    for (int d = 2; d < n; d += 3)
        if (std::abs(K(d, d)) < 1e-9) // a joint where every end is pinned
            fixed.append(d);
    for (int d : fixed) {
        K.row(d).setZero();
        K.col(d).setZero();
        K(d, d) = 1;
        F(d) = 0;
    }
    const Eigen::VectorXd u = K.ldlt().solve(F);
    return u(3 * node(at) + 1);
}

} // namespace

TEST(BaileyBuilders, SinglePanelMembersKeysAndJointLoads)
{
    const TOLinesSet set = CreateBeiLeiBeamModelOlinesSet({0, 0}, BeamLine(1, 0, 0, 0, 10));
    ASSERT_EQ(set.size(), 3);
    const TOLines& ele = set[1];
    // 4 chord pieces × 2, 3 verticals × 2 pieces, 8 diagonals, 4 stubs.
    EXPECT_EQ(ele.size() - 1, 8 + 6 + 8 + 4);
    for (qsizetype i = 1; i < ele.size(); ++i) {
        const TLine& l = ele[i];
        EXPECT_EQ(l.LineGroupTag, i);
        EXPECT_EQ(Key(l, "BLJ="), 1);
        EXPECT_EQ(Key(l, "elementMark="), 0);
        EXPECT_EQ(Key(l, "em="), 2e8);
        if (Horizontal(l)) {
            EXPECT_EQ(Key(l, "a="), 0.00255);
            EXPECT_EQ(Key(l, "iy="), 3.97e-6);
            EXPECT_EQ(Key(l, "xgLx="), 2);
            EXPECT_EQ(Key(l, "nSec="), 2);
            EXPECT_EQ(Key(l, "JianJu="), 0.08);
        } else {
            EXPECT_EQ(Key(l, "a="), 0.000953);
            EXPECT_EQ(Key(l, "iy="), 9.9e-7);
            EXPECT_EQ(Key(l, "xgGg="), 46);
        }
        EXPECT_EQ(Key(l, "JiaQiangSec="), 0); // single storey: no middle chord
    }
    // Joint loads 10 × 0.4 at the ends of the panel, 10 × 0.7 inside; none at the free stub ends.
    std::map<double, double> p;
    for (qsizetype i = 1; i < set[2].size(); ++i) {
        const TLine& a = set[2][i];
        EXPECT_EQ(a.LineGroupUseType, kJointLoadKind);
        EXPECT_EQ(a.LineColor, TColor(255));
        EXPECT_NEAR(GetLineStartPoint(a).Y - GetLineEndPoint(a).Y, 1.5, 1e-9);
        p[std::round(GetLineEndPoint(a).X * 10) / 10] = Key(a, "p=");
    }
    const std::map<double, double> expected = {{0, 4}, {0.7, 7}, {1.4, 7}, {2.1, 7}, {2.8, 4}};
    EXPECT_EQ(p, expected);
    // Without load only the element object.
    EXPECT_EQ(CreateBeiLeiBeamModelOlinesSet({0, 0}, BeamLine(1, 0, 0, 0, 0)).size(), 2);
}

TEST(BaileyBuilders, PanelsArePinnedAtTheirStubs)
{
    const TOLinesSet set = CreateBeiLeiBeamModelOlinesSet({1, 2}, BeamLine(2, 0, 0, 1, 0));
    const TOLines& ele = set[1];
    const TOlinesLimit box = GetOlinesLimit(ele);
    EXPECT_NEAR(box.MinX, 0.9, 1e-9);
    EXPECT_NEAR(box.MaxX, 6.9, 1e-9);
    for (double y : {2.0, 3.4}) {
        const std::map<double, int> expected = {{0.9, 2}, {3.8, 5}, {3.9, 3}, {6.8, 2}};
        EXPECT_EQ(StubCodes(ele, y), expected) << y;
    }
    // Bottom chords reinforced ("DOWN=" 1), top chords not.
    for (qsizetype i = 1; i < ele.size(); ++i) {
        const TLine& l = ele[i];
        if (!Horizontal(l))
            continue;
        const bool bottom = std::abs(GetLineStartPoint(l).Y - 2) < 1e-6;
        EXPECT_EQ(Key(l, "JiaQiangSec="), bottom ? 1 : 0);
        if (bottom) {
            EXPECT_EQ(Key(l, "a="), 0.0051);
            EXPECT_EQ(Key(l, "ix1="), 1.65394e-5);
        }
    }
}

TEST(BaileyBuilders, DoubleStoreyReinforcesOnlyTheMiddleChord)
{
    const TOLinesSet set = CreateBeiLeiBeamModelOlinesSet({0, 0}, BeamLine(1, 2, 0, 0, 0));
    const TOLines& ele = set[1];
    EXPECT_NEAR(GetOlinesLimit(ele).MaxY, 2.8, 1e-9);
    int middle = 0;
    for (qsizetype i = 1; i < ele.size(); ++i) {
        const TLine& l = ele[i];
        const bool atMiddle = Horizontal(l) && std::abs(GetLineStartPoint(l).Y - 1.4) < 1e-6;
        EXPECT_EQ(Key(l, "JiaQiangSec="), atMiddle ? 1 : 0);
        middle += atMiddle;
    }
    EXPECT_EQ(middle, 6); // one chord of four pieces and two stubs, not two
    EXPECT_EQ(ele.size() - 1, 2 * 26 - 6);
}

TEST(BaileyBuilders, TwoPanelGirderSolvesLikeAnIndependentFrame)
{
    const TOLinesSet built = CreateBeiLeiBeamModelOlinesSet({0, 0}, BeamLine(2, 0, 0, 0, 10));
    TOLines ele = built[1];
    for (qsizetype i = 1; i < ele.size(); ++i)
        SetLineValue(ele[i], QStringLiteral("r="), 0); // joint loads only
    const P pin{0, 0}, roller{5.8, 0}, mid{2.9, 0};
    TOLinesSet model{TOLines(), built[2], ele, Obj({Support(pin, 2)}), Obj({Support(roller, 1)})};
    const TOLinesSet out = CalculateFrameModel(model);
    double solved = 0;
    bool found = false;
    for (const TOLines& o : out) {
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLine& l = o[i];
            if (l.LineGroupUseType != kEleObjectKind)
                continue;
            if (IsSamePoint(GetLineEndPoint(l), mid)) {
                solved = Key(l, "d5=") / 1000;
                found = true;
            }
        }
    }
    ASSERT_TRUE(found);
    const double independent = IndependentDeflection(ele, built[2], pin, roller, mid);
    EXPECT_LT(independent, 0);
    EXPECT_NEAR(solved, independent, 0.02 * std::abs(independent));
}

TEST(BaileyBuilders, MilitaryBeamTemplates)
{
    const TOLinesSet plain = CreateMilitaryBeamMemberOlinesSet(false);
    const TOLinesSet strong = CreateMilitaryBeamMemberOlinesSet(true);
    ASSERT_EQ(plain.size(), 10);
    ASSERT_EQ(strong.size(), 10);
    const int counts[] = {13, 13, 7, 7, 1, 1, 1, 1, 1};
    const TColor colours[] = {0xFF0000, 0xFF0000, 0x800080, 0x800080, 0x8000, 0xFFFF, 0xFFFF, 0xFFFF, 0xFF00};
    for (int k = 1; k <= 9; ++k) {
        ASSERT_EQ(plain[k].size() - 1, counts[k - 1]) << k;
        EXPECT_EQ(plain[k][1].LineColor, colours[k - 1]) << k;
        for (qsizetype i = 1; i < plain[k].size(); ++i) {
            const TLine& l = plain[k][i];
            EXPECT_EQ(Key(l, "a1="), Key(l, "a=")) << k;
            EXPECT_EQ(Key(l, "em="), 2e8);
            EXPECT_EQ(Key(l, "@="), 1.2);
            EXPECT_EQ(Key(l, "JQ="), 0);
        }
    }
    // Object 2 is object 1 mirrored to stand on the chord at -4, without "NL=".
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(plain[2][6]), {2, -2.5}));
    EXPECT_EQ(Key(plain[1][6], "NL="), 10);
    EXPECT_EQ(Key(plain[2][6], "NL="), 0);
    EXPECT_EQ(Key(plain[1][9], "a="), 0.00204854);
    EXPECT_EQ(Key(plain[5][1], "iy="), 0);
    EXPECT_EQ(Key(plain[6][1], "a="), 0.00439082);
    EXPECT_EQ(Key(plain[8][1], "!="), 0);
    EXPECT_EQ(Key(plain[9][1], "maxH="), 0.428);
    EXPECT_EQ(strong[1][1].LineColor, TColor(255));
    EXPECT_EQ(strong[5][1].LineColor, TColor(0xFF00FF));
    EXPECT_EQ(strong[6][1].LineColor, TColor(0xFFFF00));
    for (int k : {1, 2, 5, 6})
        EXPECT_EQ(Key(strong[k].last(), "JQ="), 1) << k;
    EXPECT_EQ(Key(strong[3][1], "JQ="), 0);
}
