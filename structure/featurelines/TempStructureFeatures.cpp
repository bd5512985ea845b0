#include "featurelines/TempStructureFeatures.h"

#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "sections/ClosedOutlines.h"
#include "select/OlinesSelect.h"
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
    const TPageStoreRollback keepPage;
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
    const TPageStoreRollback keepPage;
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

namespace {

[[noreturn]] void refuse(const char16_t* m) { throw TarvolaError(QString::fromUtf16(m)); }

bool isSingleLine(const TOLines& o, bool vertical)
{
    return o.size() == 2 && (vertical ? IsVerticalLine(o[1]) : IsHorizontalLine(o[1]));
}

TOLines boxFeature(TOLines o, int code, TColor colour)
{
    InitializeOlinesProperty(o);
    SetOlinesLineColor(colour, o);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kHangingBoxLineKind;
    SetLineValue(o[1], kTzx, code);
    return o;
}

} // namespace

void ConvertSuspendedBoxFeature(const TOLinesSet& objects, int item)
{
    const TPageStoreRollback keepPage;
    static const TColor colours[kSuspendedBoxFeatureItems] = {16711680, 255, 16711935, 16776960, 65280};
    if (item < 0 || item >= kSuspendedBoxFeatureItems)
        throw TarvolaError(QStringLiteral("特征线类型不正确"));
    const qsizetype n = objects.size() - 1;
    TOLinesSet added{TOLines()};
    if (item == 0) {
        if (n != 1)
            refuse(u"只能选择一个封闭的图形对象，目前选择了多个图形对象，操作失败！");
        // The loop search gives the lines chained end to end.
        const TOLinesSet loops = GetOlinesClosedLoops(objects[1]);
        if (loops.size() != 2 || loops[1].size() != objects[1].size())
            refuse(u"选择的图形对象必须是封闭的轮廓线，操作失败！");
        added.append(boxFeature(loops[1], 1, colours[0]));
    } else if (item == 1 || item == 4) {
        if (n != 1 || !isSingleLine(objects[1], item == 1))
            refuse(item == 1 ? u"转化的对象只能是一条铅直线，操作失败！" : u"转化的对象只能是一条水平线，操作失败！");
        added.append(boxFeature(objects[1], item + 1, colours[item]));
    } else {
        for (qsizetype k = 1; k < objects.size(); ++k)
            if (!isSingleLine(objects[k], false))
                refuse(item == 2 ? u"转化为内侧围囹水平位置线的对象应该为一组水平线段，操作失败！"
                                 : u"转化为外侧围囹水平位置线的对象应该为一组水平线段，操作失败！");
        if (n < 1)
            throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
        for (qsizetype k = 1; k < objects.size(); ++k)
            added.append(boxFeature(objects[k], item + 1, colours[item]));
    }
    DeleteOlinesSetFromMylines(objects);
    AddOlinesSetToMylines(added);
}

void PlaceSuspendedBoxRibSections(const TOLinesSet& objects, const TBoxRibInputs& in)
{
    const TPageStoreRollback keepPage;
    if (objects.size() < 2 || objects[1].size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
    const TOLinesSet outlines =
        FilterOlinesSetByValue(GetOlinesSetOfUseTypeInFrame(objects[1], kHangingBoxLineKind), kTzx, 1);
    if (outlines.size() != 2)
        refuse(u"框选对象中应该有一个吊厢轮廓对象，多于或没有不能进行此功能的操作");
    const TOLines& outline = outlines[1];
    for (qsizetype k = 1; k < objects.size(); ++k) {
        if (objects[k].size() < 2)
            continue;
        if (IsCircleLine(objects[k][1]))
            refuse(u"选中的对象有圆，操作失败");
        if (IsArcLine(objects[k][1]))
            refuse(u"选中的对象有圆弧，操作失败");
    }
    if (in.Type < 0 || in.Type > 2)
        throw TarvolaError(QStringLiteral("型钢类型不正确"));

    // One section at the start of the first line, its axis first.
    const TUserDefPoint base = objects[1][1].ExtractPoint(0);
    TOLines section;
    if (in.Type == 2) {
        section = CreateRectangleSecOlines(in.HeightMm / 1000, in.WidthMm / 1000);
        const TOlinesLimit l = GetOlinesLimit(section);
        section = MoveOlinesByOffset(section, base.X - l.MinX, base.Y - l.MinY);
    } else {
        TSteelSectionInputs s;
        s.Type = in.Type == 0 ? 0 : 2;
        s.Index = in.Index;
        s.Simplified = in.Simplified;
        section = CreateMemberSectionOlines(base, s);
    }
    if (section.size() < 2)
        throw TarvolaError(QStringLiteral("型钢规格不正确"));
    const TOlinesLimit box = GetOlinesLimit(section);
    const double mid = (box.MinX + box.MaxX) / 2;
    TLine axis = GetLineFromTwoPoint({mid, box.MinY}, {mid, box.MaxY});
    // The section's text moves to the axis, its continuation with it.
    CopyLineText(axis, section[1]);
    section[1].lineStr.clear();
    if (section[1].LineGroupUseType != kTextKind)
        section[1].pageName.clear();
    section.insert(1, axis);
    TLine& h = section[1];
    const bool hBeam = in.Type == 1;
    const int code = in.Type == 0 ? sstIBeam : hBeam ? sstHBeam : 502;
    SetLineValue(h, QStringLiteral("XgSecType="), in.Type + 1);
    SetLineValue(h, kTzx, in.Role == 0 ? 10 : 11);
    SetLineValue(h, QStringLiteral("B="), in.Type == 2 ? in.WidthMm / 1000 : 0);
    SetLineValue(h, QStringLiteral("H="), in.Type == 2 ? in.HeightMm / 1000 : 0);
    SetLineValue(h, QStringLiteral("nSec="), 1);
    SetLineValue(h, QStringLiteral("JianJu="), 0);
    SetLineValue(h, QStringLiteral("xgLx="), code);
    SetLineValue(h, QStringLiteral("xgGg="), in.Type == 2 ? 0 : in.Index);
    if (!hBeam)
        for (const char* k : {"W1=", "H1=", "W2=", "H2="})
            SetLineValue(h, QString::fromLatin1(k), 0);
    SetOlinesLineColor(kRed, section);
    for (qsizetype i = 1; i < section.size(); ++i)
        section[i].LineGroupUseType = kHangingBoxLineKind;

    TOLinesSet added{TOLines()}, used{TOLines()};
    for (qsizetype k = 1; k < objects.size(); ++k) {
        if (objects[k].size() < 2)
            continue;
        TLine rib = objects[k][1];
        if (in.Role == 0) {
            const TUserDefPoint a = GetLineStartPoint(rib), b = GetLineEndPoint(rib);
            if (IsPointOnOlines(b, outline))
                rib = GetLineFromTwoPoint(b, a);
            else if (!IsPointOnOlines(a, outline))
                continue;
        } else {
            if (!IsHorizontalLine(rib))
                continue;
            if (GetLineStartPoint(rib).X > GetLineEndPoint(rib).X)
                rib = GetLineFromTwoPoint(GetLineEndPoint(rib), GetLineStartPoint(rib));
        }
        added.append(MoveOlinesFromLineToLine(section, rib, section[1], 1));
        used.append(objects[k]);
    }
    // Lines that carry no rib stay as drawn.
    DeleteOlinesSetFromMylines(used);
    AddOlinesSetToMylines(added);
}

void ConvertToSteelMemberObjects(const TOLinesSet& objects, const QList<std::pair<QString, double>>& keys,
                                 const QString& name)
{
    const TPageStoreRollback keepPage;
    TOLinesSet added{TOLines()};
    for (qsizetype k = 1; k < objects.size(); ++k) {
        TOLines o = objects[k];
        if (o.size() < 2)
            continue;
        for (qsizetype i = 1; i < o.size(); ++i)
            o[i].LineColor = 16711680;
        o[1].LineGroupUseType = kSteelMemberObjectKind;
        for (const auto& [key, value] : keys)
            SetLineValue(o[1], key, value);
        if (!name.isEmpty())
            SetLineAngleBracketText(o[1], name);
        added.append(o);
    }
    if (added.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
    DeleteOlinesSetFromMylines(objects);
    AddOlinesSetToMylines(added);
}
