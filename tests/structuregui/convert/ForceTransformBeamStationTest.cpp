// Page "转化2": the girder model of a railway beam-body template put on a new
// page, and the hidden button that places a metro-station rectangle.
#include "ForceTransformFixture.h"

#include "templates/TieLuLiangTiMoBanP.h"

#include "frames/BoundFrames.h"
#include "project/GouJianLookup.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"

#include <QPushButton>

namespace {
using ForceTransformBeamStation = ForceTransformFixture;

int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : -1; }
} // namespace

TEST_F(ForceTransformBeamStation, GirderModelOfATemplateGoesToANewPage)
{
    const TOLines t = TTieLuLiangTi::CreateDefaultTieLuLiangTiMoBan(TTieLuLiangTi::GetDefaultArgumentLine(2),
                                                                    LoadGouJianOlinesFromPage(10, kSectionKind));
    TOLines o{TLine()};
    o.append(t.mid(1));
    AddObject(o.mid(1));
    const int pages = pm.PageCount();
    OpenFromRibbon([](TForceTransformFm& fm) {
        EXPECT_EQ(fm.btnForceBeam->text(), QStringLiteral("由铁路桥梁立面提取主梁模型(&B)"));
        EXPECT_EQ(fm.btnForceBeam->parentWidget(), fm.TabSheet4);
        fm.btnForceBeam->click();
        EXPECT_FALSE(fm.isVisible());
    });
    ASSERT_EQ(pm.PageCount(), pages + 1);
    const TOLinesSet page = pm.GetPageData(pm.PageCount());
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(KindOf(page[1]), kGirderProfileKind);
    EXPECT_EQ(KindOf(page[2]), kSectionKind);
    EXPECT_EQ(KindOf(page[3]), kRectangleKind);
    // The template stays on the shown page, selected.
    ASSERT_EQ(ObjectsOfKind(kBeamBodyTemplateKind).size(), 1);
    EXPECT_TRUE(ObjectsOfKind(kBeamBodyTemplateKind)[0][1].lsSelected);

    // Lines that are no template are refused; no page is added.
    ClearMylinesStore();
    MessageRecorder::current()->clear();
    AddObject({Seg(0, 0, 10, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) { EXPECT_FALSE(fm.btnForceBeamClick()); });
    EXPECT_EQ(pm.PageCount(), pages + 1);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("梁体模板没有主梁纵断面，提取主梁模型失败！")});
}

TEST_F(ForceTransformBeamStation, StationButtonPlacesTheStationRectangle)
{
    AddObject({Seg(3, 4, 13, 4), Seg(13, 4, 13, 9)});
    AddObject({Seg(30, 0, 40, 0)}, false);
    OpenFromRibbon([](TForceTransformFm& fm) {
        EXPECT_FALSE(fm.Button19->isHidden());
        EXPECT_EQ(fm.Button19->parentWidget(), fm.TabSheet4);
        EXPECT_EQ(fm.Button19->text(), QStringLiteral("地铁车站计算对象(&T)"));
        fm.Button19->click();
    });
    const QList<TOLines> stations = ObjectsOfKind(kStationKind);
    ASSERT_EQ(stations.size(), 1);
    const TOLines& s = stations[0];
    ASSERT_EQ(s.size(), 5);
    const TUserDefRect box = TOlinesHelper::GetLimit(s);
    EXPECT_NEAR(box.Left, 3, 1e-12);
    EXPECT_NEAR(box.Bottom, 4, 1e-12);
    EXPECT_NEAR(box.Right, 7, 1e-12);
    EXPECT_NEAR(box.Top, 4.4, 1e-12);
    EXPECT_EQ(s[1].Points[0].X, 3); // counter-clockwise from the lower-left corner
    EXPECT_EQ(s[1].Points[1].X, 7);
    EXPECT_EQ(Key(s[1], "CHU="), 100);
    for (qsizetype i = 1; i < s.size(); ++i)
        EXPECT_EQ(s[i].LineColor, 255u);
    // The selected object is gone, the other one stays.
    EXPECT_EQ(GetMylinesOlinesSet().size(), 3);
}
