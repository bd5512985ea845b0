#pragma once
// The variable-section box-girder dialog "纵断面图形对象" (kind 1913,
// "变截面箱梁纵对象"). Opened by the dispatcher on an object (edit mode:
// the drawing replaces the object) or by the modelling tool window's button
// "变高度连续梁" on a guide line (create mode: the drawing is appended with
// its deck top starting at the guide line's start). It also cuts diaphragms
// into the object and draws element segment lines through it.
#include "forms/EditorDialog.h"
#include "segments/VariableSectionGirder.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TMainForm;

class TZdmObjectFm : public TEditorDialog
{
public:
    explicit TZdmObjectFm(QWidget* parent = nullptr);

    TLine dirLine;     // create mode: the guide line
    TOLines zdmOLines; // edit mode: the object

    QLabel* Image1 = nullptr;
    QToolButton* UpDown1Up = nullptr;
    QToolButton* UpDown1Down = nullptr;
    QPushButton* Button1 = nullptr; // 正向纵断面(&Z)
    QPushButton* Button4 = nullptr; // 逆向纵断面(&N)
    QPushButton* Button6 = nullptr; // 单元节段线(&N)
    QPushButton* Button7 = nullptr; // 创建(&J)
    QPushButton* Button3 = nullptr; // 关闭(&C)
    QPushButton* Button2 = nullptr; // 帮助(&H)
    QPushButton* Button5 = nullptr; // 创建截面组(&J)
    // Edit1 .. Edit20 by their number.
    QLineEdit* Edit(int n) const { return m_edits[n]; }

    void formInitialize();
    // The profile, mirrored for "逆向纵断面(&N)".
    void Button1Click(bool reversed);
    void Button7Click();
    void Button6Click();
    void UpDown1Click(bool up);

private:
    QLineEdit* m_edits[21] = {};
    // The edit of each parameter in the order of ZdmParameterKeys().
    static const int kEditOfParameter[17];
};

// Create mode on a guide line, modal.
void RunZdmObjectFmOnGuideLine(const TLine& guideLine);
// The picture of the dialog: the default drawing with what the edits mean.
QImage ZdmObjectPicture();
// Registers the editor of kind 1913 with the object dispatcher.
void InstallZdmObjectEditor(TMainForm& form);
