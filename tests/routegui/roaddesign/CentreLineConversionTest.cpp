// "转化法" (87): a selected object becomes a route centre line.
#include "RibbonCommandFixture.h"
#include "../../geometry/GeoTestSupport.h"

#include "commands/UIRibbonCommandManger.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "mainwindow/SelectionDisplay.h"
#include "roaddesign/CentreLineConversion.h"

#include <QImage>
#include <QPainter>

namespace {
class CentreLineConversionTest : public RibbonCommandFixture
{
protected:
    void RegisterCommands() override
    {
        const TUICommandDescriptor command = CentreLineConversionCommand();
        RegisterTableCommand(command.Id, command.OnExecute);
    }
};

TEST_F(CentreLineConversionTest, ArcBecomesARouteCentreLine)
{
    AddObject({TLine{}, Arc(10, 0, 0, 10, 0, 0, -10)}, 1);
    SelectGroup(1);
    Exec(87);
    const TOLinesSet page = Page();
    ASSERT_EQ(page.size(), 2);
    const TLine& l = page[1][1];
    EXPECT_EQ(l.LineGroupUseType, kRouteCentreLineKind);
    EXPECT_EQ(l.LineColor, 255);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("tcType=")), 50);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("R=")), 10);
    EXPECT_EQ(GetLineValue(l, QStringLiteral("jimu=")), 2);

    ClearMylinesStore();
    AddObject({TLine{}, Seg(0, 0, 10, 0), Seg(5, -5, 5, 5)}); // a cross is no chain
    SelectGroup(1);
    Exec(87);
    EXPECT_EQ(LastMessage(), QStringLiteral("所选择对象不能够转化成路线中线，转换操作失败!"));
    EXPECT_EQ(Page()[1][1].LineGroupUseType, 0);
}

// With the route's GUI installed the move preview leaves the converted
// centre line out; a drawn segment beside it is previewed.
TEST_F(CentreLineConversionTest, TheConvertedLineStaysOutOfTheMovePreview)
{
    AddObject({TLine{}, Seg(20, 20, 100, 20)}, 1);
    SelectGroup(1);
    Exec(87);
    ASSERT_EQ(Page()[1][1].LineGroupUseType, kRouteCentreLineKind);
    AddObject({TLine{}, Seg(20, 60, 100, 60)}, kPolyLineKind);
    for (qsizetype g = 1; g <= 2; ++g)
        SelectGroup(int(g));
    QImage img(1000, 1000, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setPen(Qt::red);
        ShowAllSelectedObjects(&p, window, false, 30, 10);
    }
    EXPECT_EQ(img.pixelColor(50, 1000 - 90), QColor(Qt::red));   // the segment, 30 up and 10 right
    EXPECT_EQ(img.pixelColor(50, 1000 - 50), QColor(Qt::white)); // the centre line is not previewed
}
} // namespace
