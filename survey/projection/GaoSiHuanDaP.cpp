#include "projection/GaoSiHuanDaP.h"

#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kRadToDeg = 180.0 / M_PI;

// Digits of |v| as written with 15 significant digits: integer part and decimals.
void SplitDecimalText(double a, QString& intPart, QString& frac)
{
    int intDigits = a >= 1 ? int(std::floor(std::log10(a))) + 1 : 1;
    int decimals = 15 - intDigits;
    if (decimals < 0)
        decimals = 0;
    const QString text = QString::number(a, 'f', decimals);
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    intPart = dot < 0 ? text : text.left(dot);
    frac = dot < 0 ? QString() : text.mid(dot + 1);
}

} // namespace

TGaussEllipsoid GaussInitEllipsoid(double f, double a)
{
    // A semi-major axis above 0 and a flattening from 0 (a sphere) below 1;
    // anything else makes every coordinate INF or NAN.
    if (!(a > 0) || !std::isfinite(a))
        throw TarvolaError(QStringLiteral("椭球长半轴a“%1”不可用，必须是大于0的数值").arg(FloatToStr(a)));
    if (!(f >= 0 && f < 1))
        throw TarvolaError(QStringLiteral("椭球扁率f“%1”不可用，必须不小于0且小于1").arg(FloatToStr(f)));
    TGaussEllipsoid ell;
    const double b = (1 - f) * a;
    const double e2 = 2 * f - f * f;
    const double e4 = e2 * e2;
    const double e6 = e4 * e2;
    const double e8 = e6 * e2;
    const double m0 = a * (1 - e2);
    ell.ep2 = 1 / ((1 - f) * (1 - f)) - 1;
    ell.c = a * a / b;
    ell.A0 = m0 * (1 + 3.0 / 4 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6 + 11025.0 / 16384 * e8) * M_PI / 180;
    ell.B0 = m0 * (3.0 / 4 * e2 + 45.0 / 64 * e4 + 175.0 / 256 * e6 + 11025.0 / 16384 * e8);
    ell.C0 = m0 * (15.0 / 32 * e4 + 175.0 / 384 * e6 + 3675.0 / 8192 * e8);
    ell.D0 = m0 * (35.0 / 96 * e6 + 735.0 / 2048 * e8);
    ell.E0 = m0 * (315.0 / 1024 * e8);
    return ell;
}

static double ArcSeries(const TGaussEllipsoid& ell, double B)
{
    const double s = std::sin(B);
    const double s2 = s * s;
    return std::cos(B) * s * (ell.B0 + s2 * (ell.C0 + s2 * (ell.D0 + s2 * ell.E0)));
}

double GaussMeridianArc(const TGaussEllipsoid& ell, double B) { return ell.A0 * B * kRadToDeg - ArcSeries(ell, B); }

void GaussForward(const TGaussEllipsoid& ell, double B, double l, double& x, double& y)
{
    const double cosB = std::cos(B);
    const double t = std::tan(B);
    const double t2 = t * t;
    const double eta2 = ell.ep2 * cosB * cosB;
    const double N = ell.c / std::sqrt(1 + eta2);
    const double m = l * cosB;
    const double m2 = m * m;
    x = GaussMeridianArc(ell, B) + N * t *
                                       (m2 / 2 + m2 * m2 * (5 - t2 + 9 * eta2 + 4 * eta2 * eta2) / 24 +
                                        m2 * m2 * m2 * (61 - 58 * t2 + t2 * t2 + 270 * eta2 - 330 * t2 * eta2) / 720);
    // The seventh-order term of y (and of l in the inverse) keeps the round
    // trip within 0.1 mm over a 3° zone; without it the longitude drifts by
    // up to 0.4 mm at mid latitudes.
    y = N *
        (m + m * m2 * (1 - t2 + eta2) / 6 + m * m2 * m2 * (5 - 18 * t2 + t2 * t2 + 14 * eta2 - 58 * t2 * eta2) / 120 +
         m * m2 * m2 * m2 * (61 - 479 * t2 + 179 * t2 * t2 - t2 * t2 * t2) / 5040);
}

void GaussInverse(const TGaussEllipsoid& ell, double x, double y, double& B, double& l)
{
    // Footpoint latitude by fixed-point iteration. The test is on the size of
    // the step, so that it also converges south of the equator, where the
    // sequence falls instead of rising; the cap guards against a value that
    // never settles.
    double Bf = x / ell.A0;
    for (int i = 0; i < 100; ++i) {
        const double next = (x + ArcSeries(ell, Bf / kRadToDeg)) / ell.A0;
        const double step = next - Bf;
        Bf = next;
        if (std::fabs(step) <= 1e-12)
            break;
    }
    const double phi = Bf / kRadToDeg;
    const double cosB = std::cos(phi);
    const double t = std::tan(phi);
    const double t2 = t * t;
    const double eta2 = ell.ep2 * cosB * cosB;
    const double V = std::sqrt(1 + eta2);
    const double m = y * V / ell.c;
    const double m2 = m * m;
    // The fourth-order bracket keeps its eta^2 terms: without them the latitude
    // is off by up to 3 mm at the edge of a 3° zone.
    B = Bf - kRadToDeg * t * (1 + eta2) *
                 (m2 / 2 - m2 * m2 * (5 + 3 * t2 + eta2 - 4 * eta2 * eta2 - 9 * eta2 * t2) / 24 +
                  m2 * m2 * m2 * (61 + 90 * t2 + 45 * t2 * t2) / 720);
    l = kRadToDeg / cosB *
        (m - m * m2 * (1 + 2 * t2 + eta2) / 6 +
         m * m2 * m2 * (5 + 28 * t2 + 24 * t2 * t2 + 6 * eta2 + 8 * t2 * eta2) / 120 -
         m * m2 * m2 * m2 * (61 + 662 * t2 + 1320 * t2 * t2 + 720 * t2 * t2 * t2) / 5040);
}

double PackedDmsToDegree(double v)
{
    // Taken from the decimal digits as written, so that 112.3 is 112°30'
    // although its binary value lies slightly below.
    QString intPart, frac;
    SplitDecimalText(std::fabs(v), intPart, frac);
    while (frac.size() < 4)
        frac += QLatin1Char('0');
    const double d = intPart.toDouble();
    const double m = frac.left(2).toDouble();
    const double s = (frac.mid(2, 2) + QLatin1Char('.') + frac.mid(4)).toDouble();
    const double deg = d + m / 60 + s / 3600;
    return v < 0 ? -deg : deg;
}

double PackedDmsToRadian(double v) { return PackedDmsToDegree(v) * M_PI / 180; }

double DegreeToPackedDms(double v, int secondDecimals)
{
    // Whole units of the last second place kept, so that 1.7° is exactly
    // 1°42' and a rounding up carries into the minutes.
    const double a = std::fabs(v);
    secondDecimals = std::clamp(secondDecimals, 0, 8);
    int64_t unitsPerSecond = 1;
    for (int i = 0; i < secondDecimals; ++i)
        unitsPerSecond *= 10;
    const int64_t total = std::llround(a * 3600.0 * double(unitsPerSecond));
    const int64_t d = total / (3600 * unitsPerSecond);
    int64_t rem = total - d * 3600 * unitsPerSecond;
    const int64_t m = rem / (60 * unitsPerSecond);
    rem -= m * 60 * unitsPerSecond;
    const QString text = QStringLiteral("%1.%2%3")
                             .arg(d)
                             .arg(m, 2, 10, QLatin1Char('0'))
                             .arg(rem, 2 + secondDecimals, 10, QLatin1Char('0'));
    const double packed = text.toDouble();
    return v < 0 ? -packed : packed;
}

QList<QStringList> GaussPointRows(const QStringList& lines, int fieldCount)
{
    QList<QStringList> rows;
    for (const QString& line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char(','));
        while (fields.size() > fieldCount)
            fields.removeLast();
        while (fields.size() < fieldCount)
            fields << QString();
        for (QString& f : fields)
            f = f.trimmed();
        rows.append(fields);
    }
    return rows;
}

QList<QStringList> ReadGaussPointFile(const QString& fileName, int fieldCount)
{
    return GaussPointRows(ReadTextFileLines(fileName), fieldCount);
}
