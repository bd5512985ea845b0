#include "GradeFixture.h"
#include "RouteFixture.h"
#include "alignment/SurveyServices.h"
#include "alignment/VerticalSectionP.h"

#include "services/QPluginsEx.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TOLines GroundPoints(std::initializer_list<std::pair<double, double>> points)
{
    TOLines o{TLine()};
    for (const auto& [lenDis, h] : points) {
        TLine l = Segment(0, 0, 10, 0);
        SetDelimited(l, {{"LenDis=", FloatToStr(lenDis)}, {"H=", FloatToStr(h)}});
        o.append(l);
    }
    return o;
}

} // namespace

TEST(VerticalSection, CrestCurveOfTheExample)
{
    TVerticalSection v;
    v.SetTurningData(GradePoints({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}}));
    const QString data = v.TurningLine()[1].lineStr;
    EXPECT_NEAR(GetDouble(data, QStringLiteral("T=")), 10, 1e-3);
    EXPECT_NEAR(GetDouble(data, QStringLiteral("E=")), 0.0499988, 5e-8);
    EXPECT_EQ(GetString(data, QStringLiteral("Sign=")), QStringLiteral("-1"));
    EXPECT_NEAR(GetDouble(data, QStringLiteral("Pt1.X=")), 90.0005, 1e-4);
    EXPECT_NEAR(GetDouble(data, QStringLiteral("Pt1.Y=")), 100.9000, 1e-4);
    EXPECT_EQ(GetString(v.DesignLine()[2].lineStr, QStringLiteral("ArcCount=")), QStringLiteral("178"));
    EXPECT_EQ(v.DesignLine().size() - 1, 180);
    EXPECT_EQ(v.DesignLine()[1].LineColor, 255);

    struct Case
    {
        double lenDis, h;
    } cases[] = {{100, 100.9500012}, {50, 100.5}, {0, 100}, {200, 100}, {150, 100.5}, {300, 1e30}, {-1, 1e30}};
    for (const Case& c : cases)
        EXPECT_NEAR(v.CalculateDesignHeight(c.lenDis, false), c.h, 5e-8) << c.lenDis;
    EXPECT_EQ(ErrorOf([&] { v.CalculateDesignHeight(300, true); }), QStringLiteral("桩号超出范围，纵断面高程计算失败"));
    EXPECT_EQ(ErrorOf([&] { v.CalculateDesignHeight(QStringLiteral("-1"), true); }),
              QStringLiteral("桩号超出范围，纵断面高程计算失败"));
    EXPECT_EQ(v.StartK(), QStringLiteral("0"));
    EXPECT_EQ(v.EndK(), QStringLiteral("200"));
    double dmh;
    EXPECT_NEAR(v.CalculateDesignHeightAndDMHeight(50, dmh), 100.5, 1e-9);
    EXPECT_EQ(dmh, 1e30);
}

TEST(VerticalSection, GradeLinesWithoutCurves)
{
    TVerticalSection v;
    v.SetTurningData(GradePoints({{1000, 100, 0}, {1100, 101, 0}, {1200, 100, 0}}));
    EXPECT_NEAR(v.CalculateDesignHeight(1100, false), 101, 1e-9);
    EXPECT_EQ(v.GetStartPt().X, 1000);

    TVerticalSection two;
    two.SetTurningData(GradePoints({{0, 100, 0}, {250, 105, 0}}));
    EXPECT_EQ(two.DesignLine().size(), 2);
    EXPECT_NEAR(GetDouble(two.TurningLine()[1].lineStr, QStringLiteral("StPoDuLen=")), 250, 1e-9);
    EXPECT_NEAR(two.CalculateDesignHeight(50, false), 101, 1e-9);
}

TEST(VerticalSection, DesignLineErrors)
{
    TVerticalSection v;
    v.SetTurningData(GradePoints({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}}));
    EXPECT_EQ(ErrorOf([&] {
                  v.SetTurningData(GradePoints({{0, 100, 0}, {0, 101, 0}}));
              }),
              QStringLiteral("纵断面创建设计线：第 2 个变坡点 前坡长为0，计算失败"));
    EXPECT_EQ(ErrorOf([&] {
                  v.SetTurningData(GradePoints({{0, 100, 0}, {100, 101, 2000}, {130, 100.7, 2000}, {230, 101.7, 0}}));
              }),
              QStringLiteral(
                  "纵断面创建设计线数据错误，左切点超出上一变坡点的右切点\r信息：2号变坡点 里程K：130高程H：100.700"));
    try {
        v.SetTurningData(GradePoints({{0, 100, 0}, {5, 101, 1000}, {200, 100, 0}}));
        ADD_FAILURE() << "no error";
    } catch (const VerSecException& e) {
        EXPECT_EQ(GetString(e.message(), QStringLiteral("IsFirst=")), QStringLiteral("-1"));
        EXPECT_LT(GetDouble(e.message(), QStringLiteral("K=")), 0);
    }
    try {
        v.SetTurningData(GradePoints({{0, 100, 0}, {195, 101, 1000}, {200, 100, 0}}));
        ADD_FAILURE() << "no error";
    } catch (const VerSecException& e) {
        EXPECT_EQ(GetString(e.message(), QStringLiteral("IsFirst=")), QStringLiteral("0"));
        EXPECT_GT(GetDouble(e.message(), QStringLiteral("K=")), 200);
    }
    // A failed rebuild leaves the section as it was.
    EXPECT_NEAR(v.CalculateDesignHeight(100, false), 100.9500012, 5e-8);
    EXPECT_EQ(v.GetStartPt().X, 0);
}

TEST(VerticalSection, PropertiesAndDefaults)
{
    TVerticalSection v;
    EXPECT_EQ(v.HZRatio(), 0.1);
    EXPECT_EQ(v.GetByIndex(TVerticalSection::kGridDisX), 25);
    EXPECT_EQ(v.GetByIndex(TVerticalSection::kGridDisY), 25);
    EXPECT_EQ(v.TextH(), 0);
    EXPECT_EQ(v.GetVersion(), 1);
    EXPECT_FALSE(v.GetIsHasDMLine());
    EXPECT_EQ(v.EndK(), QStringLiteral("0"));
    const QString before = v.PropertyStr();
    v.SetByIndex(8, 3);
    EXPECT_EQ(v.PropertyStr(), before);
    EXPECT_EQ(v.GetByIndex(8), 0);
    v.Clear();
    EXPECT_EQ(v.HZRatio(), 0.5);
}

TEST(VerticalSection, SaveLoadAndGroundLine)
{
    TVerticalSection v;
    v.SetBrokenLinkName(TVerticalSection::kBrokenLinkName, QStringLiteral("断链1"));
    v.SetTurningData(GradePoints({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}}));
    v.SetDMLineData(GroundPoints({{0, 99}, {200, 103}}));
    double dmh;
    v.CalculateDesignHeightAndDMHeight(100, dmh);
    EXPECT_NEAR(dmh, 101, 1e-9);
    const TOLines saved = v.SaveToOlines();
    EXPECT_EQ(saved[1].LineGroupUseType, 7647);

    // The equation table named by the section comes along.
    PagesScope pages({Page({EquationTable(1, QStringLiteral("断链1"), {{50, 40}})})});
    const auto created = TVerticalSection::CreateFromData(saved);
    TVerticalSection& loaded = *created;
    EXPECT_TRUE(loaded.GetIsHasDMLine());
    EXPECT_NEAR(loaded.CalculateDesignHeight(100, false), 100.9500012, 5e-8);
    EXPECT_NEAR(loaded.CalculateDesignHeightAndDMHeight(150, dmh), 100.5, 1e-9);
    EXPECT_NEAR(dmh, 102, 1e-9);
    EXPECT_EQ(loaded.ChainageOf(TProfilePos(55)).Text(), QStringLiteral("#45"));
    const TOLines grades = loaded.GetTurningData();
    ASSERT_EQ(grades.size(), 4);
    EXPECT_EQ(GetString(grades[1].lineStr, QStringLiteral("H=")), QStringLiteral("100"));
    EXPECT_EQ(GetString(grades[3].lineStr, QStringLiteral("K=")), QStringLiteral("200"));

    // A ground line far left of the design line is dropped on saving.
    v.SetDMLineData(GroundPoints({{-1000, 99}, {-900, 103}}));
    TVerticalSection far;
    far.LoadFromOlines(v.SaveToOlines());
    EXPECT_FALSE(far.GetIsHasDMLine());
    EXPECT_TRUE(far.DMLine().isEmpty());

    // Two groups are no section; the loaded one stays.
    TOLines bad = saved.mid(0, 3);
    EXPECT_EQ(ErrorOf([&] { loaded.LoadFromOlines(bad); }), QStringLiteral("纵断面载入数据错误"));
    EXPECT_NEAR(loaded.CalculateDesignHeight(100, false), 100.9500012, 5e-8);
}

TEST(VerticalSection, ServicesAndHeightCalculator)
{
    TVerticalSection v;
    v.SetTurningData(GradePoints({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}}));
    const TOLines saved = v.SaveToOlines();

    const QString path = QStringLiteral("/Services/Survey/VerticalSec");
    auto a = GetServiceByPathAndIID<IVerticalSection>(path), b = GetServiceByPathAndIID<IVerticalSection>(path);
    ASSERT_TRUE(a && b);
    ASSERT_NE(a, b);
    ASSERT_TRUE(a->LoadFromOlines(saved));
    EXPECT_NEAR(a->CalculateDesignHeight(50.0, false), 100.5, 1e-9);
    EXPECT_EQ(b->CalculateDesignHeight(50.0, false), 1e30);
    EXPECT_EQ(a->CalculateDesignHeight(-5.0, false), 1e30);
    EXPECT_EQ(a->ChainageLabel(TProfilePos(1050), QStringLiteral("#")), QStringLiteral("K1+50.000"));
    {
        PagesScope pages({Page({saved}), Page({saved})});
        EXPECT_EQ(ErrorOf([&] { a->GetDataFromActiveZdmOlines(); }),
                  QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选"));
    }
    PagesScope pages({Page({saved})});
    TZDMCalculate z;
    z.GetDataFromActiveZdmOlines();
    EXPECT_NEAR(z.GetZdmDesighHeightOfK(QStringLiteral("50"), true), 100.5, 1e-9);
    EXPECT_EQ(z.GetZdmDesignHeightOfLenDis(300, false), 1e30);
    EXPECT_EQ(ErrorOf([&] { z.GetZdmDesignHeightOfLenDis(300, true); }),
              QStringLiteral("桩号超出范围，纵断面高程计算失败"));
}

TEST(VerticalSection, UnsetTextHeightIs17PixelsOfTheGivenView)
{
    const TOLines points = GradePoints({{0, 100, 0}, {100, 101, 1000}, {200, 100, 0}});
    TVerticalSection headless;
    headless.SetTurningData(points);
    EXPECT_EQ(headless.TextH(), 17);
    // The grade line spans 20 x 1 drawing units (horizontal ratio 0.1): in a
    // 200 x 100 pixel view a pixel is 0.1 units.
    TVerticalSection shown;
    shown.SetViewSize(200, 100);
    shown.SetTurningData(points);
    EXPECT_NEAR(shown.TextH(), 1.7, 1e-9);
}
