// The numbering, attribute edits, segment-type, load and stage-diagram
// commands of the girder segment dialog, each started by its button on the
// dialog opened by a double click on a segment.
#include "SegmentTestPage.h"
#include "BalancedCantileverFixture.h"
#include "DispatchedFormFixture.h"
#include "segments/EleSegFm.h"

#include "drawings/SpatialDrawings.h"
#include "objects/GeoObjects.h"
#include "project/ProjectManagerEx.h"
#include "records/ObjectKinds.h"
#include "segments/SegmentNumbering.h"
#include "segments/SegmentSupports.h"

#include "forms/EditorDialog.h"
#include "forms/remain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

int V(const TOLines& o, const char* key) { return int(GetLineValue(o[1], QString::fromLatin1(key))); }

class SegmentModelCommands : public DispatchedFormTest<TeleSegFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        AppendOlinesToMylines(Frame(-1, -20, 62, 2));
    }
    void DrawCantileverGirder()
    {
        AppendOlinesSetToMylines(CantileverGirderSegments());
        AppendOlinesSetToMylines(CantileverPierSegments());
    }
    // Opens the dialog on the first segment and runs d; the dialog's result.
    int Open(const std::function<void(TeleSegFm&)>& d)
    {
        int result = -1;
        OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
            d(fm);
            result = fm.result();
        });
        return result;
    }
    QStringList PageNames() const
    {
        QStringList out;
        for (int p = 1; p <= pm.PageCount(); ++p)
            out << pm.GetPageName(p);
        return out;
    }

    TEndSectionTextService service;
};

} // namespace

// The Part's girder of 20 segments on two columns, numbered from its
// button: the grade a user set stays, and a second run gives the same.
TEST_F(SegmentModelCommands, NumberingButtonNumbersGirderAndColumns)
{
    DrawCantileverGirder();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button31->click(); }), QDialog::Accepted);
        const TOLinesSet g = OfKind(kGirderSegmentKind);
        ASSERT_EQ(g.size(), 20);
        for (int i = 1; i <= 20; ++i) {
            EXPECT_EQ(V(g[i - 1], "dyh="), i);
            EXPECT_EQ(V(g[i - 1], "jdh2="), i + 1);
        }
        EXPECT_EQ(V(g[4], "CB="), run == 0 ? 2 : 4);
        const TOLinesSet p = OfKind(kPierSegmentKind);
        ASSERT_EQ(p.size(), 4);
        const int expected[4][3] = {{21, 22, 23}, {22, 23, 24}, {23, 25, 26}, {24, 26, 27}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(V(p[k], "dyh="), expected[k][0]);
            EXPECT_EQ(V(p[k], "jdh1="), expected[k][1]);
            EXPECT_EQ(V(p[k], "jdh2="), expected[k][2]);
        }
        if (run == 0) {
            // The user's grade on segment 5, set between the runs.
            TOLinesSet mine = OfKind(kGirderSegmentKind);
            DeleteMylinesOlinesOfLine(mine[4][1]);
            SetLineValue(mine[4][1], QStringLiteral("CB="), 4);
            AppendOlinesToMylines(mine[4]);
        }
    }
}

// A gap in the girder: Cancel leaves everything; OK closes the gap and
// numbers nothing yet.
TEST_F(SegmentModelCommands, GapIsClosedOnlyWhenConfirmed)
{
    TOLinesSet g = CantileverGirderSegments();
    for (int i = 11; i <= 20; ++i)
        g[i] = MoveOlinesByOffset(g[i], 0.5, 0);
    AppendOlinesSetToMylines(g);
    MessageRecorder::current()->queueAnswer(IDCANCEL);
    EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button31->click(); }), QDialog::Rejected);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("主梁单元有间隙或错动，需要调整吗"));
    EXPECT_NEAR(GetOlinesLimit(OfKind(kGirderSegmentKind)[10]).MinX, CantileverSegmentX(11) + 0.5, 1e-12);
    EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button31->click(); }), QDialog::Accepted);
    const TOLinesSet after = OfKind(kGirderSegmentKind);
    EXPECT_NEAR(GetOlinesLimit(after[19]).MinX, CantileverSegmentX(20), 1e-12);
    EXPECT_EQ(V(after[0], "dyh="), 0);
}

// Seven stages at three a page: three pages of diagrams; a second run puts
// three new pages in their place.
TEST_F(SegmentModelCommands, StageDiagramsReplaceTheEarlierRun)
{
    DrawCantileverGirder();
    Open([](TeleSegFm& fm) { fm.Button31->click(); });
    const QStringList expected = {PageNames().first(), QStringLiteral("施工节段:1"), QStringLiteral("施工节段:2"),
                                  QStringLiteral("施工节段:3")};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Open([](TeleSegFm& fm) {
                      EXPECT_EQ(fm.SpinEdit9->value(), 3);
                      fm.Button26->click();
                  }),
                  QDialog::Accepted);
        EXPECT_EQ(PageNames(), expected);
        int copies = 0;
        for (int p = 2; p <= 4; ++p)
            for (const TOLines& o : pm.GetPageData(p))
                copies += o.size() > 1 && IsStageDiagramCopy(o) && o[1].LineGroupUseType == kGirderSegmentKind;
        EXPECT_EQ(copies, 4 + 8 + 12 + 17 + 18 + 19 + 20);
    }
    // Each page shows its traveller loads with their values: the weight of
    // 600 kN the form offers, downwards.
    int travellers = 0;
    for (int p = 2; p <= 4; ++p) {
        pm.SetPageIndex(p);
        ASSERT_NE(pm.GetActiveWindowData(), nullptr);
        EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->Line12, QStringLiteral("SH=")), 1) << p;
        for (const TOLines& o : pm.GetPageData(p))
            if (o.size() > 1 && o[1].LineGroupUseType == kSpaceNodeKind &&
                GetLineValue(o[1], QStringLiteral("WC=")) == 2) {
                ++travellers;
                EXPECT_TRUE(NodeLoadLabelRows(o[1])[0].startsWith(QStringLiteral("FT: Pz=-600 ;")))
                    << NodeLoadLabelRows(o[1])[0].toStdString();
            }
    }
    EXPECT_GT(travellers, 0);
    pm.SetPageIndex(1);
    // The drawn model is no copy, and the traveller values were kept.
    for (const TOLines& o : OfKind(kGirderSegmentKind))
        EXPECT_FALSE(IsStageDiagramCopy(o));
    EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->Line30, QStringLiteral("HenZP=")), 160);
}

// The third segment's left section is 2.5 high, the second's right 2.4.
TEST_F(SegmentModelCommands, StageDiagramsStopAtASectionStep)
{
    for (int i = 0; i < 3; ++i) {
        const TOLines sec = RectOutline(0, 0, 6, i < 2 ? 2.4 : 2.5);
        AppendOlinesToMylines(SegmentAt(3.0 * i, 3, 2.4, 2.4, i + 1, sec, sec));
    }
    EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button26->click(); }), QDialog::Rejected);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第3节段截面数据错误，操作失败！"));
    EXPECT_EQ(pm.PageCount(), 1);
}

// The current segment's group written by "修改", the batch group over five
// segments (leftmost deepest: 3 to 7 rising to the right; pour numbers left
// alone when unticked), and the simple numbering.
TEST_F(SegmentModelCommands, AttributeEdits)
{
    for (int i = 0; i < 5; ++i)
        AppendOlinesToMylines(SegmentAt(3.0 * i, 3, 3 - 0.2 * i, 2.8 - 0.2 * i, 0));
    Open([](TeleSegFm& fm) {
        fm.ComboBox1->setCurrentIndex(3);
        fm.SpinEdit1->setValue(9);
        fm.Edit1->setText(QStringLiteral("28"));
        fm.Edit2->setText(QStringLiteral("5"));
        fm.Edit3->setText(QStringLiteral("5"));
        fm.Edit4->setText(QStringLiteral("6"));
        fm.ComboBox3->setCurrentIndex(2);
        fm.Button14->click();
    });
    const TOLines current = OfKind(kGirderSegmentKind)[0];
    const std::pair<const char*, int> keys[] = {{"CB=", 3},   {"sgb=", 9},  {"lq=", 28}, {"dyh=", 5},
                                                {"jdh1=", 5}, {"jdh2=", 6}, {"HLD=", 2}};
    for (const auto& [k, v] : keys)
        EXPECT_EQ(V(current, k), v) << k;

    // An element or node number below 0 or in fractions, typed, is refused by
    // its caption and nothing changes.
    for (const char* typed : {"-5", "2.5"}) {
        SCOPED_TRACE(typed);
        MessageRecorder::current()->clear();
        Open([typed](TeleSegFm& fm) {
            fm.Edit2->clear();
            QTest::keyClicks(fm.Edit2, QString::fromLatin1(typed));
            fm.Button14->click();
        });
        EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(
            QStringLiteral("“单元号”的值“%1”").arg(QString::fromLatin1(typed))))
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_EQ(V(OfKind(kGirderSegmentKind)[0], "dyh="), 5);
    }

    // A bad age stops the batch before anything changes.
    EXPECT_EQ(Open([](TeleSegFm& fm) {
                  fm.Edit5->setText(QStringLiteral("x"));
                  fm.Button11->click();
              }),
              QDialog::Rejected);
    EXPECT_EQ(V(OfKind(kGirderSegmentKind)[0], "sgb="), 9);

    Open([](TeleSegFm& fm) {
        fm.SpinEdit2->setValue(3);
        fm.Edit5->setText(QStringLiteral("14"));
        fm.Button11->click();
    });
    QList<int> pour;
    for (const TOLines& o : OfKind(kGirderSegmentKind)) {
        pour << V(o, "sgb=");
        EXPECT_EQ(V(o, "lq="), 14);
    }
    EXPECT_EQ(pour, (QList<int>{3, 4, 5, 6, 7}));
    Open([](TeleSegFm& fm) {
        fm.CheckBox21->setChecked(false);
        fm.ComboBox2->setCurrentIndex(4);
        fm.Button11->click();
    });
    pour.clear();
    for (const TOLines& o : OfKind(kGirderSegmentKind)) {
        pour << V(o, "sgb=");
        EXPECT_EQ(V(o, "CB="), 4);
    }
    EXPECT_EQ(pour, (QList<int>{3, 4, 5, 6, 7}));

    Open([](TeleSegFm& fm) { fm.Button16->click(); });
    int i = 0;
    for (const TOLines& o : OfKind(kGirderSegmentKind)) {
        ++i;
        EXPECT_EQ(V(o, "dyh="), i);
        EXPECT_EQ(V(o, "jdh1="), i);
        EXPECT_EQ(V(o, "jdh2="), i + 1);
        EXPECT_EQ(V(o, "sgb="), i + 2);
    }
}

// The framed commands: segment types by the three buttons, the construction
// step, a restraint snapped onto a node, the wet weight of the current
// segment and the traveller loads of its step group.
TEST_F(SegmentModelCommands, FramedTypeStepLoadAndSnapCommands)
{
    const TOLines sec = RectOutline(0, 0, 6, 1);
    for (int i = 0; i < 3; ++i)
        AppendOlinesToMylines(SegmentAt(3.0 * i, 3, 1, 1, i + 1, sec, sec));
    AppendOlinesToMylines(CreateSanWeiJieDianYushuOlines({3.1, -1.05}, {1, 1, 1, 0, 0, 0}));
    for (const auto& [button, hld] : {std::pair{0, 1}, std::pair{1, 3}, std::pair{2, 0}}) {
        Open([b = button](TeleSegFm& fm) { fm.Button34[b]->click(); });
        for (const TOLines& o : OfKind(kGirderSegmentKind))
            EXPECT_EQ(V(o, "HLD="), hld) << button;
    }
    Open([](TeleSegFm& fm) {
        fm.Edit90->setText(QStringLiteral("12"));
        fm.Button39->click();
    });
    for (const TOLines& o : OfKind(kGirderSegmentKind))
        EXPECT_EQ(V(o, "SGB="), 12);

    Open([](TeleSegFm& fm) { fm.Button38->click(); });
    const TOLinesSet r = OfKind(kSpaceNodeKind);
    ASSERT_EQ(r.size(), 1);
    EXPECT_NEAR(r[0][7].Points[1].X, 3, 1e-12);
    EXPECT_NEAR(r[0][7].Points[1].Y, -1, 1e-12);

    Open([](TeleSegFm& fm) { fm.Button27->click(); });
    Open([](TeleSegFm& fm) {
        fm.Edit57->setText(QStringLiteral("500"));
        fm.Edit58->setText(QStringLiteral("700"));
        fm.TravellerButton->click();
    });
    QList<std::tuple<double, int, int, int>> loads; // x, p3, p5, WC
    for (const TOLines& o : OfKind(kSpaceNodeKind))
        if (V(o, "TYP=") == 1)
            loads.append({o[1].Points[0].X, V(o, "p3="), V(o, "p5="), V(o, "WC=")});
    std::sort(loads.begin(), loads.end());
    // 6 · 1 · 3 · 26 = 468 kN at the middle of segment 1.
    const QList<std::tuple<double, int, int, int>> expected = {
        {0, -500, -700, 2}, {1.5, -468, 0, 1}, {9, -500, 700, 2}};
    EXPECT_EQ(loads, expected);
}

// The girder's tendon is numbered "BJ=" 1 on the page and drawn, as a stage
// copy, in the diagram of its tensioning stage only.
TEST_F(SegmentModelCommands, StageDiagramsCarryTheTendonOfTheirStage)
{
    DrawCantileverGirder();
    TLine t = GetLineFromTwoPoint({CantileverSegmentX(5) + 0.5, -0.3}, {CantileverSegmentX(10) - 0.5, -0.3});
    t.LineGroupUseType = kTendonKind;
    SetLineValue(t, QStringLiteral("sgb="), 1);
    AppendOlinesToMylines({TLine(), t});
    Open([](TeleSegFm& fm) { fm.Button31->click(); });
    Open([](TeleSegFm& fm) { fm.Button26->click(); });
    const TOLinesSet drawn = OfKind(kTendonKind);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(V(drawn[0], "BJ="), 1);
    QList<int> diagrams;
    for (int p = 2; p <= pm.PageCount(); ++p)
        for (const TOLines& o : pm.GetPageData(p))
            if (o.size() > 1 && o[1].LineGroupUseType == kTendonKind) {
                EXPECT_TRUE(IsStageDiagramCopy(o));
                EXPECT_EQ(V(o, "sgjd="), 1);
                EXPECT_EQ(V(o, "BJ="), 1);
                diagrams << V(o, "SGB=");
            }
    EXPECT_EQ(diagrams, (QList<int>{2}));
}

// The drawing moves so that the girder's top-left corner lies at (X, Y);
// without a framed segment the dialog warns and stays open.
TEST_F(SegmentModelCommands, DrawingMovesToTheGivenOrigin)
{
    DrawCantileverGirder();
    EXPECT_EQ(Open([](TeleSegFm& fm) {
                  fm.Edit87->setText(QStringLiteral("100"));
                  fm.Edit88->setText(QStringLiteral("-5"));
                  fm.Button36->click();
              }),
              QDialog::Accepted);
    const TOLinesSet g = OfKind(kGirderSegmentKind);
    EXPECT_NEAR(GetOlinesLimit(g[0]).MinX, 100, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(g[0]).MaxY, -5, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(OfKind(kPierSegmentKind)[0]).MaxY, -6, 1e-9);
    // A segment in no frame.
    ClearMylinesStore();
    AppendOlinesToMylines(SegmentAt(-50, 3, 1, 1, 0));
    EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button36->click(); }), QDialog::Rejected);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("需要框选单元节段组，操作失败!"));
}

namespace {

// Records the result window's lines each time it is shown.
struct ShownResultWindow
{
    ShownResultWindow()
    {
        previous = SetEditorFormRunner([this](QDialog& d) {
            if (&d == GetWordForm())
                shown << GetWordForm()->Lines();
            return int(QDialog::Rejected);
        });
    }
    ~ShownResultWindow() { SetEditorFormRunner(previous); }
    QList<QStringList> shown;
    TEditorFormRunner previous;
};

} // namespace

// The Midas button writes the girder's raw data lines from the stage
// diagrams into the result window, shows it and closes; the ANSYS button and
// the hidden raw-data button give the block lines and keep the dialog open.
TEST_F(SegmentModelCommands, ExtractionFromItsButtons)
{
    DrawCantileverGirder();
    Open([](TeleSegFm& fm) { fm.Button31->click(); });
    Open([](TeleSegFm& fm) { fm.Button26->click(); });
    ShownResultWindow window;
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Open([](TeleSegFm& fm) {
                      EXPECT_EQ(fm.ComboBox7->currentIndex(), 1);
                      fm.Edit97->setText(QStringLiteral("150"));
                      fm.Button24->click();
                      EXPECT_EQ(fm.bridgeJointCount, 27);
                      EXPECT_EQ(fm.maxTimeCount, 7);
                      EXPECT_EQ(fm.SecOlines.size(), 21);
                  }),
                  QDialog::Accepted);
    }
    ASSERT_EQ(window.shown.size(), 2);
    EXPECT_EQ(window.shown[0], window.shown[1]);
    const QStringList& lines = window.shown[0];
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("HengZai=-150")));
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^ele\\.LineStr:="))).size(), 20);
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^阶段:"))).size(), 9);
    EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->Line30, QStringLiteral("HenZP=")), 150);

    for (bool hidden : {false, true}) {
        EXPECT_EQ(Open([hidden](TeleSegFm& fm) {
                      EXPECT_FALSE(fm.Button13->isVisibleTo(&fm));
                      (hidden ? fm.Button13 : fm.btn2)->click();
                  }),
                  QDialog::Rejected);
        ASSERT_EQ(window.shown.size(), hidden ? 4 : 3);
        const QStringList& a = window.shown.last();
        EXPECT_EQ(a.filter(QRegularExpression(QStringLiteral("^ansysLBlock"))).size(), 20);
        EXPECT_EQ(a.filter(QRegularExpression(QStringLiteral("^ansysRBlock"))).size(), 20);
        EXPECT_EQ(a.filter(QRegularExpression(QStringLiteral("^ansysPier"))).size(), 4);
        EXPECT_TRUE(a.filter(QRegularExpression(QStringLiteral("^ele\\.LineStr"))).isEmpty());
    }
}

// A parallel segment is refused before anything is stored; an unnumbered
// girder fails the node check with its element lines left in the window.
TEST_F(SegmentModelCommands, ExtractionRefusals)
{
    TOLinesSet g = CantileverGirderSegments();
    SetLineValue(g[1][1], QStringLiteral("PX="), 2);
    AppendOlinesSetToMylines(g);
    ShownResultWindow window;
    EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button24->click(); }), QDialog::Rejected);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("当前节段不是主单元节段，操作失败!"));
    EXPECT_EQ(GetLineValue(pm.GetActiveWindowData()->Line30, QStringLiteral("HenZP=")), 0);

    ClearMylinesStore();
    AppendOlinesToMylines(Frame(-1, -20, 62, 2));
    AppendOlinesSetToMylines(CantileverGirderSegments());
    EXPECT_EQ(Open([](TeleSegFm& fm) { fm.Button24->click(); }), QDialog::Rejected);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("主梁节点实际总数与编码总数不相等,请编码后再处理!"));
    EXPECT_EQ(GetWordForm()->Lines().size(), 20);
    EXPECT_TRUE(window.shown.isEmpty());
}
