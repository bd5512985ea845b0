#pragma once
// The general road cross-section form "一般横断面" (kind 7681, "一般路基横断面1"):
// a single section at one chainage or a continuous section template over a
// chainage range. It edits the section's settings, its base point, its
// ground lines and its calculation points, writes them back into the object
// and hands the object back to the dispatcher; from a template it creates a
// single section that the user places on the page.
//
// Page objects the form uses (indicator objects, polylines taken as ground
// lines, ground lines given back as polylines) change on the page only when
// the form closes with OK, so Cancel or a failed save leaves the page as it was.
#include "sections/CrossSectionP.h"

#include "records/PubTypes.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextBrowser;
class TMainForm;

// The section whose line groups the form reads and replaces.
class TFormCrossSection : public TCrossSection
{
public:
    using TCrossSection::FDesignOLines;
    using TCrossSection::FDiMianOLinesSet;
    using TCrossSection::FPtOLines;
    // "DMXBaoLiu=" as stored (the getter of the calculation keeps whole metres).
    double StoredDMXBaoLiu() const { return Float(QStringLiteral("DMXBaoLiu="), 3); }
};

class TYiBanCrossSection_Frm : public QDialog
{
public:
    explicit TYiBanCrossSection_Frm(QWidget* parent = nullptr);
    ~TYiBanCrossSection_Frm() override;

    TOLines Olines;
    std::unique_ptr<TFormCrossSection> CrossSection;
    bool IsMode = false;
    bool IsAddGrid = false;
    // The single section made from the template, waiting to be placed.
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr; // 横断面设计线
    QWidget* TabSheet5 = nullptr; // 三维坐标计算
    QWidget* TabSheet2 = nullptr; // 地面线及施工线
    QTextBrowser* RichEdit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr; // 当前断面桩号 / 起始桩号
    QLabel* Label6 = nullptr;
    QLineEdit* Edit4 = nullptr; // 终止桩号
    QLineEdit* Edit2 = nullptr; // 距纵断面高差
    QLineEdit* Edit8 = nullptr; // 字体大小
    QPushButton* Button19 = nullptr; // 缺省
    QLineEdit* Edit21 = nullptr;     // 坡口脚外保留
    QComboBox* ComboBox2 = nullptr;  // 地面线延伸不足
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox9 = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QLineEdit* Edit6 = nullptr; // 水平
    QLineEdit* Edit7 = nullptr; // 竖向
    QPushButton* Button7 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    // Calculation points.
    QTableWidget* AdvStringGrid1 = nullptr;
    QPushButton* Button10 = nullptr;
    QPushButton* Button11 = nullptr;
    QPushButton* Button17 = nullptr;
    QPushButton* Button14 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button13 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit9 = nullptr; // 桩间距
    QGroupBox* GroupCreateSec = nullptr; // 创建横断面
    QLineEdit* edtCreateSecK = nullptr;
    QPushButton* btnCreateSec = nullptr;
    // Ground lines.
    QTableWidget* AdvStringGrid2 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button33 = nullptr;
    QPushButton* Button35 = nullptr;
    QPushButton* Button36 = nullptr;
    // Below the pages.
    QPushButton* Button1 = nullptr;  // 确定(&O)
    QPushButton* Button15 = nullptr; // 关闭(&C)
    QPushButton* Button16 = nullptr; // 帮助(&H)

    void FormInitialize();
    // Saves the form into the section and recomposes Olines; false, with
    // nothing changed, when the user declined the design-height question.
    // Throws on a reversed chainage range, a missing centre line or a number
    // that does not read.
    bool FormSave();
    // False when the user declined the design-height question.
    bool SaveDesignOlines(TOLines& out);
    TOLinesSet SaveDiMianOlinesSet() const;
    TOLines SavePtOlines() const;

    // Handlers; a failure is shown and leaves the form open. True when the
    // form closed with OK.
    bool Button1Click();
    void Button15Click();
    void Button19Click();
    bool Button7Click();
    bool Button2Click();
    bool Button3Click();
    bool btnCreateSecClick();
    void CheckBox1Click();
    void CheckBox9Click();
    // Calculation points: tag 100 replace from indicator lines, 101 add from
    // indicator lines, 102 design-line points, 103 ground-line points.
    void Button11Click(int tag);
    void Button12Click();
    void SortPoints(int column);
    void N1Click();
    void N6Click();
    // Ground lines.
    void Button4Click();
    void N12Click();
    void N5Click();
    void N7Click();
    void SetAllGroundLinesEnabled(bool on);

    // Page changes made when the form closes with OK.
    const TOLinesSet& PendingDeletions() const { return FPendingDelete; }
    const TOLinesSet& PendingAppends() const { return FPendingAppend; }

private:
    void BuildLayout();
    bool RunOk();
    template <class F>
    bool Guarded(F&& f);
    void AddPointRow(int index, const QString& name);
    void AddGroundLineRow(int index, const TOLines& groundLine);
    TOLines IndicatorPoints(const TOLines& existing, bool& found);
    void CommitPageChanges();
    bool IsPendingDeletion(const TOLines& o) const;

    TOLinesSet FPendingDelete{TOLines{}};
    TOLinesSet FPendingAppend{TOLines{}};
};

// Registers the form as the editor of "一般路基横断面1".
void InstallYiBanCrossSectionEditor(TMainForm& form);

// Days since 1899-12-30 of a date, and back.
double DateToSerial(const QDate& date);
QDate SerialToDate(double serial);
