#include "HostFixture.h"
#include "services/QPluginsEx.h"
#include "services/SystemOptionP.h"
#include "records/CalcWarnings.h"

#include <QStringEncoder>

using OptionFiles = HostFolders;

TEST_F(OptionFiles, MissingLocalConfigGivesDefaultsWrittenToTheUserFolder)
{
    {
        TLocalOption local;
        EXPECT_EQ(local.GetBmpBackgroundColor(), 16777215);
        EXPECT_EQ(local.GetMidasVer(), "8.2.1");
        EXPECT_TRUE(local.GetRecentList());
    }
    EXPECT_FALSE(QFile::exists(AppFile("LocalConfig.xml"))) << "the installation folder is never written";
    const QByteArray text = ReadFile(UserFile("LocalConfig.xml"));
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LocalOption>")) << text.constData();
    EXPECT_TRUE(text.contains("<Graphics BmpBackgroundColor=\"16777215\" />")) << text.constData();
    EXPECT_TRUE(text.contains("<Midas Version=\"8.2.1\" />")) << text.constData();
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
}

TEST_F(OptionFiles, LocalSettingsRoundTripAsUtf8)
{
    const QString project = QStringLiteral("/home/用户/工程1.zeri");
    {
        TLocalOption local;
        local.SetBmpBackgroundColor(255);
        local.SetMidasVer("2019");
        local.GetRecentList()
            .append_child("RecentItem")
            .append_attribute("File")
            .set_value(project.toUtf8().constData());
    }
    EXPECT_TRUE(ReadFile(UserFile("LocalConfig.xml")).contains(project.toUtf8()));
    TLocalOption again;
    EXPECT_EQ(again.LoadedFile(), UserFile("LocalConfig.xml"));
    EXPECT_EQ(again.GetBmpBackgroundColor(), 255);
    EXPECT_EQ(again.GetMidasVer(), "2019");
    EXPECT_EQ(XmlAttrText(again.GetRecentList().child("RecentItem"), "File"), project);
}

TEST_F(OptionFiles, LocalConfigFallsBackToTheInstallationCopy)
{
    // Found without regard to case; the user's own copy wins once it exists.
    WriteFile(AppFile("LOCALCONFIG.XML"), "<LocalOption><Midas Version=\"7.0\"/></LocalOption>");
    {
        TLocalOption local;
        EXPECT_EQ(local.GetMidasVer(), "7.0");
        local.SetMidasVer("9.1");
    }
    EXPECT_TRUE(ReadFile(AppFile("LOCALCONFIG.XML")).contains("7.0"));
    TLocalOption again;
    EXPECT_EQ(again.GetMidasVer(), "9.1");
}

TEST_F(OptionFiles, BadNumberReadsAsDefaultAndIsKept)
{
    WriteFile(UserFile("LocalConfig.xml"), "<LocalOption><Graphics BmpBackgroundColor=\"abc\"/></LocalOption>");
    {
        TLocalOption local;
        EXPECT_EQ(local.GetBmpBackgroundColor(), 16777215);
        EXPECT_EQ(local.GetIntAttr("Graphics", "Missing", -5), -5);
        local.SetIntAttr("Graphics", "Big", 1);
        local.SetStrAttr("Graphics", "Big", "99999999999");
        EXPECT_EQ(local.GetIntAttr("Graphics", "Big", 7), 7) << "beyond 32 bits";
        local.SetStrAttr("Graphics", "Hex", "$FF");
        EXPECT_EQ(local.GetIntAttr("Graphics", "Hex", 0), 255);
    }
    EXPECT_TRUE(ReadFile(UserFile("LocalConfig.xml")).contains("BmpBackgroundColor=\"abc\""));
}

TEST_F(OptionFiles, MalformedFileIsReportedReadAsEmptyAndKeptAsBackup)
{
    const QByteArray broken = "<LocalOption><Midas Version=\"7.0\"></LocalOption";
    WriteFile(UserFile("LocalConfig.xml"), broken);
    {
        TCalcWarnings warnings;
        TLocalOption local;
        ASSERT_EQ(warnings.Texts().size(), 1);
        EXPECT_TRUE(warnings.Texts()[0].contains("LocalConfig.xml"));
        EXPECT_TRUE(warnings.Texts()[0].contains("将使用默认设置"));
        EXPECT_EQ(local.GetMidasVer(), "8.2.1");
    }
    EXPECT_EQ(ReadFile(UserFile("LocalConfig.xml.bak")), broken);
    EXPECT_TRUE(ReadFile(UserFile("LocalConfig.xml")).contains("8.2.1"));
}

TEST_F(OptionFiles, UnwritableFolderIsReportedAndSaveFails)
{
    WriteFile(UserFile("blocked"), "a file where the folder should be");
    SetUserConfigPath(UserFile("blocked"));
    TLocalOption local;
    local.SetMidasVer("1");
    TCalcWarnings warnings;
    EXPECT_FALSE(local.Save());
    ASSERT_EQ(warnings.Texts().size(), 1);
    EXPECT_TRUE(warnings.Texts()[0].startsWith("配置文件")) << warnings.Texts()[0].toStdString();
    EXPECT_TRUE(warnings.Texts()[0].contains("保存失败"));
    SetUserConfigPath(m_user.path()); // the destructor's save then succeeds
}

TEST_F(OptionFiles, SystemConfigIsReadFromTheInstallationInAnyEncoding)
{
    // UTF-16 with byte-order mark, Chinese caption.
    QStringEncoder toUtf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const QByteArray utf16 = toUtf16(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?><SysOption><SafeExample><E File=\"a.zeri\" Caption=\"连续梁\"/>"
        "</SafeExample></SysOption>"));
    WriteFile(AppFile("SystemConfig.xml"), utf16);
    // A copy in the user folder is not read in place of the installation's.
    WriteFile(UserFile("SystemConfig.xml"), "<SysOption><SafeExample/></SysOption>");
    {
        TSysOption sys;
        EXPECT_EQ(sys.LoadedFile(), AppFile("SystemConfig.xml"));
        EXPECT_EQ(XmlAttrText(sys.GetElementExample().first_child(), "Caption"), QStringLiteral("连续梁"));
        const pugi::xml_node plugins = sys.GetPluginList();
        EXPECT_TRUE(plugins);
        EXPECT_FALSE(plugins.first_child());
    }
    const QByteArray written = ReadFile(UserFile("SystemConfig.xml"));
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SysOption>"));
    EXPECT_TRUE(written.contains("<PluginList />"));
    EXPECT_TRUE(written.contains(QStringLiteral("连续梁").toUtf8()));
    EXPECT_EQ(ReadFile(AppFile("SystemConfig.xml")), utf16);
}

TEST_F(OptionFiles, ServicesAreRegisteredAndWriteTheirFilesWhenUnregistered)
{
    RegisterOptionServices();
    auto local = GetServiceByPathAndIID<ILocalOption>("/Services/Option/LocalOption");
    auto sys = GetServiceByPathAndIID<ISysOption>("Services/Option/SysOption");
    ASSERT_TRUE(local && sys);
    EXPECT_EQ(GetLocalOptionService(), local);
    EXPECT_FALSE(GetServiceByPathAndIID<ISysOption>("/Services/Option/LocalOption"));
    local->SetMidasVer("8.6");
    local.reset();
    sys.reset();
    UnregisterOptionServices();
    EXPECT_FALSE(GetLocalOptionService());
    EXPECT_TRUE(ReadFile(UserFile("LocalConfig.xml")).contains("Version=\"8.6\""));
    EXPECT_TRUE(QFile::exists(UserFile("SystemConfig.xml")));
}

TEST_F(OptionFiles, ChangingTheFileNameSavesTheOldAndReadsTheNew)
{
    const QString other = UserFile("sub/Other.xml");
    WriteFile(other, "<LocalOption><Midas Version=\"5\"/></LocalOption>");
    TLocalOption local;
    local.SetMidasVer("6");
    local.SetOptionFileName("localconfig.XML"); // same name: nothing happens
    EXPECT_FALSE(QFile::exists(UserFile("LocalConfig.xml")));
    local.SetOptionFileName(other);
    EXPECT_TRUE(ReadFile(UserFile("LocalConfig.xml")).contains("Version=\"6\""));
    EXPECT_EQ(local.GetMidasVer(), "5");
}
