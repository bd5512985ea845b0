// Summaries of the rail record: adjustment amounts, limit I and II counts and
// the track quality index of every 200 m section.
#include "rail/Veldmar.h"
#include "rail/VeldmarCells.h"
#include "rail/VeldmarSet.h"

#include "records/NumberText.h"
#include "records/PropertyNumberScan.h"
#include "records/TarvolaError.h"

#include <QMap>
#include <array>
#include <cmath>
#include <vector>

namespace {

void Increment(TMyLine& line, const QString& key)
{
    const int n = line.GetLineString(key, QStringLiteral("0"), '<', '>').toInt();
    line.SetLineValue(key, n + 1);
}

} // namespace

int TVeldmar::LimitClass(double limitIIMax, double limitIIMin, double limitIMax, double limitIMin, double value)
{
    if (value < limitIIMin || value > limitIIMax)
        return 2;
    if (value < limitIMin || value > limitIMax)
        return 1;
    return 0;
}

void TVeldmar::StatisticAdjust(TMyOLines& value) const
{
    value.Clear();
    EnsureRows();
    // Amounts in ascending order; each line's counters in the order met.
    QMap<double, TMyLine> lines;
    for (int i = 1; i <= Count(); ++i)
        for (int key = 17; key <= 20; ++key) {
            const double v = Fast(key, i);
            if (v == 0)
                continue;
            auto it = lines.find(v);
            if (it == lines.end()) {
                TMyLine l(QStringLiteral("17<0>18<0>19<0>20<0>"));
                l.SetLineValue(QStringLiteral("SAT="), v, 15);
                it = lines.insert(v, l);
            }
            Increment(*it, Key(key));
        }
    for (const TMyLine& l : lines)
        value.Add(l);
}

void TVeldmar::StatisticParameter(TMyOLines& value, const TVeldmarSet& set) const
{
    struct Quantity
    {
        const char* Title;
        int Before, After, SetLine;
        bool Chord;
    };
    static const std::array<Quantity, 8> quantities{{
        {"高程", 4, 21, 22, false},
        {"平面位置", 5, 26, 27, false},
        {"水平/超高", 6, 31, 32, false},
        {"轨距", 7, 34, 35, false},
        {"高低[短波,5m]", 9, 24, 25, true},
        {"高低[长波,150m]", 11, 25, 26, true},
        {"轨向[短波,5m]", 13, 29, 30, true},
        {"轨向[长波,150m]", 15, 30, 31, true},
    }};
    value.Clear();
    EnsureRows();
    for (const Quantity& q : quantities) {
        const TMyLine* def = set.GetLine(q.SetLine);
        const double l1min = def->GetLineDouble(QStringLiteral("LimitIMin="));
        const double l1max = def->GetLineDouble(QStringLiteral("LimitIMax="));
        const double l2min = def->GetLineDouble(QStringLiteral("LimitIIMin="));
        const double l2max = def->GetLineDouble(QStringLiteral("LimitIIMax="));
        int counts[6] = {0, 0, 0, 0, 0, 0};
        for (int i = 1; i <= Count(); ++i) {
            double before = 0;
            if (q.Chord) {
                if (FastCell(q.Before, i, before) != 1)
                    continue;
            } else {
                before = Fast(q.Before, i);
            }
            ++counts[1];
            const int cb = LimitClass(l2max, l2min, l1max, l1min, before);
            if (cb == 1)
                ++counts[2];
            else if (cb == 2)
                ++counts[4];
            // A chord without a partner in the record has no after value.
            double after = 0;
            if (q.Chord ? FastCell(q.After, i, after) == 1 : (after = Fast(q.After, i), true)) {
                const int ca = LimitClass(l2max, l2min, l1max, l1min, after);
                if (ca == 1)
                    ++counts[3];
                else if (ca == 2)
                    ++counts[5];
            }
        }
        TMyLine l(QStringLiteral("Name=<%1>").arg(QString::fromUtf8(q.Title)));
        for (int k = 1; k <= 5; ++k)
            l.SetLineValue(Key(k), counts[k]);
        value.Add(l);
    }
}

namespace {

// The seven quantities of the index, in the order of their keys.
const std::array<const char*, 7> kTqiNames{"LeftG", "RightG", "LeftH", "RightH", "Superelevation", "Gauges", "Twist"};

// The rail values of a row by its guide rail side: LeftG, RightG, LeftH,
// RightH before (state 0) and after (state 1); false for a side other than
// 1 and -1, whose row carries no rail value.
bool RailKeys(int side, int state, std::array<int, 4>& keys)
{
    if (side == -1)
        keys = state == 0 ? std::array<int, 4>{5, 53, 51, 4} : std::array<int, 4>{26, 54, 52, 21};
    else if (side == 1)
        keys = state == 0 ? std::array<int, 4>{53, 5, 4, 51} : std::array<int, 4>{54, 26, 21, 52};
    else
        return false;
    return true;
}

} // namespace

void TVeldmar::StatisticTQI(TMyOLines& value)
{
    value.Clear();
    const int n = Count();
    if (n == 0)
        return;
    double twist = 0;
    if (ReadCell(252, 1, twist) == -2)
        for (int i = 1; i <= n; ++i)
            CalcTwistBefore(i);
    EnsureRows();

    // The sections: rows first..last, labelled when they start at a multiple
    // of 200 m. A gap in the chainage moves the next label to the multiple
    // at or below the row that opens it, never one step at a time.
    struct Section
    {
        int First = 1;
        int Last = 0;
        bool Labelled = false;
        int64_t K = 0;
    };
    std::vector<Section> sections;
    sections.push_back(Section{});
    for (int i = 1; i <= n; ++i)
        if (!VeldmarChainageInRange(Fast(3, i)))
            throw TarvolaError(QStringLiteral("第%1行的里程“%2”超出里程的范围（绝对值须小于1E15米），无法统计。")
                                   .arg(i)
                                   .arg(Text(3, i)));
    double m = std::trunc(Fast(3, 1) / 200);
    for (int i = 1; i <= n; ++i) {
        const double k = Fast(3, i);
        if (k >= m * 200) {
            if (i > 1)
                sections.back().Last = i - 1;
            else
                sections.pop_back();
            const double start = std::max(m, std::floor(k / 200));
            Section s;
            s.First = i;
            s.Labelled = true;
            s.K = int64_t(start * 200);
            sections.push_back(s);
            m = start + 1;
        }
    }
    sections.back().Last = n;

    // Each quantity's values of one row, before and after, with whether the
    // row carries it.
    struct RowValues
    {
        std::array<double, 7> V[2];
        std::array<bool, 7> Has[2];
    };
    auto rowValues = [&](int i, RowValues& r) {
        const int side = FastSide(i);
        for (int state = 0; state < 2; ++state) {
            r.Has[state].fill(false);
            r.V[state].fill(0);
            std::array<int, 4> keys;
            if (RailKeys(side, state, keys))
                for (int q = 0; q < 4; ++q) {
                    r.V[state][size_t(q)] = Fast(keys[size_t(q)], i);
                    r.Has[state][size_t(q)] = true;
                }
            r.V[state][4] = Fast(state == 0 ? 6 : 31, i);
            r.Has[state][4] = true;
            r.V[state][5] = Fast(state == 0 ? 7 : 34, i);
            r.Has[state][5] = true;
        }
        double b = 0;
        const int before = FastCell(252, i, b);
        if (before != 0) {
            // Any text but a number raises, naming it.
            r.V[0][6] = before == 1 ? b : StrToFloat(Text(252, i));
            r.Has[0][6] = true;
        }
        // A missing twist after reads as "-"; other text than a number is
        // left out.
        double t = 0;
        if (FastCell(152, i, t) == 1) {
            r.V[1][6] = t;
            r.Has[1][6] = true;
        }
    };

    std::vector<RowValues> rows;
    for (const Section& s : sections) {
        rows.resize(size_t(s.Last - s.First + 1));
        for (int i = s.First; i <= s.Last; ++i)
            rowValues(i, rows[size_t(i - s.First)]);
        TMyLine line;
        line.Tag1 = s.First;
        line.Tag2 = s.Last;
        if (s.Labelled)
            line.SetLineValue(QStringLiteral("K="), QString::number(s.K));
        // Means and population standard deviations over the rows that carry
        // each quantity (a row of another guide rail side carries no rail
        // value, a row near the end no twist): every quantity summed in row
        // order, all of them in one pass, then their squared deviations.
        double sum[2][7] = {}, sq[2][7] = {};
        int count[2][7] = {};
        for (const RowValues& r : rows)
            for (int state = 0; state < 2; ++state)
                for (size_t q = 0; q < 7; ++q)
                    if (r.Has[state][q]) {
                        sum[state][q] += r.V[state][q];
                        ++count[state][q];
                    }
        double mean[2][7], sd[2][7];
        for (int state = 0; state < 2; ++state)
            for (size_t q = 0; q < 7; ++q)
                mean[state][q] = count[state][q] ? sum[state][q] / count[state][q] : 0;
        for (const RowValues& r : rows)
            for (int state = 0; state < 2; ++state)
                for (size_t q = 0; q < 7; ++q)
                    if (r.Has[state][q])
                        sq[state][q] += (r.V[state][q] - mean[state][q]) * (r.V[state][q] - mean[state][q]);
        for (int state = 0; state < 2; ++state) {
            double tqi = 0;
            for (size_t q = 0; q < 7; ++q) {
                sd[state][q] = count[state][q] ? std::sqrt(sq[state][q] / count[state][q]) : 0;
                tqi += sd[state][q];
            }
            for (size_t q = 0; q < 7; ++q)
                line.SetLineValue(QStringLiteral("%1_%2=").arg(QLatin1String(kTqiNames[q])).arg(state), mean[state][q],
                                  15);
            for (size_t q = 0; q < 7; ++q)
                line.SetLineValue(QStringLiteral("%1_%2=").arg(QLatin1String(kTqiNames[q])).arg(state + 2),
                                  sd[state][q], 15);
            line.SetLineValue(QStringLiteral("TQI_%1=").arg(state + 2), tqi, 15);
        }
        value.Add(line);
    }
}
