// The chart object: its editor over the tools plug-in's chart service and
// its draw routine, as the host's kind registry reaches them.
#include "KestrinFixture.h"

#include "GridCellTyping.h"
#include "ModalDialog.h"
#include "form/QuilnetForm.h"
#include "forms/JwGridP.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "services/JwSystemInf.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QValueAxis>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QApplication>
#include <QTemporaryDir>

using namespace JwChart;

namespace {

// Records which drawing function each line went to.
class TRecordingDraw : public TJwService, public IDrawFuncService
{
public:
    TRecordingDraw() : TJwService(QUuid::createUuid(), QStringLiteral("DrawFuncService")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IDrawFuncService::IID ? static_cast<IDrawFuncService*>(this) : TJwService::QueryInterface(iid);
    }
    void DrawPlotLine(TCanvas&, const TLine& l) override { Drawn.append({0, l}); }
    void DrawTextOnLine(TCanvas&, const TLine& l) override { Drawn.append({1, l}); }
    void DrawArrowLine(TCanvas&, const TLine& l) override { Drawn.append({2, l}); }
    void DrawFillCircle(TCanvas&, const TLine& l) override { Drawn.append({3, l}); }
    void DrawFillRect(TCanvas&, const TLine& l) override { Drawn.append({4, l}); }
    QList<QPair<int, TLine>> Drawn;
};

int LineType(const TLine& l) { return TruncToInt(GetDouble(l.lineStr, QStringLiteral("LineType="), 0)); }

class QuilnetTest : public KestrinTest
{
protected:
    // A form on a new chart, with the sample data.
    std::unique_ptr<TfrmQuilnet> NewForm(const TOLines& o = {})
    {
        auto f = std::make_unique<TfrmQuilnet>();
        f->InitOlines(o);
        return f;
    }
    // The sample chart as the editor builds it.
    TOLines SampleChart()
    {
        auto f = NewForm();
        TOLines o;
        TUserDefPoint org;
        f->GetAddDraw(o, org);
        return o;
    }
    static void ExpectNear(const TUserDefPoint& a, const TUserDefPoint& b)
    {
        EXPECT_NEAR(a.X, b.X, 1e-9);
        EXPECT_NEAR(a.Y, b.Y, 1e-9);
    }
};

} // namespace

TEST_F(QuilnetTest, KindIsRegisteredWithItsFormAndNewChartShowsTheSample)
{
    auto kinds = GetObjectTypesService();
    ASSERT_TRUE(kinds);
    auto chart = kinds->ByFunType(7691);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->GetName(), QStringLiteral("图表对象"));
    EXPECT_TRUE(GetServiceByPath(QStringLiteral("/Services/ObjectType/7691/Form")));

    // The ribbon's chart command opens the editor on an empty object; the
    // confirmed sample goes to the user to place, centred on the mouse.
    TOLines placed;
    TUserDefPoint origin{1e9, 1e9};
    TObjectTypeHostActions actions;
    actions.PlaceObject = [&](const TOLines& o, const TUserDefPoint& p) {
        placed = o;
        origin = p;
    };
    actions.ReplaceObject = [&](const TLine&, const TOLines&) { ADD_FAILURE() << "a new chart replaces nothing"; };
    SetObjectTypeHostActions(actions);
    QString title, series, division, rows;
    bool grid = false;
    WhenModal<QDialog>([&](QDialog& d) {
        title = d.findChild<QLineEdit*>("edtTitle")->text();
        series = d.findChild<QComboBox*>("cbbSeriesList")->itemText(0);
        division = d.findChild<QLineEdit*>("edtDevision")->text();
        grid = d.findChild<QCheckBox*>("chkShowGridLine")->isChecked();
        rows = QString::number(d.findChild<QSpinBox*>("seRowCount")->value());
        // Every field of the settings shows its whole value (标注 大小 "0.600").
        QApplication::processEvents();
        for (const QLineEdit* e : d.findChildren<QLineEdit*>()) {
            if (e->isVisible() && !e->text().isEmpty()) {
                EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 8, e->width())
                    << e->objectName().toStdString() << " " << e->text().toStdString();
            }
        }
        d.findChild<QPushButton*>("btnOk")->click();
    });
    EXPECT_TRUE(chart->ActiveForm(TOLines{}));
    SetObjectTypeHostActions({});
    EXPECT_EQ(title, QStringLiteral("图表"));
    EXPECT_EQ(series, QStringLiteral("1:系列"));
    EXPECT_EQ(division, QStringLiteral("2"));
    EXPECT_TRUE(grid);
    EXPECT_EQ(rows, QStringLiteral("7"));
    ASSERT_GT(placed.size(), 2);
    EXPECT_EQ(placed[1].LineGroupUseType, 7691);
    ExpectNear(origin, TOlinesHelper::GetCenterPoint(placed));
    // The sample's point labels are on: every point carries a value text.
    auto back = GetServiceByPathAndIID<IJwChart>(PATH_JwChart);
    back->LoadFromOlines(placed);
    ASSERT_EQ(back->GetSeriesList()->GetCount(), 1);
    EXPECT_EQ(back->GetSeriesList()->GetItem(0)->GetPointCount(), 7);
    EXPECT_TRUE(back->GetSeriesList()->GetItem(0)->GetIsMark());
    EXPECT_TRUE(back->GetIsShowGridLine());
}

TEST_F(QuilnetTest, EditedChartIsReplacedAroundItsOldCentreAndHelpChangesNothing)
{
    TOLines o = SampleChart();
    TOlinesHelper::MoveBy(o, 250.5, -40.25);
    const TUserDefPoint centre = TOlinesHelper::GetCenterPoint(o);
    auto kinds = GetObjectTypesService();
    TOLines replaced;
    int placedCount = 0;
    TObjectTypeHostActions actions;
    actions.ReplaceObject = [&](const TLine&, const TOLines& n) { replaced = n; };
    actions.PlaceObject = [&](const TOLines&, const TUserDefPoint&) { ++placedCount; };
    SetObjectTypeHostActions(actions);

    WhenModal<QDialog>([&](QDialog& d) { d.findChild<QPushButton*>("btnHelp")->click(); });
    kinds->ByFunType(7691)->ActiveForm(o);
    EXPECT_TRUE(replaced.isEmpty());

    WhenModal<QDialog>([&](QDialog& d) {
        d.findChild<QLineEdit*>("edtTitle")->setText(QStringLiteral("沉降曲线"));
        d.findChild<QPushButton*>("btnOk")->click();
    });
    kinds->ByFunType(7691)->ActiveForm(o);
    SetObjectTypeHostActions({});
    EXPECT_EQ(placedCount, 0);
    ASSERT_GT(replaced.size(), 2);
    ExpectNear(TOlinesHelper::GetCenterPoint(replaced), centre);
    auto back = GetServiceByPathAndIID<IJwChart>(PATH_JwChart);
    back->LoadFromOlines(replaced);
    EXPECT_EQ(back->GetTitle()->GetCaption(), QStringLiteral("沉降曲线"));
}

TEST_F(QuilnetTest, BadEntriesKeepTheEditorOpenWithItsEdits)
{
    auto f = NewForm();
    MessageRecorder messages;
    // A size that is not a number.
    f->edtTitle->setText(QStringLiteral("新标题"));
    f->edtTitleSize->setText(QStringLiteral("abc"));
    f->btnOkClick();
    EXPECT_NE(f->result(), 1);
    EXPECT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(f->edtTitle->text(), QStringLiteral("新标题"));
    EXPECT_EQ(f->edtTitleSize->text(), QStringLiteral("abc"));
    // The same on leaving the page: the options page stays in front.
    f->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(f->PageControl1->currentIndex(), 0);
    EXPECT_EQ(messages.entries().size(), 2);
    f->edtTitleSize->setText(QStringLiteral("1.5"));

    // A row with X only, then no data at all.
    f->PageControl1->setCurrentIndex(1);
    ASSERT_EQ(f->PageControl1->currentIndex(), 1);
    f->JwAdvGrid1->SetCell(2, 3, QString());
    f->btnOkClick();
    EXPECT_NE(f->result(), 1);
    EXPECT_EQ(f->JwAdvGrid1->Cell(1, 3), QStringLiteral("6"));
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 2; ++c)
            f->JwAdvGrid1->SetCell(c, r, QString());
    messages.clear();
    f->btnOkClick();
    EXPECT_NE(f->result(), 1);
    EXPECT_EQ(messages.lastText(), QStringLiteral("保存图表数据，数据为空"));

    // Mended, the editor confirms and hands the object out once.
    f->JwAdvGrid1->SetCell(1, 1, QStringLiteral("1"));
    f->JwAdvGrid1->SetCell(2, 1, QStringLiteral("2"));
    f->btnOkClick();
    EXPECT_EQ(f->result(), 1);
    TOLines o;
    TUserDefPoint org;
    f->GetAddDraw(o, org);
    EXPECT_GT(o.size(), 2);
    EXPECT_TRUE(f->GetSaveOlines().isEmpty());
}

// A size below 0 and a scale of 0, typed into the options, are refused by
// the field's caption and the value; the editor stays open.
TEST_F(QuilnetTest, SizesBelowZeroAndAZeroScaleAreRefusedByName)
{
    auto f = NewForm();
    MessageRecorder messages;
    const struct
    {
        QLineEdit* TfrmQuilnet::*edit;
        const char* typed;
        const char16_t* said;
    } cases[] = {
        {&TfrmQuilnet::edtTitleSize, "-5", u"“大小：”的值“-5”超出范围（0至1E15），请重新输入！"},
        {&TfrmQuilnet::edtSeriesMarkSize, "-5", u"“大小：”的值“-5”超出范围（0至1E15），请重新输入！"},
        {&TfrmQuilnet::edtSeriesPointSize, "-5", u"“大小：”的值“-5”超出范围（0至1E15），请重新输入！"},
        {&TfrmQuilnet::edtAxisScale, "0", u"“比例：”的值“0”必须大于0，请重新输入！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QLineEdit* e = (*f).*c.edit;
        const QString before = e->text();
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        messages.clear();
        f->btnOkClick();
        EXPECT_NE(f->result(), 1);
        EXPECT_EQ(messages.lastText(), QString::fromUtf16(c.said));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.typed));
        e->setText(before);
    }
}

// A data value a chart cannot place (1e308, past any drawing) is refused
// naming its row, series and value, not as an integer out of range; the
// typed value stays in its cell.
TEST_F(QuilnetTest, AValueBeyondTheChartIsRefusedNamingItsRow)
{
    auto f = NewForm();
    f->show();
    MessageRecorder messages;
    f->PageControl1->setCurrentIndex(1);
    ASSERT_EQ(f->PageControl1->currentIndex(), 1);
    ASSERT_TRUE(TypeIntoGridCell(f->JwAdvGrid1, 2, 2, QStringLiteral("1e308")));
    ASSERT_EQ(f->JwAdvGrid1->Cell(2, 2), QStringLiteral("1e308"));
    QTest::mouseClick(f->btnOk, Qt::LeftButton);
    EXPECT_NE(f->result(), 1);
    const QString said = messages.lastText();
    EXPECT_TRUE(said.startsWith(QStringLiteral("图表数据第2行"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("：数值“1e308”"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("超出图表的范围"))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("整数"))) << said.toStdString();
    EXPECT_EQ(f->JwAdvGrid1->Cell(2, 2), QStringLiteral("1e308"));
}

TEST_F(QuilnetTest, DataPageKeepsRowsAfterABlankRowAndEmptyPairsOnReload)
{
    auto f = NewForm();
    f->PageControl1->setCurrentIndex(1);
    f->JwAdvGrid1->SetCell(1, 3, QString());
    f->JwAdvGrid1->SetCell(2, 3, QString());
    // A second column pair left empty.
    f->seColCount->setValue(2);
    EXPECT_EQ(f->JwAdvGrid1->columnCount(), 5);
    EXPECT_EQ(f->JwAdvGrid1->Cell(3, 0), QStringLiteral("X"));
    f->PageControl1->setCurrentIndex(0);
    ASSERT_EQ(f->PageControl1->currentIndex(), 0);
    const auto list = f->Chart()->GetSeriesList();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(list->GetItem(0)->GetPointCount(), 6);
    EXPECT_EQ(list->GetItem(0)->GetItems(5).X, QStringLiteral("14"));
    EXPECT_EQ(list->GetItem(1)->GetCaption(), QStringLiteral("系列2"));
    EXPECT_EQ(list->GetItem(1)->GetPointCount(), 0);
    EXPECT_EQ(f->cbbSeriesList->count(), 2);
    EXPECT_EQ(f->cbbSeriesList->itemText(1), QStringLiteral("2:系列2"));

    // "柱形图" hides the point controls and keeps the point type.
    f->cbbSeriesPointStyle->setCurrentIndex(int(sptTriangle));
    f->cbbSeriesStyle->setCurrentIndex(int(stCylinder));
    EXPECT_TRUE(f->cbbSeriesPointStyle->isHidden());

    f->btnOkClick();
    ASSERT_EQ(f->result(), 1);
    TOLines o;
    TUserDefPoint org;
    f->GetAddDraw(o, org);
    auto again = NewForm(o);
    EXPECT_FALSE(again->IsNewCreate);
    // The empty pair comes back as the empty series it was.
    ASSERT_EQ(again->Chart()->GetSeriesList()->GetCount(), 2);
    EXPECT_EQ(again->Chart()->GetSeriesList()->GetItem(1)->GetCaption(), QStringLiteral("系列2"));
    EXPECT_EQ(again->Chart()->GetSeriesList()->GetItem(1)->GetPointCount(), 0);
    EXPECT_EQ(again->seColCount->value(), 2);
    EXPECT_EQ(again->Chart()->GetSeriesList()->GetItem(0)->GetSeriesType(), stCylinder);
    EXPECT_EQ(again->Chart()->GetSeriesList()->GetItem(0)->GetPointType(), sptTriangle);
    EXPECT_EQ(again->seRowCount->value(), 6);
    EXPECT_EQ(again->JwAdvGrid1->Cell(1, 6), QStringLiteral("14"));
}

TEST_F(QuilnetTest, DrawRoutineGoesByLineTypeAndSkipsAHiddenAxis)
{
    auto f = NewForm();
    f->cbbAxisList->setCurrentIndex(1);
    f->chkAxisIsShow->setChecked(false);
    TOLines o;
    TUserDefPoint org;
    f->GetAddDraw(o, org);
    auto kind = GetObjectTypesService()->ByFunType(7691);
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Without the host's drawing functions nothing is drawn.
    EXPECT_TRUE(kind->Draw(&painter, o));

    auto draw = std::make_shared<TRecordingDraw>();
    RegisterServiceObjects(QStringLiteral("/Services"), {draw});
    EXPECT_TRUE(kind->Draw(&painter, o));
    int deleted = 0;
    for (qsizetype i = 1; i < o.size(); ++i)
        deleted += o[i].lsDeleted;
    EXPECT_EQ(deleted, 1);
    ASSERT_EQ(draw->Drawn.size(), o.size() - 1 - deleted);
    QSet<int> used;
    for (const auto& [fn, l] : draw->Drawn) {
        EXPECT_FALSE(l.lsDeleted);
        const int t = LineType(l);
        EXPECT_EQ(fn, t >= 1 && t <= 4 ? t : 0);
        used.insert(fn);
    }
    EXPECT_TRUE(used.contains(1) && used.contains(0));
    UnregisterServiceNames(QStringLiteral("/Services"), {QStringLiteral("DrawFuncService")});
}

TEST_F(QuilnetTest, PreviewShowsTheDataAndIsCopiedAndSaved)
{
    auto f = NewForm();
    f->PageControl1->setCurrentIndex(2);
    QChart* chart = f->Chart1->chart();
    EXPECT_EQ(chart->title(), QStringLiteral("图表"));
    ASSERT_EQ(chart->series().size(), 1);
    const auto* line = static_cast<QLineSeries*>(chart->series()[0]);
    ASSERT_EQ(line->count(), 7);
    EXPECT_EQ(line->at(4), QPointF(10, 20));

    QTemporaryDir dir;
    QString caption, preset;
    TfrmQuilnet::Dialogs().SaveFileName = [&](QWidget*, const QString& c, const QString& name, const QString&) {
        caption = c;
        preset = name;
        return dir.filePath(QStringLiteral("chart"));
    };
    f->btnSavePicClick();
    TfrmQuilnet::Dialogs() = {};
    EXPECT_EQ(caption, QStringLiteral("保存位图"));
    EXPECT_EQ(preset, QStringLiteral("图表"));
    QImage saved(dir.filePath(QStringLiteral("chart.bmp")));
    ASSERT_FALSE(saved.isNull());
    // The line passes through its points: near the point (10, 20) the
    // picture holds the series' colour.
    const QColor pen = line->pen().color();
    const auto throughThePoint = [&](const QImage& image) {
        const QPointF at = chart->mapToPosition(QPointF(10, 20), chart->series()[0]);
        const QPoint pixel = f->Chart1->mapFromScene(at);
        int hits = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QColor c = image.pixelColor(pixel + QPoint(dx, dy));
                hits += std::abs(c.red() - pen.red()) + std::abs(c.green() - pen.green()) +
                            std::abs(c.blue() - pen.blue()) <
                        60;
            }
        return hits > 0;
    };
    EXPECT_TRUE(throughThePoint(saved));
    // "位图拷贝(&B)" puts the chart on the clipboard as a picture.
    QGuiApplication::clipboard()->clear();
    f->btnCopyBmp->click();
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), f->Chart1->size());
    EXPECT_TRUE(throughThePoint(copied));
    const QString shots = QDir::current().absoluteFilePath(QStringLiteral("screenshots"));
    QDir().mkpath(shots);
    saved.save(shots + QStringLiteral("/chart-preview.png"));
}
