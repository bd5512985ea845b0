#pragma once
// "截面对象": the editor of a section object (kind 153). Opened by the
// dispatcher on a section whose "typeSec=" is 0 or less, and by the
// boundary-line dialog's self-weight tools on bars (barOlines and
// isPlacedOnBar set before FormInitialize). It shows the section's name,
// reinforcement layers, member and self-weight settings, and writes them
// back (GetSecOlines). The pages:
//   "功能1"   self weight (Button4), name (Button6), property table, stability;
//   "功能2"   member settings of the beam-column check, offsets;
//   "受弯构件" the reinforcement grid StringGrid11 with its drop-down editors;
//   the calculation pages of the axial and eccentric compression checks and
//   the entry page (TabSheet1, tab hidden).
// The calculations live in sections/SectionObjectEditing.h.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"
#include "sections/SectionData.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;

class TBoxSecFm : public TEditorDialog
{
public:
    explicit TBoxSecFm(QWidget* parent = nullptr);

    TOLines Olines;     // the section object as handed over
    TOLines secOlines;  // the working section
    TOLines copyOlines; // copy of Olines taken at opening
    TOLines barOlines;  // bars receiving self-weight loads
    TLine Line0, baseLine;
    double area = 0;
    TSectionData secData;
    bool isPlacedOnBar = false;
    // The section's centroid on the page: the vertical centre line runs
    // through it and first moments are taken about its height.
    TUserDefPoint SecCenterPt;
    int selectedCellRow = 0, selectedCellCol = 0;
    // Arrow length of the drawn loads (6 pixels in drawing units).
    double arrowSize = 0;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet8 = nullptr, *TabSheet12 = nullptr, *TabSheet4 = nullptr, *TabSheet3 = nullptr,
            *TabSheet6 = nullptr, *TabSheet5 = nullptr, *TabSheet7 = nullptr, *TabSheet1 = nullptr;

    // "功能1": 杆件重力计算
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QLabel* Label1 = nullptr; // 杆件长度(m)
    QPushButton* Button4 = nullptr;
    // 截面特性表
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    QPushButton *Button5 = nullptr, *Button13 = nullptr;
    // 截面名称修改
    QLineEdit* Edit4 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QPushButton* Button6 = nullptr;
    // 压杆稳定性计算
    QComboBox* ComboBox8 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton *Button32 = nullptr, *Button25 = nullptr, *Button26 = nullptr;
    // 区域分割
    QRadioButton *RadioButton4 = nullptr, *RadioButton3 = nullptr;
    QSpinBox* SpinEdit6 = nullptr;
    QLineEdit* Edit45 = nullptr;

    // "功能2": offsets (hidden group), ANSYS points (hidden group), 压弯杆件计算, 斜交截面
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr, *Edit21 = nullptr;
    QPushButton *Button21 = nullptr, *Button23 = nullptr;
    QLineEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr, *Edit33 = nullptr,
              *Edit32 = nullptr;
    QComboBox *ComboBox24 = nullptr, *ComboBox25 = nullptr, *ComboBox26 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton *Button22 = nullptr, *Button24 = nullptr, *Button30 = nullptr;
    // 斜交截面: skew angle, span, load-line spacing, position and width of the
    // longitudinal line, and the load values of the girder line loads.
    QLineEdit *Edit34 = nullptr, *Edit35 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr, *Edit44 = nullptr,
              *Edit37 = nullptr, *Edit38 = nullptr, *Edit40 = nullptr, *Edit36 = nullptr, *Edit39 = nullptr,
              *Edit41 = nullptr;

    // "受弯构件": the reinforcement grid (row 0 headers, column 0 labels)
    QTableWidget* StringGrid11 = nullptr;
    QComboBox *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox7 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton *Button7 = nullptr, *Button11 = nullptr, *ButtonDj = nullptr;

    // Axial compression and column bars
    QCheckBox* CheckBox6 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLabel* Label27 = nullptr;
    QPushButton *Button9 = nullptr, *Button12 = nullptr;
    // "偏心受压1"
    QComboBox *ComboBox19 = nullptr, *ComboBox18 = nullptr, *ComboBox21 = nullptr;
    QSpinBox *SpinEdit3 = nullptr, *SpinEdit4 = nullptr;
    QLineEdit *Edit20 = nullptr, *Edit22 = nullptr;
    QPushButton* Button10 = nullptr;
    // "圆截面偏心"
    QComboBox *ComboBox23 = nullptr, *ComboBox22 = nullptr;
    QSpinBox* SpinEdit5 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QPushButton* Button15 = nullptr;
    // Entry buttons of the calculation pages
    QPushButton *Button14 = nullptr, *Button20 = nullptr, *Button16 = nullptr, *Button17 = nullptr, *Button18 = nullptr,
                *Button19 = nullptr;

    QPushButton *Button2 = nullptr, *Button3 = nullptr, *Button27 = nullptr, *Button28 = nullptr, *Button31 = nullptr,
                *btn1 = nullptr;

    void FormInitialize();
    // The section with the form's settings and grid layers; empty (after a
    // warning) when the name is missing, taken or a layer value is no number.
    TOLines GetSecOlines(bool isNeedCheckSecName);
    int GetItemIndexOfCellOfDiameter(const QString& s) const;
    int GetItemIndexOfCellOfGangjinType(const QString& s) const;

    // Grid cell (col, row) as the handlers name it.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Self weight; true when the loads were placed and the form closed.
    bool Button4Click();
    // Writes the section back under its new name and closes; false when refused.
    bool Button6Click();
    // "SH=" 1 (shown) or 0 on line 1: the object is put last on the page; closes.
    void Button27Click();
    void Button28Click();
    // "shName=" of the active page from the check box; redraws.
    void CheckBox8Click();
    // The help file with the desktop's program, else "无帮助文件!".
    void Button3Click();
    // The section's Midas block in the result window.
    void Button31Click();
    // The section cut into strips of equal load or area, part loads and
    // split lines appended; the region boundary lines. Each closes the form
    // when done, or returns false after a message with the page unchanged.
    bool Button32Click();
    bool Button25Click();
    // The hidden "Revit" button: hands the section over to the Revit add-in.
    void btn1Click();
    void SpinEdit1Change();
    void StringGrid11MouseDown(int row, int col);
    void StringGrid11TopLeftChanged();
    void ComboBox2Change();
    void ComboBox3Change();
    void ComboBox7Change();
    void PageControl1Change();
    void CheckBox6Click();
    // "线性分布荷载(&F)": the section's transverse load, the line load along
    // the longitudinal line of the skew span and its simple beam model on the
    // page; false (after the message) when refused, the page unchanged.
    bool Button30Click();
    // "创建斜交截面(&J)": the skew section at the angle Edit34 under the section;
    // "组合截面创建(&Z)": the composite of the section objects in the frame.
    // Both put their section on the page and close; false (after the message)
    // when refused, the page unchanged and the form open.
    bool Button24Click();
    bool Button26Click();
    // Shows one calculation page in place of "功能1".
    void ShowCalculationPage(QWidget* page);

    void done(int r) override;

private:
    void SetPropertyDisplay(bool shown);
    void FillLayerRow(int k, const QString& label, const QString& type);
    void RefreshSection();
};

// Registers the form as the dispatcher's editor of section objects.
void InstallBoxSecEditor();
// Opens the form for self-weight loads on bars (modal, then freed).
void OpenBoxSecFmOnBars(const TOLines& section, const TOLines& bars);
