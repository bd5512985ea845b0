#pragma once
// The element service interface handed to plug-ins through the service tree
// ("/Services/Safe/Element"): support reactions of a solved frame model,
// section records and section objects of element lines, steel-section
// names, and the objects that make up an element model. Every request gives
// a new instance, freed with the last reference.
#include "records/PubTypes.h"
#include "sections/SectionData.h"

#include <QList>
#include <QString>
#include <QUuid>

class IElement
{
public:
    static inline const QUuid IID{"{C82831A5-50ED-4C06-A54A-D304AF494680}"};
    virtual ~IElement() = default;

    // Reaction arrows of length flLen of a solved model: vertical only, or
    // horizontal, vertical and moment; reactions of 0.1 or less left out.
    virtual TOLines ExtractVerSupReactionForceOlines(const TOLinesSet& elementModelOlinesSet, double flLen) = 0;
    virtual TOLines ExtractSupReactionForceOlines(const TOLinesSet& elementModelOlinesSet, double flLen) = 0;
    virtual TSectionData ExtractSectionData(const TOLines& secOLines) = 0;
    // "型钢截面" 1, "组合截面" 2, "圆截面" 3, "圆环截面" 4, "矩形截面" 5, else 0.
    virtual int GetSecLxOfSecLxName(const QString& secLxName) = 0;
    // Display name of a steel section (1) or a steel shape with plates (2);
    // secArg from index 0: 1 shape code, 2 catalogue index, 3 count,
    // 4 channels facing, 5 spacing, 6..9 top width and thickness, bottom
    // width and thickness (each length printed as value / 1000 mm).
    virtual QString GetXingGangName(int secLx, const QList<double>& secArg) = 0;
    // Dimension objects measuring the spacing of the model's support groups.
    virtual void AppendDimVerLineToBeamMode(TOLinesSet& beamModeOlinesSet) = 0;
    // Takes every section object of the project, for the sections of codes
    // from 600 asked of this instance afterwards.
    virtual void ExtractAllSecOlinesSetInTarvola() = 0;
    virtual TOLines ExtractSectionOlinesOfEleLine(const TLine& eleLine) = 0;
    virtual bool TwoELeLineSectionIsSame(const TLine& eleLine1, const TLine& eleLine2) = 0;
    virtual TOLinesSet ExtractELENoSameSectionList(const TOLines& eleOlines) = 0;
    virtual TOLinesSet ExtractELeOlinesAssignOlinesSet(const TOLines& eleOlines) = 0;
};
