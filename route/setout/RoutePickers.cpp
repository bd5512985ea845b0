#include "setout/RoutePickers.h"

#include "alignment/RouteProject.h"
#include "roaddesign/OlinesLength.h"
#include "setout/ProfileHeight.h"
#include "stakes/StakeLine.h"

#include "records/CalcWarnings.h"
#include "records/PropertyText.h"

#include <cmath>

const QString kMsgNoLinkedCenterLine = QStringLiteral("当前工程没有关联的线路中线对象，请创建后再操作 ");
const QString kMsgNoLinkedProfile = QStringLiteral("当前工程没有关联的线路纵断面对象，请创建后再操作 ");
const QString kMsgNoCenterLine = QStringLiteral("当前工程没有路线中线对象，请创建后再操作 ");
const QString kMsgSeveralCenterLines = QStringLiteral("有多条路线中线对象时，只能用一个矩形框选择一路线中线，操作失败");
const QString kMsgSeveralProfiles =
    QStringLiteral("有多条路线纵断面对象时，只能用一个矩形框选择一路线纵断面对象，操作失败");
const QString kMsgChainageOffRoute = QStringLiteral("所给定桩号超出当前线路范围，修正桩号后再作计算 ");
const QString kMsgPointOffStakeRange = QStringLiteral("警告：有计算点没有在路线中线的桩号范围");
const QString kMsgSectionOffProfile = QStringLiteral("计算断面桩号超出路段纵断面桩号范围");

namespace {

int PickCenterLineAndProfile(TOLines& centerLine, TOLines& profile, bool profileRequired)
{
    centerLine.clear();
    profile.clear();
    const TOLinesSet lines = RouteProject::GetAllPagesCenterLines();
    const TOLinesSet profiles = RouteProject::GetAllPagesOlinesSetOfUseType(1607);
    if (lines.size() < 2) {
        CalcWarning(profileRequired ? kMsgNoLinkedCenterLine : kMsgNoCenterLine);
        return kPickFailed;
    }
    if (profileRequired && profiles.size() < 2) {
        CalcWarning(kMsgNoLinkedProfile);
        return kPickFailed;
    }
    const TOLines line = RouteProject::PickOneOlinesByRectangles(lines);
    if (line.isEmpty()) {
        CalcWarning(kMsgSeveralCenterLines);
        return kPickFailed;
    }
    TOLines prof;
    if (profiles.size() >= 2) {
        prof = RouteProject::PickOneOlinesByRectangles(profiles);
        if (prof.isEmpty()) {
            CalcWarning(kMsgSeveralProfiles);
            return kPickFailed;
        }
    }
    centerLine = line;
    if (!prof.isEmpty())
        profile = NormaliseProfileRatio(prof);
    return 0;
}

} // namespace

int GetLinkedCenterLineAndProfile(TOLines& centerLine, TOLines& profile)
{
    return PickCenterLineAndProfile(centerLine, profile, true);
}

int GetActiveCenterLineAndProfile(TOLines& centerLine, TOLines& profile)
{
    return PickCenterLineAndProfile(centerLine, profile, false);
}

int GetOffsetPointAndDesignHeightAtChainage(const TOLines& route, const TOLines& profile, double k, double offset,
                                            TUserDefPoint& point, double& height)
{
    if (route.size() < 2) {
        CalcWarning(kMsgChainageOffRoute);
        return kPickFailed;
    }
    int status = 0;
    const double start =
        GetLineValue(route[1], QStringLiteral("lich0=")) * 1000 + GetLineValue(route[1], QStringLiteral("m0="));
    const double d = k - start;
    const double length = GetOlinesLength(route);
    if (d < 0 || d > length + 0.001) {
        CalcWarning(kMsgChainageOffRoute);
        return kPickFailed;
    }
    const bool centre = std::fabs(offset) < 0.001;
    const double stakeLength = centre ? 10 : std::fabs(offset);
    double dir = 0;
    TLine stake;
    GetStakeLineOfOlinesAtChainage(route, dir, stake, std::min(k, start + length), stakeLength);
    if (stake.lsDeleted) {
        CalcWarning(kMsgPointOffStakeRange);
        return kPickFailed;
    }
    if (stake.tag1 == 999) {
        // The point is still given, but the caller must know it is not a
        // point of the route's stake range.
        CalcWarning(kMsgPointOffStakeRange);
        status = kPickFailed;
    }
    if (!centre && offset > 0) {
        TLine flipped;
        FlipLineToOtherSide(stake, flipped);
        stake = flipped;
    }
    point = centre ? stake.ExtractPoint(1) : stake.ExtractPoint(0);
    if (profile.size() >= 2) {
        const TOLinesSet groups = SplitOlinesByLineType(NormaliseProfileRatio(profile));
        int s = 0;
        const double h = GetProfileHeightAtChainage(groups[1], s, k);
        if (s != 0) {
            CalcWarning(kMsgSectionOffProfile);
            status = kPickFailed;
        }
        height = h;
    }
    return status;
}
