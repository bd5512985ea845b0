#pragma once
// The intersection-point route dialog "线路交点转折线", editor of combined
// lines (kinds 30 and 31): a contour line goes to the contour editor, a
// plane-curve polyline to the plane-curve tool; otherwise the table of the
// polyline's points, in road mode ("isRoad=" 1) with the radius and the two
// transition lengths of each curve, from which "创建或修改(&G)" builds the
// route centre line, its stakes and the rewritten polyline.
#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QRadioButton;
class QTabWidget;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class TLeaderLineForm : public QDialog
{
public:
    explicit TLeaderLineForm(QWidget* parent = nullptr);

    TOLines Olines;               // the polyline as opened
    TOLines LinkedCs1605Olines;   // its centre line on the page, or empty
    TOLinesSet DuanLianOLinesSet; // chainage-equation tables, element k = combo item k
    bool Road = false;
    // Railway right-line use: the form stays hidden and Button4Click leaves
    // the polyline, the centre line and the stakes in the fields below; only
    // the chainage-equation stakes go to the page.
    bool isForTieLuYouXian = false;
    TOLines TieLuYouxianOlines;       // the centre line
    TOLines TieluYouXianLeaderOlines; // the rewritten polyline
    TOLinesSet TieluSakeOliensSet;    // one object per stake line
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
    QLineEdit* StartKm = nullptr; // 直缓(圆)点桩号:
    QLineEdit* StartM = nullptr;
    QLineEdit* LabelSize = nullptr;     // 大小:
    QComboBox* DuanLianCombo = nullptr; // 断链
    QLineEdit* Tolerance = nullptr;     // 桩号允许偏差(m): (hidden)
    QTabWidget* Pages = nullptr;
    QTableWidget* StepGrid = nullptr;  // 转折线参数2: 序号, a, b
    QSpinBox* StepCount = nullptr;     // 线段数
    QCheckBox* StepEndFlag = nullptr;  // 显示线段端点标记
    QPushButton* StepButton = nullptr; // 创建或修改(&J)
    QTableWidget* AngleGrid = nullptr; // 长度和转向角: 序号, L, alfa
    QSpinBox* AngleCount = nullptr;    // 线段数:
    QLineEdit* AzDeg = nullptr;        // 转折线起点方位 度: 分: 秒:
    QLineEdit* AzMin = nullptr;
    QLineEdit* AzSec = nullptr;
    QLineEdit* BaseN = nullptr; // 起点坐标 N: E:
    QLineEdit* BaseE = nullptr;
    QPushButton* AngleButton = nullptr;   // 按长度和转向角创建(&J)
    QRadioButton* MoveLeft = nullptr;     // 左移 / 右移
    QLineEdit* MoveDistance = nullptr;    // 平移量(m):
    QPushButton* MoveAllButton = nullptr; // 全部线段平移(&Q)
    QPushButton* MoveLegButton = nullptr; // 指定线段平移(&P)
    QSpinBox* MoveLegNumber = nullptr;    // 指定线段序号:
    QPushButton* ReverseButton = nullptr; // 转向(&Z)
    QPushButton* LabelButton = nullptr;   // 交点符号(&F)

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
    int MoveLeg = 0;
    double MoveBy = 0;
    // The polyline rebuilt from the steps or from lengths and turning angles.
    bool StepBuildClick();
    bool AngleBuildClick();
    void MoveAllClick();
    // One leg moved parallel (the route rebuilt with it); the polyline as
    // opened stays on the page in blue as a record of the old position.
    void MoveLegClick();
    void ReverseClick();
    // Labels prefix + number at the points; replaces only earlier labels of
    // this prefix.
    void LabelClick();
    // The clipboard's tab-separated rows into the table of the shown page,
    // or its first field into the selected column.
    void PasteRowsClick();
    void PasteColumnClick();
    // The clipboard's rows appended after the last intersection point (the
    // existing points are kept), whatever page is shown.
    void AppendRowsClick();
    // The intersection-point table as TAB-separated lines (columns 1 on) in
    // the result text window, shown modally.
    void TableToTextClick();

private:
    // "ALL=" 0 after a build; the main window zooms to everything when the
    // page was empty or its objects' centre moved more than 400 pixels.
    void ZoomWhenMoved(bool wasEmpty, const TUserDefRect& before);
    QString Cell(int row, int col) const;
    void SetCell(int row, int col, const QString& text);
    QTableWidget* ShownTable() const;
    void ReplacePolyline(const TOLines& polyline);
    // Builds a polyline and puts it in place of the opened one; a message instead on failure.
    bool RewritePolyline(const std::function<TOLines()>& build);
    // The points of the intersection-point table; false when a cell is no number.
    bool TablePoints(QList<TUserDefPoint>& points) const;
    // The legs between `points` into the step and the length-and-angle
    // tables, the first leg's azimuth and start into their fields.
    void FillLegs(const QList<TUserDefPoint>& points);
    // The leg tables follow the intersection-point table as it was edited,
    // when a leg page is shown.
    void LegPageShown(int page);
    QList<TUserDefPoint> FLegPoints; // the points the leg tables show
    int SelectedColNumber = 1;
};

// The dispatcher's "TLeaderLineForm" entry.
void InstallLeaderLineForm();
