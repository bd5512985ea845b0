#pragma once
// The drawing window: the page tree, the drawing surface showing the active
// page of the project, two state buttons and a status bar. It owns the view
// changes (zoom to all, wheel zoom, drag pan, dynamic zoom, touch gestures),
// the hit tests that find the line under the mouse and the painting of the
// page into an off-screen image that is copied to the surface in one go. The
// view itself lives in the active page's window data (Line24).
#include "formhost/WindowHost.h"
#include "kernel/ViewTransform.h"
#include "project/ProjectManagerEx.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

class QMenu;
class QTreeWidget;
class QStatusBar;
class QToolButton;
class QTimer;
class QPainter;
class TCanvas;

class TMainForm;

// The drawing surface; paints the last off-screen image of the page.
class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(TMainForm* form);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void contextMenuEvent(QContextMenuEvent*) override;
    bool event(QEvent*) override;

private:
    TMainForm* m_form;
};

class TMainForm : public QWidget, public IWindowHost
{
    Q_OBJECT
public:
    // Draws a set of objects on a canvas (the rendering dispatch installs itself here).
    using TDrawOlinesSetFunc = std::function<void(TCanvas&, const TOLinesSet&, bool isBmp)>;

    explicit TMainForm(TProjectManager& manager, QWidget* parent = nullptr);
    ~TMainForm() override;

    TProjectManager& Manager() override { return m_manager; }
    QWidget* DialogParent() override { return window(); }
    TPaintBox* MPaintBox() const { return m_paintBox; }
    QTreeWidget* TreeView1() const { return m_tree; }
    QStatusBar* StatusBar1() const { return m_status; }
    // The running drawing mode's prompt stands first in the status bar, the
    // texts shown while it runs (the cursor position) follow it; an empty
    // prompt takes it away and leaves other messages.
    void SetModePrompt(const QString& text);
    QString ModePrompt() const { return m_modePrompt; }
    void ShowStatusText(const QString& text);
    QToolButton* ToolButton27() const { return m_snapButton; }
    QToolButton* ToolButton44() const { return m_orthoButton; }
    QTimer* WheelTimer() const { return m_wheelTimer; }

    // ---- page store of the active page ----
    TLines& PageStore();
    void FillPageStore(const TOLinesSet& set);
    TOLinesSet GetPageStoreSet() const;
    // True while the page's plane elements (kind 20) hold 301 lines or more.
    bool IsNeedWheelTimer() const;

    // ---- view transform of the active window data ----
    TViewTransform View() override;
    double CalcuXPosition(double x);
    double CalcuYPosition(double y);
    double ReCalcuXPosition(double x);
    double ReCalcuYPosition(double y);
    TUserDefPoint userToViewer(const TUserDefPoint& p);
    TUserDefPoint GetViewerPoint(const TUserDefPoint& p) { return userToViewer(p); }
    TUserDefPoint GetUserPoint(const TUserDefPoint& p);
    TUserDefPoint ViewerToUser(const TUserDefPoint& p) { return GetUserPoint(p); }
    QPoint UserToViewerInteger(const TUserDefPoint& p);

    // ---- hit tests (store index, 0 for none) ----
    int MouseOnLineEx(const QPointF& screen);
    int MouseOnLine(const QPointF& screen) override;
    TUserDefRect PageExtents{1e30, 1e30, 1e30, 1e30};

    // ---- view changes ----
    void GetActiveWindowZoomAll();
    void ZoomAll() override;
    void MagnifyOnMouseWheel(const QPointF& screen, bool isMagnify);
    void PanObjectProcessing(const QPointF& screen);
    void DynamicZoomObjectProcessing(const QPointF& screen);
    void ZoomIn();
    void ZoomOut();
    bool isPanMode = false;
    bool isDynamicZoomMode = false;

    // ---- object index helpers over the page store ----
    int CalcuEndLineXh(int lineXh);
    int CalcuBeginLineXH_LineGroupXh(int n) const;
    int CalcuEndLineXH_LineGroupXh(int n) const;
    void AllocateMylines();

    // ---- window shell ----
    QString DocmentFile() const { return m_docmentFile; }
    void SetDocmentFile(const QString& value);
    void ShowViewerWindow();
    std::function<void(const QString&)> OnSetDocmentFile;
    std::function<void(QWidget* sender, const QPoint& mousePos, bool& handled)> OnPaintBoxContextPopup;
    void MPaintBoxContextPopup(const QPoint& mousePos, bool& handled);
    bool FIsCanPopup = true;

    // ---- painting ----
    void SetDrawOlinesSet(TDrawOlinesSetFunc f) { m_drawOlinesSet = std::move(f); }
    // Draws the page store itself (no set is built); gives the number of
    // lines in element objects. When set, the page is painted with it.
    using TDrawLinesStoreFunc = std::function<void(TCanvas&, const TLines&, int* elementLines)>;
    void SetDrawLinesStore(TDrawLinesStoreFunc f) { m_drawLinesStore = std::move(f); }
    // Draws the active page off screen and shows it (nothing while a project loads).
    void RedrawActivePage() override;
    // The page as the last redraw painted it.
    const QImage& PageImage() const { return m_image; }
    // Painted over the page on every repaint of the surface, below the
    // drawing modes' rubber bands (grips and previews of the selection). It
    // only draws; it runs while a page is shown.
    using TPaintOverPageFunc = std::function<void(QPainter&)>;
    void SetPaintOverPage(TPaintOverPageFunc f) { m_paintOverPage = std::move(f); }

    // Mouse state of the drawing surface.
    bool isMouseInPaintBox = false;
    QPointF LastMousePos;
    QList<QPointF> AnchorPoints{QPointF()};
    int AnchorCount() const { return int(AnchorPoints.size()) - 1; }
    QPoint FLastPt;
    double FLastDis = 0;

private:
    friend class TPaintBox;
    void PlotPage(TCanvas& canvas);
    void UpdateSizesAfterZoom();
    void RedrawOrDefer();
    void PaintBoxWheel(QWheelEvent* e);
    void PaintBoxPress(const QPointF& p);
    void PaintBoxMove(const QPointF& p);
    void PaintBoxRelease(const QPointF& p);
    bool PaintBoxGesture(QEvent* e);

    TProjectManager& m_manager;
    QString m_docmentFile;
    QTreeWidget* m_tree;
    QWidget* m_panel4;
    TPaintBox* m_paintBox;
    QStatusBar* m_status;
    QString m_modePrompt;
    QToolButton* m_snapButton;
    QToolButton* m_orthoButton;
    int m_historyPage = -1; // page and project of the undo history
    int m_historyProject = -1;
    int m_historyPageCount = -1;
    QTimer* m_wheelTimer;
    QImage m_image;
    TDrawOlinesSetFunc m_drawOlinesSet;
    TDrawLinesStoreFunc m_drawLinesStore;
    TPaintOverPageFunc m_paintOverPage;
};
