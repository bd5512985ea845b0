#include "RibbonDev.h"

#include "PageHistory.h"
#include "RibbonIcons.h"
#include "RibbonRegisterCommand.h"
#include "desktop/DefaultProgram.h"
#include "forms/ShellDialogsForm.h"
#include "records/MessageBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>

namespace {
TfrmRibbonDev* g_ribbonWindow = nullptr;

enum Category
{
    catFile,
    catClipboard,
    catView,
    catDraw,
    catEdit,
    catAutoCad,
    catSafety,
    // 7 and 8: the calculation categories that the areas' commands fill.
    catProject = 9,
    catOther,
};

const char* const kTagProperty = "Tag";
const char* const kCategoryProperty = "Category";
// Items of forms that only a plug-in offers: left out of the ribbon while no
// command is registered for them.
const char* const kPluginFormProperty = "PluginForm";

int TagOf(const QAction* a) { return a ? a->property(kTagProperty).toInt() : 0; }
} // namespace

TfrmRibbonDev* RibbonWindow() { return g_ribbonWindow; }

// Lays out the buttons of one ribbon group: small buttons in columns of
// three, large buttons over the full height, separators between segments.
struct TfrmRibbonDev::GroupBuilder
{
    TfrmRibbonDev* w;
    QGridLayout* grid;
    int col = 0;
    int row = 0;

    GroupBuilder(TfrmRibbonDev* window, QHBoxLayout* tabRow, const QString& title) : w(window)
    {
        auto* frame = new QFrame;
        frame->setObjectName(title);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* v = new QVBoxLayout(frame);
        v->setContentsMargins(3, 3, 3, 1);
        v->setSpacing(1);
        grid = new QGridLayout;
        grid->setSpacing(1);
        v->addLayout(grid, 1);
        auto* label = new QLabel(title);
        label->setAlignment(Qt::AlignCenter);
        v->addWidget(label);
        tabRow->addWidget(frame);
    }
    QToolButton* Button(QAction* item, bool large)
    {
        auto* b = new QToolButton;
        b->setDefaultAction(item);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRaise(true);
        b->setToolButtonStyle(item->icon().isNull() ? Qt::ToolButtonTextOnly
                              : large               ? Qt::ToolButtonTextUnderIcon
                                                    : Qt::ToolButtonTextBesideIcon);
        b->setIconSize(large ? QSize(32, 32) : QSize(16, 16));
        b->setSizePolicy(QSizePolicy::Preferred, large ? QSizePolicy::Expanding : QSizePolicy::Preferred);
        if (!w->m_buttons.contains(item))
            w->m_buttons.insert(item, b);
        return b;
    }
    QToolButton* Small(QAction* item)
    {
        QToolButton* b = Button(item, false);
        grid->addWidget(b, row, col);
        if (++row == 3) {
            row = 0;
            ++col;
        }
        return b;
    }
    QToolButton* Large(QAction* item)
    {
        if (row != 0) {
            row = 0;
            ++col;
        }
        QToolButton* b = Button(item, true);
        grid->addWidget(b, 0, col, 3, 1);
        ++col;
        return b;
    }
    void Separator()
    {
        if (row != 0) {
            row = 0;
            ++col;
        }
        auto* line = new QFrame;
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        grid->addWidget(line, 0, col, 3, 1);
        ++col;
    }
    // A button with a drop-down menu: MenuButtonPopup runs the item on its
    // main part and opens the menu on its arrow; InstantPopup only opens it.
    QToolButton* DropDown(QAction* item, QMenu* menu, QToolButton::ToolButtonPopupMode mode, bool large = false)
    {
        QToolButton* b = large ? Large(item) : Small(item);
        b->setMenu(menu);
        b->setPopupMode(mode);
        return b;
    }
};

TfrmRibbonDev::TfrmRibbonDev(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmRibbonDev"));
    setWindowTitle(QStringLiteral("TARVOLA 2016"));
    g_ribbonWindow = this;

    auto* client = new QWidget;
    m_clientLayout = new QVBoxLayout(client);
    m_clientLayout->setContentsMargins(0, 0, 0, 0);
    m_clientLayout->setSpacing(0);
    m_ribbonArea = new QWidget;
    m_ribbonArea->setObjectName(QStringLiteral("dxRibbon1"));
    auto* ribbonLayout = new QVBoxLayout(m_ribbonArea);
    ribbonLayout->setContentsMargins(0, 0, 0, 0);
    ribbonLayout->setSpacing(0);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(2, 2, 2, 0);
    m_appButton = new QToolButton;
    m_appButton->setObjectName(QStringLiteral("dxBarApplicationMenu1"));
    m_appButton->setText(QStringLiteral("文件"));
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appButton->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_appButton);
    m_quickBar = new QToolBar;
    m_quickBar->setObjectName(QStringLiteral("dxBarManager1Bar1"));
    m_quickBar->setFocusPolicy(Qt::NoFocus);
    top->addWidget(m_quickBar);
    top->addStretch(1);
    m_documentLabel = new QLabel;
    top->addWidget(m_documentLabel);
    ribbonLayout->addLayout(top);
    m_tabs = new QTabWidget;
    m_tabs->setFocusPolicy(Qt::NoFocus);
    m_tabs->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ribbonLayout->addWidget(m_tabs);
    m_clientLayout->addWidget(m_ribbonArea);
    m_clientLayout->addStretch(1);
    setCentralWidget(client);
    m_webLink = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(MakerWebAddress()));
    m_webLink->setObjectName(QStringLiteral("LinkLabel1"));
    connect(m_webLink, &QLabel::linkActivated, this, [](const QString& url) { OpenWebPage(url); });
    statusBar()->addPermanentWidget(m_webLink);

    BuildApplicationMenu();
    BuildQuickAccessBar();
    BuildRibbon();
    BuildPaintBoxMenu();

    // Enter and Space both finish the current mode (command 23).
    actEnter = new QAction(this);
    actEnter->setObjectName(QStringLiteral("actEnter"));
    actEnter->setShortcut(QKeySequence(Qt::Key_Return));
    actSpace = new QAction(this);
    actSpace->setObjectName(QStringLiteral("actSpace"));
    actSpace->setShortcut(QKeySequence(Qt::Key_Space));
    for (QAction* a : {actEnter, actSpace}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [] { ExecuteRibbonCommand(23); });
    }
    // Shortcuts of the ribbon items work anywhere in the window.
    for (QAction* item : std::as_const(m_items))
        addAction(item);

    // Return and Space finish the drawing modes, but not while the user
    // types into an edit field (renaming a page, a spin box in a form).
    qApp->installEventFilter(this);

    m_tabs->setCurrentIndex(0);
    resize(1280, 800);
}

bool TfrmRibbonDev::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool modeKey =
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) &&
            !(key->modifiers() & ~Qt::KeypadModifier);
        if (modeKey && (qobject_cast<QLineEdit*>(watched) || qobject_cast<QAbstractSpinBox*>(watched) ||
                        qobject_cast<QTextEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched))) {
            event->accept(); // the key goes to the edit field
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

TfrmRibbonDev::~TfrmRibbonDev()
{
    if (g_ribbonWindow == this)
        g_ribbonWindow = nullptr;
    if (UICommandsHelper() == this)
        SetUICommandsHelper(nullptr);
}

QStringList TfrmRibbonDev::Categories()
{
    return {QStringLiteral("文件"),     QStringLiteral("剪切板"),   QStringLiteral("视图"),
            QStringLiteral("绘图"),     QStringLiteral("图形编辑"), QStringLiteral("AutoCAD"),
            QStringLiteral("安全计算"), QStringLiteral("测量计算"), QStringLiteral("铁路桥梁"),
            QStringLiteral("项目信息"), QStringLiteral("其他命令")};
}

QAction* TfrmRibbonDev::CreateItem(quint32 id, const QString& caption, int category, bool checkable)
{
    auto* item = new QAction(caption, this);
    item->setToolTip(caption);
    item->setIcon(CommandIcon(id));
    item->setProperty(kTagProperty, int(id));
    item->setProperty(kCategoryProperty, category);
    item->setCheckable(checkable);
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, this, [this, item] { dxBarManager1ClickItem(item); });
    m_items.append(item);
    return item;
}

QAction* TfrmRibbonDev::CreateItem(const TUICommandDescriptor& command)
{
    const int category = int(Categories().indexOf(QString::fromUtf16(command.Group.Category)));
    QAction* item = CreateItem(command.Id, command.Caption, category < 0 ? int(catOther) : category, command.Checkable);
    item->setIcon(CommandIcon(command.IconTheme, command.Icon));
    if (!command.ObjectName.isEmpty())
        item->setObjectName(command.ObjectName);
    if (command.PluginForm)
        item->setProperty(kPluginFormProperty, true);
    return item;
}

QAction* TfrmRibbonDev::CreateItem(quint32 id, int category, bool checkable)
{
    return CreateItem(id, UICommandCaption(id), category, checkable);
}

void TfrmRibbonDev::BuildApplicationMenu()
{
    m_appMenu = new QMenu(this);
    m_appMenu->setObjectName(QStringLiteral("dxBarApplicationMenu1Menu"));
    for (quint32 id : {3u, 4u, 5u, 6u})
        m_appMenu->addAction(CreateItem(id, catFile));
    m_appMenu->addSeparator();
    m_appMenu->addAction(CreateItem(9, catFile));
    m_recentHeader = m_appMenu->addSection(QStringLiteral("最近工程"));
    m_recentEnd = m_appMenu->addSeparator();
    QAction* settings = CreateItem(0, QStringLiteral("设置"), catFile);
    settings->setObjectName(QStringLiteral("dxbrbtnSettings"));
    // The footer button runs no command; its tip points to the settings the
    // drawing window does offer.
    settings->setEnabled(false);
    settings->setToolTip(QStringLiteral("特征点捕捉的设置：在绘图窗口的“捕捉”按钮上按鼠标右键"));
    m_appMenu->addAction(settings);
    m_appMenu->addAction(CreateItem(10, catFile));
    m_appButton->setMenu(m_appMenu);
}

void TfrmRibbonDev::BuildQuickAccessBar()
{
    for (quint32 id : {3u, 4u, 5u, 6u})
        if (QAction* item = ItemOfCommand(id))
            m_quickBar->addAction(item);
    m_touch = CreateItem(0, QStringLiteral("触摸"), catOther, true);
    m_touch->setObjectName(QStringLiteral("dxbrbtnTouch"));
    connect(m_touch, &QAction::toggled, this, [this](bool down) {
        // Touch mode: larger buttons for fingers.
        m_ribbonArea->setStyleSheet(down ? QStringLiteral("QToolButton { min-height: 30px; padding: 4px; }")
                                         : QString());
        FitRibbonHeight();
    });
    m_quickBar->addAction(m_touch);
}

void TfrmRibbonDev::BuildRibbon()
{
    // Each tab's groups sit in a scroll area: a window narrower than the
    // groups keeps them all reachable by scrolling the ribbon sideways.
    const auto newTab = [this](const QString& caption) {
        auto* page = new QWidget;
        page->setObjectName(caption);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(2, 2, 2, 2);
        row->setSpacing(3);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(caption + QStringLiteral("Scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(page);
        m_tabs->addTab(scroll, caption);
        return row;
    };

    // Tabs and groups follow the order keys of their first items; the items
    // of a group follow theirs.
    const QList<TUICommandDescriptor> commands = UIRibbonCommands();
    QList<QString> tabs;
    QHash<QString, QList<QString>> groups;
    for (const TUICommandDescriptor& d : commands) {
        const QString tab = QString::fromUtf16(d.Group.Tab);
        if (!tabs.contains(tab))
            tabs.append(tab);
        const QString group = QString::fromUtf16(d.Group.Caption);
        if (!groups[tab].contains(group))
            groups[tab].append(group);
    }
    for (const QString& tabCaption : std::as_const(tabs)) {
        QHBoxLayout* tab = newTab(tabCaption);
        for (const QString& groupCaption : std::as_const(groups[tabCaption])) {
            GroupBuilder g(this, tab, groupCaption);
            QHash<QString, QMenu*> menus; // the group's drop-downs by caption
            for (const TUICommandDescriptor& d : commands) {
                if (QString::fromUtf16(d.Group.Tab) != tabCaption ||
                    QString::fromUtf16(d.Group.Caption) != groupCaption)
                    continue;
                if (d.SeparatorBefore)
                    g.Separator();
                QAction* item = CreateItem(d);
                switch (d.Place) {
                case TUICommandPlace::None: break;
                case TUICommandPlace::Small: g.Small(item); break;
                case TUICommandPlace::Large: g.Large(item); break;
                case TUICommandPlace::Split:
                case TUICommandPlace::LargeSplit: {
                    // A gallery's menu is made when its entries are filled in.
                    QMenu* menu = d.IsGallery ? nullptr : new QMenu(this);
                    if (menu)
                        menus.insert(d.Caption, menu);
                    g.DropDown(item, menu, QToolButton::MenuButtonPopup, d.Place == TUICommandPlace::LargeSplit);
                    break;
                }
                case TUICommandPlace::Menu: {
                    auto* menu = new QMenu(this);
                    menus.insert(d.Caption, menu);
                    g.DropDown(item, menu, QToolButton::InstantPopup);
                    break;
                }
                case TUICommandPlace::MenuItem:
                    if (QMenu* menu = menus.value(d.Menu))
                        menu->addAction(item);
                    break;
                }
            }
        }
        tab->addStretch(1);
    }
    FitRibbonHeight();
}

void TfrmRibbonDev::FitRibbonHeight()
{
    // The ribbon is as high as its highest tab plus a scroll bar.
    int height = 0;
    for (int i = 0; i < m_tabs->count(); ++i)
        if (auto* scroll = qobject_cast<QScrollArea*>(m_tabs->widget(i)))
            height = std::max(height, scroll->widget()->sizeHint().height());
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setFixedHeight(height + bar + 2);
}

void TfrmRibbonDev::BuildPaintBoxMenu()
{
    m_paintBoxMenu = new QMenu(this);
    m_paintBoxMenu->setObjectName(QStringLiteral("dxrbnpmnPaintBox"));
    const auto link = [this](QMenu* menu, quint32 id) {
        if (QAction* item = ItemOfCommand(id))
            menu->addAction(item);
    };
    m_paintBoxMenu->addAction(CreateItem(23, catOther));
    for (quint32 id : {31u, 32u, 30u, 33u})
        link(m_paintBoxMenu, id);
    m_paintBoxMenu->addAction(CreateItem(25, catOther));
    m_paintBoxMenu->addAction(CreateItem(48, QStringLiteral("对象移动"), catEdit));
    m_paintBoxMenu->addAction(CreateItem(47, QStringLiteral("对象复制"), catEdit));
    m_paintBoxMenu->addSeparator();
    for (quint32 id : {14u, 15u, 16u, 17u, 21u, 22u})
        link(m_paintBoxMenu, id);
    m_paintBoxMenu->addSeparator();
    // The sub-menu buttons carry no id; they only open their menu.
    QMenu* draw = m_paintBoxMenu->addMenu(QStringLiteral("绘图"));
    for (quint32 id : {37u, 38u, 39u, 40u, 42u, 43u, 44u, 45u})
        link(draw, id);
    QMenu* edit = m_paintBoxMenu->addMenu(QStringLiteral("编辑"));
    for (quint32 id : {47u, 48u, 49u, 50u, 51u, 52u, 53u, 54u, 55u, 56u, 57u, 58u})
        link(edit, id);
    QMenu* dim = m_paintBoxMenu->addMenu(QStringLiteral("标注"));
    link(dim, 41);
    link(dim, 113);
    m_paintBoxMenu->addSeparator();
    link(m_paintBoxMenu, 62);
    link(m_paintBoxMenu, 63);
    m_paintBoxMenu->addSeparator();
    link(m_paintBoxMenu, 59);
    link(m_paintBoxMenu, 60);
}

QAction* TfrmRibbonDev::ItemOfCommand(quint32 commandId) const
{
    for (QAction* item : m_items) {
        const int tag = TagOf(item);
        if (tag >= 0 && quint32(tag) == commandId)
            return item;
    }
    return nullptr;
}

void TfrmRibbonDev::DockMainForm(QWidget* mainForm)
{
    if (m_mainForm) {
        m_clientLayout->removeWidget(m_mainForm);
        m_mainForm->setParent(nullptr);
    }
    m_mainForm = mainForm;
    if (mainForm) {
        // The drawing window takes the whole client area below the ribbon.
        QLayoutItem* stretch = m_clientLayout->itemAt(m_clientLayout->count() - 1);
        if (stretch && stretch->spacerItem())
            delete m_clientLayout->takeAt(m_clientLayout->count() - 1);
        mainForm->setParent(centralWidget());
        m_clientLayout->addWidget(mainForm, 1);
        mainForm->show();
    }
    setWindowTitle(QStringLiteral("TARVOLA 2017"));
}

void TfrmRibbonDev::PopupPaintBoxMenu() { m_paintBoxMenu->popup(QCursor::pos()); }

void TfrmRibbonDev::SetDocumentName(const QString& value)
{
    m_documentName = value;
    m_documentLabel->setText(value);
    setWindowTitle(value.isEmpty() ? QStringLiteral("TARVOLA 2017")
                                   : QFileInfo(value).fileName() + QStringLiteral(" - TARVOLA 2017"));
}

void TfrmRibbonDev::UpdateCommandStates()
{
    std::shared_ptr<IUIRibbonCommandManger> manager = GetUIRibbonCommandManger();
    for (QAction* item : std::as_const(m_items)) {
        const int tag = TagOf(item);
        if (tag <= 0)
            continue;
        QToolButton* button = m_buttons.value(item);
        const bool hasMenu = button && button->menu() && !button->menu()->isEmpty();
        bool enabled = hasMenu || (manager && manager->IsCommandAvailable(quint32(tag)));
        // Undo and redo only when there is a step to take.
        if (tag == 18)
            enabled = enabled && PageHistory().CanUndo();
        else if (tag == 19)
            enabled = enabled && PageHistory().CanRedo();
        item->setEnabled(enabled);
        if (item->property(kPluginFormProperty).toBool()) {
            item->setVisible(enabled);
            if (button)
                button->setVisible(enabled);
        }
    }
}

void TfrmRibbonDev::dxBarManager1ClickItem(QAction* clickedItem)
{
    if (!clickedItem || clickedItem->property(kCategoryProperty).toInt() == -1)
        return;
    const int tag = TagOf(clickedItem);
    if (tag <= 0)
        return; // items without an id: no command
    if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger())
        m->OnCommandExecute(quint32(tag));
}

void TfrmRibbonDev::GalleryItemClick(quint32 galleryCommandId, int itemIndex)
{
    if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger())
        m->OnCommandCollectionSelect(galleryCommandId, itemIndex);
}

void TfrmRibbonDev::dxBarApplicationMenu1ExtraPaneItemClick(int index)
{
    if (index < 0 || index >= m_recentItems.size())
        return;
    const QString fileName = m_recentItems.at(index)->data().toString();
    if (OnCloseQuery && !OnCloseQuery())
        return;
    if (OnOpenRecentProject)
        OnOpenRecentProject(fileName);
}

void TfrmRibbonDev::closeEvent(QCloseEvent* event)
{
    if (OnCloseQuery && !OnCloseQuery()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TfrmRibbonDev::SetItemShortCut(quint32 commandId, const QKeySequence& shortCut)
{
    QAction* item = ItemOfCommand(commandId);
    if (!item)
        return;
    // Enter and Space belong to the window's own actions; an item with the
    // same key only shows it, so the key is never ambiguous.
    const bool taken = (actEnter && actEnter->shortcut() == shortCut) || (actSpace && actSpace->shortcut() == shortCut);
    item->setShortcutContext(taken ? Qt::WidgetShortcut : Qt::WindowShortcut);
    item->setShortcut(shortCut);
}

bool TfrmRibbonDev::GetItemEnabled(quint32 commandId)
{
    QAction* item = ItemOfCommand(commandId);
    return item && item->isEnabled();
}

void TfrmRibbonDev::SetItemEnabled(quint32 commandId, bool value)
{
    if (QAction* item = ItemOfCommand(commandId))
        item->setEnabled(value);
}

bool TfrmRibbonDev::GetItemDown(quint32 commandId)
{
    QAction* item = ItemOfCommand(commandId);
    return item && item->isCheckable() && item->isChecked();
}

void TfrmRibbonDev::SetItemDown(quint32 commandId, bool value)
{
    QAction* item = ItemOfCommand(commandId);
    if (item && item->isCheckable()) {
        const QSignalBlocker block(item);
        item->setChecked(value);
    }
}

void TfrmRibbonDev::BeginRecentUpdate() { m_appMenu->setUpdatesEnabled(false); }

void TfrmRibbonDev::EndRecentUpdate() { m_appMenu->setUpdatesEnabled(true); }

void TfrmRibbonDev::ClearRecent()
{
    for (QAction* a : std::as_const(m_recentItems)) {
        m_appMenu->removeAction(a);
        a->deleteLater();
    }
    m_recentItems.clear();
}

void TfrmRibbonDev::AddRecent(const QString& displayText, const QString& text)
{
    auto* a = new QAction(displayText, m_appMenu);
    a->setData(text);
    a->setToolTip(text);
    m_appMenu->insertAction(m_recentEnd, a);
    const int index = m_recentItems.size();
    m_recentItems.append(a);
    connect(a, &QAction::triggered, this, [this, index] { dxBarApplicationMenu1ExtraPaneItemClick(index); });
}

QMenu* TfrmRibbonDev::GalleryMenu(QToolButton* button, quint32 commandId)
{
    if (QMenu* existing = button->menu())
        return existing;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Gallery%1").arg(commandId));
    menu->setProperty(kTagProperty, int(commandId));
    button->setMenu(menu);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return menu;
}

void TfrmRibbonDev::FillGallery(quint32 commandId, const TUIRibbonCommandCollectionItems& items)
{
    QAction* item = ItemOfCommand(commandId);
    QToolButton* button = m_buttons.value(item);
    if (!button)
        return;
    QMenu* menu = GalleryMenu(button, commandId);
    menu->clear();
    menu->setToolTipsVisible(true);
    for (int i = 0; i < items.size(); ++i) {
        const TUIRibbonCommandCollectionItem& entry = items.at(i);
        QAction* a = menu->addAction(entry.Description);
        a->setData(i);
        if (!entry.ImageFile.isEmpty() && QFileInfo::exists(entry.ImageFile))
            a->setIcon(QIcon(entry.ImageFile));
        if (!entry.Unavailable.isEmpty()) {
            a->setEnabled(false);
            a->setToolTip(entry.Unavailable);
            a->setStatusTip(entry.Unavailable);
        }
        connect(a, &QAction::triggered, this, [this, commandId, i] { GalleryItemClick(commandId, i); });
    }
}
