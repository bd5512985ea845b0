#pragma once
// "铁路简支梁桥平分中矢法桥墩平面类型对象": the editor of a railway pier plan
// type (kind 1218) with its dimension table, and on a page driven by code the
// layout of the type at the beam joints of a curve by the bisected
// mid-ordinate method, its drawing page and its coordinate table. Opened by
// the object dispatcher for a type whose "SHAXIS=" is 0.
#include "piers/TieLuPierLayout.h"

#include "records/PubTypes.h"
#include "tables/StringGridData.h"

#include <QDialog>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TTieLuPierFm : public QDialog
{
public:
    explicit TTieLuPierFm(QWidget* parent = nullptr);

    TOLines Olines;
    // The results of the last layout (placed piers in QiaoDunOlinesSet).
    TPierLayout Layout;
    bool NotSuccess = false;
    int isForTieLuQiaoLiangZongHeFm = 0;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // layout table (hidden page)
    QTableWidget* StringGrid2 = nullptr; // dimension table
    QButtonGroup* RadioGroup3 = nullptr; // 桥墩布置方式
    QButtonGroup* RadioGroup4 = nullptr; // 点位显示模式
    QButtonGroup* RadioGroup1 = nullptr; // 双线 / 单线
    QLineEdit* Edit1 = nullptr;          // template name
    QSpinBox* SpinEdit1 = nullptr;       // 桥墩数:
    QLabel* Image1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button7 = nullptr;

    void FormInitialize();
    // Replaces the type on the page by the one built from the dialog and
    // closes; false (page unchanged, dialog open) after a message.
    bool Button3Click();
    void RadioGroup3Click();
    void SpinEdit1Change();
    void EXCELLI1Click();
    void EXCELLX1Click();
    // The layout, its drawing page (unless driven by the synthesis dialog).
    void TieLuQiaoDunFangYangJiSuan(int tag = 0);
    // The layout alone; false after a message.
    bool QiaoDunFangYangJisuanForDoubleLine();
    void ExportQiaoDunCenterExcellTable();
    void Button5Click();
    void Button7Click();

    TStringGridData Grid(int table) const;

private:
    TLine m_oldFirst;
    bool m_hasObject = false;
};

// Shared by the railway pier dialogs: rows pasted from a spreadsheet into a
// table (one per line that holds something; chainage fields in metres; an
// empty field leaves its cell; a text that is no chainage stays as typed), the
// spin edit following.
void PasteRowsIntoTable(QTableWidget& table, QSpinBox* spin, const QString& text);
// The data rows of a layout table as joints: columns K, XE, E, then the
// columns of Ze, LF1, LF2 and the name as given (0: not read). A cell that is
// not a number raises TarvolaError.
QList<TPierJointRow> ReadJointRows(const TStringGridData& grid, int zeCol, int lf1Col, int lf2Col, int nameCol);
// The route centre line of the project as the layouts take it.
TOLines ProjectCentreLine();
// Writes the texts into a one-column table with its row labels.
void FillValueTable(QTableWidget& table, const QStringList& labels, const QStringList& values);
QStringList ValueTableTexts(const QTableWidget& table);

void InstallTieLuPierEditor();
void UninstallTieLuPierEditor();
