#pragma once
// "隧道断面分析": the one editor of the tunnel objects: the tunnel section
// (kind 7685, a continuous range or a single section), the structure
// base-point offset table (kind 7686) and the parametric tunnel contour
// (kind 7688). The form's tag selects the mode: 0 section, 100 offset table,
// 201 parametric contour object, 200 the parametric page opened from a
// continuous range. Opened by the object dispatcher and by ribbon commands
// 98, 99 and 100.
#include "tunnel/TunelSecArgument.h"

#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TJwAdvGrid;
class TJwDraw;
class TMainForm;

class TTunelSecFrm : public QDialog
{
public:
    explicit TTunelSecFrm(QWidget* parent = nullptr);
    ~TTunelSecFrm() override;

    // The object edited (empty for a new one); on OK the saved object.
    TOLines Olines;
    // View origin given by the ribbon callers; the crown of a new contour.
    TUserDefPoint BasePt;
    // A command left a drawing waiting to be placed.
    bool IsAddGrid = false;
    // The drawing left waiting and its reference point.
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;
    int Tag = 0;

    QTabWidget* PageControl = nullptr;
    QWidget* RangePage = nullptr;     // 设计轮廓线 (continuous)
    QWidget* SinglePage = nullptr;    // 设计轮廓线 (single)
    QWidget* PointPage = nullptr;     // 三维坐标计算
    QWidget* MeasurePage = nullptr;   // 实测轮廓线及超欠挖分析
    QWidget* SheetPage = nullptr;     // 断面图排列及输出
    QWidget* OtherPage = nullptr;     // 其他
    QWidget* OffsetPage = nullptr;    // 隧道结构基准点偏移表
    QWidget* ArgumentPage = nullptr;  // 参数法隧道断面

    // Parametric page.
    QComboBox* TemplateBox = nullptr;      // 断面样板
    QSpinBox* LeftCount = nullptr;         // 左侧区段数
    QSpinBox* RightCount = nullptr;        // 右侧区段数
    TJwAdvGrid* JwAdvGridLeft = nullptr;
    TJwAdvGrid* JwAdvGridRight = nullptr;
    QPushButton* LeftToRightButton = nullptr; // 左=>右
    QPushButton* RightToLeftButton = nullptr; // 右=>左
    QPlainTextEdit* ArgumentHelp = nullptr;
    QGroupBox* LocationGroup = nullptr;
    QComboBox* LocationBox = nullptr; // 定位
    QLineEdit* LocationXEdit = nullptr; // 水平偏移
    QLineEdit* LocationYEdit = nullptr; // 竖直偏移
    TJwDraw* ProfileDraw = nullptr;     // contour preview

    QPushButton *OkButton = nullptr, *CloseButton = nullptr, *HelpButton = nullptr;

    void FormInitialize();
    // OK: saves and closes on success; false when the dialog stays open.
    bool btnOKClick();
    void btnCloseClick();

    // Parametric page.
    void LoadTemplate(const QString& name);
    void SetRowCount(TJwAdvGrid* grid, int rows);
    TTunelArgumentRows ArgumentRows(const TJwAdvGrid* grid) const;
    void SetArgumentRows(TJwAdvGrid* grid, const TTunelArgumentRows& rows);
    // Segment lines of one side grid; a bad angle is shown, the side keeps
    // the rows before it and failed is set.
    TOLines ReadArgumentGrid(const TJwAdvGrid* grid, bool* failed = nullptr) const;
    // "左=>右" (true) and "右=>左"; false after a conversion message.
    bool CopySide(bool leftToRight);

private:
    void ShowPages(const QList<QWidget*>& pages);
    bool ArgumentOk();
    bool Run(const std::function<void()>& f);
    QList<std::pair<QWidget*, QString>> m_pages;
    bool m_loading = false;
};

// Registers the dialog with the object dispatcher.
void InstallTunelSecEditor(TMainForm& form);
// Ribbon commands 99 "单一隧道断面" (false) and 100 "连续隧道断面" (true):
// without a selection, a new parametric contour.
void RunTunelSecCommand(bool isMode);
// A new parametric contour at the view origin, placed by the user on OK.
void RunNewParametricTunelContour(QWidget* owner);
