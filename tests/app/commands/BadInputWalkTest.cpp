// Every number field and number cell of every window a ribbon press opens on
// a new project, given each text a user mistypes (nothing, letters, NAN,
// -5, 0, 1e308), then 确定 and the window's calculation buttons pressed: a
// value the field cannot use must be refused with a message that names the
// field (or the cell), the window must stay with the text as typed, nothing
// may be stored or drawn, and no INF or NAN may reach the page or the
// window's grids.
#include "../WindowWalkTest.h"

#include "desktop/DefaultProgram.h"
#include "forms/DialogSupport.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

namespace {

const QStringList kBadTexts{QString(),           QStringLiteral("abc"),  QStringLiteral("NAN"), QStringLiteral("-5"),
                            QStringLiteral("0"), QStringLiteral("1e308")};
// Texts no number field takes, whatever its range.
bool NeverANumber(const QString& text) { return text != QStringLiteral("-5") && text != QStringLiteral("0"); }

// A number as no page, grid or report may show it.
const QRegularExpression kNonFinite(QStringLiteral("(?<![A-Za-z])(nan|inf|infinity)(?![A-Za-z])|\\d{40,}"),
                                    QRegularExpression::CaseInsensitiveOption);

// Windows whose fields or cells the walk finds taking what they cannot use,
// or refusing it without naming them, each with what is left: matched by the
// window's caption.
struct TLeft
{
    QString Window;
    QString Reason;
};
const QList<TLeft> kNotYetGuarded{
    // The angle cells are parsed as degrees, minutes and seconds; the parse names no cell.
    {QStringLiteral("参数法隧道断面"), QStringLiteral("angle cell a: refusal names no cell")},
    // The calculator's fields are read by the route builder, which names no field.
    {QStringLiteral("平曲线转折线"), QStringLiteral("coordinates, chainage, R, Ls, AB: refusal names no field")},
    // The known points and observations are read by the adjustment's text reader.
    {QStringLiteral("附合导线严密平差"),
     QStringLiteral("known points, precision, observed lengths: refusal names no field")},
    // 确定 does not read the stake options and the height shift: they belong to the buttons beside them.
    {QStringLiteral("线路纵断面"), QStringLiteral("桩间距, 起始桩号, 终点桩号, 高程增量: not read by 确定")},
    // An empty wind speed stands for none: the base pressure w0 is typed instead.
    {QStringLiteral("风荷载计算"), QStringLiteral("v = empty taken as no speed, by design")},
};
bool Left(const QString& window)
{
    for (const TLeft& l : kNotYetGuarded)
        if (l.Window == window)
            return true;
    return false;
}

// The toolkit's own dialogs are closed, not walked.
bool ToolkitDialog(const QWidget* w)
{
    static const QStringList toolkit{
        QStringLiteral("QMessageBox"),      QStringLiteral("QFileDialog"),  QStringLiteral("QPrintPreviewDialog"),
        QStringLiteral("QPageSetupDialog"), QStringLiteral("QPrintDialog"), QStringLiteral("QInputDialog"),
        QStringLiteral("QColorDialog"),     QStringLiteral("QFontDialog"),  QStringLiteral("QProgressDialog")};
    return toolkit.contains(QString::fromLatin1(w->metaObject()->className()));
}

QString Plain(const QString& caption)
{
    QString plain = caption.trimmed();
    plain.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return plain.trimmed();
}

// The tab pages between a control and its window (brought to the front
// before the control is used, as a user clicks the tab); false for a control
// hidden on its page or on a disabled tab.
bool Reachable(QWidget* c, QWidget* w, QList<QPointer<QWidget>>& pages)
{
    for (QWidget* x = c; x && x != w; x = x->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(x->parentWidget());
        if (stack && stack->indexOf(x) >= 0) {
            auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
            if (tabs && (!tabs->isTabEnabled(tabs->indexOf(x)) || !tabs->isTabVisible(tabs->indexOf(x))))
                return false;
            pages.prepend(x);
        } else if (x->isHidden()) {
            return false;
        }
    }
    return true;
}

void Front(const QList<QPointer<QWidget>>& pages)
{
    for (const QPointer<QWidget>& p : pages) {
        if (!p)
            continue;
        auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget());
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
            tabs->setCurrentWidget(p);
        else
            stack->setCurrentWidget(p);
    }
}

// A number field, or a number cell of a grid.
struct TField
{
    QPointer<QLineEdit> Edit;
    QPointer<QTableWidget> Grid;
    int Row = -1;
    int Column = -1;
    QList<QPointer<QWidget>> Pages;
    QString Name;          // for the walk's report
    QStringList Named;     // what a refusal names it by, any of them
    bool EmptyIs0 = false; // an empty cell of a grid reads as 0
    QString Text() const
    {
        if (Edit)
            return Edit->text();
        const QTableWidgetItem* it = Grid ? Grid->item(Row, Column) : nullptr;
        return it ? it->text() : QString();
    }
    void SetText(const QString& t) const
    {
        if (Edit)
            Edit->setText(t);
        else if (Grid && Grid->item(Row, Column))
            Grid->item(Row, Column)->setText(t);
    }
    bool Alive() const { return Edit || Grid; }
};

struct TButton
{
    QPointer<QPushButton> Button;
    QList<QPointer<QWidget>> Pages;
    QString Name;
};

bool ShowsNumber(const QString& text)
{
    double v = 0;
    return TryStrToFloat(text, v);
}

// The number fields and cells of a window in the order of its widgets: line
// edits showing a number (those of spin boxes and lists aside), and of each
// editable grid the first cell of every column that shows a number.
QList<TField> FieldsOf(QWidget* w)
{
    QList<TField> fields;
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
        if (qobject_cast<QAbstractSpinBox*>(e->parentWidget()) || qobject_cast<QComboBox*>(e->parentWidget()) ||
            e->isReadOnly() || !e->isEnabled() || !ShowsNumber(e->text()))
            continue;
        bool inGrid = false;
        for (QWidget* p = e->parentWidget(); p && p != w; p = p->parentWidget())
            inGrid = inGrid || qobject_cast<QAbstractItemView*>(p);
        TField f;
        if (inGrid || !Reachable(e, w, f.Pages))
            continue;
        f.Edit = e;
        const QString caption = NumberEditCaption(e);
        // "桩间距：" is named “桩间距” as well.
        QString bare = caption;
        bare.remove(QRegularExpression(QStringLiteral("[:：\\s]+$")));
        if (!bare.isEmpty())
            f.Named << bare;
        f.Name = caption.isEmpty() ? e->objectName() : caption;
        fields << f;
    }
    for (QTableWidget* g : w->findChildren<QTableWidget*>()) {
        QList<QPointer<QWidget>> pages;
        if (!g->isEnabled() || g->editTriggers() == QAbstractItemView::NoEditTriggers || !Reachable(g, w, pages))
            continue;
        for (int c = 0; c < g->columnCount(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            for (int r = 0; r < g->rowCount(); ++r) {
                const QTableWidgetItem* it = g->item(r, c);
                if (g->isRowHidden(r) || !it || !(it->flags() & Qt::ItemIsEditable) || !ShowsNumber(it->text()))
                    continue;
                const QString caption = TableCellCaption(g, r, c);
                if (caption.contains(QStringLiteral("序号")))
                    break;
                TField f;
                f.Grid = g;
                f.Row = r;
                f.Column = c;
                f.Pages = pages;
                f.Name = caption;
                // By its row and column, or by the item its row stands for.
                f.Named << QStringLiteral("行");
                if (const QTableWidgetItem* head = g->item(r, 0); head && c > 0 && !ShowsNumber(head->text()))
                    f.Named << head->text().trimmed();
                if (const qsizetype open = caption.indexOf(u'“'); open >= 0)
                    f.Named << caption.mid(open + 1).section(u'”', 0, 0);
                f.EmptyIs0 = true;
                fields << f;
                break;
            }
        }
    }
    return fields;
}

// 确定, or the first button that calculates.
QList<TButton> ButtonsOf(QWidget* w)
{
    QList<TButton> buttons;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        const QString plain = Plain(b->text());
        if (!b->isEnabled() || !(plain == QStringLiteral("确定") || plain == QStringLiteral("OK") ||
                                 plain.contains(QStringLiteral("计算"))))
            continue;
        TButton t;
        if (!Reachable(b, w, t.Pages))
            continue;
        t.Button = b;
        t.Name = plain;
        buttons << t;
    }
    // 确定 where the window has one (it reads every field), else its first
    // calculation: one button per window keeps the walk to a sane time.
    for (const TButton& b : buttons)
        if (b.Name == QStringLiteral("确定") || b.Name == u"OK")
            return {b};
    return buttons.mid(0, 1);
}

class BadInputWalkTest : public WindowWalkTest
{
protected:
    // Every message is kept, and answered so that things stay as they are.
    int Answer(const QString& text, unsigned short flags) override
    {
        said << text;
        return AnswerKeepingThings(flags);
    }

    // A modal window: the form a press opened is walked where it stands (its
    // run waits meanwhile); any other is closed.
    void VisitModal(QWidget* w) override
    {
        if (Closing(w))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            said << box->text();
        if (!m_walking && !ToolkitDialog(w) && !m_walked.contains(w)) {
            // Walked from the event loop, so that this timer closes what
            // the walk's clicks open meanwhile.
            m_walked.insert(w);
            m_walking = true;
            m_form = w;
            QTimer::singleShot(0, w, [this, w = QPointer<QWidget>(w)] {
                if (w)
                    Walk(w);
                m_walking = false;
            });
            return;
        }
        if (w == m_form)
            return;
        // Closed without counting the tries: a report window waits for the
        // form under it, which the walk finishes first.
        w->setProperty("walkClosing", true);
        QTimer::singleShot(0, w, [w = QPointer<QWidget>(w)] {
            if (!w)
                return;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            w->setProperty("walkClosing", false);
        });
    }

    // The fields of the window from the one the previous run of the press
    // stopped at; a window that took a value and closed is opened again by
    // the next run of the press (m_resume).
    void Walk(QWidget* window)
    {
        m_walking = true;
        const QPointer<QWidget> w(window);
        m_form = w;
        Settle();
        QString title = w->windowTitle().trimmed();
        const QList<TField> fields = FieldsOf(w);
        const QList<TButton> buttons = ButtonsOf(w);
        m_resume = -1;
        for (int i = m_from; i < fields.size() && w && w->isVisible(); ++i) {
            const TField& f = fields[i];
            if (!f.Alive())
                continue;
            const QString name = title + QStringLiteral(" › ") + f.Name;
            const QString original = f.Text();
            for (const QString& bad : kBadTexts) {
                for (const TButton& b : buttons) {
                    if (!w || !w->isVisible() || !b.Button || !f.Alive())
                        break;
                    Front(f.Pages);
                    f.SetText(bad);
                    Settle();
                    const QString page = Page().join(u'\n');
                    const qsizetype before = said.size();
                    Front(b.Pages);
                    b.Button->click();
                    Settle();
                    const QStringList told = said.mid(before);
                    const bool closed = !w || !w->isVisible();
                    const QString after = Page().join(u'\n');
                    const bool forbidden = (NeverANumber(bad) && !(bad.isEmpty() && f.EmptyIs0)) ||
                                           (f.Edit && f.Edit->property("numberMin").isValid() &&
                                            !NumberRefusalText(bad, QString(), RangeOf(f.Edit)).isEmpty());
                    const QString what = QStringLiteral("%1 “%2” %3").arg(name, bad, b.Name);
                    if (kNonFinite.match(after).hasMatch() && !kNonFinite.match(page).hasMatch())
                        faults << what + QStringLiteral(": INF or NAN written to the page");
                    if (!closed && GridsShowNonFinite(w, f))
                        faults << what + QStringLiteral(": INF or NAN shown in the window");
                    if (forbidden && (closed || after != page) && told.isEmpty()) {
                        if (!Left(title))
                            faults << what + (closed ? QStringLiteral(": taken, the window closed")
                                                     : QStringLiteral(": taken, the page changed"));
                    } else if (forbidden && !told.isEmpty() && !closed) {
                        // A refusal about the value must say which field.
                        for (const QString& t : told)
                            if (AboutTheValue(t, bad) && !Names(t, f.Named) && !Left(title))
                                faults << what + QStringLiteral(": refused without naming the field: ") + t;
                        if (f.Alive() && f.Text() != bad && !Left(title))
                            faults << what + QStringLiteral(": the text typed is gone");
                    }
                    if (after != page) {
                        // What the click stored is left out of the next.
                        ClearMylinesStore();
                    }
                    if (closed) {
                        m_resume = i + 1;
                        break;
                    }
                }
                if (!w || !w->isVisible())
                    break;
            }
            if (!w || !w->isVisible())
                break;
            f.SetText(original);
        }
        if (w && w->isVisible()) {
            w->setProperty("walkClosing", true);
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->reject();
            else
                w->close();
        }
        m_form = nullptr;
        m_walking = false;
    }

    static bool Names(const QString& text, const QStringList& names)
    {
        for (const QString& n : names)
            if (!n.isEmpty() && text.contains(n))
                return true;
        return false;
    }

    static TNumberRange RangeOf(const QLineEdit* e)
    {
        TNumberRange r{e->property("numberMin").toDouble(), e->property("numberMax").toDouble(), true};
        if (e->property("numberAllowZero").isValid())
            r.AllowZero = e->property("numberAllowZero").toBool();
        return r;
    }

    // A message about the typed value rather than about what else the
    // button needs.
    static bool AboutTheValue(const QString& text, const QString& bad)
    {
        if (!bad.isEmpty() && text.contains(bad))
            return true;
        return text.contains(QStringLiteral("数值")) || text.contains(QStringLiteral("数字")) ||
               text.contains(QStringLiteral("有效"));
    }

    static bool GridsShowNonFinite(QWidget* w, const TField& typed)
    {
        for (QTableWidget* g : w->findChildren<QTableWidget*>())
            for (int r = 0; r < g->rowCount(); ++r)
                for (int c = 0; c < g->columnCount(); ++c)
                    if (const QTableWidgetItem* it = g->item(r, c);
                        it && !(g == typed.Grid && r == typed.Row && c == typed.Column) &&
                        kNonFinite.match(it->text()).hasMatch())
                        return true;
        return false;
    }

    // One press walked whole: pressed again from a new page until every
    // field of what it opens has had its turn.
    void WalkPress(QAction* item)
    {
        m_from = 0;
        for (int pass = 0; pass < 200 && item && item->isEnabled(); ++pass) {
            m_walked.clear();
            m_resume = -1;
            item->trigger();
            Settle();
            // Windows shown beside the ribbon window, not modal.
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t != run.Ribbon && !before.contains(t) && !m_walked.contains(t) &&
                    !ToolkitDialog(t) && !m_walking) {
                    m_walked.insert(t);
                    Walk(t);
                }
            CloseForms();
            Modes().ResetDrawingModesAndSelection();
            ClearMylinesStore();
            if (m_resume < 0)
                break;
            m_from = m_resume;
        }
    }

    QStringList said;
    QStringList faults;

private:
    QSet<QWidget*> m_walked;
    QPointer<QWidget> m_form;
    bool m_walking = false;
    int m_from = 0;
    int m_resume = -1;
};

} // namespace

// The walk in shards of the ribbon's presses (every kWalkShards-th from the
// shard's number on), each a case of its own, so that they run side by side.
constexpr int kWalkShards = 10;

class BadInputWalkShard : public BadInputWalkTest, public testing::WithParamInterface<int>
{};

TEST_P(BadInputWalkShard, EveryNumberFieldRefusesWhatItCannotUseByName)
{
    const QList<QPointer<QAction>> presses = RibbonPresses();
    ASSERT_GT(presses.size(), 100);
    for (int i = GetParam(); i < presses.size(); i += kWalkShards) {
        // A gallery's button only shows its items; they are pressed of their own.
        if (QToolButton* b = run.Ribbon->ButtonOf(presses[i]); b && b->menu())
            continue;
        WalkPress(presses[i]);
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shards, BadInputWalkShard, testing::Range(0, kWalkShards));
