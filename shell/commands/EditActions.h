#pragma once
// The mouse-driven edit actions of the drawing window: zoom to a window,
// zoom in and out, move, copy, mirror and rotate the selection, trim and
// extend lines against the selection; and the Enter command that finishes or
// advances the current mode. The drawing window hands its mouse events here
// first; a click that no edit mode takes goes on to the drawing modes.
#include "EditingSession.h"

class TEditActions
{
public:
    explicit TEditActions(TEditingSession& session) : S(session) {}

    // Mode switches (commands 32, 47, 48, 49, 50, 53, 54) and zooms (34, 35).
    void StartZoomWindowMode();
    void StartMoveMode();
    void StartCopyMode();
    void StartRotateMode();
    void StartMirrorMode();
    void StartTrimMode();
    void StartExtendMode();
    // Command 112: each left click places a named control stake.
    void StartControlStakeMode();
    // Command 51: the array dialog on the one selected object (none for
    // templates and chain-break tables), then every mode and the selection reset.
    void ArrayCommand();
    void ZoomInCommand();
    void ZoomOutCommand();
    // Command 55 (a check button): vertex editing of the one selected
    // polyline (kind 31, or 1900/1901 with "csCount=" 0); any other
    // selection releases the button. Returns the mode's new state.
    bool TogglePolyLineEdit(bool down);

    // True when the event belonged to an edit mode. `pos` in screen pixels.
    bool MouseDown(TMouseButton button, TShiftState shift, const QPointF& pos);
    bool MouseMove(const QPointF& pos);

    // Zoom to the box from the first anchor point to the second (screen point).
    void ZoomWindowProcessing(const QPointF& second);
    void TrimSelectedLine(int index, const TUserDefPoint& clicked);
    void ExtendSelectedLine(int index, const TUserDefPoint& clicked);

    // Command 23 (Enter), 24 and Space.
    void EnterCommand();

    // Selection queries.
    static bool isThereAreObjectSelected();
    static int GetSelectedOlinesNumber();

    // The mirror dialog on the mirror line: false when closed without
    // confirming; the returned line's lsDeleted asks to remove the sources.
    // Without it the line is used as clicked and the sources stay.
    std::function<bool(TLine& mirrorLine)> MirrorDialog;
    // The rotation dialog on the line from base to direction point: base
    // point and angle in radians (both 0 when closed).
    std::function<void(const TLine& line, TUserDefPoint& basePoint, double& angle)> RotateDialog;
    // The array dialog on the one selected object (command 51).
    std::function<void(const TOLines& o)> ArrayDialog;

    void Register();

private:
    bool PickPhaseClick(const QPointF& pos);
    void PolyLineEditMouseDown(const TUserDefPoint& u, const QPointF& pos);
    void CreateControlStakeEditMouseDown(const TUserDefPoint& u);
    int m_vertexGroup = 0; // object whose vertex is dragged (0: none)
    int m_vertexLine = 0;  // line number within the object
    bool m_vertexAtStart = false;
    void StartSelectionMode(bool& flag, bool alwaysPick);
    TPointsSet& Points() { return S.Modes.MouseDownPoints; }
    void Collect(const TUserDefPoint& u);
    void AfterZoom(double fontPixels, double arrowPixels, double jrPixels);
    TEditingSession& S;
};
