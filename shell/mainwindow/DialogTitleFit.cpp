#include "DialogTitleFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace {

// Room in the title bar besides the text: the window icon and the minimise,
// maximise and close buttons.
constexpr int kTitleBarButtons = 150;

// A title ending with the product's name in other letters ("Tarvola 2017")
// would get the name appended once more: it ends with the name as the
// platform spells it.
void OneProductName(QWidget& window)
{
    const QString product = QGuiApplication::applicationDisplayName();
    const QString title = window.windowTitle();
    if (!product.isEmpty() && title.endsWith(product, Qt::CaseInsensitive) && !title.endsWith(product))
        window.setWindowTitle(title.left(title.size() - product.size()) + product);
}

class TDialogTitleFit : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                OneProductName(*w);
        if (event->type() == QEvent::Show) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog && dialog->isWindow() && !dialog->windowTitle().isEmpty()) {
                int needed = TitleBarWidthNeeded(*dialog);
                if (const QScreen* screen = dialog->screen())
                    needed = std::min(needed, screen->availableGeometry().width());
                if (dialog->width() < needed && dialog->maximumWidth() >= needed)
                    dialog->resize(needed, dialog->height());
                // A dialog of a fixed size set by its code gets the width its
                // title needs (a fixed-size layout keeps deciding its own).
                else if (dialog->width() < needed && dialog->minimumWidth() == dialog->maximumWidth() &&
                         !(dialog->layout() && dialog->layout()->sizeConstraint() == QLayout::SetFixedSize))
                    dialog->setFixedWidth(needed);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QPointer<TDialogTitleFit>& Filter()
{
    static QPointer<TDialogTitleFit> filter;
    return filter;
}

} // namespace

int TitleBarWidthNeeded(const QWidget& window)
{
    // The platform shows "<title> — <product>" unless the title already ends
    // with the product's name.
    QString shown = window.windowTitle();
    shown.remove(QStringLiteral("[*]"));
    const QString product = QGuiApplication::applicationDisplayName();
    if (!product.isEmpty() && !shown.endsWith(product))
        shown += QStringLiteral(" \u2014 ") + product;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(shown) + kTitleBarButtons;
}

void InstallDialogTitleFit()
{
    if (Filter() || !qApp)
        return;
    Filter() = new TDialogTitleFit(qApp);
    qApp->installEventFilter(Filter());
}

void UninstallDialogTitleFit()
{
    if (!Filter())
        return;
    qApp->removeEventFilter(Filter());
    delete Filter();
}
