#include "ArchAxisFm.h"

#include "BridgeFormSteps.h"
#include "arch/ArchAxisObject.h"
#include "drawings/ModelMarks.h"
#include "bars/BarToolCommands.h"
#include "formhost/FormEditorWiring.h"
#include "forms/DialogSupport.h"
#include "frames/OlinesFrames.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

const double kUpper[7] = {0, 40, 1e8, 1e8, 1e8, 1e8, 100};
const char16_t* const kCaptions[7] = {nullptr, u"拱轴系数", u"跨径", u"矢跨比", u"上缘高", u"下缘高", u"预拱度值"};

// General format of 5 significant digits.
QString Shown(double v) { return QString::number(v, 'g', 5); }

void ResetModes()
{
    if (ObjectDispatchHost().ResetDrawingModes)
        ObjectDispatchHost().ResetDrawingModes();
}

} // namespace

TarchAxisFm::TarchAxisFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TarchAxisFm"));
    setWindowTitle(QStringLiteral("拱轴线"));
    setMouseTracking(true);
    auto* root = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    root->addWidget(PageControl1);

    auto* p1 = new QWidget;
    auto* l1 = new QVBoxLayout(p1);
    auto* basic = new QGroupBox(QStringLiteral("基本属性"), p1);
    auto* bf = new QFormLayout(basic);
    for (int tag = 1; tag <= 6; ++tag) {
        Edit[tag] = new QLineEdit(basic);
        const QString caption = QString::fromUtf16(kCaptions[tag]);
        bf->addRow(caption + QStringLiteral("："), Edit[tag]);
        // What is typed stays as typed; the commands refuse a value out of
        // the field's range by name.
        GuardNumberEdit(Edit[tag], caption, TNumberRange{0, kUpper[tag], true});
        connect(Edit[tag], &QLineEdit::textChanged, this, [this, tag] { EditChange(tag); });
    }
    divCountSpinEdit = new QSpinBox(basic);
    divCountSpinEdit->setRange(1, 1000);
    divCountSpinEdit->setValue(48);
    bf->addRow(QStringLiteral("拱轴段数:"), divCountSpinEdit);
    ComboBox1 = new QComboBox(basic);
    ComboBox1->addItems({QStringLiteral("悬链线"), QStringLiteral("二次抛物线")});
    ComboBox1->setEnabled(false);
    bf->addRow(QStringLiteral("拱轴线型:"), ComboBox1);
    Button1 = new QPushButton(QStringLiteral("创建拱轴线(&A)"), basic);
    Button4 = new QPushButton(QStringLiteral("创建轮廓(&X)"), basic);
    Button6 = new QPushButton(QStringLiteral("拱肋轮廓(&M)"), basic);
    Button6->hide();
    bf->addRow(Button1);
    bf->addRow(Button4);
    bf->addRow(Button6);
    l1->addWidget(basic);
    ZeroMomentButton = new QPushButton(QStringLiteral("零弯矩法节段模型(&L)"), p1);
    ZeroDisplacementButton = new QPushButton(QStringLiteral("零位移法分段模型(&W)"), p1);
    // The continuous model of the whole arch with fixed supports; its button
    // stands with the other models, not in the hidden spacing group.
    ContinuousSegmentButton = new QPushButton(QStringLiteral("创建连续段(&M)"), p1);
    l1->addWidget(ZeroMomentButton);
    l1->addWidget(ZeroDisplacementButton);
    l1->addWidget(ContinuousSegmentButton);

    SpacingGroup = new QGroupBox(QStringLiteral("大段水平间距"), p1);
    auto* sg = new QVBoxLayout(SpacingGroup);
    StringGrid2 = new QTableWidget(1, 2, SpacingGroup);
    StringGrid2->verticalHeader()->hide();
    StringGrid2->horizontalHeader()->hide();
    sg->addWidget(StringGrid2);
    auto* sf = new QFormLayout;
    SpinEdit1 = new QSpinBox(SpacingGroup);
    SpinEdit1->setRange(1, 50);
    SpinEdit1->setSingleStep(2);
    SpinEdit1->setValue(9);
    SpinEdit2 = new QSpinBox(SpacingGroup);
    SpinEdit2->setRange(1, 50);
    SpinEdit3 = new QSpinBox(SpacingGroup);
    SpinEdit3->setRange(1, 50);
    sf->addRow(QStringLiteral("大段数:"), SpinEdit1);
    sf->addRow(QStringLiteral("段序号:"), SpinEdit2);
    sf->addRow(QStringLiteral("细分段数:"), SpinEdit3);
    sg->addLayout(sf);
    Button5 = new QPushButton(QStringLiteral("创建段(&D)"), SpacingGroup);
    sg->addWidget(Button5);
    SpacingGroup->hide();
    l1->addWidget(SpacingGroup);
    l1->addStretch();
    PageControl1->addTab(p1, QStringLiteral("拱轴线"));

    auto* p2 = new QWidget;
    auto* f2 = new QFormLayout(p2);
    innerHypobolicEdit = new QLineEdit(p2);
    axisHypobolicEdit = new QLineEdit(p2);
    outerHypobolicEdit = new QLineEdit(p2);
    f2->addRow(QStringLiteral("内弧线长:"), innerHypobolicEdit);
    f2->addRow(QStringLiteral("轴线长:"), axisHypobolicEdit);
    f2->addRow(QStringLiteral("外弧线长:"), outerHypobolicEdit);
    Button8 = new QPushButton(QStringLiteral("计算(&J)"), p2);
    f2->addRow(Button8);
    PageControl1->addTab(p2, QStringLiteral("计算结果"));

    CloseButton = AddCloseHelpRow(this, root);

    connect(divCountSpinEdit, &QSpinBox::valueChanged, this, [this](int v) { divCount = v; });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { SpinEdit1Change(); });
    connect(SpinEdit2, &QSpinBox::valueChanged, this, [this](int v) {
        if (v > SpinEdit1->value())
            SpinEdit2->setValue(SpinEdit1->value());
        segIndex = SpinEdit2->value();
    });
    connect(SpinEdit3, &QSpinBox::valueChanged, this, [this](int v) { divideCount = v; });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(ZeroMomentButton, &QPushButton::clicked, this, [this] { Button9Click(0); });
    connect(ZeroDisplacementButton, &QPushButton::clicked, this, [this] { Button9Click(100); });
    connect(ContinuousSegmentButton, &QPushButton::clicked, this, [this] { ContinuousSegmentClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { reject(); });
}

TarchAxisFm::~TarchAxisFm() = default;

void TarchAxisFm::closeEvent(QCloseEvent* e)
{
    ResetModes();
    QDialog::closeEvent(e);
}

void TarchAxisFm::mouseMoveEvent(QMouseEvent* e)
{
    if (ObjectDispatchHost().ClearMouseOnPaintBox)
        ObjectDispatchHost().ClearMouseOnPaintBox();
    QDialog::mouseMoveEvent(e);
}

void TarchAxisFm::ShowValue(int tag, double v) { Edit[tag]->setText(Shown(v)); }

void TarchAxisFm::FormInitialize()
{
    ArchAxis = std::make_unique<THlArchAxis>();
    if (Olines.size() > 1) {
        Line0 = Olines[0];
        basePt = GetLineStartPoint(Olines[1]);
        const TArchAxisParams p = ReadArchAxisParams(Olines[1]);
        l0 = p.l0;
        f = p.f;
        m = p.m;
        ys = p.ys;
        yx = p.yx;
        camber = p.camber;
        segCount = p.segCount;
        divCount = p.divCount;
    }
    // The stored count of large segments is the one the spacing is made for.
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(segCount >= 1 ? segCount : 9);
    segCount = SpinEdit1->value();
    segX = GetEqualArchSegX(l0, segCount);
    m_showing = true;
    ShowValue(1, m);
    ShowValue(2, l0);
    ShowValue(3, f);
    ShowValue(4, ys);
    ShowValue(5, yx);
    ShowValue(6, camber);
    m_showing = false;
    divCountSpinEdit->setValue(std::clamp(divCount, 1, 1000));
    divCount = divCountSpinEdit->value();
    SpinEdit1Change();
    SpinEdit2->setValue(1);
    SpinEdit3->setValue(3);
    segIndex = 1;
    divideCount = 3;
}

void TarchAxisFm::SpinEdit1Change()
{
    segCount = SpinEdit1->value();
    segX = GetEqualArchSegX(l0, segCount);
    StringGrid2->setRowCount(segCount + 1);
    StringGrid2->setItem(0, 0, new QTableWidgetItem(QStringLiteral(" 段序号")));
    StringGrid2->setItem(0, 1, new QTableWidgetItem(QStringLiteral("  间距")));
    for (int i = 1; i <= segCount; ++i) {
        StringGrid2->setItem(i, 0, new QTableWidgetItem(QStringLiteral("段序号:%1").arg(i)));
        StringGrid2->setItem(i, 1, new QTableWidgetItem(FloatToStr(segX[i])));
    }
}

void TarchAxisFm::EditChange(int tag)
{
    // Only a complete number of the field's range is taken; the text is
    // never rewritten, so what is being typed ("1e", "-") stays.
    double* fields[7] = {nullptr, &m, &l0, &f, &ys, &yx, &camber};
    double v = 0;
    if (!NumberEditValue(Edit[tag], v))
        return;
    *fields[tag] = v;
    if (tag == 2 && !m_showing)
        SpinEdit1Change();
}

bool TarchAxisFm::CheckEdits()
{
    QList<QPair<QLineEdit*, QString>> edits;
    for (int tag = 1; tag <= 6; ++tag)
        edits.append({Edit[tag], QString::fromUtf16(kCaptions[tag])});
    return CheckNumberEdits(edits);
}

bool TarchAxisFm::GetSegXFromStringGrid2()
{
    TDoubleArray x(segCount + 1, 0.0);
    for (int i = 1; i <= segCount; ++i) {
        const QTableWidgetItem* it = StringGrid2->item(i, 1);
        x[i] = it ? it->text().trimmed().toDouble() : 0;
    }
    if (!IsArchSegXOfSpan(x, l0)) {
        ShowMessageBox(QStringLiteral("分段水平长度之和不等于跨径，请修改后再作计算 "), MB_OK | MB_ICONWARNING,
                       QStringLiteral(" "));
        return false;
    }
    segX = x;
    ArchAxis->segX = segX;
    ArchAxis->segCount = segCount;
    return true;
}

bool TarchAxisFm::CopyToArchAxis()
{
    if (!CheckEdits())
        return false;
    TArchAxisParams p{m, l0, f, ys, yx, camber, segCount, divCount};
    SetArchAxisDataOf(*ArchAxis, p);
    return true;
}

void TarchAxisFm::Finish()
{
    ResetModes();
    accept();
    RedrawBridgeMainWindow();
}

void TarchAxisFm::Button1Click()
{
    const TPageStoreRollback keepPage;
    if (!CopyToArchAxis())
        return;
    const TArchAxisParams p{m, l0, f, ys, yx, camber, segCount, divCount};
    TOLines o;
    if (!RunFormStep([&] { o = CreateArchAxisObject(*ArchAxis, p); }) || o.size() < 2)
        return;
    if (Olines.size() > 1) {
        o = MoveOlines(o, GetLineStartPoint(o[1]), GetLineStartPoint(Olines[1]));
        DeleteMylinesOlinesOfLine(Olines[1]);
        AppendOlinesToMylines(o);
        Olines.clear();
    } else {
        AppendOlinesToMylines(MoveOlinesByOffset(o, basePt.X, basePt.Y));
    }
    Finish();
}

void TarchAxisFm::Button4Click()
{
    const TPageStoreRollback keepPage;
    if (!CopyToArchAxis() || !GetSegXFromStringGrid2())
        return;
    const TArchAxisParams p{m, l0, f, ys, yx, camber, segCount, divCount};
    TOLines o;
    if (!RunFormStep([&] { o = CreateArchRibOutlineObject(*ArchAxis, p); }) || o.size() < 2)
        return;
    if (Olines.size() > 1) {
        o[0] = Line0;
        o = MoveOlines(o, GetLineStartPoint(o[1]), basePt);
        DeleteMylinesOlinesOfLine(Olines[1]);
        Olines.clear();
    } else {
        o = MoveOlinesByOffset(o, basePt.X, basePt.Y);
    }
    AppendOlinesToMylines(o);
    Finish();
}

void TarchAxisFm::Button8Click()
{
    if (!CopyToArchAxis() || !GetSegXFromStringGrid2())
        return;
    const TArchAxisParams p{m, l0, f, ys, yx, camber, segCount, divCount};
    TArchRibLengths l;
    if (!RunFormStep([&] { l = GetArchRibLengths(*ArchAxis, p); }))
        return;
    axisHypobolicEdit->setText(FloatToStr(l.axis));
    outerHypobolicEdit->setText(FloatToStr(l.upper));
    innerHypobolicEdit->setText(FloatToStr(l.lower));
}

void TarchAxisFm::Button5Click()
{
    const TPageStoreRollback keepPage;
    if (!CopyToArchAxis() || !GetSegXFromStringGrid2())
        return;
    TOLines o;
    if (!RunFormStep([&] { o = ArchAxis->GetArchSegOlines(segIndex, divideCount); }) || o.size() < 2)
        return;
    SetArchAxisData(o[1], m, l0, f, camber, ys, yx, segCount, divCount);
    for (qsizetype i = 1; i < o.size(); ++i) {
        o[i].LineGroupUseType = kArchSingleSegmentModelKind;
        o[i].LineColor = 255;
    }
    if (Olines.size() > 1) {
        o = MoveOlines(o, GetLineStartPoint(o[1]), GetLineStartPoint(Olines[1]));
        DeleteMylinesOlinesOfLine(Olines[1]);
        Olines.clear();
    } else {
        o = MoveOlinesByOffset(o, basePt.X, basePt.Y);
        o[1].tag1 = 100;
    }
    AppendOlinesToMylines(o);
    RedrawBridgeMainWindow();
}

void TarchAxisFm::ContinuousSegmentClick()
{
    if (!CopyToArchAxis() || !GetSegXFromStringGrid2())
        return;
    const TArchAxisParams p{m, l0, f, ys, yx, camber, segCount, divCount};
    TOLines o;
    if (!RunFormStep([&] { o = CreateArchContinuousSegmentModel(*ArchAxis, p, divideCount); }) || o.size() < 2)
        return;
    if (Olines.size() > 1) {
        // Over the edited axis, clear of it: the model's left springing
        // above the axis's left end.
        const TOlinesLimit axis = GetOlinesLimit(Olines), model = GetOlinesLimit(o);
        o = MoveOlinesByOffset(o, axis.MinX - model.MinX, axis.MaxY + ViewerLengthToUser(30) - model.MinY);
    } else {
        o = MoveOlinesByOffset(o, basePt.X, basePt.Y);
    }
    AppendOlinesToMylines(o);
    Finish();
}

void TarchAxisFm::Button9Click(int tag)
{
    const TOLines frame = GetEnclosingFrameOlines(Olines);
    if (Olines.size() < 2 || frame.size() < 2) {
        ShowMessageBox(
            QStringLiteral("该计算模式需要绘制一个矩形包容器对象，没有绘制拱轴线对象的矩形包容对象，操作失败！"),
            MB_OK | MB_ICONWARNING, kAppCaption);
        return;
    }
    const TOLinesSet sections = GetOlinesSetOfUseTypeInFrame(Olines, kSectionKind);
    if (sections.size() != 2) {
        ShowMessageBox(QStringLiteral("矩形包容器对象中，需要绘制一个拱桥截面对象，操作失败！"), MB_OK | MB_ICONWARNING,
                       kAppCaption);
        return;
    }
    const TOLinesSet polylines = GetOlinesSetOfUseTypeInFrame(Olines, kPolyLineKind);
    // The frame's top edge 30 pixels higher.
    const TLine top = GetOlinesTopLine(frame);
    const double up = ViewerLengthToUser(30);
    const TUserDefPoint a = GetLineStartPoint(top), b = GetLineEndPoint(top);
    const TLine reference = GetLineFromTwoPoint({a.X, a.Y + up}, {b.X, b.Y + up});
    TOLinesSet models;
    if (!RunFormStep([&] {
            // Cable ends drawn within the pick tolerance of the axis count as on it.
            models = CreateArchSegmentModels(Olines, polylines, sections[1], reference, tag == 100,
                                             ViewerLengthToUser(45), ViewerLengthToUser(6), ViewerLengthToUser(10));
        }))
        return;
    AppendOlinesSetToMylines(models);
    accept();
    RedrawBridgeMainWindow();
}

namespace {

void OpenNewArchAxis(const TUserDefPoint& basePt, double l0, double direction)
{
    TarchAxisFm fm(HostDialogParent());
    fm.l0 = l0;
    fm.basePt = basePt;
    fm.direction = int(direction);
    fm.FormInitialize();
    ShowFormModal(fm);
}

} // namespace

void InstallArchAxisEditor()
{
    RegisterModalFormEditor<TarchAxisFm>(QStringLiteral("TarchAxisFm"));
    BarToolSeams().ArchAxis = OpenNewArchAxis;
}

void UninstallArchAxisEditor()
{
    UnregisterObjectEditor(QStringLiteral("TarchAxisFm"));
    BarToolSeams().ArchAxis = nullptr;
}
