#include "CurveElementTables.h"

#include "RouteAnnotations.h"
#include "TransitionChords.h"
#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/TableProcess.h"

#include <cmath>

namespace {
double Key(const TOLines& c, const char* key) { return GetLineValue(c[1], QString::fromLatin1(key)); }

QString Value(double v) { return FloatToStr(RoundToDigits(v, 4)); }

// Two rows of names over values; `width` overrides the width of every column.
TOLines Table(TCanvas& canvas, const TUserDefPoint& base, const QList<std::pair<QString, QString>>& columns,
              double width = 0)
{
    const double h = GetTableTextHeight();
    QStringList names, values;
    QList<double> widths;
    for (const auto& [name, value] : columns) {
        names << name;
        values << value;
        widths << (width > 0 ? width : name.size() * h);
    }
    TOLines o;
    CreateStringTableOlines(canvas, base, {1.6 * h, 1.6 * h}, o, {names, values}, widths, h);
    return o;
}

QString Coordinate(double v) { return FloatToStr(v); }
} // namespace

TOLines CreateCurveElementsTableOlines(TCanvas& canvas, const TUserDefPoint& base, const TOLines& curve)
{
    if (curve.size() < 2)
        return {};
    const double ls1 = Key(curve, "ls1="), ls2 = Key(curve, "ls2="), L = Key(curve, "L=");
    const QString alfa = RadianToDmsStr(Key(curve, "ALFA="));
    const QString arc = Value(L - ls1 - ls2);
    if (int(Key(curve, "tcType=")) == kElementCircle) {
        const QString w = Value(Key(curve, "W="));
        return Table(canvas, base,
                     {{QStringLiteral("半径R"), Value(Key(curve, "R="))},
                      {QStringLiteral("外距E"), w},
                      {QStringLiteral("切距T"), Value(Key(curve, "T="))},
                      {QStringLiteral("转向角alfa"), alfa},
                      {QStringLiteral("长度L"), Value(L)}},
                     (QStringLiteral("外距E:") + w).size() * GetTableTextHeight());
    }
    if (std::fabs(ls1 - ls2) < 1e-4)
        return Table(canvas, base,
                     {{QStringLiteral("缓和曲线长LS"), Value(ls1)},
                      {QStringLiteral("圆半径R"), Value(Key(curve, "R="))},
                      {QStringLiteral("圆弧长Ly"), arc},
                      {QStringLiteral("总长L"), Value(L)},
                      {QStringLiteral("内移值P"), Value(Key(curve, "P1="))},
                      {QStringLiteral("切距T"), Value(Key(curve, "T1="))},
                      {QStringLiteral("切距增长Q"), Value(Key(curve, "Q1="))},
                      {QStringLiteral("外矢距E"), Value(Key(curve, "W="))},
                      {QStringLiteral("切曲差D"), Value(Key(curve, "D="))},
                      {QStringLiteral("转向角alfa"), alfa}});
    return Table(canvas, base,
                 {{QStringLiteral("前缓和曲线长LS1"), Value(ls1)},
                  {QStringLiteral("后缓和曲线长LS2"), Value(ls2)},
                  {QStringLiteral("圆半径R"), Value(Key(curve, "R="))},
                  {QStringLiteral("圆弧长Ly"), arc},
                  {QStringLiteral("总长L"), Value(L)},
                  {QStringLiteral("前内移值P1"), Value(Key(curve, "P1="))},
                  {QStringLiteral("后内移值P2"), Value(Key(curve, "P2="))},
                  {QStringLiteral("切距T1"), Value(Key(curve, "T1="))},
                  {QStringLiteral("后切距T2"), Value(Key(curve, "T2="))},
                  {QStringLiteral("前切距增长Q1"), Value(Key(curve, "Q1="))},
                  {QStringLiteral("后切距增长Q2"), Value(Key(curve, "Q2="))},
                  {QStringLiteral("外矢距E"), Value(Key(curve, "W="))},
                  {QStringLiteral("切曲差D"), Value(Key(curve, "D="))},
                  {QStringLiteral("转向角alfa"), alfa}});
}

TOLines CreateCurveMainPointsTableOlines(TCanvas& canvas, const TUserDefPoint& base, const TOLines& curve)
{
    if (curve.size() < 2)
        return {};
    QList<std::pair<QString, QString>> columns;
    auto point = [&](const QString& name, const TUserDefPoint& p, bool known) {
        const TUserDefPoint r = RoundPoint(p, 3);
        columns.append({name + QLatin1Char('X'), known ? Coordinate(r.X) : QString()});
        columns.append({name + QLatin1Char('Y'), known ? Coordinate(r.Y) : QString()});
    };
    if (int(Key(curve, "tcType=")) == kElementCircle) {
        point(QStringLiteral("直圆点"), GetLineStartPoint(curve[1]), true);
        point(QStringLiteral("曲中点"), GetLineMiddlePoint(curve[1]), true);
        point(QStringLiteral("曲直点"), GetLineEndPoint(curve[1]), true);
        return Table(canvas, base, columns, QStringLiteral("直圆点X").size() * GetTableTextHeight());
    }
    TUserDefPoint start, end, arcStart, arcEnd, arcMiddle;
    GetMainPointsOfTransitionCurveOlines(curve, start, end, arcStart, arcEnd, arcMiddle);
    bool hasArc = false;
    for (qsizetype i = 1; i < curve.size() && !hasArc; ++i)
        hasArc = IsCurvedLine(curve[i]);
    point(QStringLiteral("直缓点"), start, true);
    point(QStringLiteral("缓圆点"), arcStart, hasArc);
    point(QStringLiteral("曲中点"), arcMiddle, hasArc);
    point(QStringLiteral("圆缓点"), arcEnd, hasArc);
    point(QStringLiteral("缓直点"), end, true);
    return Table(canvas, base, columns);
}
