#include "BridgeGhFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"

#include "excel/ExcelOutput.h"
#include "forms/GridWidgetAdapter.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/Datap.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "tables/OlinesTables.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColumnWidth[5] = {0, 60, 60, 240, 70};

} // namespace

TBridgeGhFm::TBridgeGhFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBridgeGhFm"));
    setWindowTitle(QStringLiteral("桥梁施工阶段规划"));
    setMouseTracking(true);
    resize(760, 520);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("阶段总数:"), this));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setRange(1, kMaxStageCount);
    top->addWidget(SpinEdit1);
    top->addWidget(new QLabel(QStringLiteral("阶段号:"), this));
    SpinEdit2 = new QSpinBox(this);
    SpinEdit2->setRange(1, kMaxStageCount);
    top->addWidget(SpinEdit2);
    Button5 = new QPushButton(QStringLiteral("阶段创建(&J)"), this);
    top->addWidget(Button5);
    top->addStretch();
    root->addLayout(top);

    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);
    const char16_t* captions[5] = {nullptr, u"单元节段施工阶段规划", u"预应力钢束施工阶段规划", u"节点约束施工阶段规划",
                                   u"挂篮荷载规划"};
    for (int t = 1; t <= 4; ++t) {
        auto* g = new QTableWidget(this);
        g->setObjectName(QStringLiteral("StringGrid%1").arg(t));
        g->setSelectionMode(QAbstractItemView::ContiguousSelection);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        StringGrid[t] = g;
        PopupMenu[t] = new QMenu(this);
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g, t](const QPoint& p) { PopupMenu[t]->popup(g->viewport()->mapToGlobal(p)); });
        if (t <= 2) {
            connect(PopupMenu[t]->addAction(QStringLiteral("导入EXCELL表数据(&I)")), &QAction::triggered, this,
                    [this, t] {
                        const QClipboard* c = QApplication::clipboard();
                        EXCELLIClick(t, c ? c->text() : QString());
                    });
            connect(PopupMenu[t]->addAction(QStringLiteral(" 导出到EXCELL表(&O)")), &QAction::triggered, this,
                    [this, t] { EXCELLOClick(t); });
        }
        PageControl1->addTab(g, QString::fromUtf16(captions[t]));
    }

    Button3 = new QPushButton(QStringLiteral("自动提取(&T)"), this);
    Button4 = new QPushButton(QStringLiteral("确定(&O)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    root->addLayout(ButtonRow({Button3, Button4, Button2, Button1}));

    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { ExtractBridgeGuiHuaResult(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    ShowPlan(TStagePlan::Fresh());
}

void TBridgeGhFm::mouseMoveEvent(QMouseEvent* e)
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
    QDialog::mouseMoveEvent(e);
}

TStagePlan TBridgeGhFm::Plan() const
{
    TStagePlan p = TStagePlan::Fresh();
    for (int t = 1; t <= 4; ++t)
        p.Grid[t] = GridFromTableWidget(*StringGrid[t]);
    p.StageCount = SpinEdit1->value();
    p.MinStage = minTimeCount;
    p.MaxStage = maxTimeCount;
    return p;
}

void TBridgeGhFm::ShowPlan(const TStagePlan& plan)
{
    for (int t = 1; t <= 4; ++t) {
        TStringGridData g = plan.Grid[t];
        LabelStagePlanTable(g);
        GridToTableWidget(g, *StringGrid[t]);
        for (int c = 0; c < StringGrid[t]->columnCount(); ++c)
            StringGrid[t]->setColumnWidth(c, kColumnWidth[t]);
    }
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(std::clamp(plan.StageCount, 1, kMaxStageCount));
}

void TBridgeGhFm::FormInitialize()
{
    TStagePlan p = TStagePlan::Fresh();
    LoadStagePlan(Olines, p);
    ShowPlan(p);
    DeleteOlinesHiddenLines(Olines);
}

void TBridgeGhFm::ExtractBridgeGuiHuaResult()
{
    TStagePlan p = Plan();
    m_renames = ExtractStagePlan(Olines, p);
    minTimeCount = p.MinStage;
    maxTimeCount = p.MaxStage;
    ShowPlan(p);
}

void TBridgeGhFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    if (Olines.size() < 2)
        return;
    const TOLines stored = StoreStagePlan(Olines, Plan());
    DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(stored);
    // The names the tables list go onto the tendons and restraints now.
    ApplyStagePlanRenames(m_renames);
    m_renames = {};
    accept();
}

void TBridgeGhFm::Button2Click() { ShowFormHelp(kStructureHelp); }

void TBridgeGhFm::EXCELLIClick(int table, const QString& clipboardText)
{
    if (table < 1 || table > 2)
        return;
    TStringGridData g = GridFromTableWidget(*StringGrid[table]);
    int rows = 0;
    try {
        rows = ImportStagePlanTable(g, clipboardText);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
        return;
    }
    LabelStagePlanTable(g);
    GridToTableWidget(g, *StringGrid[table]);
    if (table == 1) {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(std::clamp(rows, 1, kMaxStageCount));
    }
}

void TBridgeGhFm::EXCELLOClick(int table)
{
    try {
        ShowStringGridInExcelFromCol1(GridFromTableWidget(*StringGrid[table]));
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message());
    }
}

void InstallBridgeStagePlanForm()
{
    RegisterObjectEditor(QStringLiteral("TBridgeGhFm"), [](const TObjectEditorRequest& request, const TOLines& olines) {
        TBridgeGhFm fm(HostDialogParent());
        fm.Olines = olines;
        fm.FormInitialize();
        if (request.ExtractResults)
            fm.ExtractBridgeGuiHuaResult();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });
}
