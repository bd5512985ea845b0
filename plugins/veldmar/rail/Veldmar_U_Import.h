#pragma once
// The import dialog "导入数据": a trolley's text export split into a preview
// grid by its separator and start row, then read into the main window's
// record in the Amberg or the Trimble layout.
#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TJwAdvGrid;
class TVeldmar_frmMain;

class TVeldmar_frmImport : public QDialog
{
public:
    explicit TVeldmar_frmImport(TVeldmar_frmMain* main);

    QLineEdit* edtFile = nullptr;      // "工作簿："
    TJwAdvGrid* grdPreview = nullptr;  // 59 columns, row 0 the column numbers
    QRadioButton* rbAmberg = nullptr;  // "安博格数据"
    QRadioButton* rbTrimble = nullptr; // "天宝数据"
    QRadioButton* rbBlank = nullptr;   // "空格"
    QRadioButton* rbComma = nullptr;   // "逗号"
    QRadioButton* rbOther = nullptr;   // "其他："
    QLineEdit* edtOther = nullptr;
    QSpinBox* spnStartRow = nullptr; // "数据起始行："
    QLabel* lblGuide = nullptr;
    QComboBox* cmbGuide = nullptr; // "+1", "-1"
    QLineEdit* edtDDK = nullptr;   // "里程修正："

    // Reads the file into the preview with the separator and start row now
    // set; a file that cannot be read leaves the preview as it was.
    void LoadFile(const QString& fileName);
    // "浏览…": the open dialog, then LoadFile.
    void BrowseClick();
    // "确定": reads the preview into the main window's record and closes;
    // nothing without a file, and the dialog stays open on an error.
    void OkClick();

private:
    void layoutChanged();

    TVeldmar_frmMain* m_main;
};
