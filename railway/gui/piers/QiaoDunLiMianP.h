#pragma once
// "桥墩高程数据库对象": the dialog of a pier elevation object (kind 1619).
// Its first table lists the piers at which the elevation is to stand (joint
// chainage, longitudinal eccentricity, pier-top design elevation, code), the
// second the elevation calculation points (the object's circles). Placing
// puts a copy at every pier on a new page. Opened by the object dispatcher.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TQiaoDunLiMianFm : public QDialog
{
public:
    explicit TQiaoDunLiMianFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // piers
    QTableWidget* StringGrid2 = nullptr; // calculation points
    QSpinBox* SpinEdit1 = nullptr;       // 桥墩数:
    QCheckBox* CheckBox1 = nullptr;      // 显示桥墩中心线
    QPushButton *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;

    void FormInitialize();
    // Replaces the object on the page by the one with both tables and closes.
    bool Button3Click();
    // The copies on a new page, then closes; false after a message.
    bool Button4Click();
    // The point-annotation objects in the frame around the object become its
    // calculation points (they leave the page), then saves.
    bool Button5Click();
    void EXCELLI1Click(const QString& text);

private:
    TLine m_first;
};

// Shared by the pier elevation dialogs: the spin box and the paste and
// export menu of a table; table 1 of the object shown (grid gives its
// headings) with the spin box following; the object put on the page in
// place of the one whose first line is first, then the dialog accepted.
void AddPierElevationTableMenu(QDialog* owner, QTableWidget* grid, QSpinBox* spin);
class TStringGridData;
void ShowPierElevationTable(const TOLines& o, TStringGridData grid, QTableWidget& widget, QSpinBox& spin);
void PutPierElevationObject(TLine& first, const TOLines& o, QDialog& dialog);

void InstallQiaoDunLiMianEditors();
void UninstallQiaoDunLiMianEditors();
