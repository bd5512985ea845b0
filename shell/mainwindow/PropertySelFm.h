#pragma once
// The element selector " 单元选择器": opened by the dispatcher on a selector
// object when it picks elements. Its frame holds the element selection; the
// pages built here are the result tables and extreme values ("数据查询与叠加")
// and the selector commands of "单元分割、合并与拆除" (bars/EleSelector).
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TpropertySelFm : public TEditorDialog
{
public:
    explicit TpropertySelFm(QWidget* parent = nullptr);

    TOLines Olines;
    TLine BaseLine, LINE0;
    int selectObjectType = 0;
    TOLines selectedOlines, eleOlines;
    bool isNeedClearAllStateToFalse = false;
    int ElementTableMode = 0;

    QTabWidget* PageControl1;
    QPushButton *Button4, *Button6, *Button5, *Button42, *Button43, *Button70, *Button33, *Button1, *Button2;
    QButtonGroup* RadioGroup2; // "查询范围"
    QGroupBox* GroupBoxSplit;  // "单元批量分割"
    QLineEdit* Edit27;         // "单元总长度:"
    QSpinBox* SpinEdit3;       // "分段数:"
    QPlainTextEdit* RichEdit1; // piece lengths
    QPushButton *Button54, *Button69;                     // merge, batch split
    QCheckBox* CheckBox11;                                // " 加强型军用梁"
    QPushButton *Button65, *Button61, *Button62, *Button64; // "定义(&D)"; the three without a command

    bool FormInitialize();
    TOLines GetSelectedEleOlines(const TOLines& Rect28lines) const;
    void CreateElementInternalForceTable(const TOLines& MyEleOlines);
    void Button42Click(int tag); // 1 "最大轴力(&N)", 3 "最大竖向位移(&W)"
    void Button70Click();        // "等分(&A)"
    void Button33Click();        // "删除所有单元选择器(&Y)"
    void Button65Click();        // "定义(&D)": military-beam members
    void Button54Click();        // "两相邻直线单元合并(&H)"
    void Button69Click();        // "单元批量分割(&F)"

private:
    void BuildMilitaryBeamPage();
};
