#include "ControlStakeFm.h"
#include "forms/EditorDialog.h"
#include "RouteHelp.h"

#include "forms/DialogSupport.h"
#include "formhost/FormEditorWiring.h"
#include "formhost/WindowHost.h"
#include "forms/MeasuePtFm.h"

#include "setout/SettingOutTables.h"
#include "stakes/ControlStakeP.h"

#include "forms/MemoFrame.h"
#include "kernel/CanvasDraw.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreHelpers.h"
#include "plot/PlotLine.h"
#include "project/ProjectManagerEx.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"

#include <QCheckBox>
#include <QGridLayout>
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

namespace {

QLineEdit* NewEdit(const QString& name, const QString& text)
{
    auto* e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

QPushButton* NewButton(const QString& caption)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(caption);
    return b;
}

} // namespace

TControlStakeFm::TControlStakeFm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TControlStakeFm"));
    setWindowTitle(QStringLiteral("三维坐标点"));
    auto* root = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    root->addWidget(PageControl);

    // ---- 单个坐标点 ----
    SinglePage = new QWidget;
    auto* sl = new QVBoxLayout(SinglePage);
    auto* group = new QGroupBox(QStringLiteral("单个坐标点修改"));
    auto* gl = new QGridLayout(group);
    NEdit = NewEdit(QStringLiteral("N:"), QStringLiteral("0"));
    EEdit = NewEdit(QStringLiteral("E:"), QStringLiteral("0"));
    ZEdit = NewEdit(QStringLiteral("高程Z:"), QStringLiteral("0"));
    NameEdit = NewEdit(QStringLiteral("点名称："), QStringLiteral("ZD1"));
    int row = 0;
    for (QLineEdit* e : {NEdit, EEdit, ZEdit, NameEdit}) {
        gl->addWidget(new QLabel(e->objectName()), row, 0);
        gl->addWidget(e, row++, 1);
    }
    ShowNameCheck = new QCheckBox(QStringLiteral("显示控制点名"));
    ModifyButton = NewButton(QStringLiteral("创建或修改(&C)"));
    gl->addWidget(ShowNameCheck, row, 0);
    gl->addWidget(ModifyButton, row, 1);
    sl->addWidget(group);
    PageControl->addTab(SinglePage, QStringLiteral("单个坐标点"));

    // ---- 三维坐标点组 ----
    ListPage = new QWidget;
    auto* ll = new QVBoxLayout(ListPage);
    ll->addWidget(new QLabel(QStringLiteral("站点坐标和高程：(点名，X，Y，H)")));
    Memo = new TMemoFrame(ListPage);
    ll->addWidget(Memo);
    auto* lb = new QHBoxLayout;
    ListShowNameCheck = new QCheckBox(QStringLiteral("显示点名称"));
    CreateButton = NewButton(QStringLiteral("创建控制点(&C)"));
    ClearButton = NewButton(QStringLiteral("清除控制点(&Q)"));
    lb->addWidget(ListShowNameCheck);
    lb->addWidget(CreateButton);
    lb->addWidget(ClearButton);
    ll->addLayout(lb);
    PageControl->addTab(ListPage, QStringLiteral("三维坐标点组"));

    PolarPage = new QWidget;
    auto* pl = new QGridLayout(PolarPage);
    StationEdit = NewEdit(QStringLiteral("站点名称："), QString());
    BackSightEdit = NewEdit(QStringLiteral("后视点名称："), QString());
    ProjectEdit = NewEdit(QStringLiteral("项目名称："), QString());
    PolarButton = NewButton(QStringLiteral("放样计算(&F)"));
    int polarRow = 0;
    for (QLineEdit* e : {StationEdit, BackSightEdit, ProjectEdit}) {
        pl->addWidget(new QLabel(e->objectName()), polarRow, 0);
        pl->addWidget(e, polarRow++, 1);
    }
    pl->addWidget(PolarButton, polarRow, 1);
    PageControl->addTab(PolarPage, QStringLiteral("极坐标放样计算"));

    // ---- 隧道炮眼 ----
    HolePage = new QWidget;
    auto* hl = new QVBoxLayout(HolePage);
    auto* contour = new QGroupBox(QStringLiteral("轮廓炮眼布置法"));
    auto* cl = new QGridLayout(contour);
    ContourSpacing = NewEdit(QStringLiteral("轮廓间距"), QStringLiteral("0.5"));
    BothSides = new QRadioButton(QStringLiteral("两侧"));
    LeftSide = new QRadioButton(QStringLiteral("左侧"));
    RightSide = new QRadioButton(QStringLiteral("右侧"));
    BothSides->setChecked(true);
    ContourButton = NewButton(QStringLiteral("布置(&B)"));
    cl->addWidget(new QLabel(QStringLiteral("间距(m)：")), 0, 0);
    cl->addWidget(ContourSpacing, 0, 1);
    cl->addWidget(BothSides, 1, 0);
    cl->addWidget(LeftSide, 1, 1);
    cl->addWidget(RightSide, 1, 2);
    cl->addWidget(ContourButton, 2, 2);
    hl->addWidget(contour);
    auto* rows = new QGroupBox(QStringLiteral("连续炮眼布置法"));
    auto* rl = new QGridLayout(rows);
    RowSpacing = NewEdit(QStringLiteral("连续间距"), QStringLiteral("0.5"));
    RowCount = new QSpinBox;
    RowCount->setRange(1, 10000);
    RowCount->setValue(3);
    HorizontalButton = NewButton(QStringLiteral("水平布置(&S)"));
    VerticalButton = NewButton(QStringLiteral("竖向布置(&V)"));
    rl->addWidget(new QLabel(QStringLiteral("间距(m)：")), 0, 0);
    rl->addWidget(RowSpacing, 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("个数：")), 1, 0);
    rl->addWidget(RowCount, 1, 1);
    rl->addWidget(HorizontalButton, 2, 0);
    rl->addWidget(VerticalButton, 2, 1);
    hl->addWidget(rows);
    auto* single = new QGroupBox(QStringLiteral("单个炮眼布置法"));
    auto* ol = new QGridLayout(single);
    CopyDx = NewEdit(QStringLiteral("水平间距(m)："), QStringLiteral("0.5"));
    CopyDy = NewEdit(QStringLiteral("竖向间距(m)："), QStringLiteral("0.5"));
    CopyButton = NewButton(QStringLiteral("布置(&U)"));
    ol->addWidget(new QLabel(CopyDx->objectName()), 0, 0);
    ol->addWidget(CopyDx, 0, 1);
    ol->addWidget(new QLabel(CopyDy->objectName()), 1, 0);
    ol->addWidget(CopyDy, 1, 1);
    ol->addWidget(CopyButton, 2, 1);
    hl->addWidget(single);
    AllHolesCheck = new QCheckBox(QStringLiteral(" 针对所有炮眼"));
    CoordinateButton = NewButton(QStringLiteral("三维点坐标计算(&S)"));
    hl->addWidget(AllHolesCheck);
    hl->addWidget(CoordinateButton);
    PageControl->addTab(HolePage, QStringLiteral("隧道炮眼"));

    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"));
    HelpButton = new QPushButton(QStringLiteral("帮助(&H)"));
    root->addLayout(ButtonRow({CloseButton, HelpButton}));
    PageControl->setCurrentWidget(SinglePage);

    connect(ModifyButton, &QPushButton::clicked, this, [this] { ModifyClick(); });
    connect(CreateButton, &QPushButton::clicked, this, [this] { CreateClick(); });
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearClick(); });
    connect(PolarButton, &QPushButton::clicked, this, [this] { PolarClick(); });
    connect(ContourButton, &QPushButton::clicked, this, [this] { ContourClick(); });
    connect(HorizontalButton, &QPushButton::clicked, this, [this] { RowClick(false); });
    connect(VerticalButton, &QPushButton::clicked, this, [this] { RowClick(true); });
    connect(CopyButton, &QPushButton::clicked, this, [this] { CopyClick(); });
    connect(CoordinateButton, &QPushButton::clicked, this, [this] { CoordinateClick(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowFormHelp(kRouteHelp); });
}

bool TControlStakeFm::Run(const std::function<void()>& f, const QString& caption)
{
    TCalcWarnings warnings;
    bool ok = false;
    try {
        f();
        ok = true;
    } catch (const TarvolaError& e) {
        warnings.Show();
        ShowMessageBox(e.message(), MB_OK | MB_ICONWARNING, caption);
        return false;
    }
    warnings.Show();
    return ok;
}

void TControlStakeFm::Finish()
{
    if (TWindowData* w = ProjectManager().GetActiveWindowData())
        w->isCenterPointSnaped = true;
    ResetDrawingModesAndSelection();
    RedrawMainWindow();
    accept();
}

double TControlStakeFm::HoleSize() const { return ViewerLengthToUser(8); }

void TControlStakeFm::FormInitialize()
{
    if (Olines.size() < 2)
        return;
    baseLine = Olines[1];
    const double hdm = GetLineValue(baseLine, QStringLiteral("HDM="));
    m_tunel = GetLineValue(baseLine, QStringLiteral("Tunel=")) == 1;
    if (m_tunel) {
        for (QWidget* w : {SinglePage, ListPage, PolarPage})
            PageControl->removeTab(PageControl->indexOf(w));
        PageControl->setCurrentWidget(HolePage);
        return;
    }
    PageControl->removeTab(PageControl->indexOf(HolePage));
    basePt = baseLine.po;
    NEdit->setText(FloatToStr(basePt.Y));
    EEdit->setText(FloatToStr(basePt.X));
    if (TWindowData* w = ProjectManager().GetActiveWindowData(); w && w->jrSize == 0)
        w->jrSize = 2;
    ZEdit->setText(FloatToStr(GetLineValue(baseLine, QStringLiteral("H="))));
    m_pointType = std::clamp(int(RoundHalfEven(GetLineValue(baseLine, QStringLiteral("PointType=")))), 0, 1);
    NameEdit->setText(GetLineAngleBracketText(baseLine));
    StationEdit->setText(NameEdit->text());
    const bool show = GetLineValue(baseLine, QStringLiteral("ShowName=")) == 1;
    ShowNameCheck->setChecked(show);
    ListShowNameCheck->setChecked(show);
    Memo->Clear();
    if (hdm == 0) {
        TOLinesSet points;
        ExtractOlinesSetByUseTypeFromActivePage(kControlStakeKind, QString(), points);
        Memo->SetLines(ControlPointListLines(points));
    }
}

bool TControlStakeFm::ModifyClick()
{
    // The numbers are read before the page changes: bad text loses no point.
    return RunAndFinish(
        [&] {
            const TUserDefPoint p{FieldValue(EEdit), FieldValue(NEdit)};
            const TOLines point = CreateControlPointOlines(p, NameEdit->text(), FieldValue(ZEdit), m_pointType,
                                                           ShowNameCheck->isChecked());
            ReplaceControlPointOnPage(Olines, point, ShowNameCheck->isChecked());
        },
        kAppCaption);
}

bool TControlStakeFm::CreateClick()
{
    bool done = false;
    if (!Run(
            [&] {
                const TOLinesSet points =
                    ParseControlPointList(Memo->Lines(), m_pointType, ListShowNameCheck->isChecked());
                done = ReplaceControlPointsOnPage(
                    points, [](const QString& q) { return ShowMessageBox(q, MB_OKCANCEL | MB_ICONWARNING) == IDOK; });
            },
            kAppCaption) ||
        !done)
        return false;
    Finish();
    return true;
}

bool TControlStakeFm::ClearClick()
{
    Memo->Clear();
    return CreateClick();
}

bool TControlStakeFm::PolarClick()
{
    return RunAndFinish(
        [&] {
            TOLinesSet points;
            ExtractOlinesSetByUseTypeFromActivePage(kControlStakeKind, QString(), points);
            TTextRows rows;
            AppendOlinesToMylines(CreateStationTableOfControlPoints(points, StationEdit->text(), BackSightEdit->text(),
                                                                    ProjectEdit->text(), rows));
        },
        kAppCaption);
}

bool TControlStakeFm::RunAndFinish(const std::function<void()>& f, const QString& caption)
{
    if (!Run(f, caption))
        return false;
    Finish();
    return true;
}

bool TControlStakeFm::ContourClick()
{
    const int side = LeftSide->isChecked() ? 1 : RightSide->isChecked() ? 2 : 0;
    return RunAndFinish(
        [&] { LayoutBlastHolesOnContour(Olines, FieldValue(ContourSpacing, TFieldKind::Size), side, HoleSize()); },
        QStringLiteral(" "));
}

bool TControlStakeFm::RowClick(bool vertical)
{
    return RunAndFinish(
        [&] {
            LayoutBlastHoleRow(Olines, FieldValue(RowSpacing, TFieldKind::Size), RowCount->value(), vertical,
                               HoleSize());
        },
        QStringLiteral(" "));
}

bool TControlStakeFm::CopyClick()
{
    return RunAndFinish([&] { LayoutBlastHoleCopy(Olines, FieldValue(CopyDx), FieldValue(CopyDy), HoleSize()); },
                        QStringLiteral(" "));
}

bool TControlStakeFm::CoordinateClick()
{
    bool done = false;
    if (!Run(
            [&] {
                done = ComputeBlastHoleCoordinates(Olines, AllHolesCheck->isChecked(), [](const QString& q) {
                    return ShowMessageBox(q, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
                });
            },
            QStringLiteral(" ")) ||
        !done)
        return false;
    RedrawMainWindow();
    accept();
    return true;
}

void InstallControlStakeEditor()
{
    RegisterModalFormEditor<TControlStakeFm>(QStringLiteral("TControlStakeFm"));
    // The indicator form's "隧道炮眼(&P)": the first hole, 8 pixels at the
    // shown zoom like every hole the layouts rebuild.
    MeasuePtBlastHoleHook() = [](const TUserDefPoint& p) { return CreateBlastHoleOlines(p, ViewerLengthToUser(8)); };
}

void UninstallControlStakeEditor()
{
    MeasuePtBlastHoleHook() = nullptr;
    UnregisterObjectEditor(QStringLiteral("TControlStakeFm"));
}
