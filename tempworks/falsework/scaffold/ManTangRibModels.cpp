// The scaffold's bottom-formwork, small-rib and big-rib beam models, their
// dimension chains and the member check of a solved beam model.
#include "falsework/scaffold/ManTangCalculate.h"
#include "falsework/scaffold/ManTangQuery.h"

#include "analysis/FrameAnalysis.h"
#include "builders/BeamBuilders.h"
#include "builders/EleNumbering.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/SupportSymbols.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

double Arg(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }

bool IsHeng(const TLine& l)
{
    bool b = false;
    return TryStrToBool(GetString(l.lineStr, QStringLiteral("IsFirstHeng=")), b) && b;
}

void PutFloat(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

TLine VerAt(double x) { return GetLineFromTwoPoint({x, -100}, {x, 100}); }

bool IsSupportKind(int kind) { return kind >= kSupportKind && kind <= kSupportKind + 12; }

int KindOfObject(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

// Horizontal spans from each X to the next at height y, the model settings
// (numeric form) on the first.
TOLines Spans(QList<double> xs, double y, const QList<std::pair<const char*, double>>& settings)
{
    std::sort(xs.begin(), xs.end());
    QList<double> distinct;
    for (double x : xs)
        if (distinct.isEmpty() || x - distinct.last() > 0.001)
            distinct.append(x);
    TOLines spans{TLine()};
    for (qsizetype i = 0; i + 1 < distinct.size(); ++i)
        spans.append(GetLineFromTwoPoint({distinct[i], y}, {distinct[i + 1], y}));
    if (spans.size() < 2)
        throw TarvolaError(QStringLiteral("计算模型没有跨径，计算失败"));
    for (const auto& [key, v] : settings)
        SetLineValue(spans[1], QString::fromLatin1(key), v);
    return spans;
}

qsizetype FirstOfKind(const TOLinesSet& model, int kind)
{
    for (qsizetype i = 1; i < model.size(); ++i)
        if (KindOfObject(model[i]) == kind)
            return i;
    return -1;
}

void ApplyMember(TOLinesSet& model, const TLine& prop, const TOLines& sec)
{
    const qsizetype e = FirstOfKind(model, kEleObjectKind);
    if (e < 0)
        throw TarvolaError(QStringLiteral("计算模型没有单元，计算失败"));
    ApplyGouJianToEleOlines(model[e], prop, sec);
}

// Largest end moment magnitude of the model's elements.
double MaxEndMoment(const TOLinesSet& model)
{
    double m = 0;
    for (qsizetype i = 1; i < model.size(); ++i)
        if (KindOfObject(model[i]) == kEleObjectKind)
            for (qsizetype k = 1; k < model[i].size(); ++k)
                m = std::max({m, std::abs(GetLineValue(model[i][k], QStringLiteral("f3="))),
                              std::abs(GetLineValue(model[i][k], QStringLiteral("f6=")))});
    return m;
}

// A downward load arrow line at x onto height y carrying "p=".
TLine LoadLineAt(double x, double y, double p)
{
    TLine l = GetLineFromTwoPoint({x, y + 0.3}, {x, y});
    SetLineValue(l, QStringLiteral("p="), p);
    return l;
}

// The largest value by magnitude met first, with where it was met.
struct TExtreme
{
    double Value = 0;
    int Element = 0;
    TUserDefPoint At;
    void Take(double v, int element, const TUserDefPoint& p)
    {
        if (std::abs(v) > std::abs(Value)) {
            Value = v;
            Element = element;
            At = p;
        }
    }
};

TUserDefPoint Mid(const TLine& l) { return {(l.Points[0].X + l.Points[1].X) / 2, (l.Points[0].Y + l.Points[1].Y) / 2}; }

TLine Mark(const TUserDefPoint& p, double len) { return GetLineFromTwoPoint(p, {p.X, p.Y - len}); }

} // namespace

QList<double> GetMovingLoadOffsets(double L2)
{
    // Whole steps, so that L2/2 itself is reached (0.1 added three times
    // exceeds 0.3 in binary).
    const int steps = L2 > 0 ? int(std::floor(RoundToDigits(L2 / 2 / 0.1, 9))) : 0;
    QList<double> offsets;
    for (int k = 0; k <= steps; ++k)
        offsets.append(k * 0.1);
    return offsets;
}

// ---- drivers ---------------------------------------------------------------------------

TOLinesSet TManTangCalculate::CalculateDiMo() { return GetDiMoCalculationModel(FGeneralArgLine); }

TOLinesSet TManTangCalculate::CalculateHengSmallRibModel(const TLine& argLine)
{
    return GetHengRibCalculationModel(argLine, TOLines());
}

TOLinesSet TManTangCalculate::CalculateZongSmallRibModel(const TLine& argLine, TOLines& zfmLoadOlines)
{
    return GetZongRibCalculationModel(argLine, zfmLoadOlines, TOLines());
}

TOLinesSet TManTangCalculate::CalculateBigRib()
{
    if (FSmallRibVerReactForceOlines.size() < 2 || FIsNeedReCalculate)
        CalculateSmallRib();
    const TLine arg = FGeneralArgLine;
    if (IsHeng(arg)) {
        TOLines loads;
        TOLinesSet model = GetZongRibCalculationModel(arg, loads, FSmallRibVerReactForceOlines);
        FZFMLoadOlines = loads;
        return model;
    }
    return GetHengRibCalculationModel(arg, FSmallRibVerReactForceOlines);
}

// ---- models ----------------------------------------------------------------------------

namespace {

TLine BottomLineOf(const TOLines& sec)
{
    const TOlinesLimit lim = GetOlinesLimit(sec);
    if (lim.IsEmpty())
        throw TarvolaError(QStringLiteral("主梁截面为空，计算失败"));
    return GetLineFromTwoPoint({lim.MinX, lim.MinY}, {lim.MaxX, lim.MinY});
}

// Left and right ends of the slab bottom: where the bottom edge meets the
// outline, or the two bottom-slab bounds when it touches in one point.
void SlabBounds(const TOLines& sec, const TOLines& slabBounds, const TLine& bottom, double& x0, double& x1)
{
    const TPointsSet pts = GetLineOlinesIntersectionPoints(bottom, sec);
    QList<double> xs;
    for (qsizetype i = 1; i < pts.size(); ++i)
        xs.append(pts[i].X);
    std::sort(xs.begin(), xs.end());
    if (xs.size() == 1 || xs.isEmpty()) {
        if (slabBounds.size() != 3)
            throw TarvolaError(QStringLiteral("该截面为特异截面，需要绘制两条底板边界线指定底板边界"));
        x0 = std::min(slabBounds[1].Points[0].X, slabBounds[2].Points[0].X);
        x1 = std::max(slabBounds[1].Points[0].X, slabBounds[2].Points[0].X);
        return;
    }
    x0 = xs.first();
    x1 = xs.last();
}

} // namespace

TOLinesSet TManTangCalculate::GetDiMoCalculationModel(const TLine& ArgLine)
{
    TLine prop;
    const TOLines member = FGouJian.GetGouJianOfName(GetString(ArgLine.lineStr, QStringLiteral("DMName=")), prop);
    const TOlinesLimit mb = GetOlinesLimit(member);
    const double b = mb.IsEmpty() ? 0 : mb.MaxX - mb.MinX;
    const double p11 = Arg(ArgLine, "P11="), p2 = Arg(ArgLine, "P2="), p3 = Arg(ArgLine, "P3=");
    const TLine bottom = BottomLineOf(FSecOlines);
    const double xl = bottom.Points[0].X, y = bottom.Points[0].Y;
    TOLinesSet model;
    if (IsHeng(ArgLine)) {
        const double L5 = Arg(ArgLine, "L5=");
        if (!(L5 > 0))
            throw TarvolaError(QStringLiteral("横梁布置间距L5必须大于0，计算失败"));
        const TOLines spans =
            Spans({xl, xl + L5, xl + 2 * L5, xl + 3 * L5}, y, {{"MaxEleL=", 0.1}, {"qH=", 0.3}, {"SupL=", 0.2}});
        const TOLines load = GetLineHeZai(1.0, p11, p2, p3, 0, 0.2, false);
        model = CreateBeamModelOfEvenLoad(spans, GetLoadValueOfRegion(load) * b);
    } else {
        double x0 = 0, x1 = 0;
        SlabBounds(FSecOlines, DiBanBianJieXianOlines, bottom, x0, x1);
        TOLines timbers;
        GetOlinesBetweenTwoVerLine(FZFMVerOlines, VerAt(x0), timbers, VerAt(x1));
        QList<double> xs{x0, x1};
        for (qsizetype i = 1; i < timbers.size(); ++i)
            xs.append(timbers[i].Points[0].X);
        const TOLines spans = Spans(xs, y, {{"MaxEleL=", 0.1}, {"LoadH=", 0.3}, {"SupL=", 0.2}});
        TOLines load = GetLineHeZai(b, p11, p2, p3, 0, 0.2, false);
        if (load.size() > 1)
            SetLineValue(load[1], QStringLiteral("qHmax="), 0.3);
        model = CreateBeamModelOfLineLoad(load, spans);
    }
    ApplyMember(model, prop, member);
    return CalculateFrameModel(model);
}

TOLinesSet TManTangCalculate::GetHengRibCalculationModel(const TLine& ArgLine, const TOLines& Reactions)
{
    const bool small = IsHeng(ArgLine);
    TLine prop;
    const TOLines member = FGouJian.GetGouJianOfName(
        GetString(ArgLine.lineStr, small ? QStringLiteral("XLName=") : QStringLiteral("DLName=")), prop);
    double L6 = Arg(ArgLine, "L6=");
    const TLine bottom = BottomLineOf(FSecOlines);
    const double bl = bottom.Points[0].X, br = bottom.Points[1].X, y = bottom.Points[0].Y;
    double x0 = 0, x1 = 0;
    if (L6 < 0.01) {
        SlabBounds(FSecOlines, DiBanBianJieXianOlines, bottom, x0, x1);
    } else {
        L6 = std::min(L6, br - bl);
        x0 = (bl + br) / 2 - L6 / 2;
        x1 = (bl + br) / 2 + L6 / 2;
    }
    TOLines poles;
    GetOlinesBetweenTwoVerLine(LGVerOlines, VerAt(x0), poles, VerAt(x1));
    QList<double> xs;
    for (qsizetype i = 1; i < poles.size(); ++i)
        xs.append(poles[i].Points[0].X);
    TLine near;
    GetNearVerLineOfLine(LGVerOlines, VerAt(x0), near, true);
    const bool leftFree = near.lsDeleted || LGVerOlines.size() < 2;
    xs.append(leftFree ? x0 : near.Points[0].X);
    near = TLine();
    GetNearVerLineOfLine(LGVerOlines, VerAt(x1), near, false);
    const bool rightFree = near.lsDeleted || LGVerOlines.size() < 2;
    xs.append(rightFree ? x1 : near.Points[0].X);
    TOLines spans = Spans(xs, y, {{"MaxEleL=", 0.1}, {"LoadH=", 0.3}, {"SupL=", 0.2}});

    TOLines load = small ? GetLineHeZai(Arg(ArgLine, "L5="), Arg(ArgLine, "P11="), Arg(ArgLine, "P2="),
                                        Arg(ArgLine, "P3="), 0, 0.2, false)
                         : GetLineHeZai(Arg(ArgLine, "L2="), Arg(ArgLine, "P12="), Arg(ArgLine, "P2="),
                                        Arg(ArgLine, "P3="), 0, 0.2, false);
    TOLinesSet model;
    if (small) {
        if (load.size() > 1)
            SetLineValue(load[1], QStringLiteral("qHmax="), 0.3);
        model = CreateBeamModelOfLineLoad(load, spans);
    } else {
        if (Reactions.size() < 2)
            throw TarvolaError(QStringLiteral("小楞没有支座反力，无法计算大楞，计算失败"));
        const double pMax = std::abs(GetLineValue(GetMaxLoadLine(Reactions), QStringLiteral("p=")));
        SetLineValue(spans[1], QStringLiteral("Bound="), 1);
        const TOlinesLimit ext = GetOlinesLimit(spans);
        const auto inside = [&](double x) { return x >= ext.MinX - 1e-9 && x <= ext.MaxX + 1e-9; };
        TOLines loads{TLine()};
        if (FZFMLoadOlines.size() > 1) {
            const double q = GetDouble(FZFMLoadOlines[1].lineStr, QStringLiteral("MaxEvenDistributedLoad="), 0);
            for (qsizetype i = 1; i < FZFMLoadOlines.size(); ++i) {
                const double x = FZFMLoadOlines[i].Points[0].X;
                if (!inside(x))
                    continue;
                const double e = GetDouble(FZFMLoadOlines[i].lineStr, QStringLiteral("EvenDistributedLoad="), 0);
                loads.append(LoadLineAt(x, y, q == 0 ? 0 : RoundToDigits(pMax * e / q, 1)));
            }
        } else {
            const TOlinesLimit ll = GetOlinesLimit(load);
            const double lx0 = ll.MinX, length = ll.MaxX - ll.MinX;
            const double q = GetLoadValueOfRegion(load);
            for (qsizetype i = 1; i < FZFMVerOlines.size(); ++i) {
                const double x = FZFMVerOlines[i].Points[0].X;
                if (!inside(x))
                    continue;
                double d = x - lx0;
                if (std::abs(d) < 0.001)
                    d = 0;
                const double r = d >= 0 && d <= length ? GetLineLoadAtDistance(load, d) : 0;
                loads.append(LoadLineAt(x, y, q == 0 ? 0 : RoundToDigits(pMax * r / q, 1)));
            }
        }
        model = CreateBeamModelOfConcentratedLoad(loads, spans);
    }
    ApplyMember(model, prop, member);
    if (leftFree || rightFree) {
        TOLinesSet supports;
        TOLinesSet rest{TOLines()};
        for (qsizetype i = 1; i < model.size(); ++i)
            (IsSupportKind(KindOfObject(model[i])) ? supports : rest).append(model[i]);
        std::stable_sort(supports.begin(), supports.end(), [](const TOLines& a, const TOLines& b) {
            return GetSupportJointPoint(a[1]).X < GetSupportJointPoint(b[1]).X;
        });
        if (leftFree && !supports.isEmpty()) {
            supports.removeFirst();
            if (!supports.isEmpty())
                supports.first() = CreateSupportOlines(2, supports.first()[1]);
        }
        if (rightFree && !supports.isEmpty())
            supports.removeLast();
        model = rest;
        for (const TOLines& s : supports)
            model.append(s);
    }
    return CalculateFrameModel(model);
}

TOLinesSet TManTangCalculate::GetZongRibCalculationModel(const TLine& ArgLine, TOLines& Loads, const TOLines& Reactions)
{
    const bool big = IsHeng(ArgLine);
    TLine prop;
    const TOLines member = FGouJian.GetGouJianOfName(
        GetString(ArgLine.lineStr, big ? QStringLiteral("DLName=") : QStringLiteral("XLName=")), prop);
    const double L2 = Arg(ArgLine, "L2="), L5 = Arg(ArgLine, "L5=");
    if (!(L2 > 0))
        throw TarvolaError(QStringLiteral("立杆纵向间距L2必须大于0，计算失败"));
    const TLine bottom = BottomLineOf(FSecOlines);
    const double x0 = bottom.Points[0].X, y = bottom.Points[0].Y;
    QList<std::pair<const char*, double>> settings{{"MaxEleL=", 0.1}, {"qH=", 0.2}, {"SupL=", 0.2}};
    if (!big) {
        Loads = GetZFMLoadOlines(ArgLine);
        if (Loads.size() < 2)
            throw TarvolaError(QStringLiteral("没有纵向方木，无法计算纵向小楞，计算失败"));
        const double q = GetDouble(Loads[1].lineStr, QStringLiteral("MaxEvenDistributedLoad="), 0);
        TOLinesSet model = CreateBeamModelOfEvenLoad(Spans({x0, x0 + L2, x0 + 2 * L2, x0 + 3 * L2}, y, settings), q);
        ApplyMember(model, prop, member);
        return CalculateFrameModel(model);
    }
    if (Reactions.size() < 2)
        throw TarvolaError(QStringLiteral("小楞没有支座反力，无法计算大楞，计算失败"));
    if (!(L5 > 0))
        throw TarvolaError(QStringLiteral("横梁布置间距L5必须大于0，计算失败"));
    settings.append({"Bound=", 1});
    settings.append({"LoadH=", 0.2});
    const TOLines spans = Spans({x0, x0 + L2, x0 + 2 * L2, x0 + 3 * L2}, y, settings);
    Loads = Reactions;
    const double pMax = std::abs(GetLineValue(GetMaxLoadLine(Reactions), QStringLiteral("p=")));
    TLine row = GetLineFromTwoPoint({x0 - L2, y}, {x0 + 3 * L2, y});
    SetLineValue(row, QStringLiteral("SegDis="), L5);
    const TOLinesSet copies = ArrayOlinesAlongLine(TOLines{TLine(), LoadLineAt(0, 0, pMax)}, row);
    QList<double> xs;
    for (qsizetype i = 1; i < copies.size(); ++i)
        if (copies[i].size() > 1)
            xs.append(copies[i][1].Points[0].X);
    // One model jointed at every load position of every offset serves all
    // offsets: each offset is one more load case on the same factorisation
    // (a beam element is exact at its joints, so the extra joints change no
    // result there).
    TOLines every{TLine()};
    QList<TOLinesSet> cases;
    for (double offset : GetMovingLoadOffsets(L2)) {
        TOLines loads{TLine()};
        for (double x : xs)
            loads.append(LoadLineAt(x + offset, y, pMax));
        every.append(loads.mid(1));
        TOLinesSet own = CreateBeamModelOfConcentratedLoad(loads, spans);
        TOLinesSet caseLoads{TOLines()};
        for (qsizetype i = 1; i < own.size(); ++i)
            if (const int kind = KindOfObject(own[i]); kind == kJointLoadKind || kind == kEleLoadKind)
                caseLoads.append(own[i]);
        cases.append(caseLoads);
    }
    TOLinesSet model = CreateBeamModelOfConcentratedLoad(every, spans);
    ApplyMember(model, prop, member);
    TOLinesSet best;
    double bestM = 0;
    for (TOLinesSet& solved : CalculateFrameModelLoadCases(model, cases)) {
        const double m = MaxEndMoment(solved);
        if (m > bestM) {
            bestM = m;
            best = std::move(solved);
        }
    }
    return best;
}

TOLines TManTangCalculate::GetZFMLoadOlines(const TLine& ArgLine)
{
    if (FZFMVerOlines.size() < 2)
        return {};
    const TOLines load =
        GetLineHeZai(1.0, Arg(ArgLine, "P11="), Arg(ArgLine, "P2="), Arg(ArgLine, "P3="), 0, 0.2, false);
    TOLines out = FZFMVerOlines;
    double best = 0;
    int bestId = 0;
    for (int n = 1; n < out.size(); ++n) {
        TLine left, own, right;
        try {
            GetVerLineRangeOfId(FZFMVerOlines, n, left, own, right);
        } catch (const TarvolaError& e) {
            throw TarvolaError(QStringLiteral("纵向方木") + e.message());
        }
        const double x = own.Points[0].X, xl = left.Points[0].X, xr = right.Points[0].X;
        double w = 0, q = 0;
        if (x >= xl && x <= xr) {
            w = xr - xl;
            const TLine cut = GetMaxLineLoadOfLoadOlines(load, GetLineFromTwoPoint({xl, 0}, {xr, 0}));
            q = (cut.lsDeleted ? 0 : GetLineValue(cut, QStringLiteral("P="))) * w;
        }
        PutFloat(out[n], QStringLiteral("EvenDistributedLoad="), q);
        PutFloat(out[n], QStringLiteral("EvenDistributedLoadWidth="), w);
        if (q > best) {
            best = q;
            bestId = n;
        }
    }
    PutFloat(out[1], QStringLiteral("MaxEvenDistributedLoad="), best);
    PutFloat(out[1], QStringLiteral("MaxEvenDistributedLoadId="), bestId);
    return out;
}

// ---- dimension chain -------------------------------------------------------------------

void TManTangCalculate::AppendDimVerLineToBeamMode(TOLinesSet& BeamModeOlinesSet)
{
    TOLines supports{TLine()};
    for (qsizetype i = 1; i < BeamModeOlinesSet.size(); ++i)
        if (IsSupportKind(KindOfObject(BeamModeOlinesSet[i])))
            for (qsizetype k = 1; k < BeamModeOlinesSet[i].size(); ++k)
                supports.append(BeamModeOlinesSet[i][k]);
    if (supports.size() < 3)
        return;
    const TOLinesSet groups = GetGroupVerLine(supports);
    // The chain's own settings; the page keeps the ones it had.
    TLine& page = ActiveDimLine();
    const TLine kept = page;
    const double keptArrow = ActivePageArrowSize();
    SetLineValue(page, QStringLiteral("dimH="), 0.1);
    SetLineValue(page, QStringLiteral("dimOffset="), 0.1);
    SetLineValue(page, QStringLiteral("arrowSize="), 0.1);
    SetLineValue(page, QStringLiteral("scale="), 1);
    SetLineValue(page, QStringLiteral("precision="), 3);
    try {
        TUserDefPoint a = supports[1].ExtractPoint(0);
        for (qsizetype k = 1; k < groups.size(); ++k) {
            TOLines g = groups[k];
            if (g.size() < 2)
                continue;
            const TOLines ordered = GetArrangedOlinesFromLeft(g);
            const TUserDefPoint b = ordered.last().ExtractPoint(0);
            TLine dim = GetLineFromTwoPoint({a.X, a.Y - 0.4}, {b.X, b.Y - 0.4});
            SetLineValue(dim, QStringLiteral("pt1x="), a.X);
            SetLineValue(dim, QStringLiteral("pt1y="), a.Y);
            SetLineValue(dim, QStringLiteral("pt2x="), b.X);
            SetLineValue(dim, QStringLiteral("pt2y="), b.Y);
            TOLines o;
            CreateDimensionBetweenTwoLines(dim, o);
            const double s = RoundToDigits(GetDouble(ordered[1].lineStr, QStringLiteral("Dis="), 0), 3);
            const QString text = QString::number(ordered.size() - 1) + QStringLiteral("×") + FloatToStr(s);
            for (qsizetype i = 1; i < o.size(); ++i) {
                SetLineValue(o[i], QStringLiteral("selfDefinition="), 1);
                SetLineAngleBracketText(o[i], text);
            }
            BeamModeOlinesSet.append(o);
            a = b;
        }
    } catch (...) {
        page = kept;
        ActivePageArrowSize() = keptArrow;
        throw;
    }
    page = kept;
    ActivePageArrowSize() = keptArrow;
}

// ---- member check ----------------------------------------------------------------------

void TManTangCalculate::CheckGouJianOfBeamModel(const TLine& MemberLine, TOLinesSet& Model, TLine& ResultLine,
                                                const QString& GridTitle, bool IsAddGrid, double MarkLen,
                                                TOLines& Marks)
{
    TOLines ele{TLine()}, sup{TLine()};
    for (qsizetype i = 1; i < Model.size(); ++i)
        for (qsizetype k = 1; k < Model[i].size(); ++k) {
            const int kind = Model[i][k].LineGroupUseType;
            if (kind == kEleObjectKind)
                ele.append(Model[i][k]);
            else if (IsSupportKind(kind))
                sup.append(Model[i][k]);
        }
    if (ele.size() < 2 || sup.size() < 3)
        throw TarvolaError(QStringLiteral("计算失败"));
    sup = GetArrangedOlinesFromLeft(sup);
    TOLines left, right;
    TOLinesSet zones;
    GetFenQuOlinesSet(ele, sup, left, right, zones);
    if (zones.size() - 1 != sup.size() - 2)
        throw TarvolaError(QStringLiteral("计算失败"));

    // Allowables first: a member without them cannot be checked.
    QList<double> allow;
    for (const QString& part : GetString(MemberLine.lineStr, QStringLiteral("MaterialArg=")).split(QLatin1Char(','))) {
        bool ok = false;
        const double x = part.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(x))
            break;
        allow.append(x);
    }
    const QString name = GetString(MemberLine.lineStr, QStringLiteral("GouJianName="));
    if (allow.size() < 3)
        throw TarvolaError(
            QStringLiteral("构件“%1”的容许值(MaterialArg=)应为正应力、切应力和挠度比三个数值，计算失败").arg(name));
    const double rCigma = allow[0], rQt = allow[1], rV = allow[2];

    auto v = [](const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); };
    TExtreme rel;
    for (qsizetype z = 1; z < zones.size(); ++z) {
        const double L = std::abs(sup[z + 1].Points[0].X - sup[z].Points[0].X);
        for (qsizetype k = 1; k < zones[z].size(); ++k) {
            const TLine& l = zones[z][k];
            rel.Take(v(l, "d2=") / 1000 / L, l.LineGroupTag, l.ExtractPoint(0));
            rel.Take(v(l, "d5=") / 1000 / L, l.LineGroupTag, l.ExtractPoint(1));
        }
    }
    TExtreme n, q, d, m, cigma;
    double uQ = 0;
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const TLine& l = ele[k];
        const int id = l.LineGroupTag;
        const TUserDefPoint mid = Mid(l);
        n.Take(v(l, "f4="), id, mid);
        q.Take(v(l, "f2="), id, mid);
        q.Take(v(l, "f5="), id, mid);
        d.Take(v(l, "d2="), id, l.ExtractPoint(0));
        d.Take(v(l, "d5="), id, l.ExtractPoint(1));
        m.Take(v(l, "f3="), id, mid);
        m.Take(v(l, "f6="), id, mid);
        uQ = std::max(uQ, v(l, "uQ="));
        const double f1 = v(l, "f1="), f3 = v(l, "f3="), f4 = v(l, "f4="), f6 = v(l, "f6=");
        const double a = v(l, "a="), iy = v(l, "iy="), yx = v(l, "yx="), ys = v(l, "ys=");
        const double a1 = v(l, "a1=") != 0 ? v(l, "a1=") : a, iy1 = v(l, "iy1=") != 0 ? v(l, "iy1=") : iy;
        const double yx1 = v(l, "yx1=") != 0 ? v(l, "yx1=") : yx, ys1 = v(l, "ys1=") != 0 ? v(l, "ys1=") : ys;
        const bool bending = f3 != 0 || f6 != 0;
        if (a <= 0 || a1 <= 0 || (bending && (iy <= 0 || iy1 <= 0)))
            throw TarvolaError(QStringLiteral("构件“%1”的截面面积或惯性矩为0，计算失败").arg(name));
        double s[4];
        if (!bending) {
            s[0] = s[1] = -f1 / a;
            s[2] = s[3] = f4 / a1;
        } else {
            s[0] = -f1 / a - f3 * yx / iy;
            s[1] = -f1 / a + f3 * ys / iy;
            s[2] = f4 / a1 + f6 * yx1 / iy1;
            s[3] = f4 / a1 - f6 * ys1 / iy1;
        }
        for (double si : s)
            cigma.Take(RoundToDigits(si / 1000, 2), id, mid);
    }

    // The shear coefficient of the member, else its section's own.
    double secQtK = GetDouble(MemberLine.lineStr, QStringLiteral("SecQtK="), 0);
    if (!(secQtK > 0))
        secQtK = uQ;
    if (!(secQtK > 0))
        throw TarvolaError(QStringLiteral("构件“%1”没有切应力系数(SecQtK=)，计算失败").arg(name));

    for (const TExtreme* e : {&n, &m, &q, &rel, &d})
        Marks.append(Mark(e->At, MarkLen));
    {
        TLine arrow = Mark(d.At, MarkLen);
        arrow.LineGroupUseType = kArrowKind;
        arrow.LineColor = 255;
        Model.append(TOLines{TLine(), arrow});
        const TUserDefPoint end = arrow.ExtractPoint(1);
        TLine text = GetLineFromTwoPoint({end.X - 0.1, end.Y - 0.2}, {end.X + 0.1, end.Y - 0.2});
        text.LineGroupUseType = kTextLineKind;
        text.LineColor = 255;
        text.pageName = FloatToStr(RoundToDigits(d.Value, 2));
        Parse(text.lineStr, QStringLiteral("TextAlign="), QStringLiteral("2"));
        Parse(text.lineStr, QStringLiteral("TextVAlign="), QStringLiteral("3"));
        Model.append(TOLines{TLine(), text});
    }
    Marks.append(GetLineFromTwoPoint(cigma.At, {cigma.At.X, cigma.At.Y + MarkLen}));

    const double vMax = rel.Value == 0 ? kNoDeflectionRatio : 1 / rel.Value;
    const double qtMax = q.Value * secQtK / 1000;
    TLine r = GetLineFromTwoPoint({0, 0}, {10, 0});
    auto flag = [&](const char* key, bool pass) {
        Parse(r.lineStr, QString::fromLatin1(key), pass ? QStringLiteral("-1") : QStringLiteral("0"));
    };
    auto id = [&](const char* key, int no) { Parse(r.lineStr, QString::fromLatin1(key), QString::number(no)); };
    PutFloat(r, QStringLiteral("NMax="), n.Value);
    id("IEMaxN=", n.Element);
    PutFloat(r, QStringLiteral("MMax="), m.Value);
    id("IEMaxM=", m.Element);
    PutFloat(r, QStringLiteral("VMax1="), d.Value);
    id("IEMaxV1=", d.Element);
    PutFloat(r, QStringLiteral("VMax="), vMax);
    id("IEMaxV=", rel.Element);
    PutFloat(r, QStringLiteral("RVMax="), rV);
    flag("IsCheckV=", std::abs(vMax) - rV > 1e-5);
    PutFloat(r, QStringLiteral("CigmaMax="), cigma.Value);
    id("IEMaxCigma=", cigma.Element);
    PutFloat(r, QStringLiteral("RCigmaMax="), rCigma);
    // A stress at its allowable passes (to the 1e-5 the deflection check uses).
    flag("IsCheckCigma=", std::abs(cigma.Value) - rCigma < 1e-5);
    PutFloat(r, QStringLiteral("QMax="), q.Value);
    id("IEMaxQ=", q.Element);
    PutFloat(r, QStringLiteral("QtMax="), qtMax);
    PutFloat(r, QStringLiteral("RQtMax="), rQt);
    flag("IsCheckQt=", std::abs(qtMax) - rQt < 1e-5);
    ResultLine = r;

    if (!IsAddGrid)
        return;
    TMyDrawGrid g = CheckTableGrid(r, GridTitle, QStringLiteral("容许值"), QStringLiteral("最大切应力(MPa)"));
    TOLines all{TLine()};
    for (qsizetype i = 1; i < Model.size(); ++i)
        for (qsizetype k = 1; k < Model[i].size(); ++k)
            all.append(Model[i][k]);
    const TOlinesLimit box = GetOlinesLimit(all);
    g.LeftTopPoint = {box.MinX, box.MinY - 4};
    Model.append(g.GetGridOlines());
}

namespace {

TLine CheckNamed(const TManTangCalculate& c, const TGouJianGrid& table, const TLine& arg, const char* nameKey,
                 TOLinesSet& model)
{
    TLine prop;
    table.GetGouJianOfName(GetString(arg.lineStr, QString::fromLatin1(nameKey)), prop);
    TLine result;
    TOLines marks;
    c.CheckGouJianOfBeamModel(prop, model, result, QStringLiteral("成果表"), false, 0.5, marks);
    return result;
}

} // namespace

TLine TManTangCalculate::CheckDiMo(TOLinesSet& ResultOlinesSet) const
{
    return CheckNamed(*this, FGouJian, FGeneralArgLine, "DMName=", ResultOlinesSet);
}

TLine TManTangCalculate::CheckSmallRib(TOLinesSet& ResultOlinesSet) const
{
    return CheckNamed(*this, FGouJian, FGeneralArgLine, "XLName=", ResultOlinesSet);
}

TLine TManTangCalculate::CheckBigRib(TOLinesSet& ResultOlinesSet) const
{
    return CheckNamed(*this, FGouJian, FGeneralArgLine, "DLName=", ResultOlinesSet);
}
