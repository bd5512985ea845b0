#include "sections/DiMianDataP.h"

#include "alignment/BrokenLinkP.h"
#include "alignment/CenterLineCalculate.h"
#include "alignment/VerticalSectionP.h"
#include "sections/ArgumentCrossSectionP.h"
#include "sections/CrossSectionP.h"
#include "tunnel/TunelSecP.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace {

QString Fixed(double v) { return FormatFixed(v, 15); }

double Num(const TLine& l, const char* key) { return GetDouble(l.lineStr, QString::fromLatin1(key), 0); }

QString Text(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key), QString()); }

void Put(TLine& l, const char* key, const QString& v) { Parse(l.lineStr, QString::fromLatin1(key), v); }

const QDate kDayZero(1899, 12, 30);

QString DateText(double day)
{
    return kDayZero.addDays(qint64(std::floor(day))).toString(QStringLiteral("yyyy/MM/dd"));
}

// A design elevation that exists: the vertical section answers 1e30 outside
// its range.
bool DesignHeight(const TZDMCalculate& zdm, const QString& k, double& h)
{
    h = zdm.GetZdmDesighHeightOfK(k, false);
    return std::isfinite(h) && std::fabs(h) < 1e29;
}

} // namespace

TDiMianData::TDiMianData() { FBaseLine = GetLineFromTwoPoint({0, 0}, {10, 0}); }

QString TDiMianData::FormatName(int format)
{
    switch (format) {
    case 2: return QStringLiteral("平距高程");
    case 3: return QStringLiteral("平距高差");
    default: return QStringLiteral("三维坐标");
    }
}

void TDiMianData::AddLog(const QString& msg)
{
    if (FLog)
        FLog->append(QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")) +
                     QStringLiteral(": ") + msg);
}

void TDiMianData::SetDMXData(const QStringList& rows)
{
    static const char* const kKeys[3][3] = {{"X=", "Y=", "H="}, {"K=", "L=", "H="}, {"K=", "L=", "DH="}};
    static const char* const kFields[3][3] = {
        {"X坐标", "Y坐标", "高程"}, {"桩号", "平距", "高程"}, {"桩号", "平距", "高差"}};
    const int f = std::clamp(FDataFormat, 1, 3) - 1;
    // Every row is read before anything is stored: a field that does not
    // read stops the whole survey with its row and field, and the data
    // stays as it was.
    TOLines data;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QString& row = rows[r];
        if (row.trimmed().isEmpty())
            continue;
        const QStringList fields = row.split(QLatin1Char(','));
        if (fields.size() < 2)
            continue;
        TLine l = FBaseLine;
        ClearLineTextAndTags(l);
        for (int k = 0; k < 3; ++k) {
            const QString v = k < fields.size() ? fields[k].trimmed() : QString();
            if (!v.isEmpty()) {
                const QString name = QString::fromUtf8(kFields[f][k]);
                if (f > 0 && k == 0) {
                    try {
                        double chainage = 0;
                        TBrokenLink::SplitKString(v, chainage);
                    } catch (const TarvolaError&) {
                        throw TarvolaError(
                            QStringLiteral("地面线数据第%1行%2“%3”不是可用桩号，请修改").arg(r + 1).arg(name, v));
                    }
                } else {
                    double number = 0;
                    if (!TryStrToFloat(v, number) || !std::isfinite(number))
                        throw TarvolaError(
                            QStringLiteral("地面线数据第%1行%2“%3”不是有效数值，请修改").arg(r + 1).arg(name, v));
                }
            }
            Put(l, kKeys[f][k], v.isEmpty() ? QStringLiteral("0") : v);
        }
        AppendLineToOlinesKeepZero(data, l);
    }
    // Placing the points can fail too (no route): the survey then stays as
    // it was.
    const TOLines previous = FData;
    FData = data;
    try {
        CalculateDMXData();
    } catch (...) {
        FData = previous;
        throw;
    }
    if (FDataFormat == 1) {
        TOLines kept;
        for (qsizetype i = 1; i < FData.size(); ++i)
            if (!FData[i].lsDeleted)
                AppendLineToOlinesKeepZero(kept, FData[i]);
        FData = kept;
    }
    SortOlinesByLineStr(FData, QStringLiteral("LenDis="), 1, 1);
    FPtCount = int(std::max<qsizetype>(0, FData.size() - 1));
    FStartK = FPtCount > 0 ? Text(FData[1], "K=") : QStringLiteral("0");
    FEndK = FPtCount > 0 ? Text(FData[FData.size() - 1], "K=") : QStringLiteral("0");
}

void TDiMianData::CalculateDMXData()
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    int outside = 0;
    for (qsizetype i = 1; i < FData.size(); ++i) {
        TLine& l = FData[i];
        QString k;
        if (FDataFormat == 1) {
            const TUserDefPoint p{Num(l, "Y="), Num(l, "X=")};
            const TLine stake = centerLine.GetStakeLineOfPoint(p);
            if (stake.lsDeleted) {
                // Not placed: dropped, but said so.
                l.lsDeleted = true;
                AddLog(FormatText(QStringLiteral("采集点 X=%s Y=%s 不在线路范围内，已舍弃"),
                                  {Text(l, "X="), Text(l, "Y=")}));
                continue;
            }
            const TLine full = centerLine.GetStakeLineExFormOneStakeLine(stake);
            const double lenDis = GetLineValue(full, QStringLiteral("lenDis="));
            k = centerLine.ChainageOf(TRoutePos(lenDis)).Text();
            double off = 0;
            if (GetLineValue(full, QStringLiteral("IsCenterPt=")) != 1) {
                off = GetLineLength(full);
                if (GetLineValue(full, QStringLiteral("Left=")) == 1)
                    off = -off;
            }
            Put(l, "LenDis=", Fixed(lenDis));
            Put(l, "K=", k);
            Put(l, "L=", Fixed(off));
        } else {
            k = Text(l, "K=");
            const double lenDis = centerLine.RoutePosOf(TChainage(k)).Metres();
            const TLine stake = centerLine.GetStakeLine(lenDis, -Num(l, "L="), -M_PI / 2);
            if (stake.lsDeleted)
                continue;
            const TLine full = centerLine.GetStakeLineExFormOneStakeLine(stake);
            const TUserDefPoint p = GetLineStartPoint(full);
            Put(l, "LenDis=", Fixed(lenDis));
            Put(l, "X=", Fixed(p.Y));
            Put(l, "Y=", Fixed(p.X));
        }
        double hd = 0;
        if (!DesignHeight(zdm, k, hd)) {
            // Outside the vertical section there is no design elevation to
            // compare with: the height keys it would give stay out.
            ++outside;
            continue;
        }
        if (FDataFormat == 3)
            Put(l, "H=", Fixed(hd + FMidH + Num(l, "DH=")));
        else
            Put(l, "DH=", Fixed(Num(l, "H=") - (hd + FMidH)));
    }
    if (outside > 0)
        AddLog(FormatText(QStringLiteral("%d个采集点超出纵断面范围，未计算高差"), {outside}));
}

void TDiMianData::GetFormatData(int dFormat, QStringList& rows)
{
    FDataFormat = dFormat;
    rows.clear();
    for (qsizetype i = 1; i < FData.size(); ++i) {
        const TLine& l = FData[i];
        switch (dFormat) {
        case 1: rows << FormatText(QStringLiteral("%.4f,%.4f,%.4f"), {Num(l, "X="), Num(l, "Y="), Num(l, "H=")}); break;
        case 2: rows << FormatText(QStringLiteral("%s,%.4f,%.4f"), {Text(l, "K="), Num(l, "L="), Num(l, "H=")}); break;
        case 3: rows << FormatText(QStringLiteral("%s,%.4f,%.4f"), {Text(l, "K="), Num(l, "L="), Num(l, "DH=")}); break;
        default: rows << QString();
        }
    }
}

void TDiMianData::RebuildTable()
{
    FShowGrid = TMyDrawGrid();
    FShowGrid.LeftTopPoint = FLeftTop;
    FShowGrid.SetRowCount(6);
    FShowGrid.SetColCount(2);
    FShowGrid.SetTextH(0.8);
    FShowGrid.SetDefaultRowHeight(1);
    FShowGrid.SetLineColor(0xFF0000);
    const QString cells[6][2] = {{QStringLiteral("名称"), FName},
                                 {QStringLiteral("日期"), DateText(FDate)},
                                 {QStringLiteral("数据格式"), FormatName(FDataFormat)},
                                 {QStringLiteral("采集点数"), QString::number(FPtCount)},
                                 {QStringLiteral("起始桩号"), FStartK},
                                 {QStringLiteral("终止桩号"), FEndK}};
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 2; ++c)
            FShowGrid.SetCells(r + 1, c + 1, cells[r][c]);
    FShowGrid.SetTextColor(FColor);
    FShowGrid.SetCentreTitLe({QStringLiteral("横断面实测数据"), 1, 2, 0xFF0000});
    FShowGrid.AutoColSize();
}

TOLines TDiMianData::GetData()
{
    RebuildTable();
    TOLines table = FShowGrid.GetGridOlines();
    if (table.size() < 2)
        return {};
    Put(table[1], "MidH=", Fixed(FMidH));
    Put(table[1], "Date=", Fixed(FDate));
    SetLineStrOfOlines(table, QStringLiteral("LineType="), 1);
    TOLines out = table;
    for (qsizetype i = 1; i < FData.size(); ++i) {
        TLine l = FData[i];
        Put(l, "LineType=", QStringLiteral("2"));
        l.lsDeleted = true;
        out.append(l);
    }
    SetOlinesUseTypeExceptTextAndArrow(kDiMianDataKind, out);
    return out;
}

void TDiMianData::SetBasePt(const TUserDefPoint& p)
{
    FLeftTop = p;
    FBaseLine = GetLineFromTwoPoint({p.X - 0.4, p.Y}, {p.X + 0.4, p.Y});
}

void TDiMianData::SetData(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const TOLines table = ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 1);
    if (table.size() > 1) {
        FBaseLine = table[1];
        FShowGrid.SetGridOlines(table);
        // The table stays where it was drawn when the survey is rewritten.
        FLeftTop = FShowGrid.LeftTopPoint;
        if (FShowGrid.GetRowCount() == 6) {
            FName = FShowGrid.GetCells(1, 2);
            const QDate d = QDate::fromString(FShowGrid.GetCells(2, 2), QStringLiteral("yyyy/MM/dd"));
            FDate = d.isValid() ? double(kDayZero.daysTo(d)) : Num(table[1], "Date=");
            const QString f = FShowGrid.GetCells(3, 2);
            FDataFormat = f == FormatName(2) ? 2 : f == FormatName(3) ? 3 : 1;
            FColor = FShowGrid.TextColor();
            FMidH = Num(table[1], "MidH=");
        }
    }
    FData = ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 2);
    FPtCount = int(std::max<qsizetype>(0, FData.size() - 1));
    // The first and last chainage are those of the first and last point, as
    // after reading rows.
    FStartK = FPtCount > 0 ? Text(FData[1], "K=") : QStringLiteral("0");
    FEndK = FPtCount > 0 ? Text(FData[FData.size() - 1], "K=") : QStringLiteral("0");
}

TOLines TDiMianData::GetOlinesFromDataByLenDis(double aLenDis, double lenDisLimite) const
{
    TOLines out;
    for (qsizetype i = 1; i < FData.size(); ++i)
        if (std::fabs(Num(FData[i], "LenDis=") - aLenDis) <= lenDisLimite)
            AppendLineToOlinesKeepZero(out, FData[i]);
    return out;
}

TOLinesSet TDiMianData::GetOlinesSetFormDataByLenDis(double lenDisLimite, bool isGuiZheng, double guiZhengDis) const
{
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    QList<TLine> rest(FData.begin() + (FData.isEmpty() ? 0 : 1), FData.end());
    TOLinesSet out{TOLines{}};
    while (!rest.isEmpty()) {
        const double a = Num(rest.first(), "LenDis=");
        TOLines group{TLine(), rest.takeFirst()};
        double sum = a;
        for (qsizetype i = 0; i < rest.size();) {
            const double x = Num(rest[i], "LenDis=");
            if (std::fabs(x - a) <= lenDisLimite) {
                group.append(rest.takeAt(i));
                sum += x;
            } else {
                ++i;
            }
        }
        double avg = sum / double(group.size() - 1);
        Put(group[1], "AvgLenDis0=", Fixed(avg));
        Put(group[1], "AvgLenDisK=", centerLine.ChainageOf(TRoutePos(avg)).Text());
        if (isGuiZheng && guiZhengDis != 0) {
            const QString k = centerLine.ChainageOf(TRoutePos(avg)).Text();
            double number = 0;
            const bool marked = TBrokenLink::SplitKString(k, number);
            const double n = std::trunc(number / guiZhengDis);
            const double r = number - n * guiZhengDis;
            number -= r;
            if (r >= guiZhengDis / 2)
                number += guiZhengDis;
            avg = centerLine.RoutePosOf(TChainage((marked ? QStringLiteral("#") : QString()) + FloatToStr(number)))
                      .Metres();
        }
        Put(group[1], "AvgLenDis=", Fixed(avg));
        out.append(group);
    }
    return out;
}

void TDiMianData::Show7682Olines(TCanvas& theCan, const TOLines& olines)
{
    TMyDrawGrid::Show7690Olines(theCan, ExtractOlinesByIntValue(olines, QStringLiteral("LineType="), 1));
}

// ---- capping of measured sections ------------------------------------------------

TOLines GetDiMianXianOfDataOlines(const TCrossSection& section, const TOLines& data)
{
    if (data.size() < 3 || !section.IsLoaded())
        return {};
    TOLines sorted = data;
    SortOlinesByLineStr(sorted, QStringLiteral("L="), 1, 1);
    const double h0 = section.GetDesignH();
    const TUserDefPoint b = section.GetBasePt();
    TOLines out;
    for (qsizetype i = 2; i < sorted.size(); ++i) {
        const TUserDefPoint p{b.X + Num(sorted[i - 1], "L="), b.Y + Num(sorted[i - 1], "H=") - h0};
        const TUserDefPoint q{b.X + Num(sorted[i], "L="), b.Y + Num(sorted[i], "H=") - h0};
        AppendLineToOlinesKeepZero(out, GetLineFromTwoPoint(p, q));
    }
    return out;
}

TOLines TDiMianData::GroundLineOfMeasured(const TOLines& measured, const TCrossSection& section) const
{
    TOLines g = GetDiMianXianOfDataOlines(section, measured);
    if (g.size() < 2)
        return g;
    Put(g[1], "IsEnable=", QStringLiteral("-1"));
    Put(g[1], "Name=", FName);
    Put(g[1], "Date=", Fixed(FDate));
    SetOlinesLineColor(FColor, g);
    return g;
}

void TDiMianData::AppendMeasuredGround(TCrossSection& section, const TOLines& measured) const
{
    TOLinesSet grounds = section.DiMianOLinesSet();
    if (grounds.isEmpty())
        grounds.append(TOLines{});
    grounds.append(GroundLineOfMeasured(measured, section));
    section.SetDiMianOLinesSet(grounds);
}

TOLinesSet TDiMianData::DaiMaoForCrossSection(TOLinesSet& dmOlinesSet, const TOLines& crossSection, double limite,
                                              const TOnDaiMaoSec& notify)
{
    TOLinesSet out{TOLines{}};
    if (dmOlinesSet.size() < 2 || crossSection.size() < 2)
        return out;
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    auto section = TCrossSection::CreateFromOLines(crossSection);
    const bool mode = section->GetIsMode();
    const double a = centerLine.RoutePosOf(TChainage(section->GetStartK())).Metres();
    const double b = centerLine.RoutePosOf(TChainage(section->GetEndK())).Metres();
    const double c = centerLine.RoutePosOf(TChainage(section->GetK())).Metres();
    if (mode)
        AddLog(FormatText(QStringLiteral("断面模板戴帽 起始里程 %s 终止里程 %s "),
                          {section->GetStartK(), section->GetEndK()}));
    else
        AddLog(FormatText(QStringLiteral("单断面戴帽 断面里程 %s 限差 %.3f "), {section->GetK(), limite}));
    for (qsizetype m = 1; m < dmOlinesSet.size();) {
        const TLine& head = dmOlinesSet[m][1];
        const double avg = Num(head, "AvgLenDis="), avg0 = Num(head, "AvgLenDis0=");
        if (mode && a <= avg && avg <= b) {
            auto single = TCrossSection::CreateFromOLines(crossSection);
            single->SetK(centerLine.ChainageOf(TRoutePos(avg)).Text());
            single->CalculateSectionDesignH(&zdm);
            single->SetDiMianOLinesSet({});
            if (notify)
                notify(*single);
            AppendMeasuredGround(*single, dmOlinesSet[m]);
            single->SetIsMode(false);
            AppendOlinesToSet(single->GetDataOlines(), out);
            AddLog(FormatText(QStringLiteral("断面模板戴帽 当前里程 %s "), {single->GetK()}));
            dmOlinesSet.removeAt(m);
        } else if (!mode && std::fabs(avg0 - c) <= limite) {
            section->CalculateSectionDesignH(&zdm);
            AppendMeasuredGround(*section, dmOlinesSet[m]);
            AppendOlinesToSet(section->GetDataOlines(), out);
            AddLog(FormatText(QStringLiteral("单断面戴帽 断面里程 %s 地面线平均里程 %s "),
                              {section->GetK(), centerLine.ChainageOf(TRoutePos(avg0)).Text()}));
            dmOlinesSet.removeAt(m);
        } else {
            ++m;
        }
    }
    return out;
}

TOLinesSet TDiMianData::DaiMaoForDesignGrid(TOLinesSet& dmOlinesSet, const TOLines& dGridOLines,
                                            const TOnDaiMaoSec& notify)
{
    TOLinesSet out{TOLines{}};
    if (dmOlinesSet.size() < 2 || dGridOLines.size() < 2)
        return out;
    TCenterLineCalculate centerLine;
    centerLine.GetFromActiveCs1605Olines();
    TZDMCalculate zdm;
    zdm.GetDataFromActiveZdmOlines();
    TArgumentCrossSections def;
    def.SetDataOLines(dGridOLines);
    def.GetFormatData(centerLine);
    const double a = centerLine.RoutePosOf(TChainage(def.GetStartK())).Metres();
    const double b = centerLine.RoutePosOf(TChainage(def.GetEndK())).Metres();
    AddLog(FormatText(QStringLiteral("路基设计表戴帽 起始里程 %s 终止里程 %s "), {def.GetStartK(), def.GetEndK()}));
    const double h = def.GetMidH();
    for (qsizetype m = 1; m < dmOlinesSet.size();) {
        const double avg = Num(dmOlinesSet[m][1], "AvgLenDis=");
        if (avg < a || avg > b) {
            ++m;
            continue;
        }
        const QString k = centerLine.ChainageOf(TRoutePos(avg)).Text();
        TLine p = GetLineFromTwoPoint({0, 0}, {10, 0});
        Put(p, "LenDis=", Fixed(avg));
        Put(p, "K=", k);
        Put(p, "MidH=", Fixed(h));
        Put(p, "DesignH=", Fixed(h + SectionDesignHeightOfK(zdm, k)));
        Put(p, "TextH=", Fixed(0.8));
        Put(p, "IsTrimedDiMianXian=", QStringLiteral("-1"));
        Put(p, "IsAlwaysTrimedOrg=", QStringLiteral("-1"));
        auto section = TCrossSection::CreateFromOLines(def.CreateCrossSectionOfK(p, {0, 0}));
        if (notify)
            notify(*section);
        AppendMeasuredGround(*section, dmOlinesSet[m]);
        AppendOlinesToSet(section->GetDataOlines(), out);
        AddLog(FormatText(QStringLiteral("  当前里程 %s "), {k}));
        dmOlinesSet.removeAt(m);
    }
    return out;
}

TOLinesSet TDiMianData::DaiMao(const TOLinesSet& olinesSet, double limite, double lenDisLimite, bool isGuiZheng,
                               double guiZhengDis, const TOnDaiMaoSec& notify)
{
    TOLinesSet measured = GetOlinesSetFormDataByLenDis(lenDisLimite, isGuiZheng, guiZhengDis);
    AddLog(QStringLiteral("开始戴帽"));
    TOLinesSet out{TOLines{}};
    // The contour a tunnel range gives its sections (0 excavation, 1 primary
    // support, 2 secondary lining), read from the first object.
    const double profileKey = olinesSet.size() > 1 && olinesSet[1].size() > 1 ? Num(olinesSet[1][1], "ProfileId=") : 0;
    const int profileId = std::isfinite(profileKey) ? int(std::trunc(std::clamp(profileKey, -1.0, 1000.0))) : 0;
    for (qsizetype i = 1; i < olinesSet.size() && measured.size() > 1; ++i) {
        const TOLines& o = olinesSet[i];
        if (o.size() < 2)
            continue;
        TOLinesSet got;
        if (o[1].LineGroupUseType == kArgumentCrossSectionKind)
            got = DaiMaoForDesignGrid(measured, o, notify);
        else if (o[1].LineGroupUseType == kCrossSectionKind)
            got = DaiMaoForCrossSection(measured, o, limite, notify);
        else if (o[1].LineGroupUseType == kTunnelSectionKind)
            got = TunelSecAnalysis(measured, o, limite, profileId);
        for (qsizetype k = 1; k < got.size(); ++k)
            out.append(got[k]);
    }
    AddLog(FormatText(QStringLiteral("以下采集的断面未戴帽成功 共%d个"), {int(measured.size() - 1)}));
    for (qsizetype m = 1; m < measured.size(); ++m)
        AddLog(FormatText(QStringLiteral("剩余采集的断面 平均里程%s "), {Text(measured[m][1], "AvgLenDisK=")}));
    return out;
}
