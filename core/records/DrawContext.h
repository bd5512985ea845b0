#pragma once
// The state of the active drawing window that kernel routines read: view
// transform, the page's lines for snapping, the text style and the AutoCAD
// mirror flag. Without a window the defaults hold (scale 1, no page), so the
// kernel runs headless.
#include "PubTypes.h"

#include <QFont>

// The program-wide text style read by the text renderers.
struct TFontShowMode
{
    double Size = 9; // drawing units
    double Height = 3.5;
    QString Name = QStringLiteral("Noto Sans CJK SC");
    int Style = 0; // bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strike-out
    int Charset = 134;
    double Angle = 0;
};

struct TDrawContext
{
    // View transform: drawing point of the bottom-left pixel, drawing units
    // per pixel, and the drawing surface size in pixels.
    double X0 = 0;
    double Y0 = 0;
    double Scale = 1;
    int Width = 0;
    int Height = 0;
    // Lines of the active page as the snapping and picking routines see them
    // (not owned; null without a page).
    const TOLinesSet* PageLines = nullptr;
    // The flat line store of the shown page (lines 1..LineNumber, each with its
    // object's number in LineGroupXh); when set, the snapping searches read it
    // in place of PageLines. Not owned.
    const TLines* PageStore = nullptr;
    TFontShowMode FontShowMode;
    bool CadMirrorMode = false;

    // Screen pixel of a drawing point and back (y grows downwards on screen).
    QPointF ToScreen(const TUserDefPoint& p) const
    {
        const double s = Scale == 0 ? 1 : Scale;
        return {(p.X - X0) / s, Height - (p.Y - Y0) / s};
    }
    TUserDefPoint ToDrawing(const QPointF& p) const
    {
        const double s = Scale == 0 ? 1 : Scale;
        return {X0 + p.x() * s, Y0 + (Height - p.y()) * s};
    }
    // Drawing units covered by `pixels` screen pixels.
    double PixelsToUnits(double pixels) const { return pixels * (Scale == 0 ? 1 : Scale); }
};

// The context of the active drawing window (the headless default when none).
TDrawContext& DrawContext();

// Installs a context for the lifetime of the guard and restores the previous one.
class DrawContextScope
{
public:
    explicit DrawContextScope(const TDrawContext& ctx);
    ~DrawContextScope();
    DrawContextScope(const DrawContextScope&) = delete;
    DrawContextScope& operator=(const DrawContextScope&) = delete;

private:
    TDrawContext m_saved;
};
