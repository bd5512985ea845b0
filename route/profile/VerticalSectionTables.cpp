#include "profile/VerticalSectionTables.h"

#include "profile/ProfileTablesP.h"

#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kNone = 1e30;
constexpr int kPageRows = 46;
constexpr int kPointsPerPage = 21;
// The regular stakes a table takes at most.
constexpr int kMostStakes = 100000;

double D(const QString& data, const char* key) { return GetDouble(data, QString::fromLatin1(key), 0); }

TLine Stake(double lenDis, const QString& remark)
{
    TLine l;
    Parse(l.lineStr, QStringLiteral("LenDis="), FormatFixed(lenDis, 15));
    Parse(l.lineStr, QStringLiteral("Remark="), remark);
    l.Points[0].X = lenDis; // exact position for sorting and comparing
    return l;
}

void Number(TWorkSheet& sheet, int row, int col, double v) { sheet.SetNumber(row, col, v, QString(), FloatToStr(v)); }

} // namespace

TOLines CreateVerticalSectionStakes(const TVerticalSection& sec, const TVerticalStakeOptions& options)
{
    QList<TLine> stakes;
    if (options.Regular) {
        if (!(options.Interval > 0))
            throw TarvolaError(QStringLiteral("桩间距必须大于0"));
        const double a = sec.ProfilePosOf(TChainage(options.StartK)).Metres();
        const double b = sec.ProfilePosOf(TChainage(options.EndK)).Metres();
        // A range the table could not hold (or no number at all) is refused
        // before a stake is made.
        if (!std::isfinite(a) || !std::isfinite(b) || (b - a) / options.Interval > kMostStakes)
            throw TarvolaError(QStringLiteral("起始桩号“%1”、终点桩号“%2”与桩间距“%3”给出的桩数超过%4，无法生成！")
                                   .arg(options.StartK, options.EndK, FloatToStr(options.Interval))
                                   .arg(kMostStakes));
        for (int k = 0;; ++k) {
            const double q = a + k * options.Interval;
            if (!(q < b))
                break;
            stakes.append(Stake(q, QString()));
        }
        stakes.append(Stake(b, QString()));
    }
    if (options.MainPoints) {
        const TOLines pts = sec.GetTurningData();
        const double x0 = sec.GetStartPt().X;
        for (qsizetype i = 2; i + 1 < pts.size(); ++i) {
            const QString& d = pts[i].lineStr;
            stakes.append(Stake(D(d, "Pt.X=") + x0, QStringLiteral("SJD")));
            if (std::fabs(D(d, "R=")) > 1e-8) {
                stakes.append(Stake(D(d, "Pt1.X=") + x0, QStringLiteral("SZY")));
                stakes.append(Stake(D(d, "Pt2.X=") + x0, QStringLiteral("SYZ")));
            }
        }
    }
    for (const QString& k : options.ExtraK)
        stakes.append(Stake(sec.ProfilePosOf(TChainage(k)).Metres(), QStringLiteral("加桩")));
    std::stable_sort(stakes.begin(), stakes.end(),
                     [](const TLine& a, const TLine& b) { return a.Points[0].X < b.Points[0].X; });
    // Of stakes at one position the remarked ones stay; plain ones stay only
    // when none is remarked, and then once.
    for (qsizetype i = 0; i < stakes.size();) {
        qsizetype j = i + 1;
        bool remarked = !GetString(stakes[i].lineStr, QStringLiteral("Remark=")).isEmpty();
        for (; j < stakes.size() && stakes[j].Points[0].X == stakes[i].Points[0].X; ++j)
            if (!GetString(stakes[j].lineStr, QStringLiteral("Remark=")).isEmpty())
                remarked = true;
        bool keptPlain = false;
        for (qsizetype k = i; k < j; ++k) {
            if (!GetString(stakes[k].lineStr, QStringLiteral("Remark=")).isEmpty())
                continue;
            if (remarked || keptPlain)
                Parse(stakes[k].lineStr, QStringLiteral("NotUse="), QStringLiteral("-1"));
            keptPlain = true;
        }
        i = j;
    }
    TOLines out{TLine()};
    out.append(stakes);
    return out;
}

TStrTable CreateVerticalSectionElevationTable(const TVerticalSection& sec, const TVerticalStakeOptions& options,
                                              int& rows)
{
    const TOLines stakes = CreateVerticalSectionStakes(sec, options);
    TStrTable t = ProfileElevationTableWithHeaders();
    for (qsizetype i = 1; i < stakes.size(); ++i) {
        const TLine& s = stakes[i];
        if (GetString(s.lineStr, QStringLiteral("NotUse=")) == QLatin1String("-1"))
            continue;
        const double at = s.Points[0].X;
        double hg = kNone;
        const double hd = sec.CalculateDesignHeightAndDMHeight(at, hg);
        QStringList row(6);
        row[1] = sec.ChainageLabel(TProfilePos(at), QStringLiteral("长链后"));
        row[5] = GetString(s.lineStr, QStringLiteral("Remark="));
        if (hg < kNone)
            row[2] = FloatToStr(hg);
        if (hd < kNone)
            row[3] = FloatToStr(hd);
        else
            row[5] = QStringLiteral("计算无效，桩号超出范围");
        if (hg < kNone && hd < kNone)
            row[4] = FloatToStr(RoundToDigits(hd - hg, 10));
        t.append(row);
    }
    // A table of its headings alone is no table of elevations.
    if (t.size() == ProfileElevationTableWithHeaders().size())
        throw TarvolaError(QStringLiteral("没有要计算的桩号：请勾选“逐桩点”或“竖曲线主点”，或输入加桩"));
    rows = int(t.size());
    return t;
}

TWorkSheet CreateVerticalSectionCurveSheet(const TVerticalSection& sec)
{
    const TOLines pts = sec.GetTurningData();
    const int n = int(pts.size()) - 1;
    TWorkSheet sheet(QStringLiteral("竖曲线要素表"));
    const int pages = std::max(1, (n + 19) / 20);
    for (int p = 1; p <= pages; ++p) {
        const int top = (p - 1) * kPageRows;
        WriteCurveSheetHeadings(sheet, top);
        sheet.SetText(top + 1, 11, FormatText(QStringLiteral("第 %d 页 共 %d 页"), {p, pages}));
    }
    if (n < 1)
        return sheet;
    const double x0 = sec.GetStartPt().X;
    auto k = [&](double lenDis) { return sec.ChainageLabel(TProfilePos(lenDis), QStringLiteral("长链后")); };
    int s = 1;
    for (int p = 1; p <= pages; ++p) {
        const int count = std::min(n - s + 1, kPointsPerPage);
        for (int j = 1; j <= count; ++j) {
            const int r = (p - 1) * kPageRows + 4 + 2 * (j - 1);
            const QString& d = pts[s].lineStr;
            Number(sheet, r, 0, s);
            sheet.SetText(r, 1, k(D(d, "LenDis=")));
            Number(sheet, r, 2, D(d, "H="));
            if (s != 1 && s != n) {
                const double R = RoundByFormat(std::fabs(D(d, "R=")), 3);
                Number(sheet, r, std::lround(D(d, "Sign=")) == -1 ? 3 : 4, R);
                Number(sheet, r, 5, RoundByFormat(D(d, "T="), 3));
                Number(sheet, r, 6, RoundByFormat(D(d, "E="), 3));
                sheet.SetText(r, 7, k(D(d, "Pt1.X=") + x0));
                sheet.SetText(r, 8, k(D(d, "Pt2.X=") + x0));
            }
            if (s != 1 && j > 1) {
                const double g = RoundByFormat(D(d, "PoDu=") * 100, 3);
                if (g > 0)
                    Number(sheet, r - 1, 9, g);
                else
                    Number(sheet, r - 1, 10, std::fabs(g));
                Number(sheet, r - 1, 11, RoundByFormat(D(d, "PoDuLen="), 3));
                Number(sheet, r - 1, 12, RoundByFormat(D(d, "StPoDuLen="), 3));
            }
            ++s;
        }
        --s;
    }
    return sheet;
}
