// A plug-in asks the element and bridge/culvert services through the service
// tree, as the report and 3D export plug-ins do.
#include "ServicesPluginInf.h"

#include "alignment/RouteProject.h"
#include "alignment/SurveyServices.h"
#include "records/PropertyText.h"
#include "services/ElementServiceP.h"

#include <QLibrary>
#include <gtest/gtest.h>

namespace {

TLine Segment(double x1, double y1, double x2, double y2, int kind)
{
    TLine l;
    l.ControlValue = 1;
    l.SetPoint(0, {x1, y1});
    l.SetPoint(1, {x2, y2});
    l.LineGroupUseType = kind;
    return l;
}

class ServicesPlugin : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitializeElementService();
        InitializeSurveyServices();
        ASSERT_TRUE(m_module.load()) << m_module.errorString().toStdString();
        const auto registerServices = reinterpret_cast<bool (*)()>(m_module.resolve("TarvolaRegisterServices"));
        m_unregister = reinterpret_cast<void (*)()>(m_module.resolve("TarvolaUnregisterServices"));
        ASSERT_TRUE(registerServices && m_unregister);
        ASSERT_TRUE(registerServices());
        m_probe = GetServiceByPathAndIID<ITestElementAndBridgeCulvert>(
            QStringLiteral("/Services/Test/ElementAndBridgeCulvert"));
        ASSERT_TRUE(m_probe);
    }
    void TearDown() override
    {
        m_probe.reset();
        if (m_unregister)
            m_unregister();
        FinalizeSurveyServices();
        FinalizeElementService();
    }

    QLibrary m_module{QStringLiteral(TEST_Services_PLUGIN)};
    void (*m_unregister)() = nullptr;
    std::shared_ptr<ITestElementAndBridgeCulvert> m_probe;
};

} // namespace

TEST_F(ServicesPlugin, SectionOfAnElementLine)
{
    TLine ele = Segment(0, 0, 1, 0, 20);
    SetLineValue(ele, QStringLiteral("xgLx="), 502);
    SetLineValue(ele, QStringLiteral("W1="), 0.4);
    SetLineValue(ele, QStringLiteral("H1="), 0.6);
    const TOLines s = m_probe->SectionOfEleLine(ele);
    ASSERT_GT(s.size(), 1);
    EXPECT_EQ(s[1].LineGroupUseType, 153);
    EXPECT_EQ(GetLineValue(s[1], QStringLiteral("SH=")), 1);

    FinalizeElementService();
    EXPECT_EQ(m_probe->SectionOfEleLine(ele).size(), 0);
}

TEST_F(ServicesPlugin, DrawingPlacedOnTheRoute)
{
    // A route running north from the origin.
    TLine route = Segment(0, 0, 0, 200, 1605);
    SetLineValue(route, QStringLiteral("tcType="), 49);
    SetLineValue(route, QStringLiteral("segCount="), 1);
    const TOlinesSetSet pages{TOLinesSet(), TOLinesSet{TOLines(), TOLines{TLine(), route}}};
    RouteProject::SetPagesProvider([pages] { return pages; });

    // A 4 × 2 box with its base point in the middle, to stand 5 right of chainage 50.
    TOLines drawing{TLine(), Segment(0, 0, 4, 0, 7649), Segment(4, 0, 4, 2, 7649), Segment(4, 2, 0, 2, 7649),
                    Segment(0, 2, 0, 0, 7649)};
    for (qsizetype i = 1; i < drawing.size(); ++i)
        Parse(drawing[i].lineStr, QStringLiteral("org="), QStringLiteral("1"));
    Parse(drawing[1].lineStr, QStringLiteral("cenPtX="), QStringLiteral("2"));
    Parse(drawing[1].lineStr, QStringLiteral("cenPtY="), QStringLiteral("-1"));
    Parse(drawing[1].lineStr, QStringLiteral("DK1="), QStringLiteral("50"));
    Parse(drawing[1].lineStr, QStringLiteral("E1="), QStringLiteral("5"));
    TUserDefPoint placed;
    QString msg;
    ASSERT_TRUE(m_probe->PlaceBasePoint(drawing, 0, placed, msg)) << msg.toStdString();
    EXPECT_NEAR(placed.X, 5, 1e-9);
    EXPECT_NEAR(placed.Y, 50, 1e-9);

    Parse(drawing[1].lineStr, QStringLiteral("DK1="), QStringLiteral("250"));
    EXPECT_FALSE(m_probe->PlaceBasePoint(drawing, 0, placed, msg));
    EXPECT_EQ(msg, QStringLiteral("给定桩号超出路线范围"));

    FinalizeSurveyServices();
    EXPECT_FALSE(m_probe->PlaceBasePoint(drawing, 0, placed, msg));
    EXPECT_EQ(msg, QStringLiteral("没找到BridgeCulvert接口"));
    RouteProject::SetPagesProvider({});
}
