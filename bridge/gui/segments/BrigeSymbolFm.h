#pragma once
// The bridge design dialog "桥梁设计1": the box-cell plan on a guide polyline
// of three lines, the equal-width box girder plan on a single guide line
// (stake-line grid of cross-beam sizes), and the rebar pages of a box-girder
// plan object opened by a double click.
#include "segments/BoxGirderPlan.h"
#include "segments/BoxGirderZdmRebar.h"

#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

// Tags of the gallery items that start the two guide-line modes.
inline constexpr int kBoxCellPlanToolTag = 40;
inline constexpr int kEqualBoxGirderPlanToolTag = 41;

class TBrigeSymbolFm : public TEditorDialog
{
public:
    explicit TBrigeSymbolFm(QWidget* parent = nullptr);

    TOLines directionOlines;
    TLine directionLine;
    TOLines Olines;
    bool isExtractStakeOlines = false;
    TOLines ExtractedstakeLineOlines;
    QList<double> horBeamWidth, genLeiWidth, cornerWidth;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 箱室平面
    QWidget* TabSheet2 = nullptr; // 等宽箱梁平面
    QWidget* TabSheet4 = nullptr; // 横断面布筋
    QWidget* TabSheet5 = nullptr; // 横隔板、中横梁钢筋布置
    QLineEdit* Edit[13] = {};     // Edit1..Edit12 of the box-cell page at 1..12
    QCheckBox* CheckBox[13] = {}; // CheckBox1..CheckBox12 at 1..12
    QPushButton* BUTTON3 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QLineEdit* Edit52 = nullptr;
    QLineEdit* Edit53 = nullptr;
    QLineEdit* Edit54 = nullptr;
    QPushButton* Button4 = nullptr;
    // 横断面布筋
    QLineEdit* Edit28 = nullptr;
    QLineEdit* Edit30 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QComboBox* ComboBox10 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QComboBox* ComboBox13 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QComboBox* ComboBox12 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    QPushButton* Button5 = nullptr;  // mid-span section, tag 1
    QPushButton* Button11 = nullptr; // end section, tag 10
    QPushButton* Button13 = nullptr; // longitudinal-section rebar
    QPushButton* Button1 = nullptr;
    // 横隔板、中横梁钢筋布置
    QButtonGroup* RadioGroup1 = nullptr; // 0 diaphragm, 1 middle cross beam
    QComboBox* ComboBox15 = nullptr;
    QLineEdit* Edit38 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QLineEdit* Edit40 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QLineEdit* Edit14 = nullptr; // stirrup spacing, not used by the details
    QLineEdit* Edit42 = nullptr;
    QPushButton* Button14 = nullptr;

    bool FormInitialLize(int menuItemIndex);
    void BUTTON3Click();
    void Button1Click();
    void ComboBox1Change();
    void Button4Click();
    // The mid-span (tag 1) or end (tag 10) rebar section of the plan object.
    void Button5Click(int tag);
    // The rebar of the page's equal-width longitudinal section, drawn on its
    // copy 18 above it.
    void Button13Click();
    // The details of the first diaphragm or middle cross beam (RadioGroup1)
    // of the page's longitudinal section: the cut-out 12 above the section,
    // the completed detail moved by (8, 6).
    void Button14Click();
    // The longitudinal-section rebar fields of the cross-section page.
    TZdmGjInput ZdmGjInput() const;
    // The generator on the form's fields; in extraction mode only the stake
    // lines are collected (the flag is cleared). False after a failure, shown.
    bool CreatBoxGirderPlaneGraphic();
};

// The form on a guide polyline of three lines (box-cell plan) and on a single
// guide line (equal-width box girder plan), as the guide-line modes open it.
void OpenBrigeSymbolFmOnGuidePolyline(const TOLines& guide);
void OpenBrigeSymbolFmOnGuideLine(const TLine& guide);

void InstallBrigeSymbolEditor();
void UninstallBrigeSymbolEditor();
