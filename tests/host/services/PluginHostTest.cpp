#include "HostFixture.h"
#include "TestPluginInf.h"
#include "services/JwXmlRouter.h"
#include "services/QPluginsEx.h"
#include "services/Serviceinitialize.h"
#include "services/SystemOptionP.h"
#include "services/TarvolaObjectTypeListP.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include <QImage>
#include <QPainter>

namespace {
// Installation with the echo module and a broken file in "Plugins", the lazy
// module (and a second copy of it) named only in the plug-in list.
const char* kSystemConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<SysOption>
  <PluginList>
    <Done Module="Lazy/Already.plu" IsLoaded="true"><S Path="/Services/Test/Already"/></Done>
    <Gone Module="Lazy/Missing.plu"><S Path="/Services/Test/Missing"/></Gone>
    <Bad Module="Lazy/TestLazy.plu" Loader="Loader_Other"><S Path="/Services/Test/OtherLoader"/></Bad>
    <Lazy Module="lazy\testlazy.PLU">
      <S Id="{4F7E2A1B-8C3D-4E5F-9A6B-0C1D2E3F4A5B}"/>
      <S Path="/Services/Test/Lazy"/>
    </Lazy>
  </PluginList>
  <ObjectTypeList>
    <T UserType="9901" Name="测试图" IsCustomDraw="true" IsCanAcitve="true" Loader="Loader_DLL" Module="Lazy/TestLazy.plu"/>
    <T UserType="9901" Name="重复" Module="Lazy/Missing.plu"/>
    <T UserType="9902" Name="坏模块" IsCustomDraw="true" IsCanAcitve="true" Loader="Loader_DLL" Module="Lazy/Missing.plu" LoaderWay="ALWAYS"/>
  </ObjectTypeList>
</SysOption>
)";

TOLines ObjectOfKind(int kind, int tag1 = 0)
{
    TOLines o(2);
    o[1].LineGroupUseType = kind;
    o[1].tag1 = tag1;
    return o;
}
} // namespace

class PluginHost : public HostFolders
{
protected:
    void SetUp() override
    {
        HostFolders::SetUp();
        ASSERT_TRUE(QDir().mkpath(AppFile("Plugins")));
        ASSERT_TRUE(QFile::copy(TEST_Echo_PLUGIN, AppFile("Plugins/libecho.so")));
        WriteFile(AppFile("Plugins/broken.so"), "not a module");
        WriteFile(AppFile("Plugins/readme.txt"), "ignored");
        ASSERT_TRUE(QDir().mkpath(AppFile("Lazy")));
        ASSERT_TRUE(QFile::copy(TEST_Lazy_PLUGIN, AppFile("Lazy/TestLazy.plu")));
        ASSERT_TRUE(QFile::copy(TEST_Lazy_PLUGIN, AppFile("Lazy/Already.plu")));
        WriteFile(AppFile("SystemConfig.xml"), kSystemConfig);
        InitializeHostServices();
        TCalcWarnings warnings;
        m_loading = GetPluginsManagerServices().Notifies().Subscribe(
            TQNotifyManager::NID_LOADING, [this](int, const QVariantMap& p) { m_files << p.value("File").toString(); });
        StartPluginHost();
        m_warnings = warnings.Texts();
    }
    void TearDown() override
    {
        GetPluginsManagerServices().Notifies().Unsubscribe(m_loading);
        SetObjectTypeHostActions({});
        FinalizeHostServices();
        HostFolders::TearDown();
    }
    QStringList LoadedModules() const
    {
        auto loader = GetPluginsManagerServices().LoaderByName("loader_dll");
        return loader ? loader->LoadedModules() : QStringList();
    }
    std::shared_ptr<ITestProbe> Probe() { return GetServiceByPathAndIID<ITestProbe>("/Services/Test/Lazy"); }

    int m_loading = 0;
    QStringList m_files;
    QStringList m_warnings; // what the start gave its caller to show
};

TEST_F(PluginHost, StartLoadsThePluginsFolderAndReportsTheBrokenModule)
{
    auto echo = GetServiceByPathAndIID<ITestEcho>("/Services/Test/Echo");
    ASSERT_TRUE(echo);
    EXPECT_EQ(echo->Echo("a"), "echo:a");
    EXPECT_EQ(m_files, QStringList({"", "broken.so", "libecho.so"}));
    ASSERT_EQ(m_warnings.size(), 1);
    EXPECT_TRUE(m_warnings[0].contains("broken.so"));
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    EXPECT_EQ(LoadedModules().size(), 1) << "nothing listed is loaded before it is asked for";

    echo.reset();
    StopPluginHost();
    EXPECT_FALSE(GetServiceByPath("/Services/Test/Echo")) << "the module unregistered on unload";
}

TEST_F(PluginHost, RouterLoadsAListedModuleOnceOnItsFirstRequest)
{
    // Registered without "/" by the module, asked with it and in other case.
    auto probe = GetServiceByPathAndIID<ITestProbe>("/services/TEST/lazy");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->RegisterCount(), 1);
    EXPECT_EQ(probe->ProbeEcho("b"), "echo:b") << "the second module finds the first one's service";
    EXPECT_EQ(LoadedModules().size(), 2);

    EXPECT_TRUE(Probe());
    EXPECT_EQ(probe->RegisterCount(), 1);
    EXPECT_EQ(LoadedModules().size(), 2);

    // The kind the module registered while loading.
    auto kind = GetObjectTypesService()->ByFunType(kTestPluginKind);
    ASSERT_TRUE(kind);
    EXPECT_EQ(kind->GetName(), QStringLiteral("测试对象"));

    probe.reset();
    StopPluginHost();
    EXPECT_FALSE(GetServiceByPath("/Services/Test/Lazy"));
    EXPECT_FALSE(GetServiceByPath("/Services/ObjectType/9901/Form"));
}

TEST_F(PluginHost, RouterLoadsByInterfaceIdWithoutRegardToCase)
{
    // The list holds the id in upper case; QUuid texts are lower case.
    TQServicePtr s = GetPluginsManagerServices().ById(ITestProbe::IID);
    ASSERT_TRUE(s);
    EXPECT_TRUE(Supports<ITestProbe>(s));
    EXPECT_EQ(LoadedModules().size(), 2);
}

TEST_F(PluginHost, RouterLeavesUnlistedLoadedAndFailingModulesAlone)
{
    EXPECT_FALSE(GetServiceByPath("/Services/Test/Nobody"));
    EXPECT_FALSE(GetServiceByPath("/Services/Test/Already")) << "marked as loaded";
    EXPECT_FALSE(GetServiceByPath("/Services/Test/Missing"));
    EXPECT_FALSE(GetServiceByPath("/Services/Test/OtherLoader")) << "no loader of that name";
    EXPECT_FALSE(GetPluginsManagerServices().ById(QUuid::createUuid()));
    EXPECT_EQ(LoadedModules().size(), 1);
    EXPECT_EQ(m_warnings.size(), 1) << "the start's one report of the broken module";
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty()) << "lazy loads report nothing themselves";
}

TEST_F(PluginHost, RouterWorksOnItsOwnCopyOfTheList)
{
    TJwXmlRouter router;
    EXPECT_EQ(router.Name(), "MyServiceLoader");
    EXPECT_EQ(router.Id(), QUuid("{3A0804A9-DA7D-4FF0-AFFC-44E7245EB4CD}"));
    router.SetConfig(GetSysOptionService()->GetPluginList());
    ASSERT_TRUE(router.ByPath("Services/Test/Lazy"));
    EXPECT_TRUE(XmlAttrBool(router.Config().child("Lazy"), "IsLoaded", false));
    EXPECT_FALSE(GetSysOptionService()->GetPluginList().child("Lazy").attribute("IsLoaded"));
}

TEST_F(PluginHost, ListedKindsLoadTheirModuleOnFirstDraw)
{
    auto types = GetObjectTypesService();
    ASSERT_TRUE(types);
    EXPECT_EQ(types->GetCount(), 2) << "the second entry of 9901 is skipped";
    auto byName = types->ByName(QStringLiteral("测试图"));
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->GetUserType(), 9901);
    EXPECT_FALSE(types->ByName(QStringLiteral("重复")));
    EXPECT_FALSE(types->ByFunType(1234));

    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    EXPECT_TRUE(DrawObjectOfRegisteredKind(&painter, ObjectOfKind(kTestPluginKind)));
    painter.end();
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    ASSERT_TRUE(Probe());
    EXPECT_EQ(Probe()->RegisterCount(), 1);
    EXPECT_EQ(types->ByFunType(kTestPluginKind)->GetName(), QStringLiteral("测试对象"));
    EXPECT_FALSE(DrawObjectOfRegisteredKind(nullptr, ObjectOfKind(1234)));
    EXPECT_FALSE(DrawObjectOfRegisteredKind(nullptr, TOLines(1)));
}

TEST_F(PluginHost, KindWhoseModuleFailsIsTriedOnlyOnce)
{
    // "ALWAYS" (any case) tried at start-up; the module is missing.
    auto entry = std::dynamic_pointer_cast<TTarvolaObjectType>(GetObjectTypesService()->ByFunType(9902));
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->NeedLoad);
    EXPECT_FALSE(entry->Draw(nullptr, ObjectOfKind(9902)));
    EXPECT_FALSE(entry->ActiveForm(ObjectOfKind(9902)));
    EXPECT_FALSE(entry->LoadModule());
}

TEST_F(PluginHost, PluginEditorReplacesTheObjectOnOk)
{
    TLine replacedFirst;
    TOLines replacement;
    int resets = 0;
    SetObjectTypeHostActions({[&](const TLine& first, const TOLines& edited) {
                                  replacedFirst = first;
                                  replacement = edited;
                              },
                              {},
                              [&] { ++resets; }});
    auto kind = GetObjectTypesService()->ByFunType(kTestPluginKind);
    ASSERT_TRUE(kind);
    // Cancelled (the test form answers 2): nothing changes, still true.
    EXPECT_TRUE(kind->ActiveForm(ObjectOfKind(kTestPluginKind, 0)));
    EXPECT_TRUE(replacement.isEmpty());
    EXPECT_EQ(resets, 0);

    EXPECT_TRUE(kind->ActiveForm(ObjectOfKind(kTestPluginKind, 1)));
    ASSERT_EQ(replacement.size(), 2);
    EXPECT_EQ(replacement[1].pageName, QStringLiteral("已编辑"));
    EXPECT_EQ(replacedFirst.tag1, 1);
    EXPECT_EQ(resets, 1) << "a form without an object to place resets the drawing modes";
}

TEST_F(PluginHost, LoadReplacesKindsRegisteredBeforeIt)
{
    auto types = GetObjectTypesService();
    auto base = GetServiceByPathAndIID<IBaseTarvolaObjectTypes>("/Services/ObjectTypes");
    ASSERT_TRUE(base);
    base->RegisterObjectType(
        9901, "早", [](QPainter*, const TOLines&) {}, false);
    base->RegisterObjectType(9903, "Extra", {}, false);
    EXPECT_EQ(types->GetCount(), 3);
    auto early = std::dynamic_pointer_cast<TTarvolaObjectType>(types->ByFunType(9901));
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->IsCustomDraw);
    EXPECT_FALSE(early->NeedLoad);

    types->Load();
    EXPECT_EQ(types->GetCount(), 2);
    EXPECT_FALSE(types->ByFunType(9903));
    auto listed = std::dynamic_pointer_cast<TTarvolaObjectType>(types->ByFunType(9901));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Name, QStringLiteral("测试图"));
    EXPECT_TRUE(listed->NeedLoad);
    EXPECT_FALSE(listed->ObjectDraw());
}

namespace {
// An editor form that hands back an object to place; answers Result.
class TPlaceForm : public TQService, public IQFormService, public ITarvolaFormAddDraw
{
public:
    TPlaceForm() : TQService(QUuid::createUuid(), "Form") {}
    void* QueryInterface(const QUuid& iid) override
    {
        if (void* p = QueryInterfaceOf<IQFormService, ITarvolaFormAddDraw>(this, iid))
            return p;
        return TQService::QueryInterface(iid);
    }
    int ShowModal() override { return result; }
    void GetAddDraw(TOLines& olines, TUserDefPoint& orgPt) override
    {
        olines = placed;
        orgPt = TUserDefPoint(3, 4);
    }
    int result = 1;
    TOLines placed;
};
} // namespace

TEST_F(PluginHost, EditorFormHandsBackAnObjectToPlace)
{
    auto form = std::make_shared<TPlaceForm>();
    RegisterServiceObjects("/Services/ObjectType/9904", {form});
    GetServiceByPathAndIID<IBaseTarvolaObjectTypes>("/Services/ObjectTypes")
        ->RegisterObjectType(9904, "放置", {}, true);
    QList<TUserDefPoint> placedAt;
    int resets = 0;
    SetObjectTypeHostActions({{}, [&](const TOLines&, const TUserDefPoint& pt) { placedAt << pt; }, [&] { ++resets; }});
    auto kind = GetObjectTypesService()->ByFunType(9904);
    ASSERT_TRUE(kind);

    EXPECT_TRUE(kind->ActiveForm(ObjectOfKind(9904)));
    EXPECT_TRUE(placedAt.isEmpty()) << "an empty object is not placed";
    form->placed = ObjectOfKind(9904);
    EXPECT_TRUE(kind->ActiveForm(ObjectOfKind(9904)));
    ASSERT_EQ(placedAt.size(), 1);
    EXPECT_EQ(placedAt[0].X, 3);
    EXPECT_EQ(resets, 0);

    // A kind without an editor opens nothing.
    GetServiceByPathAndIID<IBaseTarvolaObjectTypes>("/Services/ObjectTypes")
        ->RegisterObjectType(9904, "放置", {}, false);
    EXPECT_FALSE(kind->ActiveForm(ObjectOfKind(9904)));
    EXPECT_EQ(placedAt.size(), 1);
    UnregisterServiceNames("/Services/ObjectType/9904", {"Form"});
}
