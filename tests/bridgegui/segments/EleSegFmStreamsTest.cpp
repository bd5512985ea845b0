// The stream steps of the girder segment dialog: the raw data lines of the
// result window become the APDL stream, handed to the result window without
// the clipboard, with Z 0 at the top of the framed girder, or the MCT stream,
// handed over for the clipboard.
#include "BalancedCantileverFixture.h"
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "MctStreamChecks.h"
#include "segments/EleSegFm.h"

#include "bars/StreamText.h"
#include "forms/EditorDialog.h"
#include "forms/remain.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "segments/SegmentSupports.h"
#include "segments/StagePlan.h"

#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class SegmentStreams : public DispatchedFormTest<TeleSegFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        old = SetStreamTextSink([this](const QStringList& lines, bool copy) {
            shown = lines;
            copied = copy;
            ++calls;
        });
        // One segment with its top at drawing Y 7, in a frame.
        TOLines frame = RectOutline(-1, 9, 6, 12);
        for (qsizetype i = 1; i < frame.size(); ++i)
            frame[i].LineGroupUseType = kRectangleKind;
        AppendOlinesToMylines(frame);
        TOLines seg = SegmentAt(0, 4, 2, 2, 1);
        MoveOlinesInPlace(seg, 0, 7);
        AppendOlinesToMylines(seg);
    }
    void TearDown() override
    {
        SetStreamTextSink(old);
        DispatchedFormTest::TearDown();
    }
    // The balanced-cantilever girder alone in a frame, numbered and staged
    // from its buttons.
    void DrawNumberedAndStagedGirder()
    {
        ClearMylinesStore();
        TOLines frame = RectOutline(-1, 2, 63, 22);
        for (qsizetype i = 1; i < frame.size(); ++i)
            frame[i].LineGroupUseType = kRectangleKind;
        AppendOlinesToMylines(frame);
        AppendOlinesSetToMylines(CantileverGirderSegments());
        AppendOlinesSetToMylines(CantileverPierSegments());
        OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) { fm.Button31->click(); });
        OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) { fm.Button26->click(); });
    }

    TStreamTextSink old;
    QStringList shown;
    bool copied = true;
    int calls = 0;
};

} // namespace

TEST_F(SegmentStreams, AnsysStreamReplacesTheRawLines)
{
    TwordForm* w = GetWordForm();
    w->StartReport();
    w->AddLine(QStringLiteral("ansysPier.LineStr:=dyh=2TYP=2DW1=2DW2=2DH1=3DH2=3pt1x=2pt2x=2pt1y=7pt2y=-13"));
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) { fm.BridgeAnsysProcess(); });
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(copied);
    ASSERT_EQ(shown.size(), 32 + 8 + 2);
    EXPECT_EQ(shown[0], u"!1.前处理");
    // The pier's top face at the deck (Z 0), its foot 20 lower.
    EXPECT_TRUE(shown.contains(QStringLiteral("k,30001,3,1.5,0")));
    EXPECT_TRUE(shown.contains(QStringLiteral("k,40001,3,1.5,-20")));
}

// The Midas button on the Part's girder, numbered and staged from its
// buttons: the raw data lines become the MCT stream, handed over for the
// clipboard, with every node, section and group it names defined.
TEST_F(SegmentStreams, MidasStreamFromItsButton)
{
    TEndSectionTextService service;
    DrawNumberedAndStagedGirder();
    // The result window is shown and closed at once.
    const TEditorFormRunner previous = SetEditorFormRunner([](QDialog&) { return int(QDialog::Rejected); });
    QStringList raw;
    OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
        fm.Button24->click();
        raw = fm.rawDataLines;
    });
    SetEditorFormRunner(previous);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(copied);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], QStringLiteral(";Tarvola 悬臂施工命令流 ———— Midas版本：8.21"));
    EXPECT_EQ(MctUndefinedNames(shown), QStringList());
    EXPECT_EQ(MctBlock(shown, QStringLiteral("*ELEMENT    ; Elements ")).size(), 24);
    // Every girder section, at either end of its segment, is the drawn 6 m x
    // 1 m box: its outer polygon, read from the stream, has the area 6.
    int polygons = 0;
    for (const QString& row : shown) {
        if (!row.startsWith(QLatin1String("OPOLY=")))
            continue;
        QStringList v = row.mid(6).split(u',');
        if (!v.isEmpty() && (v[0] == QLatin1String("YES") || v[0] == QLatin1String("NO")))
            v.removeFirst();
        double area = 0;
        const qsizetype n = v.size() / 2;
        for (qsizetype k = 0; k < n; ++k) {
            const qsizetype m = (k + 1) % n;
            area += v[2 * k].toDouble() * v[2 * m + 1].toDouble() - v[2 * m].toDouble() * v[2 * k + 1].toDouble();
        }
        EXPECT_NEAR(std::abs(area) / 2, 6, 1e-9) << row.toStdString();
        ++polygons;
    }
    EXPECT_GT(polygons, 0);
    // The raw data lines stay with the form.
    ASSERT_FALSE(raw.isEmpty());
    EXPECT_TRUE(raw.first().startsWith(QStringLiteral("ele.LineStr:=")));
    EXPECT_TRUE(raw.first().endsWith(QStringLiteral("HengZai=-160")));
}

// The ANSYS button on the same girder, numbered and staged: the APDL stream,
// read back here, builds every segment as a volume of eight keypoints whose
// end faces are the drawn 6 m x 1 m box (area 6), Z 0 at the deck, the
// blocks together spanning the girder's 57 m.
TEST_F(SegmentStreams, AnsysStreamFromItsButton)
{
    TEndSectionTextService service;
    DrawNumberedAndStagedGirder();
    const TEditorFormRunner previous = SetEditorFormRunner([](QDialog&) { return int(QDialog::Rejected); });
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) { fm.btn2->click(); });
    SetEditorFormRunner(previous);
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(copied);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown[0], u"!1.前处理");

    struct Kp
    {
        double x, y, z;
    };
    QHash<QString, Kp> kps;
    QList<QStringList> volumes;
    for (const QString& row : shown) {
        const QString cmd = row.section(u'!', 0, 0).trimmed();
        const QStringList f = cmd.split(u',');
        if (f.size() == 5 && f[0] == QLatin1String("k") && !f[1].isEmpty())
            kps.insert(f[1], {f[2].toDouble(), f[3].toDouble(), f[4].toDouble()});
        else if (f.size() == 9 && f[0] == QLatin1String("v"))
            volumes << f.mid(1);
    }
    // The girder's 20 blocks first, in drawing order, then the columns.
    ASSERT_GE(volumes.size(), 20);
    double length = 0;
    for (int b = 0; b < 20; ++b) {
        SCOPED_TRACE(b + 1);
        const QStringList& v = volumes[b];
        QList<Kp> p;
        for (const QString& id : v) {
            ASSERT_TRUE(kps.contains(id)) << id.toStdString();
            p << kps.value(id);
        }
        // Each end face lies in one x plane; its area by the shoelace rule
        // in the y-z plane is the drawn 6 x 1 box.
        for (int face : {0, 4}) {
            double area = 0;
            for (int k = 0; k < 4; ++k) {
                const Kp& a = p[face + k];
                const Kp& c = p[face + (k + 1) % 4];
                EXPECT_DOUBLE_EQ(a.x, p[face].x);
                area += a.y * c.z - c.y * a.z;
            }
            EXPECT_NEAR(std::abs(area) / 2, 6, 1e-9);
        }
        EXPECT_DOUBLE_EQ(p[0].x, CantileverSegmentX(b + 1));
        const double len = p[4].x - p[0].x;
        EXPECT_DOUBLE_EQ(len, kCantileverTypes[b] == 2 ? 2 : 3);
        length += len;
        double top = -1e9, bottom = 1e9;
        for (const Kp& k : p) {
            top = std::max(top, k.z);
            bottom = std::min(bottom, k.z);
        }
        EXPECT_DOUBLE_EQ(top, 0);
        EXPECT_DOUBLE_EQ(bottom, -1);
    }
    // 17 segments of 3 m and 3 closures of 2 m.
    EXPECT_DOUBLE_EQ(length, 57);
    // The columns under the joints at X 17 and 37 reach from the girder's
    // soffit (Z -1) down 10 m to Z -11.
    double lowest = 0;
    QSet<double> columnX;
    for (qsizetype b = 20; b < volumes.size(); ++b)
        for (const QString& id : volumes[b]) {
            columnX.insert(kps.value(id).x);
            lowest = std::min(lowest, kps.value(id).z);
        }
    EXPECT_EQ(columnX, (QSet<double>{17, 37}));
    EXPECT_DOUBLE_EQ(lowest, -11);
}

// A stream that stops shows its rows up to the failing one, after the
// message, and leaves the clipboard alone.
TEST_F(SegmentStreams, MidasStreamThatStops)
{
    TwordForm* w = GetWordForm();
    w->StartReport();
    w->AddLine(QStringLiteral("ele.LineStr:=dyh=0jdh1=1jdh2=2"));
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) { fm.CreateMidasMCT(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("出现单元号为0的情况，请单元编码后再操作!"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().flags, MB_OKCANCEL | MB_ICONWARNING);
    ASSERT_EQ(calls, 1);
    EXPECT_FALSE(copied);
    EXPECT_EQ(shown.last(), QStringLiteral("*ELEMENT    ; Elements "));
}

// The planning-object source from the Midas button: the stages of the plan's
// tables in the stream, which goes to the clipboard; the form closes.
TEST_F(SegmentStreams, MidasStreamFromThePlanningObject)
{
    TEndSectionTextService service;
    ClearMylinesStore();
    TOLines frame = RectOutline(-1, 10, 21, 23);
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    for (int i = 1; i <= 3; ++i) {
        TOLines s = SegmentAt(3.0 * (i - 1), 3, 2, 1.5, i, RectOutline(0, 0, 6, 1), RectOutline(0, 0, 6, 1));
        SetLineValue(s[1], QStringLiteral("jdh1="), i);
        SetLineValue(s[1], QStringLiteral("jdh2="), i + 1);
        AppendOlinesToMylines(s);
    }
    TStagePlan plan = TStagePlan::Fresh();
    plan.Grid[1].SetRowCount(3);
    plan.Grid[1].SetCells(1, 1, QStringLiteral("1"));
    plan.Grid[1].SetCells(1, 2, QStringLiteral("2"));
    plan.Grid[1].SetCells(2, 2, QStringLiteral("3"));
    AppendOlinesToMylines(StoreStagePlan(CreateStagePlanningOlines({0, 20}), plan));
    bool accepted = false;
    OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
        fm.ComboBox7->setCurrentIndex(0);
        fm.Button24->click();
        accepted = fm.result() == QDialog::Accepted;
    });
    EXPECT_TRUE(accepted);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(copied);
    EXPECT_EQ(MctBlock(shown, QStringLiteral("*GROUP    ; Group ")),
              (QStringList{u"阶段:1,,1 "_qs, u"阶段:2,,2 3 "_qs, u"阶段:3,,"_qs, u"阶段:4,,"_qs}));
    EXPECT_EQ(MctUndefinedNames(shown), QStringList());
}
