#pragma once
// The influence-line object dialog "影响线对象": opened by the dispatcher on
// an influence-line object (kind 1500). It chooses the vehicle class, the
// area and the force component, and "标注(&M)" draws the vehicles at their
// most unfavourable position above the line (bars/InflObject) with the
// extreme value above them.
#include "bars/InflObject.h"
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TinflObjectFm : public TEditorDialog
{
public:
    explicit TinflObjectFm(QWidget* parent = nullptr);

    TOLines Olines;
    TLine line0, fstLine;
    TUserDefPoint basePt;
    TinflResult inflresult;
    int liveLoadType = 3;
    bool isPositiveLiveLoadMark = true;
    int GloabalFdIndex = 0;
    bool isLiveLoadResultMark = false;
    int MyInflValueMarkMode = 0;

    QTabWidget* PageControl1;
    QComboBox* ComboBox1; // vehicle class
    QComboBox* ComboBox2; // area
    QComboBox* ComboBox3; // component
    QLineEdit* Edit1;     // "单元号:"
    QPushButton *Button1, *Button2, *Button3;

    void FormInitialize();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    // The vehicle diagram and the text of its extreme value; empty when the
    // chosen area has no unfavourable loading.
    TInflLiveLoad GetInfluenceLineLiveLoad();
    void Button2Click(); // "标注(&M)"
    void Button3Click(); // "关闭(&C)"
};

void InstallInflObjectForm();
