#pragma once
// "分界线对象": the boundary-line dialog. Opened by the dispatcher on a
// boundary line (kind 152; DirectionOlines is the object, FormInitialLize
// fills the dialog from it and its frame) and when a guide line is finished
// with Enter (DirectionOlines is the guide line, the dialog is not
// initialised). Its pages:
//   "功能1 "               types of one or all boundary lines of the frame, a
//                          row of boundary lines from a spacing grid, the
//                          continuous-beam model;
//   "功能2 ", "功能3 "     guide-line section tools (tabs hidden);
//   "截面区域荷载组合计算" load values, region loads (Button15, Button17) and
//                          the equal-load or equal-area split (Button20).
// Every command that changes the page closes the dialog; a refused one
// leaves it open and the page unchanged.
//
// The region-load buttons, the block objects for the hanging basket and the
// tools of the hidden pages are wired in CaseSymbolFmRegions.cpp:
// ConnectRegionLoadPage() and ConnectGuideLinePages() run at the end of the
// constructor, once every control exists. What those commands share with
// the others: ReadLoadValues() (every load field converted first),
// FrameOrPageObjectsOfKind(), BoundaryOlinesSet with WriteBoundaryLoadValues()
// (boundary/BoundaryLines.h) for the remembered values, and the warning
// caption below.
#include "forms/EditorDialog.h"
#include "boundary/BoundaryLines.h"
#include "records/PubTypes.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// Caption of the dialog's warnings.
inline const QString kCaseSymbolWarningCaption = QStringLiteral("Tarvola 2017");

class TCaseSymbolFm : public TEditorDialog
{
public:
    explicit TCaseSymbolFm(QWidget* parent = nullptr);

    // State the commands work on.
    TOLines DirectionOlines;      // the edited object, or the drawn guide line
    TOLines Olines;               // copy of DirectionOlines made by FormInitialLize
    TOLinesSet BoundaryOlinesSet; // boundary lines of the frame, from left (FormInitialLize)
    // Block objects for the hanging-basket calculation (CreatBolckOlines).
    bool isCreateBlockObject = false;
    double outMuBanG = 0, InerMuBanG = 0, BottomMuBanG = 0;
    TOLines blockLoadOlines;
    TOLines snapedBoxSecOlines;
    TOLinesSet effectiveBoundOlinsSet;
    TLine savedBaseBottomLine;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // "功能1 "
    QWidget* TabSheet2 = nullptr; // "功能2 " (tab hidden)
    QWidget* TabSheet3 = nullptr; // "功能3 " (tab hidden)
    QWidget* TabSheet4 = nullptr; // "截面区域荷载组合计算"

    // "功能1 ": 边界线定义与创建
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button11 = nullptr; // 边界线类型定义(&D)
    QPushButton* Button19 = nullptr; // 批量边界线类型定义(&A)
    // 连续梁模型自动创建
    QLineEdit* Edit1 = nullptr;      // 单元最大长度:
    QPushButton* Button10 = nullptr; // 创建连续梁计算模型(&L)
    // 边界线批量处理
    QSpinBox* SpinEdit1 = nullptr;       // 区间总数:
    QTableWidget* StringGrid1 = nullptr; // one row per interval, column "长度"
    QMenu* PopupMenu1 = nullptr;
    QLineEdit* Edit13 = nullptr;     // 长度：
    QCheckBox* CheckBox2 = nullptr;  // 全为边界线
    QPushButton* Button18 = nullptr; // 创建(&J)

    // "功能2 " (guide-line section tools)
    QPushButton *Button1 = nullptr, *Button5 = nullptr, *Button4 = nullptr, *Button9 = nullptr, *Button2 = nullptr,
                *Button7 = nullptr, *Button8 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button16 = nullptr;
    // "功能3 " 创建单元正应力图
    QLineEdit *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
    QPushButton* Button6 = nullptr;

    // "截面区域荷载组合计算": 标准荷载取值
    QLineEdit *Edit2 = nullptr, *Edit9 = nullptr, *Edit8 = nullptr, *Edit11 = nullptr, *Edit3 = nullptr,
              *Edit12 = nullptr, *Edit10 = nullptr, *Edit15 = nullptr;
    QPushButton* Button15 = nullptr;     // 区域集中荷载计算(&G), tag 0
    QPushButton* Button17 = nullptr;     // 横向分布荷载计算(&Q), tag 100
    QCheckBox* CheckBox1 = nullptr;      // 上下区域分离
    QCheckBox* CheckBox3 = nullptr;      // 计算文档输出
    QButtonGroup* RadioGroup1 = nullptr; // 分割方式: 0 等荷载, 1 等面积
    QSpinBox* SpinEdit2 = nullptr;       // 分割块数：
    QPushButton* Button20 = nullptr;     // 截面等荷载分割计算

    QPushButton* Button3 = nullptr;  // 关闭(&C)
    QPushButton* Button12 = nullptr; // 帮助(&H)

    void FormInitialLize();

    // The load values of the fields, every one converted before a command
    // uses any (EConvertError with the conversion message otherwise).
    TBoundaryLoadValues ReadLoadValues() const;
    // The objects of a kind in the frame of DirectionOlines; all of them on
    // the active page when the frame holds none.
    TOLinesSet FrameOrPageObjectsOfKind(int kind) const;

    // "功能1 " commands; each returns true when it changed the page and closed.
    bool Button11Click();
    bool Button19Click();
    bool Button18Click();
    bool Button10Click();
    void SpinEdit1Change();
    void EXCELLI1Click();
    void EXCELLL1Click();
    void EXCELLX1Click();
    void Button12Click();
    // "截面区域荷载组合计算"
    void RadioGroup1Click();
    bool Button20Click();

    // Region loads of the section (Button15 with tag 0, Button17 with 100).
    bool Button15Click(int tag);
    // The block objects of the section for the hanging basket, without showing the dialog.
    void CreatBolckOlines();

private:
    void ConnectRegionLoadPage();
    void ConnectGuideLinePages();
    QList<double> GridSpacings() const;
};

// Opens the dialog on a finished guide line (not initialised) and resets
// the drawing modes afterwards.
void OpenCaseSymbolFmOnGuideLine(const TOLines& guide);
// Registers the dialog as the dispatcher's editor of boundary lines.
void InstallCaseSymbolEditor();
