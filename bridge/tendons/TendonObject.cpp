#include "TendonObject.h"

#include "kernel/LineConstruct.h"
#include "records/NumberText.h"
#include "tendons/LeadLineTendon.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineBasics.h"
#include "kernel/LineTransform.h"
#include "edit/OlinesEdit.h"
#include "sections/ClosedOutlines.h"
#include "kernel/SupportSymbols.h"
#include "lines/OlinesIntersections.h"
#include "lines/OlinesOrdering.h"
#include "lines/PolylineEdit.h"
#include "records/TarvolaError.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PsbDesignData.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "roaddesign/OlinesLength.h"

#include <algorithm>
#include <cmath>

namespace {

const double kGradeFpk[] = {1470, 1570, 1720, 1860};

// The class text without its strength: steel kind and diameter.
QString KindOfClass(int psbClass)
{
    const QString t = GetPsbDesignData(psbClass).psbStr;
    const qsizetype at = t.indexOf(QLatin1String(" fpk="));
    return at < 0 ? t : t.left(at);
}

} // namespace

int GetPsbOlinesType(TOLines& tendon)
{
    if (tendon.size() < 4)
        return 0;
    const TUserDefPoint a = GetLineStartPoint(tendon[1]), b = GetLineEndPoint(tendon[1]);
    if (b.X > a.X && b.Y - a.Y > 0.3 && IsCurvedLine(tendon[2]) && IsHorizontalLine(tendon[3])) {
        SetLineValue(tendon[1], QStringLiteral("TYP="), 1);
        return 1;
    }
    return 0;
}

int GetTendonFamily(TOLines& tendon)
{
    if (tendon.size() < 2)
        return 0;
    const int typ = int(std::trunc(GetLineValue(tendon[1], QStringLiteral("TYP="))));
    return typ != 0 ? typ : GetPsbOlinesType(tendon);
}

TDuctCoefficients GetDuctCoefficients(int tubeClass, bool threaded)
{
    struct TRow
    {
        double k, mu, muThreaded;
    };
    static const TRow rows[] = {
        {0.0015, 0.225, 0.5}, {0.0015, 0.155, 0}, {0.003, 0.35, 0.4}, {0.001, 0.25, 0}, {0.0015, 0.55, 0.6}};
    const TRow& r = rows[(tubeClass >= 0 && tubeClass <= 4) ? tubeClass : 0];
    return {r.k, threaded ? r.muThreaded : r.mu};
}

QStringList DuctKindTexts()
{
    return {QStringLiteral("预埋金属波纹管"), QStringLiteral("预埋塑料波纹管"), QStringLiteral("预埋铁皮管"),
            QStringLiteral("预埋钢管"), QStringLiteral("抽心成型")};
}

QStringList StrandGradeTexts()
{
    return {QStringLiteral("JTG2004(S) Strand 1470"), QStringLiteral("JTG2004(S) Strand 1570"),
            QStringLiteral("JTG2004(S) Strand 1720"), QStringLiteral("JTG2004(S) Strand 1860")};
}

int StrandGradeItemOfClass(int psbClass)
{
    if (psbClass < 0 || psbClass >= kPsbClassCount)
        return -1;
    const double fpk = GetPsbDesignData(psbClass).Fpk;
    for (int i = 0; i < 4; ++i)
        if (std::fabs(fpk - kGradeFpk[i]) < 0.5)
            return i;
    return -1;
}

int PsbClassOfStrandGradeItem(int item, int currentClass)
{
    if (item < 0 || item > 3 || item == StrandGradeItemOfClass(currentClass))
        return currentClass;
    const QString kind = KindOfClass(currentClass);
    int firstStrand = -1;
    for (int c = 0; c < kPsbClassCount; ++c) {
        const TPsbDesignData d = GetPsbDesignData(c);
        if (std::fabs(d.Fpk - kGradeFpk[item]) >= 0.5)
            continue;
        if (!kind.isEmpty() && KindOfClass(c) == kind)
            return c;
        if (firstStrand < 0 && d.psbStr.contains(QStringLiteral("钢绞线")))
            firstStrand = c;
    }
    return firstStrand < 0 ? currentClass : firstStrand;
}

void SetTendonRecord(TOLines& tendon, const TPsbData& fromPage)
{
    if (tendon.size() < 2)
        return;
    const TPsbData own = GetPsbDataOfOlines(tendon);
    TPsbData d = fromPage;
    d.isOutBeam = own.isOutBeam;
    d.delStage = own.delStage;
    d.fullStage = own.fullStage;
    d.beginElement = own.beginElement;
    d.secYs = own.secYs;
    d.psbItemIndex = own.psbItemIndex;
    SetPsbDataOfOlines(tendon, d);
}

TOLinesSet GetArrangedPsbOlinesSetFromSmallToBig(const TOLinesSet& s)
{
    QList<double> length(s.size(), 0.0);
    for (int i = 1; i < s.size(); ++i)
        length[i] = GetOlinesTotalLength(s[i]);
    // Each tendon goes before the first one at least 0.001 longer: lengths
    // within 0.001 keep the set's order.
    QList<int> order;
    for (int i = 1; i < s.size(); ++i) {
        qsizetype at = order.size();
        for (qsizetype j = 0; j < order.size(); ++j)
            if (length[order[j]] - length[i] >= 0.001) {
                at = j;
                break;
            }
        order.insert(at, i);
    }
    TOLinesSet out{TOLines()};
    for (int i : order)
        out.append(s[i]);
    return out;
}

TOLinesSet GetArrangedPsbOlinesSetFromShortToLong(const TOLinesSet& s)
{
    TOLinesSet out = GetArrangedPsbOlinesSetFromSmallToBig(s);
    for (qsizetype i = 1; i < out.size(); ++i)
        if (out[i].size() > 1)
            SetLineAngleBracketText(out[i][1], QStringLiteral("B%1").arg(i));
    return out;
}

TOLinesSet GetArrangedPsbOlinesSetFromDownToTop(const TOLinesSet& s)
{
    return GetArrangedPsbOlinesSetFromSmallToBig(s);
}

const QString kMsgLocalTendonNone = QStringLiteral("钢束选择器附近没有钢束对象，操作失败！");
const QString kMsgLocalSupportNone = QStringLiteral("钢束选择器附近没有支座对象，操作失败！");
const QString kMsgLocalTendonMisplaced = QStringLiteral("钢束与支座的相对位置不合适，操作失败！");
const QString kMsgNoTendon = QStringLiteral("没有选中钢束对象，操作失败！");

TLine GetNearestSupportVertical(const TUserDefPoint& start, const TOLines& supportLines)
{
    TOLines verticals{TLine()};
    for (qsizetype i = 1; i < supportLines.size(); ++i) {
        const int kind = supportLines[i].LineGroupUseType;
        if (kind < 10001 || kind > 10018)
            continue;
        const TUserDefPoint j = GetSupportJointPoint(supportLines[i]);
        verticals.append(GetLineFromTwoPoint({j.X, j.Y - 1000}, {j.X, j.Y + 1000}));
    }
    if (verticals.size() < 2)
        throw TarvolaError(kMsgLocalSupportNone);
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(verticals, start, feet, nearest);
    TLine v = nearest.size() > 1 ? nearest[1] : verticals[1];
    if (GetLineEndPoint(v).Y < GetLineStartPoint(v).Y)
        v = GetLineFromTwoPoint(GetLineEndPoint(v), GetLineStartPoint(v));
    return v;
}

bool IsTendonCrossedOnceBySupport(const TOLines& tendon, const TLine& vertical)
{
    if (tendon.size() < 2)
        return false;
    const TOLines lines =
        GetLineValue(tendon[1], QStringLiteral("csCount=")) > 0 ? RemoveOlinesFilletArcs(tendon) : tendon;
    TPointsSet pts;
    GetLineOlinesCrossPoints(vertical, lines, pts);
    if (pts.size() != 2) // element 0 is the placeholder
        return false;
    return GetOlinesLinesAtPoint(pts[1], lines).size() == 2;
}

namespace {

QString Field8(double v)
{
    const QString s = QString::asprintf("%8.3f", RoundToDigits(v, 3));
    return s.startsWith(QLatin1Char(' ')) ? s : QStringLiteral(" ") + s;
}

} // namespace

QStringList GetLeadLineTableOfTendon(const TOLines& tendon, const TUserDefPoint& structureOrigin)
{
    QStringList out{QString(), QStringLiteral("桥梁博士中导线法预应力钢束曲线要素表"), QString()};
    const TOLines lead = tendon.size() > 1 ? GetTendonLeadLine(tendon) : TOLines();
    TUserDefPoint origin = structureOrigin;
    if (lead.size() > 1) {
        origin = GetLineStartPoint(lead[1]);
        const QList<TUserDefPoint4> pts = GetLeadLineTurnPoints(lead);
        // A tendon of one lead line lists no rows.
        if (pts.size() > 2)
            for (qsizetype i = 0; i < pts.size(); ++i)
                out << QString::asprintf("%4d", int(i + 1)) + Field8(pts[i].x - origin.X) +
                           Field8(pts[i].y - origin.Y) + Field8(pts[i].r);
    }
    out << QStringLiteral("     ") << QStringLiteral(" 钢束坐标原点相对结构坐标原点的距离") << QStringLiteral("     ");
    out << QString::asprintf("%8.3f", RoundToDigits(origin.X - structureOrigin.X, 3)) + QStringLiteral("  ") +
               QString::asprintf("%8.3f", RoundToDigits(origin.Y - structureOrigin.Y, 3));
    return out;
}

TOLines BuildRebarOfRows(const TUserDefPoint& base, const QList<TRebarRow>& rows, TGjData data, double firstLength,
                         double lastLength)
{
    // A negative end length would turn that segment back on itself.
    if (firstLength < 0 || lastLength < 0)
        throw TarvolaError(QStringLiteral("首段、末段钢筋长度不能小于0，操作失败！"));
    TOLines bar{TLine()};
    QList<double> lmax;
    TUserDefPoint p = base;
    double previousR = 0;
    for (const TRebarRow& row : rows) {
        const TUserDefPoint q{p.X + row.a, p.Y + row.b};
        if (!IsSamePoint(p, q)) {
            TLine l = GetLineFromTwoPoint(p, q);
            l.LineGroupUseType = kTendonKind;
            SetLineValue(l, QStringLiteral("r1="), bar.size() == 1 ? 0 : previousR);
            SetLineValue(l, QStringLiteral("r2="), row.r);
            SetLineValue(l, QStringLiteral("Lmax="), std::abs(row.Lmax));
            bar.append(l);
            lmax << std::abs(row.Lmax);
            previousR = row.r;
        }
        p = q;
    }
    if (bar.size() < 2)
        throw TarvolaError(QStringLiteral("钢筋线段的长度均为0，没有钢筋可以创建，操作失败！"));
    SetLineValue(bar.last(), QStringLiteral("r2="), 0);
    const int j = int(bar.size() - 1);
    data.wgLen1 = firstLength;
    data.wgLen2 = lastLength;
    data.guJin = 0;
    data.GuJinExtL = 0;
    if (j == 1) {
        // The length from the end, then from the start; a length of 0 keeps
        // that end (the bar was cut to nothing otherwise).
        TLine& l = bar[1];
        if (firstLength != 0)
            l = GetReverseLine(CutLineToLength(GetReverseLine(l), firstLength));
        if (lastLength != 0)
            l = CutLineToLength(l, lastLength);
        SetLineValue(l, QStringLiteral("LineCount="), 1);
        SetLineValue(l, QStringLiteral("csCount="), 0);
        SetGjDataOfOlines(bar, data);
        SetLineValue(bar[1], QStringLiteral("LineCount="), 1);
        SetLineValue(bar[1], QStringLiteral("csCount="), 0);
    } else {
        const bool stirrup = IsSingleClosedOlines(bar);
        bar = GetOlinesWithFillets(bar);
        if (stirrup) {
            data.GuJinExtL = firstLength;
            data.guJin = 1;
        } else {
            if (firstLength != 0)
                bar[1] = GetReverseLine(CutLineToLength(GetReverseLine(bar[1]), firstLength));
            if (lastLength != 0)
                bar.last() = CutLineToLength(bar.last(), lastLength);
        }
        SetLineValue(bar[1], QStringLiteral("LineCount="), 0);
        SetLineValue(bar[1], QStringLiteral("csCount="), double(bar.size() - 1));
        SetGjDataOfOlines(bar, data);
        SetLineValue(bar[1], QStringLiteral("LineCount="), 0);
        SetLineValue(bar[1], QStringLiteral("csCount="), double(bar.size() - 1));
    }
    // Values typed far too large leave points that are no numbers.
    for (qsizetype i = 1; i < bar.size(); ++i)
        for (const TUserDefPoint& q : {bar[i].ExtractPoint(0), bar[i].ExtractPoint(1)})
            if (!std::isfinite(q.X) || !std::isfinite(q.Y))
                throw TarvolaError(QStringLiteral("钢筋数据不合理，操作失败！"));
    SetLineValue(bar[1], QStringLiteral("mN="), j);
    for (int k = 0; k < j; ++k)
        SetLineValue(bar[1], QStringLiteral("L%1=").arg(k + 1), lmax[k]);
    return bar;
}
