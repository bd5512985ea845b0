#include "settlement/ChenJiangPCalc.h"

#include "objects/GeoPrimitives.h"
#include "kernel/LineMeasure.h"
#include "records/GEOUnit.h"
#include "persist/AnsiTextFile.h"
#include "place/SurveyBuilders.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <cmath>

namespace {

QStringList Utf8(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromUtf8(s);
    return r;
}

TStringGridData Headed(const QStringList& h, int rows = 1)
{
    TStringGridData g(int(h.size()), rows);
    for (int c = 0; c < h.size(); ++c)
        g.SetCells(c, 0, h[c]);
    return g;
}

void AppendAnalysisRow(TStringGridData& g, const QStringList& fields)
{
    const int r = g.RowCount();
    g.SetRowCount(r + 1);
    g.SetCells(0, r, QString::number(r));
    for (int c = 0; c < fields.size() && c + 1 < g.ColCount(); ++c)
        g.SetCells(c + 1, r, fields[c]);
}

} // namespace

QStringList ChenJiangHeadings() { return Utf8({"序号", "点名", "日期", "时间", "高程(m)", "备注"}); }

QStringList AnalysisHeadings() { return Utf8({"序号", "点名", "日期", "高程(m)", "备注"}); }

QString ChenJiangRowLabel(int r) { return QStringLiteral("   ") + QString::number(r); }

QDate ParseSettlementDate(const QString& text)
{
    const QString t = text.trimmed().section(QLatin1Char(' '), 0, 0);
    for (const char* f : {"yyyy/M/d", "yyyy-M-d", "yyyy.M.d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    return {};
}

QString SettlementDateText(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

TSettlementCampaign LoadSettlementCampaign(const TOLines& object)
{
    TSettlementCampaign c;
    c.Table = Headed(ChenJiangHeadings(), 2);
    if (object.size() < 2)
        return c;
    LoadStringGridFromOlines(object, c.Table, 1);
    for (int r = 1; r < c.Table.RowCount(); ++r)
        c.Table.SetCells(0, r, ChenJiangRowLabel(r));
    c.Date = GetLineAngleBracketText(object[1]);
    c.Time = GetLineBraceText(object[1]);
    c.Count = TruncToInt(GetLineValue(object[1], QStringLiteral("D1=")));
    return c;
}

TOLines BuildSettlementObject(const TSettlementCampaign& c, const TLine& templ, const TUserDefPoint& corner)
{
    TOLines symbol;
    CreateSettlementProcessSymbol(corner, symbol);
    TLine cellTemplate = templ;
    cellTemplate.LineGroupUseType = kSettlementProcessKind;
    if (GetLineLength(cellTemplate) <= 0)
        cellTemplate = symbol[1];
    // Cells are stored as typed: a blank row stored as "0" would become a
    // point named 0 observed at 0 m in the campaign's history.
    const TOLines cells = SaveStringGridToOlinesAsIs(cellTemplate, c.Table, 1);
    TOLines object = symbol;
    object.append(cells.mid(1));
    SetLineAngleBracketText(object[1], c.Date);
    SetLineBraceText(object[1], c.Time);
    SetLineValue(object[1], QStringLiteral("D1="), c.Count);
    return object;
}

TOLines CreateNewSettlementObject(const TUserDefPoint& corner, const QDate& date, const QString& time)
{
    TSettlementCampaign c;
    c.Table = Headed(ChenJiangHeadings(), 2);
    c.Table.SetCells(0, 1, ChenJiangRowLabel(1));
    c.Table.SetCells(2, 1, SettlementDateText(date));
    c.Table.SetCells(3, 1, time);
    c.Date = SettlementDateText(date);
    c.Time = time;
    c.Count = 1;
    return BuildSettlementObject(c, TLine(), corner);
}

QList<TOLines> GetArranged1616OlinesSet(const QList<TOLines>& objects)
{
    QList<TUserDefPoint> starts;
    for (const TOLines& o : objects) {
        if (o.size() < 2)
            continue;
        const TUserDefPoint p = o[1].ExtractPoint(0);
        bool seen = false;
        for (const TUserDefPoint& q : starts)
            seen = seen || (std::abs(q.X - p.X) < 1e-4 && std::abs(q.Y - p.Y) < 1e-4);
        if (!seen)
            starts << p;
    }
    std::stable_sort(starts.begin(), starts.end(),
                     [](const TUserDefPoint& a, const TUserDefPoint& b) { return a.X < b.X; });
    QList<TOLines> result;
    for (const TUserDefPoint& q : starts)
        for (const TOLines& o : objects)
            if (o.size() >= 2) {
                const TUserDefPoint p = o[1].ExtractPoint(0);
                if (std::abs(q.X - p.X) < 1e-4 && std::abs(q.Y - p.Y) < 1e-4)
                    result << o;
            }
    return result;
}

QStringList ExtractCeDianData(const QList<TOLines>& objects)
{
    QStringList names;
    for (const TOLines& o : objects) {
        const TSettlementCampaign c = LoadSettlementCampaign(o);
        for (int r = 1; r < c.Table.RowCount(); ++r) {
            const QString name = c.Table.Cells(1, r);
            if (!name.isEmpty() && !names.contains(name))
                names << name;
        }
    }
    return names;
}

TStringGridData ExtractPointSeries(const QList<TOLines>& campaigns, const QString& name)
{
    TStringGridData g = Headed(AnalysisHeadings());
    for (const TOLines& o : campaigns) {
        const TSettlementCampaign c = LoadSettlementCampaign(o);
        for (int r = 1; r < c.Table.RowCount(); ++r)
            if (c.Table.Cells(1, r) == name)
                AppendAnalysisRow(g, {name, c.Table.Cells(2, r), c.Table.Cells(4, r), c.Table.Cells(5, r)});
    }
    return g;
}

TStringGridData SettlementRowsFromLines(const QStringList& lines)
{
    TStringGridData g(6, 1);
    const QStringList h = AnalysisHeadings();
    for (int c = 0; c < h.size(); ++c)
        g.SetCells(c, 0, h[c]);
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList f = line.split(QLatin1Char(','));
        for (QString& x : f)
            x = x.trimmed();
        AppendAnalysisRow(g, f.mid(0, 5));
    }
    return g;
}

TStringGridData ReadSettlementFile(const QString& path) { return SettlementRowsFromLines(ReadTextFileLines(path)); }

TSettlementSeries BuildSettlementSeries(const TStringGridData& g)
{
    const int n = g.RowCount() - 1;
    if (n < 1)
        throw TarvolaError(QStringLiteral("没有沉降观测数据，请先提取或打开数据！"));
    TSettlementSeries s;
    s.ChenJiangArray << 0;
    s.DateArray << 0;
    s.Dates << QDate();
    s.Heights << 0;
    double ref = 0, offset = 0;
    for (int r = 1; r <= n; ++r) {
        double h = 0;
        if (!TryStrToFloat(g.Cells(3, r).trimmed(), h) || !std::isfinite(h))
            throw TarvolaError(QStringLiteral("第%1行的高程“%2”不是数字！").arg(r).arg(g.Cells(3, r)));
        const QDate d = ParseSettlementDate(g.Cells(2, r));
        if (!d.isValid())
            throw TarvolaError(QStringLiteral("第%1行的日期“%2”无法识别！").arg(r).arg(g.Cells(2, r)));
        if (r == 1)
            ref = h;
        double S = 0;
        if (g.Cells(4, r) == QStringLiteral("接管")) {
            S = s.ChenJiangArray[r - 1];
            offset = S;
            ref = h;
        } else
            S = (h - ref) * 1000 + offset;
        s.ChenJiangArray << S;
        s.Heights << h;
        s.Dates << d;
        s.DateArray << int(std::abs(s.Dates[1].daysTo(d)));
    }
    return s;
}
