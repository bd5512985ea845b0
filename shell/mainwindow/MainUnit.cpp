#include "MainUnit.h"

#include "kinds/ObjectRenderDispatch.h"

#include "commands/PageHistory.h"
#include "commands/RibbonIcons.h"
#include "commands/UIRibbonCommandManger.h"

#include "canvas/Canvas.h"
#include "forms/remain.h"
#include "kernel/CanvasDraw.h"
#include "kernel/TextDraw.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "pagestore/PageLineStore.h"
#include "plot/DrawnExtents.h"
#include "plot/PlotLine.h"
#include "pagestore/PageShell.h"
#include "pagestore/PageStoreUpdates.h"
#include "pick/PageLineIndex.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGestureEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr double kZoomAllMargin = 0.05;

void DrawSetPlainly(TCanvas& canvas, const TOLinesSet& set, bool)
{
    for (qsizetype i = 1; i < set.size(); ++i) {
        if (set[i].size() < 2)
            break;
        SetCanvasPenStyleOfLine(canvas, set[i][1]);
        PlotOlines(canvas, set[i]);
    }
}
} // namespace

// ---- drawing surface ------------------------------------------------------------------------

TPaintBox::TPaintBox(TMainForm* form) : QWidget(form), m_form(form)
{
    setObjectName(QStringLiteral("MPaintBox"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    grabGesture(Qt::PinchGesture);
    grabGesture(Qt::PanGesture);
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_form->m_image);
    if (m_form->m_paintOverPage && !m_form->m_manager.IsLoading() && m_form->m_manager.GetActiveWindowData())
        m_form->m_paintOverPage(p);
}

void TPaintBox::resizeEvent(QResizeEvent*) { m_form->RedrawActivePage(); }

void TPaintBox::wheelEvent(QWheelEvent* e) { m_form->PaintBoxWheel(e); }

void TPaintBox::mousePressEvent(QMouseEvent* e) { m_form->PaintBoxPress(e->position()); }

void TPaintBox::mouseMoveEvent(QMouseEvent* e) { m_form->PaintBoxMove(e->position()); }

void TPaintBox::mouseReleaseEvent(QMouseEvent* e) { m_form->PaintBoxRelease(e->position()); }

void TPaintBox::enterEvent(QEnterEvent*) { m_form->isMouseInPaintBox = true; }

void TPaintBox::leaveEvent(QEvent*) { m_form->isMouseInPaintBox = false; }

void TPaintBox::contextMenuEvent(QContextMenuEvent* e)
{
    bool handled = false;
    m_form->MPaintBoxContextPopup(e->pos(), handled);
    e->setAccepted(handled);
}

bool TPaintBox::event(QEvent* e)
{
    if (e->type() == QEvent::Gesture && m_form->PaintBoxGesture(e))
        return true;
    return QWidget::event(e);
}

namespace {
// The view the drawing window last left in the draw context between paints.
// A context someone else installed (a scope of a caller that fixes its own
// view) differs from it and is left alone.
struct TLeftView
{
    double X0 = 0, Y0 = 0, Scale = 1;
    int Width = 0, Height = 0;
};

TLeftView& LeftView()
{
    static TLeftView v;
    return v;
}

bool IsLeftView(const TDrawContext& c)
{
    const TLeftView& v = LeftView();
    return c.X0 == v.X0 && c.Y0 == v.Y0 && c.Scale == v.Scale && c.Width == v.Width && c.Height == v.Height;
}

void LeaveView(const TDrawContext& from)
{
    TDrawContext& c = DrawContext();
    if (!IsLeftView(c))
        return;
    c.X0 = from.X0;
    c.Y0 = from.Y0;
    c.Scale = from.Scale;
    c.Width = from.Width;
    c.Height = from.Height;
    LeftView() = {c.X0, c.Y0, c.Scale, c.Width, c.Height};
}

// True when the page snaps to at least one kind of point (end, middle,
// perpendicular foot ...): the snap button shows snapping on only then.
bool IsAnySnapPointKindOn(const TWindowData& w)
{
    return w.isEndPointSnaped || w.isMidPointSnaped || w.isPerticularPointSnaped || w.isTangentPointSnaped ||
           w.isCenterPointSnaped || w.isIntersectionPointSnaped || w.isHuanHeArclineChraterriticPointSnaped ||
           w.isParallelLineSnaped || w.isSkewIntersectionPointSnaped || w.isVirtulIntersectionPointSnaped ||
           w.isGridPointSnapOn;
}
} // namespace

// ---- the window -------------------------------------------------------------------------------

TMainForm::TMainForm(TProjectManager& manager, QWidget* parent) : QWidget(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("MainForm"));
    // The result window lives as long as the main window.
    SetWordFormOwner(this);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    m_snapButton = new QToolButton(bar);
    m_snapButton->setObjectName(QStringLiteral("ToolButton27"));
    m_snapButton->setCheckable(true);
    m_snapButton->setToolTip(QStringLiteral("按鼠标右键，可以设置特征点捕捉选项"));
    m_snapButton->setText(QStringLiteral("捕捉"));
    m_snapButton->setIcon(ShellIcon(QStringLiteral("snap")));
    m_snapButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_orthoButton = new QToolButton(bar);
    m_orthoButton->setObjectName(QStringLiteral("ToolButton44"));
    m_orthoButton->setCheckable(true);
    m_orthoButton->setText(QStringLiteral("正交"));
    m_orthoButton->setIcon(ShellIcon(QStringLiteral("ortho")));
    m_orthoButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_orthoButton->setToolTip(QStringLiteral("正交：绘图时只画水平线和竖直线"));
    bar->addWidget(m_snapButton);
    bar->addWidget(m_orthoButton);
    // The buttons write the active page's snap and ortho switches.
    connect(m_snapButton, &QToolButton::toggled, this, [this](bool on) {
        if (TWindowData* w = m_manager.GetActiveWindowData()) {
            w->GridSnapOn = w->CharacteristicPointSnaped = on;
            // Snapping with every kind of point switched off would snap to
            // nothing: the end points, as on a new page.
            if (on && !IsAnySnapPointKindOn(*w))
                w->isEndPointSnaped = true;
        }
        if (m_manager.Hooks().RebuildSnapPoints)
            m_manager.Hooks().RebuildSnapPoints();
    });
    connect(m_orthoButton, &QToolButton::toggled, this, [this](bool on) {
        if (TWindowData* w = m_manager.GetActiveWindowData())
            w->isOrthoMode = on;
    });
    // A right click on the snap button opens the snap settings (command 26).
    m_snapButton->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_snapButton, &QWidget::customContextMenuRequested, this, [] {
        if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger())
            m->OnCommandExecute(26);
    });
    root->addWidget(bar);
    auto* middle = new QHBoxLayout;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("TreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setToolTip(
        QStringLiteral("按鼠标右键，可以打开新的图形页面，当图形窗口中对象太多时，可以打开新的页面处理。"));
    m_tree->setMaximumWidth(180);
    m_panel4 = new QWidget(this);
    m_panel4->setObjectName(QStringLiteral("Panel4"));
    auto* panelLayout = new QVBoxLayout(m_panel4);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    m_paintBox = new TPaintBox(this);
    panelLayout->addWidget(m_paintBox);
    middle->addWidget(m_tree);
    middle->addWidget(m_panel4, 1);
    root->addLayout(middle, 1);
    m_status = new QStatusBar(this);
    m_status->setObjectName(QStringLiteral("StatusBar1"));
    root->addWidget(m_status);
    m_wheelTimer = new QTimer(this);
    m_wheelTimer->setObjectName(QStringLiteral("WheelTimer"));
    m_wheelTimer->setInterval(35);
    m_wheelTimer->setSingleShot(true);
    connect(m_wheelTimer, &QTimer::timeout, this, &TMainForm::RedrawActivePage);
    connect(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int page = m_tree->indexOfTopLevelItem(item) + 1;
        if (page >= 1)
            m_manager.SetPageIndex(page);
    });

    TProjectShellHooks& h = m_manager.Hooks();
    h.FillPageStore = [this](const TOLinesSet& set) { FillPageStore(set); };
    h.GetPageStoreSet = [this] { return GetPageStoreSet(); };
    h.RebuildPageTree = [this](const QStringList& names, int selected) {
        m_tree->clear();
        for (const QString& n : names)
            m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList{n}));
        if (selected >= 1 && selected <= m_tree->topLevelItemCount())
            m_tree->setCurrentItem(m_tree->topLevelItem(selected - 1));
        else
            m_tree->setCurrentItem(nullptr);
    };
    h.PageNodeName = [this](int page) {
        QTreeWidgetItem* item = m_tree->topLevelItem(page - 1);
        return item ? item->text(0) : QString();
    };
    h.RedrawMainWindow = [this] { RedrawActivePage(); };
    h.SetDocumentFile = [this](const QString& f) { SetDocmentFile(f); };
    h.DrawingAreaSize = [this] { return m_paintBox->size(); };
    DrawingWindowHooks().RedrawActivePage = [this] { RedrawActivePage(); };
    DrawingWindowHooks().DrawOlinesSet = [this](TCanvas& c, const TOLinesSet& set, bool isBmp) {
        if (m_drawOlinesSet)
            m_drawOlinesSet(c, set, isBmp);
        else
            DrawSetPlainly(c, set, isBmp);
    };
    DrawingWindowHooks().ClearDrawingModes = [this](bool) {
        isPanMode = isDynamicZoomMode = false;
        AnchorPoints = {QPointF()};
    };
    // Objects are drawn by the renderers of their kinds; their editors are
    // registered by the areas' GUI installs.
    SetDrawOlinesSet([](TCanvas& c, const TOLinesSet& set, bool isBmp) { DrawOlinesSet(c, set, isBmp); });
    SetDrawLinesStore(
        [](TCanvas& c, const TLines& store, int* elementLines) { DrawLinesStore(c, store, elementLines); });
    // The area forms reach the drawing window through its host interface.
    SetActiveWindowHost(this);
}

TMainForm::~TMainForm()
{
    ReleaseActiveWindowHost(this);
    m_manager.Hooks() = TProjectShellHooks();
    DrawingWindowHooks() = TDrawingWindowHooks();
    // Without the window the kernel measures pixels at the headless scale again.
    LeaveView(TDrawContext());
}

// ---- page store --------------------------------------------------------------------------------

void TMainForm::FillPageStore(const TOLinesSet& set)
{
    SetMylinesOlinesSet(set);
    NoteAnotherPageInMylines();
    // Another page or project has a history of its own; the same page
    // refilled (an editor or a service changed it) keeps its history, and
    // the change becomes a step at the next commit.
    const int pages = m_manager.PageCount();
    if (m_manager.PageIndex() != m_historyPage || m_manager.ProjectSerial() != m_historyProject ||
        pages != m_historyPageCount) {
        m_historyPage = m_manager.PageIndex();
        m_historyProject = m_manager.ProjectSerial();
        m_historyPageCount = pages;
        PageHistory().Reset();
    }
    PageShell().FPageIndex = m_manager.PageIndex();
    PageExtents = {1e30, 1e30, 1e30, 1e30};
}

TOLinesSet TMainForm::GetPageStoreSet() const { return GetMylinesOlinesSet(); }

void TMainForm::AllocateMylines()
{
    if (Mylines().LineNumber < 0)
        Mylines().LineNumber = 0;
    Mylines().Lines.resize(Mylines().LineNumber + 2);
}

int TMainForm::CalcuEndLineXh(int lineXh)
{
    const int n = Mylines().LineNumber;
    if (n <= 0)
        return 0;
    if (lineXh < 0 || lineXh > n) {
        ShowMessageBox(QStringLiteral("计算有误%1--%2").arg(lineXh).arg(n), MB_OK | MB_ICONWARNING, kAppCaption);
        return 0;
    }
    return ::CalcuEndLineXh(lineXh);
}

int TMainForm::CalcuBeginLineXH_LineGroupXh(int n) const { return GetMylinesGroupFirstIndex(n); }

int TMainForm::CalcuEndLineXH_LineGroupXh(int n) const { return GetMylinesGroupLastIndex(n); }

// ---- view ---------------------------------------------------------------------------------------

TViewTransform TMainForm::View()
{
    static TLine none;
    TWindowData* w = m_manager.GetActiveWindowData();
    return TViewTransform(w ? w->Line24 : none);
}

double TMainForm::CalcuXPosition(double x) { return View().CalcuXPosition(x); }
double TMainForm::CalcuYPosition(double y) { return View().CalcuYPosition(y); }
double TMainForm::ReCalcuXPosition(double x) { return View().ReCalcuXPosition(x); }
double TMainForm::ReCalcuYPosition(double y) { return View().ReCalcuYPosition(y); }
TUserDefPoint TMainForm::userToViewer(const TUserDefPoint& p) { return View().userToViewer(p); }
TUserDefPoint TMainForm::GetUserPoint(const TUserDefPoint& p) { return View().GetUserPoint(p); }
QPoint TMainForm::UserToViewerInteger(const TUserDefPoint& p) { return View().UserToViewerInteger(p); }

int TMainForm::MouseOnLineEx(const QPointF& screen)
{
    const int hit = ::MouseOnLineEx(Mylines(), View(), screen, MylinesLineCandidates());
    GetLinesExtents(Mylines(), PageExtents);
    return hit;
}

int TMainForm::MouseOnLine(const QPointF& screen)
{
    return ::MouseOnLine(Mylines(), View(), screen, PageExtents, MylinesLineCandidates());
}

void TMainForm::UpdateSizesAfterZoom()
{
    TWindowData* w = m_manager.GetActiveWindowData();
    if (!w)
        return;
    TViewTransform v(w->Line24);
    w->fontSize = v.PixelsToUser(17);
    w->arrowSize = v.PixelsToUser(6);
    w->jrSize = v.PixelsToUser(5);
}

void TMainForm::GetActiveWindowZoomAll()
{
    TWindowData* w = m_manager.GetActiveWindowData();
    if (!w)
        return;
    TUserDefRect e;
    const bool any = GetLinesExtents(Mylines(), e);
    if (any) {
        PageExtents = e;
        // Result diagrams drawn beside their objects are part of the picture.
        AddDrawnExtentsOfPage(GetMylinesOlinesSet(), e);
        // A margin of 5 % on every side, so no object touches the window's
        // edge and the lowest line is not lost on the last pixel row.
        double mx = (e.Right - e.Left) * kZoomAllMargin;
        double my = (e.Top - e.Bottom) * kZoomAllMargin;
        if (!(mx > 0))
            mx = my;
        if (!(my > 0))
            my = mx;
        e = TUserDefRect(e.Left - mx, e.Bottom - my, e.Right + mx, e.Top + my);
    }
    TViewTransform(w->Line24).ZoomAll(any ? &e : nullptr, m_paintBox->width(), m_paintBox->height());
    UpdateSizesAfterZoom();
}

void TMainForm::ZoomAll()
{
    isPanMode = isDynamicZoomMode = false;
    AnchorPoints = {QPointF()};
    if (Mylines().LineNumber > 0) {
        GetActiveWindowZoomAll();
        RedrawActivePage();
    }
}

void TMainForm::RedrawOrDefer()
{
    if (IsNeedWheelTimer()) {
        m_wheelTimer->stop();
        m_wheelTimer->start();
    } else {
        RedrawActivePage();
    }
}

void TMainForm::MagnifyOnMouseWheel(const QPointF& screen, bool isMagnify)
{
    if (!m_manager.GetActiveWindowData())
        return;
    if (!View().MagnifyOnMouseWheel(screen, isMagnify)) {
        m_status->showMessage(QStringLiteral("尺寸太小，限制放大，可选“全显”或“窗口”放大"));
        return;
    }
    UpdateSizesAfterZoom();
    RedrawOrDefer();
}

void TMainForm::ZoomIn()
{
    if (!m_manager.GetActiveWindowData())
        return;
    View().ZoomAboutCentre(0.9);
    UpdateSizesAfterZoom();
    RedrawActivePage();
}

void TMainForm::ZoomOut()
{
    if (!m_manager.GetActiveWindowData())
        return;
    View().ZoomAboutCentre(1.1);
    UpdateSizesAfterZoom();
    RedrawActivePage();
}

void TMainForm::PanObjectProcessing(const QPointF& screen)
{
    setCursor(Qt::ClosedHandCursor);
    if (AnchorCount() == 0 || !m_manager.GetActiveWindowData())
        return;
    View().PanTo(AnchorPoints[1], screen);
    RedrawActivePage();
}

void TMainForm::DynamicZoomObjectProcessing(const QPointF& screen)
{
    if (AnchorCount() >= 1) {
        const int d = int(std::trunc(screen.y() - AnchorPoints[1].y()));
        if (d < 0)
            ZoomIn();
        else if (d > 0)
            ZoomOut();
    }
    AnchorPoints = {QPointF()};
}

void TMainForm::PaintBoxWheel(QWheelEvent* e)
{
    if (!isMouseInPaintBox)
        return;
    e->accept();
    MagnifyOnMouseWheel(e->position(), e->angleDelta().y() > 0);
}

void TMainForm::PaintBoxPress(const QPointF& p)
{
    isMouseInPaintBox = true;
    if (!isPanMode && !isDynamicZoomMode)
        return;
    AnchorPoints << p;
    if (isPanMode && m_manager.GetActiveWindowData())
        View().BeginPan();
}

void TMainForm::PaintBoxMove(const QPointF& p)
{
    isMouseInPaintBox = true;
    LastMousePos = p;
    if (isPanMode)
        PanObjectProcessing(p);
    if (m_manager.GetActiveWindowData()) {
        const TUserDefPoint u = GetUserPoint(p);
        ShowStatusText(QStringLiteral("X=%1  Y=%2").arg(u.X, 0, 'f', 3).arg(u.Y, 0, 'f', 3));
    }
}

void TMainForm::SetModePrompt(const QString& text)
{
    const QString old = m_modePrompt;
    m_modePrompt = text;
    if (!text.isEmpty())
        m_status->showMessage(text);
    else if (!old.isEmpty() && m_status->currentMessage().startsWith(old))
        m_status->clearMessage();
}

void TMainForm::ShowStatusText(const QString& text)
{
    m_status->showMessage(m_modePrompt.isEmpty() ? text : m_modePrompt + QStringLiteral("    ") + text);
}

void TMainForm::PaintBoxRelease(const QPointF& p)
{
    if (isPanMode && AnchorCount() == 1)
        AnchorPoints = {QPointF()};
    else if (isDynamicZoomMode && AnchorCount() == 1)
        DynamicZoomObjectProcessing(p);
}

bool TMainForm::PaintBoxGesture(QEvent* e)
{
    auto* ge = static_cast<QGestureEvent*>(e);
    TWindowData* w = m_manager.GetActiveWindowData();
    if (!w)
        return false;
    if (auto* pinch = static_cast<QPinchGesture*>(ge->gesture(Qt::PinchGesture))) {
        const QPointF c = m_paintBox->mapFromGlobal(pinch->centerPoint());
        if (pinch->state() == Qt::GestureStarted) {
            FLastDis = 1;
            FLastPt = c.toPoint();
        } else if (pinch->totalScaleFactor() > 0) {
            const QPointF m = (QPointF(FLastPt) + c) / 2;
            TViewTransform v = View();
            const TUserDefPoint u = v.GetUserPoint(m);
            const double scale = v.Scale() * FLastDis / pinch->totalScaleFactor();
            v.SetView(u.X - m.x() * scale, u.Y - scale * (v.Height() - m.y()), scale);
            FLastPt = c.toPoint();
            FLastDis = pinch->totalScaleFactor();
            RedrawActivePage();
        }
        ge->accept(pinch);
        return true;
    }
    if (auto* pan = static_cast<QPanGesture*>(ge->gesture(Qt::PanGesture))) {
        if (pan->state() == Qt::GestureStarted) {
            FLastPt = QPoint();
            View().BeginPan();
        } else {
            View().PanTo(QPointF(0, 0), pan->offset());
            RedrawActivePage();
        }
        ge->accept(pan);
        return true;
    }
    return false;
}

// ---- shell ----------------------------------------------------------------------------------

void TMainForm::SetDocmentFile(const QString& value)
{
    m_docmentFile = value;
    setWindowTitle(QStringLiteral("%1 - %2").arg(kAppCaption, value));
    // The platform appends the display name to every window title that does
    // not already end with it: the product alone, so the ribbon window's
    // "<file> - <product>" shows each once.
    QApplication::setApplicationDisplayName(kAppCaption);
    if (OnSetDocmentFile)
        OnSetDocmentFile(value);
}

void TMainForm::ShowViewerWindow()
{
    if (const TWindowData* w = m_manager.GetActiveWindowData()) {
        const QSignalBlocker snap(m_snapButton), ortho(m_orthoButton);
        m_snapButton->setChecked(w->CharacteristicPointSnaped && IsAnySnapPointKindOn(*w));
        m_orthoButton->setChecked(w->isOrthoMode);
    }
}

void TMainForm::MPaintBoxContextPopup(const QPoint& mousePos, bool& handled)
{
    if (!FIsCanPopup) {
        FIsCanPopup = true;
        handled = true;
        return;
    }
    if (OnPaintBoxContextPopup)
        OnPaintBoxContextPopup(m_paintBox, mousePos, handled);
}

// ---- painting ----------------------------------------------------------------------------------

void TMainForm::PlotPage(TCanvas& canvas)
{
    if (m_drawLinesStore) {
        // Drawn straight from the store: a repaint copies no page.
        int elementLines = 0;
        m_drawLinesStore(canvas, Mylines(), &elementLines);
        PageShell().IsNeedWheelTimer = elementLines > 300;
        return;
    }
    const TOLinesSet set = GetPageStoreSet();
    if (m_drawOlinesSet)
        m_drawOlinesSet(canvas, set, false);
    else
        DrawSetPlainly(canvas, set, false);
}

void TMainForm::RedrawActivePage()
{
    if (m_manager.IsLoading())
        return;
    const QSize size = m_paintBox->size();
    // The last image is painted over when it has the size (and nobody else
    // holds it); a new one is made otherwise.
    const QSize imageSize(std::max(1, size.width()), std::max(1, size.height()));
    QImage image;
    std::swap(image, m_image);
    if (image.size() != imageSize || image.format() != QImage::Format_RGB32)
        image = QImage(imageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    TWindowData* w = m_manager.GetActiveWindowData();
    if (w) {
        TViewTransform view(w->Line24);
        view.SetSurface(size.width(), size.height());
        if (view.Scale() == 0)
            GetActiveWindowZoomAll();
        ShowViewerWindow();
        view.UpdateVisibleCorner();
        // The page is painted with usable sizes; the stored ones stay as they are.
        TDrawContext ctx = DrawContext();
        view.ApplyTo(ctx);
        ctx.PageLines = nullptr;
        DrawContextScope scope(ctx);
        const TCanvasSettings savedSettings = CanvasSettings();
        CanvasSettings().ShowLineWeight = w->isShowLineWeight;
        CanvasSettings().DrawAll = w->Line24.lsDeleted;
        const bool savedDrawAll = PageShell().IsDrawAll;
        PageShell().IsDrawAll = w->Line24.lsDeleted;
        // What an object's drawing warns of is shown once the paint is done,
        // never from inside it.
        TCalcWarnings paintWarnings;
        {
            QPainter painter(&image);
            TCanvas canvas(&painter);
            try {
                PlotPage(canvas);
            } catch (...) {
                CanvasSettings() = savedSettings;
                PageShell().IsDrawAll = savedDrawAll;
                m_image = image;
                throw;
            }
        }
        CanvasSettings() = savedSettings;
        PageShell().IsDrawAll = savedDrawAll;
        if (!paintWarnings.IsEmpty())
            QTimer::singleShot(0, this, [entries = paintWarnings.Entries()] {
                for (const TCalcWarnings::Entry& e : entries)
                    ShowMessageBox(e.text, e.flags, e.caption);
            });
    }
    m_image = std::move(image);
    m_paintBox->update();
    // Between paints the kernel's pixel lengths (symbol sizes and text heights
    // that forms and commands give new objects) follow the view shown, as
    // ViewerLengthToUser is to use the active window's scale.
    if (TWindowData* shown = m_manager.GetActiveWindowData()) {
        TDrawContext view;
        TViewTransform(shown->Line24).ApplyTo(view);
        LeaveView(view);
    }
    // A mirror pass draws exactly one page.
    DrawContext().CadMirrorMode = false;
}

TLines& TMainForm::PageStore() { return Mylines(); }

bool TMainForm::IsNeedWheelTimer() const { return PageShell().IsNeedWheelTimer; }
