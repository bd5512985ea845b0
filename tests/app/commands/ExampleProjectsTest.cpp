// The example projects of the galleries as a user meets them: each opens from
// its gallery and calculates (its frame models by "结构计算(&J)", its
// traverses by "平差数据(&P)"); the continuous beam's moment diagram has the
// span moments of a hand calculation and is part of zoom to everything; the
// example's page snaps to the joints and its snap button says so.
#include "../OrvixWindow.h"

#include "bars/AppfForm.h"
#include "bars/PropertySelFm.h"
#include "bars/InflObjectFm.h"
#include "project/LineDataBase.h"
#include "bars/StreamText.h"
#include "drawings/FrameDisplayState.h"
#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "forms/EditorDialog.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"
#include "kernel/ViewTransform.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/HostPaths.h"
#include "traverse/PinChaCalc.h"
#include "traverse/PinChaFm.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QToolButton>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

class ExampleProjects : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_editor = SetEditorFormRunner([this](QDialog& d) {
            if (auto* sel = dynamic_cast<TpropertySelFm*>(&d))
                return selector ? selector(*sel) : int(QDialog::Rejected);
            if (auto* inf = dynamic_cast<TinflObjectFm*>(&d))
                return influence ? influence(*inf) : int(QDialog::Rejected);
            auto* fm = dynamic_cast<TAppfForm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++frames;
            fm->Button5->click(); // 结构计算(&J)
            return fm->result();
        });
        m_survey = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TPinChaFm*>(&d);
            if (!fm)
                return int(QDialog::Rejected);
            ++traverses;
            // The report button of the tab the stored traverse opened on.
            for (QPushButton* b : fm->PageControl1->currentWidget()->findChildren<QPushButton*>())
                if (b->property("Tag").toInt() == rmReport)
                    b->click();
            return int(QDialog::Rejected);
        });
        m_report = SetReportHandler([this](const QStringList& lines) { reports << lines; });
    }
    void TearDown() override
    {
        SetEditorFormRunner(m_editor);
        SetFormRunner(m_survey);
        SetReportHandler(m_report);
        OrvixWindowTest::TearDown();
    }
    QMenu* Gallery(quint32 id) { return run.Ribbon->ButtonOf(run.Ribbon->ItemOfCommand(id))->menu(); }
    void Open(quint32 gallery, const QString& caption)
    {
        MessageRecorder::current()->clear();
        MessageRecorder::current()->queueAnswer(IDNO); // the save question, when asked
        QMenu* menu = Gallery(gallery);
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text().trimmed() == caption) {
                a->trigger();
                MessageRecorder::current()->clear();
                return;
            }
        FAIL() << "no example " << caption.toStdString();
    }
    // A double click on a point of the drawing, zoomed in around it so that
    // the point picks the line under it and nothing beside it.
    void DoubleClickAt(const TUserDefPoint& p, double scale)
    {
        const int w = Surface()->width(), h = Surface()->height();
        TViewTransform(run.Manager->GetActiveWindowData()->Line24)
            .SetView(p.X - w / 2 * scale, p.Y - h / 2 * scale, scale);
        run.MainForm->RedrawActivePage();
        const QPoint px = run.MainForm->UserToViewerInteger(p);
        Move(px);
        DoubleClick(px);
    }
    // Opens the 连续梁算例 and calculates its beam; the beam object as solved.
    TOLines CalculateContinuousBeam()
    {
        Open(79, QStringLiteral("连续梁算例"));
        const QList<TOLines> beams = ObjectsOnPage(kEleObjectKind);
        if (beams.size() != 1)
            return {};
        // Between two load arrows of the first span.
        DoubleClickAt({6.5, 0}, 0.01);
        for (const TOLines& o : ObjectsOnPage(kEleObjectKind))
            if (o[1].Points[0].Y == 0)
                return o;
        return {};
    }

    // The window-pick selector 单元选择器 drawn by its two corners (绘制框选对象)
    // and opened by a double click on its left edge.
    void SelectAndOpen(const TUserDefPoint& a, const TUserDefPoint& b, std::function<int(TpropertySelFm&)> drive)
    {
        const int w = Surface()->width(), h = Surface()->height();
        const double scale = 1.2 * std::max((b.X - a.X) / w, (b.Y - a.Y) / h);
        TViewTransform(run.Manager->GetActiveWindowData()->Line24)
            .SetView((a.X + b.X) / 2 - w / 2 * scale, (a.Y + b.Y) / 2 - h / 2 * scale, scale);
        run.MainForm->RedrawActivePage();
        Exec(71);
        for (const TUserDefPoint& p : {a, b}) {
            const QPoint px = run.MainForm->UserToViewerInteger(p);
            Move(px);
            Click(px);
        }
        selector = std::move(drive);
        DoubleClickAt({a.X, (a.Y + 3 * b.Y) / 4}, scale / 4);
        selector = nullptr;
    }

    int frames = 0, traverses = 0;
    QList<QStringList> reports;
    std::function<int(TpropertySelFm&)> selector;
    std::function<int(TinflObjectFm&)> influence;

private:
    TEditorFormRunner m_editor;
    TFormRunner m_survey;
    TReportHandler m_report;
};

TEST_F(ExampleProjects, EveryShippedExampleOpensAndCalculates)
{
    QStringList captions;
    for (const quint32 gallery : {79u, 122u}) {
        QMenu* menu = Gallery(gallery);
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions()) {
            const QString caption = a->text().trimmed();
            if (caption.isEmpty())
                continue;
            SCOPED_TRACE(caption.toStdString());
            captions << caption;
            Open(gallery, caption);
            ASSERT_EQ(QFileInfo(run.Manager->CurFileName()).completeBaseName(), caption);
            frames = traverses = 0;
            reports.clear();
            const int before = GetMylinesGroupCount();
            const qsizetype beams = ObjectsOnPage(kEleObjectKind).size();
            int calculable = 0;
            for (const TOLines& o : ObjectsOnPage(kEleObjectKind)) {
                ++calculable;
                // Between two load arrows, a quarter along the first element.
                const TUserDefPoint a = GetLineStartPoint(o[1]), b = GetLineEndPoint(o[1]);
                DoubleClickAt({a.X + (b.X - a.X) * 0.54, a.Y + (b.Y - a.Y) * 0.54}, 0.01);
            }
            for (const TOLines& o : ObjectsOnPage(kPinChaObjectKind)) {
                ++calculable;
                Exec(33);
                const QPoint px = run.MainForm->UserToViewerInteger(GetLineMiddlePoint(o[1]));
                Move(px);
                DoubleClick(px);
            }
            EXPECT_GT(calculable, 0) << "nothing in the example calculates";
            EXPECT_EQ(frames, beams);
            EXPECT_EQ(ObjectsOnPage(kEleObjectKind).size(), 2 * beams); // each with its moment copy
            EXPECT_EQ(traverses, ObjectsOnPage(kPinChaObjectKind).size());
            EXPECT_EQ(reports.size(), traverses);
            for (const QStringList& r : reports)
                EXPECT_GT(r.size(), 10);
            if (frames > 0) {
                EXPECT_GT(GetMylinesGroupCount(), before); // the diagram copies
            }
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
                << MessageRecorder::current()->lastText().toStdString();
        }
    }
    // Every example shipped beside the program is in a gallery.
    QStringList shipped;
    for (const QFileInfo& f : QDir(HostAppPath() + QStringLiteral("/Examples")).entryInfoList({"*.zeri"}))
        shipped << f.completeBaseName();
    std::sort(shipped.begin(), shipped.end());
    std::sort(captions.begin(), captions.end());
    EXPECT_EQ(captions, shipped);
    EXPECT_GE(shipped.size(), 2);
}

TEST_F(ExampleProjects, ContinuousBeamMomentsAlongTheSpansAsByHand)
{
    const TOLines beam = CalculateContinuousBeam();
    ASSERT_EQ(frames, 1);
    ASSERT_EQ(beam.size(), 4);
    // Three equal spans L under q on every span: by the three-moment equation
    // 2·M_B·(L + L) + M_C·L = −q·L³/4 with M_B = M_C, so M_B = −q·L²/10; in
    // an end span M(x) = q·x·(L − x)/2 + M_B·x/L, largest at x = 0.4·L; in the
    // middle span M(L/2) = q·L²/8 + M_B.
    const double q = 10, L = 12;
    const double mB = -q * L * L / 10;
    const auto endSpan = [&](double x) { return q * x * (L - x) / 2 + mB * x / L; };
    const double middle = q * L * L / 8 + mB;
    EXPECT_NEAR(mB, -144, 1e-9);
    EXPECT_NEAR(endSpan(0.4 * L), 115.2, 1e-9);
    EXPECT_NEAR(middle, 36, 1e-9);
    // The solved end moments (diagram sign: −f3 at the i end, +f6 at the j end).
    EXPECT_NEAR(Key(beam[1], "f6="), mB, 1e-3);
    EXPECT_NEAR(-Key(beam[2], "f3="), mB, 1e-3);
    EXPECT_NEAR(Key(beam[2], "f6="), mB, 1e-3);
    EXPECT_NEAR(-Key(beam[3], "f3="), mB, 1e-3);

    // The moment copy below the beam: its diagram runs through the moments
    // inside the spans, at every tenth.
    TOLines copy;
    for (const TOLines& o : ObjectsOnPage(kEleObjectKind))
        if (o[1].Points[0].Y < 0)
            copy = o;
    ASSERT_EQ(copy.size(), 4);
    EXPECT_EQ(Key(copy[1], "fdIndex="), 3);
    PrepareInternalForceDiagramData(copy);
    const TFrameDisplayState& s = FrameDisplayState();
    for (int i = 1; i <= 9; ++i) {
        const double x = L * i / 10;
        EXPECT_NEAR(s.SpanTable[1][i], endSpan(x), 1e-3) << i;
        EXPECT_NEAR(s.SpanTable[2][i], q * x * (L - x) / 2 + mB, 1e-3) << i;
        EXPECT_NEAR(s.SpanTable[3][i], endSpan(L - x), 1e-3) << i;
    }
    EXPECT_NEAR(s.DiagramMax, 115.2, 1e-3);
    EXPECT_NEAR(s.DiagramMin, -144, 1e-3);

    // F3 shows the whole diagram: the hogging peaks over the inner supports
    // (maxH above the copy's axis) and the sagging ones 0.4·L into the end
    // spans (115.2/144 of maxH below it) lie inside the window.
    const double axis = copy[1].Points[0].Y, maxH = Key(copy[1], "maxH=");
    ASSERT_GT(maxH, 0);
    EXPECT_LE(maxH, 36.0 / 8); // scaled to the 36 m model
    Exec(33);
    const QImage image = run.MainForm->PageImage();
    const QRect window(QPoint(0, 0), image.size());
    const TUserDefPoint hogging{12, axis + maxH}, sagging{4.8, axis - maxH * 115.2 / 144};
    EXPECT_TRUE(window.contains(run.MainForm->UserToViewerInteger(hogging)));
    EXPECT_TRUE(window.contains(run.MainForm->UserToViewerInteger(sagging)));
    // The outline passes through the sagging peak: dark pixels there.
    const QPoint at = run.MainForm->UserToViewerInteger(sagging);
    int dark = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) {
            const QRgb c = image.pixel(std::clamp(at.x() + dx, 0, image.width() - 1),
                                       std::clamp(at.y() + dy, 0, image.height() - 1));
            dark += qRed(c) < 90 && qGreen(c) < 90 && qBlue(c) < 90;
        }
    EXPECT_GT(dark, 0);
}

// 修改为桥面单元 on the whole beam says what it changed and the saved project
// keeps the deck flag; 创建单元影响线 of span 2 then gives the moment over
// its left support B: with a unit load at x in a three-span beam of equal
// spans L the three-moment equations give M_B, worked out here.
TEST_F(ExampleProjects, ContinuousBeamSupportMomentInfluenceLine)
{
    Open(79, QStringLiteral("连续梁算例"));
    ASSERT_EQ(ObjectsOnPage(kEleObjectKind).size(), 1);
    int deckButton = 0;
    SelectAndOpen({-1, -1}, {37, 1}, [&](TpropertySelFm& fm) {
        ++deckButton;
        fm.Button25->click();
        return fm.result();
    });
    ASSERT_EQ(deckButton, 1);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("已将3个单元修改为桥面单元"));
    for (const TLine& l : ObjectsOnPage(kEleObjectKind)[0].mid(1))
        EXPECT_EQ(Key(l, "qm="), 1);
    // 保存工程, the new file named in the save dialog.
    QTemporaryDir saveDir;
    const QString saved = saveDir.filePath(QStringLiteral("连续梁.zeri"));
    const auto ask = run.Manager->Hooks().AskSaveFileName;
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return saved; };
    Exec(5);
    run.Manager->Hooks().AskSaveFileName = ask;
    ASSERT_TRUE(QFileInfo::exists(saved));
    int flagged = 0;
    {
        TLineFDBase db(saved, true);
        for (const TOLines& o : db.ReadOLinesSet(QStringLiteral("Page1")))
            for (qsizetype i = 1; i < o.size(); ++i)
                flagged += o[i].LineGroupUseType == kEleObjectKind && Key(o[i], "qm=") == 1;
    }
    EXPECT_EQ(flagged, 3);

    // Span 2 alone (12 to 24), its influence line.
    MessageRecorder::current()->clear();
    SelectAndOpen({11.5, -0.5}, {24.5, 0.5}, [&](TpropertySelFm& fm) {
        fm.Button22->click();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const QList<TOLines> lines = ObjectsOnPage(kInfluenceLineKind);
    ASSERT_EQ(lines.size(), 1);
    const TOLines& infl = lines[0];

    // Three-moment equations at B and C (M_A = M_D = 0) for a unit load a
    // from the left end of span s: 4L·M_B + L·M_C = r_B, L·M_B + 4L·M_C = r_C.
    const double L = 12;
    const auto mB = [L](double x) {
        const int span = std::clamp(int(x / L), 0, 2);
        const double a = x - span * L, b = L - a;
        // A load in a span acts on its two ends: −a·b·(L + b)/L at the left
        // support of the span, −a·b·(L + a)/L at the right one.
        double rB = 0, rC = 0;
        if (span == 0)
            rB = -a * b * (L + a) / L;
        else if (span == 1) {
            rB = -a * b * (L + b) / L;
            rC = -a * b * (L + a) / L;
        } else
            rC = -a * b * (L + b) / L;
        return (4 * rB - rC) / (15 * L);
    };
    EXPECT_NEAR(mB(6), -1.2, 1e-12);
    EXPECT_NEAR(mB(18), -0.9, 1e-12);
    EXPECT_NEAR(mB(30), 0.3, 1e-12);
    // The drawn ordinate of Mi at each loaded point: the segment's start value
    // (its end value for the last point), per unit of the solver's unit load.
    QMap<double, double> ordinate;
    for (qsizetype k = 1; k < infl.size(); ++k) {
        const TLine& l = infl[k];
        EXPECT_EQ(Key(l, "ie="), 2);
        ordinate[std::round(l.Points[0].X * 1000) / 1000] = Key(l, "f3=");
        ordinate[std::round(l.Points[1].X * 1000) / 1000] = Key(l, "g3=");
    }
    ASSERT_GE(ordinate.size(), 31);
    for (const double x : {1.2, 6.0, 10.8, 18.0, 22.8, 30.0, 34.8})
        EXPECT_NEAR(-ordinate.value(x, 1e9) / 1000, mB(x), 1e-3) << x;
    // The largest end moment stands between the tenths: a load a = L/√3 into
    // span 1 gives M_B = 4·a·b·(L + a)/(15·L²) = 8·L/(45·√3) (M_C as much, the
    // load as far into span 3), 0.23 % above the largest at a tenth.
    const double peak = 8 * L / (45 * std::sqrt(3.0));
    EXPECT_NEAR(std::abs(Key(infl[1], "maxM=")) / 1000, peak, 1e-5);
    EXPECT_GT(peak + mB(7.2), 2e-3);
    const double at = Key(infl[1], "maxMx=");
    EXPECT_NEAR(std::min(std::abs(at - L / std::sqrt(3.0)), std::abs(at - 3 * L + L / std::sqrt(3.0))), 0, 1e-3) << at;

    // 标注 on the influence line finds where to load it: 汽车-超20 on the
    // positive area, on the line as it is between the tenths.
    int marked = 0;
    influence = [&](TinflObjectFm& fm) {
        ++marked;
        fm.ComboBox1->setCurrentIndex(3);
        EXPECT_EQ(fm.ComboBox1->currentText(), QStringLiteral("汽超---20"));
        fm.ComboBox2->setCurrentIndex(0);
        fm.Button2->click();
        return fm.result();
    };
    const qsizetype before = GetMylinesOlinesSet().size();
    DoubleClickAt({infl[1].Points[0].X + 0.2, infl[1].Points[0].Y}, 0.01);
    influence = nullptr;
    ASSERT_EQ(marked, 1);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_GT(GetMylinesOlinesSet().size(), before);
    // The drawn axles along the line (from its start) and their loads.
    QMap<double, double> axles;
    for (const TOLines& o : ObjectsOnPage(kVehicleLiveLoadKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            for (int k = 1; k <= 5; ++k)
                if (const double w = GetLineValue(o[i], QStringLiteral("w%1=").arg(k)); w != 0)
                    axles[o[i].Points[0].X - infl[1].Points[0].X] += w;
    ASSERT_FALSE(axles.isEmpty());
    const auto heaviest = std::max_element(axles.begin(), axles.end());
    EXPECT_EQ(*heaviest, 140);
    // The value shown is that of the drawn axles on the exact line.
    double total = 0;
    for (auto a = axles.begin(); a != axles.end(); ++a)
        total -= a.value() * mB(a.key());
    const QString head = QStringLiteral("汽车-超20 Mi最大值=");
    QString shown;
    for (const TOLines& o : ObjectsOnPage(kTextKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            if (o[i].pageName.startsWith(head))
                shown = o[i].pageName;
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(shown, head + QString::number(total, 'f', 2) + QStringLiteral("kN·m"));
    // The heavy vehicle (140, 140, 120, 120 and 30 kN) stands where its total
    // on the exact line is level, its 140 kN pair astride the peak at L/√3
    // (which no axle meets): shifted either way it gives less.
    const auto heavy = [&](double shift) {
        double t = 0;
        for (auto a = axles.begin(); a != axles.end(); ++a)
            if (a.value() == 140 || a.value() == 120 || a.value() == 30)
                t -= a.value() * mB(a.key() + shift);
        return t;
    };
    EXPECT_GE(heavy(0), heavy(0.01));
    EXPECT_GE(heavy(0), heavy(-0.01));
    EXPECT_GT(std::abs(heaviest.key() - L / std::sqrt(3.0)), 0.05);
    EXPECT_LT(-mB(heaviest.key()), peak);
}

// The calculation's text lists each case solved as the one construction
// stage of the model, then the stage assembly of its elements.
TEST_F(ExampleProjects, ContinuousBeamReportListsTheCasesAndTheStageData)
{
    QStringList text;
    const TStreamTextSink before = SetStreamTextSink([&](const QStringList& lines, bool) { text = lines; });
    const TOLines beam = CalculateContinuousBeam();
    SetStreamTextSink(before);
    ASSERT_EQ(beam.size(), 4);
    ASSERT_TRUE(text.contains(QStringLiteral("  $$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$施工阶段1计算结果"
                                             "$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$$")));
    EXPECT_TRUE(text.contains(QStringLiteral("  ---------单元安装与拆除阶段信息--------------")));
    // The end moments of the load case and of the stage sum: M_B = −q·L²/10
    // at the j end of the first span (the sixth force column).
    for (const char16_t* banner :
         {u"  -------------------外荷载效应--------------", u"  ------------------阶段累加效应--------------"}) {
        const qsizetype at = text.indexOf(QString::fromUtf16(banner));
        ASSERT_GE(at, 0);
        ASSERT_GT(text.size(), at + 3);
        const QStringList row = text[at + 3].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(row.size(), 7) << text[at + 3].toStdString();
        EXPECT_EQ(row[0], QStringLiteral("1"));
        EXPECT_NEAR(row[6].toDouble(), -144, 1e-3) << text[at + 3].toStdString();
    }
    // The rotations are in the unit their heading names: at the end support
    // θA = q·L³/(24·EI) + M_B·L/(6·EI) = q·L³/(40·EI) rad, shown in mrad.
    const qsizetype at = text.indexOf(QStringLiteral(
        "  -----------------------------------结构位移(线位移：mm；角位移：mrad)-----------------------------------"));
    ASSERT_GE(at, 0);
    ASSERT_GT(text.size(), at + 3);
    const QStringList row = text[at + 3].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(row.size(), 7) << text[at + 3].toStdString();
    const double q = 10, L = 12, EI = Key(beam[1], "em=") * Key(beam[1], "iy=");
    ASSERT_GT(EI, 0);
    EXPECT_NEAR(std::fabs(row[3].toDouble()), 1000 * q * L * L * L / (40 * EI), 1e-3) << text[at + 3].toStdString();
}

// A modulus the beam cannot be solved with: 单元选择器's 参数修改 refuses it
// naming its field, leaving the beam as it was; a beam that holds one (as a
// file written before may) is refused by 结构计算 naming the element and
// the property, and no result is written.
TEST_F(ExampleProjects, ContinuousBeamWithAModulusItCannotTakeIsNotSolved)
{
    Open(79, QStringLiteral("连续梁算例"));
    ASSERT_EQ(ObjectsOnPage(kEleObjectKind).size(), 1);
    const TOLines shipped = ObjectsOnPage(kEleObjectKind)[0];
    ASSERT_EQ(shipped.size(), 4);
    const auto texts = [](const TOLines& o) {
        QStringList t;
        for (qsizetype i = 1; i < o.size(); ++i)
            t << o[i].lineStr + o[i].pageName;
        return t;
    };
    for (const char* value : {"0", "-5", "1e308"}) {
        SCOPED_TRACE(value);
        MessageRecorder::current()->clear();
        int pressed = 0;
        SelectAndOpen({-1, -1}, {37, 1}, [&](TpropertySelFm& fm) {
            ++pressed;
            fm.Edit3->setText(QString::fromLatin1(value));
            fm.Button24->click(); // 参数修改(&G)
            return fm.result();
        });
        ASSERT_EQ(pressed, 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("弹性模量(kN/m2)“%1”无效，须为大于0且不超过1E30的数值！").arg(value));
        ASSERT_EQ(ObjectsOnPage(kEleObjectKind).size(), 1);
        EXPECT_EQ(texts(ObjectsOnPage(kEleObjectKind)[0]), texts(shipped));
    }

    struct Case
    {
        double modulus;
        int element; // 0: every element
        const char16_t* message;
    };
    const Case cases[] = {
        {0, 0, u"单元1的弹性模量“0”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {-5, 2, u"单元2的弹性模量“-5”无效，须为大于0且不超过1E30的数值，无法计算！"},
        {1e308, 3, u"单元3的弹性模量“1E308”无效，须为大于0且不超过1E30的数值，无法计算！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modulus);
        Open(79, QStringLiteral("连续梁算例"));
        TOLines beam = ObjectsOnPage(kEleObjectKind)[0];
        ASSERT_EQ(beam.size(), 4);
        for (qsizetype k = 1; k < beam.size(); ++k)
            if (c.element == 0 || beam[k].LineGroupTag == c.element)
                SetLineValue(beam[k], QStringLiteral("em="), c.modulus);
        ReplaceMylinesOlinesOfLine(ObjectsOnPage(kEleObjectKind)[0][1], beam);
        const int groups = GetMylinesGroupCount();
        frames = 0;
        MessageRecorder::current()->clear();
        DoubleClickAt({6.5, 0}, 0.01); // 结构计算(&J) in the form it opens
        ASSERT_EQ(frames, 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.message));
        EXPECT_EQ(GetMylinesGroupCount(), groups);
        const TOLinesSet after = ObjectsOnPage(kEleObjectKind);
        ASSERT_EQ(after.size(), 1); // no moment copy
        EXPECT_EQ(texts(after[0]), texts(beam));
    }
}

TEST_F(ExampleProjects, ExamplePageSnapsToTheJointsAndSymbolsFollowTheView)
{
    Open(79, QStringLiteral("连续梁算例"));
    Exec(33);
    TWindowData* w = run.Manager->GetActiveWindowData();
    ASSERT_NE(w, nullptr);
    QToolButton* snap = run.MainForm->ToolButton27();
    EXPECT_TRUE(w->CharacteristicPointSnaped);
    EXPECT_TRUE(w->isEndPointSnaped);
    EXPECT_TRUE(snap->isChecked());
    // Pixel lengths of new objects (a support's 15 pixels) follow the view
    // shown: a fraction of the 36 m beam, not 15 m.
    const double scale = TViewTransform(w->Line24).Scale();
    EXPECT_NEAR(ViewerLengthToUser(15), 15 * scale, 1e-12);
    EXPECT_LT(ViewerLengthToUser(15), 1.0);

    // A line drawn from next to a joint starts on it (the snap points are
    // gathered a moment after opening).
    QTest::qWait(1300);
    Exec(37); // 折线
    Click(run.MainForm->UserToViewerInteger({12 + 3 * scale, -2 * scale}));
    Click(run.MainForm->UserToViewerInteger({12, -30 * scale}));
    Exec(23);
    const TOLines drawn = GetLastOlinesOfMylines();
    ASSERT_GT(drawn.size(), 1);
    EXPECT_EQ(GetLineStartPoint(drawn[1]).X, 12);
    EXPECT_EQ(GetLineStartPoint(drawn[1]).Y, 0);

    // A page that snaps to no kind of point shows the button up; pressing
    // it snaps to the end points.
    w->isEndPointSnaped = false;
    run.MainForm->RedrawActivePage();
    EXPECT_FALSE(snap->isChecked());
    QTest::mouseClick(snap, Qt::LeftButton);
    EXPECT_TRUE(snap->isChecked());
    EXPECT_TRUE(w->CharacteristicPointSnaped);
    EXPECT_TRUE(w->isEndPointSnaped);
}

} // namespace
