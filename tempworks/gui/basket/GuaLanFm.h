#pragma once
// The hanging-basket form "挂篮计算": opened by the object dispatcher on a
// hanging-basket object (kind 1214). It shows the basket's dimensions, load
// data and member sections, stores them into the object, builds the member
// section objects on a new page and the plane-frame models of the basket's
// members (front and rear cross beams with hangers, main truss, sliding
// beams, stringers) beside the rectangle nearest to the object.
#include "basket/GuaLanData.h"
#include "basket/GuaLanLoads.h"
#include "basket/GuaLanModels.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableWidget;

class TGuaLanFm : public QDialog
{
public:
    explicit TGuaLanFm(QWidget* parent = nullptr);

    TOLines Olines;
    TGuaLanData Data; // tables 1..12, the hidden fields and steel choices
    TGuaLanLoads Loads;
    TOLinesSet GuaLanSecOlinesSet;
    int SelCalculateType = 0;
    int SelectedRow = 0, SelectedCol = 0;
    bool isOtherCalculate = false, isDiaoGanJiSuan = false;

    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboBox4 = nullptr; // 三角型挂篮 / 菱形挂篮
    QLabel* Image1 = nullptr;       // longitudinal picture
    QTableWidget* StringGrid9 = nullptr;
    QTableWidget* StringGrid10 = nullptr;
    QTableWidget* StringGrid11 = nullptr;
    QTableWidget* StringGrid12 = nullptr;
    QComboBox* ComboBox8 = nullptr;  // type list of table 12
    QComboBox* ComboBox9 = nullptr;  // channel list
    QComboBox* ComboBox10 = nullptr; // I-beam list
    QMenu* PopupMenu1 = nullptr;
    QAction* EXCELLI1 = nullptr;     // 从EXCELL表中导入数据(&I)
    QAction* EXCELLX1 = nullptr;     // 将表格中数据导出到EXCELL表(&X)
    QPushButton* Button17 = nullptr; // 创建杆件截面对象(&J)
    QPushButton* Button16 = nullptr; // 所有构件计算模型(&A)
    QPushButton* Button13 = nullptr; // 前横梁计算模型(&J)
    QPushButton* Button14 = nullptr; // 后下横梁计算模型(&H)
    QPushButton* Button15 = nullptr; // 主桁架计算模型(&Z)
    QPushButton* Button18 = nullptr; // outer sliding beam, casting
    QPushButton* Button19 = nullptr; // outer sliding beam, travelling
    QPushButton* Button20 = nullptr; // inner sliding beam, travelling
    QPushButton* Button21 = nullptr; // inner sliding beam, casting
    QPushButton* Button22 = nullptr; // stringers
    QCheckBox* CheckBox1 = nullptr;  // 模型创建时在新的图形页面
    QPushButton* Button1 = nullptr;  // 关闭
    QPushButton* Button2 = nullptr;  // 帮助
    QPushButton* Button12 = nullptr; // 数据保存(&Q)

    void FormInitialLize();
    void Button12Click();
    void Button17Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void Button16Click();
    // Sliding-beam and stringer models of kind 1..5.
    void BeamModelClick(int kind);
    void EXCELLI1Click(const QString& clipboardText);
    void EXCELLX1Click();
    void ComboBox4Change();
    void StringGrid12SelectCell(int row, int col);
    void StringGrid12KeyDown();
    void ComboBox8Change();
    void ComboBox9Change();
    void ComboBox10Change();
    TOLinesSet GetGuaLanSectionOlinesSet();

    // The picture file of a basket type in the program's "bmp" folder.
    static QString PictureFile(int basketType);

private:
    void ReadGrids();
    void ShowGrids();
    // Runs a model step; a refusal is shown and nothing more is done.
    bool RunModel(const std::function<void()>& step);
    void PlaceModel(const TOLinesSet& set);
    void EnsureSections();
    void FinishModels();
    void ShowCellList(QComboBox* list, int row, int col);
    int m_placed = 0;
};

void InstallGuaLanForm();
void UninstallGuaLanForm();
