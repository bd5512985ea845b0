#pragma once
// Acting on a dialog that a command shows modally: the action runs from the
// event loop once the dialog of the type is the active modal widget; a
// dialog the action leaves open is then rejected, so the command returns.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

// The test a wait belongs to. A wait still pending when its test ends is
// dropped: it can never act on a dialog of a later test, nor reach the locals
// of a test that has returned.
inline const void* ModalWaitScope() { return ::testing::UnitTest::GetInstance()->current_test_info(); }

// Runs `act` on the dialog of type Dialog once it is the active modal widget,
// looking again from the event loop at most `tries` times; with
// `rejectLeftOpen` a dialog the action leaves open is rejected.
template <class Dialog>
void ActWhenModal(std::function<void(Dialog&)> act, int tries, bool rejectLeftOpen,
                  const void* scope = ModalWaitScope())
{
    QTimer::singleShot(0, [act = std::move(act), tries, rejectLeftOpen, scope]() mutable {
        if (scope != ModalWaitScope())
            return;
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                ActWhenModal<Dialog>(std::move(act), tries - 1, rejectLeftOpen, scope);
            return;
        }
        act(*d);
        if (rejectLeftOpen && d->isVisible())
            d->reject();
    });
}

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, int tries = 200)
{
    ActWhenModal<Dialog>(std::move(act), tries, true);
}

// The same for a dialog that comes up many events after the step that asks
// for it (a double click, a chain of dialogs).
template <class Dialog>
void WhenShown(std::function<void(Dialog&)> act)
{
    WhenModal<Dialog>(std::move(act), 100000);
}
