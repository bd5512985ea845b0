#include "tunnel/TunelCheckPoints.h"

#include "tunnel/TunelSecP.h"

#include "alignment/CenterLineCalculate.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

double Num(const TLine& l, const char* key)
{
    const double v = GetDouble(l.lineStr, QString::fromLatin1(key), 0);
    return std::isfinite(v) ? v : 0;
}

QString F4(double v) { return FormatText(QStringLiteral("%.4f"), {v}); }

} // namespace

TStrTable CheckPointDeviationTable(const TOLinesSet& rangeObjects, const TOLines& measuredPoints,
                                   const TCenterLineCalculate& centerLine)
{
    std::vector<std::unique_ptr<TTunelSecRange>> ranges;
    for (qsizetype i = 1; i < rangeObjects.size(); ++i) {
        const TOLines& o = rangeObjects[i];
        if (o.size() < 2 || !GetBoolean(o[1].lineStr, QStringLiteral("IsMode="), false))
            continue;
        auto r = std::make_unique<TTunelSecRange>();
        r->LoadFromOlines(o);
        ranges.push_back(std::move(r));
    }
    if (ranges.empty())
        throw TarvolaError(QStringLiteral("当前选中页面，未找到连续隧道断面，请重新选择页面"));

    // The range of a distance: [start, end), the last one also its end.
    auto rangeAt = [&](double lenDis) -> const TTunelSecRange* {
        for (size_t i = 0; i < ranges.size(); ++i) {
            const double a = centerLine.RoutePosOf(TChainage(ranges[i]->StartK())).Metres();
            const double b = centerLine.RoutePosOf(TChainage(ranges[i]->EndK())).Metres();
            const bool inside = (lenDis > a || std::abs(lenDis - a) <= 1e-6) && lenDis < b;
            if (inside || (i + 1 == ranges.size() && std::abs(lenDis - b) <= 1e-6))
                return ranges[i].get();
        }
        return nullptr;
    };

    TStrTable t{QStringList(7)};
    t.append({QString(), QStringLiteral("桩号"), QStringLiteral("坐标X"), QStringLiteral("坐标Y"),
              QStringLiteral("高程H"), QStringLiteral("水平偏差DL"), QStringLiteral("竖向偏差DH")});
    for (qsizetype i = 1; i < measuredPoints.size(); ++i) {
        const TLine& p = measuredPoints[i];
        if (p.lsDeleted)
            continue;
        const QString k = GetString(p.lineStr, QStringLiteral("K="));
        const double lenDis = centerLine.RoutePosOf(TChainage(k)).Metres();
        const TTunelSecRange* r = rangeAt(lenDis);
        if (!r || !r->HasCheckPt())
            continue;
        // The check point as offset and height from the route centre point,
        // which the offset table moves away from the section's base point.
        const TUserDefPoint c = r->GetCenterPtOfLenDis(lenDis);
        const double dX = r->CheckPt().X - c.X, dY = r->CheckPt().Y - c.Y;
        t.append({QString(), k, F4(Num(p, "X=")), F4(Num(p, "Y=")), F4(Num(p, "H=")), F4(Num(p, "L=") - dX),
                  F4(Num(p, "DH=") - dY)});
    }
    if (t.size() < 3)
        throw TarvolaError(
            QStringLiteral("本次检测点偏移计算结果为空，请检查实测数据或连续隧道断面模型定义及检测点定义"));
    return t;
}
