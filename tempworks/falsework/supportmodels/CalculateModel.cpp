#include "falsework/supportmodels/CalculateModel.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/EleSecProperty.h"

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

void TCalculateModel::CheckSmallBeamInputs() const
{
    if (EleOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有主承重结构杆件有限元，操作失败"));
    if (FSmallXgSecOlinesSet.size() < 2)
        throw TarvolaError(QStringLiteral("无小横梁型钢截面对象，操作失败"));
    if (FSmallHorBeamLine.tagD == 0)
        throw TarvolaError(QStringLiteral("没有小横梁特征线，操作失败"));
    if (FEleVerOlines.size() < 2)
        throw TarvolaError(QStringLiteral("没有承重结构竖向特征线，操作失败"));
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
    CheckSmallBeamInputs();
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
