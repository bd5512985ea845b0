#include "sheetpile/GangBanZhuangModelP.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"
#include "forms/DialogSupport.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "sheetpile/GangBanZhuangClassP.h"

#include "frames/OlinesFrames.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <numbers>

namespace {

QPushButton* TagButton(const char* name, const QString& caption, int tag)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("tag", tag);
    b->setAutoDefault(false);
    return b;
}

} // namespace

TGangBanZhuangFmm::TGangBanZhuangFmm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("钢板桩计算模式"));
    setObjectName(QStringLiteral("GangBanZhuangFmm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1);

    // 等值梁法
    auto* page1 = new QWidget;
    auto* l1 = new QHBoxLayout(page1);
    RichEdit1 = new QTextBrowser;
    l1->addWidget(RichEdit1, 1);
    auto* c1 = new QVBoxLayout;
    l1->addLayout(c1);
    Button3 = TagButton("Button3", QStringLiteral("总主动和被动土压力(&T)"), 1);
    Button4 = TagButton("Button4", QStringLiteral("钢板桩计算模型&G)"), 2);
    Button5 = TagButton("Button5", QStringLiteral("围囹计算模型(&W)"), 3);
    Button6 = TagButton("Button6", QStringLiteral("各分项土压力(&S)"), 4);
    Button7 = TagButton("Button7", QStringLiteral("踢脚稳定、抗渗流、抗隆起计算(&W)"), 5);
    for (QPushButton* b : {Button3, Button4, Button5, Button6, Button7})
        c1->addWidget(b);
    auto* options = new QGroupBox(QStringLiteral("计算选项"));
    auto* g = new QGridLayout(options);
    CheckBox1 = new QCheckBox(QStringLiteral("按y=αh确定弯矩零点位置"));
    Edit1 = new QLineEdit(QStringLiteral("0.2"));
    // y= is read only when the zero point is placed by it.
    Edit1->setEnabled(false);
    connect(CheckBox1, &QCheckBox::toggled, Edit1, &QLineEdit::setEnabled);
    CheckBox2 = new QCheckBox(QStringLiteral("考虑被动土压力扩大系数"));
    CheckBox2->setChecked(true);
    CheckBox3 = new QCheckBox(QStringLiteral("主动生成计算书"));
    g->addWidget(CheckBox1, 0, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("y=")), 1, 0);
    g->addWidget(Edit1, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("h(m)")), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("h为最底层围囹到基底距离；")), 2, 0, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("y为弯矩零点到基底距离。")), 3, 0, 1, 3);
    g->addWidget(CheckBox2, 4, 0, 1, 3);
    g->addWidget(CheckBox3, 5, 0, 1, 3);
    c1->addWidget(options);
    c1->addStretch();
    PageControl1->addTab(page1, QStringLiteral("等值梁法"));

    // 弹性支点法
    auto* page2 = new QWidget;
    auto* l2 = new QHBoxLayout(page2);
    auto* c2 = new QVBoxLayout;
    l2->addLayout(c2);
    Button8 = TagButton("Button8", QStringLiteral("各个分项土压力(&S)"), 4);
    Button9 = TagButton("Button9", QStringLiteral("总主动和被动土压力(&T)"), 1);
    Button10 = TagButton("Button10", QStringLiteral("钢板桩计算模型(&G)"), 6);
    Button11 = TagButton("Button11", QStringLiteral("围囹计算模型(&W)"), 3);
    Button12 = TagButton("Button12", QStringLiteral("踢脚稳定、抗渗流、抗隆起计算(&W)"), 5);
    for (QPushButton* b : {Button8, Button9, Button10, Button11, Button12})
        c2->addWidget(b);
    auto* options2 = new QGroupBox(QStringLiteral("计算选项"));
    auto* g2 = new QHBoxLayout(options2);
    Edit2 = new QLineEdit(QStringLiteral("10"));
    g2->addWidget(new QLabel(QStringLiteral("钢板桩在坑底的水平位移Vb(mm)")));
    g2->addWidget(Edit2);
    c2->addWidget(options2);
    c2->addStretch();
    RichEdit2 = new QTextBrowser;
    l2->addWidget(RichEdit2, 1);
    PageControl1->addTab(page2, QStringLiteral("弹性支点法"));

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    bottom->addStretch();
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"));
    QObject::connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    for (QPushButton* b : {Button1, Button2}) {
        b->setAutoDefault(false);
        bottom->addWidget(b);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    for (QPushButton* b : {Button3, Button4, Button5, Button6, Button7, Button8, Button9, Button10, Button11, Button12})
        connect(b, &QPushButton::clicked, this, [this, b] { Button3Click(b->property("tag").toInt()); });
}

void TGangBanZhuangFmm::FormInitiallize()
{
    // Without the file the descriptions stay empty; the buttons work alike.
    QFile file(FindFileNoCase(HostAppPath(), QString::fromUtf16(kSheetPileModeText)));
    const QString html = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    for (QTextBrowser* r : {RichEdit1, RichEdit2}) {
        r->setHtml(html);
        r->setReadOnly(true);
    }
}

TOLinesSet TGangBanZhuangFmm::CalculateObjects(int tag)
{
    if (Olines.size() > 1)
        SetLineValue(Olines[1], QStringLiteral("PageItemIndex="), PageControl1->currentIndex());
    TGBZCalculation calc;
    calc.Fvb = FieldValue(Edit2);
    const TOLinesSet elements = GetOlinesSetOfUseTypeInFrame(Olines, kEleObjectKind);
    if (elements.size() < 2)
        throw TarvolaError(QStringLiteral("矩形框中至少有一个杆件有限元对象，没有将不能计算，操作失败！"));
    calc.FeleOlinesSet = GetChainArrangedOlinesSet(elements);
    calc.SetO159OlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kSheetPileFeatureKind));
    calc.FMomentZeroPtU = -100;
    if (CheckBox1->isChecked()) {
        const double alpha = FieldValue(Edit1);
        if (alpha > 0.5 || alpha < 0)
            throw TarvolaError(QStringLiteral("给定的弯矩零点系数不在0~0.5之间，数据有误，操作失败"));
        calc.FMomentZeroPtU = alpha;
    }
    calc.SetModifiedKp(CheckBox2->isChecked() ? 100 : -100);
    calc.FIsNeedWriteToWord = CheckBox3->isChecked();
    calc.CalculateAllPresuureOlines();
    TOLinesSet result{TOLines()};
    const auto diagrams = [&calc](TOLinesSet s) {
        calc.GetRotatedOLinesSet(s, -std::numbers::pi / 2);
        for (qsizetype i = 1; i < s.size(); ++i) {
            for (qsizetype j = 1; j < s[i].size(); ++j)
                SetLineValue(s[i][j], QStringLiteral("GangBanZhuang="), 1);
            SetOlinesUseTypeExceptTextAndArrow(kSheetPileLoadKind, s[i]);
        }
        return s;
    };
    switch (tag) {
    case 1:
        result = diagrams({TOLines(), calc.F103AllPresureOlines, calc.F103PassivePresureOlines,
                           MoveOlines(calc.F103allActiveAndPassivePresureOlines, {0, 0}, {0, 12})});
        break;
    case 4: result = diagrams(calc.FAll103PresureOlinesSet); break;
    case 2: result = calc.GetGangBanZhuangElementOlines(0.3); break;
    case 6: result = calc.GetGangBanZhuangElementOlinesForElasticMethod(0.3); break;
    case 3: result = calc.CalculateWeiLine(); break;
    case 5: result = calc.TiJiaoWenDingXingJiSuan(); break;
    default: break;
    }
    TOLinesSet kept{TOLines()};
    for (qsizetype i = 1; i < result.size(); ++i)
        if (result[i].size() > 1)
            kept.append(result[i]);
    calc.FinishReport();
    return kept;
}

void TGangBanZhuangFmm::Button3Click(int tag)
{
    try {
        const TOLinesSet objects = CalculateObjects(tag);
        AddOlinesSetToMylines(PlaceOlinesSetOnNearestRectangle(objects, 1, 20));
        if (IWindowHost* host = ActiveWindowHost())
            host->RedrawActivePage();
        accept();
    } catch (const TarvolaError& e) {
        // A boundary moved onto the pile toe is already on the page.
        if (IWindowHost* host = ActiveWindowHost())
            host->RedrawActivePage();
        ShowMessageBox(e);
    }
}

void InstallGangBanZhuangForm() { RegisterModalFormEditor<TGangBanZhuangFmm>(QStringLiteral("TGangBanZhuangFmm")); }

void UninstallGangBanZhuangForm() { UnregisterObjectEditor(QStringLiteral("TGangBanZhuangFmm")); }
