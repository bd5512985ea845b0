#pragma once
// The full-hall scaffold form "满堂支架布置表": one form for the layout table
// (kind 7711), the standard load table (7712), the longitudinal timbers
// (7722), the transverse poles (7723) and the longitudinal poles (7724),
// chosen by `FunType` (kind − 7710). Opened by the object dispatcher on a
// double click and, without an object, by the gallery items "标准荷载取值表"
// and "满堂支架布置表" of the function tables. Tables come back through
// `Olines`; the timber and pole objects are rebuilt on the page by the form
// itself.
#include "falsework/scaffold/ManTangCalculate.h"
#include "table/DrawGridP.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QTreeWidget;
class TCheckAndEditorsVirtualTreeEx;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TManTangGrid_Frm : public QDialog
{
public:
    explicit TManTangGrid_Frm(QWidget* parent = nullptr);

    TOLines Olines;
    int FunType = 0;
    bool IsAddGrid = false;
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;

    TManTangCalculate Mb;
    TMyDrawGrid Grid1;
    TColor TextColor = 0xFF0000;
    TOLines VerFMOlines, VerLGOlines, VerZLGOlines;
    TOLinesSet OldFMOlinesSet, OldHFMOlinesSet, OldLGOLinesSet, OldZLGOLinesSet;
    TOLines VerOlines;
    TOLinesSet VerOlinesSet;
    QStringList GouJianList;
    QString LGCalculateIds = QStringLiteral("1,2");

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;           // 碗扣满堂支架布置
    QWidget* TabSheet2 = nullptr;           // 荷载取值
    QWidget* TabSheet4 = nullptr;           // 满堂横向立杆布置
    QWidget* TabSheet5 = nullptr;           // 碗扣满堂支架计算
    QTableWidget* AdvStringGrid1 = nullptr; // layout table, 12 × 2 (row 0 header, column 0 captions)
    QTableWidget* AdvStringGrid2 = nullptr; // load table
    QTableWidget* AdvStringGrid3 = nullptr; // spacing table
    QTableWidget* AdvStringGrid4 = nullptr; // densified poles
    QPlainTextEdit* Memo1 = nullptr;        // 简要说明
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;  // 个数：
    QSpinBox* SpinEdit2 = nullptr;  // spacing rows
    QSpinBox* SpinEdit3 = nullptr;  // number interval
    QCheckBox* CheckBox1 = nullptr; // 分组
    QCheckBox* CheckBox2 = nullptr; // 每 … 根显示编号
    QButtonGroup* RadioGroup1 = nullptr;
    QWidget* RadioGroup1Box = nullptr; // 布置方式
    QLineEdit* Edit2 = nullptr;        // 高度：
    QLineEdit* Edit3 = nullptr;        // 纵向步距：
    QPushButton* Button1 = nullptr;    // 确定(&O)
    QPushButton* Button2 = nullptr;    // 关闭(&C)
    QPushButton* Button3 = nullptr;    // 帮助(&H)
    QPushButton* Button4 = nullptr;    // 横向初始化布置(&B), tag 100
    QPushButton* Button5 = nullptr;    // 横向初始化布置(&I), tag 0
    QPushButton* Button6 = nullptr;    // 用当前位置截面替换基准截面(&R)
    QPushButton* Button17 = nullptr;   // 当前立杆对应截面和横向布置(&B)
    // The query part of the calculation page: the query, its options tree
    // and the button that runs it.
    QComboBox* cbbQueryModel = nullptr;
    QTreeWidget* vrtlstrngtr1 = nullptr;
    TCheckAndEditorsVirtualTreeEx* QueryTree = nullptr;
    QPushButton* btnQuery = nullptr;
    int OldItemIndex = -1;

    void FormInitialize();
    void SaveForm();
    void CheckBox1Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    // The initial transverse layout; tag 100 from the layout table page
    // (saves the table first), 0 from the pole page. Every step that can
    // fail runs before the old timber and pole objects leave the page.
    void Button4Click(int tag);
    void Button6Click();
    void Button17Click();

    // The queries: 0 line loads, 1 to 3 bottom formwork, small and big ribs,
    // 4 poles, 5 the Word report. A change of query rebuilds the options tree
    // (the report's pole numbers are kept in LGCalculateIds).
    void cbbQueryModelChange();
    // Hands the form's values to the calculation and runs the query; a query
    // that answers true saves the form and closes it with OK.
    void btnQueryClick();
    bool Query(int index);
    void CreateLineHeZai();
    // Formwork or rib results: `which` 1 bottom formwork, 2 small ribs, 3 big ribs.
    void QueryMember(int which);
    void QueryLiGan();
    void ExportManTangWord();
    // The load combination of the tree's root: unchecked none, checked all,
    // mixed the tags of the checked children.
    int LoadCombinOfTree() const;
    // Check state (Qt::CheckState) and value of the tree's node at `position`.
    int NodeState(int position) const;
    QString NodeValue(int position) const;

    // The densification text of the table ("LGJM="): empty without rows,
    // else members "1", "2", ... with "LGID", "LiGanIds", "ZX", "SP".
    QString JiMiLiGanText() const;
    // "3,7,10-14" → 3, 7, 10, 11, 12, 13, 14: each number once, the list
    // sorted before every addition; a range whose end is below its start adds
    // nothing. Throws "“%s” 输入错误" for a range part that is not two pieces
    // and a conversion error for a piece that is not a whole number.
    static QList<int> ParseLiGanIds(const QString& text);

private:
    void BuildTables();
    QString Cell(QTableWidget* g, int row, int col) const;
    void SetCell(QTableWidget* g, int row, int col, const QString& text);
    void SetListEditor(int row, const QStringList& items);
    // The member names a new table (no object yet) offers.
    static QStringList NewTableMemberNames();
    bool IsPoleKind() const { return FunType == 13 || FunType == 14; }
};

// The editor of kinds 7711, 7712, 7713, 7722, 7723 and 7724 with the
// dispatcher, and the gallery items "标准荷载取值表" and "满堂支架布置表".
void InstallManTangGridForm();
void UninstallManTangGridForm();
