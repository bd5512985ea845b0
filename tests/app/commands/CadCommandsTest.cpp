#include "../OrvixWindow.h"
#include "commands/CadCommands.h"
#include "kernel/LineConstruct.h"
#include "kernel/LineMeasure.h"
#include "kernel/TextObjects.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/MessageBox.h"
#include "records/ObjectKinds.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>

namespace {
// The file names the export reports.
QStringList ReportedFiles(const QString& message)
{
    QStringList files;
    for (const QString& line : message.split(QLatin1Char('\n')))
        if (line.endsWith(QLatin1String(".dxf")) || line.endsWith(QLatin1String(".scr")))
            files << QDir::fromNativeSeparators(line);
    return files;
}
} // namespace

namespace {
// The page's export read back by a group-code reader of this test's own (not
// the program's import), its numbers checked against the drawn geometry.
struct TDxfEntity
{
    QString Type;
    QMultiMap<int, QString> Groups;
    double Num(int code) const { return Groups.value(code).toDouble(); }
};

// The ENTITIES section as pairs of a group code and its value, the code
// page GB18030 as the header says.
QList<TDxfEntity> ReadEntities(const QString& fileName, QString* header = nullptr)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    auto dec = QStringDecoder("GB18030");
    const QStringList lines = QString(dec.decode(f.readAll())).split(QLatin1Char('\n'));
    QList<TDxfEntity> out;
    bool inEntities = false;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines[i].trimmed().toInt();
        const QString value = lines[i + 1];
        if (code == 2 && value == QLatin1String("ENTITIES"))
            inEntities = true;
        else if (code == 0 && value == QLatin1String("ENDSEC"))
            inEntities = false;
        else if (code == 3 && header)
            *header = value;
        else if (inEntities && code == 0)
            out.append({value, {}});
        else if (inEntities && !out.isEmpty())
            out.last().Groups.insert(code, value);
    }
    return out;
}

QList<TDxfEntity> OfType(const QList<TDxfEntity>& all, const char* type)
{
    QList<TDxfEntity> out;
    for (const TDxfEntity& e : all)
        if (e.Type == QLatin1String(type))
            out << e;
    return out;
}

double Degrees360(double a) { return std::fmod(std::fmod(a, 360) + 360, 360); }
} // namespace

// What the program exports to CAD comes back through the import as the same
// geometry: lines, a clockwise arc, a circle and a text.
TEST_F(OrvixWindowTest, ExportedDrawingImportsBackAsTheSameGeometry)
{
    MessageRecorder& rec = *MessageRecorder::current();
    Exec(63);
    EXPECT_EQ(rec.lastText(), QStringLiteral("没有选择对象，操作失败！"));

    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({0, 0}, {100, 0})});
    TLine arc = GetLineFromTwoPoint({150, 0}, {100, 50});
    arc.po = {100, 0};
    arc.r = -50; // clockwise the long way round
    AppendOlinesToMylines({TLine{}, arc});
    TLine circle = GetLineFromTwoPoint({230, 20}, {230, 20});
    circle.po = {200, 0};
    circle.r = 20;
    AppendOlinesToMylines({TLine{}, circle});
    TCanvas measure;
    AppendOlinesToMylines(CreateTextOlinesAtPoint(measure, {0, 80}, QStringLiteral("桥台"), 0, 10));
    Exec(33);
    Exec(21);
    Exec(63);
    const QStringList files = ReportedFiles(rec.lastText());
    ASSERT_EQ(files.size(), 2) << rec.lastText().toStdString();
    ASSERT_TRUE(QFile::exists(files[0]));
    ASSERT_TRUE(QFile::exists(files[1]));

    ClearMylinesStore();
    const TDxfFileChooser previous = SetDxfFileChooser([&] { return files[0]; });
    Exec(62);
    SetDxfFileChooser(previous);
    const TOLinesSet page = GetMylinesOlinesSet();
    int lines = 0, arcs = 0, circles = 0, texts = 0;
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TLine& l = page[i][1];
        switch (l.LineGroupUseType) {
        case kPolyLineKind:
            ++lines;
            EXPECT_NEAR(GetLineLength(l), 100, 1e-6);
            break;
        case 1:
            ++arcs;
            // The same arc: centre, radius and the end points in either order.
            EXPECT_NEAR(l.po.X, 100, 1e-6);
            EXPECT_NEAR(std::abs(l.r), 50, 1e-6);
            EXPECT_NEAR(GetLineLength(l), GetLineLength(arc), 1e-6);
            break;
        case kCircleKind:
            ++circles;
            EXPECT_NEAR(l.r, 20, 1e-6);
            break;
        case kTextKind:
            ++texts;
            EXPECT_EQ(l.pageName, QStringLiteral("桥台"));
            break;
        default: ADD_FAILURE() << l.LineGroupUseType;
        }
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(circles, 1);
    EXPECT_EQ(texts, 1);
}

TEST_F(OrvixWindowTest, PageExportWritesTheSelectedGeometryInDrawingUnits)
{
    // A slanted line of length 50 (a 3-4-5 triangle), a quarter arc turning
    // left from (150, 0) to (100, 50) about (100, 0), the same ends turned
    // right the long way round, a circle and a text.
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({10, 20}, {40, 60})});
    TLine left = GetLineFromTwoPoint({150, 0}, {100, 50});
    left.po = {100, 0};
    left.r = 50;
    AppendOlinesToMylines({TLine{}, left});
    TLine right = left;
    right.r = -50;
    AppendOlinesToMylines({TLine{}, right});
    TLine circle = GetLineFromTwoPoint({230, 20}, {230, 20});
    circle.po = {200, 0};
    circle.r = 20;
    AppendOlinesToMylines({TLine{}, circle});
    TCanvas measure;
    AppendOlinesToMylines(CreateTextOlinesAtPoint(measure, {0, 80}, QStringLiteral("桥台K12"), 0, 10));
    Exec(33);
    Exec(21);
    // Drawn after the selection: not exported.
    AppendOlinesToMylines({TLine{}, GetLineFromTwoPoint({500, 500}, {600, 500})});
    Exec(63);

    MessageRecorder& rec = *MessageRecorder::current();
    const QStringList files = ReportedFiles(rec.lastText());
    ASSERT_EQ(files.size(), 2) << rec.lastText().toStdString();
    QString codePage;
    const QList<TDxfEntity> all = ReadEntities(files[0], &codePage);
    EXPECT_EQ(codePage, QStringLiteral("ANSI_936"));
    EXPECT_TRUE(rec.lastText().startsWith(QStringLiteral("已导出%1个图元").arg(all.size())));

    const QList<TDxfEntity> lines = OfType(all, "LINE");
    ASSERT_EQ(lines.size(), 1);
    const TDxfEntity& l = lines[0];
    EXPECT_NEAR(l.Num(10), 10, 1e-6);
    EXPECT_NEAR(l.Num(20), 20, 1e-6);
    EXPECT_NEAR(std::hypot(l.Num(11) - l.Num(10), l.Num(21) - l.Num(20)), 50, 1e-6);

    // Both arcs counter-clockwise as DXF keeps them: the left turn from 0°
    // to 90°, the right turn the long way from 90° round to 360°.
    const QList<TDxfEntity> arcs = OfType(all, "ARC");
    ASSERT_EQ(arcs.size(), 2);
    QList<std::pair<double, double>> spans;
    for (const TDxfEntity& a : arcs) {
        EXPECT_NEAR(a.Num(10), 100, 1e-6);
        EXPECT_NEAR(a.Num(20), 0, 1e-6);
        EXPECT_NEAR(a.Num(40), 50, 1e-6);
        spans.append({Degrees360(a.Num(50)), Degrees360(a.Num(51) - a.Num(50))});
    }
    std::sort(spans.begin(), spans.end());
    EXPECT_NEAR(spans[0].first, 0, 1e-6);
    EXPECT_NEAR(spans[0].second, 90, 1e-6);
    EXPECT_NEAR(spans[1].first, 90, 1e-6);
    EXPECT_NEAR(spans[1].second, 270, 1e-6);

    const QList<TDxfEntity> circles = OfType(all, "CIRCLE");
    ASSERT_EQ(circles.size(), 1);
    EXPECT_NEAR(circles[0].Num(10), 200, 1e-6);
    EXPECT_NEAR(circles[0].Num(20), 0, 1e-6);
    EXPECT_NEAR(circles[0].Num(40), 20, 1e-6);

    const QList<TDxfEntity> texts = OfType(all, "TEXT");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].Groups.value(1), QStringLiteral("桥台K12"));
    EXPECT_NEAR(texts[0].Num(10), 0, 1e-6);
    EXPECT_GT(texts[0].Num(40), 0);

    // Every entity is on a layer; the script ends by showing the whole drawing.
    for (const TDxfEntity& e : all)
        EXPECT_TRUE(e.Groups.contains(8)) << e.Type.toStdString();
    QFile scr(files[1]);
    ASSERT_TRUE(scr.open(QIODevice::ReadOnly));
    EXPECT_TRUE(scr.readAll().endsWith("ZOOM E\r\n"));
}
