#pragma once
// The layer editor of the export tab ("层编辑"): one row per layer with its
// name, thickness and colour name, in stacking order from the top down.
// Confirming checks every row and replaces the model's layers only when all
// rows are good; a refused edit keeps the dialog open with its rows.
#include "ExportACAD.h"

#include <QDialog>

#include <functional>

class QSpinBox;
class QTableWidget;

class TfrmLayerEdit : public QDialog
{
public:
    // `list` is the model's layer list (not owned); `onConfirmed` runs after
    // it was replaced.
    TfrmLayerEdit(TLayerList& list, std::function<void()> onConfirmed, QWidget* parent = nullptr);

    // The spin edit "层数：": the number of rows.
    void SetRowCount(int count);
    int RowCount() const;
    // "追加", "插入" (at the current row), "删除" (the current row).
    void AppendRow();
    void InsertRow();
    void DeleteRow();
    // "确定(&O)": false (with its message shown) when a row is refused.
    bool Confirm();

    QTableWidget* Grid() const { return Flist_Grid; }
    QSpinBox* CountEdit() const { return FCountEdit; }

private:
    void LoadFromList();
    void InitRow(int row);
    void Renumber();
    void PaintColorCell(int row);

    TLayerList& Flist;
    std::function<void()> FOnConfirmed;
    QTableWidget* Flist_Grid;
    QSpinBox* FCountEdit;
    bool FUpdating = false;
};

// The thickness as the editor shows it: three decimals, no leading zero.
QString LayerHeightText(double height);
