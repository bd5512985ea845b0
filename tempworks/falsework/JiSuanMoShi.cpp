#include "falsework/JiSuanMoShi.h"

#include "objects/GeoObjects.h"
#include "project/GouJianLookup.h"
#include "project/LineDataBase.h"
#include "records/ObjectKinds.h"
#include "records/TarvolaError.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

TOLinesSet LoadCalculationModeTemplate(int page)
{
    const QString path = ReferenceProjectPath();
    if (!QFileInfo(path).isFile())
        throw TarvolaError(QStringLiteral("未找到计算模式模板工程：") + QDir::toNativeSeparators(path));
    TLineFDBase db(path, true);
    const QString table = QStringLiteral("Page%1").arg(page);
    if (page < 1 || !db.PageExists(table))
        throw TarvolaError(QStringLiteral("计算模式模板工程中没有第%1页").arg(page));
    TOLinesSet set = db.ReadOLinesSet(table);
    if (set.size() < 2)
        throw TarvolaError(QStringLiteral("计算模式模板工程第%1页中没有对象").arg(page));
    return set;
}

TOLinesSet CalculationModeGuides(const TOLinesSet& page)
{
    const auto selectedOfKind = [&page](int kind) {
        TOLinesSet r{TOLines()};
        for (qsizetype k = 1; k < page.size(); ++k)
            if (page[k].size() > 1 && page[k][1].LineGroupUseType == kind && page[k][1].lsSelected)
                r.append(page[k]);
        return r;
    };
    TOLinesSet guides = selectedOfKind(kPointAnnotationKind);
    if (guides.size() > 1)
        return guides;
    guides = selectedOfKind(kArrowKind);
    for (qsizetype k = 1; k < guides.size(); ++k)
        std::swap(guides[k][1].Points[0], guides[k][1].Points[1]);
    return guides;
}

TOLinesSet MoveTemplateToBasePoint(TOLinesSet set, const TUserDefPoint& basePoint)
{
    TOLines all{TLine()};
    for (qsizetype k = 1; k < set.size(); ++k)
        all.append(set[k].mid(1));
    if (all.size() < 2)
        return set;
    const TOlinesLimit lim = GetOlinesLimit(all);
    MoveOlinesSetByOffset(set, basePoint.X - lim.MinX, basePoint.Y - lim.MaxY);
    return set;
}
