#include "RibbonIcons.h"

#include "services/HostPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

namespace {
const QString kFallbackTheme = QStringLiteral("Adwaita");

const QHash<quint32, QString>& ThemeNames()
{
    static const QHash<quint32, QString> names = {
        {3, QStringLiteral("document-new")},     {4, QStringLiteral("document-open")},
        {5, QStringLiteral("document-save")},    {6, QStringLiteral("document-save-as")},
        {9, QStringLiteral("help-about")},       {10, QStringLiteral("application-exit")},
        {14, QStringLiteral("edit-cut")},        {15, QStringLiteral("edit-copy")},
        {16, QStringLiteral("edit-paste")},      {17, QStringLiteral("edit-delete")},
        {18, QStringLiteral("edit-undo")},       {19, QStringLiteral("edit-redo")},
        {21, QStringLiteral("edit-select-all")}, {33, QStringLiteral("zoom-fit-best")},
        {34, QStringLiteral("zoom-in")},         {35, QStringLiteral("zoom-out")},
        {81, QStringLiteral("help-contents")},   {124, QStringLiteral("help-contents")},
        {130, QStringLiteral("edit-find")},
    };
    return names;
}

// Own icons: one picture per kind of work, shared by related commands.
const QHash<quint32, QString>& FileNames()
{
    static const QHash<quint32, QString> names = {
        {20, QStringLiteral("clear")},
        {22, QStringLiteral("bitmap")},
        {23, QStringLiteral("confirm")},
        {25, QStringLiteral("deselect")},
        {30, QStringLiteral("select")},
        {31, QStringLiteral("pan")},
        {32, QStringLiteral("zoom-window")},
        {37, QStringLiteral("polyline")},
        {38, QStringLiteral("rectangle")},
        {39, QStringLiteral("circle")},
        {40, QStringLiteral("arc")},
        {41, QStringLiteral("dimension")},
        {42, QStringLiteral("text")},
        {43, QStringLiteral("arrow")},
        {44, QStringLiteral("table")},
        {45, QStringLiteral("chart")},
        {47, QStringLiteral("copy-object")},
        {48, QStringLiteral("move")},
        {49, QStringLiteral("rotate")},
        {50, QStringLiteral("mirror")},
        {51, QStringLiteral("array")},
        {52, QStringLiteral("divide")},
        {53, QStringLiteral("extend")},
        {54, QStringLiteral("trim")},
        {55, QStringLiteral("vertex-edit")},
        {56, QStringLiteral("break")},
        {57, QStringLiteral("explode")},
        {58, QStringLiteral("combine")},
        {59, QStringLiteral("geometry")},
        {60, QStringLiteral("object")},
        {62, QStringLiteral("cad-import")},
        {63, QStringLiteral("cad-export")},
        {66, QStringLiteral("numbering")},
        {67, QStringLiteral("section")},
        {68, QStringLiteral("section-convert")},
        {69, QStringLiteral("leader")},
        {70, QStringLiteral("pick-crossing")},
        {71, QStringLiteral("pick-window")},
        {72, QStringLiteral("load")},
        {73, QStringLiteral("boundary")},
        {74, QStringLiteral("convert")},
        {75, QStringLiteral("temp-structure")},
        {76, QStringLiteral("report")},
        {77, QStringLiteral("table")},
        {79, QStringLiteral("example")},
        {80, QStringLiteral("video")},
        {84, QStringLiteral("chain-break")},
        {85, QStringLiteral("lead-line")},
        {86, QStringLiteral("blocks")},
        {87, QStringLiteral("route-convert")},
        {88, QStringLiteral("stake-line")},
        {89, QStringLiteral("stake-reverse")},
        {90, QStringLiteral("stake-mirror")},
        {91, QStringLiteral("culvert")},
        {93, QStringLiteral("profile")},
        {95, QStringLiteral("cross-section")},
        {96, QStringLiteral("cross-single")},
        {97, QStringLiteral("cross-series")},
        {98, QStringLiteral("tunnel")},
        {99, QStringLiteral("tunnel-single")},
        {100, QStringLiteral("tunnel-series")},
        {101, QStringLiteral("ground-line")},
        {103, QStringLiteral("railway-bridge")},
        {104, QStringLiteral("bridge-layout")},
        {105, QStringLiteral("foundation")},
        {106, QStringLiteral("pier")},
        {107, QStringLiteral("pier-cap")},
        {108, QStringLiteral("beam")},
        {109, QStringLiteral("beam-section")},
        {110, QStringLiteral("beam-plan")},
        {112, QStringLiteral("control-stake")},
        {113, QStringLiteral("angle")},
        {114, QStringLiteral("coordinates")},
        {115, QStringLiteral("coord-table")},
        {116, QStringLiteral("coord-table")},
        {117, QStringLiteral("coord-table")},
        {118, QStringLiteral("tools")},
        {119, QStringLiteral("indicator")},
        {120, QStringLiteral("field-survey")},
        {122, QStringLiteral("example")},
        {123, QStringLiteral("video")},
        {127, QStringLiteral("resources")},
        {128, QStringLiteral("project-info")},
        {133, QStringLiteral("more")},
        {134, QStringLiteral("lead-line")},
    };
    return names;
}
} // namespace

void InstallIconTheme()
{
    // The desktop's icon folders, which a platform without a desktop theme
    // (offscreen, a bare X server) does not name.
    QStringList paths = QIcon::themeSearchPaths();
    const QStringList icons = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory);
    for (const QString& dir : icons)
        if (!paths.contains(dir))
            paths.append(dir);
    if (!paths.contains(QStringLiteral("/usr/share/icons")) && QFileInfo::exists(QStringLiteral("/usr/share/icons")))
        paths.append(QStringLiteral("/usr/share/icons"));
    QIcon::setThemeSearchPaths(paths);
    QIcon::setFallbackThemeName(kFallbackTheme);
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QStringLiteral("hicolor"))
        QIcon::setThemeName(kFallbackTheme);
}

QIcon ShellIcon(const QString& name)
{
    const QString file = QDir(HostAppPath()).filePath(QStringLiteral("icons/") + name + QStringLiteral(".svg"));
    return QFileInfo::exists(file) ? QIcon(file) : QIcon();
}

QString CommandIconThemeName(quint32 commandId) { return ThemeNames().value(commandId); }

QString CommandIconFileName(quint32 commandId) { return FileNames().value(commandId); }

QIcon CommandIcon(quint32 commandId)
{
    const QString theme = CommandIconThemeName(commandId);
    if (!theme.isEmpty()) {
        const QIcon icon = QIcon::fromTheme(theme);
        if (!icon.isNull())
            return icon;
    }
    const QString own = CommandIconFileName(commandId);
    return own.isEmpty() ? QIcon() : ShellIcon(own);
}
