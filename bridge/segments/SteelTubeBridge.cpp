#include "SteelTubeBridge.h"

#include "tubes/TubeSkewCuts.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "kernel/LineRelations.h"
#include "kernel/LineTests.h"
#include "kernel/TextObjects.h"
#include "lines/LineIntersections.h"
#include "lines/OlinesOrdering.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pick/PickOlines.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

[[noreturn]] void Refuse(const QString& message) { throw TarvolaError(message); }

int GuideCount(const TOLines& guide) { return int(guide.size()) - 1; }

// The straight line of the page nearest to p whose foot lies on it.
std::optional<TLine> Captured(const TUserDefPoint& p)
{
    const TOLines o = GetMylinesNearestStraightLine(p);
    if (o.size() < 2)
        return std::nullopt;
    TLine l = o[1];
    l.ControlValue = 0;
    return l;
}

TLine Need(const std::optional<TLine>& l, const QString& message)
{
    if (!l)
        Refuse(message);
    return *l;
}

TOLines Tube(const TLine& e1, const TLine& e2) { return TOLines{TLine(), e1, e2}; }

TUserDefPoint Key(const TLine& l, const char* x, const char* y)
{
    return {GetLineValue(l, QString::fromLatin1(x)), GetLineValue(l, QString::fromLatin1(y))};
}

TOLines Cut(const TOLines& tube, const TLine& section, int style)
{
    const TOLines e = GetTubeCutEllipseOlines(tube, section, style);
    if (e.size() < 2)
        Refuse(QStringLiteral("截面线与钢管平行，无法创建截面，操作失败！"));
    return e;
}

TOLines Joined(TOLines a, const TOLines& b)
{
    for (qsizetype i = 1; i < b.size(); ++i)
        a.append(b[i]);
    return a;
}

TLine UpwardLine(TLine l)
{
    if (l.Points[1].Y < l.Points[0].Y)
        std::swap(l.Points[0], l.Points[1]);
    return l;
}

std::optional<TLine> SurfaceLine(const TOLines& tubeA, const TOLines& tubeB, const TLine& section, double W,
                                 double topW, double bootomW, double u, double h, double side)
{
    const TLine plane = GetParallelLine(section, -u);
    const TOLines eu = GetTubeSkewCutEllipseOlines(tubeA, plane);
    const TOLines ed = MoveEllipseAcrossLine(GetTubeSkewCutEllipseOlines(tubeB, plane), section, W);
    if (eu.size() < 2 || ed.size() < 2)
        return std::nullopt;
    const std::optional<TLine> axis = GetEllipsesInnerLine(eu, ed, bootomW, topW);
    if (!axis)
        return std::nullopt;
    std::optional<TLine> line = GetLineBetweenEllipsesTopBottom(GetParallelLine(*axis, side * h), eu, ed);
    if (!line)
        return std::nullopt;
    TLine up = UpwardLine(*line);
    const TUserDefPoint s = GetLineStartPoint(up), e = GetLineEndPoint(up);
    const TUserDefPoint a0 = GetLineStartPoint(*axis), a1 = GetLineEndPoint(*axis);
    const TUserDefPoint low = a0.Y <= a1.Y ? a0 : a1;
    const double len = GetDistanceOfTwoPoint(s, e);
    up.tagD = len > 0 ? ((low.X - s.X) * (e.X - s.X) + (low.Y - s.Y) * (e.Y - s.Y)) / len : 0;
    return up;
}

} // namespace

TOLines GetTubeCutEllipseOlines(const TOLines& tube, const TLine& section, int style)
{
    return style == kTubeCutSkew ? GetTubeSkewCutEllipseOlines(tube, section) : GetTubeSkewCutOlines(tube, section);
}

TTwoTubeCapture CaptureTwoTubesAndSection(const TOLines& guide, const QString& pageMessage)
{
    if (GuideCount(guide) != 4)
        Refuse(pageMessage);
    const QString missing = QStringLiteral("起点没有捕作到直线段，操作失败！");
    const TLine e1 = Need(Captured(GetLineStartPoint(guide[1])), missing);
    const TLine e2 = Need(Captured(GetLineEndPoint(guide[1])), missing);
    if (!IsParallelStraightLines(e1, e2))
        Refuse(QStringLiteral("捕作到的前两条线段不平行，操作失败！"));
    const TLine e3 = Need(Captured(GetLineStartPoint(guide[3])), missing);
    const TLine e4 = Need(Captured(GetLineEndPoint(guide[3])), missing);
    // Edges that are not parallel give no tube radius.
    if (!IsParallelStraightLines(e3, e4))
        Refuse(QStringLiteral("捕作到的第3、4条线段不平行，操作失败！"));
    const TLine s = Need(Captured(GetLineEndPoint(guide[4])), QStringLiteral("起点没有捕作到斜交线段，操作失败！"));
    // A section line along a chord cuts nothing.
    if (IsParallelStraightLines(s, e2))
        Refuse(QStringLiteral("最后一条直线段与第1、2条线段平行，操作失败！"));
    if (IsParallelStraightLines(s, e4))
        Refuse(QStringLiteral("最后一条直线段与第3、4条线段平行，操作失败！"));
    TTwoTubeCapture c{Tube(e1, e2), Tube(e3, e4), s};
    OrientOlinesLinesLeftToRight(c.tubeA);
    OrientOlinesLinesLeftToRight(c.tubeB);
    // "Above" is the left side of the lower chord's first edge run left to right.
    if (!IsLineStandOnLine(c.tubeA[1], c.tubeB[1]) || !IsLineStandOnLine(c.tubeA[2], c.tubeB[1]))
        Refuse(QStringLiteral("第1、2条线段必须在第三条线段之上，操作失败！"));
    return c;
}

TOLines CreateSingleTubeSectionOlines(const TOLines& guide, int style)
{
    if (GuideCount(guide) != 2)
        Refuse(QStringLiteral("绘制单钢管横截面只能够绘制两条线段的指引线，操作失败！"));
    const QString missing = QStringLiteral("起点没有捕作到直线段，操作失败！");
    const TLine e1 = Need(Captured(GetLineStartPoint(guide[1])), missing);
    const TLine e2 = Need(Captured(GetLineEndPoint(guide[1])), missing);
    if (!IsParallelStraightLines(e1, e2))
        Refuse(QStringLiteral("捕作到的两条线段不平行，操作失败！"));
    const TLine s = Need(Captured(GetLineEndPoint(guide[2])), QStringLiteral("起点没有捕作到第三条线段，操作失败！"));
    if (IsParallelStraightLines(s, e2))
        Refuse(QStringLiteral("捕作到的第三条线段与钢管平行，操作失败！"));
    return Cut(Tube(e1, e2), s, style);
}

TOLines CreateDoubleTubeSectionOlines(const TOLines& guide, int style)
{
    const TTwoTubeCapture c =
        CaptureTwoTubesAndSection(guide, QStringLiteral("绘制双钢管横截面需要绘制4线段的指引线，操作失败！"));
    TOLines a = Cut(c.tubeA, c.section, style), b = Cut(c.tubeB, c.section, style);
    SetOlinesTag1(1, a);
    SetLineValue(a[1], QStringLiteral("ellipseNumber="), 2);
    SetOlinesTag1(2, b);
    const TUserDefPoint ca = Key(a[1], "cenPtX=", "cenPtY="), cb = Key(b[1], "cenPtX=", "cenPtY=");
    const double d = GetDistanceOfTwoPoint(ca, cb);
    b = MoveOlinesByOffset(b, ca.X - cb.X, ca.Y - d - cb.Y);
    SetLineValue(b[1], QStringLiteral("cenPtX="), ca.X);
    SetLineValue(b[1], QStringLiteral("cenPtY="), ca.Y - d);
    return Joined(a, b);
}

TOLines CreateTripleTubeSectionOlines(const TOLines& guide, const TTripleTubeInput& in)
{
    const TTwoTubeCapture c =
        CaptureTwoTubesAndSection(guide, QStringLiteral("绘制三钢管横截面需要绘制4线段的指引线，操作失败！"));
    const TOLines a = Cut(c.tubeA, c.section, kTubeCutSkew), b = Cut(c.tubeB, c.section, kTubeCutSkew);
    const TOLines bPlus = MoveEllipseAcrossLine(b, c.section, in.W);
    const TOLines bMinus = MoveEllipseAcrossLine(b, c.section, -in.W);
    TOLines o = Joined(Joined(a, bPlus), bMinus);
    if (in.webTubes) {
        TOLines web =
            GetTubeJointOutlineOlines(a, bMinus, bPlus, in.horizontalD / 2, in.diagonalD / 2, in.bootomW, in.topW);
        if (web.size() < 2)
            Refuse(QStringLiteral("腹钢管与弦管不相交，无法创建腹钢管，操作失败！"));
        SetOlinesLineColor(255, web);
        o = Joined(o, web);
    }
    if (in.style == kTubeCutVertical) {
        const TUserDefPoint top = Key(a[1], "topPtX=", "topPtY="), bottom = Key(a[1], "bottomPtX=", "bottomPtY=");
        o = RotateOlines(top, o, 3 * kPi / 2 - GetAngleOfTwoPoint(top, bottom));
    }
    return o;
}

double GetSkewFaceAngle(const TOLines& tubeA, const TOLines& tubeB, double W, double bootomW, double topW,
                        const TLine& section)
{
    const TOLines a = GetTubeSkewCutEllipseOlines(tubeA, section), b = GetTubeSkewCutEllipseOlines(tubeB, section);
    const QString fails = QStringLiteral("腹杆与弦管不相交，无法展开，操作失败！");
    if (a.size() < 2 || b.size() < 2)
        Refuse(fails);
    const TLine k = GetLineFromTwoPoint(Key(b[1], "topPtX=", "topPtY="), Key(b[1], "bottomPtX=", "bottomPtY="));
    const std::optional<TLine> axis = GetEllipsesInnerLine(a, MoveEllipseAcrossLine(b, section, W), bootomW, topW);
    if (!axis)
        Refuse(fails);
    const TPointsSet x = GetExtendedLinesIntersection(k, *axis);
    if (x.size() < 2)
        Refuse(fails);
    const double aa = GetDistanceOfTwoPoint(x[1], GetLineMiddlePoint(k));
    double delta = GetMinAngleOfTwoLines(tubeB[1], section);
    if (delta > kPi / 2)
        delta = kPi - delta;
    const double delta1 = kPi / 2 - delta;
    const double e = W / 2, m = aa + 600;
    const double f = std::sqrt(e * e + aa * aa), p = m / std::cos(delta1);
    const double s = std::sqrt(e * e + m * m + std::pow(aa - m * std::tan(delta1), 2));
    return GetTriangleAngleBySides(f, p, s);
}

std::optional<TLine> GetWebTubeSurfaceLineLower(const TOLines& tubeA, const TOLines& tubeB, const TLine& section,
                                                double W, double topW, double bootomW, double u, double h)
{
    return SurfaceLine(tubeA, tubeB, section, W, topW, bootomW, u, h, -1);
}

std::optional<TLine> GetWebTubeSurfaceLineUpper(const TOLines& tubeA, const TOLines& tubeB, const TLine& section,
                                                double W, double topW, double bootomW, double u, double h)
{
    return SurfaceLine(tubeA, tubeB, section, W, topW, bootomW, u, h, 1);
}

TOLines GetWebSteelTubeZhanKaiOlinesOfThreeSecOlines(const TOLines& guide, const TTripleTubeInput& in, int n)
{
    const TTwoTubeCapture c =
        CaptureTwoTubesAndSection(guide, QStringLiteral("绘制三钢管横截面需要绘制4线段的指引线，操作失败！"));
    const double D = in.diagonalD;
    if (!(D > 0) || !std::isfinite(D))
        Refuse(QStringLiteral("斜腹杆直径必须大于0，操作失败！"));
    if (n < 4 || n > 32)
        Refuse(QStringLiteral("腹杆展开段数必须在4到32之间，操作失败！"));
    const TLine s = GetParallelLine(c.section, D / 2);
    const double beta = GetSkewFaceAngle(c.tubeA, c.tubeB, in.W, in.bootomW, in.topW, s);
    const double tanBeta = std::tan(beta);
    if (!std::isfinite(beta) || std::fabs(tanBeta) < 1e-9)
        Refuse(QStringLiteral("腹杆与弦管斜交面角度为0，无法展开，操作失败！"));
    // The web circle from (0, 0) to (D, 0), its lower half first.
    const double r = D / 2, step = kPi * D / n;
    TOLines generators{TLine()};
    TUserDefPoint origin;
    for (int i = 0; i <= n; ++i) {
        const double arc = i * step, phi = kPi + arc / r;
        const double qx = r + r * std::cos(phi), qy = i == n ? 0 : r * std::sin(phi);
        const double u = qx, h = std::fabs(qy);
        const std::optional<TLine> surface =
            qy <= 0 ? GetWebTubeSurfaceLineLower(c.tubeA, c.tubeB, s, in.W, in.topW, in.bootomW, u, h)
                    : GetWebTubeSurfaceLineUpper(c.tubeA, c.tubeB, s, in.W, in.topW, in.bootomW, u, h);
        if (!surface)
            Refuse(QStringLiteral("腹杆与弦管不相交，无法展开，操作失败！"));
        if (i == 0)
            origin = GetLineStartPoint(*surface);
        const double L = GetLineLength(*surface);
        const TUserDefPoint foot{origin.X + arc, origin.Y + u / tanBeta - surface->tagD};
        TLine g = GetLineFromTwoPoint(foot, {foot.X, foot.Y + L});
        g.tag2 = 1;
        SetLineValue(g, QStringLiteral("ver="), 1);
        generators.append(g);
    }
    TOLines o = generators;
    for (qsizetype i = 1; i + 1 < generators.size(); ++i)
        o.append(GetLineFromTwoPoint(GetLineStartPoint(generators[i]), GetLineStartPoint(generators[i + 1])));
    for (qsizetype i = 1; i + 1 < generators.size(); ++i)
        o.append(GetLineFromTwoPoint(GetLineEndPoint(generators[i]), GetLineEndPoint(generators[i + 1])));
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kTubeUnrollKind;
    return o;
}

TOLines CreateWebDevelopmentProcessingOlines(const TOLines& development, const TLine& horizontal, int precision)
{
    TOLines o = GetTubeDevelopmentOlines(development, horizontal, 1);
    const int decimals = std::clamp(precision, 0, 8);
    QList<TLine> generators;
    for (qsizetype i = 1; i < development.size(); ++i)
        if (GetLineValue(development[i], QStringLiteral("ver=")) == 1)
            generators.append(development[i]);
    const double spacing = std::fabs(generators[1].Points[0].X - generators[0].Points[0].X);
    const double h = spacing > 0 ? spacing / 4 : 10;
    // The pieces come in pairs, below and above the line, before the joining lines.
    const qsizetype count = o.size();
    for (qsizetype i = 1; i < count; ++i) {
        if (o[i].tag1 != 100 || o[i].LineGroupUseType == kTextKind)
            continue;
        const TLine piece = UpwardLine(o[i]);
        const TOLines text = CreateTextOlinesAtLineMiddle(piece, FormatFixed(GetLineLength(piece), decimals), h);
        for (qsizetype k = 1; k < text.size(); ++k)
            o.append(text[k]);
    }
    return o;
}

TWebProcessing PrepareWebDevelopmentProcessing(const TOLines& guide, int precision)
{
    if (GuideCount(guide) != 1)
        Refuse(QStringLiteral("要此命令只能够绘制单指引线，操作失败！"));
    const TOLines picked = GetMylinesNearestStraightLine(GetLineStartPoint(guide[1]));
    if (picked.size() < 2)
        Refuse(QStringLiteral("起点没有捕作到直线段，操作失败！"));
    TWebProcessing w;
    w.horizontal = picked[1];
    if (std::fabs(w.horizontal.Points[1].Y - w.horizontal.Points[0].Y) > 1e-6)
        Refuse(QStringLiteral("捕捉的第一条线段不是水平线，操作失败！"));
    w.development = GetActivePageNearestOlinesOfUseType(GetLineEndPoint(guide[1]), kTubeUnrollKind);
    if (w.development.size() < 2)
        Refuse(QStringLiteral("起点没有捕作到初始的展开图，操作失败！"));
    w.drawing = CreateWebDevelopmentProcessingOlines(w.development, w.horizontal, precision);
    return w;
}
