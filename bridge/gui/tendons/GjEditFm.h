#pragma once
// The rebar editor "钢筋编辑": one page per command group, of which each entry
// shows those that suit what the user picked (a guide line, a guide
// polyline, the stirrup guide polyline, or a double-clicked dot, dot-bar
// label or rebar mark). The pages' pictures explain the inputs placed on
// them. A command reads its page, changes the current page and closes the
// dialog; a command that fails says why and leaves everything as it was.
#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

struct TGjEditResult;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TGjEditFm : public QDialog
{
public:
    explicit TGjEditFm(QWidget* parent = nullptr);

    TLine directionLine;
    TOLines directionOlines;
    TOLines GjMarkOlines;
    TOLines SelectedSecGjOlines;
    TOLines OLines;

    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;

    // 横向钢筋布置
    QLineEdit* Edit1 = nullptr;
    QComboBox* ComboBox9 = nullptr;
    QComboBox* ComboBox8 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QButtonGroup* RadioGroup4 = nullptr;
    QPushButton* Button3 = nullptr;
    // 点筋布置 and its inner pages
    QComboBox* ComboBox10 = nullptr;
    QLineEdit* Edit25 = nullptr;
    QPushButton* Button12 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QComboBox* ComboBox11 = nullptr;
    QLineEdit* Edit14 = nullptr;
    QPushButton* Button23 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button24 = nullptr;
    QComboBox* ComboBox16 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLineEdit* Edit27 = nullptr;
    QLineEdit* Edit32 = nullptr;
    QPushButton* Button20 = nullptr;
    QComboBox* ComboBox17 = nullptr;
    QLineEdit* Edit34 = nullptr;
    QLineEdit* Edit40 = nullptr;
    QPushButton* Button21 = nullptr;
    // 融接、大样
    QLineEdit* Edit38 = nullptr;
    QLineEdit* Edit39 = nullptr;
    QLineEdit* Edit33 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button28 = nullptr;
    QPushButton* Button22 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button27 = nullptr;
    QPushButton* Button25 = nullptr;
    // 直线钢筋
    QLineEdit* Edit7 = nullptr;
    QComboBox* ComboBox15 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLineEdit* Edit15 = nullptr;
    QButtonGroup* RadioGroup5 = nullptr;
    QPushButton* Button4 = nullptr;
    // 点筋标注
    QComboBox* ComboBox12 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QLineEdit* Edit44 = nullptr;
    QLineEdit* Edit45 = nullptr;
    QLineEdit* Edit49 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLineEdit* Edit37 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit46 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QPushButton* Button30 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button31 = nullptr;
    QPushButton* Button32 = nullptr;
    // 点钢筋属性修改
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QLineEdit* Edit16 = nullptr;
    QPushButton* Button8 = nullptr;
    // 箍筋布置
    QComboBox* ComboBox6 = nullptr;
    QComboBox* ComboBox7 = nullptr;
    QLineEdit* Edit17 = nullptr;
    QLineEdit* Edit19 = nullptr;
    QPushButton* Button11 = nullptr;
    // 钢筋弯起
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLineEdit* Edit20 = nullptr;
    QPushButton* Button13 = nullptr;
    // 折线钢筋
    QButtonGroup* RadioGroup2 = nullptr;
    QComboBox* ComboBox14 = nullptr;
    QLineEdit* Edit21 = nullptr;
    QLineEdit* Edit28 = nullptr;
    QLineEdit* Edit31 = nullptr;
    QPushButton* Button18 = nullptr;
    // 加焊斜筋
    QComboBox* ComboBox13 = nullptr;
    QLineEdit* Edit22 = nullptr;
    QLineEdit* Edit18 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLineEdit* Edit47 = nullptr;
    QPushButton* Button17 = nullptr;
    // 钢筋弯接
    QLineEdit* Edit26 = nullptr;
    QLineEdit* Edit24 = nullptr;
    QPushButton* Button14 = nullptr;
    // 弯钩制作
    QLineEdit* Edit29 = nullptr;
    QPushButton* Button15 = nullptr;
    // 钢筋水平长度修改
    QLineEdit* Edit30 = nullptr;
    QPushButton* Button16 = nullptr;
    // 对象拉伸
    QLineEdit* Edit23 = nullptr;
    QButtonGroup* RadioGroup3 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QPushButton* Button19 = nullptr;
    QPushButton* Button37 = nullptr;
    QPushButton* Button38 = nullptr;
    // 钢筋标注
    QComboBox* ComboBox20 = nullptr;
    QLineEdit* Edit35 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QLineEdit* Edit36 = nullptr;
    QComboBox* ComboBox19 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QComboBox* ComboBox18 = nullptr;
    QLineEdit* Edit50 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QPushButton* Button29 = nullptr;
    QPushButton* Button33 = nullptr;
    QPushButton* Button36 = nullptr;
    QPushButton* Button34 = nullptr;
    QPushButton* Button35 = nullptr;
    // 平行钢筋布置
    QComboBox* ComboBox21 = nullptr;
    QLineEdit* Edit41 = nullptr;
    QLineEdit* Edit42 = nullptr;
    QLineEdit* Edit43 = nullptr;
    QLineEdit* Edit48 = nullptr;
    QPushButton* Button39 = nullptr;

    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // Entries.
    void SingleDirectionLineInitialize();
    void DirectionOLinesInitialize();
    void GujinEditInitialize();
    void GangJinMarkOlinesInitialize();
    bool OneGjSecOlinesIntialLize();
    bool GjSecOlinesIntialLize();

    // The page of a title (of either page control), its tab shown or hidden.
    QWidget* Page(const QString& title) const;
    void ShowPage(const QString& title, bool shown);
    bool IsPageShown(const QString& title) const;
    QString ActivePageTitle() const;
    // Makes the page active (its tab shown), as a click on its tab does.
    void SetActivePage(const QString& title);

    void PageControl1ChangeEx();
    void PageControl2Change();

    // Bars laid along the guide lines.
    void Button3Click();
    void Button4Click();
    void Button18Click();
    void Button39Click();
    void Button11Click();
    // Between the bars A and B of the guide polyline: A bent up into B, a
    // welded diagonal bar, A and B joined by an inclined piece.
    void Button13Click();
    void Button17Click();
    void Button14Click();
    // Changes of existing bars: the picked line lengthened by "长度改变量",
    // two bars welded, a bar cut, a segment added at its end, a hook, the
    // horizontal length at a bend, the detail drawings of the bars.
    void Button22Click();
    void Button5Click();
    void Button27Click();
    void Button28Click();
    void Button15Click();
    void Button16Click();
    void Button25Click();
    // Stretching about the guide's start: the current page (within the
    // object selector nearest to the guide's end), the checked pages, and
    // the checked pages per section object.
    void Button19Click();
    void Button37Click();
    void Button38Click();
    // Rebar marks: reversed, edited, several edited, counted (the mark, or
    // the page's marks) from the dot-bar labels of the chosen page.
    void Button29Click();
    void Button33Click();
    void Button35Click();
    void Button36Click();
    void Button34Click();
    // The picked bar line set to the length of "指定钢筋长度".
    void Button9Click();
    // Dot bars: in a corner, beside a bar (one, over a range, over the whole
    // bar), at a reference point, between two dots; a dot's properties.
    void Button12Click();
    void Button23Click();
    void Button6Click();
    void Button24Click();
    void Button20Click();
    void Button21Click();
    void Button8Click();
    // The label rebuilt: tag 1 flipped, 2 turned, 3 as given.
    void Button31Click(int tag);
    // Parallel layers of the label's dots.
    void Button32Click();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void HideAllPages();
    void ShowFirstOf(const QStringList& titles);
    // The page's explanatory picture, with the edits placed on it.
    QLabel* Picture(QWidget* page, const QString& file);
    void Finish(bool resetModes);
    bool ReadStretch(double& length, bool& vertical);
    QList<int> CheckedPages() const;
    // Each checked page stretched; `stretch` adds to its second argument the
    // labels whose dots it had to leave.
    void StretchCheckedPages(const std::function<TOLinesSet(const TOLinesSet&, int&)>& stretch);
    void CountMarks(const TOLinesSet& marks);
    // Runs a rebar command; on success its replaced objects leave the page
    // before the new ones are appended, and the dialog closes.
    void PlaceGjEditResult(const std::function<TGjEditResult()>& build, bool resetModes = false);
};

// Selects the diameter (m) in a diameter box; a diameter not in the list is
// added as its own item, so it is shown and read back as it is.
void SetDiameterComboValue(QComboBox* box, double d);
// The diameter (m) a box shows.
double DiameterComboValue(const QComboBox* box);

// Opens the dialog on a single guide line, a guide polyline or the stirrup
// guide polyline (as the drawing window's guide-line modes do).
void OpenGjEditFmOnLine(const TLine& guide);
void OpenGjEditFmOnPolyline(const TOLines& guide);
void OpenGjEditFmForStirrup(const TOLines& guide);

// Common-tools gallery (118) items starting the three guide-line modes.
inline constexpr int kGjEditLineToolTag = 45;
inline constexpr int kGjEditPolylineToolTag = 46;
inline constexpr int kGjEditStirrupToolTag = 47;

void InstallGjEditor();
void UninstallGjEditor();
