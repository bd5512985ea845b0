#include "ModalDialog.h"

#include "forms/DimPasFm.h"
#include "kernel/CanvasDraw.h"
#include "kernel/DimensionObjects.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectEditorLookup.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {
class DimPasFmTest : public ::testing::Test
{
protected:
    // The editor the test program installed comes back after each test.
    const TObjectEditorRestore m_keepEditor{QStringLiteral("TdimPasFm")};
    void SetUp() override
    {
        ClearMylinesStore();
        ActiveDimLine() = TLine{};
        RegisterDimPasEditor();
    }
    void TearDown() override { ClearMylinesStore(); }
    // A dimension along y = 0 from x0 to x0 + 10 with `lines` lines: the
    // dimension line, then extension lines from measured points at y = -5.
    static void AddDimension(double x0, int lines, const QString& custom = {}, TColor colour = 0)
    {
        TLine d = GetLineFromTwoPoint({x0, 0}, {x0 + 10, 0});
        d.tag1 = kDimensionLineTag;
        SetLineValue(d, QStringLiteral("scale="), 1);
        if (!custom.isEmpty()) {
            SetLineValue(d, QStringLiteral("selfDefinition="), 1);
            SetDimensionBracketText(d, custom);
        }
        TOLines o{TLine{}, d};
        if (lines >= 2)
            o.append(GetLineFromTwoPoint({x0, -5}, {x0, 1}));
        if (lines >= 3)
            o.append(GetLineFromTwoPoint({x0 + 10, -5}, {x0 + 10, 1}));
        for (qsizetype i = 1; i < o.size(); ++i) {
            o[i].LineGroupUseType = kDimensionKind;
            o[i].LineColor = colour;
        }
        AppendOlinesToMylines(o);
    }
    static void Open(int group, std::function<void(TdimPasFm&)> act)
    {
        WhenModal<TdimPasFm>(std::move(act));
        TOLines o = GetMylinesOlinesSet()[group];
        ActiveOlinesForm(o);
    }
    static void ExpectLine(const TLine& l, double x1, double y1, double x2, double y2)
    {
        EXPECT_NEAR(l.Points[0].X, x1, 1e-9);
        EXPECT_NEAR(l.Points[0].Y, y1, 1e-9);
        EXPECT_NEAR(l.Points[1].X, x2, 1e-9);
        EXPECT_NEAR(l.Points[1].Y, y2, 1e-9);
    }
};
} // namespace

TEST_F(DimPasFmTest, OneDimensionGetsItsStyleAndExtensionLines)
{
    AddDimension(0, 1);
    Open(1, [](TdimPasFm& f) {
        // Out of the field's range: kept as typed, refused by OK by name.
        f.DimHEdit->setText(QStringLiteral("-1"));
        EXPECT_EQ(f.DimHEdit->text(), QStringLiteral("-1"));
        MessageRecorder::current()->clear();
        f.Button1Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("“超出尺寸线:”的值“-1”超出范围（0至1000000000000），请重新输入！"));
        f.DimHEdit->setText(QStringLiteral("2"));
        f.DimOffsetEdit->setText(QStringLiteral("0.5"));
        f.ScaleEdit->setText(QStringLiteral("0.05"));
        f.ScaleDown();
        EXPECT_EQ(f.ScaleEdit->text(), QStringLiteral("0.1"));
        f.PrecisionBox->setCurrentIndex(3);
        f.ColorBox->setCurrentIndex(f.ColorBox->findText(QStringLiteral("红色")));
        f.SelfDefinition->setChecked(true);
        f.SelfText->setText(QStringLiteral("L=10"));
        f.RememberStyle->setChecked(true);
        f.Button1Click();
    });
    const TOLines o = GetMylinesOlinesSet()[1];
    ASSERT_EQ(o.size(), 4);
    // Extension lines from the 8-pixel parallels (scale 1), 0.5 off the
    // measured side, reaching 2 past the dimension line.
    ExpectLine(o[2], 0, -7.5, 0, 2);
    ExpectLine(o[3], 10, -7.5, 10, 2);
    const TLine& d = o[1];
    EXPECT_EQ(GetLineValue(d, QStringLiteral("precision=")), 3);
    EXPECT_EQ(GetLineValue(d, QStringLiteral("scale=")), 0.1);
    EXPECT_EQ(GetLineValue(d, QStringLiteral("dimH=")), 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(o[i].LineColor, 0x0000FF);
        EXPECT_EQ(o[i].LineGroupUseType, kDimensionKind);
    }
    EXPECT_EQ(GetDimensionValueText(d), QStringLiteral("L=10"));
    EXPECT_EQ(GetLineValue(ActiveDimLine(), QStringLiteral("jiyi=")), 1);
    EXPECT_EQ(GetLineValue(ActiveDimLine(), QStringLiteral("dimH=")), 2);

    // Opened again it shows what it stored.
    Open(1, [](TdimPasFm& f) {
        EXPECT_EQ(f.DimOffsetEdit->text(), QStringLiteral("0.5"));
        EXPECT_EQ(f.SelfText->text(), QStringLiteral("L=10"));
        EXPECT_TRUE(f.SelfDefinition->isChecked());
        EXPECT_TRUE(f.RememberStyle->isChecked());
        f.reject();
    });
}

TEST_F(DimPasFmTest, ApplyToAllRebuildsOneTwoAndThreeLineDimensions)
{
    AddDimension(0, 1);
    AddDimension(20, 2, QStringLiteral("A"));
    TOLines other{TLine{}, GetLineFromTwoPoint({0, 50}, {5, 50})};
    AppendOlinesToMylines(other);
    AddDimension(40, 3);
    Open(1, [](TdimPasFm& f) {
        f.DimHEdit->setText(QStringLiteral("1"));
        f.DimOffsetEdit->setText(QStringLiteral("1"));
        f.ApplyToAll->setChecked(true);
        f.Button1Click();
    });
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 5);
    EXPECT_NE(page[1][1].LineGroupUseType, kDimensionKind); // the others come after it
    for (int k = 2; k <= 4; ++k) {
        ASSERT_EQ(page[k].size(), 4) << k;
        EXPECT_EQ(GetLineValue(page[k][1], QStringLiteral("dimH=")), 1);
    }
    // The two-line one keeps its drawn line at the start and gets an 8-pixel
    // one at the end.
    ExpectLine(page[3][2], 20, -4, 20, 1);
    ExpectLine(page[3][3], 30, -7, 30, 1);
    EXPECT_EQ(GetDimensionValueText(page[3][1]), QStringLiteral("A"));
    ExpectLine(page[4][3], 50, -4, 50, 1);
}

TEST_F(DimPasFmTest, AdaptiveSizesFollowTheScreen)
{
    AddDimension(0, 3);
    Open(1, [](TdimPasFm& f) {
        f.TextHEdit->setText(QStringLiteral("100"));
        f.AdaptiveClick();
    });
    const TLine d = GetMylinesLine(1);
    EXPECT_EQ(GetLineValue(d, QStringLiteral("textH=")), ViewerLengthToUser(16));
    EXPECT_EQ(GetLineValue(d, QStringLiteral("dimH=")), ViewerLengthToUser(8));
    EXPECT_EQ(GetLineValue(d, QStringLiteral("precision=")), 2);
}

// A dimension coloured by another command (its colour list index still 0)
// keeps its colour when only its sizes are edited; a colour chosen in the
// list is taken.
TEST_F(DimPasFmTest, TheColourChangesOnlyWhenTheListIsChanged)
{
    AddDimension(0, 3, {}, 0x008000);
    Open(1, [](TdimPasFm& f) {
        f.TextHEdit->setText(QStringLiteral("3"));
        f.Button1Click();
    });
    TOLines o = GetMylinesOlinesSet()[1];
    ASSERT_EQ(o.size(), 4);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("textH=")), 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(o[i].LineColor, 0x008000) << i;

    Open(1, [](TdimPasFm& f) {
        f.ColorBox->setCurrentIndex(f.ColorBox->findText(QStringLiteral("蓝色")));
        f.Button1Click();
    });
    o = GetMylinesOlinesSet()[1];
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(o[i].LineColor, 0xFF0000) << i;
}
