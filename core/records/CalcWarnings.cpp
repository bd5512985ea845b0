#include "CalcWarnings.h"

#include <QtGlobal>

namespace {
thread_local TCalcWarnings* innermost = nullptr;
thread_local TCalcQuestions* innermostQuestions = nullptr;
} // namespace

TCalcWarnings::TCalcWarnings() : m_outer(innermost) { innermost = this; }

TCalcWarnings::~TCalcWarnings() { innermost = m_outer; }

void TCalcWarnings::Show()
{
    QStringList shown;
    const QList<Entry> entries = m_entries;
    m_texts.clear();
    m_entries.clear();
    for (const Entry& e : entries)
        if (!shown.contains(e.text)) {
            shown << e.text;
            ShowMessageBox(e.text, e.flags, e.caption);
        }
}

void CalcWarning(const QString& text, unsigned short flags, const QString& caption)
{
    if (innermost) {
        innermost->m_texts << text;
        innermost->m_entries.append({text, flags, caption});
    } else {
        qWarning("%s", qUtf8Printable(text));
    }
}

void CalcWarning(const TarvolaError& error)
{
    CalcWarning(error.message(), error.boxFlags(), error.hasBoxCaption() ? error.boxCaption() : kAppCaption);
}

bool RunShowingMessages(const std::function<void()>& step)
{
    const TCalcQuestions questions([](const QString& text, unsigned short flags, const QString& caption) {
        return ShowMessageBox(text, flags, caption);
    });
    TCalcWarnings warnings;
    try {
        step();
    } catch (const TarvolaError& e) {
        warnings.Show();
        ShowMessageBox(e);
        return false;
    }
    warnings.Show();
    return true;
}

TCalcQuestions::TCalcQuestions(MessageBoxHandler answer) : m_answer(std::move(answer)), m_outer(innermostQuestions)
{
    innermostQuestions = this;
}

TCalcQuestions::~TCalcQuestions() { innermostQuestions = m_outer; }

int CalcQuestion(const QString& text, unsigned short flags, const QString& caption)
{
    for (TCalcQuestions* q = innermostQuestions; q; q = q->m_outer)
        if (q->m_answer)
            return q->m_answer(text, flags, caption);
    qWarning("%s: %s", qUtf8Printable(caption), qUtf8Printable(text));
    const int buttons = flags & 0x0F;
    return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? int(IDYES) : int(IDOK);
}
