// The tendon label the display control chooses, drawn through the object
// dispatch and mirrored to AutoCAD.
#include "FrameFixture.h"

#include "StructureInstall.h"
#include "kernel/CadMirror.h"
#include "kernel/LineBasics.h"
#include "objects/GeoPrimitives.h"
#include "kinds/ObjectRenderDispatch.h"
#include "prestress/PrestressTendon.h"
#include "records/CalcWarnings.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "sections/PsbOlinesDraw.h"
#include "session/Session.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <utility>

#include <gtest/gtest.h>

using namespace frametest;

namespace {

struct TextCad : ICadMirrorDocument
{
    QStringList texts;
    QList<TUserDefPoint> at;
    int lines = 0;
    QList<std::pair<TUserDefPoint, TUserDefPoint>> ends;
    QStringList colours;
    QString colour;
    void SetVariable(const QString& name, const QVariant& v) override
    {
        if (name == QStringLiteral("cecolor"))
            colour = v.toString();
    }
    void AddLine(const TUserDefPoint& a, const TUserDefPoint& b, int) override
    {
        ++lines;
        ends.append({a, b});
        colours << colour;
    }
    void AddCircle(const TUserDefPoint&, double, int) override {}
    void AddArc(const TUserDefPoint&, double, double, double, int) override {}
    void AddText(const QString& t, const TUserDefPoint& p, double, double, int) override
    {
        texts << t.trimmed();
        at << p;
    }
    void AddSolid(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, int) override
    {}
    void AddDimStyle(const QString&, const QString&) override {}
    void AddDimAligned(const TUserDefPoint&, const TUserDefPoint&, const TUserDefPoint&, const QVariantMap&) override {}
};

TOLines DefaultTendon()
{
    TOLines o{TLine(), Line({1, 2}, {6, 1}, 0), Line({6, 1}, {12, 2}, 0)};
    SetPsbDataOfOlines(o, TPsbData());
    SetLineValue(o[1], QStringLiteral("DisH="), 0.35);
    SetLineValue(o[1], QStringLiteral("SGB="), 7);
    return o;
}

// The object drawn through the dispatch in a view of 400 × 300 pixels, with
// what went to the AutoCAD mirror.
TextCad DrawThroughDispatch(const TOLines& obj)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    TextCad cad;
    QPainter p(&image);
    TCanvas canvas(&p);
    TCadMirrorPass pass(&cad);
    DrawOlinesSet(canvas, {TOLines(), obj}, false);
    return cad;
}

TDrawContext DispatchView()
{
    TDrawContext c;
    c.Scale = 0.05;
    c.Width = 400;
    c.Height = 300;
    return c;
}

} // namespace

TEST(PsbOlinesDraw, LabelOfEachChoice)
{
    const TLine l = DefaultTendon()[1];
    const QStringList expected = {QString(),
                                  QStringLiteral("T=1"),
                                  QStringLiteral("2N1"),
                                  QStringLiteral("束数=2"),
                                  QStringLiteral("根数=19"),
                                  QStringLiteral("σ控制=1290"),
                                  QStringLiteral("张拉类型=0"),
                                  QStringLiteral("松弛系数=0.3"),
                                  QStringLiteral("摩阻系数=0.235"),
                                  QStringLiteral("孔道直径=80"),
                                  QStringLiteral("回缩=0.006"),
                                  QStringLiteral("相对梁顶"),
                                  QStringLiteral("定位距离:0.35"),
                                  QStringLiteral("实际施工步:7"),
                                  QStringLiteral("15.2mm(1X7)"),
                                  QString()};
    for (int choice = 0; choice < expected.size(); ++choice)
        EXPECT_EQ(GetPsbLabelText(l, choice), expected[choice]) << choice;
    TLine below = l;
    SetLineValue(below, QStringLiteral("DingW="), 1);
    EXPECT_EQ(GetPsbLabelText(below, 11), QStringLiteral("相对梁底"));
}

TEST(PsbOlinesDraw, DispatchDrawsTheLabelAndMirrorsIt)
{
    InstallStructure();
    DrawContextScope scope(DispatchView());
    TOLines o = DefaultTendon();
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].lsSelected = true;
    const auto draw = [](const TOLines& obj) { return DrawThroughDispatch(obj); };
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 5);
    TextCad cad = draw(o);
    ASSERT_EQ(cad.texts, QStringList{QStringLiteral("σ控制=1290")});
    EXPECT_EQ(cad.at[0].X, 1);
    EXPECT_EQ(cad.at[0].Y, 2);
    EXPECT_EQ(cad.lines, 2); // the tendon's lines as well
    // "YZ=" 1: at the end of the last line.
    SetLineValue(o[1], QStringLiteral("YZ="), 1);
    cad = draw(o);
    ASSERT_EQ(cad.at.size(), 1);
    EXPECT_EQ(cad.at[0].X, 12);
    // No choice: no label.
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 0);
    EXPECT_TRUE(draw(o).texts.isEmpty());
    // A rebar on kind 1901 gets no tendon label.
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 5);
    SetLineValue(o[1], QStringLiteral("gjType="), 1);
    EXPECT_TRUE(draw(o).texts.isEmpty());
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 0);
}

// A tendon whose record cannot be read (a whole-number key beyond the int
// range) is drawn with its lines and without its label; the warning names
// it once, not on every paint. The labels of no record value still show.
TEST(PsbOlinesDraw, UnreadableRecordIsDrawnWithoutItsLabelAndToldOnce)
{
    // A session of its own: what the user was told of goes with it.
    const TSession session;
    InstallStructure();
    DrawContextScope scope(DispatchView());
    TOLines o = DefaultTendon();
    SetLineAngleBracketText(o[1], QStringLiteral("N9"));
    o[1].lineStr.replace(QStringLiteral("gshD=9"), QStringLiteral("gshD=1E19"));
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].lsSelected = true;
    TCalcWarnings warnings;
    for (const double choice : {0.0, 3.0, 14.0, 13.0}) {
        SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), choice);
        for (int paint = 0; paint < 2; ++paint) {
            const TextCad cad = DrawThroughDispatch(o);
            EXPECT_EQ(cad.lines, 2) << choice;
            EXPECT_EQ(cad.texts, choice == 13 ? QStringList{QStringLiteral("实际施工步:7")} : QStringList()) << choice;
        }
    }
    SetLineValue(DisplayControlLine(), QStringLiteral("SHY="), 0);
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("钢束N9的\"gshD=\"1E19超出整数范围")))
        << warnings.Texts()[0].toStdString();
    EXPECT_THROW(GetPsbLabelText(o[1], 3), TarvolaError);
}

TEST(PsbOlinesDraw, RebarSegmentsSlopeTrianglesAndHooks)
{
    InstallStructure();
    TDrawContext c;
    c.X0 = c.Y0 = -1;
    c.Scale = 0.025;
    c.Width = 400;
    c.Height = 300;
    DrawContextScope scope(c);
    // A bar with a level run, a long incline (slope 0.5) and a short one
    // (slope 1), with hooks of 0.15 and its segments labelled.
    TOLines bar{TLine(), Line({0, 0}, {2, 0}, 0), Line({2, 0}, {6, 2}, 0), Line({6, 2}, {7, 3}, 0)};
    for (qsizetype i = 1; i < bar.size(); ++i) {
        bar[i].LineGroupUseType = kTendonKind;
        bar[i].LineColor = 0xFF0000;
        bar[i].lsSelected = true;
        SetLineValue(bar[i], QStringLiteral("gjType="), 1);
    }
    const auto draw = [&](const TOLines& o, const QString& review = {}) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        TextCad cad;
        {
            QPainter p(&image);
            TCanvas canvas(&p);
            TCadMirrorPass pass(&cad);
            DrawOlinesSet(canvas, {TOLines(), o}, false);
        }
        if (!review.isEmpty()) {
            QDir().mkpath(QStringLiteral("review"));
            image.save(QStringLiteral("review/%1.png").arg(review));
        }
        return cad;
    };
    EXPECT_EQ(draw(bar).lines, 3); // no labels asked for
    SetLineValue(bar[1], QStringLiteral("showSegLength="), 1);
    SetLineValue(bar[1], QStringLiteral("guJin="), 1);
    SetLineValue(bar[1], QStringLiteral("GuJinExtL="), 0.15);
    const TextCad cad = draw(bar, QStringLiteral("rebar-slope-hooks"));
    QStringList texts = cad.texts;
    texts.sort();
    QStringList want{QStringLiteral("2"),   QStringLiteral("4.472"), QStringLiteral("1.414"),
                     QStringLiteral("1"),   QStringLiteral("0.5"),   QStringLiteral("0.1"),
                     QStringLiteral("0.1"), QStringLiteral("0.15"),  QStringLiteral("0.15")};
    want.sort();
    EXPECT_EQ(texts, want);
    // The bar, two legs per incline, two hooks carried on from the ends in red.
    ASSERT_EQ(cad.lines, 3 + 4 + 2);
    const auto has = [&](TUserDefPoint a, TUserDefPoint b, const QString& colour) {
        for (qsizetype i = 0; i < cad.ends.size(); ++i)
            if (IsSamePoint(cad.ends[i].first, a) && IsSamePoint(cad.ends[i].second, b))
                return cad.colours[i] == colour;
        return false;
    };
    EXPECT_TRUE(has({2, 0}, {3, 0}, QStringLiteral("blue")));
    EXPECT_TRUE(has({3, 0}, {3, 0.5}, QStringLiteral("blue")));
    EXPECT_TRUE(has({6, 2}, {6.1, 2}, QStringLiteral("blue")));
    EXPECT_TRUE(has({6.1, 2}, {6.1, 2.1}, QStringLiteral("blue")));
    EXPECT_TRUE(has({0, 0}, {-0.15, 0}, QStringLiteral("red")));
    const double h = 0.15 / std::sqrt(2.0);
    EXPECT_TRUE(has({7, 3}, {7 + h, 3 + h}, QStringLiteral("red")));
    // Without hooks no red ends.
    SetLineValue(bar[1], QStringLiteral("guJin="), 0);
    EXPECT_EQ(draw(bar).lines, 3 + 4);
}
