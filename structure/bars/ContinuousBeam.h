#pragma once
// The continuous-beam tools of the load editor: a beam model (element
// object, supports, node loads) made from the markers, supports and loads
// drawn in a frame, and node loads dropped onto the one element object of a
// frame, its elements split where a load falls between joints.
#include "records/PubTypes.h"
#include "records/ObjectKinds.h"

struct TContinuousBeamSketch
{
    TUserDefPoint P0;              // start of the edited load
    TOLinesSet frames;             // rectangles (kind 3) of the frame, else its selectors (kind 28); slot 0 empty
    TOLinesSet loads;              // node loads (kind 60)
    TOLinesSet elements;           // element objects (kind 20)
    TOLinesSet markers;            // marker lines (kind 152), "JX=" 1 support, 2 load, 3 boundary
    TOLinesSet supports;           // support objects (kind 10001)
    double maxElementLength = 0.2; // "单元最大长度(m):"
};

// The model's objects (slot 0 empty): the element object, one object per
// load and the supports, the top of them at the base line 1 below the frame.
// Every drawn load is carried over with its value and direction, its head
// on the beam; a load marker without a drawn load gets 20 kN downward.
// Throws TarvolaError with the message to show for a sketch that gives no
// model (fewer than two markers, not two boundaries, longer than 500 m, an
// element length that is not positive or makes more than 100 000 elements).
TOLinesSet CreateContinuousBeamModel(const TContinuousBeamSketch& sketch);

struct TDroppedLoads
{
    TLine oldElementFirstLine;
    TOLinesSet oldLoads; // as they were; slot 0 empty
    TOLinesSet newLoads; // dropped; slot 0 empty
    TOLines newElements; // split and numbered
};
// Throws TarvolaError unless the frame holds exactly one element object.
TDroppedLoads DropLoadsOntoElements(const TOLinesSet& loads, const TOLinesSet& elements);

inline const QString kTooFewMarkersMessage = QStringLiteral("绘制指示线不能够少于两条");
inline const QString kBoundaryCountMessage = QStringLiteral("绘制的梁体边界不能超过两条");
inline const QString kBeamTooLongMessage = QStringLiteral(" 连续梁的长度大于500m,模型尺寸有问题，计算失败！");
inline const QString kOneElementObjectMessage = QStringLiteral("需要用矩形框选一个杆件有限元对象才能操作此命令！");
