#pragma once
// "水准测量数据处理": the levelling workbench. Electronic records (GSI, DAT)
// or manual record books are reduced station by station into the station
// table, sections between benchmarks are extracted into a COSA ".in1" text,
// which is opened, edited and saved here. Nothing goes to the page or the
// project; files are the form's only lasting output. Opened from item 4
// "水准网平差" of the tools gallery (MyTag 100: the hand-over group to a
// settlement observation is disabled).
#include "LevelWorkbench.h"
#include "levelling/ShuiZhunCalc.h"
#include "levelling/ShuiZhunPingCha.h"
#include "levelling/ShuiZhunWorkbooks.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimeEdit;
class Tshuizhunfm2;

class Tshuizhunfm1 : public QDialog, public ILevelWorkbench
{
public:
    explicit Tshuizhunfm1(QWidget* parent = nullptr);
    ~Tshuizhunfm1() override;

    int MyTag = 0;
    QString Filename;
    TLevelImportCounters Counters; // Tcount1, Tcount2, nCount

    QTabWidget* PageControl1 = nullptr;
    QWidget* tsDaoRu = nullptr;
    QWidget* tsRenGong = nullptr;
    QWidget* tsShuJuFenXi = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;

    // Electronic records.
    QTableWidget* StringGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox7 = nullptr; // 清空导入 / 追加导入
    QComboBox* cbbDaoRuSuanLi = nullptr;
    QPushButton* btnDaoRuShuJu = nullptr;
    QPushButton* btnToEXCEL = nullptr;
    QPushButton* Button5 = nullptr;      // 提取科傻平差格式数据(&T)
    QTableWidget* StringGrid2 = nullptr; // station table (hidden)

    // Manual records.
    QRadioButton* RadioButton3 = nullptr; // 一二等水准
    QRadioButton* RadioButton4 = nullptr; // 三四等水准
    QTableWidget* strngrdYiErDengLuRu = nullptr;
    QTableWidget* StringGrid5 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit4 = nullptr; // 基辅差 (m)
    QLabel* Label5 = nullptr;   // 5号尺
    QLineEdit* Edit2 = nullptr; // K1 (mm)
    QLabel* Label6 = nullptr;   // 6号尺
    QLineEdit* Edit3 = nullptr; // K2 (mm)
    QComboBox* cbbRenGongSuanLi = nullptr;
    QPushButton* Button4 = nullptr; // 输出记录手簿(&X)
    QPushButton* btnTiQuShuJu = nullptr;
    QPushButton* btnOpenLuRu = nullptr; // 打开记录文件(&O)
    QPushButton* btnSaveLuRu = nullptr; // 保存记录文件(&S)

    // COSA text and adjustment.
    QPlainTextEdit* RichEdit1 = nullptr;
    QComboBox* cbbPingChaSuanLi = nullptr;
    QPushButton* btnPingChaJiSuan = nullptr;
    QPushButton* btnOpenPingChaFile = nullptr;
    QPushButton* btnSavePongChaFile = nullptr;
    QPushButton* btnClear = nullptr;
    QGroupBox* GroupBox1 = nullptr; // 输出沉降观测数据
    QDateEdit* DateTimePicker1 = nullptr;
    QTimeEdit* DateTimePicker2 = nullptr;
    QPushButton* Button1 = nullptr; // 导入沉降观测对象(&S)

    // Forward and backward runs.
    QTableWidget* StringGrid7 = nullptr;
    QTableWidget* StringGrid8 = nullptr;
    QPushButton* btnOpenWangCe = nullptr;
    QPushButton* btnOpenFanCe = nullptr;
    QComboBox* cbbShuJuFenXiSuanLi = nullptr;
    QComboBox* cbbDengJi = nullptr;
    QLineEdit* Edit6 = nullptr;
    QPushButton* btnShuJuFenXi = nullptr;

    // General information.
    QComboBox* ComboBox1 = nullptr; // 观测顺序
    QComboBox* ComboBox2 = nullptr; // 天气
    QComboBox* ComboBox3 = nullptr; // 成像
    QComboBox* ComboBox5 = nullptr; // 仪器
    QComboBox* ComboBox4 = nullptr; // 土质
    QDateEdit* DateTimePicker3 = nullptr;
    QTextEdit* RichEdit3 = nullptr;
    QTableWidget* StringGrid3 = nullptr; // observations of the COSA text (hidden)
    QTableWidget* StringGrid4 = nullptr; // known points of the COSA text (hidden)

    QComboBox* ComboBox6 = nullptr; // record mode
    QPushButton* Button2 = nullptr; // 关闭(&C)

    // Disables the hand-over group when opened from the tools gallery.
    void FormInitialize();
    void ComboBox6Change();

    // Electronic records.
    bool btnDaoRuShuJuClick();
    void cbbDaoRuSuanLiChange(int index);
    // Imports the files in order (the import mode decides the start); false
    // (shown) when a file cannot be read or holds bad records: the table
    // then stays as it was.
    bool ImportFiles(const QStringList& paths);
    void EXCELLI1Click(const QString& clipboardText);
    void EXCELLX1Click();

    // Manual records.
    void RadioButton3Click();
    void RadioButton4Click();
    void SpinEdit1Change();
    void cbbRenGongSuanLiChange();
    // Reads a ".dat1" or ".dat2" record file into its family's grid; false
    // (shown) when it cannot be read.
    bool OpenLuRuFile(const QString& fileName);
    bool btnOpenLuRuClick();
    // Saves the rows of the selected family as its record file; false
    // (shown) when it cannot be written.
    bool btnSaveLuRuClick();
    void EXCELLI2Click(const QString& clipboardText);
    void EXCELX1Click();
    bool FirstFamily() const;
    QTableWidget* ManualGrid() const;

    // Station table and extraction.
    bool CBCL();
    bool LuRuWanBi();
    // The extraction dialog over the station table of the electronic or the
    // manual records; nothing opens when the table cannot be built (shown).
    Tshuizhunfm2* Button5Click();
    Tshuizhunfm2* btnTiQuShuJuClick();
    // The workbench of the extraction dialog and the known-point prompt.
    const TLevelStationTable& LevelStations() const override { return m_stations; }
    TLevelNetwork LevelNetwork() const override;
    void AddLevelSections(const TIn1Extraction& sections, bool replace) override;
    void AddKnownPoint(const TLevelKnownPoint& point) override;

    // The form's model: the electronic records and the COSA text of the
    // network. StringGrid1 and RichEdit1 are views of them: setting the
    // model refreshes the view, and what the user edits in a view is written
    // back to the model at once. Every step (station table, record book,
    // adjustment) runs on the model, never on a widget's text.
    const TLevelRecords& Records() const { return m_records; }
    void SetRecords(const TLevelRecords& records);
    // COSA text.
    const QStringList& CosaLines() const { return m_cosa; }
    void SetCosaLines(const QStringList& lines);
    void AppendCosaLines(const QStringList& lines, bool clearFirst);
    void InsertCosaLineAtTop(const QString& line);
    bool OpenPingChaFileToRichEdit(const QString& path);
    void RichEditToStringGrid();
    bool btnOpenPingChaFileClick();
    bool btnSavePongChaFileClick();
    void btnClearClick();
    void cbbPingChaSuanLiChange(int index);
    bool OpenToStringGrid(const QString& path, QTableWidget* grid);
    bool btnOpenWangCeClick();
    bool btnOpenFanCeClick();
    void cbbShuJuFenXiSuanLiChange(int index);
    // Writes the grade's tolerance factor into Edit6.
    void cbbDengJiChange(int index);
    // The comparison workbook of the two runs, opened with the desktop's
    // spreadsheet program; false (shown) when it cannot be written.
    bool btnShuJuFenXiClick();

    // Adjustment of the COSA text. With showReport the report opens in the
    // result window. False (shown) on bad data or a network that cannot be
    // adjusted; Pname, H and mH of an earlier adjustment then stay.
    bool btnPingChaJiSuanClick(bool showReport = true);
    QStringList Pname;
    std::vector<double> H;  // adjusted heights, index from 1
    std::vector<double> mH; // their mean errors (m)
    QStringList LastReport;
    TLevelAdjustment Adjustment; // the last adjustment that succeeded
    // Workbooks, opened with the desktop's spreadsheet program; false
    // (shown) when the rows hold bad readings or the file cannot be written.
    bool Button4Click();       // the manual record book of the selected family
    bool btnToEXCELClick();    // the electronic record book
    bool btnOutToEXCELClick(); // raw data of the COSA text
    bool Button6Click();       // adjusted heights (adjusts silently first)
    TRecordBookHead RecordBookHead() const;
    // Hands the adjusted heights of every point to the open settlement
    // dialog (its observation table, point count, date and time) and closes;
    // nothing is handed over when the adjustment fails.
    bool Button1Click();
    QPushButton* btnOutToEXCEL = nullptr; // 平差原始数据EXCEL(&S)
    QPushButton* Button6 = nullptr;       // 平差结果EXCELL(&R)

    // The example folder beside the program.
    static QString ExampleFolder();
    // File dialogs; tests replace them. The open dialogs get a title and a
    // filter, the multi-file one gives every chosen path; the save dialog
    // gets a title, a proposed path and a filter.
    static std::function<QStringList(QWidget*, const QString&, const QString&)>& OpenFileNames();
    static std::function<QString(QWidget*, const QString&, const QString&)>& OpenFileName();
    static std::function<QString(QWidget*, const QString&, const QString&, const QString&)>& SaveFileName();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void SelectFamily(bool first, bool loadExample);
    void ShowExtraction(Tshuizhunfm2* dialog);
    void ShowStations();
    void RecordsEdited();
    void CosaEdited();
    TLevelRecords m_records;       // shown in StringGrid1
    QStringList m_cosa;            // shown in RichEdit1
    bool m_showing = false;        // a view is being refreshed from the model
    TLevelStationTable m_stations; // shown in StringGrid2
    bool m_loading = false;
    bool m_typed[2] = {false, false};
};

// The levelling form that is open (null when none).
Tshuizhunfm1* shuizhunfm1();

// Opens the form from the tools gallery.
void RunShuiZhunTool(QWidget* owner);
