#pragma once
// The construction-stage plan dialog "桥梁施工阶段规划" (kind 98): per stage
// the segments cast, the tendons tensioned, the restraints acting and the
// segments carrying the form traveller. Opened by the object dispatcher on
// a double click; a plan never stored is extracted from the page first.
#include "records/PubTypes.h"
#include "segments/StagePlan.h"

#include <QDialog>

class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TBridgeGhFm : public QDialog
{
public:
    explicit TBridgeGhFm(QWidget* parent = nullptr);

    TOLines Olines;
    int minTimeCount = kMaxStageCount;
    int maxTimeCount = 0;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid[5] = {}; // tables 1..4
    QSpinBox* SpinEdit1 = nullptr;    // 阶段总数:
    QSpinBox* SpinEdit2 = nullptr;    // 阶段号:
    QPushButton* Button1 = nullptr;   // 关闭(&C)
    QPushButton* Button2 = nullptr;   // 帮助(&H)
    QPushButton* Button3 = nullptr;   // 自动提取(&T)
    QPushButton* Button4 = nullptr;   // 确定(&O)
    QPushButton* Button5 = nullptr;   // 阶段创建(&J)
    QMenu* PopupMenu[5] = {};

    void FormInitialize();
    void ExtractBridgeGuiHuaResult();
    void Button4Click();
    void Button2Click();
    // Clipboard import into table 1 or 2 and Excel export of it.
    void EXCELLIClick(int table, const QString& clipboardText);
    void EXCELLOClick(int table);

    TStagePlan Plan() const;
    void ShowPlan(const TStagePlan& plan);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // Renamings of the last extraction, written to the page on storing.
    TStagePlanRenames m_renames;
};

// Registers the stage plan editor with the object dispatcher.
void InstallBridgeStagePlanForm();
