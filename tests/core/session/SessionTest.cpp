#include "session/Registry.h"
#include "session/Session.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {
struct TCounterSlot
{
    int Value = 0;
};
struct TOtherSlot
{
    std::function<int()> Hook;
};
struct TNamesRegistry : TRegistry<QString, int>
{};
} // namespace

// A slot belongs to the session current when it is asked for: a session made
// later starts empty and gives the earlier one back when it goes.
TEST(Session, SlotsBelongToTheCurrentSessionAndComeBackWhenItGoes)
{
    SessionSlot<TCounterSlot>().Value = 7;
    TCounterSlot* outer = &SessionSlot<TCounterSlot>();
    {
        const TSession inner;
        EXPECT_EQ(&TSession::Current(), &inner);
        EXPECT_EQ(SessionSlot<TCounterSlot>().Value, 0);
        SessionSlot<TCounterSlot>().Value = 3;
        SessionSlot<TOtherSlot>().Hook = [] { return 5; };
        EXPECT_EQ(SessionSlot<TCounterSlot>().Value, 3); // the same slot while the session stays
        EXPECT_EQ(SessionSlot<TOtherSlot>().Hook(), 5);
    }
    EXPECT_EQ(&SessionSlot<TCounterSlot>(), outer);
    EXPECT_EQ(SessionSlot<TCounterSlot>().Value, 7);
    EXPECT_FALSE(SessionSlot<TOtherSlot>().Hook);
}

// A session destroyed while a later one is current hands the later one its
// own predecessor; each has a serial number of its own.
TEST(Session, SessionsDestroyedOutOfOrderKeepTheStack)
{
    TSession& base = TSession::Current();
    auto a = std::make_unique<TSession>();
    auto b = std::make_unique<TSession>();
    EXPECT_NE(a->Serial(), b->Serial());
    SessionSlot<TCounterSlot>().Value = 2;
    a.reset();
    EXPECT_EQ(&TSession::Current(), b.get());
    EXPECT_EQ(SessionSlot<TCounterSlot>().Value, 2);
    b.reset();
    EXPECT_EQ(&TSession::Current(), &base);
}

// Other threads (background jobs) see the current session's slots.
TEST(Session, OtherThreadsSeeTheCurrentSession)
{
    const TSession session;
    SessionSlot<TCounterSlot>().Value = 11;
    int seen = 0;
    TCounterSlot* slot = nullptr;
    std::thread job([&] {
        seen = SessionSlot<TCounterSlot>().Value;
        slot = &SessionSlot<TCounterSlot>();
    });
    job.join();
    EXPECT_EQ(seen, 11);
    EXPECT_EQ(slot, &SessionSlot<TCounterSlot>());
}

TEST(Registry, RegisterReplaceUnregisterInOrder)
{
    TRegistry<QString, int> r;
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_EQ(r.Find("a"), nullptr);
    r.Register("b", 1);
    r.Register("a", 2);
    r.Register("c", 3);
    r.Register("b", 4); // replaced in its place
    EXPECT_EQ(r.Keys(), (QStringList{"b", "a", "c"}));
    ASSERT_NE(r.Find("b"), nullptr);
    EXPECT_EQ(*r.Find("b"), 4);
    EXPECT_TRUE(r.Unregister("a"));
    EXPECT_FALSE(r.Unregister("a"));
    EXPECT_FALSE(r.Contains("a"));
    QStringList visited;
    int sum = 0;
    r.ForEach([&](const QString& k, int v) {
        visited << k;
        sum += v;
    });
    EXPECT_EQ(visited, (QStringList{"b", "c"}));
    EXPECT_EQ(sum, 7);
    EXPECT_EQ(r.Size(), 2);
    r.Clear();
    EXPECT_TRUE(r.IsEmpty());
    EXPECT_FALSE(r.Contains("b"));
}

TEST(Registry, ARegistryInTheSessionStartsEmptyInEachSession)
{
    SessionSlot<TNamesRegistry>().Register("kept", 1);
    {
        const TSession run;
        EXPECT_TRUE(SessionSlot<TNamesRegistry>().IsEmpty());
        SessionSlot<TNamesRegistry>().Register("run", 2);
    }
    EXPECT_EQ(SessionSlot<TNamesRegistry>().Keys(), QStringList{"kept"});
    SessionSlot<TNamesRegistry>().Clear();
}
