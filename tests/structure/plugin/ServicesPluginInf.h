#pragma once
// Offered by the test module at "/Services/Test/ElementAndBridgeCulvert": it
// asks the host's element and bridge/culvert services through the service
// tree, as a plug-in does.
#include "records/PubTypes.h"

#include <QString>
#include <QUuid>

class ITestElementAndBridgeCulvert
{
public:
    static inline const QUuid IID{"{9EDB0BCF-5E91-415B-8E35-D2CFCE7F4184}"};
    virtual ~ITestElementAndBridgeCulvert() = default;
    // The section object of an element line; empty without the service.
    virtual TOLines SectionOfEleLine(const TLine& eleLine) = 0;
    // The drawing's base point placed at its chainage entry id; false with
    // the service's message (or a message of its own without the service).
    virtual bool PlaceBasePoint(const TOLines& drawing, int id, TUserDefPoint& placed, QString& msg) = 0;
};
