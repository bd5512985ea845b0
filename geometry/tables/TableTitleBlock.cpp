#include "tables/TableTitleBlock.h"

#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/TextObjects.h"
#include "records/GEOUnit.h"
#include "services/QPluginsEx.h"

#include <QDate>

namespace {

void AppendText(TOLines& out, const TUserDefPoint& p, const QString& text, double h)
{
    const TOLines t = CreateTextOlinesAtPoint(MeasuringCanvas(), p, text, 0, h);
    out.append(t.mid(1));
}

} // namespace

TOLines TableTitleBlock(const TOLines& table, const QString& title, const TTableTitleLayout& k)
{
    TOLines out{TLine()};
    if (table.size() < 2)
        return out;
    const TUserDefRect box = TOlinesHelper::GetLimit(table);
    const double mid = (box.Left + box.Right) / 2;
    const double titleY = box.Top + k.Raise, footY = box.Bottom - k.Lower;
    const QString date =
        QStringLiteral("日期：") + QDate::currentDate().toString(QString::fromLatin1(kShortDateFormat));
    AppendText(out, {box.Left, titleY}, title, k.TextH);
    const double dateX =
        k.DateAtMiddle
            ? mid
            : box.Right - k.DateWidthFactor * GetTextLength(MeasuringCanvas(), date + QStringLiteral("ssss"), k.TextH);
    AppendText(out, {dateX, titleY}, date, k.TextH);
    AppendText(out, {box.Left, footY}, QStringLiteral("计算："), k.TextH);
    AppendText(out, {mid, footY}, QStringLiteral("复核："), k.TextH);
    return out;
}

TOLines AddTableTitleAndSignatures(const QString& title, const TOLines& table)
{
    return TableTitleBlock(table, title,
                           {ViewerLengthToUser(16), ViewerLengthToUser(6), ViewerLengthToUser(13), 1, true});
}
