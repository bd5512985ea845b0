#pragma once
// The box of the pixels of a picture that differ from its background (the
// colour of its top-left pixel): what a control shows, measured on its canvas.
#include <QImage>
#include <QRect>

inline QRect DrawnExtent(const QImage& image)
{
    if (image.isNull())
        return {};
    const QRgb background = image.pixel(0, 0);
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Whether the drawing fills the picture of the given size to within margin
// pixels on one axis (the fitted one) and stays inside it on the other.
inline bool FillsPicture(const QRect& drawn, const QSize& size, int margin)
{
    if (drawn.isEmpty() || drawn.left() < 0 || drawn.top() < 0 || drawn.right() >= size.width() ||
        drawn.bottom() >= size.height())
        return false;
    return drawn.width() >= size.width() - 2 * margin - 4 || drawn.height() >= size.height() - 2 * margin - 4;
}
