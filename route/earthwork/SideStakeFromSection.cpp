#include "earthwork/SideStakeFromSection.h"

#include "earthwork/ContourGroundLine.h"
#include "earthwork/SectionElevationLabel.h"
#include "roaddesign/OlinesLength.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "lines/OlinesOrdering.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

bool Warn(const char* text)
{
    ShowMessageBox(QString::fromUtf8(text));
    return false;
}

} // namespace

bool CreateSideStakeFromRoadbedSection(const TOLines& guide)
{
    if (guide.size() != 2)
        return Warn("计算路基横断面上点的坐标和高程，操作失败！");
    const TUserDefPoint pt1 = GetLineStartPoint(guide[1]), pt2 = GetLineEndPoint(guide[1]);
    const TOLines section = GetActivePageNearestOlinesOfUseType(pt1, kSectionEarthworkKind);
    TUserDefPoint b;
    if (section.size() < 2 || !GetSectionBasePoint(section, b))
        return Warn("第一端点没有捕作到路基横断面,操作失败！");
    const TOLines picked = GetMylinesNearestStraightLine(pt2);
    if (picked.size() < 2 || picked[1].LineGroupUseType != kStakeLineKind)
        return Warn("第二端点没有捕作到桩号对象,操作失败！");
    const int index = picked[1].ControlValue;
    TLine stake = GetMylinesLine(index);
    TUserDefPoint p = GetLineEndPoint(stake);

    const TOLinesSet routes = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind);
    TOLines route;
    for (qsizetype i = 1; i < routes.size() && route.isEmpty(); ++i)
        if (GetOlinesLinesAtPoint(p, routes[i]).size() > 1)
            route = routes[i];
    if (route.size() < 2)
        return Warn("没有捕作到路线中线对象，操作失败！");

    const double lich0 = Val(route[1], "lich0="), m0 = Val(route[1], "m0=");
    const double stakeNumber = Val(section[1], "stakeNumber=");
    const double length = GetLineLength(stake);
    double d = GetLengthOfPointOnOlines(p, route);
    if (std::fabs(lich0 * 1000 + m0 + d - stakeNumber) > 0.0001) {
        // The stake line moves to the section's chainage, keeping its length
        // and its side of the route.
        d = stakeNumber - lich0 * 1000 - m0;
        if (d < 0 || d > GetOlinesLength(route) + 0.001)
            return Warn("捕捉到路线横断面对象超出路线中线范围,操作失败！");
        const TLine old = GetOlinesLinesAtPoint(p, route)[1];
        const bool left = isPointStandOnLine(GetLineStartPoint(stake), old);
        p = GetPointOfOlinesAtLength(route, d);
        const TOLines at = GetOlinesLinesAtPoint(p, route);
        if (at.size() < 2)
            return Warn("捕捉到路线横断面对象超出路线中线范围,操作失败！");
        stake.SetPoint(0, GetLineEndPoint(GetPerpendicularOffsetLine(p, at[1], left ? length : -length)));
        stake.SetPoint(1, p);
    }
    // At a joint of two route lines the first decides: the route runs on
    // smoothly there.
    const TLine through = GetOlinesLinesAtPoint(p, route)[1];

    // Right of the route (towards increasing chainage) for a positive offset.
    const double r = pt1.X - b.X;
    TUserDefPoint q = p;
    if (std::fabs(r) >= 0.001 && length > 1e-9) {
        const TUserDefPoint far = GetLineStartPoint(stake);
        const double ux = (far.X - p.X) / length, uy = (far.Y - p.Y) / length;
        const TUserDefPoint a{p.X + ux * std::fabs(r), p.Y + uy * std::fabs(r)};
        const TUserDefPoint other{p.X - ux * std::fabs(r), p.Y - uy * std::fabs(r)};
        q = isPointStandOnLine(a, through) == (r < 0) ? a : other;
        stake.SetPoint(0, q);
        stake.SetPoint(1, p);
    }

    const TOLines profile = FindVerticalSectionOfRoute(route);
    double design = 0;
    if (profile.size() < 2)
        ShowMessageBox(QStringLiteral("警告：无纵断面,边桩将无高程信息！"));
    else
        design = RoundToDigits(GetDesignElevationFromProfileObject(profile, d), 3);
    const double h = design + pt1.Y - b.Y;

    SetLineValue(stake, QStringLiteral("lich0="), lich0);
    SetLineValue(stake, QStringLiteral("m0="), m0);
    SetLineValue(stake, QStringLiteral("lenDis="), d);
    SetLineValue(stake, QStringLiteral("BianGao="), h);
    // A centre pick is no side stake: the stake line is left as it was
    // rather than cut to its full length with the centre's elevation.
    if (q.X != p.X || q.Y != p.Y)
        SetMylinesLine(stake, index);

    TOLines label = CreateElevationMarkOlines(pt1, ViewerLengthToUser(10));
    SetLineValue(label[1], QStringLiteral("GaoCheng="), h);
    SetLineValue(label[1], QStringLiteral("pt1x="), q.X);
    SetLineValue(label[1], QStringLiteral("pt1y="), q.Y);
    AppendOlinesToMylines(label);
    return true;
}
