// The main window as a user meets it: every change to the page undoable,
// the modes of the engineering commands reachable, the angle value drawn,
// zoom to all with a margin, Chinese dialog texts and file dialogs, icons on the ribbon and
// a ribbon that folds into a narrow window.
#include "OrvixWindow.h"
#include "ModalDialog.h"
#include "forms/BaseGraphicFm.h"
#include "forms/SnapFm.h"
#include "mainwindow/DialogTitleFit.h"

#include "commands/PageHistory.h"
#include "commands/RibbonIcons.h"
#include "kernel/LineConstruct.h"
#include "mainwindow/MessageBoxWindow.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QCheckBox>

#include <cmath>
#include <functional>
#include <numbers>

namespace {
bool IsInk(QRgb c) { return qGray(c) < 200; }

int InkCount(const QImage& img, const QRect& box)
{
    int n = 0;
    for (int y = std::max(0, box.top()); y <= std::min(img.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(img.width() - 1, box.right()); ++x)
            n += IsInk(img.pixel(x, y));
    return n;
}

// Smallest rectangle holding every inked pixel.
QRect InkBox(const QImage& img)
{
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (IsInk(img.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

void ClosePopups()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}
} // namespace

TEST_F(OrvixWindowTest, VertexEditButtonComesUpWhenTheModeEnds)
{
    Exec(37);
    for (const QPoint& p : {QPoint(100, 300), QPoint(200, 200), QPoint(300, 300)})
        Click(p);
    DoubleClick({300, 300});
    Exec(21);
    QToolButton* edit = run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(55));
    ASSERT_NE(edit, nullptr);
    // The user presses "编辑" and ends the mode with a double click on the page.
    edit->click();
    ASSERT_TRUE(Modes().Modes.isPolyLineEditMode);
    EXPECT_TRUE(run.Ribbon->GetItemDown(55));
    DoubleClick({500, 100});
    EXPECT_FALSE(Modes().Modes.isPolyLineEditMode);
    EXPECT_FALSE(run.Ribbon->GetItemDown(55));
    // One press starts it again; Esc ends it and releases the button too.
    Exec(21);
    edit->click();
    EXPECT_TRUE(Modes().Modes.isPolyLineEditMode);
    Exec(30);
    EXPECT_FALSE(Modes().Modes.isPolyLineEditMode);
    EXPECT_FALSE(run.Ribbon->GetItemDown(55));
}

TEST_F(OrvixWindowTest, EveryChangeToThePageIsUndoneAndRedone)
{
    EXPECT_FALSE(Enabled(18)); // nothing to undo on a new project
    EXPECT_FALSE(Enabled(19));

    const auto polyline = [this](QList<QPoint> points) {
        Exec(37);
        for (const QPoint& p : points)
            Click(p);
        DoubleClick(points.last());
    };
    const auto rectangle = [this] {
        Exec(38);
        Click({100, 100});
        Click({300, 250});
    };
    const auto endPick = [this] {
        Click({600, 450}, Qt::RightButton); // ends picking the cutting lines
        ClosePopups();
    };
    struct Case
    {
        const char* name;
        std::function<void()> setup, action;
    };
    const QList<Case> cases = {
        {"rectangle", [] {}, rectangle},
        {"polyline", [] {},
         [&] {
             polyline({{100, 300}, {200, 200}, {300, 300}});
         }},
        {"move", rectangle,
         [this] {
             Exec(21);
             Exec(48);
             Click({100, 100});
             Click({160, 130});
         }},
        {"mirror", rectangle,
         [this] {
             Exec(21);
             Exec(50);
             Click({400, 100});
             // The axis dialog shows the clicked axis; OK mirrors about it.
             WhenModal<TBaseGraphicFm>([](TBaseGraphicFm& f) { f.Button1Click(); });
             Click({400, 300});
             // The headless platform gives the activation back to no window.
             QApplication::setActiveWindow(run.Ribbon);
         }},
        {"trim",
         [&] {
             polyline({{100, 200}, {500, 200}});
             polyline({{300, 100}, {300, 300}});
         },
         [&] {
             Exec(54);
             Click({300, 150}); // the cutting line
             Click({150, 200}); // and the line to trim
             endPick();
             Click({420, 200});
         }},
        {"extend",
         [&] {
             polyline({{100, 200}, {250, 200}});
             polyline({{300, 100}, {300, 300}});
         },
         [&] {
             Exec(53);
             Click({300, 150});
             Click({150, 200});
             endPick();
             Click({240, 200});
         }},
        {"vertex edit",
         [&] {
             polyline({{100, 300}, {200, 200}, {300, 300}});
         },
         [this] {
             Exec(21);
             Exec(55);
             Click({100, 300});
             Click({130, 340});
             Exec(23);
         }},
        // An editor or a plug-in service writing into the shown page.
        {"editor result", [] {},
         [this] {
             TLine l = GetLineFromTwoPoint({10, 10}, {90, 40});
             l.LineGroupUseType = 31;
             run.Manager->AppendOlinesToActivePage({TLine{}, l});
         }},
        {"delete", rectangle,
         [this] {
             Exec(21);
             Exec(17);
         }},
        {"paste",
         [&] {
             rectangle();
             Exec(21);
             Exec(14);
         },
         [this] { Exec(16); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        Exec(25);
        const QStringList before = Page();
        c.action();
        Exec(25);
        const QStringList after = Page();
        ASSERT_NE(after, before);
        EXPECT_TRUE(Enabled(18));
        EXPECT_FALSE(Enabled(19));

        Exec(18);
        EXPECT_EQ(Page(), before);
        EXPECT_TRUE(Enabled(19));
        Exec(19);
        EXPECT_EQ(Page(), after);
        EXPECT_FALSE(Enabled(19));
        Exec(18);
        EXPECT_EQ(Page(), before);

        // A new change ends the redo chain.
        rectangle();
        EXPECT_FALSE(Enabled(19));

        ClearMylinesStore();
        PageHistory().Reset();
        run.MainForm->RedrawActivePage();
    }
    EXPECT_FALSE(Enabled(18));

    // Undo steps back through several changes in order; Ctrl+Z works too.
    rectangle();
    const QStringList one = Page();
    polyline({{400, 300}, {500, 200}});
    ASSERT_NE(Page(), one);
    QTest::keyClick(run.Ribbon, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Page(), one);
    QTest::keyClick(run.Ribbon, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Page().isEmpty());
    EXPECT_FALSE(Enabled(18));
}

TEST_F(OrvixWindowTest, BoundaryLeadAndIndicatorLinesAndChartAreStartedFromTheRibbon)
{
    const auto lastObject = [] {
        const TOLines o = GetLastOlinesOfMylines();
        return o.size() > 1 ? o : TOLines{TLine{}, TLine{}};
    };
    const auto draw = [this](QList<QPoint> points) {
        for (const QPoint& p : points)
            Click(p);
        DoubleClick(points.last());
    };

    // 85: the lead-line variant makes a road line.
    Exec(85);
    EXPECT_TRUE(Modes().Modes.isPolyLineMode);
    draw({{100, 100}, {200, 150}, {300, 100}});
    TOLines o = lastObject();
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("isRoad=")), 1);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("LineCount=")), o.size() - 1);
    // 37 afterwards draws a plain polyline again.
    Exec(37);
    draw({{100, 300}, {200, 300}});
    EXPECT_EQ(GetLineValue(lastObject()[1], QStringLiteral("isRoad=")), 0);

    // 119: indicator lines, one after the other.
    Exec(119);
    EXPECT_TRUE(Modes().Modes.isIndicatorLineMode);
    draw({{400, 200}, {450, 150}});
    o = lastObject();
    EXPECT_EQ(o[1].LineGroupUseType, 1919);
    EXPECT_EQ(o[1].LineColor, TColor(0xFF0000));
    EXPECT_TRUE(Modes().Modes.isIndicatorLineMode); // ready for the next one

    // 73: a boundary line.
    Exec(73);
    EXPECT_TRUE(Modes().Modes.isBoundaryLineMode);
    EXPECT_FALSE(Modes().Modes.isIndicatorLineMode);
    draw({{100, 400}, {300, 420}, {500, 400}});
    o = lastObject();
    EXPECT_EQ(o[1].LineGroupUseType, 152);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("JX=")), 4);
    EXPECT_FALSE(Modes().Modes.isBoundaryLineMode);

    // 45: a new chart in the chart plug-in's editor; closed, it adds nothing.
    const QStringList page = Page();
    QString editor;
    WhenModal<QDialog>([&](QDialog& d) {
        editor = d.windowTitle();
        d.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    Exec(45);
    EXPECT_EQ(editor, QStringLiteral("图表"));
    EXPECT_EQ(Page(), page);
}

TEST_F(OrvixWindowTest, AngleDimensionShowsItsValueBesideTheArc)
{
    const auto line = [this](QPoint a, QPoint b) {
        Exec(37);
        Click(a);
        Click(b);
        DoubleClick(b);
    };
    line({200, 400}, {500, 400});
    line({200, 400}, {400, 200});
    Exec(113);
    // Clicks on the two lines and between them, 200 pixels from the vertex.
    Click({400, 400});
    Click({385, 323});
    Click({341, 259});
    const TOLines dim = GetLastOlinesOfMylines();
    ASSERT_EQ(dim.size(), 2);
    ASSERT_EQ(dim[1].LineGroupUseType, 18);
    EXPECT_NEAR(GetLineValue(dim[1], QStringLiteral("angle=")), std::numbers::pi / 4, 1e-3);

    // The same arc drawn as a plain arc: the dimension draws more, its value.
    run.MainForm->RedrawActivePage();
    const QImage withValue = run.MainForm->PageImage();
    const int index = GetLinesLastIndex(Mylines());
    Mylines().Lines[index].LineGroupUseType = 1;
    run.MainForm->RedrawActivePage();
    const QImage plain = run.MainForm->PageImage();
    const QRect around(300, 200, 300, 250);
    EXPECT_GT(InkCount(withValue, around), InkCount(plain, around) + 30);
    withValue.save(QDir::current().absoluteFilePath(QStringLiteral("angle-dimension.png")));
}

TEST_F(OrvixWindowTest, ZoomAllLeavesAMarginAroundTheLowestObject)
{
    Exec(38);
    Click({100, 100});
    Click({400, 300});
    Exec(25);
    QTest::keyClick(run.Ribbon, Qt::Key_F3);
    const QImage img = run.MainForm->PageImage();
    const QRect ink = InkBox(img);
    ASSERT_FALSE(ink.isEmpty());
    // About 5 % free on every side, the limiting sides included.
    EXPECT_GE(ink.top(), int(img.height() * 0.03));
    EXPECT_LE(ink.bottom(), img.height() - 1 - int(img.height() * 0.03));
    EXPECT_GE(ink.left(), int(img.width() * 0.03));
    EXPECT_LE(ink.right(), img.width() - 1 - int(img.width() * 0.03));
    // The bottom edge is drawn over its whole length.
    const int bottomRow = ink.bottom();
    int inked = 0;
    for (int x = ink.left(); x <= ink.right(); ++x)
        inked += IsInk(img.pixel(x, bottomRow));
    EXPECT_GE(inked, ink.width() - 2);
}

TEST_F(OrvixWindowTest, PolylineRubberBandShowsEverySegmentSoFar)
{
    Exec(37);
    Click({100, 100});
    Click({300, 100});
    Click({300, 300});
    Move({150, 300});
    const TRubberBand& band = run.Drawing->RubberBand();
    ASSERT_EQ(band.shape, TRubberBand::Polyline);
    EXPECT_EQ(band.points.size(), 4);
    const QImage shot = Surface()->grab().toImage();
    const auto inkNear = [&](QPoint p) { return InkCount(shot, QRect(p - QPoint(2, 2), QSize(5, 5))) > 0; };
    EXPECT_TRUE(inkNear({200, 100})); // the first segment
    EXPECT_TRUE(inkNear({300, 200})); // the second
    EXPECT_TRUE(inkNear({225, 300})); // to the mouse
    Exec(30);
}

TEST_F(OrvixWindowTest, TitleTranslationsAndMessageBoxCaption)
{
    // The platform appends the display name to a title not ending with it.
    const QString title = run.Ribbon->windowTitle();
    const QString display = QGuiApplication::applicationDisplayName();
    const QString shown = title.endsWith(display) ? title : title + QStringLiteral(" — ") + display;
    EXPECT_EQ(shown.count(QStringLiteral("TARVOLA 2017")), 1) << shown.toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("工程1.zeri")), 1) << shown.toStdString();

    // Qt's own buttons speak Chinese.
    QMessageBox box;
    SetupMessageBox(box, QStringLiteral("是"), MB_YESNO | MB_ICONQUESTION, QStringLiteral("TARVOLA 2017"));
    ASSERT_NE(box.button(QMessageBox::Yes), nullptr);
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().contains(QStringLiteral("是")));
    EXPECT_TRUE(box.button(QMessageBox::No)->text().contains(QStringLiteral("否")));
    // A short text keeps the box wide enough for its caption.
    const int captionWidth = box.fontMetrics().horizontalAdvance(QStringLiteral("TARVOLA 2017"));
    EXPECT_GE(box.sizeHint().width(), captionWidth + 100);
}

// Windows captioned with the product in other letters show it once: the
// platform appends nothing to a title ending with the display name.
TEST_F(OrvixWindowTest, ProductNameInOtherLettersIsShownOnce)
{
    const QString display = QGuiApplication::applicationDisplayName();
    for (const QString& caption : {QStringLiteral("Tarvola 2017"), QStringLiteral("工程1.zeri - Tarvola 2017")}) {
        QDialog d(run.Ribbon);
        d.setWindowTitle(caption);
        d.show();
        QApplication::processEvents();
        EXPECT_TRUE(d.windowTitle().endsWith(display)) << d.windowTitle().toStdString();
        EXPECT_EQ(d.windowTitle().count(display, Qt::CaseInsensitive), 1) << d.windowTitle().toStdString();
        EXPECT_TRUE(d.windowTitle().startsWith(caption.left(caption.size() - display.size())));
        d.setWindowTitle(caption); // retitled while shown
        QApplication::processEvents();
        EXPECT_TRUE(d.windowTitle().endsWith(display)) << d.windowTitle().toStdString();
    }
}

TEST_F(OrvixWindowTest, TheSaveDialogNamesFoldersAndDatesInChinese)
{
    bool shown = false;
    WhenModal<QFileDialog>([&](QFileDialog& dialog) {
        shown = true;
        const QDir folder = dialog.directory();
        ASSERT_TRUE(folder.mkpath(QStringLiteral("图纸")));
        QFile drawn(folder.filePath(QStringLiteral("桥梁.zeri")));
        ASSERT_TRUE(drawn.open(QIODevice::WriteOnly));
        ASSERT_EQ(drawn.write(QByteArray(48, 'x')), 48);
        drawn.close();
        const QDateTime when(QDate(2026, 3, 7), QTime(8, 5));
        ASSERT_TRUE(drawn.open(QIODevice::ReadWrite));
        ASSERT_TRUE(drawn.setFileTime(when, QFileDevice::FileModificationTime));
        drawn.close();
        auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(view, nullptr);
        QAbstractItemModel* model = view->model();
        const auto row = [&](const QString& name) {
            for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                if (model->index(r, 0, view->rootIndex()).data().toString() == name)
                    return r;
            return -1;
        };
        const auto text = [&](const QString& name, int column) {
            const int r = row(name);
            return r < 0 ? QString() : model->index(r, column, view->rootIndex()).data().toString();
        };
        // The model lists the folder from a thread and hears of the new
        // modification time later still: wait for the very texts read.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return text(QStringLiteral("图纸"), 2) == QStringLiteral("文件夹") &&
                       text(QStringLiteral("桥梁.zeri"), 2) == QStringLiteral("ZERI 文件") &&
                       text(QStringLiteral("桥梁.zeri"), 3) == QStringLiteral("2026/3/7 08:05");
            },
            10000));
        EXPECT_EQ(text(QStringLiteral("图纸"), 2), QStringLiteral("文件夹"));
        EXPECT_EQ(text(QStringLiteral("桥梁.zeri"), 2), QStringLiteral("ZERI 文件"));
        EXPECT_EQ(text(QStringLiteral("桥梁.zeri"), 3), QStringLiteral("2026/3/7 08:05"));
        EXPECT_EQ(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("修改日期"));
        EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("大小"));
        // Sizes in Chinese kilobytes, none for a folder; the size and date
        // columns show their texts whole.
        EXPECT_EQ(text(QStringLiteral("桥梁.zeri"), 1), QStringLiteral("1 KB"));
        EXPECT_EQ(text(QStringLiteral("图纸"), 1), QString());
        // (also in a dialog made narrow, with room for the cell's margins).
        const QFontMetrics fm = view->fontMetrics();
        for (const int width : {dialog.width(), 420}) {
            dialog.resize(width, dialog.height());
            QApplication::processEvents();
            for (const auto& [column, shown] :
                 {std::pair{1, QStringLiteral("999,999 KB")}, std::pair{3, QStringLiteral("2026/12/30 13:26")}})
                EXPECT_GT(view->header()->sectionSize(column), fm.horizontalAdvance(shown) + 8)
                    << column << " " << width;
        }
        // The name proposed stays in its field.
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->text().endsWith(QStringLiteral(".zeri"))) << name->text().toStdString();
        dialog.reject();
    });
    // A line drawn on the new project; 保存 asks for the project's name.
    Exec(37);
    Click({100, 100});
    Click({200, 100});
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Return);
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    Exec(5);
    EXPECT_TRUE(shown);
}

TEST_F(OrvixWindowTest, MessageBoxesShowTheirWholeTitlesAndDialogsOpenOnTheScreen)
{
    // A short question under a long caption: the title bar holds the
    // caption and the program's name after it.
    QMessageBox box;
    SetupMessageBox(box, QStringLiteral("选择的对象是：圆,要继续吗"), MB_ICONWARNING | MB_OKCANCEL,
                    QStringLiteral("定义铁路桥梁基础模板"));
    EXPECT_GE(box.sizeHint().width(), TitleBarWidthNeeded(box));
    const QFontMetrics bar(QApplication::font("QMdiSubWindowTitleBar"));
    EXPECT_GT(TitleBarWidthNeeded(box), bar.horizontalAdvance(QStringLiteral("定义铁路桥梁基础模板 — TARVOLA 2017")));

    // A dialog its form places low on the screen (650×624 at y 391) opens
    // whole on it.
    const QRect screen = run.Ribbon->screen()->availableGeometry();
    QDialog low(run.Ribbon);
    low.setWindowTitle(QStringLiteral("提取"));
    low.resize(650, 624);
    low.move(screen.left() + 40, screen.top() + 391);
    QRect lowShown;
    WhenModal<QDialog>([&](QDialog& d) { lowShown = d.frameGeometry(); });
    low.exec();
    EXPECT_TRUE(screen.contains(lowShown)) << lowShown.y() << "+" << lowShown.height() << " on " << screen.height();
}

TEST_F(OrvixWindowTest, ReturnEndsAPageRenameInsteadOfTheDrawingMode)
{
    Exec(37);
    Click({100, 100});
    QTreeWidget* tree = run.MainForm->TreeView1();
    QTreeWidgetItem* item = tree->topLevelItem(0);
    ASSERT_NE(item, nullptr);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    tree->setCurrentItem(item);
    tree->editItem(item);
    auto* editor = tree->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("Page A"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor commits
    QApplication::processEvents(); // the page takes the name
    EXPECT_EQ(run.Manager->GetPageName(1), QStringLiteral("Page A"));
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("Page A"));
    EXPECT_TRUE(Modes().Modes.isPolyLineMode); // Return went to the field, not to the mode
    EXPECT_EQ(Modes().MouseDownCount, 1);

    // On the drawing surface Return finishes the line as before.
    Click({200, 100});
    Surface()->setFocus();
    QTest::keyClick(Surface(), Qt::Key_Return);
    EXPECT_FALSE(Modes().Modes.isPolyLineMode);
    EXPECT_EQ(GetMylinesGroupCount(), 1);
}

TEST_F(OrvixWindowTest, SettingsSnapButtonAndIcons)
{
    // 文件 › 设置 runs no command: disabled, and its tip says where the snap settings are.
    QAction* settings = run.Ribbon->findChild<QAction*>(QStringLiteral("dxbrbtnSettings"));
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->isEnabled());
    EXPECT_FALSE(settings->toolTip().isEmpty());

    // The snap button: caption, icon, and its right click opens the snap settings.
    QToolButton* snap = run.MainForm->ToolButton27();
    EXPECT_EQ(snap->text(), QStringLiteral("捕捉"));
    EXPECT_FALSE(snap->icon().isNull());
    TWindowData* w = run.Manager->GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(snap, Qt::LeftButton);
    EXPECT_EQ(w->CharacteristicPointSnaped, snap->isChecked());
    const bool was = w->isMidPointSnaped;
    WhenModal<TsnapFm>([](TsnapFm& f) {
        f.MidPoint->setChecked(!f.MidPoint->isChecked());
        f.Button1Click();
    });
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), snap->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(snap, &rightClick);
    EXPECT_EQ(w->isMidPointSnaped, !was);

    // Every command item of the ribbon shows an icon beside or under its text.
    for (QAction* item : run.Ribbon->Items()) {
        const int id = item->property("Tag").toInt();
        if (id <= 0 || item->text().isEmpty())
            continue;
        EXPECT_FALSE(item->icon().isNull()) << id << " " << item->text().toStdString();
        if (QToolButton* b = run.Ribbon->ButtonOf(item)) {
            EXPECT_NE(b->toolButtonStyle(), Qt::ToolButtonTextOnly) << id;
        }
    }
    // The common commands take the themed icons.
    EXPECT_EQ(CommandIcon(15).name(), QStringLiteral("edit-copy"));
    EXPECT_EQ(CommandIcon(18).name(), QStringLiteral("edit-undo"));
}

TEST_F(OrvixWindowTest, RibbonFoldsIntoANarrowWindow)
{
    EXPECT_LT(run.Ribbon->minimumSizeHint().width(), 700);
    run.Ribbon->resize(800, 600);
    QApplication::processEvents();
    EXPECT_EQ(run.Ribbon->width(), 800);
    // The first tab's groups are wider than the window: they scroll.
    auto* scroll = qobject_cast<QScrollArea*>(run.Ribbon->Ribbon()->currentWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible());
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    // Every item stays reachable: the last group's buttons lie inside the scroll range.
    QToolButton* last = run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(62));
    ASSERT_NE(last, nullptr);
    scroll->ensureWidgetVisible(last);
    const QPoint at = last->mapTo(scroll->viewport(), QPoint(0, 0));
    EXPECT_GE(at.x(), 0);
    EXPECT_LE(at.x() + last->width(), scroll->viewport()->width());

    // The screenshot of the main window with its ribbon.
    run.Ribbon->resize(1280, 800);
    Exec(38);
    Click({150, 120});
    Click({450, 320});
    Exec(39);
    Click({700, 250});
    Click({780, 250});
    Exec(25);
    QApplication::processEvents();
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
    QDir().mkpath(dir);
    // Compressed as far as PNG goes: the picture is kept in the documentation.
    const QImage shot = run.Ribbon->grab().toImage().convertToFormat(QImage::Format_RGB888);
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/main-window.png"), "PNG", 0));
}
