#include "CalcWarnings.h"

#include "MessageBox.h"

#include <QtGlobal>

namespace {
thread_local TCalcWarnings* innermost = nullptr;
}

TCalcWarnings::TCalcWarnings() : m_outer(innermost) { innermost = this; }

TCalcWarnings::~TCalcWarnings() { innermost = m_outer; }

void TCalcWarnings::Show()
{
    QStringList shown;
    for (const QString& t : std::as_const(m_texts))
        if (!shown.contains(t)) {
            shown << t;
            ShowMessageBox(t, MB_OK | MB_ICONWARNING);
        }
    m_texts.clear();
}

void CalcWarning(const QString& text)
{
    if (innermost)
        innermost->m_texts << text;
    else
        qWarning("%s", qUtf8Printable(text));
}
