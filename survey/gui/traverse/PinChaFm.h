#pragma once
// The approximate traverse adjustment dialog: four traverse kinds on four
// tabs, their worked examples, the reading of a stored traverse object, and
// the buttons that run the computations of PinChaCalc.
#include "traverse/PinChaCalc.h"
#include "workbook/Workbook.h"

#include <QDialog>
#include <QGroupBox>
#include <QSet>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// A group of radio buttons with one selected item, addressed by index.
class TRadioGroup : public QGroupBox
{
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QRadioButton* Button(int index) const { return m_buttons.value(index); }

private:
    QList<QRadioButton*> m_buttons;
};

// Receives an adjusted traverse object to be put on the current page; returns
// false when there is no page to put it on. Registered by the page store.
using TPinChaStoreHandler = std::function<bool(const TOLines& object, const TOLines& replaced)>;
TPinChaStoreHandler SetPinChaStoreHandler(TPinChaStoreHandler handler);

class TPinChaFm : public QDialog
{
public:
    explicit TPinChaFm(QWidget* parent = nullptr);

    // Fields of the dialog.
    TOLines Olines;
    TOLines copyOlines;
    TOLines leaderOlines;
    TOLines copyLeaderOlines;
    TOLines pinChaOlines;
    QList<double> alfaArray, lenArray, oldLenArray, oldAlfaArray, pinChaAlfa, temAlfaArray1, temAlfaArray2, dxArray,
        dyArray, changdeAlfaArray, LineDxArray, LineDyArray;
    QList<double> jsResult = QList<double>(10, 0.0);
    QString name;
    int MyTag = 0;
    // The object handed to the page store by the last store run, and the last report shown.
    TOLines storedOlines;
    QStringList reportLines;

    bool FormInitialize();
    void Button9Click();
    void Button10Click();
    void PageControl1Change();
    void SpinEdit6Change();
    void SpinEdit2Change();
    void SpinEdit1Change();
    void SpinEdit3Change();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Button8Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    int GetMaxL();
    // Computations; the sender's "Tag" property is the run mode.
    void Button19Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button11Click(QObject* Sender);
    void Button13Click(QObject* Sender);
    // "创建控制桩(&K)" of the connecting, closed, open and non-oriented
    // tabs: control stakes at the stations of the stored traverse, older
    // stakes at those points replaced; the dialog closes.
    // "平差表(&B)" of the four tabs: after the tab's computation the
    // calculation table is drawn below the traverse object; the dialog closes.
    void DrawCalculationTable(QObject* sender);
    // The table drawn last.
    TOLines lastTable;
    // Pop-up menus of the four grids: rows copied from a spreadsheet (the
    // clipboard's lines of TAB-separated fields; chainages become metres)
    // replace the grid's rows; the grid goes to the output workbook.
    bool ImportGridRows(QTableWidget* grid, QSpinBox* count, const QString& text);
    void ExportGrid(QTableWidget* grid);
    // "Excell表(&X)" of the connecting and the open tab, "Exell表(&X)" of the
    // closed tab (run through DrawCalculationTable): the tab's calculation
    // sheet written to the output workbook and opened. Raise TarvolaError
    // when the workbook cannot be written or opened.
    bool CreatePinChaExcellTable();
    bool CreatePinChaExcellTable1();
    bool InitialLizeExcelTable2();
    // The sheet written last.
    TWorkSheet lastSheet;
    void Button4Click();
    void Button6Click();
    void Button12Click();
    void Button14Click();

    // The input of a tab as the computation reads it.
    TPinChaInput ReadInput(int kind) const;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    QSpinBox *SpinEdit4, *SpinEdit6, *SpinEdit2, *SpinEdit1, *SpinEdit3;
    QTableWidget *StringGrid5, *StringGrid1, *StringGrid2, *StringGrid3;
    TRadioGroup *RadioGroup1, *RadioGroup2, *RadioGroup3, *RadioGroup4, *RadioGroup5, *RadioGroup6;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10, *Edit11, *Edit12,
        *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18, *Edit19, *Edit20;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7, *Button8, *Button9, *Button10,
        *Button11, *Button12, *Button13, *Button14, *Button15, *Button16, *Button17, *Button18, *Button19, *Button20,
        *Button21, *Button22, *Button23, *Button24;

private:
    void CreateControlStakes(int kind, int decimals);
    void InstallGridMenus();
    TPinChaInput m_lastInput;
    TPinChaResult m_lastResult;
    struct TabControls
    {
        QSpinBox* count;
        QTableWidget* grid;
        TRadioGroup* side;
        QCheckBox* checks[3];
    };
    TabControls Tab(int kind) const;
    QLabel* LabelOf(QLineEdit* edit) const;
    // n data rows; rows kept keep their text, new rows are numbered.
    void ResizeGrid(QTableWidget* grid, int n);
    // n fresh data rows (the loaders fill them).
    void ClearGrid(QTableWidget* grid, int n);
    // Sets a count without running its change handler.
    static void SetCount(QSpinBox* count, int n);
    // Before a count drops rows holding angles or lengths: asks; No puts the
    // old count back. True to go on.
    bool ConfirmCount(int kind);
    void LockFirstAngle();
    QSet<QWidget*> m_examplesShown;
    void WriteHeadings(QTableWidget* grid);
    void FillTab(const TPinChaExample& e);
    void LoadObject(int n);
    void LoadPolyline();
    // Runs a computation and ends as the run mode asks; errors are shown.
    bool Run(int kind, int mode);
    void TakeResult(const TPinChaResult& r);
    bool Store(const TPinChaInput& in, const TPinChaResult& r);
    bool m_initializing = false;
};

// Cell text of a grid (empty when the cell has no item).
QString GridCell(const QTableWidget* grid, int row, int col);
void SetGridCell(QTableWidget* grid, int row, int col, const QString& text);
