#pragma once
// The girder-profile frame of the girder editors: the segment table of a
// girder profile (one row per segment: length, heights and slab
// thicknesses at both ends, web widths), the reference position of the
// heights, the web-width position and the equal-section flag. It turns the
// table back into a girder profile object (kind 156), opens the design
// dialog that generates the table, and creates the girder plan and the
// sections at arrow lines through the hosting form's girder calculator.
//
// The table shows values rounded to 3 decimals but keeps every value it
// was given: a cell still showing the rounded value saves the full value,
// a cell the user changed saves what it shows.
#include "records/PubTypes.h"

#include <QWidget>

#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class TBaseForm;
class TBeamZDM;
class TJwAdvGrid;
class TStringGridData;

class TBeamZDMFram : public QWidget
{
public:
    explicit TBeamZDMFram(QWidget* parent = nullptr);

    // The hosting form's calculator (not owned).
    TBeamZDM* BeamZDM = nullptr;
    TOLines SegOlines;
    TOLines BeamPmOlines;
    TOLines VerOLines;
    QWidget* OwnerFrom = nullptr;

    TJwAdvGrid* StringGrid1 = nullptr;
    QSpinBox* SpinEdit1 = nullptr; // 主梁节段总数
    QSpinBox* SpinEdit2 = nullptr; // 腹板数
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label1 = nullptr; // 距截面左端：
    QLineEdit* Edit1 = nullptr;
    QGroupBox* RadioGroup2 = nullptr;
    QButtonGroup* RadioGroup2Items = nullptr;
    QLabel* Label2 = nullptr; // 到截面中心顶距离：
    QLineEdit* Edit2 = nullptr;
    QCheckBox* CheckBox1 = nullptr; // 等截面
    QPushButton* Button1 = nullptr; // <<连续梁纵断面设计(&L), tag 1
    QPushButton* Button4 = nullptr; // <<简支梁纵断面设计(&J), tag 2
    QPushButton* Button2 = nullptr; // 创建主梁平面图(&P)
    QPushButton* Button5 = nullptr; // <<主梁腹板宽度提取(&T)
    QPushButton* Button8 = nullptr; // 创建箭头指定截面对象(&J)
    QMenu* PopupMenu1 = nullptr;
    QAction *N1 = nullptr, *N2 = nullptr, *Excle1 = nullptr, *Excel1 = nullptr;

    // What the hosting form does for the frame's plan, web-width and section
    // buttons (it prepares BeamPmOlines or VerOLines and calls the handler).
    std::function<void()> OnButton2, OnButton5, OnButton8;

    int RadioGroup2Index() const;
    void SetRadioGroup2Index(int index);

    void FormInitialize();
    void LoadSegOlinesToGrid();
    // The girder profile object of the table. Throws EConvertError for a
    // cell that does not read as a number.
    TOLines SaveForm() const;
    // The rows of the table as segment lines (throws as SaveForm).
    TOLines GridSegOlines() const;

    // The handlers throw the calculator's messages to their caller.
    void Button2Click();
    // Opens the design dialog for the continuous (tag 1) or simply
    // supported (tag 2) girder; returns whether the table was replaced.
    bool Button4Click(int tag);
    void Button5Click();
    void Button8Click();
    // The sections at the usable arrows inside or crossing the object, then
    // the host's save and OK; "框选范围内没有箭头线" when there is none.
    bool SectionsAtArrows(TBaseForm& host, const TOLines& object);
    void N1Click();
    void N2Click();
    void Excle1Click();
    // The table as an export workbook; returns its file.
    QString Excel1Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
    void ComboBox1Change();
    void RadioGroup2Click();

    // Cell text and the value it saves.
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // A number shown rounded to 3 decimals, kept in full.
    void SetCellValue(int col, int row, double value);
    double CellValue(int col, int row) const;

    // The design dialog's runner: shows it modally and gives its result
    // (tests replace it). Empty restores exec().
    using TDesignRunner = std::function<int(QDialog& dialog)>;
    static TDesignRunner SetDesignRunner(TDesignRunner runner);

private:
    void SetupUi();
    // Columns for m webs, keeping each web's widths under its own number when
    // keepWebs is set; headers written anew.
    void SetWebColumns(int m, bool keepWebs);
    void Renumber();
    void FillEmptyWebCells();
    // The table as a plain grid, every number in full.
    TStringGridData FullData() const;
    // Grid cells taken as texts, numbers shown rounded and kept in full.
    void SetFromFullData(const TStringGridData& data);
    void LoadIntoCalculator() const;
    bool m_filling = false;
};
