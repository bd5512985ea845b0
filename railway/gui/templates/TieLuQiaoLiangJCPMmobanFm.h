#pragma once
// "铁路桥梁基础模板": the editor of a railway foundation, pier-body or top-cap
// template (kinds 7653 to 7655). It renames the template, sets its text
// height and axis frame, defines its base point, names and orders its
// indicator and centre points, redefines a top cap's underside from a drawn
// section, edits the elevation parameters of the kind and, for a template
// made by the parametric dialog, opens that dialog again. Every change ends
// by replacing the template on the page; the indicator and section objects
// it used leave the page with that replacement only.
#include "templates/PointNameGrid.h"
#include "templates/TieLuQiaoLiangJCPMmoban.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

class TTLQLJCPMFrm : public QDialog, public TPointPageHandlers
{
public:
    explicit TTLQLJCPMFrm(QWidget* parent = nullptr);

    TOLines Olines;
    TJCPMTemplate T;

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit4 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr;
    QRadioButton *ModeVertical = nullptr, *ModeHorizontal = nullptr; // RadioGroup1 "横轴方向"
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QGroupBox* BasePointGroup = nullptr;
    QGroupBox* ElevationGroup = nullptr;
    QLabel* ForcedPierNote = nullptr;
    QLabel *PlanSketch = nullptr, *ElevationSketch = nullptr;
    QTableWidget* AdvStringGrid1 = nullptr; // 指示线点
    QTableWidget* AdvStringGrid2 = nullptr; // 圆心点
    QTableWidget* AdvStringGrid4 = nullptr; // elevation parameters
    QGroupBox* CentrePointGroup = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button6 = nullptr,
                *Button7 = nullptr, *Button8 = nullptr, *Button9 = nullptr, *Button10C = nullptr, *Button10P = nullptr,
                *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr;

    void FormInitialize();
    // OK: saves and closes; false (the form open, the page unchanged) after a message.
    bool Button3Click();
    void Button4Click();
    bool Button1Click(); // 基点居中
    bool Button2Click(); // 基点定义
    bool Button7Click(); // 基点平移
    // tag 0: the section's centre, 1: the indicator's start point.
    bool Button10Click(int tag);
    bool Button12Click();
    bool Button13Click();
    void CheckBox3Click();

private:
    void SetupUi();
    TJCPMSettings Settings() const;
    // Builds, checks the name and replaces the template on the page; the
    // pending objects and `used` leave the page with it. False after a
    // message, `used` then staying on the page.
    bool Save(const TJCPMTemplate& t, const TOLinesSet& used = {});
    bool SaveNow(const TJCPMTemplate& t);
    void UpdateSketches();
};

void InstallTLQLJCPMEditor();
void UninstallTLQLJCPMEditor();
