#include "modes/JiSuanMoShiFrm.h"
#include "TempworksRibbon.h"
#include "TempworksHelp.h"

#include "forms/DialogSupport.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"

#include "falsework/JiSuanMoShi.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr quint32 kCalculationModeCommand = 75;
const char* const kTagProperty = "templatePage";

TUICommandDescriptor JiSuanMoShiCommand()
{
    return UIRibbonCommand(kCalculationModeCommand, QStringLiteral("桥梁临时结构计算模式"),
                           QStringLiteral("temp-structure"), TempworksGroups::Safety, 11, TUICommandPlace::Small, true,
                           [](quint32) {
                               TJiSuanMoShi_Frm fm(HostDialogParent());
                               ShowFormModal(fm);
                           });
}

} // namespace

TJiSuanMoShi_Frm::TJiSuanMoShi_Frm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("桥梁临时结构计算模式"));
    // The supports' modes on the first tab, the other temporary structures
    // (hanging basket, sheet pile, trestle) on the second, so neither is empty.
    PageControl1 = new QTabWidget;
    QVBoxLayout* tabs[2] = {};
    for (const QString& caption : {QStringLiteral("计算模式I"), QStringLiteral("计算模式II")}) {
        auto* sheet = new QWidget;
        tabs[PageControl1->count()] = new QVBoxLayout(sheet);
        PageControl1->addTab(sheet, caption);
    }

    QMap<QString, QGridLayout*> groups;
    const auto make = [&](QPushButton*& b, const QString& caption, const QString& group, int page, int tab = 0) {
        b = new QPushButton(caption);
        b->setProperty(kTagProperty, page);
        connect(b, &QPushButton::clicked, this, [this, b] { Button11Click(b); });
        QGridLayout*& g = groups[group];
        if (!g) {
            auto* box = new QGroupBox(group);
            g = new QGridLayout(box);
            tabs[tab]->addWidget(box);
        }
        const int n = g->count();
        g->addWidget(b, n / 2, n % 2);
    };
    make(Button2, QStringLiteral("单截面满堂计算模式(&M)"), QStringLiteral("碗扣满堂支架计算模式"), 13);
    make(Button3, QStringLiteral("全桥满堂计算模式(&Q)"), QStringLiteral("碗扣满堂支架计算模式"), 12);
    make(Button4, QStringLiteral("钢管贝雷满堂支架计算模式I(&B)"), QStringLiteral("钢管贝雷满堂支架计算模式"), 15);
    make(Button11, QStringLiteral("钢管贝雷满堂支架计算模式II(&E)"), QStringLiteral("钢管贝雷满堂支架计算模式"), 19);
    make(Button13, QStringLiteral("钢管贝雷无满堂支架计算模式(&W)"), QStringLiteral("钢管贝雷满堂支架计算模式"), 20);
    make(Button5, QStringLiteral("三角托架满堂计算模式(&S)"), QStringLiteral("梁柱式支架或三角托架计算模式"), 21);
    make(Button12, QStringLiteral("三角托架无满堂计算模式(&T)"), QStringLiteral("梁柱式支架或三角托架计算模式"), 22);
    make(Button1, QStringLiteral("楔形三角托架计算模式(&X)"), QStringLiteral("梁柱式支架或三角托架计算模式"), 23);
    make(Button9, QStringLiteral("梁柱式满堂支架计算模式(&U)"), QStringLiteral("梁柱式支架计算模式"), 17);
    // 梁柱式无满堂 takes &L and 钢板桩 &Z: with &S and &G two buttons of the
    // dialog would share one key.
    make(Button10, QStringLiteral("梁柱式无满堂支架计算模式(&L)"), QStringLiteral("梁柱式支架计算模式"), 18);
    make(Button6, QStringLiteral("挂篮计算模式(&G)"), QStringLiteral("挂篮计算模式"), 26, 1);
    make(Button14, QStringLiteral("钢板桩计算模式(&Z)"), QString(), 24, 1);
    make(Button15, QStringLiteral("钢便桥计算模式(&B)"), QString(), 25, 1);

    CheckBox1 = new QCheckBox(QStringLiteral("追加到新页面"));
    CheckBox1->setChecked(true);
    Button7 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button8 = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(Button7, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button8, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    for (QVBoxLayout* tab : tabs)
        tab->addStretch();
    auto* bottom = ButtonRow({CheckBox1}, {Button7, Button8});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    layout->addLayout(bottom);
}

int TJiSuanMoShi_Frm::Tag(const QPushButton* button) { return button->property(kTagProperty).toInt(); }

void TJiSuanMoShi_Frm::Button11Click(QPushButton* sender)
{
    TOLinesSet set;
    if (!RunFormCommand([&] { set = LoadCalculationModeTemplate(Tag(sender)); }))
        return;
    TProjectManager& pm = ProjectManager();
    if (CheckBox1->isChecked()) {
        pm.AppendOlinesSetToPageOlinesSet(set, true);
    } else {
        const TOLinesSet guides = CalculationModeGuides(GetMylinesOlinesSet());
        bool asked = false;
        if (guides.size() == 2) {
            asked = true;
            if (ShowMessageBox(QStringLiteral("是否添加到指示线的基点处"), MB_OKCANCEL | MB_ICONWARNING) == IDOK)
                set = MoveTemplateToBasePoint(set, GetLineStartPoint(guides[1][1]));
        }
        AddOlinesSetToMylines(set);
        if (IWindowHost* host = ActiveWindowHost())
            asked ? host->RedrawActivePage() : host->ZoomAll();
    }
    accept();
}

void InstallJiSuanMoShiForm() { AddUICommands(QStringLiteral("tempworks.modes"), {JiSuanMoShiCommand()}); }

void UninstallJiSuanMoShiForm() { RemoveUICommands(QStringLiteral("tempworks.modes")); }
