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

int ShowFormModalInPlaceOf(QDialog& owner, QDialog& form)
{
    const bool shown = owner.isVisible();
    if (shown)
        owner.QWidget::setVisible(false);
    const int result = ShowFormModal(form);
    if (shown)
        owner.QWidget::setVisible(true);
    return result;
}
