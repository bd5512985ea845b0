#include "drawing/ClipboardStream.h"
#include "drawing/PageRedraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "ProjectFixture.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {
TOLines Obj(double x1, double y1, double x2, double y2, int kind)
{
    TLine l = GetLineFromTwoPoint({x1, y1}, {x2, y2});
    l.LineGroupUseType = kind;
    return TOLines{TLine(), l};
}

// The program's manager with one page whose view shows drawing (10, 20) at the
// bottom-left pixel of a 200 x 100 surface, 0.5 units a pixel.
TWindowData& ActivePage(ProgramProjectScope& project)
{
    TWindowData& w = project.Page();
    TViewTransform v(w.Line24);
    v.SetSurface(200, 100);
    v.SetView(10, 20, 0.5);
    return w;
}
} // namespace

TEST(PageRedraw, PixelsAndDrawingUnits)
{
    ProgramProjectScope project;
    TWindowData& w = ActivePage(project);
    const TUserDefPoint origin = PixelsToUserPoint(QPointF(0, 100));
    EXPECT_DOUBLE_EQ(origin.X, 10);
    EXPECT_DOUBLE_EQ(origin.Y, 20);
    const TUserDefPoint corner = PixelsToUserPoint(QPointF(200, 0));
    EXPECT_DOUBLE_EQ(corner.X, 110);
    EXPECT_DOUBLE_EQ(corner.Y, 70);
    EXPECT_DOUBLE_EQ(PixelsToUserLength(8), 4);
    EXPECT_DOUBLE_EQ(UserLengthToPixels(4), 8);
    w.Line24.Points[0].Z = 0;
    EXPECT_DOUBLE_EQ(UserLengthToPixels(4), 4);
    EXPECT_EQ(w.Line24.Points[0].Z, 0); // the stored scale is not changed
}

TEST(PageRedraw, PictureCopyDrawsTheFramedAreaAndKeepsThePage)
{
    ProgramProjectScope project;
    ActivePage(project);
    TOLines frame{TLine()};
    for (const auto& [a, b] : {std::pair<TUserDefPoint, TUserDefPoint>{{40, 30}, {80, 30}},
                               {{80, 30}, {80, 60}},
                               {{80, 60}, {40, 60}},
                               {{40, 60}, {40, 30}}}) {
        TLine l = GetLineFromTwoPoint(a, b);
        l.LineGroupUseType = 3;
        frame << l;
    }
    const TOLinesSet page{TOLines(), Obj(40, 60, 60, 60, 31), Obj(50, 50, 55, 50, 1919), frame};
    SetMylinesOlinesSet(page);
    const TLines before = Mylines();
    QImage img(100, 100, QImage::Format_RGB32);
    img.fill(Qt::white);
    TOLinesSet drawn;
    DrawingWindowHooks().DrawOlinesSet = [&drawn](TCanvas& c, const TOLinesSet& s, bool isBmp) {
        EXPECT_TRUE(isBmp);
        drawn = s;
        for (qsizetype i = 1; i < s.size(); ++i)
            PlotOlines(c, s[i]);
    };
    {
        QPainter p(&img);
        TCanvas canvas(&p);
        PrepareCopyToBmp(canvas, frame);
    }
    ASSERT_EQ(drawn.size(), 3); // the frame itself is not drawn
    EXPECT_EQ(GetLineValue(drawn[2][1], QStringLiteral("copyToBmp=")), 1);
    // The frame's top-left corner (40, 60) lands on pixel (1, 1): the top edge line runs along row 1.
    EXPECT_NE(img.pixelColor(20, 1), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(20, 5), QColor(Qt::white));
    // The page's own objects are unchanged.
    ASSERT_EQ(Mylines().LineNumber, before.LineNumber);
    for (int i = 1; i <= before.LineNumber; ++i) {
        EXPECT_EQ(Mylines().Lines[i].lineStr, before.Lines[i].lineStr);
        EXPECT_EQ(Mylines().Lines[i].Points[0].X, before.Lines[i].Points[0].X);
    }
    // Also when drawing fails.
    DrawingWindowHooks().DrawOlinesSet = [](TCanvas&, const TOLinesSet&, bool) {
        throw TarvolaError(QStringLiteral("绘图失败"));
    };
    {
        QPainter p(&img);
        TCanvas canvas(&p);
        EXPECT_THROW(PrepareCopyToBmp(canvas, frame), TarvolaError);
    }
    EXPECT_EQ(Mylines().LineNumber, before.LineNumber);
    EXPECT_EQ(Mylines().Lines[2].lineStr, before.Lines[2].lineStr);
    DrawingWindowHooks() = TDrawingWindowHooks();
    ClearMylinesStore();
}

TEST(ClipboardStream, BytesTravelUnderTheirFormat)
{
    const QString format = QStringLiteral("application/x-tarvola-format");
    QByteArray bytes("\0\1objects", 9);
    QBuffer out(&bytes);
    out.open(QIODevice::ReadWrite);
    out.seek(5);
    CopyStreamToClipboard(format, out);
    EXPECT_EQ(out.pos(), 0);
    QByteArray received("xy");
    QBuffer in(&received);
    in.open(QIODevice::ReadWrite);
    in.seek(2);
    CopyStreamFromClipboard(format, in);
    EXPECT_EQ(in.pos(), 0);
    EXPECT_EQ(received, QByteArray("xy") + bytes);
    QByteArray untouched("keep");
    QBuffer other(&untouched);
    other.open(QIODevice::ReadWrite);
    CopyStreamFromClipboard(QStringLiteral("application/x-other"), other);
    EXPECT_EQ(untouched, "keep");
    QByteArray empty;
    QBuffer none(&empty);
    none.open(QIODevice::ReadWrite);
    CopyStreamToClipboard(format, none);
    QByteArray back;
    QBuffer b(&back);
    b.open(QIODevice::ReadWrite);
    CopyStreamFromClipboard(format, b);
    EXPECT_TRUE(back.isEmpty());
}

TEST(PageRedraw, DimensionSettingsAreThoseOfTheActivePage)
{
    ProgramProjectScope project;
    TWindowData& w = ActivePage(project);
    w.arrowSize = 0.75;
    EXPECT_EQ(&ActivePageArrowSize(), &w.arrowSize);
    EXPECT_EQ(&ActiveDimLine(), &w.ActiveDimLine);
}
