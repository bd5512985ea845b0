#include "TarvolaObjectTypeListP.h"

#include "QPluginsEx.h"
#include "SystemOptionP.h"
#include "session/Session.h"

namespace {
TObjectTypeHostActions& HostActions() { return SessionSlot<TObjectTypeHostActions>(); }
const QString kObjectTypesPath = QStringLiteral("/Services");
const QString kObjectTypesName = QStringLiteral("ObjectTypes");
} // namespace

void SetObjectTypeHostActions(TObjectTypeHostActions actions) { HostActions() = std::move(actions); }

// -------------------------------------------------------- TTarvolaObjectType

TTarvolaObjectType::TTarvolaObjectType(TTarvolaObjectTypes* parent) : Parent(parent) {}

void TTarvolaObjectType::SetObjectDraw(TTarvolaObjectDraw draw)
{
    m_objectDraw = std::move(draw);
    IsCustomDraw = bool(m_objectDraw);
}

QString TTarvolaObjectType::FormPath() const { return QStringLiteral("/Services/ObjectType/%1/Form").arg(UserType); }

bool TTarvolaObjectType::CacheFormService()
{
    TQServicePtr s = GetServiceByPath(FormPath());
    if (Supports<IQFormService>(s))
        m_formService = s;
    return bool(m_formService);
}

bool TTarvolaObjectType::LoadModule()
{
    if (!NeedLoad)
        return false;
    NeedLoad = false; // tried once, whatever the outcome
    if (Loader.isEmpty())
        return false;
    if (!GetPluginsManagerServices().LoadModule(Loader, Module))
        return false;
    return CacheFormService();
}

bool TTarvolaObjectType::Draw(QPainter* canvas, const TOLines& olines)
{
    if (!IsCustomDraw)
        return false;
    if (!m_objectDraw) {
        if (!NeedLoad)
            return false;
        LoadModule();
        if (!m_objectDraw)
            return false;
    }
    m_objectDraw(canvas, olines);
    return true;
}

bool TTarvolaObjectType::ActiveForm(const TOLines& olines)
{
    if (!IsCanActive)
        return false;
    if (!m_formService && !CacheFormService() && NeedLoad && !LoadModule())
        return false;
    if (!m_formService)
        return false;
    // A new instance per request for class services; the form's interfaces
    // are asked of that one object.
    TQServicePtr form = m_formService->GetInstance();
    auto* show = form ? static_cast<IQFormService*>(form->QueryInterface(IQFormService::IID)) : nullptr;
    if (!show)
        return false;
    if (auto* init = static_cast<ITarvolaFormInit*>(form->QueryInterface(ITarvolaFormInit::IID)))
        init->InitOlines(olines);
    if (show->ShowModal() != 1)
        return true;
    if (auto* save = static_cast<ITarvolaFormSave*>(form->QueryInterface(ITarvolaFormSave::IID))) {
        const TOLines edited = save->GetSaveOlines();
        if (!edited.isEmpty() && olines.size() > 1 && HostActions().ReplaceObject)
            HostActions().ReplaceObject(olines[1], edited);
    }
    if (auto* add = static_cast<ITarvolaFormAddDraw*>(form->QueryInterface(ITarvolaFormAddDraw::IID))) {
        TOLines placed;
        TUserDefPoint orgPt;
        add->GetAddDraw(placed, orgPt);
        if (!placed.isEmpty() && HostActions().PlaceObject)
            HostActions().PlaceObject(placed, orgPt);
    } else if (HostActions().ResetDrawingModes) {
        HostActions().ResetDrawingModes();
    }
    return true;
}

// ------------------------------------------------------- TTarvolaObjectTypes

TTarvolaObjectTypes::TTarvolaObjectTypes(const QUuid& id, const QString& name) : TQService(id, name) {}

void* TTarvolaObjectTypes::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<ITarvolaObjectTypes, IBaseTarvolaObjectTypes>(this, iid))
        return p;
    return TQService::QueryInterface(iid);
}

std::shared_ptr<TTarvolaObjectType> TTarvolaObjectTypes::Find(int funType)
{
    std::lock_guard lock(m_locker);
    for (const auto& t : m_items)
        if (t->UserType == funType)
            return t;
    return {};
}

void TTarvolaObjectTypes::Load()
{
    std::shared_ptr<ISysOption> sys = GetSysOptionService();
    if (!sys)
        return;
    const pugi::xml_node list = sys->GetObjectTypeList();
    if (!list)
        return;
    std::lock_guard lock(m_locker);
    Clear();
    QList<std::shared_ptr<TTarvolaObjectType>> loadNow;
    for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const int kind = XmlAttrInt(child, "UserType", 0);
        if (Find(kind))
            continue;
        auto t = std::make_shared<TTarvolaObjectType>(this);
        t->UserType = kind;
        t->Name = XmlAttrText(child, "Name");
        t->IsCustomDraw = XmlAttrBool(child, "IsCustomDraw", false);
        t->IsCanActive = XmlAttrBool(child, "IsCanAcitve", false);
        t->Loader = XmlAttrText(child, "Loader");
        t->Module = XmlAttrText(child, "Module");
        m_items.append(t);
        if (XmlAttrText(child, "LoaderWay", QStringLiteral("Auto"))
                .compare(QLatin1String("Always"), Qt::CaseInsensitive) == 0)
            t->LoadModule();
    }
}

std::shared_ptr<ITarvolaObjectType> TTarvolaObjectTypes::ByName(const QString& name)
{
    std::lock_guard lock(m_locker);
    for (const auto& t : m_items)
        if (t->Name == name)
            return t;
    return {};
}

std::shared_ptr<ITarvolaObjectType> TTarvolaObjectTypes::ByFunType(int funType) { return Find(funType); }

int TTarvolaObjectTypes::GetCount()
{
    std::lock_guard lock(m_locker);
    return int(m_items.size());
}

void TTarvolaObjectTypes::RegisterObjectType(int funType, const QString& name, TTarvolaObjectDraw draw, bool canActive)
{
    std::lock_guard lock(m_locker);
    std::shared_ptr<TTarvolaObjectType> t = Find(funType);
    if (!t) {
        t = std::make_shared<TTarvolaObjectType>(this);
        t->UserType = funType;
        m_items.append(t);
    }
    t->Name = name;
    t->SetObjectDraw(std::move(draw));
    t->IsCanActive = canActive;
    t->NeedLoad = false;
}

QStringList TTarvolaObjectTypes::EditorTypeNames()
{
    std::lock_guard lock(m_locker);
    QStringList names;
    for (const auto& t : m_items)
        if (t->IsCanActive)
            names << t->Name;
    return names;
}

void TTarvolaObjectTypes::Clear()
{
    std::lock_guard lock(m_locker);
    m_items.clear();
}

// ------------------------------------------------------------------ services

void RegisterObjectTypesService()
{
    RegisterServiceObjects(kObjectTypesPath,
                           {std::make_shared<TTarvolaObjectTypes>(QUuid::createUuid(), kObjectTypesName)});
}

void UnregisterObjectTypesService() { UnregisterServiceNames(kObjectTypesPath, {kObjectTypesName}); }

std::shared_ptr<ITarvolaObjectTypes> GetObjectTypesService()
{
    return Supports<ITarvolaObjectTypes>(
        GetPluginsManagerServices().FindByPath(kObjectTypesPath + QLatin1Char('/') + kObjectTypesName));
}

bool DrawObjectOfRegisteredKind(QPainter* canvas, const TOLines& olines)
{
    if (olines.size() < 2)
        return false;
    std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService();
    if (!types)
        return false;
    std::shared_ptr<ITarvolaObjectType> t = types->ByFunType(olines[1].LineGroupUseType);
    return t && t->Draw(canvas, olines);
}

QStringList RegisteredEditorTypeNames()
{
    const std::shared_ptr<ITarvolaObjectTypes> types = GetObjectTypesService();
    auto* list = dynamic_cast<TTarvolaObjectTypes*>(types.get());
    return list ? list->EditorTypeNames() : QStringList();
}
