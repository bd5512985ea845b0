#pragma once
// The steel suspended-box form "钢吊箱计算对象": opened by the object
// dispatcher on a suspended-box feature line (kind 7750). It creates the
// inner and outer waling outlines, snaps the feature lines to the wall line,
// matches waling heights to the ribs and switches the rib labels of the
// page; each action changes the page and closes the form.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TGangDiaoXiangFm : public QDialog
{
public:
    explicit TGangDiaoXiangFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit1 = nullptr;     // inner waling distance (mm)
    QLineEdit* Edit2 = nullptr;     // outer waling distance (mm)
    QPushButton* Button1 = nullptr; // 内轮廓创建(&N)
    QPushButton* Button2 = nullptr; // 外轮廓创建(&W)
    QPushButton* Button3 = nullptr; // 特征线对齐处理(&S)
    QPushButton* Button4 = nullptr; // 围囹位置微调(&T)
    QPushButton* Button5 = nullptr; // MIDAS命令流生成(&M)
    QCheckBox* CheckBox1 = nullptr; // 吊箱轮廓线 (hidden)
    QCheckBox* CheckBox2 = nullptr; // 竖肋规格
    QCheckBox* CheckBox3 = nullptr; // 横肋规格
    QPushButton* Button6 = nullptr; // 关闭(&C)
    QPushButton* Button7 = nullptr; // 帮助(&H)

    void FormInitialLize();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void CheckBoxClick();

private:
    void Replace(const TOLinesSet& oldSet, const TOLinesSet& newSet);
    void Done();
};

void InstallGangDiaoXiangForm();
void UninstallGangDiaoXiangForm();
