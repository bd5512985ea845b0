#include "featurelines/TemplateObjects.h"

#include "excel/DataXlsReader.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/GouJianLookup.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <algorithm>

namespace {

constexpr int kBaileyFirstTemplate = 14;

void requireLines(const TOLines& olines)
{
    if (olines.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
}

double width(const TOlinesLimit& l) { return l.MaxX - l.MinX; }

} // namespace

TOLines CentreOlinesOn(const TOLines& o, const TOLines& target)
{
    const TUserDefPoint from = GetOlinesCenterPoint(o);
    const TUserDefPoint to = GetOlinesCenterPoint(target);
    return MoveOlinesByOffset(o, to.X - from.X, to.Y - from.Y);
}

void PlaceCalculationTemplate(int page, const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    requireLines(olines);
    // The lookup raises when the file, the page or the template is missing,
    // before the outline is touched.
    const TOLines placed = CentreOlinesOn(LoadGouJianOlinesFromPage(page, 1), olines);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(placed);
}

void PlaceHangingBasketObject(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    requireLines(olines);
    TOLinesSet set;
    LoadOlinesSetFromDataXls(QString::fromUtf16(kBasketWorkbookName), set);
    if (set.size() < 2 || set[1].size() < 2)
        throw TarvolaError(QStringLiteral("挂篮模型文件中没有对象"));
    TOLines o = set[1];
    SetLineValue(o[1], QStringLiteral("ChuShi="), 1);
    const TUserDefPoint corner = GetOlinesTopLeftPoint(o);
    const TUserDefPoint at = olines[1].ExtractPoint(0);
    o = MoveOlinesByOffset(o, at.X - corner.X, at.Y - corner.Y);
    SetOlinesUseTypeExceptTextAndArrow(kBasketObjectKind, o);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(o);
}

void PlaceBaileyGroups(const TOLinesSet& objects, int type)
{
    const TPageStoreRollback keepPage;
    if (type < 0 || type >= kBaileyGroupTypes)
        throw TarvolaError(QStringLiteral("贝雷组类型不正确"));
    if (objects.size() < 2)
        throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
    // Every template is read first: a missing one leaves the page as it is.
    TOLinesSet templates{TOLines()};
    for (int k = 0; k < kBaileyGroupTypes; ++k)
        templates.append(LoadGouJianOlines(kBaileyFirstTemplate + k));
    const TOLines& group = templates[type + 1];
    TOLinesSet placed{TOLines()};
    for (qsizetype k = 1; k < objects.size(); ++k) {
        if (objects[k].size() < 2)
            continue;
        TOLines copy = CentreOlinesOn(group, CreateOlinesFromLine(GetOlinesVerMiddleLine(objects[k])));
        SetOlinesSelected(false, copy);
        placed.append(copy);
    }
    DeleteOlinesSetFromMylines(objects);
    AddOlinesSetToMylines(placed);
}

void SpreadOverlappingBaileyObjects(const TOLinesSet& objects)
{
    const TPageStoreRollback keepPage;
    if (objects.size() != 3)
        throw TarvolaError(QStringLiteral("此功能只能针对两个对象，操作失败"));
    TOLines a = objects[1], b = objects[2];
    if (GetOlinesTopLeftPoint(b).X < GetOlinesTopLeftPoint(a).X)
        std::swap(a, b);
    const TOlinesLimit la = GetOlinesLimit(a), lb = GetOlinesLimit(b);
    const double w = width(la) + width(lb);
    const double s = lb.MaxX - la.MinX;
    if (s > w + 1e-9)
        throw TarvolaError(QStringLiteral("两对象间有间隙，不能用此命令作调整，操作失败"));
    const double d = std::max(0.0, (w - s) / 2);
    TOLinesSet moved{TOLines(), MoveOlinesByOffset(a, -d, 0), MoveOlinesByOffset(b, d, 0)};
    DeleteOlinesSetFromMylines(objects);
    AddOlinesSetToMylines(moved);
}
