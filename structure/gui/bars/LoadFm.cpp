#include "LoadFm.h"
#include "StructureHelp.h"

#include "AppfForm.h"

#include "bars/LoadEdit.h"
#include "forms/DialogSupport.h"
#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineTransform.h"
#include "kinds/ObjectDispatcher.h"
#include "lines/OlinesIntersections.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QVariant>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace FrameGeo;

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }
void Set(TLine& l, const char* k, double v) { SetLineValue(l, QString::fromLatin1(k), v); }

QCheckBox* Check(QWidget* parent, QGridLayout* g, int row, const char* name, const QString& caption)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(QLatin1String(name));
    g->addWidget(c, row, 0, 1, 2);
    return c;
}

QLineEdit* Field(QWidget* parent, QGridLayout* g, int row, const char* name, const QString& label,
                 const QString& text = QString())
{
    g->addWidget(new QLabel(label, parent), row, 0);
    QLineEdit* e = NewEdit(parent, name, text);
    g->addWidget(e, row, 1);
    return e;
}

QString G5(double v) { return QString::number(v, 'g', 5); }

// A field shown rounded keeps the value it was shown from: left as shown it
// gives that value back, so that a button writes no rounded value over the
// stored one; changed, it gives what was typed.
void ShowRounded(QLineEdit* e, const QString& text, double exact)
{
    e->setText(text);
    e->setProperty("shownText", text);
    e->setProperty("shownValue", exact);
}

double ShownValue(const QLineEdit* e)
{
    const QVariant shown = e->property("shownText");
    if (shown.isValid() && e->text() == shown.toString())
        return e->property("shownValue").toDouble();
    return FieldValue(e);
}

// Replaces the one-line object of the line in the page by the new line.
void ReplaceLine(const TLine& old, const TLine& line)
{
    const TPageStoreRollback keepPage;
    DeleteMylinesOlinesOfLine(old);
    AppendLineAsOlinesToMylines(line);
}

} // namespace

TLoadFm::TLoadFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("LoadFm"));
    setWindowTitle(QStringLiteral("荷载"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    main->addWidget(PageControl1);

    TabSheet1 = new QWidget;
    auto* g1 = new QGridLayout(TabSheet1);
    auto* change = new QGroupBox(QStringLiteral("荷载修改"), TabSheet1);
    auto* gc = new QGridLayout(change);
    Edit1 = Field(change, gc, 0, "Edit1", QStringLiteral("数值(kN)："));
    Edit2 = Field(change, gc, 1, "Edit2", QStringLiteral("方向角(度)："));
    CheckBox1 = Check(change, gc, 2, "CheckBox1", QStringLiteral("数值显示在荷载线中间"));
    CheckBox2 = Check(change, gc, 3, "CheckBox2", QStringLiteral("数值不显示"));
    Button4 = NewButton(change, "Button4", QStringLiteral("当前荷载转向(&Z)"));
    Button8 = NewButton(change, "Button8", QStringLiteral("当前荷载修改(&X)"));
    gc->addWidget(Button4, 4, 0);
    gc->addWidget(Button8, 4, 1);
    g1->addWidget(change, 0, 0);
    auto* split = new QGroupBox(QStringLiteral("集中力分解"), TabSheet1);
    auto* gs = new QGridLayout(split);
    gs->addWidget(new QLabel(QStringLiteral("分力个数:"), split), 0, 0);
    SpinEdit2 = new QSpinBox(split);
    SpinEdit2->setObjectName(QStringLiteral("SpinEdit2"));
    SpinEdit2->setRange(1, 1000);
    SpinEdit2->setValue(4);
    gs->addWidget(SpinEdit2, 0, 1);
    Edit6 = Field(split, gs, 1, "Edit6", QStringLiteral("分力间距(m):"), QStringLiteral("0.3"));
    Button12 = NewButton(split, "Button12", QStringLiteral("创建分力(&F)"));
    Button14 = NewButton(split, "Button14", QStringLiteral("个数提取>"));
    gs->addWidget(Button12, 2, 0);
    gs->addWidget(Button14, 2, 1);
    g1->addWidget(split, 0, 1);
    auto* ratio = new QGroupBox(QStringLiteral("框选荷载按当前荷载指定值比例修改"), TabSheet1);
    auto* gr = new QGridLayout(ratio);
    Edit8 = Field(ratio, gr, 0, "Edit8", QStringLiteral("当前荷载指定值:"), QStringLiteral("1"));
    Button13 = NewButton(ratio, "Button13", QStringLiteral("修改(&X)"));
    gr->addWidget(Button13, 1, 1);
    g1->addWidget(ratio, 1, 0);
    auto* length = new QGroupBox(QStringLiteral("框选荷载长度修改"), TabSheet1);
    auto* gl = new QGridLayout(length);
    Edit5 = Field(length, gl, 0, "Edit5", QStringLiteral("显示长度："));
    Button11 = NewButton(length, "Button11", QStringLiteral("修改(&A)"));
    gl->addWidget(Button11, 1, 1);
    g1->addWidget(length, 1, 1);
    g1->addWidget(BuildContinuousBeamGroup(TabSheet1), 2, 0, 1, 2);
    PageControl1->addTab(TabSheet1, QStringLiteral("集中荷载"));

    TabSheet2 = new QWidget;
    auto* g2 = new QGridLayout(TabSheet2);
    Edit4 = Field(TabSheet2, g2, 0, "Edit4", QStringLiteral("荷载大小："));
    Edit10 = Field(TabSheet2, g2, 1, "Edit10", QStringLiteral("荷载位置："));
    CheckBox3 = Check(TabSheet2, g2, 2, "CheckBox3", QStringLiteral("单位显示"));
    Button5 = NewButton(TabSheet2, "Button5", QStringLiteral("转向(&Z)"));
    Button7 = NewButton(TabSheet2, "Button7", QStringLiteral("修改(&X)"));
    g2->addWidget(Button5, 3, 0);
    g2->addWidget(Button7, 3, 1);
    PageControl1->addTab(TabSheet2, QStringLiteral("集中荷载1"));

    TabSheet3 = new QWidget;
    auto* g3 = new QGridLayout(TabSheet3);
    Edit11 = Field(TabSheet3, g3, 0, "Edit11", QStringLiteral("q:"));
    g3->addWidget(new QLabel(QStringLiteral("箭头密度："), TabSheet3), 1, 0);
    SpinEdit1 = new QSpinBox(TabSheet3);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(2, 50);
    SpinEdit1->setValue(6);
    g3->addWidget(SpinEdit1, 1, 1);
    Edit3 = Field(TabSheet3, g3, 2, "Edit3", QStringLiteral("荷载显示长度："));
    // The arrows' drawn length: they keep the side and direction of the load
    // they replace (the load's sign is its value's), so it is above 0.
    GuardNumberEdit(Edit3, NumberEditCaption(Edit3), TFieldKind::Length);
    CheckBox4 = Check(TabSheet3, g3, 3, "CheckBox4", QStringLiteral(" 显示荷载集度"));
    CheckBox5 = Check(TabSheet3, g3, 4, "CheckBox5", QStringLiteral(" 显示单位"));
    Button9 = NewButton(TabSheet3, "Button9", QStringLiteral("确定(&O)"));
    g3->addWidget(Button9, 5, 1);
    auto* uratio = new QGroupBox(QStringLiteral("框选均布荷载数值按比例修改"), TabSheet3);
    auto* gu = new QGridLayout(uratio);
    Edit9 = Field(uratio, gu, 0, "Edit9", QStringLiteral("比例系数："), QStringLiteral("1"));
    Button17 = NewButton(uratio, "Button17", QStringLiteral("修改(&X)"));
    gu->addWidget(Button17, 1, 1);
    g3->addWidget(uratio, 6, 0, 1, 2);
    PageControl1->addTab(TabSheet3, QStringLiteral("均布荷载"));

    TabSheet4 = new QWidget;
    auto* g4 = new QGridLayout(TabSheet4);
    auto* qs = new QGroupBox(QStringLiteral("荷载集度"), TabSheet4);
    auto* gq = new QGridLayout(qs);
    Edit17 = Field(qs, gq, 0, "Edit17", QStringLiteral("q1:"));
    Edit18 = Field(qs, gq, 1, "Edit18", QStringLiteral("q2："));
    g4->addWidget(qs, 0, 0, 1, 2);
    CheckBox6 = Check(TabSheet4, g4, 1, "CheckBox6", QStringLiteral("荷载数值在左侧显示"));
    CheckBox7 = Check(TabSheet4, g4, 2, "CheckBox7", QStringLiteral("荷载数值在右侧显示"));
    CheckBox8 = Check(TabSheet4, g4, 3, "CheckBox8", QStringLiteral("数值显示在箭头的起点"));
    CheckBox9 = Check(TabSheet4, g4, 4, "CheckBox9", QStringLiteral("单位显示"));
    auto* mode = new QGroupBox(QStringLiteral("数值显示方式"), TabSheet4);
    auto* gm = new QVBoxLayout(mode);
    RadioGroup1 = new QButtonGroup(mode);
    const QStringList modes{QStringLiteral("数值垂直基线"), QStringLiteral("数值平行基线"), QStringLiteral("两侧显示")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* r = new QRadioButton(modes[i], mode);
        gm->addWidget(r);
        RadioGroup1->addButton(r, i);
    }
    RadioGroup1->button(0)->setChecked(true);
    g4->addWidget(mode, 5, 0, 1, 2);
    Button6 = NewButton(TabSheet4, "Button6", QStringLiteral("分解(&D)"));
    Button10 = NewButton(TabSheet4, "Button10", QStringLiteral("确定(&0)"));
    g4->addWidget(Button6, 6, 0);
    g4->addWidget(Button10, 6, 1);
    PageControl1->addTab(TabSheet4, QStringLiteral("一般分布荷载"));

    Button1 = NewButton(this, "Button1", QStringLiteral("关闭(&C)"));
    Button2 = NewButton(this, "Button2", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button2, Button1}));
    PageControl1->setCurrentWidget(TabSheet1);

    const auto wire = [this](QPushButton* b, void (TLoadFm::*f)()) {
        connect(b, &QPushButton::clicked, this, [this, f] { RunGuarded([this, f] { (this->*f)(); }); });
    };
    wire(Button4, &TLoadFm::Button4Click);
    wire(Button8, &TLoadFm::Button8Click);
    wire(Button5, &TLoadFm::Button5Click);
    wire(Button7, &TLoadFm::Button7Click);
    wire(Button9, &TLoadFm::Button9Click);
    wire(Button10, &TLoadFm::Button10Click);
    wire(Button6, &TLoadFm::Button6Click);
    wire(Button11, &TLoadFm::Button11Click);
    wire(Button13, &TLoadFm::Button13Click);
    wire(Button17, &TLoadFm::Button17Click);
    wire(Button12, &TLoadFm::Button12Click);
    wire(Button14, &TLoadFm::Button14Click);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int v) { segCount = v; });
}

void TLoadFm::FormInitialize()
{
    if (olines.size() < 2)
        return;
    const TLine& first = olines[1];
    RadioGroup1->button(std::clamp(int(std::trunc(Key(first, "D1="))), 0, 2))->setChecked(true);
    CheckBox9->setChecked(Key(first, "D2=") == 1);
    CheckBox5->setChecked(Key(first, "D3=") == 1);
    CheckBox3->setChecked(Key(first, "D4=") == 1);
    const int kind = first.LineGroupUseType;
    for (QWidget* t : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    auto show = [this](QWidget* t) {
        PageControl1->setTabVisible(PageControl1->indexOf(t), true);
        PageControl1->setCurrentWidget(t);
    };
    if (kind == kJointLoadKind) {
        show(TabSheet1);
        pLine = first;
        p = Key(first, "p=");
        ShowRounded(Edit1, G5(p), p);
        ShowRounded(Edit8, Edit1->text(), p);
        const double degrees = Angle(first) * 180 / std::numbers::pi;
        ShowRounded(Edit2, FloatToStr(RoundToDigits(degrees, 4)), degrees);
        ShowRounded(Edit5, FloatToStr(RoundToDigits(Length(first), 4)), Length(first));
        CheckBox1->setChecked(Key(first, "MD=") == 1);
        CheckBox2->setChecked(Key(first, "shV=") == 1);
    } else if (kind == kEleLoadKind) {
        show(TabSheet2);
        pLine = first;
        p = Key(first, "p=");
        LeftDis = Key(first, "LeftDis=");
        Edit4->setText(FloatToStr(p));
        Edit10->setText(FloatToStr(LeftDis));
    } else if (kind == kDistributedLoadKind) {
        qLine = first;
        if (olines.size() > 2)
            ShowRounded(Edit3, FloatToStr(RoundToDigits(Length(olines[2]), 3)), Length(olines[2]));
        if (Key(first, "isDistributedLoad=") != 1) {
            show(TabSheet3);
            segCount = first.tag2;
            q = Key(first, "q=");
            CheckBox4->setChecked(Key(first, "qSh=") == 1);
            angle = Key(first, "angle=");
            ShowRounded(Edit11, G5(q), q);
            SpinEdit1->setValue(segCount - 1);
        } else {
            show(TabSheet4);
            Edit17->setText(FloatToStr(Key(first, "q1=")));
            Edit18->setText(FloatToStr(Key(first, "q2=")));
            CheckBox6->setChecked(Key(first, "leftNotShow=") == 0);
            CheckBox7->setChecked(olines.size() < 4 || Key(olines[olines.size() - 3], "BuXianShiR=") == 0);
            CheckBox8->setChecked(Key(first, "BuW=") == 1);
        }
    }
}

void TLoadFm::ReplaceObject(const TOLines& o)
{
    ReplaceMylinesOlinesOfLine(olines[1], o);
    olines = o;
    RedrawEditedPage();
}

TOLinesSet TLoadFm::FrameLoads(int kind, bool fallBack) const
{
    TOLinesSet s = GetOlinesSetOfUseTypeInFrame(olines, kind);
    if (s.size() < 2 && fallBack) {
        s = TOLinesSet{TOLines()};
        ExtractOlinesSetByUseTypeFromActivePage(kind, QString(), s);
    }
    return s;
}

void TLoadFm::Button4Click()
{
    TLine l = ReverseLoadLine(olines[1]);
    Set(l, "p=", ShownValue(Edit1));
    Set(l, "MD=", CheckBox1->isChecked() ? 1 : 0);
    Set(l, "shV=", CheckBox2->isChecked() ? 1 : 0);
    l.LineGroupUseType = kJointLoadKind;
    l.LineColor = 255;
    ReplaceObject({olines[0], l});
    accept();
}

void TLoadFm::Button8Click()
{
    pLine = olines[1];
    p = ShownValue(Edit1);
    Set(pLine, "p=", p);
    if (std::abs(pLine.r) < 1e-7) {
        Set(pLine, "MD=", CheckBox1->isChecked() ? 1 : 0);
        Set(pLine, "shV=", CheckBox2->isChecked() ? 1 : 0);
        pLine = SetNodeLoadArrowGeometry(pLine, ShownValue(Edit2), ShownValue(Edit5));
    }
    ReplaceObject({olines[0], pLine});
    accept();
}

void TLoadFm::Button5Click()
{
    TLine l = ReverseLoadLine(olines[1]);
    l.LineGroupUseType = kEleLoadKind;
    l.LineColor = 255;
    ReplaceObject({olines[0], l});
    accept();
}

void TLoadFm::Button7Click()
{
    LeftDis = FieldValue(Edit10);
    p = FieldValue(Edit4);
    TLine l = PlaceEleLoadAtDistance(olines[1], LeftDis, GetOlinesSetFromMylines());
    Set(l, "LeftDis=", LeftDis);
    Set(l, "p=", p);
    Set(l, "D4=", CheckBox3->isChecked() ? 1 : 0);
    l.LineGroupUseType = kEleLoadKind;
    l.LineColor = 255;
    ReplaceObject({olines[0], l});
    accept();
}

void TLoadFm::Button9Click()
{
    const TPageStoreRollback keepPage;
    q = ShownValue(Edit11);
    const double height = ShownValue(Edit3);
    TOLines rebuilt;
    CreateLoadOlinesOnBaseLine(olines, rebuilt, SpinEdit1->value() + 1, q, height, CheckBox4->isChecked() ? 1 : 0,
                               CheckBox5->isChecked() ? 1 : 0, Key(olines[1], "VER="));
    if (rebuilt.size() < 2)
        return;
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesToMylines(rebuilt);
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button10Click()
{
    const double q1 = FieldValue(Edit17), q2 = FieldValue(Edit18);
    TOLines o = olines;
    for (qsizetype k = 1; k < o.size(); ++k) {
        TLine& l = o[k];
        if (k == 1 || l.tag1 == 100 || l.tag1 == 200) {
            Set(l, "q1=", q1);
            Set(l, "q2=", q2);
            Set(l, "leftNotShow=", CheckBox6->isChecked() ? 0 : 1);
            Set(l, "BuXianShiR=", CheckBox7->isChecked() ? 0 : 1);
        }
        Set(l, "D1=", RadioGroup1->checkedId());
        Set(l, "D2=", CheckBox9->isChecked() ? 1 : 0);
        Set(l, "BuW=", CheckBox8->isChecked() ? 1 : 0);
    }
    ReplaceObject(o);
    accept();
}

void TLoadFm::Button6Click()
{
    const TPageStoreRollback keepPage;
    TLine left = olines.last(), right = olines.last();
    for (qsizetype k = 2; k < olines.size(); ++k) {
        if (olines[k].tag1 == 100)
            left = olines[k];
        else if (olines[k].tag1 == 200)
            right = olines[k];
    }
    const TLine base = MakeLine(EndPoint(left), EndPoint(right));
    const TOLinesSet page = GetOlinesSetFromMylines();
    TOLinesSet parts{TOLines()};
    for (qsizetype i = 1; i < page.size() && parts.size() < 2; ++i) {
        const TOLines& e = page[i];
        if (e.size() < 2 || e[1].LineGroupUseType != kEleObjectKind || LinesAtPoint(StartPoint(base), e).size() < 2)
            continue;
        for (qsizetype k = 1; k < e.size(); ++k)
            if (IsPointOnSegment(StartPoint(e[k]), base) && IsPointOnSegment(EndPoint(e[k]), base))
                parts.append(GetDistributedOlinessOfSegment(e[k], olines, CheckBox6->isChecked(),
                                                            CheckBox7->isChecked(), ActiveArrowSize()));
    }
    if (parts.size() > 1) {
        AppendOlinesSetToMylines(parts);
        DeleteMylinesOlinesOfLine(olines[1]);
    }
    if (const auto& reset = ObjectDispatchHost().ResetDrawingModes)
        reset();
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button11Click()
{
    const double a = ShownValue(Edit2), s = ShownValue(Edit5);
    const TOLinesSet loads = FrameLoads(kJointLoadKind, true);
    for (qsizetype i = 1; i < loads.size(); ++i) {
        TLine l = loads[i][1];
        // A moment has no arrow length or direction: it is left as it is, and
        // the batch goes on with the loads after it.
        if (std::abs(l.r) >= 1e-7)
            continue;
        Set(l, "MD=", CheckBox1->isChecked() ? 1 : 0);
        Set(l, "shV=", CheckBox2->isChecked() ? 1 : 0);
        ReplaceLine(loads[i][1], SetNodeLoadArrowGeometry(l, a, s));
    }
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button13Click()
{
    const double current = ShownValue(Edit1);
    if (current == 0)
        throw TarvolaError(QStringLiteral("当前荷载值为0，无法按比例修改荷载！"));
    const double k = ShownValue(Edit8) / current;
    const TOLinesSet loads = FrameLoads(kJointLoadKind, true);
    for (qsizetype i = 1; i < loads.size(); ++i) {
        TLine l = loads[i][1];
        p = RoundLoadValue(Key(l, "p=") * k, 1);
        Set(l, "p=", p);
        Set(l, "MD=", CheckBox1->isChecked() ? 1 : 0);
        Set(l, "shV=", CheckBox2->isChecked() ? 1 : 0);
        ReplaceLine(loads[i][1], l);
    }
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button17Click()
{
    const TPageStoreRollback keepPage;
    const double k = FieldValue(Edit9);
    TOLinesSet loads = FrameLoads(kDistributedLoadKind, false);
    DeleteOlinesSetFromMylines(loads);
    for (qsizetype i = 1; i < loads.size(); ++i)
        Set(loads[i][1], "q=", RoundLoadValue(Key(loads[i][1], "q=") * k, 2));
    AppendOlinesSetToMylines(loads);
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button12Click()
{
    const TPageStoreRollback keepPage;
    const double s = FieldValue(Edit6, TFieldKind::Size);
    const TOLinesSet parts = SplitNodeLoad(olines[1], SpinEdit2->value(), s, ViewerLengthToUser(28));
    // The split load gives way to its components, so it is not counted twice.
    DeleteMylinesOlinesOfLine(olines[1]);
    AppendOlinesSetToMylines(parts);
    RedrawEditedPage();
    accept();
}

void TLoadFm::Button14Click()
{
    const double s = FieldValue(Edit6, TFieldKind::Size);
    if (s <= 0)
        throw TarvolaError(QStringLiteral("分力间距必须大于0！"));
    const TLine L = ExtendLine(olines[1], ViewerLengthToUser(120), ViewerLengthToUser(120));
    const TOLinesSet sections = GetMylinesOlinesSetOfUseType(153);
    TOLines best;
    double dist = 0;
    const TUserDefPoint mid = MiddlePoint(L);
    for (qsizetype i = 1; i < sections.size(); ++i) {
        if (GetLineValue(sections[i][1], QStringLiteral("CanUse=")) == 0)
            continue;
        TPointsSet cross;
        GetLineOlinesCrossPoints(L, sections[i], cross);
        if (cross.size() < 2)
            continue;
        double d = -1;
        for (qsizetype k = 1; k < sections[i].size(); ++k) {
            const TUserDefPoint m = MiddlePoint(sections[i][k]);
            const double dk = std::hypot(m.X - mid.X, m.Y - mid.Y);
            d = d < 0 ? dk : std::min(d, dk);
        }
        if (best.isEmpty() || d < dist) {
            best = sections[i];
            dist = d;
        }
    }
    if (best.size() < 2)
        return;
    double top = -1e300, left = 1e300, right = -1e300;
    for (qsizetype k = 1; k < best.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(best[k]), EndPoint(best[k])})
            top = std::max(top, p.Y);
    for (qsizetype k = 1; k < best.size(); ++k)
        for (const TUserDefPoint& p : {StartPoint(best[k]), EndPoint(best[k])})
            if (std::abs(p.Y - top) <= 1e-6) {
                left = std::min(left, p.X);
                right = std::max(right, p.X);
            }
    const double w = right - left;
    int n = int(std::trunc(w / s));
    if (w - s * n > 1e-9)
        ++n;
    SpinEdit2->setValue(std::max(n, 1));
}

void TLoadFm::Button2Click() { ShowFormHelp(kStructureHelp); }
