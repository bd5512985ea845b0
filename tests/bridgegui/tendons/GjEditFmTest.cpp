// The rebar editor reached as the user reaches it: the three guide-line
// tools of the common-tools gallery and a double click on a dot, a dot-bar
// label or a rebar mark; the pages each entry shows, the defaults it fills,
// and the bars its commands put on the page.
#include "GuideLineFormFixture.h"
#include "GalleryPick.h"

#include "tendons/GjEditFm.h"

#include "canvas/Canvas.h"
#include "commands/UIRibbonCommandManger.h"
#include "edit/OlinesEdit.h"
#include "formhost/FormRunner.h"
#include "kinds/ObjectDispatcher.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "sections/GjData.h"
#include "sections/GjDots.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace {

QStringList ShownPages(const QTabWidget* t)
{
    QStringList out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            out << t->tabText(i);
    return out;
}

TOLines Bar(const TLine& line, double d = 0.022)
{
    TOLines bar{TLine(), line};
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    SetGjDataOfOlines(bar, data);
    return bar;
}

class GjEditFm : public GuideLineFormFixture<TGjEditFm>
{
protected:
    // A single guide line: the second click opens the dialog.
    void DrawLine(const TUserDefPoint& a, const TUserDefPoint& b)
    {
        PickGalleryItem(118, QStringLiteral("钢筋编辑（单指引线）"), kGjEditLineToolTag);
        ASSERT_TRUE(modes.Modes.isDirectionLineMode);
        Clicks({a, b});
    }
    // A guide polyline ended with Enter.
    void DrawPolyline(const QString& caption, int tag, std::initializer_list<TUserDefPoint> points)
    {
        PickGalleryItem(118, caption, tag);
        ASSERT_TRUE(modes.Modes.isPolyLineMode);
        Clicks(points);
        GetUIRibbonCommandManger()->OnCommandExecute(23);
    }
    void Open(TOLines o) { ActiveOlinesForm(o); }
};

} // namespace

TEST_F(GjEditFm, PagesInputsAndPictures)
{
    TGjEditFm fm;
    EXPECT_EQ(fm.windowTitle(), QStringLiteral("钢筋编辑"));
    EXPECT_EQ(fm.PageControl1->count() + fm.PageControl2->count(), 20);
    EXPECT_EQ(fm.ComboBox9->count(), 15);
    EXPECT_EQ(fm.ComboBox9->currentText(), QStringLiteral("22"));
    EXPECT_EQ(fm.ComboBox7->currentText(), QStringLiteral("25"));
    EXPECT_EQ(fm.ComboBox6->currentText(), QStringLiteral("JTG D62-2004:R235"));
    EXPECT_EQ(fm.Edit19->text(), QStringLiteral("0.10"));
    EXPECT_EQ(fm.Edit42->text(), QStringLiteral("0.15"));
    EXPECT_EQ(fm.RadioGroup4->checkedId(), 0);
    EXPECT_EQ(fm.RadioGroup4->button(1)->text(), QStringLiteral("中心距"));
    // Every picture is beside the program and holds its inputs.
    const QList<QLabel*> pictures = fm.findChildren<QLabel*>(QRegularExpression(QStringLiteral("\\.svg$")));
    EXPECT_EQ(pictures.size(), 7);
    for (const QLabel* p : pictures)
        EXPECT_FALSE(p->pixmap().isNull()) << p->objectName().toStdString();
    EXPECT_EQ(fm.Edit43->parentWidget()->objectName(), QStringLiteral("钢筋编辑平行钢筋.svg"));

    // The pages with pictures as the user sees them.
    fm.resize(520, 560);
    for (const QString& page : {QStringLiteral("横向钢筋布置"), QStringLiteral("钢筋弯起"), QStringLiteral("加焊斜筋"),
                                QStringLiteral("钢筋弯接"), QStringLiteral("钢筋水平长度修改"),
                                QStringLiteral("平行钢筋布置"), QStringLiteral("根据参考点布置点筋")}) {
        fm.SetActivePage(page);
        if (fm.PageControl1->currentWidget() != fm.Page(page))
            fm.SetActivePage(QStringLiteral("点筋布置"));
        const QImage image = fm.grab().toImage();
        EXPECT_FALSE(image.isNull());
        image.save(QDir::temp().filePath(QStringLiteral("gjedit_%1.png").arg(page)));
    }
}

TEST_F(GjEditFm, SingleGuideLineOpensItsPagesAndLaysATransverseBar)
{
    AddLine(0, 100, 200, 100);
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(ShownPages(fm.PageControl1),
                  (QStringList{"横向钢筋布置", "点筋布置", "融接、大样", "直线钢筋", "钢筋水平长度修改", "对象拉伸"}));
        EXPECT_EQ(fm.ActivePageTitle(), QStringLiteral("横向钢筋布置"));
        EXPECT_TRUE(fm.IsPageShown(QStringLiteral("两点筋之间布置点筋")));
        EXPECT_FALSE(fm.Button6->isEnabled());
        EXPECT_EQ(GetMylinesGroupCount(), groups); // the guide line is not on the page
        // A bad number changes nothing and leaves the dialog open.
        fm.Edit1->setText(QStringLiteral("x"));
        fm.Button3->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("原始数据不合理"));
        EXPECT_EQ(MessageRecorder::current()->entries().last().caption, kAppCaption);
        EXPECT_EQ(fm.result(), 0);
        fm.Edit1->setText(QStringLiteral("0.02"));
        fm.Button3->click();
    };
    DrawLine({100, 100}, {100, 150});
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(modes.AnyDrawingMode());
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines bar = GetLastOlinesOfMylines();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_NEAR(GetLineStartPoint(bar[2]).Y, 100 + 0.02 + 0.0251 / 2, 1e-9);
    EXPECT_EQ(GetGjDataOfOlines(bar).numbering, QStringLiteral("N1"));
}

TEST_F(GjEditFm, SingleGuideLinePagesFillTheirDefaults)
{
    AppendOlinesToMylines(Bar(GetLineFromTwoPoint({0, 0}, {10, 0})));
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("钢筋水平长度修改"));
        EXPECT_EQ(fm.Edit30->text(), QStringLiteral("-3"));
        fm.SetActivePage(QStringLiteral("点筋布置"));
        fm.PageControl2->setCurrentIndex(2);
        EXPECT_EQ(fm.Edit27->text(), QStringLiteral("3"));
        EXPECT_EQ(fm.Edit32->text(), QStringLiteral("4"));
        // The page list is filled afresh, every page checked, on each visit.
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        ASSERT_EQ(fm.CheckListBox1->count(), project.PageCount());
        fm.CheckListBox1->item(0)->setCheckState(Qt::Unchecked);
        fm.SetActivePage(QStringLiteral("直线钢筋"));
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        EXPECT_EQ(fm.CheckListBox1->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(fm.CheckListBox1->item(0)->text(), QStringLiteral("1:") + project.GetPageName(1));
    };
    DrawLine({5, 0}, {8, 4});
    EXPECT_EQ(opened, 1);
}

TEST_F(GjEditFm, PolylineEntryBendDefaultsAndAParallelGroup)
{
    AppendOlinesToMylines(Bar(GetLineFromTwoPoint({0, 100}, {400, 100})));
    AppendOlinesToMylines(Bar(GetLineFromTwoPoint({0, 0}, {400, 0})));
    const int groups = GetMylinesGroupCount();
    // Four lines: line 2 starts 10 above the lower bar at x 200, at 90°.
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(ShownPages(fm.PageControl1), (QStringList{"点筋布置", "钢筋弯起", "折线钢筋", "加焊斜筋", "钢筋弯接",
                                                            "弯钩制作", "钢筋水平长度修改", "平行钢筋布置"}));
        EXPECT_EQ(fm.ActivePageTitle(), QStringLiteral("钢筋弯起"));
        EXPECT_EQ(fm.Edit11->text(), QStringLiteral("0.15"));
        EXPECT_EQ(fm.Edit20->text(), QStringLiteral("50"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("90"));
        EXPECT_TRUE(fm.Button6->isEnabled());
        EXPECT_FALSE(fm.Button23->isEnabled());
        EXPECT_FALSE(fm.Button24->isEnabled());
        fm.SetActivePage(QStringLiteral("加焊斜筋"));
        EXPECT_EQ(fm.Edit13->text(), QStringLiteral("0.15"));
        EXPECT_EQ(fm.Edit18->text(), QStringLiteral("90"));
        // Four guide lines are no parallel group: the empty-caption message.
        fm.SetActivePage(QStringLiteral("平行钢筋布置"));
        fm.Button39->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指引线不是三指引线，操作失败！"));
        EXPECT_TRUE(MessageRecorder::current()->entries().last().caption.isEmpty());
        EXPECT_EQ(fm.result(), 0);
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag,
                 {{200, -20}, {200, 10}, {200, 60}, {160, 80}, {150, 70}});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GetMylinesGroupCount(), groups);

    // Three lines: from bar to bar, then the layout line of 300.
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("平行钢筋布置"));
        fm.Edit42->setText(QStringLiteral("30"));
        fm.Button39->click();
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag,
                 {{50, 100}, {50, 0}, {50, 50}, {350.1, 50}});
    EXPECT_FALSE(modes.AnyDrawingMode());
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TOLines group = GetLastOlinesOfMylines();
    EXPECT_EQ(group.size(), 2 + 10);
    EXPECT_EQ(group[1].LineGroupUseType, kParallelGjGroupKind);
    EXPECT_DOUBLE_EQ(GetLineValue(project.GetActiveWindowData()->BrigeDesignLine1, QStringLiteral("djLen=")), 1);
}

TEST_F(GjEditFm, StirrupEntryWrapsTheCaughtDots)
{
    for (const TUserDefPoint& p : {TUserDefPoint{0, 0}, TUserDefPoint{1, 0}, TUserDefPoint{1, 1}})
        AppendOlinesToMylines({TLine(), CreateGjDotLine(p, 0.025)});
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(ShownPages(fm.PageControl1), QStringList{QStringLiteral("箍筋布置")});
        EXPECT_EQ(fm.Button11->text(), QStringLiteral("创建(&J)"));
        fm.ComboBox7->setCurrentText(QStringLiteral("12"));
        fm.Button11->click();
    };
    DrawPolyline(QStringLiteral("箍筋布置"), kGjEditStirrupToolTag, {{0, 0.01}, {1, 0.01}, {1, 1.01}});
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(GetMylinesGroupCount(), groups + 1);
    const TGjData data = GetGjDataOfOlines(GetLastOlinesOfMylines());
    EXPECT_DOUBLE_EQ(data.gjD, 0.012);
    EXPECT_EQ(data.guJin, 1);
    EXPECT_DOUBLE_EQ(data.GuJinExtL, 0.1);
    EXPECT_EQ(data.gjClass, 0);

    // A guide of one line catches two dots at most: no stirrup, a warning.
    MessageRecorder::current()->clear();
    drive = [&](TGjEditFm& fm) { fm.Button11->click(); };
    DrawPolyline(QStringLiteral("箍筋布置"), kGjEditStirrupToolTag, {{0, 0.01}, {1, 0.01}});
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(GetMylinesGroupCount(), groups + 1);
    EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
}

// Ended by a double click, the guide runs outside any command: the refusal
// of a guide that catches no dot is still said.
TEST_F(GjEditFm, StirrupGuideEndedByDoubleClickSaysItCaughtNoDot)
{
    const int groups = GetMylinesGroupCount();
    MessageRecorder::current()->clear();
    drive = [&](TGjEditFm& fm) { fm.Button11->click(); };
    PickGalleryItem(118, QStringLiteral("箍筋布置"), kGjEditStirrupToolTag);
    Clicks({{0, 0}, {1, 0}, {1, 1}});
    modes.MPaintBoxDblClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    ASSERT_EQ(MessageRecorder::current()->entries().size(), 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指引线没有捕捉到点钢筋，操作失败！"));
}

TEST_F(GjEditFm, DoubleClickOnADotShowsItsDataAsStored)
{
    TOLines dot{TLine(), CreateGjDotLine({0, 0}, 0.0251)};
    TGjData data;
    InitGjData(data);
    data.gjD = 0.0251;
    data.gjClass = 2;
    data.numbering = QStringLiteral("N7");
    SetGjDataOfOlines(dot, data);
    for (qsizetype i = 1; i < dot.size(); ++i)
        dot[i].LineGroupUseType = kGjDotKind;
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(ShownPages(fm.PageControl1), QStringList{QStringLiteral("点钢筋属性修改")});
        // 25.1 mm is no listed size: shown as it is, read back as it is.
        EXPECT_EQ(fm.ComboBox5->currentText(), QStringLiteral("25.1"));
        EXPECT_DOUBLE_EQ(DiameterComboValue(fm.ComboBox5), 0.0251);
        EXPECT_EQ(fm.ComboBox4->currentIndex(), 2);
        EXPECT_EQ(fm.Edit16->text(), QStringLiteral("N7"));
    };
    Open(dot);
    EXPECT_EQ(opened, 1);
    // A dot object of two dots does not open the dialog.
    dot.append(dot[1]);
    Open(dot);
    EXPECT_EQ(opened, 1);
}

TEST_F(GjEditFm, DoubleClickOnALabelReadsItsAngleAndDots)
{
    TOLines row{TLine()};
    for (double x : {0.0, 0.15, 0.3})
        row.append(CreateGjDotLine({x, 0}, 0.022));
    TOLines label = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, 0, 90, 0.5, 0.1);
    ASSERT_GT(label.size(), 2);
    struct Case
    {
        double ang;
        const char* shown;
    };
    for (const Case c : {Case{725, "5"}, Case{-30, "330"}}) {
        SetLineValue(label[1], QStringLiteral("ang="), c.ang);
        drive = [&](TGjEditFm& fm) {
            EXPECT_EQ(ShownPages(fm.PageControl1), QStringList{QStringLiteral("点筋标注")});
            EXPECT_EQ(fm.Edit37->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(fm.ComboBox3->currentText(), QStringLiteral("22"));
            // No dots on the page: none collected, no name.
            EXPECT_TRUE(fm.Edit44->text().isEmpty());
            EXPECT_TRUE(fm.SelectedSecGjOlines.isEmpty());
        };
        Open(label);
    }
    // With the dots on the page, those on the base line are collected.
    TOLines named = row;
    SetOlinesLinesAngleBracketText(named, QStringLiteral("N5"));
    for (qsizetype i = 1; i < named.size(); ++i)
        named[i].LineGroupUseType = kGjDotKind;
    AppendOlinesToMylines(named);
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(fm.SelectedSecGjOlines.size() - 1, 3);
        EXPECT_EQ(fm.Edit44->text(), QStringLiteral("N5"));
    };
    Open(label);
    EXPECT_EQ(opened, 3);
}

TEST_F(GjEditFm, DoubleClickOnARebarMarkListsThePages)
{
    SetLineValue(project.GetActiveWindowData()->BrigeDesignLine1, QStringLiteral("djLen="), 0.81234);
    TOLines mark = Bar(GetLineFromTwoPoint({0, 0}, {1, 1}), 0.016);
    mark.append(GetLineFromTwoPoint({0, 0}, {0, 1}));
    for (qsizetype i = 1; i < mark.size(); ++i)
        mark[i].LineGroupUseType = kGjSymbolMarkKind;
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(ShownPages(fm.PageControl1), QStringList{QStringLiteral("钢筋标注")});
        EXPECT_EQ(fm.Edit35->text(), QStringLiteral("0.812"));
        EXPECT_EQ(fm.Edit50->text(), QStringLiteral("0.812"));
        EXPECT_EQ(fm.ComboBox19->currentText(), QStringLiteral("16"));
        ASSERT_EQ(fm.ComboBox18->count(), project.PageCount());
        EXPECT_EQ(fm.ComboBox18->currentIndex(), project.PageIndex() - 1);
    };
    Open(mark);
    EXPECT_EQ(opened, 1);
}

TEST_F(GjEditFm, SpecifiedLengthSetsThePickedBarLine)
{
    TOLines bar{TLine(), GetLineFromTwoPoint({0, 0}, {0, 100}), GetLineFromTwoPoint({0, 100}, {200, 100}),
                GetLineFromTwoPoint({200, 100}, {200, 0})};
    TGjData data;
    InitGjData(data);
    SetGjDataOfOlines(bar, data);
    AppendOlinesToMylines(bar);
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        fm.Edit33->setText(QStringLiteral("5")); // the other group's change is not used
        fm.Edit2->setText(QStringLiteral("250"));
        fm.Button9->click();
    };
    DrawLine({180, 100}, {180, 150});
    ASSERT_EQ(GetMylinesGroupCount(), groups);
    const TOLines changed = GetLastOlinesOfMylines();
    ASSERT_EQ(changed.size(), 4);
    EXPECT_NEAR(GetLineLength(changed[2]), 250, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(changed[3]).X, 250, 1e-9);
    EXPECT_NEAR(GetLineStartPoint(changed[1]).X, 0, 1e-9);
}

TEST_F(GjEditFm, DotsBetweenTwoDotsAndALabelTurnedFromTheDialog)
{
    for (double x : {0.0, 1.0}) {
        TOLines dot{TLine(), CreateGjDotLine({x, 0}, 0.025)};
        dot[1].LineGroupUseType = kGjDotKind;
        AppendOlinesToMylines(dot);
    }
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("点筋布置"));
        fm.PageControl2->setCurrentIndex(3);
        // The start text 0 is refused and nothing is laid.
        fm.Button21->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("点筋间距必须大于0，操作失败"));
        EXPECT_EQ(fm.result(), 0);
        fm.Edit40->setText(QStringLiteral("0.25"));
        fm.Button21->click();
    };
    DrawLine({0, 0.01}, {1, 0.01});
    ASSERT_EQ(GetMylinesGroupCount(), groups + 3);
    EXPECT_NEAR(GetGjDotCentre(GetLastOlinesOfMylines()[1]).X, 0.75, 1e-9);
    EXPECT_NEAR(project.GetActiveWindowData()->jrSize, 0.0284 / 2, 1e-12);

    // Double-click on the label over the four dots of y 0; turned at 30° it
    // reads 150°, its dots laid again at the count asked for.
    TOLines row{TLine()};
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kGjDotKind).mid(1))
        row.append(o[1]);
    std::sort(row.begin() + 1, row.end(), [](const TLine& a, const TLine& b) { return a.po.X < b.po.X; });
    TOLines label = CreateGjDotRowMarkOlines(MeasuringCanvas(), row, 0, 30, 0.5, 0.1);
    AppendOlinesToMylines(label);
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(fm.Edit37->text(), QStringLiteral("30"));
        fm.Edit45->setText(QStringLiteral("3"));
        fm.Edit44->setText(QStringLiteral("N8"));
        fm.Button7->click();
    };
    Open(label);
    const TOLinesSet dots = GetMylinesOlinesSetOfUseType(kGjDotKind);
    ASSERT_EQ(dots.size() - 1, 3);
    EXPECT_EQ(GetLineAngleBracketText(dots[1][1]), QStringLiteral("N8"));
    const TOLinesSet marks = GetMylinesOlinesSetOfUseType(kRebarMarkKind);
    ASSERT_EQ(marks.size() - 1, 1);
    EXPECT_EQ(GetLineValue(marks[1][1], QStringLiteral("ang=")), 150);
}

TEST_F(GjEditFm, DotsBesideABarOneOrAlongTheWholeLine)
{
    AppendOlinesToMylines(Bar(GetLineFromTwoPoint({0, 0}, {1.05, 0})));
    const int groups = GetMylinesGroupCount();
    struct Case
    {
        QPushButton* TGjEditFm::*button;
        int dots;
    };
    for (const Case c : {Case{&TGjEditFm::Button23, 1}, Case{&TGjEditFm::Button24, 8}}) {
        ClearMylinesStore();
        AppendOlinesToMylines(Bar(GetLineFromTwoPoint({0, 0}, {1.05, 0})));
        drive = [&](TGjEditFm& fm) {
            fm.SetActivePage(QStringLiteral("点筋布置"));
            fm.PageControl2->setCurrentIndex(1);
            (fm.*c.button)->click();
        };
        DrawLine({0.5, 0.005}, {0.5, 0.3});
        ASSERT_EQ(GetMylinesGroupCount(), groups + c.dots);
        const TLine dot = GetLastOlinesOfMylines()[1];
        EXPECT_EQ(dot.LineGroupUseType, kGjDotKind);
        EXPECT_NEAR(dot.po.Y, 0.0251, 1e-9); // touching the bar on the guide's side
        EXPECT_EQ(GetLineAngleBracketText(dot), QStringLiteral("N1"));
    }
}

namespace {

// Bars A (Y 0) and B (Y 100) from X 0 to 400, and the guide's points: V2
// above A at X 200, V3 below B, V4 further along B, V5 near A at X 150.
struct BendPage
{
    int groups = 0;
    TOLines a, b;
};

BendPage TwoBars()
{
    BendPage p;
    p.a = Bar(GetLineFromTwoPoint({0, 0}, {400, 0}));
    p.b = Bar(GetLineFromTwoPoint({0, 100}, {400, 100}), 0.028);
    TGjData named = GetGjDataOfOlines(p.b);
    named.numbering = QStringLiteral("N2");
    SetGjDataOfOlines(p.b, named);
    AppendOlinesToMylines(p.a);
    AppendOlinesToMylines(p.b);
    p.groups = GetMylinesGroupCount();
    return p;
}

TPointsSet Vertices(const TOLines& bar)
{
    TPointsSet v{GetLineStartPoint(bar[1])};
    for (qsizetype i = 1; i < bar.size(); ++i)
        v.append(GetLineEndPoint(bar[i]));
    return v;
}

void ExpectPoints(const TPointsSet& got, const TPointsSet& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-6) << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-6) << i;
    }
}

} // namespace

TEST_F(GjEditFm, BendUpFromItsPageMeetsBarBFace)
{
    const BendPage page = TwoBars();
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(fm.ActivePageTitle(), QStringLiteral("钢筋弯起"));
        // The defaults put the bend point below V2's foot.
        EXPECT_EQ(fm.Edit20->text(), QStringLiteral("50"));
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("45"));
        // A leg parallel to bar B never meets it.
        fm.Edit3->setText(QStringLiteral("0"));
        fm.Button13->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("钢筋起弯后与第二钢筋对象没有交点，起弯点位置不合适，操作失败"));
        EXPECT_EQ(fm.result(), 0);
        EXPECT_EQ(GetMylinesGroupCount(), page.groups);
        fm.Edit3->setText(QStringLiteral("45"));
        fm.Edit11->setText(QStringLiteral("0.3"));
        fm.Button13->click();
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag,
                 {{100, 10}, {200, 10}, {290, 90}, {350, 90}, {150, 1}});
    ASSERT_EQ(GetMylinesGroupCount(), page.groups); // A replaced
    const TOLines bar = GetLastOlinesOfMylines();
    // The leg stops where it meets B's face: half of each outer diameter below B.
    const double k = (0.0251 + 0.0316) / 2;
    ExpectPoints(Vertices(bar), {{0, 0}, {200, 0}, {300 - k, 100 - k}, {300 - k + 0.3, 100 - k}});
    const TGjData data = GetGjDataOfOlines(bar);
    EXPECT_NEAR(data.gjD, 0.022, 1e-12);
    EXPECT_EQ(data.numbering, QStringLiteral("N1"));
    EXPECT_EQ(bar[1].LineGroupUseType, kTendonKind);

    // A bend point more than 2.1 from bar A is refused.
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        fm.Button13->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("钢筋起弯点不在钢筋对象上"));
        EXPECT_EQ(fm.result(), 0);
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag,
                 {{150, 110}, {250, 110}, {290, 190}, {350, 190}, {150, 103}});
    EXPECT_EQ(GetMylinesGroupCount(), groups);
}

TEST_F(GjEditFm, WeldedDiagonalAndBendJointFromTheirPages)
{
    const BendPage page = TwoBars();
    const TPointsSet guide{{100, 10}, {200, 10}, {290, 90}, {350, 90}, {150, 1}};
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("加焊斜筋"));
        EXPECT_EQ(fm.Edit47->text(), QStringLiteral("50"));
        EXPECT_EQ(fm.Edit18->text(), QStringLiteral("45"));
        fm.Edit22->setText(QStringLiteral("N5"));
        fm.Button17->click();
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag,
                 {guide[0], guide[1], guide[2], guide[3], guide[4]});
    // A new bar of its own diameter and name between the faces; A and B stay.
    ASSERT_EQ(GetMylinesGroupCount(), page.groups + 1);
    const TOLines welded = GetLastOlinesOfMylines();
    const double w = 0.15, faceA = (0.0251 + 0.0284) / 2, faceB = (0.0316 + 0.0284) / 2;
    const double yB = 100 - faceB, xB = 200 + (yB - faceA);
    ExpectPoints(Vertices(welded), {{200 - w, faceA}, {200, faceA}, {xB, yB}, {xB + w, yB}});
    EXPECT_NEAR(GetGjDataOfOlines(welded).gjD, 0.025, 1e-12);
    EXPECT_EQ(GetGjDataOfOlines(welded).numbering, QStringLiteral("N5"));
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kTendonKind).size() - 1, 3);

    // The bend joint replaces A and B by one bar through the inclined piece.
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("钢筋弯接"));
        EXPECT_EQ(fm.Edit24->text(), QStringLiteral("50"));
        fm.Button14->click();
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag,
                 {{100, -10}, {200, -10}, {290, 110}, {350, 110}, {150, 1}});
    ASSERT_EQ(GetMylinesGroupCount(), page.groups);
    const TOLines joined = GetLastOlinesOfMylines();
    ExpectPoints(Vertices(joined), {{0, 0}, {200, 0}, {300, 100}, {400, 100}});
    EXPECT_NEAR(GetGjDataOfOlines(joined).gjD, 0.022, 1e-12);
}

namespace {

TOLines NamedBar(TOLines lines, const QString& name, double d = 0.022, double count = 1)
{
    TGjData data;
    InitGjData(data);
    data.gjD = d;
    data.numbering = name;
    data.gjCount = count;
    SetGjDataOfOlines(lines, data);
    return lines;
}

TOLines Polyline(std::initializer_list<TUserDefPoint> points)
{
    TOLines o{TLine()};
    const TPointsSet p(points);
    for (qsizetype i = 1; i < p.size(); ++i)
        o.append(GetLineFromTwoPoint(p[i - 1], p[i]));
    return o;
}

// The bars of the page, in page order.
TOLinesSet Bars()
{
    TOLinesSet s;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kTendonKind).mid(1))
        s.append(o);
    return s;
}

} // namespace

TEST_F(GjEditFm, LengthChangesFromTheWeldAndDetailPage)
{
    // Symmetric: 0.12 at each end of a straight bar.
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {100, 0}}), QStringLiteral("N1")));
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("融接、大样"));
        fm.CheckBox1->setChecked(true);
        fm.Button22->click();
    };
    DrawLine({30, 2}, {30, 10});
    ExpectPoints(Vertices(Bars().last()), {{-0.12, 0}, {100.12, 0}});

    // One-sided near the end of the middle line: later lines shift along.
    ClearMylinesStore();
    AppendOlinesToMylines(NamedBar(Polyline({{0, 100}, {0, 0}, {200, 0}, {200, 100}}), QStringLiteral("N1")));
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        // A shortening by the whole line is refused, the bar stays.
        fm.Edit33->setText(QStringLiteral("-200"));
        fm.Button22->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("钢筋长度改变量不能大于等于钢筋线段长度，操作失败"));
        EXPECT_EQ(fm.result(), 0);
        fm.Edit33->setText(QStringLiteral("5"));
        fm.Button22->click();
    };
    DrawLine({180, 2}, {180, 10});
    ASSERT_EQ(GetMylinesGroupCount(), groups);
    ExpectPoints(Vertices(Bars().last()), {{0, 100}, {0, 0}, {205, 0}, {205, 100}});
}

TEST_F(GjEditFm, CutLengthenWeldAndHorizontalLength)
{
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {100, 0}}), QStringLiteral("N3"), 0.025));
    const auto onPage = [&](const QString& title, QPushButton* TGjEditFm::*button,
                            const std::function<void(TGjEditFm&)>& set = {}) {
        drive = [=](TGjEditFm& fm) {
            fm.SetActivePage(title);
            if (set)
                set(fm);
            (fm.*button)->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted) << MessageRecorder::current()->lastText().toStdString();
        };
    };
    // A cut gives two bars of the same record meeting at the foot point.
    onPage(QStringLiteral("融接、大样"), &TGjEditFm::Button27);
    DrawLine({40, 3}, {40, 10});
    TOLinesSet bars = Bars();
    ASSERT_EQ(bars.size(), 2);
    ExpectPoints(Vertices(bars[0]), {{0, 0}, {40, 0}});
    ExpectPoints(Vertices(bars[1]), {{40, 0}, {100, 0}});
    for (const TOLines& b : bars) {
        EXPECT_EQ(GetGjDataOfOlines(b).numbering, QStringLiteral("N3"));
        EXPECT_NEAR(GetGjDataOfOlines(b).gjD, 0.025, 1e-12);
    }

    // At the end nearer the guide: 180° goes straight on, 90° turns square.
    onPage(QStringLiteral("融接、大样"), &TGjEditFm::Button28,
           [](TGjEditFm& fm) { fm.Edit39->setText(QStringLiteral("180")); });
    DrawLine({95, 3}, {95, 10});
    ExpectPoints(Vertices(Bars().last()), {{40, 0}, {100, 0}, {100.3, 0}});
    onPage(QStringLiteral("融接、大样"), &TGjEditFm::Button28);
    DrawLine({2, 3}, {2, 10});
    ExpectPoints(Vertices(Bars().last()), {{0, 0.3}, {0, 0}, {40, 0}});

    // A weld joins a bar and a crossing bar at the crossing.
    ClearMylinesStore();
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {120, 0}}), QStringLiteral("N1")));
    AppendOlinesToMylines(NamedBar(Polyline({{100, -20}, {100, 100}}), QStringLiteral("N2"), 0.016));
    onPage(QStringLiteral("融接、大样"), &TGjEditFm::Button5);
    DrawLine({50, 2}, {102, 60});
    bars = Bars();
    ASSERT_EQ(bars.size(), 1);
    ExpectPoints(Vertices(bars[0]), {{0, 0}, {100, 0}, {100, 100}});
    EXPECT_EQ(GetGjDataOfOlines(bars[0]).numbering, QStringLiteral("N1"));

    // The horizontal line at the bend ends at E's foot moved by the distance;
    // the bar's lines left of the bend move with it.
    ClearMylinesStore();
    AppendOlinesToMylines(NamedBar(Polyline({{0, 100}, {0, 0}, {200, 0}}), QStringLiteral("N1")));
    onPage(QStringLiteral("钢筋水平长度修改"), &TGjEditFm::Button16, [](TGjEditFm& fm) {
        EXPECT_EQ(fm.Edit30->text(), QStringLiteral("30"));
        fm.Edit30->setText(QStringLiteral("10"));
    });
    DrawLine({0, 0}, {-30, -20});
    ExpectPoints(Vertices(Bars().last()), {{-20, 100}, {-20, 0}, {200, 0}});
}

TEST_F(GjEditFm, HookAtTheFaceOfTheOtherBar)
{
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {0, 120}}), QStringLiteral("N1")));
    AppendOlinesToMylines(NamedBar(Polyline({{-50, 100}, {100, 100}}), QStringLiteral("N2")));
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("弯钩制作"));
        fm.Button15->click();
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag, {{2, 50}, {10, 90}, {60, 98}});
    const TOLinesSet bars = Bars();
    ASSERT_EQ(bars.size(), 2);
    const double y = 100 - 0.0251;
    ExpectPoints(Vertices(bars.last()), {{0, 0}, {0, y}, {0.15, y}});
    EXPECT_FALSE(modes.AnyDrawingMode());
}

TEST_F(GjEditFm, DetailDrawingsOfEachNameInTwoColumns)
{
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {100, 0}}), QStringLiteral("N1"), 0.022, 2));
    AppendOlinesToMylines(NamedBar(Polyline({{0, 20}, {30, 60}}), QStringLiteral("N2")));
    AppendOlinesToMylines(NamedBar(Polyline({{0, 10}, {100, 10}}), QStringLiteral("N1"), 0.022, 3));
    AppendOlinesToMylines(
        NamedBar(Polyline({{0, 30}, {10, 30}, {10, 40}, {0, 40}, {0, 30}}), QStringLiteral("N3"), 0.012));
    const int groups = GetMylinesGroupCount();
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("融接、大样"));
        fm.Button25->click();
    };
    DrawLine({200, 200}, {500, 500});
    ASSERT_EQ(GetMylinesGroupCount(), groups + 6); // a copy and a mark per name
    EXPECT_DOUBLE_EQ(GetLineValue(project.GetActiveWindowData()->BrigeDesignLine1, QStringLiteral("djLen=")), 0.3);
    const TOLinesSet bars = Bars();
    ASSERT_EQ(bars.size(), 7);
    const TPointsSet at{{501, 499.5}, {500, 499}, {501, 498.5}};
    for (int i = 0; i < 3; ++i) {
        const TOLines& copy = bars[4 + i];
        EXPECT_NEAR(GetLineStartPoint(copy[1]).X, at[i].X, 1e-9) << i;
        EXPECT_NEAR(GetLineStartPoint(copy[1]).Y, at[i].Y, 1e-9) << i;
        EXPECT_EQ(GetLineValue(copy[1], QStringLiteral("showSegLength=")), 1);
    }
    // Each object's own count: 2 + 3 bars of N1.
    EXPECT_EQ(GetGjDataOfOlines(bars[4]).gjCount, 5);
    // A one-line bar is laid horizontal; a closed one gets its hooks.
    EXPECT_NEAR(GetLineEndPoint(bars[5][1]).X, 550, 1e-9);
    EXPECT_NEAR(GetLineEndPoint(bars[5][1]).Y, 499, 1e-9);
    EXPECT_EQ(GetLineValue(bars[6][1], QStringLiteral("guJin=")), 1);
    EXPECT_NEAR(GetLineValue(bars[6][1], QStringLiteral("GuJinExtL=")), 0.1, 1e-12);
}

namespace {

// A row of n dots named name at spacing 1 from (x0, y), and its label
// (plain, or trapezoid for markType 1).
TOLines DotRowWithLabel(const QString& name, int n, double x0, double y, int markType = 0)
{
    TOLines dots{TLine()};
    for (int i = 0; i < n; ++i)
        dots.append(CreateGjDotLine({x0 + i, y}, 0.022));
    TGjData data;
    InitGjData(data);
    data.gjD = 0.022;
    data.numbering = name;
    SetGjDataOfOlines(dots, data);
    SetOlinesUseTypeExceptTextAndArrow(kGjDotKind, dots);
    AppendOlinesLinesAsOlinesToMylines(dots);
    const TOLines label = CreateGjDotRowMarkOlines(MeasuringCanvas(), dots, markType, 45, 0.5, 0.12);
    AppendOlinesToMylines(label);
    return label;
}

// A rebar mark of the bar through (x, 0): leader up 1, short line to the right.
TOLines MarkAt(double x, const QString& name, double count)
{
    TOLines mark =
        NamedBar(TOLines{TLine(), GetLineFromTwoPoint({x, 1}, {x + 0.5, 1}), GetLineFromTwoPoint({x, 0}, {x, 1})}, name,
                 0.022, count);
    SetOlinesUseTypeExceptTextAndArrow(kGjSymbolMarkKind, mark);
    AppendOlinesToMylines(mark);
    return mark;
}

TOLines PageMark(int i = 1) { return GetMylinesOlinesSetOfUseType(kGjSymbolMarkKind).value(i); }

} // namespace

TEST_F(GjEditFm, StretchMovesEndsBeyondThePointAndRelaysLabels)
{
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {10, 0}}), QStringLiteral("N1")));
    DotRowWithLabel(QStringLiteral("N2"), 9, 1, 0.05);
    // A second page for the several-page stretch.
    project.AppendOlinesSetToPageOlinesSet({TOLines(), NamedBar(Polyline({{0, 0}, {10, 0}}), QStringLiteral("N1"))},
                                           false);
    ASSERT_EQ(project.PageCount(), 2);
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        fm.Button19->click();
    };
    DrawLine({5, -1}, {8, -3});
    ExpectPoints(Vertices(Bars().last()), {{0, 0}, {10.1, 0}});
    // The label's base line grew by 0.1: its nine dots are laid again about
    // its middle at the stored spacing, and it is marked as laid.
    const TOLinesSet labels = GetMylinesOlinesSetOfUseType(kRebarMarkKind);
    ASSERT_EQ(labels.size() - 1, 1);
    EXPECT_EQ(GetLineValue(labels[1][1], QStringLiteral("modified=")), 0);
    QList<double> xs;
    for (const TOLines& d : GetMylinesOlinesSetOfUseType(kGjDotKind).mid(1))
        xs.append(GetGjDotCentre(d[1]).X);
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), 9);
    EXPECT_NEAR(xs.first(), 1.05, 1e-9);
    EXPECT_NEAR(xs.last(), 9.05, 1e-9);

    // Every checked page is stretched and stored, the active one reloaded.
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        fm.RadioGroup3->button(1)->setChecked(true); // 竖向: nothing lies above Y 5
        fm.Edit23->setText(QStringLiteral("0.2"));
        fm.Button37->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    DrawLine({5, -1}, {8, -3});
    ExpectPoints(Vertices(Bars().last()), {{0, 0.2}, {10.1, 0.2}});
    const TOLinesSet second = project.GetPageData(2);
    ASSERT_EQ(second.size(), 2);
    ExpectPoints(Vertices(second[1]), {{0, 0.2}, {10, 0.2}});

    // Without a section object the per-section stretch is refused.
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        fm.Button38->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("指引线起点没有指向截面对象，计算失败！"));
        EXPECT_EQ(fm.result(), 0);
    };
    DrawLine({5, -1}, {8, -3});
    ExpectPoints(Vertices(Bars().last()), {{0, 0.2}, {10.1, 0.2}});
}

// A stretched label whose dots cannot be laid again (a stored spacing of 0)
// keeps its dots: the stretch of the rest stands, the user is told the
// label was left, and the window goes on.
TEST_F(GjEditFm, StretchKeepsTheDotsOfALabelThatCannotBeLaidAgain)
{
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {10, 0}}), QStringLiteral("N1")));
    TOLines label = DotRowWithLabel(QStringLiteral("N2"), 3, 1, 0.05);
    DeleteMylinesOlinesOfLine(label[1]);
    SetLineValue(label[1], QStringLiteral("segL="), 0);
    AppendOlinesToMylines(label);
    // Stretched across the label's base line.
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        fm.Button19->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    DrawLine({2.5, -1}, {8, -3});
    ExpectPoints(Vertices(Bars().last()), {{0, 0}, {10.1, 0}});
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("未重新布置")))
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kGjDotKind).size() - 1, 3);

    // The same on every checked page.
    MessageRecorder::current()->clear();
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        fm.Button37->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    };
    DrawLine({2.5, -1}, {8, -3});
    ExpectPoints(Vertices(Bars().last()), {{0, 0}, {10.2, 0}});
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("未重新布置")));
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kGjDotKind).size() - 1, 3);
}

TEST_F(GjEditFm, TrapezoidLabelKeepsEveryDotWhenStretchedAndModified)
{
    // Ten dots at 1..10 under a trapezoid label, stretched by 1.0 right of
    // 5.5: laid again at the stored spacing 1.0 they are eleven, at 1..11.
    DotRowWithLabel(QStringLiteral("N2"), 10, 1, 0.05, 1);
    const auto dotXs = [] {
        QList<double> xs;
        for (const TOLines& d : GetMylinesOlinesSetOfUseType(kGjDotKind).mid(1))
            xs.append(GetGjDotCentre(d[1]).X);
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    drive = [&](TGjEditFm& fm) {
        fm.SetActivePage(QStringLiteral("对象拉伸"));
        fm.Edit23->setText(QStringLiteral("1"));
        fm.Button19->click();
    };
    DrawLine({5.5, -1}, {8, -3});
    QList<double> xs = dotXs();
    ASSERT_EQ(xs.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(xs[i], 1 + i, 1e-9);

    // "修改" with ten dots spreads them over the whole base line 1..11.
    const TOLines label = GetMylinesOlinesSetOfUseType(kRebarMarkKind).value(1);
    ASSERT_GT(label.size(), 1);
    drive = [&](TGjEditFm& fm) {
        EXPECT_TRUE(fm.CheckBox2->isChecked());
        fm.Edit45->setText(QStringLiteral("10"));
        fm.Button31->click();
    };
    Open(label);
    xs = dotXs();
    ASSERT_EQ(xs.size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(xs[i], 1 + i * 10 / 9.0, 1e-9);
}

TEST_F(GjEditFm, RebarMarksEditedAndCountedFromTheirPage)
{
    AppendOlinesToMylines(NamedBar(Polyline({{0, 0}, {10, 0}}), QStringLiteral("N5")));
    DotRowWithLabel(QStringLiteral("N5"), 3, 1, 3);
    DotRowWithLabel(QStringLiteral("N5"), 4, 1, 5);
    DotRowWithLabel(QStringLiteral("N6"), 5, 1, 7);
    MarkAt(2, QStringLiteral("N5"), 2);

    // Counting twice gives the same count: 7 dots named N5 times the mark's 2.
    for (int pass = 0; pass < 2; ++pass) {
        drive = [&](TGjEditFm& fm) { fm.Button36->click(); };
        Open(PageMark());
        EXPECT_EQ(GetGjDataOfOlines(PageMark()).gjCount, 14) << pass;
        EXPECT_EQ(GetGjDataOfOlines(Bars().last()).gjCount, 14) << pass;
    }

    // A leader of 1.5 keeps its start on the bar; number-only shortens the
    // short line, and unchecking it writes 0 back.
    drive = [&](TGjEditFm& fm) {
        fm.Edit35->setText(QStringLiteral("1.5"));
        fm.CheckBox5->setChecked(true);
        fm.Button33->click();
    };
    Open(PageMark());
    TOLines mark = PageMark();
    ExpectPoints({GetLineStartPoint(mark[2]), GetLineEndPoint(mark[2])}, {{2, 0}, {2, 1.5}});
    EXPECT_NEAR(GetLineLength(mark[1]), project.GetActiveWindowData()->fontSize, 1e-9);
    EXPECT_EQ(GetLineValue(mark[1], QStringLiteral("showGjNumber=")), 1);
    EXPECT_EQ(mark[1].LineColor, 16711680);
    drive = [&](TGjEditFm& fm) {
        EXPECT_EQ(fm.Edit35->text(), QStringLiteral("1.5"));
        fm.CheckBox5->setChecked(false);
        fm.SpinEdit1->setValue(3);
        fm.Button33->click();
    };
    Open(PageMark());
    mark = PageMark();
    EXPECT_EQ(GetLineValue(mark[1], QStringLiteral("showGjNumber=")), 0);
    EXPECT_EQ(GetLineValue(project.GetActiveWindowData()->BrigeDesignLine1, QStringLiteral("showGjNumber=")), 0);
    EXPECT_EQ(GetGjDataOfOlines(Bars().last()).gjCount, 3);
    // The count typed becomes the base of the next count.
    drive = [&](TGjEditFm& fm) { fm.Button36->click(); };
    Open(PageMark());
    EXPECT_EQ(GetGjDataOfOlines(PageMark()).gjCount, 21);

    // Reversed: the short line turns to the left of the leader.
    drive = [&](TGjEditFm& fm) { fm.Button29->click(); };
    Open(PageMark());
    EXPECT_LT(GetLineEndPoint(PageMark()[1]).X, 2);

    // With two object selectors every mark of the page is changed.
    MarkAt(6, QStringLiteral("N5"), 1);
    for (double x : {1.0, 5.0}) {
        TOLines frame = Polyline({{x, -1}, {x + 2, -1}, {x + 2, 3}, {x, 3}, {x, -1}});
        SetOlinesUseTypeExceptTextAndArrow(kObjectSelectorKind, frame);
        AppendOlinesToMylines(frame);
    }
    drive = [&](TGjEditFm& fm) {
        fm.Edit50->setText(QStringLiteral("0.9"));
        fm.Button35->click();
    };
    Open(PageMark());
    for (int i = 1; i <= 2; ++i)
        EXPECT_NEAR(GetLineLength(PageMark(i)[2]), 0.9, 1e-9) << i;
}

TEST_F(GjEditFm, ReverseWithoutAMarkSaysWhy)
{
    AppendOlinesToMylines(Bar(GetLineFromTwoPoint({0, 0}, {400, 0})));
    const int groups = GetMylinesGroupCount();
    const TOLines bar = GetLastOlinesOfMylines();
    drive = [&](TGjEditFm& fm) {
        fm.Button29->click();
        EXPECT_EQ(fm.result(), 0);
    };
    DrawPolyline(QStringLiteral("钢筋编辑（多指引线）"), kGjEditPolylineToolTag, {{200, -20}, {200, 10}, {230, 30}});
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有选中钢筋标注对象，操作失败！"));
    EXPECT_EQ(GetMylinesGroupCount(), groups);
    EXPECT_EQ(GetLastOlinesOfMylines().size(), bar.size());
    EXPECT_EQ(GetLineEndPoint(GetLastOlinesOfMylines()[1]), GetLineEndPoint(bar[1]));
}
