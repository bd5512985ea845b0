#include "bars/GouJianGridP.h"
#include "bars/MctBlocks.h"

#include "builders/BeamBuilders.h"
#include "FrameFixture.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"

#include "BarsTestSupport.h"

#include <gtest/gtest.h>

using namespace frametest;
using namespace barstest;

namespace {

TLine Member(const QString& name, const QString& secType, const QString& args,
             const QString& r = QStringLiteral("78.5"))
{
    TLine p;
    Parse(p.lineStr, QStringLiteral("GouJianName="), name);
    Parse(p.lineStr, QStringLiteral("MaterialLX="), QStringLiteral("钢材"));
    if (!r.isEmpty())
        Parse(p.lineStr, QStringLiteral("MaterialR="), r);
    Parse(p.lineStr, QStringLiteral("MaterialE="), QStringLiteral("206000000.0004"));
    Parse(p.lineStr, QStringLiteral("MaterialArg="), QStringLiteral("205,120,400"));
    Parse(p.lineStr, QStringLiteral("SecLX="), secType);
    Parse(p.lineStr, QStringLiteral("SecArg="), args);
    return p;
}

TLine ArgLine(std::initializer_list<double> args, P at = {0, 0})
{
    TLine l = Line(at, {at.X + 1, at.Y}, 0);
    int i = 1;
    for (double a : args)
        Parse(l.lineStr, QStringLiteral("Arg%1=").arg(i++), QString::number(a));
    return l;
}

bool SameGeometry(const TOLines& a, const TOLines& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype k = 1; k < a.size(); ++k)
        if (!(a[k].Points[0].GetPoint2D() == b[k].Points[0].GetPoint2D()) ||
            !(a[k].Points[1].GetPoint2D() == b[k].Points[1].GetPoint2D()) || a[k].r != b[k].r)
            return false;
    return true;
}

} // namespace

TEST(GouJianGrid, NamesLookupsAndTheirErrors)
{
    TGouJianGrid g;
    const TOLines rect = CreateRectangleSecOlines(0.2, 0.1);
    EXPECT_EQ(g.AddGouJian(Member(QStringLiteral("横梁"), QStringLiteral("矩形截面"), QStringLiteral("100,200")), rect),
              1);
    EXPECT_EQ(g.AddGouJian(Member(QStringLiteral("HL"), QStringLiteral("矩形截面"), QStringLiteral("100,200")), rect),
              2);
    EXPECT_EQ(g.AddGouJian(Member(QStringLiteral("hl"), QStringLiteral("矩形截面"), QStringLiteral("100,200")), rect),
              3);
    EXPECT_EQ(g.AddGouJian(Member(QStringLiteral("空"), QStringLiteral("矩形截面"), QStringLiteral("1,1")), {}), 0);
    EXPECT_EQ(ErrorOf([&] { g.AddGouJian(Member(QStringLiteral("HL"), {}, {}), rect); }),
              QStringLiteral("构件名称\"HL\"已经存在"));
    EXPECT_EQ(g.Count(), 3);
    EXPECT_EQ(g.GetGouJianNameList(),
              (QStringList{QStringLiteral("横梁"), QStringLiteral("HL"), QStringLiteral("hl")}));
    // The property line takes the geometry of the outline's first line.
    TLine p;
    EXPECT_TRUE(SameGeometry(g.GetGouJianOfId(2, p), rect));
    EXPECT_TRUE(p.Points[1].GetPoint2D() == rect[1].Points[1].GetPoint2D());
    EXPECT_EQ(ErrorOf([&] { g.GetGouJianOfId(4, p); }), QStringLiteral("构件序号\"4\"无效"));
    EXPECT_EQ(ErrorOf([&] { g.GetGouJianOfName(QStringLiteral("x"), p); }), QStringLiteral("构件名称\"x\"不存在"));
    g.GetGouJianOfName(QStringLiteral("hl"), p);
    EXPECT_EQ(p.tag1, 3);
}

TEST(GouJianGrid, ObjectRoundTripAndTable)
{
    TGouJianGrid g;
    TOLines tube = CreateSteelTubeSecOlines(0.0035, 0.048);
    g.AddGouJian(Member(QStringLiteral("钢管"), QStringLiteral("圆环截面"), QStringLiteral("48,3.5"), {}), tube);
    g.AddGouJian(Member(QStringLiteral("方木"), QStringLiteral("矩形截面"), QStringLiteral("100,150")),
                 CreateRectangleSecOlines(0.15, 0.1));
    const TOLines o = g.GetOlines();
    for (qsizetype k = 1; k < o.size(); ++k) {
        if (o[k].LineGroupUseType != kTextKind) {
            EXPECT_EQ(o[k].LineGroupUseType, kGouJianGridKind);
        }
    }
    EXPECT_EQ(g.Grid().GetCells(1, 5), QStringLiteral("材料弹性模量(kN/㎡)"));
    EXPECT_EQ(g.Grid().GetCells(2, 4), QStringLiteral("0.000"));
    EXPECT_EQ(g.Grid().GetCells(3, 4), QStringLiteral("78.500"));
    EXPECT_EQ(g.Grid().GetCells(3, 5), QStringLiteral("206000000"));
    EXPECT_EQ(g.Grid().GetCells(3, 8), QStringLiteral("100,150"));
    EXPECT_EQ(g.Grid().GetCentreTitLe().Title, QStringLiteral("构件表"));

    TGouJianGrid back;
    back.SetOlines(o);
    ASSERT_EQ(back.Count(), 2);
    for (int i = 1; i <= 2; ++i) {
        TLine a, b;
        const TOLines sa = g.GetGouJianOfId(i, a), sb = back.GetGouJianOfId(i, b);
        EXPECT_EQ(a.lineStr, b.lineStr);
        EXPECT_TRUE(SameGeometry(sa, sb)) << i;
        EXPECT_EQ(sb[1].tag1, i);
        EXPECT_EQ(sb[1].tag2, 3);
        EXPECT_FALSE(sb[1].lsDeleted);
    }
    // A table that already has its 8 columns keeps its headers.
    back.Grid().SetCells(1, 2, QStringLiteral("名称"));
    back.GetOlines();
    EXPECT_EQ(back.Grid().GetCells(1, 2), QStringLiteral("名称"));
    // An empty object changes nothing.
    back.SetOlines({});
    EXPECT_EQ(back.Count(), 2);
}

TEST(GouJianGrid, SectionsOfTheTypes)
{
    EXPECT_TRUE(TGouJianGrid::GetTypeSection(1, ArgLine({7, 1, 1})).isEmpty());
    EXPECT_TRUE(TGouJianGrid::GetTypeSection(6, ArgLine({100, 100})).isEmpty());
    const TSectionData tube = GetSectionDataOfSecOlines(TGouJianGrid::GetTypeSection(4, ArgLine({48, 3.5})));
    EXPECT_NEAR(tube.Area, kPi * (0.024 * 0.024 - 0.0205 * 0.0205), 1e-9);
    // A wall of 0.001 mm or less is a solid circle.
    const TSectionData solid = GetSectionDataOfSecOlines(TGouJianGrid::GetTypeSection(4, ArgLine({48, 0.001})));
    EXPECT_NEAR(solid.Area, kPi * 0.024 * 0.024, 1e-8);
    const TOLines rect = TGouJianGrid::GetTypeSection(5, ArgLine({100, 300}, {2, 3}));
    const TSectionData r = GetSectionDataOfSecOlines(rect);
    EXPECT_NEAR(r.Area, 0.03, 1e-12);
    EXPECT_NEAR(r.Iyc, 0.1 * 0.027 / 12, 1e-12);
    const TOLines i16 = TGouJianGrid::GetTypeSection(1, ArgLine({1, 4, 2, 100}));
    TOLines expected;
    CreateIBeamSecOlines({0, 0}, 4, 2, 0.1, expected);
    EXPECT_NEAR(GetSectionDataOfSecOlines(i16).Area, GetSectionDataOfSecOlines(expected).Area, 1e-12);
    // A combined section's top-left corner sits on the start point.
    const TOLines combined = TGouJianGrid::GetTypeSection(2, ArgLine({1, 1, 1, 0, 0, 300, 20, 200, 10}, {5, 5}));
    ASSERT_GT(combined.size(), 1);
    EXPECT_NEAR(GetSectionDataOfSecOlines(combined).Area,
                GetSectionDataOfSecOlines(CreateCombinedSteelSecOlines(1, 1, 1, 0, 0.01, 0.2, 0.02, 0.3, 0)).Area,
                1e-12);
}

TEST(GouJianGrid, MemberWrittenIntoElements)
{
    TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {2, 0}), Ele(2, 2, {2, 0}, 3, {4, 0})});
    ApplyGouJianToEleOlines(ele, Member(QStringLiteral("钢管"), QStringLiteral("圆环截面"), QStringLiteral("48,3.5")),
                            CreateSteelTubeSecOlines(0.0035, 0.048));
    for (qsizetype k = 1; k <= 2; ++k) {
        EXPECT_EQ(Key(ele[k], "xgLx="), 501);
        EXPECT_EQ(Key(ele[k], "W1="), 0.048);
        EXPECT_EQ(Key(ele[k], "H1="), 0.0035);
        for (const char* zero : {"nSec=", "JianJu=", "xgGg=", "W2=", "H2=", "ww=", "hh="})
            EXPECT_EQ(Key(ele[k], zero), 0) << zero;
        EXPECT_EQ(Key(ele[k], "em="), 206000000.0004);
        EXPECT_EQ(Key(ele[k], "r="), 78.5);
        EXPECT_GT(Key(ele[k], "uQ="), 0);
    }
    ApplyGouJianToEleOlines(ele, Member(QStringLiteral("方木"), QStringLiteral("矩形截面"), QStringLiteral("100,150")),
                            CreateRectangleSecOlines(0.15, 0.1));
    EXPECT_EQ(Key(ele[1], "H="), 0.15);
    EXPECT_EQ(Key(ele[1], "B="), 0.1);
    EXPECT_EQ(Key(ele[1], "xgLx="), 502);
    EXPECT_EQ(Key(ele[1], "uQ="), RoundToDigits(1.5 / 0.015, 5));
    EXPECT_NEAR(Key(ele[2], "iy="), 0.1 * std::pow(0.15, 3) / 12, 1e-10);
}

TEST(GouJianGrid, MaterialsAndSectionsIntoMct)
{
    TGouJianGrid g;
    g.CreateMCT(nullptr);
    g.AddGouJian(Member(QStringLiteral("A"), QStringLiteral("矩形截面"), QStringLiteral("100,200")),
                 CreateRectangleSecOlines(0.2, 0.1));
    TLine timber =
        Member(QStringLiteral("B"), QStringLiteral("矩形截面"), QStringLiteral("100,100"), QStringLiteral("6"));
    Parse(timber.lineStr, QStringLiteral("MaterialLX="), QStringLiteral("木材"));
    Parse(timber.lineStr, QStringLiteral("MaterialE="), QStringLiteral("9000000"));
    g.AddGouJian(timber, CreateRectangleSecOlines(0.1, 0.1));
    g.AddGouJian(Member(QStringLiteral("C"), QStringLiteral("矩形截面"), QStringLiteral("100,100")),
                 CreateRectangleSecOlines(0.1, 0.1));
    TMCTManger m;
    g.CreateMCT(&m);
    EXPECT_EQ(m.FMaterialList,
              (QStringList{QStringLiteral("*MATERIAL"),
                           QStringLiteral("1, USER ,钢材, 0, 0, , C, NO,0, 2,206000000.0004,0.3, 1.0000e-005,78.5,0"),
                           QStringLiteral("2, USER ,木材, 0, 0, , C, NO,0, 2,9000000,0.2, 1.0000e-005,6,0")}));
    EXPECT_EQ(m.FSectionList.filter(QStringLiteral("SECT=")),
              (QStringList{QStringLiteral("SECT=1,PSC,A, CC, 0, 0, 0, 0, 0, 0,YES,VALU"),
                           QStringLiteral("SECT=2,PSC,B, CC, 0, 0, 0, 0, 0, 0,YES,VALU"),
                           QStringLiteral("SECT=3,PSC,C, CC, 0, 0, 0, 0, 0, 0,YES,VALU")}));
    TLine p;
    g.GetGouJianOfId(3, p);
    EXPECT_EQ(GetString(p.lineStr, QStringLiteral("MatId=")), QStringLiteral("1"));
    EXPECT_EQ(GetString(p.lineStr, QStringLiteral("SecId=")), QStringLiteral("3"));
}
