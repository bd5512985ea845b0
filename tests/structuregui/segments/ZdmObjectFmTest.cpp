// The variable-section girder dialog: created from the modelling tool
// window's button on a guide line, reopened by a double click, turned round
// in place, cut with a diaphragm and drawn through with segment lines.
#include "ObjectEditorFixture.h"
#include "bars/SupportToolFm.h"
#include "segments/ZdmObjectFm.h"

#include "kernel/LineConstruct.h"
#include "pagestore/PageLineStore.h"
#include "records/GEOUnit.h"
#include "records/PropertyText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class ZdmObjectFmTest : public ObjectEditorTest<TZdmObjectFm>
{
protected:
    ZdmObjectFmTest() : ObjectEditorTest(QStringLiteral("纵断面图形对象"))
    {
        // The modelling tool window on a guide line: its button opens the dialog.
        other = [](QDialog& d) {
            auto* tool = dynamic_cast<TsupportFm*>(&d);
            if (!tool)
                return int(QDialog::Rejected);
            tool->ButtonOf(QStringLiteral("变高度连续梁"))->click();
            return tool->result();
        };
    }
    void Open() { OpenFirstOfKind(kVariableSectionGirderKind); }
    TUserDefRect Box() const { return TOlinesHelper::GetLimit(PageObjectOfKind(kVariableSectionGirderKind)); }
};

} // namespace

TEST_F(ZdmObjectFmTest, CreatedOnAGuideLineThenTurnedRoundInPlace)
{
    drive = [](TZdmObjectFm& fm) {
        EXPECT_FALSE(fm.Image1->pixmap().isNull());
        EXPECT_EQ(fm.Edit(1)->text(), QStringLiteral("45"));
        fm.UpDown1Up->click();
        EXPECT_EQ(fm.Edit(16)->text(), QStringLiteral("2.1"));
        fm.UpDown1Down->click();
        fm.Edit(1)->setText(QStringLiteral("40"));
        fm.Button1->click();
    };
    OpenSupportToolForm(GetLineFromTwoPoint({100, 50}, {130, 60}));
    ASSERT_EQ(CountOfKind(kVariableSectionGirderKind), 1);
    TOLines o = PageObjectOfKind(kVariableSectionGirderKind);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(o[1]), {100, 50}));
    EXPECT_TRUE(IsSamePoint(GetLineEndPoint(o[1]), {140, 50}));
    const TUserDefRect before = Box();

    // Reversed and then forward again: the drawing keeps its place.
    for (QPushButton* TZdmObjectFm::*button : {&TZdmObjectFm::Button4, &TZdmObjectFm::Button1}) {
        drive = [button](TZdmObjectFm& fm) {
            EXPECT_EQ(fm.Edit(1)->text(), QStringLiteral("40"));
            EXPECT_EQ(fm.Edit(2)->text(), QStringLiteral("0.2"));
            (fm.*button)->click();
        };
        Open();
        ASSERT_EQ(CountOfKind(kVariableSectionGirderKind), 1);
        const TUserDefRect now = Box();
        EXPECT_NEAR(now.Left, before.Left, 1e-9);
        EXPECT_NEAR(now.Right, before.Right, 1e-9);
        EXPECT_NEAR(now.Bottom, before.Bottom, 1e-9);
    }
    o = PageObjectOfKind(kVariableSectionGirderKind);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(o[1]), {100, 50}));

    // Parameters that do not fit: the message without caption, nothing changes.
    drive = [](TZdmObjectFm& fm) {
        fm.Edit(3)->setText(QStringLiteral("50"));
        fm.Button1->click();
        EXPECT_EQ(fm.result(), 0);
        fm.Button3->click();
    };
    Open();
    const auto& e = MessageRecorder::current()->entries().last();
    EXPECT_EQ(e.text, QStringLiteral("数据不合理，操作失败!"));
    EXPECT_TRUE(e.caption.isEmpty());
    const TOLines after = PageObjectOfKind(kVariableSectionGirderKind);
    ASSERT_EQ(after.size(), o.size());
    EXPECT_EQ(GetLineValue(after[1], QStringLiteral("leftW2=")), 3);
    EXPECT_TRUE(IsSamePoint(GetLineStartPoint(after[1]), {100, 50}));
}

TEST_F(ZdmObjectFmTest, LengthsDepthsAndExponentOutOfRangeAreRefused)
{
    // Edit1 the length, Edit6/Edit7 the end depths, Edit16 the exponent,
    // Edit15 the top slab: a girder 1e9 long would be cut into 2e9 chords.
    struct Case
    {
        int edit;
        const char* text;
    };
    for (const Case c : {Case{1, "1e9"}, Case{1, "0"}, Case{6, "-3"}, Case{7, "0"}, Case{16, "-2"}, Case{15, "-0.3"}}) {
        SCOPED_TRACE(c.text);
        MessageRecorder::current()->clear();
        drive = [c](TZdmObjectFm& fm) {
            fm.Edit(c.edit)->setText(QString::fromLatin1(c.text));
            fm.Button1->click();
            EXPECT_EQ(fm.result(), 0);
            fm.Button3->click();
        };
        OpenSupportToolForm(GetLineFromTwoPoint({100, 50}, {130, 60}));
        EXPECT_EQ(CountOfKind(kVariableSectionGirderKind), 0);
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
    }
}

TEST_F(ZdmObjectFmTest, DiaphragmAndSegmentLines)
{
    drive = [](TZdmObjectFm& fm) { fm.Button1->click(); };
    OpenSupportToolForm(GetLineFromTwoPoint({0, 0}, {10, 0}));
    const int lines = int(PageObjectOfKind(kVariableSectionGirderKind).size());

    // No vertical drawn: the message; a diaphragm beyond the box is refused.
    drive = [](TZdmObjectFm& fm) {
        fm.Button6->click();
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有绘制竖向线段，操作失败！"));
        fm.Edit(12)->setText(QStringLiteral("44"));
        fm.Button7->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("原始图形不合理，操作失败!"));
        EXPECT_EQ(fm.result(), 0);
        fm.Edit(12)->setText(QStringLiteral("12"));
        fm.Button7->click();
    };
    Open();
    ASSERT_EQ(CountOfKind(kVariableSectionGirderKind), 1);
    const int withDiaphragm = int(PageObjectOfKind(kVariableSectionGirderKind).size());
    EXPECT_GT(withDiaphragm, lines);

    // Drawn again with its parameters: the diaphragm stays.
    drive = [](TZdmObjectFm& fm) { fm.Button1->click(); };
    Open();
    EXPECT_EQ(int(PageObjectOfKind(kVariableSectionGirderKind).size()), withDiaphragm);

    // A drawn vertical at x = 5 gives one segment line; the dialog stays open.
    AppendOlinesToMylines({TLine(), GetLineFromTwoPoint({5, 3}, {5, 2})});
    drive = [](TZdmObjectFm& fm) {
        fm.Button6->click();
        EXPECT_EQ(fm.result(), 0);
        fm.Button3->click();
    };
    const int objects = int(GetMylinesOlinesSet().size());
    Open();
    ASSERT_EQ(int(GetMylinesOlinesSet().size()), objects + 1);
    const TOLines seg = GetMylinesOlinesSet().last();
    ASSERT_EQ(seg.size(), 2);
    EXPECT_NEAR(GetLineStartPoint(seg[1]).X, 5, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(seg[1]).Y, 0, 1e-9);
}
