#include "sections/GjSchedule.h"

#include "sections/GjData.h"

#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/StringTable.h"

#include <numbers>

namespace {

const QString kMsgRepeatedNames = QStringLiteral("所选择钢筋有相同的钢筋编号，计算失败！");
const QString kMsgNoBars = QStringLiteral("没有选择钢筋，计算失败！");

// Weight of a bar row in kg, hooks included: steel at 78.5 kN/m³ taken as 7850 kg/m³.
double RowWeight(const TGjData& d)
{
    return d.gjCount * d.length * (std::numbers::pi * d.gjD * d.gjD / 4) * kGjUnitWeight * 100;
}

QString Num(double v) { return FloatToStr(v); }

} // namespace

TGjScheduleCells GetGjScheduleCells(const TOLinesSet& bars)
{
    TGjScheduleCells cells;
    cells.rows.append({QString(), QStringLiteral(" 编号"), QStringLiteral(" 直径(mm)"), QStringLiteral("单根长(cm)"),
                       QStringLiteral(" 根数"), QStringLiteral(" 总长"), QStringLiteral(" 重量(kg)")});
    QList<double> diameters, groupWeights;
    double total = 0;
    for (qsizetype i = 1; i < bars.size(); ++i) {
        const TGjData d = GetGjDataOfOlines(bars[i]);
        const double weight = RowWeight(d);
        total += weight;
        cells.rows.append({QString(), d.numbering, QStringLiteral("Φ") + Num(d.gjD * 1000),
                           Num(RoundToDigits(d.length, 3) * 100), Num(double(RoundHalfEven(d.gjCount))),
                           Num(RoundToDigits(d.gjCount * d.length * 100, 1)), Num(RoundToDigits(weight, 1))});
        const qsizetype group = diameters.indexOf(d.gjD);
        if (group < 0) {
            diameters.append(d.gjD);
            groupWeights.append(weight);
        } else {
            groupWeights[group] += weight;
        }
    }
    for (qsizetype g = 0; g < diameters.size(); ++g)
        cells.summary += QStringLiteral("φ") + Num(diameters[g] * 1000) + QStringLiteral("：") +
                         Num(RoundToDigits(groupWeights[g], 1)) + QStringLiteral("(kg);");
    cells.summary += QStringLiteral(" 总重:") + Num(RoundToDigits(total, 1)) + QStringLiteral("(kg)");
    return cells;
}

TOLinesSet CreateGjScheduleOlines(TCanvas& canvas, const TUserDefPoint& topLeft, const TOLinesSet& bars, double s)
{
    const TGjScheduleCells cells = GetGjScheduleCells(bars);
    const QList<double> widths{0, 5 * s, 5 * s, 10 * s, 10 * s, 10 * s, 10 * s};
    QList<double> heights{0};
    for (qsizetype r = 0; r < cells.rows.size(); ++r)
        heights.append(-1.6 * s);
    QList<QStringList> grid{QStringList()};
    grid.append(cells.rows);
    TOLinesSet tables{TOLines{}};
    tables.append(CreateStringTableOlines(canvas, topLeft, heights, widths, grid));
    const TUserDefPoint below{topLeft.X, topLeft.Y - 1.6 * s * double(cells.rows.size())};
    const QList<QStringList> summary{QStringList(), {QString(), QStringLiteral(" 总计"), cells.summary}};
    tables.append(CreateStringTableOlines(canvas, below, {0, -3 * s}, {0, 5 * s, 45 * s}, summary));
    return tables;
}

bool PlaceGjScheduleOfSelectedBars(TCanvas& canvas, const TUserDefPoint& topLeft)
{
    if (GetSelectedOlinesCount() == 0)
        return false;
    const TOLinesSet selected = GetMylinesOlinesSetWhere([](const TLine& first) {
        return first.LineGroupUseType == kTendonKind && first.lsSelected &&
               GetLineValue(first, QStringLiteral("gjType=")) == 1;
    });
    TOLinesSet bars{TOLines{}};
    QStringList names;
    for (qsizetype i = 1; i < selected.size(); ++i) {
        bars.append(selected[i]);
        const QString name = GetLineAngleBracketText(selected[i][1]);
        if (!names.contains(name))
            names.append(name);
    }
    if (bars.size() - 1 != names.size()) {
        CalcWarning(kMsgRepeatedNames);
        return false;
    }
    if (names.isEmpty()) {
        CalcWarning(kMsgNoBars);
        return false;
    }
    const TOLinesSet tables =
        CreateGjScheduleOlines(canvas, topLeft, SortGjOlinesSetByNumber(bars), DrawContext().FontShowMode.Size);
    for (qsizetype i = 1; i < tables.size(); ++i)
        AppendOlinesToMylines(tables[i]);
    return true;
}
