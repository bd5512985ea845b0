#include "desktop/DefaultProgram.h"
#include "forms/ShellDialogsForm.h"
#include "ModalDialog.h"
#include "EditorGuiInstall.h"
#include "EditorInstall.h"
#include "forms/AnnotationKinds.h"
#include "forms/FuJian_Frm.h"
#include "forms/JwGridP.h"
#include "forms/TimeFm.h"
#include "forms/remain.h"
#include "kinds/ObjectDispatcher.h"
#include "pagestore/PageLineStore.h"
#include "pagestore/PageStoreUpdates.h"
#include "ProjectFixture.h"
#include "records/GEOUnit.h"
#include "records/MessageBox.h"
#include "records/PropertyText.h"
#include "streams/LineStreams.h"
#include "tables/TableProcess.h"

#include <QApplication>
#include <QPushButton>
#include <QCheckBox>
#include <QClipboard>
#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {
class DataSheets : public ::testing::Test
{
protected:
    ProgramProjectScope project;
    MessageRecorder messages;
    TEditorFormRunner previous;
    std::function<void(QDialog&)> onShow;
    QTemporaryDir dir;

    void SetUp() override
    {
        InstallEditor();
        InstallEditorGui();
        ClearMylinesStore();
        previous = SetEditorFormRunner([this](QDialog& d) {
            if (onShow)
                onShow(d);
            return d.result();
        });
    }
    void TearDown() override
    {
        SetEditorFormRunner(previous);
        UninstallEditorGui();
        UninstallEditor();
    }
    static TOLinesSet PageOfKind(int kind)
    {
        TOLinesSet out{TOLines()};
        const TOLinesSet all = GetMylinesOlinesSet();
        for (qsizetype k = 1; k < all.size(); ++k)
            if (all[k].size() > 1 && all[k][1].LineGroupUseType == kind)
                out.append(all[k]);
        return out;
    }
    template <typename F>
    void Open(const TOLines& o, std::function<void(F&)> f)
    {
        onShow = [f](QDialog& d) {
            auto* fm = dynamic_cast<F*>(&d);
            ASSERT_NE(fm, nullptr);
            f(*fm);
        };
        TOLines copy = o;
        ActiveOlinesForm(copy);
    }
    static int CountLines(const TOLines& o, const std::function<bool(const TLine&)>& pred)
    {
        int n = 0;
        for (qsizetype k = 1; k < o.size(); ++k)
            n += pred(o[k]);
        return n;
    }
};

// An information object: a rectangle whose first line carries the name.
TOLines InfoObject()
{
    TOLines o{TLine()};
    const TUserDefPoint p[] = {{0, 0}, {40, 0}, {40, 20}, {0, 20}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        TLine l = TLineHelper::GetLineFromTwoPoint(p[i], p[i + 1]);
        l.LineGroupUseType = kInformationKind;
        o.append(l);
    }
    o[1].pageName = QStringLiteral("<桥墩1>");
    return o;
}
} // namespace

TEST_F(DataSheets, InformationSheetRoundTripsWithoutLosingColumns)
{
    AppendOlinesToMylines(InfoObject());
    Open<TTimeFm>(PageOfKind(kInformationKind)[1], [](TTimeFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("桥墩1"));
        // A 3 x 6 table 1: six data columns, more than the grid shows at first.
        fm.StringGrid1->setRowCount(4);
        fm.StringGrid1->setColumnCount(7);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 6; ++c)
                fm.StringGrid1->SetCell(c, r, QStringLiteral("%1-%2").arg(r).arg(c));
        fm.StringGrid2->SetCell(2, 1, QStringLiteral("二"));
        fm.RichEdit1->setPlainText(QStringLiteral("第一条\n第二条"));
        fm.Edit1->setText(QStringLiteral("桥墩2"));
        fm.Button3Click();
    });
    TOLinesSet objs = PageOfKind(kInformationKind);
    ASSERT_EQ(High(objs), 1);
    // One line per cell of each table, the drawn lines unchanged.
    const int cells1 = CountLines(objs[1], [](const TLine& l) { return l.lsDeleted && l.tagD == 1 && l.tag1 != 999; });
    EXPECT_EQ(cells1, 3 * 6);
    EXPECT_EQ(CountLines(objs[1], [](const TLine& l) { return !l.lsDeleted && l.tag1 != 999; }), 4);

    // Reopened: the same cells, all six columns, the record and the name; a second write adds nothing.
    Open<TTimeFm>(objs[1], [](TTimeFm& fm) {
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("桥墩2"));
        EXPECT_EQ(fm.StringGrid1->columnCount(), 7);
        EXPECT_EQ(fm.StringGrid1->Cell(6, 3), QStringLiteral("3-6"));
        EXPECT_EQ(fm.StringGrid1->Cell(0, 2), QStringLiteral("2"));
        EXPECT_EQ(fm.StringGrid2->Cell(2, 1), QStringLiteral("二"));
        EXPECT_EQ(fm.RichEdit1->toPlainText(), QStringLiteral("第一条\n第二条"));
        fm.Button3Click();
    });
    objs = PageOfKind(kInformationKind);
    EXPECT_EQ(CountLines(objs[1], [](const TLine& l) { return l.lsDeleted && l.tagD == 1 && l.tag1 != 999; }), cells1);
    EXPECT_EQ(CountLines(objs[1], [](const TLine& l) { return l.tag1 == 999; }), 2);
}

TEST_F(DataSheets, InformationRowsTableAndClipboard)
{
    TTimeFm fm;
    fm.O910lines = InfoObject();
    fm.FormInitialize();
    fm.SpinEdit2->setValue(5);
    for (int r = 1; r <= 5; ++r)
        fm.StringGrid1->SetCell(1, r, QStringLiteral("r%1").arg(r));
    fm.selectedRowNumber = 3;
    fm.Button10Click();
    EXPECT_EQ(fm.StringGrid1->rowCount(), 5);
    EXPECT_EQ(fm.StringGrid1->Cell(1, 3), QStringLiteral("r4"));
    EXPECT_EQ(fm.StringGrid1->Cell(1, 4), QStringLiteral("r5"));
    EXPECT_EQ(fm.SpinEdit2->value(), 4);
    fm.selectedRowNumber = 2;
    fm.Button11Click();
    EXPECT_EQ(fm.StringGrid1->Cell(1, 2), QString());
    EXPECT_EQ(fm.StringGrid1->Cell(1, 3), QStringLiteral("r2"));
    EXPECT_EQ(fm.StringGrid1->Cell(0, 5), QStringLiteral("5"));

    // The clipboard by keys: a missing key gives 0; the report window is not touched.
    GetWordForm()->wordEditor->setPlainText(QStringLiteral("报告"));
    fm.Button14Paste(QStringLiteral("C=2.5\nA=1B=-3\n"));
    EXPECT_EQ(fm.StringGrid1->rowCount(), 4);
    EXPECT_EQ(fm.StringGrid1->Cell(3, 2), QStringLiteral("2.5"));
    EXPECT_EQ(fm.StringGrid1->Cell(1, 2), QStringLiteral("0"));
    EXPECT_EQ(fm.StringGrid1->Cell(17, 2), QStringLiteral("0"));
    EXPECT_EQ(fm.StringGrid1->Cell(2, 3), QStringLiteral("-3"));
    EXPECT_EQ(fm.SpinEdit2->value(), 3);
    EXPECT_EQ(GetWordForm()->wordEditor->toPlainText(), QStringLiteral("报告"));

    // 列数 3, 行数 4: four columns (the number column first) and four rows.
    fm.SpinEdit1->setValue(3);
    fm.SpinEdit2->setValue(4);
    ClearMylinesStore();
    fm.Button12Click();
    const TOLinesSet tables = PageOfKind(kTableKind);
    ASSERT_EQ(High(tables), 1);
    int vertical = 0, horizontal = 0;
    QStringList texts;
    for (qsizetype k = 1; k < tables[1].size(); ++k) {
        const TLine& l = tables[1][k];
        if (l.lsDeleted) // the hidden cell markers
            continue;
        if (!l.pageName.isEmpty())
            texts << l.pageName;
        else if (l.LineGroupUseType == kTableKind && IsEqual(l.Points[0].X, l.Points[1].X))
            ++vertical;
        else if (l.LineGroupUseType == kTableKind)
            ++horizontal;
    }
    EXPECT_EQ(vertical, 5);
    EXPECT_EQ(horizontal, 5);
    EXPECT_TRUE(texts.contains(QStringLiteral("桥墩1表")));
    EXPECT_TRUE(texts.contains(QStringLiteral("3")));
    EXPECT_FALSE(texts.contains(QStringLiteral("4")));
}

TEST_F(DataSheets, PictureAttachmentWritesPictureTableTextAndFiles)
{
    TLine pic = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, -10});
    pic.LineGroupUseType = kPictureAttachmentKind;
    AppendOlinesToMylines({TLine(), pic});
    QImage img(800, 600, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("PHOTO.JPG"));
    ASSERT_TRUE(img.save(png, "JPEG"));
    const QString doc = dir.filePath(QStringLiteral("说明.txt"));
    for (const QString& name : {doc, dir.filePath(QStringLiteral("a.txt")), dir.filePath(QStringLiteral("b.txt"))}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QFileInfo(name).fileName().toUtf8());
    }

    Open<TFuJian_Frm>(PageOfKind(kPictureAttachmentKind)[1], [&](TFuJian_Frm& fm) {
        fm.LoadPicture(png);
        EXPECT_EQ(fm.ImageFormat, QStringLiteral("image/jpeg"));
        EXPECT_EQ(fm.Label6->text(), QStringLiteral("800 × 600"));
        fm.Edit1->setText(QStringLiteral("50"));
        fm.CheckBox2->setChecked(false);
        fm.SpinEdit1->setValue(2);
        fm.SpinEdit2->setValue(3);
        fm.AdvStringGrid2->SetCell(1, 0, QStringLiteral("名称"));
        fm.AdvStringGrid2->SetCell(3, 2, QStringLiteral("末"));
        fm.Memo1->setPlainText(QStringLiteral("一行\n二行"));
        fm.AddFile(doc);
        fm.AddFile(dir.filePath(QStringLiteral("a.txt")));
        fm.AddFile(dir.filePath(QStringLiteral("b.txt")));
        fm.AdvStringGrid1->SetCell(2, 1, QStringLiteral("描述"));
        fm.RemoveFileRow(2);
        fm.Button1Click();
    });
    TOLinesSet objs = PageOfKind(kPictureAttachmentKind);
    ASSERT_EQ(High(objs), 1);
    const TLine& l1 = objs[1][1];
    EXPECT_NEAR(l1.Points[1].X, 400, 1e-9);
    EXPECT_NEAR(l1.Points[1].Y, -300, 1e-9);
    EXPECT_EQ(GetString(l1.lineStr, QStringLiteral("IsShowPic=")), QStringLiteral("0"));
    EXPECT_TRUE(l1.lsDeleted);

    Open<TFuJian_Frm>(objs[1], [&](TFuJian_Frm& fm) {
        EXPECT_EQ(fm.Image.size(), QSize(800, 600));
        EXPECT_FALSE(fm.CheckBox2->isChecked());
        EXPECT_EQ(fm.Edit1->text(), QStringLiteral("50"));
        EXPECT_EQ(fm.SpinEdit1->value(), 2);
        EXPECT_EQ(fm.SpinEdit2->value(), 3);
        EXPECT_EQ(fm.AdvStringGrid2->Cell(3, 2), QStringLiteral("末"));
        EXPECT_EQ(fm.Memo1->toPlainText(), QStringLiteral("一行\n二行"));
        ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 3);
        EXPECT_EQ(fm.AdvStringGrid1->Cell(0, 2), QStringLiteral("2"));
        EXPECT_EQ(fm.AdvStringGrid1->Cell(1, 1), QStringLiteral("说明.txt"));
        EXPECT_EQ(fm.AdvStringGrid1->Cell(2, 1), QStringLiteral("描述"));
        EXPECT_EQ(fm.AdvStringGrid1->Cell(1, 2), QStringLiteral("b.txt"));

        // Turning follows the captions: "左转90" turns the top-left corner to the bottom-left.
        QImage marked(4, 2, QImage::Format_RGB32);
        marked.fill(Qt::white);
        marked.setPixel(0, 0, qRgb(0, 0, 255));
        fm.Image = marked;
        fm.Button8->click();
        EXPECT_EQ(fm.Image.size(), QSize(2, 4));
        EXPECT_EQ(fm.Image.pixel(0, 3), qRgb(0, 0, 255));
        fm.Image = marked;
        fm.Button10->click();
        EXPECT_EQ(fm.Image.pixel(1, 0), qRgb(0, 0, 255));
        fm.Resample(250);
        EXPECT_EQ(fm.Image.size(), QSize(5, 10));
        // A percentage beyond any picture the program can hold is refused;
        // the picture stays as it was.
        const auto ask = TFuJian_Frm::Dialogs().AskPercent;
        TFuJian_Frm::Dialogs().AskPercent = [](QWidget*, double& p) {
            p = 1e7;
            return true;
        };
        fm.Button12->click();
        TFuJian_Frm::Dialogs().AskPercent = ask;
        EXPECT_EQ(fm.Image.size(), QSize(5, 10));
        EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("图片分辨率超出范围")))
            << messages.lastText().toStdString();
    });
}

TEST_F(DataSheets, AttachmentsStayInTheirFolderAndProgramsRunOnlyWhenAsked)
{
    QStringList opened;
    auto keep = SetDefaultProgramOpener([&](const QString& path) {
        opened << path;
        return true;
    });
    TLine pic = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, -10});
    pic.LineGroupUseType = kPictureAttachmentKind;
    TOLines o{TLine(), pic};
    // Files whose stored names come from the project file.
    auto attach = [&](const QString& name) {
        TLine f = pic;
        const QByteArray bytes = name.toUtf8();
        AppendLineStream(f, &bytes, false);
        f.lsDeleted = true;
        Parse(f.lineStr, QStringLiteral("FileName="), name);
        o.append(f);
    };
    attach(QStringLiteral("../escape.txt"));
    attach(QStringLiteral("/tmp/absolute.txt"));
    attach(QStringLiteral("tool.exe"));
    attach(QStringLiteral("图纸.pdf"));
    TFuJian_Frm fm;
    fm.Olines = o;
    fm.FormInitialize();
    ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 5);

    fm.AdvStringGrid1->cellDoubleClicked(1, 1);
    fm.AdvStringGrid1->cellDoubleClicked(2, 1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("无效")));
    EXPECT_FALSE(QFileInfo::exists(QDir(TFuJian_Frm::AttachmentFolder()).filePath(QStringLiteral("../escape.txt"))));

    messages.queueAnswer(IDNO);
    fm.AdvStringGrid1->cellDoubleClicked(3, 1);
    EXPECT_TRUE(opened.isEmpty());
    messages.queueAnswer(IDYES);
    fm.AdvStringGrid1->cellDoubleClicked(3, 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("tool.exe"));
    EXPECT_EQ(QFileInfo(opened[0]).absolutePath(), QFileInfo(TFuJian_Frm::AttachmentFolder()).absoluteFilePath());
    fm.AdvStringGrid1->cellDoubleClicked(4, 1);
    ASSERT_EQ(opened.size(), 2);
    QFile written(opened[1]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("图纸.pdf"));

    // Picture formats by extension, and one without a writer.
    EXPECT_EQ(PictureMimeTypeOfFile(QStringLiteral("A.JPG")), QStringLiteral("image/jpeg"));
    EXPECT_EQ(PictureMimeTypeOfFile(QStringLiteral("a.tif")), QStringLiteral("image/tiff"));
    EXPECT_EQ(PictureMimeTypeOfFile(QStringLiteral("noext")), QStringLiteral("image/bmp"));
    fm.Image = QImage(3, 3, QImage::Format_RGB32);
    EXPECT_THROW(fm.SavePicture(dir.filePath(QStringLiteral("x.gif"))), TarvolaError);
    fm.SavePicture(dir.filePath(QStringLiteral("x.png")));
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("x.png"))).size(), QSize(3, 3));
    EXPECT_EQ(PictureRectInBox({800, 600}, {400, 400}), QRect(0, 50, 400, 300));
    EXPECT_EQ(PictureRectInBox({100, 50}, {400, 400}), QRect(150, 175, 100, 50));
    SetDefaultProgramOpener(keep);
}

// A document attachment opens in the document window with its stream and is
// attached again with what the user saved there; cancelled, it stays.
TEST(FuJianEditor, DocumentAttachmentIsEditedInTheDocumentWindow)
{
    QStandardPaths::setTestModeEnabled(true);
    MessageRecorder messages;
    QStringList opened;
    auto keep = SetDefaultProgramOpener([&](const QString& path) {
        opened.append(path);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write("edited " + QFileInfo(path).fileName().toUtf8());
        return true;
    });
    TLine pic = TLineHelper::GetLineFromTwoPoint({0, 0}, {10, -10});
    pic.LineGroupUseType = kPictureAttachmentKind;
    TOLines o{TLine(), pic};
    TLine f = pic;
    const QByteArray bytes("old");
    AppendLineStream(f, &bytes, false);
    f.lsDeleted = true;
    Parse(f.lineStr, QStringLiteral("FileName="), QStringLiteral("说明.docx"));
    o.append(f);
    TFuJian_Frm fm;
    fm.Olines = o;
    fm.FormInitialize();
    ASSERT_EQ(fm.AdvStringGrid1->rowCount(), 2);
    auto stored = [&] {
        QByteArray b;
        bool isPicture = false;
        EXPECT_TRUE(GetLineStream(fm.FileOlines[1], b, isPicture));
        return b;
    };
    ASSERT_EQ(fm.FileOlines.size(), 2);

    QString caption;
    messages.queueAnswer(IDCANCEL);
    WhenModal<TFileEditFrm>([&](TFileEditFrm& w) {
        caption = w.windowTitle();
        w.close();
    });
    fm.AdvStringGrid1->cellDoubleClicked(1, 1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QFileInfo(opened[0]).fileName(), QStringLiteral("说明.docx"));
    EXPECT_EQ(caption, QStringLiteral("文件编辑"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("是否保存文件？"));
    EXPECT_EQ(stored(), QByteArray("old"));

    messages.queueAnswer(IDOK);
    WhenModal<TFileEditFrm>([](TFileEditFrm& w) { w.close(); });
    fm.AdvStringGrid1->cellDoubleClicked(1, 1);
    EXPECT_EQ(stored(), QByteArray("edited 说明.docx"));
    EXPECT_FALSE(QFileInfo::exists(opened.last())); // the working copy is gone
    SetDefaultProgramOpener(keep);
    QStandardPaths::setTestModeEnabled(false);
}
