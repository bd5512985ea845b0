#include "featurelines/SheetPileFeatures.h"

#include "drawings/FeatureObjects.h"
#include "loads/LoadRegions.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesChains.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

constexpr TColor kRed = 255, kBlue = 16711680, kFuchsia = 16711935, kLime = 65280;
constexpr int kSurchargeArrows = 6;
const QString kTzx = QStringLiteral("TZX=");

bool isSurcharge(int item) { return item >= 7; }

// A stored code as an integer; -1 when it is none.
int code(const TLine& l, const QString& key)
{
    int n = -1;
    return TryTruncToInt(GetLineValue(l, key), n) ? n : -1;
}

// Twice the signed area of the polygon of the chain's start points
// (positive counter-clockwise).
double signedArea2(const TOLines& chain)
{
    double a = 0;
    for (qsizetype i = 1; i < chain.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(chain[i]), q = GetLineEndPoint(chain[i]);
        a += p.X * q.Y - q.X * p.Y;
    }
    return a;
}

} // namespace

void ConvertSheetPileFeature(const TOLines& olines, int item, const TSheetPileFeatureInputs& in, const TOLines& source)
{
    const TPageStoreRollback keepPage;
    if (item < 0 || item >= kSheetPileFeatureItems)
        throw TarvolaError(QStringLiteral("特征线类型不正确"));
    if (olines.size() != 2)
        throw TarvolaError(QStringLiteral("必须针对一条水平线或铅直线"));
    TLine line = olines[1];
    if (IsHorizontalLine(line))
        line = GetLineFromLeftToRight(line);
    else if (IsVerticalLine(line))
        line = OrientLineVertically(line, true);
    if (item == 0 && !IsVerticalLine(line))
        throw TarvolaError(QStringLiteral("必须针对一条铅直线操作"));
    if (item > 0 && !IsHorizontalLine(line))
        throw TarvolaError(QStringLiteral("必须针对一条水平线操作"));

    TOLines result;
    if (!isSurcharge(item)) {
        static const TColor colours[] = {kRed, kBlue, kFuchsia, kRed, kRed, kRed, kLime};
        line.LineGroupUseType = kSheetPileFeatureKind;
        line.LineColor = colours[item];
        SetLineValue(line, kTzx, item);
        if (item == 0)
            SetLineValue(line, QStringLiteral("TYP="), in.PileType);
        if (item == 1 || item == 2) {
            SetLineValue(line, QStringLiteral("rong="), in.Rong);
            SetLineValue(line, QStringLiteral("fi="), in.Fi);
            SetLineValue(line, QStringLiteral("cc="), in.Cc);
            SetLineValue(line, QStringLiteral("m="), in.M);
            SetLineAngleBracketText(line, in.Soil);
        }
        result = CreateOlinesFromLine(line);
    } else {
        // Diagrams of one pit share the arrow height of its first diagram.
        double h = kSurchargeArrowHeight;
        const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(olines, kSheetPileFeatureKind);
        for (qsizetype k = 1; k < framed.size(); ++k) {
            const int c = framed[k].size() > 1 ? code(framed[k][1], kTzx) : -1;
            if (c >= 7 && c <= 9) {
                const TOlinesLimit l = GetOlinesLimit(framed[k]);
                h = l.MaxY - l.MinY;
                break;
            }
        }
        TLine base = line;
        ResetLineProperty(base);
        CreateEleEvenLoadOlines(kSurchargeArrows, base, result, in.Rong, h);
        result.append(GetOlinesBottomLine(result));
        result = MoveOlinesByOffset(result, 0, h);
        SetLineValue(result[1], kTzx, item);
        SetLineValue(result[1], QStringLiteral("ManBu="), item - 6);
        if (item == 9)
            SetLineValue(result[1], QStringLiteral("L="), in.Fi);
        SetOlinesUseTypeExceptTextAndArrow(kSheetPileFeatureKind, result);
    }
    if (source.size() > 1)
        DeleteMylinesOlinesOfLine(source[1]);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(result);
}

TSheetPileFeaturePreset ReadSheetPileFeature(const TOLines& o)
{
    TSheetPileFeaturePreset p;
    p.Olines = o;
    if (o.size() < 2)
        return p;
    const TLine& l = o[1];
    p.Item = code(l, kTzx);
    p.Inputs.PileType = code(l, QStringLiteral("TYP="));
    if (p.Item == 1 || p.Item == 2) {
        p.Inputs.Rong = GetLineValue(l, QStringLiteral("rong="));
        p.Inputs.Fi = GetLineValue(l, QStringLiteral("fi="));
        p.Inputs.Cc = GetLineValue(l, QStringLiteral("cc="));
        const double m = GetLineValue(l, QStringLiteral("m="));
        p.Inputs.M = m == 0 ? kDerivedSoilCoefficient : m;
        p.Inputs.Soil = GetLineAngleBracketText(l);
    } else if (isSurcharge(p.Item)) {
        p.Inputs.Rong = GetLineValue(l, QStringLiteral("q="));
        if (p.Item == 9)
            p.Inputs.Fi = GetLineValue(l, QStringLiteral("L="));
        // The next conversion rebuilds the diagram on its base line.
        TLine base = GetOlinesBottomLine(o);
        base.ControlValue = 0;
        p.Olines = CreateOlinesFromLine(base);
    }
    return p;
}

void AppendWalingOutlines(const TOLines& olines, double t)
{
    // A section height of 0 or less would lay the waling on or outside the pit wall.
    if (!(t > 0) || !std::isfinite(t))
        throw TarvolaError(QStringLiteral("围囹截面高必须大于0，操作失败"));
    TOLines chain;
    GetArrangedConnectedOlines(olines, chain);
    if (chain.size() < 2)
        throw TarvolaError(QStringLiteral("所选对象应该为线段首尾相连的封闭轮廓，操作失败"));
    // Offsets to the right of a clockwise outline lie inside the pit, however
    // the outline was drawn.
    if (signedArea2(chain) > 0)
        chain = GetReversedOlines(chain);
    TOLines centre = GetParallelOlines(chain, -t / 2);
    InitializeOlinesProperty(centre);
    centre = RemoveOlinesDanglingLines(centre);
    SetOlinesLineColor(kRed, centre);
    SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, centre);
    TOLines outer = GetParallelOlines(chain, -t);
    InitializeOlinesProperty(outer);
    outer = RemoveOlinesDanglingLines(outer);
    TOLines own = chain;
    InitializeOlinesProperty(own);
    AppendOlinesLinesToOlines(own, outer);
    SetOlinesLineColor(kBlue, outer);
    if (centre.size() > 1)
        AppendOlinesToMylines(centre);
    AppendOlinesToMylines(outer);
}

void PlaceStandardSheetPile(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    if (olines.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
    TOLines o = CreateSheetPileOlines(olines[1].ExtractPoint(0), 10, 5, 12);
    SetLineValue(o[1], QStringLiteral("mcAngle="), 20);
    SetLineValue(o[1], QStringLiteral("TYP="), 2);
    SetLineValue(o[1], QStringLiteral("jdR="), 18);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(o);
}
