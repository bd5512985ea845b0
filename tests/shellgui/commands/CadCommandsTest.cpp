#include "EditingFixture.h"
#include "ModalDialog.h"

#include "commands/CadCommands.h"
#include "commands/UIRibbonCommandManger.h"
#include "forms/ShellDialogsForm.h"
#include "records/ObjectKinds.h"

#include <QFile>
#include <QPushButton>

namespace {
class CadCommandsTest : public EditingFixture
{
protected:
    void SetUp() override
    {
        EditingFixture::SetUp();
        RegisterUIRibbonCommandManger();
        cmds.Register();
        m_previous = SetDxfFileChooser([this] { return m_file; });
    }
    void TearDown() override
    {
        SetDxfFileChooser(m_previous);
        // The handlers hold this fixture: the next test registers its own.
        UnregisterUIRibbonCommandManger();
        EditingFixture::TearDown();
    }
    void Write(const QByteArray& dxf)
    {
        m_file = Path(QStringLiteral("in.dxf"));
        QFile f(m_file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dxf);
    }
    QString m_file;
    TDxfFileChooser m_previous;
};

// A closed square and a closed rhombus, as a few hand-written entity lines.
const QByteArray kTwoPolylines("0\nSECTION\n2\nENTITIES\n"
                               "0\nLWPOLYLINE\n70\n1\n10\n0\n20\n0\n10\n10\n20\n0\n10\n10\n20\n10\n10\n0\n20\n10\n"
                               "0\nLWPOLYLINE\n70\n1\n10\n0\n20\n-5\n10\n5\n20\n0\n10\n0\n20\n5\n10\n-5\n20\n0\n"
                               "0\nENDSEC\n0\nEOF\n");

TEST_F(CadCommandsTest, ImportAddsEachEntityAsAnObjectAndZoomsToAll)
{
    Write(kTwoPolylines);
    AddLine(100, 100, 110, 100);
    AddLine(200, 100, 210, 100);
    SelectAllLines(); // two selected objects: no target
    ExecuteRibbonCommand(62);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 5);
    EXPECT_EQ(page[3][1].LineGroupUseType, kRectangleKind);
    EXPECT_EQ(page[4][1].LineGroupUseType, kPolyLineKind);
    EXPECT_EQ(zoomAlls, 1);

    m_file.clear(); // the user cancels the file dialog
    ExecuteRibbonCommand(62);
    EXPECT_EQ(GetMylinesOlinesSet().size(), 5);
}

TEST_F(CadCommandsTest, ImportOntoAnArrowMovesItThereWhenTheUserAgrees)
{
    Write(kTwoPolylines);
    AddLine(0, 0, 30, 40, kArrowKind);
    SelectGroup(1);
    MessageRecorder::current()->queueAnswer(IDYES);
    ExecuteRibbonCommand(62);
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 4);
    // The top-left corner of the import (-5, 10) lands on the arrow's end
    // (30, 40): the square's first corner moves from (0, 0) to (35, 30).
    EXPECT_DOUBLE_EQ(page[2][1].Points[0].X, 35);
    EXPECT_DOUBLE_EQ(page[2][1].Points[0].Y, 30);
}

TEST_F(CadCommandsTest, BrokenFileIsReportedAndAddsNothing)
{
    Write(kTwoPolylines.left(kTwoPolylines.indexOf("0\nENDSEC")));
    ExecuteRibbonCommand(62);
    EXPECT_TRUE(MessageRecorder::current()->lastText().startsWith(QStringLiteral("DXF文件不完整")));
    EXPECT_EQ(GetMylinesGroupCount(), 0);
    EXPECT_EQ(zoomAlls, 0);
}
TEST_F(CadCommandsTest, ImportOntoAGirderProfileAsksWhichConversion)
{
    Write(kTwoPolylines);
    AddLine(0, 0, 30, 0, 156);
    SelectGroup(1);
    QStringList offered;
    // Closing the choice adds the import where it was drawn; the target stays.
    WhenModal<TCadImportFrm>([&](TCadImportFrm& f) {
        for (QPushButton* b : f.findChildren<QPushButton*>())
            offered << b->text();
        f.close();
    });
    ExecuteRibbonCommand(62);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("主梁纵断面"), QStringLiteral("主梁平面")}));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 4);

    // A conversion this program cannot make is reported and adds nothing.
    SelectGroup(1);
    WhenModal<TCadImportFrm>([](TCadImportFrm& f) { f.findChildren<QPushButton*>()[0]->click(); });
    ExecuteRibbonCommand(62);
    EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("主梁纵断面")));
    EXPECT_EQ(GetMylinesOlinesSet().size(), 4);
}
} // namespace
