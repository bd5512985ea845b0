#include "tunnel/TunelSecObject.h"
#include "tunnel/TunelSecP.h"
#include "tunnel/TunnelShapes.h"

#include "ProjectFileFixture.h"
#include "project/ProjectUpgrades.h"
#include "kernel/LineConstruct.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "services/QPluginsEx.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/SurveyServices.h"
#include "../sections/SectionFixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Generator of the tunnel section object of project files before version
// 2: the design contour ("org=" 1) with the section keys on its line 1, the
// base point as offsets from the contour's top-left corner, a check point
// circle ("CheckPt=" 1) and a measured outline ("DMX=" 1, "DiMianXianXH=" 1).
TOLines OldTunnelObject(bool isMode, const QString& isModel = QString(), const QString& startK = QStringLiteral("100"),
                        const QString& endK = QStringLiteral("200"))
{
    TOLines o = tunnel_test::Horseshoe();
    for (qsizetype i = 1; i < o.size(); ++i)
        Parse(o[i].lineStr, QStringLiteral("org="), QStringLiteral("1"));
    QString& s = o[1].lineStr;
    // Top-left corner (-5, 8); base point at the middle of the invert.
    Parse(s, QStringLiteral("cenPtX="), QStringLiteral("5"));
    Parse(s, QStringLiteral("cenPtY="), QStringLiteral("-8"));
    Parse(s, QStringLiteral("IsMode="), isMode ? QStringLiteral("-1") : QStringLiteral("0"));
    Parse(s, QStringLiteral("K="), QStringLiteral("120"));
    Parse(s, QStringLiteral("StartK="), startK);
    Parse(s, QStringLiteral("EndK="), endK);
    Parse(s, QStringLiteral("DesignH="), QStringLiteral("101.2"));
    Parse(s, QStringLiteral("CenPtGridName="), QStringLiteral("左线偏移"));
    Parse(s, QStringLiteral("ACADSpliteDis="), QStringLiteral("2.5"));
    Parse(s, QStringLiteral("IsShowPt="), QStringLiteral("-1"));
    if (!isModel.isEmpty())
        Parse(s, QStringLiteral("IsModel="), isModel);
    TLine check = CreateCircleLine({1, 6}, 0.2);
    check.LineColor = 0x00FFFF;
    Parse(check.lineStr, QStringLiteral("CheckPt="), QStringLiteral("1"));
    o.append(check);
    const TUserDefPoint pts[] = {{5.1, 1}, {5.2, 5}, {0, 10.2}, {-5.1, 5}};
    for (int i = 0; i < 3; ++i) {
        TLine m = TLineHelper::GetLineFromTwoPoint(pts[i], pts[i + 1]);
        Parse(m.lineStr, QStringLiteral("DMX="), QStringLiteral("1"));
        Parse(m.lineStr, QStringLiteral("DiMianXianXH="), QStringLiteral("1"));
        o.append(m);
    }
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kTunnelSectionKind;
    return o;
}

class UpgradeScope
{
public:
    UpgradeScope() { RegisterProjectUpgrade(QStringLiteral("TunelSections"), &UpgradeTunelSections); }
    ~UpgradeScope() { RegisterProjectUpgrade(QStringLiteral("TunelSections"), {}); }
};

} // namespace

TEST(TunnelUpgrade, OldObjectsBecomeRangesAndSingleSections)
{
    TTunelSec old;
    old.SetDataOLines(OldTunnelObject(true));
    EXPECT_TRUE(old.HasCheckPt());
    EXPECT_NEAR(old.GetBasePt().X, 0, 1e-12);
    EXPECT_NEAR(old.GetBasePt().Y, 0, 1e-12);

    TTunelSecRange r;
    r.LoadFromOlines(UpgradeOldTunelSection(OldTunnelObject(true)));
    EXPECT_EQ(r.StartK(), QStringLiteral("100"));
    EXPECT_EQ(r.EndK(), QStringLiteral("200"));
    EXPECT_EQ(r.CenPtGridName(), QStringLiteral("左线偏移"));
    EXPECT_TRUE(r.HasCheckPt());
    EXPECT_NEAR(r.CheckPt().X, 1, 1e-9);
    EXPECT_EQ(r.CheckPtColor(), TColor(0x00FFFF));
    EXPECT_DOUBLE_EQ(r.ACADSpliteDis(), 2.5);
    EXPECT_TRUE(r.IsShowPt());
    ASSERT_TRUE(r.Profile(0)->Enbaled());
    EXPECT_NEAR(r.Profile(0)->Area(), 10 * 3 + M_PI * 25 / 2, 1e-6);
    EXPECT_NEAR(r.BasePt().X, 0, 1e-9);
    EXPECT_NEAR(r.BasePt().Y, 0, 1e-9);

    TTunelSecSingle s;
    s.LoadFromOlines(UpgradeOldTunelSection(OldTunnelObject(false)));
    EXPECT_EQ(s.K(), QStringLiteral("120"));
    EXPECT_NEAR(s.DesignH(), 101.2, 1e-12);
    EXPECT_EQ(s.ActualMeasurement().size() - 1, 3);
    EXPECT_EQ(s.FormatDiMianXianData(kOutlineLH).first(), QStringLiteral("5.1000,102.2000"));
}

TEST(TunnelUpgrade, ProjectFilesOfOlderVersionsConvertOnOpening)
{
    UpgradeScope upgrades;
    QTemporaryDir dir;
    const TOLines kept = OldTunnelObject(true, QStringLiteral("0"));
    const TOLinesSet objects{TOLines(), OldTunnelObject(true), OldTunnelObject(false), kept};
    for (int version : {0, 1, 2, 3}) {
        const TOLinesSet page = Opened(ProjectFile(dir, QStringLiteral("v%1.zeri").arg(version), version, objects));
        ASSERT_EQ(page.size() - 1, 3) << version;
        const bool converted = version < 2;
        // A range and a single section carry the keys of their form.
        EXPECT_EQ(GetString(page[1][1].lineStr, QStringLiteral("BasePt.X=")).isEmpty(), !converted) << version;
        EXPECT_EQ(GetString(page[2][1].lineStr, QStringLiteral("Ver=")) == QStringLiteral("1"), converted) << version;
        EXPECT_EQ(page[3].size(), kept.size()) << version; // "IsModel=" false: left as it is
        EXPECT_EQ(page[3][1].lineStr, kept[1].lineStr) << version;
    }

    // In a file of version 2 the single sections of the current form are
    // rewritten with their outline read back.
    TTunelSecSingle s;
    s.LoadFromOlines(UpgradeOldTunelSection(OldTunnelObject(false)));
    TOLines current = s.SaveToOlines();
    const TOLinesSet v2 = Opened(ProjectFile(dir, QStringLiteral("v2b.zeri"), 2, {TOLines(), current}));
    TTunelSecSingle back;
    back.LoadFromOlines(v2[1]);
    EXPECT_EQ(back.FormatDiMianXianData(kOutlineLH), s.FormatDiMianXianData(kOutlineLH));
}

TEST(TunnelUpgrade, AFarVertexOrAHugeKeyBoundsNothingButTheOutline)
{
    TTunelSecSingle s;
    s.LoadFromOlines(UpgradeOldTunelSection(OldTunnelObject(false)));
    const TOLines current = s.SaveToOlines();
    ASSERT_GT(current.size(), 1);
    // One vertex of the contour ("LineType=" 3) moved 180 km to the right.
    qsizetype j = 1;
    while (j + 1 < current.size() && GetDouble(current[j].lineStr, QStringLiteral("LineType="), 0) != 3)
        ++j;
    ASSERT_LT(j + 1, current.size());
    TOLines far = current;
    far[j].Points[1].X = 180000;
    far[j + 1].Points[0].X = 180000;
    const TOLines n = RefreshTunelSecSingle(far);
    ASSERT_GT(n.size(), 1);
    // The metre grid stops 100 m from the base point instead of spanning
    // 180 km: some hundreds of lines, not hundreds of thousands.
    EXPECT_LT(n.size(), current.size() + 1000);
    const TUserDefPoint b{0, 0}; // the old object's base point
    for (qsizetype i = 1; i < n.size(); ++i) {
        if (GetDouble(n[i].lineStr, QStringLiteral("LineType="), 0) != 2)
            continue;
        for (const TUserDefPoint& p : {GetLineStartPoint(n[i]), GetLineEndPoint(n[i])})
            EXPECT_LE(std::max(std::fabs(p.X - b.X), std::fabs(p.Y - b.Y)), 101) << i;
    }

    // Keys far beyond an integer in an old object read as no flag.
    TOLines huge = OldTunnelObject(false);
    Parse(huge[huge.size() - 4].lineStr, QStringLiteral("org="), QStringLiteral("1e15")); // the check point
    Parse(huge.last().lineStr, QStringLiteral("DiMianXianXH="), QStringLiteral("-1e300"));
    TTunelSecSingle h;
    h.LoadFromOlines(UpgradeOldTunelSection(huge));
    EXPECT_EQ(h.ActualMeasurement().size() - 1, 2);
}

TEST(TunnelUpgrade, TheSurveyServiceGivesANewSectionPerRequest)
{
    InitializeSurveyServices(); // once registered, asking again changes nothing
    const QString path = kSurveyServicePath + QStringLiteral("/") + kTunelSectionServiceName;
    auto a = GetServiceByPathAndIID<ITunelSection>(path);
    auto b = GetServiceByPathAndIID<ITunelSection>(path);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->SetDataOLines(OldTunnelObject(true));
    EXPECT_EQ(a->GetCenPtGridName(), QStringLiteral("左线偏移"));
    EXPECT_EQ(b->GetCenPtGridName(), QString());
    a->SetBasePt({1, 2});
    auto cs = GetServiceByPathAndIID<ICrossSection>(path);
    ASSERT_TRUE(cs);
}

TEST(TunnelGroup, TheTemplateOfADistance)
{
    SectionPages pages(500, 500);
    TTunelSectionGroup group;
    EXPECT_EQ(group.GetTunelSecByLenDis(50), nullptr); // an empty set
    group.SetDataOlinesSet({TOLines(), OldTunnelObject(true, {}, "0", "100"), OldTunnelObject(false),
                            OldTunnelObject(true, {}, "100", "200")});
    EXPECT_EQ(group.Count(), 2);
    const struct
    {
        double lenDis;
        QString startK; // of the template found; empty: none
    } cases[] = {{0, "0"}, {-1e-7, "0"}, {99.9, "0"}, {100, "100"}, {200, "100"}, {200.5, ""}, {-1, ""}};
    for (const auto& c : cases) {
        const auto s = group.GetTunelSecByLenDis(c.lenDis);
        if (c.startK.isEmpty()) {
            EXPECT_EQ(s, nullptr) << c.lenDis;
            continue;
        }
        ASSERT_NE(s, nullptr) << c.lenDis;
        EXPECT_FALSE(s->GetIsMode());
        EXPECT_NEAR(s->GetDesignH(), SectionPages::Grade(c.lenDis), 1e-6) << c.lenDis;
    }
    const auto s = group.GetTunelSecByK(QStringLiteral("150"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->GetK(), QStringLiteral("150"));
}

TEST(TunnelSectionObject, TemplatePointsFollowTheirOffsetTable)
{
    TTunelSecCenPtGrid table;
    table.SetName(QStringLiteral("左线偏移"));
    table.ShowGrid().SetColCount(4);
    table.ShowGrid().SetRowCount(2);
    for (int c = 2; c <= 4; ++c)
        table.ShowGrid().SetCells(2, c, QStringList{"0", "1", "0.5"}[c - 2]);
    PagesScope scope(
        TOlinesSetSet{Page({NorthStraight(500), StraightGrade(0, 100, 500, 105), table.GetDataFromGrid()})});
    TCenterLineCalculate cl;
    cl.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    auto disX = [&](TTunelSec& s) {
        TOLines pts{TLine(), CreateCircleLine({2, 1}, 0.04)};
        s.CalculateSectionCoordinate(pts, &cl, &zdm);
        return GetDouble(pts[1].lineStr, QStringLiteral("DisX="), -99);
    };
    TTunelSec s;
    s.SetDataOLines(OldTunnelObject(true));
    EXPECT_NEAR(disX(s), 3, 1e-9);          // the base point 1 m right of the route
    EXPECT_NEAR(s.GetBasePt().X, 0, 1e-12); // kept
    // Loaded again with a table that does not exist: no offsets of the one before.
    TOLines missing = OldTunnelObject(true);
    Parse(missing[1].lineStr, QStringLiteral("CenPtGridName="), QStringLiteral("没有"));
    s.SetDataOLines(missing);
    EXPECT_NEAR(disX(s), 2, 1e-9);
}
