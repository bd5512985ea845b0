// Sheets of a cross-section series: frames with title strip, page box and
// countersign strip, and the drawings distributed over them.
#include "sections/CrossSectionArrayP.h"

#include "alignment/BrokenLinkP.h"

#include "frames/BoundFrames.h"
#include "kernel/CadMirror.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

struct TPaper
{
    double W = 0, H = 0, F = 0;
};

TPaper PaperOf(int code, double d)
{
    switch (code) {
    case 0: return {1.189 * d, 0.841 * d, 0.02 * d};
    case 1: return {0.841 * d, 0.594 * d, 0.02 * d};
    case 2: return {0.594 * d, 0.42 * d, 0.01 * d};
    case 3: return {0.42 * d, 0.297 * d, 0.01 * d};
    case 4: return {0.297 * d, 0.21 * d, 0.01 * d};
    default: return {};
    }
}

TLine L(const TUserDefPoint& a, const TUserDefPoint& b) { return GetLineFromTwoPoint(a, b); }

void Add(TOLines& o, const TUserDefPoint& a, const TUserDefPoint& b) { o.append(L(a, b)); }

// A text along the cell edge from a to b, centred across a cell of that height.
void Text(TOLines& o, const TUserDefPoint& a, const TUserDefPoint& b, const QString& text, double h, double cell)
{
    if (text.isEmpty() || h <= 0)
        return;
    const TOLines t = CreateTextOlinesAlongLine(L(a, b), text, h, (cell - h) / 2);
    for (qsizetype i = 1; i < t.size(); ++i)
        o.append(t[i]);
}

QString Str(const TLine& l, const char* key) { return GetString(l.lineStr, QString::fromLatin1(key), QString()); }

TOlinesLimit LimitOf(const TOLines& o)
{
    const TOlinesLimit v = GetOlinesVisibleLimit(o);
    return v.IsEmpty() ? GetOlinesLimit(o) : v;
}

TOlinesLimit LimitOf(const TOLinesSet& s)
{
    TOlinesLimit all;
    for (qsizetype i = 1; i < s.size(); ++i)
        all.Include(LimitOf(s[i]));
    return all;
}

void SelectAll(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].lsSelected = true;
}

QString KText(const TOLines& drawing)
{
    const QString k = drawing.size() > 1 ? GetString(drawing[1].lineStr, QStringLiteral("K="), QString()) : QString();
    return TBrokenLink::GetKStringFromK(k.isEmpty() ? QStringLiteral("0") : k);
}

} // namespace

void TCrossSectionArray::CreateTuKuangOlines(const TUserDefPoint& p, int tuKuangSize, const TLine& textLine,
                                             double tuScale, TOLines& frame, TOLines& drawingArea)
{
    const double d = tuScale;
    const TPaper paper = PaperOf(tuKuangSize, d);
    const bool sized = paper.W > 0;
    const double left = sized ? 0.025 * d : 0, right = sized ? 0.01 * d : 0, f = paper.F;
    const double s = 0.0035 * d;
    frame = TOLines{TLine()};
    // Outer border.
    const TUserDefPoint o1 = p, o2{p.X + paper.W, p.Y}, o3{p.X + paper.W, p.Y + paper.H}, o4{p.X, p.Y + paper.H};
    Add(frame, o1, o2);
    Add(frame, o2, o3);
    Add(frame, o4, o3);
    Add(frame, o1, o4);
    // Inner border.
    const TUserDefPoint I1{p.X + left, p.Y + f}, I2{p.X + paper.W - right, p.Y + f},
        I3{p.X + paper.W - right, p.Y + paper.H - f}, I4{p.X + left, p.Y + paper.H - f};
    Add(frame, I1, I2);
    Add(frame, I2, I3);
    Add(frame, I4, I3);
    Add(frame, I1, I4);
    // Countersign strip in the left margin beside the top of the inner border.
    const double sx = I4.X - 0.01 * d;
    Add(frame, I4, {sx, I4.Y});
    double y = I4.Y;
    const double pieces[] = {0.025, 0.015, 0.025, 0.015, 0.025, 0.015};
    const QString labels[] = {QStringLiteral("审核"), QStringLiteral("复核"), QStringLiteral("绘图")};
    int label = 0;
    for (int i = 0; i < 6; ++i) {
        const double y2 = y - pieces[i] * d;
        Add(frame, {sx, y}, {sx, y2});
        if (i % 2 == 1) // the three short pieces carry the labels, along the strip
            Text(frame, {sx, y2}, {sx, y}, labels[label++], s, 0.01 * d);
        y = y2;
    }
    for (double below : {0.025, 0.04, 0.065, 0.08, 0.105, 0.12})
        Add(frame, {I4.X, I4.Y - below * d}, {sx, I4.Y - below * d});
    // Page box in the upper right corner of the inner border.
    Add(frame, {I3.X - 0.06 * d, I3.Y}, {I3.X - 0.06 * d, I3.Y - 0.02 * d});
    Add(frame, {I3.X, I3.Y - 0.02 * d}, {I3.X - 0.06 * d, I3.Y - 0.02 * d});
    Add(frame, {I3.X, I3.Y - 0.01 * d}, {I3.X - 0.06 * d, I3.Y - 0.01 * d});
    Text(frame, {I3.X - 0.03 * d, I3.Y - 0.02 * d}, {I3.X, I3.Y - 0.02 * d}, Str(textLine, "PageC="), s, 0.01 * d);
    Text(frame, {I3.X - 0.06 * d, I3.Y - 0.02 * d}, {I3.X - 0.03 * d, I3.Y - 0.02 * d}, Str(textLine, "PageI="), s,
         0.01 * d);
    Text(frame, {I3.X - 0.06 * d, I3.Y - 0.01 * d}, {I3.X, I3.Y - 0.01 * d}, Str(textLine, "PageK="), 0.7 * s,
         0.01 * d);
    Add(frame, {I3.X - 0.03 * d, I3.Y - 0.01 * d}, {I3.X - 0.03 * d, I3.Y - 0.02 * d});
    // Title strip along the bottom of the inner border.
    Add(frame, {I1.X, I1.Y + 0.01 * d}, {I2.X, I2.Y + 0.01 * d});
    const double dividers[] = {0.06, 0.12, 0.165, 0.191, 0.217};
    for (double x : dividers)
        Add(frame, {I1.X + x * d, I1.Y}, {I1.X + x * d, I1.Y + 0.01 * d});
    const double cellX[] = {0, 0.06, 0.12, 0.165, 0.191, 0.217};
    auto cell = [&](int i, const QString& text) {
        const double x1 = I1.X + cellX[i] * d;
        const double x2 = i < 5 ? I1.X + cellX[i + 1] * d : I2.X;
        Text(frame, {x1, I1.Y}, {x2, I1.Y}, text, s, 0.01 * d);
    };
    cell(0, Str(textLine, "Text1="));
    cell(1, Str(textLine, "Text2="));
    cell(2, Str(textLine, "Text3="));
    const double c4a = I1.X + 0.165 * d, c4b = I1.X + 0.191 * d;
    Add(frame, {c4a, I1.Y + 0.005 * d}, {c4b, I1.Y + 0.005 * d});
    Text(frame, {c4a, I1.Y + 0.005 * d}, {c4b, I1.Y + 0.005 * d}, QStringLiteral("比例:  ") + Str(textLine, "Text4="),
         s / 2, 0.005 * d);
    Text(frame, {c4a, I1.Y}, {c4b, I1.Y}, QStringLiteral("日期:  ") + Str(textLine, "Text7="), s / 2, 0.005 * d);
    cell(4, Str(textLine, "Text5="));
    cell(5, Str(textLine, "Text6="));
    drawingArea = CreateRectOlines({I1.X, I1.Y + 0.01 * d}, I2.X - I1.X, (I4.Y - I1.Y) - 0.01 * d);
}

QList<TOLinesSet> TCrossSectionArray::GetPagesOfFrame(const TOLines& drawingArea, double colL, double rowL,
                                                      double factor)
{
    SortByLenDis();
    QList<TOLines> drawings;
    double wmax = 0, hmax = 0;
    for (int i = 1; i < FData.size(); ++i) {
        const TOLines o = FData[i]->GetDataOlinesOfScale(factor);
        if (o.size() < 2)
            continue;
        const TOlinesLimit l = LimitOf(o);
        wmax = std::max(wmax, l.MaxX - l.MinX);
        hmax = std::max(hmax, l.MaxY - l.MinY);
        drawings.append(o);
    }
    QList<TOLinesSet> pages;
    if (drawings.isEmpty())
        return pages;
    const TOlinesLimit area = LimitOf(drawingArea);
    const double aw = area.IsEmpty() ? 0 : area.MaxX - area.MinX, ah = area.IsEmpty() ? 0 : area.MaxY - area.MinY;
    const double ax = area.IsEmpty() ? 0 : area.MinX, ay = area.IsEmpty() ? 0 : area.MinY;
    int rows = hmax + rowL > 0 ? int(std::trunc(ah / (hmax + rowL))) : 0;
    int cols = wmax + colL > 0 ? int(std::trunc(aw / (wmax + colL))) : 0;
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    const int perPage = rows * cols;
    for (int first = 0; first < drawings.size(); first += perPage) {
        TOLinesSet page{TOLines()};
        for (int k = 0; k < perPage && first + k < drawings.size(); ++k) {
            const TOLines& o = drawings[first + k];
            const int col = k / rows, row = k % rows;
            const double cx = ax + wmax / 2 + col * (wmax + colL);
            const double by = ay + row * (hmax + rowL);
            const TOlinesLimit l = LimitOf(o);
            page.append(MoveOlinesByOffset(o, cx - (l.MinX + l.MaxX) / 2, by - l.MinY));
        }
        pages.append(page);
    }
    return pages;
}

TOLinesSet TCrossSectionArray::ExportToAutoCadOfFenFu(int tuKuangSize, const TLine& argLine, double tuScale,
                                                      double scale)
{
    TOLinesSet out{TOLines()};
    if (FData.size() < 2 || scale == 0)
        return out;
    TLine texts = argLine;
    Parse(texts.lineStr, QStringLiteral("Text4="), QStringLiteral("1:") + FloatToStr(scale));
    TOLines frame, area;
    CreateTuKuangOlines({0, 0}, tuKuangSize, texts, tuScale, frame, area);
    const double h = PaperOf(tuKuangSize, tuScale).H;
    const double factor = tuScale / scale;
    const QList<TOLinesSet> pages = GetPagesOfFrame(area, 20 * factor, 10 * factor, factor);
    Parse(texts.lineStr, QStringLiteral("PageC="), QStringLiteral("共%1页").arg(pages.size()));
    TUserDefPoint corner{0, 0};
    for (int i = 0; i < pages.size(); ++i) {
        const TOLinesSet& page = pages[i];
        Parse(texts.lineStr, QStringLiteral("PageI="), QStringLiteral("第%1页").arg(i + 1));
        Parse(texts.lineStr, QStringLiteral("PageK="), KText(page[1]) + QStringLiteral("~") + KText(page.last()));
        CreateTuKuangOlines(corner, tuKuangSize, texts, tuScale, frame, area);
        SelectAll(frame);
        const TOlinesLimit a = LimitOf(area), d = LimitOf(page);
        const double dx = (a.MinX + a.MaxX) / 2 - (d.MinX + d.MaxX) / 2;
        const double dy = (a.MinY + a.MaxY) / 2 - (d.MinY + d.MaxY) / 2;
        for (qsizetype k = 1; k < page.size(); ++k) {
            TOLines o = MoveOlinesByOffset(page[k], dx, dy);
            SelectAll(o);
            out.append(o);
        }
        out.append(frame);
        corner.Y += h + 0.2 * tuScale;
    }
    return out;
}

int ExportOlinesSetToCad(const TOLinesSet& set, ICadMirrorDocument& doc)
{
    TCadMirrorPass pass(&doc);
    int count = 0;
    for (const TOLines& o : set) {
        for (qsizetype i = 1; i < o.size(); ++i) {
            const TLine& l = o[i];
            if (l.LineGroupUseType == kTextKind) {
                // A text object: its upper edge carries the text, the lower
                // edge that follows it gives the base line.
                if (l.pageName.isEmpty())
                    continue;
                const TLine& base = i + 1 < o.size() && o[i + 1].LineGroupUseType == kTextKind ? o[i + 1] : l;
                AddTextToCad(l.pageName, GetLineStartPoint(base), l.LineColor, GetLineDirection(l), l.tagD);
                ++count;
                continue;
            }
            if (GetBoolean(l.lineStr, QStringLiteral("IsText="), false)) {
                // A text carried by its base line (the tunnel and section labels).
                if (!l.pageName.isEmpty())
                    AddTextToCad(l.pageName, GetLineStartPoint(l), l.LineColor, GetLineDirection(l),
                                 GetDouble(l.lineStr, QStringLiteral("TextH="), l.tagD));
                ++count;
                continue;
            }
            TLine selected = l;
            selected.lsSelected = true;
            ExportLineToCad(selected);
            ++count;
        }
    }
    return count;
}
