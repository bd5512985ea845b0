#include "bars/EleEditing.h"

#include "bars/BaileyMembers.h"
#include "bars/EleMergeSplit.h"
#include "appf/Appf.h"
#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "analysis/FrameResults.h"
#include "influence/InfluenceLines.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "objects/GeoEquality.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }
bool IsElementLine(const TLine& l) { return l.LineGroupUseType >= 20 && l.LineGroupUseType <= 25; }
bool IsTruss(const TLine& l)
{
    const double c = std::round(Key(l, "!="));
    return c == 0 || c == 1;
}
void ClearBending(TLine& l)
{
    Set(l, "iy=", 0);
    Set(l, "iy1=", 0);
}

} // namespace

TEleObjectEdit SplitEleLinesEqually(const TOLinesSet& objectsAtStart, const TOLines& picked, int n)
{
    if (picked.size() < 2)
        throw TarvolaError(kSplitNoElementMessage);
    if (objectsAtStart.size() != 2)
        throw TarvolaError(kSplitManyObjectsMessage);
    const TOLines& model = objectsAtStart[1];
    TOLines rebuilt{model.value(0)};
    for (qsizetype i = 1; i < picked.size(); ++i) {
        TOLines pieces = GetEvenDividedOlinesOfLine(picked[i], std::max(n, 1));
        for (qsizetype k = 1; k < pieces.size(); ++k) {
            const TLine geometry = pieces[k];
            pieces[k] = picked[i];
            pieces[k].SetPoint(0, geometry.ExtractPoint(0));
            pieces[k].SetPoint(1, geometry.ExtractPoint(1));
            pieces[k].r = geometry.r;
        }
        SetSplitPieceReleases(pieces, picked[i]);
        rebuilt.append(pieces.mid(1));
    }
    for (qsizetype i = 1; i < model.size(); ++i)
        if (!IsLineInOlines(model[i], picked))
            rebuilt.append(model[i]);
    return {model[1], SortAndNumberEleOlinesII(rebuilt)};
}

TEleObjectEdit RemoveEleLines(const TOLines& model, const TOLines& selected)
{
    TOLines kept{model.value(0)};
    for (qsizetype i = 1; i < model.size(); ++i) {
        bool same = false;
        for (qsizetype k = 1; k < selected.size() && !same; ++k)
            same = IsGeometricSameLine(model[i], selected[k]);
        if (!same)
            kept.append(model[i]);
    }
    return {model.value(1), SortAndNumberEleOlines(kept, false)};
}

TOLines MergeEleModels(const TOLinesSet& models)
{
    if (models.size() < 3)
        throw TarvolaError(kFewModelsMessage);
    TOLines joined{TLine()};
    for (qsizetype i = 1; i < models.size(); ++i)
        joined.append(models[i].mid(1));
    TOLines o = SortAndNumberEleOlines(joined, false);
    if (o.size() > 1 && Key(o[1], "BLJ=") == 1)
        HingeBaileyLinks(o);
    for (qsizetype i = 1; i < o.size(); ++i)
        if (o[i].LineGroupUseType != 110 && o[i].LineGroupUseType != 59)
            o[i].LineGroupUseType = 20;
    return o;
}

TOLines SetEleReleaseCode(const TOLines& lines, int c)
{
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i) {
        if (!IsElementLine(out[i]))
            continue;
        Set(out[i], "!=", c);
        if (c == 0 || c == 1)
            ClearBending(out[i]);
    }
    return out;
}

TOLines ModifyEleParameters(const TOLines& lines, const TEleParameters& p)
{
    TOLines out = lines;
    for (qsizetype i = 1; i < out.size(); ++i) {
        TLine& l = out[i];
        if (!IsElementLine(l))
            continue;
        if (p.setModulus)
            Set(l, "em=", p.modulus);
        if (p.setUnitWeight)
            Set(l, "r=", p.unitWeight);
        if (p.setInertia) {
            Set(l, "iy=", p.inertia);
            Set(l, "iy1=", p.inertia);
        }
        if (p.setArea) {
            Set(l, "a=", p.area);
            Set(l, "a1=", p.area);
        }
        // A new modulus or unit weight leaves the section, and so the edge
        // stresses of every element, as it was.
        if (p.setArea || p.setInertia)
            for (const char* k : {"ys=", "yx=", "ys1=", "yx1="})
                Set(l, k, p.sectionHeight / 2);
        if (IsTruss(l))
            ClearBending(l);
    }
    return out;
}

TOLines SetStandardMaterial(const TOLines& lines, int item)
{
    static const double table[4][2] = {{78, 206000000}, {25, 35000000}, {7.5, 9000000}, {7.5, 3100000}};
    TOLines out = lines;
    if (item < 0 || item > 3)
        return out;
    for (qsizetype i = 1; i < out.size(); ++i)
        if (IsElementLine(out[i])) {
            Set(out[i], "r=", table[item][0]);
            Set(out[i], "em=", table[item][1]);
        }
    return out;
}

TOLines SuperposeModels(const TOLinesSet& models)
{
    if (models.size() < 3)
        throw TarvolaError(kFewModelsMessage);
    TOLines r = models[1];
    for (qsizetype i = 2; i < models.size(); ++i)
        r = SuperposeEleResults(r, models[i], 1, 1);
    return r;
}

namespace {

// The unit load stands on every tenth of each deck element: a load that
// stood only on the element ends would find nothing on a beam of one
// element a span, whose ends are all supports.
constexpr int kDeckLoadPieces = 10;

// The model with each deck element in its tenths (keys and end releases
// kept), renumbered; the pieces at the two ends of `element` carry "InflI="
// and "InflJ=".
TOLines DeckInTenths(const TOLines& model, int element)
{
    TOLines refined{model.value(0)};
    for (qsizetype i = 1; i < model.size(); ++i) {
        const TLine& e = model[i];
        if (Key(e, "qm=") != 1) {
            refined.append(e);
            continue;
        }
        TOLines pieces = GetEvenDividedOlinesOfLine(e, kDeckLoadPieces);
        for (qsizetype k = 1; k < pieces.size(); ++k) {
            const TLine geometry = pieces[k];
            pieces[k] = e;
            pieces[k].SetPoint(0, geometry.ExtractPoint(0));
            pieces[k].SetPoint(1, geometry.ExtractPoint(1));
            pieces[k].r = geometry.r;
        }
        SetSplitPieceReleases(pieces, e);
        if (e.LineGroupTag == element) {
            Set(pieces[1], "InflI=", 1);
            Set(pieces.last(), "InflJ=", 1);
        }
        refined.append(pieces.mid(1));
    }
    return SortAndNumberEleOlinesII(refined);
}

int MarkedElement(const TOLines& model, const char* mark)
{
    for (qsizetype i = 1; i < model.size(); ++i)
        if (Key(model[i], mark) == 1)
            return model[i].LineGroupTag;
    return 0;
}

TOLines InfluenceOf(const TOLines& model, int element, const TOLines& supports, TOLinesSet& page)
{
    Tappf s;
    s.eleOlines = model;
    s.SDBOlines = SetSameDisplacementDofNumbers(model, page);
    s.supOlines = supports;
    s.isInfluenceLineCalculation = true;
    return s.GetInflunceLineOfPlaneFrame(element, GetDeckLoadedJoints(model));
}

// Ordinate c (1..6) of segment line l at its start (f) or its end (g).
double Ordinate(const TLine& l, int c, bool end)
{
    return GetLineValue(l, QString::fromLatin1(end ? "g" : "f") + QString::number(c) + QLatin1Char('='));
}

struct TExtreme
{
    double value = 0, x = 0;
    void Take(double v, double at)
    {
        if (std::abs(v) > std::abs(value)) {
            value = v;
            x = at;
        }
    }
};

// The cubic through the ordinates at the tenths 0, 3, 7 and 10 of an element
// (coefficients of t⁰..t³ over t in [0, 1]).
std::array<double, 4> CubicThrough(const std::array<double, kDeckLoadPieces + 1>& v)
{
    const double t[4] = {0, 0.3, 0.7, 1}, y[4] = {v[0], v[3], v[7], v[10]};
    // Newton's divided differences, then the Newton form multiplied out.
    double d[4] = {y[0], y[1], y[2], y[3]};
    for (int k = 1; k < 4; ++k)
        for (int i = 3; i >= k; --i)
            d[i] = (d[i] - d[i - 1]) / (t[i] - t[i - k]);
    std::array<double, 4> p{d[3], 0, 0, 0};
    for (int k = 2, degree = 0; k >= 0; --k, ++degree) {
        // p := p·(t − t[k]) + d[k]
        std::array<double, 4> q{};
        for (int i = 0; i <= degree; ++i) {
            q[i + 1] += p[i];
            q[i] -= t[k] * p[i];
        }
        q[0] += d[k];
        p = q;
    }
    return p;
}

double CubicAt(const std::array<double, 4>& c, double t) { return ((c[3] * t + c[2]) * t + c[1]) * t + c[0]; }

// The extremes of the influence line between the load positions: over a
// straight prismatic deck element the line is one cubic of the load's place
// (the deflected shape of the released structure has no joint inside the
// element), so its ordinates at the element's eleven tenths fix it and its
// stationary points inside the element are extremes at no tenth. An element
// whose ordinates are no cubic (more than their rounding off it) is left at
// its tenths.
void TakeExtremesBetweenTenths(const TOLines& model, TOLines& out, std::array<TExtreme, 4>& extreme)
{
    for (qsizetype e = 1; e < model.size(); ++e) {
        const TLine& ele = model[e];
        if (Key(ele, "qm=") != 1 || std::abs(ele.r) >= 1e-7)
            continue;
        const double s = FrameGeo::StartPoint(ele).X, span = FrameGeo::EndPoint(ele).X - s;
        const double tol = 1e-6 * std::max(1.0, std::abs(span));
        if (std::abs(span) <= tol)
            continue;
        // The element's ten segments, one after the other.
        qsizetype first = 0;
        for (qsizetype k = 1; k + kDeckLoadPieces - 1 < out.size() && first == 0; ++k) {
            bool tenths = true;
            for (int i = 0; i < kDeckLoadPieces && tenths; ++i)
                tenths = std::abs(FrameGeo::StartPoint(out[k + i]).X - (s + span * i / kDeckLoadPieces)) <= tol &&
                         std::abs(FrameGeo::EndPoint(out[k + i]).X - (s + span * (i + 1) / kDeckLoadPieces)) <= tol;
            if (tenths)
                first = k;
        }
        if (first == 0)
            continue;
        for (int c = 1; c <= 6; ++c) {
            std::array<double, kDeckLoadPieces + 1> v{};
            v[0] = Ordinate(out[first], c, false);
            for (int i = 1; i <= kDeckLoadPieces; ++i)
                v[i] = Ordinate(out[first + i - 1], c, true);
            const std::array<double, 4> p = CubicThrough(v);
            double largest = 0, off = 0;
            for (int i = 0; i <= kDeckLoadPieces; ++i) {
                largest = std::max(largest, std::abs(v[i]));
                off = std::max(off, std::abs(CubicAt(p, double(i) / kDeckLoadPieces) - v[i]));
            }
            if (off > 0.01 + 1e-6 * largest)
                continue;
            // The slope of the line (per unit of deck abscissa) at both ends
            // of each tenth: with the end ordinates they give the loader the
            // cubic between the load positions.
            for (int i = 0; i < kDeckLoadPieces; ++i) {
                const auto slope = [&](double t) { return (p[1] + (2 * p[2] + 3 * p[3] * t) * t) / span; };
                SetLineValue(out[first + i], QStringLiteral("ds%1=").arg(c), slope(double(i) / kDeckLoadPieces));
                SetLineValue(out[first + i], QStringLiteral("de%1=").arg(c), slope(double(i + 1) / kDeckLoadPieces));
            }
            // p'(t) = p1 + 2 p2 t + 3 p3 t² = 0 inside (0, 1).
            const double a = 3 * p[3], b = 2 * p[2], cc = p[1];
            std::array<double, 2> roots{-1, -1};
            if (std::abs(a) > 1e-12 * std::max(std::abs(b), std::abs(cc))) {
                const double disc = b * b - 4 * a * cc;
                if (disc >= 0) {
                    const double q = -(b + std::copysign(std::sqrt(disc), b)) / 2;
                    roots = {q / a, q != 0 ? cc / q : -1};
                }
            } else if (b != 0)
                roots[0] = -cc / b;
            for (const double t : roots) {
                if (!(t > 0 && t < 1))
                    continue;
                const double value = RoundToDigits(CubicAt(p, t), 3);
                extreme[(c - 1) % 3 + 1].Take(value, s + span * t);
                // The peak inside its tenth: "tp<c>=" its fraction along that
                // segment, "vp<c>=" its ordinate (the larger of two in one).
                const int i = std::min(kDeckLoadPieces - 1, int(std::floor(t * kDeckLoadPieces)));
                const double u = t * kDeckLoadPieces - i;
                if (u < 1e-6 || u > 1 - 1e-6)
                    continue;
                TLine& seg = out[first + i];
                const QString tp = QStringLiteral("tp%1=").arg(c), vp = QStringLiteral("vp%1=").arg(c);
                const double had = GetLineValue(seg, tp);
                if (had > 0 && had < 1 && std::abs(GetLineValue(seg, vp)) >= std::abs(value))
                    continue;
                SetLineValue(seg, tp, u);
                SetLineValue(seg, vp, value);
            }
        }
    }
}

} // namespace

TOLines ElementInfluenceLine(const TOLines& model, int element, const TOLines& supports, TOLinesSet& page)
{
    if (GetDeckLoadedJoints(model).size() < 2)
        throw TarvolaError(kInflNoDeckMessage);
    const TOLines refined = DeckInTenths(model, element);
    int first = MarkedElement(refined, "InflI="), last = MarkedElement(refined, "InflJ=");
    if (first == 0) {
        // An element off the deck is kept whole.
        for (qsizetype i = 1; i < model.size(); ++i)
            if (model[i].LineGroupTag == element)
                for (qsizetype k = 1; k < refined.size(); ++k)
                    if (IsGeometricSameLine(refined[k], model[i]))
                        first = last = refined[k].LineGroupTag;
    }
    // The i-end values from the element's first tenth, the j-end ones from
    // its last; the object speaks of the element as numbered in the model.
    TOLines out = InfluenceOf(refined, first, supports, page);
    const TOLines atJ = last == first ? out : InfluenceOf(refined, last, supports, page);
    std::array<TExtreme, 4> extreme{};
    for (qsizetype k = 1; k < out.size(); ++k) {
        TLine& l = out[k];
        for (const char* prefix : {"f", "g", "d", "h"})
            for (int c = 4; c <= 6; ++c) {
                const QString name = QString::fromLatin1(prefix) + QString::number(c) + QLatin1Char('=');
                SetLineValue(l, name, GetLineValue(atJ.value(k), name));
            }
        Set(l, "ie=", element);
        for (int kind = 1; kind <= 3; ++kind)
            for (const char* prefix : {"f", "g"})
                for (int c : {kind, kind + 3}) {
                    const bool end = prefix[0] == 'g';
                    extreme[kind].Take(Ordinate(l, c, end), end ? FrameGeo::EndPoint(l).X : FrameGeo::StartPoint(l).X);
                }
    }
    TakeExtremesBetweenTenths(model, out, extreme);
    // Each extreme with the deck abscissa of the load that makes it.
    for (qsizetype k = 1; k < out.size(); ++k) {
        Set(out[k], "maxN=", extreme[1].value);
        Set(out[k], "maxQ=", extreme[2].value);
        Set(out[k], "maxM=", extreme[3].value);
        Set(out[k], "maxNx=", extreme[1].x);
        Set(out[k], "maxQx=", extreme[2].x);
        Set(out[k], "maxMx=", extreme[3].x);
    }
    return out;
}
