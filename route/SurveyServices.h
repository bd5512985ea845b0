#pragma once
// The survey services of the route model under "/Services/Survey": every
// request creates a new, empty calculator owned by the requester's reference.
#include "JwSurveyInf.h"

#include <QString>
#include <memory>

inline const QString kSurveyServicePath = QStringLiteral("/Services/Survey");
inline const QString kCenterLineServiceName = QStringLiteral("CenterLineCalculate");
inline const QString kVerticalSecServiceName = QStringLiteral("VerticalSec");

// The class factories of the two services.
std::shared_ptr<ICenterLineCalculate> CreateCenterLineCalculateService();
std::shared_ptr<IVerticalSection> CreateVerticalSecService();

// A new instance for a service name of the survey path ("" for another name).
std::shared_ptr<void> CreateSurveyService(const QString& name);
