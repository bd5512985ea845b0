#include "BoxSecFm.h"
#include "StructureHelp.h"
#include "forms/DialogSupport.h"
#include "sections/SectionCheckCommands.h"

#include "formhost/FormEditorWiring.h"
#include "formhost/FormRunner.h"
#include "formhost/WindowHost.h"

#include "sections/ColumnPages.h"
#include "sections/SectionCheckPages.h"
#include "sections/BoxSectionRevit.h"
#include "sections/SectionObjectEditing.h"
#include "sections/SectionRegions.h"
#include "sections/SectionSplitLoads.h"

#include "bars/MctSection.h"
#include "bars/StreamText.h"
#include "drawing/PageRedraw.h"
#include "edit/OlinesEdit.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/Datap.h"
#include "kernel/LineTests.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberGuard.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString kCaption = QStringLiteral("Tarvola 2017");

void Warn(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING, kCaption); }

QComboBox* NewCombo(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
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

QWidget* NewPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(QString::fromLatin1(name));
    tabs->addTab(w, caption);
    return w;
}

// A row "label field" in a grid layout.
void AddField(QGridLayout* g, int row, const QString& label, QWidget* field, QLabel** labelOut = nullptr)
{
    auto* l = new QLabel(label);
    g->addWidget(l, row, 0);
    g->addWidget(field, row, 1);
    if (labelOut)
        *labelOut = l;
}

const QStringList kBarTypes{QStringLiteral("R235"), QStringLiteral("HRB335"), QStringLiteral("HRB400"),
                            QStringLiteral("KL400")};
const QStringList kDiameters{QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("10"), QStringLiteral("12"),
                             QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("20"), QStringLiteral("22"),
                             QStringLiteral("25"), QStringLiteral("28"), QStringLiteral("32"), QStringLiteral("36"),
                             QStringLiteral("40"), QStringLiteral("50")};
const QStringList kSides{QStringLiteral("下缘"), QStringLiteral("上缘")};

QStringList ConcreteGrades()
{
    QStringList g;
    for (int m = 20; m <= 80; m += 5)
        g << QStringLiteral("C%1").arg(m);
    return g;
}

// The text of a number as the form shows it.
QString Str(double v) { return FloatToStr(v); }

// The item showing the bar diameter (m) in mm; `fallback` when none does.
int DiameterItem(const QComboBox* c, double metres, int fallback)
{
    const int i = c->findText(Str(std::round(metres * 1000)));
    return i >= 0 ? i : fallback;
}

} // namespace

TBoxSecFm::TBoxSecFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("BoxSecFm"));
    setWindowTitle(QStringLiteral("截面对象"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);

    // "功能1"
    TabSheet8 = NewPage(PageControl1, "TabSheet8", QStringLiteral("功能1"));
    {
        auto* v = new QVBoxLayout(TabSheet8);
        auto* box12 = new QGroupBox(QStringLiteral("截面特性表"), TabSheet8);
        auto* h12 = new QHBoxLayout(box12);
        RadioButton1 = new QRadioButton(QStringLiteral("当前截面"), box12);
        RadioButton1->setChecked(true);
        RadioButton2 = new QRadioButton(QStringLiteral("所有截面"), box12);
        Button5 = NewButton(box12, "Button5", QStringLiteral("特性表(&B)"));
        Button13 = NewButton(box12, "Button13", QStringLiteral("特性文本(&I)"));
        Button13->setProperty("tag", 100);
        for (QWidget* w : std::initializer_list<QWidget*>{RadioButton1, RadioButton2, Button5, Button13})
            h12->addWidget(w);
        v->addWidget(box12);

        auto* box1 = new QGroupBox(QStringLiteral("杆件重力计算"), TabSheet8);
        auto* g1 = new QGridLayout(box1);
        Edit1 = NewEdit(box1, "Edit1", QStringLiteral("1"));
        Edit2 = NewEdit(box1, "Edit2", QStringLiteral("26"));
        Edit3 = NewEdit(box1, "Edit3", QStringLiteral("50"));
        AddField(g1, 0, QStringLiteral("杆件长度(m)"), Edit1, &Label1);
        AddField(g1, 1, QStringLiteral("容重"), Edit2);
        AddField(g1, 2, QStringLiteral("力显示长度："), Edit3);
        Button4 = NewButton(box1, "Button4", QStringLiteral("计算(&J)"));
        g1->addWidget(Button4, 3, 1);
        v->addWidget(box1);

        auto* box2 = new QGroupBox(QStringLiteral("截面名称修改"), TabSheet8);
        auto* h2 = new QHBoxLayout(box2);
        Edit4 = NewEdit(box2, "Edit4", QStringLiteral("Sec1"));
        CheckBox8 = new QCheckBox(QStringLiteral("显示"), box2);
        Button6 = NewButton(box2, "Button6", QStringLiteral("修改(&X)"));
        h2->addWidget(new QLabel(QStringLiteral("名称")));
        h2->addWidget(Edit4);
        h2->addWidget(CheckBox8);
        h2->addWidget(Button6);
        v->addWidget(box2);

        auto* box3 = new QGroupBox(QStringLiteral("压杆稳定性计算"), TabSheet8);
        auto* h3 = new QHBoxLayout(box3);
        ComboBox8 =
            NewCombo(box3, "ComboBox8",
                     {QStringLiteral("实复式压杆"), QStringLiteral("格构式压杆"), QStringLiteral("钢管混凝土压杆")});
        Button1 = NewButton(box3, "Button1", QStringLiteral("压杆稳定性计算(&A)"));
        h3->addWidget(new QLabel(QStringLiteral("压杆类型：")));
        h3->addWidget(ComboBox8);
        h3->addWidget(Button1);
        v->addWidget(box3);

        auto* box15 = new QGroupBox(QStringLiteral("区域分割"), TabSheet8);
        auto* g15 = new QGridLayout(box15);
        RadioButton4 = new QRadioButton(QStringLiteral("等荷载"), box15);
        RadioButton4->setObjectName(QStringLiteral("RadioButton4"));
        RadioButton4->setChecked(true);
        RadioButton3 = new QRadioButton(QStringLiteral("等面积"), box15);
        RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
        g15->addWidget(RadioButton4, 0, 0);
        g15->addWidget(RadioButton3, 0, 1);
        SpinEdit6 = NewSpin(box15, "SpinEdit6", 1, 100, 10);
        AddField(g15, 1, QStringLiteral("分割块数："), SpinEdit6);
        Edit45 = NewEdit(box15, "Edit45", QStringLiteral("1"));
        AddField(g15, 2, QStringLiteral("纵向长度(m)："), Edit45);
        Button32 = NewButton(box15, "Button32", QStringLiteral("分割(&F)"));
        g15->addWidget(Button32, 3, 1);
        v->addWidget(box15);
        Button25 = NewButton(TabSheet8, "Button25", QStringLiteral("创建截面区域边界线(&F)"));
        Button26 = NewButton(TabSheet8, "Button26", QStringLiteral("组合截面创建(&Z)"));
        v->addWidget(Button25);
        v->addWidget(Button26);
    }

    // "功能2"
    TabSheet12 = NewPage(PageControl1, "TabSheet12", QStringLiteral("功能2"));
    {
        auto* v = new QVBoxLayout(TabSheet12);
        auto* offsets = new QGroupBox(QStringLiteral("截面偏移设置"), TabSheet12);
        auto* go = new QGridLayout(offsets);
        Edit6 = NewEdit(offsets, "Edit6", QStringLiteral("0"));
        Edit7 = NewEdit(offsets, "Edit7", QStringLiteral("0"));
        AddField(go, 0, QStringLiteral("高度方向偏移量"), Edit6);
        AddField(go, 1, QStringLiteral("横向偏移量"), Edit7);
        Button21 = NewButton(offsets, "Button21", QStringLiteral("设置(&S)"));
        go->addWidget(Button21, 2, 1);
        offsets->setVisible(false);
        v->addWidget(offsets);
        auto* ansys = new QGroupBox(QStringLiteral("板或柱体ANSYS命令流自动生成"), TabSheet12);
        auto* ga = new QGridLayout(ansys);
        Edit21 = NewEdit(ansys, "Edit21", QStringLiteral("10"));
        AddField(ga, 0, QStringLiteral("高度"), Edit21);
        Button23 = NewButton(ansys, "Button23", QStringLiteral("ANSYS命令流(&A)"));
        ga->addWidget(Button23, 1, 1);
        ansys->setVisible(false);
        v->addWidget(ansys);

        auto* member = new QGroupBox(QStringLiteral("压弯杆件计算"), TabSheet12);
        auto* gm = new QGridLayout(member);
        Edit8 = NewEdit(member, "Edit8", QStringLiteral("10"));
        Edit9 = NewEdit(member, "Edit9", QStringLiteral("-10"));
        Edit30 = NewEdit(member, "Edit30", QStringLiteral("10"));
        Edit31 = NewEdit(member, "Edit31", QStringLiteral("10"));
        Edit33 = NewEdit(member, "Edit33", QStringLiteral("10"));
        Edit32 = NewEdit(member, "Edit32", QStringLiteral("1.05"));
        ComboBox24 = NewCombo(member, "ComboBox24", {QStringLiteral("Q235钢材"), QStringLiteral("Q345钢材")});
        ComboBox25 = NewCombo(member, "ComboBox25", {});
        ComboBox26 = NewCombo(member, "ComboBox26", {});
        CheckBox1 = new QCheckBox(QStringLiteral("新建文档"), member);
        CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
        CheckBox1->setChecked(true);
        Button22 = NewButton(member, "Button22", QStringLiteral("计算文档(&J)"));
        QLabel* hinted[3] = {};
        AddField(gm, 0, QStringLiteral("左端弯矩(kNm):"), Edit8, &hinted[0]);
        AddField(gm, 1, QStringLiteral("右端弯矩(kNm):"), Edit9, &hinted[1]);
        AddField(gm, 2, QStringLiteral("杆件轴力(kNm):"), Edit30, &hinted[2]);
        hinted[0]->setToolTip(QStringLiteral("逆时转的杆端弯矩为正"));
        hinted[1]->setToolTip(QStringLiteral("逆时转的杆端弯矩为正"));
        hinted[2]->setToolTip(QStringLiteral("压力为正"));
        AddField(gm, 3, QStringLiteral("杆件长度Lx(m):"), Edit31);
        AddField(gm, 4, QStringLiteral("杆件长度Ly(m):"), Edit33);
        AddField(gm, 5, QStringLiteral("材质:"), ComboBox24);
        AddField(gm, 6, QStringLiteral("缩性发展系数:"), Edit32);
        AddField(gm, 7, QStringLiteral("绕X-X截面类型："), ComboBox25);
        AddField(gm, 8, QStringLiteral("绕Y-Y截面类型："), ComboBox26);
        gm->addWidget(CheckBox1, 9, 0);
        gm->addWidget(Button22, 9, 1);
        v->addWidget(member);
        auto* skew = new QGroupBox(QStringLiteral("斜交截面"), TabSheet12);
        auto* gs = new QGridLayout(skew);
        const struct
        {
            QLineEdit** edit;
            const char* name;
            const char16_t* label;
            const char* text;
        } fields[] = {
            {&Edit37, "Edit37", u"人群荷载(kN/m2)：", "2.5"}, {&Edit38, "Edit38", u"模板荷载(kN/m2)：", "3"},
            {&Edit40, "Edit40", u"材料容重(kN/m3)：", "26"},  {&Edit36, "Edit36", u"混凝土振捣荷载(kN/m2)：", "2"},
            {&Edit39, "Edit39", u"恒载组合系数：", "1.2"},    {&Edit41, "Edit41", u"活载组合系数：", "1.4"},
            {&Edit34, "Edit34", u"斜交角(°)：", "60"},        {&Edit35, "Edit35", u"跨径(m)：", "21"},
            {&Edit42, "Edit42", u"线荷载分隔长(m)：", "0.5"}, {&Edit43, "Edit43", u"线荷载位置(m)：", "16"},
            {&Edit44, "Edit44", u"线荷载宽度m)：", "0.6"}};
        int row = 0;
        for (const auto& f : fields) {
            *f.edit = NewEdit(skew, f.name, QString::fromLatin1(f.text));
            AddField(gs, row++, QString::fromUtf16(f.label), *f.edit);
        }
        const QString formworkHint = QStringLiteral("对于满堂钢管支架，模板荷载包括方木和钢管支架自重。\n"
                                                    "胶合板+方木荷载可按：1kN/m2取值，钢管支架按每一米高取0.3kN/m2");
        Edit38->setToolTip(formworkHint);
        // Loads and factors below 0 would lessen the load, a width, a span
        // or a spacing at or below 0 turn it over or divide by it; the
        // angle is checked by the calculation (a position before the first
        // support line can lie on a deck skewed beyond 90°).
        for (QLineEdit* e : {Edit37, Edit38, Edit40, Edit36, Edit39, Edit41})
            GuardNumberEdit(e, NumberEditCaption(e), kNonNegativeNumber);
        for (QLineEdit* e : {Edit44, Edit35, Edit42})
            GuardNumberEdit(e, NumberEditCaption(e), TFieldKind::Length);
        Button24 = NewButton(skew, "Button24", QStringLiteral("创建斜交截面(&J)"));
        Button30 = NewButton(skew, "Button30", QStringLiteral("线性分布荷载(&F)"));
        gs->addWidget(Button24, row, 0);
        gs->addWidget(Button30, row, 1);
        v->addWidget(skew);
    }

    // "受弯构件"
    TabSheet4 = NewPage(PageControl1, "TabSheet4", QStringLiteral("受弯构件"));
    {
        auto* v = new QVBoxLayout(TabSheet4);
        auto* design = new QGroupBox(QStringLiteral("截面受弯钢筋计算"), TabSheet4);
        auto* hd = new QHBoxLayout(design);
        Button7 = NewButton(design, "Button7", QStringLiteral("配筋计算(&P)"));
        hd->addWidget(Button7);
        v->addWidget(design);
        auto* box4 = new QGroupBox(QStringLiteral("根据钢筋布置计算截面抗弯承载能力"), TabSheet4);
        auto* g4 = new QGridLayout(box4);
        StringGrid11 = new QTableWidget(2, 7, box4);
        StringGrid11->setObjectName(QStringLiteral("StringGrid11"));
        StringGrid11->horizontalHeader()->hide();
        StringGrid11->verticalHeader()->hide();
        StringGrid11->verticalHeader()->setDefaultSectionSize(20);
        const int widths[] = {60, 78, 45, 54, 53, 54, 72};
        for (int c = 0; c < 7; ++c)
            StringGrid11->setColumnWidth(c, widths[c]);
        g4->addWidget(StringGrid11, 0, 0, 1, 4);
        ComboBox2 = NewCombo(box4, "ComboBox2", kBarTypes);
        ComboBox3 = NewCombo(box4, "ComboBox3", kDiameters);
        ComboBox7 = NewCombo(box4, "ComboBox7", kSides);
        for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox7})
            c->setVisible(false);
        SpinEdit1 = NewSpin(box4, "SpinEdit1", 1, kSectionLayerMax, 1);
        AddField(g4, 1, QStringLiteral("层数"), SpinEdit1);
        auto* mode = new QGroupBox(QStringLiteral("层间距模式"), box4);
        auto* hm = new QHBoxLayout(mode);
        RadioGroup2 = new QButtonGroup(this);
        auto* clear = new QRadioButton(QStringLiteral("静距 "), mode);
        auto* centre = new QRadioButton(QStringLiteral("中心距"), mode);
        RadioGroup2->addButton(clear, 0);
        RadioGroup2->addButton(centre, 1);
        clear->setChecked(true);
        hm->addWidget(clear);
        hm->addWidget(centre);
        g4->addWidget(mode, 1, 2);
        ComboBox1 = NewCombo(box4, "ComboBox1", ConcreteGrades());
        AddField(g4, 2, QStringLiteral("混凝土材料标号"), ComboBox1);
        CheckBox3 = new QCheckBox(QStringLiteral("下缘受拉"), box4);
        g4->addWidget(CheckBox3, 2, 2);
        Button11 = NewButton(box4, "Button11", QStringLiteral("承载能力计算(&C)"));
        ButtonDj = NewButton(box4, "ButtonDj", QStringLiteral("等级计算(&D)"));
        g4->addWidget(Button11, 3, 1);
        g4->addWidget(ButtonDj, 3, 2);
        v->addWidget(box4);
    }

    TabSheet3 = NewPage(PageControl1, "TabSheet3", QStringLiteral("轴心压杆承压能力计算"));
    {
        auto* g = new QGridLayout(TabSheet3);
        CheckBox6 = new QCheckBox(QStringLiteral("是螺旋箍筋柱"), TabSheet3);
        Edit13 = NewEdit(TabSheet3, "Edit13", QStringLiteral("0.1"));
        AddField(g, 0, QStringLiteral("螺旋箍筋间距:"), Edit13, &Label27);
        g->addWidget(CheckBox6, 1, 0);
        Button9 = NewButton(TabSheet3, "Button9", QStringLiteral("计算(&S)"));
        g->addWidget(Button9, 1, 1);
        Edit13->setEnabled(false);
        Label27->setEnabled(false);
    }
    TabSheet6 = NewPage(PageControl1, "TabSheet6", QStringLiteral("普通(或螺旋)箍筋柱截面钢筋布置"));
    {
        auto* h = new QHBoxLayout(TabSheet6);
        Button12 = NewButton(TabSheet6, "Button12", QStringLiteral("钢筋布置(&B)"));
        h->addWidget(Button12);
    }
    TabSheet5 = NewPage(PageControl1, "TabSheet5", QStringLiteral("偏心受压1"));
    {
        auto* g = new QGridLayout(TabSheet5);
        ComboBox19 = NewCombo(TabSheet5, "ComboBox19", kBarTypes);
        SpinEdit3 = NewSpin(TabSheet5, "SpinEdit3", 0, 1000, 0);
        SpinEdit4 = NewSpin(TabSheet5, "SpinEdit4", 0, 1000, 0);
        Edit20 = NewEdit(TabSheet5, "Edit20", QStringLiteral("0.05"));
        Edit22 = NewEdit(TabSheet5, "Edit22", QStringLiteral("0.05"));
        ComboBox18 = NewCombo(TabSheet5, "ComboBox18", kDiameters);
        ComboBox21 = NewCombo(TabSheet5, "ComboBox21", kDiameters);
        AddField(g, 0, QStringLiteral("钢筋类别"), ComboBox19);
        AddField(g, 1, QStringLiteral("上缘钢筋根数"), SpinEdit3);
        AddField(g, 2, QStringLiteral("上缘钢筋直径(mm)"), ComboBox18);
        AddField(g, 3, QStringLiteral("上缘钢筋至顶距离(m)"), Edit20);
        AddField(g, 4, QStringLiteral("下缘钢筋根数"), SpinEdit4);
        AddField(g, 5, QStringLiteral("下缘钢筋直径(mm)"), ComboBox21);
        AddField(g, 6, QStringLiteral("下缘钢筋至底距离(m)"), Edit22);
        Button10 = NewButton(TabSheet5, "Button10", QStringLiteral("计算(&S)"));
        g->addWidget(Button10, 7, 1);
    }
    TabSheet7 = NewPage(PageControl1, "TabSheet7", QStringLiteral("圆截面偏心"));
    {
        auto* g = new QGridLayout(TabSheet7);
        ComboBox23 = NewCombo(TabSheet7, "ComboBox23", kBarTypes);
        SpinEdit5 = NewSpin(TabSheet7, "SpinEdit5", 0, 1000, 0);
        Edit28 = NewEdit(TabSheet7, "Edit28", QStringLiteral("0.05"));
        ComboBox22 = NewCombo(TabSheet7, "ComboBox22", kDiameters);
        AddField(g, 0, QStringLiteral("钢筋类别"), ComboBox23);
        AddField(g, 1, QStringLiteral("钢筋根数"), SpinEdit5);
        AddField(g, 2, QStringLiteral("钢筋直径(mm)"), ComboBox22);
        AddField(g, 3, QStringLiteral("钢筋中心至边缘距离(m)"), Edit28);
        Button15 = NewButton(TabSheet7, "Button15", QStringLiteral("计算(&S)"));
        g->addWidget(Button15, 4, 1);
    }
    TabSheet1 = NewPage(PageControl1, "TabSheet1", QStringLiteral("构件计算"));
    {
        auto* v = new QVBoxLayout(TabSheet1);
        Button14 = NewButton(TabSheet1, "Button14", QStringLiteral("受弯构件正截面承载能力与配筋计算(&W)"));
        Button16 = NewButton(TabSheet1, "Button16", QStringLiteral("普通箍筋柱轴心受压构件承载能力计算(&G)"));
        Button17 = NewButton(TabSheet1, "Button17", QStringLiteral("螺旋箍筋柱轴心受压构件承载能力计算(&U)"));
        Button18 = NewButton(TabSheet1, "Button18", QStringLiteral("偏心受压构件承载能力计算(&P)"));
        Button19 = NewButton(TabSheet1, "Button19", QStringLiteral("圆形截面偏心受压构件承载能力计算(&Y)"));
        Button20 = NewButton(TabSheet1, "Button20", QStringLiteral("普通(或螺旋)箍筋柱截面钢筋布置(&B)"));
        for (QPushButton* b : {Button14, Button16, Button17, Button18, Button19, Button20})
            v->addWidget(b);
    }

    auto* bottom = new QHBoxLayout;
    Button27 = NewButton(this, "Button27", QStringLiteral("属性显示(&S)"));
    Button28 = NewButton(this, "Button28", QStringLiteral("属性不显示(&X)"));
    Button31 = NewButton(this, "Button31", QStringLiteral("Midas命令流(&M)"));
    btn1 = NewButton(this, "btn1", QStringLiteral("Revit"));
    btn1->setVisible(false);
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    for (QPushButton* b : {Button27, Button28, Button31, btn1, Button3, Button2})
        bottom->addWidget(b);
    root->addLayout(bottom);

    // Start-up: the calculation pages are reached through their entry
    // buttons, whose page keeps its tab (else no user could reach them); the
    // reinforcement page stays reachable, since the layers of the section are
    // entered there.
    for (QWidget* p : {TabSheet3, TabSheet5, TabSheet6, TabSheet7})
        PageControl1->setTabVisible(PageControl1->indexOf(p), false);
    PageControl1->setCurrentWidget(TabSheet8);
    Edit3->setText(Str(RoundByFormat(PixelsToUserLength(50), 3)));
    arrowSize = PixelsToUserLength(6);

    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button27, &QPushButton::clicked, this, [this] { Button27Click(); });
    connect(Button28, &QPushButton::clicked, this, [this] { Button28Click(); });
    connect(Button31, &QPushButton::clicked, this, [this] { Button31Click(); });
    connect(CheckBox8, &QCheckBox::clicked, this, [this] { CheckBox8Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button32, &QPushButton::clicked, this, [this] { Button32Click(); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    connect(btn1, &QPushButton::clicked, this, [this] { btn1Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(StringGrid11, &QTableWidget::cellPressed, this, [this](int r, int c) { StringGrid11MouseDown(r, c); });
    connect(StringGrid11->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { StringGrid11TopLeftChanged(); });
    connect(StringGrid11->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { StringGrid11TopLeftChanged(); });
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { ComboBox3Change(); });
    connect(ComboBox7, &QComboBox::activated, this, [this] { ComboBox7Change(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this] { CheckBox6Click(); });
    connect(Button14, &QPushButton::clicked, this, [this] { ShowCalculationPage(TabSheet4); });
    connect(Button16, &QPushButton::clicked, this, [this] {
        CheckBox6->setChecked(false);
        CheckBox6->setEnabled(false);
        Label27->setVisible(false);
        ShowCalculationPage(TabSheet3);
    });
    connect(Button17, &QPushButton::clicked, this, [this] {
        CheckBox6->setChecked(true);
        CheckBox6->setEnabled(false);
        Label27->setVisible(true);
        CheckBox6Click();
        ShowCalculationPage(TabSheet3);
    });
    connect(Button18, &QPushButton::clicked, this, [this] { ShowCalculationPage(TabSheet5); });
    connect(Button19, &QPushButton::clicked, this, [this] { ShowCalculationPage(TabSheet7); });
    connect(Button20, &QPushButton::clicked, this, [this] { ShowCalculationPage(TabSheet6); });
    // Member checks of the section: beam-column report, property table, compression member.
    for (QComboBox* c : {ComboBox25, ComboBox26})
        if (c->count() == 0) {
            c->addItems({QStringLiteral("a类截面"), QStringLiteral("b类截面"), QStringLiteral("c类截面"),
                         QStringLiteral("d类截面")});
            c->setCurrentIndex(1);
        }
    // The numbers of the self weight, the split and the member check, each
    // refused by its caption before anything is placed or reported.
    GuardNumberEdit(Edit1, QStringLiteral("杆件长度(m)"), kPositiveNumber);
    GuardNumberEdit(Edit2, QStringLiteral("容重"), kPositiveNumber);
    // A display length at or below 0 has the self weight's own refusal.
    GuardNumberEdit(Edit3, QStringLiteral("力显示长度"), TFieldKind::Size);
    GuardNumberEdit(Edit45, QStringLiteral("纵向长度(m)"), kPositiveNumber);
    GuardNumberEdit(Edit8, QStringLiteral("左端弯矩(kNm)"), TFieldKind::Coordinate);
    GuardNumberEdit(Edit9, QStringLiteral("右端弯矩(kNm)"), TFieldKind::Coordinate);
    GuardNumberEdit(Edit30, QStringLiteral("杆件轴力(kNm)"), TFieldKind::Coordinate);
    GuardNumberEdit(Edit31, QStringLiteral("杆件长度Lx(m)"), kPositiveNumber);
    GuardNumberEdit(Edit33, QStringLiteral("杆件长度Ly(m)"), kPositiveNumber);
    GuardNumberEdit(Edit32, QStringLiteral("缩性发展系数"), kPositiveNumber);
    connect(Button22, &QPushButton::clicked, this, [this] {
        bool read = false;
        RunGuarded([&] {
            for (const QLineEdit* e : {Edit8, Edit9, Edit30, Edit31, Edit33, Edit32})
                FieldValue(e);
            read = true;
        });
        if (!read)
            return;
        TBeamColumnInputs in;
        in.M1 = Edit8->text();
        in.M2 = Edit9->text();
        in.N = Edit30->text();
        in.L = Edit31->text();
        in.Ly = Edit33->text();
        in.Grade = ComboBox24->currentIndex();
        in.GammaX = Edit32->text();
        in.NewDocument = CheckBox1->isChecked();
        in.ClassOther = ComboBox26->currentIndex();
        if (RunBeamColumnButton(Olines, in))
            accept();
    });
    for (QPushButton* b : {Button5, Button13})
        connect(b, &QPushButton::clicked, this, [this, b] {
            const int tag = b->property("tag").toInt();
            if (RunSecPropertyButton(Olines, RadioButton1->isChecked(), tag, this) && tag != 100)
                accept();
        });
    // The section form steps aside while the compression-member dialog is up:
    // it comes back after a message and closes once the dialog was shown.
    // The widget-level hide keeps the form's own modal loop running.
    connect(Button1, &QPushButton::clicked, this, [this] {
        const bool wasVisible = isVisible();
        QWidget::setVisible(false);
        bool opened = false;
        Olines = OpenYaGanFmForSection(Olines, ComboBox8->currentIndex(), this, &opened);
        if (opened) {
            // Closing a dialog that is hidden leaves its modal loop running:
            // it is made visible again, off the screen, to be closed.
            setAttribute(Qt::WA_DontShowOnScreen, true);
            QWidget::setVisible(true);
            reject();
            setAttribute(Qt::WA_DontShowOnScreen, false);
        } else if (wasVisible) {
            show();
        }
    });
    connect(Button30, &QPushButton::clicked, this, [this] { Button30Click(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
    connect(Button26, &QPushButton::clicked, this, [this] { Button26Click(); });
    // The bending and eccentric-compression checks of their tabs.
    InstallSectionCheckPages(*this);
    InstallColumnPages(*this);
}

QString TBoxSecFm::Cell(int col, int row) const
{
    const QTableWidgetItem* it = StringGrid11->item(row, col);
    return it ? it->text() : QString();
}

void TBoxSecFm::SetCell(int col, int row, const QString& text)
{
    if (QTableWidgetItem* it = StringGrid11->item(row, col)) {
        it->setText(text);
        return;
    }
    auto* it = new QTableWidgetItem(text);
    // Row 0 and column 0 are the fixed headers.
    if (row == 0 || col == 0)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    StringGrid11->setItem(row, col, it);
}

int TBoxSecFm::GetItemIndexOfCellOfDiameter(const QString& s) const
{
    int found = 0;
    for (int i = 0; i < ComboBox3->count(); ++i)
        if (ComboBox3->itemText(i) == s)
            found = i;
    return found;
}

int TBoxSecFm::GetItemIndexOfCellOfGangjinType(const QString& s) const
{
    int found = 0;
    for (int i = 0; i < ComboBox2->count(); ++i)
        if (ComboBox2->itemText(i) == s)
            found = i;
    return found;
}

void TBoxSecFm::FillLayerRow(int k, const QString& label, const QString& type)
{
    SetCell(0, k, label + QString::number(k));
    SetCell(1, k, type);
    if (k > kSectionLayerMax)
        return;
    SetCell(2, k, Str(secData.layerD[k - 1]));
    SetCell(3, k, Str(secData.layerN[k - 1]));
    SetCell(4, k, Str(secData.layerH[k - 1]));
    SetCell(5, k, ComboBox7->itemText(int(std::trunc(secData.layerT[k - 1]))));
    SetCell(6, k, Str(secData.layerS[k - 1]));
}

void TBoxSecFm::FormInitialize()
{
    secOlines = Olines;
    copyOlines = Olines;

    // Member settings (line 2), offsets (line 1), self weight (the copy's line 1).
    const TLine line1 = Olines.size() > 1 ? Olines[1] : TLine();
    const TLine line2 = Olines.size() > 2 ? Olines[2] : TLine();
    const auto item = [](QComboBox* c, double v) {
        const int i = int(std::trunc(v));
        c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
    };
    item(ComboBox8, GetLineValue(line2, QStringLiteral("d4=")));
    // Values a check stored; an object never checked keeps the defaults.
    const QString stored = NumericText(line2);
    const auto value = [&](QLineEdit* edit, const QString& key) {
        if (stored.contains(key))
            edit->setText(GetLineValueStr(line2, key));
    };
    value(Edit8, QStringLiteral("V1="));
    value(Edit9, QStringLiteral("V2="));
    value(Edit30, QStringLiteral("V3="));
    value(Edit31, QStringLiteral("V4="));
    value(Edit33, QStringLiteral("V5="));
    item(ComboBox24, GetLineValue(line2, QStringLiteral("V6=")));
    value(Edit32, QStringLiteral("V7="));
    if (stored.contains(QStringLiteral("V8=")))
        item(ComboBox26, GetLineValue(line2, QStringLiteral("V8=")));
    Edit6->setText(GetLineValueStr(line1, QStringLiteral("OY=")));
    Edit7->setText(GetLineValueStr(line1, QStringLiteral("OZ=")));
    if (copyOlines.size() > 1) {
        if (GetLineValue(copyOlines[1], QStringLiteral("gL=")) > 0)
            Edit1->setText(GetLineValueStr(copyOlines[1], QStringLiteral("gL=")));
        if (GetLineValue(copyOlines[1], QStringLiteral("gG=")) > 0)
            Edit2->setText(GetLineValueStr(copyOlines[1], QStringLiteral("gG=")));
    }
    if (Edit32->text() == QStringLiteral("0"))
        Edit32->setText(QStringLiteral("1.05"));

    if (barOlines.size() > 1) {
        // The bar lengths come from the bars.
        Edit1->setVisible(false);
        Label1->setVisible(false);
    }
    Line0 = Olines.size() > 0 ? Olines[0] : TLine();
    baseLine = line1;

    if (Olines.size() < 2 || baseLine.LineGroupUseType != kSectionKind)
        return;
    secData = GetSectionDataOfSecOlines(Olines);
    ComboBox1->setCurrentIndex(secData.crClass >= 0 && secData.crClass < ComboBox1->count() ? secData.crClass : 0);
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        CheckBox8->setChecked(std::trunc(GetLineValue(w->workLine, QStringLiteral("shName="))) == 1);
    Edit4->setText(secData.secName.isEmpty() ? QStringLiteral("sec1") : secData.secName);
    const QStringList headers{QStringLiteral("钢筋信息"),  QStringLiteral("            类              别"),
                              QStringLiteral("直径(mm)"),  QStringLiteral("   根    数"),
                              QStringLiteral("间 距(m)"),  QStringLiteral("相对部位"),
                              QStringLiteral("水平中心距")};
    for (int c = 0; c < headers.size(); ++c)
        SetCell(c, 0, headers[c]);
    SetCell(0, 1, QStringLiteral("   层1"));
    secData.TopWidth = RoundByFormat(secData.TopWidth, 3);
    secData.BtmWith = RoundByFormat(secData.BtmWith, 3);
    RadioGroup2->button(secData.cd == 1 ? 1 : 0)->setChecked(true);
    {
        const QSignalBlocker block(SpinEdit1);
        SpinEdit1->setValue(secData.layerCount);
    }
    if (secData.layerCount > 0) {
        StringGrid11->setRowCount(secData.layerCount + 1);
        for (int k = 1; k <= secData.layerCount; ++k)
            FillLayerRow(k, QStringLiteral("   层"), ComboBox2->itemText(secData.gjClass));
    }
    SecCenterPt = GetSectionCentroidPoint(Olines, secData);
}

TOLines TBoxSecFm::GetSecOlines(bool isNeedCheckSecName)
{
    TSectionData d = secData;
    d.TopWidth = 0;
    d.BtmWith = 0;
    d.memberClass = 0;
    d.enviromentClass = 0;
    d.layerCount = SpinEdit1->value();
    d.crClass = ComboBox1->currentIndex();
    d.cd = RadioGroup2->checkedId() == 1 ? 1 : 0;
    // The layers as the grid shows them; an empty cell keeps the record's value.
    try {
        d.gjClass = GetItemIndexOfCellOfGangjinType(Cell(1, 1));
        const int rows = std::min({d.layerCount, kSectionLayerMax, StringGrid11->rowCount() - 1});
        for (int k = 1; k <= rows; ++k) {
            // A bar of no size, a negative count or distance would enter
            // the checks as steel that is not there: refused by cell.
            const auto take = [&](int col, double& field, const TNumberRange& range) {
                const QString t = Cell(col, k).trimmed();
                if (!t.isEmpty())
                    field = ReadNumberCell(t, k, col, Cell(col, 0), range);
            };
            take(2, d.layerD[k - 1], kPositiveNumber);
            take(3, d.layerN[k - 1], kNonNegativeNumber);
            take(4, d.layerH[k - 1], kNonNegativeNumber);
            take(6, d.layerS[k - 1], kNonNegativeNumber);
            if (!Cell(5, k).trimmed().isEmpty())
                d.layerT[k - 1] = Cell(5, k) == kSides[0] ? 0 : 1;
        }
        TOLines o = secOlines;
        StoreSectionRecord(o, d, Edit4->text(), isNeedCheckSecName);
        d.secName = Edit4->text().trimmed();
        secData = d;
        secOlines = o;
        return secOlines;
    } catch (const TarvolaError& e) {
        Warn(e.message());
    }
    return {};
}

void TBoxSecFm::btn1Click()
{
    try {
        const TBoxSectionRevit revit(Olines);
        revit.ExportRevit();
    } catch (const TarvolaError& e) {
        Warn(e.message());
    }
}

void TBoxSecFm::RefreshSection()
{
    const TOLines o = GetSecOlines(false);
    if (o.size() < 2)
        return;
    secOlines = o;
    secData = GetSectionDataOfSecOlines(secOlines);
    SecCenterPt = GetSectionCentroidPoint(secOlines, secData);
}

bool TBoxSecFm::Button4Click()
{
    try {
        TSelfWeightInput in;
        in.length = FieldValue(Edit1);
        in.density = FieldValue(Edit2);
        in.showLength = FieldValue(Edit3);
        in.arrowSize = arrowSize;
        in.onBars = isPlacedOnBar;
        in.barOlines = barOlines;
        PlaceSectionSelfWeight(copyOlines, secData, in);
    } catch (const EConvertError& e) {
        Warn(e.message());
        return false;
    } catch (const TarvolaError& e) {
        Warn(e.message());
        return false;
    }
    accept();
    RedrawMainWindow();
    return true;
}

bool TBoxSecFm::Button6Click()
{
    const TOLines o = GetSecOlines(true);
    if (o.size() < 2)
        return false;
    WriteOlinesBackToMylines(o);
    ResetDrawingModesAndSelection();
    accept();
    return true;
}

void TBoxSecFm::SetPropertyDisplay(bool shown)
{
    const TPageStoreRollback keepPage;
    if (Olines.size() < 2)
        return;
    DeleteMylinesOlinesOfLine(Olines[1]);
    SetLineValue(Olines[1], QStringLiteral("SH="), shown ? 1 : 0);
    AppendOlinesToMylines(Olines);
    accept();
}

void TBoxSecFm::Button27Click() { SetPropertyDisplay(true); }

void TBoxSecFm::Button28Click() { SetPropertyDisplay(false); }

void TBoxSecFm::CheckBox8Click()
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        SetLineValue(w->workLine, QStringLiteral("shName="), CheckBox8->isChecked() ? 1 : 0);
    RedrawMainWindow();
}

void TBoxSecFm::Button3Click() { ShowFormHelp(kStructureHelp); }

void TBoxSecFm::Button31Click()
{
    TMCTSection mct;
    mct.CreateMCTOfSection(Olines);
    ShowStreamText(mct, false);
}

bool TBoxSecFm::Button32Click()
{
    TSectionSplit split;
    try {
        const bool equalLoad = RadioButton4->isChecked();
        split = SplitSectionIntoStrips(Olines, SpinEdit6->value(), equalLoad, equalLoad ? FieldValue(Edit45) : 1);
    } catch (const EConvertError& e) {
        Warn(e.message());
        return false;
    } catch (const TarvolaError& e) {
        Warn(e.message());
        return false;
    }
    AppendOlinesSetToMylines(split.PartLoads);
    AppendOlinesLinesAsOlinesToMylines(split.SplitLines);
    accept();
    return true;
}

bool TBoxSecFm::Button25Click()
{
    const TOLines bounds = CreateSecRegionBoundLines(Olines);
    AppendOlinesLinesAsOlinesToMylines(bounds);
    accept();
    return true;
}

void TBoxSecFm::SpinEdit1Change()
{
    const int n = SpinEdit1->value();
    // The values typed so far are kept for the rows that stay.
    for (int k = 1; k < StringGrid11->rowCount() && k <= kSectionLayerMax; ++k) {
        double v = 0;
        if (TryStrToFloat(Cell(2, k), v))
            secData.layerD[k - 1] = v;
        if (TryStrToFloat(Cell(3, k), v))
            secData.layerN[k - 1] = v;
        if (TryStrToFloat(Cell(4, k), v))
            secData.layerH[k - 1] = v;
        if (TryStrToFloat(Cell(6, k), v))
            secData.layerS[k - 1] = v;
        if (!Cell(5, k).isEmpty())
            secData.layerT[k - 1] = Cell(5, k) == kSides[0] ? 0 : 1;
    }
    if (n < secData.layerCount) {
        ComboBox2->setVisible(false);
        ComboBox3->setVisible(false);
    }
    secData.layerCount = n;
    const QString type = Cell(1, 1);
    StringGrid11->setRowCount(n + 1);
    for (int k = 1; k <= n; ++k)
        FillLayerRow(k, QStringLiteral("    层"), type);
}

void TBoxSecFm::StringGrid11MouseDown(int row, int col)
{
    if (row < 1)
        return;
    QComboBox* editor = col == 1 ? ComboBox2 : col == 2 ? ComboBox3 : col == 5 ? ComboBox7 : nullptr;
    if (!editor)
        return;
    const QRect cell = StringGrid11->visualItemRect(StringGrid11->item(row, col));
    const QPoint at = StringGrid11->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    editor->setGeometry(at.x(), at.y() + 1, cell.width() + 3, cell.height() + 2);
    editor->raise();
    editor->setVisible(true);
    selectedCellRow = row;
    selectedCellCol = col;
    StringGrid11->setCurrentCell(row, col);
    const QSignalBlocker block(editor);
    const QString t = Cell(col, row);
    if (col == 1)
        editor->setCurrentIndex(GetItemIndexOfCellOfGangjinType(t));
    else if (col == 2)
        editor->setCurrentIndex(GetItemIndexOfCellOfDiameter(t));
    else
        editor->setCurrentIndex(t == kSides[0] ? 0 : 1);
    StringGrid11->viewport()->update();
}

void TBoxSecFm::StringGrid11TopLeftChanged()
{
    for (QComboBox* c : {ComboBox2, ComboBox3, ComboBox7})
        c->setVisible(false);
}

void TBoxSecFm::ComboBox2Change()
{
    if (selectedCellCol != 1 || ComboBox2->currentIndex() < 0)
        return;
    // One bar type for all layers.
    for (int k = 1; k < StringGrid11->rowCount(); ++k)
        SetCell(1, k, ComboBox2->currentText());
    StringGrid11->viewport()->update();
}

void TBoxSecFm::ComboBox3Change()
{
    if (selectedCellCol != 2 || ComboBox3->currentIndex() < 0)
        return;
    SetCell(2, selectedCellRow, ComboBox3->currentText());
    StringGrid11->viewport()->update();
}

void TBoxSecFm::ComboBox7Change()
{
    if (selectedCellCol != 5 || ComboBox7->currentIndex() < 0)
        return;
    for (int k = 1; k < StringGrid11->rowCount(); ++k)
        SetCell(5, k, ComboBox7->currentText());
    StringGrid11->viewport()->update();
}

void TBoxSecFm::PageControl1Change()
{
    QWidget* page = PageControl1->currentWidget();
    if (page != TabSheet3 && page != TabSheet5 && page != TabSheet7)
        return;
    RefreshSection();
    if (page == TabSheet3)
        return;
    const TSectionDots dots = CollectSectionDots(secOlines, secData);
    if (dots.all.isEmpty())
        return;
    if (page == TabSheet5) {
        if (dots.mixedClasses) {
            ShowMessageBox(QStringLiteral("截面中点筋类型不一致!"), MB_OKCANCEL | MB_ICONWARNING, kCaption);
            return;
        }
        ComboBox19->setCurrentIndex(dots.all.first().gjClass);
        SpinEdit3->setValue(int(dots.upper.size()));
        SpinEdit4->setValue(int(dots.lower.size()));
        Edit20->setText(Str(RoundByFormat(dots.upperDepth, 4)));
        Edit22->setText(Str(RoundByFormat(dots.lowerHeight, 4)));
        const int first = DiameterItem(ComboBox18, dots.all.first().diameter, 0);
        ComboBox18->setCurrentIndex(dots.upper.isEmpty() ? first
                                                         : DiameterItem(ComboBox18, dots.upper.last().diameter, 0));
        ComboBox21->setCurrentIndex(dots.lower.isEmpty() ? first
                                                         : DiameterItem(ComboBox21, dots.lower.last().diameter, 0));
        return;
    }
    if (dots.mixedClasses) {
        ShowMessageBox(QStringLiteral("截面中点筋类型不一致，请确保点钢筋类型一致后再操作!"),
                       MB_OKCANCEL | MB_ICONWARNING, kCaption);
        return;
    }
    ComboBox23->setCurrentIndex(dots.all.first().gjClass);
    SpinEdit5->setValue(int(dots.all.size()));
    Edit28->setText(Str(RoundByFormat(GetDistanceOfPointToLine(secOlines[1], dots.all.first().centre), 4)));
    ComboBox22->setCurrentIndex(DiameterItem(ComboBox22, dots.all.first().diameter, 0));
}

void TBoxSecFm::CheckBox6Click()
{
    Edit13->setEnabled(CheckBox6->isChecked());
    Label27->setEnabled(CheckBox6->isChecked());
}

void TBoxSecFm::ShowCalculationPage(QWidget* page)
{
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet8), false);
    PageControl1->setTabVisible(PageControl1->indexOf(page), true);
    if (PageControl1->currentWidget() == page)
        PageControl1Change();
    else
        PageControl1->setCurrentWidget(page);
}

void TBoxSecFm::done(int r)
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    const auto tag = w ? w->activeTextLine.tag1 : decltype(w->activeTextLine.tag1){};
    ResetDrawingModesAndSelection();
    if (w)
        w->activeTextLine.tag1 = tag;
    TEditorDialog::done(r);
}

void InstallBoxSecEditor() { RegisterModalFormEditor<TBoxSecFm>(QStringLiteral("TBoxSecFm")); }

void OpenBoxSecFmOnBars(const TOLines& section, const TOLines& bars)
{
    TBoxSecFm fm(HostDialogParent());
    fm.Olines = section;
    fm.barOlines = bars;
    fm.isPlacedOnBar = true;
    fm.FormInitialize();
    ShowFormModal(fm);
}
