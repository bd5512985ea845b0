#include "PluginRegister.h"

#include "forms/DialogSupport.h"
#include "services/HostPaths.h"
#include "services/JwSystemInf.h"

#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QString& StyleSheet()
{
    static QString sheet;
    return sheet;
}

// The editor form of a kind as a form service: the form is made on first
// use and kept, and the service answers the form's own interfaces for it.
class TPluginFormService : public TJwService,
                           public IQFormService,
                           public ITarvolaFormInit,
                           public ITarvolaFormSave,
                           public ITarvolaFormAddDraw
{
public:
    explicit TPluginFormService(TPluginFormClass formClass)
        : TJwService(QUuid::createUuid(), QStringLiteral("Form")), m_formClass(std::move(formClass))
    {}

    void* QueryInterface(const QUuid& iid) override
    {
        if (iid == IQFormService::IID)
            return static_cast<IQFormService*>(this);
        QDialog* form = Form();
        if (iid == ITarvolaFormInit::IID && dynamic_cast<ITarvolaFormInit*>(form))
            return static_cast<ITarvolaFormInit*>(this);
        if (iid == ITarvolaFormSave::IID && dynamic_cast<ITarvolaFormSave*>(form))
            return static_cast<ITarvolaFormSave*>(this);
        if (iid == ITarvolaFormAddDraw::IID && dynamic_cast<ITarvolaFormAddDraw*>(form))
            return static_cast<ITarvolaFormAddDraw*>(this);
        return TJwService::QueryInterface(iid);
    }

    int ShowModal() override
    {
        QDialog* form = Form();
        return form ? form->exec() : 0;
    }
    void InitOlines(const TOLines& olines) override { dynamic_cast<ITarvolaFormInit*>(Form())->InitOlines(olines); }
    TOLines GetSaveOlines() override { return dynamic_cast<ITarvolaFormSave*>(Form())->GetSaveOlines(); }
    void GetAddDraw(TOLines& olines, TUserDefPoint& orgPt) override
    {
        dynamic_cast<ITarvolaFormAddDraw*>(Form())->GetAddDraw(olines, orgPt);
    }

private:
    QDialog* Form()
    {
        if (!m_form && m_formClass) {
            m_form = m_formClass();
            if (m_form && !StyleSheet().isEmpty())
                m_form->setStyleSheet(StyleSheet());
        }
        return m_form.get();
    }

    TPluginFormClass m_formClass;
    std::unique_ptr<QDialog> m_form;
};

// A tool window offered as a form service.
class TJwVCLFormService : public TJwService, public IQFormService
{
public:
    TJwVCLFormService(const QString& name, TPluginFormClass formClass, bool multiInstance)
        : TJwService(QUuid::createUuid(), name), m_formClass(std::move(formClass)), m_multiInstance(multiInstance)
    {}

    void* QueryInterface(const QUuid& iid) override
    {
        if (iid == IQFormService::IID)
            return static_cast<IQFormService*>(this);
        // The page interfaces are those of the form that docks.
        if (iid == ITarvolaDockForm::IID || iid == ITarvolaFormInit::IID) {
            QDialog* form = DockForm();
            if (iid == ITarvolaDockForm::IID && dynamic_cast<ITarvolaDockForm*>(form))
                return static_cast<ITarvolaDockForm*>(&m_dockPage);
            if (iid == ITarvolaFormInit::IID && dynamic_cast<ITarvolaFormInit*>(form))
                return static_cast<ITarvolaFormInit*>(&m_dockPage);
        }
        return TJwService::QueryInterface(iid);
    }

    // The form made once and put into the page as a plain widget; the page
    // owns it from then on, and a later dock makes a new one.
    bool DockTo(QWidget* parent) override
    {
        QDialog* form = DockForm();
        if (!form || !parent)
            return false;
        form->setParent(parent, Qt::Widget);
        KeepEmbeddedDialogOnEscape(form);
        if (!parent->layout())
            new QVBoxLayout(parent);
        parent->layout()->setContentsMargins(0, 0, 0, 0);
        parent->layout()->addWidget(form);
        m_docked = m_undocked.release();
        form->show();
        return true;
    }

    int ShowModal() override
    {
        if (!m_formClass || (m_shown > 0 && !m_multiInstance))
            return 0;
        std::unique_ptr<QDialog> form = m_formClass();
        if (!form)
            return 0;
        if (!StyleSheet().isEmpty())
            form->setStyleSheet(StyleSheet());
        ++m_shown;
        const int result = form->exec();
        --m_shown;
        return result;
    }

private:
    // The form to dock: the one made and not yet docked, else a new one.
    QDialog* DockForm()
    {
        if (!m_undocked && m_formClass) {
            m_undocked = m_formClass();
            if (m_undocked && !StyleSheet().isEmpty())
                m_undocked->setStyleSheet(StyleSheet());
        }
        return m_undocked.get();
    }

    // Answers the page interfaces for the form about to dock.
    class TDockPage : public ITarvolaDockForm, public ITarvolaFormInit
    {
    public:
        explicit TDockPage(TJwVCLFormService* owner) : m_owner(owner) {}
        QString GetDockCaption() override
        {
            auto* f = dynamic_cast<ITarvolaDockForm*>(m_owner->DockForm());
            return f ? f->GetDockCaption() : QString();
        }
        void InitOlines(const TOLines& olines) override
        {
            if (auto* f = dynamic_cast<ITarvolaFormInit*>(m_owner->DockForm()))
                f->InitOlines(olines);
        }

    private:
        TJwVCLFormService* m_owner;
    };

    TPluginFormClass m_formClass;
    bool m_multiInstance;
    int m_shown = 0;
    std::unique_ptr<QDialog> m_undocked;
    QPointer<QDialog> m_docked;
    TDockPage m_dockPage{this};
};

QString FormFolder(int userType) { return QStringLiteral("/Services/ObjectType/%1").arg(userType); }

} // namespace

QString GetHostAppTitle()
{
    if (auto common = GetServiceByPathAndIID<ICommonService>(QStringLiteral("/Services/CommonService")))
        return common->GetAppTitle();
    return QString();
}

void RegisterObjectTypeForm(int userType, const TPluginFormClass& formClass)
{
    if (!formClass)
        return;
    RegisterServiceObjects(FormFolder(userType), {std::make_shared<TPluginFormService>(formClass)});
}

void RegisterPluginObjectType(int userType, const QString& name, TTarvolaObjectDraw draw,
                              const TPluginFormClass& formClass)
{
    if (auto kinds = GetServiceByPathAndIID<IBaseTarvolaObjectTypes>(QStringLiteral("/Services/ObjectTypes")))
        kinds->RegisterObjectType(userType, name, std::move(draw), bool(formClass));
    RegisterObjectTypeForm(userType, formClass);
}

void UnregisterObjectTypeForm(int userType)
{
    UnregisterServiceNames(QStringLiteral("/Services/ObjectType"), {QString::number(userType)});
}

std::shared_ptr<IQFormService> RegisterPluginFormService(const QString& folder, const QString& name,
                                                         const TPluginFormClass& formClass, bool multiInstance)
{
    auto service = std::make_shared<TJwVCLFormService>(name, formClass, multiInstance);
    RegisterServiceObjects(folder, {service});
    return service;
}

void AddPluginRibbonCommand(quint32 commandId, const QString& caption, const QString& tagStr,
                            TUIRibbonCommandCollectionSelectEvent onExecute, int tag)
{
    const TQServicePtr service =
        GetPluginsManagerServices().ByPath(QStringLiteral("/Services/UIRibbon/UIRibbonCommandManger"));
    if (auto manager = Supports<IBaseUIRibbonCommandManger>(service))
        manager->RegisterCommandCollectionItem(commandId, caption, tag, std::move(onExecute), tagStr);
}

QString LoadPluginStyle()
{
    StyleSheet().clear();
    QFile f(FindFileNoCase(HostAppPath(), QStringLiteral("Luna.vsf")));
    if (f.open(QIODevice::ReadOnly))
        StyleSheet() = QString::fromUtf8(f.readAll());
    return StyleSheet();
}

QString PluginStyleSheet() { return StyleSheet(); }
