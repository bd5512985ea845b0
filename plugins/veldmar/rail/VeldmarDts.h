#pragma once
// The data-set file (".dts"): the measuring points of one project as an
// XML data set with its own inline schema, the table "原始数据" (one row per
// point, the keys "0".."58" as the elements "_x0030_".."_x0035_8") and the
// key/value table "dataProperty".
#include <QByteArray>
#include <QString>

class TVeldmar;

// The column caption of key k (0..58) and whether the key is a number.
QString DtsColumnCaption(int key);
bool DtsColumnIsDecimal(int key);
// The element name of key k: "_x0033_" for 3, "_x0031_0" for 10.
QString DtsElementName(int key);
// A number as the file writes it: rounded to 15 significant digits, in
// plain decimal notation with a point (1234.5000 gives "1234.5").
QString DtsDecimalText(double value);

// The document of the record. Raises TarvolaError naming the row and key
// when a row lacks one of the keys 0..58.
QByteArray DtsDocument(const TVeldmar& record);
// Writes the document to the file (a new file replaces the old one only
// once it is complete). Raises TarvolaError; the file is then not changed.
void SaveDtsFile(const TVeldmar& record, const QString& fileName);
// Reads the document into the record, which changes only when the whole
// file was read: TarvolaError for a file that is not well-formed XML, whose
// root is not "NewDataSet", or whose values the record cannot hold (the
// characters "<" and ">" delimit its keys). Keys the file leaves out read
// "-"; every row's chord partners are found again from its partner names.
void LoadDtsFile(TVeldmar& record, const QString& fileName);
void LoadDtsDocument(TVeldmar& record, const QByteArray& document);
