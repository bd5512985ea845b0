#include "segments/PsbLine.h"

#include "drawings/ModelMarks.h"
#include "prestress/PrestressTendon.h"

#include "roaddesign/PlaneCurve.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineOffset.h"
#include "lines/PolylineEdit.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <cmath>
#include <utility>

namespace {

using P = TUserDefPoint;

void SetColor(TOLines& o, TColor c)
{
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineColor = c;
}

TLine VerticalThrough(const P& p) { return GetLineFromTwoPoint(p, P(p.X, p.Y + 1)); }

} // namespace

TOLines CreatePsbElementCurve(const TUserDefPoint& basePt, const QList<TPsbElement>& rows, int symmetry)
{
    TOLines o{TLine()};
    TLine ref = GetLineFromTwoPoint(P(basePt.X - 10, basePt.Y), basePt);
    P b = basePt;
    for (const TPsbElement& e : rows) {
        if (e.R == 0) {
            TLine l = GetLineFromTwoPoint(b, P(b.X + e.W, b.Y + e.H));
            o.append(l);
            ref = l;
            b = GetLineEndPoint(l);
            continue;
        }
        b = GetLineEndPoint(ref);
        // The centre square to the reference line at its end: to its right for
        // a positive radius (the left of the line offset by -r).
        const P centre = GetLineEndPoint(GetParallelLine(ref, -e.R));
        TLine arc = GetLineFromTwoPoint(b, P(b.X + e.W, b.Y + e.H));
        arc.po = centre;
        arc.r = -e.R;
        o.append(arc);
        b = GetLineEndPoint(arc);
    }
    if (o.size() < 2)
        return o;
    for (qsizetype k = 1; k < o.size(); ++k)
        o[k].LineGroupUseType = kPsbGeometryKind;
    if (symmetry == 1) {
        const TOLines m = GetReversedOlines(GetMirrorOlines(o, VerticalThrough(GetLineStartPoint(o[1]))));
        o.append(m.mid(1));
    } else if (symmetry == 2) {
        const TOLines m = GetMirrorOlines(o, VerticalThrough(GetLineEndPoint(o.last())));
        o.append(m.mid(1));
        SetLineValue(o[1], QStringLiteral("TYP="), 0);
    }
    SetColor(o, kPsbCurveColor);
    SetLineValue(o[1], QStringLiteral("Count="), double(rows.size()));
    return o;
}

TOLines PsbElementCurveAsChain(const TOLines& curve, int symmetry)
{
    const qsizetype n = (curve.size() - 1) / 2;
    if ((symmetry != 1 && symmetry != 2) || n < 1 || curve.size() != 2 * n + 1)
        return curve;
    // The tendon calculations measure a tendon from the start of its first
    // line to the end of its last, line after line.
    const TOLines first = curve.mid(0, n + 1);
    TOLines second{TLine()};
    second.append(curve.mid(n + 1));
    TOLines out{curve[0]};
    if (symmetry == 1) {
        out.append(second.mid(1));
        out.append(first.mid(1));
        std::swap(out[1].lineStr, out[n + 1].lineStr);
    } else {
        out.append(first.mid(1));
        out.append(GetReversedOlines(second).mid(1));
    }
    return out;
}

TOLinesSet ParsePsbCurvesFromText(const QStringList& text)
{
    QStringList lines;
    for (const QString& l : text)
        if (!l.trimmed().isEmpty())
            lines.append(l.trimmed());
    TOLinesSet curves{TOLines()};
    qsizetype i = 0;
    while (i < lines.size()) {
        if (!lines[i].contains(QStringLiteral("钢束竖弯信息"))) {
            ++i;
            continue;
        }
        if (i + 2 >= lines.size() || !lines[i + 1].contains(QStringLiteral("X(m)")) ||
            !lines[i + 2].contains(QStringLiteral("[1]"))) {
            i += 3; // the title and the two lines that did not qualify
            continue;
        }
        QList<P> pts;
        QList<double> radii;
        qsizetype j = i + 3;
        for (; j < lines.size() && !lines[j].contains(QStringLiteral("信息")); ++j) {
            const QStringList f = lines[j].mid(1).split(QLatin1Char(','));
            pts.append(P(StrToFloat(f.value(0)), StrToFloat(f.value(1))));
            radii.append(f.size() > 2 ? StrToFloat(f.value(2)) : 0);
        }
        // The line that ended the block may be the title of the next one:
        // tables of several tendons follow each other directly.
        i = j;
        if (pts.size() < 2)
            continue;
        TOLines curve{TLine()};
        P start = pts[0];
        for (qsizetype k = 1; k + 1 < pts.size(); ++k) {
            if (std::abs(radii[k]) < 0.001) {
                curve.append(GetLineFromTwoPoint(start, pts[k]));
                start = pts[k];
                continue;
            }
            TLine arc = CreateCircularCurveByRadius(GetLineFromTwoPoint(start, pts[k]),
                                                    GetLineFromTwoPoint(pts[k], pts[k + 1]), std::abs(radii[k]));
            arc.lineStr.clear();
            arc.pageName.clear();
            arc.LineColor = kPsbTendonColor;
            curve.append(GetLineFromTwoPoint(start, GetLineStartPoint(arc)));
            curve.append(arc);
            start = GetLineEndPoint(arc);
        }
        curve.append(GetLineFromTwoPoint(start, pts.last()));
        InitializeOlinesProperty(curve);
        curves.append(curve);
    }
    return curves;
}

TOLines CreatePsbWebCurve(const TUserDefPoint& s0, const double v[6], bool half)
{
    TOLines o;
    CreateWebPsbCurveOlines(s0, o, v[0], v[1], v[2], v[3], v[4], v[5]);
    if (half && o.size() > 4) {
        o = TOLines{TLine()} + o.mid(o.size() - 3);
        for (int i = 0; i < 6; ++i)
            SetLineValue(o[1], QStringLiteral("d%1=").arg(i + 1), v[i]);
    }
    return o;
}

void MakePsbTendon(TOLines& o)
{
    SetPsbDataOfOlines(o, TPsbData());
    SetColor(o, kPsbTendonColor);
}
