#include "EditingFixture.h"

#include "canvas/Canvas.h"
#include "mainwindow/EngineeringModes.h"
#include "objects/GeoPrimitives.h"

#include <QImage>

namespace {
class EngineeringModesTest : public EditingFixture
{
protected:
    void Draw(std::initializer_list<TUserDefPoint> points)
    {
        for (const TUserDefPoint& p : points)
            modes.MPaintBoxMouseDown(TMouseButton::mbLeft, ssLeft, window.UserToScreen(p));
    }
};

TEST_F(EngineeringModesTest, IndicatorOnAPierElevationGetsItsHeightText)
{
    AddLine(0, 0, 0, 50, 7661);
    modes.StartPolyLineMode(123456789);
    Draw({{0, 12.34567}, {20, 30}});
    FinishPolyLineByDoubleClick(modes, pm);
    ASSERT_EQ(GetMylinesGroupCount(), 2);
    const TLine first = GetMylinesOlinesSet()[2][1];
    EXPECT_EQ(first.LineGroupUseType, 1919);
    EXPECT_EQ(GetLineValue(first, QStringLiteral("NAM=")), 1);
    EXPECT_EQ(GetLineAngleBracketText(first), QStringLiteral("H:12.3457"));
    EXPECT_EQ(first.LineColor, 0xFF0000);
    EXPECT_TRUE(modes.Modes.isIndicatorLineMode); // ready for the next one

    Draw({{100, 100}, {120, 130}});
    FinishPolyLineByDoubleClick(modes, pm);
    const TLine free = GetMylinesOlinesSet()[3][1];
    EXPECT_EQ(GetLineValue(free, QStringLiteral("NAM=")), 0);
    EXPECT_TRUE(GetLineAngleBracketText(free).isEmpty());
}

TEST_F(EngineeringModesTest, BoundaryLineGetsKindAndColour)
{
    modes.Modes.isBoundaryLineMode = true;
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, TUserDefPoint{10, 0}, TUserDefPoint{10, 10}}) {
        modes.MouseDownPoints.resize(std::max<qsizetype>(modes.MouseDownPoints.size(), modes.MouseDownCount + 2));
        modes.MouseDownPoints[++modes.MouseDownCount] = p;
    }
    FinishBoundaryLineByDoubleClick(modes);
    ASSERT_EQ(GetMylinesLineCount(), 2);
    EXPECT_EQ(GetMylinesLine(2).LineGroupUseType, 152);
    EXPECT_EQ(GetLineValue(GetMylinesLine(1), QStringLiteral("JX=")), 4);
    EXPECT_FALSE(modes.Modes.isBoundaryLineMode);
}

TEST_F(EngineeringModesTest, StressTableSkipsUncheckedElements)
{
    TOLines elements{TLine{}};
    for (double flag : {0.0, 2.0, 1.0}) {
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.LineGroupTag = int(elements.size());
        SetLineValue(l, QStringLiteral("!="), flag);
        SetLineValue(l, QStringLiteral("f4="), 300);
        SetLineValue(l, QStringLiteral("a="), 0.1);
        SetLineValue(l, QStringLiteral("sigmMax="), 215);
        elements.append(l);
    }
    const QList<QStringList> t = BuildElementInternalForceTable(6, elements);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0][0], QStringLiteral("单元号"));
    EXPECT_EQ(t[1], (QStringList{"1", "300", "3", "215", "71.67"}));
    EXPECT_EQ(t[2][0], QStringLiteral("3"));
}

TEST_F(EngineeringModesTest, ResultTextLinesBecomeTextObjects)
{
    QImage img(100, 100, QImage::Format_RGB32);
    QPainter painter(&img);
    TCanvas canvas(&painter);
    CreateTextOlinesInMyRichEdit(canvas, pm, {0, 100}, 17,
                                 {QStringLiteral("第一行  "), QString(), QStringLiteral("第三行")});
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[1][1].pageName, QStringLiteral("第一行"));
    EXPECT_NEAR(page[2][1].ExtractPoint(0).Y - page[1][1].ExtractPoint(0).Y, -34, 1e-9);
}
} // namespace
