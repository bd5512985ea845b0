#include "stakes/RouteSettingsPackage.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <cmath>

namespace {

const QString kRouteNameKey = QStringLiteral("RouteName=");
constexpr int kCarriedTextNo = 3;

int TableOf(const TLine& l) { return int(std::lround(l.tagD)); }

QString RouteName(const TOLines& route) { return route.size() > 1 ? GetLineAngleBracketText(route[1]) : QString(); }

TOLines TableLines(const TOLines& object, int table)
{
    TOLines out{TLine()};
    for (qsizetype i = 1; i < object.size(); ++i)
        if (TableOf(object[i]) == table && object[i].tag1 != kOlinesTextLineTag)
            out.append(object[i]);
    return out;
}

void DefaultGrid(TStringGridData& g, const QStringList& headers, const QStringList& row)
{
    g.SetColCount(int(headers.size()));
    g.SetRowCount(2);
    for (int c = 0; c < headers.size(); ++c) {
        g.SetCells(c, 0, headers[c]);
        g.SetCells(c, 1, row.value(c));
    }
}

} // namespace

TRouteSettings::TRouteSettings()
{
    DefaultGrid(
        ChainageBreakGrid,
        {QStringLiteral("序号"), QStringLiteral("  里 程"), QStringLiteral("  米"), QStringLiteral("     断链长度")},
        {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
    DefaultGrid(OffsetGrid,
                {QStringLiteral("序号"), QStringLiteral("里程"), QStringLiteral(" 米"), QStringLiteral("偏移量")},
                {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")});
}

TOLines FindRouteSettingsObject(const TOLinesSet& pageObjects, const TOLines& route)
{
    if (route.size() < 2)
        return {};
    const TUserDefPoint start = GetLineStartPoint(route[1]);
    const QString name = RouteName(route);
    TOLines unnamed;
    for (qsizetype i = 1; i < pageObjects.size(); ++i) {
        const TOLines& o = pageObjects[i];
        if (o.size() < 2 || o[1].LineGroupUseType != kDataPackageKind || !IsSamePoint(o[1].po, start))
            continue;
        // Objects written before the route name was kept carry no name.
        const QString none = QStringLiteral("\x01");
        const QString stored = o.size() > 2 ? GetString(o[2].lineStr, kRouteNameKey, none) : none;
        if (stored == name)
            return o;
        if (stored == none && unnamed.isEmpty())
            unnamed = o;
    }
    return unnamed;
}

TRouteSettings ReadRouteSettings(const TOLines& object)
{
    TRouteSettings s;
    const TOLines t1 = TableLines(object, 1);
    if (t1.size() < 2)
        return s;
    const TLine& k = t1[1];
    s.lSideW1 = GetLineValue(k, QStringLiteral("lSideW1="));
    s.lSideW2 = GetLineValue(k, QStringLiteral("lSideW2="));
    s.rSideW1 = GetLineValue(k, QStringLiteral("rSideW1="));
    s.rSideW2 = GetLineValue(k, QStringLiteral("rSideW2="));
    s.DLN = int(std::lround(GetLineValue(k, QStringLiteral("DLN="))));
    s.DLN2 = int(std::lround(GetLineValue(k, QStringLiteral("DLN2="))));
    s.segL = GetLineValue(k, QStringLiteral("segL="));
    s.rd7 = int(std::lround(GetLineValue(k, QStringLiteral("rd7="))));
    LoadStringGridFromOlines(object, s.ChainageBreakGrid, 3);
    LoadStringGridFromOlines(object, s.OffsetGrid, 4);
    const TOLines t5 = TableLines(object, 5);
    s.PointData.clear();
    for (qsizetype i = 1; i < t5.size(); ++i)
        s.PointData << t5[i].lineStr;
    s.PointFormat = t5.size() > 1 ? t5[1].tag1 : 0;
    const TOLines t8 = TableLines(object, 8);
    if (t8.size() > 1) {
        s.Angle8 = GetLineAngleBracketText(t8[1]);
        for (int d = 1; d <= 9; ++d)
            s.D8[d] = GetLineValue(t8[1], QStringLiteral("D%1=").arg(d));
    }
    const TOLines t9 = TableLines(object, 9);
    if (t9.size() > 1) {
        s.Angle9 = GetLineAngleBracketText(t9[1]);
        for (int d = 1; d <= 17; ++d)
            s.D9[d] = GetLineValue(t9[1], QStringLiteral("D%1=").arg(d));
    }
    s.CarriedText = LoadOlinesTextToRichEdit(object, kCarriedTextNo);
    return s;
}

TOLines BuildRouteSettingsObject(const TOLines& route, const TRouteSettings& s, double r)
{
    if (route.size() < 2)
        return {};
    const TUserDefPoint p = GetLineStartPoint(route[1]);
    TLine l1 = CreateCircleLine(p, r);
    l1.lsDeleted = true;
    const TLine templ = l1;
    l1.LineGroupUseType = kDataPackageKind;
    l1.tagD = 1;
    l1.tag1 = 1;
    l1.LineColor = 255;
    const std::pair<const char*, double> keys[] = {{"page=", 1},
                                                   {"lSideW1=", s.lSideW1},
                                                   {"lSideW2=", s.lSideW2},
                                                   {"rSideW1=", s.rSideW1},
                                                   {"rSideW2=", s.rSideW2},
                                                   {"DLN=", s.DLN},
                                                   {"DLN2=", s.DLN2},
                                                   {"rd4=", 0},
                                                   {"zdX=", 0},
                                                   {"zdY=", 0},
                                                   {"hsX=", 0},
                                                   {"hsY=", 0},
                                                   {"segL=", s.segL},
                                                   {"rd7=", s.rd7}};
    for (const auto& [key, value] : keys)
        SetLineValue(l1, QString::fromLatin1(key), value);
    TLine l2 = CreateCircleLine(p, 0.8 * r);
    l2.lsDeleted = true;
    l2.tag1 = 2;
    l2.tagD = 1;
    l2.LineColor = 255;
    // The route the object belongs to, so that two routes starting at the
    // same point keep settings of their own.
    Parse(l2.lineStr, kRouteNameKey, RouteName(route));
    TLine l3 = GetLineFromTwoPoint(p, p + TUserDefPoint{30, 0});
    l3.tagD = 10;
    l3.LineColor = 0xFF0000;
    l3.lsDeleted = true;
    TLine l4 = GetLineFromTwoPoint(p, p + TUserDefPoint{r, 0});
    l4.lsDeleted = true;

    TOLines out{TLine(), l1, l2, l3, l4};
    auto append = [&](const TOLines& lines) {
        for (qsizetype i = 1; i < lines.size(); ++i)
            out.append(lines[i]);
    };
    append(SaveStringGridToOlines(templ, TStringGridData(s.ChainageBreakGrid), 3));
    append(SaveStringGridToOlines(templ, TStringGridData(s.OffsetGrid), 4));
    for (int i = 0; i < s.PointData.size(); ++i) {
        TLine l = templ;
        l.lineStr = s.PointData[i];
        l.tagD = 5;
        l.tag1 = i == 0 ? s.PointFormat : 0;
        out.append(l);
    }
    TLine l8 = templ;
    l8.tagD = 8;
    SetLineAngleBracketText(l8, s.Angle8);
    for (int d = 1; d <= 9; ++d)
        SetLineValue(l8, QStringLiteral("D%1=").arg(d), s.D8.value(d));
    out.append(l8);
    TLine l9 = templ;
    l9.tagD = 9;
    SetLineAngleBracketText(l9, s.Angle9);
    for (int d = 1; d <= 17; ++d)
        if (d != 3 && (d < 13 || d > 16))
            SetLineValue(l9, QStringLiteral("D%1=").arg(d), s.D9.value(d));
    out.append(l9);
    append(SaveRichEditTextToOlines(l9, s.CarriedText, kCarriedTextNo));
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i].LineGroupUseType = kDataPackageKind;
    return out;
}
