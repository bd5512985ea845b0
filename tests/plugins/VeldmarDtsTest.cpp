// The rail tool's data-set files: the document against its own inline
// schema, the number and text forms of the keys, reading back what was
// written (chord partners, texts that are no numbers, keys left out) and
// the files the reader refuses; and the window's open and save in that
// format.
#include "VeldmarFixtures.h"
#include "rail/Veldmar.h"
#include "rail/VeldmarDts.h"
#include "rail/VeldmarRead.h"
#include "rail/Veldmar_U_Main.h"

#include "records/MessageBox.h"
#include "records/TarvolaError.h"
#include "services/HostPaths.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

TVeldmar FixtureRecord(int rows = 20)
{
    TTrolleyFixture f;
    f.Rows = rows;
    TVeldmar v;
    v.GetFormGrid(SplitMeasurementLines(f.AmbergLines(), QLatin1Char(' '), 3), 0);
    return v;
}

QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TarvolaError& e) {
        return e.message();
    }
    return QString();
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(VeldmarDts, DocumentValidatesAgainstItsInlineSchema)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
    TVeldmar v = FixtureRecord();
    v.SetText(0, 2, QStringLiteral("A&B"));
    v.SetText(10, 3, QStringLiteral("K12+3"));
    v.SetValue(9, 4, 1.5e-9); // a tiny number is still a plain decimal
    const QString doc = QString::fromUtf8(DtsDocument(v));
    ASSERT_TRUE(doc.startsWith(QStringLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>")));
    // The schema as a file of its own, the rows without it.
    const QRegularExpression schemaRe(QStringLiteral("<xs:schema.*</xs:schema>"),
                                      QRegularExpression::DotMatchesEverythingOption);
    const QString schema = schemaRe.match(doc).captured(0);
    ASSERT_FALSE(schema.isEmpty());
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("s.xsd")), schema.toUtf8());
    Write(dir.filePath(QStringLiteral("d.xml")), QString(doc).remove(schemaRe).toUtf8());
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), dir.filePath(QStringLiteral("s.xsd")),
                      dir.filePath(QStringLiteral("d.xml"))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(VeldmarDts, NumbersTextsAndMissingKeys)
{
    EXPECT_EQ(DtsElementName(0), QStringLiteral("_x0030_"));
    EXPECT_EQ(DtsElementName(10), QStringLiteral("_x0031_0"));
    EXPECT_EQ(DtsElementName(58), QStringLiteral("_x0035_8"));
    const std::pair<double, const char*> numbers[] = {{1234.5, "1234.5"},
                                                      {-0.000012, "-0.000012"},
                                                      {1.5e-9, "0.0000000015"},
                                                      {0.1 + 0.2, "0.3"},
                                                      {1e20, "100000000000000000000"}};
    for (const auto& [v, text] : numbers)
        EXPECT_EQ(DtsDecimalText(v), QString::fromLatin1(text)) << v;

    TVeldmar v = FixtureRecord(3);
    v.SetText(3, 1, QStringLiteral("1234.5000"));
    v.SetText(21, 2, QStringLiteral("-"));
    v.SetText(0, 1, QStringLiteral("A&B"));
    const QString doc = QString::fromUtf8(DtsDocument(v));
    EXPECT_TRUE(doc.contains(QStringLiteral("<_x0033_>1234.5</_x0033_>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("A&amp;B")));
    EXPECT_EQ(doc.count(QStringLiteral("<_x0032_1>")), 2); // row 2 has none
    EXPECT_EQ(doc.count(QStringLiteral("<dataProperty>")), 3);

    TVeldmar back;
    LoadDtsDocument(back, doc.toUtf8());
    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.Text(0, 1), QStringLiteral("A&B"));
    EXPECT_EQ(back.Text(3, 1), QStringLiteral("1234.5"));
    EXPECT_EQ(back.PropertyLine()->GetLineString(QStringLiteral("RowCount=")), QStringLiteral("3"));
    // Key 21 of row 2 came back from the row's own values.
    EXPECT_DOUBLE_EQ(back.Value(21, 2), FixtureRecord(3).Value(21, 2));

    // Rows without keys 37 and 26 read "-" for the note and their plane
    // value from the row, so the plane step runs.
    QString cut = doc;
    cut.remove(QRegularExpression(QStringLiteral("<_x0033_7>[^<]*</_x0033_7>|<_x0033_7 ?/>")));
    cut.remove(QRegularExpression(QStringLiteral("<_x0032_6>[^<]*</_x0032_6>")));
    TVeldmar noNote;
    LoadDtsDocument(noNote, cut.toUtf8());
    EXPECT_EQ(noNote.Text(37, 1), QStringLiteral("-"));
    EXPECT_NO_THROW(noNote.CalcPlaneStep(1));
    EXPECT_DOUBLE_EQ(noNote.Value(26, 2), v.Value(26, 2));

    // No rows: an empty record.
    TVeldmar empty;
    LoadDtsDocument(empty, QByteArray("<NewDataSet><dataProperty><key>Version</key></dataProperty></NewDataSet>"));
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.PropertyLine()->GetLineString(QStringLiteral("RowCount=")), QStringLiteral("0"));
}

TEST(VeldmarDts, ReadingKeepsChordPartnersAndPartnerNames)
{
    TVeldmar v = FixtureRecord(30);
    // 5 m partners three rows ahead, a named 150 m partner.
    for (int i = 1; i <= v.Count(); ++i)
        v.SetText(8, i, i + 3 <= v.Count() ? v.Text(0, i + 3) : QStringLiteral("-"));
    v.SetText(10, 1, v.Text(0, 20));
    v.CalculateAll();
    TVeldmar back;
    LoadDtsDocument(back, DtsDocument(v));
    EXPECT_EQ(back.ShortID(), 3);
    EXPECT_EQ(back.LongID(), 19);
    EXPECT_EQ(back.Text(10, 1), v.Text(0, 20));
    for (int i = 1; i <= v.Count(); ++i)
        EXPECT_EQ(back.GetLine(i)->Tag1, v.GetLine(i)->Tag1) << i;
    // A step after reading gives the chords the full recalculation gives.
    for (TVeldmar* r : {&v, &back}) {
        r->SetValue(17, 5, r->Value(17, 5) + 0.5);
        r->Update(5, 5);
    }
    v.CalculateAll();
    for (int i = 1; i <= v.Count(); ++i) {
        if (v.Text(24, i) == QStringLiteral("-"))
            EXPECT_EQ(back.Text(24, i), QStringLiteral("-")) << i;
        else
            EXPECT_NEAR(back.Value(24, i), v.Value(24, i), 1e-12) << i;
    }
}

TEST(VeldmarDts, RefusedFilesLeaveTheRecordAlone)
{
    const TVeldmar before = FixtureRecord(3);
    const QByteArray cases[] = {
        "<NewDataSet><原始数据>",
        "<Other/>",
        "<NewDataSet><原始数据><_x0030_>a&lt;b</_x0030_></原始数据></NewDataSet>",
    };
    for (const QByteArray& c : cases) {
        TVeldmar v = before;
        EXPECT_FALSE(ErrorOf([&] { LoadDtsDocument(v, c); }).isEmpty()) << c.constData();
        EXPECT_EQ(v.Count(), 3);
    }
    // A number column holding no number names its row, column and text
    // (kept, it was left out on saving and read back "-").
    const std::pair<const char*, const char*> numbers[] = {
        {"<_x0034_>x</_x0034_>", "第2行第5列“高程”的值“x”"},
        {"<_x0032_6>NaN</_x0032_6>", "第2行第27列“平面位置”的值“NaN”"},
        {"<_x0037_> INF </_x0037_>", "第2行第8列“轨距”的值“INF”"},
        // Chainages the record cannot hold, refused as the trolley reader refuses them.
        {"<_x0033_>1E15</_x0033_>", "第2行的里程“1E15”超出里程的范围"},
        {"<_x0033_>-1e15</_x0033_>", "第2行的里程“-1e15”超出里程的范围"},
        {"<_x0033_>1000000000000001</_x0033_>", "第2行的里程“1000000000000001”超出里程的范围"},
        {"<_x0033_>1e19</_x0033_>", "第2行的里程“1e19”超出里程的范围"},
        {"<_x0033_>1e308</_x0033_>", "第2行的里程“1e308”超出里程的范围"},
    };
    for (const auto& [cell, message] : numbers) {
        TVeldmar v = before;
        const QByteArray doc = QByteArray("<NewDataSet><原始数据><_x0030_>P1</_x0030_></原始数据><原始数据>") + cell +
                               "</原始数据></NewDataSet>";
        const QString error = ErrorOf([&] { LoadDtsDocument(v, doc); });
        EXPECT_TRUE(error.contains(QString::fromUtf8(message))) << error.toStdString();
        EXPECT_EQ(v.GetLine(1)->LineStr, before.GetLine(1)->LineStr);
    }
    // An empty number element is no value, as a missing one, both ways.
    TVeldmar blank;
    LoadDtsDocument(blank, QByteArray("<NewDataSet><原始数据><_x0034_> </_x0034_><_x0033_>5</_x0033_></原始数据>"
                                      "</NewDataSet>"));
    EXPECT_EQ(blank.Text(4, 1), QStringLiteral("-"));
    TVeldmar again;
    LoadDtsDocument(again, DtsDocument(blank));
    EXPECT_EQ(again.Text(4, 1), QStringLiteral("-"));
    EXPECT_EQ(again.Text(3, 1), QStringLiteral("5"));
    // Just below the bound, as the writer writes it back (15 significant
    // digits), is a chainage that reopens; what the writer would write as
    // the bound is refused on the first reading.
    for (const char* k : {"-999999999999999", "999999999999999.4"}) {
        TVeldmar farthest;
        LoadDtsDocument(farthest,
                        QByteArray("<NewDataSet><原始数据><_x0033_>") + k + "</_x0033_></原始数据></NewDataSet>");
        EXPECT_EQ(farthest.Text(3, 1), QString::fromLatin1(k));
        TVeldmar reopened;
        LoadDtsDocument(reopened, DtsDocument(farthest));
        EXPECT_EQ(reopened.Value(3, 1), std::trunc(farthest.Value(3, 1)));
    }
    for (const char* k : {"-999999999999999.9", "999999999999999.9"}) {
        TVeldmar refused;
        EXPECT_EQ(ErrorOf([&] {
                      LoadDtsDocument(refused, QByteArray("<NewDataSet><原始数据><_x0033_>") + k +
                                                   "</_x0033_></原始数据></NewDataSet>");
                  }),
                  QStringLiteral("dts文件第1行的里程“%1”超出里程的范围（绝对值须小于1E15米），无法读入。").arg(k));
        EXPECT_EQ(refused.Count(), 0);
    }
    TVeldmar lacking = before;
    lacking.GetLine(2)->LineStr = TLineString();
    EXPECT_TRUE(ErrorOf([&] { DtsDocument(lacking); }).contains(QStringLiteral("第2行")));
}

TEST(VeldmarDts, WindowSavesAndOpensDataSets)
{
    QTemporaryDir dir;
    SetUserConfigPath(dir.path() + QStringLiteral("/config"));
    MessageRecorder::current()->clear();
    const QString file = dir.filePath(QStringLiteral("p.dts"));
    {
        TVeldmar_frmMain w;
        *w.Veldmar = FixtureRecord(12);
        w.ProjectFileName = file;
        w.ProjectFileFormat = 2;
        w.IsSaved = false;
        w.IsNew = false;
        EXPECT_TRUE(w.SaveProject());
    }
    TVeldmar_frmMain w;
    w.ProjectFileName = file;
    w.ProjectFileFormat = 2;
    EXPECT_TRUE(w.OpenProject1());
    EXPECT_EQ(w.Veldmar->Count(), 12);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    SetUserConfigPath(QString());
}
