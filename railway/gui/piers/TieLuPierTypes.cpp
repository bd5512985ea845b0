#include "piers/TieLuPierTypes.h"

#include "piers/QiaoDunLiMian.h"
#include "piers/TieLuDunMao.h"
#include "piers/TieLuPierFm.h"
#include "piers/TieLuQiaoLiangZongHe.h"
#include "piers/TieLuQuXianFm.h"
#include "piers/TieLuYouxianP.h"

#include "forms/MeasuePtFm.h"

#include "frames/BoundFrames.h"
#include "kernel/ArcShapes.h"
#include "kernel/CanvasDraw.h"
#include "formhost/WindowHost.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "records/ObjectKinds.h"

#include <algorithm>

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
    // The five objects side by side from p, each after the right edge of the
    // one before with a gap that holds their labels at the view's scale.
    const double gap = std::max(20.0, ViewerLengthToUser(150));
    double x = p.X;
    const auto next = [&](const TOLines& placed) {
        const TOLines bound = GetOlinesBoundLines(placed);
        double right = x;
        for (qsizetype k = 1; k < bound.size(); ++k)
            right = std::max({right, bound[k].ExtractPoint(0).X, bound[k].ExtractPoint(1).X});
        x = right + gap;
        return TUserDefPoint{x, p.Y};
    };
    TTieLuPierFm pier(HostDialogParent());
    pier.Olines = Placeholder(p, kPierPlaceholderKind);
    pier.FormInitialize();
    pier.Button3Click();
    TTieLuQuXianFm cap(HostDialogParent());
    cap.OLines = Placeholder(next(pier.Olines), kRailwayCapKind);
    cap.FormInitialize();
    cap.Button3Click();
    // The synthesis of a bridge of these types, its inner joints laid out by "平分中矢法".
    const auto name = [](const TOLines& o) { return o.size() > 1 ? GetLineAngleBracketText(o[1]) : QString(); };
    const TOLines zongHe = CreateFirstZongHeObject(next(cap.OLines), name(pier.Olines), name(cap.OLines));
    AppendOlinesToMylines(zongHe);
    // And a pier elevation database of one pier, whose placing makes pier elevation objects.
    const TOLines base = CreateFirstPierElevationBase(next(zongHe));
    AppendOlinesToMylines(base);
    // And the right-line data of a double track, its spacing table stored by its own dialog.
    TTieluYouxianFm right(HostDialogParent());
    right.OLines = Placeholder(next(base), kRailwayRightLineKind);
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
