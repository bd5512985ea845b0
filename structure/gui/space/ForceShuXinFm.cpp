#include "ForceShuXinFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "forms/JwGridP.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoPrimitives.h"
#include "plot/PlotLine.h"
#include "project/Datap.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "space/SpaceLinks.h"
#include "tables/OlinesTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QSpinBox* NewSpin(QWidget* parent, const char* name)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(1, 1000);
    s->setValue(4);
    return s;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QComboBox* NewChoice(QWidget* parent, const char* name, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

TJwAdvGrid* NewGrid(QWidget* parent, const char* name, int cols)
{
    auto* g = new TJwAdvGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setColumnCount(cols);
    g->setRowCount(2);
    return g;
}

// Label and edit pairs, one per row, from the given row on.
void AddFields(QGridLayout* l, int row, std::initializer_list<std::pair<const char16_t*, QLineEdit*>> fields)
{
    for (const auto& [label, edit] : fields) {
        l->addWidget(new QLabel(QString::fromUtf16(label)), row, 0);
        l->addWidget(edit, row++, 1);
    }
}

int Rounded(const TLine& l, const char* key) { return int(RoundHalfEven(GetLineValue(l, QString::fromLatin1(key)))); }

QString Text(double v) { return FloatToStr(v); }

// The grid with its stored table, rows following the count when none is stored.
void LoadTable(const TOLines& o, TJwAdvGrid* grid, int cols)
{
    TStringGridData g = grid->Data();
    g.SetColCount(cols);
    LoadStringGridFromOlines(o, g, 1);
    grid->SetData(g);
}

void ResizeGrid(TJwAdvGrid* grid, int rows)
{
    TStringGridData g = grid->Data();
    ResizeSpacingGrid(g, rows);
    grid->SetData(g);
}

} // namespace

TForceShuXin::TForceShuXin(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("ForceShuXin"));
    setWindowTitle(QStringLiteral("空间特征加载"));
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    root->addWidget(PageControl1);

    // ---- 第一类杆件有限元 ----
    TabSheet1 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet1);
        Edit13 = NewEdit(TabSheet1, "Edit13");
        Edit14 = NewEdit(TabSheet1, "Edit14");
        Edit1 = NewEdit(TabSheet1, "Edit1", QStringLiteral("0"));
        Edit1->setVisible(false);
        AddFields(l, 0, {{u"长度:", Edit13}, {u"倾角(度):", Edit14}});
        ComboBox1 = NewChoice(TabSheet1, "ComboBox1",
                              {QStringLiteral("主结构"), QStringLiteral("副结构:竖向旋转杆件有限元"),
                               QStringLiteral("副结构:水平旋转杆件有限元")});
        l->addWidget(ComboBox1, 2, 0, 1, 2);
        SpinEdit1 = NewSpin(TabSheet1, "SpinEdit1");
        l->addWidget(new QLabel(QStringLiteral("面外坐标间距：")), 3, 0);
        l->addWidget(SpinEdit1, 3, 1);
        StringGrid1 = NewGrid(TabSheet1, "StringGrid1", 4);
        l->addWidget(StringGrid1, 4, 0, 1, 2);
        CheckBox1 = NewCheck(TabSheet1, "CheckBox1", QStringLiteral("信息不显示"));
        Button1 = NewButton(TabSheet1, "Button1", QStringLiteral("确定(&Q)"));
        l->addWidget(CheckBox1, 5, 0);
        l->addWidget(Button1, 5, 1);
    }
    PageControl1->addTab(TabSheet1, QStringLiteral("第一类杆件有限元"));

    // ---- 约束与荷载 ----
    TabSheet2 = new QWidget;
    {
        auto* l = new QHBoxLayout(TabSheet2);
        RichEdit1 = new QPlainTextEdit(TabSheet2);
        RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
        RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
        l->addWidget(RichEdit1, 1);
        auto* c = new QVBoxLayout;
        Button2 = NewButton(TabSheet2, "Button2", QStringLiteral("<数据提取(&T)"));
        CheckBox2 = NewCheck(TabSheet2, "CheckBox2", QStringLiteral("不显示属性"));
        Button6 = NewButton(TabSheet2, "Button6", QStringLiteral("确定(&O)"));
        c->addWidget(Button2);
        c->addWidget(CheckBox2);
        c->addWidget(Button6);
        c->addStretch();
        l->addLayout(c);
    }
    PageControl1->addTab(TabSheet2, QStringLiteral("约束与荷载"));

    // ---- 斜面指示线 ----
    TabSheet3 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet3);
        Edit5 = NewEdit(TabSheet3, "Edit5");
        Edit7 = NewEdit(TabSheet3, "Edit7");
        Edit15 = NewEdit(TabSheet3, "Edit15");
        Edit17 = NewEdit(TabSheet3, "Edit17");
        Edit18 = NewEdit(TabSheet3, "Edit18");
        Edit19 = NewEdit(TabSheet3, "Edit19");
        AddFields(l, 0,
                  {{u"定位点编号:", Edit5},
                   {u"长度:", Edit7},
                   {u"倾角(度):", Edit15},
                   {u"X:", Edit17},
                   {u"Y:", Edit18},
                   {u"Z:", Edit19}});
        checkBox10 = NewCheck(TabSheet3, "checkBox10", QStringLiteral("三维坐标已知"));
        l->addWidget(checkBox10, 6, 0, 1, 2);
        auto* g = new QGroupBox(QStringLiteral("斜面定位点性质"), TabSheet3);
        auto* gl = new QVBoxLayout(g);
        RadioGroup1 =
            NewChoice(g, "RadioGroup1",
                      {QStringLiteral("坐标系原点"), QStringLiteral("指定X方向点"), QStringLiteral("斜面方向定位点")});
        gl->addWidget(RadioGroup1);
        l->addWidget(g, 7, 0, 1, 2);
        Button8 = NewButton(TabSheet3, "Button8", QStringLiteral("确定(&Q)"));
        Button11 = NewButton(TabSheet3, "Button11", QStringLiteral("转向(&Z)"));
        l->addWidget(Button11, 8, 0);
        l->addWidget(Button8, 8, 1);
    }
    PageControl1->addTab(TabSheet3, QStringLiteral("斜面指示线"));

    // ---- 一般单元 ----
    TabSheet4 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet4);
        SpinEdit2 = NewSpin(TabSheet4, "SpinEdit2");
        l->addWidget(new QLabel(QStringLiteral("一般单元数：")), 0, 0);
        l->addWidget(SpinEdit2, 0, 1);
        StringGrid2 = NewGrid(TabSheet4, "StringGrid2", 10);
        l->addWidget(StringGrid2, 1, 0, 1, 2);
        Button9 = NewButton(TabSheet4, "Button9", QStringLiteral("确定(&O)"));
        l->addWidget(Button9, 2, 1);
    }
    PageControl1->addTab(TabSheet4, QStringLiteral("一般单元"));

    // ---- 基准面指示线 ----
    TabSheet5 = new QWidget;
    {
        auto* l = new QGridLayout(TabSheet5);
        auto* g = new QGroupBox(QStringLiteral("基准面特征"), TabSheet5);
        auto* gl = new QVBoxLayout(g);
        RadioGroup3 = NewChoice(g, "RadioGroup3",
                                {QStringLiteral("XY（Z）"), QStringLiteral("ZY（X）"), QStringLiteral("ZX（Y）")});
        gl->addWidget(RadioGroup3);
        l->addWidget(g, 0, 0, 1, 2);
        auto* p = new QGroupBox(QStringLiteral("基准面定位点的三维坐标"), TabSheet5);
        auto* pl = new QGridLayout(p);
        Edit8 = NewEdit(p, "Edit8");
        Edit9 = NewEdit(p, "Edit9");
        Edit10 = NewEdit(p, "Edit10");
        AddFields(pl, 0, {{u"X:", Edit8}, {u"Y:", Edit9}, {u"Z:", Edit10}});
        l->addWidget(p, 1, 0, 1, 2);
        Edit12 = NewEdit(TabSheet5, "Edit12");
        Edit11 = NewEdit(TabSheet5, "Edit11");
        AddFields(l, 2, {{u"长度:", Edit12}, {u"倾角(度):", Edit11}});
        SpinEdit3 = NewSpin(TabSheet5, "SpinEdit3");
        l->addWidget(new QLabel(QStringLiteral("面外坐标间距：")), 4, 0);
        l->addWidget(SpinEdit3, 4, 1);
        StringGrid3 = NewGrid(TabSheet5, "StringGrid3", 4);
        l->addWidget(StringGrid3, 5, 0, 1, 2);
        CheckBox4 = NewCheck(TabSheet5, "CheckBox4", QStringLiteral("不显示属性"));
        l->addWidget(CheckBox4, 6, 0);
        Button12 = NewButton(TabSheet5, "Button12", QStringLiteral("转向(&Z)"));
        Button10 = NewButton(TabSheet5, "Button10", QStringLiteral("确定(&O)"));
        auto* b = new QHBoxLayout;
        b->addWidget(Button12);
        b->addWidget(Button10);
        l->addLayout(b, 6, 1);
        auto* m = new QGroupBox(QStringLiteral("窗口坐标平移"), TabSheet5);
        auto* ml = new QGridLayout(m);
        Edit3 = NewEdit(m, "Edit3", QStringLiteral("0"));
        Edit4 = NewEdit(m, "Edit4", QStringLiteral("0"));
        AddFields(ml, 0, {{u" X：", Edit3}, {u"Y：", Edit4}});
        Button7 = NewButton(m, "Button7", QStringLiteral("平移(&M)"));
        ml->addWidget(Button7, 2, 1);
        l->addWidget(m, 7, 0, 1, 2);
    }
    PageControl1->addTab(TabSheet5, QStringLiteral("基准面指示线"));

    Button4 = NewButton(this, "Button4", QStringLiteral("帮助(&H)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("关闭"));
    Button3->setDefault(true);
    root->addLayout(ButtonRow({Button4, Button3}));

    // FormCreate: page 1 first, the spacing grids sized by their counts.
    PageControl1->setCurrentWidget(TabSheet1);
    StringGrid1->SetData(NewSpacingGrid(SpinEdit1->value()));
    StringGrid3->SetData(NewSpacingGrid(SpinEdit3->value()));
    SpinEdit2Change();

    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this] { SpinEdit3Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { accept(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    resize(420, 460);
}

void TForceShuXin::formInitialize()
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, false);
    if (OLines.size() < 2)
        return;
    const TLine l = OLines[1];
    const QString angle = Text(IndicatorAngleDegrees(l)), length = Text(IndicatorLength(l));
    for (QLineEdit* e : {Edit14, Edit15, Edit11})
        e->setText(angle);
    for (QLineEdit* e : {Edit13, Edit7, Edit12})
        e->setText(length);

    double page = GetLineValue(l, QStringLiteral("PAGE="));
    if (page == 0) {
        for (int i = 0; i < PageControl1->count(); ++i)
            PageControl1->setTabVisible(i, true);
        page = 1;
    }
    auto show = [this](QWidget* tab) {
        PageControl1->setTabVisible(PageControl1->indexOf(tab), true);
        PageControl1->setCurrentWidget(tab);
    };
    const QString label = GetLineAngleBracketText(l);
    if (page == 1) {
        show(TabSheet1);
        Edit1->setText(label.isEmpty() ? QStringLiteral("0") : label);
        ComboBox1->setCurrentIndex(Rounded(l, "GT="));
        SpinEdit1->setValue(Rounded(l, "NUM="));
        LoadTable(OLines, StringGrid1, 4);
        CheckBox1->setChecked(GetLineValue(l, QStringLiteral("CHK=")) == 1);
    } else if (page == 2) {
        show(TabSheet2);
        CheckBox2->setChecked(GetLineValue(l, QStringLiteral("CHK=")) == 1);
        RichEdit1->setPlainText(LoadOlinesTextToRichEdit(OLines, 1).join(u'\n'));
        resize(840, 400);
    } else if (page == 3) {
        show(TabSheet3);
        Edit5->setText(label);
        Edit17->setText(GetLineValueStr(l, QStringLiteral("X=")));
        Edit18->setText(GetLineValueStr(l, QStringLiteral("Y=")));
        Edit19->setText(GetLineValueStr(l, QStringLiteral("Z=")));
        checkBox10->setChecked(GetLineValue(l, QStringLiteral("ZBOK=")) == 1);
        RadioGroup1->setCurrentIndex(Rounded(l, "KWP="));
    } else if (page == 4) {
        show(TabSheet4);
        SpinEdit2->setValue(Rounded(l, "NE="));
        LoadTable(OLines, StringGrid2, 10);
    } else if (page == 5) {
        show(TabSheet5);
        RadioGroup3->setCurrentIndex(Rounded(l, "coord="));
        SpinEdit3->setValue(Rounded(l, "NUM="));
        Edit8->setText(GetLineValueStr(l, QStringLiteral("X=")));
        Edit9->setText(GetLineValueStr(l, QStringLiteral("Y=")));
        Edit10->setText(GetLineValueStr(l, QStringLiteral("Z=")));
        LoadTable(OLines, StringGrid3, 4);
        CheckBox4->setChecked(GetLineValue(l, QStringLiteral("CHK=")) == 1);
    }
}

void TForceShuXin::SpinEdit1Change() { ResizeGrid(StringGrid1, SpinEdit1->value()); }

void TForceShuXin::SpinEdit2Change()
{
    TStringGridData g = StringGrid2->Data();
    g.SetColCount(10);
    ResizeSpacingGrid(g, SpinEdit2->value());
    StringGrid2->SetData(g);
}

void TForceShuXin::SpinEdit3Change() { ResizeGrid(StringGrid3, SpinEdit3->value()); }

bool RunSpaceModelCommand(const std::function<void()>& work)
{
    TCalcWarnings warnings;
    try {
        work();
    } catch (const TarvolaError& e) {
        warnings.Show();
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, QStringLiteral("Tarvola 2017"));
        return false;
    }
    warnings.Show();
    return true;
}

void TForceShuXin::Finish(const TLine& oldFirst, const TOLines& object)
{
    ReplaceSpaceLinkOnPage(oldFirst, object);
    RedrawMainWindow();
    accept();
}

bool TForceShuXin::Button1Click()
{
    return RunSpaceModelCommand([&] {
        const TLine old = OLines.value(1);
        TLine l = old;
        // Lengths above 0 on every page: a line of no length keeps no direction.
        SetIndicatorLengthAndAngle(l, FieldValue(Edit13, TFieldKind::Length), FieldValue(Edit14, TFieldKind::Angle));
        SetLineAngleBracketText(l, Edit1->text());
        SetLineValue(l, QStringLiteral("GT="), ComboBox1->currentIndex());
        SetLineValue(l, QStringLiteral("NUM="), SpinEdit1->value());
        SetLineValue(l, QStringLiteral("PAGE="), 1);
        SetLineValue(l, QStringLiteral("CHK="), CheckBox1->isChecked() ? 1 : 0);
        Finish(old, SpaceLinkWithTable(l, StringGrid1->Data()));
    });
}

void TForceShuXin::Button2Click()
{
    RunSpaceModelCommand([&] { RichEdit1->setPlainText(ExtractSpaceRestraintAndLoadRecords(OLines).join(u'\n')); });
}

bool TForceShuXin::Button6Click()
{
    return RunSpaceModelCommand([&] {
        const TLine old = OLines.value(1);
        TLine l = old;
        SetLineValue(l, QStringLiteral("PAGE="), 2);
        SetLineValue(l, QStringLiteral("GT="), 4);
        SetLineValue(l, QStringLiteral("CHK="), CheckBox2->isChecked() ? 1 : 0);
        QStringList records;
        for (const QString& r : RichEdit1->toPlainText().split(u'\n'))
            if (!r.trimmed().isEmpty())
                records << r.trimmed();
        Finish(old, SpaceLinkWithRecords(l, records));
    });
}

bool TForceShuXin::Button8Click()
{
    return RunSpaceModelCommand([&] {
        const TLine old = OLines.value(1);
        TLine l = old;
        SetIndicatorLengthAndAngle(l, FieldValue(Edit7, TFieldKind::Length), FieldValue(Edit15, TFieldKind::Angle));
        const double x = FieldValue(Edit17), y = FieldValue(Edit18), z = FieldValue(Edit19);
        SetLineAngleBracketText(l, Edit5->text());
        SetLineValue(l, QStringLiteral("X="), x);
        SetLineValue(l, QStringLiteral("Y="), y);
        SetLineValue(l, QStringLiteral("Z="), z);
        // The coordinates count as known only when the engineer says so: an
        // indicator whose point is unknown takes it from its partner.
        SetLineValue(l, QStringLiteral("ZBOK="), checkBox10->isChecked() ? 1 : 0);
        SetLineValue(l, QStringLiteral("KWP="), RadioGroup1->currentIndex());
        TOLines o = OLines;
        o[1] = l;
        Finish(old, o);
    });
}

bool TForceShuXin::Button9Click()
{
    return RunSpaceModelCommand([&] {
        const TLine old = OLines.value(1);
        TLine l = old;
        SetLineValue(l, QStringLiteral("PAGE="), 4);
        SetLineValue(l, QStringLiteral("NE="), SpinEdit2->value());
        SetLineValue(l, QStringLiteral("GT="), 6);
        Finish(old, SpaceLinkWithTable(l, StringGrid2->Data()));
    });
}

bool TForceShuXin::Button10Click()
{
    return RunSpaceModelCommand([&] {
        const TLine old = OLines.value(1);
        TLine l = old;
        SetIndicatorLengthAndAngle(l, FieldValue(Edit12, TFieldKind::Length), FieldValue(Edit11, TFieldKind::Angle));
        const double x = FieldValue(Edit8), y = FieldValue(Edit9), z = FieldValue(Edit10);
        SetLineValue(l, QStringLiteral("PAGE="), 5);
        SetLineValue(l, QStringLiteral("coord="), RadioGroup3->currentIndex());
        SetLineValue(l, QStringLiteral("GT="), 7);
        SetLineValue(l, QStringLiteral("X="), x);
        SetLineValue(l, QStringLiteral("Y="), y);
        SetLineValue(l, QStringLiteral("Z="), z);
        SetLineValue(l, QStringLiteral("NUM="), SpinEdit3->value());
        SetLineValue(l, QStringLiteral("CHK="), CheckBox4->isChecked() ? 1 : 0);
        Finish(old, SpaceLinkWithTable(l, StringGrid3->Data()));
    });
}

bool TForceShuXin::Reverse(bool page3)
{
    return RunSpaceModelCommand([&] {
        const TLine old = OLines.value(1);
        TLine l = old;
        if (page3)
            SetLineAngleBracketText(l, Edit5->text());
        TOLines o = OLines;
        o[1] = BuildReverseLine(l);
        Finish(old, o);
    });
}

bool TForceShuXin::Button11Click() { return Reverse(true); }

bool TForceShuXin::Button12Click() { return Reverse(false); }

bool TForceShuXin::Button7Click()
{
    return RunSpaceModelCommand([&] {
        const TUserDefPoint T{FieldValue(Edit3), FieldValue(Edit4)};
        MovePageObjects(GetLineEndPoint(OLines.value(1)), T);
        accept();
    });
}

void TForceShuXin::Button4Click() { ShowFormHelp(kStructureHelp); }

void InstallForceShuXinEditor()
{
    RegisterObjectEditor(QStringLiteral("TForceShuXin"), [](const TObjectEditorRequest&, const TOLines& olines) {
        return RunObjectEditorForm<TForceShuXin>([&](TForceShuXin& fm) {
            fm.OLines = olines;
            fm.formInitialize();
        });
    });
}
