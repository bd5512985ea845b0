#pragma once
// The bridge temporary-structure form "桥梁临时结构模式": opened by the object
// dispatcher on its mode object (kind 1952). Each calculation button hands
// the objects of the mode object's frame to the support models, appends the
// models to the page or writes the Midas 3D stream to the result window, and
// records the page used in the mode object ("PageItemIndex="), which is put
// back on the page. A failed click shows its message and leaves the page as
// it was.
#include "records/PubTypes.h"

#include <QDialog>

class QButtonGroup;
class QPushButton;
class QTabWidget;
class QTextBrowser;

class TCalculateModel;

class TBridgeTemStrctureFm : public QDialog
{
public:
    explicit TBridgeTemStrctureFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QTextBrowser* RichEdit[4] = {};
    // The "计算选项" groups of pages 0 and 1: 0 最不利模型, 1 所有模型.
    QButtonGroup* RadioGroup[2] = {};
    QPushButton* Button1 = nullptr; // 关闭
    QPushButton* Button2 = nullptr; // 帮助, no action

    // Loads the help texts and opens the page recorded in the mode object.
    void FormInitiallize();
    // The calculation button of (page, tag); nullptr when the page has none.
    QPushButton* CalcButton(int page, int tag) const;
    // The click of every calculation button; false when it failed (its
    // message shown, the page unchanged, the form open).
    bool Button44Click(int tag);
    // Gathers the frame's objects into the calculation, in order, throwing
    // the first failed requirement's message.
    void HandOver(TCalculateModel& calc) const;

private:
    QList<QPushButton*> FButtons[4];
};

void InstallBridgeTemStrctureForm();
void UninstallBridgeTemStrctureForm();
