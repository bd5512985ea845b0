#include "setout/RoadSurfaceSection.h"

#include "setout/ProfileHeight.h"

#include "earthwork/DesignLineRows.h"
#include "earthwork/RoadbedSection.h"
#include "profile/ProfileTablesP.h"
#include "roaddesign/RouteAnnotations.h"
#include "stakes/RoadProfileP.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double R3(double v) { return RoundToDigits(v, 3); }

struct TSideRows
{
    QList<double> A{0}, C{0}, D{0};
    void Add(double a, double c, double d)
    {
        A.append(a);
        C.append(c);
        D.append(d);
    }
};

double Given(double v) { return v == kNoDesignHeight ? kUnknownRowValue : v; }

// The extra rows of the side-slope lines at the chainage; `from`/`to` carry
// the "范围" range from one side to the next.
void AddExtraRows(const TOLines& lines, double chainage, double& from, double& to, TSideRows& rows)
{
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TLine& l = lines[i];
        if (GetLineAngleBracketText(l) == QStringLiteral("范围")) {
            from = V(l, "d1=");
            to = V(l, "d2=");
            continue;
        }
        if (chainage >= from && chainage <= to)
            rows.Add(Given(V(l, "d1=")), Given(V(l, "d2=")), Given(V(l, "d3=")));
    }
}

} // namespace

TOLines GetRoadSurfaceSectionAtChainage(const TOLines& profile, const TOLines& reference, const TUserDefPoint& basePt,
                                        double chainage)
{
    const TOLinesSet groups = SplitOlinesByLineType(NormaliseProfileRatio(profile));
    int status = 0;
    const double H = R3(GetProfileHeightAtChainage(groups[1], status, chainage));
    if (status != 0)
        return {};

    TRoadProfileModel model;
    model.LoadFromOlines(profile);
    const double B = model.MidW;
    TOLines lanes = GetCheDaoPoduOlines(profile);
    if (lanes.size() > 1)
        SetLineValue(lanes[1], QStringLiteral("RotatedType="), std::max(0, model.CG));
    const TOLines shoulders = GetLuJianPoDuOlines(profile, 1);
    double laneL = 0, laneR = 0, shoulderL = 0, shoulderR = 0;
    GetLaneSlopesAtChainage(lanes, chainage, laneL, laneR);
    GetShoulderSlopesAtChainage(shoulders, chainage, shoulderL, shoulderR);

    // The widening transition is not kept in the object: the form's default, linear.
    const double routeLength = RecordedRouteLength(reference);
    std::array<double, 6> w = GetRoadWidthsAtChainage(ReadRoadWidthTable(groups[6]), wtLinear, routeLength, chainage);
    for (double& x : w)
        x = R3(x);

    TSideRows left, right;
    auto side = [&](TSideRows& rows, double sign, double w1, double w2, double w3, double lane, double shoulder) {
        if (B != 0)
            rows.Add(sign * B / 2, kUnknownRowValue, 0);
        rows.Add(sign * w1, kUnknownRowValue, lane);
        if (w2 != 0)
            rows.Add(sign * w2, kUnknownRowValue, lane);
        if (w3 != 0)
            rows.Add(sign * w3, kUnknownRowValue, shoulder);
    };
    side(left, -1, w[0], w[1], w[2], laneL, shoulderL);
    side(right, 1, w[3], w[4], w[5], laneR, shoulderR);
    double from = 0, to = 0;
    AddExtraRows(groups[9], chainage, from, to, left);
    AddExtraRows(groups[10], chainage, from, to, right);

    double km = 0, m = 0;
    SplitChainage(chainage, km, m);
    TOLines section =
        CreateCrossSectionDesignOlines(left.A, right.A, left.C, right.C, left.D, right.D, km, m, H, basePt);
    SetLineValue(section[1], QStringLiteral("dHeight="), H);
    SetLineValue(section[1], QStringLiteral("LW="), w[0] + w[1] + w[2] + B / 2);
    SetLineValue(section[1], QStringLiteral("RW="), w[3] + w[4] + w[5] + B / 2);
    return section;
}

double GetDesignHeightAndSectionOfPoint(const TUserDefPoint& p, int& status, double& chainage, const TOLines& route,
                                        const TOLines& profile, TOLines& section)
{
    status = 100;
    section.clear();
    if (route.size() < 2)
        return -1000;
    const double S = V(route[1], "lich0=") * 1000 + V(route[1], "m0=");
    if (IsPointOnOlines(p, route)) {
        double dir = 0;
        TLine stake;
        CreateStakeLineAtPoint(p, route, dir, 10, stake);
        chainage = S + V(stake, "lenDis=");
        if (profile.size() > 1)
            section = GetRoadSurfaceSectionAtChainage(profile, route, {0, 0}, chainage);
        const double h = GetDesignHeightAtChainage(profile, chainage);
        if (h == kNoDesignHeight)
            return -1000;
        status = 0;
        return RoundToDigits(h, 4);
    }
    const TOLines mark = CreateStakeMarkOfPoint(p, route);
    if (mark.size() < 2)
        return -1000;
    chainage = S + V(mark[1], "lenDis=");
    if (profile.size() < 2) {
        status = 0;
        return 0;
    }
    section = GetRoadSurfaceSectionAtChainage(profile, route, {0, 0}, chainage);
    if (section.size() < 2)
        return -1000;
    double d = GetLineLength(mark[1]);
    if (V(mark[1], "left=") == 1)
        d = -d;
    status = 0;
    return R3(R3(V(section[1], "dHeight=")) + GetProfileHeightAtOffset(section, d));
}

double GetDesignHeightOfPoint(const TUserDefPoint& p, int& status, double& chainage, const TOLines& route,
                              const TOLines& profile)
{
    TOLines section;
    return GetDesignHeightAndSectionOfPoint(p, status, chainage, route, profile, section);
}
