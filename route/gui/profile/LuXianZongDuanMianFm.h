#pragma once
// The road vertical profile editor "线路纵断面对象" (kind 1607): the grade
// points and ground points of the profile, its display settings and its
// chainage-break table; "创建或修改(&J)" builds the profile through
// TRoadProfileModel and writes it to the shown page in place of the object
// it was opened on (or of the one it built last).
#include "profile/ProfileTablesP.h"
#include "stakes/RoadProfileP.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TLuXianZongDuanMianFm : public QDialog
{
public:
    explicit TLuXianZongDuanMianFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines copyOlines;
    TRoadProfileModel Model;
    TOLinesSet DuanLianOLinesSet;
    bool UnClose = false;
    // The route centre line found by GetLinkedCs1605OLines and its length.
    TOLines LinkedCs1605Olines;
    double TotalL = 0;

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
    QPushButton* Button2 = nullptr;      // 帮助(&H), also F1
    QPushButton* Button40 = nullptr;     // 关联设置(&G)
    QPushButton* Button5 = nullptr;      // 增加 (grade points)
    QPushButton* Button8 = nullptr;      // 删除 (grade points)
    QPushButton* Button9 = nullptr;      // 增加 (ground points)
    QPushButton* Button10 = nullptr;     // 删除 (ground points)
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet5 = nullptr;                   // 中桩高程计算
    QLineEdit* Edit7 = nullptr;                     // 桩间距：
    QLineEdit* Edit4 = nullptr;                     // 起始桩号: km
    QLineEdit* Edit5 = nullptr;                     // 起始桩号: m
    QLineEdit* Edit6 = nullptr;                     // 终点桩号: km
    QLineEdit* Edit17 = nullptr;                    // 终点桩号: m
    QCheckBox* CheckBox1 = nullptr;                 // 逐桩点
    QCheckBox* CheckBox3 = nullptr;                 // 竖曲线主点
    QCheckBox* CheckBox4 = nullptr;                 // 路宽变化点 (hidden)
    QCheckBox* CheckBox5 = nullptr;                 // 横坡变化点 (hidden)
    QComboBox* RadioGroup2 = nullptr;               // 整桩号 / 整桩距 (hidden: 整桩距)
    QTableWidget* StringGrid5 = nullptr;            // extra stakes
    QSpinBox* SpinEdit11 = nullptr;                 // 加桩数：
    QPushButton* Button31 = nullptr;                // 增加 (extra stakes)
    QPushButton* Button32 = nullptr;                // 删除 (extra stakes)
    QPushButton* Button3 = nullptr;                 // 地面点处设计高程表(&G)
    QPushButton* Button21 = nullptr;                // 中桩逐桩高程表(&M)
    QPushButton* Button38 = nullptr;                // 创建纵断面曲线要素表(&B)
    QPushButton* Button41 = nullptr;                // 提取(&E)
    QPushButton* SectionPointTableButton = nullptr; // 中边桩逐桩坐标与高程表
    QComboBox* WidthTransitionBox = nullptr;        // 加宽过渡方式: 线性 / 四次抛物线
    QPushButton* LaneEdgeButton = nullptr;          // 创建车道边线(&B)
    QSpinBox* SpinEdit14 = nullptr;                 // 高程精度：
    int selectedRowNumber = 1;
    QComboBox* RadioGroup1 = nullptr; // 变坡点数据模式 (not shown)
    QLineEdit* Edit20 = nullptr;      // 高程增量：
    QPushButton* Button36 = nullptr;  // 修改(&X)

    void FormInitialize();
    void InitialLizeAllGrid();
    // Builds the profile and writes it to the page; false when nothing was written.
    bool Button7Click();
    void Button40Click();
    // "帮助(&H)" and F1: the calculation forms' help file.
    void Button2Click();
    // The route centre line of the profile's route name on all pages (see
    // the routine of the same name); empty, after a message, when none or
    // several fit, and empty without a message for a form without object.
    TOLines GetLinkedCs1605OLines();
    // The elevation tables and the curve element workbook of the profile,
    // each after a build that keeps the form open.
    void Button3Click();
    void Button21Click();
    void Button38Click();
    // "中边桩逐桩坐标与高程表": after a build that keeps the form open, the
    // coordinates and design elevations of the roadbed section points of
    // the one framed centre line at the stakes the page chooses.
    void SectionPointTableButtonClick();
    // Table 5 from the stake lines on the one centre line framed by a rectangle.
    void Button41Click();
    // The left and right carriageway edges of the one framed centre line,
    // offset by the 左行车道 and 右行车道 widths of the width table, added
    // to the page.
    void LaneEdgeButtonClick();
    // Pop-up menu commands of tables 1, 2 and 5: a table copied from a
    // spreadsheet (clipboard text) replaces the rows; the table goes to the
    // output workbook.
    void ImportExcelToTable(QTableWidget* grid, const QString& clipboardText);
    void ExportTableToExcel(QTableWidget* grid);
    // Row commands of the grade (1), ground (2) and extra-stake (5) tables.
    void InsertGridRow(QTableWidget* grid, QSpinBox* spin);
    void DeleteGridRow(QTableWidget* grid, QSpinBox* spin, int minimum);
    // An empty table range takes the first and last grade point.
    void PageControl1Change();
    // Grade-point mode 0 (elevations) or 1 (segment slopes): table 1 is
    // converted; a table that cannot be converted is shown and kept.
    void RadioGroup1Click(int item);
    // Adds "高程增量：" to column 3 of every row of table 1.
    void Button36Click();

private:
    // The stakes chosen on the page "中桩高程计算".
    TProfileStakeOptions StakeOptions() const;
    void ModelToControls();
    void ControlsToModel();
};

// Registers the editor of kind 1607 with the object dispatcher.
void InstallRoadProfileEditor();
