#include "PierFm.h"
#include "forms/EditorDialog.h"

#include "BridgeFormSteps.h"
#include "formhost/FormEditorWiring.h"
#include "frames/OlinesFrames.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/PsbOlinesDraw.h"
#include "sections/SteelSections.h"

#include <QButtonGroup>
#include <QCheckBox>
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

#include <functional>

namespace {

const QStringList kGrades = {QStringLiteral("C40"), QStringLiteral("C45"), QStringLiteral("C50"), QStringLiteral("C55"),
                             QStringLiteral("C60")};

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

int Rounded(double v) { return int(RoundHalfEven(v)); }

QButtonGroup* Radios(QWidget* parent, QBoxLayout* layout, std::initializer_list<const char16_t*> items)
{
    auto* g = new QButtonGroup(parent);
    int id = 0;
    for (const char16_t* item : items) {
        auto* r = new QRadioButton(QString::fromUtf16(item), parent);
        g->addButton(r, id++);
        layout->addWidget(r);
    }
    return g;
}

} // namespace

TPierFm::TPierFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TPierFm"));
    setWindowTitle(QStringLiteral("桥墩节段"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    auto edit = [](QWidget* parent, const char* text) {
        auto* e = new QLineEdit(QString::fromLatin1(text), parent);
        return e;
    };
    // One end section: height, width, wall and transverse wall.
    auto section = [&](const QString& title, QLineEdit*& h, QLineEdit*& w, QLineEdit*& wall, QLineEdit*& hxWall,
                       QLabel*& hxLabel) {
        auto* box = new QGroupBox(title, p1);
        auto* f = new QFormLayout(box);
        h = edit(box, "0.8");
        w = edit(box, "0.8");
        wall = edit(box, "0.8");
        hxWall = edit(box, "0.8");
        hxLabel = new QLabel(QStringLiteral("横向壁厚(m):"), box);
        f->addRow(QStringLiteral("截面高度(m):"), h);
        f->addRow(QStringLiteral("截面宽度(m):"), w);
        f->addRow(QStringLiteral("壁厚(m):"), wall);
        f->addRow(hxLabel, hxWall);
        l1->addWidget(box);
    };
    section(QStringLiteral("上截面"), Edit3, Edit4, Edit1, Edit6, TopHxLabel);
    section(QStringLiteral("下截面"), Edit8, Edit10, Edit9, Edit11, BottomHxLabel);
    Edit7 = edit(p1, "2");
    Edit7->setReadOnly(true);
    auto* hf = new QFormLayout;
    hf->addRow(QStringLiteral("节段高度(m)："), Edit7);
    l1->addLayout(hf);
    auto* typeBox = new QGroupBox(QStringLiteral("桥墩类型"), p1);
    auto* tl = new QHBoxLayout(typeBox);
    RadioGroup1 = Radios(typeBox, tl, {u"圆端型桥墩", u"矩形空心桥墩", u"矩形实心桥墩"});
    RadioGroup1->button(0)->setChecked(true);
    l1->addWidget(typeBox);
    auto* solid = new QCheckBox(QStringLiteral("实心"), p1);
    solid->hide();
    Button4 = new QPushButton(QStringLiteral("当前节段修改(&X)"), p1);
    Button6 = new QPushButton(QStringLiteral("框选节段修改(&K)"), p1);
    l1->addWidget(Button4);
    l1->addWidget(Button6);
    PageControl1->addTab(p1, QStringLiteral("上、下截面"));

    auto* p2 = new QWidget;
    auto* l2 = new QVBoxLayout(p2);
    TopSectionButton = new QPushButton(QStringLiteral("创建节段上截面(&T)"), p2);
    BottomSectionButton = new QPushButton(QStringLiteral("创建节段下截面(&T)"), p2);
    l2->addWidget(TopSectionButton);
    l2->addWidget(BottomSectionButton);
    auto* cast = new QGroupBox(QStringLiteral("框选桥墩节段安装序号设置"), p2);
    auto* cf = new QFormLayout(cast);
    SpinEdit7 = new QSpinBox(cast);
    SpinEdit7->setRange(0, 1000);
    ComboBox4 = new QComboBox(cast);
    ComboBox4->addItems(kGrades);
    ComboBox4->setCurrentIndex(2);
    Edit55 = edit(cast, "7");
    Button11 = new QPushButton(QStringLiteral("设置(&S)"), cast);
    cf->addRow(QStringLiteral("浇筑序号："), SpinEdit7);
    cf->addRow(QStringLiteral("混凝土标号："), ComboBox4);
    cf->addRow(QStringLiteral("混凝土龄期："), Edit55);
    cf->addRow(Button11);
    l2->addWidget(cast);
    auto* num = new QGroupBox(QStringLiteral("桥墩节段单元自动编码"), p2);
    auto* nf = new QFormLayout(num);
    Edit2 = edit(num, "65");
    Edit5 = edit(num, "65");
    Button16 = new QPushButton(QStringLiteral("编码(&E)"), num);
    nf->addRow(QStringLiteral("起始单元号："), Edit2);
    nf->addRow(QStringLiteral("起始节点号："), Edit5);
    nf->addRow(Button16);
    l2->addWidget(num);
    auto* show = new QGroupBox(QStringLiteral("节段信息显示控制"), p2);
    auto* sl = new QHBoxLayout(show);
    RadioGroup2 = Radios(show, sl, {u"不显示", u"单元号", u"节点号", u"浇筑序号", u"实际施工步", u"混凝土标号"});
    l2->addWidget(show);
    PageControl1->addTab(p2, QStringLiteral("功能1"));

    CloseButton = AddCloseHelpRow(this, root);

    // FormCreate: the first page and the program's label choice.
    PageControl1->setCurrentIndex(0);
    const int sh = Rounded(Key(DisplayControlLine(), "SH="));
    if (QAbstractButton* b = RadioGroup2->button(sh))
        b->setChecked(true);

    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int i) { RadioGroup2Click(i); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(TopSectionButton, &QPushButton::clicked, this, [this] { Button1Click(0); });
    connect(BottomSectionButton, &QPushButton::clicked, this, [this] { Button1Click(100); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
}

void TPierFm::FormIntiallize()
{
    if (Olines.size() < 2)
        return;
    const TLine& l = Olines[1];
    const double dt1 = Key(l, "DT1="), dt2 = Key(l, "DT2=");
    const double hx1 = Key(l, "HX1="), hx2 = Key(l, "HX2=");
    Edit3->setText(FloatToStr(Key(l, "DH1=")));
    Edit8->setText(FloatToStr(Key(l, "DH2=")));
    Edit4->setText(FloatToStr(Key(l, "DW1=")));
    Edit10->setText(FloatToStr(Key(l, "DW2=")));
    Edit1->setText(FloatToStr(dt1));
    Edit9->setText(FloatToStr(dt2));
    Edit6->setText(FloatToStr(hx1 == 0 ? dt1 : hx1));
    Edit11->setText(FloatToStr(hx2 == 0 ? dt2 : hx2));
    Edit7->setText(FloatToStr(Key(l, "Height=")));
    const int type = Rounded(Key(l, "TYP="));
    if (QAbstractButton* b = RadioGroup1->button(type))
        b->setChecked(true);
    const int cb = Rounded(Key(l, "CB="));
    ComboBox4->setCurrentIndex(cb >= 0 && cb < kGrades.size() ? cb : 0);
    SpinEdit7->setValue(Rounded(Key(l, "sgb=")));
    Edit55->setText(FloatToStr(Key(l, "lq=")));
    RadioGroup1Click();
}

int TPierFm::Type() const { return std::max(RadioGroup1->checkedId(), 0); }

void TPierFm::RadioGroup1Click()
{
    const int type = Type();
    for (QWidget* w :
         {static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Edit11), static_cast<QWidget*>(Edit1),
          static_cast<QWidget*>(Edit9), static_cast<QWidget*>(TopHxLabel), static_cast<QWidget*>(BottomHxLabel)})
        w->setVisible(true);
    if (type == ptRoundEnded || type == ptSolid)
        for (QWidget* w : {static_cast<QWidget*>(Edit6), static_cast<QWidget*>(Edit11),
                           static_cast<QWidget*>(TopHxLabel), static_cast<QWidget*>(BottomHxLabel)})
            w->setVisible(false);
    if (type == ptSolid) {
        Edit1->setVisible(false);
        Edit9->setVisible(false);
    }
}

TPierSizes TPierFm::ReadSizes() const
{
    TPierSizes s;
    s.DH1 = FieldValue(Edit3);
    s.DW1 = FieldValue(Edit4);
    s.DT1 = FieldValue(Edit1);
    s.HX1 = FieldValue(Edit6);
    s.DH2 = FieldValue(Edit8);
    s.DW2 = FieldValue(Edit10);
    s.DT2 = FieldValue(Edit9);
    s.HX2 = FieldValue(Edit11);
    return s;
}

void TPierFm::Rebuild(const TOLinesSet& segments)
{
    const TPageStoreRollback keepPage;
    // Everything is built before the page changes.
    TOLinesSet rebuilt;
    if (!RunFormStep([&] {
            const TPierSizes s = ReadSizes();
            for (const TOLines& seg : segments)
                rebuilt.append(RebuildPierSegmentOlines(seg, s, Type()));
        }))
        return;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        DeleteMylinesOlinesOfLine(segments[i][1]);
        AppendOlinesToMylines(rebuilt[i]);
    }
    RedrawBridgeMainWindow();
    accept();
}

void TPierFm::Button4Click()
{
    if (Olines.size() > 1)
        Rebuild({Olines});
}

void TPierFm::Button6Click()
{
    TOLinesSet framed;
    for (const TOLines& o : GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind))
        if (o.size() > 1)
            framed.append(o);
    if (framed.isEmpty() && Olines.size() > 1)
        framed.append(Olines);
    if (!framed.isEmpty())
        Rebuild(framed);
}

void TPierFm::Button1Click(int tag)
{
    if (Olines.size() < 2)
        return;
    TPierSizes s;
    if (!RunFormStep([&] { s = ReadSizes(); }))
        return;
    const int type = Type();
    const TLine edge = GetParallelLine(GetOlinesRightLine(Olines), -3);
    const TUserDefPoint a = GetLineStartPoint(edge), b = GetLineEndPoint(edge);
    const TUserDefPoint upper = a.Y >= b.Y ? a : b, lower = a.Y >= b.Y ? b : a;
    const TOLines section =
        tag == 0 ? CreateBoxOutlineOlines(upper, s.DW1, s.DH1, s.DT1, type == ptRoundEnded ? 0 : s.HX1, type)
                 : CreateBoxOutlineOlines(lower, s.DW2, s.DH2, s.DT2, type == ptRoundEnded ? 0 : s.HX2, type);
    if (section.size() > 1)
        AppendOlinesToMylines(section);
    Button4Click();
}

void TPierFm::Button11Click()
{
    const TPageStoreRollback keepPage;
    double age = 0;
    if (!RunFormStep([&] { age = FieldValue(Edit55); }))
        return;
    for (const TOLines& o : GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind)) {
        if (o.size() < 2)
            continue;
        TOLines n = o;
        SetLineValue(n[1], QStringLiteral("CB="), ComboBox4->currentIndex());
        SetLineValue(n[1], QStringLiteral("sgb="), SpinEdit7->value());
        SetLineValue(n[1], QStringLiteral("lq="), age);
        DeleteMylinesOlinesOfLine(o[1]);
        AppendOlinesToMylines(n);
    }
    RedrawBridgeMainWindow();
    accept();
}

void TPierFm::Button16Click()
{
    const TPageStoreRollback keepPage;
    const TOLinesSet framed = GetOlinesSetOfUseTypeInFrame(Olines, kPierSegmentKind);
    TOLinesSet numbered;
    if (!RunFormStep([&] {
            const int a = int(FieldValue(Edit2, TFieldKind::Count)), b = int(FieldValue(Edit5, TFieldKind::Count));
            numbered = NumberPierSegments(framed, a, b);
        })) {
        return;
    }
    for (qsizetype i = 1; i < framed.size(); ++i)
        if (framed[i].size() > 1)
            DeleteMylinesOlinesOfLine(framed[i][1]);
    for (qsizetype i = 1; i < numbered.size(); ++i)
        AppendOlinesToMylines(numbered[i]);
    RedrawBridgeMainWindow();
    accept();
}

void TPierFm::RadioGroup2Click(int index)
{
    SetLineValue(DisplayControlLine(), QStringLiteral("SH="), index);
    RedrawBridgeMainWindow();
}

void InstallPierEditor()
{
    RegisterObjectEditor(QStringLiteral("TPierFm"), [](const TObjectEditorRequest&, const TOLines& olines) {
        TPierFm fm(HostDialogParent());
        fm.Olines = olines;
        fm.FormIntiallize();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm);
        r.Olines = fm.Olines;
        return r;
    });
}

void UninstallPierEditor() { UnregisterObjectEditor(QStringLiteral("TPierFm")); }
