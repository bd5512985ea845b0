#pragma once
// "三维约束与荷载": the editor of a 3D node object (kind 97), opened by the
// object dispatcher. A constraint shows its six restraints and springs, a
// load its six components; both can be moved to typed coordinates. Every
// acting button replaces the object on the current page itself.
#include "forms/EditorDialog.h"
#include "records/PubTypes.h"
#include "space/SpaceNodes.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TJwAdvGrid;

class TSanWeiJdFm : public TEditorDialog
{
public:
    explicit TSanWeiJdFm(QWidget* parent = nullptr);

    TOLines OLines;

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *ts1;
    TJwAdvGrid *StringGrid1, *StringGrid2;
    QPushButton *btn4, *Button3, *Button5, *Button6, *Button7;
    QComboBox* RadioGroup1; // 荷载类型, hidden
    QCheckBox *CheckBox1, *chk1;
    QPushButton *btn3, *btn5;
    QLineEdit *edt1, *edt2, *edt3;
    QPushButton *btn1, *Button2, *Button4;

    void FormInitialize();
    // Each returns false when it showed a message and the page is unchanged.
    bool btn4Click(); // store the restraints
    bool btn3Click(); // store the load
    bool PresetClick(TSpaceSupportPreset preset);
    bool btn5Click(); // reverse the load
    bool btn1Click(); // move to the coordinates
    bool Button7Click();

private:
    void Replace(const TOLines& object);
    TSixValues GridValues(const TJwAdvGrid* grid, int col) const;
    void SetWindowShowData(bool on);
};

void InstallSanWeiJdEditor();
