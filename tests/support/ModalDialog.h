#pragma once
// Acting on a dialog that a command shows modally: the action runs from the
// event loop once the dialog of the type is the active modal widget; a
// dialog the action leaves open is then rejected, so the command returns.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, int tries = 200)
{
    QTimer::singleShot(0, [act = std::move(act), tries]() mutable {
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                WhenModal<Dialog>(std::move(act), tries - 1);
            return;
        }
        act(*d);
        if (d->isVisible())
            d->reject();
    });
}
