#pragma once
// The member table form "构件表": the named members of a temporary-support
// calculation, each a material and a section, listed on the page "构件表"
// and designed one at a time on the page "构件设计". Opened by the object
// dispatcher on a member table (kind 7714) and, without an object, by the
// item "构件表" of the function-table gallery; on OK `Olines` is the table
// object (TGouJianGrid::GetOlines).
#include "bars/GouJianGridP.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TGouJianGrid_Frm : public QDialog
{
public:
    explicit TGouJianGrid_Frm(QWidget* parent = nullptr);

    TOLines Olines;
    TGouJianGrid GouJianGrid;
    TUserDefPoint BasePt;
    int ActiveID = 0;
    TLine ActivePropertyLine;
    TOLines ActiveSecOLines;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;           // 构件表
    QWidget* TabSheet2 = nullptr;           // 构件设计
    QTableWidget* AdvStringGrid1 = nullptr; // one row per member
    QSpinBox* SpinEdit1 = nullptr;          // 构件数：
    QLineEdit* Edit1 = nullptr;             // 构件名称：
    QComboBox* ComboBox1 = nullptr;         // material kind
    QLineEdit* Edit2 = nullptr;             // 容重：
    QLineEdit* Edit3 = nullptr;             // 弹性模量：
    QLineEdit* Edit4 = nullptr;             // 抗弯：
    QLineEdit* Edit5 = nullptr;             // 抗剪：
    QLineEdit* Edit12 = nullptr;            // 挠度限定值：     1/
    QComboBox* ComboBox2 = nullptr;         // 截面类型：
    QGroupBox* ShapeGroup = nullptr;        // 型钢截面
    QComboBox* ComboBox6 = nullptr;         // shape family
    QComboBox* ComboBox3 = nullptr;         // shape size
    QSpinBox* SpinEdit2 = nullptr;          // number of shapes
    QLineEdit* Edit7 = nullptr;             // spacing (mm)
    QGroupBox* CombinedGroup = nullptr;     // 型钢组合截面
    QComboBox* ComboBox5 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // 槽口相对
    QLineEdit* Edit13 = nullptr;      // spacing
    QLineEdit* Edit8 = nullptr;       // top plate width
    QLineEdit* Edit9 = nullptr;       // top plate height
    QLineEdit* Edit10 = nullptr;      // bottom plate width
    QLineEdit* Edit11 = nullptr;      // bottom plate height
    QGroupBox* SimpleGroup = nullptr; // 圆截面 / 圆环截面 / 矩形截面
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLabel* Image1 = nullptr;       // section preview
    QPushButton* Button5 = nullptr; // 更新预览图(&U)
    QPushButton* Button1 = nullptr; // 确定(&O)
    QPushButton* Button2 = nullptr; // 关闭(&C)
    QPushButton* Button3 = nullptr; // 帮助(&H)

    void FormInitialize();
    // A new member of number n (steel, ring 48 × 3.5) at the base point; its
    // name is "构件" + n, or the next free number when that name is taken.
    void CreateDefaultGouJian(int n, TLine& propertyLine, TOLines& secOlines) const;
    // The design page for member `id` (1-based).
    void ShowGouJian(int id);
    // Section and "SecArg=" text from the design controls; throws for an
    // argument that is not a number, no section kind chosen, or arguments
    // that build no section (a size not above 0, a ring wall of half the
    // diameter or more, a shape not in the catalogue).
    TOLines GetSecOlinesOfDesign(QString& secArg) const;
    // Stores the design; false, with the message, for a name another member has.
    bool SaveGouJian();
    void ShowSecPreview(const TOLines& secOlines);
    void UpdateGouJianRow(int id);
    void SetMemberCount(int count);
    void MaterialChanged(int index);
    void SectionKindChanged(int index);
    void FillSizeList(QComboBox* sizes, int family);
    void Button1Click();
    void Button2Click();

    TOLines& PropertyOlines() { return FPropertyOlines; }
    TOLinesSet& SecOlinesSet() { return FSecOlinesSet; }

private:
    TOLines FPropertyOlines{TLine()};
    TOLinesSet FSecOlinesSet{TOLines()};
    bool FDesigning = false;
};

// The editor of kind 7714 with the dispatcher and the gallery item "构件表".
void InstallGouJianGridForm();
void UninstallGouJianGridForm();
