#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "objects/GeoObjects.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

TUserDefPoint MakeUserDefPoint(double x, double y) { return {x, y}; }

TOLines ConcatOlines(const TOLines& a, const TOLines& b)
{
    if (a.isEmpty())
        return b;
    TOLines out = a;
    for (qsizetype i = 1; i < b.size(); ++i)
        out.append(b[i]);
    return out;
}

void AddOlinesToOlines(const TOLines& source, TOLines& target)
{
    if (source.isEmpty())
        return;
    if (target.isEmpty()) {
        target = source;
        return;
    }
    for (qsizetype i = 1; i < source.size(); ++i)
        target.append(source[i]);
}

void AppendOlinesToOlines(TOLines& target, const TOLines& source)
{
    for (qsizetype i = 1; i < source.size(); ++i)
        AppendLineToOlines(target, source[i]);
}

TOLines ExtractUnflaggedLines(const TOLines& o, const QList<int>& flags)
{
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (i < flags.size() && flags[i] == 0)
            AppendLineToOlinesKeepZero(out, o[i]);
    return out;
}

TLine GetArcOfThreePoints(const TUserDefPoint& p1, const TUserDefPoint& p2, const TUserDefPoint& p3)
{
    TLine line = GetLineFromTwoPoint(p1, p3);
    if (IsPointOnLineOrArc(p2, line))
        return line;
    // Collinear points (P2 beyond an end) have no circle either: a straight line.
    const double cross = (p2.X - p1.X) * (p3.Y - p1.Y) - (p2.Y - p1.Y) * (p3.X - p1.X);
    if (std::abs(cross) <= 1e-12 * GetDistanceOfTwoPoint(p1, p2) * GetDistanceOfTwoPoint(p1, p3))
        return line;
    TUserDefPoint centre;
    double r = 0;
    GetCircleOfThreePoints(p1, p2, p3, centre, r);
    line.po = centre;
    line.r = r * GetThreePointArcDirection(p1, p2, p3);
    return line;
}

TUserDefPoint GetMidOrTangentCrossPoint(const TLine& line)
{
    if (std::abs(line.r) < 1e-6)
        return GetLineMiddlePoint(line);
    return GetArcTangentsCrossPoint(GetLineStartPoint(line), GetLineEndPoint(line), line.po, line.r);
}

TLine GetStartToMidLine(const TLine& line)
{
    return GetLineFromTwoPoint(GetLineStartPoint(line), GetMidOrTangentCrossPoint(line));
}

TLine GetMidToEndLine(const TLine& line)
{
    return GetLineFromTwoPoint(GetMidOrTangentCrossPoint(line), GetLineEndPoint(line));
}

bool GetCommonEndPoint(const TUserDefPoint& a1, const TUserDefPoint& a2, const TUserDefPoint& b1,
                       const TUserDefPoint& b2, TUserDefPoint& common)
{
    if (IsSamePoint(a1, b1) || IsSamePoint(a1, b2)) {
        common = a1;
        return true;
    }
    if (IsSamePoint(a2, b1) || IsSamePoint(a2, b2)) {
        common = a2;
        return true;
    }
    common = a1;
    return false;
}

bool GetCommonEndPointOfLines(const TLine& a, const TLine& b, TUserDefPoint& common)
{
    return GetCommonEndPoint(GetLineStartPoint(a), GetLineEndPoint(a), GetLineStartPoint(b), GetLineEndPoint(b),
                             common);
}

TUserDefPoint GetExtendedLinesCrossPoint(const TLine& a, const TLine& b)
{
    // The crossing of the two infinite lines: within the lines lengthened by
    // their own length at both ends the same point as measuring along the first
    // line by its ends' distances from the second, and still the crossing beyond.
    const TPointsSet crossing = GetExtendedLinesIntersection(a, b);
    if (crossing.size() < 2)
        throw TarvolaError(QStringLiteral("两直线平行或重合，没有交点！"));
    return crossing[1];
}

TOLines MoveOlines(const TOLines& o, const TUserDefPoint& base, const TUserDefPoint& target)
{
    const double dx = target.X - base.X;
    const double dy = target.Y - base.Y;
    TOLines out;
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine line = o[i];
        for (auto& p : line.Points)
            p.Offset(dx, dy, 0);
        if (IsCurvedLine(line))
            line.po.Offset(dx, dy);
        AppendLineToOlines(out, line);
    }
    return out;
}

void MoveOlinesInPlace(TOLines& o, double dx, double dy)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        for (auto& p : o[i].Points)
            p.Offset(dx, dy, 0);
        if (std::abs(o[i].r) > 1e-4)
            o[i].po.Offset(dx, dy);
    }
}

TOLines RotateOlines(const TUserDefPoint& c, TOLines& o, double angle)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& line = o[i];
        line.SetPoint(0, RotatePoint(line.ExtractPoint(0), c, angle));
        line.SetPoint(1, RotatePoint(line.ExtractPoint(1), c, angle));
        if (std::abs(line.r) > 1e-6)
            line.po = RotatePoint(line.po, c, angle);
    }
    return o;
}

TOLines RotateOlinesAboutPoint(TUserDefPoint c, TOLines& o, double angle) { return RotateOlines(c, o, angle); }

TLine RotateLine(const TUserDefPoint& c, const TLine& line, double angle)
{
    TOLines o = CreateOlinesFromLine(line);
    return RotateOlines(c, o, angle)[1];
}

void SetOlinesSelected(bool flag, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].lsSelected = flag;
}

void SetOlinesSetSelected(bool flag, TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        SetOlinesSelected(flag, s[i]);
}

void SetOlinesDeleted(bool flag, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].lsDeleted = flag;
}

static const QString kDeletedStateKey = QStringLiteral("LineLsDeleted=");

namespace {
QString FlagText(bool flag) { return flag ? QStringLiteral("-1") : QStringLiteral("0"); }
} // namespace

void SetOlinesDeletedKeepingState(bool flag, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        Parse(o[i].lineStr, kDeletedStateKey, FlagText(o[i].lsDeleted), kPropSeparator, kPropTerminator);
        o[i].lsDeleted = flag;
    }
}

void SetOlinesSetDeletedKeepingState(bool flag, TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        SetOlinesDeletedKeepingState(flag, s[i]);
}

void RestoreOlinesDeleted(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        bool value = false;
        if (TryStrToBool(GetString(o[i].lineStr, kDeletedStateKey, FlagText(o[i].lsDeleted)), value))
            o[i].lsDeleted = value;
    }
}

void RestoreOlinesSetDeleted(TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        RestoreOlinesDeleted(s[i]);
}

void SetOlinesUseTypeExceptTextAndArrow(int kind, TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType != kTextKind && o[i].LineGroupUseType != kArrowKind)
            o[i].LineGroupUseType = kind;
}

namespace {
TOLines ClearOlinesProperty(TOLines& o, bool keepStakes)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        const int kind = o[i].LineGroupUseType;
        ResetLineProperty(o[i]);
        if (keepStakes && kind == kControlStakeKind)
            o[i].LineGroupUseType = kind;
    }
    return o;
}
} // namespace

TOLines InitializeOlinesProperty(TOLines& o) { return ClearOlinesProperty(o, false); }

TOLines InitializeOlinesPropertyKeepStake(TOLines& o) { return ClearOlinesProperty(o, true); }

void SetOlinesLineColor(TColor color, TOLines& o) { TOlinesHelper::SetLineColor(o, color); }

void SetOlinesSetLineColor(TOLinesSet& s, TColor color)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        SetOlinesLineColor(color, s[i]);
}

namespace {
// The text in which the slots are looked for: the whole property text of the
// line (a text line's lineStr alone, its pageName being the text shown).
QString SlotText(const TLine& line) { return WholeLineText(line); }

QString GetSlot(const TLine& line, QChar open, QChar close)
{
    const QString t = SlotText(line);
    const qsizetype a = t.indexOf(open) + 1; // positions from 1, 0 when absent
    const qsizetype b = t.indexOf(close) + 1;
    if (b - 1 < a + 1)
        return {};
    return t.mid(a, b - 1 - a);
}

// Where each character of SlotText stands: in pageName or in lineStr, and
// at which index there. The order is the one WholeLineText joins them in.
struct TSlotPlace
{
    bool inPage;
    qsizetype at;
};

QList<TSlotPlace> SlotPlaces(const TLine& line)
{
    const qsizetype ls = line.lineStr.size(), ps = line.pageName.size();
    QList<TSlotPlace> places;
    places.reserve(ls + ps);
    const auto add = [&](bool inPage, qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i)
            places.append({inPage, i});
    };
    if (line.LineGroupUseType == kTextKind || ps == 0) {
        add(false, 0, ls);
    } else if (ls <= kNumericTextLimit || line.lineStr.contains(kPropSeparator) ||
               line.lineStr.contains(kPropTerminator)) {
        add(false, 0, ls);
        add(true, 0, ps);
    } else {
        add(false, 0, kNumericTextLimit);
        add(true, 0, ps);
        add(false, kNumericTextLimit, ls);
    }
    return places;
}

// The old slot (from the first opening to the first closing character, as
// the reader takes it) is replaced by the new one at the end of the text.
void SetSlot(TLine& line, QChar open, QChar close, const QString& value)
{
    const QString t = SlotText(line);
    const qsizetype a = t.indexOf(open) + 1;
    const qsizetype b = t.indexOf(close) + 1;
    const bool old = b > 0 && b >= a;
    PutLineSlot(line, old ? std::max<qsizetype>(a - 1, 0) : 0, old ? b : 0, open + value + close);
}
} // namespace

void PutLineSlot(TLine& line, qsizetype from, qsizetype to, const QString& slot)
{
    if (to > from) {
        const QList<TSlotPlace> places = SlotPlaces(line);
        const bool blankHead = line.lineStr.size() > kNumericTextLimit;
        // From the last character back, so that the places before stay valid.
        for (qsizetype k = std::min(to, places.size()) - 1; k >= std::max<qsizetype>(from, 0); --k) {
            const TSlotPlace& p = places[k];
            if (p.inPage)
                line.pageName.remove(p.at, 1);
            else if (blankHead && p.at < kNumericTextLimit)
                line.lineStr[p.at] = QLatin1Char(' ');
            else
                line.lineStr.remove(p.at, 1);
        }
    }
    const bool textLine = line.LineGroupUseType == kTextKind;
    if (textLine || (line.pageName.isEmpty() && line.lineStr.size() + slot.size() <= kNumericTextLimit))
        line.lineStr += slot;
    else
        line.pageName += slot;
}

QString GetLineAngleBracketText(const TLine& line) { return GetSlot(line, '<', '>'); }

QString GetLineBraceText(const TLine& line) { return GetSlot(line, '{', '}'); }

void SetLineAngleBracketText(TLine& line, const QString& value) { SetSlot(line, '<', '>', value); }

void SetLineBraceText(TLine& line, const QString& value) { SetSlot(line, '{', '}', value); }
