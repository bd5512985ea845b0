#pragma once
// The line load editor "线性荷载对象 " (kind 103, "线荷载"), opened by the
// object dispatcher on a double click: it lists the ordinates, redraws the
// diagram with another height, scales its values, reduces it to its total
// load between two reference lines, and loads the bar-element model framed
// with it. Each button replaces or adds objects on the page itself.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TLineLoadFm : public TEditorDialog
{
public:
    explicit TLineLoadFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTableWidget* StringGrid1 = nullptr; // 坐标X, 荷载q(kN/m); the rows numbered
    QSpinBox* SpinEdit1 = nullptr;       // 区间总数:
    QLineEdit* Edit2 = nullptr;          // 分布荷载最大高度(m):
    QLineEdit* Edit3 = nullptr;          // 比例系数：
    QLineEdit* Edit1 = nullptr;          // 单元上荷载最大高度(m):
    QPushButton* Button3 = nullptr;      // 线荷载高度修改(&S)
    QPushButton* Button6 = nullptr;      // 线荷载按比例修改(&X)
    QPushButton* Button5 = nullptr;      // 总荷载计算(&L)
    QPushButton* Button4 = nullptr;      // 框选有限元加载(&J)
    QPushButton* Button1 = nullptr;      // 关闭(&C)
    QPushButton* Button2 = nullptr;      // 帮助(&H)
    QMenu* PopupMenu1 = nullptr;

    void FormInitialize();
    TOLines GetTopOlinesOfLineOlines() const;
    void Button3Click();
    void Button6Click();
    void Button5Click();
    void Button4Click();
    void EXCELLI1Click();
    void EXCELLL1Click();
    void EXCELLX1Click();
};

// Registers the editor of the line load objects with the object dispatcher.
void InstallLineLoadEditor();
