// Bailey truss model, equivalent beam and member table; the truss model
// solved against statics.
#include "FrameFixture.h"

#include "analysis/FrameAnalysis.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "standard/BaileyModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace frametest;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TBaileyInputs Inputs(int panels, double q = 20)
{
    TBaileyInputs in;
    in.panels = panels;
    in.q = q;
    return in;
}

struct TParts
{
    QList<TLine> loads, supports;
    TOLines ele;
};

// The objects in page order: loads, supports, then the element object last.
TParts Split(const TOLinesSet& set)
{
    TParts p;
    for (qsizetype i = 1; i < set.size(); ++i) {
        const TOLines& o = set[i];
        if (o[1].LineGroupUseType == kJointLoadKind) {
            EXPECT_TRUE(p.supports.isEmpty() && p.ele.isEmpty());
            EXPECT_EQ(o.size(), 2);
            p.loads.append(o[1]);
        } else if (o[1].LineGroupUseType == kSupportKind) {
            EXPECT_TRUE(p.ele.isEmpty());
            p.supports.append(o[1]);
        } else {
            EXPECT_EQ(o[1].LineGroupUseType, kEleObjectKind);
            EXPECT_EQ(i, set.size() - 1);
            p.ele = o;
        }
    }
    return p;
}

bool AtX(const TLine& l, double x) { return std::abs(l.ExtractPoint(0).X - x) < 1e-9; }

} // namespace

TEST(BaileyModel, OnePanelWithItsSupportsAndMemberKeys)
{
    const TParts m = Split(BuildBaileyTrussModel({0, 0}, Inputs(1)));
    ASSERT_EQ(m.ele.size() - 1, 26);
    const TOlinesLimit box = GetOlinesLimit(m.ele);
    EXPECT_NEAR(box.MinX, -0.1, 1e-9);
    EXPECT_NEAR(box.MaxX, 2.9, 1e-9);
    EXPECT_NEAR(box.MaxY, 1.4, 1e-9);
    // Left pin, middle and right rollers, each 0.4 below the bottom chord.
    ASSERT_EQ(m.supports.size(), 3);
    const double xs[3] = {0, 1.4, 2.8};
    for (int i = 0; i < 3; ++i) {
        const TLine& s = m.supports[i];
        EXPECT_TRUE(AtX(s, xs[i])) << i;
        EXPECT_NEAR(s.ExtractPoint(1).Y, -0.4, 1e-9);
        EXPECT_EQ(Key(s, "supportType="), i == 0 ? 2 : 1);
        EXPECT_EQ(Key(s, "r1="), 1);
        EXPECT_EQ(Key(s, "r2="), 1);
    }
    for (qsizetype i = 1; i < m.ele.size(); ++i) {
        const TLine& l = m.ele[i];
        const bool chord = std::abs(l.ExtractPoint(0).Y - l.ExtractPoint(1).Y) < 1e-6;
        EXPECT_EQ(Key(l, "BLJ="), 1);
        EXPECT_EQ(Key(l, "xgLx="), chord ? 2 : 1);
        EXPECT_EQ(Key(l, "nSec="), chord ? 2 : 1);
        EXPECT_EQ(Key(l, "JianJu="), chord ? 0.08 : 0);
        EXPECT_EQ(Key(l, "a="), chord ? 0.00255 : 0.000953);
        // A lone panel has no panel joint to pin.
        EXPECT_EQ(Key(l, "!="), 2);
    }
}

TEST(BaileyModel, PanelJointsLoadsAndMidSupport)
{
    // Two panels: the stubs meeting at x = 2.9 are pinned at that joint.
    const TParts two = Split(BuildBaileyTrussModel({0, 0}, Inputs(2, 10)));
    int hinged = 0;
    for (qsizetype i = 1; i < two.ele.size(); ++i) {
        const TLine& l = two.ele[i];
        if (std::abs(GetLineLength(l) - 0.1) > 1e-6)
            continue;
        const bool startAtJoint = std::abs(l.ExtractPoint(0).X - 2.9) < 1e-9;
        const bool endAtJoint = std::abs(l.ExtractPoint(1).X - 2.9) < 1e-9;
        if (startAtJoint || endAtJoint) {
            EXPECT_EQ(Key(l, "!="), startAtJoint ? 3 : 5);
            ++hinged;
        }
    }
    EXPECT_EQ(hinged, 4);
    // Tributary loads on the top chord: 0.7 q inside a panel, 0.4 q on an end
    // vertical, 0.1 q at the panel joint.
    std::map<double, double> p;
    for (const TLine& l : two.loads) {
        EXPECT_NEAR(l.ExtractPoint(1).Y, 1.4, 1e-9);
        EXPECT_NEAR(l.ExtractPoint(0).Y, 2.9, 1e-9);
        EXPECT_EQ(l.LineColor, 255);
        p[std::round(l.ExtractPoint(0).X * 10) / 10] = Key(l, "p=");
    }
    EXPECT_NEAR(p[0.7], 7, 1e-9);
    EXPECT_NEAR(p[2.8], 4, 1e-9);
    EXPECT_NEAR(p[2.9], 1, 1e-9);

    // Ten panels: the middle support on the joint of panels 5 and 6; three
    // panels: on the middle vertical of the middle panel.
    EXPECT_TRUE(AtX(Split(BuildBaileyTrussModel({0, 0}, Inputs(10))).supports[1], 14.9));
    EXPECT_TRUE(AtX(Split(BuildBaileyTrussModel({0, 0}, Inputs(3))).supports[1], 4.4));
    // No load, no load objects; the rest is still there.
    const TParts unloaded = Split(BuildBaileyTrussModel({0, 0}, Inputs(2, 0)));
    EXPECT_TRUE(unloaded.loads.isEmpty());
    EXPECT_EQ(unloaded.supports.size(), 3);
}

TEST(BaileyModel, DoubleLayerSharesAReinforcedMiddleChord)
{
    TBaileyInputs in = Inputs(1);
    in.doubleLayer = true;
    const TParts m = Split(BuildBaileyTrussModel({0, 0}, in));
    ASSERT_EQ(m.ele.size() - 1, 46);
    for (qsizetype i = 1; i < m.ele.size(); ++i) {
        const TLine& l = m.ele[i];
        const bool middle = std::abs(l.ExtractPoint(0).Y - 1.4) < 1e-9 && std::abs(l.ExtractPoint(1).Y - 1.4) < 1e-9;
        EXPECT_EQ(Key(l, "JiaQiangSec="), middle ? 1 : 0);
        EXPECT_EQ(Key(l, "a="), middle ? 0.0051 : Key(l, "a=") == 0.00255 ? 0.00255 : 0.000953);
    }
    for (const TLine& l : m.loads)
        EXPECT_NEAR(l.ExtractPoint(1).Y, 2.8, 1e-9);
}

TEST(BaileyModel, TwoPanelModelSolvesAgainstTheMethodOfSections)
{
    TBaileyInputs in = Inputs(2, 10);
    in.midSupport = false;
    const TOLinesSet built = BuildBaileyTrussModel({0, 0}, in);
    TOLinesSet model{TOLines()};
    TParts parts = Split(built);
    for (qsizetype i = 1; i < built.size(); ++i) {
        TOLines o = built[i];
        if (o[1].LineGroupUseType == kEleObjectKind)
            for (qsizetype k = 1; k < o.size(); ++k)
                SetLineValue(o[k], QStringLiteral("r="), 0); // the joint loads only
        model.append(o);
    }
    const TOLinesSet out = CalculateFrameModel(model);

    // Closed form from the placed loads: a simply supported span from 0 to 5.8.
    const double a = 0, b = 5.8, xc = 2.9;
    double total = 0, rb = 0, m = 0;
    for (const TLine& l : parts.loads) {
        const double p = Key(l, "p="), x = l.ExtractPoint(1).X;
        total += p;
        rb += p * (x - a) / (b - a);
    }
    const double ra = total - rb;
    for (const TLine& l : parts.loads)
        if (l.ExtractPoint(1).X < xc)
            m -= Key(l, "p=") * (xc - l.ExtractPoint(1).X);
    m += ra * (xc - a);
    // At the pinned panel joint the chords carry the whole moment as a couple.
    const double bottomChord = m / 1.4;

    double sumY = 0, atA = 0;
    const TOLines arrows = GetReactionForceOlines(out, 1);
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        const P s = arrows[i].ExtractPoint(0), e = arrows[i].ExtractPoint(1);
        const double fy = Key(arrows[i], "p=") * (e.Y - s.Y) / std::hypot(e.X - s.X, e.Y - s.Y);
        sumY += fy;
        if (std::abs(e.X - a) < 1e-9)
            atA += fy;
    }
    EXPECT_NEAR(sumY, total, 1e-6 * total);
    EXPECT_NEAR(atA, ra, 1e-4 * total);

    int found = 0;
    for (const TOLines& o : out)
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLine& l = o[i];
            if (l.LineGroupUseType != kEleObjectKind || std::abs(GetLineLength(l) - 0.1) > 1e-6)
                continue;
            const P s = l.ExtractPoint(0), e = l.ExtractPoint(1);
            if (std::abs(s.Y) < 1e-9 && std::abs(std::max(s.X, e.X) - 2.9) < 1e-9) {
                EXPECT_NEAR(Key(l, "f4="), bottomChord, 1e-3 * bottomChord); // tension
                ++found;
            }
        }
    EXPECT_EQ(found, 1);
}

TEST(BaileyModel, EquivalentBeamSectionAndSupports)
{
    const TOLinesSet set = BuildBaileyEquivalentBeam({10, 5}, Inputs(10));
    const TOLines& ele = set.last();
    ASSERT_EQ(ele[1].LineGroupUseType, kEleObjectKind);
    const TOlinesLimit box = GetOlinesLimit(ele);
    EXPECT_NEAR(box.MinX, 10, 1e-9);
    EXPECT_NEAR(box.MaxX, 40, 1e-9);
    for (qsizetype i = 1; i < ele.size(); ++i) {
        EXPECT_NEAR(Key(ele[i], "iy="), 0.002504972, 1e-8); // stored to 8 decimals
        EXPECT_NEAR(Key(ele[i], "a=") * Key(ele[i], "r="), 0.9, 1e-6);
        EXPECT_EQ(Key(ele[i], "em="), 2.06e8);
        EXPECT_LE(GetLineLength(ele[i]), 0.5 + 1e-9);
    }
    QList<double> supports;
    for (qsizetype i = 1; i + 1 < set.size(); ++i)
        if (set[i][1].LineGroupUseType == kSupportKind)
            supports.append(set[i][1].ExtractPoint(0).X - 10);
    std::sort(supports.begin(), supports.end());
    ASSERT_EQ(supports.size(), 3);
    EXPECT_NEAR(supports[0], 0.1, 1e-9);
    EXPECT_NEAR(supports[1], 15, 1e-9);
    EXPECT_NEAR(supports[2], 29.9, 1e-9);

    // Stiffness by configuration; the weight (a × 78.5) grows with every
    // layer and with the reinforcing chords.
    struct Case
    {
        bool reinforced, twoLayers;
        double iy, weight;
    };
    for (const Case c : {Case{false, false, 0.002504972, 0.9},
                         {true, false, 0.005774344, 4.3 / 3},
                         {false, true, 0.010742944, 1.8},
                         {true, true, 0.022981276, 7.0 / 3}}) {
        const TEquivalentSection s = BaileyEquivalentSection(c.reinforced, c.reinforced, c.twoLayers);
        EXPECT_EQ(s.iy, c.iy);
        EXPECT_NEAR(s.a * 78.5, c.weight, 1e-12) << c.reinforced << c.twoLayers;
    }
    try {
        BaileyEquivalentSection(true, false, false);
        ADD_FAILURE();
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("相当梁模型其上下弦杆必须均加强或均不加强，不支持一根加强一根不加强。"));
    }
}

TEST(BaileyModel, MemberTableObject)
{
    const TOLines t = BuildBaileyMemberTableObject({0, 0}, 1);
    TOLines grid{TLine()};
    int texts = 0;
    double titleY = 0;
    for (qsizetype i = 1; i < t.size(); ++i) {
        if (t[i].LineGroupUseType == kTableKind && !t[i].lsDeleted && t[i].LineColor == 255)
            grid.append(t[i]);
        if (t[i].LineGroupUseType == kTextKind && t[i].pageName == BaileyMemberTableTitle()) {
            ++texts;
            titleY = t[i].ExtractPoint(0).Y;
        }
    }
    const TOlinesLimit box = GetOlinesLimit(grid);
    EXPECT_NEAR(box.MaxX - box.MinX, 39.2, 1e-9);
    EXPECT_NEAR(box.MaxY - box.MinY, 6, 1e-9);
    EXPECT_EQ(texts, 1);
    EXPECT_NEAR(titleY, box.MaxY + 1.3, 1e-9);
    // At text height 0.5 the columns are 2.8 and 4.2 wide.
    const TOLines half = BuildBaileyMemberTableObject({0, 0}, 0.5);
    TOLines halfGrid{TLine()};
    for (qsizetype i = 1; i < half.size(); ++i)
        if (half[i].LineGroupUseType == kTableKind && half[i].LineColor == 255 && !half[i].lsDeleted)
            halfGrid.append(half[i]);
    EXPECT_NEAR(GetOlinesLimit(halfGrid).MaxX, 2.8 + 4 * 4.2, 1e-9);
}
