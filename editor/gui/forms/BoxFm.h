#pragma once
// "框图" edits the box diagram a text box belongs to (boxes of kind 1111
// around texts, joined by kind-59 connectors) and rebuilds it in boxes of one
// width or boxes fitted to their texts. "箭头" edits an arrow object: which
// end shows the head, making it vertical or horizontal, and moving the page
// so that its end point gets given coordinates.
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;

class TBoxFm : public TEditorDialog
{
public:
    explicit TBoxFm(QWidget* parent = nullptr);

    TOLines OlINES;
    TOLinesSet bbOlinesSet, ttOlinesSet, aaOlinesSet;
    TUserDefPoint orgPt;

    void FormInitialize();
    void Button1Click();

    QPlainTextEdit* RichEdit1;
    QLineEdit* Edit1;
    QButtonGroup *RadioGroup1, *RadioGroup2, *RadioGroup3;
    QPushButton *Button1, *Button2, *Button3;
};

class TArrowFm : public TEditorDialog
{
public:
    explicit TArrowFm(QWidget* parent = nullptr);

    TOLines OLines;
    TOLines copyOlines;

    void FormInitialLize();
    void Button1Click();
    void Button25Click();

    QButtonGroup *RadioGroup1, *RadioGroup2;
    QLineEdit *Edit5, *Edit6;
    QPushButton *Button1, *Button2, *Button3, *Button25;
};

TObjectEditorResult OpenBoxFmEditor(const TObjectEditorRequest& request, const TOLines& olines);
TObjectEditorResult OpenArrowFmEditor(const TObjectEditorRequest& request, const TOLines& olines);
