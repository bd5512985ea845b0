#pragma once
// The standard-structure dialog "制式结构": typical trusses (kind 66), the
// rigid-frame grid (kind 67), the Bailey truss model, equivalent beam and
// member table, and the military-beam model, generated at a base point and
// put into the current page. Opened by the object dispatcher on a truss or
// frame-grid object and by the bar-model toolbar ("制式结构", "网结结构").
#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TStrussModelFm : public QDialog
{
public:
    explicit TStrussModelFm(QWidget* parent = nullptr);

    TOLines Olines;
    TUserDefPoint basePt;
    int spanCount = 1;
    double width = 2;
    double Height = 2;
    double rotateAngle = 0;
    double OldWidth = 0;
    double oldV = 0;
    // Fits the main window to every object (set by the opener).
    std::function<void()> ZoomAll;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 典型桁架
    QWidget* TabSheet2 = nullptr; // 规则桁架II (never shown)
    QWidget* TabSheet3 = nullptr; // 典型刚架
    QWidget* TabSheet4 = nullptr; // 贝雷梁
    QWidget* TabSheet5 = nullptr; // 军用梁

    // 典型桁架
    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QCheckBox* LlengthCheckBox = nullptr;
    QPushButton* TrussButtons[9] = {}; // "桁架1" .. "桁架9"

    // 典型刚架
    QTableWidget* StringGrid1 = nullptr; // span widths, row 0 the header
    QTableWidget* StringGrid2 = nullptr; // storey heights, row 0 the header
    QSpinBox* SpinEdit2 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QSpinBox* SpinEdit3 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button14 = nullptr;

    // 贝雷梁
    QSpinBox* SpinEdit4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QPushButton* Button15 = nullptr;
    QPushButton* Button21 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button20 = nullptr;

    // 军用梁
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button16 = nullptr;

    QPushButton* Button2 = nullptr; // 取消(&C)
    QPushButton* Button4 = nullptr; // 帮助(&H)

    void FormInitialize();
    void TabSheet3Initialize();
    void HideTab(const QString& sheetName);

    // Truss 1..9; false (the dialog stays open) when nothing was generated.
    bool TrussClick(int type);
    bool Button14Click();
    bool Button15Click();
    bool Button21Click();
    // Tag 100: the member table into the page; otherwise into a workbook.
    bool Button17Click(int tag);
    bool Button16Click();

    // finished: the user has left the field (or a command reads it); only
    // then is a text that is no number of the range put back.
    void Edit1Change(QLineEdit* edit, int tag, bool finished);
    void SpinEdit1Change();
    void SpinEdit2Change();
    void SpinEdit3Change();
    void Button12Click();
    void Button13Click();
    void Edit6Change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FillRows(QTableWidget* grid, int rows, const QString& value);
    void GridCellChanged(QTableWidget* grid, int row, int column);
    void PutIntoPage(const TOLines& object);
    void Finish();
};

// Registers the dialog with the object dispatcher and the bar-model toolbar.
void InstallStrussModelForm();
