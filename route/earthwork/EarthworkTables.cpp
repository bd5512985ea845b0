#include "earthwork/EarthworkTables.h"

#include "alignment/BrokenLinkP.h"
#include "sections/CrossSectionP.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "table/DrawGridP.h"

#include <QDate>

#include <cmath>

namespace {

QString Text(const QString& s, const char* key, const QString& def = QStringLiteral("0"))
{
    return GetString(s, QString::fromLatin1(key), def);
}

double Num(const QString& s, const char* key) { return GetDouble(s, QString::fromLatin1(key), 0); }

QString F3(double v) { return FormatText(QStringLiteral("%.3f"), {v}); }
QString F4(double v) { return FormatText(QStringLiteral("%.4f"), {v}); }

QString ShortDate(double serial)
{
    return QDate(1899, 12, 30).addDays(qint64(std::floor(serial))).toString(QStringLiteral("yyyy/MM/dd"));
}

QString KText(const QString& k) { return TBrokenLink::GetKStringFromK(k); }

QString Totals(const QString& head, const char* a, const char* aText, const char* b, const char* bText)
{
    return FormatText(QString::fromUtf8(aText), {Num(head, a)}) + FormatText(QString::fromUtf8(bText), {Num(head, b)});
}

// A drawn table as every table of the quantity page has it: text height T,
// rows T / 0.8 high, a centred title twice as high.
TMyDrawGrid NewTable(int rows, int cols, double textH, const QString& title)
{
    TMyDrawGrid g;
    g.SetTextH(textH);
    g.SetDefaultRowHeight(textH / 0.8);
    g.SetRowCount(rows);
    g.SetColCount(cols);
    if (!title.isEmpty())
        g.SetCentreTitLe({title, textH * 2, 2, 0});
    g.LeftTopPoint = {0, 0};
    return g;
}

TOLines Finish(TMyDrawGrid& g)
{
    g.AutoColSize();
    return g.GetGridOlines();
}

// The two header rows shared by quantity tables I and II.
void VolumeHeader(TMyDrawGrid& g)
{
    g.SetCells(1, 1, QStringLiteral("桩号"));
    g.MergeCell(1, 1, 1, 2);
    g.SetCells(1, 2, QStringLiteral("面积(㎡)"));
    g.MergeCell(1, 2, 2, 1);
    g.SetCells(2, 2, QStringLiteral("挖方"));
    g.SetCells(2, 3, QStringLiteral("填方"));
    const QString heads[] = {QStringLiteral("距离(m)"), QStringLiteral("挖方数量(m³)"), QStringLiteral("填方数量(m³)"),
                             QStringLiteral("备注")};
    for (int c = 4; c <= 7; ++c) {
        g.SetCells(1, c, heads[c - 4]);
        g.MergeCell(1, c, 1, 2);
    }
}

QString VolumeTotals(const QString& head)
{
    return Totals(head, "SumVw=", "总挖方=%.3fm³", "SumVt=", "   总填方=%.3fm³");
}

} // namespace

TStrTable CreateSectionEarthworkTable(const TCrossSection& section, const TOLinesSet& groundLines)
{
    TStrTable t;
    t.append(QStringList());
    t.append({QString(), QStringLiteral("名称"), QStringLiteral("日期"), QStringLiteral("中桩高程"),
              QStringLiteral("填挖高度"), QStringLiteral("填方"), QStringLiteral("挖方"),
              QStringLiteral("左坡口(脚)距离"), QStringLiteral("坐标X"), QStringLiteral("坐标Y"),
              QStringLiteral("高程H"), QStringLiteral("右坡口(脚)距离"), QStringLiteral("坐标X"),
              QStringLiteral("坐标Y"), QStringLiteral("高程H")});
    for (qsizetype i = 1; i < groundLines.size(); ++i) {
        const TOLines& g = groundLines[i];
        if (g.size() < 2 || !GetBoolean(g[1].lineStr, QStringLiteral("IsEnable="), false))
            continue;
        TOLines design, ground;
        const QString s = section.DaiMaoForDiMianXian(g, design, ground).lineStr;
        QStringList row{QString(), Text(g[1].lineStr, "Name=", QString()), ShortDate(Num(g[1].lineStr, "Date="))};
        for (const char* key : {"Hdm=", "Hsd=", "At=", "Aw=", "LeftPtL=", "LeftPtY=", "LeftPtX=", "LeftPtH=",
                                "RightPtL=", "RightPtY=", "RightPtX=", "RightPtH="})
            row << Text(s, key);
        t.append(row);
    }
    return t;
}

namespace {

const QStringList kPointHeads{QStringLiteral("桩号"), QStringLiteral("点序号"), QStringLiteral("点名"),
                              QStringLiteral("平距"), QStringLiteral("坐标X"),  QStringLiteral("坐标Y"),
                              QStringLiteral("高程H")};

QStringList PointRow(const TOLines& o, qsizetype i)
{
    const QString& s = o[i].lineStr;
    return {i == 1 ? KText(Text(o[1].lineStr, "K=")) : QString(),
            QString::number(i),
            Text(s, "PtName=", QString()),
            F4(Num(s, "DisX=")),
            F4(Num(s, "PtY=")),
            F4(Num(s, "PtX=")),
            F4(Num(s, "PtH="))};
}

} // namespace

TStrTable CreatePointCoordinateStrTable(const TOLinesSet& pointObjects)
{
    TStrTable t;
    t.append(QStringList());
    t.append(QStringList{QString()} + kPointHeads);
    for (qsizetype k = 1; k < pointObjects.size(); ++k)
        for (qsizetype i = 1; i < pointObjects[k].size(); ++i)
            t.append(QStringList{QString()} + PointRow(pointObjects[k], i));
    return t;
}

TOLines CreatePointCoordinateGridOlines(const TOLinesSet& pointObjects, double textH)
{
    int rows = 1;
    for (qsizetype k = 1; k < pointObjects.size(); ++k)
        rows += int(std::max<qsizetype>(0, pointObjects[k].size() - 1));
    TMyDrawGrid g;
    g.SetTextH(textH);
    g.SetRowCount(rows);
    g.SetColCount(7);
    g.LeftTopPoint = {0, 0};
    for (int c = 1; c <= 7; ++c)
        g.SetCells(1, c, kPointHeads[c - 1]);
    int r = 1;
    for (qsizetype k = 1; k < pointObjects.size(); ++k) {
        const TOLines& o = pointObjects[k];
        const int first = r + 1;
        for (qsizetype i = 1; i < o.size(); ++i) {
            ++r;
            const QStringList cells = PointRow(o, i);
            for (int c = 1; c <= 7; ++c)
                g.SetCells(r, c, cells[c - 1]);
        }
        if (r >= first)
            g.MergeCell(first, 1, 1, r - first + 1);
    }
    return Finish(g);
}

TStrTable CreateGroundLineCoordinateTable(const TOLinesSet& pointObjects)
{
    TStrTable t;
    t.append(QStringList());
    t.append({QString(), QStringLiteral("桩号"), QStringLiteral("点序号"), QStringLiteral("平距"),
              QStringLiteral("坐标X"), QStringLiteral("坐标Y"), QStringLiteral("高程H")});
    for (qsizetype k = 1; k < pointObjects.size(); ++k) {
        for (qsizetype i = 1; i < pointObjects[k].size(); ++i) {
            QStringList row = PointRow(pointObjects[k], i);
            row.removeAt(2); // no point names on a ground line
            t.append(QStringList{QString()} + row);
        }
    }
    return t;
}

TOLines CreateSlopeFootPlanOlines(const TOLines& rows)
{
    TOLines out;
    auto add = [&out](const TUserDefPoint& a, const TUserDefPoint& b) {
        if (std::hypot(b.X - a.X, b.Y - a.Y) >= 1e-6)
            AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(a, b));
    };
    auto has = [](const QString& s, const char* key) {
        return !GetString(s, QString::fromLatin1(key), QString()).isEmpty();
    };
    bool first = true;
    TUserDefPoint lastL, lastR;
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QString& s = rows[i].pageName;
        if (!has(s, "LeftPtX=") || !has(s, "LeftPtY=") || !has(s, "RightPtX=") || !has(s, "RightPtY="))
            continue;
        const TUserDefPoint l{Num(s, "LeftPtX="), Num(s, "LeftPtY=")}, r{Num(s, "RightPtX="), Num(s, "RightPtY=")};
        add(l, r);
        if (!first) {
            add(lastL, l);
            add(lastR, r);
        }
        first = false;
        lastL = l;
        lastR = r;
    }
    return out;
}

TOLines CreateSlopeFootTable(const TOLines& rows, double textH)
{
    if (rows.size() < 2)
        return {};
    const int n = int(rows.size()) - 1;
    TMyDrawGrid g = NewTable(2 * n + 2, 8, textH, QStringLiteral("坡口坡脚计算表"));
    const std::pair<int, const char*> heads[] = {{1, "序号"}, {2, "桩号"},    {3, "位置"},
                                                 {4, "距离"}, {7, "高程(m)"}, {8, "备注"}};
    for (const auto& [c, text] : heads) {
        g.SetCells(1, c, QString::fromUtf8(text));
        g.MergeCell(1, c, 1, 2);
    }
    g.SetCells(1, 5, QStringLiteral("坐标"));
    g.MergeCell(1, 5, 2, 1);
    g.SetCells(2, 5, QStringLiteral("X(m)"));
    g.SetCells(2, 6, QStringLiteral("Y(m)"));
    for (int i = 1; i <= n; ++i) {
        const QString& s = rows[i].pageName;
        const int r = 2 * i + 1;
        g.SetCells(r, 1, QString::number(i));
        g.SetCells(r, 2, KText(Text(s, "K=")));
        g.MergeCell(r, 1, 1, 2);
        g.MergeCell(r, 2, 1, 2);
        g.SetCells(r, 3, QStringLiteral("左"));
        g.SetCells(r + 1, 3, QStringLiteral("右"));
        for (const auto& [row, side] : {std::pair{r, "Left"}, std::pair{r + 1, "Right"}}) {
            int c = 4;
            for (const char* key : {"PtL=", "PtY=", "PtX=", "PtH="})
                g.SetCells(row, c++, F3(Num(s, (QByteArray(side) + key).constData())));
        }
    }
    return Finish(g);
}

TOLines CreateVolumeTableI(const TOLines& volume, double textH)
{
    if (volume.size() < 2)
        return {};
    const int n = int(volume.size()) - 1;
    TMyDrawGrid g = NewTable(n + 3, 7, textH, QStringLiteral("土石方数量计算表I"));
    VolumeHeader(g);
    for (int i = 1; i <= n; ++i) {
        const QString& s = volume[i].pageName;
        g.SetCells(i + 2, 1, KText(Text(s, "K=")));
        g.SetCells(i + 2, 2, F3(Num(s, "Aw=")));
        g.SetCells(i + 2, 3, F3(Num(s, "At=")));
        if (Num(s, "VL=") > 0) {
            g.SetCells(i + 2, 4, F3(Num(s, "VL=")));
            g.SetCells(i + 2, 5, F3(Num(s, "Vw=")));
            g.SetCells(i + 2, 6, F3(Num(s, "Vt=")));
        }
    }
    g.SetCells(n + 3, 1, QStringLiteral("合计"));
    g.SetCells(n + 3, 2, VolumeTotals(volume[1].lineStr));
    g.MergeCell(n + 3, 2, 6, 1);
    return Finish(g);
}

TOLines CreateVolumeTableII(const TOLines& volume, double textH)
{
    if (volume.size() < 2)
        return {};
    const int n = int(volume.size()) - 1;
    TMyDrawGrid g = NewTable(2 * n + 3, 7, textH, QStringLiteral("土石方数量计算表II"));
    VolumeHeader(g);
    const double half = textH / 0.8 / 2;
    for (int i = 1; i <= n; ++i) {
        const QString& s = volume[i].pageName;
        g.SetRowHeight(2 * i + 1, half);
        g.SetRowHeight(2 * i + 2, half);
        g.SetCells(2 * i + 1, 1, KText(Text(s, "K=")));
        g.SetCells(2 * i + 1, 2, F3(Num(s, "Aw=")));
        g.SetCells(2 * i + 1, 3, F3(Num(s, "At=")));
        for (int c : {1, 2, 3, 7})
            g.MergeCell(2 * i + 1, c, 1, 2);
    }
    for (int i = 1; i < n; ++i) {
        const QString& next = volume[i + 1].pageName;
        if (Num(next, "VL=") > 0) {
            g.SetCells(2 * i + 2, 4, F3(Num(next, "VL=")));
            g.SetCells(2 * i + 2, 5, F3(Num(next, "Vw=")));
            g.SetCells(2 * i + 2, 6, F3(Num(next, "Vt=")));
        }
        for (int c : {4, 5, 6})
            g.MergeCell(2 * i + 2, c, 1, 2);
    }
    g.SetCells(2 * n + 3, 1, QStringLiteral("合计"));
    g.SetCells(2 * n + 3, 2, VolumeTotals(volume[1].lineStr));
    g.MergeCell(2 * n + 3, 2, 6, 1);
    return Finish(g);
}

TOLines CreateClearSurfaceTable(const TOLines& clearing, double textH)
{
    if (clearing.size() < 2)
        return {};
    const int n = int(clearing.size()) - 1;
    TMyDrawGrid g = NewTable(n + 2, 8, textH, QStringLiteral("清表土数量表"));
    const QString heads[] = {QStringLiteral("桩号"),     QStringLiteral("宽度(m)"), QStringLiteral("厚度(m)"),
                             QStringLiteral("面积(㎡)"), QStringLiteral("距离(m)"), QStringLiteral("表面积(㎡)"),
                             QStringLiteral("体积(m³)"), QStringLiteral("备注")};
    for (int c = 1; c <= 8; ++c)
        g.SetCells(1, c, heads[c - 1]);
    for (int i = 1; i <= n; ++i) {
        const QString& s = clearing[i].pageName;
        g.SetCells(i + 1, 1, KText(Text(s, "K=")));
        g.SetCells(i + 1, 2, F3(Num(s, "ClearW=")));
        g.SetCells(i + 1, 3, F3(Num(s, "ClearDH=")));
        g.SetCells(i + 1, 4, F3(Num(s, "ClearA=")));
        if (Num(s, "ClearL=") > 0) {
            g.SetCells(i + 1, 5, F3(Num(s, "ClearL=")));
            g.SetCells(i + 1, 6, F3(Num(s, "ClearSA=")));
            g.SetCells(i + 1, 7, F3(Num(s, "ClearV=")));
        }
    }
    g.SetCells(n + 2, 1, QStringLiteral("合计"));
    g.SetCells(n + 2, 2,
               Totals(clearing[1].lineStr, "SumClearSA=", "总表面积=%.3f㎡", "SumClearV=", "   总体积=%.3fm³"));
    g.MergeCell(n + 2, 2, 7, 1);
    return Finish(g);
}

TOLines CreateFenQiShuLiangTable(const TOLinesSet& stages, const QStringList& chainages, bool isByDate, double textH)
{
    const int n = int(chainages.size());
    const int m = int(std::max<qsizetype>(0, stages.size() - 1));
    TMyDrawGrid g = NewTable(n + 4, 5 * m + 1, textH, QStringLiteral("分期施工数量表"));
    g.SetCells(1, 1, QStringLiteral("桩号"));
    g.MergeCell(1, 1, 1, 3);
    for (int i = 1; i <= n; ++i)
        g.SetCells(i + 3, 1, KText(chainages[i - 1]));
    for (int p = 1; p <= m; ++p) {
        const TOLines& st = stages[p];
        const int c0 = 5 * p - 3;
        const QString head = st.size() > 1 ? st[1].lineStr : QString();
        g.SetCells(1, c0,
                   isByDate ? QString::number(p) + QStringLiteral("期  ") + ShortDate(Num(head, "Date="))
                            : QString::number(p) + QStringLiteral("期"));
        g.MergeCell(1, c0, 5, 1);
        g.SetCells(2, c0, QStringLiteral("面积(㎡)"));
        g.MergeCell(2, c0, 2, 1);
        g.SetCells(3, c0, QStringLiteral("挖方"));
        g.SetCells(3, c0 + 1, QStringLiteral("填方"));
        const QString heads[] = {QStringLiteral("距离(m)"), QStringLiteral("挖方数量(m³)"),
                                 QStringLiteral("填方数量(m³)")};
        for (int c = 0; c < 3; ++c) {
            g.SetCells(2, c0 + 2 + c, heads[c]);
            g.MergeCell(2, c0 + 2 + c, 1, 2);
        }
        for (qsizetype i = 1; i < st.size(); ++i) {
            const QString& s = st[i].pageName;
            // A line without its section's position would land in the header.
            const int id = int(std::trunc(Num(s, "Id=")));
            if (id < 1 || id > n)
                continue;
            g.SetCells(id + 3, c0, F3(Num(s, "Aw=")));
            g.SetCells(id + 3, c0 + 1, F3(Num(s, "At=")));
            if (Num(s, "VL=") > 0) {
                g.SetCells(id + 3, c0 + 2, F3(Num(s, "VL=")));
                g.SetCells(id + 3, c0 + 3, F3(Num(s, "Vw=")));
                g.SetCells(id + 3, c0 + 4, F3(Num(s, "Vt=")));
            }
        }
        g.SetCells(n + 4, c0, QStringLiteral("合计"));
        g.SetCells(n + 4, c0 + 1, VolumeTotals(head));
        g.MergeCell(n + 4, c0 + 1, 4, 1);
    }
    return Finish(g);
}
