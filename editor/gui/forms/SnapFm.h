#pragma once
// "特征点捕捉": which characteristic points the drawing window snaps to and
// the skew angle of the skew-intersection snap, kept in the active page's
// window data (command 26).
#include "forms/DialogSupport.h"

struct TWindowData;
class QCheckBox;
class QLineEdit;
class QTabWidget;

class TsnapFm : public TEditorDialog
{
public:
    // Filled from the window data (none: the active page's).
    explicit TsnapFm(QWidget* parent = nullptr, TWindowData* windowData = nullptr);
    // Writes the settings back and closes; an angle or ortho step that is not
    // a number keeps the dialog open.
    void Button1Click();
    void SelectAll(bool on);

    QTabWidget* PageControl1;
    QCheckBox *EndPoint, *MidPoint, *PerpendicularPoint, *CenterPoint, *IntersectionPoint, *VirtualIntersectionPoint,
        *TangentPoint, *ParallelLine, *TransitionCurvePoint, *SkewIntersectionPoint;
    QLineEdit *Du, *Fen, *Miao;
    // Hidden pages.
    QCheckBox *GridPoint, *DotAtLineEnd, *CompletionNotice;
    QLineEdit* OrthoStep;

private:
    TWindowData* m_window;
};
