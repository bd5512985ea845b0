// A route built by the intersection-point method as a user builds it (交点法,
// four clicks, Return, 对象 on the polyline, 创建或修改) shows its stakes
// with their chainage labels when the page is drawn.
#include "OrvixWindow.h"

#include "formhost/FormRunner.h"
#include "formhost/TextReport.h"
#include "project/ProjectManagerEx.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/ViewTransform.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "roaddesign/LeaderLineFm.h"
#include "stakes/StakeLine.h"
#include "stakes/TcParameterFm.h"
#include "WorkbookExportScope.h"
#include "kinds/ObjectDispatcher.h"
#include "workbook/WorkbookReader.h"
#include "objects/GeoObjects.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QStringDecoder>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTableWidget>

#include <cmath>

namespace {

// Pixels of the stake blue (RGB 0, 0, 255 and its antialiased shades).
bool IsStakeBlue(QRgb c) { return qBlue(c) > 150 && qRed(c) < 140 && qGreen(c) < 140; }

class RouteStakeLabels : public OrvixWindowTest
{
protected:
    void SetUp() override
    {
        OrvixWindowTest::SetUp();
        m_old = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TLeaderLineForm*>(&d);
            if (!fm)
                return other ? other(d) : int(QDialog::Rejected);
            ++shown;
            EXPECT_TRUE(fm->Road); // 交点法 draws a road's intersection-point polyline
            for (int r = 1; r <= 2; ++r)
                fm->leaderLineParaGrid->item(r, 3)->setText(QStringLiteral("100"));
            fm->StartKm->setText(QStringLiteral("1"));
            fm->StartM->setText(QStringLiteral("200"));
            fm->Button4->click();
            return fm->result();
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_old);
        OrvixWindowTest::TearDown();
    }
    int shown = 0;
    // Any other form the route's objects open.
    std::function<int(QDialog&)> other;

    // 交点法: four clicks and Return draw the polyline; selected by a click,
    // 对象 opens its editor, whose 创建或修改 builds the route.
    void BuildRoute(const QList<QPoint>& clicks = {{100, 500}, {350, 150}, {650, 450}, {900, 120}})
    {
        Exec(85);
        for (const QPoint& p : clicks)
            Click(p);
        Exec(23);
        const QList<TOLines> polylines = ObjectsOnPage(31);
        if (polylines.isEmpty())
            return;
        const QPoint px = run.MainForm->UserToViewerInteger(GetLineMiddlePoint(polylines[0][1]));
        Move(px);
        Click(px);
        Exec(60);
    }

private:
    TFormRunner m_old;
};

TEST_F(RouteStakeLabels, StakesOfAnIntersectionPointRouteAreDrawnWithTheirChainages)
{
    MessageRecorder::current()->clear();
    BuildRoute();
    ASSERT_EQ(ObjectsOnPage(31).size(), 1);
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    ASSERT_EQ(ObjectsOnPage(1605).size(), 1);

    // The stakes; the label of the first one is its chainage: the route's
    // start (1200 m at the first curve point, less the way to it) plus its
    // distance along the route.
    QList<TLine> stakes;
    for (const TOLines& o : ObjectsOnPage(kStakeLineKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            stakes << o[i];
    ASSERT_GE(stakes.size(), 4);
    const TLine stake = *std::min_element(stakes.begin(), stakes.end(), [](const TLine& a, const TLine& b) {
        return GetLineValue(a, QStringLiteral("lenDis=")) < GetLineValue(b, QStringLiteral("lenDis="));
    });
    const double chainage = GetLineValue(stake, QStringLiteral("lich0=")) * 1000 +
                            GetLineValue(stake, QStringLiteral("m0=")) + GetLineValue(stake, QStringLiteral("lenDis="));
    EXPECT_LT(chainage, 1200);
    EXPECT_EQ(GetStakeLineLabelText(stake),
              QStringLiteral("K%1+%2").arg(int(chainage / 1000)).arg(std::fmod(chainage, 1000), 0, 'f', 3));
    EXPECT_EQ(GetLineValue(stake, QStringLiteral("isShowStake=")), 1);

    // Zoomed in on that stake: its outer end S in the middle of the window,
    // the stake 100 pixels long. The label stands beyond S, away from the route.
    const TUserDefPoint s = GetLineStartPoint(stake), p = GetLineEndPoint(stake);
    const double length = GetDistanceOfTwoPoint(s, p);
    ASSERT_GT(length, 0);
    const int w = Surface()->width(), h = Surface()->height();
    const double scale = length / 100;
    TViewTransform(run.Manager->GetActiveWindowData()->Line24).SetView(s.X - w / 2 * scale, s.Y - h / 2 * scale, scale);
    run.MainForm->RedrawActivePage();
    const QImage image = run.MainForm->PageImage();
    ASSERT_EQ(image.size(), QSize(w, h));
    // Unit vector from P to S on the screen (y grows downwards).
    const double ux = (s.X - p.X) / length, uy = -(s.Y - p.Y) / length;
    const auto blueAround = [&](double from, double to) {
        int n = 0;
        for (double t = from; t <= to; t += 1)
            for (int side = -7; side <= 7; ++side) {
                const int x = int(std::lround(w / 2 + t * ux - side * uy));
                const int y = int(std::lround(h / 2 + t * uy + side * ux));
                if (x >= 0 && y >= 0 && x < w && y < h)
                    n += IsStakeBlue(image.pixel(x, y));
            }
        return n;
    };
    EXPECT_GT(blueAround(-90, -10), 40); // the stake line itself, towards the route
    EXPECT_GT(blueAround(12, 70), 25);   // its label
}

} // namespace
namespace {
// Dark pixels of text, not the red of the table's lines or their shades.
bool IsTextInk(QRgb c) { return qGray(c) < 140 && !(qRed(c) > 150 && qGreen(c) < 120); }
} // namespace

// 中桩坐标表 of the selected stakes, placed by a click and looked at closely:
// each text stands inside its cell, clear of the cell's lines.
TEST_F(RouteStakeLabels, TheCentreStakeTableKeepsItsTextsInsideTheirCells)
{
    BuildRoute();
    ASSERT_EQ(shown, 1);
    const TOLinesSet page = GetMylinesOlinesSet();
    int selected = 0;
    for (qsizetype i = 1; i < page.size() && selected < 8; ++i)
        if (page[i].size() > 1 && page[i][1].LineGroupUseType == kStakeLineKind) {
            SelectMylinesGroup(int(i));
            ++selected;
        }
    ASSERT_GE(selected, 4);
    Exec(115);
    Click({50, 50});
    const TOLinesSet after = GetMylinesOlinesSet();
    ASSERT_EQ(after.size(), page.size() + 1);
    const TOLines table = after.last();

    // The table across 90 % of the window, its top in view.
    const TOlinesLimit lim = GetOlinesLimit(table);
    const int w = Surface()->width(), h = Surface()->height();
    const double scale = (lim.MaxX - lim.MinX) / (w * 0.9);
    const double cx = (lim.MinX + lim.MaxX) / 2, cy = lim.MaxY - h / 2 * scale * 0.9;
    TViewTransform(run.Manager->GetActiveWindowData()->Line24).SetView(cx - w / 2 * scale, cy - h / 2 * scale, scale);
    run.MainForm->RedrawActivePage();
    const QImage image = run.MainForm->PageImage();

    // The cells' vertical lines, and no text ink within 3 pixels of them.
    QList<int> columns;
    int top = h, bottom = 0;
    for (qsizetype i = 1; i < table.size(); ++i) {
        const TLine& l = table[i];
        const TUserDefPoint a = GetLineStartPoint(l), b = GetLineEndPoint(l);
        if (l.lsDeleted || l.LineColor != 255 || std::fabs(a.X - b.X) > 1e-9 || std::fabs(a.Y - b.Y) < 1e-9)
            continue;
        const QPoint s = run.MainForm->UserToViewerInteger(a), e = run.MainForm->UserToViewerInteger(b);
        columns << s.x();
        top = std::min({top, s.y(), e.y()});
        bottom = std::max({bottom, s.y(), e.y()});
    }
    ASSERT_GE(columns.size(), 6);
    int inked = 0, touching = 0;
    for (int y = std::max(0, top + 2); y < std::min(h, bottom - 2); ++y)
        for (int x = 0; x < w; ++x) {
            if (!IsTextInk(image.pixel(x, y)))
                continue;
            ++inked;
            for (int c : columns)
                touching += std::abs(x - c) <= 3;
        }
    EXPECT_GT(inked, 2000); // the texts are drawn
    EXPECT_EQ(touching, 0);
}

namespace {

// The TEXT entities of a DXF file by their group codes: 1 the text, 10/20
// the insertion point, 40 the height, 50 the rotation in degrees.
struct TDxfText
{
    QString Text;
    double X = 0, Y = 0, Height = 0, Rotation = 0;
};

QList<TDxfText> DxfTexts(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    auto dec = QStringDecoder("GB18030");
    const QStringList lines = QString(dec.decode(f.readAll())).split(QLatin1Char('\n'));
    QList<TDxfText> out;
    bool inText = false;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QString value = lines[i + 1].trimmed();
        if (code == 0) {
            inText = value == QLatin1String("TEXT");
            if (inText)
                out.append(TDxfText());
        } else if (inText) {
            TDxfText& t = out.last();
            switch (code) {
            case 1: t.Text = lines[i + 1]; break;
            case 10: t.X = value.toDouble(); break;
            case 20: t.Y = value.toDouble(); break;
            case 40: t.Height = value.toDouble(); break;
            case 50: t.Rotation = value.toDouble(); break;
            default: break;
            }
        }
    }
    return out;
}

} // namespace

// 全选 and 导出到CAD on a route with its stakes: every stake's chainage label
// is in the file, where the window draws it (11 pixels beyond the stake's
// outer end, along the stake, its baseline 2 pixels above), at the window's
// text height and angle.
TEST_F(RouteStakeLabels, PageExportToCadKeepsTheStakeLabels)
{
    BuildRoute();
    ASSERT_EQ(ObjectsOnPage(1605).size(), 1);
    QList<TLine> stakes;
    for (const TOLines& o : ObjectsOnPage(kStakeLineKind))
        for (qsizetype i = 1; i < o.size(); ++i)
            if (!GetStakeLineLabelText(o[i]).isEmpty())
                stakes << o[i];
    ASSERT_GE(stakes.size(), 4);
    // Half a drawing unit a pixel.
    const double scale = 0.5;
    TViewTransform(run.Manager->GetActiveWindowData()->Line24).SetView(0, 0, scale);
    run.MainForm->RedrawActivePage();
    Exec(21);
    MessageRecorder::current()->clear();
    Exec(63);
    QString dxf;
    for (const QString& line : MessageRecorder::current()->lastText().split(QLatin1Char('\n')))
        if (line.endsWith(QLatin1String(".dxf")))
            dxf = QDir::fromNativeSeparators(line);
    ASSERT_TRUE(QFile::exists(dxf)) << MessageRecorder::current()->lastText().toStdString();
    const QList<TDxfText> texts = DxfTexts(dxf);

    for (const TLine& stake : stakes) {
        const QString label = GetStakeLineLabelText(stake);
        SCOPED_TRACE(label.toStdString());
        QList<TDxfText> found;
        for (const TDxfText& t : texts)
            if (t.Text == label)
                found << t;
        ASSERT_EQ(found.size(), 1);
        const TDxfText& t = found[0];
        EXPECT_NEAR(t.Height, 0.75 * 11 * scale, 1e-9);
        // Along the stake from its centre point P to its outer end S.
        const TUserDefPoint s = GetLineStartPoint(stake), p = GetLineEndPoint(stake);
        const double len = GetDistanceOfTwoPoint(s, p);
        const double ux = (s.X - p.X) / len, uy = (s.Y - p.Y) / len;
        const double dx = std::cos(t.Rotation * M_PI / 180), dy = std::sin(t.Rotation * M_PI / 180);
        EXPECT_NEAR(dx * uy - dy * ux, 0, 1e-9);
        // The baseline 2 pixels to the left of the reading direction.
        const double qx = t.X - s.X + 2 * scale * dy, qy = t.Y - s.Y - 2 * scale * dx;
        EXPECT_NEAR(qx * uy - qy * ux, 0, 1e-6);
        const double along = qx * ux + qy * uy;
        if (dx * ux + dy * uy > 0)
            EXPECT_NEAR(along, 11 * scale, 1e-6); // reads outwards: starts 11 pixels beyond S
        else
            EXPECT_GT(along, 11 * scale + 1); // reads inwards: starts at the far end of the text
    }
}

namespace {

// Degrees of a "d°m′s″" text, -1 when it is none.
double DmsDegrees(const QString& text)
{
    const QStringList f = text.split(QRegularExpression(QStringLiteral("[°′″]")), Qt::SkipEmptyParts);
    return f.size() == 3 ? f[0].toDouble() + f[1].toDouble() / 60 + f[2].toDouble() / 3600 : -1;
}

} // namespace

// 单列中桩坐标表 of a route whose first straight runs at 53°07′48″ (a 3-4-5
// leg), from the route's editor: the workbook is named after the table, its
// stakes, X and Y are number cells, and every stake on that straight lies on
// it, its distance from the first stake its chainage difference, with the
// straight's own azimuth.
TEST_F(RouteStakeLabels, SingleColumnStakeTableOfAStraight)
{
    BuildRoute({{100, 500}, {500, 200}, {700, 450}, {900, 120}});
    ASSERT_EQ(ObjectsOnPage(1605).size(), 1);
    const TOLines poly = ObjectsOnPage(31)[0];
    const TUserDefPoint a = GetLineStartPoint(poly[1]), b = GetLineEndPoint(poly[1]);
    const double len = GetDistanceOfTwoPoint(a, b);
    const double azimuth = std::fmod(std::atan2(b.X - a.X, b.Y - a.Y) * 180 / M_PI + 360, 360);
    ASSERT_NEAR(azimuth, 53.130102, 1e-6);

    QTemporaryDir out;
    QStringList opened;
    const TWorkbookExportScope scope(out.path(), opened);
    other = [&](QDialog& d) {
        auto* fm = dynamic_cast<TtcParameterFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        fm->TableKind->setCurrentIndex(2);
        fm->EnglishMark->setChecked(false);
        QTest::mouseClick(fm->WorkbookButton, Qt::LeftButton);
        fm->reject();
        return int(QDialog::Rejected);
    };
    TOLines route = ObjectsOnPage(1605)[0];
    ActiveOlinesForm(route);
    ASSERT_EQ(opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_TRUE(QFileInfo(opened[0]).fileName().startsWith(QStringLiteral("单列中桩坐标表_")))
        << opened[0].toStdString();
    const TWorkbook book = ReadWorkbookFile(opened[0]);
    ASSERT_FALSE(book.Sheets.isEmpty());
    const TWorkSheet& sheet = book.Sheets[0];
    EXPECT_EQ(sheet.Text(0, 4).trimmed(), QStringLiteral("方位"));
    int onStraight = 0;
    double k0 = 0;
    TUserDefPoint p0;
    for (int r = 1; sheet.Find(r, 1); ++r) {
        SCOPED_TRACE(r);
        const TCell *k = sheet.Find(r, 1), *x = sheet.Find(r, 2), *y = sheet.Find(r, 3);
        ASSERT_TRUE(k && x && y);
        EXPECT_EQ(k->Kind, TCellKind::Number);
        EXPECT_EQ(x->Kind, TCellKind::Number);
        EXPECT_EQ(y->Kind, TCellKind::Number);
        const TUserDefPoint p{y->Number, x->Number}; // survey X is the drawing's Y
        const double cross = ((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / len;
        const double along = ((b.X - a.X) * (p.X - a.X) + (b.Y - a.Y) * (p.Y - a.Y)) / len;
        if (std::fabs(cross) > 1e-3 || along > len)
            break; // past the straight
        if (onStraight++ == 0) {
            k0 = k->Number;
            p0 = p;
        }
        EXPECT_NEAR(GetDistanceOfTwoPoint(p, p0), k->Number - k0, 2e-3);
        EXPECT_NEAR(DmsDegrees(sheet.Text(r, 4)), azimuth, 0.01 / 3600);
    }
    EXPECT_GE(onStraight, 10);
}

// 坐标文本 of the route's editor (a double click on the route) lists the
// stakes in the layout of the page's measuring-data settings: by default
// number, label, X and Y each followed by ","; with "MeasureData=" 1 the
// settings choose the separator, the codes and the order of X and Y.
TEST_F(RouteStakeLabels, CoordinateTextTakesThePagesMeasuringDataLayout)
{
    BuildRoute();
    ASSERT_EQ(ObjectsOnPage(1605).size(), 1);
    const TOLines route = ObjectsOnPage(1605)[0];
    const double start =
        GetLineValue(route[1], QStringLiteral("lich0=")) * 1000 + GetLineValue(route[1], QStringLiteral("m0="));
    const int from = int(std::ceil(start)) + 1;
    QList<QStringList> reports;
    const TReportHandler oldReport = SetReportHandler([&](const QStringList& lines) { reports << lines; });
    other = [&](QDialog& d) {
        auto* fm = dynamic_cast<TtcParameterFm*>(&d);
        if (!fm)
            return int(QDialog::Rejected);
        fm->StartKm->setText(QString::number(from / 1000));
        fm->StartM->setText(QString::number(from % 1000));
        fm->EndKm->setText(QString::number((from + 20) / 1000));
        fm->EndM->setText(QString::number((from + 20) % 1000));
        fm->Interval->setText(QStringLiteral("10"));
        fm->TableKind->setCurrentIndex(0);
        QTest::mouseClick(fm->TextButton, Qt::LeftButton);
        // The page's settings as a project made elsewhere keeps them: blanks,
        // the code first and not last, Y before X.
        TLine& options = run.Manager->GetActiveWindowData()->measureLine;
        for (const auto& [key, value] :
             {std::pair{"MeasureData=", 1}, {"DouHao=", 0}, {"BianMa1=", 1}, {"BianMa2=", 1}, {"X=", 2}, {"Y=", 2}})
            SetLineValue(options, QString::fromLatin1(key), value);
        QTest::mouseClick(fm->TextButton, Qt::LeftButton);
        fm->reject();
        return int(QDialog::Rejected);
    };
    const QPoint on = PointOn(route);
    ASSERT_GE(on.x(), 0);
    DoubleClick(on);
    SetReportHandler(oldReport);
    ASSERT_EQ(reports.size(), 2);
    ASSERT_EQ(reports[0].size(), 3);
    ASSERT_EQ(reports[1].size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QStringList f = reports[0][i].split(QLatin1Char(','));
        ASSERT_EQ(f.size(), 5) << reports[0][i].toStdString();
        EXPECT_EQ(f[0], QString::number(i + 1));
        EXPECT_TRUE(f[1].startsWith(QStringLiteral("K%1+%2").arg(from / 1000).arg(from % 1000 + 10 * i)))
            << f[1].toStdString();
        EXPECT_EQ(f[4], QString());
        EXPECT_EQ(reports[1][i], f[0] + " " + f[1] + " " + f[3] + " " + f[2] + " ");
    }
}
