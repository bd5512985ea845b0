#pragma once
// "表格处理": the designer of drawn tables (kind 7690). The user edits cell
// texts and merged blocks in a grid, sets sizes, colours and the seven
// titles, and "确定" renders the table into Olines. The grid is exchanged
// with spreadsheets through the workbook layer (editor/table/GridWorkbook).
#include "kinds/ObjectDispatcher.h"
#include "records/PubTypes.h"
#include "table/DrawGridP.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TGrid_Frm : public QDialog
{
    Q_OBJECT
public:
    explicit TGrid_Frm(QWidget* parent = nullptr);

    TMyDrawGrid Grid1;
    // The object to edit on entry (empty: a new table); the rendered table
    // after "确定".
    TOLines Olines;

    void FormInitialize();
    // 确定: renders the table; stays open with a message when a field is not a number.
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    // Merges the selected block of the grid; splits the block at the current cell.
    void MergeSelectedCells();
    void SplitSelectedCells();

    QTabWidget* PageControl1;
    QTableWidget* AdvStringGrid1;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit11, *Edit13, *Edit14,
        *Edit15, *Edit17;
    QComboBox *ColorBox1, *ColorBox2, *ColorBox3, *ColorBox4, *ColorBox5, *ColorBox6, *ColorBox7, *ColorBox8,
        *ColorBox9;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox3;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6, *Button7;

    // The workbook files the Excel buttons write (in the user's data folder)
    // and the sheet they use.
    static QString EditWorkbookPath();
    static QString OutputWorkbookPath();
    static const QString kSheetName;

    // Dialogs of the form; tests replace them so nothing blocks.
    struct TDialogs
    {
        std::function<QString(QWidget* owner, const QString& title, const QString& filter)> OpenFileName;
    };
    static TDialogs& Dialogs();

private:
    TStringGridData GridData() const;
    void SetGridData(const TStringGridData& grid);
    void ImportWorkbook(const QString& path);
};

// Colour boxes: the standard colours by name, plus the value shown when it
// is none of them.
QComboBox* NewColorBox(QWidget* parent, const QString& name);
void SetColorBoxValue(QComboBox* box, TColor color);
TColor ColorBoxValue(const QComboBox* box);

// Opens the designer on a copy of the object; returns the rendered table, or
// an empty object when the user closed the form without "确定".
TOLines EditDrawGridOlines(const TOLines& olines, QWidget* parent);

// The designer as the object dispatcher opens it, over the active window.
TObjectEditorResult OpenGridFrmEditor(const TObjectEditorRequest& request, const TOLines& olines);
