// The reinforcement design of the section object form as a user gets its
// report: a 300 × 600 mm section drawn and converted, double-clicked, the
// design inputs typed on "截面受弯钢筋计算", "计算" and then "输出Word" pressed;
// the text report (saved from the result window) and the Word document (as
// LibreOffice reads it) carry the figures worked by hand.
#include "LibreOfficeSupport.h"
#include "PageKindCount.h"
#include "ResultWindowFile.h"
#include "formhost/FormRunner.h"
#include "mainwindow/MainUnit.h"
#include "sections/BoxSecFm.h"
#include "sections/SectionCheckPages.h"

#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "kernel/LineConstruct.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "project/ProjectManagerEx.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"
#include "sections/ClosedOutlines.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class SectionReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        pm.CreateNewProject(QStringLiteral("工程1.zeri"));
        SetExportFolder(m_dir.path());
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
        m_runner = SetFormRunner([this](QDialog& d) {
            if (auto* fm = dynamic_cast<TBoxSecFm*>(&d); fm && drive)
                drive(*fm);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetFormRunner(m_runner);
        SetDefaultProgramOpener(m_opener);
        SetExportFolder(QString());
        ClearMylinesStore();
    }
    static void Type(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
    }
    // The number written after `label` in the text, NaN when there is none.
    static double After(const QString& text, const QString& label)
    {
        const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s*(-?[0-9.]+)"));
        const QRegularExpressionMatch m = re.match(text);
        return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
    }

    TProjectManager& pm = ProjectManager();
    TMainForm form{pm};
    std::function<void(TBoxSecFm&)> drive;
    QTemporaryDir m_dir;
    QStringList m_opened;

private:
    TDefaultProgramOpener m_opener;
    TFormRunner m_runner;
};

} // namespace

TEST_F(SectionReport, FlexureDesignOfADrawnRectangleWorkedByHand)
{
    TOLines outline{TLine()};
    const TUserDefPoint p[4] = {{0, 0}, {0.3, 0}, {0.3, 0.6}, {0, 0.6}};
    for (int i = 0; i < 4; ++i)
        outline.append(GetLineFromTwoPoint(p[i], p[(i + 1) % 4]));
    const TOLines section = CreateSectionOlinesFromOutline(outline, true);
    ASSERT_GT(section.size(), 2);
    AppendOlinesToMylines(section);

    // b = 0.3 m, h0 = 0.6 − 0.045 = 0.555 m, C30 (fcd = 13.8 MPa), HRB335
    // (fsd = 280 MPa, ξb = 0.56), M = 200 kN·m, γ0 = 1, bars of 25 mm.
    // fcd·b·x·(h0 − x/2) = M: 2070x² − 2297.7x + 200 = 0, so
    // x = (2297.7 − √(2297.7² − 4 × 2070 × 200)) / 4140 = 0.0952 m and
    // As = fcd·b·x/fsd = 1407.8 mm²; 3 bars of 490.87 mm² give 1472.6 mm²;
    // xb = 0.56 × 0.555 = 0.311 m.
    const double fcd = 13.8e3, b = 0.3, h0 = 0.555, M = 200;
    const double qa = fcd * b / 2, qb = -fcd * b * h0;
    const double x = (-qb - std::sqrt(qb * qb - 4 * qa * M)) / (2 * qa);
    const double As = fcd * b * x / 280e3 * 1e6;
    const double bar = std::numbers::pi * 25 * 25 / 4;
    ASSERT_NEAR(As, 1407.75, 0.01);
    ASSERT_EQ(int(As / bar) + 1, 3);

    const QString text = m_dir.filePath(QStringLiteral("配筋.txt"));
    drive = [&](TBoxSecFm& fm) {
        TFlexureCheckPage* page = nullptr; // no meta-object of its own: found by its C++ type
        for (QWidget* w : fm.TabSheet4->findChildren<QWidget*>())
            if (!page)
                page = dynamic_cast<TFlexureCheckPage*>(w);
        ASSERT_NE(page, nullptr);
        page->ComboBox4->setCurrentIndex(1); // HRB335
        page->ComboBox6->setCurrentIndex(2); // C30
        Type(page->Edit19, QStringLiteral("0.045"));
        Type(page->Edit11, QStringLiteral("200"));
        page->ComboBox5->setEditText(QStringLiteral("25"));
        SaveResultWindowWhenShown(text);
        QTest::mouseClick(page->Button8, Qt::LeftButton);
        ASSERT_TRUE(page->ButtonWord->isEnabled()) << MessageRecorder::current()->lastText().toStdString();
        QTest::mouseClick(page->ButtonWord, Qt::LeftButton);
    };
    TOLines o = PageObjectOfKind(kSectionKind);
    ActiveOlinesForm(o);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty())
        << MessageRecorder::current()->lastText().toStdString();

    const QString shown = SavedReportText(text);
    EXPECT_NEAR(After(shown, QStringLiteral("计算钢筋总面积(mm2)：")), As, 0.11) << shown.toStdString();

    ASSERT_EQ(m_opened.size(), 1);
    ASSERT_TRUE(m_opened[0].endsWith(QStringLiteral(".docx")));
    ASSERT_FALSE(LibreOfficeProgram().isEmpty());
    const QString txt = ConvertWithLibreOffice(m_opened[0], QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString word = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(word.contains(QStringLiteral("截面受弯钢筋计算"))) << word.toStdString();
    EXPECT_NEAR(After(word, QStringLiteral("计算钢筋总面积(mm2)：")), As, 0.11) << word.toStdString();
    EXPECT_NEAR(After(word, QStringLiteral("截面抗弯力矩(kN.m)：")), M, 0.11);
    EXPECT_EQ(After(word, QStringLiteral("选用钢筋根数：")), 3);
    EXPECT_NEAR(After(word, QStringLiteral("选用钢筋总面积(mm2)：")), 3 * bar, 0.051);
    EXPECT_NEAR(After(word, QStringLiteral("最大受压区高度(m)：")), 0.56 * h0, 0.0005);
    EXPECT_NEAR(After(word, QStringLiteral("截面有效高度(m)：")), h0, 1e-9);
    EXPECT_NEAR(After(word, QStringLiteral("受拉钢筋抗拉强度设计值(MPa)：")), 280, 1e-9);
    EXPECT_NEAR(After(word, QStringLiteral("混凝土轴心抗压强度设计值(MPa)：")), 13.8, 1e-9);
}
