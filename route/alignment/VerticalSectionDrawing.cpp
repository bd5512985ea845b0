// The drawn parts of a route vertical section: the bracket of each vertical
// curve, the chainage-equation marks on the design line, the profile sheet
// (grid, elevation labels, grade, design, ground, fill/cut and chainage rows)
// and the renderer of kind 7647. Everything is ordinary lines and text lines
// in drawing coordinates, so the page shows the profile without computing.
#include "alignment/VerticalSectionP.h"

#include "alignment/RouteGeometry.h"

#include "kernel/CanvasDraw.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/ScreenDrawHelpers.h"
#include "kernel/TextObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

using namespace RouteGeo;

namespace {

constexpr double kNoValue = 1e30;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 255;
constexpr TColor kBlack = 0;
constexpr TColor kSilver = 0xC0C0C0;
const QChar kCr = QChar(13);

double Width(const QString& text, double h) { return GetTextLengthOnCanvas(MeasuringCanvas(), text, h); }

// A text line: the text in pageName, drawn along the line. doubleStr -1
// leaves "IsDoubleStr=" out, 0 one line, 1 two lines split at #13.
TLine TextLine(const TUserDefPoint& a, const TUserDefPoint& b, const QString& text, double h, int align,
               int doubleStr = -1, TColor color = kBlack)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.pageName = text;
    l.LineColor = color;
    Parse(l.lineStr, QStringLiteral("IsText="), QStringLiteral("-1"));
    Parse(l.lineStr, QStringLiteral("TextH="), FormatFixed(h, 15));
    Parse(l.lineStr, QStringLiteral("TextAlign="), QString::number(align));
    if (doubleStr >= 0)
        Parse(l.lineStr, QStringLiteral("IsDoubleStr="), doubleStr ? QStringLiteral("-1") : QStringLiteral("0"));
    return l;
}

TLine Plain(const TUserDefPoint& a, const TUserDefPoint& b, TColor color)
{
    TLine l = GetLineFromTwoPoint(a, b);
    l.LineColor = color;
    return l;
}

QString Height(double h) { return FormatFixed(h, 3); }

} // namespace

TOLines TVerticalSection::CurveBracket(const TLine& arc, double textOffset, double labelW) const
{
    const double hz = HZRatio();
    const double sx = GetStartPt().X;
    const TUserDefPoint p1 = GetLineStartPoint(arc), p2 = GetLineEndPoint(arc);
    const TUserDefPoint m = PointAtLength(arc, LineLength(arc) / 2);
    auto kText = [&](const TUserDefPoint& p) { return ChainageLabel(TProfilePos(p.X + sx), QStringLiteral("#")); };
    const QString label = FormatText(QStringLiteral("E=%.3f T=%.3f R=%.3f"),
                                     {GetDouble(arc.pageName, QStringLiteral("E="), 0),
                                      GetDouble(arc.pageName, QStringLiteral("T="), 0), std::fabs(arc.r)});
    const bool crest = arc.r < 0;
    const double x1 = p1.X * hz, x2 = p2.X * hz;
    const double yb = (crest ? m.Y : std::max(p1.Y, p2.Y)) + textOffset;
    const TLine a = GetLineFromTwoPoint({x1, yb}, {x1, yb + labelW});
    const TLine b = GetLineFromTwoPoint({x2, yb}, {x2, yb + labelW});
    const double cy = crest ? yb + labelW : yb;
    const TLine c = GetLineFromTwoPoint({x1, cy}, {x2, cy});
    const double mx = (x1 + x2) / 2;
    const TLine d = crest ? GetLineFromTwoPoint({mx, cy - 0.8 * labelW}, {mx, cy})
                          : GetLineFromTwoPoint({mx, cy}, {mx, cy + 0.8 * labelW});
    const double h = TextH();
    TOLines out{TLine()};
    for (const TLine& l : {a, b, c, d})
        out.append(l);
    auto endText = [&](const TLine& l, const TUserDefPoint& p) {
        return TextLine(GetLineStartPoint(l), GetLineEndPoint(l), Height(p.Y) + kCr + kText(p), h, 2, 1);
    };
    out.append(endText(a, p1));
    out.append(endText(b, p2));
    out.append(endText(d, m));
    TLine t = TextLine(GetLineStartPoint(c), GetLineEndPoint(c), label, h, 2, 0);
    if (!crest)
        Parse(t.lineStr, QStringLiteral("TextVAlign="), QStringLiteral("3"));
    out.append(t);
    for (qsizetype i = 1; i < out.size(); ++i)
        out[i].LineColor = kBlue;
    return out;
}

TOLines TVerticalSection::EquationMarks() const
{
    TOLines out{TLine()};
    if (FDesignLine.size() < 2)
        return out;
    const double hz = HZRatio(), h = TextH();
    const TUserDefPoint sp = GetStartPt();
    const double labelW = Width(QStringLiteral("K0000+000.000=K0000+000.000"), 3 * h);
    // The probe spans the design line's own height range, so that a route at
    // any elevation gets its marks.
    const TUserDefRect box = Limit(FDesignLine);
    const double y0 = std::min(box.Bottom, box.Top) - 1, y1 = std::max(box.Bottom, box.Top) + 1;
    for (const auto& [k1, k2] : FBrokenLink.Equations()) {
        const double pos = ProfilePosOf(TChainage(FloatToStr(k1))).Metres();
        const double x = (pos - sp.X) * hz;
        const QList<double> ys = VerticalCrossings(FDesignLine, x, y0, y1);
        if (ys.isEmpty())
            continue;
        const double y = ys.first();
        out.append(Plain({x, y}, {x, y + 9 * h}, kBlue));
        const QString text = TBrokenLink::GetKStringFromK(FloatToStr(k1)) + QLatin1Char('=') +
                             TBrokenLink::GetKStringFromK(FloatToStr(k2));
        out.append(TextLine({x + 1.5 * h, y + 9 * h}, {x + 1.5 * h, y + 9 * h + labelW}, text, 3 * h, 1, -1, kRed));
    }
    return out;
}

void TVerticalSection::RebuildShowGrid()
{
    FShowGrid = TOLines{TLine()};
    TOLines all{TLine()};
    for (const TOLines* g : {&FTurningLine, &FDesignLine, &FFlagLine, &FDMLine})
        for (qsizetype i = 1; i < g->size(); ++i)
            all.append(g->at(i));
    if (all.size() < 2)
        return;
    const TUserDefRect box = Limit(all);
    const double minX = std::min(box.Left, box.Right), maxX = std::max(box.Left, box.Right);
    const double minY = std::min(box.Bottom, box.Top), maxY = std::max(box.Bottom, box.Top);
    const double hz = HZRatio(), h = TextH();
    double gx = GetByIndex(kGridDisX), gy = GetByIndex(kGridDisY);
    if (gx < 0.001)
        gx = 25;
    if (gy < 0.001)
        gy = 25;
    const double bottomY = std::trunc(minY / gy) * gy - gy;
    // Counts are kept to what a sheet can hold, so a tiny step cannot overflow.
    const int nY = int(std::min(std::trunc((maxY - bottomY) / gy), 1e5)) + 2;
    const double topY = bottomY + nY * gy;
    const int nX = int(std::min(std::trunc((maxX - minX) / gx), 1e5)) + 1;
    const double width = nX * gx;
    const double rowH = Width(QStringLiteral("#K1000+000.0000"), h);
    const double titleW = Width(QStringLiteral("坡度坡长"), 2 * h);
    const double left = minX - titleW, right = minX + width;
    TOLines& o = FShowGrid;
    auto add = [&](const TLine& l) { AppendLineToOlines(o, l); };

    // Grid and elevation labels; the first line is a plain one, as line 1
    // of the object carries the section's property text.
    add(Plain({minX, bottomY}, {minX, topY}, kSilver));
    add(Plain({minX, bottomY}, {right, bottomY}, kSilver));
    for (int i = 1; i <= nY; ++i) {
        const double y = bottomY + i * gy;
        add(Plain({minX, y}, {right, y}, kSilver));
        add(TextLine({minX - 0.5, y - h / 2}, {minX, y - h / 2}, FloatToStr(RoundToDigits(y, 3)), h, 3));
    }

    auto rowFrame = [&](double top, const QString& title) {
        const double bottom = top - rowH;
        add(Plain({left, bottom}, {right, bottom}, kBlack));
        for (double x : {left, minX, right})
            add(Plain({x, top}, {x, bottom}, kBlack));
        add(TextLine({left, top - rowH / 2 - h}, {minX, top - rowH / 2 - h}, title, 2 * h, 2));
    };
    auto columnText = [&](double x, double bottom, const QString& text, int doubleStr = -1) {
        add(TextLine({x, bottom}, {x, bottom + rowH}, text, h, 2, doubleStr));
    };
    auto kOf = [&](double lenDis) { return ChainageLabel(TProfilePos(lenDis), QStringLiteral("#")); };

    // Grade row.
    const double gradeBottom = bottomY - rowH;
    add(Plain({left, bottomY}, {right, bottomY}, kBlack));
    rowFrame(bottomY, QStringLiteral("坡度坡长"));
    for (qsizetype i = 1; i < FTurningLine.size(); ++i) {
        const TLine& seg = FTurningLine[i];
        const TUserDefPoint s = GetLineStartPoint(seg), n = GetLineEndPoint(seg);
        if (i >= 2)
            add(Plain({s.X, bottomY}, {s.X, gradeBottom}, kBlack));
        columnText(s.X + (i == 1 ? h : 0), gradeBottom,
                   Height(GetDouble(seg.pageName, QStringLiteral("H="), 0)) + kCr +
                       kOf(GetDouble(seg.pageName, QStringLiteral("LenDis="), 0)),
                   1);
        const double grade = GetDouble(seg.lineStr, QStringLiteral("PoDu="), 0);
        const TLine diag = grade > 0 ? GetLineFromTwoPoint({s.X, gradeBottom}, {n.X, bottomY})
                                     : GetLineFromTwoPoint({s.X, bottomY}, {n.X, gradeBottom});
        add(Plain(GetLineStartPoint(diag), GetLineEndPoint(diag), kBlack));
        add(TextLine(GetLineStartPoint(diag), GetLineEndPoint(diag),
                     Height(grade * 100) + QLatin1Char('%') + kCr +
                         Height(GetDouble(seg.lineStr, QStringLiteral("PoDuLen="), 0)),
                     h, 2, 1));
        if (i == FTurningLine.size() - 1)
            columnText(n.X, gradeBottom,
                       Height(GetDouble(seg.lineStr, QStringLiteral("H="), 0)) + kCr +
                           kOf(GetDouble(seg.lineStr, QStringLiteral("LenDis="), 0)),
                       1);
    }

    const QString titles[] = {QStringLiteral("设计高程"), QStringLiteral("地面高程"), QStringLiteral("填挖高度"),
                              QStringLiteral("里程桩号")};
    for (int r = 0; r < 4; ++r)
        rowFrame(gradeBottom - r * rowH, titles[r]);

    for (int k = 0; k <= nX; ++k) {
        const double x = minX + k * gx;
        if (k >= 1)
            add(Plain({x, bottomY}, {x, topY}, kSilver));
        if (k == nX)
            break;
        const double pos = x / hz + FDesignLenDis0;
        double ground = kNoValue;
        const double design = CalculateDesignHeightAndDMHeight(pos, ground);
        const double tx = x + (k == 0 ? h : h / 2);
        auto rowBottom = [&](int r) { return gradeBottom - (r + 1) * rowH; };
        if (design < kNoValue)
            columnText(tx, rowBottom(0), Height(design));
        if (ground < kNoValue)
            columnText(tx, rowBottom(1), Height(ground));
        if (design < kNoValue && ground < kNoValue)
            columnText(tx, rowBottom(2), Height(ground - design));
        columnText(tx, rowBottom(3), kOf(pos));
    }
}

void TVerticalSection::ShowVerticalSection(TCanvas& canvas, const TOLines& olines)
{
    for (qsizetype i = 1; i < olines.size(); ++i) {
        const TLine& l = olines[i];
        if (GetBoolean(l.lineStr, QStringLiteral("IsText="), false))
            DrawLineText(canvas, l);
        else if (GetBoolean(l.lineStr, QStringLiteral("IsArrow="), false))
            DrawArrowObjectLine(canvas, l);
        else
            DrawLineOnCanvas(canvas, l);
    }
}
