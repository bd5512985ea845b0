#pragma once
// The base of explorer plug-ins: a service of the tree that serves one
// explorer at a time (the explorer that bound it last), creates the pages
// its class offers and owns them until the explorer lets them go.
#include "explorer/JwDudOzaloreInf.h"
#include "services/QPlugins.h"

#include <memory>
#include <vector>

class TDudOzaPlugin : public TQService, public IDudOzaPlugin
{
public:
    TDudOzaPlugin();
    TDudOzaPlugin(const QUuid& id, const QString& name);
    ~TDudOzaPlugin() override;
    void* QueryInterface(const QUuid& iid) override;

    TDudOzalore* Parent() const { return FParent; }

    // Creates a page of the class bound to this plug-in and fills it; nullptr
    // for an empty class. The caller adds it to the page list.
    virtual TDudOzaPluginForm* CreatePluginForm(const TDudOzaPulginFormClass& formClass);
    virtual int GetFunPagesCount() { return 0; }
    // The pages created so far, in creation order.
    int PageCount() const { return int(FBaseFormList.size()); }
    TDudOzaPluginForm* Page(int i) const { return FBaseFormList[size_t(i)].get(); }

    void SetParent(TDudOzalore* parent) override { FParent = parent; }
    TDudOzalore* GetParent() override { return FParent; }
    QStringList GetGridPopupMenuItems(const QString& gridId, IDudOzaGrid* grid) override;
    void DestroyAllForm() override { FBaseFormList.clear(); }
    TDudOzaPluginForm* CreatePropertyForm() override;
    QList<TDudOzaPluginForm*> CreateFunForms() override;
    TDudOzaPluginForm* CreateConvertForm() override;
    TDudOzaPulginFormClass GetFormClass(TDudOzaPulginFormType formType, int id) override;
    // Every page's FormSave, in creation order.
    void Save() override;
    void DoOnInitializeGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                                  bool&) override
    {}
    void DoOnSaveGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                            bool&) override
    {}
    void DoOnRestoreGridBefore(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*,
                               bool&) override
    {}
    void DoOnInitializeGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*,
                                 const TDudOzaGridOption*) override
    {}
    void DoOnSaveGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*) override {}
    void DoOnRestoreGridAfter(IDudOzaGrid*, const QString&, const TDudOzaObjectType*, const TDudOzaGridOption*) override
    {}
    void DoOnGridPopupMenuClick(int, const QString&, IDudOzaGrid*) override {}

private:
    TDudOzaPluginForm* CreateListedForm(TDudOzaPulginFormType formType, int id);

    std::vector<std::unique_ptr<TDudOzaPluginForm>> FBaseFormList;
    TDudOzalore* FParent = nullptr;
};
