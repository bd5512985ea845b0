#pragma once
// The plane-curve tool "平曲线转折线": one page per curve kind with its
// fields and control methods; "计算(&S)" lists the designed curve in the
// result window, "创建(&J)" places it on the active page (route, leader-line
// object, main-point stakes) and closes. Opened from the common-tools
// gallery, for a guide polyline drawn for an item of the curve menu, and,
// for a stored curve, by the object dispatcher.
#include "records/PubTypes.h"
#include "roaddesign/PlaneCurveTool.h"

#include <QDialog>
#include <QMap>
#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TMeasureToolFm : public QDialog
{
public:
    explicit TMeasureToolFm(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* Button1 = nullptr; // 关闭
    QPushButton* Button2 = nullptr; // 帮助

    TOLines Olines;              // stored leader-line object being re-opened
    TOLinesSet deletedOlinesSet; // objects a re-created curve replaces
    TOLines DirectionOlines;     // guide polyline (not read)

    // Page of a code (1..9), its field of a stored key, its radio group of
    // "ControlId1="/"ControlId2=" (and "QDXY=" on page 5), its buttons.
    QWidget* Page(int code) const;
    QLineEdit* Field(int code, const QString& key) const;
    QButtonGroup* RadioGroup(int code, const QString& key) const;
    QPushButton* ComputeButton(int code) const;
    QPushButton* CreateButton(int code) const;
    QPushButton* Button20 = nullptr; // 交点转折线

    void visualize(int code);
    void Intiallize();
    bool FormInitialize(int menuItem) const { return menuItem == 910 || menuItem == 911; }

    // The page's values read from its fields (throws on bad text).
    TPlaneCurveInput ReadPage(int code) const;
    // Runs compute (tag 0) or create (tag 100) of a page.
    void RunPage(int code, int tag);
    void Button20Click();
    // Closing: the page's text size back to 14 pixels, the drawing modes reset.
    void done(int r) override;

private:
    void ControlMethodChanged(int code);
    void StartModeChanged();
    void SetFieldUsed(int code, const QString& key, bool used);
    QMap<int, QWidget*> m_pages;
    QMap<int, QMap<QString, QLineEdit*>> m_fields;
    QMap<int, QMap<QString, QLabel*>> m_labels;
    QMap<int, QMap<QString, QButtonGroup*>> m_groups;
    QMap<int, QPushButton*> m_compute, m_create;
};

// Opens the tool from the common-tools gallery ("平曲线计算").
void RunPlaneCurveTool();
// The page code (1..9) of a curve menu item: the index of the page in the
// order 单交点平曲线1 … 卵型曲线, an unused hidden page (8), 回头曲线; 0 for
// any other item.
int PlaneCurveCodeOfMenuItem(int menuItem);
// Opens the tool for a finished guide polyline of a curve menu item: every
// page hidden but the item's, DirectionOlines the polyline; the tool is not
// shown when FormInitialize refuses the item.
void OpenPlaneCurveToolForGuideLine(int menuItem, const TOLines& guide);
// The curve menu (gallery "平曲线"): each item starts the polyline mode whose
// finished guide polyline opens the tool on the item's page.
class TDrawingModes;
void InstallPlaneCurveGuideLines(TDrawingModes& modes);
// A stored curve's leader-line object opened in the tool on its page (code 1 to 9).
int OpenPlaneCurveToolOnObject(const TOLines& olines, int code);
