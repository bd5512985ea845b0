#pragma once
// The hanging-basket calculation form "挂篮计算模式": opened by the object
// dispatcher on a basket calculation object (kind 1954). Each calculation
// button feeds the objects of the object's frame to the basket calculation,
// appends one family of member models to the page and closes; a layout that
// does not fit shows its message, appends nothing and keeps the form open.
#include "records/PubTypes.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QGroupBox;
class QTabWidget;
class QTextBrowser;
class TGuaLanCalculation;

class TGuaLanCalculateFMM : public QDialog
{
public:
    explicit TGuaLanCalculateFMM(QWidget* parent = nullptr);

    TOLines Olines;

    QTextBrowser* RichEdit1 = nullptr;
    QGroupBox* RadioGroup1 = nullptr;   // "模型选项"
    QRadioButton* RadioWorst = nullptr; // 最不利模型 (0)
    QRadioButton* RadioAll = nullptr;   // 所有计算模型 (1)
    QTabWidget* PageControl1 = nullptr; // no pages
    QPushButton* Button1 = nullptr;     // Tag 1 front cross beams
    QPushButton* Button2 = nullptr;     // Tag 2 rear lower cross beam
    QPushButton* Button3 = nullptr;     // Tag 3 main frame
    QPushButton* Button4 = nullptr;     // Tag 4 outer sliding beam
    QPushButton* Button5 = nullptr;     // Tag 5 inner sliding beam
    QPushButton* Button6 = nullptr;     // Tag 6 bottom-form stringers
    QPushButton* Button7 = nullptr;     // 三维MIDAS模型, no action
    QPushButton* Button8 = nullptr;     // 帮助
    QPushButton* Button9 = nullptr;     // 关闭

    int RadioGroupItemIndex() const;
    // The click of the calculation button of the tag; false when it failed
    // (its message shown, nothing appended).
    bool Button1Click(int tag);
};

// Feeds a fresh calculation from the frame around the mode object, in the
// order the calculation needs, checking the counts of the frame's objects.
void FeedGuaLanCalculation(TGuaLanCalculation& calc, const TOLines& modeOlines);

void InstallGuaLanCalculateForm();
void UninstallGuaLanCalculateForm();
