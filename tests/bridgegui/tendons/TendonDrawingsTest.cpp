// Drawings made from tendons by the tendon dialog: dimensions along and
// across tendons and their removal, the coordinate detail diagram and the
// spread drawing; positioning, alignment, mirroring and cutting of framed
// tendons. Each is started from its button on the dialog's pages.
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "gui/PageRender.h"
#include "tendons/LeaderLineYylFm.h"

#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/LineObject.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "project/ProjectManagerEx.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/GjDots.h"
#include "tendons/TendonPlacing.h"
#include "lines/OlinesIntersections.h"
#include "tendons/LeadLineTendon.h"
#include "tendons/TendonDrawings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// (0, 0), (10, 2), (20, 0) with R 30 at the corner, moved by (dx, dy), red.
TOLines Tendon(double dx = 0, double dy = 0)
{
    TOLines t =
        CreatePrestresedSteelBundleOlinesI({{dx, dy, 0, 0, 0}, {dx + 10, dy + 2, 0, 30, 0}, {dx + 20, dy, 0, 0, 0}});
    for (qsizetype i = 1; i < t.size(); ++i)
        t[i].LineColor = 255;
    return t;
}

// A plain vertical line (kind 31) at x from y0 to y1.
void AppendVertical(double x, double y0, double y1)
{
    TOLines v{TLine(), GetLineFromTwoPoint({x, y0}, {x, y1})};
    v[1].LineGroupUseType = kPolyLineKind;
    AppendOlinesToMylines(v);
}

void AppendFrame(double x, double y, double w, double h)
{
    TOLines frame = RectOutline(x, y, w, h);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
}

// The main window at 0.02 per pixel.
TDrawContext Zoomed()
{
    TDrawContext v = DrawContext();
    v.Scale = 0.02;
    return v;
}

class TendonDrawings : public DispatchedFormTest<TLeaderLineYylFm>
{
protected:
    DrawContextScope zoom{Zoomed()};
    void Press(QPushButton* TLeaderLineYylFm::*button, const std::function<void(TLeaderLineYylFm&)>& set = {})
    {
        OpenKind(kTendonKind, [&](TLeaderLineYylFm& fm) {
            if (set)
                set(fm);
            (fm.*button)->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted);
        });
    }
    static int CountKind(int kind) { return std::max(0, int(GetMylinesOlinesSetOfUseType(kind).size()) - 1); }
};

} // namespace

// Dimensioning a framed pair, one stored as its lead line, then removing the
// dimensions: the tendons stay as red chains, the page's own dimension and
// polyline stay too.
TEST_F(TendonDrawings, DimensionsAlongTendonsAndTheirRemoval)
{
    AppendFrame(-5, 10, 40, 20);
    AppendOlinesToMylines(Tendon());
    TOLines lead = GetTendonLeadLine(Tendon(0, -4));
    for (qsizetype i = 1; i < lead.size(); ++i) {
        lead[i].LineGroupUseType = kTendonKind;
        lead[i].LineColor = 255;
    }
    AppendOlinesToMylines(lead);
    // A dimension and a polyline of the user's own.
    TLine d = GetLineFromTwoPoint({0, 20}, {5, 20});
    SetPtKeysOfLine(d, d);
    TOLines dim;
    CreateDimensionBetweenTwoLines(d, dim);
    AppendOlinesToMylines(dim);
    TOLines poly{TLine(), GetLineFromTwoPoint({0, 30}, {5, 31})};
    poly[1].LineGroupUseType = kPolyLineKind;
    AppendOlinesToMylines(poly);

    Press(&TLeaderLineYylFm::Button7);
    const TOLinesSet tendons = GetMylinesOlinesSetOfUseType(kTendonKind);
    ASSERT_EQ(tendons.size(), 3);
    for (qsizetype i = 1; i < tendons.size(); ++i) {
        EXPECT_EQ(tendons[i].size(), 4) << "line, arc, line";
        EXPECT_EQ(Key(tendons[i][1], "csCount="), 3);
        EXPECT_EQ(tendons[i][1].LineColor, 255u);
    }
    const TOLinesSet copies = GetMylinesOlinesSetOfUseType(kPolyLineKind);
    ASSERT_EQ(copies.size(), 4);
    int leadCopies = 0;
    for (qsizetype i = 1; i < copies.size(); ++i)
        if (Key(copies[i][1], "LineCount=") == 2) {
            ++leadCopies;
            EXPECT_EQ(Key(copies[i][1], "csCount="), 0);
            EXPECT_EQ(copies[i][1].LineColor, 0u);
            EXPECT_NEAR(GetLineEndPoint(copies[i][1]).Y - GetLineStartPoint(copies[i][1]).Y, 2, 1e-9)
                << "the corner at the crossing of the lead lines";
        }
    EXPECT_EQ(leadCopies, 2);
    // Per tendon: 2 straight lines and the arc (with its length and radius),
    // 2 projections and the rises at both ends.
    const TOLinesSet dims = GetMylinesOlinesSetOfUseType(kDimensionKind);
    ASSERT_EQ(dims.size() - 1, 1 + 2 * 7);
    int arcs = 0;
    for (qsizetype i = 1; i < dims.size(); ++i)
        if (dims[i][1].tag2 == 1000) {
            ++arcs;
            EXPECT_EQ(Key(dims[i][1], "R="), 30);
            EXPECT_GT(Key(dims[i][1], "Len="), 0);
        }
    EXPECT_EQ(arcs, 2);
    if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
        RenderOlinesSet(GetMylinesOlinesSet(), 900, 500, QStringLiteral("tendon-dimensions.png"));

    Press(&TLeaderLineYylFm::Button25);
    EXPECT_EQ(CountKind(kTendonKind), 2);
    EXPECT_EQ(CountKind(kDimensionKind), 1) << "the user's own dimension stays";
    EXPECT_EQ(CountKind(kPolyLineKind), 1) << "the user's own polyline stays";
    EXPECT_EQ(CountKind(kRectangleKind), 1);
}

TEST_F(TendonDrawings, ShortLinesAndProjectionDimensions)
{
    // A straight chain line of 0.01 gets no dimension along it, 0.011 does;
    // its projection is dimensioned either way.
    for (const auto& [len, count] : {std::pair{0.01, 1}, {0.011, 2}}) {
        TOLines one{TLine(), GetLineFromTwoPoint({0, 0}, {len, 0})};
        const TTendonShapes shapes{one, one};
        EXPECT_EQ(GetTendonDimensionsAlong(shapes, 0.01).size() - 1, count) << len;
    }
    // Heights at both sides, three projections, the rises of both lines.
    AppendFrame(-5, 10, 40, 20);
    AppendOlinesToMylines(Tendon());
    Press(&TLeaderLineYylFm::Button13);
    const TOLinesSet dims = GetMylinesOlinesSetOfUseType(kDimensionKind);
    ASSERT_EQ(dims.size() - 1, 7);
    double projected = 0;
    for (qsizetype i = 1; i < dims.size(); ++i) {
        const TLine& l = dims[i][1];
        EXPECT_EQ(Key(l, "psbDim="), 1);
        if (std::abs(GetLineStartPoint(l).Y - GetLineEndPoint(l).Y) < 1e-9)
            projected += GetLineLength(l);
    }
    EXPECT_NEAR(projected, 20, 1e-6) << "the projections add up to the tendon's span";
}

// Spacing 2, a tendon from X 0 to X 20, the reference origin at X 10:
// ordinates at X 0, 2, .., 20 (those beyond the ends meet nothing), each
// once, from the horizontal through the origin; everything raised by 10.
TEST_F(TendonDrawings, CoordinateDiagramAtTheReferenceOrigin)
{
    AppendOlinesToMylines(Tendon(0, 3));
    TOLines axes = CreateLocalAxisOlines({10, 0}, 3, 0.1);
    for (qsizetype i = 1; i < axes.size(); ++i)
        axes[i].LineGroupUseType = kAxesKind;
    AppendOlinesToMylines(axes);
    Press(&TLeaderLineYylFm::Button18);
    const TOLinesSet diagrams = GetMylinesOlinesSetOfUseType(kTendonCoordinateTableKind);
    ASSERT_EQ(diagrams.size(), 2);
    EXPECT_EQ(CountKind(kAxesKind), 1) << "the page's own reference system is used";
    EXPECT_NEAR(DrawContext().FontShowMode.Size, 13 * 0.02, 1e-12) << "labels 13 px high";
    QList<double> xs;
    for (qsizetype i = 1; i < diagrams[1].size(); ++i) {
        const TLine& l = diagrams[1][i];
        EXPECT_EQ(l.LineColor, 16711680u);
        if (Key(l, "needShowCoor=") != 1)
            continue;
        EXPECT_EQ(Key(l, "orgPtx="), 10);
        EXPECT_EQ(Key(l, "orgPty="), 0);
        const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        EXPECT_NEAR(a.X, b.X, 1e-9);
        EXPECT_NEAR(a.Y, 10, 1e-9) << "the base line through the origin, raised by 10";
        EXPECT_GT(b.Y, 13 - 1e-9);
        xs << std::round(a.X * 1e6) / 1e6;
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (QList<double>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
        RenderOlinesSet(diagrams, 800, 300, QStringLiteral("tendon-diagram.png"));

    // A spacing that is no number, or so small that the 20 long tendon
    // would get more than 10000 ordinates, changes nothing.
    for (const char* spacing : {"x", "0.001", "1e-300"}) {
        ClearMylinesStore();
        AppendOlinesToMylines(Tendon(0, 3));
        OpenKind(kTendonKind, [spacing](TLeaderLineYylFm& fm) {
            fm.Edit10->setText(QString::fromLatin1(spacing));
            fm.Button18->click();
            EXPECT_NE(fm.result(), QDialog::Accepted) << spacing;
        });
        EXPECT_EQ(CountKind(kTendonCoordinateTableKind), 0) << spacing;
        EXPECT_EQ(CountKind(kAxesKind), 0) << spacing;
    }
}

// Three tendons of one shape spread upwards end up 90 px apart; downwards
// each one's top lies 90 px below the bottom of the one before it.
TEST_F(TendonDrawings, SpreadStacksTheFramedTendons)
{
    const double px = ViewerLengthToUser(1);
    ASSERT_NEAR(px, 0.02, 1e-12);
    for (const bool up : {true, false}) {
        ClearMylinesStore();
        AppendFrame(-5, 10, 40, 20);
        for (int k = 0; k < 3; ++k)
            AppendOlinesToMylines(Tendon(0, -2.0 * k));
        Press(&TLeaderLineYylFm::Button19, [up](TLeaderLineYylFm& fm) {
            EXPECT_TRUE(fm.CheckBox7->isChecked());
            fm.RadioGroup11->button(up ? 0 : 1)->setChecked(true);
            fm.RadioGroup4->button(1)->setChecked(true);
            fm.CheckBox7->setChecked(false);
        });
        TOLinesSet spread = GetMylinesOlinesSetOfUseType(kTendonKind);
        ASSERT_EQ(spread.size(), 4) << "the source tendons deleted";
        std::sort(spread.begin() + 1, spread.end(),
                  [](const TOLines& a, const TOLines& b) { return GetOlinesLimit(a).MinY < GetOlinesLimit(b).MinY; });
        for (int k = 2; k <= 3; ++k)
            EXPECT_NEAR(GetOlinesLimit(spread[k]).MinY - GetOlinesLimit(spread[k - 1]).MaxY, 90 * px, 1e-6) << up;
        const double top = GetOlinesLimit(spread[3]).MaxY, bottom = GetOlinesLimit(spread[1]).MinY;
        // The group's top before: the crest of the highest tendon (0.594 below
        // its corner at 2), raised by at most 0.2.
        const double crest = 2 - 30 * (1 / std::cos(std::atan(0.2)) - 1);
        if (up) {
            EXPECT_GE(bottom - 240 * px, crest - 1e-6) << "at least 240 px above the group's top";
        } else {
            EXPECT_LT(top, -4 + 0.2 + 1e-6) << "the group moved below its former bottom";
        }
        // The frame 2 outside them; the base line 2 in from its left side.
        TOLinesSet frames = GetMylinesOlinesSetOfUseType(kRectangleKind);
        ASSERT_EQ(frames.size(), 3);
        const TOlinesLimit f = GetOlinesLimit(frames[2]);
        EXPECT_NEAR(f.MaxY, top + 2, 1e-6);
        EXPECT_NEAR(f.MinX, -2, 1e-6);
        const TOLinesSet base = GetMylinesOlinesSetOfUseType(kPolyLineKind);
        ASSERT_EQ(base.size(), 2);
        EXPECT_NEAR(GetLineStartPoint(base[1][1]).X, 0, 1e-6);
        EXPECT_NEAR(GetLineLength(base[1][1]), f.MaxY - f.MinY - 2, 1e-6);
        if (up && qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
            RenderOlinesSet(GetMylinesOlinesSet(), 500, 800, QStringLiteral("tendon-spread.png"));
    }
}

namespace {

// A straight tendon at height y with its positioning keys.
TOLines FlatTendon(double y, double dingW, double disH)
{
    TOLines t = CreatePrestresedSteelBundleOlinesI({{0, y, 0, 0, 0}, {20, y, 0, 0, 0}});
    SetLineValue(t[1], QStringLiteral("DingW="), dingW);
    SetLineValue(t[1], QStringLiteral("DisH="), disH);
    SetLineValue(t[1], QStringLiteral("TYP="), 5);
    return t;
}

// The girder: one segment from X -5 to 25, top 0, bottom -2.
void AppendGirder()
{
    TOLines g = RectOutline(-5, 0, 30, 2);
    for (qsizetype i = 1; i < g.size(); ++i)
        g[i].LineGroupUseType = kGirderSegmentKind;
    AppendOlinesToMylines(g);
}

QList<double> TendonHeightsAt(double x)
{
    QList<double> ys;
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind)) {
        TPointsSet c;
        GetLineOlinesCrossPoints(GetVerticalLineOfPoint({x, 0}, 100), t, c);
        if (c.size() > 1)
            ys << std::round(c[1].Y * 1e9) / 1e9;
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

} // namespace

// "DingW=" 1 with "DisH=" 0.2 puts the crossing 0.2 above the girder bottom,
// "DingW=" 0 0.2 below its top; the placed tendons replace the framed ones.
TEST_F(TendonDrawings, PositioningOnTheFramedVerticalReplacesTheTendons)
{
    AppendFrame(-10, 10, 40, 20);
    AppendGirder();
    AppendOlinesToMylines(FlatTendon(-1.0, 1, 0.2));
    AppendOlinesToMylines(FlatTendon(-1.5, 0, 0.2));
    AppendVertical(5, -3, 1);
    Press(&TLeaderLineYylFm::btn4);
    EXPECT_EQ(TendonHeightsAt(5), (QList<double>{-1.8, -0.2}));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());

    // Only the edited tendon: the property page's keys go onto it first.
    Press(&TLeaderLineYylFm::btn4, [](TLeaderLineYylFm& fm) {
        fm.CheckBox2->setChecked(true);
        fm.Edit20->setText(QStringLiteral("0.5"));
        fm.rb4->setChecked(true);
    });
    const QList<double> ys = TendonHeightsAt(5);
    EXPECT_EQ(ys.size(), 2);
    EXPECT_TRUE(ys.contains(-1.5)) << "the edited tendon now 0.5 above the bottom";
}

TEST_F(TendonDrawings, PositioningFailuresChangeNothing)
{
    struct Case
    {
        const char* what;
        std::function<void()> page;
        QString message;
    };
    const QList<Case> cases = {
        {"no vertical", [] { AppendGirder(); }, kMsgPositionNoVertical},
        {"two verticals",
         [] {
             AppendGirder();
             AppendVertical(5, -3, 1);
             AppendVertical(6, -3, 1);
         },
         kMsgPositionNoVertical},
        {"no girder", [] { AppendVertical(5, -3, 1); }, kMsgNoGirderSegment},
        {"vertical beside the girder",
         [] {
             AppendGirder();
             AppendVertical(27, -3, 1);
         },
         kMsgVerticalMissesGirder},
        {"tendon crossed twice",
         [] {
             AppendGirder();
             AppendVertical(5, -3, 1);
             TOLines back =
                 CreatePrestresedSteelBundleOlinesI({{4, -0.5, 0, 0, 0}, {8, -0.6, 0, 0, 0}, {4, -0.7, 0, 0, 0}});
             AppendOlinesToMylines(back);
         },
         kMsgTendonNotCrossedOnce},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AppendFrame(-10, 10, 45, 20);
        AppendOlinesToMylines(FlatTendon(-1.0, 1, 0.2));
        c.page();
        const TOLinesSet before = GetMylinesOlinesSet();
        OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
            fm.btn4->click();
            EXPECT_NE(fm.result(), QDialog::Accepted);
        });
        EXPECT_EQ(MessageRecorder::current()->lastText(), c.message) << c.what;
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, kAppCaption) << c.what;
        EXPECT_EQ(GetMylinesOlinesSet().size(), before.size()) << c.what;
        EXPECT_EQ(TendonHeightsAt(5).value(0), -1.0) << c.what;
    }
}

// Centre, left, right on the vertical at X 30 replace the tendon; the mirror
// adds a reversed copy whose line 1 keeps the tendon's text.
TEST_F(TendonDrawings, AlignmentAndMirrorOnTheVertical)
{
    struct Case
    {
        QPushButton* TLeaderLineYylFm::*button;
        double minX;
        int count;
    };
    const QList<Case> cases = {{&TLeaderLineYylFm::btn5, 20, 1},
                               {&TLeaderLineYylFm::btn6, 30, 1},
                               {&TLeaderLineYylFm::btn7, 10, 1},
                               {&TLeaderLineYylFm::btn8, 40, 2}};
    for (const Case& c : cases) {
        ClearMylinesStore();
        AppendFrame(-10, 10, 45, 20);
        AppendOlinesToMylines(FlatTendon(-1.0, 1, 0.2));
        AppendVertical(30, -3, 1);
        Press(c.button);
        TOLinesSet ts = GetMylinesOlinesSetOfUseType(kTendonKind);
        ASSERT_EQ(ts.size() - 1, c.count) << c.minX;
        const TOLines& moved = ts.last();
        EXPECT_NEAR(GetOlinesLimit(moved).MinX, c.minX, 1e-9);
        EXPECT_EQ(Key(moved[1], "TYP="), 5);
        if (c.count == 2) {
            EXPECT_NEAR(GetLineStartPoint(moved[1]).X, 40, 1e-9) << "reversed: runs left to right";
            EXPECT_NEAR(GetLineEndPoint(moved.last()).X, 60, 1e-9);
        }
    }
}

// d 0 keeps the geometry; 1 shortens the left end and lengthens the right
// one; a cut past the end line is refused.
TEST_F(TendonDrawings, CuttingTheEnds)
{
    struct Case
    {
        QPushButton* TLeaderLineYylFm::*button;
        QLineEdit* TLeaderLineYylFm::*edit;
        QString d;
        double minX, maxX;
        QString message;
    };
    const QList<Case> cases = {
        {&TLeaderLineYylFm::btn9, &TLeaderLineYylFm::Edit25, QStringLiteral("0"), 0, 20, QString()},
        {&TLeaderLineYylFm::btn9, &TLeaderLineYylFm::Edit25, QStringLiteral("1"), 1, 20, QString()},
        {&TLeaderLineYylFm::btn10, &TLeaderLineYylFm::Edit26, QStringLiteral("1"), 0, 21, QString()},
        {&TLeaderLineYylFm::btn10, &TLeaderLineYylFm::Edit26, QStringLiteral("-2"), 0, 18, QString()},
        {&TLeaderLineYylFm::btn9, &TLeaderLineYylFm::Edit25, QStringLiteral("20"), 0, 20, kMsgCutBeyondEndLine},
        {&TLeaderLineYylFm::btn10, &TLeaderLineYylFm::Edit26, QStringLiteral("x"), 0, 20,
         QStringLiteral("“右切”的值“x”不是有效数值，请重新输入！")},
    };
    for (const Case& c : cases) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AppendFrame(-10, 10, 45, 20);
        AppendOlinesToMylines(FlatTendon(-1.0, 1, 0.2));
        OpenKind(kTendonKind, [&c](TLeaderLineYylFm& fm) {
            (fm.*c.edit)->setText(c.d);
            (fm.*c.button)->click();
            EXPECT_EQ(fm.result() == QDialog::Accepted, c.message.isEmpty()) << c.d.toStdString();
        });
        if (!c.message.isEmpty()) {
            EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
        }
        const TOLinesSet ts = GetMylinesOlinesSetOfUseType(kTendonKind);
        ASSERT_EQ(ts.size(), 2);
        EXPECT_NEAR(GetOlinesLimit(ts[1]).MinX, c.minX, 1e-9) << c.d.toStdString();
        EXPECT_NEAR(GetOlinesLimit(ts[1]).MaxX, c.maxX, 1e-9) << c.d.toStdString();
    }
}

namespace {

// A framed group of flat tendons: lengths 10, 20, 30 from X 0 at heights
// -1, -1.2, -1.4, named N1, N1, N2, and one outside the frame.
QList<double> AppendNamedGroup(bool withOutside = true)
{
    AppendFrame(-10, 10, 50, 20);
    const QList<std::pair<double, const char*>> rows = {{10, "N1"}, {20, "N1"}, {30, "N2"}};
    QList<double> lengths;
    double y = -1;
    for (const auto& [len, name] : rows) {
        TOLines t = CreatePrestresedSteelBundleOlinesI({{0, y, 0, 0, 0}, {len, y, 0, 0, 0}});
        SetLineAngleBracketText(t[1], QString::fromLatin1(name));
        SetLineValue(t[1], QStringLiteral("kzhiYingLi="), 1302);
        AppendOlinesToMylines(t);
        lengths << len;
        y -= 0.2;
    }
    if (!withOutside)
        return lengths;
    TOLines outside = CreatePrestresedSteelBundleOlinesI({{100, 0, 0, 0, 0}, {110, 0, 0, 0, 0}});
    SetLineAngleBracketText(outside[1], QStringLiteral("N1"));
    AppendOlinesToMylines(outside);
    return lengths;
}

// The framed tendons' key by their length (outside: X beyond 50).
QMap<double, double> KeyByLength(const char* key)
{
    QMap<double, double> out;
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind)) {
        if (t.size() < 2)
            continue;
        const TOlinesLimit l = GetOlinesLimit(t);
        if (l.MinX < 50)
            out[std::round((l.MaxX - l.MinX) * 1e6) / 1e6] = Key(t[1], key);
    }
    return out;
}

QMap<double, QString> NameByLength()
{
    QMap<double, QString> out;
    for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind)) {
        if (t.size() < 2)
            continue;
        const TOlinesLimit l = GetOlinesLimit(t);
        out[l.MinX < 50 ? std::round((l.MaxX - l.MinX) * 1e6) / 1e6 : -1] = GetLineAngleBracketText(t[1]);
    }
    return out;
}

} // namespace

TEST_F(TendonDrawings, OneParameterOnEveryFramedTendon)
{
    struct Case
    {
        int item;
        QString value;
        int strand;
        const char* key;
        double expected;
        const char* key2;
        double expected2;
    };
    const QList<Case> cases = {{12, QString(), 13, "gshD=", 13, nullptr, 0},
                               {8, QStringLiteral("0.25"), 0, "DisH=", 0.25, "DingW=", 1},
                               {7, QStringLiteral("0.3"), 0, "DisH=", 0.3, "DingW=", 0},
                               {0, QStringLiteral("1395"), 0, "kzhiYingLi=", 1395, nullptr, 0}};
    for (const Case& c : cases) {
        ClearMylinesStore();
        AppendNamedGroup();
        Press(&TLeaderLineYylFm::Button26, [&c](TLeaderLineYylFm& fm) {
            fm.ComboBox7->setCurrentIndex(c.item);
            EXPECT_EQ(!fm.ComboBox9->isHidden(), c.item == 12);
            EXPECT_EQ(!fm.Edit7->isHidden(), c.item != 12);
            if (c.item == 12)
                fm.ComboBox9->setCurrentIndex(c.strand);
            else
                fm.Edit7->setText(c.value);
        });
        const QMap<double, double> v = KeyByLength(c.key);
        EXPECT_EQ(v.values(), (QList<double>{c.expected, c.expected, c.expected})) << c.item;
        if (c.key2) {
            const QList<double> w = KeyByLength(c.key2).values();
            EXPECT_EQ(w, (QList<double>{c.expected2, c.expected2, c.expected2})) << c.item;
        }
        EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size(), 5) << "each tendon once";
    }
}

// List 0.2, 0.38, 0.56 from the top: longest first unless "从下往上"; two
// names for three tendons leave the third as it was.
TEST_F(TendonDrawings, OneValuePerTendonInLengthOrder)
{
    for (const bool fromBottom : {false, true}) {
        ClearMylinesStore();
        AppendNamedGroup();
        Press(&TLeaderLineYylFm::Button8, [fromBottom](TLeaderLineYylFm& fm) {
            fm.ComboBox12->setCurrentIndex(0);
            fm.CheckBox3->setChecked(fromBottom);
            fm.RichEdit1->setPlainText(QStringLiteral("0.2\n\n0.38\n0.56\n"));
        });
        const QMap<double, double> h = KeyByLength("DisH=");
        EXPECT_EQ(h.value(30), fromBottom ? 0.56 : 0.2);
        EXPECT_EQ(h.value(10), fromBottom ? 0.2 : 0.56);
        EXPECT_EQ(h.value(20), 0.38);
    }
    ClearMylinesStore();
    AppendNamedGroup();
    Press(&TLeaderLineYylFm::Button8, [](TLeaderLineYylFm& fm) {
        fm.ComboBox12->setCurrentIndex(3);
        emit fm.ComboBox12->activated(3);
        EXPECT_FALSE(fm.Button16->isEnabled());
        fm.CheckBox3->setChecked(true);
        fm.RichEdit1->setPlainText(QStringLiteral("A1\nA2"));
    });
    const QMap<double, QString> names = NameByLength();
    EXPECT_EQ(names.value(10), QStringLiteral("A1"));
    EXPECT_EQ(names.value(20), QStringLiteral("A2"));
    EXPECT_EQ(names.value(30), QStringLiteral("N2")) << "no value: unchanged";
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size(), 5);

    // Deleting "N1" takes the two framed ones, not the one outside.
    Press(&TLeaderLineYylFm::Button27, [](TLeaderLineYylFm& fm) { fm.Edit29->setText(QStringLiteral(" A1 ")); });
    EXPECT_EQ(NameByLength().keys(), (QList<double>{-1, 20, 30}));
}

// Steps 5, 6, 7 from right to left by the end of each first line, or all 5.
TEST_F(TendonDrawings, ConstructionStepsAndTheValueList)
{
    for (const bool equal : {false, true}) {
        ClearMylinesStore();
        AppendFrame(-10, 10, 80, 20);
        for (double x : {30.0, 0.0, 60.0})
            AppendOlinesToMylines(CreatePrestresedSteelBundleOlinesI({{x, -1, 0, 0, 0}, {x + 5, -1, 0, 0, 0}}));
        Press(&TLeaderLineYylFm::btn2, [equal](TLeaderLineYylFm& fm) {
            fm.SpinEdit3->setValue(5);
            fm.CheckBox5->setChecked(equal);
        });
        QMap<double, double> steps;
        for (const TOLines& t : GetMylinesOlinesSetOfUseType(kTendonKind))
            if (t.size() > 1)
                steps[GetOlinesLimit(t).MinX] = Key(t[1], "sgb=");
        EXPECT_EQ(steps.values(), equal ? (QList<double>{5, 5, 5}) : (QList<double>{7, 6, 5}));
    }

    ClearMylinesStore();
    AppendFrame(-10, 10, 80, 20);
    for (int k = 0; k < 4; ++k)
        AppendOlinesToMylines(CreatePrestresedSteelBundleOlinesI({{0, -1.0 - k, 0, 0, 0}, {5, -1.0 - k, 0, 0, 0}}));
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button16->click();
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("0.2\n0.37\n0.54\n0.71"));
        fm.ComboBox12->setCurrentIndex(2);
        fm.Button16->click();
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("0.2\n1.2\n2.2\n3.2"));
        emit fm.ComboBox12->activated(2);
        EXPECT_EQ(fm.Edit8->text(), QStringLiteral("1"));
        fm.Edit8->setText(QStringLiteral("x"));
        fm.Button16->click();
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("0.2\n1.2\n2.2\n3.2")) << "a bad start changes nothing";
    });
}

// The framed tendons get the page's data but keep their own names and stages.
TEST_F(TendonDrawings, PropertyPageOnTheFramedTendonsKeepsTheirNames)
{
    AppendNamedGroup();
    Press(&TLeaderLineYylFm::Button21, [](TLeaderLineYylFm& fm) {
        fm.Edit14->setText(QStringLiteral("1395"));
        fm.N1->setText(QStringLiteral("X9"));
        fm.SpinEdit9->setValue(8);
        fm.Edit20->setText(QStringLiteral("0.15"));
    });
    EXPECT_EQ(KeyByLength("kzhiYingLi=").values(), (QList<double>{1395, 1395, 1395}));
    EXPECT_EQ(KeyByLength("DisH=").values(), (QList<double>{0.15, 0.15, 0.15}));
    EXPECT_NE(KeyByLength("zlStage=").values().value(0), 8);
    const QMap<double, QString> names = NameByLength();
    EXPECT_EQ(names.value(10), QStringLiteral("N1"));
    EXPECT_EQ(names.value(30), QStringLiteral("N2"));
    EXPECT_EQ(names.value(-1), QStringLiteral("N1")) << "outside the frame: untouched";
}

TEST_F(TendonDrawings, DataTableRepeatsAndUniqueNames)
{
    AppendNamedGroup(false);
    // A table of the group, one value changed and written back.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button41->click();
        ASSERT_EQ(fm.StringGrid7->rowCount(), 4);
        ASSERT_NE(fm.StringGrid7->item(2, 6), nullptr);
        EXPECT_EQ(fm.StringGrid7->item(1, 6)->text(), QStringLiteral("1302"));
        fm.StringGrid7->item(2, 6)->setText(QStringLiteral("1400"));
        fm.Button42->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    QList<double> stresses = KeyByLength("kzhiYingLi=").values();
    std::sort(stresses.begin(), stresses.end());
    EXPECT_EQ(stresses, (QList<double>{1302, 1302, 1400}));
    // A table short of a row changes nothing.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button41->click();
        fm.StringGrid7->setRowCount(3);
        ASSERT_NE(fm.StringGrid7->item(1, 6), nullptr);
        fm.StringGrid7->item(1, 6)->setText(QStringLiteral("1500"));
        fm.Button42->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_FALSE(KeyByLength("kzhiYingLi=").values().contains(1500));

    // Unique names over the page: the second N1 becomes N1-1, the notice shown.
    MessageRecorder::current()->clear();
    Press(&TLeaderLineYylFm::Button44);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("有钢束编码重名，现已处理,"));
    QStringList names = NameByLength().values();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (QStringList{QStringLiteral("N1"), QStringLiteral("N1-1"), QStringLiteral("N2")}));

    // Repeats in the frame are cleared.
    AppendOlinesToMylines(CreatePrestresedSteelBundleOlinesI({{0, -1, 0, 0, 0}, {10, -1, 0, 0, 0}}));
    ASSERT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size(), 5);
    Press(&TLeaderLineYylFm::Button43);
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size(), 4);
}

// With an empty frame, deleting or selecting every tendon of the page asks
// first; "no" changes nothing.
TEST_F(TendonDrawings, DeleteAndSelectAskBeforeTakingTheWholePage)
{
    for (const char* button : {"Button10", "Button46"}) {
        for (const int answer : {int(IDNO), int(IDYES)}) {
            ClearMylinesStore();
            MessageRecorder::current()->clear();
            MessageRecorder::current()->queueAnswer(answer);
            AppendOlinesToMylines(Tendon());
            AppendOlinesToMylines(Tendon(0, -3));
            OpenKind(kTendonKind, [button](TLeaderLineYylFm& fm) {
                (QString::fromLatin1(button) == QStringLiteral("Button10") ? fm.Button10 : fm.Button46)->click();
            });
            ASSERT_EQ(MessageRecorder::current()->entries().size(), 1) << button;
            const TOLinesSet left = GetMylinesOlinesSetOfUseType(kTendonKind);
            const bool del = QString::fromLatin1(button) == QStringLiteral("Button10");
            if (answer == IDNO || !del) {
                ASSERT_EQ(left.size(), 3) << button << answer;
            } else {
                EXPECT_TRUE(left.size() < 2) << button;
            }
            if (!del) {
                EXPECT_EQ(left[1][1].lsSelected, answer == IDYES) << answer;
            }
        }
    }
    EXPECT_EQ(GetLineValue(ProjectManager().GetActiveWindowData()->Line22, QStringLiteral("UnClear=")), 1);
}

// A cut moves a tendon's end along its end line to the vertical d to the
// right of that end (here the lines of slope -0.1 and 0.1); an end line
// that is itself vertical meets no such vertical, and the cut says so.
TEST(TendonCuts, EndsMoveAlongTheirEndLinesAndAVerticalEndIsRefusedByName)
{
    const auto tendon = [](const QList<TUserDefPoint>& points) {
        TOLines t{TLine()};
        for (qsizetype i = 1; i < points.size(); ++i)
            t.append(GetLineFromTwoPoint(points[i - 1], points[i]));
        return TOLinesSet{TOLines(), t};
    };
    const TOLinesSet v = tendon({{0, 0}, {10, -1}, {20, 0}});
    const TOLinesSet right = CutTendons(v, 1, false), left = CutTendons(v, 1, true);
    ASSERT_EQ(right.size(), 2);
    EXPECT_NEAR(GetLineEndPoint(right[1].last()).X, 21, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(right[1].last()).Y, 0.1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(left[1][1]).X, 1, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(left[1][1]).Y, -0.1, 1e-9);
    // A stirrup's shape: down, across, up.
    const TOLinesSet u = tendon({{0, 2}, {0, 0}, {1, 0}, {1, 2}});
    for (bool atLeft : {true, false})
        for (double d : {0.0, 0.5}) {
            try {
                CutTendons(u, d, atLeft);
                ADD_FAILURE() << "cut a vertical end, left " << atLeft << ", d " << d;
            } catch (const TarvolaError& e) {
                EXPECT_EQ(e.message(), kMsgCutVerticalEndLine);
            }
        }
}
