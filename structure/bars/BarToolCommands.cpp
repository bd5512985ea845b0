#include "bars/BarToolCommands.h"

#include "model/FrameModel.h"
#include "frames/BoundFrames.h"
#include "kernel/TextObjects.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

using namespace FrameGeo;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
QString F(double v) { return FloatToStr(v == 0 ? 0.0 : v); }

bool At(const TUserDefPoint& p, const TUserDefPoint& J)
{
    return std::abs(p.X - J.X) <= 1e-6 && std::abs(p.Y - J.Y) <= 1e-6;
}

// New code of an end at the joint: {i end, j end} by the old code 2..6.
struct THingeRule
{
    int i, j;
};
const THingeRule kEleEndRules[7] = {{0, 0}, {0, 0}, {4, 6}, {4, 1}, {4, 1}, {1, 6}, {1, 6}};
const THingeRule kJointRules[7] = {{0, 0}, {0, 0}, {3, 5}, {3, 0}, {3, 0}, {0, 5}, {0, 5}};

void Hinge(TLine& l, const TUserDefPoint& J, const THingeRule* rules)
{
    const int c = int(std::trunc(Key(l, "!=")));
    if (c < 2 || c > 6)
        return;
    int code = c;
    if (At(StartPoint(l), J))
        code = rules[c].i;
    else if (At(EndPoint(l), J))
        code = rules[c].j;
    SetLineValue(l, QStringLiteral("!="), code);
    if (IsTrussEleCode(code))
        SetLineValue(l, QStringLiteral("iy="), 0);
}

// The element line nearest to E by its perpendicular foot; 0 when none.
qsizetype NearestByFoot(const TOLines& o, const TUserDefPoint& E)
{
    qsizetype best = 0;
    double dist = 0;
    for (qsizetype k = 1; k < o.size(); ++k) {
        const TUserDefPoint a = StartPoint(o[k]), b = EndPoint(o[k]);
        const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
        if (len2 <= 0)
            continue;
        const double t = ((E.X - a.X) * dx + (E.Y - a.Y) * dy) / len2;
        if (t < -1e-9 || t > 1 + 1e-9)
            continue;
        const double d = std::hypot(a.X + t * dx - E.X, a.Y + t * dy - E.Y);
        if (best == 0 || d < dist) {
            best = k;
            dist = d;
        }
    }
    return best;
}

} // namespace

bool HingeEleOlinesAt(TOLines& ele, const TUserDefPoint& E, bool joint)
{
    if (ele.size() < 2)
        return false;
    const TUserDefPoint J = GetOlinesNearestEndPoint(ele, E);
    if (!joint) {
        const qsizetype k = NearestByFoot(ele, E);
        if (k == 0 || (!At(StartPoint(ele[k]), J) && !At(EndPoint(ele[k]), J)))
            return false;
        Hinge(ele[k], J, kEleEndRules);
        return true;
    }
    bool any = false;
    for (qsizetype k = 1; k < ele.size(); ++k)
        if (At(StartPoint(ele[k]), J) || At(EndPoint(ele[k]), J)) {
            Hinge(ele[k], J, kJointRules);
            any = true;
        }
    return any;
}

QStringList GetSectionStressText(const TLine& ele)
{
    const double Ni = Key(ele, "f1="), Nj = Key(ele, "f4=");
    double Mi = Key(ele, "f3="), Mj = Key(ele, "f6=");
    const double A = Key(ele, "a="), I = Key(ele, "iy="), yx = Key(ele, "yx="), ys = Key(ele, "ys=");
    auto orI = [](double v, double i) { return v == 0 ? i : v; };
    const double A1 = orI(Key(ele, "a1="), A), I1 = orI(Key(ele, "iy1="), I), yx1 = orI(Key(ele, "yx1="), yx),
                 ys1 = orI(Key(ele, "ys1="), ys);
    if (IsTrussEleCode(int(std::trunc(Key(ele, "!=")))))
        Mi = Mj = 0;
    const QString number = QString::number(ele.LineGroupTag);
    QStringList t{QStringLiteral("单元号：") + number};
    auto sigma = [](double v) { return F(RoundToDigits(v / 1000, 1)); };
    if (Mi == 0 && Mj == 0) {
        if (A == 0)
            throw TarvolaError(QStringLiteral("单元") + number + QStringLiteral("的截面面积为0，无法计算截面应力！"));
        t << QStringLiteral("截面正应力=N/A=") + F(-Ni) + u'/' + F(A) + u'=' + sigma(-Ni / A) + QStringLiteral("MPa");
        return t;
    }
    if (A == 0 || I == 0 || A1 == 0 || I1 == 0)
        throw TarvolaError(QStringLiteral("单元") + number +
                           QStringLiteral("的截面面积或惯性矩为0，无法计算截面应力！"));
    // prefix + operands: N/A [+] M×y/I, or the moment term alone for a small N.
    auto line = [&](const char* longPrefix, const char* shortPrefix, double N, double n, double a, double m, double y,
                    double i, double value) {
        const QString moment = F(m) + QStringLiteral("×") + F(y) + u'/' + F(i);
        const QString body = std::abs(N) > 0.01 ? QString::fromUtf8(longPrefix) + F(n) + u'/' + F(a) +
                                                      (m >= 0 ? QStringLiteral("+") : QString()) + moment
                                                : QString::fromUtf8(shortPrefix) + moment;
        return body + u'=' + sigma(value) + QStringLiteral("MPa");
    };
    t << line("左截面下缘正应力=Nx/A+(Mz*Yx)/Iz=", "左截面下缘正应力=(Mz*Yx)/Iz=", Ni, -Ni, A, -Mi, yx, I,
              -Ni / A - Mi * yx / I)
      << line("左截面上缘正应力=Nx/A+(Mz*Ys)/Iz=", "左截面上缘正应力=(Mz*Ys)/Iz=", Ni, -Ni, A, Mi, ys, I,
              -Ni / A + Mi * ys / I)
      << line("右截面下缘正应力=Nx/A+(Mz*Yx)/Iz=", "右截面下缘正应力= (Mz*Yx)/Iz=", Nj, Nj, A1, Mj, yx1, I1,
              Nj / A1 + Mj * yx1 / I1)
      << line("右截面上缘正应力=Nx/A+(Mz*Ys)/Iz=", "右截面上缘正应力=(Mz*Ys)/Iz=", Nj, Nj, A1, -Mj, ys1, I1,
              Nj / A1 - Mj * ys1 / I1);
    return t;
}

TOLinesSet CreateSectionStressOlines(TCanvas& canvas, const QStringList& text, const TLine& guide, double g, double t,
                                     double m)
{
    const TUserDefPoint S = StartPoint(guide), E = EndPoint(guide);
    TOLinesSet out{TOLines()};
    TOLines all{TLine()};
    int k = 0;
    for (QString s : text) {
        ++k;
        while (!s.isEmpty() && s.back().isSpace())
            s.chop(1);
        if (s.isEmpty())
            continue;
        TOLines o = CreateTextOlinesAtPoint(canvas, {E.X, E.Y - (g + t) * (k - 1)}, s, 0, t);
        if (o.size() < 2)
            continue;
        o[1].tag1 = int(std::trunc(g * 1000));
        out.append(o);
        all.append(o.mid(1));
    }
    if (all.size() < 2)
        return out;
    const TOLines frame = GetOlinesMarginFrame(all, m, m, m, m);
    out.append(frame);
    double left = 0, top = 0, bottom = 0;
    bool first = true;
    for (qsizetype i = 1; i < frame.size(); ++i)
        for (const TUserDefPoint& p : {StartPoint(frame[i]), EndPoint(frame[i])}) {
            left = first ? p.X : std::min(left, p.X);
            top = first ? p.Y : std::max(top, p.Y);
            bottom = first ? p.Y : std::min(bottom, p.Y);
            first = false;
        }
    const double v = RoundToDigits(E.Y - top + m, 4);
    const TUserDefPoint to = v >= 0 && S.Y > top ? TUserDefPoint{left, top} : TUserDefPoint{left, bottom};
    TLine arrow = MakeLine(S, to);
    arrow.LineGroupUseType = 59;
    out.append({TLine(), arrow});
    return out;
}

TBarToolSeams& BarToolSeams()
{
    static TBarToolSeams seams;
    return seams;
}
