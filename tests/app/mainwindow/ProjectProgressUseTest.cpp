// A project object's progress from a new project: a rectangle made a
// 工程信息 object (128), its process plan typed into its window, and the
// query view (130) colouring it at a cut-off date with 进度图 › 开始处理.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "explorer/InformationExploreFrm.h"
#include "explorer/DudOzaGridAdapter.h"
#include "forms/JwDraw.h"

#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QAbstractItemDelegate>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The user types a cell of the grid and commits it.
void Type(TJwAdvGrid* g, int col, int row, const QString& text)
{
    g->setCurrentCell(row, col);
    g->edit(g->model()->index(row, col)); // as a double click on the cell
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_TRUE(editor);
    editor->setText(text);
    emit g->itemDelegate()->commitData(editor);
    emit g->itemDelegate()->closeEditor(editor);
}

template <class T>
T* Child(QWidget& w, const QString& text)
{
    for (T* c : w.findChildren<T*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

} // namespace

TEST_F(OrvixWindowTest, ProgressViewColoursAPlannedProjectObjectAtTheCutOff)
{
    DrawSelectedRectangle();
    Exec(128);
    const TOLines object = PageObjectOfKind(kLineTypeObjectKind);
    ASSERT_GT(object.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    Modes().ResetDrawingModesAndSelection();

    // Without a plan the object has not started at any cut-off: 开始处理
    // says so instead of showing no change.
    const auto colourAt = [&](const QDate& cut) {
        QList<TColor> marks;
        WhenModal<QDialog>([&](QDialog& d) {
            auto* tabs = d.findChild<QTabWidget*>();
            ASSERT_TRUE(tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == QStringLiteral("进度图"))
                    tabs->setCurrentIndex(i);
            d.findChild<QDateTimeEdit*>()->setDateTime(QDateTime(cut, QTime(12, 0)));
            QPushButton* start = Child<QPushButton>(d, QStringLiteral("开始处理"));
            ASSERT_TRUE(start && start->isVisible());
            QTest::mouseClick(start, Qt::LeftButton);
            TJwDraw* draw = nullptr;
            for (QWidget* w : d.findChildren<QWidget*>())
                if (auto* j = dynamic_cast<TJwDraw*>(w))
                    draw = j;
            ASSERT_TRUE(draw);
            const QList<TJwDrawObject> shown = draw->Objects().ObjectList();
            ASSERT_EQ(shown.size(), 1);
            for (const TLine& l : shown[0].Data)
                if (GetDouble(l.lineStr, QStringLiteral("LineType=")) == 2)
                    marks << l.LineColor;
            d.close();
        });
        MessageRecorder::current()->clear();
        Exec(130);
        return marks;
    };
    EXPECT_TRUE(colourAt(QDate(2016, 5, 5)).isEmpty());
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("截止时间2016/05/05前没有已开工")))
        << MessageRecorder::current()->lastText().toStdString();

    // The plan: one process of 10 days from 2016/05/01.
    bool saved = false;
    WhenModal<TBaseDudOzaloreFrm>([&](TBaseDudOzaloreFrm& fm) {
        const auto found = fm.GridTree->findItems(QStringLiteral("工序计划"), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(found.isEmpty());
        fm.GridTree->setCurrentItem(found.first());
        TJwAdvGrid* g = fm.AdvGrid->Grid();
        for (QWidget* w = g; w; w = w->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(w);
        ASSERT_TRUE(g->isVisible());
        Type(g, 1, 1, QStringLiteral("基础"));
        Type(g, 2, 1, QStringLiteral("2016/05/01"));
        Type(g, 3, 1, QStringLiteral("10"));
        EXPECT_EQ(fm.AdvGrid->Cell(4, 1), QStringLiteral("2016/05/11"));
        fm.OkButton->click();
        saved = fm.result() == QDialog::Accepted;
    });
    DoubleClick(PointOn(object));
    ASSERT_TRUE(saved) << MessageRecorder::current()->lastText().toStdString();

    // The query view coloured at three cut-offs: before the plan nothing is
    // marked, within it the build colour, after it the finish colour.
    struct TCase
    {
        QDate cut;
        const char* colour; // "": no mark
    };
    for (const TCase& c :
         {TCase{QDate(2016, 4, 30), ""}, TCase{QDate(2016, 5, 5), "build"}, TCase{QDate(2016, 6, 1), "finish"}}) {
        SCOPED_TRACE(c.cut.toString().toStdString());
        const QList<TColor> marks = colourAt(c.cut);
        if (!*c.colour) {
            EXPECT_TRUE(marks.isEmpty());
            EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("截止时间")));
        } else {
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
                << MessageRecorder::current()->lastText().toStdString();
            ASSERT_FALSE(marks.isEmpty());
            EXPECT_EQ(marks[0], QLatin1String(c.colour) == QLatin1String("build") ? 0x008000 : 0xFFFF00);
        }
    }
}
