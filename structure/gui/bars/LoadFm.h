#pragma once
// The load editor "荷载": opened by the dispatcher on a node load (kind 60),
// an element concentrated load (61) or a distributed load (62). Its commands
// change the load, the loads in its frame, or split a node load into
// component forces (bars/LoadEdit); each closes the dialog.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TLoadFm : public TEditorDialog
{
public:
    explicit TLoadFm(QWidget* parent = nullptr);

    TOLines olines;
    TLine pLine, qLine;
    double p = 0, q = 0, angle = 0, LeftDis = 0;
    int segCount = 0;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4; // 集中荷载, 集中荷载1, 均布荷载, 一般分布荷载
    QLineEdit *Edit1, *Edit2, *Edit4, *Edit5, *Edit6, *Edit8, *Edit3, *Edit9, *Edit10, *Edit11, *Edit17, *Edit18;
    QCheckBox *CheckBox1, *CheckBox2;                         // "数值显示在荷载线中间", "数值不显示"
    QCheckBox* CheckBox3;                                     // "单位显示" (element concentrated load)
    QCheckBox *CheckBox4, *CheckBox5;                         // " 显示荷载集度", " 显示单位"
    QCheckBox *CheckBox6, *CheckBox7, *CheckBox8, *CheckBox9; // left, right, at arrow start, unit (general)
    QButtonGroup* RadioGroup1;                                // "数值显示方式"
    QSpinBox *SpinEdit1, *SpinEdit2;                          // "箭头密度：", "分力个数:"
    QPushButton *Button4, *Button8, *Button5, *Button7, *Button9, *Button10, *Button6, *Button11, *Button13, *Button17,
        *Button12, *Button14, *Button1, *Button2;

    void FormInitialize();
    void Button4Click();  // "当前荷载转向(&Z)"
    void Button8Click();  // "当前荷载修改(&X)"
    void Button5Click();  // "转向(&Z)"
    void Button7Click();  // "修改(&X)" element concentrated load
    void Button9Click();  // "确定(&O)" uniform load
    void Button10Click(); // "确定(&0)" general load
    void Button6Click();  // "分解(&D)"
    void Button11Click(); // "修改(&A)" lengths of the frame's node loads
    void Button13Click(); // "修改(&X)" node loads in proportion
    void Button17Click(); // "修改(&X)" uniform loads in proportion
    void Button12Click(); // "创建分力(&F)"
    void Button14Click(); // "个数提取>"
    void Button2Click();  // "帮助(&H)"
    QLineEdit* Edit7;     // "单元最大长度(m):"
    QPushButton *Button3, *Button16;
    void Button3Click();  // "创建模型(&M)": continuous beam from the frame
    void Button16Click(); // "框选集中荷载作用到单元上(&L)"

private:
    QWidget* BuildContinuousBeamGroup(QWidget* parent);
    void ReplaceObject(const TOLines& o);
    TOLinesSet FrameLoads(int kind, bool fallBack) const;
};
