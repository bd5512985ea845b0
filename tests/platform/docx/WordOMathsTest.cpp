#include "LibreOfficeSupport.h"
#include "desktop/DefaultProgram.h"
#include "desktop/ExportFiles.h"
#include "docx/WordOMaths.h"
#include "records/TarvolaError.h"
#include "session/Session.h"
#include "workbook/WorkbookReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Xml(const TWordDocument& d, const char* part = "word/document.xml")
{
    return QString::fromUtf8(ReadZipPart(d.ToDocx(), QString::fromLatin1(part)));
}

// A report run of its own: export folder and opener in a temporary place.
class WordOMathsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetExportFolder(m_dir.path());
        SetDefaultProgramOpener([this](const QString& f) {
            m_opened.append(f);
            return true;
        });
    }
    void TearDown() override
    {
        SetDefaultProgramOpener({});
        SetExportFolder(QString());
    }
    TSession m_session;
    QTemporaryDir m_dir;
    QStringList m_opened;
};

// The report idiom: heading text, then one formula line with all five
// shapes, ended by a line break typed inside the zone.
void WriteFormulaLine(TWordApp& app)
{
    SetWordParagraphFormat(app, 0, 2.0f, 0, 0, 1.0f, 1);
    SetWordFont(app, QStringLiteral("宋体"), 0, 12, 0, 0);
    WordTypeText(app, QStringLiteral("1. 强度验算\r\n"));
    WordAddMathZone(app);
    WordTypeText(app, QStringLiteral("σ="));
    WordAddFraction(app, QStringLiteral("N"), QStringLiteral("A"));
    WordTypeText(app, QStringLiteral("+"));
    WordAddSubscript(app, QStringLiteral("M"), QStringLiteral("1"));
    WordAddSuperscript(app, QStringLiteral("kN/m"), QStringLiteral("2"));
    WordAddSubSuperscript(app, QStringLiteral("N"), QStringLiteral("’"), QStringLiteral("Ex"));
    WordAddRadical(app, QString(), QStringLiteral("x"));
    WordAddRadical(app, QStringLiteral("3"), QStringLiteral("27"));
    WordTypeText(app, QStringLiteral("\r\n"));
    WordTypeText(app, QStringLiteral("满足要求"));
}

const QString kWind = QStringLiteral("风荷载计算");

} // namespace

TEST_F(WordOMathsTest, FiveShapesFillTheirSlotsAndAreWrittenAsOfficeMath)
{
    TWordApp app;
    StartWordDocument(app, true);
    WriteFormulaLine(app);
    const TWordDocument& d = app.Selection();
    EXPECT_FALSE(d.CursorInMath());
    ASSERT_GE(d.Blocks().size(), 3);
    const TWordParagraph& line = d.Blocks()[1].Paragraph;
    ASSERT_EQ(line.Runs.size(), 1);
    ASSERT_TRUE(line.Runs[0].IsMath);
    const TWordMathList& m = line.Runs[0].Math;
    EXPECT_EQ(WordMathLinearText(m), QStringLiteral("σ=N/A+M_1kN/m^2N_Ex^’√(x)√(3&27)"));
    // The subscript-superscript keeps base, subscript and superscript apart.
    const TWordMathItem& ns = m[6];
    ASSERT_EQ(ns.Function, TWordMathFunction::SubSuperscript);
    EXPECT_EQ(WordMathLinearText(ns.Slots[1]), QStringLiteral("Ex"));
    EXPECT_EQ(WordMathLinearText(ns.Slots[2]), QStringLiteral("’"));
    EXPECT_TRUE(m[7].HideDegree);
    EXPECT_TRUE(m[7].Slots[0].empty());
    EXPECT_FALSE(m[8].HideDegree);
    EXPECT_EQ(d.Blocks()[2].Paragraph.Text(), QStringLiteral("满足要求"));
    EXPECT_EQ(d.Blocks()[0].Paragraph.Format.FirstLineIndent, 2.0);

    const QString body = Xml(d);
    for (const char* node : {"<m:oMath>", "<m:f>", "<m:num>", "<m:den>", "<m:sSub>", "<m:sub>", "<m:sSup>", "<m:sup>",
                             "<m:sSubSup>", "<m:rad>", "<m:deg>", "<m:degHide m:val=\"1\"/>"})
        EXPECT_TRUE(body.contains(QString::fromLatin1(node))) << node;
    EXPECT_EQ(body.count(QStringLiteral("<m:oMath>")), 1);
    EXPECT_EQ(body.count(QStringLiteral("<m:rad>")), 2);
    EXPECT_TRUE(body.contains(QStringLiteral("<m:t xml:space=\"preserve\">27</m:t>")));
    // Page set-up of a new report: 2.54 cm = 1440 twips, 56.68016 pt, 1.5 cm, 1.75 cm.
    EXPECT_TRUE(body.contains(QStringLiteral("w:top=\"1451\" w:bottom=\"1451\" w:left=\"1134\" w:right=\"1134\" "
                                             "w:header=\"857\" w:footer=\"1000\" w:gutter=\"0\"")))
        << body.toStdString();
    const QString settings = Xml(d, "word/settings.xml");
    EXPECT_TRUE(settings.contains(QStringLiteral("<m:defJc m:val=\"left\"/>")));
    EXPECT_TRUE(settings.contains(QStringLiteral("<m:lMargin m:val=\"571\"/>"))); // 1 cm
    EXPECT_TRUE(settings.contains(QStringLiteral("<w:hideSpellingErrors/>")));
}

TEST_F(WordOMathsTest, LibreOfficeReadsEveryFormulaShape)
{
    TWordApp app;
    StartWordDocument(app, true);
    WriteFormulaLine(app);
    ShowWordDocument(app);
    ASSERT_EQ(m_opened, QStringList{app.Path});
    if (LibreOfficeProgram().isEmpty())
        GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir out;
    const QString fodt = ConvertWithLibreOffice(app.Path, QStringLiteral("fodt"), out.path());
    ASSERT_FALSE(fodt.isEmpty());
    QFile f(fodt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The formula zone comes back as one MathML object holding the five
    // shapes (LibreOffice needs its formula module for that).
    EXPECT_EQ(text.count(QStringLiteral("<draw:object")), 1);
    for (const char* node : {"<mfrac>", "<msub>", "<msup>", "<msubsup>", "<msqrt>", "<mroot>"})
        EXPECT_EQ(text.count(QString::fromLatin1(node)), 1) << node;
    EXPECT_TRUE(text.contains(QStringLiteral("<mi>σ</mi>")));
    EXPECT_TRUE(text.contains(QStringLiteral("满足要求")));
    EXPECT_TRUE(text.contains(QStringLiteral("1. 强度验算")));
}

TEST_F(WordOMathsTest, EmptyShapesAreFilledByTheBodysOwnSteps)
{
    TWordApp app;
    StartWordDocument(app, true);
    TWordDocument& d = app.Selection();
    WordAddMathZone(app);
    // Fraction: insert empty, back into the denominator, up to the numerator.
    WordAddFraction(app, QString(), QString());
    d.MoveLeft(1, 1);
    d.MoveUp(5, 1);
    WordAddSubscript(app, QStringLiteral("M"), QStringLiteral("x"));
    d.MoveDown(5, 1);
    WordTypeText(app, QStringLiteral("W"));
    d.MoveRight(1, 1);
    // Radical: insert empty, step into the radicand, build a power there.
    WordAddRadical(app, QString(), QString());
    d.MoveLeft(1, 1);
    WordAddSuperscript(app, QStringLiteral("a"), QStringLiteral("2"));
    d.MoveRight(1, 1);
    WordTypeText(app, QStringLiteral("=1"));
    EXPECT_EQ(WordMathLinearText(d.CurrentMathZone()), QStringLiteral("M_x/W√(a^2)=1"));
    // Out of the zone by moving right, then plain text after it.
    d.MoveRight(1, 1);
    EXPECT_FALSE(d.CursorInMath());
    WordTypeText(app, QStringLiteral(" (kN)"));
    const TWordParagraph& p = d.Blocks().last().Paragraph;
    ASSERT_EQ(p.Runs.size(), 2);
    EXPECT_EQ(p.Runs[1].Text, QStringLiteral(" (kN)"));
    // Left from the text re-enters the zone at its end; left over the
    // radical lands behind "a^2" inside it.
    d.MoveLeft(1, 6);
    ASSERT_TRUE(d.CursorInMath());
    d.MoveLeft(1, 3);
    EXPECT_EQ(d.Cursor().Path.size(), 1u);
    EXPECT_EQ(d.Cursor().MathOffset, 1);

    TWordApp plain;
    StartWordDocument(plain, true);
    EXPECT_THROW(WordAddFraction(plain, QStringLiteral("a"), QStringLiteral("b")), TarvolaError);
    EXPECT_THROW(plain.Selection().MoveLeft(3, 1), TarvolaError);
    EXPECT_THROW(TWordApp().Selection(), TarvolaError);
}

TEST_F(WordOMathsTest, ForceNewFalseContinuesThisRunsReportOnly)
{
    // A document of the user's in the export folder is never taken over.
    const QString user = m_dir.filePath(QStringLiteral("用户文档.docx"));
    {
        QFile f(user);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("user's own");
    }
    TWordApp first;
    StartWordDocument(first, false, kWind); // nothing started yet: a new report
    EXPECT_DOUBLE_EQ(first.Selection().MarginTop, 508.0 / 7);
    EXPECT_NE(first.Path, user);
    WordTypeText(first, QStringLiteral("第一部分\r\n"));
    ShowWordDocument(first);
    first.Selection().MarginTop = 30;
    first.Selection().OMathJc = 2;

    TWordApp next;
    StartWordDocument(next, false, kWind);
    EXPECT_EQ(next.Document, first.Document);
    EXPECT_EQ(next.Path, first.Path);
    // Only the formula settings change on a continued report.
    EXPECT_DOUBLE_EQ(next.Selection().MarginTop, 30);
    EXPECT_EQ(next.Selection().OMathJc, 3);
    WordTypeText(next, QStringLiteral("第二部分"));
    ShowWordDocument(next);
    EXPECT_TRUE(next.Selection().PlainText().startsWith(QStringLiteral("第一部分\n第二部分")));

    // Another calculation's report, or one without a name, is never
    // continued: each starts its own, and the wind report still goes on.
    TWordApp pile;
    StartWordDocument(pile, false, QStringLiteral("钢板桩计算"));
    EXPECT_NE(pile.Document, first.Document);
    EXPECT_NE(pile.Path, first.Path);
    TWordApp unnamed;
    StartWordDocument(unnamed, false);
    EXPECT_NE(unnamed.Document, pile.Document);
    TWordApp fresh;
    StartWordDocument(fresh, true, kWind);
    EXPECT_NE(fresh.Document, first.Document);
    EXPECT_NE(fresh.Path, first.Path);
    TWordApp after;
    StartWordDocument(after, false, kWind); // the newest wind report of the run
    EXPECT_EQ(after.Document, fresh.Document);
    {
        TSession otherRun;
        TWordApp other;
        StartWordDocument(other, false, kWind);
        EXPECT_NE(other.Document, fresh.Document);
    }
    QFile f(user);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("user's own"));
    EXPECT_EQ(m_opened, (QStringList{first.Path, first.Path}));

    // Reports now go to another folder, or the report's folder is gone: a
    // new report there, which saves.
    for (bool removed : {false, true}) {
        QTemporaryDir elsewhere;
        SetExportFolder(elsewhere.path());
        TWordApp before;
        StartWordDocument(before, false, kWind);
        if (removed)
            QDir(elsewhere.path()).removeRecursively(); // the export folder deleted since
        TWordApp moved;
        StartWordDocument(moved, false, kWind);
        EXPECT_EQ(moved.Document == before.Document, !removed) << removed;
        if (removed) {
            EXPECT_NE(moved.Document, after.Document);
            WordTypeText(moved, QStringLiteral("新报告"));
            EXPECT_NO_THROW(ShowWordDocument(moved));
        } else {
            EXPECT_NE(before.Document, after.Document); // another folder: not the old report
        }
    }
    SetExportFolder(m_dir.path());
}

TEST_F(WordOMathsTest, ForceNewFalseStartsAfreshWhenTheLastReportsFileIsGone)
{
    // The export folder of the last report deleted since: the next report
    // starts anew and is saved.
    const QString folder = m_dir.filePath(QStringLiteral("导出"));
    SetExportFolder(folder);
    TWordApp first;
    StartWordDocument(first, true, kWind);
    WordTypeText(first, QStringLiteral("第一部分"));
    ShowWordDocument(first);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    TWordApp next;
    StartWordDocument(next, false, kWind);
    EXPECT_NE(next.Document, first.Document);
    EXPECT_FALSE(next.Selection().PlainText().contains(QStringLiteral("第一部分")));
    ASSERT_NO_THROW(ShowWordDocument(next));
    EXPECT_TRUE(QFileInfo(next.Path).isFile());

    // Another export folder (another project's): not continued either.
    SetExportFolder(m_dir.path());
    TWordApp other;
    StartWordDocument(other, false, kWind);
    EXPECT_NE(other.Document, next.Document);
    EXPECT_EQ(QFileInfo(other.Path).absolutePath(), QDir(m_dir.path()).absolutePath());
    ASSERT_NO_THROW(ShowWordDocument(other));
    // Its own file still there: continued.
    TWordApp again;
    StartWordDocument(again, false, kWind);
    EXPECT_EQ(again.Document, other.Document);
}

TEST_F(WordOMathsTest, FormatsVersionBookmarkAndRounding)
{
    TWordApp app;
    StartWordDocument(app, true);
    SetWordParagraphFormat(app, 1, 0, 0.5f, 0, 0, 2);
    SetWordParagraphFormat(app, 4, 2, 0, 0, 1, -1); // alignment and rule kept
    const TWordParagraphFormat& f = app.Selection().ParagraphFormat;
    EXPECT_EQ(f.Alignment, 1);
    EXPECT_EQ(f.LineSpacingRule, 2);
    EXPECT_EQ(f.FirstLineIndent, 2);
    EXPECT_EQ(f.LeftIndent, 0);
    EXPECT_EQ(f.LinesBefore, 1);
    EXPECT_EQ(f.LinesAfter, 1);
    SetWordFont(app, QStringLiteral("黑体"), 255, 10.5f, 1, 0); // Word's red
    EXPECT_EQ(app.Selection().Font.Color, 0xFF0000u);
    EXPECT_TRUE(app.Selection().Font.Bold);

    EXPECT_NO_THROW(CheckWordVersion(QStringLiteral("12.0")));
    EXPECT_NO_THROW(CheckWordVersion(QStringLiteral("16.0")));
    try {
        CheckWordVersion(QStringLiteral("11.0"));
        ADD_FAILURE() << "version 11 accepted";
    } catch (const TarvolaError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("当前Word版本太低，请安装Word2007及以后版本"));
    }
    EXPECT_THROW(CheckWordVersion(QStringLiteral("x")), TarvolaError);

    // A template with bookmark "B1": typing at the bookmark goes before its text.
    TWordDocument templ;
    templ.AddParagraph(QStringLiteral("隧道断面报告"));
    templ.AddParagraph(QStringLiteral("：断面桩号"));
    templ.AddBookmark(QStringLiteral("B1"), 1, 1);
    TWordApp t;
    t.Version = QStringLiteral("11.0");
    EXPECT_THROW(StartWordWithVersionCheck(t, templ), TarvolaError);
    t.Version = QStringLiteral("12.0");
    StartWordWithVersionCheck(t, templ);
    WordGoToBookmark(t, QStringLiteral("B1"));
    WordTypeText(t, QStringLiteral("K1+200\r\n"));
    EXPECT_EQ(t.Selection().Blocks()[1].Paragraph.Text(), QStringLiteral("K1+200"));
    EXPECT_EQ(t.Selection().Blocks()[2].Paragraph.Text(), QStringLiteral("：断面桩号"));
    EXPECT_EQ(t.Selection().Bookmarks()[0].LastBlock, 2);
    EXPECT_THROW(WordGoToBookmark(t, QStringLiteral("B2")), TarvolaError);

    // Rounding: halves to even; values computed by hand.
    EXPECT_DOUBLE_EQ(RoundToPlaces(3, 0.4226182617), 0.423);
    EXPECT_DOUBLE_EQ(RoundToPlaces(1, 0.25), 0.2);
    EXPECT_DOUBLE_EQ(RoundToPlaces(1, 0.35), 0.4);
    EXPECT_DOUBLE_EQ(RoundToPlaces(0, -2.5), -2.0);
    EXPECT_DOUBLE_EQ(RoundToPlaces(2, 1234.5678), 1234.57);
}
