#include "falsework/scaffold/ManTangCalculate.h"

#include "tempsupport/BeamZDM.h"
#include "analysis/FrameAnalysis.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/ObjectUtils.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesOrdering.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SectionData.h"
#include "select/OlinesSelect.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QString kZhiJiaName = QStringLiteral("ZhiJiaName=");

// Rows of a table's column 2: key and what the cell holds.
enum TCellKind
{
    ckText,
    ckNumber,
    ckRibOrder, // "-1" for exactly "上横下纵", else "0"
};

struct TRowKey
{
    int Row;
    const char* Key;
    TCellKind Kind = ckNumber;
};

const TRowKey kBuZhiRows[] = {
    {2, "LGName=", ckText},
    {3, "L3="},
    {4, "Lh="},
    {5, "DMName=", ckText},
    {6, "IsFirstHeng=", ckRibOrder},
    {7, "XLName=", ckText},
    {8, "DLName=", ckText},
    {9, "L6="},
    {10, "L5="},
};

const TRowKey kHeZaiRows[] = {
    {2, "P11="},  {3, "P12="}, {4, "P13="}, {5, "P2="},  {6, "P3="},  {7, "P4="},
    {8, "Rou1="}, {9, "K1="},  {10, "K2="}, {11, "Rk="}, {12, "Pk="},
};

QString Key(const char* k) { return QString::fromLatin1(k); }

} // namespace

TOLines OnlyObjectOfKindInFrame(const TOLines& olines, int kind, const QString& message)
{
    const TOLinesSet s = GetOlinesSetOfUseTypeInFrame(olines, kind);
    if (s.size() != 2)
        throw TarvolaError(message);
    return s[1];
}

TOLines VerMiddleLinesOfObjects(const TOLinesSet& s)
{
    TOLines o{TLine()};
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1)
            o.append(GetLineWithPropertyOf(GetOlinesVerMiddleLine(s[i]), s[i][1]));
    return o.size() > 1 ? o : TOLines();
}

TManTangCalculate::TManTangCalculate(const TOLines&) : TBeamZDM()
{
    FGeneralArgLine = CreateDefaultLine();
    FIsNeedReCalculate = true;
}

void TManTangCalculate::SetArgFloat(const QString& key, double v)
{
    ParseFloat(FGeneralArgLine.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

void TManTangCalculate::SetArgText(const QString& key, const QString& v) { Parse(FGeneralArgLine.lineStr, key, v); }

double TManTangCalculate::ArgFloat(const QString& key) const { return GetDouble(FGeneralArgLine.lineStr, key, 0); }

TOLines TManTangCalculate::MemberOf(const QString& nameKey, TLine& propertyLine) const
{
    return FGouJian.GetGouJianOfName(GetString(FGeneralArgLine.lineStr, nameKey), propertyLine);
}

void TManTangCalculate::ExtractInitializeData(const TOLines& olines)
{
    SetBeamZdmOlines(OnlyGirderProfileInFrame(olines));
    SetSectionOlines(OnlyObjectOfKindInFrame(
        olines, kSectionKind, QStringLiteral("矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！")));
    const TOLinesSet indicators = GetOlinesSetOfUseTypeInFrame(olines, kMultiIndicatorLineKind);
    DiBanBianJieXianOlines = MergeOlinesSetToOlines(FilterOlinesSetByValue(indicators, QStringLiteral("JX="), 6));
    SetBZOlines(OnlyObjectOfKindInFrame(olines, kScaffoldLayoutTableKind,
                                        QStringLiteral("框选范围内必须有且只能有1个满堂支架布置表")));
    SetHZOlines(OnlyObjectOfKindInFrame(olines, kStandardLoadTableKind,
                                        QStringLiteral("框选范围内必须有且只能有1个标准荷载取值表")));
    const TOLinesSet feng = GetOlinesSetOfUseTypeInFrame(olines, kFengHeZaiKind);
    if (feng.size() > 2)
        throw TarvolaError(QStringLiteral("风荷载计算表只能有1个"));
    SetFengOlines(feng.size() == 2 ? feng[1] : TOLines());
    SetGJOlines(
        OnlyObjectOfKindInFrame(olines, kGouJianGridKind,
                                QStringLiteral("矩形框中只能有一个构件表对象，多于一个或没有将不能计算，操作失败！")));
    SetZFMVerOlines(VerMiddleLinesOfObjects(GetOlinesSetOfUseTypeInFrame(olines, kLongitudinalTimberKind)));
    TOLines poles = VerMiddleLinesOfObjects(GetOlinesSetOfUseTypeInFrame(olines, kTransversePoleKind));
    LGVerOlines = poles.size() > 1 ? GetArrangedOlinesFromLeft(poles) : TOLines();
    BDOlinesSet = FilterOlinesSetByValue(indicators, QStringLiteral("JX="), 3);
    if (BDOlinesSet.isEmpty())
        BDOlinesSet.append(TOLines());
    const TOLinesSet ground = GetOlinesSetOfUseTypeInFrame(olines, kPolyLineKind);
    DMXOlines = ground.size() > 1 ? MergeOlinesSetToOlines(ground) : TOLines();
    TOLines zong = VerMiddleLinesOfObjects(GetOlinesSetOfUseTypeInFrame(olines, kLongitudinalPoleKind));
    ZLGVerOlines = zong.size() > 1 ? GetArrangedOlinesFromLeft(zong) : TOLines();
}

void TManTangCalculate::SetBZOlines(const TOLines& o)
{
    FBZOlines = o;
    if (o.size() < 2)
        return;
    FGrid.SetGridOlines(o);
    SetArgText(kZhiJiaName, QStringLiteral("碗扣式"));
    for (const TRowKey& r : kBuZhiRows) {
        const QString cell = FGrid.GetCells(r.Row, 2);
        if (r.Kind == ckNumber)
            SetArgFloat(Key(r.Key), StrToFloat(cell));
        else if (r.Kind == ckRibOrder)
            SetArgText(Key(r.Key), cell == QStringLiteral("上横下纵") ? QStringLiteral("-1") : QStringLiteral("0"));
        else
            SetArgText(Key(r.Key), cell);
    }
    // Rows 11 and 12 are read where the table has them; a missing one keeps
    // its standard value.
    const int rows = FGrid.GetRowCount();
    SetArgFloat(QStringLiteral("LGK1="), rows >= 11 ? StrToFloat(FGrid.GetCells(11, 2)) : 0.9);
    SetArgFloat(QStringLiteral("LGK2="), rows >= 12 ? StrToFloat(FGrid.GetCells(12, 2)) : 0.85);
}

void TManTangCalculate::SetHZOlines(const TOLines& o)
{
    FHZOlines = o;
    if (o.size() < 2)
        return;
    FGrid.SetGridOlines(o);
    for (const TRowKey& r : kHeZaiRows) {
        if (r.Row == 7 && !IsP4Considered())
            continue;
        SetArgFloat(Key(r.Key), StrToFloat(FGrid.GetCells(r.Row, 2)));
    }
}

void TManTangCalculate::SetFengOlines(const TOLines& o)
{
    FFengOlines = o;
    if (o.size() > 1) {
        FFeng.SetData(o);
        SetArgFloat(QStringLiteral("Wk="), FFeng.CalculateWk());
        SetArgText(QStringLiteral("IsCheckFeng="), QStringLiteral("-1"));
    } else {
        // Without a wind table no wind pressure of an earlier one is left.
        SetArgText(QStringLiteral("IsCheckFeng="), QStringLiteral("0"));
        DeleteKey(FGeneralArgLine.lineStr, QStringLiteral("Wk="));
    }
}

void TManTangCalculate::SetGJOlines(const TOLines& o)
{
    FGJOlines = o;
    FGouJian.SetOlines(o);
}

void TManTangCalculate::SetZFMVerOlines(const TOLines& o)
{
    TOLines c = o;
    FZFMVerOlines = c.size() > 1 ? GetArrangedOlinesFromLeft(c) : c;
}

void TManTangCalculate::SetLiGanZongXiangLen(double v)
{
    SetArgFloat(QStringLiteral("L2="), v);
    FIsNeedReCalculate = true;
}

void TManTangCalculate::SetLiGanH(double v) { SetArgFloat(QStringLiteral("L4="), v); }

void TManTangCalculate::SetJiMiLiGan(const QString& text)
{
    QJsonObject parsed;
    if (!text.trimmed().isEmpty()) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
        if (err.error != QJsonParseError::NoError || !doc.isObject())
            throw TarvolaError(QStringLiteral("加密立杆数据格式错误，操作失败"));
        parsed = doc.object();
    }
    SetArgText(QStringLiteral("LGJM="), text);
    FLGJMJson = parsed;
}

bool TManTangCalculate::IsCheckFeng() const
{
    bool b = false;
    return TryStrToBool(GetString(FGeneralArgLine.lineStr, QStringLiteral("IsCheckFeng=")), b) && b;
}

bool TManTangCalculate::IsFisrtHeng() const
{
    bool b = false;
    return TryStrToBool(GetString(FGeneralArgLine.lineStr, QStringLiteral("IsFirstHeng=")), b) && b;
}

TOLinesSet TManTangCalculate::CalculateSmallRib()
{
    const TLine arg = FGeneralArgLine;
    TOLinesSet model;
    int maxId = 0;
    if (IsFisrtHeng()) {
        model = CalculateHengSmallRibModel(arg);
    } else {
        TOLines loads;
        model = CalculateZongSmallRibModel(arg, loads);
        FZFMLoadOlines = loads;
        if (loads.size() > 1)
            maxId = int(RoundHalfEven(GetDouble(loads[1].lineStr, QStringLiteral("MaxEvenDistributedLoadId="), 0)));
    }
    FIsNeedReCalculate = false;
    FSmallRibVerReactForceOlines = GetVerticalReactionOlines(model, 1);
    if (FSmallRibVerReactForceOlines.size() > 1)
        FSmallRibVerReactForceOlines[1].tag1 = maxId;
    return model;
}

// ---- line loads and zones -----------------------------------------------------------

TOLines TManTangCalculate::GetLineHeZai(double L, double P1, double P2, double P3, double P4, double H0, bool IsOutOnly)
{
    TLine arg = CreateDefaultLine();
    auto put = [&](const char* k, double v) {
        ParseFloat(arg.lineStr, Key(k), kPropSeparator, v, kPropTerminator, 15);
    };
    put("L=", L);
    put("K1=", ArgFloat(QStringLiteral("K1=")));
    put("K2=", ArgFloat(QStringLiteral("K2=")));
    put("Rou=", ArgFloat(QStringLiteral("Rou1=")));
    SetLineDoubleArray(arg, QStringLiteral("PQ"), {0, P1, P2});
    SetLineDoubleArray(arg, QStringLiteral("PG"), {0, P3, P4});
    FLoadArgLine = arg;
    return CalculatLineHeZai(H0, IsOutOnly, 0.2);
}

TOLines TManTangCalculate::GetLineHeZaiEx(double Len, int P1Id, TLoadCombinSet loadCombin)
{
    if (Len <= 0.001)
        throw TarvolaError(FormatText(QStringLiteral("线荷载计算长度%.4f错误"), {Len}));
    double p1 = 0, p2 = 0, p3 = 0, p4 = 0;
    if (loadCombin & lcPeople) {
        if (P1Id < 1 || P1Id > 3)
            throw TarvolaError(FormatText(QStringLiteral("人群荷载取值序号%d错误"), {P1Id}));
        p1 = ArgFloat(QStringLiteral("P1%1=").arg(P1Id));
    }
    if (loadCombin & lcStrike)
        p2 = ArgFloat(QStringLiteral("P2="));
    if (loadCombin & lcTemplate)
        p3 = ArgFloat(QStringLiteral("P3="));
    if (loadCombin & lcBigSmallRib)
        p4 = ArgFloat(QStringLiteral("P4="));
    return GetLineHeZai(Len, p1, p2, p3, p4, 0.2, false);
}

TOLines TManTangCalculate::GetLineHeZaiEx()
{
    return GetLineHeZai(1, ArgFloat(QStringLiteral("P11=")), ArgFloat(QStringLiteral("P2=")),
                        ArgFloat(QStringLiteral("P3=")), ArgFloat(QStringLiteral("P4=")), 0.2, false);
}

TOLines TManTangCalculate::GetLineHeZaiP13()
{
    return GetLineHeZai(1, ArgFloat(QStringLiteral("P13=")), ArgFloat(QStringLiteral("P2=")),
                        ArgFloat(QStringLiteral("P3=")), ArgFloat(QStringLiteral("P4=")), 0.2, false);
}

TOLines TManTangCalculate::GetLienHeZaiEx1(double L, double P1, double P4, double H0, bool IsOutOnly)
{
    return GetLineHeZai(L, P1, ArgFloat(QStringLiteral("P2=")), ArgFloat(QStringLiteral("P3=")), P4, H0, IsOutOnly);
}

void TManTangCalculate::ParseLoadArgLine()
{
    TLine l = FGeneralArgLine;
    ParseFloat(l.lineStr, QStringLiteral("P1="), kPropSeparator, ArgFloat(QStringLiteral("P11=")), kPropTerminator, 15);
    FLoadArgLine = l;
}

TOLines TManTangCalculate::GetFenQuArgOlines() const
{
    TPointsSet pts{TUserDefPoint()};
    for (qsizetype i = 1; i < BDOlinesSet.size(); ++i) {
        if (BDOlinesSet[i].size() < 2)
            continue;
        const TUserDefPoint p = BDOlinesSet[i][1].ExtractPoint(0);
        bool seen = false;
        for (qsizetype k = 1; k < pts.size() && !seen; ++k)
            seen = pts[k].EqualsTo(p, 1e-4);
        if (!seen)
            pts.append(p);
    }
    if (pts.size() < 3)
        throw TarvolaError(QStringLiteral("边界线少于2条，计算失败"));
    TPointsSet sorted;
    GetArrangedNoSamePointsSet(pts, sorted);
    const TOlinesLimit lim = GetOlinesLimit(FSecOlines);
    QList<double> xs;
    for (qsizetype k = 1; k < sorted.size(); ++k)
        if (sorted[k].X >= lim.MinX - 1e-6 && sorted[k].X <= lim.MaxX + 1e-6)
            xs.append(sorted[k].X);
    TOLines out;
    if (xs.size() < 2)
        return out;
    out.append(TLine());
    for (qsizetype k = 0; k + 1 < xs.size(); ++k) {
        const TLine a = GetLineFromTwoPoint({xs[k], -1000}, {xs[k], 1000});
        const TLine b = GetLineFromTwoPoint({xs[k + 1], -1000}, {xs[k + 1], 1000});
        double w = 0;
        const double area = GetSectionAreaByTwoVerLine(a, b, w);
        TLine z = CreateDefaultLine();
        ParseFloat(z.lineStr, QStringLiteral("Area="), kPropSeparator, area, kPropTerminator, 15);
        ParseFloat(z.lineStr, QStringLiteral("W="), kPropSeparator, w, kPropTerminator, 15);
        out.append(z);
    }
    return out;
}

void TManTangCalculate::GetFenQuOlinesSet(const TOLines& Lines, const TOLines& BoundLines, TOLines& LeftLines,
                                          TOLines& RightLines, TOLinesSet& Zones)
{
    Zones = {TOLines()};
    if (Lines.size() < 2 || BoundLines.size() < 2)
        return;
    LeftLines.clear();
    RightLines.clear();
    QList<bool> taken(Lines.size(), false);
    auto x0 = [&](int i) { return Lines[i].Points[0].X; };
    auto x1 = [&](int i) { return Lines[i].Points[1].X; };
    const double lo = BoundLines[1].Points[0].X - 1e-5;
    const double hi = BoundLines.last().Points[0].X + 1e-5;
    for (int i = 1; i < Lines.size(); ++i)
        if (x0(i) <= lo && x1(i) <= lo) {
            if (LeftLines.isEmpty())
                LeftLines.append(TLine());
            LeftLines.append(Lines[i]);
            taken[i] = true;
        }
    for (int i = 1; i < Lines.size(); ++i)
        if (!taken[i] && x0(i) >= hi && x1(i) >= hi) {
            if (RightLines.isEmpty())
                RightLines.append(TLine());
            RightLines.append(Lines[i]);
            taken[i] = true;
        }
    for (qsizetype f = 1; f + 1 < BoundLines.size(); ++f) {
        const double a = BoundLines[f].Points[0].X - 1e-5, b = BoundLines[f + 1].Points[0].X + 1e-5;
        TOLines zone{TLine()};
        for (int i = 1; i < Lines.size(); ++i)
            if (!taken[i] && x0(i) >= a && x0(i) <= b && x1(i) >= a && x1(i) <= b) {
                zone.append(Lines[i]);
                taken[i] = true;
            }
        if (zone.size() > 1)
            Zones.append(zone);
    }
}

void TManTangCalculate::AppendFengArgToLine(TLine& Line) const
{
    if (!IsCheckFeng())
        return;
    auto put = [&](const QString& k, double v) { ParseFloat(Line.lineStr, k, kPropSeparator, v, kPropTerminator, 15); };
    put(QStringLiteral("FengVw="), FFeng.Vw());
    put(QStringLiteral("FengW0="), FFeng.W0());
    put(QStringLiteral("FengK1="), FFeng.K1());
    put(QStringLiteral("FengK2="), FFeng.K2());
    put(QStringLiteral("FengK3="), FFeng.K3());
    put(QStringLiteral("FengK4="), FFeng.K4());
    put(QStringLiteral("FengWk="), FFeng.CalculateWk());
}

void TManTangCalculate::AppendFangMuArgToLine(TLine& Line) const
{
    TLine xlProp, dlProp;
    const TOLines xl = MemberOf(QStringLiteral("XLName="), xlProp);
    const TOLines dl = MemberOf(QStringLiteral("DLName="), dlProp);
    const double xlRou = GetDouble(xlProp.lineStr, QStringLiteral("MaterialR="), 0);
    const double dlRou = GetDouble(dlProp.lineStr, QStringLiteral("MaterialR="), 0);
    const double xlA = GetSectionDataOfSecOlines(xl).Area;
    const double dlA = GetSectionDataOfSecOlines(dl).Area;
    const double L2 = ArgFloat(QStringLiteral("L2="));
    const double L5 = ArgFloat(QStringLiteral("L5="));
    const TOlinesLimit lim = GetOlinesLimit(FSecOlines);
    const double W = lim.IsEmpty() ? 0 : lim.MaxX - lim.MinX;
    // The self weight per plan area divides by both spacings: refuse what
    // would give no finite value.
    if (!(L2 > 0))
        throw TarvolaError(QStringLiteral("立杆纵向间距L2必须大于0，计算失败"));
    if (!(W > 0))
        throw TarvolaError(QStringLiteral("主梁截面为空，计算失败"));
    const bool heng = IsFisrtHeng();
    if (heng && !(L5 > 0))
        throw TarvolaError(QStringLiteral("横梁布置间距L5必须大于0，计算失败"));
    const double nZ = FZFMVerOlines.size() > 1 ? double(FZFMVerOlines.size() - 1) : 0;
    double rouH, aH, nH, rouZ, aZ;
    if (heng) {
        rouH = xlRou, aH = xlA, nH = L2 / L5;
        rouZ = dlRou, aZ = dlA;
    } else {
        rouH = dlRou, aH = dlA, nH = 1;
        rouZ = xlRou, aZ = xlA;
    }
    auto put = [&](const QString& k, double v) { ParseFloat(Line.lineStr, k, kPropSeparator, v, kPropTerminator, 15); };
    put(QStringLiteral("HFMRou="), rouH);
    put(QStringLiteral("HFMArea="), aH);
    put(QStringLiteral("HFMCount="), nH);
    put(QStringLiteral("ZFMRou="), rouZ);
    put(QStringLiteral("ZFMArea="), aZ);
    put(QStringLiteral("ZFMCount="), nZ);
    put(QStringLiteral("P4="), RoundToDigits((rouH * aH * W * nH + rouZ * aZ * L2 * nZ) / (L2 * W), 3));
    put(QStringLiteral("BeamSecWidth="), W);
}
