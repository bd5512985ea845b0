#pragma once
// The element service "/Services/Safe/Element" (IElement): a class service,
// a new TElementService for every request. Its sections are built by the
// element section builder (sections/ElementSection); the dimensioning of a
// beam model is the falsework calculation's, reached through the hook below.
#include "services/JwSafeInf.h"
#include "services/QPluginsEx.h"

#include <functional>

inline const QString kSafeServicePath = QStringLiteral("/Services/Safe");
inline const QString kElementServiceName = QStringLiteral("Element");

// Appends to a beam model the dimension objects of its support spacings; the
// falsework library installs it. Returns the hook installed before.
using TBeamModelDimensioner = std::function<void(TOLinesSet& beamModel)>;
TBeamModelDimensioner SetBeamModelDimensioner(TBeamModelDimensioner dimensioner);

// The ten section values of an element line, in the order "nSec=",
// "JianJu=", "xgLx=", "xgGg=", "W1=", "H1=", "W2=", "H2=", "DuiQ=",
// "JiaQiangSec=" (a missing key reads 0).
QList<double> GetEleLineSectionArgs(const TLine& eleLine);
// Same count and every value within 1e-6.
bool IsSameEleSectionArgs(const QList<double>& a, const QList<double>& b);

class TElementService : public TJwService, public IElement
{
public:
    TElementService() = default;
    void* QueryInterface(const QUuid& iid) override;

    TOLines ExtractVerSupReactionForceOlines(const TOLinesSet& elementModelOlinesSet, double flLen) override;
    TOLines ExtractSupReactionForceOlines(const TOLinesSet& elementModelOlinesSet, double flLen) override;
    TSectionData ExtractSectionData(const TOLines& secOLines) override;
    int GetSecLxOfSecLxName(const QString& secLxName) override;
    QString GetXingGangName(int secLx, const QList<double>& secArg) override;
    // Throws TarvolaError while no dimensioner is installed.
    void AppendDimVerLineToBeamMode(TOLinesSet& beamModeOlinesSet) override;
    void ExtractAllSecOlinesSetInTarvola() override;
    // The section object of the element line, every line but texts and
    // arrows of the section kind, "SH=" 1 on line 1; empty when none. Codes
    // from 600 are looked up in the sections this instance took.
    TOLines ExtractSectionOlinesOfEleLine(const TLine& eleLine) override;
    bool TwoELeLineSectionIsSame(const TLine& eleLine1, const TLine& eleLine2) override;
    // One section object per distinct section of lines 1..n, in order of
    // first appearance; takes the project's sections first.
    TOLinesSet ExtractELENoSameSectionList(const TOLines& eleOlines) override;
    // The element object, its supports of the shown page as one object, the
    // usable loads (60, 61, 62) inside or crossing it, and the dimensions and
    // texts in its frame; empty groups left out.
    TOLinesSet ExtractELeOlinesAssignOlinesSet(const TOLines& eleOlines) override;

    const TOLinesSet& AllSecOlinesSet() const { return FAllSecOlinesSet; }

private:
    TOLinesSet FAllSecOlinesSet;
};

// Registration under "/Services/Safe", each done once however often called;
// InstallStructure registers the service at start-up.
void InitializeElementService();
void FinalizeElementService();
