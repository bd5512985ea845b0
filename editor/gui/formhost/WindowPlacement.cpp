#include "formhost/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>

#include <algorithm>

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    const QSize margins = frame.size() - window.size();
    if (frame.width() > avail.width() || frame.height() > avail.height()) {
        window.resize(window.size().boundedTo(avail.size() - margins));
        frame.setSize(window.frameGeometry().size());
    }
    frame.moveRight(std::min(frame.right(), avail.right()));
    frame.moveBottom(std::min(frame.bottom(), avail.bottom()));
    frame.moveLeft(std::max(frame.left(), avail.left()));
    frame.moveTop(std::max(frame.top(), avail.top()));
    if (frame.topLeft() != window.frameGeometry().topLeft())
        window.move(frame.topLeft());
}

namespace {

// Qt places a dialog on the screen when it places it itself; one that its
// form moved, or that is larger than the screen, is brought back here.
class TDialogsOnScreen : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
                KeepOnScreen(*dialog);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void InstallDialogsOnScreen()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || app->findChild<TDialogsOnScreen*>(QStringLiteral("DialogsOnScreen")))
        return;
    auto* filter = new TDialogsOnScreen(app);
    filter->setObjectName(QStringLiteral("DialogsOnScreen"));
    app->installEventFilter(filter);
}
