#include "setout/RoadbedPointTable.h"

#include "setout/ProfileHeight.h"

#include "earthwork/RoadbedSection.h"
#include "stakes/RoadProfileP.h"
#include "stakes/StakeLine.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

QString Num(double v, int decimals) { return FloatToStr(RoundToDigits(v, decimals)); }

int LinesOfType(const TOLines& o, int type)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        n += !o[i].lsDeleted && std::lround(GetLineValue(o[i], QStringLiteral("LineType="))) == type;
    return n;
}

} // namespace

QString NoRoadWidthDataMessage() { return QStringLiteral("没有路线宽度变化数据，操作失败"); }
QString TooFewCrossSlopesMessage() { return QStringLiteral("路线横坡变化数据不应该少于2个断面，操作失败"); }

TStrTable CreateRoadbedSectionPointTable(const TOLines& centerLine, const TOLines& designGroup, double d, double c,
                                         double x, int transition, const TOLines& widthTable,
                                         const TOLines& crossSlopeTable, const TOLines& shoulderGraph,
                                         const TOLines& laneGraph)
{
    int status = 0;
    const double h0 = RoundToDigits(GetProfileHeightAtChainage(designGroup, status, x), 4);
    const bool hasHeight = status == 0;
    double uL = 0, uR = 0, vL = 0, vR = 0;
    GetLaneSlopesAtChainage(laneGraph, x, uL, uR);
    GetShoulderSlopesAtChainage(shoulderGraph, x, vL, vR);
    const std::array<double, 6> w =
        GetRoadWidthsAtChainage(ReadRoadWidthTable(widthTable), transition, RecordedRouteLength(centerLine), x);
    const double i0 = CrownSlopeOfCrossSlopeTable(crossSlopeTable);

    double dirAngle = 0;
    TLine stake;
    GetStakeLineOfOlinesAtChainage(centerLine, dirAngle, stake, x, 10);
    // The stake line ends on the route and starts on its left: the left ray
    // runs from the centre point towards its start, the right ray opposite.
    const bool placed = !stake.lsDeleted;
    TUserDefPoint centre, u;
    if (placed) {
        centre = GetLineEndPoint(stake);
        const TUserDefPoint a = GetLineStartPoint(stake);
        const double len = std::hypot(a.X - centre.X, a.Y - centre.Y);
        if (len > 0)
            u = {(a.X - centre.X) / len, (a.Y - centre.Y) / len};
    }

    const int rotatedType =
        laneGraph.size() > 1 ? int(std::lround(GetLineValue(laneGraph[1], QStringLiteral("RotatedType=")))) : 0;
    const std::array<double, 9> h =
        GetSectionPointElevations(rotatedType, h0, c, d, w[0], w[1], w[2], w[3], w[4], w[5], uL, uR, vL, vR, i0);

    TStrTable rows;
    auto add = [&](const QString& first, const TUserDefPoint* p, int decimals, double height, const QString& azimuth,
                   const QString& name) {
        QStringList r(7);
        r[1] = first;
        if (p) {
            r[2] = Num(p->Y, decimals);
            r[3] = Num(p->X, decimals);
            r[5] = azimuth;
        }
        if (hasHeight)
            r[4] = Num(height, 4);
        r[6] = name;
        rows.append(r);
    };
    add(ChainageToKStr(x), placed ? &centre : nullptr, 3, h[0], RadianToDmsStr(dirAngle), QStringLiteral("中桩"));

    const double a = c / 2;
    struct
    {
        const char16_t* side;
        double sign;
        double w1, w2, w3;
        int first; // index of the side's median edge in h
        const char16_t* names[4];
    } const sides[2] = {
        {u"   左", 1, w[0], w[1], w[2], 1, {u"分隔带左边线", u"左车道边线", u"左硬路肩边线", u"左路基边线"}},
        {u"   右", -1, w[3], w[4], w[5], 5, {u"分隔带右边线", u"右车道边线", u"右硬路肩边线", u"右路基边线"}},
    };
    for (const auto& s : sides) {
        const double dist[4] = {a, a + s.w1, a + s.w1 + s.w2, a + s.w1 + s.w2 + s.w3};
        for (int k = c != 0 ? 0 : 1; k < 4; ++k) {
            const double t = RoundToDigits(dist[k], 3);
            const TUserDefPoint p{centre.X + s.sign * t * u.X, centre.Y + s.sign * t * u.Y};
            add(QString::fromUtf16(s.side) + FloatToStr(t), placed ? &p : nullptr, 4, h[s.first + k], QString(),
                QString::fromUtf16(s.names[k]));
        }
    }
    return rows;
}

TStrTable CalculateRoadbedSectionPointTable(const TOLines& profile, const TOLines& centerLine, const TBrokenLink& br,
                                            const TProfileStakeOptions& options, int transition, int& rows)
{
    rows = 0;
    const TOLinesSet groups = SplitOlinesByLineType(NormaliseProfileRatio(profile));
    if (LinesOfType(profile, 6) < 1)
        throw TarvolaError(NoRoadWidthDataMessage());
    if (LinesOfType(profile, 7) < 2)
        throw TarvolaError(TooFewCrossSlopesMessage());
    TRoadProfileModel model;
    model.LoadFromOlines(profile);
    TOLines lanes = GetCheDaoPoduOlines(profile);
    if (lanes.size() > 1)
        SetLineValue(lanes[1], QStringLiteral("RotatedType="), std::max(0, model.CG));
    const TOLines shoulders = GetLuJianPoDuOlines(profile, 1);

    TStrTable t{QStringList(7)};
    t.append({QString(), QStringLiteral(" 桩号"), QStringLiteral(" 坐标X(m)"), QStringLiteral(" 坐标Y(m)"),
              QStringLiteral(" 设计高程(m)"), QStringLiteral(" 方位角"), QStringLiteral(" 点名")});
    for (const TProfileStake& k : SelectedProfileStakes(profile, options)) {
        TStrTable part = CreateRoadbedSectionPointTable(centerLine, groups[1], model.RoW, model.MidW, k.S, transition,
                                                        groups[6], groups[7], shoulders, lanes);
        if (!part.isEmpty())
            part[0][1] = k.Text.isEmpty() ? ProfileChainageText(br, k.S) : k.Text;
        t.append(part);
    }
    rows = int(t.size());
    return t;
}
