// A steel-pipe Bailey support from the shipped template in the real windows:
// 桥梁临时结构计算模式 (75) › 钢管贝雷满堂支架计算模式II puts the support on a
// new page; a double click on its elevation opens "钢管贝雷支架", and each of
// its model buttons is pressed in turn. Every solved model is checked by
// statics against its own loads, and each member's loads against the
// reactions of the member above it; the panel count table against its rule
// by hand. The elevation update refuses on the template's plain columns and
// keeps the page; once the columns are redrawn through their own form it
// redraws the elevation. The project is saved, opened again and still holds
// every model.
#include "OrvixWindow.h"

#include "ModalDialog.h"
#include "PageKindCount.h"

#include "bailey/GanGuanBeLeiFm.h"
#include "bailey/GangGuanLiZhuFm.h"
#include "modes/JiSuanMoShiFrm.h"

#include "kernel/LineMeasure.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

// A solved model as the first of its result pages shows it: supports,
// element object, loads.
struct TModel
{
    TOLines elements;
    QList<TUserDefPoint> supports;
    QList<std::pair<double, double>> pointLoads; // x, p (downwards)
    double uniform = 0, uniformMoment = 0;       // Σ q·l and Σ q·l·x
};

TModel FirstPage(const TOLinesSet& added)
{
    TModel m;
    for (const TOLines& o : added) {
        if (o.size() < 2)
            continue;
        const int kind = o[1].LineGroupUseType;
        if (kind == kEleObjectKind) {
            if (!m.elements.isEmpty())
                break; // the next page
            m.elements = o;
        } else if (kind == kSupportKind && m.elements.isEmpty()) {
            m.supports << o[1].ExtractPoint(0);
        } else if (kind == kJointLoadKind) {
            m.pointLoads << std::pair{o[1].ExtractPoint(0).X, GetLineValue(o[1], QStringLiteral("p="))};
        } else if (kind == kDistributedLoadKind) {
            const double x1 = GetLineValue(o[1], QStringLiteral("pt1x=")),
                         x2 = GetLineValue(o[1], QStringLiteral("pt2x="));
            const double ql = GetLineValue(o[1], QStringLiteral("q=")) * std::abs(x2 - x1);
            m.uniform += ql;
            m.uniformMoment += ql * (x1 + x2) / 2;
        }
    }
    return m;
}

// The vertical force the elements meeting at a point take from it: each
// element's end force (axial f1/f4, shear f2/f5) turned into the vertical.
double ReactionAt(const TOLines& elements, const TUserDefPoint& at)
{
    double r = 0;
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const TLine& e = elements[i];
        if (e.LineGroupUseType != kEleObjectKind)
            continue;
        const double th = std::atan2(e.Points[1].Y - e.Points[0].Y, e.Points[1].X - e.Points[0].X);
        for (int end = 0; end < 2; ++end)
            if (std::abs(e.Points[end].X - at.X) < 1e-6 && std::abs(e.Points[end].Y - at.Y) < 1e-3) {
                const double n = GetLineValue(e, end ? QStringLiteral("f4=") : QStringLiteral("f1="));
                const double v = GetLineValue(e, end ? QStringLiteral("f5=") : QStringLiteral("f2="));
                r += n * std::sin(th) + v * std::cos(th);
            }
    }
    return r;
}

// Self weight of the members by closed form: Σ length × area × unit weight,
// and its moment about x = 0.
std::pair<double, double> SelfWeight(const TOLines& elements)
{
    double w = 0, m = 0;
    for (qsizetype i = 1; i < elements.size(); ++i) {
        const TLine& e = elements[i];
        if (e.LineGroupUseType != kEleObjectKind)
            continue;
        const double g =
            GetLineLength(e) * GetLineValue(e, QStringLiteral("a=")) * GetLineValue(e, QStringLiteral("r="));
        w += g;
        m += g * (e.Points[0].X + e.Points[1].X) / 2;
    }
    return {w, m};
}

// Vertical and moment equilibrium of a solved model: its reactions carry
// its loads and its self weight.
void ExpectInEquilibrium(const TModel& m, double tolerance)
{
    ASSERT_GE(m.supports.size(), 2);
    double sumR = 0, momentR = 0;
    for (const TUserDefPoint& s : m.supports) {
        const double r = ReactionAt(m.elements, s);
        sumR += r;
        momentR += r * s.X;
    }
    const auto [w, wm] = SelfWeight(m.elements);
    double p = m.uniform + w, pm = m.uniformMoment + wm;
    for (const auto& [x, load] : m.pointLoads) {
        p += load;
        pm += load * x;
    }
    EXPECT_GT(p, w);
    EXPECT_NEAR(sumR, p, tolerance * p);
    EXPECT_NEAR(momentR, pm, tolerance * std::abs(pm));
}

QStringList TableTexts(const TOLines& table)
{
    QStringList texts;
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i].LineGroupUseType == 110 && !table[i].pageName.isEmpty())
            texts << table[i].pageName;
    return texts;
}

double NumberAfter(const QStringList& texts, const QString& label)
{
    const qsizetype i = texts.indexOf(label);
    return i >= 0 && i + 1 < texts.size() ? texts[i + 1].toDouble() : std::nan("");
}

class BaileySupportTask : public OrvixWindowTest
{
protected:
    // The support elevation double-clicked, `press` on its form; the objects
    // the form added to the page.
    TOLinesSet Press(const std::function<void(TGanGuanBeLeiFm&)>& press, bool* accepted = nullptr)
    {
        MessageRecorder::current()->clear();
        const qsizetype before = GetMylinesOlinesSet().size();
        bool up = false;
        WhenModal<TGanGuanBeLeiFm>(
            [&](TGanGuanBeLeiFm& fm) {
                up = true;
                press(fm);
                if (accepted)
                    *accepted = fm.result() == QDialog::Accepted;
            },
            100000);
        const QPoint at = PointOn(PageObjectOfKind(kBeiLeiZdmKind));
        EXPECT_GE(at.x(), 0);
        DoubleClick(at);
        EXPECT_TRUE(up);
        return GetMylinesOlinesSet().mid(before);
    }
};

} // namespace

TEST_F(BaileySupportTask, ShippedTemplateThroughEveryModelButton)
{
    WhenModal<TJiSuanMoShi_Frm>([](TJiSuanMoShi_Frm& fm) { fm.Button11->click(); }, 100000);
    Exec(75);
    ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
    EXPECT_EQ(CountOfKind(kGangGuanLiZhuKind), 2);
    EXPECT_EQ(CountOfKind(kXgMemberKind), 4);

    // The lists: the two edges of three groups, four big cross beams.
    QStringList beams;
    int lines = 0;
    Press([&](TGanGuanBeLeiFm& fm) {
        lines = fm.ComboBox2->count();
        for (int i = 0; i < fm.ComboBox1->count(); ++i)
            beams << fm.ComboBox1->itemText(i);
    });
    EXPECT_EQ(lines, 6);
    EXPECT_EQ(beams, (QStringList{QStringLiteral("第1根大横梁"), QStringLiteral("第2根大横梁"),
                                  QStringLiteral("第3根大横梁"), QStringLiteral("第4根大横梁")}));

    // The most loaded Bailey line: a uniform load along 24 m over four big
    // cross beams 7 m apart.
    bool accepted = false;
    const TModel bailey = FirstPage(Press([](TGanGuanBeLeiFm& fm) { fm.Button15->click(); }, &accepted));
    EXPECT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(bailey.supports.size(), 4);
    EXPECT_NEAR(bailey.supports[1].X - bailey.supports[0].X, 7, 1e-9);
    EXPECT_GT(bailey.uniform, 0);
    ExpectInEquilibrium(bailey, 2e-3);
    const double rFirst = ReactionAt(bailey.elements, bailey.supports[0]);
    const double rSecond = ReactionAt(bailey.elements, bailey.supports[1]);

    // The listed line (the second entry) is another line of the groups.
    const TModel listed = FirstPage(Press([](TGanGuanBeLeiFm& fm) { fm.Button7->click(); }));
    ExpectInEquilibrium(listed, 2e-3);
    EXPECT_LE(listed.uniform, bailey.uniform + 1e-9);

    // The small cross beam on the six Bailey lines under the scaffold's poles,
    // loaded alike on both sides of the girder's axis.
    const TModel small = FirstPage(Press([](TGanGuanBeLeiFm& fm) { fm.Button16->click(); }));
    ASSERT_EQ(small.supports.size(), 6);
    ASSERT_EQ(small.pointLoads.size(), 10);
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_NEAR(small.pointLoads[i].second, small.pointLoads[9 - i].second, 0.05) << i;
    ExpectInEquilibrium(small, 2e-3);
    // By tributary length: the girder (4.02 m² of concrete, 6 m wide) under
    // the template's load table weighs 1.2 × (26 × 4.02 + 2.5 × 6) +
    // 1.4 × (3 + 2) × 6 = 185.42 kN/m, and its pole rows along stand 0.8 m
    // apart: 148.34 kN on the small cross beam, each pole load to 0.1 kN.
    double poles = 0;
    for (const auto& [x, load] : small.pointLoads)
        poles += load;
    EXPECT_NEAR(poles, (1.2 * (26 * 4.02 + 2.5 * 6) + 1.4 * (3 + 2) * 6) * 0.8, 10 * 0.05);
    // The most loaded Bailey line takes the girder's 185.42 kN/m in the
    // share of its reaction among the small cross beam's reactions.
    double sum = 0, top = 0;
    for (const TUserDefPoint& s : small.supports) {
        const double r = ReactionAt(small.elements, s);
        sum += r;
        top = std::max(top, r);
    }
    EXPECT_NEAR(bailey.uniform / 24, (1.2 * (26 * 4.02 + 2.5 * 6) + 1.4 * (3 + 2) * 6) * top / sum, 0.1);

    // Without an arrow in the frame the arrow button refuses.
    const QStringList before = Page();
    EXPECT_TRUE(Press([](TGanGuanBeLeiFm& fm) { fm.Button25->click(); }).isEmpty());
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("矩形框中需要一绘制一条铅直的箭，多于一个或没有将不能计算，操作失败！"));
    EXPECT_EQ(Page(), before);

    // An arrow drawn by hand down onto the girder (箭头, two clicks) beside
    // the pole row at 12 m (a click lands a few centimetres off it): the
    // small cross beam on that row, under the same girder, is the same beam.
    Exec(43);
    Click(run.MainForm->UserToViewerInteger({12, 20}));
    Click(run.MainForm->UserToViewerInteger({12, 3}));
    Modes().ResetDrawingModesAndSelection();
    ASSERT_EQ(CountOfKind(kArrowKind), 1);
    const TModel atArrow = FirstPage(Press([](TGanGuanBeLeiFm& fm) { fm.Button25->click(); }));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(atArrow.pointLoads.size(), 10);
    for (qsizetype i = 0; i < 10; ++i)
        EXPECT_NEAR(atArrow.pointLoads[i].second, small.pointLoads[i].second, 0.05) << i;
    ExpectInEquilibrium(atArrow, 2e-3);

    // The most loaded big cross beam carries the six Bailey lines; the most
    // loaded one brings the second support's reaction of its Bailey model.
    // Its two columns take the rest by the lever rule.
    const TModel big = FirstPage(Press([](TGanGuanBeLeiFm& fm) { fm.Button17->click(); }));
    ASSERT_EQ(big.supports.size(), 2);
    ASSERT_EQ(big.pointLoads.size(), 6);
    ExpectInEquilibrium(big, 2e-3);
    double pMax = 0, p = 0, pm = 0;
    for (const auto& [x, load] : big.pointLoads) {
        pMax = std::max(pMax, load);
        p += load;
        pm += load * (x - big.supports[0].X);
    }
    EXPECT_NEAR(pMax, rSecond, 0.1);
    const auto [w, wm] = SelfWeight(big.elements);
    const double span = big.supports[1].X - big.supports[0].X;
    const double right = (pm + wm - w * big.supports[0].X) / span;
    EXPECT_NEAR(ReactionAt(big.elements, big.supports[1]), right, 1e-3 * right);
    EXPECT_NEAR(ReactionAt(big.elements, big.supports[0]), p + w - right, 1e-3 * right);

    // The first big cross beam, chosen in its list, stands on the columns
    // of its own cut with the Bailey lines; its loads are those of the most
    // loaded Bailey line, on the safe side of its own end reactions.
    const TModel first = FirstPage(Press([](TGanGuanBeLeiFm& fm) {
        fm.ComboBox1->setCurrentIndex(0);
        fm.Button18->click();
    }));
    ASSERT_EQ(first.pointLoads.size(), 6);
    double firstMax = 0;
    for (const auto& [x, load] : first.pointLoads)
        firstMax = std::max(firstMax, load);
    EXPECT_NEAR(firstMax, rSecond, 0.1);
    EXPECT_GT(firstMax, rFirst);
    ExpectInEquilibrium(first, 2e-3);

    // The panel count table: by hand n1 = ⌊1.2·M/788.2⌋ + 1, n2 = ⌊1.2·Q/245.2⌋ + 1
    // for a single row of plain panels, and ⌈max(n1, n2)/2⌉ groups.
    const TOLinesSet tables = Press([](TGanGuanBeLeiFm& fm) { fm.Button4->click(); });
    ASSERT_EQ(tables.size(), 1);
    const QStringList texts = TableTexts(tables[0]);
    const double m = NumberAfter(texts, QStringLiteral("计算最大弯矩(kNm)"));
    const double q = NumberAfter(texts, QStringLiteral("计算最大剪力(kN)"));
    EXPECT_GT(m, 0);
    EXPECT_GT(q, 0);
    EXPECT_EQ(NumberAfter(texts, QStringLiteral("单片贝雷梁允许最大弯矩(kNm)")), 788.2);
    EXPECT_EQ(NumberAfter(texts, QStringLiteral("单片贝雷梁允最大剪力(kN)")), 245.2);
    const int n1 = int(std::floor(1.2 * m / 788.2)) + 1, n2 = int(std::floor(1.2 * q / 245.2)) + 1;
    EXPECT_EQ(NumberAfter(texts, QStringLiteral("按最大弯矩计算贝雷片数n1")), n1);
    EXPECT_EQ(NumberAfter(texts, QStringLiteral("按最大剪力计算贝雷片数n2")), n2);
    EXPECT_EQ(NumberAfter(texts, QStringLiteral("选用最大贝雷片数n")), std::max(n1, n2));
    EXPECT_EQ(NumberAfter(texts, QStringLiteral("选用贝雷组数")), (std::max(n1, n2) + 1) / 2);

    // The elevation update on the template's plain columns refuses and
    // keeps the elevation and the page.
    const QStringList shown = Page();
    accepted = true;
    EXPECT_TRUE(Press([](TGanGuanBeLeiFm& fm) { fm.Button8->click(); }, &accepted).isEmpty());
    EXPECT_FALSE(accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("钢管立柱对象缺少管径、壁厚或高度数据，纵断面未更新！"));
    EXPECT_EQ(Page(), shown);
    ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);

    // The columns redrawn through their own form (a double click on one,
    // 8 m long) take the pipe of the control table, Φ539 × 12 with plates of
    // 20 mm at both ends, and stand 4 m apart under the girder's bottom
    // flange [0, 4].
    bool up = false;
    WhenModal<TGangGuanLiZhuFm>(
        [&](TGangGuanLiZhuFm& fm) {
            up = true;
            fm.Edit1->setText(QStringLiteral("8"));
            fm.Button3->click();
        },
        100000);
    const QPoint column = PointOn(PageObjectOfKind(kGangGuanLiZhuKind));
    ASSERT_GE(column.x(), 0);
    DoubleClick(column);
    EXPECT_TRUE(up);
    QList<double> centres;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kGangGuanLiZhuKind) {
            const TOlinesLimit l = GetOlinesLimit(o);
            centres << (l.MinX + l.MaxX) / 2;
            EXPECT_NEAR(l.MaxY - l.MinY, 8 + 0.02 + 0.02, 1e-6);
            EXPECT_DOUBLE_EQ(GetLineValue(o[1], QStringLiteral("GangGuanD=")), 539);
            EXPECT_DOUBLE_EQ(GetLineValue(o[1], QStringLiteral("GangGuanDt=")), 12);
        }
    std::sort(centres.begin(), centres.end());
    ASSERT_EQ(centres.size(), 2);
    EXPECT_NEAR(centres[0], 0, 1e-6);
    EXPECT_NEAR(centres[1], 4, 1e-6);

    // Now the elevation update redraws: eight panels of 3 m over the 1.5 m
    // deep Bailey beam, a column under each of the four big cross beams.
    accepted = false;
    Press([](TGanGuanBeLeiFm& fm) { fm.Button8->click(); }, &accepted);
    EXPECT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(kBeiLeiZdmKind), 1);
    const TOLines elevation = PageObjectOfKind(kBeiLeiZdmKind);
    const TOlinesLimit el = GetOlinesLimit(elevation);
    EXPECT_NEAR(el.MaxX - el.MinX, 8 * 3, 1e-6);
    EXPECT_NEAR(el.MaxY - el.MinY, 1.5 + 8.04, 1e-6);
    int panels = 0, pipes = 0;
    for (qsizetype i = 1; i < elevation.size(); ++i) {
        panels = std::max(panels, int(GetLineValue(elevation[i], QStringLiteral("BlpXh="))));
        pipes = std::max(pipes, int(GetLineValue(elevation[i], QStringLiteral("GgXh="))));
    }
    EXPECT_GE(panels, 8);
    EXPECT_EQ(pipes, 4);
    const QStringList redrawn = Page();

    // Saved, opened again: every model and the table are still there.
    const int models = CountOfKind(kEleObjectKind), counted = CountOfKind(kTableKind);
    const int page = run.Manager->PageIndex();
    EXPECT_EQ(models, 3 * 6);
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("钢管贝雷支架.zeri"));
    run.Manager->Hooks().AskSaveFileName = [&](const QString&) { return file; };
    Exec(5); // 保存
    ASSERT_TRUE(QFileInfo::exists(file));
    run.Manager->OpenProject(file);
    // The support's page picked in the page tree.
    QTreeWidget* tree = run.MainForm->TreeView1();
    ASSERT_GE(tree->topLevelItemCount(), page);
    QTreeWidgetItem* item = tree->topLevelItem(page - 1);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    ASSERT_EQ(run.Manager->PageIndex(), page);
    EXPECT_EQ(CountOfKind(kEleObjectKind), models);
    EXPECT_EQ(CountOfKind(kTableKind), counted);
    EXPECT_EQ(Page(), redrawn);
    const TModel again = FirstPage(GetMylinesOlinesSet());
    EXPECT_NEAR(ReactionAt(again.elements, again.supports.value(1)), rSecond, 0.01);
}
