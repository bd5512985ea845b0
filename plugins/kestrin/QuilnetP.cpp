#include "QuilnetP.h"
#include "LineFormatP.h"

#include "kernel/ScreenDrawHelpers.h"
#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

using namespace JwChart;

namespace {

const QString kJwChart = QStringLiteral("JwChart");
const QDate kDateZero(1899, 12, 30);
// The largest size of a chart coordinate (drawing units).
constexpr double kMaxChartCoordinate = 1e15;

// More ticks than any chart can show: a spacing this small is a mistake.
constexpr double kMaxTicks = 10000;

QString F15(double v) { return FormatFixed(v, 15); }
QString BoolText(bool v) { return v ? QStringLiteral("-1") : QStringLiteral("0"); }

void Key(TLine& l, const char* key, const QString& value) { Parse(l.lineStr, QLatin1String(key), value); }

TLine PlainLine(const TUserDefPoint& a, const TUserDefPoint& b, int color)
{
    TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
    l.LineColor = TColor(color);
    return l;
}

TLine TextLine(const TUserDefPoint& a, const TUserDefPoint& b, const QString& text, int color)
{
    TLine l = PlainLine(a, b, color);
    l.pageName = text;
    return l;
}

void AppendAll(TOLines& to, const TOLines& from)
{
    for (qsizetype i = 1; i < from.size(); ++i)
        TOlinesHelper::AppendLine(to, from[i]);
}

void TagAll(TOLines& o, const char* key, int value)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        Key(o[i], key, QString::number(value));
}

TUserDefRect Union(const TUserDefRect& a, const TUserDefRect& b)
{
    return {std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom), std::max(a.Right, b.Right), std::max(a.Top, b.Top)};
}

int IntKey(const QString& s, const char* key, int def)
{
    return TruncToInt(GetDouble(s, QLatin1String(key), def), def);
}

double RealKey(const QString& s, const char* key, double def) { return GetDouble(s, QLatin1String(key), def); }

bool BoolKey(const QString& s, const char* key, bool def) { return GetBoolean(s, QLatin1String(key), def); }

QString TextKey(const QString& s, const char* key, const QString& def) { return GetString(s, QLatin1String(key), def); }

// "#.####": at most four decimals, no trailing zeros, no "0" before the
// decimal point, nothing for zero.
QString FormatUpTo4(double v)
{
    QString t = FormatFixed(v, 4);
    t.remove(QRegularExpression(QStringLiteral("0+$")));
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    const bool negative = t.startsWith(QLatin1Char('-'));
    QString digits = negative ? t.mid(1) : t;
    if (digits.startsWith(QLatin1String("0")))
        digits.remove(0, 1);
    if (digits.isEmpty())
        return QString();
    return negative ? QLatin1Char('-') + digits : digits;
}

// An enumeration key: its truncated value when it is one of 0..last, the
// default when the key is missing; any other value is refused.
int EnumKey(const QString& s, const char* key, int last, const QString& what)
{
    const int v = IntKey(s, key, 0);
    if (v < 0 || v > last)
        throw TarvolaError(
            QStringLiteral("图表的%1（%2）“%3”不是可用的值").arg(what, QLatin1String(key), TextKey(s, key, QString())));
    return v;
}

// A text the chart stores as a key value: the property text's own
// separators in it would cut the value and every key after it.
const QString& StoredText(const QString& text, const QString& what)
{
    if (text.contains(kPropSeparator) || text.contains(kPropTerminator))
        throw TarvolaError(QStringLiteral("图表的%1“%2”含有控制字符，无法保存图表").arg(what, text));
    return text;
}

// The line that carries a part's keys when the part draws nothing: kept in
// the object, marked deleted, so it is not drawn.
TLine KeyCarrier(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
    l.lsDeleted = true;
    return l;
}

void CheckIndex(qsizetype index, qsizetype count)
{
    if (index < 0 || index >= count)
        throw EArgumentOutOfRange(QStringLiteral("列表索引越界（%1）").arg(index));
}

} // namespace

// ---- title ----------------------------------------------------------------

TJwChartTitle::TJwChartTitle(TJwChart* owner) : TJwChartBaseClass(owner) { FCaption = QStringLiteral("图表"); }

void TJwChartTitle::LoadFromOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const QString& s = olines[1].lineStr;
    FPosition = TJwTitlePosition(EnumKey(s, "Position=", tNone, QStringLiteral("标题位置")));
    FCaption = TextKey(s, "Caption=", QString());
    FSize = RealKey(s, "Size=", 1);
    FColor = int(olines[1].LineColor);
}

TOLines TJwChartTitle::SaveToOlines(const TUserDefRect& r) const
{
    TOLines out;
    TLine l;
    if (FPosition == tTop) {
        l = TextLine({r.Left, r.Top}, {r.Right, r.Top}, FCaption, FColor);
    } else if (FPosition == tBottom) {
        l = TextLine({r.Left, r.Bottom - FSize}, {r.Right, r.Bottom - FSize}, FCaption, FColor);
    } else {
        // A hidden title keeps its settings on a line that is not drawn,
        // along the top of the chart, so the chart's box stays as it is.
        l = KeyCarrier({r.Left, r.Top}, {r.Right, r.Top});
        l.pageName = FCaption;
        l.LineColor = TColor(FColor);
    }
    Key(l, "LineType=", QStringLiteral("1"));
    Key(l, "TextH=", F15(FSize));
    Key(l, "TextAlign=", QStringLiteral("2"));
    Key(l, "Caption=", StoredText(FCaption, QStringLiteral("标题")));
    Key(l, "Position=", QString::number(int(FPosition)));
    Key(l, "Size=", F15(FSize));
    TOlinesHelper::AppendLine(out, l);
    return out;
}

// ---- axis -----------------------------------------------------------------

TJwAxis::TJwAxis(TJwChart* owner, TJwAxisPosition position) : TJwChartBaseClass(owner), FPosition(position) {}

double TJwAxis::TransferValue(const QString& value) const
{
    if (FDataType == adFloat) {
        // Drawing units beyond 1E15 keep no whole units (and a product may
        // not be finite at all): such a value is no point of a chart.
        const double v = StrToFloat(value) * FScale;
        if (!(std::abs(v) < kMaxChartCoordinate))
            throw EConvertError(QStringLiteral("数值“%1”乘以比例%2超出图表的范围（绝对值须小于1E15）")
                                    .arg(value.trimmed(), FloatToStr(FScale)));
        return v;
    }
    if (FDataType == adDateTime) {
        const QString t = value.trimmed();
        for (const char* f : {"yyyy/MM/dd HH:mm:ss", "yyyy/MM/dd H:mm:ss", "yyyy/MM/dd HH:mm", "yyyy/MM/dd"}) {
            const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
            if (d.isValid())
                return double(kDateZero.daysTo(d.date())) + d.time().msecsSinceStartOfDay() / 86400000.0;
        }
        throw EConvertError(QStringLiteral("“%1”不是正确的日期时间").arg(value));
    }
    return 0;
}

QString TJwAxis::UnTransferValue(double value) const
{
    if (FDataType == adFloat) {
        if (std::abs(FScale) <= 1e-8)
            return QString();
        return FormatUpTo4(value / FScale);
    }
    if (FDataType == adDateTime) {
        const double days = std::floor(value);
        const qint64 ms = qint64(std::llround((value - days) * 86400000.0));
        QDateTime d(kDateZero.addDays(qint64(days)), QTime(0, 0));
        return DateTimeToStr(d.addMSecs(ms));
    }
    return QString();
}

void TJwAxis::LoadFromOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const QString& s = olines[1].lineStr;
    FCaption = TextKey(s, "Caption=", QString());
    FDataType = TJwAxisDataType(EnumKey(s, "DataType=", adDateTime, QStringLiteral("坐标轴数据类型")));
    const TJwAxisPosition position = TJwAxisPosition(EnumKey(s, "Position=", apBottom, QStringLiteral("坐标轴位置")));
    FColor = IntKey(s, "Color=", 0);
    FDivision = TextKey(s, "Division=", QStringLiteral("1"));
    FDivisionTextColor = IntKey(s, "DivisionTextColor=", 0);
    FDivisionTextSize = RealKey(s, "DivisionTextSize=", 0.3);
    FArrowSize = RealKey(s, "ArrowSize=", 0.3);
    FPosition = position;
    FScale = RealKey(s, "Scale=", 1);
    FIsShow = BoolKey(s, "IsShow=", true);
    FAutoPositionValue = BoolKey(s, "AutoPositionValue=", true);
    FPositionValue = TextKey(s, "PositionValue=", QStringLiteral("0"));
}

TOLines TJwAxis::SaveToOlines(const TLine& baseLine, const TLine& otherBaseLine, const TUserDefPoint& o) const
{
    const bool horizontal = FPosition == apBottom;
    const double s = FDivisionTextSize;
    const bool grid = FOwner->GetIsShowGridLine();
    const int gridColor = FOwner->GetShowGridLineColor();
    TOLines out;

    TLine axis = SetArrowProperty(baseLine, 1, false, FArrowSize);
    Key(axis, "LineType=", QStringLiteral("2"));
    axis.LineColor = TColor(FColor);
    axis.lsDeleted = !FIsShow;
    TOlinesHelper::AppendLine(out, axis);

    const double d = std::abs(TransferValue(FDivision));
    const TUserDefPoint p1 = baseLine.ExtractPoint(0), p2 = baseLine.ExtractPoint(1);
    const TUserDefPoint p3 = otherBaseLine.ExtractPoint(0);
    const double vMin = horizontal ? p1.X : p1.Y;
    const double vMax = horizontal ? p2.X : p2.Y;
    const double v0 = horizontal ? o.X : o.Y;
    // A spacing of 0 (a division or scale of 0) would never end the tick loops.
    if (!(d > 1e-8) || (vMax - vMin) / d > kMaxTicks)
        throw TarvolaError(QStringLiteral("坐标轴“%1”的刻度间距“%2”太小，无法保存图表，请修改刻度间距或比例")
                               .arg(FCaption, FDivision));

    auto division = [&](double v) {
        TLine tick, label;
        if (horizontal) {
            tick = PlainLine({v, o.Y - s / 3}, {v, o.Y + s / 3}, FColor);
            label =
                TextLine({v - 0.01, o.Y - 1.5 * s}, {v + 0.01, o.Y - 1.5 * s}, UnTransferValue(v), FDivisionTextColor);
            Key(label, "TextAlign=", QStringLiteral("2"));
        } else {
            tick = PlainLine({o.X - s / 3, v}, {o.X + s / 3, v}, FColor);
            label = TextLine({o.X - s / 3 - 0.01, v}, {o.X - s / 3, v}, UnTransferValue(v), FDivisionTextColor);
            Key(label, "TextAlign=", QStringLiteral("3"));
            Key(label, "TextVAlign=", QStringLiteral("2"));
        }
        Key(label, "LineType=", QStringLiteral("1"));
        Key(label, "TextH=", F15(s));
        TOlinesHelper::AppendLine(out, tick);
        TOlinesHelper::AppendLine(out, label);
    };
    auto gridLine = [&](double v) {
        if (!grid || std::abs(v - v0) <= 1e-8)
            return;
        TLine g = otherBaseLine;
        g.lineStr.clear();
        g.pageName.clear();
        if (horizontal)
            TLineHelper::Move(g, v - p3.X, 0);
        else
            TLineHelper::Move(g, 0, v - p3.Y);
        g.LineColor = TColor(gridColor);
        TOlinesHelper::AppendLine(out, g);
    };
    double v = v0;
    while (v < vMax) {
        division(v);
        gridLine(v);
        v += d;
    }
    gridLine(vMax);
    v = v0 - d;
    while (v > vMin) {
        division(v);
        gridLine(v);
        v -= d;
    }
    gridLine(vMin);

    TUserDefPoint e = baseLine.ExtractPoint(1);
    TLine caption;
    if (horizontal) {
        e.X += s / 10;
        caption = TextLine(e, {e.X + 0.01, e.Y}, FCaption, FDivisionTextColor);
        Key(caption, "TextAlign=", QStringLiteral("1"));
        Key(caption, "TextVAlign=", QStringLiteral("2"));
    } else {
        caption = TextLine({e.X - 0.005, e.Y}, {e.X + 0.005, e.Y}, FCaption, FDivisionTextColor);
        Key(caption, "TextAlign=", QStringLiteral("2"));
    }
    Key(caption, "TextH=", F15(s));
    Key(caption, "LineType=", QStringLiteral("1"));
    TOlinesHelper::AppendLine(out, caption);

    if (out.size() > 1) {
        TLine& k = out[1];
        Key(k, "Caption=", StoredText(FCaption, QStringLiteral("坐标轴名称")));
        Key(k, "Color=", QString::number(FColor));
        Key(k, "DataType=", QString::number(int(FDataType)));
        Key(k, "Division=", StoredText(FDivision, QStringLiteral("刻度间距")));
        Key(k, "DivisionTextColor=", QString::number(FDivisionTextColor));
        Key(k, "DivisionTextSize=", F15(FDivisionTextSize));
        Key(k, "ArrowSize=", F15(FArrowSize));
        Key(k, "Position=", QString::number(int(FPosition)));
        Key(k, "Scale=", F15(FScale));
        Key(k, "IsShow=", BoolText(FIsShow));
        Key(k, "AutoPositionValue=", BoolText(FAutoPositionValue));
        Key(k, "PositionValue=", StoredText(FPositionValue, QStringLiteral("坐标轴位置值")));
    }
    return out;
}

// ---- axis list ------------------------------------------------------------

TJwAxisList::TJwAxisList(TJwChart* owner) : FOwner(owner)
{
    FList.append(std::make_shared<TJwAxis>(owner, apBottom));
    FList[0]->SetCaption(QStringLiteral("X"));
    FList.append(std::make_shared<TJwAxis>(owner, apLeft));
    FList[1]->SetCaption(QStringLiteral("Y"));
}

std::shared_ptr<IJwAxis> TJwAxisList::GetItems(int index) const
{
    CheckIndex(index, FList.size());
    return FList[index];
}

std::shared_ptr<IJwAxis> TJwAxisList::AcitveAxis() const
{
    if (FItemIndex < 0 || FItemIndex >= FList.size())
        return {};
    return FList[FItemIndex];
}

TJwChartPoint TJwAxisList::TransferPoint(const TJwChartPoint& point) const
{
    TJwChartPoint p = point;
    p.Pt.X = FList[0]->TransferValue(point.X);
    p.Pt.Y = FList[1]->TransferValue(point.Y);
    return p;
}

void TJwAxisList::LoadFromOlines(const TOLines& olines)
{
    const TOLinesSet axes = TOlinesHelper::ExtractOlinesSetByLineString(olines, QStringLiteral("AxisId="), 1, 2);
    for (qsizetype i = 1; i < axes.size() && i <= FList.size(); ++i)
        FList[i - 1]->LoadFromOlines(axes[i]);
}

TOLines TJwAxisList::SaveToOlines(const TUserDefRect& rect, TUserDefPoint& o) const
{
    TUserDefRect r = rect;
    const TJwAxis& x = *FList[0];
    const TJwAxis& y = *FList[1];
    // Each axis' position value places the other axis.
    if (x.GetAutoPositionValue()) {
        o.X = rect.Left;
    } else {
        o.X = x.TransferValue(x.GetPositionValue());
        r.Left = std::min(r.Left, o.X);
    }
    if (y.GetAutoPositionValue()) {
        o.Y = rect.Bottom;
    } else {
        o.Y = y.TransferValue(y.GetPositionValue());
        r.Bottom = std::min(r.Bottom, o.Y);
    }
    const TLine b = TLineHelper::GetLineFromTwoPoint({r.Left, o.Y}, {r.Right, o.Y});
    const TLine l = TLineHelper::GetLineFromTwoPoint({o.X, r.Bottom}, {o.X, r.Top});
    TOLines xl = x.SaveToOlines(b, l, o);
    TOLines yl = y.SaveToOlines(l, b, o);
    TagAll(xl, "AxisId=", 1);
    TagAll(yl, "AxisId=", 2);
    TOLines out;
    AppendAll(out, xl);
    AppendAll(out, yl);
    return out;
}

// ---- series ---------------------------------------------------------------

TJwSeries::TJwSeries(TJwChart* owner) : TJwChartBaseClass(owner) { FCaption = QStringLiteral("系列"); }

TJwChartPoint TJwSeries::GetItems(int index) const
{
    CheckIndex(index, FPointList.size());
    return FPointList[index];
}

void TJwSeries::SetItems(int index, const TJwChartPoint& value)
{
    CheckIndex(index, FPointList.size());
    FPointList[index] = FOwner->AxisList().TransferPoint(value);
}

void TJwSeries::AddPointXY(const QString& x, const QString& y)
{
    TJwChartPoint p;
    p.X = x;
    p.Y = y;
    FPointList.append(FOwner->AxisList().TransferPoint(p));
}

QString TJwSeries::PointData() const
{
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < FPointList.size(); ++i) {
        const TJwChartPoint& p = FPointList[i];
        if (i > 0)
            out += QLatin1Char(',');
        out += QStringLiteral("{\"X\":") + JsonQuoted(p.X) + QStringLiteral(",\"Y\":") + JsonQuoted(p.Y) +
               QStringLiteral(",\"PtX\":") + FloatToStr(p.Pt.X) + QStringLiteral(",\"PtY\":") + FloatToStr(p.Pt.Y) +
               QLatin1Char('}');
    }
    return out + QLatin1Char(']');
}

void TJwSeries::GenreatePoint(TOLines& lines, const TJwChartPoint& p) const
{
    const double h = FPointSize / 2;
    switch (FPointType) {
    case sptCircle:
    case sptSolidCircle: {
        TLine c = TLineHelper::GetCircleLine(p.Pt, h);
        c.LineColor = TColor(FPointColor);
        if (FPointType == sptSolidCircle)
            Key(c, "LineType=", QStringLiteral("3"));
        TOlinesHelper::AppendLine(lines, c);
        break;
    }
    case sptTriangle:
    case sptSolidTriangle: {
        // An upright triangle of side FPointSize around the point.
        const double k = FPointSize / std::sqrt(3.0);
        const TUserDefPoint a{p.Pt.X, p.Pt.Y + k}, b{p.Pt.X - h, p.Pt.Y - k / 2}, c{p.Pt.X + h, p.Pt.Y - k / 2};
        TOlinesHelper::AppendLine(lines, PlainLine(a, b, FPointColor));
        TOlinesHelper::AppendLine(lines, PlainLine(b, c, FPointColor));
        TOlinesHelper::AppendLine(lines, PlainLine(c, a, FPointColor));
        break;
    }
    default: break;
    }
}

void TJwSeries::GenreateMarkText(TOLines& lines, const TJwChartPoint& p) const
{
    TLine t = TextLine({p.Pt.X - 0.05, p.Pt.Y}, {p.Pt.X + 0.05, p.Pt.Y}, p.Y, FMarkColor);
    Key(t, "TextH=", F15(FMarkSize));
    Key(t, "TextAlign=", QStringLiteral("2"));
    Key(t, "LineType=", QStringLiteral("1"));
    TOlinesHelper::AppendLine(lines, t);
}

TOLines TJwSeries::SaveToOlines(TUserDefRect& rect)
{
    const QString data = PointData();
    TOLines lines;
    switch (FSeriesType) {
    case stPolyLine:
        for (qsizetype i = 0; i + 1 < FPointList.size(); ++i)
            TOlinesHelper::AppendLine(lines, PlainLine(FPointList[i].Pt, FPointList[i + 1].Pt, FColor));
        for (const TJwChartPoint& p : FPointList) {
            if (FIsMark)
                GenreateMarkText(lines, p);
            if (FPointType != sptNone)
                GenreatePoint(lines, p);
        }
        break;
    case stPlot:
        if (FPointType == sptNone)
            FPointType = sptSolidCircle;
        if (std::abs(FPointSize) <= 1e-8)
            FPointSize = 0.3;
        for (const TJwChartPoint& p : FPointList) {
            GenreatePoint(lines, p);
            if (FIsMark)
                GenreateMarkText(lines, p);
        }
        break;
    case stCylinder:
        for (const TJwChartPoint& p : FPointList) {
            TLine bar = PlainLine(p.Pt, {p.Pt.X, 0}, FColor);
            Key(bar, "LineWidth=", F15(FPointSize));
            Key(bar, "LineType=", QStringLiteral("4"));
            TOlinesHelper::AppendLine(lines, bar);
            if (FIsMark)
                GenreateMarkText(lines, p);
        }
        break;
    }

    TUserDefRect r = lines.size() > 1 ? TOlinesHelper::GetLimit(lines) : TUserDefRect();
    r.Left -= 1;
    r.Right += 1;
    r.Top += 1;
    if (FSeriesType != stCylinder)
        r.Bottom -= 1;
    // Whole units, halves to even; a value beyond the integer range is whole already.
    r.Left = std::nearbyint(r.Left);
    r.Right = std::nearbyint(r.Right);
    r.Top = std::nearbyint(r.Top);
    if (FSeriesType != stCylinder)
        r.Bottom = std::nearbyint(r.Bottom);
    rect = r;

    // A series that draws nothing (no points, or a single point without
    // symbol) keeps its settings and points on a line that is not drawn,
    // inside its rectangle.
    if (lines.size() < 2)
        TOlinesHelper::AppendLine(lines, KeyCarrier({r.Left, r.Bottom}, {r.Left + 0.01, r.Bottom}));
    {
        TLine& k = lines[1];
        Key(k, "PointData=", data);
        Key(k, "Caption=", StoredText(FCaption, QStringLiteral("系列名称")));
        Key(k, "SeriesColor=", QString::number(FColor));
        Key(k, "SeriesType=", QString::number(int(FSeriesType)));
        Key(k, "PointType=", QString::number(int(FPointType)));
        Key(k, "PointSize=", F15(FPointSize));
        Key(k, "PointColor=", QString::number(FPointColor));
        Key(k, "IsMark=", BoolText(FIsMark));
        Key(k, "MarkSize=", F15(FMarkSize));
        Key(k, "MarkColor=", QString::number(FMarkColor));
    }
    return lines;
}

void TJwSeries::LoadFromOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        throw TarvolaError(QStringLiteral("图表系列没有图线"));
    const QString& s = olines[1].lineStr;
    FSeriesType = TJwSeriesType(EnumKey(s, "SeriesType=", stCylinder, QStringLiteral("系列类型")));
    FPointType = TJwSeriesPointType(EnumKey(s, "PointType=", sptSolidTriangle, QStringLiteral("点类型")));
    FCaption = TextKey(s, "Caption=", QString());
    FColor = IntKey(s, "SeriesColor=", 0);
    FPointSize = RealKey(s, "PointSize=", 0);
    FPointColor = IntKey(s, "PointColor=", 0);
    FIsMark = BoolKey(s, "IsMark=", false);
    FMarkSize = RealKey(s, "MarkSize=", 0);
    FMarkColor = IntKey(s, "MarkColor=", 0);

    FPointList.clear();
    const QString data = TextKey(s, "PointData=", QString());
    if (data.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw TarvolaError(QStringLiteral("图表系列“%1”的数据点（PointData=）第%2个字符处不是正确的JSON格式")
                               .arg(FCaption)
                               .arg(QString::fromUtf8(data.toUtf8().left(error.offset)).size() + 1));
    auto text = [](const QJsonObject& o, const char* name) {
        const QJsonValue v = o.value(QLatin1String(name));
        if (v.isUndefined())
            return QStringLiteral("0");
        return v.isString() ? v.toString() : FloatToStr(v.toDouble());
    };
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject o = v.toObject();
        TJwChartPoint p;
        p.X = text(o, "X");
        p.Y = text(o, "Y");
        p.Pt = {o.value(QLatin1String("PtX")).toDouble(0), o.value(QLatin1String("PtY")).toDouble(0)};
        FPointList.append(p);
    }
}

// ---- series list ----------------------------------------------------------

std::shared_ptr<IJwSeries> TJwSeriesList::GetItem(int index) const
{
    CheckIndex(index, FList.size());
    return FList[index];
}

int TJwSeriesList::GetMaxPointCount() const
{
    int n = 0;
    for (const auto& s : FList)
        n = std::max(n, s->GetPointCount());
    return n;
}

void TJwSeriesList::Clear()
{
    FList.clear();
    FItemIndex = -1;
}

void TJwSeriesList::AddNewSeries() { FList.append(std::make_shared<TJwSeries>(FOwner)); }

void TJwSeriesList::DeleteSeries(int index)
{
    CheckIndex(index, FList.size());
    FList.removeAt(index);
}

void TJwSeriesList::DeleteSeriesRange(int index, int count)
{
    if (count < 0 || index < 0 || qsizetype(index) + count > FList.size())
        throw EArgumentOutOfRange(QStringLiteral("列表索引越界（%1，%2）").arg(index).arg(count));
    FList.remove(index, count);
}

std::shared_ptr<IJwSeries> TJwSeriesList::AcitveSeries() const
{
    if (FItemIndex < 0 || FItemIndex >= FList.size())
        return {};
    return FList[FItemIndex];
}

void TJwSeriesList::LoadFromOlines(const TOLines& olines)
{
    Clear();
    // Every series has a line of its own, so the ids run to the number of
    // lines; a chart stored before empty series kept one may skip ids, so
    // the largest id present counts too (within as many series as a chart
    // can hold).
    constexpr int kMaxSeries = 10000;
    int n = int(std::clamp<qsizetype>(olines.size() - 1, 1, kMaxSeries));
    for (qsizetype i = 1; i < olines.size(); ++i)
        n = std::max(n, std::clamp(IntKey(olines[i].lineStr, "SeriesId=", 0), 0, kMaxSeries));
    const TOLinesSet parts = TOlinesHelper::ExtractOlinesSetByLineString(olines, QStringLiteral("SeriesId="), 1, n);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() < 2)
            continue;
        auto series = std::make_shared<TJwSeries>(FOwner);
        try {
            series->LoadFromOlines(parts[i]);
        } catch (const TarvolaError& e) {
            // The chart goes on without it, but the user learns that the
            // next save will not keep it.
            CalcWarning(QStringLiteral("图表的第%1个系列不能读取，已略去：%2").arg(i).arg(e.message()));
            continue;
        }
        FList.append(series);
    }
}

TOLines TJwSeriesList::SaveToOlines(TUserDefRect& rect) const
{
    rect = TUserDefRect();
    TOLines out;
    for (qsizetype i = 0; i < FList.size(); ++i) {
        TUserDefRect r;
        TOLines lines = FList[i]->SaveToOlines(r);
        rect = i == 0 ? r : Union(rect, r);
        TagAll(lines, "SeriesId=", int(i + 1));
        AppendAll(out, lines);
    }
    return out;
}

// ---- chart ----------------------------------------------------------------

TJwChart::TJwChart() : TJwService(QUuid::createUuid(), kJwChart)
{
    FTitle = std::make_shared<TJwChartTitle>(this);
    FAxisList = std::make_shared<TJwAxisList>(this);
    FSeriesList = std::make_shared<TJwSeriesList>(this);
    FLegend = std::make_shared<TJwChartLegend>();
}

void* TJwChart::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IJwChart>(this, iid))
        return p;
    return TJwService::QueryInterface(iid);
}

TOLines TJwChart::SaveToOlines(const TUserDefPoint& basePt)
{
    TUserDefRect r;
    TOLines series = FSeriesList->SaveToOlines(r);
    // Lines that only carry a series' keys draw nothing.
    if (std::none_of(series.begin() + std::min<qsizetype>(1, series.size()), series.end(),
                     [](const TLine& l) { return !l.lsDeleted; }))
        throw TarvolaError(QStringLiteral("保存图表数据，数据为空"));
    TUserDefPoint o;
    TOLines axes = FAxisList->SaveToOlines(r, o);
    if (axes.size() > 1)
        r = Union(r, TOlinesHelper::GetLimit(axes));
    TOLines title = FTitle->SaveToOlines(r);
    TagAll(title, "LineGroup=", 1);
    TagAll(axes, "LineGroup=", 2);
    TagAll(series, "LineGroup=", 3);
    TOLines out;
    AppendAll(out, title);
    AppendAll(out, axes);
    AppendAll(out, series);

    const TUserDefRect box = TOlinesHelper::GetLimit(out);
    TLine& first = out[1];
    Key(first, "ChartOrgPt=.X=", F15(o.X));
    Key(first, "ChartOrgPt=.Y=", F15(o.Y));
    Key(first, "ChartOrgPtDX=", F15(o.X - box.Left));
    Key(first, "ChartOrgPtDY=", F15(o.Y - box.Top));
    Key(first, "IsShowGirdLine=", BoolText(FIsShowGridLine));
    Key(first, "ShowGirdLineColor=", QString::number(FShowGridLineColor));

    const TUserDefPoint c = TUserDefRectHelper::GetCenterPoint(box);
    TOlinesHelper::MoveBy(out, basePt.X - c.X, basePt.Y - c.Y);
    TOlinesHelper::SetOlinesFunction(out, kJwChartKind);
    return out;
}

void TJwChart::LoadFromOlines(const TOLines& olines)
{
    if (olines.size() < 2)
        return;
    const QString& s = olines[1].lineStr;
    FIsShowGridLine = BoolKey(s, "IsShowGirdLine=", false);
    FShowGridLineColor = IntKey(s, "ShowGirdLineColor=", 0);
    const TOLinesSet groups = TOlinesHelper::ExtractOlinesSetByLineString(olines, QStringLiteral("LineGroup="), 1, 4);
    if (groups.size() > 1)
        FTitle->LoadFromOlines(groups[1]);
    if (groups.size() > 2)
        FAxisList->LoadFromOlines(groups[2]);
    FSeriesList->LoadFromOlines(groups.size() > 3 ? groups[3] : TOLines());
}

TJwChartService::TJwChartService() : TQService(QUuid::createUuid(), kJwChart) {}

TQServicePtr TJwChartService::GetInstance() { return std::make_shared<TJwChart>(); }

void RegisterJwChartService()
{
    RegisterServiceObjects(QStringLiteral("/Services/Tools"), {std::make_shared<TJwChartService>()});
}

void UnregisterJwChartService() { UnregisterServiceNames(QStringLiteral("/Services/Tools"), {kJwChart}); }
