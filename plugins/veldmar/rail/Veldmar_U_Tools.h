#pragma once
// The rail tool's dialogs on its record and sets: "统计分析" (adjustment
// parts and limit counts), "轨枕编号" (the sleeper-number and control-point
// lists the numbering command uses), "里程修正" (a constant chainage
// shift), "选项" (the configuration sets) with "保存配置".
#include <QDialog>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QKeySequenceEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TJwAdvGrid;
class TMyOLines;
class TVeldmar;
class TVeldmarSet;
class TVeldmarSets;
class TVeldmar_frmMain;

class TVeldmar_frmStatistics : public QDialog
{
public:
    TVeldmar_frmStatistics(const TVeldmar& record, const TVeldmarSet& set, QWidget* parent = nullptr);
    QTabWidget* PageControl;
    TJwAdvGrid *AdvStringGrid1, *AdvStringGrid2;
};

class TVeldmar_FrmK : public QDialog
{
public:
    explicit TVeldmar_FrmK(TVeldmar_frmMain* owner);
    // "修正": every numeric chainage moves by the difference, the grid and
    // chart follow and the project is marked changed. A difference that is
    // no number is reported and nothing moves (the dialog stays).
    bool Correct();
    QLineEdit* edtK;
    QPushButton* btnOK;

private:
    TVeldmar_frmMain* m_owner;
};

class TVeldmar_frmSleeperNumber : public QDialog
{
public:
    explicit TVeldmar_frmSleeperNumber(TVeldmar_frmMain* owner);
    ~TVeldmar_frmSleeperNumber() override;
    std::unique_ptr<TMyOLines> SleeperNumberOlines;
    int SCount = 0, CCount = 0;
    // "导入轨枕编号" / "导入控制点" from the file (the dialog asks for it
    // when the name is empty); false when nothing was read.
    bool ImportSleepers(const QString& fileName = QString());
    bool ImportControlPoints(const QString& fileName = QString());
    // " 保存数据": the lists and settings as object 200002 of the
    // configuration file; false (with a message) when a chainage is no
    // number, before anything is written.
    bool SaveData();

    TJwAdvGrid *SleeperGrid, *ControlGrid;
    QRadioButton *rbOwn, *rbControl;
    QComboBox* cbColumn;
    QLineEdit* edtLimit;
    QPushButton *btnImportSleepers, *btnImportControl, *btnSave;

private:
    bool importInto(TJwAdvGrid* grid, int& count, const QString& fileName);
    TVeldmar_frmMain* m_owner;
};

class TVeldmar_frmOption : public QDialog
{
public:
    explicit TVeldmar_frmOption(TVeldmar_frmMain* owner);
    ~TVeldmar_frmOption() override;
    std::unique_ptr<TVeldmarSets> VeldmarSets;
    // Shows set Id; fills RAST from the dialog (raises the conversion error
    // on a cell or field that is no number).
    void GetSetFromOlinesSet(int id);
    void GetOlinesFormGrid(TVeldmarSet& RAST) const;
    // "保存" (drive answers the save dialog in place of its modal loop),
    // "删除", "确定".
    void SaveSetClick(const std::function<void(QDialog&)>& drive = {});
    void DeleteSetClick();
    bool OkClick();

    TJwAdvGrid* AdvStringGrid1;
    QComboBox* cbSets;
    QLineEdit *edtPTitle, *edtHTitle, *edtS, *edtStep;
    QLineEdit *edtPOv[3], *edtPBv[3], *edtHOv[3], *edtHBv[3];
    QButtonGroup *rgMode, *rgDrawMode;
    QKeySequenceEdit* HotKeys[4];
    QCheckBox* chkAutoSave;
    QSpinBox* seAutoSaveTime;
    QPushButton *btnSaveSet, *btnDeleteSet, *btnOK, *btnCancel;

private:
    TVeldmar_frmMain* m_owner;
};

class TVeldmar_frmSaveSet : public QDialog
{
public:
    TVeldmar_frmSaveSet(TVeldmar_frmOption* owner, const TVeldmarSet& set);
    ~TVeldmar_frmSaveSet() override;
    std::unique_ptr<TVeldmarSet> RAST;
    QComboBox* cbName;
    QPushButton *btnOK, *btnCancel;
    // "确定": false when the dialog stays open.
    bool OkClick();

private:
    TVeldmar_frmOption* m_owner;
};
