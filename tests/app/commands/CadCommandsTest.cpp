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
