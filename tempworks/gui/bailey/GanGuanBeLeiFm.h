#pragma once
// The steel-pipe Bailey support form "钢管贝雷支架": opened by the object
// dispatcher on the support elevation (kind 155). It lists the frame's
// Bailey group centre lines and big cross beams, checks the objects a
// support calculation needs, sizes the number of Bailey panels and redraws
// the support elevation.
#include "records/PubTypes.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;

// Bailey panels needed for the largest moment and shear of one beam.
struct TBeiLeiPianCount
{
    double PermitMaxM = 0, PermitMaxQ = 0;
    int n1 = 0, n2 = 0, n = 0, BlpCount = 0;
};

// Allowables of one beam by rows ("Two=" 2 two rows, below 2 one) and
// reinforcing chords ("JiaQiang=" 0 or 1). The shear allowable of each row
// is the one-row value 245.2 kN in both layouts. n1, n2 count rows with a
// factor 1.2; a group carries two rows, so BlpCount = ⌈n / 2⌉. Throws
// TarvolaError for "Two=" above 2 or "JiaQiang=" other than 0 and 1.
TBeiLeiPianCount GetBeiLeiPianCount(double maxM1, double maxQ1, double two, double jiaQiang);

class TGanGuanBeLeiFm : public QDialog
{
public:
    explicit TGanGuanBeLeiFm(QWidget* parent = nullptr);

    TOLines oLINES;

    // Inputs of one calculation, filled by InitializeBasicOlinesSet.
    TOLines Sec153Olines;
    TOLines O156Olines;
    TOLinesSet BlpHdmOlinesSet;
    TOLines verHorBoundOlines;
    TOLinesSet BlpPlaneOlinesSet;
    TOLinesSet xgPlaneOlinesSet;
    TOLines xgBaseLineOlines;
    TOLinesSet GangGuanLizhuOlinesSet;
    TLine OrgDataLoadLine;

    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboBox1 = nullptr; // big cross beams
    QComboBox* ComboBox2 = nullptr; // Bailey group centre lines
    QCheckBox* CheckBox1 = nullptr; // 纵横布置缩略版
    QPushButton* Button8 = nullptr; // 纵断面更新处理(&D)
    QPushButton* Button1 = nullptr; // 关闭(&C)
    QPushButton* Button2 = nullptr; // 帮助(&H)

    int FormInitialize();
    // Gathers and checks the frame's objects; false (after its warning) when
    // a calculation may not proceed.
    bool InitializeBasicOlinesSet();
    // Redraws the support elevation: the Bailey beams of the middle plan
    // group with the steel-pipe columns under the big cross beams.
    void Button8Click();

private:
    void CheckBasicOlinesSet();
};

void InstallGanGuanBeLeiForm();
void UninstallGanGuanBeLeiForm();
