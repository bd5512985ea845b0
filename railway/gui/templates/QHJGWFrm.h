#pragma once
// "桥涵结构物计算": the editor of a bridge and culvert structure (kind 7649).
// It edits the structure's name, skew, text height, axis frame and base
// point, its named and pile points, and places copies of it on the route:
// a simulated stake-out, a coordinate table on the page or in a workbook,
// for one structure or a batch. Plug-in pages registered under
// "/Services/Survey/BdgCvtPlugins" are docked as further tabs. Every action
// that changes the structure ends with the write-back: the form's contents
// replace the opened object on the page; the annotation objects it used
// leave the page with that write-back only.
#include "templates/PointNameGrid.h"
#include "templates/QHJGWCoordinates.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TGridFrame;

inline constexpr char16_t kBdgCvtPluginsPath[] = u"/Services/Survey/BdgCvtPlugins";

class TQHJGWFrm : public QDialog, public TPointPageHandlers
{
public:
    explicit TQHJGWFrm(QWidget* parent = nullptr);

    TOLines Olines;
    TOLines OrgOlines;
    TUserDefPoint basePt;
    TOLines CirOlines, PtOlines, ZOlines;
    TOLines GridOlines;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label10 = nullptr, *LabelDK2 = nullptr, *LabelE2 = nullptr;
    QButtonGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    QWidget *RadioGroup2Box = nullptr, *RadioGroup3Box = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr,
              *CheckBox5 = nullptr, *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr,
              *CheckBox9 = nullptr, *CheckBox10 = nullptr;
    QTableWidget *AdvStringGrid1 = nullptr, *AdvStringGrid2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    TGridFrame* GridFrame1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr,
                *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10 = nullptr, *Button11 = nullptr,
                *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr, *Button16 = nullptr,
                *Button17 = nullptr;

    void FormInitialize();
    // The edited structure object; raises the conversion error for a field
    // that is not a number.
    TOLines SaveFormToOlines();
    // Throws EConvertError naming the first field that holds no usable value.
    void CheckFields() const;
    // "确定(&O)" and the end of every changing action: false (nothing
    // written, the form open) after a message.
    bool WriteBack();
    bool Button7Click();  // 基点平移
    bool Button1Click();  // 基点居中
    bool Button2Click();  // 基点定义
    void Button17Click(); // 缺省
    void CheckBox3Click();
    void CheckBox6Click();
    void CheckBox8Click();
    void SpinEdit1Change();
    void Button15Click();
    // One structure: tag 99 stake-out, 100 table on the page, 101 workbook.
    bool CoordinateClick(int tag);
    bool Button14Click(); // batch stake-out
    bool Button16Click(); // batch workbook

    TStringGridData BatchData() const;
    void SetBatchData(const TStringGridData& d);

private:
    void SetupUi();
    void DockPluginPages();
    TQHJGWFormData FormData() const;
    // The structure with the batch page's placement switches.
    TOLines BatchStructure();
    bool m_filling = false;
};

void InstallQHJGWEditor();
void UninstallQHJGWEditor();
