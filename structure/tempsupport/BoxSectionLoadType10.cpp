// The railway box-girder section of type 10, drawn from its parameter table.
#include "tempsupport/BoxSectionLoad.h"

#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineOffset.h"
#include "kernel/LineTransform.h"
#include "objects/GeoPrimitives.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/OlinesTables.h"

#include <array>

namespace {

constexpr int kType10Rows = 17;

} // namespace

TOLines TBoxSectionLoad::GetBoxsectionOlinesForType10(const TOLines& SecGridDataOlines)
{
    TStringGridData grid(2, kType10Rows + 1);
    LoadStringGridFromOlines(SecGridDataOlines, grid, 1);
    std::array<double, kType10Rows + 1> v{};
    for (int r = 1; r <= kType10Rows; ++r)
        v[size_t(r)] = StrToFloat(grid.Cells(1, r));

    // The left half from the top of the wing tip at (0, 0).
    TOLines half{TLine()};
    const auto segment = [&](TUserDefPoint& from, double dx, double dy) {
        const TUserDefPoint to{from.X + dx, from.Y + dy};
        AppendLineToOlines(half, GetLineFromTwoPoint(from, to));
        from = to;
    };
    // Top surface: level at the tip, falling 2 % over (3), rising 2 % to the
    // centre line, whose top E is where the drawn top ends.
    TUserDefPoint e{0, 0};
    if (v[2] != 0)
        segment(e, v[2], 0);
    if (v[3] != 0)
        segment(e, v[3], -0.02 * v[3]);
    const double h = v[1] / 2 - v[2] - v[3];
    if (h != 0)
        segment(e, h, 0.02 * h);
    // Underside of the wing down to its root R.
    TUserDefPoint r{0, 0};
    if (v[12] != 0)
        segment(r, 0, -v[12]);
    if (v[4] != 0 || v[13] != 0)
        segment(r, v[4], -v[13]);
    if (v[5] != 0 || v[14] != 0)
        segment(r, v[5], -v[14]);
    // Outer web face and bottom.
    const TUserDefPoint c{v[1] / 2, -v[17]}, k{c.X - v[11] / 2, c.Y};
    TLine outer = GetLineFromTwoPoint(r, k);
    SetLineValue(outer, QStringLiteral("Skew="), 1);
    AppendLineToOlines(half, outer);
    AppendLineToOlines(half, GetLineFromTwoPoint(k, c));
    // Inner web face with the haunches and the slab faces at the centre line.
    const TLine inner = ExtendLine(MoveLineByOffset(outer, v[6], 0), 5, 5);
    const auto onInner = [&](double y) {
        return GetExtendedLinesCrossPoint(inner, GetLineFromTwoPoint({0, y}, {1, y}));
    };
    const TUserDefPoint ft = onInner(e.Y - v[8] - v[15]);
    TUserDefPoint p = ft;
    segment(p, v[7], v[8]);
    AppendLineToOlines(half, GetLineFromTwoPoint(p, {e.X, e.Y - v[15]}));
    const TUserDefPoint fb = onInner(c.Y + v[10] + v[16]);
    AppendLineToOlines(half, GetLineFromTwoPoint(ft, fb));
    p = fb;
    segment(p, v[9], -v[10]);
    AppendLineToOlines(half, GetLineFromTwoPoint(p, {c.X, c.Y + v[16]}));

    // Both halves about the centre line through C.
    TOLines section = half;
    for (qsizetype i = 1; i < half.size(); ++i) {
        TLine m = half[i];
        for (int k = 0; k < 2; ++k)
            m.SetPoint(k, {2 * c.X - m.Points[k].X, m.Points[k].Y});
        section.append(m);
    }
    SetOlinesUseTypeExceptTextAndArrow(kBoxSectionOutlineKind, section);
    SetLineValue(section[1], QStringLiteral("typeSec="), 10);
    const TOLines cells = SaveStringGridToOlines(section[1], grid, 1);
    for (qsizetype i = 1; i < cells.size(); ++i)
        section.append(cells[i]);
    return section;
}
