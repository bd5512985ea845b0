#include "segments/SegmentEndSections.h"

#include "objects/GeoObjects.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

#include <exception>

namespace {

constexpr double kSectionDrop = 3;

QList<double> EndArray(const TOLines& segment, int line, QChar prefix)
{
    QList<double> a(16, 0.0);
    if (segment.size() <= line)
        return a;
    for (int i = 1; i <= 15; ++i)
        a[i] = GetLineValue(segment[line], QString(prefix) + QString::number(i) + QLatin1Char('='));
    return a;
}

TOLines PlacedBelow(const TOLines& segment, const TOLines& section)
{
    if (section.size() < 2)
        return {};
    const TOlinesLimit s = GetOlinesLimit(segment);
    const TOlinesLimit o = GetOlinesLimit(section);
    return MoveOlinesByOffset(section, s.MinX - o.MinX, s.MinY - kSectionDrop - o.MaxY);
}

TOLines EndSection(const TOLines& segment, bool left)
{
    TOLines l, r;
    if (!ReadSegmentEndSections(segment, l, r))
        return {};
    return PlacedBelow(segment, left ? l : r);
}

} // namespace

QString LineFormatServiceMissingMessage()
{
    return QStringLiteral("未找到线格式服务（%1），无法读取节段端截面，操作终止").arg(PATH_LineFormatJson);
}

bool GetSecOlinesFromJson(const QString& text, TOLines& first, TOLines& second)
{
    const std::shared_ptr<ILineFormat> format = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    if (!format)
        throw TarvolaError(LineFormatServiceMissingMessage());
    TOLinesSet set;
    try {
        format->LoadFromStr(set, text);
    } catch (const std::exception&) {
        // Text the service cannot read holds no outline.
        return false;
    }
    if (set.size() < 2)
        return false;
    first = set[1];
    if (set.size() > 2)
        second = set[2];
    return true;
}

bool ReadSegmentEndSections(const TOLines& segment, TOLines& left, TOLines& right)
{
    if (segment.size() < 4)
        return false;
    TOLines l, r;
    if (!GetSecOlinesFromJson(segment[3].lineStr, l, r) || l.size() < 2 || r.size() < 2)
        return false;
    left = l;
    right = r;
    return true;
}

TOLines ExtractLeftSecOlines(const TOLines& segment) { return EndSection(segment, true); }

TOLines ExtractRightSecOlines(const TOLines& segment) { return EndSection(segment, false); }

QList<double> ExtractDDArrayFromElementSegOlines(const TOLines& segment)
{
    return EndArray(segment, 1, QLatin1Char('d'));
}

QList<double> ExtractRRArrayFromElementSegOlines(const TOLines& segment)
{
    return EndArray(segment, 2, QLatin1Char('r'));
}

double GetEleSegLength(const TOLines& segment)
{
    if (segment.size() < 2)
        return 0;
    const double t3 = GetLineValue(segment[1], QStringLiteral("t3="));
    if (t3 != 0)
        return t3;
    const TOlinesLimit l = GetOlinesLimit(segment);
    return l.MaxX - l.MinX;
}
