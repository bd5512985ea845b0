#pragma once
// "指示线对象": edits an indicator line (kind 1919): the annotated point's
// coordinates (X north, Y east), elevation, name and label options; and the
// tools that act on the page from the indicator's ends: moving the page,
// turning an object level, centring one object on another, cutting a stretch
// of the route centre line, and the area of a closed object.
#include "forms/EditorDialog.h"
#include "kinds/ObjectDispatcher.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TMeasuePtFm : public TEditorDialog
{
public:
    explicit TMeasuePtFm(QWidget* parent = nullptr);

    TOLines OLines;

    void FormInitialize();
    void Button1Click();
    void Button25Click();
    void Button28Click();
    void Button22Click();
    void Button31Click();
    void Button32Click();
    void Button18Click();
    // "铁路模型数据对象(&U)": the indicator becomes a new line model object,
    // the marker that its hook makes at the indicator's point.
    void LineModelClick();
    // "铁路曲线桥墩类型(&Q)": a first railway pier type and a first cap type
    // at the indicator's point, made by the railway dialogs through their hook.
    void Button40Click();
    // "线路梁孔(&T)" and "梁孔布板(&K)": the indicator becomes a new track-slab
    // range object (kind 1921) or single-span object (kind 1922), made by the
    // railway GUI through its hook.
    void SlabRangeClick();
    void SlabSpanClick();
    // "典型桥涵(&X)": the typical layout form of the railway GUI at the
    // indicator's point; this form closes.
    void TypicalLayoutClick();
    // "沉降观测对象(&J)" and "隧道炮眼(&P)": the indicator becomes a first
    // settlement observation object (kind 1616) or a first tunnel blast hole
    // (kind 56) at its point, made by the survey and route GUIs through their
    // hooks; its double click then opens the object's own dialog.
    void SettlementClick();
    void BlastHoleClick();

    QTabWidget* PageControl1;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit35, *Edit36, *Edit37, *Edit38;
    QCheckBox *CheckBox1, *CheckBox3, *CheckBox5;
    QPushButton *Button1, *Button2, *Button3, *Button18, *Button22, *Button25, *Button28, *Button31, *Button32,
        *ButtonLineModel, *Button40, *ButtonSlabRange, *ButtonSlabSpan, *ButtonTypical, *ButtonSettlement,
        *ButtonBlastHole;
};

// Installed by the GUI that owns the line models: the marker of a new line
// model object at p, of size d. Unset: the button says that the model tools
// are not installed.
std::function<TOLines(const TUserDefPoint& p, double d)>& MeasuePtLineModelHook();

// Installed by the GUI that owns the pier types: makes the first pier and
// cap types at a point of the page. Unset: Button40 says that the pier tools
// are not installed.
std::function<void(const TUserDefPoint&)>& MeasuePtPierTypesHook();

// Installed by the GUI that owns the track slabs: the new track-slab object
// in place of the indicator (rangeObject: the range object, else a
// single-span one).
std::function<TOLines(const TOLines& indicator, bool rangeObject)>& MeasuePtSlabHook();

// Installed by the survey GUI: a new settlement observation object (one
// empty campaign) whose symbol stands at the point.
std::function<TOLines(const TUserDefPoint&)>& MeasuePtSettlementHook();

// Installed by the route GUI: a new tunnel blast hole centred on the point.
std::function<TOLines(const TUserDefPoint&)>& MeasuePtBlastHoleHook();

// Installed by the railway GUI: shows the typical layout form for the indicator.
std::function<void(const TOLines& indicator)>& MeasuePtTypicalLayoutHook();

TObjectEditorResult OpenMeasuePtFmEditor(const TObjectEditorRequest& request, const TOLines& olines);
