#pragma once
// "信息管理对象": the data sheet of an information management object (kind
// 910): a name, three tables and a record text kept in hidden lines of the
// object; table 1 is filled from the clipboard, exported to a workbook and
// drawn on the page as a table object.
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TJwAdvGrid;

class TTimeFm : public TEditorDialog
{
public:
    explicit TTimeFm(QWidget* parent = nullptr);

    TOLines O910lines;
    TOLines RealO910lines;
    bool isColsize = false;
    bool isNeedChange = false;
    int selectedRowNumber = -1;
    int SelectedColNumber = -1;
    int lineCount = 0;

    void FormInitialize();
    void Button3Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void Button11Click();
    void Button10Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button14Paste(const QString& text);
    void Button8Click() {}

    QTabWidget* PageControl1;
    QLineEdit* Edit1;
    TJwAdvGrid *StringGrid1, *StringGrid2, *StringGrid3;
    QSpinBox *SpinEdit1, *SpinEdit2;
    QPlainTextEdit* RichEdit1;
    QPushButton *Button1, *Button3, *Button10, *Button11, *Button12, *Button13, *Button14;

private:
    TJwAdvGrid* GridOf(int table) const;
    void NumberRows(TJwAdvGrid* grid) const;
    void SetRowsField(int rows);
};

TObjectEditorResult OpenTimeFmEditor(const TObjectEditorRequest& request, const TOLines& olines);
