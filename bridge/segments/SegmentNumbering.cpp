#include "SegmentNumbering.h"

#include "builders/GirderSegments.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PsbDesignData.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "segments/SegmentEndSections.h"
#include "segments/SegmentTypes.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int
{
    kCantilever = 0,
    kZeroBlock = 1,
    kClosure = 2,
    kSideStraight = 3
};

double Key(const TOLines& o, const char* key)
{
    return o.size() > 1 ? GetLineValue(o[1], QString::fromLatin1(key)) : 0;
}

int Type(const TOLines& o) { return int(std::lround(Key(o, "HLD="))); }

void Set(TOLines& o, const char* key, double v) { SetLineValue(o[1], QString::fromLatin1(key), v); }

bool HasKey(const TOLines& o, const char* key)
{
    return o.size() > 1 && NumericText(o[1]).contains(QString::fromLatin1(key));
}

// Grade and age of a newly numbered segment; values the user set stay.
void SetDefaultConcrete(TOLines& o)
{
    if (!HasKey(o, "CB="))
        Set(o, "CB=", 2);
    if (!HasKey(o, "lq="))
        Set(o, "lq=", 7);
}

double CentreX(const TOLines& o)
{
    const TOlinesLimit b = GetOlinesLimit(o);
    return (b.MinX + b.MaxX) / 2;
}

QString SegmentName(const TOLinesSet& s, int i)
{
    const double dyh = Key(s[i], "dyh=");
    return dyh != 0 ? QStringLiteral("单元号%1").arg(dyh) : QStringLiteral("第%1个节段").arg(i);
}

double SectionHeight(const TOLines& section)
{
    const TOlinesLimit b = GetOlinesLimit(section);
    return b.MaxY - b.MinY;
}

} // namespace

bool IsStageDiagramCopy(const TOLines& o) { return o.size() > 1 && o[1].tag1 == kStageCopyTag; }

int PsbStrandGradeOfClass(int psbClass)
{
    if (psbClass < 0 || psbClass >= kPsbClassCount)
        return 0;
    const double fpk = GetPsbDesignData(psbClass).Fpk;
    const double grades[] = {1470, 1570, 1720, 1860};
    for (int i = 0; i < 4; ++i)
        if (std::abs(fpk - grades[i]) < 0.5)
            return i + 1;
    return 0;
}

bool CheckBridgeBeamOlinesSet(TOLinesSet& ordered)
{
    bool moved = false;
    for (qsizetype i = 1; i + 1 < ordered.size(); ++i) {
        const TOlinesLimit a = GetOlinesLimit(ordered[i]), b = GetOlinesLimit(ordered[i + 1]);
        const TUserDefPoint end{a.MaxX, a.MaxY}, start{b.MinX, b.MaxY};
        if (std::hypot(end.X - start.X, end.Y - start.Y) <= 1e-4)
            continue;
        ordered[i + 1] = MoveOlines(ordered[i + 1], start, end);
        moved = true;
    }
    return moved;
}

TOLinesSet GetMaxXuanJiaoDuanNumber(const TOLinesSet& ordered, int& m)
{
    TOLinesSet s = ordered;
    const qsizetype n = s.size() - 1;
    m = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        if (Type(s[i]) != kClosure || i == n || Type(s[i + 1]) != kCantilever)
            continue;
        int count = 0;
        qsizetype j = i + 1;
        for (; j <= n; ++j) {
            if (Type(s[j]) == kZeroBlock)
                break;
            if (Type(s[j]) == kCantilever)
                ++count;
        }
        m = std::max(m, count);
        i = std::min(j, n);
    }
    // Forward pass: the right arms of the pier-top blocks.
    int c = 0;
    for (qsizetype i = 1; i < n; ++i) {
        const int l = Type(s[i]), r = Type(s[i + 1]);
        if (c == 0 && l == kZeroBlock && r == kCantilever) {
            c = 1;
            Set(s[i + 1], "sgb=", c);
        } else if (c > 0 && l == kCantilever && r == kCantilever) {
            Set(s[i + 1], "sgb=", ++c);
        } else if (c > 0 && r != kCantilever) {
            c = 0;
        }
    }
    // Backward pass: the left arms.
    c = 0;
    for (qsizetype i = n; i > 1; --i) {
        const int r = Type(s[i]), l = Type(s[i - 1]);
        if (c == 0 && r == kZeroBlock && l == kCantilever) {
            c = 1;
            Set(s[i - 1], "sgb=", c);
        } else if (c > 0 && l == kCantilever && r == kCantilever) {
            Set(s[i - 1], "sgb=", ++c);
        } else if (c > 0 && l != kCantilever) {
            c = 0;
        }
    }
    return s;
}

double GetMaxHeightOfOlinesSet(const TOLinesSet& s)
{
    double h = 0;
    for (qsizetype i = 1; i < s.size(); ++i)
        h = std::max(h, SectionHeight(s[i]));
    return h;
}

void CheckSegmentsCanBeOrdered(const TOLinesSet& segments)
{
    const QList<std::pair<int, int>> same = FindCoincidingSegmentCorners(segments);
    if (same.isEmpty())
        return;
    QStringList pairs;
    for (const auto& [a, b] : same)
        pairs << SegmentName(segments, a) + QStringLiteral("与") + SegmentName(segments, b);
    throw TarvolaError(
        QStringLiteral("主梁节段左上角重合（%1），无法排序，未编号").arg(pairs.join(QStringLiteral("，"))));
}

TSegmentModelNumbering NumberSegmentModel(const TOLinesSet& segments, const TOLinesSet& piers)
{
    CheckSegmentsCanBeOrdered(segments);
    TOLinesSet g = GetArrangedEleOlinesSet(segments);
    const qsizetype n = g.size() - 1;
    QList<qsizetype> closures;
    for (qsizetype i = 1; i <= n; ++i) {
        Set(g[i], "dyh=", double(i));
        Set(g[i], "sgjd=", 0);
        Set(g[i], "jdh1=", double(i));
        Set(g[i], "jdh2=", double(i + 1));
        SetDefaultConcrete(g[i]);
        if (Type(g[i]) == kZeroBlock)
            Set(g[i], "sgb=", 0);
        if (Type(g[i]) == kClosure)
            closures << i;
    }
    if (closures.size() < 2)
        throw TarvolaError(QStringLiteral("没有定义合拢段或合拢段总数小于2，不能操作!"));
    int m = 0;
    g = GetMaxXuanJiaoDuanNumber(g, m);
    int next = m + 2;
    for (qsizetype i = 1; i <= n; ++i) {
        if (Type(g[i]) == kSideStraight)
            Set(g[i], "sgb=", m + 1);
        else if (Type(g[i]) == kClosure)
            Set(g[i], "sgb=", next++);
    }

    TSegmentModelNumbering out;
    out.girder = g;
    out.piers = piers;
    int element = int(n), node = int(n + 1);
    // A column from top to bottom; its segments share their inner nodes.
    auto numberGroup = [&](QList<qsizetype> group) {
        if (group.isEmpty())
            return;
        std::stable_sort(group.begin(), group.end(), [&](qsizetype a, qsizetype b) {
            return GetOlinesLimit(piers[a]).MaxY > GetOlinesLimit(piers[b]).MaxY;
        });
        for (qsizetype k : group) {
            TOLines& p = out.piers[k];
            Set(p, "dyh=", ++element);
            Set(p, "jdh1=", ++node);
            Set(p, "jdh2=", node + 1);
            SetDefaultConcrete(p);
        }
        ++node;
    };
    for (qsizetype c = 0; c + 1 < closures.size(); ++c) {
        const double x1 = CentreX(g[closures[c]]), x2 = CentreX(g[closures[c + 1]]);
        QList<qsizetype> between;
        for (qsizetype i = 1; i < piers.size(); ++i)
            if (piers[i].size() > 1 && CentreX(piers[i]) > x1 && CentreX(piers[i]) < x2)
                between << i;
        if (between.isEmpty())
            continue;
        TOLines all{TLine()};
        for (qsizetype i : between)
            all.append(piers[i].mid(1));
        const TOlinesLimit b = GetOlinesLimit(all);
        const double mid = (b.MinX + b.MaxX) / 2;
        if (std::abs(mid - CentreX(piers[between[0]])) <= 1e-4) {
            numberGroup(between);
            continue;
        }
        QList<qsizetype> left, right;
        for (qsizetype i : between)
            (CentreX(piers[i]) < mid ? left : right) << i;
        numberGroup(left);
        numberGroup(right);
    }
    return out;
}

TOLinesSet SimpleSegmentNumbering(const TOLinesSet& segments)
{
    TOLinesSet g = GetArrangedEleOlinesSet(segments);
    for (qsizetype i = 1; i < g.size(); ++i) {
        Set(g[i], "dyh=", double(i));
        Set(g[i], "sgjd=", 0);
        Set(g[i], "jdh1=", double(i));
        Set(g[i], "jdh2=", double(i + 1));
    }
    return g;
}

QList<int> BatchPourNumbers(int n, int v, bool equal, bool leftDeeper)
{
    QList<int> out;
    for (int i = 1; i <= n; ++i)
        out << (equal ? v : leftDeeper ? v + i - 1 : v + n - i);
    return out;
}

bool CheckbEamSegOlinesSetSection(const TOLinesSet& beamSegOlinesSet, int& segXh, bool& isSecTuBian)
{
    isSecTuBian = false;
    double previousRight = 0;
    for (qsizetype i = 1; i < beamSegOlinesSet.size(); ++i) {
        const TOLines left = ExtractLeftSecOlines(beamSegOlinesSet[i]);
        if (left.size() < 2) {
            segXh = int(i);
            return false;
        }
        const double hL = SectionHeight(left);
        const TOLines right = ExtractRightSecOlines(beamSegOlinesSet[i]);
        if (i > 1 && std::abs(hL - previousRight) > 0.001) {
            isSecTuBian = true;
            segXh = int(i);
            return false;
        }
        if (right.size() < 2) {
            segXh = int(i);
            return false;
        }
        previousRight = SectionHeight(right);
    }
    return true;
}
