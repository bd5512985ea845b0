#include "supports/BridgeTemStrctureFm.h"
#include "TempworksHelp.h"

#include "forms/DialogSupport.h"
#include "tempsupport/BeamZDM.h"
#include "falsework/supportmodels/CalculateModel.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "forms/EditorDialog.h"
#include "frames/OlinesFrames.h"
#include "kinds/ObjectDispatcher.h"
#include "lines/OlinesSorting.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/HostPaths.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct TPageDef
{
    const char16_t* caption;
    const char16_t* help;
    const char16_t* group;
    bool options; // has its own "计算选项"
    QList<std::pair<const char16_t*, int>> buttons;
};

const TPageDef& PageDef(int i)
{
    static const TPageDef defs[4] = {{u"梁柱式支架计算模式",
                                      u"Rtf/梁柱结构计算模式.html",
                                      u"梁柱式支架计算模型查询",
                                      true,
                                      {{u"小横梁模型(&X)", 1},
                                       {u"承重结构模型(&H)", 2},
                                       {u"大横梁模型(&D)", 3},
                                       {u"全荷载承重结构模型(&Q)", 4},
                                       {u"三维MIDAS命令流(&B)", 9}}},
                                     {u"三角托架计算模式",
                                      u"Rtf/三角托架计算模式.html",
                                      u"三角托架计算模型查询",
                                      true,
                                      {{u"小横梁模型(&X)", 1},
                                       {u"承重结构模型(&H)", 2},
                                       {u"全荷载承重结构模型(&Q)", 4},
                                       {u"三维MIDAS命令流(&E)", 8}}},
                                     {u"楔型三角托架计算模式",
                                      u"Rtf/楔形三角托架计算模式.html",
                                      u"三角楔形托架",
                                      false,
                                      {{u"最不利楔形结构计算模型(&X)", 5},
                                       {u"最不利小横梁计算模型(&Z)", 6},
                                       {u"最不利三角托架计算模型(&J)", 7},
                                       {u"三维MIDAS模型(&T)", 10},
                                       {u"所有楔形结构计算模型(&H)", 11},
                                       {u"楔形结构位置主梁线荷载(&L)", 12}}},
                                     {u"带楔块的梁柱式支架计算模式",
                                      u"Rtf/梁柱式楔形支架计算模式.html",
                                      u"三角楔形托架",
                                      false,
                                      {{u"最不利楔形结构计算模型(&X)", 5},
                                       {u"最不利小横梁计算模型(&Z)", 6},
                                       {u"最不利承重结构计算模型(&J)", 7},
                                       {u"三维MIDAS模型(&T)", 13},
                                       {u"所有楔形结构计算模型(&H)", 11},
                                       {u"楔形结构位置主梁线荷载(&L)", 12}}}};
    return defs[i];
}

QString S(const char16_t* s) { return QString::fromUtf16(s); }

// The set without its unused first entry; empty when there is none.
qsizetype Count(const TOLinesSet& s) { return s.isEmpty() ? 0 : s.size() - 1; }

} // namespace

TBridgeTemStrctureFm::TBridgeTemStrctureFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BridgeTemStrctureFm"));
    setWindowTitle(QStringLiteral("桥梁临时结构模式"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);
    for (int p = 0; p < 4; ++p) {
        const TPageDef& def = PageDef(p);
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
        PageControl1->addTab(sheet, S(def.caption));
        auto* page = new QVBoxLayout(sheet);
        RichEdit[p] = new QTextBrowser(sheet);
        RichEdit[p]->setObjectName(QStringLiteral("RichEdit%1").arg(p + 1));
        RichEdit[p]->setReadOnly(true);
        page->addWidget(RichEdit[p]);
        if (def.options) {
            auto* box = new QGroupBox(QStringLiteral("计算选项"), sheet);
            auto* radios = new QHBoxLayout(box);
            RadioGroup[p] = new QButtonGroup(box);
            const QString items[] = {QStringLiteral("最不利模型"), QStringLiteral("所有模型")};
            for (int i = 0; i < 2; ++i) {
                auto* r = new QRadioButton(items[i], box);
                RadioGroup[p]->addButton(r, i);
                radios->addWidget(r);
            }
            RadioGroup[p]->button(0)->setChecked(true);
            page->addWidget(box);
        }
        auto* group = new QGroupBox(S(def.group), sheet);
        auto* grid = new QGridLayout(group);
        for (const auto& [caption, tag] : def.buttons) {
            auto* b = new QPushButton(S(caption), group);
            b->setAutoDefault(false);
            b->setProperty("Tag", tag);
            connect(b, &QPushButton::clicked, this, [this, tag = tag] { Button44Click(tag); });
            grid->addWidget(b, int(FButtons[p].size() / 2), int(FButtons[p].size() % 2));
            FButtons[p].append(b);
        }
        page->addWidget(group);
    }
    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral(" 帮助(&H)"));
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    root->addLayout(ButtonRow({Button1, Button2}));
    resize(560, 460);
}

void TBridgeTemStrctureFm::FormInitiallize()
{
    for (int p = 0; p < 4; ++p) {
        // A missing help file leaves its page's text empty.
        QFile help(FindFileNoCase(HostAppPath(), S(PageDef(p).help)));
        RichEdit[p]->setHtml(help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString());
    }
    const double v = Olines.size() > 1 ? GetLineValue(Olines[1], QStringLiteral("PageItemIndex=")) : 0;
    const int page = std::isfinite(v) ? int(std::trunc(v)) : 0;
    PageControl1->setCurrentIndex(page >= 0 && page < 4 ? page : 0);
}

QPushButton* TBridgeTemStrctureFm::CalcButton(int page, int tag) const
{
    for (QPushButton* b : FButtons[page])
        if (b->property("Tag").toInt() == tag)
            return b;
    return nullptr;
}

void TBridgeTemStrctureFm::HandOver(TCalculateModel& calc) const
{
    const auto fail = [](const char16_t* m) { throw TarvolaError(S(m)); };
    calc.SetBeamZdmOlines(OnlyGirderProfileInFrame(Olines));
    const TOLinesSet sec = GetOlinesSetOfUseTypeInFrameByValue(Olines, kSectionKind, QStringLiteral("XgSecType="), 0);
    if (Count(sec) != 1)
        fail(u"矩形框中只能有一个截面对象，多于一个或没有将不能计算，操作失败！");
    calc.SetSectionOlines(sec[1]);
    const TOLinesSet ele = GetArrangedOlinesSetFromBottom(GetOlinesSetOfUseTypeInFrame(Olines, kEleObjectKind));
    if (Count(ele) < 1)
        fail(u"矩形框中至少有一个杆件有限元对象，没有将不能计算，操作失败！");
    calc.EleOlines = ele[1];
    if (Count(ele) == 2) {
        calc.WedgeEleOlines = ele[2];
        calc.EleOlines2 = ele[2];
    }
    const TOLinesSet features = GetOlinesSetOfUseTypeInFrame(Olines, kTempStructureFeatureKind);
    if (Count(features) < 1)
        fail(u"矩形框中没有特征线对象，操作失败！");
    calc.SetVer157OlinesSet(features);
    const TOLinesSet loads = GetOlinesSetOfUseTypeInFrame(Olines, kStandardLoadTableKind);
    if (Count(loads) != 1)
        fail(u"框选范围内必须有且只能有1个标准荷载取值表");
    calc.SetIsP4Considered(true);
    calc.SetHZOlines(loads[1]);
    calc.ExtractLoadArgFromGrid(loads[1], 3);
    const TOLinesSet wind = GetOlinesSetOfUseTypeInFrame(Olines, kFengHeZaiKind);
    if (Count(wind) > 1)
        fail(u"风荷载计算表只能有1个");
    calc.SetFengOlines(Count(wind) == 1 ? wind[1] : TOLines());
    const TOLinesSet poles = GetOlinesSetOfUseTypeInFrame(Olines, kTransversePoleKind);
    calc.LGVerOlines = MergeOlinesSetToOlines(poles);
    const TOLinesSet layout = GetOlinesSetOfUseTypeInFrame(Olines, kScaffoldLayoutTableKind);
    if (Count(layout) > 1 && Count(poles) > 0)
        fail(u"框选范围内必须有且只能有1个满堂支架布置表");
    if (Count(layout) == 1)
        calc.SetBZOlines(layout[1]);
    calc.SetSmallXgSecOlinesSet(
        GetOlinesSetOfUseTypeInFrameByValue(Olines, kSteelSectionKind, QStringLiteral("XgSecType="), 1));
    calc.SetBigXgSecOlinesSet(
        GetOlinesSetOfUseTypeInFrameByValue(Olines, kSteelSectionKind, QStringLiteral("XgSecType="), 2));
}

bool TBridgeTemStrctureFm::Button44Click(int tag)
{
    return RunFormCommand([&] {
        const int page = PageControl1->currentIndex();
        const TOLines old = Olines;
        TOLines updated = Olines;
        if (updated.size() > 1)
            SetLineValue(updated[1], QStringLiteral("PageItemIndex="), page);

        TCalculateModel calc;
        static const int kModel[4] = {1, 2, 3, 4};
        calc.SetCalculationModel(kModel[page]);
        calc.SetCalculationType(page < 2 ? RadioGroup[page]->checkedId() : (page == 2 ? 1 : 0));
        HandOver(calc);

        const int type = calc.CalculationType();
        TOLinesSet models;
        switch (tag) {
        case 1: models = calc.GetMaxSmallHorBeamCalculationModel(1.6, 0.4); break;
        case 2:
            models = type == 0 ? calc.GetMaxEleOlinesCalculationModel(1.6, 0.4)
                               : calc.GetAllEleOlinesCalculationModel(1.6, 0.4);
            break;
        case 3:
            models = type == 0 ? calc.GetMaxBigHorBeamCalculationModel(1.6, 0.4)
                               : calc.GetAllBigHorBeamCalculationModel(1.6, 0.4);
            break;
        case 4: models = calc.GetCalculateModelOfAllZDMSection(1.6, 0.4); break;
        case 5: models = calc.GetMaxWedgeEleOlinesCalculationModel(0.6, 0.4); break;
        case 6: models = calc.GetMaxSmallHorBeamCalculationModelWhenWedgeEleOlinesExist(0.6, 0.4); break;
        case 7:
            models = calc.GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExist(0.6, 0.4);
            if (calc.CalculationModel() == 4)
                models = calc.GetMaxTriangleBracketCalculationModelWhenWedgeEleOlinesExistForModel4(0.6, 0.4);
            break;
        // The writers hand their text to the result window and the clipboard.
        case 8: calc.ExtractMidasEleOlinesSetForTriangleBraket(); break;
        case 9: calc.ExtractMidasEleOlinesSetForGangGuanBeiLeiManTang(); break;
        case 10:
        case 11:
        case 12:
            calc.ShowMode = tag - 10;
            calc.ExtractMidasEleOlinesSetForComplicatedStructure();
            break;
        case 13:
            calc.ShowMode = 0;
            calc.ExtractMidasEleOlinesSetForGangGuanBeiLeiAndWedgeEleOlines();
            break;
        default: break;
        }
        // Only a click that succeeded puts the mode object back, so a failed
        // one leaves the page as it was.
        if (old.size() > 1 && !IsDrawableObject(updated))
            throw TarvolaError(kMsgReplacementNotDrawable);
        if (Count(models) > 0)
            AddOlinesSetToMylines(models);
        if (old.size() > 1)
            ReplaceMylinesObjectChecked(old[1], updated);
        Olines = updated;
        accept();
        // Appended models lie beside the support, mostly out of view: the
        // view shows them all.
        IWindowHost* host = Count(models) > 0 ? ActiveWindowHost() : nullptr;
        if (host)
            host->ZoomAll();
        else if (ObjectDispatchHost().RedrawMainWindow)
            ObjectDispatchHost().RedrawMainWindow();
    });
}

void InstallBridgeTemStrctureForm()
{
    RegisterObjectEditor(QStringLiteral("TBridgeTemStrctureFm"),
                         [](const TObjectEditorRequest&, const TOLines& olines) {
                             TBridgeTemStrctureFm fm(HostDialogParent());
                             fm.Olines = olines;
                             fm.FormInitiallize();
                             TObjectEditorResult r;
                             r.ModalResult = ShowFormModal(fm);
                             return r;
                         });
}

void UninstallBridgeTemStrctureForm() { UnregisterObjectEditor(QStringLiteral("TBridgeTemStrctureFm")); }
