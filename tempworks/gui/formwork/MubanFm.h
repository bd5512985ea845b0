#pragma once
// "混凝土水平荷载计算": opened by the object dispatcher on a formwork load
// diagram (kind 7746). The vertical load per unit length and the load of
// large steel formwork go to the element selector's uniform-load field
// (kept for its next opening); the lateral pressure of fresh concrete
// becomes the diagram that replaces the opened one, or uniform loads on the
// one element object of the diagram's frame. The documents go to the
// result window.
#include "formwork/MubanCalculate.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TMubanFm : public QDialog
{
public:
    explicit TMubanFm(QWidget* parent = nullptr);

    TOLines Olines;

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr;
    // 竖向荷载
    QLineEdit *EditRou = nullptr, *EditK1 = nullptr, *EditHou = nullptr, *EditG = nullptr, *EditK2 = nullptr;
    QLineEdit *EditQ3 = nullptr, *EditK3 = nullptr, *EditQ4 = nullptr, *EditK4 = nullptr, *EditQ5 = nullptr;
    QLineEdit *EditK5 = nullptr, *EditQ6 = nullptr, *EditK6 = nullptr, *EditW = nullptr;
    QComboBox *ComboMember = nullptr, *ComboDumpV = nullptr;
    QPushButton *ButtonQ = nullptr, *ButtonDocV = nullptr;
    // 侧压力
    QLineEdit *EditRC = nullptr, *EditT = nullptr, *Editt0 = nullptr, *EditLK1 = nullptr, *EditLK2 = nullptr;
    QLineEdit *EditV = nullptr, *EditceP = nullptr, *EditWidth = nullptr, *EditU1 = nullptr, *EditU2 = nullptr;
    QLineEdit *EditTopH = nullptr, *EditShowH = nullptr;
    QRadioButton *RadioLeft = nullptr, *RadioRight = nullptr, *RadioByT = nullptr, *RadioByT0 = nullptr;
    QComboBox *ComboSlump = nullptr, *ComboAdmix = nullptr, *ComboDumpL = nullptr;
    QPushButton *ButtonDiagram = nullptr, *ButtonDocL = nullptr, *ButtonLoads = nullptr;
    // 大模板侧压力
    QLineEdit *EditF1 = nullptr, *EditBU1 = nullptr, *EditF2 = nullptr, *EditBU2 = nullptr, *EditDL = nullptr;
    QRadioButton *RadioStrength = nullptr, *RadioStiffness = nullptr;
    QComboBox* ComboDumpB = nullptr;
    QPushButton *ButtonDocB = nullptr, *ButtonB = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr; // 关闭, 帮助

    // The lateral page from the diagram's keys; a diagram made here ("FUN=" 2)
    // hides the other two pages.
    void FormInitiallize();
    void FormInitialize() { FormInitiallize(); }

    TMubanVerticalInput VerticalInput() const;
    TMubanLateralInput LateralInput() const;
    void ButtonQClick();
    void ButtonDocVClick();
    void ButtonDiagramClick();
    void ButtonDocLClick();
    void ButtonLoadsClick();
    void ButtonDocBClick();
    void ButtonBClick();
};

void InstallMubanForm();
void UninstallMubanForm();
