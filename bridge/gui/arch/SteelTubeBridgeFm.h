#pragma once
// "钢管混凝土拱桥设计与计算工具": cross sections of one, two or three chord
// tubes of a steel-tube arch rib, the development of its diagonal web tube
// and the processing drawing of a development, all from the guide polyline
// drawn across the elevation (DirectionOlines, already off the page). Opened
// from the common-tools gallery: the guide is drawn in its drawing mode and
// Enter opens the dialog. The geometry lives in segments/SteelTubeBridge.h.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// Tag of the tool in the common-tools gallery.
inline constexpr int kSteelTubeBridgeToolTag = 30;

class TSteelTubeBridgeFm : public TEditorDialog
{
public:
    explicit TSteelTubeBridgeFm(QWidget* parent = nullptr);

    TOLines DirectionOlines;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    // "单钢管截面"
    QButtonGroup* RadioGroup3 = nullptr;
    QPushButton* Button3 = nullptr;
    // "双钢管截面"
    QButtonGroup* RadioGroup1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    // "三钢管截面"
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr, *Edit6 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton *Button2 = nullptr, *Button4 = nullptr, *Button5 = nullptr;
    // "其它"
    QSpinBox* SpinEdit2 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton *Button6 = nullptr, *Button7 = nullptr;

    // Each command shows its refusal and leaves the page unchanged; true when
    // it put its drawing on the page. The one- and two-tube sections close
    // the dialog, the others leave it open.
    bool Button3Click();
    bool Button1Click();
    bool Button2Click();
    bool Button4Click();
    bool Button8Click();
};

// Registers the gallery item that starts the guide polyline of the tool.
void InstallSteelTubeBridgeTool();
void UninstallSteelTubeBridgeTool();
