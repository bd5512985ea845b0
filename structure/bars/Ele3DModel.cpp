#include "bars/Ele3DModel.h"

#include "kernel/LineBasics.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"
#include "tables/StringGridData.h"

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
int IntKey(const TLine& l, const char* k) { return int(std::trunc(Key(l, k))); }

TUserDefPoint EndOfFirst(const TOLines& o) { return o[1].ExtractPoint(1); }

// Placement of a reference-plane indicator; false when it places nothing.
struct TPlaneMap
{
    int coord = -1;
    TUserDefPoint o;
    double X = 0, Y = 0, Z = 0;

    TUserDefPoint3D Map(double x, double y, double z) const
    {
        switch (coord) {
        case 0: return {X + x - o.X, Y + y - o.Y, Z + z};
        case 1: return {X, Y + y - o.Y, Z + x - o.X};
        default: return {X + x - o.X, Y, Z + (y - o.Y)};
        }
    }
};

bool PlaneMapOf(const TLine& first, TPlaneMap& m)
{
    const int c = IntKey(first, "coord=");
    if (Key(first, "DW=") != 0 || c < 0 || c > 2)
        return false;
    m.coord = c;
    m.o = first.ExtractPoint(1);
    m.X = Key(first, "X=");
    m.Y = Key(first, "Y=");
    m.Z = Key(first, "Z=");
    return true;
}

void SetEle3D(TLine& l, const TUserDefPoint3D& a, const TUserDefPoint3D& b)
{
    l.SetPoint(0, {a.X, a.Y});
    l.SetPoint(1, {b.X, b.Y});
    SetLineValue(l, QStringLiteral("Z1="), a.Z);
    SetLineValue(l, QStringLiteral("Z2="), b.Z);
}

void Move3D(TOLines& o, double dx, double dy, double dz)
{
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        TUserDefPoint3D a = EleStart3D(l), b = EleEnd3D(l);
        SetEle3D(l, {a.X + dx, a.Y + dy, a.Z + dz}, {b.X + dx, b.Y + dy, b.Z + dz});
    }
}

qsizetype IndexOfPoint(const TPointsSet3D& pts, const TUserDefPoint3D& p)
{
    for (qsizetype k = 1; k < pts.size(); ++k)
        if (IsSamePoint3D(pts[k], p))
            return k;
    return 0;
}

void AddEndPoints(const TOLines& o, TPointsSet3D& pts)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        for (const TUserDefPoint3D& p : {EleStart3D(o[i]), EleEnd3D(o[i])})
            if (IndexOfPoint(pts, p) == 0)
                pts.append(p);
}

bool EndsOn(const TOLines& link, const TOLines& ele)
{
    return link.size() > 1 && ele.size() > 1 && IsPointOnOlines(EndOfFirst(link), ele);
}

QString LocatingNumber(const TOLines& o) { return GetLineAngleBracketText(o[1]).trimmed(); }

} // namespace

TDrawingAxes3D DrawingAxesOfPlane(int c)
{
    switch (c) {
    case 0: return {{1, 0, 0}, {0, 1, 0}};
    case 1: return {{0, 0, 1}, {0, 1, 0}};
    case 2: return {{1, 0, 0}, {0, 0, 1}};
    default: return {};
    }
}

TUserDefPoint3D DrawingNormalOfPlane(int c)
{
    const TDrawingAxes3D a = DrawingAxesOfPlane(c);
    return {a.x.Y * a.y.Z - a.x.Z * a.y.Y, a.x.Z * a.y.X - a.x.X * a.y.Z, a.x.X * a.y.Y - a.x.Y * a.y.X};
}

TUserDefPoint3D EleStart3D(const TLine& l) { return {l.Points[0].X, l.Points[0].Y, Key(l, "Z1=")}; }
TUserDefPoint3D EleEnd3D(const TLine& l) { return {l.Points[1].X, l.Points[1].Y, Key(l, "Z2=")}; }

bool GetPoint3DOfEleOlines(const TOLines& faceDirOlines, const TUserDefPoint& Pt, TUserDefPoint3D& result)
{
    TPlaneMap m;
    if (faceDirOlines.size() < 2 || !PlaneMapOf(faceDirOlines[1], m)) {
        result = {Pt.X, Pt.Y, 0};
        return false;
    }
    result = m.Map(Pt.X, Pt.Y, 0);
    return true;
}

TPointsSet3D GetPlacedCopiesOfPoint(const TOLines& faceDirOlines, const TUserDefPoint& Pt)
{
    TPointsSet3D r{TUserDefPoint3D()};
    TUserDefPoint3D p;
    if (!GetPoint3DOfEleOlines(faceDirOlines, Pt, p))
        return r;
    r.append(p);
    // The copies move by the rows one after another.
    TStringGridData grid(4, 1);
    LoadStringGridFromOlines(faceDirOlines, grid, 1);
    for (int row = 1; row < grid.RowCount(); ++row) {
        p.Z += StrToFloat(grid.Cells(1, row).trimmed());
        p.X += StrToFloat(grid.Cells(2, row).trimmed());
        p.Y += StrToFloat(grid.Cells(3, row).trimmed());
        r.append(p);
    }
    return r;
}

TOLines GetEleOlines3DForLocalCoordinate(const TOLines& eleOlines, const TLine& propertyLine)
{
    TPlaneMap m;
    if (!PlaneMapOf(propertyLine, m))
        return {TLine()};
    TOLines o = eleOlines;
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        const TUserDefPoint3D a = EleStart3D(l), b = EleEnd3D(l);
        SetEle3D(l, m.Map(a.X, a.Y, a.Z), m.Map(b.X, b.Y, b.Z));
        SetLineValue(l, QStringLiteral("coord="), m.coord);
    }
    return o;
}

TOLines GetFaceDirectionOlinesOfEleOlines(const TOLines& faceEleOlines, const TOLinesSet& nonNumberLineOlinesSet)
{
    TOLines found{TLine()};
    int count = 0;
    for (qsizetype i = 1; i < nonNumberLineOlinesSet.size(); ++i)
        if (nonNumberLineOlinesSet[i].size() > 1 &&
            IntKey(nonNumberLineOlinesSet[i][1], "GT=") == kRefPlaneIndicatorGT &&
            EndsOn(nonNumberLineOlinesSet[i], faceEleOlines)) {
            found = nonNumberLineOlinesSet[i];
            ++count;
        }
    return count == 1 ? found : TOLines{TLine()};
}

TOLinesSet GetDirectionOlinesSetOfSkewEleOlines(const TOLines& SkeEleOlines, const TOLinesSet& NumberLineOlinesSet)
{
    TOLines byKind[3];
    for (qsizetype i = 1; i < NumberLineOlinesSet.size(); ++i) {
        const TOLines& o = NumberLineOlinesSet[i];
        if (!EndsOn(o, SkeEleOlines))
            continue;
        const int kind = IntKey(o[1], "KWP=");
        if (kind >= 0 && kind <= 2)
            byKind[kind] = o;
    }
    TOLinesSet r{TOLines()};
    for (const TOLines& o : byKind)
        if (o.size() > 1)
            r.append(o);
    return r;
}

TPointsSet3D GetPointsSet3DOfNumberLineOlinesSet(const TOLinesSet& skewDirOlinesSet, const TOLinesSet& eleOlinesSet,
                                                 const TOLinesSet& LineOlinesSet)
{
    TPointsSet3D pts{TUserDefPoint3D()};
    for (qsizetype i = 1; i < skewDirOlinesSet.size(); ++i) {
        const TOLines& ind = skewDirOlinesSet[i];
        if (ind.size() < 2)
            continue;
        const TLine& f = ind[1];
        if (IntKey(f, "ZBOK=") == 1) {
            pts.append({Key(f, "X="), Key(f, "Y="), Key(f, "Z=")});
            continue;
        }
        // The partner: the last other link object with the same number.
        const QString number = LocatingNumber(ind);
        const TOLines* partner = nullptr;
        for (qsizetype k = 1; k < LineOlinesSet.size(); ++k) {
            const TOLines& o = LineOlinesSet[k];
            if (o.size() > 1 && !IsSameOlinesWithProperty(o, ind) && LocatingNumber(o) == number)
                partner = &o;
        }
        if (!partner)
            continue;
        const TUserDefPoint P = EndOfFirst(*partner);
        for (qsizetype e = 1; e < eleOlinesSet.size(); ++e) {
            if (eleOlinesSet[e].size() < 2 || !IsPointOnOlines(P, eleOlinesSet[e]))
                continue;
            TUserDefPoint3D p;
            if (GetPoint3DOfEleOlines(GetFaceDirectionOlinesOfEleOlines(eleOlinesSet[e], LineOlinesSet), P, p)) {
                pts.append(p);
                break;
            }
        }
    }
    return pts;
}

TOLines GetElementOlines3D(const TOLinesSet& eleSet, const TOLinesSet& LineOlinesSet, TPointsSet3D& PtsSet3D)
{
    PtsSet3D = {TUserDefPoint3D()};
    TOLinesSet placed{TOLines()};
    for (qsizetype i = 1; i < LineOlinesSet.size(); ++i) {
        const TOLines& link = LineOlinesSet[i];
        if (link.size() < 2 || IntKey(link[1], "GT=") != kRefPlaneIndicatorGT)
            continue;
        const TOLines* ele = nullptr;
        for (qsizetype e = 1; e < eleSet.size() && !ele; ++e)
            if (EndsOn(link, eleSet[e]))
                ele = &eleSet[e];
        if (!ele)
            continue;
        TOLines current = GetEleOlines3DForLocalCoordinate(*ele, link[1]);
        if (current.size() < 2)
            continue;
        placed.append(current);
        AddEndPoints(current, PtsSet3D);
        // Only the rows stored in the object: none without a table.
        TStringGridData grid(4, 1);
        LoadStringGridFromOlines(link, grid, 1);
        for (int row = 1; row < grid.RowCount(); ++row) {
            const double dz = StrToFloat(grid.Cells(1, row).trimmed());
            const double dx = StrToFloat(grid.Cells(2, row).trimmed());
            const double dy = StrToFloat(grid.Cells(3, row).trimmed());
            Move3D(current, dx, dy, dz);
            placed.append(current);
            AddEndPoints(current, PtsSet3D);
        }
    }
    TOLines r{TLine()};
    for (qsizetype i = 1; i < placed.size(); ++i)
        r.append(placed[i].mid(1));
    for (qsizetype a = 1; a < r.size(); ++a) {
        r[a].LineGroupTag = int(a);
        r[a].tag1 = int(IndexOfPoint(PtsSet3D, EleStart3D(r[a])));
        r[a].tag2 = int(IndexOfPoint(PtsSet3D, EleEnd3D(r[a])));
    }
    return r;
}

TOLinesSet GetSkewEleOlinesSet(const TOLinesSet& eleOlinesSet, const TOLinesSet& LineOlinesSet)
{
    TOLinesSet r{TOLines()};
    for (qsizetype e = 1; e < eleOlinesSet.size(); ++e) {
        bool placedElsewhere = false;
        for (qsizetype i = 1; i < LineOlinesSet.size() && !placedElsewhere; ++i)
            placedElsewhere = LineOlinesSet[i].size() > 1 &&
                              IntKey(LineOlinesSet[i][1], "GT=") != kSkewPlaneIndicatorGT &&
                              EndsOn(LineOlinesSet[i], eleOlinesSet[e]);
        if (!placedElsewhere && eleOlinesSet[e].size() > 1)
            r.append(eleOlinesSet[e]);
    }
    return r;
}
