#pragma once
// "预应钢束曲线创建": draws the vertical bending curves of prestressing
// tendons from a table of line elements, from pasted tendon bending tables
// and as typical web tendons. Opened by the object dispatcher on a tendon
// geometry object (kind 1891) and from the bar-model tool window.
#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;

class TpsbLineFm : public QDialog
{
public:
    explicit TpsbLineFm(QWidget* parent = nullptr);

    TOLines Olines;
    TUserDefPoint basePt;
    int selectedRowNumber = 0, SelectedColNumber = 0;
    int se1Count = 0, LineCount = 0;

    QTabWidget* PageControl1 = nullptr;
    QWidget *ElementPage = nullptr, *TextPage = nullptr, *WebPage = nullptr, *GroupPage = nullptr;
    QSpinBox* se1 = nullptr;
    QTableWidget* strngrd1 = nullptr;
    QButtonGroup* rg1 = nullptr;
    QPushButton *btn3 = nullptr, *btn4 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QPushButton *Button5 = nullptr, *Button1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    QPushButton *btn1 = nullptr, *btn2 = nullptr;

    void FormInitialize();
    // Tag 100 makes tendon objects, 0 geometry; false when a message was
    // shown and the page kept.
    bool btn3Click(int tag);
    bool Button5Click(int tag);
    bool Button2Click(int tag);
    // Pop-up menu of StringGrid1.
    void EXCELL1Click(const QString& clipboardText);
    void EXCELL2Click(const QString& clipboardText);
    void EXCELL3Click();
    void se1Change();
    void SpinEdit1Change();
    void StringGrid1SelectCell(int aCol, int aRow, bool& canSelect);

private:
    void FormCreate();
};

void InstallPsbLineEditor();
