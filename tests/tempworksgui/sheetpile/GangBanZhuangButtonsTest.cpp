// The calculation buttons of the sheet-pile object form, started on the form
// opened by a double click: the zero point of the net pressure against exact
// crossings, the upright and lying equivalent beams and the refusal without
// a zero point, the cantilever span against its closed form with the waling
// layouts, the Word reports and the overturning factor.
#include "DispatchedFormFixture.h"
#include "LibreOfficeSupport.h"
#include "sheetpile/GangBanZhuangP.h"

#include "canvas/Canvas.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "drawings/FeatureObjects.h"
#include "formhost/TextReport.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/NumberText.h"
#include "records/ObjectKinds.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>

namespace {

double Tan2(double deg) { return std::pow(std::tan(deg * std::numbers::pi / 180), 2); }

TSheetPileObjectData Data(double H, double t, QList<TSheetPileRow> rows)
{
    TSheetPileObjectData d;
    d.H = H, d.rutuX = t, d.W = 8, d.mcAngle = 30, d.jdR = 18, d.TYP = 1;
    d.Rows = rows;
    d.WalingSpacings = {2, 2};
    d.CengN = int(rows.size()), d.zhiCount = 2;
    return d;
}

// The shown page drawn into a 480 × 480 image around all its objects.
QImage RenderPage()
{
    const TOLinesSet all = GetMylinesOlinesSet();
    TOLines lines{TLine()};
    for (qsizetype i = 1; i < all.size(); ++i)
        lines += all[i].mid(1);
    const TOlinesLimit b = GetOlinesLimit(lines);
    TDrawContext view;
    view.Width = 480;
    view.Height = 480;
    view.Scale = std::max((b.MaxX - b.MinX + 4) / view.Width, (b.MaxY - b.MinY + 4) / view.Height);
    view.X0 = b.MinX - 2;
    view.Y0 = b.MinY - 2;
    DrawContextScope scope(view);
    QImage image(view.Width, view.Height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TCanvas canvas(&painter);
    DrawOlinesSet(canvas, all, false);
    return image;
}

QString ReviewDir()
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/review");
    QDir().mkpath(dir);
    return dir;
}

class SheetPileButtons : public DispatchedFormTest<TGangBanZhuangFm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        // The reports continue the one opened last: a new one in this folder.
        TWordApp fresh;
        StartWordDocument(fresh, true);
        m_report = SetReportHandler([this](const QStringList& l) { lines = l; });
    }
    void TearDown() override
    {
        SetReportHandler(m_report);
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
        DispatchedFormTest::TearDown();
    }
    // The object of d at the origin, drawn on the page.
    static void Draw(const TSheetPileObjectData& d) { AppendOlinesToMylines(BuildSheetPileObject({0, 0}, d)); }
    int Open(std::function<void(TGangBanZhuangFm&)> d)
    {
        int result = -1;
        OpenKind(kSheetPileKind, [&](TGangBanZhuangFm& fm) {
            d(fm);
            result = fm.result();
        });
        return result;
    }
    static QString Report(const TGangBanZhuangFm& fm)
    {
        return fm.WordApp.Document ? fm.WordApp.Document->PlainText() : QString();
    }
    QTemporaryDir m_dir;
    QStringList opened, lines;
    TReportHandler m_report;
};

} // namespace

TEST_F(SheetPileButtons, ZeroPointAtExactCrossings)
{
    // Passive line at φ 30°, γ 18, c 0: pp over the embedment t.
    const auto pp = [](double t) { return std::round(t * Tan2(60) * 18 * 100) / 100; };
    const struct
    {
        const char* name;
        TSheetPileObjectData d;
        double depth;
    } cases[] = {
        // −1 + 10·z changes sign at 0.1, inside the first 0.2 below the top.
        {"sign change near the top", Data(10, 5, {{10, -1, 99}}), 0.1},
        // 20 = pp·(z − 10)/5 in the embedment.
        {"in the embedment", Data(10, 5, {{15, 20, 20}}), 10 + 5 * 20 / pp(5)},
        // 0 at the top does not count; the table ends at 6 where only the
        // passive pull is left.
        {"zero at the top, table ends", Data(6, 4, {{6, 0, 12}}), 6},
        // A jump from +10 to −10 at 5.
        {"jump through zero", Data(20, 5, {{5, 10, 10}, {5, -10, -10}}), 5},
        {"no pressure", Data(6, 0, {{6, 0, 0}}), 0},
    };
    for (const auto& c : cases) {
        const TOLines o = BuildSheetPileObject({3, 7}, c.d);
        for (int side : {0, 1, 2}) {
            TOLines held = o;
            SetLineValue(held[1], QStringLiteral("PtLccation="), side);
            TUserDefPoint z;
            const double depth = GetYaLiZeroPoint(z, held, c.d);
            EXPECT_NEAR(depth, std::round(c.depth * 1e4) / 1e4, 1e-12) << c.name << side;
            EXPECT_NEAR(z.Y, 7 - c.depth, c.depth == 0 ? 0 : 1e-6) << c.name << side;
            EXPECT_EQ(z.X, 3) << c.name;
        }
    }
}

TEST_F(SheetPileButtons, EquivalentBeamUprightAndLying)
{
    // 10 kPa down to 10; passive 216·(z − 6)/4 from the pit bottom at 6:
    // zero point at 6 + 10/54.
    const TSheetPileObjectData d = Data(6, 4, {{10, 10, 10}});
    const double z = 6 + 10.0 / 54;
    for (int tag : {0, 100}) {
        ClearMylinesStore();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        Draw(d);
        EXPECT_EQ(Open([tag](TGangBanZhuangFm& fm) { (tag == 0 ? fm.Button2 : fm.Button1)->click(); }),
                  QDialog::Accepted);
        ASSERT_EQ(CountOfKind(kEleObjectKind), 1) << tag;
        const TOLines ele = PageObjectOfKind(kEleObjectKind);
        // 0–2, 2–4, 4–6 in four elements each, 6–z in one.
        ASSERT_EQ(ele.size() - 1, 13) << tag;
        EXPECT_NEAR(GetLineValue(ele[1], QStringLiteral("iy=")), 1600e-6 * 0.0725, 1e-12);
        EXPECT_NEAR(GetLineValue(ele[1], QStringLiteral("a=")), 198e-4, 1e-12);
        int supports = 0;
        for (const TOLines& o : GetMylinesOlinesSet())
            supports += o.size() > 1 && o[1].LineGroupUseType >= kSupportKind && o[1].LineGroupUseType <= 10013;
        EXPECT_EQ(supports, 3) << tag;
        const TOLinesSet loads = GetMylinesOlinesSetOfUseType(kDistributedLoadKind);
        ASSERT_EQ(loads.size() - 1, 13) << tag;
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (qsizetype i = 1; i < ele.size(); ++i)
            for (const TUserDefPoint& p : {GetLineStartPoint(ele[i]), GetLineEndPoint(ele[i])})
                minX = std::min(minX, p.X), maxX = std::max(maxX, p.X), minY = std::min(minY, p.Y),
                maxY = std::max(maxY, p.Y);
        // Every load's arrows end on the beam, at right angles to it.
        int arrows = 0;
        for (qsizetype i = 1; i < loads.size(); ++i)
            for (qsizetype k = 1; k < loads[i].size(); ++k) {
                const TUserDefPoint a = GetLineStartPoint(loads[i][k]), b = GetLineEndPoint(loads[i][k]);
                const bool across = tag == 0 ? std::abs(a.Y - b.Y) < 1e-9 : std::abs(a.X - b.X) < 1e-9;
                if (!across || GetLineLength(loads[i][k]) < 1e-9)
                    continue;
                ++arrows;
                if (tag == 0) {
                    EXPECT_NEAR(b.X, 15, 1e-6);
                    EXPECT_NEAR(a.Y, b.Y, 1e-9);
                } else {
                    EXPECT_NEAR(b.Y, minY, 1e-6);
                    EXPECT_NEAR(a.X, b.X, 1e-9);
                }
            }
        EXPECT_GE(arrows, 13) << tag;
        if (tag == 0) {
            EXPECT_NEAR(minX, 15, 1e-9);
            EXPECT_NEAR(maxX, 15, 1e-9);
            EXPECT_NEAR(maxY, 0, 1e-9);
            EXPECT_NEAR(minY, -std::round(z * 1000) / 1000, 1e-9);
        } else {
            // Turned +90° about the top and moved by (−15, −(D + 5)).
            EXPECT_NEAR(maxY - minY, 0, 1e-9);
            EXPECT_NEAR(minY, 15 - 15, 1e-9);
            EXPECT_NEAR(minX, -15, 1e-9);
            EXPECT_NEAR(maxX - minX, std::round(z * 1000) / 1000, 1e-9);
        }
        // The top element carries 10 at its upper end; the last one ends near 0.
        double top = 0, bottom = 1;
        const double zr = std::round(z * 1000) / 1000;
        for (qsizetype i = 1; i < loads.size(); ++i) {
            const TUserDefPoint a = GetLineStartPoint(loads[i][1]), b = GetLineEndPoint(loads[i][1]);
            const double a1 = tag == 0 ? -a.Y : a.X + 15, b1 = tag == 0 ? -b.Y : b.X + 15;
            if (std::abs(std::min(a1, b1)) < 1e-6)
                top = GetLineValue(loads[i][1], QStringLiteral("q1="));
            if (std::abs(std::max(a1, b1) - zr) < 1e-6)
                bottom = GetLineValue(loads[i][1], QStringLiteral("q2="));
        }
        EXPECT_EQ(top, 10) << tag;
        EXPECT_NEAR(bottom, 0, 0.05) << tag;
        const QImage image = RenderPage();
        image.save(ReviewDir() + QStringLiteral("/sheetpile-beam-%1.png").arg(tag));
        int drawn = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                drawn += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(drawn, 500) << tag;
    }
}

TEST_F(SheetPileButtons, NoZeroPointAboveTheToeWarnsAndAppendsNothing)
{
    // A pull of 5.4 at the toe cannot balance 10: the pressure ends at 10, below the toe.
    Draw(Data(6, 0.1, {{10, 10, 10}}));
    EXPECT_EQ(Open([](TGangBanZhuangFm& fm) { fm.Button2->click(); }), QDialog::Accepted);
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("没有压力零点,请修改桩长和入土深度后再计算！"));
    EXPECT_EQ(CountOfKind(kEleObjectKind), 0);
    EXPECT_EQ(CountOfKind(kSupportKind), 0);
    EXPECT_EQ(CountOfKind(kDistributedLoadKind), 0);
}

TEST_F(SheetPileButtons, WalingLayouts)
{
    const struct
    {
        double h;
        int layout;
        double pit;
        QList<double> spacings;
        int levels;
    } cases[] = {
        {2, 0, 6, {2, 1.2, 0.9, 0.72}, 4},
        {2, 0, 4, {2, 1.2, 0.9, 0.72}, 2},
        {5, 0, 4, {5, 3, 2.25, 1.8}, 4}, // h alone reaches the pit depth
        {1, 1, 10, {1, 1.11, 0.88, 0.77, 0.7, 0.65, 0.61, 0.58}, 8},
    };
    for (const auto& c : cases) {
        int levels = 0;
        const QList<double> s = SheetPileWalingLayout(c.h, c.layout, c.pit, levels);
        ASSERT_EQ(s.size(), c.spacings.size());
        for (qsizetype i = 0; i < s.size(); ++i)
            EXPECT_NEAR(s[i], c.spacings[i], 1e-12) << c.h << ' ' << i;
        EXPECT_EQ(levels, c.levels) << c.h << ' ' << c.pit;
    }
}

TEST_F(SheetPileButtons, CantileverSpanMatchesTheBendingStrengthAndFillsTheWalings)
{
    Draw(Data(10, 5, {{15, 6, 25}}));
    Open([this](TGangBanZhuangFm& fm) {
        fm.ComboBox1->setCurrentIndex(1); // W 1600 cm³/m
        fm.Edit3->setText(QStringLiteral("10"));
        fm.Edit6->setText(QStringLiteral("18.5"));
        EXPECT_EQ(fm.Edit7->text(), QStringLiteral("20"));
        fm.Button4->click();
        // γ·Ka·h³/6 = [f]·W per metre: [f] 200e3 kPa, W 1.6e-3 m³, Ka to 2 decimals.
        const double Ka = std::round(Tan2(35) * 100) / 100;
        const double h = std::cbrt(6 * 200e3 * 1.6e-3 / (18.5 * Ka));
        EXPECT_NEAR(fm.LastSpan, h, 5e-4);
        EXPECT_NEAR(fm.LastSpan, 5.96, 0.005);
        // Equal reactions: h and 0.6·h sum to less than 10, 0.45·h more.
        ASSERT_EQ(fm.SpinEdit2->value(), 2);
        ASSERT_EQ(fm.StringGrid2->rowCount(), 2);
        EXPECT_NEAR(StrToFloat(ItemText(fm.StringGrid2, 1, 0)), fm.LastSpan * 0.6, 1e-9);
        EXPECT_EQ(fm.PageControl1->currentIndex(), 0);
        EXPECT_TRUE(Report(fm).contains(QStringLiteral("计算桩顶部悬臂部分的最大允许跨度：")))
            << Report(fm).toStdString();
        EXPECT_TRUE(Report(fm).contains(QStringLiteral("被动土压力系数计算：")));
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));

        // Unchecked: the table stays; equal moments otherwise.
        fm.checkBox3->setChecked(false);
        fm.RadioGroup1->button(1)->setChecked(true);
        fm.Button4->click();
        EXPECT_EQ(fm.StringGrid2->rowCount(), 2);
        fm.checkBox3->setChecked(true);
        fm.Edit3->setText(QStringLiteral("40"));
        fm.Button4->click();
        EXPECT_EQ(fm.SpinEdit2->value(), 8);
        EXPECT_NEAR(StrToFloat(ItemText(fm.StringGrid2, 7, 0)), fm.LastSpan * 0.58, 1e-9);
        fm.Button9->click();
    });
}

TEST_F(SheetPileButtons, PressureAndEmbedmentReportsAndTheOverturningFactor)
{
    Draw(Data(10, 5, {{15, 6, 25}}));
    // Embedment: K 1.8 at φ 30° with the correction, Kp 3, Ka 0.333:
    // x = √(6·200/(18·(1.8·3 − 0.333))) = 3.63.
    Open([this](TGangBanZhuangFm& fm) {
        fm.Edit2->setText(QStringLiteral("30"));
        fm.Edit6->setText(QStringLiteral("18"));
        fm.CheckBox12->setChecked(true);
        EXPECT_EQ(fm.Edit8->text(), QStringLiteral("200"));
        fm.Button5->click();
        EXPECT_TRUE(Report(fm).contains(QStringLiteral("    =√(6×200/18×(1.8×3-0.333))\n    =3.63m")))
            << Report(fm).toStdString();
        // The overturning factor goes to its own report; the friction angle stays.
        fm.Button7->click();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("=2.807"))) << lines.last().toStdString();
        EXPECT_TRUE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("D=5m")));
        EXPECT_EQ(fm.Edit7->text(), QStringLiteral("20"));
        // A bad number stops a report with its message and keeps the form open.
        fm.Edit13->setText(QStringLiteral("x"));
        MessageRecorder::current()->clear();
        fm.Button12->click();
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty());
        EXPECT_FALSE(fm.isHidden() && fm.result() == QDialog::Accepted);
        // The active and passive pressures, then the object is rebuilt and the form closes.
        fm.Edit13->setText(QStringLiteral("18"));
        fm.Edit12->setText(QStringLiteral("30"));
        fm.Edit14->setText(QStringLiteral("5"));
        fm.Edit10->setText(QStringLiteral("4"));
        MessageRecorder::current()->clear();
        fm.Button12->click();
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
            << MessageRecorder::current()->lastText().toStdString();
        EXPECT_TRUE(Report(fm).contains(QStringLiteral("主动土压力系数:")));
        EXPECT_TRUE(Report(fm).contains(QStringLiteral("钢板桩入土深度4m,被动土压力系数")));
        EXPECT_EQ(fm.result(), QDialog::Accepted);
    });
    EXPECT_EQ(opened.size(), 2);
    // Both reports in the one document, as LibreOffice reads it (its text
    // with the formulas' own, blanks left out): the active coefficient at
    // φ 30°, tan²(45° − 15°) = 0.333, the embedment above,
    // and the active pressure at the toe, 18 × (5 + 4) × 0.333 = 53.95 kPa.
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString fodt = ConvertWithLibreOffice(opened.last(), QStringLiteral("fodt"), m_dir.path());
    QFile file(fodt);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString read = QString::fromUtf8(file.readAll())
                             .remove(QRegularExpression(QStringLiteral("<[^>]*>")))
                             .remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_TRUE(read.contains(QStringLiteral("=0.333"))) << read.toStdString();
    EXPECT_TRUE(read.contains(QStringLiteral("=3.63")));
    EXPECT_TRUE(read.contains(QStringLiteral("=53.95")));
    const TOLines o = PageObjectOfKind(kSheetPileKind);
    ASSERT_GT(o.size(), 1);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d3=")), 18);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d0=")), 4);
}
