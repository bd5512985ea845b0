#pragma once
// "典型桥涵布置": the four typical bridge and culvert plan layouts as basic
// bridge/culvert objects (kind 1300) or as route-bridge structures. Opened by
// the object dispatcher on kind 1300, or by the indicator form's
// "典型桥涵(&X)" at the indicator's point.
#include "records/PubTypes.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

class TqhBasicFm : public QDialog
{
public:
    explicit TqhBasicFm(QWidget* parent = nullptr);

    TOLines OLines;
    TUserDefPoint basePt;
    bool IsNeedDo = false;

    QTabWidget* PageControl1 = nullptr;
    // Type 1: W, H.
    QLineEdit *EditW1 = nullptr, *EditH1 = nullptr;
    // Types 2 and 3: the reals V1.. by key number (V7 and V12 in spin/combo).
    QLineEdit* Edit2[9] = {};
    QSpinBox* Spin2 = nullptr;
    QLineEdit* Angle2 = nullptr;
    QLineEdit* Edit3[12] = {};
    QSpinBox* Spin3 = nullptr;
    QComboBox* Direction3 = nullptr; // 布置方向
    QLineEdit* Angle3 = nullptr;
    // Type 4: W, H, W1, H1, W2, H2, R; columns, rows, layout.
    QLineEdit* Edit4[7] = {};
    QSpinBox *Columns4 = nullptr, *Rows4 = nullptr;
    QComboBox* Layout4 = nullptr; // 壮类型

    void FormInitialLize();
    // The builds; structure: the "桥涵结构物平面(&Z)" variant (tag 100).
    // False after a message (nothing changed, the form stays open).
    bool Button3Click();
    bool Button4Click(bool structure = false);
    bool Button7Click(bool structure = false);
    bool Button9Click(bool structure = false);

private:
    bool Replace(const TOLines& built);
};

void InstallqhBasicEditor();
void UninstallqhBasicEditor();
