#pragma once
// The editor of the railway line model data object (kind 1637,
// "铁路线路综合模型数据对象"): the JD tables of the right and left line, the
// chainage breaks, the grade points, superelevation, slab layout and project
// information on seven sheets, kept as hidden cell lines of the object. It
// stores the tables back into the object and builds the route centre line or
// the route vertical profile on a new page. Opened by the object dispatcher.
#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TTieLuFm : public QDialog
{
public:
    explicit TTieLuFm(QWidget* parent = nullptr);

    TOLines OLines;
    // The tag of the table the mouse last moved over (0: none yet).
    int StringGridTag = 0;

    QTabWidget* PageControl1 = nullptr;
    // Tables 1 to 7 by their tag; StringGrid[0] unused.
    QTableWidget* StringGrid[8] = {};
    // Count fields d1= .. d6=: right JD, breaks, grade points,
    // superelevation sections, left JD, slab rows.
    QSpinBox* SpinEdit[7] = {};
    QLineEdit* Edit1 = nullptr;     // 间距：
    QCheckBox* CheckBox1 = nullptr; // 按等间距布置
    QLineEdit* Edit2 = nullptr;     // 第一平曲线ZH或ZY点里程:
    QPushButton* Button1 = nullptr; // 关闭(&C)
    QPushButton* Button2 = nullptr; // 帮助(&H)
    QPushButton* Button3 = nullptr; // 确定(&O)
    QPushButton* Button4 = nullptr; // 创建线路中线(&J)
    QPushButton* Button5 = nullptr; // 创建线路纵断面(&Z)
    QMenu* PopupMenu1 = nullptr;

    void FormInitialize();
    // Stores the form into a new object that replaces the old one on the page.
    void Button3Click();
    // The centre line, or the vertical profile, on a new page; false after a
    // message (nothing added, the form stays open).
    bool Button4Click();
    bool Button5Click();
    // Spreadsheet rows from the clipboard into the table last under the mouse.
    void EXCELLI1Click();
    void EXCELL1Click();
    // Table `table` (1..7) as rows of cell texts, row 0 the header.
    QList<QStringList> TableRows(int table) const;
    TStringGridData TableGrid(int table) const;

private:
    void SetCount(int field, int count);
    TLine m_oldFirst;
    bool m_hasObject = false;
};

// The form as the object dispatcher's editor of its kind, and its removal.
// The marker of a new railway line model object: a cross and a circle of
// radius d about p, red, kind 1637.
TOLines CreateRailwayModelMarkOlines(const TUserDefPoint& p, double d);

void InstallTieLuEditor();
void UninstallTieLuEditor();
