#include "earthwork/DesignLineRows.h"

#include "kernel/LineConstruct.h"
#include "kernel/LineTransform.h"
#include "objects/GeoPrimitives.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <cmath>

namespace {

void Set(TLine& l, const char* key, double v) { SetLineValue(l, QString::fromLatin1(key), v); }

TOLines Side(const QList<double>& A, const QList<double>& C, const QList<double>& D, bool left, const TUserDefPoint& p0)
{
    const double s = left ? -1 : 1;
    const qsizetype n = std::min({A.size(), C.size(), D.size()}) - 1;
    TOLines out;
    TUserDefPoint q = p0;
    for (qsizetype i = 1; i <= n; ++i) {
        double a = A[i], c = C[i];
        const double d = D[i];
        const int unknowns = int(a == kUnknownRowValue) + int(c == kUnknownRowValue) + int(d == kUnknownRowValue);
        // A row must name exactly one unknown: otherwise the marker value
        // would enter the geometry as a length.
        if (unknowns != 1)
            throw TarvolaError(QStringLiteral("横断面第%1行（%2）应有且只有一个未知量，请修改")
                                   .arg(i)
                                   .arg(left ? QStringLiteral("左侧") : QStringLiteral("右侧")));
        bool givenA = true, givenC = true, givenD = true;
        if (c == kUnknownRowValue) {
            c = std::fabs(d) < 0.2 ? s * a * d : s * a / d;
            givenC = false;
        } else if (a == kUnknownRowValue) {
            a = d == 0 ? 0 : std::fabs(d) < 0.2 ? s * c / d : s * c * d;
            givenA = false;
        } else {
            givenD = false;
        }
        TLine l = GetLineFromTwoPoint(q, q + TUserDefPoint{a, c});
        Set(l, "PingJu=", givenA ? 1 : 0);
        Set(l, "GaoCha=", givenC ? 1 : 0);
        Set(l, "PoDu=", givenD ? 1 : 0);
        Set(l, left ? "left=" : "right=", 1);
        Set(l, "DesignLine=", 1);
        Set(l, "a!=", a);
        Set(l, "b!=", c);
        Set(l, "p!=", d);
        if (i == n)
            l = ExtendLineAtEnd(l, 30);
        q = q + TUserDefPoint{a, c};
        if (std::hypot(a, c) >= 1e-6 || i == n)
            AppendLineToOlinesKeepZero(out, l);
    }
    return out;
}

} // namespace

TOLines CreateCrossSectionDesignOlines(const QList<double>& leftA, const QList<double>& rightA,
                                       const QList<double>& leftC, const QList<double>& rightC,
                                       const QList<double>& leftD, const QList<double>& rightD, double km,
                                       double metres, double level, const TUserDefPoint& basePt)
{
    TOLines out = ConcatOlines(Side(leftA, leftC, leftD, true, basePt), Side(rightA, rightC, rightD, false, basePt));
    if (out.size() < 3)
        throw TarvolaError(QStringLiteral("横断面设计线至少需要两段，请修改"));
    for (qsizetype i = 1; i < out.size(); ++i) {
        out[i].tag1 = 0;
        out[i].LineColor = 255;
        Set(out[i], "DesignLine=", 1);
    }
    Set(out[1], "basePt1x=", basePt.X);
    Set(out[1], "basePt1y=", basePt.Y);
    TLine& l2 = out[2];
    Set(l2, "lich=", km);
    Set(l2, "mi=", metres);
    Set(l2, "GaoCheng=", level);
    Set(l2, "StageCount=", 1);
    Set(l2, "TianFangTu=", 100);
    Set(l2, "TianFangShi=", 0);
    Set(l2, "SongTu=", 0);
    Set(l2, "PuTongTu=", 100);
    Set(l2, "YingTu=", 0);
    Set(l2, "RuanShi=", 0);
    Set(l2, "CiJianShi=", 0);
    Set(l2, "JianShi=", 0);
    return out;
}
