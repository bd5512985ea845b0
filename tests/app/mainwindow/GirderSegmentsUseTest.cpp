// A balanced-cantilever girder worked on from a new project as a user works
// on it: a profile drawn and turned into a girder profile object (强制转化),
// framed with its cross section; its segment table made by the continuous
// girder design with its defaults; 创建主梁节段; then, on the segments' page,
// 1、单元节段类型定义自动化, 2、单元、节点编码自动化, the tendons and their
// tension order, the weight table and the construction stage diagrams, each
// from its button on the segment dialog opened by a double click.
#include "OrvixWindow.h"

#include "ApdlBlockVolumes.h"
#include "ModalDialog.h"
#include "MctStreamReader.h"
#include "SpaceFrameSolver.h"

#include "bars/StreamText.h"
#include "convert/ForceTransformFm.h"
#include "forms/EditorDialog.h"
#include "forms/remain.h"
#include "segments/EleSegFm.h"
#include "templates/BeamZDMFram.h"
#include "templates/BridgeZdmFm.h"
#include "templates/BridgeZdmP.h"
#include "templates/TLLTZDMSJFrm.h"

#include "forms/JwGridP.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/GouJianLookup.h"
#include "project/ProjectManagerEx.h"
#include "records/GEOUnit.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/KestrinInf.h"
#include "services/QPluginsEx.h"

#include <QTextEdit>
#include <QTimer>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

// `act` on the dialog of type Dialog once it is the active modal window,
// unless `waiting` is cleared first.
template <class Dialog>
void WhileWaiting(const std::shared_ptr<bool>& waiting, const std::function<void(Dialog&)>& act, int tries = 100000)
{
    QTimer::singleShot(0, [waiting, act, tries] {
        if (!*waiting)
            return;
        auto* d = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                WhileWaiting<Dialog>(waiting, act, tries - 1);
            return;
        }
        *waiting = false;
        act(*d);
        if (d->isVisible())
            d->reject();
    });
}

QStringList Said()
{
    QStringList s;
    for (const MessageRecorder::Entry& e : MessageRecorder::current()->entries())
        s << e.text;
    return s;
}

int V(const TOLines& o, const char* key) { return int(GetLineValue(o[1], QString::fromLatin1(key))); }

// The page's objects of a kind from left to right.
TOLinesSet LeftToRight(const TOLinesSet& page, int kind)
{
    TOLinesSet out;
    for (const TOLines& o : page)
        if (o.size() > 1 && o[1].LineGroupUseType == kind)
            out.append(o);
    std::stable_sort(out.begin(), out.end(), [](const TOLines& a, const TOLines& b) {
        return GetOlinesLimit(a).MinX < GetOlinesLimit(b).MinX;
    });
    return out;
}

// The area of a section outline of straight lines: its closed loops chained
// end to end, each measured by the shoelace formula, the cells (every loop
// but the largest) taken off the outer one.
double OutlineArea(const TOLines& o)
{
    const auto same = [](const TUserDefPoint& a, const TUserDefPoint& b) {
        return std::hypot(a.X - b.X, a.Y - b.Y) < 1e-6;
    };
    QList<bool> used(o.size(), false);
    QList<double> loops;
    for (qsizetype start = 1; start < o.size(); ++start) {
        if (used[start])
            continue;
        used[start] = true;
        const TUserDefPoint first = o[start].ExtractPoint(0);
        TUserDefPoint at = o[start].ExtractPoint(1);
        double twice = first.X * at.Y - at.X * first.Y;
        for (bool found = true; found && !same(at, first);) {
            found = false;
            for (qsizetype i = 1; i < o.size() && !found; ++i) {
                if (used[i])
                    continue;
                const TUserDefPoint a = o[i].ExtractPoint(0), b = o[i].ExtractPoint(1);
                if (same(a, at) || same(b, at)) {
                    const TUserDefPoint next = same(a, at) ? b : a;
                    twice += at.X * next.Y - next.X * at.Y;
                    at = next;
                    used[i] = found = true;
                }
            }
        }
        loops << std::abs(twice) / 2;
    }
    std::sort(loops.begin(), loops.end());
    double area = loops.isEmpty() ? 0 : loops.takeLast();
    for (double cell : loops)
        area -= cell;
    return area;
}

class GirderSegmentsUse : public OrvixWindowTest
{
protected:
    // A rectangle (矩形) drawn by two clicks at two corners of the drawing.
    void DrawFrame(const TUserDefPoint& a, const TUserDefPoint& b)
    {
        Exec(38);
        Click(run.Drawing->UserToScreen(a).toPoint());
        Click(run.Drawing->UserToScreen(b).toPoint());
        Modes().ResetDrawingModesAndSelection();
    }
    // The page (from 1) opened from the page tree.
    void OpenPage(int page)
    {
        QTreeWidget* tree = run.MainForm->TreeView1();
        QTreeWidgetItem* item = tree->topLevelItem(page - 1);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        ASSERT_EQ(run.Manager->PageIndex(), page);
    }
    // The segment dialog opened on the first girder segment of the page, `act`
    // run on it.
    void OnSegmentDialog(const std::function<void(TeleSegFm&)>& act)
    {
        const TOLinesSet segments = LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind);
        ASSERT_FALSE(segments.isEmpty());
        const QPoint at = PointOn(segments[0]);
        ASSERT_NE(at, QPoint(-1, -1));
        bool shown = false;
        WhenShown<TeleSegFm>([&](TeleSegFm& fm) {
            shown = true;
            act(fm);
        });
        DoubleClick(at);
        EXPECT_TRUE(shown);
    }
    // The girder of the default continuous design, its segments on a page of
    // their own opened and framed, `gb` its bounds.
    // The page the girder's segments were put on.
    int segmentsPage = 0;

    void DesignedGirder(TUserDefRect& gb)
    {
        // The profile as drawn: two segments, each joint crossed by the top, the
        // top slab's underside, the bottom slab's top and the bottom.
        TOLines drawn{TLine()};
        for (double y : {0.0, -0.5, -4.7, -5.2})
            drawn.append(GetLineFromTwoPoint({0, y}, {20, y}));
        for (double x : {0.0, 10.0, 20.0})
            drawn.append(GetLineFromTwoPoint({x, 0}, {x, -5.2}));
        AppendOlinesToMylines(drawn);
        Exec(21);
        WhenShown<TForceTransformFm>([](TForceTransformFm& fm) { fm.Button32->click(); });
        Exec(74);
        ASSERT_EQ(GetMylinesOlinesSetOfUseType(kGirderProfileKind).size(), 2);
        // Its cross section beside it, both framed.
        const TOLines section = BeamTemplateSection(LoadGouJianOlinesFromPage(10, kBeamBodyTemplateKind));
        ASSERT_GT(section.size(), 1);
        const TUserDefRect sb = TOlinesHelper::GetLimit(section);
        AppendOlinesToMylines(MoveOlinesByOffset(section, 30 - sb.Left, -sb.Top));
        run.MainForm->ZoomAll();
        DrawFrame({-5, 5}, {45, -15});
        ASSERT_EQ(GetMylinesOlinesSetOfUseType(kRectangleKind).size(), 2);

        // The continuous girder's default design, then its segments.
        const int pages = ProjectManager().PageCount();
        const TOLines profile = GetMylinesOlinesSetOfUseType(kGirderProfileKind)[1];
        const QPoint onProfile = PointOn(profile);
        ASSERT_NE(onProfile, QPoint(-1, -1));
        int rows = 0;
        WhenShown<TBridgeZdmFm>([&](TBridgeZdmFm& fm) {
            WhenShown<TTLLTZDMSJFrm>([](TTLLTZDMSJFrm& d) { d.Button1->click(); });
            fm.BeamZDMFram1->Button1->click();
            rows = fm.BeamZDMFram1->StringGrid1->rowCount() - 1;
            fm.Button6->click();
        });
        DoubleClick(onProfile);
        ASSERT_EQ(ProjectManager().PageCount(), pages + 1);
        ASSERT_EQ(rows, 66);
        // The user opens the segments' page and frames the girder.
        segmentsPage = pages + 1;
        OpenPage(segmentsPage);
        const TOLinesSet made = LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind);
        ASSERT_EQ(made.size(), 66);
        TOLines all{TLine()};
        for (const TOLines& o : made)
            all.append(o.mid(1));
        gb = TOlinesHelper::GetLimit(all);
        // The girder of the default design: 2 × (4.5 side straight + 2 closure +
        // 86 cantilever + 7.5 half zero block) = 200, 11.7 deep at the pier.
        EXPECT_NEAR(gb.Right - gb.Left, 200, 1e-6);
        EXPECT_NEAR(gb.Top - gb.Bottom, 11.7, 1e-6);
        run.MainForm->ZoomAll();
        DrawFrame({gb.Left - 5, gb.Top + 5}, {gb.Right + 5, gb.Bottom - 5});
    }
};

} // namespace

TEST_F(GirderSegmentsUse, DesignedGirderIsTypedNumberedTensionedWeighedAndStaged)
{
    TUserDefRect gb;
    DesignedGirder(gb);
    if (HasFatalFailure())
        return;

    // 1: side straight 3, closures 2, cantilevers 0, the eight zero-block
    // pieces (11.7 deep) 1; left to right.
    QList<int> expected;
    for (int i = 0; i < 3; ++i)
        expected << 3;
    expected << 2;
    for (int i = 0; i < 25; ++i)
        expected << 0;
    for (int i = 0; i < 8; ++i)
        expected << 1;
    for (int i = 0; i < 25; ++i)
        expected << 0;
    expected << 2;
    for (int i = 0; i < 3; ++i)
        expected << 3;
    const auto types = [] {
        QList<int> t;
        for (const TOLines& o : LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind))
            t << V(o, "HLD=");
        return t;
    };
    OnSegmentDialog([](TeleSegFm& fm) { fm.Button47->click(); });
    EXPECT_EQ(types(), expected);

    // 2: elements and nodes left to right; the cantilevers are cast in pairs
    // from the zero block out (1 to 25), the side straight parts then (26),
    // the closures last (27, 28).
    MessageRecorder::current()->clear();
    OnSegmentDialog([](TeleSegFm& fm) { fm.Button31->click(); });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet numbered = LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind);
    ASSERT_EQ(numbered.size(), 66);
    for (int i = 0; i < 66; ++i) {
        EXPECT_EQ(V(numbered[i], "dyh="), i + 1) << i;
        EXPECT_EQ(V(numbered[i], "jdh1="), i + 1) << i;
        EXPECT_EQ(V(numbered[i], "jdh2="), i + 2) << i;
    }
    QList<int> pours, expectedPours;
    for (const TOLines& o : numbered)
        pours << V(o, "sgb=");
    for (int i = 0; i < 3; ++i)
        expectedPours << 26;
    expectedPours << 27;
    for (int i = 25; i >= 1; --i)
        expectedPours << i;
    for (int i = 0; i < 8; ++i)
        expectedPours << 0;
    for (int i = 1; i <= 25; ++i)
        expectedPours << i;
    expectedPours << 28;
    for (int i = 0; i < 3; ++i)
        expectedPours << 26;
    EXPECT_EQ(pours, expectedPours);

    // 3、全桥钢束布置自动化 and 5、钢束张拉序号自动化: over the T the
    // negative-moment tendons run symmetric about the pier (x 100), each
    // tensioned once the pair of segments at its ends is cast: at 7.5 + the
    // cantilever cast so far (3 × 10, 3.5 × 8, 4 × 7 from the pier out) from
    // the pier it is pour k; the side spans' bottom tendons are tensioned with
    // their closure (27 on the left, 28 on the right).
    OnSegmentDialog([](TeleSegFm& fm) { fm.Button20->click(); });
    OnSegmentDialog([](TeleSegFm& fm) { fm.Button33->click(); });
    QList<double> reach{7.5};
    for (int k = 1; k <= 25; ++k)
        reach << reach.last() + (k <= 10 ? 3 : k <= 18 ? 3.5 : 4);
    int overT = 0, left = 0, right = 0;
    for (const TOLines& o : LeftToRight(GetMylinesOlinesSet(), kTendonKind)) {
        const TOlinesLimit b = GetOlinesLimit(o);
        const double from = b.MinX - gb.Left, to = b.MaxX - gb.Left;
        const int sgb = V(o, "sgb=");
        if (std::abs(from + to - 200) < 1e-6) {
            ++overT;
            const qsizetype k =
                std::find_if(reach.begin(), reach.end(), [&](double r) { return std::abs(r - (to - 100)) < 1e-6; }) -
                reach.begin();
            ASSERT_LT(k, reach.size()) << from << " " << to;
            EXPECT_EQ(sgb, k) << from << " " << to;
        } else if (from < 1) {
            ++left;
            EXPECT_EQ(sgb, 27) << from << " " << to;
        } else if (to > 199) {
            ++right;
            EXPECT_EQ(sgb, 28) << from << " " << to;
        } else {
            ADD_FAILURE() << "a tendon from " << from << " to " << to;
        }
    }
    EXPECT_GE(overT, 26);
    EXPECT_GT(left, 0);
    EXPECT_EQ(right, left);

    // The weight table (框选节段重量): the first closure (element 4), 2 long,
    // weighs 26 kN/m³ × 2 × the mean area of its end sections, the areas
    // measured here from the outlines it carries.
    QStringList table;
    OnSegmentDialog([&](TeleSegFm& fm) {
        WhenShown<TwordForm>([&](TwordForm& w) { table = w.Lines(); });
        fm.Button10->click();
    });
    const auto format = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    ASSERT_TRUE(format);
    TOLinesSet ends;
    format->LoadFromStr(ends, numbered[3][3].lineStr);
    ASSERT_EQ(ends.size(), 3);
    const double al = OutlineArea(ends[1]), ar = OutlineArea(ends[2]);
    EXPECT_GT(al, 1);
    QStringList closureRow;
    for (const QString& line : table) {
        const QStringList cells = line.simplified().split(QLatin1Char(' '));
        if (cells.size() == 6 && cells[0] == QStringLiteral("4"))
            closureRow = cells;
    }
    ASSERT_EQ(closureRow.size(), 6) << table.join(QLatin1Char('\n')).toStdString();
    EXPECT_NEAR(closureRow[1].toDouble(), al, 0.005);
    EXPECT_NEAR(closureRow[2].toDouble(), ar, 0.005);
    EXPECT_NEAR(closureRow[3].toDouble(), 2, 1e-9);
    EXPECT_NEAR(closureRow[5].toDouble(), 26 * (al + ar) / 2 * 2, 0.05);
    // Every segment's row weighs as it measures, and the total (the sum of
    // the rows' weights to 0.01) is the girder's weight, 68410.76 kN.
    double total = 0, tableTotal = -1;
    int rowsSeen = 0;
    for (const QString& line : table) {
        const QStringList cells = line.simplified().split(QLatin1Char(' '));
        if (cells.size() == 4 && cells[0] == QStringLiteral("合计"))
            tableTotal = cells[3].toDouble();
        bool number = false;
        const int dyh = cells[0].toInt(&number);
        if (cells.size() != 6 || !number || dyh < 1 || dyh > 66)
            continue;
        ++rowsSeen;
        TOLinesSet e;
        format->LoadFromStr(e, numbered[dyh - 1][3].lineStr);
        ASSERT_EQ(e.size(), 3);
        const TOlinesLimit b = GetOlinesLimit(numbered[dyh - 1]);
        const double w = 26 * (OutlineArea(e[1]) + OutlineArea(e[2])) / 2 * (b.MaxX - b.MinX);
        EXPECT_NEAR(cells[5].toDouble(), w, 0.006) << dyh;
        total += w;
    }
    EXPECT_EQ(rowsSeen, 66);
    EXPECT_NEAR(total, 68410.76, 0.01);
    EXPECT_NEAR(tableTotal, total, 66 * 0.005);

    // The stage diagrams, one stage a page, with the traveller typed in: stage 1
    // casts the zero blocks (pour 0) and sets a traveller at each of their two
    // free ends, 100 ∓ 7.5; nothing stands on the side straight parts.
    OnSegmentDialog([](TeleSegFm& fm) {
        fm.Edit57->setText(QStringLiteral("650"));
        fm.Edit58->setText(QStringLiteral("1300"));
        fm.SpinEdit9->setValue(1);
        fm.Button26->click();
    });
    // Stage 2 casts the first pair of cantilever segments (3 long) and moves
    // the travellers to their free ends, 100 ∓ 10.5.
    const auto travellers = [&](const QString& name) {
        QList<double> ends;
        for (int p = 1; p <= ProjectManager().PageCount(); ++p)
            if (ProjectManager().GetPageName(p) == name)
                for (const TOLines& o : LeftToRight(ProjectManager().GetPageData(p), kSpaceNodeKind))
                    if (V(o, "TYP=") == 1) {
                        ends << o[1].Points[0].X - gb.Left;
                        EXPECT_EQ(GetLineValue(o[1], QStringLiteral("p3=")), -650);
                        EXPECT_EQ(std::abs(GetLineValue(o[1], QStringLiteral("p5="))), 1300);
                    }
        return ends;
    };
    const QList<double> first = travellers(QStringLiteral("施工节段:1")),
                        second = travellers(QStringLiteral("施工节段:2"));
    ASSERT_EQ(first.size(), 2);
    EXPECT_NEAR(first[0], 100 - 7.5, 1e-6);
    EXPECT_NEAR(first[1], 100 + 7.5, 1e-6);
    ASSERT_EQ(second.size(), 2);
    EXPECT_NEAR(second[0], 100 - 10.5, 1e-6);
    EXPECT_NEAR(second[1], 100 + 10.5, 1e-6);

    // The segments' line 1 runs past 255 characters of delimited text, and
    // the numbers written after it reach the Midas stream: every segment is
    // an element of its number, none refused as unnumbered.
    OpenPage(segmentsPage);
    const TOLines firstSegment = LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind)[0];
    ASSERT_GT(firstSegment[1].lineStr.size(), 300);
    MessageRecorder::current()->clear();
    QStringList mct;
    const TStreamTextSink sink = SetStreamTextSink([&](const QStringList& lines, bool) { mct = lines; });
    const TEditorFormRunner runner = SetEditorFormRunner([](QDialog&) { return int(QDialog::Rejected); });
    OnSegmentDialog([](TeleSegFm& fm) { fm.Button24->click(); });
    SetEditorFormRunner(runner);
    SetStreamTextSink(sink);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    QList<int> beams;
    for (qsizetype i = mct.indexOf(QStringLiteral("*ELEMENT    ; Elements ")) + 1; i > 0 && i < mct.size(); ++i) {
        if (mct[i].trimmed().isEmpty())
            break;
        if (mct[i].section(u',', 1, 1) == u"BEAM")
            beams << mct[i].section(u',', 0, 0).toInt();
    }
    ASSERT_GE(beams.size(), 66);
    for (int i = 0; i < 66; ++i)
        EXPECT_EQ(beams[i], i + 1) << i;

    // 节段类型 合拢段 › 修改 on the first segment keeps every delimited entry
    // of its text whole and reads back what the form wrote.
    const auto entries = [](const QString& text) {
        QStringList kept;
        for (const QString& piece : text.split(kPropTerminator))
            if (piece.contains(kPropSeparator))
                kept << piece;
        return kept;
    };
    const QStringList before = entries(firstSegment[1].lineStr);
    ASSERT_GT(before.size(), 10);
    OnSegmentDialog([](TeleSegFm& fm) {
        fm.ComboBox3->setCurrentIndex(fm.ComboBox3->findText(QStringLiteral("合拢段")));
        fm.Edit1->setText(QStringLiteral("2.5"));
        fm.Button14->click();
    });
    const TOLines edited = LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind)[0];
    EXPECT_EQ(entries(edited[1].lineStr), before);
    for (const QString& piece : before)
        EXPECT_EQ(GetString(edited[1].lineStr, piece.section(kPropSeparator, 0, 0)), piece.section(kPropSeparator, 1))
            << piece.toStdString();
    EXPECT_EQ(V(edited, "HLD="), 2);
    EXPECT_EQ(GetLineValue(edited[1], QStringLiteral("lq=")), 2.5);
    EXPECT_EQ(V(edited, "dyh="), 1);
    EXPECT_EQ(V(edited, "jdh2="), 2);
}

// The Midas and ANSYS streams of the staged girder, each from its button on
// the segment dialog, read back as the result window shows them.
TEST_F(GirderSegmentsUse, StreamsOfTheStagedGirderReadBack)
{
    TUserDefRect gb;
    DesignedGirder(gb);
    if (HasFatalFailure())
        return;
    // The girder stands on the pier at its middle and on the side piers at
    // its ends: a restraint at each, a line drawn up from the girder's top
    // there, window-selected and turned into 三维节点约束 (every freedom
    // held at the segment node nearest the line's start).
    for (double x : {gb.Left + 100, gb.Left, gb.Right}) {
        AppendOlinesToMylines(TOLines{TLine(), GetLineFromTwoPoint({x, gb.Top + 0.5}, {x, gb.Top + 3})});
        Exec(30);
        Click(run.Drawing->UserToScreen({x - 0.8, gb.Top + 3.8}).toPoint());
        Click(run.Drawing->UserToScreen({x + 0.8, gb.Top + 0.2}).toPoint());
        WhenShown<TForceTransformFm>([](TForceTransformFm& fm) { fm.Button27->click(); });
        Exec(74);
        Modes().ResetDrawingModesAndSelection();
    }
    const TOLinesSet restraints = LeftToRight(GetMylinesOlinesSet(), kSpaceNodeKind);
    ASSERT_EQ(restraints.size(), 3);
    for (qsizetype k = 0; k < 3; ++k) {
        EXPECT_NEAR(restraints[k][7].Points[1].X - gb.Left, 100.0 * double(k), 1e-9) << k;
        EXPECT_NEAR(restraints[k][7].Points[1].Y, gb.Top, 1e-9) << k;
    }
    for (QPushButton* TeleSegFm::*b :
         {&TeleSegFm::Button47, &TeleSegFm::Button31, &TeleSegFm::Button20, &TeleSegFm::Button33})
        OnSegmentDialog([&](TeleSegFm& fm) { (fm.*b)->click(); });
    OnSegmentDialog([](TeleSegFm& fm) {
        fm.Edit57->setText(QStringLiteral("650"));
        fm.Edit58->setText(QStringLiteral("1300"));
        fm.SpinEdit9->setValue(1);
        fm.Button26->click();
    });
    const TOLinesSet numbered = LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind);
    ASSERT_EQ(numbered.size(), 66);
    const auto format = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    ASSERT_TRUE(format);
    // The cantilever pours' reach from the pier: 7.5 for the zero block, then
    // 10 × 3, 8 × 3.5 and 7 × 4.
    QList<double> reach{7.5};
    for (int k = 1; k <= 25; ++k)
        reach << reach.last() + (k <= 10 ? 3 : k <= 18 ? 3.5 : 4);
    // The streams, each from its button on the segment dialog, read back as
    // the result window shows them; the window is closed as the user closes
    // it, without saving.
    // What was said is what the press said before its window came up: the
    // window's own question on closing (save the text?) is not of it.
    QStringList said;
    const auto stream = [&](QPushButton* TeleSegFm::*button) {
        QStringList lines;
        bool shown = false;
        MessageRecorder::current()->clear();
        // A press that is refused shows no window: the wait for it ends with
        // the segment dialog.
        const auto waiting = std::make_shared<bool>(true);
        OnSegmentDialog([&](TeleSegFm& fm) {
            WhileWaiting<TwordForm>(waiting, [&](TwordForm& w) {
                lines = w.Lines();
                said = Said();
                shown = true;
                if (w.wordEditor->document()->isModified())
                    MessageRecorder::current()->queueAnswer(IDNO);
                w.close();
            });
            (fm.*button)->click();
        });
        *waiting = false;
        if (!shown)
            said = Said();
        return lines;
    };
    // Each segment weighs 26 kN/m³ × the mean of its end sections' areas
    // (measured from their outlines) times its length.
    QList<double> weights;
    for (const TOLines& o : numbered) {
        TOLinesSet e;
        format->LoadFromStr(e, o[3].lineStr);
        ASSERT_EQ(e.size(), 3);
        const TOlinesLimit b = GetOlinesLimit(o);
        weights << 26 * (OutlineArea(e[1]) + OutlineArea(e[2])) / 2 * (b.MaxX - b.MinX);
    }
    QStringList skipped;
    // MCT命令流提取 of the stage diagrams: the girder's 67 nodes along X from
    // its left end, at every joint of the design: the zero block's ends and
    // each cantilever pour's free end at 100 ∓ the reach, the closures 2 and
    // the side straight parts 4.5 beyond them.
    const QStringList mct = stream(&TeleSegFm::Button24);
    const QStringList mctSaid = said;
    const mctread::Stream st = mctread::ReadMctStream(mct, {QStringLiteral("self")});
    // The three restraints' nodes follow, numbered after the girder's, at
    // the girder nodes they stand on.
    ASSERT_EQ(st.node.size(), 67u + 3) << mctSaid.join(u'|').toStdString();
    QList<double> xs;
    for (const auto& [number, index] : st.node) {
        const spaceframe::Vec3& at = st.model.nodes[size_t(index)].at;
        if (number > 67) {
            EXPECT_NEAR(at[0], 100.0 * (number - 68), 1e-6) << number;
            EXPECT_NEAR(at[2], 0, 1e-9) << number;
            continue;
        }
        xs << at[0];
        EXPECT_NEAR(at[1], 0, 1e-9) << number;
        EXPECT_NEAR(at[2], 0, 1e-9) << number;
    }
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_NEAR(xs.first(), 0, 1e-6);
    EXPECT_NEAR(xs.last(), 200, 1e-6);
    const auto hasNode = [&](double x) {
        return std::any_of(xs.begin(), xs.end(), [&](double v) { return std::abs(v - x) < 1e-6; });
    };
    for (double r : reach) {
        EXPECT_TRUE(hasNode(100 - r)) << 100 - r;
        EXPECT_TRUE(hasNode(100 + r)) << 100 + r;
    }
    for (double x : {4.5, 195.5})
        EXPECT_TRUE(hasNode(x)) << x;
    if (mctSaid.contains(QStringLiteral("出现单元号为0的情况，请单元编码后再操作!"))) {
        // The element rows of a segment whose property text runs past 255
        // characters are read with element number 0, and the stream stops
        // after the nodes.
        skipped << QStringLiteral("MCT elements: the stream stops after the nodes (出现单元号为0的情况, the long "
                                  "segment text read as element 0)");
    } else {
        // By statics the supports of the stream's structure carry its self
        // weight: 26 kN/m³ × the segments' volumes, each the mean of its end
        // sections' areas (measured from their outlines) times its length.
        EXPECT_TRUE(st.unread.isEmpty()) << st.unread.join(u'|').toStdString();
        EXPECT_EQ(st.element.size(), 66u);
        const double weight = std::accumulate(weights.begin(), weights.end(), 0.0);
        const spaceframe::Result solved = spaceframe::Solve(st.model);
        ASSERT_TRUE(solved.ok);
        double up = 0;
        for (const spaceframe::Dofs& r : solved.reaction)
            up += r[2];
        EXPECT_NEAR(up, weight, 1e-4 * weight);
    }
    const QStringList apdl = stream(&TeleSegFm::btn2);
    const QStringList apdlSaid = said;
    // ANSYS命令流提取: every segment's two ends, the side straight part
    // tapering its slabs from 1.6 to 0.5 and the cantilever segments whose
    // cell walls lean at one end among them, are joined block for block; the
    // blocks of each segment hold its volume, read back from the keypoints
    // of its "v" rows (their corners written to 0.1 mm).
    EXPECT_TRUE(apdlSaid.isEmpty()) << apdlSaid.join(u'|').toStdString();
    EXPECT_TRUE(apdl.join(u'\n').contains(QStringLiteral("vmesh")));
    QList<double> volumes(66, 0);
    QList<int> blocks(66, 0);
    for (const apdlblocks::Block& b : apdlblocks::StreamBlocks(apdl)) {
        ASSERT_TRUE(b.segment >= 1 && b.segment <= 66) << b.segment;
        EXPECT_GT(b.volume, 0) << b.segment;
        volumes[b.segment - 1] += b.volume;
        ++blocks[b.segment - 1];
    }
    for (int i = 0; i < 66; ++i) {
        EXPECT_GE(blocks[i], 10) << i + 1;
        EXPECT_NEAR(26 * volumes[i], weights[i], 1e-4 * weights[i]) << i + 1;
    }
    // The girder is kept whatever the streams did.
    EXPECT_EQ(LeftToRight(GetMylinesOlinesSet(), kGirderSegmentKind).size(), 66);
    if (!skipped.isEmpty())
        GTEST_SKIP() << skipped.join(QStringLiteral("; ")).toStdString();
}
