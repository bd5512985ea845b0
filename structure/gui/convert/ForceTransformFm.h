#pragma once
// The forced conversion dialog "强制转化": turns drawn lines of the current
// page into typed calculation objects (loads, supports, indicator lines,
// tendons, feature lines, template calculation objects ...). Ribbon command
// 74 opens it on the selected objects; the object dispatcher opens it in
// sheet-pile mode on a sheet-pile feature line. Every conversion checks its
// inputs first, then changes the page, closes the dialog and repaints.
//
// The pages are built by one method each. The conversion pages of the
// loads, model objects and tendons are built in ForceTransformFm.cpp; the
// template, temporary-structure, sheet-pile, basket, trestle and Bailey
// pages, and the object buttons of the second conversion page, are built in
// ForceTransformFmPages.cpp, which also holds those pages' presets at
// creation (FormCreatePages) and the sheet-pile initialisation
// (InitializeSheetPileMode).
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TForceTransformFm : public TEditorDialog
{
public:
    explicit TForceTransformFm(QWidget* parent = nullptr);

    // The geometry to convert: every line of the selected objects merged in
    // selection order (ribbon), or the double-clicked object (sheet-pile mode).
    TOLines Olines;
    TOLines orgOlines;    // copy of Olines taken at initialisation
    TOLinesSet OLinesSet; // ribbon: the selected objects with their headers
    TLine Line0;
    TUserDefPoint basePt;
    int lineCount = 0;
    int TypeIndex = 0; // 0 ribbon, 1 sheet-pile feature line
    bool isNeedDelete = false;

    void FormCreate();
    void FormInitialLize();

    // ---- pages, in the order of the page control ----
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;   // "转化1  "
    QWidget* TabSheet2 = nullptr;   // "转化模式II" (hidden)
    QWidget* TabSheet3 = nullptr;   // "转化模式III" (hidden)
    QWidget* TabSheet9 = nullptr;   // "转化模式VI" (hidden)
    QWidget* TabSheet4 = nullptr;   // "转化2"
    QWidget* ts1 = nullptr;         // "转化2" (hidden)
    QWidget* TabSheet5 = nullptr;   // "   支架体系"
    QWidget* TabSheet6 = nullptr;   // "吊箱结构"
    QWidget* TabSheet7 = nullptr;   // "钢板桩"
    QWidget* TabSheet8 = nullptr;   // "挂篮"
    QWidget* TabSheet10 = nullptr;  // "钢便桥"
    QWidget* TabSheet11 = nullptr;  // "贝雷支架"
    QPushButton* Button2 = nullptr; // "关闭(&C)"
    QPushButton* Button3 = nullptr; // "帮助(&H)"

    // Whether the page's tab is shown.
    bool IsPageShown(QWidget* page) const;
    void SetPageShown(QWidget* page, bool shown);

    // ---- page "转化1  ": loads, supports and model objects ----
    QLineEdit* Edit1 = nullptr;  // "荷载大小(kN)："
    QLineEdit* Edit8 = nullptr;  // "约束长度："
    QLineEdit* Edit11 = nullptr; // "单元允许最大长度(&m)："
    QPushButton* Button4 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button16 = nullptr;
    QPushButton* Button25 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button20 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* Button26 = nullptr;
    QPushButton* Button39 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button38 = nullptr;
    QPushButton* Button30 = nullptr;
    QPushButton* Button33 = nullptr;

    // ---- pages "转化模式II", "转化模式III", "转化模式VI": cables, tendons, polylines ----
    QLineEdit* Edit5 = nullptr; // "弹性模量(kN/m2)："
    QLineEdit* Edit4 = nullptr; // "强度(kN/M2)："
    QLineEdit* Edit3 = nullptr; // "索直径(mm)："
    QLineEdit* Edit6 = nullptr; // "荷载数值："
    QLineEdit* Edit7 = nullptr; // "箭头大小："
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button8 = nullptr;

    // ---- page "转化2": the tendon and live-load buttons of this file ----
    QPushButton* Button28 = nullptr; // "预应力钢束对象(&U)"
    QPushButton* Button11 = nullptr; // "将汽车活载转化为集中荷载(&L)" (hidden button)

    // ---- handlers of this file ----
    // Conversions return true when they changed the page and closed the
    // dialog; a refusal leaves both as they were.
    bool Button4Click();
    bool Button7Click();
    bool Button16Click(int tag);
    bool Button11Click();
    bool Button17Click();
    bool Button18Click();
    bool Button20Click();
    bool Button10Click();
    bool Button27Click();
    bool Button26Click();
    bool Button39Click();
    bool Button22Click();
    bool Button38Click();
    bool Button30Click();
    bool Button33Click();
    bool Button5Click();
    bool Button6Click();
    // Entering the cable page checks that the selection is one line and no
    // circle, else both cable buttons are switched off.
    void PageControl1Change();
    bool Button1Click();
    bool Button9Click();
    bool Button8Click();
    bool Button28Click();
    void Button2Click();
    void Button3Click();

    // ---- the pages built in ForceTransformFmPages.cpp ----
    // Each builds the widgets of its page (or, for TabSheet4, the object
    // buttons beside the two of this file) into the page's layout.
    void BuildTabSheet4Objects(class QVBoxLayout* layout);
    void BuildTs1(class QVBoxLayout* layout);
    void BuildTabSheet5(class QVBoxLayout* layout);
    void BuildTabSheet6(class QVBoxLayout* layout);
    void BuildTabSheet7(class QVBoxLayout* layout);
    void BuildTabSheet8(class QVBoxLayout* layout);
    void BuildTabSheet10(class QVBoxLayout* layout);
    void BuildTabSheet11(class QVBoxLayout* layout);
    // Presets of those pages' controls at creation.
    void FormCreatePages();
    // Sheet-pile mode of FormInitialLize (TypeIndex 1), called after every
    // tab has been switched off: shows and presets the sheet-pile page when
    // line 1 of Olines is a sheet-pile feature line (kind 159).
    void InitializeSheetPileMode();

    // ---- controls of the pages built in ForceTransformFmPages.cpp ----
    // Page "转化2": girder, monitoring, pier, scaffold-pole, sheet-pile and basket objects.
    QPushButton* Button31 = nullptr;     // "主梁平面对象(&P)"
    QPushButton* Button32 = nullptr;     // "一般主梁纵断面对象(&Z)"
    QPushButton* Button13 = nullptr;     // "碗扣支架横向立杆(&W)", Tag 100
    QPushButton* Button34 = nullptr;     // "碗扣支架纵向立杆(&W)", Tag 0
    QPushButton* Button37 = nullptr;     // "桥梁监控对象"
    QPushButton* Button21 = nullptr;     // "施工监控信息(&S)"
    QPushButton* Button12 = nullptr;     // "钢板桩对象(&G)"
    QPushButton* Button15 = nullptr;     // "挂蓝计算(&C)"
    QPushButton* Button23 = nullptr;     // "桥墩单元(&Q)"
    QPushButton* btnForceBeam = nullptr; // "由铁路桥梁立面提取主梁模型(&B)"
    QPushButton* Button19 = nullptr;     // "地铁车站计算对象(&T)", hidden
    // Page "   支架体系": steel sections and temporary-structure feature lines.
    QComboBox* ComboBox3 = nullptr;       // "类型:"
    QComboBox* ComboBox6 = nullptr;       // "规格:"
    class QSpinBox* SpinEdit3 = nullptr;  // "截面数:"
    QLineEdit* Edit28 = nullptr;          // "截面水平净距(mm)："
    class QCheckBox* CheckBox1 = nullptr; // "显示为简化截面"
    class QCheckBox* CheckBox2 = nullptr; // "槽口相对"
    QComboBox* ComboBox2 = nullptr;       // "型钢作用："
    QPushButton* Button42 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit12 = nullptr; // "钢管直径(mm):"
    QLabel* Label10 = nullptr;
    QLineEdit* Edit13 = nullptr; // "钢管壁厚(mm):"
    QPushButton* Button43 = nullptr;
    // Page "转化2" (ts1): steel plate, rebar and rolled-steel member objects.
    QLineEdit* edt1 = nullptr;           // "板厚(mm):"
    QLineEdit* edt6 = nullptr;           // "钢板宽(mm):"
    QPushButton* btn2 = nullptr;         // "转化(&G)"
    QComboBox* cbb1 = nullptr;           // "拉筋类型："
    QComboBox* cbb2 = nullptr;           // "拉筋直径 (mm)："
    QPushButton* btn3 = nullptr;         // "转化(&L)"
    QComboBox* ComboBox4 = nullptr;      // "型钢类型："
    QComboBox* ComboBox5 = nullptr;      // "型钢规格："
    class QSpinBox* SpinEdit2 = nullptr; // "截面数："
    class QSpinBox* SpinEdit1 = nullptr; // "杆件根数："
    QLineEdit* Edit2 = nullptr;          // "名称："
    QPushButton* btn4 = nullptr;         // "型钢转化(&X)"
    // Page "吊箱结构": suspended-box feature lines and rib sections.
    QComboBox* ComboBox8 = nullptr;
    QPushButton* Button44 = nullptr; // "转化成特征线(&H)", Tag 100
    QComboBox* ComboBox9 = nullptr;  // "类型:"
    QLabel* Label16 = nullptr;
    QComboBox* ComboBox10 = nullptr;      // "规格:"
    class QCheckBox* CheckBox3 = nullptr; // "显示为简化截面"
    QComboBox* ComboBox11 = nullptr;      // "型钢作用："
    QLabel* Label17 = nullptr;
    QLineEdit* Edit16 = nullptr; // "截面宽(mm):"
    QLabel* Label18 = nullptr;
    QLineEdit* Edit17 = nullptr; // "截面高(mm):"
    QPushButton* Button45 = nullptr;
    // Page "钢板桩".
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* ComboBox12 = nullptr; // "钢板桩类型:"
    QLabel* Label22 = nullptr;
    QComboBox* ComboBox13 = nullptr; // "土类型"
    QLabel* Label13 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QLabel* Label23 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QPushButton* Button24 = nullptr;
    QLabel* Label37 = nullptr;
    QLineEdit* Edit26 = nullptr; // "围囹截面高(m)"
    QPushButton* Button46 = nullptr;
    QPushButton* Button47 = nullptr;
    // Page "挂篮".
    QComboBox* ComboBox14 = nullptr;
    QLabel* Label28 = nullptr;
    QLineEdit* Edit21 = nullptr; // "挂篮总重(kN)"
    QLabel* Label25 = nullptr;
    QLineEdit* Edit19 = nullptr; // "外模总重(kN)"
    QLabel* Label26 = nullptr;
    QLineEdit* Edit18 = nullptr; // "内模总重(kN)"
    QLabel* Label27 = nullptr;
    QLineEdit* Edit20 = nullptr; // "底模总重(kN)"
    QPushButton* Button29 = nullptr;
    QPushButton* Button48 = nullptr;
    // Page "钢便桥".
    QComboBox* ComboBox15 = nullptr;
    QLabel* Label29 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QLabel* Label31 = nullptr;
    QLineEdit* Edit23 = nullptr;
    QLabel* Label35 = nullptr;
    QLineEdit* Edit24 = nullptr;
    QLabel* Label36 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* Button49 = nullptr;
    // Page "贝雷支架".
    QComboBox* ComboBox16 = nullptr;
    QPushButton* Button40 = nullptr;
    QPushButton* Button50 = nullptr;
    QPushButton* Button41 = nullptr; // 贝雷纵断面转化(&U), hidden
    QPushButton* Button36 = nullptr; // 贝雷支架平面大横梁(&H), hidden

    // ---- handlers of ForceTransformFmPages.cpp ----
    bool Button31Click();
    bool Button32Click();
    bool Button13Click(int tag);
    bool Button37Click();
    bool Button21Click();
    bool Button12Click();
    bool Button15Click();
    bool Button23Click();
    // The girder model of a beam-body template on a new page.
    bool btnForceBeamClick();
    // A metro-station rectangle (kind 1617) in place of the first selected object.
    bool Button19Click();
    bool btn2Click();
    bool btn3Click();
    bool btn4Click();
    void ComboBox4Change();
    bool Button42Click();
    bool Button43Click();
    bool Button44Click();
    bool Button45Click();
    bool Button24Click();
    bool Button46Click();
    bool Button47Click();
    bool Button29Click();
    bool Button48Click();
    bool Button35Click();
    bool Button49Click();
    bool Button40Click();
    bool Button50Click();
    bool Button41Click();
    bool Button36Click();
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox7Change();
    void ComboBox9Change();
    void ComboBox14Change();
    void ComboBox15Change();

protected:
    // Runs a conversion: a TarvolaError (a refused selection or a text that
    // is not a number) is shown and the dialog stays open.
    bool Run(const std::function<bool()>& work);
    // Ends a conversion: closes the dialog and repaints the page.
    bool Finish();
};

// Ribbon command 74: the dialog on the selected objects of the current page.
void RunForceTransformCommand();
// Registers the dialog as the editor of the sheet-pile feature line.
void InstallForceTransformForm();
