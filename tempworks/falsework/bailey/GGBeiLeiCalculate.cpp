// The input side of the steel-pipe Bailey support calculation: the layout
// tables, the input tables of a selection, the layout lines read back from
// the page, the lines the member models stand on, the report set, the
// girder line loads and the log and progress sinks.
#include "falsework/bailey/GGBeiLeiCalculate.h"

#include "falsework/bailey/BeiLeiAllowables.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "objects/ObjectUtils.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "select/OlinesSelect.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void PutFloat(TLine& l, const QString& key, double v)
{
    ParseFloat(l.lineStr, key, kPropSeparator, v, kPropTerminator, 15);
}

// Integer keys are read as numbers and truncated towards zero.
int IntKey(const TLine& l, const QString& key, int def)
{
    const double v = GetDouble(l.lineStr, key, def);
    return std::isfinite(v) && std::abs(v) < 2147483647.0 ? int(std::trunc(v)) : def;
}

// Half the spacing of the two trusses of a group type; 0 for the single
// truss and -1 for an unknown type.
double HalfSpacing(int type)
{
    switch (type) {
    case 0: return 0.225;
    case 1: return 0.45;
    case 2: return 0.675;
    case 3: return 0;
    default: return -1;
    }
}

} // namespace

TGGBeiLeiCalculate::TGGBeiLeiCalculate(const TOLines& SecOlines) : TManTangCalculate(SecOlines)
{
    FGGBLArgLine = CreateDefaultLine();
    FActiveDHLId = -1;
}

void TGGBeiLeiCalculate::SetGGBLFloat(const QString& key, double v) { PutFloat(FGGBLArgLine, key, v); }

void TGGBeiLeiCalculate::SetGGBLText(const QString& key, const QString& v) { Parse(FGGBLArgLine.lineStr, key, v); }

TOLines TGGBeiLeiCalculate::GGMember(const QString& key, TLine& prop) const
{
    return FGouJian.GetGouJianOfName(GetString(FGGBLArgLine.lineStr, key), prop);
}

void TGGBeiLeiCalculate::SetGGBLBZOlines(const TOLines& Value)
{
    FGGBLBuZhiOlines = Value;
    if (Value.size() < 2)
        return;
    FGrid.SetGridOlines(Value);
    const int kind = Value[1].LineGroupUseType;
    const auto yes = [&](int row) { return FGrid.GetCells(row, 2) == QStringLiteral("是"); };
    const auto flag = [](bool b) { return b ? QStringLiteral("-1") : QStringLiteral("0"); };
    const auto number = [&](const char* key, int row) {
        SetGGBLFloat(QString::fromLatin1(key), StrToFloat(FGrid.GetCells(row, 2)));
    };
    const auto text = [&](const char* key, int row) { SetGGBLText(QString::fromLatin1(key), FGrid.GetCells(row, 2)); };
    if (kind == kPipeBaileyLayoutTableKind) {
        const bool isDouble = yes(3), isJiaQiang = yes(2);
        SetGGBLText(QStringLiteral("IsBL="), QStringLiteral("-1"));
        SetGGBLText(QStringLiteral("IsJiaQiangBeiLei="), flag(isJiaQiang));
        SetGGBLText(QStringLiteral("IsDoubleBeiLei="), flag(isDouble));
        text("GGName=", 4);
        number("GGTopH=", 5);
        number("GGBottomH=", 6);
        text("DHLName=", 7);
        text("XHLName=", 8);
        number("XHLLen=", 9);
        number("K=", 10);
        const TBeiLeiAllowable a = GetBeiLeiAllowable(isDouble, isJiaQiang);
        SetGGBLFloat(QStringLiteral("BeiLeiRM="), a.RM);
        SetGGBLFloat(QStringLiteral("BeiLeiRQ="), a.RQ);
        SetGGBLFloat(QStringLiteral("BeiLeiRN1="), a.RN1);
        SetGGBLText(QStringLiteral("BeiLeiRN2="), QStringLiteral("213"));
        SetGGBLText(QStringLiteral("BeiLeiRN3="), QStringLiteral("171"));
    } else if (kind == kPipeSteelBeamLayoutTableKind) {
        SetGGBLText(QStringLiteral("IsBL="), QStringLiteral("0"));
        text("ZLName=", 2);
        text("GGName=", 3);
        number("GGTopH=", 4);
        number("GGBottomH=", 5);
        text("DHLName=", 6);
        text("XHLName=", 7);
        number("XHLLen=", 8);
    }
}

TOLinesSet TGGBeiLeiCalculate::ExtractBasicTableOlinesSet(const TOLinesSet& selectedOlinesSet,
                                                          const TOLinesSet& modelOlinesSet)
{
    struct TTable
    {
        int Kind;
        const char16_t* Name;
        bool Required;
    };
    static const TTable tables[] = {
        {kScaffoldLayoutTableKind, u"满堂支架布置表", true},
        {kStandardLoadTableKind, u"基本荷载取值表", true},
        {kFengHeZaiKind, u"风荷载计算表", false},
        {kGouJianGridKind, u"构件表", true},
        {kPipeBaileyLayoutTableKind, u"钢管贝雷布置表", true},
        {kPipeBaileyResultTableKind, u"成果表", false},
    };
    TOLinesSet fromModel{TOLines()};
    for (const TTable& t : tables) {
        TOLinesSet found = GetOlinesSetOfUseType(t.Kind, selectedOlinesSet);
        if (found.size() < 2) {
            found = GetOlinesSetOfUseType(t.Kind, modelOlinesSet);
            if (found.size() > 1)
                fromModel.append(found[1]);
        }
        if (found.size() < 2) {
            // A table missing from both sets is reported; the optional wind
            // and result tables are simply left out.
            if (t.Required)
                throw TarvolaError(QStringLiteral("缺少") + QString::fromUtf16(t.Name) + QStringLiteral("，操作失败"));
            continue;
        }
        const TOLines& o = found[1];
        switch (t.Kind) {
        case kScaffoldLayoutTableKind: SetBZOlines(o); break;
        case kStandardLoadTableKind: SetHZOlines(o); break;
        case kFengHeZaiKind: SetFengOlines(o); break;
        case kGouJianGridKind: SetGJOlines(o); break;
        case kPipeBaileyLayoutTableKind: SetGGBLBZOlines(o); break;
        default: break;
        }
    }
    return fromModel;
}

void TGGBeiLeiCalculate::ExtractBLPMOLinesEx(const TOLines& Value)
{
    FBLPMHorOlines = {TLine()};
    FBLPMHorOlines1 = {TLine()};
    const TOLinesSet groups = ExtractOlinesSetByIntValue(Value, QStringLiteral("BLId="), 1, 0);
    for (qsizetype g = 1; g < groups.size(); ++g) {
        if (groups[g].size() < 2)
            break;
        FBLPMHorOlines.append(GetLineWithPropertyOf(GetOlinesCenterHorLine(groups[g]), groups[g][1]));
    }
    for (qsizetype i = 1; i < FBLPMHorOlines.size(); ++i) {
        const TLine& l = FBLPMHorOlines[i];
        const double h = HalfSpacing(IntKey(l, QStringLiteral("BLType="), 0));
        if (h > 0) {
            FBLPMHorOlines1.append(MoveLineByOffset(l, 0, h));
            FBLPMHorOlines1.append(MoveLineByOffset(l, 0, -h));
        } else if (h == 0) {
            FBLPMHorOlines1.append(l);
        }
    }
}

void TGGBeiLeiCalculate::ExtractBLZDMOLines(const TOLines& Value)
{
    FXHLVerOLines = {TLine()};
    FBLZDMLine = TLine();
    TOLines bailey{TLine()};
    TOLines beams{TLine()};
    for (qsizetype i = 1; i < Value.size(); ++i) {
        const int t = IntKey(Value[i], QStringLiteral("LineType="), 0);
        if (t == 2)
            bailey.append(Value[i]);
        else if (t == 1)
            beams.append(Value[i]);
    }
    if (bailey.size() > 1)
        FBLZDMLine = GetLineWithPropertyOf(GetOlinesTopLine(bailey), bailey[1]);
    const TOLinesSet groups = ExtractOlinesSetByIntValue(beams, QStringLiteral("XHL="), 1, 0);
    for (qsizetype g = 1; g < groups.size(); ++g)
        if (groups[g].size() > 1)
            FXHLVerOLines.append(GetLineWithPropertyOf(GetOlinesVerMiddleLine(groups[g]), groups[g][1]));
}

void TGGBeiLeiCalculate::ExtractDHLOlinesSet(const TOLinesSet& Value, const TOLines& Olines)
{
    FDHLOLines = {TLine()};
    FGGVerOlinesSet = {TOLines()};
    FActiveDHLId = 0;
    QList<TOLines> copies;
    for (qsizetype k = 1; k < Value.size(); ++k) {
        TOLines o = Value[k];
        if (o.size() < 2)
            continue;
        if (Olines.size() > 1 && IsGeometricSameLine(o[1], Olines[1]))
            FActiveDHLId = int(k);
        PutFloat(o[1], QStringLiteral("X="), GetLineMiddlePoint(o[1]).X);
        copies.append(o);
    }
    std::stable_sort(copies.begin(), copies.end(), [](const TOLines& a, const TOLines& b) {
        return GetDouble(a[1].lineStr, QStringLiteral("X=")) < GetDouble(b[1].lineStr, QStringLiteral("X="));
    });
    double prevX = 0;
    for (qsizetype p = 0; p < copies.size(); ++p) {
        const TOLinesSet groups = ExtractOlinesSetByIntValue(copies[p], QStringLiteral("LineType="), 1, 0);
        if (groups.size() < 2 || groups[1].size() < 2)
            continue;
        TLine beam = OrientLineVertically(groups[1][1], true);
        const double x = GetDouble(copies[p][1].lineStr, QStringLiteral("X="));
        PutFloat(beam, QStringLiteral("Dis="), p == 0 ? 0 : std::abs(x - prevX));
        PutFloat(beam, QStringLiteral("Len="), GetLineLength(beam));
        PutFloat(beam, QStringLiteral("Alfa="), GetLineAngle(beam) - std::numbers::pi);
        prevX = x;
        FDHLOLines.append(beam);
        TOLines markers{TLine()};
        TUserDefPoint prev = beam.ExtractPoint(0);
        for (qsizetype g = 2; g < groups.size(); ++g) {
            if (groups[g].size() < 2)
                continue;
            const TPointsSet hit = GetExtendedLinesIntersection(GetOlinesCenterHorLine(groups[g]), beam);
            if (hit.size() < 2) {
                CalcWarning(QStringLiteral("钢管立柱与大横梁平行，无法求交点"));
                continue;
            }
            const TUserDefPoint c = hit[1];
            TLine m = GetLineFromTwoPoint(c, {c.X + 0.2, c.Y});
            PutFloat(m, QStringLiteral("Dis="), std::hypot(c.X - prev.X, c.Y - prev.Y));
            markers.append(m);
            prev = c;
        }
        FGGVerOlinesSet.append(markers);
    }
}

TOLinesSet TGGBeiLeiCalculate::ExtractPropertyOlinesSet() const
{
    TOLinesSet s{TOLines()};
    s.append(CreateOlinesFromLine(FGGBLArgLine));
    for (const char* key : {"XHLName=", "DHLName=", "GGName="}) {
        TLine prop;
        TOLines member = GGMember(QString::fromLatin1(key), prop);
        member.append(prop);
        AppendOlinesToSet(member, s);
    }
    for (const TOLines* o : {&FXHLVerOLines, &FBLHorVerOlines, &FBLPMHorOlines, &FBLPMHorOlines1, &FDHLOLines})
        if (o->size() > 1)
            s.append(*o);
    TOLines loads = const_cast<TGGBeiLeiCalculate*>(this)->GetBeamZdmLineLoad(3, 1, false);
    AppendOlinesToSet(loads, s);
    return s;
}

TOLines TGGBeiLeiCalculate::GetHorBeiLeiTrussVerOlines() const
{
    const bool isBL = GetBoolean(FGGBLArgLine.lineStr, QStringLiteral("IsBL="), true);
    TOLines out{TLine()};
    for (qsizetype i = 1; i < FBLHorVerOlines.size(); ++i) {
        const TUserDefPoint s = FBLHorVerOlines[i].ExtractPoint(0);
        const double h = HalfSpacing(isBL ? IntKey(FBLHorVerOlines[i], QStringLiteral("BLType="), 0) : 3);
        if (h > 0) {
            out.append(GetLineFromTwoPoint({s.X - h, s.Y}, {s.X - h, s.Y + 1.5}));
            out.append(GetLineFromTwoPoint({s.X + h, s.Y}, {s.X + h, s.Y + 1.5}));
        } else if (h == 0) {
            out.append(GetLineFromTwoPoint(s, {s.X, s.Y + 1.5}));
        }
    }
    return out;
}

TOLines TGGBeiLeiCalculate::SplitLineByVerOlines(const TLine& Line, const TOLines& VerOlines, bool& StartFree,
                                                 bool& EndFree)
{
    const TLine l = GetLineFromLeftToRight(Line);
    const TUserDefPoint s = l.ExtractPoint(0), e = l.ExtractPoint(1);
    constexpr double tol = 0.001;
    TOLines ordered = VerOlines;
    if (ordered.size() > 1)
        ordered = GetArrangedOlinesFromLeft(ordered);
    QList<double> xs;
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        const double x = ordered[i].Points[0].X;
        if (x >= s.X - tol && x <= e.X + tol)
            xs.append(x);
    }
    // The support at each end: a line at that end, else the nearest one
    // beyond it; without one the end is free.
    StartFree = true;
    EndFree = true;
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        const double x = ordered[i].Points[0].X;
        if (std::abs(x - s.X) <= tol) {
            StartFree = false;
            break;
        }
        if (x > s.X) {
            if (i > 1) {
                xs.append(ordered[i - 1].Points[0].X);
                StartFree = false;
            }
            break;
        }
    }
    for (qsizetype i = 1; i < ordered.size(); ++i) {
        const double x = ordered[i].Points[0].X;
        if (std::abs(x - e.X) <= tol) {
            EndFree = false;
            break;
        }
        if (x > e.X) {
            xs.append(x);
            EndFree = false;
            break;
        }
    }
    if (StartFree)
        xs.append(s.X);
    if (EndFree)
        xs.append(e.X);
    std::sort(xs.begin(), xs.end());
    TOLines out{TLine()};
    for (qsizetype i = 0; i + 1 < xs.size(); ++i)
        if (xs[i + 1] - xs[i] >= 1e-6)
            out.append(GetLineFromTwoPoint({xs[i], s.Y}, {xs[i + 1], s.Y}));
    return out;
}

TOLines TGGBeiLeiCalculate::GetSupportVerOlinesOfLine(const TLine& Line, const TOLines& Olines)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < Olines.size(); ++i) {
        const TPointsSet p = GetSegmentsIntersection(Line, Olines[i]);
        if (p.size() > 1)
            out.append(GetLineFromTwoPoint(p[1], {p[1].X, p[1].Y - 0.5}));
    }
    return out;
}

TOLines TGGBeiLeiCalculate::GetBeamZdmLineLoad(double H0, double SegL, bool IsOutOnly)
{
    const TLine& a = FGeneralArgLine;
    TLine load = CreateDefaultLine();
    PutFloat(load, QStringLiteral("K1="), GetDouble(a.lineStr, QStringLiteral("K1=")));
    PutFloat(load, QStringLiteral("K2="), GetDouble(a.lineStr, QStringLiteral("K2=")));
    PutFloat(load, QStringLiteral("Rou="), GetDouble(a.lineStr, QStringLiteral("Rou1=")));
    SetLineDoubleArray(load, QStringLiteral("PQ"),
                       {GetDouble(a.lineStr, QStringLiteral("P13=")), GetDouble(a.lineStr, QStringLiteral("P2="))});
    SetLineDoubleArray(load, QStringLiteral("PG"), {GetDouble(a.lineStr, QStringLiteral("P3=")), 0});
    SetLoadArgLine(load);
    return CalculatBeamZDMLineHeZai(H0, IsOutOnly, SegL);
}

TOLines TGGBeiLeiCalculate::GetSectionLineHeZai()
{
    return GetLienHeZaiEx1(1, GetDouble(FGeneralArgLine.lineStr, QStringLiteral("P13=")), 0, 0.2, true);
}

TOLinesSet TGGBeiLeiCalculate::GetGroupHorLine(const TOLines&) const { return {TOLines()}; }

void TGGBeiLeiCalculate::AddLog(const QString& Text)
{
    if (FLogList)
        FLogList->AppendLine(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(":  ") + Text);
}

void TGGBeiLeiCalculate::ClearLog()
{
    if (FLogList)
        FLogList->Clear();
}

void TGGBeiLeiCalculate::InitProgress(int Max)
{
    if (FProgressBar) {
        FProgressBar->SetRange(0, Max);
        FProgressBar->SetPosition(0);
    }
}

void TGGBeiLeiCalculate::SetProgress(int Value)
{
    if (FProgressBar)
        FProgressBar->SetPosition(Value);
}
