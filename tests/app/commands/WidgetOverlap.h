#pragma once
// What a user cannot reach on a window as it is shown: two visible controls
// lying over each other, or a visible control reaching out of its window or
// of the frame that holds it. Controls inside scrolled areas may lie beyond
// their frame (they are scrolled to); the parts of compound controls
// (a combo box's field, a grid's headers) are not controls of their own.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

namespace overlap {

inline bool IsControl(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w)) {
        const auto* l = static_cast<const QLabel*>(w);
        return !l->text().trimmed().isEmpty() || !l->pixmap().isNull();
    }
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QProgressBar*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// A widget that is part of a compound control or lies in a scrolled area.
inline bool InsideCompound(const QWidget* w, const QWidget* window, bool& scrolled)
{
    scrolled = false;
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QTextEdit*>(p) ||
            qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QTabBar*>(p))
            return true;
        if (qobject_cast<const QAbstractScrollArea*>(p))
            scrolled = true;
    }
    return w->objectName().startsWith(QLatin1String("qt_")) && !qobject_cast<const QTabBar*>(w);
}

inline QRect GlobalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

inline QString Name(const QWidget* w)
{
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text().left(20);
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// The faults of the window as shown now, each as a line of text.
inline QStringList Faults(const QWidget& window)
{
    constexpr int slack = 1; // a shared border pixel is no overlap
    struct Control
    {
        const QWidget* w;
        QRect r;
        QRect seen; // the part its frames let through
        bool scrolled;
    };
    QList<Control> controls;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        bool scrolled = false;
        if (!w->isVisible() || !IsControl(w) || InsideCompound(w, &window, scrolled) || w->isWindow())
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        QRect seen = GlobalRect(w);
        for (const QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
            seen &= GlobalRect(p);
        controls.append({w, GlobalRect(w), seen, scrolled});
    }
    QStringList faults;
    const QRect frame = GlobalRect(&window).adjusted(-slack, -slack, slack, slack);
    for (const Control& c : controls) {
        if (c.scrolled)
            continue;
        if (!frame.contains(c.r))
            faults << QStringLiteral("outside the window: %1").arg(Name(c.w));
        else if (const QWidget* p = c.w->parentWidget();
                 p && p != &window && !GlobalRect(p).adjusted(-slack, -slack, slack, slack).contains(c.r))
            faults << QStringLiteral("outside its frame %1: %2").arg(Name(p), Name(c.w));
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const Control &a = controls[i], &b = controls[j];
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w))
                continue;
            const QRect common = a.seen.intersected(b.seen);
            if (common.width() > slack && common.height() > slack)
                faults << QStringLiteral("%1 over %2").arg(Name(a.w), Name(b.w));
        }
    return faults;
}

} // namespace overlap
