#pragma once
// The intersection-point route dialog "线路交点转折线", editor of combined
// lines (kinds 30 and 31): a contour line goes to the contour editor, a
// plane-curve polyline to the plane-curve tool; otherwise the table of the
// polyline's points, in road mode ("isRoad=" 1) with the radius and the two
// transition lengths of each curve, from which "创建或修改(&G)" builds the
// route centre line, its stakes and the rewritten polyline.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TMainForm;

class TLeaderLineForm : public QDialog
{
public:
    explicit TLeaderLineForm(QWidget* parent = nullptr);

    TOLines Olines;               // the polyline as opened
    TOLines LinkedCs1605Olines;   // its centre line on the page, or empty
    TOLinesSet DuanLianOLinesSet; // chainage-equation tables, element k = combo item k
    bool Road = false;
    bool isNeedChange = true;
    int selectedRowNumber = 1;

    QTableWidget* leaderLineParaGrid = nullptr; // 序号, N/x, E/y, r, ls1, ls2
    QSpinBox* PointCount = nullptr;             // 转折点数
    QCheckBox* ShowDirection = nullptr;         // 显示线段方位
    QCheckBox* ShowLength = nullptr;            // 显示线段长度
    QCheckBox* ToRoad = nullptr;                // 转换成线路交点转折线
    QPushButton* Button4 = nullptr;             // 创建或修改(&G)
    QPushButton* DeleteButton = nullptr;        // 删除(&D)
    QPushButton* InsertButton = nullptr;        // 增加(&J)
    QPushButton* SymmetricButton = nullptr;     // 对称型平曲线(&D)
    QLineEdit* JdPrefix = nullptr;              // 交点编号: JD
    QLineEdit* JdNumber = nullptr;
    QLineEdit* StartKm = nullptr;               // 直缓(圆)点桩号:
    QLineEdit* StartM = nullptr;
    QLineEdit* LabelSize = nullptr;             // 大小:
    QComboBox* DuanLianCombo = nullptr;         // 断链
    QLineEdit* Tolerance = nullptr;             // 桩号允许偏差(m): (hidden)

    // False when the object was handed to another editor.
    bool FormInitialize();
    void PointCountChange();
    void InsertClick();
    void DeleteClick();
    void SymmetricClick();
    // A radius or transition cell typed: text after "#" dropped, ls1 copied to ls2.
    void CellEdited(int row, int col);
    // Builds the route (road mode) or rewrites the polyline; false after a
    // message, with the page as it was.
    bool Button4Click();

private:
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
};

// The dispatcher's "TLeaderLineForm" entry.
void InstallLeaderLineForm(TMainForm& form);
