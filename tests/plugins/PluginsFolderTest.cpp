// The program's plug-in host started over the build's own "Plugins" folder,
// the way the program starts it: every plug-in deliverable is found there
// and loads, and the add-in installer stands beside the program.
#include "services/HostPaths.h"
#include "services/QPluginsEx.h"
#include "services/Serviceinitialize.h"
#include "records/CalcWarnings.h"
#include "records/MessageBox.h"

#include "explorer/JwDudOzaloreInf.h"
#include "services/TarvolaObjectTypeListP.h"
#include "services/QPluginsEx.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
const char* const kPluginNames[] = {"Kestrin", "Quilnet", "Sondrel", "Morvath",
                                    "Pellisk", "Brenlow", "Dastrel", "Veldmar"};
} // namespace

class PluginsFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The real installation folder; only the user's settings go elsewhere.
        ASSERT_TRUE(m_user.isValid());
        SetHostAppPath(QStringLiteral(TARVOLA_PROGRAM_DIR));
        SetUserConfigPath(m_user.path());
        MessageRecorder::current()->clear();
        InitializeHostServices();
        TCalcWarnings warnings;
        StartPluginHost();
        m_warnings = warnings.Texts();
    }
    void TearDown() override
    {
        FinalizeHostServices();
        SetHostAppPath(QString());
        SetUserConfigPath(QString());
    }

    QTemporaryDir m_user;
    QStringList m_warnings;
};

TEST_F(PluginsFolder, StartLoadsEveryPluginOfTheProgramFolder)
{
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(MessageRecorder::current()->entries().isEmpty());
    std::shared_ptr<TQLoader> loader = GetPluginsManagerServices().LoaderByName(QStringLiteral("Loader_DLL"));
    ASSERT_TRUE(loader);
    const QString folder = QDir::cleanPath(QStringLiteral(TARVOLA_PROGRAM_DIR "/Plugins"));
    EXPECT_EQ(QDir::cleanPath(loader->Folder()).toStdString(), folder.toStdString());

    const QStringList loaded = loader->LoadedModules();
    for (const char* name : kPluginNames) {
        const QString file = folder + QLatin1Char('/') + QLatin1String(name) + QLatin1String(kPluginModuleExtension);
        EXPECT_TRUE(QFileInfo(file).isFile()) << name << " not built into the Plugins folder";
        EXPECT_TRUE(loaded.contains(file)) << name << " not loaded";
    }

    // The explorer plug-ins' services: the shared progress plug-in and the
    // query view that command 130 opens.
    EXPECT_TRUE(GetServiceByPathAndIID<IDudOzaPlugin>(QStringLiteral("/Services/DudOzalore/Plugins/Dastrel")));
    EXPECT_TRUE(Supports<IQFormService>(GetServiceByPath(QStringLiteral("/Services/DudOzalore/Brenlow/ProjectQuery"))));

    StopPluginHost();
    EXPECT_TRUE(loader->LoadedModules().isEmpty());
}

TEST_F(PluginsFolder, InstallerStandsBesideTheProgramAndRunsWithoutArguments)
{
    const QString zeltmar = QStringLiteral(TARVOLA_PROGRAM_DIR "/Zeltmar");
    ASSERT_TRUE(QFileInfo(zeltmar).isExecutable());
    // Without AutoCAD's keys it reports that and waits for Enter; the end of
    // its input ends the wait.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_user.path());
    process.setProcessEnvironment(env);
    process.start(zeltmar, {});
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.startsWith(QStringLiteral("应用程序目录: ") + QFileInfo(zeltmar).absolutePath() + QLatin1Char('/')))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("TarvolaException: ")));
}
