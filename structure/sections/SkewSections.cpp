#include "SkewSections.h"

#include "sections/SteelSections.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "place/OlinesPlace.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// No arc is cut into more pieces than this, whatever its size.
constexpr int kMaxChainPieces = 4096;

TUserDefPoint Stretched(TUserDefPoint p, double s)
{
    p.X /= s;
    return p;
}

// The elliptic arc that the arc becomes, as straight lines. A chord of the
// circle subtending the angle step lies at most r·(1 − cos(step/2)) from it;
// the stretch lengthens that gap by at most 1/s.
void AppendStretchedArcChain(TOLines& out, const TLine& arc, double s)
{
    const double r = std::fabs(arc.r);
    const double sweep = IsCircleLine(arc) ? (arc.r > 0 ? 2 : -2) * std::numbers::pi : GetLineArcAngle(arc);
    const double stretch = std::max(1.0, 1 / s);
    const double c = 1 - kSkewChordTolerance / (r * stretch);
    const double step = c > -1 ? 2 * std::acos(c) : std::numbers::pi;
    const int n = std::clamp(int(std::ceil(std::fabs(sweep) / step)), 2, kMaxChainPieces);
    const TUserDefPoint start = arc.Points[0].GetPoint2D(), end = arc.Points[1].GetPoint2D();
    TUserDefPoint prev = Stretched(start, s);
    for (int k = 1; k <= n; ++k) {
        const TUserDefPoint next =
            k == n ? Stretched(end, s) : Stretched(RotatePointAroundPoint(start, arc.po, sweep * k / n), s);
        TLine piece = GetLineFromTwoPoint(prev, next);
        CopyLineProperty(piece, arc);
        out.append(piece);
        prev = next;
    }
}

// The drawn outline of a section object: no hidden lines, no texts.
TOLines OutlineOf(const TOLines& section)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < section.size(); ++i)
        if (!section[i].lsDeleted && section[i].LineGroupUseType != kTextKind)
            o.append(section[i]);
    return o;
}

} // namespace

TOLines GetXStretchedOutline(const TOLines& outline, double s)
{
    TOLines out{outline.isEmpty() ? TLine() : outline[0]};
    for (qsizetype i = 1; i < outline.size(); ++i) {
        const TLine& l = outline[i];
        if (IsCurvedLine(l) && s != 1) {
            AppendStretchedArcChain(out, l, s);
            continue;
        }
        TLine m = l;
        m.SetPoint(0, Stretched(l.Points[0].GetPoint2D(), s));
        m.SetPoint(1, Stretched(l.Points[1].GetPoint2D(), s));
        out.append(m);
    }
    return out;
}

TOLines CreateSkewSectionOlines(const TOLines& section, double thetaDegrees)
{
    if (!(thetaDegrees > 0 && thetaDegrees < 180))
        throw TarvolaError(QStringLiteral("斜交角必须大于0°且小于180°，操作失败！"));
    const TOLines outline = OutlineOf(section);
    if (outline.size() < 2)
        throw TarvolaError(QStringLiteral("没有截面对象，无法创建斜交截面，操作失败！"));
    // sin 90° is 1 to the last bit, so a square cut keeps the arcs.
    const double s = thetaDegrees == 90 ? 1 : std::sin(thetaDegrees * std::numbers::pi / 180);
    TOLines aligned;
    AlignOlinesToOlines(GetXStretchedOutline(outline, s), outline, 1, -100, -100, aligned);
    const TOLines skew = CreateSectionOlinesFromOutline(aligned, false);
    if (skew.size() < 2)
        throw TarvolaError(QStringLiteral("截面轮廓线不封闭，无法创建斜交截面，操作失败！"));
    return MoveOlinesByOffset(skew, 0, -4);
}

TOLines CreateCompositeSectionBelow(const TOLinesSet& set, double gap)
{
    qsizetype count = 0;
    for (qsizetype i = 1; i < set.size(); ++i)
        count += set[i].size() > 1;
    if (count < 2)
        throw TarvolaError(QStringLiteral("组合截面计算必须有两个截面对象，操作失败！"));
    const TOLines composite = CreateCompositeSecOlines(set);
    if (composite.size() < 2)
        throw TarvolaError(QStringLiteral("截面面积为0，无法创建组合截面，操作失败！"));
    const TUserDefPoint bottomLeft = GetOlinesBottomLeftPoint(composite);
    const TUserDefPoint topLeft = GetOlinesTopLeftPoint(composite);
    return MoveOlinesByOffset(composite, bottomLeft.X - topLeft.X, bottomLeft.Y - gap - topLeft.Y);
}
