#pragma once
// Keys of project objects that both explorer plug-ins read.
#include <QString>

// The fill spacing of the object's mark: one value, stored under
// "SpilteDis=" by the property page and under "SpliteDis=" by the host's
// object generator; the first that holds a number, else 1.
double ReadSplitDis(const QString& propertyStr);
