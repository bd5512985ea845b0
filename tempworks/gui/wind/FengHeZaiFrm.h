#pragma once
// The wind load dialog "风荷载计算": the four factors, the basic wind pressure
// and the wind speed over the formulas they enter. Opened by the object
// dispatcher on a wind table (kind 7710) and, without an object, by the item
// "风荷载计算表" of the function-table gallery; on OK `Olines` is the table
// object. It also writes the report and opens the coefficient workbook.
#include "falsework/wind/FengHeZaiCalculate.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class TFengHeZaiFrm : public QDialog
{
public:
    explicit TFengHeZaiFrm(QWidget* parent = nullptr);

    TOLines Olines;
    TFengHeZaiCalculateClass FengHeZai;

    QLineEdit* Edit1 = nullptr;     // k₁
    QLineEdit* Edit2 = nullptr;     // k₂
    QLineEdit* Edit3 = nullptr;     // k₃
    QLineEdit* Edit4 = nullptr;     // k₄
    QLineEdit* Edit5 = nullptr;     // w₀
    QLineEdit* Edit6 = nullptr;     // v
    QPushButton* Button1 = nullptr; // 确定
    QPushButton* Button2 = nullptr; // 关闭
    QPushButton* Button3 = nullptr; // 帮助
    QPushButton* Button8 = nullptr; // 输出计算书
    QPushButton* Button5 = nullptr; // 查表

    // The edits from the object, when the dialog was given one.
    void FormInitialize();
    // The calculator from the edits; EConvertError for a text that is not a
    // number. The speed is read back too and kept only when it gives w₀.
    void FormSave();
    void Edit6Change();
    void Button1Click();
    void Button8Click();
    void Button5Click();
};

// The file name of the coefficient workbook in "DataXls".
inline const char16_t kWindWorkbookName[] = u"风荷载计算.xls";

// The editor of kind 7710 with the dispatcher and the gallery item "风荷载计算表".
void InstallFengHeZaiForm();
void UninstallFengHeZaiForm();
