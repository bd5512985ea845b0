#pragma once
// Warnings of a calculation that goes on after them. Calculation code never
// shows a message: it reports a failure by throwing TarvolaError and a
// warning through CalcWarning, which the innermost TCalcWarnings scope of
// the caller (a form, a command or the start-up) collects and shows when it
// is done. Without a scope the warning only goes to the log.
#include <QString>
#include <QStringList>

class TCalcWarnings
{
public:
    TCalcWarnings();
    ~TCalcWarnings();
    TCalcWarnings(const TCalcWarnings&) = delete;
    TCalcWarnings& operator=(const TCalcWarnings&) = delete;

    const QStringList& Texts() const { return m_texts; }
    bool IsEmpty() const { return m_texts.isEmpty(); }
    // Shows each collected warning once, in order, in a warning box, and
    // forgets them.
    void Show();

private:
    friend void CalcWarning(const QString& text);
    QStringList m_texts;
    TCalcWarnings* m_outer;
};

void CalcWarning(const QString& text);
