#include "formhost/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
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

QString TitleAsShown(const QString& title)
{
    const QString program = QGuiApplication::applicationDisplayName();
    return program.isEmpty() || title.endsWith(program) ? title : title + QStringLiteral(" — ") + program;
}

void FitTitle(QWidget& window)
{
    if (window.windowTitle().isEmpty())
        return;
    int wanted = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                     .horizontalAdvance(TitleAsShown(window.windowTitle())) +
                 kTitleBarReserve;
    if (const QScreen* screen = window.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() -
                                      (window.frameGeometry().width() - window.width()));
    if (window.width() < wanted && window.maximumWidth() >= wanted)
        window.resize(wanted, window.height());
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
            if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
                FitTitle(*dialog);
                KeepOnScreen(*dialog);
            }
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
