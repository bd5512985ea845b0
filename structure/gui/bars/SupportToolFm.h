#pragma once
// The modelling tool window "单指引线命令组": opened after the two points of
// a guide line (command 69). Each button runs one command on the objects
// the guide line's start and end point at, then the window closes.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

#include <QStringList>

class QToolBar;
class QToolButton;

class TsupportFm : public TEditorDialog
{
public:
    explicit TsupportFm(QWidget* parent = nullptr);

    TLine Line; // the guide line: start = first point, end = second point
    QToolBar* ToolBar1;
    // The buttons in toolbar order, by their hints (the command names).
    QList<QToolButton*> Buttons;
    static const QStringList kHints;

    QToolButton* ButtonOf(const QString& hint) const;
    // The command of a button; false when the window stays open.
    bool RunCommand(int index);

    void AddSupport(int type);
    bool Hinge(bool joint);
    bool ShowSectionStress();
    bool CopySectionToSelector();
    void AddNodeLoad();
    void AddCableLine();
    // An element space load (kind 63) on the nearest element line.
    void AddElementSpaceLoad();
    void OpenStandardTruss();
    void OpenStandardFrame();
    void OpenArchAxis();
    void OpenTendonCurve();
    void OpenCableCrane();
};

// Opens the window on a guide line, modally; the drawing modes are reset
// when it closes.
void OpenSupportToolForm(const TLine& guideLine);
