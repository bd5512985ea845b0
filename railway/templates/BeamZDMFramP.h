#pragma once
// The girder-profile table that the girder editors share: segment lines
// read into rows of the segment table and back, the girder profile object
// (kind 156) built from the rows, the girder plan and the sections at arrow
// lines made from it, and the argument line of the girder design dialog.
//
// A row holds the seven values "SegL=", "LeftH=", "LeftTopH=", "LeftBtmH=",
// "RightH=", "RightTopH=", "RightBtmH=" (table columns 1 to 7) and the web
// widths of both ends ("LeftFuBanH1=" ..., "RightFuBanH1=" ...).
#include "records/PubTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

class TBeamZDM;

// The seven keys of a row in table order.
const QStringList& BeamZDMSegKeys();

struct TBeamZDMSegRow
{
    double Values[7] = {};
    // Web widths 1..m at 0..m-1.
    QList<double> Left, Right;
};

// A segment line's row; a missing value is 0.
TBeamZDMSegRow BeamZDMSegRowOfLine(const TLine& seg);
// The segment line of a row, made from the line (0,0)-(10,0), 15 decimals.
TLine BeamZDMSegLineOfRow(const TBeamZDMSegRow& row);

// The table settings kept in line 1 of a profile object.
struct TBeamZDMHeader
{
    int TopBaseId = 0;
    double TopBaseDis = 0;
    int PM = 0;
    double PMH = 0;
    bool IsEqualSec = false;
};
TBeamZDMHeader ReadBeamZDMHeader(const TOLines& profile);

// The profile object of the rows: the segments' contours one after the
// other, each segment's lines marked "SegXH=", the settings in line 1, kind
// 156 and colour $FF00FF, its top-left corner on that of current (when
// current has lines).
TOLines BuildBeamZDMOlines(const QList<TBeamZDMSegRow>& rows, const TBeamZDMHeader& header, const TOLines& current);

// The calculator's girder plan with its verticals, its bottom-left corner 1
// above the top-left corner of the calculator's profile. Throws "缺少截面对象"
// without a section.
TOLines BeamPlanAboveProfile(TBeamZDM& z);
// The girder's section at each line of verOlines, the middle of its top
// edge on the line's end point; a line where no section can be made is
// left out. Throws "缺少截面对象" without a section.
TOLinesSet BeamSectionsAtLines(const TBeamZDM& z, const TOLines& verOlines);

// ---- the girder design dialog ----
// Row labels and defaults of the dialog's tables 1 to 5.
QList<double> BeamDesignDefaults(int grid);
// The argument line of the design: "LTMode=" mode; for mode 1 tables 1,
// then 2 ("0#Mode=" 0) or 3 ("0#Mode=" 1), then 4; otherwise table 5.
// grids[k] holds the values of table k (index 0 unused).
TLine BeamDesignArgumentLine(int mode, bool zeroBlockModeI, const QList<QList<double>>& grids);

// ---- sketches of the dialogs (drawn into files beside the program) ----
// The segments the builder makes from the design dialog's defaults for a
// sheet (0 overall, 1 and 2 zero block modes I and II, 3 side straight
// part, 4 simply supported girder) as contours, heights exaggerated so that
// the girder fills a picture of about 3:1.
TOLines BeamDesignSketchOlines(int sheet);
// The girder end with its two bearings and their anchor holes at the
// template's default layout.
TOLines BeamBearingSketchOlines();
// The sketch files beside the program: "bmp/主梁纵断面设计1.bmp" .. "5.bmp" and
// "bmp/梁体支座布置.bmp".
QString BeamDesignSketchFile(int sheet);
QString BeamBearingSketchFile();
