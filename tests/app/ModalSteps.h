#pragma once
// Steps of a user on modal dialogs in the real windows: an action that runs
// once a dialog of a type is the active modal widget and leaves the dialog as
// it left it (open or closed), and a wait for the posted steps to come round.
#include <QTest>

#include "ModalDialog.h"

#include <functional>

template <class Dialog>
void WhenUp(std::function<void(Dialog&)> act, int tries = 100000)
{
    ActWhenModal<Dialog>(std::move(act), tries, false);
}

// Lets the posted steps run until `done`, at most three seconds.
inline void RunUntil(const bool& done)
{
    for (int i = 0; i < 300 && !done; ++i)
        QTest::qWait(10);
}
