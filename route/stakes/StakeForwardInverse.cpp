#include "stakes/StakeForwardInverse.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/TextTable.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QRegularExpression>

#include <cmath>

const QString kMsgNoStakeData = QStringLiteral("没有数据或数据不合理！");

namespace {

const QString kDash = QStringLiteral("-");

QString Str(const TLine& l, const char* key, const QString& def = QString())
{
    return GetString(l.lineStr, QString::fromLatin1(key), def);
}

double NumOr(const TLine& l, const char* key, double def)
{
    double v = 0;
    return TryStrToFloat(Str(l, key).trimmed(), v) ? v : def;
}

} // namespace

QStringList SpreadsheetRowsToDataLines(const QString& text)
{
    QStringList out;
    for (const QString& row : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        QStringList cells = row.split(QLatin1Char('\t'));
        for (QString& c : cells) {
            const QString t = c.trimmed();
            if (t.contains(QLatin1Char('k')) || t.contains(QLatin1Char('K')) || t.contains(QLatin1Char('+')))
                c = KStrToDistanceStr(t.toUpper());
        }
        // Empty cells between filled ones keep their column.
        while (!cells.isEmpty() && cells.last().trimmed().isEmpty())
            cells.removeLast();
        if (cells.join(QString()).trimmed().isEmpty())
            continue;
        out.append(cells.join(QLatin1Char(',')));
    }
    return out;
}

TStakeTable ForwardStakeTable(const TOLines& route, const QStringList& lines, bool withAngle)
{
    TCenterLineCalculate c;
    c.GetFromCs1605Olines(route);
    const QStringList names =
        withAngle ? QStringList{QStringLiteral("P="), QStringLiteral("K="), QStringLiteral("L="), QStringLiteral("A=")}
                  : QStringList{QStringLiteral("P="), QStringLiteral("K="), QStringLiteral("L=")};
    TOLines records;
    ParseTextTableToOlinesDefault(lines, QLatin1Char(','), names, 0, withAngle ? 3 : -1, false, records);
    if (records.size() < 2)
        throw TarvolaError(kMsgNoStakeData);
    TStakeTable t{QStringList(7),
                  QStringList{QString(), QStringLiteral("桩号"), QStringLiteral("平距(m)"), QStringLiteral("坐标X(m)"),
                              QStringLiteral("坐标Y(m)"), QStringLiteral("方位角"), QStringLiteral("备注")}};
    const double length = c.GetEndLenDis();
    for (qsizetype i = 1; i < records.size(); ++i) {
        const TLine& r = records[i];
        const QString k = Str(r, "K=", QStringLiteral("0"));
        const double L = NumOr(r, "L=", 0);
        // The angle keeps its sign: a negative angle sets out to the left.
        const double a = withAngle ? NumOr(r, "A=", M_PI / 2) : M_PI / 2;
        const double x = c.RoutePosOf(TChainage(k)).Metres();
        TUserDefPoint pc;
        double theta = 0;
        const bool on = x >= -1e-6 && x <= length + 0.001 && c.GetPointAtLenDis(x, pc, theta);
        if (!on) {
            t.append({QString(), TBrokenLink::GetKStringFromK(k), FloatToStr(L), kDash, kDash, kDash,
                      QStringLiteral("桩号超出线路范围")});
            continue;
        }
        const TLine stake = c.GetStakeLine(x, L, a);
        const TUserDefPoint side = GetLineStartPoint(stake);
        t.append({QString(), TBrokenLink::GetKStringFromK(k), FloatToStr(L), FloatToStr(side.Y), FloatToStr(side.X),
                  RadianToDmsStr(theta), QString()});
    }
    return t;
}

TStakeTable InverseStakeTable(const TOLines& route, const QStringList& lines, int pointFormat)
{
    TCenterLineCalculate c;
    c.GetFromCs1605Olines(route);
    const QStringList names = pointFormat == 0 ? QStringList{QStringLiteral("P="), QStringLiteral("Y="),
                                                             QStringLiteral("X="), QStringLiteral("H=")}
                                               : QStringList{QStringLiteral("Y="), QStringLiteral("X=")};
    TOLines records;
    ParseTextTableToOlinesDefault(lines, QLatin1Char(','), names, 0, -1, true, records);
    TStakeTable t{QStringList(7),
                  QStringList{QString(), QStringLiteral("坐标X(m)"), QStringLiteral("坐标Y(m)"), QStringLiteral("桩号"),
                              QStringLiteral("平距(m)"), QStringLiteral("高程(m)"), QStringLiteral("备注")}};
    int found = 0;
    for (qsizetype i = 1; i < records.size(); ++i) {
        double h = 0;
        TUserDefPoint p;
        GetLinePointAndValue(records[i], h, QStringLiteral("X="), QStringLiteral("Y="), QStringLiteral("H="), p);
        const TLine stake = c.GetStakeLineOfPoint(p);
        const QString px = FloatToStr(RoundToDigits(p.Y, 3)), py = FloatToStr(RoundToDigits(p.X, 3));
        if (stake.lsDeleted) {
            t.append({QString(), px, py, kDash, kDash, kDash, QStringLiteral("反算失败")});
            continue;
        }
        ++found;
        const TLine ex = c.GetStakeLineExFormOneStakeLine(stake);
        const double lenDis = GetDouble(ex.lineStr, QStringLiteral("lenDis="), 0);
        double offset = 0;
        if (GetDouble(ex.lineStr, QStringLiteral("IsCenterPt="), 0) != 1) {
            offset = GetLineLength(ex);
            if (GetDouble(ex.lineStr, QStringLiteral("Left="), 0) == 1)
                offset = -offset;
        }
        t.append({QString(), px, py, TBrokenLink::GetKStringFromK(c.ChainageOf(TRoutePos(lenDis)).Text()),
                  FloatToStr(offset), FloatToStr(h), QString()});
    }
    if (records.size() < 2 || found == 0)
        throw TarvolaError(kMsgNoStakeData);
    return t;
}
