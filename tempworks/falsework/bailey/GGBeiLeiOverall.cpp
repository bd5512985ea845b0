// The overall run of the steel-pipe Bailey support: the chosen small cross
// beams, every longitudinal beam, every big cross beam and its columns, with
// the log, the progress and the governing member of each layer.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "analysis/FrameAnalysis.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesOrdering.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

void PutFloat(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

void PutInt(TLine& l, const char* key, qsizetype v) { Parse(l.lineStr, QString::fromLatin1(key), QString::number(v)); }

void PutFlag(TLine& l, const char* key, bool v)
{
    Parse(l.lineStr, QString::fromLatin1(key), v ? QStringLiteral("-1") : QStringLiteral("0"));
}

double Abs(const TLine& l, const char* key) { return std::abs(GetDouble(l.lineStr, QString::fromLatin1(key), 0)); }

// The member of largest magnitude: the first keeps the place on a tie.
struct TMax
{
    double Value = 0;
    int Id = 1;
    void Take(double v, int id)
    {
        if (v > Value) {
            Value = v;
            Id = id;
        }
    }
};

QString F3(double v) { return QString::asprintf("%.3f", v); }

} // namespace

TOlinesSetSet TGGBeiLeiCalculate::CalculatAllGouJian(const QString& XHLIds, bool IsXDL, bool IsSecSpilt)
{
    const bool isBL = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsBL="), true);
    const bool split = IsSecSpilt && FSecBDOlines.size() > 1;
    TLine summary = CreateDefaultLine();
    PutFlag(summary, "IsBL=", isBL);
    PutFlag(summary, "IsXDL=", IsXDL);
    PutFlag(summary, "IsSplit=", split);
    Parse(summary.lineStr, QStringLiteral("XHLIds="), XHLIds);
    QList<int> ids;
    for (const QString& part : XHLIds.split(QLatin1Char(','))) {
        bool ok = false;
        const int id = part.trimmed().toInt(&ok);
        if (ok)
            ids.append(id);
    }
    std::sort(ids.begin(), ids.end());
    // Every number is checked before anything is calculated.
    for (int id : ids)
        if (id < 1 || id >= FXHLVerOLines.size())
            throw TarvolaError(QStringLiteral("小横梁序号无效"));
    const qsizetype xhlCount = ids.size();
    const qsizetype zlCount = (isBL ? FBLPMHorOlines1 : FBLPMHorOlines).size() - 1;
    const qsizetype dhlCount = std::max<qsizetype>(0, FDHLOLines.size() - 1);
    InitProgress(int(xhlCount + std::max<qsizetype>(0, zlCount) + dhlCount));
    PutInt(summary, "XHLCount=", xhlCount);
    PutInt(summary, "ZLCount=", std::max<qsizetype>(0, zlCount));
    PutInt(summary, "DHLCount=", dhlCount);
    PutInt(summary, "GGCount=", dhlCount);
    ClearLog();

    TOlinesSetSet result{TOLinesSet()};
    TOLinesSet summarySet{TOLines(), TOLines()};
    result.append(summarySet);

    // Small cross beams.
    AddLog(QStringLiteral("开始计算小横梁(") + XHLIds + QStringLiteral(")"));
    TOLines xhlChecks{TLine()};
    TMax xhl;
    for (qsizetype i = 1; i <= xhlCount; ++i) {
        const int id = ids[i - 1];
        // Each member has a check line of its own.
        TLine check;
        TOLinesSet model = CalculateXHLById(id, check, true, QStringLiteral("第%1根小横梁计算成果表").arg(id));
        const double m = Abs(check, "MMax=");
        xhl.Take(m, int(i));
        PutInt(check, "Id=", id);
        xhlChecks.append(check);
        result.append(model);
        AddLog(QStringLiteral("小横梁") + QString::number(id) + QStringLiteral("  M=") + F3(m));
        SetProgress(int(i));
    }
    if (xhlCount > 0)
        AddLog(QStringLiteral("最不利小横梁为第") + QString::number(ids[xhl.Id - 1]) + QStringLiteral("根  M=") +
               F3(xhl.Value));
    PutInt(summary, "MaxXHLId=", xhl.Id);

    // Distribution.
    const QString modelWord = !isBL ? QString() : IsXDL ? QStringLiteral("相当梁  ") : QStringLiteral("贝雷桁架  ");
    const QString methodWord = split ? QStringLiteral("区域分割") : QStringLiteral("支座反力");
    AddLog(QStringLiteral("开始计算纵梁  ") + modelWord + methodWord);
    FZLVerLoadOlines = GetZLVerLoadOlines(split);
    FZLVerLoadKey = LayoutKey() + (split ? "S" : "R");
    AddLog(QStringLiteral("计算纵梁横向分配系数  ") + methodWord);

    // Longitudinal beams.
    TOLines zlChecks{TLine()};
    TOLinesSet reactions{TOLines()};
    TMax m1, m2, m3;
    for (qsizetype j = 1; j <= zlCount; ++j) {
        TLine check;
        TOLinesSet model =
            CalculateZLById(int(j), check, isBL, IsXDL, split, true, QStringLiteral("第%1根纵梁计算成果表").arg(j));
        TOLines r = GetVerticalReactionOlines(model, 1);
        TOLines down{TLine()};
        for (qsizetype k = 1; k < r.size(); ++k)
            down.append(GetReverseLine(r[k]));
        reactions.append(down);
        if (isBL && IsXDL) {
            const double m = Abs(check, "MMax="), q = Abs(check, "QMax=");
            m1.Take(m, int(j));
            m2.Take(q, int(j));
            AddLog(QStringLiteral("纵梁 ") + QString::number(j) + QStringLiteral("  M=") + F3(m) +
                   QStringLiteral(",Q=") + F3(q));
        } else if (isBL) {
            const double n1 = Abs(check, "NMax1="), n2 = Abs(check, "NMax2="), n3 = Abs(check, "NMax3=");
            m1.Take(n1, int(j));
            m2.Take(n2, int(j));
            m3.Take(n3, int(j));
            AddLog(QStringLiteral("纵梁 ") + QString::number(j) + QStringLiteral("  N1=") + F3(n1) +
                   QStringLiteral(",N2=") + F3(n2) + QStringLiteral(",N3=") + F3(n3));
        } else {
            const double m = Abs(check, "MMax=");
            m1.Take(m, int(j));
            AddLog(QStringLiteral("纵梁 ") + QString::number(j) + QStringLiteral("  M=") + F3(m));
        }
        PutInt(check, "Id=", j);
        PutFlag(check, "IsXDL=", IsXDL);
        zlChecks.append(check);
        result.append(model);
        SetProgress(int(xhlCount + j));
    }
    if (isBL && IsXDL) {
        PutInt(summary, "MaxZLId1=", m1.Id);
        PutInt(summary, "MaxZLId2=", m2.Id);
        AddLog(QString::asprintf("弯矩最不利贝雷梁为第%d根  M=%.3f", m1.Id, m1.Value));
        AddLog(QString::asprintf("剪力最不利贝雷梁为第%d根  Q=%.3f", m2.Id, m2.Value));
    } else if (isBL) {
        PutInt(summary, "MaxZLId1=", m1.Id);
        PutInt(summary, "MaxZLId2=", m2.Id);
        PutInt(summary, "MaxZLId3=", m3.Id);
        AddLog(QString::asprintf("水平杆轴力最不利贝雷梁为第%d根  N1=%.3f", m1.Id, m1.Value));
        AddLog(QString::asprintf("竖杆轴力最不利贝雷梁为第%d根  N2=%.3f", m2.Id, m2.Value));
        AddLog(QString::asprintf("斜杆轴力最不利贝雷梁为第%d根  N3=%.3f", m3.Id, m3.Value));
    } else {
        PutInt(summary, "MaxZLId1=", m1.Id);
        AddLog(QString::asprintf("最不利纵梁为%d根  M=%.3f", m1.Id, m1.Value));
    }
    FZLVerReactForceOlinesSet = reactions;
    FZLVerReactForceKey = LayoutKey();
    const QString section = dhlCount > 0 ? GetGGLiZhuSectionProperty() : QString();

    // Big cross beams and their columns.
    AddLog(QStringLiteral("开始计算大横梁和钢管立柱"));
    TOLines dhlChecks{TLine()};
    TOLinesSet columns{TOLines()};
    TMax dhl;
    double maxXgm = 0;
    int gg1 = 1, gg2 = 1;
    for (qsizetype k = 1; k <= dhlCount; ++k) {
        TLine check;
        TOLinesSet model = CalculateDHLById(int(k), check, true, QStringLiteral("第%1根大横梁计算成果表").arg(k));
        TOLines r = GetVerticalReactionOlines(model, 1);
        if (r.size() > 1)
            r = GetArrangedOlinesFromLeft(r);
        const double m = Abs(check, "MMax=");
        dhl.Take(m, int(k));
        PutInt(check, "Id=", k);
        AddLog(QString::asprintf("大横梁%d  M=%.3f", int(k), m));
        dhlChecks.append(check);
        result.append(model);
        const TLine& plan = FDHLOLines[k];
        const double L = GetDouble(plan.lineStr, QStringLiteral("GGLZH1="), 0);
        if (r.size() > 1 && !(L > 0))
            throw TarvolaError(QStringLiteral("第%1根大横梁没有钢管立柱计算长度(GGLZH1=)，计算失败").arg(k));
        TOLines cols{TLine()};
        for (qsizetype p = 1; p < r.size(); ++p) {
            TLine c = r[p];
            double N = GetLineValue(c, QStringLiteral("p="));
            if (!(c.Points[0].Y < c.Points[1].Y))
                N = -N;
            c.lineStr = section;
            PutFloat(c, QStringLiteral("L="), L);
            PutFloat(c, QStringLiteral("N="), N);
            PutInt(c, "Id1=", k);
            PutInt(c, "Id2=", p);
            CalculateGGLiZhuStability(c);
            const double xgm = std::abs(GetDouble(c.pageName, QStringLiteral("Xgm="), 0));
            if (xgm > maxXgm) {
                maxXgm = xgm;
                gg1 = int(k);
                gg2 = int(p);
            }
            AddLog(QString::asprintf("钢管立柱%d-%d  N=%.3f,σ=%.3f", int(k), int(p), N, xgm));
            cols.append(c);
        }
        // Object k holds the columns of big cross beam k, none or more.
        columns.append(cols);
        SetProgress(int(xhlCount + zlCount + k));
    }
    PutInt(summary, "MaxDHLId=", dhl.Id);
    AddLog(QString::asprintf("最不利大横梁为第%d根 M=%.3f", dhl.Id, dhl.Value));
    PutInt(summary, "MaxGGId1=", gg1);
    PutInt(summary, "MaxGGId2=", gg2);
    AddLog(QString::asprintf("最不利钢管立柱为第%d-%d根 σ=%.3f", gg1, gg2, maxXgm));

    // The summary set keeps its four places even when a layer is empty.
    result[1] = {TOLines(), TOLines{TLine(), summary}, xhlChecks, zlChecks, dhlChecks};
    result.append(columns);
    SetProgress(0);
    AddLog(QStringLiteral("计算完成！"));
    return result;
}
