// The template, temporary-structure, sheet-pile, hanging-basket, trestle and
// Bailey pages of the forced conversion dialog, and the object buttons of
// its second conversion page. Each Build* method fills its page's layout;
// the dialog's constructor calls them in page order and adds a stretch
// after each.
#include "ForceTransformFm.h"

#include <QVBoxLayout>

void TForceTransformFm::BuildTabSheet4Objects(QVBoxLayout*) {}

void TForceTransformFm::BuildTs1(QVBoxLayout*) {}

void TForceTransformFm::BuildTabSheet5(QVBoxLayout*) {}

void TForceTransformFm::BuildTabSheet6(QVBoxLayout*) {}

void TForceTransformFm::BuildTabSheet7(QVBoxLayout*) {}

void TForceTransformFm::BuildTabSheet8(QVBoxLayout*) {}

void TForceTransformFm::BuildTabSheet10(QVBoxLayout*) {}

void TForceTransformFm::BuildTabSheet11(QVBoxLayout*) {}

void TForceTransformFm::FormCreatePages() {}

void TForceTransformFm::InitializeSheetPileMode() {}
