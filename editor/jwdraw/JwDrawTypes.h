#pragma once
// The drawing control's shared vocabulary: records, enumerations, event
// types, the seven interfaces (abstract classes, their methods in the order
// the control and its users call them) and the canvas the control hands
// around. The control and its parts are held by shared pointers: an object
// lives as long as someone refers to it, and `ObjFree` never frees one that
// is still referred to.
#include "canvas/Canvas.h"
#include "canvas/ShiftState.h"
#include "records/PubTypes.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QMenu;

enum TJwMouseKind
{
    mkMouseDown,
    mkMouseMove,
    mkMouseUp,
};

enum TJwObjectNotification
{
    rnAdd,
    rnRemoved,
    rnEdit,
    rnRemovedAll,
};

enum TJwMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle,
};

using TJwShiftState = TShiftState;

// A step of a touch gesture, in client pixels.
enum TJwGestureId
{
    igiZoom,
    igiPan,
};
enum TJwGestureFlag : unsigned
{
    gfBegin = 1,
    gfInertia = 2,
    gfEnd = 4,
};
struct TJwGestureEventInfo
{
    TJwGestureId GestureID = igiZoom;
    unsigned Flags = 0;
    QPoint Location;
    // Finger distance of a zoom step, in pixels.
    int Distance = 0;
};

// Touch settings of the control: which interactive gestures it takes.
struct TJwTouchManager
{
    bool ZoomGesture = true;
    bool PanGesture = true;
};

// One drawn object as a manager stores it.
struct TJwDrawObject
{
    uint32_t Handle = 0;
    TOLines Data;
    TUserDefRect Limit;
    int32_t FunType = 0;
};

// The view transform: StartPoint is the world point at the bottom-left
// corner of the client area, Blc the world units per pixel.
struct TJwAxisData
{
    TUserDefPoint StartPoint;
    double Blc = 1.0;
    int32_t Width = 100;
    int32_t Height = 100;
};

using TJwHandleList = QList<uint32_t>;

// Base of every interface-implementing class of the control.
class TJwObject
{
public:
    TJwObject() = default;
    TJwObject(const TJwObject&) = delete;
    TJwObject& operator=(const TJwObject&) = delete;
    virtual ~TJwObject() = default;
    // Kept for the owners that mark an object as theirs; the object still
    // lives until its last reference goes.
    bool ObjFree() const { return m_objFree; }
    void SetObjFree(bool v) { m_objFree = v; }

private:
    bool m_objFree = false;
};

// The canvas of the control's off-screen picture.
class TJwCanvas : public TCanvas
{
public:
    using TCanvas::TCanvas;
    // Draws on another surface with the same pen, brush and font (null: measures only).
    void SetPainter(QPainter* painter);
    // Fills the whole surface with the colour (brush solid).
    void Clear(TColor color);
    void BeginDraw() {}
    void EndDraw() {}
    void DrawJwLine(const QPoint& pt1, const QPoint& pt2);
};

class IJwAxis;
class IJwDrawTool;
class IJwObjectType;
class IJwDrawSelect;
class IJwObjectsManger;
class IJwDraw;
class IJwAction;
using IJwAxisPtr = std::shared_ptr<IJwAxis>;
using IJwDrawToolPtr = std::shared_ptr<IJwDrawTool>;
using IJwObjectTypePtr = std::shared_ptr<IJwObjectType>;
using IJwDrawSelectPtr = std::shared_ptr<IJwDrawSelect>;
using IJwObjectsMangerPtr = std::shared_ptr<IJwObjectsManger>;
using IJwActionPtr = std::shared_ptr<IJwAction>;

using TJwNotifyEvent = std::function<void(void* sender)>;
using TJwReDrawNotify = std::function<void(void* sender, TJwCanvas* canvas, const IJwAxisPtr& axis)>;
using TJwDrawObjectsEvent = std::function<void(void* sender, const QList<TJwDrawObject>& items)>;
using TJwObjectNotifyEvent = std::function<void(void* sender, const TJwDrawObject& item, TJwObjectNotification action)>;

// {851E618E-3911-4D7C-9C8A-1DB67F478DAC}
class IJwAxis
{
public:
    static constexpr const char* IID = "{851E618E-3911-4D7C-9C8A-1DB67F478DAC}";
    virtual ~IJwAxis() = default;
    virtual TUserDefPoint GetViewerPoint(const TUserDefPoint& pt) const = 0;
    virtual QPoint GetViewerIntPoint(const TUserDefPoint& pt) const = 0;
    virtual TUserDefPoint GetUserPoint(const TUserDefPoint& pt) const = 0;
    virtual TUserDefPoint GetUserPointInt(const QPoint& pt) const = 0;
    virtual double GetUserLength(double l) const = 0;
    virtual double GetViewerLength(double l) const = 0;
    virtual int GetViewerLengthInt(double l) const = 0;
    virtual TUserDefRect GetLimRect() const = 0;
    virtual void ZoomOfRect(const TUserDefRect& rect) = 0;
    virtual void ZoomOfRect(const TUserDefRect& rect, int dis) = 0;
    virtual void ZoomScale(double u) = 0;
    virtual void ZoomScale(double u, const QPoint& orgPt) = 0;
    virtual void Pan(const QPoint& orgPt, const QPoint& destPt) = 0;
};

// {21282E75-830E-49C8-B3A4-93C4CF85EFC6}
class IJwDrawTool
{
public:
    static constexpr const char* IID = "{21282E75-830E-49C8-B3A4-93C4CF85EFC6}";
    virtual ~IJwDrawTool() = default;
    virtual void SetAxis(const IJwAxisPtr& value) = 0;
    virtual void SetCanvas(TJwCanvas* canvas) = 0;
    virtual void DrawLine(TJwCanvas* theCan, const TLine& aline) = 0;
    virtual double GetTextRealWidth(TJwCanvas* theCan, const QString& text, double textH) = 0;
    virtual double GetTextRealWidth(const QString& text, double textH) = 0;
    virtual void DrawTextLine(TJwCanvas* theCan, const TLine& aline) = 0;
    virtual void DrawArrowLine(TJwCanvas* theCan, const TLine& aline) = 0;
    virtual void DrawGeneralOlines(TJwCanvas* theCan, const TJwDrawObject& item, bool select) = 0;
    virtual void DrawMarkFlag(TJwCanvas* theCan, int flag, TColor flagColor, const TUserDefPoint& flagBasePt,
                              const QString& args) = 0;
    virtual TUserDefRect CalculateGeneralLineLimit(const TLine& aline) = 0;
    virtual TUserDefRect CalculateGeneralOLinesLimit(const TOLines& olines) = 0;
    virtual void DrawFillPolygon(TJwCanvas* theCan, const TOLines& olines) = 0;
    virtual void DrawSelectFlag(TJwCanvas* theCan, int flag, const TUserDefRect& rect) = 0;
    virtual void DrawSelectFlag(TJwCanvas* theCan, int flag, const TLine& line) = 0;
    virtual void DrawOlines(TJwCanvas* theCan, const TOLines& olines) = 0;
    virtual bool PickOlines(const TUserDefPoint& aPoint, int exp, const TJwDrawObject& item) = 0;
    virtual bool PickOlines(const TUserDefRect& aRect, bool crossingMode, const TJwDrawObject& item) = 0;
};

// {5FF83784-7D18-4F02-9F98-8D0C599A315A}: a kind of object that draws, picks
// or measures itself. `handle` says whether the type did the work.
class IJwObjectType
{
public:
    static constexpr const char* IID = "{5FF83784-7D18-4F02-9F98-8D0C599A315A}";
    virtual ~IJwObjectType() = default;
    virtual void SetAxis(const IJwAxisPtr& value) = 0;
    virtual void SetDrawTool(const IJwDrawToolPtr& value) = 0;
    virtual void Draw(const TJwDrawObject& item, TJwCanvas* theCan, bool select, bool& handle) = 0;
    virtual bool Pick(const TJwDrawObject& item, const TUserDefPoint& aPoint, bool& handle) = 0;
    // Holds its place in the order; the control never calls it.
    virtual bool Reserved(const TJwDrawObject& item, const TUserDefPoint& aPoint, bool& handle) = 0;
    virtual TUserDefRect CalculateLimit(const TOLines& olines, bool& handle) = 0;
    virtual bool NeedCalculateLimit() = 0;
};

// {7824DBB1-DE00-424A-B7D0-CF8552602371}
class IJwDrawSelect
{
public:
    static constexpr const char* IID = "{7824DBB1-DE00-424A-B7D0-CF8552602371}";
    virtual ~IJwDrawSelect() = default;
    virtual uint32_t GetItemsHandle(int index) const = 0;
    virtual int GetCount() const = 0;
    virtual TJwDrawObject GetItems(int aIndex) const = 0;
    virtual TJwHandleList GetItemsHandleList() const = 0;
};

// {C3997AEC-7B69-426E-B25D-684E3234EB30}
class IJwObjectsManger
{
public:
    static constexpr const char* IID = "{C3997AEC-7B69-426E-B25D-684E3234EB30}";
    using TDrawToolClass = std::function<IJwDrawToolPtr()>;
    virtual ~IJwObjectsManger() = default;
    virtual uint32_t AppendObject(const TOLines& olines) = 0;
    virtual TJwHandleList AppendObjectList(const TOLinesSet& olinesSet) = 0;
    virtual uint32_t InsertdObject(int aIndex, const TOLines& olines) = 0;
    virtual bool RemoveObjectAt(int aIndex) = 0;
    virtual bool RemoveObject(uint32_t aHandle) = 0;
    virtual bool RemoveObjectList(const TJwHandleList& aHandles) = 0;
    virtual int IndexOfObject(uint32_t aHandle) const = 0;
    virtual void Clear() = 0;
    virtual void ClearObjectTypes() = 0;
    virtual void RegisterObjectType(const IJwObjectTypePtr& iDraw, int funType) = 0;
    virtual void SetJwDrawToolClass(const TDrawToolClass& aClass) = 0;
    virtual IJwAxisPtr GetAxis() const = 0;
    virtual TJwCanvas* GetCanvas() const = 0;
    virtual void SetObjectOlines(int index, const TOLines& olines) = 0;
    virtual bool GetMulitSelect() const = 0;
    virtual void SetMulitSelect(bool value) = 0;
    virtual uint32_t PickEntity(const TUserDefPoint& aPoint, bool aForce) = 0;
    virtual TJwHandleList PickEntity(const TUserDefRect& aRect, bool aCrossingMode, bool aForce) = 0;
    virtual bool RemoveAll(bool aRaiseEvent) = 0;
    virtual bool ClearSelected() = 0;
    virtual TJwDrawObject GetDrawObject(uint32_t aHandle) const = 0;
    virtual int GetSelectedCount() const = 0;
    virtual TJwDrawObject GetSelectedItem(int index) const = 0;
    // The stored record of the index-th selected object (null when it is no
    // longer in the list); changes through it change the manager's record.
    virtual TJwDrawObject* GetSelectedItemRef(int index) = 0;
    virtual void SetSelectedItem(int index, const TJwDrawObject& value) = 0;
    virtual IJwDrawSelectPtr GetSelection() const = 0;
};

// {A5A3BA7F-07AA-4497-BA67-D4CCACF1EAF2}
class IJwDraw
{
public:
    static constexpr const char* IID = "{A5A3BA7F-07AA-4497-BA67-D4CCACF1EAF2}";
    virtual ~IJwDraw() = default;
    virtual void ReDraw() = 0;
    virtual bool TryRegisterJwAction(const QString& aCmdName, const IJwActionPtr& jwAction) = 0;
    virtual void ZoomOut() = 0;
    virtual void Zoom(double u, const QPoint& mousePt) = 0;
    virtual void ZoomIn() = 0;
    virtual void ZoomAll() = 0;
    virtual void EscActiveAction() = 0;
    virtual bool ExecCommond(const QString& aValue) = 0;
    virtual TJwCanvas* GetJwCanvas() = 0;
    virtual QMenu* GetPopupMenu() = 0;
    virtual TJwTouchManager& GetTouch() = 0;
    // The picture the control shows in its window.
    virtual const QImage& GetCanvas() const = 0;
};

// {398B85AE-F48D-463C-B4EB-259FF9FAADB7}
class IJwAction
{
public:
    static constexpr const char* IID = "{398B85AE-F48D-463C-B4EB-259FF9FAADB7}";
    virtual ~IJwAction() = default;
    virtual void MouseEvent(void* sender, TJwMouseKind aKind, TJwMouseButton aButton, TJwShiftState aShift,
                            const TUserDefPoint& aUserPnt, const QPoint& aScreenPnt) = 0;
    virtual void ActionEvent() = 0;
    virtual void DoGesture(void* sender, const TJwGestureEventInfo& eventInfo, bool& handled,
                           const IJwAxisPtr& axis) = 0;
    virtual int GetCursor() = 0;
    virtual bool GetActionFlag() = 0;
    virtual bool CanMidButtonPan() = 0;
    virtual bool CanTouchPan() = 0;
    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Cancel() = 0;
    virtual bool ClearSelectionWhenFinish() = 0;
    virtual bool ReDrawWhenFinish() = 0;
    virtual void SetFinishNotify(const TJwNotifyEvent& aNotify) = 0;
    virtual TJwNotifyEvent GetReDrawNotify() = 0;
    virtual void SetObjectsManger(const IJwObjectsMangerPtr& aValue) = 0;
    virtual void SetNeedReDrawNotify(const TJwNotifyEvent& aValue) = 0;
    virtual void SetJwDraw(IJwDraw* aValue) = 0;
};

// Cursor numbers the actions return; 5 is the idle cursor, 4 the pan cursor.
inline constexpr int crJwIdle = 5;
inline constexpr int crJwPan = 4;

// The base of every action: does nothing, keeps the idle cursor and allows
// the middle-button pan.
class TJwBaseAction : public TJwObject, public IJwAction
{
public:
    void MouseEvent(void*, TJwMouseKind, TJwMouseButton, TJwShiftState, const TUserDefPoint&, const QPoint&) override {}
    void ActionEvent() override {}
    void DoGesture(void*, const TJwGestureEventInfo&, bool&, const IJwAxisPtr&) override {}
    int GetCursor() override { return crJwIdle; }
    bool GetActionFlag() override { return true; }
    void Init() override {}
    void Reset() override {}
    void Cancel() override { Reset(); }
    bool ClearSelectionWhenFinish() override { return false; }
    bool ReDrawWhenFinish() override { return true; }
    void SetFinishNotify(const TJwNotifyEvent&) override {}
    TJwNotifyEvent GetReDrawNotify() override { return {}; }
    void SetObjectsManger(const IJwObjectsMangerPtr&) override {}
    void SetNeedReDrawNotify(const TJwNotifyEvent&) override {}
    void SetJwDraw(IJwDraw*) override {}
    bool CanMidButtonPan() override { return true; }
    bool CanTouchPan() override { return false; }
};
