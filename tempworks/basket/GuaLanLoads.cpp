#include "GuaLanLoads.h"

#include "boundary/BoundaryLines.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "regions/BlockObjects.h"

#include <cmath>

using namespace Qt::StringLiterals;

void CalculateGuaLanShares(const TGuaLanData& d, TGuaLanLoads& loads)
{
    const double dl1 = GuaLanTable9(d, u"DL1"_s), dl2 = GuaLanTable9(d, u"DL2"_s), b = GuaLanTable9(d, u"b"_s),
                 h1 = GuaLanTable9(d, u"H1"_s), h2 = GuaLanTable9(d, u"H2"_s);
    if (dl1 == 0 || dl2 == 0 || b == 0 || h1 == 0 || h2 == 0 || h1 + h2 == 0)
        throw TarvolaError(kGuaLanZeroShareMessage);
    const double e = dl2 * (h1 + 2 * h2) / 3 / (h1 + h2);
    const double u2 = (dl1 + e) / b;
    if (!(u2 >= 0 && u2 <= 1))
        throw TarvolaError(
            u"前端荷载分配系数LoadU2=%1不在0到1之间，请检查DL1、DL2、b、H1、H2的数值！"_s.arg(FloatToStr(u2)));
    loads.LoadU2 = u2;
    loads.LoadU1 = 1 - u2;
}

void RunGuaLanZoneSplit(const TGuaLanData& d, TGuaLanLoads& loads)
{
    loads.blockLoadOlines.clear();
    loads.snapedBoxSecOlines.clear();
    loads.effectiveBoundOlinsSet.clear();
    loads.savedBaseBottomLine = TLine();
    TBoundaryLoadValues v;
    v.segmentLength = GuaLanTable9(d, u"DL2"_s);
    v.crowd = GuaLanTable11(d, 4);
    v.density = GuaLanTable11(d, 5);
    v.deadFactor = GuaLanTable11(d, 10);
    v.liveFactor = GuaLanTable11(d, 11);
    TBlockObjectsBuilder b;
    if (d.Olines.size() > 1)
        b.DirectionOlines = CreateOlinesFromLine(d.Olines[1]);
    b.InerMuBanG = GuaLanTable11(d, 2);
    b.outMuBanG = GuaLanTable11(d, 1);
    b.BottomMuBanG = GuaLanTable11(d, 3);
    b.CreatBolckOlines(v);
    loads.blockLoadOlines = b.blockLoadOlines;
    loads.snapedBoxSecOlines = b.snapedBoxSecOlines;
    loads.savedBaseBottomLine = b.savedBaseBottomLine;
    loads.effectiveBoundOlinsSet = b.effectiveBoundOlinsSet;
}

void SumGuaLanZoneLoads(TGuaLanLoads& loads, double factor)
{
    loads.flangeG = loads.webG = loads.cellG1 = loads.cellG2 = 0;
    for (qsizetype i = 1; i < loads.blockLoadOlines.size(); ++i) {
        const TLine& a = loads.blockLoadOlines[i];
        const double g = GetLineValue(a, u"p="_s) * factor;
        switch (a.tag1) {
        case kZoneLeftFlange:
        case kZoneRightFlange: loads.flangeG += g; break;
        case kZoneWeb: loads.webG += g; break;
        case kZoneBottomSlab: loads.cellG1 += g; break;
        case kZoneTopSlab: loads.cellG2 += g; break;
        default: break;
        }
    }
    loads.totalG = loads.cellG1 + loads.cellG2 + loads.flangeG + loads.webG;
}

void CalculateGuaLanHangerForces(TGuaLanLoads& loads)
{
    loads.qxdgG = RoundToDigits((loads.cellG1 + loads.webG) / 3 / 2, 3);
    loads.qsdgG1 = RoundToDigits(loads.cellG2 / 1 / 2, 1);
    loads.qsdgG2 = RoundToDigits(loads.flangeG / 1 / 2, 1);
}

namespace {

bool SameArrow(const TLine& a, const TLine& b)
{
    auto near = [](const TUserDefPoint& p, const TUserDefPoint& q) {
        return std::abs(p.X - q.X) <= 1e-6 && std::abs(p.Y - q.Y) <= 1e-6;
    };
    return a.LineGroupUseType == b.LineGroupUseType && a.tag1 == b.tag1 &&
           near(GetLineStartPoint(a), GetLineStartPoint(b)) && near(GetLineEndPoint(a), GetLineEndPoint(b)) &&
           GetLineValue(a, u"p="_s) == GetLineValue(b, u"p="_s);
}

} // namespace

void AppendGuaLanZoneArrowsOnce(const TOLines& arrows)
{
    const int count = GetMylinesLineCount();
    for (qsizetype i = 1; i < arrows.size(); ++i) {
        bool there = false;
        for (int k = 1; k <= count && !there; ++k) {
            const TLine l = GetMylinesLine(k);
            there = !l.lsDeleted && SameArrow(l, arrows[i]);
        }
        if (!there)
            AppendLineAsOlinesToMylines(arrows[i]);
    }
}

TOLines GetDividingLoadOlines(const TLine& arrow, double dis, double n)
{
    const int64_t m = std::isfinite(n) ? RoundHalfEven(n) : 0;
    if (m < 1 || m > 1000)
        throw TarvolaError(u"荷载分布数量n=%1应为1到1000之间的整数，请重新填数后再计算！"_s.arg(FloatToStr(n)));
    if (!std::isfinite(dis))
        throw TarvolaError(u"荷载分布间距不是有效的数值"_s);
    TLine first = arrow;
    SetLineValue(first, u"p="_s, GetLineValue(arrow, u"p="_s) / double(m));
    SetLineValue(first, u"shV="_s, 1);
    TOLines group{TLine(), first};
    for (int64_t i = 1; i < m; ++i) {
        TLine c = GetParallelLine(first, -dis * double(i));
        if (i == m / 2)
            SetLineValue(c, u"shV="_s, 0);
        group.append(c);
    }
    const TLine top = GetOlinesTopLine(group);
    const TUserDefPoint s = GetLineStartPoint(top), e = GetLineEndPoint(top), to = GetLineEndPoint(arrow);
    const TUserDefPoint from{(s.X + e.X) / 2, (s.Y + e.Y) / 2 + ViewerLengthToUser(28)};
    return MoveOlinesByOffset(group, to.X - from.X, to.Y - from.Y);
}
