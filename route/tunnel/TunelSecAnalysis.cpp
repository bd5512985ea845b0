#include "tunnel/TunelSecAnalysis.h"

#include "alignment/CenterLineCalculate.h"
#include "roaddesign/OlinesLength.h"

#include "canvas/Canvas.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineRelations.h"
#include "kernel/TextObjects.h"
#include "lines/OlinesIntersections.h"
#include "objects/SmallGeometry.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kRed = 0x0000FF;
constexpr TColor kGreen = 0x008000;
constexpr double kOnContour = 1e-4;

QString Fixed(double v) { return FormatFixed(v, 15); }

// Where a point lies against the contour.
struct TFoot
{
    bool found = false;
    TUserDefPoint foot;
    bool onContour = false;
    bool inside = false; // left of the contour's direction
    double lenDis = 0;
    TUserDefPoint in; // unit vector into the contour at the foot
};

class TContourRoute
{
public:
    explicit TContourRoute(const TOLines& contour) : FContour(contour)
    {
        // Loaded as the route of the contour: a contour the route refuses
        // fails here, as it fails for the other users of such a route.
        TOLines route = contour;
        SetLineValue(route[1], QStringLiteral("jimu="), 2);
        TCenterLineCalculate calc;
        calc.GetFromCs1605Olines(route);
    }

    // The nearest point of the contour: the foot of the shortest perpendicular
    // on an element, or an element end where that is nearer (a point beyond
    // the end of its element, as beside a foot corner, has no foot of its
    // own). The route's station search is not used here: for such a point it
    // answers an element start far along the contour.
    TFoot Of(const TUserDefPoint& p) const
    {
        TFoot f;
        double best = 1e300;
        qsizetype on = 0;
        for (qsizetype i = 1; i < FContour.size(); ++i) {
            const TLine& l = FContour[i];
            TPointsSet near = GetPerpendicularPointsOnLine(p, l);
            near.append(l.ExtractPoint(0));
            near.append(l.ExtractPoint(1));
            for (qsizetype k = 1; k < near.size(); ++k) {
                const double d = p.LineL(near[k]);
                if (d < best) {
                    best = d;
                    f.foot = near[k];
                    on = i;
                }
            }
        }
        if (on == 0)
            return f;
        f.found = true;
        f.onContour = best < kOnContour;
        // Inside is left of the contour's direction; at an element end the
        // elements meeting there share the decision (the sum of their normals
        // points into the contour at a corner either way).
        TUserDefPoint in = LeftNormal(FContour[on], f.foot);
        for (qsizetype i = 1; i < FContour.size(); ++i)
            if (i != on && (FContour[i].ExtractPoint(0).EqualsTo(f.foot, kOnContour) ||
                            FContour[i].ExtractPoint(1).EqualsTo(f.foot, kOnContour)))
                in = in + LeftNormal(FContour[i], f.foot);
        const TUserDefPoint v = p - f.foot;
        f.inside = f.onContour || v.X * in.X + v.Y * in.Y > 0;
        f.in = in / in.LineL({0, 0});
        const double exact = GetLengthOfPointOnOlines(f.foot, FContour);
        f.lenDis = exact != kLengthNotOnOlines ? exact : 0;
        return f;
    }

    // Unit vector into the contour (left of its direction) at a foot.
    static TUserDefPoint Inward(const TFoot& f) { return f.in; }

private:
    // Unit normal to the left of a contour line's direction at a point of it.
    static TUserDefPoint LeftNormal(const TLine& l, const TUserDefPoint& q)
    {
        if (l.IsArc()) {
            const TUserDefPoint d = (q - l.po) / q.LineL(l.po);
            return l.r > 0 ? -d : d; // counter-clockwise arcs turn left, about their centre
        }
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        const TUserDefPoint t = (b - a) / a.LineL(b);
        return {-t.Y, t.X};
    }

    TOLines FContour;
};

double MeasuredValue(const TLine& line, const QString& key, int index)
{
    const QString text = GetString(line.lineStr, key).trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw TarvolaError(QStringLiteral("实测轮廓第%1点的数据“%2”不是数值，请修改").arg(index).arg(text));
    return v;
}

void SetOutlineKeys(TLine& l)
{
    Parse(l.lineStr, QStringLiteral("LineType="), QString::number(kTunnelOutlineLineType));
    Parse(l.lineStr, QStringLiteral("DiMianXianXH="), QStringLiteral("1"));
}

struct TRadial
{
    TUserDefPoint p;
    TFoot foot;
    double v = 0;
    QString l, h; // the point's offset and elevation as given
};

// The outline's lines keep the figures their points were made of, so that
// the stored outline is analysed again from exactly the same input.
void SetFigures(TLine& seg, const TRadial& r, const QString& suffix = QString())
{
    Parse(seg.lineStr, QStringLiteral("L") + suffix + QLatin1Char('='), r.l);
    Parse(seg.lineStr, QStringLiteral("H") + suffix + QLatin1Char('='), r.h);
}

} // namespace

TTunelSecAnalysisResult TunelSecAnalysis(const TTunelSecAnalysisArgs& args)
{
    TTunelSecAnalysisResult out;
    out.Result = CreateDefaultLine();
    out.Result.lsDeleted = true;
    if (args.Measurement.size() < 2 || args.Contour.size() < 2)
        return out;
    // A contour that encloses no area (a point, an open line) is no design
    // contour: measuring against it would report made-up breaks.
    if (std::fabs(GetArrangedClosedOlinesArea(args.Contour)) < 1e-9)
        return out;
    const double t = args.TextH;
    int format = 0;
    TryTruncToInt(GetDouble(args.Measurement[1].lineStr, QStringLiteral("DataFormat="), 0), format);
    const QString typeText = QString::number(kTunnelAnalysisLineType);

    QList<TRadial> given;
    for (const TUserDefPoint& p : args.Points) {
        TRadial r;
        r.p = p;
        r.l = Fixed(p.X - args.BasePt.X);
        r.h = Fixed(p.Y - args.BasePt.Y + args.DesignH);
        given.append(r);
    }
    for (qsizetype i = 1; args.Points.isEmpty() && i < args.Measurement.size(); ++i) {
        const TLine& m = args.Measurement[i];
        const double l = MeasuredValue(m, QStringLiteral("L="), int(i));
        const double h = MeasuredValue(m, QStringLiteral("H="), int(i));
        TRadial r;
        r.p = {args.BasePt.X + l, args.BasePt.Y + h - args.DesignH};
        r.l = GetString(m.lineStr, QStringLiteral("L=")).trimmed();
        r.h = GetString(m.lineStr, QStringLiteral("H=")).trimmed();
        given.append(r);
    }
    QList<TUserDefPoint> points;
    for (const TRadial& r : given)
        points.append(r.p);

    if (args.IsShowSanDian) {
        for (qsizetype i = 0; i < points.size(); ++i) {
            TLine c = CreateCircleLine(points[i], 0.3 * t);
            c.LineColor = kRed;
            Parse(c.lineStr, QStringLiteral("LineType="), typeText);
            TOlinesHelper::AddLine(out.ShowOlines, c);
            TLine seg = GetLineFromTwoPoint(points[i > 0 ? i - 1 : 0], points[i]);
            SetOutlineKeys(seg);
            SetFigures(seg, given[i]);
            seg.lsDeleted = true;
            AppendLineToOlines(out.Outline, seg);
        }
        if (out.Outline.size() > 1)
            Parse(out.Outline[1].lineStr, QStringLiteral("DataFormat="), QString::number(format));
        return out;
    }

    const TContourRoute route(args.Contour);
    QString labelTemplate;
    Parse(labelTemplate, QStringLiteral("LineType="), typeText);
    Parse(labelTemplate, QStringLiteral("TextH="), Fixed(0.6 * t));
    Parse(labelTemplate, QStringLiteral("IsText="), QStringLiteral("-1"));
    QString radialTemplate;
    Parse(radialTemplate, QStringLiteral("LineType="), typeText);

    TCanvas canvas;
    double sumC = 0, sumQ = 0, maxC = 0, maxQ = 0;
    int nC = 0, nQ = 0;
    QList<TRadial> radials;
    TOLines drawing;
    // The points are taken in their order along the contour, as the outline
    // stores them: an outline analysed again gives the same lines and sums.
    for (TRadial r : given) {
        const TUserDefPoint p = r.p;
        r.foot = route.Of(p);
        if (!r.foot.found)
            continue;
        r.v = r.foot.onContour ? 0 : p.LineL(r.foot.foot);
        radials.append(r);
    }
    std::stable_sort(radials.begin(), radials.end(),
                     [](const TRadial& a, const TRadial& b) { return a.foot.lenDis < b.foot.lenDis; });
    for (const TRadial& r : radials) {
        const TUserDefPoint& p = r.p;
        // The statistics describe the data, whether or not the values are shown.
        if (r.foot.inside) {
            sumQ += r.v;
            ++nQ;
            maxQ = std::max(maxQ, r.v);
        } else {
            sumC += r.v;
            ++nC;
            maxC = std::max(maxC, r.v);
        }
        if (!args.IsShowCQWRValue) {
            if (!r.foot.onContour) {
                TLine s = GetLineFromTwoPoint(p, r.foot.foot);
                s.lineStr = radialTemplate;
                s.LineColor = kGreen;
                TOlinesHelper::AddLine(drawing, s);
            }
            continue;
        }
        const QString text = QString::number(RoundHalfEven(r.v * 1000));
        const double w = GetTextLengthOnCanvas(canvas, text, 0.6 * t);
        // On the contour the label points into it; otherwise it continues the
        // radial line beyond the point, away from the contour.
        const TUserDefPoint dir = r.foot.onContour ? TContourRoute::Inward(r.foot) : (p - r.foot.foot) / r.v;
        const TUserDefPoint e = p + dir * w;
        TLine label = GetLineFromTwoPoint(p, e);
        double phi = std::atan2(e.Y - p.Y, e.X - p.X);
        if (phi < 0)
            phi += 2 * M_PI;
        // Straight up or down (within rounding) reads as it is.
        if (phi > M_PI / 2 + 1e-9 && phi < 3 * M_PI / 2 - 1e-9)
            label = GetLineFromTwoPoint(e, p);
        label.pageName = text;
        label.lineStr = labelTemplate;
        label.LineColor = kGreen;
        TOlinesHelper::AddLine(drawing, label);
        TLine s = r.foot.onContour ? GetLineFromTwoPoint(p, e) : GetLineFromTwoPoint(e, r.foot.foot);
        s.lineStr = radialTemplate;
        s.LineColor = kGreen;
        TOlinesHelper::AddLine(drawing, s);
    }
    for (qsizetype i = 1; i < drawing.size(); ++i)
        TOlinesHelper::AddLine(out.ShowOlines, drawing[i]);

    TLine& res = out.Result;
    Parse(res.lineStr, QStringLiteral("MaxVC="), Fixed(maxC));
    Parse(res.lineStr, QStringLiteral("MaxVQ="), Fixed(maxQ));
    Parse(res.lineStr, QStringLiteral("AvgVC="), Fixed(nC > 0 ? sumC / nC : 0));
    Parse(res.lineStr, QStringLiteral("AvgVQ="), Fixed(nQ > 0 ? sumQ / nQ : 0));
    if (radials.isEmpty())
        return out;

    TOLines outline;
    for (qsizetype i = 0; i + 1 < radials.size(); ++i) {
        TLine seg = GetLineFromTwoPoint(radials[i].p, radials[i + 1].p);
        SetOutlineKeys(seg);
        SetFigures(seg, radials[i]);
        if (i + 2 == radials.size())
            SetFigures(seg, radials[i + 1], QStringLiteral("2"));
        seg.LineColor = kRed;
        AppendLineToOlines(outline, seg);
    }
    if (outline.size() > 1)
        Parse(outline[1].lineStr, QStringLiteral("DataFormat="), QString::number(format));

    // The regions between the measured outline and the contour, closed at
    // both ends by the end radial lines (or the contour, for end points on it).
    TOLines all = GetOlinesPartBetweenLengths(args.Contour, radials.first().foot.lenDis, radials.last().foot.lenDis);
    for (const TRadial* r : {&radials.first(), &radials.last()})
        if (!r->foot.onContour)
            AppendLineToOlines(all, GetLineFromTwoPoint(r->p, r->foot.foot));
    for (qsizetype i = 1; i < outline.size(); ++i)
        AppendLineToOlines(all, outline[i]);
    double areaC = 0, areaQ = 0;
    if (all.size() > 2) {
        TOLines split;
        SplitOlinesAtIntersections(all, split);
        const TOLinesSet polygons = GetClosedPolygonsOfOlines(split);
        bool inside = false;
        for (qsizetype k = 1; k < polygons.size(); ++k) {
            const TOLines& poly = polygons[k];
            for (qsizetype i = 1; i < poly.size(); ++i) {
                const TFoot f = route.Of(GetLineMiddlePoint(poly[i]));
                if (!f.found || f.onContour)
                    continue;
                inside = f.inside;
                break;
            }
            const double a = std::fabs(GetArrangedClosedOlinesArea(poly));
            (inside ? areaQ : areaC) += a;
        }
    }
    Parse(res.lineStr, QStringLiteral("SumAreaC="), Fixed(areaC));
    Parse(res.lineStr, QStringLiteral("SumAreaQ="), Fixed(areaQ));
    res.lsDeleted = false;
    if (outline.size() > 1)
        outline[1].pageName = res.lineStr;
    out.Outline = outline;
    return out;
}
