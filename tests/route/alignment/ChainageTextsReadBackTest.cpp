// Every chainage text the program writes (labels, tables, stake texts, the
// marks of sections, earthwork, tunnels, bridges and stakes) read back
// through the one K-form reader gives the position it was written for: over
// routes that start below 0 and past long and short chains.
#include "alignment/BrokenLinkP.h"
#include "alignment/VerticalSectionP.h"
#include "earthwork/EarthworkRender.h"
#include "profile/ProfileTablesP.h"
#include "RouteFixture.h"
#include "sections/CrossSectionP.h"
#include "setout/SettingOutTables.h"
#include "setout/StakeObjectRender.h"
#include "stakes/StakeLine.h"
#include "tunnel/TunnelSectionRender.h"

#include "kinds/BridgeRenderers.h"

#include "kernel/AngleText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

TBrokenLink Loaded(std::initializer_list<std::pair<double, double>> equations)
{
    return TBrokenLink::CreateFromDuanLianObject(EquationTable(1, QStringLiteral("断链1"), equations));
}

// A stake line at `position` along a route whose start is `startK` (a
// chainage below the table's first equation), its chain keys written by the
// table.
TLine StakeLineAt(const TBrokenLink& table, double startK, double position)
{
    TLine l = Segment(0, 0, 10, 0);
    double km = 0, m = 0;
    SplitChainageUnrounded(startK, km, m);
    SetLineValue(l, QStringLiteral("lich0="), km);
    SetLineValue(l, QStringLiteral("m0="), m);
    SetLineValue(l, QStringLiteral("lenDis="), position);
    table.ModifyStakeLine(l);
    return l;
}

// A line holding the chainage as kilometres and metres under the keys its
// object keeps them in.
TLine ChainageKeys(double chainage, const char* kmKey, const char* mKey)
{
    TLine head = Segment(0, 0, 10, 0);
    double km = 0, m = 0;
    SplitChainage(chainage, km, m);
    SetLineValue(head, QString::fromLatin1(kmKey), km);
    SetLineValue(head, QString::fromLatin1(mKey), m);
    return head;
}

struct TWriter
{
    const char* Name;
    bool FollowsChains; // false: a writer of continuous chainages only
    std::function<QString(const TBrokenLink&, double startK, double position)> Write;
};

} // namespace

TEST(ChainageTexts, EveryWriterReadsBackThroughTheKFormReader)
{
    const TWriter writers[] = {
        {"profile table", true, [](const TBrokenLink& b, double s, double p) { return ProfileChainageText(b, s + p); }},
        {"cross-section mark", true,
         [](const TBrokenLink& b, double s, double p) { return SectionChainageText(b.GetWithBrokenLinkK(s, p)); }},
        {"profile label", true,
         [](const TBrokenLink& b, double s, double p) {
             TVerticalSection sec;
             sec.BrokenLink() = b;
             return sec.ChainageLabel(TProfilePos(s + p), QStringLiteral("长链后"));
         }},
        {"stake text", true,
         [](const TBrokenLink& b, double s, double p) {
             QString text;
             GetStakeStrOfStakeLine(StakeLineAt(b, s, p), text);
             return text;
         }},
        {"stake keys", true,
         [](const TBrokenLink& b, double s, double p) {
             QString text;
             GetStakeStrByKeys(StakeLineAt(b, s, p), QStringLiteral("DuanLianH="), QStringLiteral("DuanLianLich="),
                               QStringLiteral("DuanLianM="), QStringLiteral("lenDis="), text);
             return text;
         }},
        {"setting-out table stake", true,
         [](const TBrokenLink& b, double s, double p) { return TableStakeText(StakeLineAt(b, s, p)); }},
        {"earthwork DK mark", false, [](const TBrokenLink&, double s, double p) { return DkChainageText(s + p); }},
        {"earthwork object mark", false,
         [](const TBrokenLink&, double s, double p) {
             // Kept on line 3, where the section builder writes it.
             const TLine side = Segment(0, 0, 10, 0);
             return EarthworkChainageText({TLine(), side, side, ChainageKeys(s + p, "lich=", "mi=")});
         }},
        {"non-typical roadbed mark", false,
         [](const TBrokenLink&, double s, double p) {
             return NonTypicalSectionChainageText(ChainageKeys(s + p, "Lich=", "Mi="));
         }},
        {"tunnel section mark", false,
         [](const TBrokenLink&, double s, double p) {
             return TunnelSectionChainageText(ChainageKeys(s + p, "lich=", "mi="));
         }},
        {"bridge stake", false,
         [](const TBrokenLink&, double s, double p) { return BridgeStakeText(ChainageKeys(s + p, "Lich=", "Mi=")); }},
        {"curved bridge built straight, each end", false,
         [](const TBrokenLink&, double s, double p) {
             TLine head = ChainageKeys(s + p, "lich1=", "m1=");
             SetLineValue(head, QStringLiteral("lich2="), GetLineValue(head, QStringLiteral("lich1=")));
             SetLineValue(head, QStringLiteral("m2="), GetLineValue(head, QStringLiteral("m1=")));
             SetLineValue(head, QStringLiteral("QQZZ="), 1);
             const QStringList ends = BridgeStructureTitle({TLine(), head}).section(u' ', 1).split(u'~');
             // The letter K stands before the first end only.
             QString second = ends.value(1);
             second.insert(second.startsWith(u'-') ? 1 : 0, u'K');
             return ends.size() == 2 && ends[0] == second ? ends[0] : QStringLiteral("两端不同：") + ends.join(u'~');
         }},
        {"stake object mark", false,
         [](const TBrokenLink&, double s, double p) {
             return StakeObjectChainageText(ChainageKeys(s + p, "lich=", "mi="));
         }},
        {"chainage text", false, [](const TBrokenLink&, double s, double p) { return ChainageToKStr(s + p); }},
    };
    const TBrokenLink none;
    const TBrokenLink longChain = Loaded({{1200, 1150}});
    const TBrokenLink shortChain = Loaded({{1200, 1250}});
    const TBrokenLink both = Loaded({{1200, 1150}, {2000, 2100}});
    for (const TWriter& w : writers)
        for (const TBrokenLink* table : {&none, &longChain, &shortChain, &both}) {
            if (!w.FollowsChains && table != &none)
                continue;
            for (double startK : {-2500.0, -600.0, 0.0})
                for (double p = 0; p <= 5000; p += 12.125) {
                    const QString text = w.Write(*table, startK, p);
                    // The K form alone, read by the reader every K text goes through.
                    double read = 0;
                    const QString kPart = QString(text).remove(QStringLiteral("长链后"));
                    EXPECT_TRUE(ReadKForm(kPart, read)) << w.Name << ": " << text.toStdString();
                    // The position, through the route's chains.
                    const double back = w.FollowsChains ? table->GetNotBrokenLinkK(text, startK) : read - startK;
                    EXPECT_NEAR(back, p, 5e-4) << w.Name << ": " << text.toStdString() << " from " << startK;
                }
        }
}
