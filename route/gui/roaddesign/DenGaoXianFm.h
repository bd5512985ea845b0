#pragma once
// The contour-line editor "等高线": a contour object (kind 31, "DengGaoXian="
// 1, segments with "Z1="/"Z2=") as a table of its vertices (N, E, Z), one
// elevation for all vertices, the vertices as text, and the object rebuilt
// in place from the table. Opened from the intersection-point dialog.
#include "records/PubTypes.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;

// The contour object of the vertex rows (N, E, Z texts): a segment per pair
// of rows further apart than 1e-4, "LineCount=" and "DengGaoXian=" 1 on line
// 1, element 0 the given header. Empty when no segment is left; a cell that
// is not a number raises the conversion error.
TOLines BuildContourOlines(const QList<QStringList>& rows, const TLine& line0);

class TdenGaoXianFm : public QDialog
{
public:
    explicit TdenGaoXianFm(QWidget* parent = nullptr);

    TOLines Olines;
    TLine line0;

    QTabWidget* PageControl1 = nullptr;
    QTableWidget* StringGrid1 = nullptr; // 节点序号, N, E, Z
    QPushButton* Button4 = nullptr;      // 创建(&J)
    QLineEdit* Edit1 = nullptr;          // 高程
    QPushButton* Button1 = nullptr;      // 高程修改(&G)
    QTextEdit* RichEdit2 = nullptr;
    QPushButton* Button2 = nullptr; // 关闭(&C)

    // One row per vertex of the object's lines (all of them, whatever
    // "LineCount=" says, so none is lost on create).
    void FormInitialize();
    void ShowVertexText();
    void Button1Click();
    // Rebuilds and replaces the object; false after a message.
    bool Button4Click();
};
