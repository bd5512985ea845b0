#include "SectionFixture.h"
#include "sections/CrossSectionP.h"

#include "kernel/LineConstruct.h"
#include "services/QPluginsEx.h"
#include "objects/ObjectUtils.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

TLine Keyed(TLine l, std::initializer_list<std::pair<const char*, QString>> keys)
{
    SetDelimited(l, keys);
    return l;
}

TLine Mark(double x, double y, const char* name)
{
    TLine c = CreateCircleLine({x, y}, 0.5);
    SetDelimited(c, {{"PtOlines=", "1"}, {"PtName=", QString::fromUtf8(name)}});
    return c;
}

// A section of two design lines meeting at (10, 5); the base point is there.
TOLines SimpleSection(const QString& k, double midH)
{
    TLine d1 = Keyed(Segment(0, 4, 10, 5), {{"org=", "1"}, {"K=", k}, {"MidH=", FloatToStr(midH)}});
    TLine d2 = Keyed(Segment(10, 5, 20, 4), {{"org=", "1"}});
    TOLines o = Object({d1, d2}, kCrossSectionKind);
    TCrossSection s;
    s.SetDataOLines(o);
    s.SetBasePt({10, 5});
    return s.GetDataOlines();
}

} // namespace

TEST(CrossSection, KeysGroupsAndNothingLostOnStoring)
{
    TLine d1 = Keyed(Segment(0, 0, 10, 2), {{"org=", "1"}, {"K=", "K1+200"}, {"DMXBaoLiu=", "2.7"}});
    TLine d2 = Keyed(Segment(10, 2, 20, 0), {{"org=", "1"}});
    TLine off = Keyed(Segment(20, 0, 25, -1), {{"org=", "1"}, {"IsNoCalculateLine=", "1"}});
    TLine g1 = Keyed(Segment(-5, -1, 25, -1), {{"DMX=", "1"}, {"DiMianXianXH=", "1"}});
    TLine g2 = Keyed(Segment(-5, -2, 25, -2), {{"DMX=", "1"}, {"DiMianXianXH=", "2"}});
    TLine g4 = Keyed(Segment(-5, -4, 25, -4), {{"DMX=", "1"}, {"DiMianXianXH=", "4"}});
    const TOLines object = Object({d1, d2, off, g1, g2, g4, Mark(10, 2, "中桩")}, kCrossSectionKind);

    TCrossSection s;
    s.SetDataOLines(object);
    EXPECT_EQ(s.DesignOLines().size() - 1, 2);
    EXPECT_EQ(s.DiMianOLinesSet().size() - 1, 2); // number 4 follows a gap
    EXPECT_EQ(s.PtOLines().size() - 1, 1);
    EXPECT_EQ(s.GetK(), QStringLiteral("K1+200"));
    EXPECT_EQ(s.GetStartK(), QStringLiteral("K1+200"));
    EXPECT_EQ(s.GetEndK(), QStringLiteral("K1+200"));
    EXPECT_EQ(s.GetDMXBaoLiu(), 2);
    EXPECT_EQ(s.GetDMXYanShenMode(), 1);
    EXPECT_DOUBLE_EQ(s.GetAlfa(), -M_PI / 2);
    EXPECT_DOUBLE_EQ(s.GetACADSpliteDis(), 5);
    EXPECT_FALSE(s.GetIsMode());
    s.SetDMXTrimed(2);
    EXPECT_EQ(s.GetDMXYanShenMode(), 2);
    s.SetIsMode(true);
    EXPECT_EQ(GetString(s.DesignOLines()[1].lineStr, QStringLiteral("IsMode=")), QStringLiteral("-1"));

    // The base point is kept relative to the design line and moves with it.
    s.SetBasePt({10, 2});
    EXPECT_NEAR(s.GetBasePt().X, 10, 1e-12);
    s.MovedBasePt(1, -1);
    EXPECT_NEAR(s.GetBasePt().Y, 1, 1e-12);
    s.SetBasetPtToCenter();
    EXPECT_NEAR(s.GetBasePt().X, 10, 1e-9);
    EXPECT_NEAR(s.GetBasePt().Y, 2, 1e-9);

    // Storing keeps every line: the line left out of the calculation and the
    // ground line after the gap come back unchanged.
    const TOLines stored = s.GetDataOlines();
    ASSERT_EQ(stored.size(), object.size());
    int offLines = 0, fourth = 0;
    for (qsizetype i = 1; i < stored.size(); ++i) {
        offLines += GetString(stored[i].lineStr, QStringLiteral("IsNoCalculateLine=")) == QStringLiteral("1");
        fourth += GetString(stored[i].lineStr, QStringLiteral("DiMianXianXH=")) == QStringLiteral("4");
        EXPECT_EQ(stored[i].LineGroupUseType, kCrossSectionKind);
    }
    EXPECT_EQ(offLines, 1);
    EXPECT_EQ(fourth, 1);
    TCrossSection again;
    again.SetDataOLines(stored);
    EXPECT_EQ(again.GetDataOlines().size(), stored.size());
    EXPECT_EQ(again.GetDMXYanShenMode(), 2);

    // Without "org=" lines every line is the design line, and storing does
    // not double the point mark.
    TCrossSection plain;
    plain.SetDataOLines(Object({Segment(0, 0, 10, 0), Segment(10, 0, 20, 0), Mark(10, 0, "中桩")}));
    EXPECT_EQ(plain.DesignOLines().size() - 1, 3);
    EXPECT_EQ(plain.GetDataOlines().size() - 1, 3);

    // A section never loaded answers its defaults.
    TCrossSection empty;
    empty.SetK(QStringLiteral("5"));
    EXPECT_EQ(empty.GetK(), QStringLiteral("0"));
    EXPECT_EQ(empty.GetDMXBaoLiu(), 3);
    EXPECT_TRUE(empty.GetDataOlines().isEmpty());
}

TEST(CrossSection, SectionFromParameterLineNamesItsPoints)
{
    TLine arg = Segment(0, 0, 10, 0);
    SetDelimited(arg, {{"Count=", "3"},
                       {"LeftCount=", "1"},
                       {"K=", "K0+050"},
                       {"MidH=", "0.3"},
                       {"LeftDis=", "4"},
                       {"LeftDH=", "1"},
                       {"Name1=", "A"},
                       {"Dis1=", "4"},
                       {"DH1=", "1"},
                       {"Name2=", "B"},
                       {"Dis2=", "3"},
                       {"DH2=", "-0.1"},
                       {"Name3=", "C"},
                       {"Dis3=", "2"},
                       {"DH3=", "-1"},
                       {"IsCreatePt=", "-1"}});
    const TOLines o = TCrossSection::CreateSectionFromArgument(arg);
    TCrossSection s;
    s.SetDataOLines(o);
    EXPECT_EQ(s.DesignOLines().size() - 1, 3);
    ASSERT_EQ(s.PtOLines().size() - 1, 4);
    const TOLines& pts = s.PtOLines();
    const struct
    {
        const char* name;
        double x, y;
    } expected[] = {{"中桩", 4, 1}, {"A", 0, 0}, {"B", 7, 0.9}, {"C", 9, -0.1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetString(pts[i + 1].lineStr, QStringLiteral("PtName=")), QString::fromUtf8(expected[i].name));
        EXPECT_NEAR(pts[i + 1].po.X, expected[i].x, 1e-12);
        EXPECT_NEAR(pts[i + 1].po.Y, expected[i].y, 1e-12);
        EXPECT_TRUE(pts[i + 1].lsDeleted);
    }
    EXPECT_EQ(pts[1].tag1, 100);
    EXPECT_NEAR(s.GetBasePt().X, 4, 1e-12);
    EXPECT_NEAR(s.GetMidH(), 0.3, 1e-15);
    EXPECT_EQ(s.GetK(), QStringLiteral("K0+050"));

    Parse(arg.lineStr, QStringLiteral("IsCreatePt="), QStringLiteral("0"));
    EXPECT_EQ(TCrossSection::CreateSectionFromArgument(arg).size() - 1, 3);
}

TEST(CrossSection, DrawnOutlineBecomesASection)
{
    const TOLines outline =
        Object({Segment(0, 0, 10, 0), Segment(10, 0, 10, 6), Segment(10, 6, 0, 6), Segment(0, 6, 0, 0)}, 0);
    auto annotation = [](double x, double y) { return Object({Segment(x, y, x + 1, y)}, kPointAnnotationKind); };
    const TOLinesSet one{TOLines(), annotation(3, 2)};
    const TOLinesSet two{TOLines(), annotation(3, 2), annotation(4, 3)};
    struct Case
    {
        TOLinesSet assigned;
        double x, y;
    } cases[] = {{one, 3, 2}, {two, 5, 6}, {TOLinesSet(), 5, 6}};
    for (const Case& c : cases) {
        const TOLines o = TCrossSection::ForceOlinesToCrossSectionOlines(outline, c.assigned, true);
        TCrossSection s;
        s.SetDataOLines(o);
        EXPECT_NEAR(s.GetBasePt().X, c.x, 1e-9);
        EXPECT_NEAR(s.GetBasePt().Y, c.y, 1e-9);
        EXPECT_TRUE(s.GetIsMode());
        EXPECT_TRUE(s.GetIsTrimedDiMianXian());
        EXPECT_EQ(s.GetK(), QStringLiteral("0.00"));
        EXPECT_EQ(o[1].LineColor, 255);
        EXPECT_EQ(o[1].LineGroupUseType, kCrossSectionKind);
    }
    EXPECT_TRUE(TCrossSection::ForceOlinesToCrossSectionOlines(TOLines(), {}, false).isEmpty());
}

TEST(CrossSection, TheSurveyServiceGivesANewSectionPerRequest)
{
    const QString path = QStringLiteral("/Services/Survey/CrossSection");
    auto a = GetServiceByPathAndIID<ICrossSection>(path);
    auto b = GetServiceByPathAndIID<ICrossSection>(path);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    a->SetDataOLines(SimpleSection(QStringLiteral("120"), 0.25));
    EXPECT_EQ(a->GetK(), QStringLiteral("120"));
    a->SetK(QStringLiteral("130"));
    EXPECT_EQ(a->GetK(), QStringLiteral("130"));
    EXPECT_EQ(a->GetStartK(), QStringLiteral("130"));
    EXPECT_NEAR(a->GetMidH(), 0.25, 1e-15);
    EXPECT_NEAR(a->GetBasePt().X, 10, 1e-12);
    EXPECT_FALSE(a->GetIsMode());
    EXPECT_EQ(b->GetK(), QStringLiteral("0"));

    SectionPages pages(200, 200);
    a->CalculateSectionDesignHActive1602();
    EXPECT_NEAR(a->GetDesignH(), SectionPages::Grade(130) + 0.25, 1e-9);
    TUserDefPoint p{12, 6};
    double h = 0;
    EXPECT_EQ(a->CalculateSectionCoordinateForActive1605And1602(p, h), QString());
    EXPECT_NEAR(p.X, 2, 1e-9); // right of a route running north
    EXPECT_NEAR(p.Y, 130, 1e-9);
    EXPECT_NEAR(h, SectionPages::Grade(130) + 0.25 + 1, 1e-9);
}

TEST(CrossSection, PointMarksGetPlanCoordinatesAndElevations)
{
    SectionPages pages(200, 200);
    TCrossSection s;
    s.SetDataOLines(SimpleSection(QStringLiteral("50"), 0.5));
    TOLines pts = Object({Mark(10, 5, "中桩"), Mark(13, 4, "R"), Mark(6, 5.5, "L")}, kCrossSectionKind);
    s.CalculateSectionCoordinateForActive1605And1602(pts);
    const struct
    {
        double x, y, h, dx, dy;
    } expected[] = {{0, 50, 101.0, 0, 0}, {3, 50, 100.0, 3, -1}, {-4, 50, 101.5, -4, 0.5}};
    for (int i = 0; i < 3; ++i) {
        const QString& t = pts[i + 1].lineStr;
        EXPECT_NEAR(GetDouble(t, QStringLiteral("PtX=")), expected[i].x, 1e-9) << i;
        EXPECT_NEAR(GetDouble(t, QStringLiteral("PtY=")), expected[i].y, 1e-9) << i;
        EXPECT_NEAR(GetDouble(t, QStringLiteral("PtH=")), expected[i].h, 1e-9) << i;
        EXPECT_NEAR(GetDouble(t, QStringLiteral("DisX=")), expected[i].dx, 1e-12) << i;
        EXPECT_NEAR(GetDouble(t, QStringLiteral("DisY=")), expected[i].dy, 1e-12) << i;
    }
    EXPECT_EQ(GetString(pts[1].lineStr, QStringLiteral("K=")), QStringLiteral("50"));
    EXPECT_NEAR(GetDouble(s.DesignOLines()[1].lineStr, QStringLiteral("LenDis=")), 50, 1e-12);

    // An empty point-mark object only writes the position.
    TCrossSection e;
    e.SetDataOLines(SimpleSection(QStringLiteral("80"), 0));
    TOLines none;
    e.CalculateSectionCoordinateForActive1605And1602(none);
    EXPECT_NEAR(GetDouble(e.DesignOLines()[1].lineStr, QStringLiteral("LenDis=")), 80, 1e-12);
    EXPECT_TRUE(none.isEmpty());
}

TEST(CrossSection, ChainagesTheRouteOrTheVerticalSectionDoNotReachStop)
{
    TOLines pts = Object({Mark(13, 4, "R")}, kCrossSectionKind);
    {
        // The vertical section ends at 150: no elevation is made up beyond it.
        SectionPages pages(200, 150);
        TCrossSection s;
        s.SetDataOLines(SimpleSection(QStringLiteral("180"), 0));
        TOLines work = pts;
        EXPECT_EQ(ErrorOf([&] { s.CalculateSectionCoordinateForActive1605And1602(work); }),
                  QStringLiteral("桩号超出范围，纵断面高程计算失败"));
        EXPECT_EQ(GetString(work[1].lineStr, QStringLiteral("PtH="), QStringLiteral("none")), QStringLiteral("none"));
        TUserDefPoint p{12, 6};
        double h = -7;
        EXPECT_EQ(s.CalculateSectionCoordinateForActive1605And1602(p, h),
                  QStringLiteral("桩号超出范围，纵断面高程计算失败"));
        EXPECT_EQ(h, -7);
        EXPECT_EQ(GetString(s.DesignOLines()[1].lineStr, QStringLiteral("DesignH="), QStringLiteral("none")),
                  QStringLiteral("none"));
        EXPECT_EQ(ErrorOf([&] { s.CalculateSectionDesignHActive1602(); }),
                  QStringLiteral("桩号超出范围，纵断面高程计算失败"));
    }
    {
        SectionPages pages(200, 400);
        TCrossSection s;
        s.SetDataOLines(SimpleSection(QStringLiteral("250"), 0));
        TOLines work = pts;
        EXPECT_EQ(ErrorOf([&] { s.CalculateSectionCoordinateForActive1605And1602(work); }),
                  QStringLiteral("里程：250 平距 3.000 平面坐标计算失败，可能里程超出线路中线范围。"));
        TUserDefPoint p{13, 4};
        double h = 0;
        EXPECT_EQ(s.CalculateSectionCoordinateForActive1605And1602(p, h),
                  QStringLiteral("里程：250 平距 3.000 平面坐标计算失败"));
    }
    // Without a route the one-point form answers the loader's message.
    PagesScope nothing({Page({})});
    TCrossSection s;
    s.SetDataOLines(SimpleSection(QStringLiteral("10"), 0));
    TUserDefPoint p;
    double h = 0;
    EXPECT_EQ(s.CalculateSectionCoordinateForActive1605And1602(p, h),
              QStringLiteral("没有线路中线对象,或者有多个线路中线对象而没有用矩形对象框选"));
}

TEST(CrossSection, ContinuousSectionAlongItsRange)
{
    SectionPages pages(200, 200);
    const TOLines pts = Object({Mark(13, 4, "R")}, kCrossSectionKind);
    struct Case
    {
        const char* start;
        const char* end;
        double dis;
        std::vector<double> at;
    } cases[] = {{"0", "25", 10, {0, 10, 20, 25}},
                 {"0", "25", 0, {0, 25}},
                 {"30", "30", 10, {30}},
                 {"40", "100", 20, {40, 60, 80, 100}}};
    for (const Case& c : cases) {
        TCrossSection s;
        s.SetDataOLines(SimpleSection(QStringLiteral("0"), 0));
        s.SetStartK(QString::fromLatin1(c.start));
        s.SetEndK(QString::fromLatin1(c.end));
        const TOLinesSet all = s.CalculateAllSectionCoordinateForActive1605And1602(pts, c.dis);
        ASSERT_EQ(all.size() - 1, qsizetype(c.at.size())) << c.start << " " << c.dis;
        for (size_t i = 0; i < c.at.size(); ++i) {
            EXPECT_NEAR(GetDouble(all[i + 1][1].lineStr, QStringLiteral("PtY=")), c.at[i], 1e-9);
            EXPECT_NEAR(GetDouble(all[i + 1][1].lineStr, QStringLiteral("PtH=")), SectionPages::Grade(c.at[i]) - 1,
                        1e-9);
        }
        EXPECT_NEAR(s.GetK().toDouble(), c.at.back(), 1e-9);
    }
    TCrossSection s;
    s.SetDataOLines(SimpleSection(QStringLiteral("0"), 0));
    s.SetEndK(QStringLiteral("50"));
    EXPECT_EQ(ErrorOf([&] { s.CalculateAllSectionCoordinateForActive1605And1602(pts, -5); }),
              QStringLiteral("桩间距不能小于0，请修改"));
}

TEST(CrossSection, BasePointReadsLikeTheOrgPointOfItsDesignLines)
{
    // The base point is read without copying the "org=" lines out: the very
    // bits of GetOlinesOrgPoint over the design lines, with lines shorter than
    // 1e-6 (left out of the limit, or all of them, so the whole is taken),
    // "org=" values that truncate to 1 (first or after other keys), and keys
    // that only end in "org=".
    struct Case
    {
        const char* name;
        std::vector<std::pair<std::array<double, 4>, const char*>> lines; // segment, "org=" value or null
    };
    const std::vector<Case> cases{
        {"all org", {{{3, 4.25, 10, 5}, "1"}, {{10, 5, 20, 4}, "1"}, {{-1, 0, 3, 4.25}, "1.9"}}},
        {"a short line outside", {{{0, 4, 10, 5}, "1"}, {{-7, 9, -7, 9 + 1e-7}, "1"}, {{10, 5, 20, 4}, "1"}}},
        {"only short lines", {{{-7, 9, -7, 9 + 1e-7}, "1"}, {{30, -2, 30 + 5e-7, -2}, "1"}}},
        {"no org", {{{0.1, 4, 10, 5}, nullptr}, {{10, 5, 20, 6.5}, nullptr}}},
        {"no org, a key ending in it", {{{-5, 4, 10, 9}, nullptr}, {{-3, 5, 20, 6.5}, "xorg"}}},
        {"org after other keys", {{{0, 4, 10, 5}, "after 1"}, {{-2, 3, 0, 4}, "after 1.0"}, {{10, 5, 20, 4}, "1"}}},
        {"org values read as 1",
         {{{0, 4, 10, 5}, "1"}, {{-2, 7, 0, 4}, "after 1.5"}, {{10, 5, 20, 8}, "after 1e0"}, {{-4, 1, 0, 4}, " 1"}}},
    };
    for (const Case& c : cases) {
        TOLines lines{TLine()};
        for (const auto& [p, org] : c.lines) {
            TLine l = Segment(p[0], p[1], p[2], p[3]);
            const QByteArray v(org ? org : "");
            if (v == "xorg")
                SetDelimited(l, {{"xorg=", "1"}});
            else if (v.startsWith("after "))
                SetDelimited(l, {{"xorg=", "1"}, {"K=", "1"}, {"org=", QString::fromLatin1(v.mid(6))}});
            else if (org)
                SetDelimited(l, {{"org=", QString::fromLatin1(org)}});
            l.LineGroupUseType = kCrossSectionKind;
            lines.append(l);
        }
        SetDelimited(lines[1], {{"cenPtX=", "0.1234567890123"}, {"cenPtY=", "-7.25"}});
        TCrossSection s;
        s.SetDataOLines(lines);
        ASSERT_EQ(s.DesignOLines().size(), qsizetype(c.lines.size() + 1)) << c.name;
        const TUserDefPoint want =
            GetOlinesOrgPoint(s.DesignOLines(), QStringLiteral("cenPtX="), QStringLiteral("cenPtY="));
        const TUserDefPoint got = s.GetBasePt();
        EXPECT_EQ(std::memcmp(&want.X, &got.X, sizeof(double)), 0) << c.name;
        EXPECT_EQ(std::memcmp(&want.Y, &got.Y, sizeof(double)), 0) << c.name;
    }
}
