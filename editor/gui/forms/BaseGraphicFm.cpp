#include "forms/BaseGraphicFm.h"
#include "forms/EditorDialog.h"

#include "forms/DialogSupport.h"
#include "kernel/ArcShapes.h"
#include "records/GEOUnit.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "plot/PlotLine.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "tools/BasicShapes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {
// A shape rebuilt from its numbers keeps the pen it was drawn with.
void KeepPen(TLine& line, const TLine& from)
{
    line.LineColor = from.LineColor;
    line.LineWidth = from.LineWidth;
    line.LineStyle = from.LineStyle;
}

enum Page
{
    kLinePage,
    kArcPage,
    kCirclePage,
    kRectPage
};

QLineEdit* NumberEdit(const char* name)
{
    auto* e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(name));
    GuardNumberEdit(e, -1e30, 1e30);
    return e;
}

void Show(QLineEdit* e, double v) { e->setText(FloatToStr(v)); }

double Value(const QLineEdit* e) { return FieldValue(e); }

TUserDefPoint PointOf(const QLineEdit* x, const QLineEdit* y) { return {Value(x), Value(y)}; }
} // namespace

TBaseGraphicFm::TBaseGraphicFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("BaseGraphicFm"));
    setWindowTitle(QStringLiteral("基本图形对象"));
    PageControl1 = new QTabWidget(this);

    auto* linePage = new QWidget;
    auto* lf = new QFormLayout(linePage);
    lf->addRow(QStringLiteral("起点X:"), LineStartX = NumberEdit("LineStartX"));
    lf->addRow(QStringLiteral("起点Y:"), LineStartY = NumberEdit("LineStartY"));
    lf->addRow(QStringLiteral("终点X:"), LineEndX = NumberEdit("LineEndX"));
    lf->addRow(QStringLiteral("终点Y:"), LineEndY = NumberEdit("LineEndY"));
    lf->addRow(DeleteSource = new QCheckBox(QStringLiteral("删除原对象")));
    PageControl1->addTab(linePage, QStringLiteral("直线"));

    auto* arcPage = new QWidget;
    auto* af = new QFormLayout(arcPage);
    af->addRow(QStringLiteral("起点X:"), ArcStartX = NumberEdit("ArcStartX"));
    af->addRow(QStringLiteral("起点Y:"), ArcStartY = NumberEdit("ArcStartY"));
    af->addRow(QStringLiteral("终点X:"), ArcEndX = NumberEdit("ArcEndX"));
    af->addRow(QStringLiteral("终点Y:"), ArcEndY = NumberEdit("ArcEndY"));
    ArcCenterXLabel = new QLabel(QStringLiteral("圆心X:"));
    ArcCenterYLabel = new QLabel(QStringLiteral("圆心Y:"));
    ArcRadiusLabel = new QLabel(QStringLiteral("半径r:"));
    af->addRow(ArcCenterXLabel, ArcCenterX = NumberEdit("ArcCenterX"));
    af->addRow(ArcCenterYLabel, ArcCenterY = NumberEdit("ArcCenterY"));
    af->addRow(ArcRadiusLabel, ArcRadius = NumberEdit("ArcRadius"));
    auto* modeBox = new QGroupBox(QStringLiteral("圆弧绘制方式"));
    auto* modeLayout = new QVBoxLayout(modeBox);
    ArcMode = new QButtonGroup(this);
    int id = 0;
    for (const QString& t : {QStringLiteral("起点+圆心+终点+半径"), QStringLiteral("起点+圆心+逆时针包角"),
                             QStringLiteral("圆弧上三点坐标")}) {
        auto* b = new QRadioButton(t);
        modeLayout->addWidget(b);
        ArcMode->addButton(b, id++);
    }
    ArcMode->button(0)->setChecked(true);
    connect(ArcMode, &QButtonGroup::idClicked, this, [this](int mode) { SetArcMode(mode); });
    af->addRow(modeBox);
    af->addRow(ToCircle = new QCheckBox(QStringLiteral("转换成圆")));
    PageControl1->addTab(arcPage, QStringLiteral("圆弧"));

    auto* circlePage = new QWidget;
    auto* cf = new QFormLayout(circlePage);
    cf->addRow(QStringLiteral("半径r:"), CircleRadius = NumberEdit("CircleRadius"));
    cf->addRow(QStringLiteral("圆心X:"), CircleCenterX = NumberEdit("CircleCenterX"));
    cf->addRow(QStringLiteral("圆心Y:"), CircleCenterY = NumberEdit("CircleCenterY"));
    PageControl1->addTab(circlePage, QStringLiteral("圆"));

    auto* rectPage = new QWidget;
    auto* rf = new QFormLayout(rectPage);
    rf->addRow(QStringLiteral("基点X:"), RectBaseX = NumberEdit("RectBaseX"));
    rf->addRow(QStringLiteral("基点Y:"), RectBaseY = NumberEdit("RectBaseY"));
    rf->addRow(QStringLiteral("宽度:"), RectWidth = NumberEdit("RectWidth"));
    rf->addRow(QStringLiteral("高度:"), RectHeight = NumberEdit("RectHeight"));
    rf->addRow(QStringLiteral("角度："), RectAngle = NumberEdit("RectAngle"));
    RectAngle->setText(QStringLiteral("90"));
    PageControl1->addTab(rectPage, QStringLiteral("矩形(平行四边形)"));

    auto* ok = new QPushButton(QStringLiteral("确定(&O)"));
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消(&C)"));
    auto* help = new QPushButton(QStringLiteral("帮助(&H)"));
    connect(ok, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] { ShowFormHelp(kDrawingHelp); });
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(ButtonRow({ok, cancel, help}));
}

void TBaseGraphicFm::FormInitialize()
{
    const int page = graphicType == 1   ? kLinePage
                     : graphicType == 2 ? kRectPage
                     : graphicType == 3 ? kCirclePage
                                        : kArcPage;
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, i == page);
    PageControl1->setCurrentIndex(page);
    if (graphicType == 1) {
        Show(LineStartX, MirrorLine.Points[0].X);
        Show(LineStartY, MirrorLine.Points[0].Y);
        Show(LineEndX, MirrorLine.Points[1].X);
        Show(LineEndY, MirrorLine.Points[1].Y);
        return;
    }
    if (Olines.size() < 2)
        return;
    line0 = Olines[0];
    fstLine = Olines[1];
    if (graphicType == 3) {
        Show(CircleRadius, fstLine.r);
        Show(CircleCenterX, fstLine.po.X);
        Show(CircleCenterY, fstLine.po.Y);
    } else if (graphicType == 2) {
        const double width = GetLineValue(fstLine, QStringLiteral("width="));
        if (width != 0) {
            Show(RectBaseX, fstLine.Points[0].X);
            Show(RectBaseY, fstLine.Points[0].Y);
            Show(RectWidth, width);
            Show(RectHeight, GetLineValue(fstLine, QStringLiteral("height=")));
            Show(RectAngle, GetLineValue(fstLine, QStringLiteral("alfa=")));
        } else {
            // The object's limit rectangle.
            const TUserDefRect box = TOlinesHelper::GetLimit(Olines);
            Show(RectBaseX, box.Left);
            Show(RectBaseY, box.Bottom);
            Show(RectWidth, box.Right - box.Left);
            Show(RectHeight, box.Top - box.Bottom);
            Show(RectAngle, 90);
        }
    } else {
        SetArcMode(ArcMode->checkedId());
    }
}

void TBaseGraphicFm::FillArc(int mode)
{
    Show(ArcStartX, fstLine.Points[0].X);
    Show(ArcStartY, fstLine.Points[0].Y);
    Show(ArcEndX, fstLine.Points[1].X);
    Show(ArcEndY, fstLine.Points[1].Y);
    if (mode == 2) {
        const TUserDefPoint mid = GetPointAtHalfLength(fstLine);
        Show(ArcCenterX, mid.X);
        Show(ArcCenterY, mid.Y);
        return;
    }
    Show(ArcCenterX, fstLine.po.X);
    Show(ArcCenterY, fstLine.po.Y);
    if (mode == 0)
        Show(ArcRadius, fstLine.r);
    else
        Show(ArcRadius, GetLineArcAngle(fstLine) * 180 / std::numbers::pi);
}

void TBaseGraphicFm::SetArcMode(int mode)
{
    if (ArcMode->checkedId() != mode)
        ArcMode->button(mode)->setChecked(true);
    const bool end = mode != 1, radius = mode != 2;
    ArcEndX->setEnabled(end);
    ArcEndY->setEnabled(end);
    ArcRadius->setEnabled(radius);
    ArcCenterXLabel->setText(mode == 2 ? QStringLiteral("第二点X:") : QStringLiteral("圆心X:"));
    ArcCenterYLabel->setText(mode == 2 ? QStringLiteral("第二点Y:") : QStringLiteral("圆心Y:"));
    ArcRadiusLabel->setText(mode == 1 ? QStringLiteral("包角:") : QStringLiteral("半径:"));
    if (Olines.size() > 1)
        FillArc(mode);
}

void TBaseGraphicFm::Button1Click()
{
    QList<QPair<QLineEdit*, QString>> edits;
    const auto need = [&edits](QLineEdit* e, const char16_t* label) { edits.append({e, QString::fromUtf16(label)}); };
    switch (graphicType) {
    case 1:
        need(LineStartX, u"起点X:"), need(LineStartY, u"起点Y:"), need(LineEndX, u"终点X:"), need(LineEndY, u"终点Y:");
        break;
    case 2:
        need(RectBaseX, u"基点X:"), need(RectBaseY, u"基点Y:"), need(RectWidth, u"宽度:"), need(RectHeight, u"高度:");
        need(RectAngle, u"角度：");
        break;
    case 3: need(CircleRadius, u"半径r:"), need(CircleCenterX, u"圆心X:"), need(CircleCenterY, u"圆心Y:"); break;
    default: {
        const int mode = ArcMode->checkedId();
        need(ArcStartX, u"起点X:"), need(ArcStartY, u"起点Y:"), need(ArcCenterX, u"圆心X:"),
            need(ArcCenterY, u"圆心Y:");
        if (mode != 1)
            need(ArcEndX, u"终点X:"), need(ArcEndY, u"终点Y:");
        if (mode != 2)
            need(ArcRadius, u"半径:");
    }
    }
    if (!CheckNumberEdits(edits))
        return;
    // A rectangle's sides are lengths: a negative one would draw it mirrored.
    if (graphicType == 2 &&
        !CheckPositiveEdits({{RectWidth, QStringLiteral("宽度:")}, {RectHeight, QStringLiteral("高度:")}}))
        return;
    try {
        const TPageStoreRollback keepPage;
        if (graphicType == 1) {
            MirrorLine = GetLineFromTwoPoint(PointOf(LineStartX, LineStartY), PointOf(LineEndX, LineEndY));
            MirrorLine.lsDeleted = DeleteSource->isChecked();
        } else if (graphicType == 2 || graphicType == 3) {
            TOLines o;
            if (graphicType == 3) {
                o = {line0, BuildCircleLine(PointOf(CircleCenterX, CircleCenterY), Value(CircleRadius))};
            } else {
                o = BuildParallelogramOlines(PointOf(RectBaseX, RectBaseY), Value(RectWidth), Value(RectHeight),
                                             Value(RectAngle));
                o[0] = line0;
            }
            for (qsizetype i = 1; i < o.size(); ++i)
                KeepPen(o[i], fstLine);
            ReplaceMylinesOlinesOfLine(fstLine, o);
            RedrawMainWindow();
        } else {
            const int mode = ArcMode->checkedId();
            const double value = mode == 2 ? 0 : Value(ArcRadius);
            const TUserDefPoint end = mode == 1 ? TUserDefPoint{} : PointOf(ArcEndX, ArcEndY);
            TLine arc = BuildArcLine(TArcEntry(mode), PointOf(ArcStartX, ArcStartY), PointOf(ArcCenterX, ArcCenterY),
                                     end, value, ToCircle->isChecked());
            KeepPen(arc, fstLine);
            DeleteMylinesOlinesOfLine(fstLine);
            AppendLineAsOlinesToMylines(arc);
            RedrawMainWindow();
        }
    } catch (const TarvolaError& e) {
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, graphicType == 2 ? QStringLiteral(" ") : kAppCaption);
        return;
    }
    accept();
}

bool RunMirrorLineDialog(TLine& axis, QWidget* parent)
{
    TBaseGraphicFm form(parent);
    form.graphicType = 1;
    form.MirrorLine = axis;
    form.FormInitialize();
    if (form.exec() != QDialog::Accepted)
        return false;
    axis = form.MirrorLine;
    return true;
}

void RegisterBaseGraphicEditor()
{
    RegisterObjectEditor(QStringLiteral("TBaseGraphicFm"), [](const TObjectEditorRequest& r, const TOLines& olines) {
        TBaseGraphicFm form;
        form.graphicType = r.graphicType;
        form.Olines = olines;
        form.FormInitialize();
        TObjectEditorResult res;
        res.ModalResult = form.exec() == QDialog::Accepted ? mrOk : mrCancel;
        res.Olines = form.Olines;
        return res;
    });
}
