#include "BaileyBuilders.h"

#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <cmath>
#include <initializer_list>
#include <utility>

namespace {
using TKeys = std::initializer_list<std::pair<const char*, double>>;

void SetKeys(TLine& l, TKeys keys)
{
    for (const auto& [k, v] : keys)
        SetLineValue(l, QString::fromLatin1(k), v);
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

TLine Seg(double x1, double y1, double x2, double y2) { return LineDataToLine({{x1, y1}, {x2, y2}}); }

// One panel in local coordinates, in drawing order, covered lines removed.
TOLines BaileyPanel()
{
    TOLines o{TLine{}};
    for (double dx : {0.0, 1.4}) {
        const double a = dx, m = dx + 0.7, b = dx + 1.4;
        for (const TLine& l : {Seg(a, 0, m, 0), Seg(m, 0, b, 0),          // bottom chord
                               Seg(a, 0, a, 0.7), Seg(a, 0.7, a, 1.4),    // left vertical
                               Seg(a, 1.4, m, 1.4), Seg(m, 1.4, b, 1.4),  // top chord
                               Seg(b, 0, b, 0.7), Seg(b, 0.7, b, 1.4),    // right vertical
                               Seg(m, 0, a, 0.7), Seg(m, 0, b, 0.7),      // lower diagonals
                               Seg(a, 0.7, m, 1.4), Seg(m, 1.4, b, 0.7)}) // upper diagonals
            o.append(l);
    }
    for (const TLine& l : {Seg(-0.1, 0, 0, 0), Seg(2.8, 0, 2.9, 0), Seg(-0.1, 1.4, 0, 1.4), Seg(2.8, 1.4, 2.9, 1.4)})
        o.append(l);
    return DeleteOlinesCoveredLines(o);
}

bool IsHorizontal(const TLine& l) { return std::fabs(GetLineStartPoint(l).Y - GetLineEndPoint(l).Y) <= 1e-6; }

void SetChordKeys(TLine& l)
{
    SetKeys(l, {{"em=", 2e8},
                {"r=", 78},
                {"a=", 0.00255},
                {"a1=", 0.00255},
                {"iy=", 3.97e-6},
                {"iy1=", 3.97e-6},
                {"ix=", 3.97e-6},
                {"ys=", 0.05},
                {"yx=", 0.05},
                {"ys1=", 0.05},
                {"yx1=", 0.05},
                {"h=", 0.1},
                {"yc=", 0.05},
                {"xgLx=", 2},
                {"xgGg=", 4},
                {"nSec=", 2},
                {"JianJu=", 0.08},
                {"BLJ=", 1}});
}

void SetWebKeys(TLine& l)
{
    SetKeys(l, {{"em=", 2e8},
                {"r=", 78},
                {"a=", 0.000953},
                {"a1=", 0.000953},
                {"iy=", 9.9e-7},
                {"iy1=", 9.9e-7},
                {"ix=", 9.9e-7},
                {"ys=", 0.04},
                {"yx=", 0.04},
                {"ys1=", 0.04},
                {"yx1=", 0.04},
                {"h=", 0.08},
                {"yc=", 0.04},
                {"xgLx=", 1},
                {"xgGg=", 46},
                {"BLJ=", 1}});
}

void SetReinforcedChordKeys(TLine& l)
{
    SetKeys(l, {{"a=", 0.0051},
                {"a1=", 0.0051},
                {"iy=", 2.06748e-5},
                {"iy1=", 2.06748e-5},
                {"ix=", 1.65394e-5},
                {"ix1=", 1.65394e-5},
                {"JiaQiangSec=", 1}});
}

TOLines Moved(const TOLines& o, double dx, double dy)
{
    TOLines r = o;
    for (qsizetype i = 1; i < r.size(); ++i)
        r[i] = MoveLineByOffset(r[i], dx, dy);
    return r;
}

int LinesWithEndAt(const TOLines& o, const TUserDefPoint& p)
{
    int n = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (IsSamePoint(GetLineStartPoint(o[i]), p) || IsSamePoint(GetLineEndPoint(o[i]), p))
            ++n;
    return n;
}

bool AtLevel(const TLine& l, double y)
{
    return std::fabs(GetLineStartPoint(l).Y - y) <= 1e-5 && std::fabs(GetLineEndPoint(l).Y - y) <= 1e-5;
}
} // namespace

TOLinesSet CreateBeiLeiBeamModelOlinesSet(const TUserDefPoint& basePoint, const TLine& beamLine)
{
    // 1-3: one numbered panel with its member keys, its first joint on the base point.
    TOLines panel = BaileyPanel();
    const TUserDefPoint origin = GetLineStartPoint(panel[1]);
    panel = Moved(panel, basePoint.X - origin.X, basePoint.Y - origin.Y);
    panel = SortAndNumberEleOlines(panel, true);
    for (qsizetype i = 1; i < panel.size(); ++i) {
        if (IsHorizontal(panel[i]))
            SetChordKeys(panel[i]);
        else
            SetWebKeys(panel[i]);
    }
    // 4: the panels side by side, 3 m apart.
    const int count = std::max(1, int(std::trunc(Key(beamLine, "BlpCount="))));
    TOLines girder = panel;
    for (int g = 1; g < count; ++g) {
        const TOLines copy = Moved(panel, 3.0 * g, 0);
        girder.append(copy.mid(1));
    }
    // 5: a second storey takes the place of the lower girder's top chord.
    if (Key(beamLine, "Two=") == 2) {
        const double topY = GetOlinesLimit(girder).MaxY;
        TOLines both = Moved(girder, 0, 1.4);
        for (qsizetype i = 1; i < girder.size(); ++i)
            if (!AtLevel(girder[i], topY))
                both.append(girder[i]);
        girder = both;
    }
    // 6, 7: numbered as one element object; pins where two panels' stubs meet.
    TOLines ele = SortAndNumberEleOlines(girder, false);
    if (ele.size() > 1 && Key(ele[1], "BLJ=") == 1) {
        for (qsizetype i = 1; i < ele.size(); ++i) {
            TLine& l = ele[i];
            SetLineValue(l, QStringLiteral("elementMark="), 0);
            if (std::fabs(GetLineLength(l) - 0.1) > 1e-4)
                continue;
            if (LinesWithEndAt(ele, GetLineStartPoint(l)) == 2)
                SetLineValue(l, QStringLiteral("!="), 3);
            if (LinesWithEndAt(ele, GetLineEndPoint(l)) == 2)
                SetLineValue(l, QStringLiteral("!="), 5);
        }
    }
    // 8, 9: reinforced chords by level and the joint loads on the top chord.
    const TOlinesLimit box = GetOlinesLimit(ele);
    const double top = box.MaxY, bottom = box.MinY, middle = (box.MinY + box.MaxY) / 2;
    const double q = Key(beamLine, "q=");
    TOLines loads{TLine{}};
    for (qsizetype i = 1; i < ele.size(); ++i) {
        TLine& l = ele[i];
        if (AtLevel(l, bottom) && Key(beamLine, "DOWN=") == 1)
            SetReinforcedChordKeys(l);
        if (AtLevel(l, middle))
            SetReinforcedChordKeys(l);
        if (!AtLevel(l, top))
            continue;
        if (Key(beamLine, "UP=") == 1)
            SetReinforcedChordKeys(l);
        const TUserDefPoint p = GetLineStartPoint(l);
        double tributary = 0;
        for (qsizetype k = 1; k < ele.size(); ++k)
            if (IsHorizontal(ele[k]) &&
                (IsSamePoint(GetLineStartPoint(ele[k]), p) || IsSamePoint(GetLineEndPoint(ele[k]), p)))
                tributary += GetLineLength(ele[k]);
        tributary /= 2;
        if (tributary == 0 || l.LineGroupTag == 1 || q == 0)
            continue;
        TLine arrow = Seg(p.X, p.Y + 1.5, p.X, p.Y);
        arrow.LineGroupUseType = kJointLoadKind;
        arrow.LineColor = 255;
        SetLineValue(arrow, QStringLiteral("p="), tributary * q);
        SetLineValue(arrow, QStringLiteral("arrowSize="), ViewerLengthToUser(2));
        SetLineValue(arrow, QStringLiteral("isUnknownP="), 0);
        loads.append(arrow);
    }
    TOLinesSet result{TOLines{}, ele};
    if (loads.size() > 1)
        result.append(loads);
    return result;
}

namespace {
struct TMilitarySection
{
    double a, iy, ys, yx;
};
constexpr TMilitarySection S1{0.00503084, 1.868e-5, 0.04, 0.04};
constexpr TMilitarySection S2{0.00439084, 1.732e-5, 0.04, 0.04};
constexpr TMilitarySection S3{0.0009601, 2.2e-7, 0.0179, 0.0071};
constexpr TMilitarySection S4{0.00204852, 2.02e-6, 0.02, 0.02};
constexpr TMilitarySection S5{0.00254852, 3.96e-6, 0.025, 0.025};

struct TMember
{
    double x1, y1, x2, y2;
    TMilitarySection s;
    int code;
    double nl;       // 0: no "NL="
    double area = 0; // 0: the section's
};

TLine Member(const TMember& m, double maxH, int elementMark)
{
    TLine l = Seg(m.x1, m.y1, m.x2, m.y2);
    l.pageName.clear();
    const double a = m.area != 0 ? m.area : m.s.a;
    SetKeys(l, {{"a=", a},
                {"a1=", a},
                {"iy=", m.s.iy},
                {"iy1=", m.s.iy},
                {"ys=", m.s.ys},
                {"ys1=", m.s.ys},
                {"yx=", m.s.yx},
                {"yx1=", m.s.yx},
                {"!=", m.code}});
    if (m.nl != 0)
        SetLineValue(l, QStringLiteral("NL="), m.nl);
    SetKeys(l, {{"maxH=", maxH},
                {"elementMark=", elementMark},
                {"lk=", 0},
                {"txType=", 0},
                {"csType=", 0},
                {"fdMark=", 0},
                {"fdIndex=", 0},
                {"r=", 78},
                {"em=", 200000000},
                {"@=", 1.2},
                {"u=", 0.16},
                {"asmNum=", 1}});
    return l;
}

TOLines Template(std::initializer_list<TMember> members, double maxH, int elementMark, TColor colour)
{
    TOLines o{TLine{}};
    for (const TMember& m : members) {
        TLine l = Member(m, maxH, elementMark);
        l.LineColor = colour;
        o.append(l);
    }
    return o;
}
} // namespace

TOLinesSet CreateMilitaryBeamMemberOlinesSet(bool reinforced)
{
    constexpr double a52 = 0.00204852, a54 = 0.00204854;
    // 1: the 4 m truss hanging below its chord.
    const QList<TMember> truss = {
        {0, 0, 1, 0, S1, 3, 100},
        {1, 0, 2, 0, S1, 2, 100},
        {2, 0, 3, 0, S1, 2, 100},
        {3, 0, 4, 0, S1, 5, 100},
        {1, 0, 1, -0.75, S3, 2, 10},
        {2, 0, 2, -1.5, S3, 5, 10},
        {3, 0, 3, -0.75, S3, 2, 10},
        {0, 0, 1, -0.75, S4, 3, 42, a52},
        {1, -0.75, 2, -1.5, S4, 5, 42, a54},
        {4, 0, 3, -0.75, S4, 3, 42, a54},
        {2, -1.5, 3, -0.75, S4, 3, 42, a52},
        {2, 0, 3, -0.75, S3, 2, 8},
        {2, 0, 1, -0.75, S3, 2, 8},
    };
    TOLines o1{TLine{}}, o2{TLine{}};
    for (const TMember& m : truss) {
        o1.append(Member(m, 0.6339, 0));
        TMember mirrored = m;
        mirrored.y1 = -4 - m.y1;
        mirrored.y2 = -4 - m.y2;
        mirrored.nl = 0;
        o2.append(Member(mirrored, 0.6339, 0));
    }
    for (TOLines* o : {&o1, &o2})
        for (qsizetype i = 1; i < o->size(); ++i)
            (*o)[i].LineColor = reinforced ? 255 : 0xFF0000;

    TOLinesSet set{TOLines{}, o1, o2};
    set.append(Template({{0, -6, 1, -6, S2, 2, 0},
                         {1, -6, 2, -6, S2, 5, 0},
                         {0, -7.5, 1, -7.5, S2, 2, 0},
                         {0, -6, 0, -7.5, S5, 2, 0},
                         {1, -6, 1, -7.5, S3, 2, 0},
                         {2, -6, 1, -7.5, S4, 3, 0, a52},
                         {0, -6, 1, -7.5, S5, 2, 0}},
                        1.1101, 0, 0x800080));
    set.append(Template({{2, -10, 1, -10, S2, 2, 0},
                         {1, -10, 0, -10, S2, 5, 0},
                         {2, -11.5, 1, -11.5, S2, 2, 0},
                         {2, -10, 2, -11.5, S5, 2, 0},
                         {1, -10, 1, -11.5, S3, 2, 0},
                         {0, -10, 1, -11.5, S4, 3, 0, a52},
                         {2, -10, 1, -11.5, S5, 2, 0}},
                        1.1101, 0, 0x800080));
    constexpr TMilitarySection chordNoBending{S1.a, 0, S1.ys, S1.yx};
    set.append(Template({{0, -14, 3, -14, chordNoBending, 0, 0}}, 1.0209, 1, reinforced ? 0xFF00FF : 0x8000));
    set.append(
        Template({{0, -16, 4, -16, chordNoBending, 0, 0, 0.00439082}}, 1.0209, 1, reinforced ? 0xFFFF00 : 0xFFFF));
    set.append(Template({{2.498147, -30, 1.498147, -28.5, S2, 2, 100, 0.00439082}}, 0.5179, 7, 0xFFFF));
    set.append(Template({{3.498147, -28.5, 2.498147, -30, S2, 0, 100, 0.00439082}}, 0.3891, 7, 0xFFFF));
    set.append(Template({{2.498147, -27, 2.498147, -30, S2, 2, 100}}, 0.428, 7, 0xFF00));
    if (reinforced)
        for (int k : {1, 2, 5, 6})
            for (qsizetype i = 1; i < set[k].size(); ++i)
                SetLineValue(set[k][i], QStringLiteral("JQ="), 1);
    return set;
}
