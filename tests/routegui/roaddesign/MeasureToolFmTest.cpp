// The plane-curve tool form: opened from the common-tools gallery, every
// page's compute lists its defaults, create places one route, one leader-line
// object and its stakes, and the dispatcher re-opens a stored curve with
// every field restored; re-creating it leaves exactly one of each.
#include "GalleryPick.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainUnit.h"
#include "roaddesign/MeasureToolFm.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "formhost/SurveyReport.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

double V(const TLine& l, const char* key) { return GetLineValue(l, QString::fromLatin1(key)); }

class MeasureTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        RegisterUIRibbonCommandManger();
        ReigisterUICommand();
        m_oldRunner = SetSurveyFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TMeasureToolFm*>(&d);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        m_oldReport = SetReportHandler([this](const QStringList& lines) { report = lines; });
    }
    void TearDown() override
    {
        SetReportHandler(m_oldReport);
        SetSurveyFormRunner(m_oldRunner);
        UnregisterUIRibbonCommandManger();
        ClearMylinesStore();
    }
    void PickTool() { PickGalleryItem(118, QStringLiteral("平曲线计算"), 1); }
    static int Count(int kind) { return int(GetMylinesOlinesSetOfUseType(kind).size()) - 1; }

    TProjectManager pm;
    TMainForm form{pm};
    std::function<int(TMeasureToolFm&)> drive;
    int shown = 0;
    QStringList report;

private:
    TSurveyFormRunner m_oldRunner;
    TReportHandler m_oldReport;
};

} // namespace

TEST_F(MeasureTool, EveryPageComputesItsDefaults)
{
    drive = [&](TMeasureToolFm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("平曲线转折线"));
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.Page(6));
        for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            report.clear();
            fm.ComputeButton(code)->click();
            EXPECT_FALSE(report.isEmpty()) << code;
            EXPECT_TRUE(report.contains(QStringLiteral("  主点桩号"))) << code;
        }
        return int(QDialog::Rejected);
    };
    PickTool();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(MeasureTool, ControlMethodsSwitchFields)
{
    TMeasureToolFm fm;
    // Page 3: from external distance to radius.
    fm.RadioGroup(3, QStringLiteral("ControlId1="))->button(3)->click();
    EXPECT_EQ(fm.Field(3, QStringLiteral("EE="))->text(), QStringLiteral("0"));
    EXPECT_FALSE(fm.Field(3, QStringLiteral("EE="))->isEnabled());
    EXPECT_TRUE(fm.Field(3, QStringLiteral("RR="))->isEnabled());
    // Page 1: the transition length is typed only with "拟订缓和曲线长".
    EXPECT_FALSE(fm.Field(1, QStringLiteral("Ls="))->isEnabled());
    fm.RadioGroup(1, QStringLiteral("ControlId2="))->button(1)->click();
    EXPECT_TRUE(fm.Field(1, QStringLiteral("Ls="))->isEnabled());
    EXPECT_TRUE(fm.FormInitialize(910));
    EXPECT_FALSE(fm.FormInitialize(912));
}

TEST_F(MeasureTool, CreatePlacesOneCurveAndReopeningRestoresAndReplacesIt)
{
    drive = [&](TMeasureToolFm& fm) {
        fm.Field(1, QStringLiteral("JAX="))->setText(QStringLiteral("1000"));
        fm.Field(1, QStringLiteral("JAY="))->setText(QStringLiteral("2000"));
        fm.Field(1, QStringLiteral("DirAng="))->setText(QStringLiteral("0"));
        fm.Field(1, QStringLiteral("EE="))->setText(QStringLiteral("3.5"));
        fm.CreateButton(1)->click();
        return fm.result();
    };
    PickTool();
    ASSERT_EQ(Count(kRouteCentreLineKind), 1);
    ASSERT_EQ(Count(31), 1);
    // Closing put the page's text size back to 14 pixels.
    EXPECT_DOUBLE_EQ(pm.GetActiveWindowData()->fontSize, ViewerLengthToUser(14));
    const TOLines route = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind)[1];
    const TOLines leader = GetMylinesOlinesSetOfUseType(31)[1];
    const int stakes = Count(kStakeLineKind);
    EXPECT_GT(stakes, 2);
    EXPECT_EQ(V(route[1], "jimu="), 3);
    const double tag = V(route[1], "LinkedTag=");
    EXPECT_EQ(V(leader[1], "LinkedTag="), tag);
    for (const TOLines& s : GetMylinesOlinesSetOfUseType(kStakeLineKind))
        if (s.size() > 1) {
            EXPECT_EQ(V(s[1], "LinkedTag="), tag);
        }
    // JA at drawing (2000, 1000); azimuth 0: the first leader line runs north.
    EXPECT_NEAR(leader[1].Points[1].X, 2000, 1e-6);
    EXPECT_NEAR(leader[1].Points[1].Y, 1000, 1e-6);
    EXPECT_NEAR(leader[1].Points[1].X - leader[1].Points[0].X, 0, 1e-6);

    // Re-opened by the dispatcher: every field as typed, then re-created.
    drive = [&](TMeasureToolFm& fm) {
        EXPECT_EQ(fm.PageControl1->currentWidget(), fm.Page(1));
        EXPECT_EQ(fm.Field(1, QStringLiteral("JAX="))->text(), QStringLiteral("1000"));
        EXPECT_EQ(fm.Field(1, QStringLiteral("JAY="))->text(), QStringLiteral("2000"));
        EXPECT_EQ(fm.Field(1, QStringLiteral("EE="))->text(), QStringLiteral("3.5"));
        EXPECT_EQ(fm.Field(1, QStringLiteral("JA="))->text(), QStringLiteral("45:34:56.6"));
        EXPECT_EQ(fm.Field(1, QStringLiteral("JdMi="))->text(), QStringLiteral("200"));
        EXPECT_EQ(fm.deletedOlinesSet.size() - 1, 2 + stakes);
        fm.CreateButton(1)->click();
        return fm.result();
    };
    TOLines reopened = leader;
    ActiveOlinesForm(reopened);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Count(kRouteCentreLineKind), 1);
    EXPECT_EQ(Count(31), 1);
    EXPECT_EQ(Count(kStakeLineKind), stakes);
}

TEST_F(MeasureTool, StartPointModeOfPageFiveIsStoredAndRestored)
{
    drive = [&](TMeasureToolFm& fm) {
        QLineEdit* y = fm.Field(5, QStringLiteral("DirAng="));
        QLineEdit* x = fm.Field(5, QStringLiteral("qdX="));
        auto* yLabel = fm.findChild<QLabel*>(QStringLiteral("StaticText31"));
        EXPECT_TRUE(x->isHidden());
        fm.RadioGroup(5, QStringLiteral("QDXY="))->button(1)->click();
        EXPECT_FALSE(x->isHidden());
        EXPECT_EQ(y->text(), QStringLiteral("90")); // the azimuth text is not a Y
        EXPECT_EQ(yLabel->text(), QStringLiteral("起点Y:"));
        y->setText(QStringLiteral("-300"));
        x->setText(QStringLiteral("0"));
        fm.RadioGroup(5, QStringLiteral("QDXY="))->button(0)->click();
        EXPECT_EQ(yLabel->text(), QStringLiteral("起点方位:"));
        EXPECT_EQ(y->text(), QStringLiteral("-300"));
        fm.RadioGroup(5, QStringLiteral("QDXY="))->button(1)->click();
        // Start 300 m west of JA (0, 0): the route starts there, heading east.
        fm.CreateButton(5)->click();
        return fm.result();
    };
    PickTool();
    ASSERT_EQ(Count(kRouteCentreLineKind), 1);
    const TOLines route = GetMylinesOlinesSetOfUseType(kRouteCentreLineKind)[1];
    const TOLines leader = GetMylinesOlinesSetOfUseType(31)[1];
    EXPECT_EQ(V(route[1], "tcType="), 49);
    EXPECT_NEAR(route[1].Points[0].X, -300, 1e-6);
    EXPECT_NEAR(route[1].Points[0].Y, 0, 1e-6);
    EXPECT_NEAR(V(leader[1], "QDXY="), 1, 0);

    drive = [&](TMeasureToolFm& fm) {
        EXPECT_EQ(fm.RadioGroup(5, QStringLiteral("QDXY="))->checkedId(), 1);
        EXPECT_EQ(fm.Field(5, QStringLiteral("DirAng="))->text(), QStringLiteral("-300"));
        EXPECT_EQ(fm.Field(5, QStringLiteral("qdX="))->text(), QStringLiteral("0"));
        EXPECT_EQ(fm.findChild<QLabel*>(QStringLiteral("StaticText31"))->text(), QStringLiteral("起点Y："));
        return int(QDialog::Rejected);
    };
    TOLines reopened = leader;
    ActiveOlinesForm(reopened);
    EXPECT_EQ(shown, 2);
}

// Every page shows its curve's picture on the left and holds the
// intersection point and the start azimuth in the group "交点坐标与方位".
TEST_F(MeasureTool, PagesShowTheirPictureAndTheIntersectionPointGroup)
{
    const auto check = [](TMeasureToolFm& fm) {
        QList<QImage> pictures;
        for (int code = 1; code <= 9; ++code) {
            QWidget* page = fm.Page(code);
            ASSERT_NE(page, nullptr) << code;
            auto* image = page->findChild<QLabel*>(QStringLiteral("Image%1").arg(code));
            ASSERT_NE(image, nullptr) << code;
            const QImage picture = image->pixmap().toImage();
            ASSERT_FALSE(picture.isNull()) << code;
            if (const char* dir = std::getenv("TARVOLA_TEST_IMAGES"))
                picture.save(QString::fromLocal8Bit(dir) + QStringLiteral("/plane-curve-%1.png").arg(code));
            int inked = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    inked += picture.pixelColor(x, y) != QColor(Qt::white);
            EXPECT_GT(inked, 300) << code;
            for (const QImage& other : std::as_const(pictures))
                EXPECT_NE(picture, other) << code;
            pictures.append(picture);
            QGroupBox* box = nullptr;
            for (QGroupBox* b : page->findChildren<QGroupBox*>())
                if (b->title() == QStringLiteral("交点坐标与方位"))
                    box = b;
            ASSERT_NE(box, nullptr) << code;
            for (const char* key : {"JAX=", "JAY=", "DirAng="})
                EXPECT_TRUE(box->isAncestorOf(fm.Field(code, QString::fromLatin1(key)))) << code << key;
            EXPECT_FALSE(box->isAncestorOf(fm.Field(code, QStringLiteral("JdLich=")))) << code;
        }
    };
    drive = [&](TMeasureToolFm& fm) {
        check(fm);
        return int(QDialog::Rejected);
    };
    PickTool();
    EXPECT_EQ(shown, 1);
}
