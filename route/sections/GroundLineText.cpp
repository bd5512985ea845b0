// The ground lines of a section written as text rows and read back.
#include "sections/CrossSectionP.h"
#include "sections/DiMianDataP.h"

#include "alignment/CenterLineCalculate.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

const QString kMsgGroundManyStations =
    QStringLiteral("该三维坐标数据包含多个桩号断面，是否采用距\r\n设计桩号最近的断面？");

namespace {

void Vertices(const TOLines& g, QList<TUserDefPoint>& pts)
{
    for (qsizetype i = 1; i < g.size(); ++i)
        pts.append(GetLineStartPoint(g[i]));
    if (g.size() > 1)
        pts.append(GetLineEndPoint(g.last()));
}

TLine DataLine() { return CreateDefaultLine(); }

// A field as written, "0" when empty; a field that is no number stops the read.
QString Field(const QString& f, int row, const QString& text)
{
    const QString t = f.trimmed();
    if (t.isEmpty())
        return QStringLiteral("0");
    double v = 0;
    if (!TryStrToFloat(t, v))
        throw TarvolaError(QStringLiteral("地面线数据第%1行“%2”不是有效数值，请修改").arg(row).arg(text));
    return t;
}

} // namespace

QStringList FormatDiMianXianData(const TCrossSection& section, const TOLines& diMianXian, int dataFormat,
                                 const QString& formatStr)
{
    QStringList out;
    QList<TUserDefPoint> pts;
    Vertices(diMianXian, pts);
    const TUserDefPoint b = section.GetBasePt();
    const double h0 = section.GetDesignH();
    switch (dataFormat) {
    case 0: {
        const QString pattern = formatStr.isEmpty() ? QStringLiteral("%.4f,%.4f,%.4f") : formatStr;
        TOLines marks{TLine()};
        for (const TUserDefPoint& p : pts)
            marks.append(CreateCircleLine(p, 0.04));
        TCrossSection copy;
        copy.SetDataOLines(section.GetDataOlines());
        copy.CalculateSectionCoordinateForActive1605And1602(marks);
        for (qsizetype i = 1; i < marks.size(); ++i) {
            const QString& s = marks[i].lineStr;
            out << FormatText(pattern,
                              {GetDouble(s, QStringLiteral("PtY="), 0), GetDouble(s, QStringLiteral("PtX="), 0),
                               GetDouble(s, QStringLiteral("PtH="), 0)});
        }
        break;
    }
    case 1:
    case 2: {
        const QString pattern = formatStr.isEmpty() ? QStringLiteral("%.4f,%.4f") : formatStr;
        for (const TUserDefPoint& p : pts)
            out << FormatText(pattern, {p.X - b.X, (dataFormat == 1 ? h0 : 0) + p.Y - b.Y});
        break;
    }
    default: break;
    }
    return out;
}

TOLines GetDiMianXianDataFromStrings(const TCrossSection& section, const QStringList& rows, int dataFormat,
                                     double lenDisLimite, bool isReplaceK,
                                     const std::function<bool(const QString&)>& confirm)
{
    TOLines out;
    if (rows.isEmpty() || !section.IsLoaded())
        return out;
    if (dataFormat == 1 || dataFormat == 2) {
        const double h0 = section.GetDesignH();
        for (int r = 0; r < rows.size(); ++r) {
            const QString& row = rows[r];
            if (row.trimmed().isEmpty())
                continue;
            const QStringList f = row.split(QLatin1Char(','));
            if (f.size() < 2)
                continue;
            TLine l = DataLine();
            Parse(l.lineStr, QStringLiteral("L="), Field(f[0], r + 1, row));
            const QString second = Field(f[1], r + 1, row);
            if (dataFormat == 1) {
                Parse(l.lineStr, QStringLiteral("H="), second);
            } else {
                Parse(l.lineStr, QStringLiteral("DH="), second);
                Parse(l.lineStr, QStringLiteral("H="), FormatFixed(h0 + StrToFloat(second), 15));
            }
            if (out.isEmpty())
                out.append(TLine());
            out.append(l);
        }
        return out;
    }
    if (dataFormat != 0)
        return out;
    TDiMianData survey;
    survey.SetDataFormat(1);
    survey.SetDMXData(rows);
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    const double at = centerLine.RoutePosOf(TChainage(section.GetK())).Metres();
    if (!isReplaceK) {
        out = survey.GetOlinesFromDataByLenDis(at, lenDisLimite);
    } else {
        const TOLinesSet groups = survey.GetOlinesSetFormDataByLenDis(lenDisLimite, false, 0);
        int pick = groups.size() > 1 ? 1 : 0;
        if (groups.size() > 2) {
            if (confirm && !confirm(kMsgGroundManyStations))
                throw TarvolaError(QStringLiteral("地面线数据含有多桩号"));
            double best = 1e300;
            for (int g = 1; g < groups.size(); ++g) {
                const double d = std::fabs(GetDouble(groups[g][1].lineStr, QStringLiteral("AvgLenDis="), 0) - at);
                if (d < best) {
                    best = d;
                    pick = g;
                }
            }
        }
        if (pick > 0)
            out = groups[pick];
    }
    if (out.size() < 2)
        throw TarvolaError(QStringLiteral("地面线数据有误，反算为空！"));
    if (isReplaceK)
        Parse(out[1].lineStr, QStringLiteral("AvgK="),
              centerLine.ChainageOf(TRoutePos(GetDouble(out[1].lineStr, QStringLiteral("AvgLenDis="), 0))).Text());
    return out;
}

TOLines GetDiMianXianFromData(TCrossSection& section, const QStringList& rows, int dataFormat, double lenDisLimite,
                              bool isReplaceK, const std::function<bool(const QString&)>& confirm)
{
    const TOLines data = GetDiMianXianDataFromStrings(section, rows, dataFormat, lenDisLimite, isReplaceK, confirm);
    if (data.size() < 2)
        return {};
    if (dataFormat == 0 && isReplaceK)
        section.SetK(GetString(data[1].lineStr, QStringLiteral("AvgK="), section.GetK()));
    return GetDiMianXianOfDataOlines(section, data);
}
