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
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "sections/GjDots.h"
#include "tendons/TendonPlacing.h"
#include "lines/OlinesIntersections.h"
#include "tendons/LeadLineTendon.h"
#include "tendons/TendonDrawings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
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

    // A spacing that is no number changes nothing.
    ClearMylinesStore();
    AppendOlinesToMylines(Tendon(0, 3));
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Edit10->setText(QStringLiteral("x"));
        fm.Button18->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(CountKind(kTendonCoordinateTableKind), 0);
    EXPECT_EQ(CountKind(kAxesKind), 0);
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
         QStringLiteral("“x”不是一个有效的数值.")},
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
