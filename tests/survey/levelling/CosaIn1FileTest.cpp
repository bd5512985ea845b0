// The COSA levelling text: line kinds, the tables read from it, the file
// round trip, the recognition rules and the sums of the extracted sections.
#include "levelling/CosaIn1File.h"
#include "levelling/ShuiZhunCalc.h"

#include "persist/AnsiTextFile.h"
#include "records/NumberText.h"
#include "records/TarvolaError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A station table of (back, fore, back distance, fore distance, height
// difference) rows with the running sums written as the builder does.
TStringGridData Stations(const QList<std::tuple<QString, QString, double, double, double>>& rows)
{
    TStringGridData st = NewHeadedGrid(StationTableHeadings());
    st.SetRowCount(int(rows.size()) + 1);
    double sum = 0;
    for (int r = 1; r <= rows.size(); ++r) {
        const auto& [b, f, db, df, h] = rows[r - 1];
        sum += h;
        st.SetCells(2, r, b);
        st.SetCells(3, r, f);
        st.SetCells(4, r, FloatToStr(db));
        st.SetCells(5, r, FloatToStr(df));
        st.SetCells(10, r, FloatToStr(h));
        st.SetCells(11, r, FloatToStr(sum));
    }
    return st;
}

QStringList Fields(const QString& line) { return line.split(QLatin1Char(',')); }

} // namespace

TEST(CosaIn1, LineKindsAndTheTablesReadFromTheText)
{
    QStringList f;
    EXPECT_EQ(SplitIn1Line(QStringLiteral("A,1256.312"), f), lkKnownPoint);
    EXPECT_EQ(SplitIn1Line(QStringLiteral("A,B,0.5,0.2,x,y"), f), lkObservation);
    EXPECT_EQ(f.last(), QStringLiteral("0.2,x,y"));
    EXPECT_EQ(SplitIn1Line(QStringLiteral("A,B,0.5"), f), lkNone);
    EXPECT_EQ(SplitIn1Line(QStringLiteral("A B"), f), lkNone);
    EXPECT_EQ(SplitIn1Line(QString(), f), lkNone);

    const QStringList text{QStringLiteral(" A , 10 "),      QString(),
                           QStringLiteral("A, B ,0.5,0.2"), QStringLiteral("B,C,0.1"),
                           QStringLiteral("B,C,-0.3,0.4"),  QStringLiteral("C,12")};
    TStringGridData known, obs;
    RichEditToStringGrid(text, known, obs);
    ASSERT_EQ(known.RowCount(), 3);
    EXPECT_EQ(known.Cells(0, 1), QStringLiteral("A"));
    EXPECT_EQ(known.Cells(1, 1), QStringLiteral("10"));
    ASSERT_EQ(obs.RowCount(), 3);
    EXPECT_EQ(obs.Cells(1, 1), QStringLiteral("B"));
    EXPECT_EQ(obs.Cells(3, 2), QStringLiteral("0.4"));

    const TStringGridData run = OpenToStringGrid(text, WangFanHeadings());
    ASSERT_EQ(run.RowCount(), 3);
    EXPECT_EQ(run.Cells(0, 0), QStringLiteral("序号"));
    EXPECT_EQ(run.Cells(0, 2), QStringLiteral("2"));
    EXPECT_EQ(run.Cells(2, 1), QStringLiteral(" B ")); // as it stands
    EXPECT_EQ(OpenToStringGrid({QStringLiteral("A,1")}, WangFanHeadings()).RowCount(), 1);
}

TEST(CosaIn1, FileRoundTripInTheAnsiCodePageWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("网.in1"));
    const QStringList lines{QStringLiteral("水准点1,1256.312"), QStringLiteral("水准点1,B,1.715765,0.22403")};
    WriteIn1File(path, lines);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_EQ(bytes, ToAnsi(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    EXPECT_EQ(ReadIn1File(path), lines);
    EXPECT_THROW(ReadIn1File(dir.filePath(QStringLiteral("none.in1"))), TarvolaError);
    EXPECT_THROW(WriteIn1File(dir.filePath(QStringLiteral("no/such/folder/a.in1")), lines), TarvolaError);
}

TEST(CosaIn1, RecognitionByModeAndRule)
{
    TIn1Recognition how;
    how.mode = smAutoLetter;
    EXPECT_TRUE(PointQualifies(how, QStringLiteral("a1")));
    EXPECT_TRUE(PointQualifies(how, QStringLiteral("DBM5042")));
    EXPECT_FALSE(PointQualifies(how, QStringLiteral("5042")));
    EXPECT_FALSE(PointQualifies(how, QStringLiteral("水1")));
    EXPECT_FALSE(PointQualifies(how, QString()));
    how.mode = smRules;
    EXPECT_FALSE(PointQualifies(how, QStringLiteral("DBM5042")));
    how.rules = {QStringLiteral("3,DBM"), QStringLiteral("0,JM4")};
    EXPECT_TRUE(PointQualifies(how, QStringLiteral("DBM5042")));
    EXPECT_FALSE(PointQualifies(how, QStringLiteral("DB5042")));
    EXPECT_TRUE(PointQualifies(how, QStringLiteral("JM4")));
    EXPECT_FALSE(PointQualifies(how, QStringLiteral("JM41")));
    how.rules = {QStringLiteral("x,DBM")};
    EXPECT_THROW(PointQualifies(how, QStringLiteral("DBM5042")), TarvolaError);
    how.mode = smPointFile;
    how.pointFile = {QStringLiteral("Jm4")};
    EXPECT_FALSE(PointQualifies(how, QStringLiteral("JM4")));
    EXPECT_TRUE(PointQualifies(how, QStringLiteral("Jm4")));
}

TEST(CosaIn1, SectionsBetweenLetteredPointsSumTheirStations)
{
    const TStringGridData st = Stations({{"A", "1", 30, 31, 0.5},
                                         {"1", "2", 32, 33, 0.25},
                                         {"2", "B", 34, 35, -0.125},
                                         {"B", "3", 36, 37, 1.0},
                                         {"3", "C", 38, 39, -0.5}});
    TIn1Recognition how;
    how.mode = smAutoLetter;
    const TIn1Extraction ex = ExtractIn1Sections(st, how);
    ASSERT_EQ(ex.lines.size(), 2);
    const QStringList ab = Fields(ex.lines[0]), bc = Fields(ex.lines[1]);
    EXPECT_EQ(ab.mid(0, 2), (QStringList{"A", "B"}));
    EXPECT_NEAR(StrToFloat(ab[2]), 0.625, 1e-12);
    EXPECT_NEAR(StrToFloat(ab[3]), (30 + 31 + 32 + 33 + 34 + 35) / 1000.0, 1e-12);
    EXPECT_EQ(bc.mid(0, 2), (QStringList{"B", "C"}));
    EXPECT_NEAR(StrToFloat(bc[2]), 0.5, 1e-12);
    EXPECT_NEAR(StrToFloat(bc[3]), (36 + 37 + 38 + 39) / 1000.0, 1e-12);
    EXPECT_EQ(ex.points, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(StationPointList(st), (QStringList{"A", "1", "2", "B", "3", "C"}));

    // Every station a section of its own.
    how.mode = smAutoAll;
    const TIn1Extraction all = ExtractIn1Sections(st, how);
    ASSERT_EQ(all.lines.size(), 5);
    EXPECT_NEAR(StrToFloat(Fields(all.lines[3])[2]), 1.0, 1e-12);
    EXPECT_NEAR(StrToFloat(Fields(all.lines[3])[3]), 0.073, 1e-12);

    // A section that never closes writes nothing; one station can be a section.
    how.mode = smRules;
    how.rules = {QStringLiteral("0,A"), QStringLiteral("0,3"), QStringLiteral("0,C")};
    const TIn1Extraction open0 = ExtractIn1Sections(st, how);
    EXPECT_EQ(open0.lines.size(), 2); // A to 3, then 3 to C
    how.rules = {QStringLiteral("0,3"), QStringLiteral("0,C")};
    const TIn1Extraction open = ExtractIn1Sections(Stations({{"A", "1", 1, 1, 0.1}, {"1", "2", 1, 1, 0.1}}), how);
    EXPECT_TRUE(open.lines.isEmpty());
    const TIn1Extraction one = ExtractIn1Sections(st, how);
    ASSERT_EQ(one.lines.size(), 1);
    EXPECT_EQ(Fields(one.lines[0]).mid(0, 2), (QStringList{"3", "C"}));
    EXPECT_NEAR(StrToFloat(Fields(one.lines[0])[2]), -0.5, 1e-12);
}

TEST(CosaIn1, ABadStationCellStopsTheExtractionNamingTheStation)
{
    TStringGridData st = Stations({{"A", "1", 30, 31, 0.5}, {"1", "B", 32, 33, 0.25}});
    st.SetCells(5, 2, QStringLiteral("x"));
    TIn1Recognition how;
    how.mode = smAutoLetter;
    try {
        ExtractIn1Sections(st, how);
        FAIL();
    } catch (const TarvolaError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("第2站")));
    }
}
