#pragma once
// The drawing control's renderer: draws the objects no registered object type
// draws, measures their extents and decides point and rectangle picks; and
// the registry from which a manager takes its renderer.
#include "jwdraw/JwDrawTypes.h"

class TJwDrawTool : public TJwObject, public IJwDrawTool
{
public:
    TJwDrawTool() = default;

    void SetAxis(const IJwAxisPtr& value) override { m_axis = value; }
    const IJwAxisPtr& Axis() const { return m_axis; }
    void SetCanvas(TJwCanvas* canvas) override { m_canvas = canvas; }
    TJwCanvas* Canvas() const { return m_canvas; }

    void DrawLine(TJwCanvas* theCan, const TLine& aline) override;
    double GetTextRealWidth(TJwCanvas* theCan, const QString& text, double textH) override;
    double GetTextRealWidth(const QString& text, double textH) override;
    void DrawTextLine(TJwCanvas* theCan, const TLine& aline) override;
    void DrawArrowLine(TJwCanvas* theCan, const TLine& aline) override;
    void DrawGeneralOlines(TJwCanvas* theCan, const TJwDrawObject& item, bool select) override;
    void DrawMarkFlag(TJwCanvas* theCan, int flag, TColor flagColor, const TUserDefPoint& flagBasePt,
                      const QString& args) override;
    TUserDefRect CalculateGeneralLineLimit(const TLine& aline) override;
    TUserDefRect CalculateGeneralOLinesLimit(const TOLines& olines) override;
    void DrawFillPolygon(TJwCanvas* theCan, const TOLines& olines) override;
    void DrawSelectFlag(TJwCanvas* theCan, int flag, const TUserDefRect& rect) override;
    void DrawSelectFlag(TJwCanvas* theCan, int flag, const TLine& line) override;
    void DrawOlines(TJwCanvas* theCan, const TOLines& olines) override;
    bool PickOlines(const TUserDefPoint& aPoint, int exp, const TJwDrawObject& item) override;
    bool PickOlines(const TUserDefRect& aRect, bool crossingMode, const TJwDrawObject& item) override;

    virtual void SetLinePen(TJwCanvas* theCan, const TLine& aline);
    void SetLinePen(const TLine& aline) { SetLinePen(m_canvas, aline); }
    virtual void SetLineBrush(TJwCanvas* theCan, const TLine& aline);
    void SetLineBrush(const TLine& aline) { SetLineBrush(m_canvas, aline); }
    void DrawStraightLine(TJwCanvas* theCan, const TLine& aline);
    // Arcs and circles on the given canvas (the renderer's own when none).
    void DrawArcLine(TJwCanvas* theCan, const TLine& aline);

private:
    TJwCanvas* Target(TJwCanvas* theCan) const { return theCan ? theCan : m_canvas; }
    void RequireAxis() const;

    IJwAxisPtr m_axis;
    TJwCanvas* m_canvas = nullptr;
};

// Registered renderer classes; the first default one (else the first one) is
// chosen once per process and kept.
namespace TJwDrawToolManager {
using TJwDrawToolClass = std::function<IJwDrawToolPtr()>;
void RegisterJwDrawTool(const TJwDrawToolClass& jwDrawToolClass, bool aDefault);
// Raises "No JwDrawTool implementation found" when the registry exists but is empty.
TJwDrawToolClass GetDefaultDrawToolClass();
void UnInitialize();
} // namespace TJwDrawToolManager
