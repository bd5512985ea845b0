#include "SurveyInstall.h"

void InstallSurvey() {}
