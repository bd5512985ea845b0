#pragma once
// The continuous-girder segment table "连续梁节段数据库对象" (kind 1641,
// "连续梁纵断面模型"), opened by the object dispatcher on a double click:
// the sections' chainage, top elevation and depth. It takes the top
// elevations from the page's vertical profile, stores the table in the
// object, and turns it into a continuous-girder segment elevation object
// (a monitoring object marked "LXL=" 1) on a new page.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QMenu;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TLianXuLiangJieDuanFm : public TEditorDialog
{
public:
    explicit TLianXuLiangJieDuanFm(QWidget* parent = nullptr);

    TOLines Olines;     // the object without its cell lines
    TOLines copyOlines; // the object as opened: finds it on the page

    QTableWidget* StringGrid1 = nullptr; // 桩号, 梁顶标高, 梁高; rows numbered
    QSpinBox* SpinEdit1 = nullptr;       // 截面数:
    QPushButton* Button3 = nullptr;      // 提取截面梁顶标高(&E)
    QPushButton* Button4 = nullptr;      // 数据保存(&S)
    QPushButton* Button5 = nullptr;      // 创建连续梁节段高程对象(&G)
    QPushButton* Button1 = nullptr;      // 关闭(&C)
    QPushButton* Button2 = nullptr;      // 帮助(&H)
    QMenu* PopupMenu1 = nullptr;

    void FormInitialize();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    // Pastes spreadsheet rows: the section count follows the rows (at most
    // 1000), an empty field keeps its cell.
    void EXCELLI1Click(const QString& clipboardText);
    void EXCELLX1Click();
};

// Registers the editor of kind 1641 with the object dispatcher.
void InstallLianXuLiangJieDuanEditor();
