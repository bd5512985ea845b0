#pragma once
// "桩线对象": the dialog of a stake line (kind 41) and of the small bridge and
// culvert objects placed from a stake (kinds 411 to 414). Its commands change
// the shown page themselves (route/stakes/StakeDistanceP) and most close the
// dialog; nothing is handed back to the dispatcher.
#include "alignment/BrokenLinkP.h"
#include "stakes/StakeDistanceP.h"
#include "stakes/StakeStructures.h"

#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QSpinBox;
class QTableWidget;
class QTabWidget;

class TStakeDistanceFm : public QDialog
{
public:
    explicit TStakeDistanceFm(QWidget* parent = nullptr);

    TOLines Olines;
    // Set by "坐标表(&B)": the pile object (with its table precision) that the
    // drawing window places as a coordinate table on its next click.
    TOLines PileTableObject;
    TOLines cs1605Olines;
    TLine Line0;
    TLine stakeLine;
    double Left = 0;
    double lich0 = 0, m0 = 0;
    TBrokenLink Br;
    bool isQiaoTaiObject = false, isZhuangObject = false, isXieHanObject = false, isXieZhengJiaoHanObject = false;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet5 = nullptr, *TabSheet7 = nullptr;
    QWidget *TabMulti = nullptr, *TabSingle = nullptr, *TabSkew = nullptr, *TabSquare = nullptr;
    // Shared by the first two pages.
    QGroupBox* SharedBox = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit5 = nullptr, *Edit2 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    // Page "修改、追加、主点桩线创建".
    QLineEdit* Edit4 = nullptr;
    QButtonGroup* RadioGroup2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton *Button17 = nullptr, *Button19 = nullptr, *name3 = nullptr;
    QLineEdit *Edit23 = nullptr, *Edit24 = nullptr;
    QPushButton* Button14 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QPushButton *Button9 = nullptr, *Button7 = nullptr, *Button8 = nullptr;
    QLineEdit *Edit6 = nullptr, *Edit7 = nullptr;
    // Page "连续桩线创建".
    QLineEdit* Edit3 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QPushButton* Button4 = nullptr;
    // Page "桩线所在线元信息".
    QPlainTextEdit* RichEdit2 = nullptr;
    QLineEdit *Edit28 = nullptr, *Edit29 = nullptr;
    QButtonGroup* RadioGroup1 = nullptr;
    QPushButton *Button22 = nullptr, *Button21 = nullptr, *Button20 = nullptr;
    // Page "单排桥桩".
    QLineEdit *Edit40 = nullptr, *Edit41 = nullptr, *Edit48 = nullptr, *Edit21 = nullptr;
    QSpinBox *SpinEdit7 = nullptr, *SpinEdit8 = nullptr;
    QTableWidget *StringGrid5 = nullptr, *StringGrid6 = nullptr;
    QPushButton *Button42 = nullptr, *Button16 = nullptr, *Button18 = nullptr;
    // Page "多排桥桩".
    QLineEdit *Edit9 = nullptr, *Edit10 = nullptr, *Edit20 = nullptr, *Edit15 = nullptr, *Edit18 = nullptr,
              *Edit19 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit38 = nullptr;
    QSpinBox *SpinEdit3 = nullptr, *SpinEdit4 = nullptr, *SpinEdit5 = nullptr;
    QTableWidget *StringGrid2 = nullptr, *StringGrid3 = nullptr;
    QCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr;
    QPushButton* TableButton = nullptr; // 坐标表(&B)
    // Pages "斜交桥涵" and "斜交正做桥涵".
    QLineEdit *Edit22 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr, *Edit30 = nullptr,
              *Edit31 = nullptr;
    QLineEdit *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr, *Edit36 = nullptr,
              *Edit37 = nullptr;
    QPushButton *Button25 = nullptr, *Button26 = nullptr, *Button27 = nullptr, *Button28 = nullptr;
    // Bottom.
    QPushButton *CloseButton = nullptr, *HelpButton = nullptr, *ClearButton = nullptr;

    bool FormInitialize();
    TOLines Get1605OlinesByStakeLine() const;
    TOLines Get1605OlinesByStakeLineEx(const TLine& MyStakeLine) const;

    // Shared commands.
    void ClearClick(); // 桩号清除(&Q)
    void HelpClick();
    // Part commands; each reports its failure and returns false.
    bool Button17Click(); // 桩线修改(&G)
    bool Button19Click(); // 增加桩线(&A)
    bool name3Click();    // 路线上所有桩线修改(&X)
    bool Button14Click(); // 修改为设计桩号(&X)
    bool Button9Click();  // 设置(&S)
    bool Button7Click();  // 线路起点桩线创建(&B)
    bool Button8Click();  // 线路终点桩线创建(&E)
    bool Button4Click();  // 创建(&J)
    // The stake at the main point nearest to the edited stake (no control is bound to it).
    bool Button11Click();
    // Main-point stakes of one element of cs1605Olines with the length in Edit2.
    void CreateMainPointStakeLineOfTransitionCurveOlines(const TOLines& tcOlines);
    TOLines GetNearestTransitionCurveOlines() const;

    // Page "桩线所在线元信息".
    void Button22Click();    // 计算线元参数(&P)
    void Button20Click();    // 创建线元端点切线(&T)
    void Button21Click();    // 创建线元端点径向线(&R)
    void CopyReportToPage(); // 拷贝到图形页面(&G)
    void SelectAllAndCopy(); // 全选并拷贝到粘贴板(&P)
    // Structure pages: tag 0 "创建或修改", tag 100 "追加".
    bool Button42Click(int tag = 0); // 单排桥桩
    bool Button25Click(int tag = 0); // 斜交桥涵
    bool Button27Click(int tag = 0); // 斜交正做桥涵
    // "坐标表(&B)": the pile coordinate table of the abutment, placed by the next click.
    void TableButtonClick();

    // The values of the dialog's stake controls.
    TStakeEditInput Input() const;

private:
    void BuildStakePages();
    bool InitializeStructure(const TLine& first);
    // Reference of a structure: its route and the stake end it keeps.
    bool StructurePlace(bool editsThisKind, const QString& km, const QString& m, const QString& angle,
                        TStructurePlace& place, TOLines& route);
    bool FinishStructure(const TOLines& built, int tag);
    void MoveSharedControls(int page);
    void ShowOnlyPage(QWidget* page, const QString& caption);
    bool Run(const std::function<void()>& f);
    void Finish(bool close);
};

// Registers the dialog with the object dispatcher: shown only when
// FormInitialize says so; nothing is handed back.
void InstallStakeDistanceEditor();
