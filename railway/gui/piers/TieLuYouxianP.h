#pragma once
// "铁路右线资料": the dialog of a right-line data object (kind 1642). Its
// first table holds the line spacing of every turning line of the left
// line; "创建线路右线(&Y)" builds the right line's route from the left line's
// intersection-point polyline and puts it on a new page. Opened by the
// object dispatcher on a double-clicked object.
#include "records/PubTypes.h"

#include <QDialog>

class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

class TTieluYouxianFm : public QDialog
{
public:
    explicit TTieluYouxianFm(QWidget* parent = nullptr);

    TOLines OLines;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // 转折线间距
    QTableWidget* StringGrid2 = nullptr; // 右线间距
    QSpinBox* SpinEdit1 = nullptr;       // 左、右线转折线数
    QSpinBox* SpinEdit2 = nullptr;       // 线间距变化点数
    QPushButton* Button5 = nullptr;      // 创建线路右线(&Y)

    void FormInitialize();
    // Stores both tables in the object on the page and closes.
    bool Button3Click();
    // The right line on a new page; false (shown) when it cannot be built.
    bool Button5Click();
    void PasteTable(QTableWidget* grid, QSpinBox* spin, const QString& text);
};

void InstallTieluYouxianEditor();
void UninstallTieluYouxianEditor();
