#include "temporary/GuaLanCalculation.h"

#include "analysis/FrameAnalysis.h"
#include "builders/EleNumbering.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "frames/BoundFrames.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

[[noreturn]] void Fail(const char16_t* message) { throw TarvolaError(QString::fromUtf16(message)); }

qsizetype Count(const TOLinesSet& s) { return s.size() - 1; }

int Code(const TOLines& o) { return o.size() > 1 ? int(std::lround(GetLineValue(o[1], QStringLiteral("TZX=")))) : -1; }

// The lines of every object of the set as one object, ordered from the left.
TOLines JoinedFromLeft(const TOLinesSet& s)
{
    TOLines all{TLine()};
    for (qsizetype i = 1; i < s.size(); ++i)
        all.append(s[i].mid(1));
    return GetArrangedOlinesFromLeft(all);
}

TLine Vertical(double x, double yTop, double len) { return GetLineFromTwoPoint({x, yTop}, {x, yTop - len}); }

// A vertical line lengthened by d at both ends.
TLine Lengthened(const TLine& l, double d) { return ExtendLine(l, d, d); }

double X(const TLine& l) { return GetLineStartPoint(l).X; }

// The top edge of an object's box from left to right.
TLine TopEdge(const TOLines& o)
{
    const TOlinesLimit lim = GetOlinesVisibleLimit(o);
    return GetLineFromTwoPoint({lim.MinX, lim.MaxY}, {lim.MaxX, lim.MaxY});
}

// Supports at the indicator lines, a fixed hinge at the leftmost; the
// elements split there; only the outermost two supports kept.
TOLinesSet RestingModel(const TOLines& ele, TOLines indicators)
{
    indicators = GetArrangedOlinesFromLeft(indicators);
    TOLinesSet supports = CreateSupportsAtIndicatorLines(ele, indicators);
    if (Count(supports) < 2)
        throw TarvolaError(QStringLiteral("计算模型支座少于2个，模型布置不合理，操作失败"));
    const TOLines split = SortAndNumberEleOlines(SplitEleOlinesAtSupports(supports, ele), false);
    return TOLinesSet{TOLines(), split, supports[1], supports.last()};
}

} // namespace

TGuaLanCalculation::TGuaLanCalculation(const TOLinesSet&) : TManTangCalculate(TOLines()) { JianJu = 20; }

TOLinesSet TGuaLanCalculation::GetOlinesSetOfTZX(int code) const
{
    TOLinesSet r{TOLines()};
    for (const TOLinesSet* s : {&FELeOlinesSet, &FO160OlinesSet})
        for (qsizetype i = 1; i < s->size(); ++i)
            if (Code(s->at(i)) == code)
                r.append(s->at(i));
    return r;
}

void TGuaLanCalculation::SetELeOlinesSet(const TOLinesSet& s)
{
    FELeOlinesSet = s;
    const char16_t* const exactlyOne[] = {u"没有或有多个主构架模型，只能有一个模型，操作失败",
                                          u"没有或有多个前上、下横梁及吊杆模型，只能有一个模型，操作失败",
                                          u"没有或有多个后下横梁及吊杆模型，只能有一个模型，操作失败",
                                          u"没有或有多个主构架横联模型，只能有一个模型，操作失败"};
    for (int code = 1; code <= 4; ++code)
        if (Count(GetOlinesSetOfTZX(code)) != 1)
            Fail(exactlyOne[code - 1]);
    FMainEleOlines = GetOlinesSetOfTZX(1)[1];
    FFrontEleOlines = GetOlinesSetOfTZX(2)[1];
    FRearEleOlines = GetOlinesSetOfTZX(3)[1];

    // The bracing centred on the section top: its crossings just below its
    // top edge are the main frames, one per web.
    FZhuGouJiaHengLianEleOlines = AlignOlinesTopCenterTo(GetOlinesSetOfTZX(4)[1], SectionOlines());
    const TLine top = TopEdge(FZhuGouJiaHengLianEleOlines);
    const TLine cut = Lengthened(GetParallelLine(top, -0.02), 10); // left of a rightward line is up
    TPointsSet sorted{TUserDefPoint()};
    GetArrangedNoSamePointsSet(GetLineOlinesIntersectionPoints(cut, FZhuGouJiaHengLianEleOlines), sorted);
    if (sorted.size() - 1 != Count(CellOlinesSet()) + 1)
        Fail(u"主构架横联不符合挂篮主构架横联布置规则，操作失败");
    FmainFrameVerOlines = TOLines{TLine()};
    for (qsizetype k = 1; k < sorted.size(); ++k)
        FmainFrameVerOlines.append(Vertical(sorted[k].X, sorted[k].Y, 1.2));

    if (Count(GetOlinesSetOfTZX(5)) > 1)
        Fail(u"有多个主构架斜联模型，可以没有或只能有一个模型，操作失败");
    if (Count(GetOlinesSetOfTZX(6)) != 1)
        Fail(u"没有或有多个底模纵梁模型，只能有一个模型，操作失败");
    if (Count(GetOlinesSetOfTZX(7)) != 1)
        Fail(u"没有或有多个内滑梁模型，只能有一个梁模型，操作失败");
    if (Count(GetOlinesSetOfTZX(8)) != 1)
        Fail(u"没有或有多个外滑梁模型，只能有一个模型，操作失败");
    FDmzlEleOlines = GetOlinesSetOfTZX(6)[1];
    FNeHuaLiangEleOlines = GetOlinesSetOfTZX(7)[1];
    FWaiHuaLiangEleOlines = GetOlinesSetOfTZX(8)[1];
}

void TGuaLanCalculation::SetO160OlinesSet(const TOLinesSet& s)
{
    FO160OlinesSet = s;
    const qsizetype n = Count(CellOlinesSet());
    if (Count(GetOlinesSetOfTZX(9)) != 2)
        Fail(u"需要有两条横向布置的外滑梁位置线，操作失败");
    if (Count(GetOlinesSetOfTZX(10)) != 2 * n)
        Fail(u"横向布置的内滑梁位置线数量不是箱室数量的梁倍，操作失败");
    if (Count(GetOlinesSetOfTZX(11)) != 3)
        Fail(u"需要有三根纵向布置的吊杆位置线，操作失败");
    if (Count(GetOlinesSetOfTZX(12)) <= 4 * n + 2)
        Fail(u"底模纵梁截面位置线太少，操作失败");
    if (Count(GetOlinesSetOfTZX(13)) != 2 * (n + 1))
        Fail(u"腹板区域分割线的数量不等于2*（箱室数+1），操作失败");
    if (Count(GetOlinesSetOfTZX(14)) != 2)
        Fail(u"需要有2根主梁节段区域边界线，操作失败");
    if (Count(GetOlinesSetOfTZX(15)) != 1)
        Fail(u"需要有1根挂篮模板特征线，操作失败");

    FSegBoundVerOlines = JoinedFromLeft(GetOlinesSetOfTZX(14));
    FSegL = X(FSegBoundVerOlines[2]) - X(FSegBoundVerOlines[1]);
    const TLine w = GetOlinesSetOfTZX(15)[1][1];
    FTemplateW = GetLineValue(w, QStringLiteral("GLW="));
    FbtmTemplateW = GetLineValue(w, QStringLiteral("GLBtmW="));
    FOutTemplateW = GetLineValue(w, QStringLiteral("GLOutW="));
    FInnerTemplateW = GetLineValue(w, QStringLiteral("GLInW="));

    FdmzlVerOlines = JoinedFromLeft(GetOlinesSetOfTZX(12));
    FwebBoundVerOlines = JoinedFromLeft(GetOlinesSetOfTZX(13));
    FZxDiaoGanBoundVerOlines = JoinedFromLeft(GetOlinesSetOfTZX(11));
    for (qsizetype k = 1; k < FZxDiaoGanBoundVerOlines.size(); ++k)
        FZxDiaoGanBoundVerOlines[k] = Lengthened(FZxDiaoGanBoundVerOlines[k], 100);
    FInnerMoveBeamBoundVerOlines = JoinedFromLeft(GetOlinesSetOfTZX(10));
    FOutMoveBeamBoundVerOlines = JoinedFromLeft(GetOlinesSetOfTZX(9));
}

double TGuaLanCalculation::K1() const { return GetDouble(LoadArgLine().lineStr, QStringLiteral("K1=")); }

// The girder's line load over the new segment between two verticals.
TOLines TGuaLanCalculation::Strip(const TLine& left, const TLine& right) const
{
    auto* self = const_cast<TGuaLanCalculation*>(this);
    self->SetLeftBoundLine(Lengthened(FSegBoundVerOlines[1], 1000));
    self->SetRightBoundline(Lengthened(FSegBoundVerOlines[2], 1000));
    return GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(Lengthened(left, 1000), Lengthened(right, 1000), 0.6, 0.2,
                                                              false);
}

TOLinesSet TGuaLanCalculation::StringerStrips()
{
    SetCellCalculationType(2);
    const TLine& first = FwebBoundVerOlines[1];
    const TLine& last = FwebBoundVerOlines.last();
    // Only the stringers between the outer web-region lines share the bottom slab.
    TOLines between{TLine()};
    for (qsizetype k = 1; k < FdmzlVerOlines.size(); ++k)
        if (X(FdmzlVerOlines[k]) > X(first) && X(FdmzlVerOlines[k]) < X(last))
            between.append(FdmzlVerOlines[k]);
    FStringerBounds = TransferSupportVerOlinesToBoundVerOLinesBetweenTwoBoundVerLine(between, first, last);
    const TOLines& bounds = FStringerBounds;
    const double width = X(last) - X(first);
    TOLinesSet strips{TOLines()};
    double best = 0;
    qsizetype bestAt = 0;
    for (qsizetype k = 1; k + 1 < bounds.size(); ++k) {
        TOLines strip = Strip(bounds[k], bounds[k + 1]);
        const double w = X(bounds[k + 1]) - X(bounds[k]);
        TOLines out;
        AddToStripLoadOfOlines(strip, out, K1() * FbtmTemplateW * w / width / FSegL);
        const double value = GetLoadValueOfRegion(out);
        if (value > best) {
            best = value;
            bestAt = Count(strips) + 1;
        }
        strips.append(out);
    }
    if (bestAt > 0)
        strips[bestAt][1].tag1 = int(bestAt);
    return strips;
}

TOLinesSet TGuaLanCalculation::StringerModel()
{
    const TLine top = TopEdge(FDmzlEleOlines);
    const char16_t* const missed[] = {u"第一根纵向吊杆未能悬吊底模纵梁，吊杆或底模纵梁布置不合理",
                                      u"第二根纵向吊杆未能悬吊底模纵梁，吊杆或底模纵梁布置不合理"};
    for (int h = 1; h <= 2; ++h)
        if (GetLinesIntersectionPoints(top, FZxDiaoGanBoundVerOlines[h]).size() < 2)
            Fail(missed[h - 1]);
    // The hangers nearest each end of the stringer (strictly nearer wins).
    const auto nearest = [this](double x) {
        double d = 1000;
        qsizetype at = 0;
        for (qsizetype k = 1; k < FZxDiaoGanBoundVerOlines.size(); ++k)
            if (std::abs(X(FZxDiaoGanBoundVerOlines[k]) - x) < d) {
                d = std::abs(X(FZxDiaoGanBoundVerOlines[k]) - x);
                at = k;
            }
        return FZxDiaoGanBoundVerOlines[at];
    };
    const TOLines indicators{TLine(), nearest(GetLineStartPoint(top).X), nearest(GetLineEndPoint(top).X),
                             Lengthened(FSegBoundVerOlines[1], 100), Lengthened(FSegBoundVerOlines[2], 100)};
    TOLinesSet model = RestingModel(FDmzlEleOlines, indicators);
    FDmzlEleOlines = model[1];
    return model;
}

TOLinesSet TGuaLanCalculation::LoadedModel(const TOLinesSet& model, const TOLines& strip) const
{
    TOLines ele;
    const TOLinesSet loads = GetElementLoadOlinesSetUnderLineLoadOlines(strip, model[1], ele, 0.6);
    TOLinesSet r{TOLines(), SortAndNumberEleOlines(ele, false)};
    r.append(model.mid(2));
    r.append(loads.mid(1));
    return r;
}

TOLinesSet TGuaLanCalculation::GetDiMoZongLiangCalculationResult(int typ, QList<TOLinesSet>& resultOlinesSetSet)
{
    resultOlinesSetSet.clear();
    const TOLinesSet strips = StringerStrips();
    const TOLinesSet model = StringerModel();
    QList<TOLines> used;
    for (qsizetype k = 1; k < strips.size(); ++k)
        if (typ != 0 || strips[k][1].tag1 == k)
            used.append(strips[k]);
    for (qsizetype k = 0; k < used.size(); ++k) {
        TOLinesSet m = LoadedModel(model, used[k]);
        MoveOlinesSetByOffset(m, 0, 3.0 * double(k));
        resultOlinesSetSet.append(m);
        FdmzlCalElOlinesSet.append(m.mid(1));
    }
    return PlaceOlinesSetOnNearestRectangle(FdmzlCalElOlinesSet, 1, JianJu);
}

void TGuaLanCalculation::StringerReactionLoads(TOLines& front, TOLines& rear)
{
    const double top = GetOlinesVisibleLimit(FdmzlVerOlines).MaxY;
    QList<TOLinesSet> models;
    GetDiMoZongLiangCalculationResult(1, models);
    front = TOLines{TLine()};
    rear = TOLines{TLine()};
    // Model i belongs to strip i: the lines standing in that strip take its
    // reactions, whatever their number in the list.
    for (qsizetype i = 0; i < models.size() && i + 2 < FStringerBounds.size(); ++i) {
        TOLines r = GetVerticalReactionOlines(CalculateFrameModel(models[i]), 1);
        r = GetArrangedOlinesFromLeft(r);
        if (r.size() - 1 != 2)
            Fail(u"底模纵梁的支座反力个数不为2，模型布置不合理，操作失败");
        const double x0 = X(FStringerBounds[i + 1]), x1 = X(FStringerBounds[i + 2]);
        for (qsizetype k = 1; k < FdmzlVerOlines.size(); ++k) {
            const double x = X(FdmzlVerOlines[k]);
            if (x < x0 - 1e-9 || x >= x1 - 1e-9)
                continue;
            TLine f = Vertical(x, top, 1.2), b = f;
            SetLineValue(f, QStringLiteral("p="), GetLineValue(r[2], QStringLiteral("p=")));
            SetLineValue(b, QStringLiteral("p="), GetLineValue(r[1], QStringLiteral("p=")));
            front.append(f);
            rear.append(b);
        }
    }
    SetOlinesUseTypeExceptTextAndArrow(kJointLoadKind, front);
    SetOlinesUseTypeExceptTextAndArrow(kJointLoadKind, rear);
}

namespace {

// The right reaction of a model that must rest on exactly two supports.
double RightReaction(const TOLinesSet& model, const char16_t* message)
{
    TOLines r = GetVerticalReactionOlines(CalculateFrameModel(model), 1);
    r = GetArrangedOlinesFromLeft(r);
    if (r.size() - 1 != 2)
        Fail(message);
    return GetLineValue(r[2], QStringLiteral("p="));
}

// Each line of loads made one object, aligned on the beam and raised by 2,
// then joined to the elements.
TOLinesSet JoinLoads(TOLines& ele, const TOLines& loads, const TOLines& beam)
{
    const TOLines aligned = AlignOlinesTopCenterTo(loads, beam);
    TOLinesSet r{TOLines()};
    for (qsizetype k = 1; k < aligned.size(); ++k)
        r.append(TOLines{TLine(), MoveLineByOffset(aligned[k], 0, 2)});
    ele = SplitEleOlinesAtCrossLines(ele, r);
    return r;
}

TLine SupportLine(const TUserDefPoint& p, int type)
{
    TLine s = Vertical(p.X, p.Y, 0.5);
    s.LineGroupUseType = kSupportKind;
    SetLineValue(s, QStringLiteral("supportType="), type);
    SetLineValue(s, type == 2 ? QStringLiteral("r1=") : QStringLiteral("r2="), 1);
    SetLineValue(s, QStringLiteral("r2="), 1);
    return s;
}

} // namespace

TOLines TGuaLanCalculation::SlidingReactionLoads()
{
    const double top = GetOlinesVisibleLimit(FOutMoveBeamBoundVerOlines).MaxY;
    TOLines outer{TLine()}, inner{TLine()};
    for (qsizetype k = 1; k < FOutMoveBeamBoundVerOlines.size(); ++k)
        outer.append(Vertical(X(FOutMoveBeamBoundVerOlines[k]), top, 1.2));
    for (qsizetype k = 1; k < FInnerMoveBeamBoundVerOlines.size(); ++k)
        inner.append(Vertical(X(FInnerMoveBeamBoundVerOlines[k]), top, 1.2));

    TOLinesSet outerModel;
    GetWaiHuaLiangCaluclationModelOlinesSet(outerModel);
    const double po = RightReaction(outerModel, u"外滑梁的支座反力个数不为2，模型布置不合理，操作失败");
    for (qsizetype k = 1; k < outer.size(); ++k)
        SetLineValue(outer[k], QStringLiteral("p="), po);
    QList<TOLinesSet> cells;
    GetNeiHuaLiangCaluclationModelOlinesSet(1, cells);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const double pi = RightReaction(cells[i], u"内滑梁的支座反力个数不为2，模型布置不合理，操作失败");
        for (qsizetype k : {2 * i + 1, 2 * i + 2})
            if (k < inner.size())
                SetLineValue(inner[k], QStringLiteral("p="), pi);
    }
    TOLines all = inner;
    all.append(outer.mid(1));
    all = MoveOlinesByOffset(all, 0, 1.2);
    SetOlinesUseTypeExceptTextAndArrow(kJointLoadKind, all);
    // Ordering turns the lines upwards: run backwards, they point down again.
    return GetReversedOlines(GetArrangedOlinesFromLeft(all));
}

TOLinesSet TGuaLanCalculation::GetQianHengLiangCaluclationModelOlinesSet()
{
    TOLines front, rear;
    StringerReactionLoads(front, rear);
    const TOLines sliding = SlidingReactionLoads();

    TOLines ele = AlignOlinesTopCenterTo(FFrontEleOlines, SectionOlines());
    // The main frames hold the upper beam where they stand.
    TOLinesSet frames{TOLines()};
    for (qsizetype k = 1; k < FmainFrameVerOlines.size(); ++k) {
        TLine l = FmainFrameVerOlines[k];
        l.LineGroupUseType = kJointLoadKind;
        SetLineValue(l, QStringLiteral("p="), 10);
        frames.append(TOLines{TLine(), l});
    }
    ele = SplitEleOlinesAtCrossLines(ele, frames);
    TOLinesSet supports{TOLines()};
    for (qsizetype k = 1; k < frames.size(); ++k)
        supports.append(TOLines{TLine(), SupportLine(GetLineEndPoint(frames[k][1]), k == 1 ? 2 : 1)});

    // Hangers cross the level through the middle of the box; the beams lie
    // wholly above or below it.
    const TLine level = Lengthened(GetOlinesTopLineAtCenter(ele), 100);
    const double y = GetLineStartPoint(level).Y;
    TOLines upper{TLine()}, lower{TLine()}, hangers{TLine()};
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const double y1 = GetLineStartPoint(ele[k]).Y, y2 = GetLineEndPoint(ele[k]).Y;
        if (y1 > y && y2 > y)
            upper.append(ele[k]);
        else if (y1 < y && y2 < y)
            lower.append(ele[k]);
        else
            hangers.append(ele[k]);
    }
    const TOLinesSet stringerLoads = JoinLoads(lower, front, lower);
    const TOLinesSet slidingLoads = JoinLoads(upper, sliding, upper);
    TOLines all = upper;
    all.append(lower.mid(1));
    all.append(hangers.mid(1));
    all = SortAndNumberEleOlines(all, false);
    for (qsizetype k = 1; k < all.size(); ++k)
        SetLineValue(all[k], QStringLiteral("TZX="), 0);
    TOLinesSet r{TOLines(), all};
    r.append(slidingLoads.mid(1));
    r.append(stringerLoads.mid(1));
    r.append(supports.mid(1));
    return r;
}

TOLinesSet TGuaLanCalculation::GetMainFrameCaluclationModelOlinesSet()
{
    const TOLinesSet front = GetQianHengLiangCaluclationModelOlinesSet();
    const TOLines reactions = GetVerticalReactionOlines(CalculateFrameModel(front), 1);
    // The frame carries the larger of the cross beams' reactions.
    double p = 0;
    for (qsizetype k = 1; k < reactions.size(); ++k)
        p = k == 1 ? GetLineValue(reactions[k], QStringLiteral("p="))
                   : std::max(p, GetLineValue(reactions[k], QStringLiteral("p=")));
    TOLines frame = FMainEleOlines;
    TPointsSet cross = GetLineOlinesIntersectionPoints(GetOlinesRightLine(frame), frame);
    if (cross.size() < 2)
        Fail(u"主构架模型有问题");
    TLine arrow = GetLineFromTwoPoint({cross[1].X, cross[1].Y + 1.2}, cross[1]);
    arrow.LineGroupUseType = kJointLoadKind;
    arrow.LineColor = 255;
    SetLineValue(arrow, QStringLiteral("p="), p);
    const TOLinesSet supports = GetSupportOlinesSetOnEleOlines(frame, GetMylinesOlinesSet());
    for (qsizetype k = 1; k < frame.size(); ++k)
        SetLineValue(frame[k], QStringLiteral("TZX="), 0);
    TOLinesSet r{TOLines(), frame, TOLines{TLine(), arrow}};
    r.append(supports.mid(1));
    return PlaceOlinesSetOnNearestRectangle(r, 1, 4);
}

TOLinesSet TGuaLanCalculation::GetHouHengLiangCaluclationModelOlinesSet()
{
    TOLines front, rear;
    StringerReactionLoads(front, rear);
    TOLines model = AlignOlinesTopCenterTo(FRearEleOlines, SectionOlines());

    // Free ends of the vertical lines carry the supports.
    TPointsSet ends{TUserDefPoint()};
    for (qsizetype k = 1; k < model.size(); ++k) {
        const TLine& l = model[k];
        if (std::abs(GetLineStartPoint(l).X - GetLineEndPoint(l).X) > 1e-6)
            continue;
        for (const TUserDefPoint& p : {GetLineStartPoint(l), GetLineEndPoint(l)}) {
            bool touched = false;
            for (qsizetype j = 1; j < model.size() && !touched; ++j)
                touched = j != k && (GetLineStartPoint(model[j]).EqualsTo(p, 1e-4) ||
                                     GetLineEndPoint(model[j]).EqualsTo(p, 1e-4) || IsPointOnLineOrArc(p, model[j]));
            if (!touched)
                ends.append(p);
        }
    }
    TPointsSet sorted{TUserDefPoint()};
    GetArrangedNoSamePointsSet(ends, sorted);
    TOLinesSet supports{TOLines()};
    for (qsizetype k = 1; k < sorted.size(); ++k) {
        TLine s = Vertical(sorted[k].X, sorted[k].Y, 0.5);
        s.LineGroupUseType = kSupportKind;
        SetLineValue(s, QStringLiteral("r1="), 1);
        SetLineValue(s, QStringLiteral("supportType="), 2);
        SetLineValue(s, QStringLiteral("r2="), 1);
        supports.append(TOLines{TLine(), s});
    }

    // The rear loads stand 2 above the beam, one object per stringer.
    const TOLines beam = model;
    const TOLinesSet loads = JoinLoads(model, rear, beam);
    model = SortAndNumberEleOlines(model, false);
    for (qsizetype k = 1; k < model.size(); ++k)
        SetLineValue(model[k], QStringLiteral("TZX="), 0);
    TOLinesSet r{TOLines(), model};
    r.append(loads.mid(1));
    r.append(supports.mid(1));
    return r;
}

TOLinesSet TGuaLanCalculation::SlidingModel(const TOLines& ele, bool inner, bool travelling) const
{
    const TLine top = TopEdge(ele);
    const char16_t* const missed[2][3] = {{u"第一根纵向吊杆未能悬吊外滑梁，吊杆或外滑梁布置不合理",
                                           u"第二根纵向吊杆未能悬吊外滑梁，吊杆或外滑梁布置不合理",
                                           u"第三根纵向吊杆未能悬吊外滑梁，吊杆或外滑梁布置不合理"},
                                          {u"第一根纵向吊杆未能悬吊内滑梁，吊杆或内滑梁布置不合理",
                                           u"第二根纵向吊杆未能悬吊内滑梁，吊杆或内滑梁布置不合理",
                                           u"第三根纵向吊杆未能悬吊内滑梁，吊杆或内滑梁布置不合理"}};
    if (!travelling)
        for (int h = 1; h <= 3; ++h)
            if (GetLinesIntersectionPoints(top, FZxDiaoGanBoundVerOlines[h]).size() < 2)
                Fail(missed[inner ? 1 : 0][h - 1]);
    const TLine seg1 = Lengthened(FSegBoundVerOlines[1], 100), seg2 = Lengthened(FSegBoundVerOlines[2], 100);
    if (travelling)
        return RestingModel(ele,
                            TOLines{TLine(), FZxDiaoGanBoundVerOlines[1], FZxDiaoGanBoundVerOlines[3], seg1, seg2});
    // Both beams keep the elements with an end strictly left of hanger 2:
    // the part resting on hangers 1 and 2, without the element that starts
    // at hanger 2.
    const double x2 = X(FZxDiaoGanBoundVerOlines[2]);
    TOLines kept{TLine()};
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (std::min(GetLineStartPoint(ele[k]).X, GetLineEndPoint(ele[k]).X) < x2 - 1e-6)
            kept.append(ele[k]);
    kept = SortAndNumberEleOlines(kept, false);
    return RestingModel(kept, TOLines{TLine(), FZxDiaoGanBoundVerOlines[1], FZxDiaoGanBoundVerOlines[2], seg1, seg2});
}

TOLines TGuaLanCalculation::SlidingStrip(const TLine& left, const TLine& right, double girderFactor, double formwork,
                                         bool travelling)
{
    TOLines strip = Strip(left, right), scaled, out;
    // A travelling beam moves the formwork alone: the segment's concrete
    // hangs on its tendons by then.
    ScaleStripLoadOfOlines(strip, scaled, travelling ? 0 : girderFactor);
    AddToStripLoadOfOlines(scaled, out, formwork);
    return out;
}

TOLinesSet TGuaLanCalculation::GetWaiHuaLiangCaluclationModelOlinesSet(TOLinesSet& resultOlinesSet)
{
    const TLine left = GetOlinesLeftLine(SectionOlines());
    const double formwork = K1() * FOutTemplateW / 2 / FSegL;
    const TOLinesSet working = LoadedModel(SlidingModel(FWaiHuaLiangEleOlines, false, false),
                                           SlidingStrip(left, FwebBoundVerOlines[1], 1, formwork, false));
    FWaiHuaLiangCalElOlinesSet.append(working.mid(1));
    resultOlinesSet = working;
    TOLinesSet moving = GetWaiHuaLiangCaluclationModelOlinesSetMove();
    const TLine top = TopEdge(working[1]);
    const TLine own = GetOlinesSetTopLine(moving);
    MoveOlinesSetByOffset(moving, GetLineEndPoint(top).X + 4 - GetOlinesSetVisibleLimit(moving).MinX,
                          GetLineStartPoint(top).Y - GetLineStartPoint(own).Y);
    FWaiHuaLiangCalElOlinesSet.append(moving.mid(1));
    return PlaceOlinesSetOnNearestRectangle(FWaiHuaLiangCalElOlinesSet, 1, JianJu);
}

TOLinesSet TGuaLanCalculation::GetWaiHuaLiangCaluclationModelOlinesSetMove()
{
    const TLine left = GetOlinesLeftLine(SectionOlines());
    const TOLinesSet moving =
        LoadedModel(SlidingModel(FWaiHuaLiangEleOlines, false, true),
                    SlidingStrip(left, FwebBoundVerOlines[1], 1, K1() * FOutTemplateW / 2 / FSegL, true));
    FWaiHuaLiangCalElOlinesSetMove.append(moving.mid(1));
    return FWaiHuaLiangCalElOlinesSetMove;
}

TOLinesSet TGuaLanCalculation::GetNeiHuaLiangCaluclationModelOlinesSet(int typ, QList<TOLinesSet>& resultOlinesSetSet)
{
    resultOlinesSetSet.clear();
    SetCellCalculationType(1);
    const qsizetype n = Count(CellOlinesSet());
    const double formwork = K1() * FInnerTemplateW / double(n) / FSegL / 2;
    QList<TOLines> strips;
    double best = 0;
    qsizetype bestAt = -1;
    for (qsizetype c = 1; c <= n; ++c) {
        strips.append(SlidingStrip(FwebBoundVerOlines[2 * c], FwebBoundVerOlines[2 * c + 1], 0.5, formwork, false));
        const double v = GetLoadValueOfRegion(strips.last());
        if (v > best) {
            best = v;
            bestAt = c - 1;
        }
    }
    const TOLinesSet model = SlidingModel(FNeHuaLiangEleOlines, true, false);
    qsizetype k = 0;
    for (qsizetype c = 0; c < strips.size(); ++c) {
        if (typ == 0 && c != bestAt)
            continue;
        TOLinesSet m = LoadedModel(model, strips[c]);
        MoveOlinesSetByOffset(m, 0, 3.0 * double(k++));
        resultOlinesSetSet.append(m);
        FNeHuaLiangCalElOlinesSet.append(m.mid(1));
    }
    TOLinesSet moving = LoadedModel(SlidingModel(FNeHuaLiangEleOlines, true, true),
                                    SlidingStrip(FwebBoundVerOlines[2], FwebBoundVerOlines[3], 0.5, formwork, true));
    FNeHuaLiangCalElOlinesSetMove.append(moving.mid(1));
    if (Count(FNeHuaLiangCalElOlinesSet) > 0) {
        const TOlinesLimit all = GetOlinesSetVisibleLimit(FNeHuaLiangCalElOlinesSet);
        const TOlinesLimit own = GetOlinesSetVisibleLimit(moving);
        MoveOlinesSetByOffset(moving, all.MaxX + 5 - own.MinX, all.MinY - own.MinY);
    }
    FNeHuaLiangCalElOlinesSet.append(moving.mid(1));
    return PlaceOlinesSetOnNearestRectangle(FNeHuaLiangCalElOlinesSet, 1, JianJu);
}
