#pragma once
// "桥梁施工监控对象": the dialog of a construction-monitoring object (kind
// 1216). Its tabs hold the design table, the elevation and stress records,
// the formwork-notice table and a memo; saving replaces the object on the
// page by the one built from the dialog. Opened by the object dispatcher on
// a double-clicked object.
#include "monitoring/ShiGongConverter.h"
#include "monitoring/StressTables.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TShiGongFm : public QDialog
{
public:
    explicit TShiGongFm(QWidget* parent = nullptr);

    TOLines Olines;
    int selectedRowNumber = 0;
    int SelectedColNumber = 0;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabDesign = nullptr;    // 主梁设计数据
    QWidget* TabElevation = nullptr; // 高程监测数据
    QWidget* TabStress = nullptr;    // 应力监测数据
    QWidget* TabNotice = nullptr;    // 立模标高通知单
    QTableWidget* StringGrid1 = nullptr;
    QTableWidget* StringGrid2 = nullptr;
    QTableWidget* StringGrid3 = nullptr;
    QTableWidget* StringGrid4 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;     // 截面数
    QSpinBox* SpinEdit2 = nullptr;     // 施工阶段总数
    QSpinBox* SpinEdit3 = nullptr;     // 测点数
    QSpinBox* SpinEdit4 = nullptr;     // 阶段数
    QSpinBox* SpinEdit7 = nullptr;     // 列宽
    QLineEdit* Edit1 = nullptr;        // 挂篮总变形(mm)
    QLineEdit* Edit2 = nullptr;        // 显示比例 (stages)
    QLineEdit* Edit3 = nullptr;        // 显示比例 (design)
    QLineEdit* Edit4 = nullptr;        // 布置于设计图上方距离
    QLineEdit* Edit5 = nullptr;        // 节段重量(kN)
    QLineEdit* Edit6 = nullptr;        // 桥名
    QLineEdit* Edit7 = nullptr;        // 横坡高度
    QLineEdit* Edit8 = nullptr;        // 小里程方向名称
    QLineEdit* Edit9 = nullptr;        // 大里程方向名称
    QCheckBox* checkBox3 = nullptr;    // 显示桩号
    QCheckBox* checkBox4 = nullptr;    // 显示高度
    QCheckBox* checkBox5 = nullptr;    // 显示顶板设计标高
    QCheckBox* checkBox6 = nullptr;    // 显示底模标高
    QCheckBox* CheckBox1 = nullptr;    // 显示截面号
    QRadioButton* RadioGroup1[2] = {}; // 不考虑, 考虑
    QComboBox* ComboBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button4 = nullptr;      // 创建或修改(&W)
    QPushButton* Button6 = nullptr;      // 设计预拱度>施工采用预拱度(&Y)
    QPushButton* Button7 = nullptr;      // 各节段挂篮变形修改(&X)
    QPushButton* Button20 = nullptr;     // <提取截面设计高程(&K)
    QPushButton* ButtonInsert = nullptr; // 插入(&I)
    QPushButton* ButtonDelete = nullptr; // 删除(&D)
    QPushButton* Button9 = nullptr;      // 创建变形图(&Y)
    QPushButton* Button10 = nullptr;     // 创建变形图(&J)
    QPushButton* Button25 = nullptr;     // 提取计算截面桩号和高程(&T)
    QPushButton* Button19 = nullptr;     // 应力应变监测表(&B)
    QPushButton* Button27 = nullptr;     // 应力监测表(&I)
    QPushButton* Button28 = nullptr;     // 应力监测图(&T)
    QPushButton* Button15 = nullptr;     // 当前节段(&Q)
    QPushButton* Button16 = nullptr;     // 下一节段(&N)
    QPushButton* Button17 = nullptr;     // 前一节段(&B)
    QPushButton* Button13 = nullptr;     // 提取预拱度(&X)
    QPushButton* Button14 = nullptr;     // 立模通知单(&L)

    void FormInitialize();
    // The object the dialog's contents make; Olines stays as it is. Throws
    // for a cell that is not a number.
    TOLines CreateZhuLiangJieDuanZdm();
    // Builds, replaces the object on the page and closes; false (shown) when
    // the table cannot be built.
    bool Button4Click();
    void Button6Click();
    bool Button7Click();
    bool Button20Click();
    void InsertRow();
    void DeleteRow();
    // The stress workbook of the kind, opened; false (shown) when the
    // readings cannot be used.
    bool ShowStressWorkbook(TStressTableKind kind);
    void Button25Click();
    // The design diagram, or the five diagrams of the selected stage row
    // (replacing this girder's earlier stage diagrams); both then save.
    bool Button9Click();
    bool Button10Click();

    // Formwork notices: the stakes of the section marks (arrows in the frame
    // around the object), the marks stepped one section on (next) or back,
    // the cambers from the design table, and one .docx notice per pair of
    // rows (then saves). False (shown) when refused.
    void Button15Click();
    bool StepNoticeMarks(bool next);
    bool Button13Click();
    bool Button14Click();

    // Spreadsheet blocks from the clipboard text (the system clipboard when
    // none is given): the whole table, or at the selected cell.
    void PasteDesignTable(const QString& text);
    void PasteDesignAtSelection(const QString& text);
    void PasteStressTable(const QString& text);
    void PasteStressColumn(const QString& text);
    void PasteElevationTable(const QString& text);
    // The table without its number column in a workbook, opened.
    void ExportTable(QTableWidget* grid);

    TMonitoringRecord Record() const;

private:
    void SetSectionCount(int n);
    void SetStressSize();
    void SetElevationWidths();
    void Select(int row, int col);
    void AddMenu(QTableWidget* grid, const QList<QPair<QString, std::function<void()>>>& items);
};

void InstallShiGongEditor();
void UninstallShiGongEditor();
