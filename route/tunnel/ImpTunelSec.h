#pragma once
// Tunnel contours and the tunnel section model. A contour is one closed
// outline of a tunnel cross-section design (excavation, primary support,
// secondary lining) kept as a canonical chain of lines and arcs: it starts at
// the lowest point of the outline's vertical middle line and runs
// counter-clockwise. The model holds three contours with the base point, rock
// grade, calculation points and structure lines, and draws itself into an
// object (one "LineType=" per line category) that it reads back.
#include "services/QPluginsEx.h"
#include "records/PubTypes.h"

#include <QString>

#include <memory>
#include <vector>

inline constexpr TColor kTunnelBlue = 0xFF0000;
inline constexpr TColor kTunnelFuchsia = 0xFF00FF;
inline constexpr TColor kTunnelLime = 0x00FF00;

// Message of a drawn outline that is no tunnel contour.
QString TunnelContourRuleMessage();

class TTunelSectionProfile
{
public:
    TTunelSectionProfile();
    virtual ~TTunelSectionProfile() = default;

    const QString& Name() const { return FName; }
    void SetName(const QString& v) { FName = v; }
    int Id() const { return FId; }
    void SetId(int v) { FId = v; }
    const TOLines& ProfileLine() const { return FProfileLine; }
    void SetProfileLine(const TOLines& o) { FProfileLine = o; }
    double Area() const { return FArea; }
    double LeaveStock() const { return FLeaveStock; }
    void SetLeaveStock(double v) { FLeaveStock = v; }
    const TOLines& DefiningPoints() const { return FDefiningPoints; }
    void SetDefiningPoints(const TOLines& o) { FDefiningPoints = o; }
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }
    // True when the outline is defined.
    bool Enbaled() const { return FProfileLine.size() > 1; }

    virtual void Clear();
    // The "org=" 1 lines of a stored contour; an empty object changes nothing.
    virtual void LoadFromOlines(const TOLines& aOlines);
    // The outline with the stored-form keys; empty for an undefined contour.
    virtual TOLines SaveToOlines() const;

    // Outline from the two parameter tables (one line per segment from the
    // crown), crown at aPt: the left half's lines, then the right half's.
    TOLines CreateProfileFromArgument(const TUserDefPoint& aPt, const TOLines& argLeftOlines,
                                      const TOLines& argRightOlines) const;
    // The same built at (0, 0) and placed against this contour's outline by
    // the "Location=", "LocationX=", "LocationY=" keys of the left table.
    TOLines CreateProfileFromArgument(const TOLines& argLeftOlines, const TOLines& argRightOlines) const;
    // Makes a drawn outline this contour's outline; throws TarvolaError with
    // TunnelContourRuleMessage() when it holds no closed polygon. False for
    // an empty object.
    bool ForceOlinesToProfile(const TOLines& aOlines);
    // The outline moved outwards by dis (inwards when negative).
    TOLines OffsetProfile(double dis) const;
    void CopyFrom(const TTunelSectionProfile* aProfile);

private:
    QString FName;
    int FId = -1;
    TOLines FProfileLine;
    double FArea = 0;
    double FLeaveStock = 0;
    TOLines FDefiningPoints;
    TColor FColor = kTunnelBlue;
};

using TTunelSectionProfileList = std::vector<std::unique_ptr<TTunelSectionProfile>>;

// Circles of radius 0.04 (tag1 100) at the distinct end points of the lines.
TOLines GetVertexMarkOlines(const TOLines& aOlines);

class TTunelSectionModel : public TJwService
{
public:
    TTunelSectionModel();
    // Contour 0 from a drawn outline; the base point is the start of the only
    // assigned object's line 1, else the crown of the outline.
    TTunelSectionModel(const TOLines& aOlines, const TOLinesSet& aAssiginOlinesSet);
    ~TTunelSectionModel() override = default;

    QString ModelName() const { return FName; }
    void SetModelName(const QString& v) { FName = v; }
    bool IsShowGrid() const { return FIsShowGrid; }
    void SetIsShowGrid(bool v) { FIsShowGrid = v; }
    bool IsShowPt() const { return FIsShowPt; }
    void SetIsShowPt(bool v) { FIsShowPt = v; }
    bool IsShowPtName() const { return FIsShowPtName; }
    void SetIsShowPtName(bool v) { FIsShowPtName = v; }
    double TextH() const { return FTextH; }
    void SetTextH(double v) { FTextH = v; }
    int Rock() const { return FRock; }
    void SetRock(int v) { FRock = v; }
    TUserDefPoint BasePt() const { return FBasePt; }
    void SetBasePt(const TUserDefPoint& p) { FBasePt = p; }
    const TOLines& PtOlines() const { return FPtOLines; }
    void SetPtOlines(const TOLines& o) { FPtOLines = o; }
    const TOLines& StructureOlines() const { return FStructureOlines; }
    void SetStructureOlines(const TOLines& o) { FStructureOlines = o; }
    int ProfileLineIndex() const { return FProfileLineIndex; }
    void SetProfileLineIndex(int i) { FProfileLineIndex = i; }

    int ProfileCount() const { return int(FProfileLineList.size()); }
    TTunelSectionProfile* Profile(int index) const;
    bool IsValidProfileIndex(int index) const { return index >= 0 && index < ProfileCount(); }
    double DesignArea() const;
    QString RockStr() const { return GetRockStr(FRock); }
    // The grade's name; empty outside 0..5.
    static QString GetRockStr(int aRock);

    virtual void CreateDefaultProfiles();
    virtual void Clear();
    virtual QString GetBasePtName() const { return QStringLiteral("基准点"); }
    virtual void AppendExtraOlines(TOLines&) const {}
    virtual void LoadFromOlines(const TOLines& aOlines);
    virtual TOLines SaveToOlines() const;
    virtual void OffsetBasePt(double dx, double dy) { FBasePt.Offset(dx, dy); }
    // The crown of the largest contour; (0, 0) without any.
    virtual void SetBasePtToCenter();

protected:
    virtual void SetDefaultValues();

private:
    TOLines GetBasePtMarkOlines() const;
    TOLines GetUnitGridOlines(const TOLines& contourLines) const;
    TOLines GetPtMarkOlines() const;

    QString FName;
    bool FIsShowGrid = true;
    bool FIsShowPt = true;
    bool FIsShowPtName = true;
    double FTextH = 0.6;
    int FRock = 2;
    TTunelSectionProfileList FProfileLineList;
    int FProfileLineIndex = 0;
    TUserDefPoint FBasePt;
    TOLines FPtOLines;
    TOLines FStructureOlines;
};
