#include "drawings/FrameDisplayState.h"

#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

double Get(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
int Whole(double v) { return int(std::nearbyint(v)); } // halves to even

} // namespace

TFrameDisplayState& FrameDisplayState()
{
    static TFrameDisplayState state;
    return state;
}

double GetInternalForceColumnExtremes(int column, const TForceRows& rows)
{
    if (column < 1 || column > 3)
        return 0;
    TFrameDisplayState& s = FrameDisplayState();
    double hi = -1e30, lo = 1e30, largest = 0;
    int at = 0;
    const double si = column == 2 ? 1 : -1; // sign of the i-end value
    for (size_t r = 1; r < rows.size(); ++r) {
        const double a = si * rows[r][column], b = -si * rows[r][column + 3];
        hi = std::max({hi, a, b});
        lo = std::min({lo, a, b});
        const double m = std::max(std::abs(a), std::abs(b));
        if (m > largest) {
            largest = m;
            at = int(r);
        }
    }
    s.DiagramMax = hi;
    s.DiagramMin = lo;
    s.ExtremeElement = at;
    return largest;
}

double GetMaxResultantDisplacement(const TForceRows& rows)
{
    double largest = 0;
    for (size_t r = 1; r < rows.size(); ++r)
        largest = std::max({largest, std::hypot(rows[r][1], rows[r][2]), std::hypot(rows[r][4], rows[r][5])});
    return largest;
}

void PrepareInternalForceDiagramData(const TOLines& o)
{
    TFrameDisplayState& s = FrameDisplayState();
    const size_t n = size_t(std::max<qsizetype>(o.size() - 1, 0));
    // Rows by element number: numbers beyond the line count widen the tables
    // instead of writing outside them.
    size_t rows = n + 1;
    for (qsizetype k = 1; k < o.size(); ++k)
        rows = std::max(rows, size_t(std::max(o[k].LineGroupTag, 0)) + 1);
    s.ForceTable.assign(rows, {});
    s.DisplacementTable.assign(rows, {});
    s.SpanTable.assign(rows, {});
    s.HasSpan.assign(rows, 0);
    s.MaxM = s.MaxQ = s.MaxN = s.MaxU = s.MaxV = -1e20;
    if (o.size() > 1) {
        const TLine& l1 = o[1];
        s.FdIndex = Whole(Get(l1, "fdIndex="));
        s.DiagramHeight = Get(l1, "maxH=");
        s.ElementMark = Whole(Get(l1, "elementMark="));
        s.FdMark = Whole(Get(l1, "fdMark="));
        s.TxType = Whole(Get(l1, "txType="));
    }
    for (qsizetype k = 1; k < o.size(); ++k) {
        const TLine& l = o[k];
        std::array<double, 7> f{}, d{};
        for (int i = 1; i <= 6; ++i) {
            f[i] = GetLineValue(l, QStringLiteral("f%1=").arg(i));
            d[i] = GetLineValue(l, QStringLiteral("d%1=").arg(i));
        }
        if (s.ElementMark == 10) {
            const double uQ = Get(l, "uQ=");
            f[2] *= uQ / 1000;
            f[5] *= uQ / 1000;
        }
        s.MaxM = std::max({s.MaxM, std::abs(f[3]), std::abs(f[6])});
        s.MaxQ = std::max({s.MaxQ, std::abs(f[2]), std::abs(f[5])});
        s.MaxN = std::max({s.MaxN, std::abs(f[1]), std::abs(f[4])});
        s.MaxU = std::max({s.MaxU, std::abs(d[1]), std::abs(d[4])});
        s.MaxV = std::max({s.MaxV, std::abs(d[2]), std::abs(d[5])});
        // Edge stresses are stored tension-positive at both ends; the diagram
        // takes its i-end ordinate with the sign of an end moment (negated).
        if (s.ElementMark == 8) {
            f[3] = -Get(l, "ciS=");
            f[6] = Get(l, "cjS=");
        } else if (s.ElementMark == 9) {
            f[3] = -Get(l, "ciX=");
            f[6] = Get(l, "cjX=");
        }
        const double yl = Get(l, "YL=");
        if (yl == 1) {
            f[3] = Get(l, "ciX=");
            f[6] = -Get(l, "cjX=");
        } else if (yl == 2) {
            f[3] = Get(l, "ciS=");
            f[6] = -Get(l, "cjS=");
        }
        if (Get(l, "XY=") == 1)
            f = d = {};
        const int e = l.LineGroupTag;
        if (e >= 1) {
            s.ForceTable[size_t(e)] = f;
            s.DisplacementTable[size_t(e)] = d;
            // Inside the element only a moment diagram has more to show.
            const bool moment =
                s.FdIndex == 3 && s.ElementMark != 8 && s.ElementMark != 9 && yl == 0 && Get(l, "XY=") != 1;
            std::array<double, 10> span{};
            bool any = false;
            for (int i = 1; i <= 9 && moment; ++i) {
                const double m = GetLineValue(l, QStringLiteral("mq%1=").arg(i));
                any = any || m != 0;
                span[size_t(i)] = -f[3] + (f[6] + f[3]) * i / 10 + m;
            }
            s.SpanTable[size_t(e)] = any ? span : std::array<double, 10>{};
            s.HasSpan[size_t(e)] = any;
        }
    }
    s.DisplacementTableCopy = s.DisplacementTable;
    s.DiagramExtreme = GetInternalForceColumnExtremes(s.FdIndex, s.ForceTable);
    for (size_t e = 1; e < s.SpanTable.size(); ++e) {
        if (!s.HasSpan[e])
            continue;
        for (int i = 1; i <= 9; ++i) {
            const double m = s.SpanTable[e][size_t(i)];
            s.DiagramMax = std::max(s.DiagramMax, m);
            s.DiagramMin = std::min(s.DiagramMin, m);
            if (std::abs(m) > s.DiagramExtreme) {
                s.DiagramExtreme = std::abs(m);
                s.ExtremeElement = int(e);
            }
        }
    }
}
