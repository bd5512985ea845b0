#pragma once
// The value records that every part of the system exchanges: points,
// rectangles, the drawn-entity record TLine and the arrays built on them.
#include "records/LineBlocks.h"

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>

using TLineString = QString;
using TColor = int32_t;

struct TUserDefPoint
{
    double X = 0;
    double Y = 0;

    TUserDefPoint() = default;
    TUserDefPoint(double ax, double ay) : X(ax), Y(ay) {}
    TUserDefPoint(const QPoint& p) : X(p.x()), Y(p.y()) {}
    TUserDefPoint(const QPointF& p) : X(p.x()), Y(p.y()) {}

    // Coordinates stay 64-bit: Gauss coordinates of 3e6 lose decimetres in 32 bits.
    static TUserDefPoint Create(double ax, double ay) { return {ax, ay}; }
    static TUserDefPoint Create(const QPoint& p) { return {double(p.x()), double(p.y())}; }
    static TUserDefPoint Zreo() { return {}; }

    TUserDefPoint operator+(const TUserDefPoint& b) const { return {X + b.X, Y + b.Y}; }
    TUserDefPoint operator-(const TUserDefPoint& b) const { return {X - b.X, Y - b.Y}; }
    TUserDefPoint operator-() const { return {-X, -Y}; }
    TUserDefPoint operator*(const TUserDefPoint& b) const { return {X * b.X, Y * b.Y}; }
    TUserDefPoint operator*(double f) const { return {X * f, Y * f}; }
    friend TUserDefPoint operator*(double f, const TUserDefPoint& p) { return {p.X * f, p.Y * f}; }
    // Division by exactly 0 leaves the point unchanged.
    TUserDefPoint operator/(double f) const { return f == 0 ? *this : TUserDefPoint{X / f, Y / f}; }
    bool operator==(const TUserDefPoint& b) const { return EqualsTo(b, 1e-6); }
    bool operator!=(const TUserDefPoint& b) const { return !(*this == b); }

    bool EqualsTo(const TUserDefPoint& pt, double epsilon) const;
    void Offset(double dx, double dy)
    {
        X += dx;
        Y += dy;
    }
    void Offset(const TUserDefPoint& pt)
    {
        X += pt.X;
        Y += pt.Y;
    }
    double LineL(const TUserDefPoint& pt) const;
    double CartesianAngle(const TUserDefPoint& pt) const;
    QPointF toQPointF() const { return {X, Y}; }
};

struct TUserDefPoint3D
{
    double X = 0;
    double Y = 0;
    double Z = 0;

    TUserDefPoint3D() = default;
    TUserDefPoint3D(double ax, double ay, double az = 0) : X(ax), Y(ay), Z(az) {}
    // A plane point becomes a space point with Z = 0.
    TUserDefPoint3D(const TUserDefPoint& p) : X(p.X), Y(p.Y), Z(0) {}

    void SetCoordinate(double ax, double ay, double az)
    {
        X = ax;
        Y = ay;
        Z = az;
    }
    void Offset(double dx, double dy, double dz)
    {
        X += dx;
        Y += dy;
        Z += dz;
    }
    void Offset(const TUserDefPoint3D& p)
    {
        X += p.X;
        Y += p.Y;
        Z += p.Z;
    }
    TUserDefPoint GetPoint2D() const { return {X, Y}; }
};

using TPointsSet = QList<TUserDefPoint>;
using TPointsSet3D = QList<TUserDefPoint3D>;

// Axis-parallel rectangle with Y up.
struct TUserDefRect
{
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;

    TUserDefRect() = default;
    TUserDefRect(double l, double b, double r, double t) : Left(l), Bottom(b), Right(r), Top(t) {}
    TUserDefRect(const QRect& r);
    TUserDefRect(const QRectF& r);

    static TUserDefRect Create(const TUserDefPoint& origin) { return {origin.X, origin.Y, origin.X, origin.Y}; }
    static TUserDefRect Create(const TUserDefPoint& origin, double width, double height)
    {
        return {origin.X, origin.Y, origin.X + width, origin.Y + height};
    }
    static TUserDefRect Create(double l, double b, double r, double t) { return {l, b, r, t}; }
    static TUserDefRect Create(const TUserDefPoint& p1, const TUserDefPoint& p2, bool normalize);
    static TUserDefRect Create(const TUserDefRect& r, bool normalize);
    static TUserDefRect Empty() { return {}; }

    TUserDefPoint BottomLeft() const { return {Left, Bottom}; }
    TUserDefPoint TopRight() const { return {Right, Top}; }
    void SetBottomLeft(const TUserDefPoint& p)
    {
        Left = p.X;
        Bottom = p.Y;
    }
    void SetTopRight(const TUserDefPoint& p)
    {
        Right = p.X;
        Top = p.Y;
    }
    double Width() const { return Right - Left; }
    double Height() const { return Top - Bottom; }

    bool operator==(const TUserDefRect& o) const
    {
        return Left == o.Left && Bottom == o.Bottom && Right == o.Right && Top == o.Top;
    }
    bool operator!=(const TUserDefRect& o) const { return !(*this == o); }
    TUserDefRect operator+(const TUserDefRect& o) const { return Union(*this, o, false); }
    TUserDefRect operator*(const TUserDefRect& o) const { return Intersect(*this, o); }

    bool EqualsTo(const TUserDefRect& r, double epsilon) const;
    void NormalizeRect();
    bool IsEmpty() const { return !(Right > Left && Top > Bottom); }
    bool contains(const TUserDefPoint& pt) const;
    bool contains(const TUserDefRect& r) const;
    bool IntersectsWith(const TUserDefRect& r) const;
    static TUserDefRect Intersect(const TUserDefRect& r1, const TUserDefRect& r2);
    void Intersect(const TUserDefRect& r) { *this = Intersect(*this, r); }
    static TUserDefRect Union(const TUserDefRect& r1, const TUserDefRect& r2, bool aCheck);
    void Union(const TUserDefRect& r, bool aCheck) { *this = Union(*this, r, aCheck); }
    static TUserDefRect Union(const TPointsSet& points);
    void Offset(double dx, double dy);
    void Offset(const TUserDefPoint& p) { Offset(p.X, p.Y); }
    void SetLocation(double x, double y);
    void SetLocation(const TUserDefPoint& p) { SetLocation(p.X, p.Y); }
    void Inflate(double dx, double dy);
    void Inflate(double dl, double dt, double dr, double db);
    TUserDefPoint CenterPoint() const { return {(Left + Right) / 2, (Bottom + Top) / 2}; }
};

enum TLineStyle : uint8_t
{
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psDashDotDotations,
    psClear,
    psInsideFrame,
    psXing,
    psPlus,
    psS,
    psCircle,
    psCircle1,
};

enum TLineType
{
    ltStraight,
    ltCircle,
    ltArc,
};

// One drawn entity: a straight segment, a full circle or a circular arc, with
// its attributes. The field order is the order of every stored layout.
struct TLine
{
    TLineString pageName;
    TColor LineColor = 0;
    TLineStyle LineStyle = psSolid;
    int32_t LineWidth = 0;
    int32_t ControlValue = 0;
    TUserDefPoint3D Points[2];
    TUserDefPoint po;
    double r = 0;
    int32_t LineGroupXh = 0;
    int32_t LineGroupUseType = 0;
    int32_t LineGroupTag = 0;
    int32_t tag1 = 0;
    int32_t tag2 = 0;
    double tagD = 0;
    TLineString lineStr;
    bool lsSelected = false;
    bool lsDeleted = false;
    bool lsCopied = false;

    TLineType GetLineType() const;
    bool IsArc() const { return GetLineType() != ltStraight; }
    bool IsCircle() const { return GetLineType() == ltCircle; }
    TUserDefPoint ExtractPoint(int index) const { return Points[index].GetPoint2D(); }
    void ExtractEndPoint(TUserDefPoint& pt1, TUserDefPoint& pt2) const
    {
        pt1 = ExtractPoint(0);
        pt2 = ExtractPoint(1);
    }
    void SetPoint(int index, const TUserDefPoint& pt)
    {
        Points[index].X = pt.X;
        Points[index].Y = pt.Y;
    }
};

// A line moves as its bytes (its texts are shared strings, the rest plain
// numbers): lists of lines grow and shift by moving memory, not line by line.
Q_DECLARE_TYPEINFO(TLine, Q_RELOCATABLE_TYPE);

// Object lines: element 0 is an empty placeholder, the object's lines are 1..High.
using TOLines = QList<TLine>;
// A page: element 0 an empty placeholder object, the objects 1..High.
using TOLinesSet = QList<TOLines>;
// The pages of a project.
using TOlinesSetSet = QList<TOLinesSet>;

extern template class TBlockList<TLine>;

struct TLines
{
    int32_t LineGroupNumber = 0;
    int32_t LineNumber = 0;
    TBlockList<TLine> Lines;
};

// Highest valid index of a dynamic array (-1 when empty), as the arrays'
// element-0 convention counts it.
template <typename A>
inline qsizetype High(const A& a)
{
    return a.size() - 1;
}

// Tolerance tests of the records.
bool IsEqual(double val1, double val2, double epsilon);
inline bool IsEqual(double val1, double val2) { return IsEqual(val1, val2, 1e-6); }
bool IsEqualZero(double value, double epsilon);
