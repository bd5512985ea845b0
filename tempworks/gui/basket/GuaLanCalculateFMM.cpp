#include "basket/GuaLanCalculateFMM.h"
#include "TempworksHelp.h"

#include "tempsupport/BeamZDM.h"
#include "temporary/GuaLanCalculation.h"
#include "forms/DialogSupport.h"
#include "forms/EditorDialog.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"
#include "frames/OlinesFrames.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageStoreUpdates.h"
#include "place/OlinesPlace.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Gap above the nearest rectangle of the models the form places itself.
constexpr double kPlaceGap = 20;

TOLines OnlyOne(const TOLines& mode, int kind, const QString& message)
{
    const TOLinesSet s = GetOlinesSetOfUseTypeInFrame(mode, kind);
    if (s.size() != 2)
        throw TarvolaError(message);
    return s[1];
}

} // namespace

void FeedGuaLanCalculation(TGuaLanCalculation& calc, const TOLines& mode)
{
    calc.SetBeamZdmOlines(OnlyGirderProfileInFrame(mode));
    calc.SetSectionOlines(OnlyOne(mode, kSectionKind, QStringLiteral("矩形框中必须有且只能有1个截面对象，操作失败")));
    const TOLinesSet elements = GetOlinesSetOfUseTypeInFrame(mode, kEleObjectKind);
    if (elements.size() - 1 < 6)
        throw TarvolaError(QStringLiteral("矩形框中至少有6个杆件有限元对象，没有将不能计算，操作失败！"));
    const TOLines loads =
        OnlyOne(mode, kStandardLoadTableKind, QStringLiteral("框选范围内必须有且只能有1个标准荷载取值表"));
    calc.SetELeOlinesSet(elements);
    calc.SetIsP4Considered(true);
    calc.SetHZOlines(loads);
    calc.ExtractLoadArgFromGrid(loads, 3);
    calc.SetO160OlinesSet(GetOlinesSetOfUseTypeInFrame(mode, kBasketFeatureKind));
}

TGuaLanCalculateFMM::TGuaLanCalculateFMM(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GuaLanCalculateFMM"));
    setWindowTitle(QStringLiteral("挂篮计算模式"));
    auto* root = new QVBoxLayout(this);
    RichEdit1 = new QTextBrowser(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // Without the file the description stays empty; the buttons work alike.
    QFile help(FindFileNoCase(HostAppPath(), QStringLiteral("Rtf/挂篮结构计算模式.html")));
    RichEdit1->setHtml(help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString());
    root->addWidget(RichEdit1);

    RadioGroup1 = new QGroupBox(QStringLiteral("模型选项"), this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QHBoxLayout(RadioGroup1);
    RadioWorst = new QRadioButton(QStringLiteral("最不利模型"), RadioGroup1);
    RadioAll = new QRadioButton(QStringLiteral("所有计算模型"), RadioGroup1);
    RadioWorst->setChecked(true);
    radios->addWidget(RadioWorst);
    radios->addWidget(RadioAll);
    root->addWidget(RadioGroup1);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->hide();

    auto* grid = new QGridLayout;
    root->addLayout(grid);
    const auto button = [this](const char* name, const QString& caption, int tag) {
        QPushButton* b = NewButton(this, name, caption);
        b->setAutoDefault(false);
        b->setProperty("Tag", tag);
        connect(b, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
        return b;
    };
    Button1 = button("Button1", QStringLiteral("前上、下横梁计算模型(&Q)"), 1);
    Button2 = button("Button2", QStringLiteral("后下横梁计算模型(&H)"), 2);
    Button3 = button("Button3", QStringLiteral("主构架计算模型(&Z)"), 3);
    Button4 = button("Button4", QStringLiteral("外滑梁计算模型(&W)"), 4);
    Button5 = button("Button5", QStringLiteral("内滑梁计算模型(&N)"), 5);
    Button6 = button("Button6", QStringLiteral("底模纵梁计算模型(&D)"), 6);
    // No 3D model is built for the basket.
    Button7 = NewButton(this, "Button7", QStringLiteral("三维MIDAS模型(&M)"));
    Button7->setEnabled(false);
    QPushButton* const calc[] = {Button1, Button2, Button3, Button4, Button5, Button6, Button7};
    for (int k = 0; k < 7; ++k)
        grid->addWidget(calc[k], k / 2, k % 2);

    Button8 = NewButton(this, "Button8", QStringLiteral("帮助(&H)"));
    QObject::connect(Button8, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    Button9 = NewButton(this, "Button9", QStringLiteral("关闭(&C)"));
    Button8->setAutoDefault(false);
    Button9->setAutoDefault(false);
    connect(Button9, &QPushButton::clicked, this, &QDialog::reject);
    root->addLayout(ButtonRow({Button8, Button9}));
    resize(560, 440);
}

int TGuaLanCalculateFMM::RadioGroupItemIndex() const { return RadioAll->isChecked() ? 1 : 0; }

bool TGuaLanCalculateFMM::Button1Click(int tag)
{
    return RunFormCommand([&] {
        if (Olines.size() > 1)
            SetLineValue(Olines[1], QStringLiteral("PageItemIndex="), PageControl1->currentIndex());
        TGuaLanCalculation calc;
        FeedGuaLanCalculation(calc, Olines);
        TOLinesSet models;
        QList<TOLinesSet> each;
        TOLinesSet alone;
        switch (tag) {
        case 1:
            models = PlaceOlinesSetOnNearestRectangle(calc.GetQianHengLiangCaluclationModelOlinesSet(), 1, kPlaceGap);
            break;
        case 3:
            models = PlaceOlinesSetOnNearestRectangle(calc.GetMainFrameCaluclationModelOlinesSet(), 1, kPlaceGap);
            break;
        case 2:
            models = PlaceOlinesSetOnNearestRectangle(calc.GetHouHengLiangCaluclationModelOlinesSet(), 1, kPlaceGap);
            break;
        case 4: models = calc.GetWaiHuaLiangCaluclationModelOlinesSet(alone); break;
        case 5: models = calc.GetNeiHuaLiangCaluclationModelOlinesSet(RadioGroupItemIndex(), each); break;
        case 6: models = calc.GetDiMoZongLiangCalculationResult(RadioGroupItemIndex(), each); break;
        default: return;
        }
        // Everything is built before anything goes onto the page.
        if (models.size() > 1)
            AddOlinesSetToMylines(models);
        accept();
        if (ObjectDispatchHost().RedrawMainWindow)
            ObjectDispatchHost().RedrawMainWindow();
    });
}

void InstallGuaLanCalculateForm()
{
    // No initialiser, and nothing goes back: the form puts its models on the
    // page itself and never changes the mode object.
    RegisterObjectEditor(QStringLiteral("TGuaLanCalculateFMM"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TGuaLanCalculateFMM fm(HostDialogParent());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        return r;
    });
}

void UninstallGuaLanCalculateForm() { UnregisterObjectEditor(QStringLiteral("TGuaLanCalculateFMM")); }
