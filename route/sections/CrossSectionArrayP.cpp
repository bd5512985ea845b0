#include "sections/CrossSectionArrayP.h"

#include "alignment/CenterLineCalculate.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/OlinesChains.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

QString Fixed(double v) { return FormatFixed(v, 15); }

double Num(const QString& text, const QString& key) { return GetDouble(text, key, 0); }

// Extent of what a drawing shows (all of it when nothing is shown).
TOlinesLimit DrawingLimit(const TOLines& o)
{
    const TOlinesLimit v = GetOlinesVisibleLimit(o);
    return v.IsEmpty() ? GetOlinesLimit(o) : v;
}

double W(const TOlinesLimit& l) { return l.IsEmpty() ? 0 : l.MaxX - l.MinX; }
double H(const TOlinesLimit& l) { return l.IsEmpty() ? 0 : l.MaxY - l.MinY; }

TOLinesSet SortedDrawings(const TOLinesSet& s)
{
    TOLinesSet sorted = s;
    SortOlinesSetByLineStr(sorted, QStringLiteral("LenDis="), 1, 1);
    return sorted;
}

bool WithinDays(double a, double b, double limit) { return std::trunc(std::fabs(a - b)) <= limit; }

} // namespace

TCrossSectionArray::TCrossSectionArray() { FData.append(nullptr); }

void TCrossSectionArray::SetDataOlinesSet(const TOLinesSet& olinesSet)
{
    FData.clear();
    FData.append(nullptr);
    for (qsizetype i = 1; i < olinesSet.size(); ++i)
        FData.append(TCrossSection::CreateFromOLines(olinesSet[i]));
}

TOLinesSet TCrossSectionArray::GetDataOlinesSet() const
{
    TOLinesSet out{TOLines{}};
    for (int i = 1; i < FData.size(); ++i) {
        const TOLines o = FData[i]->GetDataOlines();
        if (o.size() > 1)
            out.append(o);
    }
    return out;
}

void TCrossSectionArray::SortByLenDis()
{
    TOLinesSet s = GetDataOlinesSet();
    SortOlinesSetByLineStr(s, QStringLiteral("LenDis="), 1, 1);
    SetDataOlinesSet(s);
}

TOLinesSet TCrossSectionArray::GetModifyTextH(double textH)
{
    for (int i = 1; i < FData.size(); ++i)
        FData[i]->SetTextH(textH);
    return GetDataOlinesSet();
}

TOLines TCrossSectionArray::GroundOf(int i, int id, bool isUseLast) const
{
    const TOLinesSet& g = FData[i]->DiMianOLinesSet();
    if (id >= 1 && id < g.size())
        return g[id];
    // A section without any ground line has no last one either.
    if (isUseLast && g.size() > 1)
        return g[g.size() - 1];
    return {};
}

TOLinesSet TCrossSectionArray::GetOlinesSetOfAdjustH(int id, double dh, bool isUseLast)
{
    for (int i = 1; i < FData.size(); ++i) {
        TOLinesSet g = FData[i]->DiMianOLinesSet();
        int k = id;
        if (k < 1 || k >= g.size()) {
            if (!isUseLast || g.size() < 2)
                continue;
            k = int(g.size() - 1);
        }
        g[k] = MoveOlinesByOffset(g[k], 0, dh);
        FData[i]->SetDiMianOLinesSet(g);
    }
    return GetDataOlinesSet();
}

TOLinesSet TCrossSectionArray::GetDiMianXianCoordinate(int id, bool isUseLast)
{
    SortByLenDis();
    TOLinesSet out{TOLines{}};
    for (int i = 1; i < FData.size(); ++i) {
        const TOLines g = GroundOf(i, id, isUseLast);
        if (g.size() < 2)
            continue;
        TOLines marks = TCrossSection::GetPtOlinesFormOlines(g);
        FData[i]->CalculateSectionCoordinateForActive1605And1602(marks);
        AppendOlinesToSet(marks, out);
    }
    return out;
}

TOLinesSet TCrossSectionArray::GetArrangedByCol(int colCount, double colL, double rowL) const
{
    if (colCount < 1)
        throw TarvolaError(QStringLiteral("列数不能小于1"));
    TOLinesSet s = SortedDrawings(GetDataOlinesSet());
    const int n = int(s.size()) - 1;
    TOLinesSet out{TOLines{}};
    if (n < 1)
        return out;
    const int rows = (n + colCount - 1) / colCount;
    TOlinesLimit all;
    for (int i = 1; i <= n; ++i)
        all.Include(DrawingLimit(s[i]));
    const TUserDefPoint p0{all.MinX, all.MinY};
    double y = p0.Y;
    for (int r = 0; r < rows; ++r) {
        double x = p0.X, hr = 0;
        const int first = r * colCount + 1, last = std::min(n, (r + 1) * colCount);
        for (int i = first; i <= last; ++i) {
            const TOlinesLimit l = DrawingLimit(s[i]);
            s[i] = MoveOlinesByOffset(s[i], x - l.MinX, y - (l.MinY + l.MaxY) / 2);
            x += W(l) + colL;
            hr = std::max(hr, H(l));
        }
        for (int i = first; i <= last; ++i)
            s[i] = MoveOlinesByOffset(s[i], 0, hr / 2);
        y += hr + rowL;
    }
    double x = p0.X;
    for (int c = 0; c < colCount; ++c) {
        double wc = 0;
        for (int r = 0; r < rows; ++r)
            if (const int i = r * colCount + c + 1; i <= n)
                wc = std::max(wc, W(DrawingLimit(s[i])));
        x += wc / 2;
        for (int r = 0; r < rows; ++r)
            if (const int i = r * colCount + c + 1; i <= n) {
                const TOlinesLimit l = DrawingLimit(s[i]);
                out.append(MoveOlinesByOffset(s[i], x - (l.MinX + l.MaxX) / 2, 0));
            }
        x += colL + wc / 2;
    }
    return out;
}

TOLinesSet TCrossSectionArray::GetArrangedByRow(int rowCount, double colL, double rowL) const
{
    if (rowCount < 1)
        throw TarvolaError(QStringLiteral("行数不能小于1"));
    TOLinesSet s = SortedDrawings(GetDataOlinesSet());
    const int n = int(s.size()) - 1;
    TOLinesSet out{TOLines{}};
    if (n < 1)
        return out;
    const int cols = (n + rowCount - 1) / rowCount;
    TOlinesLimit all;
    for (int i = 1; i <= n; ++i)
        all.Include(DrawingLimit(s[i]));
    const TUserDefPoint p0{all.MinX, all.MinY};
    double x = p0.X;
    for (int c = 0; c < cols; ++c) {
        double y = p0.Y, wc = 0;
        const int first = c * rowCount + 1, last = std::min(n, (c + 1) * rowCount);
        for (int i = first; i <= last; ++i) {
            const TOlinesLimit l = DrawingLimit(s[i]);
            s[i] = MoveOlinesByOffset(s[i], x - (l.MinX + l.MaxX) / 2, y - l.MinY);
            y += H(l) + rowL;
            wc = std::max(wc, W(l));
        }
        for (int i = first; i <= last; ++i)
            s[i] = MoveOlinesByOffset(s[i], wc / 2, 0);
        x += wc + colL;
    }
    double y = p0.Y;
    for (int r = 0; r < rowCount; ++r) {
        double hr = 0;
        for (int c = 0; c < cols; ++c)
            if (const int i = c * rowCount + r + 1; i <= n)
                hr = std::max(hr, H(DrawingLimit(s[i])));
        y += hr / 2;
        for (int c = 0; c < cols; ++c)
            if (const int i = c * rowCount + r + 1; i <= n) {
                const TOlinesLimit l = DrawingLimit(s[i]);
                out.append(MoveOlinesByOffset(s[i], 0, y - (l.MinY + l.MaxY) / 2));
            }
        y += rowL + hr / 2;
    }
    return out;
}

// ---- elevation data diagram ----------------------------------------------------

TOLines TCrossSectionArray::CreateDisAndHeightOlines()
{
    if (FData.size() < 3)
        return {};
    SortByLenDis();
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TOLinesSet stations{TOLines{}};
    for (int i = 1; i < FData.size(); ++i) {
        const TCrossSection& sec = *FData[i];
        const QString k = sec.GetK();
        const double x = centerLine.RoutePosOf(TChainage(k)).Metres();
        const TUserDefPoint b = sec.GetBasePt();
        const double h0 = sec.GetDesignH();
        const TLine stake = centerLine.GetStakeLine(x, 10, -M_PI / 2);
        if (stake.lsDeleted)
            throw TarvolaError(
                FormatText(QStringLiteral("里程：%s 桩线计算失败，请检查里程和线路中线以及断链信息."), {k}));
        TPointsSet centres{TUserDefPoint()};
        for (qsizetype m = 1; m < sec.PtOLines().size(); ++m) {
            const TLine& mark = sec.PtOLines()[m];
            centres.append(mark.IsArc() ? mark.po : GetLineMiddlePoint(mark));
        }
        TPointsSet pts;
        GetArrangedNoSamePointsSet(centres, pts);
        TOLines station;
        for (qsizetype p = 2; p < pts.size(); ++p) {
            const double e0 = pts[p - 1].X - b.X, h0p = pts[p - 1].Y - b.Y;
            const double e = pts[p].X - b.X, h = pts[p].Y - b.Y;
            TLine seg =
                GetLineFromTwoPoint(GetPointOfLineAtLength(stake, 10 + e0), GetPointOfLineAtLength(stake, 10 + e));
            const double dis = std::fabs(e0 - e);
            const double dh = e <= 0 ? h0p - h : h - h0p;
            QString& s = seg.lineStr;
            Parse(s, QStringLiteral("K="), k);
            Parse(s, QStringLiteral("Dis="), Fixed(dis));
            Parse(s, QStringLiteral("DH="), Fixed(dh));
            Parse(s, QStringLiteral("H1="), Fixed(h0 + h0p));
            Parse(s, QStringLiteral("H2="), Fixed(h0 + h));
            // A vertical step has no width and no slope.
            Parse(s, QStringLiteral("PoDu="), Fixed(dis == 0 ? 0 : dh / dis * 100));
            seg.tag1 = int(p);
            station.append(seg);
        }
        if (!station.isEmpty())
            station.prepend(TLine());
        AppendOlinesToSetKeepEmpty(station, stations);
    }
    TOLines lon;
    for (qsizetype s = 1; s + 1 < stations.size(); ++s) {
        const TOLines& a = stations[s];
        const TOLines& b = stations[s + 1];
        // Break points are joined only where the later station has them too.
        const qsizetype n = std::min(a.size(), b.size()) - 1;
        for (qsizetype j = 1; j <= n; ++j) {
            TLine l = GetLineFromTwoPoint(GetLineStartPoint(a[j]), GetLineStartPoint(b[j]));
            Parse(l.lineStr, QStringLiteral("ZongLine="), QStringLiteral("1"));
            AppendLineToOlinesKeepZero(lon, l);
            if (j == n) {
                TLine e = GetLineFromTwoPoint(GetLineEndPoint(a[j]), GetLineEndPoint(b[j]));
                Parse(e.lineStr, QStringLiteral("ZongLine="), QStringLiteral("1"));
                AppendLineToOlinesKeepZero(lon, e);
            }
        }
    }
    AppendOlinesToSetKeepEmpty(lon, stations);
    TOLines out;
    for (qsizetype s = 1; s < stations.size(); ++s)
        for (qsizetype j = 1; j < stations[s].size(); ++j)
            AppendLineToOlines(out, stations[s][j]);
    SetOlinesLineColor(0xFF0000, out);
    SetOlinesUseTypeExceptTextAndArrow(kElevationDiagramKind, out);
    return out;
}

// ---- quantities ---------------------------------------------------------------------

TLine TCrossSectionArray::RowOf(int i, const TOLines& ground) const
{
    TLine row = ground[1];
    const TCrossSection& sec = *FData[i];
    const double lenDis =
        sec.DesignOLines().size() > 1 ? GetDouble(sec.DesignOLines()[1].lineStr, QStringLiteral("LenDis="), 0) : 0;
    Parse(row.pageName, QStringLiteral("LenDis="), Fixed(lenDis));
    Parse(row.pageName, QStringLiteral("K="), sec.GetK());
    Parse(row.pageName, QStringLiteral("Id="), QString::number(i));
    return row;
}

TOLines TCrossSectionArray::GetDiMianXianRows(int id, bool isUseLast)
{
    SortByLenDis();
    TOLines rows;
    for (int i = 1; i < FData.size(); ++i) {
        const TOLines g = GroundOf(i, id, isUseLast);
        if (g.size() > 1)
            AppendLineToOlinesKeepZero(rows, RowOf(i, g));
    }
    return rows;
}

TOLines TCrossSectionArray::GetDiMianXianRowsOfDate(double dateLimite, double date)
{
    SortByLenDis();
    TOLines rows;
    for (int i = 1; i < FData.size(); ++i) {
        const TOLinesSet& g = FData[i]->DiMianOLinesSet();
        for (qsizetype k = 1; k < g.size(); ++k) {
            if (g[k].size() < 2 || !WithinDays(Num(g[k][1].lineStr, QStringLiteral("Date=")), date, dateLimite))
                continue;
            TLine row = RowOf(i, g[k]);
            Parse(row.lineStr, QStringLiteral("Date1="), Fixed(date));
            AppendLineToOlinesKeepZero(rows, row);
            break;
        }
    }
    return rows;
}

double TCrossSectionArray::GetVolumeBetweenAreas(int funType, double l, double a1, double a2)
{
    if (funType != 1 && funType != 2)
        return 0;
    // An end without area still has volume next to it: the fill or cut tapers
    // to nothing across the interval, so it is not dropped.
    if (funType == 1)
        return l * (a1 + a2) / 2;
    // The mean-area term vanishes when an end has no area, so the frustum
    // tends to its own limit A·L/3 and stays continuous there.
    const double product = a1 * a2;
    return l * (a1 + a2 + (product > 0 ? std::sqrt(product) : 0.0)) / 3;
}

TOLines TCrossSectionArray::CalculateVolumeRows(TOLines rows, int funType, double fenDuanDis, bool isFenDuan)
{
    if (rows.size() < 2)
        return rows;
    int p = 1;
    double st = 0, sw = 0, tt = 0, tw = 0;
    QString& head = rows[1].lineStr;
    auto closeSegment = [&]() {
        Parse(head, QStringLiteral("SumVt") + QString::number(p) + QLatin1Char('='), Fixed(st));
        Parse(head, QStringLiteral("SumVw") + QString::number(p) + QLatin1Char('='), Fixed(sw));
        tt += st;
        tw += sw;
    };
    for (qsizetype i = 2; i < rows.size(); ++i) {
        const QString& prev = rows[i - 1].pageName;
        QString& cur = rows[i].pageName;
        const double l = Num(cur, QStringLiteral("LenDis=")) - Num(prev, QStringLiteral("LenDis="));
        if (isFenDuan && l > fenDuanDis) {
            closeSegment();
            st = sw = 0;
            ++p;
            continue;
        }
        const double vt =
            GetVolumeBetweenAreas(funType, l, Num(cur, QStringLiteral("At=")), Num(prev, QStringLiteral("At=")));
        const double vw =
            GetVolumeBetweenAreas(funType, l, Num(cur, QStringLiteral("Aw=")), Num(prev, QStringLiteral("Aw=")));
        st += vt;
        sw += vw;
        Parse(cur, QStringLiteral("VL="), Fixed(l));
        Parse(cur, QStringLiteral("Vt="), Fixed(vt));
        Parse(cur, QStringLiteral("Vw="), Fixed(vw));
    }
    closeSegment();
    Parse(head, QStringLiteral("SumCount="), QString::number(p));
    Parse(head, QStringLiteral("SumVt="), Fixed(tt));
    Parse(head, QStringLiteral("SumVw="), Fixed(tw));
    return rows;
}

TOLines TCrossSectionArray::GetVolume(int id, int funType, bool isUseLast, bool isFenDuan, double fenDuanDis)
{
    return CalculateVolumeRows(GetDiMianXianRows(id, isUseLast), funType, fenDuanDis, isFenDuan);
}

TOLines TCrossSectionArray::GetSlopeFootCoordinate(int id, bool isUseLast) { return GetDiMianXianRows(id, isUseLast); }

TOLines TCrossSectionArray::GetClearSurfaceVolume(int id, double dh, int clearType, int funType, bool isUseLast,
                                                  bool isFenDuan, double fenDuanDis)
{
    if (clearType < 1 || clearType > 3)
        throw TarvolaError(QStringLiteral("清表类型只能是1（填方）、2（挖方）或3（全部）"));
    TOLines rows = GetDiMianXianRows(id, isUseLast);
    if (rows.size() < 2)
        return rows;
    int s = 1;
    double sa = 0, sv = 0, ta = 0, tv = 0;
    QString& head = rows[1].lineStr;
    auto closeSegment = [&]() {
        Parse(head, QStringLiteral("SumClearSA") + QString::number(s) + QLatin1Char('='), Fixed(sa));
        Parse(head, QStringLiteral("SumClearV") + QString::number(s) + QLatin1Char('='), Fixed(sv));
        ta += sa;
        tv += sv;
    };
    for (qsizetype i = 1; i < rows.size(); ++i) {
        QString& cur = rows[i].pageName;
        const double lt = Num(cur, QStringLiteral("Lt=")), lw = Num(cur, QStringLiteral("Lw="));
        const double w = clearType == 1 ? lt : clearType == 2 ? lw : lt + lw;
        const double a = w * dh;
        Parse(cur, QStringLiteral("ClearDH="), Fixed(dh));
        Parse(cur, QStringLiteral("ClearW="), Fixed(w));
        Parse(cur, QStringLiteral("ClearA="), Fixed(a));
        if (i == 1)
            continue;
        const QString& prev = rows[i - 1].pageName;
        const double l = Num(cur, QStringLiteral("LenDis=")) - Num(prev, QStringLiteral("LenDis="));
        if (isFenDuan && l > fenDuanDis) {
            closeSegment();
            sa = sv = 0;
            ++s;
            continue;
        }
        const double area = l * (Num(prev, QStringLiteral("ClearW=")) + w) / 2;
        const double volume = GetVolumeBetweenAreas(funType, l, a, Num(prev, QStringLiteral("ClearA=")));
        sa += area;
        sv += volume;
        Parse(cur, QStringLiteral("ClearL="), Fixed(l));
        Parse(cur, QStringLiteral("ClearSA="), Fixed(area));
        Parse(cur, QStringLiteral("ClearV="), Fixed(volume));
    }
    closeSegment();
    Parse(head, QStringLiteral("SumClearCount="), QString::number(s));
    Parse(head, QStringLiteral("SumClearSA="), Fixed(ta));
    Parse(head, QStringLiteral("SumClearV="), Fixed(tv));
    return rows;
}

TOLinesSet TCrossSectionArray::GetFenQiShuLiangGrid(int funType, bool isByDate, double dateLimite, bool isFenDuan,
                                                    double fenDuanDis)
{
    TOLinesSet out{TOLines{}};
    if (isByDate) {
        QList<double> dates;
        for (int i = 1; i < FData.size(); ++i) {
            const TOLinesSet& g = FData[i]->DiMianOLinesSet();
            for (qsizetype k = 1; k < g.size(); ++k) {
                if (g[k].size() < 2)
                    continue;
                const double d = Num(g[k][1].lineStr, QStringLiteral("Date="));
                if (std::none_of(dates.begin(), dates.end(), [&](double e) { return WithinDays(d, e, dateLimite); }))
                    dates.append(d);
            }
        }
        for (double d : dates)
            AppendOlinesToSet(
                CalculateVolumeRows(GetDiMianXianRowsOfDate(dateLimite, d), funType, fenDuanDis, isFenDuan), out);
        SortOlinesSetByLineStr(out, QStringLiteral("Date1="), 1, 1);
        return out;
    }
    for (int id = 1;; ++id) {
        const TOLines rows = GetDiMianXianRows(id, false);
        if (rows.size() < 2)
            break;
        AppendOlinesToSet(CalculateVolumeRows(rows, funType, fenDuanDis, isFenDuan), out);
    }
    return out;
}
