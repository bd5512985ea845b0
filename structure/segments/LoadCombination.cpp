#include "segments/LoadCombination.h"

namespace {

double* Weight(TLiveLoadData& d, const TCombinationCase& c)
{
    switch (c.family) {
    case TCombinationCase::Temperature: return &d.t[c.index];
    case TCombinationCase::Displacement: return &d.d[c.index];
    case TCombinationCase::External: return c.index < 6 ? &d.l[c.index] : c.index == 6 ? &d.l7 : &d.l8;
    case TCombinationCase::LiveLoad: break;
    }
    return nullptr;
}

// Every case in table order with the text searched for in page names.
const QList<std::pair<QString, TCombinationCase>>& CaseTable()
{
    static const QList<std::pair<QString, TCombinationCase>> table = [] {
        QList<std::pair<QString, TCombinationCase>> t;
        for (int i = 0; i < LiveLoadClassTexts().size(); ++i)
            t.append({LiveLoadClassTexts()[i], {LiveLoadClassTexts()[i], TCombinationCase::LiveLoad, i}});
        for (int k = 1; k <= 6; ++k) {
            const QString s = QStringLiteral("温度效应=%1").arg(k);
            t.append({s, {s, TCombinationCase::Temperature, k - 1}});
        }
        for (int k = 1; k <= 6; ++k) {
            const QString s = QStringLiteral("强迫位移效应=%1").arg(k);
            t.append({s, {s, TCombinationCase::Displacement, k - 1}});
        }
        for (int k = 1; k <= 8; ++k) {
            const QString s = QStringLiteral("外载效应=%1").arg(k);
            t.append({s, {k == 1 ? QStringLiteral(" ") + s : s, TCombinationCase::External, k - 1}});
        }
        return t;
    }();
    return table;
}

} // namespace

const QStringList& LiveLoadClassTexts()
{
    static const QStringList texts = {QStringLiteral("公路---I级"), QStringLiteral("公路---II级"),
                                      QStringLiteral("特种荷载"),   QStringLiteral("满人荷载"),
                                      QStringLiteral("城---A"),     QStringLiteral("城---B"),
                                      QStringLiteral("城市轻轨"),   QStringLiteral("中--活载")};
    return texts;
}

QList<TCombinationCase> CombinationCasesOfPages(const QStringList& pageNames, const QString& activePageName)
{
    QList<TCombinationCase> out;
    if (!activePageName.contains(QStringLiteral("组合")))
        return out;
    for (const QString& page : pageNames)
        for (const auto& [text, c] : CaseTable())
            if (page.contains(text))
                out.append(c);
    return out;
}

bool IsCombinationCaseOn(const TCombinationCase& c, const TLiveLoadData& data)
{
    // Only the stored class shows the live-load tick: with every listed class
    // ticked, confirming unchanged would store the last one in its place.
    if (c.family == TCombinationCase::LiveLoad)
        return data.live != 0 && c.index == data.lvType;
    TLiveLoadData d = data;
    return *Weight(d, c) != 0;
}

TLiveLoadData CombinationRecord(TLiveLoadData read, double lanes, double factor, double crowd,
                                const QList<TCaseTick>& ticks)
{
    TLiveLoadData d = read;
    d.cheDaoshu = lanes;
    d.FenPei = factor;
    d.RenQun = crowd;
    bool anyClass = false, classTicked = false;
    for (const TCaseTick& t : ticks) {
        if (t.combinationCase.family == TCombinationCase::LiveLoad) {
            anyClass = true;
            if (t.ticked) {
                classTicked = true;
                d.lvType = t.combinationCase.index;
            }
        } else {
            *Weight(d, t.combinationCase) = t.ticked ? 1 : 0;
        }
    }
    if (anyClass)
        d.live = classTicked ? 1 : 0;
    if (d.cheDaoshu == 0) {
        const TLiveLoadData def = DefaultLiveLoadData();
        d.cheDaoshu = def.cheDaoshu;
        d.FenPei = def.FenPei;
        d.RenQun = def.RenQun;
    }
    return d;
}
