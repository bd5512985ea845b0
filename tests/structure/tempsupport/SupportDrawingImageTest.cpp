// The Bailey and column drawings painted offscreen: every view lands inside
// its own bounding box and shows its pieces (saved beside the test for a look).
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "tempsupport/BeileiProcess.h"
#include "tempsupport/GangGuanLiZhuProcess.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

TLine Data(std::initializer_list<std::pair<const char*, double>> keys)
{
    TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
    return l;
}

// Lines and full circles scaled into a 400 × 300 image with a 10-pixel margin.
QImage Paint(const TOLines& o)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    const TOlinesLimit b = GetOlinesLimit(o);
    const double s = std::min(380 / std::max(b.MaxX - b.MinX, 1e-9), 280 / std::max(b.MaxY - b.MinY, 1e-9));
    const auto map = [&](double x, double y) { return QPointF(10 + (x - b.MinX) * s, 290 - (y - b.MinY) * s); };
    QPainter p(&image);
    p.setPen(Qt::black);
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        if (l.IsCircle())
            p.drawEllipse(map(l.po.X, l.po.Y), l.r * s, l.r * s);
        else
            p.drawLine(map(l.Points[0].X, l.Points[0].Y), map(l.Points[1].X, l.Points[1].Y));
    }
    return image;
}

int DarkPixels(const QImage& image, int x0, int x1)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = x0; x < x1; ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

} // namespace

TEST(SupportDrawingImages, EachViewFillsItsBox)
{
    const TLine column = Data({{"GangGuanD=", 609},
                               {"GangGuanDt=", 16},
                               {"Height=", 8},
                               {"topH=", 20},
                               {"btmH=", 20},
                               {"BigHorBeamXgLx=", 1},
                               {"BigHorBeamXgGg=", 20},
                               {"nSecCount=", 2},
                               {"jianJu=", 40}});
    const std::pair<const char*, TOLines> views[] = {
        {"bailey-elevation.png",
         TBeileiProcess::GetBeiLeiZdmOlines(Data({{"BlpCount=", 4}, {"Two=", 2}, {"JiaQiang=", 1}}))},
        {"bailey-symbol.png", TBeileiProcess::GetBlpHdmOlines(Data({{"BlpType=", 1}, {"Two=", 2}, {"JiaQiang=", 1}}))},
        {"bailey-plan.png", TBeileiProcess::GetBlpPlaneOlines(Data({{"BlpType=", 0}, {"BlpCount=", 4}}))},
        {"pipe-columns.png", TBeileiProcess::GetGangGuanZdmOlines({TLine(), column, column, column},
                                                                  {TUserDefPoint(), {0, 0}, {4.5, 0}, {9, 0}})}};
    for (const auto& [name, o] : views) {
        SCOPED_TRACE(name);
        ASSERT_GT(o.size(), 1);
        const QImage image = Paint(o);
        image.save(QString::fromLatin1(name));
        // Drawn across its whole width: the left, middle and right thirds all hold lines.
        const TOlinesLimit b = GetOlinesLimit(o);
        const double w = b.MaxX - b.MinX, h = b.MaxY - b.MinY;
        const int px = int(w * std::min(380 / w, 280 / h)), third = std::max(px / 3, 1);
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(DarkPixels(image, 10 + k * third, 10 + (k + 1) * third + 1), 10) << k;
    }
}
