#pragma once
// The tendon object (kind 1901) as its form edits it: the family a tendon's
// shape gives, the friction and deviation coefficients of a duct kind, the
// strand grades the form lists for a steel class, the tendon record written
// from the form's values, and tendons ordered by length.
#include "prestress/PrestressTendon.h"
#include "records/PubTypes.h"
#include "sections/GjData.h"

#include <QList>
#include <QString>

// Family of a tendon without "TYP=": 1 (web tendon) when line 1 runs to the
// right rising more than 0.3, line 2 is an arc and line 3 is horizontal;
// "TYP=" 1 is then written on line 1. 0 otherwise (also for fewer than three
// lines), nothing written.
int GetPsbOlinesType(TOLines& tendon);
// "TYP=" of line 1, else the family its shape gives (written as above).
int GetTendonFamily(TOLines& tendon);

// Deviation (per metre) and friction coefficients of the duct kinds
// 0 "预埋金属波纹管" .. 4 "抽心成型" after JTG D62-2004 table 6.2.2; `threaded`
// for a threaded bar. A kind outside 0..4 gives the metal duct's values.
struct TDuctCoefficients
{
    double pianCha = 0, mozu = 0;
};
TDuctCoefficients GetDuctCoefficients(int tubeClass, bool threaded);
// The duct kinds and the strand grades of the form's lists.
QStringList DuctKindTexts();
QStringList StrandGradeTexts();

// The item of the form's strand list for a steel class: 0..3 for the strand
// grades fpk 1470, 1570, 1720, 1860, -1 for a class of another strength
// (the list then shows the class's own text).
int StrandGradeItemOfClass(int psbClass);
// The steel class a choice in the strand list stands for: the current class
// when the choice is its own grade (or -1, its own text); else the class of
// the chosen grade with the current class's kind and diameter, else the
// first strand class of that grade.
int PsbClassOfStrandGradeItem(int item, int currentClass);

// The tendon record as the property page writes it: the page's values over
// the tendon's own record, whose fields the page does not show (isOutBeam,
// delStage, fullStage, beginElement, secYs, psbItemIndex) are kept.
void SetTendonRecord(TOLines& tendon, const TPsbData& fromPage);

// Tendons ordered by total length, shortest first; lengths within 0.001 keep
// their order in the set. Element 0 of the sets is the placeholder.
TOLinesSet GetArrangedPsbOlinesSetFromSmallToBig(const TOLinesSet& s);
// The same order, each tendon named "B" and its position (1 the shortest).
TOLinesSet GetArrangedPsbOlinesSetFromShortToLong(const TOLinesSet& s);
TOLinesSet GetArrangedPsbOlinesSetFromDownToTop(const TOLinesSet& s);

// Messages of the local-modification check.
extern const QString kMsgLocalTendonNone;      // no tendon near the guide line
extern const QString kMsgLocalSupportNone;     // no support on the page
extern const QString kMsgLocalTendonMisplaced; // the support's vertical does not cross the tendon once
// A tendon command with no tendon to act on.
extern const QString kMsgNoTendon;
// The vertical of the support nearest to `start` (support lines of kinds
// 10001 to 10018, each the vertical through its joint reaching 1000 above
// and below; nearest by the perpendicular foot from `start`), running
// upwards. Throws kMsgLocalSupportNone when there is none.
TLine GetNearestSupportVertical(const TUserDefPoint& start, const TOLines& supportLines);
// True when the vertical crosses the tendon (its fillet arcs removed when it
// is a chain) exactly once, on exactly one of its lines.
bool IsTendonCrossedOnceBySupport(const TOLines& tendon, const TLine& vertical);

// The lead-line table of a tendon for the outside bridge program's
// lead-line method: the heading, one row per turning point (number in 4
// characters, X, Y relative to the tendon's origin and R, "%8.3f" each,
// a value wider than its field still set off by a blank), then the
// distance from the structure's origin to the tendon's origin. A chain is
// read as its lead line (corners at the crossings of the lines).
QStringList GetLeadLineTableOfTendon(const TOLines& tendon, const TUserDefPoint& structureOrigin);

// One row of the rebar page: the segment's run (a, b), the corner radius at
// its end and its maximum length.
struct TRebarRow
{
    double a = 0, b = 0, r = 0, Lmax = 0;
};
// The bar of the rows from `base` with the record `data` (its class,
// diameter, name, count, spacing and segment-label choice) and the end
// segment lengths: a row of no length adds no line; one line is stored as
// its lead line, several as their filleted chain ("mN=", "L1=".. the
// maximum lengths). A closed loop is a stirrup, whose hook length is
// `firstLength`. An end length of 0 leaves that end as drawn (a single line
// given only one of them keeps its other end). Throws TarvolaError when the
// rows give no line, an end length is negative or a point is no number.
TOLines BuildRebarOfRows(const TUserDefPoint& base, const QList<TRebarRow>& rows, TGjData data, double firstLength,
                         double lastLength);
