#pragma once
// "沉降观测对象": the dialog of a settlement observation object (kind 1616).
// Its first page edits the object's campaign; the analysis page builds the
// time-settlement series of one point from the page's campaigns (left to
// right) or from a text file, evaluates it with the prediction methods and
// writes the Word report; the chart page shows the curves. Opened by the
// object dispatcher on a double-clicked object; the levelling form opened
// from here hands its adjusted heights back into the observation table.
#include "settlement/ChenJiangPCalc.h"
#include "settlement/ChenJiangPredict.h"

#include <QDialog>
#include <functional>

class QChart;
class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTimeEdit;

class TShiJianFm : public QDialog
{
public:
    explicit TShiJianFm(QWidget* parent = nullptr);
    ~TShiJianFm() override;

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 沉降观测数据
    QWidget* TabSheet2 = nullptr; // 沉降分析
    QWidget* TabSheet3 = nullptr; // 图表
    QTableWidget* StringGrid1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QTimeEdit* DateTimePicker2 = nullptr;
    QPushButton* Button12 = nullptr; // 修改并保存(&S)
    QPushButton* Button15 = nullptr; // 提取沉降观测数据(&T)

    QComboBox* ComboBox1 = nullptr;  // 点名
    QComboBox* ComboBox2 = nullptr;  // 评估方法
    QPushButton* Button14 = nullptr; // 提取(&T)
    QPushButton* Button10 = nullptr; // 打开
    QPushButton* Button4 = nullptr;  // 评估(&P)
    QPushButton* Button1 = nullptr;  // 输出报表
    QTableWidget* StringGrid2 = nullptr;
    QLineEdit* Edit1 = nullptr; // 最终沉降
    QLineEdit* Edit2 = nullptr; // 工后沉降
    QLineEdit* Edit3 = nullptr; // 完成比率
    QLineEdit* Edit4 = nullptr; // 相关系数
    QCheckBox* CheckBoxes[5] = {};

    QChart* Chart1 = nullptr;
    QChartView* ChartView = nullptr;
    QPushButton* Button6 = nullptr; // 标记
    QPushButton* Button7 = nullptr; // 输出图片
    QPushButton* Button8 = nullptr; // 复制
    QGroupBox* GroupBox7 = nullptr; // the result box of a clicked curve
    QLabel* ResultBoxText = nullptr;

    TSettlementSeries Series;
    PingGuResult Results[5];
    QLineSeries* Curves[5] = {};

    void FormInitialize();
    void SpinEdit1Change();
    void DateTimePicker1Change();
    void DateTimePicker2Change();
    // Replaces the object on the page by the edited campaign and closes.
    bool Button12Click();
    // The levelling form, whose hand-over fills the observation table.
    void Button15Click();
    // The series of the selected point from the page's campaigns.
    bool Button14Click();
    // The series of a settlement text file.
    bool Button10Click();
    bool OpenDatFile(const QString& path);
    // The selected method on the series; false (shown) when it cannot run.
    bool Button4Click();
    // The curve of method i on the chart (checked) or off it.
    bool CheckBoxClick(int method);
    // The Word report; false (shown) when it cannot be written.
    bool Button1Click();
    void Button6Click();
    bool Button7Click();
    void Button8Click();
    void ShowResultBox(int method, const QPoint& at);

    // The picture of the chart as shown.
    QImage ChartImage() const;
    TStringGridData ObservationTable() const;
    // Takes the analysis grid as it stands: series, chart, cleared results.
    bool BuildSeriesFromGrid();

    static std::function<QString(QWidget*, const QString&, const QString&)>& OpenFileName();
    static std::function<QString(QWidget*, const QString&, const QString&)>& SaveFileName();

private:
    void ClearResults();
};

// The settlement dialog that is open (null when none).
TShiJianFm* ShiJianFm();

void InstallShiJianEditor();
void UninstallShiJianEditor();
