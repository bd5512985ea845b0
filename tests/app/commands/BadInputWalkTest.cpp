// Every number field and number cell of every window a ribbon press opens on
// a new project, of every window a button of those opens, and of every
// editor a double click opens on an object those make, given each text a
// user mistypes (nothing, letters, NAN, -5, 0, 1e308), then 确定 and each
// of the window's calculation buttons pressed: a
// value the field cannot use must be refused with a message that names the
// field (or the cell), the window must stay with the text as typed, nothing
// may be stored or drawn, and no INF or NAN may reach the page or the
// window's grids.
#include "../WindowWalkTest.h"
#include "WalkDataFile.h"

#include "desktop/DefaultProgram.h"
#include "forms/DialogSupport.h"
#include "kernel/AngleText.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "NumberFieldKinds.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <limits>

namespace {

// What a user mistypes: nothing, letters, a full-width number, a decimal
// comma, what no project's number reaches; and what the field's range may
// not hold: a negative, a zero, a fraction (typed only into a count or an
// ordinal), a chainage in the K form (typed only into a chainage field).
const QStringList kBadTexts{QString(),
                            QStringLiteral("abc"),
                            QStringLiteral("NAN"),
                            QStringLiteral("-5"),
                            QStringLiteral("0"),
                            QStringLiteral("1e308"),
                            QString::fromUtf8("\uFF11\uFF12\uFF13"),
                            QStringLiteral("1,5"),
                            QStringLiteral("1.5"),
                            QStringLiteral("K10+650"),
                            QStringLiteral("K0+000"),
                            QStringLiteral("K9999+000")};

// A chainage in the K form the program writes its chainages in: typed only
// into a chainage field, which reads it through the one reader.
bool KForm(const QString& text)
{
    double chainage = 0;
    return text.startsWith(u'K') && ReadKForm(text, chainage);
}

// Whether the text is typed into a field holding what `holds` says.
bool TypedInto(const QString& text, const TFieldHolds& holds)
{
    if (text == QStringLiteral("1.5"))
        return holds.Range.Whole;
    // An angle may be typed as degrees, minutes and seconds apart by commas.
    if (text == QStringLiteral("1,5"))
        return holds.Kind != TFieldKind::Angle;
    if (KForm(text))
        return holds.Kind == TFieldKind::Chainage;
    return true;
}

// Whether the field's form must refuse the text: it is no number of what
// the field holds (an empty cell of a grid reads as 0).
bool Forbidden(const QString& text, const TFieldHolds& holds, bool emptyIs0)
{
    if (holds.Kind == TFieldKind::Chainage && KForm(text))
        return false;
    if (text.isEmpty() && emptyIs0)
        return !NumberRefusalText(QStringLiteral("0"), QString(), holds.Range).isEmpty();
    return !NumberRefusalText(text, QString(), holds.Range).isEmpty();
}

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
const QList<TLeft> kNotYetGuarded{};
// A table's window is named after its page.
QString WindowKey(QString window)
{
    return window.replace(QRegularExpression(QStringLiteral("^页面\\d+$")), QStringLiteral("页面N"));
}
bool Left(QString window)
{
    window = WindowKey(window);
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
    QString Key;           // by which the table of fields names it (NumberFieldKinds.h)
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
    QPointer<QAbstractButton> Button;
    QList<QPointer<QWidget>> Pages;
    QString Name;
};

// Adds a button as the walk presses it, through the tab pages before it;
// one hidden on its page or on a disabled tab is left out.
void AddPressable(QAbstractButton* b, QWidget* w, QList<TButton>& buttons)
{
    TButton t;
    if (!Reachable(b, w, t.Pages))
        return;
    t.Button = b;
    t.Name = Plain(b->text());
    buttons << t;
}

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
        f.Key = e->objectName();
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
                f.Key = QString(caption).remove(QRegularExpression(QStringLiteral("^第\\d+行")));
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

// 确定 and every button that calculates.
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
    return buttons;
}

const QRegularExpression kClosing(QStringLiteral("^(取消|关闭|退出|返回|放弃|Cancel|Close)|帮助"));

// The buttons that read a field framed with them: a field in a group box
// (or a form docked into the window) that holds push buttons is read by the buttons of its own row, else by
// the row of buttons next below it, not by the buttons of the window's
// other groups; a row of buttons beside another field reads that field's
// row only. Empty for a field no group's button reads. The field's page is
// to be in front, so that the group is laid out.
QList<TButton> GroupButtonsOf(const TField& f, QWidget* w)
{
    QWidget* field = f.Edit ? static_cast<QWidget*>(f.Edit.data()) : static_cast<QWidget*>(f.Grid.data());
    // A group box, or a form docked into the window (a page of its own).
    QWidget* group = nullptr;
    for (QWidget* x = field ? field->parentWidget() : nullptr; x && x != w && !group; x = x->parentWidget())
        if (qobject_cast<QGroupBox*>(x) || qobject_cast<QDialog*>(x))
            group = x;
    QList<TButton> buttons;
    if (!group)
        return buttons;
    for (QPushButton* b : group->findChildren<QPushButton*>()) {
        if (b->isEnabled() && !kClosing.match(Plain(b->text())).hasMatch())
            AddPressable(b, w, buttons);
    }
    const auto rowOf = [group](const QWidget* x) {
        const QPoint top = x->mapTo(group, QPoint(0, 0));
        return std::pair{top.y(), top.y() + x->height()};
    };
    const auto besides = [&](const QWidget* a, const QWidget* b) {
        const auto [a0, a1] = rowOf(a);
        const auto [b0, b1] = rowOf(b);
        return a0 < b1 && b0 < a1;
    };
    QList<TButton> own;
    for (const TButton& b : buttons)
        if (besides(b.Button, field))
            own << b;
    if (!own.isEmpty())
        return own;
    const int fieldTop = rowOf(field).first;
    int nextRow = std::numeric_limits<int>::max();
    for (const TButton& b : buttons)
        if (const int y = rowOf(b.Button).first; y > fieldTop)
            nextRow = std::min(nextRow, y);
    QList<TButton> below;
    for (const TButton& b : buttons)
        if (rowOf(b.Button).first == nextRow)
            below << b;
    for (const QLineEdit* e : group->findChildren<QLineEdit*>())
        if (e != field && e->isVisible() && !below.isEmpty() && besides(e, below.first().Button))
            return {};
    return below;
}

// The buttons of a window that may open another: every enabled push or
// tool button on its tabs, but those that close it or show help.
QList<TButton> OpenersOf(QWidget* w)
{
    const QRegularExpression& closing = kClosing;
    QList<TButton> buttons;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) ||
            qobject_cast<QTabBar*>(b->parentWidget()) || qobject_cast<QToolBar*>(b->parentWidget()) ||
            !b->isEnabled() || closing.match(Plain(b->text())).hasMatch())
            continue;
        AddPressable(b, w, buttons);
    }
    return buttons;
}

// What a run of the walk does from a new page: the press, then one button
// clicked on the first window each level of the path meets, then either
// the window the path leads to walked, or (with a kind) the double click on
// the last object of that kind and the editor it opens walked; or (Make)
// only the press and its path, to see what objects they make.
struct TStep
{
    int Press = -1;
    QList<int> Path;
    QString Kind;
    bool Make = false;
};

constexpr qsizetype kAnyPageButtons = 4;

class BadInputWalkTest : public WindowWalkTest
{
protected:
    // Every message is kept, and answered so that things stay as they are.
    int Answer(const QString& text, unsigned short flags) override
    {
        said << text;
        return AnswerKeepingThings(flags);
    }

    // A modal window: the window the step leads to is walked where it
    // stands (its run waits meanwhile), one on the step's path has its
    // button clicked; any other is closed.
    void VisitModal(QWidget* w) override
    {
        if (Closing(w))
            return;
        if (auto* box = qobject_cast<QMessageBox*>(w))
            said << box->text();
        // An open dialog gets a file of its kind, as a user picks one, so
        // that what the file fills in is walked as well.
        if (auto* d = qobject_cast<QFileDialog*>(w); d && !AnswerWithDataFile(d, QDir(m_files.path())).isEmpty())
            return;
        if (m_handled.contains(w))
            return;
        // Walked or clicked through, and still up: closed as any window, a
        // failure when it keeps refusing.
        if (m_finished.contains(w)) {
            CloseModal(w, m_where.join(QStringLiteral(" › ")));
            return;
        }
        if (!m_walking && !ToolkitDialog(w) && Meet(w, true))
            return;
        CloseNow(w);
    }

    // Closed without counting the tries: a report window waits for the
    // form under it, which the walk finishes first.
    static void CloseNow(QWidget* w)
    {
        w->setProperty("walkClosing", true);
        QTimer::singleShot(0, w, [w = QPointer<QWidget>(w)] {
            if (!w)
                return;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            if (w)
                w->setProperty("walkClosing", false);
        });
    }

    // A window met at the path's level: walked when the step leads to it,
    // its button clicked when the path goes on through it (the first one
    // the level meets); false when it is none of these. A modal window is
    // walked from the event loop, so that the timer closes what the walk's
    // clicks open meanwhile.
    bool Meet(QWidget* w, bool modal)
    {
        std::function<void()> act;
        if (m_level == m_target) {
            act = [this, w = QPointer<QWidget>(w)] {
                if (w)
                    Walk(w);
                m_walking = false;
            };
            m_walking = true;
        } else if (m_level < m_path.size() && !m_clicked.contains(m_level)) {
            m_clicked.insert(m_level);
            act = [this, w = QPointer<QWidget>(w)] { ClickThrough(w); };
        } else {
            return false;
        }
        m_handled.insert(w);
        if (modal)
            QTimer::singleShot(0, w, act);
        else
            act();
        return true;
    }

    // The path's button clicked on a window, the windows it opens met a
    // level deeper, then the window closed.
    void ClickThrough(const QPointer<QWidget>& w)
    {
        if (!w)
            return;
        Settle();
        const QList<TButton> buttons = OpenersOf(w);
        const int level = m_level;
        if (const int b = m_path[level]; b < buttons.size() && buttons[b].Button) {
            m_where << buttons[b].Name;
            Front(buttons[b].Pages);
            m_level = level + 1;
            buttons[b].Button->click();
            Settle();
            MeetLeftOpen();
            m_level = level;
        }
        Finished(w);
    }

    // The windows shown beside the ribbon window, not modal, met at the
    // path's level; others closed.
    void MeetLeftOpen()
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t != run.Ribbon && !before.contains(t) && !m_handled.contains(t) &&
                !ToolkitDialog(t) && !t->isModal() && !m_walking && !Closing(t) && !Meet(t, false))
                t->close();
    }

    // The fields of the window from the typed text the previous run of the
    // step stopped at; a window that took a value and closed (or, for an
    // editor, stored one) is reached again by the next run (m_resume).
    void Walk(QWidget* window)
    {
        m_walking = true;
        const QPointer<QWidget> w(window);
        Settle();
        const QString title = w->windowTitle().trimmed();
        const QString where = (m_where + QStringList{title}).join(QStringLiteral(" › "));
        const QList<TField> fields = FieldsOf(w);
        const QList<TButton> buttons = ButtonsOf(w);
        if (m_openers < 0)
            m_openers = int(OpenersOf(w).size());
        m_resume = -1;
        const int texts = int(kBadTexts.size());
        QString original;
        for (int at = m_from; at < fields.size() * texts && w && w->isVisible(); ++at) {
            const TField& f = fields[at / texts];
            const QString& bad = kBadTexts[at % texts];
            if (!f.Alive())
                continue;
            const QString name = where + QStringLiteral(" › ") + f.Name;
            // What the field showed before the walk typed into it: a
            // window opened again shows it as well.
            if (at % texts == 0 || at == m_from)
                original = f.Text();
            const std::optional<TFieldHolds> table = FieldHolds(WindowKey(title), f.Name, f.Key);
            if (!table)
                faults << name + QStringLiteral(": not in the table of number fields (NumberFieldKinds.cpp)");
            const TFieldHolds holds = table.value_or(TFieldHolds{});
            const bool open = Left(title) || !holds.Open.isEmpty();
            if (!TypedInto(bad, holds)) {
                if (at % texts == texts - 1)
                    f.SetText(original);
                continue;
            }
            bool stop = false;
            // A field framed with buttons is tried with those; any other
            // with 确定 and the calculation buttons.
            Front(f.Pages);
            Settle();
            const QList<TButton> own = GroupButtonsOf(f, w);
            const QList<TButton>& pressed = own.isEmpty() ? buttons : own;
            // Which of a group's buttons reads the field is not known: one
            // of them must refuse what it cannot use.
            const QString key = QStringLiteral("%1 “%2”").arg(name, bad);
            for (int bi = 0; bi < pressed.size(); ++bi) {
                const TButton& b = pressed[bi];
                if (at == m_from && bi < m_fromButton)
                    continue;
                if (!w || !w->isVisible() || !b.Button || !f.Alive())
                    break;
                if (own.isEmpty() && buttons.size() > kAnyPageButtons && !OnPageOf(b, f))
                    continue;
                Front(f.Pages);
                // What typing itself draws counts as much as what the click does.
                const QString untyped = Page().join(u'\n');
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
                const bool forbidden = Forbidden(bad, holds, f.EmptyIs0);
                const QString what = QStringLiteral("%1 “%2” %3").arg(name, bad, b.Name);
                if (kNonFinite.match(after).hasMatch() && !kNonFinite.match(untyped).hasMatch())
                    faults << what + QStringLiteral(": INF or NAN written to the page");
                if (!closed && GridsShowNonFinite(w, f))
                    faults << what + QStringLiteral(": INF or NAN shown in the window");
                if (forbidden && (closed || after != page) && told.isEmpty()) {
                    const QString taken = what + (closed ? QStringLiteral(": taken, the window closed")
                                                         : QStringLiteral(": taken, the page changed"));
                    if (!open && own.isEmpty())
                        faults << taken;
                    else if (!open)
                        groupTaken.insert(key, taken);
                } else if (KForm(bad) && !open) {
                    // Read, or (a far one) refused by name for what it gives,
                    // never called no number or no chainage.
                    static const QRegularExpression notRead(QStringLiteral("不是|无效|有效"));
                    for (const QString& t : told)
                        if (t.contains(bad) && notRead.match(t).hasMatch())
                            faults << what + QStringLiteral(": the K form refused: ") + t;
                } else if (forbidden && !told.isEmpty() && !closed) {
                    if (!own.isEmpty())
                        groupRefused.insert(key);
                    // A refusal about the value must say which field.
                    for (const QString& t : told)
                        if (AboutTheValue(t, bad) && !Names(t, f.Named) && !open)
                            faults << what + QStringLiteral(": refused without naming the field: ") + t;
                    if (f.Alive() && f.Text() != bad && !open)
                        faults << what + QStringLiteral(": the text typed is gone");
                }
                if (closed) {
                    // The rest of a group's buttons get the same text in
                    // the window opened again.
                    const bool more = !own.isEmpty() && bi + 1 < pressed.size();
                    m_resume = more ? at : at + 1;
                    m_resumeButton = more ? bi + 1 : 0;
                    stop = true;
                    break;
                }
                // What the click stored is left out of the next; an
                // editor's object stays, as the editor holds it.
                if (after != page && !m_editor) {
                    ClearMylinesStore();
                }
            }
            if (stop || !w || !w->isVisible())
                break;
            if (at % texts == texts - 1)
                f.SetText(original);
        }
        Finished(w);
        m_walking = false;
    }

    // A window walked or clicked through, closed.
    void Finished(const QPointer<QWidget>& w)
    {
        if (!w)
            return;
        m_handled.remove(w.data());
        m_finished.insert(w.data());
        if (w->isVisible())
            CloseNow(w);
    }

    // Whether the button is pressed with the field: on the window, or on a
    // tab page the field stands on (a page's calculation reads its own). A
    // window with few buttons has each pressed with every field, as a user
    // types on one tab and calculates on another; one with many (a page of
    // calculations on each tab) only those of the field's page, which keeps
    // the walk to a sane time.
    static bool OnPageOf(const TButton& b, const TField& f)
    {
        for (const QPointer<QWidget>& p : b.Pages)
            if (!f.Pages.contains(p))
                return false;
        return true;
    }

    static bool Names(const QString& text, const QStringList& names)
    {
        for (const QString& n : names)
            if (!n.isEmpty() && text.contains(n))
                return true;
        return false;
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

    // One run of a step from a new page, its walk from the typed text
    // `from` on; what a Make step leaves on the page is left there.
    void Run(const TStep& step, int from, int fromButton = 0)
    {
        QAction* item = presses[step.Press];
        m_path = step.Path;
        m_level = 0;
        m_clicked.clear();
        m_handled.clear();
        m_finished.clear();
        m_editor = false;
        m_target = step.Make || !step.Kind.isEmpty() ? -1 : int(step.Path.size());
        m_from = from;
        m_fromButton = fromButton;
        m_resume = -1;
        m_resumeButton = 0;
        m_where = QStringList{item->text().trimmed()};
        ClearMylinesStore();
        item->trigger();
        Settle();
        // A mode the press started gets the clicks that finish it; the
        // windows those open are met as the press's.
        FinishMode();
        MeetLeftOpen();
        if (step.Make)
            return;
        CloseForms();
        if (!step.Kind.isEmpty()) {
            m_path.clear();
            m_level = 0;
            m_target = 0;
            m_editor = true;
            m_where << QStringLiteral("双击") + step.Kind;
            Modes().ResetDrawingModesAndSelection();
            if (DoubleClickLastOf(step.Kind)) {
                FinishMode();
                MeetLeftOpen();
            }
        }
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
    }

    // A step walked whole: run again from a new page until every typed
    // text of what it reaches has had its turn.
    void WalkStep(const TStep& step)
    {
        int from = 0;
        int fromButton = 0;
        for (int pass = 0; pass < 400 && presses[step.Press] && presses[step.Press]->isEnabled(); ++pass) {
            Run(step, from, fromButton);
            if (m_resume < 0)
                break;
            from = m_resume;
            fromButton = m_resumeButton;
        }
    }

    // The kinds of object with an editor that the press and its path make.
    QStringList Make(const TStep& step)
    {
        TStep make = step;
        make.Make = true;
        Run(make, 0);
        const QStringList kinds = EditorKindsOnPage();
        CloseForms();
        Modes().ResetDrawingModesAndSelection();
        ClearMylinesStore();
        return kinds;
    }

    // The press walked, then each button of the window it opens clicked
    // and what that opens walked, then the editor of each kind of object
    // those make (not yet walked) opened and walked.
    void WalkPress(int press)
    {
        m_openers = -1;
        TStep first;
        first.Press = press;
        WalkStep(first);
        const int openers = std::max(m_openers, 0);
        QList<TStep> steps{first};
        for (int b = 0; b < openers; ++b) {
            steps << first;
            steps.last().Path = {b};
            WalkStep(steps.last());
        }
        for (const TStep& s : steps)
            for (const QString& kind : Make(s))
                if (!m_kinds.contains(kind)) {
                    m_kinds.insert(kind);
                    TStep open = s;
                    open.Kind = kind;
                    WalkStep(open);
                }
    }

    QList<QPointer<QAction>> presses;
    QStringList said;
    QStringList faults;
    // A group's buttons that took a text, by field and text, and the
    // fields and texts one of their group's buttons refused.
    QMap<QString, QString> groupTaken;
    QSet<QString> groupRefused;

private:
    QTemporaryDir m_files;     // the copies of the tests' data given to open dialogs
    QSet<QWidget*> m_handled;  // windows being walked or clicked through by this run
    QSet<QWidget*> m_finished; // windows walked or clicked through by this run
    QSet<int> m_clicked;       // levels whose window had the path's button clicked
    QList<int> m_path;
    QStringList m_where; // the press, the buttons and the double click that led to the window
    QSet<QString> m_kinds;
    bool m_walking = false;
    bool m_editor = false;
    int m_level = 0;
    int m_target = 0;
    int m_openers = -1; // the buttons of the first window the press opens
    int m_from = 0;
    int m_fromButton = 0; // of the group's buttons, the first the text at m_from is tried with
    int m_resume = -1;
    int m_resumeButton = 0;
};

} // namespace

// The walk in shards of the ribbon's presses (every kWalkShards-th from the
// shard's number on), each a case of its own, so that they run side by side.
constexpr int kWalkShards = 10;

class BadInputWalkShard : public BadInputWalkTest, public testing::WithParamInterface<int>
{};

TEST_P(BadInputWalkShard, EveryNumberFieldRefusesWhatItCannotUseByName)
{
    presses = RibbonPresses();
    ASSERT_GT(presses.size(), 100);
    for (int i = GetParam(); i < presses.size(); i += kWalkShards) {
        // A gallery's button only shows its items; they are pressed of their own.
        if (QToolButton* b = run.Ribbon->ButtonOf(presses[i]); b && b->menu())
            continue;
        WalkPress(i);
    }
    for (auto t = groupTaken.cbegin(); t != groupTaken.cend(); ++t)
        if (!groupRefused.contains(t.key()))
            faults << t.value();
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shards, BadInputWalkShard, testing::Range(0, kWalkShards));
