// The sheet-pile object form opened by a double click on the object: its
// data as shown and stored, the rebuild with its diagrams, the refusals
// that leave the page alone, and the net pressure at a depth.
#include "PageRender.h"
#include "DispatchedFormFixture.h"
#include "sheetpile/GangBanZhuangP.h"

#include "canvas/Canvas.h"
#include "drawings/FeatureObjects.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectRenderDispatch.h"
#include "objects/GeoObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QComboBox>
#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <numbers>

namespace {

double Kp(double phi) { return std::pow(std::tan((45 + phi / 2) * std::numbers::pi / 180), 2); }

TOLines KindObject(const TUserDefPoint& a, const TUserDefPoint& b, const TUserDefPoint& c, int kind)
{
    TOLines o{TLine(), GetLineFromTwoPoint(a, b), GetLineFromTwoPoint(b, c)};
    for (qsizetype i = 1; i < o.size(); ++i)
        o[i].LineGroupUseType = kind;
    return o;
}

void SetCell(QTableWidget* g, int row, int col, const QString& text)
{
    g->setItem(row, col, new QTableWidgetItem(text));
}

class SheetPileObject : public DispatchedFormTest<TGangBanZhuangFm>
{
protected:
    // A drawn object with no more keys than the builder gives it.
    TOLines DrawObject()
    {
        TOLines o = CreateSheetPileOlines({0, 0}, 6, 4, 8);
        AppendOlinesToMylines(o);
        return o;
    }
    int Open(std::function<void(TGangBanZhuangFm&)> d)
    {
        int result = -1;
        OpenKind(kSheetPileKind, [&](TGangBanZhuangFm& fm) {
            d(fm);
            result = fm.result();
        });
        return result;
    }
    static TSheetPileObjectData Data(double H, double t, QList<TSheetPileRow> rows)
    {
        TSheetPileObjectData d;
        d.H = H, d.rutuX = t, d.W = 8, d.mcAngle = 30, d.jdR = 18, d.CC = 10;
        d.Rows = rows;
        d.WalingSpacings = {2};
        return d;
    }
};

} // namespace

TEST_F(SheetPileObject, NewObjectShowsZerosDefaultsAndOneRow)
{
    DrawObject();
    Open([](TGangBanZhuangFm& fm) {
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("6"));
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("4"));
        for (QLineEdit* e : {fm.Edit1, fm.Edit2, fm.Edit6, fm.Edit9, fm.Edit10, fm.Edit15})
            EXPECT_EQ(e->text(), QStringLiteral("0")) << e->objectName().toStdString();
        EXPECT_EQ(fm.SpinEdit1->value(), 1);
        ASSERT_EQ(fm.StringGrid1->rowCount(), 1);
        EXPECT_EQ(ItemText(fm.StringGrid1, 0, 0), QStringLiteral("15"));
        EXPECT_EQ(ItemText(fm.StringGrid1, 0, 2), QStringLiteral("25"));
        EXPECT_EQ(ItemText(fm.StringGrid2, 0, 0), QStringLiteral("2"));
        EXPECT_EQ(fm.PageControl1->tabText(fm.PageControl1->currentIndex()), QStringLiteral("功能2"));
        fm.SpinEdit1->setValue(3);
        EXPECT_EQ(fm.StringGrid1->rowCount(), 3);
    });
}

TEST_F(SheetPileObject, PassiveCorrectionCoefficient)
{
    const struct
    {
        double phi, K;
    } cases[] = {{45, 1}, {17.5, 1.5}, {10, 1.2}, {40, 2.3}, {5, 1}, {32.5, 1.9}};
    for (const auto& c : cases) {
        double Ka = 0, Kpv = 0;
        EXPECT_NEAR(GetXiuZhengK(c.phi, Ka, Kpv), c.K, 1e-12) << c.phi;
        EXPECT_NEAR(Kpv, Kp(c.phi), 5e-4) << c.phi;
        EXPECT_NEAR(Ka, std::round(1000 / Kp(c.phi)) / 1000, 1e-12) << c.phi;
    }
}

TEST_F(SheetPileObject, NetPressureAtDepthAcrossJoinsJumpsAndThePassiveLine)
{
    TOLines o = CreateSheetPileOlines({0, 0}, 20, 5, 8);
    const TUserDefPoint top = SheetPileTopRight(o);
    const auto at = [&](double depth, const TSheetPileObjectData& d, int side) {
        SetLineValue(o[1], QStringLiteral("PtLccation="), side);
        return GetShuiPingYaLi({top.X, top.Y - depth}, o, d);
    };
    // Rows that meet: one crossing whichever side is asked for.
    const TSheetPileObjectData joined = Data(20, 5, {{15, 6, 25}, {5, 25, 30}});
    for (int side : {0, 1, 2})
        EXPECT_NEAR(at(15, joined, side), 25, 1e-9) << side;
    EXPECT_NEAR(at(7.5, joined, 0), 15.5, 1e-9);
    // A jump: the value just below or just above it.
    const TSheetPileObjectData jump = Data(20, 5, {{15, 6, 25}, {5, 30, 30}});
    EXPECT_NEAR(at(15, jump, 1), 30, 1e-6);
    EXPECT_NEAR(at(15, jump, 2), 25, 0.01);
    EXPECT_NEAR(at(15, jump, 0), 0, 1e-9); // two crossings count as none

    // Below the pit bottom the passive line subtracts, also at a jump.
    const double pp = std::round((5 * Kp(30) * 18 + 2 * 10 * std::sqrt(Kp(30))) * 100) / 100;
    const TSheetPileObjectData deep = Data(20, 5, {{22, 10, 10}, {3, 40, 40}});
    EXPECT_NEAR(at(21, deep, 0), 10 - pp / 5, 1e-9);
    EXPECT_NEAR(at(22, deep, 1), 40 - pp * 2.001 / 5, 1e-6);
    EXPECT_NEAR(at(24.5, deep, 0), 40 - pp * 4.5 / 5, 1e-9);
    EXPECT_NEAR(at(26, deep, 0), 0, 1e-9);
    TSheetPileObjectData corrected = deep;
    corrected.KLK = true;
    const double ppK = std::round((5 * Kp(30) * 18 * 1.8 + 2 * 10 * std::sqrt(Kp(30))) * 100) / 100;
    EXPECT_NEAR(at(25, corrected, 0), 40 - ppK, 1e-9);
}

TEST_F(SheetPileObject, ConfirmRebuildsObjectKeepsSignedCellsAndOnlyItsOwnDiagrams)
{
    const TOLines old = DrawObject();
    const TUserDefPoint top = SheetPileTopRight(old);
    // A previous diagram (both ends of its last line on the pile) and a load touching it once.
    AppendOlinesToMylines(KindObject({top.X + 1, top.Y}, {top.X, top.Y - 1}, {top.X, top.Y - 3}, kDistributedLoadKind));
    AppendOlinesToMylines(
        KindObject({top.X + 5, top.Y}, {top.X, top.Y - 1}, {top.X + 2, top.Y - 1}, kDistributedLoadKind));
    const int result = Open([](TGangBanZhuangFm& fm) {
        fm.Edit3->setText(QStringLiteral("7"));
        fm.Edit2->setText(QStringLiteral("30"));
        fm.Edit1->setText(QStringLiteral("18"));
        fm.Edit9->setText(QStringLiteral("10"));
        fm.Edit12->setText(QStringLiteral("20"));
        fm.ComboBox1->setCurrentIndex(2);
        fm.SpinEdit1->setValue(2);
        SetCell(fm.StringGrid1, 0, 1, QStringLiteral("-6"));
        SetCell(fm.StringGrid1, 1, 0, QStringLiteral("3"));
        SetCell(fm.StringGrid1, 1, 1, QStringLiteral("25"));
        SetCell(fm.StringGrid1, 1, 2, QStringLiteral("30"));
        fm.SpinEdit2->setValue(2);
        SetCell(fm.StringGrid2, 1, 0, QStringLiteral("3"));
        fm.CheckBox12->setChecked(true);
        fm.Button8->click();
        EXPECT_EQ(ItemText(fm.StringGrid1, 0, 1), QStringLiteral("-6"));
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();
    const TOLinesSet piles = GetMylinesOlinesSetOfUseType(kSheetPileKind);
    ASSERT_EQ(piles.size(), 2);
    const TOLines& o = piles[1];
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("H=")), 7);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("TYP=")), 2);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("KLK=")), 1);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("d2=")), 20);
    // Two rows and one passive diagram, plus the load that only touched the pile.
    EXPECT_EQ(GetMylinesOlinesSetOfUseType(kDistributedLoadKind).size(), 1 + 2 + 1 + 1);

    // Waling outline: two lines per level, 0.3 apart, at 2 and 5 below the top.
    const TUserDefPoint org = GetLineStartPoint(o[1]);
    QList<double> ys;
    for (qsizetype i = 1; i < o.size(); ++i) {
        const TUserDefPoint a = GetLineStartPoint(o[i]), b = GetLineEndPoint(o[i]);
        if (!o[i].lsDeleted && std::abs(a.Y - b.Y) < 1e-9 && std::abs(std::abs(b.X - a.X) - 8) < 1e-9 &&
            a.Y > org.Y - 6.5)
            ys.append(std::round((org.Y - a.Y) * 1000) / 1000);
    }
    std::sort(ys.begin(), ys.end());
    EXPECT_EQ(ys, (QList<double>{1.7, 2, 4.7, 5}));

    // The object round-trips through the project file and reopens in the form.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("钢板桩.zeri"));
    const auto ask = pm.Hooks().AskSaveFileName;
    pm.Hooks().AskSaveFileName = [&](const QString&) { return file; };
    const bool saved = pm.SaveProject();
    pm.Hooks().AskSaveFileName = ask;
    ASSERT_TRUE(saved);
    ClearMylinesStore();
    pm.OpenProject(file);
    const TOLinesSet reopened = GetMylinesOlinesSetOfUseType(kSheetPileKind);
    ASSERT_EQ(reopened.size(), 2);
    const TSheetPileObjectData d = ReadSheetPileObject(reopened[1]);
    ASSERT_EQ(d.Rows.size(), 2);
    EXPECT_EQ(d.Rows[0].q1, -6);
    EXPECT_EQ(d.Rows[1].q2, 30);
    EXPECT_EQ(d.WalingSpacings, (QList<double>{2, 3}));
    Open([](TGangBanZhuangFm& fm) {
        EXPECT_EQ(fm.Edit3->text(), QStringLiteral("7"));
        EXPECT_EQ(fm.ComboBox1->currentIndex(), 2);
        EXPECT_TRUE(fm.CheckBox12->isChecked());
        ASSERT_EQ(fm.StringGrid1->rowCount(), 2);
        EXPECT_EQ(ItemText(fm.StringGrid1, 1, 2), QStringLiteral("30"));
        EXPECT_EQ(fm.StringGrid2->rowCount(), 2);
    });
}

TEST_F(SheetPileObject, RefusalsLeaveTheObjectOnThePageAndTheFormOpen)
{
    const TOLines old = DrawObject();
    const struct
    {
        const char* name;
        std::function<void(TGangBanZhuangFm&)> set;
        const char16_t* message;
    } cases[] = {
        {"bad depth", [](TGangBanZhuangFm& fm) { fm.Edit3->setText(QStringLiteral("6m")); }, nullptr},
        {"bad cell", [](TGangBanZhuangFm& fm) { SetCell(fm.StringGrid1, 0, 1, QStringLiteral("x")); }, nullptr},
        {"zero pressures",
         [](TGangBanZhuangFm& fm) {
             SetCell(fm.StringGrid1, 0, 1, QStringLiteral("0"));
             SetCell(fm.StringGrid1, 0, 2, QStringLiteral("-0"));
         },
         u"外侧墙水平压力值全部为0，无法绘制压力图，请输入压力值！"},
    };
    for (const auto& c : cases) {
        MessageRecorder::current()->clear();
        const int result = Open([&](TGangBanZhuangFm& fm) {
            c.set(fm);
            fm.Button8->click();
        });
        EXPECT_NE(result, QDialog::Accepted) << c.name;
        EXPECT_FALSE(MessageRecorder::current()->entries().isEmpty()) << c.name;
        if (c.message) {
            EXPECT_EQ(MessageRecorder::current()->lastText(), QString::fromUtf16(c.message)) << c.name;
        }
        const TOLinesSet piles = GetMylinesOlinesSetOfUseType(kSheetPileKind);
        ASSERT_EQ(piles.size(), 2) << c.name;
        EXPECT_EQ(piles[1].size(), old.size()) << c.name;
    }
}

TEST_F(SheetPileObject, CombinedDiagramEndsAtTheLowerOfPitAndTableAsDrawn)
{
    DrawObject();
    // 90 pixels of the largest pressure at 0.05 m per pixel: 4.5 m.
    TDrawContext working;
    working.Width = 480;
    working.Height = 480;
    working.Scale = 0.05;
    std::optional<DrawContextScope> workingScope(std::in_place, working);
    Open([](TGangBanZhuangFm& fm) {
        fm.Edit2->setText(QStringLiteral("30"));
        fm.Edit1->setText(QStringLiteral("18"));
        fm.SpinEdit1->setValue(2);
        SetCell(fm.StringGrid1, 0, 0, QStringLiteral("4"));
        SetCell(fm.StringGrid1, 0, 1, QStringLiteral("10"));
        SetCell(fm.StringGrid1, 0, 2, QStringLiteral("20"));
        SetCell(fm.StringGrid1, 1, 0, QStringLiteral("5"));
        SetCell(fm.StringGrid1, 1, 1, QStringLiteral("30"));
        SetCell(fm.StringGrid1, 1, 2, QStringLiteral("30"));
        fm.checkBox2->setChecked(true);
        fm.Button8->click();
    });
    const TOLinesSet loads = GetMylinesOlinesSetOfUseType(kDistributedLoadKind);
    // Segments 0-4, 4-6 (pit bottom), 6-9 (table bottom); no separate passive diagram.
    ASSERT_EQ(loads.size(), 4);
    const TUserDefPoint top = SheetPileTopRight(GetMylinesOlinesSetOfUseType(kSheetPileKind)[1]);
    double lowest = top.Y;
    for (qsizetype i = 1; i < loads.size(); ++i)
        for (qsizetype j = 1; j < loads[i].size(); ++j) {
            EXPECT_NE(loads[i][j].LineColor, clGreen);
            lowest = std::min({lowest, loads[i][j].Points[0].Y, loads[i][j].Points[1].Y});
        }
    EXPECT_NEAR(lowest, top.Y - 9, 1e-9);
    double widest = 0;
    for (qsizetype i = 1; i < loads.size(); ++i)
        for (qsizetype j = 1; j < loads[i].size(); ++j)
            widest = std::max({widest, loads[i][j].Points[0].X - top.X, loads[i][j].Points[1].X - top.X});
    EXPECT_NEAR(widest, 4.5, 1e-6);
    workingScope.reset();

    TOLinesSet all = GetMylinesOlinesSet();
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
    QImage image = DrawInCurrentView(all, view.Width, view.Height);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/review");
    QDir().mkpath(dir);
    image.save(dir + QStringLiteral("/sheetpile-object-combined.png"));
    int blue = 0;
    for (int x = 0; x < view.Width; ++x)
        for (int y = 0; y < view.Height; ++y)
            blue += image.pixel(x, y) == qRgb(0, 0, 255);
    EXPECT_GT(blue, 50);
}
