#include "DudOzaDates.h"

#include <QRegularExpression>

#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
}

double DateTimeToNumber(const QDateTime& value)
{
    const double days = double(kEpoch.daysTo(value.date()));
    const double frac = value.time().msecsSinceStartOfDay() / 86400000.0;
    // Before the epoch the fraction counts away from zero, as the number's
    // time of day does.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime NumberToDateTime(double value)
{
    const double whole = std::trunc(value);
    const double frac = std::fabs(value - whole);
    const QDate d = kEpoch.addDays(qint64(whole));
    const int ms = int(std::llround(frac * 86400000.0));
    return QDateTime(d, QTime(0, 0).addMSecs(std::min(ms, 86399999)));
}

bool TryTextToDateTime(const QString& text, double& value)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^\s*(\d{4})[/\-.](\d{1,2})[/\-.](\d{1,2})(?:[ T]+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return false;
    QTime t(0, 0);
    if (m.hasCaptured(4)) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.hasCaptured(6) ? m.captured(6).toInt() : 0);
        if (!t.isValid())
            return false;
    }
    value = DateTimeToNumber(QDateTime(d, t));
    return true;
}

QString DateNumberToText(double value) { return NumberToDateTime(value).date().toString(QStringLiteral("yyyy/MM/dd")); }

int DaysBetween(double start, double end)
{
    const int days = int(std::trunc(std::fabs(end - start) + 1e-9));
    return start > end ? -days : days;
}

bool TryTextToInt(const QString& text, int& value)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}
