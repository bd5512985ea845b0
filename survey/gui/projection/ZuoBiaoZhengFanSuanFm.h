#pragma once
// "坐标正反算": the dialog of a coordinate table object (kind 7683, or the
// read-only kind 614): its points as text lines in one of three formats
// (coordinates; chainage and offset; chainage, offset and skew angle),
// completed on the route centre line, converted by switching the format,
// pasted from a spreadsheet and exported as a workbook table. Opened by the
// object dispatcher and, for a new object placed afterwards with the mouse,
// by ribbon command 114.
#include "alignment/CoordinateData.h"
#include "excel/ExcelOutput.h"

#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TZuoBiaoZhengFanSuanFm : public QDialog
{
public:
    explicit TZuoBiaoZhengFanSuanFm(QWidget* parent = nullptr);

    TCoordinateData ZFSData;
    TOLines Olines;
    TUserDefPoint BasePt;

    QComboBox* ComboBox1 = nullptr;       // 数据格式：
    QDateEdit* DateTimePicker1 = nullptr; // 日期：
    QLineEdit* Edit2 = nullptr;           // 备注：
    QPlainTextEdit* Memo1 = nullptr;      // the points, one per line
    QMenu* PopupMenu1 = nullptr;
    QAction* kaoBei = nullptr;      // 导入EXCELL数据(&I)
    QAction* C1 = nullptr;          // 清空(&C)
    QPushButton* Button8 = nullptr; // 输出Excel
    QPushButton* Button1 = nullptr; // 确定(&O)
    QPushButton* Button2 = nullptr; // 帮助(&H)
    QPushButton* Button3 = nullptr; // 关闭(&C)

    void FormInitialize();
    // Reads the controls and computes the points on the centre line; raises
    // when there is no centre line to compute on.
    void FormSave();
    // The memo's lines and their replacement.
    QStringList MemoLines() const;
    void SetMemoLines(const QStringList& lines);

    // The memo emptied and filled from the clipboard, cells copied from a
    // spreadsheet becoming comma-separated fields.
    void kaoBeiClick();
    void C1Click();
    // Converts the memo into the format of list index i. False (the memo and
    // the format unchanged, the error shown) when the points cannot be computed.
    bool ComboBox1Change(int index);
    // OK: the object's lines into Olines and the dialog accepted; false (the
    // dialog stays open) after an error.
    bool Button1Click();
    void Button2Click();
    // The points' table in the output workbook; false after an error.
    bool Button8Click();
    // The table Button8Click writes: row 0 empty, row 1 the headings, then
    // one row per point; column 0 empty.
    TStrTable ExcelTable() const;

private:
    bool Run(const std::function<void()>& f);
    int m_format = 1;
};

// The dialog as the object dispatcher's editor of its kinds.
void InstallZuoBiaoZhengFanSuanEditor();
// Ribbon command 114: a new object from the dialog, handed to the drawing
// window for the user to place; nothing when the dialog is not confirmed.
void RunNewZuoBiaoZhengFanSuan(QWidget* owner);
