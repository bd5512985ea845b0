#include "EditingFixture.h"
#include "commands/PageHistory.h"

#include "mainwindow/MainFormInit.h"
#include "persist/OlinesStream.h"
#include "records/PropertyText.h"

#include <QBuffer>
#include <QMap>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {
class ClipboardTest : public EditingFixture
{
protected:
    // Objects of the page ordered by their first line, for comparisons that
    // do not depend on the order objects were appended in.
    static QList<QString> PageSignature()
    {
        QList<QString> result;
        const TOLinesSet s = GetMylinesOlinesSet();
        for (qsizetype i = 1; i < s.size(); ++i) {
            QString sig;
            for (qsizetype j = 1; j < s[i].size(); ++j) {
                const TLine& l = s[i][j];
                sig += QString::asprintf("%g,%g-%g,%g r%g k%d %s;", l.ExtractPoint(0).X, l.ExtractPoint(0).Y,
                                         l.ExtractPoint(1).X, l.ExtractPoint(1).Y, l.r, l.LineGroupUseType,
                                         qPrintable(l.lineStr));
            }
            result.append(sig);
        }
        std::sort(result.begin(), result.end());
        return result;
    }
};

TEST_F(ClipboardTest, CopiedObjectsWithAttachmentArePastedIntoAnotherProject)
{
    TLine line = GetLineFromTwoPoint({0, 0}, {10, 0});
    const QByteArray picture("PNG picture bytes");
    pm.AppendStreamToLine(line, &picture, true);
    AppendOlinesToMylines({TLine{}, line, GetLineFromTwoPoint({10, 0}, {10, 10})});
    SelectGroup(1);
    cmds.Clipboard.CopyCommand();
    EXPECT_EQ(GetSelectedLinesCount(), 0);

    pm.CreateNewProject(Path("b.zeri"));
    // The other project already uses attachment number 1: the pasted one
    // must not overwrite it.
    TLine own = GetLineFromTwoPoint({50, 50}, {60, 50});
    const QByteArray ownBytes("own");
    pm.AppendStreamToLine(own, &ownBytes, false);
    AppendOlinesToMylines({TLine{}, own});

    cmds.Clipboard.PasteCommand();
    const TOLinesSet page = GetMylinesOlinesSet();
    ASSERT_EQ(page.size(), 3);
    ASSERT_EQ(page[2].size(), 3);
    QByteArray bytes;
    bool isPicture = false;
    ASSERT_TRUE(pm.GetStreamOfLine(page[2][1], bytes, isPicture));
    EXPECT_EQ(bytes, picture);
    EXPECT_TRUE(isPicture);
    ASSERT_TRUE(pm.GetStreamOfLine(page[1][1], bytes, isPicture));
    EXPECT_EQ(bytes, ownBytes);
    ExpectPoint(page[2][2].ExtractPoint(1), 10, 10);
}

TEST_F(ClipboardTest, InvalidClipboardDataChangesNothing)
{
    AddLine(0, 0, 10, 0);
    SelectGroup(1);
    cmds.Clipboard.CopyCommand();
    const TOLinesSet copied = CopiedOlinesSet();
    const QList<QString> before = PageSignature();
    const qsizetype attachments = pm.LineStreamList().size();

    for (const QByteArray& junk : {QByteArray("not a stream"), QByteArray("\x05\x00\x00\x00\x02", 5), QByteArray()}) {
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kTarvolaClipboardMime), junk);
        QGuiApplication::clipboard()->setMimeData(data);
        MessageRecorder::current()->clear();
        cmds.Clipboard.PasteCommand();
        EXPECT_EQ(MessageRecorder::current()->lastText(),
                  QStringLiteral("剪贴板中的数据不是有效的对象数据，粘贴失败！"))
            << junk.toHex().constData();
        EXPECT_EQ(PageSignature(), before);
        EXPECT_EQ(CopiedOlinesSet().size(), copied.size());
        EXPECT_EQ(pm.LineStreamList().size(), attachments);
    }
}

TEST_F(ClipboardTest, PasteAddsASetOnceAndFallsBackToTheLastCopy)
{
    AddLine(0, 0, 10, 0);
    AddLine(0, 5, 10, 5);
    SelectGroup(1);
    cmds.Clipboard.CopyCommand();
    cmds.Clipboard.PasteCommand(); // right back onto itself
    EXPECT_EQ(GetMylinesGroupCount(), 2);

    // Another program put text on the clipboard: the last copy is pasted.
    QGuiApplication::clipboard()->setText(QStringLiteral("text"));
    ClearMylinesStore();
    cmds.Clipboard.PasteCommand();
    EXPECT_EQ(GetMylinesGroupCount(), 1);
    ExpectPoint(P(1, 1), 10, 0);
    EXPECT_EQ(zoomAlls, 1); // the page was empty
}

TEST_F(ClipboardTest, CopyOfNothingPastesNothing)
{
    AddLine(0, 0, 10, 0);
    cmds.Clipboard.CopyCommand();
    ClearMylinesStore();
    cmds.Clipboard.PasteCommand();
    EXPECT_EQ(GetMylinesLineCount(), 0);
}

TEST_F(ClipboardTest, UndoAndRedoAcrossSeveralRemovalsRestoreThePage)
{
    for (int i = 0; i < 4; ++i)
        AddLine(0, i * 10, 20, i * 10 + (i == 3 ? 5 : 0));
    Mylines().Lines[1].lineStr = QStringLiteral("A=1;");
    const QList<QString> full = PageSignature();
    PageHistory().Reset(); // the page as opened

    SelectGroup(1);
    cmds.Clipboard.DeleteCommand();
    const QList<QString> afterDelete = PageSignature();
    SelectGroup(2);
    cmds.Clipboard.CutCommand();
    const QList<QString> afterCut = PageSignature();
    MessageRecorder::current()->queueAnswer(IDYES);
    cmds.Clipboard.ClearCommand();
    EXPECT_EQ(GetMylinesLineCount(), 0);
    EXPECT_EQ(PageHistory().UndoCount(), 3);

    cmds.Clipboard.UndoCommand();
    EXPECT_EQ(PageSignature(), afterCut);
    cmds.Clipboard.UndoCommand();
    EXPECT_EQ(PageSignature(), afterDelete);
    cmds.Clipboard.UndoCommand();
    EXPECT_EQ(PageSignature(), full);
    EXPECT_FALSE(PageHistory().CanUndo());
    cmds.Clipboard.UndoCommand(); // nothing left
    EXPECT_EQ(PageSignature(), full);

    cmds.Clipboard.RedoCommand();
    EXPECT_EQ(PageSignature(), afterDelete);
    cmds.Clipboard.RedoCommand();
    EXPECT_EQ(PageSignature(), afterCut);
    cmds.Clipboard.UndoCommand();
    EXPECT_EQ(PageSignature(), afterDelete);
    cmds.Clipboard.UndoCommand();
    EXPECT_EQ(PageSignature(), full);
    EXPECT_EQ(GetSelectedLinesCount(), 0);
}

TEST_F(ClipboardTest, ClearOnAnEmptyPageAsksAndPushesNothing)
{
    MessageRecorder::current()->queueAnswer(IDYES);
    cmds.Clipboard.ClearCommand();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("是否要清除窗口显示所有对象?"));
    EXPECT_FALSE(PageHistory().CanUndo());
    AddLine(0, 0, 1, 1);
    MessageRecorder::current()->queueAnswer(IDNO);
    cmds.Clipboard.ClearCommand();
    EXPECT_EQ(GetMylinesLineCount(), 1);
}

TEST_F(ClipboardTest, PastedTemplateNamesGetTheCopySuffixUntilUnique)
{
    const auto named = [](int kind, const QString& key, const QString& name) {
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.LineGroupUseType = kind;
        Parse(l.lineStr, key, name);
        return TOLines{TLine{}, l};
    };
    AppendOlinesToMylines(named(7653, QStringLiteral("MBName="), QStringLiteral("T")));
    AppendOlinesToMylines(named(7653, QStringLiteral("MBName="), QStringLiteral("T-副本")));
    TOLines table = named(7670, QStringLiteral("Name="), QString());
    Parse(table[1].lineStr, QStringLiteral("ID="), QStringLiteral("1"));
    AppendOlinesToMylines(table);

    TOLinesSet set{TOLines{}, named(7653, QStringLiteral("MBName="), QStringLiteral("T")),
                   named(7670, QStringLiteral("Name="), QString())};
    MakePastedNamesUnique(pm, set);
    EXPECT_EQ(GetString(set[1][1].lineStr, QStringLiteral("MBName=")), QStringLiteral("T-副本-副本"));
    EXPECT_EQ(GetString(set[2][1].lineStr, QStringLiteral("Name=")), QStringLiteral("-副本"));
    EXPECT_EQ(GetString(set[2][1].lineStr, QStringLiteral("ID=")), QStringLiteral("2"));
}

TEST_F(ClipboardTest, PastedObjectsAreUniqueAmongThemselves)
{
    const auto named = [](int kind, const QString& key, const QString& name, const QString& id = {}) {
        TLine l = GetLineFromTwoPoint({0, 0}, {1, 0});
        l.LineGroupUseType = kind;
        Parse(l.lineStr, key, name);
        if (!id.isEmpty())
            Parse(l.lineStr, QStringLiteral("ID="), id);
        return TOLines{TLine{}, l};
    };
    const QString mb = QStringLiteral("MBName="), name = QStringLiteral("Name=");
    AppendOlinesToMylines(named(7653, mb, QStringLiteral("A")));
    AppendOlinesToMylines(named(7670, name, QStringLiteral("断链"), QStringLiteral("1")));
    // Copied from another project: two templates that clash once renamed,
    // two chain-break tables of one number.
    TOLinesSet set{TOLines{}, named(7653, mb, QStringLiteral("A")), named(7653, mb, QStringLiteral("A-副本")),
                   named(7670, name, QStringLiteral("断链"), QStringLiteral("1")),
                   named(7670, name, QStringLiteral("断链"), QStringLiteral("1"))};
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        SaveOlinesSetToStream(set, &buffer);
    }
    PutOlinesStreamOnClipboard(bytes);
    cmds.Clipboard.PasteCommand();

    QMap<int, QStringList> names, ids;
    const TOLinesSet page = GetMylinesOlinesSet();
    for (qsizetype i = 1; i < page.size(); ++i) {
        const TLine& first = page[i][1];
        names[first.LineGroupUseType] << GetString(first.lineStr, first.LineGroupUseType == 7670 ? name : mb);
        ids[first.LineGroupUseType] << GetString(first.lineStr, QStringLiteral("ID="));
    }
    names[7653].sort();
    EXPECT_EQ(names[7653], (QStringList{"A", "A-副本", "A-副本-副本"}));
    names[7670].sort();
    EXPECT_EQ(names[7670], (QStringList{"断链", "断链-副本", "断链-副本-副本"}));
    ids[7670].sort();
    EXPECT_EQ(ids[7670], (QStringList{"1", "2", "3"}));
}

TEST_F(ClipboardTest, CopyAsPictureNeedsExactlyOneSelectedFrame)
{
    cmds.Clipboard.CopyAsPictureCommand();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能拷贝被选择矩形框中的位图，拷贝失败！"));
    for (int k = 0; k < 2; ++k) {
        TOLines frame{TLine{}};
        const TUserDefPoint c[5] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            TLine l = GetLineFromTwoPoint(c[i], c[i + 1]);
            l.LineGroupUseType = 3;
            frame.append(l);
        }
        AppendOlinesToMylines(frame);
    }
    SelectAllLines();
    cmds.Clipboard.CopyAsPictureCommand();
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("只能选择一个矩形框中的位图，拷贝失败！"));

    ClearMylinesStore();
    AddLine(0, 0, 40, 0, 3);
    SelectGroup(1);
    bool painted = false;
    cmds.Clipboard.PaintFramePicture = [&](QImage& img, const TOLines&) { painted = img.width() == 40; };
    cmds.Clipboard.CopyAsPictureCommand(); // zero height: no picture
    EXPECT_FALSE(painted);
}
} // namespace
