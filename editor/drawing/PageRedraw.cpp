#include "PageRedraw.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineObject.h"
#include "kernel/ViewTransform.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

namespace {
double ScaleOf(const TWindowData& w)
{
    const double s = w.Line24.Points[0].Z;
    return s == 0 ? 1 : s;
}

const TWindowData& Active()
{
    static const TWindowData none = [] {
        TWindowData w;
        w.Line24.Points[0].Z = 1;
        return w;
    }();
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    return w ? *w : none;
}

// Restores the page store when the picture copy ends, however it ends.
class StoreGuard
{
public:
    StoreGuard() : m_saved(Mylines()) {}
    ~StoreGuard() { Mylines() = m_saved; }

private:
    TLines m_saved;
};
} // namespace

TUserDefPoint WindowPixelsToUserPoint(const TWindowData& w, const QPointF& p)
{
    const TLine& v = w.Line24;
    return {p.x() * ScaleOf(w) + v.Points[0].X, (v.tag2 - p.y()) * ScaleOf(w) + v.Points[0].Y};
}

double WindowPixelsToUserLength(const TWindowData& w, double pixels) { return pixels * ScaleOf(w); }

double WindowUserLengthToPixels(const TWindowData& w, double length) { return length / ScaleOf(w); }

TUserDefPoint PixelsToUserPoint(const QPointF& p) { return WindowPixelsToUserPoint(Active(), p); }

double PixelsToUserLength(double pixels) { return WindowPixelsToUserLength(Active(), pixels); }

double UserLengthToPixels(double length) { return WindowUserLengthToPixels(Active(), length); }

void RedrawActivePage() { RedrawMainWindow(); }

void PrepareCopyToBmp(TCanvas& canvas, const TOLines& frame)
{
    StoreGuard guard;
    TOLinesSet set = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < set.size(); ++i) {
        TOLines& o = set[i];
        if (o.size() < 2)
            continue;
        if (o[1].LineGroupUseType == 1919) {
            const TUserDefPoint p = RoundPoint(o[1].ExtractPoint(0), 4);
            SetLineValue(o[1], QStringLiteral("MarkPtX="), p.X);
            SetLineValue(o[1], QStringLiteral("MarkPtY="), p.Y);
            SetLineValue(o[1], QStringLiteral("copyToBmp="), 1);
        } else if (o[1].LineGroupUseType == 1216) {
            for (qsizetype j = 1; j < o.size(); ++j) {
                SetPtKeysOfLine(o[j], o[j]);
                SetLineValue(o[j], QStringLiteral("BMP="), 1);
            }
        }
    }
    const TUserDefPoint c = GetOlinesTopLeftPoint(frame);
    const TUserDefPoint t = PixelsToUserPoint(QPointF(1, 1));
    const double dx = t.X - c.X, dy = t.Y - c.Y;
    TOLinesSet moved{TOLines()};
    for (qsizetype i = 1; i < set.size(); ++i)
        moved << MoveOlinesByOffset(set[i], dx, dy);
    DeleteOlinesFromSet(moved, MoveOlinesByOffset(frame, dx, dy));
    SetMylinesOlinesSet(moved);
    // Drawn in the active page's view.
    TWindowData view = Active();
    TDrawContext ctx = DrawContext();
    TViewTransform(view.Line24).ApplyTo(ctx);
    DrawContextScope scope(ctx);
    if (Mylines().LineNumber > 0) {
        const TOLinesSet drawn = GetMylinesOlinesSet();
        if (DrawingWindowHooks().DrawOlinesSet) {
            DrawingWindowHooks().DrawOlinesSet(canvas, drawn, true);
        } else {
            for (qsizetype i = 1; i < drawn.size(); ++i)
                PlotOlines(canvas, drawn[i]);
        }
    }
}
