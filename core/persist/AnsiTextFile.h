#pragma once
// Text files of lines separated by CR LF in the ANSI code page (GB18030,
// without byte-order mark). A file that starts with a UTF-8 or UTF-16
// byte-order mark is read in that encoding and keeps it when rewritten.
#include <QStringConverter>
#include <QStringList>

struct TTextFileEncoding
{
    // Empty: GB18030 without mark; otherwise the mark's encoding.
    QByteArray bom;
};

// Raises TarvolaError when the file cannot be read or holds bytes that are
// no text of its encoding (unpaired UTF-16 surrogates, broken sequences).
QStringList ReadTextFileLines(const QString& fileName, TTextFileEncoding* encoding = nullptr);
// Writes every line followed by CR LF, replacing the file in one step; raises
// TarvolaError when it cannot be written (the old file then stays as it was).
void WriteTextFileLines(const QString& fileName, const QStringList& lines,
                        const TTextFileEncoding& encoding = TTextFileEncoding());

// Adds lines to the end of a file in the file's own encoding; the bytes
// already in the file stay exactly as they are. A missing file is created.
void AppendTextFileLines(const QString& fileName, const QStringList& lines);

// Conversion to and from the ANSI code page.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
