#include "earthwork/EarthworkSectionBuild.h"

#include "earthwork/RoadbedEarthwork.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

void ExtendEnds(TOLines& o, double d)
{
    if (o.size() < 2)
        return;
    o[1] = ExtendLineAtStart(o[1], d);
    o.last() = ExtendLineAtEnd(o.last(), d);
}

// The type of a segment by the value it was not given (1 distance, 2 height,
// 3 slope; the last test that holds wins), else the type before it.
int SegmentType(const TLine& l, int before)
{
    int t = before;
    if (V(l, "PingJu=") == 0)
        t = 1;
    if (V(l, "GaoCha=") == 0)
        t = 2;
    if (V(l, "PoDu=") == 0)
        t = 3;
    return t;
}

void WriteSide(TLine& to, const TOLines& side, int& type)
{
    for (qsizetype i = 1; i < side.size(); ++i) {
        const QString n = QString::number(i);
        type = SegmentType(side[i], type);
        SetLineValue(to, QStringLiteral("a") + n + u'=', V(side[i], "a!="));
        SetLineValue(to, QStringLiteral("b") + n + u'=', V(side[i], "b!="));
        SetLineValue(to, QStringLiteral("p") + n + u'=', V(side[i], "p!="));
        SetLineValue(to, QStringLiteral("ty") + n + u'=', type);
    }
}

void Hide(TOLines& o, const char* key)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].tag1 = 999;
        SetLineValue(o[i], QString::fromLatin1(key), 1);
        SetLineValue(o[i], QStringLiteral("DesignLine="), 0);
    }
}

} // namespace

TOLines CutDesignLineByGroundLine(const TOLines& design, TOLines& ground)
{
    if (ground.size() < 2)
        return {};
    const TUserDefPoint base = GetOlinesBasePoint(design);
    TOLines lines = GetDesignLineOlines(design);
    if (lines.size() < 2)
        lines = design;
    TOLines chain;
    GetArrangedConnectedOlines(lines, chain);
    if (chain.size() < 2)
        return {};
    if (GetLineStartPoint(chain[1]).X > GetLineEndPoint(chain.last()).X)
        chain = GetReversedOlines(chain);
    TOLines g = ground;
    ExtendEnds(g, 40);
    ExtendEnds(chain, 40);
    TPointsSet points, sorted;
    GetTwoOlinesIntersectionPoints(chain, g, points);
    if (points.size() < 3)
        return {};
    GetArrangedNoSamePointsSet(points, sorted);
    if (sorted.size() < 3)
        return {};
    const TUserDefPoint p1 = sorted[1], p2 = sorted.last();
    TOLines cut = GetOlinesPartBetweenTwoPoints(chain, p1, p2);
    TOLines part = GetOlinesPartBetweenTwoPoints(g, p1, p2);
    if (cut.size() < 2 || part.size() < 2)
        return {};
    ExtendEnds(part, 3);
    ground = part;
    SetLineValue(cut[1], QStringLiteral("basePt1x="), base.X);
    SetLineValue(cut[1], QStringLiteral("basePt1y="), base.Y);
    return cut;
}

void SetDesignLineDataOfSection(const TOLines& design, TOLines& cut, TOLines& left, TOLines& right)
{
    SplitDesignLineLeftRight(design, left, right);
    if (cut.size() < 4)
        return;
    int type = 1;
    WriteSide(cut[1], left, type);
    SetLineValue(cut[1], QStringLiteral("LeftLineCount="), double(std::max<qsizetype>(0, left.size() - 1)));
    SetLineValue(cut[1], QStringLiteral("RightLineCount="), double(std::max<qsizetype>(0, right.size() - 1)));
    WriteSide(cut[2], right, type);
    SetLineValue(cut[2], QStringLiteral("RightLineCount="), double(std::max<qsizetype>(0, right.size() - 1)));
    if (design.size() > 2)
        for (const char* key : {"TianFangTu=", "TianFangShi=", "SongTu=", "PuTongTu=", "YingTu=", "RuanShi=",
                                "JianShi=", "CiJianShi=", "lich=", "mi=", "GaoCheng=", "StageCount="})
            SetLineValue(cut[3], QString::fromLatin1(key), V(design[2], key));
    const bool hasLeft = left.size() > 1;
    const TUserDefPoint centre = hasLeft ? GetLineStartPoint(left[1]) : TUserDefPoint();
    for (qsizetype i = 1; i < cut.size(); ++i) {
        SetLineValue(cut[i], QStringLiteral("DesignLine="), 1);
        if (hasLeft && IsSamePoint(GetLineStartPoint(cut[i]), centre))
            SetLineValue(cut[i], QStringLiteral("BasePtFlag="), 1);
    }
    SplitDesignLineLeftRight(cut, left, right);
}

TOLines CreateSectionEarthworkOlines(const TOLines& groundLine, const TOLines& designSection)
{
    if (designSection.size() < 2 || groundLine.size() < 2)
        return {};
    TOLines resurveyed = groundLine;
    for (qsizetype i = 1; i < resurveyed.size(); ++i) {
        SetLineValue(resurveyed[i], QStringLiteral("NewEarthLine="), 1);
        SetLineValue(resurveyed[i], QStringLiteral("earthLine="), 0);
    }
    TOLines cut = CutDesignLineByGroundLine(designSection, resurveyed);
    if (cut.size() < 2)
        return {};
    TOLines ground = resurveyed;
    for (qsizetype i = 1; i < ground.size(); ++i) {
        SetLineValue(ground[i], QStringLiteral("NewEarthLine="), 0);
        SetLineValue(ground[i], QStringLiteral("earthLine="), 1);
        ground[i].tag1 = 0;
    }
    for (qsizetype i = 1; i < resurveyed.size(); ++i) {
        resurveyed[i].tag1 = 999;
        resurveyed[i].LineColor = 0;
    }
    TOLines leftRows, rightRows;
    SetDesignLineDataOfSection(designSection, cut, leftRows, rightRows);
    Hide(leftRows, "DesignDataLeft=");
    Hide(rightRows, "DesignDataRight=");

    if (CalculateLuJiTushiFang(cut, ground) && cut.size() > 3) {
        const double fill = RoundToDigits(V(ground[1], "TianFang="), 3),
                     dig = RoundToDigits(V(ground[1], "WaFang="), 3);
        SetLineValue(cut[3], QStringLiteral("dmTianFang="), fill);
        SetLineValue(cut[3], QStringLiteral("dmWaFang="), dig);
        SetLineValue(cut[3], QStringLiteral("NEarthTianFang="), fill);
        SetLineValue(cut[3], QStringLiteral("NEarthWaFang="), dig);
    }

    TOLines o = cut;
    for (const TOLines* part : {&resurveyed, &ground})
        for (qsizetype i = 1; i < part->size(); ++i)
            o.append((*part)[i]);
    TLine axis = GetVerticalLineOfPoint(GetOlinesBasePoint(cut), 10);
    SetLineValue(axis, QStringLiteral("VerAxisLine="), 1);
    o.append(axis);
    for (const char* key : {"StageCount=", "State=", "Title=", "showPoDu=", "MidJiLiang="})
        SetLineValue(o[1], QString::fromLatin1(key), std::string_view(key) == "State=" ? 1 : 0);
    SetOlinesUseTypeExceptTextAndArrow(kRoadbedEarthworkKind, o);
    for (const TOLines* rows : {&leftRows, &rightRows})
        for (qsizetype i = 1; i < rows->size(); ++i)
            o.append((*rows)[i]);
    return o;
}
