#pragma once
// What every walk through the program's windows stands on: the program
// started as on a user's desktop, the windows it shows before the walk, the
// desktop's program that files are handed to and the answer to each message
// (both the visitor's), and a closer that meets every modal window and menu
// the moment it is up. A walk extends it with its visitor: what it does with
// a modal window met (VisitModal), and with a window a command left open
// beside the ribbon window before it is closed (VisitLeftOpen). Whatever
// opened is closed when the case ends, then the program is finished, then
// the desktop and the answers are put back as they were.
#include "OrvixWindow.h"
#include "desktop/DefaultProgram.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectTypeName.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QTimer>

class WindowWalkTest : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_opener = SetDefaultProgramOpener([this](const QString& file) { return OpenFile(file); });
        m_messages = SetMessageBoxHandler(
            [this](const QString& text, unsigned short flags, const QString&) { return Answer(text, flags); });
        for (QWidget* w : QApplication::topLevelWidgets())
            before.insert(w);
        closer.setInterval(1);
        QObject::connect(&closer, &QTimer::timeout, [this] { MeetModal(); });
        closer.start();
    }
    void TearDown() override
    {
        closer.stop();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
        OrvixWindowTest::TearDown();
        SetDefaultProgramOpener(m_opener);
        SetMessageBoxHandler(m_messages);
    }

    // The visitor. A file handed to the desktop's program: whether a program
    // opened it (one did, unless the walk says otherwise).
    virtual bool OpenFile(const QString&) { return true; }
    // The answer to a message: the one that leaves things as they are.
    virtual int Answer(const QString&, unsigned short flags) { return AnswerKeepingThings(flags); }
    // A modal window up while a command runs; the visitor closes it
    // (CloseModal) when it is done with it.
    virtual void VisitModal(QWidget* w) = 0;
    // A popped-up menu, about to be closed.
    virtual void PopupShown() {}
    // A window a command left open beside the ribbon window, about to be
    // closed.
    virtual void VisitLeftOpen(QWidget*) {}

    // A modal window closed from the event loop, so that a question its
    // closing asks is met in turn; one that keeps refusing is hidden after
    // twenty tries, and the walk fails naming it (and where, when given).
    static void CloseModal(QWidget* w, const QString& where = {})
    {
        const int tries = w->property("walkTries").toInt() + 1;
        w->setProperty("walkTries", tries);
        if (tries > 20) {
            ADD_FAILURE() << (where.isEmpty() ? QString() : where + QStringLiteral(": ")).toStdString()
                          << w->windowTitle().toStdString() << " does not close";
            w->hide();
            return;
        }
        w->setProperty("walkClosing", true);
        QTimer::singleShot(0, w, [w = QPointer<QWidget>(w)] {
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->reject();
            else if (w)
                w->close();
            if (w)
                w->setProperty("walkClosing", false);
        });
    }
    // Whether the walk is closing the window, or keeps it open while it
    // clicks one of its buttons.
    static bool Closing(const QWidget* w) { return w->property("walkClosing").toBool(); }

    // The windows a command left open beside the ribbon window, each
    // visited, then closed.
    void CloseForms()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != run.Ribbon && !before.contains(w)) {
                VisitLeftOpen(w);
                w->close();
            }
        QApplication::processEvents();
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // A drawing mode under way (or a prompt) gets the clicks that finish it
    // and is then escaped; whether one was under way.
    bool FinishMode()
    {
        if (!Modes().AnyDrawingMode() && !Modes().isPlaceObjectMode && Modes().Prompt().isEmpty())
            return false;
        const QPoint c = Surface()->rect().center();
        for (const QPoint& p : {c, c + QPoint(80, 0), c + QPoint(80, 60)}) {
            Click(p);
            Settle();
        }
        DoubleClick(c + QPoint(80, 60));
        Settle();
        Modes().ResetDrawingModesAndSelection();
        return true;
    }

    // The kinds of object on the page that a double click opens an editor
    // for, each once, in page order.
    static QStringList EditorKindsOnPage()
    {
        QStringList kinds;
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() >= 2 && HasEditorForOlines(o) && !kinds.contains(GetOlinesTypeName(o)))
                kinds << GetOlinesTypeName(o);
        return kinds;
    }
    // The double click on the last object of the kind on the page, where
    // the pointer picks it; false when there is none or no point picks it.
    bool DoubleClickLastOf(const QString& kind)
    {
        const TOLinesSet page = GetMylinesOlinesSet();
        qsizetype k = page.size() - 1;
        while (k >= 1 && (page[k].size() < 2 || GetOlinesTypeName(page[k]) != kind))
            --k;
        if (k < 1)
            return false;
        const QPoint p = PointOn(page[k]);
        if (p.x() < 0)
            return false;
        Move(p);
        DoubleClick(p);
        Settle();
        return true;
    }

    QTimer closer;
    QSet<QWidget*> before; // the windows up before the walk: never closed by it

private:
    void MeetModal()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            PopupShown();
            popup->close();
            return;
        }
        if (QWidget* w = QApplication::activeModalWidget())
            VisitModal(w);
    }

    TDefaultProgramOpener m_opener;
    MessageBoxHandler m_messages;
};
