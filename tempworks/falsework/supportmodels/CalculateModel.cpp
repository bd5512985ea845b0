#include "falsework/supportmodels/CalculateModel.h"

#include "analysis/FrameAnalysis.h"
#include "bars/MidasCmd3D.h"
#include "builders/BeamBuilders.h"
#include "builders/EleNumbering.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "loads/LoadRegions.h"
#include "pagestore/PageStoreUpdates.h"
#include "objects/GeoObjects.h"
#include "place/OlinesPlace.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"
#include "sections/SteelSections.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGivenLineTag = 100;
constexpr double kInward = 0.0001;
constexpr double kModelStep = 3;

bool SameLine(const TLine& a, const TLine& b)
{
    const auto near = [](const TUserDefPoint3D& p, const TUserDefPoint3D& q) {
        return std::abs(p.X - q.X) < 1e-6 && std::abs(p.Y - q.Y) < 1e-6;
    };
    return (near(a.Points[0], b.Points[0]) && near(a.Points[1], b.Points[1])) ||
           (near(a.Points[0], b.Points[1]) && near(a.Points[1], b.Points[0]));
}

void AppendOnce(TOLines& list, const TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (std::none_of(list.begin() + 1, list.end(), [&](const TLine& l) { return SameLine(l, o[i]); }))
            list.append(o[i]);
}

// The vertical edge of a box at x, 100 above and below a flat box.
TLine VerticalEdge(double x, const TOlinesLimit& box)
{
    if (box.MaxY - box.MinY < 1e-9)
        return GetLineFromTwoPoint({x, box.MinY - 100}, {x, box.MinY + 100});
    return GetLineFromTwoPoint({x, box.MinY}, {x, box.MaxY});
}

double StartX(const TLine& l) { return GetLineStartPoint(l).X; }

} // namespace

TCalculateModel::TCalculateModel(const TOLines& secOlines) : TManTangCalculate(secOlines) {}

void TCalculateModel::SetBigHorBeamLine(const TLine& l)
{
    FBigHorBeamLine = l;
    FBigHorBeamLine.tagD = kGivenLineTag;
}

void TCalculateModel::SetSmallHorBeamLine(const TLine& l)
{
    FSmallHorBeamLine = l;
    FSmallHorBeamLine.tagD = kGivenLineTag;
}

void TCalculateModel::SetVer157OlinesSet(const TOLinesSet& s)
{
    FVer157OlinesSet = s;
    for (TOLines* list : {&FEleVerOlines, &FSideEleVerOlines, &FGangGuanVerOlines, &FGangGuanZVerOlines, &FHorVerOlines,
                          &FWedgeEleVerOlines, &FEleBoundVerOlines})
        *list = TOLines{TLine()};
    for (qsizetype k = 1; k < s.size(); ++k) {
        const TOLines& o = s[k];
        if (o.size() < 2)
            continue;
        switch (int(std::trunc(GetLineValue(o[1], QStringLiteral("TZX="))))) {
        case 0: SetSmallHorBeamLine(o[1]); break;
        case 1: SetBigHorBeamLine(o[1]); break;
        case 2: AppendOnce(FEleVerOlines, o); break;
        case 3: AppendOnce(FSideEleVerOlines, o); break;
        case 4: AppendOnce(FGangGuanVerOlines, o); break;
        case 5: AppendOnce(FGangGuanZVerOlines, o); break;
        case 6: AppendOnce(FHorVerOlines, o); break;
        case 7: AppendOnce(FWedgeEleVerOlines, o); break;
        case 8: AppendOnce(FEleBoundVerOlines, o); break;
        default: break;
        }
    }
    SetBoundLines();
    FEleVerOlines = GetArrangedOlinesFromLeft(FEleVerOlines);
}

void TCalculateModel::SetBoundLines()
{
    if (EleOlines.size() > 1) {
        const TOlinesLimit box = GetOlinesLimit(EleOlines);
        const TLine left = MoveLineByOffset(VerticalEdge(box.MinX, box), kInward, 0);
        const TLine right = MoveLineByOffset(VerticalEdge(box.MaxX, box), -kInward, 0);
        SetLeftBoundLine(left);
        SetRightBoundline(right);
        SetWedgeLeftBoundLine(left);
        SetWedgeRightBoundline(right);
    }
    if (FEleBoundVerOlines.size() < 2)
        return;
    if (FEleBoundVerOlines.size() != 3)
        throw TarvolaError(QStringLiteral("主梁边界线数不为2，操作失败"));
    TOLines bounds = GetArrangedOlinesFromLeft(FEleBoundVerOlines);
    bounds[1] = MoveLineByOffset(bounds[1], kInward, 0);
    bounds[2] = MoveLineByOffset(bounds[2], -kInward, 0);
    SetLeftBoundLine(bounds[1]);
    SetRightBoundline(bounds[2]);
    FEleBoundVerOlines = bounds;
    SetEleBoundVerOlines(bounds);
}

namespace {
TOLinesSet OrderedFromLeft(const TOLinesSet& s)
{
    TOLinesSet r{TOLines()};
    QList<TOLines> objects;
    for (qsizetype k = 1; k < s.size(); ++k)
        if (s[k].size() > 1)
            objects.append(s[k]);
    std::stable_sort(objects.begin(), objects.end(), [](const TOLines& a, const TOLines& b) {
        return GetOlinesLimit(a).MinX < GetOlinesLimit(b).MinX;
    });
    r.append(objects);
    return r;
}
} // namespace

void TCalculateModel::SetSmallXgSecOlinesSet(const TOLinesSet& s)
{
    FSmallXgSecOlinesSet = OrderedFromLeft(s);
    if (CalculationModel() != 1 && CalculationModel() != 2)
        return;
    const double left = StartX(LeftBoundLine()), right = StartX(RightBoundline());
    TOLinesSet kept{TOLines()};
    for (qsizetype k = 1; k < FSmallXgSecOlinesSet.size(); ++k) {
        const TOlinesLimit box = GetOlinesLimit(FSmallXgSecOlinesSet[k]);
        if (box.MinX >= left && box.MaxX <= right)
            kept.append(FSmallXgSecOlinesSet[k]);
    }
    FSmallXgSecOlinesSet = kept;
}

void TCalculateModel::SetBigXgSecOlinesSet(const TOLinesSet& s) { FBigXgSecOlinesSet = OrderedFromLeft(s); }

void TCalculateModel::CheckSmallBeamInputs(const QString& prefix) const
{
    if (EleOlines.size() < 2)
        throw TarvolaError(prefix + QStringLiteral("没有主承重结构杆件有限元，操作失败"));
    if (FSmallXgSecOlinesSet.size() < 2)
        throw TarvolaError(prefix + QStringLiteral("无小横梁型钢截面对象，操作失败"));
    if (FSmallHorBeamLine.tagD == 0)
        throw TarvolaError(prefix + QStringLiteral("没有小横梁特征线，操作失败"));
    if (FEleVerOlines.size() < 2)
        throw TarvolaError(prefix + QStringLiteral("没有承重结构竖向特征线，操作失败"));
}

TOLines TCalculateModel::SmallBeamLoads() const
{
    TOLines loads = GetConcentratedVerLoadOlinesAccordingXgSecOLinesSet(EleOlines, FSmallXgSecOlinesSet);
    const double left = StartX(LeftBoundLine()), right = StartX(RightBoundline());
    TOLines kept{TLine()};
    for (qsizetype k = 1; k < loads.size(); ++k)
        if (StartX(loads[k]) >= left && StartX(loads[k]) <= right)
            kept.append(loads[k]);
    std::stable_sort(kept.begin() + 1, kept.end(),
                     [](const TLine& a, const TLine& b) { return StartX(a) < StartX(b); });
    return kept;
}

double TCalculateModel::TributaryLength(const TOLines& loads, int k) const
{
    const int n = int(loads.size()) - 1;
    const double left = StartX(LeftBoundLine()), right = StartX(RightBoundline());
    const double x = StartX(loads[k]);
    const double xp = k > 1 ? StartX(loads[k - 1]) : left;
    const double xn = k < n ? StartX(loads[k + 1]) : right;
    // The ends reach to the bound lines, the others half way to each neighbour.
    return (k > 1 ? (x - xp) / 2 : x - left) + (k < n ? (xn - x) / 2 : right - x);
}

TOLinesSet TCalculateModel::SmallBeamModelAt(const TLine& load, double zdmL, const TOLines& section)
{
    const TLine cut = GetVerticalLineOfPoint(GetLineStartPoint(load), 1000);
    TOLinesSet model;
    if (LGVerOlines.size() > 1)
        GetSmallHorBeamEleOlinesSetAtVerLine(cut, FSmallHorBeamLine, model, zdmL, FEleVerOlines, LGVerOlines);
    else
        GetSmallHorBeamEleOlinesSetAtVerLine(cut, FSmallHorBeamLine, model, zdmL, FEleVerOlines);
    // The carrier: the beam line with the section object's type, size and
    // number of pieces.
    TLine carrier = FSmallHorBeamLine;
    for (const char* key : {"xgLx=", "xgGg=", "nSec="})
        SetLineValue(carrier, QString::fromLatin1(key),
                     section.size() > 1 ? GetLineValue(section[1], QString::fromLatin1(key)) : 0);
    for (qsizetype k = 1; k < model.size(); ++k)
        if (model[k].size() > 1 && model[k][1].LineGroupUseType == kEleObjectKind)
            ApplySecDefinitionToEleOlines(model[k], carrier);
    return model;
}

TOLinesSet TCalculateModel::GetMaxSmallHorBeamCalculationModel(double, double)
{
    CheckSmallBeamInputs(QString());
    const TOLines loads = SmallBeamLoads();
    if (loads.size() < 2)
        throw TarvolaError(QStringLiteral("无小横梁型钢截面对象，操作失败"));
    const auto sectionOf = [this](const TLine& load) {
        const int n = load.tag1;
        return n >= 1 && n < FSmallXgSecOlinesSet.size() ? FSmallXgSecOlinesSet[n] : TOLines();
    };
    if (CalculationType() == 0) {
        int most = 1;
        for (int k = 2; k < loads.size(); ++k)
            if (GetLineValue(loads[k], QStringLiteral("p=")) > GetLineValue(loads[most], QStringLiteral("p=")))
                most = k;
        return SmallBeamModelAt(loads[most], TributaryLength(loads, most), sectionOf(loads[most]));
    }
    TOLinesSet all{TOLines()};
    for (int k = 1; k < loads.size(); ++k) {
        TOLinesSet m = SmallBeamModelAt(loads[k], TributaryLength(loads, k), sectionOf(loads[k]));
        MoveOlinesSetByOffset(m, 0, kModelStep * k);
        all.append(m.mid(1));
    }
    return all;
}

namespace {

// Element object, one load object (the first line of every joint-load
// object) and one support object (the first line of every support object).
TOLinesSet Regrouped(const TOLinesSet& model)
{
    TOLines ele, loads{TLine()}, supports{TLine()};
    for (qsizetype k = 1; k < model.size(); ++k) {
        if (model[k].size() < 2)
            continue;
        const int kind = model[k][1].LineGroupUseType;
        if (kind == kEleObjectKind && ele.size() < 2)
            ele = model[k];
        else if (kind == kJointLoadKind)
            loads.append(model[k][1]);
        else if (kind == kSupportKind)
            supports.append(model[k][1]);
    }
    return {TOLines(), ele, loads, supports};
}

TLine SectionDefinition(const TOLines& section)
{
    TLine d;
    for (const char* key : {"xgLx=", "xgGg=", "nSec="})
        SetLineValue(d, QString::fromLatin1(key),
                     section.size() > 1 ? GetLineValue(section[1], QString::fromLatin1(key)) : 0);
    return d;
}

// The lines as joint loads of "p=" p.
TOLines NominalLoads(const TOLines& lines, double p)
{
    TOLines loads{TLine()};
    for (qsizetype k = 1; k < lines.size(); ++k) {
        TLine l = lines[k];
        l.LineGroupUseType = kJointLoadKind;
        SetLineValue(l, QStringLiteral("p="), p);
        loads.append(l);
    }
    return loads;
}

double KeyOr(const TLine& l, const char* key, double fallback)
{
    const double v = GetLineValue(l, QString::fromLatin1(key));
    return v != 0 ? v : fallback;
}

} // namespace

TOlinesSetSet TCalculateModel::GetMidasEleOlinesSetForAllSmallHorBeamEleOlines(int)
{
    CheckSmallBeamInputs(QStringLiteral("模式中"));
    const TOLines loads = SmallBeamLoads();
    TOlinesSetSet result{TOLinesSet()};
    for (int k = 1; k < loads.size(); ++k) {
        const int n = loads[k].tag1;
        const TOLines section = n >= 1 && n < FSmallXgSecOlinesSet.size() ? FSmallXgSecOlinesSet[n] : TOLines();
        const TOLinesSet m = SmallBeamModelAt(loads[k], TributaryLength(loads, k), section);
        result.append(LGVerOlines.size() > 1 ? Regrouped(m) : m);
    }
    return result;
}

TOlinesSetSet TCalculateModel::GetMidasEleOlinesSetForAllBigHorEleOlines()
{
    if (FGangGuanVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有横向钢管立柱特征线，操作失败"));
    if (FGangGuanZVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有纵向钢管立柱特征线，操作失败"));
    if (FBigXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有大横梁型钢截面，操作失败"));
    if (FBigXgSecOlinesSet.size() != FGangGuanZVerOlines.size())
        throw TarvolaError(QStringLiteral("模式中大横梁型钢截面数与纵向钢管立柱特征线数不等，操作失败"));
    const TOLines loads = NominalLoads(FEleVerOlines, 10);
    const TOLinesSet beam = Regrouped(SplitBeamLineByMaxLen(FBigHorBeamLine, loads, FGangGuanVerOlines, 2, false));
    TOLines ele = beam[1];
    if (ele.size() < 2)
        throw TarvolaError(QStringLiteral("大横梁计算模型中没有单元，操作失败"));
    SetLineValue(ele[1], QStringLiteral("NeCount="), double(ele.size() - 1));
    TOlinesSetSet result{TOLinesSet()};
    for (qsizetype i = 1; i < FGangGuanZVerOlines.size(); ++i) {
        const TLine& column = FGangGuanZVerOlines[i];
        // Each line of columns has its own tube.
        const TOLines tube =
            CreateSteelTubeSecOlines(KeyOr(column, "Dt=", 10) / 1000, KeyOr(column, "DD=", 630) / 1000);
        const double c = GetLineLength(column);
        TOLines columns{TLine()};
        for (qsizetype s = 1; s < beam[3].size(); ++s) {
            const TLine& sup = beam[3][s];
            const TUserDefPoint top = sup.Points[0].Y >= sup.Points[1].Y ? sup.ExtractPoint(0) : sup.ExtractPoint(1);
            TLine col = ele[1];
            col.lineStr.clear();
            col.pageName.clear();
            col.SetPoint(0, top);
            col.SetPoint(1, {top.X, top.Y - c});
            columns.append(col);
        }
        SetSecPropertyToEleOlines(tube, columns);
        // The columns are steel tubes: a bar without a modulus is one the
        // solver cannot compute with.
        for (qsizetype k = 1; k < columns.size(); ++k)
            SetLineValue(columns[k], QStringLiteral("em="), 206000000);
        TOLines beamEle = ele;
        ApplySecDefinitionToEleOlines(beamEle, SectionDefinition(FBigXgSecOlinesSet[i]));
        TOLines joined = beamEle;
        joined.append(columns.mid(1));
        joined = SortAndNumberEleOlines(joined, false);
        SetLineValue(joined[1], QStringLiteral("NeCount="), double(ele.size() - 1));
        result.append(TOLinesSet{TOLines(), joined, beam[2], beam[3]});
    }
    return result;
}

QStringList TCalculateModel::ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang()
{
    const TOlinesSetSet small = GetMidasEleOlinesSetForAllSmallHorBeamEleOlines(0);
    const TOlinesSetSet big = GetMidasEleOlinesSetForAllBigHorEleOlines();
    const auto need = [](bool ok, const char* message) {
        if (!ok)
            throw TarvolaError(QString::fromUtf8(message));
    };
    need(EleOlines.size() > 1, "没有主承重结构杆件有限元，不符合梁柱式结构计算模式的条件");
    need(FEleVerOlines.size() > 1, "无主承重结构竖向特征线，不符合梁柱式结构计算模式的条件");
    need(FSmallHorBeamLine.tagD != 0, "无小横梁特征线，不符合梁柱式结构计算模式的条件");
    need(FBigHorBeamLine.tagD != 0, "无大横梁特征线，不符合梁柱式结构计算模式的条件");
    need(FSmallXgSecOlinesSet.size() > 1, "无小横梁型钢截面对象，不符合梁柱式结构计算模式的条件");
    need(FBigXgSecOlinesSet.size() > 1, "无大横梁型钢截面对象，不符合梁柱式结构计算模式的条件");
    need(FGangGuanVerOlines.size() > 1, "无钢管横向特征线，不符合梁柱式结构计算模式的条件");
    need(FGangGuanZVerOlines.size() > 1, "无钢管纵向特征线，不符合梁柱式结构计算模式的条件");
    need(FGangGuanZVerOlines.size() == FBigXgSecOlinesSet.size(),
         "钢管纵向特征线数不等于大横梁截面，不符合梁柱式结构计算模式的条件");
    need(small.size() > 1, "无小横梁计算模型和计算结果，不符合梁柱式结构计算模式的条件");
    need(big.size() > 1, "无大横梁计算模型和计算结果，不符合梁柱式结构计算模式的条件");
    return RunMidasWriter(small, big);
}

QStringList TCalculateModel::RunMidasWriter(const TOlinesSetSet& small, const TOlinesSetSet& big,
                                            const TOlinesSetSet& wedges) const
{
    TMidasCommandFlow3D writer;
    writer.FMainEleOlines = EleOlines;
    writer.FMainEleVerOlines = FEleVerOlines;
    writer.FWedgeEleOlines = WedgeEleOlines;
    writer.FWedgeEleVerOlines = FWedgeEleVerOlines;
    writer.FSmallXgSecOlinesSet = FSmallXgSecOlinesSet;
    writer.FBigXgSecOlinesSet = FBigXgSecOlinesSet;
    writer.FSmallHorBeamOlinesSetSet = small;
    writer.FBigHorBeamOlinesSetSet = big;
    writer.FCalculationModel = CalculationModel();
    if (wedges.size() > 1) {
        writer.FWedgeEleOlinesSetSet = wedges;
        return writer.ExtractMidasCommandFlowDataFor3DStructureWhenWedgeEleOlinesExist();
    }
    return writer.ExtractMidasCommandFlowDataFor3DStructure();
}

namespace {

double LargestP(const TOLines& lines)
{
    double m = 0;
    for (qsizetype k = 1; k < lines.size(); ++k)
        m = std::max(m, GetLineValue(lines[k], QStringLiteral("p=")));
    return m;
}

// A reaction line points the way its force acts on the structure: up from
// below the joint, or down where the support holds the structure down.
bool PointsUp(const TLine& l) { return l.Points[1].Y > l.Points[0].Y; }

// The resultant of reaction lines, upward positive.
double SumP(const TOLines& lines)
{
    double s = 0;
    for (qsizetype k = 1; k < lines.size(); ++k)
        s += GetLineValue(lines[k], QStringLiteral("p=")) * (PointsUp(lines[k]) ? 1 : -1);
    return s;
}

// The reaction of a carried member pressed onto its carrier at `at`: a
// member held up presses down, one held down pulls up.
TLine LoadFromReaction(const TLine& reaction, const TUserDefPoint& at, double height, double factor)
{
    const double h = PointsUp(reaction) ? height : -height;
    TLine l = GetLineFromTwoPoint({at.X, at.Y + h}, at);
    l.LineGroupUseType = kJointLoadKind;
    SetLineValue(l, QStringLiteral("p="), GetLineValue(reaction, QStringLiteral("p=")) * factor);
    return l;
}

TOLines Scaled(TOLines lines, double factor)
{
    for (qsizetype k = 1; k < lines.size(); ++k)
        SetLineValue(lines[k], QStringLiteral("p="), GetLineValue(lines[k], QStringLiteral("p=")) * factor);
    return lines;
}

void Stack(TOLinesSet& all, TOLinesSet m, int k)
{
    MoveOlinesSetByOffset(m, 0, kModelStep * k);
    all.append(m.mid(1));
}

} // namespace

TOLinesSet TCalculateModel::Placed(const TOLinesSet& s) const { return PlaceOlinesSetOnNearestRectangle(s, 1, JianJu); }

TOLines TCalculateModel::MainStructureLoads(double qSh, double supSh)
{
    CheckSmallBeamInputs(QString());
    if (FBigXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有大横梁型钢截面，操作失败"));
    TOLines loads = SmallBeamLoads();
    const TOLinesSet small = CalculateFrameModel(GetMaxSmallHorBeamCalculationModel(qSh, supSh));
    SmallHorBeamVerROLines = GetVerticalReactionOlines(small, 0.1);
    if (SumP(SmallHorBeamVerROLines) <= 0)
        throw TarvolaError(QStringLiteral("小横梁计算模型无支座反力，操作失败"));
    for (qsizetype k = 1; k < loads.size(); ++k)
        loads[k] = ExtendLineAtStart(loads[k], 1.5);
    return loads;
}

TOLinesSet TCalculateModel::MainStructureModel(const TOLines& loads, double factor)
{
    const TOlinesLimit box = GetOlinesLimit(EleOlines);
    const TLine beam = GetLineFromTwoPoint({box.MinX, box.MinY}, {box.MaxX, box.MinY});
    const TOLinesSet model = CreateBeamModelOfSupportAndLoadLines(Scaled(loads, factor),
                                                                  GetOlinesSetVerMiddleLines(FBigXgSecOlinesSet), beam);
    return model;
}

TOLinesSet TCalculateModel::GetMaxEleOlinesCalculationModel(double qSh, double supSh)
{
    const TOLines loads = MainStructureLoads(qSh, supSh);
    const TOLinesSet model = MainStructureModel(loads, LargestP(SmallHorBeamVerROLines) / SumP(SmallHorBeamVerROLines));
    EleOlines = model[1];
    return Placed(model);
}

TOLinesSet TCalculateModel::GetAllEleOlinesCalculationModel(double qSh, double supSh)
{
    const TOLines loads = MainStructureLoads(qSh, supSh);
    const double R = SumP(SmallHorBeamVerROLines);
    TOLinesSet all{TOLines()};
    for (qsizetype k = 1; k < SmallHorBeamVerROLines.size(); ++k) {
        const TOLinesSet m =
            MainStructureModel(loads, GetLineValue(SmallHorBeamVerROLines[k], QStringLiteral("p=")) / R);
        if (k == 1)
            EleOlines = m[1];
        Stack(all, m, int(k));
    }
    return Placed(all);
}

TOLinesSet TCalculateModel::BigBeamModel(double factor) const
{
    // The small cross beam's reactions turned into downward loads on the big one.
    const double y = GetLineStartPoint(FBigHorBeamLine).Y;
    TOLines loads{TLine()};
    for (qsizetype k = 1; k < SmallHorBeamVerROLines.size(); ++k)
        loads.append(LoadFromReaction(SmallHorBeamVerROLines[k], {StartX(SmallHorBeamVerROLines[k]), y}, 0.8, 1));
    // Built without the beam builder's ordering, which turns every line upwards.
    TLine beam = FBigHorBeamLine;
    SetLineValue(beam, QStringLiteral("MAXLEN="), 0.3);
    TOLines supports = FGangGuanVerOlines;
    return CreateBeamModelOfSupportAndLoadLines(Scaled(loads, factor), GetArrangedOlinesFromLeft(supports), beam);
}

TOLinesSet TCalculateModel::GetMaxBigHorBeamCalculationModel(double qSh, double supSh)
{
    if (FBigHorBeamLine.tagD == 0)
        throw TarvolaError(QStringLiteral("模式中没有大横梁特征线，操作失败"));
    if (FGangGuanVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有横向钢管立柱特征线，操作失败"));
    const TOLinesSet main = CalculateFrameModel(GetMaxEleOlinesCalculationModel(qSh, supSh));
    const double a = LargestP(GetVerticalReactionOlines(main, 0.1)), b = LargestP(SmallHorBeamVerROLines);
    return Placed(BigBeamModel(a / b));
}

TOLinesSet TCalculateModel::GetAllBigHorBeamCalculationModel(double qSh, double supSh)
{
    if (FBigHorBeamLine.tagD == 0)
        throw TarvolaError(QStringLiteral("模式中没有大横梁特征线，操作失败"));
    if (FGangGuanVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有横向钢管立柱特征线，操作失败"));
    const TOLinesSet main = CalculateFrameModel(GetMaxEleOlinesCalculationModel(qSh, supSh));
    const TOLines reactions = GetVerticalReactionOlines(main, 0.1);
    const double b = LargestP(SmallHorBeamVerROLines);
    TOLinesSet all{TOLines()};
    for (qsizetype k = 1; k < reactions.size(); ++k)
        Stack(all, BigBeamModel(GetLineValue(reactions[k], QStringLiteral("p=")) / b), int(k));
    return Placed(all);
}

QStringList TCalculateModel::ExtractMidasEleOlinesSetForTriangleBraket()
{
    const TOlinesSetSet small = GetMidasEleOlinesSetForAllSmallHorBeamEleOlines(0);
    const auto need = [](bool ok, const char* message) {
        if (!ok)
            throw TarvolaError(QString::fromUtf8(message));
    };
    need(EleOlines.size() > 1, "没有主承重结构杆件有限元，不符合三角托架计算模式的条件");
    need(FEleVerOlines.size() > 1, "没有主承重结构横向布置的特征线，不符合三角托架计算模式的条件");
    need(FSmallHorBeamLine.tagD != 0 && GetLineLength(FSmallHorBeamLine) > 0,
         "没有小横梁特征线，不符合三角托架计算模式的条件");
    need(FSmallXgSecOlinesSet.size() > 1, "没有小横梁型钢截面对象，不符合三角托架计算模式的条件");
    // The big sections mark where the main structure rests on the brackets.
    need(FBigXgSecOlinesSet.size() > 1, "没有大横梁型钢截面对象，不符合三角托架计算模式的条件");
    if (CalculationModel() == 3) {
        need(WedgeEleOlines.size() > 1, "没有楔形杆件有限元对象，不符合三角托架计算模式的条件");
        need(FWedgeEleVerOlines.size() > 1, "没有楔形杆件有限元横向特征线对象，不符合三角托架计算模式的条件");
    }
    return RunMidasWriter(small, TOlinesSetSet{TOLinesSet()});
}

namespace {

void AppendObjects(TOLinesSet& to, const TOLinesSet& from)
{
    for (qsizetype k = 1; k < from.size(); ++k)
        if (from[k].size() > 1)
            to.append(from[k]);
}

double LargestReaction(const TOLinesSet& model)
{
    return LargestP(GetVerticalReactionOlines(CalculateFrameModel(model), 0.1));
}

// Element lines split where the given points lie on them (ends stay).
TOLines SplitAtPoints(const TOLines& ele, const QList<TUserDefPoint>& points)
{
    TOLinesSet markers{TOLines()};
    for (const TUserDefPoint& p : points)
        markers.append(TOLines{TLine(), GetLineFromTwoPoint(p, {p.X, p.Y - 0.4})});
    return SplitEleOlinesAtSupports(markers, ele);
}

// The highest point where the vertical at x meets the element lines.
bool TopPointAt(const TOLines& ele, double x, TUserDefPoint& p)
{
    const TOlinesLimit box = GetOlinesLimit(ele);
    TPointsSet pts;
    GetLineOlinesCrossPoints(GetLineFromTwoPoint({x, box.MinY - 1000}, {x, box.MaxY + 1000}), ele, pts);
    if (pts.size() < 2)
        return false;
    p = pts[1];
    for (qsizetype k = 2; k < pts.size(); ++k)
        if (pts[k].Y > p.Y)
            p = pts[k];
    return true;
}

} // namespace

TOLinesSet TCalculateModel::GetCalculateModelOfAllZDMSection(double, double)
{
    if (EleOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有主承重结构杆件有限元，操作失败"));
    if (FBigXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有大横梁型钢截面，操作失败"));
    // Split at the supports before the element loads are laid on, so every
    // load stays on the element it was made for.
    const TOLinesSet supports =
        CreateSupportsAtIndicatorLines(EleOlines, GetOlinesSetVerMiddleLines(FBigXgSecOlinesSet));
    const TOLines split = SplitEleOlinesAtSupports(supports, EleOlines);
    const TOLines diagram = GetLineLoadOLinesOnEleOlinesUnderZdmOlines(split, 0.8, 1);
    TOLines ele;
    const TOLinesSet loads = GetElementLoadOlinesSetUnderLineLoadOlines(diagram, split, ele, 0.8);
    EleOlines = ele;
    TOLinesSet model{TOLines(), ele};
    AppendObjects(model, supports);
    AppendObjects(model, loads);
    MoveOlinesSetByOffset(model, 0, 30);
    return model;
}

QList<TOLines> TCalculateModel::WedgeSpanRegions(double qSh) const
{
    // Each wedge row carries the girder's strip between neighbouring code-7
    // lines of the cross section, along the girder between the bound lines.
    TOLines lines = FWedgeEleVerOlines;
    const TOLines ver = GetArrangedOlinesFromLeft(lines);
    QList<TOLines> regions;
    for (qsizetype k = 1; k + 1 < ver.size(); ++k)
        regions.append(GetLineLoadOLinesOfZdmOlinesBetweenTwoVerticalLine(
            ExtendLine(ver[k], 1000, 1000), ExtendLine(ver[k + 1], 1000, 1000), qSh, 0.2, false));
    return regions;
}

TOLinesSet TCalculateModel::WedgeSupports(TOLines& wedge) const
{
    if (FSmallXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("没有小横梁型钢截面，操作失败"));
    const TOLinesSet supports =
        CreateSupportsAtIndicatorLines(WedgeEleOlines, GetOlinesSetVerMiddleLines(FSmallXgSecOlinesSet));
    wedge = SplitEleOlinesAtSupports(supports, WedgeEleOlines);
    return supports;
}

TOLinesSet TCalculateModel::WedgeModel(const TOLines& region, const TOLinesSet& supports, const TOLines& wedge,
                                       double qSh) const
{
    TOLines ele;
    const TOLinesSet loads = GetElementLoadOlinesSetUnderLineLoadOlines(region, wedge, ele, qSh);
    TOLinesSet model{TOLines(), ele};
    AppendObjects(model, supports);
    AppendObjects(model, loads);
    return model;
}

TOLinesSet TCalculateModel::GetMaxWedgeEleOlinesCalculationModel(double qSh, double)
{
    if (WedgeEleOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有楔形杆件有限元，操作失败"));
    const QList<TOLines> regions = WedgeSpanRegions(0.6);
    if (regions.isEmpty())
        throw TarvolaError(QStringLiteral("楔形支架的横向布置特征线少于2条，操作失败"));
    qsizetype heaviest = 0;
    for (qsizetype k = 1; k < regions.size(); ++k)
        if (GetLoadValueOfRegion(regions[k]) > GetLoadValueOfRegion(regions[heaviest]))
            heaviest = k;
    TOLines wedge;
    const TOLinesSet supports = WedgeSupports(wedge);
    return Placed(WedgeModel(regions[heaviest], supports, wedge, qSh));
}

TOlinesSetSet TCalculateModel::GetAllWedgeEleOlinesCalculationModel(double qSh, double)
{
    if (WedgeEleOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有楔形杆件有限元，操作失败"));
    TOLines wedge;
    const TOLinesSet supports = WedgeSupports(wedge);
    const QList<TOLines> regions = WedgeSpanRegions(0.6);
    TOlinesSetSet result{TOLinesSet()};
    TOLinesSet shown{TOLines()};
    for (qsizetype d = 0; d < regions.size(); ++d) {
        const TOLinesSet m = WedgeModel(regions[d], supports, wedge, qSh);
        result.append(m);
        TOLinesSet s = ShowMode == 2 ? TOLinesSet{TOLines(), regions[d]} : m;
        MoveOlinesSetByOffset(s, 0, kModelStep * double(d + 1));
        AppendObjects(shown, s);
    }
    if (ShowMode == 1 && shown.size() > 1)
        AddOlinesSetToMylines(Placed(shown));
    else if (ShowMode == 2 && shown.size() > 1)
        AddOlinesSetToMylines(shown);
    return result;
}

TOLinesSet TCalculateModel::GetMaxSmallHorBeamCalculationModelWhenWedgeEleOlinesExist(double qSh, double supSh)
{
    // The girder's compound loads stand on the wedge lines; the most loaded
    // position only. Both settings are put back afterwards.
    const TOLines lg = LGVerOlines;
    const int type = CalculationType();
    LGVerOlines = FWedgeEleVerOlines;
    SetCalculationType(0);
    TOLinesSet small;
    try {
        small = GetMaxSmallHorBeamCalculationModel(qSh, supSh);
    } catch (...) {
        LGVerOlines = lg;
        SetCalculationType(type);
        throw;
    }
    LGVerOlines = lg;
    SetCalculationType(type);
    TOLines ele;
    TOLinesSet loads{TOLines()}, supports{TOLines()};
    double a = 0;
    for (qsizetype k = 1; k < small.size(); ++k) {
        const TOLines& o = small[k];
        if (o.size() < 2)
            continue;
        const int kind = o[1].LineGroupUseType;
        if (kind == kEleObjectKind && ele.size() < 2)
            ele = o;
        else if (kind == kJointLoadKind) {
            a = std::max(a, LargestP(o));
            for (qsizetype i = 1; i < o.size(); ++i)
                loads.append(TOLines{TLine(), o[i]});
        } else if (kind == kSupportKind)
            supports.append(o);
    }
    const double b = LargestReaction(GetMaxWedgeEleOlinesCalculationModel(0.6, 0.4));
    if (a <= 0)
        throw TarvolaError(QStringLiteral("小横梁计算模型无荷载，操作失败"));
    for (qsizetype k = 1; k < loads.size(); ++k)
        loads[k] = Scaled(loads[k], b / a);
    TOLinesSet model{TOLines(), ele};
    AppendObjects(model, loads);
    AppendObjects(model, supports);
    return Placed(model);
}

TOLinesSet TCalculateModel::TriangleBracket(double, double)
{
    if (EleOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有主承重结构杆件有限元，操作失败"));
    // The bracket rests where the big sections mark it, as the main structure
    // of the bracket mode does: without them it would stand on nothing.
    if (FBigXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有大横梁型钢截面，操作失败"));
    const double a = LargestReaction(GetMaxSmallHorBeamCalculationModelWhenWedgeEleOlinesExist(1.2, 0.5));
    const TOLines wedgeReactions =
        GetVerticalReactionOlines(CalculateFrameModel(GetMaxWedgeEleOlinesCalculationModel(1.2, 0.5)), 0.1);
    const double b = LargestP(wedgeReactions);
    if (b <= 0)
        throw TarvolaError(QStringLiteral("楔形结构计算模型无支座反力，操作失败"));
    // Each wedge reaction presses down on the bracket where its vertical
    // meets the bracket's top.
    TOLinesSet loads{TOLines()};
    QList<TUserDefPoint> points;
    for (qsizetype k = 1; k < wedgeReactions.size(); ++k) {
        TUserDefPoint top;
        if (!TopPointAt(EleOlines, StartX(wedgeReactions[k]), top))
            continue;
        loads.append(TOLines{TLine(), LoadFromReaction(wedgeReactions[k], top, 1.2, a / b)});
        points.append(top);
    }
    TOLines ele = SplitAtPoints(EleOlines, points);
    const TOLinesSet supports = CreateSupportsAtIndicatorLines(ele, GetOlinesSetVerMiddleLines(FBigXgSecOlinesSet));
    ele = SplitEleOlinesAtSupports(supports, ele);
    EleOlines = ele;
    TOLinesSet model{TOLines(), ele};
    AppendObjects(model, loads);
    AppendObjects(model, supports);
    return Placed(model);
}

TOLinesSet TCalculateModel::GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExist(double qSh, double supSh)
{
    return TriangleBracket(qSh, supSh);
}

TOLinesSet TCalculateModel::GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExistForModel4(double qSh,
                                                                                                  double supSh)
{
    return TriangleBracket(qSh, supSh);
}

TOlinesSetSet TCalculateModel::GetMidasEleOlinesSetForAllSmallHorBeamEleOlinesWhenWddgeEleOlinesExist()
{
    TOlinesSetSet result{TOLinesSet()};
    if (FWedgeEleVerOlines.size() < 2)
        return result;
    CheckSmallBeamInputs(QStringLiteral("模式中"));
    const double left = StartX(WedgeLeftBoundLine()), right = StartX(WedgeRightBoundline());
    const TOLines all = GetConcentratedVerLoadOlinesAccordingXgSecOLinesSet(EleOlines, FSmallXgSecOlinesSet);
    QList<TLine> loads;
    for (qsizetype k = 1; k < all.size(); ++k)
        if (StartX(all[k]) >= left && StartX(all[k]) <= right)
            loads.append(all[k]);
    std::stable_sort(loads.begin(), loads.end(), [](const TLine& a, const TLine& b) { return StartX(a) < StartX(b); });
    const TOLines upper = NominalLoads(FWedgeEleVerOlines, 0);
    const TOLines lg = LGVerOlines;
    LGVerOlines = upper;
    try {
        for (qsizetype k = 0; k < loads.size(); ++k) {
            const double x = StartX(loads[k]);
            const double xp = k > 0 ? StartX(loads[k - 1]) : left;
            const double xn = k + 1 < loads.size() ? StartX(loads[k + 1]) : right;
            const int n = loads[k].tag1;
            TOLines section = n >= 1 && n < FSmallXgSecOlinesSet.size() ? FSmallXgSecOlinesSet[n] : TOLines();
            // The section's own number of pieces counts here too.
            result.append(Regrouped(SmallBeamModelAt(loads[k], (x - xp) / 2 + (xn - x) / 2, section)));
        }
    } catch (...) {
        LGVerOlines = lg;
        throw;
    }
    LGVerOlines = lg;
    return result;
}

TOlinesSetSet TCalculateModel::GetMidasEleOlinesSetForAllBigHorEleOlinesWhenSecondMainStrctureExist()
{
    const TOLines loads = NominalLoads(FWedgeEleVerOlines, 10);
    const TOLinesSet beam = Regrouped(SplitBeamLineByMaxLen(FSmallHorBeamLine, loads, FEleVerOlines, 2, false));
    TOlinesSetSet result{TOLinesSet()};
    for (qsizetype i = 1; i < FBigXgSecOlinesSet.size(); ++i)
        result.append(beam);
    return result;
}

void TCalculateModel::ModifiyMidasEleOlinesSet(TOLinesSet& eleMidasOlinesSet)
{
    TOLines ele{TLine()};
    TOLinesSet rest{TOLines()};
    for (qsizetype k = 1; k < eleMidasOlinesSet.size(); ++k) {
        const TOLines& o = eleMidasOlinesSet[k];
        if (o.size() > 1 && o[1].LineGroupUseType == kEleObjectKind)
            ele.append(o.mid(1));
        else
            rest.append(o);
    }
    QList<TUserDefPoint3D> joints;
    const auto jointOf = [&joints](const TUserDefPoint3D& p) {
        for (qsizetype i = 0; i < joints.size(); ++i)
            if (IsSamePoint3D(joints[i], p))
                return int(i + 1);
        joints.append(p);
        return int(joints.size());
    };
    for (qsizetype k = 1; k < ele.size(); ++k) {
        TUserDefPoint3D a, b;
        GetLine3DEndPoints(ele[k], a, b);
        ele[k].LineGroupTag = int(k);
        ele[k].tag1 = jointOf(a);
        ele[k].tag2 = jointOf(b);
    }
    TOLinesSet result{TOLines()};
    if (ele.size() > 1)
        result.append(ele);
    result.append(rest.mid(1));
    eleMidasOlinesSet = result;
}

bool TCalculateModel::WedgeSets(TOlinesSetSet& small, TOlinesSetSet& wedges)
{
    small = GetMidasEleOlinesSetForAllSmallHorBeamEleOlinesWhenWddgeEleOlinesExist();
    wedges = GetAllWedgeEleOlinesCalculationModel(0.6, 0.4);
    if (ShowMode != 0)
        return false;
    const auto need = [](bool ok, const char* message) {
        if (!ok)
            throw TarvolaError(QString::fromUtf8(message));
    };
    need(EleOlines.size() > 1, "没有主承重结构杆件有限元，操作失败");
    need(FEleVerOlines.size() > 1, "没有主承重结构杆件有限元横向布置竖向特征线，操作失败");
    need(WedgeEleOlines.size() > 1, "没有楔形结构，操作失败");
    need(FSmallHorBeamLine.tagD != 0, "没有小横梁特征线，操作失败");
    need(FSmallXgSecOlinesSet.size() > 1, "没有小横梁横向型钢截面，操作失败");
    need(small.size() > 1, "没有小横梁特计算结果，操作失败");
    need(wedges.size() > 1, "没有楔形结构计算结果，操作失败");
    return true;
}

QStringList TCalculateModel::ExtractMidasEleOlinesSetForComplicatedStructure()
{
    TOlinesSetSet small, wedges;
    if (!WedgeSets(small, wedges))
        return {};
    // The bracket rests where the big sections mark it.
    if (FBigXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("模式中没有大横梁型钢截面，操作失败"));
    return RunMidasWriter(small, TOlinesSetSet{TOLinesSet()}, wedges);
}

QStringList TCalculateModel::ExtractMidasEleOlinesSetForGangGuanBeiLeiAndWedgeEleOlines()
{
    ShowMode = 0;
    TOlinesSetSet small, wedges;
    WedgeSets(small, wedges);
    const TOlinesSetSet big = GetMidasEleOlinesSetForAllBigHorEleOlines();
    const auto need = [](bool ok, const char* message) {
        if (!ok)
            throw TarvolaError(QString::fromUtf8(message));
    };
    need(big.size() > 1, "无大横梁计算模型和计算结果，不符合梁柱式结构计算模式的条件");
    if (CalculationModel() == 4) {
        need(FBigXgSecOlinesSet.size() > 1, "无大横梁型钢截面对象，不符合梁柱式结构计算模式的条件");
        need(FGangGuanVerOlines.size() > 1, "无钢管横向特征线，不符合梁柱式结构计算模式的条件");
        need(FGangGuanZVerOlines.size() > 1, "无钢管纵向特征线，不符合梁柱式结构计算模式的条件");
        need(FGangGuanZVerOlines.size() == FBigXgSecOlinesSet.size(),
             "钢管纵向特征线数不等于大横梁截面，不符合梁柱式结构计算模式的条件");
    }
    return RunMidasWriter(small, big, wedges);
}
