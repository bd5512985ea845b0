#include "ForceTransformFm.h"
#include "StructureHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormRunner.h"
#include "convert/ConvertMessages.h"
#include "convert/ForceTransformLoads.h"
#include "convert/ForceTransformModels.h"
#include "convert/ForceTransformTendons.h"
#include "project/ProjectManagerEx.h"
#include "kernel/CanvasDraw.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "plot/PlotLine.h"
#include "project/Datap.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The length of the series 1, 2, 5, 10, 20 … nearest to v (in ratio).
double RoundLength(double v)
{
    if (!(v > 0) || !std::isfinite(v))
        return 1;
    const double decade = std::pow(10.0, std::floor(std::log10(v)));
    double best = decade;
    for (double step : {1.0, 2.0, 5.0, 10.0})
        if (std::abs(std::log(step * decade / v)) < std::abs(std::log(best / v)))
            best = step * decade;
    return best;
}

QWidget* NewPage(QTabWidget* tabs, const char* name, const QString& caption, QVBoxLayout*& layout)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QString::fromLatin1(name));
    layout = new QVBoxLayout(page);
    tabs->addTab(page, caption);
    return page;
}

// A group of labelled edits; returns the edits in order.
QList<QLineEdit*> AddEditGroup(QVBoxLayout* layout, const QString& title,
                               const QList<std::tuple<const char*, QString, QString>>& rows)
{
    auto* box = new QGroupBox(title);
    auto* grid = new QGridLayout(box);
    QList<QLineEdit*> edits;
    for (const auto& [name, label, text] : rows) {
        const int r = grid->rowCount();
        auto* caption = new QLabel(label, box);
        QLineEdit* e = NewEdit(box, name, text);
        caption->setBuddy(e);
        grid->addWidget(caption, r, 0);
        grid->addWidget(e, r, 1);
        edits.append(e);
    }
    layout->addWidget(box);
    return edits;
}

QPushButton* AddButton(QVBoxLayout* layout, QWidget* page, const char* name, const QString& caption)
{
    QPushButton* b = NewButton(page, name, caption);
    layout->addWidget(b);
    return b;
}

} // namespace

TForceTransformFm::TForceTransformFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("ForceTransformFm"));
    setWindowTitle(QStringLiteral("强制转化"));
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    main->addWidget(PageControl1);

    QVBoxLayout* l = nullptr;
    TabSheet1 = NewPage(PageControl1, "TabSheet1", QStringLiteral("转化1  "), l);
    {
        // Loads and supports on the left, the model objects on the right.
        auto* columns = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        l->addLayout(columns);
        l = left;
        const auto load = AddEditGroup(l, QStringLiteral("将线段转化为已知荷载"),
                                       {{"Edit1", QStringLiteral("荷载大小(kN)："), QStringLiteral("100")}});
        Edit1 = load[0];
        Button4 = AddButton(l, TabSheet1, "Button4", QStringLiteral("荷载转化(&T)"));
        Button7 = AddButton(l, TabSheet1, "Button7", QStringLiteral("转化成未知荷载(&W)"));
        Edit8 = AddEditGroup(l, QStringLiteral("平面约束对象转化"),
                             {{"Edit8", QStringLiteral("约束长度："), QStringLiteral("0")}})[0];
        Button14 = AddButton(l, TabSheet1, "Button14", QStringLiteral("固定铰支座(&J)"));
        Button16 = AddButton(l, TabSheet1, "Button16", QStringLiteral("活动铰支座(&D)"));
        Button25 = AddButton(l, TabSheet1, "Button25", QStringLiteral("斜杆水平均布荷载(&A)"));
        left->addStretch();
        l = right;
        Button17 = AddButton(l, TabSheet1, "Button17", QStringLiteral("杆元指示线(&G)"));
        Button18 = AddButton(l, TabSheet1, "Button18", QStringLiteral("基准面指示线(&Y)"));
        Button20 = AddButton(l, TabSheet1, "Button20", QStringLiteral("约束与荷载指示线(&R)"));
        Button10 = AddButton(l, TabSheet1, "Button10", QStringLiteral("斜面指示线(&K)"));
        Button27 = AddButton(l, TabSheet1, "Button27", QStringLiteral("三维节点约束(&S)"));
        Button26 = AddButton(l, TabSheet1, "Button26", QStringLiteral("三维节点荷载(&F)"));
        Edit11 = AddEditGroup(l, QStringLiteral("连续梁模型转化"),
                              {{"Edit11", QStringLiteral("单元允许最大长度(&m)："), QStringLiteral("0.2")}})[0];
        Button39 = AddButton(l, TabSheet1, "Button39", QStringLiteral("梁结构计算模型（&B）"));
        Button22 = AddButton(l, TabSheet1, "Button22", QStringLiteral("螺栓连接(&Q)"));
        // Alt+H is the help button's and Alt+B the beam model's: these two take L and E.
        Button38 = AddButton(l, TabSheet1, "Button38", QStringLiteral("模板水平荷载(&L)"));
        Button30 = AddButton(l, TabSheet1, "Button30", QStringLiteral("截面区域边界线对象(&E)"));
        Button33 = AddButton(l, TabSheet1, "Button33", QStringLiteral("支座边界线对象(&Z)"));
        Button14->setProperty("Tag", 2);
        Button16->setProperty("Tag", 1);
        l = qobject_cast<QVBoxLayout*>(TabSheet1->layout());
    }
    TabSheet2 = NewPage(PageControl1, "TabSheet2", QStringLiteral("转化模式II"), l);
    {
        // The strand modulus in kN/m² (1.95e5 MPa).
        const auto cable = AddEditGroup(l, QStringLiteral("索参数"),
                                        {{"Edit5", QStringLiteral("弹性模量(kN/m2)："), QStringLiteral("1.95e8")},
                                         {"Edit4", QStringLiteral("强度(kN/M2)："), QStringLiteral("1860")},
                                         {"Edit3", QStringLiteral("索直径(mm)："), QStringLiteral("15.24")}});
        Edit5 = cable[0];
        Edit4 = cable[1];
        Edit3 = cable[2];
        const auto force = AddEditGroup(l, QStringLiteral("索力参数"),
                                        {{"Edit6", QStringLiteral("荷载数值："), QStringLiteral("10000")},
                                         {"Edit7", QStringLiteral("箭头大小："), QStringLiteral("2")}});
        Edit6 = force[0];
        Edit7 = force[1];
        Button5 = AddButton(l, TabSheet2, "Button5", QStringLiteral("已知索力(&P)"));
        Button6 = AddButton(l, TabSheet2, "Button6", QStringLiteral("未知索力(&U)"));
    }
    TabSheet3 = NewPage(PageControl1, "TabSheet3", QStringLiteral("转化模式III"), l);
    Button1 = AddButton(l, TabSheet3, "Button1", QStringLiteral("将转折线转化为预应力力钢束对象(&D)"));
    Button9 = AddButton(l, TabSheet3, "Button9", QStringLiteral("将转折线节点转化为钢束横断面(&H)"));
    TabSheet9 = NewPage(PageControl1, "TabSheet9", QStringLiteral("转化模式VI"), l);
    l->addWidget(new QLabel(QStringLiteral("无序的转折线转有序化"), TabSheet9));
    Button8 = AddButton(l, TabSheet9, "Button8", QStringLiteral("转折线转化(&L)"));
    TabSheet4 = NewPage(PageControl1, "TabSheet4", QStringLiteral("转化2"), l);
    BuildTabSheet4Objects(l);
    Button28 = AddButton(l, TabSheet4, "Button28", QStringLiteral("预应力钢束对象(&U)"));
    Button11 = AddButton(l, TabSheet4, "Button11", QStringLiteral("将汽车活载转化为集中荷载(&L)"));
    Button11->setVisible(false);
    // Shown beside the first "转化2" page, so named apart from it.
    ts1 = NewPage(PageControl1, "ts1", QStringLiteral("转化3"), l);
    BuildTs1(l);
    TabSheet5 = NewPage(PageControl1, "TabSheet5", QStringLiteral("   支架体系"), l);
    BuildTabSheet5(l);
    TabSheet6 = NewPage(PageControl1, "TabSheet6", QStringLiteral("吊箱结构"), l);
    BuildTabSheet6(l);
    TabSheet7 = NewPage(PageControl1, "TabSheet7", QStringLiteral("钢板桩"), l);
    BuildTabSheet7(l);
    TabSheet8 = NewPage(PageControl1, "TabSheet8", QStringLiteral("挂篮"), l);
    BuildTabSheet8(l);
    TabSheet10 = NewPage(PageControl1, "TabSheet10", QStringLiteral("钢便桥"), l);
    BuildTabSheet10(l);
    TabSheet11 = NewPage(PageControl1, "TabSheet11", QStringLiteral("贝雷支架"), l);
    BuildTabSheet11(l);
    for (QWidget* page : {TabSheet1, TabSheet2, TabSheet3, TabSheet9, TabSheet4, ts1, TabSheet5, TabSheet6, TabSheet7,
                          TabSheet8, TabSheet10, TabSheet11})
        qobject_cast<QVBoxLayout*>(page->layout())->addStretch();
    // Pages switched off in the design: their tools exist, no tab shows them.
    // The suspended-box page and the member page "转化3" are shown: their
    // objects (kinds 7750 and 1213) have no other maker.
    for (QWidget* page : {TabSheet2, TabSheet3, TabSheet9})
        SetPageShown(page, false);

    Button2 = NewButton(this, "Button2", QStringLiteral("关闭(&C)"));
    Button3 = NewButton(this, "Button3", QStringLiteral("帮助(&H)"));
    main->addLayout(ButtonRow({Button2, Button3}));
    setMinimumWidth(620); // every shown tab in view
    const auto on = [this](QPushButton* b, std::function<bool()> handler) {
        connect(b, &QPushButton::clicked, this, [handler] { handler(); });
    };
    on(Button4, [this] { return Button4Click(); });
    on(Button7, [this] { return Button7Click(); });
    on(Button14, [this] { return Button16Click(Button14->property("Tag").toInt()); });
    on(Button16, [this] { return Button16Click(Button16->property("Tag").toInt()); });
    on(Button11, [this] { return Button11Click(); });
    on(Button17, [this] { return Button17Click(); });
    on(Button18, [this] { return Button18Click(); });
    on(Button20, [this] { return Button20Click(); });
    on(Button10, [this] { return Button10Click(); });
    on(Button27, [this] { return Button27Click(); });
    on(Button26, [this] { return Button26Click(); });
    on(Button39, [this] { return Button39Click(); });
    on(Button22, [this] { return Button22Click(); });
    on(Button38, [this] { return Button38Click(); });
    on(Button30, [this] { return Button30Click(); });
    on(Button33, [this] { return Button33Click(); });
    on(Button5, [this] { return Button5Click(); });
    on(Button6, [this] { return Button6Click(); });
    on(Button1, [this] { return Button1Click(); });
    on(Button9, [this] { return Button9Click(); });
    on(Button8, [this] { return Button8Click(); });
    on(Button28, [this] { return Button28Click(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    FormCreate();
}

bool TForceTransformFm::IsPageShown(QWidget* page) const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(page));
}

void TForceTransformFm::SetPageShown(QWidget* page, bool shown)
{
    PageControl1->setTabVisible(PageControl1->indexOf(page), shown);
}

void TForceTransformFm::FormCreate()
{
    FormCreatePages();
    PageControl1->setCurrentWidget(TabSheet1);
    // The support length: about 15 screen pixels at the present zoom, shown
    // as a round length (1, 2 or 5 times a power of ten), not as pixels.
    Edit8->setText(FloatToStr(RoundLength(ViewerLengthToUser(15))));
}

void TForceTransformFm::FormInitialLize()
{
    Line0 = Olines.isEmpty() ? TLine{} : Olines[0];
    isNeedDelete = false;
    orgOlines = Olines;
    basePt = Olines.size() > 1 ? Olines[1].ExtractPoint(0) : TUserDefPoint{};
    lineCount = int(Olines.size()) - 1;
    if (TypeIndex == 1) {
        for (int i = 0; i < PageControl1->count(); ++i)
            PageControl1->setTabVisible(i, false);
        InitializeSheetPileMode();
    }
}

bool TForceTransformFm::Run(const std::function<bool()>& work)
{
    // The conversion's warnings and its refusal (in its own box) are shown
    // before the dialog closes.
    bool done = false;
    if (!RunShowingMessages([&] { done = work(); }))
        return false;
    return done && Finish();
}

bool TForceTransformFm::Finish()
{
    RedrawMainWindow();
    close();
    return true;
}

namespace {
// Arrow size of new loads: 6 screen pixels.
double LoadArrowSize() { return ViewerLengthToUser(6); }
// The page keeps the arrow size of its last converted loads.
bool KeepArrowSize(bool converted, double a)
{
    if (TWindowData* w = converted ? ProjectManager().GetActiveWindowData() : nullptr)
        w->arrowSize = a;
    return converted;
}
} // namespace

bool TForceTransformFm::Button4Click()
{
    return Run([this] {
        const double p = FieldValue(Edit1);
        const double a = LoadArrowSize();
        ConvertToKnownLoads(OLinesSet, p, a);
        return KeepArrowSize(true, a);
    });
}

bool TForceTransformFm::Button7Click()
{
    return Run([this] {
        const double a = LoadArrowSize();
        ConvertToUnknownLoads(OLinesSet, a);
        return KeepArrowSize(true, a);
    });
}

bool TForceTransformFm::Button16Click(int tag)
{
    return Run([this, tag] {
        ConvertToPlaneSupports(OLinesSet, FieldValue(Edit8), tag);
        return true;
    });
}

bool TForceTransformFm::Button11Click()
{
    return Run([this] {
        const double a = LoadArrowSize();
        return KeepArrowSize(ConvertLiveLoadToConcentratedLoads(OLinesSet, a), a);
    });
}

bool TForceTransformFm::Button17Click()
{
    return Run([this] { return ConvertToIndicatorLine(Olines, TIndicatorLine::Member); });
}

bool TForceTransformFm::Button18Click()
{
    return Run([this] { return ConvertToIndicatorLine(Olines, TIndicatorLine::BasePlane); });
}

bool TForceTransformFm::Button20Click()
{
    return Run([this] { return ConvertToIndicatorLine(Olines, TIndicatorLine::Restraint); });
}

bool TForceTransformFm::Button10Click()
{
    return Run([this] { return ConvertToIndicatorLine(Olines, TIndicatorLine::Incline); });
}

bool TForceTransformFm::Button27Click()
{
    return Run([this] { return ConvertToNodeConstraint(Olines); });
}

bool TForceTransformFm::Button26Click()
{
    return Run([this] { return ConvertToNodeLoad(OLinesSet, Olines); });
}

bool TForceTransformFm::Button39Click()
{
    return Run([this] { return ConvertToBeamModel(OLinesSet, Olines, FieldValue(Edit11, TFieldKind::Length)); });
}

bool TForceTransformFm::Button22Click()
{
    return Run([this] { return ConvertToBoltGroup(OLinesSet, Olines); });
}

bool TForceTransformFm::Button38Click()
{
    return Run([this] { return ConvertToFormworkLoad(OLinesSet, Olines); });
}

bool TForceTransformFm::Button30Click()
{
    return Run([this] { return ConvertToBoundaryLines(OLinesSet, 4); });
}

bool TForceTransformFm::Button33Click()
{
    return Run([this] { return ConvertToBoundaryLines(OLinesSet, 1); });
}

namespace {
bool ConvertCable(TForceTransformFm& fm, bool unknownForce)
{
    TCableInput in;
    // The strand's modulus, strength and diameter and the arrow size above 0;
    // the force of any sign (a negative one turns the cable round).
    in.E = FieldValue(fm.Edit5, TFieldKind::Length);
    in.Rb = FieldValue(fm.Edit4, TFieldKind::Length);
    in.d = FieldValue(fm.Edit3, TFieldKind::Length);
    in.p = FieldValue(fm.Edit6);
    in.arrowSize = FieldValue(fm.Edit7, TFieldKind::Length);
    return ConvertToCable(fm.OLinesSet, fm.Olines, in, unknownForce);
}
} // namespace

bool TForceTransformFm::Button5Click()
{
    return Run([this] { return ConvertCable(*this, false); });
}

bool TForceTransformFm::Button6Click()
{
    return Run([this] { return ConvertCable(*this, true); });
}

void TForceTransformFm::PageControl1Change()
{
    // Sheet-pile mode shows the sheet-pile page alone.
    if (TypeIndex != 0 || PageControl1->currentWidget() != TabSheet2)
        return;
    QString refusal;
    if (lineCount != 1)
        refusal = kNotSingleLineRefusal;
    else if (Olines[1].IsCircle())
        refusal = QStringLiteral("警告：所选择对象不能为圆，转换操作失败!");
    if (refusal.isEmpty())
        return;
    ShowMessageBox(refusal, MB_OK | MB_ICONWARNING, kConvertCaption);
    Button5->setEnabled(false);
    Button6->setEnabled(false);
}

bool TForceTransformFm::Button1Click()
{
    return Run([this] { return ConvertToTendonFromPolyline(OLinesSet, Olines); });
}

bool TForceTransformFm::Button9Click()
{
    return Run([this] {
        const TWindowData* w = ProjectManager().GetActiveWindowData();
        if (!ConvertToTendonCrossSection(OLinesSet, Olines, w ? w->jrSize : 0))
            return false;
        ResetDrawingModesAndSelection();
        return true;
    });
}

bool TForceTransformFm::Button8Click()
{
    return Run([this] {
        if (!ConvertToOrderedPolyline(OLinesSet, Olines))
            return false;
        ResetDrawingModesAndSelection();
        return true;
    });
}

bool TForceTransformFm::Button28Click()
{
    return Run([] { return ConvertToTendonObjects(ExtractSelectedOlinesSetFromMylines()) >= 0; });
}

void TForceTransformFm::Button2Click() { close(); }

void TForceTransformFm::Button3Click() { ShowFormHelp(kStructureHelp); }

void RunForceTransformCommand()
{
    const TOLinesSet selected = ExtractSelectedOlinesSetFromMylines();
    if (selected.size() < 2) {
        ShowMessageBox(QStringLiteral("没有选择对象，操作失败!"), MB_OK | MB_ICONWARNING, kConvertCaption);
        ResetDrawingModesAndSelection();
        return;
    }
    TForceTransformFm fm(EditorParentWindow());
    fm.OLinesSet = selected;
    fm.Olines = MergeOlinesSetToOlines(selected);
    fm.FormInitialLize();
    ShowFormModal(fm);
}

void InstallForceTransformForm()
{
    RegisterObjectEditor(QStringLiteral("TForceTransformFm"), [](const TObjectEditorRequest& req, const TOLines& o) {
        TForceTransformFm fm(EditorParentWindow());
        fm.Olines = o;
        fm.TypeIndex = req.TypeIndex;
        fm.FormInitialLize();
        TObjectEditorResult r;
        r.ModalResult = ShowFormModal(fm) == QDialog::Accepted ? mrOk : mrCancel;
        r.Olines = fm.Olines;
        return r;
    });
}
