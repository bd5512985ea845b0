// The skew span of a box girder: its section cut along the support line and
// the line load along one longitudinal line of the span.
#include "tempsupport/BoxSectionLoad.h"

#include "frames/BoundFrames.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadObjects.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"
#include "sections/SkewSections.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

// The skew angle in radians; a support line parallel to the girder axis has
// no skew section.
double SkewAngle(const TLine& loadLine)
{
    const double alfa = Key(loadLine, "Alfa=");
    if (!(alfa > 0 && alfa < 180))
        throw TarvolaError(QStringLiteral("斜交角必须大于0°且小于180°，操作失败！"));
    return alfa * std::numbers::pi / 180;
}

// The drawn outline of a section: no hidden cell lines, no texts.
TOLines OutlineOf(const TOLines& section)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < section.size(); ++i)
        if (!section[i].lsDeleted && section[i].LineGroupUseType != kTextKind)
            o.append(section[i]);
    return o;
}

} // namespace

TOLines TBoxSectionLoad::GetSkewSecOlines() const
{
    return CreateSkewSectionOlines(Sec153Olines, Key(orgDataLoadLine, "Alfa="));
}

TOLines TBoxSectionLoad::GetLineDistributedLoad(TOLines& simpleModelOlines, TOLinesSet& pageOlines) const
{
    const TLine& arg = orgDataLoadLine;
    const double alfa = SkewAngle(arg);
    const double spanL = Key(arg, "SpanL=");
    double delta = Key(arg, "delta=");
    const double dis = Key(arg, "Dis="), kuanDu = Key(arg, "KuanDu=");
    if (!(spanL > 0) || !std::isfinite(spanL))
        throw TarvolaError(QStringLiteral("跨径必须大于0，操作失败！"));
    if (!(delta > 0) || !std::isfinite(delta))
        throw TarvolaError(QStringLiteral("线荷载分隔长必须大于0，操作失败！"));
    // A spacing longer than twice the span still gives the span its two
    // support lines.
    const double spacings = std::max<double>(1, double(RoundHalfEven(spanL / delta)));
    if (spacings > 10000)
        throw TarvolaError(QStringLiteral("线荷载分隔长太小（多于10000个分隔），操作失败！"));
    const int count = int(spacings);
    delta = spanL / count;
    const double cot = std::cos(alfa) / std::sin(alfa);

    const TOLines section = OutlineOf(Sec153Olines);
    const TOLines skew = GetSkewSecOlines();
    const TOLines d = GetHorDistributedLoadOlines(skew);
    if (d.size() < 2)
        throw TarvolaError(QStringLiteral("截面没有横向分布荷载，无法计算线荷载，操作失败！"));
    const double wd = GetOlinesWidth(d), hd = GetOlinesHeight(d);
    const TUserDefPoint b0 = GetLineStartPoint(GetOlinesBottomLine(d));
    const double w = GetLoadValueOfRegion(d);
    if (!(w > 0) || !(hd > 0))
        throw TarvolaError(QStringLiteral("荷载参数全为0，无法绘制横向分布荷载"));
    pageOlines = {TOLines(), skew, d};

    // The span in plan: horizontal support lines, the girder axis downward.
    const double b = GetOlinesWidth(section) / std::sin(alfa);
    TLine first = MoveLineByOffset(SetLineLengthAtEnd(GetOlinesBottomLine(section), b), 0, -3);
    SetLineValue(first, QStringLiteral("LoadLineTag="), 1);
    const TUserDefPoint base = GetLineStartPoint(first);
    TOLines grid{TLine(), first};
    for (int k = 1; k <= count; ++k)
        grid.append(MoveLineByOffset(grid.last(), delta * cot, -delta));
    const TLine last = grid.last();
    TLine edge1 = GetLineFromTwoPoint(GetLineStartPoint(first), GetLineStartPoint(last));
    TLine edge2 = GetLineFromTwoPoint(GetLineEndPoint(first), GetLineEndPoint(last));
    SetLineValue(edge1, QStringLiteral("Skew="), 1);
    SetLineValue(edge2, QStringLiteral("Skew="), 2);
    grid << edge1 << edge2;
    const double shift = spanL * cot;
    const TUserDefPoint f1 = GetLineEndPoint(first), l0 = GetLineStartPoint(last);
    AppendLineToOlines(grid, GetLineFromTwoPoint(f1, {f1.X + shift, f1.Y}));
    AppendLineToOlines(grid, GetLineFromTwoPoint(l0, {l0.X - shift, l0.Y}));

    // The longitudinal line: a vertical through "Dis=" reaching past both
    // ends of the span, cut with every line of the span.
    const TUserDefPoint at{base.X + dis, base.Y};
    const TLine probe = GetLineFromTwoPoint({at.X, at.Y - spanL - 100}, {at.X, at.Y + 100});
    TPointsSet cuts;
    GetLineOlinesCrossPoints(probe, grid, cuts);
    QList<TUserDefPoint> pts = cuts.mid(1);
    std::sort(pts.begin(), pts.end(), [](const TUserDefPoint& p, const TUserDefPoint& q) { return p.Y < q.Y; });
    TOLines model = grid;
    if (pts.size() >= 2)
        model.append(GetLineFromTwoPoint(pts.first(), pts.last()));
    simpleModelOlines = RotateOlinesAboutPoint(base, model, alfa);

    // The load at a crossing: the transverse load of the skew section at the
    // crossing's place across the deck; a line of no key lies off the deck.
    struct TPointLoad
    {
        bool onDeck = false;
        double value = 0;
    };
    const double inside = std::min(1e-6, wd / 2);
    const auto loadAt = [&](const TUserDefPoint& p) {
        TPointLoad r;
        const TOLines on = GetOlinesLinesAtPoint(p, grid);
        if (on.size() < 2)
            return r;
        const TLine& l = on[1];
        double x = 0;
        if (Key(l, "Skew=") == 1)
            x = 0;
        else if (Key(l, "Skew=") == 2)
            x = wd;
        else if (Key(l, "LoadLineTag=") == 1)
            x = p.X - GetLineStartPoint(l).X;
        else
            return r;
        // The deck's edges are read just inside them.
        r.onDeck = true;
        r.value = GetLineLoadAtDistance(d, std::clamp(x, inside, wd - inside));
        return r;
    };

    const double arrowGap = ViewerLengthToUser(8);
    TOLinesSet pieces{TOLines()};
    for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
        const TPointLoad la = loadAt(pts[i]), lb = loadAt(pts[i + 1]);
        // Off the deck a piece carries nothing; on it a load falling to 0 at
        // one end is kept.
        const bool loaded = la.onDeck && lb.onDeck && (la.value != 0 || lb.value != 0);
        const TUserDefPoint p{pts[i].Y, pts[i].X}, q{pts[i + 1].Y, pts[i + 1].X};
        TOLines piece;
        if (loaded) {
            TLine left = GetLineFromTwoPoint({p.X, p.Y + la.value / w * hd}, p);
            TLine right = GetLineFromTwoPoint({q.X, q.Y + lb.value / w * hd}, q);
            SetLineValue(left, QStringLiteral("p="), la.value);
            SetLineValue(right, QStringLiteral("p="), lb.value);
            const int n = int(std::min<int64_t>(RoundHalfEven(GetDistanceOfTwoPoint(p, q) / arrowGap), 10000));
            CreateDistributedLoadOlines(left, right, n > 1 ? n : 3, 0, 0, piece);
        } else {
            piece = {TLine(), GetLineFromTwoPoint(p, q)};
        }
        pieces.append(piece);
    }
    if (pieces.size() < 2)
        return {};
    TOLines r = MergeOlinesSetToOlines(pieces);
    SetLineValue(r[1], QStringLiteral("P="), w);
    for (qsizetype i = 1; i < r.size(); ++i) {
        TLine& l = r[i];
        if (l.IsArc() || std::abs(l.Points[0].X - l.Points[1].X) > 1e-9 || GetLineLength(l) <= 1e-12)
            continue;
        std::swap(l.Points[0], l.Points[1]);
        SetLineValue(l, QStringLiteral("P="), RoundToDigits(kuanDu * GetLineLength(l) / hd * w, 1));
        SetLineValue(l, QStringLiteral("Tag="), 1);
    }
    const TLine bottom = GetOlinesBottomLine(r);
    r.append(bottom);
    r = MoveOlines(r, GetLineStartPoint(bottom), b0);
    r = GetMirrorOlines(r, GetOlinesRightLine(r));
    SetOlinesLineColor(255, r);
    SetOlinesUseTypeExceptTextAndArrow(kLineLoadKind, r);
    return r;
}
