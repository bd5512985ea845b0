#pragma once
// The element-chain route dialog "积木法": a centre line as a table of
// elements (end chainage, start and end radius, positive turning right)
// from a start point, chainage and direction, with the clothoid end-radius
// calculator on its second page. Opened by ribbon command 86 for a new route
// and by the dispatcher ("TjimufaFm") for a route it made.
#include "alignment/BrokenLinkP.h"
#include "roaddesign/ElementChainRoute.h"

#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTextEdit;

// Moving the mouse over the form stops wheel zoom of the drawing behind it.
class TjimufaFm : public TEditorDialog
{
public:
    explicit TjimufaFm(QWidget* parent = nullptr);

    TOLines Olines; // the route being edited; empty for a new one
    bool isNeedChange = true;
    int selectedRowNumber = 1; // element row (from 1) of the last selected cell
    int SelectedColNumber = 1;
    TOLinesSet DuanLianOlinesSet; // the project's chainage-equation tables, from 1
    TOLines DuanLianObject;
    int DuanLianID = 0;

    QTabWidget* PageControl1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;        // 线元总数
    QPushButton* Button8 = nullptr;       // 增加(&J)
    QPushButton* Button9 = nullptr;       // 删除(&D)
    QTableWidget* StringGrid2 = nullptr;  // 序号, 终点里程, 米, 半径r1, 半径r2
    QPushButton* Button10 = nullptr;      // 创建(&J)
    QLineEdit* Edit2 = nullptr;           // N
    QLineEdit* Edit1 = nullptr;           // E
    QLineEdit* Edit23 = nullptr;          // start km
    QLineEdit* Edit24 = nullptr;          // start metres
    QRadioButton* RadioAzimuth = nullptr; // 方位角
    QRadioButton* RadioSegment = nullptr; // 线段坐标
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLabel* DirLabels[4] = {};
    QComboBox* ComboBox1 = nullptr;          // 断链
    QCheckBox* CheckBox1 = nullptr;          // 方位显示
    QLineEdit* Edit15 = nullptr;             // 线元一端半径R
    QLineEdit* Edit16 = nullptr;             // 线元起始桩号
    QLineEdit* Edit17 = nullptr;             // 回旋线参数A
    QLineEdit* Edit6 = nullptr;              // 线元终点桩号
    QRadioButton* RadioKnownStart = nullptr; // 已知线元起点半径
    QRadioButton* RadioKnownEnd = nullptr;   // 已知线元终点半径
    QCheckBox* CheckBox2 = nullptr;          // 线元右转
    QPushButton* Button6 = nullptr;          // 计算线元端点半径(&B)
    QTextEdit* RichEdit1 = nullptr;
    QCheckBox* CheckBox3 = nullptr; // 全部显示
    QCheckBox* CheckBox5 = nullptr; // 缓和曲线常数
    QCheckBox* CheckBox4 = nullptr; // 创建曲率半径
    QPushButton* Button1 = nullptr; // 关闭(&C)
    QPushButton* Button2 = nullptr; // 帮助(&H)
    QMenu* PopupMenu1 = nullptr;

    void FormInitialize();
    void PageControl1Change();
    void SpinEdit1Change();
    void Button8Click();
    void Button9Click();
    void RadioGroup1Click();
    // Rows, or one column at the selected column, from the clipboard's tab-separated text.
    void EXCELLX2Click();
    void EXCELLL1Click();
    void ExcellX1Click();
    void Button6Click();
    // Builds the route and puts it on the page; false (the dialog stays open
    // with its table as entered) after a message.
    bool Button10Click();

    TElementChainInput Input() const;
    void ShowInput(const TElementChainInput& in);

private:
    void SetRowCount(int n);
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    QList<QStringList> ClipboardRows() const;
};

// The clipboard's text as rows of tab-separated fields (chainage fields as
// metres), blank lines left out; nothing else is touched.
QList<QStringList> ClipboardTableRows();
// Opens the dialog on a route it made (empty: a new route, command 86).
void EditElementChainRoute(const TOLines& route);
void RunNewElementChainRoute();
// The dispatcher's "TjimufaFm" entry.
void InstallJimufaForm();
