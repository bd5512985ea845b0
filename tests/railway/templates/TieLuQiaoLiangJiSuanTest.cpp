// The comprehensive calculation of a railway bridge layout on a straight
// fixture route: one support object per support with its components 1..8,
// the longitudinal eccentricity moving plans and elevations, no beam on the
// last support, and the messages of missing templates.
#include "BridgeLayoutFixture.h"

#include "piers/TieLuMoBan.h"
#include "templates/TieLuQiaoLiangBuZhi.h"

#include "alignment/RouteProject.h"
#include "objects/ObjectUtils.h"
#include "records/GEOUnit.h"
#include "select/OlinesSelect.h"

#include <gtest/gtest.h>

using namespace beambody;

namespace {

TOlinesSetSet Templates() { return bridgelayout::TemplateSets(bridgelayout::TemplateObjects()); }

TOLines Support(int type, double dk, double ze = 0)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
    l.lsDeleted = true;
    l.tag1 = type;
    Parse(l.lineStr, QStringLiteral("DTName="), FloatToStr(dk));
    Parse(l.lineStr, QStringLiteral("DTLX="), TTLQLBuZhi::TypeText(type));
    Parse(l.lineStr, QStringLiteral("DK="), FloatToStr(dk));
    Parse(l.lineStr, QStringLiteral("DK1="), FloatToStr(dk + 1));
    Put(l, "ZE=", ze);
    Put(l, "E=", 0.2);
    Put(l, "E1=", 0.2);
    Put(l, "ZhuangJiH=", 20);
    Put(l, "DSH=", 8);
    for (const auto& [k, v] : {std::pair{"JCMBName=", "J"}, {"DSMBName=", "D"}, {"DMMBName=", "M"}, {"LTMBName=", "L"}})
        Parse(l.lineStr, QString::fromLatin1(k), QString::fromLatin1(v));
    return {TLine(), l};
}

TOLines Layout(double ze)
{
    TOLines o{TLine()};
    for (const TOLines& s : {Support(kQLAbutment, 100), Support(kQLPier, 133, ze), Support(kQLAbutment, 165)})
        o.append(s[1]);
    return o;
}

using RoutePages = bridgelayout::StraightRoutePages;

TUserDefRect BoxOf(const TOLines& support, int part)
{
    return TOlinesHelper::GetLimit(ExtractOlinesSetByIntValue(support, QStringLiteral("DunFenBu="), part, part)[1]);
}

int Parts(const TOLines& support)
{
    return int(SplitOlinesByIndexKey(support, QStringLiteral("DunFenBu=")).size()) - 1;
}

} // namespace

TEST(TieLuQiaoLiangJiSuan, OneObjectPerSupportAndTheEccentricityMovesIt)
{
    RoutePages route;
    const TOlinesSetSet t = Templates();
    int page = -1;
    const TOLinesSet r0 = TTLQLBuZhi::CaculateQL(Layout(0), t, 0.7, page);
    ASSERT_EQ(r0.size(), 6); // element 0, centre line, stake lines, three supports
    EXPECT_EQ(r0[2].size(), 6);
    EXPECT_EQ(Parts(r0[3]), 8);
    EXPECT_EQ(Parts(r0[4]), 8);
    EXPECT_EQ(Parts(r0[5]), 6); // no beam on the last support
    const TOLinesSet r5 = TTLQLBuZhi::CaculateQL(Layout(0.5), t, 0.7, page);
    ASSERT_EQ(r5.size(), 6);
    for (int part : {1, 2, 3}) {
        // Plans 0.5 further north along the pier's axis.
        EXPECT_NEAR(BoxOf(r5[4], part).Top - BoxOf(r0[4], part).Top, 0.5, 1e-9) << part;
        EXPECT_NEAR(BoxOf(r5[4], part).Left - BoxOf(r0[4], part).Left, 0, 1e-9) << part;
    }
    for (int part : {4, 5, 6}) {
        // Elevations 0.5 further along the route.
        EXPECT_NEAR(BoxOf(r5[4], part).Left - BoxOf(r0[4], part).Left, 0.5, 1e-9) << part;
        EXPECT_NEAR(BoxOf(r5[4], part).Top - BoxOf(r0[4], part).Top, 0, 1e-9) << part;
    }
    // The elevations stack: top cap above the pier above the foundation.
    EXPECT_GT(BoxOf(r0[4], 6).Bottom, BoxOf(r0[4], 5).Bottom + 7);
    EXPECT_GT(BoxOf(r0[4], 5).Bottom, BoxOf(r0[4], 4).Bottom);
    EXPECT_LE(BoxOf(r0[4], 6).Top, 100.01); // at the rail top (marker circles 0.005)
}

TEST(TieLuQiaoLiangJiSuan, MissingTemplatesAreNamed)
{
    RoutePages route;
    TOlinesSetSet t = Templates();
    int page = 0;
    TOLines layout = Layout(0);
    Parse(layout[2].lineStr, QStringLiteral("DSMBName="), QStringLiteral("无此模板"));
    EXPECT_EQ(ErrorOf([&] { TTLQLBuZhi::CaculateQL(layout, t, 0.7, page); }),
              QStringLiteral("当前工程不存在铁路墩身模板：无此模板"));
    t[3] = TOLinesSet{TOLines()};
    EXPECT_EQ(ErrorOf([&] { TTLQLBuZhi::CaculateQL(Layout(0), t, 0.7, page); }),
              QStringLiteral("当前工程没有铁路顶帽模板，不能计算！"));
}
