#pragma once
// "表格设置": defines a new grid of an explorer object or changes the shown
// one (name, group, titles or an Excel template, row and column changes,
// numbering, cell editors). It edits the explorer engine's copy of the
// object's type in place, so a grid made here belongs to that object only.
#include "explorer/JwDudOzaloreInf.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TBaseDudOzaloreEditGridFrm : public QDialog
{
public:
    explicit TBaseDudOzaloreEditGridFrm(QWidget* parent = nullptr);

    QString ConfigXmlFile;
    bool IsNew = true;
    bool IsNeedClearGrid = false;
    TDudOzaObjectType* FDudOzaObject = nullptr;

    void FormInitialize();
    // "确定(&O)": on the editor tab writes the editors back into the editor
    // field; on the settings tab applies and closes with OK. False when it
    // was refused (the dialog stays).
    bool OkClick();
    // "关闭(&C)": back from the editor tab, else closes.
    void CloseClick();
    // "...": the editor tab with the editor field's entries.
    void ShowEditorTab();
    void SetEditorCount(int n);
    bool EditorTabShown() const;

    QTabWidget* PageControl;
    QWidget *TabSetting, *TabEditor;
    QLineEdit *NameEdit, *EditorEdit, *ColsEdit, *RowsEdit, *XlsEdit;
    QComboBox* GroupBox;
    QRadioButton *CustomRadio, *ExcelRadio;
    QCheckBox *CanChangeRowCheck, *CanChangeColCheck, *AutoNumberColCheck, *AutoNumberRowCheck, *AllObjectsCheck;
    QPushButton *EditorButton, *BrowseButton, *OkButton, *CloseButton;
    QSpinBox* EditorCountSpin;
    QTableWidget* EditorGrid;

    // The template's open-file dialog; tests replace it.
    static std::function<QString(QWidget* owner, const QString& filter)>& OpenFileDialog();

private:
    bool Apply();
    TDudOzaGridOption* ActiveOption() const;
};
