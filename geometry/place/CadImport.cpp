#include "CadImport.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "session/Session.h"

#include <cmath>

namespace {
// Height given to a text whose drawing leaves it to the text style.
constexpr double kDefaultTextHeight = 2.5;

// The segment from p to q with bulge b: straight for 0, else the arc of
// angle 4·atan(b), counter-clockwise for a positive bulge.
TLine PolylineSegment(const TUserDefPoint& p, const TUserDefPoint& q, double b)
{
    TLine l = GetLineFromTwoPoint(p, q);
    const double c = std::hypot(q.X - p.X, q.Y - p.Y);
    if (std::fabs(b) < 1e-12 || c < 1e-9)
        return l;
    const double theta = 4 * std::atan(b);
    const double ux = (q.X - p.X) / c, uy = (q.Y - p.Y) / c;
    // The centre lies left of the chord by (c/2)/tan(θ/2) (right for a negative value).
    const double d = c / 2 / std::tan(theta / 2);
    l.po = {(p.X + q.X) / 2 - uy * d, (p.Y + q.Y) / 2 + ux * d};
    const double radius = c / 2 / std::fabs(std::sin(theta / 2));
    l.r = b > 0 ? radius : -radius;
    return l;
}

// The polyline's segments: arcs where AutoCAD drew them with a bulge.
TOLines PolylineLines(const QList<double>& xy, const QList<double>& bulges, bool closed)
{
    TOLines o;
    const qsizetype n = xy.size() / 2;
    auto pt = [&](qsizetype k) { return TUserDefPoint{xy[2 * k], xy[2 * k + 1]}; };
    for (qsizetype k = 0; k + 1 < n; ++k)
        AppendLineToOlines(o, PolylineSegment(pt(k), pt(k + 1), bulges.value(k, 0)));
    if (closed && n > 2)
        AppendLineToOlines(o, PolylineSegment(pt(n - 1), pt(0), bulges.value(n - 1, 0)));
    return o;
}

bool IsAxisParallel(const TLine& l) { return !l.IsArc() && (IsHorizontalLine(l) || IsVerticalLine(l)); }

TOLines TextOlines(const TCadEntity& e, const TUserDefPoint& p)
{
    QString text = e.TextString;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const double h = e.Height > 0 ? e.Height : kDefaultTextHeight;
    TCanvas canvas;
    return CreateTextOlinesAtPoint(canvas, p, text, e.Rotation, h);
}

struct TCadImportChooserSlot
{
    TCadImportChooser Value;
};

TCadImportChooser& Chooser() { return SessionSlot<TCadImportChooserSlot>().Value; }
} // namespace

TOLines CadEntityToOlines(const TCadEntity& e)
{
    const QString& name = e.EntityName;
    if (name == QLatin1String("AcDbLine")) {
        TOLines o;
        AppendLineToOlines(o, GetLineFromTwoPoint(e.StartPoint, e.EndPoint));
        if (o.size() < 2)
            return {};
        o[1].LineGroupUseType = kPolyLineKind;
        SetLineValue(o[1], QStringLiteral("isRoad="), 1);
        return o;
    }
    if (name == QLatin1String("AcDbArc")) {
        if (e.ArcLength == 0 || e.Radius <= 0)
            return {};
        TLine l = GetLineFromTwoPoint(e.StartPoint, e.EndPoint);
        l.po = e.Center;
        // The turning sense comes from the arc itself: comparing lengths
        // cannot tell the two halves of a circle apart.
        l.r = e.Clockwise ? -e.Radius : e.Radius;
        l.LineGroupUseType = kArcKind;
        return {TLine{}, l};
    }
    if (name == QLatin1String("AcDbCircle")) {
        if (e.Radius <= 0)
            return {};
        // Both ends on the circle right of the centre, as every circle of the
        // system has them (a point off the circle would be snapped to).
        const TUserDefPoint p{e.Center.X + e.Radius, e.Center.Y};
        TLine l = GetLineFromTwoPoint(p, p);
        l.po = e.Center;
        l.r = e.Radius;
        l.LineGroupUseType = kCircleKind;
        return {TLine{}, l};
    }
    if (name == QLatin1String("AcDbText"))
        return TextOlines(e, e.InsertionPoint);
    if (name == QLatin1String("AcDbMText")) {
        const double h = e.Height > 0 ? e.Height : kDefaultTextHeight;
        return TextOlines(e, {e.InsertionPoint.X, e.InsertionPoint.Y + h});
    }
    if (name == QLatin1String("AcDbPolyline")) {
        TOLines o = PolylineLines(e.Coordinates, e.Bulges, e.Closed);
        if (o.size() < 2)
            return {};
        SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, o);
        const bool rectangle = e.Closed && o.size() == 5 && IsAxisParallel(o[1]) && IsAxisParallel(o[2]) &&
                               IsAxisParallel(o[3]) && IsAxisParallel(o[4]);
        if (rectangle) {
            SetOlinesUseTypeExceptTextAndArrow(kRectangleKind, o);
            SetLineValue(o[1], QStringLiteral("isRoad="), 0);
        } else {
            SetLineValue(o[1], QStringLiteral("isRoad="), 1);
        }
        return o;
    }
    return {};
}

TOLinesSet CadEntitiesToOlinesSet(const QList<TCadEntity>& entities)
{
    TOLinesSet s{TOLines{}};
    for (const TCadEntity& e : entities) {
        TOLines o = CadEntityToOlines(e);
        if (o.size() > 1)
            s.append(std::move(o));
    }
    return s;
}

TCadImportChooser SetCadImportChooser(TCadImportChooser chooser)
{
    TCadImportChooser previous = std::move(Chooser());
    Chooser() = std::move(chooser);
    return previous;
}

int ShowCadImportChoice(const QStringList& captions) { return Chooser() ? Chooser()(captions) : -1; }

namespace {
TGirderProfileImportPlacer& GirderProfilePlacer()
{
    static TGirderProfileImportPlacer placer;
    return placer;
}
} // namespace

void SetGirderProfileImportPlacer(TGirderProfileImportPlacer placer) { GirderProfilePlacer() = std::move(placer); }

TOLinesSet PlaceImportedOlinesSet(const TOLinesSet& imported, const TOLines& target, bool& replaced,
                                  const std::function<bool(const QString& question)>& askYes)
{
    replaced = false;
    if (target.size() < 2 || imported.size() < 2)
        return imported;
    const int kind = target[1].LineGroupUseType;
    if (kind == kArrowKind || kind == kPointAnnotationKind) {
        const QString name = kind == kArrowKind ? QStringLiteral("箭头") : QStringLiteral("指示线");
        if (!askYes || !askYes(QStringLiteral("是否导入到%1指定位置？").arg(name)))
            return imported;
        TOLinesSet moved = imported;
        MoveOlinesSet(moved, GetLineStartPoint(GetOlinesSetTopLine(imported)), GetLineEndPoint(target[1]));
        return moved;
    }
    if (kind == kSectionKind) {
        if (!askYes || !askYes(QStringLiteral("是否将导入几何图形强制转化为截面对象，并替换当前选中对象？")))
            return imported;
        const TOLines section = CreateSectionOlinesFromOutline(MergeOlinesSetToOlines(imported), true);
        // Without a section the import is added as drawn and the target stays.
        if (section.size() < 2)
            return imported;
        replaced = true;
        return {TOLines{}, MoveOlines(section, GetOlinesTopMidPoint(section), GetOlinesTopMidPoint(target))};
    }
    if (kind == kGirderProfileKind) {
        const int choice = ShowCadImportChoice({QStringLiteral("主梁纵断面"), QStringLiteral("主梁平面")});
        if (choice < 0)
            return imported;
        if (GirderProfilePlacer()) {
            const TOLines placed = GirderProfilePlacer()(MergeOlinesSetToOlines(imported), target, choice);
            replaced = true;
            return {TOLines{}, placed};
        }
        // Without the girder-profile calculator say so instead of adding the
        // import as if it had been converted.
        throw TarvolaError(QStringLiteral("本程序未安装主梁纵断面计算功能，无法转换为%1！")
                               .arg(choice == 0 ? QStringLiteral("主梁纵断面") : QStringLiteral("主梁平面")));
    }
    return imported;
}
