#include "PluginRegister.h"

#include "services/HostPaths.h"
#include "services/JwSystemInf.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFile>
#include <QPointer>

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

// A tool window offered as a form service. ShowModal makes a form of its
// own each time; a host that docks the form as a page asks for the form's
// page interfaces and DockTo, which work on one kept form: made on first
// use, owned by the service until it is docked and by the host's page from
// then on, and made anew once that page has freed it.
class TJwVCLFormService : public TJwService,
                          public IQFormService,
                          public ITarvolaDockForm,
                          public ITarvolaFormInit,
                          public ITarvolaFormSave
{
public:
    TJwVCLFormService(const QString& name, TPluginFormClass formClass, bool multiInstance)
        : TJwService(QUuid::createUuid(), name), m_formClass(std::move(formClass)), m_multiInstance(multiInstance)
    {}
    ~TJwVCLFormService() override
    {
        if (m_dockForm && !m_docked)
            delete m_dockForm.data();
    }

    void* QueryInterface(const QUuid& iid) override
    {
        if (iid == IQFormService::IID)
            return static_cast<IQFormService*>(this);
        if (iid == ITarvolaDockForm::IID || iid == ITarvolaFormInit::IID || iid == ITarvolaFormSave::IID) {
            QDialog* form = DockForm();
            if (iid == ITarvolaDockForm::IID && dynamic_cast<ITarvolaDockForm*>(form))
                return static_cast<ITarvolaDockForm*>(this);
            if (iid == ITarvolaFormInit::IID && dynamic_cast<ITarvolaFormInit*>(form))
                return static_cast<ITarvolaFormInit*>(this);
            if (iid == ITarvolaFormSave::IID && dynamic_cast<ITarvolaFormSave*>(form))
                return static_cast<ITarvolaFormSave*>(this);
        }
        return TJwService::QueryInterface(iid);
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

    bool DockTo(QWidget* parent) override
    {
        QDialog* form = DockForm();
        if (!form || !parent)
            return false;
        form->setParent(parent, Qt::Widget);
        m_docked = true;
        auto* layout = parent->layout();
        if (!layout) {
            layout = new QVBoxLayout(parent);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        layout->addWidget(form);
        form->show();
        return true;
    }

    QString GetCaption() override { return dynamic_cast<ITarvolaDockForm*>(DockForm())->GetCaption(); }
    void InitOlines(const TOLines& olines) override { dynamic_cast<ITarvolaFormInit*>(DockForm())->InitOlines(olines); }
    TOLines GetSaveOlines() override { return dynamic_cast<ITarvolaFormSave*>(DockForm())->GetSaveOlines(); }

private:
    QDialog* DockForm()
    {
        if (!m_dockForm && m_formClass) {
            std::unique_ptr<QDialog> form = m_formClass();
            if (form && !StyleSheet().isEmpty())
                form->setStyleSheet(StyleSheet());
            m_dockForm = form.release();
            m_docked = false;
        }
        return m_dockForm.data();
    }

    TPluginFormClass m_formClass;
    bool m_multiInstance;
    int m_shown = 0;
    QPointer<QDialog> m_dockForm;
    bool m_docked = false;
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
