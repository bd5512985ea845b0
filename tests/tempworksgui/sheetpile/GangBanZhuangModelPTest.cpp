// The sheet-pile calculation mode opened by a double click on its mode
// object: each button appends its family of objects beside the frame and
// closes the form, refusals keep it open, and the diagrams as drawn.
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "sheetpile/GangBanZhuangModelP.h"

#include "../../tempworks/sheetpile/SheetPileFixture.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "records/DrawContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QCheckBox>

using namespace sheetpiletest;

namespace {

TOLines Box(double x0, double y0, double x1, double y1, int kind)
{
    TOLines o{TLine()};
    const TUserDefPoint p[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(p[i], p[(i + 1) % 4]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

class SheetPileMode : public DispatchedFormTest<TGangBanZhuangFmm>
{
protected:
    // The frame, the mode object, the feature lines and two waling rings.
    void DrawMode(bool withElements = true, const TOLinesSet& s = Profile())
    {
        AppendOlinesToMylines(Box(-30, -25, 30, 10, kRectangleKind));
        AppendOlinesToMylines(Box(-25, 5, -20, 8, kSheetPileCalcKind));
        for (qsizetype i = 1; i < s.size(); ++i)
            AppendOlinesToMylines(s[i]);
        if (withElements) {
            AppendOlinesToMylines(Box(12, -2, 16, -5, kEleObjectKind));
            AppendOlinesToMylines(Box(20, -4, 24, -7, kEleObjectKind));
        }
        before = GetMylinesOlinesSet().size();
    }
    // Clicks the button and returns the objects it appended.
    TOLinesSet Press(QPushButton* TGangBanZhuangFmm::*button, std::function<void(TGangBanZhuangFmm&)> set = {})
    {
        int result = -1;
        OpenKind(kSheetPileCalcKind, [&](TGangBanZhuangFmm& fm) {
            if (set)
                set(fm);
            (fm.*button)->click();
            result = fm.result();
        });
        accepted = result == QDialog::Accepted;
        const TOLinesSet page = GetMylinesOlinesSet();
        return TOLinesSet{TOLines()} + page.mid(before);
    }
    qsizetype before = 0;
    bool accepted = false;
};

} // namespace

TEST_F(SheetPileMode, ComponentDiagramsStandUprightAsSheetPileLoads)
{
    DrawMode();
    for (auto button : {&TGangBanZhuangFmm::Button6, &TGangBanZhuangFmm::Button8}) {
        ClearMylinesStore();
        DrawMode();
        const TOLinesSet added = Press(button);
        EXPECT_TRUE(accepted);
        ASSERT_EQ(added.size(), 7); // active, passive, water and the three surcharges
        for (qsizetype i = 1; i < added.size(); ++i) {
            EXPECT_EQ(added[i][1].LineGroupUseType, kSheetPileLoadKind);
            EXPECT_EQ(GetLineValue(added[i][1], QStringLiteral("ROT=")), 1);
            EXPECT_EQ(GetLineValue(added[i][1], QStringLiteral("GangBanZhuang=")), 1);
            for (qsizetype j = 1; j < added[i].size(); ++j) // upright: the base along the pile
                if (GetLineValue(added[i][j], QStringLiteral("BaseLine=")) == 1) {
                    EXPECT_TRUE(IsVerticalLine(added[i][j]));
                }
        }
    }
    // The combined diagrams: total active, passive and net.
    ClearMylinesStore();
    DrawMode();
    EXPECT_EQ(Press(&TGangBanZhuangFmm::Button3).size(), 4);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
}

TEST_F(SheetPileMode, PileModelsLieHorizontallyAndWalingsGetTheirRings)
{
    for (auto button : {&TGangBanZhuangFmm::Button4, &TGangBanZhuangFmm::Button10}) {
        ClearMylinesStore();
        DrawMode();
        const TOLinesSet added = Press(button);
        EXPECT_TRUE(accepted);
        ASSERT_GT(added.size(), 3);
        EXPECT_EQ(added[1][1].LineGroupUseType, kEleObjectKind);
        const TOlinesLimit b = GetOlinesLimit(added[1]);
        EXPECT_LT(b.MaxY - b.MinY, 1e-6); // the pile lies along X
        EXPECT_GT(b.MaxX - b.MinX, 10);
    }
    ClearMylinesStore();
    DrawMode();
    const TOLinesSet rings = Press(&TGangBanZhuangFmm::Button5);
    EXPECT_TRUE(accepted);
    int elements = 0;
    for (qsizetype i = 1; i < rings.size(); ++i)
        elements += rings[i][1].LineGroupUseType == kEleObjectKind;
    EXPECT_EQ(elements, 2);
}

TEST_F(SheetPileMode, SandPitsAreCalculatedByTheBeamAndKickOutButtons)
{
    for (const Sand& sand : Sands()) {
        for (auto button : {&TGangBanZhuangFmm::Button4, &TGangBanZhuangFmm::Button7}) {
            SCOPED_TRACE(QStringLiteral("φ %1 γ %2 %3")
                             .arg(sand.fi)
                             .arg(sand.g)
                             .arg(button == &TGangBanZhuangFmm::Button4 ? "beam" : "kick-out")
                             .toStdString());
            ClearMylinesStore();
            MessageRecorder::current()->clear();
            DrawMode(true, UniformSand(sand.fi, sand.g));
            const TOLinesSet added = Press(button);
            EXPECT_TRUE(accepted);
            EXPECT_GT(added.size(), 2);
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
                << MessageRecorder::current()->lastText().toStdString();
        }
    }
}

TEST_F(SheetPileMode, StabilityChecksAppendTheKickOutText)
{
    DrawMode();
    const TOLinesSet added = Press(&TGangBanZhuangFmm::Button12);
    EXPECT_TRUE(accepted);
    ASSERT_GT(added.size(), 2);
    EXPECT_TRUE(added.last()[1].pageName.startsWith(QStringLiteral("钢板桩踢脚稳定系数:K=")));
}

TEST_F(SheetPileMode, AlphaOutsideZeroToHalfAndAFrameWithoutElementsAreRefused)
{
    struct Case
    {
        QString alpha;
        bool ok;
    };
    for (const Case& c : {Case{QStringLiteral("0.5"), true}, Case{QStringLiteral("0.51"), false},
                          Case{QStringLiteral("-0.01"), false}}) {
        SCOPED_TRACE(c.alpha.toStdString());
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        DrawMode();
        const TOLinesSet added = Press(&TGangBanZhuangFmm::Button4, [&](TGangBanZhuangFmm& fm) {
            fm.CheckBox1->setChecked(true);
            fm.Edit1->setText(c.alpha);
        });
        EXPECT_EQ(accepted, c.ok);
        EXPECT_EQ(added.size() > 1, c.ok);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  c.ok ? QString() : QStringLiteral("给定的弯矩零点系数不在0~0.5之间，数据有误，操作失败"));
    }
    for (auto button : {&TGangBanZhuangFmm::Button3, &TGangBanZhuangFmm::Button6, &TGangBanZhuangFmm::Button7,
                        &TGangBanZhuangFmm::Button10}) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        DrawMode(false);
        EXPECT_EQ(Press(button).size(), 1);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("矩形框中至少有一个杆件有限元对象，没有将不能计算，操作失败！"));
    }
}

TEST_F(SheetPileMode, ModeTextAndCaptions)
{
    DrawMode();
    OpenKind(kSheetPileCalcKind, [](TGangBanZhuangFmm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("钢板桩计算模式"));
        EXPECT_TRUE(fm.RichEdit1->toPlainText().contains(QStringLiteral("弹性支点法")));
        EXPECT_EQ(fm.RichEdit2->toPlainText(), fm.RichEdit1->toPlainText());
        EXPECT_TRUE(fm.CheckBox2->isChecked());
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("10"));
        EXPECT_EQ(fm.Button7->text(), QStringLiteral("踢脚稳定、抗渗流、抗隆起计算(&W)"));
    });
}

TEST_F(SheetPileMode, CombinedDiagramsAsDrawn)
{
    DrawMode();
    const TOLinesSet added = Press(&TGangBanZhuangFmm::Button3);
    ASSERT_EQ(added.size(), 4);
    TOLines all{TLine()};
    for (qsizetype i = 1; i < added.size(); ++i)
        all += added[i].mid(1);
    const TOlinesLimit b = GetOlinesLimit(all);
    TDrawContext view;
    view.Width = 640;
    view.Height = 480;
    view.Scale = std::max((b.MaxX - b.MinX + 6) / view.Width, (b.MaxY - b.MinY + 6) / view.Height);
    view.X0 = b.MinX - 3;
    view.Y0 = b.MinY - 3;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(added, view.Width, view.Height);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/review");
    QDir().mkpath(dir);
    image.save(dir + QStringLiteral("/sheetpile-combined-diagrams.png"));
    // The three diagrams are drawn: ink in the left, middle and right thirds.
    for (int third = 0; third < 3; ++third) {
        int ink = 0;
        for (int x = third * view.Width / 3; x < (third + 1) * view.Width / 3; ++x)
            for (int y = 0; y < view.Height; ++y)
                ink += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(ink, 200) << third;
    }
}
