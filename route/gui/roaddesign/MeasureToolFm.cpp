#include "MeasureToolFm.h"
#include "RouteHelp.h"
#include "forms/DialogSupport.h"
#include "PlaneCurvePictures.h"

#include "mainwindow/DrawingModes.h"
#include "mainwindow/MainFormInit.h"
#include "formhost/WindowHost.h"
#include "commands/RibbonDev.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"

#include "kernel/AngleText.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "formhost/TextReport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

struct FieldDef
{
    const char* key;
    const char* name;
    const char* label;
};

struct GroupDef
{
    const char* key;
    const char* name;
    const char* caption;
    QStringList items;
};

struct PageDef
{
    int code;
    const char* caption;
    QList<FieldDef> fields;
    QList<GroupDef> groups;
    const char* computeName;
    const char* createName;
};

// Pages in the order of the page control, with the fields of each.
const QList<PageDef>& Pages()
{
    static const QList<PageDef> pages{
        {6,
         "复曲线",
         {{"JdLich=", "Edit12", "交点JA桩号:"},
          {"JdMi=", "Edit44", "+"},
          {"JA=", "Edit45", "转角JA:"},
          {"JB=", "Edit48", "转角JB:"},
          {"R1=", "Edit9", "前圆半径R1:"},
          {"Ls1=", "Edit10", "前缓和曲线长Ls1:"},
          {"R2=", "Edit11", "后圆半径R2:"},
          {"Ls2=", "Edit21", "后缓和曲线长Ls2:"},
          {"AB=", "Edit22", "基线边长AB:"},
          {"JAX=", "Edit32", "交点JA坐标X"},
          {"JAY=", "Edit33", "交点JA坐标Y"},
          {"DirAng=", "Edit34", "起点方位："}},
         {{"ControlId2=", "RadioGroup3", "曲线类型", {"与基线相切", "不与基线相切"}},
          {"ControlId1=", "RadioGroup5", "控制方法", {"前缓和曲线参数", "后缓和曲线参数"}}},
         "Button11",
         "Button8"},
        {1,
         "单交点平曲线1",
         {{"JdLich=", "Edit49", "交点JA桩号:"},
          {"JdMi=", "Edit50", "+"},
          {"JA=", "Edit1", "交点转角:"},
          {"EE=", "Edit83", "外距E:"},
          {"TT=", "Edit84", "切距T:"},
          {"T0=", "Edit85", "支距t0:"},
          {"Y0=", "Edit86", "支距y0:"},
          {"Ls=", "Edit82", "缓和曲线长Ls:"},
          {"JAX=", "Edit26", "交点JA坐标X"},
          {"JAY=", "Edit27", "交点JA坐标Y"},
          {"DirAng=", "Edit28", "起点方位："}},
         {{"ControlId1=", "RadioGroup17", "控制选项", {"外距控制", "切距控制", "前切支距控制", "后切支距控制"}},
          {"ControlId2=", "RadioGroup1", "缓和曲线参数", {"满足线形协调条件", "拟订缓和曲线长"}}},
         "Button3",
         "Button4"},
        {2,
         "双交点平曲线",
         {{"JdLich=", "Edit2", "交点JA桩号:"},
          {"JdMi=", "Edit3", "+"},
          {"JA=", "Edit4", "转角JA:"},
          {"JB=", "Edit5", "转角JB:"},
          {"AB=", "Edit6", "基线边长AB:"},
          {"RR=", "Edit7", "半径R："},
          {"Ls=", "Edit8", "缓和曲线长Ls:"},
          {"JAX=", "Edit29", "交点JA坐标X"},
          {"JAY=", "Edit30", "交点JA坐标Y"},
          {"DirAng=", "Edit31", "起点方位："}},
         {{"ControlId1=", "RadioGroup2", "曲线类型", {"双交点切基平曲线", "双交点虚交平曲线"}},
          {"ControlId2=", "RadioGroup4", "控制方法", {"满足线形协调条件", "拟订缓和曲线长度", "圆曲线"}}},
         "Button10",
         "Button5"},
        {3,
         "凸型曲线",
         {{"JdLich=", "Edit17", "交点JA桩号:"},
          {"JdMi=", "Edit57", "+"},
          {"JA=", "Edit56", "转角JA："},
          {"EE=", "Edit13", "外距E:"},
          {"TT=", "Edit14", "切距T:"},
          {"Ls=", "Edit58", "缓和曲线长Ls:"},
          {"RR=", "Edit59", "半径R:"},
          {"JAX=", "Edit38", "交点JA坐标X"},
          {"JAY=", "Edit39", "交点JA坐标Y"},
          {"DirAng=", "Edit40", "起点方位："}},
         {{"ControlId1=", "RadioGroup7", "控制方法", {"外距控制", "切距控制", "缓和曲线长度控制", "半径控制"}}},
         "Button15",
         "Button6"},
        {4,
         "三点圆",
         {{"JdLich=", "Edit46", "交点JA桩号:"},
          {"JdMi=", "Edit47", "+"},
          {"JA=", "Edit52", "转角JA:"},
          {"JB=", "Edit53", "转角JB:"},
          {"JC=", "Edit51", "转角JC："},
          {"AB=", "Edit54", "基线AB："},
          {"BC=", "Edit55", "基线BC："},
          {"RR=", "Edit15", "半径R:"},
          {"Ls=", "Edit16", "缓和曲线Ls:"},
          {"JAX=", "Edit41", "交点JA坐标X"},
          {"JAY=", "Edit42", "交点JA坐标Y"},
          {"DirAng=", "Edit43", "起点方位："}},
         {{"ControlId1=", "RadioGroup8", "控制方法", {"满足线形协调条件", "拟订缓和曲线长"}}},
         "Button17",
         "Button9"},
        {5,
         "单交点平曲线2",
         {{"JdLich=", "Edit23", "交点桩号:"},
          {"JdMi=", "Edit24", "+"},
          {"JA=", "Edit25", "转角JA:"},
          {"RR=", "Edit18", "圆半径R:"},
          {"Ls1=", "Edit19", "前缓和曲线长Ls1:"},
          {"Ls2=", "Edit20", "后缓和曲线长Ls2:"},
          {"JAX=", "Edit35", "交点JA坐标X："},
          {"JAY=", "Edit36", "交点JA坐标Y："},
          {"DirAng=", "Edit37", "起点方位："},
          {"qdX=", "Edit92", "起点X："}},
         {{"QDXY=", "RadioGroup1010", "", {"起点方位", "起点坐标"}}},
         "Button21",
         "Button7"},
        {7,
         "S(C)型曲线",
         {{"JdLich=", "Edit69", "交点JA桩号:"},
          {"JdMi=", "Edit60", "+"},
          {"JA=", "Edit61", "转角JA:"},
          {"JB=", "Edit62", "转角JB:"},
          {"Ls1=", "Edit65", "Ls1:"},
          {"Ls2=", "Edit70", "Ls2:"},
          {"R1=", "Edit63", "R1："},
          {"R2=", "Edit71", "R2："},
          {"T1=", "Edit72", "T1："},
          {"T2=", "Edit64", "T2:"},
          {"AB=", "Edit73", "AB:"},
          {"JAX=", "Edit66", "交点JA坐标X"},
          {"JAY=", "Edit67", "交点JA坐标Y"},
          {"DirAng=", "Edit68", "起点方位："}},
         {{"ControlId1=", "RadioGroup9", "控制方法", {"给定前圆半径", "给定后圆半径", "给定前圆切距", "给定后圆切距"}}},
         "Button12",
         "Button13"},
        {8,
         "卵型曲线 ",
         {{"JdLich=", "Edit74", "交点JA桩号:"},
          {"JdMi=", "Edit75", "+"},
          {"JA=", "Edit76", "转角JA:"},
          {"JB=", "Edit77", "转角JB:"},
          {"R1=", "Edit87", "前圆半径R1:"},
          {"R2=", "Edit79", "后圆半径R2:"},
          {"Ls1=", "Edit80", "前缓和曲线长Ls1:"},
          {"Ls2=", "Edit78", "后缓和曲线长Ls2:"},
          {"AB=", "Edit88", "基线边长AB:"},
          {"JAX=", "Edit89", "交点JA坐标X"},
          {"JAY=", "Edit90", "交点JA坐标Y"},
          {"DirAng=", "Edit91", "起点方位："}},
         {{"ControlId1=", "RadioGroup6", "控制方法", {"给定前圆半径", "给定后圆半径"}}},
         "Button14",
         "Button16"},
        {9,
         "回头曲线",
         {{"JdLich=", "Edit94", "交点JA桩号:"},
          {"JdMi=", "Edit95", "+"},
          {"JA=", "Edit93", "转角JA:"},
          {"JB=", "Edit96", "转角JB:"},
          {"AB=", "Edit97", "基线边长AB:"},
          {"Ls=", "Edit98", "前缓和曲线长Ls:"},
          {"RR=", "Edit99", "圆曲线半径R:"},
          {"JAX=", "Edit101", "交点JA坐标X"},
          {"JAY=", "Edit102", "交点JA坐标Y"},
          {"DirAng=", "Edit103", "起点方位："}},
         {},
         "Button19",
         "Button18"},
    };
    return pages;
}

const QStringList kPrecisionTexts{"I级", "II级", "III级", "IV级", "V级", "VI级", "VII级", "VIII级", "VIIII级"};
const QList<int> kPrecisionValues{30, 60, 90, 100, 110, 120, 130, 140, 150};

// Fields each control-method item uses (the others are set to "0" and hidden).
QStringList UsedFields(int code, int c1, int c2)
{
    switch (code) {
    case 1: {
        QStringList used;
        used << (c1 == 0 ? QStringList{"EE="} : c1 == 1 ? QStringList{"TT="} : QStringList{"T0=", "Y0="});
        if (c2 == 1)
            used << "Ls=";
        return used;
    }
    case 2: {
        QStringList used;
        if (c1 == 1)
            used << "RR=";
        if (c2 == 1)
            used << "Ls=";
        return used;
    }
    case 3: return {QStringList{"EE=", "TT=", "Ls=", "RR="}.value(c1)};
    case 4: return c1 == 1 ? QStringList{"Ls="} : QStringList{};
    case 6:
        // c2: curve type, c1: control method.
        if (c2 == 0)
            return c1 == 0 ? QStringList{"R1=", "Ls1=", "Ls2="} : QStringList{"Ls1=", "R2=", "Ls2="};
        return c1 == 0 ? QStringList{"R1=", "Ls1="} : QStringList{"R2=", "Ls2="};
    case 7: return {QStringList{"R1=", "R2=", "T1=", "T2="}.value(c1)};
    case 8: return {c1 == 0 ? "R1=" : "R2="};
    default: return {};
    }
}

// The fields a page's control methods switch.
QStringList SwitchedFields(int code)
{
    switch (code) {
    case 1: return {"EE=", "TT=", "T0=", "Y0=", "Ls="};
    case 2: return {"RR=", "Ls="};
    case 3: return {"EE=", "TT=", "Ls=", "RR="};
    case 4: return {"Ls="};
    case 6: return {"R1=", "Ls1=", "R2=", "Ls2="};
    case 7: return {"R1=", "R2=", "T1=", "T2="};
    case 8: return {"R1=", "R2="};
    default: return {};
    }
}

QString NumberText(double v) { return FloatToStr(v); }

// What a field the page's control methods use holds: a base line, a radius,
// an external or a tangent distance, a control point's distances are above
// 0; a transition length is 0 or above (0: none), above 0 where the page's
// construction needs one (the convex curve, the egg curve, the compound
// curve not tangent to its base line); the intersection point's chainage and
// coordinates are of any sign.
TFieldKind PlaneCurveFieldKind(int code, const QString& key, int curveType)
{
    static const QStringList lengths{"AB=", "BC=", "RR=", "R1=", "R2=", "EE=", "TT=", "T0=", "Y0=", "T1=", "T2="};
    if (lengths.contains(key))
        return TFieldKind::Length;
    if (key == QLatin1String("Ls=") || key == QLatin1String("Ls1=") || key == QLatin1String("Ls2=")) {
        const bool needed = code == 3 || code == 8 || (code == 6 && curveType == 1);
        return needed ? TFieldKind::Length : TFieldKind::Size;
    }
    return TFieldKind::Coordinate;
}

} // namespace

TMeasureToolFm::TMeasureToolFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("平曲线转折线"));
    setObjectName(QStringLiteral("MeasureToolFm"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);
    for (const PageDef& def : Pages()) {
        auto* page = new QWidget(PageControl1);
        page->setObjectName(QStringLiteral("TabSheet%1").arg(def.code));
        // The curve's picture on the left; on the right the intersection
        // point and start azimuth, then the page's own fields.
        auto* pageLayout = new QHBoxLayout(page);
        auto* image = new QLabel(page);
        image->setObjectName(QStringLiteral("Image%1").arg(def.code));
        image->setPixmap(PlaneCurvePicture(def.code));
        image->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        image->setFrameShape(QFrame::Panel);
        image->setFrameShadow(QFrame::Sunken);
        pageLayout->addWidget(image, 0, Qt::AlignTop);
        auto* right = new QVBoxLayout;
        pageLayout->addLayout(right, 1);
        auto* jdBox = new QGroupBox(QStringLiteral("交点坐标与方位"), page);
        jdBox->setObjectName(QStringLiteral("JdGroupBox%1").arg(def.code));
        auto* jdGrid = new QGridLayout(jdBox);
        right->addWidget(jdBox);
        auto* grid = new QGridLayout;
        right->addLayout(grid);
        right->addStretch();
        const QMap<QString, QString> defaults = DefaultPlaneCurveTexts(def.code);
        int row = 0, jdRow = 0;
        for (const FieldDef& f : def.fields) {
            const QLatin1String key(f.key);
            const bool inJdBox = key == QLatin1String("JAX=") || key == QLatin1String("JAY=") ||
                                 key == QLatin1String("DirAng=") || key == QLatin1String("qdX=");
            QWidget* owner = inJdBox ? static_cast<QWidget*>(jdBox) : page;
            auto* label = new QLabel(QString::fromUtf8(f.label), owner);
            if (def.code == 5 && key == QLatin1String("DirAng="))
                label->setObjectName(QStringLiteral("StaticText31"));
            if (def.code == 5 && key == QLatin1String("qdX="))
                label->setObjectName(QStringLiteral("Label32"));
            auto* edit = new QLineEdit(defaults.value(QString::fromLatin1(f.key), QStringLiteral("0")), owner);
            edit->setObjectName(QString::fromLatin1(f.name));
            if (inJdBox) {
                jdGrid->addWidget(label, jdRow / 2, (jdRow % 2) * 2);
                jdGrid->addWidget(edit, jdRow / 2, (jdRow % 2) * 2 + 1);
                ++jdRow;
            } else {
                grid->addWidget(label, row / 2, (row % 2) * 2);
                grid->addWidget(edit, row / 2, (row % 2) * 2 + 1);
                ++row;
            }
            m_fields[def.code].insert(QString::fromLatin1(f.key), edit);
            m_labels[def.code].insert(QString::fromLatin1(f.key), label);
        }
        int groupRow = (row + 1) / 2;
        for (const GroupDef& g : def.groups) {
            auto* box = new QGroupBox(QString::fromUtf8(g.caption), page);
            box->setObjectName(QString::fromLatin1(g.name));
            auto* boxLayout = new QHBoxLayout(box);
            auto* group = new QButtonGroup(box);
            for (int i = 0; i < g.items.size(); ++i) {
                auto* b = new QRadioButton(g.items[i], box);
                boxLayout->addWidget(b);
                group->addButton(b, i);
            }
            group->button(0)->setChecked(true);
            const int code = def.code;
            connect(group, &QButtonGroup::idClicked, this, [this, code](int) { ControlMethodChanged(code); });
            m_groups[def.code].insert(QString::fromLatin1(g.key), group);
            grid->addWidget(box, groupRow++, 0, 1, 4);
        }
        auto* buttons = new QHBoxLayout;
        auto* compute = new QPushButton(QStringLiteral("计算(&S)"), page);
        compute->setObjectName(QString::fromLatin1(def.computeName));
        auto* create = new QPushButton(QStringLiteral("创建(&J)"), page);
        create->setObjectName(QString::fromLatin1(def.createName));
        buttons->addWidget(compute);
        buttons->addWidget(create);
        const int code = def.code;
        connect(compute, &QPushButton::clicked, this, [this, code] { RunCommandHandler([&] { RunPage(code, 0); }); });
        connect(create, &QPushButton::clicked, this, [this, code] { RunCommandHandler([&] { RunPage(code, 100); }); });
        if (def.code == 9) {
            Button20 = new QPushButton(QStringLiteral(" 交点转折线(&D)"), page);
            Button20->setObjectName(QStringLiteral("Button20"));
            buttons->addWidget(Button20);
            connect(Button20, &QPushButton::clicked, this, [this] { RunCommandHandler([&] { Button20Click(); }); });
        }
        grid->addLayout(buttons, groupRow, 0, 1, 4);
        m_compute.insert(def.code, compute);
        m_create.insert(def.code, create);
        m_pages.insert(def.code, page);
        PageControl1->addTab(page, QString::fromUtf8(def.caption));
        ControlMethodChanged(def.code);
    }
    auto* precisionLabel = new QLabel(QStringLiteral("缓和曲线精度等级："), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->addItems(kPrecisionTexts);
    const int index = kPrecisionValues.indexOf(CurveDesignSpeed);
    if (index >= 0)
        ComboBox1->setCurrentIndex(index);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [](int i) {
        if (i >= 0 && i < kPrecisionValues.size())
            CurveDesignSpeed = kPrecisionValues[i];
    });
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    Button2 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    Button2->setShortcut(QKeySequence(Qt::Key_F1));
    layout->addLayout(ButtonRow({precisionLabel, ComboBox1}, {Button1, Button2}));
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
    PageControl1->setCurrentWidget(m_pages.value(6));
}

QWidget* TMeasureToolFm::Page(int code) const { return m_pages.value(code); }

QLineEdit* TMeasureToolFm::Field(int code, const QString& key) const { return m_fields.value(code).value(key); }

QButtonGroup* TMeasureToolFm::RadioGroup(int code, const QString& key) const { return m_groups.value(code).value(key); }

QPushButton* TMeasureToolFm::ComputeButton(int code) const { return m_compute.value(code); }

QPushButton* TMeasureToolFm::CreateButton(int code) const { return m_create.value(code); }

void TMeasureToolFm::SetFieldUsed(int code, const QString& key, bool used)
{
    QLineEdit* e = Field(code, key);
    if (!e)
        return;
    e->setEnabled(used);
    if (!used)
        e->setText(QStringLiteral("0"));
    e->setVisible(used);
    if (QLabel* l = m_labels.value(code).value(key))
        l->setVisible(used);
}

// Page 5: the start azimuth, or the start point whose Y takes the
// azimuth's field and whose X shows beside it.
void TMeasureToolFm::StartModeChanged()
{
    QButtonGroup* g = RadioGroup(5, QStringLiteral("QDXY="));
    QLineEdit* y = Field(5, QStringLiteral("DirAng="));
    QLineEdit* x = Field(5, QStringLiteral("qdX="));
    QLabel* yLabel = m_labels.value(5).value(QStringLiteral("DirAng="));
    QLabel* xLabel = m_labels.value(5).value(QStringLiteral("qdX="));
    if (!g || !y || !x || !yLabel || !xLabel)
        return;
    const bool point = g->checkedId() == 1;
    x->setVisible(point);
    xLabel->setVisible(point);
    yLabel->setText(point ? QStringLiteral("起点Y:") : QStringLiteral("起点方位:"));
    // An azimuth text is not taken as a Y coordinate.
    if (point && y->text().indexOf(QLatin1Char(':')) > 0)
        y->setText(QStringLiteral("90"));
}

void TMeasureToolFm::ControlMethodChanged(int code)
{
    if (code == 5) {
        StartModeChanged();
        return;
    }
    const auto id = [&](const char* key) {
        QButtonGroup* g = RadioGroup(code, QString::fromLatin1(key));
        return g ? g->checkedId() : 0;
    };
    const QStringList used = UsedFields(code, id("ControlId1="), id("ControlId2="));
    for (const QString& key : SwitchedFields(code))
        SetFieldUsed(code, key, used.contains(key));
}

void TMeasureToolFm::visualize(int code)
{
    if (QWidget* p = Page(code))
        PageControl1->setCurrentWidget(p);
}

void TMeasureToolFm::Intiallize()
{
    const TOLinesSet page = GetMylinesOlinesSet();
    deletedOlinesSet = PlaneCurveObjectsToReplace(Olines, page);
    if (TWindowData* w = ActiveWindowHost() ? ActiveWindowHost()->Manager().GetActiveWindowData() : nullptr) {
        SetLineValue(w->workLine, QStringLiteral("ShDir="), 0);
        SetLineValue(w->workLine, QStringLiteral("ShLen="), 0);
    }
    const TPlaneCurveInput in = ReadPlaneCurveInput(Olines);
    if (in.code < 1 || in.code > 9)
        return;
    // Radio groups first: their handlers zero the fields they switch off.
    for (auto it = m_groups.value(in.code).cbegin(); it != m_groups.value(in.code).cend(); ++it) {
        if (QAbstractButton* b = it.value()->button(in.Index(it.key())))
            b->setChecked(true);
    }
    ControlMethodChanged(in.code);
    for (auto it = m_fields.value(in.code).cbegin(); it != m_fields.value(in.code).cend(); ++it) {
        const double v = in.Value(it.key());
        it.value()->setText(IsPlaneCurveAngleKey(it.key()) ? RadianToDmsColonStr(v) : NumberText(v));
    }
    if (in.code == 5 && in.Index(QStringLiteral("QDXY=")) == 1) {
        Field(5, QStringLiteral("DirAng="))->setText(NumberText(in.Value(QStringLiteral("qdY="))));
        m_labels.value(5).value(QStringLiteral("DirAng="))->setText(QStringLiteral("起点Y："));
    }
}

TPlaneCurveInput TMeasureToolFm::ReadPage(int code) const
{
    const QButtonGroup* curveType = code == 6 ? RadioGroup(6, QStringLiteral("ControlId2=")) : nullptr;
    const int type = curveType ? curveType->checkedId() : 0;
    QMap<QString, QString> texts;
    for (auto it = m_fields.value(code).cbegin(); it != m_fields.value(code).cend(); ++it) {
        // A length, a coordinate or an angle the construction cannot use is
        // refused by its field before the construction meets it (a field the
        // control method leaves out holds 0 and is not used); in start-point
        // mode the azimuth's field holds the start Y.
        const bool startY = code == 5 && it.key() == QStringLiteral("DirAng=") &&
                            RadioGroup(5, QStringLiteral("QDXY="))->checkedId() == 1;
        if (IsPlaneCurveAngleKey(it.key()) && !startY)
            EditAngle(it.value());
        else if (it.value()->isEnabled())
            EditNumber(it.value(), PlaneCurveFieldKind(code, it.key(), type));
        else
            EditNumber(it.value());
        texts.insert(it.key(), it.value()->text());
    }
    // A compound curve tangent to its base line has transitions at both ends
    // or at neither.
    if (code == 6 && type == 0) {
        const QLineEdit* ls1 = Field(6, QStringLiteral("Ls1="));
        const QLineEdit* ls2 = Field(6, QStringLiteral("Ls2="));
        const bool none1 = StrToFloat(ls1->text().trimmed()) == 0, none2 = StrToFloat(ls2->text().trimmed()) == 0;
        if (none1 != none2) {
            const QLineEdit* zero = none1 ? ls1 : ls2;
            const QLineEdit* other = none1 ? ls2 : ls1;
            throw EConvertError(
                QStringLiteral("“%1”的值“%2”与“%3”的值“%4”须同为0（不设缓和曲线）或同大于0，请重新输入！")
                    .arg(NumberEditCaption(zero), zero->text().trimmed(), NumberEditCaption(other),
                         other->text().trimmed()));
        }
    }
    if (code == 5) {
        // In start-point mode the azimuth's field holds the start Y.
        const QString y = texts.take(QStringLiteral("DirAng="));
        const QString x = texts.take(QStringLiteral("qdX="));
        if (RadioGroup(5, QStringLiteral("QDXY="))->checkedId() == 1) {
            texts.insert(QStringLiteral("qdY="), y);
            texts.insert(QStringLiteral("qdX="), x);
        } else {
            texts.insert(QStringLiteral("DirAng="), y);
        }
    }
    TPlaneCurveInput in = ParsePlaneCurveTexts(code, texts);
    for (auto it = m_groups.value(code).cbegin(); it != m_groups.value(code).cend(); ++it)
        in.Set(it.key(), it.value()->checkedId());
    return in;
}

void TMeasureToolFm::RunPage(int code, int tag)
{
    const TPageStoreRollback keepPage;
    const TPlaneCurveInput in = ReadPage(code);
    TPlaneCurveResult r = ComputePlaneCurve(in);
    const double stakeLength = ViewerLengthToUser(20);
    if (tag == 0) {
        ShowTextReport(PlaneCurveComputeReport(in, r, stakeLength), this);
        return;
    }
    if (tag != 100)
        return;
    // Everything is computed before the page changes.
    const TOLinesSet page = GetMylinesOlinesSet();
    const TPlacedPlaneCurve placed = PlacePlaneCurve(in, r, NewUniqueLinkedTag(page), stakeLength);
    RequireDrawableObjects({&placed.leader, &placed.curve});
    RequireDrawableObjects(placed.stakes);
    if (TWindowData* w = ActiveWindowHost() ? ActiveWindowHost()->Manager().GetActiveWindowData() : nullptr)
        w->fontSize = ViewerLengthToUser(13);
    if (!Olines.isEmpty())
        DeleteOlinesSetFromMylines(deletedOlinesSet);
    for (const TOLines& s : placed.stakes)
        AppendOlinesToMylines(s);
    AppendOlinesToMylines(placed.leader);
    AppendOlinesToMylines(placed.curve);
    if (IWindowHost* host = ActiveWindowHost())
        host->ZoomAll();
    accept();
}

void TMeasureToolFm::done(int r)
{
    QDialog::done(r);
    if (TWindowData* w = ActiveWindowHost() ? ActiveWindowHost()->Manager().GetActiveWindowData() : nullptr)
        w->fontSize = ViewerLengthToUser(14);
    ::ResetDrawingModes();
}

void TMeasureToolFm::Button20Click()
{
    const TPageStoreRollback keepPage;
    if (Olines.size() < 4)
        return;
    const TOLines joined = JoinHairpinLeaderLines(Olines);
    DeleteMylinesOlinesOfLine(Olines[1]);
    Olines = joined;
    AppendOlinesToMylines(Olines);
    if (IWindowHost* host = ActiveWindowHost())
        host->RedrawActivePage();
    accept();
}

void RunPlaneCurveTool()
{
    // The curves are added to the page; what the user drew stays.
    {
        TMeasureToolFm form(RibbonWindow());
        ShowFormModal(form);
    }
    ResetDrawingModesAndSelection();
}

int PlaneCurveCodeOfMenuItem(int menuItem)
{
    if (menuItem >= 0 && menuItem <= 7)
        return menuItem + 1;
    return menuItem == 9 ? 9 : 0;
}

void OpenPlaneCurveToolForGuideLine(int menuItem, const TOLines& guide)
{
    {
        TMeasureToolFm fm(HostDialogParent());
        fm.DirectionOlines = guide;
        for (int i = 0; i < fm.PageControl1->count(); ++i)
            fm.PageControl1->setTabVisible(i, false);
        QWidget* page = fm.Page(PlaneCurveCodeOfMenuItem(menuItem));
        if (fm.FormInitialize(menuItem) || !page)
            return;
        fm.PageControl1->setTabVisible(fm.PageControl1->indexOf(page), true);
        fm.PageControl1->setCurrentWidget(page);
        ShowFormModal(fm);
    }
    ResetDrawingModes();
}

void InstallPlaneCurveGuideLines(TDrawingModes& modes)
{
    constexpr quint32 kCurveGallery = 134;
    modes.Forms.CurveToolForm = [](int menuItem, const TOLines& guide) {
        OpenPlaneCurveToolForGuideLine(menuItem, guide);
    };
    TDrawingModes* m = &modes;
    QMap<int, QString> captions;
    for (const PageDef& def : Pages())
        captions.insert(def.code, QString::fromUtf8(def.caption));
    for (int item = 0; item <= 9; ++item) {
        const int code = PlaneCurveCodeOfMenuItem(item);
        if (code == 0)
            continue;
        const QString prompt = captions.value(code).trimmed() +
                               QStringLiteral("：依次点击导线的各点，双击最后一点结束，随后打开曲线工具；Esc 取消");
        RegisterRibbonCollectionItem(kCurveGallery, captions.value(code), QString(), item,
                                     [m, prompt](quint32, const QString&, int tag, const QString&) {
                                         m->StartCurveGuideLineMode(tag);
                                         m->SetPrompt(prompt);
                                     });
    }
    // The contour command: the polyline drawn becomes a contour line.
    RegisterRibbonCollectionItem(kCurveGallery, QStringLiteral("等高线"), QString(), TDrawingModes::kContourMenuItem,
                                 [m](quint32, const QString&, int tag, const QString&) {
                                     m->StartCurveGuideLineMode(tag);
                                     m->SetPrompt(QStringLiteral("等高线：依次点击等高线的各点，双击或按回车结束；"
                                                                 "双击等高线设置各点高程"));
                                 });
}

int OpenPlaneCurveToolOnObject(const TOLines& olines, int code)
{
    TMeasureToolFm fm(HostDialogParent());
    fm.Olines = olines;
    fm.visualize(code);
    fm.Intiallize();
    return ShowFormModal(fm);
}
