#pragma once
// Sheets of single tunnel sections: the sections of a page arranged in rows
// or columns, their text height changed at once, and paged onto drawing
// sheets of a standard paper size with frame, signature strip, page cell and
// title strip. The sheets' lines are marked selected so that drawing them
// with the CAD mirror on hands them over whole.
#include "records/PubTypes.h"

#include <QList>

// Paper sizes of the sheet frame.
enum TTunelSheetSize
{
    kSheetA0 = 0,
    kSheetA1,
    kSheetA2,
    kSheetA3,
    kSheetA4,
};

namespace TTunelSectionArray {

// Ascending by "LenDis=".
void SortByLenDis(TOLinesSet& olinesSet);
// Every section loaded, given the text height and saved back in place.
void GetModifyTextH(double textH, TOLinesSet& olinesSet);
// The lines a sheet of sections is laid out in: rows, from the bottom, or
// columns, from the left.
enum class TArrangeAxis
{
    Rows,
    Columns
};
// The sections by "LenDis=", perLine to a line along the axis, each
// position of the lines centred on one axis across them; colL and rowL the
// gaps between columns and between rows. Listed position by position.
TOLinesSet GetArranged(const TOLinesSet& olinesSet, int perLine, TArrangeAxis along, double colL, double rowL);
// colCount sections per row, rows from the bottom; colL and rowL the gaps.
inline TOLinesSet GetArrangedByCol(const TOLinesSet& olinesSet, int colCount, double colL, double rowL)
{
    return GetArranged(olinesSet, colCount, TArrangeAxis::Rows, colL, rowL);
}
// rowCount sections per column, columns from the left.
inline TOLinesSet GetArrangedByRow(const TOLinesSet& olinesSet, int rowCount, double colL, double rowL)
{
    return GetArranged(olinesSet, rowCount, TArrangeAxis::Columns, colL, rowL);
}
// The frame of one sheet with its lower-left corner at basePt, paper sizes
// times scale; canUseRect gets the usable area (four lines). A size outside
// A0..A4 is refused ("图幅大小无效").
TOLines GetTuKuangOlines(const TUserDefPoint& basePt, double scale, int size, const TLine& argLine,
                         TOLines& canUseRect);
// The section scaled about its reference point, marked "IsModel=" 0.
TOLines GetSheetSectionOlines(const TOLines& section, double factor);
// One set of placed sections per sheet.
QList<TOLinesSet> GetPagedSectionOlinesSets(const TOLinesSet& olinesSet, const TUserDefRect& area, double gx, double gy,
                                            double factor);
// All sheets, one above another: sections and frames.
TOLinesSet ExportToAutoCadOfFenFu(const TOLinesSet& olinesSet, double scale, double tuScale, int tuKuangSize,
                                  TLine argLine);

} // namespace TTunelSectionArray
