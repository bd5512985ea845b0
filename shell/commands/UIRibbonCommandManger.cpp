#include "UIRibbonCommandManger.h"

#include "records/CalcWarnings.h"
#include "records/MessageBox.h"
#include "records/TarvolaError.h"

#include <QAction>
#include <QWidget>

namespace {
IUICommamdsHelper* g_helper = nullptr;
std::function<void()> g_stepHook;

// Calls the step hook when it is created and when it goes out of scope.
struct TCommandStep
{
    TCommandStep() { Call(); }
    ~TCommandStep() { Call(); }
    static void Call()
    {
        if (g_stepHook)
            g_stepHook();
    }
};
const QString kGalleryPadding = QStringLiteral("       ");
} // namespace

IUICommamdsHelper* UICommandsHelper() { return g_helper; }

void SetUICommandsHelper(IUICommamdsHelper* helper) { g_helper = helper; }

void SetCommandStepHook(std::function<void()> hook) { g_stepHook = std::move(hook); }

QKeySequence TextToShortCut(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // "Enter" is the main Enter key (Return), not the keypad's.
    const QStringList parts = t.split(QLatin1Char('+'));
    if (parts.last().compare(QStringLiteral("Enter"), Qt::CaseInsensitive) == 0)
        t = QStringList(parts.mid(0, parts.size() - 1) << QStringLiteral("Return")).join(QLatin1Char('+'));
    const QKeySequence seq = QKeySequence::fromString(t, QKeySequence::PortableText);
    if (seq.count() != 1)
        return {};
    const Qt::Key key = seq[0].key();
    if (key == Qt::Key_unknown || key == 0 || key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
        key == Qt::Key_Meta)
        return {};
    return seq;
}

TUIRibbonCommandManger::TUIRibbonCommandManger()
    : TQService(QUuid::createUuid(), QStringLiteral("UIRibbonCommandManger"))
{}

TUIRibbonCommandManger::~TUIRibbonCommandManger() { Clear(); }

void* TUIRibbonCommandManger::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IUIRibbonCommandManger, IBaseUIRibbonCommandManger>(this, iid))
        return p;
    return TQService::QueryInterface(iid);
}

void TUIRibbonCommandManger::RegisterCommandExecute(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute)
{
    std::lock_guard lock(FLocker);
    if (!FItems.contains(commandId) && onExecute) {
        FItems.insert(commandId, std::move(onExecute));
        if (const void* owner = TRibbonCommandOwnerScope::Current())
            FItemOwners.insert(commandId, owner);
    }
}

void TUIRibbonCommandManger::RegisterCommandShortCut(quint32 commandId, const QString& shortCut)
{
    std::lock_guard lock(FLocker);
    for (const TUIRibbonCommandShortCutItem& item : std::as_const(FShortCutList))
        if (item.CommandId == commandId)
            return;
    const QKeySequence seq = TextToShortCut(shortCut);
    if (seq.isEmpty())
        return;
    FShortCutList.append({commandId, seq});
}

namespace {
// Galleries list their items in tag order, whichever part registered first;
// items of equal tags keep the order they came in.
void InsertByTag(TUIRibbonCommandCollectionItems& list, TUIRibbonCommandCollectionItem item)
{
    qsizetype at = list.size();
    while (at > 0 && list[at - 1].Tag > item.Tag)
        --at;
    list.insert(at, std::move(item));
}
} // namespace

void TUIRibbonCommandManger::RegisterCommandCollectionItem(quint32 commandId, const QString& caption, int tag,
                                                           TUIRibbonCommandCollectionSelectEvent onExecute,
                                                           const QString& imageFile, const QString& tagStr)
{
    std::lock_guard lock(FLocker);
    if (!FCommandCollectionList.contains(commandId))
        FCollectionOrder.append(commandId);
    TUIRibbonCommandCollectionItems& list = FCommandCollectionList[commandId];
    const QString description = caption + kGalleryPadding;
    for (const TUIRibbonCommandCollectionItem& item : std::as_const(list))
        if (item.Description == description && item.Unavailable.isEmpty())
            return;
    TUIRibbonCommandCollectionItem entry{
        description, tagStr, imageFile, tag, std::move(onExecute), QString(), TRibbonCommandOwnerScope::Current()};
    // The item takes the place held for its tag.
    for (TUIRibbonCommandCollectionItem& item : list)
        if (item.Tag == tag && !item.Unavailable.isEmpty()) {
            item = std::move(entry);
            return;
        }
    InsertByTag(list, std::move(entry));
}

void TUIRibbonCommandManger::RegisterCommandCollectionPlaceholder(quint32 commandId, const QString& caption, int tag,
                                                                  const QString& reason)
{
    std::lock_guard lock(FLocker);
    if (!FCommandCollectionList.contains(commandId))
        FCollectionOrder.append(commandId);
    TUIRibbonCommandCollectionItems& list = FCommandCollectionList[commandId];
    for (const TUIRibbonCommandCollectionItem& item : std::as_const(list))
        if (item.Tag == tag)
            return;
    InsertByTag(list, {caption + kGalleryPadding, QString(), QString(), tag, {}, reason});
}

void RunCommandHandler(const std::function<void()>& handler) { RunShowingMessages(handler); }

void TUIRibbonCommandManger::OnCommandExecute(quint32 commandId)
{
    // The handler runs inside the lock; the lock is re-entrant, so a handler
    // may execute or register other commands.
    std::lock_guard lock(FLocker);
    const auto it = FItems.constFind(commandId);
    if (it == FItems.constEnd())
        return;
    const TUIRibbonCommandExecuteEvent handler = it.value();
    RunCommandHandler([&] {
        const TCommandStep step;
        handler(commandId);
    });
}

void TUIRibbonCommandManger::Clear()
{
    std::lock_guard lock(FLocker);
    FItems.clear();
    FItemOwners.clear();
    FShortCutList.clear();
    FCommandCollectionList.clear();
    FCollectionOrder.clear();
}

void TUIRibbonCommandManger::CreateActionsOfShortCut(QWidget* parent)
{
    if (!parent)
        return;
    std::lock_guard lock(FLocker);
    for (const TUIRibbonCommandShortCutItem& item : std::as_const(FShortCutList)) {
        auto* action = new QAction(parent);
        action->setData(item.CommandId);
        action->setShortcut(item.ShortCut);
        const quint32 id = item.CommandId;
        QObject::connect(action, &QAction::triggered, action, [this, id] { OnCommandExecute(id); });
        parent->addAction(action);
    }
}

void TUIRibbonCommandManger::SetShortCutOfActions()
{
    std::lock_guard lock(FLocker);
    IUICommamdsHelper* helper = UICommandsHelper();
    if (!helper)
        return;
    for (const TUIRibbonCommandShortCutItem& item : std::as_const(FShortCutList))
        helper->SetItemShortCut(item.CommandId, item.ShortCut);
}

void TUIRibbonCommandManger::CreateCommandCollections()
{
    IUICommamdsHelper* helper = UICommandsHelper();
    if (!helper)
        return;
    QList<QPair<quint32, TUIRibbonCommandCollectionItems>> galleries;
    {
        std::lock_guard lock(FLocker);
        for (quint32 id : std::as_const(FCollectionOrder))
            galleries.append({id, FCommandCollectionList.value(id)});
    }
    for (const auto& [id, items] : galleries)
        helper->FillGallery(id, items);
}

void TUIRibbonCommandManger::OnCommandCollectionSelect(quint32 commandId, int index)
{
    TUIRibbonCommandCollectionItem item;
    {
        std::lock_guard lock(FLocker);
        const auto it = FCommandCollectionList.constFind(commandId);
        if (it == FCommandCollectionList.constEnd() || index < 0 || index >= it->size())
            return;
        item = it->at(index);
    }
    if (item.OnExecute && item.Unavailable.isEmpty())
        RunCommandHandler([&] {
            const TCommandStep step;
            item.OnExecute(commandId, item.Description, item.Tag, item.TagStr);
        });
}

bool TUIRibbonCommandManger::IsCommandAvailable(quint32 commandId)
{
    std::lock_guard lock(FLocker);
    return FItems.contains(commandId) || !FCommandCollectionList.value(commandId).isEmpty();
}

void TUIRibbonCommandManger::RemoveCommandsOf(const void* owner)
{
    if (!owner)
        return;
    std::lock_guard lock(FLocker);
    for (auto it = FItemOwners.begin(); it != FItemOwners.end();)
        if (it.value() == owner) {
            FItems.remove(it.key());
            it = FItemOwners.erase(it);
        } else {
            ++it;
        }
    for (TUIRibbonCommandCollectionItems& items : FCommandCollectionList)
        items.removeIf([owner](const TUIRibbonCommandCollectionItem& item) { return item.Owner == owner; });
}

QKeySequence TUIRibbonCommandManger::ShortCutOf(quint32 commandId)
{
    std::lock_guard lock(FLocker);
    for (const TUIRibbonCommandShortCutItem& item : std::as_const(FShortCutList))
        if (item.CommandId == commandId)
            return item.ShortCut;
    return {};
}

TUIRibbonCommandCollectionItems TUIRibbonCommandManger::CollectionItems(quint32 commandId)
{
    std::lock_guard lock(FLocker);
    return FCommandCollectionList.value(commandId);
}

void RegisterUIRibbonCommandManger()
{
    if (GetServiceByPath(QString::fromLatin1(kUIRibbonCommandMangerPath)))
        return;
    RegisterServiceObjects(QStringLiteral("/Services/UIRibbon"), {std::make_shared<TUIRibbonCommandManger>()});
}

void UnregisterUIRibbonCommandManger()
{
    UnregisterServiceNames(QStringLiteral("/Services"), {QStringLiteral("UIRibbon")});
    SetUICommandsHelper(nullptr);
}

std::shared_ptr<IUIRibbonCommandManger> GetUIRibbonCommandManger()
{
    return GetServiceByPathAndIID<IUIRibbonCommandManger>(QString::fromLatin1(kUIRibbonCommandMangerPath));
}

std::shared_ptr<IBaseUIRibbonCommandManger> GetBaseUIRibbonCommandManger()
{
    return GetServiceByPathAndIID<IBaseUIRibbonCommandManger>(QString::fromLatin1(kUIRibbonCommandMangerPath));
}

void RegisterRibbonCommand(quint32 commandId, TUIRibbonCommandExecuteEvent onExecute)
{
    if (std::shared_ptr<IBaseUIRibbonCommandManger> m = GetBaseUIRibbonCommandManger())
        m->RegisterCommandExecute(commandId, std::move(onExecute));
}

void RegisterRibbonCommandWithShortCut(quint32 commandId, const QString& shortCut,
                                       TUIRibbonCommandExecuteEvent onExecute)
{
    if (std::shared_ptr<IBaseUIRibbonCommandManger> m = GetBaseUIRibbonCommandManger()) {
        m->RegisterCommandExecute(commandId, std::move(onExecute));
        m->RegisterCommandShortCut(commandId, shortCut);
    }
}

void RegisterRibbonCollectionItem(quint32 commandId, const QString& caption, const QString& tagStr, int tag,
                                  TUIRibbonCommandCollectionSelectEvent onExecute)
{
    if (std::shared_ptr<IBaseUIRibbonCommandManger> m = GetBaseUIRibbonCommandManger())
        m->RegisterCommandCollectionItem(commandId, caption, tag, std::move(onExecute), tagStr);
}

void RegisterRibbonCollectionPlaceholder(quint32 commandId, const QString& caption, int tag, const QString& reason)
{
    if (std::shared_ptr<IBaseUIRibbonCommandManger> m = GetBaseUIRibbonCommandManger())
        m->RegisterCommandCollectionPlaceholder(commandId, caption, tag, reason);
}

void ExecuteRibbonCommand(quint32 commandId)
{
    if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger())
        m->OnCommandExecute(commandId);
}

namespace {
thread_local const void* t_commandOwner = nullptr;
} // namespace

TRibbonCommandOwnerScope::TRibbonCommandOwnerScope(const void* owner) : m_outer(t_commandOwner)
{
    t_commandOwner = owner;
}

TRibbonCommandOwnerScope::~TRibbonCommandOwnerScope() { t_commandOwner = m_outer; }

const void* TRibbonCommandOwnerScope::Current() { return t_commandOwner; }

void RemoveRibbonCommandsOf(const void* owner)
{
    if (std::shared_ptr<IUIRibbonCommandManger> m = GetUIRibbonCommandManger())
        m->RemoveCommandsOf(owner);
}
