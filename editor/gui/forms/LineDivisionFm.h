#pragma once
// "线段分段": cuts the one line of an object into equal pieces and puts the
// pieces in the object's place (command 52).
#include "forms/DialogSupport.h"
#include "records/PubTypes.h"

class QCheckBox;
class QSpinBox;

class TLineDivisionFm : public TEditorDialog
{
public:
    explicit TLineDivisionFm(QWidget* parent = nullptr);
    void Button1Click();

    TOLines OLines;
    int segCount = 0;
    QSpinBox* SpinEdit1;
    QCheckBox* CheckBox1;
};
