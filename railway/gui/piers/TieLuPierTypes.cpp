#include "piers/TieLuPierTypes.h"

#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierFm.h"
#include "piers/TieLuQuXianFm.h"

#include "forms/MeasuePtFm.h"

#include "frames/BoundFrames.h"
#include "formhost/WindowHost.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"

namespace {

TOLines Placeholder(const TUserDefPoint& p, int kind)
{
    TOLines o = CreateRectOlines(p, 4, 0.4);
    SetOlinesUseTypeExceptTextAndArrow(kind, o);
    return o;
}

} // namespace

void MakeFirstRailwayPierTypes(const TUserDefPoint& p)
{
    TTieLuPierFm pier(HostDialogParent());
    pier.Olines = Placeholder(p, kPierPlaceholderKind);
    pier.FormInitialize();
    pier.Button3Click();
    TTieLuQuXianFm cap(HostDialogParent());
    cap.OLines = Placeholder({p.X + 20, p.Y}, kRailwayCapKind);
    cap.FormInitialize();
    cap.Button3Click();
}

void InstallTieLuPierTypes()
{
    InstallTieLuPierEditor();
    InstallTieLuQuXianEditor();
    MeasuePtRailwayPierTypesHook() = MakeFirstRailwayPierTypes;
}

void UninstallTieLuPierTypes()
{
    MeasuePtRailwayPierTypesHook() = nullptr;
    UninstallTieLuQuXianEditor();
    UninstallTieLuPierEditor();
}
