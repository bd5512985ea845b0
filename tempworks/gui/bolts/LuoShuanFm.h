#pragma once
// The bolt-group dialog "钢结构连接", opened by the object dispatcher on a
// bolt-group object (kind 154): the ordinary-bolt page and the friction-type
// high-strength bolt page share the keys of line 1; each page saves its
// values into the object ("GQLS=" tells which page) and runs its check, whose
// report goes to Word and whose summary goes to the result window.
#include "records/PubTypes.h"
#include "temporary/LuoShuanCheck.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TLuoShuanFm : public QDialog
{
public:
    explicit TLuoShuanFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 普通螺栓连接
    QWidget* TabSheet2 = nullptr; // 摩擦型高强螺栓连接
    QWidget* TabSheet3 = nullptr; // 焊缝连接
    // Fx, Fy, T, N, M, t, d0 of the ordinary page (1..7) and the friction page (8..14).
    QLineEdit* Edit[15] = {};
    QComboBox* ComboBox1 = nullptr;      // ordinary grade
    QComboBox* ComboBox2 = nullptr;      // ordinary diameter
    QComboBox* ComboBox3 = nullptr;      // member steel
    QComboBox* ComboBox5 = nullptr;      // friction grade
    QComboBox* ComboBox6 = nullptr;      // friction diameter
    QComboBox* ComboBox7 = nullptr;      // member steel
    QComboBox* ComboBox8 = nullptr;      // faying surface
    QButtonGroup* RadioGroup1 = nullptr; // 剪切面
    QButtonGroup* RadioGroup2 = nullptr; // 连接类型 (ordinary)
    QButtonGroup* RadioGroup3 = nullptr; // 摩擦面
    QButtonGroup* RadioGroup4 = nullptr; // 连接类型 (friction)
    QPushButton* Button1 = nullptr;      // 计算 (ordinary)
    QPushButton* Button2 = nullptr;      // 确定: save the ordinary page
    QPushButton* Button3 = nullptr;      // 关闭
    QPushButton* Button4 = nullptr;      // 帮助
    QPushButton* Button5 = nullptr;      // 计算 (friction)
    QPushButton* Button6 = nullptr;      // 数据保存: save the friction page

    void forminitialize();
    void FormInitialize() { forminitialize(); }
    void RadioGroup2Click();
    void RadioGroup4Click();
    void Button1Click();
    void Button5Click();
    // Both saves read every edit first: a text that is not a number is shown
    // and leaves the object on the page as it was.
    void Button2Click();
    void Button6Click();

    // The values of a page, edits converted (EConvertError on bad text).
    TBoltInputs OrdinaryInputs() const;
    TBoltInputs FrictionInputs() const;

private:
    QGroupBox* m_group1 = nullptr;
    QGroupBox* m_group3 = nullptr;
    QList<QWidget*> m_bearing1; // disabled for "抗拉连接" on the ordinary page
    QList<QWidget*> m_bearing2; // and on the friction page
    void Save(bool friction);
};

void InstallLuoShuanForm();
void UninstallLuoShuanForm();
