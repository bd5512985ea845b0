#pragma once
// The tendon dialog "预应力钢束对象" of a tendon object (kind 1901): the
// tendon data of its property page, the tendon rebuilt from turning points
// or from the length and direction of each lead line, the family pages the
// tendon's "TYP=" chooses, and the tendon label shown in the drawing.
// Every command that builds writes the tendon into the page and closes the
// dialog; the dispatcher reads nothing back.
#include "prestress/PrestressTendon.h"
#include "records/PubTypes.h"
#include "tendons/LeadLineTendon.h"

#include <QDialog>
#include <QMap>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

class TLeaderLineYylFm : public QDialog
{
public:
    explicit TLeaderLineYylFm(QWidget* parent = nullptr);

    // The object as converted on opening (its lead line), the object as it
    // was opened, and its element 0.
    TOLines Olines;
    TOLines copyPsbOlines;
    TLine Line0;
    TLine baseLine;
    TUserDefPoint basePt;
    QList<TUserDefPoint4> leaderLinePara; // 1-based, slot 0 unused
    int turnPointCount = 1;
    int lineCount = 0;
    int selectedRowNumber = 1;
    bool isNeedChange = true;
    bool IsNotNeedDo = false;
    QString oldV;
    double gangJinType = 0;
    TOLines DirectionOlines;
    TLine directionLine; // the single guide line of a local modification

    QTabWidget* PageControl1 = nullptr;
    // Property page "属性".
    QComboBox* ComboBox1 = nullptr;      // 钢束材料类型
    QComboBox* ComboBox5 = nullptr;      // 一根钢束直径类型
    QSpinBox* SpinEdit6 = nullptr;       // 一孔根数
    QSpinBox* SpinEdit7 = nullptr;       // 束数
    QLineEdit* Edit11 = nullptr;         // 孔道直径(mm)
    QLineEdit* Edit14 = nullptr;         // 控制应力(MPa)
    QLineEdit* Edit16 = nullptr;         // 锚具变形与回缩(m)
    QLineEdit* Edit9 = nullptr;          // 松弛系数
    QButtonGroup* RadioGroup2 = nullptr; // 张拉类型
    QComboBox* ComboBox4 = nullptr;      // 管道成型方式
    QLineEdit* Edit5 = nullptr;          // 摩阻系数
    QLineEdit* Edit6 = nullptr;          // 偏差系数
    QLineEdit* N1 = nullptr;             // 钢束编号
    QSpinBox* SpinEdit9 = nullptr;       // 张拉阶段
    QLineEdit* edt1 = nullptr;           // 偏距(m)
    QLineEdit* Edit20 = nullptr;         // 铅直距离
    QRadioButton* rb3 = nullptr;         // 相对梁顶
    QRadioButton* rb4 = nullptr;         // 相对梁底
    QComboBox* ComboBox8 = nullptr;      // 左侧/右侧显示预应力钢束属性
    QButtonGroup* RadioGroup1 = nullptr; // 显示方式 ("SHY=")
    // Turning points "导线转折点坐标".
    QTableWidget* leaderLineParaGrid = nullptr;
    QSpinBox* tunnPointCountEdit3 = nullptr;
    QPushButton* Button11 = nullptr; // 增加
    QPushButton* Button12 = nullptr; // 删除
    QPushButton* Button1 = nullptr;  // 创建 from turning points
    // Turning angles "导线转角".
    QTableWidget* StringGrid3 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* Button6 = nullptr; // 创建 from lead lines
    // Family pages: the edit of each family key, by "TYP=" and key.
    QMap<int, QMap<QString, QLineEdit*>> FamilyEdits;
    QButtonGroup* RadioGroup5 = nullptr; // bottom-slab tendons: 相对底板 / 相对顶板
    QPushButton* Button15 = nullptr;     // 底板束 修改
    QPushButton* Button14 = nullptr;     // 跨中底板束 修改
    QPushButton* Button4 = nullptr;      // 负弯矩束 修改
    QPushButton* Button20 = nullptr;     // 上弯束 修改
    QPushButton* Button22 = nullptr;     // 其它钢束 修改
    QPushButton* Button24 = nullptr;     // 功能 1: 桥博导线法数据
    // Page "钢筋属性" of the rebar variant.
    QTableWidget* StringGrid1 = nullptr; // 线段序号, a, b, r, Lmax
    QComboBox* ComboBox2 = nullptr;      // 钢筋类别
    QComboBox* ComboBox3 = nullptr;      // 钢筋直径(mm)
    QSpinBox* SpinEdit2 = nullptr;       // 钢筋根数
    QLineEdit* Edit22 = nullptr;         // 钢筋编号
    QLineEdit* Edit13 = nullptr;         // 首段钢筋长度 / 箍筋弯钩长度
    QLineEdit* Edit1 = nullptr;          // 末段钢筋长度
    QLineEdit* Edit2 = nullptr;          // 钢筋间距
    QLabel* Label13 = nullptr;
    QLabel* Label18 = nullptr;
    QCheckBox* CheckBox1 = nullptr;      // 显示钢筋线段要素
    QButtonGroup* RadioGroup3 = nullptr; // 钢筋显示方式
    QPushButton* Button23 = nullptr;     // 创建或修改(&J)
    QPushButton* Button9 = nullptr;      // 属性查询(&J)
    TOLines GjOlines, copyGjOlines;
    QPushButton* Button5 = nullptr;  // 功能 1: 曲线要素
    QPushButton* Button48 = nullptr; // 功能 1: 钢束属性 (data, crossed elements, elongations)
    // Drawings of the tendons: dimensions (功能 1), the coordinate diagram
    // and the spread (功能2).
    QCheckBox* CheckBox2 = nullptr;       // 仅对当前钢束
    QPushButton* Button7 = nullptr;       // 钢束尺寸标注1
    QPushButton* Button13 = nullptr;      // 钢束尺寸标注2
    QPushButton* Button25 = nullptr;      // 删除尺寸
    QLineEdit* Edit10 = nullptr;          // 间距
    QPushButton* Button18 = nullptr;      // 钢束等坐标图
    QButtonGroup* RadioGroup11 = nullptr; // 展开方式
    QButtonGroup* RadioGroup4 = nullptr;  // 基线位置
    QCheckBox* CheckBox7 = nullptr;       // 原钢束保留
    QPushButton* Button19 = nullptr;      // 钢束均匀展开
    // Positioning, alignment and cutting of the framed tendons (功能 1).
    QPushButton* btn4 = nullptr;  // 框选钢束批量定位
    QPushButton* btn5 = nullptr;  // 框选钢束批量居中 (tag 0)
    QPushButton* btn6 = nullptr;  // 框选钢束左对齐 (tag 100)
    QPushButton* btn7 = nullptr;  // 框选钢束 右对齐 (tag 200)
    QPushButton* btn8 = nullptr;  // 框选钢束镜象于定位铅垂直线 (tag 300)
    QPushButton* btn9 = nullptr;  // 左切
    QPushButton* btn10 = nullptr; // 右切
    QLineEdit* Edit25 = nullptr;
    QLineEdit* Edit26 = nullptr;
    QCheckBox* CheckBox4 = nullptr; // 仅对当前钢束 (cutting)
    // Batch edits (功能 1): one parameter on every framed tendon, a list of
    // values one per tendon, and the deletion of the tendons of a name.
    QComboBox* ComboBox7 = nullptr; // 参数批量修改
    QLabel* Label7 = nullptr;
    QLineEdit* Edit7 = nullptr; // 数值
    QLabel* Label28 = nullptr;
    QComboBox* ComboBox9 = nullptr; // 一根钢束直径类型
    QPushButton* Button26 = nullptr;
    QComboBox* ComboBox12 = nullptr; // 选项
    QCheckBox* CheckBox3 = nullptr;  // 从下往上
    QLineEdit* Edit8 = nullptr;      // 初值
    QLineEdit* Edit28 = nullptr;     // 间距
    QPlainTextEdit* RichEdit1 = nullptr;
    QPushButton* Button16 = nullptr; // 处理
    QPushButton* Button8 = nullptr;  // 批量设置
    QLineEdit* Edit29 = nullptr;     // 钢束编号
    QPushButton* Button27 = nullptr; // 删除
    void ComboBox7Change();
    void Button26Click();
    void ComboBox12Click();
    void Button8Click();
    void Button27Click();
    // Batch tools: construction steps, the value list, the property page on
    // the edited or the framed tendons, the tendon data table, repeats,
    // unique and bottom-slab names, selection and deletion.
    QSpinBox* SpinEdit3 = nullptr;   // 最小施工步
    QCheckBox* CheckBox5 = nullptr;  // 等施工步
    QPushButton* btn2 = nullptr;     // 施工步批量定义
    QPushButton* Button10 = nullptr; // 删除框选预应力钢束
    QPushButton* Button46 = nullptr; // 框选预应力钢束
    QPushButton* Button17 = nullptr; // 当前钢束修改
    QPushButton* Button21 = nullptr; // 框选钢束修改
    QPushButton* Button44 = nullptr; // 钢束编码唯一性处理
    QPushButton* Button41 = nullptr; // 框选钢束属性提取
    QPushButton* Button42 = nullptr; // 框选钢束属性修改
    QPushButton* Button43 = nullptr; // 重线清除
    QPushButton* Button40 = nullptr; // 钢束参数整理
    QPushButton* Button45 = nullptr; // 编码自动化
    void btn2Click();
    void Button16Click();
    void Button17Click();
    void Button21Click();
    void Button41Click();
    void Button42Click();
    void Button43Click();
    void Button44Click();
    void Button45Click();
    void Button40Click();
    void Button46Click();
    void Button10Click();
    void Buttont222Click();
    void btn5Click(int tag);
    void btn9Click();
    void btn10Click();
    void CutTendonEnds(const QLineEdit* distance, bool left);
    void Button7Click();
    void Button13Click();
    void Button25Click();
    void Button18Click();
    void Button19Click();
    // Page "腹板束起弯角参数批量修改II".
    QLineEdit* Edit38 = nullptr; // 锚固点平距
    QLineEdit* Edit44 = nullptr; // 最小距离
    QLineEdit* Edit52 = nullptr; // 钢束间距
    QPushButton* Button34 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* Button36 = nullptr;
    // The girder top of the web tendon group, and the group.
    TLine BeamSegTopLine;
    TOLinesSet CopyPsbOlinesSet;
    // Grids of the batch pages.
    QTableWidget* StringGrid2 = nullptr;
    QTableWidget* StringGrid4 = nullptr;
    QTableWidget* StringGrid5 = nullptr;
    QTableWidget* StringGrid6 = nullptr;
    QTableWidget* StringGrid7 = nullptr;

    // The dispatcher's entry; always true.
    bool FormInitialize();
    void psblinesFormInitialize();
    // The guide-line entry: the pages of an existing tendon hidden.
    void FormInitializeForEdit();
    // Entry by a single guide line for a local modification: the tendon
    // nearest to the line's start must be crossed once by the vertical of
    // the nearest support; it becomes the edited tendon and only the page
    // "上弯束" stays. False (after a warning) when the check fails.
    bool PsbLocalModificatinIntialization(const TLine& guide);
    // The page of the given title.
    QWidget* Page(const QString& title) const;
    void ShowPage(const QString& title, bool shown);

    // Writes the property page into the tendon; throws on a malformed number.
    void setPrestressedOlinesProperty(TOLines& tendon);
    void Edit6MouseDown(QLineEdit* edit);
    void Edit11Change(QLineEdit* edit);
    void ComboBox4Change();
    void ComboBox8Change(int index);
    void RadioGroup1Click(int index);

    void GetEgobjectCharateristicValue();
    void Button1Click();
    void Button6Click();
    void tunnPointCountEdit3Change(int v);
    void Button11Click();
    void Button12Click();
    void leaderLineParaGridSelectCell(int row, int col);
    void StringGrid2SetEditText(QTableWidget* grid, int row, int col);

    // Bottom-slab tendons: rebuild from the page's fields (heights above the
    // bottom, or depths below the top), the mode switch, and the mid-span
    // tendon.
    void Button15Click();
    bool CreateDiBanGangShu1();
    bool CreateDiBanGangShu2();
    void RadioGroup5Click(int mode);
    void AutoChangeDimension();
    void Button14Click();
    // The negative-moment, bent-up and other tendons rebuilt from their
    // pages; each replaces the edited tendon and closes the dialog.
    void Button4Click();
    void Button20Click();
    void Button22Click();
    // The lead-line table for the outside bridge program and the curve
    // element table of the tendon, in the result window.
    void Button24Click();
    // The rebar variant: opening, building the bar from the page and the
    // quantity query.
    bool GangJinFormInitialize();
    void Button23Click();
    void Button9Click();
    void Button5Click();
    void Button48Click();
    void WriteBentTendon(TOLines& chain, const QMap<QString, double>& keys, int typ);
    // The values of a family page by key; throws the conversion error.
    QMap<QString, double> FamilyValues(int family) const;
    void ReplaceEditedTendon(TOLines chain);
    // Web tendons: the group of the edited tendon, its bend-angle table,
    // the group rebuilt from the table, and the top distances spaced.
    TOLinesSet GetSelectedwebPsbOlinesSet();
    void Button34Click();
    void Button35Click();
    void Button36Click();

    // Page "腹板束导线参数、线元参数批量修改I": the web tendon table.
    QPushButton* Button29 = nullptr; // lead-line parameters
    QPushButton* Button31 = nullptr; // element parameters (tag 100)
    QPushButton* Button30 = nullptr; // rebuild from the table
    QPushButton* Button28 = nullptr; // depths by spacing
    QCheckBox* CheckBox8 = nullptr;  // 导线角度已知
    QLineEdit* Edit36 = nullptr;     // 最小距离
    QLineEdit* Edit37 = nullptr;     // 钢束间距
    // False when a web tendon of the page lacks its family key and table
    // parameters.
    bool IsNeedModifyPsbOlinesSet();
    // The web tendons of the set in normal form, replaced on the page.
    TOLinesSet GetModifiedPsbOlinesSet(const TOLinesSet& set);
    void Button29Click(int tag);
    void Button30Click();
    void Button28Click();
    // Page "底板束批量修改I": the bottom-slab tendon table.
    QPushButton* Button32 = nullptr; // extract
    QPushButton* Button33 = nullptr; // rebuild
    // The bottom-slab tendons (family 3) of the page inside the box of the
    // girder segments around the edited tendon and crossed by a vertical
    // through the start of one of its lines; empty unless it is one itself.
    TOLinesSet GetSelectedBottomPsbOlinesSet();
    void Button32Click();
    void Button33Click();
    // Page "底板束批量修改II": the table by bend angles.
    QPushButton* Button37 = nullptr; // extract
    QPushButton* Button39 = nullptr; // extract with the automatic adjustment (tag 1000)
    QPushButton* Button38 = nullptr; // rebuild
    QLineEdit* Edit55 = nullptr;     // 曲线半径
    void Button37Click(int tag);
    void Button38Click();
    // Pictures of the web tendon parameters: Panel1 with one page each
    // (PageControl2), shown on the table pages by CheckBox6 "显示钢束参数"
    // and CheckBox9 "显示起弯角参数", closed by BitBtn1 "关闭图片显示".
    QWidget* Panel1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    void CheckBox6Click();
    void CheckBox9Click();
    void BitBtn1Click();
    // Which web tendon table layout StringGrid2 holds (1 lead-line, 2
    // element parameters).
    int PsbDataType = 0;
    // The batch grids' Excel menus (right click): the rows copied out of a
    // spreadsheet (PopupMenu1 acts on StringGrid2, also from StringGrid4),
    // one column into the grid's current column, and the grid without its
    // column 0 written to a workbook and opened.
    QMenu* PopupMenu1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QMenu* PopupMenu4 = nullptr;
    void EXCELLI1Click();
    void EXCELLI2Click();
    void EXCELLI3Click();
    void EXCELLI4Click();
    void EXCELLI5Click();
    void EXCELLI6Click();
    void EXCELLL1Click();
    void EXCELLO1Click();
    void EXCELLO2Click();
    void EXCELLO3Click();
    void EXCELLO4Click();
    // The same on a given text: false when nothing changed.
    bool PasteRowsIntoGrid(QTableWidget* grid, const QString& text, bool needTwo);
    bool PasteColumnIntoGrid(QTableWidget* grid, const QString& text);
    void ExportGridToExcel(const QTableWidget* grid);

private:
    // The pages by title, and the widgets of each job built on them, in
    // this order.
    QMap<QString, QWidget*> m_pages;
    void BuildLeadLinePages();
    void BuildFamilyPages();
    void BuildPropertyPage();
    void BuildGroupTableGrids();
    void BuildSheetMenus();
    void BuildRebarPage();
    void BuildTablesAndDrawings();
    void BuildGroupTablePages();
    void BuildBatchEdits();
    void BuildParameterPictures();
    // Rebuilds the bottom-slab group from a table, each row on its own
    // tendon (its record, stage and name kept, then `overwrite`); the
    // element numbers stand in elementColumn and the next one.
    using TBottomRowBuilder = std::function<TOLines(int row, double beginE, double endE, const TOLinesSet& segs)>;
    bool RebuildBottomRows(const QTableWidget* grid, int elementColumn, const TBottomRowBuilder& build,
                           const std::function<void(int row, TOLines& t)>& overwrite = {});
    // The ordered segments and the group a bottom-slab table lists; false
    // (said when the edited tendon is no bottom-slab one) without them.
    bool BottomGroupForTable(TOLinesSet& segs, TOLinesSet& group);
    int m_psbClass = 3; // the steel class of the opened tendon
    void FillFamilyPage(int family);
    void LayoutTurnPointGrid(int v);
    void PlaceResult(TOLines result);
    QList<TLeadLineRow> ReadAngleRows();
    double Field(int family, const char* key) const;
    void SetField(int family, const char* key, double v);
    bool BuildBottomSlab(bool topRelative);
    TOLinesSet FramedSegments() const;
};

// Gallery 118 tools that open the dialog on a guide line drawn in the
// drawing window.
inline constexpr int kPsbLocalModificationToolTag = 48;
inline constexpr int kPsbGuideLineToolTag = 49;
void OpenLeaderLineYylFmOnLine(const TLine& guide);
void OpenLeaderLineYylFmOnPolyline(const TOLines& guide);

void InstallLeaderLineYylEditor();
void UninstallLeaderLineYylEditor();
