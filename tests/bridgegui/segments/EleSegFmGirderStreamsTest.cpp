// A girder of two T-frames on double-limb piers taken through the segment
// dialog as a user does: numbered, its stage diagrams drawn, its model
// extracted and its command streams written, each from its button. The raw
// data lines and the streams are compared whole with the files kept in
// tests/data/bridge/segments (a differing text is written to review/ for
// comparison).
#include "SegmentTestPage.h"
#include "DispatchedFormFixture.h"
#include "GoldenText.h"
#include "MctStreamChecks.h"
#include "TwinLimbGirderFixture.h"
#include "segments/EleSegFm.h"

#include "bars/StreamText.h"
#include "forms/EditorDialog.h"
#include "forms/remain.h"
#include "project/ProjectManagerEx.h"
#include "records/ObjectKinds.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

int V(const TOLines& o, const char* key) { return int(GetLineValue(o[1], QString::fromLatin1(key))); }

void ExpectSameAsFile(const QStringList& lines, const QString& name)
{
    ExpectSameAsDataFile(lines, QStringLiteral("bridge/segments/") + name);
}

// The result window as the program shows a stream: the text sink fills it
// and shows it; every showing is recorded.
struct ResultWindowShowings
{
    ResultWindowShowings()
    {
        runner = SetEditorFormRunner([this](QDialog& d) {
            if (&d == GetWordForm())
                shown << GetWordForm()->Lines();
            return int(QDialog::Rejected);
        });
        sink = SetStreamTextSink([](const QStringList& lines, bool) {
            TwordForm* w = GetWordForm();
            w->StartReport();
            for (const QString& l : lines)
                w->AddLine(l);
            RunEditorForm(*w);
        });
    }
    ~ResultWindowShowings()
    {
        SetEditorFormRunner(runner);
        SetStreamTextSink(sink);
    }
    QList<QStringList> shown;
    TEditorFormRunner runner;
    TStreamTextSink sink;
};

class TwinLimbGirder : public DispatchedFormTest<TeleSegFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        AppendOlinesToMylines(Frame(-2, -16, 56, 2));
        AppendOlinesSetToMylines(TwinLimbGirderSegments());
        AppendOlinesSetToMylines(TwinLimbPierSegments());
        AppendOlinesSetToMylines(TwinLimbSupportsAndLoad());
        AppendOlinesSetToMylines(TwinLimbTendons());
    }
    int Press(QPushButton* TeleSegFm::*button)
    {
        int result = -1;
        OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
            (fm.*button)->click();
            result = fm.result();
        });
        return result;
    }

    TEndSectionTextService service;
};

} // namespace

// Girder nodes 1 to 20 with the pour numbers 0 on the pier-top blocks, 1, 2
// outwards on the cantilevers, 3 on the side spans and 4, 5, 6 on the
// closures; each limb is a column of its own, the left limb of a T first.
TEST_F(TwinLimbGirder, NumberedWithPourNumbers)
{
    EXPECT_EQ(Press(&TeleSegFm::Button31), QDialog::Accepted);
    const TOLinesSet g = OfKind(kGirderSegmentKind);
    ASSERT_EQ(g.size(), 19);
    const QList<int> pour = {3, 3, 4, 2, 1, 0, 0, 1, 2, 5, 2, 1, 0, 0, 1, 2, 6, 3, 3};
    for (int i = 1; i <= 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(V(g[i - 1], "dyh="), i);
        EXPECT_EQ(V(g[i - 1], "jdh1="), i);
        EXPECT_EQ(V(g[i - 1], "jdh2="), i + 1);
        EXPECT_EQ(V(g[i - 1], "sgb="), pour[i - 1]);
    }
    const TOLinesSet p = OfKind(kPierSegmentKind);
    ASSERT_EQ(p.size(), 8);
    const int expected[8][3] = {{20, 21, 22}, {21, 22, 23}, {22, 24, 25}, {23, 25, 26},
                                {24, 27, 28}, {25, 28, 29}, {26, 30, 31}, {27, 31, 32}};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(V(p[k], "dyh="), expected[k][0]);
        EXPECT_EQ(V(p[k], "jdh1="), expected[k][1]);
        EXPECT_EQ(V(p[k], "jdh2="), expected[k][2]);
    }
}

// Numbered and staged (seven stages on three pages), the girder's raw data
// lines from the Midas button and its APDL stream from the ANSYS button; each
// press shows the result window once.
TEST_F(TwinLimbGirder, ExtractionAndStreamsFromTheirButtons)
{
    Press(&TeleSegFm::Button31);
    EXPECT_EQ(Press(&TeleSegFm::Button26), QDialog::Accepted);
    EXPECT_EQ(pm.PageCount(), 4);

    ResultWindowShowings window;
    QStringList raw;
    OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
        fm.Button24->click();
        raw = fm.rawDataLines;
        EXPECT_EQ(fm.maxTimeCount, 7);
        EXPECT_EQ(fm.bridgeJointCount, 32);
    });
    ASSERT_EQ(window.shown.size(), 1);
    ExpectSameAsFile(raw, QStringLiteral("twin-limb-girder-raw.txt"));
    // The Midas stream of these lines, as the window shows it: every node,
    // section and group a row names is defined.
    ExpectSameAsFile(window.shown[0], QStringLiteral("twin-limb-girder.mct"));
    EXPECT_EQ(MctUndefinedNames(window.shown[0]), QStringList());

    // The ANSYS button gives the ANSYS stream also when the planning object
    // is chosen as the source (it feeds only the Midas stream).
    int result = -1;
    OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
        fm.ComboBox7->setCurrentIndex(0);
        fm.btn2->click();
        result = fm.result();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    ASSERT_EQ(window.shown.size(), 2);
    const QStringList& apdl = window.shown[1];
    ExpectSameAsFile(apdl, QStringLiteral("twin-limb-girder.apdl"));
    // The 0# block over the first limb, the limb's top and the lowest point
    // of N1: all centred on the girder's centre line Y 0, Z 0 at the deck.
    for (const char* k :
         {"k,110011,14,3,0", "k,110012,14,-3,0", "k,390001,15,0.8,-2", "k,390003,13,-0.8,-2", "k,,27,0,-1.05"})
        EXPECT_TRUE(apdl.contains(QString::fromLatin1(k))) << k;
    // Every tendon point is a keypoint: T1 has 2, N1 one per straight line,
    // ten along its arc and its end.
    EXPECT_EQ(apdl.count(QStringLiteral("numoff,kp,1")), 2 + 13);
    EXPECT_EQ(apdl.filter(QStringLiteral("cyl4,")).size(), 6 + 1);
}
