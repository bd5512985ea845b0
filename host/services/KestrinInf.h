#pragma once
// Interfaces and service paths of the tools plug-in. Modules that keep
// geometry as text (a section outline inside another object's property text)
// find the line-format service in the service tree under these paths and
// compile against this header only.
#include "records/PubTypes.h"

#include <QString>
#include <QUuid>

inline const QString PATH_JwChart = QStringLiteral("/Services/Tools/JwChart");
inline const QString PATH_LineFormat = QStringLiteral("/Services/Tools/LineFormat");
inline const QString PATH_LineFormatJson = QStringLiteral("/Services/Tools/LineFormat/LineFormatJson");
inline const QString PATH_LineFormatXml = QStringLiteral("/Services/Tools/LineFormat/LineFormatXml");
inline const QString PATH_ExportACAD3D = QStringLiteral("/Services/Tools/AutoCAD/ExportACAD3D");

// JSON or XML text of object lines and pages, read back without loss of any
// line field. Every request at one of the two paths gets a new instance.
class ILineFormat
{
public:
    static inline const QUuid IID{"{E289947E-280A-49CB-A9B9-5110402AB43B}"};
    virtual ~ILineFormat() = default;
    // Writes the page or object to the file (replacing it) or returns it as text.
    virtual void Formater(const TOLinesSet& data, const QString& fileName) = 0;
    virtual QString Formater(const TOLinesSet& data) = 0;
    virtual void Formater(const TOLines& data, const QString& fileName) = 0;
    virtual QString Formater(const TOLines& data) = 0;
    // Clears `data` and fills it from the file or text.
    virtual void LoadFromFile(TOLinesSet& data, const QString& fileName) = 0;
    virtual void LoadFromStr(TOLinesSet& data, const QString& str) = 0;
    virtual void LoadFromFile(TOLines& data, const QString& fileName) = 0;
    virtual void LoadFromStr(TOLines& data, const QString& str) = 0;
};
