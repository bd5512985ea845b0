#include "EditorGuiInstall.h"
#include "EditorInstall.h"
#include "forms/AnnotationKinds.h"
#include "forms/MeasuePtFm.h"
#include "forms/remain.h"
#include "kinds/IndicatorRoute.h"
#include "kinds/ObjectDispatcher.h"
#include "kinds/ObjectTypeName.h"
#include "kernel/LineBasics.h"
#include "kernel/LineConstruct.h"
#include "records/ObjectKinds.h"
#include "objects/GeoPrimitives.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "ProjectFixture.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>

namespace {
class Indicator : public ::testing::Test
{
protected:
    ProgramProjectScope project;
    MessageRecorder messages;
    TEditorFormRunner previous;
    std::function<void(TMeasuePtFm&)> onShow;
    QStringList report;

    void SetUp() override
    {
        InstallEditor();
        InstallEditorGui();
        ClearMylinesStore();
        previous = SetEditorFormRunner([this](QDialog& d) {
            if (auto* w = dynamic_cast<TwordForm*>(&d)) {
                report = w->Lines();
                return 0;
            }
            if (auto* fm = dynamic_cast<TMeasuePtFm*>(&d); fm && onShow)
                onShow(*fm);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(previous);
        UninstallEditorGui();
        UninstallEditor();
    }
    static TOLines Indicator1919(TUserDefPoint p, TUserDefPoint knee, TUserDefPoint end)
    {
        TOLines o{TLine()};
        for (const auto& [a, b] : {std::pair{p, knee}, std::pair{knee, end}}) {
            TLine l = TLineHelper::GetLineFromTwoPoint(a, b);
            l.LineGroupUseType = kPointAnnotationKind;
            l.LineColor = 0xFF0000;
            o.append(l);
        }
        return o;
    }
    static TOLines Square(double x, double y, double side)
    {
        TOLines o{TLine()};
        const TUserDefPoint c[] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, {x, y}};
        for (int i = 0; i < 4; ++i)
            o.append(TLineHelper::GetLineFromTwoPoint(c[i], c[i + 1]));
        return o;
    }
    static TOLines FirstOfKind(int kind)
    {
        const TOLinesSet all = GetMylinesOlinesSet();
        for (qsizetype k = 1; k < all.size(); ++k)
            if (all[k].size() > 1 && all[k][1].LineGroupUseType == kind)
                return all[k];
        return {};
    }
    void Open(std::function<void(TMeasuePtFm&)> f)
    {
        onShow = std::move(f);
        TOLines o = FirstOfKind(kPointAnnotationKind);
        ASSERT_GT(o.size(), 1);
        ActiveOlinesForm(o);
    }
};
} // namespace

TEST_F(Indicator, WritesPointNameAndLabelOptions)
{
    AppendOlinesToMylines(Indicator1919({5, 7}, {10, 12}, {20, 12}));
    Open([](TMeasuePtFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("7")); // X is the north coordinate
        EXPECT_EQ(fm.Edit2->text(), QStringLiteral("5"));
        fm.Edit1->setText(QStringLiteral("8"));
        fm.Edit3->setText(QStringLiteral("12.5"));
        fm.Edit4->setText(QStringLiteral("BM1"));
        fm.CheckBox3->setChecked(true);
        fm.Button1Click();
    });
    TOLines o = FirstOfKind(kPointAnnotationKind);
    EXPECT_EQ(GetLineAngleBracketText(o[1]), QStringLiteral("BM1"));
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("Height=")), 12.5);
    EXPECT_EQ(GetLineValue(o[1], QStringLiteral("is4=")), 1);
    EXPECT_EQ(GetLineValue(project.Page().measureLine, QStringLiteral("is4=")), 1);
    EXPECT_DOUBLE_EQ(o[1].Points[0].Y, 8);
    EXPECT_DOUBLE_EQ(o[1].Points[0].X, 5);

    Open([](TMeasuePtFm& fm) {
        EXPECT_TRUE(fm.CheckBox3->isChecked());
        EXPECT_EQ(fm.Edit4->text(), QStringLiteral("BM1"));
        fm.Edit4->setText(QStringLiteral("BM2"));
        fm.CheckBox3->setChecked(false);
        fm.Button1Click();
    });
    o = FirstOfKind(kPointAnnotationKind);
    EXPECT_EQ(GetLineAngleBracketText(o[1]), QStringLiteral("BM2"));
    EXPECT_EQ(QString(o[1].lineStr + o[1].pageName).count(QLatin1Char('<')), 1);
    EXPECT_EQ(GetLineValue(project.Page().measureLine, QStringLiteral("is4=")), 0);
    // A coordinate that is not a number leaves the page as it was.
    Open([](TMeasuePtFm& fm) {
        fm.Edit2->setText(QStringLiteral("东"));
        fm.Button1->click();
    });
    EXPECT_EQ(FirstOfKind(kPointAnnotationKind).size(), 3);
}

TEST_F(Indicator, AreaLevelAndMovingThePage)
{
    AppendOlinesToMylines(Square(0, 0, 10));
    AppendOlinesToMylines(Indicator1919({0, 5}, {-5, 10}, {-15, 10}));
    Open([](TMeasuePtFm& fm) { fm.Button18Click(); });
    ASSERT_EQ(report.size(), 3);
    EXPECT_EQ(report[1], QStringLiteral("===========封闭域面积计算结果============"));
    EXPECT_EQ(report[2], QStringLiteral("面积Area=100"));

    // An open chain (the square without its last side) encloses nothing: it
    // is refused as no closed region, not measured as if it were closed.
    {
        ClearMylinesStore();
        TOLines open = Square(0, 0, 10);
        open.removeLast();
        AppendOlinesToMylines(open);
        AppendOlinesToMylines(Indicator1919({5, 0}, {0, -5}, {-10, -5}));
        report.clear();
        Open([](TMeasuePtFm& fm) { fm.Button18Click(); });
        EXPECT_TRUE(report.isEmpty());
        EXPECT_EQ(messages.lastText(), QStringLiteral("指示点捕捉的对象不是一个封闭区域 "));
        // Drawn clockwise, the square still measures 100.
        ClearMylinesStore();
        TOLines clockwise = Square(0, 0, 10);
        std::reverse(clockwise.begin() + 1, clockwise.end());
        for (qsizetype i = 1; i < clockwise.size(); ++i)
            clockwise[i] = TLineHelper::GetLineFromTwoPoint(clockwise[i].ExtractPoint(1), clockwise[i].ExtractPoint(0));
        AppendOlinesToMylines(clockwise);
        AppendOlinesToMylines(Indicator1919({0, 5}, {-5, 10}, {-15, 10}));
        Open([](TMeasuePtFm& fm) { fm.Button18Click(); });
        ASSERT_EQ(report.size(), 3);
        EXPECT_EQ(report[2], QStringLiteral("面积Area=100"));
        ClearMylinesStore();
        AppendOlinesToMylines(Square(0, 0, 10));
        AppendOlinesToMylines(Indicator1919({0, 5}, {-5, 10}, {-15, 10}));
    }

    // Moving to the indicator's own point changes nothing; another point moves everything.
    Open([](TMeasuePtFm& fm) { fm.Button25Click(); });
    EXPECT_DOUBLE_EQ(FirstOfKind(0)[1].Points[0].X, 0);
    Open([](TMeasuePtFm& fm) {
        fm.Edit5->setText(QStringLiteral("105"));
        fm.Edit6->setText(QStringLiteral("200"));
        fm.Button25Click();
    });
    EXPECT_DOUBLE_EQ(FirstOfKind(0)[1].Points[0].X, 200);
    EXPECT_DOUBLE_EQ(FirstOfKind(0)[1].Points[0].Y, 100);
    EXPECT_DOUBLE_EQ(FirstOfKind(kPointAnnotationKind)[1].Points[0].Y, 105);

    // Both ends nearest to the same object: centring does nothing.
    Open([](TMeasuePtFm& fm) { fm.Button22Click(); });
    EXPECT_DOUBLE_EQ(FirstOfKind(0)[1].Points[0].X, 200);

    // A slanted line turned level about its start.
    ClearMylinesStore();
    AppendOlinesToMylines({TLine(), TLineHelper::GetLineFromTwoPoint({0, 0}, {30, 40})});
    AppendOlinesToMylines(Indicator1919({15, 20}, {0, 30}, {-10, 30}));
    Open([](TMeasuePtFm& fm) { fm.Button28Click(); });
    const TOLines l = FirstOfKind(0);
    EXPECT_NEAR(l[1].Points[1].X, 50, 1e-9);
    EXPECT_NEAR(l[1].Points[1].Y, 0, 1e-9);
}

// "图形居中(&J)" moves the object at the indicator's start onto the centre of
// the one at its end and takes the indicator away; with nothing at its ends
// it says so and leaves the page alone.
TEST_F(Indicator, CentringMovesTheStartObjectOntoTheEndObject)
{
    AppendOlinesToMylines(Indicator1919({0, 5}, {50, 30}, {100, 10}));
    Open([](TMeasuePtFm& fm) { fm.Button22->click(); });
    EXPECT_EQ(messages.lastText(), QStringLiteral("没有捕捉到图形对象，操作失败！"));
    EXPECT_EQ(FirstOfKind(kPointAnnotationKind).size(), 3);

    AppendOlinesToMylines(Square(0, 0, 10));
    AppendOlinesToMylines(Square(100, 0, 20));
    messages.clear();
    Open([](TMeasuePtFm& fm) { fm.Button22->click(); });
    EXPECT_TRUE(messages.lastText().isEmpty());
    EXPECT_TRUE(FirstOfKind(kPointAnnotationKind).isEmpty());
    const TOLinesSet all = GetMylinesOlinesSet();
    ASSERT_EQ(all.size(), 3);
    // The 10 m square's centre (5, 5) moved onto the 20 m square's (110, 10).
    const TOLines& moved = all[1][1].Points[0].X == 100 ? all[2] : all[1]; // the other is the 20 m one
    EXPECT_NEAR(moved[1].Points[0].X, 105, 1e-9);
    EXPECT_NEAR(moved[1].Points[0].Y, 5, 1e-9);
    EXPECT_NEAR(moved[3].Points[0].X, 115, 1e-9);
    EXPECT_NEAR(moved[3].Points[0].Y, 15, 1e-9);
}

TEST_F(Indicator, RouteStretchThroughTheRouteModel)
{
    AppendOlinesToMylines(Indicator1919({5, 7}, {10, 12}, {20, 12}));
    double seenS = 0, seenE = 0;
    IndicatorCentreLineHooks().CutStretch = [&](double s, double e, TOLines& c, TOLines& a, TOLines& b) {
        seenS = s;
        seenE = e;
        c = {TLine(), TLineHelper::GetLineFromTwoPoint({0, 0}, {0, 100})};
        c[1].LineGroupUseType = 1605;
        a = {TLine(), TLineHelper::GetLineFromTwoPoint({-5, 0}, {0, 0})};
        b = {TLine(), TLineHelper::GetLineFromTwoPoint({-5, 100}, {0, 100})};
        return QString();
    };
    Open([](TMeasuePtFm& fm) {
        fm.Edit35->setText(QStringLiteral("1"));
        fm.Edit36->setText(QStringLiteral("20"));
        fm.Edit37->setText(QStringLiteral("1"));
        fm.Edit38->setText(QStringLiteral("120"));
        fm.Button31Click();
    });
    EXPECT_EQ(seenS, 1020);
    EXPECT_EQ(seenE, 1120);
    EXPECT_EQ(FirstOfKind(kPointAnnotationKind).size(), 0);
    EXPECT_EQ(FirstOfKind(1605).size(), 2);

    AppendOlinesToMylines(Indicator1919({5, 7}, {10, 12}, {20, 12}));
    IndicatorCentreLineHooks().CutStretch = [](double, double, TOLines&, TOLines&, TOLines&) {
        return QStringLiteral("截取路段起点不在路线中线上，操作失败!");
    };
    Open([](TMeasuePtFm& fm) { fm.Button31Click(); });
    EXPECT_EQ(messages.lastText(), QStringLiteral("截取路段起点不在路线中线上，操作失败!"));
    EXPECT_EQ(FirstOfKind(kPointAnnotationKind).size(), 3);
    IndicatorCentreLineHooks() = {};
}

TEST_F(Indicator, PutsTheLineModelMarkerOfItsHookAtItsPoint)
{
    AppendOlinesToMylines(Indicator1919({5, 7}, {10, 12}, {20, 12}));
    TUserDefPoint at{-1, -1};
    MeasuePtLineModelHook() = [&](const TUserDefPoint& p, double d) {
        at = p;
        EXPECT_GT(d, 0);
        TOLines mark{TLine{}, GetLineFromTwoPoint(p, {p.X + d, p.Y})};
        mark[1].LineGroupUseType = kRailwayModelKind;
        return mark;
    };
    Open([](TMeasuePtFm& fm) {
        EXPECT_EQ(fm.ButtonLineModel->text(), QStringLiteral("铁路模型数据对象(&U)"));
        fm.ButtonLineModel->click();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    });
    MeasuePtLineModelHook() = nullptr;
    EXPECT_TRUE(IsSamePoint(at, {5, 7}));
    EXPECT_LE(FirstOfKind(kPointAnnotationKind).size(), 1); // the indicator is replaced
    EXPECT_EQ(FirstOfKind(kRailwayModelKind).size(), 2);
}
