#include "sections/LiveLoadData.h"

#include "loads/LoadObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

double Key(const TLine& l, const QString& k) { return GetLineValue(l, k); }

QString Indexed(const char* family, int i) { return QStringLiteral("%1%2=").arg(QLatin1String(family)).arg(i + 1); }

} // namespace

TLiveLoadData DefaultLiveLoadData()
{
    TLiveLoadData d;
    d.RenQun = 3.5;
    d.cheDaoshu = 2;
    d.FenPei = 1.14;
    d.live = 1;
    return d;
}

TLiveLoadData GetLiveLoadData(const TOLines& olines)
{
    TLiveLoadData d;
    if (olines.size() < 2)
        return d;
    const TLine& l = olines[1];
    d.lvType = int(std::trunc(Key(l, QStringLiteral("lvType="))));
    d.RenQun = Key(l, QStringLiteral("RenQun="));
    d.cheDaoshu = Key(l, QStringLiteral("cheDaoshu="));
    d.FenPei = Key(l, QStringLiteral("FenPei="));
    for (int i = 0; i < 6; ++i) {
        d.t[i] = Key(l, Indexed("t", i));
        d.d[i] = Key(l, Indexed("d", i));
        d.l[i] = Key(l, Indexed("l", i));
    }
    d.live = Key(l, QStringLiteral("live="));
    d.psb = Key(l, QStringLiteral("psb="));
    d.self = Key(l, QStringLiteral("self="));
    return d;
}

void SetLiveLoadData(TOLines& olines, TLiveLoadData data)
{
    if (olines.size() < 2)
        return;
    if (data.cheDaoshu == 0)
        data = DefaultLiveLoadData();
    TLine& l = olines[1];
    SetLineValue(l, QStringLiteral("lvType="), data.lvType);
    SetLineValue(l, QStringLiteral("RenQun="), data.RenQun);
    SetLineValue(l, QStringLiteral("cheDaoshu="), data.cheDaoshu);
    SetLineValue(l, QStringLiteral("FenPei="), data.FenPei);
    for (const auto& [family, values] : {std::pair{"t", data.t}, std::pair{"d", data.d}, std::pair{"l", data.l}})
        for (int i = 0; i < 6; ++i)
            SetLineValue(l, Indexed(family, i), values[i]);
    SetLineValue(l, QStringLiteral("live="), data.live);
    SetLineValue(l, QStringLiteral("psb="), data.psb);
    SetLineValue(l, QStringLiteral("self="), data.self);
    SetOlinesLineColor(kLoadColor, olines);
    SetOlinesUseTypeExceptTextAndArrow(kLoadCombinationKind, olines);
}
