#include "../GeoTestSupport.h"
#include "ProjectFixture.h"
#include "ThrownMessage.h"
#include "pictures/OlinesPictures.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
TOLinesSet SetOf(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}
} // namespace

TEST(OlinesPictures, ViewOfASet)
{
    const TLine v = GetOlinesViewWindow(SetOf({Obj({Seg(10, 20, 110, 70)})}), 200, 200);
    EXPECT_DOUBLE_EQ(v.Points[0].Z, 0.5);
    EXPECT_DOUBLE_EQ(v.Points[0].X, 10);
    EXPECT_DOUBLE_EQ(v.Points[0].Y, 45 - 50);
    EXPECT_EQ(v.tag1, 200);
    EXPECT_EQ(v.tag2, 200);

    const TLine empty = GetOlinesViewWindow(TOLinesSet{}, 30, 40);
    EXPECT_DOUBLE_EQ(empty.Points[0].Z, 1);
    EXPECT_DOUBLE_EQ(empty.Points[1].X, 10);
    EXPECT_EQ(empty.tag1, 30);
}

TEST(OlinesPictures, PictureKeepsTheActiveView)
{
    ProgramProjectScope project;
    TWindowData& w = project.Page();
    w.Line24.Points[0] = TUserDefPoint3D(7, 8, 0.25);
    w.Line24.tag1 = 640;
    const TLine before = w.Line24;

    // A wide set: full width, the height fitted to the drawing.
    TLine hidden = Seg(0, -500, 0, 500);
    hidden.tag1 = 999; // a stored text line: drawn, but no part of the extent
    const TOLinesSet set =
        SetOf({Obj({Seg(0, 0, 100, 0), Seg(100, 0, 100, 20)}), Obj({hidden}), Obj({Seg(0, 0, 100, 20)})});
    TLine view;
    const QImage image = GetOlinesSetBitmap(set, 200, 200, 0, 0, 0, 0, 1, true, view);
    EXPECT_EQ(image.width(), 200);
    EXPECT_EQ(image.height(), 41);
    EXPECT_DOUBLE_EQ(view.Points[0].Z, 0.5);
    EXPECT_EQ(view.tag2, 41);
    EXPECT_EQ(w.Line24.Points[0].X, before.Points[0].X);
    EXPECT_EQ(w.Line24.Points[0].Z, before.Points[0].Z);
    EXPECT_EQ(w.Line24.tag1, before.tag1);
    // The diagonal passes the middle of the picture, (50, 10) at pixel (100, 21).
    EXPECT_NE(image.pixel(100, 21), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(100, 5), qRgb(255, 255, 255));

    // Pixel margins: 10 pixels each side.
    const QImage framed = DrawOlinesSetBitmap(set, 220, 100, 10, 10, 10, 10, 1, true, view);
    EXPECT_DOUBLE_EQ(view.Points[0].Z, 0.5);
    EXPECT_DOUBLE_EQ(view.Points[0].X, -5);
    EXPECT_EQ(framed.size(), QSize(220, 60));
    EXPECT_TRUE(GetOlinesSetBitmap(TOLinesSet{}, 10, 10, 0, 0, 0, 0, 1, false, view).isNull());
}

TEST(OlinesPictures, SizesWithoutAScaleAreRefused)
{
    const TOLinesSet point = SetOf({Obj({Seg(5, 5, 5, 5)})});
    const TOLinesSet line = SetOf({Obj({Seg(0, 0, 10, 0)})});
    TLine view;
    struct Case
    {
        const char* name;
        std::function<void()> call;
        const char* start;
    };
    const Case cases[] = {
        {"zero box", [&] { GetOlinesViewWindow(point, 100, 100); }, "对象的范围"},
        {"zero box, world margins 0", [&] { GetOlinesSetBitmap(point, 100, 100, 0, 0, 0, 0, 1, false, view); },
         "对象的范围"},
        {"zero box, pixel margins", [&] { DrawOlinesSetBitmap(point, 100, 100, 5, 5, 5, 5, 1, false, view); },
         "对象的范围"},
        {"margins fill the width", [&] { DrawOlinesSetBitmap(line, 100, 100, 50, 50, 0, 0, 1, false, view); },
         "图片边距"},
        {"zero width", [&] { GetOlinesViewWindow(line, 0, 100); }, "图片的宽度"},
        {"zero zoom", [&] { GetOlinesSetBitmap(line, 100, 100, 0, 0, 0, 0, 0, false, view); }, "对象的范围"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(ThrownMessage(c.call).startsWith(QString::fromUtf8(c.start))) << c.name;
    // World margins give a point a size of its own.
    EXPECT_FALSE(GetOlinesSetBitmap(point, 100, 100, 1, 1, 1, 1, 1, false, view).isNull());
}
