#pragma once
// The project's one route centre line (kind 1605) and one road vertical
// profile (kind 1607) as working copies, the profile at true horizontal
// scale; and the plan point and design height at a chainage and side offset.
// Failures warn (CalcWarning) and give -100; success gives 0.
#include "records/PubTypes.h"

#include <QString>

inline constexpr int kPickFailed = -100;

// Both required.
int GetLinkedCenterLineAndProfile(TOLines& centerLine, TOLines& profile);
// The centre line required, the profile optional (empty when there is none).
int GetActiveCenterLineAndProfile(TOLines& centerLine, TOLines& profile);

// k: continuous chainage; offset negative on the "Left=" 1 side of a plain
// stake line, positive on the other; |offset| < 0.001 asks for the centre
// point. Point and height keep their values when k is off the route; the
// height keeps its value when the profile is empty.
int GetOffsetPointAndDesignHeightAtChainage(const TOLines& route, const TOLines& profile, double k, double offset,
                                            TUserDefPoint& point, double& height);

extern const QString kMsgNoLinkedCenterLine;
extern const QString kMsgNoLinkedProfile;
extern const QString kMsgNoCenterLine;
extern const QString kMsgSeveralCenterLines;
extern const QString kMsgSeveralProfiles;
extern const QString kMsgChainageOffRoute;
extern const QString kMsgPointOffStakeRange;
extern const QString kMsgSectionOffProfile;
