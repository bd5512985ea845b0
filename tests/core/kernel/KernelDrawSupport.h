#pragma once
// Shared fixtures of the drawing tests: an off-screen image with a view of
// the drawing, ink probes, and a recording AutoCAD mirror document.
#include "kernel/CadMirror.h"
#include "records/DrawContext.h"

#include <QImage>
#include <QPainter>
#include <QStringList>

#include <optional>

// A white image of w x h pixels whose bottom-left pixel shows drawing point
// (x0, y0) at `scale` drawing units per pixel.
struct DrawFixture
{
    DrawFixture(int w, int h, double x0, double y0, double scale) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        TDrawContext c;
        c.X0 = x0;
        c.Y0 = y0;
        c.Scale = scale;
        c.Width = w;
        c.Height = h;
        scope.emplace(c);
    }
    bool Ink(int x, int y) const { return image.pixelColor(x, y) != QColor(Qt::white); }
    // Bounding box of every non-white pixel (null when none).
    QRect InkBox() const
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (Ink(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    QImage image;
    std::optional<DrawContextScope> scope;
};

// Records every call as text.
class RecordingCad : public ICadMirrorDocument
{
public:
    QStringList calls;
    static QString N(double v) { return QString::number(v, 'g', 10); }
    void SetVariable(const QString& name, const QVariant& value) override
    {
        calls << QStringLiteral("var %1=%2").arg(name, value.toString());
    }
    void AddLine(const TUserDefPoint& a, const TUserDefPoint& b, int aci) override
    {
        calls << QStringLiteral("line %1,%2 %3,%4 c%5").arg(N(a.X), N(a.Y), N(b.X), N(b.Y)).arg(aci);
    }
    void AddCircle(const TUserDefPoint& c, double r, int aci) override
    {
        calls << QStringLiteral("circle %1,%2 r%3 c%4").arg(N(c.X), N(c.Y), N(r)).arg(aci);
    }
    void AddArc(const TUserDefPoint& c, double r, double a1, double a2, int aci) override
    {
        calls << QStringLiteral("arc %1,%2 r%3 %4 %5 c%6").arg(N(c.X), N(c.Y), N(r), N(a1), N(a2)).arg(aci);
    }
    void AddText(const QString& t, const TUserDefPoint& p, double h, double rot, int aci) override
    {
        calls << QStringLiteral("text [%1] %2,%3 h%4 rot%5 c%6").arg(t, N(p.X), N(p.Y), N(h), N(rot)).arg(aci);
    }
    void AddSolid(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3, const TUserDefPoint& p4,
                  int aci) override
    {
        calls << QStringLiteral("solid %1,%2 %3,%4 %5,%6 %7,%8")
                     .arg(N(p1.X), N(p1.Y), N(p2.X), N(p2.Y), N(p3.X), N(p3.Y), N(p4.X), N(p4.Y));
    }
    void AddDimStyle(const QString& name, const QString& copyFrom) override
    {
        calls << QStringLiteral("dimstyle %1 from %2").arg(name, copyFrom);
    }
    void AddDimAligned(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3,
                       const QVariantMap& props) override
    {
        calls << QStringLiteral("dim %1,%2 %3,%4 %5,%6 asz%7 arrow%8")
                     .arg(N(p1.X), N(p1.Y), N(p2.X), N(p2.Y), N(p3.X), N(p3.Y))
                     .arg(props.value("ArrowheadSize").toDouble())
                     .arg(props.value("Arrowhead1Type").toInt());
    }
};
