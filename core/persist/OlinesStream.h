#pragma once
// The binary stream of lines, objects, object sets and sets of sets (the
// clipboard's content), with attached pictures carried behind their lines,
// and the XML object file handed to AutoCAD.
#include "records/PubTypes.h"

#include <QByteArray>
#include <QIODevice>

// A line whose LineGroupTag is this number refers to an attachment whose
// number is its tagD (truncated).
inline constexpr int32_t kAttachmentLineTag = 88888888;

// The attachment store of the open project, as the streams need it.
class ILineStreamStore
{
public:
    virtual ~ILineStreamStore() = default;
    // The bytes of the line's attachment; false when it has none.
    virtual bool GetLineStream(const TLine& line, QByteArray& bytes, bool& isPicture) = 0;
    // Stores a copy of the bytes as the line's attachment (a new number when
    // the line's tagD is 0) and writes "LineStreamID=", the tag and tagD into it.
    virtual void AppendLineStream(TLine& line, const QByteArray& bytes, bool isPicture) = 0;
};

// The store the streams use; the project manager installs itself. Without a
// store no attachment is written, and attachments read are dropped.
void SetLineStreamStore(ILineStreamStore* store);
ILineStreamStore* GetLineStreamStore();

// Every operation works at the stream's current position and does nothing on
// a null stream. A reader raises EStreamFormatError on damaged or truncated
// data and then leaves its result, the stream position and the attachment
// store unchanged; attachments are stored only once everything has been read.
void SaveLineToStream(const TLine& line, QIODevice* stream);
void LoadLineFromStream(QIODevice* stream, TLine& line);
void SaveOlinesToStream(const TOLines& olines, QIODevice* stream);
void LoadOlinesFromStream(QIODevice* stream, TOLines& olines);
void SaveOlinesSetToStream(const TOLinesSet& set, QIODevice* stream);
void LoadOlinesSetFromStream(QIODevice* stream, TOLinesSet& set);
void SaveOlinesSetSetToStream(const TOlinesSetSet& sets, QIODevice* stream);
TOlinesSetSet LoadOlinesSetSetFromStream(QIODevice* stream);

// XML object file (declared and encoded GB2312; other characters and control
// characters as character references). Raises TarvolaError when the file
// cannot be written; an existing file then stays as it was.
void SaveOlinesSetToXml(const TOLinesSet& set, const QString& fileName);
