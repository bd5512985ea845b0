#include "tempsupport/BeileiProcess.h"

#include "edit/OlinesEdit.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesOrdering.h"
#include "model/FrameModel.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "project/GouJianLookup.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/SteelShapes.h"
#include "tables/TableProcess.h"
#include "tempsupport/GangGuanLiZhuProcess.h"

#include <cmath>

namespace {

constexpr double kPanelLength = 3.0;
constexpr double kLayerHeight = 1.5;
constexpr double kVerLineLength = 4.0;

// A member drawing, or an empty piece when the reference project lacks it.
TOLines Member(int n)
{
    try {
        return LoadGouJianOlines(n);
    } catch (const TarvolaError&) {
        return {};
    }
}

int Key(const TLine& line, const char* key) { return int(std::lround(GetLineValue(line, QString::fromLatin1(key)))); }

int SimpleOffset(const TLine& line) { return Key(line, "Simple=") == 1 ? 10 : 0; }

int GroupType(const TLine& line)
{
    const int t = int(std::nearbyint(GetLineValue(line, QStringLiteral("BlpType="))));
    return t >= 0 && t <= 3 ? t : 3;
}

// The member and n − 1 copies, each 3.0 further in X.
TOLinesSet Row(const TOLines& member, int n)
{
    TOLinesSet row{TOLines()};
    for (int i = 0; i < std::max(n, 1); ++i)
        AppendOlinesToSet(MoveOlinesByOffset(member, kPanelLength * i, 0), row);
    return row;
}

TOLinesSet MovedSet(const TOLinesSet& s, const TUserDefPoint& from, const TUserDefPoint& to)
{
    TOLinesSet copy = s;
    MoveOlinesSetByOffset(copy, to.X - from.X, to.Y - from.Y);
    return copy;
}

void FinishGroupObject(TOLines& o, const TLine& dataLine, double hor)
{
    if (o.size() < 2)
        return;
    const TLine first = o[1];
    CopyLineProperty(o[1], dataLine);
    o[1].LineGroupXh = first.LineGroupXh;
    SetOlinesUseTypeExceptTextAndArrow(kBeiLeiKind, o);
    SetOlinesLinesValue(o, QStringLiteral("Hor="), hor);
}

} // namespace

TOLines TBeileiProcess::GetBeiLeiZdmOlines(const TLine& orgDataLine)
{
    const int s = SimpleOffset(orgDataLine);
    const int n = Key(orgDataLine, "BlpCount=");
    TOLinesSet panels = Row(Member(2 + s), n);
    const TOLinesSet chords = Row(Member(3 + s), n);
    if (Key(orgDataLine, "Two=") == 2) {
        TOLinesSet both = MovedSet(panels, {0, 0}, {0, kLayerHeight});
        AppendOlinesSetToSet(panels, both);
        panels = both;
    }
    if (panels.size() > 1)
        panels = MovedSet(panels, GetOlinesSetTopLine(panels).ExtractPoint(0), orgDataLine.ExtractPoint(0));
    TOLinesSet set = panels;
    if (Key(orgDataLine, "JiaQiang=") == 1 && chords.size() > 1 && panels.size() > 1) {
        AppendOlinesSetToSet(MovedSet(chords, GetOlinesSetBottomLine(chords).ExtractPoint(0),
                                      GetOlinesSetTopLine(panels).ExtractPoint(0)),
                             set);
        AppendOlinesSetToSet(MovedSet(chords, GetOlinesSetTopLine(chords).ExtractPoint(0),
                                      GetOlinesSetBottomLine(panels).ExtractPoint(0)),
                             set);
    }
    for (qsizetype i = 1; i < set.size(); ++i)
        SetOlinesLinesValue(set[i], QStringLiteral("BlpXh="), double(i));
    TOLines o = MergeOlinesSetToOlines(set);
    SetOlinesUseTypeExceptTextAndArrow(kBeiLeiZdmKind, o);
    return o;
}

TOLines TBeileiProcess::GetBlpHdmOlines(const TLine& myOrgDataLine)
{
    const int s = SimpleOffset(myOrgDataLine);
    const int type = GroupType(myOrgDataLine);
    static constexpr int kSymbol[4] = {4, 5, 6, 7};
    static constexpr int kPiece[4] = {9, 10, 11, 8};
    const TOLines symbol = Member(kSymbol[type] + s);
    TOLines o = symbol;
    if (Key(myOrgDataLine, "Two=") == 2)
        AppendOlinesLinesToOlines(MoveOlinesByOffset(symbol, 0, kLayerHeight), o);
    if (Key(myOrgDataLine, "JiaQiang=") == 1 && o.size() > 1) {
        const TOLines piece = Member(kPiece[type] + s);
        if (piece.size() > 1) {
            TOLines top, bottom;
            AlignOlinesToOlines(piece, o, 0, -1, -1, top);
            AlignOlinesToOlines(piece, o, 1, -1, -1, bottom);
            AppendOlinesLinesToOlines(top, o);
            AppendOlinesLinesToOlines(bottom, o);
        }
    }
    FinishGroupObject(o, myOrgDataLine, 1);
    SetOlinesLineColor(0xFF0000, o);
    return o;
}

TOLines TBeileiProcess::GetBlpPlaneOlines(const TLine& myOrgDataLine)
{
    const TOLinesSet row = Row(Member(30 + GroupType(myOrgDataLine)), Key(myOrgDataLine, "BlpCount="));
    TOLines o = MergeOlinesSetToOlines(row);
    FinishGroupObject(o, myOrgDataLine, 0);
    return o;
}

TOLines TBeileiProcess::ExtractBlpHdmVerOlines(const TOLinesSet& blpHdmOlinesSet)
{
    TPointsSet points{TUserDefPoint()};
    for (qsizetype k = 1; k < blpHdmOlinesSet.size(); ++k) {
        const TOLines& o = blpHdmOlinesSet[k];
        if (o.size() < 2)
            continue;
        const double w = GetOlinesWidth(o);
        const TUserDefPoint t = GetOlinesTopMidPoint(o);
        double d = -1;
        if (w < 0.4)
            d = 0;
        else if (w > 0.4 && w < 0.7)
            d = 0.225;
        else if (w > 0.8 && w < 1.1)
            d = 0.45;
        else if (w > 1.1 && w < 1.6)
            d = 0.675;
        if (d == 0)
            points.append(t);
        else if (d > 0) {
            points.append({t.X - d, t.Y});
            points.append({t.X + d, t.Y});
        }
    }
    TPointsSet sorted = points;
    GetArrangedNoSamePointsSet(points, sorted);
    TOLines result{TLine()};
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        TLine line;
        line.SetPoint(0, sorted[i]);
        line.SetPoint(1, {sorted[i].X, sorted[i].Y - kVerLineLength});
        AppendLineToOlines(result, line);
    }
    return result.size() > 1 ? result : TOLines();
}

TOLines TBeileiProcess::GetBlpHorCenterOlines(const TOLinesSet& blpPlaneOlinesSet)
{
    TOLines lines{TLine()};
    for (qsizetype i = 1; i < blpPlaneOlinesSet.size(); ++i) {
        const TOLines& o = blpPlaneOlinesSet[i];
        if (o.size() < 2)
            continue;
        for (TLine edge : {GetOlinesTopLine(o), GetOlinesBottomLine(o)}) {
            SetLineValue(edge, QStringLiteral("BlpHdmXh="), double(i));
            AppendNoSameLineToOlines(edge, lines);
        }
    }
    return lines.size() > 1 ? GetArrangedOlinesFromBottom(lines) : TOLines();
}

TOLines TBeileiProcess::InvalidateBlpOlines(const TOLines& blpOlines, const TLine& myOrgDataLine)
{
    if (blpOlines.size() < 2)
        return {};
    TOLines fresh;
    if (blpOlines[1].LineGroupUseType == kBeiLeiZdmKind)
        fresh = GetBeiLeiZdmOlines(myOrgDataLine);
    else if (Key(blpOlines[1], "Hor=") == 1)
        fresh = GetBlpHdmOlines(myOrgDataLine);
    else
        fresh = GetBlpPlaneOlines(myOrgDataLine);
    return fresh.size() > 1 ? AlignOlinesTopCenterTo(fresh, blpOlines) : fresh;
}

int TBeileiProcess::SteelTypeOfCell(const QString& cell)
{
    if (cell.contains(QLatin1Char('H')))
        return 4;
    if (cell.contains(QStringLiteral("槽")) || cell.contains(QLatin1Char('[')))
        return 2;
    return 1;
}

TLine TBeileiProcess::GetGgblCalculationControlOrgDataline(const TOLines& olines)
{
    TLine line = TTableProcess::GetLoadZuHeParameterOrgDataLine(olines);
    const TOLines table = TTableProcess::GetGgblControlTable(olines);
    const auto cell = [&](int row) { return TTableProcess::GetCellString(table, row, 3).trimmed(); };
    const auto value = [&](int row) { return TTableProcess::GetTableRowValue(table, row); };
    const auto set = [&](const char* key, double v) { SetLineValue(line, QString::fromLatin1(key), v); };
    const QString yes = QStringLiteral("是");
    if (cell(3) == yes) {
        set("JiaQiang=", 1);
        set("UP=", 1);
        set("DOWN=", 1);
    }
    set("GangGuanD=", value(5));
    set("GangGuanDt=", value(6));
    set("topH=", value(7));
    set("btmH=", value(8));
    set("Two=", cell(4) == yes ? 2 : 1);
    set("BlpCount=", value(2));
    const int t1 = SteelTypeOfCell(cell(14));
    const int t2 = SteelTypeOfCell(cell(9));
    const int g1 = GetSteelShapeIndex(cell(15));
    const int g2 = GetSteelShapeIndex(cell(10));
    set("xgLx1=", t1);
    set("xgGg1=", g1);
    set("xhlL=", value(16));
    const double count = value(11);
    set("nSec2=", count);
    set("nSecCount=", count);
    set("xgLx2=", t2);
    set("xgGg2=", g2);
    set("BigHorBeamXgLx=", t2);
    set("BigHorBeamXgGg=", g2);
    // The cap beam on the columns is the big cross beam: its clear spacing
    // comes from the table, its channels face each other.
    set("jianJu=", value(12));
    set("kouXiangDui=", 1);
    set("dhlL=", value(13));
    set("Simple=", 1);
    SetEleMaterialByType(line, 0);
    return line;
}

TOLinesSet TBeileiProcess::GetSingleGangGuanOlinesSet(const TUserDefPoint&, const TLine& orgDataLine)
{
    return TGangGuanLiZhuProcess::GetGangGuanLiZhuPartsSet(orgDataLine);
}

TOLines TBeileiProcess::GetGangGuanZdmOlines(const TOLines& orgDataOlines, const TPointsSet& ptsSet)
{
    if (orgDataOlines.size() < 2)
        return {};
    TOLinesSet columns{TOLines()};
    for (qsizetype i = 1; i < ptsSet.size(); ++i) {
        const TLine& data = orgDataOlines[std::min(i, orgDataOlines.size() - 1)];
        TOLinesSet parts = GetSingleGangGuanOlinesSet(ptsSet[i], data);
        const TLine top = GetOlinesSetTopLine(parts);
        const TUserDefPoint mid = (top.ExtractPoint(0) + top.ExtractPoint(1)) * 0.5;
        parts = MovedSet(parts, mid, ptsSet[i]);
        TOLines column = MergeOlinesSetToOlines(parts);
        SetOlinesLinesValue(column, QStringLiteral("GgXh="), double(i));
        columns.append(column);
    }
    TOLines row = MergeOlinesSetToOlines(columns);
    if (row.size() > 1)
        SetLineValue(row[1], QStringLiteral("GangGuanCount="), double(columns.size() - 1));
    return row;
}
