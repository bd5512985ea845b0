// The registration routines every plug-in is built with, against the host's
// kind registry and doubles of the host services they look up.
#include "PluginRegister.h"

#include "services/HostPaths.h"
#include "services/JwSystemInf.h"
#include "services/Serviceinitialize.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TTitleService : public TJwService, public ICommonService
{
public:
    TTitleService() : TJwService(QUuid::createUuid(), QStringLiteral("CommonService")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == ICommonService::IID ? static_cast<ICommonService*>(this) : TJwService::QueryInterface(iid);
    }
    QString GetAppPath() override { return {}; }
    QString GetAbsolutePathEx(const QString&, const QString& r) override { return r; }
    QString GetAppTitle() override { return QStringLiteral("Tarvola 2017"); }
    QList<double> GetFloatArrayBySplitStr(const QString&, const QString&) override { return {}; }
    QList<int> GetIntegerArrayBySplitStr(const QString&, const QString&) override { return {}; }
    double GetValueOfPrecision(double v, int) override { return v; }
};

struct TGalleryItem
{
    quint32 commandId;
    QString caption;
    int tag;
    QString tagStr;
    TUIRibbonCommandCollectionSelectEvent handler;
};

class TRecordingRibbon : public TJwService, public IBaseUIRibbonCommandManger
{
public:
    TRecordingRibbon() : TJwService(QUuid::createUuid(), QStringLiteral("UIRibbonCommandManger")) {}
    void* QueryInterface(const QUuid& iid) override
    {
        return iid == IBaseUIRibbonCommandManger::IID ? static_cast<IBaseUIRibbonCommandManger*>(this)
                                                      : TJwService::QueryInterface(iid);
    }
    void RegisterCommandExecute(quint32, TUIRibbonCommandExecuteEvent) override {}
    void RegisterCommandShortCut(quint32, const QString&) override {}
    void RegisterCommandCollectionItem(quint32 commandId, const QString& caption, int tag,
                                       TUIRibbonCommandCollectionSelectEvent onExecute, const QString& imageFile,
                                       const QString& tagStr) override
    {
        Items.append({commandId, caption, tag, tagStr, std::move(onExecute)});
    }
    QList<TGalleryItem> Items;
};

class TEditorForm : public QDialog, public ITarvolaFormInit, public ITarvolaFormSave
{
public:
    void InitOlines(const TOLines& olines) override { Given = olines; }
    TOLines GetSaveOlines() override { return Given; }
    TOLines Given;
};

class PluginRegisterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetHostAppPath(m_dir.path());
        SetUserConfigPath(m_dir.path());
        InitializeHostServices();
    }
    void TearDown() override
    {
        FinalizeHostServices();
        SetHostAppPath(QString());
        SetUserConfigPath(QString());
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PluginRegisterTest, TitleComesFromTheCommonServiceWhenThereIsOne)
{
    UnregisterServiceNames(QStringLiteral("/Services"), {QStringLiteral("CommonService")});
    EXPECT_EQ(GetHostAppTitle(), QString());
    RegisterServiceObjects(QStringLiteral("/Services"), {std::make_shared<TTitleService>()});
    EXPECT_EQ(GetHostAppTitle(), QStringLiteral("Tarvola 2017"));
    // The service tree outlives the test: the next test finds none of ours.
    UnregisterServiceNames(QStringLiteral("/Services"), {QStringLiteral("CommonService")});
}

TEST_F(PluginRegisterTest, KindsAreActivatableExactlyWithAForm)
{
    auto kinds = GetObjectTypesService();
    ASSERT_TRUE(kinds);
    TEditorForm* made = nullptr;
    RegisterPluginObjectType(9101, QStringLiteral("无窗体"), {}, {});
    RegisterPluginObjectType(9102, QStringLiteral("有窗体"), {}, [&] {
        auto form = std::make_unique<TEditorForm>();
        made = form.get();
        return std::unique_ptr<QDialog>(std::move(form));
    });
    ASSERT_TRUE(kinds->ByFunType(9101));
    EXPECT_EQ(kinds->ByFunType(9101)->GetName(), QStringLiteral("无窗体"));
    EXPECT_FALSE(kinds->ByFunType(9101)->ActiveForm({}));
    EXPECT_FALSE(GetServiceByPath(QStringLiteral("/Services/ObjectType/9101/Form")));

    // The form service makes one form and hands it the object's lines.
    const TQServicePtr service = GetServiceByPath(QStringLiteral("/Services/ObjectType/9102/Form"));
    ASSERT_TRUE(service);
    EXPECT_TRUE(Supports<IQFormService>(service));
    auto init = Supports<ITarvolaFormInit>(service);
    ASSERT_TRUE(init);
    const TOLines object{TLine(), TLine()};
    init->InitOlines(object);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Given.size(), 2);
    EXPECT_EQ(Supports<ITarvolaFormSave>(service)->GetSaveOlines().size(), 2);
    EXPECT_FALSE(Supports<ITarvolaFormAddDraw>(service));

    // Registering a kind again replaces its entry.
    RegisterPluginObjectType(9101, QStringLiteral("新名"), {}, {});
    EXPECT_EQ(kinds->ByFunType(9101)->GetName(), QStringLiteral("新名"));

    // The form goes with the module's finalization; the kind stays.
    UnregisterObjectTypeForm(9102);
    EXPECT_FALSE(GetServiceByPath(QStringLiteral("/Services/ObjectType/9102/Form")));
    EXPECT_TRUE(kinds->ByFunType(9102));
}

TEST_F(PluginRegisterTest, GalleryItemsReachTheRibbonWithTheirArgumentsInPlace)
{
    AddPluginRibbonCommand(133, QStringLiteral("无功能区"), QString(), {}, 1); // nothing to register with
    auto ribbon = std::make_shared<TRecordingRibbon>();
    RegisterServiceObjects(QStringLiteral("/Services/UIRibbon"), {ribbon});
    int picked = 0;
    AddPluginRibbonCommand(
        133, QStringLiteral("三维特征建模基准"), QStringLiteral("T"),
        [&](quint32, const QString&, int tag, const QString&) { picked = tag; }, 7);
    ASSERT_EQ(ribbon->Items.size(), 1);
    const TGalleryItem& item = ribbon->Items[0];
    EXPECT_EQ(item.commandId, 133u);
    EXPECT_EQ(item.caption, QStringLiteral("三维特征建模基准"));
    EXPECT_EQ(item.tag, 7);
    EXPECT_EQ(item.tagStr, QStringLiteral("T"));
    item.handler(133, item.caption, item.tag, item.tagStr);
    EXPECT_EQ(picked, 7);
}

TEST_F(PluginRegisterTest, StyleSheetIsReadWhenItStandsBesideTheProgram)
{
    EXPECT_EQ(LoadPluginStyle(), QString());
    QFile f(m_dir.filePath(QStringLiteral("Luna.vsf")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("QDialog { background: #eef; }");
    f.close();
    EXPECT_EQ(LoadPluginStyle(), QStringLiteral("QDialog { background: #eef; }"));
    EXPECT_EQ(PluginStyleSheet(), QStringLiteral("QDialog { background: #eef; }"));
}

namespace {
class TPageForm : public QDialog, public ITarvolaDockForm, public ITarvolaFormInit
{
public:
    QString GetDockCaption() override { return QStringLiteral("三维页"); }
    void InitOlines(const TOLines& olines) override { Given = olines; }
    TOLines Given;
};
} // namespace

TEST_F(PluginRegisterTest, AFormServiceDocksItsFormIntoAHostPage)
{
    TPageForm* made = nullptr;
    int makes = 0;
    RegisterPluginFormService(
        QStringLiteral("/Services/Survey/BdgCvtPlugins"), QStringLiteral("PageForm"),
        [&] {
            ++makes;
            auto form = std::make_unique<TPageForm>();
            made = form.get();
            return std::unique_ptr<QDialog>(std::move(form));
        },
        false);
    const TQServicePtr service = GetServiceByPath(QStringLiteral("/Services/Survey/BdgCvtPlugins/PageForm"));
    const auto form = Supports<IQFormService>(service);
    ASSERT_TRUE(form);
    // Caption and lines go to the form that then docks.
    ASSERT_TRUE(Supports<ITarvolaDockForm>(service));
    EXPECT_EQ(Supports<ITarvolaDockForm>(service)->GetDockCaption(), QStringLiteral("三维页"));
    Supports<ITarvolaFormInit>(service)->InitOlines({TLine(), TLine(), TLine()});
    {
        QWidget page;
        ASSERT_TRUE(form->DockTo(&page));
        ASSERT_TRUE(made);
        EXPECT_EQ(makes, 1);
        EXPECT_EQ(made->parentWidget(), &page);
        EXPECT_FALSE(made->isWindow());
        EXPECT_EQ(made->Given.size(), 3);
    }
    // The page owned the docked form; the next page gets a new one.
    QWidget again;
    EXPECT_TRUE(form->DockTo(&again));
    EXPECT_EQ(makes, 2);
    UnregisterServiceNames(QStringLiteral("/Services/Survey/BdgCvtPlugins"), {QStringLiteral("PageForm")});
}
