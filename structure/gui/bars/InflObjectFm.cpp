#include "InflObjectFm.h"
#include "StructureHelp.h"

#include "AppfForm.h"

#include "forms/DialogSupport.h"
#include "loads/LoadObjects.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "objects/GeoPrimitives.h"
#include "place/OlinesPlace.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

TinflObjectFm::TinflObjectFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("inflObjectFm"));
    setWindowTitle(QStringLiteral("影响线对象"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    auto* tab = new QWidget;
    auto* tabLay = new QVBoxLayout(tab);
    auto* group = new QGroupBox(QStringLiteral("选项"), tab);
    auto* g = new QGridLayout(group);
    ComboBox1 = new QComboBox(group);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("汽---10"), QStringLiteral("汽---15"), QStringLiteral("汽---20"),
                         QStringLiteral("汽超---20"), QStringLiteral("履带---50"), QStringLiteral("挂---80"),
                         QStringLiteral("挂---100"), QStringLiteral("挂---120")});
    ComboBox1->setCurrentIndex(2);
    ComboBox2 = new QComboBox(group);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems({QStringLiteral("正面积加载"), QStringLiteral("负面积加载")});
    ComboBox3 = new QComboBox(group);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems({QStringLiteral("Ni"), QStringLiteral("Qi"), QStringLiteral("Mi"), QStringLiteral("Nj"),
                         QStringLiteral("Qj"), QStringLiteral("Mj")});
    ComboBox3->setCurrentIndex(2);
    Edit1 = NewEdit(group, "Edit1");
    Edit1->setReadOnly(true);
    g->addWidget(ComboBox1, 0, 0);
    g->addWidget(ComboBox2, 1, 0);
    g->addWidget(ComboBox3, 2, 0);
    g->addWidget(new QLabel(QStringLiteral("单元号:"), group), 3, 0);
    g->addWidget(Edit1, 3, 1);
    tabLay->addWidget(group);
    PageControl1->addTab(tab, QStringLiteral("影响线加载与标注选项"));
    PageControl1->addTab(new QWidget, QStringLiteral("特种荷载定义"));

    auto* buttons = new QHBoxLayout;
    Button2 = NewButton(this, "Button2", QStringLiteral("标注(&M)"));
    Button2->setDefault(true);
    Button3 = NewButton(this, "Button3", QStringLiteral("关闭(&C)"));
    Button1 = NewButton(this, "Button1", QStringLiteral("帮助(&H)"));
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    main->addLayout(buttons);

    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [] { ShowFormHelp(kStructureHelp); });
}

void TinflObjectFm::FormInitialize()
{
    if (Olines.size() < 2)
        return;
    line0 = Olines[0];
    fstLine = Olines[1];
    basePt = fstLine.ExtractPoint(0);
    isPositiveLiveLoadMark = true;
    liveLoadType = 3;
    ComboBox1->setCurrentIndex(2);
    ComboBox2->setCurrentIndex(0);
    Edit1->setText(FloatToStr(GetLineValue(fstLine, QStringLiteral("ie="))));
    const int c = TruncToInt(GetLineValue(fstLine, QStringLiteral("fdIndex="))) - 1;
    ComboBox3->setCurrentIndex(c >= 0 && c < 6 ? c : 2);
}

void TinflObjectFm::ComboBox1Change() { liveLoadType = LiveLoadTypeOfIndex(ComboBox1->currentIndex()); }

void TinflObjectFm::ComboBox2Change() { isPositiveLiveLoadMark = ComboBox2->currentIndex() == 0; }

void TinflObjectFm::ComboBox3Change()
{
    if (Olines.size() < 2)
        return;
    TOLines o = Olines;
    for (qsizetype i = 1; i < o.size(); ++i)
        SetLineValue(o[i], QStringLiteral("fdIndex="), ComboBox3->currentIndex() + 1);
    ReplaceMylinesOlinesOfLine(Olines[1], o);
    Olines = o;
    fstLine = o[1];
    RedrawEditedPage();
}

TInflLiveLoad TinflObjectFm::GetInfluenceLineLiveLoad()
{
    TInflLiveLoad r = ::GetInfluenceLineLiveLoad(Olines, liveLoadType, isPositiveLiveLoadMark, ViewerLengthToUser(10),
                                                 ViewerLengthToUser(40), ActiveArrowSize());
    inflresult = r.result;
    return r;
}

void TinflObjectFm::Button2Click()
{
    const TInflLiveLoad r = GetInfluenceLineLiveLoad();
    if (r.diagram.size() < 2) {
        ShowMessageBox(QStringLiteral("该面积上没有不利的加载位置，未标注！"), MB_OK | MB_ICONWARNING);
        return;
    }
    AppendOlinesToMylines(r.diagram);
    const double h = ViewerLengthToUser(12);
    TOLines text = CreateTextOlinesAboveOlines(r.diagram, r.text, ViewerLengthToUser(6), h);
    SetOlinesLineColor(0xFF0000, text);
    AppendOlinesToMylines(text);
    isLiveLoadResultMark = true;
    if (const auto& reset = ObjectDispatchHost().ResetDrawingModes)
        reset();
    RedrawEditedPage();
    accept();
}

void TinflObjectFm::Button3Click()
{
    if (const auto& reset = ObjectDispatchHost().ResetDrawingModes)
        reset();
    reject();
}

void InstallInflObjectForm()
{
    RegisterObjectEditor(QStringLiteral("TinflObjectFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TinflObjectFm>([&](TinflObjectFm& fm) {
            fm.Olines = olines;
            fm.FormInitialize();
        });
    });
}
