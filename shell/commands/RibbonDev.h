#pragma once
// The application's main window: a ribbon (tabs of groups of buttons,
// drop-down galleries, an application menu with the recent projects and a
// quick-access bar) above the docked drawing window. Every item carries its
// command id in its tag; a click is handed to the ribbon command manager. It
// offers the manager and the project manager the IUICommamdsHelper.
#include "RibbonRegisterCommand.h"
#include "UIRibbonCommandManger.h"

#include <QHash>
#include <QMainWindow>

#include <functional>

class QLabel;
class QMenu;
class QTabWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;

class TfrmRibbonDev : public QMainWindow, public IUICommamdsHelper
{
    Q_OBJECT
public:
    explicit TfrmRibbonDev(QWidget* parent = nullptr);
    ~TfrmRibbonDev() override;

    // Item categories, in order.
    static QStringList Categories();

    // Docks the drawing window below the ribbon, shows it and sets the
    // caption "TARVOLA 2017".
    void DockMainForm(QWidget* mainForm);
    QWidget* MainForm() const { return m_mainForm; }
    // Pops the context menu of the drawing area up at the mouse position.
    void PopupPaintBoxMenu();
    void SetDocumentName(const QString& value);
    QString DocumentName() const { return m_documentName; }

    // Enables the items whose id runs something (a handler or gallery items)
    // and disables those whose command is not available in this program.
    void UpdateCommandStates();

    // Asked before the window closes and before a recent project is opened;
    // false keeps everything as it is. Without it closing is allowed.
    std::function<bool()> OnCloseQuery;
    // Opens a project chosen in the recent list (after OnCloseQuery said yes).
    std::function<void(const QString& fileName)> OnOpenRecentProject;

    // IUICommamdsHelper
    void SetItemShortCut(quint32 commandId, const QKeySequence& shortCut) override;
    bool GetItemEnabled(quint32 commandId) override;
    void SetItemEnabled(quint32 commandId, bool value) override;
    bool GetItemDown(quint32 commandId) override;
    void SetItemDown(quint32 commandId, bool value) override;
    void BeginRecentUpdate() override;
    void EndRecentUpdate() override;
    void ClearRecent() override;
    void AddRecent(const QString& displayText, const QString& text) override;
    void FillGallery(quint32 commandId, const TUIRibbonCommandCollectionItems& items) override;

    // Items in creation order (the bar manager's item list); the first item
    // with a tag is the one the helper acts on.
    const QList<QAction*>& Items() const { return m_items; }
    QAction* ItemOfCommand(quint32 commandId) const;
    QToolButton* ButtonOf(QAction* item) const { return m_buttons.value(item); }
    QTabWidget* Ribbon() const { return m_tabs; }
    QMenu* ApplicationMenu() const { return m_appMenu; }
    QMenu* PaintBoxMenu() const { return m_paintBoxMenu; }
    QToolBar* QuickAccessBar() const { return m_quickBar; }
    QList<QAction*> RecentItems() const { return m_recentItems; }
    // The link to the maker's web site in the status bar.
    QLabel* WebLinkLabel() const { return m_webLink; }

    // The click of an item: executes its tag through the command manager.
    void dxBarManager1ClickItem(QAction* clickedItem);
    // A pick in a drop-down gallery: the gallery's tag is the command id, the
    // entry's tag its position.
    void GalleryItemClick(quint32 galleryCommandId, int itemIndex);
    void dxBarApplicationMenu1ExtraPaneItemClick(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct GroupBuilder;
    QAction* CreateItem(quint32 id, const QString& caption, int category, bool checkable = false);
    QAction* CreateItem(quint32 id, int category, bool checkable = false);
    QAction* CreateItem(const TUICommandDescriptor& command);
    void BuildRibbon();
    void BuildApplicationMenu();
    void BuildQuickAccessBar();
    void BuildPaintBoxMenu();
    void FitRibbonHeight();
    QMenu* GalleryMenu(QToolButton* button, quint32 commandId);

    QList<QAction*> m_items;
    QHash<QAction*, QToolButton*> m_buttons;
    QWidget* m_ribbonArea = nullptr;
    QTabWidget* m_tabs = nullptr;
    QToolBar* m_quickBar = nullptr;
    QToolButton* m_appButton = nullptr;
    QMenu* m_appMenu = nullptr;
    QAction* m_recentHeader = nullptr;
    QAction* m_recentEnd = nullptr;
    QList<QAction*> m_recentItems;
    QMenu* m_paintBoxMenu = nullptr;
    QAction* m_touch = nullptr;
    QAction* actEnter = nullptr;
    QAction* actSpace = nullptr;
    QLabel* m_documentLabel = nullptr;
    QLabel* m_webLink = nullptr;
    QVBoxLayout* m_clientLayout = nullptr;
    QWidget* m_mainForm = nullptr;
    QString m_documentName;
};

// The application's ribbon window (null while there is none).
TfrmRibbonDev* RibbonWindow();
