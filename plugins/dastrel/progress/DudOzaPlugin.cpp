#include "DudOzaPlugin.h"

TDudOzaPlugin::TDudOzaPlugin() : TDudOzaPlugin(QUuid::createUuid(), QStringLiteral("DudOzaPlugin")) {}

TDudOzaPlugin::TDudOzaPlugin(const QUuid& id, const QString& name) : TQService(id, name) {}

TDudOzaPlugin::~TDudOzaPlugin()
{
    DestroyAllForm();
    FParent = nullptr;
}

void* TDudOzaPlugin::QueryInterface(const QUuid& iid)
{
    if (void* p = QueryInterfaceOf<IDudOzaPlugin>(this, iid))
        return p;
    return TQService::QueryInterface(iid);
}

TDudOzaPluginForm* TDudOzaPlugin::CreatePluginForm(const TDudOzaPulginFormClass& formClass)
{
    if (!formClass)
        return nullptr;
    TDudOzaPluginForm* form = formClass();
    if (!form)
        return nullptr;
    form->ParentPlugin = this;
    form->FormInitialze();
    return form;
}

QStringList TDudOzaPlugin::GetGridPopupMenuItems(const QString&, IDudOzaGrid*) { return {}; }

TDudOzaPulginFormClass TDudOzaPlugin::GetFormClass(TDudOzaPulginFormType, int) { return {}; }

TDudOzaPluginForm* TDudOzaPlugin::CreateListedForm(TDudOzaPulginFormType formType, int id)
{
    const TDudOzaPulginFormClass cls = GetFormClass(formType, id);
    if (!cls)
        return nullptr;
    // Owned from the start, so a page whose filling fails is freed.
    TDudOzaPluginForm* form = cls();
    if (!form)
        return nullptr;
    FBaseFormList.emplace_back(form);
    form->ParentPlugin = this;
    form->FormInitialze();
    return form;
}

TDudOzaPluginForm* TDudOzaPlugin::CreatePropertyForm() { return CreateListedForm(iefProperty, -1); }

TDudOzaPluginForm* TDudOzaPlugin::CreateConvertForm() { return CreateListedForm(iefConvert, -1); }

QList<TDudOzaPluginForm*> TDudOzaPlugin::CreateFunForms()
{
    QList<TDudOzaPluginForm*> forms;
    for (int i = 0; i < GetFunPagesCount(); ++i)
        if (TDudOzaPluginForm* f = CreateListedForm(iefFun, i))
            forms.append(f);
    return forms;
}

void TDudOzaPlugin::Save()
{
    for (const auto& f : FBaseFormList)
        f->FormSave();
}
