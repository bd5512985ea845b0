// The steel-pipe Bailey support form's calculations over a generated support
// in its frame: each button appends its solved model as result pages
// without the reaction arrows it passed on, and closes.
#include "GgblSupportFixture.h"
#include "SupportFormFixture.h"
#include "bailey/GanGuanBeLeiFm.h"

#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

TOLines Pole(const TLine& line, int hor)
{
    TOLines o{TLine(), line};
    o[1].LineGroupUseType = kScaffoldPoleKind;
    SetLineValue(o[1], u"Hor="_s, hor);
    return o;
}

int CountKind(int kind)
{
    int n = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        n += o.size() > 1 && !o[1].lsDeleted && o[1].LineGroupUseType == kind;
    return n;
}

class SupportCalculation : public SupportFormTest<TGanGuanBeLeiFm>
{
protected:
    void Populate() override
    {
        const TGgblCalation c = ggblfixture::MakeSupport();
        AppendOlinesToMylines(c.ModelSec153Olines);
        AppendOlinesToMylines(c.O156Olines);
        for (qsizetype i = 1; i < c.ManTangHorOlines.size(); ++i)
            AppendOlinesToMylines(Pole(c.ManTangHorOlines[i], 1));
        for (qsizetype i = 1; i < c.ManTangLiGanZongOlines.size(); ++i)
            AppendOlinesToMylines(Pole(c.ManTangLiGanZongOlines[i], 0));
        for (const TOLinesSet* set :
             {&c.BlpHdmOlinesSet, &c.BlpPlaneOlinesSet, &c.xgPlaneOlinesSet, &c.GangGuanLizhuOlinesSet})
            for (qsizetype i = 1; i < set->size(); ++i)
                AppendOlinesToMylines((*set)[i]);
        elevation = c.GgblZdmOlines;
        AppendOlinesToMylines(elevation);
    }
    // Clicks the button and expects one result model on the page.
    void ExpectModelAppended(QPushButton* TGanGuanBeLeiFm::*button)
    {
        const int before = CountKind(kEleObjectKind);
        bool closed = false;
        drive = [&](TGanGuanBeLeiFm& fm) {
            (fm.*button)->click();
            closed = fm.result() == QDialog::Accepted;
        };
        Open(elevation);
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_TRUE(closed);
        EXPECT_EQ(CountKind(kEleObjectKind), before + 3); // with loads, moments, element marks
        EXPECT_EQ(CountKind(kReactionArrowKind), 0);
    }
    TOLines elevation;
};

} // namespace

TEST_F(SupportCalculation, SmallCrossBeam) { ExpectModelAppended(&TGanGuanBeLeiFm::Button16); }
TEST_F(SupportCalculation, MostLoadedBaileyBeam) { ExpectModelAppended(&TGanGuanBeLeiFm::Button15); }
TEST_F(SupportCalculation, ListedBaileyBeam) { ExpectModelAppended(&TGanGuanBeLeiFm::Button7); }
TEST_F(SupportCalculation, MostLoadedBigCrossBeam) { ExpectModelAppended(&TGanGuanBeLeiFm::Button17); }
TEST_F(SupportCalculation, ListedBigCrossBeam) { ExpectModelAppended(&TGanGuanBeLeiFm::Button18); }

TEST_F(SupportCalculation, ArrowButtonNeedsExactlyOneArrow)
{
    const qsizetype before = GetMylinesOlinesSet().size();
    drive = [](TGanGuanBeLeiFm& fm) { fm.Button25->click(); };
    Open(elevation);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              u"矩形框中需要一绘制一条铅直的箭，多于一个或没有将不能计算，操作失败！"_s);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before);

    // An arrow far from every longitudinal pole row is refused.
    TOLines far{TLine(), ggblfixture::Seg(40, 10, 40, 3)};
    far[1].LineGroupUseType = kArrowKind;
    AppendOlinesToMylines(far);
    MessageRecorder::current()->clear();
    Open(elevation);
    EXPECT_EQ(MessageRecorder::current()->lastText(), u"箭头附近1m内没有满堂支架的纵向立杆，操作失败！"_s);
    EXPECT_EQ(GetMylinesOlinesSet().size(), before + 1);
    DeleteMylinesOlinesOfLine(far[1]);

    // An arrow drawn by hand beside a pole row over the girder picks the
    // section at that row.
    TOLines arrow{TLine(), ggblfixture::Seg(12.13, 10, 12.13, 3)};
    arrow[1].LineGroupUseType = kArrowKind;
    AppendOlinesToMylines(arrow);
    MessageRecorder::current()->clear();
    ExpectModelAppended(&TGanGuanBeLeiFm::Button25);
}

TEST_F(SupportCalculation, PanelCountTableAboveTheNearestRectangle)
{
    const int tables = CountKind(kTableKind);
    drive = [](TGanGuanBeLeiFm& fm) { fm.Button4->click(); };
    Open(elevation);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    EXPECT_EQ(CountKind(kTableKind), tables + 1);
    EXPECT_EQ(CountKind(kEleObjectKind), 0); // the model itself stays off the page
}

TEST_F(SupportCalculation, RowsMissingTheSectionAreLaidOutGreen)
{
    for (const TOLines& o : GetMylinesOlinesSet())
        if (o.size() > 1 && o[1].LineGroupUseType == kScaffoldPoleKind && GetLineValue(o[1], u"Hor="_s) == 1)
            DeleteMylinesOlinesOfLine(o[1]);
    AppendOlinesToMylines(Pole(ggblfixture::Seg(200, 0, 200, -4), 1));
    AppendOlinesToMylines(Pole(ggblfixture::Seg(201, 0, 201, -4), 1));
    const int poles = CountKind(kScaffoldPoleKind);
    drive = [](TGanGuanBeLeiFm& fm) { fm.Button16->click(); };
    Open(elevation);
    EXPECT_EQ(MessageRecorder::current()->lastText(),
              u"截面下没有满堂支架立杆的横向布置，系统初始化布置后，请您适当调整后再计算！"_s);
    EXPECT_GT(CountKind(kScaffoldPoleKind), poles + 2);
    int green = 0;
    for (const TOLines& o : GetMylinesOlinesSet())
        green +=
            o.size() > 1 && !o[1].lsDeleted && o[1].LineGroupUseType == kScaffoldPoleKind && o[1].LineColor == 0x008000;
    EXPECT_EQ(CountKind(kScaffoldPoleKind) - poles, green);
    EXPECT_EQ(CountKind(kEleObjectKind), 0);
}
