#include "alignment/VerticalSectionP.h"
#include "records/ObjectKinds.h"

#include "alignment/RouteGeometry.h"
#include "alignment/RouteProject.h"
#include "sections/DrawArg.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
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
const QString kLineType = QStringLiteral("LineType=");
const QString kOutOfRange = QStringLiteral("桩号超出范围，纵断面高程计算失败");

QString Fix15(double v) { return FormatFixed(v, 15); }

bool IsZero8(double v) { return std::fabs(v) <= 1e-8; }

int TurnSign(const TUserDefPoint& p0, const TUserDefPoint& v, const TUserDefPoint& p2)
{
    const double c = (v.X - p0.X) * (p2.Y - p0.Y) - (p2.X - p0.X) * (v.Y - p0.Y);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

double VertexAngle(const TUserDefPoint& p0, const TUserDefPoint& v, const TUserDefPoint& p2)
{
    const double ax = p0.X - v.X, ay = p0.Y - v.Y, bx = p2.X - v.X, by = p2.Y - v.Y;
    const double aa = ax * ax + ay * ay, bb = bx * bx + by * by;
    if (IsZero8(aa * bb))
        return 0;
    const double c = (ax * bx + ay * by) / std::sqrt(aa * bb);
    if (std::fabs(c - 1) <= 1e-8)
        return 0;
    if (std::fabs(c + 1) <= 1e-8)
        return M_PI;
    return std::acos(c);
}

TUserDefPoint PointAlong(const TUserDefPoint& from, const TUserDefPoint& to, double dist)
{
    const double len = GetDistanceOfTwoPoint(from, to);
    return {from.X + (to.X - from.X) * dist / len, from.Y + (to.Y - from.Y) * dist / len};
}

TLine ScaledX(TLine line, double k)
{
    line.Points[0].X *= k;
    line.Points[1].X *= k;
    return line;
}

// Consecutive runs of "LineType=" 1, 2, 3, ...; a value without lines gives an
// empty group.
TOLinesSet SplitByLineType(const TOLines& o)
{
    TOLinesSet groups{TOLines()};
    int value = 1;
    TOLines current{TLine()};
    for (qsizetype i = 1; i < o.size(); ++i) {
        const int v = TruncToInt(GetDouble(o[i].lineStr, kLineType, 0));
        while (v != value && v > value) {
            groups.append(current);
            current = TOLines{TLine()};
            ++value;
        }
        current.append(o[i]);
    }
    if (current.size() > 1)
        groups.append(current);
    return groups;
}

QString PointInfo(int i, const QString& data)
{
    return FormatText(QStringLiteral("信息：%d号变坡点 里程K：%s高程H：%.3f"),
                      {i, GetString(data, QStringLiteral("K="), QString()), GetDouble(data, QStringLiteral("H="), 0)});
}

} // namespace

TVerticalSection::TVerticalSection() { SetVersion(kVersion, 1); }

std::shared_ptr<TVerticalSection> TVerticalSection::CreateFromData(const TOLines& olines)
{
    auto v = std::make_shared<TVerticalSection>();
    v->LoadFromOlineAndExtractBrokenLink(olines);
    return v;
}

void* TVerticalSection::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IVerticalSection>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

void TVerticalSection::Clear()
{
    FTurningLine.clear();
    FDesignLine.clear();
    FFlagLine.clear();
    FDMLine.clear();
    FShowGrid.clear();
    FUseCalculateDesignLine.clear();
    FBrokenLink = TBrokenLink();
    FDesignLenDis0 = 0;
    FPropertyStr.clear();
    SetVersion(kVersion, 1);
    SetByIndex(kHZRatio, 0.5);
}

void TVerticalSection::GetPropertyKey(int index, QString& key, QString& def) const
{
    static const char* const keys[] = {
        "Version=", "HZRatio=", "GridDisX=", "GridDisY=", "IsHasDMLine=", "BrokenLinkName=", "StartPt", "TextH="};
    static const char* const defs[] = {"1", "0.1", "25", "25", "", "", "", ""};
    if (index < 0 || index > 7) {
        key.clear();
        def.clear();
        return;
    }
    key = QString::fromLatin1(keys[index]);
    def = QString::fromLatin1(defs[index]);
}

double TVerticalSection::GetByIndex(int index) const
{
    QString key, def;
    GetPropertyKey(index, key, def);
    double d = 0;
    TryStrToFloat(def, d);
    if (key.isEmpty())
        return d;
    return GetDouble(FPropertyStr, key, d);
}

void TVerticalSection::SetByIndex(int index, double value)
{
    QString key, def;
    GetPropertyKey(index, key, def);
    if (!key.isEmpty())
        Parse(FPropertyStr, key, Fix15(value));
}

int TVerticalSection::GetVersion(int index) const { return int(GetByIndex(index)); }

void TVerticalSection::SetVersion(int index, int value)
{
    QString key, def;
    GetPropertyKey(index, key, def);
    if (!key.isEmpty())
        Parse(FPropertyStr, key, QString::number(value));
}

bool TVerticalSection::GetIsHasDMLine(int index) const
{
    QString key, def;
    GetPropertyKey(index, key, def);
    return !key.isEmpty() && GetBoolean(FPropertyStr, key, false);
}

void TVerticalSection::SetIsHasDMLine(int index, bool value)
{
    QString key, def;
    GetPropertyKey(index, key, def);
    if (!key.isEmpty())
        Parse(FPropertyStr, key, value ? QStringLiteral("-1") : QStringLiteral("0"));
}

QString TVerticalSection::GetBrokenLinkName(int index) const
{
    QString key, def;
    GetPropertyKey(index, key, def);
    return key.isEmpty() ? def : GetString(FPropertyStr, key, def);
}

void TVerticalSection::SetBrokenLinkName(int index, const QString& value)
{
    QString key, def;
    GetPropertyKey(index, key, def);
    if (!key.isEmpty())
        Parse(FPropertyStr, key, value);
}

TUserDefPoint TVerticalSection::GetStartPt(int index) const
{
    QString key, def;
    GetPropertyKey(index, key, def);
    if (key.isEmpty())
        return {};
    return {GetDouble(FPropertyStr, key + QStringLiteral(".X="), 0),
            GetDouble(FPropertyStr, key + QStringLiteral(".Y="), 0)};
}

void TVerticalSection::SetStartPt(int index, const TUserDefPoint& value)
{
    QString key, def;
    GetPropertyKey(index, key, def);
    if (key.isEmpty())
        return;
    Parse(FPropertyStr, key + QStringLiteral(".X="), Fix15(value.X));
    Parse(FPropertyStr, key + QStringLiteral(".Y="), Fix15(value.Y));
}

// ---- loading and saving -------------------------------------------------------

bool TVerticalSection::LoadFromOlines(const TOLines& value)
{
    const TOLinesSet groups = SplitByLineType(value);
    const qsizetype count = groups.size() - 1;
    if (count < 3 || count > 5)
        throw TarvolaError(QStringLiteral("纵断面载入数据错误"));
    // Everything is read into a copy first, so a failed load leaves the section as it was.
    TVerticalSection next;
    next.State() = State();
    next.FPropertyStr = value[1].pageName;
    next.SetIsHasDMLine(kIsHasDMLine, count == 5);
    next.FFlagLine = count >= 4 ? groups[4] : TOLines();
    next.FShowGrid = groups[1];
    next.FTurningLine = groups[2];
    next.FDesignLine = groups[3];
    next.FDMLine = count == 5 ? groups[5] : TOLines();
    next.RebuildCalculateLine();
    State() = next.State();
    return true;
}

bool TVerticalSection::LoadFromOlineAndExtractBrokenLink(const TOLines& value)
{
    const bool ok = LoadFromOlines(value);
    FBrokenLink.GetDataByName(GetBrokenLinkName());
    return ok;
}

void TVerticalSection::GetDataFromActiveZdmOlines()
{
    const TOLines o = RouteProject::GetUniqueOlinesOfUseType(kVerticalSectionKind);
    if (o.isEmpty())
        throw TarvolaError(QStringLiteral("没有纵断面对象,或者有多个纵断面对象而没有用矩形对象框选"));
    LoadFromOlineAndExtractBrokenLink(o);
}

TOLines TVerticalSection::SaveToOlines()
{
    if (FDMLine.size() > 1) {
        const TUserDefRect design = Limit(FDesignLine), ground = Limit(FDMLine);
        if (design.Left - 10 > ground.Right || design.Right + 10 < ground.Left) {
            SetIsHasDMLine(kIsHasDMLine, false);
            FDMLine.clear();
        }
    }
    // The sheet is drawn anew from the lines; its first line is a plain grid
    // line, so line 1 (which carries the property text) is never a grade segment.
    if (FTurningLine.size() > 1)
        RebuildShowGrid();
    const TOLines* groups[] = {&FShowGrid, &FTurningLine, &FDesignLine, &FFlagLine, &FDMLine};
    TOLines out;
    for (int g = 0; g < 5; ++g) {
        for (qsizetype i = 1; i < groups[g]->size(); ++i) {
            TLine line = groups[g]->at(i);
            Parse(line.lineStr, kLineType, QString::number(g + 1));
            AppendLineToOlines(out, line);
        }
    }
    if (out.size() < 2)
        throw TarvolaError(QStringLiteral("纵断面保存，数据为空"));
    SetVersion(kVersion, 1);
    out[1].pageName = FPropertyStr;
    for (qsizetype i = 1; i < out.size(); ++i)
        if (out[i].LineGroupUseType != kTextKind && out[i].LineGroupUseType != kArrowKind)
            out[i].LineGroupUseType = kVerticalSectionKind;
    return out;
}

namespace {
// The points of a grade or ground line: the first point's data, then every segment's end data.
TOLines PointsOfLine(const TOLines& line)
{
    TOLines out;
    if (line.size() < 2)
        return out;
    out.append(TLine());
    TLine first = line[1];
    first.lineStr = first.pageName;
    out.append(first);
    for (qsizetype i = 1; i < line.size(); ++i) {
        TLine l = line[i];
        l.pageName.clear();
        out.append(l);
    }
    return out;
}
} // namespace

TOLines TVerticalSection::GetTurningData() const { return PointsOfLine(FTurningLine); }

TOLines TVerticalSection::GetDMLineData() const { return PointsOfLine(FDMLine); }

// ---- design line ------------------------------------------------------------------

void TVerticalSection::SetTurningData(const TOLines& points)
{
    // The new lines are built aside and replace the old ones only when every
    // check has passed: a failure leaves the section as it was.
    TVerticalSection next;
    next.State() = State();
    double hz = next.HZRatio();
    if (hz == 0) {
        hz = 0.5;
        next.SetByIndex(kHZRatio, hz);
    }
    QList<TUserDefPoint> drawn;
    next.FTurningLine.clear();
    TUserDefPoint startPt = next.GetStartPt();
    for (qsizetype i = 1; i < points.size(); ++i) {
        const QString& data = points[i].lineStr;
        const double l = GetDouble(data, QStringLiteral("LenDis="), 0), h = GetDouble(data, QStringLiteral("H="), 0);
        if (i == 1) {
            startPt = {l, 0};
            next.SetStartPt(kStartPt, startPt);
        }
        drawn.append({(l - startPt.X) * hz, h - startPt.Y});
        if (i >= 2) {
            const TUserDefPoint a = drawn[i - 2], b = drawn[i - 1];
            const double poDuLen = (b.X - a.X) / hz;
            if (IsZero8(poDuLen))
                throw TarvolaError(
                    FormatText(QStringLiteral("纵断面创建设计线：第 %d 个变坡点 前坡长为0，计算失败"), {int(i)}));
            TLine seg = GetLineFromTwoPoint(a, b);
            seg.LineColor = kBlue;
            seg.pageName = points[i - 1].lineStr;
            seg.lineStr = data;
            Parse(seg.lineStr, QStringLiteral("PoDuLen="), Fix15(poDuLen));
            Parse(seg.lineStr, QStringLiteral("PoDu="), Fix15((b.Y - a.Y) / poDuLen));
            AppendLineToOlines(next.FTurningLine, seg);
        }
    }

    next.FDesignLine.clear();
    next.FFlagLine.clear();
    if (IsZero8(next.TextH())) {
        // 17 pixels of a view of the preview's size fitted to the turning line.
        TDrawArg view;
        if (FViewWidth > 0 && FViewHeight > 0) {
            view.Width = FViewWidth;
            view.Height = FViewHeight;
            view.ZoomOfOlines(next.FTurningLine);
        }
        next.SetByIndex(kTextH, view.GetUserLength(17));
    }
    TOLines& seg = next.FTurningLine;
    const int m = int(seg.size()) - 1;
    const double labelW = GetTextLengthOnCanvas(MeasuringCanvas(), QStringLiteral(" K1000+000.0000 "), next.TextH());
    auto rel = [&](const TUserDefPoint& p) { return TUserDefPoint{p.X / hz, p.Y}; };
    auto drawLine = [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        TLine l = GetLineFromTwoPoint({a.X * hz, a.Y}, {b.X * hz, b.Y});
        return l;
    };
    auto writePoint = [](QString& data, const QString& key, const TUserDefPoint& p) {
        Parse(data, key + QStringLiteral(".X="), Fix15(p.X));
        Parse(data, key + QStringLiteral(".Y="), Fix15(p.Y));
    };
    // A curve at the first or last grade point needs its tangent point q beyond the grade line.
    auto throwPastEnd = [&](bool first, const TUserDefPoint& q) {
        QString msg;
        Parse(msg, QStringLiteral("IsFirst="), first ? QStringLiteral("-1") : QStringLiteral("0"));
        Parse(msg, QStringLiteral("K="), next.FBrokenLink.GetWithBrokenLinkK(0, startPt.X + q.X));
        Parse(msg, QStringLiteral("H="), Fix15(q.Y));
        throw VerSecException(msg);
    };
    if (m == 1) {
        const TUserDefPoint a = rel(GetLineStartPoint(seg[1])), b = rel(GetLineEndPoint(seg[1]));
        QString& data = seg[1].lineStr;
        for (const char* k : {"R=", "E=", "T="})
            Parse(data, QString::fromLatin1(k), QStringLiteral("0"));
        writePoint(data, QStringLiteral("Pt1"), b);
        writePoint(data, QStringLiteral("Pt"), b);
        writePoint(data, QStringLiteral("Pt2"), b);
        Parse(data, QStringLiteral("StPoDuLen="), Fix15(b.X - a.X));
        AppendLineToOlines(next.FDesignLine, seg[1]);
    } else if (m >= 2) {
        TUserDefPoint p3 = rel(GetLineStartPoint(seg[1]));
        for (int i = 1; i <= m - 1; ++i) {
            const TUserDefPoint p0 = rel(GetLineStartPoint(seg[i])), v = rel(GetLineEndPoint(seg[i])),
                                p2 = rel(GetLineEndPoint(seg[i + 1]));
            QString& data = seg[i].lineStr;
            const bool lastPoint = i == m - 1;
            const double r = std::fabs(GetDouble(data, QStringLiteral("R="), 0));
            const int sign = TurnSign(p0, v, p2);
            const double theta = VertexAngle(p0, v, p2);
            if (IsZero8(r) || sign == 0) {
                for (const char* k : {"R=", "E=", "T="})
                    Parse(data, QString::fromLatin1(k), QStringLiteral("0"));
                Parse(data, QStringLiteral("Sign="), QString::number(sign));
                writePoint(data, QStringLiteral("Pt1"), v);
                writePoint(data, QStringLiteral("Pt"), v);
                writePoint(data, QStringLiteral("Pt2"), v);
                Parse(data, QStringLiteral("StPoDuLen="), Fix15(v.X - p3.X));
                AppendLineToOlines(next.FDesignLine, drawLine(p3, v));
                if (lastPoint) {
                    AppendLineToOlines(next.FDesignLine, drawLine(v, p2));
                    Parse(seg[i + 1].lineStr, QStringLiteral("StPoDuLen="), Fix15(p2.X - v.X));
                }
                p3 = v;
                continue;
            }
            const double t = r / std::tan(theta / 2);
            const double dd = std::sqrt(t * t + r * r);
            const double e = dd - r;
            // Centre on the bisector, on the side the grade line turns to.
            const double back = std::atan2(p0.Y - v.Y, p0.X - v.X) - sign * theta / 2;
            const TUserDefPoint c{v.X + dd * std::cos(back), v.Y + dd * std::sin(back)};
            const double len1 = GetDistanceOfTwoPoint(p0, v), len2 = GetDistanceOfTwoPoint(v, p2);
            if (len1 < t) {
                if (i == 1)
                    throwPastEnd(true, PointAlong(p0, v, len1 - t));
                throw TarvolaError(QStringLiteral("纵断面创建设计线数据错误，左切点超出\r") + PointInfo(i, data));
            }
            const TUserDefPoint pt1 = PointAlong(v, p0, t);
            if (pt1.X < p3.X)
                throw TarvolaError(QStringLiteral("纵断面创建设计线数据错误，左切点超出上一变坡点的右切点\r") +
                                   PointInfo(i, data));
            if (len2 < t) {
                if (lastPoint)
                    throwPastEnd(false, PointAlong(v, p2, t));
                throw TarvolaError(QStringLiteral("纵断面创建设计线数据错误，右切点超出\r") + PointInfo(i, data));
            }
            const TUserDefPoint pt2 = PointAlong(v, p2, t);
            Parse(data, QStringLiteral("E="), Fix15(e));
            Parse(data, QStringLiteral("T="), Fix15(t));
            Parse(data, QStringLiteral("Sign="), QString::number(sign));
            writePoint(data, QStringLiteral("Pt1"), pt1);
            writePoint(data, QStringLiteral("Pt"), v);
            writePoint(data, QStringLiteral("Pt2"), pt2);
            Parse(data, QStringLiteral("StPoDuLen="), Fix15(pt1.X - p3.X));

            TLine arc = GetLineFromTwoPoint(pt1, pt2);
            arc.po = c;
            arc.r = sign * r;
            arc.pageName = data;
            for (const TLine& l : next.CurveBracket(arc, 3 * next.TextH(), labelW).mid(1))
                AppendLineToOlinesKeepZero(next.FFlagLine, l);
            int n = int(std::trunc(theta * 180 / M_PI));
            if (n == 0)
                n = 2;
            AppendLineToOlines(next.FDesignLine, drawLine(p3, pt1));
            const QList<TLine> pieces = DividedLine(arc, n);
            for (int k = 0; k < pieces.size(); ++k) {
                TLine chord = drawLine(GetLineStartPoint(pieces[k]), GetLineEndPoint(pieces[k]));
                chord.pageName = data;
                if (k == 0) {
                    writePoint(chord.lineStr, QStringLiteral("ArcPt1"), pt1);
                    writePoint(chord.lineStr, QStringLiteral("ArcPt2"), pt2);
                    writePoint(chord.lineStr, QStringLiteral("ArcPo"), c);
                    Parse(chord.lineStr, QStringLiteral("ArcR="), Fix15(sign * r));
                    Parse(chord.lineStr, QStringLiteral("IsArc="), QStringLiteral("-1"));
                    Parse(chord.lineStr, QStringLiteral("ArcCount="), QString::number(n));
                }
                AppendLineToOlines(next.FDesignLine, chord);
            }
            if (lastPoint) {
                AppendLineToOlines(next.FDesignLine, drawLine(pt2, p2));
                Parse(seg[i + 1].lineStr, QStringLiteral("StPoDuLen="), Fix15(p2.X - pt2.X));
            }
            p3 = pt2;
        }
    }
    for (const TLine& l : next.EquationMarks().mid(1))
        AppendLineToOlinesKeepZero(next.FFlagLine, l);
    for (qsizetype i = 1; i < next.FDesignLine.size(); ++i)
        next.FDesignLine[i].LineColor = kRed;
    next.RebuildCalculateLine();
    State() = next.State();
}

void TVerticalSection::SetDMLineData(const TOLines& points)
{
    FDMLine.clear();
    SetIsHasDMLine(kIsHasDMLine, false);
    if (points.size() < 2)
        return;
    if (HZRatio() == 0)
        SetByIndex(kHZRatio, 0.5);
    SetIsHasDMLine(kIsHasDMLine, true);
    const double hz = HZRatio();
    const TUserDefPoint startPt = GetStartPt();
    for (qsizetype i = 2; i < points.size(); ++i) {
        auto at = [&](qsizetype k) {
            return TUserDefPoint{(GetDouble(points[k].lineStr, QStringLiteral("LenDis="), 0) - startPt.X) * hz,
                                 GetDouble(points[k].lineStr, QStringLiteral("H="), 0)};
        };
        TLine seg = GetLineFromTwoPoint(at(i - 1), at(i));
        seg.LineColor = kBlack;
        seg.pageName = points[i - 1].lineStr;
        seg.lineStr = points[i].lineStr;
        AppendLineToOlines(FDMLine, seg);
    }
}

void TVerticalSection::RebuildCalculateLine()
{
    FUseCalculateDesignLine.clear();
    const double hz = HZRatio();
    if (IsZero8(hz))
        throw TarvolaError(QStringLiteral("纵断面恢复设计线，横纵比例为0"));
    const TUserDefPoint sp = GetStartPt();
    for (qsizetype i = 1; i < FDesignLine.size(); ++i) {
        const TLine& l = FDesignLine[i];
        if (GetBoolean(l.lineStr, QStringLiteral("IsArc="), false)) {
            auto pt = [&](const char* name) {
                const QString n = QString::fromLatin1(name);
                return TUserDefPoint{GetDouble(l.lineStr, n + QStringLiteral(".X="), 0) + sp.X,
                                     GetDouble(l.lineStr, n + QStringLiteral(".Y="), 0)};
            };
            TLine arc = GetLineFromTwoPoint(pt("ArcPt1"), pt("ArcPt2"));
            arc.po = pt("ArcPo");
            arc.r = GetDouble(l.lineStr, QStringLiteral("ArcR="), 0);
            arc.pageName = l.pageName;
            AppendLineToOlines(FUseCalculateDesignLine, arc);
            i += std::max(0, TruncToInt(GetDouble(l.lineStr, QStringLiteral("ArcCount="), 1)) - 1);
            continue;
        }
        TLine c = ScaledX(l, 1 / hz);
        c.Points[0].X += sp.X;
        c.Points[1].X += sp.X;
        c.Points[0].Y += sp.Y;
        c.Points[1].Y += sp.Y;
        AppendLineToOlines(FUseCalculateDesignLine, c);
    }
    const TUserDefRect r = Limit(FUseCalculateDesignLine);
    FDesignLeftLine = GetLineFromTwoPoint({r.Left, r.Bottom}, {r.Left, r.Top});
    FDesignLenDis0 = sp.X;
}

// ---- chainages and heights -----------------------------------------------------------

QString TVerticalSection::ChainageLabel(TProfilePos pos, const QString& equationMark) const
{
    return FBrokenLink.GetWithBrokenLinkK(equationMark, QStringLiteral("K%d+%.3f"), 0, pos.Metres());
}

TChainage TVerticalSection::ChainageOf(TProfilePos pos) const
{
    return TChainage(FBrokenLink.GetWithBrokenLinkK(0, pos.Metres()));
}

TProfilePos TVerticalSection::ProfilePosOf(const TChainage& k) const
{
    return TProfilePos(FBrokenLink.GetNotBrokenLinkK(k.Text(), 0));
}

QString TVerticalSection::StartK() const { return ChainageOf(TProfilePos(FDesignLenDis0)).Text(); }

QString TVerticalSection::EndK() const
{
    if (FUseCalculateDesignLine.size() < 2)
        return QStringLiteral("0");
    return ChainageOf(TProfilePos(FUseCalculateDesignLine.last().Points[1].X)).Text();
}

QList<double> TVerticalSection::GetLenDisListByGuiZhengK(const QString&, const QString&, double, bool) const
{
    return {};
}

double TVerticalSection::CalculateDesignHeight(double lenDis, bool isExp) const
{
    const double diff = lenDis - FDesignLenDis0;
    QList<double> ys;
    if (diff >= 0 && FUseCalculateDesignLine.size() > 1) {
        const double x = FDesignLeftLine.Points[0].X + diff;
        ys = VerticalCrossings(FUseCalculateDesignLine, x, FDesignLeftLine.Points[0].Y - 10,
                               FDesignLeftLine.Points[1].Y + 10);
    }
    if (ys.isEmpty()) {
        if (isExp)
            throw TarvolaError(kOutOfRange);
        return kNoValue;
    }
    return ys.first();
}

double TVerticalSection::CalculateDesignHeight(const QString& k, bool isExp) const
{
    return CalculateDesignHeight(ProfilePosOf(TChainage(k)).Metres(), isExp);
}

double TVerticalSection::CalculateDesignHeightAndDMHeight(double lenDis, double& dmh) const
{
    dmh = kNoValue;
    if (GetIsHasDMLine() && FDMLine.size() > 1 && FUseCalculateDesignLine.size() > 1) {
        const double x = FDesignLeftLine.Points[0].X + HZRatio() * (lenDis - FDesignLenDis0) - FDesignLenDis0;
        const QList<double> ys =
            VerticalCrossings(FDMLine, x, FDesignLeftLine.Points[0].Y - 1000, FDesignLeftLine.Points[1].Y + 1000);
        if (!ys.isEmpty())
            dmh = ys.first();
    }
    return CalculateDesignHeight(lenDis, false);
}

double TVerticalSection::CalculateDesignHeightAndDMHeight(const QString& k, double& dmh) const
{
    return CalculateDesignHeightAndDMHeight(ProfilePosOf(TChainage(k)).Metres(), dmh);
}

// ---- TZDMCalculate -------------------------------------------------------------------

void TZDMCalculate::GetDataFromZdmOlines(const TOLines& zdmOlines)
{
    if (zdmOlines.size() > 1)
        LoadFromOlineAndExtractBrokenLink(zdmOlines);
}

double TZDMCalculate::GetZdmDesignHeightOfLenDis(double lenDis, bool isExp) const
{
    const double h = CalculateDesignHeight(lenDis, false);
    if (h < kNoValue)
        return h;
    if (isExp)
        throw TarvolaError(kOutOfRange);
    return kNoValue;
}

double TZDMCalculate::GetZdmDesighHeightOfK(const QString& k, bool isExp) const
{
    return DesignHeightAt(ProfilePosOf(TChainage(k)), isExp);
}
