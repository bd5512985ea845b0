#include "sections/SectionCheckReport.h"

#include "desktop/ExportFiles.h"
#include "docx/WordDocument.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/SectionMeasures.h"

#include <cmath>

TCompressionZone CompressionZoneAtDepth(const TOLines& section, double x, double offset)
{
    const TOlinesLimit b = GetOlinesLimit(section);
    const double y = b.MaxY - x;
    const TLine cut = GetLineFromTwoPoint({b.MinX - 1, y}, {b.MaxX + 1, y});
    TCompressionZone z;
    if (!CalculateStaticMomentOfSectionOlines(section, offset, cut, z.moment, z.area))
        throw TarvolaError(QStringLiteral("截面不是封闭的截面，无法计算受压区！"));
    return z;
}

double SectionHeight(const TOLines& section)
{
    if (section.size() < 2)
        throw TarvolaError(QStringLiteral("截面不是封闭的截面，无法计算受压区！"));
    const TOlinesLimit b = GetOlinesLimit(section);
    return b.MaxY - b.MinY;
}

void RequirePositive(double v, const QString& message)
{
    if (!(v > 0) || !std::isfinite(v))
        throw TarvolaError(message);
}

TWordDocument SectionCheckDocument(const QString& title, const QStringList& lines)
{
    TWordDocument doc;
    doc.AddHeading(title, 1);
    for (const QString& l : lines)
        doc.AddParagraph(l);
    return doc;
}

QString SaveSectionCheckDocument(const QString& title, const QStringList& lines)
{
    const QString path = NewExportFilePath(title, QStringLiteral("docx"));
    SectionCheckDocument(title, lines).SaveToFile(path);
    return path;
}

QString ReportNumber(double v, int decimals) { return FloatToStr(RoundByFormat(v, decimals)); }
