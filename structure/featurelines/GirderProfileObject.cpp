#include "featurelines/GirderProfileObject.h"

#include "featurelines/JointCrossings.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kFuchsia = 16711935;
constexpr double kSame = 1e-4;

[[noreturn]] void refuse() { throw TarvolaError(QStringLiteral("不符合主梁纵断面对象规则，转换操作失败")); }

// One end of a segment: bottom, top, soffit of the top slab and top of the bottom slab.
struct TEnd
{
    TUserDefPoint Bottom, Top, Soffit, BottomSlab;
};

TEnd endOf(const QList<TUserDefPoint>& p)
{
    const qsizetype n = p.size();
    if (n < 2 || n > 4)
        refuse();
    TEnd e{p.first(), p.last(), {}, {}};
    if (n == 2)
        e.Soffit = e.BottomSlab = {p[0].X, (p[0].Y + p[1].Y) / 2};
    else if (n == 3)
        e.Soffit = e.BottomSlab = p[1];
    else {
        e.Soffit = p[2];
        e.BottomSlab = p[1];
    }
    return e;
}

void key(TLine& l, const char* name, double v) { Parse(l.lineStr, QString::fromLatin1(name), FloatToStr(v)); }

} // namespace

TOLines ForceOlinesToBeamZDM(const TOLines& olines)
{
    if (olines.size() < 2)
        refuse();
    QList<double> joints;
    TOLines profile{TLine()};
    for (qsizetype i = 1; i < olines.size(); ++i) {
        if (IsVerticalLine(olines[i])) {
            const double x = GetLineStartPoint(olines[i]).X;
            if (std::none_of(joints.begin(), joints.end(), [&](double j) { return std::abs(j - x) < kSame; }))
                joints.append(x);
        } else {
            profile.append(olines[i]);
        }
    }
    std::sort(joints.begin(), joints.end());
    if (joints.size() < 2)
        refuse();
    TOLines result{TLine()};
    for (qsizetype j = 0; j + 1 < joints.size(); ++j) {
        const TEnd l = endOf(GetJointCrossings(profile, joints[j], 1));
        const TEnd r = endOf(GetJointCrossings(profile, joints[j + 1], -1));
        TOLines seg{TLine(),
                    GetLineFromTwoPoint(l.Top, r.Top),
                    GetLineFromTwoPoint(l.Soffit, r.Soffit),
                    GetLineFromTwoPoint(l.BottomSlab, r.BottomSlab),
                    GetLineFromTwoPoint(l.Bottom, r.Bottom),
                    GetLineFromTwoPoint(l.Bottom, l.Top),
                    GetLineFromTwoPoint(r.Bottom, r.Top)};
        TLine& h = seg[1];
        key(h, "LeftH=", std::abs(l.Bottom.Y - l.Top.Y));
        key(h, "LeftBtmH=", std::abs(l.Bottom.Y - l.BottomSlab.Y));
        key(h, "LeftTopH=", std::abs(l.Soffit.Y - l.Top.Y));
        key(h, "RightH=", std::abs(r.Bottom.Y - r.Top.Y));
        key(h, "RightBtmH=", std::abs(r.Bottom.Y - r.BottomSlab.Y));
        key(h, "RightTopH=", std::abs(r.Soffit.Y - r.Top.Y));
        key(h, "SegL=", std::abs(r.Bottom.X - l.Bottom.X));
        for (qsizetype i = 1; i < seg.size(); ++i) {
            key(seg[i], "SegXH=", double(j + 1));
            seg[i].LineGroupUseType = kGirderProfileKind;
            seg[i].LineColor = kFuchsia;
            result.append(seg[i]);
        }
    }
    key(result[1], "SegCount=", double(joints.size() - 1));
    return result;
}

void PlaceGirderProfileObject(const TOLines& olines)
{
    const TOLines o = ForceOlinesToBeamZDM(olines);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(o);
}
