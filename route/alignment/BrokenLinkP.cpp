#include "alignment/BrokenLinkP.h"
#include "alignment/BrokenStakeLines.h"
#include "records/ObjectKinds.h"

#include "stakes/ChainageText.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"

#include "kernel/LineBasics.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString kK1 = QStringLiteral("K1=");
const QString kK2 = QStringLiteral("K2=");
const QString kDK = QStringLiteral("dK=");
const QString kSumdK = QStringLiteral("SumdK=");
const QString kSumdK1 = QStringLiteral("SumdK1=");

struct Equation
{
    double K1, K2, dK, SumdK;
};

Equation EquationOf(const TLine& line)
{
    return {GetDouble(line.lineStr, kK1, 0), GetDouble(line.lineStr, kK2, 0), GetDouble(line.lineStr, kDK, 0),
            GetDouble(line.lineStr, kSumdK, 0)};
}

// A number text, else "#" or any first character followed by a number;
// with kForm also the K form the chainage texts are shown in (KFormText):
// "#", "长链后" or letters, kilometres, "+", metres ("K1+200.5", "DK0+-500",
// "#K2+10", "长链后K1+180.000", "-K2+500").
double ReadKText(const QString& text, bool& marked, bool kForm = false)
{
    double v = 0;
    marked = false;
    if (TryStrToFloat(text, v))
        return v;
    marked = text.startsWith(QLatin1Char('#'));
    if (TryStrToFloat(text.mid(1), v))
        return v;
    if (kForm) {
        static const QString repeatMark = QStringLiteral("长链后");
        QString t = text;
        if (marked)
            t = t.mid(1);
        else if (t.startsWith(repeatMark)) {
            marked = true;
            t = t.mid(repeatMark.size());
        }
        if (ReadKForm(t, v))
            return v;
    }
    marked = false;
    throw TarvolaError(QStringLiteral("“%1”不是可用桩号").arg(text.trimmed()));
}

TOLines EquationLines(const TOLines& table)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < table.size(); ++i)
        if (TruncToInt(GetDouble(table[i].lineStr, QStringLiteral("LineType="), 0)) == 2)
            out.append(table[i]);
    return out;
}

int TableId(const TOLines& table)
{
    const double id = table.size() > 1 ? std::trunc(GetDouble(table[1].lineStr, QStringLiteral("ID="), 0)) : 0;
    return std::fabs(id) < 2e9 ? int(id) : 0;
}

TOLines TableWithId(int id)
{
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kChainBreakKind);
    for (qsizetype i = 1; i < tables.size(); ++i)
        if (TableId(tables[i]) == id)
            return tables[i];
    return {};
}

} // namespace

TBrokenLink TBrokenLink::CreateFromCs1605Olines(const TOLines& cs1605Olines)
{
    TBrokenLink b;
    b.GetDataFromCs160C5Olines(cs1605Olines);
    return b;
}

TBrokenLink TBrokenLink::CreateFromDuanLianObject(const TOLines& duanLianObject)
{
    TBrokenLink b;
    b.GetDataFromDuanLianObject(duanLianObject);
    return b;
}

void TBrokenLink::GetDataFromCs160C5Olines(const TOLines& cs1605Olines)
{
    if (cs1605Olines.size() < 2)
        return;
    const int id = TruncToInt(GetLineValue(cs1605Olines[1], QStringLiteral("DuanLianID=")));
    if (id <= 0)
        return;
    Fdata = EquationLines(TableWithId(id));
}

void TBrokenLink::GetDataByName(const QString& name)
{
    if (name.isEmpty())
        return;
    const TOLinesSet tables = RouteProject::GetAllPagesOlinesSetOfUseType(kChainBreakKind);
    for (qsizetype i = 1; i < tables.size(); ++i) {
        if (GetString(tables[i][1].lineStr, QStringLiteral("Name="), QString()) == name) {
            Fdata = EquationLines(tables[i]);
            return;
        }
    }
    Fdata = TOLines{TLine()};
}

void TBrokenLink::GetDataFromDuanLianObject(const TOLines& duanLianObject) { Fdata = EquationLines(duanLianObject); }

double TBrokenLink::GetNotBrokenLinkK(const QString& k, double startK) const
{
    bool marked;
    const double v = ReadKText(k.trimmed(), marked, true);
    if (Fdata.isEmpty())
        return v - startK;
    double d = 0;
    bool done = false;
    for (qsizetype i = 1; i < Fdata.size() && !done; ++i) {
        const Equation e = EquationOf(Fdata[i]);
        if (e.K1 < v && v < e.K2)
            throw TarvolaError(QStringLiteral("桩号\"") + k + QStringLiteral("\"位于短链区间内，无意义"));
        if (v <= e.K1) {
            d = v + e.SumdK;
            if (marked && v >= e.K2)
                d += e.dK;
            done = true;
        }
    }
    if (!done)
        d = v + (Fdata.size() > 1 ? GetDouble(Fdata[1].lineStr, kSumdK1, 0) : 0);
    return d - startK;
}

double TBrokenLink::GetNotBrokenLinkK(const QString& lich, const QString& m, double startK) const
{
    bool marked;
    const double km = ReadKText(lich, marked);
    const double v = StrToFloat(m) + km * 1000;
    // Kilometres and metres beyond any project's chainage (or overflowing)
    // name no place on a route.
    if (!(std::fabs(v) <= kNumberLimit))
        throw TarvolaError(QStringLiteral("“%1+%2”不是可用桩号").arg(lich.trimmed(), m.trimmed()));
    return GetNotBrokenLinkK((marked ? QStringLiteral("#") : QString()) + FloatToStr(v), startK);
}

bool TBrokenLink::displayedChainage(double& value, double startK, double k) const
{
    const double d = k + startK;
    if (Fdata.isEmpty()) {
        value = d;
        return false;
    }
    for (qsizetype i = 1; i < Fdata.size(); ++i) {
        const Equation e = EquationOf(Fdata[i]);
        const double w = d - e.SumdK;
        if (w <= e.K1) {
            value = w;
            return false;
        }
        const double w2 = w - e.dK;
        if (e.K2 <= w2 && w2 <= e.K1) {
            value = w2;
            return true;
        }
    }
    value = d - (Fdata.size() > 1 ? GetDouble(Fdata[1].lineStr, kSumdK1, 0) : 0);
    return false;
}

bool TBrokenLink::GetWithBrokenLinkK(double& lich, double& m0, double startK, double k) const
{
    double value = 0;
    const bool repeated = displayedChainage(value, startK, k);
    SplitChainage(value, lich, m0);
    return repeated;
}

bool TBrokenLink::GetWithBrokenLinkKUnrounded(double& lich, double& m0, double startK, double k) const
{
    double value = 0;
    const bool repeated = displayedChainage(value, startK, k);
    SplitChainageUnrounded(value, lich, m0);
    return repeated;
}

QString TBrokenLink::GetWithBrokenLinkK(double startK, double k) const
{
    double km, m;
    const bool flag = GetWithBrokenLinkK(km, m, startK, k);
    return (flag ? QStringLiteral("#") : QString()) + FloatToStr(km * 1000 + m);
}

QString TBrokenLink::GetWithBrokenLinkK(const QString& dlhs, const QString& fmt, double startK, double k) const
{
    double km, m;
    const bool flag = GetWithBrokenLinkK(km, m, startK, k);
    QString text;
    int64_t wholeKm = 0;
    // Kilometres no integer holds are written as a number, not a pattern's integer.
    if (fmt.isEmpty() || !TryTruncToInt64(km, wholeKm))
        text = KFormText(km, m);
    else if (km < 0)
        text = QStringLiteral("-") + FormatText(fmt, {QVariant::fromValue<qint64>(qint64(-wholeKm)), -m + 0.0});
    else
        text = FormatText(fmt, {QVariant::fromValue<qint64>(qint64(wholeKm)), m});
    return flag ? dlhs + text : text;
}

void TBrokenLink::GetWithBrokenLinkK(QString& lichStr, QString& miStr, double startK, double k) const
{
    double km, m;
    const bool flag = GetWithBrokenLinkK(km, m, startK, k);
    lichStr = (flag ? QStringLiteral("#") : QString()) + FloatToStr(km);
    miStr = FloatToStr(m);
}

bool TBrokenLink::SplitKString(const QString& k, double& kValue)
{
    bool marked;
    kValue = ReadKText(k, marked, true);
    return marked;
}

bool TBrokenLink::SplitKString(const QString& k, double& lich, double& mi)
{
    double v;
    const bool marked = SplitKString(k, v);
    SplitChainage(v, lich, mi);
    return marked;
}

int TBrokenLink::TableIdOf(const TOLines& table) { return TableId(table); }

QList<QPair<double, double>> TBrokenLink::Equations() const
{
    QList<QPair<double, double>> out;
    const TOLines lines = EquationLines(Fdata);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const Equation e = EquationOf(lines[i]);
        out.append({e.K1, e.K2});
    }
    return out;
}

QString TBrokenLink::GetKStringFromK(const QString& k)
{
    double km, m;
    const bool marked = SplitKString(k, km, m);
    return (marked ? QStringLiteral("长链后") : QString()) + KFormText(km, m);
}

TOLines GetBrokenStakeLine(const TBrokenLink& link, const TOLines& cs1605Olines, double len)
{
    TOLines result{TLine()};
    const TOLines equations = EquationLines(link.Data());
    if (equations.size() < 2)
        return result;
    TCenterLineCalculate calc;
    if (!calc.GetFromCs1605Olines(cs1605Olines))
        return result;
    // The stakes are placed and labelled by this table, from the route's
    // start chainage as typed (also when the start lies past an equation).
    calc.UseBrokenLink(link);
    const double end = calc.GetEndLenDis();
    for (qsizetype i = 1; i < equations.size(); ++i) {
        const Equation e = EquationOf(equations[i]);
        const QString k1 = FloatToStr(e.K1), k2 = FloatToStr(e.K2);
        const double pos = calc.RoutePosOf(TChainage(k1)).Metres();
        if (!std::isfinite(pos) || pos < -1e-6 || pos > end + 1e-6)
            continue;
        TLine stake = calc.GetStakeLineExFormOneStakeLine(calc.GetStakeLine(pos, len, -M_PI / 2));
        if (stake.lsDeleted)
            continue;
        TLineStringHelper::Parse(stake.lineStr, QStringLiteral("QiaoDun="), QStringLiteral("1"));
        TLineStringHelper::Parse(stake.lineStr, QStringLiteral("String2="),
                                 TBrokenLink::GetKStringFromK(k1) + QLatin1Char('=') +
                                     TBrokenLink::GetKStringFromK(k2));
        TLineStringHelper::Parse(stake.lineStr, QStringLiteral("WXH="), QStringLiteral("1"));
        TLineStringHelper::Parse(stake.lineStr, QStringLiteral("IsBrokenStake="), QStringLiteral("1"));
        stake.LineGroupUseType = kStakeLineKind;
        AppendLineToOlines(result, stake);
    }
    return result;
}

bool TBrokenLink::ComparedTwoK(const QString& k1, const QString& k2) const
{
    return GetNotBrokenLinkK(k1, 0) > GetNotBrokenLinkK(k2, 0);
}

TOLines TBrokenLink::GetArrangedOlinesByKFromMinToMax(const TOLines& olines, const QString& kName) const
{
    TOLines copy = olines;
    QList<QPair<double, qsizetype>> order;
    for (qsizetype i = 1; i < copy.size(); ++i) {
        const double p = GetNotBrokenLinkK(GetString(copy[i].lineStr, kName, QStringLiteral("0")), 0);
        Parse(copy[i].lineStr, QStringLiteral("LenDis="), FormatFixed(p, 15));
        order.append({GetDouble(copy[i].lineStr, QStringLiteral("LenDis="), 0), i});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    TOLines sorted{copy.isEmpty() ? TLine() : copy[0]};
    for (const auto& e : order)
        sorted.append(copy[e.second]);
    return sorted;
}

double TBrokenLink::StakeLineStartK(const TLine& stakeLine) const
{
    const double lich0 = GetLineValue(stakeLine, QStringLiteral("lich0="));
    const double m0 = GetLineValue(stakeLine, QStringLiteral("m0="));
    const bool marked = std::trunc(GetLineValue(stakeLine, QStringLiteral("lich0H="))) == 1;
    return GetNotBrokenLinkK((marked ? QStringLiteral("#") : QString()) + FloatToStr(lich0), FloatToStr(m0), 0);
}

void TBrokenLink::ModifyStakeLine(TLine& stakeLine) const
{
    const double startK = StakeLineStartK(stakeLine);
    double km, m;
    const bool flag = GetWithBrokenLinkK(km, m, startK, GetLineValue(stakeLine, QStringLiteral("lenDis=")));
    SetLineValue(stakeLine, QStringLiteral("DuanLianH="), flag ? 1 : 0);
    SetLineValue(stakeLine, QStringLiteral("DuanLianLich="), km);
    SetLineValue(stakeLine, QStringLiteral("DuanLianM="), m);
}

void TBrokenLink::ModifyStakeLineToGetWithBrokenLinkK(TLine& stakeLine)
{
    const int id = TruncToInt(GetLineValue(stakeLine, QStringLiteral("DuanLianID=")));
    if (id > 0) {
        TBrokenLink b;
        b.Fdata = EquationLines(TableWithId(id));
        b.ModifyStakeLine(stakeLine);
        return;
    }
    double km, m;
    SplitChainage(GetLineValue(stakeLine, QStringLiteral("lenDis=")) +
                      GetLineValue(stakeLine, QStringLiteral("lich0=")) * 1000 +
                      GetLineValue(stakeLine, QStringLiteral("m0=")),
                  km, m);
    SetLineValue(stakeLine, QStringLiteral("DuanLianH="), 0);
    SetLineValue(stakeLine, QStringLiteral("DuanLianLich="), km);
    SetLineValue(stakeLine, QStringLiteral("DuanLianM="), m);
}

QString TBrokenLink::GetWithBrokenLinkKFromStakeLine(const TLine& stakeLine, const QString& nameS)
{
    const int id = TruncToInt(GetLineValue(stakeLine, QStringLiteral("DuanLianID=")));
    const double lenDis = GetLineValue(stakeLine, QStringLiteral("lenDis="));
    QString prefix;
    double value;
    if (id > 0) {
        TBrokenLink b;
        b.Fdata = EquationLines(TableWithId(id));
        QString text = b.GetWithBrokenLinkK(b.StakeLineStartK(stakeLine), lenDis);
        if (text.startsWith(QLatin1Char('#'))) {
            prefix = QStringLiteral("断链后");
            text = text.mid(1);
        }
        value = StrToFloat(text);
    } else {
        value = lenDis + GetLineValue(stakeLine, QStringLiteral("lich0=")) * 1000 +
                GetLineValue(stakeLine, QStringLiteral("m0="));
    }
    return prefix + nameS + ChainageToKStr(value);
}

int TBrokenLink::GetBrokenLinkList(TOLinesSet& list, TOLines& activeObject, int duanLianID)
{
    list = RouteProject::GetAllPagesOlinesSetOfUseType(kChainBreakKind);
    activeObject.clear();
    if (duanLianID == -1)
        return 0;
    if (duanLianID != 0) {
        for (qsizetype i = 1; i < list.size(); ++i) {
            if (TableId(list[i]) == duanLianID) {
                activeObject = list[i];
                return int(i);
            }
        }
        return 0;
    }
    activeObject = RouteProject::GetUniqueOlinesOfUseType(kChainBreakKind);
    if (activeObject.isEmpty())
        return 0;
    for (qsizetype i = 1; i < list.size(); ++i)
        if (TableId(list[i]) == TableId(activeObject))
            return int(i);
    return 0;
}
