// The family pages of the tendon dialog opened by a double click on a
// tendon: the bottom-slab tendon rebuilt from heights above the bottom or
// depths below the top, the mode switch, the mid-span tendon and its
// symmetry check, and the web tendon group rebuilt from its bend-angle
// table; each rebuilt tendon keeps the data of the one it replaces.
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "tendons/LeaderLineYylFm.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "formhost/TextReport.h"
#include "tendons/BentTendonFamilies.h"
#include "tendons/LeadLineTendon.h"
#include "tendons/TendonObject.h"
#include "sections/GjData.h"
#include "tendons/BottomSlabTendon.h"
#include "tendons/WebTendon.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QMap>
#include <QFormLayout>
#include <QComboBox>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

void SetCellText(QTableWidget* g, int row, int col, const QString& text)
{
    if (QTableWidgetItem* it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

TPsbData Record(const char* name)
{
    TPsbData d;
    d.kDia = 60;
    d.kzhiYingLi = 1302.5;
    d.gN = 3;
    d.gshuN = 12;
    d.zlStage = 4;
    d.psbName = QString::fromLatin1(name);
    return d;
}

TOLines Rectangle(double x1, double y1, double x2, double y2)
{
    TOLines o = RectOutline(x1, y2, x2 - x1, y2 - y1);
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kRectangleKind;
    return o;
}

// Segments of the given lengths from x 0, 2 deep, numbered from `first`,
// with construction steps when given; appended to the page.
TOLinesSet PutGirder(const QList<double>& lengths, int first = 1, const QList<int>& steps = {})
{
    TOLinesSet s{TOLines()};
    double x = 0;
    for (qsizetype i = 0; i < lengths.size(); ++i) {
        s.append(SegmentAt(x, lengths[i], 2, 2, first + int(i)));
        if (i < steps.size())
            SetLineValue(s.last()[1], QStringLiteral("sgb="), steps[i]);
        AppendOlinesToMylines(s.last());
        x += lengths[i];
    }
    return s;
}

QList<TOLines> Tendons()
{
    QList<TOLines> out;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTendonKind)
            out.append(o);
    return out;
}

class TendonFamilyPages : public DispatchedFormTest<TLeaderLineYylFm>
{
protected:
    // A bottom-slab tendon with a record over three framed segments.
    void PutBottomSlabTendon(bool framed, double V7 = 0)
    {
        const TOLinesSet g = PutGirder({10, 10, 10});
        if (framed)
            AppendOlinesToMylines(Rectangle(-1, -3, 31, 1));
        TOLines t = CreateBottomPsbOlines(0.5, 1.361, 0.75, 0.373, 0.2, 1.139, 1.5, 0.241, 0.15, 1, 3, g);
        SetPsbDataOfOlines(t, Record("N7"));
        SetLineValue(t[1], QStringLiteral("V7="), V7);
        SetLineValue(t[1], QStringLiteral("V1="), 9);
        AppendOlinesToMylines(t);
    }
    QLineEdit* E(TLeaderLineYylFm& fm, int family, const char* key)
    {
        return fm.FamilyEdits[family][QString::fromLatin1(key)];
    }
};

} // namespace

TEST_F(TendonFamilyPages, BottomSlabTendonRebuiltKeepsItsRecord)
{
    PutBottomSlabTendon(true);
    OpenKind(kTendonKind, [this](TLeaderLineYylFm& fm) {
        EXPECT_TRUE(fm.PageControl1->isTabVisible(4)); // 底板束
        EXPECT_FALSE(fm.PageControl1->isTabVisible(3));
        EXPECT_EQ(E(fm, 3, "RD2=")->text(), QStringLiteral("1.139"));
        EXPECT_TRUE(E(fm, 3, "LH1=")->isEnabled());
        EXPECT_FALSE(E(fm, 3, "V1=")->isEnabled());
        E(fm, 3, "LD1=")->setText(QStringLiteral("1"));
        if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES")) {
            fm.resize(760, 620);
            fm.PageControl1->setCurrentIndex(4);
            fm.grab().toImage().save(qEnvironmentVariable("TARVOLA_TEST_IMAGES") +
                                     QStringLiteral("/bottom-slab-page.png"));
        }
        fm.Button15->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).X, 1, 1e-9);
    EXPECT_EQ(Key(t[0][1], "TYP="), 3);
    EXPECT_EQ(Key(t[0][1], "LD1="), 1);
    EXPECT_EQ(Key(t[0][1], "V7="), 0);
    EXPECT_EQ(Key(t[0][1], "csCount="), t[0].size() - 1);
    const TPsbData d = GetPsbDataOfOlines(t[0]);
    EXPECT_EQ(d.psbName, QStringLiteral("N7"));
    EXPECT_EQ(d.kDia, 60);
    EXPECT_EQ(d.zlStage, 4);
    EXPECT_EQ(t[0][1].LineColor, 255);

    // Drawn: red along the run 0.15 above the bottom at mid-span, and at the
    // anchors, none below the girder.
    TDrawContext view;
    view.Scale = 0.1;
    view.X0 = -2;
    view.Y0 = -6;
    view.Width = 340;
    view.Height = 100;
    DrawContextScope scope(view);
    QImage image = DrawInCurrentView(GetMylinesOlinesSet(), 340, 100, QStringLiteral("bottom-slab-tendon.png"));
    const auto red = [&](double x, double y) {
        const QPoint p((x - view.X0) / view.Scale, view.Height - (y - view.Y0) / view.Scale);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = image.pixelColor(p + QPoint(dx, dy));
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(red(15, -1.85));
    EXPECT_TRUE(red(1, -1.25));
    EXPECT_TRUE(red(29.8, -0.5));
    EXPECT_FALSE(red(15, -1.25));
}

// A run height typed as 1e308 leaves points that are no numbers: the
// tendon is refused and the page keeps the one it had.
TEST_F(TendonFamilyPages, BottomSlabTendonOfAHugeValueIsRefused)
{
    PutBottomSlabTendon(true);
    const TOLines before = Tendons()[0];
    OpenKind(kTendonKind, [this](TLeaderLineYylFm& fm) {
        E(fm, 3, "DH=")->setText(QStringLiteral("1e308"));
        fm.Button15->click();
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgBottomTendonUnreasonable);
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0][1].lineStr, before[1].lineStr);
    for (qsizetype i = 1; i < t[0].size(); ++i)
        EXPECT_TRUE(std::isfinite(GetLineEndPoint(t[0][i]).X) && std::isfinite(GetLineEndPoint(t[0][i]).Y)) << i;
}

TEST_F(TendonFamilyPages, BottomSlabTendonInTopRelativeMode)
{
    PutBottomSlabTendon(true, 1);
    OpenKind(kTendonKind, [this](TLeaderLineYylFm& fm) {
        // Opened in mode 1: the page shows the stored depths, unconverted.
        EXPECT_TRUE(fm.RadioGroup5->button(1)->isChecked());
        EXPECT_EQ(E(fm, 3, "V1=")->text(), QStringLiteral("9"));
        // Switched by hand the depths follow from the heights.
        fm.RadioGroup5->button(0)->click();
        fm.RadioGroup5->button(1)->click();
        const struct
        {
            const char* key;
            const char* text;
        } depths[] = {{"V1=", "1.25"}, {"V6=", "1.627"}, {"V2=", "15"},
                      {"V3=", "1.85"}, {"V4=", "1.759"}, {"V5=", "0.5"}};
        for (const auto& c : depths)
            EXPECT_EQ(E(fm, 3, c.key)->text(), QString::fromLatin1(c.text)) << c.key;
        EXPECT_FALSE(E(fm, 3, "LH1=")->isEnabled());
        // A deeper anchor: V1 1.5 puts it 0.5 above the bottom.
        E(fm, 3, "V1=")->setText(QStringLiteral("1.5"));
        fm.Button15->click();
        EXPECT_EQ(E(fm, 3, "LH1=")->text(), QStringLiteral("0.5"));
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).Y, -1.5, 1e-9);
    EXPECT_EQ(Key(t[0][1], "V7="), 1);
    EXPECT_EQ(Key(t[0][1], "V8="), 15);
    EXPECT_EQ(Key(t[0][1], "LH1="), 0.5);
}

TEST_F(TendonFamilyPages, BottomSlabTendonWithoutFrameIsRefused)
{
    PutBottomSlabTendon(false);
    const TOLines before = Tendons()[0];
    for (int mode : {0, 1}) {
        MessageRecorder::current()->clear();
        OpenKind(kTendonKind, [mode](TLeaderLineYylFm& fm) {
            fm.RadioGroup5->button(mode)->setChecked(true);
            fm.Button15->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted);
        });
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  mode == 0 ? kMsgBottomTendonTooFewSegments : kMsgBottomTendonNoFramedSegment);
        ASSERT_EQ(Tendons().size(), 1);
        EXPECT_EQ(Tendons()[0][1].lineStr, before[1].lineStr);
    }
}

TEST_F(TendonFamilyPages, MidSpanTendonBuiltWithThePageRecordOrRefusedWhenUnsymmetric)
{
    for (const QList<double>& lengths : {QList<double>{10, 10, 10, 10}, QList<double>{15, 10, 5}}) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        const TOLinesSet g = PutGirder(lengths);
        double R = 0;
        // The asymmetric girder's tendon drawn by hand.
        TOLines t = lengths.size() == 3 ? TOLines{TLine(), GetLineFromTwoPoint({0.5, -1.25}, {29.5, -1.25})}
                                        : BuildMidSpanTendonChain(g, 0.5, 1.361, 0.75, 0.373, 0.15, R);
        SetPsbDataOfOlines(t, Record("N7"));
        SetLineValue(t[1], QStringLiteral("TYP="), 2);
        for (const auto& [k, v] :
             {std::pair{"D1=", 0.5}, {"D2=", 1.361}, {"LH1=", 0.75}, {"LH2=", 0.373}, {"DH=", 0.15}})
            SetLineValue(t[1], QString::fromLatin1(k), v);
        AppendOlinesToMylines(t);
        const bool symmetric = lengths.size() == 4;
        OpenKind(kTendonKind, [symmetric](TLeaderLineYylFm& fm) {
            EXPECT_TRUE(fm.PageControl1->isTabVisible(3)); // 跨中底板束
            fm.FamilyEdits[2][QStringLiteral("D1=")]->setText(QStringLiteral("1"));
            fm.N1->setText(QStringLiteral("M3"));
            fm.Button14->click();
            EXPECT_EQ(fm.result() == QDialog::Accepted, symmetric)
                << MessageRecorder::current()->lastText().toStdString();
        });
        const QList<TOLines> after = Tendons();
        ASSERT_EQ(after.size(), 1);
        if (!symmetric) {
            EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgMidSpanTendonUnsymmetric);
            EXPECT_EQ(after[0].size(), 2);
            continue;
        }
        EXPECT_EQ(Key(after[0][1], "TYP="), 2);
        EXPECT_EQ(Key(after[0][1], "D1="), 1);
        EXPECT_GT(Key(after[0][1], "R="), 0);
        EXPECT_NEAR(GetLineStartPoint(after[0][1]).X, 1, 1e-9);
        EXPECT_NEAR(GetLineEndPoint(after[0].last()).X, 39, 1e-9);
        const TPsbData d = GetPsbDataOfOlines(after[0]);
        EXPECT_EQ(d.psbName, QStringLiteral("M3"));
        EXPECT_EQ(d.kDia, 60);
    }
}

namespace {

// Web tendons of steps 1, 2, 3 over a girder of steps 3 2 1 0 0 1 2 3,
// numbered 21..28 so that numbers and positions differ; framed.
TOLinesSet PutWebGroup()
{
    const TOLinesSet g = PutGirder({10, 10, 10, 10, 10, 10, 10, 10}, 21, {3, 2, 1, 0, 0, 1, 2, 3});
    AppendOlinesToMylines(Rectangle(-1, -3, 81, 1));
    const TOLines edited{TLine(), GetLineFromTwoPoint({30, -1}, {50, -1})};
    TOLinesSet made{TOLines()};
    for (int step : {1, 2, 3}) {
        TUserDefPoint base;
        TOLines t = GetPsbOlinesByAngle(30, 0.2, 0.1 * step, 2, 1, GetLocalBeamSegOlinesSet(4 - step, g.mid(0)), edited,
                                        0, base);
        SetPsbDataOfOlines(t, Record(QStringLiteral("W%1").arg(step).toLatin1().constData()));
        AppendOlinesToMylines(t);
        made.append(t);
    }
    return made;
}

} // namespace

TEST_F(TendonFamilyPages, WebTendonGroupRebuiltFromItsBendAngles)
{
    PutWebGroup();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        EXPECT_TRUE(fm.PageControl1->isTabVisible(13));
        fm.Button34->click();
        QTableWidget* g = fm.StringGrid5;
        ASSERT_EQ(g->rowCount(), 4);
        EXPECT_EQ(fm.Edit38->text(), QStringLiteral("0.2"));
        const char* shortest[] = {"1", "30", "2", "0.1", "1", "1", "W1", "3", "12", "60"};
        for (int c = 0; c < 10; ++c)
            EXPECT_EQ(g->item(1, c)->text(), QString::fromLatin1(shortest[c])) << c;
        EXPECT_EQ(g->item(3, 5)->text(), QStringLiteral("3"));
        // The shortest one at 45°.
        g->item(1, 1)->setText(QStringLiteral("45"));
        fm.Button35->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 3);
    int rebuilt = 0;
    for (const TOLines& o : t) {
        const TPsbData d = GetPsbDataOfOlines(o);
        EXPECT_EQ(d.kDia, 60);
        if (d.psbName != QStringLiteral("W1"))
            continue;
        ++rebuilt;
        EXPECT_NEAR(Key(o[1], "X2="), 1, 1e-12);
        EXPECT_NEAR(GetLineStartPoint(o[1]).X, 20.2, 1e-9);
        EXPECT_NEAR(std::atan2(GetLineEndPoint(o[1]).Y - GetLineStartPoint(o[1]).Y,
                               GetLineEndPoint(o[1]).X - GetLineStartPoint(o[1]).X),
                    std::atan2(1, 1), 1e-9);
        EXPECT_EQ(Key(o[1], "sgb="), 1);
    }
    EXPECT_EQ(rebuilt, 1);
}

TEST_F(TendonFamilyPages, WebTendonRebuildThatFailsChangesNothing)
{
    PutWebGroup();
    const QList<TOLines> before = Tendons();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        // An empty table has no data.
        fm.Button35->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("无钢束数据，操作无意义"));
        fm.Button34->click();
        // A bend angle of 0, and one that folds the legs back.
        for (const char* ang : {"0", "150"}) {
            MessageRecorder::current()->clear();
            fm.StringGrid5->item(2, 1)->setText(QString::fromLatin1(ang));
            fm.Button35->click();
            EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty()) << ang;
            EXPECT_NE(fm.result(), QDialog::Accepted);
        }
    });
    const QList<TOLines> after = Tendons();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i][1].lineStr, before[i][1].lineStr);
}

TEST_F(TendonFamilyPages, TopDistancesSpacedFromTheLowest)
{
    PutWebGroup();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        QTableWidget* g = fm.StringGrid5;
        g->setRowCount(2);
        g->setItem(1, 3, new QTableWidgetItem(QStringLiteral("0.5")));
        fm.Button36->click();
        EXPECT_EQ(g->item(1, 3)->text(), QStringLiteral("0.5"));
        g->setRowCount(6);
        fm.Button36->click();
        const char* expected[] = {"0.96", "0.76", "0.56", "0.36", "0.16"};
        for (int r = 1; r <= 5; ++r)
            EXPECT_EQ(g->item(r, 3)->text(), QString::fromLatin1(expected[r - 1])) << r;
    });
}

namespace {

// A tendon object of the family through the given points, with a record.
TOLines PutFamilyTendon(const QList<TUserDefPoint>& pts, int typ, int colour = 255)
{
    TOLines t{TLine()};
    for (qsizetype i = 1; i < pts.size(); ++i) {
        TLine l = GetLineFromTwoPoint(pts[i - 1], pts[i]);
        l.LineGroupUseType = kTendonKind;
        l.LineColor = colour;
        t.append(l);
    }
    SetPsbDataOfOlines(t, Record("N9"));
    SetLineValue(t[1], QStringLiteral("csCount="), double(t.size() - 1));
    SetLineValue(t[1], QStringLiteral("TYP="), typ);
    AppendOlinesToMylines(t);
    return t;
}

void SetStartTexts(TLeaderLineYylFm& fm, int family, const QList<std::pair<const char*, const char*>>& texts)
{
    for (const auto& [key, text] : texts)
        fm.FamilyEdits[family][QString::fromLatin1(key)]->setText(QString::fromLatin1(text));
}

TUserDefPoint First(const TOLines& t) { return GetLineStartPoint(t[1]); }
TUserDefPoint Last(const TOLines& t) { return GetLineEndPoint(t.last()); }

} // namespace

TEST_F(TendonFamilyPages, NegativeMomentTendonFromTheStartTextsReplacesTheEditedOne)
{
    // The edited tendon's top lies at -0.5 with the girder top 0.5 above it.
    TOLines old = PutFamilyTendon({{5, -1.5}, {10, -0.5}, {20, -0.5}, {25, -1.5}}, 1, 16711680);
    SetLineValue(old[1], QStringLiteral("Z1="), 0.5);
    ReplaceMylinesOlinesOfLine(PageObjectOfKind(kTendonKind)[1], old);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        ASSERT_NE(fm.Button4, nullptr);
        EXPECT_EQ(fm.Button4->text(), QStringLiteral("修改(&E)"));
        // The base point's field carries its name, the others their symbols.
        QLineEdit* jdX = fm.FamilyEdits[1][QStringLiteral("jdX=")];
        auto* form = qobject_cast<QFormLayout*>(jdX->parentWidget()->layout()->itemAt(0)->layout());
        ASSERT_NE(form, nullptr);
        auto* label = qobject_cast<QLabel*>(form->labelForField(jdX));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QStringLiteral("基点X："));
        EXPECT_EQ(qobject_cast<QLabel*>(form->labelForField(fm.FamilyEdits[1][QStringLiteral("Z1=")]))->text(),
                  QStringLiteral("Z1:"));
        // A leftward run is refused and changes nothing.
        SetStartTexts(fm, 1, {{"Z1=", "1"}, {"X1=", "-2"}, {"X2=", "1"}, {"Z2=", "1"}, {"R1=", "1"}, {"jdX=", "120"}});
        fm.Button4->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgBottomTendonUnreasonable);
        EXPECT_NE(fm.result(), QDialog::Accepted);
        EXPECT_EQ(Tendons().size(), 1);
        fm.FamilyEdits[1][QStringLiteral("X1=")]->setText(QStringLiteral("1"));
        fm.Button4->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    const TOLines& n = t[0];
    // M = (15, -0.5 + 0.5 - 1): anchors 2 either side, 1 below the run.
    EXPECT_NEAR(First(n).X, 13, 1e-9);
    EXPECT_NEAR(First(n).Y, -2, 1e-9);
    EXPECT_NEAR(Last(n).X, 17, 1e-9);
    EXPECT_NEAR(Last(n).Y, -2, 1e-9);
    const TOlinesLimit box = GetOlinesLimit(n);
    EXPECT_NEAR(box.MaxY, -1, 1e-9);
    // Legs, run and two arcs of radius 1 at the 45° corners: the run is
    // shortened by tan(22.5°) at each end.
    ASSERT_EQ(n.size() - 1, 5);
    EXPECT_NEAR(GetLineLength(n[3]), 2 - 2 * std::tan(std::numbers::pi / 8), 1e-9);
    EXPECT_EQ(Key(n[1], "csCount="), 5);
    EXPECT_EQ(Key(n[1], "TYP="), 1);
    EXPECT_EQ(Key(n[1], "Z1="), 1);
    EXPECT_EQ(Key(n[1], "X1P="), 1);
    EXPECT_EQ(Key(n[1], "R1P="), 1);
    EXPECT_EQ(Key(n[1], "jdX="), 120);
    EXPECT_EQ(Key(n[1], "LineCount="), 0);
    for (qsizetype i = 1; i < n.size(); ++i)
        EXPECT_EQ(n[i].LineColor, 16711680);
    EXPECT_EQ(GetPsbDataOfOlines(n).psbName, QStringLiteral("N9"));
}

TEST_F(TendonFamilyPages, BentUpTendonHangsFromTheFramedSegmentsTopCorners)
{
    PutGirder({10, 10, 10});
    PutFamilyTendon({{2, -0.5}, {6, -1.5}, {24, -1.5}, {28, -0.5}}, 4);
    // Without a frame round the segments the tendon is refused.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button20->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgBentTendonTooFewSegments);
    EXPECT_EQ(Tendons().size(), 1);

    AppendOlinesToMylines(Rectangle(-1, -3, 31, 1));
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        SetStartTexts(fm, 4,
                      {{"LW1=", "1"},
                       {"LH1=", "0.5"},
                       {"LW2=", "3"},
                       {"LH2=", "1"},
                       {"midW=", "3"},
                       {"RW1=", "1"},
                       {"RH1=", "0.5"},
                       {"R=", "1"}});
        fm.Button20->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted) << MessageRecorder::current()->lastText().toStdString();
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1); // replaced
    const TOLines& n = t[0];
    // The girder's top corners are (0, 0) and (30, 0): A (1, -0.5), D (29, -0.5).
    EXPECT_NEAR(First(n).X, 1, 1e-9);
    EXPECT_NEAR(First(n).Y, -0.5, 1e-9);
    EXPECT_NEAR(Last(n).X, 29, 1e-9);
    EXPECT_NEAR(Last(n).Y, -0.5, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(n).MinY, -1.5, 1e-9); // the low run B to C
    EXPECT_EQ(Key(n[1], "TYP="), 4);
    EXPECT_EQ(Key(n[1], "midW="), 3);
    EXPECT_EQ(n[1].LineColor, 65280);
    EXPECT_EQ(GetPsbDataOfOlines(n).psbName, QStringLiteral("N9")); // its record kept
}

TEST_F(TendonFamilyPages, OtherTendonReplacesTheEditedOneOverOrderedSegments)
{
    // Segments appended right to left: the tendon still runs left to right.
    double x = 20;
    for (int i = 3; i >= 1; --i, x -= 10)
        AppendOlinesToMylines(SegmentAt(x, 10, 2, 2, i));
    PutFamilyTendon({{1, -3}, {4, -0.2}, {26, -0.2}, {29, -3}}, 5);
    for (int press = 0; press < 2; ++press)
        OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
            SetStartTexts(fm, 5,
                          {{"LW1=", "0"},
                           {"LH1=", "0.2"},
                           {"LW2=", "3"},
                           {"LH2=", "3"},
                           {"midW=", "3"},
                           {"RW1=", "0"},
                           {"RH1=", "3"},
                           {"R=", "6"},
                           {"R1=", "6"}});
            fm.Button22->click();
            EXPECT_EQ(fm.result(), QDialog::Accepted) << MessageRecorder::current()->lastText().toStdString();
        });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1); // each press replaces the tendon, no duplicates
    const TOLines& n = t[0];
    EXPECT_NEAR(First(n).X, 0, 1e-9);
    EXPECT_NEAR(First(n).Y, -3.2, 1e-9);
    EXPECT_NEAR(Last(n).X, 30, 1e-9);
    EXPECT_NEAR(Last(n).Y, -3.2, 1e-9);
    for (qsizetype i = 2; i < n.size(); ++i)
        EXPECT_GE(GetLineStartPoint(n[i]).X, GetLineStartPoint(n[i - 1]).X - 1e-9);
    EXPECT_EQ(Key(n[1], "TYP="), 5);
    EXPECT_EQ(Key(n[1], "R1="), 6);
    EXPECT_EQ(GetPsbDataOfOlines(n).psbName, QStringLiteral("N9"));

    // A run that would lead leftwards is refused.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.FamilyEdits[5][QStringLiteral("midW=")]->setText(QStringLiteral("-40"));
        fm.Button22->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(MessageRecorder::current()->lastText(), kMsgBottomTendonUnreasonable);
    EXPECT_EQ(Tendons().size(), 1);
}

// The lead-line table of "功能 1" for a tendon stored as its lead line and
// as its element chain alike; without segments it warns.
TEST_F(TendonFamilyPages, LeadLineTableForTheOutsideBridgeProgram)
{
    QStringList report;
    const TReportHandler old = SetReportHandler([&](const QStringList& l) { report = l; });
    TOLines lead{TLine(), GetLineFromTwoPoint({100, 5}, {110, 7}), GetLineFromTwoPoint({110, 7}, {120, 5})};
    for (qsizetype i = 1; i < lead.size(); ++i)
        lead[i].LineGroupUseType = kTendonKind;
    SetLineValue(lead[1], QStringLiteral("r2="), 30);
    SetLineValue(lead[2], QStringLiteral("r1="), 30);
    SetLineValue(lead[1], QStringLiteral("LineCount="), 2);
    const QStringList rows{QStringLiteral("   1   0.000   0.000   0.000"),
                           QStringLiteral("   2  10.000   2.000  30.000"),
                           QStringLiteral("   3  20.000   0.000   0.000")};
    for (bool chain : {false, true}) {
        ClearMylinesStore();
        AppendOlinesToMylines(SegmentAt(90, 40, 2, 2, 1));
        AppendOlinesToMylines(chain ? BuildTendonChain(lead) : lead);
        report.clear();
        OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) { fm.Button24->click(); });
        ASSERT_EQ(report.size(), 10) << chain;
        EXPECT_EQ(report[1], QStringLiteral("桥梁博士中导线法预应力钢束曲线要素表"));
        EXPECT_EQ(report.mid(3, 3), rows) << chain;
        EXPECT_EQ(report.last(), QStringLiteral("  10.000     5.000"));
        // The curve-element table lists the corner's radius.
        report.clear();
        OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) { fm.Button5->click(); });
        EXPECT_TRUE(report.join(QLatin1Char('\n')).contains(QStringLiteral("30.000"))) << chain;
        // The tendon's properties: without a stage page of elements only the
        // elongations at both ends and the length.
        report.clear();
        OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) { fm.Button48->click(); });
        const QString text = report.join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("  27、钢束左端伸长(cm)："))) << chain;
        EXPECT_TRUE(text.contains(QStringLiteral("  28、钢束右端伸长(cm)："))) << chain;
        EXPECT_TRUE(text.contains(QStringLiteral("  29、钢束总长(cm)："))) << chain;
        EXPECT_FALSE(text.contains(QStringLiteral("钢束编号"))) << chain;
    }
    // A coordinate wider than its field is still set off by a blank.
    const QStringList wide = GetLeadLineTableOfTendon(
        TOLines{TLine(), GetLineFromTwoPoint({0, 0}, {-1234.5, 1}), GetLineFromTwoPoint({-1234.5, 1}, {-1300, 2})},
        {0, 0});
    EXPECT_EQ(wide[4], QStringLiteral("   2 -1234.500   1.000   0.000"));

    ClearMylinesStore();
    AppendOlinesToMylines(lead);
    MessageRecorder::current()->clear();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) { fm.Button24->click(); });
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("无单元节段对象，操作失败!"));
    SetReportHandler(old);
}

// The rebar variant: a straight bar of one segment is stored as its lead
// line, an L-shaped bar as its filleted chain; a mark on the bar follows it;
// the quantity query prints area, length and weight; rows of no length are
// refused with the bar kept.
TEST_F(TendonFamilyPages, RebarVariantBuildsBarsFromTheirSegments)
{
    TOLines bar{TLine(), GetLineFromTwoPoint({0, 0}, {4, 0})};
    TGjData d;
    InitGjData(d);
    d.gjD = 0.02;
    SetGjDataOfOlines(bar, d);
    AppendOlinesToMylines(bar);
    TOLines mark{TLine(), GetLineFromTwoPoint({2, 1}, {3, 1}), GetLineFromTwoPoint({2, 0}, {2, 1})};
    for (qsizetype i = 1; i < mark.size(); ++i)
        mark[i].LineGroupUseType = kGjSymbolMarkKind;
    AppendOlinesToMylines(mark);
    QStringList report;
    const TReportHandler old = SetReportHandler([&](const QStringList& l) { report = l; });

    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("普通钢筋对象"));
        EXPECT_TRUE(fm.PageControl1->isTabVisible(6)); // 钢筋属性
        EXPECT_FALSE(fm.PageControl1->isTabVisible(4));
        EXPECT_EQ(fm.ComboBox3->currentText(), QStringLiteral("20"));
        EXPECT_EQ(fm.Edit13->text(), QStringLiteral("0")); // one straight line
        fm.Button9->click();
        // All rows of no length: refused, the bar stays.
        SetCellText(fm.StringGrid1, 1, 1, QStringLiteral("0"));
        fm.Button23->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
        SetCellText(fm.StringGrid1, 1, 1, QStringLiteral("5"));
        SetCellText(fm.StringGrid1, 1, 4, QStringLiteral("9"));
        fm.Button23->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    ASSERT_EQ(report.size(), 5);
    EXPECT_EQ(report[0], QStringLiteral("单根钢筋截面面积(cm2):3.142"));
    EXPECT_EQ(report[1], QStringLiteral("单根钢筋长(m):4"));
    EXPECT_EQ(report[2], QStringLiteral("单根钢筋重(Kn):0.099")); // 4 × 3.142e-4 × 78.5
    QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(Key(t[0][1], "LineCount="), 1);
    EXPECT_EQ(Key(t[0][1], "csCount="), 0);
    EXPECT_EQ(Key(t[0][1], "mN="), 1);
    EXPECT_EQ(Key(t[0][1], "L1="), 9);
    EXPECT_NEAR(GetLineLength(t[0][1]), 5, 1e-9);
    const TOLines moved = PageObjectOfKind(kGjSymbolMarkKind);
    ASSERT_GT(moved.size(), 1);
    EXPECT_EQ(Key(moved[1], "needShow="), 1);
    EXPECT_NEAR(Key(moved[1], "length="), 5, 1e-9);

    // Two segments with a corner of 0.05: three chain lines.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.StringGrid1->setRowCount(3);
        for (auto [c, v] : {std::pair{1, "5"}, {2, "0"}, {3, "0.05"}})
            SetCellText(fm.StringGrid1, 1, c, QString::fromLatin1(v));
        for (auto [c, v] : {std::pair{1, "0"}, {2, "2"}, {3, "0"}})
            SetCellText(fm.StringGrid1, 2, c, QString::fromLatin1(v));
        fm.Button23->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].size() - 1, 3);
    EXPECT_EQ(Key(t[0][1], "csCount="), 3);
    EXPECT_EQ(Key(t[0][1], "LineCount="), 0);
    EXPECT_EQ(Key(t[0][1], "mN="), 2);
    SetReportHandler(old);
}

// A bar of a diameter the list lacks (the outer diameter 25.1 of a long-
// section bar) is shown, queried and rebuilt with its own diameter, and a
// count beyond the count box's range is kept too.
TEST_F(TendonFamilyPages, RebarOfAnUnlistedDiameterKeepsIt)
{
    TOLines bar{TLine(), GetLineFromTwoPoint({0, 0}, {4, 0})};
    TGjData d;
    InitGjData(d);
    d.gjD = 0.0251;
    d.gjCount = 12000; // beyond the count box's own range
    SetGjDataOfOlines(bar, d);
    AppendOlinesToMylines(bar);
    QStringList report;
    const TReportHandler old = SetReportHandler([&](const QStringList& l) { report = l; });
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        EXPECT_EQ(fm.ComboBox3->currentText(), QStringLiteral("25.1"));
        fm.Button9->click();
        fm.Button23->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    SetReportHandler(old);
    // π × 2.51² / 4 = 4.948 cm²; 4 m × 4.948e-4 m² × 78.5 kN/m³ = 0.155 kN.
    ASSERT_EQ(report.size(), 5);
    EXPECT_EQ(report[0], QStringLiteral("单根钢筋截面面积(cm2):4.948"));
    EXPECT_EQ(report[2], QStringLiteral("单根钢筋重(Kn):0.155"));
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_NEAR(GetGjDataOfOlines(t[0]).gjD, 0.0251, 1e-12);
    EXPECT_EQ(GetGjDataOfOlines(t[0]).gjCount, 12000);
}

// A negative first or last segment length would turn that segment back on
// itself: refused, and the opened bar stays.
TEST_F(TendonFamilyPages, RebarOfANegativeEndLengthIsRefused)
{
    TOLines bar{TLine(), GetLineFromTwoPoint({0, 0}, {4, 0}), GetLineFromTwoPoint({4, 0}, {4, 2})};
    TGjData d;
    InitGjData(d);
    d.gjD = 0.02;
    SetGjDataOfOlines(bar, d);
    AppendOlinesToMylines(bar);
    const QString before = Tendons()[0][1].lineStr;
    const struct
    {
        const char *first, *last;
    } cases[] = {{"0", "-1"}, {"-0.5", "0"}};
    for (const auto& c : cases) {
        OpenKind(kTendonKind, [&c](TLeaderLineYylFm& fm) {
            fm.Edit13->setText(QString::fromLatin1(c.first));
            fm.Edit1->setText(QString::fromLatin1(c.last));
            fm.Button23->click();
            EXPECT_NE(fm.result(), QDialog::Accepted) << c.first << " " << c.last;
        });
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("首段、末段钢筋长度不能小于0，操作失败！"));
        const QList<TOLines> t = Tendons();
        ASSERT_EQ(t.size(), 1);
        EXPECT_EQ(t[0][1].lineStr, before) << c.first << " " << c.last;
    }
}

TEST_F(TendonFamilyPages, WebTendonTableSpacedAndRebuiltKeepsNamesAndRecords)
{
    PutWebGroup();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        // Nothing listed yet: nothing to rebuild.
        fm.Button30->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("无钢束数据，操作无意义"));
        fm.Button29->click();
        QTableWidget* g = fm.StringGrid2;
        ASSERT_EQ(g->rowCount(), 4);
        EXPECT_EQ(fm.PsbDataType, 1);
        EXPECT_EQ(g->item(0, 2)->text(), QStringLiteral("H0"));
        EXPECT_EQ(g->item(1, 2)->text(), QStringLiteral("0.1")); // shortest first
        fm.Button28->click();
        EXPECT_EQ((QStringList{g->item(1, 2)->text(), g->item(2, 2)->text(), g->item(3, 2)->text()}),
                  (QStringList{"0.56", "0.36", "0.16"}));
        fm.Button30->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 3);
    QMap<QString, double> depth;
    for (const TOLines& o : t) {
        const TPsbData d = GetPsbDataOfOlines(o);
        EXPECT_EQ(d.kDia, 60);
        depth[GetLineAngleBracketText(o[1])] = Key(o[1], "Z1=");
    }
    EXPECT_EQ(depth.keys(), (QStringList{"W1", "W2", "W3"}));
    EXPECT_NEAR(depth.value("W1"), 0.56, 1e-12);
    EXPECT_NEAR(depth.value("W2"), 0.36, 1e-12);
    EXPECT_NEAR(depth.value("W3"), 0.16, 1e-12);

    // The element parameters of the same group, and a row more than the
    // group refused with the page kept.
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button31->click();
        EXPECT_EQ(fm.PsbDataType, 2);
        ASSERT_EQ(fm.StringGrid2->rowCount(), 4);
        EXPECT_EQ(fm.StringGrid2->columnCount(), 8);
        fm.StringGrid2->setRowCount(5);
        for (int c = 0; c < 8; ++c)
            fm.StringGrid2->setItem(4, c, new QTableWidgetItem(fm.StringGrid2->item(3, c)->text()));
        fm.Button30->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第4行没有对应的钢束，修改不成功"));
        EXPECT_NE(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(Tendons().size(), 3);
}

TEST_F(TendonFamilyPages, WebTendonWithoutItsFamilyKeyIsPutInNormalFormFirst)
{
    PutWebGroup();
    TOLines bare = Tendons().first();
    TOLines stripped = bare;
    for (const char* k : {"TYP=", "X1=", "Z1="})
        SetLineValue(stripped[1], QString::fromLatin1(k), 0);
    ReplaceMylinesOlinesOfLine(bare[1], stripped);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button29->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("请进行钢束规范化整理后，再进行操作此按钮"));
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    int typed = 0;
    for (const TOLines& o : Tendons())
        if (Key(o[1], "TYP=") == 1 && Key(o[1], "DBPSB=") == 0 && Key(o[1], "Z1=") > 0)
            ++typed;
    EXPECT_EQ(typed, 3);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button29->click();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 4);
    });
}

namespace {

// Two bottom-slab tendons B1 (DH 0.15) and B2 (0.25) with records over a
// framed girder of three segments numbered 11 to 13.
void PutBottomGroup()
{
    const TOLinesSet g = PutGirder({10, 10, 10}, 11);
    AppendOlinesToMylines(Rectangle(-1, -3, 31, 1));
    for (const auto& [name, dh] : {std::pair{"B1", 0.15}, std::pair{"B2", 0.25}}) {
        TOLines t = CreateBottomPsbOlines(0.5, 1.361, 0.75, 0.373, 0.2, 1.139, 1.5, 0.241, dh, 1, 3, g);
        SetPsbDataOfOlines(t, Record(name));
        AppendOlinesToMylines(t);
    }
}

} // namespace

// A web tendon whose first line is level cannot be measured for its normal
// form: the tidy-up, and the lead-line table that asks for it first, say so
// and change nothing, and the window goes on.
TEST_F(TendonFamilyPages, WebTendonThatCannotBeMeasuredStopsTheTidyUp)
{
    PutGirder({10, 10});
    // A web tendon the table must put in normal form first (no "TYP=").
    TOLines bare = CreatePrestresedSteelBundleOlinesI({{1, -1.5, 0, 0, 0}, {4, -0.5, 0, 1, 0}, {12, -0.5, 0, 0, 0}});
    SetPsbDataOfOlines(bare, Record("F2"));
    AppendOlinesToMylines(bare);
    TOLines level = CreatePrestresedSteelBundleOlinesI({{1, -0.5, 0, 0, 0}, {4, -0.5, 0, 1, 0}, {12, -1.5, 0, 0, 0}});
    SetPsbDataOfOlines(level, Record("F1"));
    SetLineValue(level[1], QStringLiteral("TYP="), 1);
    AppendOlinesToMylines(level);
    QStringList before;
    for (const TOLines& t : Tendons())
        before << t[1].lineStr;
    for (QPushButton* TLeaderLineYylFm::*button : {&TLeaderLineYylFm::Button40, &TLeaderLineYylFm::Button29}) {
        MessageRecorder::current()->clear();
        OpenKind(kTendonKind, [button](TLeaderLineYylFm& fm) {
            (fm.*button)->click();
            EXPECT_NE(fm.result(), QDialog::Accepted);
        });
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("两直线平行或重合，没有交点！"));
        QStringList after;
        for (const TOLines& t : Tendons())
            after << t[1].lineStr;
        EXPECT_EQ(after, before);
    }
}

TEST_F(TendonFamilyPages, BottomSlabTableRebuildsEachRowOnItsOwnTendon)
{
    PutBottomGroup();
    // A row more than the group, and an element outside the girder, are
    // refused and nothing changes.
    for (const char* fault : {"row", "element"}) {
        OpenKind(kTendonKind, [fault](TLeaderLineYylFm& fm) {
            fm.Button32->click();
            QTableWidget* g4 = fm.StringGrid4;
            ASSERT_EQ(g4->rowCount(), 3);
            EXPECT_EQ(g4->item(1, 9)->text(), QStringLiteral("0.15"));
            EXPECT_EQ(g4->item(2, 9)->text(), QStringLiteral("0.25"));
            EXPECT_EQ(g4->item(1, 10)->text(), QStringLiteral("11"));
            EXPECT_EQ(g4->item(1, 11)->text(), QStringLiteral("13"));
            if (QByteArray(fault) == "row") {
                g4->setRowCount(4);
                for (int c = 0; c < 12; ++c)
                    g4->setItem(3, c, new QTableWidgetItem(g4->item(2, c)->text()));
            } else {
                g4->item(2, 11)->setText(QStringLiteral("99"));
            }
            fm.Button33->click();
            EXPECT_NE(fm.result(), QDialog::Accepted);
        });
        const QList<TOLines> t = Tendons();
        ASSERT_EQ(t.size(), 2) << fault;
    }
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button32->click();
        fm.StringGrid4->item(2, 9)->setText(QStringLiteral("0.3"));
        fm.Button33->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    QMap<QString, double> dh;
    for (const TOLines& o : Tendons()) {
        EXPECT_EQ(GetPsbDataOfOlines(o).kDia, 60);
        dh[GetLineAngleBracketText(o[1])] = Key(o[1], "DH=");
    }
    EXPECT_EQ(dh.keys(), (QStringList{"B1", "B2"}));
    EXPECT_EQ(dh.value("B1"), 0.15);
    EXPECT_EQ(dh.value("B2"), 0.3);
}

TEST_F(TendonFamilyPages, BottomSlabAngleTableAdjustsOnlyWhenAskedAndRebuildsInChords)
{
    PutBottomGroup();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        QTableWidget* g6 = fm.StringGrid6;
        // The segments carry no type: cantilever-cast, 12° at 0.6.
        fm.Button39->click();
        ASSERT_EQ(g6->rowCount(), 3);
        EXPECT_EQ(g6->item(1, 1)->text(), QStringLiteral("0.6"));
        EXPECT_EQ(g6->item(1, 3)->text(), QStringLiteral("12"));
        // A plain extraction afterwards measures again.
        fm.Button37->click();
        EXPECT_EQ(g6->item(1, 1)->text(), QStringLiteral("0.5"));
        EXPECT_NE(g6->item(1, 3)->text(), QStringLiteral("12"));
        EXPECT_EQ(g6->item(1, 8)->text(), QStringLiteral("11"));
        EXPECT_EQ(g6->item(2, 11)->text(), QStringLiteral("B2"));
        g6->item(2, 10)->setText(QStringLiteral("5"));
        // The right legs fall at 48°: radius 6 does not fit on them.
        EXPECT_EQ(fm.Edit55->text(), QStringLiteral("6"));
        fm.Button38->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("第1行：钢束数据不合理，修改不成功"));
        fm.Edit55->setText(QStringLiteral("1"));
        fm.Button38->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 2);
    for (const TOLines& o : t) {
        EXPECT_EQ(GetPsbDataOfOlines(o).kDia, 60);
        for (qsizetype i = 1; i < o.size(); ++i)
            EXPECT_EQ(o[i].r, 0);
        EXPECT_GE(o.size() - 1, 19); // two legs, 16 chords, the run
        if (GetLineAngleBracketText(o[1]) == QStringLiteral("B2")) {
            EXPECT_EQ(Key(o[1], "sgb="), 5);
        }
    }
}

TEST_F(TendonFamilyPages, WebParameterPicturesShownOnTheTablePages)
{
    PutWebGroup();
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        ASSERT_EQ(fm.PageControl2->count(), 3);
        for (int i = 0; i < 3; ++i) {
            const auto* label = qobject_cast<const QLabel*>(fm.PageControl2->widget(i));
            ASSERT_TRUE(label);
            EXPECT_FALSE(label->pixmap().isNull()) << label->objectName().toStdString();
        }
        EXPECT_TRUE(fm.Panel1->isHidden());
        fm.PageControl1->setCurrentIndex(12);
        fm.CheckBox6->click();
        EXPECT_FALSE(fm.Panel1->isHidden());
        EXPECT_EQ(fm.Panel1->parentWidget(), fm.PageControl1->widget(12));
        EXPECT_EQ(fm.PageControl2->currentIndex(), 0);
        EXPECT_TRUE(fm.CheckBox6->isHidden());
        fm.resize(700, 640);
        fm.grab().toImage().save(QDir::temp().filePath(QStringLiteral("web-tendon-pictures.png")));
        fm.CheckBox9->click();
        EXPECT_EQ(fm.Panel1->parentWidget(), fm.PageControl1->widget(13));
        EXPECT_EQ(fm.PageControl2->currentIndex(), 2);
        fm.BitBtn1->click();
        EXPECT_TRUE(fm.Panel1->isHidden());
        EXPECT_FALSE(fm.CheckBox6->isHidden());
        EXPECT_FALSE(fm.CheckBox9->isChecked());
    });
}

TEST_F(TendonFamilyPages, BottomSlabGroupNamedFromTheShortestAndEditedTendonPropertiesWritten)
{
    const TOLinesSet g = PutGirder({10, 10, 10}, 11);
    AppendOlinesToMylines(Rectangle(-1, -3, 31, 1));
    // "X1" is laid first and starts nearer the left end than "X2".
    for (const auto& [name, ld1] : {std::pair{"X1", 0.5}, std::pair{"X2", 2.5}}) {
        TOLines t = CreateBottomPsbOlines(ld1, 1.361, 0.75, 0.373, 0.2, 1.139, 1.5, 0.241, 0.15, 1, 3, g);
        SetPsbDataOfOlines(t, Record(name));
        AppendOlinesToMylines(t);
    }
    const auto length = [](const TOLines& o) {
        double s = 0;
        for (qsizetype i = 1; i < o.size(); ++i)
            s += GetLineLength(o[i]);
        return s;
    };
    QMap<QString, double> before;
    for (const TOLines& o : Tendons())
        before[GetLineAngleBracketText(o[1])] = length(o);
    ASSERT_EQ(before.size(), 2);
    ASSERT_GT(std::fabs(before["X1"] - before["X2"]), 0.1);
    const QString shorter = before["X1"] < before["X2"] ? QStringLiteral("X1") : QStringLiteral("X2");

    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.Button45->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    QMap<QString, double> after;
    for (const TOLines& o : Tendons())
        after[GetLineAngleBracketText(o[1])] = length(o);
    EXPECT_EQ(after.keys(), (QStringList{"B1", "B2"}));
    EXPECT_NEAR(after["B1"], before[shorter], 1e-9);

    // The edited tendon gets the stage, the distance and the reference typed.
    const TOLines edited = PageObjectOfKind(kTendonKind);
    OpenKind(kTendonKind, [](TLeaderLineYylFm& fm) {
        fm.SpinEdit9->setValue(7);
        fm.Edit20->setText(QStringLiteral("0.35"));
        fm.rb3->setChecked(true);
        fm.Button17->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 2);
    const auto it = std::find_if(
        t.begin(), t.end(), [&](const TOLines& o) { return GetLineStartPoint(o[1]) == GetLineStartPoint(edited[1]); });
    ASSERT_NE(it, t.end());
    EXPECT_EQ(Key((*it)[1], "sgb="), 7);
    EXPECT_EQ(Key((*it)[1], "DisH="), 0.35);
    EXPECT_EQ(Key((*it)[1], "DingW="), 0);
    EXPECT_EQ(it->size(), edited.size());
}
