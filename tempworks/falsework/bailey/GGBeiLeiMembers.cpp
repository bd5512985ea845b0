// The member calculations of the steel-pipe Bailey support: the beam
// models of one small cross beam, longitudinal beam and big cross beam, the
// transverse distribution of the girder load onto the longitudinal beams,
// their reactions onto the big cross beams, the column stability, and the
// helpers of the layout (most loaded small cross beam, Bailey count, plan
// Bailey lines from the transverse layout).
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "analysis/FrameAnalysis.h"
#include "builders/BaileyBuilders.h"
#include "builders/BeamBuilders.h"
#include "builders/EleNumbering.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/GEOUnit.h"
#include "kernel/SupportSymbols.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadRegions.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "sections/SteelSections.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void PutFloat(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

double Key(const TLine& l, const char* key, double def = 0)
{
    const double v = GetDouble(l.lineStr, QString::fromLatin1(key), def);
    return std::isfinite(v) ? v : def;
}

int IntKey(const TLine& l, const char* key, int def)
{
    const double v = Key(l, key, def);
    return std::abs(v) < 2147483647.0 ? int(std::trunc(v)) : def;
}

bool IsSupportKind(int kind) { return kind >= kSupportKind && kind <= kSupportKind + 12; }

int KindOfObject(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

// The equivalent beam standing in for one Bailey line: unit area, so that
// "MaterialR=" is the self weight per metre.
TLine EquivalentBeamProperty(bool isDouble)
{
    TLine l = CreateDefaultLine();
    PutFloat(l, QStringLiteral("MaterialR="), isDouble ? 1.8 : 0.9);
    Parse(l.lineStr, QStringLiteral("MaterialE="), QStringLiteral("206000000"));
    Parse(l.lineStr, QStringLiteral("MaterialArg="), QStringLiteral("205,205,205"));
    Parse(l.lineStr, QStringLiteral("SecLX="), QStringLiteral("矩形截面"));
    Parse(l.lineStr, QStringLiteral("SecArg="), QStringLiteral("1,1"));
    return l;
}

// A free end of the beam: its support leaves the model; a free start makes
// the next support the fixed hinge. The supports go back one object each,
// from the right.
void FreeEnds(TOLinesSet& model, bool startFree, bool endFree)
{
    if (!startFree && !endFree)
        return;
    TOLines supports{TLine()};
    TOLinesSet rest{TOLines()};
    for (qsizetype i = 1; i < model.size(); ++i) {
        if (IsSupportKind(KindOfObject(model[i])))
            for (qsizetype k = 1; k < model[i].size(); ++k)
                supports.append(model[i][k]);
        else
            rest.append(model[i]);
    }
    std::stable_sort(supports.begin() + 1, supports.end(), [](const TLine& a, const TLine& b) {
        return GetSupportJointPoint(a).X < GetSupportJointPoint(b).X;
    });
    if (startFree && supports.size() > 1) {
        supports.removeAt(1);
        if (supports.size() > 1) {
            TLine& s = supports[1];
            SetLineValue(s, QStringLiteral("r1="), 1);
            SetLineValue(s, QStringLiteral("r2="), 1);
            SetLineValue(s, QStringLiteral("r3="), 0);
            SetLineValue(s, QStringLiteral("supportType="), 2);
        }
    }
    if (endFree && supports.size() > 1)
        supports.removeLast();
    for (qsizetype k = supports.size() - 1; k >= 1; --k)
        rest.append(TOLines{TLine(), supports[k]});
    model = rest;
}

TOLines SpansOf(const TLine& beamLine, const TOLines& supports, double maxEleL, double supL, double loadH,
                bool& startFree, bool& endFree)
{
    TOLines spans = TGGBeiLeiCalculate::SplitLineByVerOlines(beamLine, supports, startFree, endFree);
    if (spans.size() < 2)
        throw TarvolaError(QStringLiteral("计算模型没有跨径，计算失败"));
    SetLineValue(spans[1], QStringLiteral("MaxEleL="), maxEleL);
    SetLineValue(spans[1], QStringLiteral("LoadH="), loadH);
    SetLineValue(spans[1], QStringLiteral("SupL="), supL);
    SetLineValue(spans[1], QStringLiteral("Bound="), 1);
    return spans;
}

void ApplyMember(TOLinesSet& model, const TLine& prop, const TOLines& sec)
{
    if (sec.size() < 2)
        return;
    for (qsizetype i = 1; i < model.size(); ++i)
        if (KindOfObject(model[i]) == kEleObjectKind) {
            ApplyGouJianToEleOlines(model[i], prop, sec);
            return;
        }
}

// Reaction arrows turned into downward loads.
TOLines Reversed(const TOLines& reactions)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < reactions.size(); ++i)
        o.append(GetReverseLine(reactions[i]));
    return o;
}

// A load line pointing down from the top of a vertical line, "p=" given.
TLine DownLoad(const TLine& vertical, double p)
{
    TLine l = OrientLineVertically(vertical, true);
    ClearLineStrAndTags(l);
    l.LineGroupUseType = kJointLoadKind;
    l.LineColor = 255;
    SetLineValue(l, QStringLiteral("p="), p);
    SetLineValue(l, QStringLiteral("isUnknownP="), 0);
    return l;
}

void Hash(QCryptographicHash& h, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TLine& l = o[i];
        for (const auto& p : l.Points)
            h.addData(QByteArray::number(p.X, 'g', 17) + ',' + QByteArray::number(p.Y, 'g', 17) + ';');
        h.addData(l.lineStr.toUtf8());
    }
    h.addData("|");
}

// The vertical line through the point, 1 m up.
TLine UpFrom(const TUserDefPoint& p) { return GetLineFromTwoPoint(p, {p.X, p.Y + 1}); }

// The load of the strip region between a and b along the bridge: its
// ordinates integrated in 20 trapezoids (the ordinates are linear between
// the strip breaks).
double RegionLoadBetween(const TOLines& region, double a, double b)
{
    const TOlinesLimit box = GetOlinesLimit(region);
    a = std::max(a, box.MinX);
    b = std::min(b, box.MaxX);
    if (!(b > a))
        return 0;
    const TLine base = GetOlinesBottomLine(region);
    const double x0 = base.Points[0].X, dir = base.Points[1].X >= x0 ? 1 : -1;
    constexpr int n = 20;
    const double h = (b - a) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double q = GetLineLoadAtDistance(region, (a + i * h - x0) * dir);
        sum += (i == 0 || i == n) ? q / 2 : q;
    }
    return sum * h;
}

// Keeps the section outline of the calculation for one call and puts the
// outline it had back on every exit.
class TSectionScope
{
public:
    explicit TSectionScope(TBoxSection& s) : m_s(s), m_kept(s) {}
    ~TSectionScope() { m_s = m_kept; }
    TSectionScope(const TSectionScope&) = delete;
    TSectionScope& operator=(const TSectionScope&) = delete;

private:
    TBoxSection& m_s;
    TBoxSection m_kept;
};

} // namespace

// ---- keys of the kept loads -------------------------------------------------------------------

QByteArray TGGBeiLeiCalculate::LoadKey() const
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    TLine arg = FGeneralArgLine;
    // The pole spacing is the calculations' own working value.
    PutFloat(arg, QStringLiteral("L2="), 0);
    h.addData(arg.lineStr.toUtf8());
    Hash(h, SectionOlines());
    Hash(h, BeamZdmOlines());
    return h.result();
}

QByteArray TGGBeiLeiCalculate::LayoutKey() const
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(LoadKey());
    h.addData(FGGBLArgLine.lineStr.toUtf8());
    for (const TOLines* o :
         {&FBLHorVerOlines, &FBLPMHorOlines, &FBLPMHorOlines1, &FDHLOLines, &FSecBDOlines, &LGVerOlines, &ZLGVerOlines})
        Hash(h, *o);
    for (const TOLines& o : FGGVerOlinesSet)
        Hash(h, o);
    return h.result();
}

const TOLines& TGGBeiLeiCalculate::BeamZdmLineLoad()
{
    const QByteArray key = LoadKey();
    if (FBeamZDMLineOLines.size() < 2 || key != FBeamZDMLineKey) {
        FBeamZDMLineOLines = GetBeamZdmLineLoad(3, 1, false);
        FBeamZDMLineKey = key;
    }
    return FBeamZDMLineOLines;
}

// ---- one member model ----------------------------------------------------------------------

TOLinesSet TGGBeiLeiCalculate::SolveBeamModelOfConcentratedLoad(const TLine& BeamLine, const TOLines& Supports,
                                                                const TOLines& Loads, const TLine& PropertyLine,
                                                                const TOLines& SecOlines, double MaxEleL, double SupL,
                                                                double LoadH)
{
    bool startFree = false, endFree = false;
    const TOLines spans = SpansOf(BeamLine, Supports, MaxEleL, SupL, LoadH, startFree, endFree);
    TOLinesSet model = CreateBeamModelOfConcentratedLoad(Loads, spans);
    ApplyMember(model, PropertyLine, SecOlines);
    FreeEnds(model, startFree, endFree);
    return CalculateFrameModel(model);
}

TOLinesSet TGGBeiLeiCalculate::SolveBeamModelOfLineLoad(const TLine& BeamLine, const TOLines& Supports,
                                                        const TOLines& Loads, const TLine& PropertyLine,
                                                        const TOLines& SecOlines, double MaxEleL, double SupL,
                                                        double LoadH)
{
    bool startFree = false, endFree = false;
    const TOLines spans = SpansOf(BeamLine, Supports, MaxEleL, SupL, LoadH, startFree, endFree);
    TOLines loads = Loads;
    if (loads.size() > 1)
        SetLineValue(loads[1], QStringLiteral("qHmax="), LoadH);
    TOLinesSet model = CreateBeamModelOfLineLoad(loads, spans);
    ApplyMember(model, PropertyLine, SecOlines);
    FreeEnds(model, startFree, endFree);
    return CalculateFrameModel(model);
}

TOLinesSet TGGBeiLeiCalculate::CalculateBeiLeiTrussModel(const TLine& ZLLine, const TOLines& Supports, double LoadH,
                                                         double SupL, const TOLines& Loads) const
{
    TLine d = CreateDefaultLine();
    SetLineValue(d, QStringLiteral("BlpCount="), IntKey(ZLLine, "BeiLeiCount=", 0));
    if (GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false))
        SetLineValue(d, QStringLiteral("Two="), 2);
    if (GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsJiaQiangBeiLei="), false)) {
        SetLineValue(d, QStringLiteral("UP="), 1);
        SetLineValue(d, QStringLiteral("DOWN="), 1);
    }
    const TLine beam = GetLineFromLeftToRight(ZLLine);
    const TUserDefPoint base{beam.Points[0].X + 0.1, beam.Points[0].Y};
    TOLinesSet truss = CreateBeiLeiBeamModelOlinesSet(base, d);
    if (truss.size() < 2)
        throw TarvolaError(QStringLiteral("贝雷桁架模型生成失败，计算失败"));
    // The bottom chord stands on the beam line, where the supports are.
    double bottom = 1e300;
    for (qsizetype i = 1; i < truss[1].size(); ++i)
        if (IsHorizontalLine(truss[1][i]))
            bottom = std::min(bottom, truss[1][i].Points[0].Y);
    TOLines ele = bottom < 1e300 ? MoveOlinesByOffset(truss[1], 0, beam.Points[0].Y - bottom) : truss[1];
    // Only the supports' X counts: each stands under the bottom chord.
    QList<double> at;
    for (qsizetype i = 1; i < Supports.size(); ++i)
        at.append(Supports[i].Points[0].X);
    std::sort(at.begin(), at.end());
    TOLinesSet supports{TOLines()};
    for (qsizetype i = 0; i < at.size(); ++i) {
        TLine s = GetLineFromTwoPoint({at[i], beam.Points[0].Y}, {at[i], beam.Points[0].Y - 0.5});
        SetLineValue(s, QStringLiteral("SupL="), SupL);
        supports.append(CreateSupportOlines(i == 0 ? 2 : 1, s));
    }
    ele = SplitEleOlinesAtSupports(supports, ele);
    // The strip load goes onto the top chord's joints, each taking the load
    // between the midpoints to its neighbours: a bar split at a load break
    // would put a hinge into the chord.
    TOLines region = Loads;
    if (region.size() > 1)
        SetLineValue(region[1], QStringLiteral("qHmax="), LoadH);
    const TOlinesLimit box = GetOlinesLimit(ele);
    QList<double> xs;
    for (qsizetype i = 1; i < ele.size(); ++i)
        if (IsHorizontalLine(ele[i]) && std::abs(ele[i].Points[0].Y - box.MaxY) < 1e-6)
            for (const double x : {ele[i].Points[0].X, ele[i].Points[1].X})
                xs.append(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double a, double b) { return std::abs(a - b) < 1e-6; }), xs.end());
    TOLines joints{TLine()};
    if (region.size() > 1)
        for (qsizetype i = 0; i < xs.size(); ++i) {
            const double a = i == 0 ? xs[i] : (xs[i - 1] + xs[i]) / 2;
            const double b = i + 1 == xs.size() ? xs[i] : (xs[i] + xs[i + 1]) / 2;
            if (!(b > a))
                continue;
            const double p = RegionLoadBetween(region, a, b);
            if (std::abs(p) < 1e-9)
                continue;
            TLine arrow = GetLineFromTwoPoint({xs[i], box.MaxY + LoadH}, {xs[i], box.MaxY});
            arrow.LineGroupUseType = kJointLoadKind;
            arrow.LineColor = 255;
            SetLineValue(arrow, QStringLiteral("p="), p);
            SetLineValue(arrow, QStringLiteral("isUnknownP="), 0);
            joints.append(arrow);
        }
    TOLinesSet model{TOLines(), ele};
    if (joints.size() > 1)
        model.append(joints);
    for (qsizetype i = 1; i < supports.size(); ++i)
        model.append(supports[i]);
    return CalculateFrameModel(model);
}

// ---- small cross beams ----------------------------------------------------------------------

TOLines TGGBeiLeiCalculate::XHLBeamLine(const TOLines& section, TLine& prop, TOLines& member) const
{
    member = GGMember(QStringLiteral("XHLName="), prop);
    const TOlinesLimit box = GetOlinesLimit(section);
    if (section.size() < 2 || !(box.MaxX > box.MinX))
        throw TarvolaError(QStringLiteral("没有主梁截面，无法布置小横梁，计算失败"));
    double len = Key(FGGBLArgLine, "XHLLen=");
    if (!(len > 0))
        len = box.MaxX - box.MinX;
    const double mid = (box.MinX + box.MaxX) / 2;
    return {TLine(), GetLineFromTwoPoint({mid - len / 2, box.MinY}, {mid + len / 2, box.MinY})};
}

// The poles' whole design forces as downward loads. A longitudinally
// densified pole halves its own force, but each of its two rows stands on
// the small cross beam, so the beam takes the force of the undivided pole.
TOLines TGGBeiLeiCalculate::PoleLoadLines()
{
    const TOLinesSet poles = CalculateHorAllLiGan();
    TOLines loads{TLine()};
    for (qsizetype i = 1; i < poles.size(); ++i) {
        if (poles[i].size() < 2)
            continue;
        const TLine& pole = poles[i][1];
        loads.append(DownLoad(pole, GetDouble(pole.pageName, QStringLiteral("N0="), 0)));
    }
    return loads;
}

TOLinesSet TGGBeiLeiCalculate::CalculateXHLById(int Id, TLine& CheckLine, bool IsAddGrid, const QString& GridTitle)
{
    if (Id < 1 || Id >= FXHLVerOLines.size())
        throw TarvolaError(QStringLiteral("小横梁序号无效"));
    const TLine& at = FXHLVerOLines[Id];
    TOLines loads, member, beam;
    TLine prop;
    {
        TSectionScope scope(*this);
        const TOLines cut = ExtractBoxSecOlines(at);
        if (cut.size() < 2)
            throw TarvolaError(QStringLiteral("第%1根小横梁处未切到主梁截面，计算失败").arg(Id));
        TBoxSection::SetSectionOlines(cut);
        beam = XHLBeamLine(cut, prop, member);
        SetLiGanZongXiangLen(GetZDMVerLenOfVerLine(at));
        loads = PoleLoadLines();
    }
    const double L = GetLineLength(beam[1]);
    TOLinesSet model = SolveBeamModelOfConcentratedLoad(beam[1], GetHorBeiLeiTrussVerOlines(), loads, prop, member, 0.3,
                                                        30 * L / 900, 40 * L / 900);
    FXHLVerReactForceOlines = GetVerticalReactionOlines(model, 1);
    TOLines marks;
    CheckLine = CreateDefaultLine();
    CheckGouJianOfBeamModel(prop, model, CheckLine, GridTitle, IsAddGrid, 60 * L / 900, marks);
    return model;
}

// ---- transverse distribution -----------------------------------------------------------------

TOLines TGGBeiLeiCalculate::GetZLVerLoadOlines(bool IsSecSplit)
{
    const bool split = IsSecSplit && FSecBDOlines.size() > 1;
    SetLiGanZongXiangLen(1);
    const TOLines poles = PoleLoadLines();
    TOLines beams = GetHorBeiLeiTrussVerOlines();
    if (beams.size() < 2)
        throw TarvolaError(QStringLiteral("没有纵梁，横向分配系数计算失败"));
    beams = GetArrangedOlinesFromLeft(beams);
    TOLines out{TLine()};
    if (split) {
        TOLines bounds = FSecBDOlines;
        bounds = GetArrangedOlinesFromLeft(bounds);
        TOLines left, right, bl, br;
        TOLinesSet poleZones, beamZones;
        GetFenQuOlinesSet(poles, bounds, left, right, poleZones);
        if (left.size() > 1 || right.size() > 1)
            throw TarvolaError(QStringLiteral("边界线绘制有误，应包含截面左右边界，横向分配系数计算失败"));
        GetFenQuOlinesSet(beams, bounds, bl, br, beamZones);
        if (poleZones.size() != beamZones.size())
            throw TarvolaError(
                QStringLiteral("区域分割或立杆布置及纵梁布置不合理，立杆分组数与贝雷分组数不等，横向分配系数计算失败"));
        for (qsizetype z = 1; z < poleZones.size(); ++z) {
            // The pole loads are parallel: their resultant is their sum.
            double p = 0;
            for (qsizetype k = 1; k < poleZones[z].size(); ++k)
                p += GetLineValue(poleZones[z][k], QStringLiteral("p="));
            const qsizetype n = beamZones[z].size() - 1;
            for (qsizetype k = 1; k <= n; ++k)
                out.append(DownLoad(beamZones[z][k], p / double(n)));
        }
    } else {
        TLine prop;
        TOLines member;
        const TOLines beam = XHLBeamLine(SectionOlines(), prop, member);
        const TOLinesSet model = SolveBeamModelOfConcentratedLoad(beam[1], beams, poles, prop, member, 0.1, 0.2, 0.3);
        const TOLines reactions = GetVerticalReactionOlines(model, 1);
        // Each beam takes the reaction at its own X; one without a reaction
        // (0.1 kN or less) takes 0.
        for (qsizetype k = 1; k < beams.size(); ++k) {
            const double x = beams[k].Points[0].X;
            double p = 0;
            for (qsizetype r = 1; r < reactions.size(); ++r)
                if (std::abs(reactions[r].Points[1].X - x) < 1e-4 || std::abs(reactions[r].Points[0].X - x) < 1e-4) {
                    // A support pulling down lifts its beam.
                    const TLine& a = reactions[r];
                    p = GetLineValue(a, QStringLiteral("p=")) * (a.Points[0].Y < a.Points[1].Y ? 1 : -1);
                    break;
                }
            out.append(DownLoad(beams[k], p));
        }
    }
    double total = 0;
    for (qsizetype k = 1; k < out.size(); ++k)
        total += GetLineValue(out[k], QStringLiteral("p="));
    PutFloat(out[1], QStringLiteral("SumP="), total);
    return out;
}

double TGGBeiLeiCalculate::GetZLLoadKById(int Id, const TOLines& ZLVerLoadOlines)
{
    if (Id < 1 || Id >= ZLVerLoadOlines.size())
        throw TarvolaError(QStringLiteral("序号无效，计算纵梁横向分配系数"));
    const double sum = GetDouble(ZLVerLoadOlines[1].lineStr, QStringLiteral("SumP="), 0);
    if (!(std::abs(sum) > 0))
        throw TarvolaError(QStringLiteral("横向荷载合计为0，横向分配系数计算失败"));
    return GetLineValue(ZLVerLoadOlines[Id], QStringLiteral("p=")) / sum;
}

// ---- longitudinal beams -----------------------------------------------------------------------

TOLinesSet TGGBeiLeiCalculate::CalculateZLById(int Id, TLine& CheckLine, bool IsBL, bool IsXDL, bool IsSecSplit,
                                               bool IsAddGrid, const QString& GridTitle)
{
    CheckLine = CreateDefaultLine();
    const TOLines& lines = IsBL ? FBLPMHorOlines1 : FBLPMHorOlines;
    if (Id < 1 || Id >= lines.size())
        throw TarvolaError(QStringLiteral("纵梁序号无效"));
    const TLine zl = lines[Id];
    const bool split = IsSecSplit && FSecBDOlines.size() > 1;
    const QByteArray key = LayoutKey() + (split ? "S" : "R");
    if (FZLVerLoadOlines.size() < 2 || key != FZLVerLoadKey) {
        FZLVerLoadOlines = GetZLVerLoadOlines(split);
        FZLVerLoadKey = key;
    }
    const double loadK = GetZLLoadKById(Id, FZLVerLoadOlines);
    TOLines region = BeamZdmLineLoad();
    TOLines loads;
    ScaleStripLoadOfOlines(region, loads, loadK);
    const TOLines supports = GetSupportVerOlinesOfLine(zl, FDHLOLines);
    const double L = GetLineLength(zl);
    TOLinesSet model;
    const bool isDouble = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false);
    if (IsBL && IsXDL) {
        model = SolveBeamModelOfLineLoad(zl, supports, loads, EquivalentBeamProperty(isDouble),
                                         CreateRectangleSecOlines(1, 1), 1, 40 * L / 900, 40 * L / 900);
        CheckBeiLeiModel(true, model, 60 * L / 900, IsAddGrid, GridTitle, CheckLine);
    } else if (IsBL) {
        model = CalculateBeiLeiTrussModel(zl, supports, 30 * L / 900, 30 * L / 900, loads);
        CheckBeiLeiModel(false, model, 60 * L / 900, IsAddGrid, GridTitle, CheckLine);
    } else {
        TLine prop = CreateDefaultLine();
        TOLines member;
        if (!GetString(FGGBLArgLine.lineStr, QStringLiteral("ZLName=")).isEmpty())
            member = GGMember(QStringLiteral("ZLName="), prop);
        model = SolveBeamModelOfLineLoad(zl, supports, loads, prop, member, 0.5, 40 * L / 900, 40 * L / 900);
        if (member.size() > 1) {
            TOLines marks;
            CheckGouJianOfBeamModel(prop, model, CheckLine, GridTitle, IsAddGrid, 60 * L / 900, marks);
        } else {
            // Solved without a section: reported as not checked.
            Parse(CheckLine.lineStr, QStringLiteral("NoCheck="), QStringLiteral("-1"));
        }
    }
    PutFloat(CheckLine, QStringLiteral("LoadK="), loadK);
    return model;
}

TOLinesSet TGGBeiLeiCalculate::GetZLReactionOlinesSet()
{
    const bool isBL = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsBL="), true);
    const qsizetype n = (isBL ? FBLPMHorOlines1 : FBLPMHorOlines).size() - 1;
    TOLinesSet out{TOLines()};
    for (qsizetype i = 1; i <= n; ++i) {
        TLine check;
        const TOLinesSet model = CalculateZLById(int(i), check, isBL, true, false, false, QStringLiteral("纵梁成果表"));
        out.append(Reversed(GetVerticalReactionOlines(model, 1)));
    }
    return out;
}

// ---- big cross beams --------------------------------------------------------------------------

TOLinesSet TGGBeiLeiCalculate::CalculateDHLById(int Id, TLine& CheckLine, bool IsAddGrid, const QString& GridTitle)
{
    if (Id < 1 || Id >= FDHLOLines.size())
        throw TarvolaError(QStringLiteral("大横梁序号无效"));
    const QByteArray key = LayoutKey();
    if (FZLVerReactForceOlinesSet.size() < 2 || key != FZLVerReactForceKey) {
        FZLVerReactForceOlinesSet = GetZLReactionOlinesSet();
        FZLVerReactForceKey = key;
    }
    TLine prop;
    const TOLines member = GGMember(QStringLiteral("DHLName="), prop);
    const TLine& plan = FDHLOLines[Id];
    const TUserDefPoint S = plan.ExtractPoint(0);
    const double L = GetLineLength(plan);
    const TLine beam = GetLineFromTwoPoint(S, {S.X + L, S.Y});
    const auto straight = [&](const TUserDefPoint& p) { return TUserDefPoint{S.X + GetDistanceOfTwoPoint(S, p), S.Y}; };
    TOLines loads{TLine()};
    for (qsizetype z = 1; z < FZLVerReactForceOlinesSet.size(); ++z) {
        const TOLines& r = FZLVerReactForceOlinesSet[z];
        for (qsizetype k = 1; k < r.size(); ++k) {
            const TUserDefPoint a = r[k].ExtractPoint(0), b = r[k].ExtractPoint(1);
            TUserDefPoint match;
            if (GetDistanceOfPointToLine(plan, a) <= 0.05)
                match = a;
            else if (TLineHelper::IsPointOnLine(plan, b))
                match = b;
            else
                continue;
            const TUserDefPoint to = straight(match);
            loads.append(MoveLineByOffset(r[k], to.X - match.X, to.Y - match.Y));
            break;
        }
    }
    TOLines supports{TLine()};
    if (Id < FGGVerOlinesSet.size())
        for (qsizetype k = 1; k < FGGVerOlinesSet[Id].size(); ++k)
            supports.append(UpFrom(straight(FGGVerOlinesSet[Id][k].ExtractPoint(0))));
    TOLinesSet model =
        SolveBeamModelOfConcentratedLoad(beam, supports, loads, prop, member, 0.3, 40 * L / 900, 40 * L / 900);
    TOLines marks;
    CheckLine = CreateDefaultLine();
    CheckGouJianOfBeamModel(prop, model, CheckLine, GridTitle, IsAddGrid, 60 * L / 900, marks);
    return model;
}

// ---- columns ------------------------------------------------------------------------------------

QString TGGBeiLeiCalculate::GetGGLiZhuSectionProperty() const
{
    TLine prop;
    const TOLines member = GGMember(QStringLiteral("GGName="), prop);
    const TSectionData d = GetSectionDataOfSecOlines(member);
    const double A = RoundToDigits(d.Area * 1e6, 3), Ix = RoundToDigits(d.Ixc * 1e12, 3),
                 Iy = RoundToDigits(d.Iyc * 1e12, 3);
    if (!(A > 0))
        throw TarvolaError(QStringLiteral("钢管立柱截面面积为0，计算失败"));
    const double I = std::min(Ix, Iy);
    double rxgm = 0;
    bool ok = false;
    const double first = GetString(prop.lineStr, QStringLiteral("MaterialArg="))
                             .split(QLatin1Char(','))
                             .value(0)
                             .trimmed()
                             .toDouble(&ok);
    if (!ok || !std::isfinite(first))
        throw TarvolaError(QStringLiteral("钢管立柱构件没有容许应力(MaterialArg=)，计算失败"));
    rxgm = first;
    TLine l = CreateDefaultLine();
    PutFloat(l, QStringLiteral("SecA="), A);
    PutFloat(l, QStringLiteral("SecIx="), Ix);
    PutFloat(l, QStringLiteral("SecIy="), Iy);
    PutFloat(l, QStringLiteral("SecRx="), RoundToDigits(std::sqrt(Ix / A), 3));
    PutFloat(l, QStringLiteral("SecRy="), RoundToDigits(std::sqrt(Iy / A), 3));
    PutFloat(l, QStringLiteral("SecI="), I);
    PutFloat(l, QStringLiteral("SecY="), RoundToDigits(d.secYs * 1000, 3));
    PutFloat(l, QStringLiteral("SecR="), RoundToDigits(std::sqrt(I / A), 3));
    Parse(l.lineStr, QStringLiteral("IsIx="), Ix < Iy ? QStringLiteral("-1") : QStringLiteral("0"));
    PutFloat(l, QStringLiteral("Rou="), Key(prop, "MaterialR="));
    PutFloat(l, QStringLiteral("E="), Key(prop, "MaterialE="));
    PutFloat(l, QStringLiteral("RXgm="), rxgm);
    return l.lineStr;
}

void TGGBeiLeiCalculate::CalculateGGLiZhuStability(TLine& ColumnLine)
{
    const double A = Key(ColumnLine, "SecA="), R = Key(ColumnLine, "SecR="), N = Key(ColumnLine, "N="),
                 L = Key(ColumnLine, "L="), RXgm = Key(ColumnLine, "RXgm=");
    // A column without an effective length would be checked as if it could
    // not buckle.
    if (!(L > 0))
        throw TarvolaError(QStringLiteral("第%1根大横梁下的钢管立柱没有计算长度(GGLZH1=)，计算失败")
                               .arg(IntKey(ColumnLine, "Id1=", 0)));
    if (!(A > 0) || !(R > 0))
        throw TarvolaError(QStringLiteral("钢管立柱截面面积或回转半径为0，计算失败"));
    const double lmd = RoundToDigits(L * 1000 / R, 3);
    const double fai = RoundToDigits(GetFaiOfLmd(lmd), 3);
    if (!(fai > 0))
        throw TarvolaError(QStringLiteral("钢管立柱稳定系数φ为0（λ=%1），计算失败").arg(lmd));
    const double xgm = RoundToDigits(N * 1000 / (fai * A), 2);
    QString& out = ColumnLine.pageName;
    ParseFloat(out, QStringLiteral("Lmd="), kPropSeparator, lmd, kPropTerminator, 15);
    ParseFloat(out, QStringLiteral("Fai="), kPropSeparator, fai, kPropTerminator, 15);
    ParseFloat(out, QStringLiteral("Xgm="), kPropSeparator, xgm, kPropTerminator, 15);
    ParseFloat(out, QStringLiteral("RXgm="), kPropSeparator, RXgm, kPropTerminator, 15);
    Parse(out, QStringLiteral("IsCheckXgm="), xgm < RXgm ? QStringLiteral("-1") : QStringLiteral("0"));
}

// ---- layout helpers -----------------------------------------------------------------------------

int TGGBeiLeiCalculate::GetMaxLoadXHLId()
{
    if (FXHLVerOLines.size() < 3)
        return 1;
    const TOLines outline = GetBeamZdmLineLoad(3, 1, true);
    const TOlinesLimit box = GetOlinesLimit(outline);
    const TLine tmpl = GetLineFromTwoPoint({box.MinX, box.MinY - 0.5}, {box.MinX, box.MaxY + 0.5});
    int best = 1;
    double most = 0;
    for (int i = 1; i < FXHLVerOLines.size(); ++i) {
        TLine left = tmpl, pole, right = MoveLineByOffset(tmpl, box.MaxX - box.MinX, 0);
        GetVerLineRangeLines(tmpl, FXHLVerOLines, i, left, pole, right);
        const double load = RegionLoadBetween(outline, left.Points[0].X, right.Points[0].X);
        if (load > most) {
            most = load;
            best = i;
        }
    }
    return best;
}

namespace {

int HalfUp(int n) { return (n + 1) / 2; }

} // namespace

int TGGBeiLeiCalculate::CalculateBeiLeiByEqualBeamModel(const TLine& HorLine, const TOLines& verOlines)
{
    TOLines extended{TLine()};
    for (qsizetype i = 1; i < verOlines.size(); ++i) {
        const TLine& v = verOlines[i];
        const TUserDefPoint a = v.ExtractPoint(0), b = v.ExtractPoint(1);
        const double len = GetDistanceOfTwoPoint(a, b);
        if (!(len > 0))
            continue;
        const double ux = (b.X - a.X) / len, uy = (b.Y - a.Y) / len;
        extended.append(GetLineFromTwoPoint({a.X - 1000 * ux, a.Y - 1000 * uy}, {b.X + 1000 * ux, b.Y + 1000 * uy}));
    }
    const TOLines supports = GetSupportVerOlinesOfLine(HorLine, extended);
    TOLinesSet model = SolveBeamModelOfLineLoad(
        HorLine, supports, BeamZdmLineLoad(),
        EquivalentBeamProperty(GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false)),
        CreateRectangleSecOlines(1, 1), 0.3, 0.2, 0.3);
    TLine check;
    CheckBeiLeiModel(true, model, 0.5, false, QString(), check);
    const double M = std::abs(Key(check, "MMax=")), RM = Key(check, "RMMax=");
    const double Q = std::abs(Key(check, "QMax=")), RQ = Key(check, "RQMax=");
    const double K = Key(FGGBLArgLine, "K=", 1);
    if (!(RM > 0) || !(RQ > 0))
        throw TarvolaError(QStringLiteral("贝雷梁容许弯矩或容许剪力为0，无法估算贝雷片数，计算失败"));
    // Whole beams: a need of 4.5 beams is 5.
    const auto need = [&](double v, double r) { return std::max(2, int(std::ceil(RoundToDigits(K * v / r, 9)))); };
    return std::max(HalfUp(need(M, RM)), HalfUp(need(Q, RQ)));
}

int TGGBeiLeiCalculate::GetInitialBeileiHorCount(const TLine& checkLine)
{
    (void)checkLine;
    if (FBLPMHorOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有平面贝雷线，无法估算贝雷片数"));
    const int id = IntKey(FBLPMHorOlines[1], "BaseId=", 1);
    if (id < 1 || id >= FBLPMHorOlines1.size())
        throw TarvolaError(QStringLiteral("纵梁序号无效"));
    return CalculateBeiLeiByEqualBeamModel(FBLPMHorOlines1[id], FDHLOLines);
}

TOLinesSet TGGBeiLeiCalculate::CalculateBeiLeiSimpleById(int Id, TLine& CheckLine)
{
    if (Id < 1 || Id >= FBLPMHorOlines1.size())
        throw TarvolaError(QStringLiteral("纵梁序号无效"));
    const TLine& line = FBLPMHorOlines1[Id];
    TOLinesSet model = SolveBeamModelOfLineLoad(
        line, GetSupportVerOlinesOfLine(line, FDHLOLines), BeamZdmLineLoad(),
        EquivalentBeamProperty(GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsDoubleBeiLei="), false)),
        CreateRectangleSecOlines(1, 1), 0.3, 0.2, 0.3);
    CheckBeiLeiModel(true, model, 0.5, false, QString(), CheckLine);
    return model;
}

void TGGBeiLeiCalculate::ChangePMBLByHorBL(TOLines& BLVerOlines)
{
    if (FBLPMHorOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有平面贝雷线，操作失败"));
    const TOLines old = FBLPMHorOlines;
    const int n = IntKey(old[1], "BeiLeiCount=", 0);
    TUserDefPoint P = GetLineMiddlePoint(old[1]);
    GetGroupVerLine(BLVerOlines);
    TOLines lines{TLine()};
    for (qsizetype s = 1; s < BLVerOlines.size(); ++s) {
        P.Y -= Key(BLVerOlines[s], "Dis=");
        TLine l;
        if (s < old.size()) {
            const TUserDefPoint start = old[s].ExtractPoint(0);
            l = MoveLineByOffset(old[s], 0, P.Y - start.Y);
            P.X = start.X;
        } else {
            l = GetLineFromTwoPoint(P, {P.X + 3.0 * n, P.Y});
            Parse(l.lineStr, QStringLiteral("BeiLeiCount="), QString::number(n));
            Parse(l.lineStr, QStringLiteral("Id="), QString::number(s));
        }
        Parse(l.lineStr, QStringLiteral("BLType="), QString::number(IntKey(BLVerOlines[s], "BLType=", 0)));
        lines.append(l);
    }
    if (lines.size() < 2)
        return;
    const auto base = [](const TOLines& o, TUserDefPoint& pt) {
        return GetBaseLineOfBLOlines(o, IntKey(o[1], "BaseId=", 1), IntKey(o[1], "BasePtId=", 0),
                                     Key(o[1], "BaseAlfa=", std::numbers::pi / 2), pt);
    };
    TUserDefPoint oldPt, newPt;
    base(old, oldPt);
    base(lines, newPt);
    lines = MoveOlinesByOffset(lines, oldPt.X - newPt.X, oldPt.Y - newPt.Y);
    JustPMBLByBaseLineAndDis(lines);
    FBLPMHorOlines = lines;
}
