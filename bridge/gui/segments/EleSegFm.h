#pragma once
// The girder segment dialog "主梁节段" of a girder segment object (kind 95):
// the current segment's numbers and concrete data, the display of segment
// labels, the automatic segment types of the framed segments, the two end
// sections, the weight table and the plane bar model. Opened by the object
// dispatcher on a double click.
#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TeleSegFm : public QDialog
{
public:
    explicit TeleSegFm(QWidget* parent = nullptr);

    TOLines Olines;
    int isInitialProcess = 0;
    int isNeedChange = 0;
    TOLinesSet initialBeamOlinesSet;

    QTabWidget* PageControl1 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr; // 显示控制
    // 当前节段
    QComboBox* ComboBox1 = nullptr; // concrete grade
    QSpinBox* SpinEdit1 = nullptr;  // casting number
    QLineEdit* Edit1 = nullptr;     // concrete age
    QLineEdit* Edit2 = nullptr;     // element number
    QLineEdit* Edit3 = nullptr;     // left joint
    QLineEdit* Edit4 = nullptr;     // right joint
    QComboBox* ComboBox3 = nullptr; // segment type
    // 框选节段信息批量设置
    QComboBox* ComboBox2 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    // 其它钢束1
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit62 = nullptr;
    QLineEdit* Edit64 = nullptr;
    QLineEdit* Edit66 = nullptr;
    // Girder-wide values kept in the page's window data.
    QLineEdit* Edit57 = nullptr;
    QLineEdit* Edit58 = nullptr;
    QLineEdit* Edit97 = nullptr;
    QLineEdit* Edit98 = nullptr;
    QLineEdit* Edit99 = nullptr;

    // Pages whose fields come back from the page's window data when shown.
    QLineEdit* Edit90 = nullptr;      // 功能3, 施工步批量设置
    QLineEdit* SideSpanEdits[9] = {}; // 边跨底板钢束布置: Edit53, 46, 45, 54, 51, 48, 50, 49, 47
    QLineEdit* MidSpanEdits[5] = {};  // 中跨底板钢束布置: Edit41, 42, 39, 40, 43
    QLineEdit* NegativeEdits[6] = {}; // 负弯矩钢束: Edit21, 35, 36, 22, 37, 20

    QPushButton* Button47 = nullptr; // 1、单元节段类型定义自动化(&A)
    QPushButton* Button6 = nullptr;  // 创建节段左截面(&L)
    QPushButton* Button7 = nullptr;  // 创建节段右截面(&R)
    QPushButton* Button10 = nullptr; // 框选节段重量(&W)
    QPushButton* Button8 = nullptr;  // 创建结构有限元模型(&M)
    QPushButton* Button1 = nullptr;  // 关闭(&C)

    void FormInitialize();
    void PageControl1Change();
    void RadioGroup1Click(int index);
    void Button47Click();
    void Button6Click();
    void Button7Click();
    void Button10Click();
    void Button8Click();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void AppendEndSection(bool left);
};

// Registers the dialog with the object dispatcher.
void InstallEleSegEditor();
