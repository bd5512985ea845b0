#include "levelling/ShuiZhunWorkbooks.h"

#include "excel/ExcelOutput.h"
#include "records/NumberText.h"

#include <cmath>
#include <optional>

namespace {

const QString kFixed5 = QStringLiteral("0.00000");
const QString kFixed2 = QStringLiteral("0.00");
const QString kTextFormat = QStringLiteral("@");

std::optional<double> NumberOf(const QString& text)
{
    double v = 0;
    if (TryStrToFloat(text.trimmed(), v) && std::isfinite(v))
        return v;
    return std::nullopt;
}

// A table text put into a cell as the spreadsheet takes typed text: a number
// when it reads as one, else the text.
void PutValue(TWorkSheet& s, int row, int col, const QString& text, const QString& format)
{
    if (text.isEmpty())
        return;
    if (const auto v = NumberOf(text))
        s.SetNumber(row, col, *v, format, text);
    else {
        s.SetText(row, col, text);
        s.At(row, col).Style.NumberFormat = format;
    }
}

QString RowCell(const TStringGridData& g, int col, int row)
{
    return row >= 1 && row < g.RowCount() ? g.Cells(col, row) : QString();
}

} // namespace

QString WangFanGradeFactor(int grade)
{
    static const char* const factors[4] = {"2", "4", "12", "20"};
    return grade >= 0 && grade < 4 ? QString::fromLatin1(factors[grade]) : QString();
}

TWorkSheet WangFanCompareSheet(const TStringGridData& forward, const TStringGridData& backward, const QString& factor,
                               const QDate& today)
{
    TWorkSheet s(QStringLiteral("Sheet1"));
    s.Page.CenterHeader = OutputPageHeader(today);
    s.Page.CenterFooter = OutputPageFooter();
    s.Page.TitleFirstRow = 0;
    s.Page.TitleLastRow = 0;

    const char* const headings[12] = {"序号",     "起点点号", "终点点号", "往测高差", "返测高差", "往返测较差",
                                      "往测距离", "返测距离", "限差",     "结论",     "参数",     ""};
    const char* const units[10] = {"", "", "", "(m)", "(m)", "(mm)", "(km)", "(km)", "(mm)", ""};
    for (int c = 0; c < 11; ++c)
        s.SetText(0, c, QString::fromUtf8(headings[c]));
    for (int c = 0; c < 10; ++c)
        if (*units[c])
            s.SetText(1, c, QString::fromUtf8(units[c]));
    s.SetText(2, 10, QStringLiteral("测段数"));
    s.SetText(3, 10, QStringLiteral("限差系数"));

    const int n = std::max(0, forward.RowCount() - 1);
    s.SetNumber(2, 11, n, QStringLiteral("0"));
    PutValue(s, 3, 11, factor, kFixed5);
    const std::optional<double> k = NumberOf(factor);

    for (int i = 1; i <= n; ++i) {
        const int row = i + 1;
        const int back = n + 1 - i;
        PutValue(s, row, 0, RowCell(forward, 0, i), QString()); // General
        s.SetText(row, 1, RowCell(forward, 1, i));
        s.At(row, 1).Style.NumberFormat = kTextFormat;
        s.SetText(row, 2, RowCell(forward, 2, i));
        s.At(row, 2).Style.NumberFormat = kTextFormat;
        PutValue(s, row, 3, RowCell(forward, 3, i), kFixed5);
        PutValue(s, row, 4, RowCell(backward, 3, back), kFixed5);
        PutValue(s, row, 6, RowCell(forward, 4, i), kFixed5);
        PutValue(s, row, 7, RowCell(backward, 4, back), kFixed5);

        const auto hf = NumberOf(RowCell(forward, 3, i));
        const auto hb = NumberOf(RowCell(backward, 3, back));
        const auto lf = NumberOf(RowCell(forward, 4, i));
        const auto lb = NumberOf(RowCell(backward, 4, back));
        std::optional<double> diff;
        if (hf && hb) {
            diff = (*hf + *hb) * 1000.0;
            s.SetNumber(row, 5, *diff, kFixed2);
        }
        std::optional<double> tol;
        const double length = lf && lb ? (*lf + *lb) / 2 : lf ? *lf : lb ? *lb : -1;
        if (k && *k > 0 && length >= 0) {
            tol = *k * std::sqrt(length);
            s.SetNumber(row, 8, *tol, kFixed2);
        }
        // A difference on the limit passes: the slack only absorbs the
        // rounding of the decimal texts (far below the 0.01 mm shown).
        QString verdict = QStringLiteral("无法判定");
        if (diff && tol)
            verdict = std::abs(*diff) <= *tol + 1e-6 ? QStringLiteral("合格") : QStringLiteral("超限");
        s.SetText(row, 9, verdict);
    }
    s.SetRangeBorders({0, 0, n + 1, 9}, true, true);
    s.AutoFitColumns(0, 11);
    return s;
}
