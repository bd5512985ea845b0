#include "stakes/ControlStakeP.h"

#include "alignment/RouteProject.h"
#include "roaddesign/OlinesLength.h"
#include "setout/ControlPointText.h"
#include "setout/ProfileHeight.h"
#include "setout/RoutePickers.h"
#include "stakes/StakeLine.h"

#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "select/OlinesSelect.h"

#include "project/ProjectManagerEx.h"

#include "canvas/Canvas.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

const QString kMsgNotOnTunnelContour = QStringLiteral("没有作用在隧道轮廓线上，操作失败 ");
const QString kMsgOneTunnelSectionOnly = QStringLiteral("当前图象页面中只能有一个隧道断面，请删除多余的隧道断面 ");
const QString kMsgNoTunnelSection = QStringLiteral("指示点没有捕捉到最近的横断面对象 ");
const QString kMsgSpacingNotPositive = QStringLiteral("间距必须大于0，操作失败 ");

namespace {

TOLinesSet PageObjectsOfKind(int kind)
{
    TOLinesSet s;
    ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    return s;
}

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

} // namespace

// ---- 3D points ---------------------------------------------------------------------------------

TOLines CreateControlPointOlines(const TUserDefPoint& p, const QString& name, double h, int pointType, bool showName)
{
    TOLines o{TLine(), CreateCircleLine(p, 0.2)};
    TLine& l = o[1];
    SetLineValue(l, QStringLiteral("ShowName="), showName ? 1 : 0);
    SetLineValue(l, QStringLiteral("PointType="), pointType);
    SetLineValue(l, QStringLiteral("H="), h);
    SetLineAngleBracketText(l, name);
    TOlinesHelper::SetOlinesFunction(o, kControlStakeKind);
    return o;
}

QString ControlPointName(const TOLinesSet& points, qsizetype i)
{
    const QString name = points[i].size() > 1 ? GetLineAngleBracketText(points[i][1]) : QString();
    return name.isEmpty() ? QStringLiteral("P%1").arg(i) : name;
}

QStringList ControlPointListLines(const TOLinesSet& points)
{
    QStringList out;
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (points[i].size() < 2)
            continue;
        const TLine& l = points[i][1];
        out << QStringLiteral("%1,%2,%3,%4")
                   .arg(ControlPointName(points, i), FloatToStr(l.po.Y), FloatToStr(l.po.X), FloatToStr(Val(l, "H=")));
    }
    return out;
}

TOLinesSet ParseControlPointList(const QStringList& lines, int pointType, bool showName)
{
    TOLinesSet set{TOLines()};
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines[i].trimmed();
        if (t.isEmpty())
            continue;
        TUserDefPoint p;
        double h = 0;
        try {
            ParseControlPointText(t, p, h);
        } catch (const TarvolaError& e) {
            throw EConvertError(QStringLiteral("第%1行“%2”：%3").arg(i + 1).arg(t, e.message()));
        }
        set.append(CreateControlPointOlines(p, GetPointNameOfControlPointText(t), h, pointType, showName));
    }
    return set;
}

bool IsSectionControlPoint(const TOLines& point) { return point.size() > 1 && Val(point[1], "HDM=") != 0; }

void ReplaceControlPointOnPage(const TOLines& clicked, const TOLines& newPoint, bool showName)
{
    TOLinesSet points = PageObjectsOfKind(kControlStakeKind);
    qsizetype found = -1;
    for (qsizetype i = 1; i < points.size(); ++i) {
        TOLines plain = points[i];
        for (qsizetype k = 1; k < plain.size() && k < clicked.size(); ++k)
            plain[k].ControlValue = clicked[k].ControlValue;
        if (IsSameOlinesWithProperty(plain, clicked))
            found = i;
        if (points[i].size() > 1)
            SetLineValue(points[i][1], QStringLiteral("ShowName="), showName ? 1 : 0);
    }
    // An edit of a point that is no longer on the page is added, not lost.
    if (found > 0)
        points[found] = newPoint;
    else
        points.append(newPoint);
    DeleteMylinesOlinesOfUseType(kControlStakeKind);
    AddOlinesSetToMylines(points);
}

QString ControlPointDeleteQuestion(int deleted, int created)
{
    return QStringLiteral("将删除页面中%1个控制点，只创建%2个，是否继续？").arg(deleted).arg(created);
}

bool ReplaceControlPointsOnPage(const TOLinesSet& points, const TStakeConfirm& confirm)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet page = PageObjectsOfKind(kControlStakeKind);
    TOLinesSet listed{TOLines()};
    for (qsizetype i = 1; i < page.size(); ++i)
        if (!IsSectionControlPoint(page[i]))
            listed.append(page[i]);
    const int deleted = int(listed.size() - 1), created = int(points.size() - 1);
    if (created < deleted && !(confirm && confirm(ControlPointDeleteQuestion(deleted, created))))
        return false;
    DeleteOlinesSetFromMylines(listed);
    for (qsizetype i = 1; i < points.size(); ++i)
        AppendOlinesToMylines(points[i]);
    return true;
}

// ---- blast holes -------------------------------------------------------------------------------

TOLines CreateBlastHoleOlines(const TUserDefPoint& p, double d)
{
    TOLines o = GetCrossMarkOlines(p, d);
    TOlinesHelper::AddLine(o, CreateCircleLine(p, d));
    TOlinesHelper::SetOlinesFunctionAndColor(o, kBlastHoleKind, 255);
    SetLineValue(o[1], QStringLiteral("Tunel="), 1);
    return o;
}

TUserDefPoint BlastHoleCentre(const TOLines& hole)
{
    return hole.size() > 1 ? hole[1].ExtractPoint(0) : TUserDefPoint();
}

void RebuildBlastHolesOnPage(double d)
{
    const TPageStoreRollback keepPage;
    const TOLinesSet holes = PageObjectsOfKind(kBlastHoleKind);
    TOLinesSet rebuilt{TOLines()};
    QList<TUserDefPoint> centres;
    for (qsizetype i = 1; i < holes.size(); ++i) {
        const TUserDefPoint c = BlastHoleCentre(holes[i]);
        bool same = false;
        for (const TUserDefPoint& k : centres)
            same = same || k.EqualsTo(c, 1e-4);
        if (same)
            continue;
        centres << c;
        rebuilt.append(CreateBlastHoleOlines(c, d));
    }
    DeleteOlinesSetFromMylines(holes);
    AddOlinesSetToMylines(rebuilt);
}

QList<double> BlastHoleRunLengths(double pathLength, double q0, double s, bool forward)
{
    if (!(s > 0))
        throw TarvolaError(kMsgSpacingNotPositive);
    QList<double> out;
    double q = q0;
    if (forward) {
        do {
            q += s;
            out << std::min(q, pathLength);
        } while (pathLength > q);
    } else {
        do {
            q -= s;
            if (q < 0)
                q = 0;
            out << q;
        } while (q > 0);
    }
    return out;
}

void LayoutBlastHolesOnContour(const TOLines& seed, double s, int side, double d)
{
    if (!(s > 0))
        throw TarvolaError(kMsgSpacingNotPositive);
    const TUserDefPoint p = BlastHoleCentre(seed);
    const TOLines section = GetMylinesOlinesOfUseTypeAtPoint(p, kTunnelSectionObjectKind);
    const TOLines inner = GetMylinesOlinesOfUseTypeAtPoint(p, kTunnelInnerContourKind);
    if (section.size() < 2 && inner.size() < 2)
        throw TarvolaError(kMsgNotOnTunnelContour);
    QList<TOLines> paths;
    if (section.size() > 1) {
        const TOLinesSet groups = GroupOlinesByLineType(section);
        TOLines path = groups.size() > 1 ? GetReversedOlines(groups[1]) : TOLines();
        if (groups.size() > 2)
            TOlinesHelper::AddOlines(path, groups[2]);
        paths << path;
    }
    if (inner.size() > 1)
        paths << inner;
    TOLinesSet added{TOLines()};
    for (const TOLines& path : paths) {
        const double q0 = GetLengthOfPointOnOlines(p, path);
        // A seed that does not lie on this path has no place along it.
        if (path.size() < 2 || q0 < 0)
            continue;
        const double length = GetOlinesLength(path);
        QList<double> lengths;
        if (side != 1)
            lengths << BlastHoleRunLengths(length, q0, s, true);
        if (side != 2)
            lengths << BlastHoleRunLengths(length, q0, s, false);
        for (double q : lengths)
            added.append(CreateBlastHoleOlines(GetPointOfOlinesAtLength(path, q), d));
    }
    AddOlinesSetToMylines(added);
    RebuildBlastHolesOnPage(d);
}

void LayoutBlastHoleRow(const TOLines& seed, double s, int count, bool vertical, double d)
{
    for (int k = 1; k <= count; ++k) {
        TOLines copy = seed;
        TOlinesHelper::MoveBy(copy, vertical ? 0 : k * s, vertical ? k * s : 0);
        AppendOlinesToMylines(copy);
    }
    RebuildBlastHolesOnPage(d);
}

void LayoutBlastHoleCopy(const TOLines& seed, double dx, double dy, double d)
{
    TOLines copy = seed;
    TOlinesHelper::MoveBy(copy, dx, dy);
    AppendOlinesToMylines(copy);
    RebuildBlastHolesOnPage(d);
}

namespace {

// The project's one road profile, or none (several not singled out: warned;
// none: not warned, the missing centre line has been).
TOLines PickProfileAlone()
{
    const TOLinesSet profiles = RouteProject::GetAllPagesOlinesSetOfUseType(1607);
    if (profiles.size() < 2)
        return {};
    const TOLines p = RouteProject::PickOneOlinesByRectangles(profiles);
    if (p.isEmpty()) {
        CalcWarning(kMsgSeveralProfiles);
        return {};
    }
    return NormaliseProfileRatio(p);
}

void AppendLabel(const TUserDefPoint& at, const QString& text, double h, double g)
{
    TCanvas canvas;
    TOLines t = CreateTextOlinesAtPoint(canvas, at, text, 0, h);
    if (t.size() < 2)
        return;
    t[1].LineColor = 0x8000;
    t[1].tag1 = int(RoundHalfEven(g * 1000));
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->activeTextLine = t[1];
    AppendOlinesToMylines(t);
}

} // namespace

bool ComputeBlastHoleCoordinates(const TOLines& seed, bool allHoles, const TStakeConfirm& confirm)
{
    const TPageStoreRollback keepPage;
    TOLinesSet holes{TOLines()};
    if (allHoles)
        holes = PageObjectsOfKind(kBlastHoleKind);
    else
        holes.append(seed);

    // The section first: a stop says only why, not also what the route lacks.
    const TOLinesSet sections = PageObjectsOfKind(kTunnelSectionObjectKind);
    if (sections.size() > 2)
        throw TarvolaError(kMsgOneTunnelSectionOnly);
    if (sections.size() < 2)
        throw TarvolaError(kMsgNoTunnelSection);
    TOLines section = sections[1];
    if (section.size() < 4)
        throw TarvolaError(kMsgNoTunnelSection);

    // One word on what is missing: without a centre line (already said) a
    // missing profile is not said again.
    TOLines route, profile;
    GetActiveCenterLineAndProfile(route, profile);
    if (route.size() < 2)
        profile = PickProfileAlone();
    else if (profile.size() < 2)
        CalcWarning(kMsgNoLinkedProfile);

    const bool hasRoute = route.size() > 1;
    const double k0 = hasRoute ? Val(route[1], "lich0=") * 1000 + Val(route[1], "m0=") : 0;
    const double lc = hasRoute ? GetOlinesLength(route) : 0;
    const TOLines design = profile.size() > 1 ? SplitOlinesByLineType(profile)[1] : TOLines();

    for (qsizetype i = 1; i < holes.size(); ++i) {
        if (holes[i].size() < 2)
            continue;
        const TUserDefPoint p = BlastHoleCentre(holes[i]);
        const TUserDefPoint b = section[1].ExtractPoint(0);
        const TUserDefPoint ref{b.X - Val(section[1], "CenX="), b.Y - Val(section[1], "CenH=")};
        const double dy = p.Y - ref.Y;
        const double o = p.X - ref.X;
        const double k = Val(section[1], "lich=") * 1000 + Val(section[1], "mi=");

        TUserDefPoint xy;
        if (hasRoute) {
            if (k - k0 < 0 || k - k0 > lc + 0.001)
                throw TarvolaError(kMsgChainageOffRoute);
            double dir = 0;
            TLine stake;
            GetStakeLineOfOlinesAtChainage(route, dir, stake, k, std::fabs(o));
            if (stake.tag1 == 999 && !(confirm && confirm(QStringLiteral("警告：计算点没有在路线中线的桩号范围"))))
                return false;
            if (o > 0) {
                TLine flipped;
                FlipLineToOtherSide(stake, flipped);
                stake = flipped;
            }
            xy = RoundPoint(stake.ExtractPoint(0), 3);
        }

        // A chainage outside the profile keeps the section's own elevation:
        // the stored "GaoCheng=" is neither replaced by 0 nor used wrongly.
        const double stored = Val(section[3], "GaoCheng=");
        double hd = stored;
        bool fromProfile = false;
        if (design.size() > 1) {
            int status = 0;
            const double h = GetProfileHeightAtChainage(design, status, k);
            if (status == 0) {
                hd = h;
                fromProfile = true;
            } else {
                CalcWarning(kMsgSectionOffProfile);
            }
        }
        const double height = RoundToDigits(hd + dy, 3);

        const double th = ViewerLengthToUser(13), g = 0.05 * th;
        const TUserDefRect box = TOlinesHelper::GetLimit(holes[i]);
        const TUserDefPoint anchor{box.Right, box.Bottom};
        // Without a centre line there is no plan position: only the height is written.
        if (hasRoute) {
            AppendLabel(anchor, QStringLiteral("X=") + FloatToStr(xy.Y), th, g);
            AppendLabel({anchor.X, anchor.Y - (g + th)}, QStringLiteral("Y=") + FloatToStr(xy.X), th, g);
        }
        AppendLabel({anchor.X, anchor.Y - 2 * (g + th)}, QStringLiteral("H=") + FloatToStr(height), th, g);
        if (fromProfile) {
            DeleteMylinesOlinesOfLine(section[1]);
            SetLineValue(section[3], QStringLiteral("GaoCheng="), RoundToDigits(hd, 3));
            AppendOlinesToMylines(section);
        }
    }
    return true;
}
