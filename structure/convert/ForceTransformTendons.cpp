#include "ForceTransformTendons.h"

#include "ConvertMessages.h"
#include "ConvertPage.h"

#include "prestress/PrestressTendon.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesChains.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr TColor kRed = 255;
constexpr TColor kBlue = 16711680;
constexpr double kTangentTolerance = 0.001;

void Set(TLine& l, const char* key, double value) { SetLineValue(l, QString::fromLatin1(key), value); }

struct Vec
{
    double x, y;
};
Vec Sub(const TUserDefPoint& a, const TUserDefPoint& b) { return {a.X - b.X, a.Y - b.Y}; }
// Angle between the two directions, in [0, π].
double AngleBetween(Vec a, Vec b) { return std::atan2(std::fabs(a.x * b.y - a.y * b.x), a.x * b.x + a.y * b.y); }

// Whether two lines meeting at p are tangent there (straight pairs always are
// acceptable: their corner is the tendon's vertex).
bool TangentAt(const TLine& a, const TLine& b, const TUserDefPoint& p)
{
    if (!a.IsArc() && !b.IsArc())
        return true;
    if (a.IsArc() && b.IsArc()) {
        // Radii to the joint in line: parallel or opposite.
        const double t = AngleBetween(Sub(p, a.po), Sub(p, b.po));
        return t <= kTangentTolerance || std::fabs(t - std::numbers::pi) <= kTangentTolerance;
    }
    const TLine& arc = a.IsArc() ? a : b;
    const TLine& straight = a.IsArc() ? b : a;
    const double t = AngleBetween(Sub(p, arc.po), Sub(straight.ExtractPoint(1), straight.ExtractPoint(0)));
    return std::fabs(t - std::numbers::pi / 2) <= kTangentTolerance;
}

// Replaces the selection by the new object.
void ReplaceSelection(const TOLinesSet& selected, const TOLines& merged, const TOLines& made)
{
    RemoveConvertedSources(selected, merged);
    AppendOlinesToMylines(made);
}

} // namespace

bool ConvertToCable(const TOLinesSet& selected, const TOLines& merged, const TCableInput& in, bool unknownForce)
{
    if (merged.size() != 2) {
        throw ConvertRefusal(QStringLiteral("所选择对象不符合转化条件，操作失败!"));
    }
    TLine l = in.p < 0 ? BuildReverseLine(merged[1]) : merged[1];
    Set(l, "p=", std::fabs(in.p));
    Set(l, "arrowSize=", in.arrowSize);
    Set(l, "isUnknownP=", unknownForce ? 1 : 0);
    Set(l, "isSuo=", 1);
    Set(l, "Rb=", in.Rb);
    Set(l, "d=", in.d);
    l.tagD = in.E;
    l.LineGroupUseType = kJointLoadKind;
    l.LineColor = kBlue;
    ReplaceSelection(selected, merged, TOLines{TLine{}, l});
    return true;
}

TOLines ArrangedChain(const TOLines& lines)
{
    TOLines chain;
    if (lines.size() > 1)
        GetArrangedConnectedOlines(lines, chain);
    if (chain.size() < 2)
        return {};
    return chain;
}

bool IsSmoothTendonChain(const TOLines& chain)
{
    if (chain.size() < 2)
        return false;
    for (qsizetype i = 1; i + 1 < chain.size(); ++i) {
        const TUserDefPoint p = chain[i].ExtractPoint(1);
        if (!IsSamePoint(p, chain[i + 1].ExtractPoint(0)) || !TangentAt(chain[i], chain[i + 1], p))
            return false;
    }
    return true;
}

bool ConvertToTendonFromPolyline(const TOLinesSet& selected, const TOLines& merged)
{
    const TOLines chain = ArrangedChain(merged);
    if (!IsSmoothTendonChain(chain)) {
        throw ConvertRefusal(QStringLiteral("所选择对象不能够转化成钢束对象，转换操作失败!"));
    }
    TOLines tendon = RemoveOlinesFilletArcs(chain);
    const int corners = int(tendon.size()) - 1;
    tendon.append(chain.mid(1));
    TLine& first = tendon[1];
    Set(first, "LineCount=", corners);
    Set(first, "kLa=", 2800);
    Set(first, "kYa=", 2200);
    Set(first, "bZhun=", 2800);
    Set(first, "em=", 200000000);
    Set(first, "mz=", 0.05);
    Set(first, "pian=", 0.05);
    Set(first, "xb=", 0.03);
    Set(first, "shSuo=", 0.03);
    Set(first, "sChi=", 0.03);
    Set(first, "csCount=", double(chain.size() - 1));
    Set(first, "gN=", 2);
    Set(first, "kDia=", 0.05);
    Set(first, "gDia=", 0.04);
    Set(first, "kdPianXin=", 3);
    Set(first, "kzhS=", 1200);
    Set(first, "mxkzhS=", 1200);
    Set(first, "zHuiSuo=", 0.04);
    Set(first, "yHuiSuo=", 0.04);
    Set(first, "zlType=", 1);
    Set(first, "shType=", 0);
    SetOlinesUseTypeExceptTextAndArrow(kTendonKind, tendon);
    for (qsizetype i = 1; i < tendon.size(); ++i)
        tendon[i].LineColor = kRed;
    ReplaceSelection(selected, merged, tendon);
    return true;
}

bool ConvertToTendonCrossSection(const TOLinesSet& selected, const TOLines& merged, double dotSize)
{
    TOLines chain = ArrangedChain(merged);
    if (chain.isEmpty()) {
        throw ConvertRefusal(QStringLiteral("所选择对象不能转化为钢束横断面对象，转换操作失败!"));
    }
    SetOlinesUseTypeExceptTextAndArrow(kTendonCrossSectionKind, chain);
    Set(chain[1], "dotSize=", dotSize);
    ReplaceSelection(selected, merged, chain);
    return true;
}

bool ConvertToOrderedPolyline(const TOLinesSet& selected, const TOLines& merged)
{
    TOLines chain = ArrangedChain(merged);
    if (chain.isEmpty()) {
        throw ConvertRefusal(QStringLiteral("所选择对象不能够转化为转折线，转换操作失败!"));
    }
    SetOlinesUseTypeExceptTextAndArrow(kPolyLineKind, chain);
    ReplaceSelection(selected, merged, chain);
    return true;
}

int ConvertToTendonObjects(const TOLinesSet& selected)
{
    const TPageStoreRollback keepPage;
    if (selected.size() < 2) {
        throw ConvertRefusalOkCancel(QStringLiteral("没有选择到对象，操作失败!"), QString());
    }
    QList<std::pair<TLine, TOLines>> made;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        TOLines kept{TLine{}};
        for (qsizetype k = 1; k < selected[i].size(); ++k)
            if (!selected[i][k].lsDeleted && selected[i][k].tag1 != 999)
                kept.append(selected[i][k]);
        TOLines chain = ArrangedChain(kept);
        if (chain.isEmpty())
            continue;
        if (chain[1].Points[0].X > chain.last().Points[1].X)
            chain = GetReversedOlines(chain);
        SetPsbDataOfOlines(chain, TPsbData());
        for (qsizetype k = 1; k < chain.size(); ++k)
            chain[k].LineColor = kRed;
        Set(chain[1], "csCount=", double(chain.size() - 1));
        made.append({selected[i][1], chain});
    }
    for (const auto& [source, tendon] : made) {
        DeleteMylinesOlinesOfLine(source);
        AppendOlinesToMylines(tendon);
    }
    return int(made.size());
}
