#pragma once
// The drawing modes of the drawing window and its mouse input: the mode
// flags that commands switch on, the points a mode collects, the dispatch of
// mouse down, move, up and double click in their fixed order, and the objects
// the geometric modes put into the page store. Free of widgets: the drawing
// window hands in its mouse events and supplies the view transform, the hit
// tests and the forms through IDrawingWindow, so the modes run headless.
#include "canvas/ShiftState.h"
#include "records/PubTypes.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>

enum class TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle
};

// Cursor numbers of the drawing window.
enum TDrawCursor
{
    crDefaultCursor = 0,
    crDrawCross = -3,
    crRectangleCursor = 3,
    crPanObject = 4,
    crSelectObject = 5,
    crSnapedObject = 7,
    crControlStake = 13,
    crTableCursor = 18,
    crDynamicZoom = 20,
    crTextInsert = 300,
};

// A rubber band to show over the page (screen points).
struct TRubberBand
{
    enum Shape
    {
        None,
        Line,
        Rectangle,
        Ellipse,
        ThreePointArc,
        Polyline, // through every point of `points`
    } shape = None;
    QPointF p1, p2, p3;
    QList<QPointF> points;
};

// What the modes need of the drawing window.
class IDrawingWindow
{
public:
    virtual ~IDrawingWindow() = default;
    virtual TUserDefPoint ScreenToUser(const QPointF& p) = 0;
    virtual QPointF UserToScreen(const TUserDefPoint& p) = 0;
    // The point snapped to the page's characteristic points (a NaN X when
    // the snap search failed); flag 1.0 for a mouse down, 0.0 for a move.
    virtual TUserDefPoint SnapPoint(const QPointF& screen, double mouseDownFlag) { return ScreenToUser(screen); }
    virtual void ClearCharacteristicPoints() {}
    // Store index of the line under the point within 10 pixels / 3 pixels;
    // 0 when none.
    virtual int MouseOnLineEx(const QPointF& p) = 0;
    virtual int MouseOnLine(const QPointF& p) = 0;
    virtual double PixelsToUserLength(double pixels) = 0;
    virtual void Redraw() = 0;
    virtual void ShowRubberBand(const TRubberBand& band) {}
    virtual void SetDrawCursor(int cursor) {}
    virtual void SetStatusText(const QString& text) {}
    // What the running mode waits for (a standing status-bar message that
    // the cursor position does not overwrite); empty clears it.
    virtual void SetModePrompt(const QString& text) {}
    virtual void ExecuteCommand(quint32 commandId) {}
    // Window data of the active page. "UnClear=": a non-zero value protects
    // the selection from one click.
    virtual int GetUnClear() { return 0; }
    virtual void SetUnClear(int value) {}
    // A pending placement request of the active page (the result text) is
    // armed by a mouse move over the surface, so the click that made the
    // request never carries it out. True while such a request waits.
    virtual bool ArmWindowMode() { return false; }
    virtual void SetFontSize(double size) {}
    virtual void SetArrowSize(double size) {}
    virtual void PanObjectProcessing(const QPointF& p) {}
    // The mode flags changed (a reset or the pan mode).
    virtual void ModesChanged() {}
    virtual void DynamicZoomObjectProcessing(const QPointF& p) {}
    // The polyline mode's variant on the active page: on, a finished line
    // becomes a road line (enviromentStyleType 2); off, a plain polyline.
    virtual void SetLeadLineVariant(bool on) {}
};

// Forms and services of other parts of the program that the modes open.
// An empty hook means the part is not built into the program: the mode ends
// without that step.
class TDrawingModes;

struct TDrawingForms
{
    std::function<void(const TLine& directionLine)> TextForm;
    // The dimension dialog on a new line; false when it came back deleted.
    std::function<bool(TLine& line)> DimensionForm;
    std::function<void(const TLine& lastLine, const TUserDefPoint& p3)> PlaceDimensionAtPoint;
    std::function<void(const TLine& dirLine)> TypicalSectionForm;
    std::function<void(const TLine& line)> LeaderLineForm;
    // The boundary-line form on the guide polyline of the boundary-line mode.
    std::function<void(const TOLines& guide)> BoundaryLineForm;
    // The stake-line object of a leader line (empty when it fails).
    std::function<TOLines(const TLine& leader)> CreateStakeLineOlines;
    std::function<void(TLine& line)> SetStakeLineProperties;
    // The editor of an object (the object dispatcher).
    std::function<void(const TOLines& o)> ActiveOlinesForm;
    // The plane-curve tool for a guide polyline drawn for a curve menu item.
    std::function<void(int menuItem, const TOLines& guide)> CurveToolForm;
    // The click of the coordinate-table pick (isCoordinateTableMode, which
    // only the part providing this step switches on).
    std::function<void(const TUserDefPoint& p)> CoordinateTableClick;
    // The control-stake symbol object (kind 55) of the given size at a point.
    std::function<TOLines(const TUserDefPoint& p, double size)> ControlStakeSymbol;
    // The pile coordinate table of a stake object, placed by the next click.
    std::function<void(const TOLines& stakeObject)> PileTablePlacement;
};

struct TDrawingModeFlags
{
    bool isSelectObjectMode = false;
    bool isPanMode = false;
    bool isZoomWindowMode = false;
    bool isDynamicZoomMode = false;
    bool isPolyLineMode = false;
    bool isIndicatorLineMode = false;
    bool isRectangleMode = false;
    bool isCrossingPickOutlineMode = false;
    bool isWindowPickOutlineMode = false;
    bool isCircleMode = false;
    bool isArcMode = false;
    bool isDimensionMode = false;
    bool isTextMode = false;
    bool isArrowMode = false;
    bool isDirectionLineMode = false;
    bool isTypicalSectionMode = false;
    bool isStakeLineMode = false;
    bool isAngleDimensionMode = false;
    bool isBoundaryLineMode = false;
    bool isCoordinateTableMode = false;
    bool isMoveObjectMode = false;
    bool isCopyObjectMode = false;
    bool isRotateObjectMode = false;
    bool isMirrorObjectMode = false;
    bool isTrimObjectMode = false;
    bool isExtendObjectMode = false;
    bool isPolyLineEditMode = false;
    bool isControlStakeMode = false;
};

class TDrawingModes
{
public:
    // Every drawing-modes part fills in its forms.
    explicit TDrawingModes(IDrawingWindow& window);
    // Takes the commands registered for it out of the command table.
    ~TDrawingModes();
    TDrawingModes(const TDrawingModes&) = delete;
    TDrawingModes& operator=(const TDrawingModes&) = delete;

    TDrawingModeFlags Modes;
    int ModeParameter = 0;
    int ElementTableKind = 0;
    TPointsSet MouseDownPoints; // 1-based
    int MouseDownCount = 0;
    QList<QPointF> AnchorPoints;
    QPointF RubberEndPt;
    QPointF LastMousePos;
    TOLinesSet SelectedOlinesSet;
    bool isPlaceObjectMode = false;
    TOLines TempDrawOlines;
    TUserDefPoint TemOrgPt;
    // The stake object of the pile-table placement (coordinate-table mode 30).
    TOLines TableObject;
    bool FIsCanPopup = true;
    TDrawingForms Forms;
    // The curve menu item whose guide polyline is being drawn (-1: none).
    int CurveMenuItem = -1;
    // The menu item of the contour command: its polyline stays on the page
    // as a contour object instead of opening the plane-curve tool.
    static constexpr int kContourMenuItem = 910;
    // The tool that takes the guide polyline being drawn (unset: none).
    std::function<void(const TOLines& guide)> GuideLineTool;
    // The tool that takes the single guide line being drawn (unset: none).
    std::function<void(const TLine& guide)> SingleGuideLineTool;
    // The tool that takes the next click of the table placement (unset: none).
    std::function<void(const TUserDefPoint& p)> TablePlacementTool;

    // Paint-box events.
    void MPaintBoxMouseDown(TMouseButton button, TShiftState shift, const QPointF& pos);
    void MPaintBoxMouseMove(TShiftState shift, const QPointF& pos);
    void MPaintBoxMouseUp(TMouseButton button, TShiftState shift, const QPointF& pos);
    void MPaintBoxDblClick();

    // Mode switches of the commands.
    void ResetDrawingModes();
    void ResetDrawingModesAndSelection();
    // Ends the modes without redrawing; keepSelection as ResetDrawingModes.
    void ClearDrawingModes(bool keepSelection);
    void ClearMouseDownData();
    // Selection mode (30), pan (31) and the drawing modes.
    void StartSelectMode();
    void StartPanMode();
    void StartPolyLineMode(int parameter);
    // Polyline mode, lead-line variant (85): the finished line becomes a
    // road line (the active window's enviromentStyleType 2).
    void StartLeadLineMode();
    // Indicator lines (119): polylines that become kind-1919 objects, one
    // after the other.
    void StartIndicatorLineMode();
    // Boundary (guide) line mode (73).
    void StartBoundaryLineMode();
    // Polyline mode drawing the guide polyline of a curve menu item; the
    // finished polyline opens the plane-curve tool instead of staying on the
    // page.
    void StartCurveGuideLineMode(int menuItem);
    // Double click or Enter in that mode: the drawn polyline is taken off the
    // page and handed to the plane-curve tool (the contour command's becomes
    // a contour object of the page). False when the mode is not on.
    bool FinishCurveGuideLine();
    // Polyline mode drawing the guide line of a tool: the finished polyline
    // is taken off the page and handed to the tool (by FinishCurveGuideLine).
    // The prompt tells the user what to click.
    void StartGuideLineTool(std::function<void(const TOLines& guide)> tool, const QString& prompt = QString());
    // Guide-line mode of a single line for a tool: the second click takes the
    // line off the page and hands it to the tool; the modes and the selection
    // are reset afterwards.
    void StartSingleGuideLineTool(std::function<void(const TLine& guide)> tool, const QString& prompt = QString());
    // The table placement (the coordinate-table pick, selection kept): the
    // next left click goes to the tool, which places its table there.
    void StartTablePlacement(std::function<void(const TUserDefPoint& p)> tool, const QString& prompt = QString());
    void StartRectangleMode(int parameter);
    void StartCircleMode();
    void StartArcMode();
    void StartDimensionMode();
    void StartTextMode();
    void StartArrowMode();
    void StartDirectionLineMode();
    void StartTypicalSectionMode();
    void StartStakeLineMode();
    void StartAngleDimensionMode();
    void StartCrossingPickOutlineMode();
    void StartWindowPickOutlineMode();
    // Every line of the page selected, no mode active.
    void SelectAll();
    // Opens the editor of the one selected object (command 60); warns and
    // resets everything when not exactly one object is selected.
    void OpenSelectedObjectEditor();
    // Makes Olines the object dropped at the next left click; until then its
    // outline follows the mouse and the status bar says what to do.
    void PlaceObject(const TOLines& olines, const TUserDefPoint& orgPt);
    void ShowPlacementOutline(const TUserDefPoint& at);

    // Lines of the collected points as one new object of kind 31.
    bool CreatePolyLineOlines();
    bool CreatePolyLineOlinesEx();

    bool AnyDrawingMode() const;
    IDrawingWindow& Window() { return W; }
    // The prompt of the running mode; every reset clears it.
    void SetPrompt(const QString& text);
    QString Prompt() const { return ModePrompt; }

private:
    void CollectPoint(const TUserDefPoint& u);
    void AppendNewObject(TOLines o);
    void SelectLastObject();
    bool CreatePolyLineOlinesOf(bool everyPair);
    void RectObjectSnapMouseDown(const TUserDefPoint& u, const QPointF& screen, TShiftState shift);
    void ArcLineMouseDown(const TUserDefPoint& u);
    void CircleDrawMouseDown(const TUserDefPoint& u);
    void DrawRectangleMouseDown(const TUserDefPoint& u);
    void PolyLineDrawingMouseDown(const TUserDefPoint& u, TShiftState shift);
    void CreateMeasureAngleMouseDown(const TUserDefPoint& u);
    void DrawDimensionLineMouseDown(const TUserDefPoint& u);
    void TwoPointModeMouseDown(const TUserDefPoint& u);
    void DefaultMouseDown(TShiftState shift);
    void ShowRubber(const TUserDefPoint& mouse);

    IDrawingWindow& W;
    QString ModePrompt;
};

// A one-line object of kind 0..2 gets kind 1 (arc or straight) or 2 (circle)
// by its geometry.
void NormalizeSingleLineKind(TOLines& o);

// A part of the program above the shell that joins every set of drawing
// modes: a new set of modes lets it fill in the forms and steps it provides,
// and RegisterDrawingModeCommands lets it register its mode commands and
// gallery items for that set. Parts are kept by name, in the order added.
struct TDrawingModesPart
{
    std::function<void(TDrawingModes& modes)> FillForms;
    std::function<void(TDrawingModes& modes)> RegisterCommands;
};
void AddDrawingModesPart(const QString& name, TDrawingModesPart part);
void RemoveDrawingModesPart(const QString& name);
// Every part's RegisterCommands for one set of modes.
void RegisterDrawingModesPartCommands(TDrawingModes& modes);
