#include "TendonBatchEdits.h"

#include "kernel/LineConstruct.h"
#include "prestress/PrestressTendon.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>

namespace {

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

} // namespace

void SetTendonParameter(TOLines& tendon, int item, double value)
{
    if (tendon.size() < 2)
        return;
    static const char* const keys[] = {
        PsbKey::kzhiYingLi, PsbKey::sChi, PsbKey::pianCha, PsbKey::mozu, PsbKey::HuiSuo, PsbKey::gshuN,
        PsbKey::gN,         "DisH=",      "DisH=",         PsbKey::kDia, "SGB=",         PsbKey::sgb,
        PsbKey::gshD};
    if (item < 0 || item > 12)
        return;
    TLine& l = tendon[1];
    Set(l, keys[item], value);
    if (item == 7 || item == 8)
        Set(l, "DingW=", item == 7 ? 0 : 1);
}

TOLinesSet ApplyTendonValueList(const TOLinesSet& ordered, const QStringList& values, int item, QList<int>* changed)
{
    QStringList list;
    for (const QString& v : values)
        if (!v.trimmed().isEmpty())
            list.append(v.trimmed());
    QList<double> numbers;
    if (item != 3)
        for (const QString& v : list)
            numbers.append(StrToFloat(v));
    TOLinesSet out{TOLines()};
    for (qsizetype k = 1; k < ordered.size() && k <= list.size(); ++k) {
        TOLines t = ordered[k];
        if (t.size() < 2)
            continue;
        switch (item) {
        case 0:
        case 1:
            Set(t[1], "DingW=", item);
            Set(t[1], "DisH=", numbers[k - 1]);
            break;
        case 2: Set(t[1], PsbKey::sgb, numbers[k - 1]); break;
        case 3: SetLineAngleBracketText(t[1], list[k - 1]); break;
        default: break;
        }
        out.append(t);
        if (changed)
            changed->append(int(k));
    }
    return out;
}

QStringList BuildTendonValueList(int n, int item, double start, double step)
{
    QStringList out;
    if (item == 3)
        return out;
    for (int k = 0; k < n; ++k)
        out.append(FloatToStr(item == 2 ? start + k : start + k * step));
    return out;
}

TOLinesSet NumberTendonConstructionSteps(const TOLinesSet& tendons, int v, bool equal)
{
    // Every tendon kept, also two whose first lines end at one point.
    TOLinesSet ordered = tendons;
    if (ordered.isEmpty())
        ordered.append(TOLines());
    std::stable_sort(ordered.begin() + 1, ordered.end(), [](const TOLines& a, const TOLines& b) {
        const double xa = a.size() > 1 ? GetLineEndPoint(a[1]).X : 0, xb = b.size() > 1 ? GetLineEndPoint(b[1]).X : 0;
        return xa < xb;
    });
    const qsizetype n = ordered.size() - 1;
    for (qsizetype i = 1; i <= n; ++i)
        if (ordered[i].size() > 1)
            Set(ordered[i][1], PsbKey::sgb, equal ? v : v + double(n - i));
    return ordered;
}
