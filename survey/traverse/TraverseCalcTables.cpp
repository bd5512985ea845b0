#include "traverse/TraverseCalcTables.h"

#include "canvas/Canvas.h"
#include "frames/BoundFrames.h"
#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageStoreHelpers.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "tables/TableTitleBlock.h"
#include "tables/TraverseTables.h"
#include "traverse/PinChaCalc.h"

#include <cmath>

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
// Degree, minute and second signs and a blank; the second sign alone.
const QString kAngleUnit = QStringLiteral("°′\" ");
const QString kSecond = QStringLiteral("\"");

QString Num(double v) { return FloatToStr(v); }
QString Num(double v, int decimals) { return FloatToStr(RoundToDigits(v, decimals)); }
// Minutes and seconds in two digits, as the traverse report writes them.
QString Dms(double radians) { return ReportDmsText(std::fabs(radians)); }

// One cell of a column: its height and texts (stacked), the text height
// (0: the table's), an own colour for its texts, left alignment.
struct TCell
{
    double H = 0;
    QStringList Texts;
    double T = 0;
    bool OwnColor = false;
    TColor Color = 0;
    bool Left = false;
    double Indent = 0;
};

TCell Cell(double h, const QString& text = QString()) { return {h, {text}}; }

class TTableBuilder
{
public:
    TTableBuilder(const TLine& carrier, double t) : m_carrier(carrier), m_t(t) {}

    // Cells hanging one below the other from (x, top).
    void Column(double x, double top, double w, const QList<TCell>& cells)
    {
        double y = top;
        for (const TCell& c : cells) {
            TOLines rect = CreateRectOlines({x, y}, w, -c.H);
            if (c.Left && rect.size() > 1) {
                SetLineValue(rect[1], QStringLiteral("DuiQi="), 1);
                SetLineValue(rect[1], QStringLiteral("DuiQiW="), c.Indent);
            }
            TOLines texts{TLine()};
            for (const QString& s : c.Texts) {
                TLine l = m_carrier;
                l.lineStr = s;
                if (c.OwnColor)
                    l.LineColor = c.Color;
                texts.append(l);
            }
            TOLinesSet items;
            FillTableCellTexts(MeasuringCanvas(), rect, texts, items, c.T > 0 ? c.T : m_t);
            m_frames.append(rect.mid(1));
            for (qsizetype i = 1; i < items.size(); ++i)
                m_texts.append(items[i].mid(1));
            y -= c.H;
        }
    }
    void Append(const TOLines& o) { m_texts.append(o.mid(1)); }

    // Frames drawn once where cells share an edge, then the texts.
    TOLines Result() const
    {
        TOLines frames;
        DeleteRepeatedLinesOfOlines(m_frames, frames);
        TOLines out = frames.isEmpty() ? TOLines{TLine()} : frames;
        out.append(m_texts.mid(1));
        return out;
    }

private:
    TLine m_carrier;
    double m_t;
    TOLines m_frames{TLine()};
    TOLines m_texts{TLine()};
};

QList<TCell> Cells(double h, const QStringList& texts)
{
    QList<TCell> out;
    for (const QString& s : texts)
        out.append(Cell(h, s));
    return out;
}

double Sum(const QList<double>& a, qsizetype from, qsizetype to)
{
    double s = 0;
    for (qsizetype i = from; i <= to && i < a.size(); ++i)
        s += a[i];
    return s;
}

double At(const QList<double>& a, qsizetype i) { return i >= 0 && i < a.size() ? a[i] : 0; }

QString Azimuth(const TOLines& lines, qsizetype i)
{
    if (i <= 0 || i >= lines.size())
        return QString();
    QString text;
    return ReportDmsText(GetLineAzimuth(lines[i], text));
}

double Length(const TOLines& lines, qsizetype i) { return i > 0 && i < lines.size() ? GetLineLength(lines[i]) : 0; }

// The four check lines as one cell each, coloured by their outcome.
QList<TCell> CheckLines(const QList<double>& js, double t, double indent, double h)
{
    QList<TCell> out;
    for (const TTraverseCheckLine& l : TraverseCheckLines(js)) {
        TCell c{h, {l.Text}, t, true, l.Fails ? kRed : kBlue, true, indent};
        out.append(c);
    }
    return out;
}

// The head of the non-oriented table, 3h high, top-left at basePt.
void NonOrientedHead(TTableBuilder& b, const TUserDefPoint& p, bool rightAngles, double h)
{
    const QString observed = rightAngles ? QStringLiteral("观测右角") : QStringLiteral("观测左角");
    double x = p.X;
    auto cell = [&](double w, const QStringList& texts) {
        b.Column(x, p.Y, w, {TCell{3 * h, texts}});
        x += w;
    };
    cell(1.2 * h, {QStringLiteral("点"), QString(), QStringLiteral("号")});
    cell(4 * h, {observed, kAngleUnit});
    cell(4 * h, {QStringLiteral("方位角"), kAngleUnit});
    cell(4 * h, {QStringLiteral("边长"), QStringLiteral("(m)")});
    cell(4 * h, {QStringLiteral("改正数"), QStringLiteral("(m)")});
    cell(4 * h, {QStringLiteral("改正边长"), QStringLiteral("(m)")});
    b.Column(x, p.Y, 8 * h, {TCell{h, {QStringLiteral("坐标")}}});
    b.Column(x, p.Y - h, 4 * h, {TCell{2 * h, {QStringLiteral("X(m)")}}});
    b.Column(x + 4 * h, p.Y - h, 4 * h, {TCell{2 * h, {QStringLiteral("Y(m)")}}});
}

TOLines ConnectingOrClosed(const TPinChaInput& in, const TPinChaResult& r, const TLine& carrier, const TUserDefPoint& o,
                           const TTraverseTableSizes& s, int maxL, int decimals)
{
    const double h = s.h, t = s.t;
    const bool closed = in.kind == pcClosed;
    const int n = in.count();
    TTableBuilder b(carrier, t);
    TOLines head;
    CreateTraverseTableOlines(MeasuringCanvas(), in.rightAngles ? 1 : 0, o, 0, h, t, maxL, head);
    b.Append(head);

    const double w0 = 1.2 * maxL * h;
    const double pointW = closed ? 1.2 * h : w0;
    const double top = o.Y - 3 * h;
    QStringList names, angles;
    for (const TPinChaRow& row : in.rows) {
        names << row.name;
        angles << row.angle;
    }
    const TOLines& leader = r.copyLeaderOlines;
    const TOLines& adjusted = r.pinChaOlines;
    double x = o.X;
    auto next = [&](double w) {
        const double at = x;
        x += w;
        return at;
    };

    // 1: point names.
    QStringList c1{QStringLiteral("1")};
    if (closed)
        c1 << names << names.value(1) << QStringLiteral("∑");
    else
        c1 << QStringLiteral("B") << names << QStringLiteral("D") << QStringLiteral("∑");
    b.Column(next(pointW), top, pointW, Cells(h, c1));

    // 2 to 4: observed angles, corrections, corrected angles.
    const int first = closed ? 2 : 1; // the closed traverse leaves out the connection angle
    QStringList c2{QStringLiteral("2")}, c3{QStringLiteral("3")}, c4{QStringLiteral("4")};
    if (closed) {
        c2 << QString();
        c3 << QString();
        c4 << QString();
    } else {
        c2 << QStringLiteral(" ");
        c3 << QString();
        c4 << QString();
    }
    for (int k = first; k <= n; ++k) {
        c2 << angles.value(k - 1);
        c3 << Num(At(r.pinChaAlfa, k));
        c4 << Dms(At(r.changdeAlfaArray, k));
    }
    c2 << (closed ? QString() : QStringLiteral(" ")) << AngleSumDmsText(Sum(r.oldAlfaArray, first, n), true);
    c3 << QString() << QString();
    const double corrected = Sum(r.changdeAlfaArray, first, n);
    c4 << QString() << (closed ? ClosedAngleSumText(corrected, n, true) : AngleSumDmsText(corrected, true));
    b.Column(next(4 * h), top, 4 * h, Cells(h, c2));
    b.Column(next(2 * h), top, 2 * h, Cells(h, c3));
    b.Column(next(4 * h), top, 4 * h, Cells(h, c4));

    // 5: azimuths, from the middle of the first point row.
    QList<TCell> c5{Cell(h, QStringLiteral("5")), Cell(h / 2)};
    const qsizetype azFirst = closed ? 2 : 1, azLast = closed ? n + 1 : leader.size() - 1;
    for (qsizetype i = azFirst; i <= azLast; ++i)
        c5.append(Cell(h, Azimuth(leader, i)));
    c5.append(Cell(h / 2));
    c5.append(Cell(h));
    b.Column(next(4 * h), top, 4 * h, c5);

    // 6 to 10: lengths, increments with their corrections, corrected increments.
    double sumLength = 0, sumDy = 0, sumDx = 0;
    for (int i = 1; i <= n - 1; ++i) {
        sumLength += Length(leader, i + 1);
        sumDy += At(r.LineDyArray, i);
        sumDx += At(r.LineDxArray, i);
    }
    const double corrDy = Sum(r.dyArray, 1, r.dyArray.size() - 1), corrDx = Sum(r.dxArray, 1, r.dxArray.size() - 1);
    auto sideColumn = [&](const QString& number, const std::function<TCell(int)>& side, const QString& sum) {
        QList<TCell> c{Cell(h, number), Cell(h / 2)};
        if (!closed)
            c.append(Cell(h)); // the known side B→A
        for (int i = 1; i <= n - 1; ++i)
            c.append(side(i));
        c.append(Cell(h)); // the closing side
        c.append(Cell(h / 2));
        c.append(Cell(h, sum));
        return c;
    };
    const double t2 = 0.8 * t;
    b.Column(
        next(3 * h), top, 3 * h,
        sideColumn(
            QStringLiteral("6"), [&](int i) { return Cell(h, Num(Length(leader, i + 1), 3)); }, Num(sumLength, 3)));
    b.Column(next(3 * h), top, 3 * h,
             sideColumn(
                 QStringLiteral("7"),
                 [&](int i) {
                     return TCell{h, {Num(At(r.dyArray, i)), Num(At(r.LineDyArray, i))}, t2};
                 },
                 Num(sumDy, 3)));
    b.Column(next(3 * h), top, 3 * h,
             sideColumn(
                 QStringLiteral("8"),
                 [&](int i) {
                     return TCell{h, {Num(At(r.dxArray, i)), Num(At(r.LineDxArray, i))}, t2};
                 },
                 Num(sumDx, 3)));
    b.Column(next(3 * h), top, 3 * h,
             sideColumn(
                 QStringLiteral("9"), [&](int i) { return Cell(h, Num(At(r.LineDyArray, i) + At(r.dyArray, i))); },
                 Num(sumDy + corrDy, 3)));
    b.Column(next(3 * h), top, 3 * h,
             sideColumn(
                 QStringLiteral("10"), [&](int i) { return Cell(h, Num(At(r.LineDxArray, i) + At(r.dxArray, i))); },
                 Num(sumDx + corrDx, 3)));

    // 11, 12: adjusted coordinates, survey x (north) before y (east).
    QStringList c11{QStringLiteral("11")}, c12{QStringLiteral("12")};
    if (!closed) {
        c11 << QString();
        c12 << QString();
    }
    for (int k = 1; k <= n; ++k) {
        const TUserDefPoint p =
            k < adjusted.size() ? RoundPoint(GetLineEndPoint(adjusted[k]), decimals) : TUserDefPoint();
        c11 << Num(p.Y);
        c12 << Num(p.X);
    }
    for (int k = 0; k < 2; ++k) {
        c11 << QString();
        c12 << QString();
    }
    b.Column(next(5 * h), top, 5 * h, Cells(h, c11));
    b.Column(next(5 * h), top, 5 * h, Cells(h, c12));

    // The check block, 4h high under the table.
    const double bodyRows = closed ? n + 3 : n + 4;
    const double checkTop = top - bodyRows * h;
    b.Column(o.X, checkTop, pointW,
             {TCell{4 * h, {QStringLiteral("辅"), QStringLiteral("助"), QStringLiteral("计"), QStringLiteral("算")}}});
    b.Column(o.X + pointW, checkTop, 39 * h, {TCell{4 * h, {}}});
    // The four lines, each a row of the block without frames of their own.
    TTableBuilder lines(carrier, t);
    lines.Column(o.X + pointW, checkTop, 39 * h, CheckLines(r.jsResult, t, s.indent, h));
    const TOLines checkTexts = lines.Result();
    TOLines onlyTexts{TLine()};
    for (qsizetype i = 1; i < checkTexts.size(); ++i)
        if (checkTexts[i].LineGroupUseType != 0)
            onlyTexts.append(checkTexts[i]);
    b.Append(onlyTexts);
    return b.Result();
}

TOLines OpenTable(const TPinChaInput& in, const TPinChaResult& r, const TLine& carrier, const TUserDefPoint& o,
                  const TTraverseTableSizes& s)
{
    const double h = s.h;
    TTableBuilder b(carrier, s.t);
    TOLines head;
    CreateTraverseCoordinateTableOlines(MeasuringCanvas(), in.rightAngles ? 1 : 0, o, h, s.t, head);
    b.Append(head);
    const double top = o.Y - 3 * h;
    const TOLines& lines = r.copyLeaderOlines;
    const qsizetype N = lines.size() - 1;
    QStringList c1{QStringLiteral("1"), QStringLiteral("A")}, c2{QStringLiteral("2"), QStringLiteral(" ")};
    for (const TPinChaRow& row : in.rows) {
        c1 << row.name;
        c2 << row.angle;
    }
    c1 << QString();
    c2 << QStringLiteral(" ");
    QList<TCell> c3{Cell(h, QStringLiteral("3")), Cell(h / 2)}, c4{Cell(h, QStringLiteral("4")), Cell(h / 2)};
    QStringList c5{QStringLiteral("5")}, c6{QStringLiteral("6")};
    for (qsizetype i = 1; i <= N; ++i) {
        c3.append(Cell(h, Azimuth(lines, i)));
        c4.append(Cell(h, Num(Length(lines, i), 3)));
        const TUserDefPoint p = GetLineStartPoint(lines[i]);
        c5 << Num(p.Y, 4);
        c6 << Num(p.X, 4);
    }
    if (N >= 1) {
        const TUserDefPoint e = GetLineEndPoint(lines[N]);
        c5 << Num(e.Y, 4);
        c6 << Num(e.X, 4);
    }
    c3.append(Cell(h / 2));
    c4.append(Cell(h / 2));
    double x = o.X;
    b.Column(x, top, 1.2 * h, Cells(h, c1));
    x += 1.2 * h;
    b.Column(x, top, 4 * h, Cells(h, c2));
    x += 4 * h;
    b.Column(x, top, 4 * h, c3);
    x += 4 * h;
    b.Column(x, top, 4 * h, c4);
    x += 4 * h;
    b.Column(x, top, 4 * h, Cells(h, c5));
    x += 4 * h;
    b.Column(x, top, 4 * h, Cells(h, c6));
    return b.Result();
}

TOLines NonOrientedTable(const TPinChaInput& in, const TPinChaResult& r, const TLine& carrier, const TUserDefPoint& o,
                         const TTraverseTableSizes& s)
{
    const double h = s.h;
    TTableBuilder b(carrier, s.t);
    NonOrientedHead(b, o, in.rightAngles, h);
    const double top = o.Y - 3 * h;
    const TOLines& measured = r.copyLeaderOlines;
    const TOLines& adjusted = r.pinChaOlines;
    const qsizetype n = std::min(measured.size(), adjusted.size()) - 1;
    QStringList c1{QStringLiteral("1")}, c2{QStringLiteral("2")}, c7{QStringLiteral("7")}, c8{QStringLiteral("8")};
    for (const TPinChaRow& row : in.rows) {
        c1 << row.name;
        c2 << row.angle;
    }
    c1 << QStringLiteral("C");
    c2 << QStringLiteral(" ");
    QList<TCell> c3{Cell(h, QStringLiteral("3")), Cell(h / 2)}, c4{Cell(h, QStringLiteral("4")), Cell(h / 2)},
        c5{Cell(h, QStringLiteral("5")), Cell(h / 2)}, c6{Cell(h, QStringLiteral("6")), Cell(h / 2)};
    double total = 0;
    for (qsizetype i = 1; i <= n; ++i) {
        c3.append(Cell(h, Azimuth(measured, i)));
        c4.append(Cell(h, Num(Length(measured, i), 3)));
        c5.append(Cell(h, Num(Length(adjusted, i) - Length(measured, i), 3)));
        c6.append(Cell(h, Num(Length(adjusted, i), 3)));
        total += Length(adjusted, i);
        const TUserDefPoint p = GetLineStartPoint(adjusted[i]);
        c7 << Num(p.Y, 4);
        c8 << Num(p.X, 4);
    }
    TUserDefPoint fEnd, mEnd;
    if (n >= 1) {
        fEnd = GetLineEndPoint(adjusted[n]);
        mEnd = GetLineEndPoint(measured[n]);
        c7 << Num(fEnd.Y, 4);
        c8 << Num(fEnd.X, 4);
    }
    for (QList<TCell>* c : {&c3, &c4, &c5, &c6})
        c->append(Cell(h / 2));
    double x = o.X;
    const double widths[8] = {1.2 * h, 4 * h, 4 * h, 4 * h, 4 * h, 4 * h, 4 * h, 4 * h};
    b.Column(x, top, widths[0], Cells(h, c1));
    x += widths[0];
    b.Column(x, top, widths[1], Cells(h, c2));
    x += widths[1];
    for (const QList<TCell>* c : {&c3, &c4, &c5, &c6}) {
        b.Column(x, top, 4 * h, *c);
        x += 4 * h;
    }
    b.Column(x, top, 4 * h, Cells(h, c7));
    b.Column(x + 4 * h, top, 4 * h, Cells(h, c8));

    // The remark block under the table.
    const double fx = RoundToDigits(mEnd.Y - fEnd.Y, 4), fy = RoundToDigits(mEnd.X - fEnd.X, 4);
    const double f = RoundToDigits(std::hypot(fx, fy), 3);
    const double L = RoundToDigits(total, 4);
    const double k = f <= 1e-6 ? 1e20 : RoundToDigits(L / f, 1);
    const double remarkTop = top - double(n + 2) * h;
    b.Column(o.X, remarkTop, 1.2 * h, {TCell{3 * h, {QStringLiteral("备"), QStringLiteral("注")}}});
    const QString l1 = QStringLiteral("  fx=") + Num(fx) + QStringLiteral("m     fy=") + Num(fy) +
                       QStringLiteral("m   全长闭合差=") + Num(f) + QStringLiteral("m");
    const QString l3 =
        QStringLiteral("  相对闭合差=1/") + Num(k) + QStringLiteral("    导线总长=") + Num(L) + QStringLiteral("m");
    b.Column(o.X + 1.2 * h, remarkTop, 28 * h, {TCell{3 * h, {l1, QString(), l3}, 0, true, kBlue, true, 0}});
    return b.Result();
}

} // namespace

QString TraverseTableTitle(int kind, const QString& gradeName)
{
    switch (kind) {
    case pcOpen: return QStringLiteral("计算项目：支导线计算表   ") + gradeName;
    case pcNonOriented: return QStringLiteral("计算项目：无定向导线计算表   ") + gradeName;
    default: return QStringLiteral("计算项目：附和导线近似平差计算   ") + gradeName;
    }
}

TOLines CreateTraverseCalculationTable(const TPinChaInput& in, const TPinChaResult& r, const TLine& carrier,
                                       const TUserDefPoint& origin, const TTraverseTableSizes& sizes, int maxL,
                                       int coordDecimals)
{
    TOLines table;
    switch (in.kind) {
    case pcConnecting:
    case pcClosed: table = ConnectingOrClosed(in, r, carrier, origin, sizes, std::max(1, maxL), coordDecimals); break;
    case pcOpen: table = OpenTable(in, r, carrier, origin, sizes); break;
    case pcNonOriented: table = NonOrientedTable(in, r, carrier, origin, sizes); break;
    default: return {TLine()};
    }
    table.append(AddTableTitleAndSignatures(TraverseTableTitle(in.kind, r.name), table).mid(1));
    return table;
}

QList<TTraverseCheckLine> TraverseCheckLines(const QList<double>& js)
{
    auto j = [&](int i) { return At(js, i); };
    const bool angleFails = std::fabs(j(1)) >= j(2);
    const bool lengthFails = j(3) >= j(4);
    const bool relativePasses = j(5) > j(9);
    const QString l1 = QStringLiteral("1、计算角度闭合差fβ=") + Num(j(1)) + kSecond + QStringLiteral("    ") +
                       (angleFails ? QStringLiteral(">") : QStringLiteral("<")) +
                       QStringLiteral("角度允许闭合差[fβ]=") + Num(j(2)) + kSecond;
    const QString l2 = QStringLiteral("2、导线总长∑D=") + Num(j(3)) +
                       (lengthFails ? QStringLiteral("m    >") : QStringLiteral("m    <")) +
                       QStringLiteral(" 导线允许总长[∑D]=") + Num(j(4)) + QStringLiteral("m") +
                       QString(17, QLatin1Char(' '));
    const QString l3 = QStringLiteral("3、X坐标闭合差fx=") + Num(j(7)) + QStringLiteral("m; Y坐标闭合差fy=") +
                       Num(j(6)) + QStringLiteral("m; 导线全长闭合差fD=") + Num(j(8)) + QStringLiteral("m");
    const QString l4 =
        QStringLiteral("4、导线全长相对闭合差K=fD/∑D=1/") + Num(j(5)) +
        (relativePasses ? QStringLiteral("  <全长允许闭合差[K]=1/") : QStringLiteral("  >全长允许闭合差[K]=1/")) +
        Num(j(9));
    return {{l1, angleFails}, {l2, lengthFails}, {l3, false}, {l4, !relativePasses}};
}

bool IsFullCircleSum(double radians) { return std::fabs(std::fabs(radians) * 180 / M_PI - 360) < 1e-5; }

QString AngleSumDmsText(double radians, bool padded)
{
    if (IsFullCircleSum(radians))
        return padded ? QStringLiteral("360:00:00") : QStringLiteral("360:0:0");
    return padded ? ReportDmsText(std::fabs(radians)) : RadianToDmsColonStr(std::fabs(radians));
}

QString ClosedAngleSumText(double radians, int n, bool padded)
{
    return IsFullCircleSum(radians) ? Num(n * 180.0 - 540) : AngleSumDmsText(radians, padded);
}
