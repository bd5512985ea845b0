#!/usr/bin/env python3
"""Writes the program's own ribbon icons (resources/icons/*.svg).

Line art on a 24 x 24 grid: dark blue strokes for the drawing, orange for
what the command adds or changes, a pale blue fill for areas. Run it again
after changing a picture; the SVG files are committed.
"""
import os

S = "#2f5878"  # strokes
A = "#e07b24"  # accent: what the command makes or changes
F = "#d8e6f2"  # area fill
T = "#1d3a52"  # text

def line(x1, y1, x2, y2, c=S, w=1.6, dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{c}" stroke-width="{w}"{d}/>'

def path(d, c=S, w=1.6, fill="none", dash=None):
    da = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<path d="{d}" stroke="{c}" stroke-width="{w}" fill="{fill}"{da}/>'

def rect(x, y, w, h, c=S, fill="none", sw=1.6, dash=None):
    da = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" stroke="{c}" stroke-width="{sw}" fill="{fill}"{da}/>'

def circle(cx, cy, r, c=S, fill="none", sw=1.6):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" stroke="{c}" stroke-width="{sw}" fill="{fill}"/>'

def dot(cx, cy, r=1.6, c=A):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{c}" stroke="none"/>'

def text(x, y, s, size=8, c=T, anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="Noto Sans CJK SC, sans-serif" font-size="{size}" '
            f'font-weight="bold" fill="{c}" stroke="none" text-anchor="{anchor}">{s}</text>')

def arrowhead(x, y, dx, dy, c=S, size=3.2):
    # a filled head at (x, y) pointing along (dx, dy)
    import math
    n = math.hypot(dx, dy)
    ux, uy = dx / n, dy / n
    px, py = -uy, ux
    bx, by = x - ux * size, y - uy * size
    return (f'<path d="M{x:.2f},{y:.2f} L{bx + px * size * 0.55:.2f},{by + py * size * 0.55:.2f} '
            f'L{bx - px * size * 0.55:.2f},{by - py * size * 0.55:.2f} Z" fill="{c}" stroke="none"/>')

ICONS = {
    # drawing
    "polyline": [path("M3,19 L8,8 L14,15 L21,5"), dot(3, 19), dot(8, 8), dot(14, 15), dot(21, 5)],
    "rectangle": [rect(3.5, 6, 17, 12, fill=F), dot(3.5, 6), dot(20.5, 18)],
    "circle": [circle(12, 12, 8, fill=F), dot(12, 12), line(12, 12, 20, 12, A, 1.2)],
    "arc": [path("M4,18 A9,9 0 0 1 20,18"), dot(4, 18), dot(12, 9.2), dot(20, 18)],
    "dimension": [line(4, 6, 4, 19), line(20, 6, 20, 19), line(4, 15, 20, 15, A, 1.2),
                  arrowhead(4, 15, -1, 0, A), arrowhead(20, 15, 1, 0, A), text(12, 12, "50", 7)],
    "text": [text(12, 18, "A", 16), line(5, 21, 19, 21, A, 1.4)],
    "arrow": [line(4, 19, 18, 5), arrowhead(20, 3, 1, -1, A, 5)],
    "table": [rect(3, 5, 18, 14, fill=F), line(3, 10, 21, 10), line(3, 14.5, 21, 14.5), line(9, 5, 9, 19),
              line(15, 5, 15, 19)],
    "chart": [line(4, 3, 4, 20), line(4, 20, 21, 20), rect(7, 12, 3, 8, fill=F), rect(12, 8, 3, 12, fill=F),
              path("M6,15 L11,9 L15,11 L20,4", A, 1.4)],
    "bitmap": [rect(3, 5, 18, 14, fill=F), path("M3,17 L9,11 L13,15 L16,12 L21,17", A), circle(16, 9, 1.6, A)],
    # view
    "select": [path("M6,3 L6,19 L10,15 L13,21 L15.5,20 L12.5,14 L18,14 Z", fill=F)],
    "deselect": [path("M6,3 L6,19 L10,15 L13,21 L15.5,20 L12.5,14 L18,14 Z", fill=F),
                 line(14, 3, 21, 10, A), line(21, 3, 14, 10, A)],
    "pan": [line(12, 3, 12, 21), line(3, 12, 21, 12), arrowhead(12, 2, 0, -1, A, 4), arrowhead(12, 22, 0, 1, A, 4),
            arrowhead(2, 12, -1, 0, A, 4), arrowhead(22, 12, 1, 0, A, 4)],
    "zoom-window": [rect(3, 3, 12, 10, dash="2,1.5"), circle(15, 15, 4.5, A), line(18.2, 18.2, 21.5, 21.5, A, 2.2)],
    "clear": [path("M5,3 L15,3 L19,7 L19,21 L5,21 Z", fill=F), line(8.5, 10, 15.5, 17, A, 2), line(15.5, 10, 8.5, 17, A, 2)],
    "confirm": [path("M4,12 L10,18 L20,6", A, 2.4)],
    # editing
    "copy-object": [rect(3, 3, 11, 11), rect(10, 10, 11, 11, A, F)],
    "move": [rect(3, 13, 8, 8, dash="2,1.5"), rect(13, 3, 8, 8, A, F), line(9, 15, 15.5, 8.5), arrowhead(17, 7, 1, -1)],
    "rotate": [rect(5, 9, 10, 10, dash="2,1.5"), path("M8,5 A9,9 0 0 1 20,14", A), arrowhead(20, 15.5, 0.1, 1, A, 4),
               dot(5, 19, 1.8, S)],
    "mirror": [line(12, 2, 12, 22, S, 1.2, "2,1.5"), path("M10,5 L3,18 L10,18 Z", fill=F),
               path("M14,5 L21,18 L14,18 Z", A, fill="none")],
    "array": [rect(3, 3, 5, 5, fill=F), rect(10, 3, 5, 5, A), rect(17, 3, 4, 5, A), rect(3, 10, 5, 5, A),
              rect(10, 10, 5, 5, A), rect(17, 10, 4, 5, A), rect(3, 17, 5, 4, A), rect(10, 17, 5, 4, A),
              rect(17, 17, 4, 4, A)],
    "divide": [line(3, 12, 21, 12), line(7.5, 8, 7.5, 16, A), line(12, 8, 12, 16, A), line(16.5, 8, 16.5, 16, A)],
    "extend": [line(20, 3, 20, 21), line(3, 12, 12, 12), line(12, 12, 20, 12, A, 1.6, "2,1.5"),
               arrowhead(19, 12, 1, 0, A)],
    "trim": [line(12, 3, 12, 21), line(3, 12, 12, 12), line(12, 12, 21, 12, A, 1.2, "1.5,1.5"),
             line(15, 9, 20, 15, A, 1.6), line(20, 9, 15, 15, A, 1.6)],
    "vertex-edit": [path("M3,19 L9,7 L15,15 L21,5"), rect(7, 5, 4, 4, A, "#ffffff", 1.4), rect(13, 13, 4, 4, A, "#ffffff", 1.4)],
    "break": [line(3, 12, 10, 12), line(14, 12, 21, 12), path("M10,8 L12,12 L10,16", A), path("M14,8 L12,12 L14,16", A)],
    "explode": [path("M6,10 L3,4"), path("M10,6 L18,3"), path("M14,14 L21,19"), path("M9,15 L5,21"),
                dot(12, 11, 2.2)],
    "combine": [path("M3,5 L9,5 M15,5 L21,5 M3,19 L9,19 M15,19 L21,19"), rect(7, 8, 10, 8, A, F)],
    "geometry": [path("M4,20 L12,4 L20,20 Z", fill=F), text(12, 18, "G", 8, A)],
    "object": [rect(4, 4, 16, 16, fill=F), line(7, 9, 17, 9), line(7, 13, 17, 13), line(7, 17, 13, 17, A)],
    "cad-import": [rect(11, 3, 10, 18, fill=F), text(16, 15, "C", 8), line(2, 12, 9, 12, A, 1.8), arrowhead(10, 12, 1, 0, A, 4)],
    "cad-export": [rect(3, 3, 10, 18, fill=F), text(8, 15, "C", 8), line(14, 12, 20, 12, A, 1.8), arrowhead(22, 12, 1, 0, A, 4)],
    # safety calculations
    "numbering": [line(3, 16, 21, 16), dot(3, 16, 1.6, S), dot(12, 16, 1.6, S), dot(21, 16, 1.6, S),
                  text(7.5, 12, "1", 8, A), text(16.5, 12, "2", 8, A)],
    "section": [path("M3,5 L21,5 L21,8 L14,8 L14,17 L19,17 L19,20 L5,20 L5,17 L10,17 L10,8 L3,8 Z", fill=F)],
    "section-convert": [path("M3,5 L13,5 L13,8 L9.5,8 L9.5,16 L13,16 L13,19 L3,19 L3,16 L6.5,16 L6.5,8 L3,8 Z"),
                        line(15, 12, 20, 12, A, 1.6), arrowhead(22, 12, 1, 0, A, 4)],
    "leader": [line(4, 20, 12, 8), line(12, 8, 21, 8), dot(4, 20), text(16.5, 6.5, "A", 6)],
    "pick-crossing": [rect(3, 5, 18, 14, A, sw=1.4, dash="3,2"), circle(9, 12, 3), line(13, 9, 23, 15)],
    "pick-window": [rect(3, 5, 18, 14, "#3c9a3c", sw=1.4, dash="3,2"), circle(9, 12, 3), rect(13, 9, 5, 6)],
    "load": [line(3, 19, 21, 19, S, 2.2), line(7, 4, 7, 15, A), arrowhead(7, 17, 0, 1, A, 4), line(12, 4, 12, 15, A),
             arrowhead(12, 17, 0, 1, A, 4), line(17, 4, 17, 15, A), arrowhead(17, 17, 0, 1, A, 4)],
    "boundary": [path("M3,18 C7,6 15,20 21,6", "#2d6fd0", 1.8), line(3, 21, 21, 21, S, 1.2, "2,1.5")],
    "convert": [rect(3, 4, 8, 8, fill=F), circle(16, 16, 4.5, A), path("M14,4 L20,4 L20,9", S, 1.4),
                arrowhead(20, 11, 0, 1, S, 3.5), path("M10,20 L4,20 L4,15", S, 1.4), arrowhead(4, 13, 0, -1, S, 3.5)],
    "temp-structure": [line(3, 7, 21, 7, S, 2.2), line(5, 7, 5, 21), line(19, 7, 19, 21), line(5, 7, 19, 21, A, 1.2),
                       line(19, 7, 5, 21, A, 1.2)],
    "report": [path("M5,3 L15,3 L19,7 L19,21 L5,21 Z", fill=F), line(8, 10, 16, 10), line(8, 13.5, 16, 13.5),
               text(12, 20, "W", 6, A)],
    "example": [path("M4,5 L11,7 L11,21 L4,19 Z", fill=F), path("M20,5 L13,7 L13,21 L20,19 Z", fill=F), dot(16.5, 12, 1.8)],
    "video": [rect(3, 5, 18, 14, fill=F), path("M10,9 L16,12 L10,15 Z", A, 1.4, A)],
    # survey
    "chain-break": [line(3, 12, 10, 12), line(14, 12, 21, 12), line(10, 8, 10, 16, A), line(14, 8, 14, 16, A),
                    text(12, 22, "K", 5)],
    "lead-line": [path("M3,20 L10,6 L21,14", S, 1.2, dash="2,1.5"), path("M3,20 L8,10 Q10,6 12.5,7.8 L21,14", A, 1.8),
                  dot(10, 6, 1.6, S)],
    "blocks": [line(3, 18, 9, 18), path("M9,18 A8,8 0 0 0 15,11"), line(15, 11, 20, 5), dot(9, 18, 1.6, A),
               dot(15, 11, 1.6, A)],
    "route-convert": [path("M3,19 L9,11 L15,13 L21,5", S, 1.2, dash="2,1.5"), path("M3,19 Q9,10 12,12 T21,5", A, 1.8)],
    "stake-line": [line(3, 12, 21, 12), line(7, 6, 7, 18, A), line(12, 6, 12, 18, A), line(17, 6, 17, 18, A)],
    "stake-reverse": [line(3, 9, 21, 9), line(3, 15, 21, 15, A), arrowhead(21.5, 9, 1, 0, S, 3.5),
                      arrowhead(2.5, 15, -1, 0, A, 3.5)],
    "stake-mirror": [line(12, 3, 12, 21, S, 1.2, "2,1.5"), line(4, 8, 10, 8), line(4, 16, 10, 16), line(14, 8, 20, 8, A),
                     line(14, 16, 20, 16, A)],
    "culvert": [line(2, 8, 22, 8, S, 2), path("M6,21 L6,14 A6,6 0 0 1 18,14 L18,21", A), line(2, 21, 22, 21, S, 1.2)],
    "profile": [line(3, 20, 21, 20, S, 1.2), path("M3,16 L9,9 L15,12 L21,6", A, 1.8), line(9, 9, 9, 20, S, 1, "1.5,1.5"),
                line(15, 12, 15, 20, S, 1, "1.5,1.5")],
    "cross-section": [path("M2,12 L6,12 L9,16 L15,16 L18,12 L22,12"), path("M3,18 L8,10 L16,10 L21,18", A, 1.2, dash="2,1.5")],
    "cross-single": [path("M2,10 L6,10 L9,15 L15,15 L18,10 L22,10", A), line(12, 4, 12, 20, S, 1.2, "2,1.5")],
    "cross-series": [path("M2,7 L6,7 L8,10 L16,10 L18,7 L22,7"), path("M2,14 L6,14 L8,17 L16,17 L18,14 L22,14", A)],
    "tunnel": [path("M4,21 L4,11 A8,8 0 0 1 20,11 L20,21", fill=F), path("M7,21 L7,11 A5,5 0 0 1 17,11 L17,21", A)],
    "tunnel-single": [path("M5,21 L5,11 A7,7 0 0 1 19,11 L19,21 Z", A, fill=F)],
    "tunnel-series": [path("M3,21 L3,13 A5,5 0 0 1 13,13 L13,21"), path("M11,21 L11,13 A5,5 0 0 1 21,13 L21,21", A)],
    "ground-line": [path("M2,15 L5,12 L8,14 L12,9 L15,12 L18,10 L22,13", A, 1.8), dot(5, 12, 1.3, S), dot(12, 9, 1.3, S),
                    dot(18, 10, 1.3, S), line(2, 20, 22, 20, S, 1.2)],
    "railway-bridge": [line(2, 7, 22, 7, S, 2.2), rect(5, 9, 3, 12, fill=F), rect(16, 9, 3, 12, fill=F),
                       path("M2,4 L22,4", A, 1.2, dash="2,1")],
    "bridge-layout": [line(2, 8, 22, 8, A, 2), line(6, 8, 6, 20), line(12, 8, 12, 20), line(18, 8, 18, 20),
                      line(2, 20, 22, 20, S, 1.2)],
    "foundation": [rect(9, 3, 6, 9), rect(4, 12, 16, 8, A, F)],
    "pier": [rect(8, 5, 8, 16, A, F), line(4, 21, 20, 21)],
    "pier-cap": [rect(4, 5, 16, 5, A, F), rect(9, 10, 6, 11)],
    "beam": [rect(2, 9, 20, 6, A, F), line(5, 15, 5, 20), line(19, 15, 19, 20)],
    "beam-section": [path("M3,5 L21,5 L21,9 L15,9 L15,19 L9,19 L9,9 L3,9 Z", A, fill=F)],
    "beam-plan": [rect(3, 6, 18, 12, A, F), line(3, 10, 21, 10, S, 1, "2,1.5"), line(3, 14, 21, 14, S, 1, "2,1.5")],
    "control-stake": [circle(12, 10, 5, fill=F), line(12, 15, 12, 21), dot(12, 10, 1.8)],
    "angle": [line(4, 19, 21, 19), line(4, 19, 16, 5), path("M12,19 A8,8 0 0 0 9.3,13", A), text(17, 15, "α", 7, A)],
    "coordinates": [line(4, 3, 4, 20), line(4, 20, 21, 20), arrowhead(4, 2, 0, -1, S, 3.5), arrowhead(22, 20, 1, 0, S, 3.5),
                    dot(14, 10, 2), line(4, 10, 14, 10, A, 1, "1.5,1.5"), line(14, 10, 14, 20, A, 1, "1.5,1.5")],
    "coord-table": [rect(3, 4, 18, 16, fill=F), line(3, 8, 21, 8), line(10, 4, 10, 20), text(6.5, 16, "x", 6, A),
                    text(15.5, 16, "y", 6, A)],
    "tools": [path("M5,19 L14,10"), circle(16.5, 7.5, 3.5, A), path("M4,4 L9,9 M4,9 L9,4", S, 1.4), rect(3.5, 17.5, 3, 3, fill=S)],
    "indicator": [dot(6, 18, 2), line(6, 18, 12, 8), line(12, 8, 21, 8), text(16.5, 6.5, "H", 6, A)],
    "field-survey": [path("M12,4 L6,21 M12,4 L18,21 M12,4 L12,21", S, 1.4), rect(9, 2, 6, 4, A, F)],
    "resources": [path("M3,7 L9,7 L11,9 L21,9 L21,19 L3,19 Z", fill=F), line(7, 14, 17, 14, A)],
    "project-info": [circle(12, 12, 9, fill=F), line(12, 10, 12, 17, A, 2.2), dot(12, 6.8, 1.4, A)],
    "more": [dot(6, 12, 1.8, S), dot(12, 12, 1.8, S), dot(18, 12, 1.8, S)],
    # drawing window buttons
    "snap": [rect(4, 4, 16, 16, S, sw=1, dash="2,2"), circle(12, 12, 4, A), line(12, 2, 12, 22, S, 1), line(2, 12, 22, 12, S, 1)],
    "ortho": [line(5, 4, 5, 19), line(5, 19, 20, 19), rect(5, 15, 4, 4, A, sw=1.2)],
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "icons")
    os.makedirs(out, exist_ok=True)
    for name, parts in ICONS.items():
        body = "\n  ".join(parts)
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24" viewBox="0 0 24 24" '
               'stroke-linecap="round" stroke-linejoin="round">\n  ' + body + "\n</svg>\n")
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
