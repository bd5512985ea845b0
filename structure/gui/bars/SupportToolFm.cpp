#include "SupportToolFm.h"
#include "AppfForm.h"
#include "PropertySelFm.h"
#include "segments/ZdmObjectFm.h"

#include "bars/BarToolCommands.h"
#include "bars/EleSelector.h"
#include "bars/SectionInput.h"
#include "edit/OlinesEdit.h"
#include "builders/EleNumbering.h"
#include "model/FrameModel.h"
#include "loads/LoadObjects.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineTests.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PickOlines.h"
#include "project/Datap.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/SectionData.h"
#include "space/ElementSpaceLoad.h"
#include "space/SpaceLinks.h"

#include <QAction>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace FrameGeo;

namespace {

void Warn(const QString& text) { ShowMessageBox(text, MB_OK | MB_ICONWARNING); }

// The picture of a button: its first character on a small tile.
QIcon ToolIcon(const QString& hint)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 160));
    p.drawRect(1, 1, 21, 21);
    p.drawText(pm.rect(), Qt::AlignCenter, hint.left(1));
    return QIcon(pm);
}

double DistanceToLine(const TUserDefPoint& p, const TLine& l)
{
    const TUserDefPoint a = StartPoint(l), b = EndPoint(l);
    const double dx = b.X - a.X, dy = b.Y - a.Y, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((p.X - a.X) * dx + (p.Y - a.Y) * dy) / len2, 0.0, 1.0) : 0;
    return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y);
}

double GuideAngleDegrees(const TLine& l) { return Angle(l) * 57.295779513082320877; }

// The stored line end nearest to p and its distance.
TUserDefPoint Snapped(const TUserDefPoint& p, double& distance)
{
    const TUserDefPoint q = SnapPointToMylinesEnd(p);
    distance = std::hypot(q.X - p.X, q.Y - p.Y);
    return q;
}

} // namespace

const QStringList TsupportFm::kHints{
    QStringLiteral("活动铰支座"),       QStringLiteral("固定铰支座"),
    QStringLiteral("转换固定支座"),     QStringLiteral("滑动支座"),
    QStringLiteral("节点铰接"),         QStringLiteral("单元端点铰接"),
    QStringLiteral("拱结构模型"),       QStringLiteral("制式结构"),
    QStringLiteral("显示单元截面应力"), QStringLiteral("节点荷载"),
    QStringLiteral("网结结构"),         QStringLiteral("将截面对象的属性拷贝到对象选择器所选择的单元，或拷贝到单元上"),
    QStringLiteral("缆索吊装的扣索"),   QStringLiteral("创建预应力钢束曲线"),
    QStringLiteral("拱结构的系杆切断"), QStringLiteral("变高度连续梁"),
    QStringLiteral("单元荷载信息")};

TsupportFm::TsupportFm(QWidget* parent) : TEditorDialog(parent)
{
    setObjectName(QStringLiteral("supportFm"));
    setWindowTitle(QStringLiteral("单指引线命令组"));
    auto* main = new QVBoxLayout(this);
    ToolBar1 = new QToolBar(QStringLiteral("有限元"), this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setIconSize(QSize(24, 24));
    main->addWidget(ToolBar1);
    // The commands are the toolbar's actions, so the buttons that do not fit
    // are listed by name in the menu of the toolbar's » button.
    for (int i = 0; i < kHints.size(); ++i) {
        QAction* a = ToolBar1->addAction(ToolIcon(kHints[i]), kHints[i]);
        a->setToolTip(kHints[i]);
        auto* b = qobject_cast<QToolButton*>(ToolBar1->widgetForAction(a));
        b->setObjectName(QStringLiteral("ToolButton%1").arg(i + 1));
        Buttons << b;
        connect(a, &QAction::triggered, this, [this, i] {
            bool close = true;
            RunGuarded([&] { close = RunCommand(i); });
            if (close)
                accept();
        });
    }
    main->setContentsMargins(2, 2, 2, 2);
    // Wide enough for every button, so that none hides behind the » menu.
    resize(std::max(375, ToolBar1->sizeHint().width() + 4), 67);
}

QToolButton* TsupportFm::ButtonOf(const QString& hint) const
{
    const qsizetype i = kHints.indexOf(hint);
    return i < 0 ? nullptr : Buttons[i];
}

bool TsupportFm::RunCommand(int index)
{
    switch (index) {
    case 0: AddSupport(1); return true;
    case 1: AddSupport(2); return true;
    case 2: AddSupport(3); return true;
    case 3: AddSupport(9); return true;
    case 4: return Hinge(true);
    case 5: return Hinge(false);
    case 6: OpenArchAxis(); return true;
    case 7: OpenStandardTruss(); return true;
    case 8: return ShowSectionStress();
    case 9: AddNodeLoad(); return true;
    case 10: OpenStandardFrame(); return true;
    case 11: return CopySectionToSelector();
    case 12: AddCableLine(); return true;
    case 13: OpenTendonCurve(); return true;
    case 14: OpenCableCrane(); return true;
    case 15:
        hide();
        RunZdmObjectFmOnGuideLine(Line);
        return true;
    case 16: AddElementSpaceLoad(); return true;
    default: return true;
    }
}

void TsupportFm::AddSupport(int type)
{
    const int before = GetMylinesGroupCount();
    AddSupportOlinesToPage(type, Line);
    // A roller or sliding support needs a direction: a guide line at 45°
    // gives none, and the user is told instead of nothing happening.
    if (GetMylinesGroupCount() == before)
        Warn(QStringLiteral("指引线与水平方向成45°，无法确定支座方向，请重新绘制指引线！"));
    RedrawEditedPage();
}

bool TsupportFm::Hinge(bool joint)
{
    const TUserDefPoint E = EndPoint(Line);
    const TOLines ele = GetActivePageNearestOlinesOfUseType(E, kEleObjectKind);
    if (ele.size() < 2) {
        ShowMessageBox(QStringLiteral("没有捕捉到杆件有限元对象，操作失败！"), MB_OKCANCEL | MB_ICONWARNING);
        return true;
    }
    TOLines changed = ele;
    if (!HingeEleOlinesAt(changed, E, joint))
        return false;
    ReplaceMylinesOlinesOfLine(ele[1], changed);
    RedrawEditedPage();
    return true;
}

bool TsupportFm::CopySectionToSelector()
{
    const TOLines section = GetActivePageNearestOlinesOfUseType(StartPoint(Line), kSectionKind);
    if (section.size() < 2) {
        ShowMessageBox(QStringLiteral("指引线起点没有指向截面对象，操作失败!"), MB_OKCANCEL | MB_ICONWARNING);
        return false;
    }
    const TOLines selector = GetActivePageNearestOlinesOfUseType(EndPoint(Line), kObjectSelectorKind);
    if (selector.size() < 2) {
        ShowMessageBox(QStringLiteral("引线终点没有指向对象交选器，操作失败!"), MB_OKCANCEL | MB_ICONWARNING);
        return false;
    }
    TpropertySelFm sel(this);
    sel.Olines = selector;
    // A selector without elements has shown its warning: nothing was copied,
    // so no success is reported.
    if (!sel.FormInitialize())
        return true;
    WriteOlinesBackToMylines(CopySectionObjectToElements(section, sel.selectedOlines));
    RedrawEditedPage();
    ShowMessageBox(QStringLiteral("截面对象的特性值已成功拷贝到目标单元中！"), MB_OK);
    // The extra confirmation the snap settings' completion-notice switch asks for.
    if (IsCompletionNotice())
        ShowMessageBox(QStringLiteral("截面对象的特性值已拷贝到指定交选器单元中，操作成功！"), MB_OK);
    return true;
}

bool TsupportFm::ShowSectionStress()
{
    const TUserDefPoint S = StartPoint(Line);
    const TOLines ele = GetMylinesNearestOlinesOfUseType(S, kEleObjectKind);
    qsizetype best = 0;
    double dist = 0;
    for (qsizetype k = 1; k < ele.size(); ++k) {
        const double d = DistanceToLine(S, ele[k]);
        if (best == 0 || d < dist) {
            best = k;
            dist = d;
        }
    }
    if (best == 0) {
        ShowMessageBox(QStringLiteral("起点没有指向单元线段，操作失败 "), MB_OK | MB_ICONWARNING, QStringLiteral(" "));
        return false;
    }
    const QStringList text = GetSectionStressText(ele[best]);
    TCanvas canvas;
    const TOLinesSet objects = CreateSectionStressOlines(canvas, text, Line, ViewerLengthToUser(4),
                                                         ViewerLengthToUser(14), ViewerLengthToUser(3));
    for (qsizetype i = 1; i < objects.size(); ++i) {
        if (objects[i][1].LineGroupUseType == kTextKind)
            if (TWindowData* w = ProjectManager().GetActiveWindowData())
                w->activeTextLine = objects[i][1];
        AppendOlinesToMylines(objects[i]);
    }
    RedrawEditedPage();
    return true;
}

void TsupportFm::AddNodeLoad()
{
    SetActiveArrowSize(ViewerLengthToUser(6));
    TLine arrow;
    CreateLoadArrowOfLine(Line, arrow, 30, 0);
    AppendOlinesToMylines({TLine(), arrow});
    RedrawEditedPage();
}

void TsupportFm::AddCableLine()
{
    TLine l = Line;
    l.LineGroupUseType = kSpaceLinkKind;
    l.LineColor = 255;
    SetLineValue(l, QStringLiteral("NUM="), 1);
    AppendOlinesToMylines({TLine(), l});
    RedrawEditedPage();
}

void TsupportFm::AddElementSpaceLoad()
{
    // The load stands at the middle of the page line nearest to the end of
    // the drawn line.
    const TOLines nearest = GetMylinesNearestLine(EndPoint(Line));
    if (nearest.size() < 2) {
        Warn(QStringLiteral("没有捕捉到单元线段，操作失败！"));
        return;
    }
    const TWindowData* w = ProjectManager().GetActiveWindowData();
    AppendOlinesToMylines({TLine(), CreateElementSpaceLoad(Line, nearest[1], w ? w->arrowSize : 0)});
    RedrawEditedPage();
}

void TsupportFm::OpenStandardTruss()
{
    const int n = int(RoundHalfEven(Length(Line) / 2));
    hide();
    if (const auto& f = BarToolSeams().StandardTruss)
        f(n, StartPoint(Line), GuideAngleDegrees(Line));
    else
        Warn(QStringLiteral("制式结构编辑器尚未提供，操作失败！"));
}

void TsupportFm::OpenStandardFrame()
{
    const int n = int(RoundHalfEven(Length(Line) / 4));
    double ds = 0, de = 0;
    const TUserDefPoint s = Snapped(StartPoint(Line), ds), e = Snapped(EndPoint(Line), de);
    const TUserDefPoint base = ds < 1e-8 && de < 1e-8 ? StartPoint(Line) : (ds < de ? s : e);
    hide();
    if (const auto& f = BarToolSeams().StandardFrame)
        f(n, base, GuideAngleDegrees(Line));
    else
        Warn(QStringLiteral("网结结构编辑器尚未提供，操作失败！"));
}

void TsupportFm::OpenArchAxis()
{
    double ds = 0, de = 0;
    const TUserDefPoint s = Snapped(StartPoint(Line), ds);
    Snapped(EndPoint(Line), de);
    const TUserDefPoint base = de > ds ? s : StartPoint(Line);
    const double direction = EndPoint(Line).X >= StartPoint(Line).X ? 100 : -100;
    hide();
    if (const auto& f = BarToolSeams().ArchAxis)
        f(base, Length(Line), direction);
    else
        Warn(QStringLiteral("拱轴线编辑器尚未提供，操作失败！"));
}

void TsupportFm::OpenTendonCurve()
{
    hide();
    // New curves are placed at the end of the guide line.
    if (const auto& f = BarToolSeams().TendonCurve)
        f(EndPoint(Line));
    else
        Warn(QStringLiteral("预应力钢束曲线编辑器尚未提供，操作失败！"));
}

void TsupportFm::OpenCableCrane()
{
    if (const auto& f = BarToolSeams().CableCrane)
        f();
    else
        Warn(QStringLiteral("单跨缆索吊装计算编辑器尚未提供，操作失败！"));
}

void OpenSupportToolForm(const TLine& guideLine)
{
    TsupportFm fm(EditorParentWindow());
    fm.Line = guideLine;
    RunEditorForm(fm);
    if (const auto& reset = ObjectDispatchHost().ResetDrawingModes)
        reset();
}
