#include "GjStretch.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {
constexpr double kChanged = 0.001;
constexpr double kShortEnd = 0.5;

bool IsSloped(const TLine& l) { return !IsHorizontalLine(l) && !IsVerticalLine(l); }

struct TStretchState
{
    int kind = 0;
    bool keepsBends = false;
    double baseLength = 0;
    TOLines before;
};

TStretchState Begin(const TOLines& o)
{
    TStretchState st;
    st.kind = o[1].LineGroupUseType;
    if (st.kind == kRebarMarkKind)
        st.baseLength = GetLineLength(GetSecGjMarkBaseLine(o));
    st.keepsBends = GetLineValue(o[1], QStringLiteral("gjType=")) == 1;
    if (st.keepsBends)
        st.before = o;
    return st;
}

void Finish(const TStretchState& st, TOLines& o)
{
    if (st.kind != kRebarMarkKind)
        return;
    const double now = GetLineLength(GetSecGjMarkBaseLine(o));
    SetLineValue(o[1], QStringLiteral("modified="), std::fabs(now - st.baseLength) <= kChanged ? 0 : 1);
}

bool LengthChanged(const TLine& a, const TLine& b) { return std::fabs(GetLineLength(a) - GetLineLength(b)) > kChanged; }

// A first line that was short before is cut back to that length from its end.
void KeepShortFirstLine(const TStretchState& st, TOLines& o)
{
    const double len = GetLineLength(st.before[1]);
    if (len <= kShortEnd)
        o[1] = GetReverseLine(CutLineToLength(GetReverseLine(o[1]), len));
}
} // namespace

TLine GetSecGjMarkBaseLine(const TOLines& mark)
{
    if (mark.size() < 3)
        return TLine{};
    // To the leader start farthest from the first: labels stored with their
    // mirrored leaders in reverse order end on an inner dot.
    const TUserDefPoint a = GetLineStartPoint(mark[2]);
    TUserDefPoint b = GetLineStartPoint(mark.last());
    for (qsizetype i = 3; i < mark.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(mark[i]);
        if (GetDistanceOfTwoPoint(a, p) > GetDistanceOfTwoPoint(a, b) + 1e-9)
            b = p;
    }
    return GetLineFromTwoPoint(a, b);
}

TOLines StretchGjOlinesInX(TOLines& o, const TUserDefPoint& P, double dx)
{
    if (o.size() < 2)
        return o;
    const TStretchState st = Begin(o);
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        if (l.Points[0].X >= P.X)
            l.Points[0].X += dx;
        if (l.Points[1].X >= P.X)
            l.Points[1].X += dx;
        if (IsCurvedLine(l) && l.Points[0].X >= P.X && l.Points[1].X >= P.X)
            l.po.X += dx;
    }
    if (st.keepsBends && st.kind == kTendonKind) {
        bool corrected = false;
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLine& was = st.before[i];
            if (!IsSloped(o[i]) || !LengthChanged(o[i], was))
                continue;
            const TUserDefPoint s = GetLineStartPoint(o[i]);
            const TUserDefPoint e{s.X + was.Points[1].X - was.Points[0].X, s.Y + was.Points[1].Y - was.Points[0].Y};
            o[i].SetPoint(1, e);
            if (i + 1 < o.size())
                o[i + 1].SetPoint(0, e);
            corrected = true;
        }
        if (corrected) {
            KeepShortFirstLine(st, o);
            const double len = GetLineLength(st.before.last());
            if (len <= kShortEnd)
                o.last() = CutLineToLength(o.last(), len);
        }
    }
    Finish(st, o);
    return o;
}

TOLines StretchGjOlinesInY(TOLines& o, const TUserDefPoint& P, double dy)
{
    if (o.size() < 2)
        return o;
    const TStretchState st = Begin(o);
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        if (l.Points[0].Y >= P.Y)
            l.Points[0].Y += dy;
        if (l.Points[1].Y >= P.Y)
            l.Points[1].Y += dy;
        if (IsCurvedLine(l) && l.po.Y >= P.Y)
            l.po.Y += dy;
    }
    if (st.keepsBends && st.kind == kTendonKind) {
        bool corrected = false;
        for (qsizetype i = 1; i + 1 < o.size(); ++i) {
            const TLine& was = st.before[i];
            if (!IsSloped(o[i]) || !LengthChanged(o[i], was))
                continue;
            const TUserDefPoint s = GetLineStartPoint(o[i]);
            TLine dir = GetLineFromTwoPoint(
                s, {s.X + was.Points[1].X - was.Points[0].X, s.Y + was.Points[1].Y - was.Points[0].Y});
            dir = ExtendLine(dir, 0, 100);
            TUserDefPoint x;
            try {
                x = GetExtendedLinesCrossPoint(dir, o[i + 1]);
            } catch (const TarvolaError&) {
                continue; // parallel to the next line: no corner to keep
            }
            o[i].SetPoint(1, x);
            o[i + 1].SetPoint(0, x);
            corrected = true;
        }
        if (corrected) {
            KeepShortFirstLine(st, o);
            const TLine& was = st.before.last();
            if (GetLineLength(was) <= kShortEnd)
                o.last() = MoveLineFromPointToPoint(was, GetLineStartPoint(was), GetLineStartPoint(o.last()));
        }
    }
    Finish(st, o);
    return o;
}
