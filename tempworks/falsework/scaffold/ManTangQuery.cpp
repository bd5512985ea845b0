#include "falsework/scaffold/ManTangQuery.h"

#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/NumberText.h"
#include "table/DrawGridP.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace {

constexpr TColor kPassColor = 0x008000;
constexpr TColor kFailColor = 0x0000FF;
constexpr TColor kRed = 0x0000FF;

QString Fixed3(double v) { return QString::asprintf("%.3f", v); }

bool Flag(const QString& text, const QString& key)
{
    bool v = false;
    return TryStrToBool(GetString(text, key), v) && v;
}

TOlinesLimit SetLimit(const TOLinesSet& s)
{
    TOLines all{TLine()};
    for (qsizetype k = 1; k < s.size(); ++k)
        all.append(s[k].mid(1));
    return GetOlinesLimit(all);
}

void SetDisplayKeys(TOLinesSet& s, double fdIndex, double elementMark)
{
    for (qsizetype k = 1; k < s.size(); ++k)
        if (s[k].size() > 1 && s[k][1].LineGroupUseType == kEleObjectKind)
            for (qsizetype i = 1; i < s[k].size(); ++i) {
                SetLineValue(s[k][i], QStringLiteral("fdIndex="), fdIndex);
                SetLineValue(s[k][i], QStringLiteral("elementMark="), elementMark);
            }
}

void RemoveKinds(TOLinesSet& s, std::initializer_list<int> kinds)
{
    for (qsizetype k = s.size() - 1; k >= 1; --k)
        if (s[k].size() < 2 || std::find(kinds.begin(), kinds.end(), s[k][1].LineGroupUseType) != kinds.end())
            s.removeAt(k);
}

} // namespace

TOLinesSet CreateResultDrawings(TOLinesSet S, const TUserDefPoint& base)
{
    TOLinesSet result{TOLines()};
    if (S.size() < 2 || S[1].size() < 2)
        return result;
    const TOlinesLimit first = GetOlinesLimit(S[1]);
    RemoveKinds(S, {kArrowKind, kTextLineKind});
    if (S.size() < 2)
        return result;
    MoveOlinesSetByOffset(S, base.X - first.MinX, base.Y - first.MaxY);
    const auto add = [&result](const TOLinesSet& s) { result.append(s.mid(1)); };
    SetDisplayKeys(S, 0, 0);
    add(S);
    RemoveKinds(S, {kJointLoadKind, kDistributedLoadKind});
    const auto shift = [&S] {
        const TOlinesLimit box = SetLimit(S);
        MoveOlinesSetByOffset(S, box.MaxX - box.MinX + 1, 0);
    };
    shift();
    SetDisplayKeys(S, 3, 5);
    add(S);
    shift();
    SetDisplayKeys(S, 0, 6);
    add(S);
    return result;
}

TMyDrawGrid CheckTableGrid(const TLine& checkLine, const QString& title, const QString& allowedCaption,
                           const QString& shearCaption)
{
    TMyDrawGrid g;
    g.SetRowCount(4);
    g.SetColCount(4);
    g.SetDefaultRowHeight(1.0);
    g.SetTextH(0.5);
    g.SetCentreTitLe(TGridTitle{title, 0, 2, 0});
    const QStringList head{QStringLiteral("项目"), QStringLiteral("计算值"), allowedCaption,
                           QStringLiteral("是否符合要求")};
    for (int c = 0; c < 4; ++c)
        g.SetCells(1, c + 1, head[c]);
    const auto read = [&](const char* key) { return GetDouble(checkLine.lineStr, QString::fromLatin1(key), 0); };
    const auto row = [&](int r, const QString& item, const QString& value, const QString& allowed, const char* flag) {
        g.SetCells(r, 1, item);
        g.SetCells(r, 2, value);
        g.SetCells(r, 3, allowed);
        const bool pass = Flag(checkLine.lineStr, QString::fromLatin1(flag));
        g.SetCells(r, 4, pass ? QStringLiteral("符合要求") : QStringLiteral("不符合要求"));
        g.SetCellTextColor(r, 4, pass ? kPassColor : kFailColor);
    };
    row(2, QStringLiteral("最大正应力(MPa)"), Fixed3(std::abs(read("CigmaMax="))), Fixed3(read("RCigmaMax=")),
        "IsCheckCigma=");
    row(3, shearCaption, Fixed3(std::abs(read("QtMax="))), Fixed3(read("RQtMax=")), "IsCheckQt=");
    row(4, QStringLiteral("最大挠度"), QStringLiteral("1/") + Fixed3(std::abs(read("VMax="))),
        QStringLiteral("1/") + Fixed3(read("RVMax=")), "IsCheckV=");
    g.AutoColSize();
    return g;
}

TOLines CreateCheckTable(const TLine& checkLine, const TUserDefPoint& base, const QString& title)
{
    TMyDrawGrid g = CheckTableGrid(checkLine, title, QStringLiteral("强度设计值"), QStringLiteral("最大剪应力(MPa)"));
    g.LeftTopPoint = base;
    return g.GetGridOlines();
}

QList<QStringList> LiGanTableRows(const TOLinesSet& poles, bool isCheckFeng)
{
    QList<QStringList> rows{
        {QStringLiteral("立杆编号"), QStringLiteral("有效宽度(m)"), QStringLiteral("截面面积(㎡)"),
         QStringLiteral("施工人员、材料、机具荷载NQ1(kN)"), QStringLiteral("混凝土冲击振捣荷载NQ2(kN)"),
         QStringLiteral("钢筋混凝土自重荷载NG1(kN)"), QStringLiteral("模板自重荷载NG2(kN)"),
         QStringLiteral("方木自重荷载NG3(kN)"), QStringLiteral("立杆自重荷载NG4(kN)"),
         QStringLiteral("立杆组合轴力(kN)"), QStringLiteral("强度σ(MPa)"), QStringLiteral("不组合风稳定性(MPa)"),
         QStringLiteral("组合风时稳定性(MPa)"), QStringLiteral("地基承载(kN/㎡)"), QStringLiteral("是否符合要求")}};
    for (qsizetype k = 1; k < poles.size(); ++k) {
        if (poles[k].size() < 2)
            continue;
        const TLine& l = poles[k][1];
        const auto f = [&l](const char* key, const char* pattern = "%.3f") {
            return GetFormatString(l.pageName, QString::fromLatin1(key), QStringLiteral("0"),
                                   QString::fromLatin1(pattern), 3);
        };
        // The width and area are the pole's inputs, written beside its other
        // inputs; a result text that holds them is read as well.
        const auto input = [&l](const char* key, const char* pattern) {
            const QString k = QString::fromLatin1(key);
            const QString& text = GetString(l.lineStr, k).isEmpty() ? l.pageName : l.lineStr;
            return GetFormatString(text, k, QStringLiteral("0"), QString::fromLatin1(pattern), 3);
        };
        const bool pass = Flag(l.pageName, QStringLiteral("IsXgm=")) && Flag(l.pageName, QStringLiteral("IsXgm1=")) &&
                          Flag(l.pageName, QStringLiteral("IsXgm2="));
        rows.append({QString::number(rows.size()), input("L1=", "%.3f"), input("Area=", "%.6f"), f("NQ1="), f("NQ2="),
                     f("NG1="), f("NG2="), f("NG3="), f("NG4="), f("N="), f("Xgm="), f("Xgm1="),
                     isCheckFeng ? f("Xgm2=") : QStringLiteral("-"), f("Pd="),
                     pass ? QStringLiteral("符合要求") : QStringLiteral("不符合要求")});
    }
    return rows;
}

TOLinesSet LiGanForceOlines(const TOLinesSet& poles)
{
    TOLinesSet result{TOLines()};
    for (qsizetype k = 1; k < poles.size(); ++k) {
        if (poles[k].size() < 2)
            continue;
        TLine l = poles[k][1];
        const double n = GetDouble(l.pageName, QStringLiteral("N="), 0);
        l.lineStr.clear();
        l.pageName.clear();
        SetLineValue(l, QStringLiteral("p="), n);
        SetLineValue(l, QStringLiteral("shV="), 0);
        l.LineColor = kRed;
        l.LineGroupUseType = kJointLoadKind;
        std::swap(l.Points[0], l.Points[1]);
        result.append({TLine(), l});
    }
    return result;
}

TLine ManTangWordArgLine(const QString& ids, bool isJiChu)
{
    TLine arg = CreateDefaultLine();
    int k = 0;
    Parse(arg.lineStr, QStringLiteral("Ids.0="), QStringLiteral("0"));
    for (const QString& part : ids.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok)
            Parse(arg.lineStr, QStringLiteral("Ids.%1=").arg(++k), QString::number(n));
    }
    Parse(arg.lineStr, QStringLiteral("IsJiChu="), isJiChu ? QStringLiteral("-1") : QStringLiteral("0"));
    return arg;
}
