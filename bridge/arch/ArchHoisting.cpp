#include "ArchHoisting.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kStep = 1.7453292519943296e-6; // 0.0001°
constexpr double kMaxTurn = std::numbers::pi / 4;

double Key(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

TUserDefPoint Turn(const TUserDefPoint& p, const TUserDefPoint& c, double cs, double sn)
{
    const double dx = p.X - c.X, dy = p.Y - c.Y;
    return {c.X + dx * cs - dy * sn, c.Y + dx * sn + dy * cs};
}

// Distance from p to the infinite line through a and b.
double Arm(const TUserDefPoint& p, const TUserDefPoint& a, const TUserDefPoint& b)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
    return l > 0 ? std::abs(dx * (p.Y - a.Y) - dy * (p.X - a.X)) / l : std::hypot(p.X - a.X, p.Y - a.Y);
}

void Warn(const char16_t* text) { CalcWarning(QString::fromUtf16(text), MB_OKCANCEL | MB_ICONWARNING); }

} // namespace

int GetSegmentCount(const TOLines& seg)
{
    int n = 0;
    for (qsizetype i = 1; i < seg.size(); ++i)
        n += seg[i].tagD == 100;
    return n;
}

TOLines GetSegmentLines(const TOLines& seg, int k)
{
    TOLines out{TLine()};
    int closed = 0;
    for (qsizetype i = 1; i < seg.size() && closed < k; ++i) {
        if (closed == k - 1)
            out.append(seg[i]);
        closed += seg[i].tagD == 100;
    }
    return closed == k ? out : TOLines{TLine()};
}

TOLines ExtractBelongingLines(const TLines& page, int kind, const TOLines& seg)
{
    TOLines out{TLine()};
    for (qsizetype k = 0; k < page.Lines.size(); ++k) {
        const TLine& l = page.Lines[k];
        if (l.lsDeleted || l.LineGroupUseType != kind)
            continue;
        const TLine on = GetLineFromTwoPoint({Key(l, "pt1x="), Key(l, "pt1y=")}, {Key(l, "pt2x="), Key(l, "pt2y=")});
        for (qsizetype i = 1; i < seg.size(); ++i)
            if (IsGeometricSameLine(on, seg[i])) {
                out.append(l);
                break;
            }
    }
    return out;
}

TArchHoistResult CalculateArchSegmentHoisting(const TOLines& seg, const TDoubleArray& q, const TOLines& cables,
                                              const TOLines& loads)
{
    TArchHoistResult r;
    const int nCables = int(cables.size()) - 1;
    r.tensions = TDoubleArray(std::max(nCables, 0) + 1, 0.0);
    for (int b = 1; b <= nCables; ++b)
        r.tensions[b] = Key(cables[b], "suoAddedT=");
    if (seg.size() < 2)
        return r;
    const TUserDefPoint base = GetLineStartPoint(seg[1]);
    const int n = GetSegmentCount(seg);
    auto qOf = [&](qsizetype i) { return i < q.size() ? q[i] : 0.0; };

    // Segment N's lines with their weight per length, the cables' ends as found.
    struct Piece
    {
        TUserDefPoint mid;
        double w;
    };
    QList<Piece> pieces;
    {
        int closed = 0;
        for (qsizetype i = 1; i < seg.size() && n > 0; ++i) {
            if (closed == n - 1)
                pieces.append({GetLineMiddlePoint(seg[i]), qOf(i) * GetLineLength(seg[i])});
            closed += seg[i].tagD == 100;
            if (closed == n)
                break;
        }
    }
    QList<TUserDefPoint> anchor, onArch;
    QList<double> found, ea;
    for (int b = 1; b <= nCables; ++b) {
        anchor.append(GetLineStartPoint(cables[b]));
        onArch.append(GetLineEndPoint(cables[b]));
        found.append(GetLineLength(cables[b]));
        ea.append(Key(cables[b], "em=") * Key(cables[b], "a="));
    }

    if (nCables > 0) {
        double theta = 0;
        while (true) {
            theta -= kStep;
            const double cs = std::cos(theta), sn = std::sin(theta);
            double mk = 0;
            bool stop = false;
            for (int b = 0; b < nCables && !stop; ++b) {
                const TUserDefPoint end = Turn(onArch[b], base, cs, sn);
                const double dl = std::hypot(end.X - anchor[b].X, end.Y - anchor[b].Y) - found[b];
                if (dl < 0) {
                    Warn(u"钢索伸长为负值，计算有问题！");
                    stop = true;
                    break;
                }
                const double t = found[b] > 0 ? ea[b] * dl / found[b] : 0;
                r.tensions[b + 1] = t;
                mk += t * Arm(base, anchor[b], end);
            }
            r.theta = theta;
            if (stop)
                break;
            double mg = 0;
            for (const Piece& p : pieces)
                mg += p.w * std::abs(Turn(p.mid, base, cs, sn).X - base.X);
            double mp = 0;
            for (qsizetype i = 1; i < loads.size(); ++i)
                mp += Key(loads[i], "p=") * Arm(base, Turn(GetLineStartPoint(loads[i]), base, cs, sn),
                                                Turn(GetLineEndPoint(loads[i]), base, cs, sn));
            if (std::abs(theta) > kMaxTurn) {
                Warn(u"钢管段下转角度太大，计算有问题！");
                break;
            }
            if (mk - (mg + mp) > 1)
                break;
        }
    } else {
        Warn(u"扣索连接有问题！");
    }

    for (qsizetype i = 1; i < loads.size(); ++i) {
        const double a = GetLineAngle(loads[i]), p = Key(loads[i], "p=");
        r.dRx -= p * std::cos(a);
        r.dRy -= p * std::sin(a);
    }
    for (int b = 1; b <= nCables; ++b) {
        const double beta = GetLineAngle(BuildReverseLine(cables[b]));
        r.dRx -= r.tensions[b] * std::cos(beta);
        r.dRy -= r.tensions[b] * std::sin(beta);
    }
    for (const Piece& p : pieces)
        r.dRy += p.w;
    return r;
}

void SetArchFootReactions(TLine& line1, double dRx, double dRy)
{
    const double rx = Key(line1, "Rx=") - Key(line1, "addedRx=") + dRx;
    const double ry = Key(line1, "Ry=") - Key(line1, "addedRy=") + dRy;
    // Keys are found by their first occurrence in the text, and "addedRx="
    // holds "Rx=": the added values are taken out and appended after the
    // totals, so that "Rx=" and "Ry=" always come first.
    for (const QString& key : {QStringLiteral("addedRx="), QStringLiteral("addedRy=")}) {
        const qsizetype p = line1.lineStr.indexOf(key);
        if (p < 0)
            continue;
        qsizetype e = p + key.size();
        while (e < line1.lineStr.size() &&
               (line1.lineStr[e].isDigit() || QStringLiteral(".-+eE").contains(line1.lineStr[e])))
            ++e;
        line1.lineStr.remove(p, e - p);
    }
    SetLineValue(line1, QStringLiteral("Rx="), RoundToDigits(rx, 2));
    SetLineValue(line1, QStringLiteral("Ry="), RoundToDigits(ry, 2));
    SetLineValue(line1, QStringLiteral("addedRx="), RoundToDigits(dRx, 2));
    SetLineValue(line1, QStringLiteral("addedRy="), RoundToDigits(dRy, 2));
    SetLineValue(line1, QStringLiteral("*="), 1);
}
