// The template, support-system, sheet-pile, basket, trestle, Bailey and
// object pages of the forced conversion dialog, driven the user's way:
// objects selected, ribbon command 74, the page's controls and button.
#include "ForceTransformFixture.h"

#include "featurelines/BridgeObjects.h"
#include "featurelines/GirderProfileObject.h"
#include "featurelines/SheetPileFeatures.h"
#include "featurelines/TempStructureFeatures.h"
#include "featurelines/TemplateObjects.h"
#include "featurelines/TrestleBasketFeatures.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "plot/PlotLine.h"
#include "services/HostPaths.h"
#include "kernel/CadMirror.h"
#include "drawings/LoadDrawing.h"
#include "kernel/CanvasDraw.h"
#include "project/GouJianLookup.h"
#include "project/LineDataBase.h"
#include "records/ObjectKinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>

namespace {

using TemplatePages = ForceTransformFixture;

// Picks an item the way the user does (the change handlers run on activation).
void Pick(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// The four sides of a rectangle, selected.
void AddBox(double x0, double y0, double x1, double y1)
{
    TOLines o{TLine{}, GetLineFromTwoPoint({x0, y0}, {x1, y0}), GetLineFromTwoPoint({x1, y0}, {x1, y1}),
              GetLineFromTwoPoint({x1, y1}, {x0, y1}), GetLineFromTwoPoint({x0, y1}, {x0, y0})};
    AppendOlinesToMylines(o);
    SelectMylinesGroup(GetLastOlinesOfMylines()[1].LineGroupXh);
}

} // namespace

TEST_F(TemplatePages, CalculationObjectsFromTheirTemplatesReplaceTheOutline)
{
    struct Case
    {
        QWidget* TForceTransformFm::*page;
        QPushButton* TForceTransformFm::*button;
        int kind;
    };
    for (const Case c : {Case{&TForceTransformFm::TabSheet10, &TForceTransformFm::Button49, kTrestleCalcKind},
                         Case{&TForceTransformFm::TabSheet8, &TForceTransformFm::Button48, kBasketCalcKind},
                         Case{&TForceTransformFm::TabSheet7, &TForceTransformFm::Button47, kSheetPileCalcKind}}) {
        SCOPED_TRACE(c.kind);
        ClearMylinesStore();
        AddBox(40, 10, 44, 12);
        bool open = true;
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.PageControl1->setCurrentWidget(fm.*c.page);
            fm.show();
            (fm.*c.button)->click();
            open = fm.isVisible();
        });
        EXPECT_FALSE(open); // the conversion closed the dialog
        ASSERT_EQ(GetMylinesGroupCount(), 1);
        const QList<TOLines> made = ObjectsOfKind(c.kind);
        ASSERT_EQ(made.size(), 1);
        const TUserDefPoint centre = GetOlinesCenterPoint(made[0]);
        EXPECT_NEAR(centre.X, 42, 1e-9);
        EXPECT_NEAR(centre.Y, 11, 1e-9);
    }
}

TEST_F(TemplatePages, AReferenceProjectThatCannotBeFoundIsReportedAndNothingChanges)
{
    QTemporaryDir elsewhere;
    SetHostAppPath(elsewhere.path());
    AddBox(0, 0, 4, 2);
    bool open = false;
    OpenFromRibbon([&](TForceTransformFm& fm) {
        fm.show();
        fm.Button49->click();
        open = fm.isVisible();
    });
    SetHostAppPath({});
    EXPECT_TRUE(open);
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("构件库工程文件不存在")));
    ASSERT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(GetLastOlinesOfMylines().size(), 5);
}

TEST_F(TemplatePages, CrawlerAfterTheDeckLineTakesTheCrawlerNumbersAgain)
{
    AddObject({Seg(0, 0, 10, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet10);
        EXPECT_TRUE(fm.Edit22->isHidden());
        Pick(fm.ComboBox15, 13); // deck line: thickness and unit weight
        EXPECT_EQ(fm.Label29->text(), QStringLiteral("厚度(cm)"));
        EXPECT_EQ(fm.Edit23->text(), QStringLiteral("78.5"));
        EXPECT_TRUE(fm.Edit24->isHidden());
        Pick(fm.ComboBox15, 11); // crawler
        EXPECT_EQ(fm.Label29->text(), QStringLiteral("履带车总重(kN)"));
        EXPECT_FALSE(fm.Edit24->isHidden());
        fm.Button35->click();
    });
    const QList<TOLines> crawler = ObjectsOfKind(kCrawlerLoadKind);
    ASSERT_EQ(crawler.size(), 2);
    EXPECT_EQ(Key(crawler[0][1], "P="), 700);
    EXPECT_EQ(Key(crawler[0][1], "Len="), 4.5);
    EXPECT_EQ(Key(crawler[0][1], "TZX="), 32);
}

TEST_F(TemplatePages, CrawlerAndDeckValuesOfNoSizeAreRefused)
{
    // The crawler's weight, length, axle spacing and track width, the deck's
    // thickness and unit weight: each shown field of 0 or less is refused.
    struct Case
    {
        int item;
        const char* edit;
    };
    for (const Case c : {Case{11, "Edit22"}, Case{11, "Edit23"}, Case{11, "Edit24"}, Case{11, "Edit25"},
                         Case{13, "Edit22"}, Case{13, "Edit23"}})
        for (const char* text : {"0", "-4.5"}) {
            SCOPED_TRACE(std::string(c.edit) + " " + text);
            ClearMylinesStore();
            AddObject({Seg(0, 0, 10, 0)});
            OpenFromRibbon([&](TForceTransformFm& fm) {
                fm.PageControl1->setCurrentWidget(fm.TabSheet10);
                Pick(fm.ComboBox15, c.item);
                fm.findChild<QLineEdit*>(QString::fromLatin1(c.edit))->setText(QString::fromLatin1(text));
                fm.Button35->click();
            });
            EXPECT_TRUE(ObjectsOfKind(kCrawlerLoadKind).isEmpty());
            EXPECT_EQ(GetMylinesGroupCount(), 1);
            EXPECT_EQ(ObjectsOfKind(0).size(), 1); // the drawn line, as it was
        }
}

TEST_F(TemplatePages, TrestleAndBasketFeatureItems)
{
    AddObject({Seg(3, 0, 3, 4)});
    AddObject({Seg(0, 0, 0, 4)});
    AddObject({Seg(6, 4, 6, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        Pick(fm.ComboBox15, 7);
        fm.Button35->click();
    });
    const QList<TOLines> lines = ObjectsOfKind(kTrestleFeatureKind);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(Key(lines[0][1], "SH="), 1);
    EXPECT_EQ(Key(lines[1][1], "SH="), 0);
    EXPECT_EQ(Key(lines[2][1], "SH="), 1);

    // A refusal shows its message and keeps the dialog and the page.
    ClearMylinesStore();
    AddObject({Seg(0, 0, 5, 0)});
    bool open = false;
    OpenFromRibbon([&](TForceTransformFm& fm) {
        fm.show();
        EXPECT_EQ(fm.ComboBox14->currentIndex(), 1);
        Pick(fm.ComboBox14, 9);
        fm.Button29->click();
        open = fm.isVisible();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("所选对象必须是铅直线"));
    EXPECT_TRUE(ObjectsOfKind(kBasketFeatureKind).isEmpty());

    // The weight line with the defaults.
    OpenFromRibbon([](TForceTransformFm& fm) {
        EXPECT_TRUE(fm.Edit21->isHidden());
        Pick(fm.ComboBox14, 14);
        EXPECT_FALSE(fm.Edit21->isHidden());
        fm.Button29->click();
    });
    const QList<TOLines> basket = ObjectsOfKind(kBasketFeatureKind);
    ASSERT_EQ(basket.size(), 1);
    EXPECT_EQ(Key(basket[0][1], "GLW="), 600);
    EXPECT_EQ(Key(basket[0][1], "GLOutW="), 120);
    EXPECT_EQ(Key(basket[0][1], "GLInW="), 80);
    EXPECT_EQ(Key(basket[0][1], "GLBtmW="), 45);
}

TEST_F(TemplatePages, SheetPileSurchargeEditedAgainByADoubleClick)
{
    AddObject({Seg(0, 0, 6, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        Pick(fm.ComboBox1, 7);
        EXPECT_EQ(fm.Label13->text(), QStringLiteral("均布荷载(kN/m2)"));
        EXPECT_FALSE(fm.Edit9->isHidden());
        EXPECT_TRUE(fm.Edit10->isHidden());
        fm.Edit9->setText(QStringLiteral("12"));
        fm.Button24->click();
    });
    QList<TOLines> diagrams = ObjectsOfKind(kSheetPileFeatureKind);
    ASSERT_EQ(diagrams.size(), 1);
    EXPECT_EQ(Key(diagrams[0][1], "q="), 12);

    // Reopened on the diagram: the page alone, preset; a bad number changes nothing.
    drive = [](TForceTransformFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.TabSheet7);
        EXPECT_TRUE(fm.IsPageShown(fm.TabSheet7));
        EXPECT_FALSE(fm.IsPageShown(fm.TabSheet1));
        EXPECT_TRUE(fm.Button46->isHidden());
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 7);
        EXPECT_EQ(fm.Edit9->text(), QStringLiteral("12"));
        fm.Edit9->setText(QStringLiteral("3x"));
        fm.Button24->click();
        EXPECT_EQ(GetMylinesGroupCount(), 1);
        fm.Edit9->setText(QStringLiteral("30"));
        fm.Button24->click();
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(diagrams[0]);
    EXPECT_EQ(MessageRecorder::current()->entries().at(0).text,
              QStringLiteral("“均布荷载(kN/m2)”的值“3x”不是有效数值，请重新输入！"));
    diagrams = ObjectsOfKind(kSheetPileFeatureKind);
    ASSERT_EQ(diagrams.size(), 1);
    EXPECT_EQ(Key(diagrams[0][1], "q="), 30);
    const TOlinesLimit l = GetOlinesLimit(diagrams[0]);
    EXPECT_NEAR(l.MinX, 0, 1e-9);
    EXPECT_NEAR(l.MaxX, 6, 1e-9);
    EXPECT_NEAR(l.MinY, 0, 1e-9);

    // A soil layer keeps its soil and reopens with the derived coefficient.
    ClearMylinesStore();
    AddObject({Seg(0, -2, 6, -2)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        Pick(fm.ComboBox1, 1);
        EXPECT_FALSE(fm.ComboBox13->isHidden());
        fm.ComboBox13->setCurrentIndex(5);
        fm.Edit15->setText(QStringLiteral("0"));
        fm.Button24->click();
    });
    TOLines layer = ObjectsOfKind(kSheetPileFeatureKind).value(0);
    ASSERT_EQ(layer.size(), 2);
    EXPECT_EQ(layer[1].LineColor, 16711680u);
    drive = [](TForceTransformFm& fm) {
        EXPECT_EQ(fm.ComboBox13->currentText(), QStringLiteral("粘土"));
        EXPECT_EQ(fm.Edit15->text(), QStringLiteral("-100"));
        return int(QDialog::Rejected);
    };
    ActiveOlinesForm(layer);
}

// The surcharge's edit and the footing length's hold what their labels say
// for the item chosen: a load and a length above 0; as a soil's friction
// angle the second takes 0.
TEST_F(TemplatePages, SheetPileEditsTakeTheRangeOfTheMeaningShown)
{
    const struct
    {
        int Item;
        QLineEdit* TForceTransformFm::*Edit;
        const char* Text;
        const char16_t* Refusal; // none: converted
    } cases[] = {
        {9, &TForceTransformFm::Edit10, "0", u"“矩形基础长度(m)”的值“0”必须大于0，请重新输入！"},
        {9, &TForceTransformFm::Edit10, "-4", u"“矩形基础长度(m)”的值“-4”必须大于0，请重新输入！"},
        {9, &TForceTransformFm::Edit9, "-12", u"“均布荷载(kN/m2)”的值“-12”必须大于0，请重新输入！"},
        {7, &TForceTransformFm::Edit9, "0", u"“均布荷载(kN/m2)”的值“0”必须大于0，请重新输入！"},
        {1, &TForceTransformFm::Edit10, "0", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AddObject({Seg(0, 0, 6, 0)});
        OpenFromRibbon([&](TForceTransformFm& fm) {
            Pick(fm.ComboBox1, c.Item);
            (fm.*c.Edit)->setText(QString::fromLatin1(c.Text));
            fm.Button24->click();
        });
        if (c.Refusal) {
            EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.Refusal));
            EXPECT_TRUE(ObjectsOfKind(kSheetPileFeatureKind).isEmpty());
        } else {
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
            EXPECT_EQ(ObjectsOfKind(kSheetPileFeatureKind).size(), 1);
        }
    }
}

TEST_F(TemplatePages, WalingOutlinesNeedASectionHeightAboveZero)
{
    // A 10 m square pit: a waling of height h has its centre h/2 inside.
    for (const char* text : {"0", "-5", "", "abc"}) {
        SCOPED_TRACE(text);
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        AddBox(0, 0, 10, 10);
        OpenFromRibbon([&](TForceTransformFm& fm) {
            fm.PageControl1->setCurrentWidget(fm.TabSheet7);
            fm.Edit26->setText(QString::fromLatin1(text));
            fm.Button46->click();
        });
        EXPECT_EQ(GetMylinesGroupCount(), 1);
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
    }
    ClearMylinesStore();
    AddBox(0, 0, 10, 10);
    OpenFromRibbon([](TForceTransformFm& fm) {
        fm.Edit26->setText(QStringLiteral("0.56"));
        fm.Button46->click();
    });
    const QList<TOLines> centre = ObjectsOfKind(kPolyLineKind);
    ASSERT_EQ(centre.size(), 1);
    const TOlinesLimit c = GetOlinesLimit(centre[0]);
    EXPECT_NEAR(c.MinX, 0.28, 1e-9);
    EXPECT_NEAR(c.MaxX, 9.72, 1e-9);
    EXPECT_NEAR(c.MinY, 0.28, 1e-9);
    EXPECT_NEAR(c.MaxY, 9.72, 1e-9);
}

TEST_F(TemplatePages, SupportSystemFeatureLinesAndSections)
{
    AddObject({Seg(4, 0, 4, 5)});
    AddObject({Seg(0, 0, 6, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        Pick(fm.ComboBox7, 5);
        EXPECT_FALSE(fm.Edit12->isHidden());
        fm.Button43->click();
    });
    const QList<TOLines> lines = ObjectsOfKind(kTempStructureFeatureKind);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(Key(lines[0][1], "DD="), 630);
    EXPECT_EQ(GetMylinesGroupCount(), 2); // the horizontal line stays

    ClearMylinesStore();
    AddObject({Seg(0, 0, 4, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        EXPECT_EQ(fm.ComboBox6->currentIndex(), 24);
        EXPECT_TRUE(fm.CheckBox2->isHidden());
        Pick(fm.ComboBox3, 2);
        EXPECT_EQ(fm.ComboBox6->currentIndex(), 19);
        EXPECT_TRUE(fm.ComboBox6->currentText().startsWith(QStringLiteral("20:")));
        Pick(fm.ComboBox3, 1);
        EXPECT_FALSE(fm.CheckBox2->isHidden());
        fm.SpinEdit3->setValue(2);
        fm.CheckBox1->setChecked(true);
        fm.Button42->click();
    });
    const QList<TOLines> sections = ObjectsOfKind(kSteelSectionKind);
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(Key(sections[0][1], "xgLx="), 2);
    EXPECT_EQ(Key(sections[0][1], "xgGg="), 25);
    EXPECT_EQ(Key(sections[0][1], "nSec="), 2);
    EXPECT_EQ(sections[0].size() - 1, 6);
}

TEST_F(TemplatePages, PipeAndPlateSizesOfNoSizeAreRefused)
{
    // The pipe column's diameter and wall (item 6), the plate's thickness and
    // width: 0 or less refused, the drawn line stays as it was.
    struct Case
    {
        const char* edit;
        bool pipe;
    };
    for (const Case c : {Case{"Edit12", true}, Case{"Edit13", true}, Case{"edt1", false}, Case{"edt6", false}})
        for (const char* text : {"0", "-8"}) {
            SCOPED_TRACE(std::string(c.edit) + " " + text);
            ClearMylinesStore();
            AddObject({Seg(0, 0, 0, 10)});
            OpenFromRibbon([&](TForceTransformFm& fm) {
                fm.findChild<QLineEdit*>(QString::fromLatin1(c.edit))->setText(QString::fromLatin1(text));
                if (c.pipe) {
                    Pick(fm.ComboBox7, 5);
                    fm.Button43->click();
                } else {
                    EXPECT_FALSE(fm.btn2Click());
                }
            });
            EXPECT_EQ(ObjectsOfKind(0).size(), 1);
            EXPECT_EQ(GetMylinesGroupCount(), 1);
        }
}

TEST_F(TemplatePages, SuspendedBoxFeatureLinesAndRibSections)
{
    const auto convert = [this](int item) {
        OpenFromRibbon([item](TForceTransformFm& fm) {
            EXPECT_TRUE(fm.IsPageShown(fm.TabSheet6));
            fm.PageControl1->setCurrentWidget(fm.TabSheet6);
            Pick(fm.ComboBox8, item);
            fm.Button44->click();
        });
    };
    // An open outline is refused, the page as it was.
    AddObject({Seg(0, 0, 10, 0), Seg(10, 0, 10, -8), Seg(10, -8, 0, -8)});
    convert(0);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("选择的图形对象必须是封闭的轮廓线，操作失败！"));
    EXPECT_TRUE(ObjectsOfKind(kHangingBoxLineKind).isEmpty());
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    // The box outline, drawn out of order, comes back as one chain.
    ClearMylinesStore();
    AddObject({Seg(0, 0, 10, 0), Seg(0, -8, 10, -8), Seg(10, 0, 10, -8), Seg(0, -8, 0, 0)});
    convert(0);
    QList<TOLines> box = ObjectsOfKind(kHangingBoxLineKind);
    ASSERT_EQ(box.size(), 1);
    EXPECT_EQ(Key(box[0][1], "TZX="), 1);
    EXPECT_EQ(box[0][1].LineColor, 16711680);
    ASSERT_EQ(box[0].size(), 5);
    for (qsizetype i = 1; i + 1 < box[0].size(); ++i)
        EXPECT_TRUE(box[0][i].Points[1].GetPoint2D() == box[0][i + 1].Points[0].GetPoint2D() ||
                    box[0][i].Points[1].GetPoint2D() == box[0][i + 1].Points[1].GetPoint2D() ||
                    box[0][i].Points[0].GetPoint2D() == box[0][i + 1].Points[0].GetPoint2D() ||
                    box[0][i].Points[0].GetPoint2D() == box[0][i + 1].Points[1].GetPoint2D())
            << i;

    // Walings: a set of horizontal lines; a vertical one among them stops all.
    ResetDrawingModesAndSelection();
    AddObject({Seg(0, -2, 10, -2)});
    AddObject({Seg(5, -3, 5, -4)});
    convert(2);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("转化为内侧围囹水平位置线的对象应该为一组水平线段，操作失败！"));
    EXPECT_EQ(ObjectsOfKind(kHangingBoxLineKind).size(), 1);
    ResetDrawingModesAndSelection();
    AddObject({Seg(0, -5, 10, -5)});
    SelectMylinesGroup(GetMylinesOlinesSet()[2][1].LineGroupXh);
    convert(2);
    ASSERT_EQ(ObjectsOfKind(kHangingBoxLineKind).size(), 3);
    EXPECT_EQ(Key(ObjectsOfKind(kHangingBoxLineKind)[2][1], "TZX="), 3);
    EXPECT_EQ(ObjectsOfKind(kHangingBoxLineKind)[2][1].LineColor, 16711935);

    // Ribs need the box outline in the frame around them.
    ResetDrawingModesAndSelection();
    AddObject({Seg(3, 1, 3, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        Pick(fm.ComboBox9, 2);
        EXPECT_FALSE(fm.Edit16->isHidden());
        EXPECT_TRUE(fm.ComboBox10->isHidden());
        fm.Button45->click();
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("框选对象中应该有一个吊厢轮廓对象，多于或没有不能进行此功能的操作"));
    TOLines frame{TLine{}, Seg(-5, -10, 15, -10), Seg(15, -10, 15, 5), Seg(15, 5, -5, 5), Seg(-5, 5, -5, -10)};
    for (qsizetype i = 1; i < frame.size(); ++i)
        frame[i].LineGroupUseType = kRectangleKind;
    AppendOlinesToMylines(frame);
    // A second rib line off the outline stays as drawn.
    AddObject({Seg(7, 2, 7, 3)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        Pick(fm.ComboBox9, 2);
        fm.Edit16->setText(QStringLiteral("10"));
        fm.Edit17->setText(QStringLiteral("200"));
        fm.Button45->click();
    });
    QList<TOLines> ribs;
    for (const TOLines& o : ObjectsOfKind(kHangingBoxLineKind))
        if (Key(o[1], "TZX=") == 10)
            ribs.append(o);
    ASSERT_EQ(ribs.size(), 1);
    const TLine& axis = ribs[0][1];
    // Drawn from its free end, the rib runs away from the outline.
    EXPECT_NEAR(axis.Points[0].X, 3, 1e-9);
    EXPECT_NEAR(axis.Points[0].Y, 0, 1e-9);
    EXPECT_NEAR(axis.Points[1].Y, 0.2, 1e-9);
    EXPECT_EQ(Key(axis, "xgLx="), 502);
    EXPECT_EQ(Key(axis, "XgSecType="), 3);
    EXPECT_NEAR(Key(axis, "B="), 0.01, 1e-12);
    EXPECT_NEAR(Key(axis, "H="), 0.2, 1e-12);
    EXPECT_EQ(axis.LineColor, 255);
    bool kept = false;
    for (const TOLines& o : GetMylinesOlinesSet())
        kept |= o.size() == 2 && o[1].LineGroupUseType == 0 && o[1].Points[0].GetPoint2D() == TUserDefPoint{7, 2};
    EXPECT_TRUE(kept);
}

TEST_F(TemplatePages, BaileyGroupsAndTheirSpacing)
{
    AddObject({Seg(0, 0, 0, 3)});
    AddObject({Seg(4, 0, 4, 3)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        fm.ComboBox16->setCurrentIndex(3);
        fm.Button40->click();
    });
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size() - 1, 2);
    EXPECT_NEAR(GetOlinesCenterPoint(page[1]).X, 0, 1e-9);
    EXPECT_NEAR(GetOlinesCenterPoint(page[2]).Y, 1.5, 1e-9);

    ClearMylinesStore();
    AddBox(0, 0, 3, 1);
    AddBox(2, 0, 6, 1);
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button50->click(); });
    const TOLinesSet spread = GetMylinesOlinesSet();
    ASSERT_EQ(spread.size() - 1, 2);
    EXPECT_NEAR(GetOlinesLimit(spread[1]).MinX, -0.5, 1e-12);
    EXPECT_NEAR(GetOlinesLimit(spread[2]).MaxX, 6.5, 1e-12);
}

TEST_F(TemplatePages, ObjectButtonsOfTheSecondConversionPage)
{
    AddObject({Seg(0, 0, 20, 0), Seg(0, 3, 20, 3), Seg(0, -1, 0, 4), Seg(20, -1, 20, 4)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button31->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("转换成桥梁平面对象，操作成功!"));
    EXPECT_EQ(MessageRecorder::current()->entries().last().caption, QStringLiteral("Tarvola 2017"));
    ASSERT_EQ(ObjectsOfKind(kGirderPlanKind).size(), 1);

    ClearMylinesStore();
    AddObject({Seg(0, 0, 20, 0), Seg(0, -2, 20, -2), Seg(0, 1, 0, -3), Seg(20, 1, 20, -3)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button32->click(); });
    ASSERT_EQ(ObjectsOfKind(kGirderProfileKind).size(), 1);
    EXPECT_EQ(GetMylinesGroupCount(), 1);

    ClearMylinesStore();
    AddObject({Seg(0, 0, 10, 0), Seg(10, 0, 20, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button23->click(); });
    EXPECT_EQ(ObjectsOfKind(kPierSegmentKind).size(), 2);

    // A joint crossed by three profile lines is refused; the page stays.
    ClearMylinesStore();
    AddObject({Seg(0, 5, 0, -5), Seg(10, 5, 10, -5), Seg(0, 1, 10, 1), Seg(0, 0, 10, 0), Seg(0, -1, 10, -1)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button37->click(); });
    EXPECT_EQ(
        MessageRecorder::current()->lastText(),
        QStringLiteral("不符合桥梁施工监控对象规则：节段接缝线（X=0）应只与梁顶线和梁底线各相交一次（现有3个交点），"
                       "转换操作失败"));
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_TRUE(ObjectsOfKind(kConstructionMonitorKind).isEmpty());

    ClearMylinesStore();
    AddObject({Seg(0, 0, 10, 1)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button21->click(); });
    ASSERT_EQ(ObjectsOfKind(kConstructionMonitorKind).size(), 1);

    ClearMylinesStore();
    AddObject({Seg(0, 0, 0, 3)});
    AddObject({Seg(2, 0, 2, 3)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button34->click(); });
    EXPECT_EQ(ObjectsOfKind(kLongitudinalPoleKind).size(), 2);

    ClearMylinesStore();
    AddObject({Seg(5, 5, 8, 5)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button15->click(); });
    const QList<TOLines> basket = ObjectsOfKind(kBasketObjectKind);
    ASSERT_EQ(basket.size(), 1);
    EXPECT_EQ(Key(basket[0][1], "ChuShi="), 1);

    ClearMylinesStore();
    AddObject({Seg(5, 5, 8, 5)});
    OpenFromRibbon([](TForceTransformFm& fm) { fm.Button12->click(); });
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    EXPECT_EQ(Key(GetLastOlinesOfMylines()[1], "jdR="), 18);
}

namespace {

// The texts the page renderer writes, with their boxes: from the start of
// the baseline, as high as the text and at most a full em a character wide.
struct TextBoxes : ICadMirrorDocument
{
    QList<QPair<QString, QRectF>> boxes;
    void SetVariable(const QString&, const QVariant&) override {}
    void AddLine(const TUserDefPoint&, const TUserDefPoint&, int) override {}
    void AddCircle(const TUserDefPoint&, double, int) override {}
    void AddArc(const TUserDefPoint&, double, double, double, int) override {}
    void AddText(const QString& t, const TUserDefPoint& p, double h, double, int) override
    {
        boxes.append({t.trimmed(), QRectF(p.X, p.Y - 0.1 * h, t.trimmed().size() * h, h)});
    }
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
};

// The load labels of the crawler and vehicle objects drawn at the given
// scale (drawing units a pixel).
QList<QPair<QString, QRectF>> LoadLabels(TOLinesSet objects, double scale)
{
    TOLines all{TLine()};
    for (TOLines& o : objects)
        for (qsizetype i = 1; i < o.size(); ++i) {
            o[i].lsSelected = true;
            all.append(o[i]);
        }
    // A 1000 × 700 window with the objects in its middle.
    const TUserDefPoint centre = GetOlinesCenterPoint(all);
    TDrawContext view = DrawContext();
    view.Scale = scale;
    view.Width = 1000;
    view.Height = 700;
    view.X0 = centre.X - 500 * scale;
    view.Y0 = centre.Y - 350 * scale;
    const DrawContextScope scope(view);
    TextBoxes cad;
    {
        QImage image(1000, 700, QImage::Format_RGB32);
        QPainter p(&image);
        TCanvas canvas(&p);
        TCadMirrorPass pass(&cad);
        // The renderers the page draws these kinds with.
        for (qsizetype k = 1; k < objects.size(); ++k)
            if (objects[k][1].LineGroupUseType == kCrawlerLoadKind)
                DrawCrawlerLoadOlines(canvas, objects[k]);
            else
                DrawVehicleLoadOlines(canvas, objects[k]);
    }
    QList<QPair<QString, QRectF>> labels;
    for (const auto& b : cad.boxes)
        if (b.first.startsWith(QStringLiteral("履带车")) || b.first.startsWith(QStringLiteral("汽车重")))
            labels << b;
    return labels;
}

void ExpectApart(const QList<QPair<QString, QRectF>>& labels)
{
    for (qsizetype i = 0; i < labels.size(); ++i)
        for (qsizetype k = i + 1; k < labels.size(); ++k)
            EXPECT_FALSE(labels[i].second.intersects(labels[k].second))
                << labels[i].first.toStdString() << " / " << labels[k].first.toStdString();
}

} // namespace

// "履带车荷载q=…" over the crawler and "履带车重P=…" over its transverse
// diagram beside it stand apart at every zoom, and so do the crawler's and
// the vehicle's labels over the section on the shipped trestle page.
TEST_F(TemplatePages, CrawlerLabelsDoNotOverlap)
{
    AddObject({Seg(0, 0, 10, 0)});
    OpenFromRibbon([](TForceTransformFm& fm) {
        fm.PageControl1->setCurrentWidget(fm.TabSheet10);
        Pick(fm.ComboBox15, 11);
        fm.Button35->click();
    });
    TOLinesSet drawn{TOLines()};
    for (const TOLines& o : ObjectsOfKind(kCrawlerLoadKind))
        drawn.append(o);
    ASSERT_EQ(drawn.size(), 3);
    for (const double scale : {0.01, 0.05, 0.1, 0.5}) {
        SCOPED_TRACE(scale);
        const auto labels = LoadLabels(drawn, scale);
        ASSERT_EQ(labels.size(), 2);
        EXPECT_TRUE(labels[0].first.startsWith(QStringLiteral("履带车荷载q=")));
        EXPECT_TRUE(labels[1].first.startsWith(QStringLiteral("履带车重P=")));
        ExpectApart(labels);
    }

    // The trestle page of the reference project shipped with the program.
    TLineFDBase db(ReferenceProjectPath(), true);
    const TOLinesSet page = db.ReadOLinesSet(QStringLiteral("Page%1").arg(kTrestleTemplatePage));
    TOLinesSet loads{TOLines()};
    for (const TOLines& o : page)
        if (o.size() > 1 && (o[1].LineGroupUseType == kCrawlerLoadKind || o[1].LineGroupUseType == kVehicleLoadKind))
            loads.append(o);
    ASSERT_EQ(loads.size(), 5);
    for (const double scale : {0.02, 0.1}) {
        SCOPED_TRACE(scale);
        const auto labels = LoadLabels(loads, scale);
        ASSERT_EQ(labels.size(), 3);
        ExpectApart(labels);
    }
}
