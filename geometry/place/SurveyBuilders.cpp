#include "SurveyBuilders.h"

#include "kernel/AngleText.h"
#include "kernel/ArcShapes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "project/GouJianLookup.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kRailwayBridgeLayout = 7650;
constexpr int kRailwayBeamBody = 7656;
constexpr int kTemplatePage = 10;

void PlaceTemplate(int member, const TUserDefPoint& p, TOLines& olines)
{
    const TOLines t = LoadGouJianOlinesFromPage(kTemplatePage, member);
    olines = MoveOlines(t, GetOlinesTopLeftPoint(t), p);
}
} // namespace

void ParseChainageText(const QString& text, double& km, double& m, double& chainage)
{
    SplitKStr(text, km, m);
    chainage = km * 1000 + m;
}

void SplitTextToOlines(const QString& text, TOLines& olines)
{
    QStringList items = text.split(QLatin1Char(','));
    if (items.size() > 1 && items.last().isEmpty())
        items.removeLast();
    olines = {TLine()};
    const TLine carrier = GetLineFromTwoPoint({0, 0}, {10, 0});
    for (const QString& item : std::as_const(items)) {
        TLine l = carrier;
        l.lineStr = item;
        olines.append(l);
    }
}

void NumberCirclesOfOlinesByRows(const TOLines& olines, TOLines& result)
{
    QList<TLine> circles;
    TOLines others{TLine()};
    for (qsizetype i = 1; i < olines.size(); ++i) {
        if (IsCircleLine(olines[i]) && olines[i].tag1 != 100)
            circles.append(olines[i]);
        else
            others.append(olines[i]);
    }
    if (circles.isEmpty())
        return;
    // Rows of centres within 1e-4 in Y, each row keyed by its first circle.
    QList<QList<TLine>> rows;
    QList<bool> placed(circles.size(), false);
    for (qsizetype i = 0; i < circles.size(); ++i) {
        if (placed[i])
            continue;
        QList<TLine> row;
        for (qsizetype k = i; k < circles.size(); ++k)
            if (!placed[k] && std::fabs(circles[k].po.Y - circles[i].po.Y) < 1e-4) {
                placed[k] = true;
                row.append(circles[k]);
            }
        rows.append(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const QList<TLine>& a, const QList<TLine>& b) { return a.first().po.Y < b.first().po.Y; });
    result = others;
    int n = 0;
    for (QList<TLine>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const TLine& a, const TLine& b) { return a.po.X < b.po.X; });
        for (const TLine& c : std::as_const(row)) {
            TLine circle = CreateCircleLine({RoundToDigits(c.po.X, 8), RoundToDigits(c.po.Y, 8)},
                                            RoundToDigits(std::fabs(c.r), 8));
            SetLineAngleBracketText(circle, QString::number(++n));
            SetLineValue(circle, QStringLiteral("XG="), 1);
            result.append(circle);
        }
    }
}

void CreateSettlementProcessSymbol(const TUserDefPoint& p, TOLines& symbol)
{
    TArrowData arrow;
    arrow.length = 0.03;
    arrow.width = 0.015;
    const TLine horizontal = GetLineFromTwoPoint(p, p + TUserDefPoint(1, 0));
    symbol = {TLine(), horizontal};
    symbol.append(GetArrowHeadOlinesAtEnd(horizontal, arrow).mid(1));
    symbol.append(GetLineFromTwoPoint(p, p + TUserDefPoint(0, 0.7)));
    symbol.append(GetLineFromTwoPoint(p, p + TUserDefPoint(0.5, 0.5)));
    symbol.append(GetLineFromTwoPoint(p + TUserDefPoint(0.5, 0.5), p + TUserDefPoint(1, 0.5)));
    const TUserDefRect box = TOlinesHelper::GetLimit(symbol);
    symbol.append(
        GetArrowHeadOlinesAtEnd(GetLineFromTwoPoint({box.Left, box.Bottom}, {box.Left, box.Top}), arrow).mid(1));
    SetOlinesUseTypeExceptTextAndArrow(kSettlementProcessKind, symbol);
    for (qsizetype i = 1; i < symbol.size(); ++i)
        symbol[i].LineColor = 255;
}

void PlaceRailwayBridgeLayoutTemplate(const TUserDefPoint& p, TOLines& olines)
{
    PlaceTemplate(kRailwayBridgeLayout, p, olines);
}

void PlaceRailwayBeamBodyTemplate(const TUserDefPoint& p, TOLines& olines)
{
    PlaceTemplate(kRailwayBeamBody, p, olines);
}
