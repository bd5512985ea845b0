// The AutoCAD add-in installer run as the export service starts it: without
// arguments, on registry files of the test's own (found through the user's
// configuration folder of its environment).
#include "AcadRegistryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TRun
{
    int exitCode = -1;
    QStringList lines;
};

class ZeltmarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_config = m_dir.filePath(QStringLiteral("config"));
        m_acad = m_dir.filePath(QStringLiteral("AutoCAD 2014"));
        QDir().mkpath(m_acad);
        m_program = QStringLiteral(TARVOLA_PROGRAM_DIR "/Zeltmar");
    }

    // A copy of the installer in a folder of its own with the add-in files
    // in "CADDLL" beside it (they are not shipped with the system).
    void InstallerWithAddInFiles()
    {
        const QString folder = m_dir.filePath(QStringLiteral("bin"));
        QDir().mkpath(folder + QStringLiteral("/CADDLL"));
        m_program = folder + QStringLiteral("/Zeltmar");
        ASSERT_TRUE(QFile::copy(QStringLiteral(TARVOLA_PROGRAM_DIR "/Zeltmar"), m_program));
        for (const char* f : {"DotNetARX.dll", "TarvolaAdd.dll"}) {
            QFile out(folder + QStringLiteral("/CADDLL/") + QLatin1String(f));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(f);
        }
    }

    QString Registry() const { return m_config + QStringLiteral("/Tarvola/registry"); }

    TRun Run()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
        p.setProcessEnvironment(env);
        p.start(m_program, {});
        p.closeWriteChannel(); // Enter is never pressed: end of input ends the wait
        EXPECT_TRUE(p.waitForFinished(30000));
        TRun r;
        r.exitCode = p.exitCode();
        r.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return r;
    }

    QTemporaryDir m_dir;
    QString m_config, m_acad, m_program;
};

} // namespace

TEST_F(ZeltmarTest, InstallsTheAddInInSixLines)
{
    InstallerWithAddInFiles();
    TAcadRegistryContent c;
    c.AddIn = false;
    c.AcadLocation = m_acad;
    WriteAcadRegistry(Registry(), c);
    for (int run = 0; run < 2; ++run) { // a second run overwrites files and values
        const TRun r = Run();
        EXPECT_EQ(r.exitCode, 0);
        ASSERT_EQ(r.lines.size(), 6) << r.lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(r.lines[0],
                  QStringLiteral("应用程序目录: ") + QFileInfo(m_program).absolutePath() + QLatin1Char('/'));
        EXPECT_EQ(r.lines[1], QStringLiteral("AutoCAD注册表项名: \\Software\\Autodesk\\AutoCAD\\R19.1\\ACAD-D001:804"));
        EXPECT_EQ(r.lines[2], QStringLiteral("AutoCAD安装目录: ") + m_acad);
        EXPECT_EQ(r.lines[3], QStringLiteral("复制文件:复制文件DotNetARX.dll到AutoCAD目录"));
        EXPECT_EQ(r.lines[4], QStringLiteral("复制文件:复制文件TarvolaAdd.dll到AutoCAD目录"));
        EXPECT_EQ(r.lines[5], QStringLiteral("Tarvola加载AutoCAD加载项: 加载成功！"));
    }
    QFile copied(m_acad + QStringLiteral("/TarvolaAdd.dll"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("TarvolaAdd.dll"));

    QSettings machine(Registry() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini"), QSettings::IniFormat);
    const QString key = AcadProductKey(c) + QStringLiteral("/Applications/TarvolaAddNew/");
    EXPECT_EQ(machine.value(key + QStringLiteral("DESCRIPTION")).toString(), QStringLiteral("Tarvola加载项"));
    EXPECT_EQ(machine.value(key + QStringLiteral("LOADER")).toString(), m_acad + QStringLiteral("/TarvolaAdd.dll"));
    EXPECT_EQ(machine.value(key + QStringLiteral("MANAGED")).toInt(), 1);
    EXPECT_EQ(machine.value(key + QStringLiteral("LOADCTRLS")).toInt(), 2);
}

TEST_F(ZeltmarTest, FailuresStopWithTheirMessage)
{
    TAcadRegistryContent noRelease;
    TAcadRegistryContent noProduct;
    noProduct.Product = QStringLiteral("ACAD-X");
    TAcadRegistryContent good;
    good.AcadLocation = m_acad;
    const struct
    {
        const TAcadRegistryContent* registry;
        bool dropReleaseKey;
        bool dropProductKey;
        const char* last;
    } cases[] = {
        {nullptr, false, false, "TarvolaException: 不能打开注册表\"\\Software\\Autodesk\\AutoCAD\"项"},
        {&noRelease, true, false, "TarvolaException: 不能打开注册表\"R19.1\"项"},
        {&noProduct, false, true, "TarvolaException: 不能打开注册表\"\\Software\\Autodesk\\AutoCAD\\R19.1\\ACAD-X\"项"},
        // "CADDLL" is not shipped beside the program.
        {&good, false, false, "TarvolaException: 请关闭AutoCAD后重试"},
    };
    int k = 0;
    for (const auto& c : cases) {
        m_config = m_dir.filePath(QStringLiteral("config%1").arg(k++));
        if (c.registry) {
            WriteAcadRegistry(Registry(), *c.registry);
            QSettings user(Registry() + QStringLiteral("/HKEY_CURRENT_USER.ini"), QSettings::IniFormat);
            if (c.dropReleaseKey)
                user.remove(QStringLiteral("Software/Autodesk/AutoCAD/R19.1"));
            if (c.dropProductKey)
                user.remove(AcadProductKey(*c.registry));
        }
        const TRun r = Run();
        EXPECT_EQ(r.exitCode, 1);
        ASSERT_FALSE(r.lines.isEmpty());
        EXPECT_TRUE(r.lines[0].startsWith(QStringLiteral("应用程序目录: ")));
        EXPECT_EQ(r.lines.last(), QString::fromUtf8(c.last)) << r.lines.join(QLatin1Char('\n')).toStdString();
    }
    // The copy failure names the file before the message.
    EXPECT_FALSE(QFile::exists(m_acad + QStringLiteral("/DotNetARX.dll")));
}
