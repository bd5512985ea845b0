#pragma once
// What the annotation editors share: the dialog base (moving the mouse over
// it stops wheel zoom of the drawing behind it; help says there is no help
// file), the modal run that tests replace so nothing blocks, and the
// conversions of their numeric fields.
#include "kinds/ObjectDispatcher.h"
#include "records/NumberGuard.h"
#include "records/PubTypes.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

class TEditorDialog : public QDialog
{
public:
    explicit TEditorDialog(QWidget* parent = nullptr);
    // "帮助(&H)": no help file is named, so the warning shows.
    void ShowHelp();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Shows the form modally (exec) unless a test installed another runner.
using TEditorFormRunner = std::function<int(QDialog& form)>;
int RunEditorForm(QDialog& form);
TEditorFormRunner SetEditorFormRunner(TEditorFormRunner runner);

// The number in the field, of its guarded range (forms/DialogSupport); throws
// EConvertError naming the field and the text (nothing changed yet) when it
// is not one.
double FieldValue(const QLineEdit* edit);
// The number in the field of the range of what it holds (a length above 0, a
// size 0 or above, a count, ...), named as above when it is not one.
double FieldValue(const QLineEdit* edit, TFieldKind kind);
// Runs a button's work; a TarvolaError is shown and the dialog stays open.
void RunGuarded(const std::function<void()>& work);
// The parent the dispatcher's forms take: the active window.
QWidget* EditorParentWindow();

// Moves every object of the shown page by the vector from -> to, then fits
// the view to the page and repaints.
void MovePageObjects(const TUserDefPoint& from, const TUserDefPoint& to);

// Named controls of the editors.
QPushButton* NewButton(QWidget* parent, const char* name, const QString& caption);
QLineEdit* NewEdit(QWidget* parent, const char* name, const QString& text = QString());

// The dispatcher's way of opening an editor: the form over the active
// window, prepared (its object and initialisation), run, and freed.
template <typename Form, typename Prepare>
TObjectEditorResult RunObjectEditorForm(Prepare prepare)
{
    Form fm(EditorParentWindow());
    prepare(fm);
    TObjectEditorResult r;
    r.ModalResult = RunEditorForm(fm) == QDialog::Accepted ? mrOk : mrCancel;
    return r;
}
