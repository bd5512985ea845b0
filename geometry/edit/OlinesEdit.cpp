#include "edit/OlinesEdit.h"

#include "canvas/Canvas.h"
#include "kernel/CornerConstruct.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "kernel/ViewTransform.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

TOLines Where(const TOLines& o, const std::function<bool(const TLine&)>& take)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (take(o[i]))
            AppendLineToOlines(out, o[i]);
    return out;
}

// Moves the lines that pass the test from o to the result.
TOLines TakeOut(TOLines& o, const std::function<bool(const TLine&)>& take)
{
    TOLines taken, kept;
    for (qsizetype i = 1; i < o.size(); ++i)
        AppendLineToOlines(take(o[i]) ? taken : kept, o[i]);
    o = kept;
    return taken;
}

int RoundedGp(const TLine& l) { return int(RoundHalfEven(GetLineValue(l, QStringLiteral("GP=")))); }

TTendonFirstElementReader& TendonReader()
{
    static TTendonFirstElementReader reader;
    return reader;
}

TVehicleWheelLoadsProvider& WheelLoads()
{
    static TVehicleWheelLoadsProvider provider;
    return provider;
}

// Kinds the explode command puts back whole: route, traverse, survey and
// earthwork objects, leader lines and texts.
bool IsKeptWholeOnExplode(int kind)
{
    static const QSet<int> kinds = {1602, 1605, 311, 411, 412, 413, 42, 55, 1607, 1608, 1609, 1610, 1612, 1919, 110};
    return kinds.contains(kind);
}

// Appends each text (a kind-110 line with the line after it) as a two-line
// object and every other line, made by `plain`, as a one-line object.
void AppendLinesAsObjects(const TOLines& o, const std::function<TLine(const TLine&)>& plain)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (o[i].LineGroupUseType == kTextKind) {
            TOLines text;
            AppendLineToOlinesKeepZero(text, o[i]);
            if (i + 1 < o.size())
                AppendLineToOlinesKeepZero(text, o[++i]);
            AppendOlinesToMylines(text);
            continue;
        }
        AppendLineAsOlinesToMylines(plain(o[i]));
    }
}

void ExplodeOlinesIntoMylines(TOLines o)
{
    const int kind = o[1].LineGroupUseType;
    if (IsKeptWholeOnExplode(kind)) {
        AppendOlinesToMylines(o);
        return;
    }
    if (kind == kVehicleLoadKind && std::lround(GetLineValue(o[1], QStringLiteral("TYP="))) == 1) {
        if (!WheelLoads()) {
            AppendOlinesToMylines(o);
            return;
        }
        TOLines loads = WheelLoads()(o);
        SetOlinesUseTypeExceptTextAndArrow(kJointLoadKind, loads);
        SetOlinesLinesValue(loads, QStringLiteral("TYP="), 0);
        AppendOlinesLinesAsOlinesToMylines(loads);
        return;
    }
    if (kind == kTunnelSectionKind) {
        TUserDefPoint centre;
        TOLines org;
        GetOlinesCenPoint(o, centre, org);
        o = org;
    } else if (kind == kLineTypeObjectKind) {
        o = ExtractOlinesByIntValue(o, QStringLiteral("LineType="), 1);
    }
    if (o.size() < 2)
        return;
    if (o[1].LineGroupUseType == kTableKind) {
        AppendLinesAsObjects(o, [](TLine l) {
            l.LineGroupUseType = kPolyLineKind;
            return l;
        });
        return;
    }
    if (std::lround(GetLineValue(o[1], QStringLiteral("STRUCTURE="))) == 1) {
        const TLine last = o.last();
        DeleteGeometricSameLineFromOlines(o, last);
    }
    if (o.size() < 2)
        return;
    const double endFlag = GetLineValue(o[1], QStringLiteral("endFlag="));
    DeleteOlinesHiddenLines(o);
    AppendLinesAsObjects(o, [endFlag](TLine l) {
        ResetLineProperty(l);
        SetLineValue(l, QStringLiteral("endFlag="), endFlag);
        l.LineGroupUseType = IsCircleLine(l) ? 2 : (IsArcLine(l) ? 1 : kPolyLineKind);
        l.Points[0].Z = 999;
        return l;
    });
}

} // namespace

// ---- splitting and picking lines -----------------------------------------------------------

TOLinesSet SplitLinesToOlinesSet(const TOLines& o)
{
    TOLinesSet out;
    for (qsizetype i = 1; i < o.size(); ++i)
        AppendOlinesToSet(CreateOlinesFromLine(o[i]), out);
    return out;
}

TOLines SeparateOlinesLinesOnLine(const TLine& line, TOLines& o)
{
    return TakeOut(o, [&](const TLine& l) { return IsLineOnLine(l, line); });
}

void DeleteOlinesLinesOnLine(const TLine& line, TOLines& o) { SeparateOlinesLinesOnLine(line, o); }

TOLines ExtractOlinesCircles(const TOLines& o) { return Where(o, IsCircleLine); }

TOLines GetOlinesLinesLeftOfLine(const TOLines& o, const TLine& line)
{
    const double x = GetLineStartPoint(line).X;
    return Where(o, [x](const TLine& l) { return GetLineStartPoint(l).X < x && GetLineEndPoint(l).X < x; });
}

TOLines SplitOlinesLinesByValue(TOLines& o, const QString& key, double value)
{
    return TakeOut(o, [&](const TLine& l) { return std::fabs(GetLineValue(l, key) - value) < 1e-7; });
}

TOLines DeleteOlinesPiecesBetweenLines(const TOLines& o, const TLine& a, const TLine& b)
{
    TOLines pieces;
    SplitOlinesAtIntersections(o, pieces);
    TOLines out;
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const TUserDefPoint s = GetLineStartPoint(pieces[i]), e = GetLineEndPoint(pieces[i]);
        const auto onlyOn = [](const TUserDefPoint& p, const TLine& on, const TLine& other) {
            return IsPointOnLineOrArc(p, on) && !IsPointOnLineOrArc(p, other);
        };
        const bool between = (onlyOn(s, a, b) && onlyOn(e, b, a)) || (onlyOn(s, b, a) && onlyOn(e, a, b));
        if (!between)
            AppendLineToOlines(out, pieces[i]);
    }
    return out;
}

void CreateChainOlinesFromPoint(const TOLines& o, const TUserDefPoint& p, TOLines& result)
{
    const qsizetype n = o.size() - 1;
    if (n < 1)
        return;
    const TOLines at = GetOlinesLinesAtPoint(p, o);
    if (at.size() - 1 != 2) {
        result.clear();
        return;
    }
    TOLines forward;
    AppendLineToOlinesKeepZero(forward, o[1]);
    TLine current = at[1];
    while (forward.size() - 1 < n) {
        const TOLines next = GetOlinesLinesFromLineEnd(current, o);
        if (next.size() - 1 != 1)
            break;
        current = next[1];
        AppendLineToOlinesKeepZero(forward, current);
    }
    TOLines backward;
    current = o[1];
    while (backward.size() - 1 < n) {
        const TOLines previous = GetOlinesLinesFromLineStart(current, o);
        if (previous.size() - 1 != 1)
            break;
        AppendLineToOlinesKeepZero(backward, previous[1]);
        current = BuildReverseLine(previous[1]);
    }
    AppendOlinesLinesToOlines(forward, backward);
    SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, backward);
    result = backward;
}

TOLinesSet SplitCompoundOlines(const TOLines& o)
{
    if (o.size() < 2)
        return {};
    const int last = RoundedGp(o.last());
    int members = last;
    bool ungrouped = false;
    for (qsizetype i = 1; i < o.size(); ++i) {
        members = std::max(members, RoundedGp(o[i]));
        ungrouped = ungrouped || RoundedGp(o[i]) <= 0;
    }
    if (last == 0 || members <= 0)
        return {TOLines(), o};
    TOLinesSet out(members + (ungrouped ? 2 : 1));
    for (qsizetype i = 1; i < o.size(); ++i) {
        const int k = RoundedGp(o[i]);
        TLine l = o[i];
        SetLineValue(l, QStringLiteral("GP="), 0);
        AppendLineToOlines(out[k > 0 ? k : members + 1], l);
    }
    return out;
}

// ---- shaping lines -------------------------------------------------------------------------

TOLines SetOlinesLinesLength(TOLines& o, double length)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint middle = GetLineMiddlePoint(o[i]);
        TLine l = SetLineEndPoint(GetPointOfLineAtLength(o[i], length), o[i]);
        o[i] = MoveLineFromPointToPoint(l, GetLineMiddlePoint(l), middle);
    }
    return o;
}

TOLines GetOlinesWithFillets(const TOLines& o) { return o.size() == 2 ? o : InsertFilletArcsIntoOlines(o); }

TOLines InsertFilletArcsIntoOlines(const TOLines& o)
{
    TOLines out;
    if (o.size() < 2)
        return out;
    TLine p = o[1];
    for (qsizetype i = 2; i < o.size(); ++i) {
        TLine q = o[i];
        const double r = GetLineValue(p, QStringLiteral("r2="));
        if (std::fabs(r) > 1e-5) {
            double used = r;
            TLine arc = GetFilletArcOfConnectedLines(p, q, used);
            if (!IsPointOnLineOrArc(GetLineStartPoint(arc), p) || !IsPointOnLineOrArc(GetLineEndPoint(arc), q)) {
                used = r - 0.01;
                arc = GetFilletArcOfConnectedLines(p, q, used);
            }
            SetLineValue(p, QStringLiteral("r2="), used);
            p = SetLineEndPoint(GetLineStartPoint(arc), p);
            q = SetLineStartPoint(GetLineEndPoint(arc), q);
            AppendLineToOlines(out, p);
            AppendLineToOlines(out, arc);
        } else {
            AppendLineToOlines(out, p);
        }
        p = q;
    }
    AppendLineToOlines(out, p);
    return out;
}

// ---- values on all lines ---------------------------------------------------------------------

void SetOlinesLinesValue(TOLines& o, const QString& key, double value)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineValue(o[i], key, value);
}

void SetOlinesSetLinesValue(TOLinesSet& s, const QString& key, double value)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        SetOlinesLinesValue(s[i], key, value);
}

void SetOlinesSetLinesValueOfUseType(TOLinesSet& s, int kind, const QString& key, double value)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1 && s[i][1].LineGroupUseType == kind)
            SetOlinesLinesValue(s[i], key, value);
}

void SetOlinesSetUseType(int kind, TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        SetOlinesUseTypeExceptTextAndArrow(kind, s[i]);
}

void SetOlinesLinesBraceText(TOLines& o, const QString& text)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineBraceText(o[i], text);
}

void SetOlinesLinesAngleBracketText(TOLines& o, const QString& text)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineAngleBracketText(o[i], text);
}

// ---- element and structure helpers -----------------------------------------------------------

TOLines CopyElementPropertiesToSameLines(const TOLines& source, const TOLines& target, bool& success)
{
    TOLines result = target;
    int matches = 0;
    for (qsizetype si = 1; si < source.size(); ++si) {
        const TLine& s = source[si];
        for (qsizetype ti = 1; ti < target.size(); ++ti) {
            const TLine& t = target[ti];
            if (GetLineValue(t, QStringLiteral("JY=")) != 0 || !IsGeometricSameLine(s, t))
                continue;
            TLine copy = t;
            copy.lineStr = s.lineStr;
            copy.LineColor = s.LineColor;
            copy.pageName = s.pageName;
            if (!IsSamePoint(GetLineStartPoint(s), GetLineStartPoint(t))) {
                const double side = GetLineValue(s, QStringLiteral("!="));
                if (side == 3 || side == 5)
                    SetLineValue(copy, QStringLiteral("!="), side == 3 ? 5 : 3);
            }
            SetLineValue(copy, QStringLiteral("JY="), 1);
            result[ti] = copy;
            ++matches;
        }
    }
    success = matches == source.size() - 1;
    if (!success)
        result.clear();
    return result;
}

void SetTendonFirstElementReader(TTendonFirstElementReader reader) { TendonReader() = std::move(reader); }

bool HasTendonFirstElementReader() { return bool(TendonReader()); }

TOLines GetElementLinesUnderTendon(const TOLines& elements, const TOLines& tendon)
{
    if (!TendonReader() || tendon.size() < 2)
        return {};
    const int first = TendonReader()(tendon);
    if (first < 1 || first >= elements.size())
        return {};
    TOLines t = MoveOlines(tendon, GetLineStartPoint(tendon[1]), GetLineStartPoint(elements[first]));
    t = ExtendOlinesEnds(t, 0.02);
    const double startX = GetOlinesStartPoint(t).X, endX = GetOlinesEndPoint(t).X;
    return Where(elements, [&](const TLine& l) {
        const double degrees = GetLineAngle(l) * 180 / std::numbers::pi;
        return GetLineStartPoint(l).X >= startX && GetLineEndPoint(l).X <= endX && (degrees < 10 || degrees > 355);
    });
}

int GetNodeNumberAtPoint(const TUserDefPoint& p, const TOLines& o)
{
    const TOLines at = GetOlinesLinesAtPoint(p, o);
    if (at.size() < 2)
        return 0;
    return IsSamePoint(GetLineStartPoint(at[1]), p) ? at[1].tag1 : at[1].tag2;
}

int GetOlinesMaxNodeNumber(const TOLines& o)
{
    int m = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        m = std::max({m, o[i].tag1, o[i].tag2});
    return m;
}

void GetStructureOriginOlines(const TOLines& o, TOLines& result, TUserDefPoint& point)
{
    const int kind = o.size() > 1 ? o[1].LineGroupUseType : 0;
    if (kind != 1221 && kind != 7649 && kind != 7653) {
        result = o;
        return;
    }
    result = Where(o, [](const TLine& l) { return GetLineValue(l, QStringLiteral("org=")) == 1; });
    const TUserDefPoint corner = GetOlinesTopLeftPoint(result);
    point = {corner.X + GetLineValue(o[1], QStringLiteral("cenPtX=")),
             corner.Y + GetLineValue(o[1], QStringLiteral("cenPtY="))};
}

// ---- the shown page ------------------------------------------------------------------------------

void WriteOlinesBackToMylines(const TOLines& o)
{
    TLines& store = Mylines();
    const int last = GetLinesLastIndex(store);
    for (qsizetype i = 1; i < o.size(); ++i) {
        const int index = o[i].ControlValue;
        if (index < 1 || index > last)
            continue;
        TLine l = o[i];
        l.ControlValue = 0;
        l.LineGroupXh = store.Lines[index].LineGroupXh;
        store.Lines[index] = l;
    }
    RefreshMylinesExtent();
}

void AppendOlinesLinesAsOlinesToMylines(const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        AppendLineAsOlinesToMylines(o[i]);
}

void AppendOlinesLinesToMylinesAsOlines(const TOLines& o)
{
    const bool modified = PageShell().IsPageModified;
    AppendOlinesLinesAsOlinesToMylines(o);
    PageShell().IsPageModified = modified;
}

void ResetMylines() { ClearMylinesStore(); }

void AppendOlinesSetAsNewPage(const TOLinesSet& s) { ProjectManager().AppendOlinesSetToPageOlinesSet(s, false); }

void DrawOlinesLinesAfterFirst(TCanvas& canvas, const TOLines& o)
{
    const TCanvasPen pen = canvas.Pen;
    canvas.Pen.Mode = pmCopy;
    for (qsizetype i = 2; i < o.size(); ++i)
        PlotLine(canvas, o[i]);
    canvas.Pen.Color = pen.Color;
    canvas.Pen.Width = pen.Width;
    canvas.Pen.Style = pen.Style;
}

void ZoomAllAndResetFontSize()
{
    TProjectManager& pm = ProjectManager();
    pm.ZoomAllActiveWindowData();
    if (TWindowData* w = pm.GetActiveWindowData())
        w->fontSize = TViewTransform(w->Line24).PixelsToUser(13);
}

void ExplodeSelectedOlines()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2)
        return;
    DeleteSelectedOlinesFromMylines();
    for (qsizetype i = 1; i < selected.size(); ++i)
        if (selected[i].size() > 1)
            ExplodeOlinesIntoMylines(selected[i]);
}

void SetVehicleWheelLoadsProvider(TVehicleWheelLoadsProvider provider) { WheelLoads() = std::move(provider); }
