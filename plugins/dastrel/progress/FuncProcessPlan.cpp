#include "FuncProcessPlan.h"

#include "DastrelP.h"
#include "DudOzaDates.h"
#include "explorer/DudOzaMsgPack.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmFuncPlan::TfrmFuncPlan(QWidget* parent) : TFuncPageBase(parent)
{
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems({QStringLiteral("从下向上"), QStringLiteral("从上向下"), QStringLiteral("从左向右"),
                         QStringLiteral("从右向左")});
    ComboBox1->setCurrentIndex(2);
    DateTimePicker1 = new QDateTimeEdit(this);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DateTimePicker1->setCalendarPopup(true);
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(-100000, 100000);
    PlanButton = new QPushButton(QStringLiteral("计划进度录入"), this);
    SaveButton = new QPushButton(QStringLiteral("数据保存"), this);
    auto* side = new QFormLayout;
    side->addRow(QStringLiteral("施工方向："), ComboBox1);
    side->addRow(ListBox1);
    side->addRow(QStringLiteral("开工时间："), DateTimePicker1);
    side->addRow(QStringLiteral("间隔天数："), SpinEdit1);
    side->addRow(PlanButton);
    side->addRow(SaveButton);
    ArrangePage(QStringLiteral("说明：以当前对象进度计划表为模板，按相似性批量录入进度计划数据"), side);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { Reorder(); });
    connect(PlanButton, &QPushButton::clicked, this, [this] { PlanAll(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveAll(); });
}

void TfrmFuncPlan::FormInitialze()
{
    int id = -1;
    const TOLinesSet group = StartGroup(DateTimePicker1, id);
    for (qsizetype i = 1; i < group.size(); ++i)
        AddRecord(group[i], int(i) == id);
    Reorder();
}

void TfrmFuncPlan::Reorder()
{
    StoreShownGrid();
    FDudOza = nullptr;
    SortByDirection(ObjectList, ComboBox1->currentIndex());
    SelfId = -1;
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (size_t i = 0; i < ObjectList.size(); ++i) {
        const TObjectRec& rec = ObjectList[i];
        if (rec.IsSelf)
            SelfId = int(i);
        const QString& p = rec.Data.size() > 1 ? rec.Data[1].lineStr : QString();
        ListBox1->addItem(QStringLiteral("%1-%2-%3")
                              .arg(i)
                              .arg(GetString(p, QStringLiteral("Name=")), GetString(p, QStringLiteral("K="))));
    }
    if (SelfId >= 0) {
        ListBox1->setCurrentRow(SelfId);
        ShowGridOf(ObjectList[size_t(SelfId)].DudOza.get());
    }
}

void TfrmFuncPlan::PlanAll()
{
    if (ObjectList.empty() || SelfId < 0)
        return;
    StoreShownGrid();
    TDudOzalore* templ = ObjectList[size_t(SelfId)].DudOza.get();
    const TDudOzaGridOption* option = templ->GetObjectType()->GetGridOption(kProcessGridId);
    TDudOzaGridData grid;
    templ->GetMsgPack()->RestoreGrid(kProcessGridId, &grid, option);
    // The template's own plan keys and names follow its grid.
    TMsgNode& list = templ->GetMsgPack()->ForcePath(QStringLiteral("Process")).ForcePath(QStringLiteral("List"));
    list = TMsgNode::NewArray();
    for (int r = 1; r < grid.RowCount(); ++r)
        list.Add(TMsgNode::FromStr(grid.Cell(1, r)));
    double t0 = 0, t1 = 0;
    PlanSpan(&grid, t0, t1);
    Parse(templ->PropertyStr, QStringLiteral("PlanStartTime="), QString::number(t0, 'f', 15));
    Parse(templ->PropertyStr, QStringLiteral("PlanEndTime="), QString::number(t1, 'f', 15));
    if (grid.RowCount() < 2) {
        ShowMessageBox(QStringLiteral("当前对象没有录入计划工序，请录入后再处理！"), MB_OK | MB_ICONWARNING,
                       QStringLiteral("程序提示"));
        return;
    }
    const double now = DateTimeToNumber(QDateTime::currentDateTime());
    PlanObjects(
        grid, DateTimeToNumber(DateTimePicker1->dateTime()), SpinEdit1->value(), now,
        [this](int i, const IDudOzaGrid& plan) {
            TDudOzaGridData copy;
            CopyGrid(plan, copy);
            ObjectList[size_t(i)].DudOza->GetMsgPack()->SaveGrid(kProcessGridId, &copy);
        },
        int(ObjectList.size()));
    if (FDudOza)
        ShowGridOf(FDudOza);
}
