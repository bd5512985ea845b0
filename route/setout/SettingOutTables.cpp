#include "setout/SettingOutTables.h"

#include "setout/StakeBatch.h"
#include "stakes/ControlStakeP.h"
#include "stakes/StakeLine.h"

#include "lines/OlinesIntersections.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "services/QPluginsEx.h"
#include "tables/TableProcess.h"
#include "tables/TableTitleBlock.h"
#include "canvas/Canvas.h"
#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

double Width(const QString& text, double h) { return GetTextLength(MeasuringCanvas(), text, h); }

QString Rounded(double v, int digits) { return FloatToStr(RoundToDigits(v, digits)); }

double Distance(const TUserDefPoint& a, const TUserDefPoint& b) { return std::hypot(b.X - a.X, b.Y - a.Y); }

} // namespace

TOLines DrawTextRowsAsTable(const TUserDefPoint& topLeft, const TTextRows& rows, const QList<double>& widths,
                            double rowHeight, double h)
{
    QList<QStringList> cells;
    QList<double> heights;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        cells.append(rows[r].mid(1));
        heights.append(rowHeight);
    }
    TOLines table;
    CreateStringTableOlines(MeasuringCanvas(), topLeft, heights, table, cells, widths, h);
    return table;
}

namespace {

// Column widths: the widest (cell + pad) at height h over all rows; column 1
// the width of the pad alone when padFirst is set.
QList<double> WidestCells(const TTextRows& rows, const QString& pad, double h, bool padFirst)
{
    const qsizetype cols = rows.size() > 1 ? rows[1].size() - 1 : 0;
    QList<double> w(cols, 0);
    for (qsizetype r = 1; r < rows.size(); ++r)
        for (qsizetype c = 1; c < rows[r].size() && c <= cols; ++c)
            w[c - 1] = std::max(w[c - 1], Width(rows[r][c] + pad, h));
    if (padFirst && cols > 0)
        w[0] = Width(pad, h);
    return w;
}

TOLines Joined(const TOLines& a, const TOLines& b)
{
    TOLines o = a;
    o.append(b.mid(1));
    return o;
}

TOLines PointTableOlines(const TUserDefPoint& insert, const TTextRows& rows, const QString& title)
{
    const double h = TableTextHeight();
    const TOLines table =
        DrawTextRowsAsTable(insert, rows, WidestCells(rows, QStringLiteral("ssssss"), h, true), -1.8 * h, h);
    return Joined(table, TableTitleBlock(table, title, {1.1 * h, 0.3 * h, h, 1, false}));
}

TTextRows Header(std::initializer_list<const char16_t*> names)
{
    QStringList head{QString()};
    for (const char16_t* n : names)
        head << QString::fromUtf16(n);
    return {QStringList(), head};
}

bool HasBackSight(const TUserDefPoint& b) { return b.X != kNoBackSight; }

} // namespace

QString TableStakeText(const TLine& l)
{
    const bool broken =
        std::trunc(Val(l, "DuanLianH=")) != 0 || Val(l, "DuanLianLich=") != 0 || Val(l, "DuanLianM=") != 0;
    double km = 0, m = 0;
    QString prefix;
    if (broken) {
        prefix = std::trunc(Val(l, "DuanLianH=")) == 1 ? QStringLiteral("长链后") : QString();
        km = Val(l, "DuanLianLich=");
        m = Val(l, "DuanLianM=");
    } else {
        SplitChainageOfStakeLine(km, m, l);
    }
    return prefix + KFormText(km, m, [](double v) { return FormatFixed(v, 3); });
}

double& TableTextHeight()
{
    static double h = GetTableTextHeight();
    return h;
}

double GetAzimuthOfTwoPoints(const TUserDefPoint& a, const TUserDefPoint& b)
{
    QString text;
    return GetLineAzimuth(GetLineFromTwoPoint(a, b), text);
}

double GetSettingOutAngle(const TUserDefPoint& s, const TUserDefPoint& b, const TUserDefPoint& p)
{
    double a = std::atan2(b.Y - s.Y, b.X - s.X) - std::atan2(p.Y - s.Y, p.X - s.X);
    if (a < 0)
        a += 2 * kPi;
    if (a >= 2 * kPi)
        a -= 2 * kPi;
    return a;
}

TOLines CreatePointElevationTableOlines(const TUserDefPoint& insert, const TPointsSet& points,
                                        const TPointsSet& elevations)
{
    TTextRows rows = Header({u" 点号", u" 坐标X  ", u" 坐标Y  ", u" 高程H  "});
    for (qsizetype i = 1; i < points.size(); ++i)
        rows.append({QString(), QString::number(i), Rounded(points[i].Y, 4), Rounded(points[i].X, 4),
                     i < elevations.size() ? FloatToStr(elevations[i].X) : QString()});
    TOLines o = PointTableOlines(insert, rows, QStringLiteral("项目名称："));
    // The header cell above the centre goes to the insertion point.
    const TOLines top = GetOlinesTopLineAboveCenter(o);
    if (top.size() > 1) {
        const TLine& l = top[1];
        const TUserDefPoint mid{(l.Points[0].X + l.Points[1].X) / 2, (l.Points[0].Y + l.Points[1].Y) / 2};
        o = MoveOlines(o, mid, insert);
    }
    AppendOlinesToMylines(o);
    return o;
}

TOLines CreateSelectedPointTableOlines(const TUserDefPoint& insert, const TOLinesSet& set)
{
    TTextRows rows = Header({u" 点号", u" 点名", u" 坐标X  ", u" 坐标Y  "});
    auto add = [&](const QString& name, const TUserDefPoint& p) {
        rows.append({QString(), QString::number(rows.size() - 1), name, Rounded(p.Y, 4), Rounded(p.X, 4)});
    };
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            continue;
        const TLine& l = set[i][1];
        const QString bracket = GetLineAngleBracketText(l);
        switch (l.LineGroupUseType) {
        case kStakeLineKind: {
            add(TableStakeText(l) + QStringLiteral("(中桩)"), GetLineEndPoint(l));
            add((IsLeftStakeLine(l) ? QStringLiteral("      边左:") : QStringLiteral("      边右:")) +
                    Rounded(GetLineLength(l), 4),
                GetLineStartPoint(l));
            break;
        }
        case kControlStakeKind: add(bracket.isEmpty() ? QStringLiteral("控制桩") : bracket, l.po); break;
        case kPointAnnotationKind:
            add(bracket.isEmpty() ? QStringLiteral("点位标注") : bracket, GetLineStartPoint(l));
            break;
        default: break;
        }
    }
    const TOLines o = PointTableOlines(insert, rows, QStringLiteral("项目名称："));
    AppendOlinesToMylines(o);
    return o;
}

TOLines CreateStationSettingOutTableOlines(const TPointsSet& targets, const QStringList& names, const TUserDefPoint& s,
                                           const TUserDefPoint& b, const QString& projectName, TTextRows& rows)
{
    rows = Header({u" 点号", u" 点名", u" 坐标X  ", u" 坐标Y  ", u" 站点_测点方位角", u" 放线角度", u" 放线距离"});
    for (qsizetype i = 1; i < targets.size(); ++i) {
        const TUserDefPoint& p = targets[i];
        rows.append({QString(), QString::number(i), names.value(i), Rounded(p.Y, 3), Rounded(p.X, 3),
                     RadianToDmsStr(GetAzimuthOfTwoPoints(s, p)), RadianToDmsStr(GetSettingOutAngle(s, b, p)),
                     Rounded(Distance(s, p), 3)});
    }
    const double h = TableTextHeight();
    const TOLines table =
        DrawTextRowsAsTable(s, rows, WidestCells(rows, QStringLiteral("ssss"), h, false), -1.8 * h, h);
    return Joined(table,
                  TableTitleBlock(table, QStringLiteral("项目名称：") + projectName, {1.1 * h, 0.3 * h, h, 1, false}));
}

const QString kMsgNoStationPoint = QStringLiteral("没有名为 %1 的站点，操作失败");
const QString kMsgNoBackSightPoint = QStringLiteral("没有名为 %1 的后视点，操作失败");
const QString kMsgBackSightOnStation = QStringLiteral("后视点与站点重合，不能定向，操作失败");

TOLines CreateStationTableOfControlPoints(const TOLinesSet& points, const QString& station, const QString& backSight,
                                          const QString& projectName, TTextRows& rows)
{
    qsizetype si = -1, bi = -1;
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (points[i].size() < 2)
            continue;
        const QString name = ControlPointName(points, i);
        if (si < 0 && name == station.trimmed())
            si = i;
        else if (bi < 0 && name == backSight.trimmed())
            bi = i;
    }
    if (si < 0)
        throw TarvolaError(kMsgNoStationPoint.arg(station.trimmed()));
    if (bi < 0)
        throw TarvolaError(kMsgNoBackSightPoint.arg(backSight.trimmed()));
    const TUserDefPoint s = points[si][1].po, b = points[bi][1].po;
    if (Distance(s, b) < 1e-6)
        throw TarvolaError(kMsgBackSightOnStation);
    TPointsSet targets{TUserDefPoint()};
    QStringList names{QString()};
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (i == si || i == bi || points[i].size() < 2)
            continue;
        targets.append(points[i][1].po);
        names.append(ControlPointName(points, i));
    }
    return CreateStationSettingOutTableOlines(targets, names, s, b, projectName, rows);
}

int ActiveCoordinateAccuracy()
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    return w ? int(RoundHalfEven(GetLineValue(w->workLine, QStringLiteral("JinDu=")))) : 0;
}

void SetActiveCoordinateAccuracy(int decimals)
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->workLine, QStringLiteral("JinDu="), decimals);
}

int StakeTablePrecision()
{
    if (!ProjectManager().GetActiveWindowData())
        return 4;
    const int p = ActiveCoordinateAccuracy();
    if (p != 0)
        return p;
    SetActiveCoordinateAccuracy(4);
    return 4;
}

TOLines CreateStakeTableTitleBlock(const TOLines& table, double h)
{
    return TableTitleBlock(table, QStringLiteral("项目名称："), {1.3 * h, 0.35 * h, h, 1.2, false});
}

namespace {

TStakeTableResult StakeTable(const TOLines& stakes, const TUserDefPoint& s, const TUserDefPoint& b, int type,
                             bool numbered)
{
    if (type < 0 || type > 3)
        type = 0;
    const int p = StakeTablePrecision();
    if (numbered)
        TableTextHeight() = GetTableTextHeight();
    else if (const TWindowData* w = ProjectManager().GetActiveWindowData(); w && w->fontSize > 0)
        TableTextHeight() = w->fontSize;
    const double h = TableTextHeight();
    const bool sides = type == 0 || type == 1;
    const bool backSight = HasBackSight(b);

    // Right-hand lines first, then grouped by chainage (stable).
    TOLines ordered{TLine()};
    for (int left : {0, 1})
        for (qsizetype i = 1; i < stakes.size(); ++i)
            if ((IsLeftStakeLine(stakes[i]) ? 1 : 0) == left)
                ordered.append(stakes[i]);
    ordered = SortStakeLinesByLenDis(ordered);

    TStakeTableResult r;
    r.Rows = numbered ? Header({u" 序号", u" 桩号", u" 坐标X  ", u" 坐标Y  ", u" 切线方位", u" 放线角度", u" 放线距离"})
                      : Header({u" 桩号", u" 坐标X  ", u" 坐标Y  ", u" 切线方位", u" 放线角度", u" 放线距离"});
    auto add = [&](QStringList cells) {
        if (numbered)
            cells.prepend(QString::number(r.Rows.size() - 1));
        cells.prepend(QString());
        r.Rows.append(cells);
    };
    auto angle = [&](const TUserDefPoint& q) {
        return backSight ? RadianToDmsStr(GetSettingOutAngle(s, b, q)) : QString();
    };
    auto dist = [&](const TUserDefPoint& q, int digits) {
        return backSight ? Rounded(Distance(s, q), digits) : QString();
    };
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        const TLine& l = ordered[i];
        const TUserDefPoint c = GetLineEndPoint(l), a = GetLineStartPoint(l);
        const QString k = TableStakeText(l);
        const bool left = IsLeftStakeLine(l);
        if (i == 1 || Val(l, "lenDis=") != Val(ordered[i - 1], "lenDis="))
            add({k + QStringLiteral(" 中"), Rounded(c.Y, p), Rounded(c.X, p), RadianToDmsStr(Val(l, "DirAngle=")),
                 angle(c), dist(c, 3)});
        if (!sides)
            continue;
        if (numbered) {
            add({(left ? QStringLiteral("      边左:") : QStringLiteral("      边右:")) + Rounded(GetLineLength(l), 3),
                 Rounded(a.Y, p), Rounded(a.X, p), QString(), angle(a), dist(a, 3)});
        } else if (std::lround(Val(l, "ZHONG=")) == 0) {
            add({k + (left ? QStringLiteral("边左") : QStringLiteral("边右")) + Rounded(GetLineLength(l), p),
                 Rounded(a.Y, p), Rounded(a.X, p), QString(), angle(a), dist(a, left ? 3 : p)});
        }
    }
    r.RowCount = int(r.Rows.size()) - 1;
    r.ColCount = numbered ? 7 : 6;

    QList<double> widths;
    if (numbered) {
        widths = QList<double>(r.ColCount, 0);
        for (qsizetype row = 1; row < r.Rows.size(); ++row)
            for (int c = 1; c <= r.ColCount; ++c)
                // Wide enough for the text as drawn (Chinese characters and
                // the angle signs are wider than the digits), with a margin.
                widths[c - 1] = std::max(
                    {widths[c - 1], r.Rows[row][c].size() * h * 0.62, Width(r.Rows[row][c] + QStringLiteral("ss"), h)});
    } else {
        const QStringList& last = r.Rows.last();
        const double w13 = 2 * Width(last[2] + QStringLiteral("s"), h);
        double w46 = 0;
        for (qsizetype row = std::max<qsizetype>(1, r.Rows.size() - 4); row < r.Rows.size(); ++row)
            w46 = std::max(w46, 2 * Width(r.Rows[row][4] + QStringLiteral("ss"), h));
        widths = {w13, w13, w13, w46, w46, w46};
    }
    if (type == 1 || type == 2) {
        const int kept = numbered ? 5 : 4;
        for (QStringList& row : r.Rows)
            if (row.size() > kept + 1)
                row = row.mid(0, kept + 1);
        widths = widths.mid(0, kept);
        r.ColCount = kept;
        const TOLines table = DrawTextRowsAsTable(s, r.Rows, widths, (numbered ? -1.3 : -1.8) * h, h);
        r.Drawn = Joined(table, CreateStakeTableTitleBlock(table, TableTextHeight()));
        // The table's name, which its exports are named after.
        if (r.Drawn.size() > 1)
            Parse(r.Drawn[1].lineStr, QString::fromUtf16(kTableNameKey),
                  type == 1 ? QStringLiteral("中边桩坐标表") : QStringLiteral("中桩坐标表"));
        AppendOlinesToMylines(r.Drawn);
    }
    return r;
}

} // namespace

TStakeTableResult CreateStakeSettingOutTableOlines(const TOLines& stakes, const TUserDefPoint& s,
                                                   const TUserDefPoint& b, int type)
{
    return StakeTable(stakes, s, b, type, false);
}

TStakeTableResult CreateNumberedStakeTableOlines(const TOLines& stakes, const TUserDefPoint& s, const TUserDefPoint& b,
                                                 int type)
{
    return StakeTable(stakes, s, b, type, true);
}
