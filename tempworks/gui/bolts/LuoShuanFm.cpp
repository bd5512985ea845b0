#include "bolts/LuoShuanFm.h"
#include "forms/EditorDialog.h"
#include "TempworksHelp.h"
#include "forms/DialogSupport.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/TextReport.h"

#include "docx/WordOMaths.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "sections/report/YaGanEWordFm.h"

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

#include <algorithm>

namespace {

const char* const kValueKeys[7] = {"Fx=", "Fy=", "T=", "N=", "M=", "TD=", "d0="};
const char* const kValueLabels[7] = {"水平剪力Fx(kN):", "竖向剪力Fy(kN):",       "扭矩T(kN·m):",   " 拉力N(kN):",
                                     "弯矩M(kN·m):",    "螺栓承压最小厚度(mm):", "螺栓孔直径(mm):"};
const char* const kValueDefaults[7] = {"200", "0", "0", "0", "0", "20", "21.5"};

QString K(const char* key) { return QString::fromLatin1(key); }

QButtonGroup* Radios(QWidget* owner, QGroupBox* box, const QStringList& items, int columns)
{
    auto* g = new QButtonGroup(owner);
    auto* lay = new QGridLayout(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i]);
        g->addButton(b, i);
        lay->addWidget(b, i / columns, i % columns);
    }
    g->button(0)->setChecked(true);
    return g;
}

void Select(QButtonGroup* g, int i)
{
    if (QAbstractButton* b = g->button(i))
        b->setChecked(true);
}

int Rounded(const TLine& l, const char* key) { return int(RoundToDigits(GetLineValue(l, K(key)), 0)); }

QStringList ConnectionTypes()
{
    return {QStringLiteral("抗剪连接"), QStringLiteral("抗拉连接"), QStringLiteral("抗拉抗剪连接")};
}

} // namespace

TLuoShuanFm::TLuoShuanFm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("钢结构连接"));
    setObjectName(QStringLiteral("LuoShuanFm"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget;
    root->addWidget(PageControl1);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    PageControl1->addTab(TabSheet1, QStringLiteral("普通螺栓连接"));
    PageControl1->addTab(TabSheet2, QStringLiteral("摩擦型高强螺栓连接"));
    PageControl1->addTab(TabSheet3, QStringLiteral("焊缝连接"));

    // One page: the seven edits, the lists, the two radio groups and two buttons.
    auto page = [this](QWidget* sheet, int first, QList<QWidget*>& bearing, QComboBox*& grade,
                       const QString& gradeLabel, const QStringList& grades, QComboBox*& diameter,
                       const QString& diameterLabel, const QStringList& diameters, QComboBox*& steel,
                       QComboBox** surface, QGroupBox*& planesBox, QButtonGroup*& planes, const QString& planesTitle,
                       const QStringList& planeItems, QButtonGroup*& type, QPushButton*& calc, QPushButton*& save,
                       const QString& saveText) {
        auto* columns = new QHBoxLayout(sheet);
        auto* values = new QGridLayout;
        auto* right = new QVBoxLayout;
        columns->addLayout(values);
        columns->addLayout(right);
        for (int i = 0; i < 7; ++i) {
            auto* label = new QLabel(QString::fromUtf8(kValueLabels[i]));
            Edit[first + i] = new QLineEdit(QString::fromLatin1(kValueDefaults[i]));
            values->addWidget(label, i, 0);
            values->addWidget(Edit[first + i], i, 1);
            if (i >= 5)
                bearing << label << Edit[first + i];
        }
        values->setRowStretch(7, 1);
        auto* lists = new QGridLayout;
        right->addLayout(lists);
        int row = 0;
        auto list = [&](const QString& label, const QStringList& items, QList<QWidget*>* dis) {
            auto* l = new QLabel(label);
            auto* c = new QComboBox;
            c->addItems(items);
            int wide = 0;
            for (const QString& item : items)
                wide = std::max(wide, c->fontMetrics().horizontalAdvance(item));
            c->setMinimumWidth(wide + 40);
            lists->addWidget(l, row, 0);
            lists->addWidget(c, row, 1);
            ++row;
            if (dis)
                *dis << l << c;
            return c;
        };
        grade = list(gradeLabel, grades, nullptr);
        diameter = list(diameterLabel, diameters, nullptr);
        steel = list(QStringLiteral("构件钢号："), BoltMemberSteels(), &bearing);
        if (surface)
            *surface = list(QStringLiteral("摩擦面的抗滑选择："), FayingSurfaces(), &bearing);
        planesBox = new QGroupBox(planesTitle);
        planes = Radios(this, planesBox, planeItems, 2);
        right->addWidget(planesBox);
        bearing << planesBox;
        auto* typeBox = new QGroupBox(QStringLiteral("连接类型"));
        type = Radios(this, typeBox, ConnectionTypes(), 1);
        right->addWidget(typeBox);
        right->addStretch();
        auto* row2 = new QHBoxLayout;
        right->addLayout(row2);
        calc = new QPushButton(QStringLiteral("计算(&J)"));
        save = new QPushButton(saveText);
        row2->addWidget(calc);
        row2->addWidget(save);
    };
    QStringList grades = OrdinaryBoltGrades();
    grades << QString();
    page(TabSheet1, 1, m_bearing1, ComboBox1, QStringLiteral("普通螺栓类型："), grades, ComboBox2,
         QStringLiteral("普通螺栓直径:"), OrdinaryBoltDiameters(), ComboBox3, nullptr, m_group1, RadioGroup1,
         QStringLiteral("剪切面"), {QStringLiteral("单剪"), QStringLiteral("双剪")}, RadioGroup2, Button1, Button2,
         QStringLiteral("确定(&S)"));
    page(TabSheet2, 8, m_bearing2, ComboBox5, QStringLiteral("摩擦型高强螺栓类型："), FrictionBoltGrades(), ComboBox6,
         QStringLiteral("高强螺栓等级:"), FrictionBoltDiameters(), ComboBox7, &ComboBox8, m_group3, RadioGroup3,
         QStringLiteral("摩擦面"), {QStringLiteral("单面"), QStringLiteral("双面")}, RadioGroup4, Button5, Button6,
         QStringLiteral("数据保存(&S)"));
    ComboBox2->setCurrentIndex(4); // M20
    ComboBox6->setCurrentIndex(1); // M20

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    Button3 = new QPushButton(QStringLiteral("关闭(&C)"));
    Button4 = new QPushButton(QStringLiteral("帮助(&H)"));
    QObject::connect(Button4, &QPushButton::clicked, this, [] { ShowFormHelp(kTempworksHelp); });
    buttons->addWidget(Button3);
    buttons->addWidget(Button4);
    for (QPushButton* b : {Button1, Button2, Button4, Button5, Button6})
        b->setAutoDefault(false);
    Button3->setDefault(true);

    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(RadioGroup4, &QButtonGroup::idClicked, this, [this] { RadioGroup4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    setFixedSize(sizeHint());
}

void TLuoShuanFm::forminitialize()
{
    if (ComboBox1->currentIndex() < 0)
        ComboBox1->setCurrentIndex(0);
    if (Olines.size() < 2)
        return;
    const TLine& l = Olines[1];
    if (Rounded(l, "RG2=") == 100) {
        Select(RadioGroup2, 0);
        return;
    }
    const int gqls = Rounded(l, "GQLS=");
    if (gqls != 0 && gqls != 1)
        return;
    const int first = gqls == 0 ? 1 : 8;
    for (int i = 0; i < 7; ++i)
        Edit[first + i]->setText(GetLineValueStr(l, K(kValueKeys[i])));
    QComboBox* lists[4] = {ComboBox1, ComboBox2, ComboBox3, nullptr};
    if (gqls == 1) {
        lists[0] = ComboBox5;
        lists[1] = ComboBox6;
        lists[2] = ComboBox7;
        lists[3] = ComboBox8;
    }
    static const char* const cb[4] = {"CB1=", "CB2=", "CB3=", "CB4="};
    for (int i = 0; i < 4; ++i)
        if (lists[i])
            lists[i]->setCurrentIndex(Rounded(l, cb[i]));
    Select(gqls == 0 ? RadioGroup1 : RadioGroup3, Rounded(l, "RG1="));
    Select(gqls == 0 ? RadioGroup2 : RadioGroup4, Rounded(l, "RG2="));
    if (gqls == 0)
        RadioGroup2Click();
    else
        RadioGroup4Click();
    PageControl1->setCurrentIndex(gqls);
}

void TLuoShuanFm::RadioGroup2Click()
{
    for (QWidget* w : m_bearing1)
        w->setEnabled(RadioGroup2->checkedId() != kBoltTension);
}

void TLuoShuanFm::RadioGroup4Click()
{
    for (QWidget* w : m_bearing2)
        w->setEnabled(RadioGroup4->checkedId() != kBoltTension);
}

namespace {
TBoltInputs ReadPage(QLineEdit* const* e, const QComboBox* grade, const QComboBox* diameter, const QComboBox* steel,
                     const QButtonGroup* planes, const QButtonGroup* type)
{
    TBoltInputs in;
    in.Fx = FieldValue(e[0]);
    in.Fy = FieldValue(e[1]);
    in.T = FieldValue(e[2]);
    in.N = FieldValue(e[3]);
    in.M = FieldValue(e[4]);
    in.t = FieldValue(e[5]);
    in.d0 = FieldValue(e[6]);
    in.Grade = grade->currentIndex();
    in.GradeText = grade->currentText();
    in.DiameterText = diameter->currentText();
    in.Steel = steel->currentIndex();
    in.Planes = planes->checkedId() == 1 ? 2 : 1;
    in.Type = type->checkedId();
    return in;
}

// The report as a .docx of the export folder and the summary in the result window.
template <class Check>
void RunCheck(QWidget* parent, Check check)
{
    TYaGanEWordFm word;
    const QStringList summary = check(word);
    ShowWordDocument(word.WordApplication1);
    ShowTextReport(summary, parent);
}
} // namespace

TBoltInputs TLuoShuanFm::OrdinaryInputs() const
{
    return ReadPage(Edit + 1, ComboBox1, ComboBox2, ComboBox3, RadioGroup1, RadioGroup2);
}

TBoltInputs TLuoShuanFm::FrictionInputs() const
{
    TBoltInputs in = ReadPage(Edit + 8, ComboBox5, ComboBox6, ComboBox7, RadioGroup3, RadioGroup4);
    in.Surface = ComboBox8->currentIndex();
    return in;
}

void TLuoShuanFm::Button1Click()
{
    RunFormCommand([this] {
        const TBoltInputs in = OrdinaryInputs();
        RunCheck(this, [&](TYaGanEWordFm& w) { return OrdinaryBoltCheck(Olines, in, &w).Summary; });
    });
}

void TLuoShuanFm::Button5Click()
{
    RunFormCommand([this] {
        const TBoltInputs in = FrictionInputs();
        const int diameter = ComboBox6->currentIndex();
        RunCheck(this, [&](TYaGanEWordFm& w) { return FrictionBoltCheck(Olines, in, diameter, &w).Summary; });
    });
}

void TLuoShuanFm::Button2Click() { Save(false); }

void TLuoShuanFm::Button6Click() { Save(true); }

void TLuoShuanFm::Save(bool friction)
{
    if (Olines.size() < 2)
        return;
    const bool done = RunFormCommand([&] {
        // The new object is complete before the old one leaves the page.
        TOLines o = Olines;
        TLine& l = o[1];
        const int first = friction ? 8 : 1;
        for (int i = 0; i < 7; ++i)
            SetLineValueStr(l, K(kValueKeys[i]), Edit[first + i]->text());
        SetLineValue(l, QStringLiteral("CB1="), (friction ? ComboBox5 : ComboBox1)->currentIndex());
        SetLineValue(l, QStringLiteral("CB2="), (friction ? ComboBox6 : ComboBox2)->currentIndex());
        SetLineValue(l, QStringLiteral("CB3="), (friction ? ComboBox7 : ComboBox3)->currentIndex());
        if (friction)
            SetLineValue(l, QStringLiteral("CB4="), ComboBox8->currentIndex());
        SetLineValue(l, QStringLiteral("RG1="), (friction ? RadioGroup3 : RadioGroup1)->checkedId());
        SetLineValue(l, QStringLiteral("RG2="), (friction ? RadioGroup4 : RadioGroup2)->checkedId());
        SetLineValue(l, QStringLiteral("GQLS="), friction ? 1 : 0);
        ReplaceMylinesObjectChecked(Olines[1], o);
        Olines = o;
    });
    if (!done)
        return;
    RedrawMainWindow();
    accept();
}

void InstallLuoShuanForm() { RegisterModalFormEditor<TLuoShuanFm>(QStringLiteral("TLuoShuanFm")); }

void UninstallLuoShuanForm() { UnregisterObjectEditor(QStringLiteral("TLuoShuanFm")); }
