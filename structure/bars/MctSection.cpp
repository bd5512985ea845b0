#include "bars/MctSection.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineTransform.h"
#include "objects/ObjectUtils.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/ClosedOutlines.h"
#include "services/SystemOptionP.h"

#include <algorithm>
#include <cmath>

namespace {

// Numbers in the general text form; a negative zero is written as 0.
QString N(double v) { return FloatToStr(v == 0 ? 0.0 : v); }
QString B(bool b) { return b ? QStringLiteral("1,") : QStringLiteral("0,"); }

const QString kDefaultOffset = QStringLiteral(" CC, 0, 0, 0, 0, 0, 0");

QString OffsetText(const TMCTSectionOffset& o)
{
    static const char* const codes[] = {"LT,", "CT,", "RT,", "LC,", "CC,", "RC,", "LB,", "CB,", "RB,"};
    return QString::fromLatin1(codes[int(o.Offset)]) + B(o.iCENT) + B(o.iREF) + B(o.iHORZ) + N(o.HUSER) +
           QStringLiteral(",") + B(o.iVERT) + N(o.VUSER);
}

QString Points(const TPointsSet& pts)
{
    QStringList s;
    for (const TUserDefPoint& p : pts)
        s << N(p.X) + QStringLiteral(",") + N(p.Y);
    return s.join(QLatin1Char(','));
}

} // namespace

QString ConfiguredMidasVersion()
{
    const auto option = GetLocalOptionService();
    return option ? option->GetMidasVer() : QStringLiteral("8.2.1");
}

TOLines GetSectionLoopPolyline(const TOLines& loop)
{
    constexpr double kPi = 3.14159265358979323846;
    constexpr int kCircleChords = 90;
    constexpr double kArcChordAngle = kPi / 180;
    TOLines r{TLine()};
    const auto add = [&](const TUserDefPoint& a, const TUserDefPoint& b) {
        if (GetDistanceOfTwoPoint(a, b) >= 1e-6)
            r.append(GetLineFromTwoPoint(a, b));
    };
    for (qsizetype k = 1; k < loop.size(); ++k) {
        const TLine& l = loop[k];
        const double len = GetLineLength(l), rho = std::abs(l.r);
        if (rho < 1e-7 || len < 1e-6) {
            add(l.ExtractPoint(0), l.ExtractPoint(1));
            continue;
        }
        // The point of the arc at length s, carried out from the centre to
        // the radius R.
        const auto out = [&](double s, double R) {
            const TUserDefPoint p = GetPointOfLineAtLength(l, s);
            return TUserDefPoint{l.po.X + (p.X - l.po.X) * R / rho, l.po.Y + (p.Y - l.po.Y) * R / rho};
        };
        if (IsCircleLine(l)) {
            // A regular polygon of the circle's area: its second moments
            // differ from the circle's by 1.3e-7 of them.
            const int n = kCircleChords;
            const double R = rho * std::sqrt(2 * kPi / (n * std::sin(2 * kPi / n)));
            for (int i = 0; i < n; ++i)
                add(out(i * len / n, R), out((i + 1) * len / n, R));
            continue;
        }
        // The arc's ends kept; between them one vertex at the middle of each
        // of n equal angles φ, at the radius R that gives the fan from the
        // centre the sector's area:
        // (n − 1)/2·sin φ·R² + ρ·sin(φ/2)·R = ρ²·θ/2.
        const double theta = len / rho;
        const int n = std::max(2, int(std::ceil(theta / kArcChordAngle - 1e-9)));
        const double phi = theta / n;
        const double a = (n - 1) / 2.0 * std::sin(phi), b = rho * std::sin(phi / 2), c = rho * rho * theta / 2;
        const double R = 2 * c / (b + std::sqrt(b * b + 4 * a * c));
        TUserDefPoint from = l.ExtractPoint(0);
        for (int i = 0; i < n; ++i) {
            const TUserDefPoint v = out((i + 0.5) * len / n, R);
            add(from, v);
            from = v;
        }
        add(from, l.ExtractPoint(1));
    }
    return r;
}

TOLinesSet GetSectionLoopsOuterFirst(const TOLines& outline)
{
    TOLinesSet loops = GetOlinesClosedLoops(outline);
    qsizetype largest = -1;
    double most = -1;
    for (qsizetype i = 1; i < loops.size(); ++i) {
        const double a = std::abs(GetClosedOlinesArea(loops[i]));
        if (a > most) {
            most = a;
            largest = i;
        }
    }
    if (largest > 1)
        loops.move(largest, 1);
    return loops;
}

QStringList MctPolygonLines(const TOLines& outline, const QString& outer, const QString& inner)
{
    QStringList out;
    const TOLinesSet loops = GetSectionLoopsOuterFirst(outline);
    bool first = true;
    for (qsizetype i = 1; i < loops.size(); ++i) {
        if (loops[i].size() < 2)
            continue;
        const TOLines poly = GetSectionLoopPolyline(loops[i]);
        if (poly.size() < 2)
            continue;
        const TPointsSet v = GetOlinesVertexPoints(poly); // 1..n starts, n+1 the closing end
        TPointsSet pts;
        if (first) {
            for (qsizetype k = 1; k < v.size() - 1; ++k)
                pts << v[k];
            out << outer + Points(pts);
        } else {
            // A hole runs the other way round: its closing point, then the
            // starts from the last line back to the second.
            pts << v.last();
            for (qsizetype k = v.size() - 2; k >= 2; --k)
                pts << v[k];
            out << inner + Points(pts);
        }
        first = false;
    }
    return out;
}

TMCTSection::TMCTSection() : FVer(ConfiguredMidasVersion()) {}

TMCTSection::TMCTSection(const QString& version) : FVer(version) {}

void TMCTSection::Header()
{
    ++FSecCount;
    if (isEmpty())
        *this << QStringLiteral("*VERSION") << FVer << QStringLiteral("*SECT-PSCVALUE ");
}

void TMCTSection::CreateMCTOfSection(const TOLines& SecOlines)
{
    Write(1, QStringLiteral("TarvolaSection"), kDefaultOffset, SecOlines);
}

void TMCTSection::CreateMCTOfSection(int SecId, const TOLines& SecOlines)
{
    Write(SecId, QStringLiteral("TarvolaSec") + QString::number(SecId), kDefaultOffset, SecOlines);
}

void TMCTSection::CreateMCTOfSection(int SecId, const QString& SecName, const TOLines& SecOlines)
{
    Write(SecId, SecName, kDefaultOffset, SecOlines);
}

void TMCTSection::CreateMCTOfSection(int SecId, const QString& SecName, const TOLines& SecOlines,
                                     const TMCTSectionOffset& Offset)
{
    Write(SecId, SecName, OffsetText(Offset), SecOlines);
}

void TMCTSection::Write(int SecId, const QString& SecName, const QString& offset, const TOLines& SecOlines)
{
    Header();
    const bool composite = SecOlines.size() > 1 && GetLineValue(SecOlines[1], QStringLiteral("COM=")) == 1;
    if (!composite) {
        *this << QStringLiteral("SECT=") + QString::number(SecId) + QStringLiteral(",PSC,") + SecName +
                     QStringLiteral(",") + offset + QStringLiteral(",YES,VALU");
        if (FVer == QLatin1String("8.2.1"))
            *this << QStringLiteral("0, 0, 0, 0 , 0,0") << QStringLiteral("0,0,0,0, 0, 0, 0, 0,  0,0")
                  << QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0");
        else if (FVer == QLatin1String("8.3.2"))
            *this << QStringLiteral("1, 1, 1, 1 , 1,1") << QStringLiteral("1,1,1,1, 1, 1, 1, 1,  1,1")
                  << QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1");
        *this << QStringLiteral("1, 1, 1, 1")
              << QStringLiteral("YES, 0, 0, YES, , YES, , YES, , 0.1, YES, , YES, , YES,");
        *this << MctPolygonLines(SecOlines, QStringLiteral("OPOLY="), QStringLiteral("IPOLY="));
        return;
    }
    *this << QStringLiteral("SECT=   ") + QString::number(SecId) + QStringLiteral(", COMPOSITE-GEN,") + SecName +
                 QStringLiteral(",") + offset + QStringLiteral(" ,YES, CP_G, YES, YES, 1");
    const TOLinesSet parts = SplitOlinesByTag1(SecOlines);
    for (qsizetype p = 1; p < parts.size(); ++p) {
        // Every part is a part of its own (its polygons never merge into the
        // part before); the parts are steel: E 206000 N/mm², ν 0.3.
        *this << QStringLiteral("PART=") + QString::number(p);
        if (FVer == QLatin1String("8.2.1"))
            *this << QStringLiteral("0, 0, 0, 0, 0, 0, 0") << QStringLiteral("0,0,0, 0, 0, 0, 0, 0, 0, 0")
                  << QStringLiteral("0, 0,0, 0, 0, 0, 0,0") << QStringLiteral("0, 0, 0, 0, 0, 0, 0")
                  << QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 0") << QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0");
        else if (FVer == QLatin1String("8.3.2"))
            *this << QStringLiteral("1, 1, 1, 1, 1, 1, 1") << QStringLiteral("1,1,1, 1, 1, 1, 1, 1, 1, 1")
                  << QStringLiteral("1, 1,1, 1, 1, 1, 1,1") << QStringLiteral("1, 1, 1, 1, 1, 1, 1")
                  << QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1, 1, 1") << QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1");
        *this << QStringLiteral("1, YES, YES, 206000, 0.3");
        *this << MctPolygonLines(parts[p], QStringLiteral("OPOLY="), QStringLiteral("IPOLY="));
    }
}

void TMCTSection::CreateMCTOfTaperedSection(int SecId, const QString& SecName, const TOLines& SecOlines1,
                                            const TOLines& SecOlines2)
{
    Header();
    *this << QStringLiteral("SECT=") + QString::number(SecId) + QStringLiteral(",TAPERED,") + SecName +
                 QStringLiteral(",") + QStringLiteral(" CT, 0, 0, 0, 0, 0, 0") + QStringLiteral(",0,0,YES,VALU,1,1");
    if (FVer == QLatin1String("8.2.1"))
        for (int twice = 0; twice < 2; ++twice)
            *this << QStringLiteral("0, 0, 0, 0 , 0,0") << QStringLiteral("0,0,0,0, 0, 0, 0, 0,  0,0")
                  << QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0");
    else if (FVer == QLatin1String("8.3.2"))
        *this << QStringLiteral("1, 1, 1,1, 1, 1") << QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1, 1, 1")
              << QStringLiteral("1, 1, 1, 1, 1, 1,1, 1") << QStringLiteral("1, 1, 1, 1, 1, 1")
              << QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1, 1, 1") << QStringLiteral("1,1,1,1, 1, 1, 1, 1");
    *this << QStringLiteral("1, 1, 1, 1, 1, 1, 1, 1")
          << QStringLiteral("YES, 0, 0, YES, , YES, , YES, , 0.1, YES, , YES, , YES, , 0, 0, YES, , YES, , YES, , "
                            "0.1, YES, , YES, , YES,");
    *this << MctPolygonLines(SecOlines1, QStringLiteral("OPOLY=YES,"), QStringLiteral("IPOLY=YES,"));
    *this << MctPolygonLines(SecOlines2, QStringLiteral("OPOLY=NO,"), QStringLiteral("IPOLY=NO,"));
    if (FVer == QLatin1String("8.3.2")) {
        TMCTSectionOffset ct;
        ct.Offset = TMCTSectionOffsetType::CT;
        CreateMCTOfSection(FSecCount + 1001, QStringLiteral("Left") + QString::number(SecId), SecOlines1, ct);
        CreateMCTOfSection(FSecCount + 1001, QStringLiteral("Right") + QString::number(SecId), SecOlines2, ct);
    }
}
