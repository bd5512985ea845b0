#include "sections/SectionObjectEditing.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

// Loads are drawn in red.
constexpr TColor kSelfWeightLoadColor = 255;
// A drawn length below this counts as none.
constexpr double kMinShowLength = 1e-5;

} // namespace

TUserDefPoint GetSectionCentroidPoint(const TOLines& section, const TSectionData& data)
{
    if (section.size() < 2)
        return {data.xc, data.secYx};
    const TUserDefPoint bl = GetOlinesBottomLeftPoint(section);
    return {bl.X + data.xc, bl.Y + data.secYx};
}

void StoreSectionRecord(TOLines& section, TSectionData data, const QString& name, bool checkName)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw TarvolaError(QStringLiteral("没有截面名，操作失败！"));
    if (checkName && section.size() > 1) {
        const TOLinesSet others = GetMylinesOlinesSetOfUseType(kSectionKind);
        for (qsizetype i = 1; i < others.size(); ++i) {
            const TOLines& o = others[i];
            if (o.size() < 2 || IsGeometricSameLine(o[1], section[1]))
                continue;
            if (GetLineAngleBracketText(o[1]).compare(n, Qt::CaseInsensitive) == 0)
                throw TarvolaError(QStringLiteral("与页面中的截面名相同，请修改截面名称后再作处理!"));
        }
    }
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->BrigeDesignLine1, QStringLiteral("crClass="), data.crClass);
    data.secName = n;
    SetSectionDataOfSecOlines(section, data);
}

TOLines CreateSelfWeightLoadOlines(const TUserDefPoint& at, double p, double showLength, double arrowSize)
{
    TLine l = GetLineFromTwoPoint(at, {at.X, at.Y - showLength});
    l.LineGroupUseType = kJointLoadKind;
    l.LineColor = kSelfWeightLoadColor;
    SetLineValue(l, QStringLiteral("p="), RoundByFormat(p, 3));
    SetLineValue(l, QStringLiteral("arrowSize="), arrowSize);
    return {TLine(), l};
}

int PlaceSectionSelfWeight(const TOLines& stored, const TSectionData& data, const TSelfWeightInput& in)
{
    const TPageStoreRollback keepPage;
    // Checked first, so a refused load leaves the page as it was.
    if (in.showLength < kMinShowLength)
        throw TarvolaError(QStringLiteral("荷载显示长度为0，操作失败！"));
    if (stored.size() < 2)
        return 0;
    TOLines section = stored;
    DeleteMylinesOlinesOfLine(section[1]);
    SetLineValue(section[1], QStringLiteral("gL="), in.length);
    SetLineValue(section[1], QStringLiteral("gG="), in.density);
    AppendOlinesToMylines(section);

    int placed = 0;
    if (!in.onBars) {
        AppendOlinesToMylines(CreateSelfWeightLoadOlines(
            GetSectionCentroidPoint(stored, data), data.Area * in.density * in.length, in.showLength, in.arrowSize));
        return 1;
    }
    for (qsizetype i = 2; i < in.barOlines.size(); ++i) {
        const TLine& bar = in.barOlines[i];
        AppendOlinesToMylines(CreateSelfWeightLoadOlines(
            GetLineMiddlePoint(bar), data.Area * in.density * GetLineLength(bar), in.showLength, in.arrowSize));
        ++placed;
    }
    return placed;
}

TSectionDots CollectSectionDots(const TOLines& section, const TSectionData& data)
{
    TSectionDots r;
    if (section.size() < 2)
        return r;
    const TOlinesLimit box = GetOlinesLimit(section);
    TOLinesSet set;
    ExtractOlinesSetByUseTypeFromActivePage(kGjDotKind, QString(), set);
    constexpr double eps = 1e-9;
    for (qsizetype i = 1; i < set.size(); ++i)
        for (qsizetype k = 1; k < set[i].size(); ++k) {
            const TLine& l = set[i][k];
            const double rad = std::fabs(l.r);
            if (l.po.X - rad < box.MinX - eps || l.po.X + rad > box.MaxX + eps || l.po.Y - rad < box.MinY - eps ||
                l.po.Y + rad > box.MaxY + eps)
                continue;
            TSectionDot d;
            d.centre = l.po;
            d.diameter = GetLineValue(l, QStringLiteral("gjD="));
            d.gjClass = int(std::lround(GetLineValue(l, QStringLiteral("gjClass="))));
            r.all.append(d);
        }
    if (r.all.isEmpty())
        return r;
    for (const TSectionDot& d : r.all)
        if (d.gjClass != r.all.first().gjClass)
            r.mixedClasses = true;
    double su = 0, sau = 0, sl = 0, sal = 0;
    for (const TSectionDot& d : r.all) {
        const double depth = box.MaxY - d.centre.Y;
        const double a = std::numbers::pi * d.diameter * d.diameter / 4;
        if (depth >= data.secYs) {
            r.lower.append(d);
            sl += depth * a;
            sal += a;
        } else {
            r.upper.append(d);
            su += depth * a;
            sau += a;
        }
    }
    r.upperDepth = sau > 0 ? su / sau : 0;
    r.lowerHeight = sal > 0 ? data.secYs + data.secYx - sl / sal : 0;
    return r;
}
