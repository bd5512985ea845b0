#pragma once
// "横断面实测数据": the dialog of a measured ground-line data object (kind
// 7682): the points as text in one of three formats, converted between them,
// exported to a workbook, plotted as survey points on a new page, and used
// to cap the cross sections or tunnel sections of a page onto a new page.
// Opened by the object dispatcher and by ribbon command 101.
#include "sections/DiMianDataP.h"

#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class TMemoFrame;

class TDiMianXianData_Frm : public QDialog
{
public:
    explicit TDiMianXianData_Frm(QWidget* parent = nullptr);

    TDiMianData DMXData;
    TOLines Olines;
    TUserDefPoint BasePt;

    QTabWidget* PageControl1 = nullptr;
    // Page "实测数据".
    QComboBox* FormatBox = nullptr; // 数据格式
    QLabel* MidHLabel = nullptr;
    QLineEdit* MidHEdit = nullptr;  // 距纵断面高差
    QLineEdit* NameEdit = nullptr;  // 名称
    QDateEdit* DateEdit = nullptr;  // 日期
    QLineEdit* ColorEdit = nullptr; // 颜色 (the colour value)
    TMemoFrame* Memo = nullptr;
    QPushButton* PlotButton = nullptr;   // 平面展点(&P)
    QPushButton* ExportButton = nullptr; // 数据输出(&E)
    // Page "横断面戴帽".
    QTextBrowser* CapHelp = nullptr;
    QCheckBox* ArgCheck = nullptr; // 参数化路基横断面设计表
    QCheckBox* SecCheck = nullptr; // 单一横断面或连续横断面
    QComboBox* CapPages = nullptr; // 搜索页面
    QLineEdit* CapSameLimit = nullptr;
    QCheckBox* CapRound = nullptr;
    QLineEdit* CapRoundStep = nullptr;
    QLineEdit* CapSingleLimit = nullptr;
    QComboBox* ExtensionBox = nullptr; // 地面线延伸
    QLineEdit* KeepEdit = nullptr;     // 坡口脚外保留
    QPushButton* CapButton = nullptr;  // 横断面戴帽(&D)
    // Page "隧道断面分析".
    QTextBrowser* TunnelHelp = nullptr;
    QComboBox* TunnelPages = nullptr;
    QLineEdit* TunnelSameLimit = nullptr;
    QCheckBox* TunnelRound = nullptr;
    QLineEdit* TunnelRoundStep = nullptr;
    QLineEdit* TunnelSingleLimit = nullptr;
    QComboBox* ProfileBox = nullptr;         // 连续断面轮廓
    QPushButton* TunnelButton = nullptr;     // 隧道断面超欠挖分析(&T)
    QPushButton* CheckPointButton = nullptr; // 检测点偏移计算(&P)
    QPushButton *OkButton = nullptr, *CloseButton = nullptr, *HelpButton = nullptr;

    void FormInitialize();
    // Reads the fields and the memo into DMXData; raises on bad input.
    void GatherFormData();
    // The memo rewritten in the newly chosen format.
    void FormatChange(int index);
    // Each command shows its failure and returns false.
    bool OkClick();
    bool ExportClick();
    bool PlotClick();
    bool CapClick();
    // Caps the tunnel sections of the chosen page and analyses them onto a
    // new page.
    bool TunnelClick();
    // The deviations of the measured points from the check points of the
    // continuous tunnel sections of the chosen page, to the output
    // workbook; the dialog stays open.
    bool CheckPointClick();

    // The rows of "数据输出(&E)" (row 0 and column 0 empty, row 1 the headings).
    QList<QStringList> ExportTable() const;

private:
    bool Run(const std::function<void()>& f);
    int m_format = 1;
};

// Registers the dialog with the object dispatcher and ribbon command 101.
void InstallDiMianXianDataEditor();
void RunNewDiMianXianData(QWidget* owner);
