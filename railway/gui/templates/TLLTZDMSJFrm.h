#pragma once
// "主梁纵断面设计": the design dialog of the girder-profile frame. Five sheets
// of design parameters (overall control, zero block mode I and II, side
// straight part, simply supported girder), each a two-column table "项目" /
// "数值" with the rows d1, d2, ...; OK builds the argument line from which
// the segment builder generates the segment table.
#include "records/PubTypes.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QWidget;

class TTLLTZDMSJFrm : public QDialog
{
public:
    explicit TTLLTZDMSJFrm(QWidget* parent = nullptr);

    TLine ArgumentLine;
    // 1 continuous girder, 2 simply supported girder.
    int Mode = 1;
    bool Result1 = false;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet[5] = {};
    QLabel* Image[5] = {};
    QTableWidget* AdvStringGrid[5] = {};  // AdvStringGrid1 .. AdvStringGrid5
    QRadioButton* RadioButton1 = nullptr; // 0#块设计模式I
    QRadioButton* RadioButton2 = nullptr; // 0#块设计模式II
    QPushButton* Button1 = nullptr;       // 确定
    QPushButton* Button2 = nullptr;       // 关闭
    QPushButton* Button3 = nullptr;       // 帮助

    // Clears the argument line and fills the tables with the defaults.
    void FormCreate();
    void FormInitialize();
    void RadioButton1Click();
    // OK: false, after the conversion message, when a cell is not a number.
    bool Button1Click();
    void Button2Click();
    // Throws EConvertError for a cell that is not a number.
    TLine GetArgumentLineFromGrids() const;
    // Whether a sheet is shown (its tab visible).
    bool IsSheetVisible(int sheet) const;

private:
    void LoadGrid(int grid);
};
