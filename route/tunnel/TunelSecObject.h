#pragma once
// The tunnel section held as a cross section (kind 7685 in the form of
// older project files): the closed design contour with the section keys on
// its line 1, a check point mark ("CheckPt=" 1), the stored over- and
// under-break drawing ("LineType=" 2) and the measured outline. It is the
// survey service "TunelSection" (ITunelSection, a new section per request),
// and the project upgrade reads old tunnel objects through it and rewrites
// them as ranges and single sections.
#include "sections/CrossSectionP.h"
#include "tunnel/TunelSecP.h"

inline const QString kTunelSectionServiceName = QStringLiteral("TunelSection");

class ITunelSection
{
public:
    static inline const QUuid IID{"{6825BEF7-FDB8-4F8E-AF00-B915BD6D9817}"};
    virtual ~ITunelSection() = default;

    virtual void SetDataOLines(const TOLines& olines) = 0;
    virtual void ModifyBasePtByCenPtGrid(const QString& k) = 0;
    virtual double GetDesignArea() const = 0;
    virtual QString GetCenPtGridName() const = 0;
    virtual void SetBasePt(const TUserDefPoint& pt) = 0;
};

class TTunelSec : public TCrossSection, public ITunelSection
{
public:
    TTunelSec() = default;
    void* QueryInterface(const QUuid& iid) override;

    // Also the check point, the stored analysis drawing and, for a template
    // section, the offset table it names (none when no table has that name:
    // the offsets of an object loaded before are not kept).
    void SetDataOLines(const TOLines& olines) override;
    // A template section is placed through its offset table at its chainage;
    // its stored base point is kept.
    void CalculateSectionCoordinate(TOLines& ptOlines, const TCenterLineCalculate* centerLine,
                                    const TZDMCalculate* zdm) override;
    void ModifyBasePtByCenPtGrid(double lenDis);
    void ModifyBasePtByCenPtGrid(const QString& k) override;
    double GetDesignArea() const override;
    QString GetCenPtGridName() const override;
    void SetCenPtGridName(const QString& v);
    void SetBasePt(const TUserDefPoint& pt) override { TCrossSection::SetBasePt(pt); }
    bool IsShowGrid() const;
    bool IsShowCQWRValue() const;

    bool HasCheckPt() const { return FIsHasCheckPt; }
    TUserDefPoint CheckPt() const { return FCheckPt; }
    TColor CheckPtColor() const { return FCheckPtColor; }
    const TOLines& TemOlines() const { return FTemOlines; }
    const TTunelSecCenPtGrid& CenPtGrid() const { return FCenPtGrid; }
    // The design contour without the keys' other lines.
    TOLines Contour() const { return DesignPart(); }

private:
    TTunelSecCenPtGrid FCenPtGrid;
    TOLines FTemOlines;
    TUserDefPoint FCheckPt;
    bool FIsHasCheckPt = false;
    TColor FCheckPtColor = kTunnelFuchsia;
};

// The object of an older project file in the current form: a range for a
// template section, else a single section; empty when the object cannot be
// read as a tunnel section (it is then kept as it is).
TOLines UpgradeOldTunelSection(const TOLines& old);
// A single section of the current form with its measured outline written as
// text (format 1) and read back; empty when it is no single section.
TOLines RefreshTunelSecSingle(const TOLines& section);
// Converts the tunnel sections of every page of a project file of that
// version (older than 2: old objects whose "IsModel=" is true; 2: single
// sections); returns how many objects were rewritten.
int UpgradeTunelSections(int fileVer, TOlinesSetSet& pages);

// The tunnel template (kind 7685 objects marked "IsMode=" true) that applies
// at a distance along the route, handed back as a single section there.
class TTunelSectionGroup
{
public:
    // The calculators of the page's active centre line and vertical section
    // (their messages pass on).
    TTunelSectionGroup();
    ~TTunelSectionGroup();

    void SetDataOlinesSet(const TOLinesSet& olinesSet);
    int Count() const { return int(FData.size()); }
    // A template covers [start, end) (the start within 1e-6), the last one
    // also its end; null when none applies.
    std::unique_ptr<TTunelSec> GetTunelSecByLenDis(double lenDis) const;
    std::unique_ptr<TTunelSec> GetTunelSecByK(const QString& k) const;

private:
    std::vector<std::unique_ptr<TTunelSec>> FData;
    std::unique_ptr<TCenterLineCalculate> FCenterLine;
    std::unique_ptr<TZDMCalculate> FZdm;
};
