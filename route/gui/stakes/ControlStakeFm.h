#pragma once
// "三维坐标点": the editor of the page's 3D coordinate points (kind 55) and,
// for an object with "Tunel=" 1, of tunnel blast holes (kind 56). Opened by
// the object dispatcher; its buttons change the current page themselves.
#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TMemoFrame;

class TControlStakeFm : public QDialog
{
public:
    explicit TControlStakeFm(QWidget* parent = nullptr);

    TOLines Olines;
    TLine baseLine;
    TUserDefPoint basePt;

    QTabWidget* PageControl = nullptr;
    QWidget* SinglePage = nullptr; // 单个坐标点
    QWidget* ListPage = nullptr;   // 三维坐标点组
    QWidget* PolarPage = nullptr;  // 极坐标放样计算
    QWidget* HolePage = nullptr;   // 隧道炮眼
    // 单个坐标点
    QLineEdit* NEdit = nullptr;
    QLineEdit* EEdit = nullptr;
    QLineEdit* ZEdit = nullptr;
    QLineEdit* NameEdit = nullptr;
    QCheckBox* ShowNameCheck = nullptr;  // 显示控制点名
    QPushButton* ModifyButton = nullptr; // 创建或修改(&C)
    // 三维坐标点组
    TMemoFrame* Memo = nullptr;
    QCheckBox* ListShowNameCheck = nullptr; // 显示点名称
    QPushButton* CreateButton = nullptr;    // 创建控制点(&C)
    QPushButton* ClearButton = nullptr;     // 清除控制点(&Q)
    // 极坐标放样计算: the setting-out table from a station to the other points
    QLineEdit* StationEdit = nullptr;   // 站点名称：
    QLineEdit* BackSightEdit = nullptr; // 后视点名称：
    QLineEdit* ProjectEdit = nullptr;   // 项目名称：
    QPushButton* PolarButton = nullptr; // 放样计算(&F)
    // 隧道炮眼
    QLineEdit* ContourSpacing = nullptr;
    QRadioButton *BothSides = nullptr, *LeftSide = nullptr, *RightSide = nullptr;
    QPushButton* ContourButton = nullptr; // 布置(&B)
    QLineEdit* RowSpacing = nullptr;
    QSpinBox* RowCount = nullptr;
    QPushButton* HorizontalButton = nullptr; // 水平布置(&S)
    QPushButton* VerticalButton = nullptr;   // 竖向布置(&V)
    QLineEdit* CopyDx = nullptr;
    QLineEdit* CopyDy = nullptr;
    QPushButton* CopyButton = nullptr;       // 布置(&U)
    QCheckBox* AllHolesCheck = nullptr;      //  针对所有炮眼
    QPushButton* CoordinateButton = nullptr; // 三维点坐标计算(&S)
    QPushButton *CloseButton = nullptr, *HelpButton = nullptr;

    void FormInitialize();
    bool IsBlastHoleMode() const { return m_tunel; }
    // Each returns false when it showed a message and the form stays open.
    bool ModifyClick();
    bool CreateClick();
    bool ClearClick();
    // The station table of the page's points, top-left at the station, put on the page.
    bool PolarClick();
    bool ContourClick();
    bool RowClick(bool vertical);
    bool CopyClick();
    bool CoordinateClick();

private:
    bool Run(const std::function<void()>& f, const QString& caption);
    // Run, then the page redrawn and the form closed on success.
    bool RunAndFinish(const std::function<void()>& f, const QString& caption);
    void Finish();
    double HoleSize() const;
    int m_pointType = 0;
    bool m_tunel = false;
};

void InstallControlStakeEditor();
void UninstallControlStakeEditor();
