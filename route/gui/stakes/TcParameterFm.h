#pragma once
// The route centre-line editor "线路中线" (kinds 1605 and 1602): the route's
// length, name and chainage-break table, renaming, attaching a table, the
// link rectangle, the coordinate accuracy and the stake coordinate tables.
// The settings of the dialog are kept per route in a hidden settings object
// (kind 1606) beside the route, read at opening and rewritten at closing.
// The dialog edits the shown page itself.
#include "alignment/BrokenLinkP.h"
#include "stakes/RouteSettingsPackage.h"

#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TtcParameterFm : public QDialog
{
public:
    explicit TtcParameterFm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines backupOlines;
    TOLines cs1605OLines;
    TBrokenLink Br;
    TOLinesSet DuanLianOLinesSet;
    double TotalL = 0;
    double lenDis0 = 0;
    double jimuFaChange = 0;
    // Settings carried unchanged from the settings object to the next one.
    TRouteSettings Carried;

    QTabWidget* PageControl1 = nullptr;
    // Page "坐标计算".
    QLineEdit* StartKm = nullptr; // 起始桩号: kilometres
    QLineEdit* StartM = nullptr;  // metres
    QLineEdit* EndKm = nullptr;   // 终止桩号:
    QLineEdit* EndM = nullptr;
    QLineEdit* LeftW1 = nullptr;        // 起始左边距(m):
    QLineEdit* RightW1 = nullptr;       // 起始右边距(m):
    QLineEdit* LeftW2 = nullptr;        // 终止左边距(m):
    QLineEdit* RightW2 = nullptr;       // 终止右边距(m):
    QLineEdit* Interval = nullptr;      // 桩间距(m):
    QButtonGroup* WidthMode = nullptr;  // 路宽变化方式
    QCheckBox* IncludeStakes = nullptr; // 包含中线上的桩线
    QCheckBox* EnglishMark = nullptr;   // 英文标记
    QComboBox* TableKind = nullptr;
    QCheckBox* CreateStakes = nullptr;     // 创建桩线对象
    QPushButton* TextButton = nullptr;     // 坐标文本(&W), tag 200
    QPushButton* WorkbookButton = nullptr; // Excell坐标表(&B), tag 100
    QLineEdit* RouteName = nullptr;        // 路段名称:
    QPushButton* RenameButton = nullptr;
    QLineEdit* TotalLength = nullptr;  // 路段总长(m):
    QPushButton* LinkButton = nullptr; // 关联设置(&G)
    QComboBox* BreakTables = nullptr;  // 断链设置
    QPushButton* BreakButton = nullptr;
    // Page "正、反算 ".
    QPlainTextEdit* PointData = nullptr;   // 数据格式：序号, 桩号,平距,偏角 …
    QButtonGroup* PointFormat = nullptr;   // 点坐标数据格式
    QPushButton* InverseButton = nullptr;  // 反算：创建平距桩号Excell表(&B)
    QPushButton* Forward1Button = nullptr; // 正算1：创建坐标(X,Y)EXCELL表(&X), tag 100
    QPushButton* Forward2Button = nullptr; // 正算2：创建坐标(X,Y)EXCELL表(&X), tag 101
    // Below the pages.
    QSpinBox* Accuracy = nullptr; // 坐标计算精度:
    QPushButton* CloseButton = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* JimuButton = nullptr; // 积木法修改(&J)

    void FormInitialize();
    void FormClose();
    void done(int r) override;

    void HelpClick();
    void AccuracyChanged(int value);
    void JimuClick();
    void RenameClick();
    void BreakTableClick();
    void LinkClick();
    // The coordinate tables: tag 200 text to the result window, 100 the workbook.
    void Button10Click(int tag);

    // "插入EXCELL数据(&I)": spreadsheet rows from the clipboard into the data editor.
    void EXCELLI1Click();
    // Forward computation: tag 100 with the angle column, 101 without.
    void Button24Click(int tag);
    // Inverse computation.
    void Button11Click();

    // The route's name, or empty.
    QString Name() const;
    bool HasSettingsObject() const;

private:
    void LoadSettings(const TRouteSettings& s);
    TRouteSettings CurrentSettings() const;
    bool m_closed = false;
    // The settings object read at opening, so that a rename replaces it.
    TOLines m_openedSettings;
};

// Registers the editor of kinds 1605 and 1602 with the object dispatcher.
void InstallRouteEditor();
