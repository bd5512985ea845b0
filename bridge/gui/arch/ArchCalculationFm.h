#pragma once
// The hoisting dialog "拱段吊装设计与计算" of an arch segment model (kind 92):
// the distributed load of every model line in a grid, the turning search of
// the last segment on its buckle cables and the arch-foot reactions written
// to the model. Opened by the object dispatcher.
#include "kernel/ArrayHelpers.h"
#include "records/PubTypes.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;

class TArchCalculationFm : public QDialog
{
public:
    explicit TArchCalculationFm(QWidget* parent = nullptr);

    TOLines segOlines;
    TOLines KousuoOlines;
    TOLines concentratedLoadOlines;
    TLine line0, fstLine;
    TUserDefPoint BasePt;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QPlainTextEdit* ResultMemo = nullptr; // what the last 计算 found
    QPushButton* Button1 = nullptr;       // 计算
    QPushButton* Button4 = nullptr;       // 增加拱段
    QPushButton* CloseButton = nullptr;

    void formInitialize();
    void Button1Click();
    void Button4Click();
    // The grid's distributed loads, 1-based by model line.
    TDoubleArray GridLoads() const;

private:
    void CellChanged(int row, int col);
};

void InstallArchCalculationEditor();
void UninstallArchCalculationEditor();
