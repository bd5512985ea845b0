#include "segments/SegmentTypes.h"

#include "builders/GirderSegments.h"
#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QStringList>
#include <cmath>

namespace {

constexpr double kSame = 1e-3;
constexpr double kClosureLength = 2;
constexpr double kShortZeroBlockRun = 8;

enum : int
{
    kCantilever = 0,
    kZeroBlock = 1,
    kClosure = 2,
    kSideStraight = 3
};

QString SegmentName(const TOLinesSet& s, int i)
{
    const double dyh = s[i].size() > 1 ? GetLineValue(s[i][1], QStringLiteral("dyh=")) : 0;
    return dyh != 0 ? QStringLiteral("单元号%1").arg(dyh) : QStringLiteral("第%1个节段").arg(i);
}

} // namespace

QList<std::pair<int, int>> FindCoincidingSegmentCorners(const TOLinesSet& segments)
{
    QList<std::pair<int, int>> out;
    for (qsizetype j = 1; j < segments.size(); ++j) {
        if (segments[j].size() < 2)
            continue;
        const TOlinesLimit b = GetOlinesLimit(segments[j]);
        for (qsizetype i = 1; i < j; ++i) {
            if (segments[i].size() < 2)
                continue;
            const TOlinesLimit a = GetOlinesLimit(segments[i]);
            if (std::abs(a.MinX - b.MinX) < 1e-4 && std::abs(a.MaxY - b.MaxY) < 1e-4) {
                out.append({int(i), int(j)});
                break;
            }
        }
    }
    return out;
}

TOLinesSet ClassifyGirderSegmentTypes(const TOLinesSet& segments)
{
    const QList<std::pair<int, int>> same = FindCoincidingSegmentCorners(segments);
    if (!same.isEmpty()) {
        QStringList pairs;
        for (const auto& [a, b] : same)
            pairs << SegmentName(segments, a) + QStringLiteral("与") + SegmentName(segments, b);
        throw TarvolaError(
            QStringLiteral("主梁节段左上角重合（%1），无法排序，节段类型未修改").arg(pairs.join(QStringLiteral("，"))));
    }
    TOLinesSet s = GetArrangedEleOlinesSet(segments);
    const qsizetype n = s.size() - 1;
    if (n < 1)
        return s;
    TOLines all{TLine()};
    for (qsizetype i = 1; i <= n; ++i)
        all.append(s[i].mid(1));
    const TOlinesLimit whole = GetOlinesLimit(all);
    const double hMax = whole.MaxY - whole.MinY;

    QList<int> type(n + 1, kCantilever);
    QList<double> bottom(n + 1, 0.0);
    for (qsizetype i = 1; i <= n; ++i) {
        const TOlinesLimit b = GetOlinesLimit(s[i]);
        bottom[i] = b.MaxX - b.MinX;
        // A closure set by hand stays one when the types are worked out again.
        if (std::abs(bottom[i] - kClosureLength) < kSame ||
            GetLineValue(s[i][1], QStringLiteral("HLD=")) == double(kClosure))
            type[i] = kClosure;
        if (std::abs((b.MaxY - b.MinY) - hMax) < kSame)
            type[i] = kZeroBlock;
    }
    // A zero-block run shorter than 8 takes in the segment on either side;
    // the scan goes on two places after the run.
    for (qsizetype i = 1; i <= n;) {
        if (type[i] != kZeroBlock) {
            ++i;
            continue;
        }
        double sum = 0;
        qsizetype e = i;
        for (; e <= n && type[e] == kZeroBlock; ++e)
            sum += bottom[e];
        if (sum < kShortZeroBlockRun) {
            if (i > 1)
                type[i - 1] = kZeroBlock;
            if (e <= n)
                type[e] = kZeroBlock;
        }
        i = e + 2;
    }
    qsizetype first = 0, last = 0;
    for (qsizetype i = 1; i <= n; ++i)
        if (type[i] == kClosure) {
            if (first == 0)
                first = i;
            last = i;
        }
    if (first > 0) {
        for (qsizetype i = 1; i < first; ++i)
            type[i] = kSideStraight;
        for (qsizetype i = last + 1; i <= n; ++i)
            type[i] = kSideStraight;
    }
    for (qsizetype i = 1; i <= n; ++i)
        SetLineValue(s[i][1], QStringLiteral("HLD="), type[i]);
    return s;
}
