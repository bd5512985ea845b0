// The template, temporary-structure, sheet-pile, hanging-basket, trestle and
// Bailey pages of the forced conversion dialog, and the object buttons of
// its second conversion page. Each Build* method fills its page's layout;
// the dialog's constructor calls them in page order and adds a stretch
// after each. The conversions themselves live in structure/featurelines.
#include "ForceTransformFm.h"

#include "convert/ConvertMessages.h"
#include "convert/BaileySupportConvert.h"
#include "records/MessageBox.h"
#include "featurelines/BridgeObjects.h"
#include "featurelines/GirderProfileObject.h"
#include "featurelines/SheetPileFeatures.h"
#include "featurelines/TempStructureFeatures.h"
#include "featurelines/TemplateObjects.h"
#include "featurelines/TrestleBasketFeatures.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"
#include "sections/SteelShapes.h"
#include "templates/TieLuLiangTiMoBanP.h"

#include "formhost/WindowHost.h"
#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Lists of the catalogues as the pick lists show them.
constexpr int kIBeamEntries = 46, kChannelEntries = 41, kHBeamEntries = 103;

QStringList ShapeNames(int type, int count, bool numbered)
{
    QStringList l;
    for (int i = 1; i <= count; ++i) {
        const QString name = GetSteelShapeName(type, i);
        if (name.isEmpty())
            break;
        l << (numbered ? QString::number(i) + QLatin1Char(':') + name : name);
    }
    return l;
}

void Fill(QComboBox* box, const QStringList& items, int index)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(std::min(index, int(items.size()) - 1));
}

QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items, int index = 0)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setCurrentIndex(index);
    return c;
}

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// A group box with a grid of label / control rows.
struct TGrid
{
    QGroupBox* Box;
    QGridLayout* Grid;
    TGrid(QVBoxLayout* layout, const QString& title) : Box(new QGroupBox(title)), Grid(new QGridLayout(Box))
    {
        layout->addWidget(Box);
    }
    template <typename W>
    W* Row(QLabel* label, W* control)
    {
        const int r = Grid->rowCount();
        Grid->addWidget(label, r, 0);
        Grid->addWidget(control, r, 1);
        return control;
    }
    template <typename W>
    W* Whole(W* control)
    {
        Grid->addWidget(control, Grid->rowCount(), 0, 1, 2);
        return control;
    }
};

void Show(bool shown, std::initializer_list<QWidget*> widgets)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

} // namespace

// ---- page "转化2": objects ----------------------------------------------------------

void TForceTransformFm::BuildTabSheet4Objects(QVBoxLayout* l)
{
    QWidget* p = TabSheet4;
    Button31 = NewButton(p, "Button31", QStringLiteral("主梁平面对象(&P)"));
    Button32 = NewButton(p, "Button32", QStringLiteral("一般主梁纵断面对象(&Z)"));
    Button13 = NewButton(p, "Button13", QStringLiteral("碗扣支架横向立杆(&W)"));
    Button34 = NewButton(p, "Button34", QStringLiteral("碗扣支架纵向立杆(&N)"));
    Button37 = NewButton(p, "Button37", QStringLiteral("桥梁监控对象"));
    Button21 = NewButton(p, "Button21", QStringLiteral("施工监控信息(&S)"));
    Button12 = NewButton(p, "Button12", QStringLiteral("钢板桩对象(&G)"));
    Button15 = NewButton(p, "Button15", QStringLiteral("挂蓝计算(&A)"));
    Button23 = NewButton(p, "Button23", QStringLiteral("桥墩单元(&Q)"));
    btnForceBeam = NewButton(p, "btnForceBeam", QStringLiteral("由铁路桥梁立面提取主梁模型(&B)"));
    // The rectangle it places is the first station object, which the station
    // tools then edit; nothing else makes one, so the button is shown.
    Button19 = NewButton(p, "Button19", QStringLiteral("地铁车站计算对象(&T)"));
    Button13->setProperty("Tag", 100);
    Button34->setProperty("Tag", 0);
    for (QPushButton* b : {Button31, Button32, Button13, Button34, Button37, Button21, Button12, Button15, Button23,
                           btnForceBeam, Button19})
        l->addWidget(b);
    connect(Button31, &QPushButton::clicked, this, [this] { Button31Click(); });
    connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(Button13->property("Tag").toInt()); });
    connect(Button34, &QPushButton::clicked, this, [this] { Button13Click(Button34->property("Tag").toInt()); });
    connect(Button37, &QPushButton::clicked, this, [this] { Button37Click(); });
    connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
    connect(btnForceBeam, &QPushButton::clicked, this, [this] { btnForceBeamClick(); });
    connect(Button19, &QPushButton::clicked, this, [this] { Button19Click(); });
}

// ---- page "转化3" (ts1): steel plate, rebar and rolled-steel member objects ----------------

void TForceTransformFm::BuildTs1(QVBoxLayout* l)
{
    QWidget* p = ts1;
    TGrid plate(l, QStringLiteral("钢板转化"));
    edt1 = plate.Row(NewLabel(p, "Label23", QStringLiteral("板厚(mm):")), NewEdit(p, "edt1", QStringLiteral("5")));
    edt6 = plate.Row(NewLabel(p, "Label24", QStringLiteral("钢板宽(mm):")), NewEdit(p, "edt6", QStringLiteral("12")));
    btn2 = plate.Whole(NewButton(p, "btn2", QStringLiteral("转化(&G)")));

    TGrid rebar(l, QStringLiteral("钢筋转化"));
    cbb1 = rebar.Row(NewLabel(p, "Label25", QStringLiteral("拉筋类型：")),
                     NewCombo(p, "cbb1",
                              {QStringLiteral("JTG D62-2004:R235"), QStringLiteral("JTG D62-2004:HRB335"),
                               QStringLiteral("JTG D62-2004:HRB400"), QStringLiteral("JTG D62-2004:KL400"),
                               QStringLiteral("精扎螺纹钢筋PSB930")}));
    QStringList diameters;
    for (int d : {6, 8, 10, 12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40, 50})
        diameters << QString::number(d);
    cbb2 = rebar.Row(NewLabel(p, "Label26", QStringLiteral("拉筋直径 (mm)：")),
                     NewCombo(p, "cbb2", diameters, int(diameters.indexOf(QStringLiteral("22")))));
    btn3 = rebar.Whole(NewButton(p, "btn3", QStringLiteral("转化(&L)")));

    TGrid member(l, QStringLiteral(" 转化成型钢对象"));
    ComboBox4 = member.Row(NewLabel(p, "Label27", QStringLiteral("型钢类型：")),
                           NewCombo(p, "ComboBox4",
                                    {QStringLiteral("工字钢"), QStringLiteral("槽钢"), QStringLiteral("角钢"),
                                     QStringLiteral("钢板"), QStringLiteral("钢轨"), QStringLiteral("钢板桩")}));
    ComboBox5 = member.Row(NewLabel(p, "Label28", QStringLiteral("型钢规格：")), NewCombo(p, "ComboBox5", {}));
    const auto spin = [p](const char* name) {
        auto* s = new QSpinBox(p);
        s->setObjectName(QString::fromLatin1(name));
        s->setRange(1, 1000);
        return s;
    };
    SpinEdit2 = member.Row(NewLabel(p, "Label29", QStringLiteral("截面数：")), spin("SpinEdit2"));
    SpinEdit1 = member.Row(NewLabel(p, "Label30", QStringLiteral("杆件根数：")), spin("SpinEdit1"));
    Edit2 = member.Row(NewLabel(p, "Label31", QStringLiteral("名称：")), NewEdit(p, "Edit2", QStringLiteral("4#型钢")));
    btn4 = member.Whole(NewButton(p, "btn4", QStringLiteral("型钢转化(&X)")));
    ComboBox4Change();

    connect(ComboBox4, &QComboBox::activated, this, [this] { ComboBox4Change(); });
    connect(btn2, &QPushButton::clicked, this, [this] { btn2Click(); });
    connect(btn3, &QPushButton::clicked, this, [this] { btn3Click(); });
    connect(btn4, &QPushButton::clicked, this, [this] { btn4Click(); });
}

void TForceTransformFm::ComboBox4Change()
{
    const int t = ComboBox4->currentIndex();
    if (t == 0)
        Fill(ComboBox5, ShapeNames(sstIBeam, kIBeamEntries - 1, false), 12);
    else if (t == 1)
        Fill(ComboBox5, ShapeNames(sstChannel, kChannelEntries, false), 12);
}

bool TForceTransformFm::btn2Click()
{
    return Run([this] {
        ConvertToSteelMemberObjects(OLinesSet, {{QStringLiteral("HouDu="), FieldValue(edt1, TFieldKind::Length)},
                                                {QStringLiteral("KuanDu="), FieldValue(edt6, TFieldKind::Length)},
                                                {QStringLiteral("TYP="), 1}});
        return true;
    });
}

// The diameter is the one chosen in the rebar group's own list.
bool TForceTransformFm::btn3Click()
{
    return Run([this] {
        ConvertToSteelMemberObjects(OLinesSet, {{QStringLiteral("ljLx="), cbb1->currentIndex() + 1},
                                                {QStringLiteral("Dia="), cbb2->currentText().toDouble()},
                                                {QStringLiteral("TYP="), 2}});
        return true;
    });
}

bool TForceTransformFm::btn4Click()
{
    return Run([this] {
        ConvertToSteelMemberObjects(OLinesSet,
                                    {{QStringLiteral("xgT="), ComboBox4->currentIndex()},
                                     {QStringLiteral("xgG="), ComboBox5->currentIndex()},
                                     {QStringLiteral("NT="), SpinEdit1->value()},
                                     {QStringLiteral("NSec="), SpinEdit2->value()},
                                     {QStringLiteral("TYP="), 0},
                                     {QStringLiteral("NM="), 1}},
                                    Edit2->text().trimmed());
        return true;
    });
}

// ---- page "吊箱结构" -------------------------------------------------------------------------

void TForceTransformFm::BuildTabSheet6(QVBoxLayout* l)
{
    QWidget* p = TabSheet6;
    TGrid feat(l, QStringLiteral("吊箱特征线转化"));
    ComboBox8 = feat.Whole(
        NewCombo(p, "ComboBox8",
                 {QStringLiteral("吊箱轮廓线"), QStringLiteral("吊箱铅直线"), QStringLiteral("内侧围囹水平位置线"),
                  QStringLiteral("外侧围囹水平位置线"), QStringLiteral("水位线")}));
    Button44 = feat.Whole(NewButton(p, "Button44", QStringLiteral("转化成特征线(&T)")));
    Button44->setProperty("Tag", 100);

    TGrid rib(l, QStringLiteral("吊箱竖肋及横肋型钢截面"));
    ComboBox9 = rib.Row(NewLabel(p, "Label15", QStringLiteral("类型:")),
                        NewCombo(p, "ComboBox9",
                                 {QStringLiteral("热扎普通工字钢（GB50017-2003）"),
                                  QStringLiteral("热扎H型钢(GB/T11263-2010)"), QStringLiteral("钢板")}));
    Label16 = NewLabel(p, "Label16", QStringLiteral("规格:"));
    ComboBox10 = rib.Row(Label16, NewCombo(p, "ComboBox10", {}));
    CheckBox3 = rib.Whole(new QCheckBox(QStringLiteral("显示为简化截面"), p));
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    ComboBox11 =
        rib.Row(NewLabel(p, "Label19", QStringLiteral("型钢作用：")),
                NewCombo(p, "ComboBox11",
                         {QStringLiteral("吊箱上竖向肋板型钢截面"), QStringLiteral("吊箱上横向肋板型钢截面")}));
    Label17 = NewLabel(p, "Label17", QStringLiteral("截面宽(mm):"));
    Edit16 = rib.Row(Label17, NewEdit(p, "Edit16", QStringLiteral("8")));
    Label18 = NewLabel(p, "Label18", QStringLiteral("截面高(mm):"));
    Edit17 = rib.Row(Label18, NewEdit(p, "Edit17", QStringLiteral("100")));
    Button45 = rib.Whole(NewButton(p, "Button45", QStringLiteral("转化成型钢截面(&X)")));

    connect(ComboBox9, &QComboBox::activated, this, [this] { ComboBox9Change(); });
    connect(Button44, &QPushButton::clicked, this, [this] { Button44Click(); });
    connect(Button45, &QPushButton::clicked, this, [this] { Button45Click(); });
}

void TForceTransformFm::ComboBox9Change()
{
    const int t = ComboBox9->currentIndex();
    Show(t == 2, {Label17, Edit16, Label18, Edit17});
    Show(t != 2, {Label16, ComboBox10});
    if (t == 0)
        Fill(ComboBox10, ShapeNames(sstIBeam, kIBeamEntries, false), 24);
    else if (t == 1)
        Fill(ComboBox10, ShapeNames(sstHBeam, kHBeamEntries, true), 19);
}

bool TForceTransformFm::Button44Click()
{
    return Run([this] {
        ConvertSuspendedBoxFeature(OLinesSet, ComboBox8->currentIndex());
        return true;
    });
}

bool TForceTransformFm::Button45Click()
{
    return Run([this] {
        TBoxRibInputs in;
        in.Type = ComboBox9->currentIndex();
        in.Index = ComboBox10->currentIndex() + 1;
        in.Simplified = CheckBox3->isChecked();
        // The plate sizes are read only for plates, where they are shown.
        in.WidthMm = in.Type == 2 ? FieldValue(Edit16, TFieldKind::Length) : 0;
        in.HeightMm = in.Type == 2 ? FieldValue(Edit17, TFieldKind::Length) : 0;
        in.Role = ComboBox11->currentIndex();
        PlaceSuspendedBoxRibSections(OLinesSet, in);
        return true;
    });
}

// ---- page "   支架体系" -------------------------------------------------------------------

void TForceTransformFm::BuildTabSheet5(QVBoxLayout* l)
{
    QWidget* p = TabSheet5;
    TGrid sec(l, QStringLiteral("型钢截面转化"));
    ComboBox3 =
        sec.Row(NewLabel(p, "Label3", QStringLiteral("类型:")),
                NewCombo(p, "ComboBox3",
                         {QStringLiteral("热扎普通工字钢（GB50017-2003）"),
                          QStringLiteral("热扎普通槽钢(GB50017-2003)"), QStringLiteral("热扎H型钢(GB/T11263-2010)")}));
    ComboBox6 = sec.Row(NewLabel(p, "Label4", QStringLiteral("规格:")), NewCombo(p, "ComboBox6", {}));
    SpinEdit3 = new QSpinBox(p);
    SpinEdit3->setObjectName(QStringLiteral("SpinEdit3"));
    SpinEdit3->setRange(1, 2);
    sec.Row(NewLabel(p, "Label5", QStringLiteral("截面数:")), SpinEdit3);
    Edit28 = sec.Row(NewLabel(p, "Label39", QStringLiteral("截面水平净距(mm)：")),
                     NewEdit(p, "Edit28", QStringLiteral("4")));
    CheckBox1 = sec.Whole(new QCheckBox(QStringLiteral("显示为简化截面"), p));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox2 = sec.Whole(new QCheckBox(QStringLiteral("槽口相对"), p));
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    ComboBox2 = sec.Row(
        NewLabel(p, "Label6", QStringLiteral("型钢作用：")),
        NewCombo(p, "ComboBox2",
                 {QStringLiteral("小横向型钢截面"), QStringLiteral("大横向型钢截面"), QStringLiteral("纵向型钢截面"),
                  QStringLiteral("吊箱上竖向肋板型钢截面"), QStringLiteral("吊箱上横向肋板型钢")}));
    Button42 = sec.Whole(NewButton(p, "Button42", QStringLiteral("转化成型钢截面(&X)")));

    TGrid feat(l, QStringLiteral("桥梁临时结构特征线转化"));
    ComboBox7 = feat.Whole(
        NewCombo(p, "ComboBox7",
                 {QStringLiteral("1、小横梁水平中心线"), QStringLiteral("2、大横梁水平中心线"),
                  QStringLiteral("3、主承重结构横向布置特征线"), QStringLiteral("4、副承重结构横向布置特征线"),
                  QStringLiteral("5、钢管立柱的横向布置特征线"), QStringLiteral("6、钢管立柱的纵向布置特征线"),
                  QStringLiteral("7、横向托架的横向布置特征线"), QStringLiteral("8、楔形支架的横向布置特征线"),
                  QStringLiteral("9、主梁节段纵断面的区域边界线")}));
    Label9 = NewLabel(p, "Label9", QStringLiteral("钢管直径(mm):"));
    Edit12 = feat.Row(Label9, NewEdit(p, "Edit12", QStringLiteral("630")));
    Label10 = NewLabel(p, "Label10", QStringLiteral("钢管壁厚(mm):"));
    Edit13 = feat.Row(Label10, NewEdit(p, "Edit13", QStringLiteral("10")));
    Button43 = feat.Whole(NewButton(p, "Button43", QStringLiteral("转化成特征线(&T)")));
    Button43->setProperty("Tag", 0);
    Show(false, {Label9, Label10, Edit12, Edit13, CheckBox2});

    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox7, &QComboBox::activated, this, [this] { ComboBox7Change(); });
    connect(Button42, &QPushButton::clicked, this, [this] { Button42Click(); });
    connect(Button43, &QPushButton::clicked, this, [this] { Button43Click(); });
}

void TForceTransformFm::ComboBox3Change()
{
    const int t = ComboBox3->currentIndex();
    if (t == 0)
        Fill(ComboBox6, ShapeNames(sstIBeam, kIBeamEntries, false), 24);
    else if (t == 1)
        Fill(ComboBox6, ShapeNames(sstChannel, kChannelEntries, false), 24);
    else if (t == 2)
        Fill(ComboBox6, ShapeNames(sstHBeam, kHBeamEntries, true), 19);
    CheckBox2->setVisible(t == 1);
}

void TForceTransformFm::ComboBox7Change() { Show(ComboBox7->currentIndex() == 5, {Label9, Label10, Edit12, Edit13}); }

bool TForceTransformFm::Button42Click()
{
    return Run([this] {
        TSteelSectionInputs in;
        in.Type = ComboBox3->currentIndex();
        in.Index = ComboBox6->currentIndex() + 1;
        in.Count = SpinEdit3->value();
        in.SpacingMm = FieldValue(Edit28, TFieldKind::Size);
        in.Simplified = CheckBox1->isChecked();
        in.Facing = CheckBox2->isChecked();
        in.Role = ComboBox2->currentIndex();
        PlaceMemberSections(OLinesSet, Olines, in);
        return true;
    });
}

bool TForceTransformFm::Button43Click()
{
    return Run([this] {
        const int item = ComboBox7->currentIndex();
        // Only the pipe item reads its (otherwise hidden) edits.
        // A pipe of no diameter or wall is no pipe: both above 0.
        const double d = item == 5 ? FieldValue(Edit12, TFieldKind::Length) : 0,
                     t = item == 5 ? FieldValue(Edit13, TFieldKind::Length) : 0;
        ConvertTempStructureFeature(OLinesSet, item, d, t);
        return true;
    });
}

// ---- page "钢板桩" ----------------------------------------------------------------------

void TForceTransformFm::BuildTabSheet7(QVBoxLayout* l)
{
    QWidget* p = TabSheet7;
    TGrid g(l, QStringLiteral("特征线转化"));
    ComboBox1 = g.Whole(NewCombo(p, "ComboBox1",
                                 {QStringLiteral("1、钢板桩铅直线"), QStringLiteral("2、主动土压力土层分界线"),
                                  QStringLiteral("3、被动土压力土层分界线"), QStringLiteral("4、基坑顶部水平线"),
                                  QStringLiteral("5、基坑底部水平线"), QStringLiteral("6、最高水位线"),
                                  QStringLiteral("7、围囹水平线"), QStringLiteral("8、满布附加均布荷载"),
                                  QStringLiteral("9、条形均布荷载"), QStringLiteral("10、矩形附加荷载")}));
    Label11 = NewLabel(p, "Label11", QStringLiteral("钢板桩类型:"));
    ComboBox12 =
        g.Row(Label11, NewCombo(p, "ComboBox12",
                                {QStringLiteral("拉森钢板桩II"), QStringLiteral("拉森钢板桩III"),
                                 QStringLiteral("拉森钢板桩IV"), QStringLiteral("拉森钢板桩V"),
                                 QStringLiteral("拉森钢板桩VI"), QStringLiteral("鞍IV"), QStringLiteral("SPU-III"),
                                 QStringLiteral("SPU-IV"), QStringLiteral("SPU-IIIw"), QStringLiteral("SPU-IVw")},
                                2));
    Label22 = NewLabel(p, "Label22", QStringLiteral("土类型"));
    ComboBox13 = g.Row(
        Label22, NewCombo(p, "ComboBox13",
                          {QStringLiteral("粗砂"), QStringLiteral("中砂"), QStringLiteral("细砂"),
                           QStringLiteral("粉砂"), QStringLiteral("轻亚粘土"), QStringLiteral("粘土"),
                           QStringLiteral("粉质粘土"), QStringLiteral("含卵石的粉质粘土"), QStringLiteral("稍密卵石"),
                           QStringLiteral("中密卵石"), QStringLiteral("全风化泥岩"), QStringLiteral("强风化泥岩"),
                           QStringLiteral("中等风化泥岩"), QStringLiteral("中等风化泥质砂岩"), QStringLiteral("填土")},
                          4));
    ComboBox13->setEditable(true);
    Label13 = NewLabel(p, "Label13", QStringLiteral("(浮)容重(kN/m3)"));
    Edit9 = g.Row(Label13, NewEdit(p, "Edit9", QStringLiteral("19")));
    Label20 = NewLabel(p, "Label20", QStringLiteral("摩擦角(度°)"));
    Edit10 = g.Row(Label20, NewEdit(p, "Edit10", QStringLiteral("20")));
    Label21 = NewLabel(p, "Label21", QStringLiteral("粘聚力(kN/m2)"));
    Edit14 = g.Row(Label21, NewEdit(p, "Edit14", QStringLiteral("0")));
    Label23 = NewLabel(p, "Label23", QStringLiteral("比例系数m(kN/m4)"));
    Edit15 = g.Row(Label23, NewEdit(p, "Edit15", QStringLiteral("-100")));
    Button24 = g.Whole(NewButton(p, "Button24", QStringLiteral("特征线转化(&T)")));

    TGrid w(l, QString());
    Label37 = NewLabel(p, "Label37", QStringLiteral("围囹截面高(m)"));
    Edit26 = w.Row(Label37, NewEdit(p, "Edit26", QStringLiteral("0.56")));
    Button46 = w.Whole(NewButton(p, "Button46", QStringLiteral("围囹中心轮廓转化(&W)")));
    Button47 = w.Whole(NewButton(p, "Button47", QStringLiteral("对象转化为钢板桩计算模式(&M)")));

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
    connect(Button46, &QPushButton::clicked, this, [this] { Button46Click(); });
    connect(Button47, &QPushButton::clicked, this, [this] { Button47Click(); });
}

void TForceTransformFm::ComboBox1Change()
{
    Label20->setText(QStringLiteral("摩擦角(度°)"));
    Show(false, {Label23, Edit15});
    const int item = ComboBox1->currentIndex();
    const bool soil = item == 1 || item == 2;
    const bool load = item >= 7;
    Show(item == 0, {Label11, ComboBox12});
    Show(soil, {Label22, ComboBox13, Label21, Edit14, Label23, Edit15});
    Show(soil || load, {Label13, Edit9});
    Show(soil || item == 9, {Label20, Edit10});
    Label13->setText(load ? QStringLiteral("均布荷载(kN/m2)") : QStringLiteral("(浮)容重(kN/m3)"));
    if (item == 9)
        Label20->setText(QStringLiteral("矩形基础长度(m)"));
}

// Edit9 and Edit10 hold by the item chosen a surcharge (kN/m2) and a
// rectangular footing's length, both above 0, or a soil's unit weight and
// friction angle; a refusal names the edit by the label it shows.
static double SheetPileFeatureNumber(const TForceTransformFm& fm, const QLineEdit* e)
{
    const int item = fm.ComboBox1->currentIndex();
    if ((e == fm.Edit9 && item >= 7) || (e == fm.Edit10 && item == 9))
        return FieldValue(e, TFieldKind::Length);
    return FieldValue(e);
}

bool TForceTransformFm::Button24Click()
{
    return Run([this] {
        TSheetPileFeatureInputs in;
        in.PileType = ComboBox12->currentIndex();
        in.Soil = ComboBox13->currentText();
        // Every number is read before the page changes.
        in.Rong = SheetPileFeatureNumber(*this, Edit9);
        in.Fi = SheetPileFeatureNumber(*this, Edit10);
        in.Cc = FieldValue(Edit14);
        in.M = FieldValue(Edit15);
        ConvertSheetPileFeature(Olines, ComboBox1->currentIndex(), in, isNeedDelete ? orgOlines : TOLines());
        return true;
    });
}

bool TForceTransformFm::Button46Click()
{
    return Run([this] {
        AppendWalingOutlines(Olines, FieldValue(Edit26, TFieldKind::Length));
        ResetDrawingModesAndSelection();
        return true;
    });
}

bool TForceTransformFm::Button47Click()
{
    return Run([this] {
        // The page's shown numbers are checked, so that a value typed and
        // not yet converted is refused by name rather than dropped.
        for (const QLineEdit* e : {Edit9, Edit10, Edit14, Edit15, Edit26})
            if (!e->isHidden())
                SheetPileFeatureNumber(*this, e);
        PlaceCalculationTemplate(kSheetPileTemplatePage, Olines);
        return true;
    });
}

void TForceTransformFm::InitializeSheetPileMode()
{
    if (Olines.size() < 2 || Olines[1].LineGroupUseType != kSheetPileFeatureKind)
        return;
    SetPageShown(TabSheet7, true);
    PageControl1->setCurrentWidget(TabSheet7);
    Show(false, {Label37, Button46, Edit26});
    const TSheetPileFeaturePreset p = ReadSheetPileFeature(Olines);
    ComboBox12->setCurrentIndex(p.Inputs.PileType);
    ComboBox1->setCurrentIndex(p.Item);
    ComboBox1Change();
    isNeedDelete = true;
    if (p.Item == 1 || p.Item == 2) {
        Edit9->setText(FloatToStr(p.Inputs.Rong));
        Edit10->setText(FloatToStr(p.Inputs.Fi));
        Edit14->setText(FloatToStr(p.Inputs.Cc));
        Edit15->setText(FloatToStr(p.Inputs.M));
        ComboBox13->setCurrentText(p.Inputs.Soil);
    } else if (p.Item >= 7) {
        Edit9->setText(FloatToStr(p.Inputs.Rong));
        if (p.Item == 9)
            Edit10->setText(FloatToStr(p.Inputs.Fi));
        Olines = p.Olines;
    }
}

// ---- page "挂篮" -------------------------------------------------------------------------

void TForceTransformFm::BuildTabSheet8(QVBoxLayout* l)
{
    QWidget* p = TabSheet8;
    TGrid g(l, QStringLiteral("特征线转化"));
    ComboBox14 = g.Whole(
        NewCombo(p, "ComboBox14",
                 {QStringLiteral("1、主构架模型"), QStringLiteral("2、前上、下横梁及吊杆模型"),
                  QStringLiteral("3、后下横梁及吊杆模型"), QStringLiteral("4、主构架横联模型"),
                  QStringLiteral("5、主构件斜联模型"), QStringLiteral("6、底模纵梁"), QStringLiteral("7、内滑梁模型"),
                  QStringLiteral("8、外滑梁模型"), QStringLiteral("9、横向布置的外滑梁位置线"),
                  QStringLiteral("10、横向布置的内滑梁位置线"), QStringLiteral("11、纵向布置的吊杆位置线"),
                  QStringLiteral("12、底模纵梁截面位置线"), QStringLiteral("13、腹板区域分割线 //必须成对出现"),
                  QStringLiteral("14、节段区域边界线,两根"), QStringLiteral("15、挂篮重量特征线")}));
    Label28 = NewLabel(p, "Label28", QStringLiteral("挂篮总重(kN)"));
    Edit21 = g.Row(Label28, NewEdit(p, "Edit21", QStringLiteral("600")));
    Label25 = NewLabel(p, "Label25", QStringLiteral("外模总重(kN)"));
    Edit19 = g.Row(Label25, NewEdit(p, "Edit19", QStringLiteral("120")));
    Label26 = NewLabel(p, "Label26", QStringLiteral("内模总重(kN)"));
    Edit18 = g.Row(Label26, NewEdit(p, "Edit18", QStringLiteral("80")));
    Label27 = NewLabel(p, "Label27", QStringLiteral("底模总重(kN)"));
    Edit20 = g.Row(Label27, NewEdit(p, "Edit20", QStringLiteral("45")));
    Button29 = g.Whole(NewButton(p, "Button29", QStringLiteral("对象转化(&T)")));
    Button48 = NewButton(p, "Button48", QStringLiteral("转化为挂篮计算模式(&G)"));
    l->addWidget(Button48);

    connect(ComboBox14, &QComboBox::activated, this, [this] { ComboBox14Change(); });
    connect(Button29, &QPushButton::clicked, this, [this] { Button29Click(); });
    connect(Button48, &QPushButton::clicked, this, [this] { Button48Click(); });
}

void TForceTransformFm::ComboBox14Change()
{
    const bool weights = ComboBox14->currentIndex() == 14;
    Show(weights, {Label25, Label26, Label27, Label28, Edit18, Edit19, Edit20, Edit21});
    if (weights) {
        Label28->setText(QStringLiteral("挂篮总重(kN)"));
        Edit21->setText(QStringLiteral("600"));
    }
}

bool TForceTransformFm::Button29Click()
{
    return Run([this] {
        TBasketWeights w;
        w.Total = FieldValue(Edit21);
        w.Outer = FieldValue(Edit19);
        w.Inner = FieldValue(Edit18);
        w.Bottom = FieldValue(Edit20);
        ConvertBasketFeature(OLinesSet, ComboBox14->currentIndex(), w);
        return true;
    });
}

bool TForceTransformFm::Button48Click()
{
    return Run([this] {
        PlaceCalculationTemplate(kBasketTemplatePage, Olines);
        return true;
    });
}

// ---- page "钢便桥" -----------------------------------------------------------------------

void TForceTransformFm::BuildTabSheet10(QVBoxLayout* l)
{
    QWidget* p = TabSheet10;
    TGrid g(l, QStringLiteral("特征线转化"));
    ComboBox15 = g.Whole(
        NewCombo(p, "ComboBox15",
                 {QStringLiteral("1、主承重杆件有限元模型"), QStringLiteral("2、小横梁杆件有限元模型"),
                  QStringLiteral("3、大横梁杆件有限元模型"), QStringLiteral("4、小纵梁杆件有限元模型"),
                  QStringLiteral("5、基准钢管立柱杆件有限元模型"), QStringLiteral("6、一般钢管立柱杆件有限元模型"),
                  QStringLiteral("7、制动墩纵向杆件有限元模型"), QStringLiteral("8、主承重杆件有限元横向位置线(主H)"),
                  QStringLiteral("9、小纵梁横向位置线(ZH)"), QStringLiteral("10、小横梁纵向位置线(HZ)"),
                  QStringLiteral("11、钢管立柱纵向位置线(管Z)"), QStringLiteral("12、履带车荷载简图"),
                  QStringLiteral("13、汽车荷载简图"), QStringLiteral("14、桥面板特征线")}));
    Label29 = NewLabel(p, "Label29", QStringLiteral("履带车总重(kN)"));
    Edit22 = g.Row(Label29, NewEdit(p, "Edit22", QStringLiteral("700")));
    Label31 = NewLabel(p, "Label31", QStringLiteral("履带车长度(m)"));
    Edit23 = g.Row(Label31, NewEdit(p, "Edit23", QStringLiteral("4.5")));
    Label35 = NewLabel(p, "Label35", QStringLiteral("轮轴中心距(m)"));
    Edit24 = g.Row(Label35, NewEdit(p, "Edit24", QStringLiteral("2.5")));
    Label36 = NewLabel(p, "Label36", QStringLiteral("轮轴宽度(m)"));
    Edit25 = g.Row(Label36, NewEdit(p, "Edit25", QStringLiteral("0.7")));
    Button35 = g.Whole(NewButton(p, "Button35", QStringLiteral("对象转化(&F)")));
    Button49 = NewButton(p, "Button49", QStringLiteral("转化为钢便桥计算模式(&B)"));
    l->addWidget(Button49);
    Show(false, {Label29, Label31, Label35, Label36, Edit22, Edit23, Edit24, Edit25});

    connect(ComboBox15, &QComboBox::activated, this, [this] { ComboBox15Change(); });
    connect(Button35, &QPushButton::clicked, this, [this] { Button35Click(); });
    connect(Button49, &QPushButton::clicked, this, [this] { Button49Click(); });
}

void TForceTransformFm::ComboBox15Change()
{
    const int item = ComboBox15->currentIndex();
    if (item < 11)
        return;
    Show(true, {Label29, Label31, Label35, Label36, Edit22, Edit23, Edit24, Edit25});
    if (item == 11 && Label29->text() != QStringLiteral("履带车总重(kN)")) {
        // Back from the deck line: the crawler's own labels and numbers,
        // not the deck's thickness and unit weight.
        Label29->setText(QStringLiteral("履带车总重(kN)"));
        Edit22->setText(QStringLiteral("700"));
        Label31->setText(QStringLiteral("履带车长度(m)"));
        Edit23->setText(QStringLiteral("4.5"));
    } else if (item == 12) {
        Show(false, {Label29, Label31, Edit22, Edit23});
    } else if (item == 13) {
        Label29->setText(QStringLiteral("厚度(cm)"));
        Edit22->setText(QStringLiteral("2"));
        Label31->setText(QStringLiteral("容重(kN/m3)"));
        Edit23->setText(QStringLiteral("78.5"));
        Show(false, {Label35, Label36, Edit24, Edit25});
    }
}

bool TForceTransformFm::Button35Click()
{
    return Run([this] {
        // The crawler's, vehicle's and deck's values in use are sizes above 0;
        // the hidden ones of other items are read as they stand.
        const int item = ComboBox15->currentIndex();
        const auto value = [](const QLineEdit* e, bool used) {
            return used ? FieldValue(e, TFieldKind::Length) : FieldValue(e);
        };
        TTrestleFeatureInputs in;
        in.First = value(Edit22, item == 11 || item == 13);
        in.Second = value(Edit23, item == 11 || item == 13);
        in.Width = value(Edit24, item == 11 || item == 12);
        in.DL = value(Edit25, item == 11 || item == 12);
        ConvertTrestleFeature(OLinesSet, ComboBox15->currentIndex(), in);
        return true;
    });
}

bool TForceTransformFm::Button49Click()
{
    return Run([this] {
        PlaceCalculationTemplate(kTrestleTemplatePage, Olines);
        return true;
    });
}

// ---- page "贝雷支架" ---------------------------------------------------------------------

void TForceTransformFm::BuildTabSheet11(QVBoxLayout* l)
{
    QWidget* p = TabSheet11;
    TGrid g(l, QStringLiteral("贝雷组转化"));
    ComboBox16 = g.Row(NewLabel(p, "Label38", QStringLiteral("贝雷组类型：")),
                       NewCombo(p, "ComboBox16",
                                {QStringLiteral("贝雷片横向间距0.45m"), QStringLiteral("贝雷片横向间距0.9m"),
                                 QStringLiteral("贝雷片横向间距1.35m"), QStringLiteral("独立")}));
    Button40 = g.Whole(NewButton(p, "Button40", QStringLiteral("将铅将对象转化为贝雷组(&Z)")));
    Button50 = NewButton(p, "Button50", QStringLiteral("重叠贝雷梁间距自适应（&S）"));
    l->addWidget(Button50);
    Button41 = NewButton(p, "Button41", QStringLiteral("贝雷纵断面转化(&U)"));
    Button36 = NewButton(p, "Button36", QStringLiteral("贝雷支架平面大横梁(&H)"));
    for (QPushButton* b : {Button41, Button36}) {
        l->addWidget(b);
        b->hide();
    }
    connect(Button40, &QPushButton::clicked, this, [this] { Button40Click(); });
    connect(Button50, &QPushButton::clicked, this, [this] { Button50Click(); });
    connect(Button41, &QPushButton::clicked, this, [this] { Button41Click(); });
    connect(Button36, &QPushButton::clicked, this, [this] { Button36Click(); });
}

bool TForceTransformFm::Button41Click()
{
    return Run([this] {
        ConvertBaileyProfile(OLinesSet);
        return true;
    });
}

bool TForceTransformFm::Button36Click()
{
    return Run([this] {
        ConvertBaileyBigCrossBeamPlan(OLinesSet);
        return true;
    });
}

bool TForceTransformFm::Button40Click()
{
    return Run([this] {
        PlaceBaileyGroups(OLinesSet, ComboBox16->currentIndex());
        return true;
    });
}

bool TForceTransformFm::Button50Click()
{
    return Run([this] {
        SpreadOverlappingBaileyObjects(OLinesSet);
        return true;
    });
}

// ---- the object buttons of "转化2" --------------------------------------------------------

bool TForceTransformFm::Button31Click()
{
    try {
        PlaceGirderPlanObject(Olines);
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, kConvertCaption);
        return false;
    }
    ShowMessageBox(QStringLiteral("转换成桥梁平面对象，操作成功!"), MB_OK | MB_ICONWARNING, kConvertCaption);
    return Finish();
}

bool TForceTransformFm::Button32Click()
{
    return Run([this] {
        PlaceGirderProfileObject(Olines);
        return true;
    });
}

bool TForceTransformFm::Button13Click(int tag)
{
    return Run([this, tag] {
        PlaceScaffoldPoles(OLinesSet, tag == 100);
        return true;
    });
}

bool TForceTransformFm::Button37Click()
{
    return Run([this] {
        PlaceGirderMonitoringObject(Olines);
        return true;
    });
}

bool TForceTransformFm::Button21Click()
{
    return Run([this] {
        PlaceConstructionMonitorObject(Olines);
        return true;
    });
}

bool TForceTransformFm::Button12Click()
{
    return Run([this] {
        PlaceStandardSheetPile(Olines);
        return true;
    });
}

bool TForceTransformFm::Button15Click()
{
    return Run([this] {
        PlaceHangingBasketObject(Olines);
        return true;
    });
}

bool TForceTransformFm::Button23Click()
{
    return Run([this] {
        PlacePierElements(Olines);
        return true;
    });
}

bool TForceTransformFm::btnForceBeamClick()
{
    // The profile, section and frame go to a new page; the selection stays.
    if (!RunShowingMessages([this] {
            const TOLinesSet set = TTieLuLiangTi::GetBeamZdmOlinesSetOfLTMBLine(Olines);
            ProjectManager().AppendOlinesSetToPageOlinesSet(set, false);
        }))
        return false;
    close();
    return true;
}

bool TForceTransformFm::Button19Click()
{
    return Run([this] {
        if (Olines.size() < 2)
            throw TarvolaError(QStringLiteral("没有选择对象，操作失败!"));
        TOLines station = CreateRectOlines(GetLineStartPoint(Olines[1]), 4, 0.4);
        SetLineValue(station[1], QStringLiteral("CHU="), 100);
        for (qsizetype i = 1; i < station.size(); ++i) {
            station[i].LineGroupUseType = kStationKind;
            station[i].LineColor = 255;
        }
        const TPageStoreRollback keepPage;
        DeleteMylinesOlinesOfLine(Olines[1]);
        AppendOlinesToMylines(station);
        if (IWindowHost* host = ActiveWindowHost())
            host->ZoomAll();
        return true;
    });
}

// ---- presets at creation -------------------------------------------------------------------

void TForceTransformFm::FormCreatePages()
{
    ComboBox15->setCurrentIndex(0);
    ComboBox3->setCurrentIndex(0);
    Fill(ComboBox6, ShapeNames(sstIBeam, kIBeamEntries, false), 24);
    ComboBox1->setCurrentIndex(0);
    ComboBox12->setCurrentIndex(2);
    ComboBox14->setCurrentIndex(1);
    Show(false, {Label25, Label26, Label27, Label28, Edit18, Edit19, Edit20, Edit21});
    ComboBox16->setCurrentIndex(0);
    ComboBox8->setCurrentIndex(0);
    ComboBox11->setCurrentIndex(0);
    ComboBox9->setCurrentIndex(0);
    ComboBox9Change();
    ComboBox2->setCurrentIndex(0);
    Show(false, {Label22, ComboBox13, Label13, Edit9, Label20, Edit10, Label21, Edit14, Label23, Edit15});
    Show(true, {Label11, ComboBox12});
}
