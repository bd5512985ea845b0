#include "commands/UIRibbonCommandManger.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

namespace {
struct Calls
{
    QList<quint32> ids;
    QStringList captions;
};
} // namespace

TEST(UIRibbonCommandManger, FirstHandlerWinsAndUnknownIdsDoNothing)
{
    TUIRibbonCommandManger m;
    Calls first, second;
    m.RegisterCommandExecute(5, [&](quint32 id) { first.ids.append(id); });
    m.RegisterCommandExecute(5, [&](quint32 id) { second.ids.append(id); });
    m.OnCommandExecute(5);
    m.OnCommandExecute(0);
    m.OnCommandExecute(103);
    EXPECT_EQ(first.ids, QList<quint32>{5});
    EXPECT_TRUE(second.ids.isEmpty());
    EXPECT_TRUE(m.IsCommandAvailable(5));
    EXPECT_FALSE(m.IsCommandAvailable(103));
    m.Clear();
    m.OnCommandExecute(5);
    EXPECT_EQ(first.ids.size(), 1);
}

TEST(UIRibbonCommandManger, HandlerMayExecuteAndRegisterFromInside)
{
    TUIRibbonCommandManger m;
    QList<quint32> ran;
    m.RegisterCommandExecute(24, [&](quint32 id) {
        ran.append(id);
        m.RegisterCommandExecute(99, [&](quint32 inner) { ran.append(inner); });
        m.OnCommandExecute(23);
        m.OnCommandExecute(99);
    });
    m.RegisterCommandExecute(23, [&](quint32 id) { ran.append(id); });
    m.OnCommandExecute(24);
    EXPECT_EQ(ran, (QList<quint32>{24, 23, 99}));
}

TEST(UIRibbonCommandManger, GalleryKeepsOneItemPerCaptionAndPicksByIndex)
{
    TUIRibbonCommandManger m;
    Calls calls;
    QList<int> tags;
    const auto pick = [&](quint32 id, const QString& caption, int tag, const QString& tagStr) {
        calls.ids.append(id);
        calls.captions.append(caption + "|" + tagStr);
        tags.append(tag);
    };
    for (int i = 1; i <= 6; ++i)
        m.RegisterCommandCollectionItem(77, QStringLiteral("表格%1").arg(i), i * 10, pick,
                                        QStringLiteral("t%1").arg(i));
    m.RegisterCommandCollectionItem(77, QStringLiteral("表格1"), 999, pick, QStringLiteral("again"));
    ASSERT_EQ(m.CollectionItems(77).size(), 6);

    m.OnCommandCollectionSelect(77, 6);
    m.OnCommandCollectionSelect(77, -1);
    m.OnCommandCollectionSelect(78, 0);
    EXPECT_TRUE(calls.ids.isEmpty());

    m.OnCommandCollectionSelect(77, 5);
    m.OnCommandCollectionSelect(77, 0);
    EXPECT_EQ(calls.ids, (QList<quint32>{77, 77}));
    EXPECT_EQ(calls.captions, (QStringList{"表格6       |t6", "表格1       |t1"}));
    EXPECT_EQ(tags, (QList<int>{60, 10}));
    EXPECT_TRUE(m.IsCommandAvailable(77));
}

// Items come in tag order whoever registers first; a held place is kept
// until its item comes, and never displaces an item already there.
TEST(UIRibbonCommandManger, GalleryPlacesHeldForItemsToCome)
{
    TUIRibbonCommandManger m;
    QList<int> picked;
    const auto pick = [&](quint32, const QString&, int tag, const QString&) { picked.append(tag); };
    m.RegisterCommandCollectionItem(118, QStringLiteral("一"), 1, pick, QString());
    m.RegisterCommandCollectionItem(118, QStringLiteral("八"), 8, pick, QString());
    m.RegisterCommandCollectionItem(118, QStringLiteral("二"), 2, pick, QString());
    m.RegisterCommandCollectionPlaceholder(118, QStringLiteral("三"), 3, QStringLiteral("未装"));
    m.RegisterCommandCollectionPlaceholder(118, QStringLiteral("二"), 2, QStringLiteral("未装"));
    const auto captions = [&] {
        QStringList out;
        for (const TUIRibbonCommandCollectionItem& i : m.CollectionItems(118))
            out << i.Description.trimmed() + (i.Unavailable.isEmpty() ? QString() : QStringLiteral("?"));
        return out;
    };
    EXPECT_EQ(captions(), (QStringList{"一", "二", "三?", "八"}));
    m.OnCommandCollectionSelect(118, 2);
    EXPECT_TRUE(picked.isEmpty());
    m.RegisterCommandCollectionItem(118, QStringLiteral("三"), 3, pick, QString());
    EXPECT_EQ(captions(), (QStringList{"一", "二", "三", "八"}));
    m.OnCommandCollectionSelect(118, 2);
    EXPECT_EQ(picked, (QList<int>{3}));
}

TEST(UIRibbonCommandManger, ShortCutTexts)
{
    const struct
    {
        const char* text;
        QKeySequence expected;
    } cases[] = {
        {"Ctrl+N", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Ctrl+Shift+S", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"Del", QKeySequence(Qt::Key_Delete)},
        {"Ctrl+Del", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {"Enter", QKeySequence(Qt::Key_Return)},
        {"Space", QKeySequence(Qt::Key_Space)},
        {"Esc", QKeySequence(Qt::Key_Escape)},
        {"Ctrl+Esc", QKeySequence(Qt::CTRL | Qt::Key_Escape)},
        {"F3", QKeySequence(Qt::Key_F3)},
        {"Ctrl+", QKeySequence()},
        {"", QKeySequence()},
        {"Bogus+Q", QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToShortCut(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST(UIRibbonCommandManger, ShortCutOnceAndOnlyForAKey)
{
    TUIRibbonCommandManger m;
    m.RegisterCommandShortCut(7, QStringLiteral("Ctrl+"));
    EXPECT_TRUE(m.ShortCutOf(7).isEmpty());
    m.RegisterCommandShortCut(7, QStringLiteral("F3"));
    m.RegisterCommandShortCut(7, QStringLiteral("F4"));
    EXPECT_EQ(m.ShortCutOf(7), QKeySequence(Qt::Key_F3));
    // Still usable after the refused text.
    bool ran = false;
    m.RegisterCommandExecute(7, [&](quint32) { ran = true; });
    m.OnCommandExecute(7);
    EXPECT_TRUE(ran);
}

TEST(UIRibbonCommandManger, ClientRoutinesGoThroughTheServiceAndAreSilentWithoutIt)
{
    int runs = 0;
    RegisterRibbonCommand(41, [&](quint32) { ++runs; }); // no service yet
    ExecuteRibbonCommand(41);
    EXPECT_EQ(runs, 0);

    RegisterUIRibbonCommandManger();
    RegisterRibbonCommandWithShortCut(41, QStringLiteral("Ctrl+Shift+Z"), [&](quint32) { ++runs; });
    RegisterRibbonCollectionItem(118, QStringLiteral("工具"), QStringLiteral("x"), 3, nullptr);
    ExecuteRibbonCommand(41);
    EXPECT_EQ(runs, 1);
    auto* m = dynamic_cast<TUIRibbonCommandManger*>(GetUIRibbonCommandManger().get());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->ShortCutOf(41), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_EQ(m->CollectionItems(118).size(), 1);
    EXPECT_NE(GetServiceByPath(QStringLiteral("/Services/UIRibbon/UIRibbonCommandManger")), nullptr);

    UnregisterUIRibbonCommandManger();
    EXPECT_EQ(GetUIRibbonCommandManger(), nullptr);
    ExecuteRibbonCommand(41);
    EXPECT_EQ(runs, 1);
}

TEST(UIRibbonCommandManger, TheCommandShowsWhatItsCalculationsReport)
{
    TUIRibbonCommandManger m;
    bool after = false;
    m.RegisterCommandExecute(7, [&](quint32) {
        CalcWarning(QStringLiteral("w1"));
        CalcWarning(QStringLiteral("w1"));
        throw TarvolaError(QStringLiteral("失败"));
    });
    m.RegisterCommandExecute(8, [&](quint32) {
        CalcWarning(QStringLiteral("w2"));
        after = true;
    });
    m.RegisterCommandCollectionItem(
        9, QStringLiteral("item"), 1,
        [](quint32, const QString&, int, const QString&) { throw TarvolaError(QStringLiteral("集合失败")); }, QString(),
        QString());
    MessageRecorder rec;
    EXPECT_NO_THROW(m.OnCommandExecute(7)); // nothing escapes into the event loop
    ASSERT_EQ(rec.entries().size(), 2);
    EXPECT_EQ(rec.entries()[0].text, "w1");
    EXPECT_EQ(rec.entries()[1].text, "失败");
    m.OnCommandExecute(8);
    EXPECT_TRUE(after);
    EXPECT_EQ(rec.lastText(), "w2");
    EXPECT_NO_THROW(m.OnCommandCollectionSelect(9, 0));
    EXPECT_EQ(rec.lastText(), "集合失败");
}
