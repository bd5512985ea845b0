#pragma once
// "文本对象": writes text objects (kind 110) onto the active page, one or
// more rows with height, spacing, angle and colour; builds a column of boxed
// texts joined by connectors; deletes every text of the page; gives every
// text one new height. Opened by the text mode (a direction line, no
// object) and by the object dispatcher (a copy of the object's lines).
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TTextFm : public TEditorDialog
{
public:
    explicit TTextFm(QWidget* parent = nullptr);

    TLine DirectionLine;
    TLine line0;
    TOLines olines;

    void FormIntiallize();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    QTabWidget* PageControl1;
    QPlainTextEdit* RichEdit1;
    QLineEdit *FontSize, *Edit2, *Edit1, *Edit3;
    QComboBox* ColorBox1;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;

private:
    QStringList Rows(bool trimBoth) const;
    void DeleteAllTexts();
};

// Opens the editor for a new text along the direction line (the text mode).
void OpenTextFormForDirection(const TLine& directionLine);
TObjectEditorResult OpenTextFmEditor(const TObjectEditorRequest& request, const TOLines& olines);
