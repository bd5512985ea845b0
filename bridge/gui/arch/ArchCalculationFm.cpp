#include "ArchCalculationFm.h"
#include "BridgeHelp.h"

#include "BridgeFormSteps.h"
#include "ArchAxisFm.h"
#include "arch/ArchHoisting.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "forms/DialogSupport.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <numbers>

TArchCalculationFm::TArchCalculationFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TArchCalculationFm"));
    setWindowTitle(QStringLiteral("拱段吊装设计与计算"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);
    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    StringGrid1 = new QTableWidget(1, 2, p1);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->hide();
    l1->addWidget(StringGrid1);
    l1->addWidget(new QLabel(QStringLiteral("计算结果:"), p1));
    ResultMemo = new QPlainTextEdit(p1);
    ResultMemo->setObjectName(QStringLiteral("ResultMemo"));
    ResultMemo->setReadOnly(true);
    ResultMemo->setMaximumHeight(120);
    l1->addWidget(ResultMemo);
    PageControl1->addTab(p1, QStringLiteral("参数"));
    // Shown for the user's notes; no calculation reads them.
    auto* p2 = new QWidget;
    auto* f2 = new QFormLayout(p2);
    f2->addRow(QStringLiteral("上缘距轴心距:"), new QLineEdit(p2));
    f2->addRow(QStringLiteral("下缘距轴心距:"), new QLineEdit(p2));
    f2->addRow(QStringLiteral("拱脚标高："), new QLineEdit(p2));
    f2->addRow(new QTableWidget(2, 3, p2));
    PageControl1->addTab(p2, QStringLiteral("节点坐标"));
    PageControl1->addTab(new QWidget, QStringLiteral("钢管截面应力"));

    // 关闭 keeps Alt+C; 计算 takes Alt+J so that each key reaches one button.
    Button1 = new QPushButton(QStringLiteral("计算(&J)"), this);
    Button4 = new QPushButton(QStringLiteral("增加拱段(&I)"), this);
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"), this);
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"), this);
    root->addLayout(ButtonRow({Button1, Button4}, {CloseButton, help}));
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kBridgeHelp); });

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
    connect(StringGrid1, &QTableWidget::cellChanged, this, [this](int r, int c) { CellChanged(r, c); });
}

void TArchCalculationFm::formInitialize()
{
    const QSignalBlocker block(StringGrid1);
    const int n = int(segOlines.size()) - 1;
    StringGrid1->setRowCount(std::max(n, 0) + 1);
    StringGrid1->setItem(0, 0, new QTableWidgetItem(QStringLiteral("  节段号")));
    StringGrid1->setItem(0, 1, new QTableWidgetItem(QStringLiteral("竖向分布荷载")));
    for (int i = 1; i <= n; ++i) {
        auto* title = new QTableWidgetItem(QStringLiteral(" 节段%1").arg(i));
        title->setFlags(title->flags() & ~Qt::ItemIsEditable);
        StringGrid1->setItem(i, 0, title);
        double q = GetLineValue(segOlines[i], QStringLiteral("q="));
        if (q == 0)
            q = 20;
        StringGrid1->setItem(i, 1, new QTableWidgetItem(QStringLiteral("  ") + FloatToStr(q)));
    }
    KousuoOlines = ExtractBelongingLines(Mylines(), kArchCableKind, segOlines);
    concentratedLoadOlines = ExtractBelongingLines(Mylines(), kEleLoadKind, segOlines);
    Button1->setEnabled(KousuoOlines.size() > 1);
    if (segOlines.size() > 1) {
        line0 = segOlines[0];
        fstLine = segOlines[1];
        BasePt = GetLineStartPoint(fstLine);
    }
}

void TArchCalculationFm::CellChanged(int row, int col)
{
    if (row < 1 || col != 1)
        return;
    QTableWidgetItem* it = StringGrid1->item(row, col);
    const QString t = it ? it->text().trimmed() : QString();
    if (t.isEmpty() || t == QStringLiteral("-") || t == QStringLiteral("+"))
        return;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok && (v < 0 || v > 1e10)) {
        const QSignalBlocker block(StringGrid1);
        it->setText(QStringLiteral("100"));
    }
}

TDoubleArray TArchCalculationFm::GridLoads() const
{
    const int n = int(segOlines.size()) - 1;
    TDoubleArray q(std::max(n, 0) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const QTableWidgetItem* it = StringGrid1->item(i, 1);
        const QString t = it ? it->text().trimmed() : QString();
        q[i] = StrToFloat(t);
    }
    return q;
}

namespace {

// The turn found, each cable's tension and the reactions, as the form shows them.
QString ArchHoistResultText(const TArchHoistResult& r, const TLine& line1)
{
    QStringList lines;
    lines << QStringLiteral("末段下转角：%1°").arg(r.theta * 180 / std::numbers::pi, 0, 'f', 4);
    for (int b = 1; b < int(r.tensions.size()); ++b)
        lines << QStringLiteral("扣索%1张力：%2").arg(b).arg(r.tensions[b], 0, 'f', 2);
    lines << QStringLiteral("本次拱脚反力：ΔRx=%1  ΔRy=%2").arg(r.dRx, 0, 'f', 2).arg(r.dRy, 0, 'f', 2);
    lines << QStringLiteral("累计拱脚反力：Rx=%1  Ry=%2")
                 .arg(GetLineValue(line1, QStringLiteral("Rx=")), 0, 'f', 2)
                 .arg(GetLineValue(line1, QStringLiteral("Ry=")), 0, 'f', 2);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void TArchCalculationFm::Button1Click()
{
    if (segOlines.size() < 2)
        return;
    const bool done = RunShowingMessages([&] {
        // The grid's loads drive both the search and the reactions.
        const TArchHoistResult r =
            CalculateArchSegmentHoisting(segOlines, GridLoads(), KousuoOlines, concentratedLoadOlines);
        TOLines model = segOlines;
        SetArchFootReactions(model[1], r.dRx, r.dRy);
        model[0] = line0;
        ReplaceMylinesOlinesOfLine(segOlines[1], model);
        segOlines = model;
        ResultMemo->setPlainText(ArchHoistResultText(r, model[1]));
    });
    if (done)
        RedrawBridgeMainWindow();
}

void TArchCalculationFm::Button4Click()
{
    // The arch-axis dialog opens over this one; an axis command that replaced
    // the model hands back an empty object, which leaves nothing to calculate.
    TarchAxisFm fm(HostDialogParent());
    fm.Olines = segOlines;
    fm.isFromArchCalculationFm = true;
    fm.FormInitialize();
    ShowFormModal(fm);
    segOlines = fm.Olines;
    formInitialize();
}

void InstallArchCalculationEditor()
{
    RegisterObjectEditor(QStringLiteral("TArchCalculationFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TArchCalculationFm fm(HostDialogParent());
        fm.segOlines = olines;
        fm.formInitialize();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.segOlines;
        return r;
    });
}

void UninstallArchCalculationEditor() { UnregisterObjectEditor(QStringLiteral("TArchCalculationFm")); }
