#include "setout/PointTextGroups.h"

#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <functional>

void ParseControlPointText(const QString& text, TUserDefPoint& point, double& height)
{
    const QStringList f = text.split(QLatin1Char(','));
    if (f.size() < 3)
        throw EConvertError(QStringLiteral("“%1”不是一个有效的数值.").arg(text));
    const double y = StrToFloat(f[1]);
    if (f.size() == 3) {
        point = {StrToFloat(f[2]), y};
        height = 0;
        return;
    }
    point = {StrToFloat(f[2]), y};
    height = StrToFloat(f[3]);
}

QString GetPointNameOfControlPointText(const QString& text)
{
    const qsizetype i = text.indexOf(QLatin1Char(','));
    return i < 0 ? QString() : text.left(i);
}

TOLinesSet GroupOlinesByLineType(const TOLines& o)
{
    const bool forced = o.size() > 1 && GetLineValue(o[1], QStringLiteral("Force=")) == 1;
    auto type = [](const TLine& l) { return GetLineValue(l, QStringLiteral("LineType=")); };
    QList<std::function<bool(const TLine&)>> parts;
    auto ofType = [&](double t) { return [=](const TLine& l) { return type(l) == t; }; };
    if (forced)
        parts << ofType(666);
    else
        parts << ofType(1) << ofType(2);
    parts << [](const TLine& l) { return l.tag1 == 100; };
    for (double t : {4.0, 5.0, 6.0, 7.0})
        parts << ofType(t);
    TOLinesSet set{TOLines()};
    for (const auto& take : parts) {
        TOLines part;
        for (qsizetype i = 1; i < o.size(); ++i)
            if (take(o[i]))
                TOlinesHelper::AddLine(part, o[i]);
        if (part.size() > 1)
            set.append(part);
    }
    return set;
}
