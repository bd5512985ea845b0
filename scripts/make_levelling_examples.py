#!/usr/bin/env python3
"""Writes the levelling examples of resources/算例文件 from generated
levelling lines of known heights: Leica GSI-8 and DiNi DAT records, the COSA
".in1" sections summed from their stations, and manual record files of both
families (".dat1", ".dat2"). Readings carry a small deterministic noise so
that the runs close with a misclosure. Run from the repository root."""

import os
import random

OUT = os.path.join("resources", "算例文件")
rng = random.Random(20140115)


def g15(v):
    """Shortest text of a float as the program writes it (15 digits)."""
    t = "%.15g" % v
    return "0" if t == "-0" else t


def stations(points, heights, per_section, tp_start=1):
    """Stations of a run through the benchmarks `points`: (back, fore, db, df,
    back reading 1/2, fore reading 1/2, distances 1/2) in metres, readings
    rounded to 0.01 mm."""
    out = []
    tp = tp_start
    for k in range(len(points) - 1):
        a, b = points[k], points[k + 1]
        n = per_section[k]
        dh = heights[b] - heights[a]
        steps = [dh / n] * n
        names = [a] + [str(tp + i) for i in range(n - 1)] + [b]
        tp += n - 1
        for i in range(n):
            db = round(rng.uniform(18, 42), 2)
            df = round(db + rng.uniform(-1.5, 1.5), 2)
            rb = round(rng.uniform(1.1, 2.0), 5)
            rf = round(rb - steps[i] + rng.uniform(-0.00015, 0.00015), 5)
            rb2 = round(rb + rng.choice([-1, 0, 1]) * 0.00001, 5)
            rf2 = round(rf + rng.choice([-1, 0, 1]) * 0.00001, 5)
            out.append(dict(back=names[i], fore=names[i + 1], db=db, df=df, db2=round(db + 0.01, 2),
                            df2=round(df - 0.01, 2), rb1=rb, rb2=rb2, rf1=rf, rf2=rf2))
    return out


def reverse(points):
    return list(reversed(points))


def gsi_lines(runs):
    lines = []
    n = 0
    for st in runs:
        lines.append("410001+?......1 ")
        for s in st:
            for word, pt, dist, read in (("331", s["back"], s["db"], s["rb1"]), ("332", s["fore"], s["df"], s["rf1"]),
                                         ("336", s["fore"], s["df2"], s["rf2"]), ("335", s["back"], s["db2"], s["rb2"])):
                n += 1
                lines.append("11%04d+%s 32...8+%08d %s.08+%08d " %
                             (n, pt.rjust(8, "0"), round(dist * 100000), word, round(read * 100000)))
    return lines


def dat_lines(name, runs):
    lines = []
    adr = 0

    def add(text):
        nonlocal adr
        adr += 1
        lines.append("For M5|Adr %5d|%s" % (adr, text))

    add("TO  %-22s|                      |                      |                      | " % name)
    for st in runs:
        add("TO  Start-Line         BFFB     1|                      |                      |                      | ")
        for i, s in enumerate(st):
            for j, (tag, pt, dist, read) in enumerate(
                    (("Rb", s["back"], s["db"], s["rb1"]), ("Rf", s["fore"], s["df"], s["rf1"]),
                     ("Rf", s["fore"], s["df2"], s["rf2"]), ("Rb", s["back"], s["db2"], s["rb2"]))):
                if i == 1 and j == 0:
                    # A rejected reading, measured again on the next line.
                    add("KD1 %-9s08:%02d:00   1|%s #####        |                      |                      | " %
                        (pt, i, tag))
                add("KD1 %-9s08:%02d:00   1|%s %13.5f m   |HD %13.3f m   |                      | " %
                    (pt, i, tag, read, dist))
        add("TO  End-Line                1|                      |                      |                      | ")
    return lines


def sections(st, bench):
    """The observation lines of the runs summed between benchmarks."""
    lines = []
    h = s_len = 0.0
    start = None
    for s in st:
        if s["back"] in bench and start is None:
            start, h, s_len = s["back"], 0.0, 0.0
        h += (s["rb1"] + s["rb2"]) / 2 - (s["rf1"] + s["rf2"]) / 2
        s_len += (s["db"] + s["db2"]) / 2 + (s["df"] + s["df2"]) / 2
        if s["fore"] in bench and start is not None:
            lines.append("%s,%s,%s,%s" % (start, s["fore"], g15(h), g15(s_len / 1000)))
            start = None
    return lines


def write(name, lines):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write("".join(l + "\r\n" for l in lines).encode("gb18030"))


def manual(count, first, seed):
    r = random.Random(seed)
    rows = []
    names = ["BM1"] + [str(i) for i in range(1, count)] + ["BM2"]
    for i in range(count):
        db, df = round(r.uniform(20, 40), 1), round(r.uniform(20, 40), 1)
        if first:
            base_b, base_f = round(r.uniform(110, 190), 3), round(r.uniform(110, 190), 3)
            aux_b = round(base_b + 301.55 + r.choice([-0.005, 0, 0.005]), 3)
            aux_f = round(base_f + 301.55 + r.choice([-0.005, 0, 0.005]), 3)
            rows.append([str(i + 1), "1", names[i], "%.3f" % (base_b + db / 2), "%.3f" % (base_b - db / 2),
                         "%.3f" % base_b, "%.3f" % aux_b, names[i + 1], "%.3f" % (base_f + df / 2),
                         "%.3f" % (base_f - df / 2), "%.3f" % base_f, "%.3f" % aux_f])
        else:
            sb, sf = ("5", "6") if i % 2 == 0 else ("6", "5")
            kb, kf = (4787 if sb == "5" else 4687), (4787 if sf == "5" else 4687)
            black_b, black_f = r.randint(1100, 1900), r.randint(1100, 1900)
            rows.append([str(i + 1), "1", names[i], sb, str(black_b + int(db * 5)), str(black_b - int(db * 5)),
                         str(black_b), str(black_b + kb + r.choice([-1, 0, 1])), names[i + 1], sf,
                         str(black_f + int(df * 5)), str(black_f - int(df * 5)), str(black_f),
                         str(black_f + kf + r.choice([-1, 0, 1]))])
    return [",".join(row) for row in rows]


def main():
    os.makedirs(OUT, exist_ok=True)
    bench = ["DBM5042", "DBM5043", "DBM5044", "DBM5045", "DBM5046", "DBM5047"]
    heights = {"DBM5042": 1256.31200, "DBM5043": 1258.02755, "DBM5044": 1255.87321, "DBM5045": 1259.40218,
               "DBM5046": 1261.11893, "DBM5047": 1260.54107}
    fwd = stations(bench, heights, [4, 3, 5, 4, 3])
    bwd = stations(reverse(bench), heights, [3, 4, 5, 3, 4], tp_start=101)
    n45 = 4 + 3 + 5
    fwd45 = fwd[:n45]
    bwd45 = bwd[7:]
    write("DBM5042-DBM5045往测.GSI", gsi_lines([fwd45]))
    write("DBM5042-DBM5045返测.GSI", gsi_lines([bwd45]))
    known = "DBM5042,%s" % g15(heights["DBM5042"])
    known47 = "DBM5047,%s" % g15(heights["DBM5047"])
    write("DBM5042-DBM5045往测.in1", [known] + sections(fwd45, bench))
    write("DBM5042-DBM5045返测.in1", [known] + sections(bwd45, bench))
    write("DBM5042-DBM5047往测.in1", [known47, known] + sections(fwd, bench))
    write("DBM5042-DBM5047返测.in1", [known47, known] + sections(bwd, bench))
    write("DBM5042-DBM5047往返.in1", [known47, known] + sections(fwd, bench) + sections(bwd, bench))

    sx = ["SX5054", "JM4", "DBM1203"]
    sx_h = {"SX5054": 1302.44510, "JM4": 1299.16874, "DBM1203": 1297.90032}
    write("SX5054至DBM1203往测.DAT", dat_lines("SX5054至DBM1203", [stations(sx, sx_h, [5, 4], tp_start=201)]))

    for k, (name, count) in enumerate((("算例一", 4), ("算例二", 6), ("算例三", 8))):
        write(name + ".dat1", manual(count, True, 100 + k))
        write(name + ".dat2", manual(count, False, 200 + k))


main()
