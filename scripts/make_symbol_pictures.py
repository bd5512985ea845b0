#!/usr/bin/env python3
"""Writes the pictures of the symbol help box (resources/bmp/*.svg).

Each picture explains the symbols of one setting-out or pile calculation:
dark strokes for what is given, orange for what is computed, labels in the
program's font. Run it again after changing a picture; the SVG files are
committed and copied beside the executable into "bmp".
"""
import math
import os

S = "#1d3a52"  # given geometry
A = "#d0651a"  # computed points and lengths
G = "#7a8a99"  # auxiliary lines
F = "#e4eef6"  # areas
W, H = 640, 420


def line(x1, y1, x2, y2, c=S, w=2, dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{c}" stroke-width="{w}"{d}/>'


def path(d, c=S, w=2, fill="none", dash=None):
    da = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{d}" stroke="{c}" stroke-width="{w}" fill="{fill}"{da}/>'


def dot(x, y, c=A, r=4):
    return f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r}" fill="{c}"/>'


def text(x, y, s, size=16, c=S, anchor="middle"):
    return (f'<text x="{x:.1f}" y="{y:.1f}" font-family="Noto Sans CJK SC, sans-serif" font-size="{size}" '
            f'fill="{c}" text-anchor="{anchor}">{s}</text>')


def arrow(x1, y1, x2, y2, c=S, w=1.5):
    """A dimension arrow from (x1, y1) to (x2, y2) with heads at both ends."""
    out = [line(x1, y1, x2, y2, c, w)]
    for (px, py, dx, dy) in ((x2, y2, x2 - x1, y2 - y1), (x1, y1, x1 - x2, y1 - y2)):
        n = math.hypot(dx, dy) or 1
        ux, uy = dx / n, dy / n
        bx, by = px - ux * 10, py - uy * 10
        out.append(f'<path d="M{px:.1f},{py:.1f} L{bx - uy * 4:.1f},{by + ux * 4:.1f} '
                   f'L{bx + uy * 4:.1f},{by - ux * 4:.1f} Z" fill="{c}"/>')
    return "".join(out)


def page(title, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<rect width="{W}" height="{H}" fill="white"/>' + text(W / 2, 30, title, 20) + "".join(body) + "</svg>\n")


def raked_pile():
    # Elevation: pile top P0 on the cap, axis at 1:n, tip after length L.
    b = [line(60, 120, 300, 120, G, 1, "6 4"), text(300, 112, "承台底", 14, G, "end"),
         path("M150,120 L250,360", S, 10), dot(150, 120), text(140, 110, "P0(X0,Y0,H0)", 14, A, "end"),
         line(150, 120, 150, 360, G, 1, "6 4"), arrow(150, 375, 250, 375, A), text(200, 395, "e = L·sinθ", 14, A),
         text(215, 240, "L", 18), path("M150,180 A60,60 0 0 0 175,175", S, 1.5), text(168, 205, "θ", 16),
         text(245, 300, "1 : n", 16, S, "start"), dot(250, 360), text(262, 366, "桩底", 14, A, "start"),
         # plan: azimuth of the rake
         line(420, 340, 420, 120, G, 1.5), text(420, 112, "N", 16), dot(420, 260, S),
         path("M420,260 L560,190", S, 3), dot(560, 190), text(560, 214, "桩底平面位置", 14, A),
         path("M420,200 A60,60 0 0 1 474,233", S, 1.5), text(460, 215, "α", 16),
         text(480, 400, "α：斜桩方位角  θ：斜角  n：斜率", 14)]
    return page("斜桩计算符号说明", b)


def chord_support():
    # A circular arc between A and B, the chord, a support point S at x from A
    # with its offset y to the arc.
    cx, cy, r = 320, 560, 420
    a0, a1 = math.radians(240), math.radians(300)
    ax, ay = cx + r * math.cos(a0), cy + r * math.sin(a0)
    bx, by = cx + r * math.cos(a1), cy + r * math.sin(a1)
    x = 0.3
    sx, sy = ax + (bx - ax) * x, ay + (by - ay) * x
    t = math.atan2(sy - cy, sx - cx)
    px, py = cx + r * math.cos(t), cy + r * math.sin(t)
    b = [path(f"M{ax:.1f},{ay:.1f} A{r},{r} 0 0 1 {bx:.1f},{by:.1f}", S, 3), line(ax, ay, bx, by, G, 2, "8 5"),
         dot(ax, ay, S), dot(bx, by, S), text(ax - 10, ay + 24, "A", 18), text(bx + 10, by + 24, "B", 18),
         dot(sx, sy), text(sx, sy + 26, "弦支点 S", 14, A), line(sx, sy, px, py, A, 2), dot(px, py),
         text(px + 8, (sy + py) / 2, "y", 18, A, "start"), arrow(ax, ay + 50, sx, sy + 50, A),
         text((ax + sx) / 2, ay + 44, "x", 18, A), arrow(ax, ay + 80, bx, by + 80, S), text(320, ay + 102, "弦长 c", 16),
         line(cx, cy, ax, ay, G, 1, "4 4"), line(cx, cy, bx, by, G, 1, "4 4"), text(400, 380, "R", 18, G)]
    return page("弦支点计算说明", b)


def structure_setout(title="典型结构物放样计算说明"):
    # The route centre line, the structure's centre O at a chainage, its
    # axis at the skew angle and its corner points with their offsets.
    b = [line(40, 230, 600, 230, G, 2, "14 6"), text(60, 220, "线路中线", 14, G, "start")]
    ox, oy, ang = 320, 230, math.radians(70)
    ux, uy = math.cos(ang), -math.sin(ang)
    vx, vy = -uy, ux
    hw, hl = 60, 130
    corners = [(ox + s * hl * ux + t * hw * vx, oy + s * hl * uy + t * hw * vy) for s, t in
               ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in corners) + " Z"
    b += [path(d, S, 2, F), line(ox - hl * ux * 1.3, oy - hl * uy * 1.3, ox + hl * ux * 1.3, oy + hl * uy * 1.3, S, 1.5,
                                 "10 4 2 4"), dot(ox, oy), text(ox + 16, oy + 24, "O（中心桩号 K）", 14, A, "start"),
          path(f"M{ox + 70:.1f},{oy:.1f} A70,70 0 0 0 {ox + 70 * ux:.1f},{oy + 70 * uy:.1f}", S, 1.5),
          text(ox + 78, oy - 28, "θ", 18)]
    for i, (x, y) in enumerate(corners, 1):
        b += [dot(x, y), text(x + (14 if x > ox else -14), y + 6, str(i), 16, A, "start" if x > ox else "end")]
    b += [text(320, 400, "θ：结构轴线与线路中线的交角   1～4：放样角点（纵向半长 a，横向半宽 b）", 14)]
    return page(title, b)


def cone_slope(title, pipe):
    # Plan of a quarter-cone slope: ellipse quadrant with semi-axes a (along
    # the road) and b (across), foot line computed from H and the slope ratios.
    x0, y0, a, bb = 140, 330, 360, 220
    b = [line(x0, y0, x0 + a + 60, y0, S, 2), line(x0, y0, x0, y0 - bb - 60, S, 2),
         path(f"M{x0 + a},{y0} A{a},{bb} 0 0 0 {x0},{y0 - bb}", A, 3),
         path(f"M{x0 + a * 0.45},{y0} A{a * 0.45},{bb * 0.45} 0 0 0 {x0},{y0 - bb * 0.45}", S, 2, F),
         arrow(x0, y0 + 24, x0 + a, y0 + 24, S), text(x0 + a / 2, y0 + 46, "a = H·m", 16),
         arrow(x0 - 30, y0, x0 - 30, y0 - bb, S), text(x0 - 40, y0 - bb * 0.8, "b = H·n", 16, S, "end"),
         text(x0 + a * 0.7, y0 - bb * 0.75, "锥坡坡脚线（椭圆）", 14, A, "start"),
         text(x0 + 40, y0 - 30, "坡顶", 14), text(x0 + a + 60, y0 - 10, "路线方向", 14, S, "end"),
         text(W / 2, 410, "H：锥坡高度  m：顺路线方向坡率  n：垂直路线方向坡率", 14)]
    if pipe:
        b += [path(f"M{x0 - 100},{y0 - 40} L{x0 + 10},{y0 - 40} M{x0 - 100},{y0 - 90} L{x0 + 10},{y0 - 90}", S, 3),
              text(x0 - 70, y0 - 60, "管涵", 14, S)]
    return page(title, b)


def deflection():
    # A circular curve from ZY with its tangent: a point P at arc length l,
    # the deflection angle δ and chord c, and its tangent offsets x, y.
    zx, zy, r = 80, 330, 520
    cx, cy = zx, zy - r
    l = 300
    phi = l / r
    px, py = cx + r * math.sin(phi), cy + r * math.cos(phi)
    b = [line(zx, zy, 600, zy, G, 2), text(600, zy - 8, "切线", 14, G, "end"),
         path(f"M{zx},{zy} A{r},{r} 0 0 0 {cx + r * math.sin(0.8):.1f},{cy + r * math.cos(0.8):.1f}", S, 3),
         dot(zx, zy, S), text(zx, zy + 26, "ZY", 16), dot(px, py), text(px + 10, py - 10, "P", 18, A, "start"),
         line(zx, zy, px, py, A, 2, "8 4"), text((zx + px) / 2 - 10, (zy + py) / 2 - 12, "c", 18, A),
         path(f"M{zx + 90},{zy} A90,90 0 0 0 {zx + 90 * math.cos(phi / 2):.1f},{zy - 90 * math.sin(phi / 2):.1f}", A, 1.5),
         text(zx + 100, zy - 8, "δ", 18, A, "start"), line(px, py, px, zy, A, 2),
         arrow(zx, zy + 28, px, zy + 28, S), text((zx + px) / 2, zy + 50, "x", 18),
         text(px + 10, (py + zy) / 2, "y", 18, A, "start"), line(cx, cy + 200, zx, zy, G, 1, "4 4"),
         text(zx + 10, zy - 120, "R", 18, G, "start"),
         text(W / 2, 405, "偏角法：δ = l/(2R)，c = 2R·sinδ    切线支距法：x = R·sin(l/R)，y = R·(1 − cos(l/R))", 14)]
    return page("偏角法、切线支距法符号说明", b)


PICTURES = {
    "斜桩计算说明": raked_pile,
    "弦支点计算说明": chord_support,
    "结构放样": structure_setout,
    "桥梁锥坡": lambda: cone_slope("桥梁锥坡放样计算说明", False),
    "管涵锥坡": lambda: cone_slope("管涵锥坡放样计算说明", True),
    "偏角法": deflection,
}

if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "bmp")
    os.makedirs(out, exist_ok=True)
    for name, make in PICTURES.items():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(make())
