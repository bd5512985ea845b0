#include "TunelSecArgument.h"

#include "ImpTunelSec.h"

#include "kernel/LineConstruct.h"
#include "records/TarvolaError.h"
#include "records/GEOUnit.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace {

QString Fixed(double v) { return FormatFixed(v, 15); }

bool IsNumber(const QString& t, double& v) { return TryStrToFloat(t, v); }

// The text of a stored number that reads back as the same number: the
// general form where it does, else the shortest exact one.
QString ExactText(double v)
{
    const QString t = FloatToStr(v);
    double back = 0;
    if (TryStrToFloat(t, back) && back == v)
        return t;
    return QString::number(v, std::fabs(v) < 1e15 ? 'f' : 'g', QLocale::FloatingPointShortest);
}

// The text of a negated number: "0" stays "0".
QString Negated(double v) { return v == 0 ? QStringLiteral("0") : FloatToStr(-v); }

TTunelArgumentRow Row(const char* d, const char* h, const char* r, const char* a)
{
    return {QString::fromLatin1(d), QString::fromLatin1(h), QString::fromLatin1(r), QString::fromLatin1(a)};
}

} // namespace

const QList<TTunelSecTemplate>& TunelSecTemplates()
{
    // The single-centre arch without invert closes at the end of its 120°
    // arc: 6.65 · cos 30° = 5.7591 (the invert template's two chords add up
    // to the same width).
    static const QList<TTunelSecTemplate> list = {
        {QStringLiteral("直墙拱"), {Row("", "", "5.48", "90"), Row("0", "-1.99", "", ""), Row("5.48", "0", "", "")}},
        {QStringLiteral("单心圆无仰拱"), {Row("", "", "6.65", "120"), Row("5.7591", "0", "", "")}},
        {QStringLiteral("单心圆设仰拱"),
         {Row("", "", "6.65", "120"), Row("1.6517", "-1.1967", "2.5", ""), Row("4.1074", "-0.4263", "20", "")}},
        {QStringLiteral("三心圆无仰拱"),
         {Row("", "", "10.6", "45"), Row("", "", "7.6", "60"), Row("9.4624", "0", "", "")}},
        {QStringLiteral("三心圆折仰拱"),
         {Row("", "", "10.6", "45"), Row("", "", "7.6", "60"), Row("1.4081", "-1.6413", "2.5", ""),
          Row("8.0543", "-1.6935", "20", "")}},
    };
    return list;
}

TTunelArgumentRows TunelSecTemplateRows(const QString& name, bool right)
{
    for (const TTunelSecTemplate& t : TunelSecTemplates()) {
        if (t.Name != name)
            continue;
        if (!right)
            return t.Left;
        TTunelArgumentRows rows = t.Left;
        for (TTunelArgumentRow& r : rows)
            if (!r.d.isEmpty())
                r.d = Negated(StrToFloat(r.d));
        return rows;
    }
    return {};
}

TTunelArgumentRows MirrorArgumentRows(const TTunelArgumentRows& rows)
{
    TTunelArgumentRows out = rows;
    for (TTunelArgumentRow& r : out)
        if (!r.d.trimmed().isEmpty())
            r.d = Negated(StrToFloat(r.d));
        else
            r.d.clear();
    return out;
}

TTunelArgumentReadResult ReadArgumentRows(const TTunelArgumentRows& rows, const QString& side)
{
    TTunelArgumentReadResult res;
    res.Lines.append(TLine());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const TTunelArgumentRow& row = rows[i];
        TLine l = CreateDefaultLine();
        double d = 0, h = 0, r = 0;
        // A cell is a number of the project's range or empty: a text that
        // is neither would silently turn the section into another kind.
        const std::pair<const QString*, const char16_t*> cells[] = {{&row.d, u"d"}, {&row.h, u"h"}, {&row.r, u"半径R"}};
        for (const auto& [text, name] : cells) {
            double v = 0;
            if (!text->trimmed().isEmpty() && !(IsNumber(*text, v) && std::fabs(v) <= kNumberLimit)) {
                res.Error = QStringLiteral("%1第%2行的%3“%4”不是可用数值，请重新输入！")
                                .arg(side)
                                .arg(i + 1)
                                .arg(QString::fromUtf16(name), text->trimmed());
                return res;
            }
        }
        const bool hasD = IsNumber(row.d, d), hasH = IsNumber(row.h, h), hasR = IsNumber(row.r, r);
        // The radius of an arc is a length: a negative one would turn an arc
        // by chord away and leave the outline open, and drawn by its size it
        // would not be the arc typed. An arc by angle of radius 0 is no arc.
        if (hasR && r < 0) {
            res.Error =
                QStringLiteral("%1第%2行的半径R“%3”不能为负数，请重新输入！").arg(side).arg(i + 1).arg(row.r.trimmed());
            return res;
        }
        if (hasR && !(hasD && hasH) && r == 0) {
            res.Error =
                QStringLiteral("%1第%2行的半径R“%3”必须大于0，请重新输入！").arg(side).arg(i + 1).arg(row.r.trimmed());
            return res;
        }
        if (hasD && hasH) {
            l.tag1 = hasR ? 2 : 1;
            Parse(l.lineStr, QStringLiteral("d="), Fixed(d));
            Parse(l.lineStr, QStringLiteral("h="), Fixed(h));
            if (hasR)
                Parse(l.lineStr, QStringLiteral("r="), Fixed(r));
        } else if (hasR) {
            // The central angle, refused by its side and row as the radius is.
            double a = NAN;
            try {
                a = ParseAngleText(row.a.trimmed(), QStringLiteral(":"));
            } catch (const TarvolaError&) {
                a = NAN;
            }
            if (!std::isfinite(a)) {
                res.Error = QStringLiteral("%1第%2行的圆心角a“%3”不是可用的角度，请重新输入！")
                                .arg(side)
                                .arg(i + 1)
                                .arg(row.a.trimmed());
                return res;
            }
            l.tag1 = 3;
            Parse(l.lineStr, QStringLiteral("r="), Fixed(r));
            Parse(l.lineStr, QStringLiteral("a="), Fixed(a));
        } else {
            l.tag1 = 0;
        }
        res.Lines.append(l);
    }
    return res;
}

QJsonArray WriteArgumentJson(const TOLines& lines)
{
    QJsonArray list;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const TLine& l = lines[i];
        QJsonObject o;
        auto num = [&](const char* key) {
            o.insert(QString::fromLatin1(key), GetDouble(l.lineStr, QString::fromLatin1(key) + QLatin1Char('='), 0));
        };
        switch (l.tag1) {
        case 1:
            num("d");
            num("h");
            break;
        case 2:
            num("d");
            num("h");
            num("r");
            break;
        case 3:
            num("r");
            o.insert(QStringLiteral("a"),
                     FormatAngleTextBySep(QStringLiteral(":"), GetDouble(l.lineStr, QStringLiteral("a="), 0)));
            break;
        default: break;
        }
        list.append(o);
    }
    return list;
}

TTunelArgumentRows ReadArgumentJson(const QJsonArray& list)
{
    TTunelArgumentRows rows;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        auto text = [&](const char* key) {
            const QJsonValue x = o.value(QString::fromLatin1(key));
            if (x.isDouble())
                return ExactText(x.toDouble());
            return x.isString() ? x.toString() : QString();
        };
        rows.append({text("d"), text("h"), text("r"), text("a")});
    }
    return rows;
}

QString ArgumentJsonText(const TOLines& left, const TOLines& right)
{
    QJsonObject o;
    o.insert(QStringLiteral("LeftGrid"), WriteArgumentJson(left));
    o.insert(QStringLiteral("RightGrid"), WriteArgumentJson(right));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool ParseArgumentJsonText(const QString& text, TTunelArgumentRows& left, TTunelArgumentRows& right)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    left = ReadArgumentJson(doc.object().value(QStringLiteral("LeftGrid")).toArray());
    right = ReadArgumentJson(doc.object().value(QStringLiteral("RightGrid")).toArray());
    return true;
}

void SetArgumentLocation(TOLines& left, int location, double dx, double dy)
{
    if (left.size() < 2)
        return;
    Parse(left[1].pageName, QStringLiteral("Location="), QString::number(location));
    Parse(left[1].pageName, QStringLiteral("LocationX="), Fixed(dx));
    Parse(left[1].pageName, QStringLiteral("LocationY="), Fixed(dy));
}

void MarkParametricContour(TOLines& contour, const TOLines& left, const TOLines& right)
{
    if (contour.size() < 2)
        return;
    TOlinesHelper::SetOlinesFunctionAndColor(contour, kTunelParametricKind, 0);
    contour[1].pageName = ArgumentJsonText(left, right);
}

TOLines CreateParametricContourOlines(const TUserDefPoint& basePt, const TOLines& left, const TOLines& right)
{
    TOLines contour = TTunelSectionProfile().CreateProfileFromArgument(basePt, left, right);
    MarkParametricContour(contour, left, right);
    return contour;
}

TUserDefPoint ParametricContourCrown(const TOLines& contour)
{
    if (contour.size() < 2)
        return {};
    const TUserDefPoint tl = TOlinesHelper::GetTopLeftPoint(contour);
    return {tl.X + GetDouble(contour[1].lineStr, QStringLiteral("TopPt.X="), 0),
            tl.Y + GetDouble(contour[1].lineStr, QStringLiteral("TopPt.Y="), 0)};
}
