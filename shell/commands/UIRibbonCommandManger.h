#pragma once
// The ribbon command manager: the one service that maps a command id to the
// code that runs it. The command table and plug-ins register handlers,
// keyboard shortcuts and gallery items under ids; the ribbon window hands
// clicks, shortcuts and gallery picks to it by id. It knows nothing of what a
// command does.
#include "services/QPluginsEx.h"

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>

class QWidget;

using TUIRibbonCommandExecuteEvent = std::function<void(quint32 commandId)>;
using TUIRibbonCommandCollectionSelectEvent =
    std::function<void(quint32 commandId, const QString& caption, int tag, const QString& tagStr)>;

struct TUIRibbonCommandCollectionItem
{
    QString Description; // caption followed by seven blanks
    QString TagStr;
    QString ImageFile; // full path of a picture, or empty
    int Tag = 0;
    TUIRibbonCommandCollectionSelectEvent OnExecute;
    // Why the item cannot be picked yet (its form is not built into the
    // program); empty for an item that can. Shown disabled with this tip.
    QString Unavailable;
    // The object whose handler this is (see TRibbonCommandOwnerScope).
    const void* Owner = nullptr;
};
using TUIRibbonCommandCollectionItems = QList<TUIRibbonCommandCollectionItem>;

struct TUIRibbonCommandShortCutItem
{
    quint32 CommandId = 0;
    QKeySequence ShortCut;
};

// The shortcut of a text in the customary notation ("Ctrl+N", "Ctrl+Shift+S",
// "Del", "Enter", "Space", "Esc", "F3"); empty when the text names no key.
QKeySequence TextToShortCut(const QString& text);

// What the ribbon window offers the manager and the project manager: put
// shortcuts on items, enable or press items, fill the recent-project list and
// build drop-down galleries. The item meant is the first one whose tag is the
// id; calls for ids without an item do nothing (getters return false).
class IUICommamdsHelper
{
public:
    static inline const QUuid IID{QStringLiteral("{0838D5D7-FD49-40B7-A8EF-761E8E1FEC1D}")};
    virtual ~IUICommamdsHelper() = default;
    virtual void SetItemShortCut(quint32 commandId, const QKeySequence& shortCut) = 0;
    virtual bool GetItemEnabled(quint32 commandId) = 0;
    virtual void SetItemEnabled(quint32 commandId, bool value) = 0;
    virtual bool GetItemDown(quint32 commandId) = 0;
    virtual void SetItemDown(quint32 commandId, bool value) = 0;
    virtual void BeginRecentUpdate() = 0;
    virtual void EndRecentUpdate() = 0;
    virtual void ClearRecent() = 0;
    virtual void AddRecent(const QString& displayText, const QString& text) = 0;
    virtual void FillGallery(quint32 commandId, const TUIRibbonCommandCollectionItems& items) = 0;
};

// The program-wide helper of the ribbon window (null before the window
// exists and after the manager's finalisation).
IUICommamdsHelper* UICommandsHelper();
void SetUICommandsHelper(IUICommamdsHelper* helper);

// Called before and after every command and gallery pick that the manager
// runs, so that what a command changed is recorded as one step (the page
// history commits here). Empty: nothing is called.
void SetCommandStepHook(std::function<void()> hook);

// Registration side, also open to plug-ins.
class IBaseUIRibbonCommandManger
{
public:
    static inline const QUuid IID{QStringLiteral("{B0F2E5EB-73C3-400A-A487-A71D1C442B3D}")};
    virtual ~IBaseUIRibbonCommandManger() = default;
    virtual void RegisterCommandExecute(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute) = 0;
    virtual void RegisterCommandShortCut(quint32 commandId, const QString& shortCut) = 0;
    virtual void RegisterCommandCollectionItem(quint32 commandId, const QString& caption, int tag,
                                               TUIRibbonCommandCollectionSelectEvent onExecute,
                                               const QString& imageFile, const QString& tagStr) = 0;
    void RegisterCommandCollectionItem(quint32 commandId, const QString& caption, int tag,
                                       TUIRibbonCommandCollectionSelectEvent onExecute, const QString& tagStr)
    {
        RegisterCommandCollectionItem(commandId, caption, tag, std::move(onExecute), QString(), tagStr);
    }
    // Holds the place of a gallery item whose form is not built in: shown
    // disabled with the reason. An item of the same tag registered before
    // or after takes the place.
    virtual void RegisterCommandCollectionPlaceholder(quint32 commandId, const QString& caption, int tag,
                                                      const QString& reason)
    {}
};

// Execution side, used by the ribbon window and start-up.
class IUIRibbonCommandManger
{
public:
    static inline const QUuid IID{QStringLiteral("{434499C2-A8F6-43B0-A252-F2189CC53937}")};
    virtual ~IUIRibbonCommandManger() = default;
    virtual void OnCommandExecute(quint32 commandId) = 0;
    virtual void Clear() = 0;
    // One action per registered shortcut, added to Parent; triggering it
    // executes the id held in its data.
    virtual void CreateActionsOfShortCut(QWidget* parent) = 0;
    virtual void SetShortCutOfActions() = 0;
    virtual void CreateCommandCollections() = 0;
    virtual void OnCommandCollectionSelect(quint32 commandId, int index) = 0;
    // Whether the id runs anything: a handler, or gallery items to pick from.
    virtual bool IsCommandAvailable(quint32 commandId) = 0;
    // Drops the handlers and gallery items registered for Owner.
    virtual void RemoveCommandsOf(const void* owner) = 0;
};

class TUIRibbonCommandManger : public TQService, public IUIRibbonCommandManger, public IBaseUIRibbonCommandManger
{
public:
    TUIRibbonCommandManger();
    ~TUIRibbonCommandManger() override;

    void* QueryInterface(const QUuid& iid) override;

    void RegisterCommandExecute(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute) override;
    void RegisterCommandShortCut(quint32 commandId, const QString& shortCut) override;
    using IBaseUIRibbonCommandManger::RegisterCommandCollectionItem;
    void RegisterCommandCollectionItem(quint32 commandId, const QString& caption, int tag,
                                       TUIRibbonCommandCollectionSelectEvent onExecute, const QString& imageFile,
                                       const QString& tagStr) override;
    void RegisterCommandCollectionPlaceholder(quint32 commandId, const QString& caption, int tag,
                                              const QString& reason) override;

    void OnCommandExecute(quint32 commandId) override;
    void Clear() override;
    void CreateActionsOfShortCut(QWidget* parent) override;
    void SetShortCutOfActions() override;
    void CreateCommandCollections() override;
    void OnCommandCollectionSelect(quint32 commandId, int index) override;
    bool IsCommandAvailable(quint32 commandId) override;
    void RemoveCommandsOf(const void* owner) override;

    // The registered shortcut of an id (empty when none) and a gallery's items.
    QKeySequence ShortCutOf(quint32 commandId);
    TUIRibbonCommandCollectionItems CollectionItems(quint32 commandId);

private:
    QHash<quint32, TUIRibbonCommandExecuteEvent> FItems;
    QHash<quint32, const void*> FItemOwners;           // the handlers registered for an owner
    QList<TUIRibbonCommandShortCutItem> FShortCutList; // in registration order, one per id
    QHash<quint32, TUIRibbonCommandCollectionItems> FCommandCollectionList;
    QList<quint32> FCollectionOrder;
    std::recursive_mutex FLocker;
};

// Service path of the manager.
inline constexpr const char* kUIRibbonCommandMangerPath = "/Services/UIRibbon/UIRibbonCommandManger";

// Registers the manager under "/Services/UIRibbon"; the finalisation removes
// it and drops the ribbon window's helper.
// Runs a command's handler (or a drawing mode's step) as the user's action:
// a failure of the calculations it calls (TarvolaError) and their warnings
// are shown here, so none escapes into the event loop, and their questions
// go to the user (RunShowingMessages).
void RunCommandHandler(const std::function<void()>& handler);

void RegisterUIRibbonCommandManger();
void UnregisterUIRibbonCommandManger();

std::shared_ptr<IUIRibbonCommandManger> GetUIRibbonCommandManger();
std::shared_ptr<IBaseUIRibbonCommandManger> GetBaseUIRibbonCommandManger();

// Client routines: each does nothing when the manager is missing.
void RegisterRibbonCommand(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute);
void RegisterRibbonCommandWithShortCut(quint32 commandId, const QString& shortCut,
                                       TUIRibbonCommandExecuteEvent onExecute);
void RegisterRibbonCollectionItem(quint32 commandId, const QString& caption, const QString& tagStr, int tag,
                                  TUIRibbonCommandCollectionSelectEvent onExecute);
void RegisterRibbonCollectionPlaceholder(quint32 commandId, const QString& caption, int tag, const QString& reason);
// The tip of a gallery item whose form is not built into the program.
inline const QString kFormNotInstalled = QStringLiteral("该功能的窗体尚未安装");
// Runs a command through the manager (nothing when it is missing).
void ExecuteRibbonCommand(quint32 commandId);

// The handlers and gallery items registered while a scope is open belong to
// its owner, an object their handlers act on; the owner calls
// RemoveRibbonCommandsOf when it goes, so that no command runs into an
// object destroyed before the ribbon (a window closed and opened again in
// one session). Scopes nest; the inner owner holds.
class TRibbonCommandOwnerScope
{
public:
    explicit TRibbonCommandOwnerScope(const void* owner);
    ~TRibbonCommandOwnerScope();
    TRibbonCommandOwnerScope(const TRibbonCommandOwnerScope&) = delete;
    TRibbonCommandOwnerScope& operator=(const TRibbonCommandOwnerScope&) = delete;
    // The owner of the innermost open scope (nullptr: none).
    static const void* Current();

private:
    const void* m_outer;
};
void RemoveRibbonCommandsOf(const void* owner);
