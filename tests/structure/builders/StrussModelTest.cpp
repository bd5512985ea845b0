// Parallel-chord truss templates: member lists, counts, stability by the
// simple-truss rule m = 2j - 3, and the finished object's keys.
#include "builders/StrussModel.h"

#include "records/PropertyText.h"

#include <gtest/gtest.h>

#include <QSet>
#include <cmath>
#include <numbers>

namespace {

struct Seg
{
    double x1, y1, x2, y2;
};

void ExpectMember(const TLine& l, const Seg& s)
{
    EXPECT_NEAR(l.Points[0].X, s.x1, 1e-12);
    EXPECT_NEAR(l.Points[0].Y, s.y1, 1e-12);
    EXPECT_NEAR(l.Points[1].X, s.x2, 1e-12);
    EXPECT_NEAR(l.Points[1].Y, s.y2, 1e-12);
}

QString Key(const TUserDefPoint3D& p) { return QString::number(p.X, 'f', 6) + u',' + QString::number(p.Y, 'f', 6); }

int Joints(const TOLines& o)
{
    QSet<QString> j;
    for (qsizetype i = 1; i < o.size(); ++i) {
        j.insert(Key(o[i].Points[0]));
        j.insert(Key(o[i].Points[1]));
    }
    return int(j.size());
}

} // namespace

TEST(StrussTemplates, TemplateIMembersInOrder)
{
    TStrussModelObject t;
    const TOLines o = t.GetRectangleStrussI({0, 0}, 3, 2, 1);
    ASSERT_EQ(o.size() - 1, 13);
    const Seg expected[13] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {4, 0, 6, 0}, {0, 1, 2, 1}, {2, 1, 4, 1},
                              {4, 1, 6, 1}, {0, 0, 0, 1}, {2, 0, 2, 1}, {4, 0, 4, 1}, {6, 0, 6, 1},
                              {0, 0, 2, 1}, {4, 0, 6, 1}, {2, 1, 4, 0}};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i + 1);
        ExpectMember(o[i + 1], expected[i]);
        EXPECT_EQ(o[i + 1].r, 0);
    }
}

TEST(StrussTemplates, CountsAndStability)
{
    struct Case
    {
        int type, n, members;
        bool simpleTruss; // m = 2j - 3: stable and statically determinate
    };
    const Case cases[] = {{1, 3, 13, true}, {2, 3, 13, true}, {1, 4, 17, true},  {2, 5, 21, true}, {3, 4, 13, true},
                          {4, 4, 13, true}, {3, 2, 5, true},  {5, 2, 22, false}, {5, 1, 12, false}};
    TStrussModelObject t;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("type %1 n %2").arg(c.type).arg(c.n).toStdString());
        const TOLines o = t.GetRectangleStruss({1, 2}, c.type, c.n, 2.5, 1.5, 0, 0, 0);
        ASSERT_EQ(o.size() - 1, c.members);
        if (c.simpleTruss) {
            EXPECT_EQ(c.members, 2 * Joints(o) - 3);
        }
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(o[i].LineGroupUseType, kOrdinaryTrussKind);
    }
    // Template V: every panel's post and half-diagonals meet at its centre.
    const TOLines v = t.GetRectangleStrussV({0, 0}, 2, 2, 1);
    int atCentre = 0;
    for (qsizetype i = 1; i < v.size(); ++i)
        for (const TUserDefPoint3D& p : {v[i].Points[0], v[i].Points[1]})
            atCentre += (std::abs(p.X - 1) < 1e-12 || std::abs(p.X - 3) < 1e-12) && std::abs(p.Y - 0.5) < 1e-12;
    EXPECT_EQ(atCentre, 12);
}

TEST(StrussTemplates, RotationMoveKeysAndRefusals)
{
    TStrussModelObject t;
    TOLines o = t.GetRectangleStruss({0, 0}, 1, 3, 2, 1, std::numbers::pi / 2, 0, 0);
    ASSERT_EQ(o.size() - 1, 13);
    EXPECT_NEAR(o[3].Points[1].X, 0, 1e-12); // the far bottom node (6, 0)
    EXPECT_NEAR(o[3].Points[1].Y, 6, 1e-12);
    EXPECT_EQ(o[1].lineStr, QStringLiteral("basePointX=0basePointY=0Width=2Height=1spanCount=3angle=1.5707963267949"));

    o = t.GetRectangleStruss({0, 0}, 1, 3, 2, 1, 0, 10, 0);
    EXPECT_NEAR(o[1].Points[0].X, 10, 1e-12);
    EXPECT_NEAR(o[13].Points[1].X, 14, 1e-12);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("basePointX=")), 0);

    // No template for the type, or no panel: an empty object.
    EXPECT_EQ(t.GetRectangleStruss({0, 0}, 0, 3, 2, 1, 0, 0, 0).size(), 1);
    EXPECT_EQ(t.GetRectangleStruss({0, 0}, 6, 3, 2, 1, 0, 0, 0).size(), 1);
    EXPECT_EQ(t.GetRectangleStruss({0, 0}, 1, 0, 2, 1, 0, 0, 0).size(), 1);

    // The rectangle: outline and both diagonals.
    const TOLines r = t.GetRectangleOLines({0, 0}, 4, 3);
    ASSERT_EQ(r.size() - 1, 6);
    ExpectMember(r[5], {0, 0, 4, -3});
    ExpectMember(r[6], {4, 0, 0, -3});
}
