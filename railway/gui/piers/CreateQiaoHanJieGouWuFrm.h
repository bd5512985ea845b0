#pragma once
// "参数化桥涵结构物创建": a bridge or culvert structure made from a handful
// of dimensions. One page per kind of structure (twin-deck pier and
// abutment, culvert and bridge cone slopes, railway pile cap, pier body, cap
// with pier, top cap with bearing pads), each with a sketch, a grid of its
// dimensions and its choices. OK writes the page's values as delimited
// property text into the argument line and builds the structure
// (TQHJGWClass::GetQHJGWOlines); an edited object is replaced on the page,
// a new one is handed back in Olines.
#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

inline constexpr int kQHJGWPageCount = 9;

class TCreateQiaoHanJieGouWuFrm : public QDialog
{
public:
    explicit TCreateQiaoHanJieGouWuFrm(QWidget* parent = nullptr);

    TLine ArgumentsLine;
    TOLines Olines;
    TUserDefPoint BasePt;
    int ShowTabId = -1;
    bool IsForceQHJGW = true;
    bool IsNeedReDraw = true;
    int CreateType = 0;

    QTabWidget* PageControl = nullptr;
    QTableWidget* Grid[kQHJGWPageCount] = {};
    QLabel* Sketch[kQHJGWPageCount] = {};
    // Choices by page: [1] 布置方向, [3] 锥坡方向, [4] and [6] 桩基布置, [5] 墩身类型.
    QButtonGroup* Choice[kQHJGWPageCount] = {};
    QButtonGroup* DunShenType6 = nullptr; // page 6 墩身类型
    QComboBox* ComboBox1 = nullptr;       // page 7 pad variants
    QPushButton* Button1 = nullptr;       // 关闭(&C)
    QPushButton* Button2 = nullptr;       // 帮助(&H)
    QPushButton* Button3 = nullptr;       // 确定(&O)

    void FormInitialize();
    // Builds and delivers the structure; false (dialog left open) after a message.
    bool Button3Click();
    void Button1Click();
    void ComboBox1Change();
    // The sketch of page 5 or 6 after its pier type changed.
    void DunShenTypeChange(int page);

    // The grid text at (column, row); row 0 is the header row, column 0 the labels.
    QString Cell(int page, int col, int row) const;
    void SetCell(int page, int col, int row, const QString& text);
    int VisibleRows(int page) const;
    bool IsColumnShown(int page, int col) const;
    int ChoiceIndex(int page) const;
    void SetChoiceIndex(int page, int index);
    // The file the page-7 sketch was loaded from (empty when none was found).
    QString PadSketchFile;

private:
    void BuildPages();
    void UpdateSketch(int page);
    void LoadObject();
    void WriteArguments(int page);
    QString m_helpText;
};

// Ribbon command 91 without a selection, and 105 to 107: the dialog on the
// view origin; the built object (a template for 105 to 107) becomes the
// object that the next click places.
void RunNewQHJGWFromDialog();
void RunNewTieLuMoBanFromDialog(int mbType);

// The dialog made ready for a template of type 1 to 3 (foundation, pier
// body, top cap): its page alone, retitled, without structure conversion
// and without writing to the page; fm.Olines holds the template's plan
// (empty for a new template).
void InitTieLuMoBanDialog(TCreateQiaoHanJieGouWuFrm& fm, int mbType);
// The lines the dialog built made a template of that type: lines with
// "IsPt=" 1 become its named points, the others its plan ("IsForce=" 0, axis
// mode 1); line 1 keeps the dialog's argument text. Empty when nothing can
// be made.
TOLines TieLuMoBanOfDialogLines(const TOLines& built, int mbType);
