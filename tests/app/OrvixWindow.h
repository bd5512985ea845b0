#pragma once
// The program started as on a user's desktop (headless), with a home and a
// configuration folder of its own: the ribbon window with the docked
// drawing window on a new project, driven through the ribbon's items and
// mouse events on the drawing surface.
#include "PageObjects.h"
#include "Startup.h"
#include "commands/RibbonDev.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "services/HostPaths.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

class OrvixWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        SetUserConfigPath(config.path());
        PrepareOrvixApplication();
        // The program starts on the desktop's empty clipboard, not on what
        // an earlier case of this process copied: a copy of the same frame
        // would otherwise look like a copy that did nothing.
        QGuiApplication::clipboard()->clear();
        StartOrvix({}, run);
        run.Ribbon->showNormal();
        run.Ribbon->resize(1280, 800);
        QApplication::setActiveWindow(run.Ribbon);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FinishOrvix(run);
        SetUserConfigPath({});
        QStandardPaths::setTestModeEnabled(false);
        qputenv("HOME", m_home);
    }

    // A ribbon item clicked by the user.
    void Exec(quint32 id)
    {
        QAction* item = run.Ribbon->ItemOfCommand(id);
        ASSERT_NE(item, nullptr) << id;
        ASSERT_TRUE(item->isEnabled()) << id;
        item->trigger();
    }
    bool Enabled(quint32 id) { return run.Ribbon->GetItemEnabled(id); }
    QWidget* Surface() { return run.MainForm->MPaintBox(); }
    void Click(const QPoint& p, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(Surface(), b, {}, p); }
    void DoubleClick(const QPoint& p) { QTest::mouseDClick(Surface(), Qt::LeftButton, {}, p); }
    void Move(const QPoint& p) { QTest::mouseMove(Surface(), p); }
    TDrawingModes& Modes() { return run.Drawing->Modes; }
    // Picks the item of a gallery by its caption, as the user does in its menu.
    void Pick(quint32 gallery, const QString& caption)
    {
        QMenu* menu = run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(gallery))->menu();
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text().trimmed() == caption) {
                a->trigger();
                return;
            }
        FAIL() << "no item " << caption.toStdString();
    }

    // What a walk through the ribbon presses: every command once (退出 left
    // out, it ends the program) and every enabled item of every gallery, in
    // the ribbon's order.
    QList<QPointer<QAction>> RibbonPresses()
    {
        QList<QPointer<QAction>> items;
        QList<QAction*> galleries;
        QSet<int> seen;
        for (QAction* a : run.Ribbon->Items()) {
            const int id = a->property("Tag").toInt();
            if (id <= 0 || seen.contains(id) || !a->isVisible() || !a->isEnabled())
                continue;
            seen.insert(id);
            if (id != 10)
                items << a;
            if (QToolButton* b = run.Ribbon->ButtonOf(a); b && b->menu())
                galleries << a;
        }
        for (QAction* g : galleries)
            for (QAction* entry : run.Ribbon->ButtonOf(g)->menu()->actions())
                if (!entry->isSeparator() && !entry->menu() && entry->isEnabled())
                    items << entry;
        return items;
    }

    // The answer that leaves things as they are: No to a question, OK to a
    // notice.
    static int AnswerKeepingThings(unsigned short flags)
    {
        const int buttons = flags & 0x0F;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? int(IDNO) : int(IDOK);
    }

    // A rectangle drawn about the middle of the window (矩形, two clicks),
    // then selected with 全选.
    void DrawSelectedRectangle()
    {
        Exec(38);
        const QPoint c = Surface()->rect().center();
        Click(c - QPoint(60, 40));
        Click(c + QPoint(60, 40));
        Modes().ResetDrawingModesAndSelection();
        Exec(21);
    }

    // A point of the drawing window on a line of the object that the
    // pointer picks as this object's (none: (-1, -1)). Where other objects
    // lie too close at the whole view, the wheel magnifies about the object,
    // as a user zooms in to pick it.
    QPoint PointOn(const TOLines& o)
    {
        run.MainForm->ZoomAll();
        for (int zoom = 0; zoom < 30; ++zoom) {
            for (qsizetype i = 1; i < o.size(); ++i)
                for (double t : {0.5, 0.3, 0.7, 0.1, 0.9, 0.0, 1.0}) {
                    const TUserDefPoint u = o[i].ExtractPoint(0), v = o[i].ExtractPoint(1);
                    const TUserDefPoint at =
                        o[i].r == 0 ? TUserDefPoint{u.X + (v.X - u.X) * t, u.Y + (v.Y - u.Y) * t} : (t < 0.5 ? u : v);
                    const QPoint p = run.Drawing->UserToScreen(at).toPoint();
                    if (!Surface()->rect().adjusted(4, 4, -4, -4).contains(p))
                        continue;
                    Move(p);
                    const int hit = run.Drawing->MouseOnLineEx(p);
                    if (hit >= 1 && hit <= GetLinesLastIndex(Mylines()) &&
                        Mylines().Lines[hit].LineGroupXh == o[1].LineGroupXh)
                        return p;
                }
            const TUserDefPoint u = o[1].ExtractPoint(0), v = o[1].ExtractPoint(1);
            const QPoint p = run.Drawing->UserToScreen({(u.X + v.X) / 2, (u.Y + v.Y) / 2}).toPoint();
            Move(p);
            QWheelEvent wheel(p, Surface()->mapToGlobal(p), {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(Surface(), &wheel);
        }
        return {-1, -1};
    }
    // The page's lines as text, in store order (selection marks left out).
    static QStringList Page()
    {
        QStringList lines;
        const TLines& s = Mylines();
        for (int i = 1; i <= GetLinesLastIndex(s); ++i) {
            const TLine& l = s.Lines[i];
            lines << QStringLiteral("%1 %2 %3,%4 %5,%6 r%7 %8")
                         .arg(l.LineGroupXh)
                         .arg(l.LineGroupUseType)
                         .arg(l.Points[0].X, 0, 'f', 6)
                         .arg(l.Points[0].Y, 0, 'f', 6)
                         .arg(l.Points[1].X, 0, 'f', 6)
                         .arg(l.Points[1].Y, 0, 'f', 6)
                         .arg(l.r, 0, 'f', 6)
                         .arg(l.lineStr);
        }
        return lines;
    }

    QTemporaryDir config;
    QTemporaryDir home;
    QByteArray m_home;
    TOrvixRun run;
};
