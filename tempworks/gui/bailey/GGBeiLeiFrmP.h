#pragma once
// The steel-pipe column and Bailey beam support form "钢管贝雷支架": one
// dialog for the layout table (kinds 7731 and 7740), the transverse Bailey
// groups (7732), the plan Bailey groups (7735), the plan big cross beams
// (7736) with their columns, the elevation (7737) and the result table
// (7738), chosen by `FunType` (kind − 7730). Opened by the object dispatcher
// on a double click and, without an object, by the gallery item
// "钢管贝雷布置表". The other parts of the support are read from the
// selection frame; layout objects are regenerated on the page by the form,
// tables come back through `Olines`.
#include "falsework/bailey/GGBeiLeiCalculate.h"
#include "table/DrawGridP.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TGGBeiLei_Frm : public QDialog
{
public:
    explicit TGGBeiLei_Frm(QWidget* parent = nullptr);
    ~TGGBeiLei_Frm() override;

    TOLines Olines;
    int FunType = 0;
    bool IsAddGrid = false;
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;

    TMyDrawGrid Grid1;
    TColor TextColor = 0xFF0000;
    TGGBeiLeiCalculate GGBeiLei;
    QStringList GouJianList;
    TOLinesSet OldHorBLOLinesSet, OldHorGGLZOLinesSet, OldHorXHLOlinesSet;
    TOLinesSet OldPMBLOlinesSet, OldPMDHLOLinesSet, OldZDMBLOLinesSet;
    TOLines VerHorBLOlines;
    TOLinesSet VerOlinesSet;
    TOLines VerOlines;
    TOLinesSet GGVerOlinesSet;
    int ActiveId = 0;
    TOLines GGVerOlines;
    TOlinesSetSet ResultOlinesSetSet;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 钢管贝雷支架布置
    QWidget* TabSheet2 = nullptr; // 贝雷横向布置
    QWidget* TabSheet3 = nullptr; // 贝雷梁平面布置
    QWidget* TabSheet4 = nullptr; // 大横梁布置
    QWidget* TabSheet5 = nullptr; // 钢管立柱布置
    QWidget* TabSheet6 = nullptr; // 贝雷梁立面布置
    QWidget* TabSheet7 = nullptr; // 综合计算及成果查询
    QTableWidget* AdvStringGrid1 = nullptr;
    QTableWidget* AdvStringGrid2 = nullptr;
    QTableWidget* AdvStringGrid3 = nullptr;
    QTableWidget* AdvStringGrid4 = nullptr;
    QTableWidget* AdvStringGrid5 = nullptr;
    QTableWidget* AdvStringGrid6 = nullptr;
    QPushButton* Button1 = nullptr;  // 确定(&O)
    QPushButton* Button2 = nullptr;  // 关闭(&C)
    QPushButton* Button3 = nullptr;  // 帮助(&H)
    QPushButton* Button4 = nullptr;  // 初始化布置(&B)
    QPushButton* Button5 = nullptr;  // hidden, no action
    QPushButton* Button6 = nullptr;  // 贝雷梁智能布置(&B)
    QPushButton* Button7 = nullptr;  // 布置钢管立柱(&B)
    QPushButton* Button8 = nullptr;  // member query
    QPushButton* Button9 = nullptr;  // <<荷载最不利
    QPushButton* Button10 = nullptr; // 布置贝雷组(&B)
    QPushButton* Button11 = nullptr; // 钢管贝雷支架综合计算(C&)
    QPushButton* Button12 = nullptr; // 贝雷梁试算(&T)
    QPushButton* Button13 = nullptr; // Word计算输出(&W)
    QPushButton* Button14 = nullptr; // <<统一修改
    QSpinBox* SpinEdit1 = nullptr;   // 贝雷组数
    QSpinBox* SpinEdit2 = nullptr;   // 拟布置的贝雷组数量
    QSpinBox* SpinEdit3 = nullptr;   // 显示第 … 根大横梁
    QSpinBox* SpinEdit4 = nullptr;   // 大横梁根数
    QSpinBox* SpinEdit5 = nullptr;   // 钢管立柱根数
    QSpinBox* SpinEdit7 = nullptr;   // 以第 … 组贝雷梁为基准
    QSpinBox* SpinEdit8 = nullptr;   // member number of the query
    QSpinBox* SpinEdit9 = nullptr;   // 满堂立杆序号
    QSpinBox* SpinEdit10 = nullptr;  // 贝雷片数
    QCheckBox* CheckBox1 = nullptr;  // 对称布置于梁截面位置
    QCheckBox* CheckBox2 = nullptr;  // 显示贝雷组序号 (tab 2)
    QCheckBox* CheckBox3 = nullptr;  // 显示贝雷组序号 (tab 3)
    QCheckBox* CheckBox4 = nullptr;  // 纵向对称布置于贝雷梁
    QCheckBox* CheckBox5 = nullptr;  // 显示大横梁序号
    QCheckBox* CheckBox6 = nullptr;  // 对称布置于大横梁中心
    QCheckBox* CheckBox7 = nullptr;  // 显示基准轴
    QCheckBox* CheckBox8 = nullptr;  // 横向对称布置于贝雷梁
    QCheckBox* CheckBox9 = nullptr;  // 大横梁长度自动调整
    QCheckBox* CheckBox10 = nullptr; // 显示小横梁序号
    QCheckBox* CheckBox11 = nullptr; // 布置应用于全部大横梁
    QCheckBox* CheckBox12 = nullptr; // 成果图
    QCheckBox* CheckBox13 = nullptr; // 成果表
    QCheckBox* CheckBox14 = nullptr; // 新页面
    QCheckBox* chkCreateEqulPicture = nullptr;
    QComboBox* ComboBox1 = nullptr; // 基准点位置
    QComboBox* ComboBox2 = nullptr; // 布置方式 (tab 2)
    QComboBox* ComboBox4 = nullptr; // 布置方式 (tab 6)
    QComboBox* ComboBox5 = nullptr; // 构件类型
    QComboBox* ComboBox6 = nullptr; // 贝雷梁计算模型
    QComboBox* ComboBox7 = nullptr; // 荷载分配方法
    QComboBox* ComboBox8 = nullptr; // calculated small cross beams
    QLineEdit* Edit1 = nullptr;     // 基准轴偏角
    QLineEdit* Edit2 = nullptr;     // 钢管立柱高度
    QLineEdit* Edit3 = nullptr;     // 有效计算高度
    QLineEdit* Edit4 = nullptr;     // 向贝雷梁外侧延伸
    QLineEdit* Edit5 = nullptr;     // 需要计算的小横梁序号
    QLineEdit* Edit6 = nullptr;     // 小横梁序号 (report)
    QLineEdit* Edit7 = nullptr;     // 贝雷梁序号 (report)
    QLineEdit* Edit8 = nullptr;     // 大横梁序号 (report)
    QLineEdit* Edit9 = nullptr;     // 混凝土基础长度
    QLineEdit* Edit10 = nullptr;    // 混凝土基础宽度
    QLineEdit* Edit11 = nullptr;    // 混凝土基础高度
    QLabel* Label16 = nullptr;
    QLabel* Label18 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void FormInitialize();
    void SaveForm();
    void ShowHorBLGrid();
    void ShowGGLiZhuGrid();
    void SaveGGLiZhuGrid();
    void SpinEdit1Change();
    void SpinEdit4Change();
    void SpinEdit5Change();
    void CheckBox9Click();
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button6Click();
    void Button7Click();
    void Button10Click();
    void Button12Click();
    void Button14Click();
    // Tab 7.
    void Button8Click();
    void Button9Click();
    void Button11Click();
    void Button13Click();
    void ComboBox5Change();
    void ComboBox7Change();

    // Bailey beams that carry K × force against the allowable value: rounded
    // up, at least 2, in groups of two. False without an allowable value.
    static bool BeiLeiBeamCount(double K, double force, double allowable, int& beams, int& groups);
    // Text of a cell, the drop-down's text where a cell has one.
    static QString Cell(const QTableWidget* g, int row, int col);
    static void SetCell(QTableWidget* g, int row, int col, const QString& text);

private:
    class TMemoSink;
    class TProgressSink;
    TMemoSink* FLog = nullptr;
    TProgressSink* FProgress = nullptr;
    TLine Header() const;
    void ShowTab(QWidget* tab);
    void SetListEditor(QTableWidget* g, int row, int col, const QStringList& items);
    void ReadFrame();
    void LoadResult();
    TOLinesSet NewElevation(const TOLines& plan, const TOLines& dhl);
    void ReplaceElevation(const TOLinesSet& elevation, const TOLines& frameOf);
};

// The editor of kinds 7731, 7732, 7735 to 7738 and 7740 with the
// dispatcher, and the gallery item "钢管贝雷布置表".
void InstallGGBeiLeiForm();
void UninstallGGBeiLeiForm();
