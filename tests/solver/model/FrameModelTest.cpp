// Reading model objects into the solver's records and tables.
#include "FrameFixture.h"

#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "records/CalcWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>

using namespace frametest;

TEST(FrameModel, ElementAndSupportRecords)
{
    TLine e = Ele(1, 1, {0, 0}, 2, {3, 0});
    e.lineStr += QStringLiteral("<I36a>{C50}");
    TEleData d = GetEleDataOfLine(e);
    EXPECT_EQ(d.Areaj, d.Areai);
    EXPECT_EQ(d.Iyj, d.Iyi);
    EXPECT_EQ(d.secName1, QStringLiteral("I36a"));
    EXPECT_EQ(d.secName2, QStringLiteral("C50"));
    SetLineValue(e, QStringLiteral("iy1="), 5e-4);
    SetLineValue(e, QStringLiteral("iy="), 0);
    d = GetEleDataOfLine(e);
    EXPECT_EQ(d.Iyj, 0);
    EXPECT_EQ(d.Iy, 0);

    // Joint point: middle of a type-3 line, start otherwise; restraints by type and drawing.
    const TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {3, 0})});
    EXPECT_EQ(GetSupportJointNumber(Support({3, 0}, 3), ele), 2);
    EXPECT_EQ(GetSupportJointNumber(Support({0, 0}, 2), ele), 1);
    EXPECT_EQ(GetSupportJointNumber(Support({1.5, 0}, 2), ele), -1);
    struct Row
    {
        int type;
        P end;
        std::array<bool, 3> restrained;
    };
    const Row rows[] = {{1, {0, -1}, {false, true, false}},   {1, {-1, 0}, {true, false, false}},
                        {1, {-1, -1}, {false, false, false}}, {9, {0, -1}, {false, true, true}},
                        {10, {0, -1}, {false, false, true}},  {2, {-1, -1}, {true, true, false}},
                        {5, {0, -1}, {false, false, false}}};
    for (const Row& r : rows) {
        TLine s = Line({0, 0}, r.end, kSupportKind);
        SetLineValue(s, QStringLiteral("supportType="), r.type);
        EXPECT_EQ(GetSupportRestraints(s), r.restrained) << r.type;
    }

    TSupportData sd;
    sd.supportType = 2;
    sd.e2 = 500;
    sd.d2 = -0.01;
    TLine s = Line({3, 0}, {3, -0.2}, kSupportKind);
    SetSupportData(s, sd);
    const TOLinesSet page{TOLines(), ele};
    EXPECT_EQ(GetSupportData(s).jdh, 0); // no page, no joint
    const TSupportData back = GetSupportData(s, &page);
    EXPECT_EQ(back.supportType, 2);
    EXPECT_EQ(back.e2, 500);
    EXPECT_EQ(back.d2, -0.01);
    EXPECT_EQ(back.jdh, 2);

    TLine m = e;
    SetEleMaterialByType(m, 4);
    EXPECT_EQ(m.lineStr, e.lineStr);
    SetEleMaterialByType(m, 0);
    EXPECT_EQ(GetLineValue(m, QStringLiteral("em=")), 2.06e8);
    EXPECT_EQ(GetLineValue(m, QStringLiteral("r=")), 78.5);
}

TEST(FrameModel, JointAndLinkTables)
{
    const TOLines ele = Obj({Ele(1, 1, {0, 0}, 2, {3, 0}), Ele(2, 2, {3, 0}, 3, {6, 0})});
    EXPECT_EQ(GetJointCount(ele), 3);
    EXPECT_EQ(GetJointCount(TOLines()), 0);
    // A tail on a joint and a head on a joint both count; arcs give moments.
    TLine tail = Line({3, 0}, {3, -2}, kJointLoadKind);
    SetLineValue(tail, QStringLiteral("p="), 10);
    TLine arc = Moment({6, 0}, 4)[1];
    arc.r = -arc.r;
    TOLines loads = Obj({Force({0, 0}, 2, 0)[1], tail, arc, Force({1.5, 0}, 7, -std::numbers::pi / 2)[1]});
    const TJointLoadTable t = GetJointLoadData(loads, 1, ele);
    ASSERT_EQ(t.count(), 3);
    EXPECT_EQ(t.jpj[1], 1);
    EXPECT_EQ(t.df[1], (TJointLoadRow{0, 2, 0, 0}));
    EXPECT_EQ(t.jpj[2], 2);
    EXPECT_EQ(t.df[2][2], -10);
    EXPECT_EQ(t.df[2][1], 0); // rounded to 3 decimals: cos(-π/2)·10
    EXPECT_EQ(t.df[3], (TJointLoadRow{0, 0, 0, -4}));

    // Link freedoms: larger first; a link without numbers warns and stops.
    TLine l1 = Line({3, 0}, {3, 2}, kSameDisplacementLinkKind);
    SetLineValue(l1, QStringLiteral("Jdh1="), 5);
    SetLineValue(l1, QStringLiteral("Jdh2="), 11);
    TLine bad = l1;
    SetLineValue(bad, QStringLiteral("Jdh2="), 0);
    TCalcWarnings warnings;
    const auto rows = GetSameDisplacementDofNumbers(Obj({l1, bad, l1}));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], (TSameDisplacementRow{0, 11, 5}));
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].startsWith(QStringLiteral("警告：提取同位移约束自由度编号出错")));

    // The band holds the longest element and every link.
    Tappf s;
    s.ne = 1;
    s.je = {{0, 0, 0}, {0, 1, 2}};
    s.SDBNumber = {TSameDisplacementRow{}, {0, 59, 5}};
    s.SDBNum = 1;
    EXPECT_EQ(s.GetbandWidth(), 55);

    // Joint position of rigid arms: the first point met twice, else the mean.
    TOLines at = Obj({Ele(1, 1, {0, 0}, 2, {3, 0}), Ele(2, 2, {3.2, 0}, 3, {6, 0}), Ele(3, 2, {3, 0}, 4, {3, 3})});
    EXPECT_TRUE(GetJointPointOfLines(2, at) == (P{3, 0}));
    at.removeLast();
    EXPECT_TRUE(GetJointPointOfLines(2, at) == (P{3.1, 0}));
}

TEST(FrameModel, LoadSorting)
{
    Tappf s;
    s.eleOlines = Obj({Ele(1, 1, {0, 0}, 2, {4, 0})});
    // A line from end to end of one element counts two coincidences there:
    // an element load at distance 0.
    TLine along = Line({0, 0}, {4, 0}, kEleLoadKind);
    SetLineValue(along, QStringLiteral("p="), 3);
    TOLines second = Force({4, 0}, 2, 0);
    second.append(Force({2, 0}, 9, std::numbers::pi / 2)[1]); // every arrow of an object is a load
    s.LoadOlinesSet = {TOLines(), Obj({along}), second};
    s.InitiallizeAppfData();
    s.ExtractLoadCalculationInformation();
    EXPECT_EQ(s.npj, 1);
    EXPECT_EQ(s.jpj[1], 2);
    // Its normal part (type 1, 0 here) and its axial part (type 3).
    ASSERT_EQ(s.npf, 3);
    EXPECT_EQ(s.Loadxx[2], (TEleLoadIndex{0, 1, 3}));
    EXPECT_EQ(s.dff[2][1], 3);
    EXPECT_EQ(s.dff[2][3], 0);
    // The object's second arrow: 9 kN across the element at 2.
    EXPECT_EQ(s.dff[3][1], 9);
    EXPECT_FALSE(s.isLineOneEndPointActedOnElementOlines(Force({3, 0}, 1, 0)[1]));
    EXPECT_TRUE(s.isLineOneEndPointActedOnElementOlines(Force({3, 0}, 1, std::numbers::pi / 2)[1]));

    // A ribbon with exactly one tested point on its acting line is faulty.
    TOLines faulty = Trapezoid({0, 0}, {4, 0}, 1, 2);
    faulty[2].SetPoint(0, {1, 0});
    EXPECT_THROW(
        try { GetDistributedLoadBaseLine(faulty); } catch (const TarvolaError& e) {
            EXPECT_EQ(e.message(), kFaultyDistributedLoadText);
            throw;
        },
        TarvolaError);

    // Models that break the numbering invariants are refused.
    Tappf bad;
    bad.eleOlines = Obj({Ele(1, 2, {0, 0}, 1, {4, 0})});
    EXPECT_THROW(bad.InitiallizeAppfData(), TarvolaError);
}

TEST(FrameModel, CentroidAxesRigidArmsAndWorkSections)
{
    // An element drawn on its top edge ("top=" 1) moves down to its centroid
    // axis; every end is tied to its joint by a rigid arm.
    Tappf s;
    TLine top = Ele(1, 1, {0, 0}, 2, {4, 0});
    SetLineValue(top, QStringLiteral("top="), 1);
    SetLineValue(top, QStringLiteral("ys="), 0.4);
    s.eleOlines = Obj({top, Ele(2, 2, {4, 0}, 3, {4, -3})});
    s.GetModifiedElementOLines();
    const TLine& m = s.modifiedEleOlines[1];
    EXPECT_TRUE(FrameGeo::StartPoint(m) == (P{0, -0.4}));
    EXPECT_TRUE(FrameGeo::EndPoint(m) == (P{4, -0.4}));
    EXPECT_EQ(GetLineValue(m, QStringLiteral("GB2=")), 1);
    // Joint 2 is where the column and the moved beam do not meet: their mean.
    EXPECT_EQ(GetLineValue(m, QStringLiteral("gP3=")), 4);
    EXPECT_EQ(GetLineValue(m, QStringLiteral("gP4=")), -0.2);
    EXPECT_EQ(s.GetConcentratedJointNumber({{9, 9}, {4, -3}}), 3);
    EXPECT_EQ(s.GetConcentratedJointNumber({{9, 9}, {8, 8}}), 0);

    // Work sections replace the section keys of the element lines.
    TEleWorkData w;
    w.A0i = 0.3;
    w.A0j = 0.5;
    w.I0i = 0.01;
    w.I0j = 0.03;
    s.ModifyElementSectionProperty({TEleWorkData(), w});
    const TEleData d = GetEleDataOfLine(s.eleOlines[1]);
    EXPECT_EQ(d.area, 0.4);
    EXPECT_EQ(d.Iy, 0.02);
}

// The one-pass key writer and the copy-free reader against SetLineValue and
// GetLineValue on random texts: keys that end other keys, numbers cut at a
// sign, a point or an exponent, keys with and without a closing '=', blanks, signs, letters past ASCII, lines
// around the 255-character limit and text lines.
TEST(FrameModel, BatchKeyWritesAndReadsMatchOneByOne)
{
    std::mt19937 rng(60);
    const QStringList pieces = {QStringLiteral("f1="),  QStringLiteral("d1="),
                                QStringLiteral("gf1="), QStringLiteral("d2="),
                                QStringLiteral("!="),   QStringLiteral("asmNum="),
                                QStringLiteral("1.25"), QStringLiteral("-3E-7"),
                                QStringLiteral("1E"),   QStringLiteral("2e5"),
                                QStringLiteral("-"),    QStringLiteral("."),
                                QStringLiteral("+4"),   QStringLiteral(" 5"),
                                QStringLiteral("E-"),   QStringLiteral("7.E3"),
                                QStringLiteral("钢"),   QStringLiteral("<I36a>"),
                                QStringLiteral("x"),    QStringLiteral("0.000123456789012345"),
                                QStringLiteral("==")};
    const QStringList keys = {QStringLiteral("f1="), QStringLiteral("d1="),  QStringLiteral("f2="),
                              QStringLiteral("d2="), QStringLiteral("gf1="), QString(),
                              QStringLiteral("!="),  QStringLiteral("="),    QStringLiteral("1E")};
    const double values[] = {0, 1.5, -2.25e-9, 123456.789, 1e300, -0.0004999999, std::nan(""), INFINITY, 3e-5};
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    for (int c = 0; c < 20000; ++c) {
        TLine line;
        line.LineGroupUseType = pick(10) == 0 ? kTextKind : kEleObjectKind;
        QString text;
        const int target = pick(4) == 0 ? 250 + pick(12) : pick(120);
        while (text.size() < target)
            text += pieces[pick(int(pieces.size()))];
        const int split = pick(3) == 0 ? int(text.size()) : std::min(int(text.size()), pick(300));
        line.lineStr = text.left(split);
        line.pageName = text.mid(split);
        for (const QString& key : keys)
            ASSERT_EQ(NumericTextValue(NumericText(line), QLatin1StringView(key.toLatin1())), GetLineValue(line, key))
                << qPrintable(line.lineStr) << " | " << qPrintable(line.pageName) << " " << qPrintable(key);
        const int n = 1 + pick(12);
        std::vector<QString> k(n);
        std::vector<double> v(n);
        TLine one = line, batch = line;
        for (int i = 0; i < n; ++i) {
            k[i] = keys[pick(int(keys.size()))];
            v[i] = values[pick(int(std::size(values)))];
        }
        // A text line refuses what its 255 characters cannot hold, one way
        // as the other.
        bool oneRefused = false, batchRefused = false;
        try {
            for (int i = 0; i < n; ++i)
                SetLineValue(one, k[i], v[i]);
        } catch (const TarvolaError&) {
            oneRefused = true;
        }
        try {
            SetLineValues(batch, k.data(), v.data(), n);
        } catch (const TarvolaError&) {
            batchRefused = true;
        }
        ASSERT_EQ(batchRefused, oneRefused);
        if (oneRefused) {
            ASSERT_EQ(line.LineGroupUseType, kTextKind);
            continue;
        }
        ASSERT_EQ(batch.lineStr, one.lineStr) << qPrintable(line.lineStr) << " | " << qPrintable(line.pageName);
        ASSERT_EQ(batch.pageName, one.pageName) << qPrintable(line.lineStr) << " | " << qPrintable(line.pageName);
    }
}

// The value a key reads back after it is written, worked out without the
// text, against writing it into a line and reading it: values of every size
// from the smallest doubles to 1e20, both signs, halves at the eighth
// decimal and at the eighth significant digit, the edges at 1e-3 and 1e7.
TEST(FrameModel, StoredValueIsWhatTheWrittenKeyReadsBack)
{
    std::mt19937_64 rng(139);
    std::vector<double> values{0,
                               -0.0,
                               1e-3,
                               -1e-3,
                               std::nextafter(1e-3, 0),
                               1e7,
                               -1e7,
                               std::nextafter(1e7, 0),
                               0.000000005,
                               1.000000005,
                               12.345678905,
                               0.00012345675,
                               5e-324,
                               2.2250738585072014e-308,
                               1e-300,
                               123456.789,
                               9999999.999999995,
                               0.0015,
                               1e20,
                               -3.7e-17};
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-20, 9);
    for (int i = 0; i < 200000; ++i) {
        const double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        values.push_back(rng() % 2 ? v : -v);
        // The decimal halves where the two roundings decide.
        values.push_back(std::round(v * 1e8) / 1e8 + 5e-9);
    }
    const TStoredValue stored;
    for (const double v : values) {
        TLine line;
        SetLineValue(line, QStringLiteral("v="), v);
        const double read = GetLineValue(line, QStringLiteral("v="));
        const double got = stored(v);
        ASSERT_EQ(std::memcmp(&got, &read, sizeof got), 0) << std::setprecision(17) << v << " " << got << " " << read;
    }
}

// Writing the end-force keys twice in one write: random lines without the
// keys, with them in front as two writes leave them (then junk or more keys),
// and with them anywhere; where the one write is taken, the text is that of
// the two writes, and it is taken for the first two kinds.
TEST(FrameModel, RepeatedKeyWriteMatchesTwoWrites)
{
    std::mt19937 rng(61);
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    std::array<QString, 12> keys;
    for (int i = 1; i <= 6; ++i) {
        keys[2 * i - 2] = QStringLiteral("f%1=").arg(i);
        keys[2 * i - 1] = QStringLiteral("d%1=").arg(i);
    }
    const TRepeatedKeyWrite twice(keys.data(), 12);
    // The last three make a key where they meet: only lines with keys
    // anywhere take them.
    const QStringList pieces = {QStringLiteral("a="),     QStringLiteral("6.5"),     QStringLiteral("!="),
                                QStringLiteral("2"),      QStringLiteral("asmNum="), QStringLiteral("-3E-7"),
                                QStringLiteral("1E"),     QStringLiteral("e5"),      QStringLiteral("+4"),
                                QStringLiteral(" 5"),     QStringLiteral("."),       QStringLiteral("钢"),
                                QStringLiteral("<I36a>"), QStringLiteral("x"),       QStringLiteral("=="),
                                QStringLiteral("gf1="),   QStringLiteral("f1"),      QStringLiteral("1=")};
    const double values[] = {0, -0.0, 1.5, -2.25e-9, 123456.789, 1e300, -0.0004999999, 3e-5, 1e15, -7.125e22, 42};
    const auto randomValues = [&] {
        std::array<double, 12> v;
        for (double& x : v)
            x = values[pick(int(std::size(values)))];
        return v;
    };
    int direct[3] = {};
    for (int c = 0; c < 30000; ++c) {
        const int kind = c % 3;
        TLine line;
        line.LineGroupUseType = pick(20) == 0 ? kTextKind : kEleObjectKind;
        QString text;
        const int target = pick(5) == 0 ? 240 + pick(30) : pick(120);
        const int usable = int(pieces.size()) - (kind == 2 ? 0 : 3);
        while (text.size() < target)
            text += pieces[pick(usable)];
        if (kind == 2)
            text.insert(pick(int(text.size()) + 1), keys[pick(12)] + QStringLiteral("7"));
        const int split = pick(3) == 0 ? int(text.size()) : std::min(int(text.size()), pick(300));
        line.lineStr = text.left(split);
        line.pageName = text.mid(split);
        std::array<double, 12> v{};
        if (kind == 1)
            v = randomValues();
        const auto first = randomValues(), second = randomValues();
        TLine two = line, one = line;
        try {
            if (kind == 1) {
                // Keys in front, from earlier writes (numbers of every kind).
                SetLineValues(line, keys.data(), v.data(), 12);
                SetLineValues(line, keys.data(), v.data(), 12);
                two = one = line;
            }
            SetLineValues(two, keys.data(), first.data(), 12);
            SetLineValues(two, keys.data(), second.data(), 12);
        } catch (const TarvolaError&) {
            // A text line whose 255 characters cannot hold the keys; the one
            // write never takes a text line.
            ASSERT_EQ(line.LineGroupUseType, kTextKind);
            continue;
        }
        if (!twice(one, first.data(), second.data())) {
            ASSERT_EQ(one.lineStr, line.lineStr);
            ASSERT_EQ(one.pageName, line.pageName);
            continue;
        }
        ++direct[kind];
        ASSERT_EQ(one.lineStr, two.lineStr) << kind << ' ' << qPrintable(line.lineStr + line.pageName);
        ASSERT_EQ(one.pageName, two.pageName) << kind << ' ' << qPrintable(line.lineStr + line.pageName);
    }
    EXPECT_GT(direct[0], 6000);
    EXPECT_GT(direct[1], 3000);
    // Keys that may occur inside each other never take the one write.
    const QString overlapping[] = {QStringLiteral("f1="), QStringLiteral("af1=")};
    TLine line;
    const double v[] = {1, 2};
    EXPECT_FALSE(TRepeatedKeyWrite(overlapping, 2)(line, v, v));
    // A number longer than the scanner's buffer reads as the one-key reader
    // reads it.
    line.lineStr = QStringLiteral("x=1a=");
    line.pageName = QString(300, u'7') + QStringLiteral(".5y=1");
    EXPECT_EQ(NumericTextValue(NumericText(line), QLatin1StringView("a=")), GetLineValue(line, QStringLiteral("a=")));
}

// Points near segments of every direction and size, against their distance
// worked out in long double: the boxes a point is tested against first never
// drop one within the joint tolerance, beyond an end or beside the line, and
// never keep one farther.
TEST(FrameModel, SegmentBoxesKeepEveryPointWithinTheTolerance)
{
    std::mt19937_64 rng(139);
    std::uniform_real_distribution<double> coord(-50, 50), unit(-1, 1), size(0, 3);
    std::uniform_int_distribution<int> scale(-6, 1);
    TOLines o{TLine()};
    QList<std::pair<P, P>> ends;
    for (int i = 0; i < 400; ++i) {
        const P a{coord(rng), coord(rng)};
        const double l = std::pow(10.0, scale(rng)) * size(rng);
        // Axis-parallel lines, whose boxes are thinnest, and slanted ones.
        const double angle = i % 3 == 0 ? (i % 2) * M_PI / 2 : unit(rng) * M_PI;
        const P b{a.X + l * std::cos(angle), a.Y + l * std::sin(angle)};
        o.append(Line(a, b, kEleObjectKind));
        ends.append({a, b});
    }
    const FrameGeo::TSegmentBoxes boxes(o);
    const auto distance = [](P p, P a, P b) {
        const long double dx = (long double)b.X - a.X, dy = (long double)b.Y - a.Y, len2 = dx * dx + dy * dy;
        long double t = len2 == 0 ? 0 : ((p.X - (long double)a.X) * dx + (p.Y - (long double)a.Y) * dy) / len2;
        t = std::clamp(t, (long double)0, (long double)1);
        return std::hypot(a.X + t * dx - p.X, a.Y + t * dy - p.Y);
    };
    int kept = 0, dropped = 0;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const auto [a, b] = ends[i - 1];
        for (int k = 0; k < 60; ++k) {
            // Points about the ends and along the line, up to 3 tolerances off.
            const double t = unit(rng) * 0.6 + 0.5;
            const P p{a.X + t * (b.X - a.X) + unit(rng) * 3e-4, a.Y + t * (b.Y - a.Y) + unit(rng) * 3e-4};
            const long double d = distance(p, a, b);
            if (std::abs(d - kJointTolerance) < 1e-12)
                continue;
            const bool within = d < kJointTolerance;
            ASSERT_EQ(boxes.On(p, o, i), within) << i << " " << double(d);
            (within ? kept : dropped) += 1;
            // The boxes found for the point are those that may hold it, in order.
            if (k % 6 == 0) {
                std::vector<qsizetype> holding;
                for (qsizetype j = 1; j < o.size(); ++j)
                    if (boxes.MayHold(j, p))
                        holding.push_back(j);
                ASSERT_EQ(boxes.Holding(p), holding) << i;
            }
        }
    }
    // Both sides were met often.
    EXPECT_GT(kept, 1000);
    EXPECT_GT(dropped, 1000);
}

// Where a line's end or the point is not a number, every line is offered.
TEST(FrameModel, SegmentBoxesOfferEveryLineWhereABoundIsNotFinite)
{
    const std::vector<qsizetype> all{1, 2, 3};
    TOLines o{TLine(), Line({0, 0}, {1, 0}, kEleObjectKind), Line({1, 0}, {2, 0}, kEleObjectKind),
              Line({2, 0}, {3, 0}, kEleObjectKind)};
    EXPECT_EQ(FrameGeo::TSegmentBoxes(o).Holding({1.5, 0}), std::vector<qsizetype>{2});
    EXPECT_EQ(FrameGeo::TSegmentBoxes(o).Holding({1, 0}), (std::vector<qsizetype>{1, 2}));
    EXPECT_EQ(FrameGeo::TSegmentBoxes(o).Holding({std::nan(""), 0}), all);
    o[3] = Line({2, 0}, {std::numeric_limits<double>::infinity(), 0}, kEleObjectKind);
    EXPECT_EQ(FrameGeo::TSegmentBoxes(o).Holding({1.5, 0}), all);
}
