#pragma once
// "框选对象进度规划": plans the processes of every object in the current
// object's frame from the current object's plan, one after another in the
// building direction.
#include "FuncCommon.h"

class QComboBox;
class QDateTimeEdit;
class QPushButton;
class QSpinBox;

class TfrmFuncPlan : public TFuncPageBase
{
public:
    explicit TfrmFuncPlan(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const override { return QStringLiteral("框选对象进度规划"); }
    void FormInitialze() override;

    // Re-sorts by the chosen direction and shows the current object.
    void Reorder();
    // "计划进度录入".
    void PlanAll();

    QComboBox* ComboBox1;
    QDateTimeEdit* DateTimePicker1;
    QSpinBox* SpinEdit1;
    QPushButton *PlanButton, *SaveButton;
};
