#include "standard/MilitaryBeam.h"

#include "bars/EleMergeSplit.h"
#include "edit/OlinesEdit.h"
#include "builders/BaileyBuilders.h"
#include "objects/GeoPoints.h"
#include "builders/EleNumbering.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Coordinates relative to the truss's top-left corner, y upwards, top chord
// at 0; a single layer is 1.5 deep, a double layer 3.0.
struct TMember
{
    double x1, y1, x2, y2;
};
using TMembers = std::vector<TMember>;

enum class TPiece
{
    P4,
    Q4,
    E15,
    E2,
    E25,
    E3,
    K2,
    K3
};

double Width(TPiece p)
{
    switch (p) {
    case TPiece::E15: return 1.5;
    case TPiece::E2:
    case TPiece::K2: return 2;
    case TPiece::E25: return 2.5;
    case TPiece::E3:
    case TPiece::K3: return 3;
    default: return 4;
    }
}

// The bottom-chord node of a piece, from its left end.
double BottomNode(TPiece p)
{
    switch (p) {
    case TPiece::E15: return 0.5;
    case TPiece::E2:
    case TPiece::K2: return 1;
    case TPiece::E25: return 1.5;
    default: return 2; // E3, K3, P4, Q4
    }
}

// Members of a piece in its left-hand form, top chord first, at x0.
TMembers PieceMembers(TPiece p, double x0)
{
    TMembers m;
    auto add = [&](double a, double b, double c, double d) { m.push_back({x0 + a, b, x0 + c, d}); };
    switch (p) {
    case TPiece::P4:
    case TPiece::Q4:
        for (int i = 0; i < 4; ++i)
            add(i, 0, i + 1, 0);
        add(1, 0, 1, -0.75);
        add(3, 0, 3, -0.75);
        add(2, 0, 2, -1.5);
        if (p == TPiece::P4) {
            add(0, 0, 1, -0.75);
            add(1, -0.75, 2, -1.5);
            add(4, 0, 3, -0.75);
            add(3, -0.75, 2, -1.5);
        } else {
            add(0, 0, 2, -1.5);
            add(4, 0, 2, -1.5);
        }
        add(2, 0, 1, -0.75);
        add(2, 0, 3, -0.75);
        break;
    case TPiece::E15:
        add(0, 0, 1.5, 0);
        add(0, -1.5, 0.5, -1.5);
        add(0, 0, 0, -1.5);
        add(0, 0, 0.5, -1.5);
        add(0.5, -1.5, 1.5, 0);
        break;
    case TPiece::E2:
    case TPiece::K2:
        add(0, 0, 1, 0);
        add(1, 0, 2, 0);
        if (p == TPiece::E2) {
            add(0, -1.5, 1, -1.5);
            add(0, 0, 0, -1.5);
        }
        add(1, 0, 1, -1.5);
        add(0, 0, 1, -1.5);
        add(2, 0, 1, -1.5);
        break;
    case TPiece::E25:
        add(0, 0, 1.5, 0);
        add(1.5, 0, 2.5, 0);
        add(0, -1.5, 1.5, -1.5);
        add(0, 0, 0, -1.5);
        add(1.5, 0, 1.5, -1.5);
        add(0, 0, 1.5, -1.5);
        add(1.5, -1.5, 2.5, 0);
        break;
    case TPiece::E3:
    case TPiece::K3:
        add(0, 0, 1, 0);
        add(1, 0, 2, 0);
        add(2, 0, 3, 0);
        if (p == TPiece::E3) {
            add(0, -1.5, 2, -1.5);
            add(0, 0, 0, -1.5);
        }
        add(2, 0, 2, -1.5);
        add(1, 0, 1, -0.75);
        add(0, 0, 2, -1.5);
        add(1, -0.75, 2, 0);
        add(2, -1.5, 3, 0);
        break;
    }
    return m;
}

struct TSpanType
{
    const char* name;
    TPiece left;
    TPiece panel;
    int panels;
    TPiece right; // mirrored
    bool doubleLayer;
    int leaders;
    double offset; // how far right of the table's left edge the truss starts
};

// Catalogue order. The 16 m standard span is K2, 3 × Q4, K2: 16 m long.
const TSpanType kSpanTypes[26] = {
    {"16米单层", TPiece::E2, TPiece::P4, 3, TPiece::E2, false, 7, 0},
    {"20米单层", TPiece::E2, TPiece::P4, 4, TPiece::E2, false, 8, 2.665408},
    {"24米单层", TPiece::E2, TPiece::P4, 5, TPiece::E2, false, 8, 0.520175},
    {"24米双层", TPiece::E2, TPiece::P4, 5, TPiece::E2, true, 6, 0},
    {"28米双层", TPiece::E2, TPiece::P4, 6, TPiece::E2, true, 6, 0},
    {"32米双层", TPiece::E2, TPiece::P4, 7, TPiece::E2, true, 6, 0},
    {"36米双层", TPiece::E2, TPiece::P4, 8, TPiece::E2, true, 7, 0},
    {"40米双层", TPiece::E2, TPiece::P4, 9, TPiece::E2, true, 6, 0},
    {"18米单层(3米+3米)", TPiece::E3, TPiece::Q4, 3, TPiece::E3, false, 0, 0},
    {"19米单层(1.5米+1.5米)", TPiece::E15, TPiece::Q4, 4, TPiece::E15, false, 8, 0.185255},
    {"19.5米单层(2米+1.5米)", TPiece::E2, TPiece::Q4, 4, TPiece::E15, false, 8, 0.074909},
    {"17米单层(3米+2米)", TPiece::E3, TPiece::Q4, 3, TPiece::E2, false, 7, 1.612068},
    {"17米单层(2.5米+2.5米)", TPiece::E25, TPiece::Q4, 3, TPiece::E25, false, 7, 0},
    {"16.5米单层(2.5米+2米)", TPiece::E25, TPiece::Q4, 3, TPiece::E2, false, 4, 3.156380},
    {"16.5米单层(1.5米+3米)", TPiece::E15, TPiece::Q4, 3, TPiece::E3, false, 7, 6.462055},
    {"17.5米单层(3米+2.5米)", TPiece::E3, TPiece::Q4, 3, TPiece::E25, false, 4, 2.108595},
    {"标准跨(16m)", TPiece::K2, TPiece::Q4, 3, TPiece::K2, false, 5, 0},
    {"标准跨(17m)", TPiece::K2, TPiece::Q4, 3, TPiece::E3, false, 5, 0},
    {"标准跨(18m)", TPiece::K3, TPiece::Q4, 3, TPiece::K3, false, 5, 0},
    {"一端标准支点一端低支点(16m)", TPiece::K2, TPiece::Q4, 3, TPiece::E2, false, 5, 0},
    {"一端标准支点一端低支点(16.5m)", TPiece::K2, TPiece::Q4, 3, TPiece::E25, false, 5, 0},
    {"一端标准支点一端低支点(17.5m)", TPiece::K3, TPiece::Q4, 3, TPiece::E25, false, 5, 0},
    {"一端标准支点一端低支点(17m)(一)", TPiece::K3, TPiece::Q4, 3, TPiece::E2, false, 5, 0},
    {"一端标准支点一端低支点(17m)(二)", TPiece::K2, TPiece::Q4, 3, TPiece::E3, false, 5, 0},
    {"一端标准支点一端低支点(18m)", TPiece::K3, TPiece::Q4, 3, TPiece::E3, false, 5, 0},
    {"一端标准支点一端低支点(19.5m)", TPiece::K2, TPiece::Q4, 4, TPiece::E15, false, 6, 0},
};

const TSpanType* FindSpanType(const QString& name)
{
    for (const TSpanType& t : kSpanTypes)
        if (name == QString::fromUtf8(t.name))
            return &t;
    return nullptr;
}

struct TTruss
{
    TMembers members;
    std::vector<double> bottomNodes; // X of the nodes of the lowest chord
    std::vector<double> topNodes;    // X of the top-chord nodes
    double length = 0;
    double bottomY = -1.5;
};

void AppendMirrored(TMembers& to, const TMembers& from, double length)
{
    for (const TMember& m : from)
        to.push_back({length - m.x1, m.y1, length - m.x2, m.y2});
}

TTruss BuildTruss(const TSpanType& t)
{
    TTruss r;
    const double wl = Width(t.left);
    r.length = wl + 4.0 * t.panels + Width(t.right);
    const double L = r.length;
    TMembers& m = r.members;
    TMembers left = PieceMembers(t.left, 0);
    TMembers right = PieceMembers(t.right, 0);
    m = left;
    std::vector<double> upperNodes{BottomNode(t.left)};
    for (int k = 0; k < t.panels; ++k) {
        const TMembers p = PieceMembers(t.panel, wl + 4.0 * k);
        m.insert(m.end(), p.begin(), p.end());
        upperNodes.push_back(wl + 4.0 * k + 2);
    }
    AppendMirrored(m, right, L);
    upperNodes.push_back(L - BottomNode(t.right));
    if (!t.doubleLayer) {
        for (size_t i = 0; i + 1 < upperNodes.size(); ++i)
            m.push_back({upperNodes[i], -1.5, upperNodes[i + 1], -1.5});
        r.bottomNodes = upperNodes;
    } else {
        r.bottomY = -3.0;
        for (double x = 2; x < L - 2 - 1e-9; x += 1)
            m.push_back({x, -3.0, x + 1, -3.0});
        for (int k = 0; k < t.panels; ++k) {
            const double xc = 4.0 + 4.0 * k;
            m.push_back({xc, -3.0, xc, -1.5});
            m.push_back({xc - 1, -3.0, xc - 1, -2.25});
            m.push_back({xc + 1, -3.0, xc + 1, -2.25});
            m.push_back({xc - 2, -3.0, xc - 1, -2.25});
            m.push_back({xc - 1, -2.25, xc, -1.5});
            m.push_back({xc + 2, -3.0, xc + 1, -2.25});
            m.push_back({xc + 1, -2.25, xc, -1.5});
            m.push_back({xc, -3.0, xc - 1, -2.25});
            m.push_back({xc, -3.0, xc + 1, -2.25});
        }
        m.push_back({1, -1.5, 2, -3.0});
        m.push_back({L - 1, -1.5, L - 2, -3.0});
        if (t.panels >= 6) {
            m.push_back({2, 0, 2, -3.0});
            m.push_back({L - 2, 0, L - 2, -3.0});
        }
        for (double x = 2; x <= L - 2 + 1e-9; x += 1)
            r.bottomNodes.push_back(x);
    }
    for (double x = 0; x <= L + 1e-9; x += 0.5)
        for (const TMember& mm : m)
            if ((mm.y1 == 0 && std::fabs(mm.x1 - x) < 1e-9) || (mm.y2 == 0 && std::fabs(mm.x2 - x) < 1e-9)) {
                r.topNodes.push_back(x);
                break;
            }
    return r;
}

// Leader lines: 8 m long and parallel, each rising from below the truss to
// a node. With an offset the first one ends on the top-left corner and leans
// out to the left by the offset; otherwise they lean 0.88 m and start right
// of the truss's left end.
TMembers LeaderLines(const TSpanType& t, const TTruss& truss)
{
    TMembers r;
    if (t.leaders == 0)
        return r;
    const double dx = t.offset > 0 ? t.offset : 0.8834521976;
    const double dy = std::sqrt(64 - dx * dx);
    std::vector<std::pair<double, double>> ends;
    if (t.offset > 0)
        ends.push_back({0, 0});
    if (t.doubleLayer && t.leaders == 7)
        ends.push_back({truss.length / 2, truss.bottomY - 0.745});
    for (double x : truss.bottomNodes)
        if (x - dx >= -t.offset - 1e-9)
            ends.push_back({x, truss.bottomY});
    for (double x : truss.topNodes)
        if (x - dx >= -t.offset - 1e-9 && x > 0)
            ends.push_back({x, 0});
    for (int i = 0; i < t.leaders && i < int(ends.size()); ++i)
        r.push_back(
            {ends[size_t(i)].first - dx, ends[size_t(i)].second - dy, ends[size_t(i)].first, ends[size_t(i)].second});
    return r;
}

QString Record(const TMember& m)
{
    return QStringLiteral("x1=") + FloatToStr(m.x1) + QStringLiteral("y1=") + FloatToStr(m.y1) + QStringLiteral("x2=") +
           FloatToStr(m.x2) + QStringLiteral("y2=") + FloatToStr(m.y2) + QStringLiteral("r=0pox=0poy=0");
}

TOLines Provide(const QString& name, std::initializer_list<const char*> held)
{
    TOLines o;
    for (const char* h : held) {
        if (name != QString::fromUtf8(h))
            continue;
        TLine line = CreateDefaultLine();
        for (const QString& rec : MilitaryBeamRecords(name)) {
            line.lineStr = rec;
            AppendLineToOlines(o, line);
        }
        break;
    }
    return o;
}

// The 4 m panel whose main diagonals are single 2.5 m members: the members
// of the standard panel template, each pair of main-diagonal pieces joined
// into one member with their section, pinned at both ends.
TOLines SingleDiagonalPanelTemplate(bool reinforced)
{
    const TOLines panel = CreateMilitaryBeamMemberOlinesSet(reinforced)[1];
    TOLines t{TLine{}};
    const TUserDefPoint apex{2, -1.5};
    for (qsizetype i = 1; i < panel.size(); ++i) {
        const TLine& l = panel[i];
        if (GetLineValue(l, QStringLiteral("NL=")) != 42) {
            t.append(l);
            continue;
        }
        // Keep the upper piece of each diagonal, run from its top corner to the apex.
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        const TUserDefPoint top = a.Y > b.Y ? a : b;
        if (std::fabs(top.Y) > 1e-9)
            continue;
        TLine joined = l;
        joined.SetPoint(0, top);
        joined.SetPoint(1, apex);
        SetLineValue(joined, QStringLiteral("!="), 0);
        t.append(joined);
    }
    return t;
}

// Lays the single-diagonal panel over every joint where all its members are
// still free elements.
TOLines DefineSingleDiagonalPanels(const TOLines& elements, bool reinforced)
{
    const TOLines panel = SingleDiagonalPanelTemplate(reinforced);
    const TUserDefPoint reference = GetOlinesTopLeftPoint(panel);
    TOLines list = elements;
    const TPointsSet joints = GetOlinesNoSameEndPoints(list);
    for (qsizetype j = 1; j < joints.size(); ++j) {
        bool whole = false;
        const TOLines given = CopyElementPropertiesToSameLines(MoveOlines(panel, reference, joints[j]), list, whole);
        if (whole)
            list = given;
    }
    return list;
}

} // namespace

const QStringList& MilitaryBeamSpanNames()
{
    static const QStringList names = [] {
        QStringList r;
        for (const TSpanType& t : kSpanTypes)
            r << QString::fromUtf8(t.name);
        return r;
    }();
    return names;
}

QStringList MilitaryBeamRecords(const QString& name)
{
    QStringList r;
    const TSpanType* t = FindSpanType(name);
    if (!t)
        return r;
    const TTruss truss = BuildTruss(*t);
    for (const TMember& m : truss.members)
        r << Record(m);
    for (const TMember& m : LeaderLines(*t, truss))
        r << Record(m);
    return r;
}

TOLines GetJunYongLiangOlines(const QString& name)
{
    return Provide(name, {"18米单层(3米+3米)", "19米单层(1.5米+1.5米)", "19.5米单层(2米+1.5米)", "17米单层(3米+2米)",
                          "17米单层(2.5米+2.5米)", "16.5米单层(2.5米+2米)", "16.5米单层(1.5米+3米)",
                          "17.5米单层(3米+2.5米)", "16米单层", "20米单层", "24米单层", "24米双层"});
}

TOLines GetJunYongLiangOlines1(const QString& name) { return Provide(name, {"32米双层", "36米双层", "40米双层"}); }

TOLines GetJunYongLiangOlines2(const QString& name)
{
    return Provide(name, {"标准跨(16m)", "标准跨(17m)", "标准跨(18m)"});
}

TOLines GetJunYongLiangOlines3(const QString& name)
{
    return Provide(name,
                   {"一端标准支点一端低支点(16m)", "一端标准支点一端低支点(16.5m)", "一端标准支点一端低支点(17.5m)",
                    "一端标准支点一端低支点(17m)(一)", "一端标准支点一端低支点(17m)(二)", "一端标准支点一端低支点(18m)",
                    "一端标准支点一端低支点(19.5m)"});
}

TOLines GetJunYongLiangOlines4(const QString& name) { return Provide(name, {"28米双层", "32米双层", "36米双层"}); }

TOLines FindJunYongLiangOlines(const QString& name)
{
    for (TOLines (*provider)(const QString&) : {GetJunYongLiangOlines, GetJunYongLiangOlines1, GetJunYongLiangOlines2,
                                                GetJunYongLiangOlines3, GetJunYongLiangOlines4}) {
        const TOLines o = provider(name);
        if (o.size() > 1)
            return o;
    }
    return {};
}

TLine GetLineFromCoordText(const QString& text)
{
    TLine probe;
    probe.lineStr = text;
    auto v = [&](const char* k) { return GetLineValue(probe, QString::fromLatin1(k)); };
    TLine l = GetLineFromTwoPoint({v("x1="), v("y1=")}, {v("x2="), v("y2=")});
    l.po = {v("pox="), v("poy=")};
    l.r = v("r=");
    return l;
}

TOLines BuildMilitaryBeamModel(const QString& name, bool reinforced, const TUserDefPoint& basePt, int* unfitted)
{
    const TOLines table = FindJunYongLiangOlines(name);
    TOLines lines;
    for (qsizetype i = 1; i < table.size(); ++i)
        if (!table[i].lineStr.isEmpty())
            AppendLineToOlines(lines, GetLineFromCoordText(table[i].lineStr));
    if (lines.size() < 2)
        throw TarvolaError(QStringLiteral("没有找到名为“%1”的军用梁跨型，操作失败！").arg(name));
    lines = MoveOlines(lines, GetOlinesTopLeftPoint(lines), basePt);
    TOLines members{TLine{}};
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (std::fabs(GetLineLength(lines[i]) - 8) >= 1e-5)
            members.append(lines[i]);
    const TOLines ele = SortAndNumberEleOlines(members, true);
    int free = 0;
    TOLines fitted = DefineMilitaryBeamElements(ele, reinforced, free);
    // Panels with single main diagonals fit none of the member templates and
    // would keep the default I-beam section: they take the panel members'
    // sections instead.
    if (free > 0) {
        fitted = DefineSingleDiagonalPanels(fitted, reinforced);
        free = 0;
        for (qsizetype i = 1; i < fitted.size(); ++i)
            free += GetLineValue(fitted[i], QStringLiteral("JY=")) == 0;
    }
    if (unfitted)
        *unfitted = free;
    return fitted;
}
