// Sleeper numbers for the measuring points: by the tool's own list of
// sleepers and their chainages, or counted on from control points.
#include "rail/Veldmar.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

// Grid columns whose keys the recalculation writes: numbers put there would
// be overwritten by the next adjustment.
bool IsComputedColumn(int col) { return (col >= 21 && col <= 36) || col == 51 || col == 52; }

// Chainages are typed with a few decimals; a distance equal to the
// tolerance or a chainage at a control point must not be missed by the
// last bits of the binary sums.
constexpr double kChainageEps = 1e-9;

} // namespace

void TVeldmar::SleeperNumber(const TMyOLines& value)
{
    if (Count() < 1)
        return;
    const TMyLine* p = value.GetLine(0);
    int mode = 0;
    try {
        mode = p->GetLineInteger(QStringLiteral("Mode="));
    } catch (const TarvolaError&) {
        return;
    }
    if (mode != 0 && mode != 1)
        return;
    const int col = p->GetLineInteger(QStringLiteral("Col="));
    if (col < 0 || col > 52)
        throw TarvolaError(QStringLiteral("轨枕号的填入列%1不存在。").arg(col));
    if (IsComputedColumn(col))
        throw TarvolaError(
            QStringLiteral("“%1”列由调整计算填写，轨枕号不能填入该列，请在轨枕编号设置中另选一列。").arg(col));

    if (mode == 0) {
        const double t = std::abs(p->GetLineDouble(QStringLiteral("Limit=")));
        const int sCount = p->GetLineInteger(QStringLiteral("SCount="));
        const double k1 = Value(3, 1);
        const double kn = Value(3, Count());
        for (int i = 1; i <= Count(); ++i) {
            const double k = Value(3, i);
            QString number;
            for (int s = 1; s <= std::min(sCount, value.Count()); ++s) {
                const TMyLine* e = value.GetLine(s);
                const double d = e->GetLineDouble(QStringLiteral("SleeperNumberDK="));
                // Entries beyond the ends by more than the tolerance cannot
                // match; those within it still serve the first and last rows.
                if (d < k1 - t - kChainageEps)
                    continue;
                if (d > kn + t + kChainageEps)
                    break;
                if (std::abs(k - d) <= t + kChainageEps) {
                    number = e->GetLineString(QStringLiteral("SleeperNumber="));
                    break;
                }
            }
            SetText(ColumnKey(col), i, number);
        }
        return;
    }

    const int cCount = p->GetLineInteger(QStringLiteral("CCount="));
    for (int j = 1; j + 1 <= std::min(cCount, value.Count()); ++j) {
        const TMyLine* a = value.GetLine(j);
        const double d1 = a->GetLineDouble(QStringLiteral("ControlPointDK="));
        const double d2 = value.GetLine(j + 1)->GetLineDouble(QStringLiteral("ControlPointDK="));
        const QString name = a->GetLineString(QStringLiteral("ControlPoint="));
        int counter = 0;
        for (int i = 1; i <= Count(); ++i) {
            const double k = Value(3, i);
            if (k > d2 + kChainageEps)
                break;
            if (d1 - kChainageEps <= k && k < d2 - kChainageEps) {
                ++counter;
                SetText(ColumnKey(col), i, name + QString::number(counter).rightJustified(3, QLatin1Char('0')));
            }
        }
    }
}
