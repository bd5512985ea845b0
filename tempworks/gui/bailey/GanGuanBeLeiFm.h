#pragma once
// The steel-pipe Bailey support form "钢管贝雷支架": opened by the object
// dispatcher on the support elevation (kind 155). It lists the frame's
// Bailey group centre lines and big cross beams, checks the objects a
// support calculation needs, calculates the support's members along its
// load path (models appended as result pages), sizes the number of Bailey
// panels and redraws the support elevation.
#include "records/PubTypes.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QTabWidget;
class TGgblCalation;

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
    TOLines ManTangLiGanHorOlines;
    TOLines ManTangLiGanZongOlines;
    TLine OrgDataLoadLine;

    QTabWidget* PageControl1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // big cross beams
    QComboBox* ComboBox2 = nullptr;  // Bailey group centre lines
    QCheckBox* CheckBox1 = nullptr;  // 纵横布置缩略版
    QPushButton* Button15 = nullptr; // 受最大荷载的贝雷梁计算(&B)
    QPushButton* Button7 = nullptr;  // 指定序号的贝雷梁计算(&L)
    QPushButton* Button16 = nullptr; // 最不利小横梁计算(&X)
    QPushButton* Button25 = nullptr; // 箭头指定位置的小横梁计算(&X)
    QPushButton* Button17 = nullptr; // 最不利大横梁计算(&D), tag 1000
    QPushButton* Button18 = nullptr; // 指定序号的大横梁计算(&H)
    QPushButton* Button4 = nullptr;  // 贝雷片横向初始化布置(&H)
    QPushButton* Button8 = nullptr;  // 纵断面更新处理(&D)
    QPushButton* Button1 = nullptr;  // 关闭(&C)
    QPushButton* Button2 = nullptr;  // 帮助(&H)

    int FormInitialize();
    // Gathers and checks the frame's objects; false (after its warning) when
    // a calculation may not proceed.
    bool InitializeBasicOlinesSet();
    // Green initial transverse pole rows under the frame's one section, one
    // object per row; closes the form.
    void ManTangLiganHorArrange();
    void Button15Click();
    void Button7Click();
    void Button16Click();
    void Button25Click();
    // Both big cross-beam buttons: tag 1000 the most loaded, else the listed one.
    void Button17Click(const QPushButton* sender);
    // The Bailey panel count table from the continuous beam along the middle
    // plan group.
    void Button4Click();
    // Redraws the support elevation: the Bailey beams of the middle plan
    // group with the steel-pipe columns under the big cross beams.
    void Button8Click();

private:
    void CheckBasicOlinesSet();
    // A support calculation with the checked inputs (the Bailey and
    // cross-beam sets, the columns when asked for).
    TGgblCalation Calation(bool bailey, bool columns) const;
    // The operation run on Calation(bailey, columns), its reaction arrows
    // removed and the model appended as result pages; closes the form.
    void RunModelCalculation(bool bailey, bool columns, const std::function<TOLinesSet(TGgblCalation&)>& op);
};

void InstallGanGuanBeLeiForm();
void UninstallGanGuanBeLeiForm();
