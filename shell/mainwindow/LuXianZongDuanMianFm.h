#pragma once
// The road vertical profile editor "线路纵断面对象" (kind 1607): the grade
// points and ground points of the profile, its display settings and its
// chainage-break table; "创建或修改(&J)" builds the profile through
// TRoadProfileModel and writes it to the shown page in place of the object
// it was opened on (or of the one it built last).
#include "stakes/RoadProfileP.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TMainForm;

class TLuXianZongDuanMianFm : public QDialog
{
public:
    explicit TLuXianZongDuanMianFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines copyOlines;
    TRoadProfileModel Model;
    TOLinesSet DuanLianOLinesSet;
    bool UnClose = false;

    QTableWidget* StringGrid1 = nullptr; // grade points
    QTableWidget* StringGrid2 = nullptr; // ground points
    QSpinBox* SpinEdit2 = nullptr;       // 设计线变坡点数：
    QSpinBox* SpinEdit3 = nullptr;       // 地面线点数：
    QLineEdit* Edit2 = nullptr;          // 路段名称:
    QLineEdit* Edit8 = nullptr;          // 纵横显示比例:
    QLineEdit* Edit9 = nullptr;          // 起点设计高程(m):
    QLineEdit* Edit16 = nullptr;         // text height (hidden)
    QLineEdit* Edit21 = nullptr;         // 网格间距X:
    QLineEdit* Edit22 = nullptr;         // 网格间距Y:
    QCheckBox* CheckBox6 = nullptr;      // 显示高程超高图
    QCheckBox* CheckBox12 = nullptr;     // 网格显示
    QComboBox* ComboBox5 = nullptr;      // 断链
    QPushButton* Button7 = nullptr;      // 创建或修改(&J)
    QPushButton* Button1 = nullptr;      // 关闭(&C)
    QPushButton* Button40 = nullptr;     // 关联设置(&G)
    QComboBox* RadioGroup1 = nullptr;    // 变坡点数据模式 (not shown)
    QLineEdit* Edit20 = nullptr;         // 高程增量：
    QPushButton* Button36 = nullptr;     // 修改(&X)

    void FormInitialize();
    void InitialLizeAllGrid();
    // Builds the profile and writes it to the page; false when nothing was written.
    bool Button7Click();
    void Button40Click();
    // Grade-point mode 0 (elevations) or 1 (segment slopes): table 1 is
    // converted; a table that cannot be converted is shown and kept.
    void RadioGroup1Click(int item);
    // Adds "高程增量：" to column 3 of every row of table 1.
    void Button36Click();

private:
    void ModelToControls();
    void ControlsToModel();
};

// Registers the editor of kind 1607 with the object dispatcher.
void InstallRoadProfileEditor(TMainForm& form);
