#pragma once
// The Bailey-group form "贝雷组对象": opened by the object dispatcher on a
// Bailey object (kind 107), the cross-section symbol of a group ("Hor=" 1)
// or the plan of a Bailey line ("Hor=" 0). It lays the groups out across the
// girder in equal load or area shares, re-spaces them, changes their type,
// centres them, draws the chords' support lines, and redraws, aligns and
// rebuilds the plan and the support elevation. Every action replaces whole
// objects on the page and closes the form; a warning changes nothing.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

class TBeiLeiFm : public QDialog
{
public:
    explicit TBeiLeiFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 贝雷组横断面
    QWidget* TabSheet2 = nullptr; // 贝雷组平面布置
    // Cross-section page.
    QTableWidget* StringGrid1 = nullptr; // 相邻贝雷片组横断面间距
    QPushButton* Button3 = nullptr;      // 按给定间距调整贝雷组间距(&T)
    QComboBox* ComboBox1 = nullptr;      // 贝雷组类型：
    QCheckBox* CheckBox1 = nullptr;      // 针对所有贝雷同类型贝雷组
    QPushButton* Button4 = nullptr;      // 贝雷组类型修改(&T)
    QSpinBox* SpinEdit1 = nullptr;       // 拟布置的贝雷组数量:
    QComboBox* ComboBox2 = nullptr;      // 布置方式:
    QPushButton* Button5 = nullptr;      // 布置贝雷组(&B)
    QPushButton* Button6 = nullptr;      // 贝雷组对称布置于截面上(&B)
    QPushButton* Button7 = nullptr;      // 贝雷片支座边界线(&X)
    // Plan page.
    QComboBox* ComboBox3 = nullptr;      // 贝雷组类型
    QSpinBox* SpinEdit2 = nullptr;       // 总向贝雷片数：
    QTableWidget* StringGrid2 = nullptr; // 相邻贝雷梁平面间距
    QCheckBox* CheckBox2 = nullptr;      // 针对所有贝雷组
    QLineEdit* Edit1 = nullptr;          // 距离最左型钢平面距离(m)：
    QPushButton* Button8 = nullptr;      // 贝雷组平面图调整(&T)
    QPushButton* Button9 = nullptr;      // 贝雷组左对齐型钢平面(&B)
    QPushButton* Button10 = nullptr;     // 贝雷组对称布置于型钢平面(&X)
    QPushButton* Button11 = nullptr;     // 根据贝雷横断面布置调整(&Z)
    QPushButton* Button12 = nullptr;     // 贝雷立面布置图(&L)
    QPushButton* Button1 = nullptr;      // 关闭(&C)
    QPushButton* Button2 = nullptr;      // 帮助(&H)

    int FormInitiallize();
    // The cross-section spacing grid (without its first column) as a workbook.
    void ExportSpacingsToExcel();
    void RespaceGroups();
    void ChangeGroupType();
    void LayOutGroups();
    void CentreGroupsOnSection();
    void DrawSupportLines();
    void RedrawPlans();
    void AlignPlansLeft();
    void CentrePlansOnSteel();
    void PlansFromCrossSection();
    void DrawElevation();

private:
    TOLinesSet Groups(int hor) const;
    void FillCrossSpacings(const TOLinesSet& groups);
    void Replace(const TOLinesSet& old, const TOLinesSet& fresh);
};

void InstallBeiLeiForm();
void UninstallBeiLeiForm();
