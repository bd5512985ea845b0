#include "OlinesPictures.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/TarvolaError.h"

#include <QImageWriter>
#include <QPainter>

#include <cmath>

namespace {
const QString kBadSize = QStringLiteral("图片的宽度和高度必须大于0，无法生成图片！");
const QString kZeroExtent = QStringLiteral("对象的范围为一个点（宽度和高度均为0），无法生成图片！");
const QString kFullMargins = QStringLiteral("图片边距不小于图片尺寸，没有绘图的空间，无法生成图片！");

// Puts the active window's view back when it goes out of scope.
class TActiveViewGuard
{
public:
    TActiveViewGuard() : m_window(ProjectManager().GetActiveWindowData())
    {
        if (m_window)
            m_saved = m_window->Line24;
    }
    ~TActiveViewGuard()
    {
        if (m_window)
            m_window->Line24 = m_saved;
    }
    TActiveViewGuard(const TActiveViewGuard&) = delete;
    TActiveViewGuard& operator=(const TActiveViewGuard&) = delete;
    void Install(const TLine& view)
    {
        if (m_window)
            m_window->Line24 = view;
    }

private:
    TWindowData* m_window;
    TLine m_saved;
};

TLine MakeView(double x0, double y0, double scale, int width, int height)
{
    TLine v;
    v.Points[0] = TUserDefPoint3D(x0, y0, scale);
    v.tag1 = width;
    v.tag2 = height;
    return v;
}

void CheckScale(double scale)
{
    if (!(scale > 0) || !std::isfinite(scale))
        throw TarvolaError(kZeroExtent);
}

// Widens the box by zoom about its centre.
void ZoomBox(TOlinesLimit& b, double zoom)
{
    const double w = b.MaxX - b.MinX, h = b.MaxY - b.MinY;
    b.MaxX += (zoom * w - w) / 2;
    b.MinX -= (zoom * w - w) / 2;
    b.MaxY += (zoom * h - h) / 2;
    b.MinY -= (zoom * h - h) / 2;
}

// The extent of the lines drawn for a picture (stored texts and deleted
// lines left out), for a picture size that is positive.
TOlinesLimit DrawnBox(const TOLinesSet& set, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw TarvolaError(kBadSize);
    const TOlinesLimit b = GetOlinesSetVisibleLimit(set);
    if (b.IsEmpty())
        throw TarvolaError(kZeroExtent);
    return b;
}

// Draws the set in the view into a new picture of the view's size; the
// active window shows the view only while drawing.
QImage DrawInView(const TOLinesSet& set, TLine view, TLine& viewLine)
{
    if (view.tag1 <= 0 || view.tag2 <= 0)
        throw TarvolaError(kBadSize);
    TActiveViewGuard guard;
    guard.Install(view);
    viewLine = view;
    QImage image(view.tag1, view.tag2, QImage::Format_RGB32);
    image.fill(Qt::white);
    TDrawContext ctx = DrawContext();
    TViewTransform(view).ApplyTo(ctx);
    DrawContextScope scope(ctx);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        DrawOlinesSet(canvas, set, false);
    }
    return image;
}
} // namespace

TLine GetOlinesViewWindow(const TOLinesSet& set, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw TarvolaError(kBadSize);
    if (set.size() < 2) {
        TLine v = GetLineFromTwoPoint({0, 0}, {10, 0});
        v.Points[0].Z = 1;
        v.tag1 = width;
        v.tag2 = height;
        return v;
    }
    TOlinesLimit b;
    for (qsizetype i = 1; i < set.size(); ++i)
        b.Include(GetOlinesLimit(set[i]));
    if (b.IsEmpty())
        throw TarvolaError(kZeroExtent);
    const double sx = (b.MaxX - b.MinX) / width, sy = (b.MaxY - b.MinY) / height;
    const double scale = std::max(sx, sy);
    CheckScale(scale);
    if (sx >= sy)
        return MakeView(b.MinX, (b.MinY + b.MaxY) / 2 - (height / 2) * scale, scale, width, height);
    return MakeView((b.MinX + b.MaxX) / 2 - (width / 2) * scale, b.MinY, scale, width, height);
}

QImage GetOlinesSetBitmap(const TOLinesSet& set, int width, int height, double leftMargin, double rightMargin,
                          double topMargin, double bottomMargin, double zoom, bool fitToContent, TLine& viewLine)
{
    if (set.size() < 2)
        return {};
    TOlinesLimit b = DrawnBox(set, width, height);
    b.MaxX += rightMargin;
    b.MinX -= leftMargin;
    b.MaxY += topMargin;
    b.MinY -= bottomMargin;
    ZoomBox(b, zoom);
    const double sx = (b.MaxX - b.MinX) / width, sy = (b.MaxY - b.MinY) / height;
    const double scale = std::max(sx, sy);
    CheckScale(scale);
    TLine view;
    if (sx >= sy) {
        if (fitToContent)
            height = int(std::trunc((b.MaxY - b.MinY) / scale)) + 1;
        view = MakeView(b.MinX, (b.MinY + b.MaxY) / 2 - scale * (height / 2), scale, width, height);
    } else {
        if (fitToContent)
            width = int(std::trunc((b.MaxX - b.MinX) / scale)) + 1;
        view = MakeView((b.MinX + b.MaxX) / 2 - scale * (width / 2), b.MinY, scale, width, height);
    }
    return DrawInView(set, view, viewLine);
}

QImage DrawOlinesSetBitmap(const TOLinesSet& set, int width, int height, int leftMargin, int rightMargin, int topMargin,
                           int bottomMargin, double zoom, bool fitToContent, TLine& viewLine)
{
    if (set.size() < 2)
        return {};
    TOlinesLimit b = DrawnBox(set, width, height);
    const int roomX = width - leftMargin - rightMargin, roomY = height - topMargin - bottomMargin;
    if (roomX <= 0 || roomY <= 0)
        throw TarvolaError(kFullMargins);
    ZoomBox(b, zoom);
    const double dX = std::fabs(b.MaxX - b.MinX), dY = std::fabs(b.MaxY - b.MinY);
    const double scale = std::max(dX / roomX, dY / roomY);
    CheckScale(scale);
    if (fitToContent) {
        width = leftMargin + int(std::trunc(dX / scale)) + rightMargin;
        height = bottomMargin + int(std::trunc(dY / scale)) + topMargin;
    }
    const TLine view = MakeView(b.MinX - leftMargin * scale, b.MinY - bottomMargin * scale, scale, width, height);
    return DrawInView(set, view, viewLine);
}

int FindImageEncoderClsid(const QString& mimeType, QByteArray& format)
{
    const QList<QByteArray> types = QImageWriter::supportedMimeTypes();
    int found = -1;
    for (int i = 0; i < types.size(); ++i) {
        if (QString::fromLatin1(types[i]) != mimeType)
            continue;
        const QList<QByteArray> formats = QImageWriter::imageFormatsForMimeType(types[i]);
        if (formats.isEmpty())
            continue;
        format = formats.first();
        found = i;
    }
    return found;
}
