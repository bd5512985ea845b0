#pragma once
// "对象基本属性设置": scales the selected objects of the page about their
// common centre and sets the width, style and (on request) colour of all
// their lines (command 59). Width and style change only when the user
// touched them, so a scale alone keeps every line's pen.
#include "forms/DialogSupport.h"
#include "records/PubTypes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

class TBasicPropertyForm : public TEditorDialog
{
public:
    explicit TBasicPropertyForm(QWidget* parent = nullptr);
    void FormInitialLize();
    // Applies the settings and closes; a text that is not a number, or a
    // failure of the change, keeps the dialog open and the page unchanged.
    void Button1Click();

    TOLinesSet SelectedOlinesSet;
    QTabWidget* PageControl1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QComboBox* ComboBox1;
    QComboBox* ColorBox1;
    QCheckBox* CheckBox1;

private:
    bool m_widthTouched = false;
    bool m_styleTouched = false;
};
