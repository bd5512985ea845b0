#pragma once
// "尺寸样式": the style of a linear dimension object, applied to it or to every
// dimension of the page (opened by the dispatcher for "尺寸线").
#include "forms/DialogSupport.h"
#include "tools/DimensionStyle.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

class TdimPasFm : public TEditorDialog
{
public:
    explicit TdimPasFm(QWidget* parent = nullptr);
    void FormInitialize();
    // "确定(&O)": the style on this object, or on all with "适用于所有尺寸".
    void Button1Click();
    // "尺寸参数自适应(&Z)": sizes from screen pixels, precision 2, then OK.
    void AdaptiveClick();
    // The scale spinner.
    void ScaleUp();
    void ScaleDown();

    TOLines Olines;
    TDimensionStyle Style;

    QTabWidget* PageControl1;
    QLineEdit *DimHEdit, *DimOffsetEdit, *ArrowSizeEdit, *TextHEdit, *TextVoffSetEdit, *TextHoffsetEdit, *ScaleEdit;
    QComboBox *ArrowTypeBox, *PrecisionBox, *ColorBox;
    QCheckBox *RememberStyle, *SelfDefinition, *ApplyToAll;
    QLineEdit* SelfText;
    QButtonGroup* TextPosition;

private:
    bool ReadEdits();
    void Apply();
    TLine Line0;
    TLine fstLine;
};

void RegisterDimPasEditor();
