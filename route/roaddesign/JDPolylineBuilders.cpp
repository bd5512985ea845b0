#include "roaddesign/JDPolylineBuilders.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"

#include <QRegularExpression>

#include <cmath>

namespace {} // namespace

TOLines BuildPolylineFromSteps(const TUserDefPoint& base, const QList<TUserDefPoint>& steps, const TLine& line0,
                               bool road, bool endFlag)
{
    TOLines o{line0};
    TUserDefPoint p = base;
    for (const TUserDefPoint& s : steps) {
        const TUserDefPoint q{p.X + s.X, p.Y + s.Y};
        if (GetDistanceOfTwoPoint(p, q) <= 1e-4)
            continue;
        TLine leg = GetLineFromTwoPoint(p, q);
        leg.LineGroupUseType = kPolyLineKind;
        SetLineValue(leg, QStringLiteral("endFlag="), endFlag ? 1 : 0);
        o.append(leg);
        p = q;
    }
    if (o.size() < 2)
        return {};
    SetLineValue(o[1], QStringLiteral("LineCount="), double(o.size() - 1));
    if (road)
        SetLineValue(o[1], QStringLiteral("isRoad="), 1);
    return o;
}

double ParseTurningAngle(const QString& text)
{
    QString t = text.trimmed();
    double sign = 1;
    if (t.startsWith(QLatin1Char('-'))) {
        sign = -1;
        t = t.mid(1);
    }
    const QStringList parts = t.split(QRegularExpression(QStringLiteral("[:;,]")));
    double v[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        const QString part = parts[i].trimmed();
        if (part.isEmpty())
            continue;
        if (!TryStrToFloat(part, v[i]) || !std::isfinite(v[i]))
            throw TarvolaError(QStringLiteral("数据有问题,操作失败！"));
    }
    return sign * (v[0] + v[1] / 60 + v[2] / 3600) * M_PI / 180;
}

QList<TUserDefPoint> StepsFromLengthsAndAngles(const QList<double>& lengths, const QList<double>& angles,
                                               double azimuth)
{
    // Direction angle from +X, counter-clockwise; a right turn lowers it.
    double theta = azimuth <= M_PI / 2 ? M_PI / 2 - azimuth : 5 * M_PI / 2 - azimuth;
    QList<TUserDefPoint> steps;
    for (qsizetype j = 0; j < lengths.size(); ++j) {
        theta -= j < angles.size() ? angles[j] : 0;
        steps.append({lengths[j] * std::cos(theta), lengths[j] * std::sin(theta)});
    }
    return steps;
}

TOLinesSet CreateJDLabels(const TOLines& polyline, const QString& prefix, int first, double size)
{
    TOLinesSet out{TOLines()};
    auto label = [&](const TUserDefPoint& p, int number) {
        TOLines t = CreateTextOlinesAtPoint(MeasuringCanvas(), p, prefix + QString::number(number), 0, size);
        if (t.size() > 1) {
            t[1].LineColor = 255;
            out.append(t);
        }
    };
    for (qsizetype i = 1; i < polyline.size(); ++i) {
        label(GetLineStartPoint(polyline[i]), first + int(i) - 1);
        if (i == polyline.size() - 1)
            label(GetLineEndPoint(polyline[i]), first + int(i));
    }
    return out;
}

bool IsJDLabelText(const QString& text, const QString& prefix)
{
    if (prefix.isEmpty() || !text.startsWith(prefix) || text.size() == prefix.size())
        return false;
    for (const QChar c : QStringView(text).mid(prefix.size()))
        if (!c.isDigit())
            return false;
    return true;
}
