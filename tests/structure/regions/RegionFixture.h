#pragma once
// Sections and boundary lines for the region tests, drawn at a fixed view
// scale of 0.01 drawing units a pixel.
#include "kernel/LineConstruct.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PubTypes.h"
#include "records/TarvolaError.h"

#include <gtest/gtest.h>
#include <functional>
#include "sections/ClosedOutlines.h"

#include <initializer_list>

inline TOLines Poly(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines o{TLine()};
    for (qsizetype i = 0; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i], p[(i + 1) % p.size()]));
    return o;
}

inline TOLines Join(const TOLines& a, const TOLines& b)
{
    TOLines o = a;
    for (qsizetype i = 1; i < b.size(); ++i)
        o.append(b[i]);
    return o;
}

inline TOLines Section(const TOLines& outline) { return CreateSectionOlinesFromOutline(outline, false); }

// A one-line boundary-line object whose start lies at (x, y).
inline TOLines Boundary(double x, double y)
{
    TLine l = GetLineFromTwoPoint({x, y}, {x, y + 0.8});
    l.LineGroupUseType = kMultiIndicatorLineKind;
    return TOLines{TLine(), l};
}

inline TOLinesSet Set(std::initializer_list<TOLines> objects)
{
    TOLinesSet s{TOLines()};
    for (const TOLines& o : objects)
        s.append(o);
    return s;
}

inline TDrawContext FixedView()
{
    TDrawContext c;
    c.Scale = 0.01;
    c.Width = 800;
    c.Height = 600;
    return c;
}

// A guide line through the points.
inline TOLines Guide(std::initializer_list<TUserDefPoint> pts)
{
    const QList<TUserDefPoint> p(pts);
    TOLines g{TLine()};
    for (qsizetype i = 0; i + 1 < p.size(); ++i)
        g.append(GetLineFromTwoPoint(p[i], p[i + 1]));
    return g;
}

// The work is refused with exactly this message.
inline void ExpectRefusal(const std::function<void()>& work, const char* message)
{
    try {
        work();
        ADD_FAILURE() << message;
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8(message));
    }
}
