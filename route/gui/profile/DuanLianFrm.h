#pragma once
// The chainage-break table dialog "断链数据" (kind 7670): the equations of a
// route as chainage before and after each break, and the table's name. It
// is opened on a new table by the ribbon (command 84, the result then placed
// with the mouse) and on a stored one by the object dispatcher.
#include "records/PubTypes.h"

#include <QDialog>

class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TDuanLian_Frm : public QDialog
{
public:
    explicit TDuanLian_Frm(QWidget* parent = nullptr);

    TOLines Olines;
    QString ID;

    QSpinBox* SpinEdit1 = nullptr;       // 断链数：
    QTableWidget* StringGrid1 = nullptr; // the equations
    QLineEdit* Edit1 = nullptr;          // 断链名称：
    QPushButton* Button1 = nullptr;      // 确定(&O)
    QPushButton* Button2 = nullptr;      // 关闭(&C)
    QPushButton* Button3 = nullptr;      // 帮助(&H)
    QMenu* PopupMenu1 = nullptr;

    void FormIntitialLize();
    void FormInitialize() { FormIntitialLize(); }
    void SpinEdit1Change();
    // Stores the table in Olines and closes with OK; false (the dialog
    // stays open) after a message.
    bool Button1Click();
    void Excel1Click();
    void Excel2Click();
    void Excel3Click();
};

// Command 84: a new chainage-break table, placed with the mouse on OK.
void RunNewDuanLianTable();
// Registers the editor of kind 7670 with the object dispatcher.
void InstallDuanLianEditor();
