#pragma once
// The drawing control: a widget with an off-screen picture, one object
// manager, named mouse actions of which one is active, wheel and pinch zoom,
// and panning with the middle button (or a finger) as a transparent command.
#include "jwdraw/JwDrawAction.h"
#include "jwdraw/JwDrawAxis.h"
#include "jwdraw/JwDrawObjects.h"

#include <QImage>
#include <QWidget>

class QMenu;

class TJwDraw : public QWidget, public IJwDraw
{
public:
    explicit TJwDraw(QWidget* parent = nullptr);
    ~TJwDraw() override;

    // IJwDraw
    void ReDraw() override;
    bool TryRegisterJwAction(const QString& aCmdName, const IJwActionPtr& jwAction) override;
    void ZoomOut() override;
    void Zoom(double u, const QPoint& mousePt) override;
    void ZoomIn() override;
    void ZoomAll() override;
    void EscActiveAction() override;
    bool ExecCommond(const QString& aValue) override;
    TJwCanvas* GetJwCanvas() override { return &m_jwCanvas; }
    QMenu* GetPopupMenu() override { return m_popupMenu; }
    TJwTouchManager& GetTouch() override { return m_touch; }
    const QImage& GetCanvas() const override { return m_bmp; }

    void RegisterJwAction(const QString& aCmdName, const IJwActionPtr& jwAction);
    bool ExecTransparentCommond(const QString& aValue);
    // Margin in world units on every side; the integer form a margin in pixels.
    void ZoomAll(double dis);
    void ZoomAll(int dis);
    // Steps of a touch gesture (the widget's pinch and pan gestures arrive here).
    void DoGesture(const TJwGestureEventInfo& eventInfo, bool& handled);

    const IJwObjectsMangerPtr& ObjectsManger() const { return m_objects; }
    TJwDrawObjects& Objects() const { return *m_manager; }
    std::shared_ptr<TJwAxis> Axis() const;
    TUserDefPoint UserMousePt() const { return m_userMousePt; }
    QStringList ActionNameList() const { return m_actionNames; }
    IJwActionPtr ActiveAction() const { return m_activeAction; }
    QString DefaultActionName() const { return m_defaultActionName; }
    void SetDefaultActionName(const QString& value);
    TColor BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(TColor value);
    int SelectPrecision() const { return m_manager->SelectExp(); }
    void SetSelectPrecision(int v) { m_manager->SetSelectExp(v); }
    bool MouseMidButtonDoPan = true;
    bool TouchDoPan = true;
    void SetPopupMenu(QMenu* menu) { m_popupMenu = menu; }
    // Number of the control's cursor (5 idle, 4 pan, ...).
    int CursorNumber() const { return m_cursorNumber; }
    // Times the off-screen picture was drawn (the window shows the last one).
    int RedrawCount() const { return m_redrawCount; }
    TJwReDrawNotify OnReDrawed;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetActiveAction(const IJwActionPtr& a);
    void ActionFinished();
    void NeedReDraw() { ReDraw(); }
    void SetCursorNumber(int n);
    void SetMousePoint(const QPoint& p);
    void ZoomToLimits(double inflate, int marginPixels);
    // The axis takes the widget's present size without a redraw of its own.
    void TakeWidgetSize();

    QHash<QString, IJwActionPtr> m_actionList;
    QStringList m_actionNames;
    IJwActionPtr m_activeAction;
    IJwActionPtr m_defaultAction;
    IJwActionPtr m_lastActiveAction;
    QString m_defaultActionName;
    std::shared_ptr<TJwDrawObjects> m_manager;
    IJwObjectsMangerPtr m_objects;
    QPoint m_mousePt;
    TUserDefPoint m_userMousePt;
    QImage m_bmp;
    TJwCanvas m_jwCanvas;
    TJwNotifyEvent m_onReDrawedNotify;
    double m_lastDis = 0;
    QPoint m_lastPt;
    TColor m_backgroundColor = clWhite;
    bool m_transparentAction = false;
    QMenu* m_popupMenu = nullptr;
    TJwTouchManager m_touch;
    int m_cursorNumber = crJwIdle;
    int m_redrawCount = 0;
    // A fit asked for before the control was shown is made again at the size
    // it is shown with (a hidden widget has a default size, not its own);
    // any other change of the view before then drops it.
    bool m_fitPending = false;
    bool m_fitting = false;
    double m_fitInflate = 0.01;
    int m_fitMargin = 0;
};

// Qt cursor shape shown for a cursor number of the control.
Qt::CursorShape JwCursorShape(int number);
// Resource name of a cursor number (empty for an unknown number).
QString JwCursorName(int number);
