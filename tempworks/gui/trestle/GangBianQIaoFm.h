#pragma once
// The steel trestle form "钢便桥计算模式": opened by the object dispatcher on a
// trestle calculation object (kind 1955). Each calculation button hands the
// objects of the trestle's frame to the trestle calculation, builds the models
// of one member family under the chosen live load, puts them above the
// nearest rectangle of the page and closes; a layout that does not fit shows
// its message and leaves the page and the form as they were.
#include "records/PubTypes.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QGroupBox;

class TGangBianQIaoFm : public QDialog
{
public:
    explicit TGangBianQIaoFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "模式I"
    QWidget* TabSheet2 = nullptr; // "模式II", hidden
    QTextEdit* RichEdit1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;     // "活载类型"
    QRadioButton* RadioCar = nullptr;     // 汽车 (0)
    QRadioButton* RadioTrailer = nullptr; // 履带 (1)
    QPushButton* Button1 = nullptr;       // Tag 1 小纵梁
    QPushButton* Button2 = nullptr;       // Tag 2 小横梁
    QPushButton* Button3 = nullptr;       // Tag 3 承重梁
    QPushButton* Button4 = nullptr;       // Tag 4 大横梁
    QPushButton* Button5 = nullptr;       // Tag 5, hidden
    QPushButton* Button6 = nullptr;       // Tag 6, hidden
    QPushButton* Button7 = nullptr;       // 关闭
    QPushButton* Button8 = nullptr;       // 帮助

    int RadioGroupItemIndex() const;
    // The click of the button of the tag; false when it failed (its message
    // shown, nothing appended).
    bool Button1Click(int tag);
};

void InstallGangBianQIaoForm();
void UninstallGangBianQIaoForm();
