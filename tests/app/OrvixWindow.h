#pragma once
// The program started as on a user's desktop (headless), with a home and a
// configuration folder of its own: the ribbon window with the docked
// drawing window on a new project, driven through the ribbon's items and
// mouse events on the drawing surface.
#include "Startup.h"
#include "commands/RibbonDev.h"
#include "mainwindow/MainFormDrawing.h"
#include "mainwindow/MainUnit.h"
#include "pagestore/PageLineStore.h"
#include "services/HostPaths.h"

#include <QAction>
#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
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
