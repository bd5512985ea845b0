#pragma once
// The survey services of the route model under "/Services/Survey":
// "CenterLineCalculate" (ICenterLineCalculate), "VerticalSec"
// (IVerticalSection), "CrossSection" (ICrossSection, route/sections) and
// "TunelSection" (ITunelSection, route/tunnel) and "BridgeCulvert"
// (IBridgeCulvert, the placement of a bridge or culvert drawing on the route).
// Every request creates a new, empty calculator owned by the requester's
// reference.
#include <QString>

inline const QString kSurveyServicePath = QStringLiteral("/Services/Survey");
inline const QString kCenterLineServiceName = QStringLiteral("CenterLineCalculate");
inline const QString kVerticalSecServiceName = QStringLiteral("VerticalSec");
inline const QString kBridgeCulvertServiceName = QStringLiteral("BridgeCulvert");

// Registration and removal, each done once however often called; InstallRoute
// registers the services at start-up.
void InitializeSurveyServices();
void FinalizeSurveyServices();
