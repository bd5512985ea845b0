#pragma once
// The pier segment dialog "桥墩节段" of a pier segment object (kind 96):
// sizes of the top and bottom sections, the rebuilt outline of this segment
// or of all segments in its frame, the section drawings, the casting data and
// the numbering of the framed column, and the segment labels shown.
#include "piers/PierSegments.h"
#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TPierFm : public QDialog
{
public:
    explicit TPierFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit3 = nullptr;  // DH1
    QLineEdit* Edit4 = nullptr;  // DW1
    QLineEdit* Edit1 = nullptr;  // DT1
    QLineEdit* Edit6 = nullptr;  // HX1
    QLineEdit* Edit8 = nullptr;  // DH2
    QLineEdit* Edit10 = nullptr; // DW2
    QLineEdit* Edit9 = nullptr;  // DT2
    QLineEdit* Edit11 = nullptr; // HX2
    QLineEdit* Edit7 = nullptr;  // 节段高度, read-only
    QLabel* TopHxLabel = nullptr;
    QLabel* BottomHxLabel = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;        // 桥墩类型
    QPushButton* Button4 = nullptr;             // 当前节段修改
    QPushButton* Button6 = nullptr;             // 框选节段修改
    QPushButton* TopSectionButton = nullptr;    // 创建节段上截面, tag 0
    QPushButton* BottomSectionButton = nullptr; // 创建节段下截面, tag 100
    QSpinBox* SpinEdit7 = nullptr;              // 浇筑序号
    QComboBox* ComboBox4 = nullptr;             // 混凝土标号
    QLineEdit* Edit55 = nullptr;                // 混凝土龄期
    QPushButton* Button11 = nullptr;            // 设置
    QLineEdit* Edit2 = nullptr;                 // 起始单元号
    QLineEdit* Edit5 = nullptr;                 // 起始节点号
    QPushButton* Button16 = nullptr;            // 编码
    QButtonGroup* RadioGroup2 = nullptr;        // 节段信息显示控制
    QPushButton* CloseButton = nullptr;

    void FormIntiallize();
    void RadioGroup1Click();
    void Button1Click(int tag);
    void Button4Click();
    void Button6Click();
    void Button11Click();
    void Button16Click();
    void RadioGroup2Click(int index);

private:
    TPierSizes ReadSizes() const;
    int Type() const;
    void Rebuild(const TOLinesSet& segments);
};

void InstallPierEditor();
void UninstallPierEditor();
