// The Word result report of a tunnel section as a user gets it: a
// rectangular outline drawn and turned into a section by the ribbon, the
// surveyed outline drawn as a polyline across its crown, the section
// double-clicked, the polyline taken as its measured contour and
// "Word成果表(&E)" pressed; the document, as LibreOffice reads it, carries
// the areas and break depths worked by hand.
#include "RouteProjectFixture.h"
#include "LibreOfficeSupport.h"
#include "RoutePageFixture.h"
#include "commands/RibbonRegisterCommand.h"
#include "commands/UIRibbonCommandManger.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "tunnel/TunelSecFrm.h"

#include "GeometryInstall.h"
#include "alignment/RouteProject.h"
#include "desktop/DefaultProgram.h"
#include "kernel/LineBasics.h"
#include "records/GEOUnit.h"
#include "kinds/ObjectDispatcher.h"
#include "objects/ObjectUtils.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TunnelReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OpenRouteProject(pm);
        // The objects of the shown page from the page store, as the program
        // installs it (and left so: other tests may have cleared it).
        SetShownPageObjectsSource(&GetMylinesOlinesSetOfUseType);
        m_runner = SetFormRunner([this](QDialog& d) {
            if (auto* fm = dynamic_cast<TTunelSecFrm*>(&d); fm && drive)
                drive(*fm);
            return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened.append(f);
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_opener);
        SetFormRunner(m_runner);
        CloseRouteProject();
    }
    static TOLines Polyline(const QList<TUserDefPoint>& pts, int kind, bool selected)
    {
        TOLines o{TLine()};
        for (qsizetype i = 0; i + 1 < pts.size(); ++i) {
            o.append(TLineHelper::GetLineFromTwoPoint(pts[i], pts[i + 1]));
            o.last().LineGroupUseType = kind;
            o.last().lsSelected = selected;
        }
        return o;
    }
    static TOLines Section()
    {
        for (const TOLines& o : GetMylinesOlinesSet())
            if (o.size() > 1 && o[1].LineGroupUseType == kTunnelSectionKind)
                return o;
        return {};
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TTunelSecFrm&)> drive;
    QStringList opened;
    QTemporaryDir dir;

private:
    TFormRunner m_runner;
    TDefaultProgramOpener m_opener;
};

} // namespace

TEST_F(TunnelReport, MeasuredCrownOfARectangularSectionWorkedByHand)
{
    // The design outline: 10 m wide, 8 m high, standing on y = 0.
    AppendOlinesToMylines(Polyline({{-5, 0}, {5, 0}, {5, 8}, {-5, 8}, {-5, 0}}, 0, true));
    ExecuteRibbonCommand(99);
    ASSERT_GT(Section().size(), 1) << MessageRecorder::current()->lastText().toStdString();
    PutRouteOnPage();
    // The surveyed crown, crossing the design crown y = 8 at x = 0.5 and x = −1:
    //   over-break: the quadrilateral (4, 8) (4, 8.1) (2, 8.3) (0.5, 8) of
    //     2 × (0.1 + 0.3)/2 + 1.5 × 0.3/2 = 0.625 m², and the triangle
    //     (−1, 8) (−2, 8.1) (−2, 8) of 1 × 0.1/2 = 0.05 m²: 0.675 m²;
    //   under-break: the triangle (0.5, 8) (0, 7.9) (−1, 8) of 1.5 × 0.1/2 = 0.075 m²;
    //   deepest over-break 0.3 m at (2, 8.3), under-break 0.1 m at (0, 7.9);
    //   design area 10 × 8 = 80 m², measured 80 + 0.675 − 0.075 = 80.6 m².
    AppendOlinesToMylines(Polyline({{4, 8.1}, {2, 8.3}, {0, 7.9}, {-2, 8.1}}, kPolyLineKind, false));

    drive = [&](TTunelSecFrm& fm) {
        fm.ExportFolder = dir.path();
        fm.KEdit->setText(QStringLiteral("20"));
        fm.BuilderEdit->setText(QStringLiteral("第二工区"));
        fm.DataFormatBox->setCurrentIndex(1);
        ASSERT_TRUE(fm.DefineMeasuredContour()) << MessageRecorder::current()->lastText().toStdString();
        QTest::mouseClick(fm.WordButton, Qt::LeftButton);
        fm.btnCloseClick();
    };
    TOLines o = Section();
    ActiveOlinesForm(o);
    ASSERT_EQ(opened.size(), 1) << MessageRecorder::current()->lastText().toStdString();
    EXPECT_TRUE(opened[0].startsWith(dir.path()));
    EXPECT_TRUE(opened[0].endsWith(QStringLiteral(".docx")));

    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString txt = ConvertWithLibreOffice(opened[0], QStringLiteral("txt:Text (encoded):UTF8"), dir.path());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Table cells come out one to a line.
    QStringList cells;
    for (const QString& l : text.split(QLatin1Char('\n')))
        cells << l.trimmed();
    auto after = [&](const QString& label) {
        const qsizetype i = cells.indexOf(label);
        return i >= 0 && i + 1 < cells.size() ? cells[i + 1] : QStringLiteral("(no %1)").arg(label);
    };
    // The chainage in its display form, metres in the general format.
    EXPECT_EQ(after(QStringLiteral("断面桩号")), QStringLiteral("K0+20")) << text.toStdString();
    EXPECT_EQ(after(QStringLiteral("设计面积(㎡)")), QStringLiteral("80.000"));
    EXPECT_EQ(after(QStringLiteral("实测面积(㎡)")), QStringLiteral("80.600"));
    EXPECT_EQ(after(QStringLiteral("超挖面积(㎡)")), QStringLiteral("0.675"));
    EXPECT_EQ(after(QStringLiteral("欠挖面积(㎡)")), QStringLiteral("0.075"));
    EXPECT_EQ(after(QStringLiteral("最大超挖(mm)")), QStringLiteral("300"));
    EXPECT_EQ(after(QStringLiteral("最大欠挖(mm)")), QStringLiteral("100"));
    EXPECT_TRUE(text.contains(QStringLiteral("第二工区")));
}
