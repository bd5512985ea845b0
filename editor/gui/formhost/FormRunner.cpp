#include "FormRunner.h"

#include "session/Session.h"

namespace {
struct TSurveyFormRunnerSlot
{
    TSurveyFormRunner Value;
};

TSurveyFormRunner& Runner() { return SessionSlot<TSurveyFormRunnerSlot>().Value; }
} // namespace

TSurveyFormRunner SetSurveyFormRunner(TSurveyFormRunner runner)
{
    TSurveyFormRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

int ShowSurveyFormModal(QDialog& form) { return Runner() ? Runner()(form) : form.exec(); }
