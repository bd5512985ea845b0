#include "analysis/FrameAnalysis.h"

#include "records/DigitRounder.h"

#include "appf/Appf.h"
#include "model/FrameModel.h"
#include "records/GEOUnit.h"
#include "kernel/LineBasics.h"
#include "records/NumberText.h"
#include "records/NumberTextAppend.h"
#include "records/PropertyNumberScan.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

using namespace FrameGeo;

namespace {

int KindOf(const TOLines& o) { return o.size() > 1 ? o[1].LineGroupUseType : 0; }

void AppendLines(TOLines& to, const TOLines& from)
{
    if (to.isEmpty())
        to.append(TLine());
    for (qsizetype i = 1; i < from.size(); ++i)
        to.append(from[i]);
}

const char* const kResultKeys[] = {"f1=", "f2=", "f3=", "f4=", "f5=", "f6=", "d1=", "d2=", "d3=", "d4=", "d5=", "d6="};

// The result keys as texts, made once (f1= .. f6= first).
const QList<QString>& ResultKeyTexts()
{
    static const QList<QString> texts = [] {
        QList<QString> t;
        for (const char* key : kResultKeys)
            t.append(QString::fromLatin1(key));
        return t;
    }();
    return texts;
}

// Arrow line of a reaction, red, kind 60.
TLine ReactionArrow(const TUserDefPoint& from, const TUserDefPoint& to, double p)
{
    TLine l = MakeLine(from, to);
    l.LineGroupUseType = kJointLoadKind;
    l.LineColor = 255;
    SetLineValue(l, QStringLiteral("p="), p);
    SetLineValue(l, QStringLiteral("arrowSize="), 0.1);
    SetLineValue(l, QStringLiteral("isUnknownP="), 0);
    return l;
}

TOLines ReactionOlines(const TOLinesSet& solved, double x, bool verticalOnly)
{
    TOLines ele;
    TOLines supports{TLine()};
    for (qsizetype i = 1; i < solved.size(); ++i) {
        if (KindOf(solved[i]) == kEleObjectKind && ele.isEmpty())
            ele = solved[i];
        if (KindOf(solved[i]) == kSupportKind)
            AppendLines(supports, solved[i]);
    }
    TOLines result;
    const int digits = verticalOnly ? 3 : 1;
    for (qsizetype n = 1; n < supports.size(); ++n) {
        const TLine& s = supports[n];
        const TUserDefPoint P = GetSupportJointPoint(s);
        double H = 0, V = 0, M = 0;
        const double p = GetLineValue(s, QStringLiteral("jdP=")), a = GetLineValue(s, QStringLiteral("ang="));
        const double radius = GetLineValue(s, QStringLiteral("pR="));
        double m = GetLineValue(s, QStringLiteral("jdP1="));
        if (radius < 0)
            m = -m;
        double px = RoundToDigits(p * std::cos(a), 2), py = RoundToDigits(p * std::sin(a), 2);
        if (radius != 0)
            px = py = 0;
        else
            m = 0;
        V -= py;
        H -= px;
        M -= m;
        const TOLines through = LinesAtPoint(P, ele);
        for (qsizetype k = 1; k < through.size(); ++k) {
            const TLine& l = through[k];
            int o;
            if (IsSamePoint(P, StartPoint(l)))
                o = 1;
            else if (IsSamePoint(P, EndPoint(l)))
                o = 4;
            else
                continue;
            const double N = GetLineValue(l, QStringLiteral("f%1=").arg(o));
            const double Q = GetLineValue(l, QStringLiteral("f%1=").arg(o + 1));
            const double Me = GetLineValue(l, QStringLiteral("f%1=").arg(o + 2));
            const double t = Angle(l);
            V += std::sin(t) * N + std::cos(t) * Q;
            H += std::cos(t) * N - std::sin(t) * Q;
            M += Me;
        }
        H = RoundToDigits(H, digits);
        V = RoundToDigits(V, digits);
        M = RoundToDigits(M, digits);
        const TUserDefPoint below{P.X, P.Y - x}, left{P.X - x, P.Y};
        if (result.isEmpty())
            result.append(TLine());
        if (!verticalOnly && std::abs(H) > 0.1)
            result.append(H > 0 ? ReactionArrow(left, P, std::abs(H)) : ReactionArrow(P, left, std::abs(H)));
        if (std::abs(V) > 0.1)
            result.append(V > 0 ? ReactionArrow(below, P, std::abs(V)) : ReactionArrow(P, below, std::abs(V)));
        if (!verticalOnly && std::abs(M) > 0.1) {
            const TUserDefPoint mid{(left.X + P.X) / 2, (left.Y + P.Y) / 2};
            TLine arc = TLineHelper::GetArcFromThreePoint(P, RotatePoint(mid, P, -std::numbers::pi / 4),
                                                          RotatePoint(left, P, -0.15 * std::numbers::pi));
            TLine arrow = ReactionArrow(StartPoint(arc), EndPoint(arc), M);
            arrow.po = arc.po;
            arrow.r = arc.r;
            result.append(arrow);
        }
    }
    return result.size() > 1 ? result : TOLines();
}

} // namespace

void ExtractModelOlinesByUseType(const TOLinesSet& model, TOLines& eleOlines, TOLinesSet& loadSet,
                                 TOLinesSet& supportSet)
{
    eleOlines.clear();
    loadSet.clear();
    supportSet.clear();
    for (qsizetype i = 1; i < model.size(); ++i) {
        const int kind = KindOf(model[i]);
        if (kind == kEleObjectKind)
            eleOlines = model[i];
        else if (kind == kJointLoadKind || kind == kEleLoadKind || kind == kDistributedLoadKind) {
            if (loadSet.isEmpty())
                loadSet.append(TOLines());
            loadSet.append(model[i]);
        } else if (kind == kSupportKind) {
            if (supportSet.isEmpty())
                supportSet.append(TOLines());
            supportSet.append(model[i]);
        }
    }
}

TOLinesSet GetSupportOlinesSetOnEleOlines(const TOLines& eleOlines, const TOLinesSet& pageLines)
{
    TOLinesSet result;
    const TOLinesSet* page = &pageLines;
    if (eleOlines.size() < 2)
        return result;
    double l = 1e300, b = 1e300, r = -1e300, t = -1e300;
    for (qsizetype k = 1; k < eleOlines.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(eleOlines[k]), EndPoint(eleOlines[k])}) {
            l = std::min(l, p.X);
            r = std::max(r, p.X);
            b = std::min(b, p.Y);
            t = std::max(t, p.Y);
        }
    for (qsizetype i = 1; i < page->size(); ++i) {
        const TOLines& o = (*page)[i];
        if (KindOf(o) != kSupportKind)
            continue;
        const TUserDefPoint p = GetSupportJointPoint(o[1]);
        if (p.X < l - kJointTolerance || p.X > r + kJointTolerance || p.Y < b - kJointTolerance ||
            p.Y > t + kJointTolerance)
            continue;
        if (LinesAtPoint(p, eleOlines).isEmpty())
            continue;
        if (result.isEmpty())
            result.append(TOLines());
        result.append(o);
    }
    return result;
}

TOLines AccumulateEleResultOlines(const TOLines& a, const TOLines& b)
{
    // Writing one result key leaves the others as they read (see
    // PutNumericEntry), so all sums are taken first and written together.
    const QList<QString>& keys = ResultKeyTexts();
    constexpr int n = int(std::size(kResultKeys));
    TOLines r = a;
    for (qsizetype k = 1; k < r.size() && k < b.size(); ++k) {
        double sums[n];
        for (int i = 0; i < n; ++i)
            sums[i] = GetLineValue(r[k], keys[i]) + GetLineValue(b[k], keys[i]);
        SetLineValues(r[k], keys.constData(), sums, n);
    }
    return r;
}

namespace {

const QString kStressKeys[] = {QStringLiteral("ciX="), QStringLiteral("ciS="), QStringLiteral("cjX="),
                               QStringLiteral("cjS=")};

// The section values of the end stresses, of an element's numeric text t.
struct TEndSection
{
    double a = 0, a1 = 0, iy = 0, iy1 = 0, ys = 0, ys1 = 0, yx = 0, yx1 = 0;
};

TEndSection EndSectionOf(const QString& t)
{
    auto v = [&](const char* key) { return NumericTextValue(t, QLatin1StringView(key)); };
    auto orI = [&](const char* key, double iv) {
        const double j = v(key);
        return j == 0 ? iv : j;
    };
    TEndSection s;
    s.a = v("a=");
    s.a1 = orI("a1=", s.a);
    s.iy = v("iy=");
    s.iy1 = orI("iy1=", s.iy);
    s.ys = v("ys=");
    s.ys1 = orI("ys1=", s.ys);
    s.yx = v("yx=");
    s.yx1 = orI("yx1=", s.yx);
    return s;
}

// The stresses "ciX=", "ciS=", "cjX=", "cjS=" (MPa, to the tenths) of an
// element of section s with end forces f1, f3, f4, f6.
std::array<double, 4> EndStresses(const TEndSection& s, double f1, double f3, double f4, double f6, int tag)
{
    const double a = s.a, a1 = s.a1, iy = s.iy, iy1 = s.iy1, ys = s.ys, ys1 = s.ys1, yx = s.yx, yx1 = s.yx1;
    const bool bending = f3 != 0 || f6 != 0;
    if (a == 0 || a1 == 0 || (bending && (iy == 0 || iy1 == 0)))
        throw TarvolaError(QStringLiteral("单元%1的截面面积或惯性矩为0，无法计算截面应力！").arg(tag));
    // Tension positive at both ends: the i-end forces act on the bar, so
    // its axial stress is -Ni/A and its bending moment -Mi.
    double ciX = -f1 / a, ciS = -f1 / a, cjX = f4 / a1, cjS = f4 / a1;
    if (bending) {
        ciX -= f3 * yx / iy;
        ciS += f3 * ys / iy;
        cjX += f6 * yx1 / iy1;
        cjS -= f6 * ys1 / iy1;
    }
    return {RoundToDigits(ciX / 1000, 1), RoundToDigits(ciS / 1000, 1), RoundToDigits(cjX / 1000, 1),
            RoundToDigits(cjS / 1000, 1)};
}

} // namespace

TOLines CalculateEleEndStressOlines(const TOLines& eleOlines)
{
    TOLines r = eleOlines;
    for (qsizetype k = 1; k < r.size(); ++k) {
        TLine& l = r[k];
        // Every key is read before the first is written.
        const QString t = NumericText(l);
        auto v = [&](const char* key) { return NumericTextValue(t, QLatin1StringView(key)); };
        const std::array<double, 4> stresses =
            EndStresses(EndSectionOf(t), v("f1="), v("f3="), v("f4="), v("f6="), l.LineGroupTag);
        SetLineValues(l, kStressKeys, stresses.data(), 4);
    }
    return r;
}

void MarkJointLoadsOnSupports(TOLines& supports, const TOLines& jointLines)
{
    struct Mark
    {
        int forces = 0, moments = 0;
        double px = 0, py = 0, p = 0, ang = 0, m = 0, r = 0;
    };
    QList<Mark> marks(supports.size());
    for (qsizetype i = 1; i < jointLines.size(); ++i) {
        const TLine& l = jointLines[i];
        const double p = GetLineValue(l, QStringLiteral("p="));
        const bool curved = IsCurvedLine(l);
        for (qsizetype n = 1; n < supports.size(); ++n) {
            const TUserDefPoint P = GetSupportJointPoint(supports[n]);
            if (!IsSamePoint(P, StartPoint(l)) && !IsSamePoint(P, EndPoint(l)))
                continue;
            Mark& k = marks[n];
            if (curved) {
                // An arc is a moment whichever end touches the joint.
                ++k.moments;
                k.m += l.r < 0 ? -p : p;
                k.r = l.r;
            } else {
                ++k.forces;
                k.p = p;
                k.ang = Angle(l);
                k.px += p * std::cos(k.ang);
                k.py += p * std::sin(k.ang);
            }
        }
    }
    for (qsizetype n = 1; n < supports.size(); ++n) {
        TLine& s = supports[n];
        const Mark& k = marks[n];
        double p = k.p, ang = k.ang;
        if (k.forces > 1) {
            // Several forces at one joint: their resultant.
            p = std::hypot(k.px, k.py);
            ang = p == 0 ? 0 : std::atan2(k.py, k.px);
            if (ang < 0)
                ang += 2 * std::numbers::pi;
        }
        SetLineValue(s, QStringLiteral("jdP="), p);
        SetLineValue(s, QStringLiteral("ang="), ang);
        // The sign of the (summed) moment goes into the radius, as drawn.
        const double r = k.moments == 0 ? 0 : (k.m < 0 ? -std::abs(k.r) : std::abs(k.r));
        SetLineValue(s, QStringLiteral("pR="), r);
        SetLineValue(s, QStringLiteral("jdP1="), std::abs(k.m));
    }
}

namespace {

// The parts of a drawn model the solver reads.
struct TModelParts
{
    TOLines ele;
    TOLines supports{TLine()};
    TOLines jointLines{TLine()};
    TOLinesSet loads{TOLines()};
};

void SplitLoads(const TOLinesSet& model, TModelParts& parts, bool withElements)
{
    TOLinesSet joint{TOLines()}, element{TOLines()}, distributed{TOLines()}, supportSet{TOLines()};
    for (qsizetype i = 1; i < model.size(); ++i) {
        const TOLines& o = model[i];
        switch (KindOf(o)) {
        case kEleObjectKind:
            if (withElements)
                parts.ele = o;
            break;
        case kJointLoadKind: joint.append(o); break;
        case kEleLoadKind: element.append(o); break;
        case kDistributedLoadKind: distributed.append(o); break;
        case kSupportKind:
            if (withElements)
                supportSet.append(o);
            break;
        default: break;
        }
    }
    if (withElements) {
        if (parts.ele.size() < 2)
            throw TarvolaError(QStringLiteral("计算模型中没有单元，无法计算！"));
        for (qsizetype i = 1; i < supportSet.size(); ++i)
            AppendLines(parts.supports, supportSet[i]);
    }
    parts.jointLines = TOLines{TLine()};
    for (qsizetype i = 1; i < joint.size(); ++i)
        AppendLines(parts.jointLines, joint[i]);
    // The solver reads each load object on its own (line 1 of a force object).
    parts.loads = joint;
    parts.loads.append(element.mid(1));
    parts.loads.append(distributed.mid(1));
}

// The solved model: supports, elements with their results and stresses,
// then the loads.
// `written`: the elements' marks and stresses are in their texts already.
TOLinesSet SolvedModel(TOLines ele, TOLines supports, const TModelParts& parts, bool written = false)
{
    MarkJointLoadsOnSupports(supports, parts.jointLines);
    if (!written)
        for (qsizetype k = 1; k < ele.size(); ++k) {
            SetLineValue(ele[k], QStringLiteral("fdIndex="), 3);
            SetLineValue(ele[k], QStringLiteral("elementMark="), 5);
        }
    TOLinesSet result{TOLines()};
    result.reserve(supports.size() + parts.loads.size());
    for (qsizetype n = 1; n < supports.size(); ++n)
        result.append(TOLines{TLine(), supports[n]});
    result.append(written ? std::move(ele) : CalculateEleEndStressOlines(ele));
    result.append(parts.loads.mid(1));
    return result;
}

// The stages' end forces are added at full precision and the sum is
// rounded once to the hundredths the keys hold: rounded stage by stage, a
// small stage (the self weight of a light rib) would be dropped altogether.
void RoundEndForces(TOLines& ele)
{
    const TDigitRounder hundredths(2);
    for (qsizetype k = 1; k < ele.size(); ++k)
        for (qsizetype i = 0; i < 6; ++i) {
            const QString& kk = ResultKeyTexts()[i];
            SetLineValue(ele[k], kk, hundredths(GetLineValue(ele[k], kk)));
        }
}

// Solver of the model with its self weight solved; `ele` returns the
// elements with the self-weight results (zeros without self weight), end
// forces unrounded.
std::unique_ptr<Tappf> SolverWithSelfWeight(TModelParts& parts, TOLines& ele)
{
    ele = parts.ele;
    constexpr int n = int(std::size(kResultKeys));
    const double zeros[n] = {};
    for (qsizetype k = 1; k < ele.size(); ++k)
        SetLineValues(ele[k], ResultKeyTexts().constData(), zeros, n);
    auto solver = std::make_unique<Tappf>();
    solver->roundEndForces = false;
    const double sw = GetLineValue(ele[1], QStringLiteral("SW="));
    solver->eleOlines = ele;
    solver->supOlines = parts.supports;
    solver->uSelfW = sw == -1 ? 0 : 1;
    solver->InitiallizeAppfData();
    if (solver->uSelfW == 1) {
        solver->BridgeConstructionStageCalculationBySelfWeight(1);
        // AccumulateEleResultOlines(ele, solver->eleOlines) on the zeros
        // just written, which read back as +0.
        const TOLines& stage = solver->eleOlines;
        for (qsizetype k = 1; k < ele.size() && k < stage.size(); ++k) {
            const QString t = NumericText(stage[k]);
            double sums[n];
            for (int i = 0; i < n; ++i)
                sums[i] = 0.0 + NumericTextValue(t, QLatin1StringView(kResultKeys[i]));
            SetLineValues(ele[k], ResultKeyTexts().constData(), sums, n);
        }
    }
    solver->uLoad = 1;
    return solver;
}

// The value a result key reads after SetLineValue has written v into it: the
// text keeps v rounded for storage, to fifteen digits, read as GetLineValue
// reads the number after a key.
double StoredValue(double v)
{
    const QString s = FloatToStr(RoundForStorage(v));
    const qsizetype n = ReadNumberLength(s, 0);
    double r = 0;
    return n > 0 && TryViewToFloat(QStringView(s).left(n), r) ? r : 0;
}

// The load stage's end forces added to the elements' and the sums rounded:
// the text AccumulateEleResultOlines, the line's "uL=" and RoundEndForces
// leave in turn, with the keys written once. A key written moves to the
// front of the text, so the displacements go first, the end forces last,
// and "uL=" between them on the first line, as the three leave them; each
// sum is rounded as it reads back from the text. The elements' result keys
// stand at the front of their texts, as the self-weight stage leaves them.
void AddLoadStageRounded(TOLines& ele, const TOLines& stage, double uLoad)
{
    const QList<QString>& keys = ResultKeyTexts();
    constexpr int n = int(std::size(kResultKeys));
    const TDigitRounder hundredths(2);
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const QString was = NumericText(ele[k]), added = NumericText(stage[k]);
        double sums[n];
        for (int i = 0; i < n; ++i) {
            const QLatin1StringView key(kResultKeys[i]);
            sums[i] = NumericTextValue(was, key) + NumericTextValue(added, key);
        }
        SetLineValues(ele[k], keys.constData() + 6, sums + 6, 6);
        if (k == 1)
            SetLineValue(ele[1], QStringLiteral("uL="), uLoad);
        for (int i = 0; i < 6; ++i)
            sums[i] = hundredths(StoredValue(sums[i]));
        SetLineValues(ele[k], keys.constData(), sums, 6);
    }
}

// The keys the solve writes into an element line.
constexpr std::array<QLatin1StringView, 19> kWrittenKeys{
    QLatin1StringView("f1="),  QLatin1StringView("f2="),      QLatin1StringView("f3="),
    QLatin1StringView("f4="),  QLatin1StringView("f5="),      QLatin1StringView("f6="),
    QLatin1StringView("d1="),  QLatin1StringView("d2="),      QLatin1StringView("d3="),
    QLatin1StringView("d4="),  QLatin1StringView("d5="),      QLatin1StringView("d6="),
    QLatin1StringView("uL="),  QLatin1StringView("fdIndex="), QLatin1StringView("elementMark="),
    QLatin1StringView("ciX="), QLatin1StringView("ciS="),     QLatin1StringView("cjX="),
    QLatin1StringView("cjS=")};

// Whether t holds one of the written keys: one of them ends at one of its '='.
bool HoldsWrittenKey(QStringView t)
{
    for (qsizetype e = 1; e < t.size(); ++e) {
        if (t[e] != u'=')
            continue;
        // Only a '=' after a character some key ends in can end a key.
        static const std::array<bool, 128> lastChars = [] {
            std::array<bool, 128> a{};
            for (const QLatin1StringView k : kWrittenKeys)
                a[size_t(uchar(k[k.size() - 2].toLatin1()))] = true;
            return a;
        }();
        const char16_t c = t[e - 1].unicode();
        if (c >= 128 || !lastChars[c])
            continue;
        for (const QLatin1StringView k : kWrittenKeys) {
            const qsizetype n = k.size();
            if (n > 0 && e + 1 >= n && t[e - 1] == QLatin1Char(k[n - 2]) && t.mid(e + 1 - n, n) == k)
                return true;
        }
    }
    return false;
}

// A character that could continue a number written before it (the writer
// puts a blank between them).
bool ContinuesNumber(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('E') ||
           c == QLatin1Char('-');
}

void AddEntry(QString& t, QLatin1StringView key, double v)
{
    t += key;
    AppendFloatToStr(t, RoundForStorage(v));
}

// CalculateFrameModel's elements, results, marks and stresses written, for
// a model with its self weight and loads whose element lines are drawn
// elements' (not text lines, lineStr within the numeric text), each of a
// numeric text t that is not empty and holds none of the keys the solve
// writes. The two stages are solved as numbers, every value taken as its
// key would read it back, and each line's text is made once as the writes
// key by key leave it: a write appends a key the text does not hold and
// puts one it holds in front, so the results, written twice and more, stand
// in front in the order of their last writes and the keys written once
// follow t. A blank stands after the front where t starts with what could
// continue a number, and after t where it ends in a letter or '_' (the
// first result key taken out from behind it, with the next key after it).
// The text:
//   "f6=".."f1=" "d6=".."d1=" [ ] t [ ] ["uL=" on the first line] "fdIndex=" "elementMark=" "ciX=".."cjS="
// False for any other model, before it is solved (or, after, where a value
// is not finite: the model is then solved again key by key).
bool SolvedInOnePass(const TModelParts& parts, TOLines& ele)
{
    const qsizetype count = parts.ele.size();
    if (count < 2 || parts.loads.size() < 2)
        return false;
    QList<QString> texts(count);
    for (qsizetype k = 1; k < count; ++k) {
        const TLine& l = parts.ele[k];
        if (PageNameIsOwnText(l) || l.lineStr.size() > kNumericTextLimit || HoldsDelimitedText(l))
            return false;
        texts[k] = WholeLineText(l);
        // The elements of one member mostly share their text: it is looked
        // through once.
        if (k > 1 && texts[k] == texts[k - 1])
            continue;
        if (texts[k].isEmpty() || HoldsWrittenKey(texts[k]))
            return false;
    }
    if (NumericTextValue(texts[1], QLatin1StringView("SW=")) == -1)
        return false;
    // The solver's lines take the twelve result keys as 0, appended.
    QString zeros;
    for (int i = 0; i < 12; ++i)
        AddEntry(zeros, kWrittenKeys[size_t(i)], 0);
    TOLines zeroed = parts.ele;
    for (qsizetype k = 1; k < count; ++k) {
        const QString u = texts[k] + zeros;
        zeroed[k].lineStr = u.left(kNumericTextLimit);
        zeroed[k].pageName = u.mid(kNumericTextLimit);
    }
    Tappf solver;
    solver.roundEndForces = false;
    solver.writeResultKeys = false;
    solver.eleOlines = std::move(zeroed);
    solver.supOlines = parts.supports;
    solver.uSelfW = 1;
    solver.InitiallizeAppfData();
    solver.BridgeConstructionStageCalculationBySelfWeight(1);
    const TFloatRows selfF = solver.allFef, selfD = solver.fmDis;
    solver.uLoad = 1;
    solver.intialAppfEleOlines();
    solver.LoadOlinesSet = parts.loads;
    // The solver writes no keys into its lines: the load stage's frame is
    // the self weight's, whose factorisation serves it where no freedom's
    // holding depends on the load.
    if (solver.FactorHoldsForAnyLoad())
        solver.BridgeConstructionStageCalculationByLoadAgain();
    else
        solver.BridgeConstructionStageCalculationByLoad(1);
    const TFloatRows& loadF = solver.allFef;
    const TFloatRows& loadD = solver.fmDis;
    if (int(loadF.size()) != count || int(selfF.size()) != count)
        return false;

    const TStoredValue stored;
    const TDigitRounder hundredths(2);
    ele = parts.ele;
    // What the texts give, read once for each run of equal texts.
    int code = 0;
    TEndSection section;
    for (qsizetype k = 1; k < count; ++k) {
        const QString& t = texts[k];
        if (k == 1 || t != texts[k - 1]) {
            code = int(std::trunc(NumericTextValue(t, QLatin1StringView("!="))));
            section = EndSectionOf(t);
        }
        // The stages' end forces and displacements as the solver writes
        // them (a bar pinned at both ends keeps its axial forces only).
        const bool truss = code == 0 || code == 1;
        double sumF[6], f[6], d[6];
        for (int i = 0; i < 6; ++i) {
            const bool zero = truss && i != 0 && i != 3;
            // The self weight's value as read back, written and read back
            // again, and the load stage's as read back; their sum.
            const double wasF = stored(0.0 + stored(zero ? 0.0 : selfF[size_t(k)][size_t(i + 1)]));
            const double wasD = stored(0.0 + stored(selfD[size_t(k)][size_t(i + 1)]));
            sumF[i] = stored(wasF + stored(zero ? 0.0 : loadF[size_t(k)][size_t(i + 1)]));
            d[i] = wasD + stored(loadD[size_t(k)][size_t(i + 1)]);
        }
        hundredths.RoundMany(sumF, f, 6);
        for (int i = 0; i < 6; ++i)
            if (!std::isfinite(f[i]) || !std::isfinite(d[i]))
                return false;
        const std::array<double, 4> stresses =
            EndStresses(section, stored(f[0]), stored(f[2]), stored(f[3]), stored(f[5]), ele[k].LineGroupTag);
        QString u;
        u.reserve(t.size() + 12 * 16 + 96);
        for (int i = 5; i >= 0; --i)
            AddEntry(u, kWrittenKeys[size_t(i)], f[i]);
        for (int i = 5; i >= 0; --i)
            AddEntry(u, kWrittenKeys[size_t(6 + i)], d[i]);
        if (ContinuesNumber(t.front()))
            u += QLatin1Char(' ');
        u += t;
        if (t.back().isLetter() || t.back() == QLatin1Char('_'))
            u += QLatin1Char(' ');
        if (k == 1)
            AddEntry(u, kWrittenKeys[12], solver.uLoad);
        AddEntry(u, kWrittenKeys[13], 3);
        AddEntry(u, kWrittenKeys[14], 5);
        for (int i = 0; i < 4; ++i)
            AddEntry(u, kWrittenKeys[size_t(15 + i)], stresses[size_t(i)]);
        ele[k].lineStr = u.left(kNumericTextLimit);
        ele[k].pageName = u.mid(kNumericTextLimit);
    }
    return true;
}

} // namespace

TOLinesSet CalculateFrameModel(const TOLinesSet& model)
{
    TModelParts parts;
    SplitLoads(model, parts, true);
    if (TOLines ele; SolvedInOnePass(parts, ele))
        return SolvedModel(std::move(ele), parts.supports, parts, true);
    TOLines ele;
    bool rounded = false;
    {
        auto solver = SolverWithSelfWeight(parts, ele);
        if (parts.loads.size() > 1) {
            solver->intialAppfEleOlines();
            solver->LoadOlinesSet = parts.loads;
            solver->BridgeConstructionStageCalculationByLoad(1);
            // With the self weight added, the result keys stand together at
            // the front of every element's text, where moving them cannot
            // leave a blank: the single write leaves the same text.
            if (solver->uSelfW == 1 && solver->eleOlines.size() == ele.size()) {
                AddLoadStageRounded(ele, solver->eleOlines, solver->uLoad);
                rounded = true;
            } else {
                ele = AccumulateEleResultOlines(ele, solver->eleOlines);
                SetLineValue(ele[1], QStringLiteral("uL="), solver->uLoad);
            }
        }
    }
    if (!rounded)
        RoundEndForces(ele);
    return SolvedModel(ele, parts.supports, parts);
}

QList<TOLinesSet> CalculateFrameModelLoadCases(const TOLinesSet& model, const QList<TOLinesSet>& loadCases)
{
    TModelParts parts;
    SplitLoads(model, parts, true);
    TOLines selfWeight;
    auto solver = SolverWithSelfWeight(parts, selfWeight);
    const TOLines supports = parts.supports;
    QList<TOLinesSet> out;
    out.reserve(loadCases.size());
    for (const TOLinesSet& loadCase : loadCases) {
        TModelParts own = parts;
        SplitLoads(loadCase, own, false);
        TOLines ele = selfWeight;
        if (own.loads.size() > 1) {
            solver->intialAppfEleOlines();
            solver->LoadOlinesSet = own.loads;
            solver->BridgeConstructionStageCalculationByLoadAgain();
            ele = AccumulateEleResultOlines(ele, solver->eleOlines);
            SetLineValue(ele[1], QStringLiteral("uL="), solver->uLoad);
        }
        RoundEndForces(ele);
        out.append(SolvedModel(ele, supports, own));
    }
    return out;
}

TOLines GetReactionForceOlines(const TOLinesSet& solved, double x) { return ReactionOlines(solved, x, false); }

TOLines GetVerticalReactionOlines(const TOLinesSet& solved, double x) { return ReactionOlines(solved, x, true); }
