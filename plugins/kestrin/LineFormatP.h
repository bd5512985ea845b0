#pragma once
// The JSON and XML text of object lines and pages. Both forms keep every
// field of a line; the JSON form also stands inside the property text of
// other objects and in project files, so its layout is fixed: members in a
// fixed order, two blanks per level, numbers with 15 significant digits.
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

class TLineFormatJson : public TJwService, public ILineFormat
{
public:
    TLineFormatJson();
    void* QueryInterface(const QUuid& iid) override;

    void Formater(const TOLinesSet& data, const QString& fileName) override;
    QString Formater(const TOLinesSet& data) override;
    void Formater(const TOLines& data, const QString& fileName) override;
    QString Formater(const TOLines& data) override;
    void LoadFromFile(TOLinesSet& data, const QString& fileName) override;
    void LoadFromStr(TOLinesSet& data, const QString& str) override;
    void LoadFromFile(TOLines& data, const QString& fileName) override;
    void LoadFromStr(TOLines& data, const QString& str) override;
};

class TLineFormatXml : public TJwService, public ILineFormat
{
public:
    TLineFormatXml();
    void* QueryInterface(const QUuid& iid) override;

    void Formater(const TOLinesSet& data, const QString& fileName) override;
    QString Formater(const TOLinesSet& data) override;
    void Formater(const TOLines& data, const QString& fileName) override;
    QString Formater(const TOLines& data) override;
    void LoadFromFile(TOLinesSet& data, const QString& fileName) override;
    void LoadFromStr(TOLinesSet& data, const QString& str) override;
    void LoadFromFile(TOLines& data, const QString& fileName) override;
    void LoadFromStr(TOLines& data, const QString& str) override;
};

// Appends a copy of the line, making the placeholder of an empty object;
// lines of any length are kept.
void AddLineToOlines(TOLines& olines, const TLine& line);
// Appends the object to the page the same way. An empty object keeps its
// place, so the objects after it keep their positions.
void AddOLinesToOlinesSet(TOLinesSet& set, const TOLines& olines);

// A JSON string literal of the text, escaped as the line format writes it.
QString JsonQuoted(const QString& text);

// Registers both services under PATH_LineFormat, and removes the folder.
void RegisterLineFormatServices();
void UnregisterLineFormatServices();
