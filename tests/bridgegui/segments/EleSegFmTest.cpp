// The girder segment dialog opened by a double click on a segment: its
// opening values, the segment types of the framed segments, the end
// sections, the weight table and the plane bar model.
#include "SegmentTestPage.h"
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "segments/EleSegFm.h"

#include "formhost/TextReport.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "project/ProjectManagerEx.h"
#include "sections/PsbOlinesDraw.h"
#include "segments/SegmentEndSections.h"

#include <QMap>
#include <QSpinBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QButtonGroup>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QGroupBox>
#include <gtest/gtest.h>

namespace {

QList<int> PageTypes()
{
    QList<std::pair<double, int>> t;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kGirderSegmentKind))
        if (o.size() > 1)
            t.append({GetOlinesLimit(o).MinX, int(GetLineValue(o[1], QStringLiteral("HLD=")))});
    std::sort(t.begin(), t.end());
    QList<int> out;
    for (const auto& [x, h] : t)
        out << h;
    return out;
}

class GirderSegmentForm : public DispatchedFormTest<TeleSegFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        m_report = SetReportHandler([this](const QStringList& l) { report = l; });
        AppendOlinesToMylines(Frame(-1, -10, 30, 2));
        const TOLines r = RectOutline(0, 0, 6, 2), box = BoxOutline(6, 3, 0.3);
        // A 3 m pier-top block between two cantilever segments and two
        // closures, with side straight segments outside.
        const double lens[] = {3, 2, 3, 3, 3, 2, 3}, hs[] = {2, 2, 2.5, 3, 2.5, 2, 2};
        double x = 0;
        for (int i = 0; i < 7; ++i) {
            const TOLines& sec = hs[i] == 3 ? box : r;
            AppendOlinesToMylines(SegmentAt(x, lens[i], hs[i], hs[i], i + 1, sec, sec));
            x += lens[i];
        }
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        DispatchedFormTest::TearDown();
    }
    void Press(QPushButton* TeleSegFm::*button)
    {
        OpenKind(kGirderSegmentKind, [button](TeleSegFm& fm) { (fm.*button)->click(); });
    }

    QStringList report;

private:
    TReportHandler m_report;
};

} // namespace

TEST_F(GirderSegmentForm, OpensOnTheSegmentWithItsValues)
{
    TEndSectionTextService service;
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("主梁节段"));
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("C40")); // no "CB=" on the segment
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("1"));
        EXPECT_EQ(fm.Edit57->text(), QStringLiteral("600"));
        EXPECT_EQ(fm.Edit58->text(), QStringLiteral("600"));
        EXPECT_EQ(fm.Edit97->text(), QStringLiteral("160"));
        // The girder-wide values sit with the numbered steps that use them.
        auto* group = qobject_cast<QGroupBox*>(fm.Edit97->parentWidget());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->title(), QStringLiteral("桥梁自动处理"));
        EXPECT_EQ(fm.Button31->parentWidget(), group);
        // The framed girder is 19 long.
        EXPECT_EQ(fm.Edit27->text(), QStringLiteral("6")); // round(17/3)
        EXPECT_EQ(fm.Edit66->text(), QStringLiteral("6")); // round(19/3)
        EXPECT_EQ(fm.Edit62->text(), QStringLiteral("7"));
        EXPECT_NEAR(fm.Edit64->text().toDouble(), 17.0 / 3, 1e-12);
    });
}

TEST_F(GirderSegmentForm, ClassificationMarksTheFramedSegments)
{
    Press(&TeleSegFm::Button47);
    EXPECT_EQ(PageTypes(), (QList<int>{3, 2, 1, 1, 1, 2, 3}));
    EXPECT_EQ(CountOfKind(kGirderSegmentKind), 7);
}

// A segment lying on top of another cannot be ordered: the dialog says so and
// neither segment leaves the page.
TEST_F(GirderSegmentForm, CoincidingSegmentsAreReportedAndThePageKept)
{
    AppendOlinesToMylines(SegmentAt(5, 2, 3, 3, 9));
    const TOLinesSet before = GetMylinesOlinesSet();
    int shown = -1;
    OpenKind(kGirderSegmentKind, [&](TeleSegFm& fm) {
        fm.Button47->click();
        shown = fm.result();
    });
    EXPECT_EQ(shown, QDialog::Rejected);
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("单元号3与单元号9")));
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(CountOfKind(kGirderSegmentKind), 8);
    for (qsizetype i = 1; i < after.size(); ++i)
        EXPECT_EQ(after[i][1].lineStr, before[i][1].lineStr);
}

TEST_F(GirderSegmentForm, EndSectionGoesBelowTheSegment)
{
    TEndSectionTextService service;
    const int n = GetMylinesOlinesSet().size();
    Press(&TeleSegFm::Button7);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), n + 1);
    const TOlinesLimit b = GetOlinesLimit(page.last());
    EXPECT_NEAR(b.MinX, 0, 1e-12);
    EXPECT_NEAR(b.MaxY, -5, 1e-12);
    EXPECT_NEAR(b.MaxX - b.MinX, 6, 1e-12);
}

TEST_F(GirderSegmentForm, WeightTableOfTheFramedSegments)
{
    TEndSectionTextService service;
    Press(&TeleSegFm::Button10);
    ASSERT_EQ(report.size(), 12);
    EXPECT_EQ(report[0], QStringLiteral("--------------主梁节段计算结果--------------"));
    // 16 m of 6 × 2 rectangles and 3 m of the box 6 × 3 with a 5.4 × 2.4 cell.
    const double v = 12 * 16 + 3 * (18 - 5.4 * 2.4);
    EXPECT_EQ(report[11],
              QStringLiteral("合计             ") + QString::asprintf("%24.2f%10.2f%11.2f", 19.0, v, 26 * v));
}

TEST_F(GirderSegmentForm, MissingLineFormatServiceStopsTheCommands)
{
    const int n = GetMylinesOlinesSet().size();
    for (QPushButton* TeleSegFm::*b : {&TeleSegFm::Button10, &TeleSegFm::Button8, &TeleSegFm::Button6}) {
        MessageRecorder::current()->clear();
        Press(b);
        EXPECT_EQ(MessageRecorder::current()->lastText(), LineFormatServiceMissingMessage());
    }
    EXPECT_TRUE(report.isEmpty());
    EXPECT_EQ(GetMylinesOlinesSet().size(), n);
}

TEST_F(GirderSegmentForm, BarModelOfThePageSegments)
{
    TEndSectionTextService service;
    Press(&TeleSegFm::Button8);
    ASSERT_EQ(CountOfKind(kEleObjectKind), 1);
    const TOLines m = PageObjectOfKind(kEleObjectKind);
    ASSERT_EQ(m.size(), 8);
    EXPECT_EQ(m[7].tag1, 7);
    EXPECT_EQ(m[7].tag2, 8);
    // Two identical ends: both end areas are the common area.
    EXPECT_NEAR(GetLineValue(m[4], QStringLiteral("a=")), 18 - 5.4 * 2.4, 1e-7);
    EXPECT_NEAR(GetLineValue(m[4], QStringLiteral("a1=")), 18 - 5.4 * 2.4, 1e-7);

    // A segment without end sections: nothing is added.
    ClearMylinesStore();
    AppendOlinesToMylines(SegmentAt(0, 3, 2, 2, 1));
    Press(&TeleSegFm::Button8);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("计算有错误,"));
    EXPECT_EQ(CountOfKind(kEleObjectKind), 0);
}

// Segments led by the girder profile's long delimited text and numbered
// after it: 节段类型 合拢段 › 修改 on one keeps every key of its text, and a
// save and reopen of the project keeps them.
TEST_F(GirderSegmentForm, EditingALongSegmentTextKeepsEveryKey)
{
    const auto key = [](const char* side, int i) { return QString::fromLatin1(side) + QString::number(i) + u'='; };
    int number = 0;
    for (const TOLines& s : GetMylinesOlinesSetOfUseType(kGirderSegmentKind)) {
        if (s.size() < 2)
            continue;
        TOLines long_ = s;
        for (const char* side : {"LeftFuBanH", "RightFuBanH"})
            for (int i = 1; i <= 8; ++i)
                ParseFloat(long_[1].lineStr, key(side, i), kPropSeparator, 0.5, kPropTerminator, 14);
        ++number;
        SetLineValue(long_[1], QStringLiteral("dyh="), number);
        SetLineValue(long_[1], QStringLiteral("jdh1="), number);
        SetLineValue(long_[1], QStringLiteral("jdh2="), number + 1);
        ReplaceMylinesOlinesOfLine(s[1], long_);
    }
    ASSERT_EQ(number, 7);
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("1"));
        fm.ComboBox3->setCurrentIndex(fm.ComboBox3->findText(QStringLiteral("合拢段")));
        fm.Edit1->setText(QStringLiteral("12.5"));
        fm.Edit2->setText(QStringLiteral("1001"));
        fm.Button14->click();
    });
    const auto check = [&](const TOLinesSet& segments) {
        int edited = 0;
        for (const TOLines& s : segments) {
            if (s.size() < 2 || s[1].LineGroupUseType != kGirderSegmentKind)
                continue;
            for (const char* side : {"LeftFuBanH", "RightFuBanH"})
                for (int i = 1; i <= 8; ++i)
                    EXPECT_EQ(GetString(s[1].lineStr, key(side, i)), QStringLiteral("0.50000000000000")) << side << i;
            if (GetLineValue(s[1], QStringLiteral("dyh=")) == 1001) {
                ++edited;
                EXPECT_EQ(GetLineValue(s[1], QStringLiteral("HLD=")), 2);
                EXPECT_EQ(GetLineValue(s[1], QStringLiteral("lq=")), 12.5);
                EXPECT_EQ(GetLineValue(s[1], QStringLiteral("jdh2=")), 2);
            }
        }
        EXPECT_EQ(edited, 1);
    };
    check(GetMylinesOlinesSet());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("节段.zeri"));
    const auto ask = pm.Hooks().AskSaveFileName;
    pm.Hooks().AskSaveFileName = [&](const QString&) { return file; };
    const bool saved = pm.SaveProject();
    pm.Hooks().AskSaveFileName = ask;
    ASSERT_TRUE(saved);
    TProjectManager again;
    again.Hooks().DrawingAreaSize = [] { return QSize(200, 100); };
    again.OpenProject(file);
    check(again.GetPageData(1));
}

// Showing a page brings back the values remembered in the page's window
// data, but only where its marker key is set; the display choice is written
// to the program's display line.
TEST_F(GirderSegmentForm, PagesRestoreRememberedValues)
{
    TWindowData* w = pm.GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    w->Line28.lineStr = QStringLiteral("H1=1.5D1=0.2D2=0.3R=8DH=0.1TD=2");
    w->Line27.lineStr = QStringLiteral("LH2=4"); // no "LH1=": nothing restored
    for (const TOLines& s : GetMylinesOlinesSetOfUseType(kGirderSegmentKind)) {
        if (s.size() < 2)
            continue;
        TOLines marked = s;
        SetLineValue(marked[1], QStringLiteral("SGB="), 4);
        ReplaceMylinesOlinesOfLine(s[1], marked);
    }
    const TLine saved = DisplayControlLine();
    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        auto show = [&](const QString& caption) {
            for (int i = 0; i < fm.PageControl1->count(); ++i)
                if (fm.PageControl1->tabText(i) == caption)
                    fm.PageControl1->setCurrentIndex(i);
        };
        show(QStringLiteral("负弯矩钢束"));
        QStringList got;
        for (QLineEdit* e : fm.NegativeEdits)
            got << e->text();
        EXPECT_EQ(got, (QStringList{"1.5", "0.2", "0.3", "8", "0.1", "2"}));
        // Its fields are labelled in words, not by their keys.
        QStringList labels;
        auto* layout = qobject_cast<QFormLayout*>(fm.NegativeEdits[0]->parentWidget()->layout());
        ASSERT_NE(layout, nullptr);
        for (QWidget* e : {static_cast<QWidget*>(fm.NegativeEdits[0]), static_cast<QWidget*>(fm.NegativeEdits[3]),
                           static_cast<QWidget*>(fm.NegativeEdits[4]), static_cast<QWidget*>(fm.Edit38)})
            if (auto* label = qobject_cast<QLabel*>(layout->labelForField(e)))
                labels << label->text();
        EXPECT_EQ(labels, (QStringList{"锚点下落：", "钢束半径：", "间距：", "张拉施工阶段："}));
        show(QStringLiteral("中跨底板钢束布置"));
        EXPECT_EQ(fm.MidSpanEdits[1]->text(), QStringLiteral("0.373")); // its default, not the 4 of LH2=
        show(QStringLiteral("功能2"));
        EXPECT_EQ(fm.Edit90->text(), QStringLiteral("4"));
        fm.RadioGroup1->button(3)->click();
    });
    EXPECT_EQ(GetLineValue(DisplayControlLine(), QStringLiteral("SH=")), 3);
    DisplayControlLine() = saved;
}

// Closures 1.5 long, set by hand (当前节段: 合拢段, 修改): working out the
// types again keeps them, so the parts outside them become side straight
// segments; the numbering takes the girder, pours the side parts after the
// cantilevers, and the travellers of the stages stand at the ends of the zero
// block and of the cantilevers only.
TEST_F(GirderSegmentForm, ClosuresSetByHandStayWhenTheTypesAreWorkedOutAgain)
{
    TEndSectionTextService service;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kGirderSegmentKind))
        if (o.size() > 1)
            DeleteMylinesOlinesOfLine(o[1]);
    // Side parts and closures alike 1.5 long, two cantilever segments a side
    // and an 8 m zero block: x 0, 1.5, 3 (closure), 4.5, 7.5, 10.5 (zero
    // block), 18.5, 21.5, 24.5 (closure), 26, 27.5 to 29.
    const TOLines r = RectOutline(0, 0, 6, 2);
    const double lens[] = {1.5, 1.5, 1.5, 3, 3, 8, 3, 3, 1.5, 1.5, 1.5};
    const double hs[] = {2, 2, 2, 2.5, 2.8, 3, 2.8, 2.5, 2, 2, 2};
    double x = 0;
    for (int i = 0; i < 11; ++i) {
        AppendOlinesToMylines(SegmentAt(x, lens[i], hs[i], hs[i], i + 1, r, r));
        x += lens[i];
    }
    Press(&TeleSegFm::Button47);
    EXPECT_EQ(PageTypes(), (QList<int>{0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
    for (double at : {3.0, 24.5})
        for (TOLines o : GetMylinesOlinesSetOfUseType(kGirderSegmentKind))
            if (o.size() > 1 && std::abs(GetOlinesLimit(o).MinX - at) < 1e-9) {
                drive = [](QDialog& d) {
                    auto& fm = dynamic_cast<TeleSegFm&>(d);
                    fm.ComboBox3->setCurrentIndex(2);
                    fm.Button14->click();
                    return fm.result();
                };
                ActiveOlinesForm(o);
            }
    EXPECT_EQ(PageTypes(), (QList<int>{0, 0, 2, 0, 0, 1, 0, 0, 2, 0, 0}));
    Press(&TeleSegFm::Button47);
    EXPECT_EQ(PageTypes(), (QList<int>{3, 3, 2, 0, 0, 1, 0, 0, 2, 3, 3}));

    MessageRecorder::current()->clear();
    Press(&TeleSegFm::Button31);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    QList<std::pair<double, int>> pours;
    for (const TOLines& o : GetMylinesOlinesSetOfUseType(kGirderSegmentKind))
        if (o.size() > 1)
            pours.append({GetOlinesLimit(o).MinX, int(GetLineValue(o[1], QStringLiteral("sgb=")))});
    std::sort(pours.begin(), pours.end());
    QList<int> p;
    for (const auto& [at, sgb] : pours)
        p << sgb;
    // The zero block 0, the cantilevers from it outwards 1 and 2, the side
    // parts 3, the closures 4 and 5.
    EXPECT_EQ(p, (QList<int>{3, 3, 4, 2, 1, 0, 1, 2, 5, 3, 3}));

    OpenKind(kGirderSegmentKind, [](TeleSegFm& fm) {
        fm.SpinEdit9->setValue(1);
        fm.Button26->click();
    });
    QMap<QString, QList<double>> travellers;
    for (int page = 1; page <= pm.PageCount(); ++page)
        for (const TOLines& o : pm.GetPageData(page))
            if (o.size() > 1 && o[1].LineGroupUseType == kSpaceNodeKind &&
                GetLineValue(o[1], QStringLiteral("TYP=")) == 1)
                travellers[pm.GetPageName(page)] << o[1].Points[0].X;
    for (QList<double>& ends : travellers)
        std::sort(ends.begin(), ends.end());
    EXPECT_EQ(travellers.value(QStringLiteral("施工节段:1")), (QList<double>{10.5, 18.5}));
    EXPECT_EQ(travellers.value(QStringLiteral("施工节段:2")), (QList<double>{7.5, 21.5}));
    for (auto it = travellers.cbegin(); it != travellers.cend(); ++it)
        for (double at : it.value())
            EXPECT_TRUE(at > 4.5 - 1e-9 && at < 24.5 + 1e-9) << it.key().toStdString() << " " << at;
}
