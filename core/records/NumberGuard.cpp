#include "records/NumberGuard.h"

#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <cmath>

TNumberRange KindRange(TFieldKind kind)
{
    switch (kind) {
    case TFieldKind::Length: return kPositiveNumber;
    case TFieldKind::Size: return kNonNegativeNumber;
    // Counts and numbers are held as ints.
    case TFieldKind::Count: return {0, kCountLimit, true, true};
    case TFieldKind::Ordinal: return {1, kCountLimit, false, true};
    case TFieldKind::Coordinate:
    case TFieldKind::Angle:
    case TFieldKind::Chainage: break;
    }
    return kAnyNumber;
}

QString NumberRefusalText(const QString& text, const QString& caption, const TNumberRange& range)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QStringLiteral("“%1”请输入数值！").arg(caption);
    double v = 0;
    if (!TryStrToFloat(t, v) || !std::isfinite(v))
        return QStringLiteral("“%1”的值“%2”不是有效数值，请重新输入！").arg(caption, t);
    if (!(v >= range.Min && v <= range.Max)) {
        if (range.Min == 0 && !range.AllowZero && v <= 0)
            return QStringLiteral("“%1”的值“%2”必须大于0，请重新输入！").arg(caption, t);
        return QStringLiteral("“%1”的值“%2”超出范围（%3至%4），请重新输入！")
            .arg(caption, t, FloatToStr(range.Min), FloatToStr(range.Max));
    }
    if (v == 0 && !range.AllowZero)
        return range.Min >= 0 ? QStringLiteral("“%1”的值“%2”必须大于0，请重新输入！").arg(caption, t)
                              : QStringLiteral("“%1”的值“%2”不能为0，请重新输入！").arg(caption, t);
    if (range.Whole && v != std::trunc(v))
        return QStringLiteral("“%1”的值“%2”必须为整数，请重新输入！").arg(caption, t);
    return {};
}

double ReadNumberField(const QString& text, const QString& caption, const TNumberRange& range)
{
    const QString why = NumberRefusalText(text, caption, range);
    if (!why.isEmpty())
        throw EConvertError(why);
    return StrToFloat(text.trimmed());
}

QString CellCaption(int row, int column, const QString& heading)
{
    const QString h = heading.simplified();
    return h.isEmpty() ? QStringLiteral("第%1行第%2列").arg(row).arg(column)
                       : QStringLiteral("第%1行“%2”列").arg(row).arg(h);
}

double ReadNumberCell(const QString& text, int row, int column, const QString& heading, const TNumberRange& range)
{
    const QString t = text.trimmed();
    const QString cell = CellCaption(row, column, heading);
    QString why = NumberRefusalText(t, cell, range);
    if (!why.isEmpty()) {
        // The cell is named without quotes of its own: "第3行“X”列的值“abc”…".
        why.replace(QStringLiteral("“%1”").arg(cell), cell);
        throw EConvertError(why);
    }
    return StrToFloat(t);
}
