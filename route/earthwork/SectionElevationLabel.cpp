#include "earthwork/SectionElevationLabel.h"

#include "earthwork/ContourGroundLine.h"
#include "roaddesign/OlinesLength.h"
#include "setout/ProfileHeight.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

constexpr TColor kBlue = 0xFF0000;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TOLines Warn(const char* text)
{
    ShowMessageBox(QString::fromUtf8(text));
    return {};
}

const TLine* BaseLine(const TOLines& section)
{
    for (qsizetype i = 1; i < section.size(); ++i)
        if (Val(section[i], "basePtFlag=") == 1)
            return &section[i];
    return nullptr;
}

} // namespace

bool GetSectionBasePointData(const TOLines& section, double& gaoCheng, double& lich0, double& lenDis, double& m0)
{
    const TLine* l = BaseLine(section);
    if (!l)
        return false;
    gaoCheng = Val(*l, "GaoCheng=");
    lich0 = Val(*l, "lich0=");
    lenDis = Val(*l, "lenDis=");
    m0 = Val(*l, "m0=");
    return true;
}

bool GetSectionBasePoint(const TOLines& section, TUserDefPoint& base)
{
    const TLine* l = BaseLine(section);
    if (l)
        base = GetLineStartPoint(*l);
    return l != nullptr;
}

TOLines CreateElevationMarkOlines(const TUserDefPoint& t, double a)
{
    TOLines o{TLine(), GetLineFromTwoPoint({t.X - a, t.Y + a}, {t.X + 2 * a, t.Y + a}),
              GetLineFromTwoPoint(t, {t.X - a, t.Y + a}), GetLineFromTwoPoint(t, {t.X + a, t.Y + a})};
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kSectionElevationLabelKind;
        o[i].LineColor = kBlue;
    }
    SetLineValue(o[1], QStringLiteral("flag="), 1.0);
    return o;
}

TOLines CreateSectionElevationLabel(const TLine& clicked)
{
    const TOLinesSet routes = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind);
    if (routes.size() < 2)
        return Warn("图形窗口中没有路线中线对象,操作失败！");
    if (routes.size() > 2)
        return Warn("图形窗口中有多个路线中线对象,操作失败！");
    const TOLines& route = routes[1];
    const TUserDefPoint c = GetLineEndPoint(clicked);
    const TOLines section = GetMylinesNearestOlinesOfUseType(c, kSectionEarthworkKind);
    if (section.size() < 2)
        return Warn("没有捕捉到路线横断面对象,操作失败！");
    const double stakeNumber = Val(section[1], "stakeNumber=");
    const double e = stakeNumber - Val(route[1], "lich0=") * 1000 - Val(route[1], "m0=");
    // A chainage past the route's end would be labelled at the end point.
    if (e < 0 || e > GetOlinesLength(route) + 0.001)
        return Warn("捕捉到路线横断面对象超出路线中线范围,操作失败！");

    TOLines split;
    SplitOlinesAtIntersections(section, split);
    const TUserDefPoint t = GetOlinesNearestEndPoint(split, c);
    double f = Val(section[1], "GaoCheng=");
    if (f == 0) {
        const TOLines profile = FindVerticalSectionOfRoute(route);
        const double h = profile.size() > 1 ? GetDesignHeightAtChainage(profile, stakeNumber) : kNoDesignHeight;
        if (profile.size() < 2)
            ShowMessageBox(QStringLiteral("警告：无纵断面,标注高程为相对于中桩的高差！"));
        else if (h == kNoDesignHeight)
            ShowMessageBox(QStringLiteral("警告：纵断面不含该断面桩号,标注高程为相对于中桩的高差！"));
        else
            f = h;
    }
    TUserDefPoint b;
    GetSectionBasePoint(section, b);
    const double dx = t.X - b.X, h = f + (t.Y - b.Y);

    const TUserDefPoint p = GetPointOfOlinesAtLength(route, e);
    // At a joint of two route lines the first decides (the route runs on
    // smoothly there) rather than giving no label without a word.
    const TOLines at = GetOlinesLinesAtPoint(p, route);
    if (at.size() < 2)
        return {};
    // Left of the route for a point left of the centre.
    const TUserDefPoint q = std::fabs(dx) < 0.001 ? p : GetLineEndPoint(GetPerpendicularOffsetLine(p, at[1], -dx));
    TOLines label = CreateElevationMarkOlines(t, ViewerLengthToUser(18));
    SetLineValue(label[1], QStringLiteral("GaoCheng="), h);
    SetLineValue(label[1], QStringLiteral("pt1x="), q.X);
    SetLineValue(label[1], QStringLiteral("pt1y="), q.Y);
    return label;
}
