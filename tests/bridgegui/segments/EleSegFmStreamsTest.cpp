// The ANSYS stream step of the girder segment dialog: the raw data lines of
// the result window become the APDL stream, handed to the result window
// without the clipboard, with Z 0 at the top of the framed girder.
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "segments/EleSegFm.h"

#include "bars/StreamText.h"
#include "forms/remain.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "records/ObjectKinds.h"

#include <gtest/gtest.h>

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
