#pragma once
// The small base dialog of the girder template editors: it holds the edited
// object and offers OK, Help and Close around two hooks that the editors
// override (FormInitialize fills the form from Olines, FormSave writes it
// back). OK closes the dialog only when FormSave has saved, so a refused
// name or a value that does not read keeps the dialog open with its edits.
#include "records/PubTypes.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QBoxLayout;
class QPushButton;
class QTabWidget;
class QWidget;

class TBaseForm : public QDialog
{
public:
    explicit TBaseForm(QWidget* parent = nullptr);

    // The edited object: set before FormInitialize, read back after OK.
    TOLines Olines;
    // False when FormInitialize gave up opening (the object stays as it was).
    bool Opened = true;
    // Help file of the form beside the program (none when empty).
    QString HelpFile;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QPushButton* Button1 = nullptr; // " 确定(&O)"
    QPushButton* Button2 = nullptr; // " 帮助(&H)"
    QPushButton* Button3 = nullptr; // "关闭(&C)"

    // FormSave, then OK when it saved; a message raised by FormSave is shown.
    // Returns whether the dialog closed.
    virtual bool Button1Click();
    virtual void Button3Click();
    // Opens the form's help file (HelpFile below the program's folder; the
    // help of the calculation forms when it names none).
    virtual void Button2Click();
    virtual void FormInitialize() {}
    // Writes the form into Olines; false (Olines unchanged) when refused.
    virtual bool FormSave() { return true; }
    // Runs a step, then FormSave; closes with OK when both succeeded (a
    // message raised by either is shown and the dialog stays open).
    bool RunThenSave(const std::function<void()>& step);
};

// Registers the form as the dispatcher's editor under its class name: a
// message raised by FormInitialize, or an opening given up, is shown and
// the form freed with the object unchanged; otherwise it is shown modally
// and its Olines go back to the dispatcher.
void RegisterBaseFormEditor(const QString& formClass, std::function<std::unique_ptr<TBaseForm>(QWidget*)> make);

// A push button named and captioned, added to the row of its owner.
QPushButton* AddFormButton(QWidget* owner, QBoxLayout* row, const char* name, const QString& caption);
