// The timber and pole objects drawn through the page's object dispatch: the
// lines, and the position number with its height, colour and place.
#include "falsework/scaffold/ManTangCalculate.h"

#include "ImagePixels.h"
#include "PageRender.h"
#include "TempworksInstall.h"
#include "kernel/CadMirror.h"
#include "kernel/LineConstruct.h"
#include "frames/BoundFrames.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TOLines Position(int kind, const TOLines& lines, int id, bool shown, bool selected, TColor colour)
{
    TOLines o = lines;
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kind;
        o[i].LineColor = colour;
        o[i].lsSelected = selected;
    }
    Parse(o[1].lineStr, QStringLiteral("Id="), QString::number(id));
    if (shown)
        Parse(o[1].lineStr, QStringLiteral("IsNeedShow="), QStringLiteral("-1"));
    return o;
}

TOLines Pole(double x, int kind, int id, bool shown)
{
    return Position(kind, {TLine(), GetLineFromTwoPoint({x, 0}, {x, 8})}, id, shown, false, 0x008000);
}

TOLines Timber(double x, int id)
{
    TOLines r = CreateRectOlines({x - 0.05, 8}, 0.1, 0.1);
    return Position(kLongitudinalTimberKind, r, id, true, false, 0xFF00FF);
}

} // namespace

TEST(ManTangRender, PositionNumbersThroughTheDispatch)
{
    InstallTempworks();
    ASSERT_EQ(RendererOfKindName(QStringLiteral("纵向方木")), QStringLiteral("Show7722OLines"));
    ASSERT_TRUE(HasObjectRenderer(QStringLiteral("Show7722OLines")));
    ASSERT_TRUE(HasObjectRenderer(QStringLiteral("Show7723OLines")));

    TDrawContext c;
    c.Scale = 0.02;
    c.Width = 500;
    c.Height = 500;
    c.X0 = -1;
    c.Y0 = -1;
    DrawContextScope scope(c);
    // The picture of the objects as drawn, and the texts that their
    // selected copies hand to the AutoCAD mirror.
    const auto draw = [&](const TOLinesSet& set, const QString& file) {
        QImage image;
        const TMirroredTexts cad = DrawMirrored(set, 500, 500, file, image);
        return std::pair{cad, image};
    };

    // Poles: numbered ones only, 0.6 high across (kind 7723), 1 along (7724)
    // or the height the object gives.
    TOLines given = Pole(7, kLongitudinalPoleKind, 9, true);
    Parse(given[1].lineStr, QStringLiteral("TextH="), QStringLiteral("0.4"));
    const auto [poles, poleImage] =
        draw({TOLines(), Pole(1, kTransversePoleKind, 1, true), Pole(2.5, kTransversePoleKind, 2, false),
              Pole(4, kLongitudinalPoleKind, 5, true), given},
             QStringLiteral("tarvola-7723-poles.png"));
    EXPECT_EQ(poles.texts, (QStringList{QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9")}));
    // The mirror hands AutoCAD three quarters of the drawn height.
    EXPECT_EQ(poles.heights, (QList<double>{0.75 * 0.6, 0.75 * 1, 0.75 * 0.4}));
    // Centred on the pole's start, below the line's top.
    ASSERT_EQ(poles.at.size(), 3);
    EXPECT_NEAR(poles.at[0].X, 1, 0.6);
    EXPECT_GT(Pixels(poleImage, qRgb(0, 0x80, 0)), 4 * 380);

    // Timbers, seen closer: every line, the number along the top edge, 0.3 high.
    TDrawContext close = c;
    close.Scale = 0.005;
    close.X0 = 0.5;
    close.Y0 = 7;
    DrawContextScope closer(close);
    const auto [timbers, timberImage] =
        draw({TOLines(), Timber(1, 3), Timber(2, 4)}, QStringLiteral("tarvola-7722-timbers.png"));
    EXPECT_EQ(timbers.texts, (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_EQ(timbers.heights, (QList<double>{0.75 * 0.3, 0.75 * 0.3}));
    EXPECT_GT(Pixels(timberImage, qRgb(0xFF, 0, 0xFF)), 2 * 4 * 19);
    UninstallTempworks();
    EXPECT_FALSE(HasObjectRenderer(QStringLiteral("Show7723OLines")));
}

TEST(ManTangRender, SectionLayoutPicture)
{
    // The initial layout under a 6 m slab 1 m deep: poles, longitudinal small
    // ribs 0.3 apart and the transverse big rib, drawn as the page draws them.
    InstallTempworks();
    TManTangCalculate s;
    TOLines slab{TLine(), GetLineFromTwoPoint({0, 0}, {6, 0}), GetLineFromTwoPoint({6, 0}, {6, 1}),
                 GetLineFromTwoPoint({6, 1}, {0, 1}), GetLineFromTwoPoint({0, 1}, {0, 0})};
    s.SetIsEqualSec(true);
    s.SetSectionOlines(slab);
    TGouJianGrid g;
    TLine arg = CreateDefaultLine();
    Parse(arg.lineStr, QStringLiteral("Arg1="), QStringLiteral("100"));
    Parse(arg.lineStr, QStringLiteral("Arg2="), QStringLiteral("100"));
    TLine xl = CreateDefaultLine(), dl = CreateDefaultLine();
    Parse(xl.lineStr, QStringLiteral("GouJianName="), QStringLiteral("小楞"));
    Parse(dl.lineStr, QStringLiteral("GouJianName="), QStringLiteral("大楞"));
    g.AddGouJian(xl, TGouJianGrid::GetTypeSection(5, arg));
    Parse(arg.lineStr, QStringLiteral("Arg2="), QStringLiteral("150"));
    g.AddGouJian(dl, TGouJianGrid::GetTypeSection(5, arg));
    s.SetGJOlines(g.GetOlines());
    TMyDrawGrid t;
    t.SetRowCount(10);
    t.SetColCount(2);
    t.SetCells(6, 2, QStringLiteral("上纵下横"));
    t.SetCells(7, 2, QStringLiteral("小楞"));
    t.SetCells(8, 2, QStringLiteral("大楞"));
    for (int r : {3, 4, 9, 10})
        t.SetCells(r, 2, QStringLiteral("0"));
    s.SetBZOlines(t.GetGridOlines());
    TOLinesSet set = s.GetInitializeBuZhiOfSec();
    for (TOLines& o : set)
        for (TLine& l : o)
            l.pageName.clear();
    set.append(slab);

    TDrawContext c;
    c.Scale = 0.016;
    c.Width = 500;
    c.Height = 300;
    c.X0 = -1;
    c.Y0 = -3.2;
    DrawContextScope scope(c);
    QImage image = DrawInCurrentView(set, 500, 300);
    image.save(QDir::temp().filePath(QStringLiteral("tarvola-scaffold-section.png")));
    EXPECT_GT(Pixels(image, qRgb(0, 0x80, 0)), 9 * 100);   // the poles
    EXPECT_GT(Pixels(image, qRgb(0xFF, 0, 0xFF)), 20 * 8); // the small ribs
    EXPECT_GT(Pixels(image, qRgb(0xFF, 0, 0)), 2 * 370);   // the big rib
    UninstallTempworks();
}
