#pragma once
// Connects the drawing modes to the drawing window: the mouse events of its
// drawing surface go to the modes, the modes see the page through the
// window's view transform and hit tests, rubber bands show on an overlay of
// the surface, and the page store's reset routines end the modes.
#include "DrawingModes.h"

#include <QObject>
#include <QPointer>

class TMainForm;
class QWidget;

class TMainFormDrawing : public QObject, public IDrawingWindow
{
    Q_OBJECT
public:
    explicit TMainFormDrawing(TMainForm& form);
    ~TMainFormDrawing() override;

    TDrawingModes Modes{*this};
    TMainForm& Form() { return F; }
    const TRubberBand& RubberBand() const { return m_band; }

    // IDrawingWindow
    TUserDefPoint ScreenToUser(const QPointF& p) override;
    QPointF UserToScreen(const TUserDefPoint& p) override;
    TUserDefPoint SnapPoint(const QPointF& screen, double mouseDownFlag) override;
    void ClearCharacteristicPoints() override;
    // Rebuilds the snap points of the shown page (the project manager's job).
    void RebuildSnapPoints();
    int MouseOnLineEx(const QPointF& p) override;
    int MouseOnLine(const QPointF& p) override;
    double PixelsToUserLength(double pixels) override;
    void Redraw() override;
    void ShowRubberBand(const TRubberBand& band) override;
    void SetDrawCursor(int cursor) override;
    void SetStatusText(const QString& text) override;
    void SetModePrompt(const QString& text) override;
    void ExecuteCommand(quint32 commandId) override;
    int GetUnClear() override;
    void SetUnClear(int value) override;
    bool ArmWindowMode() override;
    void SetFontSize(double size) override;
    void SetArrowSize(double size) override;
    void ModesChanged() override;
    void SetLeadLineVariant(bool on) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& F;
    std::function<void(bool)> m_previousClear;
    QPointer<QWidget> m_overlay;
    TRubberBand m_band;
};
