#pragma once
// The bar finite-element form "杆件有限元对象": opened by the dispatcher on an
// element object (kinds 20, 21, 22). It calculates the model statically
// (bars/AppfCalc), sets how the elements are displayed and writes the Midas
// (bars/MidasCmdP) and the plane ANSYS (bars/AnsysCmdP) command streams of
// the model.
#include "bars/AppfCalc.h"
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TAppfForm : public TEditorDialog
{
public:
    explicit TAppfForm(QWidget* parent = nullptr);

    TOLines eleOlines;
    TOLines copyEleOlines;
    TOLines supportOlines;
    TOLines SDBOlines;
    bool isNeedChange = false;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;                                       // "结构计算"
    QWidget* TabSheet2;                                       // "显示控制"
    QWidget* TabSheet3;                                       // "MIDAS、ANSYS命令流"
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4; // self weight, loads, settlement, temperature
    QCheckBox *CheckBox5, *CheckBox6, *CheckBox7;             // moment, shear, axial copies
    QPushButton *Button5, *Button6, *Button10, *Button2, *Button3;
    QLineEdit* Edit2; // display height
    QToolButton *UpButton, *DownButton;
    QButtonGroup* RadioGroup1; // "显示内容"
    QButtonGroup* RadioGroup2; // "内力标注方式"
    QButtonGroup* RadioGroup3; // "杆系结构模型类型"
    QComboBox* ComboBox1;      // "单元外观显示："
    QComboBox* ComboBox2;      // "单元特性值选项："

    void FormInitialize();
    void SetElementOlinesShowProperty();
    // "结构计算(&J)": check, calculation, write-back, diagram copies, the
    // calculation report in the result window; closes the form.
    void Button5Click();
    // "MIDAS命令流生成(&S)".
    void GetMidasCommandData1();
    // "ANSYS命令流生成(&M)": model check, sections numbered, the plane stream.
    void Button6Click();
    TOLinesSet AllSecOlinesSet;
    void Button3Click();
    void Edit2Change();
    void UpDown1Click(bool up);

private:
    TLine FFirst; // first line of the object as it stands in the page
    // The model check; its report is shown when it finds problems.
    bool CheckModel(const TOLinesSet& page);
    // The result window's text after a calculation: the element results, the
    // supports, joints, materials and sections, and (with the load case) the loads.
    QStringList CalculationReport(const TAppfCalcResult& r, const TOLinesSet& page, bool withLoads) const;
    // Writes the element object into the page in place of the object opened.
    void StoreEleOlines(const TOLines& o);
    double displayHeight() const;
    TAppfDisplay currentDisplay() const;
};

// Marks the page modified and repaints the main window: the end of every
// command of the bar workbench's forms that changed the page.
void RedrawEditedPage();

// The form as the editor of the element objects, the support, load and
// element-selector editors, and the result window as the text sink of the
// command streams.
void InstallBarWorkbenchForms();
