#pragma once
// Formwork elevation notices of a construction-monitoring object: vertical
// arrows under the girder mark the sections of the segments to be cast,
// the marks step outwards or inwards section by section, the notice table
// (序号, 截面桩号, 预拱度, 节段号, 墩号) takes their stakes and the cambers of the
// design table, and each pair of rows (small- and large-chainage side of a
// segment) becomes one Word notice.
//
// The notice document is built in code (the Word layer reads no .docx):
// a table whose value cells are the bookmarks the notice fills. A notice
// run writes nothing into the design table, and a mark or stake that
// matches no section stops the command with a message before anything
// changes.
#include "docx/WordDocument.h"
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDate>

// The arrows (kind 59) that are section marks: first line vertical, one end
// on exactly three lines of the outline (an interior section node). Their
// first lines, left to right, turned to run upwards, one per X; the arrow
// objects that are marks in markObjects when given.
QList<TLine> NoticeSectionMarks(const TOLinesSet& arrows, const TOLines& outline, TOLinesSet* markObjects = nullptr);
// The notice table gets one row per mark (at least one): "     k" and the
// mark's X to 3 decimals; other cells keep their texts.
void FillNoticeStakes(TStringGridData& notices, const QList<TLine>& marks);

// The marks moved one section on: "下一节段" (next) moves odd marks (1-based,
// left to right) to the section before and even ones to the section after,
// "前一节段" the other way; each moved mark stands below its section with
// its upper end on the bottom chord. Rows k of the notice table get
// "  k", the new stake and the segment number ± 1. TarvolaError, nothing
// changed, for a mark on no section or one with no section that way.
QList<TLine> StepNoticeMarks(const QList<TLine>& marks, const TOLines& outline, bool next, TStringGridData& notices);

// The camber column: 施工预拱度 + 挂篮变形 (mm) of the design row of the
// notice row's stake (within 0.001; the last such row). TarvolaError, table
// unchanged, for a stake that is no number or matches no design row.
void FillNoticeCamber(TStringGridData& notices, const TStringGridData& design);

// The bookmarks of a notice in the order they are filled, with their texts.
using TNoticeValues = QList<QPair<QString, QString>>;
struct TNoticeNames
{
    QString Bridge, SmallSide, LargeSide;
};
// One notice per pair of rows 2i − 1, 2i (a last odd row is not used):
// design and formwork elevations of the pair's two sections with the
// cambers in metres. TarvolaError for a cell that is no number or a stake
// that matches no section of the outline; no notice is made then.
QList<TNoticeValues> FormworkNoticeValues(const TStringGridData& notices, const TOLines& outline,
                                          const TNoticeNames& names, const QDate& today);
// The notice template: title, the table of labels and bookmarked value cells.
TWordDocument FormworkNoticeTemplate();
// The template with every bookmark filled.
TWordDocument FormworkNoticeDocument(const TNoticeValues& values);
