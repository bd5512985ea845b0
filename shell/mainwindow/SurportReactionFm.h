#pragma once
// The support editor "约束": opened by the dispatcher on a support object.
// It shows and changes the restraints of the support, changes its type and
// length or the length of every support, turns the supports into boundary
// markers and draws the reactions of a calculated model (bars/SupportReaction).
#include "forms/EditorDialog.h"
#include "model/FrameModel.h"
#include "records/PubTypes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TSurportReactionFm : public TEditorDialog
{
public:
    explicit TSurportReactionFm(QWidget* parent = nullptr);

    TOLines Olines;
    TLine surportLine;
    double surportType = 0;
    double Oldlen = 0;
    TSupportData supData;

    QTabWidget* PageControl1;
    QGroupBox* Groups[3];      // "X向", "Y向", "转向角度"
    QLineEdit* SpringEdits[3]; // "弹性系数:"
    QLineEdit* ForcedEdits[3]; // "强迫位移:"
    QLabel* StateLabels[3];
    QComboBox* TypeBoxes[3]; // hidden restraint types
    QLineEdit* Edit1;        // "约束长度："
    QCheckBox* CheckBox1;    // "结构所有约束"
    QPushButton *Button4, *Button5, *Button8, *Button9, *Button11, *Button12, *Button3, *Button1, *Button2;

    void formInitialize();
    TUserDefPoint GetSupportJoint() const;
    void Button4Click();         // "约束调整(&O)"
    void ChangeType(int type);   // "固定铰支座(&J)" 2, "活动铰支座(&H)" 1, "固定支座(&G)" 3
    void ChangeSupportLength();  // "所有约束长度修改(&G)"
    void Button12Click();        // "转换成支座边界线(&B)"
    void CreateReactionOlines(); // "约束反力计算(&J)"
    void Button2Click();         // "帮助(&H)"
};
