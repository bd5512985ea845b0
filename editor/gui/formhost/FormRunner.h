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
