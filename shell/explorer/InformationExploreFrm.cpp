#include "InformationExploreFrm.h"

#include "DudOzaloreEditGridFrm.h"
#include "ExplorerInstall.h"
#include "desktop/DefaultProgram.h"
#include "forms/DialogSupport.h"
#include "forms/ShellDialogsForm.h"
#include "persist/OlinesStream.h"
#include "records/MessageBox.h"
#include "records/NumberText.h"
#include "records/PropertyText.h"
#include "records/TarvolaError.h"
#include "services/QPluginsEx.h"
#include "streams/LineStreams.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTransform>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const QString kFileList = QStringLiteral("FileList");

QString ItemText(const QTableWidget* g, int row, int col)
{
    const QTableWidgetItem* it = g->item(row, col);
    return it ? it->text() : QString();
}

void SetItem(QTableWidget* g, int row, int col, const QString& text, bool editable = true)
{
    auto* it = new QTableWidgetItem(text);
    if (!editable)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    g->setItem(row, col, it);
}

QString DateTimeText(const QDateTime& t) { return t.toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")); }

// The folder attached files are written to for opening: one per run, in
// the system's temporary folder, removed when the program ends.
QString AttachmentFolder()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvola-attachments-XXXXXX"));
    return dir.isValid() ? dir.path() : QString();
}

QString MimeOfExtension(const QString& fileName)
{
    QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext.isEmpty())
        return QStringLiteral("image/bmp");
    if (ext == QLatin1String("jpg"))
        ext = QStringLiteral("jpeg");
    else if (ext == QLatin1String("tif"))
        ext = QStringLiteral("tiff");
    return QStringLiteral("image/") + ext;
}
} // namespace

QString SanitizedAttachmentName(const QString& name)
{
    QString base = name;
    const qsizetype slash = std::max(base.lastIndexOf(QLatin1Char('/')), base.lastIndexOf(QLatin1Char('\\')));
    if (slash >= 0)
        base = base.mid(slash + 1);
    static const QRegularExpression bad(QStringLiteral("[\\x00-\\x1f:*?\"<>|]"));
    base.replace(bad, QStringLiteral("_"));
    while (base.startsWith(QLatin1Char('.')) || base.startsWith(QLatin1Char(' ')))
        base.remove(0, 1);
    base = base.trimmed();
    return base.isEmpty() ? QStringLiteral("附件") : base;
}

bool IsExecutableAttachment(const QString& name, const QByteArray& bytes)
{
    static const QStringList programs{
        QStringLiteral("sh"),  QStringLiteral("bash"),     QStringLiteral("zsh"), QStringLiteral("csh"),
        QStringLiteral("exe"), QStringLiteral("com"),      QStringLiteral("bat"), QStringLiteral("cmd"),
        QStringLiteral("ps1"), QStringLiteral("vbs"),      QStringLiteral("js"),  QStringLiteral("jse"),
        QStringLiteral("wsf"), QStringLiteral("py"),       QStringLiteral("pl"),  QStringLiteral("rb"),
        QStringLiteral("jar"), QStringLiteral("desktop"),  QStringLiteral("run"), QStringLiteral("bin"),
        QStringLiteral("so"),  QStringLiteral("dll"),      QStringLiteral("msi"), QStringLiteral("scr"),
        QStringLiteral("lnk"), QStringLiteral("appimage"), QStringLiteral("hta"), QStringLiteral("cpl"),
        QStringLiteral("reg"), QStringLiteral("deb"),      QStringLiteral("rpm"), QStringLiteral("command"),
    };
    if (programs.contains(QFileInfo(name).suffix().toLower()))
        return true;
    return bytes.startsWith("#!") ||
           bytes.startsWith("\x7f"
                            "ELF") ||
           bytes.startsWith("MZ");
}

std::function<QString(QWidget*, const QString&)>& TBaseDudOzaloreFrm::OpenFileDialog()
{
    static std::function<QString(QWidget*, const QString&)> f = [](QWidget* owner, const QString& filter) {
        return QFileDialog::getOpenFileName(owner, QString(), QString(), filter);
    };
    return f;
}

std::function<QString(QWidget*, const QString&, const QString&)>& TBaseDudOzaloreFrm::SaveFileDialog()
{
    static std::function<QString(QWidget*, const QString&, const QString&)> f = [](QWidget* owner, const QString& name,
                                                                                   const QString& filter) {
        return QFileDialog::getSaveFileName(owner, QString(), name, filter);
    };
    return f;
}

std::function<int(QDialog&)>& TBaseDudOzaloreFrm::GridDialogRunner()
{
    static std::function<int(QDialog&)> f = [](QDialog& d) { return d.exec(); };
    return f;
}

TBaseDudOzaloreFrm::TBaseDudOzaloreFrm(QWidget* parent)
    : TDudOzaForm(parent), DudOza(std::make_unique<TBaseDudOzalore>())
{
    setObjectName(QStringLiteral("BaseDudOzaloreFrm"));
    setWindowTitle(QStringLiteral("资源管理器"));
    setWindowFlag(Qt::Tool);
    resize(584, 398);
    auto* layout = new QVBoxLayout(this);
    PageControl = new QTabWidget(this);
    layout->addWidget(PageControl);

    // 基本属性
    TabBase = new QWidget;
    auto* baseLayout = new QHBoxLayout(TabBase);
    IcoGroup = new QGroupBox(QStringLiteral("图标"));
    auto* icoLayout = new QVBoxLayout(IcoGroup);
    ImageBox = new QLabel;
    ImageBox->setObjectName(QStringLiteral("ImageBox"));
    ImageBox->setFixedSize(200, 160);
    ImageBox->setAlignment(Qt::AlignCenter);
    icoLayout->addWidget(ImageBox);
    ResolutionLabel = new QLabel(QStringLiteral("分辨率："));
    icoLayout->addWidget(ResolutionLabel);
    auto* icoButtons = new QGridLayout;
    RotateLeftButton = new QPushButton(QStringLiteral("左转90"));
    RotateRightButton = new QPushButton(QStringLiteral("右转90"));
    Rotate180Button = new QPushButton(QStringLiteral("旋转180"));
    ResizeButton = new QPushButton(QStringLiteral("调整分辨率"));
    LoadButton = new QPushButton(QStringLiteral("载入"));
    ClearButton = new QPushButton(QStringLiteral("清除"));
    const QList<QPushButton*> ib{RotateLeftButton, RotateRightButton, Rotate180Button,
                                 ResizeButton,     LoadButton,        ClearButton};
    for (int i = 0; i < ib.size(); ++i)
        icoButtons->addWidget(ib[i], i / 3, i % 3);
    icoLayout->addLayout(icoButtons);
    IcoGroup->setVisible(false);
    baseLayout->addWidget(IcoGroup);
    PropertyContainer = new QWidget;
    PropertyContainer->setObjectName(QStringLiteral("PropertyContainer"));
    new QVBoxLayout(PropertyContainer);
    PropertyContainer->layout()->setContentsMargins(0, 0, 0, 0);
    baseLayout->addWidget(PropertyContainer, 1);
    PageControl->addTab(TabBase, QStringLiteral("基本属性"));

    // 表格属性
    TabGrid = new QWidget;
    auto* gridLayout = new QHBoxLayout(TabGrid);
    GridTree = new QTreeWidget;
    GridTree->setHeaderHidden(true);
    GridTree->setContextMenuPolicy(Qt::CustomContextMenu);
    GridTree->setMaximumWidth(180);
    GridTree->setStyleSheet(QStringLiteral("QTreeView::item:selected:!focus { background: #87CEEB; }"));
    gridLayout->addWidget(GridTree);
    TreeMenu = new QMenu(this);
    NewGridAction = TreeMenu->addAction(QStringLiteral("新建表"));
    EditGridAction = TreeMenu->addAction(QStringLiteral("编辑表"));
    DeleteGridAction = TreeMenu->addAction(QStringLiteral("删除表"));
    auto* right = new QVBoxLayout;
    GridFrame = new TGridFrame;
    AdvGrid = new TDudOzaAdvGrid(GridFrame);
    AdvGrid->SetTag(kLineTypeObjectKind);
    GridFrame->Grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridFrame->Grid(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { GridFrame->PopupMenu()->popup(GridFrame->Grid()->mapToGlobal(p)); });
    right->addWidget(GridFrame);
    GridBar = new QWidget;
    auto* bar = new QHBoxLayout(GridBar);
    bar->setContentsMargins(0, 0, 0, 0);
    RowSpin = new QSpinBox;
    ColSpin = new QSpinBox;
    RowSpin->setRange(0, 1000);
    ColSpin->setRange(0, 1000);
    bar->addWidget(new QLabel(QStringLiteral("行")));
    bar->addWidget(RowSpin);
    bar->addWidget(new QLabel(QStringLiteral("列")));
    bar->addWidget(ColSpin);
    bar->addStretch();
    right->addWidget(GridBar);
    gridLayout->addLayout(right, 1);
    GridFrame->setVisible(false);
    GridBar->setVisible(false);
    PageControl->addTab(TabGrid, QStringLiteral("表格属性"));

    // 图片列表
    TabPic = new QWidget;
    PicList = new QListWidget(TabPic);
    (new QVBoxLayout(TabPic))->addWidget(PicList);
    PageControl->addTab(TabPic, QStringLiteral("图片列表"));

    // 文件列表
    TabFile = new QWidget;
    auto* fileLayout = new QVBoxLayout(TabFile);
    FileGrid = new QTableWidget(1, 6);
    FileGrid->horizontalHeader()->setVisible(false);
    FileGrid->verticalHeader()->setVisible(false);
    FileGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    const QStringList titles{QStringLiteral("序号"),     QStringLiteral("文件名"), QStringLiteral("说明"),
                             QStringLiteral("创建时间"), QStringLiteral("创建者"), QStringLiteral("文件大小")};
    for (int c = 0; c < titles.size(); ++c)
        SetItem(FileGrid, 0, c, titles[c], false);
    fileLayout->addWidget(FileGrid);
    auto* fileButtons = new QHBoxLayout;
    AddFileButton = new QPushButton(QStringLiteral("添加"));
    DeleteFileButton = new QPushButton(QStringLiteral("删除"));
    ExportFileButton = new QPushButton(QStringLiteral("导出"));
    fileButtons->addStretch();
    for (QPushButton* b : {AddFileButton, DeleteFileButton, ExportFileButton})
        fileButtons->addWidget(b);
    fileLayout->addLayout(fileButtons);
    PageControl->addTab(TabFile, QStringLiteral("文件列表"));

    OkButton = new QPushButton(QStringLiteral("确定(&O)"));
    CloseButton = new QPushButton(QStringLiteral("关闭(&C)"));
    HelpButton = new QPushButton(QStringLiteral("帮助(&H)"));
    layout->addLayout(ButtonRow({OkButton, CloseButton, HelpButton}));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowFormHelp(kExplorerHelp); });

    // Wiring.
    connect(GridTree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node, QTreeWidgetItem*) { SelectNode(node); });
    connect(GridTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QTreeWidgetItem* node = GridTree->itemAt(p);
        if (!node)
            return;
        GridTree->setCurrentItem(node);
        if (!node->parent())
            return;
        const TDudOzaGridOption* o = DudOza->GetObjectType()->GetGridOption(node->data(0, Qt::UserRole).toString());
        DeleteGridAction->setEnabled(o && o->IsCustom);
        TreeMenu->popup(GridTree->viewport()->mapToGlobal(p));
    });
    connect(NewGridAction, &QAction::triggered, this, [this] { NewGrid(); });
    connect(EditGridAction, &QAction::triggered, this, [this] { EditGrid(); });
    connect(DeleteGridAction, &QAction::triggered, this, [this] { DeleteGrid(); });
    connect(RowSpin, &QSpinBox::valueChanged, this, [this](int v) { SetRowSpin(v); });
    connect(ColSpin, &QSpinBox::valueChanged, this, [this](int v) { SetColSpin(v); });
    connect(GridFrame->Grid(), &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { CellEditorFor(r, c); });
    connect(LoadButton, &QPushButton::clicked, this, [this] {
        const QString f = OpenFileDialog()(this, QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff)"));
        if (!f.isEmpty())
            LoadIcon(f);
    });
    connect(ClearButton, &QPushButton::clicked, this, [this] { ClearIcon(); });
    connect(RotateLeftButton, &QPushButton::clicked, this, [this] { RotateIcon(-90); });
    connect(RotateRightButton, &QPushButton::clicked, this, [this] { RotateIcon(90); });
    connect(Rotate180Button, &QPushButton::clicked, this, [this] { RotateIcon(180); });
    connect(ResizeButton, &QPushButton::clicked, this, [this] {
        bool ok = false;
        const QString p = QInputDialog::getText(this, QStringLiteral("图片分辨率"), QStringLiteral("百分比："),
                                                QLineEdit::Normal, QStringLiteral("100"), &ok);
        if (ok)
            ResizeIcon(p);
    });
    connect(AddFileButton, &QPushButton::clicked, this, [this] {
        const QString f = OpenFileDialog()(this, QStringLiteral("所有文件 (*)"));
        if (!f.isEmpty())
            AddFile(f);
    });
    // The file row a button acts on; says why there is none.
    const auto fileRow = [this](const QString& what) {
        const int row = FileGrid->currentRow();
        if (row >= 1 && row < FileGrid->rowCount())
            return row;
        ShowMessageBox(FileGrid->rowCount() <= 1 ? QStringLiteral("文件列表中没有文件，无法%1。").arg(what)
                                                 : QStringLiteral("请先在文件列表中选择要%1的文件。").arg(what),
                       MB_OK | MB_ICONWARNING);
        return -1;
    };
    connect(DeleteFileButton, &QPushButton::clicked, this, [this, fileRow] {
        if (const int row = fileRow(QStringLiteral("删除")); row >= 1)
            DeleteFileRow(row);
    });
    connect(ExportFileButton, &QPushButton::clicked, this, [this, fileRow] {
        const int row = fileRow(QStringLiteral("导出"));
        if (row < 1)
            return;
        const QString name = ItemText(FileGrid, row, 1);
        const QString ext = QFileInfo(name).suffix();
        const QString f =
            SaveFileDialog()(this, name, QStringLiteral("*.%1 (*.%1);;所有文件 (*)").arg(ext.isEmpty() ? "*" : ext));
        if (!f.isEmpty())
            ExportFile(row, f);
    });
    connect(FileGrid, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { OpenFileRow(r); });
    connect(OkButton, &QPushButton::clicked, this, [this] { FormClose(true); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { FormClose(false); });
}

TBaseDudOzaloreFrm::~TBaseDudOzaloreFrm()
{
    // The plug-in owns its pages: they leave the window before it frees them.
    for (TDudOzaPluginForm* page : m_pages)
        if (QWidget* w = page->Widget())
            w->setParent(nullptr);
    m_pages.clear();
    DudOza->ClearData();
    delete AdvGrid;
}

void TBaseDudOzaloreFrm::FormInitialize()
{
    PageControl->setCurrentIndex(0);
    GridFrame->OnGridSizeChanged = [this](QObject*, int cols, int rows) {
        const QSignalBlocker a(RowSpin), b(ColSpin);
        RowSpin->setValue(rows - 1);
        ColSpin->setValue(cols - 1);
    };
    OldIndex.clear();
    TDudOzaObjectType* type = DudOza->GetObjectType();
    if (Olines.size() > 1) {
        DudOza->LoadFromOlines(Olines, true);
        if (type->FormWidth * type->FormHeight > 0)
            resize(type->FormWidth, type->FormHeight);
        if (!type->Name.isEmpty())
            setWindowTitle(type->Name);
        DudOza->OnRestoreGridAfter = [this](TDudOzalore*, IDudOzaGrid* grid, const QString&, const TDudOzaObjectType* t,
                                            const TDudOzaGridOption* option) {
            if (grid != AdvGrid)
                return;
            DudOzaGridOption = const_cast<TDudOzaGridOption*>(option);
            if (option) {
                int group = -1;
                const int index = t->IndexOfGridOption(option->Id, group);
                if (group >= 0) {
                    DudOza->GetObjectType()->ItemIndex = group;
                    DudOza->GetObjectType()->Items(group)->ItemIndex = index;
                }
            }
            const QSignalBlocker a(RowSpin), b(ColSpin);
            RowSpin->setValue(grid->RowCount() - 1);
            ColSpin->setValue(grid->ColCount() - 1);
            UpdataGridSetting();
        };
        if (IDudOzaPlugin* plugin = DudOza->Plugin()) {
            if (TDudOzaPluginForm* page = plugin->CreatePropertyForm()) {
                m_pages.append(page);
                PropertyContainer->layout()->addWidget(page->Widget());
            }
            for (TDudOzaPluginForm* page : plugin->CreateFunForms()) {
                if (!page)
                    continue;
                m_pages.append(page);
                auto* tab = new QWidget;
                auto* l = new QVBoxLayout(tab);
                l->setContentsMargins(0, 0, 0, 0);
                l->addWidget(page->Widget());
                PageControl->addTab(tab, page->Caption());
            }
        }
        UpdataTreeView(*type, GridTree, false);
        PageControl->setTabVisible(PageControl->indexOf(TabGrid), type->IsHasGrid);
        PageControl->setTabVisible(PageControl->indexOf(TabPic), type->IsHasPicList);
        PageControl->setTabVisible(PageControl->indexOf(TabFile), type->IsHasFileList);
        if (type->Name != QStringLiteral("工程信息")) {
            QImage picture;
            if (Olines[1].LineGroupTag == kAttachmentLineTag && GetLineGPImage(Olines[1], picture) &&
                !picture.isNull()) {
                Image = picture;
                ResolutionLabel->setText(QStringLiteral("分辨率:%1 × %2").arg(Image.width()).arg(Image.height()));
                ImageFormat =
                    GetString(Olines[1].lineStr, QStringLiteral("ImageFormat="), QStringLiteral("image/jpeg"));
            }
            SetupIcon();
        }
    }
    // The tree's first node is selected when there are several.
    int nodes = 0;
    for (int g = 0; g < GridTree->topLevelItemCount(); ++g)
        nodes += 1 + GridTree->topLevelItem(g)->childCount();
    if (nodes > 1) {
        GridTree->setCurrentItem(GridTree->topLevelItem(0));
        SelectNode(GridTree->topLevelItem(0));
    }
    if (type->IsHasFileList) {
        TMsgNode& files = FileList();
        FileGrid->setRowCount(int(files.Items.size()) + 1);
        for (size_t i = 0; i < files.Items.size(); ++i) {
            const TMsgNode& e = files.Items[i];
            const int r = int(i) + 1;
            SetItem(FileGrid, r, 1, e.StrByName(QStringLiteral("FileName")), false);
            SetItem(FileGrid, r, 2, e.StrByName(QStringLiteral("FileDescribe")));
            SetItem(FileGrid, r, 3, e.StrByName(QStringLiteral("CreateTime")), false);
            SetItem(FileGrid, r, 4, e.StrByName(QStringLiteral("Creator")));
            SetItem(FileGrid, r, 5, QString::number(e.IntByName(QStringLiteral("FileSize"))), false);
        }
        NumberFileRows();
    }
}

void TBaseDudOzaloreFrm::SetupIcon()
{
    const bool show = DudOza->GetObjectType()->IsShowIco;
    IcoGroup->setVisible(show);
    if (!show)
        Image = QImage();
    HasLoadIco = !Image.isNull();
    for (QPushButton* b : {ResizeButton, RotateLeftButton, RotateRightButton, Rotate180Button})
        b->setEnabled(HasLoadIco);
    ResolutionLabel->setVisible(HasLoadIco);
    PaintImage();
}

void TBaseDudOzaloreFrm::PaintImage()
{
    QPixmap canvas(ImageBox->size());
    canvas.fill(ImageBox->palette().color(QPalette::Window));
    QPainter p(&canvas);
    if (Image.isNull() || Image.width() == 0) {
        p.drawText(canvas.rect(), Qt::AlignCenter, QStringLiteral("None"));
    } else {
        QSize s = Image.size();
        if (s.width() > canvas.width() || s.height() > canvas.height())
            s.scale(canvas.size(), Qt::KeepAspectRatio);
        const QRect r((canvas.width() - s.width()) / 2, (canvas.height() - s.height()) / 2, s.width(), s.height());
        p.drawImage(r, Image);
    }
    p.end();
    ImageBox->setPixmap(canvas);
}

void TBaseDudOzaloreFrm::FormClose(bool save)
{
    if (save) {
        if (SaveClick())
            done(QDialog::Accepted);
        return;
    }
    done(QDialog::Rejected);
}

void TBaseDudOzaloreFrm::UpdataGridSetting()
{
    if (!DudOzaGridOption)
        return;
    GridFrame->FixedColCount = !DudOzaGridOption->CanChangeCol;
    GridFrame->FixedRowCount = !DudOzaGridOption->CanChangeRow;
    TJwAdvGrid* g = GridFrame->Grid();
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (QTableWidgetItem* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
    RowSpin->setEnabled(DudOzaGridOption->CanChangeRow);
    ColSpin->setEnabled(DudOzaGridOption->CanChangeCol);
}

// ---- grids ---------------------------------------------------------------------------

void TBaseDudOzaloreFrm::SelectNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    if (node->parent()) {
        const QString id = node->data(0, Qt::UserRole).toString();
        GridFrame->setVisible(true);
        GridBar->setVisible(true);
        if (!OldIndex.isEmpty() && OldIndex != id)
            DudOza->SaveGrid(OldIndex, AdvGrid);
        DudOza->RestoreGrid(id, AdvGrid);
        OldIndex = id;
    } else {
        if (!OldIndex.isEmpty())
            DudOza->SaveGrid(OldIndex, AdvGrid);
        GridFrame->setVisible(false);
        GridBar->setVisible(false);
        OldIndex.clear();
        DudOzaGridOption = nullptr;
    }
}

void TBaseDudOzaloreFrm::RefreshTree(bool isItemIndex)
{
    UpdataTreeView(*DudOza->GetObjectType(), GridTree, isItemIndex);
    SelectNode(GridTree->currentItem());
}

void TBaseDudOzaloreFrm::OpenGridDialog(bool isNew)
{
    TBaseDudOzaloreEditGridFrm dlg(this);
    dlg.IsNew = isNew;
    dlg.FDudOzaObject = DudOza->GetObjectType();
    dlg.FormInitialize();
    const QString shown = OldIndex;
    if (GridDialogRunner()(dlg) != QDialog::Accepted)
        return;
    if (dlg.IsNeedClearGrid && !shown.isEmpty())
        DudOza->GetMsgPack()->Delete(QStringLiteral("Grid_") + shown);
    if (isNew) {
        if (!shown.isEmpty() && !dlg.IsNeedClearGrid)
            DudOza->SaveGrid(shown, AdvGrid);
        OldIndex.clear();
    } else if (!shown.isEmpty()) {
        DudOza->InitializeGrid(shown, AdvGrid, dlg.IsNeedClearGrid);
        if (!GridFrame->isHidden())
            DudOza->SaveGrid(shown, AdvGrid);
        OldIndex.clear();
    }
    RefreshTree(true);
}

void TBaseDudOzaloreFrm::NewGrid() { OpenGridDialog(true); }

void TBaseDudOzaloreFrm::EditGrid()
{
    if (!OldIndex.isEmpty())
        OpenGridDialog(false);
}

void TBaseDudOzaloreFrm::DeleteGrid()
{
    QTreeWidgetItem* node = GridTree->currentItem();
    if (!node || !node->parent())
        return;
    const QString id = node->data(0, Qt::UserRole).toString();
    TDudOzaObjectType* type = DudOza->GetObjectType();
    int group = -1;
    const int index = type->IndexOfGridOption(id, group);
    if (index < 0 || !type->Items(group)->Items(index)->IsCustom)
        return;
    DudOza->GetMsgPack()->Delete(QStringLiteral("Grid_") + id);
    type->Items(group)->Delete(index);
    if (type->Items(group)->Count() == 0)
        type->Delete(group);
    // Nothing is saved under the deleted grid's Id afterwards.
    if (OldIndex == id) {
        OldIndex.clear();
        DudOzaGridOption = nullptr;
    }
    UpdataTreeView(*type, GridTree, false);
    SelectNode(GridTree->currentItem());
}

void TBaseDudOzaloreFrm::SetRowSpin(int value)
{
    AdvGrid->SetRowCount(value + 1);
    if (DudOzaGridOption && DudOzaGridOption->IsAutoNumberCol)
        for (int r = 1; r <= value; ++r)
            AdvGrid->SetCell(0, r, QString::number(r));
}

void TBaseDudOzaloreFrm::SetColSpin(int value)
{
    AdvGrid->SetColCount(value + 1);
    if (DudOzaGridOption && DudOzaGridOption->IsAutoNumberRow)
        for (int c = 1; c <= value; ++c)
            AdvGrid->SetCell(c, 0, QString::number(c));
}

void TBaseDudOzaloreFrm::CellEditorFor(int row, int col)
{
    if (!DudOzaGridOption)
        return;
    const TDudOzaGridEditType* e = DudOzaGridOption->EditorOfCell(col, row);
    if (!e || (e->EditorType != edComboList && e->EditorType != edComboEdit))
        return;
    TJwAdvGrid* g = GridFrame->Grid();
    auto* box = new QComboBox(g);
    box->addItems(e->Args.split(QLatin1Char('/')));
    box->setEditable(e->EditorType == edComboEdit);
    box->setCurrentText(g->Cell(col, row));
    connect(box, &QComboBox::currentTextChanged, g, [g, col, row](const QString& t) { g->SetCell(col, row, t); });
    g->setCellWidget(row, col, box);
}

// ---- icon ----------------------------------------------------------------------------

void TBaseDudOzaloreFrm::LoadIcon(const QString& fileName)
{
    QImage picture(fileName);
    if (picture.isNull()) {
        ShowMessageBox(QStringLiteral("文件打开失败"), MB_OK | MB_ICONWARNING);
        return;
    }
    Image = picture;
    ImageFormat = MimeOfExtension(fileName);
    ResolutionLabel->setText(QStringLiteral("分辨率：%1 × %2").arg(Image.width()).arg(Image.height()));
    SetupIcon();
}

void TBaseDudOzaloreFrm::ClearIcon()
{
    Image = QImage();
    SetupIcon();
}

void TBaseDudOzaloreFrm::RotateIcon(int degrees)
{
    if (Image.isNull())
        return;
    Image = Image.transformed(QTransform().rotate(degrees));
    PaintImage();
}

void TBaseDudOzaloreFrm::ResizeIcon(const QString& percent)
{
    const int64_t p = StrToInt(percent);
    if (Image.isNull())
        return;
    const int w = int(Image.width() * p / 100), h = int(Image.height() * p / 100);
    if (w <= 0 || h <= 0)
        return;
    Image = Image.convertToFormat(QImage::Format_ARGB32).scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ResolutionLabel->setText(QStringLiteral("%1 × %2").arg(w).arg(h));
    PaintImage();
}

// ---- files ---------------------------------------------------------------------------

TMsgNode& TBaseDudOzaloreFrm::FileList()
{
    TMsgNode& files = DudOza->GetMsgPack()->ForcePath(kFileList);
    if (files.kind != TMsgNode::mkMap)
        files = TMsgNode::NewMap();
    return files;
}

void TBaseDudOzaloreFrm::NumberFileRows()
{
    for (int r = 1; r < FileGrid->rowCount(); ++r)
        SetItem(FileGrid, r, 0, QString::number(r), false);
}

void TBaseDudOzaloreFrm::AddFile(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        ShowMessageBox(QStringLiteral("文件打开失败"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QByteArray bytes = f.readAll();
    const QDateTime now = QDateTime::currentDateTime();
    TMsgNode& files = FileList();
    qint64 key = now.toMSecsSinceEpoch();
    while (files.ItemByName(QString::number(key)))
        ++key;
    TMsgNode& entry = files.ForcePath(QString::number(key));
    entry = TMsgNode::NewMap();
    const QString name = QFileInfo(fileName).fileName();
    entry.ForcePath(QStringLiteral("FileName")) = TMsgNode::FromStr(name);
    entry.ForcePath(QStringLiteral("File")) = TMsgNode::FromBin(bytes);
    const int r = FileGrid->rowCount();
    FileGrid->setRowCount(r + 1);
    SetItem(FileGrid, r, 1, name, false);
    SetItem(FileGrid, r, 2, QString());
    SetItem(FileGrid, r, 3, DateTimeText(now), false);
    SetItem(FileGrid, r, 4, QString());
    SetItem(FileGrid, r, 5, QString::number(bytes.size()), false);
    NumberFileRows();
}

void TBaseDudOzaloreFrm::DeleteFileRow(int row)
{
    TMsgNode& files = FileList();
    if (row < 1 || row >= FileGrid->rowCount())
        return;
    FileGrid->removeRow(row);
    if (size_t(row - 1) < files.Items.size()) {
        files.Items.erase(files.Items.begin() + (row - 1));
        files.Keys.erase(files.Keys.begin() + (row - 1));
    }
    NumberFileRows();
}

void TBaseDudOzaloreFrm::ExportFile(int row, const QString& fileName)
{
    TMsgNode& files = FileList();
    if (row < 1 || size_t(row - 1) >= files.Items.size())
        return;
    const TMsgNode* bin = files.Items[size_t(row - 1)].ItemByName(QStringLiteral("File"));
    const QByteArray bytes = bin ? bin->Bin : QByteArray();
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ShowMessageBox(QStringLiteral("文件保存失败：%1").arg(fileName), MB_OK | MB_ICONWARNING);
        return;
    }
    f.close();
    if (IsExecutableAttachment(fileName, bytes)) {
        ShowMessageBox(QStringLiteral("文件已导出到%1。程序和脚本文件不会自动打开。").arg(fileName),
                       MB_OK | MB_ICONINFORMATION);
        return;
    }
    OpenWithDefaultProgram(fileName);
}

void TBaseDudOzaloreFrm::OpenFileRow(int row)
{
    TMsgNode& files = FileList();
    if (row < 1 || size_t(row - 1) >= files.Items.size())
        return;
    TMsgNode& entry = files.Items[size_t(row - 1)];
    const TMsgNode* bin = entry.ItemByName(QStringLiteral("File"));
    QByteArray bytes = bin ? bin->Bin : QByteArray();
    const QString name = SanitizedAttachmentName(entry.StrByName(QStringLiteral("FileName")));
    static const QStringList documents{QStringLiteral("doc"),  QStringLiteral("docx"), QStringLiteral("xls"),
                                       QStringLiteral("xlsx"), QStringLiteral("csv"),  QStringLiteral("txt"),
                                       QStringLiteral("dwg"),  QStringLiteral("zeri")};
    if (documents.contains(QFileInfo(name).suffix().toLower()) && !IsExecutableAttachment(name, bytes)) {
        if (EditStreamInFileEditFrm(bytes, name, this))
            entry.ForcePath(QStringLiteral("File")) = TMsgNode::FromBin(bytes);
        return;
    }
    const QString folder = AttachmentFolder();
    if (folder.isEmpty()) {
        ShowMessageBox(QStringLiteral("文件打开失败"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) {
        ShowMessageBox(QStringLiteral("文件打开失败"), MB_OK | MB_ICONWARNING);
        return;
    }
    f.close();
    if (IsExecutableAttachment(name, bytes)) {
        ShowMessageBox(QStringLiteral("“%1”是程序或脚本文件，为安全起见不会打开，已保存到%2。")
                           .arg(name, QDir::toNativeSeparators(path)),
                       MB_OK | MB_ICONWARNING);
        return;
    }
    OpenWithDefaultProgram(path);
}

// ---- saving --------------------------------------------------------------------------

bool TBaseDudOzaloreFrm::SaveClick()
{
    TDudOzaObjectType* type = DudOza->GetObjectType();
    if (type->IsHasGrid && !OldIndex.isEmpty())
        DudOza->SaveGrid(OldIndex, AdvGrid);
    if (type->IsHasFileList) {
        TMsgNode& files = FileList();
        for (int r = 1; r < FileGrid->rowCount() && size_t(r - 1) < files.Items.size(); ++r) {
            TMsgNode& e = files.Items[size_t(r - 1)];
            e.ForcePath(QStringLiteral("FileName")) = TMsgNode::FromStr(ItemText(FileGrid, r, 1));
            e.ForcePath(QStringLiteral("FileDescribe")) = TMsgNode::FromStr(ItemText(FileGrid, r, 2));
            const QDateTime t = QDateTime::fromString(ItemText(FileGrid, r, 3), QStringLiteral("yyyy/MM/dd HH:mm:ss"));
            if (!t.isValid()) {
                ShowMessageBox(QStringLiteral("“%1”不是有效的日期时间").arg(ItemText(FileGrid, r, 3)),
                               MB_OK | MB_ICONERROR);
                return false;
            }
            e.ForcePath(QStringLiteral("CreateTime")) = TMsgNode::FromStr(DateTimeText(t));
            e.ForcePath(QStringLiteral("Creator")) = TMsgNode::FromStr(ItemText(FileGrid, r, 4));
            int64_t size = 0;
            if (!TryStrToInt(ItemText(FileGrid, r, 5), size)) {
                ShowMessageBox(QStringLiteral("“%1”不是有效的整数").arg(ItemText(FileGrid, r, 5)),
                               MB_OK | MB_ICONERROR);
                return false;
            }
            e.ForcePath(QStringLiteral("FileSize")) = TMsgNode::FromInt(size);
        }
    }
    TOLines result = DudOza->SaveToOlines();
    if (!Image.isNull()) {
        try {
            SaveGPImageToLine(result[1], Image, ImageFormat);
        } catch (const TarvolaError& e) {
            ShowMessageBox(e.message(), MB_OK | MB_ICONERROR);
            return false;
        }
        Parse(result[1].lineStr, QStringLiteral("Width="), QString::asprintf("%.15f", double(Image.width())));
        Parse(result[1].lineStr, QStringLiteral("Height="), QString::asprintf("%.15f", double(Image.height())));
        Parse(result[1].lineStr, QStringLiteral("ImageFormat="), ImageFormat);
        Parse(result[1].lineStr, QStringLiteral("Scale="), QStringLiteral("1"));
    } else {
        result[1].LineGroupTag = 0;
    }
    Parse(result[1].lineStr, QStringLiteral("IsShowPic="),
          !Image.isNull() && type->IsShowIco ? QStringLiteral("-1") : QStringLiteral("0"));
    Olines = result;
    return true;
}
