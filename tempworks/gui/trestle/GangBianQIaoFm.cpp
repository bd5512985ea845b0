#include "trestle/GangBianQIaoFm.h"
#include "TempworksHelp.h"

#include "falsework/trestle/GbqCalculation.h"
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
#include "services/HostPaths.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Gaps above the nearest rectangle: the big cross beam models 10, the others 15.
constexpr double kModelGap = 15, kBigHorModelGap = 10;

} // namespace

TGangBianQIaoFm::TGangBianQIaoFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("GangBianQIaoFm"));
    setWindowTitle(QStringLiteral("钢便桥计算模式"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("模式I"));
    PageControl1->addTab(TabSheet2, QStringLiteral("模式II"));
    PageControl1->setTabVisible(1, false);

    auto* page = new QVBoxLayout(TabSheet1);
    RichEdit1 = new QTextEdit(TabSheet1);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    // A missing help file leaves the text empty; the form stays usable.
    QFile help(FindFileNoCase(HostAppPath(), QStringLiteral("Rtf/钢便桥计算模式.html")));
    RichEdit1->setHtml(help.open(QIODevice::ReadOnly) ? QString::fromUtf8(help.readAll()) : QString());
    page->addWidget(RichEdit1);

    RadioGroup1 = new QGroupBox(QStringLiteral("活载类型"), TabSheet1);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* radios = new QGridLayout(RadioGroup1);
    RadioCar = new QRadioButton(QStringLiteral("汽车"), RadioGroup1);
    RadioCar->setObjectName(QStringLiteral("RadioCar"));
    RadioTrailer = new QRadioButton(QStringLiteral("履带"), RadioGroup1);
    RadioTrailer->setObjectName(QStringLiteral("RadioTrailer"));
    RadioCar->setChecked(true);
    radios->addWidget(RadioCar, 0, 0);
    radios->addWidget(RadioTrailer, 0, 1);
    page->addWidget(RadioGroup1);

    auto* calc = new QGridLayout;
    page->addLayout(calc);
    const auto button = [this](const char* name, const QString& caption, int tag) {
        QPushButton* b = NewButton(TabSheet1, name, caption);
        b->setAutoDefault(false);
        b->setProperty("Tag", tag);
        connect(b, &QPushButton::clicked, this, [this, tag] { Button1Click(tag); });
        return b;
    };
    Button1 = button("Button1", QStringLiteral("小纵梁计算模型(&X)"), 1);
    Button2 = button("Button2", QStringLiteral("小横梁计算模型(&H)"), 2);
    Button3 = button("Button3", QStringLiteral("承重梁计算模型(&Z)"), 3);
    Button4 = button("Button4", QStringLiteral("大横梁计算模型(&D)"), 4);
    Button5 = button("Button5", QStringLiteral("钢管立柱计算结果(&L)"), 5);
    Button6 = button("Button6", QStringLiteral("三维MIDAS模型"), 6);
    Button5->hide();
    Button6->hide();
    calc->addWidget(Button1, 0, 0);
    calc->addWidget(Button2, 0, 1);
    calc->addWidget(Button3, 1, 0);
    calc->addWidget(Button4, 1, 1);
    calc->addWidget(Button5, 2, 0);
    calc->addWidget(Button6, 2, 1);

    Button7 = NewButton(this, "Button7", QStringLiteral("关闭(&C)"));
    Button8 = NewButton(this, "Button8", QStringLiteral("帮助(&H)"));
    QObject::connect(Button8, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    Button7->setAutoDefault(false);
    Button8->setAutoDefault(false);
    connect(Button7, &QPushButton::clicked, this, &QDialog::reject);
    root->addLayout(ButtonRow({Button7, Button8}));
    resize(520, 420);
}

int TGangBianQIaoFm::RadioGroupItemIndex() const { return RadioTrailer->isChecked() ? 1 : 0; }

bool TGangBianQIaoFm::Button1Click(int tag)
{
    return RunFormCommand([&] {
        if (Olines.size() > 1)
            SetLineValue(Olines[1], QStringLiteral("PageItemIndex="), 0);
        TGbqCalculation calc;
        // The moving vehicle solves a model at every step.
        QProgressDialog progress(QStringLiteral("正在计算车辆荷载最不利位置..."), QString(), 0, 1, this);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        calc.Progress = [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
        };
        calc.SetEleOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kEleObjectKind));
        calc.SetO161VerOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kTrestleFeatureKind));
        calc.SetO7751OLinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kCrawlerLoadKind));
        calc.SetO7752OLinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kVehicleLoadKind));
        const bool crawler = RadioGroupItemIndex() == 1;
        TOLinesSet models;
        double gap = kModelGap;
        switch (tag) {
        case 1:
            // Without a small longitudinal beam this says so.
            models = crawler ? calc.GetSmallZongElementOlinesSetUnderTrailerOlinesSet()
                             : calc.GetSmallZongElementOlinessetUnderCarOlinesSet();
            break;
        case 2:
            calc.isElasticModulusShow = true;
            models = crawler ? calc.GetSmallHorElementOlinessetUnderTrailerOlinesSet()
                             : calc.GetSmallHorElementOlinessetUnderCarOlinesSet();
            break;
        case 3:
            calc.LoadType = RadioGroupItemIndex();
            models = crawler ? calc.GetMainElementOlinessetUnderTrailerOlinesSet()
                             : calc.GetMainElementOlinessetUnderCarOlinesSet();
            break;
        case 4:
            calc.LoadType = RadioGroupItemIndex();
            models = crawler ? calc.GetBigHorElementOlinessetUnderTrailerOlinesSet()
                             : calc.GetBigHorElementOlinesSetUnderCarOlinesSet();
            gap = kBigHorModelGap;
            break;
        default: break;
        }
        // Everything is built before anything goes onto the page.
        if (calc.ElasticModulusModel().size() > 1)
            AddOlinesSetToMylines(PlaceOlinesSetOnNearestRectangle(calc.ElasticModulusModel(), 1, kModelGap));
        if (models.size() > 1)
            AddOlinesSetToMylines(PlaceOlinesSetOnNearestRectangle(models, 1, gap));
        accept();
        if (ObjectDispatchHost().RedrawMainWindow)
            ObjectDispatchHost().RedrawMainWindow();
    });
}

void InstallGangBianQIaoForm()
{
    // No initialiser, and nothing goes back: the form puts its models on the
    // page itself and never changes the trestle object.
    RegisterObjectEditor(QStringLiteral("TGangBianQIaoFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TGangBianQIaoFm fm(HostDialogParent());
        fm.Olines = olines;
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        return r;
    });
}

void UninstallGangBianQIaoForm() { UnregisterObjectEditor(QStringLiteral("TGangBianQIaoFm")); }
