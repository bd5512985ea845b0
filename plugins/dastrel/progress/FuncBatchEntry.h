#pragma once
// "框选对象工程进度编辑": edits the plans of the objects in the current
// object's frame one after another, filtered and sorted by name, with the
// current object's plan as the template.
#include "FuncCommon.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;

class TfrmBatchEntry : public TFuncPageBase
{
public:
    explicit TfrmBatchEntry(QWidget* parent = nullptr);
    QWidget* Widget() override { return this; }
    QString Caption() const override { return QStringLiteral("框选对象工程进度编辑"); }
    void FormInitialze() override;

    // "按名称关键字筛选"; false when the expression is not valid (the list
    // then stays empty). ask: the question before edits are dropped.
    bool Filter(bool ask = true);
    // "排序".
    void Sort();
    // "以模板对象进度计划导入".
    void ImportTemplate();
    // "设置开工时间".
    void SetStart();

    TOLinesSet OlinesSet;
    std::unique_ptr<TDudOzalore> SelfDudOza;
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QDateTimeEdit* DateTimePicker1;
    QPushButton *FilterButton, *SortButton, *ImportButton, *StartButton, *SaveButton;

private:
    void FillList();
};
