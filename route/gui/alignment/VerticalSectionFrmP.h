#pragma once
// The route vertical section dialog "线路纵断面" (kind 7647): grade points
// with their vertical curve radii, the ground line, the chainage-break
// table the section follows, display settings, and the design elevation
// and vertical curve element tables. Opened by the object dispatcher on a
// stored section and by the ribbon (command 93) on a new one.
#include "alignment/VerticalSectionP.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TGridFrame;

class TfrmVerticalSection : public QDialog
{
public:
    explicit TfrmVerticalSection(QWidget* parent = nullptr);
    ~TfrmVerticalSection() override;

    std::unique_ptr<TVerticalSection> VerticalSec;
    TOLines Olines;
    TOLinesSet BrLinkOLinesSet;
    TOLines BrLinkOlines;
    QString BrLinkName;
    int Version = 1;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabDesign = nullptr;     // 设计线数据
    QWidget* TabGround = nullptr;     // 地面线数据
    QWidget* TabStakes = nullptr;     // 中桩高程计算
    QSpinBox* SpinEdit1 = nullptr;    // 变坡点数：
    TGridFrame* GridFrame1 = nullptr; // grade points
    QLineEdit* Edit1 = nullptr;       // 高程增量：
    QPushButton* Button5 = nullptr;   // 修改
    QComboBox* ComboBox1 = nullptr;   // 断链
    QLineEdit* Edit2 = nullptr;       // 网格横向间距：
    QLineEdit* Edit3 = nullptr;       // 网格纵向间距：
    QLineEdit* Edit4 = nullptr;       // 纵横显示比例：
    QLineEdit* Edit5 = nullptr;       // 显示字体大小：
    QPushButton* Button6 = nullptr;   // 自适应
    QPushButton* Button7 = nullptr;   // 纵断面曲线要素表(&G)
    QSpinBox* SpinEdit2 = nullptr;    // 地面点数：
    TGridFrame* GridFrame2 = nullptr; // ground points
    QCheckBox* CheckBox2 = nullptr;   // 由三维坐标反算
    QGroupBox* GroupBox3D = nullptr;  // 三维坐标
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button8 = nullptr;   // <<
    QSpinBox* SpinEdit3 = nullptr;    // 加桩数：
    TGridFrame* GridFrame3 = nullptr; // extra stakes
    QLineEdit* Edit6 = nullptr;       // 桩间距：
    QLineEdit* Edit7 = nullptr;       // 起始桩号:
    QLineEdit* Edit8 = nullptr;       // 终点桩号:
    QCheckBox* CheckBox3 = nullptr;   // 逐桩点
    QCheckBox* CheckBox4 = nullptr;   // 竖曲线主点
    QPushButton* Button9 = nullptr;   // 中桩高程计算(&H)
    QCheckBox* CheckBox1 = nullptr;   // 地面线
    QPushButton* Button1 = nullptr;   // 确定(&O)
    QPushButton* Button2 = nullptr;   // 关闭(&C)
    QPushButton* Button3 = nullptr;   // 帮助(&H)
    QPushButton* Button4 = nullptr;   // 关联设置(&S)

    void FormInitialize();
    void LoadBrokenLinkList();
    void SetBrokenLinkOfOlines(const TOLines& olines);
    bool SetDesignDataToSection();
    void SetDMLineDataToSection();
    TOLines GetSectionOlines();

    bool Button1Click(); // 确定(&O)
    void Button4Click(); // 关联设置(&S)
    void Button5Click(); // 修改
    void Button6Click(); // 自适应
    void Button7Click(); // 纵断面曲线要素表(&G)
    void Button8Click(); // <<
    void Button9Click(); // 中桩高程计算(&H)
    void CheckBox1Click();

private:
    void SetGridRows(TGridFrame* frame, int count);
    void Guarded(const std::function<void()>& f);
};

// Command 93: a new vertical section, appended to the active page on OK.
void RunNewVerticalSection();
// Registers the editor of kind 7647 with the object dispatcher.
void InstallVerticalSectionEditor();
