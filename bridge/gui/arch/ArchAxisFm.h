#pragma once
// The arch axis dialog "拱轴线" of an arch axis object (kind 90): creates
// and replaces the axis or the rib outline, shows the lengths of the axis
// and of its edges and builds the segment models of the hoisting
// calculation. Opened by the object dispatcher, by the workbench's arch tool
// for a new axis, and by the hoisting dialog.
#include "arch/HlArchAxis.h"
#include "records/PubTypes.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

class TarchAxisFm : public QDialog
{
public:
    explicit TarchAxisFm(QWidget* parent = nullptr);
    ~TarchAxisFm() override;

    TOLines Olines;
    TLine Line0;
    TUserDefPoint basePt;
    double m = 1.3, l0 = 0, f = 0.3, ys = 1.812, yx = 1.688, camber = 0.0737;
    int segCount = 9, divCount = 48;
    TDoubleArray segX;
    std::unique_ptr<THlArchAxis> ArchAxis;
    int segIndex = 1, divideCount = 3;
    bool isFromArchCalculationFm = false;
    int direction = 0;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* Edit[7] = {}; // Edit1..Edit6 by tag
    QSpinBox* divCountSpinEdit = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr;                 // 创建拱轴线
    QPushButton* Button4 = nullptr;                 // 创建轮廓
    QPushButton* Button6 = nullptr;                 // 拱肋轮廓 (hidden)
    QPushButton* ZeroMomentButton = nullptr;        // 零弯矩法节段模型, tag 0
    QPushButton* ZeroDisplacementButton = nullptr;  // 零位移法分段模型, tag 100
    QPushButton* ContinuousSegmentButton = nullptr; // 创建连续段: kind 93
    QGroupBox* SpacingGroup = nullptr;              // 大段水平间距 (hidden)
    QTableWidget* StringGrid2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;  // 大段数
    QSpinBox* SpinEdit2 = nullptr;  // 段序号
    QSpinBox* SpinEdit3 = nullptr;  // 细分段数
    QPushButton* Button5 = nullptr; // 创建段
    QLineEdit* innerHypobolicEdit = nullptr;
    QLineEdit* axisHypobolicEdit = nullptr;
    QLineEdit* outerHypobolicEdit = nullptr;
    QPushButton* Button8 = nullptr; // 计算
    QPushButton* CloseButton = nullptr;

    void FormInitialize();
    void SpinEdit1Change();
    void EditChange(int tag);
    bool GetSegXFromStringGrid2();
    void Button1Click();
    void Button4Click();
    void Button5Click();
    void Button8Click();
    void Button9Click(int tag);
    void ContinuousSegmentClick();

protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    // The six values checked (a refusal names the field and its text) and
    // copied into the axis; false when one is refused.
    bool CopyToArchAxis();
    bool CheckEdits();
    void ShowValue(int tag, double v);
    void Finish();
    bool m_showing = false;
};

// Registers the dialog with the object dispatcher and the workbench's arch tool.
void InstallArchAxisEditor();
void UninstallArchAxisEditor();
