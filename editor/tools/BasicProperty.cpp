#include "tools/BasicProperty.h"

#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "records/ObjectKinds.h"
#include "sections/ClosedOutlines.h"

#include <cmath>
#include <limits>

namespace {

TUserDefPoint ScalePoint(const TUserDefPoint& p, const TUserDefPoint& c0, double s)
{
    return {c0.X + s * (p.X - c0.X), c0.Y + s * (p.Y - c0.Y)};
}

double DelimitedValue(const QString& text, const QString& key)
{
    double v = 0;
    return TryStrToFloat(TLineStringHelper::GetString(text, key, QStringLiteral("0")), v) ? v : 0;
}
} // namespace

int32_t LineWidthOfText(const QString& text)
{
    const double w = StrToFloat(text) * 1e6;
    if (!(w >= 0) || w > double(std::numeric_limits<int32_t>::max()))
        throw TarvolaError(QStringLiteral("线条粗细超出范围，操作失败！"));
    return int32_t(std::trunc(w));
}

TOLines ScaleOlinesAbout(const TOLines& o, const TUserDefPoint& c0, const TBasicPropertySettings& s)
{
    TOLines r = o;
    const double k = s.Scale;
    for (qsizetype i = 1; i < r.size(); ++i) {
        TLine& l = r[i];
        const double textH = GetLineValue(l, QStringLiteral("textH="));
        if (k * textH > 0)
            SetLineValue(l, QStringLiteral("textH="), k * textH);
        const double delimitedH = DelimitedValue(l.lineStr, QStringLiteral("TextH="));
        if (k * delimitedH > 0)
            TLineStringHelper::Parse(l.lineStr, QStringLiteral("TextH="), FormatFixed(k * delimitedH, 15));
        const double arrow = DelimitedValue(l.lineStr, QStringLiteral("ArrowSize="));
        if (arrow > 0)
            TLineStringHelper::Parse(l.lineStr, QStringLiteral("ArrowSize="), FormatFixed(k * arrow, 15));
        for (int e = 0; e < 2; ++e)
            l.SetPoint(e, ScalePoint(l.ExtractPoint(e), c0, k));
        l.po = ScalePoint(l.po, c0, k);
        l.r *= k;
        if (s.LineWidth)
            l.LineWidth = *s.LineWidth;
        if (s.LineStyle)
            l.LineStyle = *s.LineStyle;
        if (s.LineColor)
            l.LineColor = *s.LineColor;
    }
    return r;
}

bool ApplyBasicPropertyToSelection(const TBasicPropertySettings& s)
{
    const TPageStoreRollback keepPage;
    if (!std::isfinite(s.Scale) || s.Scale == 0)
        throw TarvolaError(QStringLiteral("缩放比例不能为0，操作失败！"));
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2)
        return false;
    const TUserDefPoint c0 = GetOlinesSetCenterPoint(selected);
    TOLinesSet scaled{TOLines{}};
    for (qsizetype k = 1; k < selected.size(); ++k) {
        TOLines o = ScaleOlinesAbout(selected[k], c0, s);
        if (o.size() > 1 && o[1].LineGroupUseType == kSectionKind) {
            // A rebuild the user declines keeps the scaled object as it is.
            const TOLines rebuilt = CreateSectionOlinesFromOutline(o, true);
            if (rebuilt.size() > 1)
                o = rebuilt;
        }
        scaled.append(o);
    }
    const TUserDefPoint c1 = GetOlinesSetCenterPoint(scaled);
    MoveOlinesSetByOffset(scaled, c0.X - c1.X, c0.Y - c1.Y);
    DeleteOlinesSetFromMylines(selected);
    AddOlinesSetToMylines(scaled);
    RedrawMainWindow();
    return true;
}
