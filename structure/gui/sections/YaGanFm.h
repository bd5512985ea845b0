#pragma once
// "压杆计算": the stability check of a steel compression member, opened by
// the object dispatcher for a compression member (kind 149) or by the
// section form with the member's section object. Its report button runs the
// check, writes the Word report and stores the settings on the object.
#include "records/PubTypes.h"
#include "sections/YaGanCheck.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TYaGanFm : public QDialog
{
public:
    explicit TYaGanFm(QWidget* parent = nullptr);

    TOLines Olines;        // the member's section object
    TOLines copyOLines;    // the page object that receives the settings (empty: Olines itself)
    TOLines sideSecOlines; // the lacing-bar or batten section object of a lattice member
    bool ExportOutWord = false;

    QComboBox* ComboBox4 = nullptr; // 压杆类型
    QComboBox* ComboBox1 = nullptr; // 材料
    QComboBox* ComboBox2 = nullptr; // 绕X-X截面类型
    QComboBox* ComboBox3 = nullptr; // 绕Y-Y截面类型
    QComboBox* ComboBox5 = nullptr; // 绕X-X轴约束
    QComboBox* ComboBox6 = nullptr; // 绕Y-Y轴约束
    QLineEdit* Edit1 = nullptr;     // 杆件长度
    QLineEdit* Edit2 = nullptr;     // 轴力
    QLineEdit* Edit3 = nullptr;     // 削弱面积
    QLineEdit* Edit4 = nullptr;     // 相邻缀件中心距
    QLabel* Label4 = nullptr;
    QRadioButton* RadioButton1 = nullptr; // 是缀条
    QRadioButton* RadioButton2 = nullptr; // 是缀板
    QPushButton* Button1 = nullptr;       // 关闭
    QPushButton* Button2 = nullptr;       // 帮助
    QPushButton* Button3 = nullptr;       // 确定
    QPushButton* Button4 = nullptr;       // 计算结果文档 (tag 100)

    void FormInitialLize();
    void FormInitialize() { FormInitialLize(); }
    // The settings of the controls; a number edit that is not a number throws.
    TYaGanSettings Settings() const;
    void ShiFuYaGanWenDingJsuan();
    void GeGouShiYaGanWenDingJsuan();
    // Stores the settings on the object and closes; false when an edit is not a number.
    bool Button3Click();
    void Button4Click(int tag = 100);
    void Button2Click();
    void ComboBox4Change();

    // The result of the last check (tests, the report).
    TYaGanResult LastResult;

private:
    void Publish(const TYaGanResult& r, bool lattice);
};

void InstallYaGanEditor();
