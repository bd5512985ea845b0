#include "levelling/CosaIn1File.h"

#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>

TIn1LineKind SplitIn1Line(const QString& line, QStringList& fields)
{
    fields.clear();
    int from = 0;
    for (int k = 0; k < 3; ++k) {
        const int comma = int(line.indexOf(QLatin1Char(','), from));
        if (comma < 0)
            break;
        fields << line.mid(from, comma - from);
        from = comma + 1;
    }
    const qsizetype commas = fields.size();
    fields << line.mid(from);
    if (commas == 1)
        return lkKnownPoint;
    if (commas == 3)
        return lkObservation;
    fields.clear();
    return lkNone;
}

TLevelNetwork ReadLevelNetwork(const QStringList& lines)
{
    TLevelNetwork n;
    QStringList f;
    for (const QString& line : lines) {
        const TIn1LineKind kind = SplitIn1Line(line, f);
        if (kind == lkKnownPoint)
            n.Known.push_back({f[0].trimmed(), TLevelNumber::FromText(f[1].trimmed())});
        else if (kind == lkObservation)
            n.Observations.push_back({f[0].trimmed(), f[1].trimmed(), TLevelNumber::FromText(f[2].trimmed()),
                                      TLevelNumber::FromText(f[3].trimmed())});
    }
    return n;
}

void RichEditToStringGrid(const QStringList& lines, TStringGridData& known, TStringGridData& observations)
{
    LevelNetworkGrids(ReadLevelNetwork(lines), known, observations);
}

QString KnownPointLine(const TLevelKnownPoint& point) { return point.Name + QLatin1Char(',') + point.Height.Text; }

TStringGridData OpenToStringGrid(const QStringList& lines, const QStringList& headings)
{
    TStringGridData g(5, 1);
    for (int c = 0; c < 5; ++c)
        g.SetCells(c, 0, headings.value(c));
    QStringList f;
    for (const QString& line : lines) {
        if (SplitIn1Line(line, f) != lkObservation)
            continue;
        const int r = g.RowCount();
        g.SetRowCount(r + 1);
        g.SetCells(0, r, QString::number(r));
        for (int c = 0; c < 4; ++c)
            g.SetCells(c + 1, r, f[c]);
    }
    return g;
}

QStringList ReadIn1File(const QString& path) { return ReadTextFileLines(path); }

void WriteIn1File(const QString& path, const QStringList& lines) { WriteTextFileLines(path, lines); }

bool PointQualifies(const TIn1Recognition& how, const QString& name)
{
    switch (how.mode) {
    case smAutoLetter: {
        if (name.isEmpty())
            return false;
        const char16_t ch = name[0].toLower().unicode();
        return ch >= u'a' && ch <= u'z';
    }
    case smAutoAll: return true;
    case smPointFile: return how.pointFile.contains(name);
    case smRules:
        for (const QString& rule : how.rules) {
            const int comma = int(rule.indexOf(QLatin1Char(',')));
            int64_t count = -1;
            if (comma < 0 || !TryStrToInt(rule.left(comma).trimmed(), count) || count < 0)
                throw TarvolaError(QStringLiteral("识别规则“%1”有误：分隔符“,”之前应为字符个数。").arg(rule));
            const QString text = rule.mid(comma + 1);
            if (count == 0 ? name == text : name.left(int(std::min<int64_t>(count, name.size()))) == text)
                return true;
        }
        return false;
    }
    return false;
}

TIn1Extraction ExtractIn1Sections(const TLevelStationTable& station, const TIn1Recognition& how)
{
    TIn1Extraction out;
    double S = 0, h0 = 0, S0 = 0;
    bool open = false;
    QString B0;
    auto num = [&](const TLevelNumber& n, int row) {
        if (!n.IsNumber)
            throw TarvolaError(
                QStringLiteral("测站表第%1站的“%2”不是有效的数值，无法提取平差数据！").arg(row).arg(n.Text));
        return n.Value;
    };
    for (int i = 1; i <= int(station.Rows.size()); ++i) {
        const TLevelStation& s = station.Rows[size_t(i - 1)];
        const QString B = s.HouDian;
        const QString P = s.QianDian;
        const double db = num(s.HouJu, i), df = num(s.QianJu, i), c = num(s.LeiJiGaoCha, i);
        S += db + df;
        if (PointQualifies(how, B)) {
            if (i > 1) {
                h0 = num(station.Rows[size_t(i - 2)].LeiJiGaoCha, i - 1);
                S0 = S - (db + df);
            }
            open = true;
            B0 = B;
            if (!out.points.contains(B))
                out.points << B;
        }
        if (open && PointQualifies(how, P)) {
            out.lines << QStringLiteral("%1,%2,%3,%4").arg(B0, P, FloatToStr(c - h0), FloatToStr((S - S0) / 1000));
            open = false;
            if (!out.points.contains(P))
                out.points << P;
        }
    }
    return out;
}

TIn1Extraction ExtractIn1Sections(const TStringGridData& station, const TIn1Recognition& how)
{
    return ExtractIn1Sections(LevelStationsOfGrid(station), how);
}

QStringList StationPointList(const TLevelStationTable& station)
{
    QStringList l;
    for (const TLevelStation& s : station.Rows)
        l << s.HouDian;
    if (!station.Rows.empty())
        l << station.Rows.back().QianDian;
    return l;
}

QStringList StationPointList(const TStringGridData& station) { return StationPointList(LevelStationsOfGrid(station)); }
