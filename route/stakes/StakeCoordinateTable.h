#pragma once
// Stake-by-stake coordinate tables of a route: centre stakes at an interval
// over a chainage range, with side stakes whose distance from the centre
// line changes from a start to an end width (linear, fourth- or third-degree),
// tabulated as a multi-column workbook, a single-column table or text.
// Coordinates follow the survey convention: "X" is the drawing's Y.
#include "alignment/BrokenLinkP.h"

#include "excel/ExcelOutput.h"
#include "records/PubTypes.h"
#include "workbook/Workbook.h"

// Side distance at x metres into a range [s, e] (continuous chainages):
// kind 0 linear, 1 fourth-degree, 2 third-degree from w1 to w2.
double GetHorizontalDiantanceOfSideStakeLine(int kind, double w1, double w2, double x, double e, double s);

struct TStakeTableInput
{
    QString StartKm = QStringLiteral("0"), StartM = QStringLiteral("0");
    QString EndKm = QStringLiteral("0"), EndM = QStringLiteral("0");
    double Interval = 25;
    double LeftW1 = 10, LeftW2 = 10, RightW1 = 10, RightW2 = 10;
    int WidthMode = 0;
    bool IncludeStakes = true;
};

enum class TStakeListStatus
{
    Listed,
    EndBeforeStart, // "指定的起点桩号>终点桩号"
    TooLong,        // "指定的计算范围超过10页，建议分开计算": NewEndKm/NewEndM hold the shortened end
    NothingListed,  // "选择桩号范围不在当前路线上，请修改桩号范围！"
};

struct TStakeList
{
    TStakeListStatus Status = TStakeListStatus::Listed;
    // Each stake with its left line (length the left distance, "Left=" 1;
    // "ZHONG=" 1 when it has no left side) and, after it, its right line.
    TOLines Lines;
    QString NewEndKm, NewEndM;
    QString Message() const;
};

inline constexpr int kMaxStakeIntervals = 530;

// The stakes of the range on the route (lenDis0: continuous chainage of its
// start) and, when asked, those already standing on it within the range.
TStakeList ListCoordinateStakes(const TOLines& route, const TBrokenLink& br, double lenDis0,
                                const TStakeTableInput& input, const TOLinesSet& pageObjects);

// The multi-column workbook (kinds 0 and 1): pages of 4 column groups of 26
// rows below four heading rows.
TWorkbook CreatePointXYTable(const TOLines& stakes, int tableKind);
// The setting-out rows of the stakes without a station: row 1 the heading
// (" 桩号", " 坐标X  ", ...), then a centre row per stake and, in mode 0, a
// side row per side line; coordinates to `decimals` places.
TStrTable CreateStakeSettingOutTable(const TOLines& stakes, int mode, int decimals);
// The single-column table (kinds 2 and 3) as handed to the output workbook
// (which pads it to pages of 50 rows): row 1 "序号", "点号", " X", " Y", " 方位".
TStrTable CalculateCoordinateTableWithoutZhandian(const TOLines& stakes, int tableKind, bool englishMark, int decimals,
                                                  int& rows);
// The rows of the text export, listed from row 2 on: texts 1, 2 and 3 of a
// row are the label, X and Y (the setting-out table; side rows for kind 3).
TStrTable CoordinateTextTable(const TOLines& stakes, int tableKind, int decimals);
