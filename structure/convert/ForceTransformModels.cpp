#include "ForceTransformModels.h"

#include "ConvertMessages.h"
#include "ConvertPage.h"

#include "edit/OlinesEdit.h"
#include "loads/ConcreteSidePressure.h"
#include "builders/BeamBuilders.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kRed = 255;
constexpr TColor kBlue = 16711680;

void Set(TLine& l, const char* key, double value) { SetLineValue(l, QString::fromLatin1(key), value); }

bool IsHorizontal(const TLine& l) { return std::fabs(l.Points[0].Y - l.Points[1].Y) <= 1e-6; }
bool IsVertical(const TLine& l) { return std::fabs(l.Points[0].X - l.Points[1].X) <= 1e-6; }

TLine Shifted(const TLine& l, double dy)
{
    TLine s = l;
    s.Points[0].Y += dy;
    s.Points[1].Y += dy;
    if (s.IsArc())
        s.po.Y += dy;
    return s;
}

} // namespace

bool ConvertToIndicatorLine(const TOLines& merged, TIndicatorLine type)
{
    const TPageStoreRollback keepPage;
    if (merged.size() != 2) {
        throw ConvertRefusalOkCancel(QStringLiteral("要转化的对象只能是一根直线段，操作失败！"));
    }
    TLine l = merged[1];
    l.LineGroupUseType = kSpaceLinkKind;
    l.LineColor = kRed;
    switch (type) {
    case TIndicatorLine::Member:
        Set(l, "NUM=", 1);
        Set(l, "PAGE=", 1);
        Set(l, "GT=", 0);
        break;
    case TIndicatorLine::BasePlane:
        Set(l, "NUM=", 1);
        Set(l, "PAGE=", 5);
        Set(l, "GT=", 7);
        break;
    case TIndicatorLine::Restraint:
        Set(l, "PAGE=", 2);
        Set(l, "COORD=", 0);
        Set(l, "GT=", 4);
        break;
    case TIndicatorLine::Incline:
        Set(l, "PAGE=", 3);
        Set(l, "GT=", 8);
        SetLineAngleBracketText(l, QStringLiteral("P1"));
        break;
    }
    DeleteMylinesOlinesOfLine(merged[1]);
    AppendLineAsOlinesToMylines(l);
    return true;
}

TOLines CreateNodeConstraintSymbol(const TUserDefPoint& n)
{
    // Vertices clockwise from the top: the circle's six arcs run backwards
    // and the whole is turned a quarter turn.
    TUserDefPoint v[6];
    for (int k = 0; k < 6; ++k) {
        const double a = std::numbers::pi / 2 - k * std::numbers::pi / 3;
        v[k] = {n.X + std::cos(a), n.Y + std::sin(a)};
    }
    TOLines o{TLine{}};
    for (int k = 0; k < 6; ++k)
        o.append(GetLineFromTwoPoint(v[k], v[(k + 1) % 6]));
    for (int k = 0; k < 6; ++k)
        o.append(GetLineFromTwoPoint(v[k], n));
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kSpaceNodeKind;
        o[i].LineColor = kRed;
    }
    return o;
}

bool ConvertToNodeConstraint(const TOLines& merged)
{
    const TPageStoreRollback keepPage;
    if (merged.size() < 2)
        return false;
    const TUserDefPoint p = merged[1].ExtractPoint(0);
    TOLinesSet segments, piers;
    ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), segments);
    ExtractOlinesSetByUseTypeFromActivePage(kPierSegmentKind, QString(), piers);
    AppendOlinesSetToSet(piers, segments);
    TUserDefPoint n = p;
    if (segments.size() > 1) {
        TOLines nearest;
        GetNearestOlinesOfPoint(p, segments, nearest);
        if (nearest.size() > 1)
            n = GetOlinesNearestEndPoint(nearest, p);
    }
    TOLines symbol = CreateNodeConstraintSymbol(n);
    for (const char* key : {"d1=", "d2=", "d3=", "d4=", "d5=", "d6="})
        Set(symbol[1], key, 1);
    AppendOlinesToMylines(symbol);
    DeleteMylinesOlinesOfLine(merged[1]);
    return true;
}

bool ConvertToNodeLoad(const TOLinesSet& selected, const TOLines& merged)
{
    if (merged.size() < 2)
        return false;
    TOLines o = merged;
    ClearLineStrAndTags(o[1]);
    Set(o[1], "TYP=", 1);
    Set(o[1], "p3=", 100);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kSpaceNodeKind;
        o[i].LineColor = kRed;
    }
    // Every selected line is in the new object: none of them stays behind.
    RemoveConvertedSources(selected, merged);
    AppendOlinesToMylines(o);
    return true;
}

bool ConvertToBoltGroup(const TOLinesSet& selected, const TOLines& merged)
{
    if (merged.size() < 2)
        return false;
    TOLines o = merged;
    InitializeOlinesProperty(o);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kBoltGroupKind;
        o[i].LineColor = kBlue;
    }
    Set(o[1], "RG2=", 100);
    RemoveConvertedSources(selected, merged);
    AppendOlinesToMylines(o);
    return true;
}

bool ConvertToBeamModel(const TOLinesSet& selected, const TOLines& merged, double maxElementLength)
{
    TOLines beams{TLine{}}, posts{TLine{}};
    for (qsizetype i = 1; i < merged.size(); ++i) {
        if (IsHorizontal(merged[i]))
            beams.append(merged[i]);
        else if (IsVertical(merged[i]))
            posts.append(merged[i]);
    }
    if (beams.size() < 2) {
        throw ConvertRefusal(QStringLiteral("无水平线，不符合梁式结构计算模型创建条件，操作失败!"));
    }
    // No element length of 0 or less: the spans could not be divided.
    if (!(maxElementLength > 0) || !std::isfinite(maxElementLength))
        throw ConvertRefusal(QStringLiteral("单元允许最大长度必须大于0，操作失败!"));
    TLine beam = GetOlinesTopLine(beams);
    if (GetLineLength(beam) > 200) {
        throw ConvertRefusalOkCancel(QStringLiteral(" 梁体的长度大200m,模型尺寸有问题，操作失败！"), QString());
    }
    TOLines loads{TLine{}}, supports{TLine{}};
    for (qsizetype i = 1; i < posts.size(); ++i) {
        if (IsLineStandOnLine(Shifted(posts[i], 0.01), beam))
            loads.append(posts[i]);
        else if (!IsLineStandOnLine(Shifted(posts[i], -0.01), beam))
            supports.append(posts[i]);
    }
    Set(beam, "MAXLEN=", maxElementLength);
    const TOLinesSet model = CreateBeamModelOfSupportAndLoadLines(loads, supports, beam);
    RemoveConvertedSources(selected, merged);
    for (qsizetype i = 1; i < model.size(); ++i)
        if (model[i].size() > 1)
            AppendOlinesToMylines(model[i]);
    return true;
}

bool ConvertToFormworkLoad(const TOLinesSet& selected, const TOLines& merged)
{
    if (merged.size() > 3) {
        throw ConvertRefusal(
            QStringLiteral("强制转化为模板荷载，需要一条铅直线和水平线，不符合模板水平荷载生成条件，转换操作失败!"));
    }
    int v = 0, h = 0;
    for (qsizetype i = 1; i < merged.size(); ++i) {
        if (IsVertical(merged[i]))
            v = int(i);
        else if (IsHorizontal(merged[i]))
            h = int(i);
    }
    if (v == 0) {
        throw ConvertRefusal(
            QStringLiteral("强制转化为模板荷载，需要一条铅直线，不符合模板水平荷载生成条件，转换操作失败!"));
    }
    TLine formwork = merged[v];
    double topH = 0;
    if (h != 0)
        topH = std::max(0.0, RoundToDigits(merged[v].Points[1].Y - merged[h].Points[0].Y, 3));
    Set(formwork, "showHeight=", 1);
    Set(formwork, "RC=", 25);
    Set(formwork, "t0=", 6);
    Set(formwork, "K1=", 1.2);
    Set(formwork, "K2=", 1.15);
    Set(formwork, "V=", 2.5);
    Set(formwork, "Left=", 0);
    Set(formwork, "TopH=", topH);
    Set(formwork, "T=", 20);
    Set(formwork, "Width=", 1);
    Set(formwork, "U1=", 1.2);
    Set(formwork, "U2=", 1.4);
    Set(formwork, "ceP=", 4);
    TOLines diagram;
    CreateConcreteSidePressureOlines(formwork, diagram);
    for (qsizetype i = 1; i < diagram.size(); ++i) {
        diagram[i].LineGroupUseType = kFormworkLoadKind;
        diagram[i].LineColor = kRed;
    }
    RemoveConvertedSources(selected, merged);
    AppendOlinesToMylines(diagram);
    return true;
}

bool ConvertToBoundaryLines(const TOLinesSet& selected, int jx)
{
    const TPageStoreRollback keepPage;
    TOLinesSet sources{TOLines{}};
    TOLines lines{TLine{}};
    for (qsizetype i = 1; i < selected.size(); ++i)
        if (selected[i].size() == 2) {
            sources.append(selected[i]);
            lines.append(selected[i][1]);
        }
    if (lines.size() < 2)
        throw ConvertRefusal(kNotSingleLineRefusal);
    TOLines ordered = GetArrangedOlinesFromLeft(lines);
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        ordered[i] = BuildReverseLine(ordered[i]);
        ordered[i].LineGroupUseType = kMultiIndicatorLineKind;
        Set(ordered[i], "JX=", jx);
        ordered[i].LineColor = kBlue;
    }
    DeleteOlinesSetFromMylines(sources);
    AppendOlinesLinesAsOlinesToMylines(ordered);
    return true;
}
