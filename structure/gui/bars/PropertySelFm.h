#pragma once
// The element selector " 单元选择器": opened by the dispatcher on a selector
// object when it picks elements. Its frame holds the element selection; the
// pages built here are the result tables and extreme values ("数据查询与叠加")
// and the selector commands of "单元分割、合并与拆除" (bars/EleSelector).
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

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
    QButtonGroup* RadioGroup2;                              // "查询范围"
    QGroupBox* GroupBoxSplit;                               // "单元批量分割"
    QLineEdit* Edit27;                                      // "单元总长度:"
    QSpinBox* SpinEdit3;                                    // "分段数:"
    QPlainTextEdit* RichEdit1;                              // piece lengths
    QPushButton *Button54, *Button69;                       // merge, batch split
    QCheckBox* CheckBox11;                                  // " 加强型军用梁"
    QPushButton *Button65, *Button61, *Button62, *Button64; // "定义(&D)"; the three without a command

    // "特征参数修改"
    QComboBox* ComboBox2; // element type: release code = item index
    QPushButton *Button9, *Button25, *Button24, *Button36;
    QLineEdit *Edit3, *Edit4, *Edit1, *Edit2, *Edit14;
    QCheckBox *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox2;
    QButtonGroup* RadioGroup1; // "特征单元选项"
    QComboBox* ComboBox8;      // standard materials
    double sectionHeight = 0;  // twice the first element's "ys="
    // "数据查询与叠加"
    QPushButton *Button71, *Button7, *Button21, *Button22;
    // "荷载布置"
    QLineEdit *Edit10, *Edit12, *Edit11, *Edit18, *Edit19, *Edit21, *Edit5, *Edit9, *Edit13, *Edit8, *Edit7;
    QSpinBox* SpinEdit1;
    QComboBox* ComboBox1;
    QCheckBox *CheckBox1, *CheckBox12;
    QPushButton *Button16, *Button18, *Button17, *Button29, *Button12, *Button23;
    // "单元分割、合并与拆除"
    QSpinBox* SpinEdit5;
    QComboBox* ComboBox3;
    QPushButton *Button13, *Button34, *Button35, *Button8, *Button10, *Button11;
    // "型钢、圆、矩形截面输入"
    QLineEdit *Edit29, *Edit30, *Edit28, *Edit98, *Edit99, *Edit6;
    QComboBox *ComboBox4, *ComboBox5;
    QSpinBox* SpinEdit2;
    QCheckBox* checkBox13;
    QPushButton *Button39, *Button52, *Button46, *Button51, *Button63;
    // "组合截面、万能杆件"
    QComboBox *ComboBox6, *ComboBox7;
    QSpinBox* SpinEdit4;
    QLineEdit *Edit33, *Edit34, *Edit35, *Edit36, *Edit37;
    QCheckBox *CheckBox14, *CheckBox10;
    QPushButton *Button53, *Button55, *Button56, *Button57, *Button67;
    QList<QToolButton*> UniversalButtons; // tags 1..8
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
    QButtonGroup *RadioGroup3, *RadioGroup4;
    // "军用梁与贝雷杆件"
    QComboBox* ComboBox21;
    QPushButton *Button47, *Button44, *Button45, *Button48, *Button50;

    bool FormInitialize();
    TOLines GetSelectedEleOlines(const TOLines& Rect28lines) const;
    void CreateElementInternalForceTable(const TOLines& MyEleOlines);
    void Button42Click(int tag); // 1 "最大轴力(&N)", 3 "最大竖向位移(&W)"
    void Button70Click();        // "等分(&A)"
    void Button33Click();        // "删除所有单元选择器(&Y)"
    void Button65Click();        // "定义(&D)": military-beam members
    void Button54Click();        // "两相邻直线单元合并(&H)"
    void Button69Click();        // "单元批量分割(&F)"

    void Button9Click();
    void Button25Click();
    void Button24Click();
    void Button36Click();
    void Button71Click();
    void Button7Click();
    void Button21Click(); // "框选工况叠加(&D)"
    void Button22Click();
    void Button16Click();
    void Button18Click();
    void Button17Click();
    void Button29Click();
    void Button12Click();
    void Button23Click();
    void Button13Click();
    void Button34Click();
    void Button35Click();
    void Button8Click();
    void HideClick(bool hide); // "单元消隐(&Y)", "取消消隐(&Q)"
    void Button39Click();
    void Button52Click();
    void Button46Click();
    void Button51Click();
    void Button63Click();
    void Button53Click();
    void ComboBox4Change();
    void ComboBox6Change();
    void ToolButton1Click(int tag);
    void Button55Click();
    void Button56Click();
    void Button57Click();
    void Button44Click(bool reinforced);
    void Button47Click();
    void Button48Click();
    void Button50Click();

    // The element lines of the dialog's selector, or of every selector of
    // the page.
    TOLines CollectEleLines(bool allSelectors) const;

private:
    void BuildMilitaryBeamPage();
    void BuildCommandPages();
    void FillParameterPage();
};

// A uniform load computed elsewhere (the formwork loads) for the selector's
// "荷载大小(kN/m):" field: kept until the next one, and the field's value
// each time the selector opens.
void SetSelectorUniformLoad(double q);
