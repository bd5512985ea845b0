#include "EleSegFm.h"
#include "forms/EditorDialog.h"
#include "BridgeHelp.h"

#include "BridgeFormSteps.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/TextReport.h"
#include "forms/DialogSupport.h"
#include "forms/remain.h"

#include "alignment/RouteProject.h"
#include "analysis/FrameResults.h"
#include "objects/GeoPrimitives.h"
#include "select/OlinesSelect.h"

#include "frames/BoundFrames.h"
#include "frames/OlinesFrames.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/PsbOlinesDraw.h"
#include "builders/GirderSegments.h"
#include "segments/SegmentEndSections.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentStageDiagrams.h"
#include "segments/SegmentSupports.h"
#include "segments/SegmentTendonLayouts.h"
#include "segments/SegmentTypes.h"
#include "segments/SegmentWeights.h"
#include "segments/StageCollectors.h"
#include "segments/TendonCollectors.h"
#include "segments/WholeBridgeTendons.h"
#include "plot/PlotLine.h"
#include "tendons/BentTendonFamilies.h"
#include "tendons/BottomSlabTendon.h"
#include "prestress/PrestressTendon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QTextEdit>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <tuple>

namespace {

const QStringList kGrades = {QStringLiteral("C40"), QStringLiteral("C45"), QStringLiteral("C50"), QStringLiteral("C55"),
                             QStringLiteral("C60")};
const QStringList kTypes = {QStringLiteral("悬浇段"), QStringLiteral("0#块"), QStringLiteral("合拢段"),
                            QStringLiteral("边直段")};

QString Num(double v) { return FloatToStr(v); }

int Index(double v, int count)
{
    const int i = int(RoundHalfEven(v));
    return i >= 0 && i < count ? i : 0;
}

QComboBox* Combo(QWidget* parent, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->addItems(items);
    return c;
}

QSpinBox* Spin(QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setRange(0, 100000);
    return s;
}

double Number(const QLineEdit* e) { return e->text().trimmed().toDouble(); }

void AppendToResultWindow(const QStringList& lines)
{
    QTextEdit* editor = GetWordForm()->wordEditor;
    for (const QString& l : lines)
        editor->append(l);
}

void RemoveFromPage(const TOLinesSet& s)
{
    const TPageStoreRollback keepPage;
    for (qsizetype i = 1; i < s.size(); ++i)
        if (s[i].size() > 1)
            DeleteMylinesOlinesOfLine(s[i][1]);
}

// The objects of a kind on the shown page for which keep holds.
TOLinesSet PageObjectsWhere(int kind, const std::function<bool(const TOLines&)>& keep)
{
    TOLinesSet out{TOLines()};
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kind))
        if (o.size() > 1 && keep(o))
            out.append(o);
    return out;
}

} // namespace

TeleSegFm::TeleSegFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TeleSegFm"));
    setWindowTitle(QStringLiteral("主梁节段"));
    setMouseTracking(true);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    // 功能1: the current segment, the batch values and the segment types.
    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    auto* cur = new QGroupBox(QStringLiteral("当前节段"), p1);
    auto* cf = new QFormLayout(cur);
    ComboBox1 = Combo(cur, kGrades);
    SpinEdit1 = Spin(cur);
    Edit1 = new QLineEdit(cur);
    Edit2 = new QLineEdit(cur);
    Edit3 = new QLineEdit(cur);
    Edit4 = new QLineEdit(cur);
    ComboBox3 = Combo(cur, kTypes);
    cf->addRow(QStringLiteral("混凝土标号"), ComboBox1);
    cf->addRow(QStringLiteral("浇筑序号"), SpinEdit1);
    cf->addRow(QStringLiteral("混凝土龄期"), Edit1);
    cf->addRow(QStringLiteral("单元号"), Edit2);
    cf->addRow(QStringLiteral("左节点号"), Edit3);
    cf->addRow(QStringLiteral("右节点号"), Edit4);
    cf->addRow(QStringLiteral("节段类型"), ComboBox3);
    Button14 = new QPushButton(QStringLiteral("修改(&X)"), cur);
    cf->addRow(Button14);
    l1->addWidget(cur);
    auto* batch = new QGroupBox(QStringLiteral("框选节段信息批量设置"), p1);
    auto* bf = new QFormLayout(batch);
    ComboBox2 = Combo(batch, kGrades);
    SpinEdit2 = Spin(batch);
    Edit5 = new QLineEdit(batch);
    bf->addRow(QStringLiteral("混凝土标号"), ComboBox2);
    bf->addRow(QStringLiteral("浇筑序号"), SpinEdit2);
    bf->addRow(QStringLiteral("混凝土龄期"), Edit5);
    CheckBox20 = new QCheckBox(QStringLiteral("选"), batch);
    CheckBox21 = new QCheckBox(QStringLiteral("选"), batch);
    CheckBox22 = new QCheckBox(QStringLiteral("选"), batch);
    for (QCheckBox* c : {CheckBox20, CheckBox21, CheckBox22})
        c->setChecked(true);
    CheckBox5 = new QCheckBox(QStringLiteral("等浇筑序号"), batch);
    {
        auto* w = new QWidget(batch);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        for (QCheckBox* c : {CheckBox20, CheckBox21, CheckBox22, CheckBox5})
            h->addWidget(c);
        bf->addRow(w);
    }
    Button11 = new QPushButton(QStringLiteral("设置(&S)"), batch);
    bf->addRow(Button11);
    l1->addWidget(batch);
    Button47 = new QPushButton(QStringLiteral("1、单元节段类型定义自动化(&A)"), p1);
    l1->addWidget(Button47);
    Button16 = new QPushButton(QStringLiteral("框选主梁节段自动编码(&E)"), p1);
    l1->addWidget(Button16);
    Button35 = new QPushButton(QStringLiteral("梁体外钢束定位(&W)"), p1);
    l1->addWidget(Button35);
    Button25 = new QPushButton(QStringLiteral("框选梁体钢束删除(&O)"), p1);
    l1->addWidget(Button25);
    l1->addStretch();
    PageControl1->addTab(p1, QStringLiteral("功能1"));

    // 功能2: end sections, weights and the bar model; girder-wide values.
    auto* p2 = new QWidget;
    auto* l2 = new QVBoxLayout(p2);
    Button6 = new QPushButton(QStringLiteral("创建节段左截面(&L)"), p2);
    Button7 = new QPushButton(QStringLiteral("创建节段右截面(&R)"), p2);
    Button10 = new QPushButton(QStringLiteral("框选节段重量(&W)"), p2);
    Button8 = new QPushButton(QStringLiteral("创建结构有限元模型(&M)"), p2);
    for (QPushButton* b : {Button6, Button7, Button10, Button8})
        l2->addWidget(b);
    // The girder-wide values and the numbered steps that use them.
    auto* values = new QGroupBox(QStringLiteral("桥梁自动处理"), p2);
    values->setObjectName(QStringLiteral("GroupBridgeAutomation"));
    auto* vf = new QFormLayout(values);
    for (auto [edit, label, text] :
         {std::tuple{&Edit57, u"挂篮重量(kN)：", "600"}, std::tuple{&Edit58, u"挂篮力矩(kNm)：", "600"},
          std::tuple{&Edit97, u"二期恒载(kN/m)：", "160"}, std::tuple{&Edit98, u"初始桩号:", "0"},
          std::tuple{&Edit99, u"距离中线距离：", "-3.6"}}) {
        *edit = new QLineEdit(QString::fromLatin1(text), values);
        vf->addRow(QString::fromUtf16(label), *edit);
    }
    l2->addWidget(values);
    Button53 = new QPushButton(QStringLiteral("4、钢束编码唯一性处理(&W)"), values);
    Button49 = new QPushButton(QStringLiteral("6、约束定义自动化(&B)"), values);
    Button51 = new QPushButton(QStringLiteral("7、桥梁施工阶段规划对象(&H)"), values);
    Button31 = new QPushButton(QStringLiteral("2、单元、节点编码自动化(&G)"), values);
    Button20 = new QPushButton(QStringLiteral("3、 全桥钢束布置自动化(&Y)"), values);
    Button33 = new QPushButton(QStringLiteral("5、钢束张拉序号自动化(&I)"), values);
    for (QPushButton* b : {Button31, Button20, Button53, Button33, Button49, Button51})
        vf->addRow(b);
    auto* diagrams = new QGroupBox(QStringLiteral("批量生成施工阶段结构图"), p2);
    auto* df = new QFormLayout(diagrams);
    SpinEdit9 = new QSpinBox(diagrams);
    SpinEdit9->setRange(1, 1000);
    SpinEdit9->setValue(3);
    df->addRow(QStringLiteral("页面最大阶段数："), SpinEdit9);
    Button26 = new QPushButton(QStringLiteral("创建(&I)"), diagrams);
    df->addRow(Button26);
    l2->addWidget(diagrams);
    auto* offset = new QGroupBox(QStringLiteral("平行节段偏心设置"), p2);
    auto* of = new QFormLayout(offset);
    Edit92 = new QLineEdit(QStringLiteral("-3.6"), offset);
    Button50 = new QPushButton(QStringLiteral("设置(&J)"), offset);
    of->addRow(QStringLiteral("距离中线距离："), Edit92);
    of->addRow(Button50);
    l2->addWidget(offset);
    l2->addStretch();
    PageControl1->addTab(p2, QStringLiteral("功能2"));

    // 其它钢束1: the type I (sagging) and type II (hogging) tendons; the
    // pictures give the dimensions, the edits carry the keys as names.
    auto* p3 = new QWidget;
    auto* l3 = new QVBoxLayout(p3);
    auto* types = new QTabWidget(p3);
    types->setObjectName(QStringLiteral("PageControl2"));
    l3->addWidget(types);
    struct TEditDef
    {
        const char* key;
        const char* name;
        const char* start;
    };
    auto typePage = [&](const QString& caption, QMap<QString, QLineEdit*>& edits, std::initializer_list<TEditDef> defs,
                        QPushButton*& button, const char* buttonName) {
        auto* page = new QWidget;
        auto* f = new QFormLayout(page);
        for (const TEditDef& d : defs) {
            auto* e = new QLineEdit(QString::fromLatin1(d.start), page);
            e->setObjectName(QString::fromLatin1(d.name));
            f->addRow(QString::fromLatin1(d.key).chopped(1), e);
            edits[QString::fromLatin1(d.key)] = e;
        }
        button = new QPushButton(QStringLiteral("钢束布置(&B)"), page);
        button->setObjectName(QString::fromLatin1(buttonName));
        f->addRow(button);
        types->addTab(page, caption);
    };
    typePage(QStringLiteral("类型I"), TypeIEdits,
             {{"LW1=", "Edit24", "1"},
              {"LH1=", "Edit63", "0.5"},
              {"LW2=", "Edit64", "3"},
              {"LH2=", "Edit25", "2.5"},
              {"midW=", "Edit27", "3"},
              {"RW1=", "Edit60", "1"},
              {"RH1=", "Edit61", "0.5"},
              {"R=", "Edit26", "5"}},
             Button18, "Button18");
    typePage(QStringLiteral("类型II"), TypeIIEdits,
             {{"LW1=", "Edit70", "0"},
              {"LH1=", "Edit68", "0.2"},
              {"LW2=", "Edit66", "3"},
              {"LH2=", "Edit67", "3"},
              {"midW=", "Edit62", "3"},
              {"RW1=", "Edit69", "0"},
              {"RH1=", "Edit65", "3"},
              {"R=", "Edit72", "6"},
              {"R1=", "Edit71", "6"}},
             Button29, "Button29");
    Edit64 = TypeIEdits[QStringLiteral("LW2=")];
    Edit27 = TypeIEdits[QStringLiteral("midW=")];
    Edit66 = TypeIIEdits[QStringLiteral("LW2=")];
    Edit62 = TypeIIEdits[QStringLiteral("midW=")];
    PageControl1->addTab(p3, QStringLiteral("其它钢束1"));

    auto* p4 = new QWidget;
    auto* l4 = new QVBoxLayout(p4);
    auto* stages = new QGroupBox(QStringLiteral("施工步批量设置"), p4);
    auto* sf = new QFormLayout(stages);
    Edit90 = new QLineEdit(stages);
    sf->addRow(QStringLiteral("施工步"), Edit90);
    Edit90->setText(QStringLiteral("1"));
    Button41 = new QPushButton(QStringLiteral("增量修改(&X)"), stages);
    sf->addRow(Button41);
    Button39 = new QPushButton(QStringLiteral("设置(&S)"), stages);
    sf->addRow(Button39);
    l4->addWidget(stages);
    Button3 = new QPushButton(QStringLiteral("设置左端合龙段荷载(&L)"), p4);
    Button5 = new QPushButton(QStringLiteral("设置右端合龙段荷载(&Y)"), p4);
    l4->addWidget(Button3);
    l4->addWidget(Button5);
    auto* traveller = new QGroupBox(QStringLiteral("悬臂端挂篮荷载设置"), p4);
    auto* tl = new QHBoxLayout(traveller);
    CheckLeft = new QCheckBox(QStringLiteral("左端"), traveller);
    CheckRight = new QCheckBox(QStringLiteral("右端"), traveller);
    CheckCurrent = new QCheckBox(QStringLiteral("当前对象"), traveller);
    CheckLeft->setChecked(true);
    CheckRight->setChecked(true);
    Button40 = new QPushButton(QStringLiteral("设置(&Z)"), traveller);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckLeft, CheckRight, CheckCurrent, Button40})
        tl->addWidget(w);
    l4->addWidget(traveller);
    auto* params = new QGroupBox(QStringLiteral("框选单元参数批量修改"), p4);
    auto* pf = new QFormLayout(params);
    ComboBox4 = Combo(params, kGrades);
    ComboBox4->setCurrentIndex(2);
    CheckGrade = new QCheckBox(QStringLiteral("选择"), params);
    Edit91 = new QLineEdit(QStringLiteral("7"), params);
    CheckAge = new QCheckBox(QStringLiteral("选择"), params);
    auto row = [params](QWidget* a, QWidget* b) {
        auto* w = new QWidget(params);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a);
        h->addWidget(b);
        return w;
    };
    pf->addRow(QStringLiteral("混凝土标号"), row(ComboBox4, CheckGrade));
    pf->addRow(QStringLiteral("混凝土龄期"), row(Edit91, CheckAge));
    Button45 = new QPushButton(QStringLiteral("修改(&G)"), params);
    pf->addRow(Button45);
    l4->addWidget(params);
    Button9 = new QPushButton(QStringLiteral("删除所有节段对象(&D)"), p4);
    l4->addWidget(Button9);
    {
        auto* types = new QGroupBox(QStringLiteral("节段类型与荷载"), p4);
        auto* tv = new QVBoxLayout(types);
        const std::pair<int, const char16_t*> defs[] = {
            {0, u"框选0#块定义(&K)"}, {100, u"框选边直段定义(&B)"}, {200, u"框选悬浇段定义(&x)"}};
        for (int i = 0; i < 3; ++i) {
            Button34[i] = new QPushButton(QString::fromUtf16(defs[i].second), types);
            Button34[i]->setProperty("tag", defs[i].first);
            tv->addWidget(Button34[i]);
        }
        Button27 = new QPushButton(QStringLiteral("节段湿重效应(&H)"), types);
        TravellerButton = new QPushButton(QStringLiteral("施工阶段挂篮荷载加载(&J)"), types);
        Button38 = new QPushButton(QStringLiteral("约束节点精确捕捉(&Y)"), types);
        for (QPushButton* b : {Button27, TravellerButton, Button38})
            tv->addWidget(b);
        l4->addWidget(types);
        auto* origin = new QGroupBox(QStringLiteral("梁体左上角点坐标设置"), p4);
        auto* of4 = new QFormLayout(origin);
        Edit87 = new QLineEdit(QStringLiteral("0"), origin);
        Edit88 = new QLineEdit(QStringLiteral("0"), origin);
        of4->addRow(QStringLiteral("X"), Edit87);
        of4->addRow(QStringLiteral("Y"), Edit88);
        Button36 = new QPushButton(QStringLiteral("设置(&Z)"), origin);
        of4->addRow(Button36);
        l4->addWidget(origin);
    }
    l4->addStretch();
    PageControl1->addTab(p4, QStringLiteral("功能3"));
    auto editsPage = [this](const QString& caption, QLineEdit** edits, const QStringList& labels) {
        auto* page = new QWidget;
        auto* f = new QFormLayout(page);
        for (int i = 0; i < labels.size(); ++i) {
            edits[i] = new QLineEdit(page);
            f->addRow(labels[i], edits[i]);
        }
        PageControl1->addTab(page, caption);
    };
    editsPage(QStringLiteral("边跨底板钢束布置"), SideSpanEdits,
              {QStringLiteral("LH1"), QStringLiteral("LH2"), QStringLiteral("LD1"), QStringLiteral("LD2"),
               QStringLiteral("RH1"), QStringLiteral("RH2"), QStringLiteral("RD1"), QStringLiteral("RD2"),
               QStringLiteral("DH")});
    editsPage(QStringLiteral("中跨底板钢束布置"), MidSpanEdits,
              {QStringLiteral("LH1"), QStringLiteral("LH2"), QStringLiteral("D1"), QStringLiteral("D2"),
               QStringLiteral("DH")});
    // H1, D1, D2, R, DH, TD.
    editsPage(QStringLiteral("负弯矩钢束"), NegativeEdits,
              {QStringLiteral("锚点下落："), QStringLiteral("锚点平距："), QStringLiteral("斜段平距："),
               QStringLiteral("钢束半径："), QStringLiteral("间距："), QStringLiteral("顶板下距离：")});

    // The tendon layout pages: their remaining fields, defaults and buttons.
    auto pageForm = [this](const QString& caption) {
        for (int i = 0; i < PageControl1->count(); ++i)
            if (PageControl1->tabText(i) == caption)
                return static_cast<QFormLayout*>(PageControl1->widget(i)->layout());
        return static_cast<QFormLayout*>(nullptr);
    };
    {
        QFormLayout* f = pageForm(QStringLiteral("负弯矩钢束"));
        QWidget* page = f->parentWidget();
        f->insertRow(0, new QLabel(QStringLiteral("负弯矩钢束布置(可以是顶板直线束和腹板负弯矩束)"), page));
        f->insertRow(1, new QLabel(QStringLiteral("框选节段数必"), page),
                     new QLabel(QStringLiteral("须偶数且对称"), page));
        const char* defaults[] = {"2", "0", "4", "6", "0.17", "0.25"};
        for (int i = 0; i < 6; ++i)
            NegativeEdits[i]->setText(QString::fromLatin1(defaults[i]));
        Edit38 = new QLineEdit(QStringLiteral("1"), page);
        f->addRow(QStringLiteral("张拉施工阶段："), Edit38);
        CheckNegOuter = new QCheckBox(QStringLiteral("最外单根束"), page);
        CheckTopStraight = new QCheckBox(QStringLiteral("顶板直线钢束"), page);
        f->addRow(CheckNegOuter, CheckTopStraight);
        Button12 = new QPushButton(QStringLiteral("钢束布置(&B)"), page);
        f->addRow(Button12);
    }
    {
        QFormLayout* f = pageForm(QStringLiteral("边跨底板钢束布置"));
        QWidget* page = f->parentWidget();
        // LH1, LH2, LD1, LD2, RH1, RH2, RD1, RD2, DH.
        const char* defaults[] = {"1.2", "0.473", "0.5", "1.361", "0.65", "0.35", "0.2", "1.139", "0.15"};
        const char* names[] = {"Edit53", "Edit46", "Edit45", "Edit54", "Edit51",
                               "Edit48", "Edit50", "Edit49", "Edit47"};
        for (int i = 0; i < 9; ++i) {
            SideSpanEdits[i]->setText(QString::fromLatin1(defaults[i]));
            SideSpanEdits[i]->setObjectName(QString::fromLatin1(names[i]));
        }
        CheckBox7 = new QCheckBox(QStringLiteral("最外单根束"), page);
        f->addRow(CheckBox7);
        auto* box = new QGroupBox(QStringLiteral("边跨位置"), page);
        auto* bl = new QHBoxLayout(box);
        RadioGroup2 = new QButtonGroup(page);
        for (int i = 0; i < 2; ++i) {
            auto* r = new QRadioButton(i == 0 ? QStringLiteral("左边跨") : QStringLiteral("右边跨"), box);
            RadioGroup2->addButton(r, i);
            bl->addWidget(r);
        }
        RadioGroup2->button(0)->setChecked(true);
        f->addRow(box);
        Button32 = new QPushButton(QStringLiteral("数据对调(&T)"), page);
        Button23 = new QPushButton(QStringLiteral("钢束布置(&B)"), page);
        f->addRow(Button32, Button23);
    }
    {
        QFormLayout* f = pageForm(QStringLiteral("中跨底板钢束布置"));
        QWidget* page = f->parentWidget();
        const char* defaults[] = {"0.75", "0.373", "0.5", "1.361", "0.15"};
        for (int i = 0; i < 5; ++i)
            MidSpanEdits[i]->setText(QString::fromLatin1(defaults[i]));
        const char* right[][2] = {{"RD1", "0.5"}, {"RD2", "1.361"}, {"RH1", "0.75"}, {"RH2", "0.373"}};
        for (int i = 0; i < 4; ++i) {
            MidSpanRightEdits[i] = new QLineEdit(QString::fromLatin1(right[i][1]), page);
            f->addRow(QString::fromLatin1(right[i][0]), MidSpanRightEdits[i]);
        }
        CheckMidOuter = new QCheckBox(QStringLiteral("最外单根束"), page);
        f->addRow(CheckMidOuter);
        Button17 = new QPushButton(QStringLiteral("钢束布置(&B)"), page);
        f->addRow(Button17);
    }

    auto* show = new QGroupBox(QStringLiteral("显示控制"), this);
    auto* sl = new QHBoxLayout(show);
    RadioGroup1 = new QButtonGroup(this);
    int id = 0;
    for (const char16_t* item :
         {u"不显示", u"单元号", u"节点号", u"浇筑序号", u"施工步", u"混凝土标号", u"混凝土龄期"}) {
        auto* r = new QRadioButton(QString::fromUtf16(item), show);
        RadioGroup1->addButton(r, id++);
        sl->addWidget(r);
    }
    root->addWidget(show);

    Button4 = new QPushButton(QStringLiteral("帮助(&H)"), this);
    Button1 = new QPushButton(QStringLiteral("关闭(&C)"), this);
    root->addLayout(ButtonRow({Button4}, {Button1}));

    AddExtractionControls();

    // FormCreate: the first page and the display choice of the program.
    PageControl1->setCurrentIndex(0);
    const int sh = Index(GetLineValue(DisplayControlLine(), QStringLiteral("SH=")), 7);
    RadioGroup1->button(sh)->setChecked(true);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup1Click(i); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    connect(Button47, &QPushButton::clicked, this, [this] { Button47Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    const std::pair<QPushButton*, void (TeleSegFm::*)()> commands[] = {
        {Button3, &TeleSegFm::Button3Click},         {Button5, &TeleSegFm::Button5Click},
        {Button40, &TeleSegFm::Button40Click},       {Button41, &TeleSegFm::Button41Click},
        {Button45, &TeleSegFm::Button45Click},       {Button49, &TeleSegFm::Button49Click},
        {Button50, &TeleSegFm::Button50Click},       {Button51, &TeleSegFm::Button51Click},
        {Button53, &TeleSegFm::Button53Click},       {Button9, &TeleSegFm::Button9Click},
        {Button4, &TeleSegFm::Button4Click},         {Button12, &TeleSegFm::Button12Click},
        {Button17, &TeleSegFm::Button17Click},       {Button31, &TeleSegFm::Button31Click},
        {Button14, &TeleSegFm::Button14Click},       {Button11, &TeleSegFm::Button11Click},
        {Button16, &TeleSegFm::Button16Click},       {Button27, &TeleSegFm::Button27Click},
        {TravellerButton, &TeleSegFm::Button1Click}, {Button36, &TeleSegFm::Button36Click},
        {Button38, &TeleSegFm::Button38Click},       {Button39, &TeleSegFm::Button39Click},
        {Button26, &TeleSegFm::Button26Click},       {Button23, &TeleSegFm::Button23Click},
        {Button32, &TeleSegFm::Button32Click},       {Button18, &TeleSegFm::Button18Click},
        {Button29, &TeleSegFm::Button29Click},       {Button35, &TeleSegFm::Button35Click},
        {Button25, &TeleSegFm::Button25Click},       {Button20, &TeleSegFm::Button20Click},
        {Button33, &TeleSegFm::Button33Click}};
    for (const auto& [button, handler] : commands)
        connect(button, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    connect(CheckTopStraight, &QCheckBox::toggled, this, [this](bool on) { CheckBox4Click(on); });
    for (QPushButton* b : Button34)
        connect(b, &QPushButton::clicked, this, [this, b] { Button34Click(b->property("tag").toInt()); });
}

void TeleSegFm::mouseMoveEvent(QMouseEvent* e)
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
    QDialog::mouseMoveEvent(e);
}

void TeleSegFm::FormInitialize()
{
    isInitialProcess = 0;
    if (Olines.size() > 1) {
        const TLine& l = Olines[1];
        auto v = [&](const char* key) { return GetLineValue(l, QString::fromLatin1(key)); };
        ComboBox1->setCurrentIndex(Index(v("CB="), kGrades.size()));
        SpinEdit1->setValue(int(RoundHalfEven(v("sgb="))));
        Edit1->setText(Num(v("lq=")));
        Edit2->setText(Num(v("dyh=")));
        Edit3->setText(Num(v("jdh1=")));
        Edit4->setText(Num(v("jdh2=")));
        ComboBox3->setCurrentIndex(Index(v("HLD="), kTypes.size()));
        ComboBox2->setCurrentIndex(ComboBox1->currentIndex());
        SpinEdit2->setValue(SpinEdit1->value());
        Edit5->setText(Edit1->text());

        const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
        if (framed.size() > 1) {
            TOLines all{TLine()};
            for (qsizetype i = 1; i < framed.size(); ++i)
                all.append(framed[i].mid(1));
            const TOlinesLimit b = GetOlinesLimit(all);
            const double len = b.MaxX - b.MinX;
            const double e = (len - 2) / 3;
            const double third = double(RoundHalfEven(len / 3));
            Edit64->setText(Num((len - 2) - 2 * e));
            Edit27->setText(Num(double(RoundHalfEven(e))));
            Edit66->setText(Num(third));
            Edit62->setText(Num(len - 2 * third));
        }
    }
    isNeedChange = 1;
    TLine line30;
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        line30 = w->Line30;
    const struct
    {
        QLineEdit* edit;
        const char* key;
        const char* zeroAs;
    } fields[] = {{Edit57, "GuaLan1=", "600"},
                  {Edit58, "GuaLan2=", "600"},
                  {Edit97, "HenZP=", "160"},
                  {Edit98, "StakD=", nullptr},
                  {Edit99, "CenD=", nullptr}};
    for (const auto& f : fields) {
        f.edit->setText(Num(GetLineValue(line30, QString::fromLatin1(f.key))));
        if (f.zeroAs && f.edit->text() == QStringLiteral("0"))
            f.edit->setText(QString::fromLatin1(f.zeroAs));
    }
}

void TeleSegFm::PageControl1Change()
{
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    if (!w)
        return;
    const QString page = PageControl1->tabText(PageControl1->currentIndex());
    // The remembered values of a page, when its marker key is set.
    auto restore = [](const TLine& line, const char* marker, QLineEdit* const* edits,
                      std::initializer_list<const char*> keys) {
        if (GetLineValue(line, QString::fromLatin1(marker)) == 0)
            return;
        int i = 0;
        for (const char* key : keys)
            edits[i++]->setText(Num(GetLineValue(line, QString::fromLatin1(key))));
    };
    if (page == QStringLiteral("边跨底板钢束布置"))
        restore(w->Line26, "LH1=", SideSpanEdits,
                {"LH1=", "LH2=", "LD1=", "LD2=", "RH1=", "RH2=", "RD1=", "RD2=", "DH="});
    else if (page == QStringLiteral("功能2") && Olines.size() > 1)
        Edit90->setText(Num(GetLineValue(Olines[1], QStringLiteral("SGB="))));
    else if (page == QStringLiteral("中跨底板钢束布置")) {
        restore(w->Line27, "LH1=", MidSpanEdits, {"LH1=", "LH2=", "LD1=", "LD2=", "DH="});
        restore(w->Line27, "LH1=", MidSpanRightEdits, {"RD1=", "RD2=", "RH1=", "RH2="});
    } else if (page == QStringLiteral("负弯矩钢束"))
        restore(w->Line28, "TD=", NegativeEdits, {"H1=", "D1=", "D2=", "R=", "DH=", "TD="});
}

void TeleSegFm::RadioGroup1Click(int index)
{
    SetLineValue(DisplayControlLine(), QStringLiteral("SH="), index);
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button47Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    TOLinesSet typed;
    // Everything is decided before the page changes: segments that cannot be
    // ordered leave the page as it is.
    if (!RunFormStep([&] { typed = ClassifyGirderSegmentTypes(framed); }))
        return;
    for (qsizetype i = 1; i < framed.size(); ++i)
        DeleteMylinesOlinesOfLine(framed[i][1]);
    AppendOlinesSetToMylines(typed);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::AppendEndSection(bool left)
{
    TOLines section;
    if (!RunFormStep([&] { section = left ? ExtractLeftSecOlines(Olines) : ExtractRightSecOlines(Olines); }))
        return;
    if (section.size() < 2) {
        ShowMessageBox(QStringLiteral("节段没有可读取的端截面数据"), MB_OK | MB_ICONWARNING);
        return;
    }
    AppendOlinesToMylines(section);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button6Click() { AppendEndSection(true); }

void TeleSegFm::Button7Click() { AppendEndSection(false); }

void TeleSegFm::Button10Click()
{
    TOLinesSet girder = GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind));
    if (girder.size() < 2)
        girder = {TOLines(), Olines};
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    QStringList lines;
    if (!RunFormStep([&] { lines = GetSegmentWeightReportLines(girder, piers); }))
        return;
    ShowTextReport(lines, this);
}

void TeleSegFm::Button8Click()
{
    TOLinesSet all;
    ExtractOlinesSetByUseTypeFromActivePage(kGirderSegmentKind, QString(), all);
    const TOLinesSet ordered = GetArrangedEleOlinesSet(all);
    if (ordered.size() < 2)
        return;
    TOLines model;
    if (!RunFormStep([&] { model = CreateGirderPlaneBarModel(ordered); }))
        return;
    AppendOlinesToMylines(model);
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::ClosureLoads(bool left)
{
    TOLinesSet loads;
    // Everything is computed before the page changes: a missing closure
    // segment or an unreadable weight leaves nothing half placed.
    const bool ok = RunFormStep([&] {
        const TOLinesSet group = GetGroupSegOlinesSet(Olines, GetMylinesOlinesSetOfUseType(kGirderSegmentKind));
        TOLines l, r;
        ExtractEndHLDSegOlines(l, r, group, GetAllPagesOlinesSetOfUseType(kGirderSegmentKind));
        loads = CreateClosureSegmentLoads(left ? l : r, left);
    });
    if (!ok)
        return;
    AppendOlinesSetToMylines(loads);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button3Click() { ClosureLoads(true); }

void TeleSegFm::Button5Click() { ClosureLoads(false); }

void TeleSegFm::Button40Click()
{
    TOLinesSet list = GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind));
    if (list.size() < 2)
        list = {TOLines(), Olines};
    else if (CheckCurrent->isChecked())
        list.append(Olines);
    const TOLinesSet loads =
        CreateTravellerLoads(list, Number(Edit57), Number(Edit58), CheckLeft->isChecked(), CheckRight->isChecked());
    AppendOlinesSetToMylines(loads);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button41Click()
{
    const double inc = Number(Edit90);
    for (int kind : {kGirderSegmentKind, kPierSegmentKind, kTendonKind}) {
        TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kind);
        RemoveFromPage(framed);
        for (qsizetype i = 1; i < framed.size(); ++i)
            if (framed[i].size() > 1)
                SetLineValue(framed[i][1], QStringLiteral("SGB="),
                             GetLineValue(framed[i][1], QStringLiteral("SGB=")) + inc);
        AppendOlinesSetToMylines(framed);
    }
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button45Click()
{
    TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    RemoveFromPage(framed);
    for (qsizetype i = 1; i < framed.size(); ++i) {
        if (CheckGrade->isChecked())
            SetLineValue(framed[i][1], QStringLiteral("CB="), ComboBox4->currentIndex());
        if (CheckAge->isChecked())
            SetLineValue(framed[i][1], QStringLiteral("lq="), Number(Edit91));
    }
    AppendOlinesSetToMylines(framed);
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button49Click()
{
    RemoveFromPage(PageObjectsWhere(kSpaceNodeKind, IsOlinesCanUse));
    const TOLinesSet ordered = GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind));
    if (ordered.size() < 2)
        return;
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    AppendOlinesSetToMylines(CreateSupportRestraints(ordered, piers, GetMylinesOlinesSet()));
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button50Click()
{
    TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    RemoveFromPage(framed);
    for (qsizetype i = 1; i < framed.size(); ++i)
        for (qsizetype k = 1; k < framed[i].size(); ++k)
            SetLineValue(framed[i][k], QStringLiteral("PX="), Number(Edit92));
    AppendOlinesSetToMylines(framed);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button51Click()
{
    const TOlinesLimit b = GetOlinesLimit(Olines);
    AppendOlinesToMylines(CreateStagePlanningOlines({b.MinX, b.MaxY}));
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button53Click()
{
    const TOLinesSet usable = PageObjectsWhere(kTendonKind, IsOlinesCanUse);
    RemoveFromPage(usable);
    TOLinesSet tendons = DeleteRepeatedOlinesFromSet(usable);
    if (MakeOlinesNamesUnique(tendons) != 0)
        ShowMessageBox(QStringLiteral("有钢束编码重名，现已处理,"), MB_OK | MB_ICONWARNING);
    AppendOlinesSetToMylines(tendons);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button9Click()
{
    RemoveFromPage(GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind));
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button4Click() { ShowFormHelp(kBridgeHelp); }

TOLinesSet TeleSegFm::LayoutSegments() const
{
    return isInitialProcess == 1 ? initialBeamOlinesSet : GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
}

void TeleSegFm::Button12Click()
{
    if (CheckTopStraight->isChecked())
        for (int i : {0, 2, 3}) // H1, D2, R
            NegativeEdits[i]->setText(QStringLiteral("0"));
    TNegativeTendonParams p;
    p.H1 = Number(NegativeEdits[0]);
    p.D1 = Number(NegativeEdits[1]);
    p.D2 = Number(NegativeEdits[2]);
    p.R = Number(NegativeEdits[3]);
    p.DH = Number(NegativeEdits[4]);
    p.TD = Number(NegativeEdits[5]);
    p.jdX = Number(Edit38);
    p.outermostOnly = CheckNegOuter->isChecked();
    p.topStraight = CheckTopStraight->isChecked();
    TOLinesSet tendons;
    if (!RunFormStep([&] { tendons = CreateNegativeMomentTendons(LayoutSegments(), p); }))
        return;
    if (TWindowData* w = ProjectManager().GetActiveWindowData(); w && tendons.size() > 1) {
        const char* keys[] = {"H1=", "D1=", "D2=", "R=", "DH=", "TD="};
        for (int i = 0; i < 6; ++i)
            SetLineValue(w->Line28, QString::fromLatin1(keys[i]), Number(NegativeEdits[i]));
    }
    AppendOlinesSetToMylines(tendons);
    if (ObjectDispatchHost().ResetDrawingModes)
        ObjectDispatchHost().ResetDrawingModes();
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button17Click()
{
    TMidSpanTendonParams p;
    p.LH1 = Number(MidSpanEdits[0]);
    p.LH2 = Number(MidSpanEdits[1]);
    p.LD1 = Number(MidSpanEdits[2]);
    p.LD2 = Number(MidSpanEdits[3]);
    p.DH = Number(MidSpanEdits[4]);
    p.RD1 = Number(MidSpanRightEdits[0]);
    p.RD2 = Number(MidSpanRightEdits[1]);
    p.RH1 = Number(MidSpanRightEdits[2]);
    p.RH2 = Number(MidSpanRightEdits[3]);
    p.outermostOnly = CheckMidOuter->isChecked();
    TOLinesSet tendons;
    if (!RunFormStep([&] { tendons = CreateMidSpanTendons(LayoutSegments(), p); }))
        return;
    // The mid-span page keeps its values in its own slot; the side-span
    // values in Line26 stay as they are.
    if (TWindowData* w = ProjectManager().GetActiveWindowData(); w && tendons.size() > 1) {
        w->Line27 = tendons.last()[1];
        w->Line27.ControlValue = 0;
    }
    AppendOlinesSetToMylines(tendons);
    if (ObjectDispatchHost().ResetDrawingModes)
        ObjectDispatchHost().ResetDrawingModes();
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button31Click()
{
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    // Segments that cannot be ordered are named before anything else.
    if (!RunFormStep([&] { CheckSegmentsCanBeOrdered(framed); }))
        return;
    const TOLinesSet ordered = GetArrangedEleOlinesSet(framed);
    TOLinesSet moved = ordered;
    if (CheckBridgeBeamOlinesSet(moved)) {
        if (ShowMessageBox(QStringLiteral("主梁单元有间隙或错动，需要调整吗"), MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
            return;
        RemoveFromPage(ordered);
        AppendOlinesSetToMylines(moved);
        RedrawBridgeMainWindow();
        accept();
        return;
    }
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    TSegmentModelNumbering numbered;
    if (!RunFormStep([&] { numbered = NumberSegmentModel(framed, piers); }))
        return;
    RemoveFromPage(ordered);
    AppendOlinesSetToMylines(numbered.girder);
    RemoveFromPage(piers);
    AppendOlinesSetToMylines(numbered.piers);
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button14Click()
{
    const TPageStoreRollback keepPage;
    double lq = 0, dyh = 0, j1 = 0, j2 = 0;
    // Every text is converted before the page changes.
    if (!RunFormStep([&] {
            // An unnumbered segment keeps its 0.
            lq = FieldValue(Edit1, TFieldKind::Size);
            dyh = FieldValue(Edit2, TFieldKind::Count);
            j1 = FieldValue(Edit3, TFieldKind::Count);
            j2 = FieldValue(Edit4, TFieldKind::Count);
        }))
        return;
    if (Olines.size() < 2)
        return;
    DeleteMylinesOlinesOfLine(Olines[1]);
    TOLines o = Olines;
    const std::pair<const char*, double> keys[] = {{"CB=", ComboBox1->currentIndex()},
                                                   {"sgb=", SpinEdit1->value()},
                                                   {"lq=", lq},
                                                   {"dyh=", dyh},
                                                   {"jdh1=", j1},
                                                   {"jdh2=", j2},
                                                   {"HLD=", ComboBox3->currentIndex()}};
    for (const auto& [key, v] : keys)
        SetLineValue(o[1], QString::fromLatin1(key), v);
    AppendOlinesToMylines(o);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button11Click()
{
    double lq = 0;
    if (!RunFormStep([&] { lq = FieldValue(Edit5, TFieldKind::Size); }))
        return;
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    // Only the segments the ordering keeps are taken off the page.
    TOLinesSet ordered = GetArrangedEleOlinesSet(framed);
    RemoveFromPage(ordered);
    const int n = int(ordered.size() - 1);
    const double hLeft = GetOlinesLimit(ordered[1]).MaxY - GetOlinesLimit(ordered[1]).MinY;
    const double hRight = GetOlinesLimit(ordered[n]).MaxY - GetOlinesLimit(ordered[n]).MinY;
    const QList<int> pour = n == 1 ? QList<int>{SpinEdit2->value()}
                                   : BatchPourNumbers(n, SpinEdit2->value(), CheckBox5->isChecked(), hLeft >= hRight);
    for (int i = 1; i <= n; ++i) {
        TLine& l = ordered[i][1];
        if (CheckBox20->isChecked())
            SetLineValue(l, QStringLiteral("CB="), ComboBox2->currentIndex());
        if (CheckBox21->isChecked())
            SetLineValue(l, QStringLiteral("sgb="), pour[i - 1]);
        if (CheckBox22->isChecked())
            SetLineValue(l, QStringLiteral("lq="), lq);
    }
    AppendOlinesSetToMylines(ordered);
    if (n == 1)
        return;
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button16Click()
{
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    RemoveFromPage(GetArrangedEleOlinesSet(framed));
    AppendOlinesSetToMylines(SimpleSegmentNumbering(framed));
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button34Click(int tag)
{
    const int hld = tag == 0 ? 1 : tag == 100 ? 3 : 0;
    TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    RemoveFromPage(framed);
    for (qsizetype i = 1; i < framed.size(); ++i)
        SetLineValue(framed[i][1], QStringLiteral("HLD="), hld);
    AppendOlinesSetToMylines(framed);
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button27Click()
{
    TOLines load;
    if (!RunFormStep([&] { load = CreateWetWeightLoad(Olines); }))
        return;
    AppendOlinesToMylines(load);
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button1Click()
{
    double G = 0, M = 0;
    if (!RunFormStep([&] {
            G = FieldValue(Edit57);
            M = FieldValue(Edit58);
        }))
        return;
    const TOLinesSet group = GetGroupSegOlinesSet(Olines, GetMylinesOlinesSetOfUseType(kGirderSegmentKind));
    AppendOlinesSetToMylines(CreateTravellerLoads(group, G, M, true, true));
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button36Click()
{
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2) {
        ShowMessageBox(QStringLiteral("需要框选单元节段组，操作失败!"), MB_OK | MB_ICONWARNING);
        return;
    }
    double x = 0, y = 0;
    if (!RunFormStep([&] {
            x = FieldValue(Edit87);
            y = FieldValue(Edit88);
        }))
        return;
    TOLines all{TLine()};
    for (qsizetype i = 1; i < framed.size(); ++i)
        all.append(framed[i].mid(1));
    const TOlinesLimit b = GetOlinesLimit(all);
    const TOLinesSet page = GetMylinesOlinesSet();
    TOLinesSet moved = page;
    MoveOlinesSet(moved, {b.MinX, b.MaxY}, {x, y});
    ReplaceMylinesOlinesSet(page, moved);
    ProjectManager().ZoomAllActiveWindowData();
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button38Click()
{
    const TPageStoreRollback keepPage;
    TOLinesSet candidates = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (candidates.isEmpty())
        candidates.append(TOLines());
    const TOLinesSet piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    candidates.append(piers.mid(1));
    const TOLinesSet restraints = GetOlinesSetOfUseTypeInFrame(Olines, kSpaceNodeKind);
    for (const auto& [i, snapped] : SnapRestraintsToSegmentNodes(restraints, candidates)) {
        DeleteMylinesOlinesOfLine(restraints[i][1]);
        AppendOlinesToMylines(snapped);
    }
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::Button39Click()
{
    double step = 0;
    if (!RunFormStep([&] { step = FieldValue(Edit90); }))
        return;
    for (int kind : {kGirderSegmentKind, kPierSegmentKind, kTendonKind}) {
        TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kind);
        RemoveFromPage(framed);
        for (qsizetype i = 1; i < framed.size(); ++i)
            if (framed[i].size() > 1)
                SetLineValue(framed[i][1], QStringLiteral("SGB="), step);
        AppendOlinesSetToMylines(framed);
    }
    accept();
    RedrawBridgeMainWindow();
}

void TeleSegFm::StoreGirderValues()
{
    TWindowData* w = ProjectManager().GetActiveWindowData();
    const std::pair<QLineEdit*, const char*> fields[] = {
        {Edit57, "GuaLan1="}, {Edit58, "GuaLan2="}, {Edit97, "HenZP="}, {Edit98, "StakD="}, {Edit99, "CenD="}};
    QList<double> values;
    for (const auto& [edit, key] : fields)
        values << FieldValue(edit);
    if (!w)
        return;
    for (int i = 0; i < 5; ++i)
        SetLineValue(w->Line30, QString::fromLatin1(fields[i].second), values[i]);
}

namespace {

// Pages of an earlier run of the diagrams of the girder in `frame`: named as
// diagram pages, holding stage copies of segments, all within the frame's
// width.
QList<int> EarlierStagePages(const TOLines& frame)
{
    const TOlinesLimit f = GetOlinesLimit(frame);
    TProjectManager& pm = ProjectManager();
    QList<int> out;
    for (int p = 1; p <= pm.PageCount(); ++p) {
        if (!pm.GetPageName(p).startsWith(kStagePagePrefix))
            continue;
        const TOLinesSet data = pm.GetPageData(p);
        bool any = false, inside = true;
        for (qsizetype i = 1; i < data.size(); ++i) {
            const TOLines& o = data[i];
            if (!IsStageDiagramCopy(o) ||
                (o[1].LineGroupUseType != kGirderSegmentKind && o[1].LineGroupUseType != kPierSegmentKind))
                continue;
            any = true;
            const TOlinesLimit b = GetOlinesLimit(o);
            inside = inside && b.MinX >= f.MinX - 1e-6 && b.MaxX <= f.MaxX + 1e-6;
        }
        if (any && inside)
            out << p;
    }
    return out;
}

TOLinesSet WithKey(TOLinesSet s, const QString& key, int first)
{
    for (qsizetype i = 1; i < s.size(); ++i)
        SetLineValue(s[i][1], key, first + int(i) - 1);
    return s;
}

} // namespace

void TeleSegFm::Button26Click()
{
    if (!RunFormStep([&] { StoreGirderValues(); }))
        return;
    const TOLines frame = GetEnclosingFrameOlines(Olines);
    if (frame.size() < 2) {
        ShowMessageBox(QStringLiteral("没有绘制当前节段的矩形包容对象，操作失败！"), MB_OK | MB_ICONWARNING);
        return;
    }
    const TOLinesSet girder = GetArrangedEleOlinesSet(GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind));
    int segXh = 0;
    bool ok = true;
    if (!RunFormStep([&] { ok = CheckbEamSegOlinesSetSection(girder, segXh, isSecTuBian); }))
        return;
    if (!ok) {
        ShowMessageBox(QStringLiteral("第%1节段截面数据错误，操作失败！").arg(segXh), MB_OK | MB_ICONWARNING);
        return;
    }
    // The tendons: the girder's own numbered 1..n as the calculation set
    // holds them, the drawn external ones after them.
    const TTendonCollection c = ::GetNeededPsbOlinesSetForConstructionCalculation(GetMylinesOlinesSet());
    const QString bj = QStringLiteral("BJ=");
    const int own = int(std::max<qsizetype>(c.CopyInPsbOlineesSet.size() - 1, 0));
    if (own > 0) {
        RemoveFromPage(c.CopyInPsbOlineesSet);
        AppendOlinesSetToMylines(WithKey(c.result.mid(0, own + 1), bj, 1));
    }
    if (c.outPsbOlinesSet.size() > 1) {
        RemoveFromPage(c.outPsbOlinesSet);
        AppendOlinesSetToMylines(WithKey(c.outPsbOlinesSet, bj, own + 1));
    }
    TStageDiagramInput in;
    in.girder = girder;
    in.piers = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    in.restraints = GetOlinesSetOfUseTypeInFrame(Olines, kSpaceNodeKind);
    in.tendons = c.result.size() > 1 ? WithKey(c.result, bj, 1) : TOLinesSet();
    in.frame = frame;
    in.perPage = SpinEdit9->value();
    in.travellerWeight = FieldValue(Edit57);
    in.travellerMoment = FieldValue(Edit58);
    const QList<TOLinesSet> pages = CreateStageDiagramPages(in);
    TProjectManager& pm = ProjectManager();
    // A new run replaces the diagrams of the run before.
    if (!pages.isEmpty())
        pm.DeletePages(EarlierStagePages(frame));
    // The diagrams are there to show the traveller loads of each stage: their
    // pages show the values of the load symbols, not their prefixes alone.
    TWindowData view = pm.GetActiveWindowData() ? *pm.GetActiveWindowData() : TWindowData();
    SetLineValue(view.Line12, QStringLiteral("SH="), 1);
    for (int k = 0; k < pages.size(); ++k) {
        view.pageName = kStagePagePrefix + QString::number(k + 1);
        pm.AppendOlinesSetToPageOlinesSet(pages[k], view, true, false);
    }
    RedrawBridgeMainWindow();
    accept();
}

namespace {

TStageCollectorSets CollectorSets(const TeleSegFm& fm)
{
    TStageCollectorSets s;
    s.AllBeamOlinesSet = fm.AllBeamOlinesSet;
    s.AllPierOlinesSet = fm.AllPierOlinesSet;
    s.allPageSupOlinesSet = fm.allPageSupOlinesSet;
    s.savedAllSupOlinesSet = fm.savedAllSupOlinesSet;
    s.bridgeJointCount = fm.bridgeJointCount;
    return s;
}

} // namespace

TOLinesSet TeleSegFm::GetTotalSupOlinesSet() const { return ::GetTotalSupOlinesSet(CollectorSets(*this)); }

TOLinesSet TeleSegFm::GetTotalLoadOlinesSet() const { return ::GetTotalLoadOlinesSet(CollectorSets(*this)); }

int TeleSegFm::GetSupportJointItemIndex(const TOLines& supOlines) const
{
    return ::GetSupportJointItemIndex(CollectorSets(*this), supOlines);
}

void TeleSegFm::LoadAndRestrainProcessing()
{
    AppendToResultWindow(::LoadAndRestrainProcessing(GetMylinesOlinesSet()));
}

TOLinesSet TeleSegFm::GetNeededPsbOlinesSetForConstructionCalculation(TOLinesSet& outPsbOlinesSet,
                                                                      TOLinesSet& InPsbOlinesSet)
{
    // The rows are collected afresh each time: the row frames are read by
    // the positions of the rows.
    BeamSegOlinesSetSet.clear();
    CopyInPsbOlineesSet.clear();
    const TTendonCollection c = ::GetNeededPsbOlinesSetForConstructionCalculation(GetMylinesOlinesSet());
    BeamSegOlinesSetSet = c.BeamSegOlinesSetSet;
    CopyInPsbOlineesSet = c.CopyInPsbOlineesSet;
    outPsbOlinesSet = c.outPsbOlinesSet;
    InPsbOlinesSet = c.InPsbOlinesSet;
    return c.result;
}

void TeleSegFm::BridgePsbOlinesSetProcessing(const TOLines& stakeOlines, const TOLinesSet& eleSegOlinesSet)
{
    const TTendonCollection c = ::GetNeededPsbOlinesSetForConstructionCalculation(GetMylinesOlinesSet());
    BeamSegOlinesSetSet = c.BeamSegOlinesSetSet;
    CopyInPsbOlineesSet = c.CopyInPsbOlineesSet;
    QStringList lines;
    if (c.result.size() < 2)
        return;
    if (!RunFormStep([&] {
            lines = ::BridgePsbOlinesSetProcessing(c, stakeOlines, eleSegOlinesSet,
                                                   RouteProject::GetUniqueOlinesOfUseType(kRouteCentreLineKind));
        }))
        return;
    AppendToResultWindow(lines);
}

void InstallEleSegEditor() { RegisterModalFormEditor<TeleSegFm>(QStringLiteral("TeleSegFm")); }

// ---- side-span, type I and II and external tendons ------------------------------------------

namespace {

double Field(const QLineEdit* e) { return FieldValue(e); }

} // namespace

void TeleSegFm::Button23Click()
{
    TBottomSlabTendonParams p;
    TOLinesSet tendons;
    const int radio = RadioGroup2->checkedId() == 1 ? 1 : 0;
    if (!RunFormStep([&] {
            p.LH1 = Field(SideSpanEdits[0]);
            p.LH2 = Field(SideSpanEdits[1]);
            p.LD1 = Field(SideSpanEdits[2]);
            p.LD2 = Field(SideSpanEdits[3]);
            p.RH1 = Field(SideSpanEdits[4]);
            p.RH2 = Field(SideSpanEdits[5]);
            p.RD1 = Field(SideSpanEdits[6]);
            p.RD2 = Field(SideSpanEdits[7]);
            p.DH = Field(SideSpanEdits[8]);
            tendons = CreateSideSpanTendons(LayoutSegments(), p, CheckBox7->isChecked(), radio);
        }))
        return;
    // The page remembers the values of the last tendon for the next opening.
    if (TWindowData* w = ProjectManager().GetActiveWindowData(); w && tendons.size() > 1) {
        w->Line26 = tendons.last()[1];
        w->Line26.ControlValue = 0;
    }
    AppendOlinesSetToMylines(tendons);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button32Click()
{
    // LD1 ↔ RD1, LD2 ↔ RD2, LH1 ↔ RH1, LH2 ↔ RH2; DH stays.
    RunFormStep([&] {
        const std::pair<int, int> pairs[] = {{2, 6}, {3, 7}, {0, 4}, {1, 5}};
        double v[9];
        for (int i = 0; i < 8; ++i)
            v[i] = Field(SideSpanEdits[i]);
        for (const auto& [a, b] : pairs) {
            SideSpanEdits[a]->setText(FloatToStr(v[b]));
            SideSpanEdits[b]->setText(FloatToStr(v[a]));
        }
    });
}

void TeleSegFm::Button18Click() { LayTypeTendon(false); }

void TeleSegFm::Button29Click() { LayTypeTendon(true); }

void TeleSegFm::LayTypeTendon(bool typeTwo)
{
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2) {
        ShowMessageBox(QStringLiteral("没有单元节段对象，操作失败"), MB_OK | MB_ICONWARNING);
        return;
    }
    // The edits are keyed by the keys the tendon carries.
    const QMap<QString, QLineEdit*>& edits = typeTwo ? TypeIIEdits : TypeIEdits;
    QMap<QString, double> v;
    TOLines t;
    if (!RunFormStep([&] {
            for (auto it = edits.begin(); it != edits.end(); ++it)
                v[it.key()] = Field(it.value());
            const auto k = [&](const char* key) { return v.value(QString::fromLatin1(key)); };
            const TOLinesSet segs = GetArrangedEleOlinesSet(framed);
            if (typeTwo)
                t = BuildOtherTendonChain(segs, {k("LW1="), k("LH1="), k("LW2="), k("LH2="), k("midW="), k("RW1="),
                                                 k("RH1="), k("R="), k("R1=")});
            else
                t = BuildBentUpTendonChain(
                    segs, {k("LW1="), k("LH1="), k("LW2="), k("LH2="), k("midW="), k("RW1="), k("RH1="), k("R=")});
        }))
        return;
    SetPsbDataOfOlines(t, TPsbData());
    for (auto it = v.begin(); it != v.end(); ++it)
        SetLineValue(t[1], it.key(), it.value());
    SetLineValue(t[1], QStringLiteral("TYP="), typeTwo ? 5 : 4);
    SetOlinesLineColor(65280, t);
    AppendOlinesToMylines(t);
    ResetDrawingModesAndSelection();
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button35Click()
{
    const TTendonCollection c = ::GetNeededPsbOlinesSetForConstructionCalculation(GetMylinesOlinesSet());
    // The collection lists the girder's own tendons, the placed external
    // ones, then those of parallel rows; only the external ones move onto
    // the girder (the others stay where they are drawn).
    const qsizetype own = std::max<qsizetype>(c.CopyInPsbOlineesSet.size() - 1, 0);
    const qsizetype external = c.outPsbOlinesSet.size() - 1;
    if (external > 0) {
        RemoveFromPage(c.outPsbOlinesSet);
        AppendOlinesSetToMylines(TOLinesSet{TOLines()} + c.result.mid(own + 1, external));
    }
    RedrawBridgeMainWindow();
    accept();
}

// ---- whole-bridge layout, tension order ------------------------------------------------------

void TeleSegFm::CheckBox4Click(bool checked)
{
    // NegativeEdits: H1 (0), D1, D2 (2), R (3), DH (4), TD.
    const int fields[] = {0, 3, 2, 4};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* e = NegativeEdits[fields[i]];
        if (checked) {
            keptTopStraight[i] = e->text();
            e->setText(QStringLiteral("0"));
        } else if (!keptTopStraight[i].isEmpty()) {
            e->setText(keptTopStraight[i]);
        }
    }
}

void TeleSegFm::InitialProcessOfBeamOlinesSet(const TOLinesSet& segments, int family)
{
    isInitialProcess = 1;
    initialBeamOlinesSet = segments;
    switch (family) {
    case 1: Button12Click(); break;
    case 2: Button23Click(); break;
    case 3: Button17Click(); break;
    default: break;
    }
    isInitialProcess = 0;
}

void TeleSegFm::Button20Click()
{
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (framed.size() < 2)
        return;
    const TOLinesSet ordered = GetArrangedEleOlinesSet(framed);
    // The layout of an earlier run goes: usable tendons wholly inside the
    // girder's box widened by 0.1 all round.
    TOLines merged{TLine()};
    for (qsizetype i = 1; i < ordered.size(); ++i)
        merged.append(ordered[i].mid(1));
    const TOLines box = GetOlinesEnlargedFrame(merged, 0.2, 0.2);
    // A top-slab tendon's anchor ticks rise above the deck: its straight
    // part decides (else every run would lay those tendons once more).
    TOLinesSet earlier{TOLines()};
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind)) {
        if (t.size() < 2 || !IsOlinesCanUse(t))
            continue;
        const bool ticks = GetLineValue(t[1], QStringLiteral("DBPSB=")) == 1;
        if (IsOlinesInFrame(ticks ? TOLines{TLine(), t[1]} : t, box, false))
            earlier.append(t);
    }
    RemoveFromPage(earlier);

    const TWholeBridgePieces pieces = GetWholeBridgePieces(ordered);
    // Web negative-moment tendons, then top-slab straight ones, whatever
    // state the box was left in.
    for (const TOLinesSet& tee : pieces.tees) {
        CheckTopStraight->setChecked(false);
        InitialProcessOfBeamOlinesSet(tee, 1);
        CheckTopStraight->setChecked(true);
        InitialProcessOfBeamOlinesSet(tee, 1);
        CheckTopStraight->setChecked(false);
    }
    if (pieces.leftSide.size() > 1)
        InitialProcessOfBeamOlinesSet(pieces.leftSide, 2);
    Button32Click();
    RadioGroup2->button(1)->setChecked(true);
    if (pieces.rightSide.size() > 1)
        InitialProcessOfBeamOlinesSet(pieces.rightSide, 2);
    RadioGroup2->button(0)->setChecked(true);
    for (const TOLinesSet& span : pieces.midSpans)
        InitialProcessOfBeamOlinesSet(span, 3);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button33Click()
{
    const TOLinesSet all = GetMylinesOlinesSetOfUseType(kTendonKind);
    if (all.size() < 2)
        return;
    const TOLinesSet cleaned = DeleteRepeatedOlinesFromSet(all);
    if (cleaned.size() < all.size()) {
        RemoveFromPage(all);
        AppendOlinesSetToMylines(cleaned);
        ShowMessageBox(QStringLiteral("预应力钢束对象中有重线,已删除!"), MB_OK | MB_ICONWARNING);
        RedrawBridgeMainWindow();
        accept();
        return;
    }
    const TOLinesSet boxed = GetOlinesSetOfUseTypeInFrame(Olines, kTendonKind);
    if (boxed.size() < 2)
        return;
    TOLinesSet segs = GetOlinesSetOfUseTypeInFrame(Olines, kGirderSegmentKind);
    if (segs.size() < 2)
        segs = GetMylinesOlinesSetOfUseType(kGirderSegmentKind);
    TOLinesSet numbered;
    if (!RunFormStep([&] { numbered = GetTendonsInTensionOrder(boxed, GetArrangedEleOlinesSet(segs)); }))
        return;
    RemoveFromPage(boxed);
    AppendOlinesSetToMylines(numbered);
    RedrawBridgeMainWindow();
    accept();
}

void TeleSegFm::Button25Click()
{
    // The tendons of the frame that holds the girder.
    RemoveFromPage(GetOlinesSetOfUseTypeInFrame(Olines, kTendonKind));
    RedrawBridgeMainWindow();
    accept();
}
