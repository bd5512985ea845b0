#include "FormRunner.h"

#include "session/Session.h"

namespace {
struct TFormRunnerSlot
{
    TFormRunner Value;
};

TFormRunner& Runner() { return SessionSlot<TFormRunnerSlot>().Value; }
} // namespace

TFormRunner SetFormRunner(TFormRunner runner)
{
    TFormRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

int ShowFormModal(QDialog& form) { return Runner() ? Runner()(form) : form.exec(); }
