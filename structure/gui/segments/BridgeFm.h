#pragma once
// The girder segment model dialog "预应力混凝土连续梁纵断面设计对象" (kind 99):
// the five design tables of a balanced-cantilever box girder, the cantilever
// segment table made from them, and the commands that put the girder's
// segments and its main-beam model on the page. Opened by the object
// dispatcher on a double click.
#include "records/PubTypes.h"
#include "segments/GirderSegmentDesign.h"

#include <QDialog>

class QButtonGroup;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TBridgeFm : public QDialog
{
public:
    explicit TBridgeFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLinesSet AllSegOlinesSet;
    TOLines SegModelOlines;
    int selectedTag = 0; // table of the grid last pressed (1..5)

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid[6] = {}; // tables 1..5
    QSpinBox* SpinEdit1 = nullptr;    // 悬臂区节段总数:
    QButtonGroup* RadioGroup1 = nullptr;
    QPushButton* Button1 = nullptr;  // 关闭(&C)
    QPushButton* Button2 = nullptr;  // 帮助(&H)
    QPushButton* Button3 = nullptr;  // 属性保存(&S)
    QPushButton* Button4 = nullptr;  // 创建主梁节段模型(&M), Tag 0
    QPushButton* Button5 = nullptr;  // <自动生成T构节段参数(&S)
    QPushButton* Button6 = nullptr;  // <按节段长度修改T构节段参数(&T)
    QPushButton* Button7 = nullptr;  // 主梁纵断面设计对象(&Z), Tag 100
    QPushButton* Button11 = nullptr; // 创建一般主梁节段对象(&J), Tag 200
    QMenu* PopupMenu1 = nullptr;

    void FormInitialize();
    void Button3Click();
    void Button4Click(int tag);
    void Button5Click();
    void Button6Click();
    void SpinEdit1Change();
    void EXCELLI1Click();
    void EXCELLX1Click();

    // The tables as the grids show them, and the grids from tables.
    TGirderSegmentTables Tables() const;
    // True when every value cell of the five tables is empty or a number;
    // otherwise says which cell holds what and answers false.
    bool CheckTables() const;
    void ShowTables(const TGirderSegmentTables& tables);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void ShowSegmentTable(const TStringGridData& grid);
};

// Registers the girder segment model and stage plan editors with the object
// dispatcher.
void InstallBridgeDesignForms();
