#include "FuncBatchEntry.h"

#include "DastrelP.h"
#include "DudOzaDates.h"
#include "explorer/DudOzaMsgPack.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

TfrmBatchEntry::TfrmBatchEntry(QWidget* parent) : TFuncPageBase(parent)
{
    auto* filterBox = new QGroupBox(QStringLiteral("对象筛选和排序"), this);
    Edit1 = new QLineEdit(filterBox);
    FilterButton = new QPushButton(QStringLiteral("按名称关键字筛选"), filterBox);
    ComboBox1 = new QComboBox(filterBox);
    ComboBox1->addItems({QStringLiteral("名称正序"), QStringLiteral("名称逆序")});
    SortButton = new QPushButton(QStringLiteral("排序"), filterBox);
    auto* fl = new QVBoxLayout(filterBox);
    auto* fr = new QHBoxLayout;
    fr->addWidget(new QLabel(QStringLiteral("名称关键字："), filterBox));
    fr->addWidget(Edit1);
    fl->addLayout(fr);
    fl->addWidget(FilterButton);
    auto* sr = new QHBoxLayout;
    sr->addWidget(ComboBox1);
    sr->addWidget(SortButton);
    fl->addLayout(sr);
    auto* editBox = new QGroupBox(QStringLiteral("选中对象编辑"), this);
    ImportButton = new QPushButton(QStringLiteral("以模板对象进度计划导入"), editBox);
    DateTimePicker1 = new QDateTimeEdit(editBox);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    DateTimePicker1->setCalendarPopup(true);
    StartButton = new QPushButton(QStringLiteral("设置开工时间"), editBox);
    auto* el = new QVBoxLayout(editBox);
    el->addWidget(ImportButton);
    auto* dr = new QHBoxLayout;
    dr->addWidget(new QLabel(QStringLiteral("开工时间："), editBox));
    dr->addWidget(DateTimePicker1);
    el->addLayout(dr);
    el->addWidget(StartButton);
    SaveButton = new QPushButton(QStringLiteral("数据保存"), this);
    auto* side = new QVBoxLayout;
    side->addWidget(ListBox1, 1);
    side->addWidget(filterBox);
    side->addWidget(editBox);
    side->addWidget(SaveButton);
    ArrangePage(QStringLiteral("注意：以激活对话框前，选中的对象为模板对象。"), side);
    connect(FilterButton, &QPushButton::clicked, this, [this] { Filter(); });
    connect(SortButton, &QPushButton::clicked, this, [this] { Sort(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { ImportTemplate(); });
    connect(StartButton, &QPushButton::clicked, this, [this] { SetStart(); });
    connect(SaveButton, &QPushButton::clicked, this, [this] { SaveAll(); });
}

void TfrmBatchEntry::FormInitialze()
{
    int id = -1;
    OlinesSet = StartGroup(DateTimePicker1, id);
    SelfId = id;
    TDudOzalore* bound = Bound();
    if (!bound || OlinesSet.size() < 2)
        return;
    // The template: the current object with the plan its window holds now.
    if (id >= 1 && id < OlinesSet.size()) {
        SelfDudOza = NewExplorer(OlinesSet[id]);
        TDudOzaGridData plan;
        if (SelfDudOza && bound->GetMsgPack()->RestoreGrid(kProcessGridId, &plan, nullptr) == 0)
            SelfDudOza->GetMsgPack()->SaveGrid(kProcessGridId, &plan);
    }
    for (qsizetype i = 1; i < OlinesSet.size(); ++i)
        AddRecord(OlinesSet[i], int(i) == id);
    FillList();
}

void TfrmBatchEntry::FillList()
{
    FDudOza = nullptr;
    {
        const QSignalBlocker quiet(ListBox1);
        ListBox1->clear();
        for (const TObjectRec& rec : ObjectList)
            ListBox1->addItem(rec.Name);
    }
    if (!ObjectList.empty()) {
        ListBox1->setCurrentRow(0);
        ShowGridOf(ObjectList.front().DudOza.get());
    }
}

bool TfrmBatchEntry::Filter(bool ask)
{
    if (ask && ShowMessageBox(QStringLiteral("过滤对象，将清空现在的编辑结果，是否继续？"), MB_YESNO | MB_ICONWARNING,
                              QStringLiteral("程序提示")) != IDYES)
        return true;
    FDudOza = nullptr;
    ObjectList.clear();
    ListBox1->clear();
    const QRegularExpression re(Edit1->text(), QRegularExpression::DotMatchesEverythingOption);
    if (!re.isValid()) {
        ShowMessageBox(QStringLiteral("名称关键字不是有效的正则表达式：%1").arg(re.errorString()),
                       MB_OK | MB_ICONWARNING, QStringLiteral("程序提示"));
        return false;
    }
    for (qsizetype i = 1; i < OlinesSet.size(); ++i) {
        const TOLines& o = OlinesSet[i];
        if (o.size() > 1 && re.match(GetString(o[1].lineStr, QStringLiteral("Name="))).hasMatch())
            AddRecord(o, int(i) == SelfId);
    }
    FillList();
    return true;
}

void TfrmBatchEntry::Sort()
{
    StoreShownGrid();
    SortByName(ObjectList, ComboBox1->currentIndex() == 0);
    FillList();
}

void TfrmBatchEntry::ImportTemplate()
{
    if (!SelfDudOza || !FDudOza)
        return;
    GridOption = SelfDudOza->GetObjectType()->GetGridOption(kProcessGridId);
    TDudOzaGridData plan;
    SelfDudOza->GetMsgPack()->RestoreGrid(kProcessGridId, &plan, GridOption);
    for (TObjectRec& rec : ObjectList)
        rec.DudOza->GetMsgPack()->SaveGrid(kProcessGridId, &plan);
    ShowGridOf(FDudOza);
}

void TfrmBatchEntry::SetStart()
{
    TPageGrid* g = PageGrid();
    double earliest = kMaxDateTime, latest = 0;
    PlanSpan(g, earliest, latest);
    if (earliest >= kMaxDateTime)
        return;
    ShiftPlan(g, DateTimeToNumber(DateTimePicker1->dateTime()) - earliest,
              DateTimeToNumber(QDateTime::currentDateTime()));
}
