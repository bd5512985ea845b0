// The steel trestle form, opened by a double click on the trestle object in
// its frame: each calculation button puts its member's models above the
// frame and closes; a layout that does not fit shows its message, appends
// nothing and keeps the form open.
#include "DispatchedFormFixture.h"
#include "StructureInstall.h"
#include "TrestleFixture.h"
#include "trestle/GangBianQIaoFm.h"

#include "objects/GeoObjects.h"
#include "pictures/OlinesPictures.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/PropertyText.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

TOLines Rectangle(double x0, double y0, double x1, double y1, int kind)
{
    TOLines o{TLine()};
    const TUserDefPoint p[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int i = 0; i < 4; ++i) {
        TLine l = TLineHelper::GetLineFromTwoPoint(p[i], p[i + 1]);
        l.LineGroupUseType = kind;
        o.append(l);
    }
    return o;
}

// The four calculation buttons and the gap of their models above the frame.
const struct
{
    QPushButton* TGangBianQIaoFm::*button;
    const char* name;
    double gap;
} kMemberButtons[] = {{&TGangBianQIaoFm::Button1, "small-longitudinal", 15},
                      {&TGangBianQIaoFm::Button2, "small-cross", 15},
                      {&TGangBianQIaoFm::Button3, "main", 15},
                      {&TGangBianQIaoFm::Button4, "big-cross", 10}};

class TrestleForm : public DispatchedFormTest<TGangBianQIaoFm>
{
protected:
    // The trestle's objects inside a frame whose top is at 60; the trestle
    // object inside it too, or far outside.
    void PutTrestle(const TTrestleFixture& f, bool inside = true)
    {
        TOLinesSet page{TOLines(), Rectangle(-20, -30, 130, 60, kRectangleKind),
                        inside ? Rectangle(50, 50, 60, 55, kTrestleCalcKind)
                               : Rectangle(500, 500, 510, 505, kTrestleCalcKind)};
        for (const TOLinesSet* s : {&f.Elements, &f.Features, &f.Crawler, &f.Vehicle})
            for (qsizetype i = 1; i < s->size(); ++i)
                page.append(s->at(i));
        AddOlinesSetToMylines(page);
        before = GetMylinesOlinesSet().size();
    }
    // Clicks the button in the form the double click opens.
    void Click(QPushButton* TGangBianQIaoFm::*button, bool crawler = false)
    {
        OpenKind(kTrestleCalcKind, [&](TGangBianQIaoFm& fm) {
            fm.RadioTrailer->setChecked(crawler);
            (fm.*button)->click();
            accepted = fm.result() == QDialog::Accepted;
        });
    }
    // The objects the click appended.
    TOLinesSet Added() const { return GetMylinesOlinesSet().mid(before); }
    qsizetype before = 0;
    bool accepted = false;
};

TEST_F(TrestleForm, EachButtonPutsItsModelAboveTheFrameAndCloses)
{
    TTrestleFixture f;
    f.Build();
    PutTrestle(f);
    Click(&TGangBianQIaoFm::Button4);
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet big = Added();
    ASSERT_GT(big.size(), 2);
    EXPECT_EQ(big[0][1].LineGroupUseType, kEleObjectKind);
    // The big cross beam models stand 10 above the frame, the others 15.
    EXPECT_NEAR(GetOlinesSetVisibleLimit(big).MinY, 70, 1e-6);

    before = GetMylinesOlinesSet().size();
    Click(&TGangBianQIaoFm::Button2, true);
    EXPECT_TRUE(accepted);
    // The main beam's unit-load model comes first, then the small cross beam.
    const TOLinesSet hor = Added();
    int elements = 0;
    for (const TOLines& o : hor)
        elements += o[1].LineGroupUseType == kEleObjectKind;
    EXPECT_EQ(elements, 2);
    EXPECT_NEAR(GetOlinesSetVisibleLimit(hor).MinY, 75, 1e-6);
    // The trestle object is never changed.
    EXPECT_EQ(PageObjectOfKind(kTrestleCalcKind)[1].lineStr, QString());
}

TEST_F(TrestleForm, EveryButtonRunsUnderVehicleAndCrawler)
{
    TTrestleFixture f;
    f.Build();
    PutTrestle(f);
    for (const bool crawler : {false, true})
        for (const auto& b : kMemberButtons) {
            SCOPED_TRACE(std::string(b.name) + (crawler ? " crawler" : " vehicle"));
            before = GetMylinesOlinesSet().size();
            Click(b.button, crawler);
            ASSERT_TRUE(accepted) << MessageRecorder::current()->lastText().toStdString();
            const TOLinesSet added = Added();
            ASSERT_GT(added.size(), 1);
            bool anyElement = false;
            for (const TOLines& o : added)
                anyElement = anyElement || o[1].LineGroupUseType == kEleObjectKind;
            EXPECT_TRUE(anyElement);
            // Placed above the frame's top at 60, whatever the load.
            EXPECT_NEAR(GetOlinesSetVisibleLimit(added).MinY, 60 + b.gap, 1e-6);
        }
}

TEST_F(TrestleForm, AModeObjectOutsideEveryFrameStopsAtTheFirstSetter)
{
    TTrestleFixture f;
    f.Build();
    PutTrestle(f, false);
    for (QPushButton* TGangBianQIaoFm::*button :
         {&TGangBianQIaoFm::Button1, &TGangBianQIaoFm::Button4, &TGangBianQIaoFm::Button6}) {
        Click(button);
        EXPECT_FALSE(accepted);
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral(
                      "没有或有多个主承重杆件有限元模型，操作失败！计算模式框内有0个。请选中该构件的杆件有限元对象，"
                      "用“对象强制转化”›“钢便桥”›“1、主承重杆件有限元模型”转化，框内只留一个。"));
        EXPECT_EQ(GetMylinesOlinesSet().size(), before);
    }
}

TEST_F(TrestleForm, ALayoutThatDoesNotFitShowsItsMessageAndAppendsNothing)
{
    TTrestleFixture f;
    f.Build();
    f.Vehicle.removeLast();
    PutTrestle(f);
    Click(&TGangBianQIaoFm::Button3);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              QStringLiteral("应该有两个汽车荷载简图（纵向和横向），操作失败！"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);
}

TEST_F(TrestleForm, SmallLongitudinalBeamButtonSaysSoWithoutTheBeam)
{
    TTrestleFixture f;
    f.WithSmallZong = false;
    f.SmallZongXs = {};
    f.Build();
    PutTrestle(f);
    Click(&TGangBianQIaoFm::Button1);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有小纵梁杆件有限元模型，操作失败！"));
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);
}

TEST_F(TrestleForm, ReviewPicturesOfTheFourMemberModels)
{
    // The element, load and support renderers, as the program has them.
    InstallStructure();
    TTrestleFixture f;
    f.Build();
    PutTrestle(f);
    for (const auto& b : kMemberButtons) {
        SCOPED_TRACE(b.name);
        before = GetMylinesOlinesSet().size();
        Click(b.button);
        ASSERT_TRUE(accepted) << b.name;
        TLine view;
        const QImage picture = DrawOlinesSetBitmap(Added(), 1200, 500, 20, 20, 20, 20, 1, false, view);
        ASSERT_FALSE(picture.isNull()) << b.name;
        picture.save(QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("review-trestle-%1.png").arg(QLatin1String(b.name))));
    }
    UninstallStructure();
}

} // namespace

TEST_F(TrestleForm, ModeTextIsShownReadOnlyFromItsHtmlFile)
{
    TTrestleFixture f;
    f.Build();
    PutTrestle(f);
    OpenKind(kTrestleCalcKind, [](TGangBianQIaoFm& fm) {
        EXPECT_TRUE(fm.RichEdit1->isReadOnly());
        const QString text = fm.RichEdit1->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("钢便桥计算模式"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("横向分布系数")));
        EXPECT_FALSE(text.contains(QLatin1Char('<')));
    });
}
