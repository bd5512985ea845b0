#include "LeadLineTendon.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "lines/PolylineEdit.h"
#include "prestress/PrestressTendon.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>
#include <numbers>

namespace {

const QString kR1 = QStringLiteral("r1=");
const QString kR2 = QStringLiteral("r2=");

double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }

TLine LeadLine(const TUserDefPoint& p, const TUserDefPoint& q, double r1, double r2)
{
    TLine l = GetLineFromTwoPoint(p, q);
    l.LineGroupUseType = kTendonKind;
    SetLineValue(l, kR1, r1);
    SetLineValue(l, kR2, r2);
    return l;
}

double Direction(const TLine& l)
{
    const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
    return std::atan2(b.Y - a.Y, b.X - a.X);
}

// The deflection at the corner between two straight lines, in [0, π].
double Deflection(const TLine& a, const TLine& b)
{
    double d = std::fabs(Direction(b) - Direction(a));
    if (d > std::numbers::pi)
        d = 2 * std::numbers::pi - d;
    return d;
}

} // namespace

TOLines GetLeaderLineEgobject(const QList<TUserDefPoint4>& points, bool& rounded)
{
    rounded = false;
    TOLines lead{TLine()};
    QList<double> radii; // the radius at the end of each kept line's start point
    int last = -1;       // the point the next kept line starts at
    for (int i = 0; i + 1 < points.size(); ++i) {
        const int from = last < 0 ? i : last;
        const TUserDefPoint p{points[from].x, points[from].y}, q{points[i + 1].x, points[i + 1].y};
        if (std::hypot(q.X - p.X, q.Y - p.Y) <= kLeadLineMinLength) {
            last = from;
            continue;
        }
        lead.append(LeadLine(p, q, points[from].r, points[i + 1].r));
        last = i + 1;
    }
    if (lead.size() > 1) {
        SetLineValue(lead[1], kR1, 0);
        SetLineValue(lead.last(), kR2, 0);
        for (qsizetype i = 1; i + 1 < lead.size(); ++i)
            rounded = rounded || Key(lead[i], kR2) > kLeadLineMinRadius;
        SetLineValue(lead[1], QStringLiteral("LineCount="), double(lead.size() - 1));
    }
    return lead;
}

TOLines GetLeaderLineOfRows(const QList<TLeadLineRow>& rows, const TUserDefPoint& base, bool& rounded)
{
    rounded = false;
    TOLines lead{TLine()};
    TUserDefPoint p = base;
    double previous = 0;
    for (const TLeadLineRow& row : rows) {
        const double a = row.angle * std::numbers::pi / 180;
        const TUserDefPoint q{p.X + row.L * std::cos(a), p.Y + row.L * std::sin(a)};
        rounded = rounded || std::fabs(row.r) > kLeadLineMinRadius;
        if (std::hypot(q.X - p.X, q.Y - p.Y) >= kLeadLineMinLength) {
            lead.append(LeadLine(p, q, lead.size() == 1 ? 0 : previous, row.r));
            previous = row.r;
        }
        p = q;
    }
    if (lead.size() > 1) {
        SetLineValue(lead.last(), kR2, 0);
        SetLineValue(lead[1], QStringLiteral("LineCount="), double(lead.size() - 1));
    }
    return lead;
}

void CheckLeadLineFillets(const TOLines& lead)
{
    const qsizetype n = lead.size() - 1;
    // Tangent length at the corner after line i (0 where none is rounded).
    QList<double> t(n + 1, 0.0);
    for (qsizetype i = 1; i < n; ++i) {
        const double r = Key(lead[i], kR2);
        if (r <= kLeadLineMinRadius || IsCurvedLine(lead[i]) || IsCurvedLine(lead[i + 1]))
            continue;
        const double delta = Deflection(lead[i], lead[i + 1]);
        if (delta >= std::numbers::pi - 1e-9)
            throw TarvolaError(
                QStringLiteral(
                    "第%1个转折点处导线折回，不能以半径%2圆顺，钢束圆弧半径数据不合理不能够创建钢束对象，操作失败！")
                    .arg(i + 1)
                    .arg(FloatToStr(r)));
        t[i] = delta < 1e-9 ? 0 : r * std::tan(delta / 2);
    }
    for (qsizetype i = 1; i <= n; ++i) {
        const double before = i > 1 ? t[i - 1] : 0, after = t[i];
        if (before == 0 && after == 0)
            continue;
        const double L = GetLineLength(lead[i]);
        if (before + after >= L - 1e-9)
            throw TarvolaError(QStringLiteral("第%1段导线长%2，放不下两端圆弧的切线长%3与%"
                                              "4，钢束圆弧半径数据不合理不能够创建钢束对象，操作失败！")
                                   .arg(i)
                                   .arg(FloatToStr(RoundToDigits(L, 4)))
                                   .arg(FloatToStr(RoundToDigits(before, 4)))
                                   .arg(FloatToStr(RoundToDigits(after, 4))));
    }
}

TOLines BuildTendonChain(const TOLines& lead)
{
    if (lead.size() < 2)
        return {};
    CheckLeadLineFillets(lead);
    TOLines work = lead;
    SetLineValue(work[1], QStringLiteral("csCount="), 0);
    TOLines chain = RebuildPsbOlines(work);
    if (chain.size() < 2)
        throw TarvolaError(QStringLiteral("钢束圆弧半径数据不合理不能够创建钢束对象，操作失败！"));
    for (qsizetype i = 1; i < chain.size(); ++i)
        chain[i].LineGroupUseType = kTendonKind;
    SetLineValue(chain[1], QStringLiteral("csCount="), double(chain.size() - 1));
    SetLineValue(chain[1], QStringLiteral("LineCount="), 0);
    return chain;
}

TOLines CreatePrestresedSteelBundleOlinesI(const QList<TUserDefPoint4>& points)
{
    bool rounded = false;
    return BuildTendonChain(GetLeaderLineEgobject(points, rounded));
}

TOLines CreatePrestresedSteelBundleOlinesIII(const QList<TLeadLineRow>& rows, const TUserDefPoint& base)
{
    bool rounded = false;
    return BuildTendonChain(GetLeaderLineOfRows(rows, base, rounded));
}

TOLines GetTendonLeadLine(const TOLines& tendon)
{
    if (tendon.size() < 2)
        return tendon;
    const int lineCount = int(std::trunc(Key(tendon[1], QStringLiteral("LineCount="))));
    TOLines lead;
    if (lineCount > 0) {
        lead = tendon.mid(0, std::min<qsizetype>(tendon.size(), lineCount + 1));
    } else {
        lead = RemoveOlinesFilletArcs(tendon);
        if (lead.isEmpty())
            lead.append(TLine());
        lead[0] = tendon[0];
    }
    if (lead.size() < 2)
        return lead;
    const double r1 = Key(lead[1], kR1), r2 = Key(lead[1], kR2);
    lead[1].lineStr = tendon[1].lineStr;
    lead[1].pageName = tendon[1].pageName;
    SetLineValue(lead[1], kR1, r1);
    SetLineValue(lead[1], kR2, r2);
    for (qsizetype i = 1; i < lead.size(); ++i)
        lead[i].LineGroupUseType = kTendonKind;
    SetLineValue(lead[1], QStringLiteral("LineCount="), double(lead.size() - 1));
    SetLineValue(lead[1], QStringLiteral("csCount="), 0);
    return lead;
}

QList<TUserDefPoint4> GetLeadLineTurnPoints(const TOLines& lead)
{
    QList<TUserDefPoint4> out;
    for (qsizetype i = 1; i < lead.size(); ++i) {
        const TUserDefPoint p = GetLineStartPoint(lead[i]);
        out.append({p.X, p.Y, 0, i == 1 ? 0 : Key(lead[i - 1], kR2), 0});
    }
    if (lead.size() > 1) {
        const TUserDefPoint q = GetLineEndPoint(lead.last());
        out.append({q.X, q.Y, 0, 0, 0});
    }
    return out;
}

double ListedLeadLineAngle(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    if (a < 0)
        a += 360;
    if (a > 270)
        a -= 360;
    return a;
}

QList<TLeadLineRow> GetLeadLineRows(const TOLines& lead)
{
    QList<TLeadLineRow> out;
    for (qsizetype i = 1; i < lead.size(); ++i)
        out.append({GetLineLength(lead[i]), ListedLeadLineAngle(Direction(lead[i]) * 180 / std::numbers::pi),
                    Key(lead[i], kR2)});
    return out;
}
