#include "traverse/TraverseWorkbooks.h"

#include "excel/ExcelOutput.h"
#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/NumberText.h"
#include "traverse/TraverseCalcTables.h"

#include <cmath>

namespace {

constexpr int32_t kFontRed = 0xFF0000;
constexpr int32_t kFontBlue = 0x0000FF;
const QString kDmsUnits = QStringLiteral(" °  ′ ″");

QString Num(double v) { return FloatToStr(v); }
QString Num(double v, int decimals) { return FloatToStr(RoundToDigits(v, decimals)); }

double At(const QList<double>& a, qsizetype i) { return i >= 0 && i < a.size() ? a[i] : 0; }

double Sum(const QList<double>& a, qsizetype from, qsizetype to)
{
    double s = 0;
    for (qsizetype i = std::max<qsizetype>(from, 0); i <= to && i < a.size(); ++i)
        s += a[i];
    return s;
}

QString AngleText(double radians) { return RadianToDmsSpaceStr(std::fabs(radians)); }
// A full circle keeps its 360 degrees, which the degree text of a direction folds to 0.
QString AngleSumText(double radians)
{
    return IsFullCircleSum(radians) ? QStringLiteral("360 0 0") : NormalizeDmsStr(AngleSumDmsText(radians, false));
}

bool HasLine(const TOLines& lines, qsizetype i) { return i > 0 && i < lines.size(); }

QString AzimuthText(const TOLines& lines, qsizetype i)
{
    return HasLine(lines, i) ? NormalizeDmsStr(GetLineAzimuthStr(lines[i])) : QString();
}

double Length(const TOLines& lines, qsizetype i) { return HasLine(lines, i) ? GetLineLength(lines[i]) : 0; }

// The sheet addressed as the spreadsheet shows it: rows and columns from 1.
class TSheet
{
public:
    TSheet(const QString& name, const QDate& today, bool a3) : S(name)
    {
        S.Page.PaperA3 = a3;
        S.Page.PaperA4 = !a3;
        S.Page.CenterHeader = OutputPageHeader(today);
        S.Page.CenterFooter = OutputPageFooter();
        S.Page.TitleFirstRow = 0;
        S.Page.TitleLastRow = 0;
    }
    void Text(int row, int col, const QString& text) { S.SetText(row - 1, col - 1, text); }
    static TCellRange Range(int r1, int c1, int r2, int c2) { return {r1 - 1, c1 - 1, r2 - 1, c2 - 1}; }
    void Frame(int r1, int c1, int r2, int c2) { S.SetRangeBorders(Range(r1, c1, r2, c2), true, true, kPaletteBlue); }
    void MergeFramed(int r1, int c1, int r2, int c2)
    {
        S.MergeRange(Range(r1, c1, r2, c2));
        Frame(r1, c1, r2, c2);
    }
    void Centre(int r1, int c1, int r2, int c2)
    {
        S.ForEachStyle(Range(r1, c1, r2, c2), [](TCellStyle& s) {
            s.HorzAlign = THorzAlign::Center;
            s.VertAlign = TVertAlign::Center;
        });
    }
    // The head's two rows: texts of row 1 and row 2 from column 1.
    void Head(const QStringList& row1, const QStringList& row2)
    {
        for (int c = 0; c < row1.size(); ++c)
            if (!row1[c].isEmpty())
                Text(1, c + 1, row1[c]);
        for (int c = 0; c < row2.size(); ++c)
            Text(2, c + 1, row2[c]);
    }
    // Row 3: the column numbers, each after three blanks.
    void ColumnNumbers(int cols, bool framed)
    {
        for (int c = 1; c <= cols; ++c) {
            Text(3, c, QStringLiteral("   ") + QString::number(c));
            if (framed)
                Frame(3, c, 3, c);
        }
    }
    TWorkSheet S;
};

// The head of the connecting and the closed sheet, columns A to N.
void AdjustmentHead(TSheet& s, bool rightAngles)
{
    const QString angle = rightAngles ? QStringLiteral("观测角β(右)") : QStringLiteral("观测角β(左)");
    s.Head({QStringLiteral("点"),
            angle,
            QStringLiteral("改正"),
            QStringLiteral("改正后角值"),
            QStringLiteral("坐标方位角α"),
            QStringLiteral("距离D"),
            QStringLiteral("坐标增量及改正数(m)"),
            {},
            {},
            {},
            QStringLiteral("改正后坐标增量(m)"),
            {},
            QStringLiteral("坐  标(m)")},
           {QStringLiteral("号"), kDmsUnits, QStringLiteral("数(″)"), kDmsUnits, kDmsUnits, QStringLiteral("(m)"),
            QStringLiteral("△x"), QStringLiteral("δx"), QStringLiteral("△y"), QStringLiteral("δy"),
            QStringLiteral("△′x"), QStringLiteral("△′y"), QStringLiteral("X"), QStringLiteral("Y")});
    s.Frame(1, 1, 2, 6);
    s.Centre(1, 1, 2, 6);
    s.MergeFramed(1, 7, 1, 10);
    s.MergeFramed(1, 11, 1, 12);
    s.MergeFramed(1, 13, 1, 14);
    for (int c = 7; c <= 14; ++c)
        s.Frame(2, c, 2, c);
}

// The check block from row `first`: its caption, the four check lines (each
// over two rows, red when it fails), then only the block's left, right and
// bottom edges framed.
void CheckBlock(TSheet& s, int first, const QList<double>& jsResult)
{
    s.Text(first, 1, QStringLiteral("相关辅助计算："));
    s.MergeFramed(first, 1, first, 14);
    int row = first + 1;
    for (const TTraverseCheckLine& l : TraverseCheckLines(jsResult)) {
        s.Text(row, 1, QStringLiteral("    ") + l.Text);
        s.S.MergeRange(TSheet::Range(row, 1, row + 1, 14));
        s.S.At(row - 1, 0).Style.FontColor = l.Fails ? kFontRed : kFontBlue;
        row += 2;
    }
    const int last = first + 8;
    s.S.ForEachStyle(TSheet::Range(first, 1, last, 14), [](TCellStyle& st) {
        st.HorzAlign = THorzAlign::Left;
        st.VertAlign = TVertAlign::Center;
        st.BorderTop = st.BorderBottom = st.BorderLeft = st.BorderRight = false;
    });
    for (int r = first; r <= last; ++r) {
        s.S.At(r - 1, 0).Style.BorderLeft = true;
        s.S.At(r - 1, 13).Style.BorderRight = true;
    }
    for (int c = 1; c <= 14; ++c)
        s.S.At(last - 1, c - 1).Style.BorderBottom = true;
    s.S.ForEachStyle(TSheet::Range(first, 1, last, 14), [](TCellStyle& st) {
        if (st.BorderLeft || st.BorderRight || st.BorderBottom)
            st.BorderColor = kPaletteBlue;
    });
}

// Columns F to L of a measured side: length, increments with corrections,
// corrected increments, in the first row of the side's pair.
void SideCells(TSheet& s, int row, const TPinChaResult& r, int side)
{
    const TOLines& leader = r.copyLeaderOlines;
    s.Text(row, 6, Num(Length(leader, side + 1), 3));
    const double dy = At(r.LineDyArray, side), cy = At(r.dyArray, side);
    const double dx = At(r.LineDxArray, side), cx = At(r.dxArray, side);
    s.Text(row, 7, Num(dy));
    s.Text(row, 8, Num(cy));
    s.Text(row, 9, Num(dx));
    s.Text(row, 10, Num(cx));
    s.Text(row, 11, Num(dy + cy));
    s.Text(row, 12, Num(dx + cx));
}

QString GridName(const TPinChaInput& in, int k) { return k >= 1 && k <= in.count() ? in.rows[k - 1].name : QString(); }
QString GridAngle(const TPinChaInput& in, int k)
{
    return k >= 1 && k <= in.count() ? NormalizeDmsStr(in.rows[k - 1].angle) : QString();
}

// North and east of the end point of line k of the adjusted traverse.
void AdjustedPoint(TSheet& s, int row, const TPinChaResult& r, int k, int decimals)
{
    if (!HasLine(r.pinChaOlines, k))
        return;
    const TUserDefPoint p = RoundPoint(GetLineEndPoint(r.pinChaOlines[k]), decimals);
    s.Text(row, 13, Num(p.Y));
    s.Text(row, 14, Num(p.X));
}

// Two-row blocks of the station columns A to D and M, N from row 4, of the
// side columns E to L from row 5, and the side columns' block of the sums.
void AdjustmentBlocks(TSheet& s, int stationPairs, int sidePairs, int sumRow)
{
    MergeXlsCellBlocks(s.S, 4, 1, 2, 1, stationPairs, 4);
    MergeXlsCellBlocks(s.S, 4, 13, 2, 1, stationPairs, 2);
    MergeXlsCellBlocks(s.S, 5, 5, 2, 1, sidePairs, 8);
    MergeXlsCellBlocks(s.S, sumRow, 5, 2, 1, 1, 8);
}

// Typed angle, correction and corrected angle of grid row k.
void StationAngles(TSheet& s, int row, const TPinChaInput& in, const TPinChaResult& r, int k)
{
    s.Text(row, 2, GridAngle(in, k));
    s.Text(row, 3, Num(At(r.pinChaAlfa, k)));
    s.Text(row, 4, AngleText(At(r.changdeAlfaArray, k)));
}

// The sums of the n − 1 measured sides: lengths, increments and corrected
// increments, rounded to 4 decimals, so that no binary remainder of the
// addition shows ("4850.63799999999" for 4850.638).
void SideSums(TSheet& s, int sumRow, const TPinChaResult& r, int n)
{
    double sumLength = 0, sumDy = 0, sumDx = 0;
    for (int i = 1; i <= n - 1; ++i) {
        sumLength += Length(r.copyLeaderOlines, i + 1);
        sumDy += At(r.LineDyArray, i);
        sumDx += At(r.LineDxArray, i);
    }
    const double corrDy = Sum(r.dyArray, 1, r.dyArray.size() - 1), corrDx = Sum(r.dxArray, 1, r.dxArray.size() - 1);
    s.Text(sumRow, 6, Num(sumLength, 4));
    s.Text(sumRow, 7, Num(sumDy, 4));
    s.Text(sumRow, 9, Num(sumDx, 4));
    s.Text(sumRow, 11, Num(sumDy + corrDy, 4));
    s.Text(sumRow, 12, Num(sumDx + corrDx, 4));
}

} // namespace

TWorkSheet ConnectingTraverseSheet(const TPinChaInput& in, const TPinChaResult& r, int coordDecimals,
                                   const QDate& today)
{
    const int n = in.count();
    const TOLines& leader = r.copyLeaderOlines;
    TSheet s(QStringLiteral("附合导线计算表"), today, true);
    AdjustmentHead(s, in.rightAngles);
    s.ColumnNumbers(14, true);

    // Stations: B, the n stations, D and the sums, two rows each from row 4;
    // sides one row lower, from B→A in row 5 to C→D, and the sums.
    const int sumRow = 2 * n + 8;
    AdjustmentBlocks(s, n + 3, n + 1, sumRow);

    s.Text(4, 1, QStringLiteral("B"));
    for (int k = 1; k <= n; ++k) {
        const int row = 2 * k + 4;
        s.Text(row, 1, GridName(in, k));
        StationAngles(s, row, in, r, k);
        AdjustedPoint(s, row, r, k, coordDecimals);
    }
    // A as typed, not as computed.
    s.Text(6, 13, in.AX);
    s.Text(6, 14, in.AY);
    s.Text(2 * n + 6, 1, QStringLiteral("D"));
    s.Text(sumRow, 1, QStringLiteral("∑"));
    s.Text(sumRow, 2, AngleSumText(Sum(r.oldAlfaArray, 1, n)));
    s.Text(sumRow, 4, AngleSumText(Sum(r.changdeAlfaArray, 1, n)));

    for (int i = 0; i <= n; ++i) {
        const int row = 2 * i + 5;
        s.Text(row, 5, AzimuthText(leader, i + 1));
        if (i >= 1 && i <= n - 1)
            SideCells(s, row, r, i);
    }
    SideSums(s, sumRow, r, n);

    s.Centre(1, 1, sumRow + 1, 14);
    s.S.AutoFitColumns(0, 14);
    CheckBlock(s, 2 * n + 10, r.jsResult);
    return s.S;
}

TWorkSheet ClosedTraverseSheet(const TPinChaInput& in, const TPinChaResult& r, int coordDecimals, const QDate& today)
{
    const int n = in.count();
    const TOLines& leader = r.copyLeaderOlines;
    TSheet s(QStringLiteral("闭合导线计算表"), today, true);
    AdjustmentHead(s, in.rightAngles);
    s.ColumnNumbers(14, false);

    // Stations: the n grid rows from row 4, the first polygon point again
    // and the sums; sides one row lower: the n − 1 polygon sides and the
    // side after the closing point, and the sums.
    const int sumRow = 2 * n + 6;
    AdjustmentBlocks(s, n + 2, n, sumRow);

    for (int k = 1; k <= n; ++k) {
        const int row = 2 * k + 2;
        s.Text(row, 1, GridName(in, k));
        AdjustedPoint(s, row, r, k, coordDecimals);
        if (k == 1)
            continue; // the connection angle is not listed
        StationAngles(s, row, in, r, k);
    }
    s.Text(4, 13, in.AX);
    s.Text(4, 14, in.AY);
    // The first polygon point again, under its own name.
    s.Text(2 * n + 4, 1, GridName(in, 2));
    s.Text(sumRow, 1, QStringLiteral("∑"));
    s.Text(sumRow, 2, AngleSumText(Sum(r.oldAlfaArray, 2, n)));
    const double corrected = Sum(r.changdeAlfaArray, 2, n);
    s.Text(sumRow, 4, IsFullCircleSum(corrected) ? ClosedAngleSumText(corrected, n, false) : AngleSumText(corrected));

    for (int k = 1; k <= n; ++k) {
        const int row = 2 * k + 3;
        s.Text(row, 5, AzimuthText(leader, k + 1));
        if (k <= n - 1)
            SideCells(s, row, r, k);
    }
    SideSums(s, sumRow, r, n);

    s.Centre(1, 1, sumRow + 1, 14);
    s.S.AutoFitColumns(0, 14);
    CheckBlock(s, 2 * n + 8, r.jsResult);
    return s.S;
}

TWorkSheet OpenTraverseSheet(const TPinChaInput& in, const TPinChaResult& r, const QDate& today)
{
    const int n = in.count();
    const TOLines& leader = r.copyLeaderOlines;
    const int N = int(leader.size()) - 1;
    TSheet s(QStringLiteral("附合导线计算表"), today, false);
    const QString angle = in.rightAngles ? QStringLiteral("观测角β(右)") : QStringLiteral("观测角β(左)");
    s.Head(
        {QStringLiteral("点"), angle, QStringLiteral("坐标方位角α"), QStringLiteral("距离D"),
         QStringLiteral("坐  标(m)")},
        {QStringLiteral("号"), kDmsUnits, kDmsUnits, QStringLiteral("(m)"), QStringLiteral("X"), QStringLiteral("Y")});
    s.Frame(1, 1, 2, 4);
    s.MergeFramed(1, 5, 1, 6);
    s.Frame(2, 5, 2, 6);
    s.ColumnNumbers(6, false);
    if (N < 1)
        return s.S;

    // Points A, B, the stations and the computed end point, two rows each
    // from row 4; the sides one row lower.
    const int lastRow = 2 * (N + 1) + 3;
    MergeXlsCellBlocks(s.S, 4, 1, 2, 1, N + 1, 2);
    MergeXlsCellBlocks(s.S, 4, 5, 2, 1, N + 1, 2);
    MergeXlsCellBlocks(s.S, 5, 3, 2, 1, N, 2);
    s.Frame(4, 3, 4, 4);
    s.Frame(lastRow, 3, lastRow, 4);

    // The angle of grid row k is turned at point k + 1 (B for the first
    // row); its side reaches point k + 2, which bears the row's name, so
    // every point from A to the last computed one is named.
    s.Text(4, 1, QStringLiteral("A"));
    s.Text(6, 1, QStringLiteral("B"));
    for (int k = 1; k <= n; ++k) {
        s.Text(2 * k + 4, 2, GridAngle(in, k));
        s.Text(2 * k + 6, 1, GridName(in, k));
    }
    for (int c = 1; c <= N; ++c) {
        s.Text(2 * c + 3, 3, AzimuthText(leader, c));
        s.Text(2 * c + 3, 4, Num(Length(leader, c), 3));
    }
    for (int p = 1; p <= N + 1; ++p) {
        const TUserDefPoint q = p <= N ? GetLineStartPoint(leader[p]) : GetLineEndPoint(leader[N]);
        s.Text(2 * p + 2, 5, Num(q.Y, 4));
        s.Text(2 * p + 2, 6, Num(q.X, 4));
    }
    s.Centre(1, 1, lastRow, 6);
    s.S.AutoFitColumns(0, 6);
    return s.S;
}

void ShowTraverseSheet(const TWorkSheet& sheet)
{
    SaveOutputWorkbook(sheet);
    OpenOutputWorkbookInExcel();
}
