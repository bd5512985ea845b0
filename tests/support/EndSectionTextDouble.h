#pragma once
// A stand-in for the line-format service of the tools plug-in: object sets
// as JSON arrays of objects of straight lines [x1, y1, x2, y2], registered
// in the service tree at the JSON path for the life of the guard.
#include "records/TarvolaError.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

#include <QJsonArray>
#include <QJsonDocument>

class TEndSectionTextDouble : public TJwService, public ILineFormat
{
public:
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<ILineFormat>(this, iid))
            return p;
        return TJwService::QueryInterface(iid);
    }
    void Formater(const TOLinesSet&, const QString&) override {}
    QString Formater(const TOLinesSet& data) override
    {
        QJsonArray set;
        for (qsizetype i = 1; i < data.size(); ++i) {
            QJsonArray o;
            for (qsizetype k = 1; k < data[i].size(); ++k) {
                const TLine& l = data[i][k];
                o.append(QJsonArray{l.Points[0].X, l.Points[0].Y, l.Points[1].X, l.Points[1].Y});
            }
            set.append(o);
        }
        return QString::fromUtf8(QJsonDocument(set).toJson(QJsonDocument::Compact));
    }
    void Formater(const TOLines&, const QString&) override {}
    QString Formater(const TOLines& data) override { return Formater(TOLinesSet{TOLines(), data}); }
    void LoadFromFile(TOLinesSet& data, const QString&) override { data.clear(); }
    void LoadFromStr(TOLinesSet& data, const QString& str) override
    {
        data.clear();
        QJsonParseError e;
        const QJsonDocument d = QJsonDocument::fromJson(str.toUtf8(), &e);
        if (e.error != QJsonParseError::NoError || !d.isArray())
            throw TarvolaError(QStringLiteral("bad text"));
        data.append(TOLines());
        for (const QJsonValue& o : d.array()) {
            TOLines lines{TLine()};
            for (const QJsonValue& v : o.toArray()) {
                const QJsonArray a = v.toArray();
                TLine l;
                l.SetPoint(0, {a[0].toDouble(), a[1].toDouble()});
                l.SetPoint(1, {a[2].toDouble(), a[3].toDouble()});
                lines.append(l);
            }
            data.append(lines);
        }
    }
    void LoadFromFile(TOLines& data, const QString&) override { data.clear(); }
    void LoadFromStr(TOLines& data, const QString& str) override
    {
        TOLinesSet s;
        LoadFromStr(s, str);
        data = s.size() > 1 ? s[1] : TOLines();
    }
};

// Registers the double for its lifetime.
class TEndSectionTextService
{
public:
    TEndSectionTextService()
    {
        RegisterServiceClass(PATH_LineFormat, QStringLiteral("LineFormatJson"),
                             JwServiceClass<TEndSectionTextDouble>());
    }
    ~TEndSectionTextService() { UnregisterServiceNames(PATH_LineFormat, {QStringLiteral("LineFormatJson")}); }
    TEndSectionTextService(const TEndSectionTextService&) = delete;
    TEndSectionTextService& operator=(const TEndSectionTextService&) = delete;

    // The text of a segment's two end sections.
    static QString Text(const TOLines& left, const TOLines& right)
    {
        TEndSectionTextDouble d;
        return d.Formater(TOLinesSet{TOLines(), left, right});
    }
};
