#pragma once
// The data of a hanging-basket object (kind 1214): the numeric keys of line 1
// and twelve tables kept as hidden cell lines, as the basket form shows and
// stores them, and the member section set built from the section table.
//   Tables: 1 front lower, 2 front upper outer, 3 front upper inner and 8 rear
//   lower hanger spacings; 4 stringer layout; 5, 6, 7 spans of the stringer,
//   outer and inner sliding-beam models; 9 longitudinal and 10 transverse
//   dimensions; 11 load data; 12 member sections.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QString>
#include <QStringList>
#include <array>

inline constexpr int kGuaLanTableCount = 12;

// Table 12: member rows 1..9, section 10 of the set is the hanger.
inline const QString kChannelFacing = QStringLiteral("槽钢(口相对)");
inline const QString kChannelBackToBack = QStringLiteral("槽钢(口相反)");
inline const QString kIBeamType = QStringLiteral("工字钢");

struct TGuaLanData
{
    TOLines Olines;                                            // drawn lines only; line 1 holds the keys
    std::array<TStringGridData, kGuaLanTableCount + 1> Tables; // 1..12
    QStringList Edits = QStringList(13, QStringLiteral("0"));  // "D1=" .. "D13="
    int BasketType = 0;                                        // "D14=": 0 三角型挂篮, 1 菱形挂篮
    std::array<bool, 6> IBeam{};                               // "T1=" .. "T6="
    std::array<int, 6> SteelPos{};                             // "C1=" .. "C6=" (list positions, from 0)

    TStringGridData& T(int n) { return Tables[size_t(n)]; }
    const TStringGridData& T(int n) const { return Tables[size_t(n)]; }
};

// The tables with their captions and defaults, as a new form shows them.
void CreateGuaLanTables(TGuaLanData& d);
// Fills the data from the object: defaults, then the stored tables, keys and
// steel choices; the hidden cell lines are taken out of d.Olines.
void InitialiseGuaLanData(TGuaLanData& d, const TOLines& object);
// Rewrites the fixed row captions of tables 5 to 7 and 9 to 11.
void SetGuaLanRowCaptions(TGuaLanData& d);
// The object to store: line 1 with the keys ("ChuShi=" 0), the drawn lines,
// then every table's cells (empty cells stored as "0"). A key field that is
// not a number raises the conversion error; nothing is built then.
TOLines BuildGuaLanObject(const TGuaLanData& d);

// A number of a table cell; a text that is not a number raises the
// conversion error. Row captions of tables 9 and 10 name their rows.
double GuaLanCell(const TGuaLanData& d, int table, int row, int col = 1);
double GuaLanTable9(const TGuaLanData& d, const QString& caption);
double GuaLanTable10(const TGuaLanData& d, const QString& caption);
double GuaLanTable11(const TGuaLanData& d, int row);

// The steel designations of the lists (I-beams 45, channels 41).
QStringList GuaLanIBeamNames();
QStringList GuaLanChannelNames();
// The designation a type change in table 12 leaves in the row: a change
// between I-beam and channel takes "[32a" or "I32a"; a change between the
// two channel arrangements keeps the channel.
QString GuaLanDesignationAfterTypeChange(const QString& oldType, const QString& newType, const QString& designation);
// Channel arrangement flag of a type: 1 openings facing, 0 back to back.
int GuaLanChannelArrangement(const QString& type);

// One section object per member row of table 12, then the 0.032 hanger circle.
TOLinesSet GetGuaLanSectionOlinesSet(const TStringGridData& table12);
// The set laid out left to right, tops level, 1.5 apart.
TOLinesSet ArrangeGuaLanSections(const TOLinesSet& sections);

// Table 12 as tab-separated text (the workbook's rows) and read back from
// such text: lines blank in every field are skipped, a field is written into
// its column when not empty. Returns the number of rows read.
int ImportGuaLanSectionText(TStringGridData& table12, const QString& text);
