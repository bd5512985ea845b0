#pragma once
// Opening the editor form of an object on a double click. The editor forms
// belong to the subsystems that own the kinds; each registers its form under
// the form's class name when its library starts. The dispatcher hands a form
// a copy of the object's lines and stores the lines the form hands back.
#include "records/PubTypes.h"

#include <QString>
#include <QStringList>
#include <functional>

inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// What the dispatcher sets on a form before it is shown.
struct TObjectEditorRequest
{
    QString KindName;
    QString FormClass;
    // Field of the form that receives the object's lines, as the form names it.
    QString LinesField = QStringLiteral("Olines");
    // A second field that receives the same lines (empty: none).
    QString BackupLinesField;
    // The form's initialiser; empty when the form has none.
    QString Initializer = QStringLiteral("FormInitialize");
    // The initialiser returns whether the form is to be shown.
    bool ShownWhenTrue = false;
    int Tag = 0;
    int TypeIndex = 0;
    int graphicType = 0;
    double sectionType = 0;
    // Page of the form's page control to show alone; -1 shows none, -2 leaves
    // the pages as they are.
    int PageIndex = -2;
    // Tab sheets hidden before the initialiser, and after it.
    QStringList HiddenTabsBefore;
    QStringList HiddenTabsAfter;
    // Caption set after the initialiser (empty: the form's own).
    QString Caption;
    // Index of the menu item handed to the initialiser (-1: none).
    int MenuIndex = -1;
    // The form extracts its stage results after the initialiser.
    bool ExtractResults = false;
};

// What a form hands back when it has closed.
struct TObjectEditorResult
{
    int ModalResult = mrCancel;
    // False when the initialiser said the form is not to be shown.
    bool Shown = true;
    // The form's lines field after closing.
    TOLines Olines;
    bool IsAddGrid = false;
    bool isNeedClearAllStateToFalse = false;
    // Objects waiting to be placed with the mouse, and their base point.
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;
    // A stake object whose pile coordinate table is placed by the next click
    // (empty: none).
    TOLines PileTableObject;
};

// An editor form: creates the form, does what the request lists, shows it
// modally and frees it. It works on its own copy of the lines.
using TObjectEditor = std::function<TObjectEditorResult(const TObjectEditorRequest& request, const TOLines& olines)>;

void RegisterObjectEditor(const QString& formClass, TObjectEditor editor);
void UnregisterObjectEditor(const QString& formClass);
bool HasObjectEditor(const QString& formClass);

// What the dispatcher asks of the drawing window; the main window installs it.
struct TObjectDispatchHost
{
    std::function<int()> ActivePageIndex;
    // Turns wheel zoom off until the mouse enters the drawing area again.
    std::function<void()> ClearMouseOnPaintBox;
    // Removes the page object whose first line equals firstLine and appends
    // edited at the end of the page store (unset: the page line store does).
    std::function<void(const TLine& firstLine, const TOLines& edited)> ReplaceObject;
    std::function<void()> RedrawMainWindow;
    std::function<void()> ResetDrawingModes;
    // Place mode: the objects follow the mouse from their base point; the
    // next click is skipped and the one after places them.
    std::function<void(const TOLines& olines, const TUserDefPoint& orgPt)> BeginPlacement;
    // Table-placement mode: the next click places the pile coordinate table
    // of the stake object there.
    std::function<void(const TOLines& stakeObject)> BeginPileTablePlacement;
};
void SetObjectDispatchHost(TObjectDispatchHost host);
const TObjectDispatchHost& ObjectDispatchHost();

// Form class of the editor the table names for a kind name (empty: none).
QString EditorFormOfKindName(const QString& name);
// Whether ActiveOlinesForm has an editor for the object: a row of the table
// or a plug-in kind. A plain line or polyline has none.
bool HasEditorForOlines(const TOLines& olines);
// Every kind name the table opens an editor for, in table order.
QStringList EditorKindNames();

// Opens the editor of the object. Writes the active page index into the
// header's ControlValue. Exceptions of a form pass to the caller; a kind
// whose editor is not installed gives a warning (CalcWarning) and goes on.
void ActiveOlinesForm(TOLines& olines);
