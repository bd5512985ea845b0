// The military-beam span catalogue and the element model of a span type.
#include "kernel/LineMeasure.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "standard/MilitaryBeam.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct TRow
{
    const char* name;
    int members, leaders;
    double length, depth, offset;
};

// Members and lengths follow from the pieces of each span type.
const TRow kRows[26] = {
    {"16米单层", 57, 7, 16, 1.5, 0},
    {"20米单层", 71, 8, 20, 1.5, 2.665408},
    {"24米单层", 85, 8, 24, 1.5, 0.520175},
    {"24米双层", 146, 6, 24, 3, 0},
    {"28米双层", 174, 6, 28, 3, 0},
    {"32米双层", 200, 6, 32, 3, 0},
    {"36米双层", 226, 7, 36, 3, 0},
    {"40米双层", 252, 6, 40, 3, 0},
    {"18米单层(3米+3米)", 57, 0, 18, 1.5, 0},
    {"19米单层(1.5米+1.5米)", 59, 8, 19, 1.5, 0.185255},
    {"19.5米单层(2米+1.5米)", 61, 8, 19.5, 1.5, 0.074909},
    {"17米单层(3米+2米)", 54, 7, 17, 1.5, 1.612068},
    {"17米单层(2.5米+2.5米)", 51, 7, 17, 1.5, 0},
    {"16.5米单层(2.5米+2米)", 51, 4, 16.5, 1.5, 3.156380},
    {"16.5米单层(1.5米+3米)", 52, 7, 16.5, 1.5, 6.462055},
    {"17.5米单层(3米+2.5米)", 54, 4, 17.5, 1.5, 2.108595},
    {"标准跨(16m)", 47, 5, 16, 1.5, 0}, // K2, 3 × Q4, K2: a 16 m span
    {"标准跨(17m)", 52, 5, 17, 1.5, 0},
    {"标准跨(18m)", 53, 5, 18, 1.5, 0},
    {"一端标准支点一端低支点(16m)", 49, 5, 16, 1.5, 0},
    {"一端标准支点一端低支点(16.5m)", 49, 5, 16.5, 1.5, 0},
    {"一端标准支点一端低支点(17.5m)", 52, 5, 17.5, 1.5, 0},
    {"一端标准支点一端低支点(17m)(一)", 52, 5, 17, 1.5, 0},
    {"一端标准支点一端低支点(17m)(二)", 52, 5, 17, 1.5, 0},
    {"一端标准支点一端低支点(18m)", 55, 5, 18, 1.5, 0},
    {"一端标准支点一端低支点(19.5m)", 59, 6, 19.5, 1.5, 0},
};

int Leaders(const TOLines& table)
{
    int n = 0;
    for (qsizetype i = 1; i < table.size(); ++i)
        n += std::abs(GetLineLength(GetLineFromCoordText(table[i].lineStr)) - 8) < 1e-5;
    return n;
}

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

} // namespace

TEST(MilitaryBeam, CatalogueCountsLengthsAndOffsets)
{
    ASSERT_EQ(MilitaryBeamSpanNames().size(), 26);
    for (int i = 0; i < 26; ++i) {
        const TRow& r = kRows[i];
        const QString name = QString::fromUtf8(r.name);
        EXPECT_EQ(MilitaryBeamSpanNames()[i], name);
        const TOLines table = FindJunYongLiangOlines(name);
        ASSERT_EQ(table.size() - 1, r.members + r.leaders) << r.name;
        EXPECT_EQ(Leaders(table), r.leaders) << r.name;
        // Every record a straight line; the lines themselves are default lines.
        EXPECT_TRUE(table[1].lineStr.endsWith(QStringLiteral("r=0pox=0poy=0")));
        EXPECT_NEAR(GetLineLength(table[1]), 10, 1e-12);

        // The truss's extent, and how far right of the table's left edge
        // (leader lines included) its left end lies.
        TOlinesLimit all, truss;
        for (qsizetype k = 1; k < table.size(); ++k) {
            const TLine l = GetLineFromCoordText(table[k].lineStr);
            all.Include(GetOlinesLimit({TLine(), l}));
            if (std::abs(GetLineLength(l) - 8) >= 1e-5)
                truss.Include(GetOlinesLimit({TLine(), l}));
        }
        EXPECT_NEAR(truss.MinX - all.MinX, r.offset, 1e-6) << r.name;
        EXPECT_NEAR(truss.MaxX - truss.MinX, r.length, 1e-9) << r.name;
        EXPECT_NEAR(truss.MaxY - truss.MinY, r.depth, 1e-9) << r.name;
        EXPECT_NEAR(all.MaxY, truss.MaxY, 1e-9) << r.name; // leader lines hang below the top chord
    }

    // The model is placed by the table's top-left corner and keeps no leader line.
    const TOLines model = BuildMilitaryBeamModel(QStringLiteral("16.5米单层(1.5米+3米)"), false, {0, 0});
    ASSERT_EQ(model.size() - 1, 52);
    const TOlinesLimit box = GetOlinesLimit(model);
    EXPECT_NEAR(box.MinX, 6.462055, 1e-6);
    EXPECT_NEAR(box.MaxY, 0, 1e-9);
    for (qsizetype k = 1; k < model.size(); ++k)
        EXPECT_GT(std::abs(GetLineLength(model[k]) - 8), 1e-5);
}

TEST(MilitaryBeam, ProvidersAndRecords)
{
    const QStringList recs = MilitaryBeamRecords(QStringLiteral("16米单层"));
    ASSERT_EQ(recs.size(), 64);
    EXPECT_EQ(recs[0], QStringLiteral("x1=0y1=0x2=1y2=0r=0pox=0poy=0"));
    int horizontal = 0, vertical = 0, inclined = 0;
    for (int i = 0; i < 57; ++i) {
        const TLine l = GetLineFromCoordText(recs[i]);
        const TUserDefPoint a = l.ExtractPoint(0), b = l.ExtractPoint(1);
        horizontal += a.Y == b.Y;
        vertical += a.X == b.X;
        inclined += a.X != b.X && a.Y != b.Y;
    }
    EXPECT_EQ(horizontal, 22);
    EXPECT_EQ(vertical, 13);
    EXPECT_EQ(inclined, 22);

    // The same truss under two names; 32 and 36 m in both providers that hold them.
    EXPECT_EQ(MilitaryBeamRecords(QStringLiteral("标准跨(17m)")),
              MilitaryBeamRecords(QStringLiteral("一端标准支点一端低支点(17m)(二)")));
    for (const char* n : {"32米双层", "36米双层"}) {
        const TOLines a = GetJunYongLiangOlines1(QString::fromUtf8(n)),
                      b = GetJunYongLiangOlines4(QString::fromUtf8(n));
        ASSERT_GT(a.size(), 1);
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype i = 1; i < a.size(); ++i)
            EXPECT_EQ(a[i].lineStr, b[i].lineStr);
    }
    EXPECT_EQ(GetJunYongLiangOlines(QStringLiteral("28米双层")).size(), 0);
    EXPECT_GT(GetJunYongLiangOlines2(QStringLiteral("标准跨(18m)")).size(), 1);
    EXPECT_GT(GetJunYongLiangOlines3(QStringLiteral("一端标准支点一端低支点(19.5m)")).size(), 1);

    // One leader line of "36米双层" ends 0.745 below the lower chord.
    int below = 0;
    for (const QString& rec : MilitaryBeamRecords(QStringLiteral("36米双层"))) {
        const TLine l = GetLineFromCoordText(rec);
        below += std::abs(l.ExtractPoint(1).Y + 3.745) < 1e-9;
    }
    EXPECT_EQ(below, 1);

    // Names are whole texts: a trailing blank matches nothing.
    const QString typed = QStringLiteral("16米单层 ");
    for (auto f : {GetJunYongLiangOlines, GetJunYongLiangOlines1, GetJunYongLiangOlines2, GetJunYongLiangOlines3,
                   GetJunYongLiangOlines4})
        EXPECT_EQ(f(typed).size(), 0);
    EXPECT_THROW(BuildMilitaryBeamModel(typed, false, {0, 0}), TarvolaError);
}

TEST(MilitaryBeam, ModelMembersTakeTheTemplates)
{
    const TOLines m = BuildMilitaryBeamModel(QStringLiteral("16米单层"), false, {100, 50});
    ASSERT_EQ(m.size() - 1, 57);
    std::map<TColor, int> colours;
    for (qsizetype i = 1; i < m.size(); ++i) {
        EXPECT_EQ(m[i].LineGroupUseType, kEleObjectKind);
        EXPECT_EQ(Key(m[i], "JY="), 1) << i;
        ++colours[m[i].LineColor];
    }
    EXPECT_EQ(colours[0xFF0000], 39); // three P4 panels
    EXPECT_EQ(colours[0x800080], 14); // the two end pieces
    EXPECT_EQ(colours[0x008000], 2);  // 3 m bottom chord
    EXPECT_EQ(colours[0x00FFFF], 2);  // 4 m bottom chord
    const TOlinesLimit box = GetOlinesLimit(m);
    EXPECT_NEAR(box.MinX, 100, 1e-9);
    EXPECT_NEAR(box.MaxX, 116, 1e-9);
    EXPECT_NEAR(box.MinY, 48.5, 1e-9);

    // Reinforced: the panels red, 3 m chords fuchsia, 4 m chords aqua, all "JQ=" 1.
    const TOLines r = BuildMilitaryBeamModel(QStringLiteral("16米单层"), true, {100, 50});
    std::map<TColor, int> strong;
    for (qsizetype i = 1; i < r.size(); ++i) {
        ++strong[r[i].LineColor];
        EXPECT_EQ(Key(r[i], "JQ="), r[i].LineColor == 0x800080 ? 0 : 1);
    }
    EXPECT_EQ(strong[0x0000FF], 39);
    EXPECT_EQ(strong[0xFF00FF], 2);
    EXPECT_EQ(strong[0xFFFF00], 2);

    // Panels with single 2.5 m main diagonals take the panel sections rather
    // than the default I-beam: the diagonals pinned at both ends.
    int unfitted = -1;
    const TOLines q = BuildMilitaryBeamModel(QStringLiteral("18米单层(3米+3米)"), false, {0, 0}, &unfitted);
    EXPECT_EQ(unfitted, 18); // members of the two 3 m end pieces
    int panelMembers = 0, longDiagonals = 0;
    for (qsizetype i = 1; i < q.size(); ++i) {
        if (q[i].LineColor != 0xFF0000)
            continue;
        ++panelMembers;
        EXPECT_EQ(Key(q[i], "JY="), 1);
        if (std::abs(GetLineLength(q[i]) - 2.5) < 1e-9) {
            ++longDiagonals;
            EXPECT_EQ(Key(q[i], "!="), 0);
            EXPECT_NEAR(Key(q[i], "a="), 0.00204853, 1.1e-8);
        }
    }
    EXPECT_EQ(panelMembers, 3 * 11);
    EXPECT_EQ(longDiagonals, 6);

    // Double layers: every member assigned; the 3 m verticals from 28 m on.
    const TOLines d24 = BuildMilitaryBeamModel(QStringLiteral("24米双层"), false, {0, 0});
    int free24 = 0;
    for (qsizetype i = 1; i < d24.size(); ++i)
        free24 += Key(d24[i], "JY=") == 0;
    EXPECT_EQ(free24, 0);
    const TOLines d28 = BuildMilitaryBeamModel(QStringLiteral("28米双层"), false, {0, 0});
    int lime = 0;
    for (qsizetype i = 1; i < d28.size(); ++i)
        lime += d28[i].LineColor == 0x00FF00;
    EXPECT_EQ(lime, 2);
}
