#pragma once
// "空间特征加载": the editor of a space connection line (kind 858), opened by
// the object dispatcher. Its "PAGE=" chooses the one page it shows (0: all
// of them): bar-element groups with their out-of-plane spacings, the space
// restraint and load records, the inclined-plane indicator, the general
// element list and the datum-plane indicator. Every confirming button
// replaces the object on the current page itself; closing changes nothing.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TJwAdvGrid;

class TForceShuXin : public TEditorDialog
{
public:
    explicit TForceShuXin(QWidget* parent = nullptr);

    TOLines OLines;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
    // 第一类杆件有限元
    QLineEdit *Edit13, *Edit14, *Edit1;
    QComboBox* ComboBox1;
    QSpinBox* SpinEdit1;
    TJwAdvGrid* StringGrid1;
    QCheckBox* CheckBox1;
    QPushButton* Button1;
    // 约束与荷载
    QPlainTextEdit* RichEdit1;
    QPushButton *Button2, *Button6;
    QCheckBox* CheckBox2;
    // 斜面指示线
    QLineEdit *Edit5, *Edit7, *Edit15, *Edit17, *Edit18, *Edit19;
    QCheckBox* checkBox10;
    QComboBox* RadioGroup1;
    QPushButton *Button8, *Button11;
    // 一般单元
    QSpinBox* SpinEdit2;
    TJwAdvGrid* StringGrid2;
    QPushButton* Button9;
    // 基准面指示线
    QComboBox* RadioGroup3;
    QLineEdit *Edit8, *Edit9, *Edit10, *Edit12, *Edit11, *Edit3, *Edit4;
    QSpinBox* SpinEdit3;
    TJwAdvGrid* StringGrid3;
    QCheckBox* CheckBox4;
    QPushButton *Button10, *Button12, *Button7;
    QPushButton *Button3, *Button4;

    void formInitialize();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    // Each confirming command returns false when it showed a message and the
    // page is as it was (the form stays open).
    bool Button1Click();  // page 1
    void Button2Click();  // extract the records
    bool Button6Click();  // page 2
    bool Button8Click();  // page 3
    bool Button9Click();  // page 4
    bool Button10Click(); // page 5
    bool Button11Click(); // reverse, page 3
    bool Button12Click(); // reverse, page 5
    bool Button7Click();  // move the page
    void Button4Click();  // help

private:
    void Finish(const TLine& oldFirst, const TOLines& object);
    bool Reverse(bool page3);
};

// Runs a command of the space model editors: a TarvolaError (a field that is
// not a number, a refused operation) is shown with the caption "Tarvola
// 2017" and answers false; the warnings of the work are shown after it.
bool RunSpaceModelCommand(const std::function<void()>& work);

void InstallForceShuXinEditor();
