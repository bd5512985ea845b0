#include "GjBarEdits.h"

#include "GjEditBars.h"

#include "canvas/Canvas.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/BarRounding.h"
#include "sections/ClosedOutlines.h"
#include "sections/GjData.h"

#include <cmath>
#include <numbers>

namespace {

[[noreturn]] void Fail(const char16_t* text) { throw TarvolaError(QString::fromUtf16(text)); }

bool IsGj(const TOLines& o) { return o.size() > 1 && GetLineValue(o[1], QStringLiteral("gjType=")) == 1; }

// The bar nearest to p as picked, joined into one chain, and its line
// nearest to p there.
struct TPicked
{
    TOLines picked, joined;
    TLine line;
};

TPicked PickJoined(const TUserDefPoint& p, const char16_t* notABar)
{
    TPicked r;
    r.picked = GetActivePageNearestOlinesOfUseType(p, kTendonKind);
    if (r.picked.size() < 2)
        Fail(u"没有捕捉到钢筋对象，操作失败");
    if (!IsGj(r.picked))
        Fail(notABar);
    r.joined = JoinGjOlines(r.picked);
    if (!GetNearestGjFootLine(r.joined, p, r.line))
        Fail(u"指引线离钢筋线太远或钢筋线不符合条件，操作失败");
    return r;
}

// The part of o, split at x, that holds q; o itself reaching out to x with a
// closing line from its nearer end when x lies beyond it.
TOLines PartTowards(const TOLines& o, const TUserDefPoint& x, const TUserDefPoint& q)
{
    if (IsPointOnOlines(x, o)) {
        TOLines first, second;
        SplitOlinesAtPoint(x, o, first, second);
        if (first.size() > 1 && IsPointOnOlines(q, first))
            return first;
        if (second.size() > 1)
            return second;
        return first;
    }
    const TUserDefPoint s = GetLineStartPoint(o[1]), e = GetLineEndPoint(o.last());
    TOLines out = o;
    if (GetDistanceOfTwoPoint(s, x) < GetDistanceOfTwoPoint(e, x))
        out.insert(1, GetLineFromTwoPoint(x, s));
    else
        out.append(GetLineFromTwoPoint(e, x));
    return out;
}

TOLines WithData(TOLines bar, const TGjData& data)
{
    InitializeOlinesProperty(bar);
    SetGjDataOfOlines(bar, data);
    return bar;
}

TUserDefPoint Towards(const TUserDefPoint& from, const TUserDefPoint& to, double length)
{
    const double l = GetDistanceOfTwoPoint(from, to);
    if (l < 1e-12)
        Fail(u"钢筋方向不能确定，操作失败");
    return {from.X + (to.X - from.X) / l * length, from.Y + (to.Y - from.Y) / l * length};
}

} // namespace

TGjEditResult CreateFusedGjOlines(const TLine& guide)
{
    const TUserDefPoint S = GetLineStartPoint(guide), E = GetLineEndPoint(guide);
    const TPicked A = PickJoined(S, u"起点没有捕捉到钢筋对象，操作失败");
    const TPicked B = PickJoined(E, u"终点没有捕捉到钢筋对象，操作失败");
    if (IsGeometricSameLine(A.picked[1], B.picked[1]))
        Fail(u"指引线两端捕捉到同一根钢筋，操作失败");
    const TUserDefPoint X = GetExtendedLinesCrossPoint(ExtendLine(A.line, 100, 100), ExtendLine(B.line, 100, 100));
    const TUserDefPoint FA = GetFootPointOnLine(S, A.line), FB = GetFootPointOnLine(E, B.line);
    const TOLines bar = ChainGjParts(ConcatOlines(PartTowards(A.joined, X, FA), PartTowards(B.joined, X, FB)));
    return {MakeOlinesSet({WithData(bar, GetGjDataOfOlines(A.picked))}), MakeOlinesSet({A.picked, B.picked})};
}

TGjEditResult CutGjOlinesAtPoint(const TLine& guide)
{
    const TUserDefPoint S = GetLineStartPoint(guide);
    TOLines bar;
    TLine line;
    PickGjAtPoint(S, bar, line);
    const TUserDefPoint F = GetFootPointOnLine(S, line);
    const TOLines joined = JoinGjOlines(bar);
    TOLines first, second;
    SplitOlinesAtPoint(F, joined, first, second);
    if (first.size() < 2 || second.size() < 2)
        Fail(u"剪断点在钢筋端点上，操作失败");
    const TGjData data = GetGjDataOfOlines(bar);
    return {MakeOlinesSet({WithData(first, data), WithData(second, data)}), MakeOlinesSet({bar})};
}

TGjEditResult LengthenGjOlinesAtEnd(const TLine& guide, double length, double angle)
{
    const TUserDefPoint S = GetLineStartPoint(guide);
    TOLines bar;
    TLine line;
    PickGjAtPoint(S, bar, line);
    if (!(length > 0))
        Fail(u"接长长度必须大于0，操作失败");
    const double a = angle * std::numbers::pi / 180;
    TOLines out = JoinGjOlines(bar);
    const TUserDefPoint P1 = GetLineStartPoint(out[1]), P1b = GetLineEndPoint(out[1]);
    const TUserDefPoint Pn = GetLineEndPoint(out.last()), Pnb = GetLineStartPoint(out.last());
    if (GetDistanceOfTwoPoint(Pn, S) > GetDistanceOfTwoPoint(P1, S)) {
        const TUserDefPoint Q = RotateAroundCenterPoint(P1, P1b, a);
        out.insert(1, GetLineFromTwoPoint(Towards(P1, Q, length), P1));
    } else {
        const TUserDefPoint Q = RotateAroundCenterPoint(Pn, Pnb, a);
        out.append(GetLineFromTwoPoint(Pn, Towards(Pn, Q, length)));
    }
    return {MakeOlinesSet({WithData(out, GetGjDataOfOlines(bar))}), MakeOlinesSet({bar})};
}

TGjEditResult CreateGjHookOlines(const TOLines& guide, double length)
{
    if (guide.size() != 3)
        Fail(u"钢筋弯接需要绘制2指引线，操作失败");
    const TUserDefPoint P0 = GetLineStartPoint(guide[1]), P2 = GetLineEndPoint(guide[2]);
    TOLines A, B;
    TLine segA, segB;
    PickGjAtPoint(P0, A, segA);
    PickGjAtPoint(P2, B, segB);
    const TGjData data = GetGjDataOfOlines(A);
    double k = (GetGjOuterDiameter(data.gjD) + GetGjOuterDiameter(GetLineValue(segB, QStringLiteral("gjD=")))) / 2;
    if (!isPointStandOnLine(P2, segB))
        k = -k;
    const TLine faceB = GetParallelLine(segB, k);
    const TUserDefPoint X = GetExtendedLinesCrossPoint(ExtendLine(segA, 100, 100), ExtendLine(faceB, 100, 100));
    const TUserDefPoint F2 = GetFootPointOnLine(P2, ExtendLine(faceB, 100, 100));
    const TLine hook = GetLineFromTwoPoint(X, Towards(X, F2, length));

    const TOLines joined = JoinGjOlines(A);
    const TUserDefPoint F0 = GetFootPointOnLine(P0, segA);
    TOLines part;
    if (IsPointOnOlines(X, joined)) {
        TOLines first, second;
        SplitOlinesAtPoint(X, joined, first, second);
        part = first.size() > 1 && IsPointOnOlines(F0, first) ? first : second;
    } else if (joined.size() == 2) {
        // A single straight bar is prolonged from its end away from X.
        const TUserDefPoint s = GetLineStartPoint(joined[1]), e = GetLineEndPoint(joined[1]);
        part = {TLine(), GetLineFromTwoPoint(GetDistanceOfTwoPoint(s, X) > GetDistanceOfTwoPoint(e, X) ? s : e, X)};
    } else {
        Fail(u"待制作弯钩的钢筋不符合条件，操作失败");
    }
    if (part.size() < 2)
        Fail(u"待制作弯钩的钢筋不符合条件，操作失败");
    const TOLines bar = ChainGjParts(ConcatOlines(part, {TLine(), hook}));
    return {MakeOlinesSet({WithData(bar, data)}), MakeOlinesSet({A})};
}

TGjEditResult ChangeGjHorizontalLength(const TLine& guide, double dx)
{
    const TUserDefPoint S = GetLineStartPoint(guide), E = GetLineEndPoint(guide);
    const TOLines bar = GetMylinesOlinesOfUseTypeAtPoint(S, kTendonKind);
    if (bar.size() < 2)
        Fail(u"没有捕捉到钢筋对象，操作失败");
    if (!IsGj(bar))
        Fail(u"起点没有捕捉到钢筋对象，操作失败");
    const TOLines atS = GetOlinesLinesAtPoint(S, bar);
    TLine H;
    bool found = false;
    for (qsizetype i = 1; i < atS.size() && !found; ++i)
        if (IsHorizontalLine(atS[i])) {
            H = atS[i];
            found = true;
        }
    if (!found)
        Fail(u"捕捉到钢筋转折点处没有水平钢筋线段，操作失败");
    const TUserDefPoint M = GetMovedPoint(GetFootPointOnLine(E, ExtendLine(H, 100, 100)), dx, 0);

    TOLines out = bar;
    bool left = true;
    for (qsizetype i = 1; i < out.size(); ++i) {
        TLine& l = out[i];
        if (!IsHorizontalLine(l))
            continue;
        const TUserDefPoint s = GetLineStartPoint(l), e = GetLineEndPoint(l);
        if (IsSamePoint(s, S)) {
            left = s.X < e.X;
            SetLineStartPoint(M, l);
            break;
        }
        if (IsSamePoint(e, S)) {
            left = e.X <= s.X;
            SetLineEndPoint(M, l);
            break;
        }
    }
    const double mx = M.X - S.X, my = M.Y - S.Y;
    for (qsizetype i = 1; i < out.size(); ++i) {
        const double x0 = GetLineStartPoint(bar[i]).X, x1 = GetLineEndPoint(bar[i]).X;
        const bool side = left ? (x0 <= S.X && x1 <= S.X) : (x0 >= S.X && x1 >= S.X);
        if (side)
            out[i] = MoveLineByOffset(bar[i], mx, my);
    }
    return {MakeOlinesSet({WithData(out, GetGjDataOfOlines(bar))}), MakeOlinesSet({bar})};
}

TGjEditResult CreateGjDetailOlines(const TLine& guide, double& djLen, double fontSize)
{
    const TUserDefPoint S = GetLineStartPoint(guide), E = GetLineEndPoint(guide);
    const TOLines selector = GetActivePageNearestOlinesOfUseType(S, kObjectSelectorKind);
    const TOLinesSet candidates = GetMylinesOlinesSetInFrame(selector.size() > 1 ? selector : TOLines());
    QStringList names;
    QList<TOLinesSet> groups;
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        const TOLines& o = candidates[i];
        if (o.size() < 2 || o[1].LineGroupUseType != kTendonKind || !IsGj(o))
            continue;
        const QString name = GetGjDataOfOlines(o).numbering;
        qsizetype k = names.indexOf(name);
        if (k < 0) {
            names.append(name);
            groups.append(TOLinesSet());
            k = names.size() - 1;
        }
        groups[k].append(o);
    }
    if (names.isEmpty())
        Fail(u"没有钢筋对象，操作失败");
    if (djLen == 0)
        djLen = 0.3;

    TGjEditResult r{MakeOlinesSet({}), MakeOlinesSet({})};
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const int i = int(g) + 1;
        // Each object stands for its own count of bars.
        double count = 0;
        for (const TOLines& o : groups[g])
            count += std::max(1.0, GetGjDataOfOlines(o).gjCount);
        const TOLines& first = groups[g].first();
        TOLines copy = MoveOlines(first, GetLineStartPoint(first[1]), E);
        copy = MoveOlinesByOffset(copy, i % 2 == 0 ? 0 : 1, -0.5 * i);
        if (copy.size() == 2) {
            const TUserDefPoint s = GetLineStartPoint(copy[1]);
            SetLineEndPoint(GetMovedPoint(s, GetLineLength(copy[1]), 0), copy[1]);
        }
        TGjData data = GetGjDataOfOlines(copy);
        if (IsSingleClosedOlines(copy)) {
            data.guJin = 1;
            if (data.GuJinExtL == 0)
                data.GuJinExtL = CeilToFiveCm(5, data.gjD);
        }
        data.showSegLength = 1;
        data.gjCount = count;
        SetGjDataOfOlines(copy, data);
        r.added.append(copy);
        r.added.append(CreateGjSectionMarkOlines(MeasuringCanvas(), copy, djLen, fontSize));
    }
    return r;
}
