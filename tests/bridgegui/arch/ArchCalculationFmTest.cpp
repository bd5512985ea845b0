// The hoisting dialog opened by a double click on a segment model: its grid
// of distributed loads, its cable check, and reactions that a second press
// recomputes instead of adding again.
#include "DispatchedFormFixture.h"
#include "arch/ArchAxisFm.h"
#include "arch/ArchCalculationFm.h"

#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

// A 10 m model of two lines (the second closes the only segment) and, when
// asked, a cable from (10, 10) to its tip that names the second line.
void PlaceModel(bool withCable)
{
    TOLines model{TLine(), GetLineFromTwoPoint({0, 0}, {6, 0}), GetLineFromTwoPoint({6, 0}, {10, 0})};
    model[2].tagD = 100;
    SetLineValue(model[1], QStringLiteral("q="), 3);
    for (qsizetype i = 1; i < model.size(); ++i)
        model[i].LineGroupUseType = kArchSegmentModelKind;
    AppendOlinesToMylines(model);
    if (!withCable)
        return;
    TLine cable = GetLineFromTwoPoint({10, 10}, {10, 0});
    cable.LineGroupUseType = kArchCableKind;
    for (auto [k, v] :
         {std::pair{"pt1x=", 6.0}, {"pt1y=", 0.0}, {"pt2x=", 10.0}, {"pt2y=", 0.0}, {"em=", 2e4}, {"a=", 1.0}})
        SetLineValue(cable, QString::fromLatin1(k), v);
    AppendOlinesToMylines({TLine(), cable});
}

class ArchCalculationForm : public DispatchedFormTest<TArchCalculationFm>
{};

} // namespace

TEST_F(ArchCalculationForm, SecondPressGivesTheSameReactions)
{
    PlaceModel(true);
    double ry1 = 0;
    OpenKind(kArchSegmentModelKind, [&](TArchCalculationFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("拱段吊装设计与计算"));
        ASSERT_EQ(fm.StringGrid1->rowCount(), 3);
        EXPECT_EQ(fm.StringGrid1->item(1, 1)->text(), QStringLiteral("  3"));
        EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), QStringLiteral("  20")); // no q=
        EXPECT_TRUE(fm.Button1->isEnabled());
        fm.StringGrid1->item(2, 1)->setText(QStringLiteral("2e11")); // out of range
        EXPECT_EQ(fm.StringGrid1->item(2, 1)->text(), QStringLiteral("100"));
        fm.StringGrid1->item(2, 1)->setText(QStringLiteral("  5"));
        fm.Button1->click();
        ry1 = Key(PageObjectOfKind(kArchSegmentModelKind)[1], "Ry=");
        fm.Button1->click();
    });
    const TLine l = PageObjectOfKind(kArchSegmentModelKind)[1];
    EXPECT_EQ(Key(l, "Ry="), ry1);
    EXPECT_EQ(Key(l, "addedRy="), ry1);
    EXPECT_EQ(Key(l, "*="), 1);
    // Weight 3·6 + 5·4 held by the vertical cable: its tension carries the
    // moment 3·6·3 + 5·4·8 at an arm of about 10.
    const double t = (3 * 6 * 3 + 5 * 4 * 8 + 1) / 10.0;
    EXPECT_NEAR(ry1, 3 * 6 + 5 * 4 - t, 0.05);
}

TEST_F(ArchCalculationForm, WithoutACableNothingIsCalculated)
{
    PlaceModel(false);
    OpenKind(kArchSegmentModelKind, [](TArchCalculationFm& fm) { EXPECT_FALSE(fm.Button1->isEnabled()); });
}

// "增加拱段" opens the arch-axis dialog on the model; an axis made there
// replaces the model, and the hoisting dialog is left with nothing to read.
TEST_F(ArchCalculationForm, AddingAnArchSegmentThroughTheAxisDialog)
{
    PlaceModel(true);
    bool nested = false, enabledAfter = true;
    drive = [&](QDialog& d) {
        if (auto* axis = dynamic_cast<TarchAxisFm*>(&d)) {
            nested = axis->isFromArchCalculationFm;
            axis->Edit[1]->setText(QStringLiteral("1.3"));
            axis->Edit[2]->setText(QStringLiteral("40"));
            axis->Edit[3]->setText(QStringLiteral("0.25"));
            axis->Button1->click();
            return axis->result();
        }
        auto& fm = dynamic_cast<TArchCalculationFm&>(d);
        fm.Button4->click();
        EXPECT_TRUE(fm.segOlines.isEmpty());
        enabledAfter = fm.Button1->isEnabled();
        return fm.result();
    };
    TOLines model = PageObjectOfKind(kArchSegmentModelKind);
    ActiveOlinesForm(model);
    EXPECT_TRUE(nested);
    EXPECT_FALSE(enabledAfter);
    EXPECT_EQ(CountOfKind(kArchSegmentModelKind), 0);
    EXPECT_EQ(CountOfKind(kArchAxisKind), 1);
}
