#pragma once
// The continuous-beam model of the boundary-line dialog: from what lies in
// the frame of a boundary line (boundary lines with their types, support
// objects, node loads and at most one element object lending its section)
// a row of numbered elements with supports and concentrated loads, drawn 70
// pixels below the lowest boundary line.
#include "records/PubTypes.h"

struct TBoundaryBeamInput
{
    TOLinesSet boundaries; // kind 152, "JX=" 1 support, 2 load, 3 beam end (slot 0 empty)
    TOLinesSet supports;   // kind 10001: supports at the start of line 1
    TOLinesSet loads;      // kind 60: loads at the start of line 1, "p=" their value
    TOLinesSet elements;   // kind 20: exactly one is the section template
    double maxElementLength = 0.4;
};

// The model's objects in the order they go onto the page (slot 0 empty):
// the supports (the first a fixed hinge, the others rollers), the element
// object, then one node load per load point ("p=" of the node load at its
// X, rounded to 1 decimal; 20 where there is none). Throws TarvolaError with
// the message to show when the frame gives no model; nothing is changed.
TOLinesSet CreateBoundaryBeamModel(const TBoundaryBeamInput& in);

inline const QString kTooFewBoundaryLinesMessage = QStringLiteral("绘制指示线不能够少于两条");
inline const QString kBeamEndCountMessage = QStringLiteral("绘制的梁体边界不能超过两条");
// Shown without a caption text.
inline const QString kBoundaryBeamTooLongMessage = QStringLiteral(" 连续梁的长度大于200m,梁体尺寸有问题，处理失败！");
