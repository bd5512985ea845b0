#pragma once
// "基本图形对象": edits a circle, a rectangle or parallelogram, or an arc by
// its numbers (opened by the dispatcher), or the axis of the mirror command.
#include "forms/DialogSupport.h"
#include "records/PubTypes.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTabWidget;

class TBaseGraphicFm : public TEditorDialog
{
public:
    explicit TBaseGraphicFm(QWidget* parent = nullptr);
    // Shows the page of graphicType and fills it from Olines (MirrorLine for type 1).
    void FormInitialize();
    // Builds the shape; a refused entry keeps the dialog open.
    void Button1Click();
    // Arc entry mode: 0 start+centre+end+radius, 1 start+centre+angle, 2 three points.
    void SetArcMode(int mode);

    int graphicType = 0; // 1 line, 2 rectangle, 3 circle, 4 arc
    TOLines Olines;
    TLine MirrorLine;

    QTabWidget* PageControl1;
    // "直线"
    QLineEdit *LineStartX, *LineStartY, *LineEndX, *LineEndY;
    QCheckBox* DeleteSource;
    // "圆弧"
    QLineEdit *ArcStartX, *ArcStartY, *ArcEndX, *ArcEndY, *ArcCenterX, *ArcCenterY, *ArcRadius;
    QLabel *ArcCenterXLabel, *ArcCenterYLabel, *ArcRadiusLabel;
    QButtonGroup* ArcMode;
    QCheckBox* ToCircle;
    // "圆"
    QLineEdit *CircleRadius, *CircleCenterX, *CircleCenterY;
    // "矩形(平行四边形)"
    QLineEdit *RectBaseX, *RectBaseY, *RectWidth, *RectHeight, *RectAngle;

private:
    void FillArc(int mode);
    TLine fstLine;
    TLine line0;
};

// The mirror command's axis dialog: false when closed without confirming.
bool RunMirrorLineDialog(TLine& axis, QWidget* parent);
void RegisterBaseGraphicEditor();
