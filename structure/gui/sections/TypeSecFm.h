#pragma once
// "典型截面": creates section objects on the current page: the typical
// concrete sections I to IV, T and TT, catalogue steel shapes, tubes,
// circles, rectangles, combined steel sections and angle combinations, and
// lists steel-shape properties in a workbook. Opened by the typical-section
// drawing mode on its placement line (dirLine), or by the dispatcher on a
// box-section or section object whose "typeSec=" is above 0 (Olines set,
// one page shown, FormInitialization called): a section edited this way is
// replaced where it stands.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;
class QToolButton;
class QWidget;

class TTypeSecFm : public TEditorDialog
{
public:
    explicit TTypeSecFm(QWidget* parent = nullptr, const QString& pictureFolder = QString());

    TLine dirLine;  // placement line; empty when editing
    TOLines Olines; // the edited object; empty for a new section
    TLine Line0;    // element 0 of the edited object
    TUserDefPoint basePt;

    QTabWidget* PageControl1 = nullptr;
    QList<QWidget*> TabSheets; // pages 1..10 at 0..9
    QList<QLabel*> Images;     // the dimension pictures of pages 1..6
    QStringList MissingPictures;

    // Pages 1..6: one edit per parameter, in list order (index 0 = entry 1).
    QList<QLineEdit*> EditsI, EditsII, EditsIII, EditsIV, EditsT, EditsTT;
    QLineEdit* SlopeEdit = nullptr;                         // "桥面坡度(%):"
    QSpinBox *CellCountI = nullptr, *CellCountII = nullptr; // "箱室数:"
    QCheckBox* EndSection = nullptr;                        // "端截面"
    QPushButton *Button1 = nullptr, *Button9 = nullptr, *Button4 = nullptr, *Button5 = nullptr, *Button7 = nullptr,
                *Button6 = nullptr, *Button8 = nullptr;

    // Page 7.
    QComboBox *ComboBox4 = nullptr, *ComboBox5 = nullptr, *ComboBox1 = nullptr;
    QLineEdit* Edit50 = nullptr; // "截面水平间距(mm)："
    QPushButton *Button46 = nullptr, *Button47 = nullptr, *Button49 = nullptr;
    QLineEdit *TubeD = nullptr, *TubeT = nullptr, *CircleD = nullptr, *RectW = nullptr, *RectH = nullptr;
    QPushButton *Button13 = nullptr, *Button10 = nullptr, *Button39 = nullptr;
    QList<QToolButton*> AngleButtons; // "万能杆件": the six combinations, then the seventh
    QPushButton* AxialButton = nullptr;

    // Page 9.
    QComboBox *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr;
    QLineEdit *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit63 = nullptr, *Edit64 = nullptr;
    QCheckBox* CheckBox2 = nullptr; // "槽钢口相对"
    QPushButton* Button53 = nullptr;

    // Page 10: the railway box-girder section from its 17-row table ("序号",
    // "数值"; rows "(1)" to "(17)") and its numbered picture.
    QTableWidget* StringGrid1 = nullptr;
    QLabel* Image10 = nullptr;
    QPushButton* Button12 = nullptr;

    QPushButton *HelpButton = nullptr, *CloseButton = nullptr;

    // Shows page `index` (0-based) alone; -1 hides them all.
    void ShowOnlyPage(int index);
    void FormInitialization();

    void Button1Click();  // type I
    void Button9Click();  // type I with its rebar layout
    void Button4Click();  // type II
    void Button5Click();  // type III
    void Button7Click();  // type IV
    void Button6Click();  // T
    void Button8Click();  // TT
    void Button49Click(); // catalogue steel shape
    void ComboBox4Change();
    void ComboBox6Change();
    // The property table of the selected designation, or of all of them.
    void Button46Click(bool all);
    void Button13Click();       // tube
    void Button10Click();       // circle
    void Button39Click();       // rectangle
    void Button53Click();       // combined steel section
    void AngleClick(int which); // 0..5
    void Button12Click();       // railway box-girder section

    // The create handlers read their edits through this; a value that is not
    // a number, or a girder height ("梁高:") not above 0, raises naming the
    // field and its value, and nothing is created.
    static double Value(const QLineEdit* e);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool editing() const { return Olines.size() > 1; }
    TUserDefPoint origin() const;
    // Puts a new typical section on the page: in place of the edited object
    // (the top-left corner of its bounding box where the old one's was),
    // else appended; then closes and redraws.
    void placeReplacing(TOLines section);
    void placeNew(const TOLines& section);
    void finish();
};

void InstallTypeSecEditor();
// The typical-section mode's second click: the dialog on the placement line.
void OpenTypeSecFmOnLine(const TLine& dirLine);
