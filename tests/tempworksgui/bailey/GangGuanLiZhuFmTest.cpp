// The steel-pipe column form, opened by the dispatcher on a column: spacings
// listed left to right, the row redrawn with edited spacings.
#include "SupportFormFixture.h"
#include "bailey/GangGuanLiZhuFm.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "tempsupport/GangGuanLiZhuProcess.h"

#include "frames/BoundFrames.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "tables/TableProcess.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

TOLines Kind(TOLines o, int kind)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

TOLines ColumnAt(double x)
{
    TLine data = GetLineFromTwoPoint({0, 0}, {1, 0});
    for (const auto& [k, v] : {std::pair{"GangGuanD=", 609.0}, {"GangGuanDt=", 16.0}, {"Height=", 8.0}})
        SetLineValue(data, QString::fromLatin1(k), v);
    const TOLines c = TGangGuanLiZhuProcess::GetGangGuanLiZhuOlines(data);
    const TUserDefPoint t = GetOlinesTopMidPoint(c);
    return MoveOlinesByOffset(c, x - t.X, -t.Y);
}

QList<double> ColumnXs()
{
    QList<double> xs;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype k = 1; k < page.size(); ++k)
        if (page[k].size() > 1 && page[k][1].LineGroupUseType == kGangGuanLiZhuKind && !page[k][1].lsDeleted)
            xs.append(GetOlinesTopMidPoint(page[k]).X);
    std::sort(xs.begin(), xs.end());
    return xs;
}

class ColumnForm : public SupportFormTest<TGangGuanLiZhuFm>
{
protected:
    void Populate() override
    {
        for (double x : {0.0, 4.5, 9.0})
            AppendOlinesToMylines(ColumnAt(x));
    }
    void Open() { SupportFormTest::Open(PageObjectOfKind(kGangGuanLiZhuKind)); }
};

} // namespace

TEST_F(ColumnForm, RespacedRowCentredUnderTheSingleSection)
{
    // A girder section 12 wide from x 20: the new row centres under x 26.
    AppendOlinesToMylines(Kind(CreateRectOlines({20, 3}, 12, 2), kSectionKind));
    drive = [](TGangGuanLiZhuFm& fm) {
        EXPECT_EQ(fm.windowTitle(), u"钢管立柱"_s);
        EXPECT_EQ(fm.Edit1->text(), u"8"_s);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 3);
        for (int r = 1; r <= 2; ++r) {
            EXPECT_EQ(fm.StringGrid1->item(r, 0)->text(), QString::number(r));
            EXPECT_EQ(fm.StringGrid1->item(r, 1)->text(), u"4.5"_s);
        }
        fm.StringGrid1->item(2, 1)->setText(u"6"_s);
        fm.Button3->click();
    };
    Open();
    const QList<double> xs = ColumnXs();
    ASSERT_EQ(xs.size(), 3);
    EXPECT_NEAR(xs[1] - xs[0], 4.5, 1e-9);
    EXPECT_NEAR(xs[2] - xs[1], 6, 1e-9);
    // The row's top edge is centred on the section's top edge.
    TOLinesSet row{TOLines()};
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype k = 1; k < page.size(); ++k)
        if (page[k].size() > 1 && page[k][1].LineGroupUseType == kGangGuanLiZhuKind)
            row.append(page[k]);
    const TLine top = GetOlinesSetTopLine(row);
    EXPECT_NEAR((top.Points[0].X + top.Points[1].X) / 2, 26, 1e-9);
    EXPECT_NEAR(top.Points[0].Y, 0, 1e-9); // the old columns' top height
}

TEST_F(ColumnForm, WithoutSectionTheRowStaysCentredAndBadTextChangesNothing)
{
    drive = [](TGangGuanLiZhuFm& fm) {
        fm.Edit1->setText(u"abc"_s);
        fm.Button3->click();
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
    };
    Open();
    EXPECT_FALSE(MessageRecorder::current()->lastText().isEmpty());
    EXPECT_EQ(ColumnXs(), (QList<double>{0, 4.5, 9}));
    drive = [](TGangGuanLiZhuFm& fm) {
        fm.StringGrid1->item(1, 1)->setText(u"3"_s);
        fm.Button3->click();
    };
    Open();
    const QList<double> xs = ColumnXs();
    ASSERT_EQ(xs.size(), 3);
    EXPECT_NEAR(xs[1] - xs[0], 3, 1e-9);
    EXPECT_NEAR(xs[2] - xs[1], 4.5, 1e-9);
    EXPECT_NEAR((xs[0] + xs[2]) / 2, 4.5, 1e-9); // where the old row's top edge was centred
}
