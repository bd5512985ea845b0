#include "sections/ArgumentCrossSectionP.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "sections/CrossSectionP.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/TextDraw.h"
#include "plot/PlotLine.h"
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
QString Num(const char* name, int j) { return QLatin1String(name) + QString::number(j) + QLatin1Char('='); }

// Merges the delimited entries of `from` into `into`, each replacing an entry
// of the same key, so that a text carried over again does not grow.
void MergeEntries(QString& into, const QString& from)
{
    for (const QString& entry : from.split(kPropTerminator, Qt::SkipEmptyParts)) {
        const qsizetype sep = entry.indexOf(kPropSeparator);
        if (sep > 0)
            Parse(into, entry.left(sep), entry.mid(sep + 1));
    }
}

double CellNumber(const TMyDrawGrid& grid, int row, int col)
{
    const QString t = grid.GetCells(row, col).trimmed();
    if (t.isEmpty())
        return 0;
    double v = 0;
    if (!TryStrToFloat(t, v))
        throw EConvertError(FormatText(QStringLiteral("第%d行第%d列“%s”不是一个可用数值"), {row, col, t}));
    return v;
}

TLine ParameterLine() { return GetLineFromTwoPoint({0, 0}, {10, 0}); }

} // namespace

TArgumentCrossSections::TArgumentCrossSections() : BaseLine(ParameterLine()) {}

QString TArgumentCrossSections::Key(const QString& key, const QString& def) const
{
    return GetString(BaseLine.lineStr, key, def);
}

void TArgumentCrossSections::SetKey(const QString& key, const QString& value) { Parse(BaseLine.lineStr, key, value); }

QString TArgumentCrossSections::GetStartK() const { return Key(QStringLiteral("StartK="), QStringLiteral("0")); }
void TArgumentCrossSections::SetStartK(const QString& v) { SetKey(QStringLiteral("StartK="), v); }
QString TArgumentCrossSections::GetEndK() const { return Key(QStringLiteral("EndK="), QStringLiteral("0")); }
void TArgumentCrossSections::SetEndK(const QString& v) { SetKey(QStringLiteral("EndK="), v); }
double TArgumentCrossSections::GetMidH() const { return GetDouble(BaseLine.lineStr, QStringLiteral("MidH="), 0); }
void TArgumentCrossSections::SetMidH(double v) { SetKey(QStringLiteral("MidH="), Fixed(v)); }
double TArgumentCrossSections::GetKDis() const { return GetDouble(BaseLine.lineStr, QStringLiteral("Dis="), 0); }
void TArgumentCrossSections::SetKDis(double v) { SetKey(QStringLiteral("Dis="), Fixed(v)); }
int TArgumentCrossSections::GetLeftCount() const
{
    return TruncToInt(GetDouble(BaseLine.lineStr, QStringLiteral("LeftCount="), 0));
}
void TArgumentCrossSections::SetLeftCount(int v) { SetKey(QStringLiteral("LeftCount="), QString::number(v)); }
int TArgumentCrossSections::GetRightCount() const
{
    return TruncToInt(GetDouble(BaseLine.lineStr, QStringLiteral("RightCount="), 0));
}
void TArgumentCrossSections::SetRightCount(int v) { SetKey(QStringLiteral("RightCount="), QString::number(v)); }
bool TArgumentCrossSections::GetIsPoDu() const
{
    return GetBoolean(BaseLine.lineStr, QStringLiteral("IsPoDu="), false);
}
void TArgumentCrossSections::SetIsPoDu(bool v)
{
    SetKey(QStringLiteral("IsPoDu="), v ? QStringLiteral("-1") : QStringLiteral("0"));
}
int TArgumentCrossSections::GetLMode() const
{
    return TruncToInt(GetDouble(BaseLine.lineStr, QStringLiteral("LMode="), 0));
}
void TArgumentCrossSections::SetLMode(int v) { SetKey(QStringLiteral("LMode="), QString::number(v)); }
int TArgumentCrossSections::GetHMode() const
{
    return TruncToInt(GetDouble(BaseLine.lineStr, QStringLiteral("HMode="), 0));
}
void TArgumentCrossSections::SetHMode(int v) { SetKey(QStringLiteral("HMode="), QString::number(v)); }

// ---- object ------------------------------------------------------------------

void TArgumentCrossSections::SetDataOLines(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    BaseLine = olines[1];
    const TOLines left = ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 1);
    const TOLines right = ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 2);
    FLeftGrid.SetGridOlines(left);
    FRightGrid.SetGridOlines(right);
    BasePt = left.size() > 1 ? FLeftGrid.LeftTopPoint : TUserDefPoint();
    FLeftOlines.clear();
    FRightOlines.clear();
}

void TArgumentCrossSections::LayoutTables()
{
    for (TMyDrawGrid* g : {&FLeftGrid, &FRightGrid}) {
        g->SetDefaultRowHeight(2.0);
        g->SetTextH(1.6);
        for (int r = 1; r <= g->GetRowCount(); ++r)
            g->SetRowHeight(r, 2.0);
        g->AutoColSize();
    }
    FLeftGrid.SetCentreTitLe({QStringLiteral("左设计线表"), 2.0, 2, 0});
    FRightGrid.SetCentreTitLe({QStringLiteral("右设计线表"), 2.0, 2, 0});
    FRightGrid.SetBottomLeftTitle(
        {QStringLiteral("起始桩号：") + TBrokenLink::GetKStringFromK(GetStartK()), 1.6, 1, 0});
    FRightGrid.SetBottomRightTitle({QStringLiteral("终止桩号：") + TBrokenLink::GetKStringFromK(GetEndK()), 1.6, 3, 0});
}

TOLines TArgumentCrossSections::GetDataOlines()
{
    LayoutTables();
    FLeftGrid.LeftTopPoint = BasePt;
    TOLines left = FLeftGrid.GetGridOlines();
    const double lowest = left.size() > 1 ? GetOlinesBottomLeftPoint(left).Y : BasePt.Y;
    FRightGrid.LeftTopPoint = {BasePt.X, lowest - 4};
    TOLines right = FRightGrid.GetGridOlines();
    SetLineStrOfOlines(left, QStringLiteral("LineType="), 1);
    SetLineStrOfOlines(right, QStringLiteral("LineType="), 2);
    TOLines out = ConcatOlines(left, right);
    if (out.size() < 2)
        return {};
    MergeEntries(out[1].lineStr, BaseLine.lineStr);
    SetOlinesUseTypeExceptTextAndArrow(kArgumentCrossSectionKind, out);
    return out;
}

TOLines TArgumentCrossSections::GetTableOlinesFromGrid(const TMyDrawGrid& grid, int count) const
{
    TOLines out{TLine()};
    const bool isPoDu = GetIsPoDu();
    const int lMode = GetLMode(), hMode = GetHMode();
    for (int r = 3; r <= grid.GetRowCount(); ++r) {
        TLine p = ParameterLine();
        Parse(p.lineStr, QStringLiteral("K="), grid.GetCells(r, 2).trimmed());
        double prevW = 0, prevH = 0;
        for (int j = 1; j <= count; ++j) {
            const double w = CellNumber(grid, r, 2 * j + 1);
            const double dis = lMode == 1 ? w - prevW : w;
            double dh = 0, v = 0;
            const QString h = grid.GetCells(r, 2 * j + 2).trimmed();
            if (isPoDu) {
                dh = GetHeightOfPoDu(h, dis);
            } else if (IsPercentGrade(h)) {
                // A percentage is a grade in height input too: it can stand
                // for nothing else.
                dh = GetHeightOfPoDu(h, dis);
                v = prevH + dh;
            } else {
                v = CellNumber(grid, r, 2 * j + 2);
                dh = hMode == 1 ? v - prevH : v;
            }
            Parse(p.lineStr, Num("Name", j), grid.GetCells(1, 2 * j + 1));
            Parse(p.lineStr, Num("Dis", j), Fixed(dis));
            Parse(p.lineStr, Num("DH", j), Fixed(dh));
            prevW = w;
            prevH = v;
        }
        out.append(p);
    }
    return out;
}

void TArgumentCrossSections::GetFormatData(const TCenterLineCalculate& centerLine)
{
    FLeftOlines = GetTableOlinesFromGrid(FLeftGrid, GetLeftCount());
    FRightOlines = GetTableOlinesFromGrid(FRightGrid, GetRightCount());
    for (TOLines* t : {&FLeftOlines, &FRightOlines}) {
        for (qsizetype i = 1; i < t->size(); ++i) {
            QString& s = (*t)[i].lineStr;
            Parse(s, QStringLiteral("LenDis="),
                  Fixed(centerLine.RoutePosOf(TChainage(GetString(s, QStringLiteral("K="), QStringLiteral("0"))))
                            .Metres()));
        }
        SortOlinesByLineStr(*t, QStringLiteral("LenDis="), 1, 1);
    }
}

bool TArgumentCrossSections::IsPercentGrade(const QString& t)
{
    double v = 0;
    return t.endsWith(QLatin1Char('%')) && TryStrToFloat(t.chopped(1).trimmed(), v);
}

double TArgumentCrossSections::GetHeightOfPoDu(const QString& t, double w)
{
    if (w == 0)
        return StrToFloat(t);
    const qsizetype pc = t.indexOf(QLatin1Char('%'));
    if (pc >= 1)
        return w * StrToFloat(t.left(pc)) / 100;
    const double n = StrToFloat(t);
    return n == 0 ? 0 : w / n;
}

TLine TArgumentCrossSections::GetArgLineOfLenDis(const TOLines& table, int count, double x)
{
    TLine out = ParameterLine();
    const qsizetype n = table.size() - 1;
    if (n < 1)
        return out;
    auto lenDis = [&](qsizetype i) { return GetDouble(table[i].lineStr, QStringLiteral("LenDis="), 0); };
    if (x <= lenDis(1)) {
        CopyLineText(out, table[1]);
        return out;
    }
    if (x >= lenDis(n)) {
        CopyLineText(out, table[n]);
        return out;
    }
    for (qsizetype i = 1; i < n; ++i) {
        const double li = lenDis(i), lj = lenDis(i + 1);
        if (!(li <= x && x <= lj))
            continue;
        const double f = lj > li ? (x - li) / (lj - li) : 0;
        const QString& a = table[i].lineStr;
        const QString& b = table[i + 1].lineStr;
        for (int j = 1; j <= count; ++j) {
            Parse(out.lineStr, Num("Name", j), GetString(a, Num("Name", j), QString()));
            for (const char* key : {"Dis", "DH"}) {
                const double va = GetDouble(a, Num(key, j), 0), vb = GetDouble(b, Num(key, j), 0);
                Parse(out.lineStr, Num(key, j), Fixed(va + (vb - va) * f));
            }
        }
        break;
    }
    return out;
}

TOLines TArgumentCrossSections::CreateSectionOlines(const TLine& left, int leftCount, const TLine& right,
                                                    int rightCount, const TUserDefPoint& basePt)
{
    TOLines design{TLine()};
    TOLines marks{TLine()};
    TLine centre = CreateCircleLine(basePt, 0.5);
    Parse(centre.lineStr, QStringLiteral("PtName="), QStringLiteral("中桩"));
    centre.tag1 = 100;
    marks.append(centre);
    auto side = [&](const TLine& p, int count, double sign) {
        TUserDefPoint cur = basePt;
        for (int j = 1; j <= count; ++j) {
            const TUserDefPoint next = cur + TUserDefPoint{sign * GetDouble(p.lineStr, Num("Dis", j), 0),
                                                           GetDouble(p.lineStr, Num("DH", j), 0)};
            TLine seg = GetLineFromTwoPoint(cur, next);
            seg.LineColor = 255;
            Parse(seg.lineStr, QStringLiteral("org="), QStringLiteral("1"));
            design.append(seg);
            TLine mark = CreateCircleLine(next, 0.5);
            Parse(mark.lineStr, QStringLiteral("PtName="), GetString(p.lineStr, Num("Name", j), QString()));
            marks.append(mark);
            cur = next;
        }
    };
    side(left, leftCount, -1);
    side(right, rightCount, 1);
    for (qsizetype i = 1; i < marks.size(); ++i) {
        Parse(marks[i].lineStr, QStringLiteral("PtOlines="), QStringLiteral("1"));
        marks[i].lsDeleted = true;
    }
    TOLines out = design;
    for (qsizetype i = 1; i < marks.size(); ++i)
        out.append(marks[i]);
    SetOlinesOrgPoint(out, basePt, QStringLiteral("cenPtX="), QStringLiteral("cenPtY="));
    return out;
}

TOLines TArgumentCrossSections::CreateCrossSectionOfK(const TLine& argLine, const TUserDefPoint& basePt) const
{
    const double x = GetDouble(argLine.lineStr, QStringLiteral("LenDis="), 0);
    const TLine left = GetArgLineOfLenDis(FLeftOlines, GetLeftCount(), x);
    const TLine right = GetArgLineOfLenDis(FRightOlines, GetRightCount(), x);
    TOLines o = CreateSectionOlines(left, GetLeftCount(), right, GetRightCount(), basePt);
    if (o.size() > 1) {
        MergeEntries(o[1].lineStr, argLine.lineStr);
        Parse(o[1].lineStr, QStringLiteral("IsTrimedDiMianXian="), QStringLiteral("-1"));
        Parse(o[1].lineStr, QStringLiteral("IsAlwaysTrimedOrg="), QStringLiteral("-1"));
    }
    SetOlinesUseTypeExceptTextAndArrow(kCrossSectionKind, o);
    return o;
}

TOLinesSet TArgumentCrossSections::CreateCrossSectionArray(const QString& startK, const QString& endK, double dis)
{
    if (dis == 0)
        throw TarvolaError(QStringLiteral("桩间距不能为0，请修改"));
    if (!std::isfinite(dis) || dis < 0)
        throw TarvolaError(QStringLiteral("桩间距不能小于0，请修改"));
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    GetFormatData(centerLine);
    const double a = centerLine.RoutePosOf(TChainage(startK)).Metres();
    const double b = centerLine.RoutePosOf(TChainage(endK)).Metres();
    const double m = GetMidH();
    // Every section is computed before any is handed out: a chainage outside
    // the vertical section stops the series with its message.
    TOLinesSet result;
    TUserDefPoint base{0, 0};
    auto at = [&](double x, bool last) {
        TLine p = ParameterLine();
        QString& s = p.lineStr;
        const QString k = centerLine.ChainageOf(TRoutePos(x)).Text();
        Parse(s, QStringLiteral("LenDis="), Fixed(x));
        Parse(s, QStringLiteral("K="), k);
        Parse(s, QStringLiteral("IsMode="), QStringLiteral("0"));
        Parse(s, QStringLiteral("MidH="), Fixed(m));
        Parse(s, QStringLiteral("DesignH="), Fixed(m + SectionDesignHeightOfK(zdm, k)));
        Parse(s, QStringLiteral("TextH="), QStringLiteral("1"));
        Parse(s, QStringLiteral("IsTrimedDiMianXian="), QStringLiteral("-1"));
        Parse(s, QStringLiteral("IsAlwaysTrimedOrg="), QStringLiteral("-1"));
        const TOLines section = CreateCrossSectionOfK(p, base);
        if (section.size() < 2)
            return;
        AppendOlinesToSet(section, result);
        if (!last)
            base = GetOlinesBottomMidPoint(section) + TUserDefPoint{0, -2};
    };
    for (qint64 n = 0;; ++n) {
        const double x = a + double(n) * dis;
        if (!(x < b))
            break;
        at(x, false);
    }
    at(b, true);
    return result;
}

void TArgumentCrossSections::Show7680Olines(TCanvas& theCan, const TOLines& olines)
{
    TMyDrawGrid::Show7690Olines(theCan, ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 1));
    TMyDrawGrid::Show7690Olines(theCan, ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 2));
}

// The label of a diagram segment: width and slope in percent, or as 1:n
// from 10 % on. A 10 % slope taken from drawn coordinates can come out a few
// units in the last digit below 10 (0.7 / 7 from 10.7 - 10), so the bound
// allows for that rounding.
QString ElevationDiagramLabel(double dis, double poDu)
{
    QString label = FloatToStr(RoundFixed(dis, 3));
    if (std::fabs(poDu) >= 10 * (1 - 1e-9))
        return label + QStringLiteral(",1:") + FloatToStr(RoundFixed(1 / (poDu / 100), 3));
    return label + QStringLiteral(",") + FloatToStr(RoundFixed(poDu, 3)) + QStringLiteral("%");
}

void TArgumentCrossSections::Show7684Olines(TCanvas& theCan, const TOLines& olines)
{
    const TCanvasPen pen = theCan.Pen;
    const double h = ViewerLengthToUser(16);
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (TruncToInt(GetDouble(l.lineStr, QStringLiteral("ZongLine="), 0)) == 0) {
            auto styled = [&](int vAlign, const QString& text) {
                TLine t = l;
                t.lineStr.clear();
                Parse(t.lineStr, QStringLiteral("TextAlign="), QStringLiteral("2"));
                Parse(t.lineStr, QStringLiteral("TextVAlign="), QString::number(vAlign));
                Parse(t.lineStr, QStringLiteral("TextH="), Fixed(h));
                t.pageName = text;
                return t;
            };
            DrawAlignedText(theCan, styled(1, ElevationDiagramLabel(GetDouble(l.lineStr, QStringLiteral("Dis="), 0),
                                                                    GetDouble(l.lineStr, QStringLiteral("PoDu="), 0))));
            DrawAlignedText(theCan, styled(3, GetString(l.lineStr, QStringLiteral("K="), QString())));
            const TLine par = GetParallelLine(l, -h);
            TLine startTick = GetLineFromTwoPoint(GetLineStartPoint(l), GetLineStartPoint(par));
            TLine endTick = GetLineFromTwoPoint(GetLineEndPoint(l), GetLineEndPoint(par));
            startTick.lsSelected = endTick.lsSelected = l.lsSelected;
            startTick.LineColor = endTick.LineColor = l.LineColor;
            DrawTextAlongLine(theCan, startTick,
                              FloatToStr(RoundFixed(GetDouble(l.lineStr, QStringLiteral("H1="), 0), 3)));
            DrawTextAlongLine(theCan, endTick,
                              FloatToStr(RoundFixed(GetDouble(l.lineStr, QStringLiteral("H2="), 0), 3)));
        }
        PlotLine(theCan, l);
    }
    theCan.Pen = pen;
}
