#include "traverse/PinChaCalc.h"

#include "kernel/AngleText.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PinChaGeo {

TLine SideLine(const TUserDefPoint& p, const TUserDefPoint& q)
{
    TLine line;
    line.SetPoint(0, p);
    line.SetPoint(1, q);
    return line;
}

TUserDefPoint StartPoint(const TLine& line) { return line.ExtractPoint(0); }

TUserDefPoint EndPoint(const TLine& line) { return line.ExtractPoint(1); }

double Direction(const TLine& line)
{
    const TUserDefPoint p = StartPoint(line);
    const TUserDefPoint q = EndPoint(line);
    double a = std::atan2(q.Y - p.Y, q.X - p.X);
    if (a < 0)
        a += 2 * M_PI;
    return a;
}

double AzimuthFromDirection(double dir)
{
    double az = M_PI / 2 - dir;
    az = std::fmod(az, 2 * M_PI);
    if (az < 0)
        az += 2 * M_PI;
    return az;
}

double Azimuth(const TLine& line) { return AzimuthFromDirection(Direction(line)); }

QString AngleBracketText(const TLine& line)
{
    const QString t = WholeLineText(line);
    const qsizetype a = t.indexOf(QLatin1Char('<'));
    const qsizetype b = a < 0 ? -1 : t.indexOf(QLatin1Char('>'), a + 1);
    return b < 0 ? QString() : t.mid(a + 1, b - a - 1);
}

void SetAngleBracketText(TLine& line, const QString& text)
{
    const QString t = WholeLineText(line);
    const qsizetype a = t.indexOf(QLatin1Char('<'));
    const qsizetype b = a < 0 ? -1 : t.indexOf(QLatin1Char('>'), a + 1);
    PutLineSlot(line, b >= 0 ? a : 0, b >= 0 ? b + 1 : 0, QLatin1Char('<') + text + QLatin1Char('>'));
}

} // namespace PinChaGeo

using namespace PinChaGeo;

namespace {

constexpr double kSecondToRadian = M_PI / 648000;
constexpr double kKnownSideLength = 200; // known side built from an azimuth, and the closed traverse's last side

double R(double v, int d) { return RoundToDigits(v, d); }

QString N(double v) { return FloatToStr(v); }

// Drawing point of survey coordinates typed as X (north) and Y (east).
TUserDefPoint SurveyPoint(const QString& x, const QString& y)
{
    const double north = StrToFloat(x);
    const double east = StrToFloat(y);
    return {east, north};
}

TUserDefPoint Moved(const TUserDefPoint& p, double dir, double len)
{
    return {p.X + len * std::cos(dir), p.Y + len * std::sin(dir)};
}

TUserDefPoint ByAzimuth(const TUserDefPoint& p, double az, double len)
{
    return {p.X + len * std::sin(az), p.Y + len * std::cos(az)};
}

bool Coincide(const TUserDefPoint& p, const TUserDefPoint& q) { return std::hypot(p.X - q.X, p.Y - q.Y) < 1e-6; }

QList<double> Zeros(int n) { return QList<double>(n, 0.0); }

void CheckFinite(double v)
{
    if (!std::isfinite(v))
        throw TarvolaError(QStringLiteral("导线数据超出计算范围，无法平差，请检查输入数据！"));
}

void CheckFinite(const TOLines& o)
{
    for (const TLine& l : o) {
        CheckFinite(l.Points[0].X);
        CheckFinite(l.Points[0].Y);
        CheckFinite(l.Points[1].X);
        CheckFinite(l.Points[1].Y);
    }
}

double ReadLength(const TPinChaInput& in, int i)
{
    const double len = StrToFloat(in.rows[i - 1].length);
    if (!(len > 0))
        throw TarvolaError(QStringLiteral("第%1行边长必须大于0，无法平差！").arg(i));
    return len;
}

double ReadAngle(const TPinChaInput& in, int i) { return DmsStrToRadian(in.rows[i - 1].angle); }

// Number text as a field needs it: present, a number, finite.
void CheckNumberText(const QString& field, const QString& text)
{
    if (text.trimmed().isEmpty())
        throw EConvertError(field + QStringLiteral("为空"));
    double v = 0;
    if (!TryStrToFloat(text, v) || !std::isfinite(v))
        throw EConvertError(field + QStringLiteral("“%1”不是有效的数字").arg(text));
}

// Angle text "d:m:s" (also "d:m" or "d"; separators ":", ";" or ","): every
// part a number, minutes and seconds from 0 to below 60.
void CheckAngleText(const QString& field, const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        throw EConvertError(field + QStringLiteral("为空"));
    if (t.startsWith(QLatin1Char('-')))
        t.remove(0, 1);
    for (QChar& c : t)
        if (c == QLatin1Char(';') || c == QLatin1Char(','))
            c = QLatin1Char(':');
    const QStringList parts = t.split(QLatin1Char(':'));
    const auto bad = [&] { return EConvertError(field + QStringLiteral("“%1”不是有效的角度（度:分:秒）").arg(text)); };
    if (parts.size() > 3)
        throw bad();
    for (int k = 0; k < parts.size(); ++k) {
        double v = 0;
        const QString part = parts[k].trimmed();
        if (part.isEmpty() && k > 0)
            continue; // "236:24:" — a missing part counts as 0
        if (part.isEmpty() || part.startsWith(QLatin1Char('-')) || part.startsWith(QLatin1Char('+')) ||
            !TryStrToFloat(part, v) || !std::isfinite(v))
            throw bad();
        if (k > 0 && v >= 60)
            throw EConvertError(field + QStringLiteral("“%1”的分、秒应小于60").arg(text));
    }
}

QString RowField(int row, const char* column) { return QStringLiteral("第%1行").arg(row) + QString::fromUtf8(column); }

} // namespace

void CheckPinChaInput(const TPinChaInput& in)
{
    const int n = in.count();
    // Known data first, in the order of the edit boxes.
    CheckNumberText(QStringLiteral("AX"), in.AX);
    CheckNumberText(QStringLiteral("AY"), in.AY);
    switch (in.kind) {
    case pcConnecting:
        if (in.azimuthInput) {
            CheckAngleText(QStringLiteral("BA方位角"), in.BX);
        } else {
            CheckNumberText(QStringLiteral("BX"), in.BX);
            CheckNumberText(QStringLiteral("BY"), in.BY);
        }
        CheckNumberText(QStringLiteral("CX"), in.CX);
        CheckNumberText(QStringLiteral("CY"), in.CY);
        if (in.azimuthInput) {
            CheckAngleText(QStringLiteral("CD方位角"), in.DX);
        } else {
            CheckNumberText(QStringLiteral("DX"), in.DX);
            CheckNumberText(QStringLiteral("DY"), in.DY);
        }
        break;
    case pcClosed:
        if (in.azimuthInput) {
            CheckAngleText(QStringLiteral("β0"), in.BX);
        } else {
            CheckNumberText(QStringLiteral("BX"), in.BX);
            CheckNumberText(QStringLiteral("BY"), in.BY);
        }
        break;
    case pcOpen:
        CheckNumberText(QStringLiteral("BX"), in.BX);
        CheckNumberText(QStringLiteral("BY"), in.BY);
        break;
    default:
        CheckNumberText(QStringLiteral("CX"), in.CX);
        CheckNumberText(QStringLiteral("CY"), in.CY);
        break;
    }
    // Rows: the non-oriented traverse has no angle at row 1; the connecting and
    // closed traverses no length at row n.
    const int firstAngle = in.kind == pcNonOriented ? 2 : 1;
    const int lastLength = in.kind == pcConnecting || in.kind == pcClosed ? n - 1 : n;
    for (int i = 1; i <= n; ++i) {
        if (i >= firstAngle)
            CheckAngleText(RowField(i, "测角"), in.rows[i - 1].angle);
        if (i <= lastLength)
            CheckNumberText(RowField(i, "边长"), in.rows[i - 1].length);
    }
}

namespace {

void SetupGrade(const TPinChaInput& in, TPinChaResult& r)
{
    r.grade = in.gradeIndex + 1;
    r.name = QLatin1Char('(') + GetDengjiName(r.grade) + QLatin1Char(')');
    double averageL = 0, midWuCha = 0, jiaoWuCha = 0;
    double k = 0;
    GetTechnologyStandard(r.grade, r.maxL, averageL, midWuCha, jiaoWuCha, r.T, k);
    r.allowedSeconds = k; // times sqrt(n) by the caller
}

// Closure figures and the summary of a misclosure fx (north), fy (east).
void SetClosure(TPinChaResult& r, double fx, double fy, double sumL)
{
    r.fx = fx;
    r.fy = fy;
    r.sumL = sumL;
    // A single row has no side to sum: the relative closure is undefined.
    if (!(sumL > 0))
        throw TarvolaError(QStringLiteral("导线边长总和为0（至少需要两行观测数据），无法计算导线全长相对闭合差！"));
    r.fD = std::sqrt(fx * fx + fy * fy);
    r.K = r.fD / sumL;
    CheckFinite(r.K);
    r.jsResult = Zeros(10);
    r.jsResult[1] = R(r.fSeconds, 2);
    r.jsResult[2] = R(r.allowedSeconds, 1);
    r.jsResult[3] = R(sumL, 3);
    r.jsResult[4] = R(r.maxL, 3);
    // A traverse that closes exactly has no finite denominator; 0 stands for it.
    r.jsResult[5] = r.K > 0 ? R(1 / r.K, 3) : 0;
    r.jsResult[6] = R(fy, 4);
    r.jsResult[7] = R(fx, 4);
    r.jsResult[8] = R(r.fD, 4);
    r.jsResult[9] = R(r.T, 3);
}

void InitArrays(TPinChaResult& r, int n)
{
    for (QList<double>* a : {&r.alfaArray, &r.lenArray, &r.oldLenArray, &r.oldAlfaArray, &r.pinChaAlfa,
                             &r.temAlfaArray1, &r.temAlfaArray2, &r.changdeAlfaArray, &r.LineDxArray, &r.LineDyArray})
        *a = Zeros(n + 1);
    r.dxArray = Zeros(n);
    r.dyArray = Zeros(n);
}

// Shares `total` units over the items so that the shares add up to it
// exactly: each gets its proportional part (weight / sum of weights) rounded,
// and the units left over go one each to the items first in `order`.
QList<qint64> SpreadUnits(qint64 total, const QList<double>& weights, const QList<int>& order)
{
    double sumW = 0;
    for (double w : weights)
        sumW += w;
    QList<qint64> share(weights.size(), 0);
    qint64 given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        share[i] = sumW > 0 ? std::llround(double(total) * weights[i] / sumW) : 0;
        given += share[i];
    }
    for (qsizetype k = 0; given != total && !order.isEmpty(); k = (k + 1) % order.size()) {
        const qint64 unit = total > given ? 1 : -1;
        share[order[k]] += unit;
        given += unit;
    }
    return share;
}

// Indices 0..weights.size()-1 with the smallest (ascending) or the largest
// weights first; equal weights keep their order.
QList<int> OrderByWeight(const QList<double>& weights, bool ascending)
{
    QList<int> order(weights.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return ascending ? weights[a] < weights[b] : weights[a] > weights[b]; });
    return order;
}

// Angle corrections in hundredths of a second, as shown, that add up to
// `totalSeconds` (−fβ on the side the angles are turned) exactly: equal
// shares, the hundredths left over to the angles between the shortest sides.
// sides[i] is the sum of the two sides at angle i.
QList<double> AngleCorrections(double totalSeconds, const QList<double>& sides)
{
    const QList<double> equal(sides.size(), 1.0);
    const QList<qint64> units = SpreadUnits(std::llround(totalSeconds * 100), equal, OrderByWeight(sides, true));
    QList<double> v;
    for (qint64 u : units)
        v << double(u) / 100;
    return v;
}

// Spreads the misclosure over sides 1..m in proportion to their lengths, in
// units of the 4 decimals shown: the increments between the stations as
// shown plus the corrections add up exactly to the known increment
// from pts[0] to `last`, the units left over going to the longest sides.
// Station i is pts[0] plus the corrected increments of sides 1..i. The
// summary keeps the misclosure that fD and K are computed from.
void CorrectStations(QList<TUserDefPoint>& pts, const QList<double>& L, int m, const TUserDefPoint& last,
                     QList<double>& east, QList<double>& north)
{
    constexpr double kUnit = 1e-4;
    QList<double> lengths;
    QList<qint64> incE, incN;
    qint64 sumE = 0, sumN = 0;
    for (int i = 1; i <= m; ++i) {
        lengths << L[i];
        incE << std::llround((pts[i].X - pts[i - 1].X) / kUnit);
        incN << std::llround((pts[i].Y - pts[i - 1].Y) / kUnit);
        sumE += incE.last();
        sumN += incN.last();
    }
    const qint64 fE = sumE - std::llround((last.X - pts[0].X) / kUnit);
    const qint64 fN = sumN - std::llround((last.Y - pts[0].Y) / kUnit);
    const QList<int> longestFirst = OrderByWeight(lengths, false);
    const QList<qint64> vE = SpreadUnits(-fE, lengths, longestFirst);
    const QList<qint64> vN = SpreadUnits(-fN, lengths, longestFirst);
    qint64 cumE = 0, cumN = 0;
    for (int i = 1; i <= m; ++i) {
        east[i] = double(vE[i - 1]) * kUnit;
        north[i] = double(vN[i - 1]) * kUnit;
        cumE += incE[i - 1] + vE[i - 1];
        cumN += incN[i - 1] + vN[i - 1];
        pts[i] = {pts[0].X + double(cumE) * kUnit, pts[0].Y + double(cumN) * kUnit};
    }
    pts[m] = last;
}

// Object of the first line, the sides through pts[0] .. pts[m], and the last line.
TOLines Polyline(const TLine& first, const QList<TUserDefPoint>& pts, int m, const TLine& last)
{
    TOLines o{TLine(), first};
    for (int i = 1; i <= m; ++i)
        o.append(SideLine(pts[i - 1], pts[i]));
    o.append(last);
    return o;
}

// The stations of a pass with adjusted angles: from the known side ending at
// pts[0], side i leaves station i by the turned angle turned[i]; sums over
// sides 1 .. n-1 (side n leaves the last station along the known end).
struct TPass
{
    QList<TUserDefPoint> pts;
    double sumDx = 0, sumDy = 0, sumL = 0;
    double lastDir = 0;
};

TPass RunPass(TPinChaResult& r, const TLine& knownSide, const QList<double>& L, const QList<double>& turned, int n)
{
    TPass p;
    p.pts = QList<TUserDefPoint>(n + 1);
    p.pts[0] = EndPoint(knownSide);
    double dir = Direction(knownSide);
    for (int i = 1; i <= n; ++i) {
        dir = dir + M_PI + turned[i];
        const double dx = L[i] * std::cos(dir);
        const double dy = L[i] * std::sin(dir);
        r.LineDxArray[i] = R(dx, 4);
        r.LineDyArray[i] = R(dy, 4);
        if (i < n) {
            p.pts[i] = {p.pts[i - 1].X + dx, p.pts[i - 1].Y + dy};
            p.sumDx += dx;
            p.sumDy += dy;
            p.sumL += L[i];
        }
        p.lastDir = dir;
    }
    r.copyLeaderOlines = Polyline(knownSide, p.pts, n - 1, SideLine(p.pts[n - 1], Moved(p.pts[n - 1], dir, L[n])));
    return p;
}
} // namespace

void GetTechnologyStandard(int ClassID, double& maxL, double& averageL, double& midWuCha, double& jiaoWuCha,
                           double& quanchangWucha, double& angleBiheCha)
{
    static const double table[8][6] = {
        {4000, 500, 30000, 5, 15000, 10},       {2400, 250, 14000, 8, 10000, 16},   {1200, 100, 7000, 12, 5000, 24},
        {500, 75, 3000, 20, 2000, 60},          {1000, 110, 3000, 20, 2000, 60},    {2000, 180, 3000, 20, 2000, 60},
        {14000, 3000, 150000, 1.8, 55000, 3.6}, {9000, 1500, 80000, 2.5, 35000, 5},
    };
    if (ClassID < 1 || ClassID > 8)
        return;
    const double* row = table[ClassID - 1];
    maxL = row[0];
    averageL = row[1];
    midWuCha = row[2];
    jiaoWuCha = row[3];
    quanchangWucha = row[4];
    angleBiheCha = row[5];
}

QString GetDengjiName(int ClassID)
{
    static const char* names[] = {"一级",       "二级",       "三级",     "图根1/500",
                                  "图根1/1000", "图根1/2000", "国家三等", "国家四等"};
    if (ClassID < 1 || ClassID > 8)
        return QString();
    return QStringLiteral("导线等级：") + QString::fromUtf8(names[ClassID - 1]);
}

QStringList GradeStandardQueryLines(int itemIndex)
{
    double maxL = 0, averageL = 0, midWuCha = 0, jiaoWuCha = 0, quanchangWucha = 0, angleBiheCha = 0;
    GetTechnologyStandard(itemIndex + 1, maxL, averageL, midWuCha, jiaoWuCha, quanchangWucha, angleBiheCha);
    return {QStringLiteral("GB50026-2007工程测量规范"),
            QString(),
            GetDengjiName(itemIndex + 1),
            QStringLiteral("允许附合导线长度(m):") + N(maxL),
            QStringLiteral("平均边长(m):") + N(averageL),
            QStringLiteral("测距相对中误差:1/") + N(midWuCha),
            QStringLiteral("测角中误差:") + N(jiaoWuCha),
            QStringLiteral("导线全长相对中误差:1/") + N(quanchangWucha),
            QStringLiteral("角度闭合中误差:") + N(angleBiheCha) + QStringLiteral("*sqrt(n)")};
}

double MisclosureSeconds(double f)
{
    // Azimuths either side of north must not make a misclosure of nearly 360°.
    f = std::remainder(f, 2 * M_PI);
    // A whole-hundredth misclosure may arrive a little below its value
    // (9.99999...″ for 10″); within 1e-6″ it counts as that value.
    const double tolerance = 1e-6 / 3600 * M_PI / 180;
    double d = 0, m = 0, s = 0;
    RadianToDms(d, m, s, std::fabs(f) + tolerance);
    const double sec = R(d * 3600 + m * 60 + s, 2);
    return f < 0 ? -sec : sec;
}

TPinChaResult AdjustConnectingTraverse(const TPinChaInput& in)
{
    const int n = in.count();
    if (n < 2)
        throw TarvolaError(QStringLiteral("附合导线至少需要2个观测角（起点A和终点C），无法平差！"));
    CheckPinChaInput(in);
    TPinChaResult r;
    r.kind = pcConnecting;
    SetupGrade(in, r);
    r.allowedSeconds *= std::sqrt(double(n));

    const TUserDefPoint A = SurveyPoint(in.AX, in.AY);
    const TUserDefPoint C = SurveyPoint(in.CX, in.CY);
    TUserDefPoint B, D;
    if (in.azimuthInput) {
        B = ByAzimuth(A, DmsStrToRadian(in.BX), -kKnownSideLength);
        D = ByAzimuth(C, DmsStrToRadian(in.DX), kKnownSideLength);
    } else {
        B = SurveyPoint(in.BX, in.BY);
        D = SurveyPoint(in.DX, in.DY);
    }
    if (Coincide(A, B))
        throw TarvolaError(QStringLiteral("已知点B与A重合，无法确定起始边方位，无法平差！"));
    if (Coincide(C, D))
        throw TarvolaError(QStringLiteral("已知点C与D重合，无法确定终边方位，无法平差！"));
    const TLine startSide = SideLine(B, A);
    const TLine endSide = SideLine(C, D);

    InitArrays(r, n);
    QList<double> L = Zeros(n + 1), beta = Zeros(n + 1);
    for (int i = 1; i <= n; ++i) {
        if (i < n)
            L[i] = ReadLength(in, i);
        else
            L[i] = in.azimuthInput ? kKnownSideLength : std::hypot(D.X - C.X, D.Y - C.Y);
        beta[i] = ReadAngle(in, i);
    }
    const double sign = in.rightAngles ? 1 : -1;

    // First pass with the observed angles: where does the end side point?
    double dir = Direction(startSide);
    for (int i = 1; i <= n; ++i) {
        r.oldLenArray[i] = r.lenArray[i] = L[i];
        r.oldAlfaArray[i] = beta[i];
        r.alfaArray[i] = sign * beta[i];
        dir = dir + M_PI + sign * beta[i];
    }
    r.fSeconds = MisclosureSeconds(AzimuthFromDirection(dir) - Azimuth(endSide));
    // Angle i lies between side i − 1 and side i (side 0 is B→A, side n C→D).
    QList<double> sides;
    for (int i = 1; i <= n; ++i)
        sides << (i == 1 ? std::hypot(A.X - B.X, A.Y - B.Y) : L[i - 1]) + L[i];
    const QList<double> v = AngleCorrections(sign * r.fSeconds, sides);

    // Second pass with the corrected angles.
    QList<double> turned = Zeros(n + 1);
    for (int i = 1; i <= n; ++i) {
        r.pinChaAlfa[i] = v[i - 1];
        r.temAlfaArray1[i] = r.temAlfaArray2[i] = r.changdeAlfaArray[i] = beta[i] + v[i - 1] * kSecondToRadian;
        turned[i] = sign * r.temAlfaArray1[i];
    }
    TPass p = RunPass(r, startSide, L, turned, n);
    SetClosure(r, p.sumDy - (C.Y - A.Y), p.sumDx - (C.X - A.X), p.sumL);
    CorrectStations(p.pts, L, n - 1, C, r.dxArray, r.dyArray);
    r.pinChaOlines = Polyline(startSide, p.pts, n - 1, endSide);
    CheckFinite(r.pinChaOlines);
    return r;
}

TPinChaResult AdjustClosedTraverse(const TPinChaInput& in)
{
    const int n = in.count();
    if (n < 4)
        throw TarvolaError(QStringLiteral("闭合导线至少需要4个观测角（连接角和3个多边形内角），无法平差！"));
    CheckPinChaInput(in);
    TPinChaResult r;
    r.kind = pcClosed;
    SetupGrade(in, r);
    r.allowedSeconds *= std::sqrt(double(n));

    const TUserDefPoint A = SurveyPoint(in.AX, in.AY);
    const TUserDefPoint B =
        in.azimuthInput ? ByAzimuth(A, DmsStrToRadian(in.BX), -kKnownSideLength) : SurveyPoint(in.BX, in.BY);
    if (Coincide(A, B))
        throw TarvolaError(QStringLiteral("已知点B与A重合，无法确定起始边方位，无法平差！"));
    const TLine knownSide = SideLine(B, A);

    InitArrays(r, n);
    QList<double> L = Zeros(n + 1), beta = Zeros(n + 1);
    double sumBeta = 0;
    for (int i = 1; i <= n; ++i) {
        L[i] = i < n ? ReadLength(in, i) : kKnownSideLength;
        beta[i] = ReadAngle(in, i);
        r.lenArray[i] = r.oldLenArray[i] = L[i];
        r.oldAlfaArray[i] = beta[i];
        if (i >= 2)
            sumBeta += beta[i];
    }
    r.fSeconds = MisclosureSeconds(sumBeta - (n - 3) * M_PI);
    // Polygon angle i (rows 2..n) lies between sides i − 1 and i; the last,
    // at A again, between side n − 1 and side 1.
    QList<double> sides;
    for (int i = 2; i <= n; ++i)
        sides << L[i - 1] + L[i == n ? 1 : i];
    const QList<double> v = AngleCorrections(-r.fSeconds, sides);

    QList<double> turned = Zeros(n + 1);
    for (int i = 1; i <= n; ++i) {
        r.pinChaAlfa[i] = i == 1 ? 0 : v[i - 2];
        r.temAlfaArray1[i] = r.temAlfaArray2[i] = r.changdeAlfaArray[i] = beta[i] + r.pinChaAlfa[i] * kSecondToRadian;
        // Every row, the connection angle of row 1 included, is turned on the
        // side the dialog's angle mode names.
        turned[i] = in.rightAngles ? r.temAlfaArray1[i] : -r.temAlfaArray1[i];
        r.alfaArray[i] = turned[i];
    }
    TPass p = RunPass(r, knownSide, L, turned, n);
    SetClosure(r, p.sumDy, p.sumDx, p.sumL);
    CorrectStations(p.pts, L, n - 1, A, r.dxArray, r.dyArray);
    r.pinChaOlines = Polyline(knownSide, p.pts, n - 1, SideLine(A, Moved(A, p.lastDir, L[n])));
    CheckFinite(r.pinChaOlines);
    return r;
}

TPinChaResult AdjustOpenTraverse(const TPinChaInput& in)
{
    const int n = in.count();
    if (n < 1)
        throw TarvolaError(QStringLiteral("支导线至少需要1个观测角，无法计算！"));
    CheckPinChaInput(in);
    TPinChaResult r;
    r.kind = pcOpen;
    SetupGrade(in, r);
    const TUserDefPoint A = SurveyPoint(in.AX, in.AY);
    const TUserDefPoint B = SurveyPoint(in.BX, in.BY);
    if (Coincide(A, B))
        throw TarvolaError(QStringLiteral("已知点A与B重合，无法确定起始边方位，无法计算！"));
    InitArrays(r, n);
    r.dxArray = Zeros(n + 1);
    r.dyArray = Zeros(n + 1);
    r.copyLeaderOlines = {TLine(), SideLine(A, B)};
    double dir = Direction(SideLine(A, B));
    TUserDefPoint cur = B;
    for (int i = 1; i <= n; ++i) {
        const double len = ReadLength(in, i);
        const double beta = ReadAngle(in, i);
        const double turned = in.rightAngles ? beta : -beta;
        r.alfaArray[i] = r.oldAlfaArray[i] = turned;
        r.lenArray[i] = r.oldLenArray[i] = len;
        dir = dir + M_PI + turned;
        const double dx = len * std::cos(dir);
        const double dy = len * std::sin(dir);
        r.dxArray[i] = r.LineDxArray[i] = R(dx, 4);
        r.dyArray[i] = r.LineDyArray[i] = R(dy, 4);
        const TUserDefPoint next{cur.X + dx, cur.Y + dy};
        r.copyLeaderOlines.append(SideLine(cur, next));
        cur = next;
    }
    CheckFinite(r.copyLeaderOlines);
    return r;
}

TPinChaResult AdjustNonOrientedTraverse(const TPinChaInput& in)
{
    const int n = in.count();
    if (n < 1)
        throw TarvolaError(QStringLiteral("不定向导线至少需要1条观测边，无法平差！"));
    CheckPinChaInput(in);
    TPinChaResult r;
    r.kind = pcNonOriented;
    SetupGrade(in, r);
    const TUserDefPoint A = SurveyPoint(in.AX, in.AY);
    const TUserDefPoint C = SurveyPoint(in.CX, in.CY);
    if (Coincide(A, C))
        throw TarvolaError(QStringLiteral("已知点A与C重合，无法定向，无法平差！"));

    QList<double> L = Zeros(n + 1);
    r.turnedAngles = Zeros(n + 1);
    QList<TUserDefPoint> pts(n + 1);
    pts[0] = A;
    double dir = 0; // provisional azimuth: due east
    double sumL = 0;
    for (int i = 1; i <= n; ++i) {
        L[i] = ReadLength(in, i);
        if (i >= 2) {
            const double beta = ReadAngle(in, i);
            r.turnedAngles[i] = in.rightAngles ? beta : -beta;
            dir = dir + M_PI + r.turnedAngles[i];
        }
        pts[i] = Moved(pts[i - 1], dir, L[i]);
        sumL += L[i];
    }
    const TUserDefPoint P = pts[n];
    if (Coincide(A, P))
        throw TarvolaError(QStringLiteral("导线终点与起点A重合，无法定向，无法平差！"));
    const double rot = std::atan2(C.Y - A.Y, C.X - A.X) - std::atan2(P.Y - A.Y, P.X - A.X);
    const double c = std::cos(rot), s = std::sin(rot);
    for (int i = 1; i <= n; ++i) {
        const double x = pts[i].X - A.X, y = pts[i].Y - A.Y;
        pts[i] = {A.X + x * c - y * s, A.Y + x * s + y * c};
    }
    r.copyLeaderOlines = {TLine()};
    for (int i = 1; i <= n; ++i)
        r.copyLeaderOlines.append(SideLine(pts[i - 1], pts[i]));

    SetClosure(r, pts[n].Y - C.Y, pts[n].X - C.X, sumL);
    r.eastCorrection = Zeros(n + 1);
    r.northCorrection = Zeros(n + 1);
    // Its corrections are spread as computed (its report shows no sums).
    double cumE = 0, cumN = 0;
    for (int i = 1; i <= n; ++i) {
        const double ve = -L[i] / r.sumL * r.fy, vn = -L[i] / r.sumL * r.fx;
        r.eastCorrection[i] = R(ve, 4);
        r.northCorrection[i] = R(vn, 4);
        cumE += ve;
        cumN += vn;
        pts[i] = {pts[i].X + cumE, pts[i].Y + cumN};
    }
    pts[n] = C;
    r.lenArray = L;
    r.pinChaOlines = {TLine()};
    for (int i = 1; i <= n; ++i)
        r.pinChaOlines.append(SideLine(pts[i - 1], pts[i]));
    CheckFinite(r.pinChaOlines);
    return r;
}

TPinChaResult AdjustTraverse(const TPinChaInput& in)
{
    switch (in.kind) {
    case pcConnecting: return AdjustConnectingTraverse(in);
    case pcClosed: return AdjustClosedTraverse(in);
    case pcOpen: return AdjustOpenTraverse(in);
    case pcNonOriented: return AdjustNonOrientedTraverse(in);
    default: throw TarvolaError(QStringLiteral("未知的导线类型，无法平差！"));
    }
}

// ---- reports ----------------------------------------------------------------

QString ReportDmsText(double radians) { return RadianToDmsColonPaddedStr(radians); }

namespace {

QString Compare(double a, double b)
{
    return a < b ? QStringLiteral("<") : (a == b ? QStringLiteral("=") : QStringLiteral(">"));
}

// "<" only when the angular misclosure really lies below the allowed value.
QString AngleLine(const TPinChaResult& r)
{
    const double f = r.jsResult[1];
    const double allowed = r.jsResult[2];
    return QStringLiteral("角度闭合差fb=") + N(f) + QStringLiteral("  ") + Compare(std::fabs(f), allowed) +
           QStringLiteral("允许闭合差fb容=") + N(allowed);
}

// The relative closure 1/(1/K) is within 1/T when 1/K is not below T.
QString RelativeLine(const TPinChaResult& r)
{
    QString text = QStringLiteral("导线全长相对闭合差:");
    if (r.K > 0)
        text += QStringLiteral("1/") + N(R(1 / r.K, 1)) + QStringLiteral("  ") + Compare(r.T, R(1 / r.K, 1)) +
                QStringLiteral("闭合差允许值:1/") + N(r.T);
    else
        text += QStringLiteral("0  <闭合差允许值:1/") + N(r.T);
    return text;
}

bool AngleWithin(const TPinChaResult& r) { return std::fabs(r.jsResult[1]) <= r.jsResult[2]; }

bool RelativeWithin(const TPinChaResult& r) { return r.K == 0 || R(1 / r.K, 1) >= r.T; }

// The verdict on the grade standard, stated as it really is.
QString VerdictLine(const TPinChaResult& r, bool withAngle)
{
    if (r.grade < 1 || r.grade > 8)
        return QStringLiteral("精度评定：未选择导线等级，未作评定");
    QStringList failed;
    if (withAngle && !AngleWithin(r))
        failed << QStringLiteral("角度闭合差超限");
    if (!RelativeWithin(r))
        failed << QStringLiteral("导线全长相对闭合差超限");
    if (r.sumL > r.maxL)
        failed << QStringLiteral("导线总长超过允许长度") + N(r.maxL) + QStringLiteral("m");
    if (failed.isEmpty())
        return QStringLiteral("精度评定：满足") + GetDengjiName(r.grade).mid(5) + QStringLiteral("导线精度要求");
    return QStringLiteral("精度评定：不满足") + GetDengjiName(r.grade).mid(5) + QStringLiteral("导线精度要求（") +
           failed.join(QStringLiteral("；")) + QStringLiteral("）");
}

QString SelectedGradeLine(int gradeIndex)
{
    static const char* names[] = {"一级", "二级", "三级", "图根1:500", "图根1:1000", "图根1:2000", "三等", "四等"};
    if (gradeIndex < 0 || gradeIndex > 7)
        return QString();
    return QStringLiteral("选择导线等级:") + QString::fromUtf8(names[gradeIndex]);
}

// The misclosures of the summary (jsResult, to 4 decimals: the misclosure fD
// and K are computed from), so a report and its workbook give one figure.
void AddClosureBlock(QStringList& out, const TPinChaResult& r, int d)
{
    out << QStringLiteral("导线总长L=") + N(R(r.sumL, d)) + QStringLiteral("m") << QString();
    out << QStringLiteral("导线坐标增量闭合差fx=") + N(R(r.jsResult.value(7), 4)) + QStringLiteral("m") << QString();
    out << QStringLiteral("导线坐标增量闭合差fy=") + N(R(r.jsResult.value(6), 4)) + QStringLiteral("m") << QString();
    out << QStringLiteral("导线全长闭合差fD=") + N(R(r.jsResult.value(8), 4)) + QStringLiteral("m") << QString();
    out << RelativeLine(r) << QString();
}

void AddAngleBlock(QStringList& out, const TPinChaInput& in, const TPinChaResult& r)
{
    out << QStringLiteral("-------实测角度及调整值（左转为负，右转为正）--------") << QString();
    for (int i = 1; i <= in.count(); ++i)
        out << QStringLiteral("B") + QString::number(i) + QLatin1Char('=') + ReportDmsText(r.oldAlfaArray[i]) +
                   QStringLiteral("                 调整角=") + N(r.pinChaAlfa[i]) + QLatin1Char('"');
    out << QString();
}

void AddSideBlock(QStringList& out, const QList<double>& L, const QList<double>& north, const QList<double>& east,
                  int m)
{
    out << QStringLiteral("------- 实测边长及坐标增量调整值--------") << QString();
    for (int i = 1; i <= m; ++i)
        out << QStringLiteral("第") + QString::number(i) + QStringLiteral("边长=") + N(L[i]) +
                   QStringLiteral("m   dx=") + N(R(north[i], 4)) + QStringLiteral("m   dy=") + N(R(east[i], 4)) +
                   QStringLiteral("m");
    out << QString();
}

void AddAzimuthBlock(QStringList& out, const TOLines& o)
{
    out << QStringLiteral("-------平差后导线方位--------") << QString();
    for (int i = 1; i <= High(o); ++i)
        out << QStringLiteral("第") + QString::number(i) + QStringLiteral("边：   ") + ReportDmsText(Azimuth(o[i]));
}

QString PointLine(int j, const TUserDefPoint& p)
{
    return QStringLiteral("第") + QString::number(j) + QStringLiteral("点    X=") + N(R(p.Y, 3)) +
           QStringLiteral("m    Y=") + N(R(p.X, 3)) + QStringLiteral("m");
}

} // namespace

QStringList ConnectingTraverseReport(const TPinChaInput& in, const TPinChaResult& r)
{
    const int n = in.count();
    QStringList out;
    out << QStringLiteral("-------总体计算数据--------") << QString();
    out << GetDengjiName(r.grade) << QString() << QString();
    out << AngleLine(r) << QString();
    AddClosureBlock(out, r, 4);
    out << VerdictLine(r, true) << QString();
    AddAngleBlock(out, in, r);
    AddSideBlock(out, r.lenArray, r.dyArray, r.dxArray, n - 1);
    out << QStringLiteral("-------平差后导线点坐标(点名，X,Y)--------") << QString();
    for (int j = 1; j <= n; ++j) {
        const TUserDefPoint p = StartPoint(r.pinChaOlines[j + 1]);
        out << in.rows[j - 1].name + QLatin1Char(',') + N(R(p.Y, in.decimals)) + QLatin1Char(',') +
                   N(R(p.X, in.decimals));
    }
    out << QString();
    AddAzimuthBlock(out, r.pinChaOlines);
    return out;
}

QStringList ClosedTraverseReport(const TPinChaInput& in, const TPinChaResult& r)
{
    const int n = in.count();
    QStringList out;
    out << QStringLiteral("-------总体计算数据--------") << QString();
    out << SelectedGradeLine(in.gradeIndex) << QString() << QString();
    out << AngleLine(r) << QString();
    AddClosureBlock(out, r, 3);
    out << VerdictLine(r, true) << QString();
    AddAngleBlock(out, in, r);
    AddSideBlock(out, r.lenArray, r.dyArray, r.dxArray, n - 1);
    out << QStringLiteral("-------平差后导线点坐标--------") << QString();
    for (int j = 2; j <= n + 1; ++j)
        out << PointLine(j, StartPoint(r.pinChaOlines[j]));
    out << QString();
    AddAzimuthBlock(out, r.pinChaOlines);
    return out;
}

QStringList NonOrientedTraverseReport(const TPinChaInput& in, const TPinChaResult& r)
{
    const int n = in.count();
    QStringList out;
    out << QStringLiteral("-------总体计算数据--------") << QString();
    out << SelectedGradeLine(in.gradeIndex) << QString() << QString();
    AddClosureBlock(out, r, 4);
    out << VerdictLine(r, false) << QString();
    out << QStringLiteral("-------观测角度（左转为负，右转为正）--------") << QString();
    for (int j = 2; j <= n; ++j)
        out << QStringLiteral("B") + QString::number(j - 1) + QLatin1Char('=') + ReportDmsText(r.turnedAngles[j]);
    out << QString();
    AddSideBlock(out, r.lenArray, r.northCorrection, r.eastCorrection, n);
    out << QStringLiteral("-------平差后导线点坐标--------") << QString();
    for (int q = 1; q <= n; ++q)
        out << PointLine(q, StartPoint(r.pinChaOlines[q]));
    out << PointLine(n + 1, EndPoint(r.pinChaOlines[n]));
    out << QString();
    AddAzimuthBlock(out, r.pinChaOlines);
    return out;
}

QStringList TraverseReport(const TPinChaInput& in, const TPinChaResult& r)
{
    switch (r.kind) {
    case pcConnecting: return ConnectingTraverseReport(in, r);
    case pcClosed: return ClosedTraverseReport(in, r);
    case pcNonOriented: return NonOrientedTraverseReport(in, r);
    default: return {};
    }
}

// ---- the stored object ------------------------------------------------------

TOLines BuildPinChaObject(const TPinChaInput& in, const TPinChaResult& r)
{
    const int n = in.count();
    TOLines o;
    switch (in.kind) {
    case pcConnecting: o = r.pinChaOlines; break;
    case pcClosed:
        o = r.pinChaOlines.mid(0, n + 1); // without the side after the closing point
        break;
    case pcOpen: o = r.copyLeaderOlines; break;
    case pcNonOriented: o = r.pinChaOlines; break;
    default: throw TarvolaError(QStringLiteral("未知的导线类型，无法平差！"));
    }
    for (int i = 1; i <= High(o); ++i)
        o[i].LineGroupUseType = kPinChaObjectKind;
    const bool signedAngles = in.kind == pcOpen || in.kind == pcNonOriented;
    for (int i = 1; i <= n && i <= High(o); ++i) {
        TLine& line = o[i];
        PinChaGeo::SetAngleBracketText(line, in.rows[i - 1].name);
        double len = 0;
        if (in.kind == pcConnecting || in.kind == pcClosed)
            len = r.lenArray[i];
        else
            len = StrToFloat(in.rows[i - 1].length);
        double alfa = in.rows[i - 1].angle.trimmed().isEmpty() ? 0 : DmsStrToRadian(in.rows[i - 1].angle);
        if (signedAngles && !in.rightAngles)
            alfa = -alfa;
        SetLineValue(line, QStringLiteral("len="), len);
        SetLineValue(line, QStringLiteral("alfa="), alfa);
    }
    TLine& first = o[1];
    SetLineValue(first, QStringLiteral("MeasureAngN="), n);
    SetLineValue(first, QStringLiteral("PinCha="), in.kind);
    if (in.kind != pcOpen)
        SetLineValue(first, QStringLiteral("ID="), in.gradeIndex + 1);
    if (in.kind == pcConnecting)
        SetLineValue(first, QStringLiteral("DG="), in.gradeIndex);
    SetLineValue(first, QStringLiteral("ptCount="), n);
    if (in.kind == pcConnecting || in.kind == pcClosed) {
        SetLineValue(first, QStringLiteral("DirAng="), in.azimuthInput ? 1 : 0);
        if (in.azimuthInput) {
            SetLineValue(first, QStringLiteral("A1="), DmsStrToRadian(in.BX));
            if (in.kind == pcConnecting)
                SetLineValue(first, QStringLiteral("A2="), DmsStrToRadian(in.DX));
        }
    }
    SetLineValue(first, QStringLiteral("Rot="), in.rightAngles ? 1 : 0);
    if (in.showLength)
        SetLineValue(first, QStringLiteral("B1="), 1);
    if (in.showAngle)
        SetLineValue(first, QStringLiteral("B2="), 1);
    if (in.showAzimuth)
        SetLineValue(first, QStringLiteral("B3="), 1);
    // Every kind keeps its coordinate decimals, so that it reopens with them.
    SetLineValue(first, QStringLiteral("SE4="), in.decimals);
    SetLineValue(first, QStringLiteral("isRoad="), 1);
    return o;
}

// ---- worked examples --------------------------------------------------------

namespace {

QList<TPinChaRow> ExampleRows(const QStringList& names, const QStringList& angles, const QStringList& lengths)
{
    QList<TPinChaRow> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append({names[i], angles.value(i), lengths.value(i)});
    return rows;
}

QStringList ConnectingNames(int n)
{
    QStringList names{QStringLiteral("A")};
    for (int i = 1; i < n - 1; ++i)
        names << QString::number(i);
    names << QStringLiteral("C");
    return names;
}

QStringList Words(const char* text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); }

} // namespace

TPinChaExample ConnectingTraverseExample(int index)
{
    TPinChaExample e;
    TPinChaInput& in = e.input;
    in.kind = pcConnecting;
    e.setsInputMode = true;
    QStringList angles, lengths;
    switch (index) {
    case 0:
        angles = Words("175:21:12 168:30:58 236:08:07 60:05:14 213:29:26 194:02:19 152:22:30 205:35:42 152:40:51");
        lengths = Words("488.869 520.938 467.588 461.938 503.854 747.540 877.194 782.717");
        in.azimuthInput = true;
        in.BX = QStringLiteral("287:24:51");
        in.DX = QStringLiteral("225:41:20");
        in.AX = QStringLiteral("71665.076"), in.AY = QStringLiteral("60031.651");
        in.CX = QStringLiteral("70509.290"), in.CY = QStringLiteral("56011.903");
        break;
    case 1:
        angles = Words("67:54:44 248:28:06 100:05:57 279:07:09 91:24:36");
        lengths = Words("161.01 239.45 169.12 132.62");
        in.azimuthInput = true;
        in.BX = QStringLiteral("137:24:26");
        in.DX = QStringLiteral("24:25:22");
        in.AX = QStringLiteral("1873.59"), in.AY = QStringLiteral("8785.05");
        in.CX = QStringLiteral("2115.73"), in.CY = QStringLiteral("9255.58");
        break;
    case 2:
        angles = Words("96:58:38 128:21:18 165:57:17 193:04:04 166:19:24 210:39:16 220:42:38 107:31:19 127:35:36 "
                       "177:44:46 200:33:52 69:07:05 194:34:13");
        lengths = Words("245.986 248.717 230.702 164.725 192.102 183.467 208.124 231.362 218.975 156.284 157.602 "
                        "161.843");
        in.AX = QStringLiteral("994183.736"), in.AY = QStringLiteral("459594.456");
        in.BX = QStringLiteral("994383.7325"), in.BY = QStringLiteral("459595.6312");
        in.CX = QStringLiteral("995480.245"), in.CY = QStringLiteral("460524.885");
        in.DX = QStringLiteral("995443.7855"), in.DY = QStringLiteral("460328.2363");
        break;
    case 3:
        angles = Words("296:07:37 146:58:40 135:09:40 145:36:20 158:00:30");
        lengths = Words("164.49 154.65 179.04 160.12");
        in.AX = QStringLiteral("8640.97"), in.AY = QStringLiteral("3068.6");
        in.BX = QStringLiteral("8566.975"), in.BY = QStringLiteral("3001.332");
        in.CX = QStringLiteral("8538.88"), in.CY = QStringLiteral("3547.32");
        in.DX = QStringLiteral("8630.127"), in.DY = QStringLiteral("3588.234");
        break;
    default:
        angles = Words("236:24 129:35:06 209:00:02 43:28:42 112:29:26 170:49:07 178:13:39");
        lengths = Words("1111.352 1246.065 1372.415 1542.47 1556.885 1142.261");
        in.AX = in.CX = QStringLiteral("739728.28");
        in.AY = in.CY = QStringLiteral("764871.86");
        in.BX = in.DX = QStringLiteral("741816.391");
        in.BY = in.DY = QStringLiteral("763497.163");
        break;
    }
    if (index >= 2) {
        e.setsAngleSide = true;
        in.rightAngles = false;
    }
    lengths << QString(); // row n: the side after C is the known side C->D
    in.rows = ExampleRows(ConnectingNames(int(angles.size())), angles, lengths);
    return e;
}

TPinChaExample ClosedTraverseExample()
{
    TPinChaExample e;
    TPinChaInput& in = e.input;
    in.kind = pcClosed;
    const QStringList angles = Words("228:57:21 130:05:28 203:39:20 119:23:07 140:14:16 121:32:01 145:53:53 "
                                     "143:04:49 139:23:15 116:43:59");
    QStringList lengths = Words("307.103 253.969 263.123 251.949 290.456 322.218 344.968 322.675 263.597");
    lengths << QString();
    QStringList names{QStringLiteral("A")};
    for (int i = 1; i <= 8; ++i)
        names << QString::number(i);
    names << QStringLiteral("A");
    in.rows = ExampleRows(names, angles, lengths);
    in.AX = QStringLiteral("42634.739"), in.AY = QStringLiteral("53725.352");
    in.BX = QStringLiteral("42421.234"), in.BY = QStringLiteral("53432.231");
    return e;
}

TPinChaExample OpenTraverseExample()
{
    TPinChaExample e;
    TPinChaInput& in = e.input;
    in.kind = pcOpen;
    in.rows = ExampleRows(Words("1 2 3 4 5"), Words("99:01 167:45:36 123:11:24 189:20:36 179:59:18"),
                          Words("225.85 139.03 172.57 100.07 102.48"));
    in.AX = QStringLiteral("2560.694"), in.AY = QStringLiteral("1300.427");
    in.BX = QStringLiteral("2507.69"), in.BY = QStringLiteral("1215.63");
    return e;
}

TPinChaExample NonOrientedTraverseExample()
{
    TPinChaExample e;
    TPinChaInput& in = e.input;
    in.kind = pcNonOriented;
    in.rows = ExampleRows(Words("A 1 2 3 4"), QStringList{QString()} + Words("167:45:36 123:11:24 189:20:36 179:59:18"),
                          Words("225.85 139.03 172.57 100.07 102.48"));
    in.AX = QStringLiteral("2507.69"), in.AY = QStringLiteral("1215.63");
    in.CX = QStringLiteral("2166.74"), in.CY = QStringLiteral("1757.27");
    return e;
}

QList<TTraverseStake> TraverseControlStakes(int kind, const TOLines& lines, int decimals)
{
    QList<TTraverseStake> out;
    const qsizetype n = lines.size() - 1;
    if (n < 1)
        return out;
    auto at = [&](const TUserDefPoint& p, const QString& name) { out.append({RoundPoint(p, decimals), name}); };
    auto name = [&](qsizetype j) { return PinChaGeo::AngleBracketText(lines[j]); };
    switch (kind) {
    case pcConnecting:
        for (qsizetype j = 1; j <= n; ++j)
            at(PinChaGeo::EndPoint(lines[j]), j == n ? QStringLiteral("D") : name(j));
        at(PinChaGeo::StartPoint(lines[1]), QStringLiteral("B"));
        break;
    case pcClosed:
        // The last line closes on the first station: no second stake there.
        for (qsizetype j = 1; j < n; ++j)
            at(PinChaGeo::EndPoint(lines[j]), name(j));
        at(PinChaGeo::StartPoint(lines[1]), QStringLiteral("B"));
        break;
    case pcOpen:
        for (qsizetype j = 1; j <= n; ++j)
            at(PinChaGeo::EndPoint(lines[j]), j == 1 ? QStringLiteral("B") : name(j));
        at(PinChaGeo::StartPoint(lines[1]), QStringLiteral("A"));
        break;
    case pcNonOriented:
        for (qsizetype j = 1; j <= n; ++j)
            at(PinChaGeo::StartPoint(lines[j]), name(j));
        at(PinChaGeo::EndPoint(lines[n]), QStringLiteral("C"));
        break;
    default: break;
    }
    return out;
}

QList<TUserDefPoint> TraverseStakePoints(const TOLines& lines, int decimals)
{
    QList<TUserDefPoint> out;
    for (qsizetype j = 1; j < lines.size(); ++j)
        out.append(RoundPoint(PinChaGeo::StartPoint(lines[j]), decimals));
    if (lines.size() > 1)
        out.append(RoundPoint(PinChaGeo::EndPoint(lines.last()), decimals));
    return out;
}

TOLines CreateTraverseControlStake(const TUserDefPoint& p, const QString& name)
{
    TOLines o{TLine(), CreateCircleLine(p, 1)};
    TLine& l = o[1];
    SetLineValue(l, QStringLiteral("ShowName="), 1);
    SetLineValue(l, QStringLiteral("H="), 0);
    SetLineValue(l, QStringLiteral("PointType="), 0);
    PinChaGeo::SetAngleBracketText(l, name);
    TOlinesHelper::SetOlinesFunction(o, 55);
    return o;
}
