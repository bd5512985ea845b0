#include "piers/TieLuPierTypes.h"

#include "piers/QiaoDunLiMian.h"
#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierFm.h"
#include "piers/TieLuQiaoLiangZongHe.h"
#include "piers/TieLuQuXianFm.h"
#include "piers/TieLuYouxianP.h"

#include "forms/MeasuePtFm.h"

#include "frames/BoundFrames.h"
#include "formhost/WindowHost.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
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
    // The synthesis of a bridge of these types, its inner joints laid out by "平分中矢法".
    const auto name = [](const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); };
    AppendOlinesToMylines(CreateFirstZongHeObject({p.X + 40, p.Y}, name(pier.Olines), name(cap.OLines)));
    // And a pier elevation database of one pier, whose placing makes pier elevation objects.
    AppendOlinesToMylines(CreateFirstPierElevationBase({p.X + 60, p.Y}));
    // And the right-line data of a double track, its spacing table stored by its own dialog.
    TTieluYouxianFm right(HostDialogParent());
    right.OLines = Placeholder({p.X + 80, p.Y}, kRailwayRightLineKind);
    right.FormInitialize();
    right.Button3Click();
}

void InstallTieLuPierTypes()
{
    InstallTieLuPierEditor();
    InstallTieLuQuXianEditor();
    MeasuePtPierTypesHook() = MakeFirstRailwayPierTypes;
}

void UninstallTieLuPierTypes()
{
    MeasuePtPierTypesHook() = nullptr;
    UninstallTieLuQuXianEditor();
    UninstallTieLuPierEditor();
}
