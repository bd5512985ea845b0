#pragma once
// "转化法" (87): the one selected object of the shown page, arranged into a
// connected chain, becomes a route centre line (texts and arrows keep their
// kinds); a single arc becomes a one-element curve. Warns and leaves the page
// as it was when the selection does not fit.
#include "commands/RibbonRegisterCommand.h"

void ConvertToRouteCentreLine();
// The command in the plane group of the survey tab, with its handler.
TUICommandDescriptor CentreLineConversionCommand();
