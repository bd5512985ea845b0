#pragma once
// What the editor dialogs share beside their base (forms/EditorDialog): the
// help button, the number edits that keep their last valid text, colour
// lists and button rows.
#include "forms/EditorDialog.h"
#include "records/NumberGuard.h"

#include <QList>
#include <QPair>

class QComboBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QTableWidget;

// A dialog placed as a page of another window (a tab, a panel): Escape no
// longer rejects and hides it, which would leave the page blank; the key goes
// on to the window that holds the page, as it does from any other page.
void KeepEmbeddedDialogOnEscape(QDialog* dialog);

// Opens the help file with the desktop's program, at `section` when one is
// given; "无帮助文件!" when there is none (an empty name or a missing file).
// When no program opens it, its path is shown and its folder offered.
void ShowDialogHelp(const QString& fileName, const QString& section = {});

// A section of the program's help page: the key it is registered under, its
// anchor in the page and its heading. Each part with forms defines its own
// and registers it when it is installed.
struct THelpSection
{
    const char* Id = "";
    const char* Anchor = "";
    const char16_t* Title = u"";
};
// The section of drawing and editing objects, tables and snaps.
inline constexpr THelpSection kDrawingHelp{"drawing", "drawing", u"绘图与对象编辑"};
// Registering a section again under its key replaces it.
void RegisterHelpSection(const THelpSection& section);
void UnregisterHelpSection(const THelpSection& section);
// The registered sections, in the order they were registered.
QList<THelpSection> HelpSections();
// The anchor of the section in the help page.
QString HelpAnchor(const THelpSection& section);
// The help of a form (the program's help page at the form's section) as above.
void ShowFormHelp(const THelpSection& section);

// A number edit of the range [min, max]: what is typed stays as typed; a
// text that is no number of the range (other than one still being typed,
// as "1e" or "-") says why in the edit's tip, and NumberEditValue and
// CheckNumberEdits refuse it.
void GuardNumberEdit(QLineEdit* edit, double min, double max);
// The same with the field's caption as its refusals name it, and whether 0
// is taken.
void GuardNumberEdit(QLineEdit* edit, const QString& caption, const TNumberRange& range = kAnyNumber);
// The same with the range of what the field holds.
void GuardNumberEdit(QLineEdit* edit, const QString& caption, TFieldKind kind);
// The caption a refusal names the edit by: the guard's, else the label that
// is the edit's buddy or stands before it in its layout, else its tip.
QString NumberEditCaption(const QLineEdit* edit);
// The edit's number of its guarded range (the default range when it is not
// guarded); throws EConvertError naming the edit's caption and the text.
double EditNumber(const QLineEdit* edit);
double EditNumber(const QLineEdit* edit, const TNumberRange& range);
// The edit's number of the range of what it holds.
double EditNumber(const QLineEdit* edit, TFieldKind kind);
// The edit's angle in radians, typed as degrees or degrees, minutes and
// seconds; throws EConvertError naming the edit's caption and the text when
// it is empty or no finite angle.
double EditAngle(const QLineEdit* edit);
// The edit's number; false for a text that is not a complete number, or not
// one of a guarded edit's range.
bool NumberEditValue(const QLineEdit* edit, double& value);

// A cell of a grid as the user names it: its row as the row headings show
// it (or counted from 1 among the shown rows), its column by its heading
// (the header's or the shown heading row's), "第3行“X”列".
QString TableCellCaption(const QTableWidget* grid, int row, int column);
// The cell's number of the range; throws EConvertError naming the cell and
// the text.
double TableCellNumber(const QTableWidget* grid, int row, int column, const TNumberRange& range = kAnyNumber);
double TableCellNumber(const QTableWidget* grid, int row, int column, TFieldKind kind);

// Fills a colour list with the named colours and their swatches; each item's
// data is its colour value.
void FillColorBox(QComboBox* box);

// A row of buttons aligned to the right.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);
// The same row with `left` (other buttons, check boxes, lists) at its left end.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> buttons);

// True when every edit holds a number (of a guarded edit's range);
// otherwise says which label's edit does not, with the value typed, focuses
// it and answers false (the dialog stays open).
bool CheckNumberEdits(const QList<QPair<QLineEdit*, QString>>& edits);
// True when every edit holds a number above 0; otherwise says which label's
// value is not ("“宽度:”的值“-10”必须大于0，请重新输入！"), focuses its edit
// and answers false. Run after CheckNumberEdits.
bool CheckPositiveEdits(const QList<QPair<QLineEdit*, QString>>& edits);
