// The family pages of the tendon dialog opened by a double click on a
// tendon: the bottom-slab tendon rebuilt from heights above the bottom or
// depths below the top, the mode switch, the mid-span tendon and its
// symmetry check, and the web tendon group rebuilt from its bend-angle
// table; each rebuilt tendon keeps the data of the one it replaces.
#include "DispatchedFormFixture.h"
#include "GirderSegmentFixtures.h"
#include "tendons/LeaderLineYylFm.h"

#include "canvas/Canvas.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "records/DrawContext.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tendons/BottomSlabTendon.h"
#include "tendons/WebTendon.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace {

double Key(const TLine& l, const char* k) { return GetLineValue(l, QString::fromLatin1(k)); }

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
    QImage image(340, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        TCanvas canvas(&painter);
        DrawOlinesSet(canvas, GetMylinesOlinesSet(), false);
    }
    if (qEnvironmentVariableIsSet("TARVOLA_TEST_IMAGES"))
        image.save(qEnvironmentVariable("TARVOLA_TEST_IMAGES") + QStringLiteral("/bottom-slab-tendon.png"));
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
