#pragma once
// Modal showing of the area forms. Tests replace the runner to drive a form
// through its methods instead of a modal loop.
#include <QDialog>

#include <functional>

// Shows a form modally and gives its modal result; returns the previous
// runner. An empty runner restores exec().
using TFormRunner = std::function<int(QDialog& form)>;
TFormRunner SetFormRunner(TFormRunner runner);
int ShowFormModal(QDialog& form);
// Shows `form` modally in place of `owner`, a form in its own modal loop:
// the owner goes out of sight while the form is up and comes back as it was,
// still in its loop. QDialog's own hide would end the owner's loop, so that
// it would close under the form and leave the main window blocked.
int ShowFormModalInPlaceOf(QDialog& owner, QDialog& form);
