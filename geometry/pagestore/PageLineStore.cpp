#include "pagestore/PageLineStore.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageShell.h"
#include "pick/PageLineIndex.h"
#include "records/DrawContext.h"

#include <algorithm>
#include <cmath>

TLines& Mylines()
{
    static TLines store;
    return store;
}

namespace {
quint64 thePageSerial = 0;
} // namespace

quint64 MylinesPageSerial() { return thePageSerial; }

void NoteAnotherPageInMylines() { ++thePageSerial; }

namespace {

TUserDefRect ToRect(const TOlinesLimit& l) { return {l.MinX, l.MinY, l.MaxX, l.MaxY}; }
} // namespace

int GetLinesLastIndex(const TLines& lines)
{
    return int(std::min<qsizetype>(lines.LineNumber, lines.Lines.size() - 1));
}

int GetLinesGroupFirstIndex(const TLines& lines, int group)
{
    const int n = GetLinesLastIndex(lines);
    int lo = 1, hi = n + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lines.Lines.GroupAt(mid) < group)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo <= n && lines.Lines.GroupAt(lo) == group ? lo : 0;
}

int GetLinesGroupLastIndex(const TLines& lines, int group)
{
    const int n = GetLinesLastIndex(lines);
    int lo = 1, hi = n + 1;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lines.Lines.GroupAt(mid) <= group)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int last = lo - 1;
    return last >= 1 && lines.Lines.GroupAt(last) == group ? last : 0;
}

int CalcuEndLineXh(int index) { return GetLinesGroupLastIndex(Mylines(), Mylines().Lines[index].LineGroupXh); }

int GetMylinesLineCount() { return Mylines().LineNumber; }

int GetMylinesGroupCount() { return Mylines().LineGroupNumber; }

int NewMylinesGroupNumber() { return ++Mylines().LineGroupNumber; }

void IncMylinesLineCount() { ++Mylines().LineNumber; }

int GetMylinesGroupFirstIndex(int group) { return GetLinesGroupFirstIndex(Mylines(), group); }

int GetMylinesGroupLastIndex(int group) { return GetLinesGroupLastIndex(Mylines(), group); }

void AddLineToMylines(const TLine& line)
{
    if (GetLineLength(line) < 1e-7)
        return;
    TLines& s = Mylines();
    if (s.Lines.isEmpty())
        s.Lines.append(TLine{});
    ++s.LineNumber;
    if (s.Lines.size() <= s.LineNumber)
        s.Lines.append(line); // grows geometrically
    else
        s.Lines[s.LineNumber] = line;
    PageShell().IsPageModified = true;
}

void AppendOlinesToMylines(const TOLines& o)
{
    if (o.isEmpty())
        return;
    const int g = NewMylinesGroupNumber();
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine line = o[i];
        line.LineGroupXh = g;
        AddLineToMylines(line);
    }
    PageShell().IsPageModified = true;
}

void AppendLineAsOlinesToMylines(const TLine& line)
{
    if (GetLineLength(line) >= 1e-7)
        AppendOlinesToMylines(CreateOlinesFromLine(line));
}

int AddLineOfPointsToMylines(const TUserDefPoint& start, const TUserDefPoint& end, const TUserDefPoint& centre,
                             double r)
{
    TLine line;
    SetLineStartPoint(start, line);
    SetLineEndPoint(end, line);
    line.po = centre;
    line.r = r;
    AppendLineAsOlinesToMylines(line);
    return Mylines().LineNumber;
}

int AddLineDataToMylines(const TlineData& data)
{
    if (GetDistanceOfTwoPoint(data.pt1, data.pt2) < 0.001)
        return 0;
    return AddLineOfPointsToMylines(data.pt1, data.pt2, {0, 0}, 0);
}

int AddArcDataToMylines(const TarcData& data)
{
    if (std::abs(data.r) < 0.001)
        return 0;
    double a = GetCcwAngleAtCenter(data.pt1, data.pt2, data.po);
    if (a > M_PI)
        a = 2 * M_PI - a;
    if (a < 0.001)
        return 0;
    return AddLineOfPointsToMylines(data.pt1, data.pt2, data.po, data.r);
}

void AppendOlinesSetToMylines(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        AppendOlinesToMylines(s[i]);
}

void ClearMylinesStore()
{
    Mylines() = TLines{};
    // The mouse path reads the index as last built; a new page of as many
    // lines as the old one must not find the old page's grid there.
    MylinesIndex();
}

void DeleteLastLineOfLines(TLines& lines)
{
    if (lines.LineNumber <= 0)
        return;
    const int old = lines.LineNumber;
    --lines.LineGroupNumber;
    --lines.LineNumber;
    lines.Lines.resize(std::min<qsizetype>(old, lines.Lines.size()));
}

TLine GetMylinesLine(int index) { return Mylines().Lines[index]; }

void SetMylinesLine(const TLine& line, int index) { Mylines().Lines[index] = line; }

TUserDefPoint GetMylinesLineStartPoint(int index) { return GetLineStartPoint(Mylines().Lines[index]); }

TUserDefPoint GetMylinesLineEndPoint(int index) { return GetLineEndPoint(Mylines().Lines[index]); }

TUserDefPoint GetMylinesLineCentre(int index) { return Mylines().Lines[index].po; }

double GetMylinesLineRadius(int index) { return Mylines().Lines[index].r; }

int GetMylinesLineGroupTag(int index) { return Mylines().Lines[index].LineGroupTag; }

void SetMylinesLineColor(int index, TColor color) { Mylines().Lines[index].LineColor = color; }

void SetMylinesLineUseType(int index, int kind) { Mylines().Lines[index].LineGroupUseType = kind; }

void SetMylinesLineGroupTag(int index, int tag) { Mylines().Lines[index].LineGroupTag = tag; }

void SetMylinesLineTagD(int index, double tagD) { Mylines().Lines[index].tagD = tagD; }

void SetMylinesLineStr(int index, const QString& text) { Mylines().Lines[index].lineStr = text; }

bool IsMylinesLineStraight(int index) { return std::abs(Mylines().Lines[index].r) <= 0.001; }

double GetMylinesArcAngle(int index)
{
    const TLine& l = Mylines().Lines[index];
    return GetArcAngleOfPoints(GetLineStartPoint(l), GetLineEndPoint(l), l.po, l.r);
}

TUserDefPoint GetMylinesArcMidPoint(int index)
{
    const TLine& l = Mylines().Lines[index];
    return RotatePointAroundPoint(GetLineStartPoint(l), l.po, GetMylinesArcAngle(index) / 2);
}

void SelectMylinesGroup(int group)
{
    TLines& s = Mylines();
    const int f = GetLinesGroupFirstIndex(s, group);
    if (f == 0)
        return;
    const int l = GetLinesGroupLastIndex(s, group);
    for (int i = f; i <= l; ++i)
        s.Lines[i].lsSelected = true;
}

bool IsMylinesGroupSelected(int group)
{
    const int f = GetMylinesGroupFirstIndex(group);
    return f > 0 && Mylines().Lines[f].lsSelected;
}

int GetSelectedLinesCount()
{
    const TLines& s = Mylines();
    int n = 0;
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        n += s.Lines[i].lsSelected ? 1 : 0;
    return n;
}

int GetFirstSelectedLineIndex()
{
    const TLines& s = Mylines();
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (s.Lines[i].lsSelected)
            return i;
    return 0;
}

int GetSelectedOlinesCount()
{
    int n = 0;
    const TLines& s = Mylines();
    ForEachLinesRun(s, [&](int first, int) { n += s.Lines[first].lsSelected ? 1 : 0; });
    return n;
}

int GetSelectedGroupNumber()
{
    if (GetSelectedOlinesCount() != 1)
        return kNoSelectedGroup;
    return Mylines().Lines[GetFirstSelectedLineIndex()].LineGroupXh;
}

TOLines GetPickedOlinesOfMylines()
{
    const TLines& s = Mylines();
    if (s.LineNumber == 0)
        return {};
    const int g = GetSelectedGroupNumber();
    const int f = g == kNoSelectedGroup ? 0 : GetLinesGroupFirstIndex(s, g);
    if (f == 0)
        return TOLines{TLine{}};
    const int l = GetLinesGroupLastIndex(s, g);
    TOLines o;
    o.reserve(l - f + 2);
    o.append(s.Lines[f]);
    o[0].tag1 = f;
    o[0].tag2 = l - f + 1;
    for (int i = f; i <= l; ++i) {
        o.append(s.Lines[i]);
        o.last().ControlValue = i;
    }
    return o;
}

void GetOlinesOfGroupFromLines(const TLines& lines, int group, TOLines& o)
{
    const int f = GetLinesGroupFirstIndex(lines, group);
    if (f == 0)
        return;
    const int l = GetLinesGroupLastIndex(lines, group);
    TOLines out;
    out.reserve(l - f + 2);
    out.append(TLine{});
    out[0].tag1 = f;
    out[0].tag2 = l - f + 1;
    for (int i = f; i <= l; ++i) {
        out.append(lines.Lines[i]);
        out.last().ControlValue = i;
    }
    o = out;
}

TOLinesSet ExtractSelectedOlinesSetFromMylines()
{
    const TLines& s = Mylines();
    TOLinesSet out;
    ForEachLinesRun(s, [&](int first, int) {
        if (!s.Lines[first].lsSelected)
            return;
        TOLines o;
        GetOlinesOfGroupFromLines(s, s.Lines[first].LineGroupXh, o);
        AppendOlinesToSet(o, out);
    });
    return out;
}

TOLines GetLastOlinesOfMylines()
{
    TOLines o;
    GetOlinesOfGroupFromLines(Mylines(), Mylines().LineGroupNumber, o);
    return o;
}

TOlinesLimit GetMylinesLimit()
{
    const TLines& s = Mylines();
    TOlinesLimit lim;
    for (int i = 1; i <= GetLinesLastIndex(s); ++i)
        if (s.Lines[i].tag1 != 999 && !s.Lines[i].lsDeleted)
            lim.Include(GetLineLimit(s.Lines[i]));
    PageShell().PageExtent = ToRect(lim);
    return lim;
}

TUserDefRect RefreshMylinesExtent() { return ToRect(GetMylinesLimit()); }

namespace {
bool IsEverythingInView() { return DrawContext().CadMirrorMode || PageShell().IsDrawAll; }

bool IsLimitInView(const TOlinesLimit& l)
{
    const TDrawContext& v = DrawContext();
    const double right = v.X0 + v.Width * v.Scale;
    const double top = v.Y0 + v.Height * v.Scale;
    return !(l.MinX > right || l.MaxX < v.X0 || l.MinY > top || l.MaxY < v.Y0);
}
} // namespace

bool IsLineInView(const TOLines& o) { return IsEverythingInView() || IsLimitInView(GetOlinesVisibleLimit(o)); }

bool IsLineVisible(const TLine& line) { return IsEverythingInView() || IsLimitInView(GetLineLimit(line)); }

void GetPointsRange(const TUserDefPoint& a, const TUserDefPoint& b, double& minX, double& maxX, double& minY,
                    double& maxY)
{
    minX = std::min(a.X, b.X);
    maxX = std::max(a.X, b.X);
    minY = std::min(a.Y, b.Y);
    maxY = std::max(a.Y, b.Y);
}

bool IsPointInBox(const TUserDefPoint& p, const TUserDefPoint& c1, const TUserDefPoint& c2)
{
    double minX, maxX, minY, maxY;
    GetPointsRange(c1, c2, minX, maxX, minY, maxY);
    constexpr double e = 1e-7;
    return p.X >= minX - e && p.X <= maxX + e && p.Y >= minY - e && p.Y <= maxY + e;
}

bool IsSegmentInBox(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c1, const TUserDefPoint& c2)
{
    return IsPointInBox(a, c1, c2) && IsPointInBox(b, c1, c2);
}

bool IsLineInRect(const TLine& line, const TOLines& frame)
{
    // The frame's box: the corners where its top edge starts and its bottom edge ends.
    const TOlinesLimit box = GetOlinesLimit(frame);
    const TUserDefPoint c1{box.MinX, box.MaxY};
    const TUserDefPoint c2{box.MaxX, box.MinY};
    if (!IsCurvedLine(line))
        return IsSegmentInBox(GetLineStartPoint(line), GetLineEndPoint(line), c1, c2);
    const double step = GetLineLength(line) / 100;
    for (int i = 0; i <= 100; ++i)
        if (!IsPointInBox(GetPointOfLineAtLength(line, i * step), c1, c2))
            return false;
    return true;
}

bool IsPointInRect(const TUserDefPoint& p, const TOLines& frame)
{
    TLine line;
    line.SetPoint(0, p);
    line.SetPoint(1, p);
    return IsLineInRect(line, frame);
}
