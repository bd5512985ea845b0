#pragma once
// The section-steel plan form "型钢平面对象": opened by the object dispatcher
// on a section-steel cross beam (kind 106). It shows the member's data,
// turns it to a new skew angle keeping its extent across the support, and
// re-spaces the cross beams of the same frame.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

class TxgObjectFm : public QDialog
{
public:
    explicit TxgObjectFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboBox1 = nullptr; // 型钢类型
    QComboBox* ComboBox2 = nullptr; // 型钢规格
    QSpinBox* SpinEdit1 = nullptr;  // 截面数
    QLineEdit* Edit1 = nullptr;     // 净间距
    QLineEdit* Edit2 = nullptr;     // 杆件长
    QLineEdit* Edit3 = nullptr;     // 偏角(度)
    QComboBox* ComboBox3 = nullptr; // 显示状态
    QCheckBox* CheckBox1 = nullptr; // 杆件铅直长保持不变
    QCheckBox* CheckBox2 = nullptr; // 显示钢管立柱平面
    QTableWidget* StringGrid1 = nullptr;
    QPushButton* Button3 = nullptr; // 型钢修改(&X)
    QPushButton* Button4 = nullptr; // 横梁中心间距调整(&T)
    QPushButton* Button1 = nullptr; // 关闭(&C)
    QPushButton* Button2 = nullptr; // 帮助(&H)

    int FormInitialize();
    void Button3Click();
    void Button4Click();
    // The support's control argument line with its big cross-beam data.
    TLine GetXingGangDataLine() const;

private:
    TOLinesSet Members() const;
};

void InstallxgObjectForm();
void UninstallxgObjectForm();
