#include "MeasuePtFm.h"

#include "forms/AnnotationKinds.h"
#include "forms/remain.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "records/ObjectKinds.h"
#include "kernel/CanvasDraw.h"
#include "kernel/ArcShapes.h"
#include "kinds/IndicatorRoute.h"
#include "lines/OlinesChains.h"
#include "lines/OlinesIntersections.h"
#include "objects/GeoEquality.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/ClosedOutlines.h"

#include <cmath>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

void Warn(const QString& text, const QString& caption = kAppCaption)
{
    ShowMessageBox(text, MB_OK | MB_ICONWARNING, caption);
}

TOLines NearestObject(const TUserDefPoint& p) { return GetMylinesNearestOlinesExceptUseType(p, kPointAnnotationKind); }
} // namespace

TMeasuePtFm::TMeasuePtFm(QWidget* parent) : TEditorDialog(parent)
{
    setWindowTitle(QStringLiteral("指示线对象"));
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* page1 = new QWidget;
    auto* g = new QGridLayout(page1);
    Edit1 = NewEdit(page1, "Edit1");
    Edit2 = NewEdit(page1, "Edit2");
    Edit3 = NewEdit(page1, "Edit3");
    Edit4 = NewEdit(page1, "Edit4");
    const std::pair<const char16_t*, QLineEdit*> fields[] = {
        {u"X：", Edit1}, {u"Y：", Edit2}, {u"H：", Edit3}, {u"点名：", Edit4}};
    int row = 0;
    for (const auto& [label, edit] : fields) {
        g->addWidget(new QLabel(QString::fromUtf16(label), page1), row, 0);
        g->addWidget(edit, row++, 1);
    }
    CheckBox1 = new QCheckBox(QStringLiteral("不显示坐标"), page1);
    CheckBox3 = new QCheckBox(QStringLiteral("显示四位精度"), page1);
    CheckBox5 = new QCheckBox(QStringLiteral("显示点名称"), page1);
    for (QCheckBox* c : {CheckBox1, CheckBox3, CheckBox5})
        g->addWidget(c, row++, 0, 1, 2);
    Button1 = NewButton(page1, "Button1", QStringLiteral("修改(&X)"));
    g->addWidget(Button1, row, 1);
    PageControl1->addTab(page1, QStringLiteral("坐标、高程"));

    auto* page2 = new QWidget;
    auto* t = new QGridLayout(page2);
    auto* move = new QGroupBox(QStringLiteral("图形移动"), page2);
    auto* ml = new QGridLayout(move);
    Edit5 = NewEdit(move, "Edit5");
    Edit6 = NewEdit(move, "Edit6");
    Button25 = NewButton(move, "Button25", QStringLiteral("移动(&M)"));
    Button25->setToolTip(QStringLiteral("页面上的所有对象一起移动，使指示点到达输入的坐标"));
    ml->addWidget(new QLabel(QStringLiteral("X:"), move), 0, 0);
    ml->addWidget(Edit5, 0, 1);
    ml->addWidget(new QLabel(QStringLiteral("Y:"), move), 1, 0);
    ml->addWidget(Edit6, 1, 1);
    ml->addWidget(Button25, 2, 1);
    t->addWidget(move, 0, 0, 1, 2);
    Button28 = NewButton(page2, "Button28", QStringLiteral("基线转平(&R)"));
    Button22 = NewButton(page2, "Button22", QStringLiteral("图形居中(&J)"));
    Button18 = NewButton(page2, "Button18", QStringLiteral("面积计算(A)"));
    t->addWidget(Button28, 1, 0);
    t->addWidget(Button22, 1, 1);
    t->addWidget(Button18, 2, 0);
    ButtonLineModel = NewButton(page2, "ButtonRailway", QStringLiteral("铁路模型数据对象(&U)"));
    t->addWidget(ButtonLineModel, 2, 1);
    Button40 = NewButton(page2, "Button40", QStringLiteral("铁路曲线桥墩类型(&Q)"));
    t->addWidget(Button40, 3, 0);
    ButtonSlabRange = NewButton(page2, "ButtonSlabRange", QStringLiteral("线路梁孔(&T)"));
    ButtonSlabSpan = NewButton(page2, "ButtonSlabSpan", QStringLiteral("梁孔布板(&K)"));
    t->addWidget(ButtonSlabRange, 5, 0);
    t->addWidget(ButtonSlabSpan, 5, 1);
    ButtonTypical = NewButton(page2, "ButtonTypical", QStringLiteral("典型桥涵(&X)"));
    t->addWidget(ButtonTypical, 6, 0);
    ButtonSettlement = NewButton(page2, "ButtonSettlement", QStringLiteral("沉降观测对象(&J)"));
    ButtonBlastHole = NewButton(page2, "ButtonBlastHole", QStringLiteral("隧道炮眼(&P)"));
    t->addWidget(ButtonSettlement, 7, 0);
    t->addWidget(ButtonBlastHole, 7, 1);
    auto* cut = new QGroupBox(QStringLiteral("路段提取"), page2);
    auto* cl = new QGridLayout(cut);
    Edit35 = NewEdit(cut, "Edit35", QStringLiteral("0"));
    Edit36 = NewEdit(cut, "Edit36", QStringLiteral("0"));
    Edit37 = NewEdit(cut, "Edit37", QStringLiteral("0"));
    Edit38 = NewEdit(cut, "Edit38", QStringLiteral("100"));
    cl->addWidget(new QLabel(QStringLiteral("起始桩号:"), cut), 0, 0);
    cl->addWidget(Edit35, 0, 1);
    cl->addWidget(new QLabel(QStringLiteral("+"), cut), 0, 2);
    cl->addWidget(Edit36, 0, 3);
    cl->addWidget(new QLabel(QStringLiteral("终止桩号:"), cut), 1, 0);
    cl->addWidget(Edit37, 1, 1);
    cl->addWidget(new QLabel(QStringLiteral("+"), cut), 1, 2);
    cl->addWidget(Edit38, 1, 3);
    Button31 = NewButton(cut, "Button31", QStringLiteral("路段提取(&T)"));
    Button32 = NewButton(cut, "Button32", QStringLiteral("关联路段范围(&G)"));
    cl->addWidget(Button31, 2, 1);
    cl->addWidget(Button32, 2, 3);
    t->addWidget(cut, 4, 0, 1, 2);
    PageControl1->addTab(page2, QStringLiteral("工具"));

    auto* buttons = new QHBoxLayout;
    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    layout->addLayout(buttons);

    const std::pair<QPushButton*, void (TMeasuePtFm::*)()> handlers[] = {
        {Button1, &TMeasuePtFm::Button1Click},
        {Button25, &TMeasuePtFm::Button25Click},
        {Button28, &TMeasuePtFm::Button28Click},
        {Button22, &TMeasuePtFm::Button22Click},
        {Button31, &TMeasuePtFm::Button31Click},
        {Button32, &TMeasuePtFm::Button32Click},
        {Button18, &TMeasuePtFm::Button18Click},
        {ButtonLineModel, &TMeasuePtFm::LineModelClick},
        {Button40, &TMeasuePtFm::Button40Click},
        {ButtonSlabRange, &TMeasuePtFm::SlabRangeClick},
        {ButtonSlabSpan, &TMeasuePtFm::SlabSpanClick},
        {ButtonTypical, &TMeasuePtFm::TypicalLayoutClick},
        {ButtonSettlement, &TMeasuePtFm::SettlementClick},
        {ButtonBlastHole, &TMeasuePtFm::BlastHoleClick}};
    for (const auto& [b, f] : handlers)
        connect(b, &QPushButton::clicked, this, [this, f = f] { RunGuarded([this, f] { (this->*f)(); }); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] { ShowHelp(); });
    PageControl1->setCurrentIndex(0);
}

void TMeasuePtFm::FormInitialize()
{
    if (High(OLines) < 1)
        return;
    const TLine& l1 = OLines[1];
    const TUserDefPoint p = l1.ExtractPoint(0);
    Edit1->setText(FloatToStr(p.Y));
    Edit2->setText(FloatToStr(p.X));
    Edit5->setText(FloatToStr(p.Y));
    Edit6->setText(FloatToStr(p.X));
    Edit3->setText(FloatToStr(GetLineValue(l1, QStringLiteral("Height="))));
    Edit4->setText(GetLineAngleBracketText(l1));
    CheckBox1->setChecked(GetLineValue(l1, QStringLiteral("IsNotShow=")) == 1);
    CheckBox3->setChecked(GetLineValue(l1, QStringLiteral("is4=")) == 1);
    CheckBox5->setChecked(GetLineValue(l1, QStringLiteral("NAM=")) == 1);
}

void TMeasuePtFm::Button1Click()
{
    const TPageStoreRollback keepPage;
    if (High(OLines) < 1)
        return;
    const QString name = Edit4->text();
    const double h = FieldValue(Edit3);
    const double north = FieldValue(Edit1);
    const double east = FieldValue(Edit2);
    DeleteMylinesOlinesOfLine(OLines[1]);
    TLine& l1 = OLines[1];
    SetLineAngleBracketText(l1, name);
    SetLineValue(l1, QStringLiteral("Height="), h);
    l1.SetPoint(0, {east, north});
    TWindowData* w = ProjectManager().GetActiveWindowData();
    const std::pair<const char*, QCheckBox*> flags[] = {
        {"IsNotShow=", CheckBox1}, {"is4=", CheckBox3}, {"NAM=", CheckBox5}};
    for (const auto& [key, box] : flags) {
        SetLineValue(l1, QString::fromLatin1(key), box->isChecked() ? 1 : 0);
        if (w)
            SetLineValue(w->measureLine, QString::fromLatin1(key), box->isChecked() ? 1 : 0);
    }
    AppendOlinesToMylines(OLines);
    ResetDrawingModesAndSelection();
    accept();
}

std::function<TOLines(const TUserDefPoint&, double)>& MeasuePtLineModelHook()
{
    static std::function<TOLines(const TUserDefPoint&, double)> hook;
    return hook;
}

void TMeasuePtFm::LineModelClick()
{
    const TPageStoreRollback keepPage;
    if (High(OLines) < 1)
        return;
    const auto& make = MeasuePtLineModelHook();
    if (!make)
        throw TarvolaError(QStringLiteral("铁路模型模块没有安装"));
    // A new line model object: its tables are filled in its own editor,
    // opened on the marker.
    const TUserDefPoint p = OLines[1].ExtractPoint(0);
    // 8 pixels at the current zoom, as the other point marks.
    const double d = ViewerLengthToUser(8);
    const TOLines mark = make(p, d > 0 && std::isfinite(d) ? d : 0.2);
    DeleteMylinesOlinesOfLine(OLines[1]);
    AppendOlinesToMylines(mark);
    RedrawMainWindow();
    accept();
}

void TMeasuePtFm::Button25Click()
{
    if (High(OLines) < 1)
        return;
    const TUserDefPoint target{FieldValue(Edit6), FieldValue(Edit5)};
    MovePageObjects(OLines[1].ExtractPoint(0), target);
    accept();
}

void TMeasuePtFm::Button28Click()
{
    const TPageStoreRollback keepPage;
    if (High(OLines) < 1)
        return;
    const TUserDefPoint p = OLines[1].ExtractPoint(0);
    TOLines a = NearestObject(p);
    if (High(a) < 1) {
        Warn(QStringLiteral("没有捕捉到图形对象，操作失败！"));
        return;
    }
    TPointsSet feet;
    TOLines nearest;
    GetNearestFootPointOnOlines(a, p, feet, nearest);
    if (High(nearest) < 1) {
        Warn(QStringLiteral("没有捕捉到线段，操作失败!"));
        return;
    }
    const TLine& l = nearest[1];
    const double angle = GetLineAngle(l);
    DeleteMylinesOlinesOfLine(a[1]);
    TOLines turned = RotateOlinesAboutPoint(l.ExtractPoint(0), a, -angle);
    AppendOlinesToMylines(turned);
    accept();
    RedrawMainWindow();
}

void TMeasuePtFm::Button22Click()
{
    const TPageStoreRollback keepPage;
    if (High(OLines) < 1)
        return;
    TOLines a = NearestObject(OLines[1].ExtractPoint(0));
    const TOLines b = NearestObject(OLines.last().ExtractPoint(1));
    if (High(a) < 1 || High(b) < 1) {
        Warn(QStringLiteral("没有捕捉到图形对象，操作失败！"));
        return;
    }
    if (IsSameOlinesWithProperty(a, b))
        return;
    DeleteMylinesOlinesOfLine(a[1]);
    DeleteMylinesOlinesOfLine(OLines[1]);
    a = MoveOlines(a, TOlinesHelper::GetLimit(a).CenterPoint(), TOlinesHelper::GetLimit(b).CenterPoint());
    AppendOlinesToMylines(a);
    accept();
    RedrawMainWindow();
}

void TMeasuePtFm::Button31Click()
{
    const TPageStoreRollback keepPage;
    const auto& cut = IndicatorCentreLineHooks().CutStretch;
    if (!cut)
        throw TarvolaError(QStringLiteral("路线模型没有安装"));
    // Both chainages are read before anything is fetched or changed.
    const double s = FieldValue(Edit35) * 1000 + FieldValue(Edit36);
    const double e = FieldValue(Edit37) * 1000 + FieldValue(Edit38);
    TOLines stretch, a, b;
    const QString refusal = cut(s, e, stretch, a, b);
    if (!refusal.isEmpty()) {
        Warn(refusal);
        return;
    }
    AppendOlinesToMylines(stretch);
    AppendOlinesToMylines(a);
    AppendOlinesToMylines(b);
    if (High(OLines) >= 1)
        DeleteMylinesOlinesOfLine(OLines[1]);
    RedrawMainWindow();
    accept();
}

void TMeasuePtFm::Button32Click()
{
    const auto& range = IndicatorCentreLineHooks().ChainageRange;
    if (!range)
        throw TarvolaError(QStringLiteral("路线模型没有安装"));
    double k0 = 0, m0 = 0, k1 = 0, m1 = 0;
    const QString refusal = range(k0, m0, k1, m1);
    if (!refusal.isEmpty()) {
        Warn(refusal);
        return;
    }
    Edit35->setText(FloatToStr(k0));
    Edit36->setText(FloatToStr(m0));
    Edit37->setText(FloatToStr(k1));
    Edit38->setText(FloatToStr(m1));
}

void TMeasuePtFm::Button18Click()
{
    if (High(OLines) < 1)
        return;
    TOLinesSet others;
    ExtractOlinesSetExceptUseTypeFromActivePage(kPointAnnotationKind, others);
    const TOLines a = GetOlinesOfSetAtPoint(OLines[1].ExtractPoint(0), others, true);
    if (High(a) < 1) {
        Warn(QStringLiteral("指示点没有捕捉到对象 "), QStringLiteral(" "));
        return;
    }
    TOLines chain;
    GetArrangedConnectedOlines(a, chain);
    // One chain is not yet a region: it must also end where it starts.
    if (High(chain) < 1 ||
        GetDistanceOfTwoPoint(GetLineStartPoint(chain[1]), GetLineEndPoint(chain[High(chain)])) >= 1e-4) {
        Warn(QStringLiteral("指示点捕捉的对象不是一个封闭区域 "), QStringLiteral(" "));
        return;
    }
    const double area = RoundToDigits(GetArrangedClosedOlinesArea(chain), 3);
    TwordForm* w = GetWordForm();
    w->StartReport();
    w->AddLine(QString());
    w->AddLine(QStringLiteral("===========封闭域面积计算结果============"));
    w->AddLine(QStringLiteral("面积Area=") + FloatToStr(area));
    RunEditorForm(*w);
}

std::function<void(const TUserDefPoint&)>& MeasuePtPierTypesHook()
{
    static std::function<void(const TUserDefPoint&)> hook;
    return hook;
}

void TMeasuePtFm::Button40Click()
{
    if (High(OLines) < 1)
        return;
    const auto& make = MeasuePtPierTypesHook();
    if (!make)
        throw TarvolaError(QStringLiteral("铁路桥墩模块没有安装"));
    make(OLines[1].ExtractPoint(0));
    RedrawMainWindow();
    accept();
}

std::function<TOLines(const TOLines&, bool)>& MeasuePtSlabHook()
{
    static std::function<TOLines(const TOLines&, bool)> hook;
    return hook;
}

namespace {
void ReplaceIndicatorBySlabObject(TMeasuePtFm& fm, bool rangeObject)
{
    if (High(fm.OLines) < 1)
        return;
    const auto& make = MeasuePtSlabHook();
    if (!make)
        throw TarvolaError(QStringLiteral("铁路布板模块没有安装"));
    // Built first, so the indicator stays on the page when building fails.
    const TOLines slab = make(fm.OLines, rangeObject);
    ReplaceMylinesObjectChecked(fm.OLines[1], slab);
    RedrawMainWindow();
    fm.accept();
}
} // namespace

std::function<void(const TOLines&)>& MeasuePtTypicalLayoutHook()
{
    static std::function<void(const TOLines&)> hook;
    return hook;
}

void TMeasuePtFm::TypicalLayoutClick()
{
    if (High(OLines) < 1)
        return;
    const auto& open = MeasuePtTypicalLayoutHook();
    if (!open)
        throw TarvolaError(QStringLiteral("典型桥涵模块没有安装"));
    hide();
    open(OLines);
    RedrawMainWindow();
    accept();
}

std::function<TOLines(const TUserDefPoint&)>& MeasuePtSettlementHook()
{
    static std::function<TOLines(const TUserDefPoint&)> hook;
    return hook;
}

std::function<TOLines(const TUserDefPoint&)>& MeasuePtBlastHoleHook()
{
    static std::function<TOLines(const TUserDefPoint&)> hook;
    return hook;
}

namespace {
// The object the hook makes at the indicator's point takes the indicator's
// place; it is built first, so a failure leaves the indicator on the page.
void ReplaceIndicatorAtPoint(TMeasuePtFm& fm, const std::function<TOLines(const TUserDefPoint&)>& make,
                             const QString& missing)
{
    const TPageStoreRollback keepPage;
    if (High(fm.OLines) < 1)
        return;
    if (!make)
        throw TarvolaError(missing);
    const TOLines object = make(fm.OLines[1].ExtractPoint(0));
    if (High(object) < 1)
        return;
    DeleteMylinesOlinesOfLine(fm.OLines[1]);
    AppendOlinesToMylines(object);
    RedrawMainWindow();
    fm.accept();
}
} // namespace

void TMeasuePtFm::SettlementClick()
{
    ReplaceIndicatorAtPoint(*this, MeasuePtSettlementHook(), QStringLiteral("沉降观测模块没有安装"));
}

void TMeasuePtFm::BlastHoleClick()
{
    ReplaceIndicatorAtPoint(*this, MeasuePtBlastHoleHook(), QStringLiteral("隧道炮眼模块没有安装"));
}

void TMeasuePtFm::SlabRangeClick() { ReplaceIndicatorBySlabObject(*this, true); }
void TMeasuePtFm::SlabSpanClick() { ReplaceIndicatorBySlabObject(*this, false); }

TObjectEditorResult OpenMeasuePtFmEditor(const TObjectEditorRequest&, const TOLines& o)
{
    return RunObjectEditorForm<TMeasuePtFm>([&](TMeasuePtFm& fm) {
        fm.OLines = o;
        fm.FormInitialize();
    });
}
