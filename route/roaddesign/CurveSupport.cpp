#include "roaddesign/CurveSupport.h"

#include "kernel/AngleText.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTests.h"
#include "records/PropertyText.h"

#include <cmath>

namespace CurveSupport {

TOLines Reversed(const TOLines& o)
{
    TOLines res;
    if (o.isEmpty())
        return res;
    res.append(o.at(0));
    for (qsizetype i = o.size() - 1; i >= 1; --i)
        res.append(BuildReverseLine(o.at(i)));
    return res;
}

TOLines ReversedTransition(const TOLines& o)
{
    TOLines res = Reversed(o);
    if (res.size() < 2)
        return res;
    static const char* const keys[] = {"ls1=", "ls2=", "ls=", "AA=", "R=", "R1=", "R2=", "tcType=", "segCount="};
    TLine& formerHead = res[res.size() - 1];
    TLine& head = res[1];
    for (const char* k : keys) {
        const QString key = QString::fromLatin1(k);
        if (!HasKey(formerHead, key))
            continue;
        const double v = GetLineValue(formerHead, key);
        if (res.size() > 2)
            SetLineValue(formerHead, key, 0);
        SetLineValue(head, key, v);
    }
    return res;
}

TOLines LinesAtPoint(const TUserDefPoint& p, const TOLines& o)
{
    TOLines res;
    for (qsizetype i = 1; i < o.size(); ++i) {
        if (!IsPointOnLineOrArc(p, o.at(i)))
            continue;
        if (res.isEmpty())
            res.append(TLine());
        res.append(o.at(i));
    }
    return res;
}

bool CrossPoint(const TLine& a, const TLine& b, TUserDefPoint& p)
{
    const TPointsSet x = GetExtendedLinesIntersection(a, b);
    if (x.size() < 2)
        return false;
    p = x.at(1);
    return true;
}

double Azimuth(const TLine& line)
{
    QString text;
    return GetLineAzimuth(line, text);
}

bool HasKey(const TLine& line, const QString& key) { return NumericText(line).contains(key); }

void SetPointKeys(TLine& line, const QString& kx, const QString& ky, const TUserDefPoint& p)
{
    SetLineValue(line, kx, p.X);
    SetLineValue(line, ky, p.Y);
}

TUserDefPoint GetPointKeys(const TLine& line, const QString& kx, const QString& ky)
{
    return {GetLineValue(line, kx), GetLineValue(line, ky)};
}

namespace {
template <typename F>
void ForEachPointKey(TOLines& o, F&& f)
{
    static const char* const pairs[][2] = {{"pox=", "poy="}, {"jdx=", "jdy="}, {"po1x=", "po1y="}, {"po2x=", "po2y="}};
    for (qsizetype i = 1; i < o.size(); ++i) {
        TLine& l = o[i];
        for (const auto& pr : pairs) {
            const QString kx = QString::fromLatin1(pr[0]), ky = QString::fromLatin1(pr[1]);
            if (HasKey(l, kx) || HasKey(l, ky))
                SetPointKeys(l, kx, ky, f(GetPointKeys(l, kx, ky)));
        }
    }
}
} // namespace

void MovePointKeys(TOLines& o, double dx, double dy)
{
    ForEachPointKey(o, [&](const TUserDefPoint& p) { return TUserDefPoint(p.X + dx, p.Y + dy); });
}

void RotatePointKeys(TOLines& o, const TUserDefPoint& c, double angle)
{
    ForEachPointKey(o, [&](const TUserDefPoint& p) { return RotatePoint(p, c, angle); });
}

} // namespace CurveSupport
