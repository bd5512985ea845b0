// The element selector's command pages: element type, parameters and
// materials; section outlines and tables, superposition and the element
// influence line; element loads; equal split, removal, merge, stress
// position and hiding; rectangle, rolled, combined, tube and circle
// sections; universal members; Bailey members and equivalent beams.
#include "PropertySelFm.h"

#include "desktop/ExportFiles.h"
#include "AppfForm.h"

#include "bars/AppfCalc.h"
#include "bars/BaileyMembers.h"
#include "bars/EleEditing.h"
#include "bars/EleLoads.h"
#include "bars/EleSelector.h"
#include "bars/SectionInput.h"
#include "bars/UniversalMembers.h"
#include "desktop/DefaultProgram.h"
#include "docx/WordDocument.h"
#include "edit/OlinesEdit.h"
#include "formhost/WindowHost.h"
#include "forms/DialogSupport.h"
#include "excel/ExcelOutput.h"
#include "builders/ArchBuilders.h"
#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineTransform.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ElementSection.h"
#include "sections/SectionData.h"
#include "sections/ShearCoefficient.h"
#include "sections/SteelSections.h"
#include "select/OlinesSelect.h"

#include <optional>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace FrameGeo;

namespace {

std::optional<double>& PendingUniformLoad()
{
    static std::optional<double> q;
    return q;
}

QString SelectorUniformLoadText()
{
    return PendingUniformLoad() ? FloatToStr(*PendingUniformLoad()) : QStringLiteral("50");
}

} // namespace

void SetSelectorUniformLoad(double q) { PendingUniformLoad() = q; }

namespace {

// The number of a field, refused by the field's caption and the text.
double Num(const QLineEdit* e) { return EditNumber(e); }

QString Rounded(double v) { return FloatToStr(RoundToDigits(v, 3)); }

QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items, int index = 0)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(index);
    return c;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption, bool checked)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    return c;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int lo, int hi, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(lo, hi);
    s->setValue(value);
    return s;
}

// A caption and its field on the next row of a grid.
void Row(QGridLayout* g, const QString& caption, QWidget* field, QWidget* extra = nullptr)
{
    const int r = g->rowCount();
    g->addWidget(new QLabel(caption), r, 0);
    g->addWidget(field, r, 1);
    if (extra)
        g->addWidget(extra, r, 2);
}

QButtonGroup* Radios(QWidget* parent, QLayout* into, const QStringList& items)
{
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], parent);
        into->addWidget(b);
        group->addButton(b, i);
    }
    group->button(0)->setChecked(true);
    return group;
}

QWidget* PageOf(QTabWidget* tabs, const QString& title, int at = -1)
{
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == title)
            return tabs->widget(i);
    auto* page = new QWidget;
    new QVBoxLayout(page);
    if (at >= 0)
        tabs->insertTab(at, page, title);
    else
        tabs->addTab(page, title);
    return page;
}

void ShowTable(const QList<QStringList>& t) { ShowStrArrayInExcel(t, int(t.size()), int(t.value(1).size())); }

void AppendSet(const TOLinesSet& s)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        AppendOlinesToMylines(s[i]);
}

// The element models lying wholly inside the selector.
TOLinesSet ModelsInside(const TOLines& selector)
{
    TOLinesSet in{TOLines()};
    const TOLinesSet models = GetMylinesOlinesSetOfUseType(kEleObjectKind);
    for (qsizetype i = 1; i < models.size(); ++i)
        if (IsOlinesInFrame(models[i], selector, false))
            in.append(models[i]);
    return in;
}

// The end points' extent of an object's lines.
struct TBox
{
    double left = 1e300, right = -1e300, bottom = 1e300, top = -1e300;
    double midX() const { return (left + right) / 2; }
};
TBox BoxOf(const TOLines& o)
{
    TBox b;
    for (qsizetype k = 1; k < o.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(o[k]), EndPoint(o[k])}) {
            b.left = std::min(b.left, p.X);
            b.right = std::max(b.right, p.X);
            b.bottom = std::min(b.bottom, p.Y);
            b.top = std::max(b.top, p.Y);
        }
    return b;
}

void Warn(const QString& text, const QString& caption = kAppCaption)
{
    ShowMessageBox(text, MB_OK | MB_ICONWARNING, caption);
}

const QStringList kCatalogueItems{
    QStringLiteral("热扎普通工字钢（GB50017-2003）"),        QStringLiteral("热扎普通槽钢(GB50017-2003)"),
    QStringLiteral("热扎等边角钢（GB50017-2003）"),          QStringLiteral("热扎H型钢(GB/T11263-2010)"),
    QStringLiteral("热扎不等边角钢,长边水平(GB5001702003)"), QStringLiteral("热扎不等边角钢,短边水平(GB5001702003)")};

} // namespace

void TpropertySelFm::BuildCommandPages()
{
    // "特征参数修改"
    QWidget* param = PageOf(PageControl1, QStringLiteral("特征参数修改"), 0);
    auto* type = new QGroupBox(QStringLiteral("单元类型修改"), param);
    auto* tg = new QGridLayout(type);
    ComboBox2 = NewCombo(
        type, "ComboBox2",
        {QStringLiteral("链杆---中心显示oo"), QStringLiteral("链杆---端部显示oo"), QStringLiteral("两端刚接梁单元")});
    Button9 = NewButton(type, "Button9", QStringLiteral("单元类型修改(&S)"));
    Button25 = NewButton(type, "Button25", QStringLiteral("修改为桥面单元(&D)"));
    tg->addWidget(ComboBox2, 0, 0);
    tg->addWidget(Button9, 0, 1);
    tg->addWidget(Button25, 0, 2);
    auto* values = new QGroupBox(QStringLiteral("等截面杆件单元特性参数"), param);
    auto* vg = new QGridLayout(values);
    Edit3 = NewEdit(values, "Edit3");
    CheckBox3 = NewCheck(values, "CheckBox3", QStringLiteral("修改"), true);
    Edit4 = NewEdit(values, "Edit4");
    CheckBox4 = NewCheck(values, "CheckBox4", QStringLiteral("修改"), true);
    Edit1 = NewEdit(values, "Edit1");
    CheckBox5 = NewCheck(values, "CheckBox5", QStringLiteral("修改"), true);
    Edit2 = NewEdit(values, "Edit2");
    CheckBox6 = NewCheck(values, "CheckBox6", QStringLiteral("修改"), true);
    Edit14 = NewEdit(values, "Edit14");
    Edit14->setReadOnly(true);
    Row(vg, QStringLiteral("弹性模量(kN/m2)："), Edit3, CheckBox3);
    Row(vg, QStringLiteral("单元容重(kN/M3)："), Edit4, CheckBox4);
    Row(vg, QStringLiteral("截面面积(m2)："), Edit1, CheckBox5);
    Row(vg, QStringLiteral("惯性矩Ix(m4)："), Edit2, CheckBox6);
    Row(vg, QStringLiteral("切应力系数(/m2)："), Edit14);
    CheckBox2 = NewCheck(values, "CheckBox2", QStringLiteral("适合所有单元选择器"), false);
    vg->addWidget(CheckBox2, vg->rowCount(), 0, 1, 3);
    auto* option = new QGroupBox(QStringLiteral("特征单元选项"), values);
    auto* ol = new QHBoxLayout(option);
    RadioGroup1 = Radios(
        option, ol,
        {QStringLiteral("全部杆件"), QStringLiteral("水平杆件"), QStringLiteral("竖向杆件"), QStringLiteral("斜杆")});
    vg->addWidget(option, vg->rowCount(), 0, 1, 3);
    Button24 = NewButton(values, "Button24", QStringLiteral("参数修改(&G)"));
    vg->addWidget(Button24, vg->rowCount(), 2);
    ComboBox8 =
        NewCombo(param, "ComboBox8",
                 {QStringLiteral("钢材"), QStringLiteral("混凝土"), QStringLiteral("方木"), QStringLiteral("竹胶板")});
    Button36 = NewButton(param, "Button36", QStringLiteral("材料弹模及容重修改(&S)"));
    param->layout()->addWidget(type);
    param->layout()->addWidget(values);
    param->layout()->addWidget(ComboBox8);
    param->layout()->addWidget(Button36);

    // "数据查询与叠加"
    QWidget* query = PageOf(PageControl1, QStringLiteral("数据查询与叠加"));
    auto* qg = static_cast<QGridLayout*>(query->layout());
    Button71 = NewButton(query, "Button71", QStringLiteral("创建单元截面(&J)"));
    Button7 = NewButton(query, "Button7", QStringLiteral("创建单元截面参数表(&B)"));
    Button21 = NewButton(query, "Button21", QStringLiteral("框选工况叠加(&D)"));
    Button22 = NewButton(query, "Button22", QStringLiteral("创建单元影响线(&I)"));
    const int qr = qg->rowCount();
    qg->addWidget(Button71, qr, 0);
    qg->addWidget(Button7, qr, 1);
    qg->addWidget(Button21, qr + 1, 0);
    qg->addWidget(Button22, qr + 1, 1);

    // "荷载布置"
    QWidget* loads = PageOf(PageControl1, QStringLiteral("荷载布置"));
    auto* uniform = new QGroupBox(QStringLiteral("均布荷载"), loads);
    auto* ug = new QGridLayout(uniform);
    Edit10 = NewEdit(uniform, "Edit10", SelectorUniformLoadText());
    Edit12 = NewEdit(uniform, "Edit12", Rounded(ViewerLengthToUser(18)));
    SpinEdit1 = NewSpin(uniform, "SpinEdit1", 2, 1000, 2);
    ComboBox1 =
        NewCombo(uniform, "ComboBox1", {QStringLiteral("垂直杆轴"), QStringLiteral("铅直"), QStringLiteral("轴向")});
    CheckBox1 = NewCheck(uniform, "CheckBox1", QStringLiteral("荷载高度自适应"), true);
    Row(ug, QStringLiteral("荷载大小(kN/m):"), Edit10);
    Row(ug, QStringLiteral("显示高度:"), Edit12);
    Row(ug, QStringLiteral("箭头密度:"), SpinEdit1);
    Row(ug, QStringLiteral("类型："), ComboBox1, CheckBox1);
    Button16 = NewButton(uniform, "Button16", QStringLiteral("均布荷载(&J)"));
    Button18 = NewButton(uniform, "Button18", QStringLiteral("反向均布荷载(&F)"));
    const int ur = ug->rowCount();
    ug->addWidget(Button16, ur, 1);
    ug->addWidget(Button18, ur, 2);
    Edit11 = NewEdit(loads, "Edit11", QStringLiteral("1.6"));
    Edit11->setVisible(false);
    Button17 = NewButton(loads, "Button17", QStringLiteral("单元自重荷载(&Z)"));
    auto* temperature = new QGroupBox(QStringLiteral("线性温度变化"), loads);
    auto* tpg = new QGridLayout(temperature);
    Edit13 = NewEdit(temperature, "Edit13", QStringLiteral("0"));
    Edit8 = NewEdit(temperature, "Edit8", QStringLiteral("0"));
    Edit7 = NewEdit(temperature, "Edit7", QStringLiteral("0"));
    Row(tpg, QStringLiteral("上缘温度："), Edit13);
    Row(tpg, QStringLiteral("下缘温度："), Edit8);
    Row(tpg, QStringLiteral("线胀系数："), Edit7);
    Button23 = NewButton(temperature, "Button23", QStringLiteral("温度信息输入(&X)"));
    tpg->addWidget(Button23, tpg->rowCount(), 1);
    auto* distributed = new QGroupBox(QStringLiteral("单元分布荷载"), loads);
    auto* dg = new QGridLayout(distributed);
    Edit18 = NewEdit(distributed, "Edit18", QStringLiteral("120"));
    Edit19 = NewEdit(distributed, "Edit19", QStringLiteral("80"));
    Edit21 = NewEdit(distributed, "Edit21", Rounded(ViewerLengthToUser(45)));
    CheckBox12 = NewCheck(distributed, "CheckBox12", QStringLiteral("反向布置"), false);
    Row(dg, QStringLiteral("q1："), Edit18);
    Row(dg, QStringLiteral("q2："), Edit19);
    Row(dg, QStringLiteral("最大显示高度："), Edit21, CheckBox12);
    Button29 = NewButton(distributed, "Button29", QStringLiteral("分布荷载(&F)"));
    dg->addWidget(Button29, dg->rowCount(), 1);
    auto* contour = new QGroupBox(QStringLiteral("外围单元均布荷载加载"), loads);
    auto* cg = new QGridLayout(contour);
    Edit5 = NewEdit(contour, "Edit5", QStringLiteral("20"));
    Edit9 = NewEdit(contour, "Edit9", Rounded(ViewerLengthToUser(18)));
    Row(cg, QStringLiteral("均布荷载(kN/m):"), Edit5);
    Row(cg, QStringLiteral("显示高度:"), Edit9);
    Button12 = NewButton(contour, "Button12", QStringLiteral("加载(&L)"));
    cg->addWidget(Button12, cg->rowCount(), 1);
    for (QWidget* w :
         {static_cast<QWidget*>(uniform), static_cast<QWidget*>(Button17), static_cast<QWidget*>(temperature),
          static_cast<QWidget*>(distributed), static_cast<QWidget*>(contour)})
        loads->layout()->addWidget(w);

    // "单元分割、合并与拆除"
    QWidget* split = PageOf(PageControl1, QStringLiteral("单元分割、合并与拆除"));
    Button34 = NewButton(split, "Button34", QStringLiteral("单元拆除(&E)"));
    Button35 = NewButton(split, "Button35", QStringLiteral("框选杆件有限元对象合并(&G)"));
    auto* stress = new QGroupBox(QStringLiteral("应力位置"), split);
    auto* sg = new QHBoxLayout(stress);
    ComboBox3 =
        NewCombo(stress, "ComboBox3",
                 {QStringLiteral("不指定"), QStringLiteral("指定显示下缘应力"), QStringLiteral("指定显示上缘应力")});
    Button8 = NewButton(stress, "Button8", QStringLiteral("单元应力位置设置(&S)"));
    sg->addWidget(ComboBox3);
    sg->addWidget(Button8);
    Button10 = NewButton(split, "Button10", QStringLiteral("单元消隐(&Y)"));
    Button11 = NewButton(split, "Button11", QStringLiteral("取消消隐(&Q)"));
    auto* equal = new QGroupBox(QStringLiteral(" 所选单元等分分割"), split);
    auto* eg = new QGridLayout(equal);
    SpinEdit5 = NewSpin(equal, "SpinEdit5", 1, 1000, 6);
    Row(eg, QStringLiteral("单元分段数："), SpinEdit5);
    Button13 = NewButton(equal, "Button13", QStringLiteral("分割(&F)"));
    eg->addWidget(Button13, eg->rowCount(), 1);
    for (QWidget* w : {static_cast<QWidget*>(Button34), static_cast<QWidget*>(Button35), static_cast<QWidget*>(stress),
                       static_cast<QWidget*>(Button10), static_cast<QWidget*>(Button11), static_cast<QWidget*>(equal)})
        split->layout()->addWidget(w);

    // "型钢、圆、矩形截面输入"
    QWidget* shapes = PageOf(PageControl1, QStringLiteral("型钢、圆、矩形截面输入"));
    auto* rect = new QGroupBox(QStringLiteral("矩形截面"), shapes);
    auto* rg = new QGridLayout(rect);
    Edit29 = NewEdit(rect, "Edit29", QStringLiteral("100"));
    Edit30 = NewEdit(rect, "Edit30", QStringLiteral("120"));
    Row(rg, QStringLiteral("宽度(mm)："), Edit29);
    Row(rg, QStringLiteral("高度(mm)："), Edit30);
    Button39 = NewButton(rect, "Button39", QStringLiteral("矩形截面特性输入有限元(&J)"));
    rg->addWidget(Button39, rg->rowCount(), 1);
    auto* steel = new QGroupBox(QStringLiteral(" 型钢"), shapes);
    steel->setMinimumWidth(670);
    auto* stg = new QGridLayout(steel);
    ComboBox4 = NewCombo(steel, "ComboBox4", kCatalogueItems);
    ComboBox5 = NewCombo(steel, "ComboBox5", {});
    SpinEdit2 = NewSpin(steel, "SpinEdit2", 1, 2, 1);
    Edit28 = NewEdit(steel, "Edit28", QStringLiteral("4"));
    checkBox13 = NewCheck(steel, "checkBox13", QStringLiteral("适合所有对象"), false);
    Row(stg, QStringLiteral("类型:"), ComboBox4);
    Row(stg, QStringLiteral("规格:"), ComboBox5);
    Row(stg, QStringLiteral("截面数:"), SpinEdit2);
    Row(stg, QStringLiteral("截面水平净距(mm)："), Edit28, checkBox13);
    Button52 = NewButton(steel, "Button52", QStringLiteral("截面特性输入有限元(&U)"));
    Button46 = NewButton(steel, "Button46", QStringLiteral("型钢截面特性表(&B)"));
    const int sr = stg->rowCount();
    stg->addWidget(Button52, sr, 1);
    stg->addWidget(Button46, sr, 2);
    auto* tube = new QGroupBox(QStringLiteral("钢管与圆截面"), shapes);
    auto* tug = new QGridLayout(tube);
    Edit98 = NewEdit(tube, "Edit98", QStringLiteral("48"));
    Edit99 = NewEdit(tube, "Edit99", QStringLiteral("3.5"));
    Button51 = NewButton(tube, "Button51", QStringLiteral("钢管截面特性输入有限元(&G)"));
    Row(tug, QStringLiteral("钢管外直径(mm)："), Edit98);
    Row(tug, QStringLiteral("壁厚(mm)："), Edit99, Button51);
    Edit6 = NewEdit(tube, "Edit6", QStringLiteral("60"));
    Button63 = NewButton(tube, "Button63", QStringLiteral("圆截面特性输入有限元(&H)"));
    Row(tug, QStringLiteral("圆截面直径(mm)："), Edit6, Button63);
    for (QWidget* w : {static_cast<QWidget*>(rect), static_cast<QWidget*>(steel), static_cast<QWidget*>(tube)})
        shapes->layout()->addWidget(w);

    // "组合截面、万能杆件"
    QWidget* combined = PageOf(PageControl1, QStringLiteral("组合截面、万能杆件"));
    auto* comb = new QGroupBox(QStringLiteral("型钢组合截面"), combined);
    auto* cbg = new QGridLayout(comb);
    ComboBox6 = NewCombo(comb, "ComboBox6",
                         {QStringLiteral("热扎普通工字钢（GB50017-2003）"),
                          QStringLiteral("热扎普通槽钢(GB50017-2003)"), QStringLiteral("热扎H型钢(GB50017-2003)")});
    ComboBox7 = NewCombo(comb, "ComboBox7", {});
    SpinEdit4 = NewSpin(comb, "SpinEdit4", 1, 2, 2);
    Edit33 = NewEdit(comb, "Edit33", QStringLiteral("4"));
    Edit34 = NewEdit(comb, "Edit34", QStringLiteral("160"));
    Edit35 = NewEdit(comb, "Edit35", QStringLiteral("10"));
    Edit36 = NewEdit(comb, "Edit36", QStringLiteral("120"));
    Edit37 = NewEdit(comb, "Edit37", QStringLiteral("10"));
    CheckBox14 = NewCheck(comb, "CheckBox14", QStringLiteral("槽钢口相对"), false);
    Row(cbg, QStringLiteral("类型:"), ComboBox6);
    Row(cbg, QStringLiteral("规格:"), ComboBox7);
    Row(cbg, QStringLiteral("截面数:"), SpinEdit4);
    Row(cbg, QStringLiteral("水平净距(mm)："), Edit33);
    Row(cbg, QStringLiteral("顶加强板宽度(mm)："), Edit34);
    Row(cbg, QStringLiteral("顶加强板高度(mm)："), Edit35);
    Row(cbg, QStringLiteral("底加强板宽度(mm)："), Edit36);
    Row(cbg, QStringLiteral("底加强板高度(mm)："), Edit37, CheckBox14);
    Button53 = NewButton(comb, "Button53", QStringLiteral("型钢组合截面特性输入有限元(&J)"));
    cbg->addWidget(Button53, cbg->rowCount(), 1);
    auto* universal = new QGroupBox(QStringLiteral("  万能杆件"), combined);
    auto* ung = new QGridLayout(universal);
    ung->addWidget(new QLabel(QStringLiteral("杆件断面类型"), universal), 0, 0);
    auto* bar = new QHBoxLayout;
    const QStringList hints{QStringLiteral("2∠100×100×12"), QStringLiteral("4∠100×100×12"), QStringLiteral("2∠75×75×8"),
                            QStringLiteral("4∠75×75×8"),    QStringLiteral("2∠75×75×8"),    QStringLiteral("∠75×75×8"),
                            QStringLiteral("2∠100×75×12"),  QStringLiteral("4∠100×75×12")};
    static const int names[8] = {1, 6, 7, 3, 2, 5, 8, 4};
    for (int t = 1; t <= 8; ++t) {
        auto* b = new QToolButton(universal);
        b->setObjectName(QStringLiteral("ToolButton%1").arg(names[t - 1]));
        b->setToolTip(hints[t - 1]);
        b->setText(QString::number(t));
        bar->addWidget(b);
        UniversalButtons << b;
        connect(b, &QToolButton::clicked, this, [this, t] { RunGuarded([this, t] { ToolButton1Click(t); }); });
    }
    ung->addLayout(bar, 0, 1, 1, 3);
    RadioButton1 = new QRadioButton(QStringLiteral("水平杆"), universal);
    RadioButton2 = new QRadioButton(QStringLiteral("竖直杆"), universal);
    RadioButton3 = new QRadioButton(QStringLiteral("斜杆"), universal);
    RadioButton1->setChecked(true);
    ung->addWidget(RadioButton1, 1, 0);
    ung->addWidget(RadioButton2, 1, 1);
    ung->addWidget(RadioButton3, 1, 2);
    auto* material = new QGroupBox(QStringLiteral("材料类型"), universal);
    RadioGroup3 = Radios(material, new QHBoxLayout(material), {QStringLiteral("Q345"), QStringLiteral("Q235")});
    auto* kind = new QGroupBox(QStringLiteral("杆件类型"), universal);
    RadioGroup4 = Radios(kind, new QHBoxLayout(kind), {QStringLiteral("西乙型"), QStringLiteral("N型")});
    CheckBox10 = NewCheck(universal, "CheckBox10", QStringLiteral("临时结构"), true);
    ung->addWidget(material, 2, 0);
    ung->addWidget(kind, 2, 1);
    ung->addWidget(CheckBox10, 2, 2);
    Button55 = NewButton(universal, "Button55", QStringLiteral("杆件参数表(&T)"));
    Button56 = NewButton(universal, "Button56", QStringLiteral("杆件内力(&N)"));
    Button57 = NewButton(universal, "Button57", QStringLiteral("杆件最大内力(&Z)"));
    Button67 = NewButton(universal, "Button67", QStringLiteral("允许承载力(&Y)"));
    Button67->setEnabled(false);
    ung->addWidget(Button55, 3, 0);
    ung->addWidget(Button56, 3, 1);
    ung->addWidget(Button57, 3, 2);
    ung->addWidget(Button67, 3, 3);
    combined->layout()->addWidget(comb);
    combined->layout()->addWidget(universal);

    // "军用梁与贝雷杆件": the Bailey group before the military beam.
    QWidget* bailey = PageOf(PageControl1, QStringLiteral("军用梁与贝雷杆件"));
    auto* bg = new QGroupBox(QStringLiteral("贝雷架"), bailey);
    auto* bgl = new QGridLayout(bg);
    QStringList configs;
    for (const TBaileyEquivalentBeam& b : kBaileyEquivalentBeams)
        configs << QString::fromUtf8(b.name);
    ComboBox21 = NewCombo(bg, "ComboBox21", configs);
    Row(bgl, QStringLiteral("贝雷梁类型:"), ComboBox21);
    Button47 = NewButton(bg, "Button47", QStringLiteral("材料参数表(&L)"));
    Button44 = NewButton(bg, "Button44", QStringLiteral("贝雷架定义(&S)"));
    Button45 = NewButton(bg, "Button45", QStringLiteral("加强弦杆(&X)"));
    Button48 = NewButton(bg, "Button48", QStringLiteral("相当梁模型定义(&L)"));
    Button50 = NewButton(bg, "Button50", QStringLiteral("力学特性查询(&V)"));
    // The buttons take the rows below the type list.
    const int below = bgl->rowCount();
    bgl->addWidget(Button47, below, 0);
    bgl->addWidget(Button44, below, 1);
    bgl->addWidget(Button45, below, 2);
    bgl->addWidget(Button48, below + 1, 1);
    bgl->addWidget(Button50, below + 1, 2);
    static_cast<QVBoxLayout*>(bailey->layout())->insertWidget(0, bg);

    ComboBox4Change();
    ComboBox6Change();
    connect(ComboBox4, &QComboBox::currentIndexChanged, this, [this] { ComboBox4Change(); });
    connect(ComboBox6, &QComboBox::currentIndexChanged, this, [this] { ComboBox6Change(); });

    const std::pair<QPushButton*, void (TpropertySelFm::*)()> commands[] = {
        {Button9, &TpropertySelFm::Button9Click},   {Button25, &TpropertySelFm::Button25Click},
        {Button24, &TpropertySelFm::Button24Click}, {Button36, &TpropertySelFm::Button36Click},
        {Button71, &TpropertySelFm::Button71Click}, {Button7, &TpropertySelFm::Button7Click},
        {Button21, &TpropertySelFm::Button21Click}, {Button22, &TpropertySelFm::Button22Click},
        {Button16, &TpropertySelFm::Button16Click}, {Button18, &TpropertySelFm::Button18Click},
        {Button17, &TpropertySelFm::Button17Click}, {Button29, &TpropertySelFm::Button29Click},
        {Button12, &TpropertySelFm::Button12Click}, {Button23, &TpropertySelFm::Button23Click},
        {Button13, &TpropertySelFm::Button13Click}, {Button34, &TpropertySelFm::Button34Click},
        {Button35, &TpropertySelFm::Button35Click}, {Button8, &TpropertySelFm::Button8Click},
        {Button39, &TpropertySelFm::Button39Click}, {Button52, &TpropertySelFm::Button52Click},
        {Button46, &TpropertySelFm::Button46Click}, {Button51, &TpropertySelFm::Button51Click},
        {Button63, &TpropertySelFm::Button63Click}, {Button53, &TpropertySelFm::Button53Click},
        {Button55, &TpropertySelFm::Button55Click}, {Button56, &TpropertySelFm::Button56Click},
        {Button57, &TpropertySelFm::Button57Click}, {Button47, &TpropertySelFm::Button47Click},
        {Button48, &TpropertySelFm::Button48Click}, {Button50, &TpropertySelFm::Button50Click},
    };
    for (const auto& command : commands) {
        void (TpropertySelFm::*click)() = command.second;
        connect(command.first, &QPushButton::clicked, this,
                [this, click] { RunGuarded([this, click] { (this->*click)(); }); });
    }
    connect(Button10, &QPushButton::clicked, this, [this] { RunGuarded([this] { HideClick(true); }); });
    connect(Button11, &QPushButton::clicked, this, [this] { RunGuarded([this] { HideClick(false); }); });
    connect(Button44, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button44Click(false); }); });
    connect(Button45, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button44Click(true); }); });
}

void TpropertySelFm::FillParameterPage()
{
    if (TWindowData* wd = ProjectManager().GetActiveWindowData())
        Edit11->setText(FloatToStr(wd->arrowSize));
    const TLine& e = selectedOlines[1];
    auto key = [&e](const char* k) { return GetLineValue(e, QString::fromLatin1(k)); };
    const int code = int(std::round(key("!=")));
    ComboBox2->setCurrentIndex(code >= 0 && code <= 2 ? code : -1);
    const double a = key("a="), a1 = key("a1=") != 0 ? key("a1=") : a;
    const double iy = key("iy="), iy1 = iy == 0 ? 0 : (key("iy1=") != 0 ? key("iy1=") : iy);
    Edit1->setText(FloatToStr((a + a1) / 2));
    Edit2->setText(FloatToStr((iy + iy1) / 2));
    Edit3->setText(FloatToStr(key("em=")));
    Edit4->setText(FloatToStr(key("r=")));
    Edit14->setText(FloatToStr(key("uQ=")));
    sectionHeight = 2 * key("ys=");
}

TOLines TpropertySelFm::CollectEleLines(bool allSelectors) const
{
    if (!allSelectors)
        return GetSelectorEleLines(Olines);
    TOLines all{TLine()};
    const TOLinesSet selectors = GetMylinesOlinesSetOfUseType(kObjectSelectorKind);
    for (qsizetype i = 1; i < selectors.size(); ++i)
        all.append(GetSelectorEleLines(selectors[i]).mid(1));
    return all;
}

// ---- element type, parameters, materials ----------------------------------

void TpropertySelFm::Button9Click()
{
    if (TWindowData* wd = ProjectManager().GetActiveWindowData())
        wd->jrSize = ViewerLengthToUser(5);
    WriteOlinesBackToMylines(SetEleReleaseCode(selectedOlines, ComboBox2->currentIndex()));
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button25Click()
{
    TOLines l = selectedOlines;
    for (qsizetype i = 1; i < l.size(); ++i)
        SetLineValue(l[i], QStringLiteral("qm="), 1);
    WriteOlinesBackToMylines(l);
    RedrawEditedPage();
    ShowMessageBox(QStringLiteral("已将%1个单元修改为桥面单元").arg(l.size() - 1), MB_OK | MB_ICONINFORMATION);
    accept();
}

void TpropertySelFm::Button24Click()
{
    TEleParameters p;
    p.setModulus = CheckBox3->isChecked();
    p.setUnitWeight = CheckBox4->isChecked();
    p.setArea = CheckBox5->isChecked();
    p.setInertia = CheckBox6->isChecked();
    // A value the calculation cannot take is refused by its field's name
    // before any element changes.
    const auto checked = [](const QLineEdit* e, const char* name, bool zeroAllowed) {
        // Any number is read here: properties reach 1E30, past the default
        // range of a field, and the range is said below.
        constexpr double kAny = std::numeric_limits<double>::max();
        const double v = ReadNumberField(e->text(), QString::fromUtf8(name), TNumberRange{-kAny, kAny, true});
        if (!std::isfinite(v) || (zeroAllowed ? v < 0 : v <= 0) || v > 1e30)
            throw TarvolaError(QStringLiteral("%1“%2”无效，须为%3且不超过1E30的数值！")
                                   .arg(QString::fromUtf8(name), e->text().trimmed(),
                                        zeroAllowed ? QStringLiteral("不小于0") : QStringLiteral("大于0")));
        return v;
    };
    p.modulus = p.setModulus ? checked(Edit3, "弹性模量(kN/m2)", false) : 0;
    p.unitWeight = p.setUnitWeight ? checked(Edit4, "单元容重(kN/M3)", true) : 0;
    p.area = p.setArea ? checked(Edit1, "截面面积(m2)", false) : 0;
    p.inertia = p.setInertia ? checked(Edit2, "惯性矩Ix(m4)", true) : 0;
    p.sectionHeight = sectionHeight;
    selectedOlines = FilterEleLinesByRange(CollectEleLines(CheckBox2->isChecked()), RadioGroup1->checkedId());
    WriteOlinesBackToMylines(ModifyEleParameters(selectedOlines, p));
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button36Click()
{
    if (TWindowData* wd = ProjectManager().GetActiveWindowData())
        wd->jrSize = ViewerLengthToUser(5);
    WriteOlinesBackToMylines(SetStandardMaterial(selectedOlines, ComboBox8->currentIndex()));
    RedrawEditedPage();
    accept();
}

// ---- sections, superposition, influence line ------------------------------

void TpropertySelFm::Button71Click()
{
    const TElementSection catalogue;
    for (qsizetype i = 1; i < selectedOlines.size(); ++i) {
        const TLine& e = selectedOlines[i];
        TOLines o = catalogue.ExtractElementSecOlines(e);
        if (o.size() < 2)
            continue;
        const TBox b = BoxOf(o);
        const TUserDefPoint P2 = MiddlePoint(e);
        o = MoveOlines(o, {b.midX(), b.bottom}, P2);
        const double a2 = Angle(e);
        if (std::abs(a2) > 0.001)
            for (qsizetype k = 1; k < o.size(); ++k) {
                TLine l = RotateLineAroundPoint(P2, o[k], a2);
                o[k] = l;
            }
        for (qsizetype k = 1; k < o.size(); ++k)
            o[k].LineColor = 0x0000FF;
        AppendOlinesToMylines(o);
    }
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button7Click()
{
    // The section table of the selected elements, rebuilt from their section keys.
    TElementSection catalogue;
    catalogue.EleOlines = selectedOlines;
    catalogue.CreateElementOlinesSectionExcellTable();
}

void TpropertySelFm::Button21Click()
{
    TOLines r;
    try {
        r = SuperposeModels(ModelsInside(Olines));
    } catch (const TarvolaError& e) {
        Warn(e.message(), QString());
        return;
    }
    const TBox sel = BoxOf(Olines), res = BoxOf(r);
    r = MoveOlinesByOffset(r, sel.midX() - res.midX(), sel.bottom - ViewerLengthToUser(60) - res.top);
    AppendOlinesToMylines(r);
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button22Click()
{
    if (selectedOlines.size() != 2) {
        ShowMessageBox(kInflOneElementMessage, MB_OKCANCEL | MB_ICONWARNING, QString());
        return;
    }
    const TLine& e = selectedOlines[1];
    const TOLines model = GetMylinesOlinesOfLine(e);
    TOLinesSet page = GetMylinesOlinesSet();
    TOLines infl;
    try {
        infl = ElementInfluenceLine(model, e.LineGroupTag, GetSupportOlinesOfEleOlines(model, page), page);
    } catch (const TarvolaError& err) {
        if (err.message() != kInflNoDeckMessage)
            throw;
        ShowMessageBox(err.message(), MB_OKCANCEL | MB_ICONWARNING, QString());
        return;
    }
    const TWindowData* wd = ProjectManager().GetActiveWindowData();
    const double size = wd ? wd->surpportSize : 0;
    for (qsizetype k = 1; k < infl.size(); ++k) {
        SetLineValue(infl[k], QStringLiteral("fdIndex="), 3);
        SetLineValue(infl[k], QStringLiteral("maxH="), 2 * size);
    }
    AppendOlinesToMylines(infl);
    // The new lines may lie outside the view: show the whole page.
    if (IWindowHost* host = ActiveWindowHost())
        host->ZoomAll();
    ResetDrawingModesAndSelection();
    RedrawEditedPage();
}

// ---- loads ------------------------------------------------------------------

void TpropertySelFm::Button16Click()
{
    TUniformEleLoad u;
    u.direction = TEleLoadDirection(ComboBox1->currentIndex());
    u.q = Num(Edit10);
    u.height = Num(Edit12);
    u.arrows = SpinEdit1->value();
    u.arrowSize = ActiveArrowSize();
    if (CheckBox1->isChecked())
        u.height = AdaptedLoadHeight(GetMylinesOlinesSetOfUseType(62), u.q, u.height);
    AppendSet(CreateUniformEleLoads(eleOlines, u));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button18Click()
{
    TUniformEleLoad u;
    u.direction = TEleLoadDirection(ComboBox1->currentIndex());
    u.reverse = true;
    u.q = Num(Edit10);
    u.height = Num(Edit12);
    u.arrows = SpinEdit1->value();
    u.arrowSize = ViewerLengthToUser(5);
    SetActiveArrowSize(u.arrowSize);
    AppendSet(CreateUniformEleLoads(eleOlines, u));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button17Click()
{
    const double s = Num(Edit11);
    SetActiveArrowSize(s);
    AppendSet(CreateSelfWeightLoads(eleOlines, Num(Edit12), SpinEdit1->value(), s));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button29Click()
{
    double H = Num(Edit21);
    if (H == 0)
        H = ViewerLengthToUser(18);
    TOLinesSet loads;
    try {
        loads = CreateChainDistributedLoads(eleOlines, Num(Edit18), Num(Edit19), H, CheckBox12->isChecked());
    } catch (const TarvolaError& e) {
        Warn(e.message());
        return;
    }
    AppendSet(loads);
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button12Click()
{
    TOLines contour = GetOuterContourLines(eleOlines);
    if (contour.size() > 1)
        SetLineValue(contour[1], QStringLiteral("HT="), Num(Edit9));
    AppendSet(CreateWeiLineModelOlinesSet(contour, Num(Edit5)));
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button23Click()
{
    WriteOlinesBackToMylines(SetEleTemperature(selectedOlines, Num(Edit13), Num(Edit8), Num(Edit7)));
    accept();
}

// ---- split, removal, merge, stress position, hiding -------------------------

void TpropertySelFm::Button13Click()
{
    const TPageStoreRollback keepPage;
    const TOLines picked = GetSelectedEleOlines(Olines);
    const TOLinesSet at = picked.size() > 1 ? GetMylinesOlinesSetAtPoint(StartPoint(picked[1])) : TOLinesSet();
    const TEleObjectEdit r = SplitEleLinesEqually(at, picked, SpinEdit5->value());
    DeleteMylinesOlinesOfLine(r.oldFirstLine);
    AppendOlinesToMylines(r.rebuilt);
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button34Click()
{
    const TPageStoreRollback keepPage;
    const TOLines model = GetMylinesOlinesOfUseTypeAtPoint(StartPoint(selectedOlines[1]), kEleObjectKind);
    if (model.size() < 2)
        return;
    const TEleObjectEdit r = RemoveEleLines(model, selectedOlines);
    DeleteMylinesOlinesOfLine(r.oldFirstLine);
    if (r.rebuilt.size() > 1)
        AppendOlinesToMylines(r.rebuilt);
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button35Click()
{
    const TOLinesSet models = ModelsInside(Olines);
    TOLines merged;
    try {
        merged = MergeEleModels(models);
    } catch (const TarvolaError& e) {
        Warn(e.message(), QString());
        return;
    }
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < models.size(); ++i)
        DeleteMylinesOlinesOfLine(models[i][1]);
    AppendOlinesToMylines(merged);
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button8Click()
{
    TOLines l = selectedOlines;
    for (qsizetype i = 1; i < l.size(); ++i)
        SetLineValue(l[i], QStringLiteral("YL="), ComboBox3->currentIndex());
    WriteOlinesBackToMylines(l);
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::HideClick(bool hide)
{
    TOLines l = eleOlines;
    for (qsizetype i = 1; i < l.size(); ++i)
        SetLineValue(l[i], QStringLiteral("XY="), hide ? 1 : 0);
    WriteOlinesBackToMylines(l);
    RedrawEditedPage();
    accept();
}

// ---- sections ---------------------------------------------------------------

void TpropertySelFm::ComboBox4Change()
{
    const int item = std::max(0, ComboBox4->currentIndex());
    ComboBox5->clear();
    ComboBox5->addItems(CatalogueDesignations(item));
    ComboBox5->setCurrentIndex(item <= 1 ? 24 : 19);
}

void TpropertySelFm::ComboBox6Change()
{
    static const int catalogue[3] = {0, 1, 3};
    static const int selected[3] = {12, 24, 19};
    const int item = std::max(0, ComboBox6->currentIndex());
    QStringList names = CatalogueDesignations(catalogue[item]);
    if (item == 2)
        for (QString& n : names)
            n = n.section(u':', 1);
    ComboBox7->clear();
    ComboBox7->addItems(names);
    ComboBox7->setCurrentIndex(selected[item]);
}

void TpropertySelFm::Button39Click()
{
    TOLines sec = CreateRectangleSecOlines(Num(Edit30) / 1000, Num(Edit29) / 1000);
    SetOlinesQieYingLiK(sec);
    WriteOlinesBackToMylines(ApplySectionObject(sec, selectedOlines));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button52Click()
{
    selectedOlines = CollectEleLines(checkBox13->isChecked());
    WriteOlinesBackToMylines(ApplyCatalogueSection(selectedOlines, ComboBox4->currentIndex(),
                                                   ComboBox5->currentIndex() + 1, SpinEdit2->value(),
                                                   Num(Edit28) / 1000));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button46Click()
{
    ShowTable(CatalogueSectionTable(ComboBox4->currentIndex(), ComboBox5->currentIndex() + 1, SpinEdit2->value(),
                                    Num(Edit28) / 1000));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button53Click()
{
    const TOLines sec = BuildCombinedSection(ComboBox6->currentIndex(), ComboBox7->currentText(), SpinEdit4->value(),
                                             Num(Edit33) / 1000, Num(Edit34) / 1000, Num(Edit35) / 1000,
                                             Num(Edit36) / 1000, Num(Edit37) / 1000, CheckBox14->isChecked());
    WriteOlinesBackToMylines(ApplySectionObject(sec, selectedOlines));
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button51Click()
{
    selectedOlines = GetSelectorEleLines(Olines);
    TOLines sec = CreateSteelTubeSecOlines(Num(Edit99) / 1000, Num(Edit98) / 1000);
    SetOlinesQieYingLiK(sec);
    WriteOlinesBackToMylines(ApplySectionObject(sec, selectedOlines));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button63Click()
{
    TOLines sec = CreateCircleSecOlines(Num(Edit6) / 1000);
    SetOlinesQieYingLiK(sec);
    WriteOlinesBackToMylines(ApplySectionObject(sec, selectedOlines));
    accept();
    RedrawEditedPage();
}

// ---- universal members ------------------------------------------------------

void TpropertySelFm::ToolButton1Click(int tag)
{
    selectedOlines = GetSelectorEleLines(Olines);
    TUniversalMemberChoice c;
    c.tag = tag;
    c.memberType = RadioGroup4->checkedId();
    c.material = RadioGroup3->checkedId();
    c.temporary = CheckBox10->isChecked();
    c.orientation = RadioButton1->isChecked() ? 0 : RadioButton2->isChecked() ? 1 : 2;
    WriteOlinesBackToMylines(AssignUniversalMembers(selectedOlines, c));
    RedrawEditedPage();
    accept();
}

void TpropertySelFm::Button55Click()
{
    selectedOlines = GetSelectorEleLines(Olines);
    ShowTable(UniversalMemberParameterTable(selectedOlines));
}

void TpropertySelFm::Button56Click()
{
    selectedOlines = GetSelectorEleLines(Olines);
    ShowTable(UniversalMemberForceTable(selectedOlines));
}

void TpropertySelFm::Button57Click()
{
    TOLines extremes;
    const QList<QStringList> t = UniversalMemberExtremeTable(GetSelectorEleLines(Olines), extremes);
    selectedOlines = extremes;
    ShowTable(t);
}

// ---- Bailey -------------------------------------------------------------------

void TpropertySelFm::Button44Click(bool reinforced)
{
    selectedOlines = GetSelectorEleLines(Olines);
    WriteOlinesBackToMylines(DefineBaileyMembers(selectedOlines, reinforced));
    accept();
    RedrawEditedPage();
}

void TpropertySelFm::Button47Click() { ShowTable(BaileyMemberTable()); }

void TpropertySelFm::Button48Click()
{
    selectedOlines = CollectEleLines(CheckBox2->isChecked());
    TEquivalentBeamKeys keys;
    keys.modulus = CheckBox3->isChecked();
    keys.unitWeight = CheckBox4->isChecked();
    keys.area = CheckBox5->isChecked();
    keys.inertia = CheckBox6->isChecked();
    WriteOlinesBackToMylines(DefineEquivalentBeam(selectedOlines, ComboBox21->currentIndex(), keys));
    accept();
}

void TpropertySelFm::Button50Click()
{
    // The mechanical properties of the ten configurations, the figures the
    // equivalent beam uses, as a Word document beside the output workbook.
    TWordDocument doc;
    doc.AddHeading(QStringLiteral("贝雷梁力学特性"), 1);
    const int t = doc.AddTable(11, 4);
    const QStringList heads{QStringLiteral("贝雷梁类型"), QStringLiteral("惯性矩I(cm4)"),
                            QStringLiteral("弦杆中心距形心(m)"), QStringLiteral("截面模量W(cm3)")};
    for (int c = 0; c < 4; ++c)
        doc.SetCellText(t, 0, c, heads[c]);
    for (int r = 0; r < 10; ++r) {
        const TBaileyEquivalentBeam& b = kBaileyEquivalentBeams[r];
        doc.SetCellText(t, r + 1, 0, QString::fromUtf8(b.name));
        doc.SetCellText(t, r + 1, 1, FloatToStr(RoundToDigits(b.iy * 1e8, 1)));
        doc.SetCellText(t, r + 1, 2, FloatToStr(b.depth));
        doc.SetCellText(t, r + 1, 3, FloatToStr(RoundToDigits(b.iy / b.depth * 1e6, 1)));
    }
    const QString path = NewExportFilePath(QStringLiteral("贝雷梁力学特性"), QStringLiteral("docx"));
    doc.SaveToFile(path);
    if (!OpenWithDefaultProgram(path))
        throw TarvolaError(ExportNotOpenedText(path));
    ShowMessageBox(QStringLiteral(" 已打开WORD文档,请查询"), MB_OK | MB_ICONWARNING, QString());
    accept();
}
