// The chart model of the tools plug-in, obtained from the service tree, and
// its drawing as one object of plain lines.
#include "KestrinFixture.h"

#include "records/CalcWarnings.h"
#include "records/GEOUnit.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/KestrinInf.h"

using namespace JwChart;

namespace {

std::shared_ptr<IJwChart> NewChart()
{
    auto chart = GetServiceByPathAndIID<IJwChart>(PATH_JwChart);
    EXPECT_TRUE(chart);
    return chart;
}

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

int Key(const TLine& l, const char* key) { return TruncToInt(GetDouble(l.lineStr, QLatin1String(key), -99)); }

// The lines of one axis (AxisId) that carry a tick label: text lines other
// than the caption (the last line of the axis).
QList<TLine> AxisLabels(const TOLines& o, int axisId)
{
    QList<TLine> lines;
    for (qsizetype i = 1; i < o.size(); ++i)
        if (Key(o[i], "LineGroup=") == 2 && Key(o[i], "AxisId=") == axisId)
            lines.append(o[i]);
    lines.removeLast();
    QList<TLine> labels;
    for (const TLine& l : lines)
        if (Key(l, "LineType=") == 1)
            labels.append(l);
    return labels;
}

TLine AxisLine(const TOLines& o, int axisId)
{
    for (qsizetype i = 1; i < o.size(); ++i)
        if (Key(o[i], "AxisId=") == axisId)
            return o[i];
    return TLine();
}

} // namespace

TEST_F(KestrinTest, EachRequestGetsItsOwnDefaultChart)
{
    auto a = NewChart(), b = NewChart();
    ASSERT_TRUE(a && b);
    a->GetSeriesList()->AddNewSeries();
    EXPECT_EQ(a->GetSeriesList()->GetCount(), 1);
    EXPECT_EQ(b->GetSeriesList()->GetCount(), 0);

    EXPECT_EQ(b->GetTitle()->GetCaption(), QStringLiteral("图表"));
    EXPECT_FALSE(b->GetIsShowGridLine());
    EXPECT_EQ(b->GetShowGridLineColor(), 0xC0C0C0);
    auto axes = b->GetAxisList();
    EXPECT_EQ(axes->GetItems(0)->GetCaption(), QStringLiteral("X"));
    EXPECT_EQ(axes->GetItems(0)->GetPostion(), apBottom);
    EXPECT_EQ(axes->GetItems(1)->GetCaption(), QStringLiteral("Y"));
    EXPECT_EQ(axes->GetItems(1)->GetPostion(), apLeft);
    EXPECT_THROW(axes->GetItems(2), EArgumentOutOfRange);
    EXPECT_FALSE(axes->AcitveAxis());
    EXPECT_FALSE(b->GetSeriesList()->AcitveSeries());
    axes->SetItemIndex(1);
    EXPECT_EQ(axes->AcitveAxis(), axes->GetItems(1));
}

TEST_F(KestrinTest, PointsAreTransferredThroughTheAxes)
{
    auto chart = NewChart();
    chart->GetAxisList()->GetItems(1)->SetScale(2);
    auto list = chart->GetSeriesList();
    list->AddNewSeries();
    auto s = list->GetItem(0);
    s->AddPointXY(QStringLiteral("2"), QStringLiteral("15"));
    const TJwChartPoint p = s->GetItems(0);
    EXPECT_EQ(p.X, QStringLiteral("2"));
    EXPECT_EQ(p.Y, QStringLiteral("15"));
    EXPECT_DOUBLE_EQ(p.Pt.X, 2);
    EXPECT_DOUBLE_EQ(p.Pt.Y, 30);

    // A text that is not a number adds nothing.
    EXPECT_THROW(s->AddPointXY(QStringLiteral("a"), QStringLiteral("1")), EConvertError);
    EXPECT_EQ(s->GetPointCount(), 1);
    // Replacing a point transfers it again.
    s->SetItems(0, {QStringLiteral("1"), QStringLiteral("4"), {100, 100}});
    EXPECT_DOUBLE_EQ(s->GetItems(0).Pt.Y, 8);

    // Date axes count days from 1899-12-30 and ignore the scale.
    auto x = chart->GetAxisList()->GetItems(0);
    x->SetDataType(adDateTime);
    x->SetScale(5);
    EXPECT_DOUBLE_EQ(x->TransferValue(QStringLiteral("1900/01/01 12:00:00")), 2.5);
    EXPECT_EQ(x->UnTransferValue(2.5), QStringLiteral("1900/01/01 12:00:00"));
    EXPECT_EQ(x->UnTransferValue(3), QStringLiteral("1900/01/02"));
}

TEST_F(KestrinTest, TickLabelsShowAtMostFourDecimals)
{
    auto chart = NewChart();
    auto axis = chart->GetAxisList()->GetItems(0);
    axis->SetScale(2);
    const struct
    {
        double value;
        const char* label;
    } cases[] = {{3, "1.5"}, {1, ".5"}, {0, ""}, {-1, "-.5"}, {8, "4"}, {0.00002, ""}, {2.4690246, "1.2345"}};
    for (const auto& c : cases)
        EXPECT_EQ(axis->UnTransferValue(c.value), QString::fromUtf8(c.label)) << c.value;
    axis->SetScale(0);
    EXPECT_EQ(axis->UnTransferValue(3), QString());
}

TEST_F(KestrinTest, SeriesListDeletesRangesAndCountsPoints)
{
    auto chart = NewChart(); // the parts live as long as the chart
    auto list = chart->GetSeriesList();
    EXPECT_EQ(list->GetMaxPointCount(), 0);
    for (int i = 0; i < 4; ++i) {
        list->AddNewSeries();
        list->GetItem(i)->SetCaption(QString::number(i));
    }
    for (int k = 0; k < 3; ++k)
        list->GetItem(0)->AddPointXY(QString::number(k), QStringLiteral("0"));
    for (int k = 0; k < 7; ++k)
        list->GetItem(1)->AddPointXY(QString::number(k), QStringLiteral("0"));
    EXPECT_EQ(list->GetMaxPointCount(), 7);

    list->SetItemIndex(3);
    list->DeleteSeriesRange(1, 2);
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItem(0)->GetCaption(), QStringLiteral("0"));
    EXPECT_EQ(list->GetItem(1)->GetCaption(), QStringLiteral("3"));
    EXPECT_EQ(list->GetItemIndex(), 3);
    EXPECT_FALSE(list->AcitveSeries());
    EXPECT_THROW(list->GetItem(2), EArgumentOutOfRange);
    EXPECT_THROW(list->DeleteSeriesRange(1, 2), EArgumentOutOfRange);
    EXPECT_EQ(list->GetCount(), 2);
    list->Clear();
    EXPECT_EQ(list->GetItemIndex(), -1);
}

TEST_F(KestrinTest, ChartBecomesAnObjectCentredOnTheBasePoint)
{
    auto chart = NewChart();
    auto list = chart->GetSeriesList();
    list->AddNewSeries();
    for (const auto& [x, y] : {std::pair{"0", "0"}, {"1", "1"}, {"2", "4"}})
        list->GetItem(0)->AddPointXY(QLatin1String(x), QLatin1String(y));
    const TUserDefPoint base{100, 50};
    const TOLines o = chart->SaveToOlines(base);
    ASSERT_GT(o.size(), 10);
    for (qsizetype i = 1; i < o.size(); ++i)
        EXPECT_EQ(o[i].LineGroupUseType, 7691);

    // The series' rectangle (-1, -1, 3, 5) puts the origin at (-1, -1).
    EXPECT_DOUBLE_EQ(GetDouble(o[1].lineStr, QStringLiteral("ChartOrgPt=.X=")), -1);
    EXPECT_DOUBLE_EQ(GetDouble(o[1].lineStr, QStringLiteral("ChartOrgPt=.Y=")), -1);
    const TUserDefRect box = TOlinesHelper::GetLimit(o);
    EXPECT_NEAR((box.Left + box.Right) / 2, base.X, 1e-9);
    EXPECT_NEAR((box.Bottom + box.Top) / 2, base.Y, 1e-9);

    const TLine x = AxisLine(o, 1), y = AxisLine(o, 2);
    const TUserDefPoint org = x.ExtractPoint(0);
    EXPECT_NEAR(GetDouble(o[1].lineStr, QStringLiteral("ChartOrgPtDX=")), org.X - box.Left, 1e-9);
    EXPECT_NEAR(GetDouble(o[1].lineStr, QStringLiteral("ChartOrgPtDY=")), org.Y - box.Top, 1e-9);
    EXPECT_NEAR(x.Points[1].X - org.X, 4, 1e-9); // -1 to 3
    EXPECT_NEAR(x.Points[1].Y, org.Y, 1e-9);
    EXPECT_NEAR(y.Points[0].X, org.X, 1e-9);
    EXPECT_NEAR(y.Points[1].Y - org.Y, 6, 1e-9); // -1 to 5
    EXPECT_EQ(Key(x, "LineType="), 2);

    const QList<TLine> xs = AxisLabels(o, 1);
    const QStringList xTexts{QStringLiteral("-1"), QString(), QStringLiteral("1"), QStringLiteral("2")};
    ASSERT_EQ(xs.size(), xTexts.size());
    for (qsizetype k = 0; k < xs.size(); ++k) {
        EXPECT_EQ(xs[k].pageName, xTexts[k]);
        EXPECT_NEAR(TUserDefRectHelper::GetCenterPoint(TLineHelper::GetLimit(xs[k])).X - org.X, double(k), 1e-9);
    }
    const QList<TLine> ys = AxisLabels(o, 2);
    ASSERT_EQ(ys.size(), 6);
    for (qsizetype k = 0; k < ys.size(); ++k)
        EXPECT_NEAR(ys[k].Points[0].Y - org.Y, double(k), 1e-9);
    EXPECT_EQ(ys[5].pageName, QStringLiteral("4"));
}

TEST_F(KestrinTest, ChartWithoutDrawnSeriesOrTickSpacingIsRefused)
{
    auto chart = NewChart();
    EXPECT_EQ(ErrorOf([&] { chart->SaveToOlines({0, 0}); }), QStringLiteral("保存图表数据，数据为空"));
    auto list = chart->GetSeriesList();
    list->AddNewSeries();
    list->GetItem(0)->SetPointType(sptNone);
    list->GetItem(0)->AddPointXY(QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_EQ(ErrorOf([&] { chart->SaveToOlines({0, 0}); }), QStringLiteral("保存图表数据，数据为空"));

    // A spacing of 0, by division or by scale, would never end the ticks.
    list->GetItem(0)->SetPointType(sptCircle);
    auto y = chart->GetAxisList()->GetItems(1);
    y->SetDivision(QStringLiteral("0"));
    EXPECT_TRUE(ErrorOf([&] { chart->SaveToOlines({0, 0}); }).contains(QStringLiteral("刻度间距")));
    y->SetDivision(QStringLiteral("1"));
    y->SetScale(0);
    EXPECT_TRUE(ErrorOf([&] { chart->SaveToOlines({0, 0}); }).contains(QStringLiteral("刻度间距")));
    y->SetScale(1);
    EXPECT_EQ(ErrorOf([&] { chart->SaveToOlines({0, 0}); }), QString());
}

TEST_F(KestrinTest, SaveAndLoadKeepEverySetting)
{
    auto a = NewChart();
    a->SetIsShowGridLine(true);
    a->SetShowGridLineColor(255);
    auto t = a->GetTitle();
    t->SetCaption(QStringLiteral("沉降"));
    t->SetColor(7);
    t->SetPosition(tBottom);
    t->SetSize(1.25);
    auto x = a->GetAxisList()->GetItems(0);
    x->SetCaption(QStringLiteral("天"));
    x->SetColor(3);
    x->SetDivision(QStringLiteral("2"));
    x->SetDivisionTextColor(4);
    x->SetDivisionTextSize(0.5);
    x->SetArrowSize(0.4);
    x->SetScale(0.5);
    x->SetIsShow(false);
    x->SetAutoPositionValue(false);
    x->SetPositionValue(QStringLiteral("-2"));
    auto list = a->GetSeriesList();
    list->AddNewSeries();
    list->AddNewSeries();
    auto s = list->GetItem(1);
    s->SetCaption(QStringLiteral("系列2"));
    s->SetColor(11);
    s->SetSeriesType(stCylinder);
    s->SetPointType(sptCircle);
    s->SetPointSize(0.2);
    s->SetPointColor(12);
    s->SetIsMark(true);
    s->SetMarkSize(0.7);
    s->SetMarkColor(13);
    s->AddPointXY(QStringLiteral("4"), QStringLiteral("-3"));
    list->GetItem(0)->AddPointXY(QStringLiteral("0"), QStringLiteral(" 1.50"));
    const TOLines o = a->SaveToOlines({0, 0});
    // A hidden axis keeps its line, marked deleted, as the carrier of its keys.
    EXPECT_TRUE(AxisLine(o, 1).lsDeleted);

    auto b = NewChart();
    b->GetAxisList()->GetItems(0)->SetScale(10); // stored points are not transferred again
    b->LoadFromOlines(o);
    EXPECT_TRUE(b->GetIsShowGridLine());
    EXPECT_EQ(b->GetShowGridLineColor(), 255);
    EXPECT_EQ(b->GetTitle()->GetCaption(), QStringLiteral("沉降"));
    EXPECT_EQ(b->GetTitle()->GetColor(), 7);
    EXPECT_EQ(b->GetTitle()->GetPosition(), tBottom);
    EXPECT_DOUBLE_EQ(b->GetTitle()->GetSize(), 1.25);
    auto bx = b->GetAxisList()->GetItems(0);
    EXPECT_EQ(bx->GetCaption(), QStringLiteral("天"));
    EXPECT_EQ(bx->GetColor(), 3);
    EXPECT_EQ(bx->GetDivision(), QStringLiteral("2"));
    EXPECT_EQ(bx->GetDivisionTextColor(), 4);
    EXPECT_DOUBLE_EQ(bx->GetDivisionTextSize(), 0.5);
    EXPECT_DOUBLE_EQ(bx->GetArrowSize(), 0.4);
    EXPECT_DOUBLE_EQ(bx->GetScale(), 0.5);
    EXPECT_FALSE(bx->GetIsShow());
    EXPECT_FALSE(bx->GetAutoPositionValue());
    EXPECT_EQ(bx->GetPositionValue(), QStringLiteral("-2"));
    EXPECT_EQ(bx->GetPostion(), apBottom);
    EXPECT_EQ(b->GetAxisList()->GetItems(1)->GetCaption(), QStringLiteral("Y"));
    ASSERT_EQ(b->GetSeriesList()->GetCount(), 2);
    auto bs = b->GetSeriesList()->GetItem(1);
    EXPECT_EQ(bs->GetCaption(), QStringLiteral("系列2"));
    EXPECT_EQ(bs->GetColor(), 11);
    EXPECT_EQ(bs->GetSeriesType(), stCylinder);
    EXPECT_EQ(bs->GetPointType(), sptCircle);
    EXPECT_DOUBLE_EQ(bs->GetPointSize(), 0.2);
    EXPECT_EQ(bs->GetPointColor(), 12);
    EXPECT_TRUE(bs->GetIsMark());
    EXPECT_DOUBLE_EQ(bs->GetMarkSize(), 0.7);
    EXPECT_EQ(bs->GetMarkColor(), 13);
    ASSERT_EQ(bs->GetPointCount(), 1);
    EXPECT_EQ(bs->GetItems(0).X, QStringLiteral("4"));
    EXPECT_EQ(bs->GetItems(0).Y, QStringLiteral("-3"));
    EXPECT_DOUBLE_EQ(bs->GetItems(0).Pt.X, 2);
    EXPECT_DOUBLE_EQ(bs->GetItems(0).Pt.Y, -3);
    EXPECT_EQ(b->GetSeriesList()->GetItem(0)->GetItems(0).Y, QStringLiteral(" 1.50")); // the text as typed
}

// Lines of the line-format text of a saved chart: two saves of one chart
// compare equal when these do.
QString ObjectText(const TOLines& o)
{
    auto json = GetServiceByPathAndIID<ILineFormat>(PATH_LineFormatJson);
    EXPECT_TRUE(json);
    return json ? json->Formater(o) : QString();
}

// A hidden title came back as the default one on top, a series without
// points was dropped and a chart whose only drawn series came after such a
// series loaded without any.
TEST_F(KestrinTest, SaveLoadSaveGivesTheSameChart)
{
    auto a = NewChart();
    auto t = a->GetTitle();
    t->SetCaption(QStringLiteral("隐藏的标题"));
    t->SetColor(9);
    t->SetSize(1.5);
    t->SetPosition(tNone);
    auto list = a->GetSeriesList();
    for (int i = 0; i < 3; ++i)
        list->AddNewSeries();
    list->GetItem(0)->SetCaption(QStringLiteral("空"));
    list->GetItem(1)->SetPointType(sptNone); // one point, no symbol: draws nothing
    list->GetItem(1)->AddPointXY(QStringLiteral("2"), QStringLiteral("3"));
    list->GetItem(2)->AddPointXY(QStringLiteral("1"), QStringLiteral("1"));
    list->GetItem(2)->AddPointXY(QStringLiteral("4"), QStringLiteral("2"));
    const TOLines first = a->SaveToOlines({10, 20});
    // The carriers are not drawn.
    for (qsizetype i = 1; i < first.size(); ++i)
        EXPECT_EQ(first[i].lsDeleted, Key(first[i], "LineGroup=") == 1 || Key(first[i], "SeriesId=") == 1 ||
                                          Key(first[i], "SeriesId=") == 2)
            << i;

    auto b = NewChart();
    b->LoadFromOlines(first);
    EXPECT_EQ(b->GetTitle()->GetCaption(), QStringLiteral("隐藏的标题"));
    EXPECT_EQ(b->GetTitle()->GetPosition(), tNone);
    EXPECT_EQ(b->GetTitle()->GetColor(), 9);
    EXPECT_DOUBLE_EQ(b->GetTitle()->GetSize(), 1.5);
    ASSERT_EQ(b->GetSeriesList()->GetCount(), 3);
    EXPECT_EQ(b->GetSeriesList()->GetItem(0)->GetCaption(), QStringLiteral("空"));
    EXPECT_EQ(b->GetSeriesList()->GetItem(0)->GetPointCount(), 0);
    EXPECT_EQ(b->GetSeriesList()->GetItem(1)->GetPointCount(), 1);
    const TOLines second = b->SaveToOlines({10, 20});
    EXPECT_EQ(ObjectText(second), ObjectText(first));

    // A chart stored with its empty series left out (ids 1 and 2 missing)
    // still finds the series of id 3.
    TOLines old;
    for (qsizetype i = 0; i < first.size(); ++i)
        if (i == 0 || Key(first[i], "SeriesId=") == -99 || Key(first[i], "SeriesId=") == 3)
            old.append(first[i]);
    auto c = NewChart();
    c->LoadFromOlines(old);
    ASSERT_EQ(c->GetSeriesList()->GetCount(), 1);
    EXPECT_EQ(c->GetSeriesList()->GetItem(0)->GetPointCount(), 2);
    EXPECT_NO_THROW(c->SaveToOlines({0, 0}));
}

// Keys outside their enumeration were cast as they stood; a text holding
// the property text's separators would cut the keys after it.
TEST_F(KestrinTest, UnknownKeysAreRefused)
{
    auto a = NewChart();
    a->GetSeriesList()->AddNewSeries();
    a->GetSeriesList()->GetItem(0)->AddPointXY(QStringLiteral("1"), QStringLiteral("1"));
    const TOLines o = a->SaveToOlines({0, 0});
    const struct
    {
        int group;
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {1, "Position=", "7", "图表的标题位置（Position=）“7”不是可用的值"},
        {2, "DataType=", "2", "图表的坐标轴数据类型（DataType=）“2”不是可用的值"},
        {2, "Position=", "-1", "图表的坐标轴位置（Position=）“-1”不是可用的值"},
    };
    for (const auto& c : cases) {
        TOLines bad = o;
        for (qsizetype i = 1; i < bad.size(); ++i)
            if (Key(bad[i], "LineGroup=") == c.group) {
                Parse(bad[i].lineStr, QLatin1String(c.key), QLatin1String(c.value));
                break;
            }
        auto b = NewChart();
        EXPECT_EQ(ErrorOf([&] { b->LoadFromOlines(bad); }), QString::fromUtf8(c.message));
    }
    // A series of an unknown type or symbol is left out, and the user told.
    for (const char* key : {"SeriesType=", "PointType="}) {
        TOLines bad = o;
        for (qsizetype i = 1; i < bad.size(); ++i)
            if (Key(bad[i], "SeriesId=") == 1) {
                Parse(bad[i].lineStr, QLatin1String(key), QStringLiteral("9"));
                break;
            }
        TCalcWarnings warnings;
        auto b = NewChart();
        b->LoadFromOlines(bad);
        EXPECT_EQ(b->GetSeriesList()->GetCount(), 0) << key;
        ASSERT_EQ(warnings.Texts().size(), 1);
        EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("“9”不是可用的值")))
            << warnings.Texts()[0].toStdString();
    }
    a->GetTitle()->SetCaption(QStringLiteral("a") + kPropTerminator + QStringLiteral("b"));
    EXPECT_TRUE(ErrorOf([&] { a->SaveToOlines({0, 0}); }).contains(QStringLiteral("含有控制字符")));
}

TEST_F(KestrinTest, SeriesThatCannotBeReadIsReported)
{
    auto a = NewChart();
    auto list = a->GetSeriesList();
    for (int i = 0; i < 2; ++i) {
        list->AddNewSeries();
        list->GetItem(i)->AddPointXY(QStringLiteral("1"), QString::number(i));
    }
    TOLines o = a->SaveToOlines({0, 0});
    for (qsizetype i = 1; i < o.size(); ++i)
        if (Key(o[i], "SeriesId=") == 2) {
            Parse(o[i].lineStr, QStringLiteral("PointData="), QStringLiteral("[{\"X\":\"1\","));
            break;
        }
    TCalcWarnings warnings;
    auto b = NewChart();
    b->LoadFromOlines(o);
    EXPECT_EQ(b->GetSeriesList()->GetCount(), 1);
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].contains(QStringLiteral("第2个系列"))) << warnings.Texts()[0].toStdString();
}

TEST_F(KestrinTest, PlotAndBarSeriesDrawTheirSymbols)
{
    auto a = NewChart();
    auto list = a->GetSeriesList();
    list->AddNewSeries();
    auto s = list->GetItem(0);
    s->SetSeriesType(stPlot);
    s->SetPointType(sptNone);
    s->SetPointSize(0);
    s->AddPointXY(QStringLiteral("1"), QStringLiteral("2"));
    TOLines o = a->SaveToOlines({0, 0});
    const TLine& dot = o.last();
    EXPECT_EQ(Key(dot, "PointType="), 2);
    EXPECT_EQ(Key(dot, "LineType="), 3);
    EXPECT_TRUE(dot.IsCircle());
    EXPECT_NEAR(std::abs(dot.r), 0.15, 1e-12);

    s->SetSeriesType(stCylinder);
    s->Clear();
    s->AddPointXY(QStringLiteral("1"), QStringLiteral("-2"));
    o = a->SaveToOlines({0, 0});
    const TLine& bar = o.last();
    EXPECT_EQ(Key(bar, "LineType="), 4);
    EXPECT_NEAR(bar.Points[1].Y - bar.Points[0].Y, 2, 1e-9); // up to y = 0
}
