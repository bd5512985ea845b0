#include "TextObjects.h"

#include "CanvasDraw.h"
#include "TextGeometry.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTests.h"
#include "kernel/LineTransform.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>

namespace {

// The canvas font set for a text and restored when the guard ends.
class FontGuard
{
public:
    explicit FontGuard(TCanvas& c) : m_canvas(c), m_saved(c.Font) {}
    ~FontGuard() { m_canvas.Font = m_saved; }

private:
    TCanvas& m_canvas;
    TCanvasFont m_saved;
};

TLine TextLine(const TUserDefPoint& a, const TUserDefPoint& b, const QString& text, double h)
{
    TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
    l.pageName = text;
    l.LineGroupUseType = kTextKind;
    l.tagD = h;
    return l;
}

TOLines TextObject(const TLine& upper, double h)
{
    TLine lower = GetParallelLine(upper, -h);
    lower.LineGroupUseType = kTextKind;
    lower.tagD = h;
    lower.pageName.clear();
    lower.lineStr.clear();
    lower.lsSelected = lower.lsDeleted = lower.lsCopied = false;
    TLine first = upper;
    first.lsSelected = first.lsDeleted = first.lsCopied = false;
    return TOLines{TLine(), first, lower};
}

TUserDefRect Box(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

} // namespace

double GetTextLength(TCanvas& canvas, const QString& text, double h)
{
    if (text.isEmpty())
        return 0;
    FontGuard guard(canvas);
    canvas.Font.Height = 17;
    canvas.Font.Orientation = 0;
    return canvas.TextWidth(text) * h / 17;
}

double GetTextLengthOnCanvas(TCanvas& canvas, const QString& text, double h) { return GetTextLength(canvas, text, h); }

TOLines CreateTextOlinesAtPoint(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double angle, double h)
{
    if (text.isEmpty())
        return {};
    // Measured as it is drawn (cell height h), at a size whatever the zoom:
    // at the window's own pixels a small text would be measured at a font of
    // one or two pixels, far off its drawn width.
    const double w = GetTextLength(canvas, text, h);
    const TUserDefPoint e = p + TUserDefPoint(w * std::cos(angle), w * std::sin(angle));
    return TextObject(TextLine(p, e, text, h), h);
}

TOLines CreateCenteredTextOlinesAtPoint(TCanvas& canvas, const TUserDefPoint& p, const QString& text, double angle,
                                        double h)
{
    if (text.isEmpty())
        return {};
    // Measured as it is drawn, so that it stands in the middle whatever the zoom.
    const double w = GetTextLength(canvas, text, h);
    // The offset from the centre to the upper-left corner turns with the text,
    // so a rotated text is centred on P as well.
    const double c = std::cos(angle), s = std::sin(angle);
    const TUserDefPoint start = p + TUserDefPoint(-w / 2 * c - h / 2 * s, -w / 2 * s + h / 2 * c);
    const TUserDefPoint e = start + TUserDefPoint(w * c, w * s);
    return TextObject(TextLine(start, e, text, h), h);
}

namespace {
TLine ReadingLine(const TLine& line)
{
    TLine l = line.GetLineType() == ltStraight ? line : TextGeometry::ChordThroughMiddle(line);
    if (GetLineStartPoint(l).X > GetLineEndPoint(l).X)
        l = GetReverseLine(l);
    return l;
}
} // namespace

TOLines CreateTextOlinesAlongLine(const TLine& line, const QString& text, double h, double offset)
{
    if (text.isEmpty())
        return {};
    const TLine l = ReadingLine(line);
    const double w = GetTextLengthOnCanvas(MeasuringCanvas(), text, h);
    const TLine b = ExtendLineToLength(GetParallelLine(l, -offset), w);
    return TextObject(TextLine(GetLineStartPoint(b), GetLineEndPoint(b), text, h), h);
}

TOLines CreateTextOlinesAtLineMiddle(const TLine& line, const QString& text, double h)
{
    const TLine l = ReadingLine(line);
    return CreateTextOlinesAtPoint(MeasuringCanvas(), GetLineMiddlePoint(l), text, GetLineDirection(l), h);
}

TOLines CreateSmallTextOlines(const TUserDefPoint& p, const QString& text, double pixels)
{
    if (text.isEmpty())
        return {};
    const double h = ViewerLengthToUser(pixels);
    return CreateTextOlinesAtPoint(MeasuringCanvas(), p + TUserDefPoint(0, h / 2), text, 0, h);
}

TLine FitLineToTextLength(TCanvas& canvas, const TLine& line, const QString& text, double h)
{
    canvas.Font.Height = int(std::lround(UserLengthToViewer(h)));
    const double w = ViewerLengthToUser(canvas.TextWidth(text));
    return ExtendLineToLength(line, w + h / 4);
}

TLine FitLineToTextWidth(TCanvas& canvas, const QString& text, const TLine& line)
{
    return ExtendLineToLength(line, ViewerLengthToUser(canvas.TextWidth(text)));
}

TLine GetTextLineOnLine(const TLine& line, const QString& text, int align, int vAlign, double h, bool fit)
{
    TLine l = line;
    if (fit)
        l = GetLineWithLength(l, align, GetTextLength(MeasuringCanvas(), text, h));
    l.pageName = text;
    Parse(l.lineStr, QStringLiteral("TextAlign="), QString::number(align + 1));
    Parse(l.lineStr, QStringLiteral("TextVAlign="), QString::number(vAlign + 1));
    Parse(l.lineStr, QStringLiteral("TextH="), FormatFixed(h, 15));
    return l;
}

double GetTableTextHeight()
{
    TFontShowMode& style = DrawContext().FontShowMode;
    const TOLinesSet* page = DrawContext().PageLines;
    if (!page)
        return style.Height;
    const TOLinesSet tables = TOlinesSetHelper::ExtractOlinesSetByFunctionType(*page, 111);
    if (tables.size() != 2)
        return style.Height;
    const TOLines& t = tables[1];
    for (qsizetype i = 1; i < t.size(); ++i)
        if (t[i].LineGroupUseType == kTextKind) {
            style.Height = t[i].tagD;
            return style.Height;
        }
    return style.Height;
}

TOLines AppendEndLabelsToOlines(const TOLines& o, const QString& text1, const QString& text2, double h)
{
    const TUserDefRect r = Box(o);
    TOLines result = o;
    auto append = [&](const TOLines& t) {
        for (qsizetype i = 1; i < t.size(); ++i)
            result << t[i];
    };
    if (!text1.isEmpty())
        append(CreateTextOlinesAtPoint(MeasuringCanvas(), {r.Right, r.Top + h / 2}, text1, 0, h));
    if (!text2.isEmpty())
        append(CreateTextOlinesAtPoint(MeasuringCanvas(), {r.Right, r.Bottom + h / 2}, text2, 0, h));
    return result;
}

TOLines AddParenthesesToOlines(const TOLines& o)
{
    const double p = ViewerLengthToUser(1);
    const TUserDefRect r = Box(o);
    const TUserDefPoint tl{r.Left, r.Top}, bl{r.Left, r.Bottom};
    const TUserDefPoint tr{r.Right + 2 * p, r.Top}, br{r.Right + 2 * p, r.Bottom};
    TOLines result = o.isEmpty() ? TOLines{TLine()} : o;
    result << TLineHelper::GetArcFromThreePoint(tl, TUserDefPoint(r.Left - 3 * p, (r.Top + r.Bottom) / 2), bl);
    result << TLineHelper::GetArcFromThreePoint(tr, TUserDefPoint(r.Right + 5 * p, (r.Top + r.Bottom) / 2), br);
    return result;
}

TOLines CreateFractionOlines(const TUserDefPoint& p, const TOLines& numerator, const TOLines& denominator)
{
    const double px = ViewerLengthToUser(1);
    TOLines both = numerator;
    for (qsizetype i = 1; i < denominator.size(); ++i)
        both << denominator[i];
    const TUserDefRect all = Box(both);
    const double len = (all.Right - all.Left) + 4 * px;
    const TLine bar = TLineHelper::GetLineFromTwoPoint(p, p + TUserDefPoint(len, 0));
    const TUserDefPoint m = GetLineMiddlePoint(bar);
    TOLines num = numerator, den = denominator;
    const TUserDefRect nb = Box(numerator), db = Box(denominator);
    TOlinesHelper::Move(num, {(nb.Left + nb.Right) / 2, nb.Bottom}, m + TUserDefPoint(0, px));
    TOlinesHelper::Move(den, {(db.Left + db.Right) / 2, db.Top}, m - TUserDefPoint(0, px));
    TOLines result{TLine(), bar};
    for (qsizetype i = 1; i < num.size(); ++i)
        result << num[i];
    for (qsizetype i = 1; i < den.size(); ++i)
        result << den[i];
    return result;
}

TOLines AddRadicalSignToOlines(const TOLines& o)
{
    const double p = ViewerLengthToUser(1);
    const TUserDefRect r = Box(o);
    const TUserDefPoint a{r.Left, r.Top};
    const TLine top = TLineHelper::GetLineFromTwoPoint(a, {r.Right, r.Top});
    const double c = (r.Top - r.Bottom) + 2 * p;
    const TUserDefPoint b = a + TUserDefPoint(-7 * p, -c);
    const TUserDefPoint cc = b + TUserDefPoint(-7 * p / 3, c / 3);
    const TUserDefPoint d = cc + TUserDefPoint(-5 * p / 3, -c / 7);
    TOLines result{TLine(), top, TLineHelper::GetLineFromTwoPoint(a, b), TLineHelper::GetLineFromTwoPoint(b, cc),
                   TLineHelper::GetLineFromTwoPoint(cc, d)};
    for (qsizetype i = 1; i < o.size(); ++i)
        result << o[i];
    return result;
}
