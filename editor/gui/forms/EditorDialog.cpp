#include "EditorDialog.h"

#include "forms/DialogSupport.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "session/Session.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
struct TEditorFormRunnerSlot
{
    TEditorFormRunner Value;
};

TEditorFormRunner& Runner() { return SessionSlot<TEditorFormRunnerSlot>().Value; }
} // namespace

TEditorDialog::TEditorDialog(QWidget* parent) : QDialog(parent) { setMouseTracking(true); }

void TEditorDialog::ShowHelp() { ShowFormHelp(kDrawingHelp); }

void TEditorDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (const auto& clear = ObjectDispatchHost().ClearMouseOnPaintBox)
        clear();
    QDialog::mouseMoveEvent(event);
}

int RunEditorForm(QDialog& form) { return Runner() ? Runner()(form) : form.exec(); }

TEditorFormRunner SetEditorFormRunner(TEditorFormRunner runner)
{
    TEditorFormRunner previous = Runner();
    Runner() = std::move(runner);
    return previous;
}

double FieldValue(const QLineEdit* edit) { return EditNumber(edit); }

double FieldValue(const QLineEdit* edit, TFieldKind kind) { return EditNumber(edit, kind); }

void RunGuarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING);
    }
}

QWidget* EditorParentWindow() { return QApplication::activeWindow(); }

void MovePageObjects(const TUserDefPoint& from, const TUserDefPoint& to)
{
    TOLinesSet all = GetOlinesSetFromMylines();
    ClearMylinesStore();
    MoveOlinesSet(all, from, to);
    AddOlinesSetToMylines(all);
    ResetDrawingModes();
    ProjectManager().ZoomAllActiveWindowData();
    RedrawMainWindow();
}

QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}
