#pragma once
// "参数化路基横断面设计": the editor of a parametric subgrade cross-section
// definition (kind 7680) with its left and right design-line tables, and the
// three products made from it along the route: the section drawings on a new
// page, the 3D coordinate table of their points, and the elevation data
// diagram on a new page. Opened by the object dispatcher and by command 95.
#include "sections/ArgumentCrossSectionP.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTextBrowser;
class TGridFrame;
class TJwAdvGrid;

class TCrossSection_Frm : public QDialog
{
public:
    explicit TCrossSection_Frm(QWidget* parent = nullptr);

    TOLines Olines;
    TArgumentCrossSections FArgument;

    QTabWidget* PageControl1 = nullptr;
    QSpinBox* LeftRowSpin = nullptr;   // 桩号数：
    QSpinBox* LeftCountSpin = nullptr; // 板块数：
    QSpinBox* RightRowSpin = nullptr;
    QSpinBox* RightCountSpin = nullptr;
    TGridFrame* LeftFrame = nullptr;
    TGridFrame* RightFrame = nullptr;
    QPushButton* SymmetricButton = nullptr; // 与左设计线对称(&D)
    QTextBrowser* HelpView = nullptr;
    QComboBox* LModeBox = nullptr;  // 平距：
    QCheckBox* PoDuCheck = nullptr; // 按坡度坡率输入
    QLabel* HModeLabel = nullptr;
    QComboBox* HModeBox = nullptr;     // 高差：
    QLineEdit* MidHEdit = nullptr;     // 距纵断面高差：
    QCheckBox* ByTableCheck = nullptr; // 按表格内桩号计算
    QLineEdit* StartKEdit = nullptr;
    QLineEdit* EndKEdit = nullptr;
    QLineEdit* KDisEdit = nullptr;
    QPushButton* CreateButton = nullptr;  // 横断面创建(&L), tag 100
    QPushButton* CoordButton = nullptr;   // 三维坐标计算(&S), tag 101
    QPushButton* DiagramButton = nullptr; // 标高数据图(&B), tag 102
    QPushButton* OkButton = nullptr;
    QPushButton* CloseButton = nullptr;

    TJwAdvGrid* LeftGrid() const;
    TJwAdvGrid* RightGrid() const;

    void FormInitialize();
    // Checks the grids and writes the definition into Olines; raises on bad input.
    void SaveFormData();
    void SymmetricClick();
    void PoDuCheckClick();
    void LModeChange();
    void ByTableClick();
    void SetGridHeader(bool left);
    void GridFrameSizeChanged(QObject* sender, int colCount, int rowCount);
    // "确定(&O)": stores and closes with OK; an error is shown and the dialog stays.
    bool OkClick();
    // The three products by tag (100 sections, 101 coordinates, 102 diagram);
    // closes with OK after success, stays open with the message on failure.
    bool ProductClick(int tag);
    // The 3D coordinate table of the sections' points (row 0 and column 0 empty).
    static QList<QStringList> CoordinateTable(const TOLinesSet& sections);

private:
    void SetRowCount(bool left, int rows);
    TOLinesSet MakeSections();
    bool FLoadFailed = false;
};

// Registers the editor of kind 7680 with the object dispatcher and command 95.
void InstallCrossSectionEditor();
// Command 95: a new definition; on OK it is handed to the drawing window to
// place with the mouse.
void RunNewCrossSectionDefinition(QWidget* owner);
