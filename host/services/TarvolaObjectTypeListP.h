#pragma once
// The registry of object kinds that plug-ins add: name, drawer, editor form
// and the module to load when the kind is first needed. Registered as
// "/Services/ObjectTypes".
#include "QPlugins.h"
#include "records/PubTypes.h"

#include <QStringList>

#include <functional>
#include <mutex>

class QPainter;
class QWidget;

// Draws an object of a plug-in kind.
using TTarvolaObjectDraw = std::function<void(QPainter* canvas, const TOLines& olines)>;

// A form offered by a plug-in as a service: it creates its window on demand
// and shows it modally, returning the modal result (1 = OK).
class IQFormService
{
public:
    static inline const QUuid IID{"{6D3A0F1E-4C2B-4E8A-9B71-2F5D8C0A4E13}"};
    virtual ~IQFormService() = default;
    virtual int ShowModal() = 0;
    // Makes sure the form exists and docks it into parent as a page filling
    // it; false when the service's form cannot be docked.
    virtual bool DockTo(QWidget* parent)
    {
        (void)parent;
        return false;
    }
};

// Optional interface of a form service: prepares the form before it is shown.
class IFormInit
{
public:
    static inline const QUuid IID{"{B3E5C2A7-1F4D-4A8B-9E60-5C7D2A9F1B34}"};
    virtual ~IFormInit() = default;
    virtual void FormInit() = 0;
};

// Optional interfaces of a kind's editor form.
class ITarvolaFormInit
{
public:
    static inline const QUuid IID{"{628149F7-39D2-4CE8-9D80-BB785E2AA884}"};
    virtual ~ITarvolaFormInit() = default;
    // The object's lines, before the form is shown.
    virtual void InitOlines(const TOLines& olines) = 0;
};

// Optional interface of a form that docks as a page of another window.
class ITarvolaDockForm
{
public:
    static inline const QUuid IID{"{4B1E7C52-9D3A-4F06-8E21-7A5C3B9D0F68}"};
    virtual ~ITarvolaDockForm() = default;
    // The caption of the page the form docks into.
    virtual QString GetDockCaption() = 0;
};

class ITarvolaFormSave
{
public:
    static inline const QUuid IID{"{DD9D8DD5-97E9-44C7-ADE6-0A1252F20F46}"};
    virtual ~ITarvolaFormSave() = default;
    // The edited object.
    virtual TOLines GetSaveOlines() = 0;
};

class ITarvolaFormAddDraw
{
public:
    static inline const QUuid IID{"{8AFE8294-2BA6-4FF6-BD9B-73A09E573FEF}"};
    virtual ~ITarvolaFormAddDraw() = default;
    // An object for the user to place, and its reference point.
    virtual void GetAddDraw(TOLines& olines, TUserDefPoint& orgPt) = 0;
};

class ITarvolaObjectType
{
public:
    static inline const QUuid IID{"{01476EB1-70DD-4E76-9E05-61FF1D55DDBD}"};
    virtual ~ITarvolaObjectType() = default;
    virtual QString GetName() const = 0;
    virtual int GetUserType() const = 0;
    virtual bool Draw(QPainter* canvas, const TOLines& olines) = 0;
    virtual bool ActiveForm(const TOLines& olines) = 0;
};

class ITarvolaObjectTypes
{
public:
    static inline const QUuid IID{"{18547114-AC2F-4D2D-BBA5-7C5D3D9F9724}"};
    virtual ~ITarvolaObjectTypes() = default;
    virtual void Load() = 0;
    virtual std::shared_ptr<ITarvolaObjectType> ByName(const QString& name) = 0;
    virtual std::shared_ptr<ITarvolaObjectType> ByFunType(int funType) = 0;
    virtual int GetCount() = 0;
};

class IBaseTarvolaObjectTypes
{
public:
    static inline const QUuid IID{"{C1D3AC06-CB9C-4B92-B9B3-9C5584234DF3}"};
    virtual ~IBaseTarvolaObjectTypes() = default;
    virtual void RegisterObjectType(int funType, const QString& name, TTarvolaObjectDraw draw, bool canActive) = 0;
};

// What the editor of a kind does to the drawing window when it closes with
// OK; the main window installs these at start-up.
struct TObjectTypeHostActions
{
    // Replaces in the page store the object holding FirstLine by Edited and
    // redraws.
    std::function<void(const TLine& firstLine, const TOLines& edited)> ReplaceObject;
    // Makes Olines the object waiting to be placed at the next click (place
    // mode on, Line25.tag2 of the active window data set to 100).
    std::function<void(const TOLines& olines, const TUserDefPoint& orgPt)> PlaceObject;
    std::function<void()> ResetDrawingModes;
};
void SetObjectTypeHostActions(TObjectTypeHostActions actions);

class TTarvolaObjectTypes;

class TTarvolaObjectType : public ITarvolaObjectType
{
public:
    explicit TTarvolaObjectType(TTarvolaObjectTypes* parent);

    QString GetName() const override { return Name; }
    int GetUserType() const override { return UserType; }
    bool Draw(QPainter* canvas, const TOLines& olines) override;
    bool ActiveForm(const TOLines& olines) override;

    void SetObjectDraw(TTarvolaObjectDraw draw);
    const TTarvolaObjectDraw& ObjectDraw() const { return m_objectDraw; }
    // Loads the kind's module once; true when its form service is then found.
    bool LoadModule();
    // Path of the kind's editor form service.
    QString FormPath() const;

    int UserType = 0;
    QString Name;
    QString Module;
    QString Loader;
    bool IsCanActive = false;
    bool IsCustomDraw = false;
    bool NeedLoad = true;
    TTarvolaObjectTypes* Parent = nullptr;

private:
    bool CacheFormService();
    TTarvolaObjectDraw m_objectDraw;
    TQServicePtr m_formService;
};

class TTarvolaObjectTypes : public TQService, public ITarvolaObjectTypes, public IBaseTarvolaObjectTypes
{
public:
    TTarvolaObjectTypes(const QUuid& id, const QString& name);
    void* QueryInterface(const QUuid& iid) override;

    void Load() override;
    std::shared_ptr<ITarvolaObjectType> ByName(const QString& name) override;
    std::shared_ptr<ITarvolaObjectType> ByFunType(int funType) override;
    int GetCount() override;
    int Count() { return GetCount(); }
    void RegisterObjectType(int funType, const QString& name, TTarvolaObjectDraw draw, bool canActive) override;
    void Clear();
    // The names of the kinds whose editor opens, in registration order.
    QStringList EditorTypeNames();

private:
    std::shared_ptr<TTarvolaObjectType> Find(int funType);
    QList<std::shared_ptr<TTarvolaObjectType>> m_items;
    std::recursive_mutex m_locker;
};

void RegisterObjectTypesService();
void UnregisterObjectTypesService();
std::shared_ptr<ITarvolaObjectTypes> GetObjectTypesService();
// The kinds registered by the plug-ins loaded so far whose editor opens (empty
// without the registry).
QStringList RegisteredEditorTypeNames();
// Draws an object of a registered kind (the kind of its line 1); false when
// the kind is not registered or not drawn by its plug-in.
bool DrawObjectOfRegisteredKind(QPainter* canvas, const TOLines& olines);
