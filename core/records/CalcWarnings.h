#pragma once
// Warnings and questions of a calculation that goes on after them.
// Calculation code never shows a message: it reports a failure by throwing
// TarvolaError and a warning through CalcWarning, which the innermost
// TCalcWarnings scope of the caller (a form, a command or the start-up)
// collects and shows when it is done. Without a scope the warning only goes
// to the log.
#include "records/MessageBox.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TCalcWarnings
{
public:
    struct Entry
    {
        QString text;
        unsigned short flags;
        QString caption;
    };
    TCalcWarnings();
    ~TCalcWarnings();
    TCalcWarnings(const TCalcWarnings&) = delete;
    TCalcWarnings& operator=(const TCalcWarnings&) = delete;

    const QStringList& Texts() const { return m_texts; }
    const QList<Entry>& Entries() const { return m_entries; }
    bool IsEmpty() const { return m_texts.isEmpty(); }
    // Shows each collected warning once, in order, in the box it was given
    // (by default a warning with OK), and forgets them.
    void Show();

private:
    friend void CalcWarning(const QString& text, unsigned short flags, const QString& caption);
    QStringList m_texts;
    QList<Entry> m_entries;
    TCalcWarnings* m_outer;
};

// A warning of the calculation, shown later in a box of these flags and caption.
void CalcWarning(const QString& text, unsigned short flags = MB_OK | MB_ICONWARNING,
                 const QString& caption = kAppCaption);

// The message of a failed step that the calculation passes over and goes on
// without: a warning in the error's own box.
void CalcWarning(const TarvolaError& error);

// Runs a step of a form or command: the questions it asks go to the user,
// the warnings it gives are collected and shown when it is done, and a
// TarvolaError it throws is shown in its box (after the warnings). Returns
// false when the step threw.
bool RunShowingMessages(const std::function<void()>& step);

// A question a calculation asks on its way (Yes/No, OK/Cancel) goes to the
// innermost TCalcQuestions scope of its caller: the command runner and the
// forms install one that asks the user. Without a scope the question goes to
// the log and is answered with the default (IDYES for Yes/No boxes, else
// IDOK), as the message routine answers without a box.
class TCalcQuestions
{
public:
    explicit TCalcQuestions(MessageBoxHandler answer);
    ~TCalcQuestions();
    TCalcQuestions(const TCalcQuestions&) = delete;
    TCalcQuestions& operator=(const TCalcQuestions&) = delete;

private:
    friend int CalcQuestion(const QString& text, unsigned short flags, const QString& caption);
    MessageBoxHandler m_answer;
    TCalcQuestions* m_outer;
};

// The answer (IDYES, IDOK, ...) of the innermost scope to the question.
int CalcQuestion(const QString& text, unsigned short flags, const QString& caption = kAppCaption);
