#include "DispatchedFormFixture.h"

#include "explorer/DudOzaloreEditGridFrm.h"
#include "explorer/ExplorerInstall.h"
#include "explorer/InformationExploreFrm.h"

#include "canvas/Canvas.h"
#include "desktop/DefaultProgram.h"
#include "kernel/LineConstruct.h"
#include "objects/GeoEquality.h"
#include "pagestore/PageStoreUpdates.h"
#include "records/DrawContext.h"
#include "records/ObjectKinds.h"
#include "records/PropertyText.h"
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"

#include <QCheckBox>
#include <QLabel>
#include <QTableWidget>
#include <QAbstractItemDelegate>
#include <QGroupBox>
#include <QSpinBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QComboBox>
#include <QPushButton>

namespace {
const QByteArray kConfig = R"(<DudOzalore-config>
  <T Name="测试" IsHasGrid="true" IsHasFileList="true" IsShowIco="true">
    <G Name="组一">
      <O Id="A" Name="表A" Cols="序号,名称" Rows="1,2" CanChangeRow="true"/>
      <O Id="B" Name="表B" Cols="x,y,z" Rows="1"/>
    </G>
  </T>
  <T Name="空" />
  <T Name="两页" IsHasGrid="true" PluginId="TwoPages">
    <G Name="组"><O Id="P" Name="表P" Cols="a,b,c" Rows="1"/></G>
  </T>
</DudOzalore-config>)";

TOLines ExplorerObject(const QString& typeName)
{
    TOLines o{TLine()};
    const TUserDefPoint pts[] = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    for (int i = 0; i < 4; ++i) {
        TLine l = GetLineFromTwoPoint(pts[i], pts[(i + 1) % 4]);
        Parse(l.lineStr, QStringLiteral("LineType="), QStringLiteral("1"));
        o.append(l);
    }
    Parse(o[1].lineStr, QStringLiteral("ObjectTypeName="), typeName);
    Parse(o[1].lineStr, QStringLiteral("IsShowPic="), QStringLiteral("0"));
    o[1].LineGroupUseType = kLineTypeObjectKind;
    return o;
}

QTreeWidgetItem* GridNode(QTreeWidget* t, const QString& name)
{
    const auto found = t->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class ExplorerWindowTest : public DispatchedFormTest<TBaseDudOzaloreFrm>
{
protected:
    void SetUp() override
    {
        DispatchedFormTest::SetUp();
        InstallExplorerGui();
        DudOzaObjectTypeList().LoadFromXmlText(kConfig);
        m_opener = SetDefaultProgramOpener([this](const QString& f) {
            opened << f;
            return true;
        });
        AppendOlinesToMylines(ExplorerObject(QStringLiteral("测试")));
    }
    void TearDown() override
    {
        SetDefaultProgramOpener(m_opener);
        TBaseDudOzaloreFrm::GridDialogRunner() = [](QDialog& d) { return d.exec(); };
        DudOzaObjectTypeList().Clear();
        UninstallExplorerGui();
        DispatchedFormTest::TearDown();
    }
    void Select(TBaseDudOzaloreFrm& fm, const QString& name)
    {
        QTreeWidgetItem* n = GridNode(fm.GridTree, name);
        ASSERT_TRUE(n);
        fm.GridTree->setCurrentItem(n);
    }
    static TOLines Explorer() { return PageObjectOfKind(kLineTypeObjectKind); }
    QStringList opened;

private:
    TDefaultProgramOpener m_opener;
};

TEST_F(ExplorerWindowTest, SwitchingGridsSavesAndReopeningShowsThemAsLeft)
{
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        EXPECT_EQ(fm.windowTitle(), QStringLiteral("测试"));
        EXPECT_TRUE(fm.PageControl->isTabVisible(fm.PageControl->indexOf(fm.TabGrid)));
        EXPECT_FALSE(fm.PageControl->isTabVisible(fm.PageControl->indexOf(fm.TabPic)));
        Select(fm, QStringLiteral("表A"));
        EXPECT_EQ(fm.AdvGrid->Cell(1, 0), QStringLiteral("名称"));
        EXPECT_EQ(fm.RowSpin->value(), 2);
        EXPECT_TRUE(fm.RowSpin->isEnabled());
        fm.AdvGrid->SetCell(1, 1, QStringLiteral("甲"));
        Select(fm, QStringLiteral("表B")); // saves A
        EXPECT_TRUE(fm.DudOza->GetMsgPack()->HasGrid(QStringLiteral("A")));
        EXPECT_FALSE(fm.RowSpin->isEnabled());
        fm.AdvGrid->SetCell(2, 1, QStringLiteral("乙"));
        fm.OkButton->click();
    });
    const TOLines saved = Explorer();
    ASSERT_GT(saved.size(), 5); // the document's line was added
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        Select(fm, QStringLiteral("表A"));
        EXPECT_EQ(fm.AdvGrid->Cell(1, 1), QStringLiteral("甲"));
        Select(fm, QStringLiteral("表B"));
        EXPECT_EQ(fm.AdvGrid->Cell(2, 1), QStringLiteral("乙"));
        fm.CloseButton->click();
    });
    // "关闭(&C)" leaves the page as it was.
    EXPECT_TRUE(IsSameOlinesWithProperty(Explorer(), saved));
}

TEST_F(ExplorerWindowTest, GridDialogMakesAndDeletesOwnGrids)
{
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        TBaseDudOzaloreFrm::GridDialogRunner() = [](QDialog& d) {
            auto& dlg = dynamic_cast<TBaseDudOzaloreEditGridFrm&>(d);
            EXPECT_EQ(dlg.windowTitle(), QStringLiteral("新建表"));
            dlg.NameEdit->setText(QStringLiteral("我的表"));
            dlg.GroupBox->setCurrentText(QStringLiteral("新组"));
            EXPECT_TRUE(dlg.OkClick());
            return dlg.result();
        };
        fm.NewGrid();
        QTreeWidgetItem* node = GridNode(fm.GridTree, QStringLiteral("我的表"));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->parent()->text(0), QStringLiteral("新组"));
        EXPECT_EQ(fm.GridTree->currentItem(), node);
        // Empty titles become the default ones.
        EXPECT_EQ(fm.AdvGrid->Cell(1, 0), QStringLiteral("名称"));
        EXPECT_EQ(fm.AdvGrid->Cell(0, 2), QStringLiteral("2"));
        fm.AdvGrid->SetCell(1, 1, QStringLiteral("x"));
        const QString id = fm.OldIndex;
        EXPECT_TRUE(id.startsWith(QLatin1Char('{')));
        fm.DeleteGrid(); // the last grid of its group: the group goes too
        EXPECT_FALSE(GridNode(fm.GridTree, QStringLiteral("新组")));
        EXPECT_EQ(fm.DudOza->GetObjectType()->Count(), 1);
        EXPECT_NE(fm.OldIndex, id);
        fm.OkButton->click();
        EXPECT_FALSE(fm.DudOza->GetMsgPack()->HasGrid(id)); // nothing saved under the deleted grid
        // A grid of the configuration cannot be deleted.
        Select(fm, QStringLiteral("表A"));
        fm.DeleteGrid();
        EXPECT_TRUE(GridNode(fm.GridTree, QStringLiteral("表A")));
    });
}

TEST_F(ExplorerWindowTest, FilesAndIconAreStoredAndUnsafeNamesAreNeverRun)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pdf")), b = dir.filePath(QStringLiteral("b.dat"));
    for (const QString& f : {a, b}) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.toUtf8());
    }
    QImage icon(30, 20, QImage::Format_RGB32);
    icon.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("icon.png"));
    ASSERT_TRUE(icon.save(png));
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        EXPECT_FALSE(fm.IcoGroup->isHidden());
        EXPECT_FALSE(fm.ResizeButton->isEnabled());
        fm.LoadIcon(png);
        EXPECT_EQ(fm.ImageFormat, QStringLiteral("image/png"));
        EXPECT_TRUE(fm.ResizeButton->isEnabled());
        fm.RotateIcon(90);
        EXPECT_EQ(fm.Image.size(), QSize(20, 30));
        fm.AddFile(a);
        fm.AddFile(b);
        ASSERT_EQ(fm.FileGrid->rowCount(), 3);
        fm.DeleteFileRow(2); // the last row takes the last entry
        ASSERT_EQ(fm.FileGrid->rowCount(), 2);
        fm.OkButton->click();
    });
    const TOLines saved = Explorer();
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("ImageFormat=")), QStringLiteral("image/png"));
    EXPECT_EQ(GetString(saved[1].lineStr, QStringLiteral("IsShowPic=")), QStringLiteral("-1"));
    EXPECT_EQ(GetDouble(saved[1].lineStr, QStringLiteral("Width=")), 20);
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        EXPECT_EQ(fm.Image.size(), QSize(20, 30));
        ASSERT_EQ(fm.FileGrid->rowCount(), 2);
        EXPECT_EQ(fm.FileGrid->item(1, 1)->text(), QStringLiteral("a.pdf"));
        fm.OpenFileRow(1);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].endsWith(QStringLiteral("/a.pdf")));
        EXPECT_TRUE(opened[0].startsWith(QDir::tempPath()));

        // A foreign project's entry named to climb out of the folder, and a script.
        TMsgNode& files = *fm.DudOza->GetMsgPack()->ItemByName(QStringLiteral("FileList"));
        files.Items[0].ForcePath(QStringLiteral("FileName")) = TMsgNode::FromStr(QStringLiteral("../x.sh"));
        files.Items[0].ForcePath(QStringLiteral("File")) = TMsgNode::FromBin("#!/bin/sh\necho\n");
        fm.OpenFileRow(1);
        EXPECT_EQ(opened.size(), 1); // nothing was opened
        EXPECT_TRUE(MessageRecorder::current()->lastText().contains(QStringLiteral("不会打开")));
        const QString written = QFileInfo(opened[0]).dir().filePath(QStringLiteral("x.sh"));
        EXPECT_TRUE(QFileInfo::exists(written));
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(opened[0]).dir().filePath(QStringLiteral("../x.sh"))));
        fm.CloseButton->click();
    });
    EXPECT_EQ(SanitizedAttachmentName(QStringLiteral("..\\..\\a:b.txt")), QStringLiteral("a_b.txt"));
    EXPECT_EQ(SanitizedAttachmentName(QStringLiteral("..")), QStringLiteral("附件"));
    EXPECT_TRUE(IsExecutableAttachment(QStringLiteral("run.PS1"), {}));
    EXPECT_TRUE(IsExecutableAttachment(QStringLiteral("notes.txt"), "\x7f"
                                                                    "ELF"));
    EXPECT_FALSE(IsExecutableAttachment(QStringLiteral("plan.pdf"), "%PDF"));
}

// "删除" and "导出" say why they do nothing: an empty file list, or no row
// chosen; on a chosen row "删除" removes it without a word.
TEST_F(ExplorerWindowTest, FileButtonsSayWhenThereIsNoFileToActOn)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.pdf"));
    {
        QFile file(a);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pdf");
    }
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        for (QPushButton* b : {fm.DeleteFileButton, fm.ExportFileButton}) {
            MessageRecorder::current()->clear();
            b->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(),
                      QStringLiteral("文件列表中没有文件，无法%1。").arg(b->text()));
        }
        fm.AddFile(a);
        ASSERT_EQ(fm.FileGrid->rowCount(), 2);
        fm.FileGrid->setCurrentCell(-1, -1);
        for (QPushButton* b : {fm.DeleteFileButton, fm.ExportFileButton}) {
            MessageRecorder::current()->clear();
            b->click();
            EXPECT_EQ(MessageRecorder::current()->lastText(),
                      QStringLiteral("请先在文件列表中选择要%1的文件。").arg(b->text()));
        }
        fm.FileGrid->setCurrentCell(1, 1);
        MessageRecorder::current()->clear();
        fm.DeleteFileButton->click();
        EXPECT_EQ(fm.FileGrid->rowCount(), 1);
        EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
        fm.CloseButton->click();
    });
}

TEST_F(ExplorerWindowTest, TypeWithoutGridsPicturesOrFilesShowsOnlyTheBasePage)
{
    ClearMylinesStore();
    AppendOlinesToMylines(ExplorerObject(QStringLiteral("空")));
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        int visible = 0;
        for (int i = 0; i < fm.PageControl->count(); ++i)
            visible += fm.PageControl->isTabVisible(i);
        EXPECT_EQ(visible, 1);
        EXPECT_TRUE(fm.PageControl->isTabVisible(fm.PageControl->indexOf(fm.TabBase)));
        EXPECT_TRUE(fm.IcoGroup->isHidden());
        fm.CloseButton->click();
    });
}

class GridDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MessageRecorder::current()->clear();
        TDudOzaGridGroup* g = type.Add();
        g->Name = QStringLiteral("组");
        TDudOzaGridOption* o = g->Add();
        o->Id = QStringLiteral("T");
        o->Name = QStringLiteral("模板表");
        o->IsLoad = true;
        o->xlsFile = QStringLiteral("x.xls");
        type.IsHasGrid = true;
        dlg.FDudOzaObject = &type;
    }
    TDudOzaObjectType type;
    TBaseDudOzaloreEditGridFrm dlg;
};

TEST_F(GridDialogTest, TemplateTurnedIntoTitlesIsClearedWithoutAsking)
{
    dlg.IsNew = false;
    dlg.FormInitialize();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("编辑表"));
    EXPECT_TRUE(dlg.ExcelRadio->isChecked());
    dlg.CustomRadio->setChecked(true);
    dlg.ColsEdit->setText(QStringLiteral("a,b"));
    EXPECT_TRUE(dlg.OkClick());
    EXPECT_TRUE(dlg.IsNeedClearGrid);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_FALSE(type.Items(0)->Items(0)->IsLoad);
    EXPECT_EQ(type.Items(0)->Items(0)->Cols, QStringLiteral("a,b"));
}

TEST_F(GridDialogTest, TitleChangeAsksAndNameChangeDoesNot)
{
    TDudOzaGridOption* o = type.Items(0)->Items(0);
    o->IsLoad = false;
    o->Cols = QStringLiteral("a");
    dlg.IsNew = false;
    dlg.FormInitialize();
    dlg.NameEdit->setText(QStringLiteral("新名"));
    EXPECT_TRUE(dlg.OkClick());
    EXPECT_FALSE(dlg.IsNeedClearGrid);
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    dlg.FormInitialize();
    dlg.ColsEdit->setText(QStringLiteral("a,b"));
    MessageRecorder::current()->queueAnswer(IDNO);
    EXPECT_TRUE(dlg.OkClick());
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("表格格式发生变化，是否清空原表格？"));
    EXPECT_FALSE(dlg.IsNeedClearGrid);
}

TEST_F(GridDialogTest, MissingTemplateIsRefusedAndEditorsReadBack)
{
    dlg.IsNew = true;
    dlg.FormInitialize();
    dlg.ExcelRadio->setChecked(true);
    dlg.XlsEdit->setText(QStringLiteral("/no/such.xls"));
    EXPECT_FALSE(dlg.OkClick());
    EXPECT_EQ(MessageRecorder::current()->lastText(), QStringLiteral("Xls文件不存在"));
    EXPECT_EQ(type.Items(0)->Count(), 1);

    dlg.EditorEdit->setText(QStringLiteral("[{\"Row\":1,\"Col\":2,\"EditorType\":\"edComboList\",\"Args\":\"a/b\"}]"));
    dlg.ShowEditorTab();
    EXPECT_TRUE(dlg.EditorTabShown());
    EXPECT_EQ(dlg.EditorCountSpin->value(), 1);
    EXPECT_TRUE(dlg.OkClick());
    EXPECT_FALSE(dlg.EditorTabShown());
    EXPECT_EQ(dlg.EditorEdit->text(),
              QStringLiteral("[{\"Args\":\"a/b\",\"Col\":2,\"EditorType\":\"edComboList\",\"Row\":1}]"));
}

// An explorer object drawn with its mark and two flags (the first of kind
// 0 is skipped); the picture is kept for review.
TEST(ExplorerDrawingTest, MarkAndFlagsAreDrawn)
{
    TOLines o = ExplorerObject(QStringLiteral("测试"));
    Parse(o[1].lineStr, QStringLiteral("Mark.1.Flag="), QStringLiteral("0"));
    Parse(o[1].lineStr, QStringLiteral("Mark.1.FlagPosition="), QStringLiteral("0"));
    Parse(o[1].lineStr, QStringLiteral("Mark.2.Flag="), QStringLiteral("1"));
    Parse(o[1].lineStr, QStringLiteral("Mark.2.FlagPosition="), QStringLiteral("4"));
    Parse(o[1].lineStr, QStringLiteral("Mark.2.FlagColor="), QStringLiteral("255"));
    TOLines mark = CreateMarkOlinesByFill(o, bdDownToUp, 0.5, 0.5, 0x00A000);
    for (qsizetype i = 1; i < mark.size(); ++i) {
        Parse(mark[i].lineStr, QStringLiteral("LineType="), QStringLiteral("2"));
        o.append(mark[i]);
    }
    TDrawContext saved = DrawContext();
    DrawContext().X0 = -5;
    DrawContext().Y0 = -10;
    DrawContext().Scale = 0.1;
    DrawContext().Width = 200;
    DrawContext().Height = 200;
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        TCanvas c(&p);
        TBaseDudOzalore::Show(c, o);
    }
    DrawContext() = saved;
    img.save(QDir::temp().filePath(QStringLiteral("explorer_mark.png")));
    // Screen x = 10 X + 50, y = 100 - 10 Y: the lower half of the object is
    // filled green, the upper half is not; the red flag rises from the right
    // edge's midpoint at pixel (150, 80).
    EXPECT_EQ(img.pixelColor(100, 90), QColor(0, 160, 0));
    EXPECT_EQ(img.pixelColor(100, 70), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(150, 57), QColor(255, 0, 0)); // the pole above the outline
    EXPECT_EQ(img.pixelColor(155, 45), QColor(255, 0, 0)); // the pennant
    // The kind-0 flag at the top-left corner (50, 60) draws nothing; the
    // drawing's outline is drawn over the mark.
    EXPECT_EQ(img.pixelColor(55, 45), QColor(Qt::white));
    int dark = 0;
    for (int y = 58; y <= 62; ++y)
        dark += img.pixelColor(100, y).lightness() < 64;
    EXPECT_GT(dark, 0);
}
} // namespace

namespace {
// A page that closes its window through the window's own saving close.
struct ClosingPage : QLabel, TDudOzaPluginForm
{
    explicit ClosingPage(const QString& caption) : QLabel(caption) {}
    QWidget* Widget() override { return this; }
    QString Caption() const override { return text(); }
};

// A plug-in with function pages 0 and 1 that records the user's edits of
// the grids it restored.
class TwoPagePlugin : public TQService, public IDudOzaPlugin
{
public:
    TwoPagePlugin() : TQService(QUuid::createUuid(), QStringLiteral("TwoPages")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IDudOzaPlugin::IID ? static_cast<IDudOzaPlugin*>(this) : TQService::QueryInterface(iid);
    }
    TDudOzalore* parent = nullptr;
    QList<ClosingPage*> pages;
    QStringList edits;
    int saves = 0;
    void SetParent(TDudOzalore* p) override { parent = p; }
    TDudOzalore* GetParent() override { return parent; }
    QString GetPulginName() override { return QStringLiteral("两页"); }
    // An item and a separator, as the progress plug-in asks for its grid.
    QStringList GetGridPopupMenuItems(const QString&, IDudOzaGrid*) override
    {
        return {QStringLiteral("连续工序"), QStringLiteral("-")};
    }
    QList<int> menuClicks;
    void DestroyAllForm() override
    {
        qDeleteAll(pages);
        pages.clear();
    }
    TDudOzaPluginForm* CreatePropertyForm() override { return nullptr; }
    QList<TDudOzaPluginForm*> CreateFunForms() override
    {
        QList<TDudOzaPluginForm*> out;
        for (const QString& c : {QStringLiteral("页一"), QStringLiteral("页二")}) {
            pages << new ClosingPage(c);
            out << pages.last();
        }
        return out;
    }
    TDudOzaPluginForm* CreateConvertForm() override { return nullptr; }
    TDudOzaPulginFormClass GetFormClass(TDudOzaPulginFormType, int) override { return {}; }
    void Save() override { ++saves; }
    void DoOnInitializeGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                                  bool&) override
    {}
    void DoOnSaveGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                            bool&) override
    {}
    void DoOnRestoreGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                               bool&) override
    {}
    void DoOnInitializeGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*,
                                 const TDudOzaGridOption*) override
    {}
    void DoOnSaveGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*) override {}
    void DoOnRestoreGridAfter(IDudOzaGrid* grid, const QString&, const TDudOzaObjectType*,
                              const TDudOzaGridOption*) override
    {
        grid->SetOnEditCellDone([this, grid](int col, int row) {
            edits << QStringLiteral("%1,%2").arg(col).arg(row);
            grid->SetCell(2, row, QStringLiteral("done")); // no second call
        });
    }
    void DoOnGridPopupMenuClick(int index, const QString&, IDudOzaGrid*) override { menuClicks << index; }
};
} // namespace

TEST_F(ExplorerWindowTest, PluginPagesBecomeTabsAndUserEditsReachThePlugin)
{
    auto plugin = std::make_shared<TwoPagePlugin>();
    RegisterServiceObjects(QStringLiteral("/Services/DudOzalore/Plugins"), {plugin});
    ClearMylinesStore();
    AppendOlinesToMylines(ExplorerObject(QStringLiteral("两页")));
    OpenKind(kLineTypeObjectKind, [&](TBaseDudOzaloreFrm& fm) {
        const int one = fm.PageControl->indexOf(plugin->pages.value(0)->parentWidget());
        ASSERT_GE(one, 0);
        EXPECT_EQ(fm.PageControl->tabText(one), QStringLiteral("页一"));
        EXPECT_EQ(fm.PageControl->tabText(one + 1), QStringLiteral("页二"));
        Select(fm, QStringLiteral("表P"));
        fm.AdvGrid->SetCell(1, 1, QStringLiteral("engine")); // the engine's own write
        EXPECT_TRUE(plugin->edits.isEmpty());
        // The user types into the cell and commits it.
        TJwAdvGrid* g = fm.AdvGrid->Grid();
        g->setCurrentCell(1, 1);
        g->editItem(g->item(1, 1));
        auto* editor = g->findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(QStringLiteral("user"));
        emit g->itemDelegate()->commitData(editor);
        EXPECT_EQ(plugin->edits, QStringList{QStringLiteral("1,1")});
        EXPECT_EQ(fm.AdvGrid->Cell(2, 1), QStringLiteral("done"));
        // The plug-in's menu items lead the grid's menu: "-" is a separator line.
        const QList<QAction*> items = fm.GridFrame->PopupMenu()->actions();
        ASSERT_GE(items.size(), 3);
        EXPECT_EQ(items[0]->text(), QStringLiteral("连续工序"));
        EXPECT_FALSE(items[0]->isSeparator());
        EXPECT_TRUE(items[1]->isSeparator());
        for (QAction* a : items)
            EXPECT_TRUE(a->isSeparator() || a->text() != QStringLiteral("-"));
        items[0]->trigger();
        EXPECT_EQ(plugin->menuClicks, QList<int>{0});
        // A page closes the window with saving.
        qobject_cast<QDialog*>(plugin->pages[0]->window())->accept();
        EXPECT_EQ(fm.result(), int(QDialog::Accepted));
    });
    EXPECT_EQ(plugin->saves, 1);
    UnregisterServiceNames(QStringLiteral("/Services/DudOzalore/Plugins"), {QStringLiteral("TwoPages")});
}
