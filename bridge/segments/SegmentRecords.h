#pragma once
// The record lines the construction-stage collectors of the girder segment
// dialog write into the result text window and the command-stream writers
// of the girder read back by their keys: restraints, concentrated loads,
// area-load vertices, tendon nodes and tendon stage data. Numbers are in the
// plain real-to-text form.
#include "records/PubTypes.h"

#include <QString>

inline const QString kRestraintRecordPrefix = QStringLiteral("ansysYueShu.LineStr:=");
inline const QString kLoadRecordPrefix = QStringLiteral("ansysLoad.LineStr:=");
inline const QString kAreaLoadRecordPrefix = QStringLiteral("ansysMLoad.LineStr:=");
inline const QString kTendonStageRecordPrefix = QStringLiteral("yylSgbLineStr:=");

// prefix + numeric text of line 1 + "jdSupXh=" n + "lptx=" X + "lpty=" Y + "lptz=" Z.
QString FormatRestraintRecord(const TLine& line1, int n, double x, double y, double z);
// The same with kLoadRecordPrefix and "jdLoadXh=".
QString FormatLoadRecord(const TLine& line1, int n, double x, double y, double z);
// prefix + numeric text + "mLoadXh=" n + "area=" A + "jdXh=" v + "lptx=" … "lptz=".
QString FormatAreaLoadRecord(const TLine& line1, int n, double area, int vertex, double x, double y, double z);
// "NAME=" t ",area=" s "psbJdXh=" k "ptx=" X ",pty=" Y "ptz=" Z, then "END=1"
// on the last node of a tendon.
QString FormatTendonNodeRecord(int tendon, double area, int node, double x, double y, double z, bool last);
// prefix + the whole text of the tendon's line 1 (WholeLineText).
QString FormatTendonStageRecord(const TLine& line1);

// A raw data line of the result window as a record the numeric getter reads
// whole, however long: the first 255 characters in lineStr, the rest in
// pageName; the start point's X is 2 so that the record has a length.
TLine RawDataRecord(const QString& text);
