#include "featurelines/GirderProfileObject.h"

#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "tempsupport/BeamZDM.h"

void PlaceGirderProfileObject(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    const TOLines o = TBeamZDM::ForceOlinesToBeamZDM(olines);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(o);
}

void PlaceGirderMonitoringObject(const TOLines& olines)
{
    const TPageStoreRollback keepPage;
    TOLines o;
    ForceOlinesToShiGongJianKong(olines, o);
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(o);
}
