#include "TypeSections.h"

#include "kernel/ArcShapes.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "objects/GeoPrimitives.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>
#include <utility>

namespace {

// The keys types II and III share, indexed as their parameters (0 unused).
constexpr std::array<const char*, 21> kBoxSectionKeys{"",
                                                      "leftSecH=",
                                                      "rightSecH=",
                                                      "btmWidth=",
                                                      "topPlateH=",
                                                      "btmPlateH=",
                                                      "leftFlangeH=",
                                                      "rightFlangeH=",
                                                      "upGenleiA=",
                                                      "upGenleiB=",
                                                      "downGenleiA=",
                                                      "downGenleiB=",
                                                      "leftGenLeiW1=",
                                                      "leftGenLeiH1=",
                                                      "leftGenLeiW2=",
                                                      "leftGenLeiH2=",
                                                      "rightGenLeiW1=",
                                                      "rightGenLeiH1=",
                                                      "rightGenLeiW2=",
                                                      "rightGenLeiH2=",
                                                      "sideWebW="};

// The shared keys followed by those of one type.
constexpr std::array<const char*, 23> BoxSectionKeys(const char* key21, const char* key22)
{
    std::array<const char*, 23> keys{};
    for (size_t k = 0; k < kBoxSectionKeys.size(); ++k)
        keys[k] = kBoxSectionKeys[k];
    keys[21] = key21;
    keys[22] = key22;
    return keys;
}

} // namespace

const std::array<const char*, 23> kTypeSecIIKeys = BoxSectionKeys("midWebW=", "cellCount=");

const std::array<const char*, 23> kTypeSecIIIKeys = BoxSectionKeys("leftFlangeW=", "rightFlangeW=");

namespace {

void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

// A key of line 1, or the default when the line does not carry it.
double Read(const TLine& l, const char* k, double def)
{
    const QString key = QString::fromLatin1(k);
    return NumericText(l).contains(key) ? GetLineValue(l, key) : def;
}

// Draws a chain of lines, each from the end of the previous one; zero-length
// lines are kept at their places unless told otherwise.
class TChain
{
public:
    TChain(TOLines& o, const TUserDefPoint& start, bool keepZero = true) : o_(o), at_(start), keep_(keepZero) {}
    TLine& To(double dx, double dy)
    {
        const TUserDefPoint next(at_.X + dx, at_.Y + dy);
        const TLine l = GetLineFromTwoPoint(at_, next);
        at_ = next;
        if (keep_)
            AppendLineToOlinesKeepZero(o_, l);
        else
            AppendLineToOlines(o_, l);
        return o_.last();
    }
    TUserDefPoint At() const { return at_; }

private:
    TOLines& o_;
    TUserDefPoint at_;
    bool keep_;
};

void Append(TOLines& o, const TUserDefPoint& a, const TUserDefPoint& b, bool keepZero)
{
    if (keepZero)
        AppendLineToOlinesKeepZero(o, GetLineFromTwoPoint(a, b));
    else
        AppendLineToOlines(o, GetLineFromTwoPoint(a, b));
}

// The common checks of types II and III: bottom width, then the two heights.
bool SizesOk(double bottomWidth, double leftH, double rightH)
{
    const unsigned short flags = MB_OKCANCEL | MB_ICONWARNING;
    if (bottomWidth <= 0) {
        CalcWarning(QStringLiteral(" 顶、底板板宽度为0，操作失败！"), flags);
        return false;
    }
    if (leftH <= 0) {
        CalcWarning(QStringLiteral(" 左端截面高度<=0，操作失败！"), flags);
        return false;
    }
    if (rightH <= 0) {
        CalcWarning(QStringLiteral(" 右端截面高度<=0，操作失败！"), flags);
        return false;
    }
    return true;
}

TUserDefPoint PointAlong(const TUserDefPoint& p, double angle, double length)
{
    return TUserDefPoint(p.X + length * std::cos(angle), p.Y + length * std::sin(angle));
}

TUserDefPoint Cross(const TLine& a, const TLine& b) { return GetExtendedLinesCrossPoint(a, b); }

// Marks a type II or III outline as a box section and writes the heights and
// widths both types keep on line 1; returns line 1.
TLine& MarkBoxSection(TOLines& section, const std::array<double, 23>& q)
{
    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, section);
    TLine& l = section[1];
    Set(l, "topPlateH=", q[4]);
    Set(l, "leftSecH=", q[1]);
    Set(l, "rightSecH=", q[2]);
    Set(l, "btmWidth=", q[3]);
    Set(l, "btmPlateH=", q[5]);
    return l;
}

// The keys of a type IV section on its first line, in the order they are written.
const std::pair<const char*, double TTypeSecIVParams::*> kTypeSecIVFields[] = {
    {"topW=", &TTypeSecIVParams::topW},
    {"SecH=", &TTypeSecIVParams::SecH},
    {"bottomW=", &TTypeSecIVParams::bottomW},
    {"downGenLeiA=", &TTypeSecIVParams::downGenLeiA},
    {"downGenLeiB=", &TTypeSecIVParams::downGenLeiB},
    {"webW=", &TTypeSecIVParams::webW},
    {"R=", &TTypeSecIVParams::R},
    {"h1=", &TTypeSecIVParams::h1},
    {"h2=", &TTypeSecIVParams::h2},
    {"w1=", &TTypeSecIVParams::w1},
    {"crownH=", &TTypeSecIVParams::crownH},
    {"btmPlateH=", &TTypeSecIVParams::btmPlateH},
};

} // namespace

TTypeSecIIParams DefaultTypeSecIIParams()
{
    return {0, 3, 2.8, 9, 0.3, 0.4, 0.3, 0.32, 0.5, 0.3, 0.5, 0.3, 1, 0.15, 1.5, 0.3, 1.0, 0.15, 1.6, 0.3, 0.6, 0.6, 2};
}

TTypeSecIIIParams DefaultTypeSecIIIParams()
{
    return {0, 3.0, 2.8, 9, 0.3, 0.3, 0.3, 0.3, 0.5, 0.3, 0.5, 0.3, 1, 0.3, 1, 0.6, 1, 0.3, 1, 0.6, 0.6, 2.5, 2.5};
}

bool CreateTypeSectionOLines2(const TTypeSecIIParams& Q, const TUserDefPoint& origin, TOLines& section)
{
    section.clear();
    if (!SizesOk(Q[3], Q[1], Q[2]))
        return false;
    const int count = int(std::trunc(Q[22]));
    section.append(TLine());
    TChain out(section, origin);
    const TLine top = out.To(Q[3] + Q[12] + Q[14] + Q[16] + Q[18], -(Q[1] - Q[2]));
    out.To(0, -Q[7]);
    out.To(-Q[16], -Q[17]);
    out.To(-Q[18], -Q[19]);
    out.To(0, -(Q[2] - Q[19] - Q[17] - Q[7]));
    const TLine bottom = out.To(-Q[3], 0);
    out.To(0, Q[1] - Q[6] - Q[15] - Q[13]);
    out.To(-Q[14], Q[15]);
    out.To(-Q[12], Q[13]);
    out.To(0, Q[6]);

    const double cellW = count < 1 ? 0.0 : (Q[3] - 2 * Q[20] - (count - 1) * Q[21]) / count;
    const TUserDefPoint bl = GetLineEndPoint(bottom);
    const TUserDefPoint base(bl.X + Q[20], bl.Y + Q[5]);
    TLine topEdge = top;
    topEdge.Points[0].Y -= Q[4];
    topEdge.Points[1].Y -= Q[4];
    const double a = std::atan2(topEdge.Points[1].Y - topEdge.Points[0].Y, topEdge.Points[1].X - topEdge.Points[0].X);
    for (int i = 1; i <= count; ++i) {
        const TUserDefPoint corner(base.X + (cellW + Q[21]) * (i - 1), base.Y);
        const double xl = corner.X, xr = corner.X + cellW;
        const TUserDefPoint topL = Cross(GetLineFromTwoPoint({xl, corner.Y}, {xl, corner.Y + 1}), topEdge);
        const TUserDefPoint topR = Cross(GetLineFromTwoPoint({xr, corner.Y}, {xr, corner.Y + 1}), topEdge);
        const TUserDefPoint p1(corner.X + Q[10], corner.Y);
        const TUserDefPoint p2(p1.X + cellW - 2 * Q[10], corner.Y);
        const TUserDefPoint p3(xr, corner.Y + Q[11]);
        const TUserDefPoint p4(xr, topR.Y - (Q[9] - std::tan(a) * Q[8]));
        const TUserDefPoint p5 = PointAlong(topR, a, -std::cos(a) * Q[8]);
        const TUserDefPoint p6 = PointAlong(topL, a, std::cos(-a) * Q[8]);
        const TUserDefPoint p7(xl, topL.Y - (Q[9] - std::tan(-a) * Q[8]));
        const TUserDefPoint p8(xl, corner.Y + Q[11]);
        const TUserDefPoint pts[9] = {p1, p2, p3, p4, p5, p6, p7, p8, p1};
        const char* flags[8] = {"isBottomLine=",  nullptr, "isCellRightLine=", nullptr,
                                "isCellTopLine=", nullptr, "isCellLeftLine=",  nullptr};
        for (int k = 0; k < 8; ++k) {
            TLine l = GetLineFromTwoPoint(pts[k], pts[k + 1]);
            Set(l, "cellIndex=", i);
            if (flags[k])
                Set(l, flags[k], 1);
            AppendLineToOlinesKeepZero(section, l);
        }
    }

    TLine& l = MarkBoxSection(section, Q);
    Set(l, "leftFlangeH=", Q[6]);
    Set(l, "rightFlangeH=", Q[7]);
    for (int k = 8; k <= 21; ++k)
        Set(l, kTypeSecIIKeys[size_t(k)], Q[size_t(k)]);
    Set(l, "cellCount=", count);
    l.tag1 = 2;
    return true;
}

bool CreateTypeSectionOLines3(const TTypeSecIIIParams& R, const TUserDefPoint& origin, TOLines& section)
{
    section.clear();
    if (!SizesOk(R[3], R[1], R[2]))
        return false;
    section.append(TLine());
    TChain out(section, origin);
    const TLine top = out.To(R[3] + R[21] + R[22], -(R[1] - R[2]));
    out.To(0, -R[7]);
    out.To(-R[16], -R[17]);
    out.To(-R[18], -R[19]);
    TLine& rw = out.To(-(R[22] - R[18] - R[16]), -(R[2] - R[19] - R[17] - R[7]));
    Set(rw, "isBoxRightLine=", 1);
    const TLine rightWeb = rw;
    TLine& bw = out.To(-R[3], 0);
    Set(bw, "isBoxBottomLine=", 1);
    const TLine bottom = bw;
    TLine& lw = out.To(-(R[21] - R[14] - R[12]), R[1] - R[6] - R[15] - R[13]);
    Set(lw, "isBoxLeftLine=", 1);
    const TLine leftWeb = lw;
    out.To(-R[14], R[15]);
    out.To(-R[12], R[13]);
    out.To(0, R[6]);

    // The outline runs clockwise: inward is to the right of every line.
    const TLine inTop = GetParallelLine(top, -R[4]);
    const TLine inBottom = GetParallelLine(bottom, -R[5]);
    const TLine inLeft = GetParallelLine(leftWeb, -R[20]);
    const TLine inRight = GetParallelLine(rightWeb, -R[20]);
    const TUserDefPoint TL = Cross(inTop, inLeft), TR = Cross(inTop, inRight);
    const TUserDefPoint BL = Cross(inBottom, inLeft), BR = Cross(inBottom, inRight);
    const TLine topLevel = GetParallelLine(GetLineFromTwoPoint(TL, TR), -R[9]);
    const TLine btmLevel = GetParallelLine(GetLineFromTwoPoint(BL, BR), R[11]);
    const TUserDefPoint A = Cross(topLevel, inLeft), B = Cross(topLevel, inRight);
    const TUserDefPoint C = Cross(btmLevel, inLeft), D = Cross(btmLevel, inRight);
    const TUserDefPoint A1(A.X + R[8], A.Y + R[9]), B1(B.X - R[8], B.Y + R[9]);
    const TUserDefPoint C1(C.X + R[10], C.Y - R[11]), D1(D.X - R[10], D.Y - R[11]);
    const TUserDefPoint cell[9] = {A, A1, B1, B, D, D1, C1, C, A};
    for (int k = 0; k < 8; ++k)
        Append(section, cell[k], cell[k + 1], true);

    TLine& l = MarkBoxSection(section, R);
    Set(l, "leftFlangeW=", R[21]);
    Set(l, "leftFlangeH=", R[6]);
    Set(l, "rightFlangeW=", R[22]);
    Set(l, "rightFlangeH=", R[7]);
    for (int k = 8; k <= 20; ++k)
        Set(l, kTypeSecIIIKeys[size_t(k)], R[size_t(k)]);
    l.tag1 = 3;
    return true;
}

void CreateTypeSectionOLines4(const TTypeSecIVParams& p, const TUserDefPoint& origin, TOLines& section)
{
    section.clear();
    section.append(TLine());
    const double s = (p.bottomW - p.topW) / 2;
    const double side = p.SecH - p.h1 - p.h2;
    TChain out(section, TUserDefPoint(origin.X + s, origin.Y), false);
    out.To(p.topW, 0);
    out.To(-p.w1, -p.h1);
    out.To(p.w1 + s, -p.h2);
    out.To(0, -side);
    out.To(-p.bottomW, 0);
    out.To(0, side);
    out.To(s + p.w1, p.h2);
    out.To(-p.w1, p.h1);

    // The bounding box of the outline: the wider of top and bottom.
    const double left = std::min(origin.X + s, origin.X), right = std::max(origin.X + s + p.topW, origin.X + p.bottomW);
    const double topY = origin.Y, bottomY = origin.Y - p.SecH;
    const double midX = (left + right) / 2, L = right - left;
    const TUserDefPoint apex(midX, topY - p.crownH);
    const double cy = apex.Y - p.R; // centre of the arch
    const double yBottom = bottomY + p.btmPlateH, yHaunch = yBottom + p.downGenLeiB;
    const double halfHaunch = L / 2 - p.webW, halfBottom = L / 2 - p.webW - p.downGenLeiA;
    // The sides rise to the arch; beyond its span they end at its springing level.
    const double rise = std::sqrt(std::max(0.0, p.R * p.R - halfHaunch * halfHaunch));
    const TUserDefPoint arcL(midX - halfHaunch, cy + rise), arcR(midX + halfHaunch, cy + rise);
    const TUserDefPoint hL(midX - halfHaunch, yHaunch), hR(midX + halfHaunch, yHaunch);
    const TUserDefPoint bL(midX - halfBottom, yBottom), bR(midX + halfBottom, yBottom);
    if (halfHaunch > 1e-9)
        AppendLineToOlines(section, CreateArcByThreePoints(arcL, apex, arcR));
    Append(section, hL, arcL, false);
    Append(section, hR, arcR, false);
    Append(section, bL, bR, false);
    Append(section, hL, bL, false);
    Append(section, hR, bR, false);

    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, section);
    TLine& l = section[1];
    for (const auto& [key, field] : kTypeSecIVFields)
        Set(l, key, p.*field);
}

TTypeSecIVParams ReadTypeSecIVParams(const TLine& l)
{
    TTypeSecIVParams p;
    for (const auto& [key, field] : kTypeSecIVFields)
        p.*field = Read(l, key, p.*field);
    return p;
}

TTSectionParams DefaultTSectionParams() { return TTSectionParams(); }

TTSectionParams DefaultTTSectionParams()
{
    TTSectionParams p;
    p.SecH = 3.0;
    p.txGenLeiH = 0.4;
    p.rightW = 4.0;
    return p;
}

namespace {

// One web with its bulb, from the underside of the flange at the start of the
// haunch: haunch, web, bulb haunch, bulb, and back up the other side.
void WebWithBulb(TChain& c, const TTSectionParams& p, double haunchIn, double haunchOut, double h)
{
    const double f = (p.txW - p.webW) / 2;
    c.To(-haunchIn, -p.leftGenLeiH);
    c.To(0, -h);
    c.To(f, -p.txGenLeiH);
    c.To(0, -p.txH1);
    c.To(-p.txW, 0);
    c.To(0, p.txH1);
    c.To(f, p.txGenLeiH);
    c.To(0, h);
    c.To(-haunchOut, p.leftGenLeiH);
}

void WriteTKeys(TLine& l, const TTSectionParams& p)
{
    Set(l, "topPlateH=", p.topPlateH);
    Set(l, "SecH=", p.SecH);
    Set(l, "leftW=", p.leftW);
    Set(l, "leftGenLeiW=", p.leftGenLeiW);
    Set(l, "leftGenLeiH=", p.leftGenLeiH);
    Set(l, "webW=", p.webW);
    Set(l, "rightGenLeiW=", p.rightGenLeiW);
    Set(l, "rightGenLeiH=", p.leftGenLeiH);
    Set(l, "rightW=", p.rightW);
    Set(l, "txH1=", p.txH1);
}

} // namespace

void CreateTypeSectionOLines5(const TTSectionParams& p, const TUserDefPoint& origin, TOLines& section)
{
    section.clear();
    section.append(TLine());
    const double h = p.SecH - p.txH1 - p.txGenLeiH - p.topPlateH - p.leftGenLeiH;
    TChain c(section, origin);
    c.To(p.leftW + p.leftGenLeiW + p.webW + p.rightGenLeiW + p.rightW, 0);
    c.To(0, -p.topPlateH);
    c.To(-p.rightW, 0);
    WebWithBulb(c, p, p.rightGenLeiW, p.leftGenLeiW, h);
    c.To(-p.leftW, 0);
    c.To(0, p.topPlateH);
    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, section);
    TLine& l = section[1];
    WriteTKeys(l, p);
    Set(l, "txW=", p.txW);
    Set(l, "txGenLeiH=", p.txGenLeiH);
    l.tag1 = 4;
}

void CreateTypeSectionOLines6(const TTSectionParams& p, const TUserDefPoint& origin, TOLines& section)
{
    section.clear();
    section.append(TLine());
    const double h = p.SecH - p.txH1 - p.txGenLeiH - p.topPlateH - p.leftGenLeiH;
    TChain c(section, origin);
    c.To(p.leftW + p.leftGenLeiW + 2 * p.webW + p.rightGenLeiW + p.rightW + p.leftGenLeiW1 + p.rightGenLeiW1 +
             p.rightW1,
         0);
    c.To(0, -p.topPlateH);
    c.To(-p.rightW1, 0);
    WebWithBulb(c, p, p.rightGenLeiW1, p.leftGenLeiW1, h);
    c.To(-p.rightW, 0);
    WebWithBulb(c, p, p.rightGenLeiW, p.leftGenLeiW, h);
    c.To(-p.leftW, 0);
    c.To(0, p.topPlateH);
    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, section);
    TLine& l = section[1];
    WriteTKeys(l, p);
    Set(l, "boxType=", 5);
    Set(l, "rightGenLeiW1=", p.rightGenLeiW1);
    Set(l, "leftGenLeiW1=", p.leftGenLeiW1);
    Set(l, "rightW1=", p.rightW1);
    Set(l, "txW=", p.txW);
    Set(l, "txGenLeiH=", p.txGenLeiH);
}

TTSectionParams ReadTSectionParams(const TLine& l)
{
    TTSectionParams p;
    p.topPlateH = Read(l, "topPlateH=", p.topPlateH);
    p.SecH = Read(l, "SecH=", p.SecH);
    p.leftW = Read(l, "leftW=", p.leftW);
    p.leftGenLeiW = Read(l, "leftGenLeiW=", p.leftGenLeiW);
    p.leftGenLeiH = Read(l, "leftGenLeiH=", p.leftGenLeiH);
    p.webW = Read(l, "webW=", p.webW);
    p.rightGenLeiW = Read(l, "rightGenLeiW=", p.rightGenLeiW);
    p.rightW = Read(l, "rightW=", p.rightW);
    p.txH1 = Read(l, "txH1=", p.txH1);
    p.rightGenLeiW1 = Read(l, "rightGenLeiW1=", p.rightGenLeiW1);
    p.leftGenLeiW1 = Read(l, "leftGenLeiW1=", p.leftGenLeiW1);
    p.rightW1 = Read(l, "rightW1=", p.rightW1);
    p.txW = Read(l, "txW=", p.txW);
    p.txGenLeiH = Read(l, "txGenLeiH=", p.txGenLeiH);
    return p;
}
