#pragma once
// A road cross section (kind 7681): the design line of the template, its
// ground lines and point marks as one object, with the section's keys in
// the property text of the design line's line 1. TCrossSection loads such an
// object, reads and writes its keys, places its point marks on the route
// (plan coordinates and elevations) and converts drawn geometry into section
// objects. It is the survey service "CrossSection" (ICrossSection).
#include "alignment/JwSurveyInf.h"

#include "services/QPluginsEx.h"
#include "canvas/Canvas.h"
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

#include <QString>

#include <functional>

class TCenterLineCalculate;
class TZDMCalculate;

inline const QString kCrossSectionServiceName = QStringLiteral("CrossSection");

class ICrossSection
{
public:
    static inline const QUuid IID{"{B6D0500E-1F65-411C-95D9-7EFBFBF0E228}"};
    virtual ~ICrossSection() = default;

    virtual void SetDataOLines(const TOLines& olines) = 0;
    // Plan point and elevation of a drawing point of the section; an empty
    // text on success, else the failure's message.
    virtual QString CalculateSectionCoordinateForActive1605And1602(TUserDefPoint& pt, double& hh) = 0;
    virtual void CalculateSectionDesignHActive1602() = 0;
    virtual QString GetK() const = 0;
    virtual void SetK(const QString& value) = 0;
    virtual double GetDesignH() const = 0;
    virtual QString GetEndK() const = 0;
    virtual double GetMidH() const = 0;
    virtual QString GetStartK() const = 0;
    virtual double GetTextH() const = 0;
    virtual TUserDefPoint GetBasePt() const = 0;
    virtual bool GetIsMode() const = 0;
};

class TCrossSection : public TJwService, public ICrossSection
{
public:
    TCrossSection() = default;
    void* QueryInterface(const QUuid& iid) override;

    static std::shared_ptr<TCrossSection> CreateFromOLines(const TOLines& olines);

    // Loading and storing.
    void SetDataOLines(const TOLines& olines) override;
    virtual TOLines GetDataOlines() const;
    bool IsLoaded() const { return FDesignOLines.size() > 1; }
    const TOLines& DesignOLines() const { return FDesignOLines; }
    const TOLines& PtOLines() const { return FPtOLines; }
    void SetPtOLines(const TOLines& o) { FPtOLines = o; }
    const TOLinesSet& DiMianOLinesSet() const { return FDiMianOLinesSet; }
    // Replaces the ground lines (element 0 unused).
    void SetDiMianOLinesSet(const TOLinesSet& s) { FDiMianOLinesSet = s; }

    // Keys of the section (line 1 of the design line). Without a loaded
    // section the getters give their defaults and the setters do nothing.
    TUserDefPoint GetBasePt() const override;
    void SetBasePt(const TUserDefPoint& pt);
    void SetBasetPtToCenter();
    void MovedBasePt(double disX, double disY);
    QString GetK() const override;
    void SetK(const QString& value) override;
    QString GetStartK() const override;
    void SetStartK(const QString& value);
    QString GetEndK() const override;
    void SetEndK(const QString& value);
    double GetACADSpliteDis() const;
    void SetACADSpliteDis(double value);
    double GetMidH() const override;
    void SetMidH(double value);
    double GetDesignH() const override;
    void SetDesignH(double value);
    double GetTextH() const override;
    void SetTextH(double value);
    double GetDMXBaoLiu() const;
    void SetDMXBaoLiu(double value);
    int GetDMXYanShenMode() const;
    void SetDMXYanShenMode(int value);
    int GetDMXTrimed() const { return GetDMXYanShenMode(); }
    void SetDMXTrimed(int value) { SetDMXYanShenMode(value); }
    double GetAlfa() const;
    bool GetIsMode() const override;
    void SetIsMode(bool value);
    bool GetIsShowPt() const;
    void SetIsShowPt(bool value);
    bool GetIsShowPtName() const;
    void SetIsShowPtName(bool value);
    bool GetIsShowPtHAndL() const;
    void SetIsShowPtHAndL(bool value);
    bool GetIsShowPoDu() const;
    void SetIsShowPoDu(bool value);
    bool GetIsCaculatePoint() const;
    void SetIsCaculatePoint(bool value);
    bool GetIsAlwaysTrimedOrg() const;
    void SetIsAlwaysTrimedOrg(bool value);
    bool GetIsTrimedDiMianXian() const;
    void SetIsTrimedDiMianXian(bool value);
    bool GetIsShowSanDian() const;
    void SetIsShowSanDian(bool value);

    // Plan coordinates and elevations of the point marks of ptOlines at the
    // section's chainage; throws when a point cannot be placed or the
    // chainage lies outside the vertical section.
    virtual void CalculateSectionCoordinate(TOLines& ptOlines, const TCenterLineCalculate* centerLine,
                                            const TZDMCalculate* zdm);
    void CalculateSectionCoordinateForActive1605And1602(TOLines& ptOlines);
    QString CalculateSectionCoordinateForActive1605And1602(TUserDefPoint& pt, double& hh) override;
    // The point marks computed at every position of a continuous section,
    // every dis metres from "StartK=" and at "EndK="; dis 0 gives the two ends.
    TOLinesSet CalculateAllSectionCoordinate(const TOLines& ptOlines, const TCenterLineCalculate* centerLine,
                                             const TZDMCalculate* zdm, double dis);
    TOLinesSet CalculateAllSectionCoordinateForActive1605And1602(const TOLines& ptOlines, double dis);
    void CalculateSectionDesignH(const TZDMCalculate* zdm);
    void CalculateSectionDesignHActive1602() override;

    // A section object from a parameter line ("Count=", "LeftCount=", "K=",
    // "MidH=", "LeftDis=", "LeftDH=", "Name"i, "Dis"i, "DH"i, "Alfa=", "IsCreatePt=").
    static TOLines CreateSectionFromArgument(const TLine& argLine);
    // Drawn geometry as a section object (empty for an empty object). With
    // exactly one assigned object its first point is the base point.
    static TOLines ForceOlinesToCrossSectionOlines(const TOLines& olines1, const TOLinesSet& assiginOlinesSet,
                                                   bool isMode);
    // Converts every object of the set on the shown page, taking the point
    // annotations inside each as its base point; an object of another kind is
    // converted only when confirm (given the question) agrees. Returns how
    // many were converted.
    static int ForceSelectedObjectToCrossSection(const TOLinesSet& olinesSet, bool isMode,
                                                 const std::function<bool(const QString&)>& confirm = {});

    // Capping: the design line fitted onto one ground line. Returns the
    // summary line (a line from (0, 0) to (10, 0) whose property text holds
    // "Hsd=", "Hdm=", the slope ends and the fill/cut regions "Area"i, "L"i,
    // "At=", "Aw=", "Lt=", "Lw="); both outputs are cleared first and stay
    // empty when no capping was possible. shortcuts: take the cheaper paths
    // where they give the very same result (off only to compare both).
    TLine DaiMaoForDiMianXian(const TOLines& diMianXian, TOLines& trimedOrgOLines, TOLines& trimedDiMianOLines,
                              bool shortcuts = true) const;
    // The complete section object built from the design line, the given
    // ground lines (each capped when capping is on) and point marks, with a
    // summary table of the shown ground lines; empty without a design line.
    TOLines GetDataOlinesOfDesignAndDiMianAndPtOLines(const TOLinesSet& diMianXianOlinesSet,
                                                      const TOLines& ptOlines) const;
    // The section object scaled about its base point, marked "IsModel=" 0.
    TOLines GetDataOlinesOfScale(double scale) const;
    // Point marks (circles of radius 0.04, tag1 100) at the distinct end
    // points of the lines, in line order.
    static TOLines GetPtOlinesFormOlines(const TOLines& orgOLines);
    // Draws a section object (kind 7681) from its stored lines.
    static void Show7681Olines(TCanvas& theCan, const TOLines& olines);

protected:
    // The design line without point marks and ground lines (line 1 kept).
    TOLines DesignPart() const;
    QString Key(const QString& key, const QString& def) const;
    void SetKey(const QString& key, const QString& value);
    double Float(const QString& key, double def) const;
    void SetFloat(const QString& key, double value);
    bool Bool(const QString& key) const;
    void SetBool(const QString& key, bool value);

    TOLines FDesignOLines;
    TOLines FPtOLines;
    TOLinesSet FDiMianOLinesSet;
    // Lines of the object in none of the three groups (the summary table,
    // lines left out of the calculation, ground lines after a gap in their
    // numbering): stored again unchanged.
    TOLines FOtherOLines;
};

// Converts every object of the set on the shown page with convert, given the
// object and the point annotations inside it; a converted object replaces the
// original and its annotations leave the page. An object of another kind is
// converted only when confirm (given the question) agrees. Returns how many
// were converted.
int ConvertObjectsWithAnnotations(const TOLinesSet& olinesSet,
                                  const std::function<TOLines(const TOLines&, const TOLinesSet&)>& convert,
                                  const std::function<bool(const QString&)>& confirm = {});

// The design elevation of the vertical section at a chainage text; throws
// the vertical section's message when the chainage lies outside it.
double SectionDesignHeightOfK(const TZDMCalculate& zdm, const QString& k);

// The slope label of a section line, s = |dy/dx| > 0: "2.5%" up to 6 %,
// else "1:1.5".
QString CrossSlopeLabel(double s);
// The chainage of the section label as the route tables show it, metres to
// three decimals: "K0+000.000"; "长链后" first for a marked chainage.
QString SectionChainageText(const QString& k);
