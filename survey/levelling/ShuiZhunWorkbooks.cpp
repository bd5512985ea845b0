#include "levelling/ShuiZhunWorkbooks.h"

#include "levelling/ShuiZhunCalc.h"
#include "levelling/ShuiZhunPingCha.h"

#include "excel/ExcelOutput.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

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

// Cells addressed as the record books name them: rows and columns from 1.
struct TBook
{
    TWorkSheet& s;
    TCell& at(int row, int col) { return s.At(row - 1, col - 1); }
    void text(int row, int col, const QString& t, const QString& format = QString())
    {
        s.SetText(row - 1, col - 1, t);
        s.At(row - 1, col - 1).Style.NumberFormat = format;
    }
    void value(int row, int col, const QString& t, const QString& format = QString())
    {
        PutValue(s, row - 1, col - 1, t, format);
    }
    void number(int row, int col, double v, const QString& format = QString())
    {
        s.SetNumber(row - 1, col - 1, v, format);
    }
    void merge(int r1, int c1, int r2, int c2) { s.MergeRange({r1 - 1, c1 - 1, r2 - 1, c2 - 1}); }
    void centre(int r1, int c1, int r2, int c2)
    {
        s.ForEachStyle({r1 - 1, c1 - 1, r2 - 1, c2 - 1}, [](TCellStyle& st) { st.HorzAlign = THorzAlign::Center; });
    }
    void frame(int r1, int c1, int r2, int c2, bool top, bool sides)
    {
        s.ForEachStyle({r1 - 1, c1 - 1, r2 - 1, c2 - 1}, [&](TCellStyle& st) {
            st.BorderTop = st.BorderTop || top;
            st.BorderLeft = st.BorderLeft || sides;
            st.BorderRight = st.BorderRight || sides;
        });
    }
    // Medium borders on the chosen sides of every cell of the range.
    void medium(int r1, int c1, int r2, int c2, bool top, bool left, bool right)
    {
        s.ForEachStyle({r1 - 1, c1 - 1, r2 - 1, c2 - 1}, [&](TCellStyle& st) {
            if (top)
                st.BorderTop = st.MediumTop = true;
            if (left)
                st.BorderLeft = st.MediumLeft = true;
            if (right)
                st.BorderRight = st.MediumRight = true;
        });
    }
    void title(int row, int c1, int c2, const QString& t)
    {
        text(row, c1, t);
        merge(row, c1, row, c2);
        centre(row, c1, row, c2);
        s.ForEachStyle({row - 1, c1 - 1, row - 1, c2 - 1}, [](TCellStyle& st) {
            st.FontSize = 14;
            st.Bold = true;
        });
    }
};

void PageOfBook(TWorkSheet& s, const QDate& today)
{
    s.Page.CenterHeader = OutputPageHeader(today);
    s.Page.CenterFooter = OutputPageFooter();
    s.Page.TitleFirstRow = 0;
    s.Page.TitleLastRow = 0;
}

// The book's sheet-wide number format under the cells that set none.
void FormatUnformatted(TWorkSheet& s, const QString& format)
{
    QList<std::pair<int, int>> cells;
    for (const auto& entry : s.Cells())
        if (entry.second.Style.NumberFormat.isEmpty())
            cells << entry.first;
    for (const auto& [row, col] : cells)
        s.At(row, col).Style.NumberFormat = format;
}

QString DateText(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

// A reading of a record row as a number, or an error naming the station.
double Reading(const TStringGridData& g, int col, int row, int station)
{
    const auto v = NumberOf(g.Cells(col, row));
    if (!v)
        throw TarvolaError(
            QStringLiteral("第%1测站的“%2”不是数字：“%3”").arg(station).arg(g.Cells(col, 0), g.Cells(col, row)));
    return *v;
}

double Constant(const QString& text, const QString& name)
{
    const auto v = NumberOf(text);
    if (!v)
        throw TarvolaError(QStringLiteral("%1不是数字：“%2”").arg(name, text));
    return *v;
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

TWorkSheet YiErDengRecordBook(const TStringGridData& g, int n, const TRecordBookHead& head, const QString& D)
{
    n = std::clamp(n, 0, g.RowCount() - 1);
    const double d = Constant(D, QStringLiteral("基辅差"));
    struct Station
    {
        double bu, bl, fu, fl, be, ba, fe, fa;
    };
    QList<Station> st;
    for (int k = 1; k <= n; ++k)
        st << Station{Reading(g, 3, k, k), Reading(g, 4, k, k), Reading(g, 8, k, k),  Reading(g, 9, k, k),
                      Reading(g, 5, k, k), Reading(g, 6, k, k), Reading(g, 10, k, k), Reading(g, 11, k, k)};
    TWorkSheet s(QStringLiteral("一二等水准记录手簿"));
    PageOfBook(s, head.Today);
    TBook b{s};
    b.title(1, 1, 8, QStringLiteral("一二等水准记录手簿"));
    const char* const labels[8] = {"测自:", "至:", "日期:", "观测顺序:", "天气:", "成像:", "土质:", "仪器:"};
    for (int i = 0; i < 8; ++i)
        b.text(2 + i / 4, 1 + 2 * (i % 4), QString::fromUtf8(labels[i]));
    b.text(2, 2, g.Cells(2, 1), QStringLiteral("@"));
    b.text(2, 4, g.Cells(7, n), QStringLiteral("@"));
    b.text(2, 6, DateText(head.Date), QStringLiteral("General"));
    b.text(2, 8, head.Order);
    b.text(3, 2, head.Weather);
    b.text(3, 4, head.Imaging);
    b.text(3, 6, head.Soil);
    b.text(3, 8, head.Instrument);
    const char* const heads[4][8] = {{" 测 ", "后尺上丝", "前尺上丝", "方向及点号", "标尺读数", "", "基+K", " 备 "},
                                     {" 站 ", "后尺下丝", "前尺下丝", "", "", "", " 减 ", ""},
                                     {" 编 ", "后距", "前距", "", "基本分划", "辅助分划", " 辅 ", " 考 "},
                                     {" 号 ", "视距差", "∑d", "", "", "", "(一减二)", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            if (*heads[r][c])
                b.text(4 + r, 1 + c, QString::fromUtf8(heads[r][c]));
    b.merge(4, 4, 7, 4);
    b.merge(4, 5, 5, 6);
    b.merge(6, 5, 7, 5);
    b.merge(6, 6, 7, 6);
    b.centre(4, 1, 7, 8);
    b.frame(4, 1, 7, 8, false, true);
    b.frame(4, 1, 4, 8, true, false);
    double sum = 0;
    for (int k = 1; k <= n; ++k) {
        const Station& x = st[k - 1];
        const int r = 4 * k + 4;
        b.value(r, 1, g.Cells(0, k), QStringLiteral("General"));
        b.value(r, 2, g.Cells(3, k));
        b.value(r + 1, 2, g.Cells(4, k));
        b.value(r, 3, g.Cells(8, k));
        b.value(r + 1, 3, g.Cells(9, k));
        b.text(r, 4, QStringLiteral("后(") + g.Cells(2, k) + QLatin1Char(')'));
        b.text(r + 1, 4, QStringLiteral("前(") + g.Cells(7, k) + QLatin1Char(')'));
        b.value(r, 5, g.Cells(5, k));
        b.value(r + 1, 5, g.Cells(10, k));
        b.value(r, 6, g.Cells(6, k));
        b.value(r + 1, 6, g.Cells(11, k));
        // What the book computes: distances, their difference and running
        // sum, the base and auxiliary differences, the checks base + D − aux
        // (readings in cm, D in m) and the mean height difference in m.
        const double back = x.bu - x.bl, fore = x.fu - x.fl;
        sum += back - fore;
        b.number(r + 2, 2, back);
        b.number(r + 2, 3, fore);
        b.number(r + 3, 2, back - fore);
        b.number(r + 3, 3, sum);
        b.text(r + 2, 4, QStringLiteral("后-前"));
        b.text(r + 3, 4, QStringLiteral(" h(米) "));
        b.number(r + 2, 5, x.be - x.fe);
        b.number(r + 2, 6, x.ba - x.fa);
        const double gb = x.be + 100 * d - x.ba, gf = x.fe + 100 * d - x.fa;
        b.number(r, 7, gb);
        b.number(r + 1, 7, gf);
        b.number(r + 2, 7, gb - gf);
        b.number(r + 3, 5, (x.be - x.fe + x.ba - x.fa) / 200);
        b.merge(r + 3, 5, r + 3, 7);
        b.centre(r, 1, r + 3, 7);
        b.frame(r, 1, r + 3, 8, false, true);
        b.frame(r, 1, r, 8, true, false);
    }
    b.frame(4 * n + 8, 1, 4 * n + 8, 8, true, false);
    // The head cells the book keeps beside station 1.
    b.number(8, 8, n);
    b.value(9, 8, D);
    FormatUnformatted(s, kFixed5);
    for (int c = 0; c < 8; ++c)
        s.ColumnWidths[c] = 12;
    return s;
}

TWorkSheet SanSiDengRecordBook(const TStringGridData& g, int n, const TRecordBookHead& head, const QString& K1,
                               const QString& K2)
{
    n = std::clamp(n, 0, g.RowCount() - 1);
    const double k1 = Constant(K1, QStringLiteral("K1")), k2 = Constant(K2, QStringLiteral("K2"));
    auto staffK = [&](int col, int k) {
        const QString staff = g.Cells(col, k).trimmed();
        if (staff == QLatin1String("5"))
            return k1;
        if (staff == QLatin1String("6"))
            return k2;
        throw TarvolaError(QStringLiteral("第%1测站的尺号“%2”不是5或6").arg(k).arg(staff));
    };
    for (int k = 1; k <= n; ++k) {
        for (int col : {4, 5, 6, 7, 10, 11, 12, 13})
            Reading(g, col, k, k);
        staffK(3, k);
        staffK(9, k);
    }
    TWorkSheet s(QStringLiteral("三、四等水准记录手簿"));
    PageOfBook(s, head.Today);
    // 2 cm at the footer and the sides, 3 cm at top and bottom.
    s.Page.FooterMargin = s.Page.LeftMargin = s.Page.RightMargin = 2 / 0.035;
    s.Page.TopMargin = s.Page.BottomMargin = 3 / 0.035;
    for (int c = 0; c < 8; ++c)
        s.ColumnWidths[c] = 10;
    TBook b{s};
    b.title(1, 1, 8, QStringLiteral("三四等水准记录手簿"));
    const char* const labels[8] = {"测自:", "至:", "日期:", "观测顺序:", "天气:", "成像:", "土质:", "仪器:"};
    for (int i = 0; i < 8; ++i)
        b.text(2 + i / 4, 1 + 2 * (i % 4), QString::fromUtf8(labels[i]));
    b.text(2, 2, g.Cells(2, 1), QStringLiteral("@"));
    b.text(2, 4, g.Cells(8, n), QStringLiteral("@"));
    b.text(2, 6, DateText(head.Date));
    b.text(2, 8, head.Order);
    b.text(3, 2, head.Weather);
    b.text(3, 4, head.Imaging);
    b.text(3, 6, head.Soil);
    b.text(3, 8, head.Instrument);
    for (int c : {2, 4, 6, 8})
        b.centre(2, c, 3, c);
    const char* const heads[4][8] = {{" 测 ", "后尺上丝", "前尺上丝", "方向及点号", "标尺读数", "", "K+黑", " 备 "},
                                     {" 站 ", "后尺下丝", "前尺下丝", "", "", "", " 减 ", ""},
                                     {" 编 ", "后距", "前距", "", "黑面读数", "红面读数", " 红 ", " 考 "},
                                     {" 号 ", "视距差(米)", "∑d(米)", "", "", "", "(一减二)", ""}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            if (*heads[r][c])
                b.text(4 + r, 1 + c, QString::fromUtf8(heads[r][c]));
    b.merge(4, 4, 7, 4);
    b.merge(4, 5, 5, 6);
    b.merge(6, 5, 7, 5);
    b.merge(6, 6, 7, 6);
    b.centre(4, 1, 7, 8);
    b.frame(4, 1, 7, 8, false, true);
    b.frame(4, 2, 7, 3, true, false);
    b.frame(6, 5, 6, 6, true, false);
    b.frame(4, 1, 4, 8, true, false);
    // The table's outline is medium: its top, the left side of the station
    // column and the right side of the remarks column.
    b.medium(4, 1, 4, 8, true, false, false);
    b.medium(4, 1, 7, 1, false, true, false);
    b.medium(4, 8, 7, 8, false, false, true);
    auto num = [&](int row, int col) { return b.at(row, col).Number; };
    for (int k = 1; k <= n; ++k) {
        const int h = 4 * k + 4;
        b.merge(h, 1, h + 3, 1);
        b.value(h, 1, g.Cells(0, k), QStringLiteral("General"));
        b.value(h, 2, g.Cells(4, k));
        b.value(h + 1, 2, g.Cells(5, k));
        b.number(h + 2, 2, (num(h, 2) - num(h + 1, 2)) / 10);
        b.value(h, 3, g.Cells(10, k));
        b.value(h + 1, 3, g.Cells(11, k));
        b.number(h + 2, 3, (num(h, 3) - num(h + 1, 3)) / 10);
        b.number(h + 3, 2, num(h + 2, 2) - num(h + 2, 3));
        b.number(h + 3, 3, k == 1 ? num(h + 3, 2) : num(h + 3, 2) + num(h - 1, 3));
        b.text(h, 4, QStringLiteral("后") + g.Cells(3, k) + QLatin1Char('(') + g.Cells(2, k) + QLatin1Char(')'));
        b.text(h + 1, 4, QStringLiteral("前") + g.Cells(9, k) + QLatin1Char('(') + g.Cells(8, k) + QLatin1Char(')'));
        b.text(h + 2, 4, QStringLiteral("后-前"));
        b.text(h + 3, 4, QStringLiteral(" h(米) "));
        b.value(h, 5, g.Cells(6, k));
        b.value(h + 1, 5, g.Cells(12, k));
        b.number(h + 2, 5, num(h, 5) - num(h + 1, 5));
        b.value(h, 6, g.Cells(7, k));
        b.value(h + 1, 6, g.Cells(13, k));
        b.number(h + 2, 6, num(h, 6) - num(h + 1, 6));
        b.number(h, 7, staffK(3, k) + num(h, 5) - num(h, 6));
        b.number(h + 1, 7, staffK(9, k) + num(h + 1, 5) - num(h + 1, 6));
        b.number(h + 2, 7, num(h, 7) - num(h + 1, 7));
        const double sign = g.Cells(9, k).trimmed() == QLatin1String("5") ? 1 : -1;
        b.number(h + 3, 5, (num(h + 2, 5) + num(h + 2, 6) + sign * (k1 - k2)) / 2000);
        b.merge(h + 3, 5, h + 3, 7);
        b.merge(h, 8, h + 3, 8);
        if (k == 1)
            b.text(h, 8, QStringLiteral("K1=") + K1 + QStringLiteral("  ") + QStringLiteral("K2=") + K2);
        b.at(h, 8).Style.WordWrap = true;
        b.centre(h, 1, h + 3, 8);
        b.frame(h, 1, h + 3, 8, true, true);
        // Each station opens with a medium line; the outline stays medium.
        b.medium(h, 1, h, 8, true, false, false);
        b.medium(h, 1, h + 3, 1, false, true, false);
        b.medium(h, 8, h + 3, 8, false, false, true);
    }
    b.medium(4 * (n + 1) + 4, 1, 4 * (n + 1) + 4, 8, true, false, false);
    return s;
}

TWorkSheet ElectronicRecordBook(const TStringGridData& g, const TRecordBookHead& head)
{
    const int n = std::max(0, g.RowCount() - 1);
    for (int i = 1; i <= n; ++i)
        for (int col = ecHouJu1; col <= ecQianDu2; ++col)
            Reading(g, col, i, i);
    TWorkSheet s(QStringLiteral("电子水准记录手簿"));
    PageOfBook(s, head.Today);
    TBook b{s};
    b.title(1, 1, 10, QStringLiteral("电子水准记录手簿"));
    b.text(2, 1, QStringLiteral("测自:"));
    b.text(2, 3, QStringLiteral("至:"));
    b.text(2, 5, QStringLiteral("日期:"));
    b.text(2, 8, QStringLiteral("观测顺序："));
    b.text(3, 1, QStringLiteral("天气："));
    b.text(3, 3, QStringLiteral("成像："));
    b.text(3, 5, QStringLiteral("土质："));
    b.text(3, 8, QStringLiteral("仪器："));
    b.text(2, 2, n > 0 ? g.Cells(ecHouDian, 1) : QString(), QStringLiteral("@"));
    b.text(2, 4, n > 0 ? g.Cells(ecQianDian, n) : QString(), QStringLiteral("@"));
    b.text(2, 6, DateText(head.Date));
    b.text(2, 9, head.Order);
    b.text(3, 2, head.Weather);
    b.text(3, 4, head.Imaging);
    b.text(3, 6, head.Soil);
    b.text(3, 9, head.Instrument);
    const char* const heads[3][9] = {
        {"测站", "后视点号", "后视距1", "后视距2", "后视读数1", "后视读数2", "", "", ""},
        {"编号", "前视点号", "前视距1", "前视距2", "前视读数1", "前视读数2", "", "", ""},
        {"", "后-前", "视距差", "累积视距差", "高差1", "高差2", "高差之差(mm)", "平均高差", ""}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            if (*heads[r][c])
                b.text(5 + r, 1 + c, QString::fromUtf8(heads[r][c]));
    b.text(7, 10, QStringLiteral("测站数"));
    b.centre(5, 1, 7, 10);
    b.frame(5, 1, 7, 8, true, true);
    double sum = 0;
    for (int i = 1; i <= n; ++i) {
        const int r = 3 * i + 5;
        b.value(r, 1, g.Cells(ecCeZhan, i), QStringLiteral("General"));
        b.text(r, 2, g.Cells(ecHouDian, i), QStringLiteral("@"));
        b.text(r + 1, 2, g.Cells(ecQianDian, i), QStringLiteral("@"));
        b.value(r, 3, g.Cells(ecHouJu1, i));
        b.value(r + 1, 3, g.Cells(ecQianJu1, i));
        b.value(r, 4, g.Cells(ecHouJu2, i));
        b.value(r + 1, 4, g.Cells(ecQianJu2, i));
        b.value(r, 5, g.Cells(ecHouDu1, i));
        b.value(r + 1, 5, g.Cells(ecQianDu1, i));
        b.value(r, 6, g.Cells(ecHouDu2, i));
        b.value(r + 1, 6, g.Cells(ecQianDu2, i));
        auto v = [&](int col) { return Reading(g, col, i, i); };
        const double dd = (v(ecHouJu1) + v(ecHouJu2)) / 2 - (v(ecQianJu1) + v(ecQianJu2)) / 2;
        sum += dd;
        const double h1 = v(ecHouDu1) - v(ecQianDu1), h2 = v(ecHouDu2) - v(ecQianDu2);
        b.text(r + 2, 2, QStringLiteral("后-前"));
        b.number(r + 2, 3, dd);
        b.number(r + 2, 4, sum);
        b.number(r + 2, 5, h1);
        b.number(r + 2, 6, h2);
        b.number(r + 2, 7, (h1 - h2) * 1000, kFixed2);
        b.number(r + 2, 8, (h1 + h2) / 2);
        b.centre(r, 1, r + 2, 8);
        b.frame(r, 1, r + 2, 8, false, true);
        b.frame(r, 1, r, 8, true, false);
    }
    b.frame(3 * n + 8, 1, 3 * n + 8, 8, true, false);
    b.number(8, 10, n, QStringLiteral("0"));
    FormatUnformatted(s, kFixed5);
    for (int c = 0; c < 10; ++c)
        s.ColumnWidths[c] = 11;
    return s;
}

TWorkSheet AdjustmentDataSheet(const TStringGridData& known, const TStringGridData& obs)
{
    TWorkSheet s(QStringLiteral("平差数据表"));
    TBook b{s};
    int start = 1;
    if (known.RowCount() > 1 && !known.Cells(0, 1).isEmpty()) {
        const int k = known.RowCount() - 1;
        b.title(1, 2, 3, QStringLiteral("已知点数据"));
        b.text(2, 2, QStringLiteral("点号"));
        b.text(2, 3, QStringLiteral("高程"));
        for (int j = 1; j <= k; ++j) {
            b.text(j + 2, 2, known.Cells(0, j), QStringLiteral("@"));
            b.value(j + 2, 3, known.Cells(1, j), kFixed5);
        }
        b.centre(2, 2, k + 2, 3);
        b.frame(2, 2, k + 2, 3, true, true);
        b.frame(k + 3, 2, k + 3, 3, true, false);
        start = k + 4;
    }
    const int n = obs.RowCount() - 1;
    b.title(start, 1, 4, QStringLiteral("观测数据"));
    const char* const heads[4] = {"起点点号", "终点点号", "高差", "距离"};
    for (int c = 0; c < 4; ++c)
        b.text(start + 1, c + 1, QString::fromUtf8(heads[c]));
    for (int j = 1; j <= n; ++j) {
        b.text(start + 1 + j, 1, obs.Cells(0, j), QStringLiteral("@"));
        b.text(start + 1 + j, 2, obs.Cells(1, j), QStringLiteral("@"));
        b.value(start + 1 + j, 3, obs.Cells(2, j), kFixed5);
        b.value(start + 1 + j, 4, obs.Cells(3, j), kFixed5);
    }
    b.centre(start + 1, 1, start + 1 + n, 4);
    b.frame(start + 1, 1, start + 1 + n, 4, true, true);
    b.frame(start + 2 + n, 1, start + 2 + n, 4, true, false);
    for (int c = 0; c < 4; ++c)
        s.ColumnWidths[c] = 12;
    return s;
}

TWorkSheet AdjustmentResultSheet(const TLevelAdjustment& a)
{
    TWorkSheet s(QStringLiteral("平差成果表"));
    TBook b{s};
    b.title(1, 1, 4, QStringLiteral("平差成果表"));
    const char* const heads[4] = {"序号", "点号", "高程(m)", "中误差(mm)"};
    for (int c = 0; c < 4; ++c)
        b.text(2, c + 1, QString::fromUtf8(heads[c]));
    for (int i = 1; i <= a.t; ++i) {
        b.number(i + 2, 1, i, QStringLiteral("General"));
        b.text(i + 2, 2, a.Pname[i - 1], QStringLiteral("@"));
        b.number(i + 2, 3, a.H[size_t(i)], QStringLiteral("0.0000"));
        b.number(i + 2, 4, a.mH[size_t(i)] < 1e-10 ? 0 : a.mH[size_t(i)] * 1000, kFixed2);
    }
    b.centre(2, 1, a.t + 2, 4);
    b.frame(2, 1, a.t + 2, 4, true, true);
    b.frame(a.t + 3, 1, a.t + 3, 4, true, false);
    for (int c = 0; c < 4; ++c)
        s.ColumnWidths[c] = 12;
    return s;
}
