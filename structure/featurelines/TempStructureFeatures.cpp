#include "featurelines/TempStructureFeatures.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelSections.h"
#include "sections/SteelShapes.h"

namespace {

constexpr TColor kRed = 255, kBlue = 16711680, kMaroon = 128;
const QString kTzx = QStringLiteral("TZX=");

TOLines fullSection(const TUserDefPoint& base, const TSteelSectionInputs& in, int count)
{
    TOLines o;
    const double s = in.SpacingMm / 1000;
    if (in.Type == 0)
        CreateIBeamSecOlines(base, in.Index, count, s, o);
    else if (in.Type == 1)
        CreateChannelSecOlines(base, in.Index, count, s, o);
    else if (in.Type == 2)
        CreateHBeamSecOlines(base, in.Index, count, s, o);
    if (o.size() < 2)
        throw TarvolaError(QStringLiteral("型钢规格不正确"));
    return o;
}

// The outline lines of one shape: its axis (I, H) or web (channel), top and bottom.
TOLines simpleShape(const TOLines& single, bool channel)
{
    const TOlinesLimit l = GetOlinesLimit(single);
    const double x = channel ? l.MinX : (l.MinX + l.MaxX) / 2;
    return {TLine(), GetLineFromTwoPoint({x, l.MinY}, {x, l.MaxY}),
            GetLineFromTwoPoint({l.MinX, l.MaxY}, {l.MaxX, l.MaxY}),
            GetLineFromTwoPoint({l.MinX, l.MinY}, {l.MaxX, l.MinY})};
}

int shapeCode(int type) { return type == 0 ? sstIBeam : type == 1 ? sstChannel : sstHBeam; }

} // namespace

void ConvertTempStructureFeature(const TOLinesSet& objects, int item, double pipeDiameter, double pipeWall)
{
    if (item < 0 || item >= kTempStructureFeatureItems)
        throw TarvolaError(QStringLiteral("特征线类型不正确"));
    const bool horizontal = item <= 1;
    TOLines lines{TLine()};
    TOLinesSet converted{TOLines()};
    for (qsizetype k = 1; k < objects.size(); ++k) {
        const TOLines& o = objects[k];
        if (o.size() == 2 && (horizontal ? IsHorizontalLine(o[1]) : IsVerticalLine(o[1]))) {
            lines.append(o[1]);
            converted.append(o);
        }
    }
    if (lines.size() < 2)
        throw TarvolaError(QStringLiteral("所选择的对象不能转化为所需要的特征线，操作失败！"));
    TOLines ordered = horizontal ? GetArrangedOlinesFromBottom(lines) : GetArrangedOlinesFromLeft(lines);
    TOLinesSet added{TOLines()};
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        TLine l = ordered[i];
        if (!horizontal)
            l = OrientLineVertically(l, true);
        l.LineGroupUseType = kTempStructureFeatureKind;
        l.LineColor = horizontal ? kBlue : kRed;
        SetLineValue(l, kTzx, item);
        if (item == 5) {
            SetLineValue(l, QStringLiteral("DD="), pipeDiameter);
            SetLineValue(l, QStringLiteral("Dt="), pipeWall);
        }
        added.append(CreateOlinesFromLine(l));
    }
    DeleteOlinesSetFromMylines(converted);
    AddOlinesSetToMylines(added);
}

TOLines CreateMemberSectionOlines(const TUserDefPoint& base, const TSteelSectionInputs& in)
{
    const int count = in.Count == 2 ? 2 : 1;
    const TOLines full = fullSection(base, in, count);
    if (!in.Simplified)
        return full;
    const bool channel = in.Type == 1;
    const TOLines single = fullSection(base, in, 1);
    TOLines first = simpleShape(single, channel);
    const TOlinesLimit l = GetOlinesLimit(single);
    const double w = l.MaxX - l.MinX, s = in.SpacingMm / 1000;
    TOLines o{TLine()};
    if (count == 2 && channel) {
        // The mirror image about the right edge, then moved to face the
        // openings (gap s) or to stand back to back on the left.
        const TOLines image = GetMirrorOlines(first, GetLineFromTwoPoint({l.MaxX, 0}, {l.MaxX, 1}));
        const TOLines second = MoveOlinesByOffset(image, in.Facing ? s : -(2 * w + s), 0);
        AppendOlinesLinesToOlines(second, o);
        AppendOlinesLinesToOlines(first, o);
    } else {
        AppendOlinesLinesToOlines(first, o);
        if (count == 2)
            AppendOlinesLinesToOlines(MoveOlinesByOffset(first, w + s, 0), o);
    }
    // The full section's property line stays the object's first line.
    o[1].lineStr = full[1].lineStr;
    o[1].pageName = full[1].pageName;
    return o;
}

void PlaceMemberSections(const TOLinesSet& objects, const TOLines& olines, const TSteelSectionInputs& in)
{
    if (objects.size() < 2 || olines.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
    const TOLines section = CreateMemberSectionOlines(olines[1].ExtractPoint(0), in);
    const TUserDefPoint anchor = GetOlinesTopMidPoint(section);
    TOLinesSet added{TOLines()};
    for (qsizetype k = 1; k < objects.size(); ++k) {
        if (objects[k].size() < 2)
            continue;
        const TUserDefPoint at = GetOlinesTopMidPoint(objects[k]);
        TOLines o = MoveOlinesByOffset(section, at.X - anchor.X, at.Y - anchor.Y);
        TLine& h = o[1];
        SetLineValue(h, QStringLiteral("XgSecType="), in.Role + 1);
        SetLineValue(h, QStringLiteral("B="), 0);
        // H-beams carry their own shape code, so that readers of "xgLx=" do not
        // take them for angles.
        SetSecDefinitionKeys(h, in.Count == 2 ? 2 : 1, 0, shapeCode(in.Type), in.Index, 0, 0, 0, 0);
        if (in.Role == 0)
            SetOlinesLineColor(kBlue, o);
        else if (in.Role == 1)
            SetOlinesLineColor(kRed, o);
        else if (in.Role == 2)
            SetOlinesLineColor(kMaroon, o);
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].LineGroupUseType = kSteelSectionKind;
        added.append(o);
    }
    DeleteOlinesSetFromMylines(objects);
    AddOlinesSetToMylines(added);
}
