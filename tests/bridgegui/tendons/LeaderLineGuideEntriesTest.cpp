// The tendon dialog opened on a guide line drawn with the common-tools
// gallery: the local modification near a support (its three refusals and the
// bent-up tendon rebuilt from the one page it shows) and the guide-polyline
// entry that shows the pages without an edited tendon.
#include "GuideLineFormFixture.h"
#include "GalleryPick.h"
#include "GirderSegmentFixtures.h"

#include "tendons/LeaderLineYylFm.h"

#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/DrawingModeCommands.h"
#include "objects/GeoObjects.h"
#include "objects/GeoPrimitives.h"
#include "prestress/PrestressTendon.h"
#include "records/ObjectKinds.h"
#include "tendons/TendonObject.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace {

QStringList ShownPages(const QTabWidget* t)
{
    QStringList out;
    for (int i = 0; i < t->count(); ++i)
        if (t->isTabVisible(i))
            out << t->tabText(i);
    return out;
}

TOLines Tendon(const QList<TUserDefPoint>& pts)
{
    TOLines t{TLine()};
    for (qsizetype i = 1; i < pts.size(); ++i) {
        TLine l = GetLineFromTwoPoint(pts[i - 1], pts[i]);
        l.LineGroupUseType = kTendonKind;
        t.append(l);
    }
    TPsbData d;
    d.kDia = 60;
    d.psbName = QStringLiteral("N5");
    SetPsbDataOfOlines(t, d);
    SetLineValue(t[1], QStringLiteral("TYP="), 4);
    return t;
}

TOLines Support(double x, double y)
{
    TLine l = GetLineFromTwoPoint({x, y}, {x, y - 1});
    l.LineGroupUseType = kSupportKind;
    return {TLine(), l};
}

QList<TOLines> Tendons()
{
    QList<TOLines> out;
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kTendonKind)
            out.append(o);
    return out;
}

class LeaderLineGuideEntries : public GuideLineFormFixture<TLeaderLineYylFm>
{
protected:
    void LocalModification(const TUserDefPoint& a, const TUserDefPoint& b)
    {
        PickGalleryItem(118, QStringLiteral("钢束局部修改（单指引线）"), kPsbLocalModificationToolTag);
        ASSERT_TRUE(modes.Modes.isDirectionLineMode);
        Clicks({a, b});
    }
    // Three framed segments of 10 m, 2 deep, from (100, 500).
    void PutGirder()
    {
        for (int i = 0; i < 3; ++i)
            AppendOlinesToMylines(MoveOlinesByOffset(SegmentAt(100 + 10 * i, 10, 2, 2, i + 1), 0, 500));
        TOLines r = RectOutline(99, 501, 32, 4);
        for (qsizetype i = 1; i < r.size(); ++i)
            r[i].LineGroupUseType = kRectangleKind;
        AppendOlinesToMylines(r);
    }
};

} // namespace

TEST_F(LeaderLineGuideEntries, LocalModificationRefusalsShowNoDialog)
{
    struct Case
    {
        bool tendon, support;
        double supportX; // the guide line starts at (116, 499) in every case
        QString message;
    };
    // A support whose vertical misses the tendon, or meets it where two of
    // its lines join, is refused like a missing tendon or support.
    for (const Case& c :
         {Case{false, true, 115, kMsgLocalTendonNone}, Case{true, false, 0, kMsgLocalSupportNone},
          Case{true, true, 150, kMsgLocalTendonMisplaced}, Case{true, true, 106, kMsgLocalTendonMisplaced}}) {
        ClearMylinesStore();
        MessageRecorder::current()->clear();
        PutGirder();
        if (c.tendon)
            AppendOlinesToMylines(Tendon({{102, 499.5}, {106, 498.5}, {124, 498.5}, {128, 499.5}}));
        if (c.support)
            AppendOlinesToMylines(Support(c.supportX, 498));
        opened = 0;
        LocalModification({116, 499}, {118, 503});
        EXPECT_EQ(opened, 0) << c.message.toStdString();
        EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
    }
}

TEST_F(LeaderLineGuideEntries, LocalModificationRebuildsTheTendonAtTheSupport)
{
    PutGirder();
    AppendOlinesToMylines(Tendon({{102, 499.5}, {106, 498.5}, {124, 498.5}, {128, 499.5}}));
    AppendOlinesToMylines(Support(115, 498));
    drive = [](TLeaderLineYylFm& fm) {
        EXPECT_EQ(ShownPages(fm.PageControl1), QStringList{QStringLiteral("上弯束")});
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->currentIndex()), QStringLiteral("上弯束"));
        for (const auto& [key, text] : {std::pair{"LW1=", "1"},
                                        {"LH1=", "0.5"},
                                        {"LW2=", "3"},
                                        {"LH2=", "1"},
                                        {"midW=", "3"},
                                        {"RW1=", "1"},
                                        {"RH1=", "0.5"},
                                        {"R=", "1"}})
            fm.FamilyEdits[4][QString::fromLatin1(key)]->setText(QString::fromLatin1(text));
        fm.Button20->click();
        EXPECT_EQ(fm.result(), QDialog::Accepted) << MessageRecorder::current()->lastText().toStdString();
    };
    LocalModification({116, 499}, {118, 503});
    ASSERT_EQ(opened, 1) << MessageRecorder::current()->lastText().toStdString();
    const QList<TOLines> t = Tendons();
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(GetPsbDataOfOlines(t[0]).psbName, QStringLiteral("N5"));
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).X, 101, 1e-9); // hung from the top corner (100, 500)
    EXPECT_NEAR(GetLineStartPoint(t[0][1]).Y, 499.5, 1e-9);
    EXPECT_NEAR(GetOlinesLimit(t[0]).MinY, 498.5, 1e-9);
}

TEST_F(LeaderLineGuideEntries, GuidePolylineOpensTheDialogWithoutATendon)
{
    TOLines guide;
    drive = [&](TLeaderLineYylFm& fm) {
        guide = fm.DirectionOlines;
        EXPECT_EQ(fm.Olines.size(), 0);
        const QStringList shown = ShownPages(fm.PageControl1);
        for (const char16_t* hidden :
             {u"导线转折点坐标", u"负弯矩束", u"导线转角", u"跨中底板束", u"底板束", u"功能 1"})
            EXPECT_FALSE(shown.contains(QString::fromUtf16(hidden)));
        EXPECT_TRUE(shown.contains(QStringLiteral("上弯束")));
        // A command without an edited tendon reports and changes nothing.
        fm.Button20->click();
        EXPECT_NE(fm.result(), QDialog::Accepted);
    };
    PickGalleryItem(118, QStringLiteral("预应力钢束（多指引线）"), kPsbGuideLineToolTag);
    ASSERT_TRUE(modes.Modes.isPolyLineMode);
    Clicks({{100, 500}, {110, 505}, {120, 500}});
    GetUIRibbonCommandManger()->OnCommandExecute(23);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(guide.size() - 1, 2);
    EXPECT_TRUE(Tendons().isEmpty());
}

TEST_F(LeaderLineGuideEntries, GuidePolylineCommandsWithoutATendonSayWhy)
{
    struct Case
    {
        QPushButton* TLeaderLineYylFm::*button;
        QString message;
    };
    const QString noBottom = QStringLiteral("不是底板钢束，操作无意义");
    const QString noRows = QStringLiteral("无钢束数据，操作无意义");
    const QString noPoint = QStringLiteral("没有可删除的转折点，操作失败！");
    for (const Case& c :
         {Case{&TLeaderLineYylFm::Button45, noBottom}, Case{&TLeaderLineYylFm::Button34, kMsgNoTendon},
          Case{&TLeaderLineYylFm::Button36, noRows}, Case{&TLeaderLineYylFm::Button28, noRows},
          Case{&TLeaderLineYylFm::Button18, kMsgNoTendon}, Case{&TLeaderLineYylFm::Button19, kMsgNoTendon},
          Case{&TLeaderLineYylFm::Button7, kMsgNoTendon}, Case{&TLeaderLineYylFm::Button16, kMsgNoTendon},
          Case{&TLeaderLineYylFm::btn2, kMsgNoTendon}, Case{&TLeaderLineYylFm::Button17, kMsgNoTendon},
          Case{&TLeaderLineYylFm::Button12, noPoint}}) {
        MessageRecorder::current()->clear();
        PutGirder();
        const int groups = GetMylinesGroupCount(), lines = GetLinesLastIndex(Mylines());
        drive = [&](TLeaderLineYylFm& fm) {
            (fm.*c.button)->click();
            EXPECT_NE(fm.result(), QDialog::Accepted) << c.message.toStdString();
        };
        opened = 0;
        PickGalleryItem(118, QStringLiteral("预应力钢束（多指引线）"), kPsbGuideLineToolTag);
        Clicks({{100, 500}, {110, 505}, {120, 500}});
        GetUIRibbonCommandManger()->OnCommandExecute(23);
        ASSERT_EQ(opened, 1);
        EXPECT_EQ(MessageRecorder::current()->lastText(), c.message);
        EXPECT_EQ(GetMylinesGroupCount(), groups) << c.message.toStdString();
        EXPECT_EQ(GetLinesLastIndex(Mylines()), lines) << c.message.toStdString();
        ClearMylinesStore();
    }
}
