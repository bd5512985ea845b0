#include "project/GouJianLookup.h"

#include "project/LineDataBase.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <functional>

namespace {

const QString kKey = QStringLiteral("GOUJIAN=");
// Page 1 holds the members numbered below this.
constexpr int kPageOneMembers = 40;

TarvolaError missingMember(int page, int n)
{
    return TarvolaError(QStringLiteral("构件库工程第%1页中没有编号为%2的构件").arg(page).arg(n));
}

TOLinesSet readPage(int page)
{
    const QString path = ReferenceProjectPath();
    if (!QFileInfo(path).isFile())
        throw TarvolaError(QStringLiteral("构件库工程文件不存在：") + QDir::toNativeSeparators(path));
    TLineFDBase db(path, true);
    const QString table = QStringLiteral("Page%1").arg(page);
    if (page < 1 || !db.PageExists(table))
        throw TarvolaError(QStringLiteral("构件库工程中没有第%1页").arg(page));
    return db.ReadOLinesSet(table);
}

TOLines findOnPage(int page, int n, const std::function<bool(const TLine&)>& matches)
{
    const TOLinesSet set = readPage(page);
    for (qsizetype k = 1; k < set.size(); ++k)
        if (set[k].size() > 1 && matches(set[k][1]))
            return set[k];
    throw missingMember(page, n);
}

} // namespace

QString ReferenceProjectPath() { return FindFileNoCase(HostAppPath(), QString::fromUtf16(kReferenceProjectName)); }

TOLines LoadGouJianOlines(int n)
{
    if (n >= kPageOneMembers)
        throw missingMember(1, n);
    return findOnPage(1, n, [n](const TLine& line) { return std::abs(GetLineValue(line, kKey) - n) < 1e-4; });
}

TOLines LoadGouJianOlinesFromPage(int page, int n)
{
    return findOnPage(page, n, [n](const TLine& line) {
        const double g = GetDouble(line.lineStr, kKey, 0);
        return std::isfinite(g) && std::abs(g) < 2147483648.0 && int(std::trunc(g)) == n;
    });
}

TOLinesSet LoadReferencePageOlinesSet(int page) { return readPage(page); }
