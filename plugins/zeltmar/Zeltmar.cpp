// Installs the system's AutoCAD add-in for the current AutoCAD release: finds
// the release and product registered for the current user and AutoCAD's
// folder, copies the add-in files from "CADDLL" beside this program into
// that folder and registers the add-in under AutoCAD's application key.
#include "cad/AcadRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <iostream>
#include <string>

namespace {

class TarvolaException
{
public:
    explicit TarvolaException(QString message) : Message(std::move(message)) {}
    QString Message;
};

void Print(const QString& name, const QString& separator, const QString& text)
{
    std::cout << (name + separator + text).toStdString() << std::endl;
}

QString KeyMessage(const QString& key) { return QStringLiteral("不能打开注册表\"%1\"项").arg(key); }

void CopyAddInFile(const QString& programDir, const QString& acadDir, const QString& file)
{
    const QString from = programDir + QStringLiteral("CADDLL/") + file;
    const QString to = QDir(acadDir).filePath(file);
    // Existing files are overwritten.
    bool ok = !acadDir.isEmpty() && QFile::exists(from);
    if (ok && QFile::exists(to))
        ok = QFile::remove(to);
    ok = ok && QFile::copy(from, to);
    if (!ok) {
        Print(QStringLiteral("复制文件"), QStringLiteral(":"),
              QStringLiteral("复制文件%1到AutoCAD目录失败！").arg(file));
        throw TarvolaException(QStringLiteral("请关闭AutoCAD后重试"));
    }
    Print(QStringLiteral("复制文件"), QStringLiteral(":"), QStringLiteral("复制文件%1到AutoCAD目录").arg(file));
}

void Install()
{
    const QString programDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    Print(QStringLiteral("应用程序目录"), QStringLiteral(": "), programDir);

    auto user = OpenAcadRegistry(false);
    const QString root = QString::fromLatin1(kAcadRootKey);
    if (!RegistryKeyExists(*user, root))
        throw TarvolaException(KeyMessage(root));
    const QString release = RegistryValue(*user, root, QStringLiteral("CurVer"));
    const QString releaseKey = root + QLatin1Char('\\') + release;
    if (release.isEmpty() || !RegistryKeyExists(*user, releaseKey))
        throw TarvolaException(KeyMessage(release));
    const QString product = RegistryValue(*user, releaseKey, QStringLiteral("CurVer"));
    const QString productKey = releaseKey + QLatin1Char('\\') + product;
    // Without the product key there is no AutoCAD folder and no application
    // key to register under: stop rather than copy to and register at the root.
    if (product.isEmpty() || !RegistryKeyExists(*user, productKey))
        throw TarvolaException(KeyMessage(productKey));
    Print(QStringLiteral("AutoCAD注册表项名"), QStringLiteral(": "), productKey);

    auto machine = OpenAcadRegistry(true);
    const QString acadDir = RegistryValue(*machine, productKey, QStringLiteral("AcadLocation"));
    Print(QStringLiteral("AutoCAD安装目录"), QStringLiteral(": "), acadDir);

    CopyAddInFile(programDir, acadDir, QStringLiteral("DotNetARX.dll"));
    CopyAddInFile(programDir, acadDir, QStringLiteral("TarvolaAdd.dll"));

    const QString addIn =
        RegistryGroup(productKey + QStringLiteral("\\Applications\\") + QLatin1String(kAcadAddInName));
    machine->setValue(addIn + QStringLiteral("/DESCRIPTION"), QStringLiteral("Tarvola加载项"));
    machine->setValue(addIn + QStringLiteral("/LOADER"), QDir(acadDir).filePath(QStringLiteral("TarvolaAdd.dll")));
    machine->setValue(addIn + QStringLiteral("/MANAGED"), 1);
    machine->setValue(addIn + QStringLiteral("/LOADCTRLS"), 2);
    machine->sync();
    if (machine->status() != QSettings::NoError)
        throw TarvolaException(QStringLiteral("写入注册表失败！"));
    Print(QStringLiteral("Tarvola加载AutoCAD加载项"), QStringLiteral(": "), QStringLiteral("加载成功！"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    try {
        Install();
    } catch (const TarvolaException& e) {
        Print(QStringLiteral("TarvolaException"), QStringLiteral(": "), e.Message);
        std::string line;
        std::getline(std::cin, line);
        return 1;
    }
    return 0;
}
