// How calculations report: warnings collected by the caller's scope and shown
// in their own boxes, errors shown by the step that ran them, questions
// answered by the caller.
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>

TEST(CalcWarnings, WarningsAreShownOnceInTheirOwnBoxesWhenTheStepIsDone)
{
    MessageRecorder rec;
    bool ran = false;
    EXPECT_TRUE(RunShowingMessages([&] {
        CalcWarning("first");
        CalcWarning("info", MB_OK | MB_ICONINFORMATION, " ");
        CalcWarning("first");
        EXPECT_TRUE(rec.entries().isEmpty()); // nothing is shown while the step runs
        ran = true;
    }));
    EXPECT_TRUE(ran);
    ASSERT_EQ(rec.entries().size(), 2);
    EXPECT_EQ(rec.entries()[0].text, "first");
    EXPECT_EQ(rec.entries()[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(rec.entries()[0].caption, kAppCaption);
    EXPECT_EQ(rec.entries()[1].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(rec.entries()[1].caption, " ");
}

TEST(CalcWarnings, AnErrorIsShownInItsBoxAfterTheWarnings)
{
    MessageRecorder rec;
    EXPECT_FALSE(RunShowingMessages([] {
        CalcWarning("before");
        throw TarvolaError("refused", MB_OKCANCEL | MB_ICONWARNING, QString());
    }));
    ASSERT_EQ(rec.entries().size(), 2);
    EXPECT_EQ(rec.entries()[0].text, "before");
    EXPECT_EQ(rec.entries()[1].text, "refused");
    EXPECT_EQ(rec.entries()[1].flags, MB_OKCANCEL | MB_ICONWARNING);
    EXPECT_TRUE(rec.entries()[1].caption.isEmpty());
    // An error without a style of its own: a warning under the product caption.
    rec.clear();
    EXPECT_FALSE(RunShowingMessages([] { throw TarvolaError("plain"); }));
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_EQ(rec.entries()[0].flags, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(rec.entries()[0].caption, kAppCaption);
}

// An error a calculation passes over becomes a warning of its caller in the
// error's box; an inner scope keeps its warnings from the outer one.
TEST(CalcWarnings, PassedOverErrorsAndNestedScopes)
{
    TCalcWarnings outer;
    {
        TCalcWarnings inner;
        CalcWarning(TarvolaError("inner", MB_OK | MB_ICONINFORMATION, "c"));
        ASSERT_EQ(inner.Entries().size(), 1);
        EXPECT_EQ(inner.Entries()[0].flags, MB_OK | MB_ICONINFORMATION);
        EXPECT_EQ(inner.Entries()[0].caption, "c");
    }
    EXPECT_TRUE(outer.IsEmpty());
    CalcWarning("outer");
    EXPECT_EQ(outer.Texts(), QStringList{"outer"});
}

TEST(CalcWarnings, QuestionsGoToTheCallerOrGetTheDefault)
{
    MessageRecorder rec;
    // Without a scope: not shown, answered Yes or OK.
    EXPECT_EQ(CalcQuestion("go on?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(CalcQuestion("go on?", MB_OKCANCEL | MB_ICONQUESTION), IDOK);
    EXPECT_TRUE(rec.entries().isEmpty());
    // A step run for the user asks the user.
    rec.queueAnswer(IDNO);
    int answer = 0;
    RunShowingMessages([&] { answer = CalcQuestion("go on?", MB_YESNO | MB_ICONQUESTION, "q"); });
    EXPECT_EQ(answer, IDNO);
    ASSERT_EQ(rec.entries().size(), 1);
    EXPECT_EQ(rec.entries()[0].caption, "q");
    // The innermost scope answers.
    const TCalcQuestions no([](const QString&, unsigned short, const QString&) { return int(IDNO); });
    {
        const TCalcQuestions cancel([](const QString&, unsigned short, const QString&) { return int(IDCANCEL); });
        EXPECT_EQ(CalcQuestion("x", MB_OKCANCEL), IDCANCEL);
    }
    EXPECT_EQ(CalcQuestion("x", MB_YESNO), IDNO);
}
