#pragma once
// The dialog "桥梁临时结构计算模式" (ribbon command 75): each button copies
// the template page of one calculation mode from the reference project into
// the open project, as a new page ("追加到新页面") or onto the active page,
// at the base point of one selected point label or arrow. The supports'
// modes stand on the tab "计算模式I", the hanging basket, sheet pile and
// trestle on "计算模式II".
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QTabWidget;

class TJiSuanMoShi_Frm : public QDialog
{
public:
    explicit TJiSuanMoShi_Frm(QWidget* parent = nullptr);

    TOLinesSet SelOlinesSet;

    QTabWidget* PageControl1 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 追加到新页面
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr; // 关闭(&C)
    QPushButton* Button8 = nullptr; // 帮助(&H)
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button15 = nullptr;

    // The click of every template button: copies the reference page named
    // by the button's tag, then closes the dialog. A missing reference
    // project or page is reported and the dialog stays open.
    void Button11Click(QPushButton* sender);

    static int Tag(const QPushButton* button);
};

// Command 75 of the ribbon.
void InstallJiSuanMoShiForm();
void UninstallJiSuanMoShiForm();
