#pragma once
// Steps of a user on modal dialogs in the real windows: an action that runs
// once a dialog of a type is the active modal widget and leaves the dialog as
// it left it (open or closed), and a wait for the posted steps to come round.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

template <class Dialog>
void WhenUp(std::function<void(Dialog&)> act, int tries = 100000)
{
    QTimer::singleShot(0, [act = std::move(act), tries]() mutable {
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                WhenUp<Dialog>(std::move(act), tries - 1);
            return;
        }
        act(*d);
    });
}

// Lets the posted steps run until `done`, at most three seconds.
inline void RunUntil(const bool& done)
{
    for (int i = 0; i < 300 && !done; ++i)
        QTest::qWait(10);
}
