#include "FormRunner.h"

namespace {
TSurveyFormRunner& Runner()
{
    static TSurveyFormRunner runner;
    return runner;
}
} // namespace

TSurveyFormRunner SetSurveyFormRunner(TSurveyFormRunner runner)
{
    TSurveyFormRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

int ShowSurveyFormModal(QDialog& form) { return Runner() ? Runner()(form) : form.exec(); }
