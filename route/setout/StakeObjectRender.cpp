#include "setout/StakeObjectRender.h"

#include "setout/SettingOutTables.h"
#include "setout/StandardPen.h"

#include "kernel/AngleText.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "canvas/Canvas.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/TextDraw.h"
#include "kernel/TextObjects.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor kRed = 0x0000FF;

double Val(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }
long Int(const TLine& l, const char* key) { return std::lround(Val(l, key)); }

bool IsPile(const TLine& l) { return Val(l, "row=") != 0 && Val(l, "col=") != 0; }

QString PileNumber(const TLine& l) { return FloatToStr(Val(l, "row=")) + FloatToStr(Val(l, "col=")); }

void DrawRedLabel(TCanvas& canvas, const TLine& along, const QString& text)
{
    if (text.isEmpty())
        return;
    const TColor saved = canvas.Font.Color;
    canvas.Font.Color = kRed;
    TLine l = along;
    l.LineColor = kRed;
    DrawTextAlongLine(canvas, l, text);
    canvas.Font.Color = saved;
}

} // namespace

QString StakeObjectChainageText(const TLine& head)
{
    return KFormText(Val(head, "lich="), RoundToDigits(Val(head, "mi="), 3));
}

QString PointCoordinateMarkLabel(const TOLines& o)
{
    if (o.size() < 2)
        return QString();
    const TLine& head = o[1];
    const bool hidden = Int(head, "IsNotShow=") == 1, named = Int(head, "NAM=") == 1;
    if (hidden && !named)
        return QString();
    const int digits = Int(head, "is4=") == 1 ? 4 : 3;
    TUserDefPoint p = head.ExtractPoint(0);
    p = {RoundToDigits(p.X, digits), RoundToDigits(p.Y, digits)};
    if (Int(head, "copyToBmp=") == 1)
        p = {Val(head, "MarkPtX="), Val(head, "MarkPtY=")};
    QString coords = QStringLiteral("N=") + FloatToStr(p.Y) + QStringLiteral(",E=") + FloatToStr(p.X);
    const QString name = GetLineAngleBracketText(head);
    QString nameText = hidden ? name : name + QStringLiteral(": ");
    if (nameText == QStringLiteral(": "))
        nameText.clear();
    if (hidden)
        coords.clear();
    QString label = named ? nameText + coords : coords;
    const double height = Val(head, "Height=");
    if (height != 0)
        label += QStringLiteral(", H=") + FloatToStr(height);
    return label;
}

void DrawPointCoordinateMarkOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    const TCanvasPen pen = canvas.Pen;
    DrawArrowHeadOnCanvas(canvas, BuildReverseLine(o[1]));
    canvas.Pen = pen;
    DrawRedLabel(canvas, o.last(), PointCoordinateMarkLabel(o));
    PlotOlinesWithStandardPen(canvas, o);
}

void DrawStakeObjectOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() < 2)
        return;
    const TLine& head = o[1];
    const TLine s = GetLineFromTwoPoint({Val(head, "p1x="), Val(head, "p1y=")}, {Val(head, "p2x="), Val(head, "p2y=")});
    TLine tick =
        GetLineFromTwoPoint(GetLineStartPoint(GetParallelLine(s, 4)), GetLineStartPoint(GetParallelLine(s, -4)));
    tick = GetParallelLine(tick, -ViewerLengthToUser(10));
    DrawRedLabel(canvas, tick, StakeObjectChainageText(head));
    PlotOlinesWithStandardPen(canvas, o);
}

void DrawAbutmentOlines(TCanvas& canvas, const TOLines& o)
{
    if (o.size() <= 4)
        return;
    const TLine& head = o[1];
    DrawRedLabel(canvas, GetParallelLine(o[4], -ViewerLengthToUser(14)), StakeObjectChainageText(head));
    const bool numbers = Int(head, "PtSh=") == 1;
    const TCanvasPen pen = canvas.Pen;
    const TCanvasFont font = canvas.Font;
    for (qsizetype i = 1; i < o.size(); ++i) {
        PlotLineWithStandardPen(canvas, o[i]);
        if (numbers && IsPile(o[i])) {
            canvas.Font.Height = std::max(1, int(std::lround(UserLengthToViewer(TableTextHeight()))));
            DrawTextCenteredAtPoint(canvas, o[i].po, PileNumber(o[i]));
        }
    }
    canvas.Pen = pen;
    canvas.Font = font;
}

QList<QStringList> PileCoordinateRows(const TOLines& stakeObject)
{
    QList<QStringList> rows{QStringList(),
                            {QString(), QStringLiteral(" 序号"), QStringLiteral(" 点名"), QStringLiteral(" 坐标X"),
                             QStringLiteral(" 坐标Y")}};
    if (stakeObject.size() < 2)
        return rows;
    const int d = int(RoundHalfEven(Val(stakeObject[1], "Precision=")));
    const QString name = GetLineAngleBracketText(stakeObject[1]);
    for (qsizetype i = 1; i < stakeObject.size(); ++i) {
        const TLine& l = stakeObject[i];
        if (!IsPile(l))
            continue;
        rows.append({QString(), QString::number(rows.size() - 1), name + QStringLiteral(": ") + PileNumber(l),
                     FloatToStr(RoundToDigits(l.po.Y, d)), FloatToStr(RoundToDigits(l.po.X, d))});
    }
    return rows;
}

TOLines CreatePileCoordinateTableOlines(const TUserDefPoint& insert, const TOLines& stakeObject)
{
    const QList<QStringList> rows = PileCoordinateRows(stakeObject);
    const double f = GetTableTextHeight();
    qsizetype longest = 0;
    for (qsizetype r = 2; r < rows.size(); ++r)
        longest = std::max({longest, rows[r][3].size(), rows[r][4].size()});
    const double wide = 0.7 * f * double(longest + 2);
    const TOLines table = DrawTextRowsAsTable(insert, rows, {0.7 * f * 3, wide, wide, wide}, -1.2 * f, f);
    TOLines o = table;
    o.append(CreateStakeTableTitleBlock(table, TableTextHeight()).mid(1));
    AppendOlinesToMylines(o);
    return o;
}
