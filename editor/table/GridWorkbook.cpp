#include "table/GridWorkbook.h"

#include "desktop/DefaultProgram.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QDir>
#include <QStandardPaths>

namespace {
TGridWorkbookExchange& Exchange() { return SessionSlot<TGridWorkbookExchange>(); }
} // namespace

TGridWorkbookExchange SetGridWorkbookExchange(TGridWorkbookExchange exchange)
{
    TGridWorkbookExchange previous = Exchange();
    Exchange() = std::move(exchange);
    return previous;
}

const TGridWorkbookExchange& GridWorkbookExchange() { return Exchange(); }

QString GridOutputWorkbookPath(const QString& fileName)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

void WriteGridToWorkbook(const QString& path, const QString& sheet, const TStringGridData& grid)
{
    if (!Exchange().WriteGrid)
        throw TarvolaError(QStringLiteral("电子表格读写功能没有安装"));
    Exchange().WriteGrid(path, sheet, grid);
}

TStringGridData ReadGridFromWorkbook(const QString& path, const QString& sheet)
{
    if (!Exchange().ReadGrid)
        throw TarvolaError(QStringLiteral("电子表格读写功能没有安装"));
    return Exchange().ReadGrid(path, sheet);
}

void OpenWorkbookFile(const QString& path)
{
    const bool opened = Exchange().OpenFile ? Exchange().OpenFile(path) : OpenWithDefaultProgram(path);
    if (!opened)
        throw TarvolaError(QStringLiteral("无法打开文件%1").arg(path));
}
