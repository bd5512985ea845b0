// The buckle-cable dialog opened by a double click on a buckle cable or a
// fixed-support segment model: the keys of line 1 and the computed diameter
// and angle are shown, a bad modulus puts the old value back, help without a
// help file says so, 确定 stores the modulus typed and leaves the rest as it was;
// the cables and models themselves made from a drawn arch axis.
#include "HelpOffer.h"
#include "DispatchedFormFixture.h"
#include "cable/KousuoFm.h"

#include "BridgeGuiInstall.h"
#include "arch/ArchAxisFm.h"
#include "arch/ArchCalculationFm.h"
#include "arch/ArchHoisting.h"
#include "bars/BarToolCommands.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoObjects.h"
#include "records/ObjectKinds.h"

#include "records/PropertyText.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class KousuoForm : public DispatchedFormTest<TkousuoFm>
{
protected:
    static void AppendCable(int kind, TUserDefPoint from, TUserDefPoint to)
    {
        TLine l;
        l.SetPoint(0, from);
        l.SetPoint(1, to);
        l.LineGroupUseType = kind;
        SetLineValue(l, QStringLiteral("em="), 2e8);
        SetLineValue(l, QStringLiteral("a="), 0.00314);
        SetLineValue(l, QStringLiteral("leftDis="), 12.5);
        SetLineValue(l, QStringLiteral("suoT="), 1234.5678);
        SetLineValue(l, QStringLiteral("suoLen="), 85.25);
        SetLineValue(l, QStringLiteral("suoDisY2="), -0.015);
        SetLineValue(l, QStringLiteral("suoLen0="), 85);
        AppendOlinesToMylines(TOLines{TLine{}, l});
    }
};

} // namespace

TEST_F(KousuoForm, ShowsCableKeysAndLeavesObjectUnchanged)
{
    struct Case
    {
        int kind;
        TUserDefPoint from, to;
        const char* angle;
    };
    for (const Case& c : {Case{kArchCableKind, {3, 40}, {63, 40}, "180"},
                          Case{93 /* 钢管吊装连续段计算模型，支点固定 */, {63, 40}, {3, 40}, "0"}}) {
        SCOPED_TRACE(c.kind);
        ClearMylinesStore();
        AppendCable(c.kind, c.from, c.to);
        const TLine before = PageObjectOfKind(c.kind)[1];
        bool opened = false;
        OpenKind(c.kind, [&](TkousuoFm& fm) {
            opened = true;
            EXPECT_EQ(fm.windowTitle(), QStringLiteral("扣索设计"));
            EXPECT_EQ(fm.Edit[1]->text(), QStringLiteral("2E8"));
            EXPECT_EQ(fm.Edit[2]->text(), QStringLiteral("0.00314"));
            EXPECT_EQ(fm.Edit[3]->text(), QStringLiteral("0.06323"));
            EXPECT_EQ(fm.Edit[4]->text(), QStringLiteral("12.5"));
            EXPECT_EQ(fm.Edit[5]->text(), QStringLiteral("0")); // absent key
            EXPECT_EQ(fm.Edit[6]->text(), QString::number(c.from.X));
            EXPECT_EQ(fm.Edit[7]->text(), QStringLiteral("40"));
            EXPECT_EQ(fm.Edit[12]->text(), QStringLiteral("1234.6"));
            EXPECT_EQ(fm.Edit[14]->text(), QStringLiteral("85.25"));
            EXPECT_EQ(fm.Edit[16]->text(), QString::fromLatin1(c.angle));
            EXPECT_EQ(fm.Edit[18]->text(), QStringLiteral("-0.015"));
            EXPECT_EQ(fm.Edit[19]->text(), QStringLiteral("0"));
            EXPECT_DOUBLE_EQ(fm.SuoLen0(), 85);
            for (int i = 1; i <= 19; ++i)
                EXPECT_EQ(fm.Edit[i]->property("tag").toInt(), i);
            fm.Edit[4]->setText(QStringLiteral("99"));
            fm.Button1->click();
        });
        EXPECT_TRUE(opened);
        const TOLines after = PageObjectOfKind(c.kind);
        ASSERT_EQ(after.size(), 2);
        EXPECT_EQ(after[1].lineStr, before.lineStr);
        EXPECT_EQ(after[1].ExtractPoint(0), before.ExtractPoint(0));
        EXPECT_EQ(after[1].ExtractPoint(1), before.ExtractPoint(1));
    }
}

TEST_F(KousuoForm, BadModulusRestoresOldValue)
{
    AppendCable(kArchCableKind, {0, 0}, {10, -5});
    OpenKind(kArchCableKind, [](TkousuoFm& fm) {
        // Typed without a click first: the shown value comes back.
        fm.Edit[1]->setText(QStringLiteral("x"));
        EXPECT_EQ(fm.Edit[1]->text(), QStringLiteral("2E8"));
        fm.Edit[1]->setText(QStringLiteral("2.06e8"));
        EXPECT_DOUBLE_EQ(fm.Em(), 2.06e8);
        fm.Edit1MouseDown(fm.Edit[1]);
        for (const char* bad : {"abc", "2e16", "-5", "-"}) {
            fm.Edit[1]->setText(QString::fromLatin1(bad));
            EXPECT_EQ(fm.Edit[1]->text(), QStringLiteral("2.06E8")) << bad;
        }
        EXPECT_DOUBLE_EQ(fm.Em(), 2.06e8);
        for (const char* typing : {"", "+"}) {
            fm.Edit[1]->setText(QString::fromLatin1(typing));
            EXPECT_EQ(fm.Edit[1]->text(), QString::fromLatin1(typing));
        }
        fm.Edit[1]->setText(QStringLiteral("1e15"));
        EXPECT_DOUBLE_EQ(fm.Em(), 1e15);
        fm.Button2->click();
    });
}

// The modulus typed is stored by 确定; the cable's other keys and its ends stay.
TEST_F(KousuoForm, OkStoresTheTypedModulus)
{
    AppendCable(kArchCableKind, {0, 0}, {10, -5});
    const TLine before = PageObjectOfKind(kArchCableKind)[1];
    OpenKind(kArchCableKind, [](TkousuoFm& fm) {
        fm.Edit[1]->setText(QStringLiteral("2.06e8"));
        fm.Button1->click();
    });
    const TOLines after = PageObjectOfKind(kArchCableKind);
    ASSERT_EQ(after.size(), 2);
    EXPECT_DOUBLE_EQ(GetLineValue(after[1], QStringLiteral("em=")), 2.06e8);
    for (const char* key : {"a=", "leftDis=", "suoT=", "suoLen=", "suoDisY2=", "suoLen0="})
        EXPECT_DOUBLE_EQ(GetLineValue(after[1], QString::fromLatin1(key)),
                         GetLineValue(before, QString::fromLatin1(key)))
            << key;
    EXPECT_EQ(after[1].ExtractPoint(0), before.ExtractPoint(0));
    EXPECT_EQ(after[1].ExtractPoint(1), before.ExtractPoint(1));
}

TEST_F(KousuoForm, HelpOffersThePageNoProgramOpens)
{
    AppendCable(kArchCableKind, {0, 0}, {10, 0});
    OpenKind(kArchCableKind, [](TkousuoFm& fm) {
        fm.Button3->click();
        // The shipped help page, which no program opens here: its path and folder offered.
        EXPECT_TRUE(OffersHelpFolder(*MessageRecorder::current()))
            << MessageRecorder::current()->lastText().toStdString();
        fm.Button2->click();
    });
}

namespace {

TOLines OfKind(TOLines o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOLines Drawn(TUserDefPoint a, TUserDefPoint b, int kind) { return OfKind({TLine(), GetLineFromTwoPoint(a, b)}, kind); }

} // namespace

// An arch axis from the workbench tool, boundaries and a cable drawn in its
// frame, the zero-displacement models made by the axis form: each model is a
// hoisting model the hoisting form calculates, and its cable opens here.
TEST_F(KousuoForm, CablesAndModelsOfADrawnArchAxis)
{
    struct BridgeGui
    {
        BridgeGui() { InstallBridgeGui(); }
        ~BridgeGui() { UninstallBridgeGui(); }
    } bridgeGui;
    ASSERT_TRUE(BarToolSeams().ArchAxis);
    drive = [](QDialog& d) {
        dynamic_cast<TarchAxisFm&>(d).Button1->click();
        return d.result();
    };
    BarToolSeams().ArchAxis({5, 7}, 60, 100); // springings at x = -25 and 35
    const TOLines axis = PageObjectOfKind(kArchAxisKind);
    ASSERT_GT(axis.size(), 10);
    TOLines section{TLine(), GetLineFromTwoPoint({-29, -9}, {-27, -9}), GetLineFromTwoPoint({-27, -9}, {-27, -8}),
                    GetLineFromTwoPoint({-27, -8}, {-29, -8}), GetLineFromTwoPoint({-29, -8}, {-29, -9})};
    section = OfKind(section, kSectionKind);
    section[1].lineStr = QStringLiteral("area=0.1gG=78.5");
    AppendOlinesToMylines(
        OfKind(TOLines{TLine(), GetLineFromTwoPoint({-30, -10}, {40, -10}), GetLineFromTwoPoint({40, -10}, {40, 40}),
                       GetLineFromTwoPoint({40, 40}, {-30, 40}), GetLineFromTwoPoint({-30, 40}, {-30, -10})},
               kRectangleKind));
    AppendOlinesToMylines(section);
    for (double x : {-20.0, -10.0, 0.0})
        AppendOlinesToMylines(Drawn({x, -8}, {x, 38}, kPolyLineKind));
    // The cable ends on the axis between the first two boundaries.
    TUserDefPoint onArch;
    for (qsizetype i = 1; i < axis.size(); ++i) {
        const TUserDefPoint p = GetLineEndPoint(axis[i]);
        if (p.X > -18 && p.X < -12 && std::abs(p.Y - 7) > 1)
            onArch = p;
    }
    ASSERT_NE(onArch.X, 0);
    AppendOlinesToMylines(Drawn({-29, 39}, onArch, kPolyLineKind));

    drive = [](QDialog& d) {
        dynamic_cast<TarchAxisFm&>(d).ZeroDisplacementButton->click();
        return d.result();
    };
    TOLines o = axis;
    ActiveOlinesForm(o);
    // Two models, the second of two segments; the cable once per model.
    QList<TOLines> models;
    for (const TOLines& m : GetMylinesOlinesSet())
        if (m.size() > 1 && m[1].LineGroupUseType == kArchSegmentModelKind)
            models.append(m);
    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(GetSegmentCount(models[0]), 1);
    EXPECT_EQ(GetSegmentCount(models[1]), 2);
    EXPECT_EQ(CountOfKind(kArchCableKind), 2);

    bool calculable = false;
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TArchCalculationFm&>(d);
        calculable = fm.Button1->isEnabled();
        fm.Button1->click();
        return int(QDialog::Rejected);
    };
    o = models[0];
    ActiveOlinesForm(o);
    EXPECT_TRUE(calculable);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    // The calculated model carries its arch-foot reactions.
    double ry = 0;
    for (const TOLines& m : GetMylinesOlinesSet())
        if (m.size() > 1 && m[1].LineGroupUseType == kArchSegmentModelKind &&
            GetLineValue(m[1], QStringLiteral("*=")) == 1)
            ry = GetLineValue(m[1], QStringLiteral("Ry="));
    EXPECT_NE(ry, 0);

    OpenKind(kArchCableKind, [](TkousuoFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("扣索设计"));
        EXPECT_DOUBLE_EQ(fm.Em(), 1.95e8);
        EXPECT_EQ(fm.Edit[2]->text(), QStringLiteral("0.00314"));
        EXPECT_EQ(fm.Edit[3]->text(), QStringLiteral("0.06323"));
        fm.Button2->click();
    });
}

// The continuous model of the whole arch with fixed supports, made by the
// axis form of an arch axis from the workbench tool, opens this form.
TEST_F(KousuoForm, TheContinuousModelOfAnArchAxisOpensTheForm)
{
    struct BridgeGui
    {
        BridgeGui() { InstallBridgeGui(); }
        ~BridgeGui() { UninstallBridgeGui(); }
    } bridgeGui;
    drive = [](QDialog& d) {
        dynamic_cast<TarchAxisFm&>(d).Button1->click();
        return d.result();
    };
    BarToolSeams().ArchAxis({5, 7}, 60, 100);
    TOLines axis = PageObjectOfKind(kArchAxisKind);
    ASSERT_GT(axis.size(), 10);
    QString caption;
    drive = [&](QDialog& d) {
        auto& fm = dynamic_cast<TarchAxisFm&>(d);
        caption = fm.ContinuousSegmentButton->text();
        EXPECT_TRUE(fm.ContinuousSegmentButton->isVisibleTo(&fm));
        fm.ContinuousSegmentButton->click();
        return d.result();
    };
    ActiveOlinesForm(axis);
    EXPECT_EQ(caption, QStringLiteral("创建连续段(&M)")) << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(CountOfKind(kArchFixedSegmentModelKind), 1);
    EXPECT_EQ(CountOfKind(kArchAxisKind), 1);
    const TOLines model = PageObjectOfKind(kArchFixedSegmentModelKind);
    // Nine large segments of three lines each, every segment closed.
    ASSERT_EQ(model.size(), 28);
    EXPECT_EQ(GetSegmentCount(model), 9);
    // The model spans the axis, above it.
    const TOlinesLimit a = GetOlinesLimit(axis), m = GetOlinesLimit(model);
    EXPECT_NEAR(m.MaxX - m.MinX, a.MaxX - a.MinX, 1e-6);
    EXPECT_NEAR(m.MinX, a.MinX, 1e-6);
    EXPECT_GT(m.MinY, a.MaxY);
    EXPECT_EQ(GetLineValue(model[1], QStringLiteral("l0=")), 60);

    OpenKind(kArchFixedSegmentModelKind, [](TkousuoFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("扣索设计"));
        fm.Button1->click();
    });
    EXPECT_EQ(PageObjectOfKind(kArchFixedSegmentModelKind).size(), model.size());
}
