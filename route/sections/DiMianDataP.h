#pragma once
// Measured ground-line data (kind 7682, "地面线数据库"): one survey of points
// along the route with its name, date and data format, shown on the page as a
// small table. TDiMianData reads the survey from text rows in one of three
// formats, places every point on the route (chainage, offset, elevation,
// plan coordinates), writes the points back as rows in any format, groups
// them into measured sections and caps those onto design objects.
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"
#include "table/DrawGridP.h"

#include <QStringList>

#include <functional>

class TCrossSection;

// Called with the section about to receive a measured ground line.
using TOnDaiMaoSec = std::function<void(TCrossSection& section)>;

class TDiMianData
{
public:
    TDiMianData();
    virtual ~TDiMianData() = default;

    // 1 "三维坐标" (northing, easting, elevation), 2 "平距高程" (chainage,
    // offset, elevation), 3 "平距高差" (chainage, offset, height difference).
    int DataFormat() const { return FDataFormat; }
    void SetDataFormat(int f) { FDataFormat = f; }
    double MidH() const { return FMidH; }
    void SetMidH(double v) { FMidH = v; }
    QString DiMianXianName() const { return FName; }
    void SetDiMianXianName(const QString& v) { FName = v; }
    double Date() const { return FDate; }
    void SetDate(double v) { FDate = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }
    const TOLines& DataOlines() const { return FData; }
    QString StartK() const { return FStartK; }
    QString EndK() const { return FEndK; }
    int PtCount() const { return FPtCount; }
    // Progress messages go here when set (not owned).
    void SetLog(QStringList* log) { FLog = log; }
    virtual void AddLog(const QString& msg);

    // Where the display table of a new survey goes: its top-left corner,
    // with a base line of half-length 0.4 through it.
    void SetBasePt(const TUserDefPoint& p);
    void SetData(const TOLines& olines);
    TOLines GetData();
    // Reads rows in the current format and places the points on the active
    // route and vertical section.
    void SetDMXData(const QStringList& rows);
    // Sets the format and writes the points as rows.
    void GetFormatData(int dFormat, QStringList& rows);
    TOLines GetOlinesFromDataByLenDis(double aLenDis, double lenDisLimite) const;
    // The points grouped into measured sections: a group takes the points
    // within lenDisLimite of its first point; line 1 of each carries
    // "AvgLenDis0=", "AvgLenDisK=" and "AvgLenDis=" (rounded to a chainage
    // step of guiZhengDis when isGuiZheng).
    TOLinesSet GetOlinesSetFormDataByLenDis(double lenDisLimite, bool isGuiZheng, double guiZhengDis) const;

    // Capping of the measured sections onto design objects (kinds 7680, 7681,
    // 7685); "ProfileId=" of the first object picks the contour a tunnel
    // range gives its single sections.
    TOLinesSet DaiMao(const TOLinesSet& olinesSet, double limite, double lenDisLimite, bool isGuiZheng,
                      double guiZhengDis, const TOnDaiMaoSec& notify = {});
    TOLinesSet DaiMaoForCrossSection(TOLinesSet& dmOlinesSet, const TOLines& crossSection, double limite,
                                     const TOnDaiMaoSec& notify = {});
    TOLinesSet DaiMaoForDesignGrid(TOLinesSet& dmOlinesSet, const TOLines& dGridOLines,
                                   const TOnDaiMaoSec& notify = {});
    // Tunnel sections: a range makes a single section (contour profileId) at
    // each measured section within its chainages; a single section takes
    // those whose mean lies within limite of its chainage, moved to their
    // chainage. The measured section becomes the new section's measured
    // outline, analysed when it is saved.
    TOLinesSet TunelSecAnalysis(TOLinesSet& dmOlinesSet, const TOLines& tunelSecOlines, double limite, int profileId);
    // A measured section as a ground line of the section: its points drawn
    // by offset and elevation, keyed with the survey's name, date and colour.
    TOLines GroundLineOfMeasured(const TOLines& measured, const TCrossSection& section) const;

    static void Show7682Olines(TCanvas& theCan, const TOLines& olines);
    static QString FormatName(int format);

private:
    void AppendMeasuredGround(TCrossSection& section, const TOLines& measured) const;
    void CalculateDMXData();
    void RebuildTable();

    TMyDrawGrid FShowGrid;
    TOLines FData;
    double FMidH = 0;
    TColor FColor = 0;
    int FDataFormat = 1;
    double FDate = 0;
    QString FName;
    QString FStartK;
    QString FEndK;
    int FPtCount = 0;
    TLine FBaseLine;
    TUserDefPoint FLeftTop;
    QStringList* FLog = nullptr;
};

// Data lines drawn in a section: sorted by "L=", each point at the base
// point plus ("L=", "H=" − "DesignH="), joined by straight lines; empty for
// fewer than two points.
TOLines GetDiMianXianOfDataOlines(const TCrossSection& section, const TOLines& data);

// ---- ground lines of a section as text rows ----------------------------------------
// Row formats of a section's ground-line text: 0 northing, easting,
// elevation; 1 offset, elevation; 2 offset, height above the base point.

// One row per vertex of the ground line (the start of each line, then the
// end of the last). An empty pattern takes the format's default
// ("%.4f,%.4f,%.4f" or "%.4f,%.4f"). Format 0 places every vertex on the
// active route and vertical section and throws when one cannot be placed.
QStringList FormatDiMianXianData(const TCrossSection& section, const TOLines& diMianXian, int dataFormat,
                                 const QString& formatStr = QString());
// The data lines ("L=", "H=", and "DH=" or the survey keys) of the rows;
// empty without rows or without a design line. A field that is no number
// throws, naming its row. Format 0 reads the rows as a three-dimensional
// survey on the active route: the points within lenDisLimite of the
// section's chainage, or, with isReplaceK, the measured section nearest to
// it (confirm is asked when there are several; a refusal throws), line 1
// then carrying its chainage in "AvgK=".
TOLines GetDiMianXianDataFromStrings(const TCrossSection& section, const QStringList& rows, int dataFormat,
                                     double lenDisLimite, bool isReplaceK,
                                     const std::function<bool(const QString&)>& confirm = {});
// The rows drawn as a ground line in the section (its "K=" replaced by the
// measured chainage in format 0 with isReplaceK).
TOLines GetDiMianXianFromData(TCrossSection& section, const QStringList& rows, int dataFormat, double lenDisLimite,
                              bool isReplaceK, const std::function<bool(const QString&)>& confirm = {});

extern const QString kMsgGroundManyStations;
