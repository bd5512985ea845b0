#include "builders/StrussModel.h"

#include "kernel/LineBasics.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"

namespace {

TLine Member(const TUserDefPoint& a, const TUserDefPoint& b)
{
    TlineData d;
    d.pt1 = a;
    d.pt2 = b;
    return LineDataToLine(d);
}

// The lines of o without its first and last.
TOLines DropEnds(const TOLines& o)
{
    TOLines r{TLine()};
    for (qsizetype i = 2; i + 1 < o.size(); ++i)
        r.append(o[i]);
    return r;
}

void AppendLines(TOLines& to, const TOLines& from)
{
    for (qsizetype i = 1; i < from.size(); ++i)
        to.append(from[i]);
}

} // namespace

TOLines TStrussModelObject::Chord(const TUserDefPoint& from, int n, double w, double h, int segments)
{
    oneTLineObject.Initial(Member(from, {from.X + n * w, from.Y}));
    if (h != 0)
        oneTLineObject.Initial(oneTLineObject.GetParallellGeneralLine(h));
    return oneTLineObject.GetAllSegmentLines(segments);
}

TOLines TStrussModelObject::Repeat(const TUserDefPoint& a, const TUserDefPoint& b, int count, double step)
{
    oneTLineObject.Initial(Member(a, b));
    return oneTLineObject.GetAllParallelLines(count, step);
}

TOLines TStrussModelObject::Template(const TUserDefPoint& p, int n, double w, double h, Web web, bool dropBottom,
                                     bool dropTop, bool dropPosts)
{
    TOLines o{TLine()};
    if (n < 1)
        return o;
    const TOLines bottom = Chord(p, n, w, 0, n), top = Chord(p, n, w, h, n);
    const TOLines posts = Repeat(p, {p.X, p.Y + h}, n + 1, w);
    AppendLines(o, dropBottom ? DropEnds(bottom) : bottom);
    AppendLines(o, dropTop ? DropEnds(top) : top);
    AppendLines(o, dropPosts ? DropEnds(posts) : posts);
    const TUserDefPoint b0 = p, t0{p.X, p.Y + h}, b1{p.X + w, p.Y}, t1{p.X + w, p.Y + h}, b2{p.X + 2 * w, p.Y},
                        t2{p.X + 2 * w, p.Y + h};
    if (web == Web::RisingFirst) {
        AppendLines(o, Repeat(b0, t1, (n + 1) / 2, 2 * w));
        AppendLines(o, Repeat(t1, b2, n / 2, 2 * w));
    } else {
        AppendLines(o, Repeat(t0, b1, (n + 1) / 2, 2 * w));
        AppendLines(o, Repeat(b1, t2, n / 2, 2 * w));
    }
    return o;
}

TOLines TStrussModelObject::GetRectangleStrussI(const TUserDefPoint& basePt, int spanCount, double width, double height)
{
    return Template(basePt, spanCount, width, height, Web::RisingFirst, false, false, false);
}

TOLines TStrussModelObject::GetRectangleStrussII(const TUserDefPoint& basePt, int spanCount, double width,
                                                 double height)
{
    return Template(basePt, spanCount, width, height, Web::FallingFirst, false, false, false);
}

TOLines TStrussModelObject::GetRectangleStrussIII(const TUserDefPoint& basePt, int spanCount, double width,
                                                  double height)
{
    return Template(basePt, spanCount, width, height, Web::RisingFirst, false, true, true);
}

TOLines TStrussModelObject::GetRectangleStrussIV(const TUserDefPoint& basePt, int spanCount, double width,
                                                 double height)
{
    return Template(basePt, spanCount, width, height, Web::FallingFirst, true, false, true);
}

TOLines TStrussModelObject::GetRectangleStrussV(const TUserDefPoint& p, int n, double w, double h)
{
    TOLines o{TLine()};
    if (n < 1)
        return o;
    AppendLines(o, Chord(p, n, w, 0, 2 * n));
    AppendLines(o, Chord(p, n, w, h, 2 * n));
    // Each panel: a post through its middle and four half-diagonals, all
    // meeting at the panel centre c.
    const TUserDefPoint c{p.X + w / 2, p.Y + h / 2};
    const TUserDefPoint ends[6][2] = {{{p.X + w / 2, p.Y}, c}, {c, {p.X + w / 2, p.Y + h}}, {p, c},
                                      {c, {p.X + w, p.Y}},     {{p.X, p.Y + h}, c},         {c, {p.X + w, p.Y + h}}};
    for (const auto& e : ends)
        AppendLines(o, Repeat(e[0], e[1], n, w));
    o.append(Member(p, {p.X, p.Y + h}));
    o.append(Member({p.X + n * w, p.Y}, {p.X + n * w, p.Y + h}));
    return o;
}

TOLines TStrussModelObject::GetRectangleStruss(const TUserDefPoint& basePt, int strussType, int spanCount, double width,
                                               double height, double rotateAngle, double moveDisX, double moveDisY)
{
    TOLines o{TLine()};
    switch (strussType) {
    case 1: o = GetRectangleStrussI(basePt, spanCount, width, height); break;
    case 2: o = GetRectangleStrussII(basePt, spanCount, width, height); break;
    case 3: o = GetRectangleStrussIII(basePt, spanCount, width, height); break;
    case 4: o = GetRectangleStrussIV(basePt, spanCount, width, height); break;
    case 5: o = GetRectangleStrussV(basePt, spanCount, width, height); break;
    default: break;
    }
    if (o.size() < 2)
        return TOLines{TLine()};
    if (rotateAngle != 0)
        RotateOlines(basePt, o, rotateAngle);
    if (moveDisX != 0 || moveDisY != 0)
        o = MoveOlinesByOffset(o, moveDisX, moveDisY);
    o[1].lineStr = QStringLiteral("basePointX=") + FloatToStr(basePt.X) + QStringLiteral("basePointY=") +
                   FloatToStr(basePt.Y) + QStringLiteral("Width=") + FloatToStr(width) + QStringLiteral("Height=") +
                   FloatToStr(height) + QStringLiteral("spanCount=") + QString::number(spanCount) +
                   QStringLiteral("angle=") + FloatToStr(rotateAngle);
    SetOlinesUseTypeExceptTextAndArrow(kOrdinaryTrussKind, o);
    return o;
}

TOLines TStrussModelObject::GetRectangleOLines(const TUserDefPoint& p0, double width, double height)
{
    const TUserDefPoint p1{p0.X + width, p0.Y}, p2{p1.X, p1.Y - height}, p3{p2.X - width, p2.Y};
    return TOLines{TLine(),        Member(p0, p1), Member(p1, p2), Member(p2, p3),
                   Member(p3, p0), Member(p0, p2), Member(p1, p3)};
}
