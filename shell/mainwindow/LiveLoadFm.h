#pragma once
// The load combination dialog "荷载组合" (kind 502, "荷载组合对象"), opened
// by the object dispatcher on a double click: lanes, distribution factor,
// crowd load and, on a page whose name contains "组合", the load cases the
// project has pages for. "确定(&O)" writes the object back in place.
#include "forms/EditorDialog.h"
#include "segments/LoadCombination.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class TMainForm;

class TLiveLoadFm : public TEditorDialog
{
public:
    explicit TLiveLoadFm(QWidget* parent = nullptr);

    TOLines comOlines;
    QList<TCombinationCase> cases; // the items of CheckListBox1 in order

    QLineEdit* Edit1 = nullptr;           // 车道数:
    QLineEdit* Edit2 = nullptr;           // 横向分配系数:
    QLineEdit* Edit3 = nullptr;           // 步道人群荷载:
    QListWidget* CheckListBox1 = nullptr; // the cases, checkable
    QPushButton* Button3 = nullptr;       // 确定(&O)
    QPushButton* Button2 = nullptr;       // 关闭(&C)
    QPushButton* Button4 = nullptr;       // 帮助(&H)

    void FormInitialize();
    void Button3Click();

private:
    TLiveLoadData m_read;
};

// Registers the editor of the load combination objects with the object dispatcher.
void InstallLiveLoadEditor(TMainForm& form);
