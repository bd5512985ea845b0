// The plane-curve tool form: opened from the common-tools gallery, every
// page's compute lists its defaults, create places one route, one leader-line
// object and its stakes, and the dispatcher re-opens a stored curve with
// every field restored; re-creating it leaves exactly one of each.
#include "GalleryPick.h"
#include "ModalDialog.h"
#include "forms/remain.h"
#include "commands/RibbonRegisterCommand.h"
#include "formhost/FormRunner.h"
#include "commands/UIRibbonCommandManger.h"
#include "mainwindow/MainFormInit.h"
#include "mainwindow/MainUnit.h"
#include "roaddesign/MeasureToolFm.h"

#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "formhost/TextReport.h"
#include "kernel/CanvasDraw.h"
#include "kernel/LineConstruct.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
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
        m_oldRunner = SetFormRunner([this](QDialog& d) {
            auto* fm = dynamic_cast<TMeasureToolFm*>(&d);
            ++shown;
            return fm && drive ? drive(*fm) : int(QDialog::Rejected);
        });
        m_oldReport = SetReportHandler([this](const QStringList& lines) { report = lines; });
    }
    void TearDown() override
    {
        SetReportHandler(m_oldReport);
        SetFormRunner(m_oldRunner);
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
    TFormRunner m_oldRunner;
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
    // The transition precision grade outlives the window.
    fm.ComboBox1->setCurrentIndex(fm.ComboBox1->findText(QStringLiteral("IV级")));
    EXPECT_EQ(CurveDesignSpeed, 100);
    {
        TMeasureToolFm again;
        EXPECT_EQ(again.ComboBox1->currentText(), QStringLiteral("IV级"));
    }
    CurveDesignSpeed = 30;
}

// A length the page's construction cannot use is refused by its field's
// name and the value typed before anything is computed; a transition of 0
// (none) stays where the construction takes it.
TEST_F(MeasureTool, LengthsAreRefusedByNameWhereTheConstructionCannotUseThem)
{
    const struct
    {
        int Code;
        const char* Group; // a radio group switched to its second item first, or none
        const char* Key;
        const char* Text;
        const char16_t* Named; // the fields the refusal names; none when computed
    } cases[] = {
        {6, nullptr, "Ls1=", "0", u"前缓和曲线长Ls1|后缓和曲线长Ls2"},
        {6, nullptr, "Ls2=", "0", u"后缓和曲线长Ls2|前缓和曲线长Ls1"},
        {6, nullptr, "Ls1=", "-5", u"前缓和曲线长Ls1"},
        {6, nullptr, "AB=", "0", u"基线边长AB"},
        {6, nullptr, "R1=", "-80", u"前圆半径R1"},
        {6, "ControlId2=", "Ls1=", "0", u"前缓和曲线长Ls1"},
        {8, nullptr, "Ls1=", "0", u"前缓和曲线长Ls1"},
        {7, nullptr, "AB=", "-130", u"AB"},
        {7, nullptr, "Ls1=", "0", nullptr},
        {4, nullptr, "RR=", "0", u"半径R"},
        {4, nullptr, "BC=", "-87", u"基线BC"},
        {1, nullptr, "EE=", "0", u"外距E"},
        {5, nullptr, "Ls1=", "0", nullptr},
        {5, nullptr, "RR=", "0", u"圆半径R"},
        {9, nullptr, "Ls=", "0", nullptr},
        {9, nullptr, "RR=", "-33", u"圆曲线半径R"},
    };
    for (const auto& c : cases) {
        TMeasureToolFm fm;
        if (c.Group)
            fm.RadioGroup(c.Code, QString::fromLatin1(c.Group))->button(1)->click();
        const QString key = QString::fromLatin1(c.Key);
        fm.Field(c.Code, key)->setText(QString::fromLatin1(c.Text));
        report.clear();
        MessageRecorder::current()->clear();
        fm.ComputeButton(c.Code)->click();
        const QString what = QStringLiteral("page %1 %2 “%3”").arg(c.Code).arg(key, QString::fromLatin1(c.Text));
        EXPECT_EQ(fm.Field(c.Code, key)->text(), QString::fromLatin1(c.Text)) << what.toStdString();
        if (!c.Named) {
            EXPECT_FALSE(report.isEmpty()) << what.toStdString();
            EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty()) << what.toStdString();
            continue;
        }
        EXPECT_TRUE(report.isEmpty()) << what.toStdString();
        const QString told = MessageRecorder::current()->lastText();
        EXPECT_TRUE(told.contains(QStringLiteral("“%1”").arg(QString::fromLatin1(c.Text)))) << told.toStdString();
        for (const QString& name : QString::fromUtf16(c.Named).split(u'|'))
            EXPECT_TRUE(told.contains(u'“' + name)) << what.toStdString() << ": " << told.toStdString();
    }
    // Both transitions of the tangent compound curve left out: its two arcs.
    TMeasureToolFm fm;
    fm.Field(6, QStringLiteral("Ls1="))->setText(QStringLiteral("0"));
    fm.Field(6, QStringLiteral("Ls2="))->setText(QStringLiteral("0"));
    report.clear();
    MessageRecorder::current()->clear();
    fm.ComputeButton(6)->click();
    EXPECT_FALSE(report.isEmpty());
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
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

    // Moved beyond what the page holds (a coordinate of the fields' range):
    // refused, the window stays open and the curve it would replace stays.
    const int objects = int(GetMylinesOlinesSet().size());
    drive = [&](TMeasureToolFm& fm) {
        MessageRecorder::current()->clear();
        fm.Field(1, QStringLiteral("JAX="))->setText(QStringLiteral("1e13"));
        fm.CreateButton(1)->click();
        EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("新图形无法生成，原对象保留，操作失败！"));
        EXPECT_NE(fm.result(), int(QDialog::Accepted));
        return fm.result();
    };
    reopened = GetMylinesOlinesSetOfUseType(31)[1];
    ActiveOlinesForm(reopened);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(int(GetMylinesOlinesSet().size()), objects);
    EXPECT_EQ(Count(kRouteCentreLineKind), 1);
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

// The user's steps with the real windows: the tool from the gallery, a page
// turned on its tab, values typed, 计算(&S), the report "文档" closed by
// Escape or by its close button. The report closes at once (no save
// question for a report the user did not edit), nothing reopens, the tool
// stays open and computes again. The report's figures equal hand values.
TEST(MeasureToolWindows, TheReportClosesOnceAndShowsHandValues)
{
    MessageRecorder::current()->clear();
    TProjectManager pm;
    pm.CreateNewProject(QStringLiteral("工程1.zeri"));
    TMainForm form{pm};
    RegisterUIRibbonCommandManger();
    ReigisterUICommand();
    auto& dialogs = TwordForm::Dialogs();
    const auto oldSave = dialogs.SaveFileName;
    int saveAsked = 0;
    dialogs.SaveFileName = [&](QWidget*, const QString&, const QString&, QString*) {
        ++saveAsked;
        return QString();
    };
    const auto type = [](QLineEdit* e, const QString& text) {
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    int toolShown = 0, reportShown = 0;
    QMap<int, QStringList> lines;
    WhenModal<TMeasureToolFm>([&](TMeasureToolFm& fm) {
        ++toolShown;
        auto* bar = fm.PageControl1->findChild<QTabBar*>();
        // 凸型曲线 by its radius: JA 30°, R 100. 三点圆 with a typed Ls of 0:
        // one circle R 300 turning 20° + 30° + 40°.
        const QList<std::pair<int, QList<std::pair<const char*, const char*>>>> cases{
            {3, {{"JA=", "30"}, {"RR=", "100"}}},
            {4, {{"JA=", "20"}, {"JB=", "30"}, {"JC=", "40"}, {"RR=", "300"}, {"Ls=", "0"}}}};
        for (const auto& entry : cases) {
            const int code = entry.first;
            const auto& values = entry.second;
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(fm.PageControl1->indexOf(fm.Page(code))).center());
            ASSERT_EQ(fm.PageControl1->currentWidget(), fm.Page(code));
            QButtonGroup* method = fm.RadioGroup(code, QStringLiteral("ControlId1="));
            QTest::mouseClick(method->button(code == 3 ? 3 : 1), Qt::LeftButton);
            for (const auto& [key, text] : values)
                type(fm.Field(code, QString::fromLatin1(key)), QString::fromLatin1(text));
            for (bool escape : {true, false}) {
                WhenModal<TwordForm>([&, escape, code](TwordForm& w) {
                    ++reportShown;
                    lines[code] = w.Lines();
                    if (escape)
                        QTest::keyClick(w.wordEditor, Qt::Key_Escape);
                    else
                        w.close();
                    EXPECT_FALSE(w.isVisible()) << code << escape;
                    if (w.isVisible())
                        w.QDialog::done(QDialog::Rejected); // ends the test's modal loop
                });
                QTest::mouseClick(fm.ComputeButton(code), Qt::LeftButton);
                EXPECT_TRUE(fm.isVisible());
                EXPECT_EQ(QApplication::activeModalWidget(), &fm);
            }
        }
        QTest::mouseClick(fm.Button1, Qt::LeftButton);
    });
    PickGalleryItem(118, QStringLiteral("平曲线计算"), 1);
    // Nothing comes back once both windows are closed.
    QTest::qWait(300);
    EXPECT_EQ(toolShown, 1);
    EXPECT_EQ(reportShown, 4);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(GetWordForm()->isVisible());
    EXPECT_EQ(saveAsked, 0);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    // The figure after a line's caption, as the report shows it.
    const auto figure = [&](int code, const QString& caption) {
        for (const QString& l : lines.value(code))
            if (l.startsWith(caption))
                return l.mid(caption.size()).toDouble();
        ADD_FAILURE() << code << " " << caption.toStdString();
        return 0.0;
    };
    // Convex curve: two transitions meeting with no circle, Ls = R·JA.
    const double ls = 100 * M_PI / 6;
    EXPECT_NEAR(figure(3, QStringLiteral("缓和曲线长Ls=")), ls, 0.005);
    EXPECT_NEAR(figure(3, QStringLiteral("曲线总长L=")), 2 * ls, 0.005);
    EXPECT_EQ(figure(3, QStringLiteral("圆曲线长Ly=")), 0);
    // Three-point circle: JA at the origin on the x axis, JB 65 m on at 20°,
    // JC 87 m on at 50°, the last tangent at 90°. The circle touches the
    // first and last tangents, which meet at V = (JC.x, 0): T = R·tan 45°.
    const double jcX = 65 * std::cos(M_PI / 9) + 87 * std::cos(5 * M_PI / 18);
    const double jcY = 65 * std::sin(M_PI / 9) + 87 * std::sin(5 * M_PI / 18);
    EXPECT_EQ(figure(4, QStringLiteral("圆曲线半径R=")), 300);
    EXPECT_NEAR(figure(4, QStringLiteral("圆曲线长Ly=")), 300 * M_PI / 2, 0.0005);
    EXPECT_NEAR(figure(4, QStringLiteral("曲线总长L=")), 300 * M_PI / 2, 0.0005);
    EXPECT_NEAR(figure(4, QStringLiteral("前切线长 TA=")), 300 - jcX, 0.0005);
    EXPECT_NEAR(figure(4, QStringLiteral("后切线长: TB=")), 300 - jcY, 0.0005);
    dialogs.SaveFileName = oldSave;
    UnregisterUIRibbonCommandManger();
    ClearMylinesStore();
}
