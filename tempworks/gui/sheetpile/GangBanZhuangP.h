#pragma once
// The sheet-pile object form "钢板桩计算模式", opened by the object dispatcher
// on a sheet-pile object (kind 1215): the pit, the soil below its bottom, the
// outer-wall pressure table and the waling spacings. "确定(&O)" reads every
// value first, builds the new object and its pressure diagrams, and only
// then replaces the object and its previous diagrams on the page; a bad
// value or a table of zero pressures shows its message and changes nothing.
#include "docx/WordOMaths.h"
#include "records/PubTypes.h"
#include "sheetpile/GangBanZhuangObjectP.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

class TGangBanZhuangFm : public QDialog
{
public:
    explicit TGangBanZhuangFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    // 1 γ, 2 φ, 3 H, 4 t, 5 W, 6 γ (again, behind the pile), 7 φ behind the
    // pile, 8 the shear at the zero point, 9 c; 10 … 15 the "d0=" … "d5=" group.
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QLineEdit *Edit10 = nullptr, *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr,
              *Edit15 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // 高度, q1, q2
    QTableWidget* StringGrid2 = nullptr; // 围囹间距
    QTableWidget* StringGrid3 = nullptr; // page 水平压力
    QListWidget* ListBox1 = nullptr;
    QCheckBox* checkBox2 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QCheckBox* checkBox3 = nullptr;      // 初始化支撑数据
    QButtonGroup* RadioGroup1 = nullptr; // 0 等反力布置, 1 等弯矩布置
    QPushButton* Button1 = nullptr;      // 创建水平等值梁 (tag 100)
    QPushButton* Button2 = nullptr;      // 创建铅直等值梁 (tag 0)
    QPushButton* Button4 = nullptr;      // 桩顶最大允许跨度
    QPushButton* Button5 = nullptr;      // 入土深度
    QPushButton* Button7 = nullptr;      // 倾覆稳定性
    QPushButton* Button12 = nullptr;     // 主动、被动土压力
    QPushButton* Button8 = nullptr;      // 确定
    QPushButton* Button9 = nullptr;      // 关闭
    QPushButton* Button10 = nullptr;     // 帮助

    void FormInitialize();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void Button8Click();
    void Button10Click();
    // The equivalent beam of the button's tag appended to the page; closes.
    void Button2Click(int tag);
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void Button12Click();

    // The report the calculation buttons wrote last.
    TWordApp WordApp;
    // The cantilever span of the last "计算结果(&Z)", m.
    double LastSpan = 0;

    // The form's values; EConvertError on a text that is not a number.
    TSheetPileObjectData ReadForm() const;
    // The new object followed by its diagrams, from the form's values.
    TOLinesSet BuildObjects() const;
    // Drawing scale of the table's pressures (60 screen pixels for the largest).
    double GetForceU() const;
    double GetXiuZhengK(double& Ka, double& Kp) const;
    double GetYaLiZeroPoint(TUserDefPoint& zeroPt, const TOLines& O1215Lines) const;
    TOLinesSet CreateDengZhiLiang(TOLines& O1215Lines, int tag) const;
};

void InstallGangBanZhuangObjectForm();
void UninstallGangBanZhuangObjectForm();
