#include "tunnel/TunelSecSheets.h"

#include "tunnel/TunelSecP.h"

#include "alignment/BrokenLinkP.h"
#include "kernel/LineOffset.h"
#include "kernel/TextObjects.h"
#include "objects/ObjectUtils.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>

namespace {

TLine Straight(const TUserDefPoint& a, const TUserDefPoint& b) { return TLineHelper::GetLineFromTwoPoint(a, b); }

void Append(TOLines& o, const TOLines& part)
{
    for (qsizetype i = 1; i < part.size(); ++i)
        TOlinesHelper::AddLine(o, part[i]);
}

TUserDefRect Limit(const TOLines& o) { return TOlinesHelper::GetLimit(o); }

void MoveTo(TOLines& o, const TUserDefPoint& from, const TUserDefPoint& to)
{
    TOlinesHelper::MoveBy(o, to.X - from.X, to.Y - from.Y);
}

struct TPaper
{
    double W, H, Left, Right, TopBottom;
};

TPaper PaperOf(int size)
{
    static const TPaper papers[] = {{1.189, 0.841, 0.025, 0.01, 0.02},
                                    {0.841, 0.594, 0.025, 0.01, 0.02},
                                    {0.594, 0.42, 0.025, 0.01, 0.01},
                                    {0.42, 0.297, 0.025, 0.01, 0.01},
                                    {0.297, 0.21, 0.025, 0.01, 0.01}};
    if (size < kSheetA0 || size > kSheetA4)
        throw TarvolaError(QStringLiteral("图幅大小无效"));
    return papers[size];
}

void SetSelected(TOLines& o)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].lsSelected = true;
}

} // namespace

namespace TTunelSectionArray {

void SortByLenDis(TOLinesSet& olinesSet) { SortOlinesSetByLineStr(olinesSet, QStringLiteral("LenDis="), 1, 1); }

void GetModifyTextH(double textH, TOLinesSet& olinesSet)
{
    for (qsizetype i = 1; i < olinesSet.size(); ++i) {
        TTunelSecSingle s;
        s.LoadFromOlines(olinesSet[i]);
        s.SetTextH(textH);
        olinesSet[i] = s.SaveToOlines();
    }
}

TOLinesSet GetArranged(const TOLinesSet& olinesSet, int perLine, TArrangeAxis along, double colL, double rowL)
{
    TOLinesSet s = olinesSet;
    SortByLenDis(s);
    const int n = int(s.size()) - 1;
    if (n < 1 || perLine < 1)
        return s;
    TOLines all;
    for (int i = 1; i <= n; ++i)
        Append(all, s[i]);
    const TUserDefRect whole = Limit(all);
    TUserDefPoint o{whole.Left, whole.Bottom};
    // "Main" runs along a line of sections, "cross" from one line to the next.
    const bool alongY = along == TArrangeAxis::Columns;
    const double gapMain = alongY ? rowL : colL, gapCross = alongY ? colL : rowL;
    auto main = [alongY](TUserDefPoint& p) -> double& { return alongY ? p.Y : p.X; };
    auto cross = [alongY](TUserDefPoint& p) -> double& { return alongY ? p.X : p.Y; };
    auto mainSize = [alongY](const TUserDefRect& b) { return alongY ? b.Top - b.Bottom : b.Right - b.Left; };
    auto crossSize = [alongY](const TUserDefRect& b) { return alongY ? b.Right - b.Left : b.Top - b.Bottom; };
    // Where a section starts its line: its near side along, its middle across.
    auto start = [alongY](const TUserDefRect& b) {
        return alongY ? TUserDefRectHelper::GetBottomMiddlePoint(b) : TUserDefRectHelper::GetLeftMiddlePoint(b);
    };
    auto middle = [alongY](const TUserDefRect& b) {
        return alongY ? TUserDefRectHelper::GetLeftMiddlePoint(b).Y : TUserDefRectHelper::GetBottomMiddlePoint(b).X;
    };
    auto shift = [alongY](TOLines& obj, double dMain, double dCross) {
        if (alongY)
            TOlinesHelper::MoveBy(obj, dCross, dMain);
        else
            TOlinesHelper::MoveBy(obj, dMain, dCross);
    };
    const int lines = (n + perLine - 1) / perLine;
    auto at = [&](int l, int k) -> TOLines& { return s[1 + l * perLine + k]; };
    auto inLine = [&](int l) { return std::min(perLine, n - l * perLine); };
    for (int l = 0; l < lines; ++l) {
        TUserDefPoint cur = o;
        double depth = 0;
        for (int k = 0; k < inLine(l); ++k) {
            TOLines& obj = at(l, k);
            const TUserDefRect b = Limit(obj);
            MoveTo(obj, start(b), cur);
            main(cur) += mainSize(b) + gapMain;
            depth = std::max(depth, crossSize(b));
        }
        for (int k = 0; k < inLine(l); ++k)
            shift(at(l, k), 0, depth / 2);
        cross(o) += depth + gapCross;
    }
    // Each position of the lines centred on one axis across them.
    double centre = alongY ? whole.Bottom : whole.Left;
    double prevHalf = 0;
    for (int k = 0; k < perLine && k < n; ++k) {
        double size = 0;
        for (int l = 0; l < lines; ++l)
            if (k < inLine(l))
                size = std::max(size, mainSize(Limit(at(l, k))));
        centre += k == 0 ? size / 2 : prevHalf + gapMain + size / 2;
        prevHalf = size / 2;
        for (int l = 0; l < lines; ++l)
            if (k < inLine(l)) {
                TOLines& obj = at(l, k);
                shift(obj, centre - middle(Limit(obj)), 0);
            }
    }
    TOLinesSet out{TOLines()};
    for (int k = 0; k < perLine; ++k)
        for (int l = 0; l < lines; ++l)
            if (k < inLine(l))
                out.append(at(l, k));
    return out;
}

TOLines GetTuKuangOlines(const TUserDefPoint& basePt, double scale, int size, const TLine& argLine, TOLines& canUseRect)
{
    const TPaper p = PaperOf(size);
    const double k = scale, h = 0.0035 * k;
    const TUserDefPoint b = basePt;
    auto pt = [&](double x, double y) { return b + TUserDefPoint(x * k, y * k); };
    auto arg = [&](const char* key) { return GetString(argLine.lineStr, QString::fromLatin1(key)); };
    TOLines o;
    auto line = [&](const TUserDefPoint& a, const TUserDefPoint& c) { TOlinesHelper::AddLine(o, Straight(a, c)); };
    auto text = [&](const TUserDefPoint& a, const TUserDefPoint& c, const QString& t, double th, double off) {
        if (!t.isEmpty())
            Append(o, CreateTextOlinesAlongLine(Straight(a, c), t, th, off));
    };
    auto rect = [&](double l, double bt, double r, double t) {
        line(pt(l, bt), pt(r, bt));
        line(pt(r, bt), pt(r, t));
        line(pt(r, t), pt(l, t));
        line(pt(l, t), pt(l, bt));
    };
    rect(0, 0, p.W, p.H);
    const double il = p.Left, ib = p.TopBottom, ir = p.W - p.Right, it = p.H - p.TopBottom;
    rect(il, ib, ir, it);

    // Signature strip in the binding margin.
    const double sl = il - 0.01;
    line(pt(sl, it), pt(il, it));
    const double pieces[] = {0.025, 0.015, 0.025, 0.015, 0.025, 0.015};
    const char16_t* names[] = {u"审核", u"复核", u"绘图"};
    double y = it;
    for (int i = 0; i < 6; ++i) {
        const double y1 = y - pieces[i];
        line(pt(sl, y), pt(sl, y1));
        if (i % 2 == 1)
            text(pt(sl, y1), pt(sl, y), QString::fromUtf16(names[i / 2]), h, (0.01 * k - h) / 2);
        y = y1;
    }
    for (double d : {0.025, 0.04, 0.065, 0.08, 0.105, 0.12})
        line(pt(sl, it - d), pt(il, it - d));

    // Page cell in the inner top-right corner.
    const double pl = ir - 0.06, pb = it - 0.02, pm = it - 0.01;
    line(pt(pl, it), pt(pl, pb));
    line(pt(pl, pb), pt(ir, pb));
    line(pt(pl, pm), pt(ir, pm));
    text(pt(pl, pm), pt(pl + 0.03, pm), arg("PageI="), h, (0.01 * k - h) / 2);
    text(pt(pl + 0.03, pm), pt(ir, pm), arg("PageC="), h, (0.01 * k - h) / 2);
    text(pt(pl, it), pt(ir, it), arg("PageK="), 0.7 * h, (0.01 * k - 0.7 * h) / 2);
    line(pt(pl + 0.03, pm), pt(pl + 0.03, pb));

    // Title strip along the inner bottom edge.
    const double tt = ib + 0.01;
    line(pt(il, tt), pt(ir, tt));
    const double dividers[] = {0.06, 0.12, 0.165, 0.191, 0.217};
    for (double d : dividers)
        line(pt(il + d, tt), pt(il + d, ib));
    const double cellLeft[] = {0, 0.06, 0.12, 0.165, 0.191, 0.217};
    const double cellRight[] = {0.06, 0.12, 0.165, 0.191, 0.217, ir - il};
    const char* keys[] = {"Text1=", "Text2=", "Text3=", nullptr, "Text5=", "Text6="};
    for (int c = 0; c < 6; ++c)
        if (keys[c])
            text(pt(il + cellLeft[c], tt), pt(il + cellRight[c], tt), arg(keys[c]), h, (0.01 * k - h) / 2);
    const double half = tt - 0.005;
    line(pt(il + 0.165, half), pt(il + 0.191, half));
    text(pt(il + 0.165, tt), pt(il + 0.191, tt), QStringLiteral("比例:  ") + arg("Text4="), h / 2,
         (0.005 * k - h / 2) / 2);
    text(pt(il + 0.165, half), pt(il + 0.191, half), QStringLiteral("日期:  ") + arg("Text7="), h / 2,
         (0.005 * k - h / 2) / 2);

    canUseRect.clear();
    const TUserDefPoint a = pt(il, tt), c = pt(ir, it);
    TOlinesHelper::AddLine(canUseRect, Straight(a, {c.X, a.Y}));
    TOlinesHelper::AddLine(canUseRect, Straight({c.X, a.Y}, c));
    TOlinesHelper::AddLine(canUseRect, Straight(c, {a.X, c.Y}));
    TOlinesHelper::AddLine(canUseRect, Straight({a.X, c.Y}, a));
    return o;
}

TOLines GetSheetSectionOlines(const TOLines& section, double factor)
{
    if (section.size() < 2)
        return section;
    TUserDefPoint p;
    TOLines org;
    GetOlinesCenPoint(section, p, org);
    TOLines o = ScaleTextLine(section, p, factor);
    SetOlinesOrgPoint(o, p, QStringLiteral("cenPtX="), QStringLiteral("cenPtY="));
    Parse(o[1].lineStr, QStringLiteral("IsModel="), QStringLiteral("0"));
    return o;
}

QList<TOLinesSet> GetPagedSectionOlinesSets(const TOLinesSet& olinesSet, const TUserDefRect& area, double gx, double gy,
                                            double factor)
{
    TOLinesSet s = olinesSet;
    SortByLenDis(s);
    double wmax = 0, hmax = 0;
    for (qsizetype i = 1; i < s.size(); ++i) {
        s[i] = GetSheetSectionOlines(s[i], factor);
        const TUserDefRect b = Limit(s[i]);
        wmax = std::max(wmax, b.Right - b.Left);
        hmax = std::max(hmax, b.Top - b.Bottom);
    }
    const int n = int(s.size()) - 1;
    const int rows = std::max(1, int(std::trunc((area.Top - area.Bottom) / (hmax + gy))));
    const int cols = std::max(1, int(std::trunc((area.Right - area.Left) / (wmax + gx))));
    QList<TOLinesSet> pages;
    int next = 1;
    while (next <= n) {
        TOLinesSet page{TOLines()};
        for (int c = 0; c < cols && next <= n; ++c) {
            TUserDefPoint cur{area.Left + wmax / 2 + c * (wmax + gx), area.Bottom};
            for (int r = 0; r < rows && next <= n; ++r) {
                TOLines obj = s[next++];
                MoveTo(obj, TUserDefRectHelper::GetBottomMiddlePoint(Limit(obj)), cur);
                page.append(obj);
                cur.Y += hmax + gy;
            }
        }
        pages.append(page);
    }
    return pages;
}

TOLinesSet ExportToAutoCadOfFenFu(const TOLinesSet& olinesSet, double scale, double tuScale, int tuKuangSize,
                                  TLine argLine)
{
    if (!(scale > 0) || !(tuScale > 0))
        throw TarvolaError(QStringLiteral("比例必须大于0"));
    Parse(argLine.lineStr, QStringLiteral("Text4="), QStringLiteral("1:") + FloatToStr(scale));
    TOLines usable;
    const TOLines frame0 = GetTuKuangOlines({0, 0}, tuScale, tuKuangSize, argLine, usable);
    const TUserDefRect area0 = Limit(usable);
    const double hf = Limit(frame0).Top - Limit(frame0).Bottom;
    const double sc = scale / tuScale;
    const QList<TOLinesSet> pages = GetPagedSectionOlinesSets(olinesSet, area0, 20 / sc, 10 / sc, 1 / sc);
    Parse(argLine.lineStr, QStringLiteral("PageC="), QString::asprintf("共%d页", int(pages.size())));
    TOLinesSet out{TOLines()};
    TUserDefPoint base{0, 0};
    for (int i = 0; i < pages.size(); ++i) {
        TOLinesSet page = pages[i];
        auto kOf = [&](const TOLines& o) {
            QString k = o.size() > 1 ? GetString(o[1].lineStr, QStringLiteral("K=")) : QString();
            return TBrokenLink::GetKStringFromK(k.isEmpty() ? QStringLiteral("0") : k);
        };
        Parse(argLine.lineStr, QStringLiteral("PageI="), QString::asprintf("第%d页", i + 1));
        Parse(argLine.lineStr, QStringLiteral("PageK="),
              page.size() > 1 ? kOf(page[1]) + QStringLiteral("~") + kOf(page.last()) : QString());
        TOLines rect;
        TOLines frame = GetTuKuangOlines(base, tuScale, tuKuangSize, argLine, rect);
        SetSelected(frame);
        TOLines all;
        for (qsizetype j = 1; j < page.size(); ++j)
            Append(all, page[j]);
        const TUserDefPoint from = TUserDefRectHelper::GetCenterPoint(Limit(all));
        const TUserDefPoint to = TUserDefRectHelper::GetCenterPoint(Limit(rect));
        for (qsizetype j = 1; j < page.size(); ++j) {
            MoveTo(page[j], from, to);
            SetSelected(page[j]);
            out.append(page[j]);
        }
        out.append(frame);
        base.Y += hf + 0.2 * tuScale;
    }
    return out;
}

} // namespace TTunelSectionArray
