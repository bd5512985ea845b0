#include "formwork/MubanFm.h"
#include "TempworksHelp.h"
#include "forms/EditorDialog.h"

#include "bars/PropertySelFm.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/TextReport.h"
#include "formhost/WindowHost.h"

#include "forms/DialogSupport.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "loads/ConcreteSidePressure.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "builders/EleNumbering.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

struct Preset
{
    const char16_t* text;
    double value;
};

QComboBox* PresetBox(QLineEdit* target, std::initializer_list<Preset> items, int current)
{
    auto* c = new QComboBox;
    QList<double> values;
    for (const Preset& p : items) {
        c->addItem(QString::fromUtf16(p.text));
        values.append(p.value);
    }
    c->setCurrentIndex(current);
    QObject::connect(c, &QComboBox::activated, c, [target, values](int i) {
        if (i >= 0 && i < values.size())
            target->setText(FloatToStr(values[i]));
    });
    return c;
}

void Run(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        ShowMessageBox(e);
    }
}

double Num(const QLineEdit* e) { return FieldValue(e); }

} // namespace

TMubanFm::TMubanFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("混凝土水平荷载计算"));
    setObjectName(QStringLiteral("MubanFm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1);
    const auto edit = [](QGridLayout* g, int row, int col, const QString& label, const QString& text) {
        auto* e = new QLineEdit(text);
        g->addWidget(new QLabel(label), row, col);
        g->addWidget(e, row, col + 1);
        return e;
    };

    TabSheet1 = new QWidget;
    {
        auto* v = new QVBoxLayout(TabSheet1);
        auto* box = new QGroupBox(QStringLiteral("荷载参数"));
        auto* g = new QGridLayout(box);
        const QString k = QStringLiteral("组合系数：");
        EditRou = edit(g, 0, 0, QStringLiteral("新浇筑钢筋混凝土(kN/m3)："), QStringLiteral("26"));
        EditK1 = edit(g, 0, 2, k, QStringLiteral("1.2"));
        EditHou = edit(g, 0, 4, QStringLiteral("厚度(m)："), QStringLiteral("1"));
        EditG = edit(g, 1, 0, QStringLiteral("模板自重(kN/m2)："), QStringLiteral("3"));
        EditK2 = edit(g, 1, 2, k, QStringLiteral("1.2"));
        EditQ3 = edit(g, 2, 0, QStringLiteral("施工人员、施工机具(kN/m2)："), QStringLiteral("2.5"));
        EditK3 = edit(g, 2, 2, k, QStringLiteral("1.4"));
        EditQ4 = edit(g, 3, 0, QStringLiteral("倾倒混凝土时产生的冲击荷载(kN/m2)："), QStringLiteral("2"));
        EditK4 = edit(g, 3, 2, k, QStringLiteral("1.4"));
        EditQ5 = edit(g, 4, 0, QStringLiteral("振捣混凝土产生的荷载(kN/m2)："), QStringLiteral("2"));
        EditK5 = edit(g, 4, 2, k, QStringLiteral("1.4"));
        EditQ6 = edit(g, 5, 0, QStringLiteral("其它荷载(kN/m2)："), QStringLiteral("0"));
        EditK6 = edit(g, 5, 2, k, QStringLiteral("0"));
        EditW = edit(g, 6, 0, QStringLiteral("计算区域宽："), QStringLiteral("0.6"));
        ComboMember = PresetBox(
            EditQ3, {{u"模板及小棱", 2.5}, {u"梁或拱架时", 1.5}, {u"支架立柱或支撑拱架的其它结构构件时", 1.0}}, 0);
        ComboDumpV = PresetBox(EditQ4,
                               {{u"用0.2m3以下容器倾倒", 2},
                                {u"用0.2~0.8m3容器倾倒", 4},
                                {u"用大于0.8m3容器倾倒", 6},
                                {u"混凝土厚度大于1m", 0}},
                               0);
        g->addWidget(ComboMember, 2, 4, 1, 2);
        g->addWidget(ComboDumpV, 3, 4, 1, 2);
        v->addWidget(box);
        auto* b = new QHBoxLayout;
        ButtonQ = new QPushButton(QStringLiteral("单位长均布荷载(&Q)"));
        ButtonDocV = new QPushButton(QStringLiteral("计算文档(&W)"));
        b->addWidget(ButtonQ);
        b->addWidget(ButtonDocV);
        v->addLayout(b);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("竖向荷载"));

    TabSheet2 = new QWidget;
    {
        auto* v = new QVBoxLayout(TabSheet2);
        auto* g = new QGridLayout;
        v->addLayout(g);
        EditRC = edit(g, 0, 0, QStringLiteral("新浇筑钢筋混凝土(kN/m3)："), QStringLiteral("25"));
        EditT = edit(g, 1, 0, QStringLiteral("混凝土入模温度(℃)："), QStringLiteral("20"));
        Editt0 = edit(g, 2, 0, QStringLiteral("初凝固时间(h)："), QStringLiteral("6"));
        EditLK1 = edit(g, 3, 0, QStringLiteral("外加剂影响修正系数："), QStringLiteral("1.2"));
        EditLK2 = edit(g, 4, 0, QStringLiteral("混凝土坍落度影响修正系数："), QStringLiteral("1.15"));
        EditV = edit(g, 5, 0, QStringLiteral("混凝土的浇筑速度(m/h):"), QStringLiteral("2.5"));
        EditceP = edit(g, 6, 0, QStringLiteral("振捣混凝土侧压力(kN/m2)："), QStringLiteral("4"));
        EditWidth = edit(g, 7, 0, QStringLiteral("计算区域宽度或高度(m):"), QStringLiteral("1"));
        EditU1 = edit(g, 0, 2, QStringLiteral("混凝土侧压力组合系数："), QStringLiteral("1.2"));
        EditU2 = edit(g, 1, 2, QStringLiteral("振捣混凝土侧压力组合系数："), QStringLiteral("1.4"));
        EditTopH = edit(g, 2, 2, QStringLiteral("荷载不影响高度(m)："), QStringLiteral("1"));
        EditShowH = edit(g, 3, 2, QStringLiteral("最大荷载显示高度(m)："), QStringLiteral("1"));
        ComboAdmix = PresetBox(EditLK1, {{u"不加外加剂", 1.0}, {u"掺外加剂", 1.2}}, 1);
        ComboSlump = PresetBox(
            EditLK2, {{u"坍落度小于30mm", 0.85}, {u"坍落度为50mm~90mm", 1}, {u"坍落度为110mm~150mm", 1.15}}, 2);
        ComboDumpL = PresetBox(
            EditceP, {{u"溜槽、串筒、自导管", 2}, {u"用0.2m3容器", 2}, {u"用0.2-0.8m3容器", 4}, {u"用0.8m3容器", 6}},
            2);
        g->addWidget(ComboAdmix, 4, 2, 1, 2);
        g->addWidget(ComboSlump, 5, 2, 1, 2);
        g->addWidget(ComboDumpL, 6, 2, 1, 2);
        auto* side = new QGroupBox;
        auto* sl = new QHBoxLayout(side);
        RadioLeft = new QRadioButton(QStringLiteral("左侧模板"));
        RadioRight = new QRadioButton(QStringLiteral("右侧模板"));
        RadioRight->setChecked(true);
        sl->addWidget(RadioLeft);
        sl->addWidget(RadioRight);
        auto* way = new QGroupBox(QStringLiteral("取值方式"));
        auto* wl = new QHBoxLayout(way);
        RadioByT = new QRadioButton(QStringLiteral("按入模温度"));
        RadioByT0 = new QRadioButton(QStringLiteral("按初凝时间"));
        RadioByT->setChecked(true);
        wl->addWidget(RadioByT);
        wl->addWidget(RadioByT0);
        v->addWidget(side);
        v->addWidget(way);
        auto* b = new QHBoxLayout;
        ButtonDiagram = new QPushButton(QStringLiteral("创建取水平荷载(&M)"));
        ButtonDocL = new QPushButton(QStringLiteral("水平荷载文挡(&W)"));
        ButtonLoads = new QPushButton(QStringLiteral("加载到杆件有限元（&J）"));
        for (QPushButton* x : {ButtonDiagram, ButtonDocL, ButtonLoads})
            b->addWidget(x);
        v->addLayout(b);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("侧压力"));

    TabSheet3 = new QWidget;
    {
        auto* v = new QVBoxLayout(TabSheet3);
        auto* g = new QGridLayout;
        v->addLayout(g);
        EditF1 = edit(g, 0, 0, QStringLiteral("混凝土最大侧压力(kN/m2):"), QStringLiteral("50"));
        EditBU1 = edit(g, 0, 2, QStringLiteral("组合系数："), QStringLiteral("1.2"));
        EditF2 = edit(g, 1, 0, QStringLiteral("振捣混凝土时产生的侧压力(kN/m2)："), QStringLiteral("4"));
        EditBU2 = edit(g, 1, 2, QStringLiteral("组合系数："), QStringLiteral("1.4"));
        EditDL = edit(g, 2, 0, QStringLiteral("计算区域宽度或高度(m):"), QStringLiteral("1"));
        ComboDumpB = PresetBox(
            EditF2, {{u"溜槽、串筒、自导管", 2}, {u"用0.2m3容器", 2}, {u"用0.2-0.8m3容器", 4}, {u"用0.8m3容器", 6}}, 2);
        g->addWidget(ComboDumpB, 1, 4);
        auto* opt = new QGroupBox(QStringLiteral("计算选项"));
        auto* ol = new QHBoxLayout(opt);
        RadioStrength = new QRadioButton(QStringLiteral("强度计算"));
        RadioStiffness = new QRadioButton(QStringLiteral("刚度计算"));
        RadioStrength->setChecked(true);
        ol->addWidget(RadioStrength);
        ol->addWidget(RadioStiffness);
        v->addWidget(opt);
        connect(RadioStrength, &QRadioButton::toggled, this, [this](bool on) {
            EditBU1->setText(on ? QStringLiteral("1.2") : QStringLiteral("1"));
            EditBU2->setText(on ? QStringLiteral("1.4") : QStringLiteral("0"));
        });
        auto* b = new QHBoxLayout;
        ButtonDocB = new QPushButton(QStringLiteral("侧压力计算文挡(&W)"));
        ButtonB = new QPushButton(QStringLiteral("取模板侧压力(&M)"));
        b->addWidget(ButtonDocB);
        b->addWidget(ButtonB);
        v->addLayout(b);
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("大模板侧压力"));

    auto* bottom = new QHBoxLayout;
    root->addLayout(bottom);
    bottom->addStretch();
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"));
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    for (QPushButton* x : findChildren<QPushButton*>())
        x->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    connect(ButtonQ, &QPushButton::clicked, this, [this] { Run([this] { ButtonQClick(); }); });
    connect(ButtonDocV, &QPushButton::clicked, this, [this] { Run([this] { ButtonDocVClick(); }); });
    connect(ButtonDiagram, &QPushButton::clicked, this, [this] { Run([this] { ButtonDiagramClick(); }); });
    connect(ButtonDocL, &QPushButton::clicked, this, [this] { Run([this] { ButtonDocLClick(); }); });
    connect(ButtonLoads, &QPushButton::clicked, this, [this] { Run([this] { ButtonLoadsClick(); }); });
    connect(ButtonDocB, &QPushButton::clicked, this, [this] { Run([this] { ButtonDocBClick(); }); });
    connect(ButtonB, &QPushButton::clicked, this, [this] { Run([this] { ButtonBClick(); }); });
}

void TMubanFm::FormInitiallize()
{
    if (Olines.size() < 2)
        return;
    const TLine& l = Olines[1];
    const auto set = [&l](QLineEdit* e, const char* key) {
        const QString k = QString::fromLatin1(key);
        if (!GetLineValueStr(l, k).isEmpty())
            e->setText(FloatToStr(GetLineValue(l, k)));
    };
    set(EditceP, "ceP=");
    set(EditU1, "U1=");
    set(EditU2, "U2=");
    set(EditRC, "RC=");
    set(EditT, "T=");
    set(Editt0, "t0=");
    set(EditLK1, "K1=");
    set(EditLK2, "K2=");
    set(EditTopH, "TopH=");
    set(EditShowH, "showHeight=");
    set(EditV, "V=");
    (GetLineValue(l, QStringLiteral("Left=")) == 0 ? RadioLeft : RadioRight)->setChecked(true);
    if (GetLineValue(l, QStringLiteral("FUN=")) == 2) {
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet1), false);
        PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), false);
        PageControl1->setCurrentWidget(TabSheet2);
    }
}

TMubanVerticalInput TMubanFm::VerticalInput() const
{
    TMubanVerticalInput in;
    in.gamma = EditRou->text();
    in.k1 = EditK1->text();
    in.h = EditHou->text();
    in.G = EditG->text();
    in.k2 = EditK2->text();
    in.Q3 = EditQ3->text();
    in.k3 = EditK3->text();
    in.Q4 = EditQ4->text();
    in.k4 = EditK4->text();
    in.Q5 = EditQ5->text();
    in.k5 = EditK5->text();
    in.Q6 = EditQ6->text();
    in.k6 = EditK6->text();
    in.w = EditW->text();
    in.memberChoice = ComboMember->currentText();
    in.dumpingChoice = ComboDumpV->currentText();
    return in;
}

TMubanLateralInput TMubanFm::LateralInput() const
{
    TMubanLateralInput in;
    in.gamma = Num(EditRC);
    in.T = Num(EditT);
    in.t0 = Num(Editt0);
    in.K1 = Num(EditLK1);
    in.K2 = Num(EditLK2);
    in.V = Num(EditV);
    in.F = Num(EditceP);
    in.H = Num(EditWidth);
    in.u1 = Num(EditU1);
    in.u2 = Num(EditU2);
    in.byTemperature = RadioByT->isChecked();
    return in;
}

void TMubanFm::ButtonQClick()
{
    SetSelectorUniformLoad(MubanVerticalLoad(VerticalInput()));
    accept();
}

void TMubanFm::ButtonDocVClick() { ShowTextReport(MubanVerticalDocument(VerticalInput()), this); }

void TMubanFm::ButtonDocLClick()
{
    const TMubanLateralInput in = LateralInput();
    const QStringList lines = MubanLateralDocument(in);
    if (in.byTemperature)
        Editt0->setText(FloatToStr(RoundToDigits(200 / (in.T + 15), 2)));
    ShowTextReport(lines, this);
}

void TMubanFm::ButtonDiagramClick()
{
    const TPageStoreRollback keepPage;
    const TMubanLateralInput in = LateralInput();
    const TMubanLateralResult r = MubanLateralPressure(in, 3, -1);
    TLine line = Olines.size() > 1 ? Olines[1] : TLine();
    const auto set = [&line](const char* key, double v) { SetLineValue(line, QString::fromLatin1(key), v); };
    set("showHeight=", Num(EditShowH));
    set("RC=", in.gamma);
    set("t0=", r.t0);
    set("K1=", in.K1);
    set("K2=", in.K2);
    set("V=", in.V);
    set("Left=", RadioLeft->isChecked() ? 0 : 1);
    set("TopH=", Num(EditTopH));
    set("T=", in.T);
    set("Width=", in.H);
    set("U1=", in.u1);
    set("U2=", in.u2);
    set("ceP=", in.F);
    TOLines diagram;
    CreateConcreteSidePressureOlines(line, diagram);
    for (qsizetype i = 1; i < diagram.size(); ++i) {
        diagram[i].LineGroupUseType = kFormworkLoadKind;
        diagram[i].LineColor = 255;
    }
    if (Olines.size() > 1)
        DeleteMylinesOlinesOfLine(Olines[1]);
    AppendOlinesToMylines(diagram);
    accept();
}

void TMubanFm::ButtonLoadsClick()
{
    const TOLinesSet elements = GetOlinesSetOfUseTypeInFrame(Olines, kEleObjectKind);
    if (elements.size() != 2) {
        ShowMessageBox(QStringLiteral("在矩形框中只能有一个杆件有限元对象，操作失败！"));
        return;
    }
    const TOLines ele = SortAndNumberEleOlines(elements[1], false);
    const TOLinesSet loads = MubanElementLoads(Olines, ele, ViewerLengthToUser(8), ViewerLengthToUser(10));
    if (loads.size() < 2) {
        ShowMessageBox(QStringLiteral("杆件有限元对象没有沿模板水平荷载图布置的单元，操作失败！"));
        return;
    }
    ReplaceMylinesOlinesOfLine(elements[1][1], ele);
    AddOlinesSetToMylines(loads);
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    accept();
}

void TMubanFm::ButtonDocBClick()
{
    ShowTextReport(MubanLargeFormworkDocument(Num(EditF1), Num(EditBU1), Num(EditF2), Num(EditBU2), Num(EditDL),
                                              RadioStrength->isChecked()),
                   this);
}

void TMubanFm::ButtonBClick()
{
    SetSelectorUniformLoad(MubanLargeFormworkLoad(Num(EditF1), Num(EditBU1), Num(EditF2), Num(EditBU2), Num(EditDL)));
    accept();
}

void InstallMubanForm() { RegisterModalFormEditor<TMubanFm>(QStringLiteral("TMubanFm")); }
void UninstallMubanForm() { UnregisterObjectEditor(QStringLiteral("TMubanFm")); }
