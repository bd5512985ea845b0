#include "tunnel/TunelSecP.h"
#include "kernel/KFormNumber.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/RouteProject.h"
#include "alignment/TextTable.h"
#include "alignment/VerticalSectionP.h"
#include "cad/ExportACAD3D.h"
#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "kinds/ObjectTypeName.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "objects/SmallGeometry.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/GEOUnit.h"
#include "records/CalcWarnings.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/CrossSectionP.h"
#include "sections/DiMianDataP.h"
#include "tunnel/TunelSecAnalysis.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLineType = QStringLiteral("LineType=");

QString Fixed(double v) { return FormatFixed(v, 15); }
QString BoolText(bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); }
int Trunc(const QString& s, const QString& key, int def)
{
    const double v = GetDouble(s, key, double(def));
    return std::isfinite(v) && std::abs(v) < 2e9 ? int(std::trunc(v)) : def;
}
void SetInt(TLine& l, const QString& key, int v) { Parse(l.lineStr, key, QString::number(v)); }
TLine Straight(const TUserDefPoint& a, const TUserDefPoint& b) { return TLineHelper::GetLineFromTwoPoint(a, b); }

void Append(TOLines& o, const TOLines& part)
{
    for (qsizetype i = 1; i < part.size(); ++i)
        TOlinesHelper::AddLine(o, part[i]);
}

// The lines of part with that "LineType=" appended to o.
void AppendTyped(TOLines& o, TOLines part, int lineType)
{
    for (qsizetype i = 1; i < part.size(); ++i)
        Parse(part[i].lineStr, QStringLiteral("LineType="), QString::number(lineType));
    Append(o, part);
}

// Every line the kind, except texts (110) and arrows (59).
void SetKindExceptTextAndArrow(TOLines& o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType != 110 && o[i].LineGroupUseType != 59)
            o[i].LineGroupUseType = kind;
}

// A chainage cell reads as a number as it stands or without its first
// character ("K12345.678"), not in the K-plus form.
bool IsChainageCell(const QString& text)
{
    double v = 0;
    const QString t = text.trimmed();
    const auto usable = [&v](const QString& s) { return TryStrToFloat(s, v) && std::fabs(v) <= kNumberLimit; };
    return usable(t) || (t.size() > 1 && usable(t.mid(1)));
}

// A finite number of a project's scale (an offset of 1e308 is no offset).
bool IsNumberCell(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text.trimmed(), v) && std::fabs(v) <= kNumberLimit;
}

TUserDefPoint MarkCentre(const TLine& l) { return l.po; }

// The design elevation at a chainage; outside the vertical section the
// calculation stops with its message instead of carrying the calculator's
// out-of-range value into the elevations.
double DesignHeight(const TZDMCalculate& zdm, const QString& k) { return SectionDesignHeightOfK(zdm, k); }

// The calculation points placed on the route at lenDis: each point's
// offsets from the route centre point c of the drawing give its plan point
// (the start of the stake line that long, to the right of the route) and its
// elevation h + dy; line 1 also carries the chainage and the distance.
TOLines PlacedPoints(const TOLines& pts, const TCenterLineCalculate& centerLine, double lenDis, const QString& k,
                     double h, const TUserDefPoint& c)
{
    TOLines out = pts;
    for (qsizetype i = 1; i < out.size(); ++i) {
        const TUserDefPoint p = MarkCentre(out[i]);
        const double dx = p.X - c.X, dy = p.Y - c.Y;
        const TLine stake = centerLine.GetStakeLine(lenDis, dx, M_PI / 2);
        if (stake.lsDeleted)
            throw TarvolaError(
                FormatText(QStringLiteral("里程：%s 平距 %.3f 平面坐标计算失败，可能里程超出线路中线范围。"), {k, dx}));
        const TUserDefPoint q = stake.ExtractPoint(0);
        QString& s = out[i].lineStr;
        Parse(s, QStringLiteral("PtX="), Fixed(q.X));
        Parse(s, QStringLiteral("PtY="), Fixed(q.Y));
        Parse(s, QStringLiteral("PtH="), Fixed(h + dy));
        Parse(s, QStringLiteral("DisX="), Fixed(dx));
        Parse(s, QStringLiteral("DisY="), Fixed(dy));
    }
    if (out.size() > 1) {
        Parse(out[1].lineStr, QStringLiteral("K="), k);
        Parse(out[1].lineStr, QStringLiteral("LenDis="), Fixed(lenDis));
    }
    return out;
}

// The chainage label of a chainage text; a text that is no chainage is shown as it stands.
QString KLabel(const QString& k)
{
    try {
        return TBrokenLink::GetKStringFromK(k);
    } catch (const TarvolaError&) {
        return k;
    }
}

// The results table under a section label (3 rows, 4 columns).
TOLines ResultTableOlines(const QString& resultText, double designArea, double textH, const TLine& label)
{
    auto value = [&](const char* key) {
        const double v = GetDouble(resultText, QString::fromLatin1(key), 0);
        return std::isfinite(v) ? v : 0.0;
    };
    const double sumC = value("SumAreaC="), sumQ = value("SumAreaQ=");
    TMyDrawGrid g;
    g.SetColCount(4);
    g.SetRowCount(3);
    g.SetDefaultRowHeight(textH);
    g.SetTextH(0.8 * textH);
    const QString cells[3][4] = {{QStringLiteral("设计面积(㎡)"), QString::asprintf("%.3f", designArea),
                                  QStringLiteral("实测面积(㎡)"), QString::asprintf("%.3f", designArea + sumC - sumQ)},
                                 {QStringLiteral("最大超挖(mm)"), QString::asprintf("%.0f", value("MaxVC=") * 1000),
                                  QStringLiteral("最大欠挖(mm)"), QString::asprintf("%.0f", value("MaxVQ=") * 1000)},
                                 {QStringLiteral("超挖面积(㎡)"), QString::asprintf("%.3f", sumC),
                                  QStringLiteral("欠挖面积(㎡)"), QString::asprintf("%.3f", sumQ)}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.SetCells(r + 1, c + 1, cells[r][c]);
    g.AutoColSize();
    TOLines t = g.GetGridOlines();
    TOlinesHelper::Move(t, TOlinesHelper::GetTopMiddlePoint(t),
                        GetMidPoint(label.ExtractPoint(0), label.ExtractPoint(1)));
    return t;
}

// The vertices of a measured outline: the start of every line and the end of
// the last.
QList<TUserDefPoint> OutlineVertices(const TOLines& outline)
{
    QList<TUserDefPoint> pts;
    for (qsizetype i = 1; i < outline.size(); ++i) {
        pts.append(outline[i].ExtractPoint(0));
        if (i == outline.size() - 1)
            pts.append(outline[i].ExtractPoint(1));
    }
    return pts;
}

// The measured points an analysed outline was made of, one data line each
// with "L=" and "H=" as given; empty when a line lacks them.
TOLines StoredFigures(const TOLines& outline)
{
    const QString none = QStringLiteral("\x01");
    TOLines data{TLine()};
    const auto add = [&](const TLine& l, const QString& suffix) {
        const QString lt = GetString(l.lineStr, QStringLiteral("L") + suffix + QLatin1Char('='), none);
        const QString ht = GetString(l.lineStr, QStringLiteral("H") + suffix + QLatin1Char('='), none);
        if (lt == none || ht == none)
            return false;
        TLine d;
        Parse(d.lineStr, QStringLiteral("L="), lt);
        Parse(d.lineStr, QStringLiteral("H="), ht);
        data.append(d);
        return true;
    };
    for (qsizetype i = 1; i < outline.size(); ++i)
        if (!add(outline[i], QString()))
            return {};
    if (outline.size() > 1)
        add(outline.last(), QStringLiteral("2"));
    if (data.size() > 1)
        Parse(data[1].lineStr, QStringLiteral("DataFormat="),
              GetString(outline[1].lineStr, QStringLiteral("DataFormat="), QStringLiteral("0")));
    return data;
}

} // namespace

QString TunnelOldOffsetTableMessage()
{
    return QStringLiteral("为了符合工程实际，原隧道中线偏移表的符号规则进行了修改，请修改偏移表后再进行计算");
}

QList<double> TunnelStations(double a, double b, double step)
{
    if (!std::isfinite(step) || step < 0)
        throw TarvolaError(QStringLiteral("桩距不能小于0"));
    QList<double> out;
    if (a >= b)
        return {b};
    if (step == 0)
        return {a, b};
    for (qsizetype k = 0;; ++k) {
        const double s = a + double(k) * step;
        if (!(s < b))
            break;
        out.append(s);
    }
    out.append(b);
    return out;
}

// ---------------------------------------------------------------- offset table

TTunelSecCenPtGrid::TTunelSecCenPtGrid() { Clear(); }

void TTunelSecCenPtGrid::Clear()
{
    FDataOlines.clear();
    FShowGrid = TMyDrawGrid();
    FColor = kTunnelBlue;
    FBaseLine = CreateDefaultLine();
}

TOLines TTunelSecCenPtGrid::GetDataFromGrid()
{
    TMyDrawGrid& g = FShowGrid;
    g.SetColCount(4);
    if (g.TextH() == 0) {
        g.SetDefaultRowHeight(2.0);
        g.SetTextH(1.6);
    }
    TGridTitle title;
    title.Title = QStringLiteral("隧道结构基准点偏移表：") + FName;
    title.TextH = 1.5 * g.TextH();
    title.Align = 2;
    title.Color = FColor;
    g.SetCentreTitLe(title);
    g.SetTextColor(FColor);
    g.SetLineColor(FColor);
    g.AutoColSize();

    FBaseLine.lsDeleted = true;
    TOLines rows;
    for (int r = 2; r <= g.GetRowCount(); ++r) {
        const int n = r - 1;
        TLine row = FBaseLine;
        row.lineStr.clear();
        SetInt(row, kLineType, 2);
        // A chainage typed in the K form is stored as its number.
        const QString k = KFormAsNumber(g.GetCells(r, 2));
        if (!IsChainageCell(k))
            throw TarvolaError(FormatText(QStringLiteral("第%d行 桩号：“%s” 不是一个可用桩号，请修改"), {n, k}));
        Parse(row.lineStr, QStringLiteral("K="), k);
        const struct
        {
            int col;
            const char* key;
        } values[] = {{3, "XDis="}, {4, "YDis="}};
        for (const auto& v : values) {
            QString text = g.GetCells(r, v.col);
            if (text.trimmed().isEmpty()) {
                text = QStringLiteral("0");
                g.SetCells(r, v.col, text);
            }
            if (!IsNumberCell(text))
                throw TarvolaError(
                    FormatText(QStringLiteral("第%d行%d列 “%s” 不是一个可用数值，请修改"), {n, v.col, text}));
            Parse(row.lineStr, QString::fromLatin1(v.key), Fixed(text.trimmed().toDouble()));
        }
        TOlinesHelper::AddLine(rows, row);
    }
    FDataOlines = rows;

    TOLines o = g.GetGridOlines();
    for (qsizetype i = 1; i < o.size(); ++i)
        SetInt(o[i], kLineType, 1);
    for (qsizetype i = 1; i < rows.size(); ++i)
        o.append(rows[i]);
    SetKindExceptTextAndArrow(o, kTunnelOffsetTableKind);
    if (o.size() > 1) {
        Parse(o[1].lineStr, QStringLiteral("Name="), FName);
        Parse(o[1].lineStr, QStringLiteral("Ver="), QStringLiteral("1"));
    }
    return o;
}

void TTunelSecCenPtGrid::SetData(const TOLines& olines, bool isToGrid, const TCenterLineCalculate* centerLine)
{
    if (olines.size() < 2)
        return;
    const int ver = Trunc(olines[1].lineStr, QStringLiteral("Ver="), 0);
    if (isToGrid) {
        if (ver == 0)
            CalcWarning(QStringLiteral("为了符合工程实际，原隧道中线偏移表的符号规则进行了修改，请按照说明进行修改，"
                                       "给大家的使用造成不便，敬请谅解！"));
        TOLines table = TOlinesHelper::ExtractOlinesByLineString(olines, kLineType, 1);
        FShowGrid.SetGridOlines(table);
        if (table.size() > 1) {
            FBaseLine = table[1];
            FColor = table[1].LineColor;
        }
    } else {
        if (ver == 0)
            throw TarvolaError(TunnelOldOffsetTableMessage());
        FDataOlines = TOlinesHelper::ExtractOlinesByLineString(olines, kLineType, 2);
        CalculateLenDisOfRows(centerLine);
    }
    FName = GetString(olines[1].lineStr, QStringLiteral("Name="));
}

void TTunelSecCenPtGrid::CalculateLenDisOfRows(const TCenterLineCalculate* centerLine)
{
    TCenterLineCalculate own;
    if (!centerLine) {
        own.GetFromActiveCs1605Olines();
        centerLine = &own;
    }
    for (qsizetype i = 1; i < FDataOlines.size(); ++i) {
        QString k = GetString(FDataOlines[i].lineStr, QStringLiteral("K="));
        if (k.isEmpty())
            k = QStringLiteral("0");
        Parse(FDataOlines[i].lineStr, QStringLiteral("LenDis="), Fixed(centerLine->RoutePosOf(TChainage(k)).Metres()));
    }
    if (FDataOlines.size() > 2)
        std::stable_sort(FDataOlines.begin() + 1, FDataOlines.end(), [](const TLine& a, const TLine& b) {
            return GetDouble(a.lineStr, QStringLiteral("LenDis="), 0) <
                   GetDouble(b.lineStr, QStringLiteral("LenDis="), 0);
        });
}

void TTunelSecCenPtGrid::GetXYOfK(double lenDis, double& x, double& y) const
{
    x = 0;
    y = 0;
    const qsizetype m = FDataOlines.size() - 1;
    if (m < 1)
        return;
    auto L = [&](qsizetype i) { return GetDouble(FDataOlines[i].lineStr, QStringLiteral("LenDis="), 0); };
    auto X = [&](qsizetype i) { return GetDouble(FDataOlines[i].lineStr, QStringLiteral("XDis="), 0); };
    auto Y = [&](qsizetype i) { return GetDouble(FDataOlines[i].lineStr, QStringLiteral("YDis="), 0); };
    if (lenDis <= L(1)) {
        x = X(1);
        y = Y(1);
        return;
    }
    if (lenDis >= L(m)) {
        x = X(m);
        y = Y(m);
        return;
    }
    for (qsizetype i = 1; i < m; ++i) {
        const double a = L(i), b = L(i + 1);
        if (a <= lenDis && lenDis <= b) {
            const double t = b > a ? (lenDis - a) / (b - a) : 0;
            x = X(i) + (X(i + 1) - X(i)) * t;
            y = Y(i) + (Y(i + 1) - Y(i)) * t;
            return;
        }
    }
}

int TTunelSecCenPtGrid::GetGridList(TOLinesSet& list, TOLines& active, const QString& name)
{
    list = RouteProject::GetAllPagesOlinesSetOfUseType(kTunnelOffsetTableKind);
    active.clear();
    if (name == QStringLiteral(" ") || name == QStringLiteral("无"))
        return 0;
    auto nameOf = [](const TOLines& o) {
        return o.size() > 1 ? GetString(o[1].lineStr, QStringLiteral("Name=")) : QString();
    };
    if (!name.isEmpty()) {
        for (qsizetype i = 1; i < list.size(); ++i)
            if (nameOf(list[i]) == name) {
                active = list[i];
                return int(i);
            }
        return 0;
    }
    active = RouteProject::GetUniqueOlinesOfUseType(kTunnelOffsetTableKind);
    if (active.size() < 2)
        return 0;
    for (qsizetype i = 1; i < list.size(); ++i)
        if (nameOf(list[i]) == nameOf(active))
            return int(i);
    return 0;
}

void TTunelSecCenPtGrid::Show7686Olines(TCanvas& theCan, const TOLines& olines)
{
    TMyDrawGrid::Show7690Olines(theCan, TOlinesHelper::ExtractOlinesByLineString(olines, kLineType, 1));
}

// ---------------------------------------------------------------- single section

TTunelSecSingle::TTunelSecSingle() { ResetSingle(); }

TTunelSecSingle::TTunelSecSingle(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet)
    : TTunelSectionModel(aOlines, aAssiginOlinesSet)
{
    ResetSingle();
}

void TTunelSecSingle::ResetSingle()
{
    FK = QStringLiteral("0");
    FDesignH = 0;
    FActualMeasurement.clear();
    FIsShowSanDian = false;
    FIsShowCQWRValue = true;
}

void TTunelSecSingle::SetDefaultValues()
{
    TTunelSectionModel::SetDefaultValues();
    ResetSingle();
}

void TTunelSecSingle::Clear()
{
    TTunelSectionModel::Clear();
    ResetSingle();
}

QString TTunelSecSingle::GetBasePtName() const { return QString::asprintf("%.3fm", FDesignH); }

void TTunelSecSingle::CalculateDesignH(const TZDMCalculate* zdm)
{
    if (zdm)
        FDesignH = DesignHeight(*zdm, FK);
}

void TTunelSecSingle::CalculateDesignH()
{
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    CalculateDesignH(&zdm);
}

TOLines TTunelSecSingle::CalculateSectionCoordinate(const TCenterLineCalculate* centerLine,
                                                    const TZDMCalculate* zdm) const
{
    if (PtOlines().size() < 2 || !centerLine || !zdm)
        return {};
    const double d = centerLine->RoutePosOf(TChainage(FK)).Metres();
    return PlacedPoints(PtOlines(), *centerLine, d, FK, DesignHeight(*zdm, FK), BasePt());
}

TOLines TTunelSecSingle::CalculateSectionCoordinate() const
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    return CalculateSectionCoordinate(&centerLine, &zdm);
}

QStringList TTunelSecSingle::FormatDiMianXianData(int dataFormat) const
{
    const QList<TUserDefPoint> pts = OutlineVertices(FActualMeasurement);
    const TUserDefPoint b = BasePt();
    QStringList out;
    switch (dataFormat) {
    case kOutlineLH:
        for (const TUserDefPoint& p : pts)
            out << QString::asprintf("%.4f,%.4f", p.X - b.X, p.Y - b.Y + FDesignH);
        break;
    case kOutlineLDH:
        for (const TUserDefPoint& p : pts)
            out << QString::asprintf("%.4f,%.4f", p.X - b.X, p.Y - b.Y);
        break;
    case kOutline3D: {
        TTunelSecSingle work;
        work.LoadFromOlines(SaveToOlines());
        TOLines circles;
        for (const TUserDefPoint& p : pts)
            TOlinesHelper::AddLine(circles, CreateCircleLine(p, 0.04));
        work.SetPtOlines(circles);
        work.SetBasePt(BasePt());
        work.SetK(FK);
        const TOLines r = work.CalculateSectionCoordinate();
        for (qsizetype i = 1; i < r.size(); ++i) {
            const QString& s = r[i].lineStr;
            out << QString::asprintf("%.4f,%.4f,%.4f", GetDouble(s, QStringLiteral("PtY="), 0),
                                     GetDouble(s, QStringLiteral("PtX="), 0), GetDouble(s, QStringLiteral("PtH="), 0));
        }
        break;
    }
    default: break;
    }
    return out;
}

void TTunelSecSingle::GetDiMianXianDataFromStrings(const QStringList& strList, int dataFormat, double lenDisLimite,
                                                   bool isReplaceK, const std::function<bool(const QString&)>& confirm)
{
    TOLines result;
    if (dataFormat == kOutlineLH || dataFormat == kOutlineLDH) {
        QStringList rows;
        for (const QString& r : strList)
            if (!r.trimmed().isEmpty() && r.split(QLatin1Char(',')).size() >= 2)
                rows << r;
        const QStringList names = dataFormat == kOutlineLH ? QStringList{QStringLiteral("L="), QStringLiteral("H=")}
                                                           : QStringList{QStringLiteral("L="), QStringLiteral("DH=")};
        ParseTextTableToOlinesDefault(rows, QLatin1Char(','), names, 0, -1, false, result);
        if (dataFormat == kOutlineLDH)
            for (qsizetype i = 1; i < result.size(); ++i) {
                const double dh = GetDouble(result[i].lineStr, QStringLiteral("DH="), 0);
                Parse(result[i].lineStr, QStringLiteral("H="), Fixed((std::isfinite(dh) ? dh : 0) + FDesignH));
            }
    } else if (dataFormat == kOutline3D) {
        TDiMianData data;
        data.SetDataFormat(1); // X,Y,H in the ground-data object
        data.SetDMXData(strList);
        TCenterLineCalculate centerLine;
        centerLine.GetFromActiveCs1605Olines();
        const double d = centerLine.RoutePosOf(TChainage(FK)).Metres();
        if (!isReplaceK) {
            result = data.GetOlinesFromDataByLenDis(d, lenDisLimite);
        } else {
            const TOLinesSet groups = data.GetOlinesSetFormDataByLenDis(lenDisLimite, false, 5);
            qsizetype pick = groups.size() > 1 ? 1 : 0;
            if (groups.size() > 2) {
                if (confirm && !confirm(kMsgGroundManyStations))
                    throw TarvolaError(QStringLiteral("地面线数据含有多桩号"));
                double best = 0;
                for (qsizetype g = 1; g < groups.size(); ++g) {
                    const double dist = std::abs(GetDouble(groups[g].size() > 1 ? groups[g][1].lineStr : QString(),
                                                           QStringLiteral("AvgLenDis="), 0) -
                                                 d);
                    if (g == 1 || dist < best) {
                        best = dist;
                        pick = g;
                    }
                }
            }
            if (pick > 0)
                result = groups[pick];
        }
        if (result.size() < 2)
            throw TarvolaError(QStringLiteral("地面线数据有误，反算为空！"));
        if (isReplaceK) {
            const double avg = GetDouble(result[1].lineStr, QStringLiteral("AvgLenDis="), d);
            Parse(result[1].lineStr, QStringLiteral("AvgK="), centerLine.ChainageOf(TRoutePos(avg)).Text());
        }
    } else {
        return;
    }
    // The outline held before is replaced only by a complete reading.
    FActualMeasurement = result;
}

void TTunelSecSingle::AppendExtraOlines(TOLines& o) const
{
    const TTunelSectionProfile* profile = GetProfile();
    TOLines measured = FActualMeasurement;
    TOLines shown;
    bool analysed = false;
    QString results;
    if (measured.size() > 1 && profile && profile->Enbaled()) {
        TTunelSecAnalysisArgs a;
        a.Measurement = measured;
        // An outline analysed before is analysed again from the figures it
        // was made of; one stored without them, from its vertices.
        if (GetBoolean(measured[1].lineStr, QStringLiteral("IsActual="), false)) {
            a.Measurement = StoredFigures(measured);
            if (a.Measurement.size() < 2) {
                a.Measurement = measured;
                a.Points = OutlineVertices(measured);
            }
        }
        a.Contour = profile->ProfileLine();
        a.BasePt = BasePt();
        a.DesignH = FDesignH;
        a.TextH = TextH();
        a.IsShowSanDian = FIsShowSanDian;
        a.IsShowCQWRValue = FIsShowCQWRValue;
        const TTunelSecAnalysisResult r = TunelSecAnalysis(a);
        if (r.Outline.size() > 1) {
            measured = r.Outline;
            Parse(measured[1].lineStr, QStringLiteral("IsActual="), QStringLiteral("-1"));
            shown = r.ShowOlines;
            analysed = !r.Result.lsDeleted;
            results = measured[1].pageName;
        } else {
            // A single measured point makes no outline: it is kept as a hidden
            // data line so that saving loses nothing.
            for (qsizetype i = 1; i < measured.size(); ++i) {
                measured[i].lsDeleted = true;
                SetInt(measured[i], kLineType, kTunnelOutlineLineType);
            }
        }
        Append(o, measured);
        Append(o, shown);
    } else if (measured.size() > 1) {
        // Without a contour the measured data is kept unchanged and hidden.
        for (qsizetype i = 1; i < measured.size(); ++i) {
            measured[i].lsDeleted = true;
            SetInt(measured[i], kLineType, kTunnelOutlineLineType);
        }
        Append(o, measured);
    }

    TLine label = TOlinesHelper::GetBottomLine(o, true);
    TLineHelper::Move(label, 0, -1.5 * TextH());
    label.pageName = FormatText(QStringLiteral("桩号：%s 围岩等级：%s  %s"),
                                {KLabel(FK), RockStr(), profile ? profile->Name() : QString()});
    label.lineStr.clear();
    SetInt(label, QStringLiteral("TextAlign="), 2);
    Parse(label.lineStr, QStringLiteral("TextH="), Fixed(TextH()));
    Parse(label.lineStr, QStringLiteral("IsText="), QStringLiteral("-1"));
    SetInt(label, kLineType, 9);
    label.LineColor = 0;
    TOlinesHelper::AddLine(o, label);

    if (analysed) {
        AppendTyped(o, ResultTableOlines(results, profile->Area(), TextH(), label), 7);
    }
}

TOLines TTunelSecSingle::SaveToOlines() const
{
    TOLines o = TTunelSectionModel::SaveToOlines();
    if (o.size() < 2)
        return o;
    QString& s = o[1].lineStr;
    Parse(s, QStringLiteral("IsMode="), QStringLiteral("0"));
    Parse(s, QStringLiteral("K="), FK);
    try {
        TCenterLineCalculate centerLine;
        centerLine.GetFromActiveCs1605Olines();
        Parse(s, QStringLiteral("LenDis="), Fixed(centerLine.RoutePosOf(TChainage(FK)).Metres()));
    } catch (const TarvolaError&) {
        // Without a route the section is stored without its distance.
    }
    Parse(s, QStringLiteral("IsShowSanDian="), BoolText(FIsShowSanDian));
    Parse(s, QStringLiteral("IsShowCQWRValue="), BoolText(FIsShowCQWRValue));
    Parse(s, QStringLiteral("DesignH="), Fixed(FDesignH));
    Parse(s, QStringLiteral("Ver="), QStringLiteral("1"));
    TOlinesHelper::SetOlinesFunction(o, kTunnelSectionKind);
    return o;
}

void TTunelSecSingle::LoadFromOlines(const TOLines& aOlines)
{
    TTunelSectionModel::LoadFromOlines(aOlines);
    ResetSingle();
    if (aOlines.size() < 2)
        return;
    const QString& s = aOlines[1].lineStr;
    FK = GetString(s, QStringLiteral("K="));
    if (FK.isEmpty())
        FK = QStringLiteral("0");
    FIsShowSanDian = GetBoolean(s, QStringLiteral("IsShowSanDian="), false);
    FIsShowCQWRValue = GetBoolean(s, QStringLiteral("IsShowCQWRValue="), false);
    const double h = GetDouble(s, QStringLiteral("DesignH="), 0);
    FDesignH = std::isfinite(h) ? h : 0;
    const int ver = Trunc(s, QStringLiteral("Ver="), 0);
    FActualMeasurement = ver != 0
                             ? TOlinesHelper::ExtractOlinesByLineString(aOlines, kLineType, kTunnelOutlineLineType)
                             : TOlinesHelper::ExtractOlinesByLineString(aOlines, QStringLiteral("DiMianXianXH="), 1);
    // Hidden data lines (a single point) are data again, not outline segments.
    for (qsizetype i = 1; i < FActualMeasurement.size(); ++i)
        if (FActualMeasurement[i].lsDeleted &&
            !GetBoolean(FActualMeasurement[1].lineStr, QStringLiteral("IsActual="), false))
            FActualMeasurement[i].lsDeleted = false;
}

// ---------------------------------------------------------------- range

TTunelSecRange::TTunelSecRange() { ResetRange(); }

TTunelSecRange::TTunelSecRange(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet)
    : TTunelSectionModel(aOlines, aAssiginOlinesSet)
{
    ResetRange();
}

void TTunelSecRange::ResetRange()
{
    FStartK = QStringLiteral("0");
    FEndK = QStringLiteral("0");
    FCenPtGridName = QStringLiteral("无");
    FCenPtGrid.Clear();
    FCheckPt = TUserDefPoint();
    FIsHasCheckPt = false;
    FCheckPtColor = kTunnelFuchsia;
    FACADSpliteDis = 5.0;
}

void TTunelSecRange::SetDefaultValues()
{
    TTunelSectionModel::SetDefaultValues();
    ResetRange();
}

void TTunelSecRange::Clear()
{
    TTunelSectionModel::Clear();
    ResetRange();
}

TOLines TTunelSecRange::GetCheckPtMarkOlines(const TUserDefPoint& pt, const QString& aText, double aSize) const
{
    const double s = aSize;
    const TUserDefPoint b = BasePt();
    const TUserDefPoint a = b + TUserDefPoint(s, 0), d = b + TUserDefPoint(s / 2, s);
    const TLine circle = GetInscribedCircleOfTriangle(b, a, d);
    TOLines o;
    TOlinesHelper::AddLine(o, circle);
    TOlinesHelper::AddLine(o, Straight(b, a));
    TOlinesHelper::AddLine(o, Straight(b, d));
    TOlinesHelper::AddLine(o, Straight(a, d));
    TCanvas canvas;
    const double half = 0.6 * GetTextLengthOnCanvas(canvas, aText, s);
    const TUserDefPoint c = circle.po;
    const double y = c.Y - std::abs(circle.r) - s;
    TLine text = Straight({c.X - half, y}, {c.X + half, y});
    text.pageName = aText;
    SetInt(text, QStringLiteral("TextAlign="), 2);
    Parse(text.lineStr, QStringLiteral("TextH="), Fixed(s));
    Parse(text.lineStr, QStringLiteral("IsText="), QStringLiteral("-1"));
    TOlinesHelper::AddLine(o, text);
    TOlinesHelper::MoveBy(o, pt.X - c.X, pt.Y - c.Y);
    return o;
}

void TTunelSecRange::AppendExtraOlines(TOLines& o) const
{
    if (FIsHasCheckPt) {
        TOLines mark = GetCheckPtMarkOlines(FCheckPt, QStringLiteral("检测点"), 0.8 * TextH());
        TOlinesHelper::SetLineColor(mark, FCheckPtColor);
        AppendTyped(o, mark, 6);
    }
    const TUserDefPoint m = TUserDefRectHelper::GetBottomMiddlePoint(TOlinesHelper::GetLimit(o));
    TMyDrawGrid g;
    g.SetDefaultRowHeight(TextH());
    g.SetTextH(0.8 * TextH());
    g.SetColCount(4);
    QList<const TTunelSectionProfile*> defined;
    for (int k = 0; k < ProfileCount(); ++k)
        if (Profile(k)->Enbaled())
            defined.append(Profile(k));
    g.SetRowCount(2 + int(defined.size()));
    g.SetCells(1, 1, QStringLiteral("起始里程"));
    g.SetCells(1, 2, KLabel(FStartK));
    g.SetCells(1, 3, QStringLiteral("终止里程"));
    g.SetCells(1, 4, KLabel(FEndK));
    g.SetCells(2, 1, QStringLiteral("结构偏移"));
    g.SetCells(2, 2, FCenPtGridName);
    g.SetCells(2, 3, QStringLiteral("围岩等级"));
    g.SetCells(2, 4, RockStr());
    for (int r = 0; r < defined.size(); ++r) {
        const TTunelSectionProfile* p = defined[r];
        g.SetCells(3 + r, 1, p->Name() + QStringLiteral("面积"));
        g.SetCells(3 + r, 2, FloatToStr(RoundByFormat(p->Area(), 4)) + QStringLiteral("㎡"));
        g.SetCells(3 + r, 3, QStringLiteral("预留量"));
        g.SetCells(3 + r, 4, FloatToStr(RoundByFormat(p->LeaveStock(), 4)) + QStringLiteral("m"));
    }
    TGridTitle title;
    title.Title = ModelName();
    title.Align = 2;
    g.SetCentreTitLe(title);
    g.AutoColSize();
    TOLines table = g.GetGridOlines();
    TOlinesHelper::Move(table, TOlinesHelper::GetTopMiddlePoint(table), m);
    AppendTyped(o, table, 7);
}

TOLines TTunelSecRange::SaveToOlines() const
{
    TOLines o = TTunelSectionModel::SaveToOlines();
    if (o.size() < 2)
        return o;
    QString& s = o[1].lineStr;
    Parse(s, QStringLiteral("IsMode="), QStringLiteral("-1"));
    Parse(s, QStringLiteral("StartK="), FStartK);
    Parse(s, QStringLiteral("EndK="), FEndK);
    Parse(s, QStringLiteral("CenPtGridName="), FCenPtGridName);
    Parse(s, QStringLiteral("IsHasCheckPt="), BoolText(FIsHasCheckPt));
    Parse(s, QStringLiteral("CheckPtColor="), QString::number(FCheckPtColor));
    Parse(s, QStringLiteral("CheckPt.X="), Fixed(FCheckPt.X));
    Parse(s, QStringLiteral("CheckPt.Y="), Fixed(FCheckPt.Y));
    Parse(s, QStringLiteral("ACADSpliteDis="), Fixed(FACADSpliteDis));
    TOlinesHelper::SetOlinesFunction(o, kTunnelSectionKind);
    return o;
}

void TTunelSecRange::LoadFromOlines(const TOLines& aOlines)
{
    TTunelSectionModel::LoadFromOlines(aOlines);
    ResetRange();
    if (aOlines.size() < 2)
        return;
    const QString& s = aOlines[1].lineStr;
    auto text = [&](const char* key, const QString& def) {
        const QString v = GetString(s, QString::fromLatin1(key));
        return v.isEmpty() ? def : v;
    };
    FStartK = text("StartK=", QStringLiteral("0"));
    FEndK = text("EndK=", QStringLiteral("0"));
    FCenPtGridName = GetString(s, QStringLiteral("CenPtGridName="));
    FIsHasCheckPt = GetBoolean(s, QStringLiteral("IsHasCheckPt="), false);
    FCheckPtColor = TColor(Trunc(s, QStringLiteral("CheckPtColor="), int(kTunnelFuchsia)));
    const double cx = GetDouble(s, QStringLiteral("CheckPt.X="), 0), cy = GetDouble(s, QStringLiteral("CheckPt.Y="), 0);
    FCheckPt = {std::isfinite(cx) ? cx : 0, std::isfinite(cy) ? cy : 0};
    // The keys hold the point where it was last saved; the drawn mark moves
    // with the object, so its circle tells where the check point is now.
    if (FIsHasCheckPt)
        for (qsizetype i = 1; i < aOlines.size(); ++i)
            if (aOlines[i].IsCircle() && Trunc(aOlines[i].lineStr, QStringLiteral("LineType="), 0) == 6) {
                FCheckPt = aOlines[i].po;
                break;
            }
    const double split = GetDouble(s, QStringLiteral("ACADSpliteDis="), 5);
    FACADSpliteDis = std::isfinite(split) ? split : 5;
    TOLinesSet list;
    TOLines table;
    TTunelSecCenPtGrid::GetGridList(list, table, FCenPtGridName);
    if (table.size() > 1)
        FCenPtGrid.SetData(table, false);
}

TUserDefPoint TTunelSecRange::GetCenterPtOfLenDis(double lenDis) const
{
    double x = 0, y = 0;
    FCenPtGrid.GetXYOfK(lenDis, x, y);
    return BasePt() - TUserDefPoint(x, y);
}

QList<double> TTunelSecRange::Stations(const TCenterLineCalculate& centerLine, double dis) const
{
    return TunnelStations(centerLine.RoutePosOf(TChainage(FStartK)).Metres(),
                          centerLine.RoutePosOf(TChainage(FEndK)).Metres(), dis);
}

TOLines TTunelSecRange::CalculateSectionCoordinateOfLenDis(const TCenterLineCalculate* centerLine,
                                                           const TZDMCalculate* zdm, double lenDis) const
{
    if (PtOlines().size() < 2 || !centerLine || !zdm)
        return {};
    const QString k = centerLine->ChainageOf(TRoutePos(lenDis)).Text();
    return PlacedPoints(PtOlines(), *centerLine, lenDis, k, DesignHeight(*zdm, k), GetCenterPtOfLenDis(lenDis));
}

TOLinesSet TTunelSecRange::CalculateSectionCoordinate(double dis, const TCenterLineCalculate* centerLine,
                                                      const TZDMCalculate* zdm) const
{
    TOLinesSet out;
    if (PtOlines().size() < 2 || !centerLine || !zdm)
        return out;
    out.append(TOLines());
    for (double l : Stations(*centerLine, dis))
        out.append(CalculateSectionCoordinateOfLenDis(centerLine, zdm, l));
    return out;
}

TOLines TTunelSecRange::CalculateSectionCoordinate(const QString& k, const TCenterLineCalculate* centerLine,
                                                   const TZDMCalculate* zdm) const
{
    if (!centerLine || !zdm)
        return {};
    return CalculateSectionCoordinateOfLenDis(centerLine, zdm, centerLine->RoutePosOf(TChainage(k)).Metres());
}

TOLinesSet TTunelSecRange::CalculateSectionCoordinate(double dis) const
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    return CalculateSectionCoordinate(dis, &centerLine, &zdm);
}

TOLines TTunelSecRange::CalculateSectionCoordinate(const QString& k) const
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    return CalculateSectionCoordinate(k, &centerLine, &zdm);
}

std::unique_ptr<TTunelSecSingle> TTunelSecRange::CreateSectionOfLenDis(int index,
                                                                       const TCenterLineCalculate* centerLine,
                                                                       const TZDMCalculate* zdm, double lenDis) const
{
    const TTunelSectionProfile* p = Profile(index);
    if (!p || !p->Enbaled() || !centerLine || !zdm)
        return nullptr;
    auto s = std::make_unique<TTunelSecSingle>();
    s->GetProfile()->CopyFrom(p);
    s->GetProfile()->SetColor(kTunnelBlue);
    s->SetK(centerLine->ChainageOf(TRoutePos(lenDis)).Text());
    s->SetPtOlines(PtOlines());
    s->SetRock(Rock());
    s->SetModelName(ModelName());
    s->SetIsShowGrid(IsShowGrid());
    s->SetBasePt(GetCenterPtOfLenDis(lenDis));
    s->SetTextH(TextH());
    s->SetIsShowPt(IsShowPt());
    s->SetIsShowPtName(IsShowPtName());
    s->CalculateDesignH(zdm);
    return s;
}

std::unique_ptr<TTunelSecSingle> TTunelSecRange::CreateSection(const QString& k, int profileId,
                                                               const TCenterLineCalculate* centerLine,
                                                               const TZDMCalculate* zdm) const
{
    if (!centerLine || !zdm)
        return nullptr;
    return CreateSectionOfLenDis(profileId, centerLine, zdm, centerLine->RoutePosOf(TChainage(k)).Metres());
}

TTunelSecSingleList TTunelSecRange::CreateSection(double dis, int profileId, const TCenterLineCalculate* centerLine,
                                                  const TZDMCalculate* zdm) const
{
    TTunelSecSingleList out;
    if (!centerLine || !zdm)
        return out;
    for (double l : Stations(*centerLine, dis))
        if (auto s = CreateSectionOfLenDis(profileId, centerLine, zdm, l))
            out.push_back(std::move(s));
    return out;
}

TUserDefPoint3D TTunelSecRange::SpacePoint(const TCenterLineCalculate& centerLine, const TZDMCalculate& zdm,
                                           double lenDis, double x, double y) const
{
    TUserDefPoint p;
    if (std::abs(x) <= 1e-6) {
        double heading = 0;
        centerLine.GetPointAtLenDis(lenDis, p, heading);
    } else {
        p = centerLine.GetStakeLine(lenDis, -x, -M_PI / 2).ExtractPoint(0);
    }
    const double h = zdm.GetZdmDesighHeightOfK(centerLine.ChainageOf(TRoutePos(lenDis)).Text(), false);
    return {p.X, p.Y, h + y};
}

bool TTunelSecRange::ExportACAD3D(double aSplitDis, IExportACAD3D* expACAD, bool aIsLoft) const
{
    if (std::abs(aSplitDis) <= 1e-6)
        throw TarvolaError(QStringLiteral("分割精度为0"));
    if (aSplitDis < 0)
        throw TarvolaError(QStringLiteral("分割精度不能小于0"));
    if (!expACAD)
        return false;
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    return ExportACAD3D(aSplitDis, expACAD, aIsLoft, centerLine, zdm);
}

bool TTunelSecRange::ExportACAD3D(double aSplitDis, IExportACAD3D* expACAD, bool aIsLoft,
                                  const TCenterLineCalculate& centerLine, const TZDMCalculate& zdm) const
{
    if (std::abs(aSplitDis) <= 1e-6)
        throw TarvolaError(QStringLiteral("分割精度为0"));
    if (aSplitDis < 0)
        throw TarvolaError(QStringLiteral("分割精度不能小于0"));
    if (!expACAD)
        return false;
    const double a = centerLine.RoutePosOf(TChainage(FStartK)).Metres(),
                 b = centerLine.RoutePosOf(TChainage(FEndK)).Metres();
    auto contour = [&](int n) {
        const TTunelSectionProfile* p = Profile(n);
        return p && p->Enbaled() ? p->ProfileLine() : TOLines();
    };
    TOLines ring1, ring2;
    Append(ring1, contour(0));
    Append(ring1, contour(1));
    Append(ring2, contour(1));
    Append(ring2, contour(2));
    if (ring1.size() < 2)
        return true;
    const QString name = QStringLiteral("隧道断面");
    auto moved = [](TOLines o, const TUserDefPoint& from) {
        TOlinesHelper::MoveBy(o, -from.X, -from.Y);
        return o;
    };
    if (!aIsLoft) {
        const TOLines s1 = moved(ring1, BasePt()), s2 = moved(ring2, BasePt());
        double x0 = 0, y0 = 0;
        FCenPtGrid.GetXYOfK(a, x0, y0);
        TUserDefPoint3D p0 = SpacePoint(centerLine, zdm, a, x0, y0);
        for (double cur = a; cur < b;) {
            const double next = std::min(cur + aSplitDis, b);
            double x1 = 0, y1 = 0;
            FCenPtGrid.GetXYOfK(next, x1, y1);
            const TUserDefPoint3D p1 = SpacePoint(centerLine, zdm, next, x1, y1);
            expACAD->AppendSingleSectionElement(p0, p1, s1, 1, M_PI / 2, name, true);
            if (s2.size() > 1)
                expACAD->AppendSingleSectionElement(p0, p1, s2, 1, M_PI / 2, name, true);
            p0 = p1;
            cur = next;
        }
    } else {
        TUserDefPoint3D p0 = SpacePoint(centerLine, zdm, a, 0, 0);
        TUserDefPoint c0 = GetCenterPtOfLenDis(a);
        for (double cur = a; cur < b;) {
            const double next = std::min(cur + aSplitDis, b);
            const TUserDefPoint3D p1 = SpacePoint(centerLine, zdm, next, 0, 0);
            const TUserDefPoint c1 = GetCenterPtOfLenDis(next);
            expACAD->AppendDoubleSectionElement(p0, p1, moved(ring1, c0), moved(ring1, c1), name, true);
            if (ring2.size() > 1)
                expACAD->AppendDoubleSectionElement(p0, p1, moved(ring2, c0), moved(ring2, c1), name, true);
            p0 = p1;
            c0 = c1;
            cur = next;
        }
    }
    return true;
}

void TTunelSecRange::ShowOlines(TCanvas& theCan, const TOLines& olines)
{
    TMyDrawGrid::Show7690Olines(theCan, TOlinesHelper::ExtractOlinesByLineString(olines, kLineType, 7));
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (Trunc(l.lineStr, kLineType, 0) == 7 || l.lsDeleted)
            continue;
        if (GetBoolean(l.lineStr, QStringLiteral("IsText="), false))
            DrawAlignedText(theCan, l);
        else
            PlotLine(theCan, l);
    }
}

// ---------------------------------------------------------------- conversion

TOLines ForceOlinesToTunelSec(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet, bool isMode,
                              const std::function<bool(const QString&)>& confirm)
{
    if (aOlines.size() < 2)
        return {};
    if (aOlines[1].LineGroupUseType != 0 && confirm &&
        !confirm(FormatText(QStringLiteral("选择的对象是：%s,要继续吗"), {GetOlinesTypeName(aOlines)})))
        return {};
    try {
        if (isMode) {
            TTunelSecRange r(aOlines, aAssiginOlinesSet);
            return r.SaveToOlines();
        }
        TTunelSecSingle s(aOlines, aAssiginOlinesSet);
        return s.SaveToOlines();
    } catch (const TarvolaError& e) {
        // Said, and the object stays as it was; the next one is converted.
        CalcWarning(QStringLiteral("隧道轮廓定义失败，错误信息：") + e.message());
    }
    return {};
}

int ForceOlinesSetToTunelSecs(const TOLinesSet& aOlinesSet, bool isMode,
                              const std::function<bool(const QString&)>& confirm)
{
    // One question for the whole selection, naming each kind once: after
    // Ctrl+A it would otherwise come once per object, and Cancel would skip
    // only one of them.
    QStringList kinds;
    for (qsizetype i = 1; i < aOlinesSet.size(); ++i)
        if (aOlinesSet[i].size() > 1 && aOlinesSet[i][1].LineGroupUseType != 0 &&
            !kinds.contains(GetOlinesTypeName(aOlinesSet[i])))
            kinds << GetOlinesTypeName(aOlinesSet[i]);
    if (!kinds.isEmpty() && confirm &&
        !confirm(FormatText(QStringLiteral("选择的对象是：%s,要继续吗"), {kinds.join(QStringLiteral("、"))})))
        return 0;
    return ConvertObjectsWithAnnotations(aOlinesSet, [isMode](const TOLines& object, const TOLinesSet& assigned) {
        return ForceOlinesToTunelSec(object, assigned, isMode);
    });
}
